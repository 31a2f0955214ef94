/*
 * Builds Firebird DDL, and one duplicate-key query, as text from design objects. AlanTipiSQL picks
 * the SQL type, AlanTanimi adds the column clauses to it, and the table builders put the results
 * into whole statements. A QStringList holds the parts of one statement, to be joined with
 * whitespace before it is run; OtomatikArtanSQL returns several such lists, in the order they must
 * run. The one piece of shared state is AyrilmisKelimeleriTirnakla, which SQLAdi reads at each
 * call.
 */
#include "core/schema/SemaDDL.h"
#include "core/lib/Donusumler.h"
#include "platform/firebird/Identifiers.h"

#include <QRegularExpression>

namespace VeriTasarimi {

bool AyrilmisKelimeleriTirnakla = true;

// VeriGocleri compares this text with the type it reads from the system tables, so a spelling such
// as DECIMAL(18,9) must stay as TAdim::TipMetni writes it; otherwise a column that already has the
// type would be rebuilt. A type that reaches the default, such as fbtBCD, gives an empty text.
QString AlanTipiSQL(TFirebirdFieldType Tip, int Size, int Precision, bool CharBooleanTipi) {
    switch (Tip) {
    case fbtString:
    case fbtWideString:
        return QStringLiteral("VARCHAR(%1)").arg(Size);
    case fbtSmallint:
        return QStringLiteral("SMALLINT");
    case fbtInteger:
    case fbtWord:
    case fbtAutoInc:
        return QStringLiteral("INTEGER");
    case fbtBoolean:
        return CharBooleanTipi ? QStringLiteral("CHAR(1)") : QStringLiteral("SMALLINT");
    case fbtFloat:
        return QStringLiteral("DECIMAL(18,9)");
    case fbtCurrency:
        return QStringLiteral("DECIMAL(18,4)");
    case fbtSmallCurrency:
        return QStringLiteral("DECIMAL(10,2)");
    case fbtDecimal:
        return QStringLiteral("DECIMAL(%1,%2)").arg(Size).arg(Precision);
    case fbtDate:
        return QStringLiteral("DATE");
    case fbtTime:
        return QStringLiteral("TIME");
    case fbtDateTime:
    case fbtTimeStamp:
        return QStringLiteral("TIMESTAMP");
    case fbtBytes:
    case fbtVarBytes:
    case fbtTypedBinary:
        return QStringLiteral("CHAR(%1)").arg(Size);
    case fbtFixedChar:
    case fbtByte:
        return QStringLiteral("CHAR(1)");
    case fbtBlob:
        return QStringLiteral("BLOB");
    case fbtMemo:
    case fbtFmtMemo:
        return Size > 0 ? QStringLiteral("BLOB SUB_TYPE TEXT SEGMENT SIZE %1").arg(Size)
                        : QStringLiteral("BLOB SUB_TYPE TEXT");
    case fbtGraphic:
        return Size > 0 ? QStringLiteral("BLOB SUB_TYPE 0 SEGMENT SIZE %1").arg(Size)
                        : QStringLiteral("BLOB SUB_TYPE 0");
    case fbtDouble:
        return QStringLiteral("DOUBLE PRECISION");
    case fbtLargeint:
        return QStringLiteral("BIGINT");
    case fbtGuid:
        return QStringLiteral("CHAR(16) CHARACTER SET OCTETS");
    default:
        return {};
    }
}

// Narrower than class 1 of AlanTuruSinifi: fbtTypedBinary and fbtByte become CHAR columns without
// a character set clause. fbtGuid must stay out too, since its type text already holds CHARACTER
// SET and a second one would be a syntax error.
bool KarakterTipliMi(TFirebirdFieldType Tip) {
    return Tip == fbtString || Tip == fbtBytes || Tip == fbtVarBytes || Tip == fbtFixedChar ||
           Tip == fbtWideString;
}

int AlanTuruSinifi(TFirebirdFieldType Tip, bool CharBooleanTipi) {
    switch (Tip) {
    case fbtString:
    case fbtBytes:
    case fbtVarBytes:
    case fbtTypedBinary:
    case fbtFixedChar:
    case fbtWideString:
    case fbtByte:
        return 1;
    case fbtBoolean:
        // Follows the form AlanTipiSQL gives a boolean for the same flag, CHAR(1) or SMALLINT.
        return CharBooleanTipi ? 1 : 2;
    case fbtSmallint:
    case fbtInteger:
    case fbtWord:
    case fbtFloat:
    case fbtCurrency:
    case fbtSmallCurrency:
    case fbtDecimal:
    case fbtBCD:
    case fbtAutoInc:
    case fbtDouble:
    case fbtLargeint:
        return 2;
    case fbtDate:
    case fbtTime:
    case fbtDateTime:
    case fbtTimeStamp:
        return 3;
    case fbtBlob:
    case fbtMemo:
    case fbtGraphic:
    case fbtFmtMemo:
        return 4;
    default:
        return 0;
    }
}

// Looks at the classes alone. fbtInteger to fbtDate is 2 against 3 and is refused; fbtString to
// fbtDate is 1 against 3 and is allowed, though a value that is no date still makes the copying
// statement fail.
bool DonusturulebilirMi(TFirebirdFieldType Eski, TFirebirdFieldType Yeni, bool CharBooleanTipi) {
    const int a = AlanTuruSinifi(Eski, CharBooleanTipi);
    const int b = AlanTuruSinifi(Yeni, CharBooleanTipi);
    return !((a == 2 && b == 3) || (a == 3 && b == 2));
}

QString SQLMetni(const QString& Metin) {
    QString r = Metin;
    r.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

QString SakliAd(const QString& Ad) {
    return Donusumler::AsciiBuyukHarf(Ad);
}

// Only a name that gets quotes is trimmed and upper-cased; otherwise it comes back just as given,
// spaces included.
QString SQLAdi(const QString& Ad) {
    if (AyrilmisKelimeleriTirnakla && fb::IsReservedWord(Ad))
        return QLatin1Char('"') + SakliAd(Ad.trimmed()) + QLatin1Char('"');
    return Ad;
}

QString SQLAdListesi(const QString& Alanlar) {
    QStringList parcalar = Alanlar.split(QLatin1Char(','));
    for (QString& p : parcalar) {
        const QString ad = p.trimmed();
        if (ad.isEmpty() || SQLAdi(ad) == ad) continue;
        // ad was cut from p itself, so it is found, and the spaces around it are kept: KOD, Order
        // becomes KOD, "ORDER" when Order is a reserved word.
        const qsizetype bas = p.indexOf(ad);
        p = p.left(bas) + SQLAdi(ad) + p.mid(bas + ad.size());
    }
    return parcalar.join(QLatin1Char(','));
}

bool UsrNesnesiMi(const QString& Ad) {
    return Ad.left(4).toLower() == QLatin1String("usr_");
}

// The clauses stand in the order Firebird's grammar asks for, with COLLATE last. With the default
// settings, a required fbtString of size 20 and default A gives VARCHAR(20) CHARACTER SET WIN1254
// DEFAULT 'A' NOT NULL COLLATE PXW_TURK.
QString AlanTanimi(const TFirebirdFieldDef& Alan, const TDDLAyarlari& Ayarlar) {
    const bool metin = KarakterTipliMi(Alan.DataType);
    QString r = AlanTipiSQL(Alan.DataType, Alan.Size, Alan.Precision, Ayarlar.CharBooleanTipi);
    if (metin) {
        const QString karakterSeti = Alan.KarakterSeti.trimmed();
        r += QStringLiteral(" CHARACTER SET ") +
             (karakterSeti.isEmpty() ? Ayarlar.KarakterSeti : karakterSeti);
    }
    // Empty means no default. For a type that is not text the default goes in unquoted, so it can
    // be a number or an expression.
    if (!Alan.DefaultData.isEmpty())
        r += QStringLiteral(" DEFAULT ") + (metin ? SQLMetni(Alan.DefaultData) : Alan.DefaultData);
    if (Alan.Required) r += QStringLiteral(" NOT NULL");
    // A key column needs NOT NULL; it is added here only when Required has not written it already.
    // The key is a clause of the column itself, so no more than one column of a table can carry
    // it.
    if (Alan.PrimaryKey) {
        if (!Alan.Required) r += QStringLiteral(" NOT NULL");
        r += QStringLiteral(" PRIMARY KEY");
    }
    if (metin) {
        const QString dizilim = Alan.Dizilim.trimmed();
        r += QStringLiteral(" COLLATE ") + (dizilim.isEmpty() ? Ayarlar.Siralama : dizilim);
    }
    return r;
}

QStringList TabloOlusturSQL(const TFirebirdTableCreator& Tablo, const TDDLAyarlari& Ayarlar) {
    QStringList r{QStringLiteral("CREATE TABLE ") + SQLAdi(Tablo.TableName) + QStringLiteral(" (")};
    const int n = Tablo.FieldDefs().Count();
    for (int i = 0; i < n; ++i) {
        const TFirebirdFieldDef& a = *Tablo.FieldDefs().Items(i);
        r << SQLAdi(a.Name) + QLatin1Char(' ') + AlanTanimi(a, Ayarlar) +
                 (i < n - 1 ? QStringLiteral(",") : QString());
    }
    r << QStringLiteral(");");
    return r;
}

// All columns go into one statement, so the server adds them together or not at all.
QStringList AlanEkleSQL(const QString& TabloAdi, const std::vector<const TFirebirdFieldDef*>& Alanlar,
                        const TDDLAyarlari& Ayarlar) {
    if (Alanlar.empty()) return {};
    QStringList r{QStringLiteral("ALTER TABLE ") + SQLAdi(TabloAdi) + QLatin1Char(' ')};
    for (std::size_t i = 0; i < Alanlar.size(); ++i)
        r << QStringLiteral("ADD ") + SQLAdi(Alanlar[i]->Name) + QLatin1Char(' ') +
                 AlanTanimi(*Alanlar[i], Ayarlar) +
                 (i + 1 < Alanlar.size() ? QStringLiteral(",") : QString());
    r.last() = r.last() + QLatin1Char(';');
    return r;
}

// ALTER COLUMN TYPE takes no default, NOT NULL or key, so AlanTanimi cannot be used. The character
// set is added without a look at the type, which makes this a statement for text columns.
QStringList AlanGenisletSQL(const QString& TabloAdi, const TFirebirdFieldDef& Alan,
                            const TDDLAyarlari& Ayarlar) {
    QString karakterSeti = Alan.KarakterSeti.trimmed();
    if (karakterSeti.isEmpty()) karakterSeti = Ayarlar.KarakterSeti.trimmed();
    QString ek;
    if (!karakterSeti.isEmpty()) {
        ek = QStringLiteral(" CHARACTER SET ") + karakterSeti;
        if (!Alan.Dizilim.trimmed().isEmpty()) ek += QStringLiteral(" COLLATE ") + Alan.Dizilim.trimmed();
    }
    return {QStringLiteral("ALTER TABLE ") + SQLAdi(TabloAdi),
            QStringLiteral("ALTER COLUMN ") + SQLAdi(SakliAd(Alan.Name)),
            QStringLiteral("TYPE ") +
                AlanTipiSQL(Alan.DataType, Alan.Size, Alan.Precision, Ayarlar.CharBooleanTipi) + ek +
                QLatin1Char(';')};
}

QStringList AlanSilSQL(const QString& TabloAdi, const QString& AlanAdi) {
    return {QStringLiteral("ALTER TABLE ") + SQLAdi(TabloAdi),
            QStringLiteral("DROP ") + SQLAdi(SakliAd(AlanAdi))};
}

QStringList KisitSilSQL(const QString& TabloAdi, const QString& KisitAdi) {
    return {QStringLiteral("ALTER TABLE ") + SQLAdi(TabloAdi) + QLatin1Char(' '),
            QStringLiteral("DROP CONSTRAINT ") + SQLAdi(KisitAdi) + QStringLiteral("; ")};
}

QStringList IndeksSilSQL(const QString& IndeksAdi) {
    return {QStringLiteral("DROP INDEX ") + SQLAdi(IndeksAdi)};
}

QStringList TabloSilSQL(const QString& TabloAdi) {
    return {QStringLiteral("DROP TABLE ") + SQLAdi(SakliAd(TabloAdi)) + QLatin1Char(';')};
}

// The steps in VeriGocleri write such names out by hand: table MUHFISI_TOPLAMLARI and column ID
// give MUHFISI_TOPLAMLARI_ID_AI. A changed pattern would leave them asking for a generator that is
// not there.
QString OtomatikArtanUreteci(const QString& TabloAdi, const QString& AlanAdi) {
    return TabloAdi + QLatin1Char('_') + AlanAdi + QStringLiteral("_AI");
}

QString OtomatikArtanTetikleyicisi(const QString& TabloAdi, const QString& AlanAdi) {
    return QStringLiteral("TG_") + TabloAdi + QLatin1Char('_') + AlanAdi;
}

// Three statements in a needed order: the trigger calls the generator, so that has to exist first.
// Starting from 0, the first GEN_ID(g,1) returns 1. The trigger acts only on a NULL column, so a
// key given by the INSERT is kept and does not move the generator. Each statement is its own list,
// because the trigger's body holds a semicolon that is no statement end.
std::vector<QStringList> OtomatikArtanSQL(const QString& TabloAdi, const QString& AlanAdi) {
    const QString g = OtomatikArtanUreteci(TabloAdi, AlanAdi);
    const QString alan = SQLAdi(AlanAdi);
    return {
        {QStringLiteral("CREATE GENERATOR ") + g},
        {QStringLiteral("SET GENERATOR ") + g + QStringLiteral(" TO 0")},
        {QStringLiteral("CREATE TRIGGER ") + OtomatikArtanTetikleyicisi(TabloAdi, AlanAdi) +
             QStringLiteral(" FOR ") + SQLAdi(TabloAdi),
         QStringLiteral("ACTIVE BEFORE INSERT POSITION 0"), QStringLiteral("AS"), QStringLiteral("begin"),
         QStringLiteral("IF (NEW.") + alan + QStringLiteral(" IS NULL) THEN NEW.") + alan +
             QStringLiteral("=GEN_ID(") + g + QStringLiteral(",1);"),
         QStringLiteral("end")},
    };
}

namespace {

// Benzersiz alone decides on UNIQUE; fixUnique in the options is not looked at here, which is how
// DuzIndeksSQL leaves it out. An index with an Ifade is built on that expression and its Fields
// are ignored.
QStringList IndeksOlusturSQL(const QString& TabloAdi, const TFirebirdIndexDef& Indeks, bool Benzersiz) {
    QStringList r{QStringLiteral("CREATE ")};
    if (Benzersiz) r << QStringLiteral("UNIQUE ");
    if (Indeks.Options.contains(fixDescending)) r << QStringLiteral("DESCENDING ");
    if (!Indeks.Ifade.trimmed().isEmpty())
        r << QStringLiteral("INDEX ") + SQLAdi(Indeks.Name) + QStringLiteral(" ON ") + SQLAdi(TabloAdi) +
                 QStringLiteral(" COMPUTED BY (") + Indeks.Ifade.trimmed() + QStringLiteral(");");
    else
        r << QStringLiteral("INDEX ") + SQLAdi(Indeks.Name) + QStringLiteral(" ON ") + SQLAdi(TabloAdi) +
                 QLatin1Char('(') + SQLAdListesi(Indeks.Fields) + QStringLiteral(");");
    return r;
}

} // namespace

// A Firebird foreign key can refer only to a primary key or a unique constraint, not to a plain
// unique index, hence the constraint form. That form uses only the name and the columns; sort
// direction and Ifade play no part.
QStringList IndeksSQL(const QString& TabloAdi, const TFirebirdIndexDef& Indeks, bool KisitOlarak) {
    if (KisitOlarak)
        return {QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 UNIQUE (%3);")
                    .arg(SQLAdi(TabloAdi), SQLAdi(Indeks.Name), SQLAdListesi(Indeks.Fields))};
    return IndeksOlusturSQL(TabloAdi, Indeks, Indeks.Options.contains(fixUnique));
}

QStringList DuzIndeksSQL(const QString& TabloAdi, const TFirebirdIndexDef& Indeks) {
    return IndeksOlusturSQL(TabloAdi, Indeks, false);
}

// GROUP BY puts NULLs into one group, and the WHERE drops rows whose columns are all NULL. For A,B
// two rows (1,NULL) are reported and two rows (NULL,NULL) are not. At least one column name is
// needed, or the WHERE and GROUP BY would be empty.
QString TekrarEdenAnahtarSQL(const QString& TabloAdi, const QString& Alanlar) {
    QStringList adlar, kosullar;
    for (const QString& p : Alanlar.split(QLatin1Char(','))) {
        if (p.trimmed().isEmpty()) continue;
        adlar << SQLAdi(p.trimmed());
        kosullar << adlar.last() + QStringLiteral(" IS NOT NULL");
    }
    return QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 GROUP BY %3 HAVING COUNT(*) > 1")
        .arg(SQLAdi(TabloAdi), kosullar.join(QStringLiteral(" OR ")), adlar.join(QStringLiteral(", ")));
}

QString ForeignKeyKuraliSQL(TFirebirdForeignKeyType Kural) {
    switch (Kural) {
    case fktCascade:
        return QStringLiteral("CASCADE");
    case fktSetNull:
        return QStringLiteral("SET NULL");
    case fktSetDefault:
        return QStringLiteral("SET DEFAULT");
    default:
        return QStringLiteral("NO ACTION");
    }
}

// The master columns must already be a primary key or a unique constraint, so IndeksSQL with
// KisitOlarak comes before this. The last part is an empty text when no index is named. IndexName
// is quoted exactly as written, so its letter case counts.
QStringList ForeignKeySQL(const QString& TabloAdi, const TFirebirdForeignKey& Anahtar) {
    return {QStringLiteral("ALTER TABLE ") + SQLAdi(TabloAdi),
            QStringLiteral("ADD CONSTRAINT ") + SQLAdi(Anahtar.Name) + QStringLiteral(" FOREIGN KEY (") +
                SQLAdListesi(Anahtar.Fields) + QStringLiteral(") REFERENCES ") + SQLAdi(Anahtar.MasterTable) +
                QLatin1Char('(') + SQLAdListesi(Anahtar.MasterFields) + QLatin1Char(')'),
            QStringLiteral(" ON DELETE ") + ForeignKeyKuraliSQL(Anahtar.Delete),
            QStringLiteral(" ON UPDATE ") + ForeignKeyKuraliSQL(Anahtar.Update),
            Anahtar.IndexName.isEmpty()
                ? QString()
                : QStringLiteral(" USING INDEX \"") + Anahtar.IndexName + QLatin1Char('"')};
}

// ALTER TRIGGER takes no table, so FOR is written only for a new trigger. The code has to begin
// with what follows that line, such as ACTIVE BEFORE INSERT.
QString TriggerSQL(const QString& TabloAdi, const TFirebirdTrigger& Tetikleyici, bool Mevcut) {
    if (Mevcut)
        return QStringLiteral("ALTER TRIGGER ") + SQLAdi(Tetikleyici.Name) + QLatin1Char('\n') +
               Tetikleyici.Code.Text();
    return QStringLiteral("CREATE TRIGGER ") + SQLAdi(Tetikleyici.Name) + QLatin1Char('\n') +
           QStringLiteral("FOR ") + SQLAdi(TabloAdi) + QLatin1Char('\n') + Tetikleyici.Code.Text();
}

QString ProsedurSQL(const TFirebirdStoredProcedure& Prosedur, bool Mevcut) {
    return (Mevcut ? QStringLiteral("ALTER PROCEDURE ") : QStringLiteral("CREATE PROCEDURE ")) +
           SQLAdi(Prosedur.Name) + QLatin1Char('\n') + Prosedur.Code.Text();
}

// RECREATE covers a missing and an existing view alike, so no Mevcut flag is needed.
QString ViewSQL(const TVeriTasarimiView& View) {
    QString metin = View.ViewSQL.Text();
    // A text without its leading "AS" gets one, so that the statement is valid.
    static const QRegularExpression asIle(QStringLiteral("^\\s*AS\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!asIle.match(metin).hasMatch()) metin = QStringLiteral("AS\n") + metin;
    return QStringLiteral("RECREATE VIEW ") + SQLAdi(View.ViewName.trimmed()) + QLatin1Char('\n') + metin;
}

// 25 characters and the four of _TMP make 29 at most, within the 31 that older Firebird servers
// allow for a name. Columns alike in their first 25 characters share one temporary name, so their
// changes cannot overlap.
QString GeciciAlanAdi(const QString& AlanAdi) {
    return (AlanAdi.size() > 25 ? AlanAdi.left(25) : AlanAdi) + QStringLiteral("_TMP");
}

// The order to run is GeciciEkle, Kopyala, then EskiyiSil and GeciciyiAdlandir; the new column
// must be committed before Kopyala can use it. GeciciyiSil backs out while the old column still
// holds the values.
TTipDegisimiSQL TipDegisimiSQL(const QString& TabloAdi, const QString& AlanAdi, TFirebirdFieldType EskiTip,
                               TFirebirdFieldType YeniTip, int Size, int Precision, bool CharBooleanTipi) {
    TTipDegisimiSQL r;
    r.GeciciAlan = GeciciAlanAdi(AlanAdi);
    r.YeniTip = AlanTipiSQL(YeniTip, Size, Precision, false);
    const QString t = SQLAdi(TabloAdi);
    const QString a = SQLAdi(AlanAdi);
    const QString g = SQLAdi(r.GeciciAlan);
    r.GeciciEkle = QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(t, g, r.YeniTip);
    const bool yeniMetin = AlanTuruSinifi(YeniTip, CharBooleanTipi) == 1;
    const bool eskiMetin = AlanTuruSinifi(EskiTip, CharBooleanTipi) == 1;
    // SUBSTRING cuts a text to Size, because Firebird raises an error when a longer value is
    // stored: with Size 3, ABCDE becomes ABC. In the last form the one arg(Size) fills both places
    // marked %4.
    if (!yeniMetin)
        r.Kopyala = QStringLiteral("UPDATE %1 SET %2=CAST(%3 AS %4)").arg(t, g, a, r.YeniTip);
    else if (eskiMetin)
        r.Kopyala = QStringLiteral("UPDATE %1 SET %2=SUBSTRING(%3 from 1 for %4)").arg(t, g, a).arg(Size);
    else
        r.Kopyala = QStringLiteral("UPDATE %1 SET %2=SUBSTRING(CAST(%3 AS VARCHAR(%4)) from 1 for %4)")
                        .arg(t, g, a)
                        .arg(Size);
    r.EskiyiSil = QStringLiteral("ALTER TABLE %1 DROP %2").arg(t, a);
    r.GeciciyiAdlandir =
        QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TO %3").arg(t, g, SQLAdi(SakliAd(AlanAdi)));
    r.GeciciyiSil = QStringLiteral("ALTER TABLE %1 DROP %2").arg(t, g);
    return r;
}

} // namespace VeriTasarimi
