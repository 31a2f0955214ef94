// Seeding a firm-year database: the row counts of every list, a second run adding nothing, the
// row rules of each table and the report of a failing step.
#include "core/schema/FirmaTohumlari.h"
#include "core/schema/AyarlarTablosu.h"

#include "tests/core/schema/TohumSuiti.h"

#include <gtest/gtest.h>

using namespace FirmaTohumlari;
using TohumTest::Calistir;
using TohumTest::Deger;
using TohumTest::SatirSayisi;

namespace {

// The tables that the tests below fill or query, handed to the suite through Tablolar().
const QStringList kTablolar = {"GELIR",   "GIDER",      "ILILCE",        "VERGI_DAIRELERI", "BANKA_LISTE",
                               "GRUPLAR", "HESAPPLANI", "UYEHESAPPLANI", "AYARLAR",         "KASA"};

// Passes itself to TTohumSuiti as the template argument, so the base can reach the two static
// functions without virtual calls. The trailing underscore keeps the name apart from the namespace
// FirmaTohumlari, which is also in use here.
class FirmaTohumlari_ : public TohumTest::TTohumSuiti<FirmaTohumlari_> {
public:
    static QString VeritabaniAdi() { return QStringLiteral("tohum"); }
    static const QStringList& Tablolar() { return kTablolar; }
};

} // namespace

TEST_F(FirmaTohumlari_, NewFirmGetsEveryListAndASecondRunAddsNone) {
    QStringList adimlar;
    // A text arrives for seven steps, followed by an empty one at the end. Eight tables are
    // counted below, since UYEHESAPPLANI is filled without a message of its own.
    YeniFirmaTohumla(Db(), [&](const QString& s) { adimlar << s; });
    EXPECT_EQ(adimlar, (QStringList{"Gelir hesapları oluşturuluyor...", "Gider hesapları oluşturuluyor...",
                                    "İlçeler oluşturuluyor...", "Vergi daireleri oluşturuluyor...",
                                    "Bankalar oluşturuluyor...", "Gruplar oluşturuluyor...",
                                    "Hesap planı oluşturuluyor...", ""}));
    const struct {
        const char* Tablo;
        int Satir;
    } beklenen[] = {{"GELIR", 23},       {"GIDER", 116},  {"ILILCE", 974},     {"VERGI_DAIRELERI", 1034},
                    {"BANKA_LISTE", 52}, {"GRUPLAR", 18}, {"HESAPPLANI", 766}, {"UYEHESAPPLANI", 32}};
    for (const auto& b : beklenen)
        EXPECT_EQ(SatirSayisi(Db(), QString::fromLatin1(b.Tablo)), b.Satir) << b.Tablo;

    // Runs without a progress callback, which is optional. Unchanged counts show that rows already
    // present are recognised.
    YeniFirmaTohumla(Db());
    for (const auto& b : beklenen)
        EXPECT_EQ(SatirSayisi(Db(), QString::fromLatin1(b.Tablo)), b.Satir) << "ikinci çalışma: " << b.Tablo;

    // Values as written.
    EXPECT_EQ(Deger(Db(), "SELECT BANKA_KISAADI FROM BANKA_LISTE WHERE BANKA_UNVANI STARTING WITH 'BANKPOZ'"),
              "BANKPOZİTİ");
    EXPECT_EQ(Deger(Db(), "SELECT KDV_HES FROM GIDER WHERE KOD = '770 3 05'"), "191 20");
    EXPECT_EQ(Deger(Db(), "SELECT CAST(KDV_ORAN AS VARCHAR(20)) FROM GIDER WHERE KOD = '770 3 05'"),
              "20.0000")
        << "the general rate in force";
    EXPECT_EQ(Deger(Db(), "SELECT ADI FROM HESAPPLANI WHERE KOD = '191 20'"), "%20 İNDİRİLECEK K.D.V.");
    EXPECT_EQ(Deger(Db(), "SELECT CAST(KDV_ORAN AS VARCHAR(20)) FROM GIDER WHERE KOD = '770 1 04'"),
              "8.0000");
    EXPECT_EQ(Deger(Db(), "SELECT MUHASEBE_KODU FROM GELIR WHERE KOD = '642'"), "");
    // Tests for NULL itself, so an account code stored as empty text would not be counted.
    EXPECT_EQ(SatirSayisi(Db(), "GELIR", "MUHASEBE_KODU IS NULL"), 3);
    EXPECT_EQ(Deger(Db(), "SELECT SATIS_YKASA FROM GRUPLAR WHERE GRUP_KODU = '18U' AND GRUP_TURU = 32"),
              "600 18");
    EXPECT_EQ(Deger(Db(), "SELECT ADI FROM HESAPPLANI WHERE KOD = '100 00'"), "Merkez Kasa");
}

TEST_F(FirmaTohumlari_, ChosenTemplateDecidesWhichAccountsExist) {
    // Var is a code the template must create and Yok one it must not. The first two cases swap the
    // same pair, so mixing up the branchless and the branched chart would fail in both.
    const struct {
        TohumVerisi::THesapPlaniSablonu Sablon;
        int Satir;
        const char* Var;
        const char* Yok;
    } durumlar[] = {
        {TohumVerisi::THesapPlaniSablonu::Subesiz, 766, "730 3 10", "730 00 3 10"},
        {TohumVerisi::THesapPlaniSablonu::Subeli, 996, "730 00 3 10", "730 3 10"},
        {TohumVerisi::THesapPlaniSablonu::Kebir, 258, "121 04", "100 00"},
        {TohumVerisi::THesapPlaniSablonu::Zorunlu, 12, "101 04", "100"},
    };
    for (const auto& d : durumlar) {
        // Existing accounts are kept by the seeding, so without this the rows of the previous
        // template would blur both the counts and the Yok check.
        Calistir(Db(), "DELETE FROM HESAPPLANI");
        const TTohumSonucu s = HesapPlaniOlustur(Db(), d.Sablon);
        // The reported number and the real row count are checked apart, as a wrong report could
        // hide behind a right table.
        EXPECT_EQ(s.Eklenen, d.Satir);
        EXPECT_EQ(SatirSayisi(Db(), "HESAPPLANI"), d.Satir);
        EXPECT_EQ(SatirSayisi(Db(), "HESAPPLANI", QStringLiteral("KOD = '%1'").arg(d.Var)), 1) << d.Var;
        EXPECT_EQ(SatirSayisi(Db(), "HESAPPLANI", QStringLiteral("KOD = '%1'").arg(d.Yok)), 0) << d.Yok;
    }
}

TEST_F(FirmaTohumlari_, BranchedOverBranchlessKeepsAndRenames) {
    HesapPlaniOlusturSubesiz(Db());
    Calistir(Db(), "INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('120 01', 'Kendi Hesabım')");
    const TTohumSonucu s = HesapPlaniOlusturSubeli(Db());
    // Yazilan counts existing rows that were written again, as opposed to Eklenen for new ones.
    // The renamed accounts below depend on such writes.
    EXPECT_GT(s.Yazilan, 0);
    // '730 3 10' comes from the branchless chart and '730 01 3 10' from the branched one. Both
    // must be there, each once, next to the user's own '120 01'.
    for (const char* kod :
         {"730 3 10", "656 01", "656 02", "689 01", "689 04", "780 02", "780 04", "120 01", "730 01 3 10"})
        EXPECT_EQ(SatirSayisi(Db(), "HESAPPLANI", QStringLiteral("KOD = '%1'").arg(kod)), 1) << kod;
    EXPECT_EQ(Deger(Db(), "SELECT ADI FROM HESAPPLANI WHERE KOD = '689 99'"),
              "Kanunen Kabul Edilmeyen Giderler");
    EXPECT_EQ(Deger(Db(), "SELECT ADI FROM HESAPPLANI WHERE KOD = '780 01'"),
              "ŞUBE BANKA KOMİSYON-FAİZ GİD.");
    // The mandatory accounts rename 121.
    HesapPlaniOlusturZorunlu(Db());
    EXPECT_EQ(Deger(Db(), "SELECT ADI FROM HESAPPLANI WHERE KOD = '121'"), "ALINAN SENETLER");
    // The user's account has now been through two further templates, and neither may rename or
    // remove it.
    EXPECT_EQ(Deger(Db(), "SELECT ADI FROM HESAPPLANI WHERE KOD = '120 01'"), "Kendi Hesabım");
}

TEST_F(FirmaTohumlari_, RowRulesOfTheLists) {
    // Add-when-missing keeps a user's change; the tax offices go only into an empty table.
    Calistir(Db(), "INSERT INTO GIDER (KOD, ADI) VALUES ('760', 'Benim Adım')");
    GiderHesaplariniOlustur(Db());
    EXPECT_EQ(Deger(Db(), "SELECT ADI FROM GIDER WHERE KOD = '760'"), "Benim Adım");
    // The list has 116 accounts and 760 is one of them. The total stays 116 because the user's row
    // takes that place instead of being doubled.
    EXPECT_EQ(SatirSayisi(Db(), "GIDER"), 116);

    Calistir(Db(), "INSERT INTO VERGI_DAIRELERI (KODU, IL, VD_ADI) VALUES ('99999', 'X', 'KENDİ DAİREM')");
    // One row of the user's own is enough to keep the whole list of 1034 offices out.
    EXPECT_EQ(VergiDairesiListesiOlustur(Db()).Eklenen, 0);
    EXPECT_EQ(SatirSayisi(Db(), "VERGI_DAIRELERI"), 1);

    // Districts: deleted ones come back, a row differing only in case does not stop the list's.
    IlceTanimlariOlustur(Db());
    Calistir(Db(), "DELETE FROM ILILCE WHERE ILILCE IN ('MERKEZ / ADANA', 'ÇAYCUMA / ZONGULDAK')");
    Calistir(Db(), "UPDATE ILILCE SET ILILCE = 'Seyhan / Adana' WHERE ILILCE = 'SEYHAN / ADANA'");
    Calistir(Db(), "INSERT INTO ILILCE (ILILCE) VALUES ('KÖYÜM / ADANA')");
    // Two of the three are the deleted districts. The third is 'SEYHAN / ADANA', which counts as
    // missing because the comparison respects case and finds just 'Seyhan / Adana'.
    EXPECT_EQ(IlceTanimlariOlustur(Db()).Eklenen, 3);
    // The 974 districts of the list, plus the row with changed case and the user's own one.
    EXPECT_EQ(SatirSayisi(Db(), "ILILCE"), 974 + 2);

    // Groups: the listed accounts are put back; a group of another kind is not touched.
    GrupOlustur(Db());
    Calistir(Db(), "UPDATE GRUPLAR SET ALIS_HESABI = 'X', SATIS_KDV_HES = 'Y' WHERE GRUP_KODU = '18' AND "
                   "GRUP_TURU = 32");
    Calistir(
        Db(),
        "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI, ALIS_HESABI) VALUES (7, '18', 'Başka', 'Z')");
    // All 18 listed groups are written again although one was altered, so Yazilan does not tell
    // how many really differed.
    const TTohumSonucu s = GrupOlustur(Db());
    EXPECT_EQ(s.Eklenen, 0);
    EXPECT_EQ(s.Yazilan, 18);
    EXPECT_EQ(Deger(Db(), "SELECT ALIS_HESABI FROM GRUPLAR WHERE GRUP_KODU = '18' AND GRUP_TURU = 32"),
              "153 18");
    EXPECT_EQ(Deger(Db(), "SELECT SATIS_KDV_HES FROM GRUPLAR WHERE GRUP_KODU = '18' AND GRUP_TURU = 32"),
              "391 18");
    // This group shares the code '18' with a listed one, so the match must use GRUP_TURU as well
    // as GRUP_KODU. It is also the 19th row counted below.
    EXPECT_EQ(Deger(Db(), "SELECT ALIS_HESABI FROM GRUPLAR WHERE GRUP_TURU = 7"), "Z");
    EXPECT_EQ(SatirSayisi(Db(), "GRUPLAR"), 19);
}

TEST_F(FirmaTohumlari_, AccountWithItsMissingParents) {
    fb::Transaction tr(&Db());
    // The parameters must be set before StartTransaction(), which begins the transaction with
    // them.
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    // Adds three rows: 360 and 360 20 under the placeholder name, then the account itself with the
    // given name. The code is split at its spaces to find the parents.
    HesapVeUstHesaplariniEkle(Db(), tr, "360 20 0003", "Ö. Stopaj Gelir Vergisi");
    HesapVeUstHesaplariniEkle(Db(), tr, "360 30", "Başka"); // parent 360 exists: only the code
    HesapVeUstHesaplariniEkle(Db(), tr, "360", "Yeni ad");  // exists: left as it is
    // A code made of blanks adds nothing and raises no error.
    HesapVeUstHesaplariniEkle(Db(), tr, "  ", "Boş");
    HesapVeUstHesaplariniEkle(Db(), tr, "400", "Tek");
    // The caller owns the transaction, so the new accounts become lasting here and not inside the
    // calls. The total is 3 + 1 + 0 + 0 + 1 = 5.
    tr.Commit();
    EXPECT_EQ(SatirSayisi(Db(), "HESAPPLANI"), 5);
    EXPECT_EQ(Deger(Db(), "SELECT ADI FROM HESAPPLANI WHERE KOD = '360 20'"), "TANIMSIZ HESAP !");
    // The later call with "Yeni ad" did not replace the placeholder: an existing account keeps its
    // name, even one that was created as a mere parent.
    EXPECT_EQ(Deger(Db(), "SELECT ADI FROM HESAPPLANI WHERE KOD = '360'"), "TANIMSIZ HESAP !");
    EXPECT_EQ(Deger(Db(), "SELECT ADI FROM HESAPPLANI WHERE KOD = '360 20 0003'"), "Ö. Stopaj Gelir Vergisi");
}

TEST_F(FirmaTohumlari_, FailingStepIsReportedWithItsRowAndRolledBack) {
    // A column narrowed below the list's longest name makes one row fail.
    Calistir(Db(), "ALTER TABLE BANKA_LISTE ADD CONSTRAINT CHK_BANKA_TEST CHECK (BANKA_KISAADI <> 'AKBANK')");
    // The CHECK constraint refuses a bank row with a certain short name, so the step fails after
    // the list has been started.
    try {
        YeniFirmaTohumla(Db());
        FAIL() << "hata bekleniyordu";
    } catch (const ETohumHatasi& e) {
        // The error carries the step's name and the row it stopped at, which is what lets someone
        // find the bad entry in a long list.
        EXPECT_EQ(e.Yordam(), "Bankalar");
        EXPECT_EQ(e.Satir(), 4);
        EXPECT_TRUE(e.message().contains("Bankalar")) << e.message().toStdString();
    }
    // Has to go before the second run, which would otherwise stop at the same row.
    Calistir(Db(), "ALTER TABLE BANKA_LISTE DROP CONSTRAINT CHK_BANKA_TEST");
    EXPECT_EQ(SatirSayisi(Db(), "BANKA_LISTE"), 0);        // the failing list left nothing half-written
    EXPECT_EQ(SatirSayisi(Db(), "VERGI_DAIRELERI"), 1034); // the steps before it stay
    EXPECT_EQ(SatirSayisi(Db(), "GRUPLAR"), 0);            // the steps after it did not run
    // A run after a failure picks up the rest: the lists already in place add nothing, and the
    // bank list and those after it are filled.
    YeniFirmaTohumla(Db());
    EXPECT_EQ(SatirSayisi(Db(), "BANKA_LISTE"), 52);
    EXPECT_EQ(SatirSayisi(Db(), "HESAPPLANI"), 766);
}

TEST_F(FirmaTohumlari_, InitialSettingsRowAndCashBox) {
    // With false and an empty table this creates the single settings row and the main cash box.
    AyarlarTablosu_Ilkayarlariyap(Db(), false);
    EXPECT_EQ(SatirSayisi(Db(), "AYARLAR"), 1);
    EXPECT_EQ(Deger(Db(), "SELECT DOVIZ_TAKIBI_VAR FROM AYARLAR"), "Evet");
    EXPECT_EQ(Deger(Db(), "SELECT CAST(KDV_ORANI AS VARCHAR(20)) FROM AYARLAR"), "20.0000");
    EXPECT_EQ(Deger(Db(), "SELECT LISTEMAKSIMUMKAYIT FROM AYARLAR"), "2000");
    EXPECT_EQ(Deger(Db(), "SELECT OZEL_KOD_TURU3 FROM AYARLAR"), "Liste");
    // A setting with no initial value stays NULL rather than becoming empty text.
    EXPECT_EQ(SatirSayisi(Db(), "AYARLAR", "OZEL_KOD1 IS NULL"), 1);
    EXPECT_EQ(SatirSayisi(Db(), "KASA", "KASA_KODU = '00' AND MUHASEBE_KODU = '100 00'"), 1);

    // Reset: the listed columns go back, the others keep their values; no second cash box.
    Calistir(Db(), "UPDATE AYARLAR SET DOVIZ_TAKIBI_VAR = 'Hayır', OZEL_KOD1 = 'Renk'");
    // With true the existing row is updated and no second one is added. OZEL_KOD1 has no initial
    // value, so the user's 'Renk' survives while DOVIZ_TAKIBI_VAR returns to 'Evet'.
    AyarlarTablosu_Ilkayarlariyap(Db(), true);
    EXPECT_EQ(SatirSayisi(Db(), "AYARLAR"), 1);
    EXPECT_EQ(Deger(Db(), "SELECT DOVIZ_TAKIBI_VAR FROM AYARLAR"), "Evet");
    EXPECT_EQ(Deger(Db(), "SELECT OZEL_KOD1 FROM AYARLAR"), "Renk");
    EXPECT_EQ(SatirSayisi(Db(), "KASA"), 1);
}

TEST_F(FirmaTohumlari_, SettingsSourceReadsTheOneRowUntilClosed) {
    AyarlarTablosu::TAyarlarTablosuKaynagi kaynak(Db());
    EXPECT_FALSE(kaynak.Acik());
    kaynak.Ac();
    // An empty table reads as NULL for a known column, so callers need no separate test for a
    // missing row.
    EXPECT_TRUE(kaynak.AlanDegeri("DOVIZ_TAKIBI_VAR").isNull()); // no row yet
    AyarlarTablosu_Ilkayarlariyap(Db(), false);
    EXPECT_TRUE(kaynak.AlanDegeri("DOVIZ_TAKIBI_VAR").isNull()); // kept until closed
    // New values are seen just after closing and opening again. Code that changes the settings row
    // by another way has to do both before reading.
    kaynak.Kapat();
    kaynak.Ac();
    EXPECT_EQ(kaynak.AlanDegeri("DOVIZ_TAKIBI_VAR").toString(), "Evet");
    EXPECT_EQ(kaynak.AlanDegeri("ISLEM_MESAJI").toString(), "Evet");
    EXPECT_EQ(kaynak.AlanDegeri("KDV_ORANI").toCurrency(), Currency::fromDouble(20));
    EXPECT_EQ(kaynak.AlanDegeri("LISTEMAKSIMUMKAYIT").toInt(), 2000);
    EXPECT_TRUE(kaynak.AlanDegeri("OZEL_KOD1").isNull());
    // A column that does not exist throws, which keeps a misspelt name apart from a setting that
    // is merely NULL.
    EXPECT_THROW(kaynak.AlanDegeri("YOK_BOYLE_ALAN"), Exception);
}

// A yes/no setting read through the firm-year's own settings row: each stored value under the
// setting's rule, and off whenever no open source is there (a closed one is not opened by it).
TEST_F(FirmaTohumlari_, YesNoSettingReadsTheStoredRowOnlyWhenOpen) {
    // The row must exist before the source is opened, since the source goes on showing what it
    // found until it is closed.
    AyarlarTablosu_Ilkayarlariyap(Db(), false);
    AyarlarTablosu::TAyarlarTablosuKaynagi kaynak(Db());
    // Registers the source for the whole program and takes it back in the destructor, also when an
    // ASSERT leaves the test early. It is declared after kaynak, so it is destroyed first and no
    // pointer to a dead source stays registered.
    struct KaynakKapsami {
        explicit KaynakKapsami(ProgramAyarlari::TAyarKaynagi* k) { ProgramAyarlari::AyarKaynagiAyarla(k); }
        ~KaynakKapsami() { ProgramAyarlari::AyarKaynagiAyarla(nullptr); }
    } kapsam(&kaynak);
    kaynak.Ac();
    // 26 reads text beginning with e/y/t, 120 only exactly "Evet", 10 takes an empty text as yes.
    const struct {
        uint8_t No;
        const char* Alan;
        Variant Saklanan;
        bool Evet;
    } durumlar[] = {
        {26, "STOK_GRUPLAMA", Variant(QStringLiteral("Evet")), true},
        {26, "STOK_GRUPLAMA", Variant(QStringLiteral("Hayır")), false},
        {26, "STOK_GRUPLAMA", Variant(QStringLiteral("evet")), true},
        {26, "STOK_GRUPLAMA", Variant(QString()), false},
        {26, "STOK_GRUPLAMA", Variant::null(), false},
        {120, "BELGE_NO_ARTMASIN", Variant(QStringLiteral("Evet")), true},
        {120, "BELGE_NO_ARTMASIN", Variant(QStringLiteral("Hayır")), false},
        {120, "BELGE_NO_ARTMASIN", Variant(QStringLiteral("evet")), false},
        {120, "BELGE_NO_ARTMASIN", Variant(QString()), false},
        {120, "BELGE_NO_ARTMASIN", Variant::null(), false},
        {10, "ISLEM_MESAJI", Variant(QString()), true},
        {10, "ISLEM_MESAJI", Variant(QStringLiteral("Hayır")), false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 = %2").arg(d.No).arg(d.Saklanan.toString()).toStdString());
        const QString alan = QString::fromLatin1(d.Alan);
        // The arguments are the column, the value it holds now and the value to store. The old
        // value is read from the source itself, so each case continues from the one before.
        ASSERT_TRUE(kaynak.AlanDegeriYaz(alan, kaynak.AlanDegeri(alan), d.Saklanan));
        kaynak.Kapat();
        kaynak.Ac(); // the value as the database gives it back
        // AyarEvet gets the number alone and finds the value through the registered source. The
        // same text can differ by setting: "evet" is yes for 26 and no for 120.
        EXPECT_EQ(ProgramAyarlari::AyarEvet(d.No), d.Evet);
    }

    // The loop left this column NULL, which would read as no anyway. Storing "Evet" first makes
    // sure that the two answers of no below come from the missing source and not from the value.
    ASSERT_TRUE(kaynak.AlanDegeriYaz("BELGE_NO_ARTMASIN", kaynak.AlanDegeri("BELGE_NO_ARTMASIN"),
                                     Variant(QStringLiteral("Evet"))));
    EXPECT_TRUE(ProgramAyarlari::AyarEvet(120));
    kaynak.Kapat();
    EXPECT_FALSE(ProgramAyarlari::AyarEvet(120));
    // Asking for a setting must not have opened the closed source as a side effect.
    EXPECT_FALSE(kaynak.Acik());
    // Covers the other way of having no source, none registered at all. The scope object clears it
    // once more at the end, which changes nothing.
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    EXPECT_FALSE(ProgramAyarlari::AyarEvet(120));
}
