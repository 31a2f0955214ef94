#pragma once
// The shared data module's look-up part: the look-up lists every screen binds to, each with its
// data source, and their refresh. The module holds it (TOrtak::Lookuplar); the lists read the
// firm-year database through the module's transaction, the user list the management database.
#include "platform/data/DataSet.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Transaction.h"

#include <cstdint>
#include <vector>

namespace fb {
class Database;
}

namespace OrtakIslemler {

// clang-format off
// Look-up data sets, each with its data source so<name> (sodsCariGruplar).
#define KV_ORTAK_GRUP(X)                                                                                     \
    X(dsOzelKodlar1, 10) X(dsOzelKodlar2, 13) X(dsOzelKodlar3, 14) X(dsOzelKodlar4, 15)                      \
    X(dsOzelKodlar5, 56) X(dsOzelKodlar6, 57) X(dsOzelKodlar7, 58) X(dsOzelKodlar8, 59)                      \
    X(dsOzelKodlar9, 60) X(dsOzelKodlar10, 61)                                                               \
    X(dsUyeOzelOzelKod1, 18) X(dsUyeOzelOzelKod2, 19) X(dsUyeOzelOzelKod3, 20)                               \
    X(dsUyeOzelOzelKod4, 21) X(dsUyeOzelOzelKod5, 22) X(dsUyeOzelOzelKod6, 23)                               \
    X(dsCariGruplar, 1) X(dsCariBolgeler, 5) X(dsStokGrupIsimleri, 2) X(dsApartmanGrupIsimleri, 44)          \
    X(dsSevkiyatTuru, 49) X(dsOdemeSekli, 50)

#define KV_ORTAK_CARI_OZEL(X) X(dsCariOzelKod1, 24) X(dsCariOzelKod2, 25) X(dsCariOzelKod3, 26) X(dsCariOzelKod4, 27)

#define KV_ORTAK_LISTE(X)                                                                                    \
    X(dsUyeGruplar, "SELECT * FROM GRUPLAR WHERE GRUP_TURU IN (18, 19, 20, 21, 22, 23, 55)")                 \
    X(dsCariIsimListesi, "SELECT ID, KODU, UNVANI, CEP_TELEFONU1, IS_TELEFONU1, FAKS1, FIRMA_YETKILISI, "    \
                         "MUHASEBE_YETKILISI, COALESCE(ADRES1, '') || ' ' || COALESCE(ADRES2, '') || ' ' || "\
                         "COALESCE(ADRES_ILILCE, '') AS ADRESI, ADRES_ILILCE, BOLGESI, WEB, EPOSTA, "        \
                         "VERGI_DAIRESI, VERGI_NO_TCNO FROM CARI")                                           \
    X(dsKasaIsimleri, "SELECT * FROM KASA")                                                                  \
    X(dsBankaIsimleri, "SELECT ID, GRUP_KODU, KODU, HESAP_NO_IBAN, BANKA_ADI, SUBE_KODU_ADI, HESAP_TIPI, "   \
                       "MUHASEBE_KODU, RUMUZ, PARA_BIRIMI, MUSTERI_TEMSILCISI, TELEFON1, TELEFON2, FAKS1, "  \
                       "FAKS2, COALESCE(BANKA_ADI, '') || ' ' || COALESCE(SUBE_KODU_ADI, '') || ' ' || "     \
                       "COALESCE(HESAP_NO_IBAN, '') AS HESAPTAMADI FROM BANKALAR")                           \
    X(dsDepolar, "SELECT ID, DEPO_KODU, DEPO_ADI, DEPO_ADRESI FROM DEPO")                                    \
    X(dsStokIsimleri, "SELECT ID, STOK_KODU, STOK_ADI, BARKOD, BIRIM, ALISKDVORAN, SATISKDVORAN, "           \
                      "TL_ALIS_FIYATI, TL_PAR_SATIS_FIYATI, DOVIZ_CINSI, DOVIZ_ALIS_FIYATI, "                \
                      "DOVIZ_PER_SATIS_FIYATI, MIADI, GRUP_KODU, MUHASEBE_ALIS_KDV, MUHASEBE_SATIS_KDV "     \
                      "FROM STOK")                                                                           \
    X(dsHesapPlani, "SELECT * FROM HESAPPLANI ORDER BY KOD")                                                 \
    X(dsHesapPlaniIsimleri, "SELECT ID, KOD, ADI FROM HESAPPLANI")                                           \
    X(dsGiderler, "SELECT * FROM GIDER")                                                                     \
    X(dsGelir, "SELECT * FROM GELIR")

// clang-format on

// Bits of LookupVerileriniYenile: which look-up lists to read again.
enum TLookupBiti : uint32_t {
    lbCariIsimListesi = 1u << 0,
    lbOzelKodlar = 1u << 1,
    lbDepolar = 1u << 2,
    lbKasaIsimleri = 1u << 3,
    lbBankaIsimleri = 1u << 4,
    lbStokIsimleri = 1u << 5,
    lbGiderler = 1u << 6,
    lbGelir = 1u << 7,
    lbUyeGruplar = 1u << 8,
    lbCariGruplar = 1u << 9,
    lbCariBolgeler = 1u << 10,
    lbHesapPlaniIsimleri = 1u << 11,
    lbStokGrupIsimleri = 1u << 12,
    lbApartmanGrupIsimleri = 1u << 13,
    lbSevkiyatTuru = 1u << 14,
    lbOdemeSekli = 1u << 15,
    lbKullanicilar = 1u << 16,
    lbUyeOzelKodlar = 1u << 17,
    lbCariOzelKodlar = 1u << 18,
};

class TOrtakLookuplar {
public:
    // Binds the lists to Db through Ta, the user list to Yonetim through TaYonetim (none: the list
    // stays closed).
    TOrtakLookuplar(fb::Database* Db, fb::Transaction& Ta, fb::Database* Yonetim, fb::Transaction& TaYonetim);

#define KV_X(ad, ...)                                                                                        \
    fb::FbDataSet ad;                                                                                        \
    TDataSource so##ad;
    KV_ORTAK_GRUP(KV_X)
    KV_ORTAK_CARI_OZEL(KV_X)
    KV_ORTAK_LISTE(KV_X)
#undef KV_X
    fb::FbDataSet tbKullanicilar;
    TDataSource sotbKullanicilar;

    // Reads again the look-up lists of the bits set (TLookupBiti); open or not, each requested
    // list shows the current rows afterwards.
    void LookupVerileriniYenile(uint32_t Maske);
    // The look-up data sets of a bit, for the screens that rebind after a refresh.
    std::vector<fb::FbDataSet*> LookupKumeleri(uint32_t Bit);
};

} // namespace OrtakIslemler
