// The cash-box picker and card, shown for real on an embedded firm-year: every box with its
// balance over all dates, a new box made on the card and chosen, a code change moving the rows,
// a box in use never deleted.
#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"
#include "modules/accounts/screens/Form_HesapAylikOzet.h"
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/finance/screens/FinansModulu.h"
#include "modules/finance/screens/Form_KasaDetay.h"
#include "modules/finance/screens/Form_KasaListeHizli.h"
#include "modules/finance/screens/Frame_KasaListesi.h"
#include "platform/ui/Editors.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace KartTest;

namespace {

// Fixture on a database its cases share: each case empties the tables it uses and stores the same
// three boxes and three movements, so the exact row counts and balances below hold whatever ran
// before.
class KasaEkranlari : public ::testing::Test {
protected:
    void SetUp() override {
        BelgelerModulunuKaydet(); // history rows
        FinansModulunuKaydet();
        // LOG is emptied too, because cases count its rows exactly.
        for (const char* t : {"KASA", "ISLEMLER", "ISLEMLISTE", "KAMBIYO", "LOG"})
            Calistir(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        Calistir(
            QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI, PARA_BIRIMI) VALUES ('K1', 'Merkez', 0)"));
        // K2 is the odd one: passive ('T') and in currency 1. The picker lists it, while the list
        // screen hides it until its state filter is changed.
        Calistir(
            QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI, PARA_BIRIMI, PASIF) VALUES ('K2', 'Eski "
                           "Döviz', 1, 'T')"));
        Calistir(
            QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI, PARA_BIRIMI) VALUES ('K3', 'Şube', 0)"));
        // 250 in, 75 out of K1; a negative credit side counts as nothing; a deleted voucher never.
        Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, KASA_KOD, BORC, ALACAK, "
                           "DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (1, 3, 2, 'K1', 250, 75, 0, 0)"));
        // Subtracting -30 would give 70; the picker is expected to show 40,00. The currency
        // columns are left out here, which is why the list screen later shows K2 as 0,00.
        Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, KASA_KOD, BORC, ALACAK) "
                           "VALUES (2, 3, 2, 'K2', 40, -30)"));
        // Counted, this row would bring K1 from 175 to 1175. It still carries K1's code, so a code
        // change has to move it as well.
        Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, KASA_KOD, BORC, ALACAK) "
                           "VALUES (3, 66, 2, 'K1', 1000, 0)"));
        // Cases read messages by position or compare the whole list, so both the messages and the
        // queued answers start empty.
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        // The picker is the program's one and keeps the row a case before left focused: each case
        // starts it on its first row, as the program does when it first opens it.
        Liste = Kasa_Liste_Hizli_SanalOrnegi();
        Liste->Grid()->SetFocusedRecordIndex(0);
    }
    void TearDown() override { TestSupport::basarisizsaModallariKapat(); }

    // Gives the picker's rows as "code|balance" in the order shown, going from row to record
    // index. The code is the raw value, trimmed; the balance is the formatted text, such as
    // "K1|175,00 TL", so currency marks and blanks are checked too.
    QStringList Satirlar() const {
        QStringList r;
        TcxGridTableView* g = Liste->Grid();
        const int kod = g->ColumnByName(QStringLiteral("grListeKASA_KODU"))->Index();
        const int bakiye = g->ColumnByName(QStringLiteral("grListeBAKIYE"))->Index();
        for (int i = 0; i < g->RowCount(); ++i)
            r << g->Value(g->RowRecordIndex(i), kod).toString().trimmed() + u'|' +
                     g->DisplayText(g->RowRecordIndex(i), bakiye);
        return r;
    }

    // The program's shared picker, fetched in SetUp; the fixture does not own it.
    TKasa_Liste_Hizli_Sanal* Liste = nullptr;
};

} // namespace

TEST_F(KasaEkranlari, SeciciHerKasayiBakiyesiyleGosterir) {
    QStringList satirlar;
    // The steps are handed over before the call that opens the dialog, because that call returns
    // after the dialog closes. Results go out through captured locals and are checked afterwards;
    // a failed ASSERT in here leaves the lambda, not the test.
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Liste));
        satirlar = Satirlar();
        Liste->Grid()->setFocus();
        // SetUp put the focus on K1, so one step down is K2 and Enter takes it. The grid needs
        // keyboard focus first for the keys to reach it.
        Tus(Qt::Key_Down);
        Tus(Qt::Key_Return);
    });
    QString secilen;
    // Opened by way of code entry and not by Execute, so this also shows that slKasa leads to the
    // same picker instance as Liste.
    ASSERT_TRUE(KodGirisi::SecimListesiAc({KodGirisi::slKasa, {}, 0, {}}, secilen));
    EXPECT_EQ(secilen, QStringLiteral("K2"));
    // The passive box too; no rows, no balance; the local balance with " TL".
    EXPECT_EQ(satirlar, QStringList({QStringLiteral("K1|175,00 TL"), QStringLiteral("K2|40,00 TL"),
                                     QStringLiteral("K3|")}));

    // Tamam on an empty list chooses nothing, and still says yes.
    Calistir(QStringLiteral("DELETE FROM KASA"));
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Liste));
        Liste->DugmeBul(QStringLiteral("btnTamam"))->click();
    });
    EXPECT_TRUE(Liste->Execute());
    EXPECT_TRUE(Liste->KasaKodu.isEmpty());
}

TEST_F(KasaEkranlari, KarttaAcilanKasaSecilirKodDegisimiSatirlariTasir) {
    TKasa_Detay_Sanal* kart = Kasa_Detay_SanalOrnegi();
    QString onerilen, baslik;
    QStringList listede;
    // Two dialogs deep: the outer steps run in the picker, the inner ones in the card that Ekle
    // opens. The inner steps must therefore be set before Ekle, which returns once the card is
    // closed.
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Liste));
        TestSupport::modalIcinde([&] {
            ASSERT_TRUE(Gorundu(kart));
            baslik = kart->windowTitle();
            // Read before the code is overwritten below. With K1 to K3 stored, the card offers K4.
            onerilen = kart->Editor("KASA_KODU")->EditValue().toString();
            // Its code taken: refused, the card stays.
            kart->Editor("KASA_KODU")->SetEditValue(QStringLiteral("K1"));
            kart->Editor("KASA_ADI")->SetEditValue(QStringLiteral("Depo Kasası"));
            kart->TamamDugmesi()->click();
            EXPECT_TRUE(kart->isVisible());
            kart->Editor("KASA_KODU")->SetEditValue(QStringLiteral("K9"));
            kart->TamamDugmesi()->click();
            // Should the second save be refused as well, the card is closed by hand, so that the
            // case fails on its expectations and does not hang in an open dialog.
            if (kart->isVisible()) kart->reject();
        });
        Liste->Ekle();
        listede = Satirlar();
        // Pressed without moving the focus, so getting K9 back shows that Ekle left the new box
        // focused.
        Liste->DugmeBul(QStringLiteral("btnTamam"))->click();
    });
    ASSERT_TRUE(Liste->Execute());
    EXPECT_EQ(baslik, QStringLiteral("YENİ KASA HESABI"));
    EXPECT_EQ(onerilen, QStringLiteral("K4"));
    // value(0) yields an empty string when there was no message, so a missing refusal fails here
    // without an out-of-range access. Title and text are joined by "|".
    EXPECT_EQ(Mesaj().Mesajlar.value(0),
              QStringLiteral("KAYIT YAPILAMADI !|\"K1\" Kodlu kasa hesabı daha önceden "
                             "tanımlanmıştır.\nLütfen gerekli değişikliği yapınız."));
    EXPECT_EQ(listede.size(), 4);
    EXPECT_EQ(Liste->KasaKodu, QStringLiteral("K9")) << "the new box is focused";
    // State and currency were not touched on the card; 'F' and 0 are what it stores by itself.
    EXPECT_EQ(Say(QStringLiteral("KASA"),
                  QStringLiteral("KASA_KODU = 'K9' AND KASA_ADI = 'Depo Kasası' AND PASIF = 'F' "
                                 "AND PARA_BIRIMI = 0")),
              1);
    // Adding a box logs ISLEM_TIPI 0; deleting one, in the next case, logs 2 under the same
    // BELGE_TIPI.
    EXPECT_EQ(
        Say(QStringLiteral("LOG"), QStringLiteral("ISLEM_TIPI = 0 AND BELGE_TIPI = 98 AND BELGENO = 'K9'")),
        1);

    // The code of K1 becomes K5 with its movements.
    const int id =
        TohumTest::Deger(Db(), QStringLiteral("SELECT ID FROM KASA WHERE KASA_KODU = 'K1'")).toInt();
    bool kodKapali = false;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(kart));
        // A stored box has its code editor disabled, so the new code goes through KodDegistir and
        // its own editor.
        kodKapali = !kart->Editor("KASA_KODU")->isEnabled();
        kart->KodDegistir();
        kart->aYeniHesapKodu()->SetEditValue(QStringLiteral("K5"));
        kart->TamamDugmesi()->click();
        if (kart->isVisible()) kart->reject();
    });
    EXPECT_TRUE(kart->Ac(id));
    EXPECT_TRUE(kodKapali);
    // Both of K1's rows move: ISLEM_ID 1 and also 3, the one left out of the balance.
    EXPECT_EQ(Say(QStringLiteral("ISLEMLER"), QStringLiteral("KASA_KOD = 'K5'")), 2);
    EXPECT_EQ(Say(QStringLiteral("KASA"), QStringLiteral("KASA_KODU = 'K1'")), 0);
}

TEST_F(KasaEkranlari, KullanilanKasaSilinmez) {
    QStringList mesajlar;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Liste));
        Liste->Grid()->SetFocusedRecordIndex(Liste->Grid()->RowRecordIndex(0)); // K1, in use
        Liste->Sil();
        // The refusal of K1 removed nothing, so row 2 is still K3.
        Liste->Grid()->SetFocusedRecordIndex(Liste->Grid()->RowRecordIndex(2)); // K3, none
        // No answer is queued, yet the box goes: an unanswered question counts as yes here.
        Liste->Sil();
        mesajlar = Mesaj().Mesajlar;
        Liste->reject();
    });
    Liste->Execute();
    EXPECT_EQ(mesajlar,
              QStringList({QStringLiteral("KAYIT SİLİNEMEZ !|\"K1\" Kodlu Kasa Hesabı işlem görmüştür.\r"
                                          "Öncelikle bu kasaya Açılış Kaydını ve işlemleri siliniz."),
                           QStringLiteral("SİLME ONAYI|K3 - Şube \rKasa hesabı silinecektir. "
                                          "Onaylıyormusunuz ?")}));
    // K1 and the passive K2 remain.
    EXPECT_EQ(Say(QStringLiteral("KASA")), 2);
    EXPECT_EQ(
        Say(QStringLiteral("LOG"), QStringLiteral("ISLEM_TIPI = 2 AND BELGE_TIPI = 98 AND BELGENO = 'K3'")),
        1);
}

// The list: balances up to the date in each box's own currency, by state; a box in use is not
// deleted, one without rows goes after the question.
TEST_F(KasaEkranlari, KasaListesiTariheVeDurumaGoreBakiyeleriGosterir) {
    // The rows from SetUp carry no date. All get 10 January, and the extra 25 for K1 falls on 10
    // February, so a limit of 31 January separates them.
    Calistir(QStringLiteral("UPDATE ISLEMLER SET TARIH = '2024-01-10'"));
    Calistir(QStringLiteral(
        "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, KASA_KOD, TARIH, BORC, ALACAK, "
        "DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (4, 3, 2, 'K1', '2024-02-10', 25, 0, 0, 0)"));
    TKasa_Liste ekran;
    ekran.show();
    // Unlike the fixture's Satirlar, this reads the list screen, by record and from the TUTAR
    // column, whose text has no " TL".
    auto satirlar = [&] {
        QStringList r;
        TcxGridTableView* g = ekran.Grid();
        for (int k = 0; k < g->RecordCount(); ++k)
            r << g->Value(k, g->ColumnByName(QStringLiteral("grListeKASA_KODU"))->Index()).toString() + u'|' +
                     g->DisplayText(k, g->ColumnByName(QStringLiteral("grListeTUTAR"))->Index());
        return r;
    };
    // 250 - 75 = 175, with the February row beyond the limit. K3 has no movements and stays blank
    // rather than 0,00.
    ekran.aTarih2->SetDate(TDateTime::fromQDate(QDate(2024, 1, 31)));
    EXPECT_EQ(satirlar(), QStringList({QStringLiteral("K1|175,00"), QStringLiteral("K3|")}))
        << "active boxes";
    // An empty date lifts the limit: 175 + 25 = 200.
    ekran.aTarih2->SetDate(TDateTime());
    EXPECT_EQ(satirlar(), QStringList({QStringLiteral("K1|200,00"), QStringLiteral("K3|")}));
    ekran.aDurum->setCurrentIndex(0);
    // The box in a currency shows its currency balance (no currency rows: 0), grouped after the local ones.
    EXPECT_EQ(satirlar(),
              QStringList({QStringLiteral("K1|200,00"), QStringLiteral("K3|"), QStringLiteral("K2|0,00")}));

    // Records 0 and 1 are K1 and K3, in the order just checked.
    ekran.Grid()->SetFocusedRecordIndex(0);
    ekran.FrameKontrol1->Sil();
    ekran.Grid()->SetFocusedRecordIndex(1);
    ekran.FrameKontrol1->Sil();
    // The whole list is compared, so any further message since SetUp would fail this. The wording
    // differs slightly from the picker's own two messages; they are separate texts.
    EXPECT_EQ(Mesaj().Mesajlar,
              QStringList(
                  {QStringLiteral("KAYIT SİLİNEMEZ !|\"K1\" Kodlu Kasa hesabı işlem görmüştür.\rÖncelikle bu "
                                  "hesaba ait işlemleri siliniz."),
                   QStringLiteral("SİLME ONAYI|K3 - Şube \rKasa hesabı silinecektir. Onaylıyormusunuz. ?")}));
    EXPECT_EQ(Say(QStringLiteral("KASA")), 2);
    EXPECT_EQ(satirlar().size(), 2);
}

TEST_F(KasaEkranlari, HesapOzetiVeDosyalarOdaktakiKasaIcinAcilir) {
    TKasa_Liste ekran;
    ekran.show();
    ekran.Hazirla();
    QAction* ozet = ekran.findChild<QAction*>(QStringLiteral("Act_HesapOzeti"));
    ASSERT_TRUE(ozet);
    EXPECT_EQ(ozet->shortcut(), QKeySequence(Qt::ALT | Qt::Key_H));
    // -1 leaves no row focused, which the action must answer with a message instead of opening the
    // summary.
    ekran.Grid()->SetFocusedRecordIndex(-1);
    ozet->trigger();
    EXPECT_EQ(Mesaj().Mesajlar.value(0), QStringLiteral("DİKKAT !|Listeden bir kayıt seçiniz."));
    ekran.Grid()->SetFocusedRecordIndex(0);
    QString gosterilen;
    // Queued before trigger: the timer fires inside the event loop of the summary dialog, reads
    // its labels and closes it, which lets trigger return.
    QTimer::singleShot(0, [&] {
        THesapAylikOzet* o = HesapAylikOzetOrnegi();
        gosterilen = o->aHesapKodu()->text() + u'|' + o->aHesapAdi()->text();
        o->reject();
    });
    ozet->trigger();
    EXPECT_TRUE(gosterilen.contains(QStringLiteral("K1")))
        << gosterilen.toStdString() << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_TRUE(gosterilen.contains(QStringLiteral("Merkez"))) << gosterilen.toStdString();

    // A box's files: the stored-files list of the box.
    TKasa_Detay_Sanal* kart = Kasa_Detay_SanalOrnegi();
    // The card is not opened; a code in its editor is enough for the files button.
    kart->Editor("KASA_KODU")->SetEditValue(Variant(QStringLiteral("K1")));
    bool acildi = false;
    QTimer::singleShot(0, [&] {
        TDosya_Yonetimi_ListeHizli_Sanal* d = Dosya_Yonetimi_ListeHizli_SanalOrnegi();
        acildi = d->isVisible();
        d->reject();
    });
    kart->DosyalarDugmesi()->click();
    EXPECT_TRUE(acildi) << Mesaj().Mesajlar.join(u'\n').toStdString();
}

TEST_F(KasaEkranlari, MuhasebeSatiriHesapPlanindanSecerVazgecilinceKoduKorur) {
    Calistir(QStringLiteral("DELETE FROM HESAPPLANI"));
    // '100' becomes a parent account through '100 02', which is what makes it unusable further
    // down.
    Calistir(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('100', 'KASA')"));
    Calistir(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('100 02', 'ŞUBE KASASI')"));
    QString secilecek = QStringLiteral("100 02");
    QString aranan;
    // Stands in for the account picker. It captures secilecek by reference, so each click returns
    // whatever is set at that moment, and an empty code reports that the choice was given up.
    KodGirisi::SecimListesiAyarla(KodGirisi::slHesapPlani,
                                  [&](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
                                      aranan = Istek.AramaMetni;
                                      Kod = secilecek;
                                      return !Kod.isEmpty();
                                  });
    TKasa_Detay_Sanal* kart = Kasa_Detay_SanalOrnegi();
    auto* e = qobject_cast<TcxCustomTextEdit*>(kart->Editor("MUHASEBE_KODU"));
    ASSERT_TRUE(e);
    e->SetEditValue(Variant(QStringLiteral("100 01")));
    // The button's handler is called directly, so the card need not be shown. The text held, "100
    // 01", is passed on as the search text, then replaced by the chosen code.
    e->Properties()->OnButtonClick(e, 0);
    EXPECT_EQ(aranan, QStringLiteral("100 01"));
    EXPECT_EQ(e->EditText(), QStringLiteral("100 02"));
    // Given up, or an account with sub-accounts: the row keeps what it held.
    secilecek.clear();
    e->Properties()->OnButtonClick(e, 0);
    EXPECT_EQ(e->EditText(), QStringLiteral("100 02"));
    secilecek = QStringLiteral("100");
    e->Properties()->OnButtonClick(e, 0);
    EXPECT_EQ(e->EditText(), QStringLiteral("100 02"));
    // The replacement refers to this case's locals, so it has to be removed before they go out of
    // scope.
    KodGirisi::SecimListesiAyarla(KodGirisi::slHesapPlani, {});
}
