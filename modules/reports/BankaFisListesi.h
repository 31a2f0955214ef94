#pragma once
// The headers of the bank documents (cash deposits and withdrawals, transfers in and out, bank
// income and expense, transfers between bank accounts, credit use, valuation and tax-like payments)
// of a date range and a due-date range, optionally of one current account, latest first.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace BankaFisListesi {

// The kinds listed: 3, 4, 5, 6, 7, 8, 9, 10, 58 and 67.
bool ListelenenTur(int IslemKodu);

struct TKosullar {
    QString CariKodu;                       // as typed; empty: every account
    TDateTime Tarih1, Tarih2, Vade1, Vade2; // an empty date sets no bound
};

struct TSatir {
    int ID = 0, ISLEM_ID = 0, ISLEM_KODU = 0, ORJINAL_DOVIZ = 0, DOVIZ_CINSI = 0;
    QString BELGE_NO, CARI_KOD, UNVANI, ACIKLAMA, TAKIP_KODU, BANKA_KOD, KASA_KOD;
    TDateTime TARIH, VADE;
    Currency TUTAR, DOVIZ_TUTAR, KDV_TUTAR, BRUT_TUTAR;
    double DOVIZ_KURU = 0;
};

std::vector<TSatir> Listele(fb::Database& Db, const TKosullar& K);

} // namespace BankaFisListesi
