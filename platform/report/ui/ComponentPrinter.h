#pragma once
// The component printer: lays a Qt item view (table or tree) out on printer pages with its
// column headers, page header and footer, paper and margins, and paints any of those pages into
// a rectangle. The pages are taken from the view when the report is rebuilt, so a page paints
// the same until the next rebuild even when the view changes or goes away.
#include <QAbstractItemView>
#include <QFont>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace report {

// The printer page of a link. Lengths are thousandths of a millimetre.
struct ComponentPrinterPage {
    static constexpr int UserDefinedPaper = 256;
    static constexpr int PixelsPerInch = 96; // the resolution of pageSizePixels()

    int DMPaper = 9;                              // paper number; 9 is A4, 256 a size of the user's own
    int Header = 8000;                            // height of the page header band
    int Footer = 8000;                            // height of the page footer band
    QMargins Margins{10000, 10000, 10000, 10000}; // left, top, right, bottom
    QSize PageSize{210000, 297000};
    bool CenterOnPageH = false;

    // Texts of the page header and footer; "[Page #]" and "[Total Pages]" become the page number
    // and the page count, "[Date & Time Printed]" the time of printing. The header is centred;
    // PageFooterText stands at the footer's right, the two others at its left and centre.
    QString PageHeaderText;
    QString PageFooterText = QStringLiteral("[Page #] / [Total Pages]");
    QString PageFooterLeftText, PageFooterCenterText;
    // The header's font (its size in points); unset, the view's font in bold.
    std::optional<QFont> PageHeaderFont;

    QSize pageSizePixels() const;
};

class ComponentPrinterLink {
public:
    explicit ComponentPrinterLink(QAbstractItemView* component = nullptr);
    ~ComponentPrinterLink();

    QAbstractItemView* component() const { return fComponent; }
    void setComponent(QAbstractItemView* component);

    ComponentPrinterPage PrinterPage;

    // What the caller knows of the view beyond Qt's header (the program's grid fills them in).
    // The narrowest a column (by section) may be printed, in screen pixels; unset: no minimum.
    std::function<int(int section)> MinimumWidth;
    // The columns share the whole printable width in the ratio of their widths.
    bool AutoWidth = false;
    // Not empty: printed in a bar under the last row, as the view shows its active filter.
    QString FilterBarText;

    // Takes the view's columns and rows again and lays them out on pages of PrinterPage.
    void rebuildReport();
    // Pages of the last rebuild; 0 before the first one and without a component.
    int pageCount() const;
    // The printed widths of the columns in millimetres, left to right, of the last rebuild.
    QList<double> columnWidthsMm() const;
    // Paints page `index` (from 0) scaled into `target`; false, painting nothing, for a page
    // that does not exist.
    bool paintPage(int index, QPainter& painter, const QRectF& target) const;

private:
    struct Layout;
    QPointer<QAbstractItemView> fComponent;
    std::unique_ptr<Layout> fLayout;
};

class ComponentPrinter : public QObject {
    Q_OBJECT
public:
    explicit ComponentPrinter(QObject* parent = nullptr);
    ~ComponentPrinter() override;

    // A new link owned by the printer.
    ComponentPrinterLink* addLink(QAbstractItemView* component = nullptr);
    QList<ComponentPrinterLink*> links() const;
    ComponentPrinterLink* currentLink() const { return fCurrentLink; }
    // Only a link of this printer (or none) can be current.
    void setCurrentLink(ComponentPrinterLink* link);

    // The current link's rebuild, page count and page painting (nothing without a current link).
    void rebuildReport();
    int pageCount() const;
    bool paintPage(int index, QPainter& painter, const QRectF& target) const;

    // The printer's number for as long as it lives; find() gives it back from the number and
    // gives nullptr once the printer is gone.
    qint64 id() const { return fId; }
    static ComponentPrinter* find(qint64 id);

private:
    std::vector<std::unique_ptr<ComponentPrinterLink>> fLinks;
    ComponentPrinterLink* fCurrentLink = nullptr;
    qint64 fId = 0;
};

} // namespace report
