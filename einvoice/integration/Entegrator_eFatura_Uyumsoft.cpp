/*
 * Builds and sends the requests of a SOAP service whose operations each carry the user's
 * credentials. The constructor registers the UBL and service tables plus wrapper classes generated
 * from the operation rows, then adds a header with the software identifier. A caller makes a
 * credentials object with KullaniciBilgisi, passes it to Istek, fills in the operation's own
 * members and gives the request to Cagir. Cagir checks the identifier before sending and returns
 * the result object taken out of the response wrapper.
 */
#include "einvoice/integration/Entegrator_eFatura_Uyumsoft.h"

#include <QUuid>

namespace Entegrator_eFatura_Uyumsoft {

namespace {

// Operation, further parameters, result class.
struct IslemSatiri {
    const char* Ad;
    // Holds only the members after userInfo, separated by semicolons; the registration puts
    // userInfo in front of them.
    const char* Parametreler;
    const char* Sonuc;
};

// Shared by the operations whose only further parameter is this list. SetInvoicesTaken has a list
// of the same shape but names it invoices, so it needs its own text.
const char* const Kimlikler = "e invoiceIds string[string]";

const std::vector<IslemSatiri>& islemTablosu() {
    // Each result class named here is Response or derives from it in ServisTablosu, so IsSucceded
    // and Message_ can be read from the result of any operation.
    static const std::vector<IslemSatiri> t = {
        {"GetSystemDate", "", "DateResponse"},
        {"IsEInvoiceUser", "e vknTckn string;e alias string", "FlagResponse"},
        {"GetEInvoiceUsers", "e pagination PagedQueryContext", "SystemUsersResponse"},
        {"GetUserAliasses", "e vknTckn string", "UserAliassesResponse"},
        {"SetXsltView", "e type_=type XsltViewType!;e fileContent string", "FlagResponse"},
        {"GetXsltView", "e type_=type XsltViewType!", "StringElementResponse"},
        {"ValidateInvoice", "e invoice InvoiceType @invoice", "FlagResponse"},
        {"GetInboxInvoices", "e query InboxInvoiceQueryModel", "InvoicesResponse"},
        {"GetInboxInvoiceList", "e query InboxInvoiceListQueryModel", "InboxInvoiceListResponse"},
        {"GetInboxInvoice", "e invoiceId string", "InvoiceResponse"},
        {"QueryInboxInvoiceStatus", Kimlikler, "InvoiceStatusResponse"},
        {"SetInvoicesTaken", "e invoices string[string]", "FlagResponse"},
        {"SendDocumentResponse", "e responses DocumentResponseInfo[DocumentResponseInfo]", "FlagResponse"},
        {"QueryDocumentResponseStatus", Kimlikler, "DocumentResponseStatusResponse"},
        {"GetOutboxInvoices", "e query InvoiceQueryModel", "InvoicesResponse"},
        {"GetOutboxInvoiceList", "e query OutboxInvoiceListQueryModel", "OutboxInvoiceListResponse"},
        {"GetOutboxInvoice", "e invoiceId string", "InvoiceResponse"},
        {"GetOutboxInvoicesData", "e query InvoiceQueryModel", "InvoicesDataResponse"},
        {"GetOutboxInvoiceData", "e invoiceId string", "InvoiceDataResponse"},
        {"GetInboxInvoicesData", "e query InboxInvoiceQueryModel", "InvoicesDataResponse"},
        {"GetInboxInvoiceData", "e invoiceId string", "InvoiceDataResponse"},
        {"QueryOutboxInvoiceStatus", Kimlikler, "InvoiceStatusResponse"},
        {"QueryInvoiceGtbResponses", Kimlikler, "InvoiceGtbInfoResponse"},
        {"SaveAsDraft", "e invoices InvoiceInfo[InvoiceInfo]", "InvoiceIdentitiesResponse"},
        {"SendInvoice", "e invoices InvoiceInfo[InvoiceInfo]", "InvoiceIdentitiesResponse"},
        {"CompressedSaveAsDraft", "e data BinaryRequestData", "InvoiceIdentitiesResponse"},
        {"CompressedSendInvoice", "e data BinaryRequestData", "InvoiceIdentitiesResponse"},
        {"SendDraft", Kimlikler, "FlagResponse"},
        {"CancelDraft", Kimlikler, "FlagResponse"},
        {"GetInboxInvoiceView", "e invoiceId string", "InvoiceViewResponse"},
        {"GetOutboxInvoiceView", "e invoiceId string", "InvoiceViewResponse"},
        {"GetOutboxInvoiceResponseView", "e invoiceId string", "InvoiceViewResponse"},
        {"GetInboxInvoiceStatusWithLogs", Kimlikler, "InvoiceStatusWithLogResponse"},
        {"GetOutboxInvoiceStatusWithLogs", Kimlikler, "InvoiceStatusWithLogResponse"},
        {"RetrySendInvoices", Kimlikler, "Response"},
        {"CloneInvoices", Kimlikler, "CloneInvoiceServiceResponse"},
        {"CancelEArchiveInvoice", "e request EArchiveCancelInvoiceContext", "FlagResponse"},
        {"GetInboxInvoicePdf", "e invoiceId string", "InvoiceDataResponse"},
        {"GetOutboxInvoicePdf", "e invoiceId string", "InvoiceDataResponse"},
        {"ChangeInvoiceArchiveStatus", "e invoiceIds string[string];e isInbox bool!;e isArchived bool!",
         "FlagResponse"},
        {"GetSystemUsersCompressedList", "e type_=type AliasType!", "ByteArrayResponse"},
        {"ImportExistingInvoice", "e request FileUploadRequest", "StringElementResponse"},
    };
    return t;
}

} // namespace

const std::vector<Islem>& Islemler() {
    // Built once on the first call; the entries share the literals of the rows, and the parameter
    // text is left out.
    static const std::vector<Islem> t = [] {
        std::vector<Islem> out;
        for (const IslemSatiri& s : islemTablosu())
            out.push_back({s.Ad, s.Sonuc});
        return out;
    }();
    return t;
}

// The first UBL table binds the prefixes and basic types that the second one uses. Together they
// define InvoiceType, to which the service classes and the ValidateInvoice row refer with
// @invoice. The tns prefix is bound just before the first table that opens that namespace.
void UyumsoftTipleriniKaydet(soap::TypeRegistry& registry, const QString& tns) {
    registry.RegisterTable(UblTemelTablosu);
    registry.RegisterTable(UblBelgeTablosu);
    registry.RegisterTable(("prefix tns " + tns.toUtf8()).constData());
    registry.RegisterTable(ServisTablosu);
    // Each operation's request wrapper and response wrapper.
    QByteArray islemler = "namespace tns\n";
    for (const IslemSatiri& s : islemTablosu()) {
        islemler += QByteArray("class ") + s.Ad + "\ne userInfo UserInformation\n";
        // An empty parameter text, as for GetSystemDate, leaves a blank line after userInfo.
        // ChangeInvoiceArchiveStatus gets three lines instead: invoiceIds, isInbox and isArchived.
        islemler += QByteArray(s.Parametreler).replace(';', '\n') + "\n";
        // Exactly one member per response class, which Cagir relies on when it takes the first
        // member for the result type.
        islemler += QByteArray("class ") + s.Ad + "Response\ne " + s.Ad + "Result " + s.Sonuc + "\n";
    }
    registry.RegisterTable(islemler.constData());
    registry.Seal();
}

QString SoapEylemi(const QString& tns, const QString& operation) {
    // The match is exact and case-sensitive. GetInboxInvoice, for example, falls through to tns
    // followed by "IBasicIntegration/GetInboxInvoice"; a slash after the namespace has to come
    // with tns.
    if (operation == u"GetSystemDate") return tns + QStringLiteral("ICustomerBasicServiceBase/GetSystemDate");
    return tns + QStringLiteral("IBasicIntegration/") + operation;
}

bool YazilimKimligiGecerli(const QString& kimlik) {
    const QString k = kimlik.trimmed();
    // The length test refuses the form in braces, which has 38 characters and which QUuid would
    // accept. Malformed text of the right length is caught by the second test, since fromString
    // turns it into a null identifier.
    return k.size() == 36 && !QUuid::fromString(k).isNull();
}

// An invalid identifier does not make construction fail; Cagir refuses it later. The registry is
// filled inside the initialiser of fIstemci, so fTipler must stay declared before it.
IBasicIntegration::IBasicIntegration(const QString& tns, const soap::Endpoint& endpoint,
                                     const QString& softwareId)
    : fTipler(std::make_unique<soap::TypeRegistry>()),
      fIstemci((UyumsoftTipleriniKaydet(*fTipler, tns), *fTipler), tns),
      fYazilimKimligi(softwareId.trimmed()) {
    fIstemci.endpoint() = endpoint;
    // TUyumsoft_SoftwareDefinitionId: the program's identifier with every request.
    fIstemci.AddHeader([kimlik = fYazilimKimligi](xmlNode* header) {
        soap::AddElement(header, QStringLiteral("IntegrationClient"), QStringLiteral("SoftwareDefinitionId"),
                         kimlik, true);
    });
}

// Username and Password are attributes of UserInformation in the service table, not child
// elements.
soap::ObjectPtr IBasicIntegration::KullaniciBilgisi(const QString& userName, const QString& password) const {
    auto u = std::make_unique<soap::Object>(fTipler->Get(QStringLiteral("UserInformation")));
    u->set(QStringLiteral("Username"), userName).set(QStringLiteral("Password"), password);
    return u;
}

// Clones the credentials, so one userInfo object can serve many requests and stays with the
// caller. The operation must be spelled as in islemTablosu, because its name is also the name of
// the request class.
soap::ObjectPtr IBasicIntegration::Istek(const QString& operation, const soap::Object& userInfo) const {
    auto r = std::make_unique<soap::Object>(fTipler->Get(operation));
    auto u = userInfo.clone(); // the request owns its members
    r->setObject(QStringLiteral("userInfo"), std::move(u));
    return r;
}

soap::ObjectPtr IBasicIntegration::Cagir(const QString& operation, const soap::Object& request) {
    // The integrator refuses a request without the program's identity: none is sent.
    if (!YazilimKimligiGecerli(fYazilimKimligi))
        throw soap::SoapError(soap::SoapError::Usage, YazilimKimligiYok);
    const QString tns = fIstemci.targetNamespace();
    soap::ObjectPtr answer =
        fIstemci.Call(SoapEylemi(tns, operation), request, operation + QStringLiteral("Response"));
    soap::Slot& s = answer->slot(operation + QStringLiteral("Result"));
    // Passes ownership to the caller before the answer is destroyed on return.
    if (s.One.Obj) return std::move(s.One.Obj);
    const soap::Member& m = *answer->type().Members.front();
    // No check for a plain text result is needed, because every row of islemTablosu names a class.
    return std::make_unique<soap::Object>(fTipler->Get(m.TypeName));
}

} // namespace Entegrator_eFatura_Uyumsoft
