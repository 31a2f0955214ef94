/*
 * Paints ribbon buttons by hand and measures them by the same rules, so the numbers in sizeHint
 * and paintEvent have to change together. CaptionLines decides the line break for both, and
 * hasArrow tells both whether a triangle is needed. Caption, shortcut and hint come from the
 * default action; when that action changes, actionEvent rebuilds the tip and asks the layout for a
 * new size.
 */
#include "platform/ui/RibbonButton.h"

#include "platform/ui/SkinController.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionToolButton>

namespace {

// A menu may hang on the button itself or on its default action; either one brings the arrow.
bool hasArrow(const QToolButton* b) {
    return b->menu() || (b->defaultAction() && b->defaultAction()->menu());
}

// The caption of the button's action without "&" and trailing dots.
QString plainCaption(const QToolButton* b) {
    return b->defaultAction() ? b->defaultAction()->iconText() : b->text();
}

} // namespace

TRibbonButton::TRibbonButton(QWidget* parent) : QToolButton(parent) {
    // QToolButton repaints an auto-raise button when the mouse enters or leaves, and the hover
    // frame in paintEvent relies on that. Without a focus policy a click leaves the keyboard focus
    // where it was.
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(16, 16));
}

void TRibbonButton::SetLarge(bool large) {
    if (fLarge == large) return;
    fLarge = large;
    setIconSize(large ? QSize(32, 32) : QSize(16, 16));
    updateGeometry();
    update();
}

// Matters to large buttons only: sizeHint gives a small one a fixed height of 22.
void TRibbonButton::SetContentHeight(int height) {
    fContentHeight = height;
    updateGeometry();
}

QStringList TRibbonButton::CaptionLines() const {
    const QString text = plainCaption(this);
    const QFontMetrics fm(font());
    if (fm.horizontalAdvance(text) <= 64 || !text.contains(QLatin1Char(' '))) return {text};
    // Break at the blank nearest the middle.
    int best = -1;
    // On a tie the earlier blank wins. "Save All Files" has 14 characters and blanks at 4 and 8; 8
    // is nearer to 7, so the lines are "Save All" and "Files".
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') &&
            (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2)))
            best = i;
    return {text.left(best), text.mid(best + 1)};
}

QSize TRibbonButton::sizeHint() const {
    const QFontMetrics fm(font());
    if (fLarge) {
        int w = 36;
        for (const QString& line : CaptionLines())
            w = std::max(w, fm.horizontalAdvance(line) + 10);
        // Only a two-line caption has the arrow beside its text; under a single line it takes no
        // extra width.
        if (hasArrow(this) && CaptionLines().size() > 1) w += 8;
        return {w, fContentHeight};
    }
    // Left margin, picture, gap, caption and right margin; paintEvent starts the text at the same
    // 4 + 16 + 4 = 24.
    int w = 4 + 16 + 4 + fm.horizontalAdvance(plainCaption(this)) + 6;
    if (hasArrow(this)) w += 12;
    return {w, 22};
}

void TRibbonButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const bool on = isEnabled();
    const bool sicak = on && underMouse();
    const QColor vurgu = TdxSkinController::Renk(TSkinRengi::Vurgu);
    // Pressed or checked wins over hover, and a disabled button that is checked keeps its frame.
    if (isDown() || isChecked()) {
        p.fillRect(r, TdxSkinController::Renk(TSkinRengi::SicakIz).darker(112));
        p.setPen(vurgu.lighter(140));
        p.drawRect(r);
    } else if (sicak) {
        p.fillRect(r, TdxSkinController::Renk(TSkinRengi::SicakIz));
        p.setPen(vurgu.lighter(170));
        p.drawRect(r);
    }
    const QIcon::Mode mode = on ? QIcon::Normal : QIcon::Disabled;
    const QColor yazi =
        on ? TdxSkinController::Renk(TSkinRengi::SeritYazi) : TdxSkinController::Renk(TSkinRengi::PasifYazi);
    p.setPen(yazi);
    const QFontMetrics fm(font());
    if (fLarge) {
        const QRect ikon(QPoint((width() - 32) / 2, 3), QSize(32, 32));
        icon().paint(&p, ikon, Qt::AlignCenter, mode);
        const QStringList lines = CaptionLines();
        int y = ikon.bottom() + 3;
        for (int i = 0; i < lines.size(); ++i) {
            QRect satir(0, y, width(), fm.height());
            QString t = lines[i];
            // The marks of Ö, Ü and İ rise above the line box: drawn, not clipped, into the gap.
            p.drawText(satir, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, t);
            if (i == lines.size() - 1 && hasArrow(this)) {
                const int x =
                    lines.size() > 1 ? (width() + fm.horizontalAdvance(t)) / 2 + 3 : width() / 2 - 3;
                const int ay = lines.size() > 1 ? y + fm.height() / 2 : y + fm.height() + 3;
                QPolygon ok;
                ok << QPoint(x, ay - 1) << QPoint(x + 6, ay - 1) << QPoint(x + 3, ay + 2);
                p.setBrush(yazi);
                p.drawPolygon(ok);
            }
            y += fm.height();
        }
        return;
    }
    const QRect ikon(4, (height() - 16) / 2, 16, 16);
    icon().paint(&p, ikon, Qt::AlignCenter, mode);
    QRect metin(ikon.right() + 5, 0, width() - ikon.right() - 5, height());
    p.drawText(metin, Qt::AlignLeft | Qt::AlignVCenter, plainCaption(this));
    if (hasArrow(this)) {
        const int x = width() - 10, ay = height() / 2;
        QPolygon ok;
        ok << QPoint(x, ay - 1) << QPoint(x + 6, ay - 1) << QPoint(x + 3, ay + 2);
        p.setBrush(yazi);
        p.drawPolygon(ok);
    }
}

void TRibbonButton::actionEvent(QActionEvent* event) {
    // The base class must run first: on a change it sets the default action again, which puts the
    // plain tool tip back over the one RefreshTip builds.
    QToolButton::actionEvent(event);
    if (event->action() == defaultAction()) {
        RefreshTip();
        updateGeometry();
    }
}

// Caption, shortcut and hint in one tip: the hint is the action's status tip, or its tool tip
// when one was set apart from the caption.
void TRibbonButton::RefreshTip() {
    QAction* a = defaultAction();
    if (!a) return;
    // The tip is rich text, so each inserted part is escaped; a "<" in a caption would otherwise
    // start a tag.
    QString tip = QStringLiteral("<b>%1</b>").arg(a->iconText().toHtmlEscaped());
    if (!a->shortcut().isEmpty())
        tip += QStringLiteral(" (%1)").arg(a->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped());
    QString hint = a->statusTip();
    // An action with no tool tip of its own reports its stripped caption, which would only repeat
    // the bold line.
    if (hint.isEmpty() && a->toolTip() != a->iconText()) hint = a->toolTip();
    if (!hint.isEmpty()) tip += QStringLiteral("<br>") + hint.toHtmlEscaped();
    setToolTip(tip);
}
