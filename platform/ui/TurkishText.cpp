/*
 * Measures how far a sample of marked letters reaches in a font and widens line, row and label
 * heights to fit. The size hints only ever raise the height Qt computed.
 */
#include "platform/ui/TurkishText.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace {

// The letters whose marks reach furthest, with a descender for the bottom.
QRect isaretler(const QFontMetrics& fm) {
    // Both rectangles are relative to the baseline, with y negative above it.
    static const QString harfler = QStringLiteral("ÖÜİĞŞÇÂÎÛgjpqyş");
    return fm.boundingRect(harfler).united(fm.tightBoundingRect(harfler));
}

} // namespace

namespace TurkishText {

int Ascent(const QFontMetrics& fm) {
    return std::max(fm.ascent(), -isaretler(fm).top());
}

int Descent(const QFontMetrics& fm) {
    // QRect::bottom() is the last row inside the rectangle, hence the 1: a bottom of 3 needs 4
    // pixels.
    return std::max(fm.descent(), isaretler(fm).bottom() + 1);
}

int LineHeight(const QFontMetrics& fm) {
    return Ascent(fm) + Descent(fm);
}

int CenteredLineHeight(const QFontMetrics& fm) {
    // With overhangs of 2 above and 1 below, a 16 pixel font line becomes 20, so the centred text
    // keeps 2 on both sides.
    const int ust = Ascent(fm) - fm.ascent(), alt = Descent(fm) - fm.descent();
    return fm.height() + 2 * std::max(ust, alt);
}

QSize Delegate::sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const {
    QSize s = QStyledItemDelegate::sizeHint(o, i);
    s.setHeight(std::max(s.height(), CenteredLineHeight(o.fontMetrics) + 2));
    return s;
}

QSize Label::sizeHint() const {
    QSize s = QLabel::sizeHint();
    s.setHeight(qMax(s.height(), CenteredLineHeight(fontMetrics())));
    return s;
}

QSize Label::minimumSizeHint() const {
    QSize s = QLabel::minimumSizeHint();
    s.setHeight(qMax(s.height(), CenteredLineHeight(fontMetrics())));
    return s;
}

} // namespace TurkishText
