// The stock price information dialog shown for real and driven by keys: the tab it opens on, the
// listing count, choosing a price with F2, closing with Esc, and a document line taking the
// chosen price; and the list button and validation of a line's code cell.
#include "modules/documents/screens/Form_StokFiyatBilgisiSorgula.h"

#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/SatirDoldurma.h"
#include "modules/documents/screens/SatirKoduGirisi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteSatirOkuyucu.h"
#include "ui/framework/KodGirisi.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace BelgeTest;

namespace {

class StokFiyatBilgisiSorgula : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        fOnceki = Kitaplik::Oturum().FirmaVeritabani;
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        QStringList k = {
            "DELETE FROM ISLEMLER WHERE STOK_KOD STARTING WITH 'FD-'",
            "DELETE FROM STOK WHERE STOK_KODU STARTING WITH 'FD-'",
            "DELETE FROM STOK_FIYATLAR WHERE STOK_KODU STARTING WITH 'FD-'",
            "DELETE FROM CARI WHERE KODU STARTING WITH 'FD-'",
            "INSERT INTO CARI (KODU, UNVANI) VALUES ('FD-CARI', 'Öztürk Kırtasiye Ltd. Şti.')",
            "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN) VALUES ('FD-KALEM', 'Tükenmez Kalem "
            "Mavi', 'Adet', '20')",
            "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYATI, AKTIF, BASLANGIC_TARIHI, "
            "BITIS_TARIHI, HESAPLAMA_YONTEMI, KAR_ORANI, FIYAT_GRUBU) VALUES ('FD-KALEM', 1, 1, 2.5, 'T', "
            "'2025-01-01', '2025-12-31', 0, 0, 'TOPTAN')",
            "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYATI, AKTIF, "
            "HESAPLAMA_YONTEMI, "
            "KAR_ORANI) VALUES ('FD-KALEM', 0, 0, 40, 'T', 3, 25)",
        };
        // 30 purchases, the newest in USD, and 60 sales to the account, two a day.
        for (int g = 1; g <= 30; ++g) {
            const bool usd = g == 30;
            k << QStringLiteral(
                     "INSERT INTO ISLEMLER (ISLEM_ID, STOK_KOD, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, "
                     "GIREN_MIKTAR, BIRIM_FIYAT, BIRIM_FIYAT2, DOVIZ_CINSI, BIRIM_FIYAT_DOVIZ, KDV_TUTAR) "
                     "VALUES (9600, 'FD-KALEM', 11, 3, 'FD-CARI', '2025-01-%1', 10, %2, %2, %3, %4, %5)")
                     .arg(g, 2, 10, QLatin1Char('0'))
                     .arg(usd ? 48 : 30 + g)
                     .arg(usd ? 1 : 0)
                     .arg(usd ? QStringLiteral("1.5") : QStringLiteral("0"))
                     .arg(usd ? 96 : 0)
              << QStringLiteral(
                     "INSERT INTO ISLEMLER (ISLEM_ID, STOK_KOD, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, "
                     "CIKAN_MIKTAR, BIRIM_FIYAT, BIRIM_FIYAT2) VALUES (9601, 'FD-KALEM', 13, 3, "
                     "'FD-CARI', '2025-02-%1', 2, %2, %2)")
                     .arg(g <= 28 ? g : 28, 2, 10, QLatin1Char('0'))
                     .arg(g == 28 ? 0 : 60 + g)
              << k.last();
        }
        Calistir(Db(), k);
        fDialog = Stok_FiyatBilgisi_SorgulaOrnegi();
    }
    void TearDown() override {
        Kitaplik::Oturum().FirmaVeritabani = fOnceki;
        TBelgeTesti::TearDown();
    }
    // Runs Adim while the dialog is up modally; what Execute returned.
    bool Goster(const QString& Stok, const QString& Cari, const std::function<void()>& Adim) {
        bool calisti = false;
        TestSupport::modalIcinde([&] {
            EXPECT_TRUE(QTest::qWaitFor([this] { return fDialog->isVisible(); }, 2000));
            AktifEt();
            calisti = true;
            Adim();
            if (fDialog->isVisible()) QTest::keyClick(fDialog, Qt::Key_Escape);
        });
        const bool r = fDialog->Execute(Stok, Cari);
        EXPECT_TRUE(calisti);
        EXPECT_FALSE(fDialog->isVisible());
        return r;
    }
    // The tab mnemonics reach a window only while it is the active one; a suite's first window is not
    // made active by the offscreen platform on its own.
    void AktifEt() {
        fDialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fDialog));
    }
    void SayiYaz(TcxSpinEdit* e, const char* Sayi) {
        e->LineEdit()->setFocus();
        e->LineEdit()->selectAll();
        QTest::keyClicks(e->LineEdit(), QString::fromLatin1(Sayi));
        QTest::keyClick(e->LineEdit(), Qt::Key_Tab);
    }
    void Sekme(TcxGridTableView* g, int Kayit) {
        g->setFocus();
        g->SetFocusedRecordIndex(Kayit);
    }

    fb::Database* fOnceki = nullptr;
    TStok_FiyatBilgisi_Sorgula* fDialog = nullptr;
};

// From a document with an account: the account's tab with at most 20 rows; a count of 50 and F1
// bring them all; the dialog is drawn readable (looked at as a PNG).
TEST_F(StokFiyatBilgisiSorgula, OpensOnTheAccountTabAndListsByTheCount) {
    const bool r = Goster(QStringLiteral("FD-KALEM"), QStringLiteral("FD-CARI"), [this] {
        EXPECT_EQ(fDialog->Sayfalar->currentWidget(), fDialog->tabCariHesap);
        EXPECT_TRUE(fDialog->dxListelemSayisi->isVisible());
        EXPECT_EQ(fDialog->aStokAdi->Caption(), QStringLiteral("Tükenmez Kalem Mavi"));
        EXPECT_EQ(fDialog->aUnvan->Caption(), QStringLiteral("Öztürk Kırtasiye Ltd. Şti."));
        EXPECT_EQ(fDialog->grCariFiyat->RecordCount(), 20);
        EXPECT_EQ(fDialog->grCariFiyat->DisplayText(0, 2), IslemKoduMetni(ikSatisFaturasi));
        SayiYaz(fDialog->aSonIslemSayisiCari, "50");
        QTest::keyClick(fDialog, Qt::Key_F1);
        EXPECT_EQ(fDialog->grCariFiyat->RecordCount(), 50);
        const QString yol =
            QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("stok_fiyat_bilgisi_cari.png"));
        EXPECT_TRUE(fDialog->grab().save(yol));
    });
    EXPECT_FALSE(r);
}

// The window is kept between openings: a count raised in one opening does not carry to the next.
TEST_F(StokFiyatBilgisiSorgula, EveryOpeningListsByTheUsualCount) {
    EXPECT_FALSE(Goster(QStringLiteral("FD-KALEM"), QStringLiteral("FD-CARI"), [this] {
        SayiYaz(fDialog->aSonIslemSayisiCari, "50");
        QTest::keyClick(fDialog, Qt::Key_F1);
        EXPECT_EQ(fDialog->grCariFiyat->RecordCount(), 50);
    }));
    EXPECT_FALSE(Goster(QStringLiteral("FD-KALEM"), QStringLiteral("FD-CARI"), [this] {
        EXPECT_EQ(fDialog->aSonIslemSayisiCari->Value().toInt(), 20);
        EXPECT_EQ(fDialog->grCariFiyat->RecordCount(), 20);
    }));
}

// The latest purchases: a row in USD gives its currency price and USD, one in local money its
// price and 0; a zero price cannot be chosen; closing after an earlier choice returns false.
TEST_F(StokFiyatBilgisiSorgula, ChoosingPricesWithTheKeyboard) {
    bool r = Goster(QStringLiteral("FD-KALEM"), QString(), [this] {
        EXPECT_EQ(fDialog->Sayfalar->currentWidget(), fDialog->tabTahihsel);
        ASSERT_EQ(fDialog->grFiyatlar->RecordCount(), 2);
        EXPECT_EQ(fDialog->grFiyatlar->DisplayText(0, 3), QStringLiteral("Satış"));
        EXPECT_EQ(fDialog->grFiyatlar->DisplayText(0, 5), QStringLiteral("USD"));
        EXPECT_EQ(fDialog->grFiyatlar->DisplayText(1, 9), QStringLiteral("Fiyat+Kar Oranı"));
        EXPECT_TRUE(fDialog->grab().save(
            QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("stok_fiyat_bilgisi_tarihsel.png"))));
        QTest::keyClick(fDialog->Sayfalar, Qt::Key_A, Qt::AltModifier);
        ASSERT_EQ(fDialog->Sayfalar->currentWidget(), fDialog->tabSonAlislar);
        EXPECT_EQ(fDialog->grSonAlislar->RecordCount(), 20);
        const QString yol =
            QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("stok_fiyat_bilgisi_alis.png"));
        EXPECT_TRUE(fDialog->grab().save(yol));
        Sekme(fDialog->grSonAlislar, 0);
        QTest::keyClick(fDialog, Qt::Key_F2);
    });
    EXPECT_TRUE(r);
    EXPECT_EQ(fDialog->SecilenDovizKodu, 1);
    EXPECT_EQ(fDialog->SecilenFiyat, Currency::fromDouble(1.5));

    r = Goster(QStringLiteral("FD-KALEM"), QString(), [this] {
        QTest::keyClick(fDialog->Sayfalar, Qt::Key_A, Qt::AltModifier);
        Sekme(fDialog->grSonAlislar, 1);
        QTest::keyClick(fDialog, Qt::Key_F2);
    });
    EXPECT_TRUE(r);
    EXPECT_EQ(fDialog->SecilenDovizKodu, 0);
    EXPECT_EQ(fDialog->SecilenFiyat, Currency(59));

    r = Goster(QStringLiteral("FD-KALEM"), QString(), [this] { QTest::keyClick(fDialog, Qt::Key_Escape); });
    EXPECT_FALSE(r) << "closed without a choice";

    // The sale of 28 February has price 0.
    r = Goster(QStringLiteral("FD-KALEM"), QString(), [this] {
        QTest::keyClick(fDialog->Sayfalar, Qt::Key_S, Qt::AltModifier);
        ASSERT_EQ(fDialog->Sayfalar->currentWidget(), fDialog->tabSonSatislar);
        int sifir = -1;
        for (int i = 0; i < fDialog->grSonSatislar->RecordCount(); ++i)
            if (fDialog->grSonSatislar->Value(i, 5).toDouble() == 0) sifir = i;
        ASSERT_GE(sifir, 0);
        Sekme(fDialog->grSonSatislar, sifir);
        QTest::keyClick(fDialog, Qt::Key_F2);
    });
    EXPECT_FALSE(r);
}

// The price menu of a document line: the chosen price reprices the line.
TEST_F(StokFiyatBilgisiSorgula, TheDocumentLineTakesTheChosenPrice) {
    TSahteSatirOkuyucu okuyucu;
    okuyucu.Kurlar[QStringLiteral("USD")] = Currency(30);
    FaturaToplamlari::TFaturaHesabi hesap(&okuyucu);
    SatirDoldurma::TSatirDoldurucu doldurucu(Db(), hesap);
    doldurucu.aCariKodu_BH = QStringLiteral("FD-CARI");
    hesap.Satirlar.emplace_back();
    ASSERT_TRUE(doldurucu.StokSatiriDoldur(QStringLiteral("FD-KALEM"), false, false, 0));
    QTimer::singleShot(0, [this] {
        ASSERT_TRUE(QTest::qWaitFor([this] { return fDialog->isVisible(); }, 2000));
        AktifEt();
        EXPECT_EQ(fDialog->Sayfalar->currentWidget(), fDialog->tabCariHesap);
        QTest::keyClick(fDialog->Sayfalar, Qt::Key_T, Qt::AltModifier);
        Sekme(fDialog->grFiyatlar, 0);
        QTest::keyClick(fDialog, Qt::Key_F2);
    });
    ASSERT_TRUE(SatirDoldurma::CariHesapFiyatlari(doldurucu, 0));
    EXPECT_EQ(hesap.Satirlar[0].grSatirDovizCinsi, 1);
    EXPECT_EQ(hesap.Satirlar[0].grSatirDovizFiyati, 2.5);
    EXPECT_DOUBLE_EQ(hesap.Satirlar[0].grBirimFiyat, 75);
    EXPECT_EQ(hesap.AltToplamlar.YAraToplam, Currency(75));
}

} // namespace

// ---- the code cell of a document line ------------------------------------------------------------

namespace {

class SatirKodu : public StokFiyatBilgisiSorgula {
protected:
    void SetUp() override {
        StokFiyatBilgisiSorgula::SetUp();
        Calistir(Db(),
                 {"DELETE FROM GIDER WHERE KOD STARTING WITH 'FD-'",
                  "INSERT INTO GIDER (KOD, ADI, KDV_ORAN, BIRIM) VALUES ('FD-ELEKTRİK', 'Elektrik', 20, "
                  "'kWh')",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('FD-DEFTER', 'Defter', 'Adet')",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('FD-SİLGİ', 'Silgi', 'Adet')"});
        KodGirisi::SecimListesiAyarla(KodGirisi::slStok,
                                      [this](const KodGirisi::TSecimIstegi& i, QString& k) {
                                          fArananlar << i.AramaMetni;
                                          k = fSecilecek.value(0);
                                          return !fSecilecek.isEmpty();
                                      });
        KodGirisi::SecimListesiAyarla(KodGirisi::slGider,
                                      [this](const KodGirisi::TSecimIstegi& i, QString& k) {
                                          fArananlar << i.AramaMetni;
                                          k = fSecilecek.value(0);
                                          return !fSecilecek.isEmpty();
                                      });
        fDoldurucu = std::make_unique<SatirDoldurma::TSatirDoldurucu>(Db(), fHesap);
    }
    void TearDown() override {
        KodGirisi::SecimListesiAyarla(KodGirisi::slStok, {});
        KodGirisi::SecimListesiAyarla(KodGirisi::slGider, {});
        SatirDoldurma::CokluStokSecimiAyarla({});
        fDoldurucu.reset();
        StokFiyatBilgisiSorgula::TearDown();
    }
    QStringList Kodlar() const {
        QStringList r;
        for (const auto& s : fHesap.Satirlar)
            r << s.grStokKodu;
        return r;
    }
    TSahteSatirOkuyucu fOkuyucu;
    FaturaToplamlari::TFaturaHesabi fHesap{&fOkuyucu};
    std::unique_ptr<SatirDoldurma::TSatirDoldurucu> fDoldurucu;
    QStringList fSecilecek, fArananlar;
};

// A known code fills the line; an unknown one opens the list with the entry and takes its choice;
// a cancelled list refuses the entry; the entry is in Turkish upper case.
TEST_F(SatirKodu, ValidationFillsFromTheCodeOrTheList) {
    fHesap.Satirlar.resize(1);
    QString giris = QStringLiteral("fd-silgi");
    EXPECT_TRUE(SatirDoldurma::StokKoduDogrula(*fDoldurucu, 0, giris));
    EXPECT_EQ(giris, QStringLiteral("FD-SİLGİ"));
    EXPECT_EQ(fHesap.Satirlar[0].grStokAdi, QStringLiteral("Silgi"));
    EXPECT_TRUE(fArananlar.isEmpty());

    giris = QStringLiteral("def");
    fSecilecek = {QStringLiteral("FD-DEFTER")};
    EXPECT_TRUE(SatirDoldurma::StokKoduDogrula(*fDoldurucu, 0, giris));
    EXPECT_EQ(fArananlar, QStringList{QStringLiteral("DEF")});
    EXPECT_EQ(giris, QStringLiteral("FD-DEFTER"));
    EXPECT_EQ(fHesap.Satirlar[0].grStokAdi, QStringLiteral("Defter"));

    fSecilecek.clear();
    giris = QStringLiteral("yok");
    EXPECT_FALSE(SatirDoldurma::StokKoduDogrula(*fDoldurucu, 0, giris));
    EXPECT_EQ(fHesap.Satirlar[0].grStokAdi, QStringLiteral("Defter")) << "a refused entry leaves the line";

    // On an expense invoice the code is an expense account.
    fDoldurucu->fFrameTipi = FaturaTurleri::ftGider;
    giris = QStringLiteral("fd-elektrik");
    EXPECT_TRUE(SatirDoldurma::StokKoduDogrula(*fDoldurucu, 0, giris));
    EXPECT_EQ(fHesap.Satirlar[0].grStokAdi, QStringLiteral("Elektrik"));
    EXPECT_EQ(fHesap.Satirlar[0].grBirim, QStringLiteral("kWh"));
}

// A typed name or barcode that one card has takes it without the list; a name two cards share
// opens the list with the entry.
TEST_F(SatirKodu, NameOfOneCardTakesItSeveralOpenTheList) {
    Calistir(Db(), {"UPDATE STOK SET BARKOD = '8690001' WHERE STOK_KODU = 'FD-DEFTER'",
                    "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('FD-SİLGİ2', 'Silgi', 'Adet')"});
    fHesap.Satirlar.resize(1);
    QString giris = QStringLiteral("8690001");
    EXPECT_TRUE(SatirDoldurma::StokKoduDogrula(*fDoldurucu, 0, giris));
    EXPECT_EQ(giris, QStringLiteral("FD-DEFTER"));
    EXPECT_TRUE(fArananlar.isEmpty());
    giris = QStringLiteral("silgi");
    fSecilecek = {QStringLiteral("FD-SİLGİ2")};
    EXPECT_TRUE(SatirDoldurma::StokKoduDogrula(*fDoldurucu, 0, giris));
    EXPECT_EQ(fArananlar, QStringList{QStringLiteral("SİLGİ")});
    EXPECT_EQ(giris, QStringLiteral("FD-SİLGİ2"));
}

// Three stocks chosen in the list from an empty line give three lines, and the line goes.
TEST_F(SatirKodu, SeveralStocksChosenBecomeLines) {
    fHesap.Satirlar.resize(2);
    fDoldurucu->StokSatiriDoldur(QStringLiteral("FD-KALEM"), false, false, 0);
    SatirDoldurma::CokluStokSecimiAyarla([this](const QString& a, QStringList& k) {
        fArananlar << a;
        k = {QStringLiteral("FD-DEFTER"), QStringLiteral("FD-SİLGİ"), QStringLiteral("FD-KALEM")};
        return true;
    });
    int iskonto = 0;
    EXPECT_TRUE(
        SatirDoldurma::StokKoduDugmesi(*fDoldurucu, 1, QStringLiteral("FD"), [&](int) { ++iskonto; }));
    EXPECT_EQ(Kodlar(), (QStringList{"FD-KALEM", "FD-DEFTER", "FD-SİLGİ", "FD-KALEM"}));
    EXPECT_EQ(iskonto, 3);
    EXPECT_FALSE(fDoldurucu->BirdenFazlaSecim);
}

} // namespace
