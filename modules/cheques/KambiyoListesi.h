#pragma once
// The cheque and note lists: the documents of one kind by state boxes, due date, entry date,
// account and currency, by due date; and their monthly summary, one row per month of due date with
// a count, a local and a foreign sum per state column. Every filter value is a bound parameter.
#include "modules/cheques/KambiyoBordrosu.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace fb {
class Database;
}

namespace KambiyoListesi {

// The state boxes of the lists, in the order of their parameters.
enum TDurumKutusu {
    dkCiroEdildi,
    dkTahsilde,
    dkTeminatta,
    dkPortfoyde,
    dkKarsiliksiz,
    dkAvukatta,
    dkIadeEdildi,
    dkTahsilEdildi,
    DurumKutusuSayisi
};

struct TListeSuzgeci {
    int KambiyoTuru = 0;
    bool TumDurumlar = false;
    // Ticked when the screen is made: in the portfolio, bounced, at the bank, as collateral, at the lawyer.
    std::array<bool, DurumKutusuSayisi> Kutular{false, true, true, true, true, true, false, false};
    bool TumDovizler = true;
    int DovizCinsi = -1;                    // below 0: not chosen
    int OrjinalBelge = -1;                  // below 0: not chosen
    TDateTime Vade1, Vade2, Tarih1, Tarih2; // empty: no limit
    QString CariKod;
};

// The states a box admits ("İade Edildi" admits 6 and 16).
std::vector<int> KutuDurumlari(TDurumKutusu Kutu);
// The list's query (every column of KAMBIYO, by due date).
KambiyoBordrosu::TSecimSorgusu ListeSorgusu(const TListeSuzgeci& S);
// The monthly summary's query: the list's criteria without the states, counted and summed per
// year, month and state of the due date.
KambiyoBordrosu::TSecimSorgusu OzetSorgusu(const TListeSuzgeci& S);

// The summary's state columns in their order: 0, 1, 5, 4, 3, 6, 16, 2, 8.
constexpr std::array<int, 9> OzetDurumlari{0, 1, 5, 4, 3, 6, 16, 2, 8};
// The column of a state; nothing for a state without one.
std::optional<int> OzetSutunu(int Durum);

struct TOzetDegeri {
    int Adet = 0;
    Currency Tutar, Doviz;
};
struct TAylikOzetSatiri {
    int Yil = 0, Ay = 0;
    QString Donem; // "2020-Ocak"
    std::array<TOzetDegeri, OzetDurumlari.size()> Sutunlar{};
};
// The summary's rows in the order their months first came; a month whose documents are all of
// states without a column still has its row; documents without a due date are left out.
std::vector<TAylikOzetSatiri> AylikOzet(fb::Database& Db, const TListeSuzgeci& S);

} // namespace KambiyoListesi
