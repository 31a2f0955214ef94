#include "app/AnaBelgeEkranlari.h"

#include "app/Ana.h"
#include "modules/members/screens/Form_UyeKarti.h"
#include "modules/service/screens/Frame_Ajanda.h"

void TAnaBelgeEkranlari::YeniKayitKomutu() {
    fAna.YeniKayitKomutu();
}

// Also where no database alerter runs to report the agenda's changes.
void TAnaBelgeEkranlari::AjandaEkraniYenile() {
    AjandaOrnegi()->Hazirla();
}

int TAnaBelgeEkranlari::VarsayilanEntegreAyari() {
    return fAna.DefaultEntegerAyari;
}

void TAnaBelgeEkranlari::CariHareketleriAc(const QString& CariKodu) {
    fAna.CariHareketleriAc(CariKodu);
}

void TAnaBelgeEkranlari::CariDetayliHareketleriAc(const QString& CariKodu) {
    fAna.CariDetayliHareketleriAc(CariKodu);
}

void TAnaBelgeEkranlari::StokHareketleriAc(const QString& StokKodu, const QString& CariKodu) {
    fAna.StokHareketleriAc(StokKodu, CariKodu);
}

bool TAnaBelgeEkranlari::StokListesindenSec(const QString& Arama, QString& StokKodu) {
    return fAna.StokListesindenSec(Arama, StokKodu);
}

bool TAnaBelgeEkranlari::EFaturaMukellefiSorgula(const QString& VergiNo,
                                                 EntegratorBaglantisi::TBasitSonuc& Sonuc) {
    return fAna.EFaturaMukellefiSorgula(VergiNo, Sonuc);
}

bool TAnaBelgeEkranlari::EtiketBasimiAc(int IslemID) {
    return fAna.EtiketBasimiAc(IslemID);
}

QString TAnaBelgeEkranlari::UyeKartiTCKimlikNo() {
    return UyeKartiTcKimlikNo();
}

void TAnaBelgeEkranlari::YevmiyeKaydiGoster(int IslemID) {
    fAna.YevmiyeKaydiGoster(IslemID);
}

void TAnaBelgeEkranlari::DosyalariAc(int IslemID, int IslemKodu, const QString& BelgeNo, TDateTime Tarih) {
    fAna.DosyalariAc(IslemID, IslemKodu, BelgeNo, Tarih);
}
