#pragma once
// What the document screen's commands open in other wings: the linked documents, the account's
// statements, the stock movements, the integrator's PDF of an e-archive invoice. Each wing sets its
// opener at start; an opener that is not set does nothing.
#include <QString>
#include <functional>

namespace FaturaEkrani {

extern std::function<void(int IslemID)> BagliBelgeleriGoster;
extern std::function<void(const QString& CariKodu)> CariHareketleriGoster;
extern std::function<void(const QString& CariKodu)> CariDetayliHareketleriGoster;
// An empty account code: the stock's movements with every account.
extern std::function<void(const QString& StokKodu, const QString& CariKodu)> StokHareketleriGoster;
// The outgoing invoice's PDF from the integrator by its UUID, shown; false when it could not be.
extern std::function<bool(const QString& UUID)> FaturaPDFIndirGoster;

} // namespace FaturaEkrani
