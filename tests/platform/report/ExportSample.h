#pragma once
// Prepared pages built by hand for the output tests: a title, a header row and data rows on
// every page, with Turkish letters and the characters each format must escape.
#include "platform/report/PreparedReport.h"
#include <QString>

namespace sample {

inline report::PreparedItem text(double x, double y, double w, double h, const QString& t, bool bold = false,
                                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    report::PreparedItem item;
    item.kind = report::ItemKind::Text;
    item.rectMm = QRectF(x, y, w, h);
    item.text = t;
    item.font = QFont(QStringLiteral("DejaVu Sans"), 10);
    item.font.setBold(bold);
    item.alignment = align;
    return item;
}

// The data text of row `row` on page `page` (both from 0).
inline QString cellName(int page, int row) {
    return QStringLiteral("Müşteri %1-%2").arg(page + 1).arg(row + 1);
}

inline report::PreparedReport report(int pages = 3, int rowsPerPage = 4) {
    report::PreparedReport r;
    for (int p = 0; p < pages; ++p) {
        report::PreparedPage page;
        page.items.append(text(10, 10, 190, 8, QStringLiteral("Cari Listesi ĞİŞ"), true));
        page.items.append(text(10, 20, 30, 6, QStringLiteral("Kod"), true));
        page.items.append(text(40, 20, 100, 6, QStringLiteral("Ünvan"), true));
        page.items.append(text(140, 20, 50, 6, QStringLiteral("Tutar"), true, Qt::AlignRight | Qt::AlignTop));
        for (int i = 0; i < rowsPerPage; ++i) {
            const double y = 30 + i * 7;
            page.items.append(text(10, y, 30, 6, QStringLiteral("K%1").arg(p * 100 + i)));
            page.items.append(text(40, y, 100, 6, cellName(p, i)));
            page.items.append(text(140, y, 50, 6, QString::number((p + 1) * 1000 + i) + QStringLiteral(",50"),
                                   false, Qt::AlignRight | Qt::AlignTop));
        }
        // Characters the formats must escape.
        page.items.append(text(40, 30 + rowsPerPage * 7, 100, 6, QStringLiteral("O'Neil; \"Ltd\" <&> [x]")));
        page.items.append(text(10, 280, 190, 6, QStringLiteral("SAYFA-%1").arg(p + 1)));
        r.pages.append(page);
    }
    return r;
}

} // namespace sample
