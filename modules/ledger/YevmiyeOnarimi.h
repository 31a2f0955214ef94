#pragma once
// The check of the journal vouchers of a date range and their repair: totals that do not balance,
// lines without or with unknown account codes, vouchers whose document is gone. Rebuilds go through
// the voucher builder, removals through its remover; nothing writes voucher lines here.
#include "platform/types/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace fb {
class Database;
} // namespace fb

namespace YevmiyeOnarimi {

enum TOnayFiltresi { TumFisler, KullaniciOnayiOlanlar, KullaniciOnayiOlmayanlar };

struct TFisDurumu {
    int ID = 0, IslemID = 0, IslemTuru = 0;
    QDate Tarih;
    QString Aciklama, BelgeNo;
    bool Entegre = false, Silindi = false, Degisti = false, Kilitli = false, KullaniciOnayi = false;
    Currency BorcToplami, AlacakToplami, Fark;
    bool ToplamVar = false; // the totals are known (the voucher has lines in the range)
    bool HataVar = false, HataToplam = false, HataEntegreKodu = false, HataHesapPlanindaYok = false,
         HataFisKayitlardaYok = false;
    QString HataAciklama, SonDurum;
};

// The vouchers of the range (an invalid date is no bound) with their faults; vouchers whose
// deletion was confirmed are left out. A voucher counts as without document only when no document
// row of its ISLEM_ID exists at all, whatever the document's date.
QList<TFisDurumu> FisleriDenetle(fb::Database& Db, const QDate& Tarih1, const QDate& Tarih2,
                                 TOnayFiltresi Onay = TumFisler);

// One journal line as the journal-lines list shows it, with the account's name from the chart.
struct TYevmiyeSatiri {
    int ID = 0, IslemID = 0, IslemTuru = 0;
    QString HesapKodu, HesapAdi, BelgeNo, TCKimlik, Aciklama;
    QDate Tarih;
    Currency Borc, Alacak;
};

// The journal lines of the range (a line without date always passes), by the approval of their
// voucher, voucher by voucher.
QList<TYevmiyeSatiri> YevmiyeSatirlari(fb::Database& Db, const QDate& Tarih1, const QDate& Tarih2,
                                       TOnayFiltresi Onay = TumFisler);

// A document of the range that should have a voucher and has no journal line at all.
struct TKaydiOlmayan {
    int IslemID = 0, IslemKodu = 0;
    QDate Tarih;
    QString BelgeNo, EntegreEdilsin, Aciklama;
    Currency Tutar;
};
// Kinds that never get a voucher, the deleted documents among them, and the opening records are
// left out; a journal line of any date counts.
QList<TKaydiOlmayan> KaydiOlmayanlar(fb::Database& Db, const QDate& Tarih1, const QDate& Tarih2);

// The documents of the range whose vouchers the rebuild by dates makes again: every kind that may
// carry a voucher and the deleted documents, so that their vouchers go.
QList<int> YenidenOlusturulacaklar(fb::Database& Db, const QDate& Tarih1, const QDate& Tarih2);
// Rebuilds the vouchers of the documents in one transaction, committed once after the last: a
// failure leaves every voucher as it was. Ilerleme is told the position (from 1) and the total
// after each document.
void TopluYenidenOlustur(fb::Database& Db, const QList<int>& IslemIDler,
                         const std::function<void(int, int)>& Ilerleme = {});

// Writes the user's approval of the documents ("E" adds it, "H" removes it): the document's lines
// and header may be posted, and its voucher is marked approved, or neither. All the documents
// change in one transaction, or none does. Any other letter is refused. Ilerleme is told the
// position (from 1) and the total after each document.
void OnayDurumuYaz(fb::Database& Db, const QString& Harf, const QList<int>& IslemIDler,
                   const std::function<void(int, int)>& Ilerleme = {});

// Rebuilds every listed voucher whose totals differ; the number rebuilt.
int ToplamHatalilariYenidenOlustur(fb::Database& Db, const QList<TFisDurumu>& Fisler);
// Removes every listed voucher without document, in one transaction; the number removed.
// Ilerleme is told the position (from 0) and the number of vouchers to remove before each.
int SilinmisFisleriTemizle(fb::Database& Db, const QList<TFisDurumu>& Fisler,
                           const std::function<void(int, int)>& Ilerleme = {});

} // namespace YevmiyeOnarimi
