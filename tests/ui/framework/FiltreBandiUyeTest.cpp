// Rows that hand their editors to the screen's members: each editor of its member's type, set up by
// its row before its default, laid out side by side, under the editors or with its caption as the label
// where the row says so, and a change followed only where the row asks.
#include "platform/ui/Editors.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <gtest/gtest.h>

using namespace MurvaExpress;

namespace {

// Builds bands whose rows point to members of the screen and checks where each editor ends up on
// the form. Kur takes the screen beside the rows: it makes an editor of the member's type and
// stores it there, or, for a ready row, places the one the screen made before. The flags decide
// whether an editor opens a line or joins the one before and which of them gets the spare width,
// and the tests read this back from the form's roles, item counts and stretches. The members start
// as null, so an editor that was not made is noticed.
struct TEkran : QWidget {
    QComboBox* aTip = nullptr;
    QLineEdit *aNot = nullptr, *aAlt = nullptr;
    TvxDateEdit *aBas = nullptr, *aSon = nullptr;
    QCheckBox *aSifirla = nullptr, *aTumu = nullptr;
};

// No row names an .Editor: the type of the member decides the widget. For aTip the default 7 is
// looked up among the items' data and is no index, so .Hazirla has to add the items before the
// default is applied.
constexpr TFiltreSatiri<TEkran> kSatirlar[] = {
    {.Uye = &TEkran::aTip,
     .Grup = u"Seçenekler",
     .Baslik = u"Tip",
     .Ad = "aTip",
     .Varsayilan = 7,
     .Degisince = fdYok,
     .Hazirla =
         [](TEkran& e) {
             // The member already points to the new combo box here: it is stored before .Hazirla
             // runs.
             e.aTip->addItem(QStringLiteral("Tümü"), -1);
             e.aTip->addItem(QStringLiteral("Yedi"), 7);
         }},
    {.Uye = &TEkran::aNot, .Grup = u"Seçenekler", .Baslik = u"Not", .Uzunluk = 5},
    {.Uye = &TEkran::aAlt, .Grup = u"Seçenekler", .Bayraklar = fbBosEtiket, .Degisince = fdYok},
    {.Uye = &TEkran::aBas, .Grup = u"Vade", .Baslik = u"Vade", .Degisince = fdYok},
    {.Uye = &TEkran::aSon, .Grup = u"Vade", .Bayraklar = fbYanina, .Degisince = fdYok},
    {.Uye = &TEkran::aSifirla,
     .Grup = u"Vade",
     .Baslik = u"Sıfırla :",
     .Varsayilan = 1,
     .Bayraklar = fbBaslikSolda,
     .Degisince = fdYok},
    {.Uye = &TEkran::aTumu, .Grup = u"Vade", .Baslik = u"Tümü"},
};

TEST(FiltreBandiUyeleri, MembersReceiveTheirEditorsSetUpAndPlacedAsTheRowsSay) {
    TEkran ekran;
    auto* yerlesim = new QHBoxLayout(&ekran);
    TFiltreBandi bant(&ekran, yerlesim);
    QList<TFiltreDegisimi> degisimler;
    // Set before Kur, and the list is still empty at its first check: the defaults given to aTip
    // and aSifirla, both fdYok rows, report nothing.
    bant.OnDegisti = [&](TFiltreDegisimi d) { degisimler << d; };
    bant.Kur(std::span<const TFiltreSatiri<TEkran>>(kSatirlar), &ekran);

    ASSERT_TRUE(ekran.aTip && ekran.aNot && ekran.aBas && ekran.aSon && ekran.aSifirla && ekran.aTumu);
    EXPECT_EQ(bant.Editor<QComboBox>(kSatirlar[0]), ekran.aTip);
    EXPECT_EQ(ekran.aTip->objectName(), QStringLiteral("aTip"));
    EXPECT_EQ(ekran.aTip->currentText(), QStringLiteral("Yedi"))
        << "the default is a value of the set-up items";
    EXPECT_EQ(ekran.aNot->maxLength(), 5);

    ASSERT_EQ(yerlesim->count(), 2);
    auto* secenekler = static_cast<QFormLayout*>(yerlesim->itemAt(0)->widget()->layout());
    ASSERT_EQ(secenekler->rowCount(), 3);
    EXPECT_EQ(secenekler->itemAt(2, QFormLayout::FieldRole)->widget(), ekran.aAlt)
        << "a line without a caption stands under the editors";
    // fbBosEtiket leaves the label cell without any item, yet keeps the editor in the field column
    // instead of letting it span both.
    EXPECT_EQ(secenekler->itemAt(2, QFormLayout::LabelRole), nullptr);
    auto* vade = qobject_cast<QGroupBox*>(yerlesim->itemAt(1)->widget());
    ASSERT_NE(vade, nullptr);
    auto* form = static_cast<QFormLayout*>(vade->layout());
    // Four rows make three lines: aSon joins aBas through fbYanina, while aSifirla and aTumu each
    // open their own.
    ASSERT_EQ(form->rowCount(), 3);
    EXPECT_EQ(static_cast<QLabel*>(form->itemAt(0, QFormLayout::LabelRole)->widget())->text(),
              QStringLiteral("Vade"));
    // Two editors on one line lie in a layout of their own inside the field cell, so the cell
    // gives a layout here and no widget.
    QLayout* yan = form->itemAt(0, QFormLayout::FieldRole)->layout();
    ASSERT_NE(yan, nullptr);
    ASSERT_EQ(yan->count(), 2);
    EXPECT_EQ(yan->itemAt(1)->widget(), ekran.aSon);
    // fbBaslikSolda moves a check box's caption to the label column and leaves its own text empty.
    // aTumu, without the flag, keeps the caption as its text and spans both columns.
    EXPECT_EQ(static_cast<QLabel*>(form->itemAt(1, QFormLayout::LabelRole)->widget())->text(),
              QStringLiteral("Sıfırla :"));
    EXPECT_TRUE(ekran.aSifirla->text().isEmpty());
    EXPECT_TRUE(ekran.aSifirla->isChecked());
    EXPECT_EQ(form->itemAt(2, QFormLayout::SpanningRole)->widget(), ekran.aTumu);
    EXPECT_EQ(ekran.aTumu->text(), QStringLiteral("Tümü"));

    // The first two edits are on fdYok rows and leave the list empty; aNot and aTumu have no
    // .Degisince, so each of them adds one fdTemizle.
    ekran.aTip->setCurrentIndex(0);
    ekran.aSifirla->setChecked(false);
    EXPECT_TRUE(degisimler.isEmpty());
    ekran.aNot->setText(QStringLiteral("x"));
    ekran.aTumu->setChecked(true);
    EXPECT_EQ(degisimler, (QList<TFiltreDegisimi>{fdTemizle, fdTemizle}));
}

// A name beside its code takes the room the line leaves; the code and an end date keep their own.
TEST(FiltreBandiUyeleri, OnlyAWideLineBesideTheOneBeforeStretches) {
    // None of these rows has a caption or fbBosEtiket, so both lines span the two columns of the
    // form; that is why the test looks for them under SpanningRole.
    static constexpr TFiltreSatiri<TEkran> kKod[] = {
        {.Uye = &TEkran::aNot, .Grup = u"Hesap", .Degisince = fdYok},
        {.Uye = &TEkran::aAlt, .Grup = u"Hesap", .Bayraklar = fbYanina | fbGenis, .Degisince = fdYok},
        {.Uye = &TEkran::aBas, .Grup = u"Hesap", .Degisince = fdYok},
        {.Uye = &TEkran::aSon, .Grup = u"Hesap", .Bayraklar = fbYanina, .Degisince = fdYok},
    };
    TEkran ekran;
    auto* yerlesim = new QHBoxLayout(&ekran);
    TFiltreBandi bant(&ekran, yerlesim);
    bant.Kur(std::span<const TFiltreSatiri<TEkran>>(kKod), &ekran);
    auto* form = static_cast<QFormLayout*>(yerlesim->itemAt(0)->widget()->layout());
    ASSERT_EQ(form->rowCount(), 2);
    for (const auto& [satir, uzama] : {std::pair{0, 1}, std::pair{1, 0}}) {
        auto* yan = qobject_cast<QBoxLayout*>(form->itemAt(satir, QFormLayout::SpanningRole)->layout());
        ASSERT_NE(yan, nullptr) << satir;
        ASSERT_EQ(yan->count(), 2) << satir;
        EXPECT_EQ(yan->stretch(0), 0) << satir;
        EXPECT_EQ(yan->stretch(1), uzama) << satir;
    }
}

// Two quantities side by side share the line alike; the lines of a group the screen lays out itself
// (a page) go on its form, and no group box of the band's is made for them.
TEST(FiltreBandiUyeleri, LinesOnTheScreensOwnFormAndSharingTheirRoom) {
    static constexpr TFiltreSatiri<TEkran> kSayfa[] = {
        {.Uye = &TEkran::aNot, .Grup = u"Sayfa", .Baslik = u"Miktar", .Degisince = fdYok},
        {.Uye = &TEkran::aAlt, .Grup = u"Sayfa", .Bayraklar = fbYanina | fbEsit, .Degisince = fdYok},
    };
    TEkran ekran;
    auto* yerlesim = new QHBoxLayout(&ekran);
    auto* sayfa = new QWidget(&ekran);
    auto* form = new QFormLayout(sayfa);
    TFiltreBandi bant(&ekran, yerlesim);
    bant.GrupFormu(QStringLiteral("Sayfa"), form);
    bant.Kur(std::span<const TFiltreSatiri<TEkran>>(kSayfa), &ekran);
    EXPECT_EQ(yerlesim->count(), 0);
    ASSERT_EQ(form->rowCount(), 1);
    EXPECT_EQ(static_cast<QLabel*>(form->itemAt(0, QFormLayout::LabelRole)->widget())->text(),
              QStringLiteral("Miktar"));
    auto* yan = qobject_cast<QBoxLayout*>(form->itemAt(0, QFormLayout::FieldRole)->layout());
    ASSERT_NE(yan, nullptr);
    ASSERT_EQ(yan->count(), 2);
    EXPECT_EQ(yan->itemAt(0)->widget(), ekran.aNot);
    EXPECT_EQ(yan->itemAt(1)->widget(), ekran.aAlt);
    // fbEsit gives the editor before it a stretch as well, so both have 1 and the spare width is
    // split evenly; with fbGenis the first one stays at 0.
    EXPECT_EQ(yan->stretch(0), 1);
    EXPECT_EQ(yan->stretch(1), 1);
    // The form belongs to sayfa, so an editor placed on it becomes a child of sayfa, although the
    // band was made for ekran.
    EXPECT_EQ(ekran.aAlt->parentWidget(), sayfa);
}

struct TBakiyeEkrani : QWidget {
    QCheckBox *aBorc = nullptr, *aAlacak = nullptr, *aYalniz = nullptr;
    QLineEdit* aNot = nullptr;
};

// Only a lone editor gives up its line: beside a captioned line the row stands on a line of its own.
constexpr TFiltreSatiri<TBakiyeEkrani> kBakiyeSatirlari[] = {
    {.Uye = &TBakiyeEkrani::aBorc, .Grup = u"Bakiye", .Baslik = u"Borç", .Varsayilan = 1, .Degisince = fdYok},
    {.Uye = &TBakiyeEkrani::aAlacak,
     .Grup = u"Bakiye",
     .Baslik = u"Alacak",
     .Bayraklar = fbYanAlana,
     .Degisince = fdYok},
    {.Uye = &TBakiyeEkrani::aNot, .Grup = u"Bakiye", .Baslik = u"Not", .Degisince = fdYok},
    {.Uye = &TBakiyeEkrani::aYalniz,
     .Grup = u"Bakiye",
     .Baslik = u"Yalnız",
     .Bayraklar = fbYanAlana,
     .Degisince = fdYok},
};

// Four rows end as three lines. aBorc is alone on its line, so aAlacak with fbYanAlana joins it:
// aBorc takes the label cell and aAlacak the field cell. aYalniz has the same flag, but the line
// before it already has "Not" in its label cell, so it opens a line and spans it.
TEST(FiltreBandiUyeleri, ALoneEditorMovesToTheLabelColumnForTheNextOneBesideIt) {
    TBakiyeEkrani ekran;
    auto* yerlesim = new QHBoxLayout(&ekran);
    TFiltreBandi bant(&ekran, yerlesim);
    bant.Kur(std::span<const TFiltreSatiri<TBakiyeEkrani>>(kBakiyeSatirlari), &ekran);
    auto* form = static_cast<QFormLayout*>(yerlesim->itemAt(0)->widget()->layout());
    ASSERT_EQ(form->rowCount(), 3);
    EXPECT_EQ(form->itemAt(0, QFormLayout::LabelRole)->widget(), ekran.aBorc);
    EXPECT_EQ(form->itemAt(0, QFormLayout::FieldRole)->widget(), ekran.aAlacak);
    EXPECT_TRUE(ekran.aBorc->isChecked());
    EXPECT_EQ(ekran.aAlacak->text(), QStringLiteral("Alacak"));
    EXPECT_EQ(form->itemAt(1, QFormLayout::FieldRole)->widget(), ekran.aNot);
    EXPECT_EQ(form->itemAt(2, QFormLayout::SpanningRole)->widget(), ekran.aYalniz);
}

// Buttons and a label as members: a row's .Uye is not limited to widgets that hold a value.
struct TGezinmeEkrani : QWidget {
    QPushButton *aOnceki = nullptr, *aSonraki = nullptr;
    QLabel* aKim = nullptr;
};

// Buttons carry their captions; a line under an empty label keeps the field column when others
// stand beside it, and the last can leave the room after it empty.
TEST(FiltreBandiUyeleri, AButtonLineUnderAnEmptyLabelStaysInTheFieldColumn) {
    using E = TGezinmeEkrani;
    static constexpr TFiltreSatiri<E> kGezinme[] = {
        {.Uye = &E::aOnceki, .Grup = u"Belge", .Baslik = u"<", .Bayraklar = fbBosEtiket, .Degisince = fdYok},
        {.Uye = &E::aSonraki, .Grup = u"Belge", .Baslik = u">", .Bayraklar = fbYanina, .Degisince = fdYok},
        {.Uye = &E::aKim, .Grup = u"Belge", .Bayraklar = fbYanina | fbSonaBosluk, .Degisince = fdYok},
    };
    E ekran;
    auto* yerlesim = new QHBoxLayout(&ekran);
    TFiltreBandi bant(&ekran, yerlesim);
    bant.Kur(std::span<const TFiltreSatiri<E>>(kGezinme), &ekran);
    auto* form = static_cast<QFormLayout*>(yerlesim->itemAt(0)->widget()->layout());
    ASSERT_EQ(form->rowCount(), 1);
    // itemAt gives null for an empty cell, so these two checks show that the line takes neither
    // the label column nor the whole width.
    EXPECT_EQ(form->itemAt(0, QFormLayout::LabelRole), nullptr);
    EXPECT_EQ(form->itemAt(0, QFormLayout::SpanningRole), nullptr);
    auto* yan = qobject_cast<QBoxLayout*>(form->itemAt(0, QFormLayout::FieldRole)->layout());
    ASSERT_NE(yan, nullptr);
    // Three widgets and one spacer: fbSonaBosluk adds the spacer after aKim, whose own stretch
    // stays 0, so the spare room falls at the end of the line.
    ASSERT_EQ(yan->count(), 4);
    EXPECT_EQ(yan->itemAt(0)->widget(), ekran.aOnceki);
    EXPECT_EQ(yan->itemAt(2)->widget(), ekran.aKim);
    EXPECT_EQ(yan->stretch(2), 0);
    EXPECT_NE(yan->itemAt(3)->spacerItem(), nullptr);
    // A button takes .Baslik as its own text, so with fbBosEtiket the caption is still seen
    // although the label cell is empty.
    EXPECT_EQ(ekran.aOnceki->text(), QStringLiteral("<"));
    EXPECT_EQ(ekran.aSonraki->text(), QStringLiteral(">"));
}

// A value with its buttons after it, beside it or in a box of their own: the value takes the room the
// line leaves, the buttons keep theirs.
TEST(FiltreBandiUyeleri, AValueBeforeItsButtonsTakesTheRoom) {
    using E = TGezinmeEkrani;
    // fbIlkGenis is written on the second row but acts on the first editor of the line: aKim gets
    // stretch 1 and both buttons stay at 0.
    static constexpr TFiltreSatiri<E> kSatirlar[] = {
        {.Uye = &E::aKim, .Grup = u"Belge", .Baslik = u"Port", .Degisince = fdYok},
        {.Uye = &E::aOnceki,
         .Grup = u"Belge",
         .Baslik = u"<",
         .Bayraklar = fbYanina | fbIlkGenis,
         .Degisince = fdYok},
        {.Uye = &E::aSonraki, .Grup = u"Belge", .Baslik = u">", .Bayraklar = fbYanina, .Degisince = fdYok},
    };
    E ekran;
    auto* yerlesim = new QHBoxLayout(&ekran);
    TFiltreBandi bant(&ekran, yerlesim);
    bant.Kur(std::span<const TFiltreSatiri<E>>(kSatirlar), &ekran);
    auto* form = static_cast<QFormLayout*>(yerlesim->itemAt(0)->widget()->layout());
    ASSERT_EQ(form->rowCount(), 1);
    EXPECT_EQ(static_cast<QLabel*>(form->itemAt(0, QFormLayout::LabelRole)->widget())->text(), u"Port");
    auto* yan = qobject_cast<QBoxLayout*>(form->itemAt(0, QFormLayout::FieldRole)->layout());
    ASSERT_NE(yan, nullptr);
    ASSERT_EQ(yan->count(), 3);
    EXPECT_EQ(yan->itemAt(0)->widget(), ekran.aKim);
    EXPECT_EQ(yan->itemAt(2)->widget(), ekran.aSonraki);
    EXPECT_EQ(yan->stretch(0), 1);
    EXPECT_EQ(yan->stretch(1), 0);
    EXPECT_EQ(yan->stretch(2), 0);

    // In a box of their own too: a folder's editor with its browse button.
    static constexpr TFiltreSatiri<E> kKutulu[] = {
        {.Uye = &E::aKim, .Grup = u"Klasör", .Baslik = u"Konum", .Degisince = fdYok},
        {.Uye = &E::aOnceki,
         .Grup = u"Klasör",
         .Baslik = u"...",
         .Bayraklar = fbYanina | fbKutuda | fbIlkGenis,
         .Degisince = fdYok},
    };
    E kutulu;
    auto* dikey = new QVBoxLayout(&kutulu);
    TFiltreBandi kutuBandi(&kutulu, dikey);
    kutuBandi.Kur(std::span<const TFiltreSatiri<E>>(kKutulu), &kutulu);
    auto* kf = static_cast<QFormLayout*>(dikey->itemAt(0)->widget()->layout());
    ASSERT_EQ(kf->rowCount(), 1);
    // fbKutuda puts the line into a widget of its own, so the field cell gives a widget here,
    // where the line above without that flag gave a bare layout.
    QWidget* kutu = kf->itemAt(0, QFormLayout::FieldRole)->widget();
    ASSERT_NE(kutu, nullptr);
    auto* h = qobject_cast<QHBoxLayout*>(kutu->layout());
    ASSERT_NE(h, nullptr);
    // A widget's layout has margins by default; without them the boxed line keeps the same edges
    // as the form's other fields.
    EXPECT_EQ(h->contentsMargins(), QMargins());
    ASSERT_EQ(h->count(), 2);
    EXPECT_EQ(h->itemAt(0)->widget(), kutulu.aKim);
    EXPECT_EQ(h->itemAt(1)->widget(), kutulu.aOnceki);
    EXPECT_EQ(h->stretch(0), 1);
    EXPECT_EQ(h->stretch(1), 0);
}

} // namespace

// A button row carries its caption, runs the screen's routine on a click, and may stand beside the
// editors of the line before at a fixed width with a tool tip; a flat one is drawn as a link.
TEST(FiltreBandiUyeleri, ButtonRowsRunTheScreensRoutineWhereTheyStand) {
    // Counts the clicks for each button. aNot is inherited from TEkran, and a pointer to a base's
    // member converts to one of the derived type, so a row can still name it.
    struct TDugmeliEkran : TEkran {
        int Kur = 0, Hesap = 0;
    };
    // The button rows have no .Uye and are reached through Editor. Their routines cannot capture a
    // screen, since the table is constant and made before any; they are handed the one that was
    // given to Kur.
    static constexpr TFiltreSatiri<TDugmeliEkran> kDugmeler[] = {
        {.Uye = &TDugmeliEkran::aNot, .Grup = u"Döviz", .Baslik = u"Kur", .Degisince = fdYok},
        {.Grup = u"Döviz",
         .Baslik = u"...",
         .Ad = "aKurAl",
         .Bayraklar = fbYanina,
         .Tiklaninca = [](TDugmeliEkran& e) { ++e.Kur; },
         .Ipucu = u"Kuru getirir.",
         .Genislik = 28},
        {.Grup = u"Döviz",
         .Baslik = u"Hesapla",
         .Ad = "aHesapla",
         .Bayraklar = fbDuz,
         .Tiklaninca = [](TDugmeliEkran& e) { ++e.Hesap; }},
    };
    TDugmeliEkran ekran;
    auto* yerlesim = new QHBoxLayout(&ekran);
    TFiltreBandi bant(&ekran, yerlesim);
    bant.Kur(std::span<const TFiltreSatiri<TDugmeliEkran>>(kDugmeler), &ekran);

    auto* form = static_cast<QFormLayout*>(yerlesim->itemAt(0)->widget()->layout());
    ASSERT_EQ(form->rowCount(), 2);
    QLayout* yan = form->itemAt(0, QFormLayout::FieldRole)->layout();
    ASSERT_NE(yan, nullptr);
    ASSERT_EQ(yan->count(), 2);
    auto* kur = qobject_cast<QPushButton*>(yan->itemAt(1)->widget());
    ASSERT_NE(kur, nullptr);
    EXPECT_EQ(bant.Editor<QPushButton>(kDugmeler[1]), kur);
    EXPECT_EQ(kur->objectName(), QStringLiteral("aKurAl"));
    EXPECT_EQ(kur->text(), QStringLiteral("..."));
    EXPECT_EQ(kur->toolTip(), QStringLiteral("Kuru getirir."));
    // .Genislik is set as both minimum and maximum, so the layout can neither widen nor shrink the
    // button.
    EXPECT_EQ(kur->minimumWidth(), 28);
    EXPECT_EQ(kur->maximumWidth(), 28);
    EXPECT_FALSE(kur->isFlat());
    auto* hesapla = qobject_cast<QPushButton*>(form->itemAt(1, QFormLayout::SpanningRole)->widget());
    ASSERT_NE(hesapla, nullptr) << "a button carries its caption: no label beside it";
    EXPECT_EQ(hesapla->text(), QStringLiteral("Hesapla"));
    EXPECT_TRUE(hesapla->isFlat());

    // Unequal numbers of clicks, so that two buttons with exchanged routines would show in the
    // counts 2 and 1.
    kur->click();
    kur->click();
    hesapla->click();
    EXPECT_EQ(ekran.Kur, 2);
    EXPECT_EQ(ekran.Hesap, 1);
}

namespace {

struct TTurluEkran : QWidget {
    QLineEdit *aNo = nullptr, *aBanka = nullptr;
    QComboBox* aCins = nullptr;
};

} // namespace

// A screen of several kinds: each kind lays out its own rows (one member may stand under another
// caption on another kind), and an editor the screen made itself is placed as it is, not made again.
TEST(FiltreBandiUyeleri, TheKindsRowsPlaceTheEditorsTheScreenMadeAlready) {
    using E = TTurluEkran;
    // .Turler is a set of bits, bit n for kind n: 1u << 0 | 1u << 1 takes in kinds 0 and 1, 1u <<
    // 2 kind 2 alone. The two rows of aNo share no bit, so the editor is placed once, under one
    // caption. The row of aCins gives no .Turler and appears on each kind.
    static constexpr TFiltreSatiri<E> kSatirlar[] = {
        {.Uye = &E::aNo,
         .Grup = u"Belge",
         .Baslik = u"Çek No :",
         .Bayraklar = fbHazir,
         .Degisince = fdYok,
         .Turler = 1u << 0 | 1u << 1},
        {.Uye = &E::aNo,
         .Grup = u"Belge",
         .Baslik = u"Senet No :",
         .Bayraklar = fbHazir,
         .Degisince = fdYok,
         .Turler = 1u << 2},
        {.Uye = &E::aBanka,
         .Grup = u"Belge",
         .Baslik = u"Banka :",
         .Bayraklar = fbHazir,
         .Degisince = fdYok,
         .Turler = 1u << 0},
        {.Uye = &E::aCins, .Grup = u"Belge", .Baslik = u"Cins :", .Degisince = fdYok},
    };
    struct {
        int Tur;
        QStringList Basliklar;
    } const tablo[] = {
        {0, {QStringLiteral("Çek No :"), QStringLiteral("Banka :"), QStringLiteral("Cins :")}},
        {1, {QStringLiteral("Çek No :"), QStringLiteral("Cins :")}},
        {2, {QStringLiteral("Senet No :"), QStringLiteral("Cins :")}},
    };
    for (const auto& t : tablo) {
        // A new screen for each kind, so no editor still lies where another kind's rows put it.
        E ekran;
        // The pointer is kept aside and the length 9 set, so the test can see whether the editor
        // was exchanged or had its settings changed.
        auto* no = ekran.aNo = new QLineEdit(&ekran);
        no->setMaxLength(9);
        ekran.aBanka = new QLineEdit(&ekran);
        auto* form = new QFormLayout(new QGroupBox(&ekran));
        TFiltreBandi bant(&ekran, new QHBoxLayout(&ekran));
        bant.GrupFormu(QStringLiteral("Belge"), form);
        // The third argument is the kind; rows whose .Turler lacks its bit are passed over.
        bant.Kur(std::span<const TFiltreSatiri<E>>(kSatirlar), &ekran, t.Tur);
        QStringList basliklar;
        for (int r = 0; r < form->rowCount(); ++r)
            basliklar << static_cast<QLabel*>(form->itemAt(r, QFormLayout::LabelRole)->widget())->text();
        EXPECT_EQ(basliklar, t.Basliklar) << t.Tur;
        // The screen's own editor keeps what the screen gave it; the band made the one it was not given.
        EXPECT_EQ(ekran.aNo, no);
        EXPECT_EQ(ekran.aNo->maxLength(), 9);
        EXPECT_EQ(form->itemAt(0, QFormLayout::FieldRole)->widget(), no);
        ASSERT_NE(ekran.aCins, nullptr);
        // The row of aCins is the table's last and belongs to each kind, so its line is the last
        // one whatever the number of lines. It has no fbHazir: the band made this editor.
        EXPECT_EQ(form->itemAt(form->rowCount() - 1, QFormLayout::FieldRole)->widget(), ekran.aCins);
        // A row of another kind leaves the screen's editor where the screen put it.
        EXPECT_EQ(ekran.aBanka->parentWidget() == form->parentWidget(), t.Tur == 0) << t.Tur;
    }
}

namespace {

struct TKutuluEkran : QWidget {
    TcxTextEdit* aKod = nullptr;
    TvxLabel* aAdi = nullptr;
    TcxMemo* aNot = nullptr;
    std::array<TcxTextEdit*, 2> aOzel{};
};

// The editors a form made, by their names, in the order Tab visits them.
QStringList SekmeSirasi(QWidget* Form) {
    QStringList r;
    // The focus chain is a ring, so the walk ends when it comes back to Form. It also passes
    // through unnamed parts of the editors, which the name check leaves out.
    for (QWidget* w = Form->nextInFocusChain(); w && w != Form; w = w->nextInFocusChain())
        if (!w->objectName().isEmpty() && Form->isAncestorOf(w)) r << w->objectName();
    return r;
}

} // namespace

TEST(FiltreBandiUyeleri, APairInABoxOfItsOwnIsBuiltAsTheHandMadeOne) {
    using E = TKutuluEkran;
    static constexpr TFiltreSatiri<E> kSatirlar[] = {
        {.Uye = &E::aKod, .Grup = u"Kart", .Baslik = u"Kod", .Bayraklar = fbHazir, .Degisince = fdYok},
        {.Uye = &E::aAdi, .Grup = u"Kart", .Bayraklar = fbHazir | fbYanina | fbKutuda, .Degisince = fdYok},
        {.Uye = &E::aNot, .Grup = u"Kart", .Baslik = u"Not", .Bayraklar = fbHazir, .Degisince = fdYok},
    };
    // The same form by hand: the pair in a box made apart, its line going in after the note.
    const auto yap = [](E& e) {
        // Both forms start here with the same three editors made in the same order, so a
        // difference in tab order can come only from how they are placed.
        e.aKod = new TcxTextEdit(&e);
        e.aKod->setObjectName(QStringLiteral("aKod"));
        e.aAdi = new TvxLabel(&e);
        e.aAdi->setObjectName(QStringLiteral("aAdi"));
        e.aNot = new TcxMemo(&e);
        e.aNot->setObjectName(QStringLiteral("aNot"));
        auto* form = new QFormLayout(new QGroupBox(&e));
        (new QVBoxLayout(&e))->addWidget(form->parentWidget());
        return form;
    };
    E elle, bantla;
    QFormLayout* f1 = yap(elle);
    f1->addRow(QStringLiteral("Not"), elle.aNot);
    // The box has no parent while the pair goes in, so the two editors leave the form's window and
    // return with the box at insertRow. That puts them behind the note in the tab order, although
    // their line is the first on the form.
    auto* kutu = new QWidget;
    auto* yatay = new QHBoxLayout(kutu);
    yatay->setContentsMargins(0, 0, 0, 0);
    yatay->addWidget(elle.aKod);
    yatay->addWidget(elle.aAdi, 1);
    f1->insertRow(0, QStringLiteral("Kod"), kutu);

    // yap has already made the three editors, hence fbHazir on each row: the band places them and
    // must reproduce the order of the steps done by hand.
    QFormLayout* f2 = yap(bantla);
    TFiltreBandi bant(&bantla, bantla.layout());
    bant.GrupFormu(QStringLiteral("Kart"), f2);
    bant.Kur(std::span<const TFiltreSatiri<E>>(kSatirlar), &bantla);

    ASSERT_EQ(f2->rowCount(), 2);
    EXPECT_EQ(static_cast<QLabel*>(f2->itemAt(0, QFormLayout::LabelRole)->widget())->text(), u"Kod");
    QWidget* satir = f2->itemAt(0, QFormLayout::FieldRole)->widget();
    ASSERT_NE(satir, nullptr);
    auto* h = qobject_cast<QHBoxLayout*>(satir->layout());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->contentsMargins(), QMargins());
    ASSERT_EQ(h->count(), 2);
    EXPECT_EQ(h->itemAt(0)->widget(), bantla.aKod);
    EXPECT_EQ(h->itemAt(1)->widget(), bantla.aAdi);
    EXPECT_EQ(h->stretch(0), 0);
    // In a box the joined editor gets the spare width without fbGenis, as addWidget(elle.aAdi, 1)
    // gives it by hand; the code before it keeps its own width.
    EXPECT_EQ(h->stretch(1), 1);
    EXPECT_EQ(f2->itemAt(1, QFormLayout::FieldRole)->widget(), bantla.aNot);
    // Tab reaches the note first, as it does on the hand-made form.
    EXPECT_EQ(SekmeSirasi(&bantla), SekmeSirasi(&elle));
    // The order itself is checked too, since two equal lists alone would not show that the note
    // comes first.
    EXPECT_EQ(SekmeSirasi(&bantla).first(), u"aNot");
}

TEST(FiltreBandiUyeleri, AnArraysElementsArePlacedAsTheScreenMadeThem) {
    using E = TKutuluEkran;
    // A pointer to member cannot name one element of an array, so .Oge takes the place of .Uye and
    // UyeOgesi fetches the element by its index. Element 1 is named first: the lines follow the
    // rows, not the array.
    static constexpr TFiltreSatiri<E> kSatirlar[] = {
        {.Grup = u"Özel", .Baslik = u"Özel 2", .Degisince = fdYok, .Oge = UyeOgesi<E, &E::aOzel, 1>},
        {.Grup = u"Özel", .Baslik = u"Özel 1", .Degisince = fdYok, .Oge = UyeOgesi<E, &E::aOzel, 0>},
    };
    E ekran;
    // The array is filled before Kur. The rows have no fbHazir, yet the elements reached through
    // .Oge are placed as they are.
    for (TcxTextEdit*& e : ekran.aOzel)
        e = new TcxTextEdit(&ekran);
    auto* form = new QFormLayout(new QGroupBox(&ekran));
    TFiltreBandi bant(&ekran, new QHBoxLayout(&ekran));
    bant.GrupFormu(QStringLiteral("Özel"), form);
    bant.Kur(std::span<const TFiltreSatiri<E>>(kSatirlar), &ekran);
    ASSERT_EQ(form->rowCount(), 2);
    EXPECT_EQ(form->itemAt(0, QFormLayout::FieldRole)->widget(), ekran.aOzel[1]);
    EXPECT_EQ(form->itemAt(1, QFormLayout::FieldRole)->widget(), ekran.aOzel[0]);
    EXPECT_EQ(static_cast<QLabel*>(form->itemAt(1, QFormLayout::LabelRole)->widget())->text(), u"Özel 1");
    EXPECT_EQ(bant.Editor<TcxTextEdit>(kSatirlar[0]), ekran.aOzel[1]);
}

namespace {

struct TNotluEkran : QWidget {
    QComboBox *aTur = nullptr, *aSonuc = nullptr;
    QLineEdit* aKonu = nullptr;
    QPlainTextEdit* aNotlar = nullptr;
};

} // namespace

TEST(FiltreBandiUyeleri, MembersMadeInTheRowsOrderBesideOneTheScreenMadeAhead) {
    using E = TNotluEkran;
    // Each call writes out a whole row: group, caption and member, then for UyeAlani a length,
    // which limits aKonu to 20 characters, and a routine that sets the editor up. HazirAlan is for
    // an editor that the screen has already made.
    static constexpr TFiltreSatiri<E> kSatirlar[] = {
        UyeAlani<E>(u"Dosya", u"Tür", &E::aTur, 0, 0,
                    [](E& e) {
                        e.aTur->addItems({QStringLiteral("Dava"), QStringLiteral("İcra")});
                    }),
        UyeAlani<E>(u"Dosya", u"Konu", &E::aKonu, 20),
        UyeAlani<E>(u"Dosya", u"Notlar", &E::aNotlar),
        HazirAlan<E>(u"Dosya", u"Sonuç", &E::aSonuc),
    };
    E ekran;
    // The result is made first: its line comes last, its place in the tab order stays first.
    ekran.aSonuc = new QComboBox(&ekran);
    auto* form = new QFormLayout(new QGroupBox(&ekran));
    TFiltreBandi bant(&ekran, new QHBoxLayout(&ekran));
    bool degisti = false;
    bant.OnDegisti = [&](TFiltreDegisimi) { degisti = true; };
    bant.GrupFormu(QStringLiteral("Dosya"), form);
    // The address before Kur, to tell a ready editor that was placed from one that was made anew.
    const QComboBox* sonuc = ekran.aSonuc;
    bant.Kur(std::span<const TFiltreSatiri<E>>(kSatirlar), &ekran);

    ASSERT_TRUE(ekran.aTur && ekran.aKonu && ekran.aNotlar);
    EXPECT_EQ(ekran.aSonuc, sonuc) << "a ready editor is placed, not made again";
    EXPECT_EQ(ekran.aTur->count(), 2);
    EXPECT_EQ(ekran.aKonu->maxLength(), 20);
    ASSERT_EQ(form->rowCount(), 4);
    const QWidget* alanlar[] = {ekran.aTur, ekran.aKonu, ekran.aNotlar, ekran.aSonuc};
    const char16_t* basliklar[] = {u"Tür", u"Konu", u"Notlar", u"Sonuç"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form->itemAt(i, QFormLayout::FieldRole)->widget(), alanlar[i]) << i;
        EXPECT_EQ(static_cast<QLabel*>(form->itemAt(i, QFormLayout::LabelRole)->widget())->text(),
                  QString::fromUtf16(basliklar[i]));
    }
    EXPECT_EQ(bant.Editor<QPlainTextEdit>(kSatirlar[2]), ekran.aNotlar);

    // Named only now because SekmeSirasi lists widgets by name; the names do not change the tab
    // order, which follows from when the editors were made.
    ekran.aTur->setObjectName(QStringLiteral("aTur"));
    ekran.aKonu->setObjectName(QStringLiteral("aKonu"));
    ekran.aNotlar->setObjectName(QStringLiteral("aNotlar"));
    ekran.aSonuc->setObjectName(QStringLiteral("aSonuc"));
    // (the plain-text editor's own scroll parts follow it)
    EXPECT_EQ(SekmeSirasi(&ekran).mid(0, 4),
              (QStringList{QStringLiteral("aSonuc"), QStringLiteral("aTur"), QStringLiteral("aKonu"),
                           QStringLiteral("aNotlar")}));

    // Changes each of the three editors the band made: the list moves from its first item to the
    // second, the two texts from empty to one letter.
    ekran.aTur->setCurrentIndex(1);
    ekran.aKonu->setText(QStringLiteral("x"));
    ekran.aNotlar->setPlainText(QStringLiteral("y"));
    EXPECT_FALSE(degisti) << "these lines run nothing when they change";
}
