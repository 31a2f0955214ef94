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

// The states a box admits on the list of a document kind ("İade Edildi" admits 6 and 16; on the
// received notes "Karşılıksız" is the protest, 13, and "İade Edildi" 6 and 17). The issued lists
// have three boxes of their own in the first three places: to be paid (10), paid (11) and given
// back (12 cheques, 14 notes); their state criterion always applies.
std::vector<int> KutuDurumlari(TDurumKutusu Kutu, int KambiyoTuru = 0);
// The list's query (every column of KAMBIYO, by due date).
KambiyoBordrosu::TSecimSorgusu ListeSorgusu(const TListeSuzgeci& S);
// The monthly summary's query: the list's criteria without the states, counted and summed per
// year, month and state of the due date.
KambiyoBordrosu::TSecimSorgusu OzetSorgusu(const TListeSuzgeci& S);

// The summary's state columns in their order: 0, 1, 5, 4, 3, 6, 16, 2, 8.
constexpr std::array<int, 9> OzetDurumlari{0, 1, 5, 4, 3, 6, 16, 2, 8};
// The state columns of a document kind's summary: the received notes have 13 and 17 in the
// places of 4 and 16, the issued lists 10, 11 and 12 (cheques) or 14 (notes).
std::vector<int> OzetDurumlariTuru(int KambiyoTuru);
// The column of a state; nothing for a state without one.
std::optional<int> OzetSutunu(int Durum, int KambiyoTuru = 0);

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

// The documents of the list, by due date.
std::vector<OrtakIslemler::TKambiyoKayitlari> Belgeler(fb::Database& Db, const TListeSuzgeci& S);

} // namespace KambiyoListesi
