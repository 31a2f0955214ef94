#pragma once
// The screens' framed panel, painted in the skin's colours, with an optional elliptic or
// rounded-corner window shape; and the Turkish upper-case conversion of the older screens.
#include "ui/controls/KitTipleri.h"

#include <QImage>
#include <QWidget>
#include <functional>

enum TBicim : uint8_t { tpbNormal, tpbEliptik, tpbYuvarlakKose };
enum TCerceveSekli : uint8_t { tcs3D, tcsGirinti };

class TMurvaPanel : public QWidget {
    Q_OBJECT
public:
    explicit TMurvaPanel(QWidget* parent = nullptr);

    int Cerceve() const { return fCerceve; }
    void SetCerceve(int Value);
    bool Yatay = true, Dikey = true;
    int BorderWidth() const { return fBorderWidth; }
    void SetBorderWidth(int Value);
    TBicim Bicim() const { return fBicim; }
    void SetBicim(TBicim Value);
    int KoseYuvalagi() const { return fKoseYuvalagi; }
    void SetKoseYuvalagi(int Value);
    void SetTazele(bool) { SekilUygula(); }
    bool Tazele() const { return false; }
    TColor Color() const { return fColor; }
    void SetColor(TColor Value);
    void SetParentColor(bool Value);
    TCerceveSekli CerceveSekli = tcs3D;
    bool Gecirgen = false, ParentColorCerceve = false;
    QImage ZeminResmi;
    int Tag1 = 0, Tag2 = 0;
    std::function<void(TMurvaPanel*)> OnMouseEnter, OnMouseExit;

    void SekilUygula();
    // True when the frame is wanted.
    bool CerceveVar() const { return (Yatay || Dikey) && fCerceve >= 1 && fBorderWidth != 0; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    int fCerceve = 3;
    int fBorderWidth = 0;
    TBicim fBicim = tpbNormal;
    int fKoseYuvalagi = 0;
    TColor fColor = 0xFF00000F;
};

// Turkish upper case: ğ ı i ü ş ö ç to Ğ I İ Ü Ş Ö Ç, a-z to A-Z, everything else unchanged.
QString TurkceBuyukHarf(const QString& Metin);

class TCustomSpecialEdit;

// A text control of the older record-file screens: a text, a zero-display flag and possibly an
// inner smart edit.
class TEskiMetinKontrolu {
public:
    virtual ~TEskiMetinKontrolu() = default;
    virtual QString Metin() const = 0;
    virtual void SetMetin(const QString& Metin) = 0;
    virtual bool SifirGoster() const = 0;
    virtual TCustomSpecialEdit* IcAlan() const { return nullptr; }
    virtual void Yenile() {}
};

// Puts the text upper-cased into the control and its inner smart edit; "0" shows empty unless
// the control displays zeros.
void BuyukHarfMetinAta(TEskiMetinKontrolu& Kontrol, const QString& Metin);
