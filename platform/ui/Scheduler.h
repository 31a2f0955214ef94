#pragma once
// A calendar of events with a date navigator and six views: the list of every event by its start,
// one day and one week in half-hour rows, a month of six weeks, a year of twelve months and the
// time grid (hour slots across two weeks, one row per resource, events as bars). The
// control holds the events the screen gives it and tells the screen what the user asked for (add,
// edit, delete); it stores nothing itself. Keyboard: Insert adds, Enter edits, Delete deletes.
// When events book resources, the day and week views give every day one column per resource
// (alphabetical, after the column "Genel" of the events that book none), each event under its own;
// the time grid gives them one row each, after the row "Genel".
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QCalendarWidget;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class QTreeWidget;
class TcxSchedulerTimeGrid;

struct TcxSchedulerEvent {
    int ID = 0;
    QDateTime Start, Finish;
    QString Caption, Location, Message;
    bool Reminder = false;
    int ReminderMinutes = 0;
    QColor LabelColor;
    // The occurrence's place in its recurring series (the events of one series share their ID);
    // -1 for an event of its own.
    int RecurrenceIndex = -1;
    QString Resource; // empty: books none
};

enum TcxSchedulerView { svDay = 0, svWeek = 1, svMonth = 2, svYear = 3, svList = 4, svTimeGrid = 5 };

class TcxScheduler : public QWidget {
    Q_OBJECT
public:
    explicit TcxScheduler(QWidget* parent = nullptr);

    // The events shown, in any order; the views keep the selection by id where it still shows.
    void SetEvents(const QList<TcxSchedulerEvent>& Events);
    const QList<TcxSchedulerEvent>& Events() const { return fEvents; }

    void SetView(TcxSchedulerView View);
    TcxSchedulerView View() const { return fView; }
    // The day the day, week, month, year and time-grid views show (the navigator's date).
    void GoToDate(const QDate& Date);
    QDate Date() const { return fDate; }
    // The moment a new event starts at: the selected time slot, else the shown day at the present hour.
    QDateTime SelectedStart() const;

    // The ids of the selected events, in the view's order.
    QList<int> SelectedEvents() const;
    // The selected events as shown, each occurrence of a series on its own, in the view's order.
    QList<TcxSchedulerEvent> SelectedOccurrences() const;
    // Selects every shown occurrence of the event, or one of them, in place of the selection.
    void SelectEvent(int ID);
    void SelectOccurrence(int ID, int RecurrenceIndex);
    // The resources the events book, alphabetical; none when no event books one.
    QStringList Resources() const;
    // The resource of the selected slot's column in the day and week views, of its row in the time
    // grid; empty elsewhere and in the column or row "Genel".
    QString SelectedResource() const;
    // Selects the time slot of the moment in the column or row of the resource (empty: "Genel") and
    // scrolls it into view, the shown day moved to the moment's day; in the day and week views and
    // the time grid. False elsewhere, or for a resource no event books.
    bool SelectSlot(const QDateTime& Moment, const QString& Resource = {});
    // The events of the view as its rows or cells show them (one text per row or cell, in order).
    QStringList VisibleTexts() const;

    std::function<void()> OnAdd;
    std::function<void(int ID)> OnEdit;
    std::function<void(const QList<int>& IDs)> OnDelete;

    QCalendarWidget* Navigator() const { return fNavigator; }
    QTreeWidget* ListView() const { return fList; }
    QTableWidget* GridView() const { return fGrid; }
    TcxSchedulerTimeGrid* TimeGridView() const { return fTimeGrid; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Rebuild();
    void BuildList();
    void BuildDays(int DayCount);
    void BuildMonth();
    void BuildYear();
    QString EventText(const TcxSchedulerEvent& E, bool WithTime) const;
    void Place(QTableWidgetItem* Item, int Position) const;
    QList<int> SelectedPositions() const;
    void Select(int ID, int RecurrenceIndex); // added to the selection

    QList<TcxSchedulerEvent> fEvents;
    TcxSchedulerView fView = svList;
    QDate fDate = QDate::currentDate();
    QStringList fResources;
    int fMinimumColumn = 0; // the grid's own narrowest column
    QDate fFirstDay;        // the first day the grid shows
    QCalendarWidget* fNavigator = nullptr;
    QStackedWidget* fStack = nullptr;
    QTreeWidget* fList = nullptr;
    QTableWidget* fGrid = nullptr;
    TcxSchedulerTimeGrid* fTimeGrid = nullptr;
};
