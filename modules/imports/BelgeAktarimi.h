#pragma once
// Received orders from a workbook or text file through a template: every line with a date is one
// document with one stock line. Before the write every row is matched to a current account and a
// stock card (the missing ones are made), and its amounts are completed from what the file gives
// (a total with VAT, or a quantity and a unit price); each document is then stored in one
// transaction through the document save chain.
#include "modules/imports/AktarimOrtak.h"

namespace BelgeAktarimi {

constexpr int ikAlinanSiparis = 17;
inline const QString BelgeTuruMetni = QStringLiteral("Alınan Sipariş");

// The 40 fields: 24 fixed, then the names the settings give the special codes, amounts and dates.
QStringList SablonAlanlari();
// The number of a currency code ("eur" 4 …); "TL", "TRY" and unknown codes 0.
int DovizCinsiNo(const QString& Kod);

struct TBelgeSatiri {
    int SatirNo = 0;
    TDateTime Tarih;
    QString BelgeNo, Aciklama;
    QString CariKodu, CariUnvani, CariAdresi, CariIl, CariIlce, CariVergiDairesi, CariTcNo, CariVergiNo,
        CariTelefon, CariCepTelefonu, CariEPosta;
    int DovizCinsi = 0;
    QString StokKodu, StokAdi;
    double Miktar = 0, BirimFiyat = 0;
    Currency ToplamTutar, IskontoTutar, AraToplam, KdvTutar, GenelToplam;
    QString OzelKod[10];
    Currency OzelTutar[3];
    TDateTime OzelTarih[3];
    double StokKdvOrani = 0; // set by the match
};

TBelgeSatiri SatirCevir(const QList<Variant>& d);
// Only lines whose first field is a date (a header line drops out by itself).
std::vector<TBelgeSatiri> DosyaOku(const Kitaplik::TSablonKaydi& Sablon, const QString& DosyaAdi);

// Rows that cannot become a document: neither an account key nor a title, neither a stock code
// nor a stock name.
std::vector<AktarimOrtak::TSatirHatasi> Denetle(const std::vector<TBelgeSatiri>& Satirlar,
                                                bool HesapKoduVergiTcNo);

// "Hesapları Kontrol Et": each row's account (by its key, or by its title) and stock card (by a
// code of the card, or by its name), made when there is none or more than one; the row takes the
// codes, names and the card's sales VAT rate. KdvOrani: the rate of a card it makes. Returns the
// number of cards made.
int HesaplariKontrolEt(fb::Database& Db, std::vector<TBelgeSatiri>& Satirlar, bool HesapKoduVergiTcNo,
                       double KdvOrani);
// "Belgeleri Hesapla": net, VAT, gross and unit price from the general total, or the totals from
// quantity and price.
void Hesapla(TBelgeSatiri& Satir);
void BelgeleriHesapla(std::vector<TBelgeSatiri>& Satirlar);

struct TAktarimSonucu {
    int Yazilan = 0;
    bool Durduruldu = false;
};
// Writes every row with an account and a date as its own document; a failure is raised after
// that document's rollback, the ones before it staying.
TAktarimSonucu Aktar(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<TBelgeSatiri>& Satirlar, const AktarimOrtak::TIlerleme& Ilerleme = {});

} // namespace BelgeAktarimi
