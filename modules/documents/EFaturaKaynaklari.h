#pragma once
// What the e-invoice of a document reads from the database beyond the screen: the invoices a return
// document returns and the account's country.
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
} // namespace fb

namespace EFaturaKaynaklari {

struct TIadeEdilenFatura {
    QString BelgeNo;
    TDateTime Tarih;
};

// The invoices (sales and purchase) a return document was converted from, in id order: the sources
// given (a conversion not saved yet), else the headers marked as converted into the saved document
// `IslemID`. Other source kinds (dispatch notes, orders) are left out.
std::vector<TIadeEdilenFatura> IadeEdilenFaturalar(fb::Database& Db, const std::vector<int>& Kaynaklar,
                                                   int IslemID);

// The name of the account's country (CARI.ULKE) in the country list; "TÜRKİYE" when the account has
// none or the code is not in the list.
QString CariUlkeAdi(fb::Database& Db, const QString& CariKodu);

// The name of a country code of the country list; "TÜRKİYE" for an unknown code.
QString UlkeAdi(int UlkeKodu);

} // namespace EFaturaKaynaklari
