#pragma once
// The layout control of entry forms, built in code: items (a caption and a control), groups
// (vertical or horizontal, framed with a caption or plain) and tabbed groups whose children are
// pages. Hiding an item or a group closes its gap at once: the rest of the form moves up.
//
//   auto* lc = new TdxLayoutControl(parent);
//   auto* g = lc->Items()->CreateGroup(QStringLiteral("Cari Bilgileri"));
//   g->CreateItem(QStringLiteral("Ünvanı"), new TcxTextEdit);
//   auto* tabs = lc->Items()->CreateGroup(QString(), ldTabbed);
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QGridLayout;
class QPixmap;
class QTabWidget;
class TdxLayoutControl;
class TdxLayoutGroup;

enum TdxLayoutDirection { ldVertical, ldHorizontal, ldTabbed };
enum TdxLayoutAlignHorz { ahLeft, ahClient, ahRight };
enum TdxCaptionLayout { clLeft, clTop };

class TdxCustomLayoutItem : public QObject {
    Q_OBJECT
public:
    ~TdxCustomLayoutItem() override;
    QString Caption() const { return fCaption; }
    virtual void SetCaption(const QString& s);
    bool Visible() const { return fVisible; }
    void SetVisible(bool v);
    bool Enabled() const { return fEnabled; }
    void SetEnabled(bool v);
    // Shown on the form: visible itself and inside visible groups.
    bool ActuallyVisible() const;
    TdxLayoutGroup* Parent() const { return fParent; }
    TdxLayoutControl* Container() const { return fContainer; }
    int Index() const; // position in its group
    void MoveTo(TdxLayoutGroup* group, int index);
    // The name screens look the item up by ("LOZELKOD1", "lyBankaGrup").
    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }
    int Tag = 0;

protected:
    friend class TdxLayoutGroup;
    friend class TdxLayoutControl;
    explicit TdxCustomLayoutItem(TdxLayoutControl* container);
    virtual void ApplyState(); // widgets' visibility and enabling
    virtual void Place(QGridLayout* grid, int row, bool horizontal, int& col) = 0;
    virtual QWidget* PageWidget() = 0; // what a tabbed group shows as this child's page
    bool ParentsEnabled() const;
    void Changed(bool structure);

    TdxLayoutControl* fContainer;
    TdxLayoutGroup* fParent = nullptr;
    QString fCaption;
    bool fVisible = true;
    bool fEnabled = true;
};

class TdxLayoutItem : public TdxCustomLayoutItem {
    Q_OBJECT
public:
    QWidget* Control() const { return fControl; }
    void SetControl(QWidget* w); // the item's group takes the control as a child
    void SetCaption(const QString& s) override;
    QLabel* CaptionLabel() const { return fLabel; }
    // A small picture before the caption's text (a flag, for instance); a null one removes it.
    void SetCaptionGlyph(const QPixmap& Glyph);
    QLabel* CaptionGlyph() const { return fGlyph; } // nullptr until a picture is set

    struct {
        bool Visible = true;
        TdxCaptionLayout Layout = clLeft;
        Qt::Alignment AlignVert = Qt::AlignVCenter;
    } CaptionOptions;
    TdxLayoutAlignHorz AlignHorz = ahClient;
    int ControlWidth = 0;            // fixed width when AlignHorz is not ahClient (0: the control's own)
    void Update() { Changed(true); } // after changing the options above
    // A left click on the caption (a help balloon beside the field, for instance).
    std::function<void(TdxLayoutItem* Sender)> OnCaptionClick;

protected:
    friend class TdxLayoutGroup;
    explicit TdxLayoutItem(TdxLayoutControl* container);
    void ApplyState() override;
    void Place(QGridLayout* grid, int row, bool horizontal, int& col) override;
    QWidget* PageWidget() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPointer<QWidget> fControl;
    QLabel* fLabel;
    QPointer<QLabel> fGlyph;  // child of the caption, in the room its left margin keeps
    QWidget* fCell = nullptr; // control with its top caption or alignment, when it needs one
};

// A blank that takes the remaining room (or a fixed size), or a line between items.
class TdxLayoutEmptySpaceItem : public TdxCustomLayoutItem {
    Q_OBJECT
public:
    QWidget* Widget() const { return fWidget; }

protected:
    friend class TdxLayoutGroup;
    TdxLayoutEmptySpaceItem(TdxLayoutControl* container, bool separator);
    void ApplyState() override;
    void Place(QGridLayout* grid, int row, bool horizontal, int& col) override;
    QWidget* PageWidget() override { return fWidget; }

private:
    QWidget* fWidget;
};

class TdxLayoutGroup : public TdxCustomLayoutItem {
    Q_OBJECT
public:
    ~TdxLayoutGroup() override; // its items stay, outside any group
    TdxLayoutDirection LayoutDirection() const { return fDirection; }
    void SetLayoutDirection(TdxLayoutDirection d);
    bool ShowBorder() const { return fShowBorder; }
    void SetShowBorder(bool v);
    void SetCaption(const QString& s) override;

    int Count() const { return int(fItems.size()); }
    TdxCustomLayoutItem* Items(int i) const { return fItems.at(size_t(i)); }
    TdxLayoutItem* CreateItem(const QString& caption = QString(), QWidget* control = nullptr);
    TdxLayoutGroup* CreateGroup(const QString& caption = QString(), TdxLayoutDirection d = ldVertical);
    TdxLayoutEmptySpaceItem* CreateEmptySpace();
    TdxLayoutEmptySpaceItem* CreateSeparator();
    // Tabbed groups: the page shown (index among the visible children).
    int ItemIndex() const;
    void SetItemIndex(int i);
    QWidget* Widget() const { return fBox; }
    QTabWidget* Tabs() const { return fTabs; }

protected:
    friend class TdxCustomLayoutItem;
    friend class TdxLayoutControl;
    TdxLayoutGroup(TdxLayoutControl* container, bool root);
    void ApplyState() override;
    void Place(QGridLayout* grid, int row, bool horizontal, int& col) override;
    QWidget* PageWidget() override { return fBox; }
    void Build();
    void Adopt(TdxCustomLayoutItem* item, int index);
    void Release(TdxCustomLayoutItem* item);

private:
    void MakeBox();
    std::vector<TdxCustomLayoutItem*> fItems;
    TdxLayoutDirection fDirection = ldVertical;
    bool fShowBorder = true;
    bool fRoot;
    QWidget* fBox = nullptr;
    QTabWidget* fTabs = nullptr;
};

class TdxLayoutControl : public QWidget {
    Q_OBJECT
public:
    explicit TdxLayoutControl(QWidget* parent = nullptr);
    ~TdxLayoutControl() override;
    // The root group (vertical, no border).
    TdxLayoutGroup* Items() const { return fRoot; }
    // Changes inside the brackets are laid out once, at the last EndUpdate.
    void BeginUpdate() { ++fUpdate; }
    void EndUpdate();
    bool IsUpdating() const { return fUpdate > 0; }
    TdxLayoutItem* FindItem(const QWidget* control) const;
    TdxCustomLayoutItem* FindItemByName(const QString& name) const;
    // The layout item that holds the control in whichever layout control it sits; nullptr when
    // it sits in none.
    static TdxLayoutItem* ItemOf(const QWidget* control);
    // Space between items and around the form.
    int ItemOffset = 4;

private:
    friend class TdxCustomLayoutItem;
    friend class TdxLayoutGroup;
    void Changed(bool structure);
    void Relayout();
    // Left captions of a framed group (and of the plain groups inside it) share one width.
    void AlignCaptions(TdxLayoutGroup* g);
    void LeadingCaptions(TdxLayoutGroup* g, QList<QLabel*>& out);
    TdxLayoutGroup* fRoot;
    int fUpdate = 0;
    bool fPendingBuild = false;
    bool fPendingLayout = false;
};
