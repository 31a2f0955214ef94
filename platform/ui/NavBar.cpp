/*
 * Draws and runs a side bar of collapsible groups whose rows are links to items, an item being
 * either free-standing or a front for a QAction. Setters and action signals end in
 * TdxNavBar::changed(), which rebuilds fRows, a flat list of the visible headers and links with
 * their tops, or puts this off while an update bracket is open. Painting, hit testing, focus and
 * scrolling work from fRows, where link -1 marks a header and other values index the group's
 * fLinks. Mouse and keyboard both go through setFocusRow() and activateRow(), and a link ends in
 * ClickItem().
 */
#include "platform/ui/NavBar.h"

#include "platform/ui/SkinController.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace {

// Scales a design size to pixels, halves rounding away from zero: 22 at 1.25 is 27.5 and gives 28.
int olcekle(int n, double scale) {
    return int(std::lround(n * scale));
}

// Mixes two colours channel by channel; the + 1 rounds halves up, so 0 and 255 give 128. Alpha is
// not carried over, the result is opaque.
QColor ortalama(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red() + 1) / 2, (a.green() + b.green() + 1) / 2,
                  (a.blue() + b.blue() + 1) / 2);
}

} // namespace

// ---------------------------------------------------------------------------------------------

TdxNavBarItem::TdxNavBarItem(TdxNavBar* navBar, const QString& caption, const QIcon& icon)
    : QObject(navBar), fNavBar(navBar), fCaption(caption), fIcon(icon) {}

// fCaption stays null here, and Visible() relies on that to tell an action item from a
// free-standing one once the action is gone.
TdxNavBarItem::TdxNavBarItem(TdxNavBar* navBar, QAction* action)
    : QObject(navBar), fNavBar(navBar), fAction(action) {
    if (action) {
        connect(action, &QAction::changed, this, &TdxNavBarItem::changed);
        // Qt clears QPointers before it emits destroyed, so the rebuild started here already sees
        // no action and drops the item's row.
        connect(action, &QObject::destroyed, this, &TdxNavBarItem::changed);
    }
}

// The action's text wins while it lives, so SetCaption() shows no effect on such an item.
// iconText() leaves out mnemonics and trailing dots: "&Save..." shows as "Save".
QString TdxNavBarItem::Caption() const {
    return fAction ? fAction->iconText() : fCaption;
}

void TdxNavBarItem::SetCaption(const QString& caption) {
    fCaption = caption;
    changed();
}

// An icon set on the item itself overrides the action's one; setting a null icon brings the
// action's back.
QIcon TdxNavBarItem::Icon() const {
    return fAction && fIcon.isNull() ? fAction->icon() : fIcon;
}

void TdxNavBarItem::SetIcon(const QIcon& icon) {
    fIcon = icon;
    changed();
}

QString TdxNavBarItem::ShortCutText() const {
    return fAction ? fAction->shortcut().toString(QKeySequence::NativeText) : QString();
}

// Both switches must be on: enabling the item does not override a disabled action.
bool TdxNavBarItem::Enabled() const {
    return fEnabled && (!fAction || fAction->isEnabled());
}

void TdxNavBarItem::SetEnabled(bool enabled) {
    fEnabled = enabled;
    changed();
}

bool TdxNavBarItem::Visible() const {
    // An item whose action is gone has nothing to run.
    if (fAction.isNull() && !fCaption.isNull()) return fVisible;
    // Also reached without an action when the caption is null; the result is then false.
    return fVisible && fAction && fAction->isVisible();
}

void TdxNavBarItem::SetVisible(bool visible) {
    fVisible = visible;
    changed();
}

void TdxNavBarItem::changed() {
    if (fNavBar) fNavBar->changed();
}

// ---------------------------------------------------------------------------------------------

TdxNavBarGroup::TdxNavBarGroup(TdxNavBar* navBar, const QString& name, const QString& caption)
    : QObject(navBar), fNavBar(navBar), fCaption(caption) {
    // The name is kept as the object name, which is what FindGroup() compares.
    setObjectName(name);
}

void TdxNavBarGroup::SetCaption(const QString& caption) {
    fCaption = caption;
    fNavBar->changed();
}

void TdxNavBarGroup::SetExpanded(bool expanded) {
    // Leaving early avoids a rebuild, which would drop the hover and a press in progress.
    if (fExpanded == expanded) return;
    fExpanded = expanded;
    fNavBar->changed();
}

void TdxNavBarGroup::SetVisible(bool visible) {
    fVisible = visible;
    fNavBar->changed();
}

// The group only refers to the item, the bar owns it. Linking the same item twice gives two rows,
// and RemoveLinks() takes out both.
void TdxNavBarGroup::CreateLink(TdxNavBarItem* item) {
    if (!item) return;
    fLinks << item;
    fNavBar->changed();
}

void TdxNavBarGroup::RemoveLinks(TdxNavBarItem* item) {
    if (fLinks.removeAll(item) > 0) fNavBar->changed();
}

// ---------------------------------------------------------------------------------------------

TdxNavBar::TdxNavBar(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, move events would come only while a button is held, and links would not
    // react to hovering.
    viewport()->setMouseTracking(true);
}

TdxNavBar::~TdxNavBar() {
    // Items and groups are children; their change calls must not reach a half-destroyed bar.
    for (auto* i : fItems)
        i->fNavBar = nullptr;
    fItems.clear();
}

TdxNavBarGroup* TdxNavBar::AddGroup(const QString& name, const QString& caption) {
    auto* g = new TdxNavBarGroup(this, name, caption);
    fGroups << g;
    changed();
    return g;
}

// With duplicate names the group added first is returned.
TdxNavBarGroup* TdxNavBar::FindGroup(const QString& name) const {
    for (auto* g : fGroups)
        if (g->objectName() == name) return g;
    return nullptr;
}

// The list is emptied before the groups are deleted, so fGroups does not hold deleted groups
// meanwhile. The items survive, since they belong to the bar and not to a group.
void TdxNavBar::ClearGroups() {
    const auto groups = fGroups;
    fGroups.clear();
    qDeleteAll(groups);
    changed();
}

TdxNavBarItem* TdxNavBar::AddItem(const QString& caption, const QIcon& icon) {
    // A null caption becomes an empty one, because Visible() takes a null caption without an
    // action for an item whose action is gone and would hide it. No rebuild is needed here: an
    // item has no row until a group links to it.
    auto* i = new TdxNavBarItem(this, caption.isNull() ? QStringLiteral("") : caption, icon);
    fItems << i;
    return i;
}

TdxNavBarItem* TdxNavBar::AddItem(QAction* action) {
    auto* i = new TdxNavBarItem(this, action);
    fItems << i;
    return i;
}

// Links go first, as they point to the items about to be deleted. The items are then cut off from
// the bar, so a change call during their deletion starts no rebuild; one rebuild follows at the
// end.
void TdxNavBar::ClearItems() {
    for (auto* g : fGroups)
        g->fLinks.clear();
    const auto items = fItems;
    fItems.clear();
    for (auto* i : items)
        i->fNavBar = nullptr;
    qDeleteAll(items);
    changed();
}

void TdxNavBar::BeginUpdate() {
    ++fUpdateCount;
}

// Brackets nest, and only the outermost end rebuilds, and only if something changed inside. A
// surplus call is ignored instead of taking the count below zero.
void TdxNavBar::EndUpdate() {
    if (fUpdateCount > 0 && --fUpdateCount == 0 && fPending) {
        fPending = false;
        changed();
    }
}

void TdxNavBar::SetScale(double scale) {
    // Zero or a negative scale falls back to 1.
    fScale = scale > 0 ? scale : 1.0;
    changed();
}

// The font can outgrow the scaled size: at scale 1 a font 20 high gives max(22, 24) = 24.
int TdxNavBar::RowHeight() const {
    return std::max(olcekle(22, fScale), fontMetrics().height() + 4);
}

int TdxNavBar::headerHeight() const {
    return std::max(olcekle(24, fScale), fontMetrics().height() + 6);
}

void TdxNavBar::changed() {
    if (fUpdateCount > 0) {
        fPending = true;
        return;
    }
    rebuildRows();
    viewport()->update();
}

// Lays the rows out from top 0 in content coordinates; the scroll position is subtracted only on
// use. With headers of 24 and rows of 22 at scale 1, an open group with two links has tops 0, 24
// and 46, and the next group starts at 68 + 4 = 72.
void TdxNavBar::rebuildRows() {
    fRows.clear();
    int y = 0;
    for (auto* g : fGroups) {
        if (!g->Visible()) continue;
        fRows.push_back({g, -1, y, headerHeight()});
        y += headerHeight();
        if (g->Expanded())
            for (int i = 0; i < g->fLinks.size(); ++i) {
                if (!g->fLinks[i]->Visible()) continue;
                // The index is the position in fLinks, not among the visible links, so hidden
                // items leave gaps in the numbering.
                fRows.push_back({g, i, y, RowHeight()});
                y += RowHeight();
            }
        y += olcekle(4, fScale);
    }
    verticalScrollBar()->setPageStep(viewport()->height());
    // The range ends where the last content meets the bottom of the viewport; content shorter than
    // the viewport gives 0 and no scrolling.
    verticalScrollBar()->setRange(0, std::max(0, y - viewport()->height()));
    verticalScrollBar()->setSingleStep(RowHeight());
    // Keep the focus on the same header or link when it is still there.
    fFocus = -1;
    for (int r = 0; r < int(fRows.size()); ++r)
        if (fRows[r].group == fFocusGroup && fRows[r].link == fFocusLink) fFocus = r;
    // Row numbers from before the rebuild may now mean other rows, so the hover and a pending
    // press are dropped; a rebuild between press and release cancels the click.
    fHot = -1;
    fPressed = -1;
}

QSize TdxNavBar::sizeHint() const {
    return {olcekle(200, fScale), 300};
}

// The result is in viewport coordinates and may lie outside the visible part when scrolled away; a
// hidden group gives an empty rectangle.
QRect TdxNavBar::GroupHeaderRect(TdxNavBarGroup* group) const {
    for (const Row& r : fRows)
        if (r.group == group && r.link < 0)
            return QRect(0, r.top - verticalScrollBar()->value(), viewport()->width(), r.height);
    return {};
}

// The index counts in fLinks, hidden links included. A hidden link or a closed group gives an
// empty rectangle.
QRect TdxNavBar::LinkRect(TdxNavBarGroup* group, int index) const {
    for (const Row& r : fRows)
        if (r.group == group && r.link == index)
            return QRect(0, r.top - verticalScrollBar()->value(), viewport()->width(), r.height);
    return {};
}

TdxNavBarItem* TdxNavBar::FocusedItem() const {
    if (fFocus < 0 || fFocus >= int(fRows.size()) || fRows[fFocus].link < 0) return nullptr;
    return fRows[fFocus].group->fLinks[fRows[fFocus].link];
}

TdxNavBarGroup* TdxNavBar::FocusedGroup() const {
    if (fFocus < 0 || fFocus >= int(fRows.size()) || fRows[fFocus].link >= 0) return nullptr;
    return fRows[fFocus].group;
}

// The bottom edge is exclusive, so touching rows never both match. The gap after a group and the
// room below the last row give -1.
int TdxNavBar::rowAt(const QPoint& pos) const {
    const int y = pos.y() + verticalScrollBar()->value();
    for (int r = 0; r < int(fRows.size()); ++r)
        if (y >= fRows[r].top && y < fRows[r].top + fRows[r].height) return r;
    return -1;
}

void TdxNavBar::setFocusRow(int row) {
    if (row < 0 || row >= int(fRows.size())) return;
    fFocus = row;
    // Group and link are remembered besides the row number, since rebuildRows() needs them to find
    // the row again.
    fFocusGroup = fRows[row].group;
    fFocusLink = fRows[row].link;
    const Row& r = fRows[row];
    auto* sb = verticalScrollBar();
    // Scrolls no further than needed: in a viewport 100 high at position 0, a row at 90 with
    // height 22 moves the position to 90 + 22 - 100 = 12.
    if (r.top < sb->value())
        sb->setValue(r.top);
    else if (r.top + r.height > sb->value() + viewport()->height())
        sb->setValue(r.top + r.height - viewport()->height());
    viewport()->update();
}

void TdxNavBar::activateRow(int row) {
    if (row < 0 || row >= int(fRows.size())) return;
    // A copy, because expanding the group or running the click can rebuild fRows and would leave a
    // reference dangling.
    const Row r = fRows[row];
    if (r.link < 0) {
        if (r.group->ShowExpandButton()) r.group->SetExpanded(!r.group->Expanded());
        return;
    }
    ClickItem(r.group->fLinks[r.link]);
}

// Runs the action first, then the item's own handler, then the bar's. Hidden and disabled items do
// nothing, also when called from code.
void TdxNavBar::ClickItem(TdxNavBarItem* item) {
    if (!item || !item->Visible() || !item->Enabled()) return;
    // The action or a handler may delete the item, for instance by refilling the bar; the guard
    // turns null then and the remaining handlers are skipped.
    QPointer<TdxNavBarItem> guard = item;
    if (item->Action()) item->Action()->trigger();
    if (guard && guard->OnClick) guard->OnClick(guard);
    if (guard && OnLinkClick) OnLinkClick(guard);
}

void TdxNavBar::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QColor icerik = TdxSkinController::Renk(TSkinRengi::Icerik);
    const QColor yazi = TdxSkinController::Renk(TSkinRengi::Yazi);
    const QColor pasif = TdxSkinController::Renk(TSkinRengi::PasifYazi);
    p.fillRect(viewport()->rect(), icerik);
    const int ust = verticalScrollBar()->value();
    QFont kucuk = font();
    // The floor keeps the size positive: a font set in pixels reports -1 points, which would give
    // -3.
    kucuk.setPointSizeF(std::max(5.0, font().pointSizeF() - 2));
    for (int r = 0; r < int(fRows.size()); ++r) {
        const Row& row = fRows[r];
        const QRect rect(0, row.top - ust, viewport()->width(), row.height);
        if (!rect.intersects(viewport()->rect())) continue;
        const bool odak = r == fFocus && hasFocus();
        if (row.link < 0) {
            // Group header: header colour, caption in bold, an arrow when it opens and closes.
            p.fillRect(rect, TdxSkinController::Renk(TSkinRengi::Baslik));
            p.setPen(TdxSkinController::Renk(TSkinRengi::Cerceve));
            p.drawLine(rect.bottomLeft(), rect.bottomRight());
            QFont kalin = font();
            kalin.setBold(true);
            p.setFont(kalin);
            p.setPen(TdxSkinController::Renk(TSkinRengi::BaslikYazi));
            p.drawText(rect.adjusted(olcekle(8, fScale), 0, -olcekle(20, fScale), 0),
                       Qt::AlignLeft | Qt::AlignVCenter, row.group->Caption());
            if (row.group->ShowExpandButton()) {
                const int x = rect.right() - olcekle(14, fScale), y = rect.center().y();
                QPolygon ok;
                // y grows downwards, so the open group gets an arrow pointing up and the closed
                // one an arrow pointing down.
                if (row.group->Expanded())
                    ok << QPoint(x - 4, y + 2) << QPoint(x + 4, y + 2) << QPoint(x, y - 2);
                else
                    ok << QPoint(x - 4, y - 2) << QPoint(x + 4, y - 2) << QPoint(x, y + 2);
                p.setBrush(TdxSkinController::Renk(TSkinRengi::BaslikYazi));
                p.setPen(Qt::NoPen);
                p.drawPolygon(ok);
            }
            if (odak) {
                p.setPen(QPen(yazi, 1, Qt::DotLine));
                p.setBrush(Qt::NoBrush);
                p.drawRect(rect.adjusted(1, 1, -2, -2));
            }
            p.setFont(font());
            continue;
        }
        TdxNavBarItem* item = row.group->fLinks[row.link];
        const bool sicak = r == fHot;
        // A handler returning true takes over the whole row, background and focus frame included.
        // After false the normal drawing starts with a fill that covers what it drew.
        if (OnCustomDrawLink && OnCustomDrawLink(p, {rect, item, sicak, odak})) continue;
        p.fillRect(rect, icerik);
        const bool acik = item->Enabled() && isEnabled();
        // Picture in a square of the row height less 4, then the caption 4 further right.
        const int kenar = rect.height() - olcekle(4, fScale);
        const QRect resim(rect.left() + olcekle(6, fScale), rect.top() + olcekle(2, fScale), kenar, kenar);
        item->Icon().paint(&p, resim, Qt::AlignCenter, acik ? QIcon::Normal : QIcon::Disabled);
        // QRect::right() is the last pixel inside, hence the + 1. At scale 1 and row height 22 the
        // picture spans 6 to 23 and the caption starts at 28.
        QRect metin(resim.right() + 1 + olcekle(4, fScale), rect.top(), 0, rect.height());
        metin.setRight(rect.right() - olcekle(6, fScale));
        const QString kisayol = item->ShortCutText();
        if (!kisayol.isEmpty()) {
            p.setFont(kucuk);
            p.setPen(ortalama(yazi, icerik));
            p.drawText(metin, Qt::AlignRight | Qt::AlignVCenter, kisayol);
            // The shortcut is drawn first and its width taken off, so a long caption is elided
            // before it rather than running under it.
            metin.setRight(metin.right() - QFontMetrics(kucuk).horizontalAdvance(kisayol) -
                           olcekle(6, fScale));
        }
        QFont f = font();
        f.setUnderline(sicak && acik);
        p.setFont(f);
        p.setPen(acik ? yazi : pasif);
        p.drawText(metin, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(f).elidedText(item->Caption(), Qt::ElideRight, metin.width()));
        if (odak) {
            p.setPen(QPen(yazi, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect.adjusted(1, 1, -2, -2));
        }
        p.setFont(font());
    }
}

void TdxNavBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    fPressed = rowAt(event->position().toPoint());
    if (fPressed >= 0) setFocusRow(fPressed);
}

void TdxNavBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int r = rowAt(event->position().toPoint());
    const int pressed = fPressed;
    fPressed = -1;
    // Only a release on the row that was pressed activates it, so dragging off a row cancels the
    // click.
    if (r >= 0 && r == pressed) activateRow(r);
}

void TdxNavBar::mouseMoveEvent(QMouseEvent* event) {
    const int r = rowAt(event->position().toPoint());
    // Cursor, hint and repaint are handled only when the mouse crosses into another row, not on
    // each move.
    if (r != fHot) {
        fHot = r;
        const bool link = r >= 0 && fRows[r].link >= 0;
        viewport()->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // The hint of the command under the mouse.
        QString ipucu;
        if (link)
            if (QAction* a = fRows[r].group->fLinks[fRows[r].link]->Action())
                ipucu = !a->statusTip().isEmpty()
                            ? a->statusTip()
                            : (a->toolTip() != a->iconText() ? a->toolTip() : QString());
        viewport()->setToolTip(ipucu);
        viewport()->update();
    }
}

void TdxNavBar::leaveEvent(QEvent*) {
    fHot = -1;
    viewport()->update();
}

void TdxNavBar::keyPressEvent(QKeyEvent* event) {
    const int n = int(fRows.size());
    if (n == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Points into fRows, so it must not be used after SetExpanded(), which rebuilds the list.
    const Row* row = fFocus >= 0 && fFocus < n ? &fRows[fFocus] : nullptr;
    switch (event->key()) {
    case Qt::Key_Down:
        // Without a focused row, Down and Up both start at the first one; at the ends the focus
        // stays and does not wrap.
        setFocusRow(fFocus < 0 ? 0 : std::min(n - 1, fFocus + 1));
        return;
    case Qt::Key_Up:
        setFocusRow(fFocus < 0 ? 0 : std::max(0, fFocus - 1));
        return;
    case Qt::Key_Home:
        setFocusRow(0);
        return;
    case Qt::Key_End:
        setFocusRow(n - 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activateRow(fFocus);
        return;
    case Qt::Key_Left:
        if (!row) return;
        if (row->link >= 0) {
            // On a link, Left goes up to the group's header; a second Left then closes the group
            // if it has an expand button.
            for (int r = fFocus; r >= 0; --r)
                if (fRows[r].link < 0) {
                    setFocusRow(r);
                    break;
                }
        } else if (row->group->ShowExpandButton()) {
            row->group->SetExpanded(false);
        }
        return;
    case Qt::Key_Right:
        if (row && row->link < 0 && row->group->ShowExpandButton()) row->group->SetExpanded(true);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void TdxNavBar::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Called directly and not through changed(), so the page step and scroll range follow the new
    // height even inside an update bracket.
    rebuildRows();
}

void TdxNavBar::changeEvent(QEvent* event) {
    // Row and header heights come from the font metrics, so a new font needs a new layout.
    if (event->type() == QEvent::FontChange) changed();
    QAbstractScrollArea::changeEvent(event);
}
