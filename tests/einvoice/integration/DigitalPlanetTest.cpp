// The DigitalPlanet client's type table: every result class, array and enumeration of the contract,
// and answers of the classes the program does not call read back member by member.
#include "einvoice/integration/Entegrator_eFatura_DigitalPlanet.h"
#include "tests/einvoice/integration/SahteSoapSunucusu.h"

#include <gtest/gtest.h>

using namespace Entegrator_eFatura_DigitalPlanet;

// The contract's namespace is handed to the registration, which fills a fresh registry. What
// follows looks each type up by its contract name, so a class that is left out or misspelled in
// the registration fails with that name printed after the failure.
TEST(DigitalPlanet, TypeTableHoldsEveryResultClass) {
    soap::TypeRegistry r;
    DigitalPlanetTipleriniKaydet(r,
                                 QStringLiteral("http://tempuri.org/")); // an unknown member type fails here
    const char* siniflar[] = {"EInvoiceCustomerListResult",
                              "EInvoiceCustomerResult",
                              "GTBRefAndRegNoResult",
                              "EnvelopeStateResult",
                              "EArchiveStateResult",
                              "InvoiceStateResult",
                              "InvoiceInfoResult",
                              "InvoiceOption",
                              "InvoicePackResult",
                              "ResponseResult",
                              "ApplicationResponseResult",
                              "ApplicationResponsePackResult",
                              "EInvoiceCustomerListUpdateResult",
                              "GibStatusResult",
                              "CancelInvoiceNumberResult",
                              "EArchiveInvoiceStateResult",
                              "InvoiceIDRecordResult",
                              "GetHashOfInvoiceResult",
                              "SendEMailResult",
                              "ServerStatusResult",
                              "DBJobProcessResult",
                              "InvoiceIdResult",
                              "eArchiveReconciliationInvoices",
                              "eArchiveReconciliationPackResult",
                              "CustomerInfoResult",
                              "CorporateTemplateResult",
                              "EArchiveReportStateResult",
                              "EArchiveReportResult",
                              "EArchiveReportPackResult",
                              "EInvoiceCustomerFullListResult",
                              "InvoiceCountResultWithDate",
                              "InvoiceCountWithDate",
                              "InvoiceSummaryResult",
                              "InvoiceSummary"};
    // This counts the array above and not the registry: whoever adds a class to the list or takes
    // one out has to change the 34 as well, so a name cannot drop out of the list unnoticed.
    EXPECT_EQ(std::size(siniflar), 34u);
    for (const char* c : siniflar)
        EXPECT_TRUE(r.Find(QString::fromLatin1(c))) << c;
    // Enumerations are found through the same Find as classes, under the names they were
    // registered with; File_ keeps its trailing underscore.
    for (const char* e : {"Result", "Direction", "File_", "UUIDFileType"})
        EXPECT_TRUE(r.Find(QString::fromLatin1(e))) << e;
    // The ordinal follows from the order in which the values were registered, so a value inserted
    // before ETicket would shift it away from 5.
    EXPECT_EQ(r.Get(QStringLiteral("Direction")).enumOrdinal(QStringLiteral("ETicket")), 5);
    // Not every class opens with the common trio.
    EXPECT_EQ(r.Get(QStringLiteral("DBJobProcessResult")).Members.front()->Name, QStringLiteral("Direction"));
    // Members keep their order: front and back are the first and the last one registered, so
    // moving a member within a class can break these two checks even when its name and type stay
    // right.
    EXPECT_EQ(r.Get(QStringLiteral("InvoiceSummaryResult")).Members.back()->Name,
              QStringLiteral("IncomingInvoiceCount"));
}

// Answers are given as text to ReadAnswer together with the class they should hold. The first is a
// successful result with an array of objects, the second a failed result that carries a successful
// one inside it.
TEST(DigitalPlanet, AnswersOfTheOtherClassesAreRead) {
    soap::Endpoint e;
    e.Url = "https://127.0.0.1/IntegrationService.asmx";
    IntegrationServiceSoap servis(QStringLiteral("http://tempuri.org/"), e);
    const soap::ObjectPtr sayim = servis.istemci().ReadAnswer(
        zarf("<InvoiceCountResultWithDate xmlns=\"http://tempuri.org/\"><OutgoingInvoiceCountSummary>"
             "<InvoiceCountWithDate><count>3</count><status>Onaylandı</status></InvoiceCountWithDate>"
             "<InvoiceCountWithDate><count>1</count><status>Hata</status></InvoiceCountWithDate>"
             "</OutgoingInvoiceCountSummary><ServiceResult>Successful</ServiceResult><ErrorCode>0</ErrorCode>"
             "<OutgoingInvoiceCount>4</OutgoingInvoiceCount><IncomingInvoiceCount>0</IncomingInvoiceCount>"
             "<DraftInvoiceCount>0</DraftInvoiceCount><EarchiveInvoiceCount>2</EarchiveInvoiceCount>"
             "</InvoiceCountResultWithDate>"),
        QStringLiteral("InvoiceCountResultWithDate"));
    // This has to stop the test when the size is wrong, because the next check indexes the second
    // element.
    ASSERT_EQ(sayim->items(QStringLiteral("OutgoingInvoiceCountSummary")).size(), 2u);
    // The second element in the text must also be the second in the list, with its own status and
    // not that of its neighbour.
    EXPECT_EQ(
        sayim->items(QStringLiteral("OutgoingInvoiceCountSummary"))[1].Obj->text(QStringLiteral("status")),
        QStringLiteral("Hata"));
    // The value 2 occurs nowhere else in this answer (the other numbers are 3, 1, 0 and 4), so a
    // number read from the wrong member would show.
    EXPECT_EQ(sayim->number(QStringLiteral("EarchiveInvoiceCount")), 2);
    // ServiceResult is Successful and ErrorCode is 0 here; the error text parameter can be left
    // out.
    EXPECT_TRUE(IntegrationServiceSoap::Basarili(*sayim));

    // The outer result is an Error with code 7 while the report inside it is Successful with code
    // 0. Both carry members of the same names, so each value must end up in the object whose
    // element encloses it.
    const soap::ObjectPtr rapor = servis.istemci().ReadAnswer(
        zarf("<EArchiveReportPackResult xmlns=\"http://tempuri.org/\"><ServiceResult>Error</ServiceResult>"
             "<ServiceResultDescription>Rapor yok</ServiceResultDescription><ErrorCode>7</ErrorCode><Reports>"
             "<EArchiveReportResult><ServiceResult>Successful</ServiceResult><ErrorCode>0</ErrorCode>"
             "<StatusCode>2</StatusCode><ReportNo>R-1</ReportNo><PartNo>1</PartNo><InvoiceCount>9</"
             "InvoiceCount>"
             "<ReportData>UEs=</ReportData></EArchiveReportResult></Reports></EArchiveReportPackResult>"),
        QStringLiteral("EArchiveReportPackResult"));
    QString hata;
    // On failure the text of ServiceResultDescription is handed out through the pointer.
    EXPECT_FALSE(IntegrationServiceSoap::Basarili(*rapor, &hata));
    EXPECT_EQ(hata, QStringLiteral("Rapor yok"));
    // The reports are read even though the outer result failed; the size is checked first because
    // element 0 is used next.
    ASSERT_EQ(rapor->items(QStringLiteral("Reports")).size(), 1u);
    const soap::Object& r = *rapor->items(QStringLiteral("Reports"))[0].Obj;
    EXPECT_EQ(r.text(QStringLiteral("ReportNo")), QStringLiteral("R-1"));
    EXPECT_EQ(r.number(QStringLiteral("InvoiceCount")), 9);
    // bytes undoes the Base64: four characters with one padding sign give two bytes, P and K.
    EXPECT_EQ(r.bytes(QStringLiteral("ReportData")), QByteArray("PK"));
}
