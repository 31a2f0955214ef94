/*
 * Declares the functions that report expressions can call and computes their answers.
 * RaporFonksiyonlariniEkle registers the declarations with a report and installs a callback that
 * passes each call, by name and argument list, to AktifRaporUserFunction. That dispatcher reads
 * the arguments through small tolerant helpers and hands the work to the conversion and lookup
 * libraries. Lookups that need the company database go through a guard that answers with empty
 * text when none is open. Some answers come from the shared callbacks in Kaynaklar(), which are
 * looked at on each call and so can be set after registration.
 */
#include "core/db/RaporFonksiyonlari.h"

#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikDepo.h"
#include "core/db/KitaplikFinans.h"
#include "core/db/KitaplikStok.h"
#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "platform/report/Expression.h"

#include <QDateTime>
#include <cmath>
#include <exception>

namespace RaporFonksiyonlari {

namespace {

// Names of the group kinds 0..50, as the designer's description lists them.
const char* const kGrupTurleri[] = {"gtBanka",
                                    "gtCari",
                                    "gtStok",
                                    "gtKasa",
                                    "gtPersonel",
                                    "gtBolgeler",
                                    "gtGelir",
                                    "gtGider",
                                    "gtAlinanCek",
                                    "gtVerilenCek",
                                    "gtOzelKod",
                                    "gtKategori",
                                    "gtKdvTevkifat",
                                    "gtOzelKod2",
                                    "gtOzelKod3",
                                    "gtOzelKod4",
                                    "gtYerlesimBolgesi",
                                    "gtIletisim",
                                    "gtUyeOzelKod1",
                                    "gtUyeOzelKod2",
                                    "gtUyeOzelKod3",
                                    "gtUyeOzelKod4",
                                    "gtUyeOzelKod5",
                                    "gtUyeOzelKod6",
                                    "gtCariOzelKod1",
                                    "gtCariOzelKod2",
                                    "gtCariOzelKod3",
                                    "gtCariOzelKod4",
                                    "gtStokOzelKod1",
                                    "gtStokOzelKod2",
                                    "gtStokOzelKod3",
                                    "gtStokOzelKod4",
                                    "gtHesapGrubu",
                                    "gtVergi",
                                    "gtTahakkukTuru",
                                    "gtTsUrunGrubu",
                                    "gtTsServisYeri",
                                    "gtTsTeslimYeri",
                                    "gtTsSonDurum",
                                    "gtTsTeknisyen",
                                    "gtAlindiDefterSonDurum",
                                    "gtTsNeAsamada",
                                    "gtUyeDonem",
                                    "gtUyeAltUyelikGrubu",
                                    "gtApartmanGrubu",
                                    "gtBankaOzelKod1",
                                    "gtBankaOzelKod2",
                                    "gtBankaOzelKod3",
                                    "gtBankaOzelKod4",
                                    "gtSevkiyatSekli",
                                    "gtOdemeSekli"};

// Builds the text "0=gtBanka 1=gtCari ..." from the table above, whose 51 entries must match the
// loop bound. Position in the table is the number shown to the designer, so a name inserted in the
// middle would shift all later ones.
QString grupTurleriListesi() {
    QString s;
    for (int i = 0; i <= 50; ++i) {
        // Entries 12, 26 and 40 join the previous one without a space, so the text reads
        // "11=gtKategori12=gtKdvTevkifat 13=gtOzelKod2".
        if (i > 0 && i != 12 && i != 26 && i != 40) s += QLatin1Char(' ');
        s += QString::number(i) + QLatin1Char('=') + QLatin1String(kGrupTurleri[i]);
    }
    return s;
}

QString grupAciklamasi() {
    return grupTurleriListesi() + QStringLiteral(" end");
}

// The function name inside each declaration, once upper-cased, must equal a name tested in
// AktifRaporUserFunction. An entry added here without a branch there can be picked in a design but
// yields an empty result.
QList<TRaporFonksiyonu> fonksiyonlariKur() {
    const QString c = CeviriKategorisi, b = ProgramKategorisi;
    return {
        {QStringLiteral("function BuyukHarf(Metin:String):String"), c,
         QStringLiteral("Metni büyük harfe çevirir")},
        {QStringLiteral("function IlkHarfBuyuk(Metin:String):String"), c,
         QStringLiteral("Metindeki kelimelerin ilk harflerini büyük harfe çevirir")},
        {QStringLiteral("function KucukHarf(Metin:String):String"), c,
         QStringLiteral("Metni küçük harfe çevirir")},
        {QStringLiteral("function FloatToDateTime(Tarih:Extended):TDateTime"), c,
         QStringLiteral("Sayısal değeri Tarih/Saat formatına çevirir")},
        {QStringLiteral("function FloatToDate(Tarih:Extended):TDate"), c,
         QStringLiteral("Sayısal değeri Tarih formatına çevirir")},
        {QStringLiteral("function FloatToTime(Saat:Extended):TTime"), c,
         QStringLiteral("Sayısal değeri Saat formatına çevirir")},
        {QStringLiteral("function DovizToMetin(Deger:Integer):String"), c,
         QStringLiteral("Döviz Bilgisini Yazıya Çevirir")},
        {QStringLiteral("function Yaziyla(Deger:Extended):String"), c,
         QStringLiteral("Sayıyı TL / KR Yazıya Çevirir")},
        {QStringLiteral("function YaziylaDoviz(Deger:Extended):String"), c,
         QStringLiteral("Sayıyı Döviz Yazıya Çevirir")},
        {QStringLiteral("function SayidanYaziya(Deger:Extended):String"), c,
         QStringLiteral("Sayıyı Yazıya Çevirir")},
        {QStringLiteral("function DovizCinsiToMetin(Deger:Integer):String"), c,
         QStringLiteral("Döviz Cinsini Yazıya Çevirir")},
        {QStringLiteral("function CariKoddanUnvanBul(Deger:String):String"), b,
         QStringLiteral("Cari Kodunu Unvanına Çevirir")},
        {QStringLiteral("function GrupKodundanAdiBul(Kod:String;GrupTuruNo:Integer):String;"), b,
         grupAciklamasi()},
        {QStringLiteral("function KullaniciAdiBul(Deger:String):String"), b,
         QStringLiteral("Kullanıcı kodundan, kullanıcı adını bulur.")},
        {QStringLiteral("function StokKodundanAdiBul(Deger:String):String"), b,
         QStringLiteral("Stok Kodundan Stok Adını Bulur.")},
        {QStringLiteral("function Islemkodundanadibul(Deger:Integer):String"), b,
         QStringLiteral("İşlem Kodundan Metin Değerlerini Bulur.")},
        {QStringLiteral("function BankaAdiBul(Deger:String):String"), b,
         QStringLiteral("Banka Kodundan Banka Adı Bulur.")},
        {QStringLiteral("function BankaUnvaniBul(Kod:String):String"), b,
         QStringLiteral("Banka Kodundan Banka Unvanını Bulur.")},
        {QStringLiteral("function DepoAdiBul(Kod:String):String"), b,
         QStringLiteral("Depo Kodundan Depo Adını Bulur.")},
        {QStringLiteral("function BankaHesapTipiBul(Deger:Integer):String"), b,
         QStringLiteral("Banka Hesap Tipini Bulur.")},
        {QStringLiteral("function GiderAdiBul(Deger:String):String"), b,
         QStringLiteral("Gider Kodundan Gider Adını Bulur.")},
        {QStringLiteral("function GelirAdiBul(Deger:String):String"), b,
         QStringLiteral("Gelir Kodundan Gelir Adını Bulur.")},
        {QStringLiteral("function UlkeAdiBul(Deger:Integer):String"), b,
         QStringLiteral("Ülke Kodundan Adını Bulur.")},
        {QStringLiteral("function BulDegistir(Metin:String;DegisecekMetin:String;YeniMetin:String):String"),
         b, QStringLiteral("Metin İçinde Bul Değiştir.")},
        {QStringLiteral("function TLYuvarla(Deger:Extended):Extended"), c,
         QStringLiteral("TL Yuvarlama İşlemi")},
        {QStringLiteral(
             "function YaziylaIngilizce(Deger:Extended;ParaBirimi:String='dollars';KusuratBirimi:String='"
             "cents'):String"),
         c, QStringLiteral("İngilizce Yazıyla Para Birimini ve Kuruşu Giriş Yapınız")},
        {QStringLiteral("function BorcAlacakFormati(Deger:Extended):String"), c,
         QStringLiteral("Rakamları --0,00 (B)-- Formatında Gösterir")},
        {QStringLiteral("function YAZIYLA_TURKCE:String"), c, QStringLiteral("Yazıyla Turçe Gorunur")},
        {QStringLiteral("function YAZIYLA_INGILIZCE:String"), c, QStringLiteral("Yazıyla Turçe Gorunur")},
    };
}

// An argument that was not passed reads as empty text, so the dispatcher can ask for any position
// without checking the count first. The index must not be negative.
QString metin(const QVariantList& p, int i) {
    return i < p.size() ? p[i].toString() : QString();
}

// A missing argument counts as 0. Numeric values are taken directly; anything else goes through
// its text form and VarSayiDef.
double sayi(const QVariantList& p, int i) {
    if (i >= p.size()) return 0;
    const QVariant& v = p[i];
    if (report::isNumeric(v)) return v.toDouble();
    return double(Donusumler::VarSayiDef(Variant(v.toString())));
}

int tamsayi(const QVariantList& p, int i) {
    if (i >= p.size()) return 0;
    const QVariant& v = p[i];
    // Integer types and booleans convert directly. A double keeps its numeric form on the way to
    // VarTamsayiDef, and other types go there as text.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return v.toInt();
    case QMetaType::Double:
        return Donusumler::VarTamsayiDef(Variant(v.toDouble()));
    default:
        return Donusumler::VarTamsayiDef(Variant(v.toString()));
    }
}

// A day number of the date-time range of the program (01.01.0001 .. 31.12.9999), else an error.
double tarihDegeri(double d) {
    // The lower bound is included and the upper one is not: 2958466 would be 01.01.10000, while
    // 2958465.99 is still the last valid day. NaN and infinities are refused first, because NaN
    // would pass both comparisons.
    if (!std::isfinite(d) || d < -693594.0 || d >= 2958466.0)
        throw report::ExprError{QStringLiteral("'%1' geçerli bir tarih/saat değeri değil").arg(d)};
    return d;
}

QDateTime tarihSaat(double d) {
    // Day 0 is 30.12.1899, so 1.5 becomes 31.12.1899 12:00.
    const QDateTime taban(QDate(1899, 12, 30), QTime(0, 0));
    const double gun = std::floor(d);
    // The fraction is rounded to whole milliseconds. When it rounds up to a full 86400000,
    // addMSecs carries the result into the next day.
    const qint64 ms = qint64(std::llround(std::fabs(d - gun) * 86400000.0));
    return taban.addDays(qint64(gun)).addMSecs(ms);
}

// The check runs before f is called, which the StokAdiGetir lookup relies on: its lambda
// dereferences FirmaVeritabani. f runs before this function returns, so the lambdas can capture
// the arguments by reference.
QString kucukDb(const std::function<QString()>& f) {
    // A lookup without an open database finds nothing.
    if (!Kitaplik::Oturum().FirmaVeritabani) return {};
    return f();
}

} // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const QList<TRaporFonksiyonu>& Fonksiyonlar() {
    static const QList<TRaporFonksiyonu> liste = fonksiyonlariKur();
    return liste;
}

const QList<TRaporFonksiyonu>& OrtakFonksiyonlari() {
    static const QList<TRaporFonksiyonu> liste = [] {
        QList<TRaporFonksiyonu> r;
        // Takes each entry by value, so changing the description below leaves the list behind
        // Fonksiyonlar() untouched.
        for (TRaporFonksiyonu f : Fonksiyonlar()) {
            // The opening parenthesis in the prefix limits the match to this exact function name.
            // Leaving the entry out affects the list only; AktifRaporUserFunction still answers a
            // call to BankaUnvaniBul.
            if (f.Bildirim.startsWith(QLatin1String("function BankaUnvaniBul("))) continue;
            if (f.Bildirim.startsWith(QLatin1String("function GrupKodundanAdiBul(")))
                f.Aciklama = grupTurleriListesi();
            r << f;
        }
        return r;
    }();
    return liste;
}

// One shared instance, returned by reference so that callers can fill in the callbacks. The
// dispatcher tests each callback before calling it.
TRaporKaynaklari& Kaynaklar() {
    static TRaporKaynaklari k;
    return k;
}

QString BakiyeFormatla(double Tutar) {
    const double mutlak = std::fabs(Tutar);
    // Works in whole hundredths so that rounding carries properly: 0.999 becomes 100 and prints as
    // "1,00". The sign is dropped here and comes back only as the side mark at the end.
    const qint64 kurus = qint64(std::llround(mutlak * 100.0));
    QString tam = QString::number(kurus / 100);
    // Inserts from the right so that the positions still to be visited do not move: "1234567"
    // becomes "1234 567", then "1 234 567". Numbers of three digits or fewer skip the loop.
    for (qsizetype i = tam.size() - 3; i > 0; i -= 3)
        tam.insert(i, QLatin1Char(' '));
    // The remainder is padded to two digits, so 1234.05 gives "1 234,05".
    const QString metin =
        tam + QLatin1Char(',') + QStringLiteral("%1").arg(kurus % 100, 2, 10, QLatin1Char('0'));
    // Only a zero amount is plain; one that rounds to 0,00 still shows its side.
    if (Tutar == 0) return metin;
    return metin + (Tutar > 0 ? QStringLiteral(" (B) ") : QStringLiteral(" (A) "));
}

QString BulDegistir(const QString& Metin, const QString& DegisecekMetin, const QString& YeniMetin) {
    // An empty search text leaves the text unchanged; QString::replace would otherwise match it at
    // every position.
    if (DegisecekMetin.isEmpty()) return Metin;
    QString s = Metin;
    return s.replace(DegisecekMetin, YeniMetin, Qt::CaseSensitive);
}

// Matches the name against the branches one by one and returns from the first that fits. *Bulundu
// is set to true up front and turned false only after all branches have failed, so it stays true
// when a known function raises an error.
QVariant AktifRaporUserFunction(const QString& MethodName, const QVariantList& p, bool* Bulundu) {
    if (Bulundu) *Bulundu = true;
    // QString::toUpper ignores the system locale, so "i" becomes a plain "I" on Turkish systems
    // too. A Turkish upper-casing would give a dotted capital and names such as "BankaAdiBul"
    // would no longer match.
    const QString ad = MethodName.toUpper();
    try {
        if (ad == QLatin1String("BUYUKHARF")) return Cevirmeler::BuyukHarfTR(metin(p, 0));
        if (ad == QLatin1String("ILKHARFBUYUK")) return Cevirmeler::IlkHarfleriBuyut(metin(p, 0));
        if (ad == QLatin1String("KUCUKHARF")) return Cevirmeler::KucukHarfTR(metin(p, 0));
        if (ad == QLatin1String("FLOATTODATETIME")) return tarihSaat(tarihDegeri(sayi(p, 0)));
        // Both return the checked number itself, not a QDateTime, and neither cuts it: 45000.75
        // comes back as 45000.75.
        if (ad == QLatin1String("FLOATTODATE") || ad == QLatin1String("FLOATTOTIME"))
            return tarihDegeri(sayi(p, 0));
        if (ad == QLatin1String("DOVIZTOMETIN")) {
            const int d = tamsayi(p, 0);
            // Codes other than 0 and 1 give empty text. A missing argument reads as 0 and
            // therefore as "TL".
            return d == 0 ? QStringLiteral("TL") : d == 1 ? QStringLiteral("DÖVİZ") : QString();
        }
        if (ad == QLatin1String("YAZIYLA"))
            return Cevirmeler::TutarBirimliMetni(Extended(sayi(p, 0)), QStringLiteral("TL"),
                                                 QStringLiteral("KR"));
        if (ad == QLatin1String("YAZIYLADOVIZ")) return Cevirmeler::TutarLiraKurusMetni(Extended(sayi(p, 0)));
        if (ad == QLatin1String("SAYIDANYAZIYA")) return Cevirmeler::SayiyiYaziyaCevir(Extended(sayi(p, 0)));
        if (ad == QLatin1String("DOVIZCINSITOMETIN")) return ::DovizKoduMetni(tamsayi(p, 0));
        if (ad == QLatin1String("CARIKODDANUNVANBUL"))
            return kucukDb([&] { return Kitaplik::CariUnvaniOku(metin(p, 0)); });
        if (ad == QLatin1String("GRUPKODUNDANADIBUL")) {
            const int tur = tamsayi(p, 1);
            // Checked before the cast to TGrupTuru, and wider than the 0..50 shown to the
            // designer: 51 to 255 still reach the lookup, while -1 or 256 gives empty text with or
            // without a database.
            if (tur < 0 || tur > 255) return QString();
            return kucukDb([&] { return Kitaplik::GrupAdiBul(metin(p, 0), TGrupTuru(tur)); });
        }
        if (ad == QLatin1String("STOKKODUNDANADIBUL"))
            return kucukDb(
                [&] { return Kitaplik::StokAdiGetir(*Kitaplik::Oturum().FirmaVeritabani, metin(p, 0)); });
        if (ad == QLatin1String("KULLANICIADIBUL"))
            return Kaynaklar().KullaniciAdiSoyadi ? Kaynaklar().KullaniciAdiSoyadi(metin(p, 0)) : metin(p, 0);
        if (ad == QLatin1String("ISLEMKODUNDANADIBUL")) return IslemKoduUzunMetni(tamsayi(p, 0));
        if (ad == QLatin1String("BANKAADIBUL"))
            return kucukDb([&] { return Kitaplik::BankaHesapBilgisiOku(metin(p, 0)); });
        if (ad == QLatin1String("BANKAUNVANIBUL"))
            return kucukDb([&] { return Kitaplik::BankaUnvaniOku(metin(p, 0)); });
        if (ad == QLatin1String("DEPOADIBUL"))
            return kucukDb([&] { return Kitaplik::DepoAdiOku(metin(p, 0)); });
        if (ad == QLatin1String("BANKAHESAPTIPIBUL")) return BankaHesapTuruMetni(tamsayi(p, 0));
        if (ad == QLatin1String("GIDERADIBUL"))
            return kucukDb([&] { return Kitaplik::GiderAdiOku(metin(p, 0)); });
        if (ad == QLatin1String("GELIRADIBUL"))
            return kucukDb([&] { return Kitaplik::GelirAdiOku(metin(p, 0)); });
        if (ad == QLatin1String("ULKEADIBUL"))
            return Kaynaklar().UlkeAdiBul ? Kaynaklar().UlkeAdiBul(tamsayi(p, 0)) : QStringLiteral("TÜRKİYE");
        if (ad == QLatin1String("BULDEGISTIR")) return BulDegistir(metin(p, 0), metin(p, 1), metin(p, 2));
        // The amount is rounded as Currency and handed back as a double, the numeric form report
        // expressions work with here.
        if (ad == QLatin1String("TLYUVARLA"))
            return Donusumler::TutarYuvarlaCurrency(Extended(sayi(p, 0))).toDouble();
        // The count is tested, not the content, so the default units apply only to arguments left
        // out; an empty string passed on purpose is kept.
        if (ad == QLatin1String("YAZIYLAINGILIZCE"))
            return Cevirmeler::TutarBirimliMetni2(Extended(sayi(p, 0)),
                                                  p.size() > 1 ? metin(p, 1) : QStringLiteral("dollars"),
                                                  p.size() > 2 ? metin(p, 2) : QStringLiteral("cents"));
        // Rounding to four decimals first decides what counts as zero: 0.00004 becomes 0 and
        // prints as plain "0,00", while 0.004 survives and prints as "0,00 (B) ".
        if (ad == QLatin1String("BORCALACAKFORMATI"))
            return BakiyeFormatla(std::round(sayi(p, 0) * 10000.0) / 10000.0);
        if (ad == QLatin1String("YAZIYLA_TURKCE"))
            return Kaynaklar().YaziylaTurkce ? Kaynaklar().YaziylaTurkce() : QString();
        if (ad == QLatin1String("YAZIYLA_INGILIZCE"))
            return Kaynaklar().YaziylaIngilizce ? Kaynaklar().YaziylaIngilizce() : QString();
    } catch (const report::ExprError&) {
        throw;
    } catch (const std::exception& e) {
        throw report::ExprError{QString::fromUtf8(e.what())};
    }
    // Reached only when no branch matched. The invalid QVariant returned here differs from the
    // empty string that a failed lookup gives.
    if (Bulundu) *Bulundu = false;
    return {};
}

void RaporFonksiyonlariniEkle(report::Report& Rapor) {
    for (const TRaporFonksiyonu& f : Fonksiyonlar())
        Rapor.addFunction(f.Bildirim, f.Kategori, f.Aciklama);
    // The lambda captures nothing, so it has no lifetime to watch. It does not ask for the found
    // flag, which means an unknown name reaches the report as an invalid QVariant and not as an
    // error.
    Rapor.OnUserFunction = [](const QString& ad, const QVariantList& args) {
        return AktifRaporUserFunction(ad, args);
    };
}

} // namespace RaporFonksiyonlari
