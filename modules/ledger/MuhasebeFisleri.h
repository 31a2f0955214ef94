#pragma once
// The journal voucher list ("MUHASEBE FİŞLERİ") without its screen: the voucher headers of a
// period with their transaction's VAT figures, the sums of their lines and the balance check,
// and the transactions that have no voucher at all.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <optional>
#include <vector>

namespace fb {
class Database;
}

namespace MuhasebeFisleri {

// Every filter left empty is switched off.
struct TFisListesiSecenekleri {
    TDateTime Tarih1, Tarih2;                     // 0: open
    QString KullaniciOnayi = QStringLiteral("T"); // "Tüm Kayıtlar" empty, "Entegreli" "T", "Entegresiz" "F"
    bool KDVliKayitlar = false;                   // "KDV'li Kayıtlar": VAT above 0
    QString KDVTuru;                              // "HES KDV", "IND KDV" or empty
};

struct TFisSatiri {
    int IslemID = 0;
    QString KullaniciOnayi, EntegreEdildi, Degisti;
    TDateTime Tarih;
    int IslemTuru = 0;
    QString BelgeNo, Unvani, VergiNoTCNo, Aciklama;
    std::optional<Currency> Matrah, KDVTutar; // none without a transaction header
    Currency FisToplami;
    QString KDVTuru, HataDurumu;
    std::optional<Currency> Borc, Alacak; // the line sums; none without lines
};

struct TOlusmamisSatir {
    int IslemID = 0, IslemKodu = 0;
    TDateTime Tarih;
    QString BelgeNo, EntegreEdilsin, Aciklama;
    Currency Tutar;
};

// "HES KDV" for the kinds 12, 13, 24; "IND KDV" for 11, 14, 23, 96, 125; else empty.
QString KDVTuru(int IslemTuru);

// The voucher query; parameters TARIH1, TARIH2, KULLONAYI, KDVTUTAR, KDVTURU for the filters set.
QString FisSorgusu(const TFisListesiSecenekleri& Secenekler);
std::vector<TFisSatiri> Fisler(fb::Database& Db, const TFisListesiSecenekleri& Secenekler);

// The transactions without a voucher (no filter applies): kinds that carry one, not an opening
// entry, an amount above 0.
QString OlusmamisSorgusu();
std::vector<TOlusmamisSatir> OlusmamisIslemler(fb::Database& Db);

} // namespace MuhasebeFisleri
