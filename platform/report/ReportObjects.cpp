/*
 * Defines the parts a report design is built from: pages, bands and the views placed on them, with
 * their conversion to and from maps of property texts. Saving and loading run down the class
 * chain, each class handling its base first and then its own keys in the same map. Loading goes
 * through a Reader that checks each text and keeps the first error. Views are created by class
 * name through a factory table that can be extended while running. The rest draws barcodes with
 * zint and QR codes with libqrencode into images, and offers short helpers for building text views
 * in code.
 */
#include "platform/report/ReportObjects.h"

#include <QBuffer>
#include <QHash>
#include <QLocale>
#include <QPainter>
#include <cmath>
#include <qrencode.h>
#include <zint.h>

namespace report {

// ---------------------------------------------------------------------------------------------
// Property texts

namespace {

// Writes the shortest text that reads back as the same double, so saving and loading repeatedly
// does not shift a position. 0.1 becomes "0.1", with a point as the decimal sign whatever the
// user's locale is.
QString num(double v) {
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}
QString flag(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}
// The alpha part is written as well, as in "#ff000000" for opaque black; without it a transparent
// fill would come back opaque.
QString colorText(const QColor& c) {
    return c.name(QColor::HexArgb);
}

// PNG keeps the pixels without loss and Base64 makes them fit a text property. A null image gives
// an empty text, which Reader::image turns back into a null image.
QString imageText(const QImage& img) {
    if (img.isNull()) return {};
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Reads typed properties out of a map, remembering the first failure.
class Reader {
public:
    // Both arguments are kept by reference or pointer and must outlive the reader. A key missing
    // from the map leaves its target alone, so the value set before loading acts as the default. A
    // value that cannot be read also leaves its target alone but makes ok() false, and reading
    // goes on with the next property.
    Reader(const PropertyMap& p, QString* error) : fProps(p), fError(error) {}
    bool ok() const { return fOk; }

    // Any text is accepted, including an empty one, so this is the one read that cannot fail.
    void text(const char* name, QString& out) {
        const auto it = fProps.constFind(QLatin1String(name));
        if (it != fProps.constEnd()) out = *it;
    }
    void number(const char* name, double& out) {
        if (const QString* s = find(name)) {
            bool ok = false;
            const double d = s->toDouble(&ok);
            if (ok && std::isfinite(d))
                out = d;
            else
                bad(name, *s);
        }
    }
    void integer(const char* name, int& out) {
        if (const QString* s = find(name)) {
            bool ok = false;
            // Whole numbers only: "12" is taken, while "12.5" or an empty text counts as an error.
            const int v = s->toInt(&ok);
            if (ok)
                out = v;
            else
                bad(name, *s);
        }
    }
    void boolean(const char* name, bool& out) {
        if (const QString* s = find(name)) {
            // Saving writes "1" and "0"; the words true and false are accepted too, in either
            // case. Anything else is an error rather than being read as false.
            if (*s == QLatin1String("1") || s->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                out = true;
            else if (*s == QLatin1String("0") || s->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                out = false;
            else
                bad(name, *s);
        }
    }
    void color(const char* name, QColor& out) {
        if (const QString* s = find(name)) {
            const QColor c = QColor::fromString(*s);
            if (c.isValid())
                out = c;
            else
                bad(name, *s);
        }
    }
    void font(const char* name, QFont& out) {
        if (const QString* s = find(name)) {
            // Parsed into a local font so that a text failing partway cannot leave the target half
            // changed.
            QFont f;
            if (f.fromString(*s))
                out = f;
            else
                bad(name, *s);
        }
    }
    void image(const char* name, QImage& out) {
        if (const QString* s = find(name)) {
            // An empty text is a valid value meaning no picture. It has to be handled before
            // decoding, since empty data would fail as a PNG.
            if (s->isEmpty()) {
                out = QImage();
                return;
            }
            QImage img;
            // The message gets a short marker in place of the value, which could be a very long
            // Base64 text.
            if (img.loadFromData(QByteArray::fromBase64(s->toLatin1()), "PNG"))
                out = img;
            else
                bad(name, QStringLiteral("(resim)"));
        }
    }
    // Matches the text against the listed names without regard to case. The names must agree with
    // those written by the matching saveProperties, otherwise a saved design does not load again.
    template <class E>
    void choice(const char* name, E& out, std::initializer_list<std::pair<const char*, E>> values) {
        if (const QString* s = find(name)) {
            for (const auto& [text, value] : values)
                if (s->compare(QLatin1String(text), Qt::CaseInsensitive) == 0) {
                    out = value;
                    return;
                }
            bad(name, *s);
        }
    }

private:
    // Null means the key is absent, which differs from a key present with an empty text: an empty
    // number is an error, a missing one is not.
    const QString* find(const char* name) {
        const auto it = fProps.constFind(QLatin1String(name));
        return it == fProps.constEnd() ? nullptr : &*it;
    }
    // Only the first failure writes the message, so later ones do not cover it. The error pointer
    // may be null; ok() still turns false.
    void bad(const char* name, const QString& value) {
        if (fOk && fError)
            *fError =
                QStringLiteral("'%1' özelliğinin değeri geçersiz: '%2'").arg(QLatin1String(name), value);
        fOk = false;
    }
    const PropertyMap& fProps;
    QString* fError;
    bool fOk = true;
};

// These names go into design files and are matched again by the choice list in
// ReportView::loadProperties, so a new alignment needs an entry in both. The return after the
// switch covers a value outside the enumeration.
const char* alignName(ViewAlign a) {
    switch (a) {
    case ViewAlign::None:
        return "None";
    case ViewAlign::Client:
        return "Client";
    case ViewAlign::Width:
        return "Width";
    case ViewAlign::Top:
        return "Top";
    case ViewAlign::Bottom:
        return "Bottom";
    case ViewAlign::Left:
        return "Left";
    case ViewAlign::Right:
        return "Right";
    }
    return "None";
}

// The counterpart of the FormatKind list in TextView::loadProperties.
const char* formatKindName(FormatKind k) {
    switch (k) {
    case FormatKind::Text:
        return "Text";
    case FormatKind::Numeric:
        return "Numeric";
    case FormatKind::DateTime:
        return "DateTime";
    case FormatKind::Boolean:
        return "Boolean";
    }
    return "Text";
}

// The counterpart of the Shape list in ShapeView::loadProperties.
const char* shapeName(ShapeKind k) {
    switch (k) {
    case ShapeKind::Rectangle:
        return "Rectangle";
    case ShapeKind::RoundRectangle:
        return "RoundRectangle";
    case ShapeKind::Ellipse:
        return "Ellipse";
    }
    return "Rectangle";
}

} // namespace

void ReportComponent::saveProperties(PropertyMap& props) const {
    props.insert(QStringLiteral("Name"), Name);
}

bool ReportComponent::loadProperties(const PropertyMap& props, QString* error) {
    Reader r(props, error);
    r.text("Name", Name);
    return r.ok();
}

void ReportView::setRect(const QRectF& r) {
    Left = r.left();
    Top = r.top();
    Width = r.width();
    Height = r.height();
}

// Base and derived classes share one flat map, where inserting an existing key overwrites it. A
// derived class therefore has to choose keys not used here, as the line view does with "LineWidth"
// beside "Width" and "FrameWidth".
void ReportView::saveProperties(PropertyMap& p) const {
    ReportComponent::saveProperties(p);
    p.insert(QStringLiteral("Left"), num(Left));
    p.insert(QStringLiteral("Top"), num(Top));
    p.insert(QStringLiteral("Width"), num(Width));
    p.insert(QStringLiteral("Height"), num(Height));
    p.insert(QStringLiteral("Visible"), flag(Visible));
    p.insert(QStringLiteral("Align"), QLatin1String(alignName(Align)));
    p.insert(QStringLiteral("DataSetName"), DataSetName);
    p.insert(QStringLiteral("DataField"), DataField);
    p.insert(QStringLiteral("FillColor"), colorText(FillColor));
    p.insert(QStringLiteral("FrameLeft"), flag(Frame.Left));
    p.insert(QStringLiteral("FrameTop"), flag(Frame.Top));
    p.insert(QStringLiteral("FrameRight"), flag(Frame.Right));
    p.insert(QStringLiteral("FrameBottom"), flag(Frame.Bottom));
    p.insert(QStringLiteral("FrameWidth"), num(Frame.WidthMm));
    p.insert(QStringLiteral("FrameColor"), colorText(Frame.Color));
}

bool ReportView::loadProperties(const PropertyMap& p, QString* error) {
    // A failure in the base ends loading here, so its message is the one reported. The reader
    // below starts with a clean state and would not know of the earlier error. Properties read
    // before a failure stay assigned, so a view that failed to load is only partly filled.
    if (!ReportComponent::loadProperties(p, error)) return false;
    Reader r(p, error);
    r.number("Left", Left);
    r.number("Top", Top);
    r.number("Width", Width);
    r.number("Height", Height);
    r.boolean("Visible", Visible);
    r.choice<ViewAlign>("Align", Align,
                        {{"None", ViewAlign::None},
                         {"Client", ViewAlign::Client},
                         {"Width", ViewAlign::Width},
                         {"Top", ViewAlign::Top},
                         {"Bottom", ViewAlign::Bottom},
                         {"Left", ViewAlign::Left},
                         {"Right", ViewAlign::Right}});
    r.text("DataSetName", DataSetName);
    r.text("DataField", DataField);
    r.color("FillColor", FillColor);
    r.boolean("FrameLeft", Frame.Left);
    r.boolean("FrameTop", Frame.Top);
    r.boolean("FrameRight", Frame.Right);
    r.boolean("FrameBottom", Frame.Bottom);
    r.number("FrameWidth", Frame.WidthMm);
    r.color("FrameColor", Frame.Color);
    return r.ok();
}

// These are the values a design gets when it has no Font property.
TextView::TextView() {
    Font = QFont(QStringLiteral("DejaVu Sans"));
    Font.setPointSizeF(10);
}

void TextView::saveProperties(PropertyMap& p) const {
    ReportView::saveProperties(p);
    p.insert(QStringLiteral("Text"), Text);
    p.insert(QStringLiteral("Font"), Font.toString());
    p.insert(QStringLiteral("TextColor"), colorText(TextColor));
    // The Qt flags are stored as one number: right and top, 2 + 32, is written as "34".
    p.insert(QStringLiteral("Alignment"), QString::number(int(Alignment)));
    p.insert(QStringLiteral("WordWrap"), flag(WordWrap));
    p.insert(QStringLiteral("AllowExpressions"), flag(AllowExpressions));
    p.insert(QStringLiteral("Stretch"), Stretch == StretchMode::None ? QStringLiteral("None")
                                        : Stretch == StretchMode::ActualHeight
                                            ? QStringLiteral("ActualHeight")
                                            : QStringLiteral("MaxHeight"));
    p.insert(QStringLiteral("FormatKind"), QLatin1String(formatKindName(Format.Kind)));
    p.insert(QStringLiteral("FormatStr"), Format.FormatStr);
    p.insert(QStringLiteral("DecimalSeparator"), QString(Format.DecimalSeparator));
    p.insert(QStringLiteral("ThousandSeparator"), QString(Format.ThousandSeparator));
    p.insert(QStringLiteral("HideZeros"), flag(HideZeros));
}

bool TextView::loadProperties(const PropertyMap& p, QString* error) {
    if (!ReportView::loadProperties(p, error)) return false;
    Reader r(p, error);
    r.text("Text", Text);
    r.font("Font", Font);
    r.color("TextColor", TextColor);
    // Starting from the current flags keeps them when the key is missing or its text is not a
    // number.
    int align = int(Alignment);
    r.integer("Alignment", align);
    Alignment = Qt::Alignment(align);
    r.boolean("WordWrap", WordWrap);
    r.boolean("AllowExpressions", AllowExpressions);
    r.choice<StretchMode>("Stretch", Stretch,
                          {{"None", StretchMode::None},
                           {"ActualHeight", StretchMode::ActualHeight},
                           {"MaxHeight", StretchMode::MaxHeight}});
    r.choice<FormatKind>("FormatKind", Format.Kind,
                         {{"Text", FormatKind::Text},
                          {"Numeric", FormatKind::Numeric},
                          {"DateTime", FormatKind::DateTime},
                          {"Boolean", FormatKind::Boolean}});
    // The kind has to be known by now, because the check that follows applies to numeric formats
    // only; a date format passes through unchanged.
    r.text("FormatStr", Format.FormatStr);
    // A shared design reaches every user's print: no precision or width beyond what can be shown.
    if (Format.Kind == FormatKind::Numeric) Format.FormatStr = checkedNumberFormat(Format.FormatStr);
    QString sep;
    r.text("DecimalSeparator", sep);
    // Only a text of exactly one character replaces the separator. An empty or longer one is
    // passed over without an error and the previous separator stays.
    if (sep.size() == 1) Format.DecimalSeparator = sep[0];
    // Without this a design lacking ThousandSeparator would still find the decimal separator in
    // sep and use it for both.
    sep.clear();
    r.text("ThousandSeparator", sep);
    if (sep.size() == 1) Format.ThousandSeparator = sep[0];
    r.boolean("HideZeros", HideZeros);
    return r.ok();
}

void PictureView::saveProperties(PropertyMap& p) const {
    ReportView::saveProperties(p);
    p.insert(QStringLiteral("Picture"), imageText(Picture));
    p.insert(QStringLiteral("Expression"), Expression);
    p.insert(QStringLiteral("KeepAspect"), flag(KeepAspect));
    p.insert(QStringLiteral("Center"), flag(Center));
}

bool PictureView::loadProperties(const PropertyMap& p, QString* error) {
    if (!ReportView::loadProperties(p, error)) return false;
    Reader r(p, error);
    r.image("Picture", Picture);
    r.text("Expression", Expression);
    r.boolean("KeepAspect", KeepAspect);
    r.boolean("Center", Center);
    return r.ok();
}

void LineView::saveProperties(PropertyMap& p) const {
    ReportView::saveProperties(p);
    p.insert(QStringLiteral("LineWidth"), num(LineWidthMm));
    p.insert(QStringLiteral("LineColor"), colorText(LineColor));
}

bool LineView::loadProperties(const PropertyMap& p, QString* error) {
    if (!ReportView::loadProperties(p, error)) return false;
    Reader r(p, error);
    r.number("LineWidth", LineWidthMm);
    r.color("LineColor", LineColor);
    return r.ok();
}

void ShapeView::saveProperties(PropertyMap& p) const {
    ReportView::saveProperties(p);
    p.insert(QStringLiteral("Shape"), QLatin1String(shapeName(Shape)));
    p.insert(QStringLiteral("LineWidth"), num(LineWidthMm));
    p.insert(QStringLiteral("LineColor"), colorText(LineColor));
}

bool ShapeView::loadProperties(const PropertyMap& p, QString* error) {
    if (!ReportView::loadProperties(p, error)) return false;
    Reader r(p, error);
    r.choice<ShapeKind>("Shape", Shape,
                        {{"Rectangle", ShapeKind::Rectangle},
                         {"RoundRectangle", ShapeKind::RoundRectangle},
                         {"Ellipse", ShapeKind::Ellipse}});
    r.number("LineWidth", LineWidthMm);
    r.color("LineColor", LineColor);
    return r.ok();
}

void CheckBoxView::saveProperties(PropertyMap& p) const {
    ReportView::saveProperties(p);
    p.insert(QStringLiteral("Checked"), flag(Checked));
    p.insert(QStringLiteral("Expression"), Expression);
    p.insert(QStringLiteral("Mark"),
             MarkStyle == Mark::Check ? QStringLiteral("Check") : QStringLiteral("Cross"));
    p.insert(QStringLiteral("MarkColor"), colorText(MarkColor));
}

bool CheckBoxView::loadProperties(const PropertyMap& p, QString* error) {
    if (!ReportView::loadProperties(p, error)) return false;
    Reader r(p, error);
    r.boolean("Checked", Checked);
    r.text("Expression", Expression);
    r.choice<Mark>("Mark", MarkStyle, {{"Check", Mark::Check}, {"Cross", Mark::Cross}});
    r.color("MarkColor", MarkColor);
    return r.ok();
}

void BarcodeView::saveProperties(PropertyMap& p) const {
    ReportView::saveProperties(p);
    p.insert(QStringLiteral("Symbology"), Symbology);
    p.insert(QStringLiteral("Text"), Text);
    p.insert(QStringLiteral("ShowText"), flag(ShowText));
    p.insert(QStringLiteral("BarColor"), colorText(BarColor));
}

bool BarcodeView::loadProperties(const PropertyMap& p, QString* error) {
    if (!ReportView::loadProperties(p, error)) return false;
    Reader r(p, error);
    r.text("Symbology", Symbology);
    // The check also covers the name the view already had when the key is missing. It is exact in
    // case: "Code128" is accepted and "code128" is not. Refusing it here reports the mistake on
    // loading instead of leaving it to renderBarcode.
    if (!barcodeSymbologies().contains(Symbology)) {
        if (error) *error = QStringLiteral("Bilinmeyen barkod türü: '%1'").arg(Symbology);
        return false;
    }
    r.text("Text", Text);
    r.boolean("ShowText", ShowText);
    r.color("BarColor", BarColor);
    return r.ok();
}

void QRCodeView::saveProperties(PropertyMap& p) const {
    ReportView::saveProperties(p);
    p.insert(QStringLiteral("Text"), Text);
    // Indexed by the value of ErrorLevel, so the order here must follow the enumeration;
    // renderQRCode depends on the same order.
    static const char* levels[] = {"L", "M", "Q", "H"};
    p.insert(QStringLiteral("ErrorLevel"), QLatin1String(levels[int(ErrorLevel)]));
    p.insert(QStringLiteral("BarColor"), colorText(BarColor));
}

bool QRCodeView::loadProperties(const PropertyMap& p, QString* error) {
    if (!ReportView::loadProperties(p, error)) return false;
    Reader r(p, error);
    r.text("Text", Text);
    r.choice<Level>("ErrorLevel", ErrorLevel,
                    {{"L", Level::L}, {"M", Level::M}, {"Q", Level::Q}, {"H", Level::H}});
    r.color("BarColor", BarColor);
    return r.ok();
}

// Without a dataset or a field name the value stays as it was, so one assigned by the program is
// kept.
void CustomView::GetData() {
    if (DataSet && !DataField.isEmpty()) Value = DataSet->GetValue(DataField);
}

CustomView::PaintFunction CustomView::preparedPaint() const {
    if (!OnDraw) return {};
    // The function and the current value are copied into the result. Drawing that happens later,
    // when GetData may already have fetched another row, still shows the value of the moment this
    // was called. An empty result means there is nothing to draw.
    return [fn = OnDraw, value = Value](QPainter& painter, const QRectF& target, bool printing) {
        fn(painter, target, printing, value);
    };
}

// ---------------------------------------------------------------------------------------------
// Bands

namespace {
// One table serves both directions, so a kind added here can be written and read back alike.
const std::pair<BandKind, const char*> kBandNames[] = {
    {BandKind::ReportTitle, "ReportTitle"},
    {BandKind::ReportSummary, "ReportSummary"},
    {BandKind::PageHeader, "PageHeader"},
    {BandKind::PageFooter, "PageFooter"},
    {BandKind::ColumnHeader, "ColumnHeader"},
    {BandKind::ColumnFooter, "ColumnFooter"},
    {BandKind::MasterData, "MasterData"},
    {BandKind::DetailData, "DetailData"},
    {BandKind::SubDetailData, "SubDetailData"},
    {BandKind::GroupHeader, "GroupHeader"},
    {BandKind::GroupFooter, "GroupFooter"},
    {BandKind::Child, "Child"},
    {BandKind::Overlay, "Overlay"},
};
} // namespace

// A kind missing from the table gives an empty text.
QString bandKindName(BandKind kind) {
    for (const auto& [k, n] : kBandNames)
        if (k == kind) return QLatin1String(n);
    return {};
}

// The comparison is exact in case, unlike the property choices. On false the kind is left as the
// caller set it.
bool bandKindFromName(const QString& name, BandKind& kind) {
    for (const auto& [k, n] : kBandNames)
        if (name == QLatin1String(n)) {
            kind = k;
            return true;
        }
    return false;
}

bool isDataBand(BandKind kind) {
    return kind == BandKind::MasterData || kind == BandKind::DetailData || kind == BandKind::SubDetailData;
}

// The band's kind is not among the properties. It is given to the constructor, so whoever rebuilds
// a band must know it before loading these.
void Band::saveProperties(PropertyMap& p) const {
    ReportComponent::saveProperties(p);
    p.insert(QStringLiteral("Top"), num(Top));
    p.insert(QStringLiteral("Height"), num(Height));
    p.insert(QStringLiteral("Visible"), flag(Visible));
    p.insert(QStringLiteral("Stretched"), flag(Stretched));
    p.insert(QStringLiteral("KeepTogether"), flag(KeepTogether));
    p.insert(QStringLiteral("StartNewPage"), flag(StartNewPage));
    p.insert(QStringLiteral("PrintOnFirstPage"), flag(PrintOnFirstPage));
    p.insert(QStringLiteral("PrintOnLastPage"), flag(PrintOnLastPage));
    p.insert(QStringLiteral("ReprintOnNewPage"), flag(ReprintOnNewPage));
    p.insert(QStringLiteral("DataSetName"), DataSetName);
    p.insert(QStringLiteral("RowCount"), QString::number(RowCount));
    p.insert(QStringLiteral("Condition"), Condition);
    p.insert(QStringLiteral("Child"), Child);
    const std::pair<const char*, const QColor*> stripes[] = {{"OddLineColor", &OddLineColor},
                                                             {"OddLineTextColor", &OddLineTextColor},
                                                             {"EvenLineColor", &EvenLineColor},
                                                             {"EvenLineTextColor", &EvenLineTextColor}};
    // An unset stripe colour is left out. colorText would give it a real colour text, and loading
    // that would turn "no stripe" into a coloured one.
    for (const auto& [name, color] : stripes)
        if (color->isValid()) p.insert(QLatin1String(name), colorText(*color));
}

bool Band::loadProperties(const PropertyMap& p, QString* error) {
    if (!ReportComponent::loadProperties(p, error)) return false;
    Reader r(p, error);
    r.number("Top", Top);
    r.number("Height", Height);
    r.boolean("Visible", Visible);
    r.boolean("Stretched", Stretched);
    r.boolean("KeepTogether", KeepTogether);
    r.boolean("StartNewPage", StartNewPage);
    r.boolean("PrintOnFirstPage", PrintOnFirstPage);
    r.boolean("PrintOnLastPage", PrintOnLastPage);
    r.boolean("ReprintOnNewPage", ReprintOnNewPage);
    r.text("DataSetName", DataSetName);
    r.integer("RowCount", RowCount);
    r.text("Condition", Condition);
    r.text("Child", Child);
    // Stripe colours missing from the map stay as they are, which is how an unset colour survives
    // saving and loading.
    r.color("OddLineColor", OddLineColor);
    r.color("OddLineTextColor", OddLineTextColor);
    r.color("EvenLineColor", EvenLineColor);
    r.color("EvenLineTextColor", EvenLineTextColor);
    return r.ok();
}

// The band takes ownership and sets the view's way back to it. The returned pointer stays valid
// while the view belongs to the band, since adding more views moves only the owning pointers and
// not the views.
ReportView* Band::addObject(std::unique_ptr<ReportView> view) {
    if (!view) return nullptr;
    view->fBand = this;
    fObjects.push_back(std::move(view));
    return fObjects.back().get();
}

ReportView* Band::findObject(const QString& name) const {
    for (const auto& v : fObjects)
        if (v->Name.compare(name, Qt::CaseInsensitive) == 0) return v.get();
    return nullptr;
}

// Compares by address, not by name, and destroys the view when it is found. A view of another band
// gives false and is not touched.
bool Band::removeObject(ReportView* view) {
    for (auto it = fObjects.begin(); it != fObjects.end(); ++it)
        if (it->get() == view) {
            fObjects.erase(it);
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Pages

void ReportPage::saveProperties(PropertyMap& p) const {
    ReportComponent::saveProperties(p);
    p.insert(QStringLiteral("PaperWidth"), num(PaperWidth));
    p.insert(QStringLiteral("PaperHeight"), num(PaperHeight));
    p.insert(QStringLiteral("LeftMargin"), num(LeftMargin));
    p.insert(QStringLiteral("TopMargin"), num(TopMargin));
    p.insert(QStringLiteral("RightMargin"), num(RightMargin));
    p.insert(QStringLiteral("BottomMargin"), num(BottomMargin));
    p.insert(QStringLiteral("PaperSize"), QString::number(PaperSize));
    // Width and height are saved as they stand for this orientation, so a landscape page already
    // has its longer side in PaperWidth.
    p.insert(QStringLiteral("Orientation"), PageOrientation == Orientation::Portrait
                                                ? QStringLiteral("Portrait")
                                                : QStringLiteral("Landscape"));
    p.insert(QStringLiteral("TitleBeforeHeader"), flag(TitleBeforeHeader));
}

bool ReportPage::loadProperties(const PropertyMap& p, QString* error) {
    if (!ReportComponent::loadProperties(p, error)) return false;
    Reader r(p, error);
    r.number("PaperWidth", PaperWidth);
    r.number("PaperHeight", PaperHeight);
    r.number("LeftMargin", LeftMargin);
    r.number("TopMargin", TopMargin);
    r.number("RightMargin", RightMargin);
    r.number("BottomMargin", BottomMargin);
    r.integer("PaperSize", PaperSize);
    // Assigned directly and not through setOrientation, which would swap the sizes just read: a
    // page saved as 297 x 210 landscape would end up 210 x 297.
    r.choice<Orientation>("Orientation", PageOrientation,
                          {{"Portrait", Orientation::Portrait}, {"Landscape", Orientation::Landscape}});
    r.boolean("TitleBeforeHeader", TitleBeforeHeader);
    // Both sides must be above 0 and at most 10000. The test runs only when the properties were
    // readable, so that it does not replace the reader's more exact message.
    if (r.ok() && (PaperWidth <= 0 || PaperHeight <= 0 || PaperWidth > 10000 || PaperHeight > 10000)) {
        if (error) *error = QStringLiteral("Kağıt boyutu geçersiz");
        return false;
    }
    return r.ok();
}

void ReportPage::setOrientation(Orientation o) {
    // Setting the same orientation again must not swap the sides. From portrait 210 x 297 the
    // first call with Landscape gives 297 x 210, and a second one changes nothing.
    if (o == PageOrientation) return;
    PageOrientation = o;
    std::swap(PaperWidth, PaperHeight);
}

// Works like Band::addObject: the page owns the band from here on, and the band learns its page.
Band* ReportPage::addBand(std::unique_ptr<Band> band) {
    if (!band) return nullptr;
    band->fPage = this;
    fBands.push_back(std::move(band));
    return fBands.back().get();
}

// The name is taken as given; neither uniqueness nor an empty text is checked here.
Band* ReportPage::addBand(BandKind kind, const QString& name) {
    auto b = std::make_unique<Band>(kind);
    b->Name = name;
    return addBand(std::move(b));
}

Band* ReportPage::findBand(const QString& name) const {
    for (const auto& b : fBands)
        if (b->Name.compare(name, Qt::CaseInsensitive) == 0) return b.get();
    return nullptr;
}

// When the page has several bands of this kind, the one added first is returned.
Band* ReportPage::findBand(BandKind kind) const {
    for (const auto& b : fBands)
        if (b->Kind == kind) return b.get();
    return nullptr;
}

// The views of the band are destroyed with it, so pointers to them end here too.
bool ReportPage::removeBand(Band* band) {
    for (auto it = fBands.begin(); it != fBands.end(); ++it)
        if (it->get() == band) {
            fBands.erase(it);
            return true;
        }
    return false;
}

// Searches the page itself, then each band followed directly by its views. If a name occurs twice,
// the first in this order wins: a view in the first band comes before the second band. The cast is
// needed because a const method returns the page itself as a changeable object.
ReportComponent* ReportPage::findObject(const QString& name) const {
    if (Name.compare(name, Qt::CaseInsensitive) == 0) return const_cast<ReportPage*>(this);
    for (const auto& b : fBands) {
        if (b->Name.compare(name, Qt::CaseInsensitive) == 0) return b.get();
        if (ReportView* v = b->findObject(name)) return v;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// View classes

namespace {
QHash<QString, ViewFactory>& factories() {
    // Built on first use, so a class may be registered from a static initializer elsewhere without
    // depending on the order in which files are initialized.
    static QHash<QString, ViewFactory> map = [] {
        QHash<QString, ViewFactory> m;
        m.insert(QStringLiteral("Text"), [] { return std::make_unique<TextView>(); });
        m.insert(QStringLiteral("Picture"), [] { return std::make_unique<PictureView>(); });
        m.insert(QStringLiteral("Line"), [] { return std::make_unique<LineView>(); });
        m.insert(QStringLiteral("Shape"), [] { return std::make_unique<ShapeView>(); });
        m.insert(QStringLiteral("CheckBox"), [] { return std::make_unique<CheckBoxView>(); });
        m.insert(QStringLiteral("Barcode"), [] { return std::make_unique<BarcodeView>(); });
        m.insert(QStringLiteral("QRCode"), [] { return std::make_unique<QRCodeView>(); });
        m.insert(QStringLiteral("CustomView"), [] { return std::make_unique<CustomView>(); });
        return m;
    }();
    return map;
}
} // namespace

// Registering a name again replaces its factory, and that includes the built-in names. Views that
// already exist are not affected.
void registerViewClass(const QString& className, ViewFactory factory) {
    factories().insert(className, std::move(factory));
}

void unregisterViewClass(const QString& className) {
    factories().remove(className);
}

// Each call gives a new view owned by the caller. The class name must match exactly in case, and
// an unknown one gives null, which the caller has to handle.
std::unique_ptr<ReportView> createView(const QString& className) {
    const auto it = factories().constFind(className);
    if (it == factories().constEnd()) return nullptr;
    return (*it)();
}

// ---------------------------------------------------------------------------------------------
// Barcodes and QR codes

const QMap<QString, int>& barcodeSymbologies() {
    // The keys are the texts stored in designs, so renaming one makes saved barcodes unreadable.
    // EAN13 and EAN8 share a single zint symbology that covers both lengths; the choice between
    // them follows from the digits and not from the name.
    static const QMap<QString, int> map = {
        {QStringLiteral("Code128"), BARCODE_CODE128},
        {QStringLiteral("Code39"), BARCODE_CODE39},
        {QStringLiteral("Code93"), BARCODE_CODE93},
        {QStringLiteral("EAN13"), BARCODE_EANX},
        {QStringLiteral("EAN8"), BARCODE_EANX},
        {QStringLiteral("UPCA"), BARCODE_UPCA},
        {QStringLiteral("UPCE"), BARCODE_UPCE},
        {QStringLiteral("ITF14"), BARCODE_ITF14},
        {QStringLiteral("Interleaved2of5"), BARCODE_C25INTER},
        {QStringLiteral("Codabar"), BARCODE_CODABAR},
        {QStringLiteral("GS1_128"), BARCODE_GS1_128},
        {QStringLiteral("PDF417"), BARCODE_PDF417},
        {QStringLiteral("DataMatrix"), BARCODE_DATAMATRIX},
        {QStringLiteral("QRCode"), BARCODE_QRCODE},
    };
    return map;
}

QImage renderBarcode(const QString& symbology, const QString& text, bool showText, const QColor& color,
                     QString* error) {
    const auto it = barcodeSymbologies().constFind(symbology);
    if (it == barcodeSymbologies().constEnd()) {
        if (error) *error = QStringLiteral("Bilinmeyen barkod türü: '%1'").arg(symbology);
        return {};
    }
    if (text.isEmpty()) {
        if (error) *error = QStringLiteral("Barkod metni boş");
        return {};
    }
    // From here to the end there is no early return, because the symbol has to reach
    // ZBarcode_Delete whether encoding succeeds or not.
    zint_symbol* sym = ZBarcode_Create();
    if (!sym) {
        if (error) *error = QStringLiteral("Barkod oluşturulamadı");
        return {};
    }
    sym->symbology = *it;
    sym->show_hrt = showText ? 1 : 0;
    sym->scale = 2.0f;
    // Tells zint that the input is UTF-8, which is how the text is passed below. The two have to
    // change together.
    sym->input_mode = UNICODE_MODE;
    // zint expects the colour without the leading "#": pure red goes from "#ff0000" to "ff0000".
    // qstrncpy limits the copy to the field and ends it with a zero.
    const QByteArray fg = color.name(QColor::HexRgb).mid(1).toLatin1();
    qstrncpy(sym->fgcolour, fg.constData(), sizeof(sym->fgcolour));
    const QByteArray data = text.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer(sym, reinterpret_cast<const unsigned char*>(data.constData()),
                                              int(data.size()), 0);
    QImage img;
    // Codes below ZINT_ERROR are warnings and still come with a usable image. The bitmap is
    // checked as well, since the loop below reads from it.
    if (rc >= ZINT_ERROR || !sym->bitmap) {
        if (error) *error = QStringLiteral("Barkod kodlanamadı: %1").arg(QString::fromUtf8(sym->errtxt));
    } else {
        img = QImage(sym->bitmap_width, sym->bitmap_height, QImage::Format_RGB32);
        // The bitmap holds three bytes per pixel, red, green and blue, with rows following each
        // other without padding. So px simply runs on across rows, while the QImage side asks
        // scanLine for the start of each row.
        const unsigned char* px = sym->bitmap;
        for (int y = 0; y < sym->bitmap_height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < sym->bitmap_width; ++x, px += 3)
                line[x] = qRgb(px[0], px[1], px[2]);
        }
    }
    // Frees the bitmap and the error text together, so it must come after the pixels and the
    // message have been copied.
    ZBarcode_Delete(sym);
    return img;
}

QImage renderQRCode(const QString& text, QRCodeView::Level level, const QColor& color, QString* error) {
    if (text.isEmpty()) {
        if (error) *error = QStringLiteral("QR kod metni boş");
        return {};
    }
    static const QRecLevel levels[] = {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};
    const QByteArray data = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that holds the text at this level. Null
    // is returned, for example, when the text is too long for the largest one.
    QRcode* code = QRcode_encodeString8bit(data.constData(), 0, levels[int(level)]);
    if (!code) {
        if (error) *error = QStringLiteral("QR kod oluşturulamadı");
        return {};
    }
    // Eight pixels per module and a quiet zone of four modules, drawn without smoothing.
    const int quiet = 4, scale = 8;
    // The quiet zone counts on both sides. The smallest code has 21 modules, which gives (21 + 8)
    // * 8 = 232 pixels.
    const int side = (code->width + 2 * quiet) * scale;
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(Qt::white);
    // rgb() drops any transparency, so the modules are drawn fully opaque.
    const QRgb dark = color.rgb();
    // Each module is one byte whose lowest bit says whether it is dark; the other bits describe
    // its role and are masked out. Light modules need no drawing because the image is already
    // white. The module at 0,0 fills pixels 32 to 39 in both directions, just inside the quiet
    // zone.
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                for (int dy = 0; dy < scale; ++dy) {
                    auto* line = reinterpret_cast<QRgb*>(img.scanLine((y + quiet) * scale + dy));
                    for (int dx = 0; dx < scale; ++dx)
                        line[(x + quiet) * scale + dx] = dark;
                }
    QRcode_free(code);
    return img;
}

// The band must not be null. It owns the new view, and the returned pointer is for further
// settings, such as passing it to asMoney or asBold.
TextView* addText(Band* band, const QString& name, const QString& text, double left, double top, double width,
                  double height) {
    auto* t = band->add<TextView>(name);
    t->Text = text;
    t->Left = left;
    t->Top = top;
    t->Width = width;
    t->Height = height;
    // Wrapping is chosen by height: a text 5 high stays on one line, one 6 high may wrap.
    t->WordWrap = height > 5;
    return t;
}

QString fieldText(const QString& dataSet, const QString& field) {
    // Builds an expression that reads a field: "Orders" and "Total" give [<Orders."Total">]. Both
    // names are filled in by one arg call, so a "%2" inside the dataset name is not replaced by
    // the field.
    return QStringLiteral("[<%1.\"%2\">]").arg(dataSet, field);
}

// Changes the view it is given and returns the same pointer, as do the helpers below, so that
// calls can be nested: asBold(asMoney(text, format)).
TextView* asNumber(TextView* text, const QString& format) {
    text->Format.Kind = FormatKind::Numeric;
    text->Format.FormatStr = format;
    return text;
}

TextView* asMoney(TextView* text, const QString& format) {
    // A money column is a number set to the right, so that digits of equal weight line up. Any
    // alignment set before is replaced, both across and down.
    asNumber(text, format)->Alignment = Qt::AlignRight | Qt::AlignTop;
    return text;
}

// The kind and the pattern are set together, because the same FormatStr field holds a number
// format or a date pattern depending on the kind.
TextView* asDate(TextView* text, const QString& format) {
    text->Format.Kind = FormatKind::DateTime;
    text->Format.FormatStr = format;
    return text;
}

TextView* asBold(TextView* text) {
    text->Font.setBold(true);
    return text;
}

} // namespace report
