/*
 * Gives the engine tests their input and reads back what came out. A test fills a ListDataSet,
 * places texts on bands and prepares the report. It then reads the prepared pages through the text
 * look-ups, or an exported PDF through the external tools. Nothing here asserts: a missing text or
 * a tool that fails shows up as a null string, which the calling test has to check.
 */
#pragma once
// Small builders for the engine tests: a list dataset, a text view, prepared-page look-ups, pdftotext.
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"

#include <QProcess>
#include <QStringList>
#include <QVariant>

namespace enginetest {

// A dataset over rows held in memory.
class ListDataSet : public report::UserDataSet {
public:
    ListDataSet(const QString& userName, QStringList fields, QList<QVariantList> rows)
        : fRows(std::move(rows)) {
        UserName = userName;
        Name = userName;
        Fields = std::move(fields);
        RangeEnd = report::reCount;
        // The size is read from the member, since the parameter has already been moved from. It is
        // fixed here, so rows added to fRows later are not visited.
        RangeEndCount = int(fRows.size());
        // The callback captures this, so a copy of the data set would still read from the original
        // object. Use it in place or through a pointer.
        OnGetValue = [this](const QString& field, int recNo) -> QVariant {
            // The field name is compared with its case. An unknown field or a record number out of
            // range gives an invalid QVariant, and so does a row with too few values.
            const int col = int(Fields.indexOf(field));
            if (recNo < 0 || recNo >= fRows.size() || col < 0) return {};
            return fRows[recNo].value(col);
        };
    }
    QList<QVariantList> fRows;
};

inline report::TextView* text(report::Band* band, const QString& name, const QString& text, double left = 0,
                              double top = 0, double width = 60, double height = 5) {
    auto* t = band->add<report::TextView>(name);
    t->Text = text;
    t->setRect(QRectF(left, top, width, height));
    return t;
}

// Every text of a page, in order.
inline QStringList pageTexts(const report::PreparedPage& page) {
    QStringList out;
    // Pictures, lines, shapes and custom items are left out, so a test can compare the list with
    // the printed words alone.
    for (const auto& it : page.items)
        if (it.kind == report::ItemKind::Text) out << it.text;
    return out;
}

inline QStringList allTexts(const report::PreparedReport& r) {
    QStringList out;
    for (const auto& p : r.pages)
        out += pageTexts(p);
    return out;
}

// The text of the named object on a page (first one), or a null string.
inline QString objectText(const report::PreparedPage& page, const QString& objectName) {
    for (const auto& it : page.items)
        if (it.objectName == objectName && it.kind == report::ItemKind::Text) return it.text;
    return {};
}

inline QString runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // Gives up after 60 seconds, and also when the program can't be started. The exit code and the
    // error output are not looked at.
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString pdfText(const QString& file, int firstPage = 0, int lastPage = 0) {
    // A page number of 0 means no limit on that side. The closing "-" makes pdftotext write to
    // standard output, where runTool collects the text.
    QStringList args{QStringLiteral("-layout")};
    if (firstPage > 0) args << QStringLiteral("-f") << QString::number(firstPage);
    if (lastPage > 0) args << QStringLiteral("-l") << QString::number(lastPage);
    args << file << QStringLiteral("-");
    return runTool(QStringLiteral("pdftotext"), args);
}

} // namespace enginetest
