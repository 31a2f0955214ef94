/*
 * Holds the colour sets of the flat look, tells the widgets when a theme is applied and paints the
 * shared glyph strips. A setter may refill the colours; TemayiUygula then has
 * XPTemaBildirimiGonder walk the top-level windows. The notice goes out through sendEvent, so the
 * controls have handled it by the time the call returns. A manager registers itself as the current
 * one in its constructor, and the glyphs are painted once, on first use.
 */
#include "ui/controls/XPTheme.h"

#include "core/lib/MURCONST.h"
#include "platform/ui/SkinController.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

// The QPointer turns null when the registered manager is destroyed, so XPThemeManager can answer
// null even after a manager has existed.
QPointer<TXPCustomThemeManager>& gecerli() {
    static QPointer<TXPCustomThemeManager> m;
    return m;
}

// Sends the notice to the controls of one window or control, depth first; windows of their own
// (dialogs with this parent) are reached through the window list instead.
void bildir(QWidget* w, int& sayi) {
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow()) continue;
        TXPTemaOlayi e;
        try {
            QCoreApplication::sendEvent(c, &e);
        } catch (...) {
            // A control that fails on the notice does not stop the others.
        }
        ++sayi;
        bildir(c, sayi);
    }
}

// Gives the indexed picture a colour table of at least renkSayisi entries. Missing ones are
// appended as black at the end, so the indexes already stored in the pixels keep their colours.
QImage indeksli(const QImage& img, int renkSayisi) {
    QImage i = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (i.colorCount() < renkSayisi) {
        QList<QRgb> tablo = i.colorTable();
        while (tablo.size() < renkSayisi)
            tablo.append(qRgb(0, 0, 0));
        i.setColorTable(tablo);
    }
    return i;
}

// States of the small glyphs: normal, hot, pressed, disabled.
struct DurumRengi {
    QColor kenar, ilk, son, isaret;
};
const DurumRengi kDurumlar[4] = {
    {QColor(0x1C, 0x51, 0x80), QColor(0xF4, 0xF4, 0xF0), QColor(0xDC, 0xDC, 0xD7), QColor(0x21, 0xA1, 0x21)},
    {QColor(0x1C, 0x51, 0x80), QColor(0xFF, 0xF0, 0xCF), QColor(0xF8, 0xB3, 0x30), QColor(0x21, 0xA1, 0x21)},
    {QColor(0x1C, 0x51, 0x80), QColor(0xB0, 0xB0, 0xA7), QColor(0xE3, 0xE1, 0xDA), QColor(0x21, 0xA1, 0x21)},
    {QColor(0xCA, 0xC8, 0xBB), QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF), QColor(0xCA, 0xC8, 0xBB)},
};

// Paints one 13 x 13 cell starting at row y; isaret 0 leaves it without a mark. The half-pixel
// offset puts the one-pixel frame on whole pixels: for y = 13 it runs from 13.5 to 25.5 and covers
// rows 13 to 25.
void kutu(QPainter& p, int y, int durum, int isaret, bool yuvarlak) {
    const DurumRengi& d = kDurumlar[durum];
    const QRectF r(0.5, y + 0.5, 12, 12);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, d.son);
    g.setColorAt(1, d.ilk);
    p.setPen(d.kenar);
    p.setBrush(g);
    if (yuvarlak)
        p.drawEllipse(r);
    else
        p.drawRect(r);
    p.setPen(QPen(d.isaret, 2));
    p.setBrush(d.isaret);
    if (isaret == 1 && yuvarlak) {
        // The 2-pixel pen set above would widen the 5-pixel dot by one pixel on each side.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(4, y + 4, 5, 5));
    } else if (isaret == 1) {
        p.drawPolyline(QPolygonF({QPointF(3, y + 6.5), QPointF(5.5, y + 9), QPointF(10, y + 4)}));
    } else if (isaret == 2) {
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(3.5, y + 3.5, 6, 6)); // grayed: neither on nor off
    }
}

QImage comboGlyph() {
    QImage img(10, 28, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const QColor ok[4] = {QColor(0x4D, 0x61, 0x85), QColor(0x1C, 0x51, 0x80), QColor(0x00, 0x00, 0x80),
                          QColor(0xC9, 0xC7, 0xBA)};
    for (int s = 0; s < 4; ++s) {
        p.setPen(ok[s]);
        for (int i = 0; i < 4; ++i)
            p.drawLine(1 + i, s * 7 + 1 + i, 8 - i, s * 7 + 1 + i);
    }
    p.end();
    return indeksli(img, 16);
}

// Row i shows mark i / 4 in state i % 4. Row 6, for example, starts at y = 78 and is the "on" mark
// in the pressed state.
QImage kutular(int satir, bool yuvarlak) {
    QImage img(13, 13 * satir, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, yuvarlak);
    // Rows: for each mark (off, on[, grayed]) the four states.
    for (int i = 0; i < satir; ++i)
        kutu(p, i * 13, i % 4, i / 4, yuvarlak);
    p.end();
    return indeksli(img, 256);
}

QImage grupDugmesi() {
    // Roll up, roll down, close, pin, unpin: white marks on a clear ground, drawn into 24 bits.
    QImage img(18, 90, QImage::Format_RGB888);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setPen(QPen(Qt::white, 2));
    const auto ok = [&](int y, bool yukari) {
        for (int k : {0, 4}) {
            const int t = y + 5 + k;
            if (yukari)
                p.drawPolyline(QPolygon({QPoint(5, t + 4), QPoint(9, t), QPoint(13, t + 4)}));
            else
                p.drawPolyline(QPolygon({QPoint(5, t), QPoint(9, t + 4), QPoint(13, t)}));
        }
    };
    ok(0, true);
    ok(18, false);
    // These marks use absolute rows: the cross lies in the 18-pixel cell starting at 36, the pin
    // in the one at 54 and the unpinned pin in the one at 72.
    p.drawLine(5, 41, 13, 49);
    p.drawLine(13, 41, 5, 49);
    p.drawRect(6, 58, 6, 6);
    p.drawLine(9, 64, 9, 68);
    p.drawRect(4, 78, 6, 6);
    p.drawLine(10, 81, 14, 81);
    p.end();
    return img;
}

} // namespace

// The colours are filled before the manager registers itself, so code that finds it through
// XPThemeManager sees complete sets. Passing this as context makes Qt drop the connection when the
// manager goes.
TXPCustomThemeManager::TXPCustomThemeManager(QObject* owner) : QObject(owner) {
    RenkleriDoldur();
    gecerli() = this;
    // The group-box titles follow the button face; a new skin brings a new one.
    connect(&TdxSkinController::Instance(), &TdxSkinController::SkinChanged, this, [this] {
        if (fCurrentTheme != xptCustom) RenkleriDoldur();
    });
}

TXPCustomThemeManager::~TXPCustomThemeManager() = default;

// The brace lists follow the field order of the structs in the header, so moving a field there
// would silently shift colours here. The group-box shades derived from the button face are the
// reason a skin change needs a refill.
void TXPCustomThemeManager::RenkleriDoldur() {
    constexpr TColor clBtnFace = 0xFF00000F;
    fEditControls = {XPEditBorderColor, 0xFFFFFF};
    fControls = {0xB99D7F, 0xFFFFFF};
    fButtons = {0xFFFFFF, 0xD7C5C6, 0xEDF1F1, 0xF9BC8A, 0x743C00, 0x3CC8FF, 0x000000};
    fGroupPanels = {0xFFFFFF, 0xF7DFD6, 0xF7DFD6, 0xFFFFFF, 0xF7D3C7, 0xC65D21,
                    0xFF8E42, 0xA53C00, 0xFFFFFF, 0xC0C0C0, 0x000080};
    fNavigationPanels = {0xFFFFFF, 0xF7DFD6, 0xF7DFD6, 0xFFFFFF, 0xF7D3C7, 0xC65D21, 0xFF8E42};
    fPanels = {0x9C9B91, 0xFEFCFC, 0xEEF3F4};
    const TColor koyu = MURCONST::RenkAcKoyu(clBtnFace, -64, false);
    fGroupBoxs = {koyu, 0xFEFCFC, 0xEEF3F4, MURCONST::RenkAcKoyu(clBtnFace, 32, false), koyu, 0x000000};
    fProgressBars = {0xA8B9BC, 0xFFFFFF, 0xD5FFD5, 0x008000, 0x00FF00};
    HighLight = clHighlight;
    HighLightText = clHighlightText;
}

void TXPCustomThemeManager::SetApply(bool) {
    fApply = false;
    TemayiUygula();
}

// Setting the same theme again sends no notice. Going to xptCustom keeps the colours in place,
// while the standard and blue themes load the same set.
void TXPCustomThemeManager::SetCurrentTheme(TXPThemeSet Value) {
    if (Value == fCurrentTheme) return;
    fCurrentTheme = Value;
    if (Value == xptStandart || Value == xptBlue) RenkleriDoldur();
    TemayiUygula();
}

void TXPCustomThemeManager::Loaded() {
    if (fCurrentTheme == xptCustom) TemayiUygula();
}

void TXPCustomThemeManager::TemayiUygula() {
    XPTemaBildirimiGonder();
}

TXPCustomThemeManager* XPThemeManager() {
    return gecerli().data();
}

TXPCustomThemeManager& XPVarsayilanThemeManager() {
    static QPointer<TXPCustomThemeManager> m;
    // Made again if the previous one was destroyed. Its constructor registers it, so creating it
    // here also replaces the current manager.
    if (!m) m = new TXPCustomThemeManager(QCoreApplication::instance());
    return *m;
}

int XPTemaBildirimiGonder() {
    int sayi = 0;
    for (QWidget* form : QApplication::topLevelWidgets())
        bildir(form, sayi);
    return sayi;
}

const TXPGlyphleri& XPGlyphleri() {
    static const TXPGlyphleri g = [] {
        TXPGlyphleri r;
        r.ComboGlyph = comboGlyph();
        r.CheckBox = kutular(12, false);
        r.RadioButton = kutular(8, true);
        r.GroupButtonAlpha.Assign(grupDugmesi());
        r.GroupButtonAlpha.GlyphCount = 5;
        r.GroupButtonAlpha.GlyphKind = dkndVertical;
        return r;
    }();
    return g;
}

QImage XPResmi(const QString& Ad) {
    const TXPGlyphleri& g = XPGlyphleri();
    if (Ad == u"XPB_COMBOGLYPH") return g.ComboGlyph;
    if (Ad == u"XPB_CHECKBOX") return g.CheckBox;
    if (Ad == u"XPB_RADIOBUTTON") return g.RadioButton;
    if (Ad == u"XPB_GROUPBUTTONALPHA") return g.GroupButtonAlpha.ToImage();
    return QImage();
}

// QRect's bottom and right are inclusive, so the axis ends on the last pixel row or column: an
// area 20 high at 0 gets an axis from 0 to 19.
void XPGradyanDoldur(QPainter& Canvas, const QRect& Alan, TColor Ilk, TColor Son, bool Dikey) {
    QLinearGradient g(Alan.topLeft(), Dikey ? Alan.bottomLeft() : Alan.topRight());
    g.setColorAt(0, RenkQ(Ilk));
    g.setColorAt(1, RenkQ(Son));
    Canvas.fillRect(Alan, g);
}

QString& XPHataMetni() {
    static QString metin;
    return metin;
}

QString TXPGenelHataDenetimi::Mesaj() {
    return QStringLiteral("Hata: ") + XPHataMetni();
}

void TXPGenelHataDenetimi::AppExcept(QObject*, const std::exception&) {
    QMessageBox::critical(nullptr, QStringLiteral("Hata"), Mesaj(), QMessageBox::Ok);
}

TXPVarsayilanYazi XPVarsayilanYazi(QLocale::Language Dil, const QFont& SistemFontu) {
    TXPVarsayilanYazi y{QStringLiteral("Arial"), 8};
    if (Dil == QLocale::Japanese) {
        // pointSize is -1 for a font sized in pixels; the size then stays 8.
        y.Boyut = SistemFontu.pointSize() > 0 ? SistemFontu.pointSize() : 8;
        y.Ad = SistemFontu.family();
    }
    return y;
}
