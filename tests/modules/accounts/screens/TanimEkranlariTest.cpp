// The definition dialogs of the accounts wing shown for real on the embedded firm-year: the group
// list and card of a kind, typed with the keyboard.
#include "modules/accounts/GrupTanimlari.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiDetay.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"
#include "modules/accounts/screens/Form_GrupDetay.h"
#include "modules/accounts/screens/Form_Gruplar.h"
#include "modules/accounts/screens/Form_VergiDairesi.h"
#include "modules/accounts/screens/Form_VergiDairesiDetay.h"
#include "modules/accounts/screens/Form_ililce.h"
#include "modules/accounts/screens/Form_ililceDetay.h"
#include "modules/accounts/screens/GelirGiderEkranlari.h"
#include "modules/documents/screens/BelgelerModulu.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"
#include "tests/core/schema/TohumSuiti.h"
#include "tests/ui/framework/KartTestOrtami.h"

#include "platform/os/TempFolder.h"
#include "tests/support/Odak.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace KartTest;

namespace {

// The tables these dialogs use, beside those the test program's environment made.
void TablolariHazirla() {
    // Creates the tables once per run, at the first test that needs them. The flag is set last, so
    // if an exception cuts the preparation short, the next test tries again.
    static bool hazir = false;
    if (hazir) return;
    TohumTest::EksikTablolariOlustur(Db(),
                                     QStringList{"GRUPLAR", "CARI", "LOG", "ILILCE", "VERGI_DAIRELERI",
                                                 "DOSYALAR", "GELIR", "GIDER", "ISLEMLER", "ISLEMLISTE"});
    TohumTest::VeriKlasorunuAyarla();
    hazir = true;
}

// Starts each test with the listed tables and the messages emptied. ILILCE, GELIR and ISLEMLER
// keep their rows between tests, so a test that uses those must clear its own rows or count
// relative to what it finds.
class TanimEkranlari : public ::testing::Test {
protected:
    void SetUp() override {
        BelgelerModulunuKaydet();
        TablolariHazirla();
        for (const char* t : {"GRUPLAR", "CARI", "LOG", "VERGI_DAIRELERI", "DOSYALAR", "GIDER"})
            Calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
    }
    // Saves through GrupKaydet, as a group's record and not as a raw INSERT, and returns the ID
    // the save put into the record. A failed save is reported but does not stop the calling test.
    int GrupEkle(int Tur, const char* Kod, const char* Ad) {
        GrupTanimlari::TGrupKaydi g;
        g.GrupTuru = Tur;
        g.GrupKodu = QString::fromUtf8(Kod);
        g.GrupAdi = QString::fromUtf8(Ad);
        EXPECT_EQ(GrupTanimlari::GrupKaydet(Db(), g, {}), GrupTanimlari::kdKaydedildi);
        return g.ID;
    }
};

// Moves the focus to the record with the given code. An unknown code leaves the focus where it was
// without failing, so the checks that follow have to notice it.
void Odakla(TGruplar_Sanal* l, const QString& Kod) {
    TcxGridTableView* g = l->Grid();
    const int sutun = g->ColumnByName(QStringLiteral("grGruplarGRUP_KODU"))->Index();
    for (int k = 0; k < g->RecordCount(); ++k)
        if (g->Value(k, sutun).toString() == Kod) g->SetFocusedRecordIndex(k);
}

} // namespace

// Renames a group through the list and its card, then checks which account columns followed. The
// code "A" exists in kinds 1 and 5 on purpose: only the column that belongs to the renamed kind
// may change.
TEST_F(TanimEkranlari, RenamingAGroupInItsCardMovesTheAccounts) {
    GrupEkle(1, "A", "MERKEZ");
    GrupEkle(1, "C", "ŞUBE");
    GrupEkle(5, "A", "BÖLGE A");
    for (int i = 1; i <= 3; ++i)
        Calistir(
            QStringLiteral("INSERT INTO CARI (KODU, GRUP_KODU, BOLGESI) VALUES ('K%1', 'A', 'A')").arg(i));
    TGruplar_Sanal* liste = Gruplar_SanalOrnegi();
    // Only kind 1 is listed, so two of the three groups appear.
    liste->Ara(1, {});
    EXPECT_EQ(liste->windowTitle(), QStringLiteral("CARİ HESAP GRUPLARI"));
    EXPECT_EQ(liste->Grid()->RecordCount(), 2);
    liste->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(liste));
    // The picture is only for looking at: nothing compares it, and a failed save of it does not
    // fail the test.
    liste->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h68-gruplar.png"));
    Odakla(liste, QStringLiteral("A"));

    TGrupDetay_Sanal* kart = GrupDetay_SanalOrnegi();
    // The steps are handed over before GrupDuzelt, which blocks until the card closes.
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(kart));
        EXPECT_EQ(kart->windowTitle(), QStringLiteral("TANIMI DÜZENLE"));
        EXPECT_EQ(kart->EskiKod, QStringLiteral("A"));
        // Keys go to the widget that has the focus, so typing waits until the code field has it.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return kart->aGrupKodu()->isAncestorOf(QApplication::focusWidget()); }));
        kart->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h68-grupdetay.png"));
        // Selects the old "A" so that the typed letter replaces it instead of being added to it.
        // The lower-case "b" is stored as "B".
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_A, Qt::ControlModifier);
        Yaz(QStringLiteral("b"));
        QTest::mouseClick(kart->TamamDugmesi(), Qt::LeftButton);
        // A card still open here was refused. It has to be closed by hand, or the modal call below
        // would never return and the test would hang instead of failing.
        if (kart->isVisible()) {
            ADD_FAILURE() << "the card stayed open: " << Mesaj().Mesajlar.join(u'\n').toStdString();
            kart->reject();
        }
    });
    EXPECT_TRUE(liste->GrupDuzelt());
    liste->hide();
    EXPECT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    // All three accounts moved from "A" to "B" along with the group.
    EXPECT_EQ(Say(QStringLiteral("CARI"), QStringLiteral("GRUP_KODU = 'B'")), 3);
    EXPECT_EQ(Say(QStringLiteral("CARI"), QStringLiteral("BOLGESI = 'A'")), 3); // another kind's code
    // The list has been refreshed and the focus is still on the renamed group.
    EXPECT_EQ(liste->OdakDegeri(QStringLiteral("GRUP_KODU")).toString(), QStringLiteral("B"));
}

TEST_F(TanimEkranlari, ADuplicateCodeAndALockedKindAreRefusedInTheCard) {
    GrupEkle(1, "A", "MERKEZ");
    const int gelir = GrupEkle(6, "G1", "GELİR GRUBU");
    TGrupDetay_Sanal* kart = GrupDetay_SanalOrnegi();
    // A new group has no stored kind, so the kind has to be set before Ac(-1) opens the card.
    kart->GrupTuruAcilan = 1;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(kart));
        EXPECT_EQ(kart->windowTitle(), QStringLiteral("YENİ TANIM"));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return kart->aGrupKodu()->isAncestorOf(QApplication::focusWidget()); }));
        // Typed in lower case, yet it collides with the stored "A": the code is raised to upper
        // case, as the refusal text shows.
        Yaz(QStringLiteral("a"));
        // Return moves on to the name field.
        Tus(Qt::Key_Return);
        Yaz(QStringLiteral("İkinci"));
        QTest::mouseClick(kart->TamamDugmesi(), Qt::LeftButton);
        // A refused save leaves the card open with what was typed, so the reject that follows has
        // unsaved data to ask about.
        EXPECT_TRUE(kart->isVisible());
        kart->reject();
    });
    EXPECT_FALSE(kart->Ac(-1));
    // The refusal, then the question of the cancel that drops the typed card.
    ASSERT_EQ(Mesaj().Mesajlar.size(), 2);
    EXPECT_EQ(Mesaj().Mesajlar[0], QStringLiteral("KAYIT YAPILAMADI !|\"A\" Kodu daha önceden "
                                                  "kullanılmıştır.\nLütfen gerekli değişikliği yapınız."));
    EXPECT_TRUE(
        Mesaj().Mesajlar[1].startsWith(QStringLiteral("DİKKAT !|Ekrandaki bilgiler kayıt edilmemiş.")));
    // Only the group inserted at the start is there; the refused one was not written.
    EXPECT_EQ(Say(QStringLiteral("GRUPLAR"), QStringLiteral("GRUP_TURU = 1")), 1);

    // Opens the stored group by its ID this time. Its kind is 6, where the card locks the code
    // field.
    kart->GrupTuruAcilan = 6;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(kart));
        EXPECT_FALSE(kart->aGrupKodu()->isEnabled()) << "an income group's code stays";
        kart->reject();
    });
    EXPECT_FALSE(kart->Ac(gelir));
}

// Seeds the built-in districts twice and then tries to add one of them by hand. ILILCE is not
// emptied between tests, so the later counts are compared with the number found after the first
// seeding.
TEST_F(TanimEkranlari, DistrictsSeededTwiceOnceEachAndADuplicateTypedInLowerCaseIsRefused) {
    TGenel_ililce_Sanal* liste = Genel_ililce_SanalOrnegi();
    liste->Ara({}); // the list as it opens, not narrowed by an earlier search
    liste->IlceleriOlustur();
    const int adet = liste->Grid()->RecordCount();
    // A lower bound and not an exact count, so the built-in list can grow without breaking the
    // test. It also rules out an empty list, for which the comparisons below would prove nothing.
    ASSERT_GT(adet, 900);
    // The second run has to recognise the districts already there and add none.
    liste->IlceleriOlustur();
    EXPECT_EQ(liste->Grid()->RecordCount(), adet);
    EXPECT_EQ(Say(QStringLiteral("ILILCE"), QStringLiteral("ILILCE = 'MERKEZ / ADANA'")), 1);

    // The search stays in force from here on, which is why the last check counts the table and not
    // the grid.
    liste->Ara(QStringLiteral("ada"));
    EXPECT_LT(liste->Grid()->RecordCount(), adet);
    liste->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(liste));
    liste->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h68-ililce.png"));
    liste->hide();

    TGenel_ililceDetay_Sanal* kart = Genel_ililceDetay_SanalOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(kart));
        EXPECT_EQ(kart->windowTitle(), QStringLiteral("İL - İLÇE EKLE"));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return kart->aIlilce()->isAncestorOf(QApplication::focusWidget()); }));
        // Differs from the seeded "MERKEZ / ADANA" only in case, so the comparison has to ignore
        // case. The refusal quotes the text as it was typed, unlike the group card, which shows
        // the raised code.
        Yaz(QStringLiteral("merkez / adana"));
        QTest::mouseClick(kart->TamamDugmesi(), Qt::LeftButton);
        EXPECT_TRUE(kart->isVisible());
        kart->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h68-ililcedetay.png"));
        kart->reject();
    });
    // IlceEkle opens the card and returns false because the card was cancelled.
    EXPECT_FALSE(liste->IlceEkle());
    // The refusal, then the question of the cancel that drops the typed card.
    EXPECT_EQ(
        Mesaj().Mesajlar,
        (QStringList{
            QStringLiteral("KAYIT YAPILAMADI !|\"merkez / adana\" daha önceden tanımlanmıştır.\nLütfen "
                           "gerekli değişikliği yapınız."),
            QStringLiteral("DİKKAT !|Ekrandaki bilgiler kayıt edilmemiş. İşlemine devam ederseniz bilgiler "
                           "kaybolacak. Devam etmek istediğinize emin misiniz ?")}));
    // The table has as many rows as after the first seeding, so neither the second run nor the
    // refused card added one.
    EXPECT_EQ(Say(QStringLiteral("ILILCE")), adet);
}

// Types a new tax office with the keyboard alone, moving between fields with Return. Only the name
// and the province are raised to upper case; a code may depend on its case and is stored as
// "abc12".
TEST_F(TanimEkranlari, TaxOfficeKeepsItsCodeAsTypedAndItsNameInUpperCase) {
    TGenel_VergiDairesi_Sanal* liste = Genel_VergiDairesi_SanalOrnegi();
    TGenel_VergiDairesiDetay_Sanal* kart = Genel_VergiDairesiDetay_SanalOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(kart));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return kart->Editor("KODU")->isAncestorOf(QApplication::focusWidget()); }));
        Yaz(QStringLiteral("abc12"));
        Tus(Qt::Key_Return);
        Yaz(QStringLiteral("kızılbey"));
        Tus(Qt::Key_Return);
        Yaz(QStringLiteral("ankara"));
        kart->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h68-vergidairesidetay.png"));
        QTest::mouseClick(kart->TamamDugmesi(), Qt::LeftButton);
        if (kart->isVisible()) {
            ADD_FAILURE() << Mesaj().Mesajlar.join(u'\n').toStdString();
            kart->reject();
        }
    });
    EXPECT_TRUE(liste->VergiDairesiEkle());
    // One condition covers all three columns, so the count is 1 only if each was stored in its
    // expected form.
    EXPECT_EQ(Say(QStringLiteral("VERGI_DAIRELERI"),
                  QStringLiteral("KODU = 'abc12' AND VD_ADI = 'KIZILBEY' AND IL = 'ANKARA'")),
              1);
    // After the save the list has the new row and has put the focus on it.
    EXPECT_EQ(liste->OdakDegeri(QStringLiteral("KODU")).toString(), QStringLiteral("abc12"));
    // Adding the office wrote one log line. LOG is emptied before each test, so the count can be
    // exact.
    EXPECT_EQ(Say(QStringLiteral("LOG"), QStringLiteral("BELGE_TIPI = 106")), 1);
    // Neither the code nor the name contains "ANK", so the row can only be found by its province.
    liste->Ara(QStringLiteral("ANK"));
    EXPECT_EQ(liste->Grid()->RecordCount(), 1);
    liste->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(liste));
    liste->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h68-vergidairesi.png"));
    liste->hide();
}

TEST_F(TanimEkranlari, AnAccountsStoredFileIsAddedThroughItsCardAndAScriptIsNotRunUnasked) {
    // Removes the folder when the test ends, so it has to live until the card has read the file
    // from it.
    QTemporaryDir kaynak;
    const QString yol = kaynak.filePath(QStringLiteral("x.sh"));
    {
        // The inner block closes the file at its end, so the whole content is on disk before the
        // card opens it.
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho merhaba\n");
    }
    TDosya_Yonetimi_ListeHizli_Sanal* liste = Dosya_Yonetimi_ListeHizli_SanalOrnegi();
    // These values come back in the stored row checked below: -1 as ISLEM_ID, 97 as ISLEM_TURU,
    // "C1" as KOD and "CARİ" as BELGE_NO. The card itself is not given them; they reach the row
    // through the list.
    liste->DosyalariListele(-1, 97, QStringLiteral("C1"), TDateTime(), QStringLiteral("CARİ"));
    TDosya_Yonetimi_Detay_Sanal* kart = Dosya_Yonetimi_Detay_SanalOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(kart));
        EXPECT_EQ(kart->windowTitle(), QStringLiteral("YENİ DOSYA"));
        QTest::mouseClick(kart->TamamDugmesi(), Qt::LeftButton); // no file chosen yet
        EXPECT_TRUE(kart->isVisible());
        // The name "x.sh" and the extension ".sh" in the stored row are derived from this path,
        // without its folder.
        kart->DosyaSec(yol);
        kart->Editor("ACIKLAMA")->setFocus();
        Yaz(QStringLiteral("kurulum"));
        kart->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h68-dosyadetay.png"));
        QTest::mouseClick(kart->TamamDugmesi(), Qt::LeftButton);
        if (kart->isVisible()) {
            ADD_FAILURE() << Mesaj().Mesajlar.join(u'\n').toStdString();
            kart->reject();
        }
    });
    EXPECT_TRUE(liste->DosyaEkle());
    // The only message comes from the first press, without a file; the second press saved without
    // one.
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_EQ(Mesaj().Mesajlar[0],
              QStringLiteral(
                  "KAYIT YAPILAMAZ|Kayıt veya Düzelteme İşlemi İçin Dosya Seçmeniz Gerekmektedir.\nEkleme "
                  "Tarihi Boş Bırakılamaz."));
    EXPECT_EQ(
        Say(QStringLiteral("DOSYALAR"), QStringLiteral("KOD = 'C1' AND ISLEM_TURU = 97 AND ISLEM_ID = -1 AND "
                                                       "BELGE_NO = 'CARİ' AND DOSYA_ADI = 'x.sh' AND "
                                                       "DOSYA_UZANTISI = '.sh'")),
        1);
    // DosyaEkle refreshed the list itself, without another DosyalariListele.
    ASSERT_EQ(liste->Grid()->RecordCount(), 1);
    // The type column shows one item per extension, named by the desktop or by the extension.
    Calistir(
        QStringLiteral("INSERT INTO DOSYALAR (DOSYA_ADI, DOSYA_UZANTISI, KOD, ISLEM_TURU, ISLEM_ID) VALUES "
                       "('a.zzq', '.zzq', 'C1', 97, -1)"));
    Calistir(
        QStringLiteral("INSERT INTO DOSYALAR (DOSYA_ADI, DOSYA_UZANTISI, KOD, ISLEM_TURU, ISLEM_ID) VALUES "
                       "('b.zzq', '.zzq', 'C1', 97, -1)"));
    // The two rows above were inserted past the list, so it has to be read again to show them: one
    // file from the card and two more make three.
    liste->DosyalariListele(-1, 97, QStringLiteral("C1"), TDateTime(), QStringLiteral("CARİ"));
    ASSERT_EQ(liste->Grid()->RecordCount(), 3);
    TcxGridColumn* tur = liste->Grid()->ColumnByName(QStringLiteral("grDosyalarDOSYA_UZANTISI"));
    ASSERT_NE(tur, nullptr);
    auto* turler = dynamic_cast<TcxImageComboBoxProperties*>(tur->Properties());
    ASSERT_NE(turler, nullptr);
    // Three rows but two extensions, ".sh" and ".zzq", so the shared one is listed once.
    EXPECT_EQ(turler->Items.size(), 2);
    // An extension without a name of its own shows itself. The name of ".sh" depends on the
    // desktop the test runs on, so the next check only asks that there is one.
    EXPECT_EQ(turler->GetDisplayText(Variant(QStringLiteral(".zzq"))), QStringLiteral(".zzq"));
    EXPECT_FALSE(turler->GetDisplayText(Variant(QStringLiteral(".sh"))).isEmpty());
    liste->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(liste));
    liste->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h104-dosyalar.png"));
    // Leaves the script as the only stored file, because the UPDATE below has no condition and
    // would rename every row.
    Calistir(QStringLiteral("DELETE FROM DOSYALAR WHERE DOSYA_UZANTISI = '.zzq'"));
    liste->hide();

    // Stored under "../x.sh": written into the private folder, not run while the user says Hayır.
    Calistir(QStringLiteral("UPDATE DOSYALAR SET DOSYA_ADI = '../x.sh'"));
    // The file name is appended to this path directly, so the path has to end with a separator.
    const QString klasor = os::privateTempFolder();
    // Removes what an earlier run may have left, so that finding the file below proves this
    // opening wrote it.
    QFile::remove(klasor + QStringLiteral("x.sh"));
    Mesaj().Mesajlar.clear();
    // The queued answer is given to the question DosyayiAc asks before running a program.
    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    liste->DosyayiAc();
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    // The question already names the plain "x.sh": the "../" was dropped before the name was used.
    EXPECT_TRUE(Mesaj().Mesajlar[0].startsWith(QStringLiteral("DİKKAT !|\"x.sh\" bir program")));
    const QFileInfo yazilan(klasor + QStringLiteral("x.sh"));
    EXPECT_TRUE(yazilan.isFile());
    // The file is there to be looked at, but without the permission to execute.
    EXPECT_FALSE(yazilan.isExecutable());
    EXPECT_FALSE(QFileInfo::exists(QDir(klasor).filePath(QStringLiteral("../x.sh"))));
    QFile::remove(yazilan.filePath());
}

// Follows the expense accounts from the balances in the list through choosing, deleting, searching
// and editing to adding new ones. The accounts form a tree by their codes, with a blank between
// the levels, and only an account without sub-accounts can be chosen.
TEST_F(TanimEkranlari, ExpenseListRollsBalancesUpAndLetsOnlyASubAccountBePicked) {
    // ISLEMLER is not emptied between tests, so movements left under "760" would add to the
    // balances below.
    Calistir(
        QStringLiteral("DELETE FROM ISLEMLER WHERE TABLO_KODU = 6 AND GELIR_GIDER_KOD STARTING WITH '760'"));
    // "760 10" is a sibling of "760 1" and not its child, although its code begins with the same
    // characters. The balance checks depend on this pair.
    for (const char* k : {"760", "760 1", "760 1 01", "760 10"})
        Calistir(QStringLiteral("INSERT INTO GIDER (KOD, ADI) VALUES ('%1', 'Gider %1')")
                     .arg(QString::fromLatin1(k)));
    // The movements are dated in the current year, so the test does not depend on the year it runs
    // in.
    const int yil = QDate::currentDate().year();
    Calistir(
        QStringLiteral("INSERT INTO ISLEMLER (GELIR_GIDER_KOD, TARIH, TABLO_KODU, ISLEM_KODU, BORC, ALACAK, "
                       "DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES ('760 1 01', '%1-03-01', 6, 1, 250.5, 0, 0, 0)")
            .arg(yil));
    Calistir(
        QStringLiteral("INSERT INTO ISLEMLER (GELIR_GIDER_KOD, TARIH, TABLO_KODU, ISLEM_KODU, BORC, ALACAK, "
                       "DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES ('760 10', '%1-03-01', 6, 1, 1000, 0, 0, 0)")
            .arg(yil));
    TGider_Hesap_Liste_Hizli_Sanal* liste = Gider_Hesap_Liste_Hizli_SanalOrnegi();
    liste->SecilenKod.clear(); // as an opening leaves it, whatever an earlier pick left
    liste->Ara({});
    ASSERT_EQ(liste->Grid()->RecordCount(), 4);
    // Focuses the account and calls BakiyeGoster itself, so the balance label belongs to that row
    // when it is read.
    auto odakla = [&](const QString& Kod) {
        TcxGridTableView* g = liste->Grid();
        const int sutun = g->ColumnByName(QStringLiteral("grGiderKOD"))->Index();
        for (int k = 0; k < g->RecordCount(); ++k)
            if (g->Value(k, sutun).toString() == Kod) g->SetFocusedRecordIndex(k);
        liste->BakiyeGoster();
    };
    odakla(QStringLiteral("760 1"));
    // Only the 250.5 of "760 1 01" rolls up. Matching by the bare prefix "760 1" would also take
    // the 1000 of "760 10" and show 1 250,50 here.
    EXPECT_EQ(liste->aBakiye()->text().trimmed(), QStringLiteral("250,50 (B)"));
    odakla(QStringLiteral("760"));
    // The top account collects both branches: 250.5 + 1000 = 1250.5.
    EXPECT_EQ(liste->aBakiye()->text().trimmed(), QStringLiteral("1 250,50 (B)"));
    liste->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(liste));
    liste->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h68-gider.png"));

    odakla(QStringLiteral("760 1"));
    // "760 1" has a sub-account, so the choice is refused and SecilenKod stays empty.
    liste->Tamam();
    EXPECT_EQ(Mesaj().Mesajlar, QStringList{QStringLiteral("Geçersiz Hesap|Lütfen muavin hesap seçiniz.")});
    EXPECT_TRUE(liste->SecilenKod.isEmpty());
    EXPECT_FALSE(liste->HesapSil()); // it has sub-accounts
    odakla(QStringLiteral("760 1 01"));
    EXPECT_FALSE(liste->HesapSil()); // it has movements
    liste->Tamam();
    EXPECT_EQ(liste->GiderKodu(), QStringLiteral("760 1 01"));
    // All four accounts are still there, so neither refused deletion removed anything.
    EXPECT_EQ(Say(QStringLiteral("GIDER")), 4);

    // A search that lists "770" without its sub-account draws it as one, and the table refuses it.
    Calistir(QStringLiteral("INSERT INTO GIDER (KOD, ADI) VALUES ('770', 'Kira')"));
    Calistir(QStringLiteral("INSERT INTO GIDER (KOD, ADI) VALUES ('770 01', 'Ofis')"));
    // Matches the name "Kira" in any case. The sub-account is named "Ofis" and is not listed, so
    // the list alone cannot tell that "770" has one.
    liste->Ara(QStringLiteral("kira"));
    ASSERT_EQ(liste->Grid()->RecordCount(), 1);
    EXPECT_FALSE(liste->UstHesap(0));
    Mesaj().Mesajlar.clear();
    liste->Grid()->SetFocusedRecordIndex(0);
    liste->Tamam();
    // The text differs from the refusal of "760 1", whose sub-account was in the list.
    EXPECT_EQ(Mesaj().Mesajlar, QStringList{QStringLiteral("Geçersiz Hesap|Seçtiğiniz Hesabın Alt Hesabı "
                                                           "Mevcuttur. Lütfen muavin hesap seçiniz.")});
    liste->Ara({});
    EXPECT_TRUE(liste->UstHesap(0)); // "760" above "760 1"
    liste->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h104-gider-ust.png"));

    // An edit keeps the search and the row; Enter on a row chooses it, as "Tamam" does.
    liste->Ara(QStringLiteral("760"));
    odakla(QStringLiteral("760 1 01"));
    Mesaj().Mesajlar.clear();
    // The edit button opens the card modally, so pressing its Tamam is set up before the click.
    TestSupport::modalIcinde([&] {
        TGelirGiderKarti* k = GiderKartiOrnegi();
        ASSERT_TRUE(Gorundu(k));
        k->TamamDugmesi()->click();
    });
    liste->DugmeBul(QStringLiteral("btnDuzelt"))->click();
    // The caption still names the search, so refreshing after the edit did not fall back to the
    // full list.
    EXPECT_TRUE(liste->aAranan()->text().startsWith(QStringLiteral("İÇİNDE 760")))
        << liste->aAranan()->text().toStdString();
    EXPECT_EQ(liste->OdakDegeri(QStringLiteral("KOD")).toString(), QStringLiteral("760 1 01"));
    // The earlier choice left this same code behind. Without clearing it, the check after Return
    // would pass even if the key did nothing.
    liste->SecilenKod.clear();
    // The key goes to the table inside the grid, the widget that would have the focus when a user
    // presses it.
    QTableView* tablo = liste->Grid()->findChild<QTableView*>();
    ASSERT_TRUE(tablo);
    QTest::keyClick(tablo, Qt::Key_Return);
    EXPECT_EQ(liste->SecilenKod, QStringLiteral("760 1 01"));
    EXPECT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    liste->hide();

    // A new sub-account under a missing upper account is refused.
    TGelirGiderKarti* kart = GiderKartiOrnegi();
    Mesaj().Mesajlar.clear();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(kart));
        EXPECT_EQ(kart->windowTitle(), QStringLiteral("YENİ GİDER HESABI EKLENİYOR"));
        // The upper account would be "760 9", which does not exist.
        kart->Editor("KOD")->SetEditValue(Variant(QStringLiteral("760 9 01")));
        kart->Editor("ADI")->SetEditValue(Variant(QStringLiteral("Kira")));
        kart->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h68-giderkarti.png"));
        QTest::mouseClick(kart->TamamDugmesi(), Qt::LeftButton);
        EXPECT_TRUE(kart->isVisible());
        // The card stayed open after the refusal, so only the code is corrected and the name is
        // kept. The upper account is now "760 1", which exists.
        kart->Editor("KOD")->SetEditValue(Variant(QStringLiteral("760 1 02")));
        QTest::mouseClick(kart->TamamDugmesi(), Qt::LeftButton);
        if (kart->isVisible()) {
            ADD_FAILURE() << Mesaj().Mesajlar.join(u'\n').toStdString();
            kart->reject();
        }
    });
    // True because the second press saved; the refused first one did not end the dialog.
    EXPECT_TRUE(kart->Ac(-1));
    // value(0) gives an empty string when there is no message, so the check fails with a readable
    // difference instead of reading past the end of the list.
    EXPECT_EQ(Mesaj().Mesajlar.value(0),
              QStringLiteral("UYARI|Belirttiğiniz hesap kodunun üst hesabı tanımlanmamıştır. "
                             "Lütfen kontrol ediniz."));
    // The test never sets PASIF, so 'F' is what a new account gets by default.
    EXPECT_EQ(
        Say(QStringLiteral("GIDER"), QStringLiteral("KOD = '760 1 02' AND ADI = 'Kira' AND PASIF = 'F'")), 1);
    EXPECT_EQ(Say(QStringLiteral("LOG"), QStringLiteral("BELGE_TIPI = 109 AND BELGENO = '760 1 02'")), 1);

    // The pop-up writes the built-in accounts and leaves the ones there.
    QAction* olustur = liste->findChild<QAction*>(QStringLiteral("HesaplariOlustur"));
    // The action is found by its object name, and a null result must stop the test before it is
    // used.
    ASSERT_NE(olustur, nullptr);
    EXPECT_EQ(olustur->text(), QStringLiteral("Gider Hesaplarını Oluştur"));
    olustur->trigger();
    // Seven accounts exist before the action runs: the first four, "770", "770 01" and "760 1 02".
    // More than seven means built-in ones were added.
    EXPECT_GT(Say(QStringLiteral("GIDER")), 7);
    EXPECT_EQ(Say(QStringLiteral("GIDER"), QStringLiteral("KOD = '760 1 02'")), 1);
}
