#pragma once
// Lookup editors: the value is the key of a list row, the text is the row's list column.
// TcxLookupComboBox lists a data set (through TDataSetModel); TcxExtLookupComboBox lists any item
// model in a view the caller makes (a grid view of the kit, for one).
#include "platform/ui/Editors.h"

#include <QModelIndex>
#include <QPointer>

class QAbstractItemModel;
class QTableView;
class TDataSet;
class TDataSetModel;
class TField;

// Rows with a key and a text: what both lookups choose from.
class TcxCustomLookupEditProperties : public TcxCustomDropDownEditProperties {
public:
    virtual int RowCount() const = 0;
    virtual Variant KeyOf(int row) const = 0;
    virtual QString TextOf(int row) const = 0;
    // The first row whose key equals the value; -1 when none.
    virtual int FindByKey(const Variant& key) const;
    // The first row whose text equals the text (prefix: starts with it), letter case ignored.
    int FindByText(const QString& text, bool prefix) const;

    QString GetDisplayText(const Variant& value) const override;
    bool ParseText(const QString& text, Variant& value, QString& error) const override;
    bool IncrementalSearch = true;     // typing completes the text from the list
    bool IncrementalFiltering = false; // the open list shows only the rows containing the typed text
};

class TcxCustomLookupEdit : public TcxCustomDropDownEdit {
    Q_OBJECT
public:
    TcxCustomLookupEdit(std::unique_ptr<TcxCustomLookupEditProperties> p, QWidget* parent, bool inPlace);
    TcxCustomLookupEditProperties* Properties() const {
        return static_cast<TcxCustomLookupEditProperties*>(TcxCustomEdit::Properties());
    }
    // The row of the list the text stands for; -1 when it matches none.
    int ItemIndex() const;
    void SetItemIndex(int row);

    bool ParseDisplayValue(const Variant& display, Variant& value, QString& error) const override;

protected:
    void DoEditKeyPress(QChar& key) override;
    bool StepItem(int delta) override;
    void ShowValue() override;
    void DoCloseUp(bool accept) override;
    void DoInitPopup() override;
    // The row the pop-up's view has current (-1: none), and making a row current there.
    virtual int PopupRow() const = 0;
    virtual void SetPopupRow(int row) = 0;
    // IncrementalFiltering: show the rows whose text contains the filter text.
    virtual void FilterPopup(const QString& text);
    // The popup's table when it is one (rows hidden by the default filtering).
    virtual QTableView* PopupTable() const { return nullptr; }
    // The list row of a row of the pop-up's view.
    virtual int SourceRow(const QModelIndex& ix) const { return ix.row(); }
    // Printable keys typed in the open list go on to the text (filtering as the user types).
    void ForwardKeysFrom(QWidget* list);
    void ChooseRow(int row);

private:
    void AfterTyping(const QString& text);
    int fRow = -1;
};

class TcxLookupComboBoxProperties : public TcxCustomLookupEditProperties {
public:
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxLookupComboBoxProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("LookupComboBox"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    int RowCount() const override;
    Variant KeyOf(int row) const override;
    QString TextOf(int row) const override;
    int FindByKey(const Variant& key) const override;

    TDataSet* ListSource = nullptr; // not owned
    QString KeyFieldNames;          // one field, or several separated by ';' (the key is then an array)
    QString ListFieldNames;         // the columns of the drop-down, ';'-separated
    int ListFieldIndex = 0;         // which of them is the text
    bool ShowHeader = true;
    // Caption and widths of a drop-down column by its field (empty caption: the field's label;
    // 0: the width its contents take). The user may resize a column, never below MinWidth.
    struct TListColumn {
        QString FieldName, Caption;
        int Width = 0, MinWidth = 0;
    };
    QList<TListColumn> ListColumns;
    const TListColumn* ListColumnOf(const TField* Field) const;
    QList<TField*> ListFields() const;
    TField* ListField() const;
    // ListSource is set and has not been destroyed since.
    bool ListAlive() const;

private:
    // Key → row, rebuilt when the list changed.
    struct Cache;
    mutable std::shared_ptr<Cache> fCache;
    void CheckCache() const;
};

class TcxLookupComboBox : public TcxCustomLookupEdit {
    Q_OBJECT
public:
    explicit TcxLookupComboBox(QWidget* parent = nullptr, bool inPlace = false);
    TcxLookupComboBox(std::unique_ptr<TcxLookupComboBoxProperties> p, QWidget* parent, bool inPlace);
    ~TcxLookupComboBox() override;
    TcxLookupComboBoxProperties* Properties() const {
        return static_cast<TcxLookupComboBoxProperties*>(TcxCustomEdit::Properties());
    }
    QTableView* ListView() const { return fView; }

protected:
    QTableView* PopupTable() const override { return fView; }
    QWidget* CreatePopupContent() override;
    QSize PopupSize() const override;
    void DoInitPopup() override;
    int PopupRow() const override;
    void SetPopupRow(int row) override;

private:
    QTableView* fView = nullptr;
    TDataSetModel* fModel = nullptr;
};

// The drop-down's content for an extended lookup: the widget to show and, inside it, the item
// view whose current row is the choice (the widget may be the view itself).
struct TcxLookupView {
    QWidget* Widget = nullptr;
    QAbstractItemView* View = nullptr;
    // Narrows the shown rows to the typed text (IncrementalFiltering); empty text shows all.
    // Without it a QTableView's rows are hidden and shown.
    std::function<void(const QString& text)> Filter;
};
using TcxLookupViewFactory = std::function<TcxLookupView()>;

class TcxExtLookupComboBoxProperties : public TcxCustomLookupEditProperties {
public:
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TcxExtLookupComboBoxProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("ExtLookupComboBox"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    int RowCount() const override;
    Variant KeyOf(int row) const override;
    QString TextOf(int row) const override;
    // Key and text columns by their header captions (or field names of a TDataSetModel).
    bool SetColumnsByName(const QString& keyColumn, const QString& listColumn);

    // The rows (not owned). The view the factory makes may show them through proxies (sorting,
    // filtering): its rows are mapped back to these.
    QPointer<QAbstractItemModel> Model;
    int KeyColumn = 0;
    int ListColumn = 0;
    // Without a factory the drop-down is a plain table over Model.
    TcxLookupViewFactory ViewFactory;
    QSize PopupSize; // empty: the view's size hint
};

class TcxExtLookupComboBox : public TcxCustomLookupEdit {
    Q_OBJECT
public:
    explicit TcxExtLookupComboBox(QWidget* parent = nullptr, bool inPlace = false);
    TcxExtLookupComboBox(std::unique_ptr<TcxExtLookupComboBoxProperties> p, QWidget* parent, bool inPlace);
    TcxExtLookupComboBoxProperties* Properties() const {
        return static_cast<TcxExtLookupComboBoxProperties*>(TcxCustomEdit::Properties());
    }
    QAbstractItemView* View() const { return fView; }

protected:
    void FilterPopup(const QString& text) override;
    QTableView* PopupTable() const override;
    int SourceRow(const QModelIndex& ix) const override;
    QWidget* CreatePopupContent() override;
    QSize PopupSize() const override;
    int PopupRow() const override;
    void SetPopupRow(int row) override;

private:
    QAbstractItemView* fView = nullptr;
    std::function<void(const QString&)> fFilter;
};

void RegisterLookupEditors();
