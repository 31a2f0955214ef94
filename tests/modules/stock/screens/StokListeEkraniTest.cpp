// The stock list shown for real: its rows and quantities, the delete of one card with movements
// refused and of several selected cards (only those without movements, prices with them), and the
// bulk group change on the filtered rows with its questions and the group picker.
#include "modules/stock/screens/Frame_StokListe.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QCoreApplication>
#include <QTableView>

using namespace StokTest;

namespace {

class StokListeEkrani : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(
            Db(),
            {"INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF) VALUES ('ÇAY', 'Çay', 0, 'F')",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF) VALUES ('KAŞIK', 'Kaşık', 0, 'F')",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF) VALUES ('TABAK', 'Tabak', 0, 'F')",
             "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, FIYATI, AKTIF) VALUES ('KAŞIK', 1, 5, 'T')",
             "INSERT INTO CARI (KODU, UNVANI) VALUES ('C1', 'Öztürk Ltd.')"});
        Kaydet(11, "A-1", "2026-01-10", "C1", {{"ÇAY", 10, 0, 10}});
        KartTest::Mesaj().Mesajlar.clear();
        KartTest::Mesaj().Cevaplar.clear();
        f = std::make_unique<TStok_Liste>();
        f->Hazirla();
    }
    void TearDown() override {
        KodGirisi::SecimListesiAyarla(KodGirisi::slGrup, nullptr);
        f.reset();
        TStokTesti::TearDown();
    }
    int Kayit(const QString& Kod) const {
        for (size_t i = 0; i < f->Satirlar().size(); ++i)
            if (f->Satirlar()[i].STOK_KODU == Kod) return int(i);
        return -1;
    }
    std::unique_ptr<TStok_Liste> f;
};

TEST_F(StokListeEkrani, SatirlarVeSilme) {
    ASSERT_EQ(f->grListe->RecordCount(), 3);
    EXPECT_EQ(f->grListe->DisplayText(Kayit(QStringLiteral("ÇAY")), 6), QStringLiteral("10,00"));
    EXPECT_EQ(f->grListe->DisplayText(Kayit(QStringLiteral("ÇAY")), 3), QStringLiteral("Kavlor Mal"));

    // One card with movements: told, nothing deleted.
    f->grListe->SetFocusedRecordIndex(Kayit(QStringLiteral("ÇAY")));
    f->Sil();
    ASSERT_EQ(KartTest::Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(KartTest::Mesaj().Mesajlar[0].startsWith(QStringLiteral("KAYIT SİLİNEMEZ !|\"ÇAY\" Kodlu")));
    EXPECT_EQ(f->grListe->RecordCount(), 3);

    // Two selected, one with movements: only the other goes, with its price definitions.
    KartTest::Mesaj().Mesajlar.clear();
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgEvet};
    f->grListe->ClearSelection();
    f->grListe->SetFocusedRecordIndex(Kayit(QStringLiteral("ÇAY")));
    f->grListe->SelectAll();
    ASSERT_EQ(f->grListe->SelectedRecordCount(), 3);
    f->Sil();
    EXPECT_EQ(f->grListe->RecordCount(), 1);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM STOK_FIYATLAR"), QStringLiteral("0"));
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM LOG WHERE BELGE_TIPI = 105 AND ISLEM_TIPI = 2"),
              QStringLiteral("2"));
}

TEST_F(StokListeEkrani, TopluGrupFiltrelenenlere) {
    EXPECT_FALSE(f->actTopluGrup->isVisible()) << "no filter, no bulk change";
    f->grListe->SetFilterRowText(f->grListe->Columns(2), QStringLiteral("Ka"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->actTopluGrup->isVisible()) << "the filter shows the bulk actions";
    EXPECT_EQ(f->FiltrelenenKodlar(), QStringList{"KAŞIK"});
    KodGirisi::SecimListesiAyarla(KodGirisi::slGrup, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        if (Istek.AltTur != 2) return false;
        Kod = QStringLiteral("G9");
        return true;
    });
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgEvet, Kitaplik::dgHayir};
    f->TopluGrupDegistir();
    ASSERT_EQ(KartTest::Mesaj().Mesajlar.size(), 2);
    EXPECT_TRUE(KartTest::Mesaj().Mesajlar[1].contains(QStringLiteral("grup kodları \"G9\"")));
    EXPECT_EQ(Deger(Db(), "SELECT GRUP_KODU FROM STOK WHERE STOK_KODU = 'KAŞIK'"), QStringLiteral("G9"));
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM STOK WHERE GRUP_KODU = 'G9'"), QStringLiteral("1"));
}

// A user who may not change accounting codes is told so before anything is asked.
TEST_F(StokListeEkrani, MuhasebeKoduYetkisi) {
    YetkiKontrol::YetkiEkraniEkle(YetkiKontrol::ytIsaret, YetkiKontrol::mdYonetim, 1012,
                                  QStringLiteral("MuhasebeKodlariniDegistiremez"),
                                  QStringLiteral("Muhasebe Hesap Kodlarını Değiştiremez"), nullptr,
                                  Variant(true));
    if (!YetkiKontrol::YetkiDegeri(QStringLiteral("MuhasebeKodlariniDegistiremez")).toBool())
        GTEST_SKIP() << "the right is defined with another default in this program";
    f->grListe->SetFilterRowText(f->grListe->Columns(2), QStringLiteral("Ka"));
    QCoreApplication::processEvents();
    f->TopluMuhasebeKoduDegistir();
    EXPECT_EQ(KartTest::Mesaj().Mesajlar,
              QStringList{QStringLiteral("YETKİ|Muhasebe hesap kodlarını değiştirme yetkiniz yok.")});
}

} // namespace
