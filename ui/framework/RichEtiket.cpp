/*
 * Turns a list of caption lines into a formatted document and paints it with padding and zoom. New
 * text goes through UpdateText, which reloads the document, then BoyutIste measures it and
 * DoAutoSize resizes the widget. Zoom, wrap and padding changes go straight to BoyutIste, which
 * does nothing while automatic size is off. The document works in unzoomed units, so pixel widths
 * are divided by the zoom on the way in and results multiplied on the way out.
 */
#include "ui/framework/RichEtiket.h"

#include "ui/controls/KodSayfasi1254.h"
#include "ui/framework/RtfOkuyucu.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStringDecoder>
#include <QTextDocument>
#include <cmath>

TRichEditVersion LoadRichEditLibrary(const TRichEditVersions& Surumler) {
    const TRichEditVersions s = Surumler.isEmpty() ? TRichEditVersions{rvRichEdit3, rvRichEdit4} : Surumler;
    if (s.contains(rvRichEdit4)) return rvRichEdit4;
    if (s.contains(rvRichEdit3)) return rvRichEdit3;
    return rvNone;
}

int RichEditFileVersion(const QString&) {
    return 41;
}

// ---- padding -------------------------------------------------------------------------------------

void TRtfLabelPadding::Ayarla(int Kenar, int Deger) {
    if (fPadding[Kenar] == Deger) return;
    fPadding[Kenar] = Deger;
    fChanged = true;
    // Outside a batch this pair takes the counter from 0 to 1 and back, so a single setter applies
    // at once. Inside one, only fChanged is noted for the outermost EndUpdate.
    if (fUpdateCount == 0) {
        BeginUpdate();
        EndUpdate();
    }
}

void TRtfLabelPadding::EndUpdate() {
    if (fUpdateCount > 0) --fUpdateCount;
    if (fUpdateCount > 0 || !fChanged) return;
    fChanged = false;
    const QScreen* ekran = fControl ? fControl->screen() : nullptr;
    const double dx = ekran ? ekran->logicalDotsPerInchX() : 96.0;
    const double dy = ekran ? ekran->logicalDotsPerInchY() : 96.0;
    // An inch is 2540 hundredths of a millimetre: 10 pixels at 96 dpi give 264. The QRect only
    // carries the four margins in its left, top, right and bottom; its width and height mean
    // nothing.
    fHiMetric = QRect(QPoint(int(fPadding[0] * 2540 / dx), int(fPadding[1] * 2540 / dy)),
                      QPoint(int(fPadding[2] * 2540 / dx), int(fPadding[3] * 2540 / dy)));
    if (fControl) fControl->PaddingDegisti();
}

// ---- label ---------------------------------------------------------------------------------------

TCustomRtfLabel::TCustomRtfLabel(QWidget* parent)
    : QWidget(parent), fBelge(new QTextDocument(this)), fPadding(this) {
    // Qt gives a document a margin of its own, which would add to fPadding in every measurement.
    fBelge->setDocumentMargin(0);
    fBelge->setDefaultFont(font());
    resize(65, 17);
}

TCustomRtfLabel::~TCustomRtfLabel() = default;

void TCustomRtfLabel::SetCaption(const QStringList& Satirlar) {
    fCaption = Satirlar;
    UpdateText();
}

void TCustomRtfLabel::LoadFromFile(const QString& DosyaAdi) {
    QFile f(DosyaAdi);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Dosya açılamadı: " + DosyaAdi).toStdString());
    LoadFromStream(f);
}

void TCustomRtfLabel::LoadFromStream(QIODevice& Akis) {
    const QByteArray bayt = Akis.readAll();
    // RTF and the program's text files are 8-bit; a UTF-8 file is read as such.
    auto kod = QStringDecoder(QStringDecoder::Utf8);
    // The decoder converts only when its result is assigned to the QString, so hasError() has to
    // be asked after this line. One invalid byte, such as a lone 0xFE, makes the whole content be
    // read again as code page 1254.
    QString metin = kod.decode(bayt);
    if (kod.hasError()) metin = Cp1254Metin(bayt);
    QStringList satirlar = metin.split(QLatin1Char('\n'));
    for (QString& s : satirlar)
        if (s.endsWith(QLatin1Char('\r'))) s.chop(1);
    SetCaption(satirlar);
}

void TCustomRtfLabel::UpdateText() {
    fBelge->setDefaultFont(font());
    Rtf::BelgeyeYukle(fBelge, fCaption.join(QLatin1Char('\n')));
    BoyutIste();
    update();
}

void TCustomRtfLabel::SetAutoSize(bool Deger) {
    if (fAutoSize == Deger) return;
    fAutoSize = Deger;
    if (fAutoSize) BoyutIste();
}

void TCustomRtfLabel::SetWordWrap(bool Deger) {
    if (fWordWrap == Deger) return;
    fWordWrap = Deger;
    update();
    if (fAutoSize) BoyutIste();
}

void TCustomRtfLabel::SetZoom(int Deger) {
    if (Deger == 0) Deger = 100;
    // The lower bound also keeps the divisions by the zoom in BoyutIste and paintEvent away from
    // zero.
    Deger = qBound(2, Deger, 6400);
    if (fZoom == Deger) return;
    fZoom = Deger;
    update();
    if (fAutoSize) BoyutIste();
}

void TCustomRtfLabel::SetTransparent(bool Deger) {
    const bool degisti = fTransparent != Deger;
    fTransparent = Deger;
    // The first call counts as an explicit choice even when it repeats the default false.
    if (degisti || !fTransparentSet) {
        fTransparentSet = true;
        update();
    }
}

QColor TCustomRtfLabel::Color() const {
    return palette().color(QPalette::Window);
}

void TCustomRtfLabel::SetColor(const QColor& Renk) {
    QPalette p = palette();
    p.setColor(QPalette::Window, Renk);
    setPalette(p);
    update();
}

void TCustomRtfLabel::PaddingDegisti() {
    update();
    BoyutIste();
}

// Lays the caption out in a temporary document, so the wrap width of the displayed one is not
// disturbed.
int TCustomRtfLabel::MetinGenisligi() const {
    QTextDocument d;
    d.setDocumentMargin(0);
    d.setDefaultFont(fBelge->defaultFont());
    Rtf::BelgeyeYukle(&d, fCaption.join(QLatin1Char('\n')));
    d.setTextWidth(-1);
    return int(std::ceil(d.idealWidth() * fZoom / 100.0)) + fPadding.Left() + fPadding.Right();
}

void TCustomRtfLabel::BoyutIste() {
    if (!fAutoSize) return;
    const double z = fZoom / 100.0;
    if (fWordWrap) {
        // With width 300, paddings of 10 and zoom 200, 280 pixels remain and the document wraps at
        // 140 units. The minimum of 1 matters because a text width of -1 means no wrapping to Qt.
        const int w = qMax(1, width() - fPadding.Left() - fPadding.Right());
        fBelge->setTextWidth(w / z);
        DoAutoSize(width(), int(std::ceil(fBelge->size().height() * z)));
    } else {
        fBelge->setTextWidth(-1);
        DoAutoSize(int(std::ceil(fBelge->idealWidth() * z)) + fPadding.Left() + fPadding.Right(),
                   int(std::ceil(fBelge->size().height() * z)));
    }
}

void TCustomRtfLabel::DoAutoSize(int IstenenGenislik, int IstenenYukseklik) {
    if (!fAutoSize || IstenenYukseklik <= 0 || fBoyutlaniyor) return;
    // A negative fAllowResize sets no limit, 0 refuses each request, and a positive value is used
    // up by one per request, even one that changes nothing.
    if (fAllowResize == 0) return;
    if (fAllowResize > 0) --fAllowResize;
    const int dikey = (fPadding.Top() + fPadding.Bottom()) * fZoom / 100;
    const int yukseklik = IstenenYukseklik + dikey;
    int genislik = width();
    // With word wrap the width is left as it is and only the height follows the text. Otherwise,
    // at width 100, a request for 101 keeps 100 while 99 or 102 is taken.
    if (!fWordWrap) {
        const int yeni = qMax(IstenenGenislik, 1);
        if (yeni != width() + 1) genislik = yeni; // never grows by exactly one pixel
    }
    if (genislik == width() && yukseklik == height()) return;
    // resize() can call resizeEvent at once; the flag stops that from starting another
    // measurement.
    fBoyutlaniyor = true;
    resize(genislik, yukseklik);
    fBoyutlaniyor = false;
    updateGeometry();
}

QSize TCustomRtfLabel::sizeHint() const {
    return size();
}

void TCustomRtfLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!fTransparent) p.fillRect(rect(), Color());
    const double z = fZoom / 100.0;
    // Translating before scaling keeps the padding in plain pixels. The clip below is therefore in
    // document units, hence its division by z.
    p.translate(fPadding.Left(), fPadding.Top());
    p.scale(z, z);
    // An earlier wrapped layout may have left its width in the document.
    if (!fWordWrap) fBelge->setTextWidth(-1);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette = palette();
    // The document layout draws text without a colour of its own in the Text role, so the label's
    // WindowText is put there.
    ctx.palette.setColor(QPalette::Text, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                                         QPalette::WindowText));
    ctx.clip = QRectF(0, 0, (width() - fPadding.Left() - fPadding.Right()) / z,
                      (height() - fPadding.Top() - fPadding.Bottom()) / z);
    p.setClipRect(ctx.clip);
    fBelge->documentLayout()->draw(&p, ctx);
}

void TCustomRtfLabel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Only wrapped text changes its height with the width.
    if (fWordWrap && !fBoyutlaniyor) BoyutIste();
}

void TCustomRtfLabel::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        UpdateText();
    else if (e->type() == QEvent::PaletteChange || e->type() == QEvent::EnabledChange)
        update();
}

void TCustomRtfLabel::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
    // Qt sends the release to the pressed widget even when the cursor has left it, so the position
    // is tested.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}
