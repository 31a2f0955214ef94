#pragma once
// Current-account cards from a workbook or text file through a template: each row read into the
// card's columns with its opening balance, marked "Bu Kod Tanımlı" or "Yeni Hesap !" against the
// codes stored when the file is read, and the whole file checked before anything is written.
// Then each card is one transaction: the new card (or the chosen columns of an existing one) and
// its opening document of 1 January of the working year, stored through the document save chain.
#include "modules/imports/AktarimOrtak.h"

namespace CariKartAktarimi {

using AktarimOrtak::DurumMevcut;
using AktarimOrtak::DurumYeni;
inline const QString AcilisAciklamasi = QStringLiteral("Açılış Bakiyesi >> ");
constexpr int KodGenisligi = 15; // CARI.KODU

// The 35 fields a template maps, in order.
const QStringList& SablonAlanlari();

// The grid's columns after the row number and the status: the key (a CARI column, or BAKIYE and
// BAKIYE_TIPI for the opening), the caption and the kind.
using TSutun = AktarimOrtak::TKartSutunu;
const std::vector<TSutun>& Sutunlar();

// HESAP_TIPI of a text: 1 seller, 2 buyer and seller, 3 partner, 4 staff, 5 other, else 0.
int HesapTipiBul(const QString& Metin);
// 1 (credit) for the number 1 or a text whose first letter is "A"; else 0 (debit).
int BakiyeTipiBul(const QString& Metin);

struct TCariSatiri : AktarimOrtak::TKartSatiri {
    Currency Bakiye;
    int BakiyeTipi = 0;
};

using TYuklemeAyarlari = AktarimOrtak::TKartYuklemesi;

// One source row (the values in SablonAlanlari' order); Kayit is its place in the load from 0.
TCariSatiri SatirCevir(const QList<Variant>& d, int Kayit, const TYuklemeAyarlari& Ayarlar);
// Every row of the file, the header dropped, with its status against the stored codes.
std::vector<TCariSatiri> DosyaOku(fb::Database& Db, const Kitaplik::TSablonKaydi& Sablon,
                                  const QString& DosyaAdi, const TYuklemeAyarlari& Ayarlar);

// BAKIYE or BAKIYE_TIPI among the columns to update replaces an existing card's opening.
using TAktarimAyarlari = AktarimOrtak::TKartAktarimAyarlari;

// The faults that stop the transfer, row by row: a new card without code or title, a code wider
// than the card's code, a new code twice in the file, and an existing code that several cards
// hold while their cards are to be updated.
std::vector<AktarimOrtak::TSatirHatasi> Denetle(fb::Database& Db, const std::vector<TCariSatiri>& Satirlar,
                                                const TAktarimAyarlari& Ayarlar);

using TAktarimSonucu = AktarimOrtak::TKartAktarimSonucu;
// Writes the rows (those with a fault are the caller's to leave out). A database error is raised
// after the card's rollback; the cards before it stay stored.
TAktarimSonucu Aktar(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<TCariSatiri>& Satirlar, const TAktarimAyarlari& Ayarlar,
                     const AktarimOrtak::TIlerleme& Ilerleme = {});

} // namespace CariKartAktarimi
