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
    QString CariKodu{};                             // as typed; empty: every account
    TDateTime Tarih1{}, Tarih2{}, Vade1{}, Vade2{}; // an empty date sets no bound
};

struct TSatir {
    int ID = 0, ISLEM_ID = 0, ISLEM_KODU = 0, ORJINAL_DOVIZ = 0, DOVIZ_CINSI = 0;
    QString BELGE_NO, CARI_KOD, UNVANI, ACIKLAMA, TAKIP_KODU, BANKA_KOD, KASA_KOD;
    TDateTime TARIH, VADE;
    Currency TUTAR, DOVIZ_TUTAR, KDV_TUTAR, BRUT_TUTAR;
    double DOVIZ_KURU = 0;
    // The columns the user may choose: the second kind, the codes with the names of what they name
    // (expense, income, cash box, bank account, warehouse, special codes 1 to 4 from their groups
    // 10, 13, 14 and 15), the extra codes and who made and changed the slip when.
    int ISLEM_KODU2 = 0;
    QString ILK_OLUSTURMA_KULNO, SON_OLUSTURMA_KULNO; // the users' codes
    QString GIDER_KOD, GIDER_ADI, GELIR_KOD, GELIR_ADI, KASA_ADI, BANKA_ADI, DEPO_KOD, DEPO_ADI;
    QString EK_KOD[4], OZEL_KOD[4], OZEL_KOD_ADI[4];
    TDateTime ILK_OLUSTURMA, SON_OLUSTURMA;
};

std::vector<TSatir> Listele(fb::Database& Db, const TKosullar& K);

} // namespace BankaFisListesi
