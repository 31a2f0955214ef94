#pragma once
// What the customer-relations view reads of one account: its contact persons, its share in the
// firm's sales and purchases of a period, the balances of its group's accounts in its currency,
// the goods and services it bought from and sold to the firm, and the files of its card.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

namespace fb {
class Database;
}

namespace CRMMusteriYonetimi {

inline const QString EkranBasligi = QStringLiteral("MÜŞTERİ İLİŞKİLERİ YÖNETİMİ (CRM)");
constexpr int ikCariKarti = 97;

struct TYetkili {
    QString AdiSoyadi, Gorevi, Telefon, DahiliNo, CepTel, Eposta;
    int TopluSmsGonder = 0;
};
std::vector<TYetkili> YetkilileriListele(fb::Database& Db, const QString& CariKodu);

struct TIstatistikSatiri {
    QString Aciklama;
    Currency Genel, Cari;
    double Oran = 0; // Cari / Genel when both are above 0
};
// Six rows: sales, sales returns, net sales, purchases, purchase returns, net purchases. An empty
// bound of the period sets no bound.
std::vector<TIstatistikSatiri> IstatistikleriHazirla(fb::Database& Db, const QString& CariKodu,
                                                     TDateTime Tarih1, TDateTime Tarih2);

struct TGrupBakiyeSatiri {
    QString HesapKodu, HesapAdi;
    Currency Bakiye, BakiyeKarsiligi;
    int DovizCinsi = 0;
};
// Rate of a currency for the viewed account on today's date.
using TKurBul = std::function<double(int DovizCinsi)>;
// The accounts of the group (none without a group code) with their balances up to the date and
// their value in the viewed account's currency at its rate Kur (0 counts as 1).
std::vector<TGrupBakiyeSatiri> GrupBakiyeleriniHazirla(fb::Database& Db, const QString& GrupKodu,
                                                       TDateTime Tarih, int DovizCinsi, double Kur,
                                                       const TKurBul& KurBul);

struct TUrunSatiri {
    QString StokKodu, HizmetKodu; // the stock, or the income or expense account
    QString Aciklama;
    double Miktar = 0;
    Currency Tutar, KdvTutari, GenelToplam;
};
// Goods and services bought from (Alinan) or sold to the account in the period; names come from
// the stock, income and expense tables.
std::vector<TUrunSatiri> UrunleriHazirla(fb::Database& Db, bool Alinan, const QString& CariKodu,
                                         TDateTime Tarih1, TDateTime Tarih2);

// The address a contact field opens: mailto: for an e-mail address, http(s) for a web page;
// empty for anything else, so only those two are ever opened.
QUrl EpostaAdresi(const QString& Adres);
QUrl WebAdresi(const QString& Adres);

} // namespace CRMMusteriYonetimi
