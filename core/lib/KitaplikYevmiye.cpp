/*
 * Keeps the lines of one journal entry as separately allocated records, sums their debit and
 * credit sides, and thins out lines that cancel each other. Positions given by callers pass one
 * range check before the list is touched. The thinning first marks lines and removes them
 * afterwards, so the positions used while pairing stay fixed.
 */
#include "core/lib/KitaplikYevmiye.h"

#include "platform/types/Exception.h"

namespace Kitaplik {

TYevmiyeSatiri& TYevmiyeMaddesi::Add() {
    // The vector holds pointers, so when it grows the records stay where they are and references
    // from earlier calls remain usable.
    fSatirlar.push_back(std::make_unique<TYevmiyeSatiri>());
    return *fSatirlar.back();
}

void TYevmiyeMaddesi::IndeksKontrol(int Index) const {
    if (Index < 0 || Index >= Count())
        throw Exception(QStringLiteral("Yevmiye satırı bulunamadı: %1. satır istendi, maddede %2 satır var.")
                            .arg(Index)
                            .arg(Count()));
}

TYevmiyeSatiri& TYevmiyeMaddesi::Items(int Index) {
    IndeksKontrol(Index);
    return *fSatirlar[size_t(Index)];
}

const TYevmiyeSatiri& TYevmiyeMaddesi::Items(int Index) const {
    IndeksKontrol(Index);
    return *fSatirlar[size_t(Index)];
}

void TYevmiyeMaddesi::Delete(int Index) {
    IndeksKontrol(Index);
    fSatirlar.erase(fSatirlar.begin() + Index);
}

Currency TYevmiyeMaddesi::FisToplami() const {
    return ToplamBorc();
}

Currency TYevmiyeMaddesi::ToplamBorc() const {
    Currency toplam;
    for (const auto& s : fSatirlar)
        toplam += s->Borc;
    return toplam;
}

Currency TYevmiyeMaddesi::ToplamAlacak() const {
    Currency toplam;
    for (const auto& s : fSatirlar)
        toplam += s->Alacak;
    return toplam;
}

void TYevmiyeMaddesi::GereksizHesaplariSil() {
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        TYevmiyeSatiri& a = *fSatirlar[size_t(i)];
        if (a.Gereksiz) continue;
        const bool sifir = a.Borc == Currency() && a.Alacak == Currency();
        for (int j = i + 1; j < n; ++j) {
            TYevmiyeSatiri& b = *fSatirlar[size_t(j)];
            if (b.MuhasebeKodu != a.MuhasebeKodu) continue;
            if (sifir) { // carries nothing: the later line of the account stays
                a.Gereksiz = true;
                break;
            }
            // A marked line is already paired (or given up by the caller): a credit cancels
            // one debit only, so the entry stays balanced.
            if (b.Gereksiz) continue;
            // Debit 50 pairs with a later credit 50; a second credit 50 then finds no open partner
            // and stays.
            if (b.Alacak == a.Borc && b.Borc == a.Alacak) {
                a.Gereksiz = b.Gereksiz = true;
                break;
            }
        }
    }
    // Removal runs from the back, so an erase shifts just the positions already visited.
    for (int i = n - 1; i >= 0; --i)
        if (fSatirlar[size_t(i)]->Gereksiz) fSatirlar.erase(fSatirlar.begin() + i);
}

} // namespace Kitaplik
