/*
 * Shows one set of events in a tree, a table or a time grid, and turns double clicks and keys into
 * the screen's callbacks. SetEvents sorts the events and gathers their resources, and Rebuild then
 * fills the widget of the current view. Rows, cells and bars carry positions in the sorted fEvents
 * instead of copies, so a selection is read by collecting positions and looking them up. Those
 * positions hold until the events are replaced, which is why a change of events has to save the
 * selection first, rebuild, and select again.
 */
#include "platform/ui/Scheduler.h"

#include "platform/ui/SchedulerTimeGrid.h"
#include "platform/ui/TurkishCollation.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The list view stores a single int in column 0, the table a QVariantList, since one cell can hold
// several events; readers have to use the form of the current view.
constexpr int IdsRole = Qt::UserRole; // the positions in fEvents of the events an item shows
constexpr int SlotRole = Qt::UserRole + 1;
constexpr int ResourceRole = Qt::UserRole + 2;

const QString GeneralColumn = QStringLiteral("Genel");
constexpr int ResourceColumnWidth = 120;

QLocale Turkce() {
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

bool Earlier(const TcxSchedulerEvent& a, const TcxSchedulerEvent& b) {
    return a.Start != b.Start ? a.Start < b.Start : a.ID < b.ID;
}

} // namespace

TcxScheduler::TcxScheduler(QWidget* parent) : QWidget(parent) {
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    auto* bolucu = new QSplitter(Qt::Horizontal, this);
    bolucu->setHandleWidth(10);
    ana->addWidget(bolucu);
    fStack = new QStackedWidget(bolucu);
    fList = new QTreeWidget(fStack);
    fList->setObjectName(QStringLiteral("SchedulerList"));
    fList->setRootIsDecorated(false);
    fList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fList->setHeaderLabels({QStringLiteral("Başlangıç"), QStringLiteral("Bitiş"), QStringLiteral("Konu"),
                            QStringLiteral("Hatırlatma")});
    fList->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    fGrid = new QTableWidget(fStack);
    fGrid->setObjectName(QStringLiteral("SchedulerGrid"));
    fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fGrid->setWordWrap(true);
    fGrid->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: #3060c0; }"));
    // Read before a view changes it: the day and week views raise the minimum to
    // ResourceColumnWidth when there are resources, and the month and year views need the original
    // value back.
    fMinimumColumn = fGrid->horizontalHeader()->minimumSectionSize();
    fTimeGrid = new TcxSchedulerTimeGrid(fStack);
    fTimeGrid->setObjectName(QStringLiteral("SchedulerTimeGrid"));
    fStack->addWidget(fList);
    fStack->addWidget(fGrid);
    fStack->addWidget(fTimeGrid);
    fNavigator = new QCalendarWidget(bolucu);
    fNavigator->setObjectName(QStringLiteral("SchedulerNavigator"));
    fNavigator->setLocale(Turkce());
    fNavigator->setFirstDayOfWeek(Qt::Monday);
    fNavigator->setGridVisible(true);
    fNavigator->setMaximumWidth(280);
    bolucu->setStretchFactor(0, 1);
    // clicked reports a click by the user, while setSelectedDate in GoToDate doesn't emit it, so
    // moving the navigator from code doesn't call GoToDate again.
    connect(fNavigator, &QCalendarWidget::clicked, this, [this](const QDate& d) { GoToDate(d); });
    connect(fList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i, int) {
        if (i && OnEdit) OnEdit(fEvents.value(i->data(0, IdsRole).toInt()).ID);
    });
    connect(fGrid, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        const QList<int> ids = SelectedEvents();
        if (!ids.isEmpty()) {
            if (OnEdit) OnEdit(ids.first());
        } else if (OnAdd) {
            OnAdd();
        }
    });
    fTimeGrid->OnDoubleClick = [this] {
        const QList<int> ids = SelectedEvents();
        if (!ids.isEmpty()) {
            if (OnEdit) OnEdit(ids.first());
        } else if (OnAdd) {
            OnAdd();
        }
    };
    // The time grid's selection leads the navigator; past the shown days the grid moves on.
    fTimeGrid->OnDayChanged = [this](const QDate& d) {
        // The handler stops when the day is already current, and it sets fDate before Rebuild
        // because Rebuild passes fDate on to the grid. A day still on the scale needs no rebuild,
        // which would also clear the grid's selection.
        if (!d.isValid() || d == fDate) return;
        fDate = d;
        fNavigator->setSelectedDate(d);
        if (!fTimeGrid->Shows(d)) Rebuild();
    };
    fList->installEventFilter(this);
    fGrid->installEventFilter(this);
    fTimeGrid->installEventFilter(this);
    Rebuild();
}

void TcxScheduler::SetEvents(const QList<TcxSchedulerEvent>& Events) {
    // The selection is kept as copies of the events, because the positions in the views point into
    // the old fEvents and mean nothing once it is replaced and sorted.
    const QList<TcxSchedulerEvent> secili = SelectedOccurrences();
    fEvents = Events;
    std::sort(fEvents.begin(), fEvents.end(), Earlier);
    // Names are trimmed before they are compared, so two spellings that differ in outer blanks
    // share one column. BuildDays and the time grid trim in the same way when they look a resource
    // up.
    fResources.clear();
    for (const auto& e : fEvents)
        if (const QString r = e.Resource.trimmed(); !r.isEmpty() && !fResources.contains(r)) fResources << r;
    std::sort(fResources.begin(), fResources.end(),
              [](const QString& a, const QString& b) { return TurkishCollation::Compare(a, b) < 0; });
    Rebuild();
    for (const auto& e : secili)
        Select(e.ID, e.RecurrenceIndex);
}

QStringList TcxScheduler::Resources() const {
    return fResources;
}

// Appends to the cell's list of positions. The builders go through fEvents in order, so a cell's
// positions come out in the order of start.
void TcxScheduler::Place(QTableWidgetItem* Item, int Position) const {
    QVariantList p = Item->data(IdsRole).toList();
    p << Position;
    Item->setData(IdsRole, p);
}

void TcxScheduler::SetView(TcxSchedulerView View) {
    fView = View;
    fGrid->clearSelection();
    fTimeGrid->ClearSelection();
    Rebuild();
}

void TcxScheduler::GoToDate(const QDate& Date) {
    if (!Date.isValid()) return;
    fDate = Date;
    fNavigator->setSelectedDate(Date);
    Rebuild();
}

// Fills the widget of the current view alone; the other two keep their old content until SetView
// comes back to them. The selection methods therefore have to branch on fView and read just that
// view's widget.
void TcxScheduler::Rebuild() {
    switch (fView) {
    case svList:
        BuildList();
        break;
    case svDay:
        BuildDays(1);
        break;
    case svWeek:
        BuildDays(7);
        break;
    case svMonth:
        BuildMonth();
        break;
    case svYear:
        BuildYear();
        break;
    case svTimeGrid:
        fTimeGrid->SetContent(fEvents, fResources, fDate);
        break;
    }
    fStack->setCurrentWidget(fView == svList       ? static_cast<QWidget*>(fList)
                             : fView == svTimeGrid ? static_cast<QWidget*>(fTimeGrid)
                                                   : fGrid);
}

QString TcxScheduler::EventText(const TcxSchedulerEvent& E, bool WithTime) const {
    const QString t = WithTime ? E.Start.time().toString(QStringLiteral("HH:mm")) + u' ' : QString();
    return t + E.Caption;
}

void TcxScheduler::BuildList() {
    fList->clear();
    const QLocale tr = Turkce();
    // The loop variable has to stay a reference into fEvents: the difference of addresses below is
    // the event's position, and a copy would give a meaningless number. The other builders rely on
    // the same.
    for (const auto& e : fEvents) {
        auto* i = new QTreeWidgetItem(fList);
        i->setText(0, tr.toString(e.Start, QStringLiteral("dd.MM.yyyy HH:mm")));
        i->setText(1, tr.toString(e.Finish, QStringLiteral("dd.MM.yyyy HH:mm")));
        i->setText(2, e.Caption);
        i->setText(3, e.Reminder ? QString::number(e.ReminderMinutes) + QStringLiteral(" dk") : QString());
        i->setData(0, IdsRole, int(&e - fEvents.constData()));
        if (e.LabelColor.isValid())
            for (int c = 0; c < 4; ++c)
                i->setBackground(c, e.LabelColor.lighter(130));
    }
    for (int c : {0, 1, 3})
        fList->resizeColumnToContents(c);
}

void TcxScheduler::BuildDays(int DayCount) {
    // dayOfWeek counts from Monday as 1, so a week starts at its Monday: for a Thursday, 1 - 4
    // moves three days back.
    fFirstDay = DayCount == 1 ? fDate : fDate.addDays(1 - fDate.dayOfWeek());
    // With resources every day has the column "Genel" and one per resource.
    const int grup = fResources.isEmpty() ? 1 : int(fResources.size()) + 1;
    const auto kaynakAdi = [this](int r) { return r == 0 ? QString() : fResources[r - 1]; };
    fGrid->clear();
    fGrid->setRowCount(48);
    fGrid->setColumnCount(DayCount * grup);
    const QLocale tr = Turkce();
    QStringList basliklar, saatler;
    for (int g = 0; g < DayCount; ++g) {
        const QString gun = tr.toString(fFirstDay.addDays(g), DayCount == 1 ? QStringLiteral("dd MMMM dddd")
                                                                            : QStringLiteral("dd.MM ddd"));
        for (int r = 0; r < grup; ++r)
            basliklar << (grup == 1 ? gun : gun + u'\n' + (r == 0 ? GeneralColumn : kaynakAdi(r)));
    }
    for (int s = 0; s < 48; ++s)
        saatler << QStringLiteral("%1:%2")
                       .arg(s / 2, 2, 10, QLatin1Char('0'))
                       .arg(s % 2 ? 30 : 0, 2, 10, QLatin1Char('0'));
    fGrid->setHorizontalHeaderLabels(basliklar);
    fGrid->setVerticalHeaderLabels(saatler);
    fGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Resource columns stay readable: narrower than that, the grid scrolls sideways.
    fGrid->horizontalHeader()->setMinimumSectionSize(grup == 1 ? fMinimumColumn : ResourceColumnWidth);
    for (int g = 0; g < DayCount; ++g)
        for (int r = 0; r < grup; ++r)
            for (int s = 0; s < 48; ++s) {
                // Every cell gets an item, even an empty one: the slot can then be selected and
                // read by SelectedStart, and the event loop can use item() without a null check.
                auto* i = new QTableWidgetItem;
                i->setData(SlotRole, QDateTime(fFirstDay.addDays(g), QTime(s / 2, s % 2 ? 30 : 0)));
                i->setData(ResourceRole, kaynakAdi(r));
                // Days lie side by side and each holds its resource columns: with two resources
                // grup is 3, so the second resource (r = 2) on Wednesday (g = 2) is column 8.
                fGrid->setItem(s, g * grup + r, i);
            }
    int ilkSatir = 16; // working hours in sight, or the earliest event shown
    for (const auto& e : fEvents) {
        const qint64 g = fFirstDay.daysTo(e.Start.date());
        if (g < 0 || g >= DayCount) continue;
        const QTime t = e.Start.time();
        const int satir = t.hour() * 2 + (t.minute() >= 30 ? 1 : 0);
        ilkSatir = std::min(ilkSatir, satir);
        // indexOf gives -1 for an event without a resource, and the added 1 turns that into column
        // 0. Other names are found, because SetEvents built fResources from these same events.
        const int r = grup == 1 ? 0 : int(fResources.indexOf(e.Resource.trimmed())) + 1;
        QTableWidgetItem* i = fGrid->item(satir, int(g) * grup + r);
        Place(i, int(&e - fEvents.constData()));
        i->setText(i->text().isEmpty() ? EventText(e, true) : i->text() + u'\n' + EventText(e, true));
        if (e.LabelColor.isValid()) i->setBackground(e.LabelColor);
    }
    fGrid->resizeRowsToContents();
    fGrid->scrollToItem(fGrid->item(ilkSatir, 0), QAbstractItemView::PositionAtTop);
}

void TcxScheduler::BuildMonth() {
    const QDate ilk(fDate.year(), fDate.month(), 1);
    // The grid starts at the Monday on or before the 1st. In March 2023 the 1st is a Wednesday, so
    // the first cell is 27 February. At most 6 days go before the 1st, and 6 + 31 = 37 fits the 42
    // cells.
    fFirstDay = ilk.addDays(1 - ilk.dayOfWeek());
    fGrid->clear();
    fGrid->setRowCount(6);
    fGrid->setColumnCount(7);
    // The day and week views may have left the wide resource minimum on the shared header, so it
    // is set back here.
    fGrid->horizontalHeader()->setMinimumSectionSize(fMinimumColumn);
    const QLocale tr = Turkce();
    QStringList gunler;
    for (int g = 1; g <= 7; ++g)
        gunler << tr.dayName(g, QLocale::LongFormat);
    fGrid->setHorizontalHeaderLabels(gunler);
    fGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    fGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    const QTime simdi(QTime::currentTime().hour(), 0);
    for (int k = 0; k < 42; ++k) {
        const QDate d = fFirstDay.addDays(k);
        auto* i = new QTableWidgetItem(QString::number(d.day()));
        i->setData(SlotRole, QDateTime(d, simdi));
        if (d.month() != fDate.month()) i->setForeground(Qt::gray);
        fGrid->setItem(k / 7, k % 7, i);
    }
    for (const auto& e : fEvents) {
        const qint64 k = fFirstDay.daysTo(e.Start.date());
        if (k < 0 || k >= 42) continue;
        // Weeks are rows: with 27 February first, 15 March is k = 16, which is row 2 and column 2,
        // a Wednesday.
        QTableWidgetItem* i = fGrid->item(int(k / 7), int(k % 7));
        Place(i, int(&e - fEvents.constData()));
        i->setText(i->text() + u'\n' + EventText(e, true));
    }
}

void TcxScheduler::BuildYear() {
    fGrid->clear();
    fGrid->setRowCount(12);
    fGrid->setColumnCount(31);
    fGrid->horizontalHeader()->setMinimumSectionSize(fMinimumColumn);
    const QLocale tr = Turkce();
    QStringList aylar, gunler;
    for (int a = 1; a <= 12; ++a)
        aylar << tr.monthName(a, QLocale::LongFormat);
    for (int g = 1; g <= 31; ++g)
        gunler << QString::number(g);
    fGrid->setVerticalHeaderLabels(aylar);
    fGrid->setHorizontalHeaderLabels(gunler);
    fGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    const QTime simdi(QTime::currentTime().hour(), 0);
    for (int a = 0; a < 12; ++a)
        for (int g = 0; g < 31; ++g) {
            auto* i = new QTableWidgetItem;
            const QDate d(fDate.year(), a + 1, g + 1);
            // Dates such as 30 February don't exist; their cells can't be selected and have no
            // slot, so SelectedStart doesn't take them for a day.
            if (d.isValid())
                i->setData(SlotRole, QDateTime(d, simdi));
            else
                i->setFlags(Qt::NoItemFlags);
            fGrid->setItem(a, g, i);
        }
    for (const auto& e : fEvents) {
        if (e.Start.date().year() != fDate.year()) continue;
        QTableWidgetItem* i = fGrid->item(e.Start.date().month() - 1, e.Start.date().day() - 1);
        // Place has to run before the text is set, because the number shown is the length of the
        // list it extends.
        Place(i, int(&e - fEvents.constData()));
        i->setText(QString::number(i->data(IdsRole).toList().size()));
        i->setToolTip(i->toolTip().isEmpty() ? e.Caption : i->toolTip() + u'\n' + e.Caption);
        // The background is set again for every event, so the last one of the day decides it: a
        // coloured event followed by one without a colour leaves the cell yellow.
        i->setBackground(e.LabelColor.isValid() ? e.LabelColor : QColor(Qt::yellow));
    }
}

QDateTime TcxScheduler::SelectedStart() const {
    if (fView == svTimeGrid) return fTimeGrid->SelectedSlot();
    if (fView != svList)
        if (QTableWidgetItem* i = fGrid->currentItem(); i && i->data(SlotRole).isValid())
            return i->data(SlotRole).toDateTime();
    return QDateTime(fDate, QTime(QTime::currentTime().hour(), 0));
}

QString TcxScheduler::SelectedResource() const {
    if (fView == svTimeGrid) return fTimeGrid->RowResource(fTimeGrid->SelectedRow());
    if (fView != svDay && fView != svWeek) return {};
    QTableWidgetItem* i = fGrid->currentItem();
    return i ? i->data(ResourceRole).toString() : QString();
}

bool TcxScheduler::SelectSlot(const QDateTime& Moment, const QString& Resource) {
    if (!Moment.isValid() || (fView != svDay && fView != svWeek && fView != svTimeGrid)) return false;
    const QString kaynak = Resource.trimmed();
    // An unknown resource is refused before the day is moved, so this refusal leaves the view as
    // it was. The time grid needs the test as well, because RowOfResource gives row 0 for an
    // unknown name.
    if (!kaynak.isEmpty() && !fResources.contains(kaynak)) return false;
    if (fView == svTimeGrid) {
        if (Moment.date() != fDate) GoToDate(Moment.date());
        return fTimeGrid->SelectSlot(Moment, fTimeGrid->RowOfResource(kaynak));
    }
    if (fView == svDay ? Moment.date() != fDate
                       : fFirstDay.daysTo(Moment.date()) < 0 || fFirstDay.daysTo(Moment.date()) > 6)
        GoToDate(Moment.date());
    // Rounded down to the half hour the cells carry: 09:47 becomes 09:30. The search compares
    // exact moments, so the seconds must go as well.
    const QDateTime yuva(Moment.date(), QTime(Moment.time().hour(), Moment.time().minute() >= 30 ? 30 : 0));
    for (int c = 0; c < fGrid->columnCount(); ++c)
        for (int s = 0; s < fGrid->rowCount(); ++s)
            if (QTableWidgetItem* i = fGrid->item(s, c);
                i && i->data(SlotRole).toDateTime() == yuva && i->data(ResourceRole).toString() == kaynak) {
                fGrid->clearSelection();
                fGrid->setCurrentItem(i);
                fGrid->scrollToItem(i);
                return true;
            }
    return false;
}

// The table is read row by row, so in the week view the order is by time of day first and by day
// second. A selected cell gives all of its events, an empty one nothing.
QList<int> TcxScheduler::SelectedPositions() const {
    QList<int> r;
    if (fView == svList) {
        for (int k = 0; k < fList->topLevelItemCount(); ++k)
            if (QTreeWidgetItem* i = fList->topLevelItem(k); i->isSelected())
                r << i->data(0, IdsRole).toInt();
        return r;
    }
    if (fView == svTimeGrid) return fTimeGrid->SelectedPositions();
    for (int s = 0; s < fGrid->rowCount(); ++s)
        for (int c = 0; c < fGrid->columnCount(); ++c)
            if (QTableWidgetItem* i = fGrid->item(s, c); i && i->isSelected())
                for (const QVariant& v : i->data(IdsRole).toList())
                    r << v.toInt();
    return r;
}

// An ID can come up more than once when several occurrences of one series are selected. The
// positions index fEvents without a check, so the view must have been filled from the present
// fEvents.
QList<int> TcxScheduler::SelectedEvents() const {
    QList<int> r;
    for (int p : SelectedPositions())
        r << fEvents[p].ID;
    return r;
}

QList<TcxSchedulerEvent> TcxScheduler::SelectedOccurrences() const {
    QList<TcxSchedulerEvent> r;
    for (int p : SelectedPositions())
        r << fEvents[p];
    return r;
}

void TcxScheduler::SelectEvent(int ID) {
    // -1 can't serve as the wildcard, because it marks an event outside any series.
    SelectOccurrence(ID, -2);
}

void TcxScheduler::SelectOccurrence(int ID, int RecurrenceIndex) {
    fList->clearSelection();
    fGrid->clearSelection();
    fTimeGrid->ClearSelection();
    Select(ID, RecurrenceIndex);
}

void TcxScheduler::Select(int ID, int RecurrenceIndex) {
    // -2 stands for every occurrence of the event. The selection grows, so that a refill selects
    // again every event that was selected.
    const auto uyar = [&](int p) {
        return fEvents[p].ID == ID &&
               (RecurrenceIndex == -2 || fEvents[p].RecurrenceIndex == RecurrenceIndex);
    };
    if (fView == svList) {
        for (int k = 0; k < fList->topLevelItemCount(); ++k)
            if (QTreeWidgetItem* i = fList->topLevelItem(k); uyar(i->data(0, IdsRole).toInt())) {
                // NoUpdate moves the current item without touching the selection; a plain
                // setCurrentItem would drop the items selected before.
                fList->setCurrentItem(i, 0, QItemSelectionModel::NoUpdate);
                i->setSelected(true);
            }
        return;
    }
    if (fView == svTimeGrid) {
        for (const TcxSchedulerTimeGrid::TBar& b : fTimeGrid->Bars())
            if (uyar(b.Position)) fTimeGrid->SelectPosition(b.Position);
        return;
    }
    for (int s = 0; s < fGrid->rowCount(); ++s)
        for (int c = 0; c < fGrid->columnCount(); ++c)
            if (QTableWidgetItem* i = fGrid->item(s, c))
                for (const QVariant& v : i->data(IdsRole).toList())
                    if (uyar(v.toInt())) {
                        fGrid->setCurrentItem(i, QItemSelectionModel::NoUpdate);
                        i->setSelected(true);
                        // One match is enough for a cell, as the whole cell gets selected, and
                        // with it the other events it holds.
                        break;
                    }
}

QStringList TcxScheduler::VisibleTexts() const {
    QStringList r;
    if (fView == svList) {
        for (int k = 0; k < fList->topLevelItemCount(); ++k)
            r << fList->topLevelItem(k)->text(2);
        return r;
    }
    if (fView == svTimeGrid) return fTimeGrid->Texts();
    // Cells are judged by their positions, not their text, because a month cell shows a day number
    // even without events.
    for (int s = 0; s < fGrid->rowCount(); ++s)
        for (int c = 0; c < fGrid->columnCount(); ++c)
            if (QTableWidgetItem* i = fGrid->item(s, c); i && !i->data(IdsRole).toList().isEmpty())
                r << i->text();
    return r;
}

bool TcxScheduler::eventFilter(QObject* o, QEvent* e) {
    if ((o == fList || o == fGrid || o == fTimeGrid) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The ids are taken before a callback runs, so a handler that refills the scheduler still
        // works on the list of the key press.
        const QList<int> ids = SelectedEvents();
        switch (k->key()) {
        // The keys handled here return true even if no callback is set or nothing is selected, so
        // they don't reach the view itself.
        case Qt::Key_Insert:
            if (OnAdd) OnAdd();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!ids.isEmpty() && OnEdit) OnEdit(ids.first());
            return true;
        case Qt::Key_Delete:
            if (!ids.isEmpty() && OnDelete) OnDelete(ids);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}
