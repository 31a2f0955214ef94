/*
 * Computes a balloon outline, cuts a window to it and shows tips in such windows. The free
 * geometry functions give body, tail and their union; TFormshape turns that path into a mask and,
 * as an event filter on its window, paints it and cuts it again after a resize. A tip is filled
 * and measured by Hazirla before it is shown. Its showEvent then calls Yerles, which chooses the
 * tail side, sets margins and position, and switches the shape on last.
 */
#include "ui/framework/RichEtiketBalon.h"

#include "ui/framework/RichEtiket.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

// ---- outline ---------------------------------------------------------------------------------------

QRect BalonGovdesi(TBalloonPosition Konum, int W, int H, int /*Elips*/, int I) {
    // The right and bottom edges passed in are exclusive while QRect's corners are inclusive,
    // hence the -1: k(0, 15, 200, 100) covers rows 15 to 99, a height of 85.
    auto k = [](int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)); };
    switch (Konum) {
    case bpTopLeft:
    case bpTopRight:
        return k(0, I, W, H);
    case bpLeftTop:
    case bpLeftBottom:
        return k(I, 0, W, H);
    case bpRightTop:
    case bpRightBottom:
        return k(0, 0, W - I, H);
    case bpBottomLeft:
    case bpBottomRight:
        return k(0, 0, W, H - I);
    case bpNone:
        break;
    }
    return k(0, 0, W, H);
}

QPolygon BalonKuyrugu(TBalloonPosition Konum, int W, int H, int E, int I) {
    switch (Konum) {
    case bpTopLeft:
        return QPolygon({{E, 0}, {E, I}, {E + I, I}});
    case bpLeftTop:
        return QPolygon({{0, E}, {I, E}, {I, E + I}});
    case bpTopRight:
        return QPolygon({{W - E, 0}, {W - E, I}, {W - E - I, I}});
    case bpRightTop:
        return QPolygon({{W, E}, {W - I - 1, E}, {W - I - 1, E + I}});
    case bpBottomLeft:
        return QPolygon({{E, H}, {E, H - I - 1}, {E + I, H - I - 1}});
    case bpLeftBottom:
        return QPolygon({{0, H - E}, {I, H - E}, {I, H - E - I}});
    case bpBottomRight:
        return QPolygon({{W - E, H}, {W - E, H - I - 1}, {W - E - I, H - I - 1}});
    case bpRightBottom:
        return QPolygon({{W, H - E}, {W - I - 1, H - E}, {W - I - 1, H - E - I}});
    case bpNone:
        break;
    }
    return {};
}

QPainterPath BalonYolu(TBalloonPosition Konum, int W, int H, int E, int I) {
    QPainterPath govde;
    govde.setFillRule(Qt::WindingFill);
    const QRect g = BalonGovdesi(Konum, W, H, E, I);
    // E is the diameter of the corner rounding, so E 20 gives a radius of 10.
    govde.addRoundedRect(QRectF(g.left(), g.top(), g.width(), g.height()), E / 2.0, E / 2.0);
    const QPolygon k = BalonKuyrugu(Konum, W, H, E, I);
    if (k.isEmpty()) return govde;
    QPainterPath kuyruk;
    kuyruk.addPolygon(QPolygonF(k));
    kuyruk.closeSubpath();
    // Uniting the shapes removes the edge between them; otherwise the border would be drawn across
    // the foot of the tail.
    return govde.united(kuyruk);
}

// ---- shaped window ---------------------------------------------------------------------------------

TFormshape::TFormshape(QWidget* Form) : QObject(Form), fForm(Form) {
    // The form is also the QObject parent, so it owns this object and deletes it.
    if (!Form || !Form->isWindow()) throw EFormShapeError("Control parent must be a form!");
    fForm->installEventFilter(this);
}

TFormshape::~TFormshape() {
    if (fForm) {
        fForm->removeEventFilter(this);
        if (fSekilli) fForm->clearMask();
    }
}

void TFormshape::SetReshape(bool Deger) {
    fReshape = Deger;
    SekliUygula();
}
void TFormshape::SetBalloonPosition(TBalloonPosition Deger) {
    fPosition = Deger;
    SekliUygula();
}
void TFormshape::SetBalloonEllips(int Deger) {
    // Zero and negative values are ignored and the old one stays; SetBalloonIndent and
    // SetBorderWidth do the same.
    if (Deger <= 0) return;
    fEllips = Deger;
    SekliUygula();
}
void TFormshape::SetBalloonIndent(int Deger) {
    if (Deger <= 0) return;
    fIndent = Deger;
    SekliUygula();
}
void TFormshape::SetBalloonColor(const QColor& Renk) {
    fBalloonColor = Renk;
    fForm->update();
}
void TFormshape::SetBorderColor(const QColor& Renk) {
    fBorderColor = Renk;
    fForm->update();
}
void TFormshape::SetBorderWidth(int Deger) {
    if (Deger <= 0) return;
    fBorderWidth = Deger;
    fForm->update();
}

void TFormshape::SekliUygula() {
    if (!fReshape) {
        // Only a mask set here is removed, so a form that was never shaped keeps its own.
        if (fSekilli) fForm->clearMask();
        fSekilli = false;
        fForm->update();
        return;
    }
    // Qt hides a visible window when its flags change, so a form that still has a frame must be
    // shown again after this. TIpucuBalonu has the flag from its constructor, and nothing changes
    // there.
    fForm->setWindowFlag(Qt::FramelessWindowHint, true);
    const QPainterPath yol = BalonYolu(fPosition, fForm->width(), fForm->height(), fEllips, fIndent);
    fForm->setMask(QRegion(yol.toFillPolygon().toPolygon(), Qt::WindingFill));
    // fReshape is the wish, fSekilli says that a mask is in place; painting, resizing and the
    // destructor go by the latter.
    fSekilli = true;
    fForm->update();
}

void TFormshape::Ciz() {
    // Painting on the form from here works only because the filter calls this while the form's
    // Paint event is being delivered.
    QPainter p(fForm);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel inside the mask, so the whole border stays visible.
    const QPainterPath yol = BalonYolu(fPosition, fForm->width() - 1, fForm->height() - 1, fEllips, fIndent);
    p.setPen(QPen(fBorderColor, fBorderWidth));
    p.setBrush(fBalloonColor);
    p.drawPath(yol.simplified());
}

bool TFormshape::eventFilter(QObject* o, QEvent* e) {
    if (o != fForm) return false;
    switch (e->type()) {
    case QEvent::Paint:
        if (fSekilli) Ciz();
        break; // the form's own painting follows
    case QEvent::Resize:
        // The mask has a fixed size and would cut off or misplace the outline after a resize.
        if (fSekilli) SekliUygula();
        break;
    case QEvent::MouseButtonPress:
        if (DragBalloon && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            fSurukleniyor = true;
            // Keeps the cursor's distance from the window corner. A press at (500,300) on a window
            // at (450,280) stores (50,20); moving to (520,310) then puts the window at (470,290).
            // The true result keeps the drag events from the form.
            fSurukleme = static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - fForm->pos();
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (fSurukleniyor) {
            fForm->move(static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - fSurukleme);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (fSurukleniyor) {
            fSurukleniyor = false;
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// ---- placing -------------------------------------------------------------------------------------

TBalloonPosition BalonYerlesimi(QPoint N, QSize B, const QRect& Ekran, int I, QPoint& SolUst) {
    // QRect::bottom() and right() are the last pixels inside, hence the +1. On a 1920 x 1080
    // screen a 300 x 120 balloon with I 15 for the point (1800,1000) would reach 1120 and 2085, so
    // it becomes bpBottomRight with its corner at (1515,880).
    const bool yukari = N.y() + B.height() > Ekran.bottom() + 1 && N.y() - B.height() >= Ekran.top();
    const bool sola = N.x() - I + B.width() > Ekran.right() + 1 && N.x() + I - B.width() >= Ekran.left();
    const TBalloonPosition k =
        yukari ? (sola ? bpBottomRight : bpBottomLeft) : (sola ? bpTopRight : bpTopLeft);
    const int x = sola ? N.x() + I - B.width() : N.x() - I;
    const int y = yukari ? N.y() - B.height() : N.y();
    // Only the top-left corner is bounded. A balloon with room on neither side stays below or to
    // the right and may run past the edge.
    SolUst = QPoint(qBound(Ekran.left(), x, Ekran.left() + Ekran.width()),
                    qBound(Ekran.top(), y, Ekran.top() + Ekran.height()));
    return k;
}

// The side points lie inside the control, a ninth of its size from the edge: a 90 x 27 control
// gives (10,13) for nbpSolOrta and (80,13) for nbpSagOrta.
QPoint NesneNoktasi(TNesneBalonPozisyonu P, QSize B) {
    const int W = B.width(), H = B.height();
    switch (P) {
    case nbpSolOrta:
        return {W / 9, H / 2};
    case nbpSagOrta:
        return {W - W / 9, H / 2};
    case nbpUstOrta:
        return {W / 2, H / 9};
    case nbpAltOrta:
        return {W / 2, H - H / 9};
    case nbpOrta:
        break;
    }
    return {W / 2, H / 2};
}

// ---- tip balloon ---------------------------------------------------------------------------------

TIpucuBalonu::TIpucuBalonu(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    // Closing deletes the object, so it must be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("IpucuBalonu"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    fShape = new TFormshape(this);
    // Reshape is still off, so these setters only store values; the mask is first cut in Yerles.
    fShape->SetBalloonIndent(15);
    fShape->SetBalloonEllips(20);
    fShape->SetBorderWidth(1);
    fShape->SetBalloonColor(QApplication::palette().color(QPalette::ToolTipBase));
    fShape->SetBorderColor(Qt::black);

    auto* kok = new QVBoxLayout(this);
    // The dialog keeps to the layout's size hint, so it follows its content and the user can't
    // resize it.
    kok->setSizeConstraint(QLayout::SetFixedSize);
    auto* ust = new QHBoxLayout;
    fImage1 = new QLabel(this);
    fImage1->setFixedSize(32, 32);
    fImage1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    fImage1->setAlignment(Qt::AlignCenter);
    fLabel1 = new QLabel(QStringLiteral("Merhaba Burası Başlık"), this);
    fLabel1->setWordWrap(true);
    ust->addWidget(fImage1, 0, Qt::AlignVCenter);
    ust->addWidget(fLabel1);
    ust->addStretch(1);
    kok->addLayout(ust);
    fLabel2 = new TvxRtfLabel(this);
    // Lets the balloon colour painted by TFormshape show through behind the text.
    fLabel2->SetTransparent(true);
    kok->addWidget(fLabel2);
    fDugmeler = new QWidget(this);
    auto* dl = new QHBoxLayout(fDugmeler);
    dl->setContentsMargins(0, 8, 0, 0);
    fTamam = new QPushButton(QStringLiteral("&Tamam"), fDugmeler);
    fTamam->setFlat(true);
    dl->addStretch();
    dl->addWidget(fTamam);
    dl->addStretch();
    kok->addWidget(fDugmeler);
    fDugmeler->hide();
    connect(fTamam, &QPushButton::clicked, this, &QDialog::accept);
    // A click on the icon, title or text closes the balloon through eventFilter. The button is
    // left out, as its click has to reach accept().
    for (QWidget* w :
         {static_cast<QWidget*>(fImage1), static_cast<QWidget*>(fLabel1), static_cast<QWidget*>(fLabel2)})
        w->installEventFilter(this);
}

TIpucuBalonu::~TIpucuBalonu() = default;

void TIpucuBalonu::Hazirla(const QString& Baslik, const QString& Metin, bool Modal) {
    fDugmeler->setVisible(Modal);
    QFont kalin = font(); // bold in the balloon's font
    kalin.setBold(true);
    fLabel1->setFont(kalin);
    fLabel1->setText(Baslik);
    // One pixel is spare so that the title fits on its line; a title measuring 600 gets 400 and
    // wraps.
    fLabel1->setFixedWidth(qMin(fLabel1->fontMetrics().horizontalAdvance(Baslik) + 1, 400));
    // The body's natural width, measured on a label of its own.
    TvxRtfLabel olcu;
    olcu.setFont(fLabel2->font());
    olcu.SetCaption(Metin);
    const int genislik = qMin(olcu.MetinGenisligi(), 400);
    // Wrapping and width must be set before the caption: SetCaption breaks the lines at the
    // current width and takes the height from that. The height is then fixed so that the layout
    // can't alter it.
    fLabel2->SetWordWrap(true);
    fLabel2->setFixedWidth(qMax(genislik, 1));
    fLabel2->SetCaption(Metin);
    fLabel2->setFixedHeight(fLabel2->height());
    adjustSize();
}

// A control wins over a coordinate. Nesne becomes null when its control is destroyed, and a
// coordinate of (0,0) counts as unset, so the cursor position is used instead.
QPoint TIpucuBalonu::HedefNokta() const {
    if (Nesne) return Nesne->mapToGlobal(NesneNoktasi(NesneBalonPozisyonu, Nesne->size()));
    if (Koordinat.isNull()) return QCursor::pos();
    return Koordinat;
}

void TIpucuBalonu::Yerles() {
    const int I = fShape->BalloonIndent();
    const QPoint nokta = HedefNokta();
    QScreen* ekran = QGuiApplication::screenAt(nokta);
    // A point outside all screens has no screen of its own.
    if (!ekran) ekran = QGuiApplication::primaryScreen();
    const QRect alan = ekran ? ekran->geometry() : QRect(0, 0, 1920, 1080);
    // Room for the tail on the side it will take.
    const QMargins icerik(10, 10, 10, 10);
    const QSize boyut = sizeHint().grownBy(QMargins(0, I, 0, 0));
    QPoint solUst;
    const TBalloonPosition k = BalonYerlesimi(nokta, boyut, alan, I, solUst);
    const bool ust = k == bpTopLeft || k == bpTopRight;
    // BalonYerlesimi returns only top and bottom tails, so the extra margin is vertical: with I 15
    // a top tail gives 25 above and 10 below.
    layout()->setContentsMargins(icerik + QMargins(0, ust ? I : 0, 0, ust ? 0 : I));
    adjustSize();
    fShape->SetBalloonPosition(k);
    move(solUst);
    // Switched on last, so the mask is cut for the final size and tail side.
    fShape->SetReshape(true);
}

void TIpucuBalonu::showEvent(QShowEvent* e) {
    // Must precede the base call: QDialog positions a dialog itself unless it has already been
    // moved, and Yerles moves it.
    Yerles();
    QDialog::showEvent(e);
}

bool TIpucuBalonu::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && o != fTamam) {
        close();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

bool TIpucuBalonu::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonRelease:
        close();
        return true;
    case QEvent::WindowActivate:
        fEtkinOldu = true;
        break;
    case QEvent::WindowDeactivate:
        // A modeless tip opens without activation, so a deactivation counts only once the balloon
        // has been active.
        if (fEtkinOldu) close();
        break;
    default:
        break;
    }
    return QDialog::event(e);
}

namespace {
TIpucuBalonu* Goster(TIpucuBalonu* b, const QString& Baslik, const QString& Metin, bool Modal) {
    b->Hazirla(Baslik, Metin, Modal);
    if (Modal) {
        // exec() deletes a dialog that has WA_DeleteOnClose when it ends, so b is dangling here
        // and nullptr is returned.
        b->exec();
        return nullptr;
    }
    // Keyboard focus stays in the form the user is working in.
    b->setAttribute(Qt::WA_ShowWithoutActivating);
    b->show();
    return b;
}
} // namespace

TIpucuBalonu* KontroldeBalonGoster(const QString& Baslik, const QString& Metin, bool Modal,
                                   TNesneBalonPozisyonu Pozisyon, QWidget* Kontrol) {
    // There is no parent to delete the balloon; closing it is what frees it. With a null Kontrol
    // it opens at the cursor.
    auto* b = new TIpucuBalonu(nullptr);
    b->Nesne = Kontrol;
    b->NesneBalonPozisyonu = Pozisyon;
    return Goster(b, Baslik, Metin, Modal);
}

TIpucuBalonu* KoordinattaBalonGoster(const QString& Baslik, const QString& Metin, bool Modal,
                                     QPoint Koordinat) {
    auto* b = new TIpucuBalonu(nullptr);
    // Nesne stays null here, which lets HedefNokta get as far as the coordinate.
    b->Koordinat = Koordinat;
    return Goster(b, Baslik, Metin, Modal);
}
