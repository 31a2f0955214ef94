#include "einvoice/ubl/UBLOnekKancasi.h"

#include <libxml/tree.h>

#include <memory>

namespace UBLOnekKancasi {

namespace {

const QString kXmlDsig = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");

std::vector<std::pair<QString, QString>> gOnekler;
bool gKayitVar = false;

QString onekBul(const QString& isimAlani) {
    for (const auto& [onek, uri] : gOnekler)
        if (uri == isimAlani) return onek;
    return QString();
}

QString uriBul(const QString& onek) {
    for (const auto& [o, uri] : gOnekler)
        if (o == onek) return uri;
    return QString();
}

QString yerelKisim(const QString& ad) {
    const int i = ad.indexOf(QLatin1Char(':'));
    return i < 0 ? ad : ad.mid(i + 1);
}

class TUBLKanca final : public XMLBaglama::TXMLKanca {
public:
    QString KayitIsimAlani(const XMLBaglama::IXMLNode&, const XMLBaglama::TXMLNodeClass& sinif) override {
        const QString ad = QString::fromLatin1(sinif.ClassName);
        const int i = ad.lastIndexOf(QLatin1Char('_'));
        if (i < 0) return QString();
        const QString uri = uriBul(ad.mid(i + 1));
        return uri.isEmpty() ? QString() : uri;
    }

    void CocukAdi(const XMLBaglama::IXMLNode& dugum, const QString& ad, QString& nitelikliAd,
                  QString& isimAlani) override {
        const QString yerel = yerelKisim(ad);
        const XMLBaglama::TCocukKaydi* k = dugum.KayitBul(yerel);
        const QString onek = k ? onekBul(k->IsimAlani) : QString();
        if (!onek.isEmpty() && k->IsimAlani != kXmlDsig) {
            nitelikliAd = onek + QLatin1Char(':') + yerel;
            isimAlani = k->IsimAlani;
            return;
        }
        // Signature elements carry no prefix and take a default-namespace declaration.
        nitelikliAd = yerel;
        isimAlani = (k && !k->IsimAlani.isEmpty()) ? k->IsimAlani : dugum.NamespaceURI();
    }

    _xmlNode* CocukBul(const XMLBaglama::IXMLNode& dugum, const QString& ad) override {
        const XMLBaglama::TCocukKaydi* k = dugum.KayitBul(yerelKisim(ad));
        const QString onek = k ? onekBul(k->IsimAlani) : QString();
        const xmlNode* e = dugum.DOMNode();
        if (!onek.isEmpty()) {
            const QByteArray aranan = (onek + QLatin1Char(':') + ad).toUtf8();
            for (xmlNode* c = e->children; c; c = c->next)
                if (c->type == XML_ELEMENT_NODE && XMLBaglama::NitelikliAdEsit(c, aranan)) return c;
        }
        // By plain name in any namespace: received documents may use other prefixes.
        const QByteArray adB = ad.toUtf8();
        for (xmlNode* c = e->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE &&
                (XMLBaglama::NitelikliAdEsit(c, adB) || XMLBaglama::YerelAdEsit(c, adB)))
                return c;
        return nullptr;
    }
};

TUBLKanca gKanca;

} // namespace

void UBLOnekKancasiKur() {
    XMLBaglama::KancaAyarla(&gKanca);
    gOnekler.clear();
    gKayitVar = true;
}

void UBLOnekEkle(const QString& onek, const QString& isimAlani) {
    if (!gKayitVar) throw XMLBaglama::EXMLHata(QStringLiteral("Önek kaydı başlatılmadan önek eklenemez."));
    for (const auto& p : gOnekler)
        if (p.first == onek) throw EOnekTekrari(QStringLiteral("\"%1\" öneki zaten kayıtlı.").arg(onek));
    gOnekler.emplace_back(onek, isimAlani);
}

void UBLOnekKancasiKaldir() {
    if (XMLBaglama::Kanca() == &gKanca) XMLBaglama::KancaAyarla(nullptr);
    gOnekler.clear();
    gKayitVar = false;
}

bool KancaKurulu() {
    return XMLBaglama::Kanca() == &gKanca;
}

const std::vector<std::pair<QString, QString>>& Onekler() {
    return gOnekler;
}

} // namespace UBLOnekKancasi
