#include "core/db/MurvaDB.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"

#include <QSet>
#include <cmath>

namespace MurvaDB {

QStringList MetniParcala(const QString& Metin, const QString& Ayiraclar, bool BoslariAtla) {
    QStringList sonuc;
    QString parca;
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
    QString r = Metin;
    for (QChar& c : r) {
        switch (c.unicode()) {
        case u'i':
            c = u'İ';
            break;
        case u'ç':
            c = u'Ç';
            break;
        case u'ö':
            c = u'Ö';
            break;
        case u'ü':
            c = u'Ü';
            break;
        case u'ğ':
            c = u'Ğ';
            break;
        case u'ı':
            c = u'I';
            break;
        case u'ş':
            c = u'Ş';
            break;
        default:
            if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
        }
    }
    return r;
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
    Gun = Donusumler::MetniTamsayiyaCevir(Metin.mid(0, 2));
    Ay = Donusumler::MetniTamsayiyaCevir(Metin.mid(3, 2));
    Yil = Donusumler::MetniTamsayiyaCevir(Metin.mid(6, 4));
    return true;
}

TDateTime MetniTariheCevir(const QString& Metin) {
    if (Metin.trimmed().isEmpty()) return TDateTime();
    int g = 0, a = 0, y = 0;
    TarihMetniniParcala(Metin, g, a, y);
    if (DateTimeUtils::IsValidDate(y, a, g)) return DateTimeUtils::EncodeDate(y, a, g);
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
    if (v.isOrdinal()) return v.toInt64() != 0;
    if (v.isFloat()) return v.toDouble() != 0;
    const QString s = v.toString().trimmed().toUpper();
    return s.contains(u'T') || s.contains(u'1');
}

QString VarTFMetni(const Variant& v) {
    return VarMantiksalTF(v) ? QStringLiteral("T") : QStringLiteral("F");
}

void UyariKutusu(const QString& Metin) {
    if (UyariKutusuGoster)
        UyariKutusuGoster(Metin, QStringLiteral("Dikkkat"));
    else
        DuzMesaj(Metin);
}

namespace {
const QSet<QString>& AyrilmisKelimeler() {
    static const QSet<QString> s = [] {
        const char* const k[] = {"ADD",
                                 "ADMIN",
                                 "ALL",
                                 "ALTER",
                                 "AND",
                                 "ANY",
                                 "AS",
                                 "AT",
                                 "AVG",
                                 "BEGIN",
                                 "BETWEEN",
                                 "BIGINT",
                                 "BIT_LENGTH",
                                 "BLOB",
                                 "BOOLEAN",
                                 "BOTH",
                                 "BY",
                                 "CASE",
                                 "CAST",
                                 "CHAR",
                                 "CHAR_LENGTH",
                                 "CHARACTER",
                                 "CHARACTER_LENGTH",
                                 "CHECK",
                                 "CLOSE",
                                 "COLLATE",
                                 "COLUMN",
                                 "COMMIT",
                                 "CONNECT",
                                 "CONSTRAINT",
                                 "CORR",
                                 "COUNT",
                                 "COVAR_POP",
                                 "COVAR_SAMP",
                                 "CREATE",
                                 "CROSS",
                                 "CURRENT",
                                 "CURRENT_CONNECTION",
                                 "CURRENT_DATE",
                                 "CURRENT_ROLE",
                                 "CURRENT_TIME",
                                 "CURRENT_TIMESTAMP",
                                 "CURRENT_TRANSACTION",
                                 "CURRENT_USER",
                                 "CURSOR",
                                 "DATE",
                                 "DAY",
                                 "DEC",
                                 "DECIMAL",
                                 "DECLARE",
                                 "DEFAULT",
                                 "DELETE",
                                 "DELETING",
                                 "DETERMINISTIC",
                                 "DISCONNECT",
                                 "DISTINCT",
                                 "DOUBLE",
                                 "DROP",
                                 "ELSE",
                                 "END",
                                 "ESCAPE",
                                 "EXECUTE",
                                 "EXISTS",
                                 "EXTERNAL",
                                 "EXTRACT",
                                 "FALSE",
                                 "FETCH",
                                 "FILTER",
                                 "FLOAT",
                                 "FOR",
                                 "FOREIGN",
                                 "FROM",
                                 "FULL",
                                 "FUNCTION",
                                 "GDSCODE",
                                 "GLOBAL",
                                 "GRANT",
                                 "GROUP",
                                 "HAVING",
                                 "HOUR",
                                 "IN",
                                 "INDEX",
                                 "INNER",
                                 "INSENSITIVE",
                                 "INSERT",
                                 "INSERTING",
                                 "INT",
                                 "INTEGER",
                                 "INTO",
                                 "IS",
                                 "JOIN",
                                 "LEADING",
                                 "LEFT",
                                 "LIKE",
                                 "LONG",
                                 "LOWER",
                                 "MAX",
                                 "MERGE",
                                 "MIN",
                                 "MINUTE",
                                 "MONTH",
                                 "NATIONAL",
                                 "NATURAL",
                                 "NCHAR",
                                 "NO",
                                 "NOT",
                                 "NULL",
                                 "NUMERIC",
                                 "OCTET_LENGTH",
                                 "OF",
                                 "OFFSET",
                                 "ON",
                                 "ONLY",
                                 "OPEN",
                                 "OR",
                                 "ORDER",
                                 "OUTER",
                                 "OVER",
                                 "PARAMETER",
                                 "PLAN",
                                 "POSITION",
                                 "POST_EVENT",
                                 "PRECISION",
                                 "PRIMARY",
                                 "PROCEDURE",
                                 "RDB$DB_KEY",
                                 "RDB$RECORD_VERSION",
                                 "REAL",
                                 "RECORD_VERSION",
                                 "RECREATE",
                                 "RECURSIVE",
                                 "REFERENCES",
                                 "REGR_AVGX",
                                 "REGR_AVGY",
                                 "REGR_COUNT",
                                 "REGR_INTERCEPT",
                                 "REGR_R2",
                                 "REGR_SLOPE",
                                 "REGR_SXX",
                                 "REGR_SXY",
                                 "REGR_SYY",
                                 "RELEASE",
                                 "RETURN",
                                 "RETURNING_VALUES",
                                 "RETURNS",
                                 "REVOKE",
                                 "RIGHT",
                                 "ROLLBACK",
                                 "ROW",
                                 "ROW_COUNT",
                                 "ROWS",
                                 "SAVEPOINT",
                                 "SCROLL",
                                 "SECOND",
                                 "SELECT",
                                 "SENSITIVE",
                                 "SET",
                                 "SIMILAR",
                                 "SMALLINT",
                                 "SOME",
                                 "SQLCODE",
                                 "SQLSTATE",
                                 "START",
                                 "STDDEV_POP",
                                 "STDDEV_SAMP",
                                 "SUM",
                                 "TABLE",
                                 "THEN",
                                 "TIME",
                                 "TIMESTAMP",
                                 "TO",
                                 "TRAILING",
                                 "TRIGGER",
                                 "TRIM",
                                 "TRUE",
                                 "UNION",
                                 "UNIQUE",
                                 "UNKNOWN",
                                 "UPDATE",
                                 "UPDATING",
                                 "UPPER",
                                 "USER",
                                 "USING",
                                 "VALUE",
                                 "VALUES",
                                 "VAR_POP",
                                 "VAR_SAMP",
                                 "VARCHAR",
                                 "VARIABLE",
                                 "VARYING",
                                 "VIEW",
                                 "WHEN",
                                 "WHERE",
                                 "WHILE",
                                 "WITH",
                                 "YEAR"};
        QSet<QString> r;
        for (const char* w : k)
            r.insert(QString::fromLatin1(w));
        return r;
    }();
    return s;
}
} // namespace

bool TirnakGerekli(const QString& Ad) {
    if (Ad.isEmpty() || Ad.startsWith(u'"')) return false;
    for (qsizetype i = 0; i < Ad.size(); ++i) {
        const char16_t c = Ad[i].unicode();
        const bool harf = c >= u'A' && c <= u'Z';
        const bool rakam = c >= u'0' && c <= u'9';
        if (i == 0 && rakam) return true;
        if (harf || rakam) continue;
        if (i > 0 && (c == u'#' || c == u'$' || c == u'%' || c == u'_')) continue;
        return true;
    }
    return AyrilmisKelimeler().contains(Ad);
}

QString IsimBicimle(const QString& Ad, int Dialect) {
    if (Dialect == 1) return Ad.trimmed().toUpper();
    if (!TirnakGerekli(Ad)) return Ad;
    QString q = Ad;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QString TabloAdlariniBicimle(int Dialect, const QString& Metin) {
    QStringList parcalar = MetniParcala(Metin, QStringLiteral(",; "), true);
    if (parcalar.isEmpty()) parcalar << Metin;
    for (QString& p : parcalar)
        p = IsimBicimle(p, Dialect);
    return parcalar.join(QStringLiteral(", "));
}

TFirebirdFieldInfo AlanNumarasiylaBul(const VeriTasarimi::TVeriTAsarimi* Tasarim, const QString& TabloAdi,
                                      int AlanNo) {
    TFirebirdFieldInfo sonuc;
    const VeriTasarimi::TFirebirdTableCreator* t = Tasarim ? Tasarim->TabloBul(TabloAdi) : nullptr;
    if (!t) return sonuc;
    for (const auto& a : t->FieldDefs()) {
        const QString& acik = a->Aciklama;
        if (acik.size() < 5 || acik[3] != u' ' || acik[4] != u'-') continue;
        if (Donusumler::MetniTamsayiyaCevir(acik.left(3)) != AlanNo) continue;
        sonuc.Name = a->Name;
        sonuc.DataType = a->DataType;
        sonuc.Size = a->Size;
        return sonuc;
    }
    return sonuc;
}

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
