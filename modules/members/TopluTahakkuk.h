#pragma once
// The dues of one period charged to every active member ('H': not left) in one run: one ordinary
// accrual per member, each through the save chain with its voucher and history row. The amount is
// the card's dues times the multiplier (yearly dues as a twelfth) or one fixed amount.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <functional>

namespace fb {
class Database;
}
namespace OrtakIslemler {
class TBelgeZinciri;
}

namespace TopluTahakkuk {

struct TTopluTahakkukBilgisi {
    TDateTime Tarih;
    QString Donem, Aciklama;
    int Carpan = 1;      // not above 0 counts as 1
    Currency SabitTutar; // above 0: charged to everybody
};

// The amount one member is charged: the fixed amount when above 0; else the dues (a yearly one
// divided by 12 to four places, half to even) times the multiplier, to two places.
Currency UyeTutari(Currency OdemeTutari, int OdemeTipi, int Carpan, Currency SabitTutar);

// The confirmation asked before a run.
QString OnaySorusu(const TTopluTahakkukBilgisi& Bilgi);

struct TSonuc {
    int UyeSayisi = 0;   // active members read
    int BelgeSayisi = 0; // accruals written
    bool Iptal = false;  // stopped by the user
};

// Runs the accrual. Ilerleme(current, total), asked before each member, returns false to stop:
// the accruals written so far stay.
TSonuc Calistir(OrtakIslemler::TBelgeZinciri& Zincir, fb::Database& Db, const TTopluTahakkukBilgisi& Bilgi,
                const std::function<bool(int Sira, int Toplam)>& Ilerleme = {});

} // namespace TopluTahakkuk
