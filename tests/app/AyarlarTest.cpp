// The settings screen offscreen on a real firm-year database: what it loads and stores, that a save
// makes every cached copy fresh, the reset of the general tab, the passwords kept protected, the
// theme, the rights, the re-indexing, the account-code tab and the e-signature certificates of the
// program's store and of a SoftHSM2 token.
#include "app/Form_Ayarlar.h"

#include "app/Form_AyarlarSatirlari.h"
#include "app/start/OturumAyarlari.h"
#include "core/lib/EImzaAyarlari.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikGizliDeger.h"
#include "core/lib/KitaplikMuhasebeKodu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/AyarlarTablosu.h"
#include "core/schema/FirmaTohumlari.h"
#include "core/schema/VeriTasarimi.h"
#include "einvoice/integration/DijitalImza.h"
#include "einvoice/integration/EntegratorBaglantisi.h"
#include "modules/common/Ortak.h"
#include "modules/documents/screens/EBelgeGondericisi.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "platform/crypto/SecretStore.h"
#include "platform/os/SettingsStore.h"
#include "tests/app/SplashOrtami.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace BelgeTest;
using SplashOrtami::TMesajlar;

namespace {

// The static local creates the firm-year database file on the first call, and every later call in
// the process returns the same path; the file is removed when the process ends. Building the
// schema once keeps the tests quick, but rows outside AYARLAR survive from one test to the next,
// so a test that adds a card or a cash box deletes it again.
const QString& AyarlarVeritabani() {
    static struct Yol {
        QString Deger;
        Yol() : Deger(VeritabaniYolu(QStringLiteral("AYARLAR_EKRANI"))) { FirmaYiliOlustur(Deger); }
        ~Yol() { QFile::remove(Deger); }
    } yol;
    return yol.Deger;
}

// Each test gets its own folder, settings file, secret vault and database connection, while the
// database file itself is shared. Much of the program reaches these objects through process-wide
// pointers, so SetUp points them at the members and TearDown sets them back before the members go.
class AyarlarEkrani : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so two tests do not see each other's settings, vault
        // or certificates. It is emptied before use because a run that broke off may have left
        // files in it.
        fKlasor = TestSupport::suiteTempDir() + QStringLiteral("/ayarlar_") +
                  QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir(fKlasor).removeRecursively();
        QDir().mkpath(fKlasor + QStringLiteral("/depo"));
        // The folder that later receives imported certificates with their private keys is open to
        // its owner alone. The execute bit is what lets the owner enter a directory.
        QFile::setPermissions(fKlasor + QStringLiteral("/depo"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        fDepo = std::make_unique<os::SettingsStore>(fKlasor + QStringLiteral("/ayarlar.ini"));
        fKasa = std::make_unique<crypto::SecretStore>(fKlasor + QStringLiteral("/kasa"));
        Kitaplik::GizliKasaAyarla(fKasa.get());
        Kitaplik::EImzaAyarlariniDegistir({});
        fDb = TestSupport::databaseFor(AyarlarVeritabani());
        fDb->Open();
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        // Tests change the settings row of the shared file, so it is deleted and seeded anew to
        // start from known values, such as a KDV_ORANI of 20. This has to come before fKaynak is
        // opened below, as that is the source the setting readers are given.
        Calistir(*fDb, {"DELETE FROM AYARLAR"});
        FirmaTohumlari::AyarlarTablosu_Ilkayarlariyap(*fDb, false);
        fKaynak = std::make_unique<AyarlarTablosu::TAyarlarTablosuKaynagi>(*fDb);
        fKaynak->Ac();
        ProgramAyarlari::AyarKaynagiAyarla(fKaynak.get());
        YetkiKontrol::YetkiEkranlariniTemizle();
        YetkiKontrol::YetkiBilgileriniTemizle();
        Ortam.Db = fDb.get();
        Ortam.Ayarlar = fDepo.get();
        Ortam.SertifikaKlasoru = fKlasor + QStringLiteral("/depo");
        // The theme is read from and written to the Tema member instead of a real store.
        // AyarlarKaydedildi collects the flag passed with each save: false when the theme was left
        // alone, true when it was changed.
        Ortam.TemaOku = [this] { return std::optional<std::pair<QString, int>>(Tema); };
        Ortam.TemaYaz = [this](const QString& t, int s) { Tema = {t, s}; };
        Ortam.AyarlarKaydedildi = [this](bool d) { TemaDegisimleri << d; };
    }
    // The order matters: the screen goes first because it works on the database and the settings
    // store, and each process-wide pointer is cleared before its object is destroyed. A pointer
    // left behind would lead the next test in this process into freed memory.
    void TearDown() override {
        fEkran.reset();
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
        fKaynak.reset();
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        fDb.reset();
        Kitaplik::GizliKasaAyarla(nullptr);
        Kitaplik::EImzaAyarlariniDegistir({});
        YetkiKontrol::YetkiEkranlariniTemizle();
        YetkiKontrol::YetkiBilgileriniTemizle();
        QDir(fKlasor).removeRecursively();
    }
    // The screen is built on the first call and kept, so a test must change the settings row
    // before that call if the screen is to load the change. It is shown before loading because the
    // checks on visible buttons would fail on a hidden window.
    TAyarlar_Sanal& Ekran() {
        if (!fEkran) {
            fEkran = std::make_unique<TAyarlar_Sanal>(Ortam);
            fEkran->show();
            fEkran->AyarlariYukle();
        }
        return *fEkran;
    }
    // Reads the stored value by SQL, past the screen and the cached copies. The text is put into
    // the query as it stands, so an expression such as COALESCE(...) or CAST(...) works as well as
    // a column name. A NULL column comes back as "<null>".
    QString Sutun(const char* Alan) {
        return Deger(*fDb, QStringLiteral("SELECT %1 FROM AYARLAR").arg(QLatin1String(Alan)));
    }
    // Goes through the numbered reader that the rest of the program uses, fed by the source
    // registered in SetUp. Number 15 is the setting the screen edits as KDV_ORANI, which lets a
    // test compare the column, the editor and the reader.
    Variant Ayar(uint8_t No) {
        Variant v;
        AyarDegeriOku(No, v);
        return v;
    }
    // A self-signed certificate with its key as a PKCS#12 file (and the key and DER certificate
    // beside it); false when openssl is not there.
    bool SertifikaYap(const QString& Ad, const QString& Seri, const QString& Parola) {
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()) return false;
        const QString k = fKlasor + u'/' + Ad;
        QProcess p;
        // The first run writes the key and a PEM certificate valid for 30 days. The key stays
        // unencrypted (-nodes) so the following runs need no password for it, -utf8 is needed for
        // the Turkish letters of the subject, and the serial is passed as hexadecimal: "5EC0DE"
        // becomes 0x5EC0DE and appears as 5EC0DE in the screen's list.
        p.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-utf8"), QStringLiteral("-x509"),
                 QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                 QStringLiteral("-keyout"), k + QStringLiteral(".key"), QStringLiteral("-out"),
                 k + QStringLiteral(".pem"), QStringLiteral("-days"), QStringLiteral("30"),
                 QStringLiteral("-set_serial"), QStringLiteral("0x") + Seri, QStringLiteral("-subj"),
                 QStringLiteral("/C=TR/O=ÇAĞLAR LTD/CN=Ayşe Yılmaz")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) return false;
        // Only the PKCS#12 file is protected by Parola; the plain key and the DER certificate made
        // next are what the token test loads into SoftHSM2.
        p.start(QStringLiteral("openssl"),
                {QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-inkey"),
                 k + QStringLiteral(".key"), QStringLiteral("-in"), k + QStringLiteral(".pem"),
                 QStringLiteral("-out"), k + QStringLiteral(".p12"), QStringLiteral("-passout"),
                 QStringLiteral("pass:") + Parola});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) return false;
        p.start(QStringLiteral("openssl"),
                {QStringLiteral("x509"), QStringLiteral("-in"), k + QStringLiteral(".pem"),
                 QStringLiteral("-outform"), QStringLiteral("DER"), QStringLiteral("-out"),
                 k + QStringLiteral(".der")});
        return p.waitForFinished(60000) && p.exitCode() == 0;
    }
    // The cast is unchecked, so this is for rows whose editor is a number box. QDoubleSpinBox
    // signals a change only when the value differs: going from 20 to 10 makes the screen dirty,
    // setting 20 again would not.
    static void DegerAyarla(QWidget* w, double d) { static_cast<QDoubleSpinBox*>(w)->setValue(d); }
    // Typing into a field as a user does (Turkish letters included).
    static void Yaz(QWidget* w, const QString& Metin) {
        // Each character is sent as a key press with key code 0 and the character as its text,
        // which is the part a line edit inserts. Unlike setText this counts as an edit by the
        // user, which matters where the screen watches for typing, as with the passwords. Text is
        // added at the cursor, so a filled field must be cleared first.
        for (const QChar c : Metin) {
            QKeyEvent basildi(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &basildi);
        }
    }

    TAyarlarOrtami Ortam;
    std::pair<QString, int> Tema{QStringLiteral("3"), 1};
    QList<bool> TemaDegisimleri;
    // Takes the place of the message boxes: a test puts the answers into Cevaplar before an action
    // and afterwards reads the headings and texts that were shown from Basliklar and Metinler.
    TMesajlar Mesajlar;
    QString fKlasor;
    // Members are destroyed from the last to the first, so the screen and the settings source
    // below would go before the database, the vault and the store they depend on, even without
    // TearDown's resets.
    std::unique_ptr<os::SettingsStore> fDepo;
    std::unique_ptr<crypto::SecretStore> fKasa;
    std::unique_ptr<fb::Database> fDb;
    std::unique_ptr<AyarlarTablosu::TAyarlarTablosuKaynagi> fKaynak;
    std::unique_ptr<TAyarlar_Sanal> fEkran;
};

TEST_F(AyarlarEkrani, SavingStoresTheRowAndEveryCachedCopyReadsTheNewValues) {
    TAyarlar_Sanal& e = Ekran();
    EXPECT_EQ(e.windowTitle(), QStringLiteral("AYARLAR / PARAMETRELER"));
    EXPECT_FALSE(e.btnKaydet()->isEnabled());
    EXPECT_EQ(e.EditorDegeri(QStringLiteral("KDV_ORANI")).toCurrency(), Currency::fromDouble(20));
    // The reader and, on the next line, the ledger templates are used once before the save so that
    // they already hold the old values. Without this a first read after the save would fetch fresh
    // data anyway and prove nothing about the refresh.
    EXPECT_EQ(Ayar(15).toCurrency(), Currency::fromDouble(20));
    HesapKoduSablonlari::HesapKodlariniYukle();

    DegerAyarla(e.Editor(QStringLiteral("KDV_ORANI")), 10);
    EXPECT_TRUE(e.btnKaydet()->isEnabled());
    e.EditorDegeriAyarla(QStringLiteral("YEREL_PARA_BIRIMI"), Variant(QStringLiteral("EUR")));
    e.EditorDegeriAyarla(QStringLiteral("TARIH_KILITLEME"),
                         Variant(TDateTime::fromQDate(QDate(2026, 3, 31))));
    e.EditorDegeriAyarla(QStringLiteral("VADE"), Variant(QStringLiteral("Hayır")));
    e.HesapKoduSatiri(QStringLiteral("HK_CARI_ALICI"))->setText(1, QStringLiteral("120 @G @K"));
    e.btnKaydetClick();

    EXPECT_FALSE(e.btnKaydet()->isEnabled());
    EXPECT_EQ(e.Tag, 1);
    EXPECT_EQ(Sutun("KDV_ORANI").toDouble(), 10);
    EXPECT_EQ(Sutun("VADE"), QStringLiteral("Hayır"));
    // The readers of the settings, the start-up values and the ledger's templates see the save.
    EXPECT_EQ(Ayar(15).toCurrency(), Currency::fromDouble(10));
    EXPECT_EQ(Kitaplik::CalismaDegerleri().YerelParaBirimi, QStringLiteral("EUR"));
    EXPECT_EQ(Kitaplik::CalismaDegerleri().KilitTarihi.toQDate(), QDate(2026, 3, 31));
    EXPECT_EQ(HesapKoduSablonlari::Sablon(HesapKoduSablonlari::HK_CARI_ALICI), QStringLiteral("120 @G @K"));
    // One save gives exactly one report, and it is false because no theme box was touched.
    EXPECT_EQ(TemaDegisimleri, QList<bool>({false}));
    // Columns the screen does not show keep their values.
    EXPECT_EQ(Sutun("SOLCUBUK"), QStringLiteral("Evet"));
}

TEST_F(AyarlarEkrani, AFirmYearWithoutARowGetsOneWithTheShownDefaults) {
    // Removes the row that SetUp seeded, so the screen has nothing to load and must show its own
    // defaults. The first save then has to insert a row, and the count further down shows that the
    // second one did not insert another.
    Calistir(*fDb, {"DELETE FROM AYARLAR"});
    TAyarlar_Sanal& e = Ekran();
    EXPECT_EQ(e.EditorDegeri(QStringLiteral("ILISKILI_CARI")).toString(), QStringLiteral("Hayır"));
    EXPECT_EQ(e.EditorDegeri(QStringLiteral("YABANCI_DIL_1")).toInt(), 69);
    EXPECT_EQ(e.EditorDegeri(QStringLiteral("YABANCI_DIL_2")).toInt(), 49);
    EXPECT_EQ(e.EditorDegeri(QStringLiteral("YABANCI_DIL_3")).toInt(), 67);
    EXPECT_EQ(e.EditorDegeri(QStringLiteral("EPOSTA_DOKUMAN_METNI")).toString(),
              ProgramAyarlari::VarsayilanEpostaMetni());
    e.btnKaydetClick();
    EXPECT_EQ(
        Satirlar(
            *fDb,
            "SELECT ILISKILI_CARI, MUH_BAG_KODU, YABANCI_DIL_1, YABANCI_DIL_2, YABANCI_DIL_3 FROM AYARLAR"),
        QStringList({"Hayır|Hayır|69|49|67"}));
    // A second save updates that row.
    DegerAyarla(e.Editor(QStringLiteral("YILLIK_FAIZ")), 12.5);
    e.btnKaydetClick();
    EXPECT_EQ(Deger(*fDb, "SELECT COUNT(*) FROM AYARLAR"), QStringLiteral("1"));
    // Scaling by 100 and casting to an integer turns 12.5 into 1250, so the comparison does not
    // depend on how the database prints decimals.
    EXPECT_EQ(Sutun("CAST(YILLIK_FAIZ * 100 AS INTEGER)"), QStringLiteral("1250"));
}

// With the shared module there, the three language boxes list "Yok" and the firm's languages with
// their flags; a stored language the list lacks shows as "Diğer Dil " without a flag and is kept.
// The integrator's service address: only http(s) is stored, and the integrator senders read it back.
TEST_F(AyarlarEkrani, TheIntegratorServiceAddressTakesHttpOnly) {
    TAyarlar_Sanal& e = Ekran();
    auto* adres = qobject_cast<QLineEdit*>(e.Editor(QStringLiteral("ENTEGRATOR_SERVIS_ADRESI")));
    ASSERT_TRUE(adres);
    EXPECT_TRUE(ProgramEntegratorAyarlari().ENTEGRATOR_SERVIS_ADRESI.isEmpty());
    // A valid change is made together with the bad address to show that a refused save stores
    // nothing at all: KDV_ORANI is still 20 in the row afterwards, and the save button stays
    // enabled so the entry can be corrected.
    DegerAyarla(e.Editor(QStringLiteral("KDV_ORANI")), 10);
    Yaz(adres, QStringLiteral("ftp://127.0.0.1:8080"));
    try {
        e.btnKaydetClick();
        // Reached only when the save does not throw; without it a missing refusal would go
        // unnoticed in this block.
        ADD_FAILURE() << "saved";
    } catch (const Exception& x) {
        EXPECT_EQ(x.message(), EntegratorBaglantisi::ServisAdresiGecersiz);
    }
    EXPECT_TRUE(e.btnKaydet()->isEnabled());
    // COALESCE makes a NULL and an empty address look alike, since either means that nothing was
    // stored.
    EXPECT_EQ(Sutun("COALESCE(ENTEGRATOR_SERVIS_ADRESI, '')"), QString());
    EXPECT_EQ(Sutun("KDV_ORANI").toDouble(), 20);

    // The refused address is still in the field, and typing would be added to it.
    adres->clear();
    Yaz(adres, QStringLiteral("http://127.0.0.1:8080"));
    e.btnKaydetClick();
    EXPECT_EQ(Sutun("ENTEGRATOR_SERVIS_ADRESI"), QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(ProgramEntegratorAyarlari().ENTEGRATOR_SERVIS_ADRESI, QStringLiteral("http://127.0.0.1:8080"));
}

TEST_F(AyarlarEkrani, LanguageBoxesShowTheFlagsOfTheLanguages) {
    VeriTasarimi::TVeriTAsarimi tasarim;
    tasarim.SetDefaultDatabase(fDb.get());
    auto ortak = std::make_unique<OrtakIslemler::TOrtak>(&tasarim, nullptr);
    OrtakIslemler::Ortak = ortak.get();
    // Clears the global pointer on every way out, including the early return of a failed ASSERT.
    // It is declared after ortak and so runs before ortak is freed.
    struct TGeriAl {
        ~TGeriAl() { OrtakIslemler::Ortak = nullptr; }
    } geriAl;
    // 49 and 69 are in the firm's language list, 50 is not, so the second box has to show a
    // language it cannot name.
    Calistir(*fDb, {"UPDATE AYARLAR SET YABANCI_DIL_1 = 49, YABANCI_DIL_2 = 50, YABANCI_DIL_3 = 69"});
    TAyarlar_Sanal& e = Ekran();
    // Both sides of the flag comparison are converted to the same size and pixel format, because
    // QImage equality is about pixels and a differing format would spoil it. A missing icon
    // becomes a null image, which equals the QImage() expected for "Yok".
    const auto resim = [](const QIcon& i) {
        return i.isNull() ? QImage() : i.pixmap(16, 11).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto bayrak = [](int n) {
        return KavData::DilBayragi(n).toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (const char* a : {"YABANCI_DIL_1", "YABANCI_DIL_3"}) {
        auto* k = qobject_cast<QComboBox*>(e.Editor(QLatin1String(a)));
        ASSERT_TRUE(k) << a;
        ASSERT_EQ(k->count(), 4) << a;
        EXPECT_EQ(k->iconSize(), QSize(16, 11));
        // Each entry holds the text, the code stored in the row and the number of the flag, with
        // -1 for no flag. The code and the flag number are unrelated: Fransızca is stored as 67
        // and has flag 1.
        const std::tuple<const char*, int, int> ogeler[] = {
            {"Yok", 0, -1}, {"Almanca", 49, 0}, {"Fransızca", 67, 1}, {"İngilizce", 69, 2}};
        for (int i = 0; i < 4; ++i) {
            const auto& [metin, kod, bayrakNo] = ogeler[i];
            EXPECT_EQ(k->itemText(i), QString::fromUtf8(metin)) << a;
            EXPECT_EQ(k->itemData(i).toInt(), kod) << a;
            EXPECT_EQ(resim(k->itemIcon(i)), bayrakNo < 0 ? QImage() : bayrak(bayrakNo)) << a << " " << i;
        }
    }
    auto* k1 = qobject_cast<QComboBox*>(e.Editor(QStringLiteral("YABANCI_DIL_1")));
    EXPECT_EQ(k1->currentText(), QStringLiteral("Almanca"));
    auto* k2 = qobject_cast<QComboBox*>(e.Editor(QStringLiteral("YABANCI_DIL_2")));
    EXPECT_EQ(k2->currentText(), QStringLiteral("Diğer Dil "));
    EXPECT_TRUE(k2->itemIcon(k2->currentIndex()).isNull());
    EXPECT_EQ(e.EditorDegeri(QStringLiteral("YABANCI_DIL_2")).toInt(), 50);
    // Picking a language by keys stores its code.
    k1->setFocus();
    // One step down goes from Almanca to Fransızca, so the first column changes from 49 to 67. The
    // unlisted 50 in the second box must come through the same save unharmed.
    QTest::keyClick(k1, Qt::Key_Down);
    EXPECT_EQ(k1->currentText(), QStringLiteral("Fransızca"));
    e.btnKaydetClick();
    EXPECT_EQ(Satirlar(*fDb, "SELECT YABANCI_DIL_1, YABANCI_DIL_2, YABANCI_DIL_3 FROM AYARLAR"),
              QStringList({"67|50|69"}));
}

TEST_F(AyarlarEkrani, PasswordsAreKeptProtectedAndWrittenOnlyWhenTyped) {
    bool d = false;
    // The vault registered in SetUp must be in place here, as it protects the value. The same
    // protected text goes into two columns; only ENOTERSIFRE is retyped later, and
    // ENTEGRATOR_SIFRE shows that the other password is not rewritten.
    const QString eski = Kitaplik::GizliDegerKoru(QStringLiteral("eski-parola"), d);
    Calistir(*fDb,
             {QStringLiteral("UPDATE AYARLAR SET ENOTERSIFRE = '%1', ENTEGRATOR_SIFRE = '%1'").arg(eski)});
    TAyarlar_Sanal& e = Ekran();
    auto* noter = static_cast<QLineEdit*>(e.Editor(QStringLiteral("ENOTERSIFRE")));
    EXPECT_EQ(noter->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(noter->text().isEmpty()) << "the stored password is not put into the field";
    // Changing another field makes the first save a real one. The password field is empty at that
    // moment, and the save must take that as "not retyped" and not as an empty password.
    DegerAyarla(e.Editor(QStringLiteral("KDV_ORANI")), 8);
    e.btnKaydetClick();
    EXPECT_EQ(Sutun("ENOTERSIFRE"), eski);
    EXPECT_FALSE(e.NoterSifreDegisti);

    noter->setFocus();
    // Typing sets NoterSifreDegisti, and with it the save writes the column. The stored text must
    // be protected, must not contain the typed word and must open to it again; the field is empty
    // afterwards, as it was after loading.
    Yaz(noter, QStringLiteral("yeni-şifre"));
    EXPECT_TRUE(e.NoterSifreDegisti);
    e.btnKaydetClick();
    const QString yeni = Sutun("ENOTERSIFRE");
    EXPECT_TRUE(crypto::SecretStore::isProtected(yeni));
    EXPECT_FALSE(yeni.contains(QStringLiteral("yeni")));
    EXPECT_EQ(Kitaplik::GizliDegerAc(yeni), QStringLiteral("yeni-şifre"));
    EXPECT_EQ(Sutun("ENTEGRATOR_SIFRE"), eski);
    EXPECT_TRUE(noter->text().isEmpty());
}

TEST_F(AyarlarEkrani, ResetRestoresTheGeneralTabAndKeepsTheTemplates) {
    Calistir(*fDb, {"UPDATE AYARLAR SET KDV_ORANI = 25, VADE = 'Hayır', HK_CARI_ALICI = '120 @V'"});
    TAyarlar_Sanal& e = Ekran();
    EXPECT_TRUE(e.btnVarsayilanaDon()->isVisible());
    // Answering no leaves the 25 in the row. After yes the defaults are in the database at once,
    // without a click on save, and the numbered reader gives 20 as well. The template '120 @V'
    // stays because the reset covers the general tab only.
    Mesajlar.Cevaplar = {Kitaplik::dgHayir};
    e.btnVarsayilanaDonClick();
    EXPECT_EQ(Sutun("KDV_ORANI").toDouble(), 25);
    Mesajlar.Cevaplar = {Kitaplik::dgEvet};
    e.btnVarsayilanaDonClick();
    EXPECT_EQ(Mesajlar.Basliklar.last(), QStringLiteral("UYARI"));
    EXPECT_EQ(Sutun("KDV_ORANI").toDouble(), 20);
    EXPECT_EQ(Sutun("VADE"), QStringLiteral("Evet"));
    EXPECT_EQ(Sutun("HK_CARI_ALICI"), QStringLiteral("120 @V"));
    EXPECT_EQ(Ayar(15).toCurrency(), Currency::fromDouble(20));
    // The button belongs to the general tab only.
    e.Sayfa()->setCurrentWidget(e.tsTema());
    EXPECT_FALSE(e.btnVarsayilanaDon()->isVisible());
}

TEST_F(AyarlarEkrani, ThemeAndScaling) {
    // A stored theme is not shown blindly: "12" is kept as it is, while "1234" falls back to "0".
    for (const auto& [saklanan, gosterilen] : {std::pair{"12", "12"}, {"1234", "0"}, {"", "0"}})
        EXPECT_EQ(GosterilenTema(Variant(QString::fromLatin1(saklanan))), QString::fromLatin1(gosterilen));
    TAyarlar_Sanal& e = Ekran();
    // The theme and style come from the fixture's Tema, which starts as "3" and 1. The settings
    // file is new for this test, so 768 is what the screen offers when no resolution has been
    // stored.
    EXPECT_EQ(e.aTema()->currentText(), QStringLiteral("Beyaz-Sarı"));
    EXPECT_EQ(e.aTemaStili()->currentText(), QStringLiteral("2016 Tablet"));
    EXPECT_EQ(e.aUyumlulukCozunurlugu()->currentData().toInt(), 768);
    e.aTema()->setCurrentIndex(11);
    e.aOlcekleme()->setCurrentIndex(0);
    e.aUyumlulukCozunurlugu()->setCurrentIndex(3);
    EXPECT_TRUE(e.btnKaydet()->isEnabled());
    e.btnKaydetClick();
    EXPECT_EQ(Tema, (std::pair<QString, int>{QStringLiteral("11"), 1}));
    EXPECT_EQ(TemaDegisimleri, QList<bool>({true}));
    // Scaling is kept in the settings store under the session key, not in the AYARLAR row. The
    // stored values are not the box positions: entry 0 of the scaling box is stored as true, and
    // entry 3 of the resolution box as 900.
    const QString k = OturumAyarlari::OturumAyarlariAnahtari();
    EXPECT_EQ(fDepo->readBool(k, QString::fromUtf16(OturumAyarlari::OlceklemeDegeri)),
              std::optional<bool>(true));
    EXPECT_EQ(fDepo->readInteger(k, QString::fromUtf16(OturumAyarlari::UyumlulukCozunurluguDegeri)),
              std::optional<int>(900));
}

TEST_F(AyarlarEkrani, RightsRefuseTheScreenHideTabsAndLockTheTemplates) {
    using namespace YetkiKontrol;
    const struct {
        int Kod;
        const char* Ad;
    } haklar[] = {{99012, "TKisiselAyar"},
                  {99017, "TSeceneklerEImza"},
                  {99019, "TKilitTarihiDegissin"},
                  {1012, "MuhasebeKodlariniDegistiremez"}};
    // The rights are defined first; the calls to YetkiBilgisiEkle below then give each its value
    // for the user. Clearing only those values later lets the second half of the test start
    // without the refusal of 99012 while the definitions stay.
    for (const auto& h : haklar)
        YetkiEkraniEkle(ytIsaret, mdYonetim, h.Kod, QString::fromLatin1(h.Ad), QString(), nullptr,
                        Variant::null());
    YetkiBilgisiEkle(DegerYetkisiModulKodu, 99012, false, false, false, false, false, false, Variant(false));
    // The rights are judged in Execute, so this test builds its own screens instead of using
    // Ekran(), which never calls it.
    TAyarlar_Sanal yasak(Ortam);
    EXPECT_FALSE(yasak.Execute(false));
    EXPECT_EQ(Mesajlar.Basliklar, QStringList({"YETKI İHLALİ"}));

    YetkiBilgileriniTemizle();
    YetkiBilgisiEkle(DegerYetkisiModulKodu, 99017, false, false, false, false, false, false, Variant(false));
    YetkiBilgisiEkle(DegerYetkisiModulKodu, 99019, false, false, false, false, false, false, Variant(false));
    // This right is worded as a prohibition, so true is what locks the templates, whereas the two
    // above take something away when they are false.
    YetkiBilgisiEkle(DegerYetkisiModulKodu, 1012, false, false, false, false, false, false, Variant(true));
    // Must be declared before the screen, which becomes its child. Locals are destroyed in reverse
    // order, so the screen leaves its parent first; the other way round the parent would try to
    // delete an object on the stack.
    QWidget yer;
    TAyarlar_Sanal e(Ortam);
    // The embedded call returns false too, although the screen is opened, so the return value does
    // not tell a refusal. The new parent and the tabs do.
    EXPECT_FALSE(e.Execute(true, &yer));
    EXPECT_EQ(e.parentWidget(), &yer);
    EXPECT_FALSE(e.Sayfa()->isTabVisible(e.Sayfa()->indexOf(e.tsEImza())));
    EXPECT_TRUE(e.Sayfa()->isTabVisible(e.Sayfa()->indexOf(e.tsGenel())));
    EXPECT_EQ(e.Sayfa()->currentWidget(), e.tsGenel());
    EXPECT_FALSE(e.vgHesapKodlari()->isEnabled());
    const QTreeWidgetItem* kilit = nullptr;
    // Rows are recognised by the column name in their user data, not by their caption. The row of
    // the lock date is still in the tree and only hidden.
    for (QTreeWidgetItemIterator it(e.grAyarlar()); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == u"TARIH_KILITLEME") kilit = *it;
    ASSERT_TRUE(kilit);
    EXPECT_TRUE(kilit->isHidden());
}

TEST_F(AyarlarEkrani, ReindexingLeavesPrimaryKeysAloneAndStopsWhenCancelled) {
    const auto pasifler = [&] {
        return Deger(*fDb, "SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1");
    };
    TAyarlar_Sanal& e = Ekran();
    int soru = 0;
    // The callback answers yes for the first and second question and no for the third, so exactly
    // two indexes are switched off before the work stops. They stay inactive in the shared
    // database until the full run below switches them on again.
    e.islem_VeriTabaniniYenidenIndeksleGerceklestir([&] { return ++soru <= 2; });
    // Two indexes went inactive; the reactivation loop did not run.
    EXPECT_EQ(pasifler(), QStringLiteral("2"));
    const QStringList inaktif =
        Satirlar(*fDb, "SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1");
    // Firebird does not allow the index behind a primary key to be switched off, so such an index
    // must be passed over. Unnamed keys get index names that start with RDB$PRIMARY.
    for (const QString& ad : inaktif)
        EXPECT_FALSE(ad.contains(QStringLiteral("RDB$PRIMARY"))) << ad.toStdString();
    // A whole run leaves every index active again, without a message.
    e.islem_VeriTabaniniYenidenIndeksleGerceklestir();
    EXPECT_EQ(pasifler(), QStringLiteral("0"));
    EXPECT_TRUE(Mesajlar.Basliklar.isEmpty()) << Mesajlar.Metinler.join(u'\n').toStdString();
}

TEST_F(AyarlarEkrani, EveryTemplateRowEditsItsOwnColumn) {
    TAyarlar_Sanal& e = Ekran();
    QStringList alanlar;
    // Rows that edit a column carry its name as user data; rows without one are skipped.
    for (QTreeWidgetItemIterator it(e.vgHesapKodlari()); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).isValid()) alanlar << (*it)->data(0, Qt::UserRole).toString();
    ASSERT_EQ(alanlar.size(), 62);
    // The set drops repeats, so 62 again means that no two rows share a column. If two did, one
    // would overwrite the other on save.
    ASSERT_EQ(QSet<QString>(alanlar.begin(), alanlar.end()).size(), 62);
    // Every row gets a text of its own, with the row number padded to two digits: row 7 becomes
    // "907 @K" and row 61 "961 @K". A row saved to another row's column would therefore show up
    // below.
    for (int i = 0; i < alanlar.size(); ++i)
        e.HesapKoduSatiri(alanlar[i])->setText(1, QStringLiteral("9%1 @K").arg(i, 2, 10, QLatin1Char('0')));
    // The readable form beside the stored text.
    EXPECT_EQ(
        e.HesapKoduSatiri(QStringLiteral("HK_CARI_ALICI"))->text(2),
        Kitaplik::MuhasebeKoduSablonCevir(e.HesapKoduSatiri(QStringLiteral("HK_CARI_ALICI"))->text(1), 1));
    e.btnKaydetClick();
    for (int i = 0; i < alanlar.size(); ++i)
        EXPECT_EQ(Sutun(alanlar[i].toLatin1().constData()),
                  QStringLiteral("9%1 @K").arg(i, 2, 10, QLatin1Char('0')))
            << alanlar[i].toStdString();

    // Clear, save, then the automatic definitions give every row but the four free-goods rows its
    // built-in default.
    e.TanimlariBosalt();
    e.btnKaydetClick();
    // An emptied template is stored as NULL, not as an empty text.
    EXPECT_EQ(Sutun("HK_CARI_ALICI"), QStringLiteral("<null>"));
    // Two of the free-goods rows are checked, one filled by hand and one left empty, to show that
    // the automatic definitions neither overwrite nor fill them.
    e.HesapKoduSatiri(QStringLiteral("HK_STOK_BEDELSIZ_157"))->setText(1, QStringLiteral("157 99"));
    e.OtomatikTanimlariYap();
    EXPECT_EQ(e.HesapKoduSatiri(QStringLiteral("HK_STOK_BEDELSIZ_157"))->text(1), QStringLiteral("157 99"));
    EXPECT_TRUE(e.HesapKoduSatiri(QStringLiteral("HK_STOK_BEDELSIZ_649"))->text(1).isEmpty());
    EXPECT_EQ(
        e.HesapKoduSatiri(QStringLiteral("HK_CARI_ALICI"))->text(1),
        QString::fromUtf8(HesapKoduSablonlari::SablonTanimi(HesapKoduSablonlari::HK_CARI_ALICI).Varsayilan));
}

TEST_F(AyarlarEkrani, ClearingTheCardsCodesAsksFirst) {
    Calistir(*fDb, {"DELETE FROM CARI WHERE KODU = 'AYR-1'",
                    "INSERT INTO CARI (KODU, UNVANI, MUHASEBE_KODU) VALUES ('AYR-1', 'Deneme', '120 01')"});
    TAyarlar_Sanal& e = Ekran();
    // A no must return false and leave the code of the card alone. After a yes the card is still
    // there and only its accounting code is emptied.
    Mesajlar.Cevaplar = {Kitaplik::dgHayir};
    EXPECT_FALSE(e.KartKodlariniSil(0));
    EXPECT_EQ(Deger(*fDb, "SELECT MUHASEBE_KODU FROM CARI WHERE KODU = 'AYR-1'"), QStringLiteral("120 01"));
    Mesajlar.Cevaplar = {Kitaplik::dgEvet};
    EXPECT_TRUE(e.KartKodlariniSil(0));
    EXPECT_EQ(Mesajlar.Basliklar.last(), QStringLiteral("ONAY"));
    EXPECT_EQ(Deger(*fDb, "SELECT MUHASEBE_KODU FROM CARI WHERE KODU = 'AYR-1'"), QString());
    // Every listed column of the stock cards exists and is cleared.
    Mesajlar.Cevaplar = {Kitaplik::dgEvet, Kitaplik::dgEvet, Kitaplik::dgEvet};
    // Each call asks once and uses up one of the three answers. A column name that does not exist
    // in the table would make the statement fail, so success here also checks the names.
    EXPECT_TRUE(e.KartKodlariniSil(1));
    EXPECT_TRUE(e.KartKodlariniSil(2));
    EXPECT_TRUE(e.KartKodlariniSil(3));
    Calistir(*fDb, {"DELETE FROM CARI WHERE KODU = 'AYR-1'"});
}

TEST_F(AyarlarEkrani, APickedCodeIsWrittenOnlyWhenItsRecordIsFound) {
    TAyarlar_Sanal& e = Ekran();
    QString secilecek = QStringLiteral("YOK");
    // Replaces the selection list of cash boxes for the whole process; returning true means the
    // user picked something. It refers to secilecek, so assigning that variable changes the next
    // pick, and it must be unregistered below before the variable goes out of scope.
    KodGirisi::SecimListesiAyarla(KodGirisi::slKasa, [&](const KodGirisi::TSecimIstegi&, QString& Kod) {
        Kod = secilecek;
        return true;
    });
    auto* kasa = e.Editor(QStringLiteral("KASA_KOD"));
    kasa->findChild<QToolButton*>()->click();
    // "YOK" was picked but no cash box has that code, so the editor keeps its "00". Once the K2
    // record exists the same click is accepted and counts as a change.
    EXPECT_EQ(e.EditorDegeri(QStringLiteral("KASA_KOD")).toString(), QStringLiteral("00"));
    Calistir(*fDb, {"DELETE FROM KASA WHERE KASA_KODU = 'K2'",
                    "INSERT INTO KASA (KASA_KODU, KASA_ADI, PARA_BIRIMI) VALUES ('K2', 'Şube Kasası', 0)"});
    secilecek = QStringLiteral("K2");
    kasa->findChild<QToolButton*>()->click();
    EXPECT_EQ(e.EditorDegeri(QStringLiteral("KASA_KOD")).toString(), QStringLiteral("K2"));
    EXPECT_TRUE(e.btnKaydet()->isEnabled());
    KodGirisi::SecimListesiAyarla(KodGirisi::slKasa, {});
    Calistir(*fDb, {"DELETE FROM KASA WHERE KASA_KODU = 'K2'"});
}

// ---- the e-signature tab ----

TEST_F(AyarlarEkrani, APKCS12CertificateIsImportedListedAndChosenForSigning) {
    if (!SertifikaYap(QStringLiteral("imza"), QStringLiteral("5EC0DE"), QStringLiteral("1234")))
        GTEST_SKIP() << "no openssl";
    TAyarlar_Sanal& e = Ekran();
    e.Sayfa()->setCurrentWidget(e.tsEImza());
    ASSERT_TRUE(e.EImzaYuklendi());
    EXPECT_EQ(e.grSertifikaListesi()->topLevelItemCount(), 0);
    // Leaving the tab unchanged writes no e-signature value.
    e.btnKaydetClick();
    EXPECT_FALSE(fDepo->valueExists(OturumAyarlari::OturumAyarlariAnahtari(), QStringLiteral("eImzaSeriNo")));

    ASSERT_TRUE(e.SertifikaEkle(fKlasor + QStringLiteral("/imza.p12"), QStringLiteral("1234")))
        << Mesajlar.Metinler.join(u'\n').toStdString();
    ASSERT_EQ(e.grSertifikaListesi()->topLevelItemCount(), 1);
    QTreeWidgetItem* s = e.grSertifikaListesi()->topLevelItem(0);
    // The expected cells follow from the certificate made above: its serial, the common name with
    // the organisation in brackets, "Var" for the private key that came with it, and today as the
    // first day of validity.
    EXPECT_EQ(s->text(6), QStringLiteral("5EC0DE"));
    EXPECT_EQ(s->text(1), QStringLiteral("Ayşe Yılmaz (ÇAĞLAR LTD)"));
    EXPECT_EQ(s->text(5), QStringLiteral("Var"));
    EXPECT_EQ(s->text(3).left(10), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(s->text(0).isEmpty());
    e.grSertifikaListesi()->setCurrentItem(s);
    // Works on the selected row, hence the setCurrentItem before it. The mark appears in the first
    // column at once; the serial and the source are checked in the store after the save.
    e.VarsayilanSertifikaYap();
    EXPECT_FALSE(s->text(0).isEmpty());
    e.btnKaydetClick();

    const QString k = OturumAyarlari::OturumAyarlariAnahtari();
    EXPECT_EQ(fDepo->readString(k, QStringLiteral("eImzaSeriNo")),
              std::optional<QString>(QStringLiteral("5EC0DE")));
    // 0 is the program's own certificate store; the token test below uses 1 for the card.
    EXPECT_EQ(fDepo->readInteger(k, QStringLiteral("eImzaSertifikaKaynagi")), std::optional<int>(0));
    // The password is kept protected, in the settings and in the signing configuration.
    const QString pin = fDepo->readString(k, QStringLiteral("eImzaKartSifre")).value_or(QString());
    EXPECT_TRUE(crypto::SecretStore::isProtected(pin)) << pin.toStdString();
    // The password given at import was kept for signing, without anything being typed into the
    // card password field.
    EXPECT_EQ(Kitaplik::GizliDegerAc(Kitaplik::EImzaAyarlari().KartSifre), QStringLiteral("1234"));
    EXPECT_EQ(Kitaplik::EImzaAyarlari().SeriNo, QStringLiteral("5EC0DE"));
    // The signing code now finds it in the store with the kept password.
    const auto sertifika = DijitalImza::TSertifikaDeposu(fKlasor + QStringLiteral("/depo"))
                               .SertifikaBul(Kitaplik::EImzaAyarlari().SeriNo,
                                             Kitaplik::GizliDegerAc(Kitaplik::EImzaAyarlari().KartSifre));
    ASSERT_TRUE(sertifika.has_value());
    EXPECT_TRUE(sertifika->Kullanilabilir());

    // A wrong password file is refused with its reason.
    EXPECT_FALSE(e.SertifikaEkle(fKlasor + QStringLiteral("/imza.p12"), QStringLiteral("yanlış")));
    EXPECT_TRUE(Mesajlar.Metinler.last().startsWith(QStringLiteral("Sertifika dosyası açılamadı.")));
}

TEST_F(AyarlarEkrani, ASoftHSMTokenListsItsCertificateAndAWrongPinGivesTheLogInMessage) {
    const QString modul = QStringLiteral("/usr/lib/softhsm/libsofthsm2.so");
    if (!QFile::exists(modul) || QStandardPaths::findExecutable(QStringLiteral("softhsm2-util")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pkcs11-tool")).isEmpty())
        GTEST_SKIP() << "no SoftHSM2 (tools/setup)";
    ASSERT_TRUE(SertifikaYap(QStringLiteral("kart"), QStringLiteral("0CA4D1"), QStringLiteral("x")));
    QDir().mkpath(fKlasor + QStringLiteral("/tokens"));
    QFile conf(fKlasor + QStringLiteral("/softhsm2.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    // The token directory lies inside the test's folder, so the token is removed with it and the
    // machine's own SoftHSM2 tokens are not touched.
    conf.write(
        ("directories.tokendir = " + fKlasor + "/tokens\nobjectstore.backend = file\nlog.level = ERROR\n")
            .toUtf8());
    conf.close();
    // Must be set before the tools start and before the library is loaded into this process, since
    // both find the token through this file. Child processes inherit the variable.
    qputenv("SOFTHSM2_CONF", QFile::encodeName(conf.fileName()));
    const auto calistir = [](const QString& p, const QStringList& a) {
        QProcess q;
        q.start(p, a);
        return q.waitForFinished(60000) && q.exitCode() == 0;
    };
    ASSERT_TRUE(calistir(QStringLiteral("softhsm2-util"),
                         {QStringLiteral("--init-token"), QStringLiteral("--free"), QStringLiteral("--label"),
                          QStringLiteral("kavlor"), QStringLiteral("--pin"), QStringLiteral("1234"),
                          QStringLiteral("--so-pin"), QStringLiteral("5678")}));
    const QString kart = fKlasor + QStringLiteral("/kart");
    ASSERT_TRUE(calistir(QStringLiteral("softhsm2-util"),
                         {QStringLiteral("--import"), kart + QStringLiteral(".key"),
                          QStringLiteral("--token"), QStringLiteral("kavlor"), QStringLiteral("--label"),
                          QStringLiteral("imza"), QStringLiteral("--id"), QStringLiteral("42"),
                          QStringLiteral("--pin"), QStringLiteral("1234")}));
    // The certificate is written with id 42, the id of the key imported above. PKCS#11 pairs a
    // certificate with its private key by this id, and the "Var" in the list below depends on it.
    ASSERT_TRUE(calistir(QStringLiteral("pkcs11-tool"),
                         {QStringLiteral("--module"), modul, QStringLiteral("--token-label"),
                          QStringLiteral("kavlor"), QStringLiteral("--login"), QStringLiteral("--pin"),
                          QStringLiteral("1234"), QStringLiteral("--write-object"),
                          kart + QStringLiteral(".der"), QStringLiteral("--type"), QStringLiteral("cert"),
                          QStringLiteral("--id"), QStringLiteral("42")}));

    TAyarlar_Sanal& e = Ekran();
    e.Sayfa()->setCurrentWidget(e.tsEImza());
    // The card source with no library yet: nothing listed, nothing said.
    e.cbSertifikaKaynagi()->setCurrentIndex(1);
    EXPECT_EQ(e.grSertifikaListesi()->topLevelItemCount(), 0);
    EXPECT_TRUE(Mesajlar.Basliklar.isEmpty());
    // A library that does not load: the library message, no readers.
    e.KitaplikSor = [this] { return fKlasor + QStringLiteral("/yok.so"); };
    e.findChild<QLineEdit*>(QStringLiteral("aPKCS11Kitapligi"))
        ->parentWidget()
        ->findChild<QToolButton*>()
        ->click();
    EXPECT_EQ(Mesajlar.Basliklar, QStringList({"PKCS#11 KİTAPLIK HATASI !"}));
    EXPECT_EQ(e.cbKartOkuyucu()->count(), 0);

    e.KitaplikSor = [&] { return modul; };
    e.findChild<QLineEdit*>(QStringLiteral("aPKCS11Kitapligi"))
        ->parentWidget()
        ->findChild<QToolButton*>()
        ->click();
    // SoftHSM2 also offers an uninitialised slot, so the count may be above one. The first reader
    // is selected by itself and its certificate is listed although no PIN has been typed yet.
    ASSERT_GE(e.cbKartOkuyucu()->count(), 1);
    EXPECT_EQ(e.cbKartOkuyucu()->currentIndex(), 0);
    ASSERT_EQ(e.grSertifikaListesi()->topLevelItemCount(), 1);
    EXPECT_EQ(e.grSertifikaListesi()->topLevelItem(0)->text(6), QStringLiteral("0CA4D1"));
    EXPECT_EQ(e.grSertifikaListesi()->topLevelItem(0)->text(5), QStringLiteral("Var"));
    e.grSertifikaListesi()->setCurrentItem(e.grSertifikaListesi()->topLevelItem(0));
    e.VarsayilanSertifikaYap();
    // A wrong PIN can be saved without complaint. It is noticed only when AktifSertifika logs in
    // to the token, which then returns nothing and puts the reason into mesaj.
    Yaz(e.aKartSifresi(), QStringLiteral("9999"));
    e.btnKaydetClick();
    EXPECT_EQ(Kitaplik::EImzaAyarlari().SertifikaKaynagi, std::optional<int>(1));
    EXPECT_EQ(Kitaplik::EImzaAyarlari().PKCS11Kitapligi, modul);

    QString mesaj;
    EXPECT_FALSE(DijitalImza::AktifSertifika(&mesaj).has_value());
    EXPECT_EQ(mesaj,
              QStringLiteral("Akıllı Kart için oturum açılamadı. Lütfen şifre tanımınızı kontrol ediniz."));
    e.aKartSifresi()->clear();
    Yaz(e.aKartSifresi(), QStringLiteral("1234"));
    e.btnKaydetClick();
    mesaj.clear();
    const auto s = DijitalImza::AktifSertifika(&mesaj);
    ASSERT_TRUE(s.has_value()) << mesaj.toStdString();
    EXPECT_TRUE(s->Kullanilabilir());
}

} // namespace

// A yes/no row never stands empty: an empty column shows "Evet" or "Hayır" as the program reads that
// setting (an empty TL_YUVARLAMA rounds, an empty VADE hides the field), and showing it changes
// nothing until the user picks.
TEST_F(AyarlarEkrani, AnEmptyYesNoColumnShowsWhatItMeans) {
    QStringList bos;
    // The columns come from the same row table the screen is compared with below, so a yes/no
    // setting added there later is tested without a change here.
    for (const AyarlarSatirlari::TAyarSatiri& s : AyarlarSatirlari::GenelSatirlar())
        if (s.Tur == AyarlarSatirlari::etEvetHayir)
            bos << QString::fromLatin1(s.Alan) + QStringLiteral(" = NULL");
    // Guards against an empty or shrunken list, with which the loop below would check little or
    // nothing.
    ASSERT_GT(bos.size(), 20);
    Calistir(*fDb, {QStringLiteral("UPDATE AYARLAR SET ") + bos.join(QStringLiteral(", "))});
    // The source was opened in SetUp, before the columns were emptied, so it is opened again to
    // read the NULLs.
    fKaynak->Ac();
    TAyarlar_Sanal& e = Ekran();
    for (const AyarlarSatirlari::TAyarSatiri& s : AyarlarSatirlari::GenelSatirlar()) {
        if (s.Tur != AyarlarSatirlari::etEvetHayir) continue;
        auto* k = qobject_cast<QComboBox*>(e.Editor(QString::fromLatin1(s.Alan)));
        ASSERT_TRUE(k) << s.Alan;
        EXPECT_TRUE(k->currentText() == QStringLiteral("✔ Evet") ||
                    k->currentText() == QStringLiteral("✘ Hayır"))
            << s.Alan << ": \"" << k->currentText().toStdString() << "\"";
    }
    const auto gosterilen = [&](const char* Alan) {
        return static_cast<QComboBox*>(e.Editor(QString::fromLatin1(Alan)))->currentText();
    };
    EXPECT_EQ(gosterilen("TL_YUVARLAMA"), QStringLiteral("✔ Evet"));
    EXPECT_EQ(gosterilen("VADE"), QStringLiteral("✘ Hayır"));
    EXPECT_EQ(gosterilen("KAYDET_YAZDIR"), QStringLiteral("✘ Hayır"));
    EXPECT_FALSE(e.btnKaydet()->isEnabled()) << "loading changed nothing";
    // The "Hayır" shown for VADE exists on the screen only; the column is still NULL after
    // loading.
    EXPECT_EQ(Sutun("VADE"), QStringLiteral("<null>"));
}
