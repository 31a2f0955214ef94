/*
 * Writes and checks the outer frame of a stored layout. A caller starts with New, adds its own
 * keys and gets the text from ToText; Read turns the text back into an object after comparing
 * format and version. The remaining functions convert and check single entries.
 */
#include "platform/ui/GridLayoutText.h"

#include <QJsonDocument>

namespace GridLayoutText {

QJsonObject New(const char* format, int version) {
    QJsonObject o;
    o[QStringLiteral("format")] = QString::fromLatin1(format);
    o[QStringLiteral("version")] = version;
    return o;
}

QString ToText(const QJsonObject& layout) {
    return QString::fromUtf8(QJsonDocument(layout).toJson(QJsonDocument::Indented));
}

bool Read(const QString& text, const char* format, int version, QJsonObject& layout, QString& why) {
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
        why = QStringLiteral("metin bozuk ya da bir tasarım değil.");
        return false;
    }
    // Filled before the format and version are checked, so the caller may use it only after a true
    // result.
    layout = doc.object();
    if (layout.value(QStringLiteral("format")).toString() != QLatin1String(format)) {
        why = QStringLiteral("metin bu tür bir tasarım değil.");
        return false;
    }
    // A version that is missing or no whole number reads as -1 and is refused.
    const int v = layout.value(QStringLiteral("version")).toInt(-1);
    if (v != version) {
        why = QStringLiteral("tasarım bu program sürümüyle okunamıyor (sürüm %1).").arg(v);
        return false;
    }
    return true;
}

QString SortName(TcxDataSortOrder order) {
    return order == soAscending    ? QStringLiteral("asc")
           : order == soDescending ? QStringLiteral("desc")
                                   : QString();
}

// On an unknown name order keeps its value.
bool SortFromName(const QString& name, TcxDataSortOrder& order) {
    if (name.isEmpty())
        order = soNone;
    else if (name == QLatin1String("asc"))
        order = soAscending;
    else if (name == QLatin1String("desc"))
        order = soDescending;
    else
        return false;
    return true;
}

bool ValidWidth(const QJsonValue& v) {
    // toInt(-1) gives -1 for a fraction, so 12.5 fails, as does the text "120"; 0 and 10000 pass,
    // 10001 does not.
    return v.isDouble() && v.toInt(-1) >= 0 && v.toInt() <= 10000;
}

} // namespace GridLayoutText
