#pragma once
// The scheduler's time grid: time runs across in hour slots under the dates of the days, two weeks
// from a Monday, scrolling sideways (a day outside them starts them again at its Monday); one row per
// resource ("Genel" first, for the events that book none) or one row when no event books one. Every event is
// a bar from its start to its finish in its row; bars that overlap stack in lanes, and a row is as tall as
// its lanes. One slot of one row is selected: the arrows move it an hour or a row (past the shown days the
// days move along), a click selects the slot under it and the bar clicked; the selected events are
// the bar clicked, else the bars that cross the selected slot. The scheduler gives the rows, the
// days and the events and handles Insert, Enter and Delete the same way in every view.
#include "platform/ui/Scheduler.h"

#include <QAbstractScrollArea>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QRect>
#include <QStringList>
#include <functional>

class TcxSchedulerTimeGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int SlotWidth = 64;   // an hour
    static constexpr int DayCount = 14;    // the days the scale shows
    static constexpr int LabelWidth = 140; // the resources' captions on the left, when there are resources
    static constexpr int LaneHeight = 24;
    static constexpr int RowPadding = 3;

    // A shown event: its position in the scheduler's list, its row and lane, and its horizontal
    // range on the scale (0 = the first day's midnight, SlotWidth an hour).
    struct TBar {
        int Position = -1;
        int Row = 0, Lane = 0;
        int X0 = 0, X1 = 0;
        int TextX1 = 0; // where its text may run to
    };

    explicit TcxSchedulerTimeGrid(QWidget* parent = nullptr);

    // The events (sorted by start), the resources of the rows and the day shown. The selected slot
    // stays where it is on its day; on another day it moves to that day at the same hour.
    void SetContent(const QList<TcxSchedulerEvent>& Events, const QStringList& Resources, const QDate& Day);

    QDate FirstDay() const { return fFirstDay; }
    bool Shows(const QDate& Day) const;
    int RowCount() const { return int(fRowTops.size()) - 1; }
    // "Genel" and the resources; one empty caption without resources.
    QString RowCaption(int Row) const;
    QString RowResource(int Row) const;
    int RowOfResource(const QString& Resource) const;
    const QList<TBar>& Bars() const { return fBars; }
    // The bars' texts, row by row and each row by its start.
    QStringList Texts() const;

    // The selected slot: its start (a whole hour) and row.
    QDateTime SelectedSlot() const { return fSlot; }
    int SelectedRow() const { return fSlotRow; }
    // Selects the slot of the moment (floored to its hour) in the row and scrolls it into view; the
    // selected events become the bars that cross it. A moment outside the shown days is refused.
    bool SelectSlot(const QDateTime& Moment, int Row);
    // The positions of the selected events, in the scheduler's order.
    QList<int> SelectedPositions() const;
    // Adds the bar of the position to the selection and moves the slot onto its start.
    void SelectPosition(int Position);
    void ClearSelection();

    // Where the slot and the bar of a position are drawn now (in the viewport's coordinates; empty
    // for a position without a bar).
    QRect SlotRect(const QDateTime& Moment, int Row) const;
    QRect BarRect(int Position) const;

    std::function<void()> OnDoubleClick;
    // The selected slot went to another day.
    std::function<void(const QDate& Day)> OnDayChanged;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int HeaderHeight() const;
    int Left() const; // the width of the captions' column
    int SlotX(const QDateTime& Moment) const;
    void Layout();
    void UpdateScrollBars();
    void EnsureVisible(const QRect& Content, bool Lead, bool Always = false);
    QRect SlotContentRect() const;
    bool Place(const QDateTime& Moment, int Row, bool Lead);
    void SelectCrossing();
    QRect ContentRect(const TBar& b) const;
    QPoint ContentPoint(const QPoint& ViewportPoint) const;
    int RowAt(int ContentY) const;
    void MoveSlot(int Hours, int Rows);

    QList<TcxSchedulerEvent> fEvents;
    QStringList fResources;
    QDate fFirstDay;
    QList<TBar> fBars;
    QList<int> fLanes;   // per row
    QList<int> fRowTops; // content y of each row's top, and the bottom of the last one
    QDateTime fSlot;
    int fSlotRow = 0;
    QList<int> fSelected; // positions
    bool fLeadPending = false;
};
