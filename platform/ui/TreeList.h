#pragma once
// The tree list of the settings and administration screens: nodes with a value per column,
// columns with the grid's formats, sorting siblings in the Turkish order, the find panel (a
// node shows when it or one of its children matches) and the layout as text.
#include "platform/types/Variant.h"
#include "platform/ui/FindPanel.h"
#include "platform/ui/GridFormat.h"
#include "platform/ui/GridTableView.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QTreeView;
class QIODevice;
class TcxFindPanel;
class TcxTreeList;
class TcxTreeListModel;

class TcxTreeListNode {
public:
    TcxTreeListNode* Parent() const; // nullptr for top-level nodes
    int Count() const { return int(fChildren.size()); }
    TcxTreeListNode* Items(int index) const { return fChildren.at(size_t(index)).get(); }
    int Index() const; // among its siblings
    int Level() const; // 0 for top-level nodes
    TcxTreeListNode* AddChild();
    void Delete(); // the node and its children; the node is freed

    Variant Values(int column) const;
    void SetValues(int column, const Variant& value);
    QString Texts(int column) const; // as shown
    bool Expanded() const;
    void SetExpanded(bool v);
    bool HasMatch() const { return fShown; } // false while the find panel hides the node
    int Tag = 0;
    void* Data = nullptr;

private:
    friend class TcxTreeList;
    friend class TcxTreeListModel;
    friend class TcxTreeListColumn;
    TcxTreeListNode(TcxTreeList* tree, TcxTreeListNode* parent) : fTree(tree), fParent(parent) {}
    TcxTreeList* fTree;
    TcxTreeListNode* fParent;
    std::vector<std::unique_ptr<TcxTreeListNode>> fChildren;
    std::vector<Variant> fValues;
    bool fShown = true;
    bool fExpanded = false;
    uint64_t fSeq = 0; // the order it was added in
};

class TcxTreeListColumn {
public:
    QString Name() const { return fName; }
    int Index() const;
    QString Caption() const { return fCaption; }
    void SetCaption(const QString& v);
    int Width() const { return fWidth; }
    void SetWidth(int v);
    bool Visible() const { return fVisible; }
    void SetVisible(bool v);
    int VisibleIndex() const;
    void SetVisibleIndex(int v);
    QString ValueType() const { return fValueType; }
    void SetValueType(const QString& v);
    QString DisplayFormat() const { return fDisplayFormat; }
    void SetDisplayFormat(const QString& v);
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment v);
    bool ReadOnly = false;
    int Tag = 0;
    TcxDataSortOrder SortOrder() const { return fSortOrder; }
    void SetSortOrder(TcxDataSortOrder v); // the only sort column; soNone keeps the added order
    void ApplyBestFit();

private:
    friend class TcxTreeList;
    TcxTreeListColumn(TcxTreeList* tree, const QString& name) : fTree(tree), fName(name), fCaption(name) {}
    TcxTreeList* fTree;
    QString fName;
    QString fCaption;
    int fWidth = 100;
    bool fVisible = true;
    QString fValueType;
    QString fDisplayFormat;
    Qt::Alignment fAlignment;
    bool fAlignmentSet = false;
    TcxDataSortOrder fSortOrder = soNone;
};

class TcxTreeList : public QWidget {
    Q_OBJECT
public:
    explicit TcxTreeList(QWidget* parent = nullptr);
    ~TcxTreeList() override;

    TcxTreeListColumn* CreateColumn(const QString& name = {});
    int ColumnCount() const { return int(fColumns.size()); }
    TcxTreeListColumn* Columns(int index) const { return fColumns.at(size_t(index)).get(); }
    TcxTreeListColumn* ColumnByName(const QString& name) const;

    TcxTreeListNode* Add(TcxTreeListNode* parent = nullptr); // a new last child (top level: nullptr)
    void Clear();
    int Count() const { return fRoot->Count(); }
    TcxTreeListNode* Items(int index) const { return fRoot->Items(index); }
    int AbsoluteCount() const; // every node
    void FullExpand();
    void FullCollapse();

    TcxTreeListNode* FocusedNode() const;
    void SetFocusedNode(TcxTreeListNode* node);
    TcxTreeListColumn* FocusedColumn() const;

    bool Editing = false;
    QString Name() const { return objectName(); }

    TcxFindPanel* FindPanel() const { return fFindPanel; }
    QString FindText() const;
    void SetFindText(const QString& text);
    void ShowFindPanel();
    bool HideFindPanel();

    void BeginUpdate();
    void EndUpdate();

    // Columns (order, width, visibility, sort) as text; an unreadable text changes nothing.
    QString StoreToText() const;
    bool RestoreFromText(const QString& text, QString* error = nullptr);
    void StoreToStream(QIODevice& stream) const;
    bool RestoreFromStream(QIODevice& stream, QString* error = nullptr);

    QTreeView* Site() const { return fTree; }

    std::function<void(TcxTreeList* Sender, TcxTreeListNode* Prev, TcxTreeListNode* Focused)>
        OnFocusedNodeChanged;
    std::function<void(TcxTreeList* Sender)> OnDblClick;
    std::function<void(TcxTreeList* Sender, int Key, Qt::KeyboardModifiers Modifiers, bool& Handled)>
        OnKeyDown;
    std::function<void(TcxTreeList* Sender, TcxTreeListNode* Node, int Column)> OnEdited;

signals:
    void FocusedNodeChanged();

protected:
    // How a node's cell is shown and edited; the vertical grid gives each row its own kind.
    virtual TGridValueKind CellKind(const TcxTreeListNode* node, int column) const;
    virtual QString CellFormat(const TcxTreeListNode* node, int column) const;
    virtual bool CellEditable(const TcxTreeListNode* node, int column) const;
    virtual bool CellSpansRow(const TcxTreeListNode*) const { return false; }
    virtual bool NodeSearchable(const TcxTreeListNode*) const { return true; }
    virtual bool NodeHidden(const TcxTreeListNode*) const { return false; }
    bool eventFilter(QObject* o, QEvent* e) override;
    void Changed(); // structure or values changed: shown again (or at the bracket's end)

private:
    friend class TcxTreeListNode;
    friend class TcxTreeListColumn;
    friend class TcxTreeListModel;
    void rebuild();
    void applyColumns();
    void applyFind();
    void nodeValueChanged(TcxTreeListNode* n, int column);
    void sortNodes();

    std::unique_ptr<TcxTreeListNode> fRoot;
    std::vector<std::unique_ptr<TcxTreeListColumn>> fColumns;
    std::vector<TcxTreeListColumn*> fOrder;
    QTreeView* fTree;
    TcxTreeListModel* fModel;
    TcxFindPanel* fFindPanel;
    TFindPanelQuery fQuery;
    TcxTreeListNode* fFocused = nullptr;
    int fUpdateCount = 0;
    bool fDirty = false;
    bool fSyncing = false;
    uint64_t fSeq = 0;
};
