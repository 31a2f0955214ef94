#pragma once
// A calendar of events with a date navigator and five views: the list of every event by its start,
// one day and one week in half-hour rows, a month of six weeks and a year of twelve months. The
// control holds the events the screen gives it and tells the screen what the user asked for (add,
// edit, delete); it stores nothing itself. Keyboard: Insert adds, Enter edits, Delete deletes.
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
class QTreeWidget;

struct TcxSchedulerEvent {
    int ID = 0;
    QDateTime Start, Finish;
    QString Caption, Location, Message;
    bool Reminder = false;
    int ReminderMinutes = 0;
    QColor LabelColor;
};

enum TcxSchedulerView { svDay = 0, svWeek = 1, svMonth = 2, svYear = 3, svList = 4 };

class TcxScheduler : public QWidget {
    Q_OBJECT
public:
    explicit TcxScheduler(QWidget* parent = nullptr);

    // The events shown, in any order; the views keep the selection by id where it still shows.
    void SetEvents(const QList<TcxSchedulerEvent>& Events);
    const QList<TcxSchedulerEvent>& Events() const { return fEvents; }

    void SetView(TcxSchedulerView View);
    TcxSchedulerView View() const { return fView; }
    // The day the day, week, month and year views show (the navigator's date).
    void GoToDate(const QDate& Date);
    QDate Date() const { return fDate; }
    // The moment a new event starts at: the selected time slot, else the shown day at the present hour.
    QDateTime SelectedStart() const;

    // The ids of the selected events, in the view's order.
    QList<int> SelectedEvents() const;
    void SelectEvent(int ID);
    // The events of the view as its rows or cells show them (one text per row or cell, in order).
    QStringList VisibleTexts() const;

    std::function<void()> OnAdd;
    std::function<void(int ID)> OnEdit;
    std::function<void(const QList<int>& IDs)> OnDelete;

    QCalendarWidget* Navigator() const { return fNavigator; }
    QTreeWidget* ListView() const { return fList; }
    QTableWidget* GridView() const { return fGrid; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Rebuild();
    void BuildList();
    void BuildDays(int DayCount);
    void BuildMonth();
    void BuildYear();
    QString EventText(const TcxSchedulerEvent& E, bool WithTime) const;

    QList<TcxSchedulerEvent> fEvents;
    TcxSchedulerView fView = svList;
    QDate fDate = QDate::currentDate();
    QDate fFirstDay; // the first day the grid shows
    QCalendarWidget* fNavigator = nullptr;
    QStackedWidget* fStack = nullptr;
    QTreeWidget* fList = nullptr;
    QTableWidget* fGrid = nullptr;
};
