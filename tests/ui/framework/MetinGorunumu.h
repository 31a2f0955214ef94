#pragma once
// A text of a layout built in code, told in one line for the tests that check it keeps its look:
// "bold 8.5pt wrap right stretch number:#,##0.00" (each word only where it holds).
#include "platform/report/ReportObjects.h"

#include <QString>
#include <QStringList>

inline QString MetinGorunumu(const report::TextView* t) {
    if (!t) return QStringLiteral("(yok)");
    QStringList s;
    if (t->Font.bold()) s << QStringLiteral("bold");
    s << QString::number(t->Font.pointSizeF()) + QStringLiteral("pt");
    if (t->WordWrap) s << QStringLiteral("wrap");
    if (t->Alignment & Qt::AlignRight) s << QStringLiteral("right");
    if (t->Alignment & Qt::AlignHCenter) s << QStringLiteral("center");
    if (t->Stretch == report::StretchMode::ActualHeight) s << QStringLiteral("stretch");
    if (t->HideZeros) s << QStringLiteral("hidezeros");
    if (t->Format.Kind == report::FormatKind::Numeric) s << QStringLiteral("number:") + t->Format.FormatStr;
    if (t->Format.Kind == report::FormatKind::DateTime) s << QStringLiteral("date:") + t->Format.FormatStr;
    return s.join(u' ');
}
