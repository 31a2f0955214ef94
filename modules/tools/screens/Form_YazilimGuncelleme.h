#pragma once
// The update dialog "Yazılım Güncelleme": what the newer releases bring, and the download of the
// newest setup program, which starts only after its signature holds.
#include "modules/tools/YazilimGuncelleme.h"

#include <QDialog>
#include <QElapsedTimer>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class TYazilimGuncelleme_Sanal : public QDialog {
public:
    explicit TYazilimGuncelleme_Sanal(TGuncellemeAyarlari Ayarlar, QWidget* parent = nullptr);

    // False, after the "İNTERNET ERİŞİMİ YOK" message, when the system has no internet connection.
    static bool InternetErisimiVar();

    void GuncellemeListesiniDoldur();
    void GuncellemeyiBaslat(); // "&Güncellemeyi Başlat"
    void Kapat();              // "&Kapat": a running download stops

    // Inside the application menu "&Kapat" closes the menu (the main window sets it).
    std::function<void()> UygulamaMenusunuKapat;
    // Once the checked setup has started: the main window hides and the program ends.
    std::function<void()> ProgramiSonlandir;

    TYazilimGuncelleyici Guncelleyici;
    QTreeWidget* SonDegisiklikler() const { return fListe; }
    QLabel* lblYapilmayan() const { return fYapilmayan; }
    QLabel* lblDurum() const { return fDurum; }
    QPushButton* btnBaslat() const { return fBaslat; }
    QProgressBar* IndirmeDurumu() const { return fIndirme; }

private:
    void IlerlemeGoster(int64_t Alinan, int64_t Toplam);

    QTreeWidget* fListe;
    QProgressBar* fIndirme;
    QWidget* fIndirmeSatiri;
    QLabel *fMevcut, *fYapilmayan, *fDurum;
    QGroupBox *fBilgi, *fDurumGrubu;
    QCheckBox* fYonetici;
    QPushButton* fBaslat;
    QElapsedTimer fSure;
    int64_t fSonGosterim = -1;
};

// The status line while downloading: "İndirilen: 1 234 Kb / 5 678 Kb   %:  22   Hız: ..." with the
// speed in Kbps and the time since the start as hh:mm:ss.
QString IndirmeDurumMetni(int64_t Alinan, int64_t Toplam, int64_t GecenMs);

// Whether the system reports an internet connection (tests replace it).
extern std::function<bool()> GuncellemeInternetKontrolu;

// Shows the free dialog modally, after reading the release notes again (tests replace it).
extern std::function<void(TYazilimGuncelleme_Sanal&)> YazilimGuncellemeModalGoster;
