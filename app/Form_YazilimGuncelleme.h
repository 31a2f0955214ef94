#pragma once
// The update dialog "Yazılım Güncelleme": what the newer releases bring, and the download of the
// newest setup program, which starts only after its signature holds.
#include "app/YazilimGuncelleme.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

class TYazilimGuncelleme_Sanal : public QDialog {
public:
    explicit TYazilimGuncelleme_Sanal(TGuncellemeAyarlari Ayarlar, QWidget* parent = nullptr);

    void GuncellemeListesiniDoldur();
    void GuncellemeyiBaslat(); // "&Güncellemeyi Başlat"

    TYazilimGuncelleyici Guncelleyici;
    QTreeWidget* SonDegisiklikler() const { return fListe; }
    QLabel* lblYapilmayan() const { return fYapilmayan; }
    QLabel* lblDurum() const { return fDurum; }
    QPushButton* btnBaslat() const { return fBaslat; }

private:
    QTreeWidget* fListe;
    QLabel *fMevcut, *fYapilmayan, *fDurum;
    QGroupBox *fBilgi, *fDurumGrubu;
    QCheckBox* fYonetici;
    QPushButton* fBaslat;
};

// Shows the free dialog modally, after reading the release notes again (tests replace it).
extern std::function<void(TYazilimGuncelleme_Sanal&)> YazilimGuncellemeModalGoster;
