/*
 * Turns a typed page range into zero-based indexes by collecting them in an ordered set, so
 * overlapping pieces such as "3,1-3" come out as 0, 1, 2. The result list is written only after
 * the whole text has parsed, so a failed call leaves it untouched.
 */
#include "platform/report/PageRange.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>

namespace report {

namespace {

void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

} // namespace

bool parsePageRange(const QString& range, int pageCount, QList<int>* pages, QString* error) {
    std::set<int> chosen;
    const QString text = range.trimmed();
    if (text.isEmpty()) {
        for (int i = 0; i < pageCount; ++i)
            chosen.insert(i);
    } else {
        // At most nine digits per number, so toInt() cannot overflow. An empty piece, as in
        // "1,,3", does not match and fails the whole range.
        static const QRegularExpression piece(QStringLiteral("^\\s*(\\d{1,9})\\s*(?:-\\s*(\\d{1,9})\\s*)?$"));
        for (const QString& part : text.split(QLatin1Char(','))) {
            const QRegularExpressionMatch m = piece.match(part);
            if (!m.hasMatch()) {
                setError(error, QStringLiteral("Sayfa aralığı hatalı: \"%1\". Örnek: 1,3,5-12").arg(range));
                return false;
            }
            const int from = m.captured(1).toInt();
            const int to = m.captured(2).isEmpty() ? from : m.captured(2).toInt();
            if (from < 1 || to < from) {
                setError(error, QStringLiteral("Sayfa aralığı hatalı: \"%1\". Örnek: 1,3,5-12").arg(range));
                return false;
            }
            // With 10 pages, "8-12" adds 7, 8 and 9.
            for (int n = from; n <= std::min(to, pageCount); ++n)
                chosen.insert(n - 1);
        }
    }
    if (pages) *pages = QList<int>(chosen.begin(), chosen.end());
    return true;
}

} // namespace report
