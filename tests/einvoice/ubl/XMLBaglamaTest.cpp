#include "einvoice/ubl/XMLBaglama.h"

#include "einvoice/ubl/UBLInvoice21.h"
#include "einvoice/ubl/UBLYardimcilari.h"

#include "UBLOrnekFatura.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

using namespace XMLBaglama;

namespace {

std::shared_ptr<TXMLDocument> yukle(const QByteArray& metin) {
    auto belge = TXMLDocument::Olustur();
    belge->LoadFromXML(metin);
    return belge;
}

// A binding class whose children are reached by their registration's index, as the generated members are.
class TSiraliCocuk final : public IXMLNode {
public:
    static const TXMLNodeClass Sinif;
};
const TXMLNodeClass TSiraliCocuk::Sinif{"TSiraliCocuk",
                                        [] { return static_cast<IXMLNode*>(new TSiraliCocuk); }};

class TSiraliKok final : public IXMLNode {
public:
    static const TXMLNodeClass Sinif;
    std::shared_ptr<IXMLNode> Cocuk(const QString& ad, int kayit) {
        return TypedChild<IXMLNode, TSiraliCocuk>(ad, kayit);
    }

protected:
    void AfterConstruction() override {
        RegisterChildNode(QStringLiteral("A"), TSiraliCocuk::Sinif);
        RegisterChildNode(QStringLiteral("B"), TSiraliCocuk::Sinif);
        RegisterChildNode(QStringLiteral("A"), GenelDugumSinifi); // a second registration of a name
        RegisterChildNode(QStringLiteral("C"), GenelDugumSinifi);
    }
};
const TXMLNodeClass TSiraliKok::Sinif{"TSiraliKok", [] { return static_cast<IXMLNode*>(new TSiraliKok); }};

} // namespace

// A child reached by its registration's index is the one its name finds, made at its registered place;
// an index that does not hold that name's first registration is answered by the name.
TEST(XMLBaglama, ChildrenReachedByIndexAreThoseTheirNamesFind) {
    for (const bool kanca : {false, true}) {
        SCOPED_TRACE(kanca ? "with the UBL prefix rules" : "without a hook");
        if (kanca)
            UBLYardimcilari::UBLIsimAlanlariniEkle();
        else
            UBLYardimcilari::UBLIsimAlanlariniKaldir();
        auto belge = TXMLDocument::Olustur();
        belge->RegisterDocBinding(QStringLiteral("Kok"), TSiraliKok::Sinif, QStringLiteral("urn:t"));
        auto kok =
            XMLCast<TSiraliKok>(belge->CreateDocumentElement(QStringLiteral("Kok"), QStringLiteral("urn:t")));
        kok->Cocuk(QStringLiteral("C"), 3)->SetText(QStringLiteral("3"));
        auto b = kok->Cocuk(QStringLiteral("B"), 1);
        auto a = kok->Cocuk(QStringLiteral("A"), 2); // not the first "A": by name
        EXPECT_EQ(&a->Sinif(), &TSiraliCocuk::Sinif);
        EXPECT_EQ(kok->Cocuk(QStringLiteral("A"), 0)->DOMNode(), a->DOMNode());
        EXPECT_EQ(kok->Cocuk(QStringLiteral("A"), 1)->DOMNode(), a->DOMNode()); // the index holds "B"
        EXPECT_EQ(kok->Cocuk(QStringLiteral("A"), 9)->DOMNode(), a->DOMNode());
        EXPECT_EQ(kok->Cocuk(QStringLiteral("B"), 1)->DOMNode(), b->DOMNode());
        EXPECT_NE(std::dynamic_pointer_cast<TSiraliCocuk>(b), nullptr);
        EXPECT_EQ(kok->XML(), QStringLiteral("<Kok xmlns=\"urn:t\"><A/><B/><C>3</C></Kok>"));

        // A read document creates nothing: a missing child is reported.
        belge->LoadFromXML(QByteArray("<Kok xmlns=\"urn:t\"><B>b</B></Kok>"));
        belge->RegisterDocBinding(QStringLiteral("Kok"), TSiraliKok::Sinif, QStringLiteral("urn:t"));
        auto okunan = XMLCast<TSiraliKok>(belge->DocumentElement());
        EXPECT_EQ(okunan->Cocuk(QStringLiteral("B"), 1)->Text(), QStringLiteral("b"));
        EXPECT_THROW(okunan->Cocuk(QStringLiteral("A"), 0), EXMLDugumBulunamadi);
    }
    UBLYardimcilari::UBLIsimAlanlariniKaldir();
}

// Received text is outside input: no DTD (so no entities, internal or external), no network, a size limit.
TEST(XMLBaglama, OutsideTextIsReadSafely) {
    EXPECT_THROW(yukle("<!DOCTYPE x [<!ENTITY a \"b\">]><x>&a;</x>"), EXMLAyristirma);
    EXPECT_THROW(yukle("<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><x>&e;</x>"), EXMLAyristirma);
    EXPECT_THROW(yukle("<!DOCTYPE x SYSTEM \"http://127.0.0.1:9/x.dtd\"><x/>"), EXMLAyristirma);
    EXPECT_THROW(yukle("<x>&undefined;</x>"), EXMLAyristirma);
    EXPECT_THROW(yukle(""), EXMLAyristirma);

    try {
        yukle("<x>\n  <y></x>");
        FAIL();
    } catch (const EXMLAyristirma& e) {
        EXPECT_TRUE(e.Mesaj().startsWith(QStringLiteral("XML belgesi okunamadı: "))) << e.what();
        EXPECT_TRUE(e.Mesaj().contains(QStringLiteral("satır 2"))) << e.what();
    }

    const qint64 eski = TXMLDocument::AzamiBoyut();
    TXMLDocument::AzamiBoyutAyarla(64);
    EXPECT_THROW(yukle(QByteArray("<x>") + QByteArray(100, 'a') + "</x>"), EXMLAyristirma);
    const QString dosya = TestSupport::suiteTempDir() + QStringLiteral("/buyuk.xml");
    {
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("<x>") + QByteArray(100, 'a') + "</x>");
    }
    auto belge = TXMLDocument::Olustur();
    EXPECT_THROW(belge->LoadFromFile(dosya), EXMLAyristirma);
    TXMLDocument::AzamiBoyutAyarla(eski);
    belge->LoadFromFile(dosya);
    EXPECT_EQ(belge->DocumentElement()->Text().size(), 100);
    EXPECT_THROW(belge->LoadFromFile(dosya + QStringLiteral(".yok")), EXMLAyristirma);
}

TEST(XMLBaglama, DeclaredEncodingOfBytesIsHonoured) {
    auto belge = yukle("<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?><x a=\"\xdd\">\xfe\xf0</x>");
    EXPECT_EQ(belge->DocumentElement()->Text(), QStringLiteral("şğ"));
    EXPECT_EQ(belge->DocumentElement()->Attribute(QStringLiteral("a")), QStringLiteral("İ"));
    // A text given as QString is UTF-16 already; its declaration names no bytes.
    auto metin = TXMLDocument::Olustur();
    metin->LoadFromXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?><x>şğ</x>"));
    EXPECT_EQ(metin->DocumentElement()->Text(), QStringLiteral("şğ"));
}

TEST(XMLBaglama, ValuesAttributesAndNamespaces) {
    UBLYardimcilari::UBLIsimAlanlariniEkle();
    auto fatura = UBLInvoice21::NewInvoice();
    UBLOrnekFatura::OnekleriBildir(*fatura);
    fatura->DeclareNamespace(QStringLiteral("xsi"),
                             QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    fatura->SetAttribute(QStringLiteral("xsi:schemaLocation"), QStringLiteral("urn:x ..\\x.xsd"));
    EXPECT_EQ(fatura->Attribute(QStringLiteral("xsi:schemaLocation")), QStringLiteral("urn:x ..\\x.xsd"));
    EXPECT_EQ(fatura->AttributeNS(QStringLiteral("schemaLocation"),
                                  QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")),
              QStringLiteral("urn:x ..\\x.xsd"));
    EXPECT_TRUE(fatura->XML().contains(QStringLiteral("xsi:schemaLocation=\"urn:x ..\\x.xsd\"")));
    EXPECT_FALSE(fatura->HasAttribute(QStringLiteral("yok")));

    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    auto oran = fatura->TaxExchangeRate()->CalculationRate();
    oran->SetNodeValue(36.1234);
    EXPECT_EQ(oran->Text(), QStringLiteral("36.1234"));
    QLocale::setDefault(QLocale::c());

    auto not1 = fatura->Note()->Add();
    EXPECT_TRUE(not1->Text().isNull());
    not1->SetText(QStringLiteral("a < b & c"));
    EXPECT_TRUE(fatura->XML().contains(QStringLiteral("<cbc:Note>a &lt; b &amp; c</cbc:Note>")));
    not1->SetText(QString());
    EXPECT_TRUE(fatura->XML().contains(QStringLiteral("<cbc:Note/>")));
    // Texts of every length and kind of character, in values and attributes, read back as written.
    const QString metinler[] = {QStringLiteral("Şeker ığdır ÖÇÜ € ✓"), QString(400, u'ğ') + u'x',
                                QStringLiteral("ek \U0001F600 yüz"), QString(96, u'€'), QString(97, u'a')};
    for (const QString& m : metinler) {
        not1->SetText(m);
        EXPECT_EQ(not1->Text(), m);
        not1->SetAttribute(QStringLiteral("languageID"), m);
        EXPECT_EQ(not1->Attribute(QStringLiteral("languageID")), m);
    }
    not1->SetText(QString());
    EXPECT_EQ(fatura->FindNamespaceURI(QStringLiteral("xsi")),
              QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    EXPECT_EQ(not1->FindNamespaceDecl(
                  QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2")),
              QStringLiteral("cbc"));
    UBLYardimcilari::UBLIsimAlanlariniKaldir();
}

// Handles stay usable whatever happens to the tree: removed items, a reload, the caller's last handle.
TEST(XMLBaglama, HandlesOutliveRemovalAndReload) {
    UBLYardimcilari::UBLIsimAlanlariniEkle();
    std::shared_ptr<UBLInvoice21::IXMLNoteType_cbc> eski;
    std::shared_ptr<UBLInvoice21::IXMLNoteType_cbcList> notlar;
    {
        auto fatura = UBLInvoice21::NewInvoice();
        notlar = fatura->Note();
        eski = notlar->Add();
        eski->SetText(QStringLiteral("silinecek"));
        notlar->Add()->SetText(QStringLiteral("kalan"));
    }
    // The document lives on through the handles held.
    notlar->Delete(0);
    EXPECT_EQ(notlar->Count(), 1);
    EXPECT_EQ(notlar->Item(0)->Text(), QStringLiteral("kalan"));
    EXPECT_EQ(eski->Text(), QStringLiteral("silinecek"));
    EXPECT_EQ(notlar->Remove(*eski), -1);
    notlar->Clear();
    EXPECT_EQ(notlar->Count(), 0);

    auto belge = TXMLDocument::Olustur();
    belge->LoadFromXML(UBLOrnekFatura::Metin(*UBLOrnekFatura::Olustur(1)));
    auto ilk = UBLInvoice21::GetInvoice(belge);
    auto id = ilk->ID();
    auto metinDugumu = id->ChildNodes().Node(0);
    belge->SetOptions(belge->Options() | doNodeAutoCreate);
    UBLInvoice21::GetInvoice(belge)->ID()->SetText(QStringLiteral("YENI")); // binds anew, replaces the text
    EXPECT_EQ(metinDugumu->NodeValue(), QStringLiteral("ABC2026000000001"));
    EXPECT_EQ(id->Text(), QStringLiteral("YENI"));
    id->SetText(QStringLiteral("ABC2026000000001"));
    belge->LoadFromXML(QStringLiteral("<Invoice xmlns=\"%1\"/>").arg(UBLInvoice21::InvoiceIsimAlani));
    EXPECT_EQ(id->Text(), QStringLiteral("ABC2026000000001"));
    EXPECT_EQ(UBLInvoice21::GetInvoice(belge)->ChildNodes().Count(), 0);
    UBLYardimcilari::UBLIsimAlanlariniKaldir();
}

// Counts and items come from an index; whichever way the children change, the next read sees it.
TEST(XMLBaglama, ListIndexesFollowEveryChange) {
    UBLYardimcilari::UBLIsimAlanlariniEkle();
    auto belge = TXMLDocument::Olustur();
    belge->LoadFromXML(UBLOrnekFatura::Metin(*UBLOrnekFatura::Olustur(3)));
    belge->SetOptions(belge->Options() | doNodeAutoCreate);
    auto fatura = UBLInvoice21::GetInvoice(belge);
    auto satirlar = fatura->InvoiceLine();
    auto notlar = fatura->Note();
    ASSERT_EQ(satirlar->Count(), 3);
    ASSERT_EQ(notlar->Count(), 1);
    const int cocuk = fatura->ChildNodes().Count();

    // Through the list itself, and through the host's child list.
    notlar->Insert(0)->SetText(QStringLiteral("ilk"));
    EXPECT_EQ(notlar->Count(), 2);
    EXPECT_EQ(notlar->Item(0)->Text(), QStringLiteral("ilk"));
    EXPECT_EQ(fatura->ChildNodes().Count(), cocuk + 1);
    EXPECT_EQ(fatura->ChildNodes().Node(0)->Text(), QStringLiteral("ilk"));
    fatura->ChildNodes().Delete(fatura->ChildNodes().IndexOf(*satirlar->Item(1)));
    EXPECT_EQ(satirlar->Count(), 2);
    EXPECT_EQ(satirlar->Item(1)->ID()->Text(), QStringLiteral("3"));

    // A value written to an item leaves the list as it is; a value written to the host replaces it.
    satirlar->Item(0)->ID()->SetText(QStringLiteral("1a"));
    EXPECT_EQ(satirlar->Count(), 2);
    auto ilkSatir = satirlar->Item(0);
    const int satirCocuk = ilkSatir->ChildNodes().Count();
    ilkSatir->Note()->Add();
    EXPECT_EQ(ilkSatir->ChildNodes().Count(), satirCocuk + 1);
    ilkSatir->Note()->Clear();
    EXPECT_EQ(ilkSatir->ChildNodes().Count(), satirCocuk);

    // Handles made before the document's nodes were bound anew still see changes made after.
    auto yeni = UBLInvoice21::GetInvoice(belge); // binds anew
    yeni->Note()->Add()->SetText(QStringLiteral("son"));
    EXPECT_EQ(notlar->Count(), 3);
    EXPECT_EQ(notlar->Item(2)->Text(), QStringLiteral("son"));
    notlar->Delete(0);
    EXPECT_EQ(yeni->Note()->Count(), 2);
    EXPECT_EQ(yeni->ChildNodes().Count(), cocuk);

    // Items moved into another namespace by a declaration leave the list.
    yeni->DeclareNamespace(QStringLiteral("cbc"), QStringLiteral("urn:baska"));
    EXPECT_EQ(yeni->Note()->Count(), 0);
    EXPECT_EQ(notlar->Count(), 0);

    // Another tree in the same document object.
    belge->LoadFromXML(UBLOrnekFatura::Metin(*UBLOrnekFatura::Olustur(5)));
    EXPECT_EQ(UBLInvoice21::GetInvoice(belge)->InvoiceLine()->Count(), 5);
    yeni->SetText(QString());
    EXPECT_EQ(yeni->ChildNodes().Count(), 0);
    EXPECT_EQ(satirlar->Count(), 0);
    UBLYardimcilari::UBLIsimAlanlariniKaldir();
}
