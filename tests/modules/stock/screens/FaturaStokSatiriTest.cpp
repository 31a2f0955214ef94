// A sales invoice typed at the document screen with the stock wing installed: the line's code cell
// opens the wing's stock quick list, the chosen card gives the line its name, unit, VAT rate and
// sales price, the document is saved and the stock's last prices show the sale.
#include "modules/documents/screens/Frame_Fatura.h"
#include "modules/documents/screens/Frame_IslemBaslik.h"
#include "modules/stock/StokSonFiyatlari.h"
#include "modules/stock/screens/Form_StokListeHizli.h"
#include "modules/stock/screens/StokModulu.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/screens/FaturaEkraniKlavye.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/support/Odak.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/KodGirisi.h"

#include <QApplication>
#include <QTest>
#include <memory>

using namespace StokTest;

namespace {

class FaturaStokSatiri : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        // The screens' data links read through the program's shared design and its connection:
        // for this test that connection opens this fixture's firm-year, which the document screen
        // and the save chain write, as the program's one connection opens the firm-year in use.
        ASSERT_TRUE(VeriTasarimi::VarsayilanVeriTasarimi);
        fTasarimVeritabani = VeriTasarimi::VarsayilanVeriTasarimi->GetDefaultDatabase();
        ASSERT_TRUE(fTasarimVeritabani);
        fTasarimYolu = fTasarimVeritabani->DBName;
        fTasarimVeritabani->Close();
        fTasarimVeritabani->DBName = BelgeTest::OrtakVeritabaniYolu();
        fTasarimVeritabani->Open();
        MurvaExpress::SistemZamaniKancasi = [] { return DateTimeUtils::EncodeDate(2024, 3, 10); };
        IslemBaslik::DovizKuruBul = [](const QString&, const Kitaplik::TCariKaydi&, TDateTime) {
            return Currency(1);
        };
        OrtakIslemler::YevmiyeServisiAyarla(&fYevmiye);
        StokModulunuKaydet();
        Calistir(Db(), {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, BIRIM, SATISKDVORAN, ALISKDVORAN, "
                        "PASIF) VALUES ('L-100', 'IŞIK LAMBASI', '8690001', 'KUTU', '20', '10', 'F')",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN, PASIF) VALUES "
                        "('K-200', 'KABLO', 'METRE', '18', 'F')",
                        "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYATI, AKTIF) "
                        "VALUES ('L-100', 1, 0, 25, 'T')",
                        "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYATI, AKTIF) "
                        "VALUES ('L-100', 0, 0, 11, 'T')",
                        "INSERT INTO CARI (KODU, UNVANI) VALUES ('M1', 'IŞIKÇI AŞ')"});
        KartTest::Mesaj().Mesajlar.clear();
        KartTest::Mesaj().Cevaplar.clear();
    }
    void TearDown() override {
        fFatura.reset();
        KodGirisi::SecimListesiAyarla(KodGirisi::slStok, nullptr);
        KodGirisi::SecimListesiAyarla(KodGirisi::slIthalatIhracat, nullptr);
        OrtakIslemler::YevmiyeServisiAyarla(nullptr);
        IslemBaslik::DovizKuruBul = nullptr;
        MurvaExpress::SistemZamaniKancasi = nullptr;
        if (fTasarimVeritabani && !fTasarimYolu.isEmpty()) {
            fTasarimVeritabani->Close();
            fTasarimVeritabani->DBName = fTasarimYolu;
            fTasarimVeritabani->Open();
        }
        TStokTesti::TearDown();
    }
    QString Hucre(int Satir, const char* Ad) const {
        return fFatura->Kalemler.grFaturaModel
            ->data(fFatura->Kalemler.grFaturaModel->index(Satir, BelgeTest::Sutun(Ad)), Qt::DisplayRole)
            .toString();
    }
    std::unique_ptr<TFatura> fFatura;
    fb::Database* fTasarimVeritabani = nullptr;
    QString fTasarimYolu; // the file it opens outside this test
};

TEST_F(FaturaStokSatiri, ListedenSecilenStokSatiraGelirKaydedilirSonFiyatlardaGorunur) {
    fFatura.reset(FaturaCerceveOlustur(nullptr, FaturaTurleri::ftSatis));
    TFatura& f = *fFatura;
    f.resize(1400, 900);
    f.show();
    f.activateWindow();
    QApplication::processEvents();

    f.Bas.aCariKodu_BH->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("M1"));
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Tab);
    QApplication::processEvents();

    // "lamba" is no stock code: the wing's quick list opens with it and lists the lamp, not the
    // cable; Enter takes the focused card.
    TStok_ListeHizli_Sanal* liste = Stok_ListeHizli_SanalOrnegi();
    int gorunen = -1;
    QString ilk;
    f.Kalemler.grFatura->setFocus();
    f.Kalemler.grFatura->HucreyiAc(0, BelgeTest::Sutun("grStokKodu"));
    QApplication::processEvents();
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("lamba"));
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(liste->isVisible());
        gorunen = liste->Grid()->RecordCount();
        ASSERT_GT(gorunen, 0);
        ilk = liste->Grid()->Value(0, liste->SutunBul(QStringLiteral("STOK_KODU"))->Index()).toString();
        liste->Grid()->SetFocusedRecordIndex(0);
        liste->Grid()->setFocus();
        QApplication::processEvents();
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    });
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(gorunen, 1);
    EXPECT_EQ(ilk.trimmed(), QStringLiteral("L-100"));

    EXPECT_EQ(Hucre(0, "grStokKodu"), QStringLiteral("L-100"));
    EXPECT_EQ(Hucre(0, "grStokAdi"), QStringLiteral("IŞIK LAMBASI"));
    EXPECT_EQ(Hucre(0, "grBirim"), QStringLiteral("KUTU"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grKdvOran, Currency(20));
    EXPECT_DOUBLE_EQ(f.Hesap.Satirlar[0].grBirimFiyat, 25.0);

    // The picker closed: the document window is the active one again, as the user sees it.
    ASSERT_TRUE(KartTest::Gorundu(&f));
    BelgeTest::HucreyeYaz(f, 0, "grMiktar", QStringLiteral("3"));
    ASSERT_TRUE(f.FrameKontrol1->GetModified());
    f.FrameKontrol1->Kaydet(false);
    const int id = f.FrameKontrol1->IslemID;
    ASSERT_GT(id, 0) << KartTest::Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT STOK_KOD, CIKAN_MIKTAR, BIRIM_NO, KDV_ORAN, BIRIM_FIYAT "
                                            "FROM ISLEMLER WHERE ISLEM_ID = %1 AND TABLO_KODU = 3")
                                 .arg(id)),
              QStringList{QStringLiteral("L-100|3|0|20|25")});

    const std::vector<StokSonFiyatlari::TSonIslem> son =
        StokSonFiyatlari::SonIslemler(Db(), QStringLiteral("L-100"), QStringLiteral("M1"));
    ASSERT_EQ(son.size(), 1u);
    EXPECT_EQ(son[0].ISLEM_KODU, 13);
    EXPECT_DOUBLE_EQ(son[0].CIKAN_MIKTAR, 3);
    EXPECT_DOUBLE_EQ(son[0].BIRIM_FIYAT, 25);
    EXPECT_TRUE(StokSonFiyatlari::SonIslemler(Db(), QStringLiteral("K-200")).empty());
}

} // namespace
