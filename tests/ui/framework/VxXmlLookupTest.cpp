// The XML lookup: its list read from the child elements of a node of a real XML document.
#include "ui/framework/VxXmlLookup.h"
#include "tests/ui/framework/VxLookupTestDestegi.h"

#include <gtest/gtest.h>

using namespace MurvaExpress;
using namespace VxTest;

namespace {

struct XmlLookupTest : ::testing::Test {
    TMurvaXMLDocument belge;
    void SetUp() override {
        belge.SetXML(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Veri><Iller>"
                     "<Il><kod>06</kod><ad>Ankara</ad></Il>"
                     "<Il><kod>34</kod><ad>İstanbul</ad></Il>"
                     "<Il><kod>35</kod><ad>İzmir</ad></Il></Iller></Veri>"_qs);
    }
    void Bagla(TvxXmlLookupProperties& p) {
        p.SetXMLDocument(&belge);
        p.SetXMLTabloDugumu(u"Veri\\Iller"_qs);
        p.KeyFieldNames = u"kod"_qs;
        p.ListFieldNames = u"kod;ad"_qs;
        p.ListFieldIndex = 1;
    }
};

QStringList Alanlar(TDataSet* ds) {
    QStringList l;
    for (int i = 0; i < ds->FieldCount(); ++i)
        l << ds->Fields()[i]->FieldName() + u':' + QString::number(ds->Fields()[i]->DataType());
    return l;
}

} // namespace

TEST_F(XmlLookupTest, AlanlarAnahtarVeListeAdlarindanBirKezKurulur) {
    TvxXmlLookupProperties p;
    Bagla(p);
    belge.SetActive(true);
    p.AlanlariOlustur();
    ASSERT_TRUE(p.DataSet()->Active());
    const QString metin = QString::number(ftString);
    EXPECT_EQ(Alanlar(p.DataSet()), (QStringList{u"kod:"_qs + metin, u"ad:"_qs + metin}));
    EXPECT_EQ(p.DataSet()->RecordCount(), 3);
    EXPECT_EQ(p.GetDisplayText(Variant(u"34"_qs)), u"İstanbul"_qs);

    // A copy reads the same document and node at once.
    TvxXmlLookupProperties kopya;
    kopya = p;
    EXPECT_EQ(kopya.XMLDocument(), &belge);
    EXPECT_EQ(kopya.XMLTabloDugumu(), u"Veri\\Iller"_qs);
    EXPECT_NE(kopya.DataSet(), p.DataSet());
    EXPECT_TRUE(kopya.DataSet()->Active());
    EXPECT_EQ(kopya.GetDisplayText(Variant(u"35"_qs)), u"İzmir"_qs);
    // The built fields stay when the names change later.
    p.ListFieldNames = u"ad"_qs;
    p.AlanlariOlustur();
    EXPECT_EQ(p.DataSet()->FieldCount(), 2);
}

TEST_F(XmlLookupTest, YazarakSecilir) {
    TForm f;
    auto* e = f.Ekle(new TvxXmlLookup);
    Bagla(*e->Properties());
    belge.SetActive(true);
    f.Goster();
    Odakla(e);
    Yaz(u"izm"_qs); // Turkish case: i is İ
    EXPECT_EQ(e->EditText(), u"İzmir"_qs);
    ASSERT_TRUE(e->DroppedDown()); // typing opens the list narrowed to the text
    Tus(Qt::Key_Return);
    EXPECT_FALSE(e->DroppedDown());
    Tus(Qt::Key_Return);
    EXPECT_EQ(e->EditValue().toString(), u"35"_qs);
}
