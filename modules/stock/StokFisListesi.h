#pragma once
// The stock slips of the firm-year: other stock entries (kind 19), other stock issues (kind 20)
// and warehouse transfers (kind 57), newest first, within a date range (each side off while empty).
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace StokFisListesi {

inline const QString EkranBasligi = QStringLiteral("STOK FİŞ LİSTESİ");
inline const QString RaporAdi = QStringLiteral("Stok Fiş Listesi");

struct TStokFisi {
    int ID = 0, IslemID = 0, IslemKodu = 0;
    TDateTime Tarih, Vade;
    QString BelgeNo, Aciklama, CariKodu, DepoKodu, TakipKodu, Notlar;
    QString Kod, UrunAdi; // KOD and the name of the stock of that code (a recipe's or slip's product)
    Currency BrutTutar, KdvTutar, Tutar, IskontoTutar, DovizTutar, DovizIskontoTutar, KdvDovizTutar;
    int DovizCinsi = 0, OrjinalDoviz = 0;
    QString Not1;
    // OZEL_KOD … OZEL_KOD4 and the names of those codes among the document special codes.
    QString OzelKod[4], OzelKodAdi[4];
    TDateTime Olusturma, Degistirme;
    QString Olusturan, Degistiren;
};

// Ordered by date, then by document id, both descending.
std::vector<TStokFisi> StokFisleri(fb::Database& Db, TDateTime Tarih1, TDateTime Tarih2);
// The same for documents of the kinds given: production slips (64), recipes (63).
std::vector<TStokFisi> BelgeListesi(fb::Database& Db, const std::vector<int>& Turler, TDateTime Tarih1,
                                    TDateTime Tarih2);
inline std::vector<TStokFisi> UretimFisleri(fb::Database& Db, TDateTime Tarih1, TDateTime Tarih2) {
    return BelgeListesi(Db, {64}, Tarih1, Tarih2);
}
inline std::vector<TStokFisi> UretimReceteleri(fb::Database& Db, TDateTime Tarih1, TDateTime Tarih2) {
    return BelgeListesi(Db, {63}, Tarih1, Tarih2);
}

// The footer: the count and the sums of "Tutar", "Kdv Tutar" and "Toplam Tutar".
struct TFisToplami {
    int Adet = 0;
    Currency BrutTutar, KdvTutar, Tutar;
};
TFisToplami Toplamlar(const std::vector<TStokFisi>& Fisler);

} // namespace StokFisListesi
