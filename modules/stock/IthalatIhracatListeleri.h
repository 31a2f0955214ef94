#pragma once
// The import and export file lists: the files of one kind by state, account and opening date, and
// the journal voucher that closed an import file.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace IthalatIhracatListeleri {

enum TDurumFiltresi { dfAcik, dfKapali, dfTumu }; // "Açık", "Kapalı", "Tümü"

struct TDosyaSatiri {
    int ID = 0, Tip = 0, KapamaID = 0;
    QString DosyaNo, CariKodu, Aciklama, Durum, IadeIslemTuru;
    TDateTime TarihAcilis, TarihKapanis;
    bool Kapali() const { return Durum == QLatin1String("F"); }
    // The account's title (empty when the account is gone) and the customs and invoice data.
    QString Unvan, BeyanTescilNo, FaturaNo, TeslimSekli, GumrukMudurlugu;
    TDateTime FaturaTarihi;
    int DovizCinsi = 0;
    double NetAgirlik = 0, BrutAgirlik = 0, DovizKuru = 0;
    Currency DovizTutar, TlTutar, MasrafTutari, DovizMasrafTutari;
};

// The files of the kind (0 import, 1 export), newest opening first: "Açık" those not closed (an
// empty state counts as open), "Kapalı" the closed ones only; an empty account code and empty dates
// filter nothing. The code reaches the statement only as a value.
std::vector<TDosyaSatiri> DosyaListesi(fb::Database& Db, int Tip, TDurumFiltresi Durum,
                                       const QString& CariKodu, TDateTime Tarih1, TDateTime Tarih2);

// A stock or expense line of a file's documents.
struct THareketSatiri {
    int IslemID = 0, IslemKodu = 0;
    TDateTime Tarih;
    QString BelgeNo, DosyaNo, StokKodu, GiderKodu, Aciklama, EkAciklama;
    QString StokAdi, GiderAdi; // of the stock card and the expense account, empty when there is none
    double Miktar = 0, BirimFiyat = 0, BirimFiyatDoviz = 0;
    int DovizCinsi = 0;
    Currency Tutar, KdvTutar, DovizTutar, DovizKdvTutar;
    Currency GenelToplam() const { return Tutar + KdvTutar; }
    Currency DovizGenelToplam() const { return DovizTutar + DovizKdvTutar; }
};
// The stock (row code 3) and expense (row code 6) lines of the file's documents, newest first,
// deleted documents left out; each date empty filters nothing. An export list (Tip 1) without a
// number lists the lines of every export file, whatever the length of its number.
std::vector<THareketSatiri> DosyaHareketleri(fb::Database& Db, int Tip, const QString& DosyaNo,
                                             TDateTime Tarih1, TDateTime Tarih2);

struct TYevmiyeSatiri {
    QString HesapKodu; // a credit row's code indented by four blanks
    TDateTime Tarih;
    QString BelgeNo, TcKimlik, Aciklama;
    Currency Borc, Alacak;
};
// The closing voucher's rows, debits first, each side by account code; none for an id below 1.
std::vector<TYevmiyeSatiri> KapatmaYevmiyesi(fb::Database& Db, int KapamaID);

} // namespace IthalatIhracatListeleri
