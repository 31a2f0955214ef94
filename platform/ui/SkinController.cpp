/*
 * Turns a skin name and an accent into colours in two forms: single named colours for code that
 * paints itself, and a whole QPalette for widgets drawn by the style. Both come from one table
 * through tablodanRenk, so they agree for a given role; with no skin set, the named colours are
 * read from the application palette. SetSkin saves the original look once, pins the windows that
 * opt out, stores its choice, then changes style and palette and signals. Reset goes the opposite
 * way and opens the next save.
 */
#include "platform/ui/SkinController.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <array>

namespace {

struct SkinTablosu {
    const char* ad;
    // Plain RGB values without alpha: QColor built from a QRgb ignores the top byte and is opaque,
    // so 0xFFFFFF is solid white.
    QRgb serit, seritYazi, icerik, ciftSatir, baslik, baslikYazi, yazi, pasifYazi, cerceve;
};

// Face, content and header colours of each skin; the accent is laid over them.
const std::array<SkinTablosu, 3> kSkinler = {{
    {"Office2013White", 0xFFFFFF, 0x262626, 0xFFFFFF, 0xFFFFFF, 0xF3F3F3, 0x444444, 0x262626, 0x9A9A9A,
     0xD4D4D4},
    {"Office2013LightGray", 0xF1F1F1, 0x262626, 0xFAFAFA, 0xFFFFFF, 0xE6E6E6, 0x3C3C3C, 0x262626, 0x949494,
     0xC6C6C6},
    {"Office2013DarkGray", 0xD4D4D4, 0x1E1E1E, 0xEBEBEB, 0xF6F6F6, 0xC8C8C8, 0x262626, 0x1E1E1E, 0x7E7E7E,
     0xA5A5A5},
}};

// The match is exact, case included. The result points into the constant table, so it stays valid
// for the whole run; null means that no skin has this name.
const SkinTablosu* skinBul(const QString& ad) {
    for (const auto& s : kSkinler)
        if (ad == QLatin1String(s.ad)) return &s;
    return nullptr;
}

// a·n + b·(k − n), over k, rounded: a tint of a over b.
QColor karistir(const QColor& a, const QColor& b, int n, int k) {
    // Adding k / 2 before the integer division rounds to the nearest value. With n = 1 and k = 5,
    // 43 over 255 gives (43 + 1020 + 2) / 5 = 213.
    auto kanal = [&](int x, int y) { return (x * n + y * (k - n) + k / 2) / k; };
    return QColor(kanal(a.red(), b.red()), kanal(a.green(), b.green()), kanal(a.blue(), b.blue()));
}

QColor secimYazisi(TSkinAccent accent) {
    // White on yellow cannot be read.
    return accent == TSkinAccent::Yellow ? QColor(Qt::black) : QColor(Qt::white);
}

// Only the selection, accent and hover roles depend on the accent; the others are read straight
// from the skin's row.
QColor tablodanRenk(const SkinTablosu& s, TSkinAccent accent, TSkinRengi rol) {
    const QColor a = TdxSkinController::AccentColor(accent);
    switch (rol) {
    case TSkinRengi::Icerik:
        return QColor(s.icerik);
    case TSkinRengi::IcerikCiftSatir:
        return QColor(s.ciftSatir);
    case TSkinRengi::Baslik:
        return QColor(s.baslik);
    case TSkinRengi::BaslikYazi:
        return QColor(s.baslikYazi);
    case TSkinRengi::Secim:
        return a;
    case TSkinRengi::SecimYazi:
        return secimYazisi(accent);
    case TSkinRengi::PasifSecim:
        // One fifth accent over the even-row colour. Blue (43, 87, 154) over white becomes (213,
        // 221, 235), pale enough for the normal text colour that PasifSecimYazi returns.
        return karistir(a, QColor(s.ciftSatir), 1, 5);
    case TSkinRengi::PasifSecimYazi:
        return QColor(s.yazi);
    case TSkinRengi::Yazi:
        return QColor(s.yazi);
    case TSkinRengi::PasifYazi:
        return QColor(s.pasifYazi);
    case TSkinRengi::Cerceve:
        return QColor(s.cerceve);
    case TSkinRengi::Serit:
        return QColor(s.serit);
    case TSkinRengi::SeritYazi:
        return QColor(s.seritYazi);
    case TSkinRengi::Vurgu:
        return a;
    case TSkinRengi::VurguYazi:
        return QColor(Qt::white);
    case TSkinRengi::SicakIz:
        // Weaker than the unfocused selection, one sixth against one fifth, and laid over the
        // content colour, so the two remain distinguishable: blue over white gives (220, 227,
        // 238).
        return karistir(a, QColor(s.icerik), 1, 6);
    }
    // Reached only for a value outside the enum, since the switch has no default.
    return QColor(s.icerik);
}

// The counterpart for the time without a skin: each named colour is taken from the palette role
// that comes closest to it, so self-painted controls match the application's ordinary widgets.
QColor palettenRenk(const QPalette& p, TSkinRengi rol) {
    switch (rol) {
    case TSkinRengi::Icerik:
        return p.color(QPalette::Active, QPalette::Base);
    case TSkinRengi::IcerikCiftSatir:
        return p.color(QPalette::Active, QPalette::AlternateBase);
    case TSkinRengi::Baslik:
        return p.color(QPalette::Active, QPalette::Button);
    case TSkinRengi::BaslikYazi:
        return p.color(QPalette::Active, QPalette::ButtonText);
    case TSkinRengi::Secim:
        return p.color(QPalette::Active, QPalette::Highlight);
    case TSkinRengi::SecimYazi:
        return p.color(QPalette::Active, QPalette::HighlightedText);
    case TSkinRengi::PasifSecim:
        // The inactive group holds what Qt uses in a window without activation, which stands in
        // for the unfocused selection.
        return p.color(QPalette::Inactive, QPalette::Highlight);
    case TSkinRengi::PasifSecimYazi:
        return p.color(QPalette::Inactive, QPalette::HighlightedText);
    case TSkinRengi::Yazi:
        return p.color(QPalette::Active, QPalette::Text);
    case TSkinRengi::PasifYazi:
        return p.color(QPalette::Disabled, QPalette::Text);
    case TSkinRengi::Cerceve:
        return p.color(QPalette::Active, QPalette::Mid);
    case TSkinRengi::Serit:
        return p.color(QPalette::Active, QPalette::Window);
    case TSkinRengi::SeritYazi:
        return p.color(QPalette::Active, QPalette::WindowText);
    case TSkinRengi::Vurgu:
        return p.color(QPalette::Active, QPalette::Highlight);
    case TSkinRengi::VurguYazi:
        return p.color(QPalette::Active, QPalette::HighlightedText);
    case TSkinRengi::SicakIz:
        return karistir(p.color(QPalette::Active, QPalette::Highlight),
                        p.color(QPalette::Active, QPalette::Base), 1, 6);
    }
    return p.color(QPalette::Base);
}

// The window keeps the colours it has now, whatever the application palette becomes.
void renkleriSabitle(QWidget* w) {
    // This is the resolved palette, with what the window inherits from the application included,
    // so it must be read before the application palette changes.
    const QPalette eski = w->palette();
    QPalette sabit;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto grup = QPalette::ColorGroup(g);
            const auto rol = QPalette::ColorRole(r);
            // Setting a brush marks that role as set on the palette itself. A plain copy would
            // keep inherited roles unmarked, and they would follow the next application palette;
            // with each role of each group marked, nothing is left to inherit.
            sabit.setBrush(grup, rol, eski.brush(grup, rol));
        }
    w->setPalette(sabit);
}

} // namespace

// Created at the first call and not deleted, so it remains usable while other objects are torn
// down at exit.
TdxSkinController& TdxSkinController::Instance() {
    static TdxSkinController* controller = new TdxSkinController;
    return *controller;
}

QStringList TdxSkinController::SkinNames() {
    QStringList adlar;
    for (const auto& s : kSkinler)
        adlar << QLatin1String(s.ad);
    return adlar;
}

QColor TdxSkinController::AccentColor(TSkinAccent accent) {
    switch (accent) {
    case TSkinAccent::Blue:
        return QColor(43, 87, 154);
    case TSkinAccent::Orange:
        return QColor(210, 71, 38);
    case TSkinAccent::Green:
        return QColor(32, 114, 69);
    case TSkinAccent::Yellow:
        return QColor(234, 165, 62);
    case TSkinAccent::Purple:
        return QColor(128, 56, 123);
    }
    return QColor(43, 87, 154);
}

QColor TdxSkinController::Renk(TSkinRengi rol) {
    return Instance().Color(rol);
}

QColor TdxSkinController::Color(TSkinRengi rol) const {
    // SetSkin stores only names found in the table and Reset clears the name, so a failed lookup
    // here means that no skin is set.
    if (const SkinTablosu* s = skinBul(fSkinName)) return tablodanRenk(*s, fAccent, rol);
    return palettenRenk(QApplication::palette(), rol);
}

// Reads nothing of the current skin, so it can serve a preview. An unknown name gives the
// application palette as it is now.
QPalette TdxSkinController::PaletteOf(const QString& skinName, TSkinAccent accent) {
    const SkinTablosu* s = skinBul(skinName);
    if (!s) return QApplication::palette();
    auto renk = [&](TSkinRengi rol) { return tablodanRenk(*s, accent, rol); };
    QPalette p;
    for (auto grup : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool kapali = grup == QPalette::Disabled;
        const QColor yazi = kapali ? renk(TSkinRengi::PasifYazi) : renk(TSkinRengi::Yazi);
        const QColor cerceve = renk(TSkinRengi::Cerceve);
        p.setColor(grup, QPalette::Window, renk(TSkinRengi::Serit));
        p.setColor(grup, QPalette::WindowText, kapali ? yazi : renk(TSkinRengi::SeritYazi));
        // Disabled fields take the window face instead of the content colour, so they sink into
        // the background.
        p.setColor(grup, QPalette::Base, kapali ? renk(TSkinRengi::Serit) : renk(TSkinRengi::Icerik));
        p.setColor(grup, QPalette::AlternateBase, renk(TSkinRengi::IcerikCiftSatir));
        p.setColor(grup, QPalette::Text, yazi);
        p.setColor(grup, QPalette::Button, renk(TSkinRengi::Baslik));
        p.setColor(grup, QPalette::ButtonText, kapali ? yazi : renk(TSkinRengi::BaslikYazi));
        p.setColor(grup, QPalette::BrightText, Qt::white);
        p.setColor(grup, QPalette::Light, Qt::white);
        // Half way between border and white: a border channel of 212 becomes (212 + 255 + 1) / 2 =
        // 234.
        p.setColor(grup, QPalette::Midlight, karistir(cerceve, Qt::white, 1, 2));
        p.setColor(grup, QPalette::Mid, cerceve);
        p.setColor(grup, QPalette::Dark, cerceve.darker(130));
        p.setColor(grup, QPalette::Shadow, cerceve.darker(200));
        p.setColor(grup, QPalette::ToolTipBase, renk(TSkinRengi::Icerik));
        p.setColor(grup, QPalette::ToolTipText, renk(TSkinRengi::Yazi));
        p.setColor(grup, QPalette::PlaceholderText, renk(TSkinRengi::PasifYazi));
        p.setColor(grup, QPalette::Link, renk(TSkinRengi::Vurgu));
        p.setColor(grup, QPalette::LinkVisited, renk(TSkinRengi::Vurgu).darker(130));
        // Only the inactive group gets the pale selection; disabled widgets share the full accent
        // with active ones. palettenRenk reads PasifSecim from this same group.
        if (grup == QPalette::Inactive) {
            p.setColor(grup, QPalette::Highlight, renk(TSkinRengi::PasifSecim));
            p.setColor(grup, QPalette::HighlightedText, renk(TSkinRengi::PasifSecimYazi));
        } else {
            p.setColor(grup, QPalette::Highlight, renk(TSkinRengi::Secim));
            p.setColor(grup, QPalette::HighlightedText, renk(TSkinRengi::SecimYazi));
        }
    }
    return p;
}

bool TdxSkinController::SetSkin(const QString& skinName, TSkinAccent accent, const QString& colorScheme) {
    // Both checks stand before the first change, so a refused call leaves palette, style and
    // fields as they were and sends no signal.
    if (!skinBul(skinName)) return false;
    if (colorScheme != QLatin1String("Colorful") && colorScheme != QLatin1String("White")) return false;
    // Saved only at the first switch. On a change from one skin to another the application palette
    // is already a skin's, and saving it would lose the original that Reset needs.
    if (!fSaved) {
        fOriginalPalette = QApplication::palette();
        fOriginalStyle = QApplication::style() ? QApplication::style()->name() : QString();
        fSaved = true;
    }
    // Has to run before the palette is set below, because pinning copies the colours a window has
    // at this moment. A window pinned at an earlier switch is simply pinned again to the same
    // colours.
    if (OnSkinForm)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!OnSkinForm(w)) renkleriSabitle(w);

    // Stored before style and palette change, since those calls send change events to widgets, and
    // a handler that asks for Renk must get the new colours. The scheme is kept for
    // ColorSchemeName; the palette depends on skin and accent alone.
    fSkinName = skinName;
    fAccent = accent;
    fColorScheme = colorScheme;
    // Style names are compared without case. When Fusion is already active it is kept, which
    // spares every widget a new polish on a mere change of colour.
    if (!QApplication::style() || QApplication::style()->name().compare("fusion", Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // After the style, because a change of style can bring in that style's own palette.
    QApplication::setPalette(PaletteOf(skinName, accent));
    // Controls that paint with Renk may not notice a palette change, so each widget is asked to
    // repaint.
    for (QWidget* w : QApplication::allWidgets())
        w->update();
    emit SkinChanged();
    return true;
}

void TdxSkinController::Reset() {
    // Without an earlier SetSkin there is nothing to restore, and no signal is sent.
    if (!fSaved) return;
    // With the name empty, Color reads the application palette again, in time for the events sent
    // by the calls below.
    fSkinName.clear();
    fAccent = TSkinAccent::Blue;
    fColorScheme = QStringLiteral("Colorful");
    // The same order as in SetSkin, style first and palette second. An empty saved name means the
    // style was not known, and the current one stays.
    if (!fOriginalStyle.isEmpty() && QApplication::style() &&
        QApplication::style()->name().compare(fOriginalStyle, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(fOriginalStyle));
    QApplication::setPalette(fOriginalPalette);
    // Lets the next SetSkin save the look afresh.
    fSaved = false;
    for (QWidget* w : QApplication::allWidgets())
        w->update();
    emit SkinChanged();
}
