/*
 * Builds the sample invoice that the suites parse, edit and validate. Olustur creates the root,
 * declares the prefixes on it and then fills the header, parties, taxes, totals and lines, leaving
 * the repeated party and amount structures to two local helpers. Metin turns the result into text.
 * Other suites depend on some of the literal values and on the line layout, so a change here can
 * break tests elsewhere.
 */
#include "UBLOrnekFatura.h"

#include "einvoice/ubl/UBLYardimcilari.h"

using namespace UBLInvoice21;

namespace UBLOrnekFatura {

// Takes the prefix list from the helper unit, so a prefix added there is declared here too. ns8 is
// skipped: it is in the prefix table but gets no declaration on the root.
void OnekleriBildir(IXMLInvoiceType& fatura) {
    for (const auto& [onek, uri] : UBLYardimcilari::UBLIsimAlanlari())
        if (onek != QLatin1String("ns8")) fatura.DeclareNamespace(onek, uri);
}

namespace {

// Only the number, title and city differ between parties. Call it once per party:
// PartyIdentification is a list, so a second call would add another entry while the single
// elements were merely overwritten.
void tarafDoldur(IXMLPartyType_cac& taraf, const QString& vkn, const QString& unvan, const QString& sehir) {
    auto kimlik = taraf.PartyIdentification()->Add()->ID();
    kimlik->SetAttribute(QStringLiteral("schemeID"), QStringLiteral("VKN"));
    kimlik->SetText(vkn);
    taraf.PartyName()->Name()->SetText(unvan);
    auto adres = taraf.PostalAddress();
    adres->StreetName()->SetText(QStringLiteral("Atatürk Cad. No:1"));
    adres->CitySubdivisionName()->SetText(QStringLiteral("Çankaya"));
    adres->CityName()->SetText(sehir);
    adres->Country()->Name()->SetText(QStringLiteral("Türkiye"));
    taraf.PartyTaxScheme()->TaxScheme()->Name()->SetText(QStringLiteral("Kızılbey"));
}

// The amount is passed as finished text with its two decimals, so no number formatting or locale
// comes into play.
void tutar(const std::shared_ptr<IXMLNode>& n, const QString& deger) {
    n->SetAttribute(QStringLiteral("currencyID"), QStringLiteral("TRY"));
    n->SetText(deger);
}

} // namespace

std::shared_ptr<IXMLInvoiceType> Olustur(int satirSayisi) {
    auto fatura = NewInvoice();
    // The flag is added to the options already set, not put in their place. Indenting gives the
    // elements their own lines, which the schema suite needs to swap two of them and to check
    // reported line numbers.
    fatura->OwnerDocument().SetOptions(fatura->OwnerDocument().Options() | XMLBaglama::doNodeAutoIndent);
    OnekleriBildir(*fatura);
    fatura->UBLVersionID()->SetText(QStringLiteral("2.1"));
    fatura->CustomizationID()->SetText(QStringLiteral("TR1.2"));
    // The schema suite expects ID on the line right after this element and swaps the two.
    fatura->ProfileID()->SetText(QStringLiteral("TEMELFATURA"));
    fatura->ID()->SetText(QStringLiteral("ABC2026000000001"));
    fatura->CopyIndicator()->SetText(QStringLiteral("false"));
    fatura->UUID()->SetText(QStringLiteral("F47AC10B-58CC-4372-A567-0E02B2C3D479"));
    // The schema suite replaces exactly this text with a malformed date; with another value here
    // the replacement would change nothing and that test would fail.
    fatura->IssueDate()->SetText(QStringLiteral("2026-12-21"));
    fatura->InvoiceTypeCode()->SetText(QStringLiteral("SATIS"));
    fatura->Note()->Add()->SetText(QStringLiteral("Yalnız yüz on sekiz Türk lirasıdır."));
    fatura->DocumentCurrencyCode()->SetText(QStringLiteral("TRY"));
    fatura->LineCountNumeric()->SetText(QString::number(satirSayisi));

    auto imza = fatura->Signature()->Add();
    auto imzaId = imza->ID();
    imzaId->SetAttribute(QStringLiteral("schemeID"), QStringLiteral("VKN_TCKN"));
    imzaId->SetText(QStringLiteral("1234567890"));
    tarafDoldur(*imza->SignatoryParty(), QStringLiteral("1234567890"), QStringLiteral("Satıcı A.Ş."),
                QStringLiteral("Ankara"));
    imza->DigitalSignatureAttachment()->ExternalReference()->URI()->SetText(QStringLiteral("#Signature"));

    tarafDoldur(*fatura->AccountingSupplierParty()->Party(), QStringLiteral("1234567890"),
                QStringLiteral("Satıcı A.Ş."), QStringLiteral("Ankara"));
    tarafDoldur(*fatura->AccountingCustomerParty()->Party(), QStringLiteral("9876543210"),
                QStringLiteral("Alıcı Ltd. Şti."), QStringLiteral("İstanbul"));

    // The tax and total amounts are constants that fit the default two lines: 2 x 50.00 = 100.00
    // net, 18 percent of it is 18.00, together 118.00. Another line count changes the lines and
    // LineCountNumeric, not these sums.
    auto vergi = fatura->TaxTotal()->Add();
    tutar(vergi->TaxAmount(), QStringLiteral("18.00"));
    auto alt = vergi->TaxSubtotal()->Add();
    tutar(alt->TaxableAmount(), QStringLiteral("100.00"));
    tutar(alt->TaxAmount(), QStringLiteral("18.00"));
    alt->Percent()->SetText(QStringLiteral("18"));
    auto sema = alt->TaxCategory()->TaxScheme();
    sema->Name()->SetText(QStringLiteral("KDV"));
    sema->TaxTypeCode()->SetText(QStringLiteral("0015"));

    auto toplam = fatura->LegalMonetaryTotal();
    tutar(toplam->LineExtensionAmount(), QStringLiteral("100.00"));
    tutar(toplam->TaxExclusiveAmount(), QStringLiteral("100.00"));
    tutar(toplam->TaxInclusiveAmount(), QStringLiteral("118.00"));
    tutar(toplam->PayableAmount(), QStringLiteral("118.00"));

    // Line IDs count from 1, and the list tests find lines by them. A count of zero gives no line,
    // while the test schema asks for at least one.
    for (int i = 1; i <= satirSayisi; ++i) {
        auto satir = fatura->InvoiceLine()->Add();
        satir->ID()->SetText(QString::number(i));
        // The unit code is looked up by name, so it follows the lookup table; Adet gives NIU.
        auto miktar = satir->InvoicedQuantity();
        miktar->SetAttribute(QStringLiteral("unitCode"),
                             UBLYardimcilari::BirimKoduBul(QStringLiteral("Adet")));
        miktar->SetText(QStringLiteral("1"));
        tutar(satir->LineExtensionAmount(), QStringLiteral("50.00"));
        // A line has a single TaxTotal, hence no Add as on the invoice; its subtotals are still a
        // list. 18 percent of 50.00 is 9.00.
        auto sv = satir->TaxTotal();
        tutar(sv->TaxAmount(), QStringLiteral("9.00"));
        auto svAlt = sv->TaxSubtotal()->Add();
        tutar(svAlt->TaxableAmount(), QStringLiteral("50.00"));
        tutar(svAlt->TaxAmount(), QStringLiteral("9.00"));
        svAlt->Percent()->SetText(QStringLiteral("18"));
        auto svSema = svAlt->TaxCategory()->TaxScheme();
        svSema->Name()->SetText(QStringLiteral("KDV"));
        svSema->TaxTypeCode()->SetText(QStringLiteral("0015"));
        // The ampersand and angle brackets must be escaped in the markup, so the sample exercises
        // that too.
        satir->Item()->Name()->SetText(QStringLiteral("Çay & şeker <1 kg>"));
        tutar(satir->Price()->PriceAmount(), QStringLiteral("50.00"));
    }
    return fatura;
}

// The text starts at the root element without an XML declaration, so a test can put its own in
// front.
QString Metin(IXMLInvoiceType& fatura) {
    return fatura.XML();
}

} // namespace UBLOrnekFatura
