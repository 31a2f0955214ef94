// The line-entry dialog worked with the keyboard: a barcode typed into the code editor becomes the
// stock code and brings the price without VAT, the amounts follow the quantity, F2 checks the line
// against the balance under the firm's negative-balance warning ("Hayır" keeps the dialog open),
// Esc cancels, and a discount rate above 100 is refused.
#include "modules/stock/screens/Form_StokSatirEkle.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"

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
    // The dialog is one for the program, and on show it takes back the editor it was closed on
    // (here perhaps a discount rate the next case's settings hide): it is put back closed on the
    // stock code, as it is before its first use.
    void TearDown() override {
        TStok_SatirEkle_Sanal* d = Stok_SatirEkle_SanalOrnegi();
        d->show();
        EXPECT_TRUE(KartTest::Gorundu(d));
        d->aStokKodu->setFocus();
        d->hide();
        TStokTesti::TearDown();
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

// A line with a withholding code withholds on every recomputation of its VAT: the quantity and a
// discount change the VAT, the withholding (4/10) and the total follow at once.
TEST_F(StokSatirEkleEkrani, TevkifatHerKdvHesabindaYenilenir) {
    Calistir(Db(), {"INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI, CARPAN, BOLEN) VALUES (12, 'T1', "
                    "'Yapım İşleri', 4, 10)"});
    TStok_SatirEkle_Sanal* d = Stok_SatirEkle_SanalOrnegi();
    d->Execute(Currency::fromDouble(1), sbtSatisFaturasi, Gun("2026-02-01"), true, true, 0, 0,
               QStringLiteral("C1"), false, 0, 0);
    d->aStokKodu->setText(QStringLiteral("ÇAY"));
    d->aStokKoduExit();
    d->aKdvTevkifat->setText(QStringLiteral("T1"));
    d->aKdvTevkifatExit();
    EXPECT_EQ(d->aKdvTevkifatTutari->text(), QStringLiteral("8,00"));
    struct {
        QLineEdit* Editor;
        const char* Yazilan;
        const char *Kdv, *Tevkifat, *Toplam;
    } durumlar[] = {{d->aMiktar, "3", "60,00", "24,00", "336,00"},
                    {d->aIskOran[0], "10", "54,00", "21,60", "302,40"},
                    {d->aFiyat, "50", "27,00", "10,80", "151,20"}};
    for (const auto& c : durumlar) {
        c.Editor->setText(QString::fromUtf8(c.Yazilan));
        d->AlanlariHesapla(c.Editor->objectName());
        EXPECT_EQ(d->aKDVTutar->text(), QString::fromUtf8(c.Kdv)) << c.Yazilan;
        EXPECT_EQ(d->aKdvTevkifatTutari->text(), QString::fromUtf8(c.Tevkifat)) << c.Yazilan;
        EXPECT_EQ(d->aGToplam->text(), QString::fromUtf8(c.Toplam)) << c.Yazilan;
    }
    // Without a code nothing is withheld.
    d->aKdvTevkifat->clear();
    d->aMiktar->setText(QStringLiteral("1"));
    d->AlanlariHesapla(QStringLiteral("aMiktar"));
    EXPECT_EQ(d->aKdvTevkifatTutari->text(), QStringLiteral("0,00"));
    EXPECT_EQ(d->aGToplam->text(), QStringLiteral("54,00"));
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

TEST_F(StokSatirEkleEkrani, DepoTevkifatDosyaVeGiderKodlari) {
    Calistir(
        Db(),
        {"INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES ('D1', 'Ana Depo')",
         "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI, CARPAN, BOLEN) VALUES (12, 'T1', "
         "'Yapım İşleri', 4, 10)",
         "DELETE FROM ITHALAT_IHRACAT",
         "INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, DURUM) VALUES (0, 'I-1', 'T')",
         "INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, DURUM) VALUES (1, 'E-1', 'T')",
         "INSERT INTO GIDER (KOD, ADI, BIRIM, KDV_ORAN, TIPI) VALUES ('G1', 'Nakliye', 'Sefer', 20, 0)"});
    // Every picker answers with the code it is given for its kind, and says which it was.
    QStringList acilan;
    const auto secici = [&acilan](const char* Ad, QString Kod) {
        return [&acilan, Ad, Kod](const KodGirisi::TSecimIstegi& Istek, QString& Secilen) {
            acilan << QString::fromLatin1(Ad) + u':' + Istek.AramaMetni;
            Secilen = Kod;
            return !Kod.isEmpty();
        };
    };
    KodGirisi::SecimListesiAyarla(KodGirisi::slDepo, secici("depo", QStringLiteral("D1")));
    KodGirisi::SecimListesiAyarla(KodGirisi::slGrup, secici("grup", QStringLiteral("T1")));
    KodGirisi::SecimListesiAyarla(KodGirisi::slIthalatIhracat, secici("dosya", QString()));
    KodGirisi::SecimListesiAyarla(KodGirisi::slGider, secici("gider", QStringLiteral("G1")));

    TStok_SatirEkle_Sanal* d = Stok_SatirEkle_SanalOrnegi();
    d->Execute(Currency::fromDouble(1), sbtAlisFaturasi, Gun("2026-02-01"), true, true, 0, 0, QString(),
               false, 0, 0);
    struct {
        QLineEdit* Editor;
        std::function<void()> Cik;
        const char* Yazilan;
        const char* Beklenen;
        const char* Picker; // the picker opened, "" for none
    } durumlar[] = {
        {d->aDepoListesi, [d] { d->aDepoListesiExit(); }, "D1", "D1", ""},
        {d->aDepoListesi, [d] { d->aDepoListesiExit(); }, "YOK", "D1", "depo:YOK"},
        {d->aIthalatDosya, [d] { d->DosyaExit(false); }, "I-1", "I-1", ""},
        {d->aIthalatDosya, [d] { d->DosyaExit(false); }, "E-1", "E-1", "dosya:E-1"}, // an export file
        {d->aKdvTevkifat, [d] { d->aKdvTevkifatExit(); }, "X", "T1", "grup:X"},
    };
    for (const auto& c : durumlar) {
        acilan.clear();
        c.Editor->setText(QString::fromUtf8(c.Yazilan));
        c.Cik();
        EXPECT_EQ(c.Editor->text(), QString::fromUtf8(c.Beklenen)) << c.Yazilan;
        EXPECT_EQ(acilan.join(u','), QString::fromUtf8(c.Picker)) << c.Yazilan;
    }
    EXPECT_EQ(d->aDepoAdi->text(), QStringLiteral("Ana Depo"));
    // An export number empties the import field: a line belongs to one file.
    d->aIhracatDosya->setText(QStringLiteral("E-1"));
    d->aIthalatDosya->setText(QStringLiteral("I-1"));
    d->DosyaExit(true);
    EXPECT_EQ(d->aIthalatDosya->text(), QString());
    // Withholding 4/10 of a VAT of 50.
    d->aKDVTutar->setText(QStringLiteral("50"));
    d->aKdvTevkifatExit();
    EXPECT_EQ(d->aKdvTevkifatTutari->text(), QStringLiteral("20,00"));
    d->aKdvTevkifat->clear();
    d->aKdvTevkifatExit();
    EXPECT_EQ(d->aKdvTevkifatTutari->text(), QStringLiteral("0,00"));

    // An expense line reads its account; an unknown code picks one.
    d->Execute(Currency::fromDouble(1), sbtGiderFaturasi, Gun("2026-02-01"), true, true, 0, 0, QString(),
               false, 0, 0);
    acilan.clear();
    d->aStokKodu->setText(QStringLiteral("NAK"));
    d->aStokKoduExit();
    EXPECT_EQ(acilan, QStringList{"gider:NAK"});
    EXPECT_EQ(d->aStokKodu->text(), QStringLiteral("G1"));
    EXPECT_EQ(d->aStokAdi->text(), QStringLiteral("Nakliye"));
    EXPECT_EQ(d->aBirim->text(), QStringLiteral("Sefer"));
    EXPECT_EQ(d->aKDVoran->text(), QStringLiteral("20"));

    for (auto t : {KodGirisi::slDepo, KodGirisi::slGrup, KodGirisi::slIthalatIhracat, KodGirisi::slGider})
        KodGirisi::SecimListesiAyarla(t, nullptr);
}

} // namespace
