#pragma once
// The grid facade of the data layer (grid filling) over the widget kit's table view: core code
// fills and focuses a TcxGridTableView through it without knowing any widget.
#include "core/db/GridDoldur.h"

#include <memory>
#include <vector>

class TcxGridColumn;
class TcxGridTableView;

class TGridSutunuBaglayici : public MurvaDB::TGridSutunu {
public:
    explicit TGridSutunuBaglayici(TcxGridColumn* Column) : fColumn(Column) {}
    TcxGridColumn* Column() const { return fColumn; }

    QString Name() const override;
    int Index() const override;
    QString Caption() const override;
    void SetCaption(const QString& Value) override;
    int Width() const override;
    void SetWidth(int Value) override;
    bool Visible() const override;
    void SetVisible(bool Value) override;
    QString DegerTipi() const override;
    void SetDegerTipi(const QString& Value) override;
    int Tag() const override;
    void SetTag(int Value) override;

private:
    TcxGridColumn* fColumn;
};

class TGridGorunumuBaglayici : public MurvaDB::TGridGorunumu {
public:
    explicit TGridGorunumuBaglayici(TcxGridTableView* View);
    ~TGridGorunumuBaglayici() override;
    TcxGridTableView* View() const { return fView; }
    // The facade of one of the view's columns (nullptr for a column of another view).
    TGridSutunuBaglayici* SutunBaglayici(TcxGridColumn* Column) const;

    QString Name() const override;
    int SutunSayisi() const override;
    MurvaDB::TGridSutunu* Sutun(int Index) const override;
    int KayitSayisi() const override;
    void SetKayitSayisi(int Value) override;
    int KayitEkle() override;
    Variant Deger(int Kayit, int Sutun) const override;
    void SetDeger(int Kayit, int Sutun, const Variant& Value) override;
    int OdakliKayit() const override;
    void KaydaOdaklan(int Kayit) override;
    void GuncellemeBaslat() override;
    void GuncellemeBitir() override;

private:
    TcxGridTableView* fView;
    // One facade per column, made when first asked (columns made later join then).
    mutable std::vector<std::unique_ptr<TGridSutunuBaglayici>> fSutunlar;
};
