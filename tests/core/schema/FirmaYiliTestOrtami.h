#pragma once
// A firm-year database made from the shipped design, a connection to look into it, and the
// comparison of its system tables with the design. Shared by the embedded and the server suites.
#include "core/schema/SemaDDL.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VeriOkuma.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace FirmaYiliTest {

using namespace VeriTasarimi;

// Texts for comparisons in tests: a list becomes its lines (readable in a failure).
inline std::string Yazi(const QStringList& Satirlar) {
    return Satirlar.join(u'\n').toStdString();
}
inline std::string Yazi(const QString& Metin) {
    return Metin.toStdString();
}

inline QString TasarimYolu() {
    return TestSupport::sourceDir() + QStringLiteral("/data/tasarim/FirmaYili.xml");
}

// The firm-year design as the program loads it: WIN1254 with PXW_TURK, truth values "T" / "F".
inline void TasarimiYukle(TVeriTAsarimi& Tasarim) {
    Tasarim.Tablolar().LoadFromFile(TasarimYolu());
    Tasarim.KarakterSeti = QStringLiteral("WIN1254");
    Tasarim.Siralama = QStringLiteral("PXW_TURK");
    Tasarim.BooleanTipi = btString;
}

// A file path for a new database: memory-backed when the machine has it (every DDL statement of the
// design commits on its own, and disk syncs would make up most of the suite's time).
inline QString YeniVeritabaniYolu(const QString& Ad) {
    const QString yol = TestSupport::newDatabasePath(Ad);
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        return QStringLiteral("/dev/shm/") + QFileInfo(yol).fileName();
    return yol;
}

inline QString HataMetinleri(const TFirebirdDatabaseDesigner& d) {
    QStringList r = d.VeritabaniBaglantiHatalari.items();
    for (const auto& h : d.DDLHatalari)
        r << h.Nesne + QStringLiteral(": ") + h.SQL.left(300) + QStringLiteral(" -> ") + h.Hata;
    return r.join(u'\n');
}

// One open connection for the checks and the fixtures; every call runs in a transaction of its own.
class TBaglanti {
public:
    explicit TBaglanti(const QString& Yol) : fDb(TestSupport::databaseFor(Yol)) { fDb->Open(); }

    fb::Database* Db() const { return fDb.get(); }

    // Statements in one committed transaction.
    void Calistir(const QStringList& Komutlar) { TestSupport::Calistir(*fDb, Komutlar); }

    // The rows of a select, or the outputs of EXECUTE PROCEDURE as one row: values joined by "|",
    // Null as "<null>", texts trimmed, numbers with "." and at most 12 significant digits.
    QStringList Satirlar(const QString& Sql) {
        QStringList r;
        fb::Transaction tr(fDb.get());
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        fb::Statement q(fDb.get(), &tr);
        q.TrimCharFields = true;
        q.SetSQL(Sql);
        q.ExecQuery();
        auto metin = [](fb::Field* f) {
            if (f->IsNull()) return QStringLiteral("<null>");
            switch (f->Info().Kind) {
            case fb::FieldKind::Numeric:
            case fb::FieldKind::Float:
            case fb::FieldKind::Double:
                return QString::number(f->AsDouble(), 'g', 12);
            default:
                return f->AsString().trimmed();
            }
        };
        auto satir = [&] {
            QStringList s;
            for (int i = 0; i < q.FieldCount(); ++i)
                s << metin(q.Fields(i));
            return s.join(u'|');
        };
        if (q.SQLType() == fb::StatementType::ExecProcedure) {
            r << satir();
        } else {
            while (!q.Eof()) {
                r << satir();
                q.Next();
            }
        }
        q.Close();
        tr.Commit();
        return r;
    }

    QString Deger(const QString& Sql) {
        const QStringList s = Satirlar(Sql);
        return s.isEmpty() ? QString() : s.first();
    }

private:
    std::unique_ptr<fb::Database> fDb;
};

namespace Detay {

inline QString Sakli(const QString& Ad) {
    return SakliAd(Ad.trimmed());
}

// "A, b ;C" -> "A,B,C"
inline QString AlanListesi(const QString& Alanlar) {
    QStringList r;
    for (const QString& p : QString(Alanlar).replace(u';', u',').split(u','))
        if (!p.trimmed().isEmpty()) r << Sakli(p);
    return r.join(u',');
}

inline void KumeFarki(const QString& Tur, const QStringList& Beklenen, const QStringList& Bulunan,
                      QStringList& Farklar) {
    const QSet<QString> b(Beklenen.begin(), Beklenen.end());
    const QSet<QString> v(Bulunan.begin(), Bulunan.end());
    QStringList eksik = QSet<QString>(b).subtract(v).values();
    QStringList fazla = QSet<QString>(v).subtract(b).values();
    eksik.sort();
    fazla.sort();
    if (!eksik.isEmpty()) Farklar << Tur + QStringLiteral(" eksik: ") + eksik.join(QStringLiteral(", "));
    if (!fazla.isEmpty()) Farklar << Tur + QStringLiteral(" fazla: ") + fazla.join(QStringLiteral(", "));
}

} // namespace Detay

// Every difference between the database's system tables and the design: tables and their columns in
// order (text lengths, NOT NULL), primary keys, indexes (columns, unique, descending), the generators
// and triggers of the auto-increment columns, the design's triggers (active), views and procedures.
// Empty when the database holds exactly the design (plus DBVERSION).
inline QStringList YapiFarklari(TBaglanti& B, const TFirebirdDatabaseDesigner& D) {
    using Detay::Sakli;
    QStringList farklar;

    // CreateDataBase adds DBVERSION to the designer.
    QStringList tablolar;
    if (D.IndexOf(QString::fromLatin1(DBVersionTablosu)) < 0)
        tablolar << QString::fromLatin1(DBVersionTablosu);
    QMap<QString, QStringList> alanlar; // table -> "NAME" in design order
    QMap<QString, QString> ozellik;     // "TABLE.NAME" -> "len=..;nn=.."
    QMap<QString, QString> anahtarlar;  // table -> primary key columns
    QMap<QString, QString> indeksler;   // index -> "TABLE(A,B) u=.. d=.."
    QStringList uretecler, tetikleyiciler;
    QMap<QString, QString> tetikleyiciTablosu; // trigger -> table
    for (const auto& t : D) {
        const QString tablo = Sakli(t->TableName);
        tablolar << tablo;
        for (int i = 0; i < t->FieldDefs().Count(); ++i) {
            const TFirebirdFieldDef& f = *t->FieldDefs()[i];
            const QString ad = Sakli(f.Name);
            alanlar[tablo] << ad;
            ozellik[tablo + u'.' + ad] = QStringLiteral("uzunluk=%1 zorunlu=%2")
                                             .arg(f.DataType == fbtString ? f.Size : 0)
                                             .arg(f.Required || f.PrimaryKey ? 1 : 0);
            if (f.DataType == fbtAutoInc) {
                uretecler << Sakli(OtomatikArtanUreteci(t->TableName, f.Name));
                const QString tg = Sakli(OtomatikArtanTetikleyicisi(t->TableName, f.Name));
                tetikleyiciler << tg;
                tetikleyiciTablosu[tg] = tablo;
            }
        }
        if (!t->PrimaryKey().isEmpty()) anahtarlar[tablo] = Detay::AlanListesi(t->PrimaryKey());
        for (int i = 0; i < t->IndexDefs().Count(); ++i) {
            const TFirebirdIndexDef& x = *t->IndexDefs()[i];
            indeksler[Sakli(x.Name)] =
                QStringLiteral("%1(%2) benzersiz=%3 azalan=%4")
                    .arg(tablo, x.Ifade.isEmpty() ? Detay::AlanListesi(x.Fields)
                                                  : QStringLiteral("COMPUTED BY ") + x.Ifade.trimmed())
                    .arg(x.Options.contains(fixUnique) ? 1 : 0)
                    .arg(x.Options.contains(fixDescending) ? 1 : 0);
        }
        for (const auto& tr : t->Triggers()) {
            tetikleyiciler << Sakli(tr->Name);
            tetikleyiciTablosu[Sakli(tr->Name)] = tablo;
        }
    }

    // Tables and columns.
    QStringList bulunanTablolar = B.Satirlar(QStringLiteral(
        "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "AND RDB$VIEW_BLR IS NULL"));
    Detay::KumeFarki(QStringLiteral("tablo"), tablolar, bulunanTablolar, farklar);
    QMap<QString, QStringList> bulunanAlanlar;
    QMap<QString, QString> bulunanOzellik;
    for (const QString& s : B.Satirlar(QStringLiteral(
             "SELECT TRIM(rf.RDB$RELATION_NAME), TRIM(rf.RDB$FIELD_NAME), "
             "IIF(f.RDB$FIELD_TYPE = 37, f.RDB$CHARACTER_LENGTH, 0), COALESCE(rf.RDB$NULL_FLAG, 0) "
             "FROM RDB$RELATION_FIELDS rf JOIN RDB$RELATIONS r ON r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME "
             "JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
             "WHERE COALESCE(r.RDB$SYSTEM_FLAG, 0) = 0 AND r.RDB$VIEW_BLR IS NULL "
             "ORDER BY rf.RDB$RELATION_NAME, rf.RDB$FIELD_POSITION"))) {
        const QStringList p = s.split(u'|');
        bulunanAlanlar[p[0]] << p[1];
        bulunanOzellik[p[0] + u'.' + p[1]] = QStringLiteral("uzunluk=%1 zorunlu=%2").arg(p[2], p[3]);
    }
    for (auto it = alanlar.cbegin(); it != alanlar.cend(); ++it) {
        if (!bulunanAlanlar.contains(it.key())) continue;
        if (bulunanAlanlar[it.key()] != it.value())
            farklar << QStringLiteral("%1 alanları: %2").arg(it.key(), bulunanAlanlar[it.key()].join(u','));
    }
    for (auto it = ozellik.cbegin(); it != ozellik.cend(); ++it)
        if (bulunanOzellik.contains(it.key()) && bulunanOzellik[it.key()] != it.value())
            farklar
                << QStringLiteral("%1: %2, tasarımda %3").arg(it.key(), bulunanOzellik[it.key()], it.value());

    // Primary keys.
    QMap<QString, QStringList> bulunanAnahtarlar;
    for (const QString& s : B.Satirlar(QStringLiteral(
             "SELECT TRIM(c.RDB$RELATION_NAME), TRIM(s.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS c "
             "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
             "WHERE c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY 1, s.RDB$FIELD_POSITION"))) {
        const QStringList p = s.split(u'|');
        bulunanAnahtarlar[p[0]] << p[1];
    }
    for (auto it = anahtarlar.cbegin(); it != anahtarlar.cend(); ++it)
        if (bulunanAnahtarlar.value(it.key()).join(u',') != it.value())
            farklar << QStringLiteral("%1 birincil anahtarı: %2")
                           .arg(it.key(), bulunanAnahtarlar.value(it.key()).join(u','));
    for (auto it = bulunanAnahtarlar.cbegin(); it != bulunanAnahtarlar.cend(); ++it)
        if (!anahtarlar.contains(it.key()))
            farklar << QStringLiteral("%1 tasarımda olmayan birincil anahtar: %2")
                           .arg(it.key(), it.value().join(u','));

    // Indexes of the design (the engine's own, RDB$..., back the keys).
    QMap<QString, QStringList> segmentler;
    QMap<QString, QString> indeksBasi;
    for (const QString& s : B.Satirlar(QStringLiteral(
             "SELECT TRIM(i.RDB$INDEX_NAME), TRIM(i.RDB$RELATION_NAME), COALESCE(i.RDB$UNIQUE_FLAG, 0), "
             "COALESCE(i.RDB$INDEX_TYPE, 0), COALESCE(i.RDB$INDEX_INACTIVE, 0), TRIM(s.RDB$FIELD_NAME), "
             "TRIM(i.RDB$EXPRESSION_SOURCE) "
             "FROM RDB$INDICES i JOIN RDB$RELATIONS r ON r.RDB$RELATION_NAME = i.RDB$RELATION_NAME "
             "LEFT JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
             "WHERE COALESCE(r.RDB$SYSTEM_FLAG, 0) = 0 AND i.RDB$INDEX_NAME NOT STARTING WITH 'RDB$' "
             "ORDER BY 1, s.RDB$FIELD_POSITION"))) {
        const QStringList p = s.split(u'|');
        // An index on an expression has no segments: its expression stands for them, as written
        // (the catalogue keeps it in its parentheses).
        QString ifade = p.value(6);
        if (ifade.startsWith(u'(') && ifade.endsWith(u')')) ifade = ifade.mid(1, ifade.size() - 2).trimmed();
        if (ifade.isEmpty() || ifade == QLatin1String("<null>"))
            segmentler[p[0]] << p[5];
        else
            segmentler[p[0]] << QStringLiteral("COMPUTED BY ") + ifade;
        indeksBasi[p[0]] = QStringLiteral("%1|%2|%3|%4").arg(p[1], p[2], p[3], p[4]);
    }
    Detay::KumeFarki(QStringLiteral("indeks"), indeksler.keys(), indeksBasi.keys(), farklar);
    for (auto it = indeksler.cbegin(); it != indeksler.cend(); ++it) {
        if (!indeksBasi.contains(it.key())) continue;
        const QStringList b = indeksBasi[it.key()].split(u'|');
        const QString bulunan = QStringLiteral("%1(%2) benzersiz=%3 azalan=%4")
                                    .arg(b[0], segmentler[it.key()].join(u','), b[1], b[2]);
        if (bulunan != it.value())
            farklar << QStringLiteral("%1: %2, tasarımda %3").arg(it.key(), bulunan, it.value());
        if (b[3] != QLatin1String("0")) farklar << it.key() + QStringLiteral(" etkin değil");
    }

    // Generators and triggers.
    Detay::KumeFarki(QStringLiteral("üreteç"), uretecler,
                     B.Satirlar(QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE "
                                               "COALESCE(RDB$SYSTEM_FLAG, 0) = 0")),
                     farklar);
    QStringList bulunanTetikleyiciler;
    for (const QString& s : B.Satirlar(QStringLiteral(
             "SELECT TRIM(RDB$TRIGGER_NAME), TRIM(RDB$RELATION_NAME), COALESCE(RDB$TRIGGER_INACTIVE, 0) "
             "FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))) {
        const QStringList p = s.split(u'|');
        bulunanTetikleyiciler << p[0];
        if (tetikleyiciTablosu.contains(p[0]) && tetikleyiciTablosu[p[0]] != p[1])
            farklar << QStringLiteral("%1 tetikleyicisi %2 tablosunda").arg(p[0], p[1]);
        if (p[2] != QLatin1String("0")) farklar << p[0] + QStringLiteral(" etkin değil");
    }
    Detay::KumeFarki(QStringLiteral("tetikleyici"), tetikleyiciler, bulunanTetikleyiciler, farklar);

    // Views and procedures.
    QStringList viewler, prosedurler;
    for (int i = 0; i < D.Viewler().Count(); ++i)
        viewler << Sakli(D.Viewler()[i]->ViewName);
    for (int i = 0; i < D.Prosedurler().Count(); ++i)
        prosedurler << Sakli(D.Prosedurler()[i]->Name);
    Detay::KumeFarki(
        QStringLiteral("view"), viewler,
        B.Satirlar(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                                  "RDB$VIEW_BLR IS NOT NULL AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0")),
        farklar);
    Detay::KumeFarki(
        QStringLiteral("prosedür"), prosedurler,
        B.Satirlar(QStringLiteral("SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE "
                                  "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$PACKAGE_NAME IS NULL")),
        farklar);
    return farklar;
}

// Object counts of the database: tables, indexes, views, procedures, triggers (user objects only).
inline QString NesneSayilari(TBaglanti& B) {
    return B.Deger(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR "
        "IS NULL), "
        "(SELECT COUNT(*) FROM RDB$INDICES i JOIN RDB$RELATIONS r ON r.RDB$RELATION_NAME = "
        "i.RDB$RELATION_NAME "
        " WHERE COALESCE(r.RDB$SYSTEM_FLAG, 0) = 0), "
        "(SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NOT "
        "NULL), "
        "(SELECT COUNT(*) FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0), "
        "(SELECT COUNT(*) FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) FROM RDB$DATABASE"));
}

// What a second open of an existing database ran, through the schema's SQL hook.
struct TIkinciAcilis {
    bool Sonuc = false;
    QStringList Komutlar;
    QString Hatalar;
};
inline TIkinciAcilis TekrarAc(TVeriTAsarimi& Tasarim, const QString& Yol, int Versiyon) {
    TIkinciAcilis r;
    SemaSQLKancasi = [&r](const QString& s) { r.Komutlar << s; };
    r.Sonuc = Tasarim.Tablolar().CreateDataBase(Yol, true, Versiyon, true, false, false,
                                                TestSupport::adminUser(), TestSupport::adminPassword());
    SemaSQLKancasi = nullptr;
    r.Hatalar = HataMetinleri(Tasarim.Tablolar());
    return r;
}

} // namespace FirmaYiliTest
