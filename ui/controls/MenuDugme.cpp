/*
 * Implements a push button that paints itself and reports through callbacks. The mouse handlers
 * keep the state in fDurum (0 idle, 1 under the mouse, 2 pressed, 4 released outside) and ask for
 * a repaint, and paintEvent turns that state into face, picture and text colours. Clicks, the Alt
 * shortcut registered by SetMetin and the kit's own key event all lead to OnBasildi. The setters
 * store values and request a repaint, and layout is worked out anew at each paint.
 */
#include "ui/controls/MenuDugme.h"

#include "core/lib/MURCONST.h"
#include "platform/ui/SkinController.h"
#include "ui/controls/AkilliAlan.h"
#include "ui/controls/Ayar.h"

#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QShortcutEvent>
#include <cmath>

namespace {
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int yuvarla(double v) {
    return int(std::nearbyint(v));
}
} // namespace

TMenuDugme::TMenuDugme(QWidget* parent) : QWidget(parent) {
    YaziTipi.Name = QStringLiteral("MS Sans Serif");
    YaziTipi.Size = 8;
    resize(75, 57);
    setAttribute(Qt::WA_Hover);
    // Promises Qt that each paint covers the whole widget, so the background is not erased first.
    // paintEvent keeps this by filling its buffer completely before drawing it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The caption is kept twice: fMetin with its '&' for underlining, and SadeMetin without it for
// plain drawing.
void TMenuDugme::SetMetin(const QString& Value) {
    SadeMetin = Value;
    SadeMetin.remove(u'&');
    fKarakterNo = -1;
    fKarakter = QChar();
    // The bound stops before the last character, so a trailing '&' marks nothing. For "Ke&s" the
    // '&' is at index 2, which gives 's' and position 4, counted with the '&'.
    for (int i = 0; i + 1 < Value.size(); ++i)
        if (Value[i] == u'&') {
            fKarakter = Value[i + 1];
            fKarakterNo = i + 2; // 1-based position of the character
        }
    fMetin = Value;
    // The old shortcut has to go before the new one is registered, or the previous letter would go
    // on raising events for this button. An id of 0 stands for no shortcut.
    if (fKisayol) releaseShortcut(fKisayol);
    fKisayol = 0;
    // The accelerator as Alt + the letter, within the button's window.
    if (!fKarakter.isNull())
        fKisayol = grabShortcut(QKeySequence(QStringLiteral("Alt+") + fKarakter.toUpper()));
    update();
}

void TMenuDugme::SetStil(TMenuDugmeStili Value) {
    fStil = Value;
    update();
}

// Only the pointer is kept and it is read at each paint, so the list must outlive the button or be
// replaced by nullptr first.
void TMenuDugme::SetResimListesi(const TResimDizisi* Value) {
    fResimListesi = Value;
    update();
}

// Choosing an automatic picture drops the picture list and its indices. Going back to dr_Yok does
// not restore them; they have to be set again.
void TMenuDugme::SetOtomatikDugmeResmi(TDugmeResmi Value) {
    fOtomatikDugmeResmi = Value;
    if (Value != dr_Yok) {
        fResimListesi = nullptr;
        Resim1Normal = Resim2Aktif = Resim3Basili = Resim4Kullanilmayan = -1;
    }
    update();
}

// Colour and font are copied here, so later changes to the settings show only after another call.
// With nullptr the button keeps the look it had.
void TMenuDugme::SetAyar(const TAyar* Value) {
    fAyar = Value;
    if (!Value) return;
    Renk = Value->BolumDugmeleri_Renk;
    YaziTipi = Value->BolumDugmeleri_YaziTipi;
    update();
}

// Both event kinds are reported as handled even if the conditions for the callback are not met, so
// they do not reach QWidget.
bool TMenuDugme::event(QEvent* e) {
    if (e->type() == QEvent::Shortcut) {
        if (static_cast<QShortcutEvent*>(e)->shortcutId() == fKisayol && isVisible() && isEnabled() &&
            window()->isEnabled() && OnBasildi)
            OnBasildi(this);
        return true;
    }
    if (e->type() == QEvent::Type(QEvent::User + WM_MENUDUGME_TUS)) {
        if (static_cast<TMenuDugmeTusOlayi*>(e)->Tus == Tus && isVisible() && OnBasildi) OnBasildi(this);
        return true;
    }
    return QWidget::event(e);
}

// A button inside an edit field first hands the focus to that field, as if the field itself had
// been clicked. Any mouse button puts it into the pressed state.
void TMenuDugme::mousePressEvent(QMouseEvent*) {
    if (auto* edit = qobject_cast<TCustomSpecialEdit*>(parentWidget());
        edit && edit->isEnabled() && edit->isVisible() && edit->focusPolicy() != Qt::NoFocus)
        edit->setFocus(Qt::MouseFocusReason);
    fDurum = 2;
    update();
    if (OnIslem) OnIslem(this, isBasildi);
}

// Qt keeps sending mouse events to the pressed widget, so the release arrives here even outside
// its area. Inside, a plain left click calls OnBasildi, while Ctrl+left or another mouse button
// calls OnBasildiCtrl. The button is still used after these callbacks, so a handler that wants to
// remove it must use deleteLater() and not delete it directly.
void TMenuDugme::mouseReleaseEvent(QMouseEvent* e) {
    // Assumed until the position test below says otherwise. Painting treats 4 like the idle state.
    fDurum = 4;
    const QPoint p = e->position().toPoint();
    if (p.x() >= 0 && p.y() >= 0 && p.x() <= width() && p.y() <= height()) {
        fDurum = 1;
        if (e->button() == Qt::LeftButton) {
            if (e->modifiers() & Qt::ControlModifier) {
                if (OnBasildiCtrl) OnBasildiCtrl(this);
            } else if (OnBasildi) {
                OnBasildi(this);
            }
        } else if (OnBasildiCtrl) {
            OnBasildiCtrl(this);
        }
    } else if (OnDisaridaBasildi) {
        OnDisaridaBasildi(this);
    }
    update();
    if (OnIslem) OnIslem(this, isBirakildi);
}

void TMenuDugme::enterEvent(QEnterEvent*) {
    // A pressed button stays pressed while the mouse is dragged out and back, and no enter or
    // leave is reported meanwhile; leaveEvent follows the same rule.
    if (fDurum != 2) fDurum = 1;
    update();
    if (fDurum == 1 && OnIslem) OnIslem(this, isUzerinde);
}

void TMenuDugme::leaveEvent(QEvent*) {
    if (fDurum != 2) fDurum = 0;
    update();
    if (fDurum == 0 && OnIslem) OnIslem(this, isDisarida);
}

// Fills lines greedily, word by word. Widths are measured without '&', which takes no room on
// screen, but the returned lines keep it so that the accelerator can be underlined. At a width of
// 75 the limit is 71 pixels, so words of 30 and 50 pixels land on two lines. A single word over
// the limit gets a line of its own and is not broken; an empty caption gives no lines.
QStringList TMenuDugme::satirlar(const QFontMetrics& fm) const {
    QStringList kelimeler = fMetin.split(QRegularExpression(QStringLiteral("[ \r]")), Qt::SkipEmptyParts);
    QStringList out;
    QString satir;
    for (const QString& k : kelimeler) {
        const QString aday = satir.isEmpty() ? k : satir + u' ' + k;
        if (!satir.isEmpty() && fm.horizontalAdvance(QString(aday).remove(u'&')) > width() - 4) {
            out << satir;
            satir = k;
        } else {
            satir = aday;
        }
    }
    if (!satir.isEmpty()) out << satir;
    return out;
}

void TMenuDugme::paintEvent(QPaintEvent*) {
    try {
        // Everything is drawn into a pixmap and copied to the widget in one step at the end, so an
        // exception on the way leaves no half-drawn button.
        QPixmap tampon(size());
        QPainter p(&tampon);
        const bool skin = TdxSkinController::Instance().SkinSet();
        QColor zemin = skin ? TdxSkinController::Renk(TSkinRengi::Icerik) : RenkQ(Renk);
        QColor yazi = skin ? TdxSkinController::Renk(TSkinRengi::Yazi) : YaziTipi.qcolor();
        p.fillRect(rect(), zemin);
        // A disabled button is painted as idle whatever the mouse last did; fDurum itself is left
        // alone.
        int durum = isEnabled() ? fDurum : 0;
        const int E = Cerceve;
        QSize resimBoyu = fResimListesi ? fResimListesi->Boyut : QSize(0, 0);
        const bool kucuk = fStil == md_KucukDugme || fStil == md_KucukResimDugme;
        const QFont font = YaziTipi.qfont();
        const QFontMetrics fm(font);
        QPoint resimYeri, metinYeri;
        // Small styles put the picture at the left with the text beside it. With Cerceve 2 and
        // pictures 16 wide, the picture starts at x = 7 and the text at 2 + 5 + 16 + 2 + 5 = 30.
        if (kucuk) {
            resimYeri = QPoint(E + 5, yuvarla((height() - resimBoyu.height()) / 2.0));
            metinYeri = QPoint(E + 5 + resimBoyu.width() + E + 5, yuvarla((height() - fm.height()) / 2.0));
            if (fStil == md_KucukResimDugme) metinYeri.ry() += E;
        } else if (fStil == md_BuyukDugme && qobject_cast<TCustomSpecialEdit*>(parentWidget())) {
            resimYeri = QPoint(yuvarla((width() - resimBoyu.width()) / 2.0),
                               yuvarla((height() - resimBoyu.height()) / 2.0));
        } else {
            resimYeri = QPoint(yuvarla((width() - resimBoyu.width()) / 2.0), E + 5);
        }
        // An index of -1, or one past the end of the list, leaves the picture empty in that state;
        // there is no fallback to Resim1Normal for hover or press.
        int indeks = durum == 1 ? Resim2Aktif : durum == 2 ? Resim3Basili : Resim1Normal;
        if (!isEnabled() && Resim4Kullanilmayan != -1) indeks = Resim4Kullanilmayan;
        QPixmap resim;
        if (fResimListesi && indeks >= 0 && indeks < fResimListesi->Resimler.size())
            resim = fResimListesi->Resimler[indeks];
        // An automatic picture takes precedence over the list and is centred whatever the style.
        // Its variants are 0 idle, 1 under the mouse, 2 pressed and 3 disabled.
        if (fOtomatikDugmeResmi != dr_Yok) {
            const int d = !isEnabled() ? 3 : durum == 1 ? 1 : durum == 2 ? 2 : 0;
            resim = KitResmi(DugmeResmiAdi(fOtomatikDugmeResmi, d));
            resimYeri = QPoint((width() - resim.width()) / 2, (height() - resim.height()) / 2);
            resimBoyu = resim.size();
        }
        // Face: picture styles light up only under the mouse; plain styles always show one.
        const bool resimli = fStil == md_BuyukResimDugme || fStil == md_KucukResimDugme;
        const bool yuzVar = durum == 2 || durum == 1 || !resimli;
        if (yuzVar) {
            const QColor cer = TdxSkinController::Renk(TSkinRengi::Cerceve);
            QColor yuz = durum == 2   ? TdxSkinController::Renk(TSkinRengi::SicakIz).darker(112)
                         : durum == 1 ? TdxSkinController::Renk(TSkinRengi::SicakIz)
                                      : zemin.lighter(104);
            p.fillRect(rect().adjusted(1, 1, -1, -1), yuz);
            p.setPen(cer);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        if (ResimCercevesi && !resimli) {
            const QRect r = QRect(resimYeri, resimBoyu).adjusted(-1, -1, 1, 1);
            // The bevel's contrast follows the brightest channel of Renk. For 0xC0C0C0 that is 192
            // / 2 = 96, then S = 48, so the three shades below use steps of 48, -48 and -96.
            const int r0 = int(Renk & 0xFF) / 2, g0 = int((Renk >> 8) & 0xFF) / 2,
                      b0 = int((Renk >> 16) & 0xFF) / 2;
            const int S = std::max({r0, g0, b0}) / 2;
            p.setPen(RenkQ(MURCONST::RenkAcKoyu(Renk, S, false)));
            p.drawLine(r.left(), r.bottom() - 1, r.right() - 1, r.bottom() - 1);
            p.drawLine(r.right() - 1, r.top(), r.right() - 1, r.bottom() - 1);
            p.setPen(RenkQ(MURCONST::RenkAcKoyu(Renk, -S, false)));
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(RenkQ(MURCONST::RenkAcKoyu(Renk, -2 * S, false)));
            p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
            p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
        }
        if (!resim.isNull()) {
            // Automatic pictures bring their own disabled variant, so only list pictures are
            // greyed here. Each pixel keeps its luminance and loses half its opacity: opaque red
            // becomes grey 87 with alpha 127.
            if (!isEnabled() && fOtomatikDugmeResmi == dr_Yok) {
                QImage gri = resim.toImage().convertToFormat(QImage::Format_ARGB32);
                for (int y = 0; y < gri.height(); ++y)
                    for (int x = 0; x < gri.width(); ++x) {
                        const QRgb c = gri.pixel(x, y);
                        const int g = qGray(c);
                        gri.setPixel(x, y, qRgba(g, g, g, qAlpha(c) / 2));
                    }
                p.drawImage(resimYeri, gri);
            } else {
                p.drawPixmap(resimYeri, resim);
            }
        }
        if (!isEnabled()) {
            const TColor a = MURCONST::RenkAcKoyu(RenkT(zemin), 64, false);
            // If the shading leaves the background colour unchanged, the text would be invisible
            // on it, so mid-grey is used.
            yazi = RenkQ(a == RenkT(zemin) ? 0x808080 : a);
        }
        p.setFont(font);
        p.setPen(yazi);
        const auto altCiz = [&](const QString& satir, int x, int y) {
            // The accelerator of the line, underlined one pixel above the text's bottom.
            const int i = int(satir.indexOf(u'&'));
            // A line without '&', or with one at its very end, gets no underline.
            if (i < 0 || i + 1 >= satir.size()) return;
            const QString once = QString(satir.left(i)).remove(u'&');
            const int x0 = x + fm.horizontalAdvance(once);
            const int x1 = x0 + fm.horizontalAdvance(satir[i + 1]);
            p.drawLine(x0, y + fm.height() - 2, x1 - 1, y + fm.height() - 2);
        };
        if (kucuk) {
            p.save();
            p.setClipRect(QRect(QPoint(metinYeri.x(), E + 1), QPoint(width() - E - 2, height() - E - 1)));
            // drawText takes the baseline, while metinYeri holds the top of the text, hence the
            // added ascent.
            p.drawText(metinYeri.x(), metinYeri.y() + fm.ascent(), SadeMetin);
            altCiz(fMetin, metinYeri.x(), metinYeri.y());
            p.restore();
        } else {
            // Top of the text area. With Cerceve 2 and a picture 32 high it is 32 + 4 + 7 = 43;
            // the picture ends at 7 + 32 = 39, which leaves a gap of 4.
            const int T =
                Resim1Normal == -1 && fOtomatikDugmeResmi == dr_Yok ? E + 1 : resimBoyu.height() + 2 * E + 7;
            const QStringList s = satirlar(fm);
            if (fStil == md_BuyukResimDugme && fResimListesi) {
                const int h = (fm.height() + 1) * int(s.size()) + T + E + 4;
                if (h != height()) {
                    // The resize is queued because changing the size during painting would
                    // interfere with the paint in progress. Using the button as context cancels
                    // the call if it is destroyed first. The wanted height depends on width, font
                    // and picture but not on the current height, so one resize settles it.
                    QMetaObject::invokeMethod(
                        this, [this, h] { resize(width(), h); }, Qt::QueuedConnection);
                }
            }
            if (Resim1Normal == -1) {
                const QRect alan(QPoint(2, T), QPoint(width() - 2, height() - E - 1));
                const QRect olcu = fm.boundingRect(alan, Qt::AlignHCenter | Qt::TextShowMnemonic, fMetin);
                const int y = yuvarla((height() - E - 1 - olcu.height()) / 2.0);
                // Qt itself interprets the '&' here and underlines the accelerator, so altCiz is
                // not needed.
                p.drawText(QRect(2, y, width() - 4, olcu.height()), Qt::AlignHCenter | Qt::TextShowMnemonic,
                           fMetin);
            } else {
                for (int i = 0; i < s.size(); ++i) {
                    const QString sade = QString(s[i]).remove(u'&');
                    const int x = (width() - fm.horizontalAdvance(sade)) / 2;
                    // The line step of font height plus 1 must match the one used for h above, or
                    // the automatic height would no longer fit the text.
                    const int y = T + i * (fm.height() + 1);
                    p.drawText(x, y + fm.ascent(), sade);
                    altCiz(s[i], x, y);
                }
            }
        }
        // The painter has to release the pixmap before the pixmap can be drawn onto the widget.
        p.end();
        QPainter ekran(this);
        ekran.drawPixmap(0, 0, tampon);
    } catch (...) {
        // a failing paint leaves the button as it was
    }
}
