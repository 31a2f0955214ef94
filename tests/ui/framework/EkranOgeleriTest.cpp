// The firm's captions on a screen's own layout items (not on those of an embedded frame), and the
// refresh of its plain code editors.
#include "ui/framework/EkranOgeleri.h"
#include "platform/ui/LayoutControl.h"
#include "tests/ui/framework/KitOrtami.h"
#include "ui/framework/MurvaFrames.h"

#include <QVBoxLayout>

namespace {

using KitTest::Ayarlar;

class EkranOgeleriTest : public KitTest::TKitTesti {};

TEST_F(EkranOgeleriTest, BasliklarVeGorunurluk) {
    Ayarlar().Degerler.insert(QStringLiteral("OZEL_KOD3"), QStringLiteral("Proje"));
    TOlcekliFrame ekran;
    auto* lc = new TdxLayoutControl(&ekran);
    auto* grup = lc->Items()->CreateGroup(QStringLiteral("Özel Kodlar"));
    grup->SetName(QStringLiteral("LOZELKODLARGRUP"));
    auto* k3 = grup->CreateItem(QStringLiteral("Özel Kod 3"), new TcxTextEdit);
    k3->SetName(QStringLiteral("lozelkod3"));
    auto* k4 = grup->CreateItem(QStringLiteral("Özel Kod 4"), new TcxTextEdit);
    k4->SetName(QStringLiteral("LOZELKOD4"));
    auto* diger = grup->CreateItem(QStringLiteral("Başka"), new TcxTextEdit);
    diger->SetName(QStringLiteral("LBASKA"));
    // A frame embedded in the screen keeps its own items for its own call.
    auto* ic = new TOlcekliFrame(&ekran);
    auto* lc2 = new TdxLayoutControl(ic);
    auto* icK4 = lc2->Items()->CreateItem(QStringLiteral("Özel Kod 4"), new TcxTextEdit);
    icK4->SetName(QStringLiteral("LOZELKOD4"));

    EkranOgeleri::OzelKodBasliklariniAyarla(&ekran);
    EXPECT_EQ(k3->Caption(), QStringLiteral("Proje"));
    EXPECT_TRUE(k3->Visible());
    EXPECT_FALSE(k4->Visible());
    EXPECT_EQ(k4->Caption(), QStringLiteral("Özel Kod 4"));
    EXPECT_TRUE(grup->Visible());
    EXPECT_EQ(diger->Caption(), QStringLiteral("Başka"));
    EXPECT_TRUE(icK4->Visible());

    Ayarlar().Degerler.clear();
    EkranOgeleri::OzelKodBasliklariniAyarla(&ekran);
    EXPECT_FALSE(grup->Visible());
    EXPECT_EQ(k3->Caption(), QStringLiteral("Proje")); // an empty caption leaves the last one
}

struct TTuretilmis : KodGirisi::TvxKodEdit {};

TEST_F(EkranOgeleriTest, ButonEditleriYenileSadeceKodEditorleri) {
    TOlcekliFrame ekran;
    auto* a = new KodGirisi::TvxKodEdit(&ekran);
    auto* b = new TTuretilmis;
    b->setParent(&ekran);
    int ac = 0, bc = 0;
    a->OnExit = [&](KodGirisi::TvxKodEdit*) { ++ac; };
    b->OnExit = [&](KodGirisi::TvxKodEdit*) { ++bc; };
    EkranOgeleri::ButonEditleriYenile(&ekran);
    EXPECT_EQ(ac, 1);
    EXPECT_EQ(bc, 0);
    EkranOgeleri::ButonEditleriYenile(nullptr); // no active screen: nothing
    EXPECT_EQ(ac, 1);
}

} // namespace
