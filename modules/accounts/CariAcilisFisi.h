#pragma once
// The opening balances of every current account of the firm-year: one grid row per account with
// its balance kind, the amount in local currency and, for a foreign-currency account, the amount
// in its currency with the rate (local currency per unit) and a maturity. Each changed row is
// stored as an opening document of its own (kind 55) through the document save chain: the
// account's former openings are removed and the new one written in one transaction, so a failure
// leaves the account's opening as it was and a second save never adds a second opening.
#include "modules/common/AcilisFisiOrtak.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb
namespace SayacServisi {
class TSayacServisi;
}

namespace CariAcilisFisi {

using AcilisFisiOrtak::BelgeTarihi;
using AcilisFisiOrtak::ikAcilisDegeri;
using AcilisFisiOrtak::TKontrolSonucu;
inline const QString EkranBasligi = QStringLiteral("CARİ HESAP AÇILIŞ FİŞİ");
inline const QString RaporAdi = QStringLiteral("Cari Açılış Fişi");
inline const QString RaporDosyasi = QStringLiteral("Cari Açılış Fişi.fr3");
inline const QString AciklamaOnEki = QStringLiteral("Açılış Bakiyesi >> ");
inline const QString SifirlamaSorusu = QStringLiteral("Tüm Hesap Bakiyeleri Sıfırlanacaktır. Eminmisiniz?");
inline const QString SifirlamaIptalSorusu = QStringLiteral("İşlemin Geri Dönüşü yoktur. İptal Edilsinmi?");
inline const QString SifirlaniyorMetni = QStringLiteral("Bakiyeler Sıfırlanıyor...");
inline const QString YenidenYuklemeSorusu =
    QStringLiteral("DİKKAT Kayıt yapmadınız. Son kayıt edilen değerlere dönülecektir. Onaylıyormusunuz.");
inline const QString BakiyeTipiEksik = QStringLiteral("Bakiye Tipi Girilmemiş");
inline const QString YerelKarsilikEksik = QStringLiteral("Yerel Para Karşılığı Girilmemiş");

enum TBakiyeTipi { btYok = -1, btBorclu = 0, btAlacakli = 1 };

struct TAcilisSatiri {
    int IslemID = 0; // the account's opening document, 0 when none
    int CariID = 0;
    bool Degisti = false;
    QString CariKodu, CariAdi;
    int BakiyeTipi = btYok;
    Currency AcilisTutari;
    double DovizKuru = 1; // local currency per unit of the account's currency
    int DovizCinsi = 0;
    double AcilisTutariDoviz = 0;
    TDateTime Vade;
};

// Every account with its stored opening. An empty AcilisTarihi takes the date of the first
// opening found.
std::vector<TAcilisSatiri> AcilisDegerleriniYukle(fb::Database& Db, TDateTime& AcilisTarihi);

// What an edit changed, for the recomputation of the row.
enum TDegisenAlan { daVade, daBakiyeTipi, daDovizCinsi, daAcilisTutari, daDovizKuru, daAcilisTutariDoviz };
// The local or currency amount follows the edited one; the row is marked changed.
void TutarlariHesapla(TAcilisSatiri& Satir, TDegisenAlan Alan);
// "Bakiyeleri Sıfırla": every row without amount or kind, marked changed; a local account's rate
// becomes 1, a currency account's the given one (by account code).
void BakiyeleriSifirla(std::vector<TAcilisSatiri>& Satirlar,
                       const std::function<double(const QString&)>& Kur);

// The first row that cannot be saved, its column "Bakiye Tipi" or "Açılış Tutarı".
TKontrolSonucu AcilisSatirlariKontrolEt(const std::vector<TAcilisSatiri>& Satirlar);

// The account's opening documents (row code 1 on its code), apart from Haric.
QList<int> AcilisBelgeleri(fb::Database& Db, fb::Transaction& Tr, const QString& CariKodu, int Haric);

// Stores every changed row (the others are left alone) and returns how many were changed. Each
// account is one transaction; the first failure is raised after its rollback, the accounts
// stored before it staying stored.
int AcilislariKaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<TAcilisSatiri>& Satirlar, TDateTime AcilisTarihi, int CalismaYili);

// The print's variables.
QMap<QString, Variant> RaporDegiskenleri(TDateTime AcilisTarihi);

} // namespace CariAcilisFisi
