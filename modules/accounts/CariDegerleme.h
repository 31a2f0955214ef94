#pragma once
// The foreign-currency valuation of the current accounts kept in one currency: each account's
// local balance is set against its currency balance at the valuation rate, and the differences are
// stored as one document of kind 132 (a current-account row and an income or expense row per
// account) with its journal voucher, in one transaction through the document save chain.
// Recalculating a stored valuation leaves that valuation's own rows out of the balances, so it
// books the difference to the new rate, not on top of itself.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
}
namespace OrtakIslemler {
class TBelgeZinciri;
}

namespace CariDegerleme {

constexpr int ikCariDegerleme = 132;
inline const QString EkranBasligi = QStringLiteral("CARİ DÖVİZ DEĞERLEME FİŞİ");
inline const QString RaporDosyasi = QStringLiteral("Cari Döviz Değerleme Fişi.fr3");
inline const QString RaporBasligi = QStringLiteral("Cari Döviz Değerleme Fişi");
inline const QString OnemliAciklama = QStringLiteral(
    "DÖVİZLİ CARİ HESAPLARDA DEĞERLEME YAPILMAZ BU BÖLÜMDE ÇIKAN KUR FARKLARINA GÖRE GELİR İSE FATURA "
    "KESMENİZ GİDER İSE KARŞI TARAFTAN FATURA ALMANIZ GEREKMEKTEDİR. (BU FATURALARI FATURA EKRANIN ALT "
    "KISMINDA BULUNAN KUR FARKI KUTUCUĞUNU İŞARETLEYEREK İŞLEYİNİZ) ");
inline const QString YenidenHesaplamaSorusu = QStringLiteral(
    "ÖNCEDEN HESAPLAMA YAPILMIŞTIR. Liste silinip yeniden hesaplanacaktır. Onaylıyormusunuz ?");
inline const QString BosKayitMesaji =
    QStringLiteral("Boş Kayıt Yapılamaz Hesap Eklemek İçin (Alt+Insert) Basınız...");
inline const QString KayitsizSilmeMesaji =
    QStringLiteral("Ekrandaki bilgi kayıtlı değil silme işlemi yapamazsınız");

struct TDegerlemeBasligi {
    int IslemID = -1; // -1: a new valuation
    TDateTime Tarih;
    QString BelgeNo, Aciklama;
    int DovizCinsi = 0;
    double DovizKuru = 0; // local currency per unit, up to 8 decimals
    bool Entegre = true;  // "Evet"
    QString GiderKodu, GelirKodu;
};

struct TDegerlemeSatiri {
    QString CariKodu, CariAdi;
    int ParaBirimi = 0;
    Currency Bakiye, BakiyeDoviz, KurFarkiGeliri, KurFarkiGideri;
    bool HesapBulunamadi = false; // a stored row whose account is gone: kept and reported
};

// The description proposal: "<currency> Cari Hesapları Döviz Değerlemesi Kur:<rate text>".
QString DegerlemeAciklamasi(const QString& DovizKodu, const QString& KurMetni);

// The caption of the first missing input before a calculation ("Degerlemeye Tabi Döviz Cinsi",
// "Değerleme Tarihi", "Değerleme Kuru"); empty when the calculation may run.
QString HesaplamaKontrol(const TDegerlemeBasligi& Baslik);
// The same before a save, then the two account codes and the empty document (BosKayitMesaji).
QString KayitKontrol(const TDegerlemeBasligi& Baslik, const std::vector<TDegerlemeSatiri>& Satirlar);

// Gain and loss of one balance at the rate, each rounded to the kuruş.
void FarkHesapla(TDegerlemeSatiri& Satir, double Kur);

// The accounts of the currency with their balances up to the date (rows of deleted and
// integrated documents and Baslik's own rows left out) and their differences at the rate.
std::vector<TDegerlemeSatiri> KurFarkiHesapla(fb::Database& Db, const TDegerlemeBasligi& Baslik);

// Stores the valuation (a new id for a new one, the same id rewritten for a stored one) and
// returns its id. Rows without gain or loss are not written.
int DegerlemeKaydet(fb::Database& Db, OrtakIslemler::TBelgeZinciri& Zincir, TDegerlemeBasligi& Baslik,
                    const std::vector<TDegerlemeSatiri>& Satirlar);

// A stored valuation; Bulunamayanlar gets the codes of rows whose account cannot be read (those
// rows are kept with their code, so a later save writes them again). False for an unknown id.
bool DegerlemeYukle(fb::Database& Db, int IslemID, TDegerlemeBasligi& Baslik,
                    std::vector<TDegerlemeSatiri>& Satirlar, QStringList* Bulunamayanlar = nullptr);

// Deletes a stored valuation with its voucher; its history row (kind 2) carries the description
// its save writes (the currency, a blank, the description). False when there was no such document.
bool DegerlemeSil(OrtakIslemler::TBelgeZinciri& Zincir, const TDegerlemeBasligi& Baslik);

// The history rows' description of the valuation: the currency's code, a blank and the description.
QString LogAciklamasi(const TDegerlemeBasligi& Baslik);

struct TDegerlemeToplamlari {
    Currency Bakiye, BakiyeDoviz, Gelir, Gider;
    int Satir = 0;
};
TDegerlemeToplamlari Toplamlar(const std::vector<TDegerlemeSatiri>& Satirlar);

// The history row of a print of a stored valuation (nothing for an unsaved one): the description
// and amount as its save writes them.
void YazdirmaKaydiYaz(fb::Database& Db, const TDegerlemeBasligi& Baslik,
                      const std::vector<TDegerlemeSatiri>& Satirlar);

QMap<QString, Variant> RaporDegiskenleri(const TDegerlemeBasligi& Baslik, const QString& KurMetni);

} // namespace CariDegerleme
