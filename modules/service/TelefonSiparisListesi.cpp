/*
 * Builds the SQL of an order list and of one order's lines, moves orders from state to state, and
 * turns a batch of them into invoices. Two constant tables drive it: the table of states supplies
 * the titles, the filter's conditions and the check before a new state is written, and the table
 * of columns decides what is selected and which joins that takes. The query builders touch no
 * database; they hand back text with named parameters for the caller to run. State changes are
 * written here, while invoicing only reads the order here and leaves making, printing and progress
 * to the target object it is given. Nothing is kept between calls.
 */
#include "modules/service/TelefonSiparisListesi.h"

#include "core/lib/DonusumlerAdres.h"
#include "modules/common/KullaniciAdlari.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <algorithm>

namespace TelefonSiparisListesi {

namespace {

// ISLEM_KODU of the orders: the list selects only this kind, and the invoicing skips a record of
// any other kind.
constexpr int kAlinanSiparis = 17;
constexpr int kSatisFaturasi = 13;

// clang-format off
constexpr TDurumTanimi kDurumlar[] = {
    {sdOnayBekliyor, u"Onay Bekliyor", u"Onay Bekliyor", u"Onayı İptal Et", "TOnayIptal", "pOnayB", 37,
     u"Onaylanmış Kaydı İptal Etme Yetkiniz Yoktur. Lütfen Yöneticinize Başvurun",
     u"Seçtiğiniz Siparişlerin Onayı İptal Edilecektir.",
     u"Ekranda Seçilen Onaylı Kayıtların Onayı Kaldırılacaktır.", u"Onay kaldırıldı."},
    {sdPaketlemede, u"Paketlemede", u"Paketleme", u"Paketlemeye Gönder", "TPaketleme", "pPaketleme", 16,
     u"Paketlemeye Gönderme Yetkiniz Yoktur. Lütfen Yöneticinize Başvurun",
     u"Seçtiğiniz Siparişler Paketlemeye Gönderilecektir.",
     u"Ekranda Seçilen Kayıtlar Paketleme Servisini Gönderilecektir. Onaylıyormusunuz.",
     u"Paketleme İşlemi Tamamlandı"},
    {sdOnaylandi, u"Onaylandı", u"Onaylandı", u"Onayla", "TOnaylama", "pOnay", 79,
     u"Onaylama Yetkiniz Yoktur. Lütfen Yöneticinize Başvurun", u"Seçtiğiniz Siparişler Onaylanıyor...",
     u"Ekranda Seçilen Kayıtları Onaylıyormusunuz", u"Onaylama İşlemi Bitti"},
    {sdGonderildi, u"Gönderildi", u"Gönderildi", u"Gönderildi Olarak İşaretle", "TGonderme", "pGonderildi", 103,
     u"Gönderme Yetkiniz Yoktur. Lütfen Yöneticinize Başvurun", u"Seçtiğiniz Gönderiliyor...",
     u"Ekranda Seçilen Kayıtlar Gönderildi Olarak İşaretlenecektir. Onaylıyormusunuz.",
     u"Gönderme İşlemi Tamamlandı"},
    {sdKargoyaVerildi, u"Kargoya Verildi", u"Kargoya Verildi", u"Kargoya Verildi Olarak İşaretle",
     "TKargoyaVerildi", "pKargoVer", 101,
     u"Kargoya Verme Yetkiniz Yoktur. Lütfen Yöneticinize Başvurun",
     u"Seçtiğiniz Siparişler Kargoya Veriliyor...",
     u"Ekranda Seçilen Kayıtlar Kargoya Verildi Olarak İşaretlenecektir. Onaylıyormusunuz.",
     u"Kargoya Verme İşlemi Tamamlandı"},
    {sdTeslimEdildi, u"Teslim Edildi", u"Teslim Edildi", u"Teslim Edildi Olarak İşaretle", "TTeslim", "pTEdildi", 28,
     u"Teslim Etme Yetkiniz Yoktur. Lütfen Yöneticinize Başvurun",
     u"Seçtiğiniz Siparişler Teslim Ediliyor...",
     u"Ekranda Seçilen Kayıtlar Teslim Edildi Olarak İşaretlenecektir. Onaylıyormusunuz.",
     u"Teslim İşlemi Tamamlandı"},
    {sdIadeEdildi, u"İade Edildi", u"İade Edildi", u"İade Edildi Olarak İşaretle", "TIadeYetkisi", "pIadeEdildi", 9,
     u"İade Etme Yetkiniz Yoktur. Lütfen Yöneticinize Başvurun", u"Seçtiğiniz Siparişler İade Ediliyor...",
     u"Ekranda Seçilen Kayıtlar İade Edildilecektir. Onaylıyormusunuz.", u"İade İşlemi Tamamlandı"},
    {sdIptalEdildi, u"İptal Edildi", u"İptal Edildi", u"İptal Et", "TIptalYetkisi", "pIptalEdildi", 64,
     u"İptal Etme Yetkiniz Yoktur. Lütfen Yöneticinize Başvurun", u"Seçtiğiniz Siparişler İptal Ediliyor...",
     u"Ekranda Seçilen Kayıtlar İptal Edilecektir. Onaylıyormusunuz.", u"İptal İşlemi Tamamlandı."},
    {sdDegisim, u"Değişim", u"Değişim", u"Değişim", "TDegisim", "pDegisim", 63,
     u"Değişim Yapma Yetkiniz Yoktur. Lütfen Yöneticinize Başvurun",
     u"Seçtiğiniz Siparişler Deşim Olarak İşaretlenecektir.",
     u"Ekranda Seçilen Kayıtlar Değişim Olarak İşaretlenecektir. Onaylıyormusunuz.",
     u"Değişim İşlemi Tamamlandı"},
};
// clang-format on

void Calistir(fb::Database& Db, fb::Transaction& Tr, const QString& Sql,
              const std::vector<std::pair<QString, Variant>>& Degerler, int* Etkilenen = nullptr) {
    // Runs inside the caller's transaction and does not commit, so the caller has to confirm the
    // write. A name that the statement does not have is passed over without a word, so a misspelt
    // parameter shows up only in the result.
    fb::Statement q(&Db, &Tr);
    q.SetSQL(Sql);
    for (const auto& [ad, d] : Degerler)
        if (fb::Param* p = q.ParamByName(ad)) p->SetAsVariant(d);
    q.ExecQuery();
    // The count belongs to the execution just made, so it is taken before the statement is closed.
    if (Etkilenen) *Etkilenen = int(q.RowsAffected());
    q.Close();
}

// The list's columns, each with what it is read from: the header, the customer, the code names or
// the invoice the order became.
enum TKaynak { kBaslik, kMusteri, kGrup, kFatura };
// Ad is the name the filter asks for, Ifade the text put into the SELECT, and Kaynak the join that
// Ifade depends on. An Ifade with an alias must yield the same name as Ad, and its table prefix
// must match Kaynak, or the query would refer to a table that was never joined.
struct TListeAlani {
    const char* Ad;
    const char* Ifade;
    TKaynak Kaynak;
};
// clang-format off
constexpr TListeAlani kListeAlanlari[] = {
    {"ID", "L.ID", kBaslik}, {"ISLEM_ID", "L.ISLEM_ID", kBaslik}, {"ISLEM_KODU", "L.ISLEM_KODU", kBaslik},
    {"SIPARIS_SON_DURUM", "L.SIPARIS_SON_DURUM", kBaslik}, {"DURUM", "L.DURUM", kBaslik},
    {"TARIH", "L.TARIH", kBaslik}, {"BELGE_NO", "L.BELGE_NO", kBaslik}, {"CARI_KOD", "L.CARI_KOD", kBaslik},
    {"TUTAR", "L.TUTAR", kBaslik}, {"VADE", "L.VADE", kBaslik}, {"ACIKLAMA", "L.ACIKLAMA", kBaslik},
    {"TAKIP_KODU", "L.TAKIP_KODU", kBaslik}, {"NOT1", "L.NOT1", kBaslik}, {"NOT2", "L.NOT2", kBaslik},
    {"NOT3", "L.NOT3", kBaslik}, {"SEVKIYAT_TURU", "L.SEVKIYAT_TURU", kBaslik},
    {"ODEME_SEKLI", "L.ODEME_SEKLI", kBaslik}, {"TUTAR3", "L.TUTAR3", kBaslik},
    {"OZEL_KOD", "L.OZEL_KOD", kBaslik}, {"OZEL_KOD2", "L.OZEL_KOD2", kBaslik},
    {"OZEL_KOD3", "L.OZEL_KOD3", kBaslik}, {"OZEL_KOD4", "L.OZEL_KOD4", kBaslik},
    {"ILK_OLUSTURMA", "L.ILK_OLUSTURMA", kBaslik},
    {"ILK_OLUSTURMA_SAATI", "L.ILK_OLUSTURMA AS ILK_OLUSTURMA_SAATI", kBaslik},
    {"ILK_OLUSTURMA_KULNO", "L.ILK_OLUSTURMA_KULNO", kBaslik}, {"SON_OLUSTURMA", "L.SON_OLUSTURMA", kBaslik},
    {"SON_OLUSTURMA_SAATI", "L.SON_OLUSTURMA AS SON_OLUSTURMA_SAATI", kBaslik},
    {"SON_OLUSTURMA_KULNO", "L.SON_OLUSTURMA_KULNO", kBaslik}, {"ISKONTO_TUTAR", "L.ISKONTO_TUTAR", kBaslik},
    {"BRUT_TUTAR", "L.BRUT_TUTAR", kBaslik}, {"KDV_TUTAR", "L.KDV_TUTAR", kBaslik},
    {"ORJINAL_DOVIZ", "L.ORJINAL_DOVIZ", kBaslik}, {"DOVIZ_CINSI", "L.DOVIZ_CINSI", kBaslik},
    {"DOVIZ_KURU", "L.DOVIZ_KURU", kBaslik}, {"DOVIZ_ISKONTO_TUTAR", "L.DOVIZ_ISKONTO_TUTAR", kBaslik},
    {"TUTAR2", "L.TUTAR2", kBaslik}, {"KDV_DOVIZ_TUTAR", "L.KDV_DOVIZ_TUTAR", kBaslik},
    {"DOVIZ_TUTAR", "L.DOVIZ_TUTAR", kBaslik},
    {"UNVANI", "C.UNVANI", kMusteri}, {"CEP_TELEFONU1", "C.CEP_TELEFONU1", kMusteri},
    {"ADRES", "COALESCE(C.ADRES1, '') || ' ' || COALESCE(C.ADRES2, '') AS ADRES", kMusteri},
    {"ADRES_ILILCE", "C.ADRES_ILILCE", kMusteri}, {"ADRES_ILI", "C.ADRES_ILILCE AS ADRES_ILI", kMusteri},
    {"ADRES_ILCESI", "C.ADRES_ILILCE AS ADRES_ILCESI", kMusteri}, {"IS_TELEFONU1", "C.IS_TELEFONU1", kMusteri},
    {"FAKS1", "C.FAKS1", kMusteri}, {"EPOSTA", "C.EPOSTA", kMusteri},
    {"VERGI_DAIRESI", "C.VERGI_DAIRESI", kMusteri}, {"VERGI_NO_TCNO", "C.VERGI_NO_TCNO", kMusteri},
    {"OZEL_KOD1_ACIKLAMA", "G1.GRUP_ADI AS OZEL_KOD1_ACIKLAMA", kGrup},
    {"OZEL_KOD2_ACIKLAMA", "G2.GRUP_ADI AS OZEL_KOD2_ACIKLAMA", kGrup},
    {"OZEL_KOD3_ACIKLAMA", "G3.GRUP_ADI AS OZEL_KOD3_ACIKLAMA", kGrup},
    {"OZEL_KOD4_ACIKLAMA", "G4.GRUP_ADI AS OZEL_KOD4_ACIKLAMA", kGrup},
    {"SEVKIYAT_ADI", "GS.GRUP_ADI AS SEVKIYAT_ADI", kGrup}, {"ODEME_ADI", "GO.GRUP_ADI AS ODEME_ADI", kGrup},
    {"FATNO", "F.BELGE_NO AS FATNO", kFatura},
};
// clang-format on

int Tamsayi(const TSatir& S, const char* Ad) {
    // A null or empty column reads as 0, so an order whose DURUM and ENTEGRE_ID were never filled
    // passes the "> 0" tests of the invoicing as not yet invoiced.
    const Variant v = S.value(QString::fromLatin1(Ad));
    return v.isNullOrEmpty() ? 0 : v.toInt();
}

} // namespace

// The span looks into a constant table that lives as long as the program, so callers may keep it
// or pointers into it.
std::span<const TDurumTanimi> DurumTanimlari() {
    return kDurumlar;
}

// Null for a code outside the table; both callers in this file use that as their test for a valid
// state.
const TDurumTanimi* DurumTanimi(int Deger) {
    for (const TDurumTanimi& d : kDurumlar)
        if (d.Deger == Deger) return &d;
    return nullptr;
}

QString DurumBasligi(const Variant& Deger) {
    // A missing state gets an empty title here, so that it is not taken for a state with the
    // number 0.
    if (Deger.isNullOrEmpty()) return {};
    bool ok = false;
    // The value goes through text, so a number and a string such as " 3 " are read alike; text
    // that is no whole number leaves ok false and ends in an empty title.
    const int d = Deger.toString().trimmed().toInt(&ok);
    const TDurumTanimi* t = ok ? DurumTanimi(d) : nullptr;
    return t ? QString::fromUtf16(t->Baslik) : QString();
}

TListeSorgusu SiparisListesiSorgusu(const TSiparisListesiFiltresi& F) {
    TListeSorgusu s;
    // The ticked states, in the boxes' order, each through its own parameter.
    QStringList durumlar;
    // The loop runs over the table and not over the filter, so a state given twice still yields
    // one condition and one parameter, and a code the table does not know is ignored.
    for (const TDurumTanimi& d : kDurumlar)
        if (std::find(F.Durumlar.begin(), F.Durumlar.end(), int(d.Deger)) != F.Durumlar.end()) {
            durumlar << QStringLiteral("L.SIPARIS_SON_DURUM = :%1").arg(QLatin1String(d.Parametre));
            s.Parametreler.emplace_back(QString::fromLatin1(d.Parametre), Variant(int(d.Deger)));
        }
    // With no known state ticked the result is an empty query, which the caller must expect. Going
    // on would produce "AND ()", which is not valid SQL.
    if (durumlar.isEmpty()) return {};
    // Marks the sources that a chosen column really uses; only these are joined below. Both arrays
    // are indexed by TKaynak, so their order must follow that enum. The header is the FROM table
    // itself and is always on.
    bool kaynaklar[4] = {true, false, false, false};
    const bool acik[4] = {true, F.MusteriAlanlari, F.GrupAdlari, F.FaturaNo};
    QStringList secim;
    for (const TListeAlani& a : kListeAlanlari) {
        if (!acik[a.Kaynak]) continue;
        // An empty Alanlar means every column of the open sources. A name listed there still does
        // not bring in a column whose source is switched off, because the test above comes first.
        if (!F.Alanlar.isEmpty() && !F.Alanlar.contains(QLatin1String(a.Ad), Qt::CaseInsensitive)) continue;
        secim << QString::fromLatin1(a.Ifade);
        kaynaklar[a.Kaynak] = true;
    }
    QString kaynak = QStringLiteral("FROM ISLEMLISTE L");
    // The joins are outer ones, so an order stays in the list with empty columns when its
    // customer, code name or invoice is not found.
    if (kaynaklar[kMusteri]) kaynak += QStringLiteral(" LEFT JOIN CARI C ON C.KODU = L.CARI_KOD");
    if (kaynaklar[kGrup]) {
        // The names of the special codes 1-4, the shipment kind and the payment kind.
        static constexpr int kOzelKodTurleri[4] = {10, 13, 14, 15};
        for (int i = 0; i < 4; ++i) {
            // The first code's column has no digit while its alias has one: i = 0 gives G1 on
            // OZEL_KOD with group kind 10, i = 1 gives G2 on OZEL_KOD2 with group kind 13.
            const QString kod = i == 0 ? QStringLiteral("OZEL_KOD") : QStringLiteral("OZEL_KOD%1").arg(i + 1);
            kaynak += QStringLiteral(" LEFT JOIN GRUPLAR G%1 ON G%1.GRUP_TURU = %2 AND G%1.GRUP_KODU = L.%3")
                          .arg(i + 1)
                          .arg(kOzelKodTurleri[i])
                          .arg(kod);
        }
        kaynak +=
            QStringLiteral(" LEFT JOIN GRUPLAR GS ON GS.GRUP_TURU = 49 AND GS.GRUP_KODU = L.SEVKIYAT_TURU"
                           " LEFT JOIN GRUPLAR GO ON GO.GRUP_TURU = 50 AND GO.GRUP_KODU = L.ODEME_SEKLI");
    }
    // The invoice is a row of the same table, reached through the order's ENTEGRE_ID. The kind is
    // tested in the join and not in the WHERE, which would drop the orders that have no invoice
    // yet.
    if (kaynaklar[kFatura])
        kaynak += QStringLiteral(" LEFT JOIN ISLEMLISTE F ON F.ISLEM_ID = L.ENTEGRE_ID AND F.ISLEM_KODU = %1")
                      .arg(kSatisFaturasi);
    s.SQL << QStringLiteral("SELECT ") + secim.join(QStringLiteral(", ")) << kaynak
          << QStringLiteral("WHERE L.ISLEM_KODU = :pIslemKodu");
    s.Parametreler.emplace_back(QStringLiteral("pIslemKodu"), Variant(kAlinanSiparis));
    // Each date bound is optional and inclusive, so one alone gives a range open on the other
    // side.
    if (!F.Tarih1.isEmpty()) {
        s.SQL << QStringLiteral("  AND L.TARIH >= :pTarih1");
        s.Parametreler.emplace_back(QStringLiteral("pTarih1"), Variant(F.Tarih1));
    }
    if (!F.Tarih2.isEmpty()) {
        s.SQL << QStringLiteral("  AND L.TARIH <= :pTarih2");
        s.Parametreler.emplace_back(QStringLiteral("pTarih2"), Variant(F.Tarih2));
    }
    if (!F.CariKodu.trimmed().isEmpty()) {
        s.SQL << QStringLiteral("  AND L.CARI_KOD = :pCariKod");
        s.Parametreler.emplace_back(QStringLiteral("pCariKod"), Variant(F.CariKodu.trimmed()));
    }
    // The brackets are needed because AND binds tighter than OR: without them, the second and
    // later states would bring in records of any kind, date and customer. ISLEM_ID settles the
    // order among records of the same date.
    s.SQL << QStringLiteral("  AND (") + durumlar.join(QStringLiteral(" OR ")) + u')'
          << QStringLiteral("ORDER BY L.TARIH, L.ISLEM_ID");
    return s;
}

// Only lines with an outgoing quantity above zero are listed; a null quantity fails the test too.
// A line whose stock card is gone stays, with an empty STOK_ADI.
TListeSorgusu SiparisSatirlariSorgusu(int ID, int IslemID) {
    // The document id leads to the lines through its index; the header's id keeps them to that header.
    return {{QStringLiteral("SELECT I.ID, I.ISLEM_ID, I.ISLEMLISTE_ID, I.BELGE_NO, I.STOK_KOD, S.STOK_ADI, "
                            "I.CIKAN_MIKTAR, I.BIRIM_FIYAT, I.ALACAK, I.KDV_TUTAR, I.GENEL_TOPLAM"),
             QStringLiteral("FROM ISLEMLER I LEFT JOIN STOK S ON S.STOK_KODU = I.STOK_KOD"),
             QStringLiteral("WHERE I.ISLEM_ID = :ISLEM_ID AND I.ISLEMLISTE_ID = :ID AND I.CIKAN_MIKTAR > 0"),
             QStringLiteral("ORDER BY I.ID")},
            {{QStringLiteral("ISLEM_ID"), Variant(IslemID)}, {QStringLiteral("ID"), Variant(ID)}}};
}

QHash<QString, QString> KullaniciAdlari(fb::Database& Yonetim) {
    return OrtakIslemler::KullaniciAdlari(Yonetim);
}

int SiparisDurumuDegistir(fb::Database& Db, const std::vector<int>& IslemIDler, int YeniDurum) {
    // An unknown state writes nothing and reports 0 changed orders.
    if (!DurumTanimi(YeniDurum)) return 0;
    int degisen = 0;
    for (int id : IslemIDler) {
        // Every order gets its own write scope, confirmed before the next one starts, so a failure
        // part way leaves the earlier orders in their new state.
        OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
        int n = 0;
        Calistir(
            Db, yazma.Tr,
            QStringLiteral("UPDATE ISLEMLISTE SET SIPARIS_SON_DURUM = :DURUM WHERE ISLEM_ID = :ISLEM_ID"),
            {{QStringLiteral("DURUM"), Variant(YeniDurum)}, {QStringLiteral("ISLEM_ID"), Variant(id)}}, &n);
        yazma.Onayla();
        // Adds the rows the UPDATE matched: an id without a record adds 0, while an order that
        // already had the state still counts.
        degisen += n;
    }
    return degisen;
}

BelgeListeleri::TTopluFaturaSonucu
TopluFaturalandir(fb::Database& Db, const std::vector<BelgeListeleri::TTopluFaturaSatiri>& Siparisler,
                  const QString& BaslangicNo, TDateTime Tarih, bool Yazilsin,
                  BelgeListeleri::ITopluFaturaHedefi& Hedef) {
    // Works through the orders in the given sequence: read the current record, skip or invoice it,
    // print if asked, then move the number on. The result tells skipped orders from a failure that
    // ended the run.
    BelgeListeleri::TTopluFaturaSonucu sonuc;
    QString no = BaslangicNo;
    for (size_t i = 0; i < Siparisler.size(); ++i) {
        const BelgeListeleri::TTopluFaturaSatiri& s = Siparisler[i];
        // The order as it is now: this run, an earlier one or another user may have invoiced it.
        const std::vector<TSatir> r = BelgeListeleri::Calistir(
            Db,
            {{QStringLiteral("SELECT ISLEM_KODU, DURUM, ENTEGRE_ID FROM ISLEMLISTE WHERE ISLEM_ID = :ID")},
             {{QStringLiteral("ID"), Variant(s.IslemID)}}});
        // The empty test has to stand first, since the others read r[0]. An order counts as open
        // only while DURUM and ENTEGRE_ID are both 0 or null.
        if (r.empty() || Tamsayi(r[0], "ISLEM_KODU") != kAlinanSiparis || Tamsayi(r[0], "DURUM") > 0 ||
            Tamsayi(r[0], "ENTEGRE_ID") > 0) {
            ++sonuc.Atlanan;
            continue;
        }
        // The position counts skipped orders as well, so progress can jump: if the second of three
        // is skipped, the target hears 0 and then 2.
        Hedef.Ilerle(int(i), no + QStringLiteral(" numaralı fatura kesiliyor"));
        int fatura = 0;
        // A refusal ends the whole run. The invoices made so far remain in the result, and the
        // orders after this one are neither tried nor counted as skipped.
        if (!Hedef.FaturaKes(s, QStringLiteral("Satış Faturası - ") + s.CariGorunen, Tarih, no, fatura)) {
            sonuc.Hata = true;
            break;
        }
        sonuc.Faturalar.push_back(fatura);
        if (Yazilsin) Hedef.Yazdir(fatura, s);
        // Reached only after an invoice was made, so a skipped order uses up no number and the
        // next invoice takes the one it would have had.
        no = Donusumler::BelgeNoArttir(no, 1);
    }
    return sonuc;
}

} // namespace TelefonSiparisListesi
