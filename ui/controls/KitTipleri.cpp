/*
 * Translates between Qt's values and the ones the kit stores, in both directions: keys to
 * virtual-key codes, font records and colours to Qt objects, and code page 1254 bytes to Unicode
 * text. Both key functions settle the regular ranges by arithmetic and search one shared table for
 * the rest, so a table entry serves both directions. The text functions likewise share one
 * byte-to-character mapping, which the encoder searches in reverse. Apart from the font family
 * list, which is read once, nothing is remembered between calls.
 */
#include "ui/controls/KitTipleri.h"

#include "core/lib/MURCONST.h"

#include <QFontDatabase>
#include <array>
#include <utility>

// Modifiers other than these three, such as Meta, are dropped. Ctrl+Shift gives 4 | 1 = 5.
TShiftState ShiftDurumu(Qt::KeyboardModifiers m) {
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    if (m & Qt::AltModifier) s |= ssAlt;
    return s;
}

namespace {

// Qt key ↔ virtual-key code, for every key that is not a plain letter or digit.
constexpr std::array<std::pair<int, uint16_t>, 41> kTusTablosu{{
    {Qt::Key_Backspace, VK::Back},
    {Qt::Key_Tab, VK::Tab},
    {Qt::Key_Backtab, VK::Tab},
    {Qt::Key_Return, VK::Return},
    {Qt::Key_Enter, VK::Return},
    {Qt::Key_Shift, VK::Shift},
    {Qt::Key_Control, VK::Control},
    {Qt::Key_Alt, VK::Menu},
    {Qt::Key_Pause, VK::Pause},
    {Qt::Key_CapsLock, VK::Capital},
    {Qt::Key_Escape, VK::Escape},
    {Qt::Key_Space, VK::Space},
    {Qt::Key_PageUp, VK::Prior},
    {Qt::Key_PageDown, VK::Next},
    {Qt::Key_End, VK::End},
    {Qt::Key_Home, VK::Home},
    {Qt::Key_Left, VK::Left},
    {Qt::Key_Up, VK::Up},
    {Qt::Key_Right, VK::Right},
    {Qt::Key_Down, VK::Down},
    {Qt::Key_Print, VK::Print},
    {Qt::Key_Insert, VK::Insert},
    {Qt::Key_Delete, VK::Delete},
    {Qt::Key_NumLock, VK::NumLock},
    {Qt::Key_ScrollLock, VK::Scroll},
    {Qt::Key_Menu, VK::Apps},
    {Qt::Key_Super_R, VK::RWin},
    {Qt::Key_Asterisk, VK::Multiply},
    {Qt::Key_Plus, 187},
    {Qt::Key_Minus, 189},
    {Qt::Key_Comma, 188},
    {Qt::Key_Period, 190},
    {Qt::Key_Slash, VK::Divide},
    {Qt::Key_QuoteDbl, 192},
    {0x011E, 186} /* Ğ */,
    {0x00C7, 191} /* Ç */,
    {0x0130, 219} /* İ */,
    {0x00D6, 220} /* Ö */,
    {0x00DC, 221} /* Ü */,
    {0x015E, 222} /* Ş */,
    {Qt::Key_Clear, 12},
}};

} // namespace

// The keypad cases come first because Qt reports the same key code for both blocks and tells them
// apart only by the modifier: 5 gives 53 on the main row and 96 + 5 = 101 on the keypad. Keypad
// keys without a case of their own, such as Enter or Home, fall through to the common rules.
uint16_t VkFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return uint16_t(VK::Numpad0 + (qtKey - Qt::Key_0));
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return VK::Multiply;
        case Qt::Key_Plus:
            return VK::Add;
        case Qt::Key_Minus:
            return VK::Subtract;
        case Qt::Key_Slash:
            return VK::Divide;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return VK::Decimal;
        default:
            break;
        }
    }
    // For letters and digits Qt's code and the virtual-key code are both the upper-case ASCII
    // value, so no table entry is needed.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return uint16_t(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return uint16_t(VK::F1 + (qtKey - Qt::Key_F1));
    for (const auto& [q, vk] : kTusTablosu)
        if (q == qtKey) return vk;
    return 0;
}

// Where several Qt keys share a code, the first table entry wins: 9 comes back as Key_Tab, not
// Key_Backtab, and 13 as Key_Return, not Key_Enter. Reordering the table therefore changes this
// result.
int QtKeyFromVk(uint16_t vk, bool* keypad) {
    if (keypad) *keypad = false;
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;
    if (vk >= VK::F1 && vk <= VK::F24) return Qt::Key_F1 + (vk - VK::F1);
    if (vk >= VK::Numpad0 && vk <= VK::Numpad0 + 9) {
        if (keypad) *keypad = true;
        return Qt::Key_0 + (vk - VK::Numpad0);
    }
    // These codes belong to the keypad, so the flag is set along with the key. Decimal comes back
    // as the comma even if it was made from a keypad period.
    switch (vk) {
    case VK::Multiply:
    case VK::Add:
    case VK::Subtract:
    case VK::Decimal:
        if (keypad) *keypad = true;
        return vk == VK::Multiply   ? Qt::Key_Asterisk
               : vk == VK::Add      ? Qt::Key_Plus
               : vk == VK::Subtract ? Qt::Key_Minus
                                    : Qt::Key_Comma;
    default:
        break;
    }
    for (const auto& [q, v] : kTusTablosu)
        if (v == vk) return q;
    return Qt::Key_unknown;
}

QString KurulFontAilesi(const QString& windowsName) {
    // Read at the first call and kept for the life of the process. The font database needs the
    // application object, so that call must come after its creation.
    static const QStringList families = QFontDatabase::families();
    if (families.contains(windowsName)) return windowsName;
    const QString n = windowsName.toLower();
    if (n.contains(u"mono") || n == u"courier new" || n == u"courier" || n == u"fixedsys" || n == u"terminal")
        return QStringLiteral("DejaVu Sans Mono");
    // The "sans" test keeps "MS Sans Serif", which also contains "serif", out of the serif branch.
    if (n.contains(u"serif") && !n.contains(u"sans")) return QStringLiteral("DejaVu Serif");
    if (n == u"times new roman" || n == u"roman") return QStringLiteral("DejaVu Serif");
    // MS Sans Serif, Tahoma, Arial, Verdana and the others: the sans face.
    return QStringLiteral("DejaVu Sans");
}

QFont TYaziTipi::qfont() const {
    QFont f(KurulFontAilesi(Name));
    // Qt accepts only point sizes above zero, so a zero or negative stored size becomes 8.
    f.setPointSize(Size > 0 ? Size : 8);
    f.setBold(Style & fsBold);
    f.setItalic(Style & fsItalic);
    f.setUnderline(Style & fsUnderline);
    f.setStrikeOut(Style & fsStrikeOut);
    return f;
}

QColor TYaziTipi::qcolor() const {
    return RenkQ(Color);
}

QColor RenkQ(TColor renk) {
    // Resolved first, so that the masks below work on plain channel values. Red is the low byte:
    // 0x00FF8000 gives red 0, green 128, blue 255.
    const TColor rgb = MURCONST::RenkRGB(renk);
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// Alpha is dropped. Pure red gives 0x0000FF and pure blue 0xFF0000.
TColor RenkT(const QColor& renk) {
    return TColor(renk.red()) | (TColor(renk.green()) << 8) | (TColor(renk.blue()) << 16);
}

namespace {

// Code page 1254 from 0x80 to 0x9F (0 = unassigned: read as the control character of that number, so
// the byte survives a round trip); 0xA0..0xFF are Latin-1 but for six letters.
constexpr char16_t kCp1254Ust[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};

// Gives a different character for each of the 256 bytes, which lets Cp1254Bayt find at most one
// match.
char16_t cp1254Karakter(uint8_t b) {
    if (b < 0x80) return b;
    if (b < 0xA0) return kCp1254Ust[b - 0x80] ? kCp1254Ust[b - 0x80] : char16_t(b);
    switch (b) {
    case 0xD0:
        return 0x011E; // Ğ
    case 0xDD:
        return 0x0130; // İ
    case 0xDE:
        return 0x015E; // Ş
    case 0xF0:
        return 0x011F; // ğ
    case 0xFD:
        return 0x0131; // ı
    case 0xFE:
        return 0x015F; // ş
    default:
        return b;
    }
}

} // namespace

QString Cp1254Metin(const QByteArray& bytes) {
    QString s;
    // Each byte becomes exactly one UTF-16 unit, so this length is final.
    s.reserve(bytes.size());
    for (char c : bytes)
        s.append(QChar(cp1254Karakter(uint8_t(c))));
    return s;
}

QByteArray Cp1254Bayt(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        char b = '?';
        if (u < 0x80) {
            b = char(u);
        } else {
            for (int i = 0x80; i <= 0xFF; ++i)
                if (cp1254Karakter(uint8_t(i)) == u) {
                    b = char(i);
                    break;
                }
        }
        out.append(b);
    }
    return out;
}
