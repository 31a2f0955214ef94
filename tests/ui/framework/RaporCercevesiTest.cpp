// The report frame's declared filter band: groups made on first mention in order, each criterion's
// editor handed to its member with its caption, items, default and name, and a change of a
// criterion that says so emptying the grid; a declared column that is typed into; and the busy
// cursor of a report's preparation taken down when it fails.
#include "ui/framework/RaporCercevesi.h"

#include "platform/ui/Editors.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/KumSaatiKapsami.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace RaporCercevesi;

namespace {

// A small report whose constructor turns two declared tables into a filter band and grid columns.
// KriterleriKur reads kKriterler row by row and fills the members it points to, and SutunlariKur
// does the same job for the grid from kSutunlar. The tests build a fresh instance each and then
// read the editors through these public members.
class TOrnekRapor : public TRaporCercevesi {
public:
    TOrnekRapor()
        : TRaporCercevesi(QStringLiteral("ÖRNEK"), QStringLiteral("Örnek"), TFrameKomutlari{fkHazirla}) {
        using T = TOrnekRapor;
        // The order of the rows decides the order of groups and of lines within a group. aNot
        // names "Cari Hesap" again after the "Seçenekler" rows and still joins the first group.
        // The type of the member pointed to decides which editor is made.
        static constexpr TUyeKriteri<T> kKriterler[] = {
            {&T::aKod, {.Grup = u"Cari Hesap", .Baslik = u"Cari Hesap", .Uzunluk = 12, .EditorAdi = "aKod"}},
            {&T::aUnvan, {.Grup = u"Cari Hesap"}},
            {&T::aTarih, {.Grup = u"Tarih Aralığı", .Varsayilan = MurvaExpress::tadTumKayitlar}},
            {&T::aTip,
             {.Grup = u"Seçenekler",
              .Baslik = u"Tip",
              .Varsayilan = 1,
              .Secenekler = u"-1=Tümü;0=Alınan;1=Verilen"}},
            {&T::aDurum,
             {.Grup = u"Seçenekler", .Baslik = u"Durum", .Secenekler = u"Tümü;Açık", .Temizler = true}},
            {&T::aBorclu, {.Grup = u"Seçenekler", .Baslik = u"Borçlular", .Varsayilan = 1, .Temizler = true}},
            {&T::aNot,
             {.Grup = u"Cari Hesap", .Baslik = u"Not", .Uzunluk = 5},
             [](T& e) { e.aNot->setText(QStringLiteral("hazır")); }},
            {&T::aVade1, {.Grup = u"Vade", .Baslik = u"Vade"}},
            {&T::aVade2, {.Grup = u"Vade", .Yanina = true}},
            {&T::aVade3, {.Grup = u"Vade", .Yanina = true}},
            {&T::aSifirla, {.Grup = u"Vade", .Baslik = u"Sıfırla :", .BaslikSolda = true}},
        };
        // This has to run in the body of the derived constructor: the members' nullptr
        // initialisers run after the base constructor, so editors stored any earlier would be
        // wiped.
        KriterleriKur(*this, kKriterler);
        SutunlariKur(std::span<const MurvaExpress::TListeSutunu>(kSutunlar));
    }

    static constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
        {.Alan = "KODU", .Baslik = u"KODU"},
        {.Alan = "ACIKLAMA", .Baslik = u"AÇIKLAMA", .Duzenlenir = true},
    };
    KodGirisi::TvxKodEdit* aKod = nullptr;
    TcxLabel* aUnvan = nullptr;
    MurvaExpress::TvxTarihAraligi* aTarih = nullptr;
    QComboBox *aTip = nullptr, *aDurum = nullptr;
    QCheckBox* aBorclu = nullptr;
    QLineEdit* aNot = nullptr;
    MurvaExpress::TvxDateEdit *aVade1 = nullptr, *aVade2 = nullptr, *aVade3 = nullptr;
    QCheckBox* aSifirla = nullptr;
};

// Describes each row of a group as "caption:class", or just "class" when the editor spans the row,
// so that a whole layout can be compared as a list of strings. The group must have a QFormLayout,
// since the cast is not checked.
QStringList Satirlar(QGroupBox* Grup) {
    QStringList l;
    auto* f = static_cast<QFormLayout*>(Grup->layout());
    for (int i = 0; i < f->rowCount(); ++i) {
        // itemAt gives null when the row has no caption, and that is what sends the next line to
        // the spanning role instead of the field role.
        QLayoutItem* etiket = f->itemAt(i, QFormLayout::LabelRole);
        QLayoutItem* alan = f->itemAt(i, etiket ? QFormLayout::FieldRole : QFormLayout::SpanningRole);
        QString s = etiket ? static_cast<QLabel*>(etiket->widget())->text() + u':' : QString();
        // layout() is non-null only for a nested layout, which is how editors placed side by side
        // are told from a single widget; their class names are joined with '+'.
        if (QLayout* yatay = alan->layout()) {
            QStringList yan;
            for (int k = 0; k < yatay->count(); ++k)
                yan << QString::fromLatin1(yatay->itemAt(k)->widget()->metaObject()->className());
            l << s + yan.join(u'+');
        } else
            l << s + QString::fromLatin1(alan->widget()->metaObject()->className());
    }
    return l;
}

} // namespace

TEST(RaporCercevesi, DeclaredCriteriaMakeTheirGroupsAndEditorsInOrder) {
    TOrnekRapor r;
    // The search stays at direct children, so a group box inside one of the editors could not slip
    // into the list.
    const QList<QGroupBox*> gruplar = r.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
    QStringList basliklar;
    for (QGroupBox* g : gruplar)
        basliklar << g->title();
    // An assertion rather than an expectation, because the lines below index gruplar up to 3.
    ASSERT_EQ(basliklar, (QStringList{"Cari Hesap", "Tarih Aralığı", "Seçenekler", "Vade"}));
    EXPECT_EQ(Satirlar(gruplar[0]),
              (QStringList{"Cari Hesap:KodGirisi::TvxKodEdit", "TcxLabel", "Not:QLineEdit"}));
    EXPECT_EQ(Satirlar(gruplar[1]), (QStringList{"MurvaExpress::TvxTarihAraligi"}));
    EXPECT_EQ(Satirlar(gruplar[2]), (QStringList{"Tip:QComboBox", "Durum:QComboBox", "QCheckBox"}));
    // aVade2 and aVade3 are marked Yanina, so they share the row that aVade1 opened. The double
    // colon after "Sıfırla" is the caption's own plus the one Satirlar adds.
    EXPECT_EQ(
        Satirlar(gruplar[3]),
        (QStringList{"Vade:MurvaExpress::TvxDateEdit+MurvaExpress::TvxDateEdit+MurvaExpress::TvxDateEdit",
                     "Sıfırla ::QCheckBox"}));
    EXPECT_EQ(gruplar[3]->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 2)
        << "no caption left over";
    // With BaslikSolda the caption goes to a label on the left and the box itself stays without
    // text; aBorclu, which lacks the flag, carries its caption itself.
    EXPECT_TRUE(r.aSifirla->text().isEmpty());

    ASSERT_NE(r.aKod, nullptr);
    EXPECT_EQ(r.aKod->objectName(), "aKod");
    EXPECT_EQ(r.aKod->Properties()->MaxLength, 12);
    EXPECT_EQ(r.aNot->maxLength(), 5);
    EXPECT_EQ(r.aNot->text(), "hazır") << "the row's own setup ran";
    EXPECT_EQ(r.aTarih->GetDonem(), MurvaExpress::tadTumKayitlar);
    ASSERT_EQ(r.aTip->count(), 3);
    // The default is matched against the values, not the positions: 1 picks "1=Verilen" at index
    // 2, while index 1 would have been "Alınan".
    EXPECT_EQ(r.aTip->currentText(), "Verilen");
    EXPECT_EQ(r.aTip->itemData(0).toInt(), -1);
    // No default is declared for this row, so the first item is the current one.
    EXPECT_EQ(r.aDurum->currentText(), "Tümü");
    EXPECT_FALSE(r.aDurum->itemData(1).isValid()) << "a plain list carries no values";
    EXPECT_EQ(r.aBorclu->text(), "Borçlular");
    EXPECT_TRUE(r.aBorclu->isChecked());
}

TEST(RaporCercevesi, ACriterionThatSaysSoEmptiesTheGridWhenItChanges) {
    TOrnekRapor r;
    // Empties the grid before adding the row, so the count is exactly 1 whatever the step before
    // left behind.
    const auto doldur = [&] {
        r.Temizle();
        r.Yaz(r.SatirEkle(), r.Grid()->Columns(0), Variant(QStringLiteral("K1")));
    };
    doldur();
    // aTip starts at index 2, so this is a real change; its row has no Temizler, and the record
    // must survive it.
    r.aTip->setCurrentIndex(0);
    EXPECT_EQ(r.Grid()->RecordCount(), 1);
    r.aDurum->setCurrentIndex(1);
    EXPECT_EQ(r.Grid()->RecordCount(), 0);
    doldur();
    // The box starts checked through its default of 1. Setting the state it already has would emit
    // no signal and prove nothing.
    r.aBorclu->setChecked(false);
    EXPECT_EQ(r.Grid()->RecordCount(), 0);
}

TEST(RaporCercevesi, ADeclaredColumnIsReadOnlyUnlessTypedInto) {
    TOrnekRapor r;
    EXPECT_TRUE(r.Grid()->ColumnByName(QStringLiteral("KODU"))->ReadOnly());
    EXPECT_FALSE(r.Grid()->ColumnByName(QStringLiteral("ACIKLAMA"))->ReadOnly());
}

namespace {

// Stands in for the screen and keeps the busy cursor levels as a stack: opening appends a
// description, closing takes off the latest. A close with nothing open is ignored, since
// removeLast needs a list that is not empty.
struct TKumSaatiSayaci final : Kitaplik::TEkranArayuzu {
    QStringList Seviyeler; // the descriptions of the levels on show
    void KumSaati(bool Ac, const QString& Aciklama, bool) override {
        if (Ac)
            Seviyeler << Aciklama;
        else if (!Seviyeler.isEmpty())
            Seviyeler.removeLast();
    }
};

} // namespace

TEST(RaporCercevesi, TheBusyCursorOfAPreparationIsTakenDownWhenItEndsOrFails) {
    TKumSaatiSayaci sayac;
    // Null when no interface was installed. Whatever was there is put back at the end, because
    // sayac is a local and must not stay installed after the test returns.
    Kitaplik::TEkranArayuzu* const onceki =
        Kitaplik::EkranArayuzuKurulu() ? &Kitaplik::EkranArayuzu() : nullptr;
    Kitaplik::EkranArayuzunuAyarla(&sayac);
    {
        const MurvaExpress::TKumSaatiKapsami dis(QStringLiteral("Hazırlanıyor..."));
        try {
            // The exception leaves this block, so the destructor of ic runs before the handler is
            // entered, and only the outer level is left at the check after the catch.
            const MurvaExpress::TKumSaatiKapsami ic(QStringLiteral("Liste Hazırlanıyor"));
            EXPECT_EQ(sayac.Seviyeler,
                      QStringList({QStringLiteral("Hazırlanıyor..."), QStringLiteral("Liste Hazırlanıyor")}));
            throw std::runtime_error("sorgu hatası");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(sayac.Seviyeler, QStringList{QStringLiteral("Hazırlanıyor...")});
    }
    EXPECT_TRUE(sayac.Seviyeler.isEmpty());
    Kitaplik::EkranArayuzunuAyarla(onceki);
}
