// Name, date and file helpers of the screens, and the built-in invoice view run through libxslt.
#include "core/lib/KitaplikYardimcilari.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

using namespace Kitaplik;
using DateTimeUtils::EncodeDate;

TEST(KitaplikYardimcilari, PlaceAndPersonNames) {
    // The part before the slash is the district and the part after it the province, both without
    // the blanks around the slash.
    const TIlIlce a = IlIlceAyir(QStringLiteral("Kadıköy / İstanbul"));
    EXPECT_EQ(a.Ilce, QStringLiteral("Kadıköy"));
    EXPECT_EQ(a.Il, QStringLiteral("İstanbul"));
    // Without a slash the whole text is taken as the province and the district stays empty.
    const TIlIlce b = IlIlceAyir(QStringLiteral("Ankara"));
    EXPECT_EQ(b.Il, QStringLiteral("Ankara"));
    EXPECT_TRUE(b.Ilce.isEmpty());

    // The last word is the surname and the rest are the given names, joined with single blanks
    // even where the source had two. A single word counts as a surname, so the given name is then
    // empty.
    EXPECT_EQ(AdiAl(QStringLiteral("Ayşe  Nur Çağlar")), QStringLiteral("Ayşe Nur"));
    EXPECT_EQ(SoyadiAl(QStringLiteral("Ayşe  Nur Çağlar")), QStringLiteral("Çağlar"));
    EXPECT_TRUE(AdiAl(QStringLiteral("Çağlar")).isEmpty());
    EXPECT_EQ(SoyadiAl(QStringLiteral("Çağlar")), QStringLiteral("Çağlar"));
    EXPECT_TRUE(SoyadiAl(QString()).isEmpty());
}

TEST(KitaplikYardimcilari, DateMovedIntoAnotherYear) {
    // 29 February moves to 28 February when the target year has no such day, and stays as it is in
    // 2028, a leap year. Day and month are otherwise kept.
    EXPECT_EQ(TarihiYilaTasi(2023, EncodeDate(2024, 2, 29)).value, EncodeDate(2023, 2, 28).value);
    EXPECT_EQ(TarihiYilaTasi(2028, EncodeDate(2024, 2, 29)).value, EncodeDate(2028, 2, 29).value);
    EXPECT_EQ(TarihiYilaTasi(2020, EncodeDate(2024, 12, 31)).value, EncodeDate(2020, 12, 31).value);
}

TEST(KitaplikYardimcilari, FileSizesAndListings) {
    QTemporaryDir d;
    QFile f(d.filePath(QStringLiteral("fatura.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 1500 bytes give 1500/1024 = 1,4648 KB and 0,0014 MB, cut to four decimals with a decimal
    // comma. In GB the value vanishes at four decimals and is written as a bare 0.
    f.write(QByteArray(1500, 'x'));
    // Closing writes the buffered bytes to disk; the size is read through the file name below, not
    // through this object.
    f.close();
    // The temporary object creates an empty file and closes it at the end of the statement. Its
    // name matches *.xml, so only the leading dot can keep it out of the list.
    QFile(d.filePath(QStringLiteral(".gizli.xml"))).open(QIODevice::WriteOnly);
    QDir(d.path()).mkdir(QStringLiteral("arsiv.xml"));

    const TDosyaBoyutlari b = DosyaBoyutuMetni(f.fileName());
    EXPECT_EQ(b.Byte, QStringLiteral("1500"));
    EXPECT_EQ(b.KB, QStringLiteral("1,4648"));
    EXPECT_EQ(b.MB, QStringLiteral("0,0014"));
    EXPECT_EQ(b.GB, QStringLiteral("0"));
    EXPECT_ANY_THROW(DosyaBoyutuMetni(d.filePath(QStringLiteral("yok.xml"))));

    // The pattern is the last part of the path, and the result holds bare names in sorted order.
    EXPECT_EQ(DosyaListesi(d.filePath(QStringLiteral("*.xml"))),
              QStringList({QStringLiteral("arsiv.xml"), QStringLiteral("fatura.xml")}))
        << "folders too, names with a leading dot left out";
    EXPECT_TRUE(DosyaListesi(d.filePath(QStringLiteral("*.pdf"))).isEmpty());
}

namespace {

// The XML declaration must be the very first characters of the literal, so nothing may be put
// before it. The amounts agree with each other: 2.5 x 493827.156 = 1234567.89, 20 percent of that
// is 246913.58, and the sum is 1481481.47. Changing one means changing the others and the texts
// expected from the page.
const char* const OrnekFatura = R"(<?xml version="1.0" encoding="UTF-8"?>
<Invoice xmlns="urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"
 xmlns:cac="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"
 xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2">
 <cbc:CustomizationID>TR1.2</cbc:CustomizationID><cbc:ProfileID>TEMELFATURA</cbc:ProfileID>
 <cbc:ID>KVS2024000000001</cbc:ID><cbc:UUID>5c3e9a58-0a8f-4d5c-9f49-6f0f5b0f2c11</cbc:UUID>
 <cbc:IssueDate>2024-03-05</cbc:IssueDate><cbc:InvoiceTypeCode>SATIS</cbc:InvoiceTypeCode>
 <cbc:DocumentCurrencyCode>TRY</cbc:DocumentCurrencyCode>
 <cac:AccountingSupplierParty><cac:Party><cac:PartyName><cbc:Name>Çağlar Ticaret Ltd. Şti.</cbc:Name></cac:PartyName>
  <cac:PostalAddress><cbc:StreetName>Atatürk Cad.</cbc:StreetName><cbc:BuildingNumber>12</cbc:BuildingNumber>
  <cbc:CitySubdivisionName>Kadıköy</cbc:CitySubdivisionName><cbc:CityName>İstanbul</cbc:CityName></cac:PostalAddress>
  <cac:PartyTaxScheme><cac:TaxScheme><cbc:Name>Kadıköy</cbc:Name></cac:TaxScheme></cac:PartyTaxScheme>
 </cac:Party></cac:AccountingSupplierParty>
 <cac:AccountingCustomerParty><cac:Party><cac:PartyName><cbc:Name>Irmak Gıda A.Ş.</cbc:Name></cac:PartyName></cac:Party></cac:AccountingCustomerParty>
 <cac:TaxTotal><cbc:TaxAmount currencyID="TRY">246913.58</cbc:TaxAmount><cac:TaxSubtotal>
  <cbc:TaxableAmount currencyID="TRY">1234567.89</cbc:TaxableAmount><cbc:TaxAmount currencyID="TRY">246913.58</cbc:TaxAmount>
  <cbc:Percent>20</cbc:Percent><cac:TaxCategory><cac:TaxScheme><cbc:Name>KDV</cbc:Name><cbc:TaxTypeCode>0015</cbc:TaxTypeCode></cac:TaxScheme></cac:TaxCategory>
 </cac:TaxSubtotal></cac:TaxTotal>
 <cac:LegalMonetaryTotal><cbc:LineExtensionAmount currencyID="TRY">1234567.89</cbc:LineExtensionAmount>
  <cbc:TaxInclusiveAmount currencyID="TRY">1481481.47</cbc:TaxInclusiveAmount>
  <cbc:PayableAmount currencyID="TRY">1481481.47</cbc:PayableAmount></cac:LegalMonetaryTotal>
 <cac:InvoiceLine><cbc:ID>1</cbc:ID><cbc:InvoicedQuantity unitCode="KGM">2.5</cbc:InvoicedQuantity>
  <cbc:LineExtensionAmount currencyID="TRY">1234567.89</cbc:LineExtensionAmount>
  <cac:Item><cbc:Name>Kuru kayısı</cbc:Name></cac:Item><cac:Price><cbc:PriceAmount currencyID="TRY">493827.156</cbc:PriceAmount></cac:Price>
 </cac:InvoiceLine>
</Invoice>)";

// The page the style sheet makes of the sample invoice; empty when either fails to load.
QString Donustur(const QByteArray& sablon) {
    // The size is passed in bytes, and XML_PARSE_NONET keeps the parser from fetching anything
    // over the network.
    xmlDocPtr xsltDoc =
        xmlReadMemory(sablon.constData(), int(sablon.size()), "sablon.xslt", nullptr, XML_PARSE_NONET);
    if (!xsltDoc) return {};
    // On success the style sheet takes over xsltDoc and frees it along with itself. On failure the
    // document still belongs to this function, hence the xmlFreeDoc in the branch below and none
    // at the end.
    xsltStylesheetPtr ss = xsltParseStylesheetDoc(xsltDoc);
    if (!ss) {
        xmlFreeDoc(xsltDoc);
        return {};
    }
    xmlDocPtr doc =
        xmlReadMemory(OrnekFatura, int(strlen(OrnekFatura)), "fatura.xml", nullptr, XML_PARSE_NONET);
    xmlDocPtr out = xsltApplyStylesheet(ss, doc, nullptr);
    xmlChar* buf = nullptr;
    int len = 0;
    QString html;
    // Saving goes through the style sheet because its output settings decide how the result is
    // written, so ss must still be alive here. Zero means success; otherwise html stays empty.
    if (out && xsltSaveResultToString(&buf, &len, out, ss) == 0)
        html = QString::fromUtf8(reinterpret_cast<char*>(buf), len);
    // The buffer comes from libxml2 and goes back through its own free function. After a failed
    // transform buf and out are still null, which these calls accept.
    xmlFree(buf);
    xmlFreeDoc(out);
    xmlFreeDoc(doc);
    xsltFreeStylesheet(ss);
    return html;
}

} // namespace

TEST(KitaplikYardimcilari, BuiltInInvoiceViewsRunAsXslt1) {
    const QString html = Donustur(XsltSablonu(false));
    // An empty page means the sheet did not load or run; stopping here avoids a failure for each
    // fragment below.
    ASSERT_FALSE(html.isEmpty());
    // Several fragments exist only after formatting by the sheet: 2024-03-05 turns into
    // 05-03-2024, 2.5 KGM into "2,5 Kilogram", and 1234567.89 TRY into "1.234.567,89 TL".
    for (const char* parca :
         {"<title>e-Fatura</title>", "Çağlar Ticaret Ltd. Şti.", "Kapı No:12", "SAYIN", "Irmak Gıda A.Ş.",
          "KVS2024000000001", "05-03-2024", "ETTN:", "Kuru kayısı", "2,5 Kilogram", "1.234.567,89 TL",
          "%20,00", "Ödenecek Tutar :", "1.481.481,47 TL"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(parca))) << parca;
    EXPECT_TRUE(Donustur(XsltSablonu(true)).contains(QStringLiteral("<title>e-Arşiv Fatura</title>")));
}

TEST(KitaplikYardimcilari, StyleSheetWrittenOnlyWhenAskedToOverwrite) {
    QTemporaryDir d;
    // The second argument asks for overwriting and the third selects the archive sheet. The folder
    // is empty, so the file is written even though overwriting is off.
    XsltSablonuOku(d.path(), false, true);
    EXPECT_TRUE(QFile::exists(d.filePath(QStringLiteral("general_earsiv.xslt"))));
    const QString yol = d.filePath(QStringLiteral("general.xslt"));
    {
        // The inner block closes the file at its end, so the edited text is on disk before the
        // next call looks at the folder.
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("duzenlendi");
    }
    XsltSablonuOku(d.path(), false, false);
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("duzenlendi")) << "an edited sheet stays";
    // The file has to be closed before it can be opened again; reopening also starts reading at
    // the beginning of the new content.
    f.close();
    XsltSablonuOku(d.path(), true, false);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // With overwriting on, the edit is gone and the file matches the built-in sheet byte for byte.
    EXPECT_EQ(f.readAll(), XsltSablonu(false));
}
