#pragma once
// The balance-sheet layout of the uniform chart: the assets side ("AKTİF") and the liabilities and
// equity side ("PASİF"), each of section headings, group headings and item lines closed by totals.
// Every heading and item line names the main accounts it collects, its side and whether they add
// to or subtract from it (a contra line, "(-)"). The lines are shipped as data (bilanco_duzeni.tsv)
// and built once per run; Hesapla fills this year's or the previous year's amounts from a chart.
#include "platform/types/Currency.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace MuhasebeHesapPlani {
class TMuhasebeHesapPlani;
}

namespace Bilanco {

enum TBHesapYeri : uint8_t { byAktif = 0, byPasif = 1 };
enum TBGHesapTuru : uint8_t { hyArti = 0, hyEksi = 1, hySerbest = 2 };

// One line. New: empty texts, zero amounts and numbers, false flags, first enumeration values.
struct TBilancoHesabi {
    QString Aciklama; // as printed, with the leading blanks of its level
    long double OncekiYil = 0;
    long double BuYil = 0;
    QString HesapKodu; // the main accounts it collects, joined by ";"; empty for totals
    TBGHesapTuru HesapTuru = hyArti;
    uint16_t ErisimKodu = 0;
    int32_t InternetKodu = 0;
    int32_t BaslikNo = 0; // 1 section heading or total, 2 group heading, 3 item line
    TBHesapYeri HesapYeri = byAktif;
    bool BuYilDegerIceriyor = false;
    bool OncekiYilDegerIceriyor = false;
};

class TBilancoHesaplari {
public:
    TBilancoHesabi* GetItem(int Index) const;
    void SetItem(int Index, const TBilancoHesabi& Hesap);
    TBilancoHesabi& Add();
    // Removes and frees the line at Index; false outside the list.
    bool Remove(int Index);
    int Count() const { return int(fSatirlar.size()); }
    void Clear() { fSatirlar.clear(); }

private:
    std::vector<std::unique_ptr<TBilancoHesabi>> fSatirlar;
};

// The figures of one calculation, exact to the kuruş.
struct TBilancoSonucu {
    Currency AktifToplami, PasifToplami;
    Currency DonemSonucu; // credit minus debit of the classes 6 and 7, shown under 590 or 591
    // Debit minus credit of the accounts no line collects (outside the classes 6 and 7), which
    // would otherwise vanish from both sides.
    Currency YerlesmeyenBakiye;
};

class TBilanco {
public:
    TBilanco();
    TBilanco(const TBilanco&) = delete;
    TBilanco& operator=(const TBilanco&) = delete;

    void Temizle(); // every amount 0; captions, codes, ids and flags stay
    TBilancoHesabi* Hesap(int ErisimNo) const;
    TBilancoHesabi* HesapBul(int ErisimNo) const;
    // By the number of a main-account code ("120" and "0120" alike); nullptr for a code with
    // sub-account words, an unknown number or the empty text.
    TBilancoHesabi* HesapKodundanBul(const QString& HesapKodu) const;
    TBilancoHesabi* HesapBul_IntKod(int InternetNo) const;
    const TBilancoHesaplari& Hesaplar() const { return fHesaplar; }

    // Fills BuYil (or OncekiYil) of every line from the prepared chart's totals: an item line
    // holds the balance of its main accounts on its side (debit minus credit on the assets side,
    // credit minus debit on the other), so that a contra line is negative; a heading adds its
    // lines and the postings on its own code; the totals add their sections. The period's result
    // of the income-statement and cost accounts not yet closed goes to 590 (profit) or 591 (loss),
    // so that the two sides agree whenever the vouchers balance.
    TBilancoSonucu Hesapla(const MuhasebeHesapPlani::TMuhasebeHesapPlani& Plan, bool OncekiYil = false);

    std::array<int32_t, 501> ErisimTablosu;
    std::array<int32_t, 1001> HesapKoduErisimTablosu;

private:
    TBilancoHesaplari fHesaplar;
};

// The layout of the run, built on first use from the program's data folder.
TBilanco& Bilanco();

} // namespace Bilanco
