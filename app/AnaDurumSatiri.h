#pragma once
// The main window's status bar: the idle notice, today's rate, the unsaved-changes band, the last
// command's duration and the progress bar with its "İptal", and the hint balloon beside a field.
#include "ui/framework/MurvaFrames.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
class TAna;

class TAnaDurumSatiri final {
public:
    explicit TAnaDurumSatiri(TAna& Ana);

    QLabel* DurumPaneli(int No) const;
    QLabel* DegisiklikUyarisi() const { return fDegisiklikUyarisi; }
    QProgressBar* pIslemDurumu() const { return fIlerleme; }
    QPushButton* btnIslemIptal() const { return fIptal; }

    // ---- progress ----
    void IslemDurumuBaslat(int32_t Marquee, bool MesajIsle, bool Kilitle, double Maksimum);
    void IslemDurumuMaksimum(double Maksimum);
    void IslemDurumuIlerlet(bool MesajIsle, const QString& Metin, double Konum);
    void IslemDurumuMetni(const QString& Metin);
    void IslemDurumuBitir();
    int Topluilerle = 0;
    // Whether the last step moved the bar (the messages were pumped then).
    bool SonAdimGuncelledi() const { return fSonAdimGuncelledi; }

    // ---- what the screen framework tells ----
    void KumSaatiAciklamasiDegisti(const QString& Aciklama);
    void DegisiklikGostergesi();
    void KomutSuresiniGoster(TFrameKomutu Komut, int64_t Milisaniye);

    // ---- the hint balloon ----
    void IpucuBalonuGoster(QWidget* Kontrol, const QString& Ipucu, const QString& Baslik,
                           int MaksimumGenislik);
    void IpucuBalonunuGizle();

private:
    TAna& fAna;
    QLabel* fPaneller[6] = {};
    QLabel* fDegisiklikUyarisi = nullptr;
    QProgressBar* fIlerleme = nullptr;
    QPushButton* fIptal = nullptr;
    QFrame* fBalon = nullptr;
    bool fSonAdimGuncelledi = false;
};
