#pragma once
// The instalment plan of a saved document: its automatic calculation from a down payment, a total
// interest rate, the number of instalments, their period and the rule for the remainders, and its
// saving as instalment accruals of the current account (kind 59), one header and two rows each.
// Plain data and routines; the wizard dialog binds its editors and table to them.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}
namespace SayacServisi {
class TSayacServisi;
}

namespace Taksitlendirme {

constexpr int ikTaksitTahakkuk = 59;

enum TTaksitPeryodu : int { tpAylik = 0, tpGunluk = 1, tpYillik = 2 };
enum TKusurat : int { kuEsitOlarak = 0, kuIlkTaksite = 1, kuSonTaksite = 2 };

// One row of the plan table.
struct TTaksitSatiri {
    QString TaksitNo; // "Peşinat" or the instalment's number
    TDateTime Tarih;
    Currency Tutar;
    QString Durum = QStringLiteral("Ödenmedi");
};

// The dialog's editors.
struct TTaksitBilgileri {
    int Taksitlendirelen_IslemID = 0;
    QString aCariKodu, aUnvan, aBelgeNo, aAciklama, aTakipKodu;
    Currency aBelgeTutari;
    TDateTime aBelgeTarihi;
    int aOrjinalDoviz = 0, aDovizCinsi = 0;
    double aDovizKuru = 0;
    Currency aPesinatTutari;
    TDateTime aPesinatTarihi;
    Currency aAylikFaizOrani; // total interest, percent
    int aTaksitPeryodu = tpAylik;
    int aGunPeryodu = 1;
    int aTaksitSayisi = 2;
    TDateTime aIlkTaksitTarihi;
    int aKusurat = kuEsitOlarak;
};

// The editors as the dialog opens for a document (Execute's arguments): down payment dated as the
// document, first instalment 30 days later, two monthly instalments, remainders spread equally.
TTaksitBilgileri Hazirla(const QString& CariKodu, const QString& CariUnvani, double DovizKuru, int DovizCinsi,
                         int OrjinalDoviz, Currency BelgeTutar, const QString& BelgeNo, TDateTime BelgeTarihi,
                         int IslemID);

// The automatic plan ("&Otomatik Taksitlendir"): the down payment's row when there is one, then
// the instalments. Amounts of the equal rule keep four decimals, as the table shows them.
std::vector<TTaksitSatiri> OtomatikTaksitlendir(const TTaksitBilgileri& Bilgi);
// What the plan must add up to: the down payment and the remainder with its interest.
Currency PlanToplami(const TTaksitBilgileri& Bilgi);

// The plan as it is booked: every amount to the kuruş, what rounding leaves over on the last row,
// so the rows add up to PlanToplami exactly. False (Hata filled) when the table's amounts, hand
// edits included, do not add up to that total beyond rounding, or the table is empty.
bool KurusaYuvarla(const TTaksitBilgileri& Bilgi, std::vector<TTaksitSatiri>& Plan, QString& Hata);

// Saves the plan as shown ("&Kaydet"): rounded as above, one kind-59 accrual per row with its own
// ISLEM_ID, all in one transaction, replacing the plan saved earlier for the same document. False
// with Hata when the amounts do not add up; other failures raise, with nothing written.
bool TaksitleriKaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, const TTaksitBilgileri& Bilgi,
                      std::vector<TTaksitSatiri> Plan, QString* Hata = nullptr);

} // namespace Taksitlendirme
