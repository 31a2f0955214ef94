#pragma once
// The insert statement: inserts one or many rows into one table, gives back the new primary key
// (and further columns on request) through RETURNING, and can put the new row into a grid view.
// Usual sequence: create, Insert, FieldByName(...) and a typed setter per column, Execute,
// CommitRetaining, optionally GrideEkle.
#include "core/db/GridDoldur.h"
#include "core/db/MurvaField.h"
#include "core/db/SorguCalistir.h"
#include "core/db/SorguTipleri.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace MurvaDB {

class ZIZInsert;

using ZIZReturningAlanlari = QStringList;
// Fills the parameters of the insert right before it runs.
using TAlanlariKaydetInsertProc = std::function<void(ZIZInsert* DBInsert)>;

class ZIZInsert : public IMurvaFieldParametreKaynagi {
public:
    // No firm code, year -1 and no design: what the screens pass.
    explicit ZIZInsert(const QString& TabloAdi, const QString& FirmaKodu = {}, int32_t Yil = -1,
                       TVeriTAsarimi* Tasarim = nullptr);
    ZIZInsert(const QString& TabloAdi, const ZIZReturningAlanlari& ReturningAlanlari,
              const QString& FirmaKodu = {}, int32_t Yil = -1, TVeriTAsarimi* Tasarim = nullptr);
    virtual ~ZIZInsert();
    ZIZInsert(const ZIZInsert&) = delete;
    ZIZInsert& operator=(const ZIZInsert&) = delete;

    // ---- properties
    TSorguCalistir* SorguCalistir() const { return fSorguCalistir.get(); }
    TVeriTAsarimi* Tasarim() const { return fTasarim; }
    void SetTasarim(TVeriTAsarimi* Value) { fTasarim = Value; }
    bool ReturningKullanma() const { return fReturningKullanma; }
    void SetReturningKullanma(bool Value) { fReturningKullanma = Value; }
    TTransactionTipi TransactionTipi() const { return fTransactionTipi; }
    void SetTransactionTipi(TTransactionTipi Value) { fTransactionTipi = Value; }
    const QString& TabloAdi() const { return fTabloAdi; }
    // Set only by an Execute that succeeded; Insert clears it.
    bool ExecuteYapildi() const { return fExecuteYapildi; }

    TDataSetTipi DataSetTipi() const;
    TVeriTAsarimi* GecerliTasarim() const;
    TBooleanTipi BooleanTipi() const;

    // Prepares the next row: builds the statement on first use, then sets every parameter to
    // Null (and FIRMA_KODU / YIL when given). Must precede FieldByName, Execute and GrideEkle.
    void Insert();
    // The parameter of the column (after Execute, with GridSatirGuncellemesiIcin, the value
    // RETURNING gave back). The accessor is shared: use it at once. A name that is neither
    // raises an error naming the column.
    ZIZTabloParametresi* FieldByName(const QString& AlanAdi, bool GridSatirGuncellemesiIcin = false);
    // The field facade of a column (made on first use, kept and freed by the insert).
    ZIZMurvaField* FieldByName2(const QString& FieldName);
    // Copies every parameter value into the memory value of its field facade.
    void VeriAlanlariniHafizayaAl();
    // Runs the insert; OzelFonksiyon, when given, fills the parameters first.
    void Execute(bool Thread = false, const TAlanlariKaydetInsertProc& OzelFonksiyon = {});
    // Sets one column from a Variant by its design type (by its number in the design when
    // AlanNo is positive).
    void VeriKoy(const QString& AlanAdi, int32_t AlanNo, const Variant& Deger);
    // Adds the inserted row to a grid view (columns named after the view and the table column),
    // before the first record whose ordering value is greater than the new one.
    void GrideEkle(TGridGorunumu* GridView, const TGridSatiriDoldurProc& GridSatirProc,
                   TGridSutunu* SiralamaSutunu = nullptr);

    // Only after a successful Execute (a failed one leaves nothing to commit).
    void Commit();
    void CommitRetaining();
    void RollBack();
    void RollBackRetaining();
    // Frees the statement; the next Insert builds a new one.
    void Close();
    TSorguCalistir* Query() const { return fSorguCalistir.get(); }

    // ---- what the field facades of this insert ask
    bool MurvaFieldStatementVar() const override { return fSorguCalistir != nullptr; }
    ZIZTabloParametresi* MurvaFieldParametresi(const QString& Ad) override { return FieldByName(Ad, false); }
    bool MurvaFieldParametreVar(const QString& Ad) const override;
    VeriTasarimi::TBooleanTipi MurvaFieldBooleanTipi() const override { return BooleanTipi(); }

private:
    void Olustur();
    [[noreturn]] void AlanYok(const QString& AlanAdi) const;
    Variant GridDegeri(const QString& AlanAdi);

    std::unique_ptr<TSorguCalistir> fSorguCalistir;
    QString fTabloAdi;
    QString fFirmaKodu;
    int32_t fYil = -1;
    std::vector<std::unique_ptr<ZIZMurvaField>> fMurvaFieldList;
    TVeriTAsarimi* fTasarim = nullptr;
    ZIZReturningAlanlari fReturningAlanlari;
    int16_t fCreateTuru = 1;
    bool fExecuteYapildi = false;
    bool fReturningKullanma = false;
    TTransactionTipi fTransactionTipi = ttVarsayilan;
};

// ---- shared by the insert and update statements -----------------------------------------------

// The back-end the design selects (no design: the Firebird data set).
TDataSetTipi DeyimDataSetTipi(const TVeriTAsarimi* Tasarim);
// Raises a clear error when the design (when it holds tables) or the database does not know the
// table; answers the table's columns as the database gives them.
QStringList DeyimTablosunuDenetle(TSorguCalistir& Sorgu, const QString& TabloAdi,
                                  const TVeriTAsarimi* Tasarim);
// Sets the parameter of a column from a Variant by the column's design type.
void DeyimVeriKoy(const std::function<ZIZTabloParametresi*(const QString&)>& Parametre,
                  const TVeriTAsarimi* Tasarim, TBooleanTipi BooleanTipi, const QString& TabloAdi,
                  const QString& AlanAdi, int32_t AlanNo, const Variant& Deger);

} // namespace MurvaDB
