// The roles the document engine asks of the screens: each installed on its own or all at once, the
// base answering while none is.
#include "modules/documents/BelgeEkranlariArayuzu.h"
#include "tests/modules/documents/SahteBelgeEkranlari.h"

#include <gtest/gtest.h>

using namespace OrtakIslemler;

namespace {

struct TYevmiyeRolu final : TYevmiyeGosterimArayuzu {
    QList<int> Gosterilen;
    void YevmiyeKaydiGoster(int IslemID) override { Gosterilen << IslemID; }
};

struct TDosyaRolu final : TDosyaErisimArayuzu {
    int Acilan = 0;
    void DosyalariAc(int IslemID, int, const QString&, TDateTime) override { Acilan = IslemID; }
};

} // namespace

TEST(BelgeBaglami, RolesAreInstalledOneByOneOrAllAtOnce) {
    {
        TSahteBelgeEkranlari hepsi;
        YevmiyeGosterimi().YevmiyeKaydiGoster(7);
        EkranGecisleri().YeniKayitKomutu();
        EXPECT_EQ(hepsi.Yevmiyeler, QList<int>{7});
        EXPECT_EQ(hepsi.YeniKayit, 1);
        EXPECT_EQ(&DosyaErisimi(), static_cast<TDosyaErisimArayuzu*>(&hepsi));
        EXPECT_EQ(&EBelgeSorgusu(), static_cast<TEBelgeSorguArayuzu*>(&hepsi));

        // A role installed on its own takes that role only.
        TYevmiyeRolu yevmiye;
        YevmiyeGosterimiAyarla(&yevmiye);
        YevmiyeGosterimi().YevmiyeKaydiGoster(8);
        EkranGecisleri().YeniKayitKomutu();
        EXPECT_EQ(yevmiye.Gosterilen, QList<int>{8});
        EXPECT_EQ(hepsi.Yevmiyeler, QList<int>{7});
        EXPECT_EQ(hepsi.YeniKayit, 2);
        YevmiyeGosterimiAyarla(nullptr);
    }
    // Gone: every role answers with its base.
    EXPECT_NE(&EkranGecisleri(), nullptr);
    EXPECT_EQ(EkranGecisleri().VarsayilanEntegreAyari(), 0);
    QString kod;
    EXPECT_FALSE(EkranGecisleri().StokListesindenSec(QStringLiteral("869"), kod));
    TDosyaRolu dosya;
    DosyaErisimiAyarla(&dosya);
    DosyaErisimi().DosyalariAc(12, 1, QStringLiteral("A-1"), TDateTime());
    EXPECT_EQ(dosya.Acilan, 12);
    DosyaErisimiAyarla(nullptr);
    DosyaErisimi().DosyalariAc(13, 1, QStringLiteral("A-1"), TDateTime());
    EXPECT_EQ(dosya.Acilan, 12);
}
