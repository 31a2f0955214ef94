#pragma once
// XML data binding on libxml2: a document object, generic nodes, child-class registration per node,
// hosted node collections and the hook through which the UBL prefix rules take part.
// The typed invoice model (UBLInvoice21) is built on these classes.
#include "platform/types/Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

struct _xmlNode;
struct _xmlDoc;

namespace XMLBaglama {

// Errors of the XML layer; the text is the program's own.
class EXMLHata : public Exception {
public:
    using Exception::Exception;
    const QString& Mesaj() const noexcept { return message(); }
};
class EXMLDugumBulunamadi : public EXMLHata {
    using EXMLHata::EXMLHata;
};
class EXMLArayuzDesteklenmiyor : public EXMLHata {
    using EXMLHata::EXMLHata;
};
class EXMLListeIndeksi : public EXMLHata {
    using EXMLHata::EXMLHata;
};
class EXMLOgeAdiYok : public EXMLHata {
    using EXMLHata::EXMLHata;
};
class EXMLAyristirma : public EXMLHata {
    using EXMLHata::EXMLHata;
};

class IXMLNode;
class IXMLNodeCollection;
class TXMLDocument;
class TDugumHavuzu;

// Class reference of a binding class: its name (the UBL prefix rule reads the suffix) and its factory.
struct TXMLNodeClass {
    const char* ClassName;
    IXMLNode* (*Olustur)();
};

// The class of nodes that no registration claims.
extern const TXMLNodeClass GenelDugumSinifi;

enum class TNodeType {
    Element,
    Attribute,
    Text,
    CData,
    EntityRef,
    ProcessingInstr,
    Comment,
    Document,
    Other
};

enum TXMLDocOption : unsigned {
    doNodeAutoCreate = 1u << 0, // a named child that is read and missing is created
    doNodeAutoIndent = 1u << 1, // written text is indented by two blanks per level
    doAttrNull = 1u << 2,
    doAutoPrefix = 1u << 3,
    doNamespaceDecl = 1u << 4,
};
using TXMLDocOptions = unsigned;

// One registration of a child element on a node: element name, class, namespace.
struct TCocukKaydi {
    QString Etiket;
    const TXMLNodeClass* Sinif;
    QString IsimAlani;
    QByteArray EtiketU8; // the same texts in UTF-8, for comparing with the tree
    QByteArray IsimAlaniU8;
    // No earlier registration of its table names the same element (plainly or with a prefix), and its
    // own name has no prefix: the look-up of its name finds this one, so it can be reached by its index.
    bool IlkAdli = false;
    // Room for the hook to keep its answer about this registration (its prefix), with the state of
    // the hook it holds for; 0: nothing kept.
    mutable int KancaSirasi = -1;
    mutable quint64 KancaSurumu = 0;
};

// Name tests on tree nodes without building texts: the qualified name (prefix:local) or the local name.
bool NitelikliAdEsit(const _xmlNode* dugum, const QByteArray& ad);
bool YerelAdEsit(const _xmlNode* dugum, const QByteArray& ad);

// Hook in front of registration, creation and look-up of children (the prefix rules of UBL).
class TXMLKanca {
public:
    virtual ~TXMLKanca() = default;
    // Namespace of a child registered without one; null text: none from the hook. The answer may
    // depend on the class and the hook's own state only: nodes of one class share their registrations,
    // and the hook calls KancaDegisti() when its state changes.
    virtual QString KayitIsimAlani(const IXMLNode& kaydeden, const TXMLNodeClass& sinif) = 0;
    // Qualified name and namespace of a child to be created under `dugum` by the name `ad`.
    virtual void CocukAdi(const IXMLNode& dugum, const QString& ad, QString& nitelikliAd,
                          QString& isimAlani) = 0;
    // The same answer as CocukAdi in UTF-8: the prefix (empty: none), the local name and the namespace.
    // The default converts CocukAdi's answer; a hook that keeps its texts in UTF-8 hands them over.
    virtual void CocukAdiU8(const IXMLNode& dugum, const QString& ad, QByteArray& onek, QByteArray& yerel,
                            QByteArray& isimAlani);
    // A child looked up by name; nullptr leaves the look-up to the binding.
    virtual _xmlNode* CocukBul(const IXMLNode& dugum, const QString& ad) = 0;
    // True when CocukBul has already tried every name the binding would try: its nullptr is final.
    virtual bool CocukBulKesin() const { return false; }
    // The same answers for the child of a known registration `k` of `dugum` (its name is k's Etiket):
    // true when the hook answers from the registration alone (the texts are the hook's or the
    // registration's and stay while they do), false to be asked by name.
    virtual bool KayitliCocukBul(const IXMLNode& dugum, const TCocukKaydi& k, _xmlNode*& bulunan);
    virtual bool KayitliCocukAdiU8(const IXMLNode& dugum, const TCocukKaydi& k, const QByteArray*& onek,
                                   const QByteArray*& yerel, const QByteArray*& isimAlani);
};
void KancaAyarla(TXMLKanca* kanca);
TXMLKanca* Kanca();
// The hook's answers changed: registrations made from now on ask it again.
void KancaDegisti();
// Grows whenever a document frees its node objects (in any thread): a node object's address, and the
// registration table it points to, stand for the same node only while this stays the same.
quint64 NesneDonemi();

// The child nodes of a node (all kinds, in document order).
class TXMLNodeList {
public:
    explicit TXMLNodeList(IXMLNode* sahip) : fSahip(sahip) {}
    int Count() const;
    std::shared_ptr<IXMLNode> Node(int indeks) const;
    // Named child: found by the look-up rules, created when missing and the document allows it,
    // otherwise EXMLDugumBulunamadi.
    std::shared_ptr<IXMLNode> Node(const QString& ad) const;
    // Named child without creating anything; nullptr when missing.
    std::shared_ptr<IXMLNode> FindNode(const QString& ad) const;
    std::shared_ptr<IXMLNode> FindNode(const QString& yerelAd, const QString& isimAlani) const;
    std::shared_ptr<IXMLNode> First() const;
    std::shared_ptr<IXMLNode> Last() const;
    int IndexOf(const IXMLNode& dugum) const;
    void Delete(int indeks);
    int Remove(const IXMLNode& dugum);
    void Clear();

private:
    IXMLNode* fSahip;
};

// Generic node: a view on one node of the document; values live in the document.
class IXMLNode {
public:
    static constexpr const char* ArayuzAdi = "IXMLNode";
    IXMLNode() = default;
    IXMLNode(const IXMLNode&) = delete;
    IXMLNode& operator=(const IXMLNode&) = delete;
    virtual ~IXMLNode();
    // The node objects a document binds come from its pool, whose blocks go with the document at
    // once; others from the heap.
    static void* operator new(std::size_t boyut);
    static void operator delete(void* p) noexcept;

    // Attributes; a missing attribute reads as a null text.
    QString Attribute(const QString& ad) const;
    void SetAttribute(const QString& ad, const QString& deger);
    QString AttributeNS(const QString& yerelAd, const QString& isimAlani) const;
    void SetAttributeNS(const QString& nitelikliAd, const QString& isimAlani, const QString& deger);
    bool HasAttribute(const QString& ad) const;
    bool HasAttributeNS(const QString& yerelAd, const QString& isimAlani) const;
    std::vector<std::pair<QString, QString>> AttributeNodes() const; // qualified name, value

    TXMLNodeList ChildNodes() { return TXMLNodeList(this); }
    QString ChildValue(const QString& ad);
    QString ChildValue(int indeks);
    void SetChildValue(const QString& ad, const QString& deger);

    IXMLNodeCollection* Collection() const { return fKoleksiyon; }
    _xmlNode* DOMNode() const { return fDugum; }
    bool HasChildNodes() const;
    bool IsTextElement() const;
    QString LocalName() const;
    QString NamespaceURI() const;
    QString NodeName() const;
    TNodeType NodeType() const;
    // Value: the text of an element (null when it has none), the content of other nodes.
    QString NodeValue() const;
    void SetNodeValue(const QString& deger);
    void SetNodeValue(double deger); // written with "." as decimal separator
    TXMLDocument& OwnerDocument() const { return *fBelge; }
    std::shared_ptr<IXMLNode> ParentNode() const;
    QString Prefix() const;
    bool ReadOnly() const { return fSaltOkunur; }
    void SetReadOnly(bool deger) { fSaltOkunur = deger; }
    QString Text() const { return NodeValue(); }
    void SetText(const QString& deger) { SetNodeValue(deger); }
    // Markup of this node without an XML declaration.
    QString XML() const;
    // Its lines (as XML().split('\n') gives them), each read from the UTF-8 text.
    QStringList XMLSatirlari() const;

    // A new child element named `ad` at a position among the child nodes (-1 appends).
    std::shared_ptr<IXMLNode> AddChild(const QString& ad, int indeks = -1);
    std::shared_ptr<IXMLNode> AddChild(const QString& ad, const QString& isimAlani, bool onekUret = false,
                                       int indeks = -1);
    void DeclareNamespace(const QString& onek, const QString& isimAlani);
    QString FindNamespaceURI(const QString& onek) const;
    QString FindNamespaceDecl(const QString& isimAlani) const; // the prefix in scope, null when none
    std::shared_ptr<IXMLNode> NextSibling() const;
    std::shared_ptr<IXMLNode> PreviousSibling() const;

    // Binding data.
    const TXMLNodeClass& Sinif() const { return *fSinif; }
    const std::vector<TCocukKaydi>& ChildRegistrations() const;
    const TCocukKaydi* KayitBul(const QString& yerelAd) const;
    // A shared handle to this node that keeps its document alive.
    std::shared_ptr<IXMLNode> Ref() const;

protected:
    // Construction step of a binding class: its registrations (list objects are made on first use).
    virtual void AfterConstruction() {}
    void RegisterChildNode(const QString& etiket, const TXMLNodeClass& sinif,
                           const QString& isimAlani = QString());
    template <class T> std::unique_ptr<T> CreateCollection(const TXMLNodeClass& sinif, const QString& ogeAdi);
    // The same with the index of the items' registration (see TypedChild).
    template <class T>
    std::unique_ptr<T> CreateCollection(const TXMLNodeClass& sinif, const QString& ogeAdi, int kayit);

    template <class T> std::shared_ptr<T> Ref(T* p) const;
    template <class T> std::shared_ptr<T> TypedChild(const QString& ad);
    // The child of the registration at `kayit` (its index among this class's registrations) named
    // `ad`, of the interface T that the class S implements: found or made as ChildNodes().Node(ad)
    // does, without matching the name against the registrations when the index holds that name.
    template <class T, class S> std::shared_ptr<T> TypedChild(const QString& ad, int kayit);
    IXMLNode* KayitliCocuk(const QString& ad, int kayit);
    // The registration at `kayit` when it is the one the look-up of `ad` finds; nullptr otherwise.
    const TCocukKaydi* KayitAt(const QString& ad, int kayit) const;

    // Creates a child element under the naming rules, at its registered place or at `indeks`;
    // `kayit`, when known, is the registration that the look-up of `ad` finds, at index `kayitSira`.
    _xmlNode* CocukOlustur(const QString& ad, int indeks, bool kayitSirasi,
                           const TCocukKaydi* kayit = nullptr, int kayitSira = -1);
    // The named look-up of the binding (hook first), without creating.
    _xmlNode* CocukAra(const QString& ad) const;
    // The child node at `indeks` (any kind); nullptr when out of range.
    _xmlNode* CocukAt(int indeks) const;

private:
    friend class TXMLDocument;
    friend class TXMLNodeList;
    friend class IXMLNodeCollection;
    static void KoleksiyonBagla(IXMLNodeCollection* k, IXMLNode* sahip, const QString& ogeAdi,
                                const TXMLNodeClass& sinif);

    _xmlNode* fDugum = nullptr;
    TXMLDocument* fBelge = nullptr;
    const TXMLNodeClass* fSinif = &GenelDugumSinifi;
    IXMLNodeCollection* fKoleksiyon = nullptr;
    // Registrations, shared by the nodes of one class in a document: a node that registers what the
    // shared table holds, in its order, only counts; one that differs makes its own copy.
    std::shared_ptr<std::vector<TCocukKaydi>> fKayitlar;
    size_t fPaylasilanSira = 0;
    bool fPaylasimli = false;
    void KayitlariAyir();
    bool fSaltOkunur = false;
    // Counts the changes of this node's child list made through the binding: the indexes of the
    // child list and of the collections hosted here are valid while it and the document's period stay.
    quint64 fCocukSurumu = 0;
    // The element child made last in registration order and its registration (index in the table at
    // that address and size, in the document's period): the next one made after it is not looked up again.
    _xmlNode* fSonEklenen = nullptr;
    quint64 fSonEklenenDonemi = 0;
    const std::vector<TCocukKaydi>* fSonEklenenKayitlar = nullptr;
    size_t fSonEklenenKayitSayisi = 0;
    int fSonEklenenSira = -1;
    static quint64 CocukSurumu(const _xmlNode* dugum); // through the node object that stands for it
    // Index of all child nodes, made on first use after a change.
    const std::vector<_xmlNode*>& CocukIndeksi() const;
    mutable std::vector<_xmlNode*> fCocukIndeksi;
    mutable quint64 fCocukIndeksiSurumu = 0;
    mutable quint64 fCocukIndeksiDonemi = 0; // 0: never made
};

// Node collection: the children of a host element that bear one item name (a list member), or an
// element that is itself the list of its items (UBLExtensions).
class IXMLNodeCollection : public IXMLNode {
public:
    static constexpr const char* ArayuzAdi = "IXMLNodeCollection";
    int Count() const;
    std::shared_ptr<IXMLNode> Nodes(int indeks) const;
    void Clear();
    void Delete(int indeks);
    int Remove(const IXMLNode& dugum);

    const QString& ItemTag() const { return fOgeAdi; }
    IXMLNode& Sahip() const { return *fSahip; }

protected:
    void SetItemTag(const QString& ad) { fOgeAdi = ad; }
    // A new item after the host's children that come before it in registration order.
    std::shared_ptr<IXMLNode> AddItem();
    // A new item before the host's child node at `indeks` (any kind of node); -1 or past the end appends.
    std::shared_ptr<IXMLNode> InsertItem(int indeks);
    std::shared_ptr<IXMLNode> ItemNode(int indeks) const;
    template <class T> std::shared_ptr<T> TypedItem(std::shared_ptr<IXMLNode>&& n) const;
    // The same for items of the class S (which implements T): a node bound to S is not cast again.
    template <class T, class S> std::shared_ptr<T> TypedItem(std::shared_ptr<IXMLNode>&& n) const;

private:
    friend class IXMLNode;
    // The items in document order, from the index while the host's child list is unchanged.
    const std::vector<_xmlNode*>& Ogeler() const;
    IXMLNode* fSahip = this;
    QString fOgeAdi;
    int fOgeKaydi = -1; // index of the items' registration on the host; -1: looked up by name
    mutable std::vector<_xmlNode*> fOgeIndeksi;
    mutable quint64 fOgeIndeksiSurumu = 0;
    mutable quint64 fOgeIndeksiDonemi = 0; // 0: never made
};

// The document: owns the libxml2 tree and every node object made for it.
class TXMLDocument : public std::enable_shared_from_this<TXMLDocument> {
public:
    static std::shared_ptr<TXMLDocument> Olustur();
    ~TXMLDocument();
    TXMLDocument(const TXMLDocument&) = delete;
    TXMLDocument& operator=(const TXMLDocument&) = delete;

    // Reads outside text: no network, no DTD, no entity expansion, at most AzamiBoyut() bytes.
    // A document read this way does not create missing children when read (doNodeAutoCreate off).
    void LoadFromXML(const QByteArray& metin);
    void LoadFromXML(const QString& metin);
    void LoadFromFile(const QString& dosyaYolu);
    bool Active() const { return fDoc != nullptr; }
    void SetActive(bool aktif);

    QString XML() const; // the whole document with its XML declaration
    QByteArray SaveToXML() const;
    void SaveToFile(const QString& dosyaYolu) const;

    std::shared_ptr<IXMLNode> DocumentElement();
    TXMLDocOptions Options() const { return fSecenekler; }
    void SetOptions(TXMLDocOptions secenekler) { fSecenekler = secenekler; }
    QString Version() const;
    void SetVersion(const QString& surum);

    // Binding of the document element by name and namespace.
    void RegisterDocBinding(const QString& etiket, const TXMLNodeClass& sinif, const QString& isimAlani);
    // A new document element (replacing none), declared in its namespace as the default.
    std::shared_ptr<IXMLNode> CreateDocumentElement(const QString& etiket, const QString& isimAlani);
    // Drops the node objects so that nodes are bound anew; handles held by callers stay valid.
    void NodeObjeleriniBirak();

    // The node object of a libxml2 node (made and bound on first use).
    IXMLNode* Sarmala(_xmlNode* dugum);
    void Kopar(_xmlNode* dugum); // unlinks a node; it is freed with the document
    // Tells the child-list indexes that the children of `ebeveyn` changed.
    void CocuklarDegisti(_xmlNode* ebeveyn);
    // Period of the node objects and namespace declarations: a new one invalidates every index.
    quint64 Donem() const { return fDonem; }

    _xmlDoc* DOMDocument() const { return fDoc; }

    // Largest outside text accepted (bytes); a process-wide setting.
    static qint64 AzamiBoyut();
    static void AzamiBoyutAyarla(qint64 bayt);

private:
    friend class IXMLNode;
    TXMLDocument();
    void Bosalt();
    void EskiAgaciBirak();
    void YukleBayt(const QByteArray& metin, const char* kodlama);
    const TXMLNodeClass* SinifBul(_xmlNode* dugum);
    // The registrations made for a class under the same hook and namespace, shared by its nodes.
    struct TKayitTablosu {
        TXMLKanca* Kanca;
        quint64 KancaSurumu;
        QByteArray IsimAlani;
        std::shared_ptr<std::vector<TCocukKaydi>> Kayitlar;
    };
    std::shared_ptr<std::vector<TCocukKaydi>>* KayitTablosu(const TXMLNodeClass* sinif, _xmlNode* dugum,
                                                            bool ekle);

    std::unique_ptr<TDugumHavuzu> fHavuz; // first: it goes after every node object
    _xmlDoc* fDoc = nullptr;
    TXMLDocOptions fSecenekler = doNodeAutoCreate | doAttrNull | doAutoPrefix | doNamespaceDecl;
    std::vector<std::unique_ptr<IXMLNode>> fSarmalar;
    std::vector<std::unique_ptr<IXMLNode>> fEmekliler;
    std::vector<_xmlNode*> fKopuklar;
    std::vector<_xmlDoc*> fEskiAgaclar;
    std::vector<TCocukKaydi> fBelgeKayitlari;
    std::unordered_map<const TXMLNodeClass*, std::vector<TKayitTablosu>> fKayitTablolari;
    quint64 fDonem = 1;
    // The registration that placed the element made last (its index, -1: none) in its parent's table
    // of that size: binding the element right after does not look it up again.
    _xmlNode* fYeniDugum = nullptr;
    const std::vector<TCocukKaydi>* fYeniKayitlar = nullptr;
    size_t fYeniKayitSayisi = 0;
    int fYeniSira = -1;
};

// Cast of a node handle to a typed interface (EXMLArayuzDesteklenmiyor when it does not implement it).
template <class T> std::shared_ptr<T> XMLCast(const std::shared_ptr<IXMLNode>& n) {
    if (!n) return nullptr;
    if (auto t = std::dynamic_pointer_cast<T>(n)) return t;
    throw EXMLArayuzDesteklenmiyor(QStringLiteral("\"%1\" düğümü %2 arayüzünü desteklemiyor.")
                                       .arg(n->NodeName(), QString::fromLatin1(T::ArayuzAdi)));
}
// The same for a handle that is given up: its share of the document passes on without being counted again.
template <class T> std::shared_ptr<T> XMLCast(std::shared_ptr<IXMLNode>&& n) {
    if (!n) return nullptr;
    if (T* t = dynamic_cast<T*>(n.get())) return std::shared_ptr<T>(std::move(n), t);
    throw EXMLArayuzDesteklenmiyor(QStringLiteral("\"%1\" düğümü %2 arayüzünü desteklemiyor.")
                                       .arg(n->NodeName(), QString::fromLatin1(T::ArayuzAdi)));
}

template <class T> std::shared_ptr<T> IXMLNode::Ref(T* p) const {
    return std::shared_ptr<T>(fBelge->shared_from_this(), p);
}

template <class T> std::shared_ptr<T> IXMLNode::TypedChild(const QString& ad) {
    return XMLCast<T>(ChildNodes().Node(ad));
}

template <class T, class S> std::shared_ptr<T> IXMLNode::TypedChild(const QString& ad, int kayit) {
    IXMLNode* w = KayitliCocuk(ad, kayit);
    // A node bound to S was made as an S (its class reference is S's own).
    if (&w->Sinif() == &S::Sinif) return std::shared_ptr<T>(fBelge->shared_from_this(), static_cast<S*>(w));
    return XMLCast<T>(w->Ref());
}

template <class T>
std::unique_ptr<T> IXMLNode::CreateCollection(const TXMLNodeClass& sinif, const QString& ogeAdi) {
    auto k = std::make_unique<T>();
    KoleksiyonBagla(k.get(), this, ogeAdi, sinif);
    return k;
}

template <class T>
std::unique_ptr<T> IXMLNode::CreateCollection(const TXMLNodeClass& sinif, const QString& ogeAdi, int kayit) {
    auto k = CreateCollection<T>(sinif, ogeAdi);
    static_cast<IXMLNodeCollection*>(k.get())->fOgeKaydi = kayit;
    return k;
}

template <class T> std::shared_ptr<T> IXMLNodeCollection::TypedItem(std::shared_ptr<IXMLNode>&& n) const {
    return XMLCast<T>(std::move(n));
}

template <class T, class S>
std::shared_ptr<T> IXMLNodeCollection::TypedItem(std::shared_ptr<IXMLNode>&& n) const {
    if (n && &n->Sinif() == &S::Sinif) {
        S* s = static_cast<S*>(n.get());
        return std::shared_ptr<T>(std::move(n), s);
    }
    return XMLCast<T>(std::move(n));
}

} // namespace XMLBaglama
