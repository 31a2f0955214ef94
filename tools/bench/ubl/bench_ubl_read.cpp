// Reading every line of a 3 000-line invoice through the typed model against a plain libxml2 walk
// of the same text. Both sides parse the text and hand on the same values of each line as texts
// (identifier, quantity and its unit, line amount, tax amount, item name, price); the ratio is the
// model's own cost. Target: at most 2. The walks after the parse are timed apart as well.
#include "einvoice/ubl/UBLInvoice21.h"
#include "einvoice/ubl/UBLYardimcilari.h"
#include "tools/bench/common/Hedefler.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace UBLInvoice21;

namespace {

constexpr int kSatir = 3000;
// With an odd number of rounds the median is one of the measured runs and not a mean of two.
constexpr int kTekrar = 7;

// Processor time of this thread (ms): steadier than the wall clock on a machine shared with others.
double IslemciMs() {
    // This clock stands still while the thread waits or is displaced, so only differences between
    // two readings on the same thread mean anything.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Builds the test invoice through the typed model and returns it as XML text. Both sides then read
// these same bytes, so no sample file is needed.
QByteArray Fatura() {
    auto fatura = NewInvoice();
    for (const auto& [onek, uri] : UBLYardimcilari::UBLIsimAlanlari())
        fatura->DeclareNamespace(onek, uri);
    fatura->UBLVersionID()->SetText(QStringLiteral("2.1"));
    fatura->ID()->SetText(QStringLiteral("ABC2026000000001"));
    fatura->IssueDate()->SetText(QStringLiteral("2026-12-21"));
    // Puts the currency on the element along with its text, for the amounts of the lines.
    auto tutar = [](const std::shared_ptr<XMLBaglama::IXMLNode>& n, const QString& deger) {
        n->SetAttribute(QStringLiteral("currencyID"), QStringLiteral("TRY"));
        n->SetText(deger);
    };
    for (int i = 1; i <= kSatir; ++i) {
        auto satir = fatura->InvoiceLine()->Add();
        satir->ID()->SetText(QString::number(i));
        auto miktar = satir->InvoicedQuantity();
        miktar->SetAttribute(QStringLiteral("unitCode"), QStringLiteral("C62"));
        miktar->SetText(QString::number(i % 17 + 1));
        tutar(satir->LineExtensionAmount(), QStringLiteral("%1.00").arg(i * 3));
        auto vergi = satir->TaxTotal();
        tutar(vergi->TaxAmount(), QStringLiteral("%1.54").arg(i));
        // The subtotal has a TaxAmount of its own, one level below that of TaxTotal. A reader has
        // to take the direct child of TaxTotal and not search deeper.
        auto alt = vergi->TaxSubtotal()->Add();
        tutar(alt->TaxableAmount(), QStringLiteral("%1.00").arg(i * 3));
        tutar(alt->TaxAmount(), QStringLiteral("%1.54").arg(i));
        alt->Percent()->SetText(QStringLiteral("18"));
        alt->TaxCategory()->TaxScheme()->Name()->SetText(QStringLiteral("KDV"));
        // The letters outside ASCII and the ampersand, escaped in the XML, make both sides decode
        // UTF-8 and resolve an entity on each line.
        satir->Item()->Name()->SetText(QStringLiteral("Ürün %1 — çay & şeker").arg(i));
        tutar(satir->Price()->PriceAmount(), QStringLiteral("%1.00").arg(i % 50 + 1));
    }
    return fatura->OwnerDocument().SaveToXML();
}

// What is read of a line; the sum of the text lengths keeps both sides honest.
struct Okunan {
    qint64 Satir = 0;
    qint64 Uzunluk = 0;
    // Counts UTF-16 units, as QString does, so both sides have to convert their texts to QString
    // before the sums can be compared.
    void Ekle(const QString& s) { Uzunluk += s.size(); }
};

// Walks an already loaded document. GetInvoice belongs to the walk, so obtaining the typed view is
// part of the measured time.
Okunan ModelGez(const std::shared_ptr<XMLBaglama::TXMLDocument>& belge) {
    Okunan o;
    auto fatura = GetInvoice(belge);
    auto satirlar = fatura->InvoiceLine();
    for (int i = 0; i < satirlar->Count(); ++i) {
        auto satir = satirlar->Item(i);
        o.Ekle(satir->ID()->Text());
        auto miktar = satir->InvoicedQuantity();
        o.Ekle(miktar->Text());
        o.Ekle(miktar->Attribute(QStringLiteral("unitCode")));
        o.Ekle(satir->LineExtensionAmount()->Text());
        o.Ekle(satir->TaxTotal()->TaxAmount()->Text());
        o.Ekle(satir->Item()->Name()->Text());
        o.Ekle(satir->Price()->PriceAmount()->Text());
        ++o.Satir;
    }
    return o;
}

// Parses and walks, and lets go of its document before returning. Duz likewise frees its tree
// inside the timed call.
Okunan Model(const QByteArray& metin) {
    auto belge = XMLBaglama::TXMLDocument::Olustur();
    belge->LoadFromXML(metin);
    return ModelGez(belge);
}

// The plain walk: children by local name, texts through libxml2, converted as the model's are.
const xmlNode* Cocuk(const xmlNode* n, const char* ad) {
    // Looks at direct children only and compares the name without its prefix, which libxml2 keeps
    // apart in the namespace. A null parent gives null, so calls can be nested when an element in
    // between is absent.
    for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(c->name), ad) == 0)
            return c;
    return nullptr;
}

QString Metin(const xmlNode* n) {
    // xmlNodeGetContent returns a newly allocated string that has to be released with xmlFree once
    // QString has copied it. A missing node gives an empty text.
    xmlChar* s = n ? xmlNodeGetContent(n) : nullptr;
    QString r = s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
    xmlFree(s);
    return r;
}

QString Nitelik(const xmlNode* n, const char* ad) {
    // Reads an attribute that has no namespace, such as unitCode. The returned string is a copy as
    // well and is released here.
    xmlChar* s = xmlGetNoNsProp(n, reinterpret_cast<const xmlChar*>(ad));
    QString r = s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
    xmlFree(s);
    return r;
}

// The caller owns the tree and must release it with xmlFreeDoc. The options forbid network access
// and keep the parser's messages off the error output.
xmlDoc* Ayristir(const QByteArray& metin) {
    return xmlReadMemory(metin.constData(), int(metin.size()), nullptr, nullptr,
                         XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
}

Okunan DuzGez(const xmlDoc* d) {
    Okunan o;
    for (const xmlNode* c = xmlDocGetRootElement(d)->children; c; c = c->next) {
        // strcmp is non-zero for a different name, so header elements are skipped, as are nodes
        // that are not elements.
        if (c->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(c->name), "InvoiceLine"))
            continue;
        o.Ekle(Metin(Cocuk(c, "ID")));
        const xmlNode* miktar = Cocuk(c, "InvoicedQuantity");
        o.Ekle(Metin(miktar));
        o.Ekle(Nitelik(miktar, "unitCode"));
        o.Ekle(Metin(Cocuk(c, "LineExtensionAmount")));
        o.Ekle(Metin(Cocuk(Cocuk(c, "TaxTotal"), "TaxAmount")));
        o.Ekle(Metin(Cocuk(Cocuk(c, "Item"), "Name")));
        o.Ekle(Metin(Cocuk(Cocuk(c, "Price"), "PriceAmount")));
        ++o.Satir;
    }
    return o;
}

Okunan Duz(const QByteArray& metin) {
    xmlDoc* d = Ayristir(metin);
    const Okunan o = DuzGez(d);
    xmlFreeDoc(d);
    return o;
}

// The two sides in alternating rounds, compared by the medians of their runs; `hazirla` (untimed)
// makes what each run reads.
template <class H1, class F1, class H2, class F2>
std::pair<double, double> Sirayla(H1 hazirla1, F1 f1, Okunan& o1, H2 hazirla2, F2 f2, Okunan& o2) {
    std::vector<double> t1, t2;
    for (int i = 0; i < kTekrar; ++i) {
        // The input is made before the clock is read and lives to the end of the round, so neither
        // making nor destroying it falls into a measured span.
        auto g1 = hazirla1();
        double bas = IslemciMs();
        // Overwritten in each round, so the caller gets what the last run read.
        o1 = f1(g1);
        t1.push_back(IslemciMs() - bas);
        auto g2 = hazirla2();
        bas = IslemciMs();
        o2 = f2(g2);
        t2.push_back(IslemciMs() - bas);
    }
    return {bench::median(t1), bench::median(t2)};
}

} // namespace

int main() {
    // Has to come before Fatura, which puts these namespaces on the invoice.
    UBLYardimcilari::UBLIsimAlanlariniEkle();
    const QByteArray metin = Fatura();
    Okunan model, duz, modelGez, duzGez;
    // Returning the QByteArray by value shares its data, so no text is copied per round.
    const auto metni = [&] { return metin; };
    const auto [tDuz, tModel] = Sirayla(metni, Duz, duz, metni, Model, model);
    const auto ayristir = [&] {
        // The deleter frees the tree at the end of each round, so the parsed documents do not pile
        // up.
        return std::unique_ptr<xmlDoc, void (*)(xmlDoc*)>(Ayristir(metin), xmlFreeDoc);
    };
    const auto yukle = [&] {
        auto belge = XMLBaglama::TXMLDocument::Olustur();
        belge->LoadFromXML(metin);
        return belge;
    };
    const auto [tDuzGez, tModelGez] = Sirayla(
        ayristir, [](const auto& d) { return DuzGez(d.get()); }, duzGez, yukle, ModelGez, modelGez);
    // Checked before any figure is printed, because times are comparable only if both sides read
    // the same. The four length sums must agree, and a difference ends the program with status 1.
    if (model.Satir != kSatir || duz.Satir != kSatir || model.Uzunluk != duz.Uzunluk ||
        modelGez.Uzunluk != duz.Uzunluk || duzGez.Uzunluk != duz.Uzunluk) {
        std::fprintf(stderr, "bench_ubl_read: the two sides read different values (%lld/%lld lines)\n",
                     static_cast<long long>(model.Satir), static_cast<long long>(duz.Satir));
        return 1;
    }
    std::printf("bench_ubl_read: %d lines (%.1f MB), medians of %d alternating rounds: libxml2 walk %.1f ms, "
                "model %.1f ms\n",
                kSatir, double(metin.size()) / 1e6, kTekrar, tDuz, tModel);
    // This ratio is printed for information only. The target below is set on the whole run
    // including the parse.
    std::printf("bench_ubl_read: after the parse: libxml2 walk %.1f ms, model %.1f ms, ratio %.2f\n", tDuzGez,
                tModelGez, tModelGez / tDuzGez);
    UBLYardimcilari::UBLIsimAlanlariniKaldir();
    bench::Targets targets;
    targets.atMost("model / libxml2 walk", tModel / tDuz, 2.00);
    return targets.exitCode();
}
