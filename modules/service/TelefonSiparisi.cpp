/*
 * Turns an order held in memory into database records and back. Kaydet computes the totals from
 * the lines, builds one header, one account row and one stock row per line, and hands them to the
 * chain with callbacks that run further writes in the chain's transaction. Oku reverses the
 * mapping, and Sil and DonusumdenSiparis build on the same reading helpers. BaslikYaz and
 * StokSatiri are the writing side of what Oku and SatirOku read, so a column added to one belongs
 * in the other too. The remaining functions are lookups and checks that write nothing, except
 * MusteriKaydiYaz, which Kaydet runs inside its save.
 */
#include "modules/service/TelefonSiparisi.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikMuhasebeKodu.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/IlkSatir.h"
#include "modules/common/Numaralama.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/documents/BelgeYazici.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatFloat.h"

#include <cmath>

using namespace OrtakIslemler;
using namespace TelefonSiparisiSatirlari;

namespace TelefonSiparisi {

namespace {

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;
using namespace AlanOkuma;

// Used for the debit and credit columns of the account and stock rows; the other amounts go into
// the records as the totals and lines hold them.
Currency R2(Currency c) {
    return Donusumler::TutarYuvarlaCurrency(c);
}

// The header columns the order sets, over a cleared or a stored header image.
void BaslikYaz(const TSiparis& s, const TSiparisToplamlari& t, TIslemListesiKaydi& b) {
    // ISLEM_ID is left alone here, and so is any other column not named below. That lets Kaydet
    // use this function twice: over a cleared header it gives a new image, over a stored one it
    // replaces just the order's own columns.
    b.ISLEM_KODU = ikAlinanSiparis;
    b.TARIH = s.Tarih;
    b.BELGE_NO = s.SiparisNo;
    b.TAKIP_KODU = s.TakipNo;
    b.ACIKLAMA = s.Aciklama;
    b.VADE = s.Vade;
    b.TUTAR = t.GenelToplam;
    b.TUTAR2 = t.DovizAraToplam;
    // The shipping charge has its own place in TUTAR3, apart from the totals in TUTAR and TUTAR2;
    // Oku takes KargoUcreti from there.
    b.TUTAR3 = s.KargoUcreti;
    b.BRUT_TUTAR = t.AraToplam;
    b.ISKONTO_TUTAR = t.IskTutar;
    b.KDV_TUTAR = t.KdvTutar;
    b.DOVIZ_TUTAR = t.DovizGenelToplam;
    b.DOVIZ_ISKONTO_TUTAR = t.DovizIskTutar;
    b.KDV_DOVIZ_TUTAR = t.DovizKdvTutar;
    // A rate of 0 would make later conversions by this column meaningless, so it becomes 1.0. An
    // order saved with Kur 0 therefore comes back from Oku with Kur 1.
    b.DOVIZ_KURU = s.Kur == 0 ? 1.0 : s.Kur;
    b.ORJINAL_DOVIZ = s.OrjinalDoviz;
    b.DOVIZ_CINSI = s.DovizCinsi;
    b.CARI_KOD = s.Musteri.Kodu;
    b.OZEL_KOD = s.OzelKod[0];
    b.OZEL_KOD2 = s.OzelKod[1];
    b.OZEL_KOD3 = s.OzelKod[2];
    b.OZEL_KOD4 = s.OzelKod[3];
    b.NOT1 = s.Not1;
    b.NOT2 = s.Not2;
    b.NOT3 = s.Not3;
    // For a stored order this value is provisional: the EskiBelge step in Kaydet calls this
    // function and then puts the stored state back.
    b.SIPARIS_SON_DURUM = s.SonDurum;
    b.SEVKIYAT_TURU = s.SevkiyatSekli;
    b.ODEME_SEKLI = s.OdemeSekli;
}

// The columns that the account row and the stock rows have in common, so that both repeat the
// header's date, number, customer and special codes. Starting from a cleared record leaves the
// columns neither caller sets at their cleared values.
TIslemKaydi OrtakSatir(const TSiparis& s, int TabloKodu) {
    TIslemKaydi r;
    IslemKaydiTemizle(r);
    r.ISLEM_KODU = ikAlinanSiparis;
    r.TABLO_KODU = TabloKodu;
    r.TARIH = s.Tarih;
    r.BELGE_NO = s.SiparisNo;
    r.TAKIP_KODU = s.TakipNo;
    r.ACIKLAMA = s.Aciklama;
    r.VADE = s.Vade;
    r.CARI_KOD = s.Musteri.Kodu;
    r.OZEL_KOD = s.OzelKod[0];
    r.OZEL_KOD2 = s.OzelKod[1];
    r.OZEL_KOD3 = s.OzelKod[2];
    r.OZEL_KOD4 = s.OzelKod[3];
    return r;
}

// The customer is debited with the order's grand total, in local and in foreign currency, while
// the stock rows carry the credit side through ALACAK.
TIslemKaydi CariSatiri(const TSiparis& s, const TSiparisToplamlari& t) {
    TIslemKaydi r = OrtakSatir(s, tkCariSiparis);
    r.DOVIZ_CINSI = s.DovizCinsi;
    r.ORJINAL_DOVIZ = s.OrjinalDoviz;
    r.BORC = R2(t.GenelToplam);
    r.DOVIZLI_BORC = R2(t.DovizGenelToplam);
    return r;
}

// The inverse of SatirOku. The stock name and unit are not written to the row, which is why
// loading needs StokAdiBirimi to look them up again.
TIslemKaydi StokSatiri(const TSiparis& s, const TSiparisSatiri& l) {
    TIslemKaydi r = OrtakSatir(s, tkStokSiparis);
    r.ENTEGRE_EDILSIN = QStringLiteral("H");
    r.STOK_KOD = l.StokKodu;
    r.DEPO_KOD = l.Depo;
    r.STOK_EK_ACIKLAMA = l.Aciklama;
    r.GENIS_ACIKLAMA = l.GenisAciklama;
    r.CIKAN_MIKTAR = l.Miktar;
    r.BIRIM_FIYAT = l.Fiyat;
    r.BIRIM_FIYAT_DOVIZ = l.DovizFiyat;
    r.DOVIZ_KURU = l.DovizKuru;
    // A line without a currency or side of its own is stored as 0. The difference is lost in the
    // row: SatirOku gives both optionals a value, so "not set" returns as 0.
    r.DOVIZ_CINSI = l.DovizCinsi.value_or(0);
    r.ORJINAL_DOVIZ = l.OrjinalBelge.value_or(0);
    r.TOPLAM = l.Tutar;
    r.DOVIZ_TOPLAM = l.DovizTutar;
    // The line holds its rates as double and the row as Currency; SatirOku converts them back, so
    // a loaded rate has the precision of Currency.
    r.ISKONTO_ORAN1 = Currency::fromDouble(l.IskOran[0]);
    r.ISKONTO_ORAN2 = Currency::fromDouble(l.IskOran[1]);
    r.ISKONTO_ORAN3 = Currency::fromDouble(l.IskOran[2]);
    r.ISKONTO_ORAN4 = Currency::fromDouble(l.IskOran[3]);
    r.ISKONTO_TUTAR = l.IskTutar;
    r.DOVIZ_ISKONTO_TUTAR = l.DovizIskTutar;
    r.KDV_ORAN = Currency::fromDouble(l.KdvOran);
    r.KDV_TUTAR = l.KdvTutar;
    r.DOVIZ_KDV_TUTAR = l.DovizKdvTutar;
    r.OTV_ORAN = Currency::fromDouble(l.OtvOran);
    r.OTV_TUTAR = l.OtvTutar;
    r.DOVIZ_OTV_TUTAR = l.DovizOtvTutar;
    r.STOPAJ_ORAN = Currency::fromDouble(l.StopajOran);
    r.STOPAJ_TUTAR = l.Stopaj;
    r.DOVIZ_STOPAJ_TUTAR = l.DovizStopaj;
    r.KDV_TEVKIFAT = l.KdvTevkifat;
    r.DOVIZ_KDV_TEVKIFAT = l.DovizKdvTevkifat;
    r.OZISLEM = l.OzelIslem;
    r.DOVIZ_OZISLEM = l.DovizOzelIslem;
    r.GENEL_TOPLAM = l.GenelToplam;
    r.DOVIZ_GENEL_TOPLAM = l.DovizGenelToplam;
    // The line's subtotal is kept in the credit columns, while TOPLAM holds Tutar. SatirOku reads
    // AraToplam back from ALACAK, so a reloaded line shows the rounded subtotal.
    r.ALACAK = R2(l.AraToplam);
    r.DOVIZLI_ALACAK = R2(l.DovizAraToplam);
    return r;
}

// The stock's name and unit for a loaded line.
void StokAdiBirimi(fb::Database& Db, fb::Transaction& Tr, TSiparisSatiri& l) {
    // A line without a code has no card to find; its name and unit stay empty and no query is run.
    if (l.StokKodu.isEmpty()) return;
    fb::Statement q(&Db, &Tr);
    // If several cards share the code, the one with the lowest ID supplies the name, the same
    // choice StokOku makes.
    q.SetSQL(QStringLiteral("SELECT FIRST 1 STOK_ADI, BIRIM FROM STOK WHERE STOK_KODU = :KOD ORDER BY ID"));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(l.StokKodu);
    q.ExecQuery();
    // A card deleted since the order was written is no error: the line keeps its code and amounts
    // and merely lacks the name and unit.
    if (!q.Eof()) {
        l.StokAdi = KirpikMetin(q, "STOK_ADI");
        l.Birim = KirpikMetin(q, "BIRIM");
    }
    q.Close();
}

// Amounts are taken as stored and not computed again, so an opened order shows the figures it was
// saved with even if prices or rates on the stock card have changed.
TSiparisSatiri SatirOku(const TIslemKaydi& r) {
    TSiparisSatiri l;
    l.StokKodu = r.STOK_KOD;
    l.Aciklama = r.STOK_EK_ACIKLAMA;
    l.GenisAciklama = r.GENIS_ACIKLAMA;
    l.Depo = r.DEPO_KOD;
    l.Miktar = r.CIKAN_MIKTAR;
    l.Fiyat = r.BIRIM_FIYAT;
    l.DovizFiyat = r.BIRIM_FIYAT_DOVIZ;
    l.DovizKuru = r.DOVIZ_KURU;
    l.AraToplam = r.ALACAK;
    l.DovizAraToplam = r.DOVIZLI_ALACAK;
    l.Tutar = r.TOPLAM;
    l.DovizTutar = r.DOVIZ_TOPLAM;
    l.IskTutar = r.ISKONTO_TUTAR;
    l.DovizIskTutar = r.DOVIZ_ISKONTO_TUTAR;
    l.KdvTutar = r.KDV_TUTAR;
    l.DovizKdvTutar = r.DOVIZ_KDV_TUTAR;
    l.KdvTevkifat = r.KDV_TEVKIFAT;
    l.DovizKdvTevkifat = r.DOVIZ_KDV_TEVKIFAT;
    l.OtvTutar = r.OTV_TUTAR;
    l.DovizOtvTutar = r.DOVIZ_OTV_TUTAR;
    l.OzelIslem = r.OZISLEM;
    l.DovizOzelIslem = r.DOVIZ_OZISLEM;
    l.Stopaj = r.STOPAJ_TUTAR;
    l.DovizStopaj = r.DOVIZ_STOPAJ_TUTAR;
    l.GenelToplam = r.GENEL_TOPLAM;
    l.DovizGenelToplam = r.DOVIZ_GENEL_TOPLAM;
    l.OrjinalBelge = r.ORJINAL_DOVIZ;
    l.DovizCinsi = r.DOVIZ_CINSI;
    l.IskOran = {r.ISKONTO_ORAN1.toDouble(), r.ISKONTO_ORAN2.toDouble(), r.ISKONTO_ORAN3.toDouble(),
                 r.ISKONTO_ORAN4.toDouble()};
    l.KdvOran = r.KDV_ORAN.toDouble();
    l.OtvOran = r.OTV_ORAN.toDouble();
    l.StopajOran = r.STOPAJ_ORAN.toDouble();
    return l;
}

// The documents an order was made from point at it: their rows and headers carry its id, their
// headers are converted (1). One prepared statement per table, the ids bound.
void DonusumIsaretleriniYaz(fb::Database& Db, fb::Transaction& Tr, int IslemID,
                            const std::vector<int>& Kaynaklar) {
    // Most useful for an order typed by hand, which has no sources: nothing is prepared or
    // executed.
    if (Kaynaklar.empty()) return;
    fb::Statement satir(&Db, &Tr);
    satir.SetSQL(QStringLiteral("UPDATE ISLEMLER SET ENTEGRE_ID = :YENI WHERE ISLEM_ID = :KAYNAK"));
    fb::Statement baslik(&Db, &Tr);
    baslik.SetSQL(
        QStringLiteral("UPDATE ISLEMLISTE SET ENTEGRE_ID = :YENI, DURUM = 1 WHERE ISLEM_ID = :KAYNAK"));
    // All rows are marked before the first header. With sources 5 and 8 and the new order 40, the
    // rows of 5 and 8 get ENTEGRE_ID 40, then the headers of 5 and 8 get ENTEGRE_ID 40 and DURUM
    // 1. The statements share the caller's transaction, so a rollback takes the marks back with
    // the order.
    for (fb::Statement* q : {&satir, &baslik})
        for (const int k : Kaynaklar) {
            q->ParamByName(QStringLiteral("YENI"))->SetAsInteger(IslemID);
            q->ParamByName(QStringLiteral("KAYNAK"))->SetAsInteger(k);
            q->ExecQuery();
            // Closed after each run so that the same prepared statement can be bound to the next
            // id.
            q->Close();
        }
}

// The marks pointing at a deleted order are cleared, inside the delete's transaction.
void DonusumIsaretleriniSil(fb::Database& Db, fb::Transaction& Tr, int IslemID) {
    // The sources are found by the mark itself, since a loaded order does not carry its Kaynaklar.
    // If order 40 was made from 5 and 8, both match ENTEGRE_ID 40 and are released together,
    // without their ids being known here.
    for (const QString& sql :
         {QStringLiteral("UPDATE ISLEMLISTE SET ENTEGRE_ID = 0, DURUM = -1 WHERE ENTEGRE_ID = :ID"),
          QStringLiteral("UPDATE ISLEMLER SET ENTEGRE_ID = 0 WHERE ENTEGRE_ID = :ID")}) {
        fb::Statement q(&Db, &Tr);
        q.SetSQL(sql);
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
        q.ExecQuery();
        q.Close();
    }
}

// Formats the amounts in the risk question: 1500 gives "1500", and at most four decimals are
// shown.
QString SadeSayi(Currency c) {
    // A plain decimal text: no thousands separator, no trailing zeros.
    return SysUtils::FormatFloat(QStringLiteral("0.####"), c.toDouble());
}

// The stock lines of a stored document's kind, with their stock names and units.
void SiparisSatirlariniAl(fb::Database& Db, fb::Transaction& Tr, const std::vector<TIslemKaydi>& Satirlar,
                          int IslemKodu, TSiparis& S) {
    // The row code keeps the account row out, and both the order and the offer code are accepted
    // because a conversion may start from either. Lines are appended to S, so calling this for
    // several documents collects their lines in call order. Each accepted line costs one STOK
    // query in the given transaction.
    for (const TIslemKaydi& r : Satirlar) {
        if (r.ISLEM_KODU != IslemKodu || (r.TABLO_KODU != tkStokSiparis && r.TABLO_KODU != tkStokTeklif))
            continue;
        TSiparisSatiri l = SatirOku(r);
        StokAdiBirimi(Db, Tr, l);
        S.Satirlar.push_back(l);
    }
}

} // namespace

TMusteriKaydi MusteriOku(fb::Database& Db, const QString& Kodu) {
    TMusteriKaydi k;
    // A blank code returns the default record without a query; its ID of 0 is what callers test
    // for "no account".
    if (Kodu.trimmed().isEmpty()) return k;
    TOkuma o(Db);
    o.Q.SetSQL(QStringLiteral("SELECT FIRST 1 ID, KODU, UNVANI, ADI_SOYADI, ADRES1, ADRES2, ADRES_ILILCE, "
                              "VERGI_DAIRESI, VERGI_NO_TCNO, IS_TELEFONU1, CEP_TELEFONU1, VADE_GUN_SAYISI, "
                              "RISK_LIMITI, LIMIT_UYARISI FROM CARI WHERE KODU = :KODU ORDER BY ID"));
    // Trimming serves the blank test above only; the search uses the code exactly as passed.
    o.Q.ParamByName(QStringLiteral("KODU"))->SetAsString(Kodu);
    o.Q.ExecQuery();
    if (o.Q.Eof()) return k;
    k.ID = Tamsayi(o.Q, "ID");
    k.Bant.Kodu = KirpikMetin(o.Q, "KODU");
    k.Bant.Unvani = KirpikMetin(o.Q, "UNVANI");
    k.Bant.AdiSoyadi = KirpikMetin(o.Q, "ADI_SOYADI");
    k.Bant.Adres1 = KirpikMetin(o.Q, "ADRES1");
    k.Bant.Adres2 = KirpikMetin(o.Q, "ADRES2");
    k.Bant.AdresIlilce = KirpikMetin(o.Q, "ADRES_ILILCE");
    k.Bant.VergiDairesi = KirpikMetin(o.Q, "VERGI_DAIRESI");
    k.Bant.VergiNo = KirpikMetin(o.Q, "VERGI_NO_TCNO");
    k.Bant.IsTelefonu = KirpikMetin(o.Q, "IS_TELEFONU1");
    k.CepTelefonu = KirpikMetin(o.Q, "CEP_TELEFONU1");
    k.VadeGunSayisi = Tamsayi(o.Q, "VADE_GUN_SAYISI");
    k.RiskLimiti = Para(o.Q, "RISK_LIMITI");
    k.LimitUyarisi = Tamsayi(o.Q, "LIMIT_UYARISI");
    return k;
}

std::optional<TStokBilgisi> StokOku(fb::Database& Db, const QString& Kodu) {
    // An absent card is reported as an empty optional, so a caller can tell it from a card whose
    // prices are 0.
    if (Kodu.trimmed().isEmpty()) return std::nullopt;
    TOkuma o(Db);
    o.Q.SetSQL(QStringLiteral("SELECT FIRST 1 STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN, KDV_DAHIL, "
                              "TL_PAR_SATIS_FIYATI, DOVIZ_PER_SATIS_FIYATI FROM STOK WHERE STOK_KODU = :KOD "
                              "ORDER BY ID"));
    o.Q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kodu);
    o.Q.ExecQuery();
    if (o.Q.Eof()) return std::nullopt;
    TStokBilgisi s;
    s.Kodu = KirpikMetin(o.Q, "STOK_KODU");
    s.Adi = KirpikMetin(o.Q, "STOK_ADI");
    s.Birim = KirpikMetin(o.Q, "BIRIM");
    s.SatisKdvOran = Ondalik(o.Q, "SATISKDVORAN");
    // Only the text "T", after trimming, sets the flag; any other text leaves it false.
    s.KdvDahil = KirpikMetin(o.Q, "KDV_DAHIL") == QLatin1String("T");
    s.PerakendeFiyat = Ondalik(o.Q, "TL_PAR_SATIS_FIYATI");
    s.PerakendeFiyatDoviz = Ondalik(o.Q, "DOVIZ_PER_SATIS_FIYATI");
    return s;
}

namespace {
// Shared by the two name checks below. The SQL passed in must contain the parameter AD, and a
// blank name counts as not defined without asking the database.
bool AdVarMi(fb::Database& Db, const QString& Sql, const QString& Adi) {
    if (Adi.trimmed().isEmpty()) return false;
    return OrtakIslemler::IlkSatiriOku(
        Db, Sql, [&](fb::Statement& q) { q.ParamByName(QStringLiteral("AD"))->SetAsString(Adi); });
}
} // namespace

bool VergiDairesiVarMi(fb::Database& Db, const QString& Adi) {
    return AdVarMi(Db, QStringLiteral("SELECT FIRST 1 ID FROM VERGI_DAIRELERI WHERE VD_ADI = :AD"), Adi);
}

bool IlIlceVarMi(fb::Database& Db, const QString& Adi) {
    return AdVarMi(Db, QStringLiteral("SELECT FIRST 1 ID FROM ILILCE WHERE ILILCE = :AD"), Adi);
}

const std::vector<TSiparisDurumu>& SiparisDurumlari() {
    // Built once, at the first call, and shared by reference afterwards. The position in the list
    // is not the stored value: 7 stands third and 3 fourth, so a state has to be looked up by
    // Deger, never by index.
    static const std::vector<TSiparisDurumu> d = {
        {1, u"Onay Bekliyor"}, {2, u"Onaylandı"},       {7, u"Paketlemede"},
        {3, u"Gönderildi"},    {8, u"Kargoya Verildi"}, {4, u"Teslim Edildi"},
        {5, u"İade Edilidi"},  {6, u"İptal Edildi"},    {9, u"Değişim"}};
    return d;
}

QString SiparisDurumuAdi(int Deger) {
    // A value outside the table falls through to the empty text: 7 gives "Paketlemede", 0 gives
    // nothing.
    for (const TSiparisDurumu& d : SiparisDurumlari())
        if (d.Deger == Deger) return QString::fromUtf16(d.Adi);
    return {};
}

QString EksikAlan(const TSiparis& s) {
    // Blanks alone count as empty. The tests run in a fixed order and the first hit ends them, so
    // with both the number and the address missing the user hears of "Fatura No" first and of
    // "Adres" at the next attempt.
    const auto bos = [](const QString& m) { return m.trimmed().isEmpty(); };
    if (bos(s.Musteri.Kodu)) return QStringLiteral("Cari Hesap");
    if (s.Tarih.isEmpty()) return QStringLiteral("Tarih");
    if (bos(s.SiparisNo)) return QStringLiteral("Fatura No");
    if (bos(s.Musteri.Unvani)) return QStringLiteral("Unvanı");
    if (bos(s.Musteri.Adres1)) return QStringLiteral("Adres");
    if (bos(s.Musteri.AdresIlilce)) return QStringLiteral("İl-İlçe");
    return {};
}

int StokKodsuzSatir(const TSiparis& s) {
    // The index is zero-based: of three lines with only the second lacking a code, the result is
    // 1. An order without lines gives -1 as well, so this check does not tell whether there are
    // lines.
    for (size_t i = 0; i < s.Satirlar.size(); ++i)
        if (s.Satirlar[i].StokKodu.trimmed().isEmpty()) return int(i);
    return -1;
}

std::optional<QString> RiskLimitiSorusu(const TMusteriKaydi& Cari, Currency MevcutRisk, Currency Toplam,
                                        bool YeniSiparis) {
    // A customer without an account yet has no limit to compare with, and a stored order is not
    // asked about again when it is edited.
    if (Cari.ID <= 0 || !YeniSiparis) return std::nullopt;
    if (Cari.LimitUyarisi != 4 && Cari.LimitUyarisi != 5) return std::nullopt;
    const Currency risk = MevcutRisk + Toplam;
    // The limit itself may be reached. With a limit of 1000 and a current risk of 800, a total of
    // 200 gives 1000 and no question, while 201 gives 1001 and asks. With a limit of 0, any risk
    // above 0 asks.
    if (!(Cari.RiskLimiti < risk)) return std::nullopt;
    return Cari.Bant.Unvani + QStringLiteral(" Cari Hesabına Tanımlanmış Olan ") + SadeSayi(Cari.RiskLimiti) +
           QStringLiteral(" TL RİSK Tutarı aşılmaktadır. Bu işlem ile birlikte toplam risk ") +
           SadeSayi(risk) + QStringLiteral(" TL'sına Ulaşacaktır. Yinede devam etmek istiyormusunuz... ");
}

QString OtomatikAciklama(const QString& Unvani) {
    const QString u = Unvani.trimmed();
    return u.isEmpty() ? QStringLiteral("Alınan Sipariş") : QStringLiteral("Alınan Sipariş - ") + u;
}

TDateTime VadeHesapla(TDateTime Tarih, double& VadeGun, int VarsayilanVade) {
    // VadeGun is input and output. With 0 typed and a default of 30 it becomes 30 and the result
    // is the order date plus 30 days; with 10 typed the default is ignored. If the default is 0
    // too, the order date is returned.
    if (VadeGun <= 0) VadeGun = VarsayilanVade;
    if (VadeGun > 0) return TDateTime(Tarih.value + VadeGun);
    return Tarih;
}

void MusteriKaydiYaz(fb::Database& Db, fb::Transaction& Tr, const TMusteri& m) {
    // Stays 0 when no account has the code, which selects the INSERT below; otherwise it holds the
    // lowest matching ID, so among duplicates just that account is updated.
    int id = 0;
    {
        fb::Statement q(&Db, &Tr);
        q.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM CARI WHERE KODU = :KODU ORDER BY ID"));
        q.ParamByName(QStringLiteral("KODU"))->SetAsString(m.Kodu);
        q.ExecQuery();
        if (!q.Eof()) id = Tamsayi(q, "ID");
        q.Close();
    }
    // Decides whether CEP_TELEFONU1 is part of the statement at all. For a code that is not a
    // telephone number, the column is left out, so an existing account keeps the mobile number it
    // has.
    const bool telefon = TelefonNumarasiMi(m.Kodu);
    const QString iletisim =
        QStringLiteral("UNVANI, ADI_SOYADI, ADRES1, ADRES2, ADRES_ILILCE, VERGI_DAIRESI, "
                       "VERGI_NO_TCNO, IS_TELEFONU1");
    fb::Statement w(&Db, &Tr);
    if (id == 0) {
        // With a telephone number as the code, the parameter KODU occurs twice in the text, once
        // for the account code and once for the mobile number.
        w.SetSQL(QStringLiteral("INSERT INTO CARI (KODU, ") + iletisim +
                 QStringLiteral(", PASIF, HESAP_TIPI, MUHASEBE_KODU") +
                 (telefon ? QStringLiteral(", CEP_TELEFONU1") : QString()) +
                 QStringLiteral(") VALUES (:KODU, :UNVANI, :ADI_SOYADI, :ADRES1, :ADRES2, :ADRES_ILILCE, "
                                ":VERGI_DAIRESI, :VERGI_NO_TCNO, :IS_TELEFONU1, 'F', 0, :MUHASEBE_KODU") +
                 (telefon ? QStringLiteral(", :KODU") : QString()) + QStringLiteral(")"));
        // The ledger code is made just for a new account; the UPDATE has no such parameter, hence
        // the binding inside this branch.
        w.ParamByName(QStringLiteral("MUHASEBE_KODU"))
            ->SetAsString(Kitaplik::MuhasebeKoduOlustur(QStringLiteral("120"), {}, m.Kodu));
    } else {
        // An existing account keeps everything but its contact fields.
        w.SetSQL(
            QStringLiteral("UPDATE CARI SET UNVANI = :UNVANI, ADI_SOYADI = :ADI_SOYADI, ADRES1 = :ADRES1, "
                           "ADRES2 = :ADRES2, ADRES_ILILCE = :ADRES_ILILCE, VERGI_DAIRESI = :VERGI_DAIRESI, "
                           "VERGI_NO_TCNO = :VERGI_NO_TCNO, IS_TELEFONU1 = :IS_TELEFONU1") +
            (telefon ? QStringLiteral(", CEP_TELEFONU1 = :KODU") : QString()) +
            QStringLiteral(" WHERE ID = :ID"));
        w.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
    }
    // An UPDATE for a code that is no telephone number does not contain KODU, so it must not be
    // bound there.
    if (id == 0 || telefon) w.ParamByName(QStringLiteral("KODU"))->SetAsString(m.Kodu);
    // The contact texts are cut before binding: 50 characters for names, addresses and tax office,
    // 30 for the province-district, 11 for the tax number and 15 for the telephone. A longer entry
    // is stored shortened, and the next Oku shows it that way, while the order in memory keeps the
    // full text. The code itself is not cut, since it is the key.
    w.ParamByName(QStringLiteral("UNVANI"))->SetAsString(m.Unvani.left(50));
    w.ParamByName(QStringLiteral("ADI_SOYADI"))->SetAsString(m.AdiSoyadi.left(50));
    w.ParamByName(QStringLiteral("ADRES1"))->SetAsString(m.Adres1.left(50));
    w.ParamByName(QStringLiteral("ADRES2"))->SetAsString(m.Adres2.left(50));
    w.ParamByName(QStringLiteral("ADRES_ILILCE"))->SetAsString(m.AdresIlilce.left(30));
    w.ParamByName(QStringLiteral("VERGI_DAIRESI"))->SetAsString(m.VergiDairesi.left(50));
    w.ParamByName(QStringLiteral("VERGI_NO_TCNO"))->SetAsString(m.VergiNo.left(11));
    w.ParamByName(QStringLiteral("IS_TELEFONU1"))->SetAsString(m.IsTelefonu.left(15));
    w.ExecQuery();
    w.Close();
}

int Kaydet(TBelgeZinciri& Zincir, fb::Database& Db, TSiparis& Siparis, bool FarkliKayit, bool Birlestir) {
    // The work is done on copies, so if merging or saving throws, the caller's order still holds
    // its own lines, id and stamp and can be saved again.
    std::vector<TSiparisSatiri> satirlar = Siparis.Satirlar;
    if (Birlestir) SatirlariBirlestir(satirlar);
    TSiparis yazilan = Siparis;
    yazilan.Satirlar = satirlar;
    // Taken after the merge, so that the header and the account row agree with the lines actually
    // written.
    const TSiparisToplamlari t = Toplamlar(satirlar);
    // A copy counts as new even though Siparis still carries the id of the order it came from; the
    // id is then dropped below.
    const bool yeni = FarkliKayit || Siparis.IslemID < 1;

    TBelgeKaydi k;
    IslemListesiKaydiTemizle(k.Baslik);
    k.Baslik.ISLEM_ID = yeni ? 0 : Siparis.IslemID;
    BaslikYaz(yazilan, t, k.Baslik);
    // The account row goes first and the stock rows follow in the order of the lines.
    k.Satirlar.push_back(CariSatiri(yazilan, t));
    for (const TSiparisSatiri& l : satirlar)
        k.Satirlar.push_back(StokSatiri(yazilan, l));
    k.LogAciklama = Siparis.Aciklama;
    // A copy keeps who created the order it was made from; the chain reads it for a stored order.
    if (FarkliKayit) k.Olusturma = Siparis.Olusturma;
    // A new order passes an empty time, as there is no earlier save to compare with; a stored one
    // passes the stamp that came with its reading.
    k.OkunanSonKayit = yeni ? std::optional<TDateTime>(TDateTime()) : Siparis.OkunanSonKayit;
    if (!yeni) {
        // The stored header's other columns stay, and so does its state: the order list moves it.
        k.EskiBelge = [&Db, yazilan, t](fb::Transaction& Tr, int IslemID, TIslemListesiKaydi& Baslik,
                                        std::vector<TIslemKaydi>&) {
            // The header is read again inside the save's transaction, so the state kept is the one
            // at this moment. If an order was opened in state 1 and the list has moved it to 3
            // since, BaslikYaz first puts 1 into the copy and the next line restores 3.
            TIslemListesiKaydi eski;
            // Without a stored header there is nothing to carry over, and the header prepared
            // above is left as it is.
            if (!IslemListesiKaydiniOku(Db, &Tr, IslemID, eski)) return;
            const int durum = eski.SIPARIS_SON_DURUM;
            TIslemListesiKaydi b = eski;
            BaslikYaz(yazilan, t, b);
            b.SIPARIS_SON_DURUM = durum;
            // The id is taken from the header the chain passed in, before that header is replaced
            // by the merged one.
            b.ISLEM_ID = Baslik.ISLEM_ID;
            Baslik = b;
        };
    }
    // Copied so that the step below works with the values as they were at the start of the save.
    const TMusteri musteri = Siparis.Musteri;
    const std::vector<int> kaynaklar = Siparis.Kaynaklar;
    // The customer and the marks on the documents the order was made from go with the order.
    k.IcAdimlar = [&Db, musteri, kaynaklar](fb::Transaction& Tr, int IslemID) {
        MusteriKaydiYaz(Db, Tr, musteri);
        DonusumIsaretleriniYaz(Db, Tr, IslemID, kaynaklar);
    };
    // The callbacks set above are given to the chain with the record. The assignments to Siparis
    // come after this call on purpose: an exception here skips them.
    const int id = Zincir.BelgeKaydet(k);
    Siparis.IslemID = id;
    Siparis.Satirlar = satirlar;
    // State, creator and stamp are taken from the record as it stands after the save, so that the
    // caller's order can be saved again without being read anew.
    Siparis.SonDurum = k.Baslik.SIPARIS_SON_DURUM;
    Siparis.Olusturma = k.Olusturma;
    Siparis.OkunanSonKayit = k.OkunanSonKayit;
    return id;
}

TSiparis Oku(fb::Database& Db, int IslemID) {
    TSiparis s;
    if (IslemID < 1) return s;
    TIslemListesiKaydi b;
    std::vector<TIslemKaydi> satirlar;
    // One reading transaction covers the document and the stock names of its lines.
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Transaction& tr = okuma.Tr;
    // An id that belongs to another document kind is treated like a missing one: the result keeps
    // IslemID -1, which is what Sil relies on to refuse it.
    if (!BelgeyiYukle(Db, IslemID, b, satirlar, &tr) || b.ISLEM_KODU != ikAlinanSiparis) {
        tr.Commit();
        return s;
    }
    s.IslemID = IslemID;
    s.Musteri.Kodu = b.CARI_KOD;
    // An empty stored date leaves the default of the new object in place.
    if (!b.VADE.isEmpty()) s.Vade = b.VADE;
    if (!b.TARIH.isEmpty()) s.Tarih = b.TARIH;
    s.SiparisNo = b.BELGE_NO;
    s.TakipNo = b.TAKIP_KODU;
    s.Aciklama = b.ACIKLAMA;
    s.Not1 = b.NOT1;
    s.Not2 = b.NOT2;
    s.Not3 = b.NOT3;
    s.OzelKod = {b.OZEL_KOD, b.OZEL_KOD2, b.OZEL_KOD3, b.OZEL_KOD4};
    s.OrjinalDoviz = b.ORJINAL_DOVIZ;
    s.DovizCinsi = b.DOVIZ_CINSI;
    s.SonDurum = b.SIPARIS_SON_DURUM;
    s.SevkiyatSekli = b.SEVKIYAT_TURU;
    s.OdemeSekli = b.ODEME_SEKLI;
    s.Kur = b.DOVIZ_KURU;
    s.KargoUcreti = b.TUTAR3;
    s.Olusturma = {b.ILK_OLUSTURMA_KULNO, b.ILK_OLUSTURMA};
    s.OkunanSonKayit = b.SON_OLUSTURMA;
    SiparisSatirlariniAl(Db, tr, satirlar, ikAlinanSiparis, s);
    // Ended before MusteriOku, which opens a reading scope of its own.
    tr.Commit();
    const TMusteriKaydi m = MusteriOku(Db, s.Musteri.Kodu);
    // If the account is gone, the order still shows the code from its header, with the other
    // customer fields empty. Otherwise these fields come from the account as it is now, not as it
    // was when the order was saved.
    if (m.ID > 0) s.Musteri = m.Bant;
    return s;
}

bool Sil(TBelgeZinciri& Zincir, fb::Database& Db, int IslemID) {
    if (IslemID < 1) return false;
    // The order is read in full first, both to make sure the id is a received order and to have
    // its description for the chain. An invoice's id, for example, ends at the next line with
    // false and nothing deleted.
    const TSiparis s = Oku(Db, IslemID);
    if (s.IslemID < 1) return false;
    return Zincir.BelgeyiSil(IslemID, s.Aciklama,
                             [&Db](fb::Transaction& Tr, int Id) { DonusumIsaretleriniSil(Db, Tr, Id); });
}

TSiparis DonusumdenSiparis(fb::Database& Db, const std::vector<int>& Kaynaklar, int IslemKodu,
                           const QString& CariKod, TDateTime Tarih) {
    TSiparis s;
    // The full list is kept, including ids that are passed over below. IslemID stays -1, so Kaydet
    // will store the result as a new order.
    s.Kaynaklar = Kaynaklar;
    s.Musteri.Kodu = CariKod.trimmed();
    s.Tarih = Tarih;
    {
        OrtakIslemler::TSorguKapsami::TOkuma o(Db);
        for (const int id : Kaynaklar) {
            TIslemListesiKaydi b;
            std::vector<TIslemKaydi> satirlar;
            if (id < 1 || !BelgeyiYukle(Db, id, b, satirlar, &o.Tr)) continue;
            // These fields are overwritten at every source, also by empty values: if the first
            // document has a note and the second has none, the order ends up without it. The
            // lines, by contrast, add up.
            s.OrjinalDoviz = b.ORJINAL_DOVIZ;
            s.TakipNo = b.TAKIP_KODU;
            s.OzelKod = {b.OZEL_KOD, b.OZEL_KOD2, b.OZEL_KOD3, b.OZEL_KOD4};
            s.Not1 = b.NOT1;
            s.Not2 = b.NOT2;
            s.Not3 = b.NOT3;
            SiparisSatirlariniAl(Db, o.Tr, satirlar, IslemKodu, s);
        }
    }
    // Produced after the block above has ended its reading transaction. The number is only
    // proposed here; nothing is stored until Kaydet.
    s.SiparisNo = BelgeNoUretMetin(Db, ikAlinanSiparis, 1);
    const TMusteriKaydi m = MusteriOku(Db, s.Musteri.Kodu);
    if (m.ID > 0) s.Musteri = m.Bant;
    return s;
}

std::vector<TGecmisSiparis> OncekiSiparisler(fb::Database& Db, const QString& CariKod) {
    std::vector<TGecmisSiparis> r;
    TOkuma o(Db);
    // Title and telephone come from subqueries limited to one row instead of a join, so two
    // accounts with the same code cannot list an order twice, and an order whose account is gone
    // still appears. Orders of the same day are sorted by ID, the latest first.
    o.Q.SetSQL(QStringLiteral(
        "SELECT L.ISLEM_ID, L.ISLEM_KODU, L.TARIH, L.VADE, L.CARI_KOD, L.BELGE_NO, L.SEVKIYAT_TURU, "
        "L.ODEME_SEKLI, L.ACIKLAMA, L.TAKIP_KODU, L.DURUM, L.SIPARIS_SON_DURUM, L.TUTAR, L.DOVIZ_TUTAR, "
        "(SELECT FIRST 1 C.UNVANI FROM CARI C WHERE C.KODU = L.CARI_KOD ORDER BY C.ID) AS UNVANI, "
        "(SELECT FIRST 1 C.CEP_TELEFONU1 FROM CARI C WHERE C.KODU = L.CARI_KOD ORDER BY C.ID) AS CEP "
        "FROM ISLEMLISTE L WHERE L.ISLEM_KODU = :ISLEM_KODU AND L.CARI_KOD = :CARI_KOD "
        "ORDER BY L.TARIH DESC, L.ID DESC"));
    o.Q.ParamByName(QStringLiteral("ISLEM_KODU"))->SetAsInteger(ikAlinanSiparis);
    o.Q.ParamByName(QStringLiteral("CARI_KOD"))->SetAsString(CariKod);
    o.Q.ExecQuery();
    while (!o.Q.Eof()) {
        TGecmisSiparis g;
        g.IslemID = Tamsayi(o.Q, "ISLEM_ID");
        g.IslemKodu = Tamsayi(o.Q, "ISLEM_KODU");
        g.Tarih = Gun(o.Q, "TARIH");
        g.Vade = Gun(o.Q, "VADE");
        g.CariKod = KirpikMetin(o.Q, "CARI_KOD");
        g.Unvani = KirpikMetin(o.Q, "UNVANI");
        g.CepTelefonu = KirpikMetin(o.Q, "CEP");
        g.SiparisNo = KirpikMetin(o.Q, "BELGE_NO");
        g.SevkiyatTuru = KirpikMetin(o.Q, "SEVKIYAT_TURU");
        g.OdemeSekli = KirpikMetin(o.Q, "ODEME_SEKLI");
        g.Aciklama = KirpikMetin(o.Q, "ACIKLAMA");
        g.TakipKodu = KirpikMetin(o.Q, "TAKIP_KODU");
        // The default of -1 is the value a header gets when its conversion mark is cleared, and
        // also the initial value of Durum, so it does not look like a converted order (1).
        g.Durum = Tamsayi(o.Q, "DURUM", -1);
        g.SonDurum = Tamsayi(o.Q, "SIPARIS_SON_DURUM");
        g.Tutar = Para(o.Q, "TUTAR");
        g.DovizTutar = Para(o.Q, "DOVIZ_TUTAR");
        r.push_back(g);
        o.Q.Next();
    }
    return r;
}

} // namespace TelefonSiparisi
