#pragma once
// The grid printer: turns a table view of the grid into a report laid out in code: a title
// block, criteria and filter text, column headers, one object per visible column on striped
// rows, group headers, column totals, the totals carried over to the top of every following
// page ("NAKLİ YEKÜN :"), and a page footer with date, firm name and page numbers.
// Texts the program passes in (firm name, title, criteria, captions) are printed as they stand.
#include "platform/report/DataSets.h"
#include "platform/report/Report.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/types/Set.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class TcxGrid;
class TcxGridTableView;
class TcxGridColumn;

namespace GridYazdir {

enum TGridYazdirmaSecenegi {
    gysRaporBasligi,
    gysFiltreKriteri,
    gysNakliYekunSatiri,
    gysSayfaNumarasi,
    gysRaporTarihi,
    gysVadeAraligi,
    gysOzelKriterler,
    gysSistemTarihi,
    gysFirmaAdi,
    gysLogo,
    gysSayfaUstBilgisi
};
using TGridYazdirmaSecenekleri = Set<TGridYazdirmaSecenegi, 16>;

inline const QString NakliYekunMetni = QStringLiteral("NAKLİ YEKÜN :");
inline constexpr double PikselCm = 37.7953; // pixels per centimetre

class TcxGridFrPrinter : public QObject {
    Q_OBJECT
public:
    explicit TcxGridFrPrinter(QObject* Owner = nullptr);
    ~TcxGridFrPrinter() override;

    // Owned: the report laid out by Hazirla, and its dataset over the view ("TableData").
    report::Report* Report() const { return fReport.get(); }
    report::UserDataSet* DataSet() const { return fDataSet.get(); }

    // What to print. The grid's active view is printed; a view can also be given directly.
    QPointer<report::PreviewWidget> fPreview;
    QPointer<TcxGrid> fGrid;
    QPointer<TcxGridTableView> fView;
    QString fRaporBasligi;
    QString fRaporTarihi;
    QString fVadeAraligi;
    QString fOzelKriter;
    TGridYazdirmaSecenekleri fSecenekler;
    QString fResimDosyasi;
    QString fFirmaAdi;

    // Builds the report from the view's current state; prepares nothing. Without a view it
    // leaves the report as it was.
    void Hazirla();

    // For a design saved from this layout and loaded back (its data bands read "TableData"):
    // sets the data set up over the view's rows and columns as Hazirla does, binds it to Rapor in
    // place of any other data set of that name, and gives it to those bands, so that the design
    // prints the rows the layout printed. False, leaving Rapor as it was, without a view or when
    // no band of Rapor reads the data set.
    bool TasarimaBagla(report::Report& Rapor);
    // Binds the data set to Rapor in place of any other data set of its name (the rows of a list
    // printed before); one already bound is left as it is.
    void VeriSetiniBagla(report::Report& Rapor);

    // The view printed (the grid's active view, else fView).
    TcxGridTableView* Gorunum() const;
    // Scale of the grid's column widths to the page, of the last Hazirla.
    double Oran() const { return fOran; }
    // The page turns to landscape below this scale.
    static bool YatayGerekir(double Oran) { return Oran < 0.85; }

private:
    QVariant alanDegeri(const QString& Alan) const;
    // The data set's fields: the visible columns by their place, then the grouped ones ("G0" ...).
    void veriSetiniKur(TcxGridTableView* v);

    std::unique_ptr<report::Report> fReport;
    std::unique_ptr<report::UserDataSet> fDataSet;
    int frxKayitNo = 0;
    double fOran = 1;
    QList<TcxGridColumn*> fSutunlar, fGruplar;
    struct TAlan {
        TcxGridColumn* Sutun;
        bool Gorunen; // printed as the grid shows it (lookup columns)
    };
    mutable QHash<QString, TAlan> fAlanlar;
};

} // namespace GridYazdir
