#pragma once
// The shared data module's editors' part: the self-filling memory tables the editors choose from
// (bank accounts, document special codes, salesmen, depots, import and export files, the chart of
// accounts, foreign languages, currencies) with their data sources and fillers. The module holds
// it (TOrtak::Secimler); the fillers read the firm-year database of the main window's design.
#include "core/db/Kriterler.h"
#include "core/lib/Numaralandirmalar.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemData.h"

#include <QString>

namespace VeriTasarimi {
class TVeriTAsarimi;
}

namespace OrtakIslemler {

class TOrtakSecimTablolari {
public:
    // Defines the tables and their fillers; Tasarim: the design whose default database they read.
    explicit TOrtakSecimTablolari(VeriTasarimi::TVeriTAsarimi* Tasarim);

    TvxMemData memBankaSecim, memOzelKod1, memOzelKod2, memOzelKod3, memOzelKod4, memOzelKod5, memOzelKod6,
        memOzelKod7, memOzelKod8, memOzelKod9, memOzelKod10, memPlasiyer, memDepo, memIthalat, memIhracat,
        memHesapPlani, memHesapBul, memYabanciDiller, memDovizCinsi, memEnvanter_Silinip_Atilacak;
    TDataSource soBankaSecim, soPlasiyer, soDepo, soHesapPlani, soYabanciDiller;

    // Fillers (sender only) and the general one behind the special-code tables.
    void memBankaSecimDoldur(TvxMemData* Sender);
    void memDepoDoldur(TvxMemData* Sender);
    void YabanciDilleriYaz();
    void memPlasiyerDoldur(TvxMemData* Sender);
    void memOzelKodDoldur(TvxMemData* Tablo, int GrupTuru);
    // The currencies 0-19 with their codes.
    void DovizCinsleriDoldur();
    // Refills the editors' table of the group kind (banks, document special codes 1 to 10).
    void memGrupTurleriniGuncelle(TGrupTuru GrupTuru);
    // The chart of accounts with each code's kind (HesapTuru), once; its copy memHesapBul.
    void memHesapPlaniDoldur(TvxMemData* Sender);
    void memHesapPlaniniTekrarDoldur();
    // The open import and export files, newest first.
    void memIthalatDoldur(TvxMemData* Sender);
    void memIhracatDoldur(TvxMemData* Sender);
    // Calculated fields.
    void memEnvanter_Silinip_AtilacakCalcFields(TDataSet* DataSet);

private:
    void ListeDoldurucularininBagla();
    void DisTicaretDosyalariDoldur(TvxMemData& Tablo, int Tip);
    void OzelKodTablosuTanimla(TvxMemData& T, int GrupTuru);
    void KodAciklamaDoldur(TvxMemData& Tablo, const QString& TabloAdi, const QString& KodAlani,
                           const QString& AdAlani, const QString& Sira,
                           const MurvaDB::TKriterArray& Kriterler, int Genislik);

    VeriTasarimi::TVeriTAsarimi* fTasarim;
};

} // namespace OrtakIslemler
