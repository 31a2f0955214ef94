/*
 * Lays events out as bars on an hour scale of DayCount days and paints them under two bands of
 * dates and hours. SetContent takes the events, fixes the scale's first day and calls Layout,
 * which gives every event on the scale a bar with row, lane and pixel range in content
 * coordinates. Painting, hit testing and scrolling work from those bars and from fRowTops, shifted
 * by the scroll bars. The selected slot and the selected events are separate state: moving the
 * slot picks the bars across it, while a click can pick one bar.
 */
#include "platform/ui/SchedulerTimeGrid.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

const QString GeneralRow = QStringLiteral("Genel");
constexpr int BandHeight = 22; // the dates' band and the hours' band
constexpr int MinimumBar =
    TcxSchedulerTimeGrid::SlotWidth / 2; // a bar of an event without length: half an hour
constexpr qint64 DaySeconds = 24 * 3600;

QLocale Turkce() {
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

QString BarText(const TcxSchedulerEvent& E) {
    return E.Start.time().toString(QStringLiteral("HH:mm")) + u' ' + E.Caption;
}

} // namespace

TcxSchedulerTimeGrid::TcxSchedulerTimeGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setSingleStep(SlotWidth);
    verticalScrollBar()->setSingleStep(LaneHeight);
    // actionTriggered comes from the user's own scrolling and not from setValue, so EnsureVisible
    // doesn't end the lead it has just made.
    for (QScrollBar* b : {horizontalScrollBar(), verticalScrollBar()})
        connect(b, &QScrollBar::actionTriggered, this, [this] { fLeadPending = false; });
    fSlot = QDateTime(QDate::currentDate(), QTime(QTime::currentTime().hour(), 0));
    SetContent({}, {}, QDate::currentDate());
}

bool TcxSchedulerTimeGrid::Shows(const QDate& Day) const {
    const qint64 g = fFirstDay.daysTo(Day);
    return g >= 0 && g < DayCount;
}

QString TcxSchedulerTimeGrid::RowCaption(int Row) const {
    if (fResources.isEmpty()) return {};
    return Row == 0 ? GeneralRow : fResources.value(Row - 1);
}

QString TcxSchedulerTimeGrid::RowResource(int Row) const {
    return Row <= 0 ? QString() : fResources.value(Row - 1);
}

// An unknown name gives -1 + 1 = 0, the same as no resource, so a caller that has to tell them
// apart must check first. With resources A and B, B gives row 2.
int TcxSchedulerTimeGrid::RowOfResource(const QString& Resource) const {
    const QString r = Resource.trimmed();
    return r.isEmpty() ? 0 : int(fResources.indexOf(r)) + 1;
}

int TcxSchedulerTimeGrid::HeaderHeight() const {
    return 2 * BandHeight;
}

int TcxSchedulerTimeGrid::Left() const {
    return fResources.isEmpty() ? 0 : LabelWidth;
}

// Pixels from the scale's first midnight, before scrolling: 09:30 on the second day is 33.5 hours,
// so 33.5 slot widths. A moment before the scale gives a negative value, which Layout clamps to 0.
int TcxSchedulerTimeGrid::SlotX(const QDateTime& Moment) const {
    const qint64 s = QDateTime(fFirstDay, QTime(0, 0)).secsTo(Moment);
    return int(s * SlotWidth / 3600);
}

void TcxSchedulerTimeGrid::SetContent(const QList<TcxSchedulerEvent>& Events, const QStringList& Resources,
                                      const QDate& Day) {
    // The resource's name is read while fSlotRow still fits the old fResources.
    const QString slotResource = RowResource(fSlotRow);
    fEvents = Events;
    fResources = Resources;
    // A day the scale shows keeps the scale; another starts it at its Monday.
    if (!fFirstDay.isValid() || !Shows(Day)) fFirstDay = Day.addDays(1 - Day.dayOfWeek());
    const bool otherDay = fSlot.date() != Day;
    if (otherDay) fSlot = QDateTime(Day, QTime(fSlot.time().hour(), 0));
    // The selected row stays with its resource; a resource gone leaves "Genel".
    fSlotRow = slotResource.isEmpty() ? 0 : std::max(0, int(Resources.indexOf(slotResource)) + 1);
    // Selected positions point into the old events, so they can't outlive them; the scheduler
    // selects again after a refill.
    fSelected.clear();
    Layout();
    if (otherDay) {
        // Needs the row tops and scroll ranges from Layout. The lead stays pending because the
        // view may get its real size later, and resizeEvent then repeats the scroll.
        EnsureVisible(SlotContentRect(), true);
        fLeadPending = true;
    }
    viewport()->update();
}

QRect TcxSchedulerTimeGrid::SlotContentRect() const {
    if (fSlotRow >= RowCount()) return {};
    return QRect(SlotX(fSlot), fRowTops[fSlotRow], SlotWidth, fRowTops[fSlotRow + 1] - fRowTops[fSlotRow]);
}

// Lanes are given greedily: a bar takes the first lane whose last bar ends at or before its start,
// else a new one. With 09:00-11:00, 10:00-12:00 and 11:00-12:00 in one row the lanes are 0, 1 and
// 0. The scheduler hands the events over sorted by start, which keeps the lanes few and the text
// limits right.
void TcxSchedulerTimeGrid::Layout() {
    fBars.clear();
    const int rows = fResources.isEmpty() ? 1 : int(fResources.size()) + 1;
    QList<QList<int>> laneEnds(rows); // per row, the right end of each lane's last bar
    const QDateTime first(fFirstDay, QTime(0, 0));
    const QDateTime last = first.addSecs(DayCount * DaySeconds);
    const int width = DayCount * 24 * SlotWidth;
    for (int p = 0; p < fEvents.size(); ++p) {
        const TcxSchedulerEvent& e = fEvents[p];
        const QDateTime finish = std::max(e.Start, e.Finish);
        // An event without length shows on the scale when it starts on it.
        if (e.Start >= last || finish < first || (finish == first && e.Start < first)) continue;
        TBar b;
        b.Position = p;
        b.Row = fResources.isEmpty() ? 0 : RowOfResource(e.Resource);
        b.X0 = std::max(0, SlotX(e.Start));
        // The minimum length counts for the lanes too: a bar of ten minutes holds its lane for
        // half an hour, so an event 15 minutes later goes to another lane. The outer min cuts bars
        // at the end of the scale.
        b.X1 = std::min(width, std::max(SlotX(finish), b.X0 + MinimumBar));
        QList<int>& ends = laneEnds[b.Row];
        int lane = 0;
        while (lane < ends.size() && ends[lane] > b.X0)
            ++lane;
        if (lane == ends.size()) ends << 0;
        ends[lane] = b.X1;
        b.Lane = lane;
        b.TextX1 = width;
        // The text of a short bar runs on over the free room after it, up to the lane's next bar.
        for (int k = int(fBars.size()) - 1; k >= 0; --k)
            if (fBars[k].Row == b.Row && fBars[k].Lane == lane) {
                fBars[k].TextX1 = std::max(fBars[k].X1, b.X0);
                break;
            }
        fBars << b;
    }
    fLanes.clear();
    // Ends up with one entry more than there are rows, so row r runs from fRowTops[r] to
    // fRowTops[r + 1]. With 1 and 3 lanes the third entry is 4 * LaneHeight + 4 * RowPadding, the
    // full height.
    fRowTops = {0};
    for (int r = 0; r < rows; ++r) {
        fLanes << std::max(1, int(laneEnds[r].size()));
        fRowTops << fRowTops.last() + fLanes.last() * LaneHeight + 2 * RowPadding;
    }
    UpdateScrollBars();
}

void TcxSchedulerTimeGrid::UpdateScrollBars() {
    const QSize v = viewport()->size();
    horizontalScrollBar()->setPageStep(std::max(1, v.width() - Left()));
    horizontalScrollBar()->setRange(0, std::max(0, DayCount * 24 * SlotWidth - (v.width() - Left())));
    verticalScrollBar()->setPageStep(std::max(1, v.height() - HeaderHeight()));
    verticalScrollBar()->setRange(0, std::max(0, fRowTops.last() - (v.height() - HeaderHeight())));
}

void TcxSchedulerTimeGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // The ranges come before EnsureVisible, because setValue is limited to the range and the old
    // one may be too small.
    UpdateScrollBars();
    // A slot led to keeps its lead while the view takes its size, until the user moves on.
    if (fLeadPending) EnsureVisible(SlotContentRect(), true, true);
}

void TcxSchedulerTimeGrid::scrollContentsBy(int, int) {
    // The bands stand still when scrolling down and the captions when scrolling sideways, so
    // shifting the old pixels wouldn't do; the whole viewport is painted again.
    viewport()->update();
}

QRect TcxSchedulerTimeGrid::ContentRect(const TBar& b) const {
    const int y = fRowTops[b.Row] + RowPadding + b.Lane * LaneHeight;
    return QRect(b.X0, y + 1, std::max(1, b.X1 - b.X0), LaneHeight - 2);
}

QRect TcxSchedulerTimeGrid::SlotRect(const QDateTime& Moment, int Row) const {
    if (!Shows(Moment.date()) || Row < 0 || Row >= RowCount()) return {};
    const int x = SlotX(QDateTime(Moment.date(), QTime(Moment.time().hour(), 0)));
    const QRect c(x, fRowTops[Row], SlotWidth, fRowTops[Row + 1] - fRowTops[Row]);
    return c.translated(Left() - horizontalScrollBar()->value(),
                        HeaderHeight() - verticalScrollBar()->value());
}

QRect TcxSchedulerTimeGrid::BarRect(int Position) const {
    for (const TBar& b : fBars)
        if (b.Position == Position)
            return ContentRect(b).translated(Left() - horizontalScrollBar()->value(),
                                             HeaderHeight() - verticalScrollBar()->value());
    return {};
}

QPoint TcxSchedulerTimeGrid::ContentPoint(const QPoint& p) const {
    return {p.x() - Left() + horizontalScrollBar()->value(),
            p.y() - HeaderHeight() + verticalScrollBar()->value()};
}

int TcxSchedulerTimeGrid::RowAt(int y) const {
    for (int r = 0; r < RowCount(); ++r)
        if (y >= fRowTops[r] && y < fRowTops[r + 1]) return r;
    return -1;
}

QStringList TcxSchedulerTimeGrid::Texts() const {
    QList<TBar> bars = fBars;
    std::stable_sort(bars.begin(), bars.end(), [](const TBar& a, const TBar& b) { return a.Row < b.Row; });
    QStringList r;
    for (const TBar& b : bars)
        r << BarText(fEvents[b.Position]);
    return r;
}

QList<int> TcxSchedulerTimeGrid::SelectedPositions() const {
    // fSelected is in the order of selecting; sorted, the positions follow the order of the
    // events.
    QList<int> r = fSelected;
    std::sort(r.begin(), r.end());
    return r;
}

void TcxSchedulerTimeGrid::ClearSelection() {
    fSelected.clear();
    viewport()->update();
}

void TcxSchedulerTimeGrid::SelectCrossing() {
    fSelected.clear();
    // Both ends are strict, so a bar that ends just where the slot begins isn't picked. The drawn
    // length counts: an event at 09:45 without length reaches to 10:15 and is picked by the slot
    // at 10:00.
    const int x0 = SlotX(fSlot), x1 = x0 + SlotWidth;
    for (const TBar& b : fBars)
        if (b.Row == fSlotRow && b.X0 < x1 && b.X1 > x0) fSelected << b.Position;
}

// The rectangle is in content coordinates. QRect::right is the last pixel inside, hence the + 1
// below: with right at 499 and a width of 400 the value becomes 100, showing 100 to 499. Always
// makes a lead scroll even if the slot is in sight, which resizeEvent uses to place it anew; a
// lead affects the horizontal direction alone.
void TcxSchedulerTimeGrid::EnsureVisible(const QRect& c, bool Lead, bool Always) {
    QScrollBar* h = horizontalScrollBar();
    const int w = viewport()->width() - Left();
    // Led there from elsewhere, two hours before it stay in sight too.
    if (Lead && (Always || c.left() < h->value() || c.right() >= h->value() + w))
        h->setValue(c.left() - std::min(2 * SlotWidth, std::max(0, w - c.width()) / 2));
    else if (c.left() < h->value())
        h->setValue(c.left());
    else if (c.right() >= h->value() + w)
        h->setValue(c.right() + 1 - w);
    QScrollBar* v = verticalScrollBar();
    const int hh = viewport()->height() - HeaderHeight();
    if (c.top() < v->value())
        v->setValue(c.top());
    else if (c.bottom() >= v->value() + hh)
        v->setValue(c.bottom() + 1 - hh);
}

bool TcxSchedulerTimeGrid::SelectSlot(const QDateTime& Moment, int Row) {
    return Place(Moment, Row, true);
}

// Sets slot, row and selection together, or changes nothing and returns false. It doesn't call
// OnDayChanged, so callers that can change the day have to report it. The slot is set before
// SelectCrossing and EnsureVisible, which both depend on it.
bool TcxSchedulerTimeGrid::Place(const QDateTime& Moment, int Row, bool Lead) {
    if (!Moment.isValid() || !Shows(Moment.date()) || Row < 0 || Row >= RowCount()) return false;
    fSlot = QDateTime(Moment.date(), QTime(Moment.time().hour(), 0));
    fSlotRow = Row;
    SelectCrossing();
    EnsureVisible(SlotContentRect(), Lead);
    fLeadPending = Lead;
    viewport()->update();
    return true;
}

void TcxSchedulerTimeGrid::SelectPosition(int Position) {
    for (const TBar& b : fBars) {
        if (b.Position != Position) continue;
        if (!fSelected.contains(Position)) fSelected << Position;
        // A bar across the selected slot leaves the slot where it is (a refill keeps both).
        const int x = SlotX(fSlot);
        if (b.Row == fSlotRow && b.X0 < x + SlotWidth && b.X1 > x) {
            viewport()->update();
            return;
        }
        // An event that began before the scale is taken from the scale's first day. The day
        // reported below is then on the scale, so the scheduler's handler doesn't rebuild, which
        // would replace fBars in the middle of the loops over it.
        const QDateTime start = std::max(fEvents[Position].Start, QDateTime(fFirstDay, QTime(0, 0)));
        const bool otherDay = start.date() != fSlot.date();
        fSlot = QDateTime(start.date(), QTime(start.time().hour(), 0));
        fSlotRow = b.Row;
        EnsureVisible(ContentRect(b), false);
        viewport()->update();
        if (otherDay && OnDayChanged) OnDayChanged(start.date());
        return;
    }
}

void TcxSchedulerTimeGrid::MoveSlot(int Hours, int Rows) {
    const int row = std::clamp(fSlotRow + Rows, 0, RowCount() - 1);
    // One hour right of 23:00 is 00:00 of the next day; rows stop at the first and last instead.
    const QDateTime slot = fSlot.addSecs(qint64(Hours) * 3600);
    const bool otherDay = slot.date() != fSlot.date();
    // Slot and row are set before the callback: the scheduler may answer with SetContent, which
    // finds the slot already on the new day and so keeps it without a lead.
    fSlot = slot;
    fSlotRow = row;
    // Past the shown days the scale moves on to the slot's day (the scheduler does it when it
    // follows the day).
    if (otherDay && OnDayChanged) OnDayChanged(slot.date());
    if (!Shows(slot.date()))
        SetContent(QList<TcxSchedulerEvent>(fEvents), QStringList(fResources), slot.date());
    // If the scale was refilled the selection is empty now, and Place picks the bars across the
    // new slot.
    Place(slot, row, false);
}

void TcxSchedulerTimeGrid::keyPressEvent(QKeyEvent* e) {
    fLeadPending = false;
    switch (e->key()) {
    case Qt::Key_Left:
        MoveSlot(-1, 0);
        break;
    case Qt::Key_Right:
        MoveSlot(1, 0);
        break;
    case Qt::Key_Up:
        MoveSlot(0, -1);
        break;
    case Qt::Key_Down:
        MoveSlot(0, 1);
        break;
    case Qt::Key_PageUp:
        MoveSlot(-24, 0);
        break;
    case Qt::Key_PageDown:
        MoveSlot(24, 0);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    e->accept();
}

void TcxSchedulerTimeGrid::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    fLeadPending = false;
    const QPoint vp = e->position().toPoint();
    if (vp.x() < Left() || vp.y() < HeaderHeight()) return;
    const QPoint c = ContentPoint(vp);
    const int row = RowAt(c.y());
    if (row < 0 || c.x() < 0 || c.x() >= DayCount * 24 * SlotWidth) return;
    // The division drops the part hour: a click at 33.5 slot widths is hour 33, 09:00 on the
    // second day.
    const QDateTime moment = QDateTime(fFirstDay, QTime(0, 0)).addSecs(qint64(c.x() / SlotWidth) * 3600);
    const bool add = e->modifiers() & Qt::ControlModifier;
    // Place replaces fSelected and fSlot, so the old selection and day are saved before it. c
    // stays valid even if Place scrolls, because it is in content coordinates.
    const QList<int> before = fSelected;
    const QDate day = fSlot.date();
    Place(moment, row, false);
    // A click on a bar selects that event alone (Ctrl adds it to the selection).
    for (const TBar& b : fBars)
        if (ContentRect(b).contains(c)) {
            // Ctrl on a bar already selected leaves it selected; it doesn't toggle. A click beside
            // the bars keeps the events Place has found across the slot.
            fSelected = add ? before : QList<int>();
            if (!fSelected.contains(b.Position)) fSelected << b.Position;
            break;
        }
    viewport()->update();
    if (moment.date() != day && OnDayChanged) OnDayChanged(moment.date());
}

void TcxSchedulerTimeGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    mousePressEvent(e);
    if (OnDoubleClick) OnDoubleClick();
}

void TcxSchedulerTimeGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QPalette& pal = palette();
    const int left = Left(), top = HeaderHeight();
    const int hx = horizontalScrollBar()->value(), vy = verticalScrollBar()->value();
    const QRect area = viewport()->rect();
    p.fillRect(area, pal.base());
    const int firstSlot = std::max(0, hx / SlotWidth);
    const int lastSlot = std::min(DayCount * 24 - 1, (hx + area.width() - left) / SlotWidth + 1);
    const QDate today = QDate::currentDate();

    // The rows: today's hours shaded, the hour lines, the day borders in blue.
    p.save();
    p.setClipRect(QRect(left, top, area.width() - left, area.height() - top));
    for (int s = firstSlot; s <= lastSlot; ++s) {
        const int x = left + s * SlotWidth - hx;
        if (fFirstDay.addDays(s / 24) == today)
            p.fillRect(QRect(x, top, SlotWidth, area.height() - top), QColor(255, 250, 225));
        p.setPen(s % 24 == 0 ? QColor(0x30, 0x60, 0xc0) : pal.mid().color());
        p.drawLine(x, top, x, area.height());
    }
    for (int r = 0; r < RowCount(); ++r) {
        const int y = top + fRowTops[r + 1] - vy - 1;
        p.setPen(pal.mid().color());
        p.drawLine(left, y, area.width(), y);
    }
    // The selected slot.
    if (const QRect s = SlotRect(fSlot, fSlotRow); !s.isEmpty()) {
        QColor c = pal.highlight().color();
        c.setAlpha(70);
        p.fillRect(s.adjusted(1, 0, 0, -1), c);
        p.setPen(QPen(pal.highlight().color(), 2));
        p.drawRect(s.adjusted(1, 1, -1, -2));
    }
    // The present moment.
    const QDateTime now = QDateTime::currentDateTime();
    if (Shows(now.date())) {
        const int x = left + SlotX(now) - hx;
        p.setPen(QPen(QColor(0xd0, 0x30, 0x30), 1));
        p.drawLine(x, top, x, area.height());
    }
    // The bars.
    const QFontMetrics fm = p.fontMetrics();
    for (const TBar& b : fBars) {
        const QRect r = ContentRect(b).translated(left - hx, top - vy);
        // The test includes the text's extra room, because a bar can be scrolled out on the left
        // while its text still reaches into view.
        if (!r.adjusted(0, 0, b.TextX1 - b.X1, 0).intersects(area)) continue;
        const TcxSchedulerEvent& e = fEvents[b.Position];
        const QColor fill = e.LabelColor.isValid() ? e.LabelColor : QColor(0xa8, 0xc8, 0xf0);
        const bool selected = fSelected.contains(b.Position);
        p.setBrush(fill);
        p.setPen(QPen(selected ? pal.highlight().color() : fill.darker(150), selected ? 2 : 1));
        p.drawRoundedRect(r.adjusted(1, 0, -1, 0), 3, 3);
        p.setPen(Qt::black);
        const QRect t = r.adjusted(5, 0, b.TextX1 - b.X1 - 3, 0);
        p.drawText(t, Qt::AlignVCenter | Qt::AlignLeft, fm.elidedText(BarText(e), Qt::ElideRight, t.width()));
    }
    p.restore();

    // The dates above the hours; a day's date stays in sight while any of its hours does.
    const QLocale tr = Turkce();
    p.fillRect(QRect(0, 0, area.width(), top), pal.button());
    p.save();
    p.setClipRect(QRect(left, 0, area.width() - left, top));
    for (int g = firstSlot / 24; g <= lastSlot / 24; ++g) {
        const QDate d = fFirstDay.addDays(g);
        const QRect day(left + g * 24 * SlotWidth - hx, 0, 24 * SlotWidth, BandHeight);
        // The day is cut to its visible part before the date is drawn, so the text slides along
        // the left edge: with a day begun five hours to the left, it still starts 6 pixels from
        // the edge.
        QRect text = day.intersected(QRect(left, 0, area.width() - left, BandHeight)).adjusted(6, 0, -4, 0);
        QFont f = p.font();
        f.setBold(d == today);
        p.setFont(f);
        p.setPen(pal.buttonText().color());
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                   tr.toString(d, QStringLiteral("dd MMMM yyyy dddd")));
        p.setPen(QColor(0x30, 0x60, 0xc0));
        p.drawLine(day.left(), 0, day.left(), top);
    }
    QFont f = p.font();
    f.setBold(false);
    p.setFont(f);
    for (int s = firstSlot; s <= lastSlot; ++s) {
        const QRect hour(left + s * SlotWidth - hx, BandHeight, SlotWidth, BandHeight);
        p.setPen(pal.mid().color());
        p.drawLine(hour.left(), BandHeight, hour.left(), top);
        p.setPen(pal.buttonText().color());
        p.drawText(hour, Qt::AlignCenter, QStringLiteral("%1:00").arg(s % 24, 2, 10, QLatin1Char('0')));
    }
    p.setPen(pal.mid().color());
    p.drawLine(left, BandHeight, area.width(), BandHeight);
    p.drawLine(0, top - 1, area.width(), top - 1);
    p.restore();

    // The rows' captions.
    if (left > 0) {
        p.fillRect(QRect(0, top, left, area.height() - top), pal.button());
        // Rows scrolled up would otherwise write their captions over the corner beside the bands.
        p.setClipRect(QRect(0, top, left, area.height() - top));
        for (int r = 0; r < RowCount(); ++r) {
            const QRect c(0, top + fRowTops[r] - vy, left, fRowTops[r + 1] - fRowTops[r]);
            QFont rf = p.font();
            rf.setBold(r == fSlotRow);
            p.setFont(rf);
            p.setPen(pal.buttonText().color());
            p.drawText(c.adjusted(8, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, RowCaption(r));
            p.setPen(pal.mid().color());
            p.drawLine(0, c.bottom(), left, c.bottom());
        }
        // The clip ends here so that the dividing line can run up through the header too.
        p.setClipping(false);
        p.drawLine(left - 1, 0, left - 1, area.height());
    }
}
