// Opening the document of a grid row: the kind's screen class, registered by the test as a wing
// would, is made once, shown in the work area and told to load the document; rows that open
// nothing leave everything as it was.
#include "modules/documents/screens/BelgeAcici.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/ui/framework/MesajKaydi.h"
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

// A cash expense voucher as its wing would register it.
class TBazIslemGenel_KasaGider : public TOlcekliFrame {
    Q_OBJECT
public:
    TBazIslemGenel_KasaGider() {
        Kontrol = new TFrameKontrol(this);
        Kontrol->OnAc = [this](QObject*, int32_t& Id) { Acilanlar << Id; };
    }
    TFrameKontrol* Kontrol;
    QList<int> Acilanlar;
};

namespace {

using TMesajlar = TMesajKaydi;

// The main window's opener: it shows the screens it allows with their title and commands.
struct TAna final : TAnaPencereArayuzu {
    QList<TFrameKontrol*> Gosterilenler;
    bool Izin = true;
    void FrameKomutMesaji(int) override {}
    void FrameGoster(TFrameKontrol* K, bool) override {
        Gosterilenler << K;
        if (Izin) FrameEkranindaGoster(&FrameSinifi<TBazIslemGenel_KasaGider>(), true, true, false);
    }
};

class BelgeAciciTest : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
        FrameEkraniAyarla(&Panel);
        ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_KasaGider>());
        Gorunum.CreateColumn(QStringLiteral("ISLEM_ID"));
        Gorunum.SetRecordCount(1);
    }
    void TearDown() override {
        AnaPencereAyarla(nullptr);
        FrameleriSerbestBirak();
        FrameEkraniAyarla(nullptr);
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    TMesajlar Mesaj;
    QWidget Panel;
    TcxGridTableView Gorunum;
};

TEST_F(BelgeAciciTest, TurunEkraniTekOrnekleAcilir) {
    BelgeAcici::SatirBelgesiniAc(5, 53, &Gorunum); // no focused row: nothing
    EXPECT_FALSE(FrameBul(&FrameSinifi<TBazIslemGenel_KasaGider>()));
    Gorunum.SetFocusedRecordIndex(0);
    BelgeAcici::SatirBelgesiniAc(5, 53, &Gorunum);
    BelgeAcici::SatirBelgesiniAc(6, 96, &Gorunum); // both cash kinds open the same screen
    auto* ekran = qobject_cast<TBazIslemGenel_KasaGider*>(FrameBul(&FrameSinifi<TBazIslemGenel_KasaGider>()));
    ASSERT_TRUE(ekran);
    EXPECT_EQ(ekran->Acilanlar, (QList<int>{5, 6}));
    EXPECT_EQ(ekran->parentWidget(), &Panel);

    for (const auto& [id, tur] : {std::pair{0, 53}, {7, 66}, {7, 135}, {7, 13}}) // 13: no wing registered it
        BelgeAcici::SatirBelgesiniAc(id, tur, &Gorunum);
    BelgeAcici::TeleMarketSiparisiAc(7, 53, &Gorunum);
    ASSERT_EQ(ekran->Acilanlar.size(), 2);
    EXPECT_TRUE(Mesaj.Mesajlar.isEmpty());

    BelgeAcici::BelgeyiAc(8, 53); // a caller that checked its focused row itself
    EXPECT_EQ(ekran->Acilanlar.last(), 8);

    BelgeAcici::SatirBelgesiniAc(7, 55, &Gorunum, 5);
    EXPECT_EQ(Mesaj.Mesajlar,
              (QStringList{QStringLiteral("BİLGİ|Açılış değerlerine Ulaşmak için ilgili bölüme gidiniz.")}));
}

// With the main window there, the screen is shown through its opener, as from the ribbon; a screen
// the user may not open there loads nothing.
TEST_F(BelgeAciciTest, AnaPencereninAcicisiyleGosterilir) {
    TAna ana;
    AnaPencereAyarla(&ana);
    ana.Izin = false;
    BelgeAcici::BelgeyiAc(5, 53);
    auto* ekran = qobject_cast<TBazIslemGenel_KasaGider*>(FrameBul(&FrameSinifi<TBazIslemGenel_KasaGider>()));
    ASSERT_TRUE(ekran);
    EXPECT_EQ(ana.Gosterilenler, QList<TFrameKontrol*>{ekran->Kontrol});
    EXPECT_TRUE(ekran->Acilanlar.isEmpty());
    ana.Izin = true;
    BelgeAcici::BelgeyiAc(6, 53);
    EXPECT_EQ(ana.Gosterilenler.size(), 2);
    EXPECT_EQ(AktifFrameKontrol(), ekran->Kontrol);
    EXPECT_EQ(ekran->Acilanlar, QList<int>{6});
}

} // namespace

#include "BelgeAciciTest.moc"
#include "core/lib/KitaplikOturum.h"
