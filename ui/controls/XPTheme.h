#pragma once
// The flat "XP" look of the kit: the theme manager with its named colour sets (buttons, edit
// controls, panels, group panels, navigation panels, group boxes, progress bars, highlight), the
// repaint notice that applying a theme sends to every control, the shared glyph pictures, the
// error box of the look's drawing code and the default font of XP drawing.
#include "ui/controls/DIB2.h"
#include "ui/controls/KitTipleri.h"

#include <QEvent>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QObject>
#include <exception>

enum TXPThemeSet : uint8_t { xptCustom, xptStandart, xptBlue };

struct TXPColSetEditControls {
    TColor BorderColor = 0, Color = 0;
};
struct TXPColSetControls {
    TColor BorderColor = 0, Color = 0;
};
struct TXPColSetButtons {
    TColor BtnFirst = 0, BtnLast = 0, Disabled = 0, Focused = 0;
    TColor Border = 0; // the outer frame
    TColor Active = 0, ActiveCaption = 0;
};
struct TXPColGroupPanels {
    TColor BorderColor = 0, BkgndFirst = 0, BkgndLast = 0, TitleFirst = 0, TitleLast = 0, TitleCaption = 0,
           TitleCaptionActive = 0, TitleRollButtonGlyph = 0, TitleCloseButtonGlyph = 0, TitleButtonRoll = 0,
           TitleButtonClose = 0;
};
struct TXPColNavigationPanels {
    TColor BorderColor = 0, BkgndFirst = 0, BkgndLast = 0, TitleFirst = 0, TitleLast = 0, TitleCaption = 0,
           TitleCaptionActive = 0;
};
struct TXPColGroupBoxs {
    TColor BorderColor = 0, BkgndFirst = 0, BkgndLast = 0, TitleFirst = 0, TitleLast = 0, TitleCaption = 0;
};
struct TXPColProgressBars {
    TColor BorderColor = 0, BkgndColor = 0, FillColor1 = 0, FillColor2 = 0, FillColor3 = 0;
};
struct TXPColPanels {
    TColor BorderColor = 0, BkgndFirst = 0, BkgndLast = 0;
};

// The repaint notice of a theme change, sent to every control: message 1533 with 63 and 0.
inline constexpr int WM_XPTEMA_DEGISTI = 1533;
class TXPTemaOlayi : public QEvent {
public:
    static QEvent::Type Tip() { return QEvent::Type(QEvent::User + WM_XPTEMA_DEGISTI); }
    TXPTemaOlayi() : QEvent(Tip()) {}
    int WParam = 63;
    int LParam = 0;
};

inline constexpr TColor clHighlight = 0xFF00000D, clHighlightText = 0xFF00000E;
// The edit controls' border colour variable of the look (nothing changes it).
inline constexpr TColor XPEditBorderColor = TColor(-1);

class TXPCustomThemeManager : public QObject {
    Q_OBJECT
public:
    // Fills the built-in colours and becomes the current manager.
    explicit TXPCustomThemeManager(QObject* owner = nullptr);
    ~TXPCustomThemeManager() override;

    // Always reads false; setting it (to either value) applies the theme.
    bool Apply() const { return fApply; }
    void SetApply(bool Value);
    TXPThemeSet CurrentTheme() const { return fCurrentTheme; }
    // Refills the built-in colours for the standard and blue themes and applies.
    void SetCurrentTheme(TXPThemeSet Value);
    // After the manager was read from a form: a custom theme is applied.
    void Loaded();

    TXPColSetEditControls& EditControls() { return fEditControls; }
    TXPColSetControls& Controls() { return fControls; }
    TXPColSetButtons& Buttons() { return fButtons; }
    TXPColGroupPanels& GroupPanels() { return fGroupPanels; }
    TXPColNavigationPanels& NavigationPanels() { return fNavigationPanels; }
    TXPColGroupBoxs& GroupBoxs() { return fGroupBoxs; }
    TXPColPanels& Panels() { return fPanels; }
    TXPColProgressBars& ProgressBars() { return fProgressBars; }
    TColor HighLight = clHighlight;
    TColor HighLightText = clHighlightText;

    // Sends the theme notice to every control of every window.
    void TemayiUygula();

private:
    bool fApply = false;
    TXPColSetEditControls fEditControls;
    TXPColSetControls fControls;
    TXPColSetButtons fButtons;
    TXPThemeSet fCurrentTheme = xptCustom;
    TXPColGroupPanels fGroupPanels;
    TXPColNavigationPanels fNavigationPanels;
    TXPColGroupBoxs fGroupBoxs;
    TXPColPanels fPanels;
    TXPColProgressBars fProgressBars;
    void RenkleriDoldur();
};

// The current manager (the last one made that still exists) and the default one, made on first
// use and owned by the application object.
TXPCustomThemeManager* XPThemeManager();
TXPCustomThemeManager& XPVarsayilanThemeManager();

// Every control of every top-level window gets the theme notice once, window by window, children
// in order and depth first; the windows themselves do not. An error inside a control is ignored.
// Answers the number of controls reached.
int XPTemaBildirimiGonder();

// The shared glyph pictures of the look, drawn by the program under their resource names.
struct TXPGlyphleri {
    QImage ComboGlyph;      // "XPB_COMBOGLYPH": 10 x 28, 16 colours (4 states of 10 x 7)
    QImage CheckBox;        // "XPB_CHECKBOX": 13 x 156, 256 colours (12 states of 13 x 13)
    QImage RadioButton;     // "XPB_RADIOBUTTON": 13 x 104, 256 colours (8 states of 13 x 13)
    TDib2 GroupButtonAlpha; // "XPB_GROUPBUTTONALPHA": 18 x 90, 24 bits, 5 vertical glyphs
};
const TXPGlyphleri& XPGlyphleri();
// A glyph picture of the look by resource name; null for an unknown name.
QImage XPResmi(const QString& Ad);

// Fills a rectangle with a two-colour gradient, top to bottom or left to right.
void XPGradyanDoldur(class QPainter& Canvas, const QRect& Alan, TColor Ilk, TColor Son, bool Dikey = true);

// The error box of the look's drawing code (not the application's handler).
class TXPGenelHataDenetimi {
public:
    // "Hata: " and the look's error text in a box titled "Hata".
    void AppExcept(QObject* Sender, const std::exception& E);
    static QString Mesaj();
};
// The look's error text (empty; nothing sets it).
QString& XPHataMetni();

// The default font of XP drawing: Arial 8, or the system's font on a Japanese system.
struct TXPVarsayilanYazi {
    QString Ad;
    int Boyut = 8;
};
TXPVarsayilanYazi XPVarsayilanYazi(QLocale::Language Dil, const QFont& SistemFontu);
