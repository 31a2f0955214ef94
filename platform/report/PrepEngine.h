#pragma once
// Lays a report out into prepared pages: bands in order, data bands once per record, groups,
// details, page headers and footers on every page, stretching, keep-together, page breaks and,
// when [TotalPages#] is used or DoublePass is set, a first pass that counts the pages.
#include "platform/report/Expression.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportObjects.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <memory>

namespace report {

class Report;

// Horizontal space kept between a text and the sides of its box (painting and measuring agree).
constexpr double TextPaddingMm = 0.5;

// Height in millimetres that `text` needs in a box `widthMm` wide.
double measureTextHeightMm(const QString& text, const QFont& font, double widthMm, bool wordWrap);

class PrepEngine : private ExprContext {
public:
    explicit PrepEngine(Report& report);
    ~PrepEngine() override;
    bool run();

private:
    struct DataNode {
        Band* band = nullptr;
        QList<Band*> groupHeaders; // outermost first
        QList<Band*> groupFooters; // same index as its header, null when the group has none
        QList<DataNode*> details;
    };
    struct Layout {
        ReportPage* page = nullptr;
        Band *title = nullptr, *summary = nullptr, *pageHeader = nullptr, *pageFooter = nullptr;
        Band *columnHeader = nullptr, *columnFooter = nullptr, *overlay = nullptr;
        QList<DataNode*> masters;
        QList<std::shared_ptr<DataNode>> nodes; // owns every node
    };
    struct Compiled {
        TextTemplate text;                // texts, barcodes, QR codes
        std::shared_ptr<Expression> expr; // check boxes, pictures
    };
    struct Rendered {
        double height = 0;
        QList<PreparedItem> items; // relative to the band's top-left corner
        QList<int> maxHeightItems; // texts that take the band's full height
    };

    // ExprContext
    bool variable(const QString& name, QVariant& value) override;
    QVariant field(const QString& dataSet, const QString& field) override;
    int pageNumber() override { return fPageNo; }
    int totalPages() override { return fTotalPages; }
    int lineNumber() override { return fLine; }
    bool userFunction(const QString& upperName, const QVariantList& args, QVariant& result) override;

    void compile();
    void buildLayout(ReportPage* page, Layout& layout);
    void bindAggregates(const Layout& layout);
    Band* childOf(const Band* band) const;
    ReportDataSet* resolveDataSet(const QString& name);
    ReportDataSet* bandDataSet(Band* band);

    bool runPass(bool final);
    void runLayout(const Layout& layout);
    void startPage();
    void newPage();
    void endPage(bool last);
    double bottomLimit() const;

    Rendered render(Band* band);
    void renderView(ReportView* view, Band* band, double bandWidth, Rendered& out);
    double chainHeight(Band* band);
    // Prints a band (and its child bands); data bands add their record to their aggregates.
    void printBand(Band* band, bool isRecord = false, double keepExtra = 0);
    void printChain(Band* band, bool isRecord, double keepExtra);
    void placeRendered(Rendered& r);
    void printDataNode(DataNode& node);
    void printGroupFooters(DataNode& node, int fromLevel);
    void resetAggregates(Band* container);
    void noteError(const QString& message);
    QString evalText(const TextTemplate& t, const DisplayFormat& f);

    Report& fReport;
    PreparedReport* fOut = nullptr;
    PreparedReport fScratch;
    const Layout* fLayout = nullptr;
    QList<std::shared_ptr<Layout>> fLayouts;

    QHash<const ReportView*, Compiled> fCompiled;
    QHash<const Band*, std::shared_ptr<Expression>> fConditions;
    QHash<const Band*, QList<std::shared_ptr<Aggregate>>> fAccumulateOn; // data band → aggregates
    QHash<const Band*, QList<std::shared_ptr<Aggregate>>> fResetAfter;   // container band → aggregates
    QList<std::shared_ptr<Aggregate>> fPageAggregates;                   // reset when a page ends
    QList<std::shared_ptr<Aggregate>> fAllAggregates;
    QSet<const Band*> fHasOwnAggregates;
    QHash<QString, Expression> fVariableExprs;
    QSet<QString> fEvaluating;
    QHash<QString, QPointer<ReportDataSet>> fDataSetCache;
    QHash<const ReportDataSet*, QSet<QString>> fCheckedFields;

    bool fFinal = false;
    bool fUsesTotalPages = false;
    bool fStop = false;
    int fPageNo = 0;
    int fTotalPages = 0;
    int fPageBase = 0;
    int fLine = 0;
    int fCurRow = -1;
    int fCurPage = -1; // index in fOut->pages
    double fY = 0;
    bool fAtPageTop = true;
    bool fFirstPageOfLayout = true;
    int fLayoutFirstPage = 0;
    bool fInPageFrame = false;
    QList<Band*> fOpenGroups;
};

} // namespace report
