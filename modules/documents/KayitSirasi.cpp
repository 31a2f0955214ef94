#include "modules/documents/KayitSirasi.h"

#include "core/schema/OrtakIslemler.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QElapsedTimer>

namespace OrtakIslemler {

TKayitSirasi::TKayitSirasi(fb::Database& Db, int BeklemeSuresiMs)
    : fDb(Db), fBeklemeSuresiMs(BeklemeSuresiMs) {}

TKayitSirasi::~TKayitSirasi() {
    try {
        Birak();
    } catch (...) {
        // A lost connection has ended the turn already.
    }
}

void TKayitSirasi::BelgeSirasiAl(int IslemID) {
    AlanKilitle(BelgeSirasiAlani + (IslemID % BelgeSirasiSayisi + BelgeSirasiSayisi) % BelgeSirasiSayisi,
                BelgeMesgulMesaji());
}

void TKayitSirasi::SeriSirasiAl(int Alan) {
    AlanKilitle(Alan,
                QStringLiteral("Bu belge serisinden başka bir iş istasyonunda numara alınmaktadır. Bekleme "
                               "süresi doldu ve işleminiz yapılamadı; ekrandaki bilgileriniz "
                               "korunmaktadır. Bir süre sonra yeniden deneyiniz."));
}

void TKayitSirasi::Birak() {
    // Rolled back: the row is left as it was, so the next workstation's lock succeeds at once
    // instead of failing as an update conflict.
    if (fTr && fTr->InTransaction()) fTr->Rollback();
}

void TKayitSirasi::AlanKilitle(int Alan, const QString& Mesaj) {
    if (!fTr) fTr = std::make_unique<fb::Transaction>(&fDb);
    if (!fTr->InTransaction()) KayitIslemiBaslat(*fTr, fBeklemeSuresiMs);
    QElapsedTimer sure;
    sure.start();
    for (;;) {
        try {
            // Kept prepared in the caller's pool when one is active (the save chain's).
            TSorguKapsami q(fDb, fTr.get(),
                            QStringLiteral("UPDATE GNL_NUMARALAR SET DEGERI = DEGERI WHERE ALAN_NO = :ALAN"));
            q.St().ParamByName(QStringLiteral("ALAN"))->SetAsInteger(Alan);
            q.St().ExecQuery();
            const bool kilitli = q.St().RowsAffected() > 0;
            q.Bitir();
            if (kilitli) return;
            // The area's first use: its row is made in a short transaction of its own.
            GenelNumaraArttir(fDb, Alan);
        } catch (const fb::FbError& e) {
            if (e.HasCode(fb::gds::LockTimeout)) throw EBelgeMesgul(Mesaj);
            // A holder that wrote the row (a draw outside any turn) and committed: the statement
            // is run again on the committed row.
            if (!KayitCakismasi(e)) throw;
            if (sure.elapsed() > fBeklemeSuresiMs) throw EBelgeMesgul(Mesaj);
        }
    }
}

} // namespace OrtakIslemler
