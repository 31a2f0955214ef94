// Codes shown as names: the grid column's lookup on the shared data module's lists, the filtering
// lookup of group codes with its pick list, and the rate editor kept as it is when asked.
#include "modules/documents/screens/KodLookuplari.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/common/Ortak.h"
#include "platform/data/MemData.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxFilterLookup.h"

using namespace KodLookuplari;
using OrtakIslemler::TOrtak;

namespace {

// Puts a data module on the test database into the global Ortak, where the functions under test
// find their lists. The design object gets its database before the module is built on it.
class KodLookuplariTest : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        fTasarim.SetDefaultDatabase(&Db());
        fOrtak = std::make_unique<TOrtak>(&fTasarim, nullptr);
        OrtakIslemler::Ortak = fOrtak.get();
    }
    void TearDown() override {
        // Taken down in reverse: first the global pointer, then the module, then the database it
        // worked on, so nothing is left pointing at a destroyed object.
        OrtakIslemler::Ortak = nullptr;
        fOrtak.reset();
        fTasarim.SetDefaultDatabase(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    VeriTasarimi::TVeriTAsarimi fTasarim;
    std::unique_ptr<TOrtak> fOrtak;
};

TEST_F(KodLookuplariTest, GrupSutunu) {
    TcxGridTableView v;
    auto* c = v.CreateColumn(QStringLiteral("DEPO"));
    TcxLookupComboBoxProperties p, pivot;
    // The column must have its properties before the call, since GrupSutunuAyarla fills those in.
    // The test sees the result through p, and the optional pivot properties receive the same
    // setup.
    c->SetProperties(&p);
    GrupSutunuAyarla(c, 52, &pivot);
    EXPECT_EQ(p.ListSource, &fOrtak->Lookuplar.dsDepolar);
    EXPECT_EQ(p.KeyFieldNames, QStringLiteral("DEPO_KODU"));
    EXPECT_EQ(pivot.ListFieldNames, QStringLiteral("DEPO_ADI"));
    GrupSutunuAyarla(c, 57, nullptr);
    EXPECT_EQ(p.ListSource, &fOrtak->Lookuplar.dsOzelKodlar7);
    GrupSutunuAyarla(c, 47, nullptr);
    EXPECT_EQ(p.ListFieldNames, QStringLiteral("ADI_SOYADI"));
    GrupSutunuAyarla(c, 10, nullptr); // no list for 10
    // p still held the list of kind 47, so the empty values prove that an unknown kind clears the
    // old lookup and does not merely skip it.
    EXPECT_EQ(p.ListSource, nullptr);
    EXPECT_TRUE(p.KeyFieldNames.isEmpty());
    EXPECT_TRUE(p.ListFieldNames.isEmpty());
}

TEST_F(KodLookuplariTest, FiltreliGrupLookupu) {
    BelgeTest::Calistir(
        Db(), {QStringLiteral("DELETE FROM GRUPLAR"),
               QStringLiteral(
                   "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (13, 'B2', 'Bölge 2')")});
    TvxMemData liste;
    liste.FieldDefs().Add(QStringLiteral("Kod"), ftString, 30);
    liste.FieldDefs().Add(QStringLiteral("Aciklama"), ftString, 60);
    liste.CreateDataSet();
    liste.AppendRecord({QStringLiteral("B2"), QStringLiteral("Bölge 2")});
    TDataSource kaynak;
    kaynak.SetDataSet(&liste);

    MurvaExpress::TvxFilterLookupProperties p;
    FiltreliLookupAyarla(&p, 13, nullptr); // no source: untouched
    EXPECT_TRUE(p.KeyFieldNames.isEmpty());
    FiltreliLookupAyarla(&p, 13, &kaynak);
    EXPECT_EQ(p.KeyFieldNames, QStringLiteral("Kod"));
    // The group kind is kept in Tag and comes back as AltTur in the pick request below, so 13 can
    // be followed all the way through.
    EXPECT_EQ(p.Tag, 13);
    ASSERT_EQ(p.ListColumns.size(), 2);
    EXPECT_EQ(p.ListColumns[0].Caption, QStringLiteral("AÇIKLAMA"));
    EXPECT_EQ(p.ListColumns[0].Width, 350);
    ASSERT_EQ(p.FiltreAlanlari.Count(), 2);
    EXPECT_EQ(p.FiltreAlanlari.Items(0)->FiltreTipi, MurvaExpress::lftBastan);
    EXPECT_EQ(p.Buttons.size(), 2);
    EXPECT_TRUE(p.ImmediatePost);

    // The pick list is a global callback. This one logs the request and always chooses B2; it
    // refers to a local list, so it is removed at the end of the test.
    QList<KodGirisi::TSecimIstegi> istekler;
    KodGirisi::SecimListesiAyarla(KodGirisi::slGrup, [&](const KodGirisi::TSecimIstegi& i, QString& k) {
        istekler << i;
        k = QStringLiteral("B2");
        return true;
    });
    // The editor owns a copy of p, so the button and new-item handlers have to work from the
    // copied properties and the editor passed to them.
    MurvaExpress::TvxFilterLookup e(std::make_unique<MurvaExpress::TvxFilterLookupProperties>(p), nullptr,
                                    false);
    e.Properties()->OnButtonClick(&e, 0); // only the added button acts
    EXPECT_TRUE(istekler.isEmpty());
    e.Properties()->OnButtonClick(&e, 1);
    ASSERT_EQ(istekler.size(), 1);
    EXPECT_EQ(istekler[0].AltTur, 13);
    EXPECT_EQ(e.EditValue().toString(), QStringLiteral("B2"));
    Variant yazilan(QStringLiteral("böl"));
    bool eklendi = false;
    // "böl" is typed text and not a code. The handler sends it through the pick list and puts the
    // chosen code B2 in its place.
    e.Properties()->OnYeniOgeEkle(&e, yazilan, eklendi);
    EXPECT_EQ(yazilan.toString(), QStringLiteral("B2"));
    KodGirisi::SecimListesiAyarla(KodGirisi::slGrup, {});
}

TEST_F(KodLookuplariTest, DovizKuruEditoruKorunur) {
    TcxCurrencyEdit e;
    e.SetEditValue(Currency(7));
    DovizKuruEditorDoldur(&e, QStringLiteral("USD"), {}, true, 45000);
    // Neither call may write to the editor: the first passes true with a day, this one false with
    // an empty date. The single check for 7 covers both.
    DovizKuruEditorDoldur(&e, QStringLiteral("USD"), {}, false, TDateTime());
    EXPECT_EQ(Donusumler::VarPara(e.EditValue()), Currency(7));
}

} // namespace
