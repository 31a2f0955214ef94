#pragma once
// The on-screen preview of prepared pages: zoom (levels, page width, whole page), page
// navigation, find and find next, and page thumbnails. The pages stand one under the other.
#include "platform/report/PreparedReport.h"
#include <QWidget>

class QListWidget;
class QPlainTextEdit;
class QScrollArea;

namespace report {

class PreviewCanvas;

class PreviewWidget : public QWidget {
    Q_OBJECT
public:
    enum class ZoomMode { Default, PageWidth, WholePage };

    explicit PreviewWidget(QWidget* parent = nullptr);
    ~PreviewWidget() override;

    void setReport(const PreparedReport& report);
    const PreparedReport& report() const { return fReport; }
    void clear();

    int pageCount() const { return fReport.pageCount(); }
    // Zero-based current page; -1 without pages.
    int pageIndex() const { return fPage; }
    void setPageIndex(int index);
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    // Moves to page `pageNumber` (from 1); false when there is no such page.
    bool goToPage(int pageNumber);

    // 1 is the real size of the page on the screen.
    double zoom() const { return fZoom; }
    void setZoom(double zoom);
    void zoomIn();  // +0.25
    void zoomOut(); // -0.25, not below 0.25
    ZoomMode zoomMode() const { return fMode; }
    void setZoomMode(ZoomMode mode);

    // The texts of the zoom box: "%25" ... "%200", "Sayfa Genişliği", "Tüm Sayfa".
    static QStringList zoomLevels();
    // Applies a zoom box text; false for a text that is neither a level nor a percentage.
    bool setZoomText(const QString& text);
    // The zoom box text for the current state ("Sayfa Genişliği", "Tüm Sayfa" or "%<zoom × 100>").
    QString zoomText() const;

    // Finds `text` in the page texts from the first page (letter case by Turkish rules unless
    // `caseSensitive`); the hit is marked and shown.
    bool find(const QString& text, bool caseSensitive = false);
    // The next hit after the last one; false (the last hit stays marked) when there is none.
    bool findNext();
    QString findText() const { return fFindText; }
    int foundPage() const { return fFoundPage; }
    int foundItem() const { return fFoundItem; }

    // The note shown on the empty canvas before a report is prepared ("<Gösterilecek veri yok>", as
    // an empty grid says); an empty text shows none.
    QString emptyText() const { return fEmptyText; }
    void setEmptyText(const QString& text);

    void setThumbnailsVisible(bool visible);
    bool thumbnailsVisible() const;

    // Where page `index` lies on the canvas, in canvas pixels.
    QRectF pageRect(int index) const;

    // Editing the prepared pages: while on, a double click on a text opens it for editing
    // (Enter keeps the change, Shift+Enter starts a new line, Escape leaves it as it was).
    void setEditing(bool on);
    bool editing() const { return fEditing; }
    // The text item under a point of the canvas: page and item index, or false.
    bool textAt(const QPointF& canvasPoint, int* page, int* item) const;
    // Opens text item `item` of page `page` for editing; false for an item that is not a text.
    bool beginEdit(int page, int item);
    // The open editor, or null.
    QWidget* editor() const;
    // Replaces the text of an item and tells reportEdited; false for an item that is not a text.
    bool setItemText(int page, int item, const QString& text);

signals:
    void pageChanged(int index);
    void zoomChanged(double zoom);
    // A text of the prepared pages was edited; report() holds the change.
    void reportEdited(int page, int item);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PreviewCanvas;
    void relayout();
    void refit();
    void endEdit(bool keep);
    void applyFitMode();
    void scrollToPage(int index);
    void followScroll();
    void fillThumbnails();
    bool searchFrom(int page, int item);
    double pixelsPerMm() const;

    PreparedReport fReport;
    QScrollArea* fScroll = nullptr;
    PreviewCanvas* fCanvas = nullptr;
    QListWidget* fThumbs = nullptr;
    QList<QRectF> fPageRects;
    int fPage = -1;
    double fZoom = 1.0;
    ZoomMode fMode = ZoomMode::Default;
    bool fScrolling = false;
    bool fThumbsFilled = false;
    QString fFindText;
    bool fFindCaseSensitive = false;
    int fFoundPage = -1;
    int fFoundItem = -1;
    bool fEditing = false;
    QString fEmptyText = QStringLiteral("<Gösterilecek veri yok>");
    QPlainTextEdit* fEditor = nullptr;
    int fEditPage = -1;
    int fEditItem = -1;
};

} // namespace report
