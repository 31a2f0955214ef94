#pragma once
// Filling an unbound grid table view from the current result of a query runner. Core code sees
// the grid only through the small facade below; the screen framework implements it over its grid
// widget, and TGridVerisi is a plain in-memory implementation (tests, off-screen use).
//
// Column naming: a column belongs to the query when its name begins with the view's name (letter
// case ignored); the rest of the name is the result column it shows (tvListe + tvListeKOD → KOD).
#include "platform/types/Variant.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace MurvaDB {

class TOzelSorguCalistir;

// One column of a grid table view.
class TGridSutunu {
public:
    virtual ~TGridSutunu() = default;
    virtual QString Name() const = 0; // component name
    virtual int Index() const = 0;    // position among the view's columns (cell index)
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& Value) = 0;
    virtual int Width() const = 0;
    virtual void SetWidth(int Value) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool Value) = 0;
    // The value type name ("String", "Integer", "Currency", "DateTime", "LargeInt", …).
    virtual QString DegerTipi() const = 0;
    virtual void SetDegerTipi(const QString& Value) = 0;
    virtual int Tag() const = 0;
    virtual void SetTag(int Value) = 0;
};

// A grid table view with its data controller (records of cells).
class TGridGorunumu {
public:
    virtual ~TGridGorunumu() = default;
    virtual QString Name() const = 0;
    virtual int SutunSayisi() const = 0;
    virtual TGridSutunu* Sutun(int Index) const = 0;

    virtual int KayitSayisi() const = 0;
    virtual void SetKayitSayisi(int Value) = 0; // 0 empties the view
    virtual int KayitEkle() = 0;                // appends an empty record; its index
    virtual Variant Deger(int Kayit, int Sutun) const = 0;
    virtual void SetDeger(int Kayit, int Sutun, const Variant& Value) = 0;
    virtual int OdakliKayit() const = 0; // -1 for none
    virtual void KaydaOdaklan(int Kayit) = 0;
    // The update bracket: no repainting while records are added. Brackets nest.
    virtual void GuncellemeBaslat() = 0;
    virtual void GuncellemeBitir() = 0;
};

// Called after each grid record is filled, while the runner stands on the row that filled it.
// The view is its own data controller.
using TGridSatiriDoldurProc =
    std::function<void(TGridGorunumu* DataController, TOzelSorguCalistir* DataSet, int RecordIndex)>;

// The grid value type of a design column type; empty for the types that have none.
QString GridDegerTipi(int FirebirdFieldType);

// True when the column belongs to the view (its name begins with the view's name).
bool GrideAitSutun(const TGridGorunumu& GridView, const TGridSutunu& Sutun);
// The result column a column shows: its name without the view's name.
QString SutunAlanAdi(const TGridGorunumu& GridView, const TGridSutunu& Sutun);

// Captions and value types from the runner's design, then the rows: ID below 0 every row; ID 0
// or more with IDSutun the row of that key (refreshing the grid record whose IDSutun cell holds
// it, or appended). Always true. A column naming a missing result column raises.
bool GridHazirla(TOzelSorguCalistir& Sorgu, TGridGorunumu* GridView,
                 const TGridSatiriDoldurProc& GridSatirProc, TGridSutunu* IDSutun, int ID);

// The grid-filling step callers use: GridHazirla inside the view's update bracket (the view is
// emptied first for ID -1), both left alone when the runner's OncekiGrideDevam is true; with an
// IDSutun and an ID other than -1 the record holding the ID is focused.
bool GridiDoldur(TOzelSorguCalistir& Sorgu, TGridGorunumu* GridView, TGridSutunu* IDSutun, int ID,
                 const TGridSatiriDoldurProc& GridSatirProc);

// ---- a plain in-memory grid -------------------------------------------------------------------

class TGridVerisi;

class TGridVerisiSutunu : public TGridSutunu {
public:
    TGridVerisiSutunu(int Index, const QString& Name) : fIndex(Index), fName(Name) {}
    QString Name() const override { return fName; }
    int Index() const override { return fIndex; }
    QString Caption() const override { return fCaption; }
    void SetCaption(const QString& Value) override { fCaption = Value; }
    int Width() const override { return fWidth; }
    void SetWidth(int Value) override { fWidth = Value; }
    bool Visible() const override { return fVisible; }
    void SetVisible(bool Value) override { fVisible = Value; }
    QString DegerTipi() const override { return fDegerTipi; }
    void SetDegerTipi(const QString& Value) override { fDegerTipi = Value; }
    int Tag() const override { return fTag; }
    void SetTag(int Value) override { fTag = Value; }

private:
    int fIndex;
    QString fName;
    QString fCaption;
    int fWidth = 64;
    bool fVisible = true;
    QString fDegerTipi;
    int fTag = 0;
};

class TGridVerisi : public TGridGorunumu {
public:
    explicit TGridVerisi(const QString& Name) : fName(Name) {}
    // A new column at the end (caption: its name).
    TGridVerisiSutunu* SutunEkle(const QString& Name, const QString& DegerTipi = {}, bool Visible = true,
                                 int Tag = 0);

    QString Name() const override { return fName; }
    int SutunSayisi() const override { return int(fSutunlar.size()); }
    TGridSutunu* Sutun(int Index) const override { return fSutunlar.at(size_t(Index)).get(); }
    int KayitSayisi() const override { return int(fKayitlar.size()); }
    void SetKayitSayisi(int Value) override;
    int KayitEkle() override;
    Variant Deger(int Kayit, int Sutun) const override;
    void SetDeger(int Kayit, int Sutun, const Variant& Value) override;
    int OdakliKayit() const override { return fOdak; }
    void KaydaOdaklan(int Kayit) override { fOdak = Kayit; }
    void GuncellemeBaslat() override { ++fGuncelleme; }
    void GuncellemeBitir() override {
        if (fGuncelleme > 0) --fGuncelleme;
    }
    int GuncellemeDerinligi() const { return fGuncelleme; }

private:
    QString fName;
    std::vector<std::unique_ptr<TGridVerisiSutunu>> fSutunlar;
    std::vector<std::vector<Variant>> fKayitlar;
    int fOdak = -1;
    int fGuncelleme = 0;
};

} // namespace MurvaDB
