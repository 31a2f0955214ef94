#pragma once
// The lines of a telephone order as plain data (the cells of its lines grid) and their arithmetic:
// every amount exists on the local side and on the order's currency side, and one recalculation
// after a changed cell keeps a line consistent. Amounts are money rounded to 2 decimals where the
// calculation writes them; unit prices converted between the sides and derived rates are not
// rounded. An empty cell counts as 0; a divisor of 0 counts as 1.
#include "platform/types/Currency.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace TelefonSiparisiSatirlari {

// The cells of one line, named after the grid's columns.
struct TSiparisSatiri {
    QString StokKodu, Barkod, StokAdi, Aciklama, Depo, Birim, GenisAciklama;
    double Miktar = 0;
    double Fiyat = 0;                // local unit price
    double DovizFiyat = 0;           // currency unit price
    double DovizKuru = 0;            // the line's rate r; 0 (empty) counts as 1
    std::array<double, 4> IskOran{}; // chained discount rates in percent
    double KdvOran = 0, OtvOran = 0, StopajOran = 0;
    // Local side.
    Currency Tutar, IskTutar, AraToplam, KdvTutar, KdvTevkifat, OtvTutar, OzelIslem, Stopaj, GenelToplam;
    // Currency side.
    Currency DovizTutar, DovizIskTutar, DovizAraToplam, DovizKdvTutar, DovizKdvTevkifat, DovizOtvTutar,
        DovizOzelIslem, DovizStopaj, DovizGenelToplam;
    // The line's document currency kind (0 "Yerel Para", 1 "Döviz") and currency; empty until
    // the line is loaded from a stored order or filled from the order.
    std::optional<int> OrjinalBelge, DovizCinsi;

    bool operator==(const TSiparisSatiri&) const = default;
};

// The columns that start a recalculation; every other editable column is sDiger.
enum TSatirSutunu {
    sDiger,
    sMiktar,
    sFiyat,
    sTutar,
    sIskOran1,
    sIskOran2,
    sIskOran3,
    sIskOran4,
    sIskTutar,
    sOtvOran,
    sOtvTutar,
    sStopajOran,
    sStopaj,
    sKdvTutar,
    sOzelIslem,
    sGenelToplam,
    sDovizFiyat,
    sDovizTutar,
    sDovizIskTutar,
    sDovizOtvTutar,
    sDovizStopaj,
    sDovizKdvTutar,
    sDovizOzelIslem,
    sDovizGenelToplam,
};

// Recalculates the line after the cell of Sutun changed (the line already holds the new value).
// DovizBelge: the order's "Orjinal Belge" is "Döviz", so a changed quantity works from the
// currency price.
void SiparisSatirHesapla(TSiparisSatiri& Satir, TSatirSutunu Sutun, bool DovizBelge);

// The currency side from the local one (amounts / r, price / r) and the other way round.
void YereldenDovize(TSiparisSatiri& Satir);
void DovizdenYerele(TSiparisSatiri& Satir);

// The unit price before VAT and the first discount from a typed payable amount.
double FiyataGeriDon(Currency Odenecek, double KdvOran, double IlkIskontoOran, double Miktar);

// What a line takes of a stock card.
struct TStokBilgisi {
    QString Kodu, Adi, Birim;
    double SatisKdvOran = 0;
    bool KdvDahil = false; // the card's prices include VAT
    double PerakendeFiyat = 0, PerakendeFiyatDoviz = 0;
};
// Puts the stock on the line: code, name, unit, VAT rate, quantity 1 and the retail price (without
// VAT when the card's prices include it), then recalculates as for a changed quantity.
void StokSatiraYaz(TSiparisSatiri& Satir, const TStokBilgisi& Stok, bool DovizBelge);

// A line entered through the line-entry dialog carries only its local side: the currency side is
// filled from it at the line's rate.
void DiyalogSatiriniTamamla(TSiparisSatiri& Satir);

// The key under which equal lines are merged.
QString BirlestirmeAnahtari(const TSiparisSatiri& Satir);
// Merges lines of equal key into the first of them: quantity and every amount of both sides are
// added up (each tax with its currency twin); every other cell keeps the first line's value.
void SatirlariBirlestir(std::vector<TSiparisSatiri>& Satirlar);

// The order's totals: the footer sums of the lines.
struct TSiparisToplamlari {
    Currency Tutar, IskTutar, AraToplam, KdvTutar, OtvTutar, Stopaj, KdvTevkifat, OzelIslem, GenelToplam;
    Currency DovizTutar, DovizIskTutar, DovizAraToplam, DovizKdvTutar, DovizOtvTutar, DovizStopaj,
        DovizKdvTevkifat, DovizOzelIslem, DovizGenelToplam;
};
TSiparisToplamlari Toplamlar(const std::vector<TSiparisSatiri>& Satirlar);

// Exactly ten characters, each a digit 0 to 9.
bool TelefonNumarasiMi(const QString& Metin);

} // namespace TelefonSiparisiSatirlari
