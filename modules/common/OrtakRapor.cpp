// The shared data module's report functions: the program's functions registered with its report
// object, their dispatcher, and the amounts in words the document prints use.
#include "core/db/RaporFonksiyonlari.h"
#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/Ortak.h"
#include "platform/report/Expression.h"

namespace OrtakIslemler {

namespace {

// The words with unit words. The fraction's part always follows ", ", also when the amount has
// no whole part (", YetmişBeş KR" for 0,75), as the document prints have it.
QString birimliMetin(Currency Tutar, const QString& Birim, const QString& AltBirim, bool Ingilizce) {
    // Rounding to two decimals comes first, so the words and the test for a missing whole part
    // below work on the same figure.
    const Currency yuvarlak = Donusumler::OndalikYuvarla(2, Tutar);
    QString r = Ingilizce ? Cevirmeler::TutarBirimliMetni2(yuvarlak, Birim, AltBirim)
                          : Cevirmeler::TutarBirimliMetni(yuvarlak, Birim, AltBirim);
    // The raw value counts ten-thousandths, so the remainder by 10000 is the fraction. 0.75 has
    // whole part 0 and raw 7500 and gets the prefix; 2.50 has a whole part and does not; 0.004 is
    // rounded to zero, leaves no remainder and stays without it too.
    if (yuvarlak.trunc() == 0 && yuvarlak.raw() % 10000 != 0) r.prepend(QStringLiteral(", "));
    return r;
}

// A parameter the design left out counts as 0. Numbers are taken as they are, and anything else
// goes through its text, so a numeric text works as well.
double sayi(const QVariantList& p, int i) {
    if (i >= p.size()) return 0;
    if (report::isNumeric(p[i])) return p[i].toDouble();
    return double(Donusumler::VarSayiDef(Variant(p[i].toString())));
}

// Same rules as sayi, but for whole numbers: a missing parameter gives 0, which the dispatcher's
// comparisons then see as an ordinary value.
int tamsayi(const QVariantList& p, int i) {
    if (i >= p.size()) return 0;
    if (report::isNumeric(p[i])) return Donusumler::VarTamsayiDef(Variant(p[i].toDouble()));
    return Donusumler::VarTamsayiDef(Variant(p[i].toString()));
}

// A missing parameter reads as empty text, so the functions below can be called with fewer
// arguments without running past the list.
QString metin(const QVariantList& p, int i) {
    return i < p.size() ? p[i].toString() : QString();
}

// Brings a floating-point argument from the report into the money type before it is put into
// words.
Currency para(double x) {
    return Donusumler::TutarYuvarlaCurrency(Extended(x));
}

} // namespace

// Spells the fraction's unit out as "Kuruş", while the report function YAZIYLA below uses the
// short "KR".
QString TOrtakRaporlar::YaziylaTL(Currency Tutar) {
    return birimliMetin(Tutar, QStringLiteral("TL"), QStringLiteral("Kuruş"), false);
}

// Gives the words without a currency name, which the caller has to add, as YAZIYLA_TURKCE does.
// The leading ", " for amounts below one follows the same rule as in birimliMetin.
QString TOrtakRaporlar::YaziylaDoviz(Currency Tutar) {
    const Currency yuvarlak = Donusumler::OndalikYuvarla(2, Tutar);
    QString r = Cevirmeler::TutarLiraKurusMetni(yuvarlak);
    if (yuvarlak.trunc() == 0 && yuvarlak.raw() % 10000 != 0) r.prepend(QStringLiteral(", "));
    return r;
}

// An empty code means words without unit names; the result is trimmed because YAZIYLA_INGILIZCE
// adds a space and the currency after it. With a code, the symbol and the fraction's unit come
// from ParaBilgisiAl.
QString TOrtakRaporlar::YaziylaIngilizce(const QString& DovizKodu, Currency Tutar) {
    if (DovizKodu.isEmpty()) return birimliMetin(Tutar, {}, {}, true).trimmed();
    const Cevirmeler::TParaBilgisi para = Cevirmeler::ParaBilgisiAl(DovizKodu);
    QString altBirim = para.Ondalik;
    // The amount with one to three decimals: its decimal digits read as a number decide between
    // "Cent" and "Cents" (125,1 reads 1, 125,5 reads 5).
    QString ondalik = QString::number(Tutar.toDouble(), 'f', 3);
    // 125.25 is written as "125.250", cut to "250" and then shortened to "25". The loop keeps at
    // least one digit, so a whole amount ends as "0" and toInt has something to read.
    ondalik = ondalik.mid(ondalik.indexOf(u'.') + 1);
    while (ondalik.size() > 1 && ondalik.endsWith(u'0'))
        ondalik.chop(1);
    // Only a unit spelled "cent", in any case, is put into the plural; other units stay as the
    // currency information gives them.
    if (altBirim.compare(QLatin1String("cent"), Qt::CaseInsensitive) == 0 && ondalik.toInt() > 1)
        altBirim = QStringLiteral("Cents");
    return birimliMetin(Tutar, para.Simge, altBirim, true);
}

// Works on the current row of RaporIslemListe, so the document must be opened first; a closed set
// gives empty text. A non-zero ORJINAL_DOVIZ picks the foreign amount followed by its currency
// code, zero the amount in TL.
QString TOrtakRaporlar::YAZIYLA_TURKCE() {
    if (!RaporIslemListe.Active()) return {};
    if (RaporIslemListe.FieldByName(QStringLiteral("ORJINAL_DOVIZ"))->AsInteger() != 0)
        return YaziylaDoviz(RaporIslemListe.FieldByName(QStringLiteral("DOVIZ_TUTAR"))->AsCurrency()) + u' ' +
               DovizKoduMetni(RaporIslemListe.FieldByName(QStringLiteral("DOVIZ_CINSI"))->AsInteger());
    return YaziylaTL(RaporIslemListe.FieldByName(QStringLiteral("TUTAR"))->AsCurrency());
}

// Chooses the amount as YAZIYLA_TURKCE does, but asks for words without units in both cases and
// appends the currency code itself, the local one from the working values.
QString TOrtakRaporlar::YAZIYLA_INGILIZCE() {
    if (!RaporIslemListe.Active()) return {};
    if (RaporIslemListe.FieldByName(QStringLiteral("ORJINAL_DOVIZ"))->AsInteger() != 0)
        return YaziylaIngilizce({},
                                RaporIslemListe.FieldByName(QStringLiteral("DOVIZ_TUTAR"))->AsCurrency()) +
               u' ' + DovizKoduMetni(RaporIslemListe.FieldByName(QStringLiteral("DOVIZ_CINSI"))->AsInteger());
    return YaziylaIngilizce({}, RaporIslemListe.FieldByName(QStringLiteral("TUTAR"))->AsCurrency()) + u' ' +
           Kitaplik::CalismaDegerleri().YerelParaBirimi;
}

// Names are compared in capitals, so the design may write them in any case. The tests below come
// before the general dispatcher and thereby take precedence over it. Bulundu may be null; it is
// set to true up front and handed on for names not answered here.
QVariant TOrtakRaporlar::RaporUserFunction(const QString& MethodName, const QVariantList& p, bool* Bulundu) {
    if (Bulundu) *Bulundu = true;
    const QString ad = MethodName.toUpper();
    // Where the data module answers otherwise than the print preview's functions.
    if (ad == QLatin1String("DOVIZTOMETIN"))
        return tamsayi(p, 0) == 1 ? QStringLiteral("DÖVİZ") : QStringLiteral("TL");
    if (ad == QLatin1String("YAZIYLA"))
        return birimliMetin(para(sayi(p, 0)), QStringLiteral("TL"), QStringLiteral("KR"), false);
    if (ad == QLatin1String("YAZIYLADOVIZ")) return YaziylaDoviz(para(sayi(p, 0)));
    // The unit words are optional: without a second argument it is "dollars", without a third
    // "cents". An empty text that is passed on purpose is kept, because the number of arguments
    // decides and not their content.
    if (ad == QLatin1String("YAZIYLAINGILIZCE"))
        return birimliMetin(para(sayi(p, 0)), p.size() > 1 ? metin(p, 1) : QStringLiteral("dollars"),
                            p.size() > 2 ? metin(p, 2) : QStringLiteral("cents"), true);
    if (ad == QLatin1String("ULKEADIBUL")) return UlkeAdiBul(QString::number(tamsayi(p, 0)));
    if (ad == QLatin1String("BULDEGISTIR")) return BulDegistir(metin(p, 0), metin(p, 1), metin(p, 2));
    if (ad == QLatin1String("YAZIYLA_TURKCE")) return YAZIYLA_TURKCE();
    if (ad == QLatin1String("YAZIYLA_INGILIZCE")) return YAZIYLA_INGILIZCE();
    return RaporFonksiyonlari::AktifRaporUserFunction(ad, p, Bulundu);
}

// Makes the functions known to the report object with their declarations, then routes its calls to
// RaporUserFunction. The handler keeps this object's address, so the object must not move while
// Rapor can call it.
void TOrtakRaporlar::RaporFonksiyonlariniKaydet() {
    for (const RaporFonksiyonlari::TRaporFonksiyonu& f : RaporFonksiyonlari::OrtakFonksiyonlari())
        Rapor.addFunction(f.Bildirim, f.Kategori, f.Aciklama);
    Rapor.OnUserFunction = [this](const QString& ad, const QVariantList& args) {
        return RaporUserFunction(ad, args);
    };
    // The print preview's functions of the same names answer through the running module.
    RaporFonksiyonlari::TRaporKaynaklari& k = RaporFonksiyonlari::Kaynaklar();
    // These lambdas capture nothing and look up Ortak at each call, so they can be set before the
    // module is ready and give empty text while there is none.
    k.YaziylaTurkce = [] { return Ortak ? Ortak->Raporlar.YAZIYLA_TURKCE() : QString(); };
    k.YaziylaIngilizce = [] { return Ortak ? Ortak->Raporlar.YAZIYLA_INGILIZCE() : QString(); };
    // An answer set earlier is kept here, while the two above are replaced on each registration.
    // Without a module the result is the same default that UlkeAdiBul falls back to.
    if (!k.UlkeAdiBul)
        k.UlkeAdiBul = [](int Kod) {
            return Ortak ? Ortak->Raporlar.UlkeAdiBul(QString::number(Kod)) : QStringLiteral("TÜRKİYE");
        };
}

} // namespace OrtakIslemler
