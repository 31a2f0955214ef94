/*
 * Builds a view that covers its window, with a column of entries on the left and a stack of pages
 * beside it. A click or an activating key on an entry goes to entryClicked, which closes the view,
 * switches the page or triggers an action; the arrow keys go to moveFocus. The active tab is kept
 * in the view alone and entries read it when they paint, so SetActiveTab has to repaint them. Show
 * remembers which widget had the focus, and Close gives it back.
 */
#include "platform/ui/Backstage.h"

#include "platform/ui/SkinController.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

// One line of the left column: a tab, a button or the back arrow.
class TBackstageEntry : public QWidget {
public:
    TBackstageEntry(TdxRibbonBackstageView* view, const QString& caption, QWidget* parent)
        : QWidget(parent), fView(view), fCaption(caption) {
        setFocusPolicy(Qt::StrongFocus);
        setFixedHeight(34);
        setAttribute(Qt::WA_Hover);
    }
    TdxRibbonBackstageViewTabSheet* tab = nullptr;
    QAction* action = nullptr;
    bool back = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor vurgu = TdxSkinController::Renk(TSkinRengi::Vurgu);
        const bool secili = tab && fView->ActiveTab() == tab;
        if (secili)
            p.fillRect(rect(), vurgu.darker(125));
        else if (underMouse() || hasFocus())
            p.fillRect(rect(), vurgu.lighter(118));
        p.setPen(TdxSkinController::Renk(TSkinRengi::VurguYazi));
        QFont f = font();
        if (back) {
            f.setPointSizeF(f.pointSizeF() * 1.6);
            p.setFont(f);
            p.drawText(rect().adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QString(QChar(0x2190)));
            return;
        }
        f.setPointSizeF(f.pointSizeF() * 1.15);
        p.setFont(f);
        p.drawText(rect().adjusted(22, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, fCaption);
        if (hasFocus()) {
            p.setPen(QPen(TdxSkinController::Renk(TSkinRengi::VurguYazi), 1, Qt::DotLine));
            // The 1-pixel pen draws one pixel beyond the rectangle's width and height, so -3 on
            // the far sides leaves the same 2-pixel margin as on the near ones: in a height of 34
            // the frame covers rows 2 to 31.
            p.drawRect(rect().adjusted(2, 2, -3, -3));
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Acts on release, and only inside the entry, so a press can be called off by sliding away
        // first.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            fView->entryClicked(this);
    }
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            fView->entryClicked(this);
            return;
        case Qt::Key_Up:
            fView->moveFocus(-1);
            return;
        case Qt::Key_Down:
            fView->moveFocus(1);
            return;
        default:
            // The base class ignores the key, which lets it travel up to the view, where Escape
            // closes it.
            QWidget::keyPressEvent(e);
        }
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }

private:
    TdxRibbonBackstageView* fView;
    QString fCaption;
};

TdxRibbonBackstageViewTabSheet::TdxRibbonBackstageViewTabSheet(const QString& name, const QString& caption,
                                                               QWidget* parent)
    : QWidget(parent), fCaption(caption) {
    setObjectName(name);
}

void TdxRibbonBackstageViewTabSheet::SetTabVisible(bool visible) {
    fTabVisible = visible;
    // AddTab sets fEntry. Hiding the active tab leaves its page current until Show picks a visible
    // one.
    if (fEntry) fEntry->setVisible(visible);
}

TdxRibbonBackstageView::TdxRibbonBackstageView(QWidget* window) : QWidget(window), fWindow(window) {
    setAutoFillBackground(true);
    auto* yatay = new QHBoxLayout(this);
    yatay->setContentsMargins(0, 0, 0, 0);
    yatay->setSpacing(0);
    fColumn = new QWidget(this);
    fColumn->setFixedWidth(170);
    fEntries = new QVBoxLayout(fColumn);
    fEntries->setContentsMargins(0, 8, 0, 8);
    fEntries->setSpacing(0);
    fBack = new TBackstageEntry(this, QString(), fColumn);
    fBack->back = true;
    fBack->setToolTip(QStringLiteral("Geri"));
    fEntries->addWidget(fBack);
    fEntries->addSpacing(10);
    // The stretch stays last and pushes the entries up. AddTab and AddButton insert at count() -
    // 1, just before it: the first entry finds three items and goes in at index 2.
    fEntries->addStretch(1);
    yatay->addWidget(fColumn);
    fPages = new QStackedWidget(this);
    yatay->addWidget(fPages, 1);
    // Without an explicit hide, a child widget would appear together with its window.
    hide();
    if (window) window->installEventFilter(this);
}

TdxRibbonBackstageViewTabSheet* TdxRibbonBackstageView::AddTab(const QString& name, const QString& caption) {
    auto* sheet = new TdxRibbonBackstageViewTabSheet(name, caption, fPages);
    fPages->addWidget(sheet);
    fTabs << sheet;
    auto* e = new TBackstageEntry(this, caption, fColumn);
    e->tab = sheet;
    sheet->fEntry = e;
    fEntries->insertWidget(fEntries->count() - 1, e);
    fAllEntries << e;
    // The sheet is already in fTabs and fPages here, as SetActiveTab requires. The first tab added
    // becomes active, which also emits ActiveTabChanged.
    if (!fActive) SetActiveTab(sheet);
    return sheet;
}

QAction* TdxRibbonBackstageView::AddButton(const QString& name, const QString& caption) {
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    auto* e = new TBackstageEntry(this, caption, fColumn);
    e->action = a;
    fEntries->insertWidget(fEntries->count() - 1, e);
    fAllEntries << e;
    // The entry follows the action's visibility; whether the action is enabled is looked up at the
    // click.
    connect(a, &QAction::changed, e, [e, a] { e->setVisible(a->isVisible()); });
    // Lets a shortcut of the action work in the window while this view is hidden.
    if (fWindow) fWindow->addAction(a);
    return a;
}

TdxRibbonBackstageViewTabSheet* TdxRibbonBackstageView::FindTab(const QString& name) const {
    for (auto* t : fTabs)
        if (t->objectName() == name) return t;
    return nullptr;
}

void TdxRibbonBackstageView::SetActiveTab(TdxRibbonBackstageViewTabSheet* tab) {
    if (!tab || !fTabs.contains(tab) || tab == fActive) return;
    fActive = tab;
    fPages->setCurrentWidget(tab);
    for (auto* e : fAllEntries)
        e->update();
    emit ActiveTabChanged(tab);
}

void TdxRibbonBackstageView::Show() {
    if (!fWindow) return;
    if (!fActive || !fActive->TabVisible())
        for (auto* t : fTabs)
            if (t->TabVisible()) {
                SetActiveTab(t);
                break;
            }
    // Has to be read before setFocus below moves the focus into the view.
    fFocusBefore = QApplication::focusWidget();
    setGeometry(fWindow->rect());
    raise();
    show();
    if (fActive && fActive->fEntry)
        fActive->fEntry->setFocus();
    else
        fBack->setFocus();
    if (OnShow) OnShow();
    emit Shown();
}

void TdxRibbonBackstageView::Close() {
    if (!isVisible()) return;
    hide();
    if (fFocusBefore) fFocusBefore->setFocus();
    if (OnClose) OnClose();
    emit Closed();
}

QWidget* TdxRibbonBackstageView::EntryOf(TdxRibbonBackstageViewTabSheet* tab) const {
    return tab ? tab->fEntry : nullptr;
}

QWidget* TdxRibbonBackstageView::EntryOf(QAction* button) const {
    for (auto* e : fAllEntries)
        if (e->action == button) return e;
    return nullptr;
}

QWidget* TdxRibbonBackstageView::BackButton() const {
    return fBack;
}

void TdxRibbonBackstageView::entryClicked(TBackstageEntry* entry) {
    if (entry->back) {
        Close();
    } else if (entry->tab) {
        SetActiveTab(entry->tab);
    } else if (entry->action && entry->action->isEnabled()) {
        // Closed first, so the action runs with the view gone and the focus handed back. A
        // disabled action leaves the view open.
        Close();
        entry->action->trigger();
    }
}

// isHidden looks at the entry's own flag, whereas isVisible would be false for every entry while
// the view is closed. The back arrow is always in the list, so moveFocus never divides by zero.
QList<TBackstageEntry*> TdxRibbonBackstageView::visibleEntries() const {
    QList<TBackstageEntry*> list{fBack};
    for (auto* e : fAllEntries)
        if (!e->isHidden()) list << e;
    return list;
}

void TdxRibbonBackstageView::moveFocus(int step) {
    const auto list = visibleEntries();
    int i = list.indexOf(static_cast<TBackstageEntry*>(QApplication::focusWidget()));
    if (i < 0) i = 0;
    // Adding the size keeps the sum from going negative: with four entries, up from 0 gives (0 - 1
    // + 4) % 4 = 3, the last one.
    i = (i + step + int(list.size())) % int(list.size());
    list[i]->setFocus();
    // Moving onto a tab shows its page, as the mouse would.
    if (list[i]->tab) SetActiveTab(list[i]->tab);
}

bool TdxRibbonBackstageView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fWindow && event->type() == QEvent::Resize && isVisible()) setGeometry(fWindow->rect());
    // The window still handles the event itself. A hidden view needs no resize, since Show sets
    // the geometry again.
    return false;
}

void TdxRibbonBackstageView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TdxRibbonBackstageView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), TdxSkinController::Renk(TSkinRengi::Icerik));
    // Painted over the page colour. Entries fill their own background only when selected, hovered
    // or focused, so this colour shows behind the rest.
    p.fillRect(fColumn->geometry(), TdxSkinController::Renk(TSkinRengi::Vurgu));
}
