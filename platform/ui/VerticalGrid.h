#pragma once
// The vertical grid of the settings screens: one row per setting with its caption on the left and
// its value on the right, rows grouped under categories; each row has its own value type and
// format; the find panel looks in captions and values; the layout is kept as text.
#include "platform/types/Variant.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QTreeView;
class TcxFindPanel;
class TcxTreeListNode;
class TcxVerticalGrid;
class TVerticalGridTree;

class TcxVerticalGridRow {
public:
    QString Name() const { return fName; }
    QString Caption() const;
    void SetCaption(const QString& v);
    bool IsCategory() const { return fCategory; }
    TcxVerticalGridRow* Parent() const { return fParent; }
    bool Visible() const { return fVisible; }
    void SetVisible(bool v);
    bool Expanded() const;
    void SetExpanded(bool v);
    QString ValueType() const { return fValueType; }
    void SetValueType(const QString& v);
    QString DisplayFormat() const { return fDisplayFormat; }
    void SetDisplayFormat(const QString& v);
    bool ReadOnly = false;
    int Tag = 0;
    Variant Value() const;
    void SetValue(const Variant& v);
    QString DisplayText() const;

private:
    friend class TcxVerticalGrid;
    friend class TVerticalGridTree;
    TcxVerticalGridRow() = default;
    TcxVerticalGrid* fGrid = nullptr;
    TcxTreeListNode* fNode = nullptr;
    TcxVerticalGridRow* fParent = nullptr;
    QString fName;
    bool fCategory = false;
    bool fVisible = true;
    QString fValueType;
    QString fDisplayFormat;
};

class TcxVerticalGrid : public QWidget {
    Q_OBJECT
public:
    explicit TcxVerticalGrid(QWidget* parent = nullptr);
    ~TcxVerticalGrid() override;

    TcxVerticalGridRow* AddCategory(const QString& name, const QString& caption,
                                    TcxVerticalGridRow* parent = nullptr);
    TcxVerticalGridRow* AddEditorRow(const QString& name, const QString& caption,
                                     const QString& valueType = {}, TcxVerticalGridRow* parent = nullptr);
    int RowCount() const { return int(fRows.size()); }
    TcxVerticalGridRow* Rows(int index) const { return fRows.at(size_t(index)).get(); } // in adding order
    TcxVerticalGridRow* RowByName(const QString& name) const;
    void Clear();

    TcxVerticalGridRow* FocusedRow() const;
    void SetFocusedRow(TcxVerticalGridRow* row);
    int HeaderWidth() const;
    void SetHeaderWidth(int v);
    bool Editing() const;
    void SetEditing(bool v);
    QString Name() const { return objectName(); }

    TcxFindPanel* FindPanel() const;
    void SetFindText(const QString& text);
    void ShowFindPanel();
    bool HideFindPanel();

    void BeginUpdate();
    void EndUpdate();

    // Caption width, row visibility and open categories as text; an unreadable text changes nothing.
    QString StoreToText() const;
    bool RestoreFromText(const QString& text, QString* error = nullptr);
    void StoreToStream(QIODevice& stream) const;
    bool RestoreFromStream(QIODevice& stream, QString* error = nullptr);

    QTreeView* Site() const;

    std::function<void(TcxVerticalGrid* Sender, TcxVerticalGridRow* Row)> OnEdited;
    std::function<void(TcxVerticalGrid* Sender, TcxVerticalGridRow* Prev, TcxVerticalGridRow* Focused)>
        OnFocusedRowChanged;

private:
    friend class TcxVerticalGridRow;
    friend class TVerticalGridTree;
    TcxVerticalGridRow* addRow(const QString& name, const QString& caption, bool category,
                               TcxVerticalGridRow* parent);
    TVerticalGridTree* fTree;
    std::vector<std::unique_ptr<TcxVerticalGridRow>> fRows;
};
