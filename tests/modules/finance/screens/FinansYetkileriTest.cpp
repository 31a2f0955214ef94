// The rights of the cash and bank screens as a logged-in user meets them: a user who holds the
// right goes on without a word, one who lacks it is told so and nothing opens or is saved.
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/finance/screens/FinansModulu.h"
#include "modules/finance/screens/Form_BankaFisi.h"
#include "modules/finance/screens/Form_BankaListeHizliDetay.h"
#include "modules/finance/screens/Form_KasaDetay.h"
#include "modules/finance/screens/Form_TaksitDetay.h"
#include "modules/finance/screens/Frame_BankaHesapListesi.h"
#include "modules/finance/screens/Frame_KasaListesi.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/CerceveModulu.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

using namespace KartTest;
using namespace YetkiKontrol;

namespace {

const QString kRed = QStringLiteral("YETKİNİZ YOK !|Bu bölüm için Ekleme/Kayıt yetkiniz bulunmamaktadır.");

// Who the user is: access only, the save right of the screen itself, or the full-rights group.
enum TKullanici { kuSadeceErisim, kuKayitYetkili, kuTamYetkili };

class FinansYetkileri : public ::testing::TestWithParam<TKullanici> {
protected:
    void SetUp() override {
        CerceveModulunuKaydet();
        BelgelerModulunuKaydet();
        FinansModulunuKaydet();
        ModulKaydi::YetkileriTanit();
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
    }
    void TearDown() override {
        YetkiBilgileriniTemizle();
        YetkiEkranlariniTemizle();
        YetkilerYuklendiAyarla(false);
        TestSupport::basarisizsaModallariKapat();
    }
    // The user's rights on one screen of a module, as the login loads them.
    void Yetkilendir(TYetkiModul Modul, int32_t EkranKodu) {
        YetkiBilgileriniTemizle();
        switch (GetParam()) {
        case kuSadeceErisim:
            YetkiBilgisiEkle(YetkiModulKodu(Modul), EkranKodu, false, true, false, false, false, false, {});
            break;
        case kuKayitYetkili:
            YetkiBilgisiEkle(YetkiModulKodu(Modul), EkranKodu, false, true, true, false, false, false, {});
            break;
        case kuTamYetkili:
            YetkiBilgisiEkle(0, 0, true, false, false, false, false, false, {});
            break;
        }
        YetkilerYuklendiAyarla(true);
    }
    bool Yetkili() const { return GetParam() != kuSadeceErisim; }

    // Runs the list's add command and says whether the card came up (it is closed again).
    template <class Liste> bool EkleKartActi(Liste& L, QDialog* Kart) {
        bool acildi = false;
        TestSupport::modalIcinde([&] {
            acildi = Kart->isVisible();
            if (acildi) Kart->reject();
        });
        L.FrameKontrol1->Ekle();
        QApplication::processEvents();
        return acildi;
    }
};

TEST_P(FinansYetkileri, KasaListesiEkle) {
    Yetkilendir(mdKasa, 8);
    TKasa_Liste ekran;
    ekran.show();
    EXPECT_EQ(EkleKartActi(ekran, Kasa_Detay_SanalOrnegi()), Yetkili());
    EXPECT_EQ(Mesaj().Mesajlar, Yetkili() ? QStringList{} : QStringList{kRed});
}

TEST_P(FinansYetkileri, BankaHesapListesiEkle) {
    Yetkilendir(mdBanka, 25);
    TBanka_Liste ekran;
    ekran.show();
    EXPECT_EQ(EkleKartActi(ekran, Banka_KartiDetayOrnegi()), Yetkili());
    EXPECT_EQ(Mesaj().Mesajlar, Yetkili() ? QStringList{} : QStringList{kRed});
}

// An empty voucher: with the right the save goes on to the missing fields, without it stops at
// the notice.
TEST_P(FinansYetkileri, BankaFisiVeTaksitKaydi) {
    Yetkilendir(mdBanka, 117);
    TBanka_Fisi_Sanal& fis = *Banka_Fisi_SanalOrnegi();
    fis.Hazirla();
    EXPECT_FALSE(fis.FisiKaydet());
    ASSERT_FALSE(Mesaj().Mesajlar.isEmpty()) << "said nothing";
    if (Yetkili())
        EXPECT_FALSE(Mesaj().Mesajlar.contains(kRed)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    else
        EXPECT_EQ(Mesaj().Mesajlar, QStringList{kRed});

    Mesaj().Mesajlar.clear();
    Yetkilendir(mdTaksit, 97);
    TTaksit_Detay_Sanal& taksit = *Taksit_Detay_SanalOrnegi();
    taksit.Yukle(-1);
    taksit.KaydetBasildi();
    EXPECT_EQ(taksit.IslemID, -1);
    ASSERT_FALSE(Mesaj().Mesajlar.isEmpty()) << "said nothing";
    if (Yetkili())
        EXPECT_FALSE(Mesaj().Mesajlar.contains(kRed)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    else
        EXPECT_EQ(Mesaj().Mesajlar, QStringList{kRed});
}

INSTANTIATE_TEST_SUITE_P(Kullanicilar, FinansYetkileri,
                         ::testing::Values(kuSadeceErisim, kuKayitYetkili, kuTamYetkili));

} // namespace
