#pragma once
// The movement history of one cheque or note: the ISLEMLER rows that carry its id with the row
// code of its kind (one row per slip that moved it), newest first, and the header of the
// document they belong to.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

namespace fb {
class Database;
}

namespace KambiyoHareketleri {

// Row codes (TABLO_KODU) of the four kinds of document.
enum : int { tkAlinanCek = 13, tkVerilenCek = 14, tkAlinanSenet = 15, tkVerilenSenet = 16 };

// The row code of a KAMBIYO_TURU (0 received cheque, 1 issued cheque, 2 received note, 3 issued
// note); 0 for any other number.
int SatirKodu(int KambiyoTuru);

// The movement rows of the document, newest first; rows of one date keep the order of their
// slips (ISLEM_ID) in the same direction. Parameters KAMBIYO_ID and TABLO_KODU.
QString HareketSorgusu();

struct TKambiyoBasligi {
    bool Bulundu = false;
    TDateTime Vadesi;
    QString BelgeNo;
    Currency Tutar;
};

// The document the movement rows point to; not found when it has no such rows or the row is gone.
TKambiyoBasligi BaslikOku(fb::Database& Db, int KambiyoID, int TabloKodu);

// The three header labels: "VADE : …", "BELGE NO. : …", "TUTAR : …"; "Kayıt Bulunamadı" and two
// empty ones for a document not found.
struct TBaslikMetinleri {
    QString Vade, BelgeNo, Tutar;
};
TBaslikMetinleri BaslikMetinleri(const TKambiyoBasligi& Baslik);

inline const QString KayitBulunamadi = QStringLiteral("Kayıt Bulunamadı");

} // namespace KambiyoHareketleri
