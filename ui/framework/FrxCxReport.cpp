/*
 * Prints screen components and grid data through the report engine. When a component printer is
 * set, PrepareReport, ShowReport and Print all go through VarsayilanSayfaOlustur, which either
 * prepares the design as it stands, binds the list's data to it, places images of the printer's
 * pages on it, or fills the user's own design from the grid. For page images, a data set yields
 * one record per printer page; TfrxcxReportLink reads the page number and the printer from the
 * record and paints that page. TcxGridDataSet offers the rows of a table view as report records.
 * The printer of the latest build is shared in guncelPrinter, and design files are looked up in
 * the user's folder before the common one.
 */
#include "ui/framework/FrxCxReport.h"

#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/MurvaCevirmeler.h"
#include "platform/os/ProgramData.h"

#include "platform/ui/GridTableView.h"
#include "ui/framework/GridYazdir.h"
#include "ui/framework/Olcek.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>
#include <climits>
#include <cmath>

namespace FrxCxReport {

namespace {

// Set at the start of VarsayilanSayfaOlustur, so the latest build wins. Links without a printer of
// their own paint from it; it turns null when the printer is destroyed.
QPointer<report::ComponentPrinter> guncelPrinter;

// Converts a program value to the type the report engine receives. The kinds are tested in order
// and the first match decides; a Boolean travels as an integer, and a kind that matches nothing
// goes as text.
QVariant toReportValue(const Variant& v) {
    if (v.isText()) return QVariant(v.toString());
    if (v.isFloat()) return QVariant(v.toDouble());
    if (v.isOrdinal()) {
        if (v.type() == varBoolean) return QVariant(v.toInt());
        // A value beyond 32 bits stays whole: wrapping it would print another number.
        const int64_t i = v.toInt64();
        // 3000000000 does not fit an int and goes as a 64-bit number, while 5 goes as an int. An
        // unsigned 64-bit value stays unsigned even when it is small.
        if (v.type() == varUInt64 || i < INT_MIN || i > INT_MAX) {
            if (v.type() == varUInt64) return QVariant(qulonglong(i));
            return QVariant(qlonglong(i));
        }
        return QVariant(int(i));
    }
    if (v.isDate()) return QVariant(v.toDateTime().toQDateTime());
    // Null and empty stay distinct: Null becomes a valid QVariant holding a null, empty becomes an
    // invalid one.
    if (v.isNull()) return QVariant(QMetaType::fromType<std::nullptr_t>());
    if (v.isEmpty()) return QVariant();
    if (v.isGuid()) return QVariant(v.toGuid());
    if (v.type() == varBytes) return QVariant(v.toBytes());
    if (v.isArray()) {
        // Arrays are converted item by item, so nested arrays become nested lists.
        QVariantList list;
        for (const Variant& item : v.toList())
            list.append(toReportValue(item));
        return list;
    }
    return QVariant(v.toString());
}

// The static object below registers the class during static initialisation, so the engine can
// create a TfrxcxReportLink by its class name; its destructor withdraws the registration.
struct ViewClassRegistration {
    ViewClassRegistration() {
        report::registerViewClass(QStringLiteral("TfrxcxReportLink"),
                                  [] { return std::make_unique<TfrxcxReportLink>(); });
    }
    ~ViewClassRegistration() { report::unregisterViewClass(QStringLiteral("TfrxcxReportLink")); }
};
const ViewClassRegistration registration;

} // namespace

report::ComponentPrinter* GuncelComponentPrinter() {
    return guncelPrinter;
}

// The result ends in a slash, because callers append names to it directly: a set folder "D:/Prog"
// gives "D:/Prog/". Without a setting the executable's own folder is used.
QString ProgramKlasoru() {
    const QString set = Kitaplik::CalismaDegerleri().ProgramKlasoru;
    if (!set.isEmpty()) return set.endsWith(QLatin1Char('/')) ? set : set + QLatin1Char('/');
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString TasarimKlasoru() {
    const QString set = Kitaplik::CalismaDegerleri().RaporKlasoru;
    if (!set.isEmpty()) return set.endsWith(QLatin1Char('/')) ? set : set + QLatin1Char('/');
    return ProgramKlasoru() + QStringLiteral("Raporlar/");
}

QString KullaniciTasarimKlasoru() {
    return os::userFilesFolder() + QStringLiteral("/Raporlar/");
}

// A file in the user's folder hides the common one of the same name. When neither exists the
// common path is still returned, so the caller has to handle a file that is not there.
QString TasarimDosyasiBul(const QString& GoreliAd) {
    const QString kullanici = QDir(KullaniciTasarimKlasoru()).filePath(GoreliAd);
    if (QFileInfo(kullanici).isFile()) return kullanici;
    return QDir(TasarimKlasoru()).filePath(GoreliAd);
}

namespace {

// Drops the folder and the last extension: "Liste/Fatura.fr3" gives "Fatura", and "Fatura" stays
// as it is.
QString kokAd(const QString& RaporDosyaAdi) {
    const QFileInfo info(RaporDosyaAdi);
    return info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
}

// "Fatura.fr3" with the copy name "Ali" gives "Fatura-Ali.fr3". The hyphen matters: OzelTasarimMi
// recognises a user's design by the part after it.
QString kopyaAdi(const QString& RaporDosyaAdi, const QString& KopyaAdi) {
    return kokAd(RaporDosyaAdi) + QLatin1Char('-') + KopyaAdi + QStringLiteral(".fr3");
}

} // namespace

QString RaporTasarimDosyasi(const QString& RaporDosyaAdi) {
    return TasarimDosyasiBul(kokAd(RaporDosyaAdi) + QStringLiteral(".fr3"));
}

QString TasarimKopyasiDosyasi(const QString& RaporDosyaAdi, const QString& KopyaAdi) {
    return TasarimDosyasiBul(kopyaAdi(RaporDosyaAdi, KopyaAdi));
}

// Unlike the two lookups above, this names the place in the user's folder whether or not the file
// exists, and never falls back to the common folder. An empty copy name means the main design.
QString KullaniciTasarimDosyasi(const QString& RaporDosyaAdi, const QString& KopyaAdi) {
    return KullaniciTasarimKlasoru() + (KopyaAdi.isEmpty() ? kokAd(RaporDosyaAdi) + QStringLiteral(".fr3")
                                                           : kopyaAdi(RaporDosyaAdi, KopyaAdi));
}

// ---------------------------------------------------------------------------------------------
// TcxGridDataSet

TcxGridDataSet::TcxGridDataSet(QObject* parent) : report::UserDataSet(parent) {}

bool TcxGridDataSet::isTableView() const {
    return fGridView && qobject_cast<QTableView*>(fGridView.data()) && fGridView->model();
}

// Reads the model without a test, so callers must have passed isTableView first. Columns without a
// name of their own are known by their visible heading.
QString TcxGridDataSet::columnName(int column) const {
    QAbstractItemModel* model = fGridView->model();
    const QString name = model->headerData(column, Qt::Horizontal, ColumnNameRole).toString();
    return name.isEmpty() ? model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() : name;
}

// Finds a column by exact name, or -1. When several share the name, last chooses between the first
// and the last of them.
int TcxGridDataSet::columnOf(const QString& field, bool last) const {
    if (!isTableView()) return -1;
    int found = -1;
    const int columns = fGridView->model()->columnCount(fGridView->rootIndex());
    for (int c = 0; c < columns; ++c) {
        if (columnName(c) != field) continue;
        found = c;
        if (!last) break;
    }
    return found;
}

QString TcxGridDataSet::valueTypeName(int column) const {
    QAbstractItemModel* model = fGridView->model();
    const QString declared = model->headerData(column, Qt::Horizontal, ColumnTypeRole).toString();
    // A type declared by the model wins. Otherwise the first row's edit value decides; a grid
    // without rows gives an empty name, which GetFieldType treats as text.
    if (!declared.isEmpty()) return declared;
    if (model->rowCount(fGridView->rootIndex()) == 0) return QString();
    const QVariant v = model->index(0, column, fGridView->rootIndex()).data(Qt::EditRole);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return QStringLiteral("Boolean");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QStringLiteral("Integer");
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QStringLiteral("LargeInt");
    case QMetaType::Double:
    case QMetaType::Float:
        return QStringLiteral("Float");
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
        return QStringLiteral("DateTime");
    default:
        return QStringLiteral("String");
    }
}

void TcxGridDataSet::SetGridView(QAbstractItemView* view) {
    fGridView = view;
    // The field list is a snapshot of the columns at this moment; after the model's columns
    // change, the view has to be set again. A view that is not a table leaves the list empty.
    Fields.clear();
    if (!isTableView()) return;
    const int columns = view->model()->columnCount(view->rootIndex());
    for (int c = 0; c < columns; ++c)
        Fields.append(columnName(c));
}

// Counts the rows afresh on each call, so rows added or removed while the report runs are taken
// into account.
int TcxGridDataSet::RecordCount() {
    if (!fGridView || !fGridView->model()) return 0;
    return fGridView->model()->rowCount(fGridView->rootIndex());
}

void TcxGridDataSet::First() {
    RecNo = 0;
    fEof = false;
    if (OnFirst) OnFirst();
}

void TcxGridDataSet::Next() {
    fEof = false;
    if (!fGridView) return;
    ++RecNo;
    const int rows = RecordCount();
    // The position stays on the last row and fEof carries the end. With 3 rows, Next from record 2
    // reaches 3, steps back to 2 and sets fEof; OnNext is not called then. Without rows RecNo
    // becomes -1, which is why the readers below also test for a negative record.
    if (RecNo >= rows) {
        RecNo = rows - 1;
        fEof = true;
    } else if (OnNext) {
        OnNext();
    }
}

void TcxGridDataSet::Prior() {
    --RecNo;
    if (OnPrior) OnPrior();
}

bool TcxGridDataSet::Eof() {
    if (!fGridView) return false;
    bool eof = RecNo >= RecordCount() || fEof;
    // The handler's answer replaces the computed one rather than adding to it.
    if (OnCheckEOF) eof = OnCheckEOF();
    return eof;
}

QString TcxGridDataSet::GetDisplayText(const QString& field) {
    const int column = columnOf(field, false);
    if (column < 0 || RecNo < 0 || RecNo >= RecordCount()) return QString();
    return fGridView->model()->index(RecNo, column, fGridView->rootIndex()).data(Qt::DisplayRole).toString();
}

QVariant TcxGridDataSet::GetValue(const QString& field) {
    // Starts as a null value, which stays for an unknown field or a record outside the rows. The
    // edit role gives the raw value, where GetDisplayText gives the formatted text.
    QVariant value(QMetaType::fromType<std::nullptr_t>());
    const int column = columnOf(field, false);
    if (column >= 0 && RecNo >= 0 && RecNo < RecordCount())
        value = fGridView->model()->index(RecNo, column, fGridView->rootIndex()).data(Qt::EditRole);
    // The handler is asked even when the grid has no such column, so it can supply computed
    // fields. An invalid QVariant from it means "keep the grid's value".
    if (OnGetValue) {
        const QVariant replaced = OnGetValue(field, RecNo);
        if (replaced.isValid()) value = replaced;
    }
    return value;
}

report::FieldType TcxGridDataSet::GetFieldType(const QString& field) {
    const int column = columnOf(field, true);
    if (column < 0) return report::fftString;
    // The type names are compared exactly, including case; a name not listed here and not handled
    // below is treated as text.
    static const QStringList numeric = {"Currency", "Float",    "FMTBcd",       "Integer", "LargeInt",
                                        "Single",   "SmallInt", "SQLTimeStamp", "Word"};
    const QString type = valueTypeName(column);
    if (type == QLatin1String("DateTime")) return report::fftDateTime;
    if (type == QLatin1String("Boolean")) return report::fftBoolean;
    if (numeric.contains(type)) return report::fftNumeric;
    return report::fftString;
}

// ---------------------------------------------------------------------------------------------
// TfrxcxReportLink

TfrxcxReportLink::TfrxcxReportLink() = default;

TfrxcxReportLink::~TfrxcxReportLink() {
    ComponentPrinter = nullptr;
}

void TfrxcxReportLink::saveProperties(report::PropertyMap& props) const {
    report::CustomView::saveProperties(props);
    props.insert(QStringLiteral("Sayfa"), QString::number(Sayfa));
}

bool TfrxcxReportLink::loadProperties(const report::PropertyMap& props, QString* error) {
    if (!report::CustomView::loadProperties(props, error)) return false;
    const auto it = props.constFind(QStringLiteral("Sayfa"));
    // A design without this property keeps the current page number; one that is present but not a
    // whole number fails the load with a message.
    if (it != props.constEnd()) {
        bool ok = false;
        const int sayfa = it.value().toInt(&ok);
        if (!ok) {
            if (error) *error = QStringLiteral("Geçersiz sayfa numarası: \"%1\"").arg(it.value());
            return false;
        }
        Sayfa = sayfa;
    }
    return true;
}

void TfrxcxReportLink::Assign(const report::ReportView& source) {
    Left = source.Left;
    Top = source.Top;
    Width = source.Width;
    Height = source.Height;
    Visible = source.Visible;
    Align = source.Align;
    DataSetName = source.DataSetName;
    DataField = source.DataField;
    DataSet = source.DataSet;
    FillColor = source.FillColor;
    Frame = source.Frame;
    // The printer and the page number exist only on another link; from any other kind of view just
    // the common properties are taken.
    if (auto* link = dynamic_cast<const TfrxcxReportLink*>(&source)) {
        ComponentPrinter = link->ComponentPrinter;
        Sayfa = link->Sayfa;
    }
}

void TfrxcxReportLink::GetData() {
    // A loaded design may know its data set only by name, so it is resolved here on first need.
    // Each step up to the report is tested, since a view may not be placed yet.
    if (!DataSet && !DataSetName.isEmpty() && band() && band()->page() && band()->page()->report())
        DataSet = band()->page()->report()->findDataSet(DataSetName);
    report::CustomView::GetData();
    // DataField serves as a switch: when it is empty, the page number and the printer set on the
    // view itself stay in force. Otherwise both are read from their fixed fields in the current
    // record.
    if (DataField.isEmpty() || !DataSet) return;
    Sayfa = DataSet->GetValue(SayfaNoAlani).toInt();
    // The printer travels as its registry number; a printer that is gone gives none.
    ComponentPrinter = report::ComponentPrinter::find(DataSet->GetValue(ComponentPrinterAlani).toLongLong());
}

// The page number and a guarded printer pointer are copied into the function, because this view
// moves on to the next record while prepared pages keep their paint function. If the copied
// printer is gone by then, guncelPrinter as it stands at that moment is used.
TfrxcxReportLink::PaintFunction TfrxcxReportLink::preparedPaint() const {
    QPointer<report::ComponentPrinter> printer = ComponentPrinter ? ComponentPrinter : guncelPrinter;
    const int sayfa = Sayfa;
    return [printer, sayfa](QPainter& painter, const QRectF& target, bool printing) {
        Draw(printer.data() ? printer.data() : guncelPrinter.data(), sayfa, painter, target, printing);
    };
}

void TfrxcxReportLink::Draw(report::ComponentPrinter* printer, int sayfa, QPainter& painter,
                            const QRectF& target, bool printing) {
    if (!printer || !printer->currentLink() || target.width() <= 0) return;
    const QSize pagePixels = printer->currentLink()->PrinterPage.pageSizePixels();
    if (pagePixels.width() <= 0 || pagePixels.height() <= 0) return;
    double f = Olcek::OlcekCarpani();
    // Guards the divisions below against a zero factor.
    if (f == 0) f = 1;
    // The view fills its band, which is as wide as the printer page: the target's width gives
    // the scale from page pixels to the device.
    const double scale = target.width() / pagePixels.width();
    // Example: a target 1000 wide and a page of 800 × 1100 pixels give a scale of 1.25, so w is
    // 1000 and h is 1375. With a screen factor of 1.25 they become 800 and 1100.
    const int w = int(scale * pagePixels.width() / f);
    const int h = int(scale * pagePixels.height() / f);
    if (w <= 0 || h <= 0) return;
    // Printing paints straight onto the device; the preview goes through a white image of the
    // computed size.
    if (printing) {
        printer->paintPage(sayfa, painter, QRectF(target.left(), target.top(), w, h));
        return;
    }
    // Page numbers count from 0, so the last valid one is pageCount() - 1.
    if (sayfa < 0 || sayfa > printer->pageCount() - 1) return;
    QImage bitmap(w, h, QImage::Format_RGB888);
    bitmap.fill(Qt::white);
    {
        // The block ends this painter before the image is drawn, so that all painting on it is
        // finished.
        QPainter bitmapPainter(&bitmap);
        bitmapPainter.setRenderHint(QPainter::Antialiasing);
        bitmapPainter.setRenderHint(QPainter::TextAntialiasing);
        printer->paintPage(sayfa, bitmapPainter, QRectF(0, 0, w, h));
    }
    painter.drawImage(target.topLeft(), bitmap);
}

// ---------------------------------------------------------------------------------------------
// TfrxcxReport

TfrxcxReport::TfrxcxReport() : fGridDataSet(std::make_unique<TcxGridDataSet>()) {}

TfrxcxReport::~TfrxcxReport() = default;

void TfrxcxReport::Degisken(const QString& DegiskenAdi, const Variant& Deger) {
    // Values are data, never expressions of the report language.
    variables().setValue(DegiskenAdi, toReportValue(Deger));
}

void TfrxcxReport::DegiskenleriTemizle() {
    variables().clear();
}

// Adds the data set once per user name. The band is bound only when it is a data band with neither
// a data set nor a data set name, so a binding made in the design is left alone. An empty band
// name only registers the set.
void TfrxcxReport::DataSetBagla(report::ReportDataSet* DataSet, const QString& MasterDataAdi) {
    if (!DataSet) return;
    if (!dataSets().find(DataSet->UserName)) dataSets().add(DataSet);
    if (MasterDataAdi.isEmpty()) return;
    report::Band* band = findBand(MasterDataAdi);
    if (band && report::isDataBand(band->Kind) && band->DataSetName.isEmpty() && !band->DataSet) {
        band->DataSet = DataSet;
        band->DataSetName = DataSet->UserName;
    }
}

void TfrxcxReport::DataSetBagla(const QList<report::ReportDataSet*>& DataSetler,
                                bool OncedenBaglananDatasetleriSil) {
    if (OncedenBaglananDatasetleriSil) dataSets().clear();
    // Named data sets in the global list are switched off before the given ones are bound.
    for (report::ReportDataSet* ds : report::ReportDataSet::globalList())
        if (ds->Enabled && !ds->UserName.isEmpty()) ds->Enabled = false;
    // Only the first set may take the master band; the rest are registered by name alone.
    for (qsizetype i = 0; i < DataSetler.size(); ++i)
        DataSetBagla(DataSetler.at(i), i == 0 ? MasterDataAdi : QString());
}

void TfrxcxReport::BagliDataSetleriKaldir() {
    dataSets().clear();
}

// True when the part after the first hyphen is something other than "yatay": "Fatura-Ali.fr3" is a
// user's design, while "Fatura.fr3" and "Fatura-yatay.fr3" are not.
bool TfrxcxReport::OzelTasarimMi(const QString& FileName) {
    const QStringList pieces = QFileInfo(FileName).completeBaseName().split(QLatin1Char('-'));
    return pieces.size() > 1 && MurvaCevirmeler::MetniKucult(pieces.at(1)) != QStringLiteral("yatay");
}

// Tries the ways of building in a fixed order: the design as it is when there is no component to
// print or YerlesikTasarim is set, then the list's own data, then page images, and last the user's
// own design over the grid data.
bool TfrxcxReport::VarsayilanSayfaOlustur(bool ClearLastReport) {
    guncelPrinter = fComponentPrinter;
    report::ComponentPrinter* printer = fComponentPrinter;
    report::ComponentPrinterLink* link = printer ? printer->currentLink() : nullptr;
    if (!link || !link->component() || YerlesikTasarim) return prepare(ClearLastReport);
    if (ListeVerisiniBagla(link->component())) return prepare(ClearLastReport);

    if (!OzelTasarimMi(FileName)) {
        // Page images: one band copy per printer page, each painting its own page.
        report::ReportPage* page = lastPage() ? lastPage() : addPage();
        // An existing band and view from the design are reused, so repeated builds do not add a
        // second pair.
        report::Band* band = findBand(MasterDataAdi);
        if (!band) {
            band = page->addBand(report::BandKind::MasterData, MasterDataAdi);
            band->Visible = true;
            band->Stretched = false;
        }
        auto* view = dynamic_cast<TfrxcxReportLink*>(page->findObject(ReportLinkAdi));
        if (!view) {
            if (page->findObject(ReportLinkAdi)) {
                // Something else carries the name; it cannot paint printer pages.
                removeObject(page->findObject(ReportLinkAdi));
            }
            auto created = std::make_unique<TfrxcxReportLink>();
            created->Name = ReportLinkAdi;
            // The band takes ownership of the view; the plain pointer is kept only to go on
            // setting it up.
            view = static_cast<TfrxcxReportLink*>(band->addObject(std::move(created)));
            view->Visible = true;
            view->Align = report::ViewAlign::Client;
        }
        view->ComponentPrinter = fComponentPrinter;

        // The free height between margins, header and footer. With 297 of paper, two margins of
        // 10, a header of 15 and a footer of 10, it is 252. The band then gets 251.999, just under
        // it, so that rounding cannot make it too tall for the page.
        double height = page->PaperHeight - page->TopMargin - page->BottomMargin;
        if (report::Band* header = page->findBand(PageHeaderAdi)) height -= header->Height;
        if (report::Band* footer = page->findBand(PageFooterAdi)) height -= footer->Height;
        height -= 0.001;
        band->Height = height;
        view->Left = 0;
        view->Top = 0;
        view->Width = page->contentWidth();
        view->Height = height;

        UDs = std::make_unique<TfrxcxUserDataSet>();
        UDs->Name = SayfaDataSetAdi;
        UDs->UserName = SayfaDataSetAdi;
        UDs->Fields = {SayfaNoAlani, ComponentPrinterAlani};
        UDs->RangeEnd = report::reCount;
        UDs->ComponentPrinter = fComponentPrinter;
        const qint64 printerId = printer->id();
        // The record number doubles as the page number, so three pages give records 0, 1 and 2.
        // The function holds the printer's id, not a pointer, and GetData looks the printer up by
        // that id.
        UDs->OnGetValue = [printerId](const QString& field, int recNo) -> QVariant {
            if (field.compare(SayfaNoAlani, Qt::CaseInsensitive) == 0) return recNo;
            if (field.compare(ComponentPrinterAlani, Qt::CaseInsensitive) == 0) return qlonglong(printerId);
            return QVariant();
        };
        if (!dataSets().find(UDs->UserName)) dataSets().add(UDs.get());

        report::ComponentPrinterPage& printerPage = link->PrinterPage;
        // The printer's pages are made to match the band area, in thousandths of the report's
        // unit: paper 210 wide with side margins of 10 gives 190000. Margins, header and footer
        // are zero here because the report page already provides them.
        printerPage.DMPaper = report::ComponentPrinterPage::UserDefinedPaper;
        printerPage.Header = 0;
        printerPage.Footer = 0;
        printerPage.Margins = QMargins(0, 0, 0, 0);
        printerPage.PageSize =
            QSize(int(page->PaperWidth * 1000 - page->LeftMargin * 1000 - page->RightMargin * 1000),
                  int(height * 1000));
        printerPage.CenterOnPageH = false;
        try {
            printer->rebuildReport();
        } catch (...) {
            // The pages built so far are printed.
        }

        // The page count is known only after the rebuild with the new page size, so the record
        // count has to be set here, before prepare.
        UDs->RangeEndCount = printer->pageCount();
        band->DataSet = UDs.get();
        band->DataSetName = UDs->UserName;
        view->DataSet = UDs.get();
        view->DataSetName = UDs->UserName;
        // A filled DataField is what makes the view read its page number and printer from each
        // record.
        view->DataField = SayfaNoAlani;

        const bool result = prepare(ClearLastReport);
        UDs.reset();
        return result;
    }

    // The user's own design over the grid's data.
    report::ReportPage* page = lastPage() ? lastPage() : addPage();
    report::Band* band = findBand(MasterDataAdi);
    if (!band) {
        band = page->addBand(report::BandKind::MasterData, MasterDataAdi);
        band->Visible = true;
    }
    band->Height = 5.0; // half a centimetre
    band->Stretched = true;
    // Here the grid's data set replaces whatever the band was bound to, unlike in DataSetBagla.
    // Stretching lets the band grow beyond its starting height.
    band->DataSet = fGridDataSet.get();
    band->DataSetName = fGridDataSet->UserName;
    // A page-image view left in the design is removed, otherwise it would be repeated with the
    // grid's records.
    if (report::ReportComponent* view = page->findObject(ReportLinkAdi)) removeObject(view);
    return prepare(ClearLastReport);
}

bool TfrxcxReport::ListeVerisiniBagla(QAbstractItemView* Kontrol) {
    TcxGridTableView* gorunum = nullptr;
    // The component may be an inner widget of the list, so the search climbs the parents to the
    // nearest TcxGridTableView. Without one the answer is false and the caller goes on to the
    // other ways.
    for (QObject* o = Kontrol; o && !gorunum; o = o->parent())
        gorunum = qobject_cast<TcxGridTableView*>(o);
    if (!gorunum) return false;
    // Made once and kept by the report; later builds only point it at the current view.
    if (!fListeYazici) fListeYazici = std::make_unique<GridYazdir::TcxGridFrPrinter>();
    fListeYazici->fView = gorunum;
    return fListeYazici->TasarimaBagla(*this);
}

bool TfrxcxReport::PrepareReport(bool ClearLastReport) {
    if (fComponentPrinter) return VarsayilanSayfaOlustur(ClearLastReport);
    return prepare(ClearLastReport);
}

void TfrxcxReport::ShowReport(bool ClearLastReport) {
    // Without a component printer nothing is prepared here: the preview shows the pages already in
    // prepared(), so PrepareReport has to come first.
    if (fComponentPrinter) VarsayilanSayfaOlustur(ClearLastReport);
    report::PreviewWidget* preview = Preview.data();
    if (!preview) {
        // With no preview assigned, the report makes a window of its own once and shows the same
        // one again later.
        if (!fPreviewWindow) {
            fPreviewWindow = std::make_unique<QWidget>();
            fPreviewWindow->setWindowTitle(Title.isEmpty() ? QStringLiteral("BASKI ÖNİZLEME") : Title);
            auto* layout = new QVBoxLayout(fPreviewWindow.get());
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(new report::PreviewWidget(fPreviewWindow.get()));
            fPreviewWindow->resize(900, 700);
        }
        preview = fPreviewWindow->findChild<report::PreviewWidget*>();
        fPreviewWindow->show();
    }
    preview->setReport(prepared());
}

bool TfrxcxReport::Print() {
    LastError.clear();
    // With a component printer the pages are built anew for each print; otherwise pages already
    // prepared are printed as they are, and prepare runs only when there are none.
    if (fComponentPrinter)
        VarsayilanSayfaOlustur(true);
    else if (prepared().pageCount() == 0)
        prepare(true);
    // The page count decides, not the result of the build: no pages means a message in LastError
    // and no print job.
    if (prepared().pageCount() == 0) {
        LastError = QStringLiteral("Yazdırılacak sayfa yok.");
        return false;
    }
    return report::printReport(prepared(), PrintOptions, &LastError);
}

} // namespace FrxCxReport
