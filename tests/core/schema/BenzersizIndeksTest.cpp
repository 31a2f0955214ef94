// A unique index of the design on a database whose rows repeat its key: the upgrade goes on with the
// index left non-unique and says so; once the rows are cleaned up a later opening makes it unique.
#include "tests/core/schema/FirmaYiliTestOrtami.h"
#include "tests/core/schema/SemaTestOrtami.h"
#include "tests/support/SahteVeriMesajlari.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace VeriTasarimi;
using namespace FirmaYiliTest;
using SemaTestOrtami::Calistir;
using SemaTestOrtami::Satirlar;

namespace {

// Collects the messages shown during an opening and reads an index's state from the catalog. The
// tests open a database at one version, change its rows or the design, and open it again to see
// which index results.
class BenzersizIndeks : public ::testing::Test {
protected:
    SemaTestOrtami::TKancaTemizleyici temizleyici;
    QStringList mesajlar;
    // The callback writes to mesajlar through this, so mesajlar must be declared first and be
    // destroyed last.
    TSahteVeriMesajlari duzMesajlar{[this](const QString& m) { mesajlar << m; }};

    // Gives "yok" when the catalog has no such index. A pair of flags outside the three known ones
    // is returned as it is, so a failed comparison shows the values found.
    static std::string IndeksDurumu(const QString& Yol, const QString& Indeks) {
        // Firebird may hold NULL in these two columns for a plain ascending index. Without
        // COALESCE such an index would not read as "0|0".
        const QStringList s = Satirlar(Yol, QStringLiteral("SELECT COALESCE(RDB$UNIQUE_FLAG, 0), "
                                                           "COALESCE(RDB$INDEX_TYPE, 0) FROM RDB$INDICES "
                                                           "WHERE RDB$INDEX_NAME = '%1'")
                                                .arg(Indeks));
        if (s.isEmpty()) return "yok";
        return s.first() == QLatin1String("1|0")   ? "benzersiz"
               : s.first() == QLatin1String("1|1") ? "benzersiz azalan"
               : s.first() == QLatin1String("0|0") ? "düz"
                                                   : s.first().toStdString();
    }
};

// The account chart of an older firm-year: the same code twice, the index plain or missing.
TEST_F(BenzersizIndeks, TekrarEdenHesapKoduGuncellemeyiDurdurmaz) {
    // Both starting states must end alike: an existing plain index stays, and a missing one is
    // created without uniqueness, so "düz" is expected either way.
    const struct {
        const char* Durum;
        QStringList Hazirlik;
    } durumlar[] = {
        {"aynı adlı düz indeks",
         {"DROP INDEX IDX_HESAPPLANI_KOD", "CREATE INDEX IDX_HESAPPLANI_KOD ON HESAPPLANI(KOD)"}},
        {"indeks yok", {"DROP INDEX IDX_HESAPPLANI_KOD"}},
    };
    const QString indeks = QStringLiteral("IDX_HESAPPLANI_KOD");
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Durum);
        mesajlar.clear();
        TVeriTAsarimi tasarim;
        fb::Database db;
        tasarim.SetDefaultDatabase(&db);
        TasarimiYukle(tasarim);
        const QString yol = YeniVeritabaniYolu(QStringLiteral("HESAP_PLANI"));
        // The first opening creates the database at version 1 with the design's own indexes.
        // Everything after it works on that file.
        const TIkinciAcilis ilk = TekrarAc(tasarim, yol, 1);
        ASSERT_TRUE(ilk.Sonuc) << ilk.Hatalar.toStdString();
        // Must run before the INSERTs: the unique index made by the first opening would refuse the
        // second '100'.
        Calistir(yol, d.Hazirlik);
        Calistir(yol, {"INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('100', 'KASA')",
                       "INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('100', 'KASA HESABI')",
                       "INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('120', 'ALICILAR')"});

        // The new version also brings a column: it lands, and the version is stamped.
        tasarim.TabloBul(QStringLiteral("HESAPPLANI"))
            ->FieldDefs()
            .Add(QStringLiteral("NOTLAR"), fbtString, 40, false, 0, false);
        // The design gained its column after the first opening, so version 2 has real work to do.
        // The repeated code must not hold that work back.
        const TIkinciAcilis guncelleme = TekrarAc(tasarim, yol, 2);
        EXPECT_TRUE(guncelleme.Sonuc) << guncelleme.Hatalar.toStdString();
        EXPECT_TRUE(guncelleme.Hatalar.isEmpty()) << guncelleme.Hatalar.toStdString();
        EXPECT_EQ(Satirlar(yol, "SELECT VERSION, DURUM FROM DBVERSION"), QStringList{"2|0"});
        EXPECT_TRUE(SemaTestOrtami::Kolonlar(yol, "HESAPPLANI").contains("NOTLAR"));
        EXPECT_EQ(IndeksDurumu(yol, indeks), "düz");
        EXPECT_EQ(Satirlar(yol, "SELECT KOD, ADI FROM HESAPPLANI ORDER BY ID"),
                  QStringList({"100|KASA", "100|KASA HESABI", "120|ALICILAR"}));
        // The problem belongs in Uyarilar, not in Hatalar, which is why Sonuc can be true while
        // one entry is found here.
        const QStringList uyarilar = tasarim.Tablolar().Uyarilar.items();
        EXPECT_EQ(uyarilar.size(), 1) << Yazi(uyarilar);
        // value(0) yields an empty string for an empty list, so a missing warning fails the checks
        // below instead of stopping the program.
        const QString uyari = uyarilar.value(0);
        EXPECT_TRUE(uyari.contains(indeks) && uyari.contains("HESAPPLANI") && uyari.contains("tekrar eden"))
            << Yazi(uyarilar);
        EXPECT_TRUE(mesajlar.contains(uyari)) << Yazi(mesajlar);

        // While the code still repeats, an opening runs no statement and says so again.
        const TIkinciAcilis tekrar = TekrarAc(tasarim, yol, 2);
        EXPECT_TRUE(tekrar.Sonuc) << tekrar.Hatalar.toStdString();
        EXPECT_TRUE(tekrar.Komutlar.isEmpty()) << Yazi(tekrar.Komutlar);
        // Equal lists also show that the warnings start afresh at each opening. If they piled up,
        // the same text would be here twice.
        EXPECT_EQ(tasarim.Tablolar().Uyarilar.items(), uyarilar);

        // Cleaned up while another user is connected: the index waits for a lone opening.
        Calistir(yol, {"DELETE FROM HESAPPLANI WHERE ADI = 'KASA HESABI'"});
        {
            // Stays connected until the end of this block. It has to be gone before the next
            // opening, which is expected to build the index.
            TBaglanti baskaKullanici(yol);
            const TIkinciAcilis bagliyken = TekrarAc(tasarim, yol, 2);
            EXPECT_TRUE(bagliyken.Sonuc) << bagliyken.Hatalar.toStdString();
            EXPECT_TRUE(bagliyken.Komutlar.isEmpty()) << Yazi(bagliyken.Komutlar);
            EXPECT_EQ(IndeksDurumu(yol, indeks), "düz");
            // The rows no longer repeat, so the reason given changes from "tekrar eden" to the
            // other users. The index itself is still plain.
            const QStringList bekleyen = tasarim.Tablolar().Uyarilar.items();
            EXPECT_TRUE(bekleyen.size() == 1 && bekleyen[0].contains(indeks) &&
                        bekleyen[0].contains("başka kullanıcılar"))
                << Yazi(bekleyen);
        }

        // The version is still 2, so making the index unique does not depend on a version change.
        // It is tried again at an ordinary opening.
        const TIkinciAcilis temiz = TekrarAc(tasarim, yol, 2);
        EXPECT_TRUE(temiz.Sonuc) << temiz.Hatalar.toStdString();
        // Exactly one such statement may run. The space after the name keeps an index with a
        // longer name from matching, and \s+ allows for any spacing between the keywords.
        EXPECT_EQ(temiz.Komutlar.filter(QRegularExpression("^CREATE\\s+UNIQUE\\s+INDEX IDX_HESAPPLANI_KOD "))
                      .size(),
                  1)
            << Yazi(temiz.Komutlar);
        EXPECT_TRUE(tasarim.Tablolar().Uyarilar.items().isEmpty())
            << Yazi(tasarim.Tablolar().Uyarilar.items());
        {
            // The block closes this connection before the last opening and before the file is
            // removed.
            TBaglanti b(yol);
            const QStringList farklar = YapiFarklari(b, tasarim.Tablolar());
            EXPECT_TRUE(farklar.isEmpty()) << Yazi(farklar);
        }
        // '120' is already in the table, so the refusal shows that the database now enforces the
        // key, beyond what the catalog flag says.
        EXPECT_THROW(Calistir(yol, {"INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('120', 'İKİNCİ')"}),
                     fb::FbError);
        EXPECT_TRUE(TekrarAc(tasarim, yol, 2).Komutlar.isEmpty());
        // db is declared after tasarim and therefore destroyed first. Detaching it here keeps the
        // design from holding a pointer to a database that is gone.
        tasarim.SetDefaultDatabase(nullptr);
        QFile::remove(yol);
    }
}

// Any table: a plain index that the design now makes unique becomes so at the upgrade when the rows
// allow it, with the design's other options. Keys are compared as the unique index does: an empty
// part matches an empty part, keys empty in every column never clash.
TEST_F(BenzersizIndeks, SatirlarIzinVerinceDuzIndeksBenzersizOlur) {
    // Each text is a GRUP, KOD pair. In the first case the two NULL, NULL rows do not clash and 1,
    // NULL occurs once, so the index can be unique. In the second, 1, NULL occurs twice and counts
    // as a repeat, just as 1, 'A' does in the third.
    const struct {
        const char* Durum;
        QStringList Satirlar;
        std::string Indeks;
    } durumlar[] = {
        {"tümü boş anahtarlar",
         {"1, 'A'", "NULL, NULL", "NULL, NULL", "2, 'A'", "1, NULL"},
         "benzersiz azalan"},
        {"bir parçası boş anahtar iki kez", {"1, 'A'", "1, NULL", "1, NULL"}, "düz"},
        {"aynı anahtar iki kez", {"1, 'A'", "2, 'A'", "1, 'A'"}, "düz"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Durum);
        mesajlar.clear();
        const QString yol = TestSupport::newDatabasePath("KARTLAR");
        SemaTestOrtami::TTasarim t;
        TFirebirdTableCreator* kart = t.D().Add();
        kart->TableName = QStringLiteral("KARTLAR");
        kart->FieldDefs().AddPrimary(QStringLiteral("ID"), fbtAutoInc, 0, 0);
        kart->FieldDefs().Add(QStringLiteral("GRUP"), fbtInteger, 0, false, 0, false);
        kart->FieldDefs().Add(QStringLiteral("KOD"), fbtString, 10, false, 0, false);
        // The empty option set makes a plain ascending index at version 1, which lets the repeated
        // rows in.
        TFirebirdIndexDef* ix = kart->IndexDefs().Add(QStringLiteral("IDX_KARTLAR_GRUP_KOD"), "GRUP,KOD", {});
        ASSERT_TRUE(t.Ac(yol, 1));
        QStringList ekle;
        for (const QString& s : d.Satirlar)
            ekle << QStringLiteral("INSERT INTO KARTLAR (GRUP, KOD) VALUES (%1)").arg(s);
        Calistir(yol, ekle);

        // Changed between the two openings, so the second one finds an index that differs from the
        // design. Where rows repeat, "düz" is expected and not a plain descending index: the new
        // options are applied together or not at all.
        ix->Options = {fixUnique, fixDescending};
        ASSERT_TRUE(t.Ac(yol, 2)) << HataMetinleri(t.D()).toStdString();
        EXPECT_EQ(IndeksDurumu(yol, "IDX_KARTLAR_GRUP_KOD"), d.Indeks);
        const bool benzersiz = d.Indeks != "düz";
        // Compares two truths: there are no warnings exactly when the index became unique.
        EXPECT_EQ(t.D().Uyarilar.items().isEmpty(), benzersiz) << Yazi(t.D().Uyarilar.items());
        EXPECT_EQ(t.D().Uyarilar.items().filter("tekrar eden").size(), benzersiz ? 0 : 1)
            << Yazi(t.D().Uyarilar.items());
        // What the user was shown must be the same texts in the same order, each once. This relies
        // on mesajlar being cleared at the start of every case.
        EXPECT_EQ(mesajlar, t.D().Uyarilar.items());
        // No row may be deleted to make the key fit.
        EXPECT_EQ(Satirlar(yol, "SELECT COUNT(*) FROM KARTLAR"),
                  QStringList{QString::number(d.Satirlar.size())});
        EXPECT_EQ(Satirlar(yol, "SELECT VERSION, DURUM FROM DBVERSION"), QStringList{"2|0"});
    }
}

} // namespace
