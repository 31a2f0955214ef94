// Design files: every object and property survives a write and a read; bad files change nothing.
#include "tests/support/TestSupport.h"

#include "platform/report/Report.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace report;

namespace {

// A view of the program's own kind with one property more.
class PageLink : public CustomView {
public:
    int Sayfa = 0;
    QString className() const override { return QStringLiteral("TestPageLink"); }
    // The base class writes the common properties first and this class adds its own to the same
    // map.
    void saveProperties(PropertyMap& p) const override {
        CustomView::saveProperties(p);
        p.insert(QStringLiteral("Sayfa"), QString::number(Sayfa));
    }
    // The base class goes first, and its refusal ends the load with the error it reported. A
    // design without "Sayfa" gives 0, the same as a new object.
    bool loadProperties(const PropertyMap& p, QString* error) override {
        if (!CustomView::loadProperties(p, error)) return false;
        Sayfa = p.value(QStringLiteral("Sayfa"), QStringLiteral("0")).toInt();
        return true;
    }
};

// A report that sets every property away from its default.
void buildFull(Report& r) {
    r.Title = QStringLiteral("Cari Ekstre");
    r.DoublePass = true;
    r.MaxPages = 321;
    // Quotes, brackets and a line break test the escaping: an XML reader turns a bare line break
    // in an attribute into a space.
    r.variables().setValue(QStringLiteral("Metin"), QStringLiteral("O'Neil \"[x]\" <y>\nikinci satır"));
    r.variables().setValue(QStringLiteral("Tam"), qlonglong(-42));
    // 0.1 has no exact binary form, so it comes back equal only if enough digits are written.
    r.variables().setValue(QStringLiteral("Ondalik"), 0.1);
    r.variables().setValue(QStringLiteral("Evet"), true);
    r.variables().setValue(QStringLiteral("Gun"), QDate(2024, 2, 29));
    // The 16 milliseconds are lost if the time is written in whole seconds.
    r.variables().setValue(QStringLiteral("An"), QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15, 16)));
    // A variable without a value must come back as an invalid QVariant, not as an empty text.
    r.variables().setValue(QStringLiteral("Bos"), QVariant());
    r.variables().setExpression(QStringLiteral("Ifade"), QStringLiteral("Tam * 2 + Page#"));

    ReportPage* p = r.addPage(QStringLiteral("Sayfa1"));
    p->PaperSize = 256;
    p->PaperWidth = 100.25;
    p->PaperHeight = 150.125;
    p->LeftMargin = 1.1;
    p->TopMargin = 2.2;
    p->RightMargin = 3.3;
    p->BottomMargin = 4.4;
    // Turning the page swaps its sides, so the sizes are set before it: 100.25 by 150.125 becomes
    // a width of 150.125, which the read-back test expects.
    p->setOrientation(Orientation::Landscape);
    p->TitleBeforeHeader = false;
    const BandKind kinds[] = {BandKind::ReportTitle,   BandKind::PageHeader,  BandKind::ColumnHeader,
                              BandKind::GroupHeader,   BandKind::MasterData,  BandKind::DetailData,
                              BandKind::SubDetailData, BandKind::GroupFooter, BandKind::Child,
                              BandKind::ColumnFooter,  BandKind::PageFooter,  BandKind::ReportSummary,
                              BandKind::Overlay};
    int n = 0;
    for (BandKind k : kinds) {
        // The name is the kind and its place in the list, counted from 1: GroupHeader4,
        // MasterData5, Child9. The lookup of "MasterData5", the Child9 reference and the checks by
        // index depend on this order, so a new kind belongs at the end or those names must change
        // with it.
        Band* b = p->addBand(k, bandKindName(k) + QString::number(++n));
        b->Top = n * 10.5;
        b->Height = 7.75 + n;
        // Odd bands are visible and even ones hidden, so both values go through the file.
        b->Visible = n % 2;
        b->Stretched = true;
        b->KeepTogether = true;
        b->StartNewPage = true;
        b->PrintOnFirstPage = false;
        b->PrintOnLastPage = false;
        b->ReprintOnNewPage = true;
        b->DataSetName = QStringLiteral("DS%1").arg(n);
        b->RowCount = n;
        b->Condition = QStringLiteral("<DS.\"GRUP\"> + '%1'").arg(n);
        b->Child = QStringLiteral("Child9");
    }
    Band* b = p->findBand(QStringLiteral("MasterData5"));
    // Sets the properties that the views share. The number i makes each view's place and field its
    // own, so values mixed up between two views would show: view 1 stands at 1.5 and 2.25 with
    // field ALAN1, view 2 at 2.5 and 3.25 with ALAN2.
    auto common = [](ReportView* v, int i) {
        v->setRect(QRectF(i + 0.5, i + 1.25, 30.125, 4.5));
        v->Visible = false;
        v->Align = ViewAlign::Bottom;
        v->DataSetName = QStringLiteral("Cari");
        v->DataField = QStringLiteral("ALAN%1").arg(i);
        v->FillColor = QColor(10, 20, 30, 40);
        // Only two sides are set, so that sides exchanged on the way would show.
        v->Frame.Left = v->Frame.Bottom = true;
        v->Frame.WidthMm = 0.35;
        v->Frame.Color = QColor(Qt::blue);
    };
    auto* t = b->add<TextView>(QStringLiteral("Memo1"));
    common(t, 1);
    // The text mixes a field reference in angle brackets with an ampersand, both kinds of quote, a
    // line break and a tab, each of which must come back unchanged.
    t->Text = QStringLiteral("Toplam: [SUM(<Cari.\"TUTAR\">)] & \"tırnak\" 'tek'\n\tsekme");
    t->Font = QFont(QStringLiteral("DejaVu Serif"));
    t->Font.setPointSizeF(11.5);
    t->Font.setBold(true);
    t->Font.setItalic(true);
    t->Font.setUnderline(true);
    t->TextColor = QColor(200, 0, 0);
    t->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    t->WordWrap = false;
    t->AllowExpressions = false;
    t->Stretch = StretchMode::MaxHeight;
    t->Format.Kind = FormatKind::Numeric;
    t->Format.FormatStr = QStringLiteral("#,##0.00");
    t->Format.DecimalSeparator = QLatin1Char('.');
    // A single space is lost if the reader trims its values.
    t->Format.ThousandSeparator = QLatin1Char(' ');
    t->HideZeros = true;
    auto* pic = b->add<PictureView>(QStringLiteral("Picture1"));
    common(pic, 2);
    // ARGB32 keeps colours apart from alpha. In a premultiplied format an alpha of 4 would leave
    // too few steps to hold 1, 2 and 3 exactly.
    pic->Picture = QImage(3, 2, QImage::Format_ARGB32);
    pic->Picture.fill(QColor(1, 2, 3, 4));
    pic->Expression = QStringLiteral("Logo");
    pic->KeepAspect = false;
    pic->Center = false;
    auto* line = b->add<LineView>(QStringLiteral("Line1"));
    common(line, 3);
    line->LineWidthMm = 0.7;
    line->LineColor = QColor(Qt::green);
    auto* shape = b->add<ShapeView>(QStringLiteral("Shape1"));
    common(shape, 4);
    shape->Shape = ShapeKind::RoundRectangle;
    shape->LineWidthMm = 1.5;
    shape->LineColor = QColor(Qt::darkMagenta);
    auto* cb = b->add<CheckBoxView>(QStringLiteral("CheckBox1"));
    common(cb, 5);
    cb->Checked = true;
    cb->Expression = QStringLiteral("Tam < 0");
    cb->MarkStyle = CheckBoxView::Mark::Cross;
    cb->MarkColor = QColor(Qt::red);
    auto* bc = b->add<BarcodeView>(QStringLiteral("Barcode1"));
    common(bc, 6);
    bc->Symbology = QStringLiteral("EAN13");
    bc->Text = QStringLiteral("[Stok.\"BARKOD\"]");
    bc->ShowText = false;
    bc->BarColor = QColor(Qt::darkBlue);
    auto* qr = b->add<QRCodeView>(QStringLiteral("QRCode1"));
    common(qr, 7);
    qr->Text = QStringLiteral("https://x/[Kod]");
    qr->ErrorLevel = QRCodeView::Level::H;
    qr->BarColor = QColor(Qt::darkGreen);
    auto* cv = b->add<CustomView>(QStringLiteral("CustomView1"));
    common(cv, 8);
    auto* link = b->add<PageLink>(QStringLiteral("cxReportLink1"));
    common(link, 9);
    link->Sayfa = 7;
    // Comes after common(), which sets Bottom on each view.
    link->Align = ViewAlign::Client;
    r.addPage(); // a second, empty page with defaults
}

} // namespace

// Makes PageLink known by its class name, which reading needs in order to create the object. The
// registry outlives a single test, so TearDown takes the name out again. One test has already
// removed it by then, so removing an unknown name must do no harm.
class DesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerViewClass(QStringLiteral("TestPageLink"), [] { return std::make_unique<PageLink>(); });
    }
    void TearDown() override { unregisterViewClass(QStringLiteral("TestPageLink")); }
};

TEST_F(DesignTest, WrittenAndReadBackGivesTheSameReport) {
    Report a;
    buildFull(a);
    const QString file = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("Liste-Benim.fr3"));
    QString error;
    ASSERT_TRUE(a.saveToFile(file, &error)) << error.toStdString();

    Report b;
    ASSERT_TRUE(b.loadFromFile(file, &error)) << error.toStdString();
    // Loading from a file also records its path in the report.
    EXPECT_EQ(b.FileName, file);
    // The whole model writes out the same again, so every property came back.
    EXPECT_EQ(QString::fromUtf8(b.saveToXml()), QString::fromUtf8(a.saveToXml()));

    // And a few of them checked one by one.
    EXPECT_EQ(b.Title, QStringLiteral("Cari Ekstre"));
    EXPECT_TRUE(b.DoublePass);
    EXPECT_EQ(b.MaxPages, 321);
    ASSERT_EQ(b.pageCount(), 2);
    const ReportPage* p = b.page(0);
    EXPECT_EQ(p->PageOrientation, Orientation::Landscape);
    EXPECT_DOUBLE_EQ(p->PaperWidth, 150.125);
    ASSERT_EQ(p->bands().size(), 13u);
    // Index 3 is the fourth kind, made with n = 4, hence the '4' in its condition.
    EXPECT_EQ(p->bands()[3]->Kind, BandKind::GroupHeader);
    EXPECT_EQ(p->bands()[3]->Condition, QStringLiteral("<DS.\"GRUP\"> + '4'"));
    const auto* t = b.find<TextView>(QStringLiteral("Memo1"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Text, QStringLiteral("Toplam: [SUM(<Cari.\"TUTAR\">)] & \"tırnak\" 'tek'\n\tsekme"));
    EXPECT_EQ(t->Font.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_DOUBLE_EQ(t->Font.pointSizeF(), 11.5);
    EXPECT_TRUE(t->Font.italic());
    EXPECT_EQ(t->Alignment, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(t->Format.ThousandSeparator, QLatin1Char(' '));
    EXPECT_EQ(t->FillColor, QColor(10, 20, 30, 40));
    EXPECT_EQ(t->band()->Name, QStringLiteral("MasterData5"));
    const auto* pic = b.find<PictureView>(QStringLiteral("Picture1"));
    ASSERT_TRUE(pic);
    // The last pixel of the 3 by 2 image, with its alpha.
    EXPECT_EQ(pic->Picture.pixelColor(2, 1), QColor(1, 2, 3, 4));
    const auto* link = b.find<PageLink>(QStringLiteral("cxReportLink1"));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Sayfa, 7);
    // Set as "Metin" and found as "metin": variable names are looked up without regard to case.
    const Variable* v = b.variables().find(QStringLiteral("metin"));
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->IsExpression);
    EXPECT_EQ(v->Value.toString(), QStringLiteral("O'Neil \"[x]\" <y>\nikinci satır"));
    EXPECT_EQ(b.variables().find(QStringLiteral("An"))->Value.toDateTime(),
              QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15, 16)));
    EXPECT_FALSE(b.variables().find(QStringLiteral("Bos"))->Value.isValid());
    EXPECT_EQ(b.variables().find(QStringLiteral("Ondalik"))->Value.toDouble(), 0.1);
    EXPECT_TRUE(b.variables().find(QStringLiteral("Ifade"))->IsExpression);
}

TEST_F(DesignTest, BadFilesAreRefusedAndLeaveTheReportAsItWas) {
    Report r;
    buildFull(r);
    // One report serves all the cases, so this text must still match after each refused load. A
    // load that changed the report before it met the error would show here.
    const QByteArray before = r.saveToXml();
    // Each pair holds a design and a part of the message it must give. The cases run from broken
    // or empty XML and a wrong root through unknown objects, values that cannot be read or are out
    // of range, a DTD and a version that is not supported, to a misplaced object and stray text.
    const std::pair<const char*, const char*> cases[] = {
        {"<KavlorReport><Page Name=\"P\"><MasterData Name=\"M\">", "Tasarım dosyası okunamadı (satır 1): "},
        {"", "Tasarım dosyası okunamadı"},
        {"<Rapor/>", "bu dosya bir rapor tasarımı değil"},
        {"<KavlorReport><Page Name=\"P\"><MasterData Name=\"M\"><Script "
         "Name=\"S\"/></MasterData></Page></KavlorReport>",
         "bilinmeyen nesne 'Script'"},
        {"<KavlorReport><Page Name=\"P\"><Bant Name=\"M\"/></Page></KavlorReport>", "bilinmeyen bant 'Bant'"},
        {"<KavlorReport><Code/></KavlorReport>", "bilinmeyen nesne 'Code'"},
        {"<KavlorReport><Page Name=\"P\" PaperWidth=\"abc\"/></KavlorReport>",
         "'PaperWidth' özelliğinin değeri geçersiz: 'abc'"},
        {"<KavlorReport><Page Name=\"P\" PaperWidth=\"-5\"/></KavlorReport>", "Kağıt boyutu geçersiz"},
        {"<KavlorReport><Page Name=\"P\"><MasterData Name=\"M\"><Barcode Name=\"B\" "
         "Symbology=\"Yok\"/></MasterData></Page></KavlorReport>",
         "Bilinmeyen barkod türü: 'Yok'"},
        {"<!DOCTYPE r [<!ENTITY a \"aaaa\">]><KavlorReport Title=\"&a;\"/>", "DTD"},
        {"<KavlorReport Version=\"9\"/>", "tasarım sürümü desteklenmiyor"},
        {"<KavlorReport><Variable Name=\"x\" Kind=\"Value\" Type=\"Integer\" Value=\"bir\"/></KavlorReport>",
         "'x' değişkeninin değeri geçersiz"},
        {"<KavlorReport><Page Name=\"P\"><MasterData Name=\"M\"><Text Name=\"T\"><Text "
         "Name=\"U\"/></Text></MasterData></Page></KavlorReport>",
         "'Text' bu nesnenin içinde bulunamaz"},
        {"<KavlorReport>metin</KavlorReport>", "beklenmeyen metin"},
    };
    for (const auto& [xml, message] : cases) {
        // New for each case, so the message of an earlier case cannot satisfy the check.
        QString error;
        EXPECT_FALSE(r.loadFromXml(QByteArray(xml), &error)) << xml;
        // The expected parts contain Turkish letters as UTF-8 bytes, so they are converted before
        // the comparison.
        EXPECT_TRUE(error.contains(QString::fromUtf8(message))) << xml << " → " << error.toStdString();
        EXPECT_EQ(r.saveToXml(), before) << xml;
    }
    QString error;
    EXPECT_FALSE(r.loadFromFile(QStringLiteral("/yok/Liste.fr3"), &error));
    // The message names the file without its folder.
    EXPECT_EQ(error, QStringLiteral("Tasarım dosyası açılamadı: Liste.fr3"));
    EXPECT_EQ(r.saveToXml(), before);
}

TEST_F(DesignTest, UnregisteredViewClassesAreUnknownObjects) {
    Report a;
    ReportPage* p = a.addPage();
    p->addBand(BandKind::MasterData, QStringLiteral("MasterData1"))
        ->add<PageLink>(QStringLiteral("cxReportLink1"));
    const QByteArray xml = a.saveToXml();
    // The view was made directly and writing it needed only its className(); reading needs the
    // registered maker, which is gone from here on.
    unregisterViewClass(QStringLiteral("TestPageLink"));
    Report b;
    QString error;
    EXPECT_FALSE(b.loadFromXml(xml, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("bilinmeyen nesne 'TestPageLink'"))) << error.toStdString();
    // The page and the band stand before the unknown object in the design, yet neither may be left
    // behind in the report.
    EXPECT_EQ(b.pageCount(), 0);
}

TEST_F(DesignTest, LoadingReplacesTheDesignButKeepsDataSetsAndFunctions) {
    Report r;
    UserDataSet ds;
    ds.UserName = QStringLiteral("Grid");
    r.dataSets().add(&ds);
    r.addFunction(QStringLiteral("function BuyukHarf(Metin:String):String"));
    r.addPage();
    // Variables belong to the design, so this one must be gone after the load, while the data set
    // and the function stay.
    r.variables().setValue(QStringLiteral("Eski"), 1);

    Report design;
    ReportPage* p = design.addPage(QStringLiteral("Yeni"));
    p->addBand(BandKind::MasterData, QStringLiteral("MasterData1"))->DataSetName = QStringLiteral("Grid");
    QString error;
    ASSERT_TRUE(r.loadFromXml(design.saveToXml(), &error)) << error.toStdString();
    EXPECT_EQ(r.pageCount(), 1);
    EXPECT_EQ(r.page(0)->Name, QStringLiteral("Yeni"));
    // The loaded page must point to the report that took it over.
    EXPECT_EQ(r.page(0)->report(), &r);
    EXPECT_FALSE(r.variables().contains(QStringLiteral("Eski")));
    // The same address comes back: the report refers to the caller's data set and holds no copy.
    EXPECT_EQ(r.dataSets().find(QStringLiteral("Grid")), &ds);
    EXPECT_EQ(r.functions().size(), 1);
    // clear() draws the same line as loading: pages go, data sets stay.
    r.clear();
    EXPECT_EQ(r.pageCount(), 0);
    EXPECT_EQ(r.dataSets().count(), 1);
}

TEST_F(DesignTest, NumberFormatsOfASharedDesignAreClampedWhenLoaded) {
    // The first text is the format as written, the second the one expected after loading. A
    // precision above 18 becomes 18 and a width above 255 becomes 255, so "%2.1100000000n" is read
    // as "%2.18n" with its width kept. The width of twenty nines does not fit in 64 bits, so it
    // must be limited without overflowing. A format within the limits, or one without a percent
    // sign, is unchanged.
    const struct {
        const char* yazilan;
        const char* okunan;
    } durumlar[] = {
        {"%.2147483647f", "%.18f"}, {"%2.1100000000n", "%2.18n"}, {"%99999999999999999999.2m", "%255.2m"},
        {"%2.2n", "%2.2n"},         {"#,##0.00", "#,##0.00"},
    };
    for (const auto& d : durumlar) {
        Report a;
        auto* t = a.addPage()
                      ->addBand(BandKind::MasterData, QStringLiteral("MasterData1"))
                      ->add<TextView>(QStringLiteral("Memo1"));
        t->Format.Kind = FormatKind::Numeric;
        t->Format.FormatStr = QString::fromLatin1(d.yazilan);
        Report b;
        QString error;
        // A number that is too large is cut down and does not make the load fail.
        ASSERT_TRUE(b.loadFromXml(a.saveToXml(), &error)) << error.toStdString();
        EXPECT_EQ(b.find<TextView>(QStringLiteral("Memo1"))->Format.FormatStr, QString::fromLatin1(d.okunan))
            << d.yazilan;
    }
}
