#pragma once
// Current-account cards from a workbook or text file through a template: each row read into the
// card's columns with its opening balance, marked "Bu Kod Tanımlı" or "Yeni Hesap !" against the
// codes stored when the file is read, and the whole file checked before anything is written.
// Then each card is one transaction: the new card (or the chosen columns of an existing one) and
// its opening document of 1 January of the working year, stored through the document save chain.
#include "modules/imports/AktarimOrtak.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
}
namespace SayacServisi {
class TSayacServisi;
}
namespace Kitaplik {
struct TSablonKaydi;
}

namespace CariKartAktarimi {

inline const QString DurumMevcut = QStringLiteral("Bu Kod Tanımlı");
inline const QString DurumYeni = QStringLiteral("Yeni Hesap !");
inline const QString AcilisAciklamasi = QStringLiteral("Açılış Bakiyesi >> ");
constexpr int KodGenisligi = 15; // CARI.KODU

// The 35 fields a template maps, in order.
const QStringList& SablonAlanlari();

// The grid's columns after the row number and the status: the key (a CARI column, or BAKIYE and
// BAKIYE_TIPI for the opening), the caption and the kind.
struct TSutun {
    QString Alan, Baslik;
    AktarimOrtak::TAlanTuru Tur;
};
const std::vector<TSutun>& Sutunlar();

// HESAP_TIPI of a text: 1 seller, 2 buyer and seller, 3 partner, 4 staff, 5 other, else 0.
int HesapTipiBul(const QString& Metin);
// 1 (credit) for the number 1 or a text whose first letter is "A"; else 0 (debit).
int BakiyeTipiBul(const QString& Metin);

struct TCariSatiri {
    int SatirNo = 0;                // line of the file, from 1
    QString Kod;                    // as the grid shows it (at most 30 characters)
    QString Durum;                  // DurumMevcut or DurumYeni
    QMap<QString, Variant> Alanlar; // by the keys of Sutunlar()
    Currency Bakiye;
    int BakiyeTipi = 0;
    bool Yeni() const { return Durum == DurumYeni; }
};

struct TYuklemeAyarlari {
    bool IlkSatirBaslik = true;
    bool KodOtomatik = false;
    QString Baslangic; // the first made code; empty: "000001"
};

// One source row (the values in SablonAlanlari' order); Kayit is its place in the load from 0.
TCariSatiri SatirCevir(const QList<Variant>& d, int Kayit, const TYuklemeAyarlari& Ayarlar);
// Every row of the file, the header dropped, with its status against the stored codes.
std::vector<TCariSatiri> DosyaOku(fb::Database& Db, const Kitaplik::TSablonKaydi& Sablon,
                                  const QString& DosyaAdi, const TYuklemeAyarlari& Ayarlar);

struct TAktarimAyarlari {
    int CalismaYili = 0;
    bool MevcutlariGuncelle = false;
    // The columns an existing card takes (the grid's visible ones); BAKIYE or BAKIYE_TIPI
    // replaces its opening.
    QSet<QString> GuncellenecekAlanlar;
};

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
