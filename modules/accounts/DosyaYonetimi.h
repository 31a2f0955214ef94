#pragma once
// Files kept in the firm-year database (DOSYALAR) with a card or a document: listing an owner's
// files, storing a chosen file, deleting one with its history row, and writing one out to open
// it. A stored name is outside input: it is written only as a plain base name inside the
// user's private temporary folder, without the execute bit, and a type that runs code is opened
// only after the user confirmed it.
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>
#include <functional>

namespace fb {
class Database;
}

namespace DosyaYonetimi {

constexpr int UzantiUzunlugu = 5; // DOSYALAR.DOSYA_UZANTISI, the dot included

struct TDosyaKaydi {
    int ID = -1;            // -1: a new row
    double DosyaBoyutu = 0; // kilobytes
    QString DosyaAdi, DosyaUzantisi, Aciklama, BelgeNo, GrupKodu, OzelKod, Kod;
    TDateTime EklemeTarihi, BelgeTarihi;
    int IslemTuru = -1, IslemID = -1;
};

// The owner's criteria: id above 0, code when not empty, kind when 0 or more (all AND; none:
// every file).
struct TDosyaSahibi {
    int IslemID = -1, IslemTuru = -1;
    QString Kod;
};
QList<TDosyaKaydi> DosyalariListele(fb::Database& Db, const TDosyaSahibi& Sahibi);
bool DosyaOku(fb::Database& Db, int ID, TDosyaKaydi& Kayit);
QByteArray DosyaIcerigi(fb::Database& Db, int ID);

// Name, type (".pdf") and size of the file at the path, today as the adding date.
void DosyaBilgileriniAl(const QString& Yol, TDosyaKaydi& Kayit);
// The refusal of a type longer than the column holds; empty when it fits.
QString UzantiHatasi(const QString& Uzanti);

// Writes the row and its history row (0 new, 1 changed) in one transaction; the bytes of the
// file at Yol replace the stored ones, an empty Yol keeps them. Raises when the file cannot be
// read or the type does not fit (nothing written then).
void DosyaKaydet(fb::Database& Db, TDosyaKaydi& Kayit, const QString& Yol);
// Deletes the row with its history row (operation 2) in one transaction.
void DosyaSil(fb::Database& Db, int ID);

// The base name a stored name is written under: the last part of the name (either slash), no
// control characters, no leading dots; "dosya" when nothing is left.
QString GuvenliDosyaAdi(const QString& DosyaAdi);
// Whether the file would run code when opened: programs, scripts, desktop entries (by type), or
// bytes that begin as a script or a program.
bool CalistirilabilirMi(const QString& DosyaAdi, const QByteArray& Icerik);
QString CalistirmaSorusu(const QString& DosyaAdi);

enum TAcmaSonucu { asAcildi, asYazilamadi, asAcilamadi, asVazgecildi };
struct TAcmaAyarlari {
    QString Klasor;                             // empty: the user's private temporary folder
    std::function<bool(const QString&)> Onayla; // asked before a type that runs code; none: refused
    std::function<bool(const QString&)> Ac;     // opens the written file; none: the desktop
};
// Writes the stored file out (replacing a file of that name) and opens it. Yazilan gets the path.
TAcmaSonucu DosyayiAc(fb::Database& Db, int ID, const TAcmaAyarlari& Ayarlar, QString* Yazilan = nullptr);
QString AcmaHataMetni(TAcmaSonucu Sonuc);

} // namespace DosyaYonetimi
