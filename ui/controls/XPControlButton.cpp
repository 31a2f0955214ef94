/*
 * Paints a small button with optional caption, glyph and checked state, and turns mouse clicks and
 * shortcuts into calls of its handlers. The mouse events maintain fHot, fPressed and fMouseInside;
 * Durum reduces these and the enabled flag to one state number, from which paintEvent takes face,
 * text colour and built-in glyph. Built-in glyphs are drawn in code and addressed by a name ending
 * in a two-digit state. A mouse release and a shortcut both end in tikla.
 */
#include "ui/controls/XPControlButton.h"

#include "core/lib/MURCONST.h"
#include "platform/ui/SkinController.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>

// Appends the state plus one as two digits, so state 0 of LISTE_ASAGI gives LISTE_ASAGI01 and
// state 3 gives LISTE_ASAGI04. The table is indexed by the enum value and must follow its order.
QString DugmeResmiAdi(TDugmeResmi Resim, int Durum) {
    static const char* const kAdlar[] = {nullptr,  "LISTE_ASAGI", "DU_TARIH",    "TAKVIM_SOL", "TAKVIM_SAG",
                                         "DU_SEC", "DU_RENK",     "SPIN_YUKARI", "SPIN_ASAGI"};
    if (Resim == dr_Yok || Resim > dr_Spin_Asagi) return QString();
    return QStringLiteral("%1%2")
        .arg(QLatin1String(kAdlar[Resim]))
        .arg(std::clamp(Durum, 0, 3) + 1, 2, 10, QChar(u'0'));
}

// Splits a name as built by DugmeResmiAdi: DU_TARIH03 is DU_TARIH in state 2. An unknown name, or
// a suffix outside 01 to 04, gives a null pixmap.
QPixmap KitResmi(const QString& Ad) {
    if (Ad.size() < 3) return QPixmap();
    const QString kok = Ad.left(Ad.size() - 2);
    const int durum = Ad.right(2).toInt() - 1;
    if (durum < 0 || durum > 3) return QPixmap();
    // Glyph colours per state: normal, hot, pressed, disabled.
    static const QColor kRenk[4] = {QColor(0x33, 0x33, 0x33), QColor(0x1E, 0x5A, 0xA8),
                                    QColor(0x10, 0x30, 0x70), QColor(0xA0, 0xA0, 0xA0)};
    const QColor r = kRenk[durum];
    QPixmap pm;
    // Has to run before a painter is opened on pm, because it replaces the pixmap. The fill is
    // needed as a new pixmap has undefined content.
    const auto basla = [&](int w, int h) {
        pm = QPixmap(w, h);
        pm.fill(Qt::transparent);
    };
    if (kok == u"LISTE_ASAGI" || kok == u"SPIN_YUKARI" || kok == u"SPIN_ASAGI") {
        basla(7, 4);
        QPainter p(&pm);
        p.setPen(Qt::NoPen);
        p.setBrush(r);
        const bool yukari = kok == u"SPIN_YUKARI";
        QPolygon ucgen;
        if (yukari)
            ucgen << QPoint(0, 4) << QPoint(7, 4) << QPoint(3, 0);
        else
            ucgen << QPoint(0, 0) << QPoint(7, 0) << QPoint(3, 4);
        p.drawPolygon(ucgen);
    } else if (kok == u"DU_TARIH") {
        basla(11, 10);
        QPainter p(&pm);
        p.setPen(r);
        p.setBrush(Qt::white);
        p.drawRect(0, 1, 10, 8);
        p.fillRect(0, 1, 11, 3, durum == 3 ? r : QColor(0xC0, 0x30, 0x30));
        p.fillRect(2, 0, 1, 2, r);
        p.fillRect(8, 0, 1, 2, r);
        for (int y = 5; y <= 7; y += 2)
            for (int x = 2; x <= 8; x += 2)
                p.fillRect(x, y, 1, 1, r);
    } else if (kok == u"TAKVIM_SOL" || kok == u"TAKVIM_SAG") {
        basla(6, 9);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(r);
        QPolygonF ok;
        if (kok == u"TAKVIM_SOL")
            ok << QPointF(5.5, 0) << QPointF(5.5, 9) << QPointF(0.5, 4.5);
        else
            ok << QPointF(0.5, 0) << QPointF(0.5, 9) << QPointF(5.5, 4.5);
        p.drawPolygon(ok);
    } else if (kok == u"DU_SEC") {
        basla(9, 3);
        QPainter p(&pm);
        for (int i = 0; i < 3; ++i)
            p.fillRect(i * 3 + 0, 0, 2, 2, r);
    } else if (kok == u"DU_RENK") {
        basla(10, 10);
        QPainter p(&pm);
        p.fillRect(0, 0, 5, 5, durum == 3 ? r.lighter(120) : QColor(0xE0, 0x30, 0x30));
        p.fillRect(5, 0, 5, 5, durum == 3 ? r : QColor(0x30, 0xA0, 0x30));
        p.fillRect(0, 5, 5, 5, durum == 3 ? r : QColor(0x30, 0x60, 0xD0));
        p.fillRect(5, 5, 5, 5, durum == 3 ? r.lighter(120) : QColor(0xF0, 0xC0, 0x20));
    } else {
        return QPixmap();
    }
    return pm;
}

TXPControlButton::TXPControlButton(QWidget* parent) : QWidget(parent) {
    const TColor pencere = MURCONST::RenkRGB(0xFF000005);
    CustomColors.BtnFirst = MURCONST::RenkAcKoyu(pencere, -8, false);
    CustomColors.BtnLast = MURCONST::RenkAcKoyu(pencere, -64, false);
    // Derived from BtnFirst, which must be set before.
    CustomColors.OutRect = MURCONST::RenkAcKoyu(CustomColors.BtnFirst, -8, false);
    CustomColors.Disabled = MURCONST::RenkRGB(0xFF00000F);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    // The button does not take the focus itself; mousePressEvent gives it to the parent instead.
    setFocusPolicy(Qt::NoFocus);
}

void TXPControlButton::SetCaption(const QString& Value) {
    if (Value == fCaption) return;
    fCaption = Value;
    update();
}

void TXPControlButton::SetAngle(TAngle Value) {
    if (Value == fAngle) return;
    fAngle = Value;
    update();
}

void TXPControlButton::SetGlyph(const QPixmap& Value) {
    fGlyph = Value;
    update();
}

void TXPControlButton::SetOtomatikDugmeResmi(TDugmeResmi Value) {
    fDugmeResmi = Value;
    // Between the start of an update and EndUpdate the repaint is held back; EndUpdate then makes
    // it.
    if (!fUpdate) update();
}

void TXPControlButton::EndUpdate() {
    fUpdate = false;
    if (isVisible()) update();
}

// OnChecked is asked before the state changes and can refuse by clearing kabul. Checking a button
// with a nonzero GroupIndex unchecks the parent's other direct children of that group by writing
// fChecked, so their OnChecked is not raised.
void TXPControlButton::SetChecked(bool Value) {
    if (!Checkable || Value == fChecked) return;
    bool kabul = true;
    if (OnChecked) OnChecked(this, Value, kabul);
    if (!kabul) return;
    fChecked = Value;
    if (fChecked && GroupIndex != 0 && parentWidget())
        for (auto* b : parentWidget()->findChildren<TXPControlButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (b != this && b->GroupIndex == GroupIndex) {
                b->fChecked = false;
                b->update();
            }
    update();
}

// 0 normal, 1 hot, 2 pressed, 3 disabled, the order the glyph colours use. A button held down with
// the pointer dragged off it shows as hot.
int TXPControlButton::Durum() const {
    if (!isEnabled()) return 3;
    if (fPressed) return fMouseInside ? 2 : 1;
    return fHot ? 1 : 0;
}

// The check state is toggled first, so OnClick sees the new one; it runs even if OnChecked refused
// the change.
void TXPControlButton::tikla() {
    if (Checkable) SetChecked(!fChecked);
    try {
        if (OnClick) OnClick(this);
    } catch (...) {
        // a click handler's error does not reach the button
    }
}

void TXPControlButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    if (QWidget* sahip = parentWidget(); sahip && sahip->focusPolicy() != Qt::NoFocus && sahip->isEnabled())
        sahip->setFocus(Qt::MouseFocusReason);
    fPressed = true;
    fMouseInside = true;
    update();
}

void TXPControlButton::mouseMoveEvent(QMouseEvent* e) {
    const bool ici = rect().contains(e->position().toPoint());
    if (ici != fMouseInside) {
        fMouseInside = ici;
        update();
    }
}

// A release outside cancels the click. fPressed is cleared before tikla so that a repaint during
// the handler no longer shows the button pressed. The handler must not delete the button, since
// update follows.
void TXPControlButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !fPressed) return QWidget::mouseReleaseEvent(e);
    const bool ici = rect().contains(e->position().toPoint());
    fHot = ici;
    fPressed = false;
    if (ici) tikla();
    update();
}

void TXPControlButton::enterEvent(QEnterEvent*) {
    fHot = true;
    fMouseInside = true;
    update();
}

void TXPControlButton::leaveEvent(QEvent*) {
    fHot = false;
    fMouseInside = false;
    update();
}

void TXPControlButton::resizeEvent(QResizeEvent*) {
    QPainterPath yol;
    yol.addRoundedRect(QRectF(rect()), 1, 1);
    // The mask trims the corners and does not follow the widget's size, so it is rebuilt at each
    // resize.
    setMask(QRegion(yol.toFillPolygon().toPolygon()));
}

void TXPControlButton::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange && isVisible()) update();
    QWidget::changeEvent(e);
}

bool TXPControlButton::event(QEvent* e) {
    if (e->type() == QEvent::Type(QEvent::User + WM_XPBUTTON_BASMA_BITTI)) {
        // Ends the press without a click: the later mouse release finds fPressed false and goes to
        // the base class.
        fPressed = false;
        update();
        return true;
    }
    if (e->type() == QEvent::Shortcut) {
        if (isEnabled()) {
            tikla();
            update();
        }
        // The shortcut counts as handled even when the button is disabled.
        return true;
    }
    return QWidget::event(e);
}

void TXPControlButton::paintEvent(QPaintEvent*) {
    if (width() == 0 && height() == 0) return;
    const int durum = Durum();
    QPixmap tampon(size());
    tampon.fill(Qt::transparent);
    QPainter p(&tampon);
    // Face: the skin's editor button (a flat face that lights up and darkens when pressed).
    const QColor zemin = TdxSkinController::Renk(TSkinRengi::Icerik);
    const QColor cerceve = TdxSkinController::Renk(TSkinRengi::Cerceve);
    QColor yuz = zemin;
    if (durum == 1) yuz = TdxSkinController::Renk(TSkinRengi::SicakIz);
    if (durum == 2) yuz = TdxSkinController::Renk(TSkinRengi::SicakIz).darker(115);
    p.fillRect(rect(), yuz);
    if (durum == 1 || durum == 2) {
        p.setPen(cerceve);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // A built-in glyph wins over fGlyph and varies with the state, while fGlyph is drawn
    // unchanged.
    QPixmap glif = fDugmeResmi == dr_Yok ? fGlyph : KitResmi(DugmeResmiAdi(fDugmeResmi, durum));
    QRect metinAlani = rect().adjusted(2, 2, -2, -2);
    QRect glifAlani;
    const bool baslikVar = !fCaption.isEmpty();
    // Without a caption the glyph is centred on the whole button. With one it takes a strip at the
    // left: an 11-pixel glyph covers x 2 to 12, and the text area starts at 13.
    if (!baslikVar) {
        glifAlani = rect();
    } else if (!glif.isNull() && glif.width() > 0) {
        glifAlani = QRect(metinAlani.left(), metinAlani.top(), glif.width(), metinAlani.height());
        metinAlani.setLeft(glifAlani.right() + 1);
    }
    if (!glif.isNull() && !glifAlani.isEmpty()) {
        const int x = glifAlani.left() + int(std::nearbyint((glifAlani.width() - glif.width()) / 2.0));
        const int y = glifAlani.top() + int(std::nearbyint((glifAlani.height() - glif.height()) / 2.0));
        p.drawPixmap(x, y, glif);
    }
    if (baslikVar) {
        QColor yazi = palette().color(QPalette::ButtonText);
        if (durum == 3) yazi = RenkQ(MURCONST::RenkAcKoyu(CustomColors.Disabled, -72, false));
        if (durum == 2) yazi = RenkQ(CustomColors.ActiveCaption);
        p.setPen(yazi);
        p.setFont(font());
        if (fAngle == angNormal) {
            int bayrak = Qt::TextShowMnemonic | Qt::AlignVCenter | int(Alignment & Qt::AlignHorizontal_Mask);
            if (Layout == blGlyphTop || height() > 34) bayrak |= Qt::TextWordWrap;
            p.drawText(metinAlani.adjusted(2, 0, -2, 0), bayrak, fCaption);
        } else {
            QString metin = fCaption;
            // Rotated text is drawn without mnemonic handling, so the marks are removed here. A
            // doubled ampersand is parked as \x01 meanwhile: "A&&B &C" becomes "A&B C".
            metin.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
            const int derece = fAngle == ang90 ? 90 : fAngle == ang180 ? 180 : 270;
            p.setClipRect(metinAlani);
            // Moving the origin to the middle of the text area makes the text turn about that
            // point. At 90 and 270 degrees the sides swap, so a 20 by 60 area gives a text box of
            // 60 by 20.
            p.translate(metinAlani.center() + QPointF(0.5, 0.5));
            p.rotate(-derece);
            const bool dik = derece != 180;
            const QSizeF alan =
                dik ? QSizeF(metinAlani.height(), metinAlani.width()) : QSizeF(metinAlani.size());
            p.drawText(QRectF(-alan.width() / 2, -alan.height() / 2, alan.width(), alan.height()),
                       Qt::AlignVCenter | int(Alignment & Qt::AlignHorizontal_Mask), metin);
        }
    }
    // Painting on the buffer must be finished before it is copied to the screen.
    p.end();
    QPainter ekran(this);
    ekran.drawPixmap(0, 0, tampon);
}
