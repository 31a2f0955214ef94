#pragma once
// The batches of text messages the members' screen sent (SMS rows of module 0).
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace UyeSmsKayitlari {

struct TGonderimKaydi {
    int ID = 0;
    QString IsNo; // the provider's job number as it came
    int MesajID = 0;
    QString OrnekMesaj, Gonderici;
    TDateTime KayitZamani, Baslangic, Bitis;
};

// Stores an accepted batch; the job number read leniently as a number, the sample cut to its
// column. Returns the row's ID.
int GonderimKaydet(fb::Database& Db, const TGonderimKaydi& k);
// The batches whose delivery started within the last 360 days before Bugun, newest first.
std::vector<TGonderimKaydi> GonderilenMesajlar(fb::Database& Db, TDateTime Bugun);

} // namespace UyeSmsKayitlari
