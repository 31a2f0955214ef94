#pragma once
// The expense slip: several expenses booked at once, each line charging one expense account with a
// net amount and its VAT and paid from a cash box or a bank account. The slip is one document of
// kind 125: its header and, for every line, a payment row on the cash box or bank and an expense
// row carrying the VAT — all payment rows first, then all expense rows, each in line order.
#include "modules/documents/BelgeZinciri.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace fb {
class Database;
}

namespace GiderFisi {

inline constexpr int IslemKodu = 125;
inline const QString GridBasligi = QStringLiteral("GİDER FİŞİ");

struct TGiderSatiri {
    QString GiderKodu, GiderAdi;
    Currency KdvOrani;
    TDateTime Tarih;
    QString BelgeNo, Aciklama;
    Currency Tutar, Kdv, Toplam; // net, VAT, gross
    QString KasaKodu, BankaKodu;
    // Nothing typed at all: the empty line the grid keeps for entry.
    bool Bos() const;
};

// The column the user changed on a line.
enum TDegisenSutun { dsTutar, dsKdv, dsToplam, dsDiger };
// Net changed: VAT from the rate, gross = net + VAT; VAT changed: gross = net + VAT; gross
// changed: net = gross without VAT at the rate, VAT = gross − net. Every result to the kuruş.
void SatiriHesapla(TGiderSatiri& Satir, TDegisenSutun Sutun);

struct TFisBasligi {
    TDateTime FisTarihi;
    QString FisNo, Aciklama, TakipNo;
    TDateTime IslemTarihi, OzelTarih1, OzelTarih2;
    Currency OzelTutar1, OzelTutar2;
    QString OzelKod[10];
    bool Entegre = true; // "Entegre": "Hayır" stores "H", anything else "E"
};

struct TToplamlar {
    Currency Tutar, Kdv, Genel;
};
TToplamlar Toplamlar(const QList<TGiderSatiri>& Satirlar);

// The cells the line checks name, in the grid's order.
enum TSatirSutunu { ssGiderKodu, ssTarih, ssBelgeNo, ssTutar, ssToplam, ssKasaKodu };
QString SutunBasligi(TSatirSutunu Sutun);

struct TSatirHatasi {
    int Satir = -1; // from 0
    TSatirSutunu Sutun = ssGiderKodu;
    QString Mesaj;
    explicit operator bool() const { return Satir >= 0; }
};
// The checks of the lines in grid order, the first failure only; a check on a hidden column is
// skipped. Empty lines the grid keeps for entry are not checked.
TSatirHatasi SatirlariKontrolEt(const TFisBasligi& Baslik, const QList<TGiderSatiri>& Satirlar,
                                const QSet<TSatirSutunu>& Gizli = {});

// The lines that are saved: every line but the empty ones.
QList<TGiderSatiri> KaydedilecekSatirlar(const QList<TGiderSatiri>& Satirlar);

// Header and rows of the slip into Belge (the id in Belge.Baslik stays as the caller set it).
void BelgeyiKur(const TFisBasligi& Baslik, const QList<TGiderSatiri>& Satirlar,
                OrtakIslemler::TBelgeKaydi& Belge);

struct TFis {
    TFisBasligi Baslik;
    QList<TGiderSatiri> Satirlar;
    QString SonKaydeden; // SON_OLUSTURMA_KULNO
    std::optional<TDateTime> SonKayit;
    OrtakIslemler::TKayitOlusturmaBilgisi Olusturma;
};
// A stored slip: its header and one line per expense row (the row carries the paying account),
// with the account's name. False when there is no such slip.
bool Yukle(fb::Database& Db, int IslemID, TFis& Fis);

// Stores the slip through the save chain in one transaction and returns its id: a new slip (id
// below 1) or one saved as new (Farkli) gets a new id, leaving the one it came from unchanged;
// a stored slip keeps its id and first creation and has all its rows replaced. Fis takes the
// stored stamp and creation, for the next save.
int Kaydet(OrtakIslemler::TBelgeZinciri& Zincir, int IslemID, bool Farkli, TFis& Fis);

// The print's data on the parameter ISLEMID: the slip's header and its expense rows.
QString RaporListeSorgusu();
QString RaporSatirSorgusu();

} // namespace GiderFisi
