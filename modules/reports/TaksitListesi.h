#pragma once
// The instalments of the instalment plans, one movement row each, with their state "Ödenecek" or
// "Ödendi", filtered by account, state, document date and due date, in due-date order.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace TaksitListesi {

struct TKosullar {
    QString CariKodu{}; // empty: every account
    QString Durum{};    // "0" to be paid, "1" paid, empty: both (and any other mark)
    TDateTime Tarih1{}, Tarih2{}, Vade1{}, Vade2{}; // an empty date sets no bound
};

struct TSatir {
    int ID = 0, ISLEM_ID = 0, ISLEM_KODU = 0, TABLO_KODU = 0;
    QString DURUMU, CARI_KOD, CARI_KOD_UNVANI, BELGE_NO, KOD2, KOD;
    TDateTime TARIH, VADE;
    int ORJINAL_DOVIZ_CINSI = 0;
    Currency BORC, DOVIZLI_BORC;
};

// "Ödenecek" for the mark "0", "Ödendi" for any other.
QString DurumMetni(const QString& Kod);

std::vector<TSatir> Listele(fb::Database& Db, const TKosullar& K);

} // namespace TaksitListesi
