#pragma once
// The check of the journal vouchers of a date range and their repair: totals that do not balance,
// lines without or with unknown account codes, vouchers whose document is gone. Rebuilds go through
// the voucher builder, removals through its remover; nothing writes voucher lines here.
#include "platform/types/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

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
    bool HataVar = false, HataToplam = false, HataEntegreKodu = false, HataHesapPlanindaYok = false,
         HataFisKayitlardaYok = false;
    QString HataAciklama, SonDurum;
};

// The vouchers of the range (an invalid date is no bound) with their faults; vouchers whose
// deletion was confirmed are left out. A voucher counts as without document only when no document
// row of its ISLEM_ID exists at all, whatever the document's date.
QList<TFisDurumu> FisleriDenetle(fb::Database& Db, const QDate& Tarih1, const QDate& Tarih2,
                                 TOnayFiltresi Onay = TumFisler);

// Rebuilds every listed voucher whose totals differ; the number rebuilt.
int ToplamHatalilariYenidenOlustur(fb::Database& Db, const QList<TFisDurumu>& Fisler);
// Removes every listed voucher without document, in one transaction; the number removed.
int SilinmisFisleriTemizle(fb::Database& Db, const QList<TFisDurumu>& Fisler);

} // namespace YevmiyeOnarimi
