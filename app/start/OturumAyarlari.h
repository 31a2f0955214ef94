#pragma once
// The workstation's own settings, kept for the current user under "SOFTWARE\Belvoran\Kavlor Set":
// the data locations (where YONETIM.FDB and the firm-year databases are), the backup and document
// folders, the per-firm backup and data-version marks, and the database server login. Location
// passwords and the server password are kept protected through the user's secret store.
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace crypto {
class SecretStore;
}
namespace os {
class SettingsStore;
}

namespace OturumAyarlari {

QString ProgramAnahtari();        // SOFTWARE\Belvoran\Kavlor Set
QString OturumAyarlariAnahtari(); // … \Oturum Ayarları
QString VeritabanlariAnahtari();  // … \Oturum Ayarları\Veritabanları
QString OturumBilgisiAnahtari();  // … \Oturum Bilgisi (written by earlier versions only)

// Value names of "Oturum Ayarları".
inline constexpr char16_t YerelBelgelerimKlasoruDegeri[] = u"Yerel Belgelerim Klasörü";
inline constexpr char16_t OrtakBelgelerimKlasoruDegeri[] = u"Ortak Belgelerim Klasörü";
inline constexpr char16_t YedeklemeKlasoruDegeri[] = u"Yedekleme Klasörü";
inline constexpr char16_t YedeklemeGunSayisiDegeri[] = u"Yedekleme Gün Sayısı";
inline constexpr char16_t IletisimPortuDegeri[] = u"İletişim Portu";
inline constexpr char16_t SonYedeklemeTarihiOneki[] = u"Son Yedekleme Tarihi_";
inline constexpr char16_t VeritabaniVersiyonuOneki[] = u"Veritabanı Versiyonu_";
inline constexpr char16_t OlceklemeDegeri[] = u"Olcekleme";
inline constexpr char16_t UyumlulukCozunurluguDegeri[] = u"Uyumluluk Çözünürlüğü";
// The database server's login and the local server's service unit: installation settings of the
// workstation (no password is built into the program).
inline constexpr char16_t FirebirdKullanicisiDegeri[] = u"Firebird Kullanıcısı";
inline constexpr char16_t FirebirdParolasiDegeri[] = u"Firebird Parolası";
// The server administrator's login, used only to create, upgrade, back up and restore databases
// (and to give the workstations' own login its rights).
inline constexpr char16_t FirebirdYoneticiKullanicisiDegeri[] = u"Firebird Yönetici Kullanıcısı";
inline constexpr char16_t FirebirdYoneticiParolasiDegeri[] = u"Firebird Yönetici Parolası";
inline constexpr char16_t FirebirdServisiDegeri[] = u"Firebird Servisi";
inline constexpr char16_t FirebirdAyarDosyasiDegeri[] = u"Firebird Ayar Dosyası";
// The maker's web address (the address echo page lies below it).
inline constexpr char16_t WebAdresiDegeri[] = u"Belvoran Web Adresi";

// The name of the location written at the first start.
inline constexpr char16_t YerelVeritabaniAdi[] = u"Yerel Veritabanı";

// A location definition parsed.
struct TKlasorOzellikleri {
    QString Ip, BilgisayarAdi, Yol;
    int BaglantiTuru = 0; // 0 local folder, 1 server by IPv4 address, 2 server by computer name
    QString KullaniciKodu, Parola, TamYol, VarsayilanFirmaKodu;
    bool Varsayilan = false;
};

// The five "|"-separated fields, trimmed; missing trailing fields are empty.
QStringList KonumAlanlari(const QString& Tanim);
void KonumTanimiAyristir(const QString& Tanim, TKlasorOzellikleri& Sonuc);
QString KonumKlasoru(const QString& Tanim);

// The folder of a data location checked before anything is made there: a relative path or the
// root of a file system is refused (false, the reason in Hata); "." and ".." components of a
// "/" path are resolved into Sonuc (the server part kept), which then differs from Klasor.
bool VeriKlasoruDenetle(const QString& Klasor, QString& Sonuc, QString* Hata);

// The location password of earlier versions: UTF-8 bytes scrambled into upper-case hexadecimal
// pairs. Reading only; KonumParolasiKaristir exists so that such definitions can be made again.
QString KonumParolasiCoz(const QString& Metin);
QString KonumParolasiKaristir(const QString& Parola);

// Field 3 as it is stored (protected; empty for an empty password) and read back (protected form,
// or the earlier scrambled form; anything else, or a text that cannot be opened, gives "").
QString KonumParolasiSakla(const QString& Parola, const crypto::SecretStore& Kasa);
QString KonumParolasiAc(const QString& Alan, const crypto::SecretStore& Kasa);

// One data location as the settings tab and the login list show it (password in plain text).
struct TVeriKonumu {
    QString Ad;
    QString Klasor; // field 1
    QString KullaniciKodu;
    QString Parola;
    bool Varsayilan = false;
    QString FirmaYili; // year and firm code, e.g. 2015DENEME
};

struct TOturumAyarlari {
    QList<TVeriKonumu> Konumlar; // in the store's order
    QString YerelBelgelerimKlasoru, OrtakBelgelerimKlasoru, YedeklemeKlasoru;
    int YedeklemeGunSayisi = 0;
    // The login that earlier versions remembered (read only to convert their data folders).
    QString HatirlananKullanici, HatirlananParola;
    int VarsayilanKonum() const; // the last default one; -1 when none
    bool Yazilamadi = false;     // what reading had to write (a first location, a conversion) failed
};

// Reads the settings. Converts the data folders of earlier versions ("Yerel Yol", "Konum 2",
// "Konum 3") into definitions and removes them; with no definition at all writes "Yerel
// Veritabanı" on VarsayilanKlasor (a local location, default, no fixed login).
TOturumAyarlari Oku(os::SettingsStore& Depo, const crypto::SecretStore& Kasa,
                    const QString& VarsayilanKlasor);
// Writes the locations (the key rebuilt in list order) and the folder and day values. A location
// without a user code is written with an empty password field.
bool Yaz(os::SettingsStore& Depo, const crypto::SecretStore& Kasa, const TOturumAyarlari& Ayarlar);

// Whether another location than Haric already carries the name (letter case ignored, as the
// store's value names are).
bool KonumAdiKullaniliyor(const QList<TVeriKonumu>& Konumlar, const QString& Ad, int Haric = -1);

TDateTime SonYedeklemeTarihi(const os::SettingsStore& Depo, const QString& FirmaKodu);
bool SonYedeklemeTarihiniYaz(os::SettingsStore& Depo, const QString& FirmaKodu, TDateTime Tarih);
int FirmaVeritabaniVersiyonu(const os::SettingsStore& Depo, const QString& FirmaKodu);
bool FirmaVeritabaniVersiyonunuYaz(os::SettingsStore& Depo, const QString& FirmaKodu, int Versiyon);

bool IletisimPortuOku(const os::SettingsStore& Depo);
bool IletisimPortuYaz(os::SettingsStore& Depo, bool Deger);

// The workstation's login on a server: the program's own user (UygulamaKullanicisiVarsayilan)
// unless set, the server administrator only where the user sets it; the password from the
// protected setting (at the first start, with neither set, a random one is made and kept, which
// the administrator's login gives the user when it makes it on the server), else, for a login that
// is the administrator's, KAVLOR_FB_ADMIN_PASSWORD of the installation's environment.
inline constexpr char UygulamaKullanicisiVarsayilan[] = "KAVLOR";
QString FirebirdKullanicisi(const os::SettingsStore& Depo);
QString FirebirdParolasi(const os::SettingsStore& Depo, const crypto::SecretStore& Kasa);
// Only what the settings hold (the settings page shows it; the environment's is never shown).
QString KayitliFirebirdParolasi(const os::SettingsStore& Depo, const crypto::SecretStore& Kasa);
bool FirebirdParolasiniYaz(os::SettingsStore& Depo, const crypto::SecretStore& Kasa, const QString& Parola);

// The administrator's login: user "SYSDBA" unless set; the password from its protected setting,
// else (when the workstation's own login is the administrator's) that login's password, else
// KAVLOR_FB_ADMIN_PASSWORD.
QString FirebirdYoneticiKullanicisi(const os::SettingsStore& Depo);
QString FirebirdYoneticiParolasi(const os::SettingsStore& Depo, const crypto::SecretStore& Kasa);
QString KayitliFirebirdYoneticiParolasi(const os::SettingsStore& Depo, const crypto::SecretStore& Kasa);
bool FirebirdYoneticiParolasiniYaz(os::SettingsStore& Depo, const crypto::SecretStore& Kasa,
                                   const QString& Parola);
// Whether the workstation's own login is another than the administrator's.
bool UygulamaKullanicisiAyri(const os::SettingsStore& Depo);

QString DegerOku(const os::SettingsStore& Depo, const char16_t* Ad, const QString& Varsayilan = {});

} // namespace OturumAyarlari
