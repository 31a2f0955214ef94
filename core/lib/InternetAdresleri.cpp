/*
 * Builds form-post bodies, a search address and header pairs from plain text. PostVerisi relies on
 * UrlKodla for its values, while AramaAdresi leaves the encoding to Qt.
 */
#include "core/lib/InternetAdresleri.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>

namespace InternetAdresleri {

QString UrlKodla(const QString& Metin) {
    static const QByteArray kalan = "!$'()*-._@";
    QString s;
    for (const char c : Metin.toUtf8()) {
        // Where char is signed, bytes above 127 would be negative and print as eight hexadecimal
        // digits instead of two.
        const uchar u = uchar(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || kalan.contains(c))
            s += QLatin1Char(c);
        else if (c == ' ')
            s += QLatin1Char('+');
        else
            s += QStringLiteral("%%1").arg(uint(u), 2, 16, QLatin1Char('0'));
    }
    return s;
}

// An "&" or "=" inside a value becomes %26 or %3d, so it cannot split a pair; names get no such
// treatment.
QByteArray PostVerisi(const QList<TNavParam>& Parametreler) {
    QStringList p;
    for (const TNavParam& n : Parametreler)
        p << n.Ad + QLatin1Char('=') + UrlKodla(n.Deger);
    return p.join(QLatin1Char('&')).toUtf8();
}

QUrl AramaSayfasi() {
    return QUrl(QStringLiteral("https://www.google.com.tr/search"));
}

QUrl AramaAdresi(const QString& Metin, const QUrl& Sayfa) {
    QUrl u = Sayfa;
    // The given page supplies scheme and host; its own path and query are replaced.
    u.setPath(QStringLiteral("/search"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("hl"), QStringLiteral("tr"));
    // Fully encoded, so that "&", "#" or "+" in the text stay part of the search.
    q.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(Metin)));
    u.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return u;
}

QString FormBasligi() {
    return QStringLiteral("Content-Type: application/x-www-form-urlencoded\n\r");
}

QList<QPair<QByteArray, QByteArray>> BaslikSatirlari(const QString& Baslik) {
    QList<QPair<QByteArray, QByteArray>> r;
    for (const QString& satir :
         Baslik.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts)) {
        // The first colon divides, so "X: a:b" gives the value "a:b". Without a colon, left(-1)
        // returns the whole line, hence the test of i below.
        const qsizetype i = satir.indexOf(u':');
        const QString ad = satir.left(i).trimmed();
        if (i < 0 || ad.isEmpty()) continue;
        r.append({ad.toLatin1(), satir.mid(i + 1).trimmed().toUtf8()});
    }
    return r;
}

} // namespace InternetAdresleri
