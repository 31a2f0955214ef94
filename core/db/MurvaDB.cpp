/*
 * Turns loosely typed input into the plain values and SQL names the data layer works with.
 * Splitting at separators is done by MetniParcala, and TabloAdlariniBicimle passes the pieces on
 * to IsimBicimle, which upper-cases or quotes them. Date texts are read by position first and by
 * their digits second, and the Variant converters test for Null before they convert. The design
 * lookups walk a table's field list from the front and take the first match.
 */
#include "core/db/MurvaDB.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/schema/VeriMesajlariArayuzu.h"
#include "platform/firebird/Identifiers.h"

#include <cmath>

namespace MurvaDB {

QStringList MetniParcala(const QString& Metin, const QString& Ayiraclar, bool BoslariAtla) {
    QStringList sonuc;
    QString parca;
    // With ";" as separator and BoslariAtla false, "a;;b;" gives "a", "" and "b": the empty piece
    // between separators is kept, the one after the last is not. With BoslariAtla true only "a"
    // and "b" remain.
    auto ekle = [&](bool son) {
        const QString p = parca.trimmed();
        parca.clear();
        if (p.isEmpty() && (BoslariAtla || son)) return;
        sonuc << p;
    };
    for (const QChar c : Metin) {
        if (Ayiraclar.contains(c))
            ekle(false);
        else
            parca += c;
    }
    ekle(true);
    // A text of separators alone, with every empty piece skipped, still gives one entry: itself.
    if (sonuc.isEmpty() && !Metin.isEmpty()) sonuc << Metin.trimmed();
    return sonuc;
}

QStringList ParametreAdlariniAyir(const QString& Metin) {
    return MetniParcala(Metin, QStringLiteral(",; "), true);
}

int NoktaSayisi(const QString& Metin) {
    return int(Metin.count(u'.'));
}

QString AlanKismi(const QString& Metin) {
    const qsizetype i = Metin.indexOf(u'.');
    return i < 0 ? Metin : Metin.mid(i + 1);
}

QString TakmaAdAl(const QString& Metin) {
    const qsizetype i = Metin.indexOf(QLatin1String(" AS "));
    return i < 0 ? Metin : Metin.mid(i + 4);
}

QString IkiNoktaSil(const QString& Ad) {
    return Ad.startsWith(u':') ? Ad.mid(1) : Ad;
}

QString TurkceBuyukHarf(const QString& Metin) {
    return Donusumler::BuyukHarfTR(Metin);
}

int AyinGunSayisi(int Ay, int Yil) {
    switch (Ay) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2:
        return Yil % 4 == 0 ? 29 : 28;
    default:
        return 30;
    }
}

bool TarihMetniniParcala(const QString& Metin, int& Gun, int& Ay, int& Yil) {
    if (Metin.size() < 10) {
        Gun = Ay = Yil = 0;
        return false;
    }
    // Only the positions count: the characters between the numbers are not looked at, and a true
    // result does not mean that the date exists.
    Gun = Donusumler::MetniTamsayiyaCevir(Metin.mid(0, 2));
    Ay = Donusumler::MetniTamsayiyaCevir(Metin.mid(3, 2));
    Yil = Donusumler::MetniTamsayiyaCevir(Metin.mid(6, 4));
    return true;
}

TDateTime MetniTariheCevir(const QString& Metin) {
    if (Metin.trimmed().isEmpty()) return TDateTime();
    int g = 0, a = 0, y = 0;
    // The result can be ignored, since a short text sets all three to 0 and so fails the validity
    // test below.
    TarihMetniniParcala(Metin, g, a, y);
    if (DateTimeUtils::IsValidDate(y, a, g)) return DateTimeUtils::EncodeDate(y, a, g);
    // Both "31022024" and "31.02.2024" get here and are read as 31, 2 and 2024; the day is then
    // cut to 29.
    QString rakamlar;
    for (const QChar c : Metin)
        if (c.isDigit()) rakamlar += c;
    g = Donusumler::MetniTamsayiyaCevir(rakamlar.mid(0, 2));
    a = Donusumler::MetniTamsayiyaCevir(rakamlar.mid(2, 2));
    y = Donusumler::MetniTamsayiyaCevir(rakamlar.mid(4, 4));
    g = qMin(g, AyinGunSayisi(a, y));
    return DateTimeUtils::EncodeDate(y, a, g);
}

Currency VarPara(const Variant& v) {
    if (v.isNull() || v.toString().trimmed().isEmpty()) return Currency();
    return v.toCurrency();
}

TDateTime VarTarihGuvenli(const Variant& v) {
    if (v.isNull()) return TDateTime();
    const TDateTime t = v.toDateTime();
    return t.value == Donusumler::BosTarihIsareti ? TDateTime() : t;
}

int32_t VarTamsayi(const Variant& v) {
    return v.isNull() ? 0 : v.toInt();
}
int64_t VarInt64(const Variant& v) {
    return v.isNull() ? 0 : v.toInt64();
}
double VarSayi(const Variant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

bool VarMantiksalTF(const Variant& v) {
    if (v.isNullOrEmpty()) return false;
    // Numbers are judged by value before the text test: the number 2 is true, while the text "2"
    // is false because it holds neither T nor 1.
    if (v.isOrdinal()) return v.toInt64() != 0;
    if (v.isFloat()) return v.toDouble() != 0;
    const QString s = v.toString().trimmed().toUpper();
    return s.contains(u'T') || s.contains(u'1');
}

QString VarTFMetni(const Variant& v) {
    return VarMantiksalTF(v) ? QStringLiteral("T") : QStringLiteral("F");
}

void UyariKutusu(const QString& Metin) {
    VeriTasarimi::VeriMesajlari().UyariKutusu(Metin, QStringLiteral("Dikkkat"));
}

bool TirnakGerekli(const QString& Ad) {
    if (Ad.isEmpty() || Ad.startsWith(u'"')) return false;
    // Firebird folds an unquoted name to upper case, so a name with small letters would be looked
    // up under another spelling if it were written without quotes.
    return !fb::IsPlainName(Ad) || Donusumler::AsciiBuyukHarf(Ad) != Ad || fb::IsReservedWord(Ad);
}

QString IsimBicimle(const QString& Ad, int Dialect) {
    // In dialect 1 double quotes enclose a string, so a name cannot be quoted there.
    if (Dialect == 1) return Ad.trimmed().toUpper();
    return TirnakGerekli(Ad) ? fb::QuotedName(Ad) : Ad;
}

bool SozdeAlanMi(const QString& AlanAdi) {
    const QString a = AlanAdi.trimmed();
    return a == QLatin1String("(") || a == QLatin1String(")") ||
           a.compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0 ||
           a.compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0;
}

QString TabloAdlariniBicimle(int Dialect, const QString& Metin) {
    // One name (no separator): the one part is the name without its blanks.
    if (!Metin.contains(u',') && !Metin.contains(u';') && !Metin.contains(u' '))
        return IsimBicimle(Metin.trimmed(), Dialect);
    // With dialect 3, "MUSTERI;Satis" becomes MUSTERI, "Satis", where only the second name gets
    // quotes.
    QStringList parcalar = MetniParcala(Metin, QStringLiteral(",; "), true);
    if (parcalar.isEmpty()) parcalar << Metin;
    for (QString& p : parcalar)
        p = IsimBicimle(p, Dialect);
    return parcalar.join(QStringLiteral(", "));
}

// Without a match Name stays empty, which is how a caller can tell that nothing was found.
TFirebirdFieldInfo AlanNumarasiylaBul(const VeriTasarimi::TVeriTAsarimi* Tasarim, const QString& TabloAdi,
                                      int AlanNo) {
    TFirebirdFieldInfo sonuc;
    const VeriTasarimi::TFirebirdTableCreator* t = Tasarim ? Tasarim->TabloBul(TabloAdi) : nullptr;
    if (!t) return sonuc;
    for (const auto& a : t->FieldDefs()) {
        const QString& acik = a->Aciklama;
        // The size is tested first because positions 3 and 4 are read right after it. A
        // description such as "012 - Ad" passes and matches the number 12.
        if (acik.size() < 5 || acik[3] != u' ' || acik[4] != u'-') continue;
        if (Donusumler::MetniTamsayiyaCevir(acik.left(3)) != AlanNo) continue;
        sonuc.Name = a->Name;
        sonuc.DataType = a->DataType;
        sonuc.Size = a->Size;
        return sonuc;
    }
    return sonuc;
}

// Letter case does not matter in the column name. The pointer still belongs to the table's field
// list, so the caller must not delete it or use it once that field is gone.
VeriTasarimi::TFirebirdFieldDef* AlanTanimiBul(const VeriTasarimi::TVeriTAsarimi* Tasarim,
                                               const QString& TabloAdi, const QString& AlanAdi) {
    const VeriTasarimi::TFirebirdTableCreator* t = Tasarim ? Tasarim->TabloBul(TabloAdi) : nullptr;
    if (!t) return nullptr;
    for (const auto& a : t->FieldDefs())
        if (a->Name.toUpper() == AlanAdi.toUpper()) return a.get();
    return nullptr;
}

VeriTasarimi::TFirebirdFieldType AlanVeriTipiBul(const VeriTasarimi::TVeriTAsarimi* Tasarim,
                                                 const QString& TabloAdi, const QString& AlanAdi) {
    const VeriTasarimi::TFirebirdFieldDef* a = AlanTanimiBul(Tasarim, TabloAdi, AlanAdi);
    return a ? a->DataType : VeriTasarimi::fbtString;
}

} // namespace MurvaDB
