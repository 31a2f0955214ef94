/*
 * Binds a libxml2 tree to typed node objects: a class registers its child names, and each tree
 * node gets its object on first access, chosen by its parent's registrations. TXMLDocument owns
 * the tree and the node objects; Sarmala makes an object, stores it in the node's _private field
 * and runs its registrations, and CocukOlustur adds elements in the order of those registrations.
 * Cached child lists stay valid while the document's period and the parent's change count stand
 * still, so every change of children has to pass through CocuklarDegisti. A process-wide hook,
 * when set, decides how children are named and found. Removed nodes and replaced trees are kept
 * until the document goes, because callers may still hold node objects that point into them.
 */
#include "einvoice/ubl/XMLBaglama.h"
#include "platform/xml/XmlReader.h"

#include <QFile>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <libxml/dict.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

namespace XMLBaglama {

namespace {

// The hook in force for all documents of the process, or null. The pointer is borrowed: nothing
// here deletes it.
TXMLKanca* gKanca = nullptr;
// Raised whenever the hook or its rules change. KayitTablosu compares it, so a registration table
// made under earlier rules is not shared with nodes bound later.
quint64 gKancaSurumu = 1;
// Raised by Bosalt before a document frees its node objects. If a value noted earlier still equals
// it, no document has begun freeing objects since.
std::atomic<quint64> gNesneDonemi{1};
// Largest document accepted, in bytes: 64 MiB, that is 67,108,864 until AzamiBoyutAyarla changes
// it.
qint64 gAzamiBoyut = 64LL * 1024 * 1024;

// A null pointer gives a null QString and an empty text a non-null one. HasAttribute relies on
// that difference.
QString qs(const xmlChar* s) {
    return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}

// Takes over a string that libxml2 allocated.
QString qsFree(xmlChar* s) {
    QString r = qs(s);
    if (s) xmlFree(s);
    return r;
}

// The pointer is borrowed from `b`. In a call such as X(ad.toUtf8()) the temporary lives to the
// end of the full expression, so the result must not be stored beyond it.
const xmlChar* X(const QByteArray& b) {
    return reinterpret_cast<const xmlChar*>(b.constData());
}

bool elemanMi(const xmlNode* n) {
    return n && n->type == XML_ELEMENT_NODE;
}

QString yerelAd(const xmlNode* n) {
    return qs(n->name);
}

QString nitelikliAd(const xmlNode* n) {
    if (n->ns && n->ns->prefix && n->ns->prefix[0]) return qs(n->ns->prefix) + QLatin1Char(':') + qs(n->name);
    return qs(n->name);
}

QString isimAlaniOf(const xmlNode* n) {
    return (n->ns && n->ns->href) ? qs(n->ns->href) : QString();
}

// The QString counterpart of isimAlaniAyni, with the same indifference to case.
bool isimAlaniEsit(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A text in UTF-8 for one libxml2 call: a short one (the names and values of an invoice) on the
// stack, a long one or one with surrogates through QString::toUtf8.
class TKisaU8 {
public:
    // Encodes up to 96 UTF-16 units by hand: one byte below 0x80, two below 0x800, three above.
    // "ı" (0x131) becomes C4 B1 and "₺" (0x20BA) becomes E2 82 BA.
    explicit TKisaU8(const QString& s) {
        const qsizetype n = s.size();
        if (n <= kEnCok) {
            const char16_t* u = reinterpret_cast<const char16_t*>(s.constData());
            char* o = fYigin;
            bool tamam = true;
            for (qsizetype i = 0; i < n; ++i) {
                const char16_t c = u[i];
                if (c < 0x80) {
                    *o++ = char(c);
                } else if (c < 0x800) {
                    *o++ = char(0xC0 | (c >> 6));
                    *o++ = char(0x80 | (c & 0x3F));
                } else if (c >= 0xD800 && c < 0xE000) {
                    // A surrogate pair is one character of four bytes, which a loop over single
                    // units cannot form. The partial result is dropped and the whole text goes
                    // through toUtf8.
                    tamam = false;
                    break;
                } else {
                    *o++ = char(0xE0 | (c >> 12));
                    *o++ = char(0x80 | ((c >> 6) & 0x3F));
                    *o++ = char(0x80 | (c & 0x3F));
                }
            }
            if (tamam) {
                *o = 0;
                fVeri = fYigin;
                fUzunluk = int(o - fYigin);
                return;
            }
        }
        fYigin2 = s.toUtf8();
        fVeri = fYigin2.constData();
        fUzunluk = int(fYigin2.size());
    }
    // fVeri may point into the object's own fYigin, so a copy would point into the buffer of the
    // object it was copied from.
    TKisaU8(const TKisaU8&) = delete;
    TKisaU8& operator=(const TKisaU8&) = delete;
    // Valid while the object lives, and ended by a zero byte on both paths, as libxml2's string
    // calls need.
    const xmlChar* Veri() const { return reinterpret_cast<const xmlChar*>(fVeri); }
    int Uzunluk() const { return fUzunluk; }

private:
    static constexpr qsizetype kEnCok = 96;
    // Room for the worst case: 96 units of three bytes and the closing zero, 289 bytes.
    char fYigin[kEnCok * 3 + 1];
    QByteArray fYigin2;
    const char* fVeri = nullptr;
    int fUzunluk = 0;
};

// Splits at the first colon: "cbc:ID" gives "cbc" and "ID", while "ID" gives an empty prefix and
// "ID".
void adiAyir(const QString& ad, QString& onek, QString& yerel) {
    const int i = ad.indexOf(QLatin1Char(':'));
    if (i < 0) {
        onek.clear();
        yerel = ad;
    } else {
        onek = ad.left(i);
        yerel = ad.mid(i + 1);
    }
}

// Namespaces compare without case; the same spelling, by far the most common, is tested first (fast).
bool isimAlaniAyni(const xmlChar* ns, const QByteArray& aranan) {
    return std::strcmp(reinterpret_cast<const char*>(ns), aranan.constData()) == 0 ||
           xmlStrcasecmp(ns, X(aranan)) == 0;
}

// Compares a qualified name with an element without building a string. For "cbc:ID" and the prefix
// "cbc", `o` is 3: ad[3] has to be the colon and the rest, "ID", the local name. A prefixed
// element therefore does not match the bare name "ID".
bool nitelikliEsitB(const xmlNode* n, const char* ad, int uzunluk) {
    const xmlChar* onek = (n->ns && n->ns->prefix && n->ns->prefix[0]) ? n->ns->prefix : nullptr;
    if (!onek) return xmlStrEqual(n->name, reinterpret_cast<const xmlChar*>(ad));
    const int o = xmlStrlen(onek);
    // The length test comes first: it keeps ad[o] and the memcmp inside the name when the name is
    // shorter than the prefix.
    return uzunluk > o && ad[o] == ':' && std::memcmp(ad, onek, size_t(o)) == 0 &&
           xmlStrEqual(n->name, reinterpret_cast<const xmlChar*>(ad + o + 1));
}

// The registration that binds an element: namespace (case-insensitive; an empty one matches any) and
// the qualified or local name. Called for every node bound: the names are compared in place.
const TCocukKaydi* kayitEsle(const std::vector<TCocukKaydi>& kayitlar, const xmlNode* n,
                             int* sira = nullptr) {
    // An element without a namespace counts as having an empty one, so it matches just those
    // registrations that leave the namespace open.
    const xmlChar* ns = (n->ns && n->ns->href) ? n->ns->href : reinterpret_cast<const xmlChar*>("");
    const char* yerel = reinterpret_cast<const char*>(n->name);
    const xmlChar* onek = (n->ns && n->ns->prefix && n->ns->prefix[0]) ? n->ns->prefix : nullptr;
    const int o = onek ? xmlStrlen(onek) : 0;
    for (size_t i = 0; i < kayitlar.size(); ++i) {
        const TCocukKaydi& k = kayitlar[i];
        const char* e = k.EtiketU8.constData();
        // A label matches by local name alone, whatever the element's prefix, or by prefix and
        // local name together. Both "ID" and "cbc:ID" match <cbc:ID>. Testing the first character
        // spares most calls of strcmp.
        const bool ayni = (e[0] == yerel[0] && std::strcmp(e, yerel) == 0) ||
                          (onek && int(k.EtiketU8.size()) > o && e[o] == ':' &&
                           std::memcmp(e, onek, size_t(o)) == 0 && std::strcmp(e + o + 1, yerel) == 0);
        if (!ayni) continue;
        if (!k.IsimAlaniU8.isEmpty() && !isimAlaniAyni(ns, k.IsimAlaniU8)) continue;
        // The first match wins, so the order of registration decides between labels that fit the
        // same element. `sira` is left untouched when nothing matches.
        if (sira) *sira = int(i);
        return &k;
    }
    return nullptr;
}

// A new element `onek:yerel` (no prefix when `onek` is empty) in namespace `ns`, all in UTF-8, using a
// declaration in scope at `ebeveyn` where one fits and declaring it on the element otherwise.
xmlNode* yeniEleman(xmlDoc* doc, xmlNode* ebeveyn, const QByteArray& onek, const QByteArray& yerel,
                    const QByteArray& ns) {
    // The element is not linked yet, so declarations in scope have to be looked up from `ebeveyn`.
    // Linking it is the caller's task.
    xmlNode* e = xmlNewDocNode(doc, nullptr, X(yerel), nullptr);
    const xmlChar* onekX = onek.isEmpty() ? nullptr : X(onek);
    if (ns.isEmpty()) {
        // No namespace: undo a default namespace in scope, if any.
        if (onek.isEmpty() && elemanMi(ebeveyn)) {
            xmlNs* d = xmlSearchNs(doc, ebeveyn, nullptr);
            // Without xmlns="" the written element would fall into the parent's default namespace
            // when the text is read again.
            if (d && d->href && d->href[0]) xmlNewNs(e, reinterpret_cast<const xmlChar*>(""), nullptr);
        }
        return e;
    }
    // A root element has no parent element, so nothing is in scope and its namespace is declared
    // on the element itself.
    xmlNs* bulunan = elemanMi(ebeveyn) ? xmlSearchNs(doc, ebeveyn, onekX) : nullptr;
    // The prefix may be bound to another namespace further up. Declaring it again on the new
    // element hides the outer binding for this element and what lies below it. The comparison is
    // exact, so a different spelling also gets its own declaration.
    if (!bulunan || !bulunan->href ||
        std::strcmp(reinterpret_cast<const char*>(bulunan->href), ns.constData()))
        bulunan = xmlNewNs(e, X(ns), onekX);
    xmlSetNs(e, bulunan);
    return e;
}

// The qualified name `nitelikli` split at its first colon, in UTF-8.
void adiAyirU8(const QString& nitelikli, QByteArray& onek, QByteArray& yerel) {
    QString o, y;
    adiAyir(nitelikli, o, y);
    onek = o.toUtf8();
    yerel = y.toUtf8();
}

xmlNode* yeniEleman(xmlDoc* doc, xmlNode* ebeveyn, const QString& nitelikli, const QString& ns) {
    QByteArray onek, yerel;
    adiAyirU8(nitelikli, onek, yerel);
    return yeniEleman(doc, ebeveyn, onek, yerel, ns.toUtf8());
}

// Writes the markup of `n` and gives its UTF-8 text to `al` (a pointer and a length). The tree is UTF-8,
// so the text is written straight into the buffer, without an encoder's second copy.
template <class F> void serilestir(xmlNode* n, bool girinti, F al) {
    xmlBuffer* buf = xmlBufferCreate();
    xmlNodeDump(buf, n->doc, n, 0, girinti ? 1 : 0);
    // The buffer is freed right after this call, so `al` has to copy what it wants to keep.
    al(reinterpret_cast<const char*>(xmlBufferContent(buf)), qsizetype(xmlBufferLength(buf)));
    xmlBufferFree(buf);
}

QString serilestir(xmlNode* n, bool girinti) {
    QString r;
    serilestir(n, girinti, [&](const char* c, qsizetype uzunluk) { r = QString::fromUtf8(c, uzunluk); });
    return r;
}

IXMLNode* genelOlustur() {
    return new IXMLNode;
}

} // namespace

// The class of nodes that no registration claims, and of all nodes that are not elements.
const TXMLNodeClass GenelDugumSinifi{"TXMLNode", &genelOlustur};

// Null matches nothing. The name is in UTF-8 already, so a search over many children converts it
// once.
bool NitelikliAdEsit(const _xmlNode* dugum, const QByteArray& ad) {
    return dugum && nitelikliEsitB(dugum, ad.constData(), int(ad.size()));
}

bool YerelAdEsit(const _xmlNode* dugum, const QByteArray& ad) {
    return dugum && xmlStrEqual(dugum->name, X(ad));
}

// Default for hooks that answer in QString: asks CocukAdi and converts its answer. CocukOlustur
// needs the three parts in UTF-8.
void TXMLKanca::CocukAdiU8(const IXMLNode& dugum, const QString& ad, QByteArray& onek, QByteArray& yerel,
                           QByteArray& isimAlani) {
    QString nitelikli, ns;
    CocukAdi(dugum, ad, nitelikli, ns);
    adiAyirU8(nitelikli, onek, yerel);
    isimAlani = ns.toUtf8();
}

// False means "no answer", and KayitliCocuk then searches by name. True with a null node means
// that the hook looked and found nothing.
bool TXMLKanca::KayitliCocukBul(const IXMLNode&, const TCocukKaydi&, _xmlNode*&) {
    return false;
}

// False sends CocukOlustur to CocukAdiU8. A hook that returns true has to point the three
// references at byte arrays that outlive the creation of the element.
bool TXMLKanca::KayitliCocukAdiU8(const IXMLNode&, const TCocukKaydi&, const QByteArray*&, const QByteArray*&,
                                  const QByteArray*&) {
    return false;
}

// The version rises even when the same hook is set again or the hook is taken away, so later nodes
// build their registration tables under the new state.
void KancaAyarla(TXMLKanca* kanca) {
    gKanca = kanca;
    ++gKancaSurumu;
}

// For a hook whose rules changed while its address stayed the same, which a comparison of pointers
// would not notice.
void KancaDegisti() {
    ++gKancaSurumu;
}

TXMLKanca* Kanca() {
    return gKanca;
}

quint64 NesneDonemi() {
    return gNesneDonemi.load(std::memory_order_relaxed);
}

// ---------------------------------------------------------------- TXMLNodeList

int TXMLNodeList::Count() const {
    // Counts all child nodes, text and comments included, not just elements. The positions taken
    // by Node and Delete follow the same count.
    return int(fSahip->CocukIndeksi().size());
}

std::shared_ptr<IXMLNode> TXMLNodeList::Node(int indeks) const {
    xmlNode* k = fSahip->CocukAt(indeks);
    if (!k) throw EXMLListeIndeksi(QStringLiteral("Liste indeksi sınırların dışında (%1).").arg(indeks));
    return fSahip->fBelge->Sarmala(k)->Ref();
}

// Finds or creates: a missing child is made at its place in registration order when automatic
// creation is on and the node is not read-only. Otherwise it throws. FindNode returns null instead
// and creates nothing.
std::shared_ptr<IXMLNode> TXMLNodeList::Node(const QString& ad) const {
    if (xmlNode* k = fSahip->CocukAra(ad)) return fSahip->fBelge->Sarmala(k)->Ref();
    if (!(fSahip->fBelge->Options() & doNodeAutoCreate) || fSahip->fSaltOkunur)
        throw EXMLDugumBulunamadi(QStringLiteral("\"%1\" düğümü bulunamadı.").arg(ad));
    return fSahip->fBelge->Sarmala(fSahip->CocukOlustur(ad, -1, true))->Ref();
}

std::shared_ptr<IXMLNode> TXMLNodeList::FindNode(const QString& ad) const {
    xmlNode* k = fSahip->CocukAra(ad);
    return k ? fSahip->fBelge->Sarmala(k)->Ref() : nullptr;
}

// Goes straight over the children without asking the hook. The local name must match exactly, the
// namespace without regard to case, and the first match is returned.
std::shared_ptr<IXMLNode> TXMLNodeList::FindNode(const QString& yerel, const QString& isimAlani) const {
    for (xmlNode* k = fSahip->fDugum ? fSahip->fDugum->children : nullptr; k; k = k->next)
        if (elemanMi(k) && yerelAd(k) == yerel && isimAlaniEsit(isimAlaniOf(k), isimAlani))
            return fSahip->fBelge->Sarmala(k)->Ref();
    return nullptr;
}

std::shared_ptr<IXMLNode> TXMLNodeList::First() const {
    return Count() > 0 ? Node(0) : nullptr;
}

std::shared_ptr<IXMLNode> TXMLNodeList::Last() const {
    const int c = Count();
    return c > 0 ? Node(c - 1) : nullptr;
}

int TXMLNodeList::IndexOf(const IXMLNode& dugum) const {
    int i = 0;
    for (xmlNode* k = fSahip->fDugum ? fSahip->fDugum->children : nullptr; k; k = k->next, ++i)
        if (k == dugum.DOMNode()) return i;
    return -1;
}

void TXMLNodeList::Delete(int indeks) {
    xmlNode* k = fSahip->CocukAt(indeks);
    if (!k) throw EXMLListeIndeksi(QStringLiteral("Liste indeksi sınırların dışında (%1).").arg(indeks));
    // The node is unlinked from the tree, but one that has a node object is not freed, so
    // references to it stay usable.
    fSahip->fBelge->Kopar(k);
}

int TXMLNodeList::Remove(const IXMLNode& dugum) {
    const int i = IndexOf(dugum);
    if (i >= 0) Delete(i);
    return i;
}

void TXMLNodeList::Clear() {
    // Kopar unlinks the first child, which moves `children` on to the next, so the loop ends with
    // an empty list.
    while (fSahip->fDugum && fSahip->fDugum->children)
        fSahip->fBelge->Kopar(fSahip->fDugum->children);
}

// ---------------------------------------------------------------- IXMLNode

IXMLNode::~IXMLNode() = default;

std::shared_ptr<IXMLNode> IXMLNode::Ref() const {
    // The pointer shares ownership of the document while pointing at the node. Holding one node
    // keeps the whole document alive, and dropping the last reference destroys the document, not
    // the node alone. The document must therefore itself be held by a shared_ptr.
    return std::shared_ptr<IXMLNode>(fBelge->shared_from_this(), const_cast<IXMLNode*>(this));
}

// The collection stands on its owner's tree node and has none of its own. It keeps raw pointers to
// the owner and the class, so both have to outlive it.
void IXMLNode::KoleksiyonBagla(IXMLNodeCollection* k, IXMLNode* sahip, const QString& ogeAdi,
                               const TXMLNodeClass& sinif) {
    k->fDugum = sahip->fDugum;
    k->fBelge = sahip->fBelge;
    k->fSinif = &sinif;
    k->fSahip = sahip;
    k->fOgeAdi = ogeAdi;
}

const std::vector<TCocukKaydi>& IXMLNode::ChildRegistrations() const {
    // One empty list for all nodes without registrations, so that a reference can be returned in
    // either case.
    static const std::vector<TCocukKaydi> bos;
    return fKayitlar ? *fKayitlar : bos;
}

// Gives the node a table of its own, holding the entries it has confirmed so far. With 5 shared
// entries and 3 confirmed, the copy has 3 and the next registration becomes its fourth. The shared
// table stays as it is for the other nodes.
void IXMLNode::KayitlariAyir() {
    const auto bas = fKayitlar->begin();
    fKayitlar = std::make_shared<std::vector<TCocukKaydi>>(bas, bas + std::ptrdiff_t(fPaylasilanSira));
    fPaylasimli = false;
}

void IXMLNode::RegisterChildNode(const QString& etiket, const TXMLNodeClass& sinif,
                                 const QString& isimAlani) {
    // While the table is shared, a registration is not stored but checked against the next entry.
    // Nodes of one class mostly repeat the same calls, so they all use one table. The first
    // difference makes KayitlariAyir copy the confirmed part.
    if (fPaylasimli) {
        const std::vector<TCocukKaydi>& v = *fKayitlar;
        if (fPaylasilanSira < v.size()) {
            const TCocukKaydi& k = v[fPaylasilanSira];
            // The generated classes register with literals: the same text is mostly the same data.
            const bool ayniEtiket =
                (k.Etiket.constData() == etiket.constData() && k.Etiket.size() == etiket.size()) ||
                k.Etiket == etiket;
            // An empty namespace is accepted against a filled one: the entry's namespace was
            // worked out for the same class, hook version and element namespace, so working it out
            // again would give the same.
            if (k.Sinif == &sinif && ayniEtiket && (isimAlani.isEmpty() || k.IsimAlani == isimAlani)) {
                ++fPaylasilanSira;
                return;
            }
        }
        KayitlariAyir();
    }
    if (!fKayitlar) fKayitlar = std::make_shared<std::vector<TCocukKaydi>>();
    QString ns = isimAlani;
    if (ns.isEmpty() && gKanca) {
        ns = gKanca->KayitIsimAlani(*this, sinif);
        // A null answer, unlike an empty one, means the hook has no opinion, and the node's own
        // namespace is taken. Without a hook an empty namespace stays empty and matches any.
        if (ns.isNull()) ns = NamespaceURI();
    }
    TCocukKaydi k{etiket, &sinif, ns, etiket.toUtf8(), ns.toUtf8()};
    // IlkAdli marks the first registration of a name written without a prefix. A second "ID", or
    // an "ID" after "cbc:ID", does not get it, since a search by name would meet the earlier entry
    // first. KayitAt relies on this.
    k.IlkAdli = !etiket.contains(QLatin1Char(':'));
    for (const TCocukKaydi& onceki : *fKayitlar)
        if (k.IlkAdli && (onceki.Etiket == etiket || onceki.Etiket.endsWith(QLatin1Char(':') + etiket)))
            k.IlkAdli = false;
    fKayitlar->push_back(std::move(k));
}

// Treats `kayit` as a hint of where `ad` was registered and checks it: the label must be the same
// and the first of its name. A wrong hint gives null, and the callers fall back to the name.
const TCocukKaydi* IXMLNode::KayitAt(const QString& ad, int kayit) const {
    if (!fKayitlar || kayit < 0 || size_t(kayit) >= fKayitlar->size()) return nullptr;
    const TCocukKaydi& k = (*fKayitlar)[size_t(kayit)];
    const bool ayni =
        (k.Etiket.constData() == ad.constData() && k.Etiket.size() == ad.size()) || k.Etiket == ad;
    return (ayni && k.IlkAdli) ? &k : nullptr;
}

IXMLNode* IXMLNode::KayitliCocuk(const QString& ad, int kayit) {
    const TCocukKaydi* k = elemanMi(fDugum) ? KayitAt(ad, kayit) : nullptr;
    xmlNode* c = nullptr;
    const bool cevap = k && gKanca && gKanca->KayitliCocukBul(*this, *k, c);
    // When the hook gave no answer, or found nothing and does not claim its search to be final,
    // the search by name decides. `cevap` is true just when a hook exists, so the second test may
    // call it.
    if (!cevap || (!c && !gKanca->CocukBulKesin())) c = CocukAra(ad);
    if (!c) {
        if (!(fBelge->Options() & doNodeAutoCreate) || fSaltOkunur)
            throw EXMLDugumBulunamadi(QStringLiteral("\"%1\" düğümü bulunamadı.").arg(ad));
        // Handing over the confirmed registration and its position spares CocukOlustur from
        // matching the names again.
        c = CocukOlustur(ad, -1, true, k, kayit);
    }
    return fBelge->Sarmala(c);
}

// Compares the whole label and ignores the namespace; the first entry wins.
const TCocukKaydi* IXMLNode::KayitBul(const QString& yerel) const {
    for (const TCocukKaydi& k : ChildRegistrations())
        if (k.Etiket == yerel) return &k;
    return nullptr;
}

// Searches in up to three steps: the hook, then the name as written, prefix included, and last the
// local name within the parent's own namespace. A hook whose search is final ends it after the
// first step.
_xmlNode* IXMLNode::CocukAra(const QString& ad) const {
    if (!elemanMi(fDugum)) return nullptr;
    if (gKanca) {
        if (xmlNode* k = gKanca->CocukBul(*this, ad)) return k;
        if (gKanca->CocukBulKesin()) return nullptr;
    }
    const QByteArray adB = ad.toUtf8();
    for (xmlNode* k = fDugum->children; k; k = k->next)
        if (elemanMi(k) && NitelikliAdEsit(k, adB)) return k;
    const xmlChar* bos = reinterpret_cast<const xmlChar*>("");
    const xmlChar* ns = (fDugum->ns && fDugum->ns->href) ? fDugum->ns->href : bos;
    // Lets a bare "ID" find <cbc:ID> when the parent is in the same namespace as well. A child
    // with that local name in a different namespace is passed over.
    for (xmlNode* k = fDugum->children; k; k = k->next)
        if (elemanMi(k) && YerelAdEsit(k, adB) && xmlStrEqual(k->ns ? k->ns->href : bos, ns)) return k;
    return nullptr;
}

// The count is kept in the node object, since the tree node has no field for it. A node without an
// object gives 0, and its changes raise the document's period instead.
quint64 IXMLNode::CocukSurumu(const _xmlNode* dugum) {
    const IXMLNode* w = dugum ? static_cast<const IXMLNode*>(dugum->_private) : nullptr;
    return w ? w->fCocukSurumu : 0;
}

const std::vector<_xmlNode*>& IXMLNode::CocukIndeksi() const {
    const quint64 donem = fBelge->Donem();
    const quint64 surum = CocukSurumu(fDugum);
    // The list is made again when either number has moved: the period covers changes to the
    // document as a whole, the count those of this parent's children. The returned reference shows
    // the new content after the next rebuild, so don't walk it while changing children.
    if (fCocukIndeksiDonemi != donem || fCocukIndeksiSurumu != surum) {
        fCocukIndeksi.clear();
        for (xmlNode* k = fDugum ? fDugum->children : nullptr; k; k = k->next)
            fCocukIndeksi.push_back(k);
        fCocukIndeksiDonemi = donem;
        fCocukIndeksiSurumu = surum;
    }
    return fCocukIndeksi;
}

_xmlNode* IXMLNode::CocukAt(int indeks) const {
    const auto& v = CocukIndeksi();
    // Out of range gives null, which Node and Delete turn into an exception and CocukOlustur into
    // an append.
    return (indeks >= 0 && indeks < int(v.size())) ? v[size_t(indeks)] : nullptr;
}

_xmlNode* IXMLNode::CocukOlustur(const QString& ad, int indeks, bool kayitSirasi, const TCocukKaydi* kayit,
                                 int kayitSira) {
    if (!elemanMi(fDugum))
        throw EXMLHata(QStringLiteral("\"%1\" düğümü eleman olmayan bir düğüme eklenemez.").arg(ad));
    QByteArray onek, yerel, ns;
    const QByteArray *onekP = &onek, *yerelP = &yerel, *nsP = &ns;
    if (gKanca) {
        if (!kayit || !gKanca->KayitliCocukAdiU8(*this, *kayit, onekP, yerelP, nsP)) {
            // Points back to the local arrays, because a hook that declined may already have moved
            // the pointers.
            onekP = &onek, yerelP = &yerel, nsP = &ns;
            gKanca->CocukAdiU8(*this, ad, onek, yerel, ns);
        }
    } else {
        QString o, y;
        adiAyir(ad, o, y);
        onek = o.toUtf8();
        yerel = y.toUtf8();
        const TCocukKaydi* k = KayitBul(y);
        // Without a hook the namespace comes from the registration of the local name, or else from
        // the parent.
        ns = (k && !k->IsimAlani.isEmpty()) ? k->IsimAlaniU8 : NamespaceURI().toUtf8();
    }
    xmlNode* e = yeniEleman(fDugum->doc, fDugum, *onekP, *yerelP, *nsP);

    xmlNode* once = nullptr; // the node the new element goes before; none: appended
    if (indeks >= 0) {
        once = CocukAt(indeks);
    } else if (kayitSirasi) {
        // Registration order is schema order: the new element goes after the last child whose
        // registration does not come later, so members reached out of order still write in schema
        // order. Scanning from the end keeps writing in order cheap.
        int yeniSira = -1;
        const std::vector<TCocukKaydi>& kayitlar = ChildRegistrations();
        // A known registration is the one the element's name matches: it was named after it.
        const bool kayitli =
            kayit ? (yeniSira = kayitSira, true) : kayitEsle(kayitlar, e, &yeniSira) != nullptr;
        // Notes for SinifBul, which is about to bind this very element: the position is known
        // here, so the names need no second comparison. The table's address and size are noted to
        // tell whether it is still the same table.
        fBelge->fYeniDugum = e;
        fBelge->fYeniKayitlar = &kayitlar;
        fBelge->fYeniKayitSayisi = kayitlar.size();
        fBelge->fYeniSira = kayitli ? yeniSira : -1;
        if (kayitli) {
            // With children at positions 0, 2 and 5 and a new element at 3, the scan passes 5,
            // stops at 2 and inserts before 5. An equal position stops it too, so repeated
            // elements keep the order in which they were added.
            for (xmlNode* k = fDugum->last; k; k = k->prev) {
                int sira = -1;
                // Text, comments and elements without a registration have no position. They are
                // stepped over and do not end the scan.
                if (!elemanMi(k)) continue;
                // The position of the element added last is remembered, so adding in order
                // compares no names. It counts just for the same table at the same size and in the
                // same period.
                if (k == fSonEklenen && fSonEklenenKayitlar == &kayitlar &&
                    fSonEklenenKayitSayisi == kayitlar.size() && fSonEklenenDonemi == fBelge->Donem())
                    sira = fSonEklenenSira;
                else if (!kayitEsle(kayitlar, k, &sira))
                    continue;
                if (sira <= yeniSira) break;
                once = k;
            }
            fSonEklenen = e;
            fSonEklenenDonemi = fBelge->Donem();
            fSonEklenenKayitlar = &kayitlar;
            fSonEklenenKayitSayisi = kayitlar.size();
            fSonEklenenSira = yeniSira;
        }
    }
    if (once)
        xmlAddPrevSibling(once, e);
    else
        xmlAddChild(fDugum, e);
    // Has to follow the linking and has to run for every insertion, or cached lists would miss the
    // new element.
    fBelge->CocuklarDegisti(fDugum);
    return e;
}

QString IXMLNode::Attribute(const QString& ad) const {
    if (!elemanMi(fDugum)) return QString();
    QString onek, yerel;
    adiAyir(ad, onek, yerel);
    if (!onek.isEmpty()) {
        const QByteArray o = onek.toUtf8();
        if (xmlNs* ns = xmlSearchNs(fDugum->doc, fDugum, X(o)))
            return qsFree(xmlGetNsProp(fDugum, X(yerel.toUtf8()), ns->href));
    }
    // Reached for plain names and for prefixes that are not declared. The latter are looked up by
    // their full text, which is how SetAttribute stores them. A missing attribute gives a null
    // string.
    return qsFree(xmlGetNoNsProp(fDugum, X(ad.toUtf8())));
}

void IXMLNode::SetAttribute(const QString& ad, const QString& deger) {
    if (!elemanMi(fDugum)) return;
    // libxml2 keeps namespace declarations apart from attributes, so "xmlns" and "xmlns:x" go to
    // DeclareNamespace.
    if (ad == QLatin1String("xmlns")) {
        DeclareNamespace(QString(), deger);
        return;
    }
    if (!ad.contains(QLatin1Char(':'))) { // the common case: a plain name
        const TKisaU8 a(ad), v(deger);
        xmlSetNsProp(fDugum, nullptr, a.Veri(), v.Veri());
        return;
    }
    QString onek, yerel;
    adiAyir(ad, onek, yerel);
    if (onek == QLatin1String("xmlns")) {
        DeclareNamespace(yerel, deger);
        return;
    }
    const QByteArray v = deger.toUtf8();
    if (!onek.isEmpty()) {
        const QByteArray o = onek.toUtf8();
        if (xmlNs* ns = xmlSearchNs(fDugum->doc, fDugum, X(o))) {
            xmlSetNsProp(fDugum, ns, X(yerel.toUtf8()), X(v));
            return;
        }
    }
    // An undeclared prefix stays part of the attribute's name, where Attribute finds it again.
    xmlSetNsProp(fDugum, nullptr, X(ad.toUtf8()), X(v));
}

QString IXMLNode::AttributeNS(const QString& yerel, const QString& isimAlani) const {
    if (!elemanMi(fDugum)) return QString();
    if (isimAlani.isEmpty()) return qsFree(xmlGetNoNsProp(fDugum, X(yerel.toUtf8())));
    return qsFree(xmlGetNsProp(fDugum, X(yerel.toUtf8()), X(isimAlani.toUtf8())));
}

void IXMLNode::SetAttributeNS(const QString& nitelikli, const QString& isimAlani, const QString& deger) {
    if (!elemanMi(fDugum)) return;
    QString onek, yerel;
    adiAyir(nitelikli, onek, yerel);
    const QByteArray v = deger.toUtf8();
    if (isimAlani.isEmpty()) {
        xmlSetNsProp(fDugum, nullptr, X(yerel.toUtf8()), X(v));
        return;
    }
    const QByteArray nsB = isimAlani.toUtf8();
    xmlNs* ns = xmlSearchNsByHref(fDugum->doc, fDugum, X(nsB));
    // An attribute without a prefix is in no namespace, so a default declaration of the same
    // address cannot serve. A prefixed one is added, under "NS1" when the caller gave no prefix.
    if (!ns || !ns->prefix) {
        const QByteArray o = (onek.isEmpty() ? QStringLiteral("NS1") : onek).toUtf8();
        ns = xmlNewNs(fDugum, X(nsB), X(o));
    }
    xmlSetNsProp(fDugum, ns, X(yerel.toUtf8()), X(v));
}

bool IXMLNode::HasAttribute(const QString& ad) const {
    // An attribute that is present but empty counts as present, since its value is empty and not
    // null.
    return !Attribute(ad).isNull();
}

bool IXMLNode::HasAttributeNS(const QString& yerel, const QString& isimAlani) const {
    return !AttributeNS(yerel, isimAlani).isNull();
}

std::vector<std::pair<QString, QString>> IXMLNode::AttributeNodes() const {
    std::vector<std::pair<QString, QString>> r;
    if (!elemanMi(fDugum)) return r;
    // Namespace declarations do not appear in the result: libxml2 holds them in nsDef, not among
    // the properties.
    for (xmlAttr* a = fDugum->properties; a; a = a->next) {
        QString ad = qs(a->name);
        if (a->ns && a->ns->prefix) ad = qs(a->ns->prefix) + QLatin1Char(':') + ad;
        r.emplace_back(ad, qsFree(xmlNodeListGetString(fDugum->doc, a->children, 1)));
    }
    return r;
}

// A missing child gives a null string and is not created, whereas SetChildValue goes through Node
// and may create it.
QString IXMLNode::ChildValue(const QString& ad) {
    auto n = ChildNodes().FindNode(ad);
    return n ? n->NodeValue() : QString();
}

QString IXMLNode::ChildValue(int indeks) {
    return ChildNodes().Node(indeks)->NodeValue();
}

void IXMLNode::SetChildValue(const QString& ad, const QString& deger) {
    ChildNodes().Node(ad)->SetNodeValue(deger);
}

bool IXMLNode::HasChildNodes() const {
    return fDugum && fDugum->children;
}

bool IXMLNode::IsTextElement() const {
    if (!elemanMi(fDugum)) return false;
    xmlNode* k = fDugum->children;
    // True for exactly one child that is text or CDATA. An empty element, or text next to a
    // comment, gives false.
    return k && !k->next && (k->type == XML_TEXT_NODE || k->type == XML_CDATA_SECTION_NODE);
}

QString IXMLNode::LocalName() const {
    if (!fDugum) return QString();
    if (fDugum->type == XML_ELEMENT_NODE || fDugum->type == XML_ATTRIBUTE_NODE) return yerelAd(fDugum);
    return NodeName();
}

QString IXMLNode::NamespaceURI() const {
    if (!fDugum || (fDugum->type != XML_ELEMENT_NODE && fDugum->type != XML_ATTRIBUTE_NODE)) return QString();
    return isimAlaniOf(fDugum);
}

QString IXMLNode::NodeName() const {
    if (!fDugum) return QString();
    switch (fDugum->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
        return nitelikliAd(fDugum);
    case XML_TEXT_NODE:
        return QStringLiteral("#text");
    case XML_CDATA_SECTION_NODE:
        return QStringLiteral("#cdata-section");
    case XML_COMMENT_NODE:
        return QStringLiteral("#comment");
    case XML_DOCUMENT_NODE:
        return QStringLiteral("#document");
    default:
        return qs(fDugum->name);
    }
}

TNodeType IXMLNode::NodeType() const {
    if (!fDugum) return TNodeType::Other;
    switch (fDugum->type) {
    case XML_ELEMENT_NODE:
        return TNodeType::Element;
    case XML_ATTRIBUTE_NODE:
        return TNodeType::Attribute;
    case XML_TEXT_NODE:
        return TNodeType::Text;
    case XML_CDATA_SECTION_NODE:
        return TNodeType::CData;
    case XML_ENTITY_REF_NODE:
        return TNodeType::EntityRef;
    case XML_PI_NODE:
        return TNodeType::ProcessingInstr;
    case XML_COMMENT_NODE:
        return TNodeType::Comment;
    case XML_DOCUMENT_NODE:
        return TNodeType::Document;
    default:
        return TNodeType::Other;
    }
}

QString IXMLNode::NodeValue() const {
    if (!fDugum) return QString();
    // For an element the text of its direct children alone is joined, unlike xmlNodeGetContent,
    // which descends: <a>x<b>y</b>z</a> gives "xz".
    if (fDugum->type != XML_ELEMENT_NODE) return qsFree(xmlNodeGetContent(fDugum));
    QString r;
    bool metinVar = false;
    for (xmlNode* k = fDugum->children; k; k = k->next)
        if (k->type == XML_TEXT_NODE || k->type == XML_CDATA_SECTION_NODE) {
            r += qs(k->content);
            metinVar = true;
        }
    return metinVar ? r : QString();
}

void IXMLNode::SetNodeValue(const QString& deger) {
    if (!fDugum) return;
    const TKisaU8 v(deger);
    if (fDugum->type != XML_ELEMENT_NODE) {
        xmlNodeSetContentLen(fDugum, v.Veri(), v.Uzunluk());
        return;
    }
    // Setting a value replaces all children, elements included.
    while (fDugum->children)
        fBelge->Kopar(fDugum->children);
    // The text goes into the node as it is, and "&" or "<" are escaped when the tree is written.
    // An empty value leaves the element without a text node.
    if (!deger.isEmpty()) xmlAddChild(fDugum, xmlNewDocTextLen(fDugum->doc, v.Veri(), v.Uzunluk()));
    fBelge->CocuklarDegisti(fDugum);
}

void IXMLNode::SetNodeValue(double deger) {
    // Fifteen significant digits hide the rounding noise of a double: 0.1 + 0.2 is written as
    // "0.3".
    SetNodeValue(QString::number(deger, 'g', 15));
}

std::shared_ptr<IXMLNode> IXMLNode::ParentNode() const {
    // The root element gives null: its parent is the document, which is not offered as a node.
    if (!fDugum || !fDugum->parent || fDugum->parent->type == XML_DOCUMENT_NODE) return nullptr;
    return fBelge->Sarmala(fDugum->parent)->Ref();
}

QString IXMLNode::Prefix() const {
    if (fDugum && (fDugum->type == XML_ELEMENT_NODE || fDugum->type == XML_ATTRIBUTE_NODE) && fDugum->ns)
        return qs(fDugum->ns->prefix);
    return QString();
}

QString IXMLNode::XML() const {
    if (!fDugum) return QString();
    return serilestir(fDugum, fBelge->Options() & doNodeAutoIndent);
}

// Splits the UTF-8 text at its line breaks and decodes line by line, so no QString of the whole
// document is needed. "a\nb" gives two lines, and a closing line break gives an empty last one.
QStringList IXMLNode::XMLSatirlari() const {
    if (!fDugum) return QStringList{QString()};
    QStringList satirlar;
    // No line break falls inside a character of UTF-8.
    serilestir(fDugum, fBelge->Options() & doNodeAutoIndent, [&](const char* p, qsizetype uzunluk) {
        if (uzunluk == 0) {
            satirlar.append(QString());
            return;
        }
        const char* const son = p + uzunluk;
        satirlar.reserve(uzunluk / 32); // about a line's length
        for (;;) {
            const char* s = static_cast<const char*>(std::memchr(p, '\n', size_t(son - p)));
            if (!s) {
                satirlar.append(QString::fromUtf8(p, son - p));
                break;
            }
            satirlar.append(QString::fromUtf8(p, s - p));
            p = s + 1;
        }
    });
    return satirlar;
}

// Appends when `indeks` is negative or past the end. Registration order is not applied here,
// unlike for children created by name through the list.
std::shared_ptr<IXMLNode> IXMLNode::AddChild(const QString& ad, int indeks) {
    return fBelge->Sarmala(CocukOlustur(ad, indeks, false))->Ref();
}

std::shared_ptr<IXMLNode> IXMLNode::AddChild(const QString& ad, const QString& isimAlani, bool onekUret,
                                             int indeks) {
    if (gKanca) // the prefix rules name the child; the namespace asked for is not used
        return AddChild(ad, indeks);
    if (!elemanMi(fDugum))
        throw EXMLHata(QStringLiteral("\"%1\" düğümü eleman olmayan bir düğüme eklenemez.").arg(ad));
    QString nitelikli = ad;
    if (onekUret && !ad.contains(QLatin1Char(':')) && !isimAlani.isEmpty()) {
        // If the namespace is declared as "cbc", the name "ID" becomes "cbc:ID". An empty answer
        // stands for both an undeclared and a default namespace, and "NS1" is used for either.
        QString onek = FindNamespaceDecl(isimAlani);
        if (onek.isEmpty()) onek = QStringLiteral("NS1");
        nitelikli = onek + QLatin1Char(':') + ad;
    }
    xmlNode* e = yeniEleman(fDugum->doc, fDugum, nitelikli, isimAlani);
    xmlNode* once = indeks >= 0 ? CocukAt(indeks) : nullptr;
    if (once)
        xmlAddPrevSibling(once, e);
    else
        xmlAddChild(fDugum, e);
    fBelge->CocuklarDegisti(fDugum);
    return fBelge->Sarmala(e)->Ref();
}

void IXMLNode::DeclareNamespace(const QString& onek, const QString& isimAlani) {
    if (!elemanMi(fDugum)) return;
    // A declaration may move elements below into another namespace, and so out of a list.
    fBelge->CocuklarDegisti(nullptr);
    const QByteArray o = onek.toUtf8();
    const QByteArray u = isimAlani.toUtf8();
    // An existing declaration is changed in place. Elements refer to this xmlNs record, so all
    // that use it move to the new namespace together.
    for (xmlNs* ns = fDugum->nsDef; ns; ns = ns->next) {
        if (qs(ns->prefix) == onek || (onek.isEmpty() && !ns->prefix)) {
            // The record owns its address text and libxml2 frees it later, so the old text is
            // released and the new one has to be a libxml2 copy.
            xmlFree(const_cast<xmlChar*>(ns->href));
            ns->href = xmlStrdup(X(u));
            return;
        }
    }
    xmlNewNs(fDugum, X(u), onek.isEmpty() ? nullptr : X(o));
}

QString IXMLNode::FindNamespaceURI(const QString& onek) const {
    if (!elemanMi(fDugum)) return QString();
    const QByteArray o = onek.toUtf8();
    xmlNs* ns = xmlSearchNs(fDugum->doc, fDugum, onek.isEmpty() ? nullptr : X(o));
    return ns ? qs(ns->href) : QString();
}

QString IXMLNode::FindNamespaceDecl(const QString& isimAlani) const {
    if (!elemanMi(fDugum)) return QString();
    xmlNs* ns = xmlSearchNsByHref(fDugum->doc, fDugum, X(isimAlani.toUtf8()));
    if (!ns) return QString();
    // An empty, non-null string means the namespace is declared as the default one; null means it
    // is not declared in scope.
    return ns->prefix ? qs(ns->prefix) : QStringLiteral("");
}

std::shared_ptr<IXMLNode> IXMLNode::NextSibling() const {
    return (fDugum && fDugum->next) ? fBelge->Sarmala(fDugum->next)->Ref() : nullptr;
}

std::shared_ptr<IXMLNode> IXMLNode::PreviousSibling() const {
    return (fDugum && fDugum->prev) ? fBelge->Sarmala(fDugum->prev)->Ref() : nullptr;
}

// ---------------------------------------------------------------- IXMLNodeCollection

const std::vector<_xmlNode*>& IXMLNodeCollection::Ogeler() const {
    // Collects the owner's children that carry the item name, the right namespace and the
    // registered class. The result is cached under the same two numbers as CocukIndeksi.
    const xmlNode* sahip = fSahip->DOMNode();
    const quint64 donem = fSahip->fBelge->Donem();
    const quint64 surum = IXMLNode::CocukSurumu(sahip);
    if (fOgeIndeksiDonemi == donem && fOgeIndeksiSurumu == surum) return fOgeIndeksi;
    std::vector<_xmlNode*>& r = fOgeIndeksi;
    r.clear();
    fOgeIndeksiDonemi = donem;
    fOgeIndeksiSurumu = surum;
    if (!elemanMi(sahip)) return r;
    const TCocukKaydi* k = fSahip->KayitBul(fOgeAdi);
    const QByteArray ad = fOgeAdi.toUtf8();
    // An item name without a registered namespace is looked for in the owner's own namespace.
    const QByteArray ns = (k && !k->IsimAlani.isEmpty()) ? k->IsimAlaniU8 : fSahip->NamespaceURI().toUtf8();
    const xmlNs* uyan = nullptr;
    // Needed next to `uyan`, because a child without a namespace has a null `ns` too and would
    // otherwise pass unchecked as the first one.
    bool bos = true; // no namespace matched yet
    for (xmlNode* c = sahip->children; c; c = c->next) {
        if (!elemanMi(c) || !xmlStrEqual(c->name, X(ad))) continue;
        if (bos || c->ns != uyan) { // children mostly share one declaration: compare it only once
            if (!isimAlaniAyni(c->ns && c->ns->href ? c->ns->href : X(QByteArray("")), ns)) continue;
            uyan = c->ns;
            bos = false;
        }
        // Binds the child if that has not happened yet. An element of the right name that was
        // bound to another class is no item of this list. Without a registration the name and
        // namespace decide alone.
        if (k && fSahip->fBelge->Sarmala(c)->fSinif != k->Sinif) continue;
        r.push_back(c);
    }
    return r;
}

int IXMLNodeCollection::Count() const {
    return int(Ogeler().size());
}

std::shared_ptr<IXMLNode> IXMLNodeCollection::ItemNode(int indeks) const {
    const auto& ogeler = Ogeler();
    if (indeks < 0 || indeks >= int(ogeler.size()))
        throw EXMLListeIndeksi(QStringLiteral("Liste indeksi sınırların dışında (%1).").arg(indeks));
    IXMLNode* w = fSahip->fBelge->Sarmala(ogeler[size_t(indeks)]);
    w->fKoleksiyon = const_cast<IXMLNodeCollection*>(this);
    return w->Ref();
}

std::shared_ptr<IXMLNode> IXMLNodeCollection::Nodes(int indeks) const {
    return ItemNode(indeks);
}

std::shared_ptr<IXMLNode> IXMLNodeCollection::AddItem() {
    if (fOgeAdi.isEmpty()) throw EXMLOgeAdiYok(QStringLiteral("Listenin öğe adı tanımlı değil."));
    // Null when the noted position does not fit the name; CocukOlustur then matches by name. The
    // new item comes after the existing items of the same registration.
    const TCocukKaydi* k = fSahip->KayitAt(fOgeAdi, fOgeKaydi);
    IXMLNode* w = fSahip->fBelge->Sarmala(fSahip->CocukOlustur(fOgeAdi, -1, true, k, fOgeKaydi));
    w->fKoleksiyon = this;
    return w->Ref();
}

// `indeks` is a position among all child nodes of the owner, as CocukAt counts them, and
// registration order is not applied. Past the end the item is appended.
std::shared_ptr<IXMLNode> IXMLNodeCollection::InsertItem(int indeks) {
    if (fOgeAdi.isEmpty()) throw EXMLOgeAdiYok(QStringLiteral("Listenin öğe adı tanımlı değil."));
    IXMLNode* w = fSahip->fBelge->Sarmala(fSahip->CocukOlustur(fOgeAdi, indeks, false));
    w->fKoleksiyon = this;
    return w->Ref();
}

void IXMLNodeCollection::Clear() {
    const std::vector<_xmlNode*> ogeler = Ogeler(); // a copy: each removal renews the index
    for (xmlNode* n : ogeler)
        fSahip->fBelge->Kopar(n);
}

void IXMLNodeCollection::Delete(int indeks) {
    const auto& ogeler = Ogeler();
    if (indeks < 0 || indeks >= int(ogeler.size()))
        throw EXMLListeIndeksi(QStringLiteral("Liste indeksi sınırların dışında (%1).").arg(indeks));
    fSahip->fBelge->Kopar(ogeler[size_t(indeks)]);
}

// Returns the position the node had among the items, or -1 when it is not one of them, in which
// case nothing changes.
int IXMLNodeCollection::Remove(const IXMLNode& dugum) {
    const auto& ogeler = Ogeler();
    for (size_t i = 0; i < ogeler.size(); ++i)
        if (ogeler[i] == dugum.DOMNode()) {
            fSahip->fBelge->Kopar(ogeler[i]);
            return int(i);
        }
    return -1;
}

// Memory of a document's node objects: bump allocation from large blocks, freed with the document.
// A node object is freed with its document and not before, so its memory is never given back
// one object at a time.
class TDugumHavuzu {
public:
    void* Ayir(std::size_t boyut) {
        // Rounds up to a multiple of 16, so 40 bytes take 48 and each object starts as well
        // aligned as its block. What is left of a block is given up when a request does not fit.
        boyut = (boyut + 15) & ~std::size_t(15);
        if (fKalan < boyut) {
            // Small documents take little: blocks grow from 4 KB to 256 KB.
            const std::size_t blok =
                std::max(boyut, std::size_t(4096) << std::min<std::size_t>(fBloklar.size(), 6));
            fBloklar.emplace_back(new std::byte[blok]);
            fUc = fBloklar.back().get();
            fKalan = blok;
        }
        void* p = fUc;
        fUc += boyut;
        fKalan -= boyut;
        return p;
    }

private:
    // Freeing the blocks runs no destructors, so all objects in them have to be destroyed first.
    // Bosalt keeps that order.
    std::vector<std::unique_ptr<std::byte[]>> fBloklar;
    std::byte* fUc = nullptr;
    std::size_t fKalan = 0;
};

// ---------------------------------------------------------------- TXMLDocument

TXMLDocument::TXMLDocument() = default;

// The shared_ptr made here is what shared_from_this in IXMLNode::Ref builds on.
std::shared_ptr<TXMLDocument> TXMLDocument::Olustur() {
    return std::shared_ptr<TXMLDocument>(new TXMLDocument);
}

TXMLDocument::~TXMLDocument() {
    Bosalt();
}

void TXMLDocument::Bosalt() {
    // Raised before the first object goes, so that a pointer noted under the old value is
    // recognised as stale.
    gNesneDonemi.fetch_add(1, std::memory_order_relaxed);
    fYeniDugum = nullptr;
    // Destroys the objects while the pool still holds their memory. The swaps further down release
    // the storage of the lists themselves.
    fSarmalar.clear();
    fEmekliler.clear();
    // The large blocks (the lists of node objects, the pool) go before the tree's many small ones:
    // freeing a large block merges every small free block the allocator holds at that moment.
    std::vector<std::unique_ptr<IXMLNode>>().swap(fSarmalar);
    std::vector<std::unique_ptr<IXMLNode>>().swap(fEmekliler);
    fHavuz.reset(); // no node object of the pool is left
    // Detached nodes use the document's dictionary: free them before the document.
    for (xmlNode* n : fKopuklar)
        xmlFreeNode(n);
    fKopuklar.clear();
    if (fDoc) xmlFreeDoc(fDoc);
    fDoc = nullptr;
    // The replaced trees come last as well, because nodes detached from them were freed above and
    // used their dictionaries too.
    for (xmlDoc* d : fEskiAgaclar)
        xmlFreeDoc(d);
    fEskiAgaclar.clear();
}

// Retires the current tree without freeing it. Loading again and switching the document off both
// pass here.
void TXMLDocument::EskiAgaciBirak() {
    if (!fDoc) return;
    // Node objects that callers may still hold keep their tree until the document goes.
    NodeObjeleriniBirak();
    fEskiAgaclar.push_back(fDoc);
    fDoc = nullptr;
}

qint64 TXMLDocument::AzamiBoyut() {
    return gAzamiBoyut;
}

void TXMLDocument::AzamiBoyutAyarla(qint64 bayt) {
    gAzamiBoyut = bayt;
}

// Does nothing when the document is already in the wanted state, so SetVersion and
// CreateDocumentElement can call it freely.
void TXMLDocument::SetActive(bool aktif) {
    if (aktif && !fDoc) {
        fDoc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
        // Names in a dictionary of the document, as a parsed document has them: one copy of each.
        fDoc->dict = xmlDictCreate();
    } else if (!aktif && fDoc) {
        EskiAgaciBirak();
    }
}

void TXMLDocument::YukleBayt(const QByteArray& metin, const char* kodlama) {
    xmlDoc* d = nullptr;
    try {
        xml::ReadOptions secenek;
        secenek.MaxBytes = gAzamiBoyut;
        secenek.Encoding = kodlama;
        // Reads the new text before the old tree is given up, so the document is unchanged when
        // reading fails. release() hands the tree over to this document.
        d = xml::ReadDocument(metin, secenek).release();
    } catch (const xml::XmlError& e) {
        throw EXMLAyristirma(e.message());
    }
    EskiAgaciBirak();
    fDoc = d;
    // In a loaded document, asking for a missing child throws instead of quietly adding an empty
    // element.
    fSecenekler &= ~unsigned(doNodeAutoCreate);
}

void TXMLDocument::LoadFromXML(const QByteArray& metin) {
    YukleBayt(metin, nullptr);
}

void TXMLDocument::LoadFromXML(const QString& metin) {
    // The bytes are UTF-8 by now, whatever encoding the text's own XML declaration names, so the
    // encoding is stated.
    YukleBayt(metin.toUtf8(), "UTF-8");
}

void TXMLDocument::LoadFromFile(const QString& dosyaYolu) {
    QFile f(dosyaYolu);
    if (!f.open(QIODevice::ReadOnly))
        throw EXMLAyristirma(QStringLiteral("XML dosyası açılamadı: %1").arg(dosyaYolu));
    if (f.size() > gAzamiBoyut)
        throw EXMLAyristirma(
            QStringLiteral("XML belgesi izin verilen boyutu (%1 bayt) aşıyor.").arg(gAzamiBoyut));
    // One byte more than allowed is asked for: a file that has grown since the size check then
    // exceeds the reader's limit and is not cut off unnoticed.
    YukleBayt(f.read(gAzamiBoyut + 1), nullptr);
}

QString TXMLDocument::Version() const {
    return fDoc ? qs(fDoc->version) : QString();
}

void TXMLDocument::SetVersion(const QString& surum) {
    SetActive(true);
    if (fDoc->version) xmlFree(const_cast<xmlChar*>(fDoc->version));
    // The document frees its version text itself, so it needs a copy allocated by libxml2.
    fDoc->version = xmlStrdup(X(surum.toUtf8()));
}

QString TXMLDocument::XML() const {
    if (!fDoc) return QString();
    QString r =
        QStringLiteral("<?xml version=\"%1\"").arg(Version().isEmpty() ? QStringLiteral("1.0") : Version());
    if (fDoc->encoding) r += QStringLiteral(" encoding=\"%1\"").arg(qs(fDoc->encoding));
    if (fDoc->standalone == 1) r += QStringLiteral(" standalone=\"yes\"");
    r += QStringLiteral("?>\n");
    const bool girinti = fSecenekler & doNodeAutoIndent;
    // Comments and processing instructions beside the root element are top-level nodes too, and
    // each is written on a line of its own.
    for (xmlNode* n = fDoc->children; n; n = n->next)
        r += serilestir(n, girinti) + QLatin1Char('\n');
    return r;
}

QByteArray TXMLDocument::SaveToXML() const {
    if (!fDoc) return QByteArray();
    xmlBuffer* buf = xmlBufferCreate();
    const char* kodlama = fDoc->encoding ? reinterpret_cast<const char*>(fDoc->encoding) : "UTF-8";
    xmlSaveCtxt* ctx = xmlSaveToBuffer(buf, kodlama, (fSecenekler & doNodeAutoIndent) ? XML_SAVE_FORMAT : 0);
    xmlSaveDoc(ctx, fDoc);
    // Closing flushes the remaining output into the buffer, so the buffer may be read only after
    // it.
    xmlSaveClose(ctx);
    QByteArray r(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return r;
}

void TXMLDocument::SaveToFile(const QString& dosyaYolu) const {
    QFile f(dosyaYolu);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(SaveToXML()) < 0)
        throw EXMLHata(QStringLiteral("XML dosyası yazılamadı: %1").arg(dosyaYolu));
}

std::shared_ptr<IXMLNode> TXMLDocument::DocumentElement() {
    if (!fDoc) return nullptr;
    xmlNode* kok = xmlDocGetRootElement(fDoc);
    return kok ? Sarmala(kok)->Ref() : nullptr;
}

void TXMLDocument::RegisterDocBinding(const QString& etiket, const TXMLNodeClass& sinif,
                                      const QString& isimAlani) {
    for (TCocukKaydi& k : fBelgeKayitlari)
        if (k.Etiket == etiket && k.IsimAlani == isimAlani) {
            // The same label and namespace replace the earlier class. A root that already has its
            // node object keeps it until the objects are released.
            k.Sinif = &sinif;
            return;
        }
    fBelgeKayitlari.push_back({etiket, &sinif, isimAlani, etiket.toUtf8(), isimAlani.toUtf8()});
}

std::shared_ptr<IXMLNode> TXMLDocument::CreateDocumentElement(const QString& etiket,
                                                              const QString& isimAlani) {
    SetActive(true);
    if (xmlDocGetRootElement(fDoc)) throw EXMLHata(QStringLiteral("Belgenin zaten bir kök elemanı var."));
    xmlNode* e = yeniEleman(fDoc, nullptr, etiket, isimAlani);
    xmlDocSetRootElement(fDoc, e);
    return Sarmala(e)->Ref();
}

void TXMLDocument::NodeObjeleriniBirak() {
    // Invalidates every cached list of the document, also those inside the retired objects.
    ++fDonem;
    // Element nodes are bound anew; other nodes keep their (class-free) node objects.
    for (auto& w : fSarmalar) {
        xmlNode* n = w->fDugum;
        if (n && n->type == XML_ELEMENT_NODE && n->_private == w.get()) n->_private = nullptr;
        // Retired objects are kept, not deleted: pointers from Ref share ownership of the document
        // and would not keep a single object alive.
        fEmekliler.push_back(std::move(w));
    }
    fSarmalar.clear();
}

// Finds the table shared by nodes of one class, under one hook version and in one element
// namespace. All three belong to the key because the namespace of a registration can be derived
// from them. The returned pointer leads into a vector, so it holds until the next table of that
// class is added.
std::shared_ptr<std::vector<TCocukKaydi>>* TXMLDocument::KayitTablosu(const TXMLNodeClass* sinif,
                                                                      _xmlNode* dugum, bool ekle) {
    const xmlChar* ns = (elemanMi(dugum) && dugum->ns && dugum->ns->href)
                            ? dugum->ns->href
                            : reinterpret_cast<const xmlChar*>("");
    std::vector<TKayitTablosu>& tablolar = fKayitTablolari[sinif];
    for (TKayitTablosu& t : tablolar)
        if (t.Kanca == gKanca && t.KancaSurumu == gKancaSurumu &&
            std::strcmp(reinterpret_cast<const char*>(ns), t.IsimAlani.constData()) == 0)
            return &t.Kayitlar;
    if (!ekle) return nullptr;
    // The new entry starts without a table; Sarmala fills it.
    tablolar.push_back({gKanca, gKancaSurumu, QByteArray(reinterpret_cast<const char*>(ns)), nullptr});
    return &tablolar.back().Kayitlar;
}

const TXMLNodeClass* TXMLDocument::SinifBul(_xmlNode* dugum) {
    if (!elemanMi(dugum)) return &GenelDugumSinifi;
    xmlNode* ebeveyn = dugum->parent;
    const TCocukKaydi* k = nullptr;
    if (!ebeveyn || ebeveyn->type == XML_DOCUMENT_NODE)
        k = kayitEsle(fBelgeKayitlari, dugum);
    else if (elemanMi(ebeveyn)) {
        // The parent has to be bound first, as its registrations name the classes of its children.
        // Binding a deep node thus binds its ancestors up to the root.
        const std::vector<TCocukKaydi>& kayitlar = Sarmala(ebeveyn)->ChildRegistrations();
        // The shortcut noted by CocukOlustur counts just for that element and an unchanged table.
        // -1 says that no registration matched, so no search is needed either.
        if (dugum == fYeniDugum && &kayitlar == fYeniKayitlar && kayitlar.size() == fYeniKayitSayisi)
            k = fYeniSira >= 0 ? &kayitlar[size_t(fYeniSira)] : nullptr;
        else
            k = kayitEsle(kayitlar, dugum);
    }
    fYeniDugum = nullptr;
    return k ? k->Sinif : &GenelDugumSinifi;
}

namespace {
// Carries the pool to operator new, which the class's factory calls without knowing the document.
// Being per thread, it keeps documents bound on different threads apart.
thread_local TDugumHavuzu* gHavuz = nullptr; // while a document makes a node object
// One byte would do for the mark; 16 keep the object behind it aligned.
constexpr std::size_t kHavuzBasligi = 16;    // before each object: whether it came from a pool
} // namespace

// A 200-byte object asks for 216 bytes, which the pool rounds to 224. Outside Sarmala's factory
// call gHavuz is null and the object comes from the heap.
void* IXMLNode::operator new(std::size_t boyut) {
    std::byte* p;
    if (gHavuz) {
        p = static_cast<std::byte*>(gHavuz->Ayir(boyut + kHavuzBasligi));
        p[0] = std::byte{1};
    } else {
        p = static_cast<std::byte*>(::operator new(boyut + kHavuzBasligi));
        p[0] = std::byte{0};
    }
    return p + kHavuzBasligi;
}

void IXMLNode::operator delete(void* q) noexcept {
    if (!q) return;
    std::byte* p = static_cast<std::byte*>(q) - kHavuzBasligi;
    // Memory from a pool is left alone, as it goes with the pool's blocks. The mark lies before
    // the object, so the destructor has not touched it.
    if (p[0] == std::byte{0}) ::operator delete(p);
}

// Returns the node's one object, making it on first access. `dugum` must not be null, and the
// document keeps ownership of the result.
IXMLNode* TXMLDocument::Sarmala(_xmlNode* dugum) {
    if (dugum->_private) return static_cast<IXMLNode*>(dugum->_private);
    const TXMLNodeClass* sinif = SinifBul(dugum);
    if (!fHavuz) fHavuz = std::make_unique<TDugumHavuzu>();
    // The previous value is put back, not null, and also when the factory throws, so nested calls
    // and later allocations get the right source.
    TDugumHavuzu* onceki = gHavuz;
    gHavuz = fHavuz.get();
    IXMLNode* w;
    try {
        w = sinif->Olustur();
    } catch (...) {
        gHavuz = onceki;
        throw;
    }
    gHavuz = onceki;
    w->fDugum = dugum;
    w->fBelge = this;
    w->fSinif = sinif;
    // Set before AfterConstruction: registrations made there read the node's namespace, and a
    // nested Sarmala for this node has to find this object instead of making a second one.
    dugum->_private = w;
    fSarmalar.emplace_back(w);
    if (auto* paylasilan = KayitTablosu(sinif, dugum, false); paylasilan && *paylasilan) {
        // An earlier node of the same kind has left its table: this one starts on it and
        // RegisterChildNode merely confirms the entries.
        w->fKayitlar = *paylasilan;
        w->fPaylasimli = true;
    }
    w->AfterConstruction();
    if (w->fPaylasimli) {
        if (w->fPaylasilanSira != w->fKayitlar->size()) w->KayitlariAyir(); // registered fewer
    } else if (w->fKayitlar) {
        auto* tablo = KayitTablosu(sinif, dugum, true);
        // The first of its kind publishes its table. An entry that was filled while
        // AfterConstruction ran stays as it is.
        if (!*tablo) *tablo = w->fKayitlar;
        // From now on this node shares its table too: a later registration copies it first.
        w->fPaylasimli = true;
        w->fPaylasilanSira = w->fKayitlar->size();
    }
    return w;
}

// With a node object for the parent, just the lists of that parent become stale. Null stands for a
// change of unknown reach.
void TXMLDocument::CocuklarDegisti(_xmlNode* ebeveyn) {
    if (ebeveyn && ebeveyn->_private)
        static_cast<IXMLNode*>(ebeveyn->_private)->fCocukSurumu++;
    else // no node object keeps its count (a node bound anew since): every index is made again
        ++fDonem;
}

void TXMLDocument::Kopar(_xmlNode* dugum) {
    // Comes before the unlinking, which clears the parent pointer needed here.
    CocuklarDegisti(dugum->parent);
    xmlUnlinkNode(dugum);
    // A text node that no node object stands for can go at once (rewriting values makes many).
    const bool metin = dugum->type == XML_TEXT_NODE || dugum->type == XML_CDATA_SECTION_NODE;
    if (metin && !dugum->_private)
        xmlFreeNode(dugum);
    else
        fKopuklar.push_back(dugum);
}

} // namespace XMLBaglama
