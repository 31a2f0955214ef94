#pragma once
// The program's skins: a named skin with an accent colour becomes the Fusion style and one palette
// for the whole application, switchable while windows are open. The kit's own painting (ribbon,
// navigation bar, tiles, grids) reads the named colours below, so a switch recolours everything.
#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Named colours of the current skin.
enum class TSkinRengi {
    Icerik,          // content: work area, editors, list rows
    IcerikCiftSatir, // the content colour of even list rows
    Baslik,          // column, group and band headers
    BaslikYazi,
    Secim, // the selected row or cell
    SecimYazi,
    PasifSecim, // the selection of a view without the focus
    PasifSecimYazi,
    Yazi,      // normal text
    PasifYazi, // disabled and inactive text
    Cerceve,   // borders and grid lines
    Serit,     // ribbon panel and window face
    SeritYazi,
    Vurgu, // accent: ribbon tab row, application menu, status bar, tiles
    VurguYazi,
    SicakIz, // the background under the mouse (hot tracking)
};

// The accent colours a skin is combined with.
enum class TSkinAccent { Blue, Orange, Green, Yellow, Purple };

class TdxSkinController : public QObject {
    Q_OBJECT
public:
    // The one controller of the program; it follows the application's palette until a skin is set.
    static TdxSkinController& Instance();

    static QStringList SkinNames(); // "Office2013White", "Office2013LightGray", "Office2013DarkGray"
    static QColor AccentColor(TSkinAccent accent);
    // The named colour of the current skin (short for Instance().Color(rol)).
    static QColor Renk(TSkinRengi rol);

    // Sets the skin, its accent and the colour scheme ("Colorful" or "White") for every window and
    // repaints them. An unknown skin or scheme changes nothing and returns false.
    bool SetSkin(const QString& skinName, TSkinAccent accent, const QString& colorScheme = "Colorful");

    QString SkinName() const { return fSkinName; }
    TSkinAccent Accent() const { return fAccent; }
    QString ColorSchemeName() const { return fColorScheme; }
    bool SkinSet() const { return !fSkinName.isEmpty(); }

    QColor Color(TSkinRengi rol) const;
    // The palette a skin gives (also for a skin that is not the current one).
    static QPalette PaletteOf(const QString& skinName, TSkinAccent accent);

    // Asked for every top-level window at each switch: false keeps that window (and its children)
    // in the colours it had, e.g. the start window.
    std::function<bool(QWidget* form)> OnSkinForm;

    // Forgets the skin and restores the palette and style the application had before the first
    // SetSkin (for tests and for a fresh start of the shell).
    void Reset();

signals:
    void SkinChanged();

private:
    TdxSkinController() = default;
    QString fSkinName;
    TSkinAccent fAccent = TSkinAccent::Blue;
    QString fColorScheme = QStringLiteral("Colorful");
    bool fSaved = false;
    QPalette fOriginalPalette;
    QString fOriginalStyle;
};
