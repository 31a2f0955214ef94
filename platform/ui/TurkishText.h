#pragma once
// Room for a line of Turkish text. Many fonts draw the dots and accents of the Turkish capitals
// (Ö, Ü, İ, Ğ, Ş, Ç) above their ascent and the cedilla below their descent, so a row or label
// sized by the font's line height cuts them off ("YÖNETİM" reads "YONETİM"). These heights come
// from the real extents of those letters in the font.
#include <QLabel>
#include <QStyledItemDelegate>

class QFontMetrics;

namespace TurkishText {

// Above the baseline: the ascent, or the top of the highest Turkish capital when that is higher.
int Ascent(const QFontMetrics& fm);
// Below the baseline: the descent, or the bottom of the lowest of those letters when lower.
int Descent(const QFontMetrics& fm);
// A line whose text is placed on the baseline Ascent() below its top.
int LineHeight(const QFontMetrics& fm);
// A row whose text is centred vertically the way Qt centres it (the font's line box in the
// middle): the line height with the larger overhang on both sides.
int CenteredLineHeight(const QFontMetrics& fm);

// The plain item delegate with rows tall enough for those letters (Qt's own rows are the font's
// line height, so a tree of upper-case names reads "YONETİM").
class Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

// A label with room for those letters: at least CenteredLineHeight tall, also where a layout gives
// it no more than a short control beside it.
class Label : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace TurkishText
