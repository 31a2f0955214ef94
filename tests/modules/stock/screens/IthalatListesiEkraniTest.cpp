// The import file list as the user works it from the keyboard: the files by state and account, a
// file selected with the arrow keys and its lines listed, the main products moved out, the costs
// spread, the file closed with its voucher and the closing removed again; the checks that stop a
// closing and the delete of a file.
#include "modules/stock/screens/Form_IthalatIhracatDetay.h"
#include "modules/stock/screens/Frame_IthalatIhracatHareketleri.h"
#include "modules/stock/screens/Frame_IthalatListesi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace StokTest;

namespace {

class IthalatListesiEkrani : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(Db(),
                 {"DELETE FROM ITHALAT_IHRACAT", "DELETE FROM GIDER",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI) VALUES ('M1', 'Makine')",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI) VALUES ('M2', 'Yedek Parça')",
                  "INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO) VALUES ('TED', 'Tedarikçi', '1234567890')",
                  "INSERT INTO GIDER (KOD, ADI) VALUES ('NAV', 'Navlun')",
                  "INSERT INTO ITHALAT_IHRACAT (ID, TIP, DOSYA_NO, DURUM, CARI_KOD, TARIH_ACILIS) VALUES "
                  "(901, 0, 'I-1', 'T', 'TED', '2024-03-01')",
                  "INSERT INTO ITHALAT_IHRACAT (ID, TIP, DOSYA_NO, DURUM, CARI_KOD, TARIH_ACILIS) VALUES "
                  "(902, 0, 'I-2', NULL, 'TED', '2024-02-01')",
                  "INSERT INTO ITHALAT_IHRACAT (ID, TIP, DOSYA_NO, DURUM, CARI_KOD, TARIH_ACILIS) VALUES "
                  "(903, 0, 'I-3', 'F', 'BASKA', '2024-01-01')",
                  "INSERT INTO ITHALAT_IHRACAT (ID, TIP, DOSYA_NO, DURUM, TARIH_ACILIS) VALUES "
                  "(904, 1, 'E-1', 'T', '2024-03-05')"});
        KartTest::Mesaj().Mesajlar.clear();
        KartTest::Mesaj().Cevaplar.clear();
        fEkran = std::make_unique<TIthalatListesi>();
        fEkran->resize(1200, 800);
        fEkran->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fEkran.get()));
        // "Tüm Hareketler": every opening date.
        fEkran->aTarih->SetItemIndex(2);
    }
    void TearDown() override {
        fEkran.reset();
        TStokTesti::TearDown();
    }
    // A document whose lines carry the file: stock lines (code, amount) or, without a stock, an
    // expense line of the amount.
    int Belge(int IslemKodu, const char* BelgeNo, std::vector<std::pair<const char*, double>> Satirlar,
              const char* Dosya = "I-1") {
        using namespace OrtakIslemler;
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = IslemKodu;
        b.Baslik.BELGE_NO = QString::fromUtf8(BelgeNo);
        b.Baslik.TARIH = Gun("2024-03-10");
        b.Baslik.CARI_KOD = QStringLiteral("TED");
        for (const auto& [stok, tutar] : Satirlar) {
            TIslemKaydi l;
            IslemKaydiTemizle(l);
            l.ISLEM_KODU = IslemKodu;
            l.TARIH = b.Baslik.TARIH;
            l.BELGE_NO = b.Baslik.BELGE_NO;
            l.CARI_KOD = QStringLiteral("TED");
            l.ITHALATDOSYA = QString::fromUtf8(Dosya);
            if (*stok) {
                l.TABLO_KODU = 3;
                l.STOK_KOD = QString::fromUtf8(stok);
                l.GIREN_MIKTAR = tutar / 100;
            } else {
                l.TABLO_KODU = 6;
                l.GELIR_GIDER_KOD = QStringLiteral("NAV");
            }
            l.BORC = Currency::fromDouble(tutar);
            b.Satirlar.push_back(l);
        }
        return fZincir->BelgeKaydet(b);
    }
    QStringList Sutun(TcxGridTableView* g, const char* Ad) const {
        QStringList r;
        const int s = g->ColumnByName(QLatin1String(Ad))->Index();
        for (int i = 0; i < g->RowCount(); ++i)
            r << g->DisplayText(g->RowRecordIndex(i), s);
        return r;
    }
    void Tus(QWidget* w, int Tus, Qt::KeyboardModifiers Durum = Qt::NoModifier) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key(Tus), Durum);
    }
    // Selects the file of the row with the arrow keys, from the first row.
    void DosyaSec(int Satir) {
        QWidget* g = fEkran->grIthalatListesi->Site();
        Tus(g, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < Satir; ++i)
            Tus(g, Qt::Key_Down);
        Tus(g, Qt::Key_Return);
    }
    QString Tek(const char* Sql) { return Deger(Db(), QString::fromUtf8(Sql)); }
    std::unique_ptr<TIthalatListesi> fEkran;
};

} // namespace

TEST_F(IthalatListesiEkrani, DurumVeCariyeGoreDosyalar) {
    EXPECT_EQ(fEkran->FrameKontrol1->Baslik, QStringLiteral("İTHALAT LİSTESİ"));
    EXPECT_EQ(fEkran->aDurum->currentText(), QStringLiteral("Tümü"));
    struct {
        int Durum;
        const char* Cari;
        QStringList Beklenen;
    } durumlar[] = {
        {2, "", {"I-1", "I-2", "I-3"}}, // export files never
        {0, "", {"I-1", "I-2"}},        // an empty state is open, shown "Açık"
        {1, "", {"I-3"}},
        {2, "TED", {"I-1", "I-2"}},
    };
    for (const auto& d : durumlar) {
        fEkran->aDurum->setCurrentIndex(d.Durum);
        fEkran->aCariKodu->SetEditValue(Variant(QString::fromUtf8(d.Cari)));
        fEkran->Hazirla();
        EXPECT_EQ(Sutun(fEkran->grIthalatListesi, "grIthalatListesiDOSYA_NO"), d.Beklenen) << d.Durum;
    }
    fEkran->aCariKodu->SetEditValue(Variant());
    fEkran->aDurum->setCurrentIndex(2);
    fEkran->Hazirla();
    EXPECT_EQ(Sutun(fEkran->grIthalatListesi, "grIthalatListesiDURUM"),
              (QStringList{"Açık", "Açık", "Kapalı"}));
    // The closing date is today's until the user sets one.
    EXPECT_EQ(fEkran->aKapatmaTarihi->Date().toQDate(), QDate::currentDate());

    // A range that ends before it begins lists nothing new.
    fEkran->aTarih1->SetDate(Gun("2024-12-31"));
    fEkran->aTarih2->SetDate(Gun("2024-01-01"));
    fEkran->Hazirla();
    EXPECT_EQ(fEkran->Dosyalar().size(), 3u);
    EXPECT_FALSE(KartTest::Mesaj().Mesajlar.isEmpty());

    EXPECT_EQ(fEkran->aBaslik->Caption(), QStringLiteral("İTHALAT DOSYASI SEÇİLMEDİ"));
    DosyaSec(1);
    EXPECT_EQ(fEkran->SecilenIthalatDosyaNo, QStringLiteral("I-2"));
    EXPECT_EQ(fEkran->aBaslik->Caption(), QStringLiteral("I-2 NOLU İTHALAT DOSYASI"));
}

// 1 000 of freight over two lines of 300 and 700, by amount: each line's extra cost, a balanced
// voucher, the file closed; the journal page; the closing removed again with its extra costs.
TEST_F(IthalatListesiEkrani, DosyaKapatmaVeGeriAlma) {
    Belge(11, "F-1", {{"M1", 300}, {"M2", 700}});
    Belge(23, "N-1", {{"", 1000}});
    const int silinen = Belge(11, "X-1", {{"M1", 5000}});
    Calistir(Db(), {QStringLiteral("UPDATE ISLEMLER SET ISLEM_KODU = 66 WHERE ISLEM_ID = %1").arg(silinen)});
    fEkran->Hazirla();
    DosyaSec(0);
    ASSERT_EQ(fEkran->SecilenIthalatDosyaNo, QStringLiteral("I-1"));
    // The deleted document's line is not listed.
    EXPECT_EQ(Sutun(fEkran->grDetay, "grDetayStokAdi"), (QStringList{"Makine", "Yedek Parça", ""}));
    EXPECT_EQ(Sutun(fEkran->grDetay, "grDetayGiderAdi"), (QStringList{"", "", "Navlun"}));

    // The two stock lines chosen with Shift+Down and moved.
    QWidget* detay = fEkran->grDetay->Site();
    Tus(detay, Qt::Key_Home, Qt::ControlModifier);
    Tus(detay, Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(fEkran->grDetay->SelectedRecordCount(), 2);
    fEkran->aAktar->setFocus();
    QTest::keyClick(fEkran->aAktar, Qt::Key_Space);
    EXPECT_EQ(Sutun(fEkran->grAnaUrunler, "grStokAdi"), (QStringList{"Makine", "Yedek Parça"}));
    EXPECT_EQ(Sutun(fEkran->grDetay, "grDetayGiderAdi"), QStringList{"Navlun"});
    QTest::keyClick(fEkran->aAktarmaTamamlandi, Qt::Key_Space);
    EXPECT_EQ(Sutun(fEkran->grAnaUrunler, "grMaliyetTutar"), (QStringList{"300,00", "700,00"}));

    QTest::keyClick(fEkran->aIthalatiKapat, Qt::Key_Space);
    const QString id = Tek("SELECT KAPAMA_ID FROM ITHALAT_IHRACAT WHERE DOSYA_NO = 'I-1'");
    EXPECT_EQ(fEkran->KapatmaIslemID, id.toInt());
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT COUNT(*), SUM(BORC), SUM(ALACAK) FROM MUHFISI WHERE "
                                            "ISLEM_ID = %1")
                                 .arg(id)),
              QStringList{"6|2000|2000"});
    EXPECT_EQ(Tek("SELECT DURUM FROM ITHALAT_IHRACAT WHERE DOSYA_NO = 'I-1'"), "F");
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral(
                           "SELECT IIF(TABLO_KODU = 3, STOK_KOD, GELIR_GIDER_KOD), COALESCE(BORC_ILAVE, 0), "
                           "HESAPLANSIN FROM ISLEMLER WHERE ITHALATDOSYA = 'I-1' AND "
                           "ISLEM_KODU <> 66 AND TABLO_KODU IN (3, 6) ORDER BY ID")),
        (QStringList{"M1|300|T", "M2|700|T", "NAV|0|F"}));
    EXPECT_EQ(Sutun(fEkran->grIthalatListesi, "grIthalatListesiDURUM").first(), QStringLiteral("Kapalı"));

    // The journal page: debits first, the credits indented.
    fEkran->Sayfalar->setCurrentIndex(1);
    const QStringList kodlar = Sutun(fEkran->grYevmiye, "grYevmiyeHESAP_KODU");
    ASSERT_EQ(kodlar.size(), 6);
    EXPECT_TRUE(kodlar[0].startsWith(QStringLiteral("153")));
    EXPECT_TRUE(kodlar[5].startsWith(QStringLiteral("    159")));

    // Closed already: told, nothing written.
    fEkran->Sayfalar->setCurrentIndex(0);
    KartTest::Mesaj().Mesajlar.clear();
    QTest::keyClick(fEkran->aIthalatiKapat, Qt::Key_Space);
    EXPECT_EQ(KartTest::Mesaj().Mesajlar,
              QStringList{QStringLiteral("DİKKAT|İhtalat Dosyası zaten kapalıdır. Yeniden kapatma yapmadan "
                                         "önce kapatma kaydını siliniz...")});
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM MUHFISLISTE WHERE ISLEM_TURU = 94"), "1");

    // "Hayır" keeps everything; "Evet" removes the voucher, opens the file, clears the extra costs.
    KartTest::Mesaj().Mesajlar.clear();
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgHayir};
    QTest::keyClick(fEkran->aKapatmaKaydiSil, Qt::Key_Space);
    EXPECT_EQ(
        KartTest::Mesaj().Mesajlar,
        QStringList{QStringLiteral("SİLME ONAYI|I-1 Nolu ithalat dosyasına ait Yevmiye kaydı silenecektir. "
                                   "Onaylıyormusunuz ?")});
    EXPECT_EQ(Tek("SELECT DURUM FROM ITHALAT_IHRACAT WHERE DOSYA_NO = 'I-1'"), "F");
    QTest::keyClick(fEkran->aKapatmaKaydiSil, Qt::Key_Space);
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT DURUM, KAPAMA_ID, TARIH_KAPANIS FROM ITHALAT_IHRACAT WHERE "
                                      "DOSYA_NO = 'I-1'")),
        QStringList{"T|0|<null>"});
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_TURU = 94"), "0");
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM ISLEMLER WHERE ITHALATDOSYA = 'I-1' AND (BORC_ILAVE <> 0 OR "
                  "HESAPLANSIN = 'F')"),
              "0");
    EXPECT_EQ(fEkran->KapatmaIslemID, 0);
    EXPECT_EQ(Sutun(fEkran->grIthalatListesi, "grIthalatListesiDURUM").first(), QStringLiteral("Açık"));
}

// The closing stops at the first check that fails, before anything is written.
TEST_F(IthalatListesiEkrani, KapatmaKontrolleri) {
    Belge(11, "F-1", {{"M1", 300}});
    fEkran->Hazirla();
    const auto kapat = [&] {
        KartTest::Mesaj().Mesajlar.clear();
        QTest::keyClick(fEkran->aIthalatiKapat, Qt::Key_Space);
        return KartTest::Mesaj().Mesajlar.value(0);
    };
    EXPECT_EQ(kapat(), QStringLiteral("UYARI|Öncelikle kapatma kaydının yapılacağı dosyayı seçiniz"));
    DosyaSec(2); // I-3, closed
    EXPECT_EQ(kapat(), QStringLiteral("DİKKAT|İhtalat Dosyası zaten kapalıdır. Yeniden kapatma yapmadan önce "
                                      "kapatma kaydını siliniz..."));
    DosyaSec(1); // I-2, no lines
    EXPECT_EQ(kapat(), QStringLiteral("HATA|Hareket görmeyen ithalat dosyasının kapatma işlemi yapılamaz"));
    DosyaSec(0);
    EXPECT_EQ(kapat(),
              QStringLiteral("ANA ÜRÜN SEÇİLMEDİ|Kapatma işleminden önce hareketler listesinden ithal "
                             "edilen ana ürünleri seçiniz."));
    // Every line moved: nothing left to spread, no closing.
    Tus(fEkran->grDetay->Site(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(fEkran->aAktar, Qt::Key_Space);
    EXPECT_EQ(kapat(), QStringLiteral("HATA|Hareket görmeyen ithalat dosyasının kapatma işlemi yapılamaz"));
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM MUHFISLISTE WHERE ISLEM_TURU = 94"), "0");

    // Another file selected: the main products of the first do not stay for it.
    DosyaSec(1);
    EXPECT_EQ(fEkran->grAnaUrunler->RecordCount(), 0);
    DosyaSec(0);
    EXPECT_EQ(fEkran->grAnaUrunler->RecordCount(), 0);
    EXPECT_EQ(fEkran->grDetay->RecordCount(), 1);

    // "Sıfırla" asks, then empties the main products and lists the file's lines again.
    Tus(fEkran->grDetay->Site(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(fEkran->aAktar, Qt::Key_Space);
    KartTest::Mesaj().Mesajlar.clear();
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgHayir};
    QTest::keyClick(fEkran->aSifirla, Qt::Key_Space);
    EXPECT_EQ(KartTest::Mesaj().Mesajlar,
              QStringList{QStringLiteral("ONAY|Ana ürünler listesi sıfırlanacaktır. Onaylıyormusunuz ?")});
    EXPECT_EQ(fEkran->grAnaUrunler->RecordCount(), 1);
    QTest::keyClick(fEkran->aSifirla, Qt::Key_Space);
    EXPECT_EQ(fEkran->grAnaUrunler->RecordCount(), 0);
    EXPECT_EQ(fEkran->grDetay->RecordCount(), 1);
}

TEST_F(IthalatListesiEkrani, IslemGormusDosyaSilinmez) {
    Belge(11, "F-1", {{"M1", 300}});
    fEkran->Hazirla();
    DosyaSec(0);
    fEkran->Sil();
    EXPECT_EQ(KartTest::Mesaj().Mesajlar,
              QStringList{QStringLiteral("KAYIT SİLİNEMEZ !|\"I-1\" nolu ithalat dosyası işlem görmüştür.\n"
                                         "Öncelikle bu dosyaya ait işlemleri siliniz.")});
    DosyaSec(1);
    KartTest::Mesaj().Mesajlar.clear();
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgHayir};
    fEkran->Sil();
    EXPECT_EQ(KartTest::Mesaj().Mesajlar,
              QStringList{
                  QStringLiteral("SİLME ONAYI|I-2 Nolu ithalat dosyası silinecektir. Onaylıyormusunuz. ?")});
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM ITHALAT_IHRACAT WHERE DOSYA_NO = 'I-2'"), "1");
    fEkran->Sil();
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM ITHALAT_IHRACAT WHERE DOSYA_NO = 'I-2'"), "0");
    EXPECT_EQ(Sutun(fEkran->grIthalatListesi, "grIthalatListesiDOSYA_NO"), (QStringList{"I-1", "I-3"}));
}

// "Detaylar": the focused file's lines on the import movements screen.
TEST_F(IthalatListesiEkrani, DetaylarDosyaHareketleriniAcar) {
    Belge(11, "F-1", {{"M1", 300}, {"M2", 700}});
    fEkran->Hazirla();
    DosyaSec(0);
    TIthalatHareketler* h = IthalatHareketlerOrnegi();
    ASSERT_TRUE(h);
    h->aDonem->SetDonem(MurvaExpress::tadTumKayitlar);
    fEkran->Detaylar();
    EXPECT_EQ(h->aDosya->Text(), QStringLiteral("I-1"));
    EXPECT_EQ(h->Hareketler().size(), 2u);
}

// The add command: the card on a new import file; saved, the file is listed and focused, not yet
// selected for its lines.
TEST_F(IthalatListesiEkrani, YeniDosyaKartla) {
    fEkran->Hazirla();
    TIthalatIhracatDetay_Sanal* kart = IthalatIhracatDetay_SanalOrnegi();
    QString baslik;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        baslik = kart->windowTitle();
        kart->Editor("DOSYA_NO")->SetEditValue(QStringLiteral("I-9"));
        kart->Editor("CARI_KOD")->SetEditValue(QStringLiteral("TED"));
        static_cast<TcxDateEdit*>(kart->Editor("TARIH_ACILIS"))->SetDate(Gun("2024-06-01"));
        kart->TamamDugmesi()->setFocus();
        QTest::keyClick(kart->TamamDugmesi(), Qt::Key_Return);
        if (kart->isVisible()) kart->reject();
    });
    ASSERT_TRUE(fEkran->Ekle()) << KartTest::Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(baslik, QStringLiteral("YENİ İTHALAT DOSYASI"));
    EXPECT_EQ(Tek("SELECT TIP || DURUM FROM ITHALAT_IHRACAT WHERE DOSYA_NO = 'I-9'"), "0T");
    TcxGridTableView* g = fEkran->grIthalatListesi;
    EXPECT_EQ(g->DisplayText(g->FocusedRecordIndex(),
                             g->ColumnByName(QStringLiteral("grIthalatListesiDOSYA_NO"))->Index()),
              QStringLiteral("I-9"));
}

// A close spreads the costs even when "Hesapla" was not pressed; the delete command on the journal
// page removes the closing record, its extra costs with it; a file never closed shows an empty
// journal page.
TEST_F(IthalatListesiEkrani, YevmiyeSayfasindanKapanisSilinir) {
    Belge(11, "F-1", {{"M1", 300}});
    Belge(23, "N-1", {{"", 100}});
    fEkran->Hazirla();
    DosyaSec(0);
    fEkran->Sayfalar->setCurrentIndex(1);
    EXPECT_EQ(fEkran->grYevmiye->RecordCount(), 0);
    fEkran->Sayfalar->setCurrentIndex(0);
    Tus(fEkran->grDetay->Site(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(fEkran->aAktar, Qt::Key_Space);
    // Closed without "Hesapla": the freight still goes onto the goods line.
    QTest::keyClick(fEkran->aIthalatiKapat, Qt::Key_Space);
    ASSERT_EQ(Tek("SELECT DURUM FROM ITHALAT_IHRACAT WHERE DOSYA_NO = 'I-1'"), "F");
    EXPECT_EQ(Tek("SELECT BORC_ILAVE FROM ISLEMLER WHERE ITHALATDOSYA = 'I-1' AND TABLO_KODU = 3"), "100");
    fEkran->Sayfalar->setCurrentIndex(1);
    EXPECT_EQ(fEkran->grYevmiye->RecordCount(), 4);
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgEvet};
    fEkran->Sil();
    EXPECT_EQ(Tek("SELECT DURUM FROM ITHALAT_IHRACAT WHERE DOSYA_NO = 'I-1'"), "T");
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM MUHFISLISTE WHERE ISLEM_TURU = 94"), "0");
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM ISLEMLER WHERE ITHALATDOSYA = 'I-1' AND (BORC_ILAVE <> 0 OR "
                  "HESAPLANSIN = 'F')"),
              "0");
    EXPECT_EQ(fEkran->grYevmiye->RecordCount(), 0);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM ITHALAT_IHRACAT"), "4"); // the file itself stays
}
