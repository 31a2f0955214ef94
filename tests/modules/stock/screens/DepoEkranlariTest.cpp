// The warehouse list and card, shown for real on an embedded firm-year: typed with the keyboard,
// reopened from the list, and deleted only while no movement names the warehouse.
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/stock/Depolar.h"
#include "modules/stock/screens/Form_DepoDetay.h"
#include "modules/stock/screens/Form_DepoListesi.h"
#include "tests/support/Odak.h"
#include "tests/ui/framework/KartTestOrtami.h"

#include <QPushButton>
#include <QTableView>

using namespace KartTest;

namespace {

// Registered while globals are initialised, because googletest must know the environment before
// the tests start to run. googletest owns the object and deletes it; the pointer here is not to be
// deleted.
auto* const gOrtam = ::testing::AddGlobalTestEnvironment(
    new TKartOrtami({QStringLiteral("DEPO"), QStringLiteral("ISLEMLER"), QStringLiteral("LOG")}));

// Drives the warehouse list and card against real tables, then checks the grid, the recorded
// messages, and the DEPO and LOG rows. Each test starts with two warehouses, A01 and C01, no
// movements and an empty log. Where a window runs modally, the keystrokes are handed to
// modalIcinde first and the call that opens the window comes after, since that call does not
// return until the window closes.
class DepoEkranlari : public ::testing::Test {
protected:
    void SetUp() override {
        BelgelerModulunuKaydet(); // history rows
        Calistir(QStringLiteral("DELETE FROM DEPO"));
        Calistir(QStringLiteral("DELETE FROM ISLEMLER"));
        Calistir(QStringLiteral("DELETE FROM LOG"));
        Calistir(QStringLiteral("INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES ('A01', 'Ana Depo')"));
        Calistir(QStringLiteral("INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES ('C01', 'Çarşı Depo')"));
        // Messages and scripted answers outlive a single test, and some tests compare the whole
        // message list, so leftovers would break them.
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        Liste = Depo_Listesi_SanalOrnegi();
        Liste->Hazirla();
        Liste->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Liste));
    }
    void TearDown() override { Liste->hide(); }

    // The codes down the grid, as shown.
    QStringList Kodlar() const {
        QStringList r;
        TcxGridTableView* g = Liste->Grid();
        // The column is looked up by name, so the helper does not depend on the order of the
        // columns.
        const int sutun = g->ColumnByName(QStringLiteral("grDepoDEPO_KODU"))->Index();
        // Walks the rows in display order and turns each into its record index before reading,
        // because sorting can make the two differ.
        for (int i = 0; i < g->RowCount(); ++i)
            r << g->Value(g->RowRecordIndex(i), sutun).toString();
        return r;
    }
    // Focuses the record with the given code, searching by record index rather than by displayed
    // row. An unknown code leaves the focus where it was, so a test that mistypes one acts on
    // another warehouse.
    void Odakla(const QString& Kod) {
        TcxGridTableView* g = Liste->Grid();
        const int sutun = g->ColumnByName(QStringLiteral("grDepoDEPO_KODU"))->Index();
        for (int k = 0; k < g->RecordCount(); ++k)
            if (g->Value(k, sutun).toString() == Kod) g->SetFocusedRecordIndex(k);
    }

    TDepo_Listesi_Sanal* Liste = nullptr;
};

} // namespace

TEST_F(DepoEkranlari, EnterIleYazilanYeniDepoListedeSirasindaYerAlir) {
    TDepo_Detay_Sanal* kart = Depo_Detay_SanalOrnegi();
    TestSupport::modalIcinde([&] {
        // A failed ASSERT in here leaves just the lambda; the checks after the modal call still
        // run.
        ASSERT_TRUE(Gorundu(kart));
        EXPECT_EQ(kart->windowTitle(), QStringLiteral("DEPO EKLE"));
        // The focused widget may be an inner part of the editor, hence the ancestor test. Typing
        // before the focus arrives would send the keys elsewhere.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return kart->aKodu()->isAncestorOf(QApplication::focusWidget()); }));
        Yaz(QStringLiteral("b01"));
        Tus(Qt::Key_Return);
        Yaz(QStringLiteral("Büyük Depo"));
        Tus(Qt::Key_Return);
        Yaz(QStringLiteral("Sanayi Sitesi"));
        Tus(Qt::Key_Return);
        // Return moves from field to field, code, name, address, and then lands on the button,
        // where one more Return saves and closes the card.
        EXPECT_EQ(QApplication::focusWidget(), kart->TamamDugmesi());
        Tus(Qt::Key_Return);
    });
    EXPECT_TRUE(Liste->Ekle());
    EXPECT_FALSE(kart->isVisible());
    EXPECT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    // The code is stored as typed, in lower case.
    EXPECT_EQ(Say(QStringLiteral("DEPO"), QStringLiteral("DEPO_KODU = 'b01' AND DEPO_ADI = 'Büyük Depo' AND "
                                                         "DEPO_ADRESI = 'Sanayi Sitesi'")),
              1);
    // Turkish order, letter case aside: A01, b01, C01; the new row is the focused one.
    EXPECT_EQ(Kodlar(), (QStringList{"A01", "b01", "C01"}));
    EXPECT_EQ(Liste->OdakDegeri(QStringLiteral("DEPO_KODU")).toString(), QStringLiteral("b01"));
    EXPECT_EQ(Liste->Grid()->Summaries().FooterSummaryText(0), QStringLiteral("3 Adet Kayıt"));
    // The history row carries the code in BELGENO and the name in ACIKLAMA. ISLEM_TIPI is 0 for a
    // new warehouse here, 1 for a changed one and 2 for a deleted one in the tests below.
    EXPECT_EQ(Say(QStringLiteral("LOG"),
                  QStringLiteral("ISLEM_TIPI = 0 AND BELGE_TIPI = 104 AND BELGENO = 'b01' AND "
                                 "ACIKLAMA = 'Büyük Depo' AND ISLEM_ID = 0 AND TARIH IS NULL")),
              1);
}

TEST_F(DepoEkranlari, ListedenAcilipDegistirilenDepoBirGecmisSatiriDahaYazar) {
    Odakla(QStringLiteral("C01"));
    TDepo_Detay_Sanal* kart = Depo_Detay_SanalOrnegi();
    // Counted before the card opens, so the check for once + 1 covers opening, typing and saving
    // together.
    const int once = Say(QStringLiteral("LOG"));
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(kart));
        EXPECT_EQ(kart->windowTitle(), QStringLiteral("DEPO DÜZENLE"));
        EXPECT_FALSE(kart->aKodu()->isEnabled()) << "the code of a stored warehouse stays";
        // With the code locked, the focus starts in the name field.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return kart->aDepoAdi()->isAncestorOf(QApplication::focusWidget()); }));
        // Filling the card from the stored record must not count as a change by the user.
        EXPECT_FALSE(kart->Degistirildi());
        // Selects the old name so that the typed text replaces it instead of being added to it.
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_A, Qt::ControlModifier);
        Yaz(QStringLiteral("Çarşı Şubesi"));
        EXPECT_TRUE(kart->Degistirildi()) << "the editor's own change signal";
        Tus(Qt::Key_F2);
    });
    EXPECT_TRUE(Liste->Duzelt());
    EXPECT_EQ(Say(QStringLiteral("LOG")), once + 1);
    EXPECT_EQ(Say(QStringLiteral("LOG"),
                  QStringLiteral("ISLEM_TIPI = 1 AND BELGE_TIPI = 104 AND BELGENO = 'C01' AND "
                                 "ACIKLAMA = 'Çarşı Şubesi'")),
              1);
    EXPECT_EQ(Say(QStringLiteral("DEPO"), QStringLiteral("DEPO_KODU = 'C01' AND DEPO_ADI = 'Çarşı Şubesi'")),
              1);
    // The list must show the new name on the focused row without the test reloading it.
    EXPECT_EQ(Liste->OdakDegeri(QStringLiteral("DEPO_ADI")).toString(), QStringLiteral("Çarşı Şubesi"));
}

TEST_F(DepoEkranlari, KartEksikVeMukerrerKoduReddeder) {
    TDepo_Detay_Sanal* kart = Depo_Detay_SanalOrnegi();
    // Loading -1 gives an empty card for a new record. The card is never shown here; its save
    // command is called directly.
    kart->KaydiYukle(-1);
    // Three saves, each stopped by one rule: no code, then no name, then a code already in use.
    // The first finds both fields empty but reports just the code, so checking ends at the first
    // fault.
    kart->KomutCalistir(MurvaExpress::kkKayit);
    kart->aKodu()->SetEditValue(Variant(QStringLiteral("A01")));
    kart->KomutCalistir(MurvaExpress::kkKayit);
    kart->aDepoAdi()->SetEditValue(Variant(QStringLiteral("İkinci")));
    kart->KomutCalistir(MurvaExpress::kkKayit);
    EXPECT_EQ(
        Mesaj().Mesajlar,
        (QStringList{QStringLiteral("EKSİK BİLGİ !|Lütfen \"Depo Kodu\" bölümünü doldurunuz."),
                     QStringLiteral("EKSİK BİLGİ !|Lütfen \"Depo Adı\" bölümünü doldurunuz."),
                     QStringLiteral("KAYIT YAPILAMADI !|\"A01\" daha önceden tanımlanmıştır.\nLütfen gerekli "
                                    "değişikliği yapınız.")}));
    // None of the refused saves may leave a warehouse or a history row behind.
    EXPECT_EQ(Say(QStringLiteral("DEPO")), 2);
    EXPECT_EQ(Say(QStringLiteral("LOG")), 0);
}

TEST_F(DepoEkranlari, HareketGormusDepoSilinmez) {
    // A movement of a deleted document counts as well.
    Calistir(QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, DEPO_KOD) VALUES (7, 66, 'A01')"));
    Odakla(QStringLiteral("A01"));
    EXPECT_FALSE(Liste->Sil());
    // The refusal is the sole message, so the user is not asked to confirm a deletion that cannot
    // happen.
    EXPECT_EQ(Mesaj().Mesajlar,
              (QStringList{QStringLiteral("KAYIT SİLİNEMEZ !|\"A01\" Kodlu depo işlem görmüştür.\n"
                                          "Öncelikle bu Depoya ait işlemleri siliniz.")}));
    EXPECT_EQ(Say(QStringLiteral("DEPO"), QStringLiteral("DEPO_KODU = 'A01'")), 1);
    EXPECT_EQ(Kodlar(), (QStringList{"A01", "C01"}));
    int id = 0;
    {
        // DepoSil wants the record's ID, not its code. The inner block ends this read transaction
        // before DepoSil starts its own work.
        fb::Transaction tr(&Db());
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement q(&Db(), &tr);
        q.SetSQL(QStringLiteral("SELECT ID FROM DEPO WHERE DEPO_KODU = 'A01'"));
        q.ExecQuery();
        // The value is read before Close, while the query still stands on its row.
        id = q.Fields(0)->AsInteger();
        q.Close();
        tr.Commit();
    }
    // The engine refuses in its own transaction too (a movement saved after the screen looked).
    EXPECT_EQ(Depolar::DepoSil(Db(), id), Depolar::dsKullaniliyor);
    EXPECT_EQ(Say(QStringLiteral("DEPO"), QStringLiteral("DEPO_KODU = 'A01'")), 1);
}

TEST_F(DepoEkranlari, KullanilmayanDepoSoruylaSilinir) {
    Odakla(QStringLiteral("C01"));
    // One scripted answer for two attempts: the first Sil meets the No and keeps the row. The
    // second finds no scripted answer left, and the deletion goes through.
    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    EXPECT_FALSE(Liste->Sil());
    EXPECT_EQ(Say(QStringLiteral("DEPO")), 2);
    EXPECT_TRUE(Liste->Sil());
    // Both attempts ask, so the last message is the question of the second one.
    EXPECT_EQ(Mesaj().Mesajlar.last(),
              QStringLiteral("SİL|C01 - Çarşı Depo \nadlı Depo silinecektir. Onaylıyormusunuz ?"));
    EXPECT_EQ(Say(QStringLiteral("DEPO"), QStringLiteral("DEPO_KODU = 'C01'")), 0);
    EXPECT_EQ(Kodlar(), (QStringList{"A01"}));
    EXPECT_EQ(Say(QStringLiteral("LOG"), QStringLiteral("ISLEM_TIPI = 2 AND BELGENO = 'C01'")), 1);
}

TEST_F(DepoEkranlari, EnterIleSecilenDeponunKoduDoner) {
    // SetUp has already shown the list as an ordinary window; it is hidden so that Execute can
    // open it for selection.
    Liste->hide();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Liste));
        Odakla(QStringLiteral("C01"));
        // The key goes to the focused widget, so the grid itself needs the focus for Return to
        // choose the row.
        Liste->Grid()->Site()->setFocus();
        Tus(Qt::Key_Return);
    });
    EXPECT_TRUE(Liste->Execute());
    // The chosen code stays readable on the list after Execute has returned.
    EXPECT_EQ(Liste->DepoKodu, QStringLiteral("C01"));
}
