// The stock list shown for real: its rows and quantities, the delete of one card with movements
// refused and of several selected cards (only those without movements, prices with them), and the
// bulk group change on the filtered rows with its questions and the group picker.
#include "modules/stock/screens/Form_StokDetay.h"
#include "modules/stock/screens/Frame_StokListe.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QTableView>
#include <QTest>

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
    EXPECT_EQ(f->grListe->DisplayText(Kayit(QStringLiteral("ÇAY")), 3), QStringLiteral("Ticari Mal"));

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
    f->grListe->Filtering().SetFilterRowText(f->grListe->Columns(2), QStringLiteral("Ka"));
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
    f->grListe->Filtering().SetFilterRowText(f->grListe->Columns(2), QStringLiteral("Ka"));
    QCoreApplication::processEvents();
    f->TopluMuhasebeKoduDegistir();
    EXPECT_EQ(KartTest::Mesaj().Mesajlar,
              QStringList{QStringLiteral("YETKİ|Muhasebe hesap kodlarını değiştirme yetkiniz yok.")});
}

} // namespace

namespace {

// The further columns carry the card's values and the special codes' names; their captions are
// the firm's names of the special fields.
TEST_F(StokListeEkrani, EkSutunlarVeOzelBasliklar) {
    Calistir(Db(),
             {"UPDATE STOK SET OZEL_KOD1 = 'K1', BARKOD = '8690001', MUHASEBE_KODU_SATIS = '600.01', "
              "OZEL_TARIH1 = '2026-03-01', BIRIM2 = 'Koli', BIRIM1_KAC_BIRIM2 = 12 WHERE STOK_KODU = 'ÇAY'",
              "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (28, 'K1', 'Kırmızı')",
              "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (29, 'K1', 'Yanlış tür')"});
    BelgeTest::Ayarlar().Degerler["STOK_OZEL_KOD1"] = Variant(QStringLiteral("Renk"));
    BelgeTest::Ayarlar().Degerler["STOK_OZEL_TARIH1"] = Variant(QStringLiteral("Son Kullanma"));
    f->FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti(nullptr);
    f->Hazirla();
    const int cay = Kayit(QStringLiteral("ÇAY"));
    const auto sutun = [&](const char* Alan) {
        TcxGridColumn* c = f->grListe->ColumnByName(QStringLiteral("grListe") + QLatin1String(Alan));
        EXPECT_TRUE(c) << Alan;
        return c;
    };
    EXPECT_EQ(sutun("OZEL_KOD1")->Caption(), QStringLiteral("Renk Kodu"));
    EXPECT_EQ(sutun("OZEL_KOD_ACIKLAMA_1")->Caption(), QStringLiteral("Renk"));
    EXPECT_EQ(sutun("OZEL_TARIH1")->Caption(), QStringLiteral("Son Kullanma"));
    EXPECT_FALSE(sutun("BARKOD")->Visible());
    const struct {
        const char* Alan;
        const char16_t* Beklenen;
    } degerler[] = {{"OZEL_KOD1", u"K1"},
                    {"OZEL_KOD_ACIKLAMA_1", u"Kırmızı"},
                    {"BARKOD", u"8690001"},
                    {"MUHASEBE_KODU_SATIS", u"600.01"},
                    {"BIRIM2", u"Koli"},
                    {"BIRIM1_KAC_BIRIM2", u"12"},
                    {"OZEL_TARIH1", u"01.03.2026"},
                    {"PASIF", u"F"}};
    // The list brings only the shown columns: the user shows the further ones and prepares again.
    for (const auto& d : degerler)
        sutun(d.Alan)->SetVisible(true);
    f->Hazirla();
    for (const auto& d : degerler)
        EXPECT_EQ(f->grListe->DisplayText(cay, sutun(d.Alan)->Index()), QString::fromUtf16(d.Beklenen))
            << d.Alan;
    EXPECT_EQ(f->grListe->DisplayText(Kayit(QStringLiteral("KAŞIK")), sutun("OZEL_KOD_ACIKLAMA_1")->Index()),
              QString());
}

// "Ekle" opens an empty card and focuses the stored card's row; editing a row opens its card
// and reads only that row again.
TEST_F(StokListeEkrani, KartEkleVeDuzenle) {
    TStok_Detay_Sanal* kart = Stok_Detay_SanalOrnegi();
    QString baslik;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        baslik = kart->windowTitle();
        kart->Editor("STOK_KODU")->SetEditValue(Variant(QStringLiteral("BARDAK")));
        kart->Editor("STOK_ADI")->SetEditValue(Variant(QStringLiteral("Bardak")));
        kart->TamamDugmesi()->click();
    });
    f->Ekle();
    EXPECT_EQ(baslik, QStringLiteral("YENİ STOK KARTI"));
    ASSERT_EQ(f->grListe->RecordCount(), 4) << KartTest::Mesaj().Mesajlar.join(u'\n').toStdString();
    ASSERT_GE(f->grListe->FocusedRecordIndex(), 0);
    EXPECT_EQ(f->Satirlar()[size_t(f->grListe->FocusedRecordIndex())].STOK_KODU, QStringLiteral("BARDAK"));

    // Another card stored meanwhile stays out until the list is prepared again.
    Calistir(Db(),
             {"INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF) VALUES ('ZİL', 'Zil', 0, 'F')"});
    const int tabak = Kayit(QStringLiteral("TABAK"));
    f->grListe->SetFocusedRecordIndex(tabak);
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        baslik = kart->windowTitle();
        kart->Editor("STOK_ADI")->SetEditValue(Variant(QStringLiteral("Tabak Büyük")));
        kart->TamamDugmesi()->click();
    });
    f->Duzenle();
    EXPECT_EQ(baslik, QStringLiteral("Tabak"));
    EXPECT_EQ(f->grListe->RecordCount(), 4);
    EXPECT_EQ(f->grListe->DisplayText(tabak, 2), QStringLiteral("Tabak Büyük"));
}

} // namespace

namespace {

QByteArray KirmiziResim() {
    QImage resim(40, 40, QImage::Format_RGB32);
    resim.fill(Qt::red);
    QByteArray veri;
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    resim.save(&b, "PNG");
    return veri;
}

// The list's statement selects only the shown columns (with the id, code and name every operation
// needs), so a picture is read only while its column is shown; shown, the cell draws it.
TEST_F(StokListeEkrani, GorunenSutunlarVeResim) {
    {
        fb::Transaction tr(&Db());
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        fb::Statement s(&Db(), &tr);
        s.SetSQL(
            QStringLiteral("UPDATE STOK SET RESIM = :RESIM, BARKOD = '8690001' WHERE STOK_KODU = 'ÇAY'"));
        s.ParamByName(QStringLiteral("RESIM"))->SetAsBytes(KirmiziResim());
        s.ExecQuery();
        tr.Commit();
    }
    TcxGridColumn* resim = f->grListe->ColumnByName(QStringLiteral("grListeRESIM"));
    ASSERT_TRUE(resim);
    EXPECT_EQ(resim->Caption(), QStringLiteral("Resim"));
    EXPECT_FALSE(resim->Visible());
    const auto kodlar = [&] {
        QStringList r;
        for (const auto& x : f->Satirlar())
            r << x.STOK_KODU + u'|' + x.STOK_ADI + u'|' + QString::number(x.ID > 0);
        return r;
    };
    const QStringList beklenen = {"ÇAY|Çay|1", "KAŞIK|Kaşık|1", "TABAK|Tabak|1"};
    f->Hazirla();
    const int cay = Kayit(QStringLiteral("ÇAY"));
    ASSERT_GE(cay, 0);
    EXPECT_TRUE(f->Satirlar()[size_t(cay)].RESIM.isEmpty()) << "a hidden picture is not read";
    EXPECT_EQ(kodlar(), beklenen);

    // Every column but the code hidden: the rows keep their id, code and name, in kind and name order.
    for (int i = 0; i < f->grListe->ColumnCount(); ++i)
        if (f->grListe->Columns(i)->Name() != QStringLiteral("grListeSTOK_KODU"))
            f->grListe->Columns(i)->SetVisible(false);
    f->Hazirla();
    EXPECT_EQ(kodlar(), beklenen);
    EXPECT_FALSE(f->Satirlar()[size_t(Kayit(QStringLiteral("ÇAY")))].BAKIYE_MIKTAR) << "MİKTAR hidden";

    // The picture shown: read and drawn in its cell; the hidden barcode is still not read.
    resim->SetVisible(true);
    f->Hazirla();
    const auto& satir = f->Satirlar()[size_t(Kayit(QStringLiteral("ÇAY")))];
    EXPECT_EQ(satir.RESIM, KirmiziResim());
    const int barkod = f->grListe->ColumnByName(QStringLiteral("grListeBARKOD"))->Index();
    EXPECT_EQ(f->grListe->DisplayText(Kayit(QStringLiteral("ÇAY")), barkod), QString());
    f->resize(900, 500);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    QCoreApplication::processEvents();
    const QImage ekran = f->grListe->grab().toImage();
    int kirmizi = 0;
    for (int y = 0; y < ekran.height(); ++y)
        for (int x = 0; x < ekran.width(); ++x)
            if (ekran.pixelColor(x, y) == QColor(Qt::red)) ++kirmizi;
    EXPECT_GT(kirmizi, 40) << "the picture is drawn in its cell";
    if (qEnvironmentVariableIsSet("KAVLOR_STOK_LISTE_PNG"))
        ekran.save(qEnvironmentVariable("KAVLOR_STOK_LISTE_PNG"));
}

} // namespace
