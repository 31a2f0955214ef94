#pragma once
// Stock documents that one screen writes together (the openings of many stocks, the two slips of a
// count): the documents they replace are removed and the new ones written, each with its history
// row and journal voucher, in one transaction committed once. A failure anywhere rolls all of it
// back, so the firm-year holds either every document of the save or none of them.
#include "modules/documents/BelgeZinciri.h"

#include <functional>
#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb
namespace SayacServisi {
class TSayacServisi;
}

namespace StokBelgeKaydi {

struct TTopluKayit {
    std::vector<int> Silinecekler;                    // stored documents that go (with a history row)
    std::vector<OrtakIslemler::TBelgeKaydi> Belgeler; // new documents: ids taken from the counter
    // Inside the transaction before anything is written; may change the documents (quantities read
    // again under the save's transaction). Must not commit.
    std::function<void(fb::Transaction& Tr, TTopluKayit& Kayit)> OnAdim;
};

// Writes the save and returns the new documents' ids (also put into their headers and lines).
// Yevmiye may be none: the documents then get no journal voucher.
std::vector<int> Kaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                        OrtakIslemler::IYevmiyeServisi* Yevmiye, TTopluKayit& Kayit);

// The openings of a slip's changed rows (Degisti, with their stored IslemID) written together: the
// stored opening of each changed row goes, and Belge fills the new one of a row that has one
// (answering false when it has none). No journal voucher. Returns how many rows had changed.
template <class TSatirlar, class FBelge>
int DegisenAcilislariKaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, const TSatirlar& Satirlar,
                            FBelge Belge) {
    TTopluKayit kayit;
    int degisen = 0;
    for (const auto& s : Satirlar) {
        if (!s.Degisti) continue;
        ++degisen;
        if (s.IslemID > 0) kayit.Silinecekler.push_back(s.IslemID);
        OrtakIslemler::TBelgeKaydi b;
        if (Belge(s, b)) kayit.Belgeler.push_back(std::move(b));
    }
    if (kayit.Silinecekler.empty() && kayit.Belgeler.empty()) return degisen;
    Kaydet(Db, Sayac, nullptr, kayit);
    return degisen;
}

} // namespace StokBelgeKaydi
