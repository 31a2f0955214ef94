#pragma once
// The current-account balance report: the accounts with their debit and credit totals and their
// balance as of a date, in local currency, in the currency of their movements and in the account's
// own currency, narrowed by the balance kinds asked for; and the reconciliation letter's row and
// balance sentence of an account.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace HesapBakiyeleri {

struct TKosullar {
    QString CariKodu; // empty: every account
    QString Pasif;    // "F" active, "T" no longer used, empty: both
    TDateTime Tarih;  // empty: 31 December of CalismaYili
    int CalismaYili = 0;
    bool Borc = true, Alacak = true, Bakiyesiz = false, IslemGormemis = false;
};

// Whether at least one balance option is ticked; the prepare asks for one.
bool SecenekVar(const TKosullar& K);
inline const QString SecenekUyarisi = QStringLiteral("Lütfen bakiye seçeneklerden en ez birini seçiniz.");

struct TSatir {
    int ID = 0;
    QString KODU, UNVANI, MUHASEBE_YETKILISI, EPOSTA;
    int HESAP_TIPI = 0, DOVIZ_CINSI = 0, ORJINAL_DOVIZ = 0;
    bool Hareketli = false; // the account has rows up to the date: the computed cells are filled
    Currency BORC_TOPLAMI, ALACAK_TOPLAMI, YEREL_BAKIYE, BORC_BAKIYE, ALACAK_BAKIYE;
    Currency DOVIZ_BORC_TOPLAMI, DOVIZ_ALACAK_TOPLAMI, DOVIZ_BAKIYE, DOVIZ_BORC_BAKIYE, DOVIZ_ALACAK_BAKIYE;
    Currency ORJINAL_BORC_TOPLAMI, ORJINAL_ALACAK_TOPLAMI, ORJINAL_BAKIYE, ORJINAL_BORC_BAKIYE,
        ORJINAL_ALACAK_BAKIYE;
    QString BAKIYE_TIPI; // "B", "A"; empty without movements
};

// The six sums of an account's rows up to the date.
struct TToplamlar {
    Currency Borc, Alacak, DovizBorc, DovizAlacak;
};
// Fills the computed cells of the row from its sums.
void BakiyeleriYaz(TSatir& S, const TToplamlar& T);
// Whether a balance of its kind (debit above 0, credit below, none at 0) is asked for.
bool BakiyeTuruKalir(Currency Bakiye, bool Borc, bool Alacak, bool Bakiyesiz);
// Whether the row stays under the balance options.
bool Kalir(const TSatir& S, const TKosullar& K);

// The accounts by title with their balances, the options applied.
std::vector<TSatir> Hazirla(fb::Database& Db, const TKosullar& K);

// The balance sentence of a reconciliation letter; TarihMetni is the balance date as the program
// writes dates.
QString BakiyeMetni(Currency OrjinalBakiye, const QString& BakiyeTipi, const QString& DovizKodu,
                    const QString& TarihMetni);

// A row of the letter's data set "Mutabakat Mektubu".
struct TMektupSatiri {
    QString KODU, UNVANI, MUHASEBE_YETKILISI, BAKIYETIPI, DOVIZCINSI, BAKIYEMETNI;
    Currency BAKIYETL, BAKIYEDOVIZ, BAKIYECARIDOVIZ;
};
TMektupSatiri MektupSatiri(const TSatir& S, const QString& TarihMetni);

} // namespace HesapBakiyeleri
