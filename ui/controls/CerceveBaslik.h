#pragma once
// The caption band: a label that paints frame lines on chosen sides, a margin and its text with
// the kit's text drawing (any angle, character and line spacing), optionally formatted as a phone
// number, tax number, number or amount, and that can blink its text in a warning colour.
#include "ui/controls/KitTipleri.h"

#include <QLabel>

class QTimer;

enum TCerceveKenari : uint8_t { ckSol, ckUst, ckSag, ckAlt };
using TCerceveKenarliklari = uint8_t; // bit n for side n
constexpr TCerceveKenarliklari CK(TCerceveKenari k) {
    return TCerceveKenarliklari(1u << k);
}
inline constexpr TCerceveKenarliklari ckDortYan = CK(ckSol) | CK(ckUst) | CK(ckSag) | CK(ckAlt);

enum TCerceveBaslikBicimi : uint8_t {
    cbMetin,
    cbTelefon,
    cbVergiNo,
    cbSayi,
    cbSayi_SifirGoster,
    cbParasal,
    cbParasal_SifirGoster
};

// The frame-line pen: colour, style and width (the number of one-pixel lines per side).
struct TCizgi {
    TColor Color = clBlack;
    Qt::PenStyle Style = Qt::SolidLine;
    int Width = 1;
    bool operator==(const TCizgi&) const = default;
};

// The text a band draws for a caption in a format.
QString CerceveBaslikMetni(const QString& Caption, TCerceveBaslikBicimi Bicim);

class TCerceveBaslik : public QLabel {
    Q_OBJECT
public:
    explicit TCerceveBaslik(QWidget* parent = nullptr);

    static constexpr int IkazAraligi = 500; // ms between two blink phases

    const TCizgi& Cizgi() const { return fCizgi; }
    void SetCizgi(const TCizgi& Value);
    int KenarBoslugu() const { return fKenarBoslugu; }
    void SetKenarBoslugu(int Value);
    QString Caption() const { return fCaption; }
    void SetCaption(const QString& Value);
    bool Ikaz() const { return fIkaz; }
    void SetIkaz(bool Value);
    TColor IkazRengi() const { return fIkazRengi; }
    void SetIkazRengi(TColor Value);
    int Aci() const { return fAci; }
    void SetAci(int Value);
    bool SabitKarakterAraligi() const { return fSabitKarakterAraligi; }
    void SetSabitKarakterAraligi(bool Value);
    float KarakterAraligi() const { return fKarakterAraligi; }
    void SetKarakterAraligi(float Value);
    float SatirAraligi() const { return fSatirAraligi; }
    void SetSatirAraligi(float Value);
    TCerceveBaslikBicimi Bicim() const { return fBicim; }
    void SetBicim(TCerceveBaslikBicimi Value);
    TCerceveKenarliklari Kenarliklar() const { return fKenarliklar; }
    void SetKenarliklar(TCerceveKenarliklari Value);

    // The label properties the band publishes.
    bool Transparent() const { return fTransparent; }
    void SetTransparent(bool Value);
    bool AutoSize() const { return fAutoSize; }
    void SetAutoSize(bool Value);
    Qt::Alignment Alignment() const { return alignment() & Qt::AlignHorizontal_Mask; }
    void SetAlignment(Qt::Alignment Value);
    Qt::Alignment Layout() const { return alignment() & Qt::AlignVertical_Mask; }
    void SetLayout(Qt::Alignment Value);
    bool Wordwrap() const { return wordWrap(); }
    void SetWordwrap(bool Value);
    TColor Color() const { return fColor; }
    void SetColor(TColor Value);
    // The font colour; a system colour follows the skin's palette.
    TColor FontRengi() const { return fFontRengi; }
    void SetFontRengi(TColor Value);

    // The blink phase: 1 while the warning colour is shown (1 at creation).
    uint8_t IkazDurumu() const { return fIkazDurumu; }
    // The blink timer; null outside the warning state.
    QTimer* Timer() const { return fTimer; }
    // The text as drawn (Caption formatted by Bicim) and the rectangle it is drawn into.
    QString BicimliMetin() const { return CerceveBaslikMetni(fCaption, fBicim); }
    QRect MetinAlani() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TCizgi fCizgi;
    TCerceveKenarliklari fKenarliklar = ckDortYan;
    int fKenarBoslugu = 0;
    QString fCaption;
    int fAci = 0;
    bool fSabitKarakterAraligi = false;
    float fKarakterAraligi = 0;
    float fSatirAraligi = 0;
    bool fIkaz = false;
    TColor fIkazRengi = 0x0000FF; // red
    uint8_t fIkazDurumu = 1;
    QTimer* fTimer = nullptr; // owned (a child)
    TCerceveBaslikBicimi fBicim = cbMetin;
    bool fTransparent = false;
    bool fAutoSize = true;
    TColor fColor = 0xFF00000F; // the button face
    TColor fFontRengi = clWindowText;

    void IkazAdimi();
    void MetniYenile();
};
