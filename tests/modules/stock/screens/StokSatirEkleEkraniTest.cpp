// The line-entry dialog worked with the keyboard: a barcode typed into the code editor becomes the
// stock code and brings the price without VAT, the amounts follow the quantity, F2 checks the line
// against the balance under the firm's negative-balance warning ("Hayır" keeps the dialog open),
// Esc cancels, and a discount rate above 100 is refused.
#include "modules/stock/screens/Form_StokSatirEkle.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"

#include <QLabel>
#include <QLineEdit>

using namespace StokTest;
using namespace FaturaTurleri;
using KartTest::Mesaj;
using KartTest::Tus;
using KartTest::Yaz;

namespace {

class StokSatirEkleEkrani : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(
            Db(),
            {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, BARKOD, ALISKDVORAN, SATISKDVORAN, KDV_DAHIL, "
             "STOK_TURU, STOK_TIPI) VALUES ('ÇAY', 'Çay', 'Kg', '8690001', '10', '20', 'T', 0, 0)",
             "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYAT_GRUBU, FIYATI, "
             "HESAPLAMA_YONTEMI, AKTIF) VALUES ('ÇAY', 1, 0, '', 120, 0, 'T')",
             "INSERT INTO CARI (KODU, UNVANI) VALUES ('C1', 'Öztürk Ltd.')"});
        Kaydet(11, "A-1", "2026-01-10", "C1", {{"ÇAY", 5, 0, 40}});
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
    }
    // Opens a new line of a sales invoice and runs Is while it is on show.
    bool YeniSatir(const std::function<void(TStok_SatirEkle_Sanal*)>& Is,
                   TStokBelgeTuru Tur = sbtSatisFaturasi) {
        TStok_SatirEkle_Sanal* d = Stok_SatirEkle_SanalOrnegi();
        TestSupport::modalIcinde([&] {
            ASSERT_TRUE(KartTest::Gorundu(d));
            Is(d);
            if (d->isVisible()) d->reject();
        });
        return d->Execute(Currency::fromDouble(1), Tur, Gun("2026-02-01"), true, true, 0, 0,
                          QStringLiteral("C1"), true, 0, 0);
    }
    static QStringList Basliklar() {
        QStringList r;
        for (const QString& m : Mesaj().Mesajlar)
            r << m.section(u'|', 0, 0);
        return r;
    }
};

TEST_F(StokSatirEkleEkrani, BarkodStokKoduOlurFiyatKdvsizGelirYetersizStokSorulur) {
    Ayarlar().Degerler["STOK_EKSI_BAKIYE_UYARISI"] = Variant(QStringLiteral("Evet"));
    TStok_SatirEkle_Sanal* d = Stok_SatirEkle_SanalOrnegi();
    bool acikKaldi = false;
    const bool sonuc = YeniSatir([&](TStok_SatirEkle_Sanal* d) {
        ASSERT_EQ(QApplication::focusWidget(), d->aStokKodu);
        Yaz(QStringLiteral("8690001"));
        Tus(Qt::Key_Tab);
        EXPECT_EQ(d->aStokKodu->text(), QStringLiteral("ÇAY"));
        EXPECT_EQ(d->aStokAdi->text(), QStringLiteral("Çay"));
        EXPECT_EQ(d->aBirim->text(), QStringLiteral("Kg"));
        EXPECT_EQ(d->aFiyat->text(), QStringLiteral("100")); // 120 with 20 % VAT
        EXPECT_EQ(d->aKDVoran->text(), QStringLiteral("20"));
        EXPECT_EQ(d->aMiktar->text(), QStringLiteral("1")); // a price with no quantity counts one
        d->aMiktar->setFocus();
        d->aMiktar->selectAll();
        Yaz(QStringLiteral("8"));
        EXPECT_EQ(d->aToplam->text(), QStringLiteral("800,00"));
        EXPECT_EQ(d->aKDVTutar->text(), QStringLiteral("160,00"));
        EXPECT_EQ(d->aGToplam->text(), QStringLiteral("960,00"));
        // 8 out of a balance of 5: asked, and "Hayır" keeps the line in the dialog
        Mesaj().Cevaplar = {Kitaplik::dgHayir};
        Tus(Qt::Key_F2);
        acikKaldi = d->isVisible();
        EXPECT_EQ(Basliklar(), QStringList{QStringLiteral("YETERSİZ STOK")});
        Tus(Qt::Key_F2); // "Evet" this time
    });
    EXPECT_TRUE(acikKaldi);
    EXPECT_TRUE(sonuc);
    EXPECT_EQ(Basliklar(), (QStringList{QStringLiteral("YETERSİZ STOK"), QStringLiteral("YETERSİZ STOK")}));
    EXPECT_EQ(d->aStokKodu->text(), QStringLiteral("ÇAY"));
    EXPECT_EQ(d->aGToplam->text(), QStringLiteral("960,00"));
}

TEST_F(StokSatirEkleEkrani, UyariKapaliykenVeIcerideKalanSatirdaSorulmaz) {
    // the firm does not warn: 8 out of 5 is taken at once; leaving the code editor with the code
    // it resolved last keeps a price the user typed
    EXPECT_TRUE(YeniSatir([](TStok_SatirEkle_Sanal* d) {
        Yaz(QStringLiteral("ÇAY"));
        d->aMiktar->setFocus();
        d->aMiktar->selectAll();
        Yaz(QStringLiteral("8"));
        d->aFiyat->setFocus();
        d->aFiyat->selectAll();
        Yaz(QStringLiteral("90"));
        d->aStokKodu->setFocus();
        Tus(Qt::Key_Tab);
        EXPECT_EQ(d->aFiyat->text(), QStringLiteral("90"));
        EXPECT_EQ(d->aToplam->text(), QStringLiteral("720,00"));
        Tus(Qt::Key_F2);
    }));
    EXPECT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    // with the warning on, a quantity within the balance asks nothing either
    Ayarlar().Degerler["STOK_EKSI_BAKIYE_UYARISI"] = Variant(QStringLiteral("Evet"));
    EXPECT_TRUE(YeniSatir([](TStok_SatirEkle_Sanal* d) {
        Yaz(QStringLiteral("ÇAY"));
        d->aMiktar->setFocus();
        d->aMiktar->selectAll();
        Yaz(QStringLiteral("5"));
        Tus(Qt::Key_F2);
    }));
    EXPECT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
}

TEST_F(StokSatirEkleEkrani, EksikBilgiIskontoSiniriVeEsc) {
    Ayarlar().Degerler["ISKONTO"] = Variant(QStringLiteral("Evet"));
    EXPECT_FALSE(YeniSatir([](TStok_SatirEkle_Sanal* d) {
        // nothing typed: the code is asked for first
        Tus(Qt::Key_F2);
        EXPECT_TRUE(d->isVisible());
        // F12 in the price editor without a code
        d->aFiyat->setFocus();
        Tus(Qt::Key_F12);
        d->aStokKodu->setFocus();
        Yaz(QStringLiteral("ÇAY"));
        d->aIskOran[0]->setFocus();
        Yaz(QStringLiteral("100,01"));
        Tus(Qt::Key_Tab);
        d->aIskOran[0]->setFocus();
        d->aIskOran[0]->clear();
        Yaz(QStringLiteral("100"));
        Tus(Qt::Key_Tab);
        d->aIskOran[0]->setFocus();
        Tus(Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    }));
    EXPECT_EQ(Basliklar(), (QStringList{QStringLiteral("EKSİK BİLGİ !"), QStringLiteral("DİKKA"),
                                        QStringLiteral("Yanlış değer")}));
}

} // namespace
