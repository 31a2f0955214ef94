/*
 * Stores, prices and lists the service records of TS_SERVIS and their material lines, which live
 * in ISLEMLER under ISLEM_KODU 114 with the record's ID as text in KOD. A record travels through
 * the table kSutunlar: Kaydet builds its statement from it, Deger supplies each value and
 * ParametreYaz binds it, while KayitSatiri reads the row back. A line is filled from the stock
 * card by StokSatiraYaz and kept consistent by SatirHesapla, which derives the other amounts from
 * the one just edited. Kaydet and Sil change record, lines and log in a single transaction.
 * ListeSorgusu only builds SQL text and parameters and runs nothing.
 */
#include "modules/service/TeknikServis.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/DovizKurlari.h"
#include "modules/common/LogYazici.h"
#include "modules/common/Ortak.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/SonFiyatlar.h"
#include "modules/service/ServisUrunleri.h"
#include "modules/stock/StokFiyatlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <cmath>
#include <functional>
#include <stdexcept>

namespace TeknikServis {

namespace {

using namespace AlanOkuma;
using OrtakIslemler::SatirlariOku;

// SatirHesapla passes the amounts it derives through this, step by step, so a total is built from
// parts that are already rounded. Unit prices and back-calculated rates are left unrounded.
double R(double x) {
    return Donusumler::TutarYuvarla(x);
}
// Makes a value usable as a divisor: 0 becomes 1, so a total of 50 over a quantity of 0 gives 50
// instead of infinity.
double S(double x) {
    return x == 0 ? 1 : x;
}

// ---- the columns of a record, each with how it is read and written --------------------------

enum TTip { tMetin, tMemo, tTarih, tPara, tTamSayi, tHazir };
// One row drives the column list, the placeholder and the binding in Kaydet. A new column needs a
// row here, a branch in Deger and a read in KayitSatiri, all under the same name.
struct TSutun {
    const char* Ad;
    TTip Tip;
    int Uzunluk; // characters of a text column
    bool Kisa;   // written by the call and remote-help forms too
    bool Cagri;  // written by the call form only (with the intake)
};

// clang-format off
constexpr TSutun kSutunlar[] = {
    {"CARI_KOD", tMetin, 20, true, false},
    {"ISLEM_TURU", tTamSayi, 0, true, false},
    {"URUN_KODU", tMetin, 20, false, false},
    {"BELGE_NO", tMetin, 20, true, false},
    {"TARIH", tTarih, 0, true, false},
    {"SAAT", tMetin, 5, true, false},
    {"TESLIM_EDILCEK_TARIH", tTarih, 0, false, true},
    {"TESLIM_EDILECEK_SAAT", tMetin, 5, false, true},
    {"TEKNISYEN", tMetin, 20, true, false},
    {"TAHMINI_TUTAR", tPara, 0, false, false},
    {"ACIKLAMA", tMetin, 80, true, false},
    {"ONEMLI_BILGI_VARMI", tMetin, 5, false, false},
    {"ONEMLI_BILGI_DETAY", tMemo, 0, false, false},
    {"TAKIP_NO", tMetin, 20, false, false},
    {"NET_UCRET", tPara, 0, true, false},
    {"SERVIS_YERI", tMetin, 20, false, false},
    {"TESLIM_YERI", tMetin, 20, false, false},
    {"SON_DURUMU", tMetin, 20, false, false},
    {"SIKAYETLER", tMemo, 0, true, false},
    {"ARIZA_TESPITI", tMemo, 0, false, false},
    {"YAPILAN_ISLEM", tMemo, 0, false, false},
    {"NE_ASAMADA", tMetin, 20, false, false},
    {"YAPILAN_ISLEM_TURU", tMetin, 20, false, false},
    {"BEKLENEN_PARCA", tMemo, 0, false, false},
    {"TESLIME_HAZIR", tHazir, 1, false, false},
    {"KULLANILAN_MALZEME", tMemo, 0, false, false},
    {"GORUSULEN_KISI", tMetin, 20, true, false},
    {"GORUSME_NOTLARI", tMemo, 0, false, false},
    {"OZEL_KOD1", tMetin, 20, false, false},
    {"OZEL_KOD2", tMetin, 20, false, false},
    {"OZEL_KOD3", tMetin, 20, false, false},
    {"OZEL_KOD4", tMetin, 20, false, false},
    {"TESLIM_TARIHI", tTarih, 0, false, true},
    {"TESLIM_SAATI", tMetin, 5, false, true},
    {"TESLIM_SEKLI", tTamSayi, 0, false, false},
    {"TESLIM_ALAN", tMetin, 30, false, true},
    {"TESLIM_EDEN", tMetin, 30, false, false},
    {"TESLIM_NOTLARI", tMemo, 0, false, true},
};
// clang-format on

// The record's value of a column, as a variant of the column's kind.
Variant Deger(const TServisKaydi& k, const QString& a) {
    // Names are matched exactly, so a row of kSutunlar without a branch here reaches the throw at
    // the end as soon as a form writes that column.
    if (a == u"CARI_KOD") return Variant(k.CARI_KOD);
    if (a == u"ISLEM_TURU") return Variant(k.ISLEM_TURU);
    if (a == u"URUN_KODU") return Variant(k.URUN_KODU);
    if (a == u"BELGE_NO") return Variant(k.BELGE_NO);
    // An empty date is stored as NULL and not as some early day, because the lists find
    // undelivered work with IS NULL and the period conditions compare real dates.
    if (a == u"TARIH") return k.TARIH.isEmpty() ? Variant::null() : Variant(k.TARIH);
    if (a == u"SAAT") return Variant(k.SAAT);
    if (a == u"TESLIM_EDILCEK_TARIH")
        return k.TESLIM_EDILCEK_TARIH.isEmpty() ? Variant::null() : Variant(k.TESLIM_EDILCEK_TARIH);
    if (a == u"TESLIM_EDILECEK_SAAT") return Variant(k.TESLIM_EDILECEK_SAAT);
    if (a == u"TEKNISYEN") return Variant(k.TEKNISYEN);
    if (a == u"TAHMINI_TUTAR") return Variant(k.TAHMINI_TUTAR);
    if (a == u"ACIKLAMA") return Variant(k.ACIKLAMA);
    if (a == u"ONEMLI_BILGI_VARMI") return Variant(k.ONEMLI_BILGI_VARMI);
    if (a == u"ONEMLI_BILGI_DETAY") return Variant(k.ONEMLI_BILGI_DETAY);
    if (a == u"TAKIP_NO") return Variant(k.TAKIP_NO);
    if (a == u"NET_UCRET") return Variant(k.NET_UCRET);
    if (a == u"SERVIS_YERI") return Variant(k.SERVIS_YERI);
    if (a == u"TESLIM_YERI") return Variant(k.TESLIM_YERI);
    if (a == u"SON_DURUMU") return Variant(k.SON_DURUMU);
    if (a == u"SIKAYETLER") return Variant(k.SIKAYETLER);
    if (a == u"ARIZA_TESPITI") return Variant(k.ARIZA_TESPITI);
    if (a == u"YAPILAN_ISLEM") return Variant(k.YAPILAN_ISLEM);
    if (a == u"NE_ASAMADA") return Variant(k.NE_ASAMADA);
    if (a == u"YAPILAN_ISLEM_TURU") return Variant(k.YAPILAN_ISLEM_TURU);
    if (a == u"BEKLENEN_PARCA") return Variant(k.BEKLENEN_PARCA);
    // The flag is kept as the letter T or F; the conditions in ListeSorgusu compare with exactly
    // these letters.
    if (a == u"TESLIME_HAZIR") return Variant(k.TESLIME_HAZIR ? QStringLiteral("T") : QStringLiteral("F"));
    if (a == u"KULLANILAN_MALZEME") return Variant(k.KULLANILAN_MALZEME);
    if (a == u"GORUSULEN_KISI") return Variant(k.GORUSULEN_KISI);
    if (a == u"GORUSME_NOTLARI") return Variant(k.GORUSME_NOTLARI);
    // The last digit of the name picks the element, OZEL_KOD3 giving index 2. This holds for
    // one-digit numbers only.
    if (a.startsWith(u"OZEL_KOD")) return Variant(k.OZEL_KOD[size_t(a.right(1).toInt() - 1)]);
    if (a == u"TESLIM_TARIHI") return k.TESLIM_TARIHI.isEmpty() ? Variant::null() : Variant(k.TESLIM_TARIHI);
    if (a == u"TESLIM_SAATI") return Variant(k.TESLIM_SAATI);
    // A negative value means that no way of delivery is chosen and goes out as NULL; 0 is a real
    // choice, the first text of TeslimSekilleri.
    if (a == u"TESLIM_SEKLI") return k.TESLIM_SEKLI < 0 ? Variant::null() : Variant(k.TESLIM_SEKLI);
    if (a == u"TESLIM_ALAN") return Variant(k.TESLIM_ALAN);
    if (a == u"TESLIM_EDEN") return Variant(k.TESLIM_EDEN);
    if (a == u"TESLIM_NOTLARI") return Variant(k.TESLIM_NOTLARI);
    throw std::logic_error("unknown service column");
}

// The statement must stand on a row holding all the columns named here, as SELECT * on TS_SERVIS
// gives. Short texts go through KirpikMetin, while memo columns are taken as stored, matching the
// way ParametreYaz writes them.
TServisKaydi KayitSatiri(fb::Statement& q) {
    const auto f = [&q](const char* Ad) { return q.FieldByName(QString::fromLatin1(Ad)); };
    TServisKaydi k;
    k.ID = f("ID")->AsInteger();
    k.CARI_KOD = KirpikMetin(f("CARI_KOD"));
    k.ISLEM_TURU = Tamsayi(f("ISLEM_TURU"));
    k.URUN_KODU = KirpikMetin(f("URUN_KODU"));
    k.BELGE_NO = KirpikMetin(f("BELGE_NO"));
    k.TARIH = Zaman(f("TARIH"));
    k.SAAT = KirpikMetin(f("SAAT"));
    k.TESLIM_EDILCEK_TARIH = Zaman(f("TESLIM_EDILCEK_TARIH"));
    k.TESLIM_EDILECEK_SAAT = KirpikMetin(f("TESLIM_EDILECEK_SAAT"));
    k.TEKNISYEN = KirpikMetin(f("TEKNISYEN"));
    k.TAHMINI_TUTAR = Para(f("TAHMINI_TUTAR"));
    k.ACIKLAMA = KirpikMetin(f("ACIKLAMA"));
    k.ONEMLI_BILGI_VARMI = KirpikMetin(f("ONEMLI_BILGI_VARMI"));
    k.ONEMLI_BILGI_DETAY = f("ONEMLI_BILGI_DETAY")->AsString();
    k.TAKIP_NO = KirpikMetin(f("TAKIP_NO"));
    k.NET_UCRET = Para(f("NET_UCRET"));
    k.SERVIS_YERI = KirpikMetin(f("SERVIS_YERI"));
    k.TESLIM_YERI = KirpikMetin(f("TESLIM_YERI"));
    k.SON_DURUMU = KirpikMetin(f("SON_DURUMU"));
    k.SIKAYETLER = f("SIKAYETLER")->AsString();
    k.ARIZA_TESPITI = f("ARIZA_TESPITI")->AsString();
    k.YAPILAN_ISLEM = f("YAPILAN_ISLEM")->AsString();
    k.NE_ASAMADA = KirpikMetin(f("NE_ASAMADA"));
    k.YAPILAN_ISLEM_TURU = KirpikMetin(f("YAPILAN_ISLEM_TURU"));
    k.BEKLENEN_PARCA = f("BEKLENEN_PARCA")->AsString();
    // Only the letter T counts as ready; another content of the column reads as not ready.
    k.TESLIME_HAZIR = KirpikMetin(f("TESLIME_HAZIR")) == u"T";
    k.KULLANILAN_MALZEME = f("KULLANILAN_MALZEME")->AsString();
    k.GORUSULEN_KISI = KirpikMetin(f("GORUSULEN_KISI"));
    k.GORUSME_NOTLARI = f("GORUSME_NOTLARI")->AsString();
    for (int i = 0; i < 4; ++i)
        k.OZEL_KOD[size_t(i)] = KirpikMetin(q.FieldByName(QStringLiteral("OZEL_KOD%1").arg(i + 1)));
    k.TESLIM_TARIHI = Zaman(f("TESLIM_TARIHI"));
    k.TESLIM_SAATI = KirpikMetin(f("TESLIM_SAATI"));
    // The fallback is -1 and not 0, since 0 would read as the first way of delivery. Deger turns
    // -1 back into NULL, so an unset value survives reading and saving.
    k.TESLIM_SEKLI = Tamsayi(f("TESLIM_SEKLI"), -1);
    k.TESLIM_ALAN = KirpikMetin(f("TESLIM_ALAN"));
    k.TESLIM_EDEN = KirpikMetin(f("TESLIM_EDEN"));
    k.TESLIM_NOTLARI = f("TESLIM_NOTLARI")->AsString();
    return k;
}

// Binds one value by the kind of its column. NULL is dealt with first, because the conversions of
// the switch would otherwise turn an empty date or an unset choice into a value.
void ParametreYaz(fb::Param* P, const TSutun& s, const Variant& v) {
    if (v.isNull()) {
        P->SetAsVariant(Variant::null());
        return;
    }
    switch (s.Tip) {
    case tMetin:
    case tHazir:
        // Trimming comes before cutting, so leading blanks don't use up the column's length.
        // Longer text is shortened without an error: "14:30:15" in the five characters of SAAT
        // becomes "14:30".
        P->SetAsString(v.toString().trimmed().left(s.Uzunluk));
        break;
    case tMemo:
        // Memo text is neither trimmed nor cut, so its line breaks and indentation stay as typed.
        P->SetAsString(v.toString());
        break;
    case tTarih:
        ZamanYaz(P, v.toDateTime());
        break;
    case tPara:
        P->SetAsCurrency(v.toCurrency());
        break;
    case tTamSayi:
        P->SetAsInteger(v.toInt());
        break;
    }
}

// Decides which columns a record of this type writes. The intake writes all of them, a call those
// marked Kisa or Cagri, the remaining type those marked Kisa: TESLIM_TARIHI is thus written for an
// intake and a call but not for remote help. On an update the columns left out keep what the
// database holds. Kaydet asks twice, for the SQL text and for the binding, and both answers must
// agree.
bool Yazilir(const TSutun& s, int Tur) {
    if (Tur == stUrunKabulu) return true;
    return s.Kisa || (Tur == stCagri && s.Cagri);
}

// ---- lines -----------------------------------------------------------------------------------

void SatirYaz(fb::Statement& st, const TServisKaydi& k, const TServisSatiri& s) {
    // Binds every parameter of kSatirEkle; a name changed in one place must be changed in the
    // other. The record passed in must already carry its final ID.
    const auto p = [&st](const char* Ad) { return st.ParamByName(QString::fromLatin1(Ad)); };
    // KOD is a text column, so the ID is written as its decimal digits. Reading and deleting the
    // lines build the same text.
    p("KOD")->SetAsString(QString::number(k.ID));
    // Date, document number and account are copied from the record into each line, so a change of
    // the record reaches them only when the lines are written again.
    ZamanYaz(p("TARIH"), k.TARIH);
    p("BELGE_NO")->SetAsString(k.BELGE_NO.left(20));
    p("CARI_KOD")->SetAsString(k.CARI_KOD.left(20));
    p("STOK_KOD")->SetAsString(s.StokKodu.trimmed());
    p("MIKTAR2")->SetAsDouble(s.Miktar);
    p("SATIR_DOVIZ_FIYAT")->SetAsDouble(s.DovizFiyati);
    p("SATIR_DOVIZ")->SetAsInteger(s.DovizCinsi);
    p("DOVIZ_KURU")->SetAsDouble(s.DovizKuru);
    p("BIRIM_FIYAT")->SetAsDouble(s.Fiyat);
    // Amounts go out as Currency, while quantity, prices, rates and the exchange rate stay double
    // and keep their further decimals.
    p("TOPLAM")->SetAsCurrency(Currency::fromDouble(s.Toplam));
    // The first discount column has no number and the others run from 2 to 8: index 0 is
    // ISKONTO_ORAN, index 1 is ISKONTO_ORAN_2.
    for (int i = 0; i < 8; ++i)
        st.ParamByName(i == 0 ? QStringLiteral("ISKONTO_ORAN") : QStringLiteral("ISKONTO_ORAN_%1").arg(i + 1))
            ->SetAsDouble(s.IskOran[size_t(i)]);
    p("ISKONTO_TUTAR")->SetAsCurrency(Currency::fromDouble(s.IskTutar));
    // The credit column holds the subtotal after discount and before taxes; SatirlariOku reads it
    // back into AraToplam.
    p("ALACAK")->SetAsCurrency(Currency::fromDouble(s.AraToplam));
    p("OTV_ORAN")->SetAsDouble(s.OTVOran);
    p("OTVBIRIMFIYAT")->SetAsDouble(s.OTVBirimFiyati);
    p("OTV_TUTAR")->SetAsCurrency(Currency::fromDouble(s.OTVTutar));
    // Despite its name this column takes the code of the withholding group, not a rate. The share
    // is looked up from the code by TevkifatPayi, and TEVKIFAT_KODU below holds a separate tax
    // code.
    p("KDV_TEVKIFAT_ORAN")->SetAsString(s.TevkifatKodu.trimmed());
    p("KDV_TEVKIFAT")->SetAsCurrency(Currency::fromDouble(s.TevkifatTutar));
    p("STOPAJ_ORAN")->SetAsDouble(s.StopajOran);
    p("STOPAJ_TUTAR")->SetAsCurrency(Currency::fromDouble(s.Stopaj));
    p("KDV_ORAN")->SetAsDouble(s.KdvOran);
    p("KDV_TUTAR")->SetAsCurrency(Currency::fromDouble(s.KdvTutar));
    p("OZISLEM")->SetAsCurrency(Currency::fromDouble(s.OzelIslem));
    p("GENEL_TOPLAM")->SetAsCurrency(Currency::fromDouble(s.GenelToplam));
    p("BIRIM_FIYAT2")->SetAsDouble(s.FiyatKdvDahil);
    p("BIRIM_NO")->SetAsInteger(s.BirimNo);
    p("OTV_VERGI_KODU")->SetAsString(s.OTVVergiTuru);
    p("STOPAJ_VERGI_KODU")->SetAsString(s.StopajVergiKodu);
    p("OZEL_ILETISIM_VERGI_KODU")->SetAsString(s.OzelIletisimVergiKodu);
    p("TEVKIFAT_KODU")->SetAsString(s.TevkifatVergiKodu);
    p("OZEL_MATRAH_NEDENI")->SetAsString(s.OzelMatrahNedeni);
}

// The code 114 marks the rows as service lines and is fixed in the text. Name, unit and barcode of
// the stock are not stored with the line; SatirlariOku takes them from the stock card on each
// read.
const QString kSatirEkle = QStringLiteral(
    "INSERT INTO ISLEMLER (ISLEM_KODU, KOD, TARIH, BELGE_NO, CARI_KOD, STOK_KOD, MIKTAR2, "
    "SATIR_DOVIZ_FIYAT, SATIR_DOVIZ, DOVIZ_KURU, BIRIM_FIYAT, TOPLAM, ISKONTO_ORAN, ISKONTO_ORAN_2, "
    "ISKONTO_ORAN_3, ISKONTO_ORAN_4, ISKONTO_ORAN_5, ISKONTO_ORAN_6, ISKONTO_ORAN_7, ISKONTO_ORAN_8, "
    "ISKONTO_TUTAR, ALACAK, OTV_ORAN, OTVBIRIMFIYAT, OTV_TUTAR, KDV_TEVKIFAT_ORAN, KDV_TEVKIFAT, "
    "STOPAJ_ORAN, STOPAJ_TUTAR, KDV_ORAN, KDV_TUTAR, OZISLEM, GENEL_TOPLAM, BIRIM_FIYAT2, BIRIM_NO, "
    "OTV_VERGI_KODU, STOPAJ_VERGI_KODU, OZEL_ILETISIM_VERGI_KODU, TEVKIFAT_KODU, OZEL_MATRAH_NEDENI) "
    "VALUES (114, :KOD, :TARIH, :BELGE_NO, :CARI_KOD, :STOK_KOD, :MIKTAR2, :SATIR_DOVIZ_FIYAT, "
    ":SATIR_DOVIZ, :DOVIZ_KURU, :BIRIM_FIYAT, :TOPLAM, :ISKONTO_ORAN, :ISKONTO_ORAN_2, :ISKONTO_ORAN_3, "
    ":ISKONTO_ORAN_4, :ISKONTO_ORAN_5, :ISKONTO_ORAN_6, :ISKONTO_ORAN_7, :ISKONTO_ORAN_8, "
    ":ISKONTO_TUTAR, :ALACAK, :OTV_ORAN, :OTVBIRIMFIYAT, :OTV_TUTAR, :KDV_TEVKIFAT_ORAN, "
    ":KDV_TEVKIFAT, :STOPAJ_ORAN, :STOPAJ_TUTAR, :KDV_ORAN, :KDV_TUTAR, :OZISLEM, :GENEL_TOPLAM, "
    ":BIRIM_FIYAT2, :BIRIM_NO, :OTV_VERGI_KODU, :STOPAJ_VERGI_KODU, :OZEL_ILETISIM_VERGI_KODU, "
    ":TEVKIFAT_KODU, :OZEL_MATRAH_NEDENI)");

// Both conditions are needed: the same KOD under another ISLEM_KODU is not a service line and must
// stay. Shared by Kaydet, which replaces the lines, and Sil.
const QString kSatirlariSil = QStringLiteral("DELETE FROM ISLEMLER WHERE ISLEM_KODU = 114 AND KOD = :KOD");

// The card's columns a line takes when a stock is put on it.
struct TStokKarti {
    QString Kodu, Adi, Barkod, Birim, FirmaKodu;
    // OTVOran is a percentage but OTVBirim an amount per unit; if both are set, SatirHesapla lets
    // the amount per unit win.
    double OTVOran = 0, OTVBirim = 0, StopajOran = 0, SatisKdv = 0, AlisKdv = 0;
    // True when the card's prices contain VAT; StokFiyatiBul then takes the VAT out, since the
    // price of a line is net.
    bool KdvDahil = false;
    QString OTVKodu, StopajKodu, OzelIletisimKodu, TevkifatKodu, OzelMatrah;
};

// Reads the card with the lowest ID if several share the code, the same choice SatirlariOku makes
// with MIN(ID). The result is empty when no card has the code, and callers must test for that.
std::optional<TStokKarti> StokKartiOku(fb::Database& Db, const QString& Kod) {
    std::optional<TStokKarti> r;
    SatirlariOku(
        Db, QStringLiteral("SELECT FIRST 1 * FROM STOK WHERE STOK_KODU = :KOD ORDER BY ID"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod.trimmed()); },
        [&](fb::Statement& q) {
            const auto f = [&q](const char* Ad) { return q.FieldByName(QString::fromLatin1(Ad)); };
            TStokKarti k;
            k.Kodu = KirpikMetin(f("STOK_KODU"));
            k.Adi = KirpikMetin(f("STOK_ADI"));
            k.Barkod = KirpikMetin(f("BARKOD"));
            k.Birim = KirpikMetin(f("BIRIM"));
            k.FirmaKodu = KirpikMetin(f("STOK_KOD_FIRMA"));
            k.OTVOran = Ondalik(f("OTVORAN"));
            k.OTVBirim = Ondalik(f("OTVBIRIMFIYAT"));
            k.StopajOran = Ondalik(f("STOPAJORAN"));
            k.SatisKdv = Ondalik(f("SATISKDVORAN"));
            k.AlisKdv = Ondalik(f("ALISKDVORAN"));
            k.KdvDahil = KirpikMetin(f("KDV_DAHIL")) == u"T";
            k.OTVKodu = KirpikMetin(f("OTV_VERGI_KODU"));
            k.StopajKodu = KirpikMetin(f("STOPAJ_VERGI_KODU"));
            k.OzelIletisimKodu = KirpikMetin(f("OZELILETISIM_VERGI_KODU"));
            k.TevkifatKodu = KirpikMetin(f("TEVKIFAT_KODU"));
            k.OzelMatrah = KirpikMetin(f("OZEL_MATRAH_NEDENI"));
            // The query returns one row at most, so this runs once or not at all; without a row r
            // stays empty.
            r = k;
        });
    return r;
}

// A column name can't be a query parameter, so it is placed into the SQL text; Sutun must
// therefore be a constant of the program, as in the three callers below. The result has no defined
// order, and blank values are left out.
QStringList Farkli(fb::Database& Db, const char* Sutun) {
    QStringList r;
    SatirlariOku(Db, QStringLiteral("SELECT DISTINCT %1 FROM TS_URUN").arg(QLatin1String(Sutun)), nullptr,
                 [&](fb::Statement& q) {
                     const QString s = KirpikMetin(q.Fields(0));
                     if (!s.isEmpty()) r << s;
                 });
    return r;
}

} // namespace

// ---- texts -----------------------------------------------------------------------------------

QStringList IslemTurleri() {
    // The position in the list is the stored ISLEM_TURU: the lists query calls as 1 and support as
    // 2. Reordering the texts would relabel existing records.
    return {QStringLiteral("Ürün Kabulü"), QStringLiteral("Servis Talebi (Çağrı)"),
            QStringLiteral("Destek (Telefon veya Uzaktan Yardım)")};
}

// A number outside the list gives an empty text instead of reading past its end.
QString IslemTuruMetni(int Tur) {
    const QStringList t = IslemTurleri();
    return Tur >= 0 && Tur < t.size() ? t[Tur] : QString();
}

QString KisaTurMetni(int Tur) {
    switch (Tur) {
    case stUrunKabulu:
        return QStringLiteral("Ürün Kabulü");
    case stCagri:
        return QStringLiteral("Servis Talebi");
    case stUzakYardim:
        return QStringLiteral("Destek");
    default:
        return {};
    }
}

// The position is the stored TESLIM_SEKLI, so new texts belong at the end.
QStringList TeslimSekilleri() {
    return {QStringLiteral("Müşteri Adresinde"), QStringLiteral("Kargo/Posta"),
            QStringLiteral("Kendisi Teslim Aldı"), QStringLiteral("Talimatla Başkasına Teslim Edildi")};
}

// The value -1 of a record with no delivery way chosen falls outside the list and gives an empty
// text.
QString TeslimSekliMetni(int Sekil) {
    const QStringList t = TeslimSekilleri();
    return Sekil >= 0 && Sekil < t.size() ? t[Sekil] : QString();
}

// Joins the short type text and the account title, a call for "X" giving "Servis Talebi - X". A
// blank title leaves the type text alone, without the dash.
QString OtomatikAciklama(int Tur, const QString& CariUnvani) {
    const QString u = CariUnvani.trimmed();
    return u.isEmpty() ? KisaTurMetni(Tur) : KisaTurMetni(Tur) + QStringLiteral(" - ") + u;
}

// ---- line arithmetic -------------------------------------------------------------------------

double KdvHaric(double Fiyat, double Oran) {
    // Oran is a percentage: 120 at 20 gives 100. The result is not rounded, so KdvDahil brings it
    // back to 120.
    return Fiyat / (1 + Oran / 100);
}
double KdvDahil(double Fiyat, double Oran) {
    return Fiyat * (1 + Oran / 100);
}

// Gives the withheld part of the VAT as a fraction, a CARPAN of 9 with a BOLEN of 10 giving 0.9. A
// blank or unknown group gives 0, and a BOLEN of 0 divides by 1.
double TevkifatPayi(fb::Database& Db, const QString& GrupKodu) {
    if (GrupKodu.trimmed().isEmpty()) return 0;
    double pay = 0;
    SatirlariOku(
        Db,
        QStringLiteral("SELECT FIRST 1 CARPAN, BOLEN FROM GRUPLAR WHERE GRUP_TURU = 12 AND GRUP_KODU = :KOD"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("KOD"))->SetAsString(GrupKodu.trimmed()); },
        [&](fb::Statement& q) { pay = Ondalik(q.Fields(0)) / S(Ondalik(q.Fields(1))); });
    return pay;
}

// Recomputes a line after one field was edited; c names that field, which is taken as given while
// the fields depending on it follow. The full chain is G, D, T: gross, discounts, then subtotal,
// taxes and grand total. For 2 pieces at 100 with discounts of 10 and 5 percent and VAT of 20:
// Toplam 200, IskTutar 20 + 9 = 29, AraToplam 171, KdvTutar 34.20, GenelToplam 205.20. Pay is the
// fraction from TevkifatPayi and must belong to the group the line names.
void SatirHesapla(TServisSatiri& s, TSatirAlani c, double Pay) {
    // The withholding applies only while the line names its group.
    if (s.TevkifatKodu.trimmed().isEmpty()) Pay = 0;
    // Prices are derived by dividing by the quantity, so a missing or negative one becomes 1
    // first. The quantity case doesn't call this and keeps the number as entered.
    const auto Q = [&] {
        if (s.Miktar <= 0) s.Miktar = 1;
    };
    const auto G = [&] { s.Toplam = R(s.Miktar * s.Fiyat); };
    // The discounts run one after another, each on what the previous one left: 10 and 10 percent
    // on 100 take 10 and then 9, together 19 and not 20. Zero rates are skipped, so gaps between
    // the eight do no harm.
    const auto D = [&] {
        double kalan = s.Toplam, toplam = 0;
        for (double oran : s.IskOran) {
            if (oran == 0) continue;
            const double isk = R(kalan * oran / 100);
            toplam += isk;
            kalan -= isk;
        }
        s.IskTutar = R(toplam);
    };
    // The base of the VAT includes OTVTutar, so that amount must be current before this runs. A
    // VAT that isn't zero but is rounded to zero becomes 0.01, or -0.01 on a negative base, so
    // that a taxed line never shows no VAT.
    const auto V = [&] {
        const double kdv = s.KdvOran * (s.AraToplam + s.OTVTutar) / 100;
        double r = R(kdv);
        if (s.KdvOran > 0 && kdv != 0 && r == 0) r = kdv > 0 ? 0.01 : -0.01;
        s.KdvTutar = r;
    };
    // Withholding is a share of the VAT and so follows V: a VAT of 34.20 with a share of 0.5
    // withholds 17.10.
    const auto W = [&] {
        if (s.KdvTutar > 0) s.TevkifatTutar = R(s.KdvTutar * Pay);
    };
    // Only adds up what is already on the line, so it must come last. Stopaj and the withheld VAT
    // reduce what is payable; the other taxes raise it.
    const auto F = [&] {
        s.GenelToplam = R(s.AraToplam + s.KdvTutar + s.OTVTutar + s.OzelIslem - s.Stopaj - s.TevkifatTutar);
    };
    // The order matters: the subtotal is the base of the rest, OTV enters the VAT base, the
    // withholding needs the VAT, and the sum closes the chain. With both kinds of OTV set the
    // second assignment wins: 5 pieces at 2 each give 10, whatever the rate says.
    const auto T = [&] {
        s.AraToplam = R(s.Toplam - s.IskTutar);
        if (s.OTVOran > 0) s.OTVTutar = R(s.AraToplam / 100 * s.OTVOran);
        if (s.OTVBirimFiyati > 0) s.OTVTutar = R(s.OTVBirimFiyati * s.Miktar);
        V();
        if (s.KdvTutar > 0) W();
        s.Stopaj = R(s.StopajOran * s.AraToplam / 100);
        F();
    };
    switch (c) {
    case saMiktar:
        G();
        D();
        T();
        break;
    case saDovizFiyati:
    case saDovizCinsi:
        // A price in another currency is taken at the line's rate of the day.
        s.Fiyat = s.DovizCinsi == 0 ? s.DovizFiyati : s.DovizFiyati * s.DovizKuru;
        Q();
        G();
        D();
        T();
        break;
    case saFiyat:
        Q();
        G();
        D();
        T();
        // The VAT-inclusive unit price follows the net one, 100 at 20 percent giving 120.
        if (s.KdvOran > 0) s.FiyatKdvDahil = s.Fiyat + s.Fiyat * s.KdvOran / 100;
        break;
    case saAraToplam:
        Q();
        s.Fiyat = s.AraToplam / S(s.Miktar);
        G();
        D();
        T();
        break;
    // G is left out because the gross total is the entered value; the unit price follows from it,
    // unrounded, as 100 over 3 pieces gives 33.333...
    case saToplam:
        Q();
        s.Fiyat = s.Toplam / S(s.Miktar);
        D();
        T();
        break;
    // Unit price and gross total don't depend on the discounts, so the chain starts at D.
    case saIskOran:
        D();
        T();
        break;
    case saIskTutar:
        // An entered amount can't be divided among eight rates, so it becomes the first rate and
        // the others are cleared: 30 on a total of 200 gives 15 percent. D is not run, which keeps
        // the entered amount exactly as it is.
        s.IskOran[0] = s.IskTutar / S(s.Toplam) * 100;
        for (size_t i = 1; i < s.IskOran.size(); ++i)
            s.IskOran[i] = 0;
        T();
        break;
    case saOTVOran:
        // The subtotal doesn't depend on OTV, so only VAT, withholding and grand total are
        // renewed. Calling T here would let an amount per unit override the rate just edited.
        s.OTVTutar = R(s.AraToplam / 100 * s.OTVOran);
        V();
        W();
        F();
        break;
    case saOTVBirimFiyati:
        s.OTVTutar = R(s.OTVBirimFiyati * s.Miktar);
        V();
        W();
        F();
        break;
    case saOTVTutar:
        // The rate follows from the entered amount, 15 on a subtotal of 300 giving 5 percent.
        s.OTVOran = s.OTVTutar / S(s.AraToplam) * 100;
        V();
        W();
        F();
        break;
    case saStopajOran:
        // This deduction is not part of the VAT base, so only the grand total changes.
        s.Stopaj = R(s.AraToplam / 100 * s.StopajOran);
        F();
        break;
    case saStopaj:
        s.StopajOran = s.Stopaj / S(s.AraToplam) * 100;
        V();
        W();
        F();
        break;
    case saKdvTutar:
    case saOzelIslem:
        // Only the sum is renewed; running V here would overwrite a VAT amount the user has
        // entered.
        F();
        break;
    // Works back from the grand total to the unit price, then runs the chain forward again. With
    // 216 entered, VAT 20, a first discount of 10 and 2 pieces: the VAT is 216 - 180 = 36, the
    // base 180, the discount 180 / 0.9 - 180 = 20 and the price 200 / 2 = 100. The backward step
    // uses the VAT rate and the first discount rate; GenelToplam is then written anew from the
    // price.
    case saGenelToplam: {
        Q();
        const double t = s.GenelToplam;
        double kdv = 0;
        if (s.KdvOran > 0) kdv = t - t / S(1 + s.KdvOran / 100);
        const double taban = t - kdv;
        const double d1 = s.IskOran[0];
        const double isk = d1 > 0 ? taban / S(1 - d1 / 100) - taban : 0;
        s.Fiyat = (taban + isk) / S(s.Miktar);
        G();
        D();
        T();
        break;
    }
    case saTevkifat:
        // Unlike W this also resets the amount to 0, so removing the group code from a line clears
        // its withholding.
        s.TevkifatTutar = s.KdvTutar <= 0 || s.TevkifatKodu.trimmed().isEmpty() ? 0 : R(s.KdvTutar * Pay);
        F();
        break;
    // A field on which no amount depends, so nothing is recomputed.
    case saDiger:
        break;
    }
}

// ---- pricing ---------------------------------------------------------------------------------

QString CariFiyatGrubu(fb::Database& Db, const QString& CariKodu) {
    QString g;
    SatirlariOku(
        Db, QStringLiteral("SELECT FIRST 1 FIYAT_GRUBU FROM CARI WHERE KODU = :KOD"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("KOD"))->SetAsString(CariKodu.trimmed()); },
        [&](fb::Statement& q) { g = KirpikMetin(q.Fields(0)); });
    return g;
}

TListeFiyati StokFiyatiBul(fb::Database& Db, int FiyatTipi, const QString& StokKodu, TDateTime Tarih,
                           int DovizCinsi, const Variant& FiyatGrubu) {
    TListeFiyati r;
    const std::optional<TStokKarti> kart = StokKartiOku(Db, StokKodu);
    // An unknown stock code returns the default price record without asking for a price.
    if (!kart) return r;
    const StokFiyatlari::TStokFiyati f =
        StokFiyatlari::StokFiyati(Db, StokKodu, FiyatTipi, DovizCinsi, FiyatGrubu, Tarih);
    r.Fiyat = f.Fiyat;
    r.ParaBirimi = f.ParaBirimi;
    // Line prices are net, so the VAT is taken out here: 240 at 20 percent becomes 200. Price type
    // 0 uses the purchase rate of the card, the other types the sales rate.
    if (kart->KdvDahil) r.Fiyat = r.Fiyat / (1 + (FiyatTipi == 0 ? kart->AlisKdv : kart->SatisKdv) / 100);
    // Unit prices keep four decimals, finer than the amounts: 100 with 18 percent VAT inside gives
    // 84.7458.
    r.Fiyat = std::round(r.Fiyat * 10000) / 10000;
    return r;
}

// Opens the lines of one record in the report dataset shared through Ortak; without that object it
// does nothing.
void RaporServisSatirlariAc(int ServisID) {
    if (!OrtakIslemler::Ortak) return;
    fb::FbDataSet& d = OrtakIslemler::Ortak->Raporlar.RaporIslem;
    // The dataset may still be open from an earlier report, so it is closed before its query text
    // is replaced.
    if (d.Active()) d.Close();
    d.SelectSQL =
        QStringLiteral("SELECT * FROM V_ISLEMLER WHERE ISLEM_KODU = 114 AND KOD = :KOD ORDER BY ID");
    d.ParamByName(QStringLiteral("KOD"))->SetAsString(QString::number(ServisID));
    // Leaves the text of the query in the session as the last SQL; the value of KOD is not part of
    // it.
    Kitaplik::Oturum().SonSQLMetni = d.SelectSQL;
    d.Open();
}

// Currency 0 is the local money and has rate 1, so callers can multiply without a special case. An
// empty date means today.
double GunlukKur(fb::Database& Db, int DovizCinsi, TDateTime Tarih) {
    if (DovizCinsi <= 0) return 1;
    const QDate gun = Tarih.isEmpty() ? QDate::currentDate() : Tarih.toQDate();
    return OrtakIslemler::DovizKuruVarsayilan(Db, DovizKoduMetni(DovizCinsi), gun).toDouble();
}

// Gives the last purchase or sales price in local money. The two currency sources multiply by the
// rate of Tarih, a price of 10 at a rate of 30 giving 300; the local sources don't use the date.
// An unknown source gives 0.
double FiyatKaynaginaGoreFiyat(fb::Database& Db, const QString& StokKodu, int Kaynak, TDateTime Tarih) {
    using OrtakIslemler::TFiyatBilgisi;
    TFiyatBilgisi f;
    const QString kod = StokKodu.trimmed();
    switch (Kaynak) {
    case fkSonAlis:
        OrtakIslemler::SonAlisFiyati(Db, kod, QString(), f);
        return f[TFiyatBilgisi::fbAlis];
    case fkSonSatis:
        OrtakIslemler::SonSatisFiyati(Db, kod, QString(), f);
        return f[TFiyatBilgisi::fbSatis];
    case fkSonAlisDoviz:
    case fkSonSatisDoviz: {
        if (Kaynak == fkSonAlisDoviz)
            OrtakIslemler::SonAlisDovizFiyati(Db, kod, QString(), f);
        else
            OrtakIslemler::SonSatisDovizFiyati(Db, kod, QString(), f);
        const double fiyat =
            f[Kaynak == fkSonAlisDoviz ? TFiyatBilgisi::fbAlisDoviz : TFiyatBilgisi::fbSatisDoviz];
        // Stays 0 when no card has the code, and GunlukKur then answers 1, leaving the price
        // unconverted.
        int doviz = 0;
        SatirlariOku(
            Db, QStringLiteral("SELECT FIRST 1 DOVIZ_CINSI FROM STOK WHERE STOK_KODU = :KOD ORDER BY ID"),
            [&](fb::Statement& q) { q.ParamByName(QStringLiteral("KOD"))->SetAsString(kod); },
            [&](fb::Statement& q) { doviz = Tamsayi(q.Fields(0)); });
        return fiyat * GunlukKur(Db, doviz, Tarih);
    }
    default:
        return 0;
    }
}

// Puts a stock on a line: card data, list price, rate and taxes, followed by a full recalculation.
// Discounts, withholding group and quantity already on the line are kept and enter that
// calculation.
bool StokSatiraYaz(fb::Database& Db, TServisSatiri& s, const QString& StokKodu, const QString& CariKodu,
                   TDateTime Tarih) {
    const std::optional<TStokKarti> k = StokKartiOku(Db, StokKodu);
    if (!k) {
        // An unknown code empties the whole line, quantity and discounts included, so no data of
        // the previous stock remains. The caller learns of it from the false result.
        s = TServisSatiri();
        return false;
    }
    // The code is taken from the card and not from the argument, so the line carries it as the
    // card spells it.
    s.StokKodu = k->Kodu;
    s.StokAdi = k->Adi;
    s.FirmaStokKodu = k->FirmaKodu;
    const QString grup = CariFiyatGrubu(Db, CariKodu);
    const TListeFiyati f =
        StokFiyatiBul(Db, 1, k->Kodu, Tarih, 0, grup.isEmpty() ? Variant::null() : Variant(grup));
    s.DovizCinsi = f.ParaBirimi;
    s.DovizFiyati = f.Fiyat;
    // The rate must be on the line before SatirHesapla runs, because that multiplies a price in
    // another currency by it.
    s.DovizKuru = GunlukKur(Db, f.ParaBirimi, Tarih);
    s.Birim = k->Birim;
    s.BirimNo = 0;
    s.Barkod = k->Barkod;
    // A quantity already entered survives a change of stock; only 0 becomes 1.
    if (s.Miktar == 0) s.Miktar = 1;
    s.OTVOran = k->OTVOran;
    s.OTVBirimFiyati = k->OTVBirim;
    s.StopajOran = k->StopajOran;
    // A service line carries the card's sales VAT rate.
    s.KdvOran = k->SatisKdv;
    s.OTVVergiTuru = k->OTVKodu;
    s.StopajVergiKodu = k->StopajKodu;
    s.OzelIletisimVergiKodu = k->OzelIletisimKodu;
    // The card's code goes to the tax code of the line. The group that sets the withholding share
    // is TevkifatKodu, which the card doesn't fill.
    s.TevkifatVergiKodu = k->TevkifatKodu;
    s.OzelMatrahNedeni = k->OzelMatrah;
    // Starting from the currency price makes the calculation derive Fiyat itself and then run the
    // whole chain, so no amount of the previous stock is left standing where a new one is derived.
    SatirHesapla(s, saDovizFiyati, TevkifatPayi(Db, s.TevkifatKodu));
    return true;
}

// ---- records ---------------------------------------------------------------------------------

std::optional<TServisKaydi> Oku(fb::Database& Db, int ID) {
    std::optional<TServisKaydi> r;
    if (ID < 1) return r;
    SatirlariOku(
        Db, QStringLiteral("SELECT * FROM TS_SERVIS WHERE ID = :ID"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID); },
        [&](fb::Statement& q) { r = KayitSatiri(q); });
    return r;
}

// Shares its name with the query helper used inside; the argument lists tell the two apart. The
// join is an inner one, so a line whose stock code has no card is not returned, and MIN(ID) keeps
// a code held by several cards from doubling the line.
std::vector<TServisSatiri> SatirlariOku(fb::Database& Db, int ID) {
    std::vector<TServisSatiri> r;
    SatirlariOku(
        Db,
        QStringLiteral("SELECT I.*, S.STOK_KODU AS KART_KODU, S.STOK_ADI AS KART_ADI, S.BIRIM AS KART_BIRIM, "
                       "S.BARKOD AS KART_BARKOD, S.STOK_KOD_FIRMA AS KART_FIRMA FROM ISLEMLER I JOIN STOK S "
                       "ON S.ID = (SELECT MIN(X.ID) FROM STOK X WHERE X.STOK_KODU = I.STOK_KOD) WHERE "
                       "I.ISLEM_KODU = 114 AND I.KOD = :KOD ORDER BY I.ID"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("KOD"))->SetAsString(QString::number(ID)); },
        [&](fb::Statement& q) {
            const auto f = [&q](const char* Ad) { return q.FieldByName(QString::fromLatin1(Ad)); };
            TServisSatiri s;
            s.StokKodu = KirpikMetin(f("KART_KODU"));
            s.StokAdi = KirpikMetin(f("KART_ADI"));
            s.Birim = KirpikMetin(f("KART_BIRIM"));
            s.Barkod = KirpikMetin(f("KART_BARKOD"));
            s.FirmaStokKodu = KirpikMetin(f("KART_FIRMA"));
            s.Miktar = Ondalik(f("MIKTAR2"));
            s.DovizFiyati = Ondalik(f("SATIR_DOVIZ_FIYAT"));
            s.DovizCinsi = Tamsayi(f("SATIR_DOVIZ"));
            // A missing rate reads as 1 and not 0, since the rate is a factor and 0 would wipe out
            // the price at the next recalculation.
            s.DovizKuru = f("DOVIZ_KURU")->IsNull() ? 1 : Ondalik(f("DOVIZ_KURU"));
            s.Fiyat = Ondalik(f("BIRIM_FIYAT"));
            s.Toplam = Para(f("TOPLAM")).toDouble();
            for (int i = 0; i < 8; ++i)
                s.IskOran[size_t(i)] = Ondalik(q.FieldByName(
                    i == 0 ? QStringLiteral("ISKONTO_ORAN") : QStringLiteral("ISKONTO_ORAN_%1").arg(i + 1)));
            s.IskTutar = Para(f("ISKONTO_TUTAR")).toDouble();
            s.AraToplam = Para(f("ALACAK")).toDouble();
            s.OTVOran = Ondalik(f("OTV_ORAN"));
            s.OTVBirimFiyati = Ondalik(f("OTVBIRIMFIYAT"));
            s.OTVTutar = Para(f("OTV_TUTAR")).toDouble();
            s.TevkifatKodu = KirpikMetin(f("KDV_TEVKIFAT_ORAN"));
            s.TevkifatTutar = Para(f("KDV_TEVKIFAT")).toDouble();
            s.StopajOran = Ondalik(f("STOPAJ_ORAN"));
            s.Stopaj = Para(f("STOPAJ_TUTAR")).toDouble();
            s.KdvOran = Ondalik(f("KDV_ORAN"));
            s.KdvTutar = Para(f("KDV_TUTAR")).toDouble();
            s.OzelIslem = Para(f("OZISLEM")).toDouble();
            s.GenelToplam = Para(f("GENEL_TOPLAM")).toDouble();
            s.FiyatKdvDahil = Ondalik(f("BIRIM_FIYAT2"));
            s.BirimNo = Tamsayi(f("BIRIM_NO"));
            s.OTVVergiTuru = KirpikMetin(f("OTV_VERGI_KODU"));
            s.StopajVergiKodu = KirpikMetin(f("STOPAJ_VERGI_KODU"));
            s.OzelIletisimVergiKodu = KirpikMetin(f("OZEL_ILETISIM_VERGI_KODU"));
            s.TevkifatVergiKodu = KirpikMetin(f("TEVKIFAT_KODU"));
            s.OzelMatrahNedeni = KirpikMetin(f("OZEL_MATRAH_NEDENI"));
            r.push_back(s);
        });
    return r;
}

// Writes a record, with ID below 1 as a new one, and returns its ID. It works on copies of the
// record and the product card, so when something throws the caller's objects are unchanged and the
// save can be repeated. YeniUrun may be null; if given, that product is saved along with the
// record.
int Kaydet(fb::Database& Db, TServisKaydi& Kayit, const std::vector<TServisSatiri>& Satirlar,
           ServisUrunleri::TUrunKarti* YeniUrun) {
    TServisKaydi k = Kayit;
    const bool yeni = k.ID < 1;
    const int tur = k.ISLEM_TURU;
    QStringList sutunlar;
    // The columns are chosen by the same test as the binding below, so each placeholder in the
    // text gets its value.
    for (const TSutun& s : kSutunlar)
        if (Yazilir(s, tur)) sutunlar << QString::fromLatin1(s.Ad);
    QString sql;
    if (yeni) {
        QStringList p;
        for (const QString& s : sutunlar)
            p << u':' + s;
        sql = QStringLiteral("INSERT INTO TS_SERVIS (%1) VALUES (%2) RETURNING ID")
                  .arg(sutunlar.join(QStringLiteral(", ")), p.join(QStringLiteral(", ")));
    } else {
        QStringList p;
        for (const QString& s : sutunlar)
            p << s + QStringLiteral(" = :") + s;
        // RETURNING ID gives the update a result to check: if no row has the ID, none comes back
        // and the test on id below throws.
        sql = QStringLiteral("UPDATE TS_SERVIS SET %1 WHERE ID = :ID RETURNING ID")
                  .arg(p.join(QStringLiteral(", ")));
    }
    // Product, record, lines and log entry all use this transaction, so they take effect together
    // or not at all.
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    std::optional<ServisUrunleri::TUrunKarti> kart;
    if (YeniUrun) {
        kart = *YeniUrun;
        // The product comes first because the record refers to it by code, and the code is read
        // from the card only after this call, which may have filled it in.
        ServisUrunleri::Kaydet(Db, yazma.Tr, *kart);
        k.URUN_KODU = kart->URUN_KODU;
    }
    fb::Statement st(&Db, &yazma.Tr);
    st.SetSQL(sql);
    for (const TSutun& s : kSutunlar)
        if (Yazilir(s, tur))
            ParametreYaz(st.ParamByName(QString::fromLatin1(s.Ad)), s, Deger(k, QString::fromLatin1(s.Ad)));
    // The parameter ID exists only in the text of the update; the insert gets its number from the
    // database.
    if (!yeni) st.ParamByName(QStringLiteral("ID"))->SetAsInteger(k.ID);
    st.ExecQuery();
    const int id = Tamsayi(st.Fields(0));
    st.Close();
    if (id < 1) throw std::runtime_error("Ulaşmak istediğiniz kayıt veritabanında bulunamadı.");
    // The lines need the ID just returned, which a new record didn't have before; k keeps the old
    // one until the transaction is confirmed.
    TServisKaydi yazilan = k;
    yazilan.ID = id;
    // Only the intake writes lines. They are deleted and inserted again rather than compared, so
    // their own IDs change with every save and must not be kept elsewhere. Saving the other types
    // leaves existing lines alone.
    if (tur == stUrunKabulu) {
        fb::Statement sil(&Db, &yazma.Tr);
        sil.SetSQL(kSatirlariSil);
        sil.ParamByName(QStringLiteral("KOD"))->SetAsString(QString::number(id));
        sil.ExecQuery();
        fb::Statement ekle(&Db, &yazma.Tr);
        ekle.SetSQL(kSatirEkle);
        for (const TServisSatiri& s : Satirlar) {
            if (s.Bos()) continue;
            SatirYaz(ekle, yazilan, s);
            ekle.ExecQuery();
            // One statement serves all the lines, so it is closed after each run before the next
            // values are bound.
            ekle.Close();
        }
    }
    // Logged in the same transaction, so a save that fails leaves no log entry behind.
    OrtakIslemler::LogYaz(Db, yazma.Tr, yeni ? OrtakIslemler::ltKayit : OrtakIslemler::ltDegisti,
                          ikTeknikServis, k.ACIKLAMA.trimmed(), 0, k.TARIH, k.BELGE_NO.trimmed(),
                          k.NET_UCRET);
    yazma.Onayla();
    // The caller's record and card receive the new ID and product code only after the
    // confirmation; an earlier step that throws would otherwise leave them with an ID that was
    // never stored.
    k.ID = id;
    Kayit = k;
    if (kart) *YeniUrun = *kart;
    return id;
}

// Removes a record with its lines and returns false when there is no such record.
bool Sil(fb::Database& Db, int ID) {
    if (ID < 1) return false;
    // Read before deleting, because the log entry needs the description, date, number and fee of
    // the record that is about to disappear.
    const std::optional<TServisKaydi> k = Oku(Db, ID);
    if (!k) return false;
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement sil(&Db, &yazma.Tr);
    // The lines are deleted without looking at the record type, since a record saved as an intake
    // earlier may still have some.
    sil.SetSQL(kSatirlariSil);
    sil.ParamByName(QStringLiteral("KOD"))->SetAsString(QString::number(ID));
    sil.ExecQuery();
    fb::Statement kayit(&Db, &yazma.Tr);
    kayit.SetSQL(QStringLiteral("DELETE FROM TS_SERVIS WHERE ID = :ID"));
    kayit.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    kayit.ExecQuery();
    OrtakIslemler::LogYaz(Db, yazma.Tr, OrtakIslemler::ltSilindi, ikTeknikServis, k->ACIKLAMA, 0, k->TARIH,
                          k->BELGE_NO, k->NET_UCRET);
    yazma.Onayla();
    return true;
}

QStringList UrunAdlari(fb::Database& Db) {
    return Farkli(Db, "URUN_ADI");
}
QStringList UrunMarkalari(fb::Database& Db) {
    return Farkli(Db, "MARKA");
}
QStringList UrunModelleri(fb::Database& Db) {
    return Farkli(Db, "MODEL");
}

// ---- lists -----------------------------------------------------------------------------------

TListeSorgusu ListeSorgusu(TListeTuru Tur, const TListeFiltresi& F) {
    // Each piece of SQL is an entry of its own without a trailing blank, so the caller has to join
    // them with a line break or a space.
    TListeSorgusu r;
    // Relies on the order of the enum: the device lists come first, up to ltTeslimEdilenler, and
    // the call and support lists after it. A new list type must be placed on the right side of
    // that border.
    const bool cihaz = Tur <= ltTeslimEdilenler;
    // An empty date is still passed, as null, because its name stands in the SQL; the test for IS
    // NULL then switches that side of the period off. The CAST around it gives Firebird a type for
    // the parameter.
    const auto tarih = [&r](const char* Ad, TDateTime T) {
        r.Parametreler.emplace_back(QString::fromLatin1(Ad), T.isEmpty() ? Variant::null() : Variant(T));
    };
    if (!cihaz) {
        r.SQL << QStringLiteral("SELECT S.*, T.GRUP_ADI AS TEKNISYEN_ADI, C.UNVANI FROM TS_SERVIS S")
              << QStringLiteral("LEFT JOIN GRUPLAR T ON T.GRUP_TURU = 39 AND T.GRUP_KODU = S.TEKNISYEN")
              << QStringLiteral("LEFT JOIN CARI C ON C.KODU = S.CARI_KOD");
        // Waiting calls have no delivery date, or one before 30 December 1900, which counts as
        // empty here. This list has no parameters, so period and account of the filter don't
        // affect it.
        if (Tur == ltBekleyenCagrilar) {
            r.SQL << QStringLiteral(
                "WHERE S.ISLEM_TURU = 1 AND (S.TESLIM_TARIHI IS NULL OR S.TESLIM_TARIHI < "
                "CAST('1900-12-30' AS TIMESTAMP))");
        } else {
            r.SQL << QStringLiteral("WHERE S.ISLEM_TURU = :TUR")
                  << QStringLiteral("AND (CAST(:TARIH1 AS DATE) IS NULL OR S.TARIH >= :TARIH1)")
                  << QStringLiteral("AND (CAST(:TARIH2 AS DATE) IS NULL OR S.TARIH <= :TARIH2)")
                  << QStringLiteral("AND (CAST(:CARIKOD AS VARCHAR(20)) IS NULL OR S.CARI_KOD = :CARIKOD)");
            r.Parametreler.emplace_back(QStringLiteral("TUR"), Variant(Tur == ltTumCagrilar ? 1 : 2));
            tarih("TARIH1", F.Tarih1);
            tarih("TARIH2", F.Tarih2);
            r.Parametreler.emplace_back(QStringLiteral("CARIKOD"), F.CariKodu.trimmed().isEmpty()
                                                                       ? Variant::null()
                                                                       : Variant(F.CariKodu.trimmed()));
        }
        // Ordered by the promised date, with the ID settling ties.
        r.SQL << QStringLiteral("ORDER BY S.TESLIM_EDILCEK_TARIH, S.ID");
        return r;
    }
    // Left joins keep a record in the list even if its product card, account or one of its codes
    // is missing; those columns are then null.
    r.SQL << QStringLiteral("SELECT S.*, CAST(S.TESLIM_TARIHI AS DATE) AS TESTARIHI, "
                            "U.URUN_ADI, U.URUN_GRUP, "
                            "U.MARKA, U.MODEL, U.SERI_NO, U.ACIKLAMA AS URUN_ACIKLAMA, U.AKSESUAR, "
                            "U.ALIS_TARIHI, U.ALINAN_YER, U.GARANTI_BASLANGIC, U.GARANTI_BITIS,")
          << QStringLiteral("G1.GRUP_ADI AS TEKNISYEN_ADI, G2.GRUP_ADI AS SERVIS_YERI_ADI, G3.GRUP_ADI AS "
                            "TESLIM_YERI_ADI, G4.GRUP_ADI AS SON_DURUM_ADI, G5.GRUP_ADI AS NE_ASAMADA_ADI, "
                            "C.UNVANI FROM TS_SERVIS S")
          // A product code held by more than one card joins its first card only.
          << QStringLiteral(
                 "LEFT JOIN TS_URUN U ON U.ID = (SELECT MIN(X.ID) FROM TS_URUN X WHERE X.URUN_KODU = "
                 "S.URUN_KODU)")
          << QStringLiteral("LEFT JOIN GRUPLAR G1 ON G1.GRUP_TURU = 39 AND G1.GRUP_KODU = S.TEKNISYEN")
          << QStringLiteral("LEFT JOIN GRUPLAR G2 ON G2.GRUP_TURU = 36 AND G2.GRUP_KODU = S.SERVIS_YERI")
          << QStringLiteral("LEFT JOIN GRUPLAR G3 ON G3.GRUP_TURU = 37 AND G3.GRUP_KODU = S.TESLIM_YERI")
          << QStringLiteral("LEFT JOIN GRUPLAR G4 ON G4.GRUP_TURU = 38 AND G4.GRUP_KODU = S.SON_DURUMU")
          << QStringLiteral("LEFT JOIN GRUPLAR G5 ON G5.GRUP_TURU = 41 AND G5.GRUP_KODU = S.NE_ASAMADA")
          << QStringLiteral("LEFT JOIN CARI C ON C.KODU = S.CARI_KOD")
          << QStringLiteral("WHERE (CAST(:TARIH1 AS DATE) IS NULL OR S.TARIH >= :TARIH1)")
          << QStringLiteral("AND (CAST(:TARIH2 AS DATE) IS NULL OR S.TARIH <= :TARIH2)")
          << QStringLiteral("AND (CAST(:CARIKOD AS VARCHAR(20)) IS NULL OR S.CARI_KOD = :CARIKOD)");
    tarih("TARIH1", F.Tarih1);
    tarih("TARIH2", F.Tarih2);
    r.Parametreler.emplace_back(QStringLiteral("CARIKOD"), F.CariKodu.trimmed().isEmpty()
                                                               ? Variant::null()
                                                               : Variant(F.CariKodu.trimmed()));
    // Compares the promised date, and serves the three lists that filter by TESTARIH1 and
    // TESTARIH2 in that sense.
    const QString sozVerilen =
        QStringLiteral("AND (CAST(:TESTARIH1 AS DATE) IS NULL OR S.TESLIM_EDILCEK_TARIH >= :TESTARIH1) AND "
                       "(CAST(:TESTARIH2 AS DATE) IS NULL OR S.TESLIM_EDILCEK_TARIH <= :TESTARIH2)");
    // The parameter names are filled in by each list. The delivery time is cut to its day before
    // comparing: a delivery at 16:00 on the last day of the period would otherwise lie after that
    // day's midnight and be lost.
    const QString teslimGunu =
        QStringLiteral("AND (CAST(:%1 AS DATE) IS NULL OR CAST(S.TESLIM_TARIHI AS DATE) >= :%1) AND "
                       "(CAST(:%2 AS DATE) IS NULL OR CAST(S.TESLIM_TARIHI AS DATE) <= :%2)");
    switch (Tur) {
    case ltTumIsler:
        // This list filters by both dates at once, so the delivery day needs parameter names of
        // its own beside TESTARIH1 and TESTARIH2.
        r.SQL << sozVerilen << teslimGunu.arg(QStringLiteral("TESLIMTARIH1"), QStringLiteral("TESLIMTARIH2"));
        tarih("TESTARIH1", F.TesTarih1);
        tarih("TESTARIH2", F.TesTarih2);
        tarih("TESLIMTARIH1", F.TeslimTarih1);
        tarih("TESLIMTARIH2", F.TeslimTarih2);
        break;
    case ltServistekiler:
        r.SQL << sozVerilen << QStringLiteral("AND S.TESLIME_HAZIR = 'F' AND S.TESLIM_TARIHI IS NULL");
        tarih("TESTARIH1", F.TesTarih1);
        tarih("TESTARIH2", F.TesTarih2);
        break;
    case ltHazirBekleyenler:
        // Ready but not handed over, and limited to type 0, the intakes, since only there is a
        // product waiting to be collected.
        r.SQL << sozVerilen
              << QStringLiteral("AND S.TESLIME_HAZIR = 'T' AND S.ISLEM_TURU = 0 AND S.TESLIM_TARIHI IS NULL");
        tarih("TESTARIH1", F.TesTarih1);
        tarih("TESTARIH2", F.TesTarih2);
        break;
    case ltTeslimEdilenler:
        // Here TESTARIH1 and TESTARIH2 of the filter mean the day of actual delivery, not the
        // promised one; TeslimTarih1 and TeslimTarih2 are not used.
        r.SQL << teslimGunu.arg(QStringLiteral("TESTARIH1"), QStringLiteral("TESTARIH2"))
              << QStringLiteral("AND S.TESLIM_TARIHI IS NOT NULL");
        tarih("TESTARIH1", F.TesTarih1);
        tarih("TESTARIH2", F.TesTarih2);
        break;
    default:
        break;
    }
    // Newest first; the ID keeps records of the same date in a stable order.
    r.SQL << QStringLiteral("ORDER BY S.TARIH DESC, S.ID DESC");
    return r;
}

} // namespace TeknikServis
