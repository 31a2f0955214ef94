#include "app/AnaHesapSecici.h"

#include "app/Ana.h"

void TAnaHesapSecici::HesapListesi(uint8_t Defter, MurvaExpress::TvxFilterHesapKoduProperties* P) {
    fAna.HesapListesi(Defter, P);
}

void TAnaHesapSecici::HesapBul(uint8_t Defter, const QString& Kod, const QString& FirmaKodu,
                               VxHesapPlaniHesapBilgisi& Bilgi, int Yil) {
    fAna.HesapBul(Defter, Kod, FirmaKodu, Bilgi, Yil);
}

bool TAnaHesapSecici::HesapAc(QWidget* Sahip, QString& Kod) {
    return fAna.HesapAcmaOnerisi(Sahip, Kod);
}

void TAnaHesapSecici::HesapKoduDugmesi(TcxCustomEdit* Editor, int DugmeIndeksi) {
    fAna.HesapKoduDugmesi(Editor, DugmeIndeksi, 0);
}
