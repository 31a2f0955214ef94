/*
 * Validates the sample invoice, and damaged variants of it, against an XSD and checks the verdict
 * and the exact error texts. The fixture installs the prefix rules, points the checker at a schema
 * folder and keeps the valid text; tests alter a copy of that text or pass another schema. By
 * default the schema is a small package generated into the temporary folder, so the suite needs no
 * outside files. The last test runs a local web server to prove that nothing is fetched.
 */
#include "einvoice/ubl/XMLSemaKontrol.h"

#include "einvoice/ubl/UBLInvoice21.h"
#include "einvoice/ubl/UBLYardimcilari.h"

#include "UBLOrnekFatura.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

using namespace XMLSemaKontrol;

namespace {

const QString kFaturaNS = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2");

// Creates missing parent folders and overwrites an existing file. The file is closed on return, so
// the checker reads complete content. A failed assertion leaves only this helper, not the calling
// test.
void yaz(const QString& yol, const QString& metin) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(metin.toUtf8());
}

// One member of the Invoice sequence: prefix, element, occurrences as in the UBL 2.1 schema.
struct Uye {
    // The prefix also decides which component schema declares the element: cbc goes to the basic
    // one, anything else to the aggregate one.
    const char* onek;
    const char* ad;
    // Occurrences are kept as text because they are pasted into the schema as they are, and the
    // upper bound may be the word unbounded.
    const char* enAz;
    const char* enCok;
};

// The Invoice members the sample carries and the optional ones around them, in schema order: most header
// members are optional, so an out-of-order element is met where the real schema meets it.
constexpr Uye kFaturaUyeleri[] = {
    {"cbc", "UBLVersionID", "0", "1"},
    {"cbc", "CustomizationID", "0", "1"},
    {"cbc", "ProfileID", "0", "1"},
    {"cbc", "ProfileExecutionID", "0", "1"},
    {"cbc", "ID", "1", "1"},
    {"cbc", "CopyIndicator", "0", "1"},
    {"cbc", "UUID", "0", "1"},
    {"cbc", "IssueDate", "1", "1"},
    {"cbc", "IssueTime", "0", "1"},
    {"cbc", "InvoiceTypeCode", "0", "1"},
    {"cbc", "Note", "0", "unbounded"},
    {"cbc", "DocumentCurrencyCode", "0", "1"},
    {"cbc", "LineCountNumeric", "0", "1"},
    {"cac", "Signature", "0", "unbounded"},
    {"cac", "AccountingSupplierParty", "1", "1"},
    {"cac", "AccountingCustomerParty", "1", "1"},
    {"cac", "TaxTotal", "0", "unbounded"},
    {"cac", "LegalMonetaryTotal", "1", "1"},
    {"cac", "InvoiceLine", "1", "unbounded"},
};

// A small schema package in the layout of the UBL-TR one: the main document imports the component
// schemas from the "common" folder next to it.
QString testSemasi() {
    const QString kok = TestSupport::suiteTempDir() + QStringLiteral("/xsdrt");
    const QString cbc =
        QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2");
    const QString cac =
        QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2");
    // One pass over the table fills three pieces: the basic declarations, the aggregate
    // declarations and the ordered references that form the Invoice sequence. Note, for example,
    // adds a text element to the first and a reference with 0 to unbounded occurrences to the
    // third.
    QString temel, bilesik, dizi;
    for (const Uye& u : kFaturaUyeleri) {
        const QString ad = QLatin1String(u.ad);
        // The one element with a checked value type, so that a malformed date can fail; the other
        // basic elements accept any text.
        if (ad == QLatin1String("IssueDate"))
            temel += QStringLiteral("<xs:element name=\"IssueDate\" type=\"xs:date\"/>");
        else if (QLatin1String(u.onek) == QLatin1String("cbc"))
            temel += QStringLiteral("<xs:element name=\"%1\" type=\"t:Metin\"/>").arg(ad);
        else
            bilesik += QStringLiteral("<xs:element name=\"%1\" type=\"xs:anyType\"/>").arg(ad);
        dizi += QStringLiteral("<xs:element ref=\"%1:%2\" minOccurs=\"%3\" maxOccurs=\"%4\"/>")
                    .arg(QLatin1String(u.onek), ad, QLatin1String(u.enAz), QLatin1String(u.enCok));
    }
    // The text type lets any attribute through unchecked, since the sample puts schemeID,
    // currencyID and unitCode on such elements.
    yaz(kok + QStringLiteral("/common/UBL-CommonBasicComponents-2.1.xsd"),
        QStringLiteral(
            "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"%1\" "
            "xmlns:t=\"%1\" elementFormDefault=\"qualified\">"
            "<xs:complexType name=\"Metin\"><xs:simpleContent><xs:extension base=\"xs:string\">"
            "<xs:anyAttribute processContents=\"skip\"/></xs:extension></xs:simpleContent></xs:complexType>"
            "%2</xs:schema>")
            .arg(cbc, temel));
    // Aggregates are of type anyType, so parties, taxes and lines may hold any children in any
    // order; order is enforced only directly below Invoice.
    yaz(kok + QStringLiteral("/common/UBL-CommonAggregateComponents-2.1.xsd"),
        QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"%1\" "
                       "elementFormDefault=\"qualified\">%2</xs:schema>")
            .arg(cac, bilesik));
    // The imports are relative to this file, so the folder and file names here must agree with the
    // two written above.
    yaz(kok + QStringLiteral("/maindoc/UBL-Invoice-2.1.xsd"),
        QStringLiteral(
            "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:cbc=\"%1\" xmlns:cac=\"%2\" "
            "targetNamespace=\"%3\" elementFormDefault=\"qualified\">"
            "<xs:import namespace=\"%1\" schemaLocation=\"../common/UBL-CommonBasicComponents-2.1.xsd\"/>"
            "<xs:import namespace=\"%2\" schemaLocation=\"../common/UBL-CommonAggregateComponents-2.1.xsd\"/>"
            "<xs:element name=\"Invoice\"><xs:complexType><xs:sequence>%4</xs:sequence>"
            "<xs:anyAttribute namespace=\"##other\" processContents=\"skip\"/></xs:complexType>"
            "</xs:element></xs:schema>")
            .arg(cbc, cac, kFaturaNS, dizi));
    return kok;
}

class XMLSemaKontrolTest : public ::testing::Test {
protected:
    // The prefix rules come first because building the sample needs them. UBL_XSD_DIR can name a
    // real schema package to run the same tests against; it must have the same folder layout.
    void SetUp() override {
        UBLYardimcilari::UBLIsimAlanlariniEkle();
        const QString dis = qEnvironmentVariable("UBL_XSD_DIR");
        XSDKlasoruAyarla(dis.isEmpty() ? testSemasi() : dis);
        fGecerli = UBLOrnekFatura::Metin(*UBLOrnekFatura::Olustur(2));
    }
    // Both settings outlive the fixture object, so they are reset for the tests that follow.
    void TearDown() override {
        XSDKlasoruAyarla(QString());
        UBLYardimcilari::UBLIsimAlanlariniKaldir();
    }
    QString fGecerli;
};

// The line (from 1) on which `parca` starts.
int satirOf(const QString& metin, const QString& parca) {
    return int(metin.left(metin.indexOf(parca)).count(QLatin1Char('\n'))) + 1;
}

} // namespace

TEST_F(XMLSemaKontrolTest, ValidInvoicePasses) {
    TXMLSemaKontrolSonucu s;
    XMLSemaDogrula(fGecerli, FaturaSemaDosyasi(), kFaturaNS, s);
    EXPECT_TRUE(s.Basarili) << s.Hata6.toStdString();
    EXPECT_TRUE(s.Hata6.isEmpty());
    EXPECT_TRUE(s.Hata4.isEmpty());
    // The combined text carries both labels even when there is no error to put after them.
    EXPECT_EQ(s.Hata6ve4, QStringLiteral("MSXML 6 : \r\rMSXML 4 : "));

    // The text is already decoded: a declared single-byte encoding does not re-decode it.
    XMLSemaDogrula(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\n") + fGecerli,
                   FaturaSemaDosyasi(), kFaturaNS, s);
    EXPECT_TRUE(s.Basarili) << s.Hata6.toStdString();
}

TEST_F(XMLSemaKontrolTest, ElementOutOfOrderIsReportedWithLineAndColumn) {
    // ProfileID moved after ID: ProfileID is optional, so ID is taken and ProfileID is the element
    // met out of place.
    QStringList satirlar = fGecerli.split(QLatin1Char('\n'));
    // The search matches whole list entries, so the pattern allows for the indentation in front
    // and the rest of the line behind.
    const int p = int(satirlar.indexOf(QRegularExpression(QStringLiteral("^\\s*<cbc:ProfileID>.*"))));
    ASSERT_GT(p, 0);
    // Makes sure the swap exchanges exactly ProfileID and ID; any other neighbour would produce a
    // different error.
    ASSERT_TRUE(satirlar.at(p + 1).trimmed().startsWith(QStringLiteral("<cbc:ID>")));
    satirlar.swapItemsAt(p, p + 1);
    const QString metin = satirlar.join(QLatin1Char('\n'));
    const QString etiket = QStringLiteral("<cbc:ProfileID>");
    const int satir = satirOf(metin, etiket);

    TXMLSemaKontrolSonucu s;
    XMLSemaDogrula(metin, FaturaSemaDosyasi(), kFaturaNS, s);
    EXPECT_FALSE(s.Basarili);
    // The engine's message may itself span several lines, so the dot has to match line breaks too.
    // The groups are message, line and column.
    const QRegularExpression bicim(
        QStringLiteral("^(.+)\r\nHata (\\d+)\\. satırın (\\d+)\\. sütunundadır\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto m = bicim.match(s.Hata6);
    ASSERT_TRUE(m.hasMatch()) << s.Hata6.toStdString();
    EXPECT_TRUE(m.captured(1).contains(QStringLiteral("ProfileID': This element is not expected")))
        << s.Hata6.toStdString();
    EXPECT_EQ(m.captured(2).toInt(), satir);
    // The column is where the engine stands: the end of the offending start tag.
    const QString satirMetni = metin.split(QLatin1Char('\n')).at(satir - 1);
    // The index counts from 0 and the column from 1, so index plus tag length is the column of the
    // closing bracket: with two spaces of indentation, 2 + 15 = 17.
    EXPECT_EQ(m.captured(3).toInt(), satirMetni.indexOf(etiket) + etiket.size());
    // Both result fields carry the same error, and the combined text repeats it under each label.
    EXPECT_EQ(s.Hata4, s.Hata6);
    EXPECT_EQ(s.Hata6ve4,
              QStringLiteral("MSXML 6 : ") + s.Hata6 + QStringLiteral("\r\rMSXML 4 : ") + s.Hata4);
}

TEST_F(XMLSemaKontrolTest, BrokenTextAndBadValuesFail) {
    TXMLSemaKontrolSonucu s;
    // Half of the text leaves elements unclosed, so it fails as XML before any schema rule
    // matters, yet the message still ends with a position.
    XMLSemaDogrula(fGecerli.left(fGecerli.size() / 2), FaturaSemaDosyasi(), kFaturaNS, s);
    EXPECT_FALSE(s.Basarili);
    EXPECT_TRUE(s.Hata6.contains(QStringLiteral(". sütunundadır."))) << s.Hata6.toStdString();

    QString tarih = fGecerli;
    // An xs:date is written year-month-day, so the day-first form is well-formed XML with an
    // invalid value.
    tarih.replace(QStringLiteral("2026-12-21"), QStringLiteral("21.12.2026"));
    XMLSemaDogrula(tarih, FaturaSemaDosyasi(), kFaturaNS, s);
    EXPECT_FALSE(s.Basarili);
    EXPECT_EQ(s.Hata4, s.Hata6);

    // A document type declaration is refused (no DTD processing for outside text).
    XMLSemaDogrula(QStringLiteral("<!DOCTYPE Invoice [<!ENTITY e \"x\">]>\n") + fGecerli, FaturaSemaDosyasi(),
                   kFaturaNS, s);
    EXPECT_FALSE(s.Basarili);
}

TEST_F(XMLSemaKontrolTest, MissingOrWrongSchemaFails) {
    TXMLSemaKontrolSonucu s;
    XMLSemaDogrula(fGecerli, QStringLiteral("/yok/UBL-Invoice-2.1.xsd"), kFaturaNS, s);
    EXPECT_FALSE(s.Basarili);
    EXPECT_EQ(s.Hata6, QStringLiteral("XSD dosyası dosya konumunda bulunamadı"));
    EXPECT_EQ(s.Hata4, s.Hata6);
    // Here the combined text stays empty, without even the labels that a completed validation
    // gives.
    EXPECT_TRUE(s.Hata6ve4.isEmpty());

    // The schema file is fine, but its target namespace is not the one passed in; this must be an
    // error with a message, not a pass.
    XMLSemaDogrula(fGecerli, FaturaSemaDosyasi(), QStringLiteral("urn:baska"), s);
    EXPECT_FALSE(s.Basarili);
    EXPECT_FALSE(s.Hata6.isEmpty());

    const QString bozuk = TestSupport::suiteTempDir() + QStringLiteral("/bozuk.xsd");
    // The schema element is never closed, so the file exists but cannot be loaded, which has its
    // own message, unlike a missing file.
    yaz(bozuk, QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/>"));
    XMLSemaDogrula(fGecerli, bozuk, kFaturaNS, s);
    EXPECT_FALSE(s.Basarili);
    EXPECT_TRUE(s.Hata6.startsWith(QStringLiteral("XSD dosyası yüklenemedi"))) << s.Hata6.toStdString();
}

// Schema imports that name a web address are not fetched: only local files are read.
TEST_F(XMLSemaKontrolTest, RemoteImportsAreNotFetched) {
    httplib::Server sunucu;
    // Atomic because the handler runs on the server's threads while the test reads the count.
    std::atomic<int> istek{0};
    // The pattern matches every path, so any GET request is counted, whichever address it asks
    // for.
    sunucu.Get(".*", [&](const httplib::Request&, httplib::Response& r) {
        ++istek;
        r.set_content("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>", "application/xml");
    });
    // Binding before the thread starts makes the port known here, where the schema text needs it.
    const int port = sunucu.bind_to_any_port("127.0.0.1");
    std::thread is([&] { sunucu.listen_after_bind(); });
    if (port <= 0 || !TestSupport::sunucuHazir(sunucu)) {
        // The thread must be joined before FAIL returns from the test; destroying a running
        // std::thread ends the whole program.
        sunucu.stop();
        is.join();
        FAIL() << "the local web server did not start";
    }
    const QString xsd = TestSupport::suiteTempDir() + QStringLiteral("/uzak/ana.xsd");
    // Covers both ways to pull in another schema, import for a foreign namespace and include for
    // the same one; both use the local server's port.
    yaz(xsd,
        QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"%1\">"
                       "<xs:import namespace=\"urn:uzak\" schemaLocation=\"http://127.0.0.1:%2/uzak.xsd\"/>"
                       "<xs:include schemaLocation=\"http://127.0.0.1:%2/ek.xsd\"/>"
                       "<xs:element name=\"Invoice\"/></xs:schema>")
            .arg(kFaturaNS)
            .arg(port));
    TXMLSemaKontrolSonucu s;
    XMLSemaDogrula(QStringLiteral("<Invoice xmlns=\"%1\"/>").arg(kFaturaNS), xsd, kFaturaNS, s);
    // Stopping and joining first means no handler is still running when the count is read.
    sunucu.stop();
    is.join();
    EXPECT_EQ(istek.load(), 0);
    EXPECT_FALSE(s.Basarili);
    // With the remote parts left out the schema itself does not load, so the error is the load
    // failure and not a complaint about the invoice.
    EXPECT_TRUE(s.Hata6.startsWith(QStringLiteral("XSD dosyası yüklenemedi"))) << s.Hata6.toStdString();
}
