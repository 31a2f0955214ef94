#pragma once
// Stock cards from a workbook or text file through a template: each row read into the card's
// columns with its inventory quantity and value, marked "Bu Kod Tanımlı" or "Yeni Hesap !"
// against the codes stored when the file is read, and the whole file checked before anything is
// written. Then each card is one transaction: the new card (or the chosen columns of an existing
// one) and its opening document of 1 January of the working year, through the document save chain.
#include "modules/imports/AktarimOrtak.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
}
namespace SayacServisi {
class TSayacServisi;
}
namespace Kitaplik {
struct TSablonKaydi;
}

namespace StokKartAktarimi {

inline const QString DurumMevcut = QStringLiteral("Bu Kod Tanımlı");
inline const QString DurumYeni = QStringLiteral("Yeni Hesap !");
constexpr int KodGenisligi = 30; // STOK.STOK_KODU

// The 43 fields a template maps, in order.
const QStringList& SablonAlanlari();
// "Stok Tipi": 0 "Ticari Mal" .. 5 "Yardımcı Madde".
const QStringList& StokTipleri();
// The items of "Birim", "Adet" first.
const QStringList& Birimler();

struct TSutun {
    QString Alan, Baslik; // a STOK column, or ENVANTER_MIKTARI / ENVANTER_TUTARI for the opening
    AktarimOrtak::TAlanTuru Tur;
};
const std::vector<TSutun>& Sutunlar();

struct TStokSatiri {
    int SatirNo = 0;
    QString Kod;
    QString Durum;
    QMap<QString, Variant> Alanlar; // by the keys of Sutunlar()
    double Miktar = 0;              // inventory quantity
    Currency Tutar;                 // inventory value
    bool Yeni() const { return Durum == DurumYeni; }
};

struct TYuklemeAyarlari {
    bool IlkSatirBaslik = true;
    bool KodOtomatik = false;
    QString Baslangic;
    // What an empty cell takes: the unit, and a VAT rate not above 0.
    QString Birim = QStringLiteral("Adet");
    double AlisKdv = 18, SatisKdv = 18;
};

TStokSatiri SatirCevir(const QList<Variant>& d, int Kayit, const TYuklemeAyarlari& Ayarlar);
std::vector<TStokSatiri> DosyaOku(fb::Database& Db, const Kitaplik::TSablonKaydi& Sablon,
                                  const QString& DosyaAdi, const TYuklemeAyarlari& Ayarlar);

struct TAktarimAyarlari {
    int CalismaYili = 0;
    bool MevcutlariGuncelle = false;
    // ENVANTER_MIKTARI or ENVANTER_TUTARI replaces an existing card's opening.
    QSet<QString> GuncellenecekAlanlar;
};

// A new card without code or name, a code wider than the card's, a new code twice in the file,
// an existing code several cards hold (when cards are updated), and an opening to replace that
// shares its slip with other stocks.
std::vector<AktarimOrtak::TSatirHatasi> Denetle(fb::Database& Db, const std::vector<TStokSatiri>& Satirlar,
                                                const TAktarimAyarlari& Ayarlar);

using TAktarimSonucu = AktarimOrtak::TKartAktarimSonucu;
TAktarimSonucu Aktar(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<TStokSatiri>& Satirlar, const TAktarimAyarlari& Ayarlar,
                     const AktarimOrtak::TIlerleme& Ilerleme = {});

} // namespace StokKartAktarimi
