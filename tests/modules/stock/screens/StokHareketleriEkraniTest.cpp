// The stock movement statement shown for real on a firm-year whose movements were saved through
// the save chain: opened for a stock and an account, the running quantity after a re-sort, the
// footers, the question without a stock, the refused date range, the side tabs, the colouring and
// the print's report name and variables.
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/stock/screens/Frame_StokHareketleri.h"
#include "platform/ui/ChartControl.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

#include <QCheckBox>
#include <QDir>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace StokTest;

namespace {

class StokHareketleriEkrani : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(Db(),
                 {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('ÇAY', 'Çay Bardağı', 'Adet')",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('KAŞIK', 'Tatlı Kaşığı', 'Adet')",
                  "INSERT INTO CARI (KODU, UNVANI) VALUES ('C1', 'Öztürk Ltd.')",
                  "INSERT INTO CARI (KODU, UNVANI) VALUES ('C2', 'Şahin Gıda')",
                  "INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES ('D1', 'Ana Depo')"});
        Kaydet(11, "A-1", "2024-01-10", "C1", {{"ÇAY", 10, 0, 10, 3, 0, 0, "D1"}});
        Kaydet(13, "S-1", "2024-02-01", "C2", {{"ÇAY", 0, 4, 15, 3, 0, 0, "D1"}});
        Kaydet(11, "A-2", "2024-03-01", "C1", {{"ÇAY", 3, 0, 12, 3, 0, 0, "D1"}});
        Kaydet(22, "I-1", "2024-03-05", "C2", {{"ÇAY", 0, 1, 15, 31, 0, 0, "D1"}});
        Kaydet(11, "K-1", "2024-01-07", "C1", {{"KAŞIK", 5, 0, 2}});
        KartTest::Mesaj().Mesajlar.clear();
        KartTest::Mesaj().Cevaplar.clear();
        f = Stok_HareketlerOrnegi();
        ASSERT_NE(f, nullptr);
        f->aCariKodu->SetEditValue(Variant::null());
        f->aStokKod->SetEditValue(Variant::null());
        f->aRenkliGoster->setChecked(false);
        f->cxGrid1->setCurrentIndex(0);
        f->aTarih->SetItemIndex(0);
        f->aTarih1->SetDate(TDateTime());
        f->aTarih2->SetDate(TDateTime());
        // The statement is one frame for the whole program: the side tabs start empty, as on a
        // first opening, whatever an earlier case filled them with.
        for (TcxGridTableView* g : {f->grDepo, f->grAlinanSiparisler, f->grVerilenSiparisler, f->grOzet,
                                    f->grAnaliz, f->grIrsaliyeler})
            g->SetRecordCount(0);
    }

    // A column's shown texts down the grid.
    QStringList Sutun(TcxGridTableView* g, const QString& Baslik) {
        QStringList r;
        for (int c = 0; c < g->ColumnCount(); ++c)
            if (g->Columns(c)->Caption() == Baslik)
                for (int i = 0; i < g->RowCount(); ++i)
                    if (const int k = g->RowRecordIndex(i); k >= 0) r << g->DisplayText(k, c);
        return r;
    }
    QString Alt(TcxGridTableView* g, const QString& Baslik) {
        const auto& items = g->FooterSummaryItems();
        for (int i = 0; i < int(items.size()); ++i)
            if (items[size_t(i)].Column->Caption() == Baslik) return g->Summaries().FooterSummaryText(i);
        return QStringLiteral("<yok>");
    }

    TStok_Hareketler* f = nullptr;
};

TEST_F(StokHareketleriEkrani, AcilisKalanVeAltToplamlar) {
    f->aTarih1->SetDate(Gun("2024-02-01"));
    f->Ac(QString(), QStringLiteral("ÇAY"));
    EXPECT_TRUE(KartTest::Mesaj().Mesajlar.isEmpty()) << KartTest::Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(f->aStokAdi->Caption(), QStringLiteral("Çay Bardağı"));
    TcxGridTableView* g = f->grHareketler;
    EXPECT_EQ(Sutun(g, QStringLiteral("Belge No")), (QStringList{"", "S-1", "A-2", "I-1"}));
    EXPECT_EQ(Sutun(g, QStringLiteral("Açıklama")).first(),
              QStringLiteral("01.02.2024 Tarihli Devir Bakiyesi"));
    EXPECT_EQ(Sutun(g, QStringLiteral("Kalan Miktar")), (QStringList{"10", "6", "9", "8"}));
    EXPECT_EQ(Sutun(g, QStringLiteral("Sn.")), (QStringList{"1.", "2.", "3.", "4."}));
    EXPECT_EQ(Sutun(g, QStringLiteral("İşlem Türü")).at(1), IslemKoduMetni(TIslemKodlari(13)));
    EXPECT_EQ(Alt(g, QStringLiteral("Giren Miktar")), QStringLiteral("13"));
    EXPECT_EQ(Alt(g, QStringLiteral("Çıkan Miktar")), QStringLiteral("5"));
    EXPECT_EQ(Alt(g, QStringLiteral("Kalan Miktar")), QStringLiteral("8"));
    EXPECT_EQ(Alt(g, QStringLiteral("Borç")), QStringLiteral("136,00"));
    EXPECT_EQ(Alt(g, QStringLiteral("Alacak")), QStringLiteral("75,00"));

    // Newest first (rows of one day keep their order): the running quantity follows the shown order.
    TcxGridColumn* tarih = nullptr;
    for (int c = 0; c < g->ColumnCount(); ++c)
        if (g->Columns(c)->Caption() == QStringLiteral("Tarih")) tarih = g->Columns(c);
    ASSERT_NE(tarih, nullptr);
    tarih->SetSortOrder(soDescending);
    QTest::qWait(20);
    EXPECT_EQ(Sutun(g, QStringLiteral("Belge No")), (QStringList{"I-1", "A-2", "", "S-1"}));
    EXPECT_EQ(Sutun(g, QStringLiteral("Kalan Miktar")), (QStringList{"-1", "2", "12", "8"}));
    EXPECT_EQ(Sutun(g, QStringLiteral("Sn.")), (QStringList{"1.", "2.", "3.", "4."}));
    tarih->SetSortOrder(soNone);
    QTest::qWait(20);

    // Limited to one account.
    f->Ac(QStringLiteral("C1"), QStringLiteral("ÇAY"));
    EXPECT_EQ(f->aUnvan->Caption(), QStringLiteral("Öztürk Ltd."));
    EXPECT_EQ(Sutun(g, QStringLiteral("Belge No")), (QStringList{"", "A-2"}));

    // The print: the grid in front under the report's name, with the filters as variables.
    bool dur = false;
    f->FrameKontrol1->OnKomutYazdirBasladi(f->FrameKontrol1, dur);
    EXPECT_EQ(f->FrameKontrol1->RaporAdi, QStringLiteral("Stok Hareketleri"));
    EXPECT_EQ(f->FrameKontrol1->YazdirmaAyarlari.cxControl.data(), static_cast<QWidget*>(g->Site()));
    const QMap<QString, Variant> v = f->RaporDegiskenleri();
    EXPECT_EQ(v.value(QStringLiteral("RaporAdi")).toString(), QStringLiteral("STOK HAREKETLERİ"));
    EXPECT_EQ(v.value(QStringLiteral("StokAdi")).toString(), QStringLiteral("Çay Bardağı"));
    EXPECT_EQ(v.value(QStringLiteral("CariHesap")).toString(), QStringLiteral("Öztürk Ltd."));
    EXPECT_EQ(v.value(QStringLiteral("TarihAraligi")).toString(),
              f->aTarih1->LineEdit()->text() + QStringLiteral("  ") + f->aTarih2->LineEdit()->text());

    // In and out rows coloured half and half with light green and light red.
    const QColor beyaz(255, 255, 255);
    EXPECT_EQ(f->SatirRengi(1, beyaz), beyaz);
    f->aRenkliGoster->setChecked(true);
    EXPECT_EQ(f->SatirRengi(1, beyaz), QColor(192, 255, 192));
    f->Ac(QString(), QStringLiteral("ÇAY"));
    EXPECT_EQ(f->SatirRengi(1, beyaz), QColor(255, 192, 192));

    f->resize(1280, 520);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    f->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h92-stokhareketleri.png"));
    f->hide();
}

TEST_F(StokHareketleriEkrani, StokSecilmedenSorarVeTersAraligiReddeder) {
    const QString soru = QStringLiteral("DİKKAT|") + StokHareketleri::StokSecilmediSorusu;
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgHayir};
    const int once = f->grHareketler->RecordCount();
    f->Hazirla();
    EXPECT_EQ(KartTest::Mesaj().Mesajlar, QStringList{soru});
    EXPECT_EQ(f->grHareketler->RecordCount(), once) << "Hayır prepares nothing";
    // Evet: every stock together.
    f->Hazirla();
    EXPECT_EQ(f->grHareketler->RecordCount(), 5);
    // A start after the end: the shared check refuses and the grid stays as it was.
    KartTest::Mesaj().Mesajlar.clear();
    f->aStokKod->SetEditValue(Variant(QStringLiteral("ÇAY")));
    f->aTarih1->SetDate(Gun("2024-03-01"));
    f->aTarih2->SetDate(Gun("2024-02-01"));
    f->Hazirla();
    EXPECT_EQ(KartTest::Mesaj().Mesajlar.size(), 1);
    EXPECT_EQ(f->grHareketler->RecordCount(), 5);
}

TEST_F(StokHareketleriEkrani, YanSekmelerOndeykenDolar) {
    f->aStokKod->SetEditValue(Variant(QStringLiteral("ÇAY")));
    f->cxGrid1->setCurrentIndex(TStok_Hareketler::skDepo);
    f->Hazirla();
    EXPECT_EQ(Sutun(f->grDepo, QStringLiteral("Depo Adı")), QStringList{"Ana Depo"});
    EXPECT_EQ(Sutun(f->grDepo, QStringLiteral("Kalan Miktar")), QStringList{"8"});
    EXPECT_EQ(f->grIrsaliyeler->RecordCount(), 0) << "only the tab in front is filled";
    f->cxGrid1->setCurrentIndex(TStok_Hareketler::skIrsaliyeler);
    f->Hazirla();
    EXPECT_EQ(Sutun(f->grIrsaliyeler, QStringLiteral("Belge No")), QStringList{"I-1"});
    EXPECT_EQ(Sutun(f->grIrsaliyeler, QStringLiteral("İşlem Türü")),
              QStringList{IslemKoduMetni(TIslemKodlari(22))});
    f->cxGrid1->setCurrentIndex(TStok_Hareketler::skOzet);
    f->Hazirla();
    EXPECT_EQ(f->grOzet->RecordCount(), 13);
    // The chart: a category per summary row, "DB" first, the amounts in and out.
    const QStringList kategoriler = f->grGrafik->Categories();
    ASSERT_EQ(kategoriler.size(), 13);
    EXPECT_EQ(kategoriler.first(), QStringLiteral("DB"));
    EXPECT_EQ(kategoriler.at(1), QStringLiteral("Ock"));
    f->cxGrid1->setCurrentIndex(TStok_Hareketler::skAnaliz);
    f->Hazirla();
    EXPECT_EQ(f->grAnaliz->RecordCount(), 13);
    EXPECT_EQ(f->grHareketler->RecordCount(), 4) << "the movements are always rebuilt";
}

// A document screen as the documents wing registers it for its kind: it records what it opens.
struct TSahteBelgeEkrani : QWidget {
    TSahteBelgeEkrani() : Kontrol(new TFrameKontrol(this)) {
        Kontrol->OnAc = [](QObject*, int32_t& Id) { Acilanlar() << Id; };
    }
    static QList<int>& Acilanlar() {
        static QList<int> l;
        return l;
    }
    TFrameKontrol* Kontrol;
};

// Enter on a movement opens its document (row code 3), on a dispatch-note line its note (31); the
// carried-forward row has none.
TEST_F(StokHareketleriEkrani, SatirBelgesiniAcar) {
    static const TFrameSinifi alis{QStringLiteral("TFatura_Alis"), [] { return new TSahteBelgeEkrani; }};
    static const TFrameSinifi irsaliye{QStringLiteral("TIrsaliye_Satis"),
                                       [] { return new TSahteBelgeEkrani; }};
    ModulKaydi::EkranSinifiEkle(alis);
    ModulKaydi::EkranSinifiEkle(irsaliye);
    TSahteBelgeEkrani::Acilanlar().clear();
    // A work area for the documents; it outlives the test program's screens.
    static QWidget* calismaAlani = new QWidget;
    FrameEkraniAyarla(calismaAlani);
    const QString alisId = Deger(Db(), "SELECT ISLEM_ID FROM ISLEMLISTE WHERE BELGE_NO = 'A-2'");
    const QString irsaliyeId = Deger(Db(), "SELECT ISLEM_ID FROM ISLEMLISTE WHERE BELGE_NO = 'I-1'");
    f->aTarih1->SetDate(Gun("2024-02-01"));
    f->Ac(QString(), QStringLiteral("ÇAY"));
    TcxGridTableView* g = f->grHareketler;
    const auto enter = [](TcxGridTableView* v) {
        bool islendi = false;
        v->OnKeyDown(v, Qt::Key_Return, Qt::NoModifier, islendi);
        return islendi;
    };
    g->SetFocusedRecordIndex(0); // the carried-forward row
    EXPECT_TRUE(enter(g));
    EXPECT_TRUE(TSahteBelgeEkrani::Acilanlar().isEmpty());
    g->SetFocusedRecordIndex(2);
    enter(g);
    EXPECT_EQ(TSahteBelgeEkrani::Acilanlar(), QList<int>{alisId.toInt()});
    f->cxGrid1->setCurrentIndex(TStok_Hareketler::skIrsaliyeler);
    f->Hazirla();
    ASSERT_EQ(f->grIrsaliyeler->RecordCount(), 1);
    f->grIrsaliyeler->SetFocusedRecordIndex(0);
    enter(f->grIrsaliyeler);
    EXPECT_EQ(TSahteBelgeEkrani::Acilanlar(), (QList<int>{alisId.toInt(), irsaliyeId.toInt()}));
    FrameEkraniAyarla(nullptr);
    f->setParent(nullptr);    // a window of its own again for the other tests
    BelgelerModulunuKaydet(); // the wing's own screens again
}

// Another working year: preset 1 and both dates in the new year; the monthly summary is of it.
TEST_F(StokHareketleriEkrani, CalismaYiliDegisince) {
    const int yil = Kitaplik::Oturum().FirmaYili.CalismaYili;
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2024;
    f->FrameKontrol1->Bildirimler().OnDonemDegisti(f->FrameKontrol1);
    EXPECT_EQ(f->aTarih->ItemIndex(), 1);
    EXPECT_EQ(f->aTarih1->Date().toQDate().year(), 2024);
    EXPECT_EQ(f->aTarih2->Date().toQDate().year(), 2024);
    f->aStokKod->SetEditValue(Variant(QStringLiteral("ÇAY")));
    f->cxGrid1->setCurrentIndex(TStok_Hareketler::skOzet);
    f->Hazirla();
    ASSERT_EQ(f->grOzet->RecordCount(), 13);
    EXPECT_EQ(f->grOzet->DisplayText(1, 0), QStringLiteral("Ocak 2024"));
    EXPECT_EQ(f->grOzet->DisplayText(1, 1), QStringLiteral("10")); // January's purchase
    EXPECT_EQ(f->grOzet->DisplayText(12, 3), QStringLiteral("8"));
    Kitaplik::Oturum().FirmaYili.CalismaYili = yil;
}

TEST_F(StokHareketleriEkrani, AyarlardanGelenBasliklar) {
    Ayarlar().Degerler[QStringLiteral("OZEL_KOD1")] = Variant(QStringLiteral("Satış Kanalı"));
    Ayarlar().Degerler[QStringLiteral("OZEL_KOD5")] = Variant(QStringLiteral("Kampanya"));
    Ayarlar().Degerler[QStringLiteral("TAKIPKODUACIKLAMA")] = Variant(QStringLiteral("Sevk Takip"));
    Ayarlar().Degerler[QStringLiteral("OZELTUTAR3ACIKLAMA")] = Variant(QStringLiteral("Prim"));
    Ayarlar().Degerler[QStringLiteral("CARI_OZEL_KOD1")] = Variant(QStringLiteral("Bölge"));
    f->FrameKontrol1->Bildirimler().EkranAyarlariDegisti();
    QStringList basliklar;
    for (int c = 0; c < f->grHareketler->ColumnCount(); ++c)
        basliklar << f->grHareketler->Columns(c)->Caption();
    for (const char* b :
         {"Satış Kanalı", "Kampanya", "Sevk Takip", "Prim", "Cari Bölge", "Cari Özel Kod (2)"})
        EXPECT_TRUE(basliklar.contains(QString::fromUtf8(b))) << b << "\n"
                                                              << basliklar.join(u'|').toStdString();
    EXPECT_FALSE(basliklar.contains(QStringLiteral("Cari Cari Özel Kod (2)")));
    Ayarlar().Degerler.clear();
    f->FrameKontrol1->Bildirimler().EkranAyarlariDegisti();
}

} // namespace
