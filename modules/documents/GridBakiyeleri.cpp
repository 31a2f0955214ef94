/*
 * Adds row differences to a fixed-point running total and cuts a query down to the columns a grid
 * needs, finding a column's field name by stripping the view's name from its front.
 */
#include "modules/documents/GridBakiyeleri.h"

#include <cmath>

namespace GridBakiyeleri {

void TYuruyenToplam::Ekle(long double Fark) {
    // Each difference is rounded by itself before it is added: 1.23456 becomes 12345.6 and adds
    // 12346.
    fToplam += int64_t(std::llroundl(Fark * 10000.0L));
}

QString SutunAlanAdi(const QString& ViewAdi, const QString& SutunAdi) {
    if (!ViewAdi.isEmpty() && SutunAdi.startsWith(ViewAdi, Qt::CaseInsensitive))
        return SutunAdi.mid(ViewAdi.size());
    return SutunAdi;
}

void GridSorgusuOlustur(const QList<TSorguSutunu>& Sutunlar, QStringList& SQL) {
    QStringList adlar;
    for (const TSorguSutunu& s : Sutunlar) {
        if (s.Etiket == HicGetirme) continue;
        if (s.Etiket == HerZamanGetir || s.Gorunur || s.Gruplu) adlar << s.Ad;
    }
    SQL.prepend(QStringLiteral("Select ") + adlar.join(u',') + QStringLiteral(" FROM ("));
    SQL.append(QStringLiteral(")"));
}

} // namespace GridBakiyeleri
