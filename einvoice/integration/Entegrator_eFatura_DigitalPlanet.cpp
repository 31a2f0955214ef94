/*
 * Describes the messages of one SOAP service as text tables and sends its operations through a
 * soap::Client. The constructor registers the tables together with wrapper classes generated from
 * the operation rows, then seals the registry. A caller first obtains a ticket from Giris, passes
 * it to Istek for a typed request, fills in the remaining members, hands the request to Cagir and
 * judges the result with Basarili. Requests, client and empty results all draw on the same
 * registry, so an operation has to be in the tables before it can be used by name.
 */
#include "einvoice/integration/Entegrator_eFatura_DigitalPlanet.h"

namespace Entegrator_eFatura_DigitalPlanet {

// The order of the enum names matters: Basarili takes ordinal 0 of Result as success, so
// Successful has to stay first. A second name on a class line is its base, as in
// EArchiveStateResult, which adds invoiceCount to the members of EnvelopeStateResult. The
// namespace is given only by the prefix tns, which DigitalPlanetTipleriniKaydet binds before it
// registers this text.
const char* const ServisTablosu = R"TBL(
namespace tns
enum Result Successful Error
enum Direction Incoming Outgoing AllDirection EArchive EDefter ETicket
enum File_ Text Xml UBL Excel Pdf NewExcel Edi Envelope
enum UUIDFileType TXT CSV XLS XLSX XML

class EInvoiceCustomerResult
e TaxIdOrPersonalId string
e Alias string
e Type_=Type string
e Name_=Name string
e RegisterTime dateTime
e IsExist bool!
e AliasCreateDate dateTime
e FirstCreationTime dateTime
class EInvoiceCustomerListResult
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e CustomerInfoList EInvoiceCustomerResult[EInvoiceCustomerResult]
e CSVFile base64
class GTBRefAndRegNoResult
e ServiceResult Result!
e ServiceResultDescription string
e UUID string
e InvoiceId string
e ResponseCode string
e ResponseDescription string
e ReferenceNumber string
e RegistrationNumber string
e ExportDate dateTime
class InvoiceStateResult
e ServiceResult Result!
e ServiceResultDescription string
e UUID string
e InvoiceId string
e StatusDescription string
e StatusCode int!
e ErrorCode int!
e ReferenceNo string
class EnvelopeStateResult
e Invoices InvoiceStateResult[InvoiceStateResult]
e ServiceResult Result!
e ServiceResultDescription string
e InstanceIdentifier string
e Source string
e ErrorCode int!
class EArchiveStateResult EnvelopeStateResult
e invoiceCount int!
class InvoiceOption
e index_=index int!
e Key string
e Value string
class InvoiceInfoResult
e Options InvoiceOption[InvoiceOption]
e ServiceResult Result!
e ServiceResultDescription string
e UUID string
e InvoiceId string
e ReturnValue base64
e StatusDescription string
e StatusCode int!
e ErrorCode int!
e Invoicetypecode string
e Sendertaxid string
e Receivertaxid string
e Profileid string
e Payableamount string
e Issuedate dateTime
e Issuetime dateTime
e Partyname string
e ReceiverPostBoxName string
e SenderPostBoxName string
e DocumentCurrency string
e AllowanceTotalAmount decimal
e ChargeTotalAmount decimal
e TaxTotalAmount decimal
e PaymentDueDate dateTime~
e OrderReferenceNo string
e SendingType int!
e PaymentMeans int!
e ReferenceNo string
e Createdate dateTime~
e Direction Direction!
class InvoicePackResult
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e Invoices InvoiceInfoResult[InvoiceInfoResult]
class ResponseResult
e ServiceResult Result!
e ServiceResultDescription string
e AcceptOrRejectInvoice bool!
e ErrorCode int!

# The classes of the operations the program does not call.
class ApplicationResponseResult
e ServiceResult Result!
e ServiceResultDescription string
e UUID string
e DocumentReferenceId string
e InvoiceUUID string
e StatusCode int!
e StatusMessage string
e StatusDescription string
e ErrorCode int!
class ApplicationResponsePackResult
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e Invoices string[string]
class EInvoiceCustomerListUpdateResult
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e DeletedList EInvoiceCustomerResult[EInvoiceCustomerResult]
e InsertedList EInvoiceCustomerResult[EInvoiceCustomerResult]
class GibStatusResult
e ServiceResult Result!
e ServiceResultDescription string
e LineResponseCode string
e LineResponseDescription string
e Guid string
e GuidType string
class CancelInvoiceNumberResult
e ServiceResult Result!
e ServiceResultDescription string
class EArchiveInvoiceStateResult
e ServiceResult Result!
e ServiceResultDescription string
e UUID string
e InvoiceId string
e InvoiceStatusDescription string
e InvoiceStatusCode int!
e HasCancelInvoice bool!
e CancelStatusCode int!
e CancelStatusDescription string
e CancelDate dateTime
e ErrorCode int!
class InvoiceIDRecordResult
e InvoiceId string
e SenderTaxId string
e Result_=Result string
class GetHashOfInvoiceResult
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e UUID string
e HashCode string
e InvoiceDirection Direction!
class SendEMailResult
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e UUID string
e Direction Direction!
e Sender string
e Receiver string
e PdfAsBinary base64
class ServerStatusResult
e ServiceResult Result!
e ErrorCode string
class DBJobProcessResult
e Direction Direction!
e ReceivedRecordCount int!
e ProcessedCount int!
e JobName string
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e ResultList InvoiceIDRecordResult[InvoiceIDRecordResult]
class InvoiceIdResult
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e InvoiceId string
e UUID string
class eArchiveReconciliationInvoices
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e HasInvoice bool!
e UUID string
e InvoiceId string
e AdditionalInformation string
class eArchiveReconciliationPackResult
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e eArchiveInvoices eArchiveReconciliationInvoices[eArchiveReconciliationInvoices]
class CustomerInfoResult
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e xmlData string
class CorporateTemplateResult
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e TemplateCode string
e InvoiceType string
e TemplatePrefix string
e Template base64
class EArchiveReportStateResult
e ServiceResult Result!
e ServiceResultDescription string
e ReportNo string
e ReportStatusDescription string
e ReportStatusCode int!
e ErrorCode int!
class EArchiveReportResult
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e StatusDescription string
e StatusCode int!
e ReportNo string
e StartPeriod dateTime
e EndPeriod dateTime
e StartPart dateTime
e EndPart dateTime
e PartNo int!
e InvoiceCount int!
e ReportData base64
class EArchiveReportPackResult
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e Reports EArchiveReportResult[EArchiveReportResult]
class EInvoiceCustomerFullListResult
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e CompressedFile base64
class InvoiceCountWithDate
e count int!
e status string
class InvoiceCountResultWithDate
e OutgoingInvoiceCountSummary InvoiceCountWithDate[InvoiceCountWithDate]
e IncomingInvoiceCountSummary InvoiceCountWithDate[InvoiceCountWithDate]
e DraftInvoiceCountSummary InvoiceCountWithDate[InvoiceCountWithDate]
e EarchiveInvoiceCountSummary InvoiceCountWithDate[InvoiceCountWithDate]
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e OutgoingInvoiceCount int!
e IncomingInvoiceCount int!
e DraftInvoiceCount int!
e EarchiveInvoiceCount int!
class InvoiceSummary
e status string
e count int!
class InvoiceSummaryResult
e OutgoingInvoiceSummary InvoiceSummary[InvoiceSummary]
e IncomingInvoiceSummary InvoiceSummary[InvoiceSummary]
e ServiceResult Result!
e ServiceResultDescription string
e ErrorCode int!
e OutgoingInvoiceCount int!
e IncomingInvoiceCount int!
)TBL";

namespace {

// One operation, from which a request class and a response class are generated. The strings are
// literals, so the Islem entries copied from a row can share its pointers for the whole run.
struct IslemSatiri {
    const char* Ad;
    const char* Parametreler; // member lines, ";" between them
    // Goes unchanged into the response class as the type of its member, so it has to be a class of
    // ServisTablosu or a type word such as "string".
    const char* Sonuc;
};

const std::vector<IslemSatiri>& islemTablosu() {
    // The order of the entries in a parameter text becomes the order of the request's members. One
    // element name can have different types: FileType is the enum File_ in the two send operations
    // but a plain string in GetEArchiveInvoice. A new operation needs a row here, because Istek
    // and Cagir find its classes by name.
    static const std::vector<IslemSatiri> t = {
        {"SendInvoiceDataWithTemplateCode",
         "e Ticket string;e FileType File_!;e InvoiceRawData base64;e CorporateCode string;e MapCode string;"
         "e ReceiverPostboxName string;e TemplateCode string",
         "EnvelopeStateResult"},
        {"SendEArchiveDataWithTemplateCode",
         "e Ticket string;e FileType File_!;e InvoiceRawData base64;e CorporateCode string;e MapCode string;"
         "e TemplateCode string",
         "EArchiveStateResult"},
        {"AcceptInvoice", "e Ticket string;e UUID string", "ResponseResult"},
        {"RejectInvoice", "e Ticket string;e UUID string;e Description string", "ResponseResult"},
        {"CheckInvoiceState", "e Ticket string;e UUID string", "InvoiceStateResult"},
        {"GetAvailableInvoices", "e Ticket string;e CorporateCode string", "InvoicePackResult"},
        {"GetAvailableInvoicesByDate",
         "e Ticket string;e CorporateCode string;e StartDate dateTime!;e EndDate dateTime!",
         "InvoicePackResult"},
        {"GetInvoice", "e Ticket string;e UUID string", "InvoiceInfoResult"},
        {"GetInvoicePDF", "e Ticket string;e UUID string", "InvoiceInfoResult"},
        {"GetEArchiveInvoice", "e Ticket string;e Value string;e ValueType string;e FileType string",
         "InvoiceInfoResult"},
        {"CheckCustomerTaxId", "e Ticket string;e TaxIdOrPersonalId string", "EInvoiceCustomerListResult"},
        {"GetFormsAuthenticationTicket", "e CorporateCode string;e LoginName string;e Password string",
         "string"},
        {"ReSendInvoice", "e Ticket string;e UUID string", "InvoiceStateResult"},
        {"GetAvailableSentInvoicesByIssueDate",
         "e Ticket string;e CorporateCode string;e StartDate dateTime!;e EndDate dateTime!",
         "InvoicePackResult"},
        {"GetEArchiveInvoicesWithDate", "e Ticket string;e StartDate dateTime!;e EndDate dateTime!",
         "InvoicePackResult"},
        {"GetGTBRefAndRegisterNumber", "e Ticket string;e invoiceuuid string", "GTBRefAndRegNoResult"},
    };
    return t;
}

} // namespace

const std::vector<Islem>& Islemler() {
    // The lambda runs once, on the first call, and leaves out the parameter text, which only the
    // registration needs. Later calls return the same vector, so a reference to it stays valid.
    static const std::vector<Islem> t = [] {
        std::vector<Islem> out;
        for (const IslemSatiri& s : islemTablosu())
            out.push_back({s.Ad, s.Sonuc});
        return out;
    }();
    return t;
}

// Fills a registry in a fixed order: the tns prefix, the result classes and enums that use it, the
// wrappers that name those classes, and the seal at the end.
void DigitalPlanetTipleriniKaydet(soap::TypeRegistry& registry, const QString& tns) {
    // The joined text is a temporary that lives until the end of this statement, long enough for
    // the call that reads it.
    registry.RegisterTable(("prefix tns " + tns.toUtf8()).constData());
    registry.RegisterTable(ServisTablosu);
    QByteArray islemler = "namespace tns\n";
    // Adds two classes for each row. AcceptInvoice gives "class AcceptInvoice" with the lines "e
    // Ticket string" and "e UUID string", then "class AcceptInvoiceResponse" with the line "e
    // AcceptInvoiceResult ResponseResult".
    for (const IslemSatiri& s : islemTablosu()) {
        // Each member needs a line of its own, so the semicolons become line breaks; the
        // replacement works on a copy and leaves the row as it is. The explicit QByteArray is
        // needed because two char pointers cannot be joined with a plus sign.
        islemler += QByteArray("class ") + s.Ad + "\n" + QByteArray(s.Parametreler).replace(';', '\n') + "\n";
        // The response class gets exactly one member. Cagir relies on this when it takes the first
        // member to learn the result type.
        islemler += QByteArray("class ") + s.Ad + "Response\ne " + s.Ad + "Result " + s.Sonuc + "\n";
    }
    registry.RegisterTable(islemler.constData());
    // Comes last, once the generated wrappers are registered as well.
    registry.Seal();
}

// The comma expression fills and seals the registry before the client is constructed with it. This
// depends on fTipler being declared before fIstemci in the class, since members are initialised in
// declaration order; swapping the two would dereference a pointer that is not yet set.
IntegrationServiceSoap::IntegrationServiceSoap(const QString& tns, const soap::Endpoint& endpoint)
    : fTipler(std::make_unique<soap::TypeRegistry>()),
      fIstemci((DigitalPlanetTipleriniKaydet(*fTipler, tns), *fTipler), tns) {
    fIstemci.endpoint() = endpoint;
}

// Looks up the request class that the registration generated under the operation's own name, so
// the spelling must match the row in islemTablosu.
soap::ObjectPtr IntegrationServiceSoap::Istek(const QString& operation, const QString& ticket) const {
    auto r = std::make_unique<soap::Object>(fTipler->Get(operation));
    // An empty ticket leaves the member unset instead of writing an empty text. Giris depends on
    // this, because the request class of the log-in has no Ticket member.
    if (!ticket.isEmpty()) r->set(QStringLiteral("Ticket"), ticket);
    return r;
}

// Works for the operations whose result is a class; the text result of the log-in is read by
// Giris. The names of the action, the response class and the result member are all derived from
// the operation's name, and nothing is inserted between namespace and operation, so a separating
// slash has to be part of the namespace.
soap::ObjectPtr IntegrationServiceSoap::Cagir(const QString& operation, const soap::Object& request) {
    // The action of every operation: the target namespace and the operation's name.
    soap::ObjectPtr answer = fIstemci.Call(fIstemci.targetNamespace() + operation, request,
                                           operation + QStringLiteral("Response"));
    soap::Slot& s = answer->slot(operation + QStringLiteral("Result"));
    // Moves the result out of the answer, which is destroyed on return, so the caller becomes the
    // owner.
    if (s.One.Obj) return std::move(s.One.Obj);
    // Without a result object, the type is taken from the only member of the response class, for
    // example InvoiceStateResult for ReSendInvoice.
    const soap::Member& m = *answer->type().Members.front();
    // A plain text member has no class from which an empty object could be made.
    // GetFormsAuthenticationTicket is the one row of this kind.
    if (m.ValueKind != soap::Kind::Object)
        throw soap::SoapError(soap::SoapError::Usage,
                              QStringLiteral("%1 bir nesne döndürmez.").arg(operation));
    // The caller gets an object of the expected class with no members filled in, so it can read
    // the result in the same way as a full one.
    return std::make_unique<soap::Object>(fTipler->Get(m.TypeName));
}

// Logs in and returns the ticket that the other operations expect through Istek. It calls the
// client itself, since Cagir would end in a Usage error for a string result.
QString IntegrationServiceSoap::Giris(const QString& corporateCode, const QString& loginName,
                                      const QString& password) {
    const QString op = QStringLiteral("GetFormsAuthenticationTicket");
    auto r = Istek(op);
    r->set(QStringLiteral("CorporateCode"), corporateCode)
        .set(QStringLiteral("LoginName"), loginName)
        .set(QStringLiteral("Password"), password);
    soap::ObjectPtr answer =
        fIstemci.Call(fIstemci.targetNamespace() + op, *r, op + QStringLiteral("Response"));
    // Trimming makes an answer of nothing but white space count as a missing ticket.
    const QString ticket = answer->text(op + QStringLiteral("Result")).trimmed();
    // Stops here because Istek would silently build later requests without a Ticket if it were
    // given an empty one.
    if (ticket.isEmpty())
        throw soap::SoapError(soap::SoapError::BadAnswer,
                              QStringLiteral("Entegratör oturum açma yanıtında bilet yok."));
    return ticket;
}

// Leaves hata untouched on success, so a caller that reuses the variable should look at the return
// value first. A null hata means the description is not wanted.
bool IntegrationServiceSoap::Basarili(const soap::Object& result, QString* hata) {
    // Ordinal 0 is Successful, but it is accepted only if the service really specified the member;
    // an answer without ServiceResult therefore counts as a failure.
    const bool ok = result.ordinal(QStringLiteral("ServiceResult")) == 0 &&
                    result.specified(QStringLiteral("ServiceResult"));
    if (!ok && hata) *hata = result.text(QStringLiteral("ServiceResultDescription"));
    return ok;
}

} // namespace Entegrator_eFatura_DigitalPlanet
