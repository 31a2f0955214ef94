/*
 * Loads, checks and saves the account card held in the CARI table, together with its contact,
 * address and guarantee rows. One field table, Alanlar, drives the SELECT, the INSERT, the UPDATE
 * and the parameter filling, so reading and writing cover the same columns. A card is filled by
 * KartiAc, which turns into YeniKartHazirla when no row is found, may be turned into a copy by
 * FarkliKaydetHazirla, is tested by KayitYapilabilir and is stored by KartiKaydet. AcilanCariKodu,
 * the code as last read or stored, ties these steps together: it finds the related rows and shows
 * whether a code change is pending.
 */
#include "modules/accounts/CariHesapKarti.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikMuhasebeKodu.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "modules/accounts/CariKoduDegisimi.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/IlkSatir.h"
#include "modules/common/LogYazici.h"
#include "modules/common/Numaralama.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/KayitSirasi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace CariHesapKarti {

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;

// The order is not the order of the values: position 5 holds value 6 (POTANSİYEL), while value 5
// (DİĞER) stands at position 7. Look entries up by Deger, as HesapTipiMetni does, and never use
// the stored number as an index.
const TDegerMetni HesapTipleri[9] = {{0, u"ALICI"},        {1, u"SATICI"},   {2, u"ALICI / SATICI"},
                                     {3, u"ORTAK"},        {4, u"PERSONEL"}, {6, u"POTANSİYEL"},
                                     {7, u"ESKİ MÜŞTERİ"}, {5, u"DİĞER"},    {8, u"ŞÜPHELİ ALACAK"}};
// Value 10 comes first, so each of the others stands one position after its value: TCMB Döviz Alış
// has value 0 and position 1. KartiAc turns a negative stored kind into 10, the first entry.
const TDegerMetni DovizKuruTurleri[11] = {
    {10, u"Genel Ayarlar"},     {0, u"TCMB Döviz Alış"}, {1, u"TCMB Döviz Satış"}, {2, u"TCMB Efektif Alış"},
    {3, u"TCMB Efektif Satış"}, {4, u"Özel Kur 1 Alış"}, {5, u"Özel Kur 1 Satış"}, {6, u"Özel Kur 2 Alış"},
    {7, u"Özel Kur 2 Satış"},   {8, u"Özel Kur 3 Alış"}, {9, u"Özel Kur 3 Satış"}};
// Unlike the two tables above, these entries carry no value of their own, so a text is known only
// by its position and reordering them changes what a position means.
const char16_t* const LimitUyariYerleri[6] = {u"Yok",      u"Faturada",  u"İrsaliyede",
                                              u"Teklifde", u"Siparişde", u"Tümünde"};
const char16_t* const TeminatTurleri[8] = {u"Çek",   u"Senet",  u"Nakit",       u"İpotek",
                                           u"Rehin", u"Temlik", u"Satış Vaadi", u"Diğer"};
const char16_t* const TeminatIslemTipleri[2] = {u"ALINAN", u"VERİLEN"};
const char16_t* const TopluSmsSecenekleri[2] = {u"Evet", u"Hayır"};

// Searches by value and gives a null string for a number that is not in the table, such as 9 or
// -1. For 5 it passes over position 5 and returns DİĞER from position 7.
QString HesapTipiMetni(int HesapTipi) {
    for (const TDegerMetni& t : HesapTipleri)
        if (t.Deger == HesapTipi) return QString::fromUtf16(t.Metin);
    return QString();
}

namespace {

// Decides how Oku reads a column and how ParametreYaz writes it. Both atTF and atMantiksal end up
// as the letters T or F in the row, but the card holds the first as text and the second as a
// boolean, so code that sets a field must use the matching form.
enum TAlanTuru { atMetin, atTF, atTamsayi, atOndalik, atPara, atTarih, atMantiksal };

// One column of CARI. An entry added to the table below enters the SELECT, the INSERT, the UPDATE
// and KartAlanlari with no other change, so the column must exist in CARI.
struct TAlanTanimi {
    // The same string serves as column name, SQL parameter name and key in the card's map.
    const char* Ad;
    TAlanTuru Tur;
    // Only text writes are cut to this width; the T/F fields carry 1 here, but their branch does
    // not use it.
    int Genislik; // the column's width for texts; 0: no limit (memo)
};

// In the order of the card's table, which is the order the writers fill them.
// clang-format off
const TAlanTanimi Alanlar[] = {
    {"KODU", atMetin, 15}, {"UNVANI", atMetin, 50}, {"ADI_SOYADI", atMetin, 50}, {"GRUP_KODU", atMetin, 30},
    {"HESAP_TIPI", atTamsayi, 0}, {"Pasif", atTF, 1}, {"EFATURA_TABI", atTF, 1}, {"DOVIZ_CINSI", atTamsayi, 0},
    {"ORJINAL_DOVIZ", atTamsayi, 0}, {"VERGI_NO_TCNO", atMetin, 11}, {"VERGI_DAIRESI", atMetin, 50},
    {"FIRMA_YETKILISI", atMetin, 20}, {"MUHASEBE_YETKILISI", atMetin, 20}, {"ILGILI_KISI1", atMetin, 20},
    {"ILGILI_KISI2", atMetin, 20}, {"ADRES1", atMetin, 50}, {"ADRES2", atMetin, 50},
    {"ADRES_ILILCE", atMetin, 35}, {"ULKE", atTamsayi, 0}, {"BOLGESI", atMetin, 30},
    {"IS_TELEFONU1", atMetin, 20}, {"IS_TELEFONU2", atMetin, 20}, {"CEP_TELEFONU1", atMetin, 20},
    {"CEP_TELEFONU2", atMetin, 20}, {"FAKS1", atMetin, 20}, {"FAKS2", atMetin, 20}, {"WEB", atMetin, 30},
    {"EPOSTA", atMetin, 60}, {"MUHASEBE_KODU", atMetin, 20}, {"KDV_TEVKIFAT", atMetin, 20},
    {"ILISKILI_CARI_KODU", atMetin, 15}, {"FATURA_UNVANI", atMetin, 105}, {"FATURA_ADRESI1", atMetin, 50},
    {"FATURA_ADRESI2", atMetin, 50}, {"FATURA_ADRESI_ILILCE", atMetin, 30}, {"DOVIZ_KURU", atTamsayi, 0},
    {"VADE_GUN_SAYISI", atTamsayi, 0}, {"ISKONTO_ORANI_1", atOndalik, 0}, {"ISKONTO_ORANI_2", atOndalik, 0},
    {"ISKONTO_ORANI_3", atOndalik, 0}, {"ISKONTO_ORANI_4", atOndalik, 0}, {"ISKONTO_ORANI_5", atOndalik, 0},
    {"ISKONTO_ORANI_6", atOndalik, 0}, {"ISKONTO_ORANI_7", atOndalik, 0}, {"ISKONTO_ORANI_8", atOndalik, 0},
    {"MAASI", atPara, 0}, {"PLASIYER", atMetin, 15}, {"FIYAT_GRUBU", atMetin, 30}, {"OZEL_KOD1", atMetin, 30},
    {"OZEL_KOD2", atMetin, 30}, {"OZEL_KOD3", atMetin, 30}, {"OZEL_KOD4", atMetin, 30},
    {"OZEL_TUTAR1", atPara, 0}, {"OZEL_TUTAR2", atPara, 0}, {"OZEL_TARIH1", atTarih, 0},
    {"OZEL_TARIH2", atTarih, 0}, {"ACIKLAMA", atMetin, 0}, {"BANKA_ADI1", atMetin, 30},
    {"BANKA_ADI2", atMetin, 30}, {"BANKA_ADI3", atMetin, 30}, {"BANKA_IBAN1", atMetin, 40},
    {"BANKA_IBAN2", atMetin, 40}, {"BANKA_IBAN3", atMetin, 40}, {"FAALIYET_SEKTORU", atMetin, 100},
    {"ENTEGRE", atTF, 1}, {"TEMINAT_BIL", atMetin, 0}, {"ISTIBARAT_BIL", atMetin, 0}, {"NOTLAR1", atMetin, 0},
    {"NOTLAR2", atMetin, 0}, {"NOTLAR3", atMetin, 0}, {"RISK_LIMITI", atPara, 0}, {"LIMIT_UYARISI", atTamsayi, 0},
    {"SADECE_PESIN_CALISIR", atMantiksal, 0}, {"REFERANS", atMetin, 50}, {"MUSTERI_TEMSILCISI", atMetin, 30},
    {"MUSTERI_KAYNAK", atMetin, 30}, {"KIMLIK_SERI", atMetin, 3}, {"KIMLIK_SERI_NO", atMetin, 6},
    {"KIMLIK_ADI", atMetin, 25}, {"KIMLIK_SOYADI", atMetin, 25}, {"KIMLIK_ANA", atMetin, 25},
    {"KIMLIK_BABA", atMetin, 25}, {"KIMLIK_DOGUMYERI", atMetin, 25}, {"KIMLIK_DOGUMTARIHI", atTarih, 0},
    {"KIMLIK_IL", atMetin, 25}, {"KIMLIK_ILCE", atMetin, 25}, {"KIMLIK_KOY", atMetin, 25},
    {"KIMLIK_CILT", atMetin, 8}, {"KIMLIK_ASIRA", atMetin, 8}, {"KIMLIK_SIRA", atMetin, 8},
    {"IKAMETGAH", atMetin, 200}, {"TURIST_PASAPORT_NO", atMetin, 11}, {"TURIST_PASAPORT_TARIHI", atTarih, 0},
    {"TURIST_UYRUGU", atMetin, 2}, {"TURIST_BANKA_ADI", atMetin, 20}, {"TURIST_BANKA_SUBE", atMetin, 15},
    {"TURIST_BANKA_HESAPNO", atMetin, 20}, {"TURIST_BANKA_DOVIZ_CINSI", atMetin, 3},
    {"TURIST_ODEME_NOTU", atMetin, 0}, {"ARACI_KURUM_VKN", atMetin, 11}, {"ARACI_KURUM_UNVANI", atMetin, 80},
    {"ARACI_ADRES_NO", atMetin, 20}, {"ARACI_ADRES_MAHALLE", atMetin, 35}, {"ARACI_ADRES_SEMT", atMetin, 35},
    {"ARACI_ADRES_CADDE", atMetin, 35}, {"ARACI_ADRES_SOKAK", atMetin, 35}, {"ARACI_ADRES_BINA", atMetin, 30},
    {"ARACI_ADRES_BLOK", atMetin, 5}, {"ARACI_ADRES_KAPI", atMetin, 5}, {"ARACI_ADRES_DAIRE", atMetin, 5},
    {"ARACI_ADRES_IL_ILCE", atMetin, 35}, {"ARACI_ADRES_IL", atMetin, 20}, {"ARACI_ADRES_ILCE", atMetin, 20},
    {"ARACI_ADRES_POSTAKODU", atMetin, 5}, {"ARACI_ADRES_ULKE", atTamsayi, 0}, {"ARACI_ADRES_URN", atMetin, 60},
    {"IHRACAT_RESMI_UNVAN", atMetin, 60}, {"IHRACAT_VKN", atMetin, 11}, {"IHRACAT_GERCEK_KISI", atMantiksal, 0},
    {"MUHASEBE_ALINAN_AVANS", atMetin, 20}, {"MUHASEBE_VERILEN_AVANS", atMetin, 20},
};
// clang-format on

QString Ad(const TAlanTanimi& a) {
    return QString::fromLatin1(a.Ad);
}

// Accepts any text that starts with T, E or Y after trimming and upper-casing, or that is exactly
// 1. So " evet", "True" and "Y" are true, while "F", "0", "10" and an empty text are false.
bool DogruMu(const QString& s) {
    const QString t = s.trimmed().toUpper();
    return t.startsWith(u'T') || t.startsWith(u'E') || t.startsWith(u'Y') || t == QStringLiteral("1");
}

// A stored value as the card holds it.
Variant Oku(const TAlanTanimi& a, fb::Field* f) {
    // The kind chosen here fixes the type of the Variant in the card, and ParametreYaz converts
    // back from it by the same kind.
    switch (a.Tur) {
    case atMetin:
        return Variant(AlanOkuma::Metin(f));
    case atTF:
        return Variant(AlanOkuma::KirpikMetin(f));
    case atTamsayi:
        return Variant(AlanOkuma::Tamsayi(f));
    case atOndalik:
        return Variant(AlanOkuma::Ondalik(f));
    case atPara:
        return Variant(AlanOkuma::Para(f));
    case atTarih:
        return Variant(AlanOkuma::Gun(f));
    case atMantiksal:
        // NULL counts as false, so a field of this kind is never null in a card that was read from
        // the database.
        return Variant(!f->IsNull() && DogruMu(f->AsString()));
    }
    // Not reached for the kinds listed in the enum; it gives the function a return value on every
    // path.
    return Variant();
}

// Keeps the first Genislik characters, counted as QChar units: with width 3, "ABCD" becomes "ABC".
// Width 0 means no limit and returns the text whole.
QString Kes(const QString& s, int Genislik) {
    return Genislik > 0 && s.size() > Genislik ? s.left(Genislik) : s;
}

// Runs Sql in the caller's transaction and calls Satir once for each row, with the statement
// standing on that row. The SQL must contain a parameter named :CARI_KODU. The callback must not
// advance or close the statement, since the loop does both; with no rows it is not called at all.
void SatirlariOku(fb::Database& Db, fb::Transaction& Tr, const QString& Sql, const QString& Kod,
                  const std::function<void(fb::Statement&)>& Satir) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(Sql);
    q.ParamByName(QStringLiteral("CARI_KODU"))->SetAsString(Kod);
    q.ExecQuery();
    while (!q.Eof()) {
        Satir(q);
        q.Next();
    }
    q.Close();
}

// A field of the row by its name.
QString M(fb::Statement& q, const char* Alan) {
    return AlanOkuma::Metin(q.FieldByName(QLatin1String(Alan)));
}
int T(fb::Statement& q, const char* Alan) {
    return AlanOkuma::Tamsayi(q.FieldByName(QLatin1String(Alan)));
}
// Because this helper is named Tr, the functions around it call their transaction parameter Tr_; a
// parameter named Tr would hide the helper inside their lambdas.
TDateTime Tr(fb::Statement& q, const char* Alan) {
    return AlanOkuma::Gun(q.FieldByName(QLatin1String(Alan)));
}

// Replaces the three lists of the card with the rows stored under AcilanCariKodu, so that field
// must be set first. Sorting by ID keeps the rows in a steady order from one load to the next.
void IliskiliKayitlariYukle(fb::Database& Db, fb::Transaction& Tr_, TCariKarti& Kart) {
    Kart.Yetkililer.clear();
    Kart.Adresler.clear();
    Kart.Teminatlar.clear();
    SatirlariOku(
        Db, Tr_, QStringLiteral("SELECT * FROM CARI_YETKILILER WHERE CARI_KODU = :CARI_KODU ORDER BY ID"),
        Kart.AcilanCariKodu, [&](fb::Statement& q) {
            // The values are matched to the struct by position, not by name, so this order must
            // follow the declaration of the struct; the same holds for the addresses and
            // guarantees below.
            Kart.Yetkililer.push_back({M(q, "ADI_SOYADI"), M(q, "GOREVI"), M(q, "TELEFON"), M(q, "DAHILI_NO"),
                                       M(q, "CEP_TEL"), M(q, "EPOSTA"), T(q, "TOPLU_SMS_GONDER")});
        });
    SatirlariOku(Db, Tr_, QStringLiteral("SELECT * FROM CARI_ADRES WHERE CARI_KODU = :CARI_KODU ORDER BY ID"),
                 Kart.AcilanCariKodu, [&](fb::Statement& q) {
                     Kart.Adresler.push_back({M(q, "ADRES_KODU"), M(q, "UNVAN"), M(q, "ADRES1"),
                                              M(q, "ADRES2"), M(q, "ADRES_ILILCE"), M(q, "VERGI_DAIRESI"),
                                              M(q, "VERGITCNO"), M(q, "YETKILI1"), M(q, "YETKILI2"),
                                              M(q, "TELEFON"), M(q, "CEP_TELEFONU")});
                 });
    SatirlariOku(
        Db, Tr_, QStringLiteral("SELECT * FROM CARI_TEMINAT WHERE CARI_KODU = :CARI_KODU ORDER BY ID"),
        Kart.AcilanCariKodu, [&](fb::Statement& q) {
            Kart.Teminatlar.push_back({T(q, "ISLEM_TIPI"), M(q, "TEMINAT_TURU"), M(q, "BELGE_NO"),
                                       AlanOkuma::Para(q.FieldByName(QStringLiteral("TEMINAT_TUTARI"))),
                                       Tr(q, "ALIS_TARIHI"), Tr(q, "VADE_TARIHI"), M(q, "DURUM"),
                                       M(q, "ACIKLAMALAR"), Tr(q, "SONISLEMTARIHI")});
        });
}

// Sets a parameter from the card's value by the writers' rules.
void ParametreYaz(fb::Param* p, const TAlanTanimi& a, const TCariKarti& Kart) {
    // The tests by name come before the switch by kind because these columns are not stored as the
    // card holds them: they are normalised or worked out from other fields.
    const QString ad = Ad(a);
    const Variant v = Kart.Deger(ad);
    // The row gets the very string that KartiKaydet tests for duplicates and writes into the
    // related rows, so the code goes through KayitKodu here too and is not cut separately.
    if (ad == QLatin1String("KODU")) return p->SetAsString(KayitKodu(Kart));
    if (ad == QLatin1String("UNVANI")) return p->SetAsString(Kes(KayitUnvani(Kart), a.Genislik));
    if (ad == QLatin1String("ARACI_ADRES_IL") || ad == QLatin1String("ARACI_ADRES_ILCE")) {
        // Province and district are split from the combined field at each save. Values the card
        // holds under the two separate names are ignored, so a change has to be made in
        // ARACI_ADRES_IL_ILCE.
        const Kitaplik::TIlIlce i = Kitaplik::IlIlceAyir(Kart.Metin(QStringLiteral("ARACI_ADRES_IL_ILCE")));
        return p->SetAsString(Kes(ad == QLatin1String("ARACI_ADRES_IL") ? i.Il : i.Ilce, a.Genislik));
    }
    if (ad == QLatin1String("MUHASEBE_ALINAN_AVANS") || ad == QLatin1String("MUHASEBE_VERILEN_AVANS")) {
        // The advance accounts are also built anew at each save, from main account 340 for
        // advances received or 159 for advances given, plus the group code and the account code. A
        // value set on the card for either column does not reach the database.
        const QString ana =
            ad == QLatin1String("MUHASEBE_ALINAN_AVANS") ? QStringLiteral("340") : QStringLiteral("159");
        return p->SetAsString(Kes(Kitaplik::MuhasebeKoduOlustur(ana, Kart.Metin(QStringLiteral("GRUP_KODU")),
                                                                Kart.Metin(QStringLiteral("KODU")).trimmed()),
                                  a.Genislik));
    }
    // A field with no value is still written, since the statement names every column: empty text,
    // F, 0, a zero amount or, for most dates, NULL.
    switch (a.Tur) {
    case atMetin:
        return p->SetAsString(Kes(v.isNullOrEmpty() ? QString() : v.toString(), a.Genislik));
    case atTF:
        // Normalises whatever text the card holds to one letter: "Evet" is stored as T, "Hayır" or
        // an empty text as F.
        return p->SetAsString(DogruMu(v.isNullOrEmpty() ? QString() : v.toString()) ? QStringLiteral("T")
                                                                                    : QStringLiteral("F"));
    case atTamsayi:
        return p->SetAsInteger(v.isNullOrEmpty() ? 0 : v.toInt());
    case atOndalik:
        return p->SetAsDouble(v.isNullOrEmpty() ? 0.0 : v.toDouble());
    case atPara:
        return p->SetAsCurrency(v.isNullOrEmpty() ? Currency() : v.toCurrency());
    case atTarih: {
        const TDateTime t = v.isNullOrEmpty() ? TDateTime() : v.toDateTime();
        // The passport date keeps the day zero of an empty editor; the others store no date.
        if (t.isEmpty() && ad != QLatin1String("TURIST_PASAPORT_TARIHI"))
            return p->SetAsVariant(Variant::null());
        return p->SetAsDate(t);
    }
    case atMantiksal:
        return p->SetAsString(!v.isNullOrEmpty() && v.toBool() ? QStringLiteral("T") : QStringLiteral("F"));
    }
}

// Looks for an exact match among the stored codes, so pass a code already normalised as KayitKodu
// does it. It runs in the given transaction, and the answer is only as fresh as what that
// transaction can see.
bool KodKullaniliyor(fb::Database& Db, fb::Transaction& Tr_, const QString& Kod) {
    return OrtakIslemler::ParametreliSatirVar(
        Db, Tr_, QStringLiteral("SELECT FIRST 1 ID FROM CARI WHERE KODU = :KODU"), QStringLiteral("KODU"),
        Kod);
}

QString KodKullanildiMesaji(const QString& Kod) {
    return u'"' + Kod +
           QStringLiteral("\" Kodu daha önceden kullanılmıştır.\nLütfen gerekli değişikliği yapınız.");
}

// Only inserts. For an existing account the old rows must be deleted before the call, or each save
// would add the lists once more. Every row gets Kod, the code being stored, whatever code the
// lists were loaded under.
void ListeleriYaz(fb::Database& Db, fb::Transaction& Tr_, const TCariKarti& Kart, const QString& Kod) {
    // Prepares a fresh statement for each row, lets Doldur set the parameters and then executes
    // it. Everything stays in the caller's transaction, so a failure on a later row leaves nothing
    // behind unless the caller commits.
    const auto calistir = [&](const QString& Sql, const std::function<void(fb::Statement&)>& Doldur) {
        fb::Statement q(&Db, &Tr_);
        q.SetSQL(Sql);
        Doldur(q);
        q.ExecQuery();
        q.Close();
    };
    const auto s = [](fb::Statement& q, const char* Ad_, const QString& Deger) {
        q.ParamByName(QLatin1String(Ad_))->SetAsString(Deger);
    };
    // An empty date is stored as NULL and not as day zero, which would read back as a real date.
    const auto tarih = [](fb::Statement& q, const char* Ad_, TDateTime Deger) {
        if (Deger.isEmpty())
            q.ParamByName(QLatin1String(Ad_))->SetAsVariant(Variant::null());
        else
            q.ParamByName(QLatin1String(Ad_))->SetAsDate(Deger);
    };
    for (const TCariAdresi& a : Kart.Adresler)
        calistir(QStringLiteral(
                     "INSERT INTO CARI_ADRES (CARI_KODU, ADRES_KODU, UNVAN, ADRES1, ADRES2, ADRES_ILILCE, "
                     "VERGI_DAIRESI, VERGITCNO, YETKILI1, YETKILI2, TELEFON, CEP_TELEFONU) VALUES "
                     "(:CARI_KODU, :ADRES_KODU, :UNVAN, :ADRES1, :ADRES2, :ADRES_ILILCE, :VERGI_DAIRESI, "
                     ":VERGITCNO, :YETKILI1, :YETKILI2, :TELEFON, :CEP_TELEFONU)"),
                 [&](fb::Statement& q) {
                     s(q, "CARI_KODU", Kod);
                     s(q, "ADRES_KODU", a.ADRES_KODU);
                     s(q, "UNVAN", a.UNVAN);
                     s(q, "ADRES1", a.ADRES1);
                     s(q, "ADRES2", a.ADRES2);
                     s(q, "ADRES_ILILCE", a.ADRES_ILILCE);
                     s(q, "VERGI_DAIRESI", a.VERGI_DAIRESI);
                     s(q, "VERGITCNO", a.VERGITCNO);
                     s(q, "YETKILI1", a.YETKILI1);
                     s(q, "YETKILI2", a.YETKILI2);
                     s(q, "TELEFON", a.TELEFON);
                     s(q, "CEP_TELEFONU", a.CEP_TELEFONU);
                 });
    for (const TCariYetkilisi& y : Kart.Yetkililer)
        calistir(
            QStringLiteral("INSERT INTO CARI_YETKILILER (CARI_KODU, ADI_SOYADI, GOREVI, TELEFON, DAHILI_NO, "
                           "CEP_TEL, EPOSTA, TOPLU_SMS_GONDER) VALUES (:CARI_KODU, :ADI_SOYADI, :GOREVI, "
                           ":TELEFON, :DAHILI_NO, :CEP_TEL, :EPOSTA, :TOPLU_SMS_GONDER)"),
            [&](fb::Statement& q) {
                s(q, "CARI_KODU", Kod);
                s(q, "ADI_SOYADI", y.ADI_SOYADI);
                s(q, "GOREVI", y.GOREVI);
                s(q, "TELEFON", y.TELEFON);
                s(q, "DAHILI_NO", y.DAHILI_NO);
                s(q, "CEP_TEL", y.CEP_TEL);
                s(q, "EPOSTA", y.EPOSTA);
                q.ParamByName(QStringLiteral("TOPLU_SMS_GONDER"))->SetAsInteger(y.TOPLU_SMS_GONDER);
            });
    for (const TCariTeminati& t : Kart.Teminatlar)
        calistir(
            QStringLiteral("INSERT INTO CARI_TEMINAT (CARI_KODU, ISLEM_TIPI, TEMINAT_TURU, BELGE_NO, "
                           "TEMINAT_TUTARI, ALIS_TARIHI, VADE_TARIHI, DURUM, ACIKLAMALAR, SONISLEMTARIHI) "
                           "VALUES (:CARI_KODU, :ISLEM_TIPI, :TEMINAT_TURU, :BELGE_NO, :TEMINAT_TUTARI, "
                           ":ALIS_TARIHI, :VADE_TARIHI, :DURUM, :ACIKLAMALAR, :SONISLEMTARIHI)"),
            [&](fb::Statement& q) {
                s(q, "CARI_KODU", Kod);
                q.ParamByName(QStringLiteral("ISLEM_TIPI"))->SetAsInteger(t.ISLEM_TIPI);
                s(q, "TEMINAT_TURU", t.TEMINAT_TURU);
                s(q, "BELGE_NO", t.BELGE_NO);
                q.ParamByName(QStringLiteral("TEMINAT_TUTARI"))->SetAsCurrency(t.TEMINAT_TUTARI);
                tarih(q, "ALIS_TARIHI", t.ALIS_TARIHI);
                tarih(q, "VADE_TARIHI", t.VADE_TARIHI);
                s(q, "DURUM", t.DURUM);
                s(q, "ACIKLAMALAR", t.ACIKLAMALAR);
                tarih(q, "SONISLEMTARIHI", t.SONISLEMTARIHI);
            });
}

} // namespace

QString TCariKarti::Metin(const QString& Alan) const {
    // Inside this member function Alanlar is the card's own map, not the table of column
    // definitions with the same name above. A field that was never set gives a default value and
    // so an empty string.
    const Variant v = Alanlar.value(Alan);
    return v.isNullOrEmpty() ? QString() : v.toString();
}

const QStringList& KartAlanlari() {
    // Built on the first call and shared afterwards; the returned reference stays valid until the
    // program ends.
    static const QStringList liste = [] {
        QStringList l;
        for (const TAlanTanimi& a : Alanlar)
            l << Ad(a);
        return l;
    }();
    return liste;
}

// The one form in which a code is compared and stored: trimmed, then upper-cased by the Turkish
// rules. The duplicate check, the CARI row and the related rows must all use it, or the same code
// could be stored in two spellings.
QString KayitKodu(const TCariKarti& Kart) {
    return Donusumler::BuyukHarfTR(Kart.Metin(QStringLiteral("KODU")).trimmed());
}

// Upper-cases like KayitKodu but does not trim. The width limit is applied later, in ParametreYaz.
QString KayitUnvani(const TCariKarti& Kart) {
    return Donusumler::BuyukHarfTR(Kart.Metin(QStringLiteral("UNVANI")));
}

void KartiTemizle(TCariKarti& Kart) {
    // Acilacak is the text the card was asked to open with. It has to outlive the reset because
    // YeniKartHazirla reads it after KartiAc has cleared the card.
    const QString acilacak = Kart.Acilacak;
    Kart = TCariKarti();
    Kart.Acilacak = acilacak;
}

// A negative id skips the database and prepares a new card. An id that matches no row ends the
// same way, with ID set to 0, so the caller must look at Kart.ID afterwards and not at the id it
// passed in.
void KartiAc(fb::Database& Db, int KayitID, TCariKarti& Kart) {
    KartiTemizle(Kart);
    Kart.ID = KayitID;
    if (KayitID >= 0) {
        OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
        fb::Transaction& tr = okuma.Tr;
        fb::Statement& q = okuma.Q;
        QStringList sutunlar;
        for (const TAlanTanimi& a : Alanlar)
            sutunlar << QStringLiteral("CARI.") + Ad(a);
        // The joins only fetch display names. They are LEFT JOINs so that a card whose related
        // account, ledger code or group is missing still opens, with an empty name; FIRST 1 keeps
        // a single row if a join matches several.
        q.SetSQL(
            QStringLiteral("SELECT FIRST 1 CARI.ID, ") + sutunlar.join(QStringLiteral(", ")) +
            QStringLiteral(", CAR1.UNVANI AS ILISUNVAN, HP1.ADI AS MKODUADI, HP2.ADI AS MTVADI, "
                           "OZ1.GRUP_ADI AS OZ1ADI, OZ2.GRUP_ADI AS OZ2ADI, OZ3.GRUP_ADI AS OZ3ADI, "
                           "OZ4.GRUP_ADI AS OZ4ADI FROM CARI "
                           "LEFT JOIN CARI AS CAR1 ON CARI.ILISKILI_CARI_KODU = CAR1.KODU "
                           "LEFT JOIN HESAPPLANI AS HP1 ON CARI.MUHASEBE_KODU = HP1.KOD "
                           "LEFT JOIN HESAPPLANI AS HP2 ON CARI.KDV_TEVKIFAT = HP2.KOD "
                           "LEFT JOIN GRUPLAR AS OZ1 ON CARI.OZEL_KOD1 = OZ1.GRUP_KODU AND OZ1.GRUP_TURU=24 "
                           "LEFT JOIN GRUPLAR AS OZ2 ON CARI.OZEL_KOD2 = OZ2.GRUP_KODU AND OZ2.GRUP_TURU=25 "
                           "LEFT JOIN GRUPLAR AS OZ3 ON CARI.OZEL_KOD3 = OZ3.GRUP_KODU AND OZ3.GRUP_TURU=26 "
                           "LEFT JOIN GRUPLAR AS OZ4 ON CARI.OZEL_KOD4 = OZ4.GRUP_KODU AND OZ4.GRUP_TURU=27 "
                           "WHERE CARI.ID = :ID"));
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(KayitID);
        q.ExecQuery();
        if (q.Eof()) {
            Kart.ID = 0;
        } else {
            Kart.ID = q.Fields(0)->AsInteger();
            // Field 0 is CARI.ID, so the table's columns start at 1 and follow in the order in
            // which they were added to the SELECT. A column put between them would shift every
            // value after it.
            int i = 1;
            for (const TAlanTanimi& a : Alanlar)
                Kart.Alanlar.insert(Ad(a), Oku(a, q.Fields(i++)));
            // Keeps the code exactly as stored, without normalising it, because the related rows
            // are found by this string.
            Kart.AcilanCariKodu = Kart.Metin(QStringLiteral("KODU"));
            Kart.IlisUnvan = M(q, "ILISUNVAN");
            Kart.MuhasebeKoduAdi = M(q, "MKODUADI");
            Kart.TevkifatHesabiAdi = M(q, "MTVADI");
            // Builds the aliases OZ1ADI to OZ4ADI from k = 0 to 3. The temporary byte array lives
            // until the end of the full expression, so the pointer stays valid during the call.
            for (int k = 0; k < 4; ++k)
                Kart.OzelKodAdi[k] = M(q, QStringLiteral("OZ%1ADI").arg(k + 1).toLatin1().constData());
            Kart.MuhasebeKodu = Kart.Metin(QStringLiteral("MUHASEBE_KODU"));
            Kart.MuhKdvTevKodu = Kart.Metin(QStringLiteral("KDV_TEVKIFAT"));
            // What the editors show for stored values outside their lists.
            for (const char* ulke : {"ULKE", "ARACI_ADRES_ULKE"})
                if (Kart.Deger(QLatin1String(ulke)).toInt() == 0) Kart.Yaz(QLatin1String(ulke), UlkeTurkiye);
            // A negative currency number falls back to 0, the value a new card starts with.
            for (const char* liste : {"ORJINAL_DOVIZ", "DOVIZ_CINSI"})
                if (Kart.Deger(QLatin1String(liste)).toInt() < 0) Kart.Yaz(QLatin1String(liste), 0);
            // A negative rate kind is read as the program's default, as the documents read it.
            if (Kart.Deger(QStringLiteral("DOVIZ_KURU")).toInt() < 0)
                Kart.Yaz(QStringLiteral("DOVIZ_KURU"), 10);
        }
        q.Close();
        // Runs only for a found row, after the main statement is closed, and in the same read
        // transaction as the card itself.
        if (Kart.ID > 0) IliskiliKayitlariYukle(Db, tr, Kart);
    }
    // Reached for a negative id as well as for one that matched nothing.
    if (Kart.ID <= 0) YeniKartHazirla(Db, Kart);
}

// Sets only the fields that need a starting value; the rest stay unset and are written as empty,
// zero or NULL. Acilacak must still hold its text when this is called.
void YeniKartHazirla(fb::Database& Db, TCariKarti& Kart) {
    Kart.Yaz(QStringLiteral("MUHASEBE_KODU"), QString());
    Kart.Yaz(QStringLiteral("KDV_TEVKIFAT"), QString());
    Kart.Yaz(QStringLiteral("LIMIT_UYARISI"), 0);
    Kart.Yaz(QStringLiteral("HESAP_TIPI"), 0);
    Kart.Yaz(QStringLiteral("Pasif"), QStringLiteral("F"));
    Kart.Yaz(QStringLiteral("ENTEGRE"), QStringLiteral("T"));
    Kart.Yaz(QStringLiteral("EFATURA_TABI"), QStringLiteral("F"));
    // A numeric text is taken as the wanted code, any other text as the title: "12005" goes into
    // KODU, while "ABC LTD" goes into UNVANI and the code comes from SonrakiCariKodu.
    if (Donusumler::SayiMetniMi(Kart.Acilacak.trimmed())) {
        Kart.Yaz(QStringLiteral("KODU"), Kart.Acilacak);
    } else {
        Kart.Yaz(QStringLiteral("KODU"), OrtakIslemler::SonrakiCariKodu(Db, 1));
        Kart.Yaz(QStringLiteral("UNVANI"), Kart.Acilacak);
    }
    // Used up here, so that preparing the card again does not bring the same text back.
    Kart.Acilacak.clear();
    Kart.Yaz(QStringLiteral("ULKE"), UlkeTurkiye);
    Kart.Yaz(QStringLiteral("ARACI_ADRES_ULKE"), UlkeTurkiye);
    Kart.Yaz(QStringLiteral("ORJINAL_DOVIZ"), 0);
    Kart.Yaz(QStringLiteral("DOVIZ_CINSI"), 0);
}

QStringList FaaliyetSektorleri(fb::Database& Db) {
    QStringList r;
    // The choices are simply the distinct sectors already stored on cards, so a sector disappears
    // from the list once no card uses it.
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral("SELECT DISTINCT FAALIYET_SEKTORU FROM CARI WHERE FAALIYET_SEKTORU IS NOT NULL AND "
                       "FAALIYET_SEKTORU <> '' ORDER BY 1"),
        {}, [&](fb::Statement& q) { r << q.Fields(0)->AsString(); });
    return r;
}

// Turns the open card into an unsaved copy with a new code. The lists stay in the card and are
// inserted again for the copy, while AcilanCariKodu still names the source account; KartiKaydet
// deletes no related rows when it inserts, so the source keeps its own.
void FarkliKaydetHazirla(fb::Database& Db, TCariKarti& Kart) {
    Kart.ID = -1;
    Kart.Yaz(QStringLiteral("KODU"), OrtakIslemler::SonrakiCariKodu(Db, 1));
}

// Returns the first obstacle found, with the field to go to, or an empty result if the save may go
// on. The required fields are tested first because they need no database access. This is an early
// answer for the user: the code checks are repeated in KartiKaydet, where another workstation can
// no longer store the code in between.
TKayitEngeli KayitYapilabilir(fb::Database& Db, const TCariKarti& Kart) {
    const auto eksik = [](const QString& Baslik, const char* Alan) {
        return TKayitEngeli{QStringLiteral("EKSİK BİLGİ !"),
                            QStringLiteral("Lütfen \"") + Baslik + QStringLiteral("\" bölümünü doldurunuz."),
                            QLatin1String(Alan)};
    };
    if (Kart.Metin(QStringLiteral("KODU")).trimmed().isEmpty())
        return eksik(QStringLiteral("Cari Hesap Kodu"), "KODU");
    if (Kart.Metin(QStringLiteral("UNVANI")).isEmpty())
        return eksik(QStringLiteral("Cari Hesap Unvanı"), "UNVANI");
    // Every card that will insert a row is checked, also one opened with an id that matched nothing.
    if (Kart.Yeni()) {
        TOkuma o(Db);
        const QString kod = KayitKodu(Kart);
        const bool var = KodKullaniliyor(Db, o.Tr, kod);
        if (var)
            return {QStringLiteral("KAYIT YAPILAMADI !"), KodKullanildiMesaji(kod), QStringLiteral("KODU")};
    }
    // Applies to existing cards only, since BekleyenKodDegisimi is empty for a new one. The
    // obstacle points to the field for the new code and not to KODU.
    if (const QString yeni = BekleyenKodDegisimi(Kart); !yeni.isEmpty()) {
        TOkuma o(Db);
        const bool var = KodKullaniliyor(Db, o.Tr, yeni);
        if (var) return {QStringLiteral("KAYIT YAPILAMADI !"), KodKullanildiMesaji(yeni), YeniKodAlani};
    }
    return {};
}

// Gives the normalised new code, or an empty string when nothing is to change: the card is new, no
// code was opened, the entry is blank or it equals the opened code. With "ABC" opened, " abd "
// gives "ABD", while "abc" gives an empty string.
QString BekleyenKodDegisimi(const TCariKarti& Kart) {
    if (Kart.Yeni() || Kart.AcilanCariKodu.isEmpty()) return {};
    const QString yeni = Donusumler::BuyukHarfTR(Kart.YeniCariKodu.trimmed());
    return yeni == Kart.AcilanCariKodu ? QString() : yeni;
}

QString KodDegisimiSorusu(const QString& EskiKod, const QString& YeniKod) {
    return u'"' + EskiKod + QStringLiteral("\" kodlu cari hesabın kodu ve bu koda bağlı tüm kayıtlar \"") +
           YeniKod + QStringLiteral("\" olarak değiştirilecektir.\nOnaylıyormusunuz ?");
}

int KartiKaydet(fb::Database& Db, TCariKarti& Kart, int BeklemeSuresiMs) {
    // Saves of account cards take turns, so that two workstations storing the same new code one
    // moment apart cannot both pass the code check: the second checks after the first committed.
    OrtakIslemler::TKayitSirasi sira(Db, BeklemeSuresiMs);
    // The turn is taken before the write transaction is opened, and sira is declared before yazma,
    // so on leaving the function the transaction object is destroyed first and the turn ends after
    // it.
    sira.SeriSirasiAl(CariKoduKilitAlani);
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    // A refused save leaves the card as the user sent it.
    const QString acilanKod = Kart.AcilanCariKodu;
    // Together with the opened code, this is all that the block below changes in the card before
    // the commit, so restoring these two values is enough after a failure.
    const Variant kodu = Kart.Deger(QStringLiteral("KODU"));
    try {
        // "Yeni Hesap Kodu": the account and everything that names it take the new code in this
        // transaction, so the change lasts only with the save.
        if (const QString yeni = BekleyenKodDegisimi(Kart); !yeni.isEmpty()) {
            const CariKoduDegisimi::TSonuc s =
                CariKoduDegisimi::HesapKoduDegistir(Db, yazma.Tr, acilanKod, yeni);
            if (s == CariKoduDegisimi::ksKodKullaniliyor) throw ECariKayitHatasi(KodKullanildiMesaji(yeni));
            // From here on the related rows carry the new code. The deletion further down searches
            // by AcilanCariKodu and would miss them under the old one.
            if (s == CariKoduDegisimi::ksDegisti) Kart.AcilanCariKodu = yeni;
            // Makes KayitKodu return the new code, so the UPDATE does not write the old one back
            // over the change.
            Kart.Yaz(QStringLiteral("KODU"), Variant(yeni));
        }
        const QString kod = KayitKodu(Kart);
        bool ekle = Kart.Yeni();
        if (!ekle) {
            // A row another user deleted meanwhile is stored again as a new row.
            fb::Statement q(&Db, &yazma.Tr);
            // WITH LOCK holds the row until the transaction ends, so no other user can change or
            // delete it between this test and the UPDATE.
            q.SetSQL(QStringLiteral("SELECT ID FROM CARI WHERE ID = :ID WITH LOCK"));
            q.ParamByName(QStringLiteral("ID"))->SetAsInteger(Kart.ID);
            q.ExecQuery();
            ekle = q.Eof();
            q.Close();
        }
        // Tested here even if the card was opened as an existing one: its row may have been
        // deleted and its code given to another account since, a case KayitYapilabilir does not
        // test.
        if (ekle && KodKullaniliyor(Db, yazma.Tr, kod)) throw ECariKayitHatasi(KodKullanildiMesaji(kod));

        QStringList sutunlar, degerler, atamalar;
        // The columns, placeholders and assignments come from the same table as the parameters set
        // below, so each :NAME in the SQL has exactly one value waiting for it.
        for (const TAlanTanimi& a : Alanlar) {
            sutunlar << Ad(a);
            degerler << u':' + Ad(a);
            atamalar << Ad(a) + QStringLiteral(" = :") + Ad(a);
        }
        fb::Statement q(&Db, &yazma.Tr);
        if (ekle)
            q.SetSQL(QStringLiteral("INSERT INTO CARI (") + sutunlar.join(QStringLiteral(", ")) +
                     QStringLiteral(") VALUES (") + degerler.join(QStringLiteral(", ")) +
                     QStringLiteral(") RETURNING ID"));
        else
            q.SetSQL(QStringLiteral("UPDATE CARI SET ") + atamalar.join(QStringLiteral(", ")) +
                     QStringLiteral(" WHERE ID = :ID RETURNING ID"));
        for (const TAlanTanimi& a : Alanlar)
            ParametreYaz(q.ParamByName(Ad(a)), a, Kart);
        // Only the UPDATE has an :ID parameter; for an INSERT the database supplies the id.
        if (!ekle) q.ParamByName(QStringLiteral("ID"))->SetAsInteger(Kart.ID);
        q.ExecQuery();
        // Both statements end in RETURNING ID, so the id is read the same way for a new and an
        // existing row.
        const int id = q.Fields(0)->AsInteger();
        q.Close();

        // The lists: an existing account's rows are replaced; a new one (also a copy) gets its own.
        if (!ekle && !Kart.AcilanCariKodu.isEmpty()) {
            // Deletes by the opened code, while the new rows are written under kod. The lists are
            // replaced as a whole, so rows the user removed from the card need no tracking of
            // their own.
            for (const char* tablo : {"CARI_YETKILILER", "CARI_ADRES", "CARI_TEMINAT"}) {
                fb::Statement s(&Db, &yazma.Tr);
                s.SetSQL(
                    QStringLiteral("DELETE FROM %1 WHERE CARI_KODU = :CARI_KODU").arg(QLatin1String(tablo)));
                s.ParamByName(QStringLiteral("CARI_KODU"))->SetAsString(Kart.AcilanCariKodu);
                s.ExecQuery();
                s.Close();
            }
        }
        ListeleriYaz(Db, yazma.Tr, Kart, kod);

        // The history row after the row itself, in the same transaction.
        OrtakIslemler::LogYaz(Db, yazma.Tr, ekle ? OrtakIslemler::ltKayit : OrtakIslemler::ltDegisti,
                              ikCariKarti, Kart.Metin(QStringLiteral("UNVANI")).left(100), 0, TDateTime(),
                              ekle ? Kart.Metin(QStringLiteral("KODU")).trimmed()
                                   : Kart.Metin(QStringLiteral("KODU")),
                              Currency());
        // The card takes over the id and the stored code only after this commit; if anything fails
        // earlier, it still has its old ID and its pending new code.
        yazma.Onayla();
        Kart.ID = id;
        // The stored code becomes the opened one, so a second save finds the related rows and sees
        // no pending change.
        Kart.AcilanCariKodu = kod;
        Kart.Yaz(QStringLiteral("KODU"), kod);
        Kart.YeniCariKodu.clear();
        return id;
    } catch (...) {
        // Undoes the two early changes and passes the same exception on, so the caller can tell a
        // duplicate code (ECariKayitHatasi) from a database error, and the user can correct the
        // card and save again.
        Kart.AcilanCariKodu = acilanKod;
        Kart.Yaz(QStringLiteral("KODU"), kodu);
        throw;
    }
}

// Looks only at stored addresses, so one that exists just in the open card is not found. Both
// codes are compared as given, without trimming or upper-casing.
bool AdresKoduVar(fb::Database& Db, const QString& CariKodu, const QString& AdresKodu) {
    return OrtakIslemler::IlkSatiriOku(
        Db, QStringLiteral("SELECT FIRST 1 1 FROM CARI_ADRES WHERE ADRES_KODU = :K AND CARI_KODU = :C"),
        [&](fb::Statement& q) {
            q.ParamByName(QStringLiteral("K"))->SetAsString(AdresKodu);
            q.ParamByName(QStringLiteral("C"))->SetAsString(CariKodu);
        });
}

QString AdresSilmeSorusu(const TCariAdresi& Adres) {
    return Adres.ADRES_KODU + QStringLiteral(" Adres Kodu Bilgisi Silinecektir.");
}
QString YetkiliSilmeSorusu(const TCariYetkilisi& Yetkili) {
    return Yetkili.ADI_SOYADI + QStringLiteral(" İsimli Yetkili Bilgisi Silinecektir.");
}
QString TeminatSilmeSorusu(const TCariTeminati& Teminat) {
    return Teminat.BELGE_NO + QStringLiteral(" Belge Nolu teminat Bilgisi Silinecektir.");
}

// Accepts only 0 and 1, the two positions of TopluSmsSecenekleri, and gives -1 for everything
// else: " 1 " gives 1, while "2", "Evet" and an empty cell give -1.
int TopluSmsSecimi(const QString& HucreMetni) {
    bool ok = false;
    const int n = HucreMetni.trimmed().toInt(&ok);
    // ok has to be tested as well, because toInt returns 0 for text that is not a number and 0 is
    // itself a valid choice.
    return ok && (n == 0 || n == 1) ? n : -1;
}

} // namespace CariHesapKarti
