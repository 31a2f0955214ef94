/*
 * Places the tiles of each visible group on a grid of square cells, the groups side by side, then
 * paints them and turns mouse and keys into focus and clicks. Every change to a tile or group ends
 * in changed(), which runs relayout() and repaints. relayout() rebuilds the lists of tile and
 * caption rectangles that painting, hit testing and focus movement read. Those rectangles are in
 * content coordinates; the scroll bar values are subtracted to draw and added to find the tile
 * under the mouse. Both ways of clicking meet in ClickItem.
 */
#include "platform/ui/TileControl.h"

#include "platform/ui/SkinController.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <limits>

namespace {

constexpr int kKenar = 16;      // margin around the tiles
constexpr int kGrupBaslik = 26; // the caption line above a group
constexpr int kGrupArasi = 36;  // between two groups

} // namespace

// ---------------------------------------------------------------------------------------------

TdxTileControlItem::TdxTileControlItem(TdxTileControlGroup* group, const QString& name, const QString& text)
    : QObject(group), fGroup(group), fText(text) {
    // The object name is the key that FindItem searches by.
    setObjectName(name);
}

void TdxTileControlItem::SetText(const QString& text) {
    fText = text;
    changed();
}
void TdxTileControlItem::SetText2(const QString& text) {
    fText2 = text;
    changed();
}
void TdxTileControlItem::SetGlyph(const QIcon& glyph) {
    fGlyph = glyph;
    changed();
}
void TdxTileControlItem::SetColor(const QColor& color) {
    fColor = color;
    changed();
}
void TdxTileControlItem::SetSize(TdxTileItemSize size) {
    fSize = size;
    changed();
}
void TdxTileControlItem::SetEnabled(bool enabled) {
    fEnabled = enabled;
    changed();
}
void TdxTileControlItem::SetVisible(bool visible) {
    fVisible = visible;
    changed();
}
// One tile's change lays out the whole control, since its size or visibility can move the tiles
// after it and the groups to its right.
void TdxTileControlItem::changed() {
    fGroup->fControl->changed();
}

// ---------------------------------------------------------------------------------------------

TdxTileControlGroup::TdxTileControlGroup(TdxTileControl* control, const QString& caption)
    : QObject(control), fControl(control), fCaption(caption) {}

void TdxTileControlGroup::SetCaption(const QString& caption) {
    fCaption = caption;
    fControl->changed();
}

void TdxTileControlGroup::SetVisible(bool visible) {
    fVisible = visible;
    fControl->changed();
}

void TdxTileControlGroup::SetColumnCount(int columns) {
    // At least one column: with none, the search for a free cell in relayout() would never find a
    // place and never end.
    fColumns = std::max(1, columns);
    fControl->changed();
}

TdxTileControlItem* TdxTileControlGroup::CreateItem(const QString& name, const QString& text,
                                                    TdxTileItemSize size) {
    auto* item = new TdxTileControlItem(this, name, text);
    // Set directly, not through SetSize, so the layout runs once, after the tile has joined the
    // list.
    item->fSize = size;
    fItems << item;
    fControl->changed();
    return item;
}

// ---------------------------------------------------------------------------------------------

TdxTileControl::TdxTileControl(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events arrive only while a button is down, and there would be no
    // hover effect.
    viewport()->setMouseTracking(true);
}

TdxTileControlGroup* TdxTileControl::CreateGroup(const QString& caption) {
    auto* g = new TdxTileControlGroup(this, caption);
    fGroups << g;
    changed();
    return g;
}

// Names are not checked for duplicates; the first match in group and tile order wins. Hidden tiles
// are found too.
TdxTileControlItem* TdxTileControl::FindItem(const QString& name) const {
    for (auto* g : fGroups)
        for (auto* i : g->fItems)
            if (i->objectName() == name) return i;
    return nullptr;
}

void TdxTileControl::SetItemSize(int side, int gap) {
    fSide = std::max(24, side);
    fGap = std::max(0, gap);
    changed();
}

void TdxTileControl::changed() {
    relayout();
    viewport()->update();
}

void TdxTileControl::relayout() {
    fPlaces.clear();
    fGroupPlaces.clear();
    int x = kKenar, yukseklik = 0;
    // The step from one cell to the next, gap included.
    const int hucre = fSide + fGap;
    for (auto* g : fGroups) {
        if (!g->fVisible) continue;
        const int cols = g->fColumns;
        // Marks the taken cells of this group. It grows by a row when a tile is put there, so the
        // group has no height limit.
        std::vector<std::vector<bool>> dolu; // rows of cells
        // A row not created yet counts as free, which guarantees that the search below ends.
        auto bos = [&](int r, int c) { return r >= int(dolu.size()) || !dolu[r][c]; };
        auto al = [&](int r, int c) {
            while (int(dolu.size()) <= r)
                dolu.emplace_back(cols, false);
            dolu[r][c] = true;
        };
        const int ustY = kKenar + kGrupBaslik;
        auto hucreRect = [&](int r, int c, int w) {
            // A tile of two cells also covers the gap between them: with side 100 and gap 8 it is
            // 208 wide.
            return QRect(x + c * hucre, ustY + r * hucre, w * fSide + (w - 1) * fGap, fSide);
        };
        QRect kucukHucre;
        // The next free quarter of the cell opened by the last small tile; 4 means that no cell is
        // open. Up to four small tiles share one cell.
        int kucukSira = 4;
        bool any = false;
        for (auto* item : g->fItems) {
            if (!item->fVisible) continue;
            any = true;
            if (item->fSize == TdxTileItemSize::Small && kucukSira < 4) {
                // Two halves with half a gap between them. With side 100 and gap 8 a small tile is
                // (100 - 4) / 2 = 48 wide and the second one starts at 52; quarters 1, 2 and 3 lie
                // at (52, 0), (0, 52) and (52, 52).
                const int yarim = (fSide - fGap / 2) / 2;
                const int ox = (kucukSira % 2) * (fSide - yarim), oy = (kucukSira / 2) * (fSide - yarim);
                fPlaces.push_back({item, QRect(kucukHucre.topLeft() + QPoint(ox, oy), QSize(yarim, yarim))});
                ++kucukSira;
                continue;
            }
            // In a group of one column a large tile shrinks to one cell, because two would never
            // fit.
            const int w = item->fSize == TdxTileItemSize::Large && cols > 1 ? 2 : 1;
            bool placed = false;
            // The search starts at the top left for each tile, so a later tile can fill a hole. In
            // three columns, after two single tiles a large one does not fit in the last column
            // and goes to the second row; the next single tile then takes the free cell in the
            // first.
            for (int r = 0; !placed; ++r)
                for (int c = 0; c + w <= cols && !placed; ++c) {
                    if (!bos(r, c) || (w == 2 && !bos(r, c + 1))) continue;
                    al(r, c);
                    if (w == 2) al(r, c + 1);
                    const QRect rect = hucreRect(r, c, w);
                    if (item->fSize == TdxTileItemSize::Small) {
                        kucukHucre = rect;
                        const int yarim = (fSide - fGap / 2) / 2;
                        fPlaces.push_back({item, QRect(rect.topLeft(), QSize(yarim, yarim))});
                        // This tile took quarter 0 of a new cell, and the next small ones follow
                        // from quarter 1.
                        kucukSira = 1;
                    } else {
                        fPlaces.push_back({item, rect});
                        // A bigger tile closes the open cell, so small tiles after it start a new
                        // one instead of jumping back.
                        kucukSira = 4;
                    }
                    placed = true;
                }
        }
        // The full column count, even when fewer columns are filled, so the width of a group does
        // not change with its tiles.
        const int genislik = cols * fSide + (cols - 1) * fGap;
        fGroupPlaces.push_back({g, QRect(x, kKenar, genislik, kGrupBaslik)});
        yukseklik = std::max(yukseklik, ustY + int(dolu.size()) * hucre);
        // A group with neither a visible tile nor a caption takes no room, and the next one starts
        // at the same x.
        if (any || !g->fCaption.isEmpty()) x += genislik + kGrupArasi;
    }
    // Takes off the space added after the last group and puts the margin there. With no group the
    // width is 16 - 36 + 16 = -4, which makes the size empty and sends sizeHint() to its default.
    fContent = QSize(x - kGrupArasi + kKenar, yukseklik + kKenar);
    horizontalScrollBar()->setRange(0, std::max(0, fContent.width() - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, fContent.height() - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    // A focused tile that went away leaves the focus to none.
    bool kaldi = false;
    for (const auto& p : fPlaces)
        if (p.item == fFocus) kaldi = true;
    if (!kaldi) fFocus = nullptr;
    // The rectangles may have moved under the mouse, so hover waits for the next mouse move. A
    // layout between press and release also drops the press, and that release clicks nothing.
    fHot = nullptr;
    fPressed = nullptr;
}

QSize TdxTileControl::sizeHint() const {
    return fContent.isEmpty() ? QSize(600, 400) : fContent;
}

QRect TdxTileControl::contentRect(TdxTileControlItem* item) const {
    // A tile that is hidden, or whose group is, has no place and gives a null rectangle; callers
    // use this as the test for "not shown".
    for (const auto& p : fPlaces)
        if (p.item == item) return p.rect;
    return {};
}

QRect TdxTileControl::ItemRect(TdxTileControlItem* item) const {
    const QRect r = contentRect(item);
    return r.isNull() ? r : r.translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

TdxTileControlItem* TdxTileControl::itemAt(const QPoint& pos) const {
    // From viewport to content coordinates, the reverse of ItemRect. A point in a gap or on a
    // caption hits no tile.
    const QPoint p = pos + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (const auto& place : fPlaces)
        if (place.rect.contains(p)) return place.item;
    return nullptr;
}

void TdxTileControl::SetFocusedItem(TdxTileControlItem* item) {
    // A tile without a place is refused and the focus stays where it was; null takes the focus
    // away.
    if (item && contentRect(item).isNull()) return;
    fFocus = item;
    if (item) {
        // Scroll the tile into view.
        const QRect r = contentRect(item);
        auto* h = horizontalScrollBar();
        auto* v = verticalScrollBar();
        // Each side scrolls only when the tile with its margin sticks out there, and only as far
        // as needed; the scroll bar clamps the value to its range.
        if (r.left() - kKenar < h->value()) h->setValue(r.left() - kKenar);
        if (r.right() + kKenar > h->value() + viewport()->width())
            h->setValue(r.right() + kKenar - viewport()->width());
        // Leaves the height of a caption above the tile. The first row begins at 16 + 26 = 42, so
        // going back to it scrolls to 16 at most, where its caption starts.
        if (r.top() - kGrupBaslik < v->value()) v->setValue(r.top() - kGrupBaslik);
        if (r.bottom() + kKenar > v->value() + viewport()->height())
            v->setValue(r.bottom() + kKenar - viewport()->height());
    }
    viewport()->update();
}

void TdxTileControl::ClickItem(TdxTileControlItem* item) {
    // Guards both mouse and keyboard: a disabled tile can hold the focus, but Enter on it does
    // nothing.
    if (!item || !item->fEnabled || !item->fVisible || !item->fGroup->fVisible) return;
    // The tile's own handler may delete it. The pointer is then null, and the control's handler is
    // not called with a dead tile.
    QPointer<TdxTileControlItem> guard = item;
    if (item->OnClick) item->OnClick(item);
    if (guard && OnItemClick) OnItemClick(guard);
}

// The nearest tile in the direction, the distance across the direction counting double.
void TdxTileControl::moveFocus(int dx, int dy) {
    if (fPlaces.empty()) return;
    // With no focus there is nothing to measure from, so any arrow goes to the first tile.
    if (!fFocus) {
        SetFocusedItem(fPlaces.front().item);
        return;
    }
    const QPoint c = contentRect(fFocus).center();
    TdxTileControlItem* best = nullptr;
    long long bestScore = std::numeric_limits<long long>::max();
    for (const auto& p : fPlaces) {
        if (p.item == fFocus) continue;
        const QPoint d = p.rect.center() - c;
        const int along = dx != 0 ? d.x() * dx : d.y() * dy;
        const int across = dx != 0 ? std::abs(d.y()) : std::abs(d.x());
        // Only tiles whose centre lies ahead count. If there is none, the focus stays; it does not
        // wrap around.
        if (along <= 0) continue;
        // Going right, a tile 100 ahead and 60 aside scores 220 and loses to one 200 ahead in the
        // same line, which scores 200. On a tie the earlier tile in layout order wins.
        const long long score = along + 2LL * across;
        if (score < bestScore) {
            bestScore = score;
            best = p.item;
        }
    }
    if (best) SetFocusedItem(best);
}

void TdxTileControl::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(viewport()->rect(), TdxSkinController::Renk(TSkinRengi::Icerik));
    const QPoint kay(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    QFont baslikFont = font();
    baslikFont.setPointSizeF(font().pointSizeF() * 1.35);
    p.setFont(baslikFont);
    p.setPen(TdxSkinController::Renk(TSkinRengi::Yazi));
    for (const auto& g : fGroupPlaces)
        p.drawText(g.caption.translated(kay), Qt::AlignLeft | Qt::AlignTop, g.group->Caption());

    QFont yaziFont = font();
    QFont ikinciFont = font();
    ikinciFont.setPointSizeF(std::max(5.0, font().pointSizeF() - 1));
    const QColor vurgu = TdxSkinController::Renk(TSkinRengi::Vurgu);
    for (const auto& place : fPlaces) {
        TdxTileControlItem* item = place.item;
        const QRect r = place.rect.translated(kay);
        if (!r.intersects(viewport()->rect())) continue;
        QColor renk = item->fColor.isValid() ? item->fColor : vurgu;
        // Disabled comes before pressed and hover, so such a tile does not react to the mouse. Its
        // colour is one third its own and two thirds its grey value: (43, 87, 154) has grey 82 and
        // becomes (69, 83, 106).
        if (!item->fEnabled || !isEnabled()) {
            const int gri = qGray(renk.rgb());
            renk =
                QColor((renk.red() + 2 * gri) / 3, (renk.green() + 2 * gri) / 3, (renk.blue() + 2 * gri) / 3);
        } else if (item == fPressed) {
            renk = renk.darker(115);
        } else if (item == fHot) {
            renk = renk.lighter(112);
        }
        p.fillRect(r, renk);
        // Judged on the final colour, after greying, darkening or lightening. The yellow accent
        // has grey 172 and takes black text, the blue one 82 and takes white.
        const QColor yazi = qGray(renk.rgb()) > 170 ? QColor(Qt::black) : QColor(Qt::white);
        const QIcon::Mode mode = item->fEnabled ? QIcon::Normal : QIcon::Disabled;
        if (item->fSize == TdxTileItemSize::Small) {
            const int s = std::min(r.width(), r.height()) * 3 / 5;
            item->fGlyph.paint(&p, QRect(r.center() - QPoint(s / 2, s / 2), QSize(s, s)), Qt::AlignCenter,
                               mode);
        } else {
            // Two fifths of the height, at most 48. The icon sits left on a large tile and in the
            // middle otherwise, moved up a little to leave room for the text.
            const int s = std::min(48, r.height() * 2 / 5);
            const QRect ikon =
                item->fSize == TdxTileItemSize::Large
                    ? QRect(r.left() + 14, r.top() + (r.height() - s) / 2 - 8, s, s)
                    : QRect(r.center().x() - s / 2, r.top() + r.height() / 2 - s / 2 - 12, s, s);
            item->fGlyph.paint(&p, ikon, Qt::AlignCenter, mode);
            QRect metin = r.adjusted(8, 0, -8, -6);
            p.setPen(yazi);
            // The second text is drawn first, cut to one line at the bottom; the area then loses
            // that line's height, so the main text wraps above it without overlap.
            if (!item->fText2.isEmpty()) {
                p.setFont(ikinciFont);
                p.drawText(metin, Qt::AlignLeft | Qt::AlignBottom,
                           QFontMetrics(ikinciFont).elidedText(item->fText2, Qt::ElideRight, metin.width()));
                metin.setBottom(metin.bottom() - QFontMetrics(ikinciFont).height());
            }
            p.setFont(yaziFont);
            p.drawText(metin, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, item->fText);
        }
        // Drawn outside the tile, in the gap, so it shows whatever the tile's colour. It appears
        // only while the control has the keyboard focus, though fFocus is remembered.
        if (item == fFocus && hasFocus()) {
            p.setPen(QPen(TdxSkinController::Renk(TSkinRengi::Yazi), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(-3, -3, 2, 2));
        }
    }
}

void TdxTileControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A press between tiles leaves the focus alone.
    fPressed = itemAt(event->position().toPoint());
    if (fPressed) SetFocusedItem(fPressed);
    viewport()->update();
}

void TdxTileControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    TdxTileControlItem* item = itemAt(event->position().toPoint());
    // Copied and cleared before the click, because the handler may change tiles and start a new
    // layout. The click counts only if the button is released over the tile it was pressed on.
    TdxTileControlItem* pressed = fPressed;
    fPressed = nullptr;
    viewport()->update();
    if (item && item == pressed) ClickItem(item);
}

void TdxTileControl::mouseMoveEvent(QMouseEvent* event) {
    TdxTileControlItem* item = itemAt(event->position().toPoint());
    if (item != fHot) {
        fHot = item;
        viewport()->setCursor(item && item->fEnabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // Small tiles are painted without text, so their tooltip carries it.
        viewport()->setToolTip(item && item->fSize == TdxTileItemSize::Small ? item->fText : QString());
        viewport()->update();
    }
}

void TdxTileControl::leaveEvent(QEvent*) {
    fHot = nullptr;
    viewport()->update();
}

// Handled keys return without the base class, which would otherwise scroll on the arrows. Keys not
// listed, such as Page Up, still reach it.
void TdxTileControl::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        moveFocus(-1, 0);
        return;
    case Qt::Key_Right:
        moveFocus(1, 0);
        return;
    case Qt::Key_Up:
        moveFocus(0, -1);
        return;
    case Qt::Key_Down:
        moveFocus(0, 1);
        return;
    case Qt::Key_Home:
        if (!fPlaces.empty()) SetFocusedItem(fPlaces.front().item);
        return;
    case Qt::Key_End:
        // Last in layout order, which follows groups and tiles as created, not necessarily the
        // tile farthest to the lower right.
        if (!fPlaces.empty()) SetFocusedItem(fPlaces.back().item);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (fFocus) ClickItem(fFocus);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void TdxTileControl::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Tile positions do not depend on the viewport, but the scroll ranges and page steps set in
    // relayout() do.
    relayout();
}
