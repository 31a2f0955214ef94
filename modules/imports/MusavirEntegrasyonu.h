#pragma once
// One month of the firm's ledger-relevant movement rows written as a table file of the older
// edition for the firm's accountant ("<firm>_<year>-<month>.<MONTH NAME>.KXB" in the target
// folder), with the control report of the month's rows and the documents whose debit and credit
// do not balance. A file of the same month already there is kept beside the new one as a backup.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
}

namespace MusavirEntegrasyonu {

inline const QString EkranBasligi = QStringLiteral("MALİ MÜŞAVİR ENTEGRASYONU");
const QStringList& Aylar(); // "Ocak" .. "Aralık"

// False for an empty code, two blanks in a row, or a character among ! " # $ % & ' ( ) * + , - . /
// < > ? @ [ \ ] ^ { | } ~.
bool HesapKoduGecerli(const QString& Kod);
// The text before " VERGİ ", else before " MAL ", else all of it.
QString VergiDairesiKisalt(const QString& VergiDairesi);
// The VAT account of a row by its kind and rate (empty for other kinds).
QString KdvKodu(int IslemKodu, double KdvOrani);
// Whether a row of the kind goes to the accountant (orders, offers, dispatch notes, openings and
// cancelled documents do not).
bool IslemEntegreEdilir(int IslemKodu);
// The file: the folder, then the firm code, year, month and month name; path characters in the
// firm code are replaced by "_" and only the file name is in Turkish upper case.
QString DosyaYolu(const QString& Klasor, const QString& FirmaKodu, int Yil, int Ay);
// The name the month's file Dosya is kept under when a new one replaces it at the moment An: its
// name with the moment and ".YEDEK.KXB"; while that name (or its ".kxm" beside it) is taken, the
// moment takes "-2", "-3" and so on.
QString YedekAdi(const QString& Dosya, const QDateTime& An);

struct TKontrolSatiri {
    int ID = 0, IslemID = 0, IslemKodu = 0, TabloKodu = 0;
    TDateTime Tarih;
    QString BelgeNo, TcKimlikNo, MuhasebeKodu, HesapAdi, Aciklama;
    Currency Borc, Alacak;
};
std::vector<TKontrolSatiri> KontrolRaporu(fb::Database& Db, int Yil, int Ay);

struct THataliBelge {
    int IslemID = 0, IslemKodu = 0;
    TDateTime Tarih;
    QString BelgeNo;
    Currency BorcToplami, AlacakToplami, Fark;
};
std::vector<THataliBelge> HataliKayitlar(fb::Database& Db);

struct TAktarimSonucu {
    QString Dosya; // the file written
    QString Yedek; // the earlier file of the month, kept under this name (empty: none)
    int Yazilan = 0;
    QStringList Uyarilar; // rows written with a ledger code that fails the check
};
// Writes the month's file. Raises AktarimOrtak::EAktarimHatasi when the folder cannot be made.
TAktarimSonucu DisaAktar(fb::Database& Db, const QString& Klasor, const QString& FirmaKodu, int Yil, int Ay);

} // namespace MusavirEntegrasyonu
