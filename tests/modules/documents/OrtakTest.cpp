// The shared data module on a real firm-year database: the editors' tables and their fillers,
// the risk total, refreshing look-up lists, the report data sets and the calculated fields.
#include "modules/common/Ortak.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/VeriTasarimi.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

// Checks the shared data module against a live database: a test writes rows with fixed ids, opens
// or fills one of the module's data sets, and compares what comes out as text or as exact currency
// values. The inventory test alone writes no database rows and works on an in-memory record. SetUp
// builds a new module for each test on top of a design object that already points at the database,
// and TearDown undoes this in reverse. The database outlives a test, so rows are removed by id or
// kind before or after use, and expectations that cover a whole table depend on that clearing.
class OrtakTest : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        fTasarim.SetDefaultDatabase(&Db());
        // The design object must have its default database before the module is built on it, and
        // the base SetUp must have run before Db() is used.
        fOrtak = std::make_unique<TOrtak>(&fTasarim, nullptr);
    }
    void TearDown() override {
        // The module goes first because it holds a pointer to fTasarim; only then is the database
        // detached and the base environment taken down. Another order would leave the module
        // pointing at something already gone.
        fOrtak.reset();
        fTasarim.SetDefaultDatabase(nullptr);
        TBelgeTesti::TearDown();
    }
    // Gives one string per record with the named fields joined by a bar, so a whole table can be
    // compared in a single assertion. It starts at the first record whatever the cursor position
    // was and leaves the cursor at the end, so a caller that reads a field afterwards has to move
    // to a record first.
    QStringList Tablo(TDataSet& T, const QStringList& Alanlar) {
        QStringList r;
        for (T.First(); !T.Eof(); T.Next()) {
            QStringList s;
            for (const QString& a : Alanlar)
                s << T.FieldByName(a)->AsString();
            r << s.join(u'|');
        }
        return r;
    }
    VeriTasarimi::TVeriTAsarimi fTasarim;
    std::unique_ptr<TOrtak> fOrtak;
};

} // namespace

TEST_F(OrtakTest, BankSelectionListsActiveAccountsWithTheirDescription) {
    // The three rows cover three cases. 9001 has no RUMUZ, so its description is put together from
    // code, bank, currency, IBAN and account type. 9002 has a RUMUZ, which replaces that whole
    // text, and its unset PASIF still counts as active. 9003 has PASIF 'T' and is dropped. The
    // table is emptied first because the result is compared in full.
    Calistir(
        Db(),
        {QStringLiteral("DELETE FROM BANKALAR"),
         QStringLiteral("INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, PARA_BIRIMI, HESAP_NO_IBAN, HESAP_TIPI, "
                        "SUBE_KODU_ADI, PASIF) VALUES (9001, 'B01', 'ABANK', 1, 'TR12 0001', 0, "
                        "'Kadıköy', 'F')"),
         QStringLiteral("INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, RUMUZ, PARA_BIRIMI, HESAP_TIPI) "
                        "VALUES (9002, 'B02', 'BBANK', 'Maaş hesabı', 0, 1)"),
         QStringLiteral("INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, PARA_BIRIMI, PASIF) "
                        "VALUES (9003, 'B03', 'CBANK', 0, 'T')")});
    fOrtak->Secimler.memBankaSecim.Doldur();
    // The wording for account type 0 is taken from the function itself, so the test pins the place
    // of the type in the description and not its text. PARA_BIRIMI 1 reads USD and 0 reads TL in
    // the expected rows.
    const QString tur0 = BankaHesapTuruMetni(0);
    EXPECT_EQ(Tablo(fOrtak->Secimler.memBankaSecim, {"Kod", "Aciklama", "ParaBirimi", "Sube", "HesapNo"}),
              QStringList({QStringLiteral("B01|B01-ABANK(USD)-TR12 0001-") + tur0 +
                               QStringLiteral("|USD|Kadıköy|TR12 0001"),
                           QStringLiteral("B02|Maaş hesabı|TL||")}))
        << "the passive account is not offered";
    Calistir(Db(), {QStringLiteral("DELETE FROM BANKALAR")});
}

TEST_F(OrtakTest, SpecialCodeTablesKeepWholeNamesAndRefillOnEveryOpen) {
    // Ş takes two bytes in UTF-8, so 73 of them also show up a width that was counted in bytes
    // instead of characters.
    const QString uzun = QString(73, u'Ş'); // the widest name the table holds
    // Each table is fed by one group kind: 10 goes to memOzelKod1 and 61 to memOzelKod10, so the
    // kinds do not simply follow the number in the table's name. Rows of both kinds are cleared
    // first because the lists are compared whole.
    Calistir(
        Db(),
        {QStringLiteral("DELETE FROM GRUPLAR WHERE GRUP_TURU IN (10, 61)"),
         QStringLiteral(
             "INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (9101, 10, 'OK1', '%1')")
             .arg(uzun),
         QStringLiteral(
             "INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (9102, 61, 'ON1', 'Onuncu')")});
    fOrtak->Secimler.memOzelKod1.Doldur();
    EXPECT_EQ(Tablo(fOrtak->Secimler.memOzelKod1, {"Kod", "Aciklama"}),
              QStringList({QStringLiteral("OK1|") + uzun}));
    fOrtak->Secimler.memOzelKod10.Doldur();
    EXPECT_EQ(Tablo(fOrtak->Secimler.memOzelKod10, {"Kod"}), QStringList({QStringLiteral("ON1")}));

    Calistir(
        Db(),
        {QStringLiteral(
            "INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (9103, 10, 'OK2', 'İkinci')")});
    // The table already holds OK1 from the first fill. A count of 2 shows that a fill replaces the
    // old rows: appending would give 3, and keeping the first result would give 1.
    fOrtak->Secimler.memOzelKod1.Doldur();
    EXPECT_EQ(fOrtak->Secimler.memOzelKod1.RecordCount(), 2) << "filled again at every request";
    Calistir(Db(), {QStringLiteral("DELETE FROM GRUPLAR WHERE ID IN (9101, 9102, 9103)")});
}

TEST_F(OrtakTest, RiskTotalCountsOpenAccountPapersAndUninvoicedNotes) {
    // What counts for RSK01: the account rows give 1000 - 250 = 750, where the NULL debit of row
    // 9202 must act as zero and not turn the sum into NULL. Papers in states 0 and 4 add 300 + 40,
    // and the note whose ENTEGRE_ID is 0 adds 120.5. The amounts left out (7777, 5555, 900, 80,
    // 60) are all different, so a wrong total points to the row that slipped in.
    Calistir(
        Db(),
        {QStringLiteral("INSERT INTO CARI (ID, KODU, UNVANI, RISK_LIMITI) VALUES (9201, 'RSK01', 'Çağlar "
                        "Ticaret', 50000)"),
         QStringLiteral("INSERT INTO CARI (ID, KODU, UNVANI) VALUES (9202, 'RSK02', 'Boş Cari')"),
         // open account: 1 000 debit, 250 credit, a deleted document and another table's row left out
         QStringLiteral("INSERT INTO ISLEMLER (ID, CARI_KOD, TABLO_KODU, ISLEM_KODU, BORC, ALACAK) VALUES "
                        "(9201, 'RSK01', 1, 10, 1000, 0)"),
         QStringLiteral("INSERT INTO ISLEMLER (ID, CARI_KOD, TABLO_KODU, ISLEM_KODU, BORC, ALACAK) VALUES "
                        "(9202, 'RSK01', 1, 11, NULL, 250)"),
         QStringLiteral("INSERT INTO ISLEMLER (ID, CARI_KOD, TABLO_KODU, ISLEM_KODU, BORC) VALUES "
                        "(9203, 'RSK01', 1, 66, 7777)"),
         QStringLiteral("INSERT INTO ISLEMLER (ID, CARI_KOD, TABLO_KODU, ISLEM_KODU, BORC) VALUES "
                        "(9204, 'RSK01', 2, 10, 5555)"),
         // papers: in hand 300 (state 0), given 40 (state 4), collected 900 (state 1, not counted)
         QStringLiteral("INSERT INTO KAMBIYO (ID, CARI_KOD, TUTAR, SONDURUM) VALUES (9201, 'RSK01', 300, 0)"),
         QStringLiteral("INSERT INTO KAMBIYO (ID, CARI_KOD, TUTAR, SONDURUM) VALUES (9202, 'RSK01', 40, 4)"),
         QStringLiteral("INSERT INTO KAMBIYO (ID, CARI_KOD, TUTAR, SONDURUM) VALUES (9203, 'RSK01', 900, 1)"),
         // dispatch notes: one not invoiced (counts), one invoiced, one deleted (kind 66)
         QStringLiteral("INSERT INTO ISLEMLISTE (ID, CARI_KOD, ISLEM_KODU, TUTAR, ENTEGRE_ID) VALUES "
                        "(9201, 'RSK01', 22, 120.5, 0)"),
         QStringLiteral("INSERT INTO ISLEMLISTE (ID, CARI_KOD, ISLEM_KODU, TUTAR, ENTEGRE_ID) VALUES "
                        "(9202, 'RSK01', 22, 80, 15)"),
         QStringLiteral(
             "INSERT INTO ISLEMLISTE (ID, CARI_KOD, ISLEM_KODU, TUTAR) VALUES (9203, 'RSK01', 66, 60)")});
    // Raw currency values carry four decimals, so 12105000 stands for 1210.5. The comparison is
    // exact, with no tolerance.
    EXPECT_EQ(fOrtak->CariRiskToplami(QStringLiteral("RSK01")),
              Currency::fromRaw(12105000)); // 750+300+40+120,5
    // An account without rows gives zero, the same as a code that does not exist, so a caller
    // cannot tell the two apart from this result.
    EXPECT_EQ(fOrtak->CariRiskToplami(QStringLiteral("RSK02")), Currency()) << "no rows at all";
    EXPECT_EQ(fOrtak->CariRiskToplami(QStringLiteral("YOK")), Currency()) << "an unknown account";
    EXPECT_EQ(fOrtak->CariRiskToplami(QStringLiteral("X' OR '1'='1")), Currency()) << "the code is a value";

    // The balance query covers just the open account part of the risk: 750, without papers or
    // notes. Its parameter has to be set before Open.
    fOrtak->dsCariBakiyeBul.ParamByName(QStringLiteral("CariKodu"))->SetAsString(QStringLiteral("RSK01"));
    fOrtak->dsCariBakiyeBul.Open();
    EXPECT_EQ(fOrtak->dsCariBakiyeBul.FieldByName(QStringLiteral("BAKIYE"))->AsCurrency(),
              Currency::fromRaw(7500000));
    fOrtak->dsCariBakiyeBul.Close();
    Calistir(Db(), {QStringLiteral("DELETE FROM ISLEMLISTE WHERE ID IN (9201, 9202, 9203)"),
                    QStringLiteral("DELETE FROM KAMBIYO WHERE ID IN (9201, 9202, 9203)"),
                    QStringLiteral("DELETE FROM ISLEMLER WHERE ID IN (9201, 9202, 9203, 9204)"),
                    QStringLiteral("DELETE FROM CARI WHERE ID IN (9201, 9202)")});
}

TEST_F(OrtakTest, RefreshReopensOnlyTheRequestedLists) {
    Calistir(Db(), {QStringLiteral("DELETE FROM GRUPLAR WHERE GRUP_TURU IN (10, 24)"),
                    QStringLiteral("DELETE FROM DEPO WHERE ID >= 9300")});
    // The lists are opened before the new rows are inserted, so each holds an old result. A later
    // change in a count can then come only from a reopening.
    for (fb::FbDataSet* ds :
         {&fOrtak->Lookuplar.dsOzelKodlar1, &fOrtak->Lookuplar.dsCariOzelKod1, &fOrtak->Lookuplar.dsDepolar})
        ds->Open();
    // The table may hold stores of its own, so the test compares with this starting count and not
    // with a fixed number.
    const int depolar = fOrtak->Lookuplar.dsDepolar.RecordCount();
    Calistir(Db(),
             {QStringLiteral(
                  "INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (9301, 10, 'Y1', 'Yeni')"),
              QStringLiteral(
                  "INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (9302, 24, 'C1', 'Cari')"),
              QStringLiteral("INSERT INTO DEPO (ID, DEPO_KODU, DEPO_ADI) VALUES (9301, 'D9', 'Yeni Depo')")});
    fOrtak->Lookuplar.LookupVerileriniYenile(0);
    // The new row of kind 10 is already in the database, yet a mask of 0 leaves the list as it was
    // when opened, with no rows.
    EXPECT_EQ(fOrtak->Lookuplar.dsOzelKodlar1.RecordCount(), 0) << "nothing reopened";
    // The argument is a bit mask: 262146 is 262144 + 2, two bits in one call. The two lists show
    // one record each afterwards, from group kinds 10 and 24.
    fOrtak->Lookuplar.LookupVerileriniYenile(262146); // document special codes and account special codes
    EXPECT_EQ(fOrtak->Lookuplar.dsOzelKodlar1.RecordCount(), 1);
    EXPECT_EQ(fOrtak->Lookuplar.dsCariOzelKod1.RecordCount(), 1);
    EXPECT_EQ(fOrtak->Lookuplar.dsCariOzelKod1.FieldCount(), 3);
    EXPECT_EQ(fOrtak->Lookuplar.dsDepolar.RecordCount(), depolar) << "the stores were not asked for";
    // With the stores' own bit the list is read again and the row inserted earlier appears, which
    // also proves that the unchanged count before it was an old result.
    fOrtak->Lookuplar.LookupVerileriniYenile(lbDepolar);
    EXPECT_EQ(fOrtak->Lookuplar.dsDepolar.RecordCount(), depolar + 1);
    Calistir(Db(), {QStringLiteral("DELETE FROM GRUPLAR WHERE ID IN (9301, 9302)"),
                    QStringLiteral("DELETE FROM DEPO WHERE ID = 9301")});
}

TEST_F(OrtakTest, ReportDataSetsUnderTheirNames) {
    // Data sets are looked up by these display names, so the spelling has to match letter for
    // letter, Turkish characters included; hence fromUtf8.
    for (const char* ad : {"İşlemler Tablosu", "İşlem Listesi Tablosu", "Cari Hesap", "Kambiyo",
                           "Yevmiye Kaydı", "KDV Oran Dagılımı", "Üye Bakiye Listesi", "Servis Formu"})
        EXPECT_NE(fOrtak->Raporlar.Rapor.findDataSet(QString::fromUtf8(ad)), nullptr) << ad;

    // ID and ISLEM_ID differ on purpose: the parameter below is 9401, so a query that compared it
    // with ID would find nothing.
    Calistir(Db(),
             {QStringLiteral("INSERT INTO ISLEMLISTE (ID, ISLEM_ID, ISLEM_KODU, ORJINAL_DOVIZ, DOVIZ_CINSI, "
                             "TUTAR, DOVIZ_TUTAR) VALUES (9402, 9401, 20, 1, 13, 3000, 150)")});
    TDataSet& l = fOrtak->Raporlar.RaporIslemListe;
    // The member is held as a plain TDataSet, while parameters belong to FbDataSet. The cast is
    // unchecked and relies on the object really being an FbDataSet.
    static_cast<fb::FbDataSet&>(l).ParamByName(QStringLiteral("ISLEMID"))->SetAsInteger(9401);
    l.Open();
    ASSERT_FALSE(l.IsEmpty()) << "the view shows the document by its ISLEM_ID";
    EXPECT_EQ(l.FieldByName(QStringLiteral("DOVIZ_ADI"))->AsString().trimmed(), QStringLiteral("BGN"));
    EXPECT_EQ(l.FieldByName(QStringLiteral("ORJINAL_DOVIZ_ADI"))->AsString().trimmed(),
              QStringLiteral("Döviz"));
    // ORJINAL_DOVIZ is 1, so the document amount is the 150 of DOVIZ_TUTAR (raw 1500000) and not
    // the 3000 of TUTAR.
    EXPECT_EQ(l.FieldByName(QStringLiteral("BELGE_TUTARI"))->AsCurrency(), Currency::fromRaw(1500000));
    l.Close();
    Calistir(Db(), {QStringLiteral("DELETE FROM ISLEMLISTE WHERE ID = 9402")});

    Calistir(Db(), {QStringLiteral(
                       "INSERT INTO CARI (ID, KODU, UNVANI, ADI_SOYADI, ADRES1, ADRES_ILILCE, VERGI_DAIRESI, "
                       "VERGI_NO_TCNO) VALUES (9401, 'RPR01', 'İlker Yapı', 'İlker Şen', 'Atatürk Cad. 5', "
                       "'Kadıköy/İstanbul', 'Kadıköy', '1234567890')")});
    // The query is replaced before Open. The calculated fields below are joined from the columns
    // of this one account, so the query has to deliver them.
    fOrtak->Raporlar.RaporCari.SelectSQL = QStringLiteral("SELECT * FROM CARI WHERE KODU = 'RPR01'");
    fOrtak->Raporlar.RaporCari.Open();
    EXPECT_EQ(fOrtak->Raporlar.RaporCari.FieldByName(QStringLiteral("TAM_ADRES"))->AsString(),
              QStringLiteral("Atatürk Cad. 5  Kadıköy/İstanbul"))
        << "an empty part leaves its blanks";
    EXPECT_EQ(fOrtak->Raporlar.RaporCari.FieldByName(QStringLiteral("VERGI_DAIRESI_BILGISI"))->AsString(),
              QStringLiteral("Kadıköy 1234567890"));
    EXPECT_EQ(fOrtak->Raporlar.RaporCari.FieldByName(QStringLiteral("TAM_UNVANI"))->AsString(),
              QStringLiteral("İlker Yapı İlker Şen"));
    fOrtak->Raporlar.RaporCari.Close();
    Calistir(Db(), {QStringLiteral("DELETE FROM CARI WHERE ID = 9401")});
}

TEST_F(OrtakTest, UnbalancedVouchersAndSmallRoutines) {
    // Two documents share ISLEM_ID 9500, so the totals must be taken per BELGE_NO. A1 has 100.004
    // against 100, a difference of 0.004; A2 has 0 against 10 and is the one reported.
    Calistir(
        Db(),
        {QStringLiteral("INSERT INTO MUHFISI (ID, ISLEM_ID, TARIH, ISLEM_TURU, BELGE_NO, HESAP_KODU, BORC, "
                        "ALACAK) VALUES (9501, 9500, '2024-03-01', 1, 'A1', '120', 100.004, 0)"),
         QStringLiteral("INSERT INTO MUHFISI (ID, ISLEM_ID, TARIH, ISLEM_TURU, BELGE_NO, HESAP_KODU, BORC, "
                        "ALACAK) VALUES (9502, 9500, '2024-03-01', 1, 'A1', '', 0, 100)"),
         QStringLiteral("INSERT INTO MUHFISI (ID, ISLEM_ID, TARIH, ISLEM_TURU, BELGE_NO, HESAP_KODU, BORC, "
                        "ALACAK) VALUES (9503, 9500, '2024-03-01', 1, 'A2', '600', 0, 10)")});
    fOrtak->dsToplamlar.ParamByName(QStringLiteral("ISLEMID"))->SetAsInteger(9500);
    fOrtak->dsToplamlar.Open();
    EXPECT_EQ(Tablo(fOrtak->dsToplamlar, {"BELGE_NO"}), QStringList({QStringLiteral("A2")}))
        << "a difference below a kuruş is no difference";
    fOrtak->dsHesapKodu.ParamByName(QStringLiteral("ISLEMID"))->SetAsInteger(9500);
    fOrtak->dsHesapKodu.Open();
    // Of the three rows, 9502 is the one with an empty HESAP_KODU, and one record is what the
    // query is expected to return.
    EXPECT_EQ(fOrtak->dsHesapKodu.RecordCount(), 1);
    fOrtak->dsToplamlar.Close();
    fOrtak->dsHesapKodu.Close();
    Calistir(Db(), {QStringLiteral("DELETE FROM MUHFISI WHERE ISLEM_ID = 9500")});

    // No country lookup has been assigned yet, and the call still answers, with the default name.
    EXPECT_EQ(fOrtak->Raporlar.UlkeAdiBul(QStringLiteral("DE")), QStringLiteral("TÜRKİYE"));
    // The lookup is a replaceable function. It returns an empty string for a code it does not
    // know, and UlkeAdiBul then falls back to the default, as the check with XX shows.
    fOrtak->Raporlar.UlkeKodlari = [](const QString& k) {
        return k == u"DE" ? QStringLiteral("ALMANYA") : QString();
    };
    EXPECT_EQ(fOrtak->Raporlar.UlkeAdiBul(QStringLiteral("DE")), QStringLiteral("ALMANYA"));
    EXPECT_EQ(fOrtak->Raporlar.UlkeAdiBul(QStringLiteral("XX")), QStringLiteral("TÜRKİYE"));
    EXPECT_EQ(
        TOrtakRaporlar::BulDegistir(QStringLiteral("a-b-c"), QStringLiteral("-"), QStringLiteral(" / ")),
        QStringLiteral("a / b / c"));
}

TEST_F(OrtakTest, InventoryRowCalculatesInOrder) {
    TvxMemData& e = fOrtak->Secimler.memEnvanter_Silinip_Atilacak;
    e.Open();
    e.Append();
    auto yaz = [&](const char* a, int64_t raw) {
        // Values go in as raw currency, ten-thousandths as integers, so no floating point rounding
        // enters the inputs: 25000 is 2.5.
        e.FieldByName(QString::fromLatin1(a))->SetAsVariant(Variant(Currency::fromRaw(raw)));
    };
    yaz("MIKTARDEVIR", 25000); // 2,5
    yaz("MIKTARALIS", 100000); // 10
    yaz("TUTARALIS", 1234500); // 123,45
    yaz("MIKTARSATIS", 40000); // 4
    yaz("TUTARSATIS", 800000); // 80
    yaz("BIRIMFIYAT", 123333); // 12,3333
    // The results are read after the record is posted. They build on one another, so their order
    // of calculation matters: the opening amount feeds the purchase total, and the remaining
    // quantity feeds the remaining amount.
    e.Post();
    auto oku = [&](const char* a) { return e.FieldByName(QString::fromLatin1(a))->AsCurrency().raw(); };
    // each product rounded to four decimals, half to even
    EXPECT_EQ(oku("TUTARDEVIR"), 308332);       // 30,83325 → 30,8332
    // Opening quantity plus purchases: 2.5 + 10.
    EXPECT_EQ(oku("MIKTARALISTOPLAM"), 125000); // 12,5
    // 30.8332 + 123.45 = 154.2832. Using the unrounded 30.83325 would keep a fifth decimal that
    // the type cannot hold.
    EXPECT_EQ(oku("TUTARALISTOPLAM"), 1542832); // read the rounded 30,8332
    EXPECT_EQ(oku("MIKTARKALAN"), 85000);       // 8,5
    // 8.5 × 12.3333. Rounding halves up would give 104.8331 here, and 30.8333 for the opening
    // amount, so these two lines pin the rounding mode.
    EXPECT_EQ(oku("TUTARKALAN"), 1048330);      // 104,83305 → 104,8330
    EXPECT_EQ(oku("TUTARMALIYET"), 493332);     // 49,3332
    // Sales of 80 less the cost of 49.3332, which is the 4 sold × 12.3333.
    EXPECT_EQ(oku("TUTARKAR"), 306668);         // 30,6668
}
