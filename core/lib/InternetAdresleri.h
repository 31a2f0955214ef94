#pragma once
// The web tab's addresses: the form-post encoder, post data from name/value pairs, and the web
// search address (the typed text always percent-encoded as UTF-8 through QUrlQuery).
#include <QByteArray>
#include <QList>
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

// Google's Turkish search page for the text.
QUrl AramaAdresi(const QString& Metin);

} // namespace InternetAdresleri
