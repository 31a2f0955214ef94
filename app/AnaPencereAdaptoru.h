#pragma once
// The main window's answer to what the screen framework asks of it: the screen command's start and
// end, the progress bar, the status line, bringing a screen to the front and its commands, the
// change mark and the report's fixed variables, each handed to the window or its status bar.
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/KomutIsleyicileri.h"

class TAna;

class TAnaPencereAdaptoru final : public TAnaPencereArayuzu {
public:
    explicit TAnaPencereAdaptoru(TAna& Ana) : fAna(Ana) {}

    void FrameKomutMesaji(int WParam) override;
    void KumSaatiAciklamasiDegisti(const QString& Aciklama) override;
    void IslemDurumuBaslat(int32_t Marquee, bool MesajIsle, bool Kilitle, double Maksimum) override;
    void IslemDurumuIlerlet(bool MesajIsle, const QString& Metin, double Konum) override;
    void IslemDurumuMetni(const QString& Metin) override;
    void IslemDurumuBitir() override;
    void FrameGoster(TFrameKontrol* K, bool Goster) override;
    void FrameGosterildi(TFrameKontrol* K) override;
    void FrameKomutlariniAyarla(TFrameKontrol* K) override;
    void FrameDegisikligi(TFrameKontrol* K) override;
    void KomutSuresi(TFrameKontrol* K, TFrameKomutu Komut, int64_t Milisaniye) override;
    void BaskiSabitDegiskenleri(FrxCxReport::TfrxcxReport& Rapor) override;

private:
    TAna& fAna;
};

// What the main window gives the wings' own command handlers.
class TAnaKomutPenceresi final : public KomutIsleyicileri::TAnaPencere {
public:
    explicit TAnaKomutPenceresi(TAna& Ana) : fAna(Ana) {}

    QWidget* Pencere() override;
    QAction* Aksiyon(const QString& Ad) override;
    void EkranAc(const QString& Ad) override;
    fb::Database& Veritabani() override;
    void BildirimFlasiniKapat() override;
    QWidget* GuncellemeSayfasi() override;
    void UygulamaMenusunuKapat() override;
    void ProgramiKapat() override;
    os::SettingsStore* Ayarlar() override;

private:
    TAna& fAna;
};
