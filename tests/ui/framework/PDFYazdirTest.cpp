// Printing a finished PDF: the pages drawn onto an A4 page (PDF file printer) in their own
// orientation and place, read back as pictures; nothing for an absent stream or file or a
// cancelled dialog; and the screen resolution at 96 during the print, restored after it.
#include "ui/framework/PDFYazdir_Sanal.h"

#include "platform/report/ui/Printer.h"
#include "ui/framework/Olcek.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A PDF whose pages are A4 portrait (first) and landscape (second), each black in its top-left
// quarter and white elsewhere.
QByteArray OrnekPdf(int Sayfa = 2) {
    QByteArray veri;
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    QPdfWriter w(&b);
    w.setResolution(72);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&w);
    for (int i = 0; i < Sayfa; ++i) {
        if (i > 0) {
            w.setPageOrientation(QPageLayout::Landscape);
            w.newPage();
        }
        const QRect r = w.pageLayout().fullRectPixels(72);
        p.fillRect(QRect(0, 0, r.width() / 2, r.height() / 2), Qt::black);
        p.drawText(QPoint(r.width() / 2 + 20, r.height() - 40), QStringLiteral("Sayfa %1").arg(i + 1));
    }
    p.end();
    return veri;
}

int Gri(const QImage& Resim, double X, double Y) {
    // Rendered pages are transparent where nothing is drawn: that is the paper's white.
    const QRgb p = Resim.pixel(int(X * (Resim.width() - 1)), int(Y * (Resim.height() - 1)));
    return qAlpha(p) < 128 ? 255 : qGray(p);
}

class PDFYazdir : public ::testing::Test {
protected:
    void SetUp() override {
        Cikti = fKlasor.filePath(QStringLiteral("cikti.pdf"));
        Yazdirici.YaziciSec = [this](report::Printer& Yazici, int SayfaSayisi) {
            ++Secim;
            Sayfalar = SayfaSayisi;
            CozunurlukSecimde = Olcek::EkranCozunurlugu();
            Sayfa = Yazici.pageLayout();
            OncekiCikti = Yazici.outputFileName();
            TumSayfalar = Yazici.allPages();
            Yazici.setPdfFile(Cikti);
            return Kabul;
        };
    }
    TPDFYazdir_Sanal Yazdirici;
    QString Cikti;
    bool Kabul = true;
    int Secim = 0, Sayfalar = 0, CozunurlukSecimde = 0;
    QPageLayout Sayfa;
    QString OncekiCikti;
    bool TumSayfalar = true;

private:
    QTemporaryDir fKlasor;
};

} // namespace

TEST_F(PDFYazdir, SayfalarA4SayfayaYerindeBasilir) {
    const QByteArray pdf = OrnekPdf();
    QBuffer akis(const_cast<QByteArray*>(&pdf));
    akis.open(QIODevice::ReadOnly);
    akis.seek(pdf.size()); // rewound before reading
    ASSERT_TRUE(Yazdirici.Stream(&akis));
    EXPECT_EQ(Sayfalar, 2);
    EXPECT_EQ(Sayfa.pageSize().id(), QPageSize::A4) << "the dialog opens on A4";
    EXPECT_NEAR(Sayfa.margins(QPageLayout::Millimeter).left(), 4.242, 0.01);

    QPdfDocument geri;
    ASSERT_EQ(geri.load(Cikti), QPdfDocument::Error::None);
    ASSERT_EQ(geri.pageCount(), 2);
    EXPECT_NEAR(geri.pagePointSize(0).width(), 595, 1);
    EXPECT_NEAR(geri.pagePointSize(0).height(), 842, 1);
    EXPECT_NEAR(geri.pagePointSize(1).width(), 842, 1) << "a landscape page prints landscape";
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QImage r = geri.render(i, (geri.pagePointSize(i) * 0.5).toSize());
        // Scaled into the margins and centred: the black quarter keeps its place.
        EXPECT_LT(Gri(r, 0.1, 0.1), 60);
        EXPECT_LT(Gri(r, 0.45, 0.45), 60);
        EXPECT_GT(Gri(r, 0.6, 0.6), 200);
        EXPECT_GT(Gri(r, 0.9, 0.2), 200);
        EXPECT_GT(Gri(r, 0.002, 0.002), 200) << "the margin stays white";
    }
}

TEST_F(PDFYazdir, DosyaSayfaAraligiVeIptal) {
    QTemporaryDir d;
    const QString dosya = d.filePath(QStringLiteral("fatura.pdf"));
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(OrnekPdf());
    f.close();
    Yazdirici.YaziciSec = [this, inner = Yazdirici.YaziciSec](report::Printer& Yazici, int SayfaSayisi) {
        const bool r = inner(Yazici, SayfaSayisi);
        Yazici.setPageRange(2, 2);
        return r;
    };
    ASSERT_TRUE(Yazdirici.Dosya(dosya));
    QPdfDocument geri;
    ASSERT_EQ(geri.load(Cikti), QPdfDocument::Error::None);
    ASSERT_EQ(geri.pageCount(), 1);
    EXPECT_NEAR(geri.pagePointSize(0).width(), 842, 1) << "the second page alone";

    // Nothing is asked for what is not there, and a cancelled dialog prints nothing.
    QFile::remove(Cikti);
    Secim = 0;
    EXPECT_FALSE(Yazdirici.Stream(nullptr));
    EXPECT_FALSE(Yazdirici.Dosya(d.filePath(QStringLiteral("yok.pdf"))));
    QBuffer bos;
    EXPECT_FALSE(Yazdirici.Stream(&bos)) << "no PDF in it";
    EXPECT_EQ(Secim, 0);
    Kabul = false;
    EXPECT_FALSE(Yazdirici.Dosya(dosya));
    EXPECT_EQ(Secim, 1);
    // The dialog offers the printer chosen last, for every page again.
    EXPECT_EQ(OncekiCikti, Cikti);
    EXPECT_TRUE(TumSayfalar);
    EXPECT_FALSE(QFile::exists(Cikti));
}

// At a screen scaling of 150 % the print still runs at 96 pixels per inch and gives the same pages;
// the scaling is back afterwards.
TEST_F(PDFYazdir, EkranOlcegiBaskiyiDegistirmez) {
    const int eski = Olcek::EkranCozunurlugu();
    const QByteArray pdf = OrnekPdf(1);
    QBuffer akis(const_cast<QByteArray*>(&pdf));
    ASSERT_TRUE(Yazdirici.Stream(&akis));
    QPdfDocument ilk;
    ASSERT_EQ(ilk.load(Cikti), QPdfDocument::Error::None);
    const QImage ilkResim = ilk.render(0, QSize(119, 168));

    Olcek::EkranCozunurluguAyarla(144);
    ASSERT_TRUE(Yazdirici.Stream(&akis));
    EXPECT_EQ(CozunurlukSecimde, 96);
    EXPECT_EQ(Olcek::EkranCozunurlugu(), 144);
    Olcek::EkranCozunurluguAyarla(eski);
    QPdfDocument ikinci;
    ASSERT_EQ(ikinci.load(Cikti), QPdfDocument::Error::None);
    EXPECT_EQ(ikinci.pagePointSize(0), ilk.pagePointSize(0));
    EXPECT_EQ(ikinci.render(0, QSize(119, 168)), ilkResim);
}
