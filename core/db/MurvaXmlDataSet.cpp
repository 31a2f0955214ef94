/*
 * Presents the child elements of one XML node as the rows of a data set, next to a document object
 * that owns the parsed libxml2 tree. Activating the document parses its text or file and then
 * opens the registered data sets that are still closed. A data set finds its node by path,
 * collects pointers to the child elements on opening and converts them to rows batch by batch when
 * fetched. Those pointers are borrowed, so the data sets must close before the tree is freed, on
 * deactivation as well as on destruction.
 */
#include "core/db/MurvaXmlDataSet.h"
#include "platform/xml/XmlReader.h"

#include "core/db/XmlDonusum.h"
#include "platform/types/ScopeGuard.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

// libxml2 keeps its strings in UTF-8 whatever encoding the source had; a null pointer becomes an
// empty QString.
QString metin(const xmlChar* s) {
    return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}

bool adiEsit(const xmlNode* n, const QByteArray& ad) {
    return n->name && ad == reinterpret_cast<const char*>(n->name);
}

// Elements only: the document type node carries the root's name too.
xmlNode* cocukBul(xmlNode* ilk, const QByteArray& ad) {
    for (xmlNode* n = ilk; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && adiEsit(n, ad)) return n;
    return nullptr;
}

QString dugumMetni(xmlNode* n) {
    // xmlNodeGetContent returns a new buffer with the text of all descendants joined, so metin has
    // to copy it before xmlFree releases it.
    xmlChar* c = xmlNodeGetContent(n);
    const QString s = metin(c);
    xmlFree(c);
    return s;
}

// The value a field of the type reads from the element's text.
Variant alanDegeri(TFieldType tip, const QString& s) {
    using namespace XmlDonusum;
    // The text passes through a floating-point number first, so a value of 2.5 becomes 2 and 3.5
    // becomes 4.
    if (IsIntegerType(tip))
        return Variant::fromInt64(int64_t(std::nearbyint(XmlMetniSayi(s)))); // ties to even
    switch (tip) {
    case ftBoolean:
        return XmlMetniBoolean(s);
    case ftFloat:
    case ftExtended:
    case ftSingle:
        return XmlMetniSayi(s);
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
        return Currency::fromDouble(XmlMetniSayi(s));
    case ftDate:
        return XmlMetniTarih(s);
    case ftTime:
        return XmlMetniSaat(s);
    case ftDateTime:
        return XmlMetniTarihSaat(s);
    case ftBlob:
    case ftGraphic:
    case ftBytes:
    case ftVarBytes:
        return Variant(s.toUtf8());
    case ftTimeStamp:
        return Variant::null();
    default:
        return s;
    }
}

} // namespace

// =============================================================================================

TMurvaXMLDocument::TMurvaXMLDocument() = default;

TMurvaXMLDocument::~TMurvaXMLDocument() {
    fYokEdiliyor = true;
    // The loop walks a copy while the member is already empty, so an UnRegisterDataset call made
    // during closing cannot disturb it.
    const std::vector<TMurvaXMLDataSet*> liste = fBagliDatasetler;
    fBagliDatasetler.clear();
    // The data sets read the document's nodes, so they close before it goes.
    for (TMurvaXMLDataSet* d : liste)
        d->BelgeSilindi();
    if (fDoc) xmlFreeDoc(fDoc);
}

void TMurvaXMLDocument::SetActive(bool Value) {
    if (Value == Active()) return;
    if (Value) {
        xmlDocPtr doc = nullptr;
        try {
            const QByteArray veri =
                fXML.isEmpty() && !FileName.isEmpty() ? xml::ReadFile(FileName, MaksimumBoyut) : fXML;
            xml::ReadOptions secenekler;
            secenekler.MaxBytes = MaksimumBoyut;
            // release() hands the tree over to this object. fDoc is assigned after the try block,
            // so a failed parse leaves Active() false.
            doc = xml::ReadDocument(veri, secenekler).release();
        } catch (const xml::XmlError& e) {
            throw EXMLBelgeHatasi(e.message());
        }
        // Must be set before the data sets open, because DugumBul and InternalOpen both check the
        // document's Active().
        fDoc = doc;
        BeginUpdate();
        TScopeGuard bitti([this] { EndUpdate(); });
        for (TMurvaXMLDataSet* d : std::vector<TMurvaXMLDataSet*>(fBagliDatasetler))
            if (!d->Active()) d->SetActive(true);
    } else {
        {
            BeginUpdate();
            TScopeGuard bitti([this] { EndUpdate(); });
            for (TMurvaXMLDataSet* d : std::vector<TMurvaXMLDataSet*>(fBagliDatasetler)) {
                d->DisableControls();
                TScopeGuard ac([d] { d->EnableControls(); });
                if (d->Active()) d->Close();
            }
        }
        // The loop above has closed the open data sets, whose InternalClose drops their node
        // pointers; freeing the tree earlier would leave those dangling.
        xmlFreeDoc(fDoc);
        fDoc = nullptr;
    }
}

QString TMurvaXMLDocument::Encoding() const {
    return fDoc ? metin(fDoc->encoding).toLower() : QString();
}

void TMurvaXMLDocument::RegisterDataset(TMurvaXMLDataSet* Dataset) {
    if (Dataset &&
        std::find(fBagliDatasetler.begin(), fBagliDatasetler.end(), Dataset) == fBagliDatasetler.end())
        fBagliDatasetler.push_back(Dataset);
}

void TMurvaXMLDocument::UnRegisterDataset(TMurvaXMLDataSet* Dataset) {
    fBagliDatasetler.erase(std::remove(fBagliDatasetler.begin(), fBagliDatasetler.end(), Dataset),
                           fBagliDatasetler.end());
}

void TMurvaXMLDocument::BeginUpdate() {
    // Calls nest: after two BeginUpdate calls the controls come back only with the second
    // EndUpdate.
    if (fUpdateCount++ == 0)
        for (TMurvaXMLDataSet* d : fBagliDatasetler)
            d->DisableControls();
}

void TMurvaXMLDocument::EndUpdate() {
    if (fUpdateCount <= 0) return;
    if (--fUpdateCount == 0)
        for (TMurvaXMLDataSet* d : fBagliDatasetler)
            d->EnableControls();
}

// =============================================================================================

TMurvaXMLDataSet::TMurvaXMLDataSet() = default;

TMurvaXMLDataSet::~TMurvaXMLDataSet() {
    // Closed here and not left to the base destructor, where this class's InternalClose override
    // can no longer be reached.
    Close();
    if (fXMLDocument) fXMLDocument->UnRegisterDataset(this);
}

void TMurvaXMLDataSet::SetXMLDocument(TMurvaXMLDocument* Value) {
    if (Value == fXMLDocument) return;
    // The records are the old document's nodes.
    if (Active()) Close();
    if (fXMLDocument) fXMLDocument->UnRegisterDataset(this);
    fXMLDocument = Value;
    if (fXMLDocument) fXMLDocument->RegisterDataset(this);
}

// Does not unregister, since the document's destructor has already emptied its list. Clearing
// fXMLDocument keeps this object's own destructor from calling a destroyed document.
void TMurvaXMLDataSet::BelgeSilindi() {
    if (Active()) Close();
    fTabloDugumu = nullptr;
    fXMLDocument = nullptr;
}

void TMurvaXMLDataSet::Assign(const TMurvaXMLDataSet& Source) {
    SetXMLDocument(Source.fXMLDocument);
    XMLTabloDugumu = Source.XMLTabloDugumu;
}

xmlNode* TMurvaXMLDataSet::DugumBul() const {
    if (!fXMLDocument || !fXMLDocument->Active()) return nullptr;
    xmlDoc* doc = fXMLDocument->Belge();
    if (!XMLTabloDugumu.contains(u'\\')) return cocukBul(doc->children, XMLTabloDugumu.toUtf8());
    static const QRegularExpression ayrac(QStringLiteral("[\\\\/]"));
    const QStringList parcalar = XMLTabloDugumu.split(ayrac, Qt::SkipEmptyParts);
    xmlNode* n = nullptr;
    for (qsizetype i = 0; i < parcalar.size(); ++i) {
        // The first part has to match the root element, each later one a child of the node just
        // found. Among siblings of the same name only the first is followed.
        n = cocukBul(i == 0 ? doc->children : n->children, parcalar[i].toUtf8());
        if (!n) return nullptr;
    }
    return n;
}

void TMurvaXMLDataSet::SetActive(bool Value) {
    if (!fXMLDocument && Value) return;
    fTabloDugumu = DugumBul();
    // A missing node leaves the data set closed without an error, while InternalOpen raises one
    // for the same case.
    if (Value && fTabloDugumu)
        Open();
    else
        Close();
}

int TMurvaXMLDataSet::RecNo() const {
    const int r = TDataSet::RecNo();
    return r == 0 ? 1 : r;
}

void TMurvaXMLDataSet::InternalOpen() {
    if (!fXMLDocument || !fXMLDocument->Active())
        throw EMurvaXmlDatasetError(QStringLiteral("XML veri kümesinin belgesi açık değil."));
    if (!fTabloDugumu) fTabloDugumu = DugumBul();
    if (!fTabloDugumu)
        throw EMurvaXmlDatasetError(
            QStringLiteral("XML belgesinde \"%1\" düğümü bulunamadı.").arg(XMLTabloDugumu));
    // Definitions set beforehand win; otherwise they are derived from the data fields, leaving out
    // fields of other kinds.
    if (FieldDefs().Count() == 0)
        for (TField* f : Fields())
            if (f->FieldKind() == fkData) {
                TFieldDef& d = FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
                d.Precision = f->Precision();
                d.Scale = f->Scale();
            }
    fKayitlar.clear();
    for (xmlNode* n = fTabloDugumu->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE) fKayitlar.push_back(n);
    fSiradaki = 0;
}

// A negative maxRows fetches all remaining records. With five records and a maxRows of 2,
// successive calls return 2, 2, 1 and 0.
int TMurvaXMLDataSet::InternalFetch(int maxRows) {
    const int sutunSayisi = FieldDefs().Count();
    std::vector<QByteArray> adlar;
    for (int c = 0; c < sutunSayisi; ++c)
        adlar.push_back(FieldDefs()[c].Name.toUtf8());
    int n = 0;
    std::vector<Variant> satir(static_cast<size_t>(sutunSayisi));
    while (fSiradaki < fKayitlar.size() && (maxRows < 0 || n < maxRows)) {
        xmlNode* kayit = fKayitlar[fSiradaki];
        for (int c = 0; c < sutunSayisi; ++c) {
            xmlNode* e = nullptr;
            for (xmlNode* k = kayit->children; k; k = k->next)
                if (k->type == XML_ELEMENT_NODE && adiEsit(k, adlar[size_t(c)])) {
                    e = k;
                    break;
                }
            // A missing element reads as empty text.
            satir[size_t(c)] = alanDegeri(FieldDefs()[c].DataType, e ? dugumMetni(e) : QString());
        }
        // fSiradaki advances after the row is stored, so an exception during conversion leaves it
        // on the same record.
        StoreRow(satir);
        ++fSiradaki;
        ++n;
    }
    return n;
}

void TMurvaXMLDataSet::InternalClose() {
    fKayitlar.clear();
    fSiradaki = 0;
    fTabloDugumu = nullptr;
}
