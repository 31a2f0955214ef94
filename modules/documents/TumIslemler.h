#pragma once
// The work of the all-transactions list on one document: the soft cancel (the document stays
// with kind 66 and its former kind beside it), undoing it, and which screen a listed row opens.
// Header and lines change together in one transaction.
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace fb {
class Database;
}

namespace TumIslemler {

// The kind code of a cancelled document.
constexpr int IptalIslemKodu = 66;
// The kind code of an opening-balance row.
constexpr int DevirIslemKodu = 55;

// Marks the header and every line of IslemID cancelled: ISLEM_KODU 66 and ISLEM_KODU2 the header's
// former kind, in one transaction. False (nothing changed) for a document already cancelled or
// one that is not there.
bool BelgeyiIptalEt(fb::Database& Db, int IslemID);

// Gives the header and every line back the kind kept in the header's ISLEM_KODU2 (ISLEM_KODU2
// becomes 0) and builds the journal voucher again through the program's ledger, in one
// transaction. False (nothing changed) when the document is not cancelled.
bool IptalIsleminiGeriAl(fb::Database& Db, int IslemID);

// Removes the journal voucher of a cancelled document through the program's ledger.
void BelgeninFisiniSil(fb::Database& Db, int IslemID);

// What a listed row opens: the kind of the document screen and the row code (1 current account,
// 2 cash, 3 stock, 5 bank; 0 for a document).
struct TAcilacakBelge {
    int IslemKodu = 0;
    int SatirKodu = 0;
};

// A cancelled row opens its former kind; an opening-balance row the card its code names, and
// nothing when it names none.
std::optional<TAcilacakBelge> AcilacakBelge(int IslemKodu, int IslemKodu2, const QString& CariKod,
                                            const QString& StokKod, const QString& BankaKod,
                                            const QString& KasaKod);

// The columns of V_ISLEMLISTE in their order, each with the grid's value type ("String",
// "Currency", "Integer", "Float", "DateTime").
QList<std::pair<QString, const char*>> GorunumSutunlari(fb::Database& Db);

// The list's bounds; an empty one is open.
struct TIslemSuzgeci {
    QString CariKodu;
    TDateTime Tarih1, Tarih2, Vade1, Vade2, IslemTarihi1, IslemTarihi2;
};

// The rows of V_ISLEMLISTE within the bounds, newest first, each given as the values of Alanlar in
// that order (Null for an empty value). Alanlar are the view's column names; another name is
// refused (std::invalid_argument) before anything is read.
void IslemleriOku(fb::Database& Db, const QStringList& Alanlar, const TIslemSuzgeci& Suzgec,
                  const std::function<void(const QList<Variant>&)>& Satir);

} // namespace TumIslemler
