#include "einvoice/ubl/UBLOnekKancasi.h"

#include <libxml/tree.h>

#include <cstring>
#include <memory>

namespace UBLOnekKancasi {

namespace {

const xmlChar* X(const char* s) {
    return reinterpret_cast<const xmlChar*>(s);
}

const QString kXmlDsig = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");

std::vector<std::pair<QString, QString>> gOnekler;
std::vector<QByteArray> gOneklerU8; // the same prefixes in UTF-8, for comparing with the tree
bool gKayitVar = false;

int onekSirasi(const QString& isimAlani) {
    for (size_t i = 0; i < gOnekler.size(); ++i)
        if (gOnekler[i].second == isimAlani) return int(i);
    return -1;
}

QString onekBul(const QString& isimAlani) {
    const int i = onekSirasi(isimAlani);
    return i < 0 ? QString() : gOnekler[size_t(i)].first;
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

// The registration and prefix that CocukBul found last for a node and name: creating the child that
// was not found asks for the same right after. Valid while the node's table is at the same place and
// size and the prefixes are unchanged; one per thread, since the hook is the process's.
struct TSonArama {
    const XMLBaglama::IXMLNode* Dugum = nullptr;
    QString Ad;
    const XMLBaglama::TCocukKaydi* Tablo = nullptr;
    size_t Boyut = 0;
    const XMLBaglama::TCocukKaydi* Kayit = nullptr;
    int Onek = -1;
    quint64 OnekSurumu = 0;
    quint64 NesneDonemi = 0;
};
quint64 gOnekSurumu = 1;
thread_local TSonArama gSonArama;

// The registration of `ad` on `dugum` and the index of its namespace's prefix (-1: none).
void kayitVeOnek(const XMLBaglama::IXMLNode& dugum, const QString& ad, const XMLBaglama::TCocukKaydi*& k,
                 int& o) {
    const std::vector<XMLBaglama::TCocukKaydi>& tablo = dugum.ChildRegistrations();
    TSonArama& s = gSonArama;
    if (s.Dugum == &dugum && s.Tablo == tablo.data() && s.Boyut == tablo.size() &&
        s.OnekSurumu == gOnekSurumu && s.NesneDonemi == XMLBaglama::NesneDonemi() && s.Ad == ad) {
        k = s.Kayit;
        o = s.Onek;
        return;
    }
    k = dugum.KayitBul(ad);
    o = k ? onekSirasi(k->IsimAlani) : -1;
    s = {&dugum, ad, tablo.data(), tablo.size(), k, o, gOnekSurumu, XMLBaglama::NesneDonemi()};
}

// The index of the prefix of a registration's namespace (-1: none), kept on the registration while the
// prefixes stay.
int kayitOneki(const XMLBaglama::TCocukKaydi& k) {
    if (k.KancaSurumu != gOnekSurumu) {
        k.KancaSirasi = onekSirasi(k.IsimAlani);
        k.KancaSurumu = gOnekSurumu;
    }
    return k.KancaSirasi;
}

// Whether a child of a registration with prefix `o` is named with it (and the texts for it in UTF-8).
bool onekliAd(const XMLBaglama::TCocukKaydi* k, int o) {
    return k && o >= 0 && !gOneklerU8[size_t(o)].isEmpty() && !gOneklerU8[size_t(o)].contains(':') &&
           k->IsimAlani != kXmlDsig;
}

// The child of `dugum` that the look-up of the registration `k` (-1 prefix: `o`) finds by the name `ad`
// (`onekli`: the name has a prefix of its own); `k` may be null.
xmlNode* cocukBul(const XMLBaglama::IXMLNode& dugum, const QString& ad, bool onekli,
                  const XMLBaglama::TCocukKaydi* k, int o) {
    const xmlNode* e = dugum.DOMNode();
    // Our prefix and the plain name (a name that has a prefix of its own never takes ours). The
    // texts in UTF-8 come from the registration and the prefix table: looking up builds nothing.
    if (o >= 0 && !onekli && !gOnekler[size_t(o)].first.isEmpty()) {
        const char* onekX = gOneklerU8[size_t(o)].constData();
        const char* adX = k->EtiketU8.constData();
        if (!k->EtiketU8.contains(':')) {
            // A plain registered name: both tries below ask for children of this local name, so
            // one pass answers them, ours first, else the first of another prefix.
            xmlNode* baska = nullptr;
            for (xmlNode* c = e->children; c; c = c->next) {
                if (c->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(c->name), adX))
                    continue;
                if (c->ns && c->ns->prefix &&
                    std::strcmp(reinterpret_cast<const char*>(c->ns->prefix), onekX) == 0)
                    return c;
                if (!baska) baska = c;
            }
            return baska;
        }
        for (xmlNode* c = e->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE && c->ns && c->ns->prefix &&
                xmlStrEqual(c->ns->prefix, X(onekX)) && xmlStrEqual(c->name, X(adX)))
                return c;
    }
    // By plain name in any namespace: received documents may use other prefixes.
    const QByteArray adB = (k && !onekli) ? k->EtiketU8 : ad.toUtf8();
    for (xmlNode* c = e->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE &&
            (XMLBaglama::NitelikliAdEsit(c, adB) || XMLBaglama::YerelAdEsit(c, adB)))
            return c;
    return nullptr;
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

    // The fast answer: a registered plain name whose namespace has a prefix of ours (the texts of the
    // registration and the prefix table, shared); anything else is answered through CocukAdi.
    void CocukAdiU8(const XMLBaglama::IXMLNode& dugum, const QString& ad, QByteArray& onek, QByteArray& yerel,
                    QByteArray& isimAlani) override {
        if (!ad.contains(QLatin1Char(':'))) {
            const XMLBaglama::TCocukKaydi* k;
            int o;
            kayitVeOnek(dugum, ad, k, o);
            if (onekliAd(k, o)) {
                onek = gOneklerU8[size_t(o)];
                yerel = k->EtiketU8;
                isimAlani = k->IsimAlaniU8;
                return;
            }
        }
        TXMLKanca::CocukAdiU8(dugum, ad, onek, yerel, isimAlani);
    }

    // CocukBul tries our prefix, the qualified name and the plain name in any namespace: nothing is left.
    bool CocukBulKesin() const override { return true; }

    _xmlNode* CocukBul(const XMLBaglama::IXMLNode& dugum, const QString& ad) override {
        const bool onekli = ad.contains(QLatin1Char(':'));
        const XMLBaglama::TCocukKaydi* k;
        int o;
        if (onekli) {
            k = dugum.KayitBul(yerelKisim(ad));
            o = k ? onekSirasi(k->IsimAlani) : -1;
        } else {
            kayitVeOnek(dugum, ad, k, o);
        }
        return cocukBul(dugum, ad, onekli, k, o);
    }

    // A registered plain name (the binding reaches a registration by its index): the same answers
    // from the registration, whose prefix is kept on it.
    bool KayitliCocukBul(const XMLBaglama::IXMLNode& dugum, const XMLBaglama::TCocukKaydi& k,
                         _xmlNode*& bulunan) override {
        bulunan = cocukBul(dugum, k.Etiket, false, &k, kayitOneki(k));
        return true;
    }

    bool KayitliCocukAdiU8(const XMLBaglama::IXMLNode&, const XMLBaglama::TCocukKaydi& k,
                           const QByteArray*& onek, const QByteArray*& yerel,
                           const QByteArray*& isimAlani) override {
        const int o = kayitOneki(k);
        if (!onekliAd(&k, o)) return false;
        onek = &gOneklerU8[size_t(o)];
        yerel = &k.EtiketU8;
        isimAlani = &k.IsimAlaniU8;
        return true;
    }
};

TUBLKanca gKanca;

} // namespace

void UBLOnekKancasiKur() {
    ++gOnekSurumu;
    gOnekler.clear();
    gOneklerU8.clear();
    gKayitVar = true;
    XMLBaglama::KancaAyarla(&gKanca);
}

void UBLOnekEkle(const QString& onek, const QString& isimAlani) {
    if (!gKayitVar) throw XMLBaglama::EXMLHata(QStringLiteral("Önek kaydı başlatılmadan önek eklenemez."));
    for (const auto& p : gOnekler)
        if (p.first == onek) throw EOnekTekrari(QStringLiteral("\"%1\" öneki zaten kayıtlı.").arg(onek));
    gOnekler.emplace_back(onek, isimAlani);
    gOneklerU8.push_back(onek.toUtf8());
    ++gOnekSurumu;
    XMLBaglama::KancaDegisti();
}

void UBLOnekKancasiKaldir() {
    if (XMLBaglama::Kanca() == &gKanca) XMLBaglama::KancaAyarla(nullptr);
    gOnekler.clear();
    gOneklerU8.clear();
    ++gOnekSurumu;
    gKayitVar = false;
    XMLBaglama::KancaDegisti();
}

bool KancaKurulu() {
    return XMLBaglama::Kanca() == &gKanca;
}

const std::vector<std::pair<QString, QString>>& Onekler() {
    return gOnekler;
}

} // namespace UBLOnekKancasi
