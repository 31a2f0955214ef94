#pragma once
// The journal voucher of a document (MUHFISLISTE header, MUHFISI lines), built from its rows and
// master records and rebuilt from scratch at every call. Everything runs in the caller's
// transaction: the old voucher's removal and the new one's writing commit, or roll back, together
// with the document itself.
#include "core/lib/KitaplikYevmiye.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/ledger/YevmiyeIslemDetay.h"

#include "platform/types/Exception.h"

#include <QString>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace HesapKodlari {
class THesapPlani;
}

namespace BelgeEntegrasyonu {

// The voucher's lines of a loaded document, merged and cleaned, before it is written (the
// document's amounts are rounded to two places in Detay on the way).
void YevmiyeMaddesiniKur(YevmiyeIslemDetay::TYevmiyeIslemDetay& Detay, Kitaplik::TYevmiyeMaddesi& Madde);

// The rounding correction of an invoice voucher: a credit/debit difference below 0.05 is put once
// on its largest VAT line (191 for the purchase kinds, 391 for the sale kinds), so the voucher
// balances. Other kinds, larger differences or no such line leave the lines as they are.
void KurusFarkiniDuzelt(Kitaplik::TYevmiyeMaddesi& Madde);

// A voucher that would be stored with unequal debit and credit totals, or with a line on no account
// of the chart. The build refuses it before anything of it is written, so the caller's save rolls
// back whole; its text begins with YevmiyeDengesizBasligi().
class EYevmiyeDengesiz : public Exception {
public:
    using Exception::Exception;
};
QString YevmiyeDengesizBasligi(); // "BORÇ ALACAK EŞİT DEĞİL!"
// Raises EYevmiyeDengesiz unless the lines balance to the kuruş and each has an account that
// Plan holds.
void YevmiyeDengesiniDenetle(const Kitaplik::TYevmiyeMaddesi& Madde, HesapKodlari::THesapPlani& Plan);

// Builds or rebuilds the voucher of IslemID in Tr (nothing for a negative id). Every save that
// posts comes through here; an unsound voucher raises EYevmiyeDengesiz. The document's rows
// are locked first, so two users rebuilding it at once leave one voucher.
void BelgeEntegrasyonuYap(fb::Database& Db, fb::Transaction& Tr, int IslemID);
// The voucher of the document whose ISLEMLISTE row carries Uuid; nothing when none does.
void BelgeyiUUIDIleEntegreEt(fb::Database& Db, fb::Transaction& Tr, const QString& Uuid);
// Removes the voucher of IslemID in Tr: its lines always; its header, or for an integrated voucher
// the header marked SILINDI = "T".
void BelgeEntegrasyonunuSil(fb::Database& Db, fb::Transaction& Tr, int IslemID);

// A rebuild on request, in a transaction of its own committed once. It takes its turn at the
// document as a save does: a save or rebuild of another user goes first (each waited for up to
// BeklemeSuresiMs, else EBelgeMesgul) and this one then runs on its rows.
void BelgeEntegrasyonuYap(fb::Database& Db, int IslemID, int BeklemeSuresiMs = 30000);
// A removal on request (the voucher list's delete), taking its turn at the document the same way.
void BelgeEntegrasyonunuSil(fb::Database& Db, int IslemID, int BeklemeSuresiMs = 30000);

// The ledger as the save chain sees it.
class TYevmiyeServisi final : public OrtakIslemler::IYevmiyeServisi {
public:
    void BelgeEntegrasyonuYap(fb::Database& Db, fb::Transaction& Tr, int IslemID) override;
    void BelgeEntegrasyonunuSil(fb::Database& Db, fb::Transaction& Tr, int IslemID) override;
};

} // namespace BelgeEntegrasyonu
