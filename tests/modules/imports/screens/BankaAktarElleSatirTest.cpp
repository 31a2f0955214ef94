// Lines typed into the bank-statement import's grid on the real screen with the keys: Insert
// starts a line, its date, description, amount and receipt number are typed cell by cell, a bad
// value is told by the cell, a code the pick list does not offer is refused, "Tekrar Eşleştir"
// gives the typed line its account like a line of the file, "&Aktar" checks every line first and
// writes nothing while one is wrong, then posts the typed line beside the read ones; Ctrl+Delete
// takes lines out of the statement after a question.
#include "tests/modules/imports/screens/BankaAktarOrtami.h"
#include "tests/support/Odak.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace BankaAktarTest;

namespace {

// The statement read and the bank account chosen: the lines' page is on show.
void Ac(TBanka_ExcelAktar& E) {
    E.resize(1100, 700);
    E.show();
    SatirlaraGec(E, Ekstre("banka-elle.xlsx", 2));
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(Gorundu(&E));
}

// Types into a cell of the focused line as a user would: the first key opens the cell's editor,
// Enter posts it; the grid sorts the changed line again once the event is over.
void HucreyeYaz(TBanka_ExcelAktar& E, const char* Ad, const QString& Metin) {
    E.grListe->SetFocusedColumn(Sutun(E, Ad));
    ASSERT_TRUE(TestSupport::odakla(E.grListe->Site()));
    Yaz(Metin);
    Tus(Qt::Key_Return);
    QTest::qWait(5);
}

// A refused value keeps the cell's editor open with the focus: Escape then gives up the text.
bool EditorAcik(TBanka_ExcelAktar& E) {
    QWidget* f = QApplication::focusWidget();
    return f && f != E.grListe->Site() && E.grListe->Site()->isAncestorOf(f);
}

class BankaAktarElleSatir : public ::testing::Test {
protected:
    void SetUp() override {
        FirmayiHazirla();
        HavaleKuraliEkle();
        // A cell's editor tells a text it refuses beside itself; here it goes with the messages.
        fEditorUyarisi = TcxCustomEdit::ShowValidationError();
        TcxCustomEdit::ShowValidationError() = [](TcxCustomEdit*, const QString& Metin) {
            Mesaj().Mesajlar << QStringLiteral("HÜCRE|") + Metin;
        };
    }
    void TearDown() override { TcxCustomEdit::ShowValidationError() = fEditorUyarisi; }
    std::function<void(TcxCustomEdit*, const QString&)> fEditorUyarisi;
};

TEST_F(BankaAktarElleSatir, ATypedLineIsMatchedCheckedAndPostedWithTheLinesOfTheFile) {
    TBanka_ExcelAktar ekran;
    Ac(ekran);
    ASSERT_EQ(ekran.Satirlar().size(), 2u);

    // Insert: a new line after the others, its date cell focused.
    ASSERT_TRUE(TestSupport::odakla(ekran.grListe->Site()));
    Tus(Qt::Key_Insert);
    ASSERT_EQ(ekran.Satirlar().size(), 3u);
    const int r = 2;
    EXPECT_TRUE(ekran.Satirlar()[r].ElleGirildi);
    EXPECT_EQ(ekran.grListe->FocusedRecordIndex(), r);
    EXPECT_EQ(ekran.grListe->FocusedColumn(), Sutun(ekran, "TARIH"));
    EXPECT_TRUE(ekran.grListe->DisplayText(r, Sutun(ekran, "TARIH")->Index()).isEmpty()) << "no date yet";

    HucreyeYaz(ekran, "ACIKLAMA", QStringLiteral("KİRA HAVALESİ"));
    EXPECT_EQ(ekran.grListe->FocusedRecordIndex(), r) << "the line keeps the focus as the grid sorts it";
    HucreyeYaz(ekran, "ALACAK", QStringLiteral("1250,505"));
    EXPECT_EQ(SonMesaj(), QStringLiteral("HÜCRE|En fazla 2 ondalık hane girilebilir."))
        << SonMesaj().toStdString();
    EXPECT_EQ(ekran.Satirlar()[r].Cikan, Currency()) << "a refused amount is not taken";
    if (EditorAcik(ekran)) Tus(Qt::Key_Escape);
    HucreyeYaz(ekran, "ALACAK", QStringLiteral("1250,50"));
    EXPECT_EQ(ekran.Satirlar()[r].Cikan, Currency::fromDouble(1250.5));
    HucreyeYaz(ekran, "DEKONT_NO", QStringLiteral("EL-1"));
    EXPECT_EQ(ekran.Satirlar()[r].DekontNo, QStringLiteral("EL-1"));

    // A code the pick list does not offer is refused; the rules give the line its account.
    HucreyeYaz(ekran, "HESAP_KODU", QStringLiteral("CAR.YOK"));
    EXPECT_EQ(SonMesaj().toStdString(),
              "DİKKAT !|\"CAR.YOK\" hesap kodu listede yok. Hesabı F9 ile listeden seçiniz.");
    EXPECT_TRUE(ekran.Satirlar()[r].HesapKodu.isEmpty());
    EXPECT_EQ(ekran.grListe->Value(r, Sutun(ekran, "HESAP_KODU")->Index()).toString(), QString());
    ASSERT_TRUE(TestSupport::odakla(ekran.grListe->Site()));
    Tus(Qt::Key_F3);
    EXPECT_EQ(ekran.Satirlar()[r].HesapKodu, QStringLiteral("CAR.OZT"));
    EXPECT_EQ(ekran.Satirlar()[r].IslemKodu, 6) << "money going out to a current account";
    EXPECT_EQ(ekran.grListe->DisplayText(r, Sutun(ekran, "HESAP_ADI")->Index()), QStringLiteral("ÖZTÜRK"));

    // Without its date the typed line stops the posting of all: nothing is written. It is shown
    // even while only the lines without an account are.
    QTest::mouseClick(ekran.btnBosKayitlar, Qt::LeftButton);
    EXPECT_EQ(ekran.grListe->FilteredRecordCount(), 1);
    Mesaj().Mesajlar.clear();
    QTest::mouseClick(ekran.btnAktar, Qt::LeftButton);
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_EQ(SonMesaj().toStdString(),
              "DİKKAT !|Aşağıdaki satırlar düzeltilmeden aktarım yapılamaz; hiçbir satır "
              "kaydedilmedi.\nElle girilen \"KİRA HAVALESİ\" satırı (1.250,50): tarihi girilmemiş.");
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE")), 0);
    EXPECT_EQ(Say(QStringLiteral("LOG")), 0);
    EXPECT_EQ(ekran.grListe->FilteredRecordCount(), 3);
    EXPECT_EQ(ekran.btnBosKayitlar->text(), QStringLiteral("Boş Kayıtlar"));
    EXPECT_EQ(ekran.grListe->FocusedRecordIndex(), r) << "the faulty line is shown";

    // The date cell refuses a day that is none and one outside the range; then takes the day.
    const std::pair<const char*, const char*> tarihler[] = {
        {"45.13.2026", "HÜCRE|Girilen değer geçerli bir tarih değildir."},
        {"15.02.2027", "HÜCRE|Tarih 01.01.2026 ile 31.12.2026 arasında olmalıdır."}};
    for (const auto& [t, m] : tarihler) {
        HucreyeYaz(ekran, "TARIH", QString::fromLatin1(t));
        EXPECT_EQ(SonMesaj().toStdString(), m) << t;
        EXPECT_FALSE(AktarimOrtak::TarihDolu(ekran.Satirlar()[r].Tarih)) << t;
        if (EditorAcik(ekran)) Tus(Qt::Key_Escape);
    }
    HucreyeYaz(ekran, "TARIH", QStringLiteral("15.02.2026"));
    EXPECT_EQ(ekran.Satirlar()[r].Tarih.toQDate(), QDate(2026, 2, 15));
    EXPECT_EQ(ekran.grListe->DisplayText(r, Sutun(ekran, "TARIH")->Index()).toStdString(), "15.02.2026");
    ekran.grab().save(QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("banka-elle-satir.png")));

    // Posted with the read line that has an account, each its own voucher; the card payment
    // without an account is left.
    Mesaj().Mesajlar.clear();
    QTest::mouseClick(ekran.btnAktar, Qt::LeftButton);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE")), 2);
    EXPECT_EQ(
        Say(QStringLiteral("ISLEMLISTE"),
            QStringLiteral(
                "ISLEM_KODU = 6 AND CARI_KOD = 'OZT' AND BANKA_KOD = 'BNK' AND TUTAR = 1250.5 "
                "AND BELGE_NO = 'EL-1' AND TARIH = '2026-02-15' AND ACIKLAMA = 'KİRA HAVALESİ' "
                "AND TAKIP_KODU = 'Aktarım' AND NOT1 = 'Banka Hesap Aktarımı İle Kayıt Edilmiştir.' AND "
                "ILK_OLUSTURMA_KULNO = 'AYSE' AND ILK_OLUSTURMA IS NOT NULL")),
        1);
    EXPECT_EQ(
        Say(QStringLiteral("ISLEMLER"), QStringLiteral("BELGE_NO = 'EL-1' AND ((TABLO_KODU = 1 AND BORC = "
                                                       "1250.5) OR (TABLO_KODU = 5 AND ALACAK = 1250.5))")),
        2);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_KODU = 5 AND BELGE_NO = 'D1'")), 1);
    EXPECT_EQ(Say(QStringLiteral("LOG"), QStringLiteral("ISLEM_TIPI = 0")), 2);
    EXPECT_EQ(ekran.Sayfalar->currentIndex(), 0) << "the screen starts again";
}

TEST_F(BankaAktarElleSatir, TheRangeIsTheWorkingYearByDefaultAndAMonthReadsOnlyItsLines) {
    TBanka_ExcelAktar ekran;
    EXPECT_EQ(ekran.aTarihAraligi->GetDonem(), MurvaExpress::tadCalisilanYil);
    EXPECT_EQ(ekran.aTarih1->Date().toQDate(), QDate(2026, 1, 1));
    EXPECT_EQ(ekran.aTarih2->Date().toQDate(), QDate(2026, 12, 31));
    Ac(ekran);
    ASSERT_EQ(ekran.Satirlar().size(), 2u);
    // Back on the options, a custom range of one day: the lines are read again on "İleri".
    ekran.Geri();
    ekran.aTarihAraligi->SetDonem(MurvaExpress::tadOzelTarih);
    ekran.aTarihAraligi->SetBaslangic(TDateTime::fromQDate(QDate(2026, 2, 4)));
    ekran.aTarihAraligi->SetBitis(TDateTime::fromQDate(QDate(2026, 2, 4)));
    EXPECT_TRUE(ekran.Satirlar().empty()) << "a change of the range empties the lines";
    ekran.grab().save(QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("banka-secenekler.png")));
    ASSERT_TRUE(ekran.Ileri());
    ASSERT_EQ(ekran.Satirlar().size(), 1u);
    EXPECT_EQ(ekran.Satirlar()[0].Aciklama, QStringLiteral("KART ÖDEMESİ"));
}

TEST_F(BankaAktarElleSatir, CtrlDeleteTakesTheSelectedLinesOutAfterAQuestion) {
    TBanka_ExcelAktar ekran;
    Ac(ekran);
    ASSERT_TRUE(TestSupport::odakla(ekran.grListe->Site()));
    // Down on the last line starts a new one; again, while that one is still empty, it is focused
    // instead of a second.
    for (int i = 0; i < 2; ++i) {
        ekran.grListe->SetFocusedRowIndex(ekran.grListe->RowCount() - 1);
        ASSERT_NE(ekran.grListe->FocusedRecordIndex(), 2) << "an empty line sorts first";
        Tus(Qt::Key_Down);
        ASSERT_EQ(ekran.Satirlar().size(), 3u) << i;
        EXPECT_EQ(ekran.grListe->FocusedRecordIndex(), 2) << i;
    }

    // The account cell's button opens the pick list; Enter takes the account searched for.
    ekran.grListe->SetFocusedColumn(Sutun(ekran, "HESAP_KODU"));
    ASSERT_TRUE(TestSupport::odakla(ekran.grListe->Site()));
    Tus(Qt::Key_F2);
    auto* dugmeli = QApplication::focusWidget()
                        ? qobject_cast<TcxButtonEdit*>(QApplication::focusWidget()->parentWidget())
                        : nullptr;
    ASSERT_NE(dugmeli, nullptr) << "the cell's editor has a button";
    bool secildi = false;
    TestSupport::modalIcinde([&] {
        auto* l = qobject_cast<KodGirisi::TKodSecimListesi*>(QApplication::activeModalWidget());
        ASSERT_NE(l, nullptr);
        QTest::keyClicks(l->Arama(), QStringLiteral("ÖZTÜRK"));
        QTest::keyClick(l->Arama(), Qt::Key_Return);
        secildi = true;
    });
    dugmeli->ButtonAction(0)->trigger();
    EXPECT_TRUE(secildi);
    ASSERT_TRUE(Gorundu(&ekran)) << "back from the pick list";
    EXPECT_EQ(ekran.Satirlar()[2].HesapKodu, QStringLiteral("CAR.OZT"));
    EXPECT_EQ(ekran.Satirlar()[2].IslemKodu, 6);
    HucreyeYaz(ekran, "BORC", QStringLiteral("10"));
    EXPECT_EQ(ekran.Satirlar()[2].IslemKodu, 5) << "money coming in: the kind follows the direction";
    // A code typed in small letters is taken as the pick list writes it.
    const int kartSatiri = ekran.Satirlar()[1].Aciklama == QStringLiteral("KART ÖDEMESİ") ? 1 : 0;
    ekran.grListe->SetFocusedRecordIndex(kartSatiri);
    HucreyeYaz(ekran, "HESAP_KODU", QStringLiteral("car.ozt"));
    EXPECT_EQ(ekran.Satirlar()[size_t(kartSatiri)].HesapKodu, QStringLiteral("CAR.OZT"));
    EXPECT_EQ(ekran.Satirlar()[size_t(kartSatiri)].IslemKodu, 6);

    // No: the lines stay. Yes: the typed line and the file's card payment leave the statement,
    // nothing is written or deleted in the database.
    ekran.grListe->SetFocusedRecordIndex(2);
    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    Tus(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(SonMesaj().startsWith(QStringLiteral("DİKKAT|Seçili 1 satır"))) << SonMesaj().toStdString();
    EXPECT_EQ(ekran.Satirlar().size(), 3u);
    Tus(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(ekran.Satirlar().size(), 2u);
    for (const auto& s : ekran.Satirlar())
        EXPECT_FALSE(s.ElleGirildi);
    // Both lines of the file selected with Shift+Down: the question counts them; No keeps them.
    ekran.grListe->SetFocusedRowIndex(0);
    Tus(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(ekran.grListe->SelectedRecordCount(), 2);
    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    Tus(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(SonMesaj().startsWith(QStringLiteral("DİKKAT|Seçili 2 satır"))) << SonMesaj().toStdString();
    EXPECT_EQ(ekran.Satirlar().size(), 2u);
    int kart = -1;
    for (int i = 0; i < 2; ++i)
        if (ekran.Satirlar()[size_t(i)].Aciklama == QStringLiteral("KART ÖDEMESİ")) kart = i;
    ASSERT_GE(kart, 0);
    ekran.grListe->SetFocusedRecordIndex(kart);
    Tus(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(ekran.Satirlar().size(), 1u);
    EXPECT_EQ(ekran.Satirlar()[0].Aciklama, QStringLiteral("EFT HAVALE ÖZTÜRK"));
    EXPECT_EQ(ekran.grListe->RecordCount(), 1);
    EXPECT_EQ(ekran.grListe->FooterSummaryValue(0).toInt(), 1) << "the footer counts the lines left";
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE")), 0);

    ekran.Aktar();
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE")), 1) << "only the line left is posted";
}

} // namespace
