// The Uyumsoft client against a local server: the shape of its requests and the invoice tree of
// an outbox answer written with prefixes of the server's own choosing.
#include "einvoice/integration/Entegrator_eFatura_Uyumsoft.h"
#include "tests/einvoice/integration/SahteSoapSunucusu.h"

#include <gtest/gtest.h>
#include <random>

using namespace Entegrator_eFatura_Uyumsoft;

namespace {

// The canned answers and the expected action strings below spell this namespace out by hand, so a
// change here must be repeated in them.
const QString Tns = QStringLiteral("http://tempuri.org/");
const QByteArray Kimlik = "0f8fad5b-d9cb-469f-a165-70867728950e";

// An answer as the service writes it: its own prefixes, the UBL tree under Invoice.
const QByteArray GidenFatura =
    "<GetOutboxInvoiceResponse xmlns=\"http://tempuri.org/\"><GetOutboxInvoiceResult IsSucceded=\"true\">"
    "<Value LocalDocumentId=\"42\"><Invoice "
    "xmlns:a=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
    "xmlns:b1=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\" "
    "xmlns:c2=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\">"
    "<b1:ProfileID>TICARIFATURA</b1:ProfileID><b1:ID>ABC2024000000001</b1:ID>"
    "<b1:IssueDate>2024-03-05</b1:IssueDate><b1:IssueTime>14:30:00</b1:IssueTime>"
    "<b1:InvoiceTypeCode "
    "name=\"x\">SATIS</b1:InvoiceTypeCode><b1:DocumentCurrencyCode>TRY</b1:DocumentCurrencyCode>"
    "<c2:InvoiceLine><b1:ID>1</b1:ID><b1:InvoicedQuantity "
    "unitCode=\"C62\">2</b1:InvoicedQuantity></c2:InvoiceLine>"
    "<c2:InvoiceLine><b1:ID>2</b1:ID></c2:InvoiceLine>"
    "<c2:LegalMonetaryTotal><b1:TaxInclusiveAmount currencyID=\"TRY\">100.50</b1:TaxInclusiveAmount>"
    "</c2:LegalMonetaryTotal></Invoice><TargetCustomer VknTckn=\"1234567890\" Title=\"Alıcı AŞ\"/>"
    "<Scenario>eInvoice</Scenario></Value></GetOutboxInvoiceResult></GetOutboxInvoiceResponse>";

} // namespace

TEST(Uyumsoft, TypeTableHoldsTheContract) {
    soap::TypeRegistry r;
    UyumsoftTipleriniKaydet(r, Tns); // a member of an unknown type would fail here
    EXPECT_EQ(Islemler().size(), 42u);
    for (const char* c :
         {"PartyType", "InvoiceLineType", "ShipmentType", "MonetaryTotalType", "InvoiceType",
          "TaxInclusiveAmount", "Name_", "AccountingSupplierParty", "OutboxInvoiceListResponse"})
        EXPECT_TRUE(r.Find(c)) << c;
    // The trailing underscore belongs to the key in the type table and not to the wire: Name_ is
    // written as Name. The members type_, name_ and Message_ used further down follow the same
    // pattern.
    EXPECT_EQ(r.Get("Name_").XmlName, "Name");
    // enumWire goes from ordinal to wire text and enumOrdinal goes back. Ordinals start at 0, so 3
    // is the fourth value and the order of the values in the table matters.
    EXPECT_EQ(r.Get("InvoiceTypes").enumWire(3), "Export");
    EXPECT_EQ(r.Get("InvoiceScenarioChoosen").enumOrdinal("Automated"), 0);
    // Derived classes carry their bases' members first.
    EXPECT_EQ(r.Get("OutboxInvoiceListItem").Members.front()->Name, "InvoiceId");
    EXPECT_EQ(r.Get("FlagResponse").Members.back()->Name, "Value");
}

TEST(Uyumsoft, RequestShapeAndOutboxInvoice) {
    // Answers are stored per operation name before the first call, and the server records what it
    // receives, so the request checks can wait until the four calls are done.
    SahteSoapSunucusu s;
    s.Yanit("GetOutboxInvoice", GidenFatura);
    s.Yanit("GetSystemDate", "<GetSystemDateResponse xmlns=\"http://tempuri.org/\"><GetSystemDateResult "
                             "IsSucceded=\"true\" Value=\"2024-03-05T10:00:00\"/></GetSystemDateResponse>");
    s.Yanit("QueryOutboxInvoiceStatus", "<QueryOutboxInvoiceStatusResponse xmlns=\"http://tempuri.org/\"/>");
    s.Yanit("SetXsltView",
            "<SetXsltViewResponse xmlns=\"http://tempuri.org/\"><SetXsltViewResult "
            "IsSucceded=\"false\" Message=\"Yetki yok\" Value=\"false\"/></SetXsltViewResponse>");
    soap::Endpoint e;
    e.Url = s.Adres("/Services/BasicIntegration?singleWsdl");
    e.CaFile = s.SertifikaDosyasi();
    IBasicIntegration servis(Tns, e, QString::fromLatin1(Kimlik));
    const soap::ObjectPtr kullanici = servis.KullaniciBilgisi("uyum", "parola");

    // The calls follow the same steps: Istek makes the request object of an operation with the
    // user in it, parameters are set by name, and Cagir sends it and returns the result object.
    auto istek = servis.Istek("GetOutboxInvoice", *kullanici);
    istek->set("invoiceId", "F-1");
    soap::ObjectPtr sonuc = servis.Cagir("GetOutboxInvoice", *istek);
    ASSERT_TRUE(sonuc->flag("IsSucceded"));
    const soap::Object* fatura = sonuc->path("Value/Invoice");
    ASSERT_TRUE(fatura);
    EXPECT_EQ(fatura->child("ID")->text("Value"), "ABC2024000000001");
    EXPECT_EQ(fatura->child("ProfileID")->text("Value"), "TICARIFATURA");
    EXPECT_EQ(fatura->child("IssueDate")->text("Text"), "2024-03-05");
    EXPECT_EQ(fatura->child("InvoiceTypeCode")->text("name_"), "x");
    EXPECT_FALSE(fatura->specified("Note"));
    EXPECT_EQ(fatura->items("InvoiceLine").size(), 2u);
    const soap::Object* tutar = fatura->path("LegalMonetaryTotal/TaxInclusiveAmount");
    ASSERT_TRUE(tutar);
    // Raw currency units are ten-thousandths: 100.50 * 10000 = 1005000.
    EXPECT_EQ(tutar->decimal("Value"), Currency::fromRaw(1005000));
    EXPECT_TRUE(tutar->specified("currencyID"));
    EXPECT_EQ(tutar->text("currencyID"), "TRY");
    EXPECT_EQ(sonuc->path("Value/TargetCustomer")->text("Title"), "Alıcı AŞ");

    servis.Cagir("GetSystemDate", *servis.Istek("GetSystemDate", *kullanici));
    auto durum = servis.Istek("QueryOutboxInvoiceStatus", *kullanici);
    durum->addItem("invoiceIds", "F-1");
    soap::ObjectPtr bos = servis.Cagir("QueryOutboxInvoiceStatus", *durum);
    EXPECT_FALSE(bos->flag("IsSucceded")); // no result element: an empty result
    auto xslt = servis.Istek("SetXsltView", *kullanici);
    xslt->setEnum("type_", "EmailBody");
    // A refusal by the service is no exception: Cagir returns normally, and the caller has to look
    // at IsSucceded and Message_.
    soap::ObjectPtr red = servis.Cagir("SetXsltView", *xslt);
    EXPECT_FALSE(red->flag("IsSucceded"));
    EXPECT_EQ(red->text("Message_"), "Yetki yok");

    const auto istekler = s.Istekler();
    ASSERT_EQ(istekler.size(), 4u);
    EXPECT_EQ(istekler[0].Path, "/Services/BasicIntegration");
    EXPECT_EQ(istekler[0].Action, "\"http://tempuri.org/IBasicIntegration/GetOutboxInvoice\"");
    // The interface part of the action depends on the operation, so it cannot be one fixed prefix
    // for the service.
    EXPECT_EQ(istekler[1].Action, "\"http://tempuri.org/ICustomerBasicServiceBase/GetSystemDate\"");
    for (const KayitliIstek& i : istekler) {
        EXPECT_TRUE(i.Body.contains("<SoftwareDefinitionId xmlns=\"IntegrationClient\">" + Kimlik +
                                    "</SoftwareDefinitionId>"))
            << i.Body.constData();
        EXPECT_TRUE(i.Body.contains("<ns1:userInfo Username=\"uyum\" Password=\"parola\"/>"))
            << i.Body.constData();
    }
    EXPECT_TRUE(istekler[0].Body.contains("<ns1:invoiceId>F-1</ns1:invoiceId>"));
    EXPECT_TRUE(istekler[2].Body.contains("<ns1:invoiceIds><ns1:string>F-1</ns1:string></ns1:invoiceIds>"))
        << istekler[2].Body.constData();
    EXPECT_TRUE(istekler[3].Body.contains("<ns1:type>EmailBody</ns1:type>")) << istekler[3].Body.constData();
}

TEST(Uyumsoft, BrokenInvoiceAnswersFailCleanly) {
    // Nothing is sent in this test: the answers go straight to ReadAnswer, and the endpoint is
    // there to construct the client.
    soap::Endpoint e;
    e.Url = "https://127.0.0.1/Services/BasicIntegration";
    IBasicIntegration servis(Tns, e, QString::fromLatin1(Kimlik));
    const QByteArray iyi = zarf(GidenFatura);
    EXPECT_NO_THROW(servis.istemci().ReadAnswer(iyi, "GetOutboxInvoiceResponse"));
    // The fixed seed makes the damage the same on each run, so a failing round can be repeated.
    std::mt19937 rnd(15);
    int okunan = 0;
    for (int round = 0; round < 2000; ++round) {
        QByteArray t = iyi;
        // The bound is drawn anew at each check, which still gives at least one and at most three
        // damages: 0 is below 1, 2 and 3, while 3 is below none of them.
        for (int k = 0; k < 1 + int(rnd() % 3); ++k) {
            // Three removals take at most 3 * 19 = 57 bytes off a much longer text, so the size
            // stays above zero and the modulo is defined.
            const int at = int(rnd() % uint32_t(t.size()));
            if (rnd() % 2)
                t[at] = char(rnd() % 256);
            else
                t.remove(at, int(rnd() % 20));
        }
        try {
            // Either a result or a SoapError is accepted; an exception of another type escapes the
            // loop and fails the test.
            servis.istemci().ReadAnswer(t, "GetOutboxInvoiceResponse");
            ++okunan;
        } catch (const soap::SoapError&) {
        }
    }
    // Without this, a reader that refused each damaged copy would pass as well.
    EXPECT_GT(okunan, 0);
}

TEST(Uyumsoft, OptionalMembersOfRequests) {
    soap::Endpoint e;
    e.Url = "https://127.0.0.1/Services/BasicIntegration";
    IBasicIntegration servis(Tns, e, QString::fromLatin1(Kimlik));
    const soap::ObjectPtr kullanici = servis.KullaniciBilgisi("u", "p");
    auto yanit = servis.Istek("SendDocumentResponse", *kullanici);
    // On a list member, make adds one item, written as DocumentResponseInfo. The status is never
    // set here, yet it goes out as Approved, while the unset Reason is left out: unset members do
    // not behave alike on the wire.
    yanit->make("responses", servis.tipler()).set("InvoiceId", "F-9");
    const QByteArray a = servis.istemci().Envelope(*yanit);
    EXPECT_TRUE(a.contains("<ns1:responses><ns1:DocumentResponseInfo><ns1:InvoiceId>F-9</ns1:InvoiceId>"
                           "<ns1:ResponseStatus>Approved</ns1:ResponseStatus></ns1:DocumentResponseInfo>"))
        << a.constData();
    EXPECT_FALSE(a.contains("Reason"));

    auto gonder = servis.Istek("CompressedSendInvoice", *kullanici);
    // The envelope writes the bytes as Base64: 50 4B becomes UEs= with one padding sign. Being a
    // single object, data has no item element inside it, unlike responses above.
    gonder->make("data", servis.tipler()).setBytes("Data", "PK");
    const QByteArray b = servis.istemci().Envelope(*gonder);
    EXPECT_TRUE(b.contains("<ns1:data><ns1:Data>UEs=</ns1:Data></ns1:data>")) << b.constData();
}
