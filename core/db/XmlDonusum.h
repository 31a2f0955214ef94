#pragma once
// Conversions of XML texts to values: ISO dates and times, "true"/"1", numbers with a "." decimal
// point. Each reads its value as text first.
#include "platform/types/DateTime.h"
#include "platform/types/FormatSettings.h"
#include "platform/types/Variant.h"

namespace XmlDonusum {

// "." decimal point, no thousands separator, no currency text.
const TFormatSettings& XmlBicimAyarlari();

bool XmlMetniBoolean(const Variant& Deger);        // "true" or "1", exactly
TDateTime XmlMetniTarih(const Variant& Deger);     // yyyy-mm-dd; invalid: 0
TDateTime XmlMetniTarihSaat(const Variant& Deger); // yyyy-mm-ddThh:nn:ss[.z]; invalid: 0
TDateTime XmlMetniSaat(const Variant& Deger);      // hh:nn:ss[.z]; invalid: 0
// Empty text or "0": 0; text that is no number raises EConvertError.
double XmlMetniSayi(const Variant& Deger);

} // namespace XmlDonusum
