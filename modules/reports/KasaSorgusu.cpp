#include "modules/reports/KasaSorgusu.h"

namespace KasaSorgusu {

TKasaSorgusu::TKasaSorgusu(QString Sql) : TKosulluSorgu(std::move(Sql)) {
    // Constants, not parameters: the engine reads a constant once when the statement is prepared.
    fKosullar << QStringLiteral("TABLO_KODU = 2") << QStringLiteral("ISLEM_KODU <> 66");
}

void TKasaSorgusu::Kasa(const QString& KasaKodu) {
    if (KasaKodu.isEmpty()) return;
    // With a box its own index carries the query; the table code's index, over every cash row,
    // would only widen it.
    fKosullar[0] = QStringLiteral("TABLO_KODU + 0 = 2");
    Kosul(QStringLiteral("KASA_KOD = :pKasaKodu"));
    Param(QStringLiteral("pKasaKodu"), KasaKodu);
}

void TKasaSorgusu::Aralik(TDateTime Tarih1, TDateTime Tarih2) {
    if (!Tarih1.isEmpty()) {
        Kosul(QStringLiteral("TARIH >= :pTarih1"));
        Param(QStringLiteral("pTarih1"), Tarih1);
    }
    if (!Tarih2.isEmpty()) {
        Kosul(QStringLiteral("TARIH <= :pTarih2"));
        Param(QStringLiteral("pTarih2"), Tarih2);
    }
}

void TKasaSorgusu::Oncesi(TDateTime Tarih) {
    Kosul(QStringLiteral("TARIH < :pTarih1"));
    Param(QStringLiteral("pTarih1"), Tarih);
}

} // namespace KasaSorgusu
