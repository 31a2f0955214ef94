// The shared data module and the table classes on a firm-year database: orders, the account
// range, the self-filling lookup lists with the cash-box change counter, the group-name lookup
// and the document store's file routines.
#include "core/db/KavData.h"
#include "core/db/KitaplikFinans.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/schema/OrtakIslemler.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "tests/core/schema/TohumTestVeritabani.h"
#include "tests/support/SahteVeriMesajlari.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace KavData;

namespace {

// Takes the files the program hands to the desktop instead of opening them.
class AcilanDosyalar : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by its slot name, so "ac" must match the slot below and the class needs
    // Q_OBJECT, with the moc output included at the end. The registration lasts as long as the
    // object, so a test has to create it before the first file is opened.
    AcilanDosyalar() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "ac"); }
    ~AcilanDosyalar() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Paths in the order they were opened. A test can tell from the size that a call opened
    // nothing.
    QStringList Yollar;
public slots:
    void ac(const QUrl& url) { Yollar << url.toLocalFile(); }
};

// The table class test opens all of these except the last, GNL_NUMARALAR, which has no class in
// its list.
const QStringList kTablolar{"CARI",       "ISLEMLISTE", "ISLEMLER",        "STOK",
                            "BANKALAR",   "KASA",       "GRUPLAR",         "GIDER",
                            "HESAPPLANI", "MUHFISI",    "ITHALAT_IHRACAT", "UYE",
                            "UYEAILE",    "UYEGOREV",   "UYEISTEK",        "KURLAR",
                            "LOG",        "CARI_ADRES", "DOSYALAR",        "GNL_NUMARALAR"};

// The database is created once and shared by the whole suite, so a test that changes its rows or
// columns has to put them back. The design, the message catcher and the global pointers are set
// anew for each test, and TearDown restores the globals before it frees what they point to.
class KavDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Started once per program: starting again would drop the default design of other suites.
        if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
        Db = TestSupport::createEmbeddedDatabase(QStringLiteral("kavdata"));
        TohumTest::TablolariOlustur(*Db, kTablolar);
        // The rows are picked for the tests below: code GD exists under two group kinds, the stock
        // names start with Turkish letters next to their plain neighbours, and two ledger rows
        // share both date and debit so that the account code has to decide.
        for (const char* s : {
                 "INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (1, 2, 'GD', 'Gıda')",
                 "INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (2, 0, 'GD', 'Banka "
                 "grubu')",
                 "INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (3, 2, 'UZUN GRUP KODU "
                 "123456789', "
                 "'Uzun')",
                 "INSERT INTO KASA (ID, KASA_KODU, KASA_ADI) VALUES (1, 'K1', 'Merkez Kasa')",
                 "INSERT INTO STOK (ID, STOK_KODU, STOK_ADI) VALUES (1, 'S1', 'Şeker')",
                 "INSERT INTO STOK (ID, STOK_KODU, STOK_ADI) VALUES (2, 'S2', 'Su')",
                 "INSERT INTO STOK (ID, STOK_KODU, STOK_ADI) VALUES (3, 'S3', 'Çay')",
                 "INSERT INTO STOK (ID, STOK_KODU, STOK_ADI) VALUES (4, 'S4', 'Cam')",
                 "INSERT INTO STOK (ID, STOK_KODU, STOK_ADI) VALUES (5, 'S5', 'İpek')",
                 "INSERT INTO STOK (ID, STOK_KODU, STOK_ADI) VALUES (6, 'S6', 'Ilık')",
                 "INSERT INTO STOK (ID, STOK_KODU, STOK_ADI) VALUES (7, 'S7', 'Ürün')",
                 "INSERT INTO STOK (ID, STOK_KODU, STOK_ADI) VALUES (8, 'S8', 'Uçak')",
                 "INSERT INTO HESAPPLANI (ID, KOD, ADI) VALUES (1, '100', 'Kasa')",
                 "INSERT INTO HESAPPLANI (ID, KOD, ADI) VALUES (2, '100 01', 'Merkez')",
                 "INSERT INTO HESAPPLANI (ID, KOD, ADI) VALUES (3, '102', 'Bankalar')",
                 "INSERT INTO HESAPPLANI (ID, KOD, ADI) VALUES (4, '120', 'Alıcılar')",
                 "INSERT INTO MUHFISI (ID, TARIH, HESAP_KODU, BORC) VALUES (1, '2026-01-02', '100', 10)",
                 "INSERT INTO MUHFISI (ID, TARIH, HESAP_KODU, BORC) VALUES (2, '2026-01-01', '120', 5)",
                 "INSERT INTO MUHFISI (ID, TARIH, HESAP_KODU, BORC) VALUES (3, '2026-01-02', '102', 50)",
                 "INSERT INTO MUHFISI (ID, TARIH, HESAP_KODU, BORC) VALUES (4, '2026-01-02', '101', 10)",
             })
            TohumTest::Calistir(*Db, QString::fromUtf8(s));
    }
    static void TearDownTestSuite() { Db.reset(); }

    void SetUp() override {
        Tasarim = std::make_unique<VeriTasarimi::TVeriTAsarimi>();
        Tasarim->SetTablolar(TohumTest::FirmaYiliTasarimi());
        Tasarim->SetDefaultDatabase(Db.get());
        // The table classes and lists find their design through this global, so it is swapped for
        // the test's own and the former one is kept for TearDown.
        eskiTasarim = VeriTasarimi::VarsayilanVeriTasarimi;
        VeriTasarimi::VarsayilanVeriTasarimi = Tasarim.get();
        fMesajlar = std::make_unique<TSahteVeriMesajlari>([this](const QString& m) { Mesajlar << m; });
    }
    void TearDown() override {
        // The data module is a local of the test body and is already destroyed here, so the shared
        // pointer must not keep its address.
        Kitaplik::KavlorData = nullptr;
        VeriTasarimi::VarsayilanVeriTasarimi = eskiTasarim;
        fMesajlar.reset();
        Tasarim.reset();
    }

    // Reads one column of an open data set from the first record to the last, as text. It moves
    // the cursor and leaves it at the end.
    template <class T> static QStringList Sutun(T& t, const char* alan) {
        QStringList l;
        for (t.First(); !t.Eof(); t.Next())
            l << t.FieldByName(QString::fromLatin1(alan))->AsString();
        return l;
    }

    static inline std::unique_ptr<fb::Database> Db;
    std::unique_ptr<VeriTasarimi::TVeriTAsarimi> Tasarim;
    VeriTasarimi::TVeriTAsarimi* eskiTasarim = nullptr;
    std::unique_ptr<TSahteVeriMesajlari> fMesajlar;
    QStringList Mesajlar;
};

} // namespace

TEST_F(KavDataTest, EveryTableClassOpensItsTableInItsOrder) {
    struct Satir {
        std::unique_ptr<TKavTablosu> t;
        const char* tablo;
        const char* sira;
    };
    Satir satirlar[] = {
        {std::make_unique<ZIZCarCariKarti>(), "CARI", ""},
        {std::make_unique<ZIZIslemListesi>(), "ISLEMLISTE", ""},
        {std::make_unique<ZIZIslemler>(), "ISLEMLER", ""},
        {std::make_unique<ZIZStok>(), "STOK", "ORDER BY STOK_ADI"},
        {std::make_unique<ZIZBankalar>(), "BANKALAR", "ORDER BY BANKA_ADI"},
        {std::make_unique<ZIZKasa>(), "KASA", "ORDER BY KASA_ADI"},
        {std::make_unique<ZIZGruplar>(), "GRUPLAR", "ORDER BY GRUP_ADI"},
        {std::make_unique<ZIZGider>(), "GIDER", "ORDER BY ADI"},
        {std::make_unique<ZIZKavHesapPlani>(), "HESAPPLANI", "ORDER BY KOD"},
        {std::make_unique<ZIZMuhasebeFisi>(), "MUHFISI", "ORDER BY TARIH, BORC DESC, HESAP_KODU"},
        {std::make_unique<ZIZIthalatIhracat>(), "ITHALAT_IHRACAT", "ORDER BY TARIH_ACILIS DESC"},
        {std::make_unique<ZIZUye>(), "UYE", ""},
        {std::make_unique<ZIZUyeAile>(), "UYEAILE", "ORDER BY UYE_NO"},
        {std::make_unique<ZIZUyeGorev>(), "UYEGOREV", "ORDER BY UYENO"},
        {std::make_unique<ZIZUyeIstek>(), "UYEISTEK", "ORDER BY UYENO"},
        {std::make_unique<ZIZKurlar>(), "KURLAR", ""},
        {std::make_unique<TDBlog>(), "LOG", ""},
        {std::make_unique<ZIZCariAdres>(), "CARI_ADRES", ""},
        {std::make_unique<ZIZDosyalar>(), "DOSYALAR", ""},
    };
    for (Satir& s : satirlar) {
        SCOPED_TRACE(s.tablo);
        EXPECT_EQ(s.t->Tablo(), QString::fromLatin1(s.tablo));
        // Tables without an order of their own have an empty addition to the SQL; trimming keeps
        // line ends out of the comparison.
        EXPECT_EQ(s.t->IlaveSQL().Text().trimmed(), QString::fromLatin1(s.sira));
        // the order names columns the database really has
        ASSERT_TRUE(s.t->Open({}));
        EXPECT_TRUE(s.t->Active());
        s.t->Close();
    }
    ZIZMuhasebeFisi fis;
    // TARIH and BORC are not among the requested fields, yet the order still uses them. Row 2 (1
    // January) comes first, then row 3 with 50, then rows 1 and 4, which tie at 10 and are settled
    // by 100 before 101.
    ASSERT_TRUE(fis.Open({QStringLiteral("ID"), QStringLiteral("HESAP_KODU")}));
    EXPECT_EQ(Sutun(fis, "HESAP_KODU"), (QStringList{"120", "102", "100", "101"}))
        << "by date, larger debits first, then by account code";
}

TEST_F(KavDataTest, ChartOfAccountsRange) {
    const QStringList alanlar{QStringLiteral("KOD")};
    // The same object is opened four times with different ends, so a limit left over from one call
    // would show in the next. The codes compare as text: "100 01" lies after "100" and before
    // "102".
    ZIZKavHesapPlani hp;
    ASSERT_TRUE(hp.Open(alanlar, {}, {}, QStringLiteral("102")));
    EXPECT_EQ(Sutun(hp, "KOD"), (QStringList{"100", "100 01", "102"})) << "the end code is included";
    ASSERT_TRUE(hp.Open(alanlar, {}, QStringLiteral("102"), {}));
    EXPECT_EQ(Sutun(hp, "KOD"), (QStringList{"102", "120"})) << "the earlier end does not linger";
    ASSERT_TRUE(hp.Open(alanlar, {}, QStringLiteral("100 01"), QStringLiteral("102")));
    EXPECT_EQ(Sutun(hp, "KOD"), (QStringList{"100 01", "102"}));
    ASSERT_TRUE(hp.Open(alanlar, {}, {}, {}));
    EXPECT_EQ(Sutun(hp, "KOD").size(), 4);

    // A new object is needed here, since hp has already been given limits.
    ZIZKavHesapPlani yeni;
    ASSERT_TRUE(yeni.Open(alanlar, {}, {}, {}));
    EXPECT_FALSE(yeni.SorguCalistir()->SQL().Text().contains(QStringLiteral("KOD >=")))
        << "no range, no criteria of its own";
}

TEST_F(KavDataTest, GroupNameFromTheSharedList) {
    // Without a data module the lookup gives an empty name instead of failing.
    EXPECT_EQ(Kitaplik::GrupAdiBul(QStringLiteral("GD"), gtStok), QString()) << "no data module yet";
    TKavlorData veri;
    Kitaplik::KavlorData = &veri;
    // The kind decides between the two GD rows, the 24-character code must match in full, and
    // unknown, blank and empty codes give an empty name.
    struct {
        const char* kod;
        TGrupTuru tur;
        const char* ad;
    } durumlar[] = {
        {"GD", gtStok, "Gıda"},
        {"GD", gtBanka, "Banka grubu"},
        {"UZUN GRUP KODU 123456789", gtStok, "Uzun"},
        {"YOK", gtStok, ""},
        {"  ", gtStok, ""},
        {"", gtBanka, ""},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(Kitaplik::GrupAdiBul(QString::fromUtf8(d.kod), d.tur), QString::fromUtf8(d.ad)) << d.kod;
    EXPECT_EQ(veri.memGruplar.RecordCount(), 3) << "filled once, while it was empty";
}

TEST_F(KavDataTest, CashBoxListIsReadAgainOnlyAfterTheCounterMoves) {
    TKavlorData veri;
    veri.memKasaHesaplari.Doldur();
    EXPECT_EQ(Sutun(veri.memKasaHesaplari, "Adi"), QStringList{"Merkez Kasa"});
    // The list shuts off grid updates and data set controls while it fills; both must be released
    // again afterwards.
    EXPECT_EQ(veri.grKasaHesaplari.GuncellemeDerinligi(), 0);
    EXPECT_FALSE(veri.memKasaHesaplari.ControlsDisabled());

    TohumTest::Calistir(
        *Db, QStringLiteral("INSERT INTO KASA (ID, KASA_KODU, KASA_ADI) VALUES (2, 'K2', 'Şube Kasası')"));
    veri.memKasaHesaplari.Doldur();
    // K2 is already in the table, but the list trusts the counter and not the table, so it still
    // holds one record.
    EXPECT_EQ(veri.memKasaHesaplari.RecordCount(), 1) << "no change recorded: the list is not read";

    // Whoever changes the cash boxes has to move this counter, or lists already filled keep their
    // old content.
    OrtakIslemler::GenelNumaraArttir(*Db, 1);
    veri.memKasaHesaplari.Doldur();
    EXPECT_EQ(Sutun(veri.memKasaHesaplari, "Kodu"), (QStringList{"K1", "K2"}));
    EXPECT_EQ(veri.grKasaHesaplari.DataSource->DataSet(), &veri.memKasaHesaplari);
    // The database is shared, and other tests count on a single cash box.
    TohumTest::Calistir(*Db, QStringLiteral("DELETE FROM KASA WHERE ID = 2"));
}

TEST_F(KavDataTest, FailedCashBoxReadIsRepeatedNextTime) {
    TKavlorData veri;
    // Renaming the column makes the list's query fail in the middle of Doldur. It has to be
    // renamed back before the retry, and also for the tests that follow.
    TohumTest::Calistir(*Db, QStringLiteral("ALTER TABLE KASA ALTER KASA_ADI TO KASA_ADI_X"));
    EXPECT_ANY_THROW(veri.memKasaHesaplari.Doldur());
    EXPECT_EQ(veri.grKasaHesaplari.GuncellemeDerinligi(), 0);
    EXPECT_FALSE(veri.memKasaHesaplari.ControlsDisabled());
    TohumTest::Calistir(*Db, QStringLiteral("ALTER TABLE KASA ALTER KASA_ADI_X TO KASA_ADI"));
    veri.memKasaHesaplari.Doldur();
    // The counter value may be remembered only after a successful read. Remembered earlier, it
    // would make this second call skip the query and leave the list empty.
    EXPECT_EQ(veri.memKasaHesaplari.RecordCount(), 1)
        << "the counter did not move, but the list was never read";
}

TEST_F(KavDataTest, StockListInTurkishOrder) {
    TKavlorData veri;
    veri.memStoklar.Doldur();
    EXPECT_EQ(Sutun(veri.memStoklar, "ACIKLAMA"),
              (QStringList{"Cam", "Çay", "Ilık", "İpek", "Su", "Şeker", "Uçak", "Ürün"}));
    veri.memStoklar.Doldur();
    EXPECT_EQ(veri.memStoklar.RecordCount(), 8) << "rebuilt, not appended to";
}

TEST_F(KavDataTest, DocumentFileIntoTheStoreAndBack) {
    // The environment belongs to the whole process, so the former value is kept and put back at
    // the end.
    const QByteArray eskiTmp = qgetenv("TMPDIR");
    const QString tmp = TestSupport::suiteTempDir() + QStringLiteral("/belgeler-tmp");
    // Files left by an earlier run would blur the checks on what this one writes.
    QDir(tmp).removeRecursively();
    QDir().mkpath(tmp);
    qputenv("TMPDIR", QFile::encodeName(tmp));
    // The folder in which the program is expected to put the copies: below the temporary
    // directory, with the user's number in its name.
    const QString klasor = tmp + QStringLiteral("/KavlorSet-%1/").arg(::getuid());

    // Since 7 and 256 have no common factor, the pattern runs through all 256 byte values, zero
    // and line ends included. A copy that stopped at a zero or converted text would differ.
    QByteArray icerik(200000, '\0');
    for (int i = 0; i < icerik.size(); ++i)
        icerik[i] = char(i * 7);
    const QString kaynak = TestSupport::suiteTempDir() + QStringLiteral("/teklif-kaynak.pdf");
    {
        // The inner block closes the file, so that its content is written out before it is read
        // for the store.
        QFile f(kaynak);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
    TKavlorData veri;
    AcilanDosyalar acilan;
    ZIZDosyalar dosyalar;
    ASSERT_TRUE(dosyalar.Open({}));
    dosyalar.Append();
    dosyalar.FieldByName(QStringLiteral("ID"))->SetAsInteger(1);
    // The spaces around the name are deliberate: the file is expected as teklif.pdf without them.
    dosyalar.FieldByName(QStringLiteral("DOSYA_ADI"))->SetAsString(QStringLiteral(" teklif.pdf "));
    // The blob is set while the new record is still being edited, so the Post below stores it
    // together with the other fields.
    veri.BlobaDosyaKaydetme(dosyalar, kaynak, QStringLiteral("DOSYA"));
    dosyalar.Post();
    EXPECT_THROW(veri.BlobaDosyaKaydetme(dosyalar, kaynak + QStringLiteral(".yok"), QStringLiteral("DOSYA")),
                 Exception);

    QDir().mkpath(klasor);
    QFile::setPermissions(klasor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        // An older copy already lies under the target name, so the read below has to replace it
        // instead of finding a free name.
        QFile eski(klasor + QStringLiteral("teklif.pdf"));
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write("daha uzun eski bir kopya, kesilmeli", 35);
    }
    veri.BlobDanDosyaOkuma(dosyalar, QStringLiteral("DOSYA"), QStringLiteral("DOSYA_ADI"));
    // The test stops here if nothing was opened, because the next line takes the first path.
    ASSERT_EQ(acilan.Yollar, QStringList{klasor + QStringLiteral("teklif.pdf")});
    QFile yazilan(acilan.Yollar[0]);
    ASSERT_TRUE(yazilan.open(QIODevice::ReadOnly));
    EXPECT_EQ(yazilan.readAll(), icerik) << "the older copy is replaced byte for byte";
    EXPECT_TRUE(Mesajlar.isEmpty()) << Mesajlar.join(u'\n').toStdString();

    // a stored name cannot lead outside the folder
    dosyalar.Edit();
    // A backslash is an ordinary character in a Unix file name, so splitting at slashes alone
    // would keep this name whole. The last part after the backslashes is what must remain.
    dosyalar.FieldByName(QStringLiteral("DOSYA_ADI"))->SetAsString(QStringLiteral("..\\..\\disari.txt"));
    dosyalar.Post();
    veri.BlobDanDosyaOkuma(dosyalar, QStringLiteral("DOSYA"), QStringLiteral("DOSYA_ADI"));
    // value() gives an empty string when there is no second path, so a missing call fails the
    // comparison without stopping the test.
    EXPECT_EQ(acilan.Yollar.value(1), klasor + QStringLiteral("disari.txt"));
    EXPECT_FALSE(QFile::exists(tmp + QStringLiteral("/disari.txt")));

    // the name comes from the column the caller names
    dosyalar.Edit();
    // DOSYA_ADI still holds the previous name, so the expected path can only come from BELGE_NO.
    dosyalar.FieldByName(QStringLiteral("BELGE_NO"))->SetAsString(QStringLiteral("fatura-7.pdf"));
    dosyalar.Post();
    veri.BlobDanDosyaOkuma(dosyalar, QStringLiteral("DOSYA"), QStringLiteral("BELGE_NO"));
    EXPECT_EQ(acilan.Yollar.value(2), klasor + QStringLiteral("fatura-7.pdf"));

    // a copy that cannot be written opens nothing: not what holds the name already
    QDir().mkpath(klasor + QStringLiteral("engel.pdf"));
    dosyalar.Edit();
    dosyalar.FieldByName(QStringLiteral("DOSYA_ADI"))->SetAsString(QStringLiteral("engel.pdf"));
    dosyalar.Post();
    veri.BlobDanDosyaOkuma(dosyalar, QStringLiteral("DOSYA"), QStringLiteral("DOSYA_ADI"));
    // A directory under that name cannot be opened for writing. The failed copy is reported first,
    // then the failed opening, and the count of opened paths stays at 3.
    EXPECT_EQ(Mesajlar, (QStringList{"Dosya okunamadı/oluşturulamadı", "dosya Açılamadı"}));
    EXPECT_EQ(acilan.Yollar.size(), 3);

    Mesajlar.clear();
    dosyalar.Edit();
    // Trimmed, this name is empty and leaves no file to write, which ends in the same two
    // messages.
    dosyalar.FieldByName(QStringLiteral("DOSYA_ADI"))->SetAsString(QStringLiteral("   "));
    dosyalar.Post();
    veri.BlobDanDosyaOkuma(dosyalar, QStringLiteral("DOSYA"), QStringLiteral("DOSYA_ADI"));
    EXPECT_EQ(Mesajlar, (QStringList{"Dosya okunamadı/oluşturulamadı", "dosya Açılamadı"}));
    EXPECT_EQ(acilan.Yollar.size(), 3);
    // The document row was only needed here, so the test ends with a rollback instead of a commit.
    dosyalar.RollBack();
    qputenv("TMPDIR", eskiTmp);
}

#include "KavDataTest.moc"
