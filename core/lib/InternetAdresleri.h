#pragma once
// The web tab's addresses: the form-post encoder, post data from name/value pairs, and the web
// search address (the typed text always percent-encoded as UTF-8 through QUrlQuery).
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace InternetAdresleri {

struct TNavParam {
    QString Ad, Deger;
};

// Letters, digits and ! $ ' ( ) * - . _ @ stay, a blank becomes "+", every other character is
// "%" and two lower-case hexadecimal digits per byte of its UTF-8 form ("ç" gives %c3%a7).
QString UrlKodla(const QString& Metin);

// "name=value" pairs joined with "&", the values encoded, the names as they are.
QByteArray PostVerisi(const QList<TNavParam>& Parametreler);

// Google's Turkish search page.
QUrl AramaSayfasi();
// The search page (path /search, hl=tr) for the text. The text goes as one query value,
// percent-encoded as UTF-8, the encoding the search page reads queries in.
QUrl AramaAdresi(const QString& Metin, const QUrl& Sayfa = AramaSayfasi());

// The header of a form post when the caller gives none: the content type, a line feed and a
// carriage return.
QString FormBasligi();
// The "Name: value" lines of a header text (lines end with a line feed or a carriage return;
// lines without a colon or a name are dropped).
QList<QPair<QByteArray, QByteArray>> BaslikSatirlari(const QString& Baslik);

} // namespace InternetAdresleri
