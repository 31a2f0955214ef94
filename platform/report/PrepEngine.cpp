/*
 * Lays a report design out into prepared pages. It compiles texts and expressions, sorts each
 * page's bands into a tree of data nodes with their groups, ties aggregates to the data bands they
 * add up, then walks the records printing band after band. When the total page count is needed the
 * walk runs twice, first into a scratch output and then into the report. The vertical position,
 * current page, open groups and line number are state shared by the page and band methods, which
 * work only while runLayout() has set the current layout.
 */
#include "platform/report/PrepEngine.h"

#include "platform/report/Report.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <cmath>

namespace report {

namespace {

// Slack in millimetres for the page-fit tests: heights summed as doubles can overshoot the limit
// by a rounding error, and a band that fits exactly must not move to a new page.
constexpr double kEpsilon = 1e-6;
constexpr int kMaxErrors = 200;

// Text is measured at a fixed high resolution so that layout does not depend on the screen.
const QPaintDevice& measureDevice() {
    // 1200 dots per inch, rounded to 47244 dots per metre, so a millimetre is about 47.24 units.
    // The image serves only as a source of that resolution and is kept for the life of the
    // program.
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_Mono);
        img.setDotsPerMeterX(int(std::lround(1200 / 0.0254)));
        img.setDotsPerMeterY(int(std::lround(1200 / 0.0254)));
        return img;
    }();
    return device;
}

bool isZeroText(const QString& s) {
    // The text needs at least one zero and otherwise only zeros, dots, commas and one leading
    // sign: "0,00" and "-0.0" match, while "0,05", "0 %" and an empty text do not.
    static const QRegularExpression zero(QStringLiteral("^[-+]?[0.,]*0[0.,]*$"));
    return zero.match(s.trimmed()).hasMatch();
}

} // namespace

double measureTextHeightMm(const QString& text, const QFont& font, double widthMm, bool wordWrap) {
    if (text.isEmpty()) return 0;
    const QPaintDevice& dev = measureDevice();
    const double pxPerMm = dev.logicalDpiY() / 25.4;
    if (!wordWrap && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        // One line: its height is the font's line height, whatever the text (list cells, measured
        // on every row of long lists, take this way).
        static thread_local QFont lastFont;
        static thread_local double lastHeight = -1;
        // One font per thread is remembered, so a run of cells in the same font is measured once,
        // while alternating fonts are measured again at each switch.
        if (lastHeight < 0 || !(lastFont == font)) {
            lastFont = font;
            lastHeight =
                QFontMetricsF(font, &dev)
                    .boundingRect(QRectF(0, 0, 1e7, 1e7), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Xg"))
                    .height() /
                pxPerMm;
        }
        return lastHeight;
    }
    QFontMetricsF fm(font, &dev);
    // The padding comes off both sides. The floor of one unit covers a view narrower than its
    // padding, whose text width would otherwise be zero or negative.
    const double w = std::max(1.0, (widthMm - 2 * TextPaddingMm) * pxPerMm);
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wordWrap ? Qt::TextWordWrap : 0);
    const QRectF r = fm.boundingRect(QRectF(0, 0, w, 1e7), flags, text);
    return r.height() / pxPerMm;
}

PrepEngine::PrepEngine(Report& report) : fReport(report) {}
PrepEngine::~PrepEngine() = default;

// ---------------------------------------------------------------------------------------------
// Expression context

bool PrepEngine::variable(const QString& name, QVariant& value) {
    // Returns false only when no variable has this name; a variable that exists but fails throws
    // ExprError instead.
    const Variable* v = fReport.variables().find(name);
    if (!v) return false;
    if (!v->IsExpression) {
        value = v->Value;
        return true;
    }
    const QString key = name.toUpper();
    // fEvaluating holds the variables now being worked out. If A refers to B and B back to A, the
    // second request for A throws here instead of recursing without end. The key is upper-cased,
    // so a different spelling of the name does not hide the loop.
    if (fEvaluating.contains(key))
        throw ExprError{QStringLiteral("'%1' değişkeni kendine başvuruyor").arg(name)};
    auto it = fVariableExprs.find(key);
    if (it == fVariableExprs.end()) it = fVariableExprs.insert(key, Expression::compile(v->Expression));
    fEvaluating.insert(key);
    QString err;
    value = it->evaluate(*this, &err);
    // The name is taken out before the error is thrown on, otherwise the next text using this
    // variable would be told that it refers to itself.
    fEvaluating.remove(key);
    if (!err.isEmpty()) throw ExprError{err};
    return true;
}

ReportDataSet* PrepEngine::resolveDataSet(const QString& name) {
    if (name.isEmpty()) return nullptr;
    // Keyed by the name as the design writes it: the look-up runs for every field of every record.
    auto it = fDataSetCache.constFind(name);
    // Only sets that were found are stored, so an unknown name is looked up again on each request.
    if (it != fDataSetCache.constEnd() && *it) return *it;
    ReportDataSet* ds = fReport.findDataSet(name);
    if (ds) fDataSetCache.insert(name, ds);
    return ds;
}

QVariant PrepEngine::field(const QString& dataSet, const QString& field) {
    ReportDataSet* ds = resolveDataSet(dataSet);
    if (!ds) throw ExprError{QStringLiteral("Bilinmeyen veri kümesi '%1'").arg(dataSet)};
    // A set that lists no fields skips the check. Otherwise a field name is checked once per pass,
    // as runPass() clears the memory, and later records pay only for a hash look-up.
    if (!ds->Fields.isEmpty()) {
        QSet<QString>& checked = fCheckedFields[ds];
        if (!checked.contains(field)) {
            if (!ds->hasField(field))
                throw ExprError{QStringLiteral("Bilinmeyen alan '%1.\"%2\"'").arg(dataSet, field)};
            checked.insert(field);
        }
    }
    return ds->GetValue(field);
}

bool PrepEngine::userFunction(const QString& upperName, const QVariantList& args, QVariant& result) {
    const UserFunction* f = fReport.findFunction(upperName);
    if (!f) return false;
    if (args.size() > f->Params.size())
        throw ExprError{QStringLiteral("'%1' işlevine fazla bağımsız değişken verildi").arg(f->Name)};
    QVariantList full = args;
    // Missing trailing arguments are filled from the defaults: with three parameters and one
    // argument, positions 1 and 2 are taken from Defaults. An invalid default marks a parameter
    // that has to be given.
    for (qsizetype i = args.size(); i < f->Params.size(); ++i) {
        if (!f->Defaults.value(i).isValid())
            throw ExprError{
                QStringLiteral("'%1' işlevinin '%2' bağımsız değişkeni eksik").arg(f->Name, f->Params[i])};
        full.append(f->Defaults[i]);
    }
    // Without a handler the function still counts as known and yields an invalid QVariant rather
    // than an error.
    if (!fReport.OnUserFunction) {
        result = QVariant();
        return true;
    }
    try {
        result = fReport.OnUserFunction(upperName, full);
    } catch (const ExprError&) {
        // An expression error goes on unchanged; other standard exceptions are turned into one
        // below, with the function's name in front, so that they reach the caller in the same
        // form.
        throw;
    } catch (const std::exception& e) {
        throw ExprError{QStringLiteral("'%1': %2").arg(f->Name, QString::fromUtf8(e.what()))};
    }
    return true;
}

// Only the final pass records errors, so the counting pass cannot use up the list. A message
// already present is dropped and the list stops at 200, which keeps a fault met in record after
// record from flooding it.
void PrepEngine::noteError(const QString& message) {
    if (fFinal && fReport.fErrors.size() < kMaxErrors && !fReport.fErrors.contains(message))
        fReport.fErrors.append(message);
}

QString PrepEngine::evalText(const TextTemplate& t, const DisplayFormat& f) {
    if (t.isPlain()) return t.evaluate(*this, f);
    // Failures inside the text are collected while the evaluation still returns a string, so a bad
    // expression is noted and the band prints all the same.
    QStringList errors;
    QString s = t.evaluate(*this, f, &errors);
    for (const QString& e : errors)
        noteError(e);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Set-up

void PrepEngine::compile() {
    // Compiled results are keyed by the address of the view or band, so the design's objects must
    // stay in place until the run has ended.
    for (const auto& page : fReport.pages())
        for (const auto& band : page->bands()) {
            if (band->Kind == BandKind::GroupHeader)
                fConditions.insert(band.get(),
                                   std::make_shared<Expression>(Expression::compile(band->Condition)));
            for (const auto& view : band->objects()) {
                Compiled c;
                if (auto* t = dynamic_cast<TextView*>(view.get())) {
                    c.text = TextTemplate::compile(t->Text, t->AllowExpressions);
                } else if (auto* b = dynamic_cast<BarcodeView*>(view.get())) {
                    c.text = TextTemplate::compile(b->Text);
                } else if (auto* q = dynamic_cast<QRCodeView*>(view.get())) {
                    c.text = TextTemplate::compile(q->Text);
                } else if (auto* cb = dynamic_cast<CheckBoxView*>(view.get())) {
                    // A blank expression leaves c.expr null, which is how renderView() knows to
                    // fall back on the data field or the value set in the design.
                    if (!cb->Expression.trimmed().isEmpty())
                        c.expr = std::make_shared<Expression>(Expression::compile(cb->Expression));
                } else if (auto* p = dynamic_cast<PictureView*>(view.get())) {
                    if (!p->Expression.trimmed().isEmpty())
                        c.expr = std::make_shared<Expression>(Expression::compile(p->Expression));
                }
                // A single use of the page total is enough to force the counting pass, even with
                // DoublePass off.
                if (c.text.usesTotalPages() || (c.expr && c.expr->usesTotalPages())) fUsesTotalPages = true;
                fCompiled.insert(view.get(), c);
            }
        }
    // Compiled here only to ask whether the total is used; variable() compiles its own copy on
    // first use. A variable counts even if no text refers to it.
    for (const Variable& v : fReport.variables().list())
        if (v.IsExpression && Expression::compile(v.Expression).usesTotalPages()) fUsesTotalPages = true;
}

Band* PrepEngine::childOf(const Band* band) const {
    // The child has to be a band of kind Child on the same page and not the band itself. A longer
    // loop, A to B and back to A, is not seen here, so code that follows the chain counts its
    // steps and gives up before 100.
    if (!band || band->Child.isEmpty()) return nullptr;
    Band* c = band->page() ? band->page()->findBand(band->Child) : nullptr;
    return c && c != band && c->Kind == BandKind::Child ? c : nullptr;
}

void PrepEngine::buildLayout(ReportPage* page, Layout& layout) {
    layout.page = page;
    // The order of the bands makes the tree. Group headers wait here until the next data band
    // takes all of them, outermost first, so two headers followed by a master give that master
    // group levels 0 and 1.
    QList<Band*> pendingHeaders;
    DataNode* lastMaster = nullptr;
    DataNode* lastDetail = nullptr;
    QList<DataNode*> recent; // data nodes in order, for footers
    for (const auto& bp : page->bands()) {
        Band* b = bp.get();
        switch (b->Kind) {
        case BandKind::ReportTitle:
            // Of a kind that is used once per page the first band counts; a later one is passed
            // over here and in the cases below.
            if (!layout.title) layout.title = b;
            break;
        case BandKind::ReportSummary:
            if (!layout.summary) layout.summary = b;
            break;
        case BandKind::PageHeader:
            if (!layout.pageHeader) layout.pageHeader = b;
            break;
        case BandKind::PageFooter:
            if (!layout.pageFooter) layout.pageFooter = b;
            break;
        case BandKind::ColumnHeader:
            if (!layout.columnHeader) layout.columnHeader = b;
            break;
        case BandKind::ColumnFooter:
            if (!layout.columnFooter) layout.columnFooter = b;
            break;
        case BandKind::Overlay:
            if (!layout.overlay) layout.overlay = b;
            break;
        case BandKind::Child:
            break;
        case BandKind::GroupHeader:
            pendingHeaders.append(b);
            break;
        case BandKind::MasterData:
        case BandKind::DetailData:
        case BandKind::SubDetailData: {
            auto node = std::make_shared<DataNode>();
            node->band = b;
            node->groupHeaders = pendingHeaders;
            // One empty slot per header, so that groupFooters[g] and groupHeaders[g] belong to the
            // same group. Code that walks the levels relies on both lists having equal length.
            for (int i = 0; i < pendingHeaders.size(); ++i)
                node->groupFooters.append(nullptr);
            pendingHeaders.clear();
            layout.nodes.append(node);
            // A detail band with no master before it acts as a master. In the same way a
            // sub-detail with no detail since the last master hangs directly under that master and
            // takes the detail's place for the sub-details that follow.
            if (b->Kind == BandKind::MasterData || !lastMaster) {
                layout.masters.append(node.get());
                lastMaster = node.get();
                lastDetail = nullptr;
            } else if (b->Kind == BandKind::DetailData || !lastDetail) {
                lastMaster->details.append(node.get());
                lastDetail = node.get();
            } else {
                lastDetail->details.append(node.get());
            }
            recent.append(node.get());
            break;
        }
        case BandKind::GroupFooter: {
            // The innermost open group of the nearest data band takes it.
            bool placed = false;
            // With headers A and B on a master, the first footer after it closes B and the second
            // closes A. When the nearest band has no free slot the search goes on to earlier ones,
            // and a footer that finds none stays out of the layout.
            for (int i = int(recent.size()) - 1; i >= 0 && !placed; --i) {
                DataNode* n = recent[i];
                for (int g = int(n->groupFooters.size()) - 1; g >= 0; --g)
                    if (!n->groupFooters[g]) {
                        n->groupFooters[g] = b;
                        placed = true;
                        break;
                    }
            }
            break;
        }
        }
    }
}

void PrepEngine::bindAggregates(const Layout& layout) {
    // The data band a footer adds up when its aggregate names none.
    QHash<const Band*, Band*> defaultTarget;
    // The fallback for bands outside the data nodes, such as the summary or a page footer; null
    // when the page has no data band.
    Band* firstMaster = layout.masters.isEmpty() ? nullptr : layout.masters.first()->band;
    for (const auto& n : layout.nodes) {
        defaultTarget.insert(n->band, n->band);
        for (int g = 0; g < n->groupHeaders.size(); ++g) {
            defaultTarget.insert(n->groupHeaders[g], n->band);
            if (n->groupFooters[g]) defaultTarget.insert(n->groupFooters[g], n->band);
        }
    }
    // Child bands count as the band they hang under.
    QHash<const Band*, Band*> parentOf;
    for (const auto& bp : layout.page->bands())
        if (Band* c = childOf(bp.get())) parentOf.insert(c, bp.get());
    for (const auto& bp : layout.page->bands()) {
        Band* container = bp.get();
        int guard = 0;
        // Climbs from a child band to the band at the head of its chain, so a sum in a child of a
        // group footer is bound and reset like one in the footer itself. The guard ends the climb
        // if the bands refer to each other in a circle.
        while (parentOf.contains(container) && ++guard < 100)
            container = parentOf.value(container);
        for (const auto& view : bp->objects()) {
            const auto it = fCompiled.constFind(view.get());
            if (it == fCompiled.constEnd()) continue;
            QList<std::shared_ptr<Aggregate>> aggs = it->text.aggregates();
            if (it->expr) aggs += it->expr->aggregates();
            for (const auto& agg : aggs) {
                Band* target = nullptr;
                if (!agg->bandName.isEmpty()) {
                    // A named band is looked for on its own page first, so the same name on
                    // another page does not take precedence.
                    target = layout.page->findBand(agg->bandName);
                    if (!target) target = fReport.findBand(agg->bandName);
                } else {
                    target = defaultTarget.value(container, firstMaster);
                }
                fAllAggregates.append(agg);
                if (!target || !isDataBand(target->Kind)) continue; // stays empty: the footer shows 0
                fAccumulateOn[target].append(agg);
                // An aggregate standing in the very band it adds up changes with the record being
                // printed; printChain() uses this set to render that band again after counting.
                if (container == target) fHasOwnAggregates.insert(target);
                // A running total is left out of the reset lists, so it carries on across groups
                // and pages until the next pass starts.
                if (agg->flags & Aggregate::RunningTotal) continue;
                switch (container->Kind) {
                case BandKind::GroupFooter:
                case BandKind::GroupHeader:
                    fResetAfter[container].append(agg);
                    break;
                case BandKind::PageFooter:
                case BandKind::ColumnFooter:
                case BandKind::PageHeader:
                case BandKind::ColumnHeader:
                    fPageAggregates.append(agg);
                    break;
                default:
                    break; // summary, title, data bands: the whole report
                }
            }
        }
    }
}

ReportDataSet* PrepEngine::bandDataSet(Band* band) {
    // May give null, in which case printDataNode() repeats the band RowCount times.
    if (band->DataSet) return band->DataSet;
    return resolveDataSet(band->DataSetName);
}

// ---------------------------------------------------------------------------------------------
// Passes and pages

bool PrepEngine::run() {
    compile();
    for (const auto& page : fReport.pages()) {
        auto layout = std::make_shared<Layout>();
        buildLayout(page.get(), *layout);
        bindAggregates(*layout);
        fLayouts.append(layout);
    }
    // Pages already in the report are kept and numbering goes on after them: with 3 pages present
    // the first new page gets number 4.
    fPageBase = fReport.fPrepared.pageCount();
    if (fReport.DoublePass || fUsesTotalPages) {
        // fTotalPages is 0 while pages are being counted and holds the real figure when the final
        // pass begins. The scratch pages are then dropped, since only their number was wanted.
        fTotalPages = 0;
        runPass(false);
        fTotalPages = fPageBase + fScratch.pageCount();
        fScratch.pages.clear();
    }
    const bool ok = runPass(true);
    return ok;
}

bool PrepEngine::runPass(bool final) {
    // Both passes have to start from the same state, or they would break pages in different places
    // and the counted total would be wrong. Whatever a pass changes and a later one reads needs to
    // be put back here.
    fFinal = final;
    fOut = final ? &fReport.fPrepared : &fScratch;
    fStop = false;
    fPageNo = fPageBase;
    fCurPage = -1;
    fDataSetCache.clear();
    fCheckedFields.clear();
    for (const auto& a : fAllAggregates)
        a->reset();
    for (const auto& layout : fLayouts) {
        if (fStop) break;
        runLayout(*layout);
    }
    if (!final) fTotalPages = fPageBase + fScratch.pageCount();
    return true;
}

// The lowest position a band may reach. With paper of 297 mm, a bottom margin of 10, a page footer
// of 12 and a column footer of 5 it is 270. Footers count with their design height, and hidden
// ones take no room.
double PrepEngine::bottomLimit() const {
    const ReportPage* p = fLayout->page;
    double limit = p->PaperHeight - p->BottomMargin;
    if (fLayout->pageFooter && fLayout->pageFooter->Visible) limit -= fLayout->pageFooter->Height;
    if (fLayout->columnFooter && fLayout->columnFooter->Visible) limit -= fLayout->columnFooter->Height;
    return limit;
}

void PrepEngine::runLayout(const Layout& layout) {
    // Has to be set before startPage(), which reads paper, margins and page bands from it, and
    // stays valid until endPage() has placed the last footers.
    fLayout = &layout;
    fFirstPageOfLayout = true;
    fLayoutFirstPage = fOut->pageCount();
    fOpenGroups.clear();
    startPage();
    if (fStop) return;
    // A title that goes above the page header has already been printed by startPage().
    if (layout.title && layout.page->TitleBeforeHeader == false) printBand(layout.title);
    for (DataNode* m : layout.masters) {
        if (fStop) break;
        printDataNode(*m);
    }
    if (layout.summary && !fStop) printBand(layout.summary);
    endPage(true);
    fLayout = nullptr;
}

void PrepEngine::startPage() {
    // Counts only the pages of this pass, not those that were in the report before. With a limit
    // of 100, asking for page 101 sets fStop, which ends the loops over children, records, details
    // and layouts.
    if (fOut->pageCount() - fPageBase >= fReport.MaxPages) {
        if (!fStop)
            noteError(QStringLiteral("Sayfa sınırı aşıldı (%1 sayfa); rapor kesildi").arg(fReport.MaxPages));
        fStop = true;
        return;
    }
    const ReportPage* p = fLayout->page;
    PreparedPage page;
    page.sizeMm = QSizeF(p->PaperWidth, p->PaperHeight);
    page.landscape = p->PageOrientation == Orientation::Landscape;
    fOut->pages.append(page);
    fCurPage = fOut->pageCount() - 1;
    ++fPageNo;
    fY = p->TopMargin;
    // While this flag is set printChain() does not look for page breaks. Without it, a header that
    // did not fit would call newPage() from inside startPage().
    fInPageFrame = true;
    if (fLayout->overlay && fLayout->overlay->Visible) {
        Rendered r = render(fLayout->overlay);
        // The overlay is placed before the other bands, so its items come first in the page's
        // list, and fY is put back so that it takes up no room.
        const double saved = fY;
        placeRendered(r);
        fY = saved;
    }
    const bool first = fFirstPageOfLayout;
    bool titlePrinted = false;
    if (first && fLayout->title && fLayout->page->TitleBeforeHeader && fLayout->title->Visible) {
        // The title goes through the normal break checks, but fAtPageTop keeps it from leaving the
        // page that has just been started.
        fInPageFrame = false;
        fAtPageTop = true;
        printBand(fLayout->title);
        fInPageFrame = true;
        titlePrinted = true;
    }
    if (fLayout->pageHeader && (!first || fLayout->pageHeader->PrintOnFirstPage))
        printBand(fLayout->pageHeader);
    if (fLayout->columnHeader) printBand(fLayout->columnHeader);
    fFirstPageOfLayout = false;
    fInPageFrame = false;
    // Open groups whose headers repeat on a continued page.
    fAtPageTop = true;
    // Outermost group first, so nested headers repeat in the order in which they were opened.
    const QList<Band*> open = fOpenGroups;
    for (Band* g : open)
        if (g->ReprintOnNewPage && !fStop) printBand(g);
    // Repeated headers leave the page counting as fresh, so a record too tall for the space below
    // them is placed anyway instead of moving from page to page without end. A printed title
    // clears the flag, and the first band after it may still move on.
    fAtPageTop = !titlePrinted;
}

void PrepEngine::newPage() {
    endPage(false);
    startPage();
}

void PrepEngine::endPage(bool last) {
    if (fCurPage < 0) return;
    fInPageFrame = true;
    const ReportPage* p = fLayout->page;
    // Footers hang from the bottom of the page, not from the last band, so fY is set outright. In
    // the example at bottomLimit() the page footer starts at 275 and the column footer at 270,
    // exactly where the data has to stop.
    double footerTop = p->PaperHeight - p->BottomMargin;
    if (fLayout->pageFooter && fLayout->pageFooter->Visible) footerTop -= fLayout->pageFooter->Height;
    if (fLayout->columnFooter && fLayout->columnFooter->Visible) {
        fY = footerTop - fLayout->columnFooter->Height;
        printBand(fLayout->columnFooter);
    }
    const bool firstOfLayout = fCurPage == fLayoutFirstPage;
    // On the only page of a layout both flags must allow the footer. A visible footer held back by
    // them still has its room reserved in bottomLimit().
    if (fLayout->pageFooter && (!last || fLayout->pageFooter->PrintOnLastPage) &&
        (!firstOfLayout || fLayout->pageFooter->PrintOnFirstPage)) {
        fY = footerTop;
        printBand(fLayout->pageFooter);
    }
    fInPageFrame = false;
    // Cleared only after the footers have printed, since they show these totals.
    for (const auto& a : fPageAggregates)
        a->reset();
}

// ---------------------------------------------------------------------------------------------
// Bands

void PrepEngine::renderView(ReportView* view, Band* band, double bandWidth, Rendered& out) {
    // Items are made in millimetres relative to the band's top left corner; placeRendered() moves
    // them to their place on the page.
    const auto cit = fCompiled.constFind(view);
    const Compiled* comp = cit == fCompiled.constEnd() ? nullptr : &*cit;
    QRectF rect = view->rect();
    PreparedItem base;
    // render() finds the items of an aligned view by this name, so each item made below has to
    // start from base.
    base.objectName = view->Name;
    base.bandName = band->Name;
    base.row = fCurRow;

    auto frameItems = [&](const QRectF& r, bool textHasFrame) {
        // Partial frames become lines; a whole frame on a text is drawn with the text.
        if (!view->Frame.any() || textHasFrame) return;
        const bool whole = view->Frame.Left && view->Frame.Top && view->Frame.Right && view->Frame.Bottom;
        if (whole) {
            PreparedItem s = base;
            s.kind = ItemKind::Shape;
            s.shape = ShapeKind::Rectangle;
            s.rectMm = r;
            s.fillColor = Qt::transparent;
            s.frameColor = view->Frame.Color;
            s.frameWidthMm = view->Frame.WidthMm;
            out.items.append(s);
            return;
        }
        auto line = [&](QPointF a, QPointF b) {
            PreparedItem l = base;
            l.kind = ItemKind::Line;
            l.rectMm = QRectF(a, b);
            l.lineColor = view->Frame.Color;
            l.lineWidthMm = view->Frame.WidthMm;
            out.items.append(l);
        };
        if (view->Frame.Top) line(r.topLeft(), r.topRight());
        if (view->Frame.Bottom) line(r.bottomLeft(), r.bottomRight());
        if (view->Frame.Left) line(r.topLeft(), r.bottomLeft());
        if (view->Frame.Right) line(r.topRight(), r.bottomRight());
    };
    auto fillItem = [&](const QRectF& r) {
        if (view->FillColor.alpha() == 0) return;
        PreparedItem s = base;
        s.kind = ItemKind::Shape;
        s.shape = ShapeKind::Rectangle;
        s.rectMm = r;
        s.fillColor = view->FillColor;
        s.frameWidthMm = 0;
        out.items.append(s);
    };
    // Puts a small red message in the view's place, so that a fault can be seen where it arises as
    // well as in the error list.
    auto errorItem = [&](const QRectF& r, const QString& message) {
        noteError(message);
        PreparedItem t = base;
        t.kind = ItemKind::Text;
        t.rectMm = r;
        t.text = errorText(message);
        t.font = QFont(QStringLiteral("DejaVu Sans"));
        t.font.setPointSizeF(7);
        t.textColor = Qt::red;
        out.items.append(t);
    };

    if (auto* t = dynamic_cast<TextView*>(view)) {
        QString text;
        ReportDataSet* ds = t->DataField.isEmpty()
                                ? nullptr
                                : (t->DataSet ? t->DataSet.data() : resolveDataSet(t->DataSetName));
        // A data field outranks the text template. Format kind Text takes the data set's own
        // display text, while the other kinds format the raw value.
        if (!t->DataField.isEmpty()) {
            if (!ds) {
                text = errorText(QStringLiteral("Bilinmeyen veri kümesi '%1'").arg(t->DataSetName));
                noteError(text);
            } else if (t->Format.Kind == FormatKind::Text) {
                text = ds->GetDisplayText(t->DataField);
            } else {
                text = formatValue(ds->GetValue(t->DataField), t->Format);
            }
        } else if (comp) {
            text = evalText(comp->text, t->Format);
        } else {
            text = t->Text;
        }
        // Done before measuring, so a hidden zero does not make the band grow.
        if (t->HideZeros && isZeroText(text)) text.clear();
        // Both band and view have to allow stretching, and the design height is the minimum: a 5
        // mm view whose text needs 12 mm becomes 12 mm high, and render() then enlarges the band
        // to hold it.
        if (band->Stretched && t->Stretch != StretchMode::None) {
            const double need = measureTextHeightMm(text, t->Font, rect.width(), t->WordWrap);
            if (need > rect.height()) rect.setHeight(need);
        }
        PreparedItem it = base;
        it.kind = ItemKind::Text;
        it.rectMm = rect;
        it.text = text;
        it.font = t->Font;
        it.textColor = t->TextColor;
        it.alignment = t->Alignment;
        it.wordWrap = t->WordWrap;
        it.fillColor = t->FillColor;
        if (isDataBand(band->Kind)) {
            // fLine counts from 1, so the first record takes the odd colours. A line colour
            // replaces the view's own only when it has been set.
            const bool even = fLine % 2 == 0;
            const QColor& fill = even ? band->EvenLineColor : band->OddLineColor;
            const QColor& ink = even ? band->EvenLineTextColor : band->OddLineTextColor;
            if (fill.isValid()) it.fillColor = fill;
            if (ink.isValid()) it.textColor = ink;
        }
        const bool whole = t->Frame.Left && t->Frame.Top && t->Frame.Right && t->Frame.Bottom;
        if (whole) {
            it.frameColor = t->Frame.Color;
            it.frameWidthMm = t->Frame.WidthMm;
        } else {
            it.frameWidthMm = 0;
        }
        // A text stretched to the band's height is settled once the band height is known.
        if (t->Stretch == StretchMode::MaxHeight && band->Stretched)
            out.maxHeightItems.append(int(out.items.size()));
        // The index stored just above is the place this item takes now, so nothing may be appended
        // between the two steps.
        out.items.append(it);
        frameItems(rect, whole);
    } else if (auto* l = dynamic_cast<LineView*>(view)) {
        PreparedItem it = base;
        it.kind = ItemKind::Line;
        it.rectMm = rect;
        it.lineColor = l->LineColor;
        it.lineWidthMm = l->LineWidthMm;
        out.items.append(it);
    } else if (auto* s = dynamic_cast<ShapeView*>(view)) {
        PreparedItem it = base;
        it.kind = ItemKind::Shape;
        it.rectMm = rect;
        it.shape = s->Shape;
        it.fillColor = s->FillColor;
        it.frameColor = s->LineColor;
        it.frameWidthMm = s->LineWidthMm;
        out.items.append(it);
    } else if (auto* cb = dynamic_cast<CheckBoxView*>(view)) {
        bool checked = cb->Checked;
        // The expression comes first, then the data field, then the state set in the design. If
        // the expression fails, the message takes the place of box and mark.
        if (comp && comp->expr) {
            QString err;
            const QVariant v = comp->expr->evaluate(*this, &err);
            if (!err.isEmpty()) {
                errorItem(rect, err);
                return;
            }
            checked = toBool(v);
        } else if (!cb->DataField.isEmpty()) {
            if (ReportDataSet* ds = cb->DataSet ? cb->DataSet.data() : resolveDataSet(cb->DataSetName))
                checked = toBool(ds->GetValue(cb->DataField));
        }
        fillItem(rect);
        PreparedItem box = base;
        box.kind = ItemKind::Shape;
        box.rectMm = rect;
        box.fillColor = Qt::transparent;
        box.frameColor = cb->Frame.any() ? cb->Frame.Color : QColor(Qt::black);
        box.frameWidthMm = cb->Frame.any() ? cb->Frame.WidthMm : 0.2;
        out.items.append(box);
        if (checked) {
            const QRectF in = rect.adjusted(rect.width() * 0.2, rect.height() * 0.2, -rect.width() * 0.2,
                                            -rect.height() * 0.2);
            auto line = [&](QPointF a, QPointF b) {
                PreparedItem li = base;
                li.kind = ItemKind::Line;
                li.rectMm = QRectF(a, b);
                li.lineColor = cb->MarkColor;
                li.lineWidthMm = std::max(0.3, rect.width() * 0.08);
                out.items.append(li);
            };
            if (cb->MarkStyle == CheckBoxView::Mark::Cross) {
                line(in.topLeft(), in.bottomRight());
                line(in.bottomLeft(), in.topRight());
            } else {
                const QPointF mid(in.left() + in.width() * 0.4, in.bottom());
                line(QPointF(in.left(), in.top() + in.height() * 0.55), mid);
                line(mid, in.topRight());
            }
        }
    } else if (auto* b = dynamic_cast<BarcodeView*>(view)) {
        const QString text = comp ? evalText(comp->text, DisplayFormat()) : b->Text;
        fillItem(rect);
        // Images are drawn only in the final pass, since the items of the counting pass are thrown
        // away.
        if (fFinal) {
            QString err;
            const QImage img = renderBarcode(b->Symbology, text, b->ShowText, b->BarColor, &err);
            if (img.isNull()) {
                errorItem(rect, err);
            } else {
                PreparedItem it = base;
                it.kind = ItemKind::Picture;
                it.rectMm = rect;
                it.picture = img;
                // Bars may be stretched to fill the rectangle, whereas the QR code below keeps its
                // aspect so that its modules stay square.
                it.keepAspect = false;
                it.text = text;
                out.items.append(it);
            }
        }
        frameItems(rect, false);
    } else if (auto* q = dynamic_cast<QRCodeView*>(view)) {
        const QString text = comp ? evalText(comp->text, DisplayFormat()) : q->Text;
        fillItem(rect);
        if (fFinal) {
            QString err;
            const QImage img = renderQRCode(text, q->ErrorLevel, q->BarColor, &err);
            if (img.isNull()) {
                errorItem(rect, err);
            } else {
                PreparedItem it = base;
                it.kind = ItemKind::Picture;
                it.rectMm = rect;
                it.picture = img;
                it.keepAspect = true;
                it.text = text;
                out.items.append(it);
            }
        }
        frameItems(rect, false);
    } else if (auto* p = dynamic_cast<PictureView*>(view)) {
        fillItem(rect);
        QImage img = p->Picture;
        QVariant v;
        bool fromValue = false;
        if (comp && comp->expr) {
            QString err;
            v = comp->expr->evaluate(*this, &err);
            if (!err.isEmpty()) {
                errorItem(rect, err);
                return;
            }
            fromValue = true;
        } else if (!p->DataField.isEmpty()) {
            if (ReportDataSet* ds = p->DataSet ? p->DataSet.data() : resolveDataSet(p->DataSetName)) {
                v = ds->GetValue(p->DataField);
                fromValue = true;
            }
        }
        // A value from the expression or field replaces the design's picture completely: null,
        // undecodable bytes or another type give an empty image and nothing is drawn. The design's
        // picture shows only when neither source supplied a value.
        if (fromValue && fFinal) {
            if (v.typeId() == QMetaType::QImage)
                img = v.value<QImage>();
            else if (v.typeId() == QMetaType::QByteArray)
                img = QImage::fromData(v.toByteArray());
            else
                img = QImage();
        }
        if (!img.isNull() && fFinal) {
            PreparedItem it = base;
            it.kind = ItemKind::Picture;
            it.rectMm = rect;
            it.picture = img;
            it.keepAspect = p->KeepAspect;
            out.items.append(it);
        }
        frameItems(rect, false);
    } else if (auto* c = dynamic_cast<CustomView*>(view)) {
        if (!c->DataSet && !c->DataSetName.isEmpty()) c->DataSet = resolveDataSet(c->DataSetName);
        // Called in both passes whenever the band is rendered, and ahead of preparedPaint(), which
        // is asked for only in the final one.
        c->GetData();
        PreparedItem it = base;
        it.kind = ItemKind::Custom;
        it.rectMm = rect;
        it.fillColor = c->FillColor;
        const bool whole = c->Frame.Left && c->Frame.Top && c->Frame.Right && c->Frame.Bottom;
        it.frameColor = c->Frame.Color;
        it.frameWidthMm = whole ? c->Frame.WidthMm : 0;
        if (fFinal) it.paint = c->preparedPaint();
        out.items.append(it);
        frameItems(rect, whole);
    }
    (void)bandWidth;
}

PrepEngine::Rendered PrepEngine::render(Band* band) {
    Rendered r;
    r.height = band->Height;
    // The counting pass needs only heights, and a band that does not stretch has its own.
    if (!fFinal && !band->Stretched) return r;
    const double bandWidth = band->page() ? band->page()->contentWidth() : 190;
    // Views aligned to their band take its size; the others keep their place.
    QList<QPair<int, ReportView*>> aligned;
    for (const auto& vp : band->objects()) {
        ReportView* v = vp.get();
        if (!v->Visible) continue;
        const int first = int(r.items.size());
        renderView(v, band, bandWidth, r);
        if (v->Align != ViewAlign::None) aligned.append({first, v});
    }
    // The band grows to the lowest edge of its items and does not shrink below its design height.
    // The rectangles are normalized because a line may run upwards, as the long stroke of a tick
    // does, and its bottom() would then be the upper end.
    if (band->Stretched)
        for (const PreparedItem& it : r.items)
            r.height = std::max(r.height, it.rectMm.normalized().bottom());
    // Texts stretched to the band's full height.
    for (int i : r.maxHeightItems) {
        PreparedItem& it = r.items[i];
        // Needs the final band height, so it follows the loop above: a text that starts 2 mm down
        // in a band grown to 12 mm becomes 10 mm high.
        it.rectMm.setHeight(std::max(it.rectMm.height(), r.height - it.rectMm.top()));
    }
    for (const auto& [first, v] : aligned) {
        QRectF target = v->rect();
        switch (v->Align) {
        case ViewAlign::Client:
            target = QRectF(0, 0, bandWidth, r.height);
            break;
        case ViewAlign::Width:
            target = QRectF(0, target.top(), bandWidth, target.height());
            break;
        case ViewAlign::Top:
            target = QRectF(0, 0, bandWidth, target.height());
            break;
        case ViewAlign::Bottom:
            target = QRectF(0, r.height - target.height(), bandWidth, target.height());
            break;
        case ViewAlign::Left:
            target = QRectF(0, 0, target.width(), r.height);
            break;
        case ViewAlign::Right:
            target = QRectF(bandWidth - target.width(), 0, target.width(), r.height);
            break;
        case ViewAlign::None:
            break;
        }
        // Every item the view produced moves and scales with it.
        const QRectF from = v->rect();
        for (int i = first; i < r.items.size(); ++i) {
            PreparedItem& it = r.items[i];
            // A view's items lie in one run starting at first, so another name ends it. This also
            // covers a view that produced no items, where first already points at the next view's.
            if (it.objectName != v->Name) break;
            // A view 50 mm wide aligned to the width of a 190 mm band scales by 3.8, so an item 10
            // mm from its left edge ends up 38 mm from it. A view without width or height, such as
            // a straight line, keeps the factor 1 instead of dividing by zero.
            const double sx = from.width() != 0 ? target.width() / from.width() : 1;
            const double sy = from.height() != 0 ? target.height() / from.height() : 1;
            const QRectF o = it.rectMm;
            it.rectMm = QRectF(target.left() + (o.left() - from.left()) * sx,
                               target.top() + (o.top() - from.top()) * sy, o.width() * sx, o.height() * sy);
        }
    }
    return r;
}

double PrepEngine::chainHeight(Band* band) {
    // Height of a band together with its child bands. A stretching band has to be rendered to
    // learn its height, so its expressions run here once more than they print.
    double h = 0;
    int guard = 0;
    for (Band* b = band; b && ++guard < 100; b = childOf(b))
        if (b->Visible) h += b->Stretched ? render(b).height : b->Height;
    return h;
}

void PrepEngine::placeRendered(Rendered& r) {
    if (fCurPage < 0) return;
    const double x = fLayout->page->LeftMargin;
    // Only the final pass keeps the items, which are moved out of r. fY advances in both passes,
    // so that the counting pass breaks its pages too. With a left margin of 15 and fY at 40, an
    // item at (10, 2) lands at (25, 42).
    if (fFinal) {
        QList<PreparedItem>& items = fOut->pages[fCurPage].items;
        items.reserve(items.size() + r.items.size());
        for (PreparedItem& it : r.items) {
            it.rectMm.translate(x, fY);
            items.append(std::move(it));
        }
        r.items.clear();
    }
    fY += r.height;
}

// keepExtra is room in millimetres that has to remain below the band on the same page; a group
// header that is kept together passes the height of its first record here.
void PrepEngine::printBand(Band* band, bool isRecord, double keepExtra) {
    printChain(band, isRecord, keepExtra);
    // Aggregates of a footer (and of its child bands) start again once it has printed.
    if (fResetAfter.contains(band)) resetAggregates(band);
}

void PrepEngine::printChain(Band* band, bool isRecord, double keepExtra) {
    int guard = 0;
    for (Band* b = band; b && !fStop && ++guard < 100; b = childOf(b)) {
        // A hidden band ends the chain, so the child bands below it are not printed either.
        if (!b->Visible) return;
        const bool pageFrame = fInPageFrame;
        if (!pageFrame && b == band) {
            // Skipped at the top of a page, where a break would leave an empty page behind.
            if (b->StartNewPage && !fAtPageTop) newPage();
            if (fStop) return;
            if (b->KeepTogether || keepExtra > 0) {
                // Only the head of the chain is tested this way, for the whole chain at once. With
                // a limit of 270 and fY at 250, a chain of 15 plus 10 to keep gives 275 and starts
                // a new page.
                const double need = chainHeight(b) + keepExtra;
                if (fY + need > bottomLimit() + kEpsilon && !fAtPageTop) newPage();
                if (fStop) return;
            }
        }
        Rendered r = render(b);
        bool broke = false;
        // At the top of a page the band is placed even if it is too tall, since another page would
        // offer no more room.
        if (!pageFrame && fY + r.height > bottomLimit() + kEpsilon && !fAtPageTop) {
            newPage();
            if (fStop) return;
            broke = true;
        }
        // A record counts in its aggregates only once it is sure of its page.
        if (isRecord && b == band) {
            // newPage() prints the old page's footer and clears the page totals. Counting the
            // record before the break would therefore add it to the page it did not land on.
            for (const auto& a : fAccumulateOn.value(b)) {
                try {
                    a->accumulate(*this);
                } catch (const ExprError& e) {
                    noteError(e.message);
                }
            }
            // Not a page break: the flag is set to have the band rendered again, so that a total
            // inside it includes this record.
            if (fHasOwnAggregates.contains(b)) broke = true;
        }
        if (broke) r = render(b); // page numbers and running totals differ now
        placeRendered(r);
        if (!pageFrame) fAtPageTop = false;
    }
}

void PrepEngine::resetAggregates(Band* container) {
    for (const auto& a : fResetAfter.value(container))
        a->reset();
}

void PrepEngine::printGroupFooters(DataNode& node, int fromLevel) {
    // Closes groups from the innermost outwards: with three levels and fromLevel 1, levels 2 and 1
    // are closed and level 0 stays open.
    for (int g = int(node.groupHeaders.size()) - 1; g >= fromLevel; --g) {
        if (Band* f = node.groupFooters.value(g)) {
            printBand(f);
            resetAggregates(f); // also when the footer is hidden
        }
        // Totals that stand in the group's header are cleared as well, so the next group starts
        // from nothing even if its header is not printed.
        resetAggregates(node.groupHeaders[g]);
    }
}

void PrepEngine::printDataNode(DataNode& node) {
    Band* band = node.band;
    if (!band->Visible) return;
    ReportDataSet* ds = bandDataSet(band);
    if (!ds && band->RowCount <= 0) return;
    // Detail nodes run through this method recursively, so the line and row of the record above
    // them are saved here and put back at the end.
    const int savedLine = fLine, savedRow = fCurRow;
    // Groups of the outer nodes lie below this position in fOpenGroups; this node cuts the list
    // back to it but no further.
    const qsizetype groupBase = fOpenGroups.size();
    const int levels = int(node.groupHeaders.size());
    // A detail set starts from its first record again for each record of the band above it.
    if (ds) ds->First();
    int recNo = 0;
    bool first = true;
    QStringList last;
    QList<bool> lastNull;
    while (!fStop && (ds ? !ds->Eof() : recNo < band->RowCount)) {
        fCurRow = ds ? ds->RecNo : recNo;
        // Group values of this record.
        QStringList values;
        for (int g = 0; g < levels; ++g) {
            QString err;
            const QVariant v = fConditions.value(node.groupHeaders[g])
                                   ? fConditions.value(node.groupHeaders[g])->evaluate(*this, &err)
                                   : QVariant();
            if (!err.isEmpty()) noteError(err);
            // The type is part of the key, so values that read alike but differ in type form
            // separate groups. A condition that fails gives an empty key, and neighbouring records
            // that fail stay together.
            values.append(err.isEmpty() ? QString::number(v.typeId()) + QChar(0x1f) + defaultText(v)
                                        : QString());
        }
        // The outermost level whose value changed, or -1 for none; the first record opens all
        // levels. Going from (A, x) to (B, x) gives 0, so the inner group ends as well although
        // its value is the same.
        int change = first ? 0 : -1;
        if (!first)
            for (int g = 0; g < levels; ++g)
                if (values[g] != last[g]) {
                    change = g;
                    break;
                }
        if (!first && change >= 0) {
            // The footers belong to the group that ended: show them on its last record.
            if (ds) ds->Prior();
            printGroupFooters(node, change);
            if (ds) ds->Next();
            // Cut back only after the footers, so a page break among them still repeats the
            // headers of the group that is ending.
            fOpenGroups.resize(groupBase + change);
        }
        if (change >= 0) {
            for (int g = change; g < levels && !fStop; ++g) {
                Band* h = node.groupHeaders[g];
                fOpenGroups.resize(groupBase + g);
                double keep = 0;
                // Leaves room for the first record as well, so the header does not stand alone at
                // the foot of a page.
                if (h->KeepTogether) keep = chainHeight(band);
                // A header kept off the first page still opens its group (and repeats later).
                if (h->PrintOnFirstPage || fCurPage != fLayoutFirstPage) printBand(h, false, keep);
                // Listed as open only after printing. Otherwise a page break caused by this header
                // would print it twice, once from startPage() and once here.
                fOpenGroups.append(h);
            }
        }
        last = values;
        first = false;
        fLine = ++recNo;
        // The record prints first, then each detail node runs in full beneath it before the set
        // moves on.
        printBand(band, true);
        for (DataNode* d : node.details) {
            if (fStop) break;
            printDataNode(*d);
        }
        fLine = recNo;
        fCurRow = ds ? ds->RecNo : recNo - 1;
        if (ds) ds->Next();
        // Stops the whole pass when a data set does not reach its end within ten million records.
        if (recNo > 10000000) {
            noteError(QStringLiteral("Kayıt sınırı aşıldı; rapor kesildi"));
            fStop = true;
        }
    }
    if (!first && levels > 0 && !fStop) {
        // The set stands past its last record on most kinds; step back for the footers.
        const bool stepBack = ds && ds->RecordCount() > 0 && ds->RecNo >= ds->RecordCount();
        // With 5 records a RecNo of 5 means past the end. Stepping back lets the closing footers
        // read the last record, and Next() then returns the set to where the loop left it.
        if (stepBack) ds->Prior();
        printGroupFooters(node, 0);
        if (stepBack) ds->Next();
    }
    // Drops this node's groups, so their headers do not repeat on pages started by later bands.
    fOpenGroups.resize(groupBase);
    fLine = savedLine;
    fCurRow = savedRow;
}

} // namespace report
