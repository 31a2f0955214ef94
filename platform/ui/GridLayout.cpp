// A table view's layout as text (JSON): columns in view order with width, visibility, sort and
// grouping, the filter row and the summaries. Reading checks the whole text before anything is
// applied, so a text that cannot be read leaves the view as it was.
#include "platform/ui/GridLayoutText.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/GridTableViewPrivate.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <set>

namespace {

// GridLayoutText::Read accepts exactly this number, so raising it makes layouts stored before
// unreadable.
constexpr int kLayoutVersion = 1;
const char* const kFormat = "kavlor-grid-layout";

// These words are part of the stored format and must match the table in KindFromName; changing one
// makes stored summaries unreadable.
const char* KindName(TcxSummaryKind k) {
    switch (k) {
    case skSum:
        return "sum";
    case skMin:
        return "min";
    case skMax:
        return "max";
    case skCount:
        return "count";
    case skAverage:
        return "average";
    default:
        return "none";
    }
}

// On an unknown name k is left unset, so the caller must test the result before using it.
bool KindFromName(const QString& s, TcxSummaryKind& k) {
    static const std::map<QString, TcxSummaryKind> names = {{"none", skNone},   {"sum", skSum},
                                                            {"min", skMin},     {"max", skMax},
                                                            {"count", skCount}, {"average", skAverage}};
    const auto it = names.find(s);
    if (it == names.end()) return false;
    k = it->second;
    return true;
}

QString Unreadable(const QString& why) {
    return QStringLiteral("Tablo tasarımı okunamadı: %1").arg(why);
}

QJsonArray SummariesToJson(const std::vector<TcxGridSummaryItem>& items) {
    QJsonArray a;
    for (const auto& it : items) {
        QJsonObject o;
        // Columns are stored by name, as a pointer means nothing once the text is read back.
        o[QStringLiteral("column")] = it.Column ? it.Column->Name() : QString();
        o[QStringLiteral("kind")] = QString::fromLatin1(KindName(it.Kind));
        o[QStringLiteral("format")] = it.Format;
        a.append(o);
    }
    return a;
}

} // namespace

QString TcxGridTableView::StoreToText() const {
    QJsonObject root = GridLayoutText::New(kFormat, kLayoutVersion);
    // Written for information: RestoreFromText does not compare it, it goes by the column names.
    root[QStringLiteral("view")] = objectName();
    QJsonArray cols;
    for (TcxGridColumn* c : d->Order) { // view order, hidden columns where they stand
        QJsonObject o;
        o[QStringLiteral("name")] = c->Name();
        o[QStringLiteral("visible")] = c->Visible();
        o[QStringLiteral("width")] = c->Width();
        // An unsorted column is stored as an empty text; reading demands that its sort index is
        // then negative.
        o[QStringLiteral("sort")] = GridLayoutText::SortName(c->SortOrder());
        o[QStringLiteral("sortIndex")] = c->SortIndex();
        o[QStringLiteral("groupIndex")] = c->GroupIndex();
        o[QStringLiteral("filter")] = fFiltering.FilterRowText(c);
        cols.append(o);
    }
    root[QStringLiteral("columns")] = cols;
    root[QStringLiteral("footer")] = SummariesToJson(fSummaries.fFooter);
    root[QStringLiteral("groupSummary")] = SummariesToJson(fSummaries.fGroup);
    root[QStringLiteral("showFooter")] = fOptions.ShowFooter;
    return GridLayoutText::ToText(root);
}

// Works in two steps: the whole text is read into plan, footer and groups, and only then is the
// view changed. Any new check belongs in the first step, since a return after BeginUpdate would
// leave the view half changed and its update open.
bool TcxGridTableView::RestoreFromText(const QString& text, QString* error) {
    // Returns false so that a check can report and leave in one statement; error may be null.
    auto fail = [&](const QString& why) {
        if (error) *error = Unreadable(why);
        return false;
    };
    QJsonObject root;
    QString why;
    if (!GridLayoutText::Read(text, kFormat, kLayoutVersion, root, why)) return fail(why);
    if (!root.value(QStringLiteral("columns")).isArray()) return fail(QStringLiteral("sütun listesi eksik."));

    struct TPlan {
        TcxGridColumn* Column;
        bool Visible;
        int Width;
        TcxDataSortOrder Sort;
        int SortIndex, GroupIndex;
        QString Filter;
    };
    std::vector<TPlan> plan;
    // Finds a column named twice, and later tells which columns the text leaves out.
    std::set<TcxGridColumn*> seen;
    for (const QJsonValue& v : root.value(QStringLiteral("columns")).toArray()) {
        if (!v.isObject()) return fail(QStringLiteral("sütun kaydı bozuk."));
        const QJsonObject o = v.toObject();
        const QString name = o.value(QStringLiteral("name")).toString();
        // One unknown column refuses the whole text, so a layout stored before a column was
        // removed or renamed no longer loads.
        TcxGridColumn* c = ColumnByName(name);
        if (!c) return fail(QStringLiteral("\"%1\" sütunu bu tabloda yok.").arg(name));
        if (!seen.insert(c).second) return fail(QStringLiteral("\"%1\" sütunu iki kez geçiyor.").arg(name));
        const QJsonValue w = o.value(QStringLiteral("width"));
        if (!GridLayoutText::ValidWidth(w))
            return fail(QStringLiteral("\"%1\" sütununun genişliği geçersiz.").arg(name));
        if (!o.value(QStringLiteral("visible")).isBool())
            return fail(QStringLiteral("\"%1\" sütununun görünürlüğü geçersiz.").arg(name));
        const QString sort = o.value(QStringLiteral("sort")).toString();
        TcxDataSortOrder so = soNone;
        if (sort == QLatin1String("asc"))
            so = soAscending;
        else if (sort == QLatin1String("desc"))
            so = soDescending;
        else if (!sort.isEmpty())
            return fail(QStringLiteral("\"%1\" sütununun sıralaması geçersiz.").arg(name));
        // A missing index reads as -1, which means not sorted, or not grouped for the one below.
        const int si = o.value(QStringLiteral("sortIndex")).toInt(-1);
        const int gi = o.value(QStringLiteral("groupIndex")).toInt(-1);
        // Direction and index must agree: "desc" with 0 passes, while "asc" with -1 or an empty
        // sort with 2 is refused.
        if ((so == soNone) != (si < 0))
            return fail(QStringLiteral("\"%1\" sütununun sıralaması geçersiz.").arg(name));
        plan.push_back({c, o.value(QStringLiteral("visible")).toBool(), w.toInt(), so, si, gi,
                        o.value(QStringLiteral("filter")).toString()});
    }
    auto readSummaries = [&](const QString& key, std::vector<TcxGridSummaryItem>& out) -> bool {
        const QJsonValue a = root.value(key);
        // A missing list is no error, but out stays empty, so the view's summaries of that sort
        // are cleared when the layout is applied.
        if (a.isUndefined()) return true;
        if (!a.isArray()) return false;
        for (const QJsonValue& v : a.toArray()) {
            // An entry that is no object becomes an empty one here; it then names no column and is
            // refused below.
            const QJsonObject o = v.toObject();
            TcxGridColumn* c = ColumnByName(o.value(QStringLiteral("column")).toString());
            TcxSummaryKind k;
            if (!c || !KindFromName(o.value(QStringLiteral("kind")).toString(), k)) return false;
            out.push_back({c, k, o.value(QStringLiteral("format")).toString()});
        }
        return true;
    };
    std::vector<TcxGridSummaryItem> footer, groups;
    if (!readSummaries(QStringLiteral("footer"), footer) ||
        !readSummaries(QStringLiteral("groupSummary"), groups))
        return fail(QStringLiteral("özet kayıtları geçersiz."));

    // Everything read: apply at once.
    BeginUpdate();
    // The new order is the text's columns, then the rest in their creation order: with columns A,
    // B and C, a text naming C and A gives C, A, B.
    std::vector<TcxGridColumn*> order;
    for (const TPlan& p : plan)
        order.push_back(p.Column);
    for (const auto& c : fColumns) // columns the text does not name keep the end
        if (!seen.count(c.get())) order.push_back(c.get());
    d->Order = order;
    // Clears columns the text does not name too; they will not be in SortCols, so they must not
    // keep a sort direction.
    for (auto& c : fColumns)
        c->fSortOrder = soNone;
    // These point into plan, which must not grow from here on, or the pointers would dangle.
    std::vector<const TPlan*> sorted, grouped;
    for (const TPlan& p : plan) {
        p.Column->fVisible = p.Visible;
        p.Column->fWidth = p.Width;
        d->WidthSet.insert(p.Column);
        p.Column->fSortOrder = p.Sort;
        if (p.Sort != soNone) sorted.push_back(&p);
        if (p.GroupIndex >= 0) grouped.push_back(&p);
        const int i = p.Column->Index();
        fFiltering.fTexts[size_t(i)] = p.Filter;
        fFiltering.SetFilterRowText(p.Column, p.Filter);
    }
    // Only the order of the indexes matters, so 0 and 5 become the first and second sort column.
    // Equal indexes keep the order of the text.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](auto a, auto b) { return a->SortIndex < b->SortIndex; });
    std::stable_sort(grouped.begin(), grouped.end(),
                     [](auto a, auto b) { return a->GroupIndex < b->GroupIndex; });
    // Both lists are rebuilt from the plan, so a column sorted or grouped before stays so only if
    // the text says it.
    d->SortCols.clear();
    for (const TPlan* p : sorted)
        d->SortCols.push_back(p->Column);
    d->GroupCols.clear();
    for (const TPlan* p : grouped)
        d->GroupCols.push_back(p->Column);
    fSummaries.fFooter = footer;
    fSummaries.fGroup = groups;
    // A missing or malformed flag leaves the footer as it stands instead of refusing the text.
    if (root.value(QStringLiteral("showFooter")).isBool())
        SetShowFooter(root.value(QStringLiteral("showFooter")).toBool());
    SetShowGroupByBox(fOptions.ShowGroupByBox);
    // The fields above were set directly, so the change is marked by hand before the update is
    // closed.
    fUpdate.Dirty = true;
    EndUpdate();
    // Clears a message left from an earlier call, so an empty error goes with success.
    if (error) error->clear();
    return true;
}

void TcxGridTableView::StoreToStream(QIODevice& stream) const {
    stream.write(StoreToText().toUtf8());
}

bool TcxGridTableView::RestoreFromStream(QIODevice& stream, QString* error) {
    // Reads to the end of the stream, so nothing else may follow the layout there.
    return RestoreFromText(QString::fromUtf8(stream.readAll()), error);
}
