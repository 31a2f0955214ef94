#pragma once
// The management database's users, administrator password, firm-years, right groups and
// assignments as the administration panel and the start window read and write them. Every
// routine runs in a transaction of its own on the given connection and binds every value.
#include "platform/types/Exception.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace fb {
class Database;
}
namespace VeriTasarimi {
class TVeriTAsarimi;
}

namespace YonetimIslemleri {

// A refused request; the text is the message to show.
class EYonetimHatasi : public Exception {
public:
    using Exception::Exception;
};

struct TKullanici {
    int ID = 0;
    QString Kod;
    QString AdiSoyadi;
    QString Entegre; // "Evet" / "Hayır"
    QString Tema;
};

QList<TKullanici> Kullanicilar(fb::Database& db);
bool KullaniciKoduVarMi(fb::Database& db, const QString& Kod);
// Adds (Yeni) or edits the user of that code; a new user's code must not be blank (EYonetimHatasi).
// A new user's password is hashed (empty: none);
// when editing, an empty password keeps the stored one.
// Resim is the picture file's content (empty: no picture, the column is cleared); none leaves it.
void KullaniciKaydet(fb::Database& db, bool Yeni, const QString& Kod, const QString& AdiSoyadi,
                     const QString& Parola, const QString& Entegre, const QByteArray* Resim = nullptr);
// The user's picture as stored (empty when none).
QByteArray KullaniciResmi(fb::Database& db, const QString& Kod);
// Deletes the user and its right assignments together.
void KullaniciSil(fb::Database& db, const QString& Kod);

// The login check: the first user of the code whose password matches; an empty or blank code is
// refused. An empty password matches
// only a user without one; a password stored by an earlier version in clear is compared as text
// and, like a hash weaker than today's, stored hashed anew right after it matched.
bool KullaniciDogrula(fb::Database& db, const QString& Kod, const QString& Parola,
                      TKullanici* Bulunan = nullptr);

// Whether the stored value is our salted hash (anything else is an earlier version's clear text).
bool KorumaliParolaMi(const QString& Saklanan);
// The stored value against a typed password (NULL/empty: only an empty entry matches).
bool ParolaEslesir(const QString& Girilen, const QString& Saklanan, bool SaklananBos);

// The administrator row: none at a first start.
bool YoneticiSatiriVar(fb::Database& db);
bool YoneticiParolaDogrula(fb::Database& db, const QString& Parola);
// Writes the new password (empty: none) into the first row, adding it when there is none.
void YoneticiParolasiDegistir(fb::Database& db, const QString& YeniParola);

// ---- firm-years ----
struct TFirmaYili {
    int ID = 0;
    int Yil = 0;
    QString FirmaKodu;
    QString Unvani;
    int YetkiID = -1; // in a user's list: the rights id of the assignment
};

// Where new firm-years are made: the firm-year design, the data folder of the chosen location,
// the program's data version and the database server's login (installation settings).
struct TFirmaYiliOrtami {
    VeriTasarimi::TVeriTAsarimi* Tasarim = nullptr;
    QString VeriKlasoru;
    int VeriVersiyonu = 0;
    QString SunucuKullanici;
    QString SunucuSifresi;
};

// Firm codes name files and settings: letters of any alphabet, digits and marks; no blank, path
// separator, "..", leading dot or control character, so the file stays inside DATA/.
bool FirmaKoduGecerli(const QString& Kod, QString* Hata = nullptr);
// <data folder>/DATA/<year><code>.FDB
QString FirmaYiliDosyasi(const QString& VeriKlasoru, int Yil, const QString& FirmaKodu);

// Every firm-year, newest year first.
QList<TFirmaYili> FirmaYillari(fb::Database& db);
bool FirmaYiliVarMi(fb::Database& db, int Yil, const QString& FirmaKodu);

// The firm-years a user may open: FIRMALAR joined with the user's YETKILER rows on the firm code
// (every year of the firm, once per assignment). With a firm-year text ("2024ABC") the index of
// the first row that is exactly it goes to Odak and the result is true; otherwise Odak is the
// first row (or -1 for an empty list).
bool FirmaListesiniDoldur(fb::Database& db, const QString& KullaniciKodu, const QString& FirmaYiliMetni,
                          QList<TFirmaYili>& Liste, int* Odak = nullptr);

// Opens a new firm-year: the database is created from the design and seeded, then the FIRMALAR
// row is written. A failure raises EYonetimHatasi naming the step and leaves neither the row nor a
// database file of this attempt, so the same year and code can be tried again.
void FirmaYiliAc(fb::Database& Yonetim, VeriTasarimi::TVeriTAsarimi& FirmaTasarimi,
                 const QString& VeriKlasoru, int Yil, const QString& FirmaKodu, const QString& Unvani,
                 int VeriVersiyonu, const QString& SunucuKullanici, const QString& SunucuSifresi,
                 const std::function<void(const QString&)>& Ilerleme = {});
// New title in FIRMALAR and in the firm row (the database is created from the design, not
// seeded, when its file is missing).
void FirmaYiliYenidenAdlandir(fb::Database& Yonetim, VeriTasarimi::TVeriTAsarimi& FirmaTasarimi,
                              const QString& VeriKlasoru, int FirmaID, const QString& Unvani,
                              int VeriVersiyonu, const QString& SunucuKullanici,
                              const QString& SunucuSifresi);
// Removes the FIRMALAR row only (the file stays).
void FirmaYiliSil(fb::Database& Yonetim, int FirmaID);

// The firm-year design as the program loads it (WIN1254/PXW_TURK, truth values "T"/"F").
void FirmaYiliTasarimiYukle(VeriTasarimi::TVeriTAsarimi& Tasarim, const QString& TasarimDosyasi);

// ---- rights ----
struct TYetkiGrubu {
    int ID = 0;
    QString Adi;
};

struct TYetkiDetayi {
    int ModulKodu = 0; // -1: a non-screen item (stored NULL)
    int EkranKodu = 0;
    bool TamYetki = false, Erisim = false, Kayit = false, Duzelt = false, Sil = false, Yazdir = false;
    QString Deger; // non-screen items
    bool Isaretli() const { return TamYetki || Erisim || Kayit || Duzelt || Sil || Yazdir; }
};

struct TYetkiAtamasi {
    int ID = 0;
    QString KullaniciKodu;
    QString FirmaKodu;
    int YetkiID = -1;
};

QList<TYetkiGrubu> YetkiGruplari(fb::Database& db);
QList<TYetkiDetayi> YetkiDetaylari(fb::Database& db, int YetkiID);
// Saves the group row and replaces its detail rows in one transaction: screen, module and
// program-wide rows only when a box is ticked, every non-screen item with its value. Answers the
// group's id.
int YetkiGrubuKaydet(fb::Database& db, int YetkiID, const QString& Adi, const QList<TYetkiDetayi>& Detaylar);
void YetkiGrubuSil(fb::Database& db, int YetkiID);

QList<TYetkiAtamasi> YetkiAtamalari(fb::Database& db);
// Adds (ID 0) or edits one assignment, in one transaction.
int YetkiAtamasiKaydet(fb::Database& db, const TYetkiAtamasi& Atama);
void YetkiAtamasiSil(fb::Database& db, int ID);

} // namespace YonetimIslemleri
