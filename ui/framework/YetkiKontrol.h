#pragma once
// The user rights: the registry of screen and value-right definitions (filled at start by the
// screen registry) and the permission records of the logged-in user (loaded from YETKI_DETAY of
// the management database), with the checks the screens and the command dispatch ask.
#include "platform/types/Set.h"
#include "platform/types/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
namespace fb {
class Database;
}

namespace YetkiKontrol {

enum TYetkiTipi { ytEkran, ytListe, ytTutar, ytTarih, ytIsaret, ytMetin };
enum TYetkiTuru { ytTamYetki, ytErisim, ytKayit, ytSil, ytYazdir, ytDuzelt };
using TYetkiTurleri = Set<TYetkiTuru, 8>;

enum TYetkiModul {
    mdCari,
    mdFatura,
    mdStok,
    mdBanka,
    mdKasa,
    mdCek,
    mdSenet,
    mdTeklif,
    mdUye,
    mdUretim,
    mdTaksit,
    mdYonetim,
    mdIrsaliye,
    mdSiparis,
    mdGider,
    mdGelir,
    mdDepo,
    mdDoviz,
    mdTeknikServis,
    mdBelgelerim,
    mdPerakende,
    mdIthalat,
    mdTeleMarket,
    mdCRM,
    mdFinans,
    mdIletisim,
    mdEFatura,
    mdEArsiv,
};
using TYetkiModuller = std::vector<TYetkiModul>;

// The module code of a value right's record: YETKI_DETAY keeps no module on those rows (NULL), so
// a value right is stored and found by its own code alone.
constexpr int32_t DegerYetkisiModulKodu = -1;

class TYetkiEkranTanimi {
public:
    TYetkiTipi YetkiTipi = ytEkran;
    int32_t Kod = 0;
    QString EkranAdi; // lower case
    TYetkiModul Modul = mdCari;
    QString Aciklama;
    QAction* Action = nullptr;
    Variant DefaultDeger;
    // A right stored under another module code and screen code that also grants this screen
    // (-1: none): a screen that once shared that code keeps its users' access.
    int32_t OrtakModulKodu = -1;
    int32_t OrtakKod = -1;
};

class TYetkiBilgisi {
public:
    int32_t ModulKodu = 0;
    int32_t EkranKodu = 0;
    bool TamYetki = false, Erisim = false, Kayit = false, Duzelt = false, Sil = false, Yazdir = false;
    Variant Deger;
    TYetkiTurleri Yetkiler() const;
};

// ---- registry ----
void YetkiEkraniEkle(TYetkiTipi YetkiTipi, TYetkiModul Modul, int32_t Kod, const QString& EkranAdi,
                     const QString& Aciklama, QAction* Action, const Variant& DefaultDeger);
const TYetkiEkranTanimi* YetkiEkranTanimiBul(int32_t Kod);
// The right stored under (ModulKodu, OrtakKod) counts for the definition of Kod when it has none.
void YetkiEkraniOrtakKodu(int32_t Kod, int32_t ModulKodu, int32_t OrtakKod);
const TYetkiEkranTanimi* YetkiEkranTanimi(int Sira);
int YetkiEkranTanimiSayisi();
void YetkiEkranlariniTemizle();
QString YetkiModulAdi(TYetkiModul Modul);
int32_t YetkiModulKodu(TYetkiModul Modul);
QString YetkiTuruAdi(TYetkiTuru YetkiTuru);

// ---- permissions ----
void YetkiBilgisiEkle(int32_t ModulKodu, int32_t EkranKodu, bool TamYetki, bool Erisim, bool Kayit, bool Sil,
                      bool Yazdir, bool Duzelt, const Variant& Deger);
// With EkranKodu -1 the first record of the module.
const TYetkiBilgisi* YetkiBilgisiBul(int32_t ModulKodu, int32_t EkranKodu);
int YetkiBilgisiSayisi();
void YetkiBilgileriniTemizle();
// Replaces the records with the rows of YETKI_DETAY for the permission id (the first row of a
// module and screen counts, in the order of the rows' ID), and marks the rights as loaded. Raises
// the database's error when the table cannot be read; the old records are then gone and none are
// loaded, so nothing is granted on a half-read list.
void YetkileriYukle(fb::Database& Yonetim, int32_t YetkiID);
// Whether rights were loaded for a user (even none): only then does the command dispatch refuse
// commands; before a login (and in tools without one) nothing is refused there.
bool YetkilerYuklendi();
void YetkilerYuklendiAyarla(bool Deger);

// ---- checks ----
TYetkiTurleri EkranYetkileri(const QString& EkranAdi);
TYetkiTurleri ModulEkranYetkileri(TYetkiModul Modul, int32_t EkranKodu);
Variant YetkiDegeri(const QString& EkranAdi);
// True when the right is missing; with Uyar the notice "Bu bölüm için … yetkiniz bulunmamaktadır.".
bool YetkiKontrolEt(TYetkiTuru YetkiTuru, const QString& EkranAdi, bool Uyar);
// The same question the way a command asks it: true when the user may go on, which is always
// before any rights are loaded; with Uyar the notice when not.
bool YetkisiVar(TYetkiTuru YetkiTuru, const QString& EkranAdi, bool Uyar);

// Whether the registry defines the screen (by name, any case).
bool EkranTanimli(const QString& EkranAdi);
// The rights a screen's commands go by, for the main window's buttons and the frame's check alike:
// a screen the registry does not define (the welcome page, the browser tab) is everyone's with
// every right; any other has the user's rights on it.
TYetkiTurleri EkranKomutYetkileri(const QString& EkranAdi);
// YetkiKontrolEt by that rule.
bool KomutYetkisiKontrolEt(TYetkiTuru YetkiTuru, const QString& EkranAdi, bool Uyar);
// The notice of a screen the user may not open: "YETKİNİZ YOK !", "Üzgünüm, bu ekrana erişim yetkiniz yok.".
void EkranErisimiYokBildir();
// Whether a screen may be opened by any path: always before the rights are loaded, then by the access
// right the screen's commands go by; with Uyar the notice when not.
bool EkranAcilabilir(const QString& EkranAdi, bool Uyar);

} // namespace YetkiKontrol
