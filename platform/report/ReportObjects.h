#pragma once
// The object model of a report design: pages hold bands, bands hold views (texts, pictures, lines,
// shapes, check boxes, barcodes, QR codes and custom views). All geometry is in millimetres.
#include "platform/report/DataSets.h"
#include "platform/report/ExprFormat.h"
#include "platform/report/PreparedReport.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace report {

class Band;
class ReportPage;
class Report;

// Millimetres per pixel at 96 pixels per inch, for callers that think in screen pixels.
constexpr double PixelsPerMm = 96.0 / 25.4;

// Attribute name → text, as design files hold them.
using PropertyMap = QMap<QString, QString>;

class ReportComponent {
public:
    virtual ~ReportComponent() = default;
    QString Name;
    // The class name that design files use ("Text", "MasterData" ...).
    virtual QString className() const = 0;

    // Design-file properties: write all of them; read what is there (missing ones keep their value).
    // A value that cannot be read gives false with a message in *error.
    virtual void saveProperties(PropertyMap& props) const;
    virtual bool loadProperties(const PropertyMap& props, QString* error);
};

enum class ViewAlign { None, Client, Width, Top, Bottom, Left, Right };

struct FrameLines {
    bool Left = false, Top = false, Right = false, Bottom = false;
    double WidthMm = 0.2;
    QColor Color = Qt::black;
    bool any() const { return Left || Top || Right || Bottom; }
    bool operator==(const FrameLines&) const = default;
};

class ReportView : public ReportComponent {
public:
    double Left = 0, Top = 0, Width = 20, Height = 5; // relative to the band
    bool Visible = true;
    ViewAlign Align = ViewAlign::None;
    QString DataSetName;
    QString DataField;
    QPointer<ReportDataSet> DataSet; // set by code; otherwise found by DataSetName
    QColor FillColor = Qt::transparent;
    FrameLines Frame;

    QRectF rect() const { return {Left, Top, Width, Height}; }
    void setRect(const QRectF& r);
    Band* band() const { return fBand; }

    void saveProperties(PropertyMap& props) const override;
    bool loadProperties(const PropertyMap& props, QString* error) override;

private:
    friend class Band;
    Band* fBand = nullptr;
};

enum class StretchMode { None, ActualHeight, MaxHeight };

class TextView : public ReportView {
public:
    QString Text;
    QFont Font;
    QColor TextColor = Qt::black;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;
    bool WordWrap = true;
    bool AllowExpressions = true;
    StretchMode Stretch = StretchMode::None; // ActualHeight: grows with its text when the band stretches
    DisplayFormat Format;
    bool HideZeros = false;

    TextView();
    QString className() const override { return QStringLiteral("Text"); }
    void saveProperties(PropertyMap& props) const override;
    bool loadProperties(const PropertyMap& props, QString* error) override;
};

// A picture of its own, or one taken from a dataset field or an expression (image or encoded bytes).
class PictureView : public ReportView {
public:
    QImage Picture;
    QString Expression;
    bool KeepAspect = true;
    bool Center = true;

    QString className() const override { return QStringLiteral("Picture"); }
    void saveProperties(PropertyMap& props) const override;
    bool loadProperties(const PropertyMap& props, QString* error) override;
};

// A line from (Left, Top) to (Left + Width, Top + Height); a zero width or height is straight.
class LineView : public ReportView {
public:
    double LineWidthMm = 0.2;
    QColor LineColor = Qt::black;
    QString className() const override { return QStringLiteral("Line"); }
    void saveProperties(PropertyMap& props) const override;
    bool loadProperties(const PropertyMap& props, QString* error) override;
};

class ShapeView : public ReportView {
public:
    ShapeKind Shape = ShapeKind::Rectangle;
    double LineWidthMm = 0.2;
    QColor LineColor = Qt::black;
    QString className() const override { return QStringLiteral("Shape"); }
    void saveProperties(PropertyMap& props) const override;
    bool loadProperties(const PropertyMap& props, QString* error) override;
};

class CheckBoxView : public ReportView {
public:
    enum class Mark { Check, Cross };
    bool Checked = false;
    QString Expression; // when set, decides Checked at preparation
    Mark MarkStyle = Mark::Check;
    QColor MarkColor = Qt::black;
    QString className() const override { return QStringLiteral("CheckBox"); }
    void saveProperties(PropertyMap& props) const override;
    bool loadProperties(const PropertyMap& props, QString* error) override;
};

class BarcodeView : public ReportView {
public:
    QString Symbology = QStringLiteral("Code128"); // see barcodeSymbologies()
    QString Text;                                  // with [expressions]
    bool ShowText = true;
    QColor BarColor = Qt::black;
    QString className() const override { return QStringLiteral("Barcode"); }
    void saveProperties(PropertyMap& props) const override;
    bool loadProperties(const PropertyMap& props, QString* error) override;
};

class QRCodeView : public ReportView {
public:
    enum class Level { L, M, Q, H };
    QString Text; // with [expressions]
    Level ErrorLevel = Level::M;
    QColor BarColor = Qt::black;
    QString className() const override { return QStringLiteral("QRCode"); }
    void saveProperties(PropertyMap& props) const override;
    bool loadProperties(const PropertyMap& props, QString* error) override;
};

// A view that a callback paints; GetData runs each time its band prints, and preparedPaint()
// hands the prepared page a painter that keeps what that print needs.
class CustomView : public ReportView {
public:
    using PaintFunction = std::function<void(QPainter& painter, const QRectF& target, bool printing)>;
    // Paints with the value the view had when its band printed.
    std::function<void(QPainter& painter, const QRectF& target, bool printing, const QVariant& value)> OnDraw;
    QVariant Value; // DataField of the bound dataset, read by GetData

    QString className() const override { return QStringLiteral("CustomView"); }
    // The base reads DataField of DataSet into Value.
    virtual void GetData();
    virtual PaintFunction preparedPaint() const;
};

enum class BandKind {
    ReportTitle,
    ReportSummary,
    PageHeader,
    PageFooter,
    ColumnHeader,
    ColumnFooter,
    MasterData,
    DetailData,
    SubDetailData,
    GroupHeader,
    GroupFooter,
    Child,
    Overlay
};

QString bandKindName(BandKind kind);
bool bandKindFromName(const QString& name, BandKind& kind);
bool isDataBand(BandKind kind);

class Band : public ReportComponent {
public:
    explicit Band(BandKind kind = BandKind::MasterData) : Kind(kind) {}

    BandKind Kind;
    double Top = 0;     // place on the design page (the band order is the list order)
    double Height = 10; // mm
    bool Visible = true;
    bool Stretched = false;        // grows to hold its stretching texts
    bool KeepTogether = false;     // with its child bands (and a group header with its first record)
    bool StartNewPage = false;     // begins on a new page
    bool PrintOnFirstPage = true;  // page header and footer, group header
    bool PrintOnLastPage = true;   // page footer
    bool ReprintOnNewPage = false; // group header, repeated at the top of a continued page
    QString DataSetName;           // data bands
    QPointer<ReportDataSet> DataSet;
    int RowCount = 0;  // data band without a dataset: printed this many times
    QString Condition; // group header: an expression; a change starts a new group
    QString Child;     // name of the child band printed right after this one
    // Data bands: list stripes. The texts of the odd lines (1, 3 ...) and of the even lines take
    // these fill and text colours; an invalid colour keeps the text's own.
    QColor OddLineColor, OddLineTextColor, EvenLineColor, EvenLineTextColor;

    QString className() const override { return bandKindName(Kind); }
    void saveProperties(PropertyMap& props) const override;
    bool loadProperties(const PropertyMap& props, QString* error) override;

    ReportPage* page() const { return fPage; }
    const std::vector<std::unique_ptr<ReportView>>& objects() const { return fObjects; }
    ReportView* addObject(std::unique_ptr<ReportView> view);
    template <class T> T* add(const QString& name) {
        auto v = std::make_unique<T>();
        v->Name = name;
        return static_cast<T*>(addObject(std::move(v)));
    }
    ReportView* findObject(const QString& name) const;
    bool removeObject(ReportView* view);

private:
    friend class ReportPage;
    ReportPage* fPage = nullptr;
    std::vector<std::unique_ptr<ReportView>> fObjects;
};

enum class Orientation { Portrait, Landscape };

class ReportPage : public ReportComponent {
public:
    // A4 portrait, 10 mm margins.
    double PaperWidth = 210, PaperHeight = 297;
    double LeftMargin = 10, TopMargin = 10, RightMargin = 10, BottomMargin = 10;
    int PaperSize = 9; // 9: A4, 256: a size of its own
    Orientation PageOrientation = Orientation::Portrait;
    bool TitleBeforeHeader = true;

    QString className() const override { return QStringLiteral("Page"); }
    void saveProperties(PropertyMap& props) const override;
    bool loadProperties(const PropertyMap& props, QString* error) override;

    // Swaps width and height when the orientation changes.
    void setOrientation(Orientation o);
    double contentWidth() const { return PaperWidth - LeftMargin - RightMargin; }
    double contentHeight() const { return PaperHeight - TopMargin - BottomMargin; }

    Report* report() const { return fReport; }
    const std::vector<std::unique_ptr<Band>>& bands() const { return fBands; }
    Band* addBand(std::unique_ptr<Band> band);
    Band* addBand(BandKind kind, const QString& name);
    Band* findBand(const QString& name) const;
    Band* findBand(BandKind kind) const; // the first of that kind
    bool removeBand(Band* band);
    // A band or a view of this page.
    ReportComponent* findObject(const QString& name) const;

private:
    friend class Report;
    Report* fReport = nullptr;
    std::vector<std::unique_ptr<Band>> fBands;
};

// Texts of a layout built in code: a text at (left, top), one line high (5 mm) and not wrapped
// unless a height is given, in which case it wraps. The view belongs to the band.
TextView* addText(Band* band, const QString& name, const QString& text, double left, double top, double width,
                  double height = 5);
// The expression of a data set's field in a text ("[<Set."Field">]": names may hold blanks).
QString fieldText(const QString& dataSet, const QString& field);
// Shows a text's figure with a numeric format; as money it is also right-aligned.
TextView* asNumber(TextView* text, const QString& format = QStringLiteral("#,##0.00"));
TextView* asMoney(TextView* text, const QString& format = QStringLiteral("#,##0.00"));
TextView* asDate(TextView* text, const QString& format = QStringLiteral("dd.mm.yyyy"));
TextView* asBold(TextView* text);

// Classes that design files may name beside the built-in views (for example views of the program).
using ViewFactory = std::function<std::unique_ptr<ReportView>()>;
void registerViewClass(const QString& className, ViewFactory factory);
void unregisterViewClass(const QString& className);
// A new view of that class, or null when the class is not known.
std::unique_ptr<ReportView> createView(const QString& className);

// Barcode kinds a BarcodeView understands, by name, with their zint number.
const QMap<QString, int>& barcodeSymbologies();
// Renders a barcode or a QR code; an empty image and *error when it cannot be encoded.
QImage renderBarcode(const QString& symbology, const QString& text, bool showText, const QColor& color,
                     QString* error);
QImage renderQRCode(const QString& text, QRCodeView::Level level, const QColor& color, QString* error);

} // namespace report
