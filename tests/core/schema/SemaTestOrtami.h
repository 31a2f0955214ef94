/*
 * Lets schema tests drive a Firebird file through a design and then inspect it from outside.
 * TTasarim runs the designer on its own connection, while Calistir and Satirlar each open, commit
 * and close a separate one, so they see only what the designer has committed. Kolonlar and
 * Tablolar are Satirlar queries over Firebird's system tables. TSemaMesajlari and
 * TKancaTemizleyici deal with process-wide hooks, so a test keeps them as locals and their
 * destructors put the hooks back.
 */
#pragma once
// A design with its own connection, and small helpers that look at a database from the outside.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/SemaDDL.h"
#include "core/schema/SemaIlerlemeArayuzu.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "core/schema/YonetimVeritabani.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VeriOkuma.h"

#include <QStringList>
#include <memory>

namespace SemaTestOrtami {

using namespace VeriTasarimi;

struct TTasarim {
    TVeriTAsarimi Tasarim;
    fb::Database Db;
    TTasarim() { Tasarim.SetDefaultDatabase(&Db); }
    // Members are destroyed in reverse order, Db before Tasarim, so the design must let go of the
    // connection here; otherwise it would hold a pointer to a destroyed Db.
    ~TTasarim() { Tasarim.SetDefaultDatabase(nullptr); }
    TFirebirdDatabaseDesigner& D() { return Tasarim.Tablolar(); }
    void YonetimYukle() {
        YonetimVeritabani::TasarimiYukle(Tasarim, TestSupport::sourceDir() + QStringLiteral("/data/") +
                                                      QString::fromLatin1(YonetimVeritabani::TasarimDosyasi));
    }
    // Tests vary only the path, the target version and TablolarSilinsin; the other flags are fixed
    // so that every call takes the same route. The designer's result is passed on for the test to
    // check.
    bool Ac(const QString& Yol, int Versiyon, bool TablolarSilinsin = false) {
        return D().CreateDataBase(Yol, true, Versiyon, true, false, TablolarSilinsin,
                                  TestSupport::adminUser(), TestSupport::adminPassword());
    }
};

// Runs statements in one committed transaction on a connection of its own.
inline void Calistir(const QString& Yol, const QStringList& Komutlar) {
    auto db = TestSupport::databaseFor(Yol);
    db->Open();
    TestSupport::Calistir(*db, Komutlar);
    db->Close();
}

// The rows of a query, each row its values joined by "|" (Null as "<null>").
inline QStringList Satirlar(const QString& Yol, const QString& Sql) {
    auto db = TestSupport::databaseFor(Yol);
    db->Open();
    QStringList r;
    {
        // The inner block destroys the statement and then its transaction before the connection
        // closes.
        fb::Transaction tr(db.get());
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement q(db.get(), &tr);
        q.TrimCharFields = true;
        q.SetSQL(Sql);
        q.ExecQuery();
        while (!q.Eof()) {
            QStringList s;
            for (int i = 0; i < q.FieldCount(); ++i)
                s << (q.Fields(i)->IsNull() ? QStringLiteral("<null>") : q.Fields(i)->AsString().trimmed());
            r << s.join(QLatin1Char('|'));
            q.Next();
        }
        q.Close();
        tr.Commit();
    }
    db->Close();
    return r;
}

// The name is compared as stored, so an unquoted table must be given in upper case; a wrong name
// yields an empty list, not an error.
inline QStringList Kolonlar(const QString& Yol, const QString& Tablo) {
    return Satirlar(Yol, QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE "
                                        "RDB$RELATION_NAME='%1' ORDER BY RDB$FIELD_POSITION")
                             .arg(Tablo));
}

inline QStringList Tablolar(const QString& Yol) {
    return Satirlar(Yol, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                                        "COALESCE(RDB$SYSTEM_FLAG,0)=0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
}

// Collects the upgrade's message boxes as "caption: text" while it lives.
struct TSemaMesajlari final : Kitaplik::TEkranArayuzu {
    explicit TSemaMesajlari(QStringList& hedef) : Hedef(hedef) { Kitaplik::EkranArayuzunuAyarla(this); }
    // Sets the hook to null rather than to an earlier handler, so two of these must not be nested.
    ~TSemaMesajlari() override { Kitaplik::EkranArayuzunuAyarla(nullptr); }
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        Hedef << Baslik + QStringLiteral(": ") + Mesaj.toString();
        return Kitaplik::dgTamam;
    }
    // Held by reference: the caller's list must outlive this object.
    QStringList& Hedef;
};

// Hooks back to their defaults at the end of a test.
struct TKancaTemizleyici {
    // Runs also when a failed ASSERT returns from the test early, so changed hooks do not leak
    // into the next test.
    ~TKancaTemizleyici() {
        SemaIlerlemeAyarla(nullptr);
        SemaSQLKancasi = nullptr;
        GuncellemeDuzeltZorla = false;
        AyrilmisKelimeleriTirnakla = true;
    }
};

} // namespace SemaTestOrtami
