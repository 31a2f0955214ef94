/*
 * Reads the stored openings and then the cards over one read transaction, and works out the side,
 * rate and date of an opening document. AcilislariOku hands rows to the callbacks of its caller
 * and keeps nothing itself; openings come before cards, so the card callback can rely on what the
 * opening callback gathered.
 */
#include "modules/common/AcilisFisiOrtak.h"

#include "core/lib/Cevirmeler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QSet>

namespace AcilisFisiOrtak {

void AcilislariOku(fb::Database& Db, const TAcilisOkumasi& Okuma) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    {
        fb::Statement q(&Db, &o.Tr);
        q.SetSQL(Okuma.AcilisSql);
        q.ParamByName(QStringLiteral("KOD"))->SetAsInteger(ikAcilisDegeri);
        q.ParamByName(QStringLiteral("TABLO"))->SetAsInteger(Okuma.TabloKodu);
        q.ExecQuery();
        QSet<QString> okunan;
        for (; !q.Eof(); q.Next()) {
            QString kod = AlanOkuma::Metin(q.Fields(0));
            if (Okuma.KodKirp) kod = kod.trimmed();
            if (okunan.contains(kod)) continue; // the first opening of the card
            okunan.insert(kod);
            Okuma.Acilis(kod, q);
        }
        q.Close();
    }
    fb::Statement q(&Db, &o.Tr);
    q.SetSQL(Okuma.KartSql);
    q.ExecQuery();
    for (; !q.Eof(); q.Next())
        Okuma.Kart(q);
    q.Close();
}

TTarafliBakiye BakiyeTarafi(Currency Borc, Currency Alacak, Currency BorcDoviz, Currency AlacakDoviz) {
    TTarafliBakiye b;
    const bool borclu = Borc > Currency();
    b.Taraf = borclu ? tfBorclu : tfAlacakli;
    b.Tutar = borclu ? Borc : Alacak;
    b.TutarDoviz = borclu ? BorcDoviz : AlacakDoviz;
    // 3200 local against 100 in currency gives 32. With no currency amount the divisor becomes 1,
    // and with both sides 0 the result is a credit of 0 at rate 0.
    b.Kur = b.Tutar.toDouble() / Cevirmeler::SifirsaBir(b.TutarDoviz.toDouble());
    return b;
}

TDateTime BelgeTarihi(TDateTime AcilisTarihi, int CalismaYili) {
    if (!AcilisTarihi.isEmpty()) return DateTimeUtils::DateOf(AcilisTarihi);
    return DateTimeUtils::EncodeDate(CalismaYili, 1, 1);
}

} // namespace AcilisFisiOrtak
