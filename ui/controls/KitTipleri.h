#pragma once
// Types the control kit shares: the shortcut actions and fill/text styles of the constants unit,
// held-key states and virtual-key codes (the codes that key texts and settings files use), the
// kit's font record, and the conversion of stored colour values to Qt colours.
#include "core/lib/RenkTipi.h"
#include "ui/controls/KodSayfasi1254.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

// The program's shortcut actions, in their stored order (one byte).
enum TTus : uint8_t {
    tuYok,
    tuMenu,
    tuYeni,
    tuKayit,
    tuFarkliKayit,
    tuSil,
    tuDetay,
    tuYazdir,
    tuBul,
    tuYardim,
    tuEntegre,
    tuEntegreAyarlari,
    tuOranlar,
    tuHesapMakinesi,
    tuFirmaListesi,
    tuCalisilanAy,
    tuMakro,
    tuSonrakiAlan,
    tuMuhUstSatir,
    tuMuhKDVBrut,
    tuMuhKDVNet,
    tuMuhEksikTutar,
    tuOncekiFirma,
    tuSonrakiFirma,
    tuAyarlar,
    tuSonrakiniBul,
    tuPersonelListesi,
    tuYazarKasaListesi,
    tuTumunuSil,
    tuMuhKDVKDV,
    tuFarkliYazdir,
    tuGonder,
    tuEkle,
    tuDuzenle,
    tuCikar,
    tuKapat,
    tuOnIzleme,
    tuDovizAl,
    tuTaksitlendir,
    tuGuvenlik,
    tuInterneteGonder,
    tuDosyalar,
    tuDigerIslemler,
};

// Gradient fill directions and caption text styles.
enum TDolguTipi : uint8_t {
    dgYok,
    dgAlta,
    dgUste,
    dgSaga,
    dgSola,
    dgDikeyOrtaya,
    dgDikeyDisari,
    dgYatayOrtaya,
    dgYatayDisari
};
enum TMetinTipi : uint8_t { mtNormal, mtKabartma, mtGirinti, mtGolgeli, mt3D };

// Vertical placement of a text or picture.
enum TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };

// Modifier keys held with a key press.
using TShiftState = uint8_t;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;
TShiftState ShiftDurumu(Qt::KeyboardModifiers m);

// Virtual-key codes of the keys the kit names.
namespace VK {
inline constexpr uint16_t Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19,
                          Capital = 20, Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36,
                          Left = 37, Up = 38, Right = 39, Down = 40, Print = 42, Insert = 45, Delete = 46,
                          Numpad0 = 96, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110,
                          Divide = 111, F1 = 112, F12 = 123, F24 = 135, NumLock = 144, Scroll = 145,
                          Apps = 93, RWin = 92;
} // namespace VK

// The one table between Qt's key codes and virtual-key codes. Keypad keys (KeypadModifier) map to
// the numeric-pad codes; the Turkish keyboard's letter keys Ğ Ç İ Ö Ü Ş to their own codes.
// 0 when a Qt key has no virtual-key code.
uint16_t VkFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The Qt key of a virtual-key code (and whether it is a keypad key); Qt::Key_unknown when none.
int QtKeyFromVk(uint16_t vk, bool* keypad = nullptr);

// Font styles as stored: bit 1 bold, 2 italic, 4 underline, 8 strike-out.
inline constexpr int fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;
inline constexpr TColor clWindowText = 0xFF000008, clBtnFace = 0xFF00000F;

// A font as the kit's settings and controls keep it: name, character set, size in points, colour
// and style bits. The character set matters only for the symbol font; Qt draws Unicode.
struct TYaziTipi {
    QString Name = QStringLiteral("Tahoma");
    int Charset = 1; // the default character set
    int Size = 8;
    TColor Color = clWindowText;
    int Style = 0;

    bool operator==(const TYaziTipi&) const = default;
    // The Qt font, with the Windows font names mapped to installed fonts.
    QFont qfont() const;
    QColor qcolor() const;
};

// An installed family for a Windows font name ("MS Sans Serif", "Tahoma", "Arial" → a sans font).
QString KurulFontAilesi(const QString& windowsName);

// A stored colour as a Qt colour: $00BBGGRR directly, a system colour through the palette.
QColor RenkQ(TColor renk);
// A Qt colour as a stored value ($00BBGGRR).
TColor RenkT(const QColor& renk);
