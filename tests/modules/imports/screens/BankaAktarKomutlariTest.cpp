// The bank-statement import's own commands driven with the keyboard on the real screen: the
// columns taken from the sheet by their target labels and tinted in the target's colour, drops
// from elsewhere refused, the counter account picked with F9, a rule made from the words selected
// in a line's description with F6, "*" taking the cell of the line above, the lines without an
// account filtered by "Boş Kayıtlar", and the bank account's movements listed by F7 while a bank
// account is entered; the template card's workbook preview.
#include "core/lib/Numaralandirmalar.h"
#include "modules/imports/screens/Form_AktarimSablon_Detay.h"
#include "modules/imports/screens/Form_HesapHareketleri.h"
#include "tests/modules/imports/screens/BankaAktarOrtami.h"
#include "tests/support/Odak.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace BankaAktarTest;

namespace {

QString Ekstre3() {
    return Ekstre(
        "banka3.xlsx", 3,
        QStringLiteral("ws.append([datetime.date(2026, 3, 5), 'GELEN HAVALE AHMET', 100, 'D3'])\n"));
}

QColor Karisim(const QColor& Zemin, const QColor& Renk) {
    return QColor((2 * Zemin.red() + Renk.red()) / 3, (2 * Zemin.green() + Renk.green()) / 3,
                  (2 * Zemin.blue() + Renk.blue()) / 3);
}

QColor Zemini(QTableWidget* T, int Satir, int Sutun) {
    QTableWidgetItem* h = T->item(Satir, Sutun);
    return h && h->background().style() != Qt::NoBrush ? h->background().color() : QColor();
}

QColor EtiketRengi(QWidget* Ekran, const char* Ad) {
    auto* l = Ekran->findChild<QLabel*>(QString::fromLatin1(Ad));
    return l ? l->palette().color(QPalette::Window) : QColor();
}

// Columns A..D mapped by clicking the labels with the sheet's column focused.
void SutunlariEsle(TBanka_ExcelAktar& E) {
    for (auto [ad, sutun] : {std::pair{"lblTarihSutunu", 0},
                             {"lblAciklamaSutunu", 1},
                             {"lblBorcAlacakSutunu", 2},
                             {"lblDekontSutunu", 3}}) {
        E.dxExcel->setCurrentCell(1, sutun);
        QTest::mouseClick(E.findChild<QLabel*>(QString::fromLatin1(ad)), Qt::LeftButton);
    }
}

int Kayit(TBanka_ExcelAktar& E, const QString& Aciklama) {
    for (int i = 0; i < int(E.Satirlar().size()); ++i)
        if (E.Satirlar()[size_t(i)].Aciklama == Aciklama) return i;
    return -1;
}

// The cell editor of the line's description, opened with F2.
QLineEdit* AciklamaEditoru(TBanka_ExcelAktar& E, int Kayit) {
    QApplication::setActiveWindow(&E);
    E.grListe->SetFocusedRecordIndex(Kayit);
    E.grListe->SetFocusedColumn(E.grListe->ColumnByName(QStringLiteral("ACIKLAMA")));
    TestSupport::odakla(E.grListe->Site());
    QTest::keyClick(E.grListe->Site(), Qt::Key_F2);
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

TEST(BankaAktarKomutlari, TheSheetsColumnsAreTakenByTheirLabelsAndTintedInTheTargetsColour) {
    TBanka_ExcelAktar ekran;
    ekran.show();
    ASSERT_TRUE(ekran.DosyayiYukle(Ekstre3()));
    const QColor zemin = ekran.dxExcel->palette().color(QPalette::Base);
    EXPECT_FALSE(Zemini(ekran.dxExcel, 1, 1).isValid()) << "nothing named yet";

    ekran.dxExcel->setCurrentCell(2, 1);
    QTest::mouseClick(ekran.findChild<QLabel*>(QStringLiteral("lblAciklamaSutunu")), Qt::LeftButton);
    EXPECT_EQ(ekran.aAciklamaSutunu->text(), QStringLiteral("B"));
    const QColor aciklama = Karisim(zemin, EtiketRengi(&ekran, "lblAciklamaSutunu"));
    for (int satir : {0, 3})
        EXPECT_EQ(Zemini(ekran.dxExcel, satir, 1), aciklama) << satir;
    EXPECT_FALSE(Zemini(ekran.dxExcel, 0, 0).isValid());

    // The boxes are tried in their order: "Tarih" before an extra description of the same column;
    // an extra description alone takes the colour of "Açıklama"; a box emptied gives the colour up.
    ekran.aEkAciklama2Sutunu->setText(QStringLiteral("A"));
    EXPECT_EQ(Zemini(ekran.dxExcel, 1, 0), aciklama);
    ekran.aTarihSutunu->setText(QStringLiteral("A"));
    EXPECT_EQ(Zemini(ekran.dxExcel, 1, 0), Karisim(zemin, EtiketRengi(&ekran, "lblTarihSutunu")));
    ekran.aTarihSutunu->clear();
    ekran.aEkAciklama2Sutunu->clear();
    EXPECT_FALSE(Zemini(ekran.dxExcel, 1, 0).isValid());

    // Only the sheet is taken when dropped: a text dragged from elsewhere leaves the box alone.
    QMimeData veri;
    veri.setText(QStringLiteral("ZZ"));
    QDragEnterEvent giris(QPoint(5, 5), Qt::CopyAction, &veri, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ekran.aDekontSutunu, &giris);
    EXPECT_FALSE(giris.isAccepted());
    QDropEvent birak(QPointF(5, 5), Qt::CopyAction, &veri, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ekran.aDekontSutunu, &birak);
    EXPECT_TRUE(ekran.aDekontSutunu->text().isEmpty());
    // No column focused: a click takes nothing.
    ekran.dxExcel->setCurrentCell(-1, -1);
    QTest::mouseClick(ekran.findChild<QLabel*>(QStringLiteral("lblDekontSutunu")), Qt::LeftButton);
    EXPECT_TRUE(ekran.aDekontSutunu->text().isEmpty());

    // A box takes the letters only, in capitals; Backspace and other keys are dropped.
    ekran.aDekontSutunu->setFocus();
    QTest::keyClicks(ekran.aDekontSutunu, QStringLiteral("1-d"));
    QKeyEvent turkce(QEvent::KeyPress, Qt::Key_Ccedilla, Qt::NoModifier, QStringLiteral("ç"));
    QApplication::sendEvent(ekran.aDekontSutunu, &turkce);
    QTest::keyClick(ekran.aDekontSutunu, Qt::Key_Backspace);
    QTest::keyClick(ekran.aDekontSutunu, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ekran.aDekontSutunu->text(), QStringLiteral("D"));
    ekran.grab().save(QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("banka-sayfa1.png")));
}

TEST(BankaAktarKomutlari, TheLinesGetTheirAccountsByF9AndByARuleMadeFromTheSelectedWords) {
    FirmayiHazirla();
    const QString yol = Ekstre3();

    TBanka_ExcelAktar ekran;
    ekran.resize(1100, 700);
    ekran.show();
    ASSERT_TRUE(ekran.DosyayiYukle(yol));
    SutunlariEsle(ekran);
    ASSERT_TRUE(ekran.Ileri());
    EXPECT_FALSE(ekran.act_MuavinDefter->isVisible()) << "no bank account entered yet";
    BankaSec(ekran);
    EXPECT_TRUE(ekran.act_MuavinDefter->isVisible());
    ASSERT_TRUE(ekran.Ileri());
    ASSERT_EQ(ekran.Satirlar().size(), 3u);
    EXPECT_EQ(Mesaj().Mesajlar.last(),
              QStringLiteral("DİKKAT !|Eşleştirme tablosunda herhangi bir tanım bulunamadı."));
    ASSERT_TRUE(ekran.btnBosKayitlar->isVisible());

    // F6 without an open editor: nothing selected.
    QApplication::setActiveWindow(&ekran);
    ASSERT_TRUE(TestSupport::odakla(ekran.grListe->Site()));
    QTest::keyClick(ekran.grListe->Site(), Qt::Key_F6);
    EXPECT_EQ(Mesaj().Mesajlar.last(),
              QStringLiteral("DİKKAT !|Lütfen açıklama bölümünden eklenecek metni seçiniz."));
    // Words selected on a line without an account: the account is asked for.
    const int eft = Kayit(ekran, QStringLiteral("EFT HAVALE ÖZTÜRK"));
    ASSERT_GE(eft, 0);
    QLineEdit* e = AciklamaEditoru(ekran, eft);
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_F6);
    EXPECT_EQ(Mesaj().Mesajlar.last(),
              QStringLiteral("DİKKAT !|Lütfen Hesapkodu bölümünden eklenecek hesap kodunu seçiniz."));
    EXPECT_EQ(Say(QStringLiteral("AKTARIM_TANIMLARI")), 0);
    QTest::keyClick(e, Qt::Key_Escape);

    // F9 on the line: the pick list, searched by typing, Enter takes the account and its kind.
    ekran.grListe->SetFocusedRecordIndex(eft);
    ekran.grListe->SetFocusedColumn(ekran.grListe->ColumnByName(QStringLiteral("HESAP_KODU")));
    ASSERT_TRUE(TestSupport::odakla(ekran.grListe->Site()));
    bool secildi = false;
    TestSupport::modalIcinde([&] {
        auto* l = qobject_cast<KodGirisi::TKodSecimListesi*>(QApplication::activeModalWidget());
        ASSERT_NE(l, nullptr);
        EXPECT_GE(l->GorunenSatirSayisi(), 1);
        QTest::keyClicks(l->Arama(), QStringLiteral("ÖZTÜRK"));
        EXPECT_EQ(l->GorunenSatirSayisi(), 1);
        QTest::keyClick(l->Arama(), Qt::Key_Return);
        secildi = true;
    });
    QTest::keyClick(ekran.grListe->Site(), Qt::Key_F9);
    EXPECT_TRUE(secildi);
    EXPECT_EQ(ekran.Satirlar()[size_t(eft)].HesapKodu, QStringLiteral("CAR.OZT"));
    EXPECT_EQ(ekran.Satirlar()[size_t(eft)].IslemKodu, 5);
    const int ad = ekran.grListe->ColumnByName(QStringLiteral("HESAP_ADI"))->Index();
    EXPECT_EQ(ekran.grListe->Value(eft, ad).toString(), QStringLiteral("ÖZTÜRK"));

    // "Boş Kayıtlar" shows the two lines still without an account, "Tüm Kayıtlar" all again.
    QTest::mouseClick(ekran.btnBosKayitlar, Qt::LeftButton);
    EXPECT_EQ(ekran.grListe->FilteredRecordCount(), 2);
    EXPECT_EQ(ekran.btnBosKayitlar->text(), QStringLiteral("Tüm Kayıtlar"));
    QTest::mouseClick(ekran.btnBosKayitlar, Qt::LeftButton);
    EXPECT_EQ(ekran.grListe->FilteredRecordCount(), 3);
    EXPECT_EQ(ekran.btnBosKayitlar->text(), QStringLiteral("Boş Kayıtlar"));

    // "HAVALE" selected with the keys in the line's description and F6: the rule is stored as
    // selected and fills the other line whose description holds it; the card payment stays open.
    e = AciklamaEditoru(ekran, eft);
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_Home);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(e, Qt::Key_Right);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(e, Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(e->selectedText(), QStringLiteral("HAVALE"));
    QTest::keyClick(e, Qt::Key_F6);
    EXPECT_EQ(Say(QStringLiteral("AKTARIM_TANIMLARI"),
                  QStringLiteral("ARANAN_ACIKLAMA = 'HAVALE' AND HESAP_KODU = 'CAR.OZT'")),
              1);
    const int gelen = Kayit(ekran, QStringLiteral("GELEN HAVALE AHMET"));
    ASSERT_GE(gelen, 0);
    EXPECT_EQ(ekran.Satirlar()[size_t(gelen)].HesapKodu, QStringLiteral("CAR.OZT"));
    EXPECT_EQ(ekran.Satirlar()[size_t(gelen)].IslemKodu, 5);
    const int kart = Kayit(ekran, QStringLiteral("KART ÖDEMESİ"));
    EXPECT_TRUE(ekran.Satirlar()[size_t(kart)].HesapKodu.isEmpty());

    // "*" in the empty account cell of the last line (the grid is sorted by description) takes
    // the account of the line above; its kind follows its own direction; the next cell is focused.
    ekran.grListe->SetFocusedRecordIndex(kart);
    TcxGridColumn* hesap = ekran.grListe->ColumnByName(QStringLiteral("HESAP_KODU"));
    ekran.grListe->SetFocusedColumn(hesap);
    ASSERT_TRUE(TestSupport::odakla(ekran.grListe->Site()));
    QTest::keyClick(ekran.grListe->Site(), Qt::Key_F2);
    e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_Asterisk, Qt::NoModifier);
    EXPECT_EQ(ekran.Satirlar()[size_t(kart)].HesapKodu, QStringLiteral("CAR.OZT"));
    EXPECT_EQ(ekran.Satirlar()[size_t(kart)].IslemKodu, 6);
    EXPECT_EQ(ekran.grListe->FocusedColumn(), ekran.grListe->ColumnByName(QStringLiteral("HESAP_ADI")));
    ekran.grab().save(QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("banka-sayfa3.png")));

    // Posted, then read again: F7 on the options page lists the bank's three movements.
    ekran.Aktar();
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE")), 3);
    ASSERT_TRUE(ekran.DosyayiYukle(yol));
    SutunlariEsle(ekran);
    ASSERT_TRUE(ekran.Ileri());
    BankaSec(ekran);
    bool listelendi = false;
    TestSupport::modalIcinde([&] {
        auto* h = qobject_cast<THesapHareketleri*>(QApplication::activeModalWidget());
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->windowTitle(), QStringLiteral("HESAP HAREKETLERİ"));
        EXPECT_EQ(h->aHesapKodu->text(), QStringLiteral("BNK"));
        EXPECT_EQ(h->aHesapAdi->text(), QStringLiteral("ANA BANKA"));
        EXPECT_EQ(h->aTarih1->text(), QStringLiteral("01.01.2026"));
        EXPECT_EQ(h->grListe->RecordCount(), 3);
        EXPECT_EQ(h->grListe->FooterSummaryValue(0).toCurrency(), Currency::fromDouble(850));
        EXPECT_EQ(h->grListe->FooterSummaryValue(1).toCurrency(), Currency::fromDouble(40));
        EXPECT_EQ(h->grListe->FooterSummaryValue(2).toInt(), 3);
        for (int i = 0; i < h->grListe->ColumnCount(); ++i)
            EXPECT_TRUE(h->grListe->Columns(i)->ReadOnly()) << "a shown movement takes no typing";
        h->grab().save(QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("hesap-hareketleri.png")));
        listelendi = true;
        h->findChild<QPushButton*>(QStringLiteral("btnKapat"))->click();
    });
    QApplication::setActiveWindow(&ekran);
    ekran.aBankaKod->setFocus();
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_F7);
    EXPECT_TRUE(listelendi);
}

TEST(AktarimSablonKarti, DosyaYukleShowsTheWorkbookWithItsColumnLettersAndKeepsTheTemplatesFile) {
    TGenel_AktarimSablon_Detay kart;
    kart.Hazirla(vatCekSenet, {QStringLiteral("Çek/Senet No"), QStringLiteral("Vade")}, -1);
    kart.aDosyaAdi->setText(QStringLiteral("/veri/cekler.xlsx"));
    kart.show();
    EXPECT_EQ(kart.btnDosyaYukle->text(), QStringLiteral("Dosya Yükle"));
    const QString yol = Ekstre3();
    ASSERT_TRUE(kart.DosyayiYukle(yol));
    EXPECT_EQ(kart.SecilenDosyaYolu, yol);
    EXPECT_EQ(kart.aDosyaAdi->text(), QStringLiteral("/veri/cekler.xlsx"))
        << "the preview is not the template's file";
    ASSERT_EQ(kart.dxExcel_GY->rowCount(), 4);
    ASSERT_EQ(kart.dxExcel_GY->columnCount(), 4);
    EXPECT_EQ(kart.dxExcel_GY->horizontalHeaderItem(1)->text(), QStringLiteral("B"));
    EXPECT_EQ(kart.dxExcel_GY->item(1, 1)->text(), QStringLiteral("EFT HAVALE ÖZTÜRK"));
    EXPECT_EQ(kart.dxExcel_GY->item(1, 0)->text(), QStringLiteral("03.03.2026"));
    EXPECT_EQ(kart.dxExcel_GY->editTriggers(), QAbstractItemView::NoEditTriggers) << "protected";
    kart.grab().save(QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("sablon-onizleme.png")));

    // A workbook of the older binary format is told and leaves the preview as it was.
    const QString eski = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("eski.xls"));
    QFile f(eski);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(504, '\0'));
    f.close();
    Mesaj().Mesajlar.clear();
    EXPECT_FALSE(kart.DosyayiYukle(eski));
    ASSERT_FALSE(Mesaj().Mesajlar.isEmpty());
    EXPECT_TRUE(Mesaj().Mesajlar.last().contains(QStringLiteral(".xls")))
        << Mesaj().Mesajlar.last().toStdString();
    EXPECT_EQ(kart.dxExcel_GY->rowCount(), 4);
    EXPECT_EQ(kart.SecilenDosyaYolu, yol);
}

} // namespace
