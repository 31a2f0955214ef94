// The production slip as the user works it: the product typed, the recipe chosen, the quantity
// changed, the checks told, the slip saved, reopened, printed only when stored, and deleted.
#include "core/lib/KitaplikOturum.h"
#include "modules/stock/screens/Frame_UretimFisi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/VxDateEdit.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace StokTest;

namespace {

class UretimFisiEkrani : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(Db(), {"DELETE FROM LOG",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('EKMEK', 'Ekmek', 'Ad')",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('UN', 'Un', 'Kg')"});
        fYil = Kitaplik::Oturum().FirmaYili.CalismaYili;
        Kitaplik::Oturum().FirmaYili.CalismaYili = 2024;
        KartTest::Mesaj().Mesajlar.clear();
        KartTest::Mesaj().Cevaplar.clear();
        // 10 loaves from 4 kg of flour at 3.
        using namespace OrtakIslemler;
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = 63;
        b.Baslik.KOD = QStringLiteral("EKMEK");
        b.Baslik.KOD2 = QStringLiteral("10");
        b.Baslik.TARIH = Gun("2024-01-02");
        TIslemKaydi l;
        IslemKaydiTemizle(l);
        l.ISLEM_KODU = 63;
        l.TABLO_KODU = 35;
        l.TARIH = b.Baslik.TARIH;
        l.STOK_KOD = QStringLiteral("UN");
        l.GIREN_MIKTAR = 4;
        l.BIRIM_FIYAT = 3;
        b.Satirlar.push_back(l);
        fRecete = fZincir->BelgeKaydet(b);
    }
    void TearDown() override {
        Kitaplik::Oturum().FirmaYili.CalismaYili = fYil;
        TStokTesti::TearDown();
    }
    static void Yaz(QLineEdit* e, const QString& Metin) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, Metin);
        QTest::keyClick(e, Qt::Key_Return);
    }
    int fYil = 0, fRecete = 0;
};

TEST_F(UretimFisiEkrani, GirilirDenetlenirKaydedilirAcilirSilinir) {
    TUretim_Fisi f;
    EXPECT_EQ(f.FrameKontrol1->Baslik, QStringLiteral("ÜRETİM FİŞİ"));
    EXPECT_EQ(f.FrameKontrol1->IslemID, -1);
    EXPECT_EQ(f.Grid()->RecordCount(), 1); // one empty line to start with
    f.aTarih->SetDate(Gun("2024-02-01"));

    // The checks in their order, each stopping the save with nothing written.
    EXPECT_FALSE(f.Kaydet());
    EXPECT_TRUE(KartTest::Mesaj().Mesajlar.last().contains(QStringLiteral("Üretim Yapılacak Stok Kodu")));
    Yaz(f.aStokKod->LineEdit(), QStringLiteral("EKMEK"));
    f.UrunDegisti(); // leaving the editor
    EXPECT_EQ(f.aStokAdi->text(), QStringLiteral("Ekmek"));
    EXPECT_FALSE(f.Kaydet());
    EXPECT_TRUE(KartTest::Mesaj().Mesajlar.last().contains(QStringLiteral("Üretilen Miktar")));

    // The recipe with no quantity yet takes its own; then 25 are made: 10 kg of flour.
    Yaz(f.aUretimRecetisi->LineEdit(), QString::number(fRecete));
    f.ReceteDegisti();
    EXPECT_DOUBLE_EQ(f.aUretimMiktari->value(), 10);
    ASSERT_EQ(f.Fis().Satirlar.size(), 1u);
    EXPECT_DOUBLE_EQ(f.Fis().Satirlar[0].Miktar, 4);
    f.aUretimMiktari->setValue(25);
    EXPECT_DOUBLE_EQ(f.Fis().Satirlar[0].Miktar, 10);
    EXPECT_EQ(f.Grid()->DisplayText(0, f.grAraToplam->Index()), QStringLiteral("30,00"));

    // The print of an unsaved slip is refused and saves nothing.
    f.FrameKontrol1->Yazdir();
    EXPECT_EQ(KartTest::Mesaj().Mesajlar.last(),
              QStringLiteral("DİKKAT !!|Yazdırma işlemi için önce kayıt yapınız..."));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 64")), "0");

    // A material line without a stock code is refused.
    f.FrameKontrol1->Ekle();
    f.Grid()->SetValue(1, f.grMiktar->Index(), Variant(2.0));
    f.HucreDegisti(1, f.grMiktar);
    f.Grid()->SetValue(1, f.grBirimFiyat->Index(), Variant(1.0));
    f.HucreDegisti(1, f.grBirimFiyat);
    EXPECT_FALSE(f.Kaydet());
    EXPECT_EQ(KartTest::Mesaj().Mesajlar.last(), QStringLiteral("STOK KODU YOK|") + UretimFisi::StokKoduYok);
    EXPECT_EQ(f.Grid()->FocusedRecordIndex(), 1);
    f.FrameKontrol1->Cikar();
    ASSERT_EQ(f.Fis().Satirlar.size(), 1u);

    ASSERT_TRUE(f.Kaydet());
    const int id = f.FrameKontrol1->IslemID;
    ASSERT_GT(id, 0);
    EXPECT_EQ(f.aKayitBilgi->text(), QStringLiteral("Kayıt No: ") + QString::number(id));
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT STOK_KOD, GIREN_MIKTAR, CIKAN_MIKTAR, BORC, ALACAK, "
                                            "BIRIM_FIYAT FROM ISLEMLER WHERE ISLEM_ID = %1 "
                                            "ORDER BY GIREN_MIKTAR DESC")
                                 .arg(id)),
              (QStringList{"EKMEK|25|0|30|0|1,2", "UN|0|10|0|30|3"}));

    // Reopened on another instance: the product row is not a material, a new quantity rescales.
    TUretim_Fisi g;
    g.Ac(id);
    EXPECT_EQ(g.aStokKod->Text(), QStringLiteral("EKMEK"));
    EXPECT_DOUBLE_EQ(g.aUretimMiktari->value(), 25);
    ASSERT_EQ(g.Fis().Satirlar.size(), 1u);
    EXPECT_EQ(g.Fis().Satirlar[0].StokKodu, QStringLiteral("UN"));
    g.aUretimMiktari->setValue(50);
    EXPECT_DOUBLE_EQ(g.Fis().Satirlar[0].Miktar, 20);
    ASSERT_TRUE(g.Kaydet(false));
    EXPECT_EQ(g.FrameKontrol1->IslemID, id); // the same slip, its rows replaced
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT STOK_KOD, CIKAN_MIKTAR FROM ISLEMLER WHERE ISLEM_ID = %1 "
                                            "AND CIKAN_MIKTAR > 0")
                                 .arg(id)),
              QStringList{"UN|20"});

    // Delete (confirmed): the rows go, a history row of kind 2 stays, a new slip follows.
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgEvet};
    ASSERT_TRUE(g.Sil());
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(id)), "0");
    EXPECT_EQ(
        Deger(Db(),
              QStringLiteral("SELECT COUNT(*) FROM LOG WHERE ISLEM_ID = %1 AND ISLEM_TIPI = 2").arg(id)),
        "1");
    EXPECT_EQ(g.FrameKontrol1->IslemID, -1);
}

} // namespace
