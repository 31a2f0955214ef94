/*
 * Tests the typed invoice classes over the XML tree in both directions: invoices are built through
 * members and compared as text, and texts are bound with GetInvoice and read back. The directions
 * differ in the option doNodeAutoCreate, which a new invoice has and a loaded one lacks: with it,
 * reading an absent child member creates the element, without it the access throws. The fixture
 * registers the UBL namespaces around each test. The table from Tipler() drives two walks, one
 * reading a bound document through its members and one building a document that holds each type.
 */
#include "einvoice/ubl/UBLInvoice21.h"
#include "einvoice/ubl/UBLOnekKancasi.h"
#include "einvoice/ubl/UBLYardimcilari.h"

#include "UBLOrnekFatura.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>

#include <cstring>
#include <deque>
#include <map>

using namespace UBLInvoice21;
using XMLBaglama::EXMLArayuzDesteklenmiyor;
using XMLBaglama::EXMLDugumBulunamadi;
using XMLBaglama::EXMLListeIndeksi;

namespace {

const QString kCbc = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2");
const QString kCac =
    QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2");
const QString kExt =
    QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2");

// Registration goes through free functions and is tied to no document, so each test sets it up
// anew and takes it back, and no test depends on what another left behind.
class UBLInvoice21Test : public ::testing::Test {
protected:
    void SetUp() override { UBLYardimcilari::UBLIsimAlanlariniEkle(); }
    void TearDown() override { UBLYardimcilari::UBLIsimAlanlariniKaldir(); }
};

QStringList cocukAdlari(IXMLNode& n) {
    QStringList r;
    auto liste = n.ChildNodes();
    // Elements are listed in document order and with their prefixes; the text nodes that
    // indentation leaves between them are passed over.
    for (int i = 0; i < liste.Count(); ++i)
        if (liste.Node(i)->NodeType() == XMLBaglama::TNodeType::Element) r << liste.Node(i)->NodeName();
    return r;
}

// Loads a text and binds its root. GetInvoice throws EXMLArayuzDesteklenmiyor when the root is not
// Invoice in the invoice namespace. The local document handle ends here while callers go on using
// OwnerDocument(), so they rely on the returned root to keep its document alive.
std::shared_ptr<IXMLInvoiceType> oku(const QString& metin) {
    auto belge = TXMLDocument::Olustur();
    belge->LoadFromXML(metin);
    return GetInvoice(belge);
}

// The XML canonical form of a text, to compare documents by content.
QByteArray kanonik(const QByteArray& metin) {
    // XML_PARSE_NONET keeps the parser from fetching anything over the network. A text that does
    // not parse gives an empty result.
    xmlDoc* d = xmlReadMemory(metin.constData(), int(metin.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!d) return QByteArray();
    xmlChar* cikti = nullptr;
    // Inclusive C14N 1.0 over the whole document, without comments. It evens out attribute order,
    // quoting and the form of empty elements and drops the XML declaration, but keeps prefixes and
    // white space, so a difference in those still counts.
    const int n = xmlC14NDocDumpMemory(d, nullptr, XML_C14N_1_0, nullptr, 0, &cikti);
    QByteArray r(reinterpret_cast<const char*>(cikti), n);
    xmlFree(cikti);
    xmlFreeDoc(d);
    return r;
}

// Reads every element of a bound document through its typed member (list members item by item),
// depth first; returns the number of elements reached that way.
int uyelerleGez(IXMLNode& dugum) {
    // The row is found by the address of the class descriptor, not by name. A node whose class has
    // no row ends the walk with 0, and the total can then fall short of elemanSayisi.
    const TTipBilgisi* tip = nullptr;
    for (const TTipBilgisi& t : Tipler())
        if (t.Sinif == &dugum.Sinif()) tip = &t;
    if (!tip) return 0;
    int sayi = 0;
    // An extension collection is an element and a list in one, so its items are reached through
    // Item and not through a member row.
    if (tip->Tur == TTipTuru::UzantiKoleksiyonu) {
        auto& k = static_cast<IXMLUBLExtensionsType_ext&>(dugum);
        for (int i = 0; i < k.Count(); ++i)
            sayi += 1 + uyelerleGez(*k.Item(i));
        return sayi;
    }
    for (const TUyeBilgisi& u : tip->Uyeler) {
        if (u.Tur == TUyeTuru::Liste) {
            // The list object is no element of its own and adds nothing; each item counts as one
            // plus what lies below it.
            auto liste = std::static_pointer_cast<IXMLNodeCollection>(u.Oku(dugum));
            for (int i = 0; i < liste->Count(); ++i)
                sayi += 1 + uyelerleGez(*liste->Nodes(i));
        } else if (CocukBul<IXMLNode>(dugum, QString::fromLatin1(u.Ad))) {
            // Oku runs here after CocukBul has found the element; on an absent child it would
            // throw or, with auto creation on, add the element and change the document.
            auto c = u.Oku(dugum);
            EXPECT_EQ(c->Sinif().ClassName, std::string("T") + (u.OgeArayuzu + 1)) << u.Ad;
            sayi += 1 + uyelerleGez(*c);
        }
    }
    return sayi;
}

// Counts the elements below n without n itself, as uyelerleGez does, so the two totals can be
// compared. A node with children b and d, where b holds c, gives 3.
int elemanSayisi(IXMLNode& n) {
    int s = 0;
    auto liste = n.ChildNodes();
    for (int i = 0; i < liste.Count(); ++i) {
        auto c = liste.Node(i);
        if (c->NodeType() == XMLBaglama::TNodeType::Element) s += 1 + elemanSayisi(*c);
    }
    return s;
}

} // namespace

TEST_F(UBLInvoice21Test, NewInvoiceIsAnEmptyRootInTheInvoiceNamespace) {
    auto fatura = NewInvoice();
    EXPECT_EQ(
        fatura->OwnerDocument().XML(),
        QStringLiteral("<?xml version=\"1.0\"?>\n"
                       "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\"/>\n"));
    EXPECT_EQ(fatura->NamespaceURI(), InvoiceIsimAlani);
    // A new document creates absent child members on access; a loaded one does not, as
    // ReadingABoundDocumentNeverChangesIt checks.
    EXPECT_TRUE(fatura->OwnerDocument().Options() & XMLBaglama::doNodeAutoCreate);
}

TEST_F(UBLInvoice21Test, MembersSetOutOfOrderAreWrittenInSchemaOrderWithPrefixes) {
    auto fatura = NewInvoice();
    // With the prefixes declared on the root, no element below repeats a declaration; the next
    // test leaves this out and shows the difference.
    fatura->DeclareNamespace(QStringLiteral("cac"), kCac);
    fatura->DeclareNamespace(QStringLiteral("cbc"), kCbc);
    auto satir = fatura->InvoiceLine()->Add();
    satir->Price()->PriceAmount()->SetText(QStringLiteral("5"));
    satir->Item()->Name()->SetText(QStringLiteral("Kalem"));
    satir->ID()->SetText(QStringLiteral("1"));
    fatura->LegalMonetaryTotal()->PayableAmount()->SetText(QStringLiteral("5"));
    fatura->AccountingSupplierParty()->Party()->PartyName()->Name()->SetText(QStringLiteral("Satıcı"));
    fatura->IssueDate()->SetText(QStringLiteral("2026-12-21"));
    fatura->ID()->SetText(QStringLiteral("A1"));
    // Created after PayableAmount but expected before it, since the position comes from the schema
    // order of the parent's members and not from the order of the calls.
    auto tutar = fatura->LegalMonetaryTotal()->LineExtensionAmount();
    tutar->SetAttribute(QStringLiteral("currencyID"), QStringLiteral("TRY"));
    tutar->SetText(QStringLiteral("5"));
    fatura->UBLVersionID()->SetText(QStringLiteral("2.1"));

    EXPECT_EQ(
        fatura->XML(),
        QStringLiteral(
            "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
            "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\" "
            "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">"
            "<cbc:UBLVersionID>2.1</cbc:UBLVersionID><cbc:ID>A1</cbc:ID><cbc:IssueDate>2026-12-21</"
            "cbc:IssueDate>"
            "<cac:AccountingSupplierParty><cac:Party><cac:PartyName><cbc:Name>Satıcı</cbc:Name></"
            "cac:PartyName>"
            "</cac:Party></cac:AccountingSupplierParty>"
            "<cac:LegalMonetaryTotal><cbc:LineExtensionAmount currencyID=\"TRY\">5</cbc:LineExtensionAmount>"
            "<cbc:PayableAmount>5</cbc:PayableAmount></cac:LegalMonetaryTotal>"
            "<cac:InvoiceLine><cbc:ID>1</cbc:ID><cac:Item><cbc:Name>Kalem</cbc:Name></cac:Item>"
            "<cac:Price><cbc:PriceAmount>5</cbc:PriceAmount></cac:Price></cac:InvoiceLine></Invoice>"));
    EXPECT_EQ(fatura->ID()->NamespaceURI(), kCbc);
    EXPECT_EQ(satir->Item()->NamespaceURI(), kCac);
}

TEST_F(UBLInvoice21Test, WithoutDeclarationsOnTheRootEachElementDeclaresItsPrefix) {
    auto fatura = NewInvoice();
    fatura->ID()->SetText(QStringLiteral("A1"));
    // Calling ExtensionContent() without setting a text is enough to create the element, and
    // UBLExtensions goes before the ID that already exists.
    fatura->UBLExtensions()->Add()->ExtensionContent();
    EXPECT_EQ(fatura->XML(),
              QStringLiteral(
                  "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\">"
                  "<ext:UBLExtensions xmlns:ext=\"%1\"><ext:UBLExtension><ext:ExtensionContent/>"
                  "</ext:UBLExtension></ext:UBLExtensions><cbc:ID xmlns:cbc=\"%2\">A1</cbc:ID></Invoice>")
                  .arg(kExt, kCbc));
    auto geri = oku(fatura->XML());
    EXPECT_EQ(geri->ID()->Text(), QStringLiteral("A1"));
    EXPECT_EQ(geri->UBLExtensions()->Item(0)->ExtensionContent()->NamespaceURI(), kExt);
}

TEST_F(UBLInvoice21Test, NotesThenCurrencyKeepTheirOrderAndLateNotesGoBeforeLaterMembers) {
    auto fatura = NewInvoice();
    fatura->Note()->Add()->SetText(QStringLiteral("bir"));
    fatura->Note()->Add()->SetText(QStringLiteral("iki"));
    fatura->DocumentCurrencyCode()->SetText(QStringLiteral("TRY"));
    EXPECT_EQ(cocukAdlari(*fatura), (QStringList{"cbc:Note", "cbc:Note", "cbc:DocumentCurrencyCode"}));
    EXPECT_EQ(fatura->Note()->Item(1)->Text(), QStringLiteral("iki"));

    // The third note joins the other notes ahead of the currency, and the type code, created last,
    // goes before them all.
    fatura->Note()->Add()->SetText(QStringLiteral("üç"));
    fatura->InvoiceTypeCode()->SetText(QStringLiteral("SATIS"));
    EXPECT_EQ(cocukAdlari(*fatura), (QStringList{"cbc:InvoiceTypeCode", "cbc:Note", "cbc:Note", "cbc:Note",
                                                 "cbc:DocumentCurrencyCode"}));
    EXPECT_EQ(fatura->Note()->Count(), 3);
    EXPECT_EQ(fatura->Note()->Item(2)->Text(), QStringLiteral("üç"));
}

TEST_F(UBLInvoice21Test, ChildMembersCreateOnceAndListMembersCreateNothing) {
    auto fatura = NewInvoice();
    auto id = fatura->ID();
    EXPECT_EQ(fatura->ID().get(), id.get());
    // The list object stays the same between calls although no Note element exists; the child
    // names below show that asking for it left no trace in the tree.
    EXPECT_EQ(fatura->Note().get(), fatura->Note().get());
    EXPECT_EQ(fatura->Note()->Count(), 0);
    EXPECT_EQ(cocukAdlari(*fatura), QStringList{"cbc:ID"});

    // One list type, separate list objects: each sees only the items of its own element name.
    fatura->DespatchDocumentReference()->Add()->ID()->SetText(QStringLiteral("IRS1"));
    fatura->AdditionalDocumentReference()->Add();
    fatura->AdditionalDocumentReference()->Add();
    EXPECT_EQ(fatura->DespatchDocumentReference()->Count(), 1);
    EXPECT_EQ(fatura->AdditionalDocumentReference()->Count(), 2);
    fatura->TaxTotal()->Add();
    fatura->WithholdingTaxTotal()->Add();
    EXPECT_EQ(fatura->TaxTotal()->Count(), 1);
    EXPECT_EQ(fatura->WithholdingTaxTotal()->Count(), 1);

    auto satir = fatura->InvoiceLine()->Add();
    // On a line TaxTotal is a single child, so this access creates it, as the expected names below
    // show; on the root it is a list and needs Add.
    EXPECT_EQ(satir->TaxTotal().get(), satir->TaxTotal().get());
    satir->WithholdingTaxTotal()->Add();
    satir->DespatchLineReference()->Add();
    EXPECT_EQ(satir->ReceiptLineReference()->Count(), 0);
    EXPECT_EQ(cocukAdlari(*satir),
              (QStringList{"cac:DespatchLineReference", "cac:TaxTotal", "cac:WithholdingTaxTotal"}));
    auto alt = satir->SubInvoiceLine()->Add();
    EXPECT_EQ(alt->NodeName(), QStringLiteral("cac:SubInvoiceLine"));
    alt->SubInvoiceLine()->Add()->Item();
    EXPECT_EQ(alt->SubInvoiceLine()->Item(0)->Item()->NodeName(), QStringLiteral("cac:Item"));

    // A contact's Note is one element, the root's Note a list.
    auto kisi = fatura->AccountingCustomerParty()->Party()->Contact();
    EXPECT_EQ(kisi->Note().get(), kisi->Note().get());

    EXPECT_THROW(fatura->Note()->Item(0), EXMLListeIndeksi);
    EXPECT_THROW(fatura->Note()->Item(-1), EXMLListeIndeksi);
}

TEST_F(UBLInvoice21Test, InsertPlacesAnItemAmongAllChildNodes) {
    auto fatura = NewInvoice();
    fatura->UBLExtensions()->Add();
    fatura->ID();
    // Insert counts its position among the child nodes of the invoice and ignores the schema order
    // that Add keeps: 0 puts the note ahead of UBLExtensions, and -1 below puts one at the end.
    fatura->Note()->Insert(0)->SetText(QStringLiteral("önce"));
    EXPECT_EQ(cocukAdlari(*fatura), (QStringList{"cbc:Note", "ext:UBLExtensions", "cbc:ID"}));
    fatura->Note()->Insert(-1);
    EXPECT_EQ(cocukAdlari(*fatura).last(), QStringLiteral("cbc:Note"));
    EXPECT_EQ(fatura->Note()->Count(), 2);
}

TEST_F(UBLInvoice21Test, StowageLocationIsTextWhilePortLocationIsAnAggregate) {
    auto sevk = NewInvoice()->InvoiceLine()->Add()->Delivery()->Add()->Shipment();
    auto yer = sevk->ShipmentStage()->Add()->TransportMeans()->Stowage()->Location()->Add();
    EXPECT_TRUE(std::dynamic_pointer_cast<IXMLLocationType_cbc>(yer) != nullptr);
    EXPECT_EQ(yer->NodeName(), QStringLiteral("cbc:Location"));
    EXPECT_EQ(sevk->FirstArrivalPortLocation()->NodeName(), QStringLiteral("cac:FirstArrivalPortLocation"));
    EXPECT_EQ(sevk->GoodsItem()->Count(), 0);
    auto birim = sevk->TransportHandlingUnit()->Add();
    birim->MaximumTemperature();
    birim->MinimumTemperature();
    // The two types order the temperatures differently: minimum first here, maximum first under
    // HazardousGoodsTransit. Each pair is created in the opposite order, so a position taken from
    // the calls, or one order shared by both types, would fail.
    EXPECT_EQ(cocukAdlari(*birim), (QStringList{"cac:MinimumTemperature", "cac:MaximumTemperature"}));
    auto tehlike = birim->HazardousGoodsTransit()->Add();
    tehlike->MinimumTemperature();
    tehlike->MaximumTemperature();
    EXPECT_EQ(cocukAdlari(*tehlike), (QStringList{"cac:MaximumTemperature", "cac:MinimumTemperature"}));
}

TEST_F(UBLInvoice21Test, RootsAreBoundByNameAndNamespace) {
    const QString govde = QStringLiteral("<cbc:ID xmlns:cbc=\"%1\">A1</cbc:ID>").arg(kCbc);
    // A prefixed root and other prefixes for the basic components bind by namespace.
    auto fatura =
        oku(QStringLiteral("<inv:Invoice xmlns:inv=\"%1\" xmlns:b=\"%2\"><b:ID>B7</b:ID></inv:Invoice>")
                .arg(InvoiceIsimAlani, kCbc));
    EXPECT_EQ(fatura->ID()->Text(), QStringLiteral("B7"));
    EXPECT_EQ(fatura->ID()->NodeName(), QStringLiteral("b:ID"));
    // Letter case of the namespace does not matter.
    EXPECT_EQ(oku(QStringLiteral("<Invoice xmlns=\"%1\"><cbc:ID xmlns:cbc=\"%2\">C</cbc:ID></Invoice>")
                      .arg(InvoiceIsimAlani.toUpper(), kCbc.toUpper()))
                  ->ID()
                  ->Text(),
              QStringLiteral("C"));

    // Three roots are refused: the right name in a foreign namespace, another name in the invoice
    // namespace, and the right name without a namespace.
    EXPECT_THROW(oku(QStringLiteral("<Invoice xmlns=\"urn:baska\">%1</Invoice>").arg(govde)),
                 EXMLArayuzDesteklenmiyor);
    EXPECT_THROW(oku(QStringLiteral("<CreditNote xmlns=\"%1\">%2</CreditNote>").arg(InvoiceIsimAlani, govde)),
                 EXMLArayuzDesteklenmiyor);
    EXPECT_THROW(oku(QStringLiteral("<Invoice>%1</Invoice>").arg(govde)), EXMLArayuzDesteklenmiyor);

    // A basic element under a foreign namespace is found by name but is no typed node.
    auto yabanci = oku(QStringLiteral("<Invoice xmlns=\"%1\" xmlns:b=\"urn:baska\"><b:ID>X</b:ID></Invoice>")
                           .arg(InvoiceIsimAlani));
    EXPECT_THROW(yabanci->ID(), EXMLArayuzDesteklenmiyor);
}

TEST_F(UBLInvoice21Test, ReadingABoundDocumentNeverChangesIt) {
    const QString metin = UBLOrnekFatura::Metin(*UBLOrnekFatura::Olustur(1));
    auto fatura = oku(metin);
    // With creation off, the member chains below can find nodes but not add them, which keeps the
    // text equal to metin in the later comparison.
    EXPECT_FALSE(fatura->OwnerDocument().Options() & XMLBaglama::doNodeAutoCreate);
    EXPECT_EQ(fatura->AccountingCustomerParty()->Party()->PartyName()->Name()->Text(),
              QStringLiteral("Alıcı Ltd. Şti."));
    EXPECT_EQ(fatura->InvoiceLine()->Item(0)->Item()->Name()->Text(), QStringLiteral("Çay & şeker <1 kg>"));

    // Absent members: the reading path finds nothing, the typed member reports the missing node.
    EXPECT_EQ(CocukBul<IXMLPeriodType_cac>(*fatura, QStringLiteral("InvoicePeriod")), nullptr);
    EXPECT_THROW(fatura->InvoicePeriod(), EXMLDugumBulunamadi);
    auto ek = fatura->AdditionalDocumentReference();
    // An absent list member gives an empty list where an absent child member throws.
    EXPECT_EQ(ek->Count(), 0);
    EXPECT_EQ(fatura->XML(), metin);

    // A found node of the wrong type is reported, not reinterpreted.
    EXPECT_THROW(CocukBul<IXMLPeriodType_cac>(*fatura, QStringLiteral("LegalMonetaryTotal")),
                 EXMLArayuzDesteklenmiyor);

    // Switching creation on again is the caller's explicit choice.
    fatura->OwnerDocument().SetOptions(fatura->OwnerDocument().Options() | XMLBaglama::doNodeAutoCreate);
    // InvoicePeriod() threw further up and now creates its element. The option was added with an
    // OR, so the document's other options stay.
    fatura->InvoicePeriod()->StartDate()->SetText(QStringLiteral("2026-12-01"));
    EXPECT_NE(fatura->XML(), metin);
}

// The XML view's use: the style sheets travel in the additional document references of a received
// invoice; references without an attachment are skipped and the document stays as it came.
TEST_F(UBLInvoice21Test, StyleSheetsAreFoundThroughTheReadingPath) {
    const QString metin =
        QStringLiteral("<Invoice xmlns=\"%1\" xmlns:cac=\"%2\" xmlns:cbc=\"%3\">"
                       "<cac:AdditionalDocumentReference><cbc:ID>1</cbc:ID></cac:AdditionalDocumentReference>"
                       "<cac:AdditionalDocumentReference><cbc:ID>2</cbc:ID><cac:Attachment>"
                       "<cbc:EmbeddedDocumentBinaryObject "
                       "filename=\"general.xslt\">PHg+</cbc:EmbeddedDocumentBinaryObject>"
                       "</cac:Attachment></cac:AdditionalDocumentReference></Invoice>")
            .arg(InvoiceIsimAlani, kCac, kCbc);
    auto fatura = oku(metin);
    QStringList bulunan;
    auto cocuklar = fatura->ChildNodes();
    for (int i = 0; i < cocuklar.Count(); ++i) {
        auto c = cocuklar.Node(i);
        // Compares in lower case and by substring, so neither the prefix nor the letter case of
        // the name matters.
        if (!c->NodeName().toLower().contains(QStringLiteral("additionaldocumentreference"))) continue;
        auto ref = XMLBaglama::XMLCast<IXMLDocumentReferenceType_cac>(c);
        auto ek = CocukBul<IXMLAttachmentType_cac>(*ref, QStringLiteral("Attachment"));
        // The first reference holds just an ID, so CocukBul returns null for it. The typed member
        // would throw instead, as creation is off in a loaded document.
        if (!ek) continue;
        auto nesne = CocukBul<IXMLEmbeddedDocumentBinaryObjectType_cbc>(
            *ek, QStringLiteral("EmbeddedDocumentBinaryObject"));
        bulunan << nesne->Attribute(QStringLiteral("filename")) + QLatin1Char('=') + nesne->Text();
    }
    EXPECT_EQ(bulunan, QStringList{QStringLiteral("general.xslt=PHg+")});
    EXPECT_EQ(fatura->XML(), metin);
}

TEST_F(UBLInvoice21Test, RoundTripThroughTheModelIsIdentical) {
    auto fatura = UBLOrnekFatura::Olustur(3);
    const QString ilk = UBLOrnekFatura::Metin(*fatura);
    EXPECT_TRUE(ilk.startsWith(QStringLiteral("<Invoice ")));
    // The sample text starts at the root element, without an XML declaration, and is indented; the
    // white space must survive loading for the comparison below to hold.
    EXPECT_TRUE(ilk.contains(QStringLiteral("\n  <cbc:UBLVersionID>2.1</cbc:UBLVersionID>\n")));

    auto geri = oku(ilk);
    EXPECT_EQ(uyelerleGez(*geri), elemanSayisi(*geri)); // every element is reached through its member
    EXPECT_EQ(geri->XML(), ilk);
    EXPECT_EQ(geri->InvoiceLine()->Count(), 3);
    EXPECT_EQ(geri->InvoiceLine()->Item(2)->InvoicedQuantity()->Attribute(QStringLiteral("unitCode")),
              QStringLiteral("NIU"));
    // A missing attribute reads as a null string, which Qt tells apart from an empty one.
    EXPECT_TRUE(geri->ID()->Attribute(QStringLiteral("schemeID")).isNull());
}

TEST_F(UBLInvoice21Test, MemberTableHasEveryTypeAndMember) {
    const auto& tipler = Tipler();
    ASSERT_EQ(tipler.size(), 311u);
    std::map<TTipTuru, int> tur;
    int cocuk = 0, liste = 0;
    QSet<QString> adlar;
    for (const TTipBilgisi& t : tipler) {
        ++tur[t.Tur];
        adlar.insert(QString::fromLatin1(t.Arayuz));
        EXPECT_EQ(std::string(t.SinifAdi), std::string("T") + (t.Arayuz + 1));
        EXPECT_STREQ(t.Sinif->ClassName, t.SinifAdi);
        for (const TUyeBilgisi& u : t.Uyeler)
            (u.Tur == TUyeTuru::Liste ? liste : cocuk)++;
    }
    EXPECT_EQ(adlar.size(), 311);
    // These four kinds cover 1 + 65 + 196 + 46 = 308 of the 311 types; the other three are of
    // kinds not counted here.
    EXPECT_EQ(tur[TTipTuru::Kok], 1);
    EXPECT_EQ(tur[TTipTuru::Bilesik], 65);
    EXPECT_EQ(tur[TTipTuru::Temel], 196);
    EXPECT_EQ(tur[TTipTuru::Liste], 46);
    // 360 child and 70 list members make the 430 that EveryMemberOfEveryTypeIsReachable visits.
    EXPECT_EQ(cocuk, 360);
    EXPECT_EQ(liste, 70);
    EXPECT_EQ(TipBul("IXMLInvoiceType")->Uyeler.size(), 44u);
    EXPECT_EQ(TipBul("IXMLInvoiceLineType_cac")->Uyeler.size(), 14u);
}

// Reaches every member of every type from a new invoice: each child member must create its element
// with the right prefix, namespace and class, each list member must start empty and Add an item.
TEST_F(UBLInvoice21Test, EveryMemberOfEveryTypeIsReachable) {
    auto fatura = NewInvoice();
    UBLOrnekFatura::OnekleriBildir(*fatura);
    // Breadth-first walk over one growing document: a type is expanded the first time it turns up,
    // and later elements of it are not filled further. Without the set of seen types the walk
    // would never end, since SubInvoiceLine can contain itself.
    std::deque<std::shared_ptr<IXMLNode>> kuyruk{fatura};
    QSet<QString> gorulen{QStringLiteral("IXMLInvoiceType")};
    const std::map<std::string, QString> isimAlani{{"cac", kCac}, {"cbc", kCbc}, {"ext", kExt}};
    auto onekOf = [](const char* arayuz) {
        // Takes the three letters after the last underscore: IXMLPeriodType_cac gives cac, and a
        // name without an underscore gives an empty string.
        const char* p = std::strrchr(arayuz, '_');
        return p ? std::string(p + 1, p + 4) : std::string();
    };
    int uye = 0;
    while (!kuyruk.empty()) {
        auto dugum = kuyruk.front();
        kuyruk.pop_front();
        const TTipBilgisi* tip = nullptr;
        for (const TTipBilgisi& t : Tipler())
            if (t.Sinif == &dugum->Sinif()) tip = &t;
        ASSERT_NE(tip, nullptr) << dugum->NodeName().toStdString();
        if (tip->Tur == TTipTuru::UzantiKoleksiyonu) {
            // The collection adds its item through the Ekle of its own row and skips the member
            // loop, so it adds nothing to uye.
            auto oge = tip->Ekle(*dugum);
            EXPECT_EQ(oge->NodeName(), QStringLiteral("ext:UBLExtension"));
            if (!gorulen.contains(QStringLiteral("IXMLUBLExtensionType_ext"))) {
                gorulen.insert(QStringLiteral("IXMLUBLExtensionType_ext"));
                kuyruk.push_back(oge);
            }
            continue;
        }
        for (const TUyeBilgisi& u : tip->Uyeler) {
            ++uye;
            const QString ad = QString::fromLatin1(u.Ad);
            std::shared_ptr<IXMLNode> sonuc;
            if (u.Tur == TUyeTuru::Cocuk) {
                sonuc = u.Oku(*dugum);
                EXPECT_EQ(u.Oku(*dugum).get(), sonuc.get()) << u.Ad;
            } else {
                auto l = std::static_pointer_cast<IXMLNodeCollection>(u.Oku(*dugum));
                EXPECT_EQ(l->Count(), 0) << tip->Arayuz << "." << u.Ad;
                const TTipBilgisi* lt = TipBul(u.Arayuz);
                ASSERT_NE(lt, nullptr);
                EXPECT_STREQ(lt->OgeArayuzu, u.OgeArayuzu);
                // The list type's own row supplies Ekle. An item is needed because an empty list
                // gives no node to check or to expand.
                sonuc = lt->Ekle(*l);
                EXPECT_EQ(l->Count(), 1) << tip->Arayuz << "." << u.Ad;
                // List types have rows in the table too, so they are marked as seen for the total
                // of 311, but a list is no element and is not queued.
                gorulen.insert(QString::fromLatin1(u.Arayuz));
            }
            const std::string onek = onekOf(u.OgeArayuzu);
            // ExtensionContent has no prefix of its own: it takes its parent's (ext).
            const QString beklenen =
                QString::fromStdString(onek.empty() ? "ext" : onek) + QLatin1Char(':') + ad;
            EXPECT_EQ(sonuc->NodeName(), beklenen) << tip->Arayuz << "." << u.Ad;
            EXPECT_EQ(sonuc->NamespaceURI(), onek.empty() ? kExt : isimAlani.at(onek)) << u.Ad;
            EXPECT_EQ(std::string(sonuc->Sinif().ClassName), std::string("T") + (u.OgeArayuzu + 1)) << u.Ad;
            if (!gorulen.contains(QString::fromLatin1(u.OgeArayuzu))) {
                gorulen.insert(QString::fromLatin1(u.OgeArayuzu));
                kuyruk.push_back(sonuc);
            }
        }
    }
    EXPECT_EQ(gorulen.size(), 311);
    EXPECT_EQ(uye, 430);

    // The document holding every element type reads back identically and in schema order.
    const QString metin = fatura->XML();
    auto geri = oku(metin);
    // Both counts run over the same loaded tree; an element that no member reaches makes the first
    // one smaller.
    EXPECT_EQ(uyelerleGez(*geri), elemanSayisi(*geri));
    EXPECT_EQ(geri->XML(), metin);
}

// Received invoices from UBL_SAMPLE_DIR: each must parse, bind, be readable through the members and
// write back with the same content.
TEST_F(UBLInvoice21Test, SampleInvoicesRoundTrip) {
    const QString klasor = qEnvironmentVariable("UBL_SAMPLE_DIR");
    // An unset variable skips the test, while a folder without xml files fails it, so a wrong path
    // does not pass unnoticed.
    if (klasor.isEmpty()) GTEST_SKIP() << "UBL_SAMPLE_DIR is not set";
    const QStringList dosyalar = QDir(klasor).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(dosyalar.isEmpty()) << klasor.toStdString();
    for (const QString& ad : dosyalar) {
        SCOPED_TRACE(ad.toStdString());
        QFile f(QDir(klasor).filePath(ad));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray ham = f.readAll();
        auto belge = TXMLDocument::Olustur();
        belge->LoadFromXML(ham);
        auto fatura = GetInvoice(belge);
        EXPECT_GT(uyelerleGez(*fatura), 0);
        // Compared in canonical form because writing may change quoting or the declaration without
        // changing the content.
        EXPECT_EQ(kanonik(belge->SaveToXML()), kanonik(ham));
    }
}
