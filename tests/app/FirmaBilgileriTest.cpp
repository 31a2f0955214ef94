// The company-information screen on a real firm-year: the row written (a new one when there is
// none), code and title from the log-in, registry numbers cut, the SMS password protected, the
// logo file, and the tax-office check.
#include "app/Frame_FiramBilgileri.h"

#include "core/lib/KitaplikGizliDeger.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/crypto/SecretStore.h"
#include "tests/app/SplashOrtami.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace BelgeTest;

namespace {

// The database sits at a shared path, so a test can't count on finding it empty and SetUp clears
// the rows it depends on. The folder belongs to one test and serves both as the screen's program
// folder and as the home of the secret store. Session globals point at objects this fixture owns,
// so they must be unset before those objects go.
class FirmaBilgileri : public ::testing::Test {
protected:
    void SetUp() override {
        fKlasor = TestSupport::suiteTempDir() + QStringLiteral("/firma_") +
                  QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left a logo or a secret store here, and the tests
        // check for the presence and absence of files.
        QDir(fKlasor).removeRecursively();
        QDir().mkpath(fKlasor);
        fKasa = std::make_unique<crypto::SecretStore>(fKlasor + QStringLiteral("/kasa"));
        // Only a raw pointer is handed over; fKasa keeps the ownership, which is why TearDown
        // passes nullptr.
        Kitaplik::GizliKasaAyarla(fKasa.get());
        fDb = TestSupport::databaseFor(OrtakVeritabaniYolu());
        fDb->Open();
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        // FIRMA is emptied so that the first save finds no row to update. The tax office is
        // deleted before it is inserted, so repeated runs leave one row of that name.
        Calistir(*fDb, {"DELETE FROM FIRMA", "DELETE FROM VERGI_DAIRELERI WHERE VD_ADI = 'KADIKÖY'",
                        "INSERT INTO VERGI_DAIRELERI (VD_ADI) VALUES ('KADIKÖY')"});
        fEski = Kitaplik::Oturum().FirmaYili;
        Kitaplik::Oturum().FirmaYili.FirmaKodu = QStringLiteral("ABC");
        Kitaplik::Oturum().FirmaYili.FirmaAdi = QStringLiteral("Çağlar Ticaret Ltd. Şti.");
        fEkran.ProgramKlasoru = fKlasor + u'/';
        // Stands in for the picker window: it notes the text it was opened with and returns false,
        // so a test can tell from Secimler whether it was asked for.
        fEkran.VergiDairesiSec = [this](QString& t) {
            Secimler << t;
            return false;
        };
    }
    void TearDown() override {
        Kitaplik::Oturum().FirmaYili = fEski;
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        fDb.reset();
        Kitaplik::GizliKasaAyarla(nullptr);
        QDir(fKlasor).removeRecursively();
    }
    // The column name is put into the SQL text as it is, so pass literals only.
    QString Sutun(const char* s) {
        return Deger(*fDb, QStringLiteral("SELECT %1 FROM FIRMA").arg(QLatin1String(s)));
    }
    SplashOrtami::TMesajlar fMesajlar;
    QString fKlasor;
    std::unique_ptr<crypto::SecretStore> fKasa;
    std::unique_ptr<fb::Database> fDb;
    Kitaplik::TOturumFirmaYili fEski;
    TYonetim_Firma_Bilgileri fEkran;
    QStringList Secimler;
};

TEST_F(FirmaBilgileri, TheFirstSaveMakesTheRowWithTheLoginsCodeAndTitle) {
    fEkran.Yukle();
    EXPECT_FALSE(fEkran.Metin(QStringLiteral("KODU"))->isEnabled());
    fEkran.Metin(QStringLiteral("ADRES1"))->setText(QStringLiteral("Bağdat Cad. No: 5"));
    // 25 digits go in and the first 20 are expected in the row.
    fEkran.Metin(QStringLiteral("TIC_SIC_NO"))->setText(QStringLiteral("1234567890123456789012345"));
    ASSERT_TRUE(fEkran.Kaydet());
    EXPECT_EQ(Satirlar(*fDb, "SELECT KODU, UNVANI, ADRES1, TIC_SIC_NO FROM FIRMA"),
              QStringList({"ABC|Çağlar Ticaret Ltd. Şti.|Bağdat Cad. No: 5|12345678901234567890"}));
    // A row that held other values gets the log-in's code and title again.
    Calistir(*fDb, {"UPDATE FIRMA SET KODU = 'XYZ', UNVANI = 'Başka'"});
    fEkran.Yukle();
    ASSERT_TRUE(fEkran.Kaydet());
    // The count of 1 shows that the second save updated the row instead of adding another.
    EXPECT_EQ(Satirlar(*fDb, "SELECT COUNT(*), MIN(KODU), MIN(UNVANI) FROM FIRMA"),
              QStringList({"1|ABC|Çağlar Ticaret Ltd. Şti."}));
    // Without a firm-year code nothing is saved.
    Kitaplik::Oturum().FirmaYili.FirmaKodu.clear();
    fEkran.Yukle();
    EXPECT_FALSE(fEkran.Kaydet());
}

TEST_F(FirmaBilgileri, TheSmsPasswordIsStoredProtectedOnlyWhenTyped) {
    fEkran.Yukle();
    QLineEdit* sifre = fEkran.Metin(QStringLiteral("SMS_SIFRE"));
    EXPECT_EQ(sifre->echoMode(), QLineEdit::Password);
    // The characters arrive as key events, as when a user types, instead of through setText. The
    // key code is 0 because the text of the event carries the character, which also gets "ş" in
    // whatever the keyboard layout.
    for (const QChar c : QStringLiteral("gizli-ş")) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(sifre, &e);
    }
    ASSERT_TRUE(fEkran.Kaydet());
    const QString saklanan = Sutun("SMS_SIFRE");
    EXPECT_TRUE(crypto::SecretStore::isProtected(saklanan));
    EXPECT_EQ(Kitaplik::GizliDegerAc(saklanan), QStringLiteral("gizli-ş"));
    // The box is emptied after the save, so an empty box later means "not changed".
    EXPECT_TRUE(sifre->text().isEmpty());
    fEkran.Metin(QStringLiteral("TELEFON"))->setText(QStringLiteral("0216 000 00 00"));
    // Only the telephone was edited. The stored text must stay identical, neither erased by the
    // empty box nor protected a second time.
    ASSERT_TRUE(fEkran.Kaydet());
    EXPECT_EQ(Sutun("SMS_SIFRE"), saklanan);
}

TEST_F(FirmaBilgileri, TheLogoFileFollowsThePicture) {
    fEkran.Yukle();
    fEkran.Logo = QImage(40, 20, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    fEkran.Logo.fill(Qt::red);
    ASSERT_TRUE(fEkran.Kaydet());
    // The name is the firm code from the log-in. SetUp makes no Resimler folder, so it has to come
    // from the screen.
    const QString dosya = fKlasor + QStringLiteral("/Resimler/ABC.JPG");
    EXPECT_TRUE(QFile::exists(dosya));
    fEkran.Yukle();
    EXPECT_FALSE(fEkran.Logo.isNull());
    // A null picture means "no logo": saving it deletes the file.
    fEkran.Logo = QImage();
    ASSERT_TRUE(fEkran.Kaydet());
    EXPECT_FALSE(QFile::exists(dosya));
}

TEST_F(FirmaBilgileri, ATaxOfficeTypedAsListedNeedsNoPicker) {
    fEkran.Yukle();
    fEkran.Metin(QStringLiteral("VERGI_DAIRESI"))->setText(QStringLiteral("KADIKÖY"));
    fEkran.VergiDairesiCikis();
    EXPECT_TRUE(Secimler.isEmpty());
    // Only the beginning of a listed name, so the check fails and the picker is opened with what
    // was typed.
    fEkran.Metin(QStringLiteral("VERGI_DAIRESI"))->setText(QStringLiteral("KADIK"));
    fEkran.VergiDairesiCikis();
    EXPECT_EQ(Secimler, QStringList({"KADIK"}));
}

} // namespace
