#pragma once
// The side command list of a screen: groups with a header that opens and closes, and under each
// the links to items with a picture and a caption. An item bound to an action takes its caption,
// picture, shortcut, enabled and visible states from it and triggers it when chosen. The list is
// painted in the skin's content colour with the shortcut at the right in a smaller, paler font;
// a link under the mouse is underlined. Up/Down move among headers and links, Enter or Space
// chooses, Left/Right close and open a group.
#include <QAbstractScrollArea>
#include <QIcon>
#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class TdxNavBar;

class TdxNavBarItem : public QObject {
    Q_OBJECT
public:
    TdxNavBarItem(TdxNavBar* navBar, const QString& caption, const QIcon& icon = QIcon());
    TdxNavBarItem(TdxNavBar* navBar, QAction* action);

    QString Caption() const;
    void SetCaption(const QString& caption);
    QIcon Icon() const;
    void SetIcon(const QIcon& icon);
    QAction* Action() const { return fAction; }
    QString ShortCutText() const; // the action's shortcut as the user reads it
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);

    int Tag = 0;
    std::function<void(TdxNavBarItem*)> OnClick;

private:
    friend class TdxNavBar;
    void changed();
    TdxNavBar* fNavBar;
    QString fCaption;
    QIcon fIcon;
    QPointer<QAction> fAction;
    bool fEnabled = true;
    bool fVisible = true;
};

class TdxNavBarGroup : public QObject {
    Q_OBJECT
public:
    TdxNavBarGroup(TdxNavBar* navBar, const QString& name, const QString& caption);

    QString Name() const { return objectName(); }
    QString Caption() const { return fCaption; }
    void SetCaption(const QString& caption);
    bool Expanded() const { return fExpanded; }
    void SetExpanded(bool expanded);
    bool Visible() const { return fVisible; }
    void SetVisible(bool visible);
    // Whether the header opens and closes the group.
    bool ShowExpandButton() const { return fCollapsible; }
    void SetShowExpandButton(bool on) { fCollapsible = on; }

    void CreateLink(TdxNavBarItem* item);
    void RemoveLinks(TdxNavBarItem* item);
    int LinkCount() const { return int(fLinks.size()); }
    TdxNavBarItem* Link(int index) const { return fLinks.value(index); }

private:
    friend class TdxNavBar;
    TdxNavBar* fNavBar;
    QString fCaption;
    QList<TdxNavBarItem*> fLinks;
    bool fExpanded = true;
    bool fVisible = true;
    bool fCollapsible = true;
};

class TdxNavBar : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TdxNavBar(QWidget* parent = nullptr);
    ~TdxNavBar() override;

    TdxNavBarGroup* AddGroup(const QString& name, const QString& caption);
    TdxNavBarGroup* FindGroup(const QString& name) const;
    QList<TdxNavBarGroup*> Groups() const { return fGroups; }
    void ClearGroups();

    TdxNavBarItem* AddItem(const QString& caption, const QIcon& icon = QIcon());
    TdxNavBarItem* AddItem(QAction* action);
    QList<TdxNavBarItem*> Items() const { return fItems; }
    void ClearItems(); // also removes their links

    void BeginUpdate();
    void EndUpdate();

    // Called after an item was chosen (after its action and its OnClick).
    std::function<void(TdxNavBarItem*)> OnLinkClick;

    // Drawing of one link; return true when the handler painted it all.
    struct LinkPaint {
        QRect rect;
        TdxNavBarItem* item;
        bool hot;
        bool focused;
    };
    std::function<bool(QPainter&, const LinkPaint&)> OnCustomDrawLink;

    // The program's screen scale; sizes of rows and pictures follow it.
    void SetScale(double scale);
    int RowHeight() const;

    // Geometry in viewport coordinates (empty when not shown).
    QRect GroupHeaderRect(TdxNavBarGroup* group) const;
    QRect LinkRect(TdxNavBarGroup* group, int index) const;
    TdxNavBarItem* FocusedItem() const;
    TdxNavBarGroup* FocusedGroup() const; // the group whose header has the focus

    // Chooses the item as a click would (nothing when it is disabled or hidden).
    void ClickItem(TdxNavBarItem* item);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class TdxNavBarItem;
    friend class TdxNavBarGroup;
    struct Row {
        TdxNavBarGroup* group;
        int link; // -1: the group's header
        int top;
        int height;
    };
    void changed();
    void rebuildRows();
    int rowAt(const QPoint& pos) const;
    void setFocusRow(int row);
    void activateRow(int row);
    int headerHeight() const;

    QList<TdxNavBarGroup*> fGroups;
    QList<TdxNavBarItem*> fItems;
    std::vector<Row> fRows;
    int fUpdateCount = 0;
    bool fPending = false;
    int fHot = -1;
    int fPressed = -1;
    int fFocus = -1;
    double fScale = 1.0;
    // Kept across rebuilds so the focus stays on the same header or link.
    QPointer<TdxNavBarGroup> fFocusGroup;
    int fFocusLink = -1;
};
