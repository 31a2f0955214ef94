#pragma once
// The common frame of the stored layouts of grids, tree lists and vertical grids: a JSON object
// naming its format and version, read back only when both are known.
#include "platform/ui/GridTableView.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace GridLayoutText {

QJsonObject New(const char* format, int version);
QString ToText(const QJsonObject& layout);
// The layout object of a text of that format and version; false with the reason (Turkish) when
// the text is damaged, of another kind or of another version.
bool Read(const QString& text, const char* format, int version, QJsonObject& layout, QString& why);

QString SortName(TcxDataSortOrder order); // "asc", "desc", ""
bool SortFromName(const QString& name, TcxDataSortOrder& order);
bool ValidWidth(const QJsonValue& v);

} // namespace GridLayoutText
