/*
 * Answers rate and withholding look-ups from two public maps that a test fills directly, with P
 * turning literals into amounts.
 */
#pragma once
// A line calculation's look-ups answered from memory: currency rates and withholding groups.
#include "modules/documents/FaturaSatiri.h"

#include <QMap>
#include <utility>

namespace BelgeTest {

// The text must parse as an amount, because the result is dereferenced unchecked.
inline Currency P(const char* metin) {
    return *Currency::tryParse(QString::fromLatin1(metin));
}

class TSahteSatirOkuyucu : public FaturaSatiri::TSatirHesapOkuyucu {
public:
    QMap<QString, Currency> Kurlar;
    QMap<QString, std::pair<int32_t, int32_t>> Tevkifatlar;
    Currency CariDovizKuru(const QString& DovizKodu) override {
        // TL needs no entry; a currency missing from the map yields a default Currency.
        if (DovizKodu == QLatin1String("TL")) return Currency(1);
        return Kurlar.value(DovizKodu);
    }
    bool KDVTevkifatOrani(const QString& Kod, int32_t& Carpan, int32_t& Bolen) override {
        // An unknown code leaves both outputs untouched.
        if (!Tevkifatlar.contains(Kod)) return false;
        Carpan = Tevkifatlar[Kod].first;
        Bolen = Tevkifatlar[Kod].second;
        return true;
    }
};

} // namespace BelgeTest
