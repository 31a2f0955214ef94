#pragma once
// A stock's price definitions (rows of STOK_FIYATLAR) and the price look-up through the firm
// database's procedure STOK_FIYATI: a purchase or sales price of one stock for a currency, an
// optional price group and a date, with the fall-backs to another currency and to the
// definitions without a group; fixed, or the last or average purchase price (or the fixed price)
// plus the profit percentage.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace fb {
class Statement;
class Database;
class Transaction;
} // namespace fb

namespace StokFiyatlari {

enum TFiyatTipi : int32_t { ftAlis = 0, ftSatis = 1 };
enum THesaplamaYontemi : int32_t { hySabit = 0, hySonAlisKar = 1, hyOrtalamaAlisKar = 2, hyFiyatKar = 3 };

// One row of STOK_FIYATLAR. An empty date is no bound.
struct TFiyatTanimi {
    int32_t ID = -1; // -1: not stored yet
    QString STOK_KODU;
    int32_t FIYAT_TIPI = ftSatis;
    double FIYATI = 0;
    int32_t DOVIZ_CINSI = 0;
    QString FIYAT_GRUBU;
    TDateTime BASLANGIC_TARIHI, BITIS_TARIHI;
    int32_t HESAPLAMA_YONTEMI = hySabit;
    Currency KAR_ORANI;
    bool AKTIF = true;
    QString ACIKLAMA;
};

// The definitions of the stock code in their priority order (the order they were stored in);
// passive ones too.
std::vector<TFiyatTanimi> FiyatTanimlariOku(fb::Database& Db, const QString& StokKodu,
                                            fb::Transaction* Tr = nullptr);

// Stores one definition as the definition dialog does: a new one (ID -1) is inserted active and
// gets its ID, an existing one is updated and keeps its active flag. The price is kept to four
// places. The code is trimmed; an empty code is refused.
void FiyatTanimiKaydet(fb::Database& Db, TFiyatTanimi& Tanim);
// Deletes the definitions by ID.
void FiyatTanimlariniSil(fb::Database& Db, const std::vector<int32_t>& IDler);

// Replaces every definition of StokKodu by Tanimlar, in their order, each with an ID of its own
// (the IDs they carry are not used), inside the caller's transaction.
void FiyatTanimlariniYaz(fb::Database& Db, fb::Transaction& Tr, const QString& StokKodu,
                         std::vector<TFiyatTanimi>& Tanimlar);

// What the look-up answers: the price and the currency of the definition it used (0 when none).
struct TStokFiyati {
    double Fiyat = 0;
    int32_t ParaBirimi = 0;
};

// A look-up kept prepared, for many lines in a row (a document's lines, labels, planning).
class TStokFiyatSorgusu {
public:
    explicit TStokFiyatSorgusu(fb::Database& Db);
    ~TStokFiyatSorgusu();
    TStokFiyatSorgusu(const TStokFiyatSorgusu&) = delete;
    TStokFiyatSorgusu& operator=(const TStokFiyatSorgusu&) = delete;

    // FiyatGrubu Null: every group; an empty text: the definitions without a group. An empty
    // date: only definitions without a start date.
    TStokFiyati Bul(const QString& StokKodu, int32_t FiyatTipi, int32_t DovizCinsi, const Variant& FiyatGrubu,
                    TDateTime Tarih);

private:
    struct TIc;
    std::unique_ptr<TIc> d;
};

// One look-up in a read transaction of its own.
TStokFiyati StokFiyati(fb::Database& Db, const QString& StokKodu, int32_t FiyatTipi, int32_t DovizCinsi,
                       const Variant& FiyatGrubu, TDateTime Tarih);

// The filters of the price lists (the price list screen and the bulk update). An empty text and
// an empty date filter nothing.
struct TFiyatFiltresi {
    QString StokKodu;
    QString Aktif; // "T", "F"; empty (or "N"): every definition
    QString FiyatGrubu;
    TDateTime Baslangic, Bitis; // BASLANGIC_TARIHI on or after, BITIS_TARIHI on or before
};

// One row of the price list: a definition with its stock card's columns (empty when the card was
// deleted), or, with TanimsizKartlar, an active card without a matching definition (Tanim.ID -1).
struct TFiyatListesiSatiri {
    TFiyatTanimi Tanim;
    int32_t STOKID = 0;
    QString STOK_KODU, STOK_ADI, BIRIM, STOK_KOD_FIRMA;
    bool KdvDahil = false;
};

// A row of a statement over the definitions (F.*) and their cards (STOKID, STOK_ADI, BIRIM, KDV_DAHIL,
// STOK_KOD_FIRMA): the definition (ID -1 where the row has none) and the card's columns, its code
// read from the field StokKoduAlani.
TFiyatListesiSatiri FiyatListesiSatiriOku(fb::Statement& S, const QString& StokKoduAlani);

// The price list screen: every active card by name with its definitions that pass the filters;
// TanimsizKartlar keeps the cards without one.
std::vector<TFiyatListesiSatiri> FiyatListesiOku(fb::Database& Db, const TFiyatFiltresi& Filtre,
                                                 bool TanimsizKartlar);

} // namespace StokFiyatlari
