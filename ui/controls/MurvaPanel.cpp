/*
 * Paints the framed panel, cuts its window to the chosen shape and holds the upper-casing used for
 * text controls. SekilUygula() builds the mask from the current size, so resizeEvent and the shape
 * setters run it again.
 */
#include "ui/controls/MurvaPanel.h"

#include "platform/ui/SkinController.h"
#include "ui/controls/AkilliAlan.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

TMurvaPanel::TMurvaPanel(QWidget* parent) : QWidget(parent) {
    // Tells Qt not to clear the background first; paintEvent must therefore go on filling the
    // whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TMurvaPanel::SetCerceve(int Value) {
    fCerceve = Value;
    update();
}
void TMurvaPanel::SetBorderWidth(int Value) {
    // Besides setting the margins this switches the frame: CerceveVar() is false at width 0, which
    // is also the starting value.
    fBorderWidth = Value;
    setContentsMargins(Value, Value, Value, Value);
    update();
}
void TMurvaPanel::SetBicim(TBicim Value) {
    if (Value == fBicim) return;
    fBicim = Value;
    SekilUygula();
}
void TMurvaPanel::SetKoseYuvalagi(int Value) {
    fKoseYuvalagi = Value;
    if (Value > 0) SekilUygula();
}
void TMurvaPanel::SetColor(TColor Value) {
    fColor = Value;
    update();
}
void TMurvaPanel::SetParentColor(bool Value) {
    // Copies the parent's colour at this moment; later changes of the parent are not followed.
    if (Value && parentWidget()) fColor = RenkT(parentWidget()->palette().color(QPalette::Window));
    update();
}

void TMurvaPanel::SekilUygula() {
    const QRect r(0, 0, width(), height());
    if (fBicim == tpbNormal) {
        setMask(QRegion(r));
    } else if (fBicim == tpbEliptik) {
        setMask(QRegion(r, QRegion::Ellipse));
    } else {
        QPainterPath yol;
        // The setting is a corner diameter: 20 gives arcs with a radius of 10.
        yol.addRoundedRect(QRectF(r), fKoseYuvalagi / 2.0, fKoseYuvalagi / 2.0);
        setMask(QRegion(yol.toFillPolygon().toPolygon()));
    }
    if (isVisible()) update();
}

void TMurvaPanel::resizeEvent(QResizeEvent*) {
    SekilUygula();
}

void TMurvaPanel::enterEvent(QEnterEvent*) {
    if (isEnabled() && OnMouseEnter) OnMouseEnter(this);
}
void TMurvaPanel::leaveEvent(QEvent*) {
    if (isEnabled() && OnMouseExit) OnMouseExit(this);
}

void TMurvaPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A name ending in "_bg", in either case, marks a panel that shows its own fColor and is
    // framed only while a skin is set.
    const bool bg = objectName().right(3).compare(QLatin1String("_bg"), Qt::CaseInsensitive) == 0;
    const QColor cerceve = TdxSkinController::Renk(TSkinRengi::Cerceve);
    if (bg) {
        p.fillRect(rect(), RenkQ(fColor));
    } else {
        // The skin's panel content (the face colour of the skin's windows).
        p.fillRect(rect(), TdxSkinController::Renk(TSkinRengi::Serit));
    }
    if (CerceveVar() && (bg ? TdxSkinController::Instance().SkinSet() : true)) {
        p.setPen(cerceve);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

QString TurkceBuyukHarf(const QString& Metin) {
    static const QString kucuk = QStringLiteral("ğıiüşöç"), buyuk = QStringLiteral("ĞIİÜŞÖÇ");
    QString s = Metin;
    for (QChar& c : s) {
        // The table is searched before the a-z range because i is in both: "istif" must give
        // "İSTİF", and subtracting 32 would give a dotless I. The two strings pair up by position.
        const qsizetype i = kucuk.indexOf(c);
        if (i >= 0)
            c = buyuk[i];
        else if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return s;
}

void BuyukHarfMetinAta(TEskiMetinKontrolu& Kontrol, const QString& Metin) {
    // Compares with the text before conversion, so "abc" is assigned again even when the control
    // already holds "ABC".
    if (Metin == Kontrol.Metin()) return;
    QString T = (!Kontrol.SifirGoster() && Metin == u"0") ? QString() : Metin;
    T = TurkceBuyukHarf(T);
    Kontrol.SetMetin(T);
    if (TCustomSpecialEdit* alan = Kontrol.IcAlan()) alan->SetText(T);
    Kontrol.Yenile();
}
