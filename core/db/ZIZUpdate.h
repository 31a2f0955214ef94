#pragma once
// The update statement: sets the listed columns of the rows of one table that the criteria
// select. The statement is built and its criteria bound at construction; the caller sets each
// column through FieldByName, then Execute and CommitRetaining.
#include "core/db/Kriterler.h"
#include "core/db/SorguCalistir.h"
#include "core/db/SorguTipleri.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace MurvaDB {

using TAlanAdlariArray = QStringList;

class ZIZUpdate {
public:
    // No firm code and year -1 add no firm or year condition.
    ZIZUpdate(const QString& TabloAdi, const TAlanAdlariArray& Alanlar, const TKriterArray& Kriterler,
              const QString& FirmaKodu = {}, int32_t Yil = -1, TVeriTAsarimi* Tasarim = nullptr);
    virtual ~ZIZUpdate();
    ZIZUpdate(const ZIZUpdate&) = delete;
    ZIZUpdate& operator=(const ZIZUpdate&) = delete;

    TSorguCalistir* SorguCalistir() const { return fSorguCalistir.get(); }
    TTransactionTipi TransactionTipi() const { return fTransactionTipi; }
    void SetTransactionTipi(TTransactionTipi Value) { fTransactionTipi = Value; }
    bool ExecuteYapildi() const { return fExecuteYapildi; }

    TDataSetTipi DataSetTipi() const;
    TBooleanTipi BooleanTipi() const;

    // The parameter of a column (the result column with GridSatirGuncellemesiIcin when there is
    // one). The accessor is shared: use it at once. An unknown name raises an error naming it.
    ZIZTabloParametresi* FieldByName(const QString& AlanAdi, bool GridSatirGuncellemesiIcin = false);
    void Execute(bool Thread = false);
    void VeriKoy(const QString& AlanAdi, int32_t AlanNo, const Variant& Deger);
    // Only after a successful Execute.
    void Commit();
    void CommitRetaining();
    void RollBack();
    void RollBackRetaining();
    // Frees the statement; the object cannot run again.
    void Close();
    TSorguCalistir* Query() const { return fSorguCalistir.get(); }

private:
    TVeriTAsarimi* GecerliTasarim() const;
    void Olustur();
    TSorguCalistir& Sorgu();

    std::unique_ptr<TSorguCalistir> fSorguCalistir;
    QString fTabloAdi;
    QString fFirmaKodu;
    int32_t fYil = -1;
    TVeriTAsarimi* fTasarim = nullptr;
    bool fExecuteYapildi = false;
    TAlanAdlariArray fAlanlar;
    TKriterArray fKriterler;
    TTransactionTipi fTransactionTipi = ttVarsayilan;
};

} // namespace MurvaDB
