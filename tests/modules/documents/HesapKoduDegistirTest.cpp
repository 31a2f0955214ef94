// Renaming an account code in the journal lines of a real firm-year: exact codes only, nothing
// else renamed, one transaction.
#include "modules/documents/HesapKoduDegistir.h"
#include "platform/types/Exception.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

// Works on a real database, so its rows keep to journal ids 9300 to 9399, the stock card HKD-1 and
// account codes that start with "649 7".
class HesapKoduDegistir : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // The deletes come first so that rows left by an earlier run neither collide with the
        // inserts nor add to the counts.
        Calistir(Db(), {"DELETE FROM MUHFISI WHERE ISLEM_ID BETWEEN 9300 AND 9399",
                        "DELETE FROM STOK WHERE STOK_KODU = 'HKD-1'",
                        "DELETE FROM HESAPPLANI WHERE KOD STARTING WITH '649 7'",
                        "INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('649 71', 'Yurt İçi Satışlar')",
                        "INSERT INTO STOK (STOK_KODU, MUHASEBE_KODU, MUHASEBE_KODU_SATIS) VALUES "
                        "('HKD-1', '649 71', '649 71')"});
        QStringList ekle;
        // Two exact matches among near misses: a sub-account, a longer code without a space, a
        // neighbouring code, an empty code and none at all. A prefix match would also catch "649
        // 71 001" and "649 711".
        const char* kodlar[] = {"649 71", "649 71 001", "649 711", "649 72", "649 71", "", nullptr};
        int id = 9301;
        // One branch runs per turn and raises the id once, so the lines get 9301 to 9307 in the
        // order of the array. The nullptr entry leaves HESAP_KODU out of the insert.
        for (const char* k : kodlar)
            ekle << (k ? QStringLiteral(
                             "INSERT INTO MUHFISI (ISLEM_ID, HESAP_KODU, BORC) VALUES (%1, '%2', 10)")
                             .arg(id++)
                             .arg(QString::fromLatin1(k))
                       : QStringLiteral("INSERT INTO MUHFISI (ISLEM_ID, BORC) VALUES (%1, 10)").arg(id++));
        Calistir(Db(), ekle);
    }
    QStringList Kodlar() {
        // COALESCE keeps a missing code apart from an empty one, and the sort by id makes the list
        // comparable with Once.
        return Satirlar(Db(),
                        "SELECT COALESCE(HESAP_KODU, '<null>') FROM MUHFISI WHERE ISLEM_ID BETWEEN 9300 "
                        "AND 9399 ORDER BY ISLEM_ID");
    }
    // The state after SetUp, in the order of the array there; the two must be changed together.
    const QStringList Once = {"649 71", "649 71 001", "649 711", "649 72", "649 71", "", "<null>"};
};

TEST_F(HesapKoduDegistir, OnlyJournalLinesWithExactlyTheOldCodeAreRenamed) {
    // The new code comes first and the old one second. The result is the number of lines renamed,
    // here the first and the fifth.
    EXPECT_EQ(MuhasebeKodunuDegistir(Db(), QStringLiteral("649 75"), QStringLiteral("649 71")), 2);
    EXPECT_EQ(Kodlar(), QStringList({"649 75", "649 71 001", "649 711", "649 72", "649 75", "", "<null>"}));
    // The stock card and the chart of accounts are the caller's.
    EXPECT_EQ(Satirlar(Db(), "SELECT MUHASEBE_KODU, MUHASEBE_KODU_SATIS FROM STOK WHERE STOK_KODU = 'HKD-1'"),
              QStringList({"649 71|649 71"}));
    EXPECT_EQ(Satirlar(Db(), "SELECT KOD FROM HESAPPLANI WHERE KOD STARTING WITH '649 7'"),
              QStringList({"649 71"}));
}

TEST_F(HesapKoduDegistir, NothingForAnEmptyOrUnchangedCodeAndAWideCodeIsRefused) {
    EXPECT_EQ(MuhasebeKodunuDegistir(Db(), QString(), QStringLiteral("649 71")), 0);
    EXPECT_EQ(MuhasebeKodunuDegistir(Db(), QStringLiteral("649 71"), QStringLiteral("649 71")), 0);
    // A card that had no code: the lines without one are other documents'.
    EXPECT_EQ(MuhasebeKodunuDegistir(Db(), QStringLiteral("649 79"), QString()), 0);
    EXPECT_EQ(MuhasebeKodunuDegistir(Db(), QStringLiteral("649 79"), QStringLiteral(" ")), 0);
    // The new code is 21 characters long and is refused with an exception, not shortened to fit.
    EXPECT_THROW(
        MuhasebeKodunuDegistir(Db(), QStringLiteral("649 71 001 0001 00001"), QStringLiteral("649 71")),
        Exception);
    // A value that would change the statement's meaning is only a value.
    EXPECT_EQ(MuhasebeKodunuDegistir(Db(), QStringLiteral("x' OR '1'='1"), QStringLiteral("649 72' OR ''='")),
              0);
    // One check after all the calls above: neither those that returned 0 nor the one that threw
    // may have touched a line.
    EXPECT_EQ(Kodlar(), Once);
}

TEST_F(HesapKoduDegistir, InTheCallersTransactionTheRenameLastsOnlyWithIt) {
    fb::Transaction tr(&Db());
    // The parameters have to be set before the start, because a running transaction keeps those it
    // was started with.
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    EXPECT_EQ(MuhasebeKodunuDegistir(Db(), QStringLiteral("649 75"), QStringLiteral("649 71"), &tr), 2);
    // This read does not go through tr, so it still sees the last committed codes although two
    // lines are already renamed inside tr. Had the rename committed by itself, the new code would
    // show here.
    EXPECT_EQ(Kodlar(), Once); // not committed yet
    tr.Rollback();
    EXPECT_EQ(Kodlar(), Once);
}

} // namespace
