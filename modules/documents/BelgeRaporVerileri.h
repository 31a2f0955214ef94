#pragma once
// The report tables a printed document reads besides its header: its lines with the stock cards'
// data, the amounts of a voucher's rows with their words, the delivery party's address, the
// account's balance before and after the document and the cheques or notes of a slip. Each
// routine refills its table of the shared data module (Ortak) from scratch; every value reaches
// the database as a parameter.
#include "modules/common/OrtakRaporTablolari.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>
#include <array>

namespace fb {
class FbDataSet;
}

namespace OrtakIslemler {

class TOrtak;

// memStok: one row per printed line of the document of kind IslemKodu, read through Veri (which
// is pointed at the document's rows and closed again). Stock pictures come with offers and orders
// (kinds 15 to 18) and when ResimlerGelsin. A negative id does nothing.
void BelgeSatirRaporVerileri(fb::FbDataSet& Veri, int IslemID, int IslemKodu, bool ResimlerGelsin);
// memDegerler: each row of the document with its amount, its counter-value and the amount in words.
void RaporDegerleriDoldur(int IslemID);

// The delivery party of a document: the account's delivery address of that code, else the card.
struct TTeslimEdenBilgisi {
    QString Unvani;
    QString Adresi;
    QString IlIlce;
    QString VergiDairesi;
    QString VergiTcNo;
};
// Cleared and, with an account code, filled from CARI_ADRES (code neither empty nor "merkez" in
// any case, and the address found) or else from the account card.
void TeslimEdenBilgisiAl(const QString& CariKodu, const QString& AdresKodu, TTeslimEdenBilgisi& Bilgi);
// memCariAdres: one row per matching delivery address, or the account card's.
void TeslimCariBilgileriDoldur(const QString& CariKodu, const QString& AdresKodu);

// memCariBakiye: the account's balance now and without the document (its grand totals in local
// and in document currency; zeros when the document does not move the account).
void RaporCariBakiyeDoldur(const QString& CariKodu, Currency BelgeToplami, Currency BelgeToplamiDoviz);
// memCariBakiye from the member's dues; an empty member number leaves the table as it was.
void RaporUyeBakiyeDoldur(const QString& UyeNo, Currency BelgeToplami);
// "Borç Bakiyesi", "Alacak Bakiyesi" or "Bakiyesiz".
QString BakiyeTuruMetni(Currency Bakiye);

// RaporKambiyo on the cheques and notes of the list ("12,15,", each id followed by ","); what is
// no integer is left out.
void RaporKambiyoListesiAc(const QString& IdListesi);
// RaporKambiyo on the papers of a slip by due date, and RaporKambiyoMem with the slip's average
// due date, present value and the annual interest rate of the settings (16). The averages are the
// caller's.
void KambiyoVadeHesapla(const QList<int>& KambiyoIdleri, Currency BugunkuDeger, TDateTime OrtalamaVade);

// The number of the received order (kind 17) that line SatirID came from; empty when none (and
// for a line that came from no order, SatirID 0).
QString SiparisNoBul(int SatirID);
// The single rate equal to the eight discount rates applied one after another (10 and 5: 14,5).
Currency ZincirIskontoOrani(const std::array<Currency, 8>& Oranlar);

} // namespace OrtakIslemler
