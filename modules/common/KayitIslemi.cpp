#include "modules/common/KayitIslemi.h"

#include "platform/firebird/FbError.h"
#include "platform/firebird/Transaction.h"

#include <algorithm>

namespace OrtakIslemler {

namespace {

// The server's general error code; with "cannot update erased record" it tells that the row we waited
// for was deleted by the transaction that held it (another save of the same document).
constexpr long GenelHata = 335544382;

} // namespace

QString BelgeMesgulMesaji() {
    return QStringLiteral(
        "Bu belge başka bir iş istasyonunda kaydedilmekte veya silinmektedir. Bekleme süresi "
        "doldu ve işleminiz yapılamadı; ekrandaki bilgileriniz korunmaktadır. Bir süre sonra "
        "yeniden deneyiniz.");
}

bool KayitCakismasi(const fb::FbError& e) {
    return e.HasCode(fb::gds::UpdateConflict) || e.HasCode(fb::gds::Deadlock) ||
           e.HasCode(fb::gds::LockConflict) || e.HasCode(fb::gds::LockTimeout) ||
           (e.HasCode(GenelHata) && e.ServerText().contains(QLatin1String("erased record")));
}

QStringList KayitIslemiParametreleri(int BeklemeSuresiMs) {
    // Read committed with waits: a second save of the same document or series waits for the first
    // to end instead of failing at once.
    return {QStringLiteral("write"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
            QStringLiteral("wait"),
            QStringLiteral("lock_timeout=%1").arg(std::max(1, BeklemeSuresiMs / 1000))};
}

QStringList AnlikKayitParametreleri(int BeklemeSuresiMs) {
    return {QStringLiteral("write"), QStringLiteral("concurrency"), QStringLiteral("wait"),
            QStringLiteral("lock_timeout=%1").arg(std::max(1, BeklemeSuresiMs / 1000))};
}

void KayitIslemiBaslat(fb::Transaction& Tr, int BeklemeSuresiMs) {
    Tr.TRParams = KayitIslemiParametreleri(BeklemeSuresiMs);
    Tr.StartTransaction();
}

} // namespace OrtakIslemler
