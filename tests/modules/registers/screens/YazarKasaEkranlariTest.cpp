// The register card and the register list, shown for real on an embedded firm-year.
#include "modules/registers/screens/Form_YazarKasa.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/GridTableView.h"
#include "tests/ui/framework/KartTestOrtami.h"

using namespace KartTest;
using namespace MurvaExpress;

namespace {

auto* const gOrtam = ::testing::AddGlobalTestEnvironment(
    new TKartOrtami({QStringLiteral("YAZARKASA"), QStringLiteral("LOG"), QStringLiteral("KASA")}));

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
    void Doldur(const char* Kod) {
        Editor("KOD")->SetEditValue(Variant(QString::fromLatin1(Kod)));
        Editor("ADI")->SetEditValue(Variant(QStringLiteral("Ön Kasa")));
        Editor("KASA_KOD")->SetEditValue(Variant(QStringLiteral("001")));
        Editor("ILETISIM_PORTU")->SetEditValue(Variant(QStringLiteral("COM3")));
    }
    TYazarKasa_Detay_Sanal* Kart = nullptr;
};

TEST_F(YazarKasaEkranlari, NewRegisterStartsVirtualAndACodeInUseIsRefused) {
    Kart->KaydiYukle(-1);
    EXPECT_EQ(Editor("MODEL")->EditValue().toInt(), 0);
    EXPECT_FALSE(Editor("ILETISIM_HIZI")->isEnabled());
    EXPECT_TRUE(Editor("ILETISIM_HIZI")->EditValue().isNull());
    Doldur("YK1");
    Kart->KomutCalistir(kkKayit);
    ASSERT_EQ(Say(QStringLiteral("YAZARKASA")), 1) << Mesaj().Mesajlar.join(u'\n').toStdString();

    Kart->KaydiYukle(-1);
    Doldur("YK1");
    Kart->KomutCalistir(kkKayit);
    EXPECT_EQ(Say(QStringLiteral("YAZARKASA")), 1);
    ASSERT_FALSE(Mesaj().Mesajlar.isEmpty());
}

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
    EXPECT_EQ(Say(QStringLiteral("YAZARKASA"), QStringLiteral("MODEL = 2 AND ILETISIM_HIZI = 9600")), 1);
}

TEST_F(YazarKasaEkranlari, TheListNamesModelsAndShowsAnUnknownOneAsItsNumber) {
    Calistir(QStringLiteral("INSERT INTO YAZARKASA (KOD, ADI, MODEL) VALUES ('A', 'Sanal', 0)"));
    Calistir(QStringLiteral("INSERT INTO YAZARKASA (KOD, ADI, MODEL) VALUES ('B', 'Eski', 5)"));
    TYazarKasa_Listesi_Hizli_Sanal* l = YazarKasa_Listesi_Hizli_SanalOrnegi();
    l->SerbestSorgu({QStringLiteral("SELECT * FROM YAZARKASA ORDER BY KOD")});
    ASSERT_TRUE(l->Yenile());
    ASSERT_EQ(l->Grid()->RecordCount(), 2);
    TcxGridColumn* model = nullptr;
    for (int i = 0; i < l->Grid()->ColumnCount(); ++i)
        if (l->Grid()->Columns(i)->Caption() == QStringLiteral("Modeli")) model = l->Grid()->Columns(i);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(l->Grid()->DisplayText(0, model->Index()), QStringLiteral("BELVORAN Sanal Yazar Kasa"));
    EXPECT_EQ(l->Grid()->DisplayText(1, model->Index()), QStringLiteral("5"));
}

} // namespace
