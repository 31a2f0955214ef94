#pragma once
// The backup of a firm-year database through the server's backup service: where it goes, the
// reminder before a firm-year is entered, the verbose lines in Turkish, and the remote port of the
// local server's configuration file.
#include "platform/types/DateTime.h"

#include <QString>
#include <functional>
#include <optional>

namespace Yedekleme {

// "<folder>/<year><firm>_yyyy_mm_dd_hh_nn.FBK".
QString YedekDosyaAdi(const QString& Klasor, int Yil, const QString& FirmaKodu, const QDateTime& Zaman);

// Server name and path for the backup service: "host:path" gives host (or host/port) and path; a
// local path goes to the embedded engine (empty server name).
void SunucuVeYolAyir(const QString& VeritabaniAdi, QString& Sunucu, QString& Yol);

// One verbose line of the backup service in Turkish.
QString YedekSatiriCevir(const QString& Satir);

enum class TYedeklemeKarari { DevamEt, Sor, YedekAlVeDevamEt };
// Before a firm-year is entered: go on, ask (Mesaj holds the question), or back up at once because
// the program's data version differs from the one last recorded for the firm.
TYedeklemeKarari YedeklemeKontrolu(TDateTime SonYedek, int KayitliVersiyon, int ProgramVersiyonu,
                                   int GunSayisi, TDateTime Bugun, QString* Mesaj);

struct TYedeklemeIsi {
    QString VeritabaniAdi; // as the connection text names it
    QString YedekDosyasi;  // on the server's side
    QString Kullanici, Parola;
};
// What a backup holds is recorded when it is written, beside it on this machine: per table the rows
// and a digest of them. A restore compares the database it made with this record.
QString YedekOzetiDosyasi(const QString& YedekDosyasi);
bool YedekOzetiVar(const QString& YedekDosyasi);

// Runs the backup; every verbose line goes, translated, to SatirGeldi, and the record of what it
// holds is written beside it. The record is read from the database before and after the backup;
// when other users changed it meanwhile the backup is taken again (a few times, then refused).
// False with the reason in Hata when the service failed or no record could be written.
bool YedeklemeYap(const TYedeklemeIsi& Is, const std::function<void(const QString&)>& SatirGeldi,
                  QString* Hata);

// The first line of a service's output that tells of a failure the service does not report
// otherwise (an incomplete backup, a prompt for the next volume, an error line); empty when none.
QString ServisHatasi(const QStringList& Satirlar);

struct TGeriYuklemeIsi {
    QString Sunucu;       // "" for the embedded engine, else "host" or "host/port"
    QString YedekDosyasi; // on the server's side
    QString Veritabani;   // the server's path of the database to replace (or create)
    QString Kullanici, Parola;
    // A backup without its record (of an earlier version, or copied without it) cannot be
    // checked: it is restored only when the user, told so, agreed.
    bool OzetsizGeriYukle = false;
    // Whether the server's files are out of this machine's reach; unset: a server on another
    // machine (by its address) is.
    std::optional<bool> SunucuUzakta;
};
// Restores into a new file beside Veritabani, checks the service's whole output and the result
// (it opens, its data version reads, every table holds exactly the rows the backup's record
// holds), and only then puts it in place of the old database, which is kept until the new one is
// there. Every verbose line goes to SatirGeldi as the service wrote it. False with the reason in
// Hata: the old database is then as it was and nothing is left beside it.
bool GeriYukle(const TGeriYuklemeIsi& Is, const std::function<void(const QString&)>& SatirGeldi,
               QString* Hata);

// The RemoteServicePort of a firebird.conf (3050 when missing or unreadable), and writing it over the
// first such line (a commented one becomes active).
int UzakServisPortuOku(const QString& Dosya);
// The port typed on the server page, or 0 with the refusal in Ret (not a number, not above 0).
int PortDegeri(const QString& Metin, QString* Ret);
bool UzakServisPortuYaz(const QString& Dosya, int Port);

} // namespace Yedekleme
