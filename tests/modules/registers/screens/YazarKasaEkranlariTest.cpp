// The register card and the register list, shown for real on an embedded firm-year.
#include "modules/registers/YazarKasaIslemleri.h"
#include "modules/registers/screens/Form_YazarKasa.h"
#include "modules/registers/screens/Form_YazarKasaSanalSatis.h"
#include "modules/registers/screens/Form_YazarKasaSifirlama.h"
#include "modules/registers/screens/Frame_YazarKasaListesi.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/ui/framework/KartTestOrtami.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace KartTest;
using namespace MurvaExpress;

namespace {

// Registered during static initialisation, so it is in place before the tests run. GoogleTest
// takes ownership of the object and deletes it, and the tests outside the fixture rely on it too.
auto* const gOrtam = ::testing::AddGlobalTestEnvironment(
    new TKartOrtami({QStringLiteral("YAZARKASA"), QStringLiteral("LOG"), QStringLiteral("KASA")}));

// Works on one shared card form, which is filled through editors found by database field name and
// saved with a command, as a user would do it. The form is hidden between tests and not destroyed,
// so a test that uses it must load a record first. Messages and prepared answers are shared as
// well and are emptied in SetUp.
class YazarKasaEkranlari : public ::testing::Test {
protected:
    void SetUp() override {
        Calistir(QStringLiteral("DELETE FROM YAZARKASA"));
        Calistir(QStringLiteral("DELETE FROM LOG"));
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        Kart = YazarKasa_Detay_SanalOrnegi();
    }
    void TearDown() override { Kart->hide(); }
    TcxCustomEdit* Editor(const char* Alan) const {
        return Kart->Alanlar().Editor(QString::fromLatin1(Alan));
    }
    // Fills what a register needs to be saved and leaves MODEL alone, so the caller decides the
    // device. It also sets the port to COM3, so a test with another port has to set it afterwards.
    void Doldur(const char* Kod) {
        Editor("KOD")->SetEditValue(Variant(QString::fromLatin1(Kod)));
        Editor("ADI")->SetEditValue(Variant(QStringLiteral("Ön Kasa")));
        Editor("KASA_KOD")->SetEditValue(Variant(QStringLiteral("001")));
        Editor("ILETISIM_PORTU")->SetEditValue(Variant(QStringLiteral("COM3")));
    }
    TYazarKasa_Detay_Sanal* Kart = nullptr;
};

// KaydiYukle(-1) opens a new record. Model 0 is the virtual register, which has no line to
// configure, so the speed is null and cannot be edited.
TEST_F(YazarKasaEkranlari, NewRegisterStartsVirtualAndACodeInUseIsRefused) {
    Kart->KaydiYukle(-1);
    EXPECT_EQ(Editor("MODEL")->EditValue().toInt(), 0);
    EXPECT_FALSE(Editor("ILETISIM_HIZI")->isEnabled());
    EXPECT_TRUE(Editor("ILETISIM_HIZI")->EditValue().isNull());
    Doldur("YK1");
    Kart->KomutCalistir(kkKayit);
    ASSERT_EQ(Say(QStringLiteral("YAZARKASA")), 1) << Mesaj().Mesajlar.join(u'\n').toStdString();

    // The second record is new as well and differs from the first in nothing, so only the check
    // for a used code keeps the count at 1.
    Kart->KaydiYukle(-1);
    Doldur("YK1");
    Kart->KomutCalistir(kkKayit);
    EXPECT_EQ(Say(QStringLiteral("YAZARKASA")), 1);
    ASSERT_FALSE(Mesaj().Mesajlar.isEmpty());
}

// Changing the model overwrites connection values the user has already entered: 19200 is set under
// model 1 and becomes 9600 as soon as model 2 is chosen. A custom speed therefore has to be
// entered after the model.
TEST_F(YazarKasaEkranlari, ChoosingADeviceSetsItsConnectionDefaults) {
    Kart->KaydiYukle(-1);
    Doldur("YK2");
    Editor("MODEL")->SetEditValue(Variant(1));
    EXPECT_TRUE(Editor("ILETISIM_HIZI")->isEnabled());
    Editor("ILETISIM_HIZI")->SetEditValue(Variant(19200));
    Editor("MODEL")->SetEditValue(Variant(2));
    EXPECT_EQ(Editor("ILETISIM_HIZI")->EditValue().toInt(), 9600);
    EXPECT_EQ(Editor("PAKET_BEKLEME_SURESI")->EditValue().toInt(), 15);
    EXPECT_EQ(Editor("DATA_BIT")->EditValue().toInt(), 8);
    EXPECT_EQ(Editor("STOP_BIT")->EditValue().toInt(), 1);
    EXPECT_FALSE(Editor("GONDERME_KOMUT")->isEnabled());
    Kart->KomutCalistir(kkKayit);
    // The query checks that the defaults reach the table and are not merely shown in the editors.
    EXPECT_EQ(Say(QStringLiteral("YAZARKASA"), QStringLiteral("MODEL = 2 AND ILETISIM_HIZI = 9600")), 1);
}

TEST_F(YazarKasaEkranlari, ThePortIsPickedFromTheListOrTypedBeyondIt) {
    Kart->KaydiYukle(-1);
    auto* port = qobject_cast<TcxComboBox*>(Editor("ILETISIM_PORTU"));
    ASSERT_TRUE(port);
    EXPECT_EQ(port->Properties()->Items, QStringList({"COM1", "COM2", "COM3", "COM4", "COM5", "COM6"}));
    Doldur("YK3");
    // COM10 is not among the six list items, so the editor must accept typed text. Its two digits
    // also make sure that the port number is read whole, as 10 and not 1.
    port->SetEditValue(Variant(QStringLiteral("COM10")));
    Kart->KomutCalistir(kkKayit);
    EXPECT_EQ(Say(QStringLiteral("YAZARKASA"), QStringLiteral("ILETISIM_PORTU = 'COM10'")), 1);
    EXPECT_EQ(YazarKasalar::PortNumarasi(QStringLiteral("COM10")), 10);
}

TEST_F(YazarKasaEkranlari, TheWorkAreaListShowsTheRegistersAndDeletesAfterTheQuestion) {
    Calistir(QStringLiteral("INSERT INTO YAZARKASA (KOD, ADI, MODEL) VALUES ('A', 'Sanal', 0)"));
    Calistir(QStringLiteral("INSERT INTO YAZARKASA (KOD, ADI, MODEL) VALUES ('B', 'Hugin', 1)"));
    TYazarKasa_Listesi l;
    l.Hazirla();
    ASSERT_EQ(l.Grid()->RecordCount(), 2);
    TcxGridColumn* model = l.Grid()->ColumnByName(QStringLiteral("grYazarKasaMODEL"));
    ASSERT_TRUE(model);
    EXPECT_EQ(l.Grid()->DisplayText(1, model->Index()), QStringLiteral("Hugin Alpha ER-425TX"));
    // Row 1 is register B, and the message checked below must name it, so the question concerns
    // the focused row.
    l.Grid()->SetFocusedRecordIndex(1);
    // Prepared answers are used up one by one. This No belongs to the first Sil, and the second
    // finds none left and goes ahead on the default answer.
    Mesaj().Cevaplar.push_back(Kitaplik::dgHayir);
    l.Sil();
    EXPECT_EQ(Say(QStringLiteral("YAZARKASA")), 2);
    ASSERT_FALSE(Mesaj().Mesajlar.isEmpty());
    EXPECT_TRUE(Mesaj().Mesajlar.last().contains(QStringLiteral("B - Hugin")));
    // The row is focused again before the second attempt, so the test does not depend on where the
    // first one left the focus.
    l.Grid()->SetFocusedRecordIndex(1);
    l.Sil();
    EXPECT_EQ(Say(QStringLiteral("YAZARKASA")), 1);
    EXPECT_EQ(l.Grid()->RecordCount(), 1);
}

// Model 5 has no name in the list, and its number is shown instead of an empty cell, so such a
// register stays recognisable.
TEST_F(YazarKasaEkranlari, TheListNamesModelsAndShowsAnUnknownOneAsItsNumber) {
    Calistir(QStringLiteral("INSERT INTO YAZARKASA (KOD, ADI, MODEL) VALUES ('A', 'Sanal', 0)"));
    Calistir(QStringLiteral("INSERT INTO YAZARKASA (KOD, ADI, MODEL) VALUES ('B', 'Eski', 5)"));
    TYazarKasa_Listesi_Hizli_Sanal* l = YazarKasa_Listesi_Hizli_SanalOrnegi();
    l->SerbestSorgu({QStringLiteral("SELECT * FROM YAZARKASA ORDER BY KOD")});
    ASSERT_TRUE(l->Yenile());
    ASSERT_EQ(l->Grid()->RecordCount(), 2);
    TcxGridColumn* model = nullptr;
    // The columns come from a free query, so the column is looked up by its caption. If none
    // matches, the pointer stays null and the check below stops the test.
    for (int i = 0; i < l->Grid()->ColumnCount(); ++i)
        if (l->Grid()->Columns(i)->Caption() == QStringLiteral("Modeli")) model = l->Grid()->Columns(i);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(l->Grid()->DisplayText(0, model->Index()), QStringLiteral("BELVORAN Sanal Yazar Kasa"));
    EXPECT_EQ(l->Grid()->DisplayText(1, model->Index()), QStringLiteral("5"));
}

} // namespace

namespace {

// This test has no fixture, so it empties the shared register memory itself before use and the
// message list before the warning.
TEST(YazarKasaSanalSatis, EnterCountsTheScanAndAnUnknownBarcodeWarns) {
    auto& b = YazarKasaIslemleri::Baglanti();
    b.SanalYazarKasaPLUHafiza().Clear();
    b.SanalYazarKasaPLUHafiza().Ekle(QStringLiteral("2100001012346"), QStringLiteral("Peynir"), 2,
                                     Currency(200));
    TYazarKasa_SanalSatis_Sanal d;
    d.show();
    QTest::keyClicks(d.Edit1, QStringLiteral("2100001012346"));
    QTest::keyClick(d.Edit1, Qt::Key_Return);
    EXPECT_EQ(b.SanalYazarKasaPLUHafiza()[0].SatisMiktari, Currency::fromDouble(1.234));
    EXPECT_TRUE(d.Edit1->text().isEmpty());
    // The receipt line shows the quantity with two places, 1,23, while the counter keeps 1.234.
    // The text must not be used to work out a sale.
    EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("2100001012346 : 02 : 00200,00 : 00001,23"));
    Mesaj().Mesajlar.clear();
    QTest::keyClicks(d.Edit1, QStringLiteral("999"));
    // The keypad's Enter is a different key code from the Return used above, and the till has to
    // accept both.
    QTest::keyClick(d.Edit1, Qt::Key_Enter);
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].contains(QStringLiteral("Yazarkasa Hafızasında Barkod bulunamadı")));
    EXPECT_EQ(b.SanalYazarKasaPLUHafiza()[0].SatisMiktari, Currency::fromDouble(1.234));
}

// Goes through the three ways a reset can end: no register chosen, the question answered with No,
// and the question answered with Yes.
TEST_F(YazarKasaEkranlari, ResetAsksFirstAndKeepsTheItemsAndPrices) {
    Calistir(QStringLiteral("INSERT INTO YAZARKASA (KOD, ADI, MODEL) VALUES ('SNL', 'Sanal', 0)"));
    auto& b = YazarKasaIslemleri::Baglanti();
    b.SanalYazarKasaPLUHafiza().Clear();
    b.SanalYazarKasaPLUHafiza()
        .Ekle(QStringLiteral("86"), QStringLiteral("Su"), 1, Currency(5))
        .SatisMiktari = Currency(3);
    TYazarKasa_Sifirlama_Sanal d;
    // Without a register the call ends with one message and before any question, so no answer is
    // prepared for it.
    EXPECT_FALSE(d.Sifirla()); // no register chosen
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].startsWith(QStringLiteral("YAZAR KASA SEÇİLMEDİ")));
    d.aYazarKasaKodu->setText(QStringLiteral("SNL"));
    Mesaj().Cevaplar.push_back(Kitaplik::dgHayir);
    EXPECT_FALSE(d.Sifirla());
    EXPECT_EQ(b.SanalYazarKasaPLUHafiza()[0].SatisMiktari, Currency(3));
    Mesaj().Cevaplar.push_back(Kitaplik::dgEvet);
    EXPECT_TRUE(d.Sifirla());
    // The name was never typed in. It is looked up from the chosen code in YAZARKASA.
    EXPECT_EQ(d.aYazarKasaAdi->text(), QStringLiteral("Sanal"));
    // The item and its price of 5 remain and only the counter drops to 0, so selling can go on
    // without a new upload.
    ASSERT_EQ(b.SanalYazarKasaPLUHafiza().Count(), 1);
    EXPECT_EQ(b.SanalYazarKasaPLUHafiza()[0].SatisMiktari, Currency());
    EXPECT_EQ(b.SanalYazarKasaPLUHafiza()[0].Fiyati, Currency(5));
}

} // namespace
