#pragma once
// Lookup editors: the value is the key of a list row, the text is the row's list column.
// TcxLookupComboBox lists a data set (through TDataSetModel); TcxExtLookupComboBox lists any item
// model in a view the caller makes (a grid view of the kit, for one).
#include "platform/ui/Editors.h"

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
    bool IncrementalSearch = true; // typing completes the text from the list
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
    void ChooseRow(int row);

private:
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
    QList<TField*> ListFields() const;
    TField* ListField() const;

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
    QWidget* CreatePopupContent() override;
    QSize PopupSize() const override;
    int PopupRow() const override;
    void SetPopupRow(int row) override;

private:
    QAbstractItemView* fView = nullptr;
};

void RegisterLookupEditors();
