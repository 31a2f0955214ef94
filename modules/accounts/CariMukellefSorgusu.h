#pragma once
// The card's two outside queries: the taxpayer record of a tax or identity number through the
// e-Noter service, copied into the card, and whether the intermediary institution of a
// passenger-accompanied export is a registered e-invoice user, with its title and mailbox.
#include "einvoice/integration/ENoterServisleri.h"
#include "einvoice/integration/EntegratorBaglantisi.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace CariHesapKarti {
struct TCariKarti;
}

namespace CariMukellefSorgusu {

// Neighbourhood, street, "NO:" door number "/" flat number, wrapped at blanks into at most five
// lines of at most Genislik characters (a longer word is cut).
QStringList AdresNormallestir(const QString& Mahalle, const QString& Cadde, const QString& KapiNo,
                              const QString& DaireNo, int Genislik);

// Copies a successful answer into the card: title and its continuation, address lines, province /
// district, country, tax office, the queried number and the identity fields. An unsuccessful one
// changes nothing; false then.
bool MukellefBilgileriniDoldur(const ENoterServisleri::TTCKimlikBilgisi& Bilgi, const QString& No,
                               CariHesapKarti::TCariKarti& Kart);

// The e-Noter settings of the firm: the identity number (setting 109) and the password column,
// the latter only in its protected form (a password still stored in clear is protected and
// stored back).
struct TKorunanENoterAyarlari {
    QString ENoterKimlikNo;
    QString KorunanSifre;
};
TKorunanENoterAyarlari ENoterAyarlariniOku();

// The query: the password is opened only for the call and dropped from the service afterwards;
// it is never shown or logged. The service reports its own problems (missing password, failed
// login) through its warning.
bool MukellefBilgisiSorgula(ENoterServisleri::TENoter& Servis, const TKorunanENoterAyarlari& Ayarlar,
                            const QString& No, ENoterServisleri::TTCKimlikBilgisi& Bilgi);

// The query of the card's buttons: looks the number up and fills the card.
bool MukellefSorgula(ENoterServisleri::TENoter& Servis, const QString& No, CariHesapKarti::TCariKarti& Kart);

// The intermediary's e-invoice user query. Sorgula asks the integrator (connecting before and
// disconnecting after the call). Returns the warning to show ("DİKKAT !"), empty when none.
using TMukellefSorgusu = std::function<EntegratorBaglantisi::TBasitSonuc(const QString& Vkn)>;
QString AraciKurumSorgula(const QString& Vkn, const TMukellefSorgusu& Sorgula,
                          CariHesapKarti::TCariKarti& Kart);
inline const QString KisaVknMesaji = QStringLiteral("Girdiğiniz değer en az 10 hane olmalıdır.");
inline const QString SorgulanamadiMesaji = QStringLiteral(
    "Sorgulama yapılamadı. Lütfen internet bağlantınızı kontrol edin ve entegratör ayarlarınızı "
    "gözden geçirin.");

inline const QString SorguIpucu = QStringLiteral("T.C. / Vergi Kimlik No Sorgulama (Gelir İdaresi Üzerinden "
                                                 "sorgulama için E-Noter ayarlarınızı seçenekler "
                                                 "bölümünden yapmış olmanız gerekmektedir)");

} // namespace CariMukellefSorgusu
