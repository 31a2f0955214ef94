#pragma once
// The lookup whose drop-down is a full grid view: typing narrows the view through its find panel,
// a list kept in a self-filling memory table is filled when first needed, and typed text that
// matches no record is refused or handed to OnYeniOgeEkle.
#include "platform/ui/EditLookup.h"
#include "platform/ui/GridTableView.h"

#include <QPointer>

namespace MurvaExpress {

class TvxLookupGrid;

// (Sender, var DisplayValue, var Eklendi): typed text matched no record; set Eklendi when added.
using TvxLookupGridYeniOgeEkle =
    std::function<void(TcxCustomEdit* Sender, Variant& DisplayValue, bool& Eklendi)>;

class TvxLookupGridProperties : public TcxExtLookupComboBoxProperties {
public:
    TvxLookupGridProperties();
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TvxLookupGridProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("LookupGrid"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    int RowCount() const override;
    Variant KeyOf(int row) const override;
    QString TextOf(int row) const override;
    int FindByKey(const Variant& key) const override;
    bool ParseText(const QString& text, Variant& value, QString& error) const override;
    void ValidateDisplayValue(Variant& DisplayValue, QString& ErrorText, bool& Error,
                              TcxCustomEdit* edit) const override;

    // The drop-down view, the key field and the column whose text the editor shows.
    void Bagla(TcxGridTableView* View, const QString& KeyField, TcxGridColumn* ListItem);
    TcxGridTableView* View() const { return fView; }
    TcxGridColumn* ListFieldItem() const { return fListItem; }
    QString KeyFieldNames;

    TcxEditListStyle DropdownListStyle() const { return DropDownListStyle; }
    // A fixed list searches as the platform does (its incremental filtering on); an edit list
    // narrows through the find panel.
    void SetDropdownListStyle(TcxEditListStyle Value);
    bool DropDownAutoSize = true;
    TvxLookupGridYeniOgeEkle OnYeniOgeEkle;

    // The index of the view item whose field is the key (upper-case compare); -1 when none.
    int AnahtarSutunNo() const;
    // The first record whose value in the key column (AnahtarIle) or the list column has the
    // value's text exactly; -1 when none.
    int KayitBul(const Variant& Deger, bool AnahtarIle) const;
    // The record a typed text stands for: the Turkish upper-case exact match over every record
    // and column; with none -1 when the view shows no record, else 0.
    int FindByTextTR(const QString& Metin) const;

private:
    QPointer<TcxGridTableView> fView;
    TcxGridColumn* fListItem = nullptr;
};

class TvxLookupGrid : public TcxExtLookupComboBox {
    Q_OBJECT
public:
    explicit TvxLookupGrid(QWidget* AOwner = nullptr, bool inPlace = false);
    TvxLookupGrid(std::unique_ptr<TvxLookupGridProperties> p, QWidget* parent, bool inPlace);
    ~TvxLookupGrid() override;
    TvxLookupGridProperties* Properties() const {
        return static_cast<TvxLookupGridProperties*>(TcxCustomEdit::Properties());
    }
    TvxLookupGridProperties* ActiveProperties() const { return Properties(); }
    bool BeepOnEnter = false;
    // Null fills a memory-table list that is due and empty.
    void SetEditValue(const Variant& Value) override;

protected:
    QWidget* CreatePopupContent() override;
    QSize PopupSize() const override;
    void DoInitPopup() override;
    void DoCloseUp(bool accept) override;
    void FilterPopup(const QString& text) override;
    QTableView* PopupTable() const override { return nullptr; }
    int PopupRow() const override;
    void SetPopupRow(int row) override;

private:
    void DoChange(const QString& Metin);
    void GorunumuGeriVer();
};

} // namespace MurvaExpress
