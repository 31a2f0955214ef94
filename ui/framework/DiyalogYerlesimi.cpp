#include "ui/framework/DiyalogYerlesimi.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

namespace DiyalogYerlesimi {

namespace {

class TKaydirmaAlani final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        const int kenar = 2 * frameWidth();
        return widget()->sizeHint() + QSize(kenar, kenar);
    }
    QSize minimumSizeHint() const override {
        if (!widget()) return QScrollArea::minimumSizeHint();
        // As wide as the content needs with a vertical bar, as tall as a few lines.
        const QSize icerik = widget()->minimumSizeHint();
        return {icerik.width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
                qMin(icerik.height(), 6 * fontMetrics().height())};
    }
};

struct TKural final : QObject {
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType())
            if (auto* d = qobject_cast<QDialog*>(o); d && d->isWindow()) Yerlestir(d);
        return false;
    }
};

QWidget* Dayanak(const QDialog* d) {
    if (QWidget* p = d->parentWidget()) return p->window();
    QWidget* a = QApplication::activeWindow();
    return a && a != d ? a : nullptr;
}

} // namespace

QRect Yerlesim(QSize Boyut, QSize EnKucuk, QMargins Kenar, const QRect& Alan, const QRect& Merkez) {
    const QSize sigan(Alan.width() - Kenar.left() - Kenar.right(),
                      Alan.height() - Kenar.top() - Kenar.bottom());
    const QSize istemci = Boyut.boundedTo(sigan).expandedTo(EnKucuk);
    const QSize cerceve = istemci.grownBy(Kenar);
    const QPoint orta = (Merkez.isValid() ? Merkez : Alan).center();
    QRect r(QPoint(orta.x() - cerceve.width() / 2, orta.y() - cerceve.height() / 2), cerceve);
    // Kept on the area; a frame larger than the area shows its top left (title and first fields).
    if (r.right() > Alan.right()) r.moveRight(Alan.right());
    if (r.bottom() > Alan.bottom()) r.moveBottom(Alan.bottom());
    if (r.left() < Alan.left()) r.moveLeft(Alan.left());
    if (r.top() < Alan.top()) r.moveTop(Alan.top());
    return r;
}

void Yerlestir(QDialog* Diyalog) {
    QWidget* dayanak = Dayanak(Diyalog);
    QScreen* ekran = dayanak && dayanak->screen() ? dayanak->screen() : Diyalog->screen();
    if (ekran) Yerlestir(Diyalog, ekran->availableGeometry());
}

void Yerlestir(QDialog* Diyalog, const QRect& Alan) {
    QWidget* dayanak = Dayanak(Diyalog);
    // The frame is known once the window was mapped; before that the parent's is the best guess.
    QMargins kenar = Diyalog->windowHandle() ? Diyalog->windowHandle()->frameMargins() : QMargins();
    if (kenar.isNull() && dayanak && dayanak->windowHandle()) kenar = dayanak->windowHandle()->frameMargins();
    const bool yerlestirilmis = Diyalog->testAttribute(Qt::WA_Moved);
    const QRect merkez = dayanak && dayanak->isVisible() ? dayanak->frameGeometry() : QRect();
    const QRect r = Yerlesim(Diyalog->size(), Diyalog->minimumSize(), kenar, Alan, merkez);
    const QSize istemci = r.size().shrunkBy(kenar);
    if (istemci != Diyalog->size()) Diyalog->resize(istemci);
    if (yerlestirilmis) return;
    Diyalog->move(r.topLeft());
    Diyalog->setAttribute(Qt::WA_Moved, false); // centred again at its next showing
}

void Kur() {
    static TKural* kural = nullptr;
    if (kural || !qApp) return;
    kural = new TKural;
    kural->setParent(qApp);
    qApp->installEventFilter(kural);
}

QScrollArea* KaydirilanIcerik(QWidget* Icerik, QWidget* Ebeveyn) {
    auto* alan = new TKaydirmaAlani(Ebeveyn);
    alan->setFrameShape(QFrame::NoFrame);
    alan->setWidgetResizable(true);
    alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    alan->setWidget(Icerik);
    // The fields take the keyboard, not the frame around them: Tab never stops on the area itself.
    alan->setFocusPolicy(Qt::NoFocus);
    return alan;
}

} // namespace DiyalogYerlesimi
