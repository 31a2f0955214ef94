/*
 * Checks how installing, filling and removing the prefix table changes the names and namespaces
 * that invoice nodes get. The table is shared state behind free functions, so a test first brings
 * it to the state it needs and removes it at the end; otherwise its prefixes would reach the next
 * test. Registrations take their namespace when a node is bound, while an element takes its prefix
 * when it is made, and the later tests change the table between those two moments.
 */
#include "einvoice/ubl/UBLOnekKancasi.h"

#include "einvoice/ubl/UBLInvoice21.h"
#include "einvoice/ubl/UBLYardimcilari.h"

#include <gtest/gtest.h>

using namespace UBLOnekKancasi;
using namespace UBLInvoice21;

TEST(UBLOnekKancasi, StartAndEndAreIdempotentAndDuplicatesFail) {
    UBLOnekKancasiKaldir();
    UBLOnekKancasiKaldir();
    // An entry can only be added while the table is installed. Removing an absent table, as just
    // done twice, is harmless.
    EXPECT_THROW(UBLOnekEkle(QStringLiteral("cbc"), QStringLiteral("urn:x")), XMLBaglama::EXMLHata);
    UBLOnekKancasiKur();
    UBLOnekEkle(QStringLiteral("cbc"), QStringLiteral("urn:x"));
    EXPECT_THROW(UBLOnekEkle(QStringLiteral("cbc"), QStringLiteral("urn:y")), EOnekTekrari);
    // Installing over an installed table empties it, so cbc, refused a second address just above,
    // can be registered with urn:y below.
    UBLOnekKancasiKur();
    EXPECT_TRUE(Onekler().empty());
    UBLOnekEkle(QStringLiteral("cbc"), QStringLiteral("urn:y"));
    UBLOnekKancasiKaldir();
    EXPECT_FALSE(KancaKurulu());
}

TEST(UBLOnekKancasi, ChildrenAreFoundByPrefixedAndPlainName) {
    UBLYardimcilari::UBLIsimAlanlariniEkle();
    auto satir = NewInvoice()->InvoiceLine()->Add();
    // The element is made as cbc:ID here; the look-ups below must reach it by its local name as
    // well as by the prefixed one.
    satir->ID()->SetText(QStringLiteral("7"));
    EXPECT_EQ(satir->ChildNodes().FindNode(QStringLiteral("ID"))->Text(), QStringLiteral("7"));
    EXPECT_EQ(satir->ChildNodes().FindNode(QStringLiteral("cbc:ID"))->Text(), QStringLiteral("7"));
    EXPECT_EQ(satir->ChildValue(QStringLiteral("ID")), QStringLiteral("7"));
    UBLYardimcilari::UBLIsimAlanlariniKaldir();
}

TEST(UBLOnekKancasi, OutOfForceChildrenTakeTheParentsNamespaceWithoutPrefix) {
    UBLOnekKancasiKaldir();
    auto fatura = NewInvoice();
    fatura->ID()->SetText(QStringLiteral("A1"));
    // Asking for Party is enough to make it, which is why an empty Party stands in the expected
    // markup.
    fatura->AccountingSupplierParty()->Party();
    EXPECT_EQ(fatura->XML(),
              QStringLiteral("<Invoice xmlns=\"%1\"><ID>A1</ID><AccountingSupplierParty><Party/>"
                             "</AccountingSupplierParty></Invoice>")
                  .arg(InvoiceIsimAlani));
    EXPECT_EQ(fatura->ID()->NamespaceURI(), InvoiceIsimAlani);
    EXPECT_EQ(fatura->Note()->Add()->NodeName(), QStringLiteral("Note"));
    EXPECT_EQ(fatura->Note()->Count(), 1);
}

// Nodes of one class share their registrations; a change of the prefix rules reaches the nodes bound
// after it, also in a document whose nodes were bound before.
TEST(UBLOnekKancasi, RegistrationsFollowAChangeOfTheRules) {
    const QString cbc =
        QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2");
    UBLOnekKancasiKaldir();
    auto fatura = NewInvoice();
    auto belge = fatura->OwnerDocument().shared_from_this();
    // With the table removed a registration holds no namespace of its own. An installed but empty
    // table is a different state: there it holds the invoice's namespace, as checked further down.
    EXPECT_EQ(fatura->KayitBul(QStringLiteral("ID"))->IsimAlani, QString());

    UBLYardimcilari::UBLIsimAlanlariniEkle();
    EXPECT_EQ(GetInvoice(belge)->KayitBul(QStringLiteral("ID"))->IsimAlani, cbc); // binds anew
    UBLOnekKancasiKur(); // no prefixes: the parent's namespace
    EXPECT_EQ(GetInvoice(belge)->KayitBul(QStringLiteral("ID"))->IsimAlani, InvoiceIsimAlani);
    UBLOnekEkle(QStringLiteral("cbc"), QStringLiteral("urn:baska"));
    EXPECT_EQ(GetInvoice(belge)->KayitBul(QStringLiteral("ID"))->IsimAlani, QStringLiteral("urn:baska"));
    UBLYardimcilari::UBLIsimAlanlariniKaldir();
}

TEST(UBLOnekKancasi, ALookUpBeforeAChangeOfThePrefixesIsNotReusedToCreate) {
    const QString cbc =
        QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2");
    UBLYardimcilari::UBLIsimAlanlariniEkle();
    auto fatura = NewInvoice();
    // This miss must leave nothing behind that a later creation could use: the name it was
    // resolved to belongs to the prefixes in force now.
    EXPECT_EQ(fatura->ChildNodes().FindNode(QStringLiteral("UBLVersionID")), nullptr);
    UBLOnekKancasiKur(); // the same node and name, other prefixes: cbc has none now
    UBLOnekEkle(QStringLiteral("x"), QStringLiteral("urn:baska"));
    auto surum = fatura->UBLVersionID();
    // The node was bound under the old rules, so its registration still gives the cbc namespace;
    // only the prefix is lost, as the table holds just x.
    EXPECT_EQ(surum->Prefix(), QString());
    EXPECT_EQ(surum->NamespaceURI(), cbc);
    // Found again by the same name once made.
    EXPECT_EQ(fatura->ChildNodes().FindNode(QStringLiteral("UBLVersionID"))->DOMNode(), surum->DOMNode());
    UBLYardimcilari::UBLIsimAlanlariniKaldir();
}

// The prefix a registration's child is named with is kept on the registration while the prefixes stay.
TEST(UBLOnekKancasi, APrefixKeptForARegistrationFollowsAChangeOfThePrefixes) {
    const QString cbc =
        QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2");
    UBLYardimcilari::UBLIsimAlanlariniEkle();
    auto fatura = NewInvoice();
    EXPECT_EQ(fatura->UBLVersionID()->Prefix(), QStringLiteral("cbc"));
    UBLOnekKancasiKur(); // the node keeps its registrations: cbc's namespace now has another prefix
    UBLOnekEkle(QStringLiteral("b"), cbc);
    auto no = fatura->ID();
    EXPECT_EQ(no->Prefix(), QStringLiteral("b"));
    EXPECT_EQ(no->NamespaceURI(), cbc);
    EXPECT_EQ(fatura->ID()->DOMNode(), no->DOMNode());
    EXPECT_EQ(fatura->UBLVersionID()->Prefix(), QStringLiteral("cbc")); // found by its plain name
    // Clearing the table again takes b away as well, so the next element made has no prefix but
    // stays in the cbc namespace.
    UBLOnekKancasiKur();
    EXPECT_EQ(fatura->CopyIndicator()->Prefix(), QString());
    EXPECT_EQ(fatura->CopyIndicator()->NamespaceURI(), cbc);
    UBLYardimcilari::UBLIsimAlanlariniKaldir();
}
