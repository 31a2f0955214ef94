// Reading a 1 000-invoice outbox list answer of the Uyumsoft service through the SOAP client's
// hardened reader and type table against a plain libxml2 parse and walk of the same text that
// hands on the same values as texts. Target: at most 2 (processor time of the thread).
#include "einvoice/integration/Entegrator_eFatura_Uyumsoft.h"
#include "tools/bench/common/Hedefler.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

// The PageSize and TotalCount texts in Yanit are written out as 1000 and have to be changed
// together with this number.
constexpr int kFatura = 1000;
constexpr int kTekrar = 9;

// Processor time of the calling thread in ms, so waiting and the work of other threads do not
// count. Only the difference of two readings means anything: 1 s and 500 000 000 ns read as
// 1500.0.
double IslemciMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The element names DuzYurume looks for, in the order Yanit writes them. The first child is found
// after one comparison and the twentieth after twenty, 210 for each invoice; another order changes
// the cost of the baseline.
const char* const Alanlar[] = {
    "InvoiceId",          "DocumentId",           "Type",          "TypeCode",      "TargetTcknVkn",
    "TargetTitle",        "EnvelopeIdentifier",   "Status",        "StatusCode",    "EnvelopeStatus",
    "EnvelopeStatusCode", "CreateDateUtc",        "ExecutionDate", "PayableAmount", "TaxTotal",
    "TaxExclusiveAmount", "DocumentCurrencyCode", "Scenario",      "ScenarioCode",  "LocalDocumentId"};

// Builds the answer in memory with no white space between the elements. The number makes the
// invoices differ: invoice 7 has InvoiceId 7-ab12, DocumentId ABC2026000000007 and PayableAmount
// 7.50.
QByteArray Yanit() {
    QByteArray t = "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
                   "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                   "<GetOutboxInvoiceListResponse xmlns=\"http://tempuri.org/\"><GetOutboxInvoiceListResult "
                   "IsSucceded=\"true\"><Value PageIndex=\"0\" PageSize=\"1000\" TotalCount=\"1000\" "
                   "TotalPages=\"1\">";
    for (int i = 0; i < kFatura; ++i) {
        const QByteArray n = QByteArray::number(i);
        t += "<Items><InvoiceId>" + n + "-ab12</InvoiceId><DocumentId>ABC2026" + n.rightJustified(9, '0') +
             "</DocumentId><Type>BaseInvoice</Type><TypeCode>1</TypeCode><TargetTcknVkn>1234567890"
             "</TargetTcknVkn><TargetTitle>Örnek Ticaret Ltd. Şti.</TargetTitle><EnvelopeIdentifier>env-" +
             n +
             "</EnvelopeIdentifier><Status>Approved</Status><StatusCode>7</StatusCode><EnvelopeStatus>"
             "CompletedSuccessfully</EnvelopeStatus><EnvelopeStatusCode>36</EnvelopeStatusCode>"
             "<CreateDateUtc>2026-12-21T10:11:12</CreateDateUtc><ExecutionDate>2026-12-21T10:11:12"
             "</ExecutionDate><PayableAmount>" +
             n + ".50</PayableAmount><TaxTotal>1.54</TaxTotal><TaxExclusiveAmount>" + n +
             ".00</TaxExclusiveAmount><DocumentCurrencyCode>TRY</DocumentCurrencyCode><Scenario>eInvoice"
             "</Scenario><ScenarioCode>0</ScenarioCode><LocalDocumentId>" +
             n + "</LocalDocumentId></Items>";
    }
    return t + "</Value></GetOutboxInvoiceListResult></GetOutboxInvoiceListResponse></s:Body></s:Envelope>";
}

// Returns the summed length of the values in UTF-16 units. A text that does not parse gives a null
// document, which libxml2's root lookup and xmlFreeDoc both accept, and the result is 0.
size_t DuzYurume(const QByteArray& text) {
    xmlDoc* doc = xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr, XML_PARSE_NONET);
    size_t toplam = 0;
    const xmlNode* n = xmlDocGetRootElement(doc);
    // Envelope / Body / Response / Result / Value
    for (int i = 0; i < 4 && n; ++i) {
        // Four steps lead from the root Envelope down to Value, each to the first child that is an
        // element. A missing level leaves n null and ends the walk.
        n = n->children;
        while (n && n->type != XML_ELEMENT_NODE)
            n = n->next;
    }
    for (const xmlNode* item = n ? n->children : nullptr; item; item = item->next) {
        if (item->type != XML_ELEMENT_NODE) continue;
        for (const xmlNode* c = item->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE) continue;
            for (const char* a : Alanlar)
                if (std::strcmp(reinterpret_cast<const char*>(c->name), a) == 0) {
                    // xmlNodeGetContent hands back a newly allocated copy that has to be released
                    // with xmlFree. The conversion to QString belongs to the comparison: the
                    // baseline too must deliver its values as Qt texts.
                    xmlChar* v = xmlNodeGetContent(c);
                    toplam += QString::fromUtf8(reinterpret_cast<const char*>(v)).size();
                    xmlFree(v);
                    break;
                }
        }
    }
    // Releasing the tree falls within the measured time, just as cevap is released inside Istemci.
    xmlFreeDoc(doc);
    return toplam;
}

// Reads the same text through the generated service's client. The sum adds 1 for each slot marked
// as specified, so it is not meant to equal the sum from DuzYurume.
size_t Istemci(Entegrator_eFatura_Uyumsoft::IBasicIntegration& servis, const QByteArray& text) {
    // cevap has to stay in scope for the whole walk, because sayfa is a plain pointer reached
    // through it.
    soap::ObjectPtr cevap = servis.istemci().ReadAnswer(text, QStringLiteral("GetOutboxInvoiceListResponse"));
    const soap::Object* sayfa = cevap->path(QStringLiteral("GetOutboxInvoiceListResult/Value"));
    size_t toplam = 0;
    for (const soap::Value& v : sayfa->items(QStringLiteral("Items")))
        for (const soap::Slot& s : v.Obj->fields())
            toplam += s.One.Text.size() + (s.Specified ? 1 : 0);
    return toplam;
}

} // namespace

int main() {
    soap::Endpoint e;
    e.Url = "https://127.0.0.1/Services/BasicIntegration";
    // Built once, outside the timing. The text goes straight to ReadAnswer, so the measured part
    // starts from an answer already in memory.
    Entegrator_eFatura_Uyumsoft::IBasicIntegration servis(QStringLiteral("http://tempuri.org/"), e, {});
    const QByteArray text = Yanit();
    std::printf("answer: %d invoices, %.1f MB\n", kFatura, double(text.size()) / 1e6);
    std::vector<double> duzler, istemciler;
    // Sums over all rounds. Printing them at the end keeps the results in use, so the work being
    // timed cannot be dropped as unused.
    size_t a = 0, b = 0;
    for (int r = 0; r < kTekrar; ++r) {
        // Both readers get the same text in every round, one right after the other, so a slow
        // spell of the machine tends to hit both sides.
        double t = IslemciMs();
        a += DuzYurume(text);
        duzler.push_back(IslemciMs() - t);
        t = IslemciMs();
        b += Istemci(servis, text);
        istemciler.push_back(IslemciMs() - t);
    }
    // There is no warm-up run; the median of nine rounds keeps a slow first one from setting the
    // figure.
    const double duz = bench::median(duzler), istemci = bench::median(istemciler);
    std::printf(
        "plain libxml2 walk: %.2f ms\nSOAP client read:   %.2f ms (medians of %d alternating rounds)  "
        "[%zu %zu]\n",
        duz, istemci, kTekrar, a, b);
    bench::Targets targets;
    targets.atMost("SOAP client / plain libxml2", istemci / duz, 2.00);
    return targets.exitCode();
}
