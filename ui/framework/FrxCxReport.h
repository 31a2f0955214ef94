#pragma once
// The program's report object and its two companions for printing what a grid shows:
// - TfrxcxReport: the report every screen fills with variables and datasets before printing;
// - TfrxcxReportLink: a view that paints one page of a component printer into the report page;
// - TcxGridDataSet: a report dataset over the rows and columns of a grid's table view.
// With a component printer, a report prints either the printer's page images (the standard design
// and its landscape copy) or, for a design of the user's own, the grid's data (OzelTasarimMi).
#include "platform/report/DataSets.h"
#include "platform/report/Report.h"
#include "platform/report/ui/ComponentPrinter.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/report/ui/PrintJob.h"
#include "platform/types/Variant.h"

#include <QAbstractItemView>
#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

namespace GridYazdir {
class TcxGridFrPrinter;
}

namespace FrxCxReport {

// Fixed names of the generated page.
inline const QString MasterDataAdi = QStringLiteral("MasterData1");
inline const QString ReportLinkAdi = QStringLiteral("cxReportLink1");
inline const QString SayfaDataSetAdi = QStringLiteral("frxCxSayfaDataSet");
inline const QString SayfaNoAlani = QStringLiteral("SAYFANO");
inline const QString ComponentPrinterAlani = QStringLiteral("COMPPRINT");
inline const QString PageHeaderAdi = QStringLiteral("PageHeader1");
inline const QString PageFooterAdi = QStringLiteral("PageFooter1");

// The page dataset of a preparation through the component printer: one record per printer page.
class TfrxcxUserDataSet : public report::UserDataSet {
    Q_OBJECT
public:
    explicit TfrxcxUserDataSet(QObject* parent = nullptr) : report::UserDataSet(parent) {}
    QPointer<report::ComponentPrinter> ComponentPrinter;
};

// A report dataset whose records are the rows of a grid's table view and whose fields are its
// columns. A column's name is its header's ColumnNameRole text, else its caption; its value type
// the header's ColumnTypeRole text ("Currency", "DateTime" ...), else the kind of its first value.
class TcxGridDataSet : public report::UserDataSet {
    Q_OBJECT
public:
    static constexpr int ColumnNameRole = Qt::UserRole + 101;
    static constexpr int ColumnTypeRole = Qt::UserRole + 102;

    explicit TcxGridDataSet(QObject* parent = nullptr);

    QAbstractItemView* GridView() const { return fGridView; }
    // Stores the view and rebuilds the field list: every column of a table view, hidden ones
    // too, in column order; no field for any other view.
    void SetGridView(QAbstractItemView* view);
    bool AutoExpand = false; // kept for the designs that set it

    void First() override;
    void Next() override;
    void Prior() override;
    bool Eof() override;
    int RecordCount() override;
    QVariant GetValue(const QString& field) override;
    QString GetDisplayText(const QString& field) override;
    report::FieldType GetFieldType(const QString& field) override;

private:
    bool isTableView() const;
    // The model column of the field (the last of that name decides), -1 when there is none.
    int columnOf(const QString& field, bool last) const;
    QString columnName(int column) const;
    QString valueTypeName(int column) const;

    QPointer<QAbstractItemView> fGridView;
    bool fEof = false;
};

// The view of the report page that paints one page of a component printer.
class TfrxcxReportLink : public report::CustomView {
public:
    TfrxcxReportLink();
    ~TfrxcxReportLink() override;

    int Sayfa = 0; // zero-based printer page that the view paints
    QPointer<report::ComponentPrinter> ComponentPrinter;

    QString className() const override { return QStringLiteral("TfrxcxReportLink"); }
    void saveProperties(report::PropertyMap& props) const override;
    bool loadProperties(const report::PropertyMap& props, QString* error) override;

    // Copies the view's place and binding and, from another link, its printer and page.
    void Assign(const report::ReportView& source);
    // The base data step, then, bound to a data field, the page and the printer of the record.
    void GetData() override;
    PaintFunction preparedPaint() const override;

    // Paints printer page `sayfa` of `printer` at the top-left of `target` (device units), at
    // the printer page's size scaled to the target's width and divided by the screen scale.
    // Straight onto the painter while printing; otherwise through a picture, and nothing for a
    // page beyond the printer's last one.
    static void Draw(report::ComponentPrinter* printer, int sayfa, QPainter& painter, const QRectF& target,
                     bool printing);
};

class TfrxcxReport : public report::Report {
public:
    TfrxcxReport();
    ~TfrxcxReport();

    report::ComponentPrinter* ComponentPrinter() const { return fComponentPrinter; }
    void SetComponentPrinter(report::ComponentPrinter* printer) { fComponentPrinter = printer; }
    TcxGridDataSet* GridDataSet() const { return fGridDataSet.get(); }

    // Where ShowReport shows the prepared pages; without one the report opens a preview window.
    QPointer<report::PreviewWidget> Preview;
    // Printer, copies, collation, pages and duplex of Print.
    report::PrintOptions PrintOptions;

    // Sets report variable DegiskenAdi. A text reaches the report as literal text (nothing in it
    // is evaluated); floating values as double; integers of 32 bits and Booleans as a 32-bit
    // integer; everything else unchanged.
    void Degisken(const QString& DegiskenAdi, const Variant& Deger);
    void DegiskenleriTemizle();
    // Binds DataSet unless one of its user name is bound; gives it to band MasterDataAdi when
    // that data band has no dataset yet.
    void DataSetBagla(report::ReportDataSet* DataSet, const QString& MasterDataAdi);
    // Binds the datasets in order, the first to MasterData1, after disabling every enabled
    // dataset of the global list.
    void DataSetBagla(const QList<report::ReportDataSet*>& DataSetler, bool OncedenBaglananDatasetleriSil);
    void BagliDataSetleriKaldir();

    bool PrepareReport(bool ClearLastReport = true);
    void ShowReport(bool ClearLastReport = true);
    // False (with the error text in LastError) when nothing could be printed.
    bool Print();
    QString LastError;

    // The generated page of a report with a component printer; then the engine's preparation.
    bool VarsayilanSayfaOlustur(bool ClearLastReport);
    // The pages were laid out in code over data sets of their own (a screen's built-in design):
    // they are prepared as they stand, without the component printer's page images. The print
    // preview clears it before every design it loads.
    bool YerlesikTasarim = false;

    // A design of the user's own: the file name's second "-" piece is there and is not "yatay".
    static bool OzelTasarimMi(const QString& FileName);

    // A design saved from a list's built-in layout (its data bands read the grid printer's
    // "TableData"), printed over a grid: the grid printer's data set over the printed grid's view
    // is bound under that name, and the design prints those rows as it stands, whatever its file
    // name. False when the design reads no such data or the printed control is no grid view.
    bool ListeVerisiniBagla(QAbstractItemView* Kontrol);

private:
    QPointer<report::ComponentPrinter> fComponentPrinter;
    std::unique_ptr<TfrxcxUserDataSet> UDs;
    std::unique_ptr<TcxGridDataSet> fGridDataSet;
    std::unique_ptr<GridYazdir::TcxGridFrPrinter> fListeYazici;
    std::unique_ptr<QWidget> fPreviewWindow;
};

// The printer that VarsayilanSayfaOlustur set last; link views without a printer of their own use it.
report::ComponentPrinter* GuncelComponentPrinter();

// The program folder with a trailing "/": the start window's value, else the executable's folder.
QString ProgramKlasoru();
// Report design files: "<name>.fr3"; a copy "<name>-<copy>.fr3". The shipped designs are in the
// report folder: the start-up's value (the program's data "Raporlar"), else "<program folder>/Raporlar/";
// it cannot be written once the program is installed. The designs the program writes (copies, edited
// standard designs, shared designs loaded from the server) go to the user's report folder under the
// same names; a design is read from there first, then from the report folder.
QString TasarimKlasoru();
QString KullaniciTasarimKlasoru();
// The file to read of a design name relative to the report folders: the user's when it is there,
// else the shipped one.
QString TasarimDosyasiBul(const QString& GoreliAd);
QString RaporTasarimDosyasi(const QString& RaporDosyaAdi);
QString TasarimKopyasiDosyasi(const QString& RaporDosyaAdi, const QString& KopyaAdi);
// Where a design is written: the user's file of the standard design (no KopyaAdi) or of its copy.
QString KullaniciTasarimDosyasi(const QString& RaporDosyaAdi, const QString& KopyaAdi = QString());

} // namespace FrxCxReport
