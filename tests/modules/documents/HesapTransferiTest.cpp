// Moving an account's transactions onto another card of the same kind on a real firm-year, and
// the cancel and undo of the all-transactions list: codes that name no card are refused, every
// statement runs in one transaction.
#include "modules/documents/HesapTransferi.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/TumIslemler.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteYevmiye.h"

using namespace BelgeTest;
using namespace HesapTransferi;

namespace {

// The fixture gives each kind of card a source and a target with different ledger codes, so a test
// can see whether a moved row took the target's code or kept its old one.
class HesapTransferiTest : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // HesapOku is called without a database, so the session has to point at the test's one
        // before a card is looked up.
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        // Old rows are deleted before the inserts, by fixed id range or by the HT- prefix. KAMBIYO
        // is cleared by both, since its row is inserted with the fixed id 9601 and a document
        // number of its own.
        Calistir(
            Db(),
            {"DELETE FROM ISLEMLER WHERE ISLEM_ID BETWEEN 9600 AND 9699",
             "DELETE FROM ISLEMLISTE WHERE ISLEM_ID BETWEEN 9600 AND 9699",
             "DELETE FROM KAMBIYO WHERE ID = 9601 OR BELGE_NO STARTING WITH 'HT-'",
             "DELETE FROM CARI WHERE KODU STARTING WITH 'HT-'",
             "DELETE FROM STOK WHERE STOK_KODU STARTING WITH 'HT-'",
             "DELETE FROM GIDER WHERE KOD STARTING WITH 'HT-'",
             "INSERT INTO CARI (KODU, UNVANI, MUHASEBE_KODU) VALUES ('HT-A', 'Eski Kart', '120 01')",
             "INSERT INTO CARI (KODU, UNVANI, MUHASEBE_KODU) VALUES ('HT-B', 'Yeni Kart', '120 02')",
             "INSERT INTO CARI (KODU, UNVANI, MUHASEBE_KODU) VALUES ('HT-C', 'Başka', '120 03')",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, MUHASEBE_KODU, MUHASEBE_KODU_SATIS) VALUES "
             "('HT-S1', 'Eski', '153 01', '600 01')",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, MUHASEBE_KODU, MUHASEBE_KODU_SATIS) VALUES "
             "('HT-S2', 'Yeni', '153 02', '600 02')",
             "INSERT INTO GIDER (KOD, ADI, MUHASEBE_KODU) VALUES ('HT-G1', 'Kira', '770 01')",
             "INSERT INTO GIDER (KOD, ADI, MUHASEBE_KODU) VALUES ('HT-G2', 'Aidat', '770 02')",
             // Two documents of HT-A, one of HT-C; a paper of HT-A.
             "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD) VALUES (9601, 1, 'HT-A')",
             "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD) VALUES (9602, 2, 'HT-A')",
             "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD) VALUES (9603, 1, 'HT-C')",
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, CARI_KOD, MUHASEBE_KODU, BORC) VALUES "
             "(9601, 1, 'HT-A', '120 01', 10)",
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, CARI_KOD, MUHASEBE_KODU, BORC) VALUES "
             "(9602, 2, 'HT-A', '120 01', 20)",
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, CARI_KOD, MUHASEBE_KODU, BORC) VALUES "
             "(9603, 1, 'HT-C', '120 03', 30)",
             "INSERT INTO KAMBIYO (ID, BELGE_NO, CARI_KOD) VALUES (9601, 'HT-1', 'HT-A')",
             // Stock lines: purchase, sale, and one with neither side.
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, STOK_KOD, MUHASEBE_KODU, BORC, ALACAK) "
             "VALUES (9611, 1, 'HT-S1', '153 01', 5, 0)",
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, STOK_KOD, MUHASEBE_KODU, BORC, ALACAK) "
             "VALUES (9612, 2, 'HT-S1', '600 01', 0, 7)",
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, STOK_KOD, MUHASEBE_KODU, BORC, ALACAK) "
             "VALUES (9613, 2, 'HT-S1', '600 01', 0, 0)",
             // Expense lines, and expense headers of kind 23 and of another kind.
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, GELIR_GIDER_KOD, MUHASEBE_KODU, BORC) "
             "VALUES (9621, 23, 'HT-G1', '770 01', 9)",
             "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, GELIR_GIDER_KOD) VALUES (9621, 23, 'HT-G1')",
             "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, GELIR_GIDER_KOD) VALUES (9622, 24, 'HT-G1')"});
    }
    void TearDown() override {
        // The session outlives the test, so the pointer is cleared before the base class tears
        // down.
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    // Seven entries in a fixed order: three document lines with their ledger codes, three headers,
    // then the holder of the paper. Tests compare the whole list, so a change to the rows of HT-C
    // shows as well.
    QStringList Cari() {
        return Satirlar(Db(),
                        "SELECT ISLEM_ID, CARI_KOD, MUHASEBE_KODU FROM ISLEMLER WHERE ISLEM_ID BETWEEN 9601 "
                        "AND 9603 ORDER BY ISLEM_ID") +
               Satirlar(Db(),
                        "SELECT ISLEM_ID, CARI_KOD FROM ISLEMLISTE WHERE ISLEM_ID BETWEEN 9601 AND 9603 "
                        "ORDER BY ISLEM_ID") +
               Satirlar(Db(), "SELECT CARI_KOD FROM KAMBIYO WHERE BELGE_NO = 'HT-1'");
    }
};

TEST_F(HesapTransferiTest, CurrentAccountRowsMoveWithTheTargetsLedgerCode) {
    EXPECT_EQ(HesapOku(htCari, QStringLiteral("HT-B"))->Adi, QStringLiteral("Yeni Kart"));
    // The count covers the three tables together: two lines, two headers and one paper make 5.
    EXPECT_EQ(HesapTransferiYap(Db(), htCari, QStringLiteral("HT-A"), QStringLiteral("HT-B")), 5);
    EXPECT_EQ(Cari(), QStringList({"9601|HT-B|120 02", "9602|HT-B|120 02", "9603|HT-C|120 03", "9601|HT-B",
                                   "9602|HT-B", "9603|HT-C", "HT-B"}));
    // The source card stays, with no transactions left.
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM CARI WHERE KODU = 'HT-A'"), "1");
}

TEST_F(HesapTransferiTest, CodesThatNameNoCardOrTheSameCardAreRefusedAndNothingChanges) {
    // Taken before the loop, because a refused transfer must leave exactly this state behind.
    const QStringList once = Cari();
    const struct {
        const char *Kaynak, *Hedef, *Mesaj;
    } durumlar[] = {
        {"HT-A", "HT-YOK", "Hedef hesap kodu (HT-YOK) bir Cari Hesap kaydı değildir. Transfer yapılmadı."},
        {"HT-YOK", "HT-B", "Kaynak hesap kodu (HT-YOK) bir Cari Hesap kaydı değildir. Transfer yapılmadı."},
        {"HT-A", "HT-A", "Kaynak hesap ile Hedef hesap aynı olamaz."},
        // A stock code is no current account.
        {"HT-A", "HT-S2", "Hedef hesap kodu (HT-S2) bir Cari Hesap kaydı değildir. Transfer yapılmadı."},
    };
    for (const auto& d : durumlar) {
        try {
            HesapTransferiYap(Db(), htCari, QString::fromUtf8(d.Kaynak), QString::fromUtf8(d.Hedef));
            // Reached only when the transfer did not throw. It records the failure and lets the
            // loop go on to the next pair.
            ADD_FAILURE() << d.Kaynak << " → " << d.Hedef;
        } catch (const EHesapTransferiHatasi& e) {
            // The message names the code at fault and says whether it was source or target, so the
            // full text is compared.
            EXPECT_EQ(e.message(), QString::fromUtf8(d.Mesaj));
        }
        EXPECT_EQ(Cari(), once);
    }
}

TEST_F(HesapTransferiTest, StockTakesPurchaseAndSalesCodesAndLeavesRowsWithNeitherSide) {
    EXPECT_EQ(HesapTransferiYap(Db(), htStok, QStringLiteral("HT-S1"), QStringLiteral("HT-S2")), 2);
    EXPECT_EQ(Satirlar(Db(),
                       "SELECT STOK_KOD, MUHASEBE_KODU FROM ISLEMLER WHERE ISLEM_ID BETWEEN 9611 AND 9613 "
                       "ORDER BY ISLEM_ID"),
              QStringList({"HT-S2|153 02", "HT-S2|600 02", "HT-S1|600 01"}));
}

TEST_F(HesapTransferiTest, ExpenseHeadersMoveOnlyOnExpenseVouchers) {
    HesapTransferiYap(Db(), htGider, QStringLiteral("HT-G1"), QStringLiteral("HT-G2"));
    EXPECT_EQ(Satirlar(Db(), "SELECT GELIR_GIDER_KOD, MUHASEBE_KODU FROM ISLEMLER WHERE ISLEM_ID = 9621"),
              QStringList({"HT-G2|770 02"}));
    // Both headers carry HT-G1, but 9621 has operation code 23 and 9622 has 24, and the move is
    // limited to code 23.
    EXPECT_EQ(Satirlar(Db(),
                       "SELECT ISLEM_ID, GELIR_GIDER_KOD FROM ISLEMLISTE WHERE ISLEM_ID IN (9621, 9622) "
                       "ORDER BY ISLEM_ID"),
              QStringList({"9621|HT-G2", "9622|HT-G1"}));
}

TEST_F(HesapTransferiTest, AFailingStatementRollsBackTheRowsAlreadyMoved) {
    // A trigger that fails on the papers: the document rows moved before it go back too.
    Calistir(Db(), {"CREATE OR ALTER EXCEPTION HT_HATA 'kambiyo kilitli'",
                    "CREATE OR ALTER TRIGGER HT_KAMBIYO FOR KAMBIYO BEFORE UPDATE AS BEGIN "
                    "IF (NEW.BELGE_NO = 'HT-1') THEN EXCEPTION HT_HATA; END"});
    const QStringList once = Cari();
    // The paper HT-1 belongs to HT-A, so the transfer has to update it and runs into the trigger.
    // EXPECT rather than ASSERT lets the test go on to the clean-up below even if nothing is
    // thrown.
    EXPECT_ANY_THROW(HesapTransferiYap(Db(), htCari, QStringLiteral("HT-A"), QStringLiteral("HT-B")));
    // The trigger goes first because it uses the exception, and Firebird does not drop an
    // exception that is still in use. Left in place, the trigger would block later updates of
    // HT-1.
    Calistir(Db(), {"DROP TRIGGER HT_KAMBIYO", "DROP EXCEPTION HT_HATA"});
    EXPECT_EQ(Cari(), once);
}

// ---- cancel and undo of the all-transactions list ----

class TumIslemlerTest : public HesapTransferiTest {
protected:
    // Undoing a cancellation makes the voucher again through the journal service. A fake is
    // registered after the base rows exist, so vouchers can be counted and made to fail.
    void SetUp() override {
        HesapTransferiTest::SetUp();
        OrtakIslemler::YevmiyeServisiAyarla(&fYevmiye);
    }
    void TearDown() override {
        // The service pointer refers to a member of this fixture and would dangle once the test
        // object is gone.
        OrtakIslemler::YevmiyeServisiAyarla(nullptr);
        HesapTransferiTest::TearDown();
    }
    QStringList Turler() {
        // 'L' marks the header and 'S' a line. UNION ALL is needed because lines of one document
        // can be identical here, and a plain UNION would merge them into one.
        return Satirlar(Db(),
                        "SELECT 'L', ISLEM_KODU, ISLEM_KODU2 FROM ISLEMLISTE WHERE ISLEM_ID = 9601 UNION ALL "
                        "SELECT 'S', ISLEM_KODU, ISLEM_KODU2 FROM ISLEMLER WHERE ISLEM_ID = 9601");
    }
    // GoogleTest builds a new fixture object for each test, so the counters and the error switch
    // do not carry over.
    TSahteYevmiye fYevmiye;
};

TEST_F(TumIslemlerTest, CancelMarksHeaderAndLinesAndUndoRestoresThemWithTheVoucher) {
    // A second line for document 9601, so that the test shows the cancel reaching all lines and
    // not just one.
    Calistir(Db(),
             {"INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, CARI_KOD, BORC) VALUES (9601, 1, 'HT-A', 3)"});
    ASSERT_TRUE(TumIslemler::BelgeyiIptalEt(Db(), 9601));
    // Cancelling writes 66 as the operation code and keeps the old code in ISLEM_KODU2: 1 and 0
    // become 66 and 1. That second column is what the undo reads the kind back from.
    EXPECT_EQ(Turler(), QStringList({"L|66|1", "S|66|1", "S|66|1"}));
    // Cancelling it again changes nothing.
    EXPECT_FALSE(TumIslemler::BelgeyiIptalEt(Db(), 9601));
    // A second cancel that went through would store 66 as the old code, and the real kind, 1,
    // would be lost.
    EXPECT_EQ(Turler(), QStringList({"L|66|1", "S|66|1", "S|66|1"}));
    // Deleting the voucher is a separate call; the cancel itself leaves that step to its caller.
    TumIslemler::BelgeninFisiniSil(Db(), 9601);
    EXPECT_EQ(fYevmiye.Silinen, 1);

    ASSERT_TRUE(TumIslemler::IptalIsleminiGeriAl(Db(), 9601));
    // The undo moves the saved code back and resets ISLEM_KODU2 to 0, on the header and on both
    // lines.
    EXPECT_EQ(Turler(), QStringList({"L|1|0", "S|1|0", "S|1|0"}));
    EXPECT_EQ(fYevmiye.Yapilan, 1);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_ID = 9601"), "2");
    // A document that is not cancelled is not undone.
    EXPECT_FALSE(TumIslemler::IptalIsleminiGeriAl(Db(), 9601));
    EXPECT_FALSE(TumIslemler::BelgeyiIptalEt(Db(), 9699)); // no such document
}

TEST_F(TumIslemlerTest, AFailedVoucherLeavesTheDocumentCancelled) {
    ASSERT_TRUE(TumIslemler::BelgeyiIptalEt(Db(), 9601));
    // Switched on after the cancel, so that it is the undo that meets the error.
    fYevmiye.Hata = true;
    EXPECT_ANY_THROW(TumIslemler::IptalIsleminiGeriAl(Db(), 9601));
    // The code change and the voucher stand or fall together: after the error the rows still read
    // 66 and 1. There is a single 'S' row because this test adds no second line.
    EXPECT_EQ(Turler(), QStringList({"L|66|1", "S|66|1"}));
}

// Needs no database, since the choice depends on the values passed in alone.
TEST(TumIslemlerAcma, WhatARowOpens) {
    using TumIslemler::AcilacakBelge;
    const QString b;
    const struct {
        // A cancelled row, code 66, opens as the kind kept in its second code, 12 in the table.
        // For code 55 the first code that is not blank decides, in the order Cari, Stok, Banka,
        // Kasa, giving row codes 1, 3, 5 and 2. A single space counts as blank, so the last row
        // opens nothing.
        int Tur, Tur2;
        const char *Cari, *Stok, *Banka, *Kasa;
        int BeklenenTur, BeklenenSatir; // -1: nothing opens
    } durumlar[] = {
        {1, 0, "C", "", "", "", 1, 0},      {66, 12, "", "", "", "", 12, 0},
        {55, 0, "C", "S", "B", "K", 55, 1}, {55, 0, "", "S", "B", "K", 55, 3},
        {55, 0, "", "", "B", "K", 55, 5},   {55, 0, "", " ", "", "K", 55, 2},
        {55, 0, " ", "", "", "", -1, 0},
    };
    for (const auto& d : durumlar) {
        const auto a = AcilacakBelge(d.Tur, d.Tur2, QString::fromLatin1(d.Cari), QString::fromLatin1(d.Stok),
                                     QString::fromLatin1(d.Banka), QString::fromLatin1(d.Kasa));
        if (d.BeklenenTur < 0) {
            EXPECT_FALSE(a.has_value());
            // Skips the checks below, which would read a result that is not there.
            continue;
        }
        ASSERT_TRUE(a.has_value()) << d.Tur;
        EXPECT_EQ(a->IslemKodu, d.BeklenenTur);
        EXPECT_EQ(a->SatirKodu, d.BeklenenSatir);
    }
}

} // namespace

TEST_F(HesapTransferiTest, AllTransactionsListReadsTheViewWithinItsBounds) {
    Calistir(Db(), {"UPDATE ISLEMLISTE SET TARIH = '2026-01-10', BELGE_NO = 'HT-1' WHERE ISLEM_ID = 9601",
                    "UPDATE ISLEMLISTE SET TARIH = '2026-02-10', BELGE_NO = 'HT-2' WHERE ISLEM_ID = 9602",
                    "UPDATE ISLEMLISTE SET TARIH = '2026-03-10', BELGE_NO = 'HT-3' WHERE ISLEM_ID = 9603"});
    // Reads with the given filter and keeps the document numbers of this fixture's rows, since the
    // database may hold other documents. The values arrive in the order of the requested columns,
    // so d[0] is the id and d[1] the number.
    const auto oku = [&](const TumIslemler::TIslemSuzgeci& s) {
        QStringList r;
        TumIslemler::IslemleriOku(Db(), {"ISLEM_ID", "BELGE_NO"}, s, [&](const QList<Variant>& d) {
            if (d[0].toInt() >= 9601 && d[0].toInt() <= 9603) r << d[1].toString();
        });
        return r;
    };
    // Without a filter the newest date comes first: March, February, January.
    EXPECT_EQ(oku({}), (QStringList{"HT-3", "HT-2", "HT-1"}));
    TumIslemler::TIslemSuzgeci s;
    s.CariKodu = QStringLiteral("HT-A");
    EXPECT_EQ(oku(s), (QStringList{"HT-2", "HT-1"}));
    // Added to the account filter already set. The bound of 1 February drops HT-1, dated 10
    // January, and leaves HT-2, dated 10 February.
    s.Tarih1 = TDateTime::fromQDate(QDate(2026, 2, 1));
    EXPECT_EQ(oku(s), QStringList{"HT-2"});
    // Clears the account and the date together; a leftover date bound could make the next result
    // empty for the wrong reason.
    s = {};
    s.CariKodu = QStringLiteral("' OR 1=1 --");
    // No account has this text as its code. Were it joined into the statement, OR 1=1 would let
    // all rows through.
    EXPECT_TRUE(oku(s).isEmpty());
    // Only the view's own columns make the statement.
    int satir = 0;
    // Column names cannot be bound as parameters the way values can, so an unknown name is refused
    // with an exception.
    EXPECT_THROW(TumIslemler::IslemleriOku(Db(), {"ISLEM_ID", "1 FROM RDB$DATABASE --"}, {},
                                           [&](const QList<Variant>&) { ++satir; }),
                 std::invalid_argument);
    // The refusal comes before any row reaches the callback.
    EXPECT_EQ(satir, 0);
}
