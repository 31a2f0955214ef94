#pragma once
// The main window's colour theme: the user's theme number and style give the skin, the ribbon's
// style and accent, the colours of the window's own parts and the grids' style sheets.
#include <QColor>
#include <memory>

class QLabel;
class QTextBrowser;
class QWidget;
class TAna;
struct TcxGridTableViewStyleSheet;

class TAnaTema final {
public:
    // The window's parts the theme paints besides the window itself.
    struct TBoyanacaklar {
        QWidget* BaslikCubugu = nullptr;
        QLabel* Baslik = nullptr;
        QTextBrowser* HizliYardim = nullptr;
        QLabel* DegisiklikUyarisi = nullptr;
        QWidget* CalismaAlani = nullptr;
        QWidget* FrameAcilmaAlani = nullptr;
    };

    // The grids' style sheets are the program's while the theme lives.
    explicit TAnaTema(TAna& Ana);
    ~TAnaTema();

    void TemayiUygula();
    // The settings the theme follows: the change tracking (43) and the lira rounding (95).
    void AyarlardanTemaSecildi();
    TcxGridTableViewStyleSheet* GridStili() const { return fGridStili.get(); }

    TBoyanacaklar Boyanacaklar;
    QColor TemaZeminRengi, TemaYazirengi;
    int TemaNo = 0;
    bool TLYuvarlama = false; // setting 95
    QColor BelirginAlanRengi, ZorunluAlanRengi, PencereBasligiRengi;

private:
    TAna& fAna;
    std::unique_ptr<TcxGridTableViewStyleSheet> fGridStili, fGridStiliBanded;
};
