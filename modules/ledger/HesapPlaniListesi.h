#pragma once
// The chart of accounts as its picker shows it: the rows of HESAPPLANI for a search text, their
// levels (only sub-accounts, "muavin", can be chosen), the text they are shown with, where the
// cursor goes for a typed code, and the picker's writes: adding an account under an existing
// upper account, renaming one, and deleting one that neither has sub-accounts nor journal lines.
#include "core/lib/KitaplikMuhasebeKodu.h"

#include <QList>
#include <QString>

namespace fb {
class Database;
}

namespace HesapPlaniListesi {

enum THesapSatirTuru { hsAnaHesap = 0, hsUstHesap = 1, hsMuavin = 2 };

struct THesapSatiri {
    int ID = 0;
    QString Kod, Adi;
};

// From the row's code and the next row's: a main account (three characters) or another upper
// account when the next code begins with it and a blank, otherwise a sub-account.
THesapSatirTuru HesapPlaniSatirTuru(const QString& Kod, const QString& SonrakiKod);
// The "HESAP ADI" column: indented code and name for a logged-in user, the name alone otherwise.
QString HesapAdiMetni(const QString& Kod, const QString& Adi, bool KullaniciGirisiYapildi);

// The accounts whose code or name holds the text (Turkish upper case; all for an empty one), in
// code order, less those the prefixes leave out and, without a logged-in user, the upper ones.
QList<THesapSatiri> HesapPlaniListele(fb::Database& Db, const QString& Aranan,
                                      const Kitaplik::THesapPlaniHesaplari& Hesaplar,
                                      bool KullaniciGirisiYapildi);
// The row the cursor goes to for the text: the lowest exact code, else the lowest code beginning
// with the text, shortened from its end until one does; -1 when none (0 for an empty text,
// Bulundu false).
int HesapKodunaKonumlan(const QList<THesapSatiri>& Satirlar, const QString& Metin, bool* Bulundu = nullptr);

// The messages of the picker and its account dialog.
QString MuavinSeciniz();                      // "Lütfen muavin hesap seçiniz."
QString HesapMevcutMetni(const QString& Kod); // "… hesabı zaten mevcut. …"
QString KodTanimliMetni(); // "Belirttiğiniz hesap kodu daha önceden tanımlanmıştır. …"
QString UstHesapTanimsizMetni();

enum THesapHatasi { hhYok, hhKodBos, hhAdBos, hhKodVar, hhUstHesapYok };
// The account dialog's checks for adding (Yeni) or renaming, in their order. Tablo: HESAPPLANI or
// UYEHESAPPLANI.
THesapHatasi HesapDenetle(fb::Database& Db, const QString& Tablo, bool Yeni, const QString& Kod,
                          const QString& Adi);
// Adds the account (code cut to 20 characters and trimmed, name to 73) and commits; false when
// the code exists already.
bool HesapEkle(fb::Database& Db, const QString& Kod, const QString& Adi);
// The name of the account of the code in the table (HESAPPLANI or UYEHESAPPLANI), trimmed; false
// when there is none.
bool HesapAdiOku(fb::Database& Db, const QString& Tablo, const QString& Kod, QString& Adi);
// Writes the account's new name; false when the account is gone.
bool HesapAdiniDegistir(fb::Database& Db, const QString& Kod, const QString& Adi);

enum TSilmeSonucu { ssSilindi, ssAltHesapVar, ssFisSatiriVar };
QString SilmeRetMetni(TSilmeSonucu Sonuc, const QString& Kod);
// Deletes the account unless sub-accounts or journal lines (MUHFISI) use its code.
TSilmeSonucu HesapSil(fb::Database& Db, const QString& Kod);
// What keeps the account from being deleted, journal lines first (ssSilindi: nothing).
TSilmeSonucu SilmeEngeli(fb::Database& Db, const QString& Kod);

// Every account in the database's order of codes, for the chart's own frame.
QList<THesapSatiri> TumHesaplar(fb::Database& Db);
// Deletes the whole chart.
void HesapPlaniniSil(fb::Database& Db);

} // namespace HesapPlaniListesi
