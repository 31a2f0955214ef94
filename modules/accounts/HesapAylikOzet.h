#pragma once
// The monthly summary of one account of any of five kinds over a working year: a first row with
// the balance carried into the year, one row per month with its debit and credit totals, running
// balances, the closing-balance footers and the chart's points.
#include "platform/types/Currency.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fb {
class Database;
}

namespace HesapAylikOzet {

enum THesapTuru : uint8_t { htCari = 0, htGider = 1, htGelir = 2, htKasa = 3, htBanka = 4 };

// A zero amount is an empty cell.
struct TAylikOzetSatiri {
    int Ay = 0; // 0 the first row, 1 to 12 the months (the chart's Data_Aylar)
    QString Donem;
    Currency Borc, Alacak, BorcBakiye, AlacakBakiye;
    Currency BorcDoviz, AlacakDoviz, BorcBakiyeDoviz, AlacakBakiyeDoviz;
};

struct TAylikOzet {
    std::vector<TAylikOzetSatiri> Satirlar; // 13 rows
    // Footers: the sums of the total columns and the closing balance on its side.
    Currency Borc, Alacak, BorcDoviz, AlacakDoviz;
    Currency KapanisBorc, KapanisAlacak, KapanisBorcDoviz, KapanisAlacakDoviz;
    // DovizCinsi 0: the local bands "TOPLAMLAR" and "BAKİYELER"; otherwise only the currency bands.
    bool YerelBantlar = true;
};

// "DÖNEM BAŞI", "OCAK 2024" ...
QString DonemMetni(int Ay, int Yil);
// The chart's category texts: "DB", "Ock" .. "Ara".
QString GrafikEtiketi(int Ay);

// Builds the summary of the account for the year. The first row of a current account, cash box or
// bank account is the balance carried forward before 1 January; that of an expense or income
// account is its own total before that date.
TAylikOzet AylikOzetHazirla(fb::Database& Db, const QString& HesapKodu, THesapTuru Tur, int Yil,
                            int DovizCinsi);

// The table's bands and columns (grListe), in order; the two currency bands are shown instead of
// the local ones for an account kept in a foreign currency (TAylikOzet::YerelBantlar).
struct TOzetSutunu {
    const char* Ad;
    const char16_t* Bant;
    const char16_t* Baslik;
};
extern const TOzetSutunu Sutunlar[9];
inline const QString ParaBicimi = QStringLiteral(",0.00;-,0.00;''");
inline const QString TabloSekmesi = QStringLiteral("TABLO");
inline const QString GrafikSekmesi = QStringLiteral("GRAFİK");
inline const QString BorcSerisi = QStringLiteral("Borç");
inline const QString AlacakSerisi = QStringLiteral("Alacak");

inline const QString Baslik = QStringLiteral("AYLIK ÖZET LISTE");
inline const QString RaporTasarimi = QStringLiteral("Hesap Özeti.fr3");
inline const QString RaporBasligi = QStringLiteral("Hesap Özeti");
inline const QString RaporAdi = QStringLiteral("HESAP ÖZETİ");
inline const QString ToplamEtiketi = QStringLiteral("     TOPLAM :");

} // namespace HesapAylikOzet
