// Document numbering on a firm-year database: the proposal rules as a table, the e-invoice
// sequence, master codes, duplicate checks, and numbers drawn inside a save.
#include "modules/common/Numaralama.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDate>
#include <functional>
#include <vector>

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

// One document to be written to ISLEMLISTE before a case runs. No is UTF-16 text, and Tarih an ISO
// date that Hazirla parses.
struct TBelge {
    int IslemID;
    int Kod;
    const char16_t* No;
    const char* Tarih;
    // Rows that leave this out are ordinary documents; the e-invoice cases set "T" where it
    // counts.
    const char* EFatura = "F";
};

// One case of the numbering table: the two settings, the documents already there, the call to make
// and the number it should give.
struct TNumaraDurumu {
    const char* Ad;
    bool TarihSirasi; // setting 59
    bool SeriIcinde;  // setting 120
    std::vector<TBelge> Belgeler;
    // Takes the database as an argument and runs after Hazirla has written the documents. Tests
    // that need just the preparation leave it empty, and then it must not be called: an empty
    // std::function throws.
    std::function<QString(fb::Database&)> Cagri;
    const char16_t* Beklenen;
};

// Keeps the documents of each case apart: ISLEMLISTE is emptied before every preparation and again
// when the test ends.
class Numaralama : public TBelgeTesti {
protected:
    // The documents written here take the first document numbers the counter hands out: they go
    // with the case, so a later save does not find a second header under its new number.
    void TearDown() override {
        Calistir(Db(), {QStringLiteral("DELETE FROM ISLEMLISTE")});
        TBelgeTesti::TearDown();
    }
    // Puts the database and both settings into the state a case describes. It can be called
    // repeatedly in one test, since nothing of the previous case survives it.
    void Hazirla(const TNumaraDurumu& d) {
        Calistir(Db(), {QStringLiteral("DELETE FROM ISLEMLISTE")});
        // Both settings are written for each case, also when off, so that an "Evet" from an
        // earlier case does not carry over.
        Ayarlar().Degerler[QStringLiteral("BELGE_NO_ARTIS_TARIH")] = d.TarihSirasi ? u"Evet" : u"Hayır";
        Ayarlar().Degerler[QStringLiteral("BELGE_NO_ARTMASIN")] = d.SeriIcinde ? u"Evet" : u"Hayır";
        fb::Transaction tr(&Db());
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        fb::Statement st(&Db(), &tr);
        st.SetSQL(QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, BELGE_NO, TARIH, EFATURADIR) "
                                 "VALUES (:I, :K, :N, :T, :E)"));
        // The statement is set up once and run per document with new parameters. Documents are
        // written in the order listed, and the cases list them in the order they count as entered.
        for (const TBelge& b : d.Belgeler) {
            st.ParamByName(QStringLiteral("I"))->SetAsInteger(b.IslemID);
            st.ParamByName(QStringLiteral("K"))->SetAsInteger(b.Kod);
            st.ParamByName(QStringLiteral("N"))->SetAsString(QString::fromUtf16(b.No));
            st.ParamByName(QStringLiteral("T"))
                ->SetAsDate(
                    TDateTime::fromQDate(QDate::fromString(QString::fromLatin1(b.Tarih), Qt::ISODate)));
            st.ParamByName(QStringLiteral("E"))->SetAsString(QString::fromLatin1(b.EFatura));
            st.ExecQuery();
        }
        // Committed before the numbering is called, as Firebird shows uncommitted rows to no other
        // transaction.
        tr.Commit();
    }
};

// With date order on, the latest date decides first: "B 000001" of 1 March beats "A 000010" of the
// same day, and "Z 000050" of February does not count, so B 000002 follows. With it off, the last
// entry decides: FTR 000005 leads to FTR 000006 though FTR 000010 has the later date. A series
// typed as "a" is put in capitals and continued, A 000041 to A 000042, keeping the width of the
// counter; "A.0007" gives "A. 0008", the dot staying with the series.
TEST_F(Numaralama, ProposalsFollowTheRulesOfTheirSettings) {
    // A null series means none was typed. The lambdas below hold it by reference, so it must
    // outlive the table.
    const QString bos;
    // Kind 12 is numbered in two ways: BelgeNoUret looks at kind 13 and goes from FTR 000123 to
    // 124, BelgeNoUretMetin stays with kind 12 and goes from IADE 07 to 08. The e-invoice sequence
    // takes the nine digits after series and year. In its last case the result is 43: the row
    // marked "F" and the kind 20 row ending in 900 do not lead it. A typed "5%" does not match
    // 50001, so numbering starts at the first number.
    const std::vector<TNumaraDurumu> durumlar = {
        {"no document of the kind",
         true,
         false,
         {},
         [&](fb::Database& db) { return BelgeNoUret(db, bos, 13, 1); },
         u"0000001"},
        {"no document, own series",
         false,
         false,
         {},
         [](fb::Database& db) { return BelgeNoUretMetin(db, 20, 1); },
         u"0000001"},
        {"latest date: the series sorts after A",
         true,
         false,
         {{1, 13, u"A 000009", "2024-03-01"},
          {2, 13, u"A 000010", "2024-03-01"},
          {3, 13, u"B 000001", "2024-03-01"},
          {4, 13, u"Z 000050", "2024-02-01"}},
         [&](fb::Database& db) { return BelgeNoUret(db, bos, 13, 1); },
         u"B 000002"},
        {"latest date: counters compared on eight digits",
         true,
         false,
         {{1, 13, u"0099", "2024-03-01"}, {2, 13, u"100", "2024-03-01"}},
         [&](fb::Database& db) { return BelgeNoUret(db, bos, 13, 1); },
         u"101"},
        {"date order off: the document entered last",
         false,
         false,
         {{1, 13, u"FTR 000010", "2024-03-01"}, {2, 13, u"FTR 000005", "2024-01-01"}},
         [&](fb::Database& db) { return BelgeNoUret(db, bos, 13, 1); },
         u"FTR 000006"},
        {"purchase return continues the sales-invoice series",
         false,
         false,
         {{1, 13, u"FTR 000123", "2024-03-01"}, {2, 12, u"IADE 07", "2024-03-02"}},
         [&](fb::Database& db) { return BelgeNoUret(db, bos, 12, 1); },
         u"FTR 000124"},
        {"purchase return keeps its own series in the plain numbering",
         false,
         false,
         {{1, 13, u"FTR 000123", "2024-03-01"}, {2, 12, u"IADE 07", "2024-03-02"}},
         [](fb::Database& db) { return BelgeNoUretMetin(db, 12, 1); },
         u"IADE 08"},
        {"typed series with an apostrophe",
         false,
         true,
         {{1, 13, u"O'N 0005", "2024-03-01"}, {2, 13, u"X 0100", "2024-03-02"}},
         [](fb::Database& db) { return BelgeNoUret(db, QStringLiteral(" O'N "), 13, 1); },
         u"O'N 0006"},
        {"a typed % is a letter, not a pattern",
         false,
         true,
         {{1, 13, u"50001", "2024-03-01"}},
         [](fb::Database& db) { return BelgeNoUret(db, QStringLiteral("5%"), 13, 1); },
         u"0000001"},
        {"series typed with numbering within the series off",
         false,
         false,
         {},
         [](fb::Database& db) { return OnEkliBelgeNoUret(db, QStringLiteral("ab "), 13); },
         u"AB"},
        {"series with no earlier number",
         false,
         true,
         {},
         [](fb::Database& db) { return OnEkliBelgeNoUret(db, QStringLiteral("a"), 13); },
         u"A 000001"},
        {"series continued",
         false,
         true,
         {{1, 13, u"A 000041", "2024-03-01"}},
         [](fb::Database& db) { return OnEkliBelgeNoUret(db, QStringLiteral("a"), 13); },
         u"A 000042"},
        {"series with a dot",
         false,
         true,
         {{1, 13, u"A.0007", "2024-03-01"}},
         [](fb::Database& db) { return OnEkliBelgeNoUret(db, QStringLiteral("A"), 13); },
         u"A. 0008"},
        {"series with a dash",
         false,
         true,
         {{1, 13, u"A-0007", "2024-03-01"}},
         [](fb::Database& db) { return OnEkliBelgeNoUret(db, QStringLiteral("A"), 13); },
         u"A- 0008"},
        {"series: the latest date first when date order is on",
         true,
         true,
         {{1, 13, u"A 000090", "2024-01-01"}, {2, 13, u"A 000007", "2024-03-01"}},
         [](fb::Database& db) { return OnEkliBelgeNoUret(db, QStringLiteral("A"), 13); },
         u"A 000008"},
        {"e-invoice sequence without e-invoices",
         false,
         false,
         {{1, 13, u"ABC2019000000042", "2019-05-01"}},
         [](fb::Database& db) { return EFaturaSiraNoUret(db); },
         u"000000001"},
        {"e-invoice sequence runs on across years and series",
         false,
         false,
         {{1, 13, u"ABC2019000000042", "2019-05-01", "T"},
          {2, 13, u"ABC2019000000007", "2019-05-01", "F"},
          {3, 20, u"XYZ2020000000900", "2020-01-01", "T"}},
         [](fb::Database& db) { return EFaturaSiraNoUret(db); },
         u"000000043"},
    };
    for (const TNumaraDurumu& d : durumlar) {
        // Names the case in a failure message, since every case fails at the same line.
        SCOPED_TRACE(d.Ad);
        Hazirla(d);
        // Both sides become std::string so that a failure prints readable text.
        EXPECT_EQ(d.Cagri(Db()).toStdString(), QString::fromUtf16(d.Beklenen).toStdString());
    }
}

TEST_F(Numaralama, DuplicateChecksCompareTheKindAndTheAccount) {
    // The call and the expected number stay empty; only the document is needed here.
    TNumaraDurumu d{"", false, false, {{1, 13, u"A 0001", "2024-03-01"}}, {}, u""};
    Hazirla(d);
    // TBelge carries no account, so it is added to the written row afterwards.
    Calistir(Db(), {QStringLiteral("UPDATE ISLEMLISTE SET CARI_KOD = '120 01' WHERE ISLEM_ID = 1")});
    EXPECT_TRUE(BelgeNoVarMi(Db(), QStringLiteral("A 0001"), 13));
    EXPECT_TRUE(BelgeNoVarMiMetin(Db(), QStringLiteral("A 0001"), 13));
    EXPECT_FALSE(BelgeNoVarMi(Db(), QStringLiteral("A 0001"), 12)); // the kind as given
    // The number is compared as a whole, quotes included. Read as part of the SQL, its condition
    // would hold for every row and the answer would be true.
    EXPECT_FALSE(BelgeNoVarMi(Db(), QStringLiteral("A 0001' OR '1'='1"), 13));
    // The same number and kind twice, with different accounts: it counts as used only for the
    // account that holds it.
    EXPECT_TRUE(CariBelgeNoVarMi(Db(), QStringLiteral("A 0001"), 13, QStringLiteral("120 01")));
    EXPECT_FALSE(CariBelgeNoVarMi(Db(), QStringLiteral("A 0001"), 13, QStringLiteral("120 02")));
}

TEST_F(Numaralama, MasterCodesFollowTheRecordCreatedLast) {
    // The first codes below depend on empty tables, so rows left by other tests have to go.
    Calistir(Db(), {QStringLiteral("DELETE FROM STOK"), QStringLiteral("DELETE FROM KASA"),
                    QStringLiteral("DELETE FROM BANKALAR"), QStringLiteral("DELETE FROM KAMBIYO")});
    // With no record to follow, the code is the counter's first, seven digits wide.
    EXPECT_EQ(SonrakiStokKodu(Db(), 1).toStdString(), "0000001");
    // The first cash box and bank account take the counter's own first code.
    EXPECT_EQ(SonrakiKasaKodu(Db(), 1).toStdString(), "0000001");
    EXPECT_EQ(SonrakiBankaKodu(Db(), 1).toStdString(), "0000001");
    // STK0100 is written before STK0009, so the highest code and the last created differ. The last
    // created counts: the next is STK0010, not STK0101.
    Calistir(Db(),
             {QStringLiteral("INSERT INTO STOK (STOK_KODU) VALUES ('STK0100')"),
              QStringLiteral("INSERT INTO STOK (STOK_KODU) VALUES ('STK0009')"),
              QStringLiteral("INSERT INTO KASA (KASA_KODU) VALUES ('00000')"),
              QStringLiteral("INSERT INTO BANKALAR (KODU) VALUES ('00000')"),
              QStringLiteral("INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, BELGE_NO) VALUES (1, 2, 'S-0041')"),
              QStringLiteral("INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, BELGE_NO) VALUES (2, 3, 'V 9')")});
    EXPECT_EQ(SonrakiStokKodu(Db(), 1).toStdString(), "STK0010");
    EXPECT_EQ(SonrakiKasaKodu(Db(), 1).toStdString(), "00");
    EXPECT_EQ(SonrakiBankaKodu(Db(), 1).toStdString(), "01");
    // Both kinds of note sit in KAMBIYO and are told apart by KAMBIYO_TURU, 2 and 3, each with its
    // own run. The dash and the width stay, S-0041 to S-0042, and a counter without leading zeros
    // grows a digit, V 9 to V 10.
    EXPECT_EQ(SonrakiAlinanSenetNo(Db(), 1).toStdString(), "S-0042");
    EXPECT_EQ(SonrakiVerilenSenetNo(Db(), 1).toStdString(), "V 10");
}

// The service record's number: "TS000001" while no record holds one, then the one after the number
// of the record created last.
TEST_F(Numaralama, ServiceNumberStartsAtTheFirstAndFollowsTheLastRecord) {
    struct TDurum {
        const char* Ad;
        QStringList Numaralar; // the records' numbers in the order they are created
        const char* Beklenen;
    };
    // A null string in the list stands for a record that has no number; it must leave the start at
    // TS000001. In the last case TS000012 is created after TS000090, and the smaller number is the
    // one continued.
    const std::vector<TDurum> durumlar = {
        {"no record", {}, "TS000001"},
        {"a record without a number", {QString()}, "TS000001"},
        {"one record", {QStringLiteral("TS000007")}, "TS000008"},
        {"the last created counts", {QStringLiteral("TS000090"), QStringLiteral("TS000012")}, "TS000013"},
    };
    for (const TDurum& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        // Emptied for each case, otherwise the records of the case before would still supply the
        // last number.
        Calistir(Db(), {QStringLiteral("DELETE FROM TS_SERVIS")});
        // A record without a number is written through another column, so BELGE_NO is not
        // mentioned at all.
        for (const QString& no : d.Numaralar)
            Calistir(Db(), {no.isEmpty()
                                ? QStringLiteral("INSERT INTO TS_SERVIS (CARI_KOD) VALUES ('C1')")
                                : QStringLiteral("INSERT INTO TS_SERVIS (BELGE_NO) VALUES ('%1')").arg(no)});
        EXPECT_EQ(SonrakiServisBelgeNo(Db(), 1).toStdString(), d.Beklenen);
    }
    Calistir(Db(), {QStringLiteral("DELETE FROM TS_SERVIS")});
}

TEST_F(Numaralama, DrawnNumbersSkipNumbersOtherDocumentsHold) {
    // Entered as 1, 3, 2: the last entry, A 0002, is not the highest number, so the next one in
    // line is already in use.
    TNumaraDurumu d{
        "",
        false,
        false,
        {{1, 13, u"A 0001", "2024-03-01"}, {2, 13, u"A 0003", "2024-03-01"}, {3, 13, u"A 0002", "2024-03-01"}},
        {},
        u""};
    Hazirla(d);
    // BelgeNoCek works inside the caller's transaction, which must be started before the call and
    // is the caller's to commit.
    fb::Transaction tr(&Db());
    // Read committed lets the draw see numbers other transactions commit meanwhile, and
    // rec_version lets it read past their pending changes. On a lock conflict it waits up to 30
    // seconds instead of failing at once.
    tr.TRParams = {"write", "read_committed", "rec_version", "wait", "lock_timeout=30"};
    tr.StartTransaction();
    // The last entered is A 0002; A 0003 is taken, so the draw moves on to A 0004.
    EXPECT_EQ(BelgeNoCek(Db(), tr, 13, 99).toStdString(), "A 0004");
    // The document's own number does not count as taken.
    EXPECT_EQ(BelgeNoCek(Db(), tr, 13, 2).toStdString(), "A 0003");
    // Both draws ran in this one transaction, and the second again began after A 0002: a drawn
    // number is not written to ISLEMLISTE until the caller saves it.
    tr.Commit();
}

} // namespace
