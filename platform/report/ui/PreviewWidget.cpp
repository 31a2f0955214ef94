/*
 * Shows a prepared report as a scrollable column of pages, with zooming, a strip of thumbnails,
 * text search and editing of text items in place. relayout turns page sizes in millimetres and
 * fZoom into the pixel rectangles of fPageRects, which painting, hit testing, scrolling and search
 * read afterwards. A change of zoom or report therefore has to run relayout before scrollToPage or
 * any lookup in those rectangles. The current page, fPage, is moved by setPageIndex and by the
 * user's scrolling, and fScrolling keeps the two from answering each other. Edits are written into
 * fReport and announced by reportEdited.
 */
#include "platform/report/ui/PreviewWidget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr int kGap = 10; // pixels around and between pages
constexpr double kZoomStep = 0.25;
// Lower bound for zooms chosen through setZoom; applyFitMode may go below it, down to 0.05, so
// that a large page still fits a small view.
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 10.0;
constexpr int kThumbWidth = 110;

// zoomLevels offers these two texts and setZoomText compares its input with them, so both must use
// the same constants.
const QString kPageWidth = QStringLiteral("Sayfa Genişliği");
const QString kWholePage = QStringLiteral("Tüm Sayfa");

// Lower case by Turkish rules (I to ı, İ to i), for finding without regard to case.
QString foldTurkish(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        if (c == QChar(0x0049))
            c = QChar(0x0131);
        else if (c == QChar(0x0130))
            c = QChar(0x0069);
        else
            c = c.toLower();
    }
    return out;
}

} // namespace

// The surface inside the scroll area. It holds no state of its own but reads the owner's report,
// page rectangles and search hit at every paint, so the owner must call update() after changing
// them.
class PreviewCanvas : public QWidget {
public:
    explicit PreviewCanvas(PreviewWidget* owner) : QWidget(owner), fOwner(owner) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(0x80, 0x80, 0x80));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const PreparedReport& report = fOwner->fReport;
        if (report.pageCount() == 0 && !fOwner->fEmptyText.isEmpty()) {
            painter.setPen(QColor(0xe0, 0xe0, 0xe0));
            // The canvas has a negative position when scrolled; shifting by -pos() gives the
            // visible part in canvas coordinates, so the text is centred in the view.
            const QRect view(fOwner->fScroll->viewport()->rect().translated(-pos()));
            painter.drawText(view, Qt::AlignCenter, fOwner->fEmptyText);
        }
        for (int i = 0; i < report.pageCount(); ++i) {
            const QRectF rect = fOwner->fPageRects.value(i);
            if (!rect.intersects(QRectF(event->rect()))) continue;
            painter.fillRect(rect.translated(3, 3), QColor(0x50, 0x50, 0x50));
            painter.fillRect(rect, Qt::white);
            painter.save();
            painter.setClipRect(rect);
            paintPage(report.pages.at(i), painter, rect, false);
            painter.restore();
            if (i == fOwner->fFoundPage && fOwner->fFoundItem >= 0 &&
                fOwner->fFoundItem < report.pages.at(i).items.size()) {
                const QRectF mm = report.pages.at(i).items.at(fOwner->fFoundItem).rectMm;
                // Pixels per millimetre taken from the laid-out page: a page 210 mm wide drawn 840
                // pixels wide gives 4, so an item 20 mm from the left edge is marked 80 pixels in.
                const double s = rect.width() / report.pages.at(i).sizeMm.width();
                const QRectF hit(rect.left() + mm.left() * s, rect.top() + mm.top() * s, mm.width() * s,
                                 mm.height() * s);
                painter.fillRect(hit, QColor(255, 220, 0, 90));
                painter.setPen(QPen(QColor(230, 120, 0), 1.5));
                painter.drawRect(hit);
            }
        }
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        int page = -1, item = -1;
        if (fOwner->fEditing && fOwner->textAt(event->position(), &page, &item)) {
            fOwner->beginEdit(page, item);
            return;
        }
        QWidget::mouseDoubleClickEvent(event);
    }

private:
    PreviewWidget* fOwner;
};

PreviewWidget::PreviewWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    fThumbs = new QListWidget(this);
    fThumbs->setViewMode(QListView::IconMode);
    fThumbs->setFlow(QListView::TopToBottom);
    fThumbs->setMovement(QListView::Static);
    fThumbs->setResizeMode(QListView::Adjust);
    fThumbs->setWrapping(false);
    fThumbs->setIconSize(QSize(kThumbWidth, int(kThumbWidth * 1.5)));
    fThumbs->setFixedWidth(kThumbWidth + 40);
    fThumbs->hide();
    layout->addWidget(fThumbs);

    fScroll = new QScrollArea(this);
    fScroll->setWidgetResizable(false);
    fScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    fCanvas = new PreviewCanvas(this);
    fScroll->setWidget(fCanvas);
    layout->addWidget(fScroll, 1);

    // The view's size is known only once it is laid out and shown: a fitting zoom chosen before
    // then is fitted again whenever the visible area changes.
    fScroll->viewport()->installEventFilter(this);
    connect(fScroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { followScroll(); });
    // Both places that select a row from code set fPage first, so the row then equals fPage and
    // this does not scroll again. Clearing the list reports row -1, which is ignored too.
    connect(fThumbs, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != fPage) setPageIndex(row);
    });
    relayout();
}

PreviewWidget::~PreviewWidget() = default;

void PreviewWidget::setReport(const PreparedReport& report) {
    // Must come before the report is replaced: fEditPage and fEditItem index the old pages. The
    // typed text is dropped.
    endEdit(false);
    fReport = report;
    fFoundPage = -1;
    fFoundItem = -1;
    fThumbsFilled = false;
    fThumbs->clear();
    fPage = fReport.pageCount() > 0 ? 0 : -1;
    applyFitMode();
    relayout();
    scrollToPage(fPage);
    if (fThumbs->isVisibleTo(this)) fillThumbnails();
    emit pageChanged(fPage);
}

void PreviewWidget::clear() {
    setReport(PreparedReport{});
}

double PreviewWidget::pixelsPerMm() const {
    // There are 25.4 mm to an inch: at 96 dpi and zoom 1 this is about 3.78, which makes a page of
    // 210 mm about 794 pixels wide.
    return fZoom * logicalDpiX() / 25.4;
}

void PreviewWidget::setEmptyText(const QString& text) {
    fEmptyText = text;
    fCanvas->update();
}

void PreviewWidget::relayout() {
    const double ppm = pixelsPerMm();
    fPageRects.clear();
    double widest = 0;
    for (const PreparedPage& page : fReport.pages)
        widest = std::max(widest, page.sizeMm.width() * ppm);
    // The canvas is at least as large as the viewport, so that narrow pages can be centred in it.
    // With a viewport of 1000 pixels, a page 793.7 wide gets its left edge at floor(103.15) = 103.
    const double canvasWidth = std::max<double>(widest + 2 * kGap, fScroll->viewport()->width());
    double top = kGap;
    for (const PreparedPage& page : fReport.pages) {
        const QSizeF size(page.sizeMm.width() * ppm, page.sizeMm.height() * ppm);
        fPageRects.append(QRectF(QPointF(std::floor((canvasWidth - size.width()) / 2), top), size));
        top += size.height() + kGap;
    }
    fCanvas->resize(int(std::ceil(canvasWidth)),
                    int(std::ceil(std::max<double>(top, fScroll->viewport()->height()))));
    fCanvas->update();
}

// Only works out fZoom and reports a change; the caller must run relayout afterwards. Page width
// is fitted to the widest page of the report, whole page to the current page alone. At 96 dpi, a
// 210 x 297 mm page in a 1000 x 800 viewport allows 1.23 by width and 0.69 by height, so whole
// page takes 0.69.
void PreviewWidget::applyFitMode() {
    if (fMode == ZoomMode::Default || fReport.pageCount() == 0) return;
    const double dpmm = logicalDpiX() / 25.4;
    const QSize view = fScroll->viewport()->size();
    // Room left for a vertical scroll bar, so that fitting does not make one appear and shrink the view.
    const double width =
        view.width() - 2 * kGap -
        (fMode == ZoomMode::PageWidth ? fScroll->verticalScrollBar()->sizeHint().width() : 0);
    const PreparedPage& page = fReport.pages.at(std::max(0, fPage));
    double widest = 0;
    for (const PreparedPage& p : fReport.pages)
        widest = std::max(widest, p.sizeMm.width());
    double zoom = width / (widest * dpmm);
    if (fMode == ZoomMode::WholePage)
        zoom = std::min(width / (page.sizeMm.width() * dpmm),
                        (view.height() - 2 * kGap) / (page.sizeMm.height() * dpmm));
    // Before the layout has given the viewport a size, the room less the gaps can be negative; the
    // lower bound keeps the zoom positive then.
    zoom = std::clamp(zoom, 0.05, kMaxZoom);
    if (zoom != fZoom) {
        fZoom = zoom;
        emit zoomChanged(fZoom);
    }
}

void PreviewWidget::setZoom(double zoom) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    // Compared before fMode is overwritten: leaving a fitting mode counts as a change even at the
    // same zoom, so zoomChanged is emitted and listeners can replace the mode's name with a
    // percentage.
    const bool changed = fMode != ZoomMode::Default || zoom != fZoom;
    fMode = ZoomMode::Default;
    if (!changed) return;
    // Taken before relayout, because resizing the canvas can move the scroll bar and make
    // followScroll choose another fPage.
    const int page = fPage;
    fZoom = zoom;
    relayout();
    scrollToPage(page);
    emit zoomChanged(fZoom);
}

void PreviewWidget::zoomIn() {
    // Steps from the present zoom without rounding to a multiple: a fitted 0.69 becomes 0.94, and
    // the fitting mode ends.
    setZoom(fZoom + kZoomStep);
}

void PreviewWidget::zoomOut() {
    setZoom(std::max(kMinZoom, fZoom - kZoomStep));
}

// With ZoomMode::Default the present zoom stays, since applyFitMode then does nothing.
void PreviewWidget::setZoomMode(ZoomMode mode) {
    fMode = mode;
    const int page = fPage;
    applyFitMode();
    relayout();
    scrollToPage(page);
}

QStringList PreviewWidget::zoomLevels() {
    return {QStringLiteral("%25"),
            QStringLiteral("%50"),
            QStringLiteral("%75"),
            QStringLiteral("%90"),
            QStringLiteral("%100"),
            QStringLiteral("%150"),
            QStringLiteral("%200"),
            kPageWidth,
            kWholePage};
}

bool PreviewWidget::setZoomText(const QString& text) {
    const QString t = text.trimmed();
    if (t == kPageWidth) {
        setZoomMode(ZoomMode::PageWidth);
        return true;
    }
    if (t == kWholePage) {
        setZoomMode(ZoomMode::WholePage);
        return true;
    }
    QString digits = t;
    // The sign may stand on either side, so "%150", "150%" and "150 %" all give 150. Fractions
    // such as "12.5" fail in toInt and are refused.
    digits.remove(QLatin1Char('%'));
    bool ok = false;
    const int percent = digits.trimmed().toInt(&ok);
    if (!ok || percent <= 0) return false;
    // A percentage outside the limits is still accepted and clamped by setZoom: "%5" ends as 0.25.
    const double zoom = percent / 100.0;
    if (fMode != ZoomMode::Default || std::abs(zoom - fZoom) > 1e-9) setZoom(zoom);
    return true;
}

QString PreviewWidget::zoomText() const {
    if (fMode == ZoomMode::PageWidth) return kPageWidth;
    if (fMode == ZoomMode::WholePage) return kWholePage;
    return QStringLiteral("%") + QString::number(int(std::lround(fZoom * 100)));
}

void PreviewWidget::setPageIndex(int index) {
    if (fReport.pageCount() == 0) return;
    // An index outside the report is clamped, so going back from the first page or on from the
    // last stays there and scrolls to its top.
    index = std::clamp(index, 0, fReport.pageCount() - 1);
    const bool changed = index != fPage;
    fPage = index;
    // Whole page fits the current page, so a page of another size needs a new zoom and layout
    // before scrolling to it.
    if (fMode == ZoomMode::WholePage) {
        applyFitMode();
        relayout();
    }
    scrollToPage(index);
    if (changed) {
        if (fThumbs->count() > index) fThumbs->setCurrentRow(index);
        emit pageChanged(fPage);
    }
}

void PreviewWidget::firstPage() {
    setPageIndex(0);
}

void PreviewWidget::priorPage() {
    setPageIndex(fPage - 1);
}

void PreviewWidget::nextPage() {
    setPageIndex(fPage + 1);
}

void PreviewWidget::lastPage() {
    setPageIndex(fReport.pageCount() - 1);
}

bool PreviewWidget::goToPage(int pageNumber) {
    // Page numbers start at 1 here, and one outside the report is refused rather than clamped.
    if (pageNumber < 1 || pageNumber > fReport.pageCount()) return false;
    setPageIndex(pageNumber - 1);
    return true;
}

void PreviewWidget::scrollToPage(int index) {
    if (index < 0 || index >= fPageRects.size()) return;
    // setValue calls followScroll at once. Near the end the bar may stop short of the page's top,
    // and without the flag followScroll could then pick an earlier page than the one asked for.
    fScrolling = true;
    fScroll->verticalScrollBar()->setValue(int(fPageRects.at(index).top()) - kGap);
    fScrolling = false;
}

void PreviewWidget::followScroll() {
    if (fScrolling || fPageRects.isEmpty()) return;
    // The current page is the one that fills the upper third of the view.
    const double mark = fScroll->verticalScrollBar()->value() + fScroll->viewport()->height() / 3.0;
    // Stays the last page when the mark lies below all pages. Otherwise the first page whose
    // bottom plus gap is past the mark wins: if page 0 ends at 1132 and the view is 900 high, page
    // 1 becomes current from scroll value 842 on.
    int page = int(fPageRects.size()) - 1;
    for (int i = 0; i < fPageRects.size(); ++i)
        if (fPageRects.at(i).bottom() + kGap > mark) {
            page = i;
            break;
        }
    if (page != fPage) {
        fPage = page;
        if (fThumbs->count() > page) fThumbs->setCurrentRow(page);
        emit pageChanged(fPage);
    }
}

QRectF PreviewWidget::pageRect(int index) const {
    return fPageRects.value(index);
}

void PreviewWidget::refit() {
    const int page = fPage;
    applyFitMode();
    relayout();
    scrollToPage(page);
    // The editor's geometry was computed from the old layout and is not moved along, so the edit
    // is closed with its text kept.
    if (fEditor) endEdit(true);
}

void PreviewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refit();
}

void PreviewWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refit();
}

bool PreviewWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fScroll->viewport() && event->type() == QEvent::Resize && fMode != ZoomMode::Default)
        refit();
    if (watched == fEditor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            endEdit(false);
            return true;
        }
        // Enter finishes the edit and is swallowed; with Shift it goes through to the editor as a
        // line break.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & Qt::ShiftModifier)) {
            endEdit(true);
            return true;
        }
    }
    if (watched == fEditor && event->type() == QEvent::FocusOut) endEdit(true);
    return QWidget::eventFilter(watched, event);
}

void PreviewWidget::setEditing(bool on) {
    if (!on) endEdit(true);
    fEditing = on;
    fCanvas->setCursor(on ? Qt::IBeamCursor : Qt::ArrowCursor);
}

// Writes *page and *item only when it returns true. A point in the gap between pages, or on a page
// but over no text item, gives false.
bool PreviewWidget::textAt(const QPointF& canvasPoint, int* page, int* item) const {
    for (int p = 0; p < fPageRects.size() && p < fReport.pageCount(); ++p) {
        const QRectF rect = fPageRects.at(p);
        if (!rect.contains(canvasPoint)) continue;
        const double s = rect.width() / fReport.pages.at(p).sizeMm.width();
        const QPointF mm = (canvasPoint - rect.topLeft()) / s;
        const QList<PreparedItem>& items = fReport.pages.at(p).items;
        // The last one painted lies on top.
        for (qsizetype i = items.size() - 1; i >= 0; --i)
            if (items.at(i).kind == ItemKind::Text && items.at(i).rectMm.normalized().contains(mm)) {
                *page = p;
                *item = int(i);
                return true;
            }
        return false;
    }
    return false;
}

bool PreviewWidget::beginEdit(int page, int item) {
    if (page < 0 || page >= fReport.pageCount() || item < 0 || item >= fReport.pages.at(page).items.size() ||
        fReport.pages.at(page).items.at(item).kind != ItemKind::Text)
        return false;
    // Stores an edit still open. It must precede taking the reference below, since setItemText
    // writes to the same lists and may detach them; reopening the same item also starts from its
    // new text.
    endEdit(true);
    const PreparedItem& it = fReport.pages.at(page).items.at(item);
    const QRectF rect = fPageRects.value(page);
    const double s = rect.width() / fReport.pages.at(page).sizeMm.width();
    const QRectF r = it.rectMm.normalized();
    fEditPage = page;
    fEditItem = item;
    fEditor = new QPlainTextEdit(fCanvas);
    fEditor->setPlainText(it.text);
    // The editor is a child of the canvas, so it scrolls with the page. Small items still get at
    // least 60 x 24 pixels to type in.
    fEditor->setGeometry(QRectF(rect.left() + r.left() * s, rect.top() + r.top() * s,
                                std::max(60.0, r.width() * s), std::max(24.0, r.height() * s))
                             .toRect());
    fEditor->installEventFilter(this);
    fEditor->show();
    fEditor->setFocus();
    fEditor->selectAll();
    return true;
}

QWidget* PreviewWidget::editor() const {
    return fEditor;
}

void PreviewWidget::endEdit(bool keep) {
    if (!fEditor) return;
    QPlainTextEdit* editor = fEditor;
    fEditor = nullptr; // the focus leaving the editor on its way out comes here again
    const QString text = editor->toPlainText();
    editor->removeEventFilter(this);
    editor->hide();
    // Deleted later because this can run inside the editor's own key or focus event, through
    // eventFilter.
    editor->deleteLater();
    if (keep && text != fReport.pages.at(fEditPage).items.at(fEditItem).text)
        setItemText(fEditPage, fEditItem, text);
    fEditPage = fEditItem = -1;
}

// Changes the text only; the item keeps its rectangle, so no relayout is needed. The thumbnails
// become stale and are redrawn now if the strip is shown, otherwise when it is next opened.
bool PreviewWidget::setItemText(int page, int item, const QString& text) {
    if (page < 0 || page >= fReport.pageCount() || item < 0 || item >= fReport.pages.at(page).items.size() ||
        fReport.pages.at(page).items.at(item).kind != ItemKind::Text)
        return false;
    fReport.pages[page].items[item].text = text;
    fThumbsFilled = false;
    if (fThumbs->isVisibleTo(this)) fillThumbnails();
    fCanvas->update();
    emit reportEdited(page, item);
    return true;
}

bool PreviewWidget::find(const QString& text, bool caseSensitive) {
    fFindText = text;
    fFindCaseSensitive = caseSensitive;
    fFoundPage = -1;
    fFoundItem = -1;
    if (text.isEmpty()) {
        fCanvas->update();
        return false;
    }
    const bool found = searchFrom(0, 0);
    fCanvas->update();
    return found;
}

bool PreviewWidget::findNext() {
    if (fFindText.isEmpty()) return false;
    if (fFoundPage < 0) return find(fFindText, fFindCaseSensitive);
    // Goes on with the item after the hit, so several matches within one item count as one. The
    // search does not wrap: past the last hit it returns false and leaves that hit marked.
    return searchFrom(fFoundPage, fFoundItem + 1);
}

bool PreviewWidget::searchFrom(int page, int item) {
    const QString needle = fFindCaseSensitive ? fFindText : foldTurkish(fFindText);
    for (int p = page; p < fReport.pageCount(); ++p) {
        const QList<PreparedItem>& items = fReport.pages.at(p).items;
        // The start item applies to the first page only; later pages are searched from item 0.
        for (int i = p == page ? item : 0; i < items.size(); ++i) {
            if (items.at(i).kind != ItemKind::Text) continue;
            const QString hay = fFindCaseSensitive ? items.at(i).text : foldTurkish(items.at(i).text);
            if (!hay.contains(needle)) continue;
            fFoundPage = p;
            fFoundItem = i;
            // Has to come before the rectangle is read, because in whole page mode it can change
            // the zoom and lay the pages out anew.
            setPageIndex(p);
            const QRectF rect = fPageRects.value(p);
            const double s = rect.width() / fReport.pages.at(p).sizeMm.width();
            const QRectF mm = items.at(i).rectMm;
            // Margins of half the item's size plus the gap bring the whole item into view where it
            // fits, not just its centre.
            fScroll->ensureVisible(int(rect.left() + mm.center().x() * s),
                                   int(rect.top() + mm.center().y() * s), int(mm.width() * s / 2) + kGap,
                                   int(mm.height() * s / 2) + kGap);
            fCanvas->update();
            return true;
        }
    }
    return false;
}

void PreviewWidget::setThumbnailsVisible(bool visible) {
    fThumbs->setVisible(visible);
    if (visible) fillThumbnails();
}

bool PreviewWidget::thumbnailsVisible() const {
    // Asks whether the strip is shown within this widget, which holds even while the widget itself
    // is not on screen yet.
    return fThumbs->isVisibleTo(this);
}

void PreviewWidget::fillThumbnails() {
    if (fThumbsFilled) return;
    fThumbsFilled = true;
    fThumbs->clear();
    for (int i = 0; i < fReport.pageCount(); ++i) {
        const PreparedPage& page = fReport.pages.at(i);
        // A page of 210 x 297 mm gives 110 / 210 = 0.52 pixels per millimetre and an image of 110
        // x 155. The height is kept at 1 or more so that the image is never empty.
        const double s = kThumbWidth / page.sizeMm.width();
        QImage image(QSize(kThumbWidth, std::max(1, int(page.sizeMm.height() * s))), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The block ends the painter before the image is turned into a pixmap.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            paintPage(page, painter, QRectF(QPointF(0, 0), QSizeF(image.size())), false);
            painter.setPen(Qt::darkGray);
            painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
        }
        fThumbs->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(image)), QString::number(i + 1)));
    }
    if (fPage >= 0) fThumbs->setCurrentRow(fPage);
}

} // namespace report
