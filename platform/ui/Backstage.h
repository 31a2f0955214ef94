#pragma once
// The application menu of a ribbon window: it covers the window with a column of tabs and buttons
// in the accent colour at the left and the page of the chosen tab at the right (account, print and
// preview, options, software update ...). Esc or the back arrow closes it.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

// One page of the application menu; screens put their widgets into it.
class TdxRibbonBackstageViewTabSheet : public QWidget {
    Q_OBJECT
public:
    TdxRibbonBackstageViewTabSheet(const QString& name, const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return fCaption; }
    bool TabVisible() const { return fTabVisible; }
    void SetTabVisible(bool visible);

private:
    friend class TdxRibbonBackstageView;
    QString fCaption;
    bool fTabVisible = true;
    class TBackstageEntry* fEntry = nullptr;
};

class TdxRibbonBackstageView : public QWidget {
    Q_OBJECT
public:
    // The menu covers the given window while it is showing.
    explicit TdxRibbonBackstageView(QWidget* window);

    TdxRibbonBackstageViewTabSheet* AddTab(const QString& name, const QString& caption);
    // A button of the left column; it closes the menu and then triggers the returned action,
    // whose shortcut also works while the window shows.
    QAction* AddButton(const QString& name, const QString& caption);

    QList<TdxRibbonBackstageViewTabSheet*> Tabs() const { return fTabs; }
    TdxRibbonBackstageViewTabSheet* FindTab(const QString& name) const;
    TdxRibbonBackstageViewTabSheet* ActiveTab() const { return fActive; }
    void SetActiveTab(TdxRibbonBackstageViewTabSheet* tab);

    void Show();
    void Close();
    bool IsShowing() const { return isVisible(); }

    // A mark that callers keep on the menu (the print preview marks the menu it opened).
    int Tag = 0;

    std::function<void()> OnShow;
    std::function<void()> OnClose;

    QWidget* EntryOf(TdxRibbonBackstageViewTabSheet* tab) const;
    QWidget* EntryOf(QAction* button) const;
    QWidget* BackButton() const;

signals:
    void ActiveTabChanged(TdxRibbonBackstageViewTabSheet* tab);
    void Shown();
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TBackstageEntry;
    void entryClicked(class TBackstageEntry* entry);
    void moveFocus(int step);
    QList<class TBackstageEntry*> visibleEntries() const;

    QPointer<QWidget> fWindow;
    QWidget* fColumn = nullptr;
    QVBoxLayout* fEntries = nullptr;
    class TBackstageEntry* fBack = nullptr;
    QStackedWidget* fPages = nullptr;
    QList<TdxRibbonBackstageViewTabSheet*> fTabs;
    QList<class TBackstageEntry*> fAllEntries;
    TdxRibbonBackstageViewTabSheet* fActive = nullptr;
    QPointer<QWidget> fFocusBefore;
};
