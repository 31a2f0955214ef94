#pragma once
// The drop-downs of the smart edit: borderless pop-ups that open under a control, close as soon
// as they lose the activation (or on Esc / Alt+Up), and hand the chosen value back through
// Selected, a value field and a closed notification raised once.
#include "platform/types/DateTime.h"
#include "ui/controls/KitTipleri.h"
#include "ui/controls/RenkTablosu.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class TXPControlButton;

class TPopupForm : public QWidget {
    Q_OBJECT
public:
    explicit TPopupForm(QWidget* parent = nullptr);

    bool Selected = false;
    // Raised once after closing (then cleared).
    std::function<void(QWidget* Sender)> OnKapandi;

    // Shows the drop-down under Control (X, Y in its client coordinates; Alignment left, right or
    // centre against the control), or at screen position X, Y without a control.
    void Popup(QWidget* Control, int X, Qt::Alignment Alignment, int Y);
    // Fading in and out, as the desktop's menu animation setting says (read at creation).
    bool Animasyon = false;
    // The placement rule on a screen area.
    static QPoint Konum(const QRect& ekran, const QRect& kontrol, QSize boyut, int X, Qt::Alignment Alignment,
                        int Y);

protected:
    virtual void PopupHazirla() {}
    virtual void PopupGosterildi() {}
    void keyPressEvent(QKeyEvent*) override;
    void hideEvent(QHideEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void paintEvent(QPaintEvent*) override;
    // The client area inside the 2-pixel frame.
    QRect IcAlan() const { return rect().adjusted(2, 2, -2, -2); }
    void IcBoyut(int w, int h) { resize(w + 4, h + 4); }
};

// The calendar: one month page with week numbers and month buttons.
class TPopupTakvim : public TPopupForm {
    Q_OBJECT
public:
    explicit TPopupTakvim(QWidget* parent = nullptr);
    TDateTime Tarih = 0; // 0 = none
    // The highlighted day of the page.
    TDateTime TakvimTarihi() const { return fGun; }
    void SetTakvimTarihi(TDateTime Value);
    QRect GunHucresi(TDateTime Gun) const; // in widget coordinates; empty when not on the page
    static int IsoHafta(TDateTime Gun);
    // The first day shown on the page of a month (row 2, Monday).
    static TDateTime SayfaBasi(int Yil, int Ay);

protected:
    void PopupHazirla() override;
    void keyPressEvent(QKeyEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    TDateTime fGun = 0;
    TXPControlButton* fSol;
    TXPControlButton* fSag;
    QRect sayfaAlani() const;
    void ayDegistir(int fark);
    void sec();
};

class TPopupListe : public TPopupForm {
    Q_OBJECT
public:
    explicit TPopupListe(QWidget* parent = nullptr);
    QString Text;
    int ItemIndex = -1;
    QStringList Items;
    TColor RenkMetinInAktif = clBlack, RenkMetinAktif = clWhite, RenkZeminAktif = 0;
    TColor Renk = clWhite; // the list's colour
    int LineCount = 15;
    int Secili() const { return fSecili; } // the highlighted item
    int SatirBoyu() const;
    int IlkSatir() const { return fIlk; }

protected:
    void PopupHazirla() override;
    void keyPressEvent(QKeyEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    int fSecili = -1;
    int fIlk = 0;
    int satirAt(QPoint p) const;
    void secimYap(int i);
    void sec();
};

class TPopupRenk : public TPopupForm {
    Q_OBJECT
public:
    explicit TPopupRenk(QWidget* parent = nullptr);
    TColor Renk = TColor(-1);
    TRenkTablosuTipi RenkTablosuTipi = rttOffice;
    TRenkTablosu* RenkTablosu1() const { return fTablo; }

protected:
    void PopupHazirla() override;
    void keyPressEvent(QKeyEvent*) override;
    bool eventFilter(QObject*, QEvent*) override;

private:
    TRenkTablosu* fTablo;
};

// The three drop-downs of the kit, made on first use and kept for the whole run.
TPopupTakvim& PopupTakvim();
TPopupListe& PopupListe();
TPopupRenk& PopupRenk();
