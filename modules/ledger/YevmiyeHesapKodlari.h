#pragma once
// Which accounts one line of a loaded document touches in its journal voucher, and with which
// amounts: up to seven roles (own account, VAT, VAT withholding, withholding tax, special
// consumption tax, free goods, special communication tax). Every code chosen is made sure of in
// the chart of accounts, with its missing parent levels.
#include "core/lib/KitaplikYevmiye.h"
#include "modules/ledger/HesapKodlari.h"
#include "modules/ledger/YevmiyeIslemDetay.h"

#include <functional>

namespace YevmiyeHesapKodlari {

// Fills Kodlar for the line SatirNo of Detay (cleared first). No message, no result; errors of
// the database while accounts are created reach the caller.
void YevmiyeHesapKodlariBelirle(const YevmiyeIslemDetay::TYevmiyeIslemDetay& Detay, int SatirNo,
                                Kitaplik::TMuhasebeHesapKodlari& Kodlar);

// Cheque and note templates expanded for the line (kind word "ÇEK" / "SENET", no default).
YevmiyeIslemDetay::THesapPlaniKodTanimi CekHesapKodunuCoz(const YevmiyeIslemDetay::TYevmiyeIslemDetay& Detay,
                                                          int SatirNo, const QString& Sablon);
YevmiyeIslemDetay::THesapPlaniKodTanimi
SenetHesapKodunuCoz(const YevmiyeIslemDetay::TYevmiyeIslemDetay& Detay, int SatirNo, const QString& Sablon);

// Normalises the role's code (two blanks become one, in one pass) and adds it to the chart with
// its missing parents when the account finder does not know it.
void YevmiyeHesabiDogrula(Kitaplik::TMuhasebeHesapKodu& Rol);

// The in-memory account finder of the running program (exact code); unset, every code counts as
// not found and the chart itself is asked.
using THesapBulucu = std::function<bool(const QString& Kod)>;
void HesapBulucuAyarla(THesapBulucu Bulucu);

// While one lives, YevmiyeHesabiDogrula looks codes up in Plan and adds missing ones there,
// instead of the finder and the chart's own committed transactions (one voucher build at a time).
class THesapPlaniKapsami {
public:
    explicit THesapPlaniKapsami(HesapKodlari::THesapPlani& Plan);
    ~THesapPlaniKapsami();
    THesapPlaniKapsami(const THesapPlaniKapsami&) = delete;
    THesapPlaniKapsami& operator=(const THesapPlaniKapsami&) = delete;

private:
    HesapKodlari::THesapPlani* fOnceki;
};

} // namespace YevmiyeHesapKodlari
