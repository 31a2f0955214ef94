// A new firm has no designs of its own: an invoice, a dispatch note, an order, an offer and a
// stock slip printed from the document screen take the built-in layout of their family, read
// back from the PDF; a design the firm stored for the kind is printed as it is.
#include "modules/documents/screens/Frame_Fatura.h"

#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/Ortak.h"
#include "modules/documents/FaturaKaydi.h"
#include "platform/types/ScopeGuard.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/modules/documents/SahteYevmiye.h"
#include "tests/ui/framework/OnizlemeBaskisi.h"
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/FrxPreview.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace BelgeTest;
using namespace FaturaTurleri;
using namespace FaturaEkrani;

namespace {

class BelgeBaskiTasarimiTest : public TBelgeTesti {
protected:
    // Its documents and cards carry fixed numbers and keys: each case on its own database.
    BelgeBaskiTasarimiTest() { fKendiKopyasi = true; }
    void SetUp() override {
        TBelgeTesti::SetUp();
        ASSERT_TRUE(fKlasor.isValid());
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        Kitaplik::EkranArayuzunuAyarla(&fEkran);
        Kitaplik::CalismaDegerleri().ProgramKlasoru = fKlasor.path() + QLatin1Char('/');
        qputenv("XDG_DATA_HOME", QFile::encodeName(fKlasor.path() + QStringLiteral("/kullanici")));
        Calistir(
            Db(),
            {QStringLiteral("UPDATE OR INSERT INTO FIRMA (KODU, UNVANI, ADRES1, ADRES_ILILCE, TELEFON, "
                            "VERGI_DAIRESI, VERGI_NO) VALUES ('01', 'ÇINAR GIDA LTD. ŞTİ.', 'İnönü Bulvarı "
                            "No: 12', 'ÇANKAYA / ANKARA', '0312 444 55 66', 'KAVAKLIDERE', '2223334445') "
                            "MATCHING (KODU)"),
             QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI, ADRES1, ADRES_ILILCE, VERGI_DAIRESI, "
                            "VERGI_NO_TCNO) VALUES ('BBT1', 'ÖZGÜR TİCARET A.Ş.', 'Gazi Cad. No: 7', "
                            "'SEYHAN / ADANA', 'ZİYAPAŞA', '6667778889') MATCHING (KODU)"),
             QStringLiteral("UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('BBS18', "
                            "'Çay Bardağı', 'Adet') MATCHING (STOK_KODU)")});
        fTasarim.SetDefaultDatabase(&Db());
        fOrtak = std::make_unique<OrtakIslemler::TOrtak>(&fTasarim, nullptr);
        OrtakIslemler::Ortak = fOrtak.get();
        fSekme = std::make_unique<QWidget>();
        fOnizleme = FrxPreview::BaskiOnIzlemeOlustur(fSekme.get());
        FrxPreview::BaskiOnIzleme = fOnizleme;
    }
    void TearDown() override {
        fFatura.reset();
        FrxPreview::BaskiOnIzleme = nullptr;
        fSekme.reset();
        OrtakIslemler::Ortak = nullptr;
        fOrtak.reset();
        fTasarim.SetDefaultDatabase(nullptr);
        Kitaplik::CalismaDegerleri().ProgramKlasoru.clear();
        Kitaplik::CalismaDegerleri().RaporKlasoru.clear();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }

    // A saved document of the kind on open account: one line of 100 with 18 % VAT, 10 % off.
    int Kaydet(TFaturaFrameTipi Tip, const QString& No) {
        TFaturaEkrani b = NakitSatis(No, QStringLiteral("BBT1"));
        b.Tip = Tip;
        b.aOdemeSekli = osAcikHesap;
        b.aKasaKodu.clear();
        b.aIrsaliyeNo = No;
        b.aIrsaliyeTarihi = b.aTarih;
        b.aVade = TDateTime::fromQDate(QDate(2024, 4, 1));
        b.aAciklama = QStringLiteral("Mart teslimatı");
        b.aNotlar1_GY = b.aGenelSartlar = QStringLiteral("Teslimat depodan yapılacaktır.");
        b.aStokCikisTuru = 0;
        b.CariKaydi.Unvani = b.aCariUnvani = QStringLiteral("ÖZGÜR TİCARET A.Ş.");
        b.Hesap.Satirlar[0] = OrnekSatir(QStringLiteral("BBS18"), 2, 50, 18);
        b.Hesap.Satirlar[0].grIskOran[0] = Currency(10);
        SatirlariHesapla(b);
        SayacServisi::TSayacServisi sayac(&Db());
        TTestKontrolOkuyucu okuyucu(Db());
        TSahteYevmiye yevmiye;
        FaturaKaydi::TFaturaKaydedici k(Db(), sayac, &yevmiye, okuyucu);
        FaturaKaydi::TKaydetSonucu sonuc;
        fEkran.Cevap = Kitaplik::dgEvet; // a dispatch note older than a week is saved all the same
        EXPECT_TRUE(k.Kaydet(b, false, false, &sonuc))
            << sonuc.Hata.toStdString() << fEkran.Al().join(u';').toStdString();
        fEkran.Cevap = Kitaplik::dgTanimsiz;
        fEkran.Al();
        return b.IslemID;
    }
    // The document opened on its screen and printed through the preview; the PDF's text.
    QString Yazdir(TFaturaFrameTipi Tip, int Id) {
        fFatura.reset(FaturaCerceveOlustur(nullptr, Tip));
        fFatura->resize(1400, 900);
        fFatura->show();
        QApplication::processEvents();
        fFatura->Ac(Id, false, QString());
        EXPECT_EQ(fFatura->FrameKontrol1->IslemID, Id);
        fFatura->FrameKontrol1->Yazdir();
        EXPECT_EQ(fEkran.Al().join(u'\n'), QString());
        EXPECT_EQ(fFatura->Alt.aYazdirmaSayisi->Caption(), QStringLiteral("1"));
        const QString pdf = fKlasor.filePath(QStringLiteral("belge-%1.pdf").arg(int(Tip)));
        EXPECT_TRUE(fOnizleme->DisaAktar(pdf, false));
        return PdfMetni(pdf);
    }

    QTemporaryDir fKlasor;
    TKayitliEkran fEkran;
    VeriTasarimi::TVeriTAsarimi fTasarim;
    std::unique_ptr<OrtakIslemler::TOrtak> fOrtak;
    std::unique_ptr<QWidget> fSekme; // the print tab of the application menu
    FrxPreview::TBaskiOnIzleme* fOnizleme = nullptr;
    TOnizlemeBaskisi fBaski;
    std::unique_ptr<TFatura> fFatura;
};

// Each family prints its own captions with the firm, the account, the line, the VAT breakdown,
// the totals, the amount in words and the notes; the title is the kind's text (a purchase-return
// dispatch note prints on the sales dispatch note's design, under its own title).
TEST_F(BelgeBaskiTasarimiTest, YeniFirmadaHerAileYerlesikTasarimlaBasilir) {
    const struct {
        TFaturaFrameTipi Tip;
        const char* No;
        const char* NoBasligi;
        const char* TarihBasligi;
        const char* Notlar;
    } belgeler[] = {
        {ftSatis, "BBT-F1", "Fatura No:", "Fatura Tarihi:", "Notlar: Teslimat"},
        {ftAlimIadeIrsaliyesi, "BBT-I1", "İrsaliye No:", "İrsaliye Tarihi:", "Notlar: Teslimat"},
        {ftSiparisAlinan, "BBT-S1", "Sipariş No:", "Sipariş Tarihi:", "Notlar: Teslimat"},
        {ftTeklifVerilen, "BBT-T1", "Teklif No:", "Teklif Tarihi:", "Genel Şartlar: Teslimat"},
        {ftSairCikis, "BBT-C1", "Fiş No:", "Fiş Tarihi:", "Notlar: Teslimat"},
    };
    for (const auto& b : belgeler) {
        SCOPED_TRACE(b.No);
        const int id = Kaydet(b.Tip, QString::fromLatin1(b.No));
        ASSERT_GT(id, 0);
        const QString metin = Yazdir(b.Tip, id);
        const QString baslik = BelgeTuruBilgileri(b.Tip).Aciklama;
        for (const QString& parca : {QStringLiteral("ÇINAR GIDA LTD. ŞTİ."),
                                     QStringLiteral("İnönü Bulvarı No: 12"),
                                     QStringLiteral("Vergi Dairesi: KAVAKLIDERE"),
                                     baslik,
                                     QString::fromUtf8(b.NoBasligi),
                                     QString::fromLatin1(b.No),
                                     QString::fromUtf8(b.TarihBasligi),
                                     QStringLiteral("01.03.2024"),
                                     QStringLiteral("Vade Tarihi:"),
                                     QStringLiteral("01.04.2024"),
                                     QStringLiteral("ÖZGÜR TİCARET A.Ş."),
                                     QStringLiteral("Gazi Cad. No: 7"),
                                     QStringLiteral("SEYHAN / ADANA"),
                                     QStringLiteral("ZİYAPAŞA"),
                                     QStringLiteral("6667778889"),
                                     QStringLiteral("BBS18"),
                                     QStringLiteral("Çay Bardağı"),
                                     QStringLiteral("Adet"),
                                     QStringLiteral("50,00"),
                                     QStringLiteral("90,00"),
                                     QStringLiteral("KDV Dağılımı"),
                                     QStringLiteral("16,20"),
                                     QStringLiteral("Toplam Tutar"),
                                     QStringLiteral("100,00"),
                                     QStringLiteral("İndirim"),
                                     QStringLiteral("10,00"),
                                     QStringLiteral("Genel Toplam"),
                                     QStringLiteral("106,20"),
                                     QStringLiteral("YüzAltı TL, Yirmi Kuruş"),
                                     QStringLiteral("Mart teslimatı"),
                                     QStringLiteral("Teslimat depodan yapılacaktır."),
                                     QString::fromUtf8(b.Notlar),
                                     QStringLiteral("Sayfa 1 / 1")})
            EXPECT_TRUE(metin.contains(parca)) << parca.toStdString() << "\n" << metin.toStdString();
        // Tax rows that the document does not have are left out.
        for (const char* yok : {"Stopaj", "KDV Tevkifatı", "ÖTV"})
            EXPECT_FALSE(metin.contains(QString::fromUtf8(yok))) << yok;
    }
}

// A design the firm stored under the kind's name is printed as it is, with none of the built-in
// layout.
TEST_F(BelgeBaskiTasarimiTest, KayitliTasarimOlduguGibiKalir) {
    {
        report::Report r;
        report::Band* band =
            r.addPage()->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
        auto* t = band->add<report::TextView>(QStringLiteral("Memo1"));
        t->Text = QStringLiteral("Kendi tasarımımız: [RaporAdi] [<İşlem Listesi Tablosu.\"BELGE_NO\">]");
        t->setRect(QRectF(0, 0, 190, 6));
        QDir().mkpath(fKlasor.path() + QStringLiteral("/Raporlar"));
        QFile dosya(fKlasor.path() + QStringLiteral("/Raporlar/Alınan Sipariş.fr3"));
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
        dosya.write(r.saveToXml());
    }
    const int id = Kaydet(ftSiparisAlinan, QStringLiteral("BBT-S2"));
    const QString metin = Yazdir(ftSiparisAlinan, id);
    EXPECT_TRUE(metin.contains(QStringLiteral("Kendi tasarımımız: Alınan Sipariş BBT-S2")))
        << metin.toStdString();
    for (const char* yok : {"Sipariş No:", "KDV Dağılımı", "Genel Toplam", "ÇINAR GIDA"})
        EXPECT_FALSE(metin.contains(QString::fromUtf8(yok))) << yok << "\n" << metin.toStdString();
    // The built-in layout is not kept for the next print of a kind without a design.
    const int fatura = Kaydet(ftSatis, QStringLiteral("BBT-F2"));
    EXPECT_TRUE(Yazdir(ftSatis, fatura).contains(QStringLiteral("Fatura No:")));
}

} // namespace
