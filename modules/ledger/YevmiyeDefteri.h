#pragma once
// The journal book ("YEVMİYE DEFTERİ") without its screen: every voucher line of a date range in
// date order, grouped per transaction under a header row, with the account name from the chart;
// lines whose code the chart lacks are flagged and counted. The pages of a printed book carry
// their debit and credit totals forward.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace YevmiyeDefteri {

// Approval filter: "Tüm Kayıtlar" (empty), "Entegreli" ("T"), "Entegresiz" ("F").
struct TYevmiyeDefteriSecenekleri {
    TDateTime Tarih1, Tarih2; // 0: open
    QString KullaniciOnayi = QStringLiteral("T");
};

constexpr int ikBos = 135; // the kind of a header row

// One row of the book, fields as the memory table holds them (texts cut to their widths).
struct TYevmiyeDefteriSatiri {
    QString HESAP_KODU; // 20
    QString HESAP_ADI;  // 100
    QString ACIKLAMA;   // 100
    Currency BORC, ALACAK;
    QString DURUM;        // 20
    int SATIRCINSI = 0;   // alternates between consecutive transactions
    int BASLIKSATIRI = 0; // 1 on a header row
    int ISLEM_TURU = 0;
    int ISLEM_ID = 0;
};

struct TYevmiyeDefteri {
    std::vector<TYevmiyeDefteriSatiri> Satirlar;
    int HataliSatirSayisi = 0;
    Currency ToplamBorc() const;
    Currency ToplamAlacak() const;
    int SatirSayisi() const { return int(Satirlar.size()); } // header rows included
    // The warning of a book with flagged lines; empty when there are none.
    QString HataMesaji() const;
};

// The lines query (free SQL, values as parameters TARIH1, TARIH2, KULLONAYI, each left out when
// the filter is open).
QString DefterSorgusu(const TYevmiyeDefteriSecenekleri& Secenekler);

// Builds the book from the open firm-year database.
TYevmiyeDefteri Hazirla(const TYevmiyeDefteriSecenekleri& Secenekler);

// Appends one row from the ten values of the memory table.
void DefterSatiriEkle(std::vector<TYevmiyeDefteriSatiri>& Satirlar, const QString& HesapKodu,
                      const QString& HesapAdi, const QString& Aciklama, Currency Borc, Currency Alacak,
                      const QString& Durum, int SatirCinsi, int BaslikSatiri, int IslemTuru, int IslemId);

// "dd/mm/yyyy" with the program's date separator in place of the slash.
QString DefterTarihi(TDateTime Tarih);

// One printed page: what the previous page carried forward, the page's own sums and what it
// carries to the next ("Nakli Yekün"), which the last page closes with the book's totals.
struct TSayfaDevri {
    int IlkSatir = 0, SonSatir = -1; // rows of the book on the page
    Currency DevredenBorc, DevredenAlacak;
    Currency SayfaBorc, SayfaAlacak;
    Currency NakliBorc, NakliAlacak;
};
// The pages of SayfaSatirSayisi rows each (at least one row a page); no page for an empty book.
std::vector<TSayfaDevri> SayfaDevirleri(const TYevmiyeDefteri& Defter, int SayfaSatirSayisi);

} // namespace YevmiyeDefteri
