#pragma once
// A small painted push or check button with an optional glyph and a caption that can be
// rotated; the smart edit uses it without caption as its embedded drop-down and spin buttons.
#include "ui/controls/KitTipleri.h"

#include <QPixmap>
#include <QWidget>
#include <functional>

// Built-in glyphs of the small buttons.
enum TDugmeResmi : uint8_t {
    dr_Yok,
    dr_ListeAsagiOk,
    dr_Tarih,
    dr_TakvimSol,
    dr_TakvimSag,
    dr_Secim,
    dr_Renk,
    dr_Spin_Yukari,
    dr_Spin_Asagi
};

// The glyph picture of a built-in kind in a state (0 normal, 1 hot, 2 pressed, 3 disabled),
// named as the program's resources ("DU_TARIH01" .. "SPIN_ASAGI04"); null for dr_Yok.
QString DugmeResmiAdi(TDugmeResmi Resim, int Durum);
// The picture of a kit resource name, drawn by the program; null for an unknown name.
QPixmap KitResmi(const QString& Ad);

enum TAngle : uint8_t { angNormal, ang90, ang180, ang270 };
enum TXPControlButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TXPControlButton;

struct TXPControlButtonColors {
    TColor ActiveCaption = clBlack;
    TColor ActiveRect = 0x008000;
    TColor BtnFirst = 0;
    TColor BtnLast = 0;
    TColor Disabled = 0xFF00000F;
    TColor FocusRect = 0xFF0000;
    TColor OutRect = 0;
};

// Ends a press (wParam 1).
inline constexpr int WM_XPBUTTON_BASMA_BITTI = 1025;

class TXPControlButton : public QWidget {
    Q_OBJECT
public:
    explicit TXPControlButton(QWidget* parent = nullptr);

    int GroupIndex = 0;
    QString Caption() const { return fCaption; }
    void SetCaption(const QString& Value);
    TAngle Angle() const { return fAngle; }
    void SetAngle(TAngle Value);
    TXPControlButtonLayout Layout = blGlyphLeft;
    TXPControlButtonColors CustomColors;
    bool Checked() const { return fChecked; }
    void SetChecked(bool Value);
    bool Checkable = false;
    QPixmap Glyph() const { return fGlyph; }
    void SetGlyph(const QPixmap& Value);
    Qt::Alignment Alignment = Qt::AlignHCenter;
    TDugmeResmi OtomatikDugmeResmi() const { return fDugmeResmi; }
    void SetOtomatikDugmeResmi(TDugmeResmi Value);
    void BeginUpdate() { fUpdate = true; }
    void EndUpdate();

    std::function<void(TXPControlButton*)> OnClick;
    std::function<void(TXPControlButton*, bool Value, bool& Accept)> OnChecked;

    // 0 normal, 1 hot or pressed outside, 2 pressed over it, 3 disabled.
    int Durum() const;
    bool Pressed() const { return fPressed; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    bool event(QEvent*) override;

private:
    bool fUpdate = false;
    TAngle fAngle = angNormal;
    QString fCaption = QStringLiteral("_XPBtn_");
    bool fPressed = false;
    bool fHot = false;
    bool fMouseInside = false;
    bool fChecked = false;
    QPixmap fGlyph;
    TDugmeResmi fDugmeResmi = dr_Yok;
    void tikla();
};
