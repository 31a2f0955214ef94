#pragma once
// What the grid helpers of the list and statement screens compute without a grid: running totals
// kept as fixed-point values with four decimals (so a long statement never drifts as a sum of
// floating-point numbers would), and the narrowing of a list query to the columns a grid shows.
#include "platform/types/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace GridBakiyeleri {

// A running total: each step adds the row's difference times 10000, rounded to the nearest
// integer, to a 64-bit total.
class TYuruyenToplam {
public:
    void Ekle(long double Fark);
    int64_t Ham() const { return fToplam; }
    Currency Para() const { return Currency::fromRaw(fToplam); }
    double Sayi() const { return double(fToplam) / 10000.0; }
    bool Sifir() const { return fToplam == 0; }
    bool Negatif() const { return fToplam < 0; }
    Currency Mutlak() const { return Currency::fromRaw(fToplam < 0 ? -fToplam : fToplam); }

private:
    int64_t fToplam = 0;
};

// Column tags of the query narrowing.
inline constexpr int HerZamanGetir = 1;
inline constexpr int HicGetirme = 3;

// A grid column as the query narrowing sees it.
struct TSorguSutunu {
    QString Ad; // the result column it shows
    int Etiket = 0;
    bool Gorunur = true;
    bool Gruplu = false;
};

// The part of a column's name after its view's name (any case); the whole name when the column is
// not named after its view.
QString SutunAlanAdi(const QString& ViewAdi, const QString& SutunAdi);

// Wraps the query so that it returns only the columns taken: tag 3 never, tag 1 always, any other
// when visible or grouped; "Select <names> FROM (" goes first and ")" last.
void GridSorgusuOlustur(const QList<TSorguSutunu>& Sutunlar, QStringList& SQL);

} // namespace GridBakiyeleri
