/*
 * Forwards the calls of the screen framework and of the command handlers to the main window TAna.
 * TAnaPencereAdaptoru sends progress, status text, change marks and command times to the status
 * line, and the showing of screens, their commands and the report variables to the window itself.
 * TAnaKomutPenceresi gives command handlers the window's actions, database, menu and settings.
 * Both keep just a reference to TAna, so the window must outlive them.
 */
#include "app/AnaPencereAdaptoru.h"

#include "app/Ana.h"
#include "app/Bildirimler.h"
#include "platform/ui/Backstage.h"

void TAnaPencereAdaptoru::FrameKomutMesaji(int WParam) {
    fAna.FrameKomutMesaji(WParam);
}

void TAnaPencereAdaptoru::KumSaatiAciklamasiDegisti(const QString& Aciklama) {
    fAna.DurumSatiri().KumSaatiAciklamasiDegisti(Aciklama);
}

void TAnaPencereAdaptoru::IslemDurumuBaslat(int32_t Marquee, bool MesajIsle, bool Kilitle, double Maksimum) {
    fAna.DurumSatiri().IslemDurumuBaslat(Marquee, MesajIsle, Kilitle, Maksimum);
}

void TAnaPencereAdaptoru::IslemDurumuIlerlet(bool MesajIsle, const QString& Metin, double Konum) {
    fAna.DurumSatiri().IslemDurumuIlerlet(MesajIsle, Metin, Konum);
}

void TAnaPencereAdaptoru::IslemDurumuMetni(const QString& Metin) {
    fAna.DurumSatiri().IslemDurumuMetni(Metin);
}

void TAnaPencereAdaptoru::IslemDurumuBitir() {
    fAna.DurumSatiri().IslemDurumuBitir();
}

void TAnaPencereAdaptoru::FrameGoster(TFrameKontrol* K, bool Goster) {
    fAna.FrameGoster(K, Goster);
}

void TAnaPencereAdaptoru::FrameGosterildi(TFrameKontrol* K) {
    fAna.FrameGosterildi(K);
}

void TAnaPencereAdaptoru::FrameKomutlariniAyarla(TFrameKontrol* K) {
    fAna.FrameKomutlariniAyarla(K);
}

// The screen is not passed on: the status line refreshes its indicator without being told which
// one changed.
void TAnaPencereAdaptoru::FrameDegisikligi(TFrameKontrol*) {
    fAna.DurumSatiri().DegisiklikGostergesi();
}

void TAnaPencereAdaptoru::KomutSuresi(TFrameKontrol*, TFrameKomutu Komut, int64_t Milisaniye) {
    fAna.DurumSatiri().KomutSuresiniGoster(Komut, Milisaniye);
}

void TAnaPencereAdaptoru::BaskiSabitDegiskenleri(FrxCxReport::TfrxcxReport& Rapor) {
    fAna.BaskiOnIzlemeSabitDegiskenler(&Rapor);
}

QWidget* TAnaKomutPenceresi::Pencere() {
    return &fAna;
}

QAction* TAnaKomutPenceresi::Aksiyon(const QString& Ad) {
    return fAna.Komutlar().Aksiyon(Ad);
}

void TAnaKomutPenceresi::EkranAc(const QString& Ad) {
    fAna.EkranAc(Ad);
}

fb::Database& TAnaKomutPenceresi::Veritabani() {
    return fAna.Veritabani();
}

// Bildirimler() can be null, and then there is no flash to close.
void TAnaKomutPenceresi::BildirimFlasiniKapat() {
    if (TBildirimler* b = fAna.Bildirimler()) b->FlashKapat();
}

QWidget* TAnaKomutPenceresi::GuncellemeSayfasi() {
    return fAna.AnaMenu().bstabGuncelle();
}

// The menu may not exist or may be closed already; Close is called just for one that is showing.
void TAnaKomutPenceresi::UygulamaMenusunuKapat() {
    if (fAna.AnaMenu().UygulamaMenusu() && fAna.AnaMenu().UygulamaMenusu()->IsShowing())
        fAna.AnaMenu().UygulamaMenusu()->Close();
}

// The window is hidden first, so it is off the screen while the closing work runs.
void TAnaKomutPenceresi::ProgramiKapat() {
    fAna.hide();
    fAna.ProgramiKapat();
}

os::SettingsStore* TAnaKomutPenceresi::Ayarlar() {
    return fAna.Ortam().Ayarlar;
}
