#pragma once
// The dispatch side's reports of the telephone orders, read-only: the cargo shipment report (one
// row per order marked sent, with its recipient and package content), the warehouse-exit report
// (the quantities of the orders in packaging summed per product and shipment kind by the database)
// and the summary (one row per order line of the period, for the pivot table).
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <array>
#include <vector>

namespace fb {
class Database;
}

namespace SiparisRaporlari {

// Each side of the period is off while empty.
struct TDonem {
    TDateTime Tarih1, Tarih2;
};

struct TKargoSatiri {
    TDateTime TARIH;
    QString SIPARIS_NO, SEVKIYAT_YERI, SEVKIYAT_YERI_ADI, TAKIP_NO, ALICI_ADI, PAKET_ICERIGI;
    Currency MAL_BEDELI;
    QString ADRES, ILCE, IL, TELEFON, ODEME_SEKLI, ODEME_SEKLI_ADI;
    std::array<QString, 4> OZELKOD, OZELKOD_ACIK; // the codes and their names
};
// The orders in state "Gönderildi" of the period by date. The period's order lines, every stock
// card and the orders are read in three statements and matched here: the package content holds
// one text line per order line whose stock card exists ("quantity unit, name"), separated by
// carriage returns, at most 200 characters.
std::vector<TKargoSatiri> KargoGonderimRaporu(fb::Database& Db, const TDonem& D);

struct TDepoCikisSatiri {
    QString SEVKIYAT_TURU, SEVKIYAT_ADI, STOK_KOD, STOK_ADI;
    double MIKTAR = 0;
};
// The lines of the orders in state "Paketlemede", summed per product and shipment kind, by
// shipment kind.
std::vector<TDepoCikisSatiri> DepoCikisRaporu(fb::Database& Db, const TDonem& D);

struct TOzetSatiri {
    TDateTime TARIH;
    int TARIH_GUN = 0, TARIH_YIL = 0;
    QString TARIH_AY, SIPARIS_NO, URUN_KODU, URUN_ADI;
    double MIKTAR = 0, BIRIM_FIYAT = 0;
    Currency TUTAR;
    std::array<QString, 4> OZEL_KOD, OZEL_KOD_ADI;
    QString SEVKIYAT_SEKLI, SEVKIYAT_SEKLI_ADI, ODEME_SEKLI, ODEME_SEKLI_ADI, SON_DURUM, SATICI;
    QString CARI_KODU, CARI_UNVANI, CARI_IL, CARI_ILCE;
};
// Every order line of the period with its order, stock card and account.
std::vector<TOzetSatiri> OzetRapor(fb::Database& Db, const TDonem& D);

} // namespace SiparisRaporlari
