#pragma once
// A light rich-text label: draws its RTF source (or plain text) with padding, zoom, word wrap,
// transparency and automatic size. The text is read by our own RTF reader into a QTextDocument.
#include "platform/types/Set.h"

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <stdexcept>

class QIODevice;
class QTextDocument;
class TCustomRtfLabel;

// The rich-text engine versions. There is one engine here, always present: the probe is a constant.
enum TRichEditVersion { rvNone, rvRichEdit3, rvRichEdit4 };
using TRichEditVersions = Set<TRichEditVersion, 4>;

class ERichEditDllNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The best version in the set (empty: rvRichEdit3 and rvRichEdit4); rvNone when only rvNone is asked.
TRichEditVersion LoadRichEditLibrary(const TRichEditVersions& Surumler = {});
// The engine's version number for any name (ours is always 41).
int RichEditFileVersion(const QString& DosyaAdi);

// The label's inner margins in pixels; changes between BeginUpdate and the outermost EndUpdate are
// applied once.
class TRtfLabelPadding {
public:
    explicit TRtfLabelPadding(TCustomRtfLabel* Kontrol) : fControl(Kontrol) {}
    int Left() const { return fPadding[0]; }
    int Top() const { return fPadding[1]; }
    int Right() const { return fPadding[2]; }
    int Bottom() const { return fPadding[3]; }
    void SetLeft(int v) { Ayarla(0, v); }
    void SetTop(int v) { Ayarla(1, v); }
    void SetRight(int v) { Ayarla(2, v); }
    void SetBottom(int v) { Ayarla(3, v); }
    void BeginUpdate() { ++fUpdateCount; }
    void EndUpdate();
    // In hundredths of a millimetre at the screen's logical resolution.
    QRect HiMetric() const { return fHiMetric; }

private:
    void Ayarla(int Kenar, int Deger);
    TCustomRtfLabel* fControl;
    int fPadding[4] = {0, 0, 0, 0};
    QRect fHiMetric;
    int fUpdateCount = 0;
    bool fChanged = false;
};

class TCustomRtfLabel : public QWidget {
    Q_OBJECT
public:
    explicit TCustomRtfLabel(QWidget* parent = nullptr);
    ~TCustomRtfLabel() override;

    // The RTF source, one line per entry; setting it shows the new text.
    const QStringList& Caption() const { return fCaption; }
    void SetCaption(const QStringList& Satirlar);
    void SetCaption(const QString& Metin) { SetCaption(QStringList{Metin}); }
    void LoadFromFile(const QString& DosyaAdi);
    void LoadFromStream(QIODevice& Akis);
    // Pushes Caption into the document (and sizes the label when AutoSize is on).
    void UpdateText();
    QTextDocument* Document() const { return fBelge; }

    bool AutoSize() const { return fAutoSize; }
    void SetAutoSize(bool Deger);
    bool WordWrap() const { return fWordWrap; }
    void SetWordWrap(bool Deger);
    // Per cent; 0 means 100, other values are kept within 2..6400.
    int Zoom() const { return fZoom; }
    void SetZoom(int Deger);
    bool Transparent() const { return fTransparent; }
    void SetTransparent(bool Deger);
    bool TransparentSet() const { return fTransparentSet; }
    QColor Color() const;
    void SetColor(const QColor& Renk);
    TRtfLabelPadding& Padding() { return fPadding; }

    // The engine's size request (the text's width and height at the zoom): sizes the label.
    void DoAutoSize(int IstenenGenislik, int IstenenYukseklik);
    // The text's natural width at the zoom, with the horizontal padding (no wrapping).
    int MetinGenisligi() const;

    void Assign(const TCustomRtfLabel& Kaynak) { SetCaption(Kaynak.Caption()); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    QSize sizeHint() const override;

private:
    friend class TRtfLabelPadding;
    void PaddingDegisti();
    void BoyutIste();

    QStringList fCaption;
    QTextDocument* fBelge;
    TRtfLabelPadding fPadding;
    int fAllowResize = -1;
    bool fAutoSize = true;
    bool fWordWrap = false;
    int fZoom = 100;
    bool fTransparent = false;
    bool fTransparentSet = false;
    bool fBoyutlaniyor = false;
};

class TvxRtfLabel : public TCustomRtfLabel {
    Q_OBJECT
public:
    using TCustomRtfLabel::TCustomRtfLabel;
};
