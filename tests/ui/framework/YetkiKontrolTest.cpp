// User rights: the registry and checks, with the permissions loaded from a real management
// database on the embedded engine.
#include "ui/framework/YetkiKontrol.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/YonetimVeritabani.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace YetkiKontrol;

namespace {

// Stands in for the program's message windows while it is in scope: the constructor registers it,
// the destructor takes it away again. Messages are collected instead of shown, so no test waits
// for a click.
struct TNotlar final : Kitaplik::TEkranArayuzu {
    TNotlar() { Kitaplik::EkranArayuzunuAyarla(this); }
    ~TNotlar() override { Kitaplik::EkranArayuzunuAyarla(nullptr); }
    QStringList Mesajlar;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi r,
                                           const Kitaplik::TMesajDugmeleri& d, Kitaplik::TMesajDugmesi v,
                                           const QStringList*) override {
        // The order is title, text, icon, buttons and default button, the last three as numbers;
        // the expected strings in the tests depend on it.
        Mesajlar << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(b, m.toString())
                        .arg(int(r))
                        .arg(Kitaplik::DugmeKelimesi(d))
                        .arg(int(v));
        return Kitaplik::dgTamam;
    }
};

// A management database made from the program's design, with a few permission rows.
class YetkiVeritabani : public ::testing::Test {
protected:
    // Runs once for the suite, since creating the database is slow. The tests share the file and
    // just read permissions from it, so they do not disturb each other.
    static void SetUpTestSuite() {
        fTasarim = new VeriTasarimi::TVeriTAsarimi;
        fDb = new fb::Database;
        // The design works through its default database while it is loaded and while the file is
        // created. It is detached afterwards, and the rows are written over a separate connection.
        fTasarim->SetDefaultDatabase(fDb);
        YonetimVeritabani::TasarimiYukle(*fTasarim,
                                         TestSupport::sourceDir() + QStringLiteral("/data/") +
                                             QString::fromLatin1(YonetimVeritabani::TasarimDosyasi));
        fYol = TestSupport::newDatabasePath(QStringLiteral("YONETIM"));
        // On failure this leaves the set-up function early, before any row is inserted.
        ASSERT_TRUE(fTasarim->Tablolar().CreateDataBase(
            fYol, true, 1, true, false, false, TestSupport::adminUser(), TestSupport::adminPassword()));
        fTasarim->SetDefaultDatabase(nullptr);
        auto db = TestSupport::databaseFor(fYol);
        db->Open();
        fb::Transaction tr(db.get());
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        // ID order decides between the two rows of module 10, screen 57. A value right's row keeps
        // no module, as the right-group dialog writes it; one under its module's code is no record.
        const char* satirlar[] = {
            "(5, 7, 10, 57, 0, 1, 1, 0, 0, 1, NULL)", "(3, 7, 10, 57, 0, 1, 0, 0, 0, 0, NULL)",
            "(8, 7, NULL, 1011, NULL, NULL, NULL, NULL, NULL, NULL, 'True')",
            "(9, 7, 14, 8, 1, 0, 0, 0, 0, 0, NULL)", "(10, 8, 10, 57, 1, 0, 0, 0, 0, 0, NULL)",
            "(11, 7, 34, 1012, 0, 0, 0, 0, 0, 0, 'True')",
            // a full-right group as the group dialog saves it
            "(20, 12, 0, 0, 1, 0, 0, 0, 0, 0, NULL)",
            "(21, 12, NULL, 1011, NULL, NULL, NULL, NULL, NULL, NULL, 'False')",
            // module access for the current accounts plus deleting one screen
            "(22, 13, 10, 0, 0, 1, 0, 0, 0, 0, NULL)", "(23, 13, 10, 57, 0, 0, 0, 0, 1, 0, NULL)"};
        // The values follow the column list below. In row 3, for example, permission set 7 has
        // module 10, screen 57, no full right, and of the single rights just ERISIM, the access
        // right.
        for (const char* s : satirlar)
            db->ExecuteImmediate(
                QStringLiteral("INSERT INTO YETKI_DETAY (ID, YETKI_ID, MODUL_KODU, EKRAN_KODU, "
                               "TAM_YETKI, ERISIM, KAYIT, DUZELT, SIL, YAZDIR, DEGER) VALUES ") +
                    QString::fromLatin1(s),
                &tr);
        tr.Commit();
        db->Close();
    }
    static void TearDownTestSuite() {
        delete fTasarim;
        delete fDb;
    }
    void SetUp() override {
        // The screen registry is global to the process, so each test starts by emptying it and
        // defining its own screens.
        YetkiEkranlariniTemizle();
        YetkiEkraniEkle(ytEkran, mdCari, 57, QStringLiteral("TCari_Listesi"),
                        QStringLiteral("Cari Hesap Listesi"), nullptr, Variant::null());
        YetkiEkraniEkle(ytEkran, mdKasa, 8, QStringLiteral("TKasa_Liste"), QStringLiteral("Kasa Listesi"),
                        nullptr, Variant::null());
        YetkiEkraniEkle(ytIsaret, mdYonetim, 1011, QStringLiteral("GoruntulemeModu"),
                        QStringLiteral("Kayıtlar Görüntüleme Modunda Açılsın"), nullptr, Variant(false));
        YetkiEkraniEkle(ytIsaret, mdYonetim, 1012, QStringLiteral("MuhasebeKodlariniDegistiremez"),
                        QStringLiteral("Muhasebe Hesap Kodlarını Değiştiremez"), nullptr, Variant(false));
        // Screen code 57 is already taken by TCari_Listesi. The differing module does not make it
        // a new definition, so this call adds nothing and the count stays at 4.
        YetkiEkraniEkle(ytEkran, mdStok, 57, QStringLiteral("TBaska"), QString(), nullptr, Variant::null());
    }
    void TearDown() override {
        YetkiEkranlariniTemizle();
        YetkiBilgileriniTemizle();
        // The loaded flag outlives the records; left on, the next test would start as if a user
        // without rights had logged in.
        YetkilerYuklendiAyarla(false);
    }
    // Loads the rows whose YETKI_ID is the given number, over a connection of its own that is
    // closed before the checks, which then work from memory.
    void Yukle(int id) {
        auto db = TestSupport::databaseFor(fYol);
        db->Open();
        YetkileriYukle(*db, id);
        db->Close();
    }
    static inline VeriTasarimi::TVeriTAsarimi* fTasarim = nullptr;
    static inline fb::Database* fDb = nullptr;
    static inline QString fYol;
};

TEST_F(YetkiVeritabani, RightsOfTheLoadedUser) {
    EXPECT_EQ(YetkiEkranTanimiSayisi(), 4) << "a second definition of a code is ignored";
    Yukle(7);
    EXPECT_TRUE(YetkilerYuklendi());
    EXPECT_EQ(YetkiBilgisiSayisi(), 4);
    // the row with the lower ID wins: access only
    EXPECT_EQ(EkranYetkileri(QStringLiteral("tcari_listesi")), TYetkiTurleri{ytErisim});
    // Row 9 sets only TAM_YETKI and leaves the single rights at 0, yet all six come back: the full
    // right implies the others. The name is also found regardless of case.
    EXPECT_EQ(EkranYetkileri(QStringLiteral("TKASA_LISTE")),
              (TYetkiTurleri{ytTamYetki, ytErisim, ytKayit, ytSil, ytYazdir, ytDuzelt}));
    EXPECT_EQ(ModulEkranYetkileri(mdKasa, 8).count(), 6u);
    EXPECT_TRUE(EkranYetkileri(QStringLiteral("TYokEkran")).isEmpty());
    EXPECT_EQ(YetkiDegeri(QStringLiteral("GoruntulemeModu")).toString(), QStringLiteral("True"));
    // Row 11 does hold 'True' for this right, but under module 34 instead of no module, so it does
    // not count.
    EXPECT_FALSE(YetkiDegeri(QStringLiteral("MuhasebeKodlariniDegistiremez")).toBool()) << "the default";
    EXPECT_TRUE(YetkiDegeri(QStringLiteral("yok")).isNull());
    // A screen code of -1 matches whichever screen the module has a record for; here that is 57.
    ASSERT_NE(YetkiBilgisiBul(10, -1), nullptr);
    EXPECT_EQ(YetkiBilgisiBul(10, -1)->EkranKodu, 57);
    EXPECT_EQ(YetkiBilgisiBul(99, -1), nullptr);

    TNotlar notlar;
    // The result is reversed from what the name suggests: true means the right is missing and the
    // caller must stop. The last argument decides whether the user is told, so of these three
    // calls just the first leaves a message.
    EXPECT_TRUE(YetkiKontrolEt(ytSil, QStringLiteral("TCari_Listesi"), true));
    EXPECT_TRUE(YetkiKontrolEt(ytKayit, QStringLiteral("TCari_Listesi"), false));
    EXPECT_FALSE(YetkiKontrolEt(ytErisim, QStringLiteral("TCari_Listesi"), true));
    EXPECT_EQ(notlar.Mesajlar, QStringList{QStringLiteral(
                                   "YETKİNİZ YOK !|Bu bölüm için Silme yetkiniz bulunmamaktadır.|2|2|1")});

    // another login replaces the records as a whole
    Yukle(8);
    EXPECT_EQ(YetkiBilgisiSayisi(), 1);
    EXPECT_EQ(EkranYetkileri(QStringLiteral("TCari_Listesi")).count(), 6u);
    Yukle(99);
    EXPECT_EQ(YetkiBilgisiSayisi(), 0);
    EXPECT_TRUE(YetkilerYuklendi()) << "a user without rows has no rights, not unchecked ones";
}

TEST_F(YetkiVeritabani, ProgramWideAndModuleRowsApplyToTheirScreens) {
    const TYetkiTurleri hepsi{ytTamYetki, ytErisim, ytKayit, ytSil, ytYazdir, ytDuzelt};
    Yukle(12);
    // Row 20 has module 0 and screen 0 with the full right, which covers every registered screen.
    EXPECT_EQ(EkranYetkileri(QStringLiteral("TCari_Listesi")), hepsi);
    EXPECT_EQ(EkranYetkileri(QStringLiteral("TKasa_Liste")), hepsi);
    EXPECT_EQ(ModulEkranYetkileri(mdTaksit, 0), hepsi) << "a module's own question";
    EXPECT_FALSE(KomutYetkisiKontrolEt(ytSil, QStringLiteral("TKasa_Liste"), false));
    EXPECT_EQ(YetkiDegeri(QStringLiteral("GoruntulemeModu")).toString(), QStringLiteral("False"))
        << "value rights keep their own rows";
    // Even the full right gives nothing to a name that was never registered.
    EXPECT_TRUE(EkranYetkileri(QStringLiteral("TYokEkran")).isEmpty());

    Yukle(13);
    // Rights add up: row 22 for the whole module brings access, row 23 for the screen brings
    // deleting although its own access is 0.
    EXPECT_EQ(EkranYetkileri(QStringLiteral("TCari_Listesi")), (TYetkiTurleri{ytErisim, ytSil}));
    // It does not work upwards: the module itself does not gain the screen's deleting right.
    EXPECT_EQ(ModulEkranYetkileri(mdCari, 0), TYetkiTurleri{ytErisim});
    EXPECT_TRUE(EkranYetkileri(QStringLiteral("TKasa_Liste")).isEmpty()) << "another module";
}

TEST(YetkiAdlari, ModulesAndRightNames) {
    EXPECT_EQ(YetkiModulAdi(mdCek), QStringLiteral("Çek"));
    EXPECT_EQ(YetkiModulKodu(mdYonetim), 34);
    EXPECT_EQ(YetkiModulKodu(mdEArsiv), 47);
    // Values outside the enumerations give -1 or an empty name instead of reading past a table.
    EXPECT_EQ(YetkiModulKodu(TYetkiModul(99)), -1);
    EXPECT_EQ(YetkiModulAdi(TYetkiModul(-1)), QString());
    EXPECT_EQ(YetkiTuruAdi(ytKayit), QStringLiteral("Ekleme/Kayıt"));
    EXPECT_EQ(YetkiTuruAdi(TYetkiTuru(9)), QString());
}

} // namespace
