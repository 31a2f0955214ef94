// Sample windows of the form-level components: the rich-text label with a quick help, a tip
// balloon pointing at a field, and the entry-window base with its ribbon buttons.
#include "platform/ui/Editors.h"
#include "platform/ui/Ribbon.h"
#include "tools/screenshots/Samples.h"
#include "ui/framework/Form_BazRibbon.h"
#include "ui/framework/RichEtiket.h"
#include "ui/framework/RichEtiketBalon.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Names a fixed font for all samples here, with fractional point sizes allowed, so that the
// pictures do not depend on the desktop font.
QFont yazi(double pt = 8, bool kalin = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pt);
    f.setBold(kalin);
    return f;
}

// Turkish letters are written as escapes of code page 1254, for example \'fd for ı, which keeps
// the text ASCII and lets fromLatin1 read it. The colour table starts with an empty default entry,
// so \cf1 is the blue, \cf2 the red and \cf3 the green. Font sizes are in half points: \fs20 is 10
// points.
const char* HizliYardim =
    "{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0 DejaVu Sans;}}"
    "{\\colortbl ;\\red31\\green78\\blue121;\\red192\\green0\\blue0;\\red0\\green128\\blue0;}"
    "\\f0\\fs20{\\cf1\\b\\fs24 Cari Hesap Kart\\'fd}\\par "
    "Bu ekranda cari hesaplar\\'fdn kimlik, adres ve risk bilgileri tutulur.\\par "
    "{\\b Kod:} en fazla 20 karakter; {\\i bo\\'fe b\\'fdrak\\'fdl\\'fdrsa} numara verilir.\\par "
    "{\\b Risk limiti:} {\\cf2 a\\'fe\\'fdld\\'fd\\'f0\\'fdnda} belge kayd\\'fd uyar\\'fdr.\\par "
    "{\\cf3\\ul F2} Kaydet   {\\cf3\\ul F4} Yazd\\'fdr}";

} // namespace

KAVLOR_SAMPLE("forms-rtf-label") {
    auto* w = new QWidget;
    w->setFont(yazi());
    w->setAutoFillBackground(true);
    auto* l = new QVBoxLayout(w);
    auto* etiket = new TvxRtfLabel(w);
    etiket->SetColor(Qt::white);
    // The four sides are changed as one update, so BeginUpdate needs its EndUpdate.
    etiket->Padding().BeginUpdate();
    etiket->Padding().SetLeft(8);
    etiket->Padding().SetTop(6);
    etiket->Padding().SetRight(8);
    etiket->Padding().SetBottom(6);
    etiket->Padding().EndUpdate();
    // Automatic sizing is off while the width of 420 is set, then comes back on after word wrap
    // and before the text. The wrapping then has a width to work with, and the height of 10 is
    // only a start value.
    etiket->SetAutoSize(false);
    etiket->resize(420, 10);
    etiket->SetWordWrap(true);
    etiket->SetAutoSize(true);
    etiket->SetCaption(QString::fromLatin1(HizliYardim));
    l->addWidget(etiket);
    auto* buyuk = new TvxRtfLabel(w);
    buyuk->SetTransparent(true);
    buyuk->SetZoom(150);
    buyuk->SetCaption(QStringLiteral("{\\rtf1 Bakiye: {\\b\\cf1 1.234.567,89 TL} (B)}"));
    l->addWidget(buyuk);
    // Takes up the spare height, so that both labels stay at the top.
    l->addStretch();
    w->resize(440, 200);
    return w;
}

KAVLOR_SAMPLE("forms-balloon") {
    // A form with a field and the tip balloon pointing at it, drawn in its outline.
    auto* w = new QWidget;
    w->setFont(yazi());
    w->resize(640, 230);
    auto* f = new QFormLayout(w);
    auto* vergi = new QLineEdit(QStringLiteral("1234567890"), w);
    vergi->setFixedWidth(160);
    f->addRow(QStringLiteral("Vergi Numarası :"), vergi);
    // The balloon is a window of its own, so it is prepared, shown, painted into a pixmap and
    // closed again. The sample then holds only its picture, which can be captured together with
    // the form.
    auto* b = new TIpucuBalonu;
    b->setFont(yazi());
    b->Koordinat = QPoint(150, 30);
    b->Hazirla(
        QStringLiteral("Vergi Numarası"),
        QStringLiteral("{\\rtf1 T\\'fczel ki\\'feiler i\\'e7in {\\b T.C. kimlik numaras\\'fd} (11 hane), "
                       "\\'feirketler i\\'e7in {\\b vergi numaras\\'fd} (10 hane) girilir.}"),
        true);
    b->show();
    QPixmap resim(b->size());
    // The area outside the balloon's shape has to stay transparent, so that the form shows through
    // around it.
    resim.fill(Qt::transparent);
    // The mask limits the drawing to the balloon's outline. Without it the corners of the window
    // rectangle would be painted too.
    b->render(&resim, QPoint(), b->mask());
    b->close();
    auto* balon = new QLabel(w);
    balon->setPixmap(resim);
    // The label is not added to the form layout, so it needs its own size and position. It is
    // created after the field and therefore lies above it where they overlap.
    balon->resize(resim.size());
    balon->move(150, 34);
    return w;
}

KAVLOR_SAMPLE("forms-entry-window") {
    auto* f = new TBazRibbonForm;
    // The sample hands the form to its caller, so closing the window must not delete it.
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    f->setFont(yazi());
    f->SetCaption(QStringLiteral("Cari Hesap Kartı"));
    // Makes the four actions that the picture needs visible on the ribbon.
    for (QAction* a : {f->biTamam, f->biKaydet, f->biKapat, f->biYazdir})
        a->setVisible(true);
    f->PencereBasligi(Variant(QStringLiteral("Çağlar Ticaret Ltd. Şti.")));
    // The fields go on the form's own design page, so both the layout and the editors take that
    // page as parent instead of the form.
    auto* form = new QFormLayout(f->tabFormTasarimi);
    const std::pair<const char*, const char*> alanlar[] = {{"Cari Kodu :", "120.01.0042"},
                                                           {"Ünvanı :", "Çağlar Ticaret Ltd. Şti."},
                                                           {"İl / İlçe :", "İstanbul / Kadıköy"},
                                                           {"Vergi Dairesi :", "Kadıköy V.D."},
                                                           {"Bakiye :", "1.234.567,89"}};
    // Copies two pointers per row. The texts hold Turkish letters and are read as UTF-8.
    for (auto [baslik, deger] : alanlar) {
        auto* e = new TcxTextEdit(f->tabFormTasarimi);
        e->SetEditValue(Variant(QString::fromUtf8(deger)));
        form->addRow(QString::fromUtf8(baslik), e);
    }
    f->resize(620, 360);
    return f;
}
