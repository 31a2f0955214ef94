#pragma once
// Openers of the shared data module's report data sets: before a print the screen opens each data
// set its design reads with the key of the record, so the design finds the data under a fixed
// name. Also the dues summaries that member letters and lists print. Keys reach the database as
// parameters; a key that matches nothing opens an empty data set.
#include "platform/types/Currency.h"

#include <QString>

namespace OrtakIslemler {

// RaporCari on the account; also gives the print preview the account's e-mail recipients (none
// for an unknown account). An empty code leaves both as they were.
void RaporCariAc(const QString& CariKodu);
void RaporCari2Ac(const QString& CariKodu);
void RaporBankaAc(const QString& BankaKodu);
void RaporKasaAc(const QString& KasaKodu);
void RaporGiderAc(const QString& GiderKodu);
void RaporGelirAc(const QString& GelirKodu);
void RaporServisAc(int ServisID);
void RaporUrunAc(const QString& UrunKodu);
void RaporUyeBilgileriAc(int UyeNo);
// The members still in membership, by their first two special codes and name.
void RaporAktifUyelerAc();
// The member's dues rows (row code 34) by date, deleted documents left out.
void RaporUyeHareketleriAc(int UyeNo);
// RaporIslemListe on the document, the special-code names read again first.
void RaporIslemListesiAc(int IslemID);
// memYevmiyeKaydi from the document's journal lines, each with its account's name.
void RaporYevmiyeAc(int IslemID);

inline const QString TanimsizHesapKoduMetni = QStringLiteral("Hesap Planında Tanımsız Hesap Kodu !!!!");

// The dues summary of one member.
struct TUyeBakiyeBilgileri {
    Currency Odenecek;   // accrued
    Currency Odenen;     // paid
    Currency Borcu;      // Odenecek - Odenen
    QString Tahakkuklar; // "<code> <amount>" per accrual, each ending with CR LF
    QString Tahsilatlar; // "<date>-<document no>   <amount>" per payment, each ending with CR LF
};
// Fills Bilgi from the member's dues rows (deleted documents left out), in date order.
void UyeHesapOzetiMetni(int UyeNo, TUyeBakiyeBilgileri& Bilgi);
// RaporUyeBilgileri on the members of the list (one leading separator, then numbers joined by
// ","; what is no integer is left out), by number or by special codes and name, and
// memUyeBakiyeListesi with one row per member in that order.
void RaporUyeListesiDoldur(const QString& UyeListesi, bool NumarayaGore);

// Closes dsIslem and dsIslemListesi when they are open.
void IslemVeriKumeleriniKapat();
// Closes the report data sets of the shared data module that are open.
void RaporVerileriniKapat();

} // namespace OrtakIslemler
