#pragma once
// Instalments and their collections. An instalment is a small document of its own (kind 59: a
// header and two rows) whose rows' KOD tells whether it is paid; a collection voucher (kind 62)
// names the instalment it collects and marks it paid in its own transaction. Deleting the
// collection, or pointing it at another instalment, opens the instalment again.
#include "modules/documents/BelgeZinciri.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace Taksitler {

// What the instalment form holds.
struct TTaksitGirdisi {
    QString CariKodu;
    TDateTime BelgeTarihi; // "Taksite Konu Belgenin" date, number and amount
    QString BelgeNo;
    Currency BelgeTutari;
    QString TaksitNo, TakipKodu, Aciklama;
    TDateTime Vade; // "Taksit Tarihi"
    Currency Tutar;
    bool Odendi = false;
};

// The first field missing for a save (its caption and the form's editor name); empty when the
// instalment may be stored.
struct TEksikAlan {
    QString Baslik, Alan;
    explicit operator bool() const { return !Baslik.isEmpty(); }
};
TEksikAlan Denetle(const TTaksitGirdisi& G);

// The instalment's header and its two rows (the instalment row and its counter row).
void BelgeyiKur(const TTaksitGirdisi& G, OrtakIslemler::TBelgeKaydi& Belge);
// The form's fields of a stored instalment; its status is the one the rows carry.
TTaksitGirdisi BelgedenOku(const OrtakIslemler::TBelgeKaydi& Belge);

// One open instalment of an account, as the picker lists it.
struct TAcikTaksit {
    int IslemID = 0;
    QString CariKodu, TaksitNo, BelgeNo, Aciklama, TakipKodu;
    TDateTime BelgeTarihi, Vade;
    Currency Tutar;
};
// The account's instalments that are not paid, earliest due date first.
std::vector<TAcikTaksit> AcikTaksitler(fb::Database& Db, const QString& CariKodu);
// The picker's statement of the same rows with the account's title (UNVANI), the account bound as
// :CARI.
QStringList SecimSorgusu();
// The instalment of that id when it is an open instalment of the account.
bool AcikTaksitBul(fb::Database& Db, fb::Transaction* Tr, int IslemID, const QString& CariKodu,
                   TAcikTaksit* Taksit = nullptr);

// Marks the instalment paid or open: the KOD of its rows and the DURUM of its header, which the
// form shows, inside the caller's transaction.
void DurumYaz(fb::Database& Db, fb::Transaction& Tr, int IslemID, bool Odendi);
// Whether a stored instalment is paid (its instalment row's KOD).
bool OdendiMi(fb::Database& Db, int IslemID);

// The instalment id a collection's header names (KOD2); 0 when none.
int TahsilEdilenTaksit(const OrtakIslemler::TIslemListesiKaydi& Baslik);

// Hands the chain the collection's steps: the instalment marked paid with the collection's save,
// opened again by its delete or when the collection names another one. Called by the wing's
// registration routine (and tests) before collections are saved.
void BelgeAdimlariniKaydet();

} // namespace Taksitler
