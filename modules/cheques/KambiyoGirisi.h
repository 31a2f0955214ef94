#pragma once
// What the entry and serial dialogs of cheques and notes compute before a line reaches the slip:
// the two-way conversion between the local and the currency amount, and the checks of a series.
// Nothing here writes to the database.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

namespace KambiyoGirisi {

// The local amount of a currency amount at the rate; a rate of 0 counts as 1. Yuvarla rounds to
// two places (the notes keep the plain product).
Currency DovizdenTutar(Currency Doviz, double Kur, bool Yuvarla = true);
// The currency amount of a local amount at the rate (0 counts as 1).
Currency TutardanDoviz(Currency Tutar, double Kur, bool Yuvarla = true);

// The header of a series as "&Kaydet" checks it. OrjinalBelge -1 and DovizCinsi -1 stand for an
// empty box.
struct TSeriGirisi {
    QString IlkNo;
    TDateTime IlkVade;
    Currency Tutar, TutarDoviz;
    int OrjinalBelge = 0;
    int DovizCinsi = 0;
    TDateTime BelgeTarihi;
};

enum class TSeriHatasi { Yok, BelgeNo, Vadesi, Tutar, DovizTutari, DovizCinsi, GeriyeVade };

// The first failing check of a series, in the order the dialog tells them; a currency kind left
// empty becomes local, and on a local note series a currency amount not above 0 takes the local
// amount.
TSeriHatasi SeriDenetle(TSeriGirisi& G, bool Senet);
// The caption the missing-field warning names for a failed check; empty for the due-date check.
QString HataAlani(TSeriHatasi H, bool Senet);

// What a slip's proposed description is made of.
struct TAciklamaBilgisi {
    int IslemKodu = 25;
    int AltTur = 0;                 // collection, exit or return type
    QString KisaAciklama, Aciklama; // the kind's short and long titles
    QString CariUnvani;             // the current account's (or the lawyer's) title
    QString KasaAdi, BankaAdi, BankaHesapNo;
    QString MevcutAciklama; // what the description holds now
};
// The description the slip proposes when an account, the date or a type changes: the short
// title and the account's title, or by the kind the type with the cash box or bank account.
QString AciklamaOner(const TAciklamaBilgisi& A);

} // namespace KambiyoGirisi
