// The document screen edits one document model: what its lines carry beside their cells (row ids,
// the quantity carried over from the source document) follows the lines when the empty ones leave
// before the save.
#include "modules/documents/screens/Frame_Fatura.h"

#include "platform/ui/Editors.h"
#include "tests/modules/documents/screens/FaturaEkraniTesti.h"

using namespace BelgeTest;
using namespace FaturaTurleri;

namespace {

class FaturaBelgeModeliTest : public TFaturaEkraniTesti {
protected:
    void SetUp() override {
        TFaturaEkraniTesti::SetUp();
        Calistir(Db(),
                 {QStringLiteral("UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN) "
                                 "VALUES ('BM1', 'KALEM', 'ADET', '20') MATCHING (STOK_KODU)"),
                  QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI) VALUES ('BMC', 'MODEL LTD') "
                                 "MATCHING (KODU)")});
    }
};

// A converted line of 8 where its source had 5, after an empty line: the empty line goes, and the
// question about the quantity is asked of the line it belongs to (refused: nothing is saved).
TEST_F(FaturaBelgeModeliTest, BosSatirSilininceAktarilanMiktarSatiriniIzler) {
    TFatura& f = Ekran(ftSatis);
    f.Bas.aCariKodu_BH->SetEditValue(Variant(QStringLiteral("BMC")));
    f.aCariKodu_BHExit();
    f.SatirlariTemizle();
    FaturaSatiri::TSatirHucreleri s = OrnekSatir(QStringLiteral("BM1"), 8, 10, 20, QStringLiteral("KALEM"));
    f.Hesap.Satirlar = {FaturaSatiri::TSatirHucreleri(), s};
    f.grFaturaSatirID = {0, 0};
    f.grAktarilanMiktar = {0, 5};
    f.Hesap.SatirHesapla(1, FaturaSatiri::grMiktar);
    f.Kalemler.grFaturaModel->Yenile();
    f.FrameKontrol1->SetModified(true);
    fMesajlar.Cevap = Kitaplik::dgHayir;
    const int once = Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE")).toInt();
    EXPECT_FALSE(f.Kaydet());
    fMesajlar.Cevap = Kitaplik::dgTanimsiz;
    EXPECT_FALSE(
        fMesajlar.Al().filter(QStringLiteral("DÖNÜŞTÜRÜLEN BELDE YAZILI MİKTAR'DAN FAZLA")).isEmpty());
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE")).toInt(), once);
    ASSERT_EQ(f.SatirSayisi(), 1);
    EXPECT_EQ(f.grAktarilanMiktar, std::vector<double>{5});
    EXPECT_EQ(f.grFaturaSatirID.size(), 1u);
}

} // namespace
