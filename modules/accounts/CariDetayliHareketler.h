#pragma once
// The detailed current-account statement as data, in its two views: "Detaylı", one row per stock
// line of the account's purchase and sales invoices and returns and one per other movement, with
// a signed running balance; and "İçerik Detaylı", one row per current-account movement with the
// carried-forward row and debit/credit balance columns in local and foreign currency, each row
// carrying the stock lines of its document. Read only; every value is a bound parameter.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace CariDetayliHareketler {

struct TFiltre {
    QString CariKodu;         // trimmed before use
    TDateTime Tarih1, Tarih2; // either may be empty
    TDateTime Vade1, Vade2;   // "İçerik Detaylı" only
    int DovizCinsi = -1;      // -1: no criterion ("İçerik Detaylı" only)
    int OrjinalDoviz = -1;
};

// A row of the "Detaylı" grid (memAlinanUrunler). IslemTipi -1 on the carried-forward row.
struct TAyrintiliSatir {
    TDateTime Tarih, Vade;
    QString BelgeNo;
    int IslemTipi = 0;
    int IslemID = 0;
    int TabloKodu = 0;
    QString StokKodu, StokAdi;
    QString OzelKod[10];
    QString Aciklama, Birim, EkAciklama;
    double Miktar = 0;
    Currency Fiyat;
    double FiyatDoviz = 0;
    double FiyatDahil = 0, FiyatDahilDoviz = 0;
    Currency BrutTutar, BrutTutarDoviz, IndirimTutar, IndirimTutarDoviz, UrunTutar, UrunTutarDoviz;
    Currency KDV, KDVDoviz;
    Currency Borc, Alacak, BorcDoviz, AlacakDoviz;
    int OrjinalDoviz = 0, DovizCinsi = 0;
    double DovizKuru = 0;
    // The signed running balances (debit positive) as the grid shows them.
    Currency Bakiye, BakiyeDoviz;
};

// The rows of the "Detaylı" view in date and document order, the carried-forward row first.
std::vector<TAyrintiliSatir> AyrintiliHazirla(fb::Database& Db, const TFiltre& Filtre);
// The signed running balances over the rows in the shown order (indexes).
void AyrintiliBakiyeHesapla(std::vector<TAyrintiliSatir>& Satirlar, const std::vector<int>& Sira);

// A master row of "İçerik Detaylı" (memHareket / memHareketRapor).
struct THareketSatiri {
    bool Devir = false; // Koyu
    int IslemID = 0;    // -245 on the report's carried-forward row
    int IslemTurKodu = 0;
    TDateTime Tarih, Vadesi;
    QString IslemTurAdi, CariKod, BelgeNo, Aciklama;
    Currency Borc, Alacak, BorcBakiye, AlacakBakiye;
    Currency BorcDoviz, AlacakDoviz, BorcBakiyeDoviz, AlacakBakiyeDoviz;
    int DovizCinsi = 0, OrjinalBelge = 0;
    QString OzelKod[4];
    QString Entegre, CariUnvani, TarihAraligi, VadeAraligi;
    Currency Bakiye;    // report: the absolute running balance
    QString BakiyeTipi; // report: "B" or "A", empty at 0
};

// A stock line under a master row (memHareketDetaylari / memDetayRapor).
struct TDetaySatiri {
    int IslemID = 0;
    QString Aciklama, EkAciklama, Birim, DovizCinsi;
    double Miktar = 0;
    Currency BirimFiyat, Tutar, KDV, BirimFiyatDoviz, TutarDoviz, KDVDoviz;
};

struct TIcerikDetayli {
    std::vector<THareketSatiri> Hareketler;
    std::vector<TDetaySatiri> Detaylar; // by IslemID
};

TIcerikDetayli IcerikDetayliHazirla(fb::Database& Db, const TFiltre& Filtre, const QString& CariUnvani);
// The running balances of the master rows in their order.
void YuruyenBakiyeHesapla(std::vector<THareketSatiri>& Satirlar);

// Why a preparation is refused (caption "DİKKAT !"); empty when it may run.
QString HazirlikEngeli(const TFiltre& Filtre);
QString DevirAciklamasi(TDateTime Tarih1);

inline const QString EkranBasligi = QStringLiteral("CARİ HESAP DETAYLI HAREKETLER");
inline const QString CariSecilmediMesaji =
    QStringLiteral("Cari hesap hareket raporu için öncelikle cari hesap kodu seçmeniz gerekmektedir.");
inline const QString DetayliSekmesi = QStringLiteral("Detaylı");
inline const QString IcerikDetayliSekmesi = QStringLiteral("İçerik Detaylı");
inline const QString RaporTasarimi = QStringLiteral("Detaylı Hareketler.fr3");
inline const QString RaporBasligi = QStringLiteral("DETAYLI CARİ HESAP HAREKETLERİ");
inline const QString GridRaporBasligi = QStringLiteral("AYRINTILI HAREKETLER ");
inline const QString RaporAdiDegiskeni = QStringLiteral("AYRINTILI HAREKETLER");

} // namespace CariDetayliHareketler
