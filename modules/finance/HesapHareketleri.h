#pragma once
// The statements of a bank account and of a cash box: the movements of one account (or of every
// account of the kind) in a date range, a carried-forward first row, running balances in the order
// the rows are shown, and the cheques and notes that lie at a bank.
#include "platform/types/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace fb {
class Database;
}

namespace HesapHareketleri {

enum THesapTuru { htBanka, htKasa };

struct TSecim {
    QString Kod;          // empty: every account of the kind
    QDate Tarih1, Tarih2; // an invalid date: no limit on that side
    QDate Vade1, Vade2;   // the due-date range (bank statements only)
};

struct TTutarlar {
    Currency Borc, Alacak, DovizBorc, DovizAlacak;
};

struct THareketSatiri {
    bool Devir = false; // the carried-forward row: no document, no kind
    int IslemID = 0;
    int IslemKodu = -1;
    QDate Tarih, Vade;
    QString BelgeNo, Aciklama, CariKod, CariUnvani, BankaKod, BankaAdi, HesapNo, KasaKod, KasaAdi,
        GelirGiderKod, GelirKod, Entegre;
    TTutarlar Tutar;
    bool BosTutar[4] = {}; // a cell left empty (amount 0) in Borc, Alacak, DovizBorc, DovizAlacak order
    int DovizCinsi = 0, OrjinalDoviz = 0;
    double DovizKuru = 0;
    QString OzelKod[10], OzelKodAdi[10];
};

// The statement's rows in date order. The bank's carried-forward row keeps the debits and the
// credits apart; the cash box's nets them to one side, each box's sums rounded first.
QList<THareketSatiri> Hareketler(fb::Database& Db, THesapTuru Tur, const TSecim& Secim);

struct TBakiye {
    Currency Borc, Alacak, DovizBorc, DovizAlacak; // 0 where the cell stays empty
};
// The running balances over rows in the order they are shown, in one pass: a positive total on the
// debit side, a negative one (as its absolute value) on the credit side, 0 on neither.
QList<TBakiye> YuruyenBakiyeler(const QList<TTutarlar>& Satirlar);

// ---- cheques and notes at a bank

struct TKambiyoSekmesi {
    int KambiyoTuru, SonDurum, SatirKodu;
    const char16_t* Baslik;
    const char16_t* RaporAdi;
};
// The five tabs after the movements: guarantee and collection cheques, own cheques to be paid,
// guarantee and collection notes.
const QList<TKambiyoSekmesi>& KambiyoSekmeleri();

struct TKambiyoSatiri {
    int ID = 0, KambiyoTuru = 0, OrjinalBelge = 0, DovizCinsi = 0, SonDurum = 0;
    QDate Tarih, Vadesi;
    QString CariKod, BankaKod, KasaKod, CiroKod, IadeKod, BelgeNo, KesideYeri, Kesideci, CiroEden, Banka,
        Sube, HesapNo, OdeyecekUnvan, KefilUnvan, Notlar;
    Currency Tutar, DovizTutar;
};
// The documents of a tab held at the account (every bank when BankaKod is empty) whose due date
// lies in the range; the movement dates do not limit them.
QList<TKambiyoSatiri> BankadakiKambiyolar(fb::Database& Db, const TKambiyoSekmesi& Sekme,
                                          const QString& BankaKod, const QDate& Vade1, const QDate& Vade2);

} // namespace HesapHareketleri
