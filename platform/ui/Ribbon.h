#pragma once
// The ribbon of the main window and of the ribbon dialogs: a title line with the quick-access
// buttons and the document name, a row of tabs with the application button, and per tab a row of
// command groups with large and small buttons, drop-down buttons with sub-menus, check buttons and
// combo boxes. Commands are QActions: their caption, shortcut, hint, picture, enabled and visible
// states show on the buttons, and their shortcuts work while the ribbon is showing and enabled.
// Alt shows key tips over the tabs (Alt+letter goes straight to a tab). The user's arrangement
// (tabs and groups hidden or moved, the items of user-filled groups) is kept as a text.
#include "platform/ui/SkinController.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolButton;
class TdxRibbon;
class TdxRibbonBackstageView;

enum class TdxRibbonStyle { rs2013, rs2016, rs2016Tablet };

// One command group of a tab: items laid out as the ribbon does (large buttons the full height,
// small buttons and combo boxes three to a column) with its caption below.
class TdxRibbonGroup : public QWidget {
    Q_OBJECT
public:
    enum class ItemKind { LargeButton, SmallButton, LargeDropDown, SmallDropDown, Check, Combo, Separator };

    TdxRibbonGroup(const QString& name, const QString& caption, QWidget* parent = nullptr);
    ~TdxRibbonGroup() override;

    QString Caption() const { return fCaption; }
    void SetCaption(const QString& caption);
    TdxRibbon* Ribbon() const;

    QToolButton* AddLargeButton(QAction* action);
    QToolButton* AddSmallButton(QAction* action);
    // A drop-down button: the action gives caption, picture and hint; the menu (with its sub-menus
    // and section captions) pops up when it is pressed.
    QToolButton* AddDropDown(QAction* action, QMenu* menu, bool large = true);
    // A check button: the action is made checkable; toggling it toggles the action.
    QToolButton* AddCheckButton(QAction* action, bool large = false);
    // A combo box with a caption in front, one small row high.
    QComboBox* AddCombo(const QString& name, const QString& caption, int width = 120);
    void AddSeparator();
    // Removes the items of the action (not the action itself).
    void RemoveAction(QAction* action);
    void Clear();

    QList<QAction*> Actions() const;
    int ItemCount() const { return int(fItems.size()); }
    ItemKind KindOf(QAction* action) const;
    QToolButton* ButtonOf(QAction* action) const;

    // A group the user fills (favourites): its items are part of the stored arrangement.
    bool UserCustomizable() const { return fUserCustomizable; }
    void SetUserCustomizable(bool on) { fUserCustomizable = on; }
    // The small button at the right of the caption; its click reaches OnCaptionButtonClick.
    void SetCaptionButton(bool shown, const QString& hint = QString());
    std::function<void()> OnCaptionButtonClick;

    // Visibility as the arrangement sets it (kept apart from the page being shown or not).
    bool GroupVisible() const { return fGroupVisible; }
    void SetGroupVisible(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TdxRibbon;
    friend class TdxRibbonTab;
    struct Item {
        ItemKind kind;
        QAction* action = nullptr; // none for a combo or a separator
        QWidget* widget = nullptr;
    };
    QToolButton* addButton(QAction* action, ItemKind kind);
    void relayout();
    void styleChanged();
    void setTabletLayout(bool tablet);

    QString fCaption;
    std::vector<Item> fItems;
    QGridLayout* fGrid = nullptr;
    QLabel* fCaptionLabel = nullptr;
    QToolButton* fCaptionButton = nullptr;
    bool fUserCustomizable = false;
    bool fGroupVisible = true;
    bool fTablet = false;
};

// One tab: its caption on the tab row and its page of groups.
class TdxRibbonTab : public QWidget {
    Q_OBJECT
public:
    TdxRibbonTab(const QString& name, const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return fCaption; }
    void SetCaption(const QString& caption);
    TdxRibbon* Ribbon() const { return fRibbon; }

    TdxRibbonGroup* AddGroup(const QString& name, const QString& caption);
    // Puts an existing group (of this or another tab) at the given place of this tab.
    void InsertGroup(int index, TdxRibbonGroup* group);
    QList<TdxRibbonGroup*> Groups() const { return fGroups; }
    TdxRibbonGroup* FindGroup(const QString& name) const;

    bool TabVisible() const { return fTabVisible; }
    void SetTabVisible(bool visible);
    // The key tip; empty means one is chosen from the caption.
    QString KeyTip() const { return fKeyTip; }
    void SetKeyTip(const QString& tip) { fKeyTip = tip; }

private:
    friend class TdxRibbon;
    friend class TdxRibbonGroup;
    void takeGroup(TdxRibbonGroup* group);
    void rebuild();

    QString fCaption;
    QString fKeyTip;
    TdxRibbon* fRibbon = nullptr;
    QList<TdxRibbonGroup*> fGroups;
    QHBoxLayout* fRow = nullptr;
    bool fTabVisible = true;
};

class TdxRibbon : public QWidget {
    Q_OBJECT
public:
    explicit TdxRibbon(QWidget* parent = nullptr);
    ~TdxRibbon() override;

    TdxRibbonTab* AddTab(const QString& name, const QString& caption);
    QList<TdxRibbonTab*> Tabs() const { return fTabs; }
    TdxRibbonTab* FindTab(const QString& name) const;
    TdxRibbonGroup* FindGroup(const QString& name) const;
    // Moves a tab to a place among the tabs.
    void MoveTab(TdxRibbonTab* tab, int index);

    TdxRibbonTab* ActiveTab() const { return fActiveTab; }
    // Shows the tab unless OnTabChanging refuses it or the tab is hidden; true when it shows.
    bool SetActiveTab(TdxRibbonTab* tab);
    // Asked before another tab is shown; setting allow to false keeps the current one.
    std::function<void(TdxRibbonTab* newTab, bool& allow)> OnTabChanging;
    std::function<void()> OnHelpButtonClick;

    // The name of the open document, shown in the title line and the window title.
    QString DocumentName() const { return fDocumentName; }
    void SetDocumentName(const QString& name);
    // The program name shown after the document name.
    void SetApplicationTitle(const QString& title);

    QString ApplicationButtonText() const { return fAppButtonText; }
    void SetApplicationButtonText(const QString& text);
    // The application menu that the application button opens (may be none).
    void SetApplicationMenu(TdxRibbonBackstageView* menu);
    TdxRibbonBackstageView* ApplicationMenu() const;

    TdxRibbonStyle Style() const { return fStyle; }
    void SetStyle(TdxRibbonStyle style);
    QString ColorSchemeName() const { return fColorScheme; } // "Colorful" or "White"
    void SetColorSchemeName(const QString& name);
    TSkinAccent ColorSchemeAccent() const { return fAccent; }
    void SetColorSchemeAccent(TSkinAccent accent);
    QColor AccentColor() const;

    // Small buttons left of the document name, and items at the right end of the tab row.
    QToolButton* AddQuickAccessButton(QAction* action);
    void AddTabAreaAction(QAction* action);
    void AddTabAreaWidget(QWidget* widget);
    void SetHelpButtonVisible(bool visible);

    // Changes between the brackets are laid out and painted once, at the outermost EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return fUpdateCount > 0; }

    // Actions that a stored arrangement may put into user-filled groups, besides those shown.
    void RegisterAction(QAction* action);
    QAction* FindAction(const QString& name) const;

    // The user's arrangement as text, and back. A text that cannot be read changes nothing:
    // false, with the reason in errorText.
    QString SaveLayoutToText() const;
    bool LoadLayoutFromText(const QString& text, QString* errorText = nullptr);
    // The user's own changes: the menu that a right click on the ribbon opens, built for the
    // widget under the mouse (add to and remove from user-filled groups, hide and move groups and
    // tabs). Each change made through it is announced by LayoutChanged.
    QMenu* CreateCustomizeMenu(QWidget* at, QWidget* parent = nullptr);

    // Key tips: shown after Alt is pressed and released alone, or after Alt+letter picked a tab.
    bool KeyTipsShowing() const;
    QString KeyTipOf(TdxRibbonTab* tab) const;
    QString KeyTipOf(QAction* action) const; // of an item of the active tab while its tips show
    void ShowKeyTips();
    void HideKeyTips();

    QWidget* TabRow() const;
    QRect TabRect(TdxRibbonTab* tab) const; // in the tab row's coordinates
    QRect ApplicationButtonRect() const;

signals:
    void ActiveTabChanged(TdxRibbonTab* tab);
    void LayoutChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class TdxRibbonTab;
    friend class TdxRibbonGroup;
    class TabRowWidget;
    class KeyTips;
    void tabsChanged();
    void itemAdded(QAction* action);
    void menuActionsAdded(QMenu* menu);
    void updateTitle();
    void colorsChanged();
    void openApplicationMenu();

    QList<TdxRibbonTab*> fTabs;
    TdxRibbonTab* fActiveTab = nullptr;
    QWidget* fTitleRow = nullptr;
    QHBoxLayout* fQuickAccess = nullptr;
    QLabel* fTitleLabel = nullptr;
    TabRowWidget* fTabRow = nullptr;
    QStackedWidget* fPages = nullptr;
    QWidget* fBottomLine = nullptr;
    QPointer<TdxRibbonBackstageView> fApplicationMenu;
    QString fDocumentName;
    QString fApplicationTitle;
    QString fAppButtonText = QStringLiteral("DOSYA");
    TdxRibbonStyle fStyle = TdxRibbonStyle::rs2016;
    QString fColorScheme = QStringLiteral("Colorful");
    TSkinAccent fAccent = TSkinAccent::Blue;
    int fUpdateCount = 0;
    bool fPendingLayout = false;
    QList<QPointer<QAction>> fRegistered;
    KeyTips* fKeyTips = nullptr;
};
