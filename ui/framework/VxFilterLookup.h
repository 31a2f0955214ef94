#pragma once
// The framework's lookup for picking a list row by typing (accounts, stock cards, cities, tax
// offices …): typing narrows the open list to the rows holding the text in any column; a list in a
// self-filling memory table is filled when first needed; the chosen row can write a description
// into another editor or a grid column; typed text that matches no row is refused or handed to
// OnYeniOgeEkle; the value takes the type of the list's key field.
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VeriBaglantisi.h"
#include "ui/framework/VxLookupArama.h"

#include <QPointer>

class QTableView;
class TcxGridColumn;
class TDataSetModel;

namespace MurvaExpress {

enum TvxFilterLookupFiltreTipi {
    lftBirebir,
    lftBastan,
    lftIcinde,
    lftKelimelerdenHerhangiBiri,
    lftKelimelerinTamami
};

struct TvxFilterLookupFiltreAlani {
    QString AlanAdi;
    TvxFilterLookupFiltreTipi FiltreTipi = lftKelimelerinTamami;
    const QString& BulunacakAd() const { return AlanAdi; }
};
// Filled by the screens (the account list puts the code from its start and the name by all its
// words); the typing filter searches every list column whatever they say.
using TvxFilterLookupFiltreAlanlari = TvxVeriBaglantisiKoleksiyonu<TvxFilterLookupFiltreAlani>;

// (Sender, var DisplayValue, var Eklendi): typed text matched no row; set Eklendi when added.
using TvxFilterLookupYeniOgeEkle =
    std::function<void(TcxCustomEdit* Sender, Variant& DisplayValue, bool& Eklendi)>;
using TvxFilterLookupSecimDegisti =
    std::function<void(TcxCustomEdit* Sender, const Variant& AciklamaAlanDegeri)>;

class TvxFilterLookup;

class TvxFilterLookupProperties : public TcxLookupComboBoxProperties, public TMemDataListeBaglantisi {
public:
    TvxFilterLookupProperties();
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TvxFilterLookupProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("FilterLookup"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    bool ParseText(const QString& text, Variant& value, QString& error) const override;
    void ValidateDisplayValue(Variant& DisplayValue, QString& ErrorText, bool& Error,
                              TcxCustomEdit* edit) const override;

    // Where the chosen row's description goes: a platform editor (label, text editor …) or a grid
    // column. Anything else is refused with a notice and the old target stays.
    bool SetAciklamaAlani(QWidget* Alan);
    void SetAciklamaAlani(TcxGridColumn* Sutun);
    QWidget* AciklamaEditoru() const { return fAciklamaEditoru; }
    TcxGridColumn* AciklamaSutunu() const { return fAciklamaSutunu; }
    bool AciklamaAlaniVar() const { return fAciklamaEditoru || fAciklamaSutunu; }
    QString AciklamaAlanAdi;
    bool AciklamaDegisiklikUyarisi = false;
    TvxFilterLookupFiltreAlanlari FiltreAlanlari;
    TvxFilterLookupYeniOgeEkle OnYeniOgeEkle;
    TvxFilterLookupSecimDegisti OnSecimDegisti;
    bool EnterIleHizliGec = false; // a choice made in the open list moves on as Enter would
    bool DropDownAutoSize = true;
    // Kept as set; the list itself always takes typed text.
    TcxEditListStyle DropdownListStyle = lsEditList;
    // The platform's own incremental filtering stays off whatever is written.
    void SetIncrementalFiltering(bool) { IncrementalFiltering = false; }
    // The grid column these properties edit, when they are a column's editor (read by SutunDegeri).
    TcxGridColumn* SahipSutun = nullptr;

    // Copies the lookup settings and the description, filter-field and new-item settings (not
    // OnSecimDegisti).
    void Assign(const TvxFilterLookupProperties& Kaynak);

    // Algorithms shared by the account and identity lookups.
    int AnahtarSutunNo() const;
    int KayitBul(const Variant& Deger, bool AnahtarIle) const;
    int FindByTextTR(const QString& Metin, int GosterilenKayitSayisi) const;
    // The value in that list column of the row whose key is the owner's value; Null when none.
    Variant SutunDegeri(const QString& SutunAdi, const TcxCustomEdit* Sahip) const;
    Variant SatirDegeri(int Satir, const QString& SutunAdi) const;
    TField* GridSutunBul(const QString& FieldName) const;
    // The description of the value (empty for none) written into the description target,
    // after asking when AciklamaDegisiklikUyarisi says so.
    void AciklamayiGuncelle(const Variant& EditingValue, int ItemIndex, const TcxCustomEdit* Sahip) const;
    // The value in the type of the key field (integers, money, large integers).
    Variant AnahtarTurunde(const Variant& Deger) const;

    // A memory table this lookup lists (bound with FilterBagla) keeps the open list quiet while it
    // fills; the data link fills it before a grid fill.
    void DoldurmaKilidi(bool Kilitle) override;
    TvxMemData* GridDoldurmaTablosu() const override;

protected:
    // The list check of the plain lookup (the account and identity lookups check elsewhere).
    virtual bool ListeKontroluYapilir() const { return true; }

private:
    friend class TvxFilterLookup;
    QPointer<QWidget> fAciklamaEditoru;
    TcxGridColumn* fAciklamaSutunu = nullptr;
    // The editor these properties belong to (none in a column); a copy belongs to no editor.
    struct TSahip {
        QPointer<TvxFilterLookup> Editor;
        TSahip() = default;
        TSahip(const TSahip&) {}
        TSahip& operator=(const TSahip&) { return *this; }
    } fSahip;
};

class TvxFilterLookup : public TvxLookupComboBox {
    Q_OBJECT
public:
    explicit TvxFilterLookup(QWidget* AOwner = nullptr, bool inPlace = false);
    TvxFilterLookup(std::unique_ptr<TvxFilterLookupProperties> p, QWidget* parent, bool inPlace);
    ~TvxFilterLookup() override;
    TvxFilterLookupProperties* Properties() const {
        return static_cast<TvxFilterLookupProperties*>(TcxCustomEdit::Properties());
    }
    TvxFilterLookupProperties* ActiveProperties() const { return Properties(); }
    TvxFilterLookupProperties* InternalProperties() const { return Properties(); }
    bool BeepOnEnter = false;

    QString Text() const;
    void SetText(const QString& Value);
    void SetEditValue(const Variant& Value) override;
    void SetItemIndex(int Index);
    // Empties the lookup as if the user had cleared it.
    void Temizle();
    void AciklamayiGuncelle(const QString& Debug_Gonderen = QString());
    // Fills a memory-table list when due (SadeceBossa: only when it is empty).
    virtual void ListeyiDoldur(bool SadeceBossa);

    // The open list: its view, and the number of rows it shows after the typing filter.
    QTableView* Liste() const { return fListe; }
    int GosterilenSatirSayisi() const;
    // While a bound memory table fills, the open list does not follow each new row.
    void ListeKilidi(bool Kilitle);

protected:
    QWidget* CreatePopupContent() override;
    QSize PopupSize() const override;
    void DoInitPopup() override;
    void DoCloseUp(bool accept) override;
    QTableView* PopupTable() const override { return fListe; }
    int PopupRow() const override;
    void SetPopupRow(int row) override;
    void FilterPopup(const QString& text) override;
    bool DoEditKeyDown(QKeyEvent* e) override;
    void PropertiesChanged() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void DoEditValueChanged();

private:
    void DoChange(const QString& Metin);
    void HizliGec();
    class TSuzulmusListe;
    QTableView* fListe = nullptr;
    TDataSetModel* fKaynak = nullptr;
    TSuzulmusListe* fSuzulmus = nullptr;
    bool fListedenSecildi = false;
    bool fDegerYaziliyor = false;
    bool fEnterBekliyor = false;
};

// Registers the lookups' properties classes by name (FilterLookup, FilterHesapKodu, FilterKimlikNo,
// LookupGrid, XmlLookup) for grid columns and stored layouts; idempotent.
void LookupOzellikSiniflariniKaydet();

} // namespace MurvaExpress
