#pragma once
// The main window's application menu: the account page (who is logged in where, whether the
// communication server listens), the print, settings and update tabs the subsystems fill, the home
// page and exit buttons.
#include <functional>

class QLabel;
class TAna;
class TdxRibbonBackstageView;
class TdxRibbonBackstageViewTabSheet;

class TAnaUygulamaMenusu final {
public:
    // Makes the menu on the window's ribbon.
    explicit TAnaUygulamaMenusu(TAna& Ana);

    TdxRibbonBackstageView* UygulamaMenusu() const { return fMenu; }
    TdxRibbonBackstageViewTabSheet* bstabHesap() const { return fBsHesap; }
    TdxRibbonBackstageViewTabSheet* bstabYazdir() const { return fBsYazdir; }
    TdxRibbonBackstageViewTabSheet* bstabAyarlar() const { return fBsAyarlar; }
    TdxRibbonBackstageViewTabSheet* bstabGuncelle() const { return fBsGuncelle; }
    void UygulamaMenusuTabChanged(TdxRibbonBackstageViewTabSheet* Sekme);
    // The logged-in user and the firm-year's file on the account page.
    void HesapBilgisiniGoster();
    void IletisimSunucusuAcik(bool Acik);

    // The parts the settings and update forms put into their tabs (built by their subsystems).
    std::function<void(int)> AyarlarCalistir, GuncellemeCalistir;
    std::function<void()> AyarlarKapat;

private:
    TAna& fAna;
    TdxRibbonBackstageView* fMenu = nullptr;
    TdxRibbonBackstageViewTabSheet *fBsHesap = nullptr, *fBsYazdir = nullptr, *fBsAyarlar = nullptr,
                                   *fBsGuncelle = nullptr;
    QLabel* fHesapBilgisi = nullptr;
    QLabel* fIletisimSunucusuDurumu = nullptr;
};
