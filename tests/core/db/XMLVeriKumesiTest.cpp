// The XML data set over a document, and the XML text conversions.
#include "core/db/MurvaXmlDataSet.h"
#include "core/db/XmlDonusum.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The three records differ on purpose: C1 has every field filled, C2 lacks some elements and holds
// an impossible date and a wrongly cased boolean, and C3 has a zero quantity. Changing a value
// here changes the expected numbers in the tests below.
const char* OrnekBelge = R"(<?xml version="1.0" encoding="UTF-8"?>
<Liste>
  <Kayitlar>
    <Kayit><KOD>C1</KOD><ADI>Çınar Ağaç</ADI><ADET>12.5</ADET><TUTAR>10.12345</TUTAR>
      <TARIH>2024-02-29</TARIH><ZAMAN>2024-02-29T10:20:30.5</ZAMAN><SAAT>08:15:00</SAAT><AKTIF>1</AKTIF></Kayit>
    <!-- a comment is no record -->
    <Kayit><KOD>C2</KOD><ADET>13.5</ADET><TARIH>2024-02-30</TARIH><AKTIF>True</AKTIF></Kayit>
    <Kayit><KOD>C3</KOD><ADET>0</ADET><AKTIF>true</AKTIF></Kayit>
  </Kayitlar>
  <Bos/>
</Liste>)";

// After SetUp the data set is registered with the document but both are still closed, so each test
// decides when to activate. Members are destroyed in reverse order, so ds goes before the belge it
// points to.
struct XMLVeriKumesi : ::testing::Test {
    void SetUp() override {
        belge.SetXML(QByteArray(OrnekBelge));
        ds.AddField(QStringLiteral("KOD"), ftWideString, 10);
        ds.AddField(QStringLiteral("ADI"), ftWideString, 40);
        ds.AddField(QStringLiteral("ADET"), ftInteger);
        ds.AddField(QStringLiteral("TUTAR"), ftCurrency);
        ds.AddField(QStringLiteral("TARIH"), ftDate);
        ds.AddField(QStringLiteral("ZAMAN"), ftDateTime);
        ds.AddField(QStringLiteral("SAAT"), ftTime);
        ds.AddField(QStringLiteral("AKTIF"), ftBoolean);
        ds.XMLTabloDugumu = QStringLiteral("Liste\\Kayitlar");
        ds.SetXMLDocument(&belge);
    }
    TMurvaXMLDocument belge;
    TMurvaXMLDataSet ds;
};

// Returns the message of the Exception that f throws. If nothing is thrown it returns a marker
// text, so a missing error shows up as a plain text mismatch in EXPECT_EQ.
template <typename F> QString hataMetni(F&& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.message();
    }
    return QStringLiteral("<hata yok>");
}

} // namespace

TEST_F(XMLVeriKumesi, ReadsRecordsAndTypedFields) {
    belge.SetActive(true); // opens the registered data set
    ASSERT_TRUE(ds.Active());
    // The XML comment between the records is a child node too, but it must not be counted.
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_FALSE(ds.CanModify());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("KOD"))->AsString(), QStringLiteral("C1"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ADI"))->AsString(), QStringLiteral("Çınar Ağaç"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ADET"))->AsInteger(), 12); // ties to even
    // raw() holds the amount times 10000: 10.12345 becomes 101234.5 and is expected as 101235.
    // Rounding ties to even, as the integer field does, would give 101234.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("TUTAR"))->AsCurrency().raw(), 101235);
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("TARIH"))->AsDateTime(),
                     DateTimeUtils::EncodeDate(2024, 2, 29));
    // The digits after the point are taken as a millisecond count, so "30.5" is 30 seconds and 5
    // milliseconds.
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("ZAMAN"))->AsDateTime(),
                     DateTimeUtils::EncodeDateTime(2024, 2, 29, 10, 20, 30, 5));
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("SAAT"))->AsDateTime(),
                     DateTimeUtils::EncodeTime(8, 15, 0, 0));
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("AKTIF"))->AsBoolean());
    ds.Next();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ADI"))->AsString(), QString()); // missing element: empty
    // 13.5 goes up to 14 while 12.5 went down to 12; the pair together shows rounding to the even
    // neighbour.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ADET"))->AsInteger(), 14);
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("TARIH"))->AsDateTime(), 0.0); // 30 February
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("AKTIF"))->AsBoolean());           // "True" is not "true"
    ds.Next();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ADET"))->AsInteger(), 0);
    // C3 has no TUTAR element, and a missing amount reads as zero instead of raising.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("TUTAR"))->AsCurrency().raw(), 0);
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("AKTIF"))->AsBoolean());

    // RecNo: 1 moves to the first record; beyond the count nothing happens.
    ds.SetRecNo(1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("KOD"))->AsString(), QStringLiteral("C1"));
    // There are three records, so 4 is out of range and the cursor stays on record 1.
    ds.SetRecNo(4);
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_THROW(ds.Edit(), Exception);
}

TEST_F(XMLVeriKumesi, PathsAndDocumentActivity) {
    // Activating without a document does nothing (also through the base); with a missing node it
    // stays closed.
    TMurvaXMLDataSet yalniz;
    // The cast makes the call go through the base class interface, which must end in the same
    // result as a call on the derived type.
    static_cast<TDataSet&>(yalniz).SetActive(true);
    EXPECT_FALSE(yalniz.Active());
    belge.SetActive(true);
    TMurvaXMLDataSet yok;
    yok.AddField(QStringLiteral("KOD"), ftWideString, 10);
    yok.XMLTabloDugumu = QStringLiteral("Liste/Yok");
    yok.SetXMLDocument(&belge);
    yok.SetActive(true);
    EXPECT_FALSE(yok.Active());
    // A node without children: open and empty.
    yok.XMLTabloDugumu = QStringLiteral("Liste\\Bos");
    // The same closed data set is pointed at another node and activated again; the document stays
    // active and needs no new registration.
    yok.SetActive(true);
    ASSERT_TRUE(yok.Active());
    EXPECT_EQ(yok.RecordCount(), 0);
    // RecNo is 1 even with no records, so emptiness has to be judged by RecordCount.
    EXPECT_EQ(static_cast<const TDataSet&>(yok).RecNo(), 1);
    // A path without "\" names the top-level node.
    TMurvaXMLDataSet ust;
    ust.AddField(QStringLiteral("Bos"), ftWideString, 10);
    ust.XMLTabloDugumu = QStringLiteral("Liste");
    ust.SetXMLDocument(&belge);
    ust.SetActive(true);
    // The children of Liste are the records here: Kayitlar and Bos, hence 2.
    EXPECT_EQ(ust.RecordCount(), 2);

    // The document carries its data sets with it.
    ASSERT_TRUE(ds.Active());
    belge.SetActive(false);
    EXPECT_FALSE(ds.Active());
    EXPECT_FALSE(ust.Active());
    belge.SetActive(true);
    EXPECT_TRUE(ds.Active());
    EXPECT_EQ(ds.RecordCount(), 3);

    // The document going away closes and forgets its data sets.
    auto gecici = std::make_unique<TMurvaXMLDocument>();
    gecici->SetXML(QByteArray(OrnekBelge));
    TMurvaXMLDataSet d2;
    // Assign comes first so that whatever it copies cannot replace the field and document set
    // next. Nothing else in this test gives d2 a node path.
    d2.Assign(ds);
    d2.AddField(QStringLiteral("KOD"), ftWideString, 10);
    d2.SetXMLDocument(gecici.get());
    gecici->SetActive(true);
    EXPECT_TRUE(d2.Active());
    // Here the document dies before its data set. The data set must be closed and its document
    // pointer cleared, or d2 would later use a destroyed object.
    gecici.reset();
    EXPECT_FALSE(d2.Active());
    EXPECT_EQ(d2.XMLDocument(), nullptr);
}

TEST_F(XMLVeriKumesi, MalformedOrOversizedDocumentIsAnError) {
    // In order: a mismatched closing tag, an empty document, an entity that was never declared,
    // and text without a root element.
    for (const char* bozuk :
         {"<Liste><Kayit></Liste>", "", "<?xml version=\"1.0\"?><a>&tanimsiz;</a>", "metin"}) {
        TMurvaXMLDocument b;
        b.SetXML(QByteArray(bozuk));
        EXPECT_THROW(b.SetActive(true), EXMLBelgeHatasi) << bozuk;
        EXPECT_FALSE(b.Active());
    }
    TMurvaXMLDocument b;
    // The limit counts bytes and is set before activation. SetXML stands outside the checked call,
    // so the size error is expected from SetActive.
    b.MaksimumBoyut = 100;
    b.SetXML(QByteArray(OrnekBelge));
    EXPECT_EQ(hataMetni([&] { b.SetActive(true); }),
              QStringLiteral("XML belgesi izin verilen boyutu (100 bayt) aşıyor."));
}

TEST_F(XMLVeriKumesi, DocumentTypeDeclarationIsRefused) {
    // The external entity points at a file that really exists, so the test does not pass merely
    // because the target could not be opened.
    const QString gizli = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("gizli.txt"));
    {
        // The inner block destroys the QFile, which closes it and writes its contents out before
        // the document is activated.
        QFile f(gizli);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("GIZLI-ICERIK");
    }
    const QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE Liste [<!ENTITY dis SYSTEM \"file://" +
                           gizli.toUtf8() +
                           "\">]>\n<Liste><Kayitlar><Kayit><KOD>&dis;</KOD></Kayit></Kayitlar></Liste>";
    TMurvaXMLDocument b;
    b.SetXML(xml);
    TMurvaXMLDataSet d;
    d.AddField(QStringLiteral("KOD"), ftWideString, 40);
    d.XMLTabloDugumu = QStringLiteral("Liste\\Kayitlar");
    d.SetXMLDocument(&b);
    // The exact message matters: the document is refused for its DOCTYPE, not for some failure
    // while expanding the entity.
    EXPECT_EQ(hataMetni([&] { b.SetActive(true); }),
              QStringLiteral("XML belgesinde DTD bildirimine izin verilmez."));
    EXPECT_FALSE(b.Active());
    EXPECT_FALSE(d.Active());
}

// Dates and times that cannot be read become 0.0, while numbers that cannot be read raise
// EConvertError. Only an empty number gives 0.
TEST(XmlDonusum, Conversions) {
    using namespace XmlDonusum;
    EXPECT_TRUE(XmlMetniBoolean(QStringLiteral("true")));
    EXPECT_TRUE(XmlMetniBoolean(QStringLiteral("1")));
    EXPECT_FALSE(XmlMetniBoolean(QStringLiteral("TRUE")));
    EXPECT_DOUBLE_EQ(XmlMetniTarih(QStringLiteral("2024/01/01")), 0.0);
    EXPECT_DOUBLE_EQ(XmlMetniTarihSaat(QStringLiteral("2024-01-01 10:00:00")), 0.0); // no "T"
    // Hour 25 is out of range and gives 0.0, the same value as midnight, so a caller cannot tell
    // the two apart.
    EXPECT_DOUBLE_EQ(XmlMetniSaat(QStringLiteral("25:00:00")), 0.0);
    EXPECT_DOUBLE_EQ(XmlMetniSaat(QStringLiteral("10:20:30.250")),
                     DateTimeUtils::EncodeTime(10, 20, 30, 250));
    EXPECT_DOUBLE_EQ(XmlMetniSayi(QStringLiteral("-1234.5")), -1234.5);
    EXPECT_DOUBLE_EQ(XmlMetniSayi(QString()), 0.0);
    // The decimal separator is the point whatever the user's locale; a comma is an error.
    EXPECT_THROW(XmlMetniSayi(QStringLiteral("1,5")), EConvertError);
    EXPECT_THROW(XmlMetniSayi(QStringLiteral("abc")), EConvertError);
}
