// The filter band of a list made from its declared rows: the editors in order with their captions
// and defaults, the filter filled from them, the print variables, what a change does to the grid,
// and the dates back on their declared periods.
#include "ui/framework/FiltreBandi.h"
#include "platform/types/FormatDateTime.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace MurvaExpress;

namespace {

// Builds filter bands from constant row tables and works their editors as a user would. A row
// gives the editor's kind, caption and default and points to the filter's members; Kur makes the
// editors, Doldur copies their values into a filter object, and OnDegisti tells what a change asks
// of the grid. The same table serves Kur, Doldur and the lookup through Editor, so the row is the
// key to its editor. Later tests gather rows into named groups on forms and close a dialog's form
// with its buttons.
struct TFiltre {
    QString CariKodu, StokKodu, Durum;
    TDateTime Tarih1, Tarih2;
    bool IptalleriGoster = false;
    int Sira = -1;
};

// One row for each case: a text that reports nothing (fdYok), a date range with a declared period,
// a list starting at item 1, a check box, another that only redraws (fdCiz), and a hidden list. A
// row without .Degisince reports fdTemizle, as the list and the first check box show below.
constexpr TFiltreSatiri<TFiltre> kSatirlar[] = {
    {.Editor = aeMetin, .Baslik = u"Stok Kodu", .Degisince = fdYok, .Metin = &TFiltre::StokKodu},
    {.Editor = aeTarih,
     .Baslik = u"Belge",
     .Varsayilan = tadCalisilanYil,
     .Bayraklar = fbKisa,
     .Baslangic = &TFiltre::Tarih1,
     .Bitis = &TFiltre::Tarih2,
     .Degisken = "TarihAraligi"},
    {.Editor = aeSecim,
     .Baslik = u"Durum",
     .Varsayilan = 1,
     .Secenekler = u"Tümü;Bekleyenler;Bitenler",
     .Sira = &TFiltre::Sira,
     .Metin = &TFiltre::Durum,
     .Degisken = "Durum"},
    {.Editor = aeOnay,
     .Baslik = u"İptalleri Göster",
     .Ad = "aIptalleriGoster",
     .Onay = &TFiltre::IptalleriGoster},
    {.Editor = aeOnay, .Baslik = u"Renklendir", .Degisince = fdCiz},
    {.Editor = aeSecim, .Ad = "aSube", .Secenekler = u"Tümü", .Bayraklar = fbGizli},
};

class FiltreBandi : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before Kur, because the declared period tadCalisilanYil takes its dates from this
        // year. TearDown sets 0 again for the tests that follow.
        CalisilanYil = 2024;
        bant.Kur(std::span<const TFiltreSatiri<TFiltre>>(kSatirlar));
        // Connected after Kur, so degisimler holds nothing from the time the defaults were filled
        // in.
        bant.OnDegisti = [this](TFiltreDegisimi d) { degisimler << d; };
    }
    void TearDown() override { CalisilanYil = 0; }
    // The order of these members matters: bant is constructed from sahip and yerlesim, so both
    // have to be declared, and thus made, before it.
    QWidget sahip;
    QHBoxLayout* yerlesim = new QHBoxLayout(&sahip);
    TFiltreBandi bant{&sahip, yerlesim};
    QList<TFiltreDegisimi> degisimler;
};

TEST_F(FiltreBandi, EditorsInDeclaredOrderWithCaptionsAndDefaults) {
    // Six rows, six widgets: the hidden list has its place in the layout too.
    ASSERT_EQ(yerlesim->count(), 6);
    QStringList basliklar;
    // The widget's type shows how a caption is carried: a group box has it as its title, a check
    // box as its own text, and a row without one is placed bare and known by its object name.
    for (int i = 0; i < yerlesim->count(); ++i) {
        QWidget* w = yerlesim->itemAt(i)->widget();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            basliklar << g->title();
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            basliklar << c->text() + QStringLiteral(" (kutu)");
        else
            basliklar << w->objectName() + QStringLiteral(" (yalnız)");
    }
    EXPECT_EQ(basliklar, (QStringList{"Stok Kodu", "Belge", "Durum", "İptalleri Göster (kutu)",
                                      "Renklendir (kutu)", "aSube (yalnız)"}));
    auto* t = bant.Editor<TvxTarihAraligi>(kSatirlar[1]);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetDonem(), tadCalisilanYil);
    EXPECT_EQ(bant.TarihAraliklari(), (QList<TvxTarihAraligi*>{t}));
    EXPECT_EQ(bant.Editor<QComboBox>(kSatirlar[2])->currentText(), QStringLiteral("Bekleyenler"));
    EXPECT_EQ(bant.Editor<QCheckBox>(kSatirlar[3])->objectName(), QStringLiteral("aIptalleriGoster"));
    // isHidden() asks about the editor itself. The parent is never shown here, so isVisible()
    // would be false for the other editors as well.
    EXPECT_TRUE(bant.Editor<QComboBox>(kSatirlar[5])->isHidden());
    EXPECT_EQ(bant.Editor<QCheckBox>(kSatirlar[2]), nullptr) << "a row's editor is of its own kind";
}

TEST_F(FiltreBandi, FilterFilledFromTheEditorsAndPrintVariables) {
    // The blanks are there to be trimmed: StokKodu has to receive "ST01".
    bant.Editor<QLineEdit>(kSatirlar[0])->setText(QStringLiteral("  ST01 "));
    // One list fills two members: Sira gets the index 2 and Durum the text of that item,
    // "Bitenler".
    bant.Editor<QComboBox>(kSatirlar[2])->setCurrentIndex(2);
    bant.Editor<QCheckBox>(kSatirlar[3])->setChecked(true);
    TFiltre f;
    f.CariKodu = QStringLiteral("C1");
    bant.Doldur(std::span<const TFiltreSatiri<TFiltre>>(kSatirlar), f);
    EXPECT_EQ(f.CariKodu, QStringLiteral("C1")) << "what no row fills stays";
    EXPECT_EQ(f.StokKodu, QStringLiteral("ST01"));
    EXPECT_EQ(f.Sira, 2);
    EXPECT_EQ(f.Durum, QStringLiteral("Bitenler"));
    EXPECT_TRUE(f.IptalleriGoster);
    // The range was not touched, so both ends come from the declared period: the first and the
    // last day of 2024.
    EXPECT_EQ(SysUtils::FormatDateTime(QStringLiteral("dd.mm.yyyy"), f.Tarih1), QStringLiteral("01.01.2024"));
    EXPECT_EQ(SysUtils::FormatDateTime(QStringLiteral("dd.mm.yyyy"), f.Tarih2), QStringLiteral("31.12.2024"));
    // Just the two rows with a .Degisken give a print variable. The range gives both dates in one
    // text with two blanks between them, the list gives the chosen item's text.
    EXPECT_EQ(bant.Degiskenler(), (QList<std::pair<QString, QString>>{
                                      {"TarihAraligi", "01.01.2024  31.12.2024"}, {"Durum", "Bitenler"}}));
}

TEST_F(FiltreBandi, AChangeEmptiesRedrawsOrLeavesTheGridAsDeclared) {
    bant.Editor<QLineEdit>(kSatirlar[0])->setText(QStringLiteral("X"));
    EXPECT_TRUE(degisimler.isEmpty());
    bant.Editor<QComboBox>(kSatirlar[2])->setCurrentIndex(0);
    bant.Editor<QCheckBox>(kSatirlar[3])->setChecked(true);
    bant.Editor<QCheckBox>(kSatirlar[4])->setChecked(true);
    // The reports follow the order of the edits: the list and the first check box empty the grid,
    // Renklendir only redraws it.
    EXPECT_EQ(degisimler, (QList<TFiltreDegisimi>{fdTemizle, fdTemizle, fdCiz}));
    degisimler.clear();
    auto* t = bant.Editor<TvxTarihAraligi>(kSatirlar[1]);
    t->SetDonem(tadTumKayitlar);
    // The checks ask that fdTemizle is among the reports, without relying on how many of them one
    // change of period sends.
    EXPECT_FALSE(degisimler.isEmpty());
    EXPECT_TRUE(degisimler.contains(fdTemizle));
    // Goes back to the period declared in the row, not to the one chosen before.
    bant.TarihleriSifirla();
    EXPECT_EQ(t->GetDonem(), tadCalisilanYil);
}

} // namespace

namespace {

struct TDonemFiltresi {
    TDateTime Baslangic, Bitis;
    QString Kod;
};

// A row's .Olustur is given this function to make its editor; the placeholder text marks the
// widget, so the test can tell that it came from here.
QWidget* EtiketOlustur(QWidget* Sahip) {
    auto* e = new QLineEdit(Sahip);
    e->setPlaceholderText(QStringLiteral("kanat"));
    return e;
}

TEST(FiltreBandiGrubu, LinesOfANamedGroupFormWithOneDateEach) {
    // The rows of the two groups alternate, so lines must be gathered by .Grup and not by
    // neighbourhood. A date row with just one of .Baslangic and .Bitis makes a single TvxDateEdit
    // instead of a range.
    static constexpr TFiltreSatiri<TDonemFiltresi> kSatirlar[] = {
        {.Editor = aeTarih,
         .Grup = u"DÖNEM",
         .Baslik = u"Başlangıç",
         .Ad = "aBaslangic",
         .Baslangic = &TDonemFiltresi::Baslangic},
        {.Editor = aeButon,
         .Grup = u"HESAP",
         .Baslik = u"Kod",
         .Metin = &TDonemFiltresi::Kod,
         .Olustur = EtiketOlustur},
        {.Editor = aeTarih,
         .Grup = u"DÖNEM",
         .Baslik = u"Bitiş",
         .Ad = "aBitis",
         .Bitis = &TDonemFiltresi::Bitis},
        {.Editor = aeOnay, .Grup = u"HESAP", .Baslik = u"Boşlar", .Ad = "aBoslar"},
    };
    QWidget sahip;
    auto* yerlesim = new QHBoxLayout(&sahip);
    TFiltreBandi bant(&sahip, yerlesim);
    bant.Kur(std::span<const TFiltreSatiri<TDonemFiltresi>>(kSatirlar));
    ASSERT_EQ(yerlesim->count(), 2) << "one group box a group, in order of first mention";
    auto* donem = qobject_cast<QGroupBox*>(yerlesim->itemAt(0)->widget());
    auto* hesap = qobject_cast<QGroupBox*>(yerlesim->itemAt(1)->widget());
    ASSERT_TRUE(donem && hesap);
    EXPECT_EQ(donem->title(), QStringLiteral("DÖNEM"));
    auto* form = qobject_cast<QFormLayout*>(donem->layout());
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->rowCount(), 2);
    // "Bitiş" is the third row of the table but the second line of its group, hence index 1.
    EXPECT_EQ(qobject_cast<QLabel*>(form->itemAt(1, QFormLayout::LabelRole)->widget())->text(),
              QStringLiteral("Bitiş"));
    auto* bas = bant.Editor<TvxDateEdit>(kSatirlar[0]);
    auto* son = bant.Editor<TvxDateEdit>(kSatirlar[2]);
    ASSERT_TRUE(bas && son);
    EXPECT_EQ(son->objectName(), QStringLiteral("aBitis"));
    EXPECT_EQ(bant.Editor<QLineEdit>(kSatirlar[1])->placeholderText(), QStringLiteral("kanat"));
    auto* bos = bant.Editor<QCheckBox>(kSatirlar[3]);
    ASSERT_NE(bos, nullptr);
    EXPECT_EQ(bos->text(), QStringLiteral("Boşlar")) << "a check box carries its caption, no label";
    EXPECT_EQ(qobject_cast<QFormLayout*>(hesap->layout())->itemAt(1, QFormLayout::SpanningRole)->widget(),
              bos);

    bas->SetDate(DateTimeUtils::EncodeDate(2024, 3, 1));
    son->SetDate(DateTimeUtils::EncodeDate(2024, 3, 31));
    // An editor made by .Olustur is read and trimmed like the band's own text editors: " K1 "
    // fills Kod with "K1".
    bant.Editor<QLineEdit>(kSatirlar[1])->setText(QStringLiteral(" K1 "));
    TDonemFiltresi f;
    bant.Doldur(std::span<const TFiltreSatiri<TDonemFiltresi>>(kSatirlar), f);
    EXPECT_EQ(f.Baslangic, DateTimeUtils::EncodeDate(2024, 3, 1));
    EXPECT_EQ(f.Bitis, DateTimeUtils::EncodeDate(2024, 3, 31));
    EXPECT_EQ(f.Kod, QStringLiteral("K1"));
}

// Has no members, since no row here points to one; it only gives the row template its type.
struct TDiyalog {};

// A dialog's form ending in its standard buttons, across the form: Enter in an editor presses Tamam,
// Esc cancels the dialog; without a group the buttons are a row of their own after the rows before.
TEST(FiltreBandiDugmeKutusu, TheStandardButtonsEndTheFormEnterAcceptsEscCancels) {
    // The first row names no .Editor and gets a line edit, which the key presses below rely on.
    static constexpr TFiltreSatiri<TDiyalog> kSatirlar[] = {
        {.Grup = u"Hesap", .Baslik = u"Hesap Kodu :", .Ad = "aKod", .Degisince = fdYok},
        DugmeKutusuSatiri<TDiyalog>(u"Hesap"),
    };
    QDialog d;
    auto* form = new QFormLayout(&d);
    TFiltreBandi bant(&d, form);
    // Comes before Kur: it ties the name "Hesap" to the dialog's own form, so the rows of that
    // group become its lines instead of going into a group box made by the band.
    bant.GrupFormu(QStringLiteral("Hesap"), form);
    bant.Kur(std::span<const TFiltreSatiri<TDiyalog>>(kSatirlar));
    auto* kutu = bant.Editor<QDialogButtonBox>(kSatirlar[1]);
    ASSERT_NE(kutu, nullptr);
    ASSERT_EQ(form->rowCount(), 2);
    EXPECT_EQ(form->itemAt(1, QFormLayout::SpanningRole)->widget(), kutu);
    ASSERT_EQ(kutu->buttons().size(), 2);
    QPushButton* tamam = kutu->button(QDialogButtonBox::Ok);
    EXPECT_EQ(tamam->text(), QStringLiteral("&Tamam"));
    EXPECT_EQ(kutu->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&İptal"));
    int kabul = 0;
    QObject::connect(kutu, &QDialogButtonBox::accepted, [&] { ++kabul; });
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // QDialog passes Return from a line edit to its default button, so the key press below reaches
    // accepted only if Tamam is the default.
    EXPECT_TRUE(tamam->isDefault());
    auto* kod = bant.Editor<QLineEdit>(kSatirlar[0]);
    QTest::keyClick(kod, Qt::Key_Return);
    EXPECT_EQ(kabul, 1);
    // QDialog answers Escape with reject(), which hides it and leaves Rejected as its result.
    QTest::keyClick(kod, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);

    static constexpr TFiltreSatiri<TDiyalog> kAlti[] = {DugmeKutusuSatiri<TDiyalog>()};
    QDialog alti;
    auto* dikey = new QVBoxLayout(&alti);
    dikey->addWidget(new QLineEdit(&alti));
    // The band here is a temporary; the button box it placed stays in the dialog's layout after
    // the band is gone.
    TFiltreBandi(&alti, dikey).Kur(std::span<const TFiltreSatiri<TDiyalog>>(kAlti));
    ASSERT_EQ(dikey->count(), 2);
    EXPECT_NE(qobject_cast<QDialogButtonBox*>(dikey->itemAt(1)->widget()), nullptr);
}

} // namespace
