/*
 * Does the SQL console's text and database work with no widget involved. One group of functions is
 * pure text: splitting a script, finding parameter names, reading and writing the query file, and
 * turning a server's error text into a range of characters. The other group talks to Firebird,
 * with catalogue look-ups and the plan each on a read transaction of their own, while statements,
 * cell updates and the version change run in a transaction the caller passes in. A result becomes
 * editable by chaining SorguTablosu, AnahtarAlanlari and HucreYaz: the table is read from the
 * statement, its key from the catalogue, and the key then picks the row to update.
 */
#include "modules/datamanager/SQLKonsolu.h"

#include "core/db/TabloXml.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Identifiers.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace SQLKonsolu {

namespace {

// Walks the text and reports each character outside strings, quoted names and comments.
template <typename F> void KodKarakterleri(const QString& t, F&& f) {
    // The index moves past a whole string or comment in one step, so f sees only code characters,
    // in rising order. The quote marks and comment marks themselves are not reported either.
    const int n = int(t.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A doubled quote stays inside the string: in 'A''B' the scan jumps over the pair and
            // stops at the last mark. Without a closing mark the string runs to the end of the
            // text.
            int j = i + 1;
            while (j < n) {
                if (t[j] == c) {
                    if (j + 1 < n && t[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && t[i + 1] == QLatin1Char('-')) {
            // Stops on the line break, which the outer loop then steps over, so the code on the
            // next line is reported again.
            while (i < n && t[i] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && t[i + 1] == QLatin1Char('*')) {
            const int son = int(t.indexOf(QLatin1String("*/"), i + 2));
            i = son < 0 ? n : son + 1;
        } else {
            f(i);
        }
    }
}

// The delimiters that end a word, shared by the parameter names and the error ranges. Quote marks
// and ":" are not among them, so ParametreAdlari tests for those itself.
bool SinirKarakteri(QChar c) {
    static const QString sinirlar = QStringLiteral(" !()*+,-./;<=>[\\]|\t\r\n");
    return sinirlar.contains(c);
}

} // namespace

// Each ";" in code closes the part that began after the previous one, and the remaining text is
// the last part, so a final ";" is optional. "A; B;" gives "A" and "B": the empty tail is dropped.
QStringList BetikBol(const QString& Metin) {
    QStringList parcalar;
    int bas = 0;
    auto ekle = [&](int son) {
        const QString p = Metin.mid(bas, son - bas).trimmed();
        // The part is scanned again by itself; it counts only if a character other than white
        // space lies outside comments and strings.
        bool kod = false;
        KodKarakterleri(p, [&](int i) { kod = kod || !p[i].isSpace(); });
        if (kod) parcalar << p;
    };
    KodKarakterleri(Metin, [&](int i) {
        if (Metin[i] == QLatin1Char(';')) {
            ekle(i);
            bas = i + 1;
        }
    });
    ekle(int(Metin.size()));
    return parcalar;
}

QStringList ParametreAdlari(const QString& Metin) {
    QStringList adlar;
    KodKarakterleri(Metin, [&](int i) {
        if (Metin[i] != QLatin1Char(':')) return;
        int j = i + 1;
        // A second ":" or a quote ends the name too. A ":" followed directly by a delimiter gives
        // an empty name and is passed over.
        while (j < Metin.size() && !SinirKarakteri(Metin[j]) && Metin[j] != QLatin1Char(':') &&
               Metin[j] != QLatin1Char('\'') && Metin[j] != QLatin1Char('"'))
            ++j;
        const QString ad = Metin.mid(i + 1, j - i - 1).trimmed();
        if (ad.isEmpty()) return;
        // The first spelling wins: ":Kod ... :KOD" gives only "Kod".
        for (const QString& a : adlar)
            if (a.compare(ad, Qt::CaseInsensitive) == 0) return;
        adlar << ad;
    });
    return adlar;
}

// Kept rows stay in their old order and new names are appended after them, so the result need not
// follow the text's order. With rows B, A and names A, B, C the result is B, A, C.
QList<Parametre> ParametreleriEsle(const QList<Parametre>& Satirlar, const QStringList& Adlar) {
    QList<Parametre> sonuc;
    for (const Parametre& p : Satirlar)
        if (Adlar.contains(p.first, Qt::CaseInsensitive)) sonuc << p;
    for (const QString& ad : Adlar) {
        bool var = false;
        for (const Parametre& p : sonuc)
            var = var || p.first.compare(ad, Qt::CaseInsensitive) == 0;
        if (!var) sonuc << Parametre(ad, QString());
    }
    return sonuc;
}

QString SorguDosyasiMetni(const SorguDosyasi& Dosya) {
    QString t;
    if (!Dosya.Parametreler.isEmpty()) {
        t += QStringLiteral("/* PARAMETRELER\r\n");
        for (const Parametre& p : Dosya.Parametreler)
            t += p.first + QLatin1Char('=') + p.second + QStringLiteral("\r\n");
        t += QStringLiteral("*/\r\n");
    }
    // Line ends are first brought down to "\n" and only then widened; widening directly would turn
    // an existing "\r\n" into "\r\r\n".
    QString sql = Dosya.SQL;
    sql.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t + sql;
}

SorguDosyasi SorguDosyasiCoz(const QString& Metin) {
    QString t = Metin;
    // With line ends reduced to "\n" the header and closing lines can be compared as whole lines,
    // whichever line ends the file was written with.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList satirlar = t.split(QLatin1Char('\n'));
    SorguDosyasi d;
    int bas = int(satirlar.indexOf(QStringLiteral("/* PARAMETRELER")));
    if (bas < 0) {
        d.SQL = t;
        return d;
    }
    int i = bas + 1;
    for (; i < satirlar.size() && satirlar[i] != QLatin1String("*/"); ++i) {
        QStringList p = satirlar[i].split(QLatin1Char('='));
        for (QString& s : p)
            s = s.trimmed();
        // A line "AD=" leaves only the name after empty pieces are dropped, and p.value(1) then
        // supplies an empty value. Blank lines give no parameter.
        p.removeAll(QString());
        if (!p.isEmpty()) d.Parametreler << Parametre(p[0], p.value(1));
    }
    // Without a closing line the whole file is the SQL text.
    d.SQL = i < satirlar.size() ? satirlar.mid(i + 1).join(QLatin1Char('\n')) : t;
    return d;
}

bool SorguDosyasiYaz(const QString& Yol, const SorguDosyasi& Dosya) {
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing query
    // file as it was.
    QSaveFile f(Yol);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(SorguDosyasiMetni(Dosya).toUtf8());
    return f.commit();
}

std::optional<SorguDosyasi> SorguDosyasiOku(const QString& Yol) {
    QFile f(Yol);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return SorguDosyasiCoz(QString::fromUtf8(f.readAll()));
}

std::optional<HataYeri> HataKonumu(const QString& HataMetni) {
    const QString t = HataMetni.toLower();
    const int i = int(t.indexOf(QLatin1String(" line ")));
    if (i < 0) return std::nullopt;
    const QStringList p = t.mid(i + 6, 25).split(QLatin1Char(','));
    auto rakamlar = [](const QString& s) {
        QString r;
        for (QChar c : s)
            if (c.isDigit()) r += c;
        // A missing or unreadable number becomes 1, so both values can be used as one-based
        // positions.
        return std::max(1, r.toInt());
    };
    return HataYeri{rakamlar(p.value(0)), rakamlar(p.value(1))};
}

std::optional<HataAraligi> HataAraligiBul(const QString& SQL, const QString& HataMetni) {
    const auto yer = HataKonumu(HataMetni);
    if (!yer) return std::nullopt;
    // Walks to the start of the named line. When the text has fewer lines than the error says, the
    // last line is used.
    int satirBasi = 0;
    for (int i = 1; i < yer->Satir; ++i) {
        const int son = int(SQL.indexOf(QLatin1Char('\n'), satirBasi));
        if (son < 0) break;
        satirBasi = son + 1;
    }
    int satirSonu = int(SQL.indexOf(QLatin1Char('\n'), satirBasi));
    if (satirSonu < 0) satirSonu = int(SQL.size());
    int k = satirBasi;
    // Turns the byte column into a character index: in "AŞB" column 4 is index 2, as "Ş" takes two
    // bytes. A surrogate pair is stepped over as one character, since half of it cannot be encoded
    // by itself.
    for (int bayt = 1; k < satirSonu && bayt < yer->Sutun;) {
        const int n = SQL[k].isHighSurrogate() && k + 1 < satirSonu ? 2 : 1;
        bayt += int(QStringView(SQL).mid(k, n).toUtf8().size());
        k += n;
    }
    // A column's name may be qualified by its table or alias ("K.AD").
    const bool alan = HataMetni.contains(QLatin1String("column unknown"), Qt::CaseInsensitive);
    // The bounds are tested before the character is read, because the backward search below may
    // ask for the index just before the line.
    auto kelimede = [&](int i) {
        return i >= satirBasi && i < satirSonu &&
               (!SinirKarakteri(SQL[i]) || (alan && SQL[i] == QLatin1Char('.')));
    };
    int son = k;
    while (kelimede(son))
        ++son;
    // In "SELECT K.AD FROM T" an unknown column reported at column 8 starts at index 7 and selects
    // 7 to 11. Reported at column 12, the space after the name, it finds nothing forwards and
    // searches back to the same range.
    if (son > k || !alan) return HataAraligi{k, son};
    int bas = k;
    while (kelimede(bas - 1))
        --bas;
    return HataAraligi{bas, k};
}

// Each line of the statement becomes one Add call of a Pascal string, so quotes inside it are
// doubled.
QString KodOlustur(const QString& SQL) {
    QStringList satirlar{QStringLiteral("     with Sql do begin"), QStringLiteral("          Clear;")};
    QString t = SQL;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QString s : t.split(QLatin1Char('\n')))
        satirlar << QStringLiteral("          Add('") + s.replace(QLatin1Char('\''), QStringLiteral("''")) +
                        QStringLiteral("');");
    satirlar << QStringLiteral("     end;");
    return satirlar.join(QStringLiteral("\r\n"));
}

// The name is cut at the first space, line break, comma, bracket or semicolon: "select * from CARI
// C" gives "CARI". Quotes around a name stay, as the functions that take the name treat a quoted
// one differently.
QString SorguTablosu(const QString& SQL) {
    const int i = int(SQL.indexOf(QLatin1String("FROM "), 0, Qt::CaseInsensitive));
    if (i < 0) return {};
    QString t = SQL.mid(i + 5).trimmed();
    const int son = int(t.indexOf(QRegularExpression(QStringLiteral("[\\r\\n (,;]"))));
    return son < 0 ? t : t.left(son);
}

QStringList AnahtarAlanlari(fb::Database* Db, const QString& Tablo) {
    if (Tablo.isEmpty()) return {};
    // The statement is declared after the transaction and is therefore destroyed before it, on an
    // exception as well.
    fb::Transaction tr(Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement s(Db, &tr);
    s.SetSQL(QStringLiteral(
        "SELECT TRIM(RC.RDB$CONSTRAINT_NAME), TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS RC"
        " JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME"
        " WHERE RC.RDB$RELATION_NAME = :TABLO AND RC.RDB$CONSTRAINT_TYPE IN ('PRIMARY KEY', 'UNIQUE')"
        " ORDER BY CASE RC.RDB$CONSTRAINT_TYPE WHEN 'PRIMARY KEY' THEN 0 ELSE 1 END,"
        " RC.RDB$CONSTRAINT_NAME, S.RDB$FIELD_POSITION"));
    // The catalogue stores an unquoted name in capitals and a quoted one as written, so cari is
    // looked up as CARI and "Cari" as Cari.
    const QString ad = Tablo.startsWith(QLatin1Char('"')) ? Tablo.mid(1, Tablo.size() - 2) : Tablo.toUpper();
    s.ParamByName(QStringLiteral("TABLO"))->SetAsString(ad);
    QStringList alanlar;
    QString kisit;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        const QString k = s.Fields(0)->AsString();
        // The rows come sorted by constraint, the primary key first, so a change of name means the
        // first constraint is complete. The columns of further unique constraints must not be
        // mixed into the key.
        if (!kisit.isEmpty() && k != kisit) break;
        kisit = k;
        alanlar << s.Fields(1)->AsString();
    }
    return alanlar;
}

QStringList TabloAdlari(fb::Database* Db) {
    fb::Transaction tr(Db);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement s(Db, &tr);
    s.SetSQL(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS ORDER BY RDB$RELATION_NAME"));
    QStringList adlar;
    for (s.ExecQuery(); !s.Eof(); s.Next())
        adlar << s.Fields(0)->AsString();
    return adlar;
}

QStringList TabloAlanlari(fb::Database* Db, const QString& Tablo) {
    fb::Transaction tr(Db);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement s(Db, &tr);
    s.SetSQL(
        QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T"
                       " ORDER BY RDB$FIELD_POSITION"));
    // Compared exactly: unlike in AnahtarAlanlari no quotes are removed and no case is changed, so
    // the name must come as TabloAdlari returns it.
    s.ParamByName(QStringLiteral("T"))->SetAsString(Tablo);
    QStringList alanlar;
    for (s.ExecQuery(); !s.Eof(); s.Next())
        alanlar << s.Fields(0)->AsString();
    return alanlar;
}

QString TabloSorgusu(const QString& Tablo) {
    return QStringLiteral("SELECT * FROM ") + Tablo;
}

// Binds no parameters and does not commit; the caller decides whether the part is kept.
void Calistir(fb::Database* Db, fb::Transaction* Islem, const QString& SQL) {
    fb::Statement s(Db, Islem);
    s.SetSQL(SQL);
    s.ExecQuery();
}

SorguSonucu SorguCalistir(fb::Database* Db, fb::Transaction* Islem, const QString& SQL,
                          const QList<Parametre>& Parametreler) {
    SorguSonucu r;
    QElapsedTimer saat;
    saat.start();
    fb::Statement s(Db, Islem);
    s.SetSQL(SQL);
    if (!SQL.toLower().contains(QLatin1String("create "))) {
        for (const Parametre& p : Parametreler)
            if (fb::Param* d = s.ParamByName(p.first)) {
                if (p.second.isEmpty())
                    d->Clear();
                else
                    d->SetAsString(p.second);
            }
    }
    s.GoToFirstRecordOnExecute = true;
    s.ExecQuery();
    // restart gives the time so far and starts again from zero, so preparing and executing are
    // counted here and reading the rows goes to CekmeMs.
    r.CalistirmaMs = saat.restart();
    if (s.Open()) {
        for (int i = 0; i < s.FieldCount(); ++i) {
            const fb::ColumnInfo& c = s.Fields(i)->Info();
            r.Kolonlar << (c.Alias.isEmpty() ? c.Name : c.Alias);
            // A scaled integer counts as numeric through its negative scale; a plain integer does
            // not.
            r.Sayisal << (c.Kind == fb::FieldKind::Numeric || c.Kind == fb::FieldKind::Float ||
                          c.Kind == fb::FieldKind::Double || c.Scale < 0);
        }
        for (; !s.Eof(); s.Next()) {
            QList<QVariant> satir;
            QStringList a;
            satir.reserve(s.FieldCount());
            for (int i = 0; i < s.FieldCount(); ++i) {
                // Null stays apart from an empty text here, as an invalid QVariant against an
                // empty string.
                satir << (s.Fields(i)->IsNull() ? QVariant() : QVariant(s.Fields(i)->AsString()));
                a << TabloXml::DegerMetni(s, i);
            }
            r.Satirlar << std::move(satir);
            r.Aktarim << std::move(a);
        }
    }
    r.CekmeMs = saat.restart();
    return r;
}

void HucreYaz(fb::Database* Db, fb::Transaction* Islem, const QString& Tablo, const QString& Kolon,
              const QString& Deger, const QStringList& Anahtar, const QStringList& AnahtarDegerleri) {
    QStringList kosul;
    // The key parameters are numbered K0, K1 and so on, so a column name with spaces or signs
    // never has to serve as a parameter name. Anahtar must not be empty, or nothing would follow
    // WHERE.
    for (int i = 0; i < Anahtar.size(); ++i)
        kosul << fb::QuotedName(Anahtar[i]) + QStringLiteral(" = :K%1").arg(i);
    const QString tablo = Tablo.startsWith(QLatin1Char('"')) ? Tablo : fb::QuotedName(Tablo.toUpper());
    fb::Statement s(Db, Islem);
    s.SetSQL(QStringLiteral("UPDATE %1 SET %2 = :DEGER WHERE %3")
                 .arg(tablo, fb::QuotedName(Kolon), kosul.join(QStringLiteral(" AND "))));
    // An empty text is written as Null, the same rule SorguCalistir uses for parameters.
    if (Deger.isEmpty())
        s.ParamByName(QStringLiteral("DEGER"))->Clear();
    else
        s.ParamByName(QStringLiteral("DEGER"))->SetAsString(Deger);
    for (int i = 0; i < Anahtar.size(); ++i)
        s.ParamByName(QStringLiteral("K%1").arg(i))->SetAsString(AnahtarDegerleri.value(i));
    Islem->EnsureStarted();
    s.ExecQuery();
}

void VersiyonKucult(fb::Database* Db, fb::Transaction* Islem) {
    Islem->EnsureStarted();
    fb::Statement s(Db, Islem);
    s.SetSQL(QStringLiteral("UPDATE DBVERSION SET VERSION = VERSION - 1"));
    s.ExecQuery();
    // Retaining keeps the transaction open for further use by its owner after the commit.
    Islem->CommitRetaining();
}

QString Plan(fb::Database* Db, const QString& SQL) {
    fb::Transaction tr(Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement s(Db, &tr);
    s.SetSQL(SQL);
    // The statement is prepared but not executed, so asking for the plan of an update changes no
    // data.
    s.Prepare();
    return s.Plan().trimmed();
}

} // namespace SQLKonsolu
