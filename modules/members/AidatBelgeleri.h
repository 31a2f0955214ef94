#pragma once
// A member's money: dues accruals (kind 61), dues receipts (kind 60) and the opening balance (kind
// 55), stored as documents through the save chain with their journal vouchers; the member lines
// carry row code 34 and the member number, BORC owed and ALACAK paid. A receipt also keeps one
// business-book row (UYEISLETME, account "2 02"), written in the receipt's own transaction.
// Deleted documents (kind 66) never count in a balance.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace OrtakIslemler {
class TBelgeZinciri;
}

namespace AidatBelgeleri {

// The member as the dues screens show it.
struct TUyeBilgisi {
    int ID = 0;
    int UyeNo = 0;
    QString TcKimlik, Adi, Soyadi, BabaAdi, UyelikGrubu, MuhasebeKodu;
    bool Bulundu() const { return ID > 0; }
    QString AdiSoyadi() const { return Adi + u' ' + Soyadi; }
};
TUyeBilgisi UyeBulTc(fb::Database& Db, const QString& TcKimlik);
TUyeBilgisi UyeBulNo(fb::Database& Db, int UyeNo);
// The photo stored on the member (empty when none).
QByteArray UyeResmiOku(fb::Database& Db, int UyeNo);

// One accrual or receipt as its screen holds it.
struct TAidatBelgesi {
    int IslemID = -1; // below 1: not stored yet
    int IslemKodu = 61;
    int UyeNo = 0;
    TDateTime Tarih, Vade;
    QString BelgeNo, Aciklama;
    QString Donem;    // accrual: the period group's code (KOD)
    QString KasaKod;  // receipt: the cash box
    QString GelirKod; // receipt: the income account (may be empty)
    Currency Tutar;
    QString SonKaydeden;
};

// The description a new document takes when its member changes.
QString TahakkukAciklamasi(const TUyeBilgisi& Uye);
// The firm's dues income account (setting UYE_GELIR_HESABI); an accrual's counter line carries it,
// so the ledger credits the dues income against the member.
QString AidatGelirHesabi();
QString TahsilatAciklamasi(const TUyeBilgisi& Uye);

// Why the document cannot be stored (the first missing value, in the screen's order), or nothing.
QString Eksik(const TAidatBelgesi& Belge);

// Stores the accrual or receipt (Farkli: as a new document) and returns its id; the document's
// old rows are replaced and its id kept when it is stored again. An accrual without a due date
// takes its date as due date.
int Kaydet(OrtakIslemler::TBelgeZinciri& Zincir, fb::Database& Db, TAidatBelgesi& Belge, bool Farkli = false);
// Deletes the document with its voucher, history row and (a receipt's) business-book rows.
bool Sil(OrtakIslemler::TBelgeZinciri& Zincir, fb::Database& Db, int IslemID);
// The stored document (IslemID -1 when there is none).
TAidatBelgesi Oku(fb::Database& Db, int IslemID);

// The member's balance: debits less credits of its member lines, kind 66 left out.
Currency Bakiye(fb::Database& Db, int UyeNo);
// The member's balance before the document, as its print shows it: an accrual added to the balance,
// a receipt took its amount off it.
Currency OncekiBakiye(Currency Bakiye, Currency Tutar, int IslemKodu);

// "Bakiyesi : 50,00"; a credit balance only with its minus sign.
QString BakiyeMetni(Currency Bakiye);

// One row of a member's account.
struct THareket {
    int IslemID = 0;
    int IslemKodu = 0;
    int UyeNo = 0;
    TDateTime Tarih, Vade;
    QString IslemTurAdi, BelgeNo, Aciklama, Donem;
    Currency Borc, Alacak;
    Currency Bakiye; // running: debits less credits so far
    bool Devir = false;
};

struct THareketSuzgeci {
    int UyeNo = 0;                                        // 0: every member
    TDateTime Baslangic, Bitis, VadeBaslangic, VadeBitis; // empty: no limit
};
// The member lines in date order (then document number), kind 66 left out, with the running
// balance; with a start date a carried-forward row leads with the totals before it (for one
// member only when it has earlier lines). Iptal, asked after each row read, stops the reading:
// the rows read so far are returned without balances.
std::vector<THareket> Hareketler(fb::Database& Db, const THareketSuzgeci& Suzgec,
                                 const std::function<bool()>& Iptal = {});

// ---- the opening balance on the member card
struct TAcilisBakiyesi {
    int IslemID = -1;
    TDateTime Tarih;
    int BakiyeTipi = -1; // 0 debit, 1 credit
    Currency Tutar;
    int DovizCinsi = 0;
    Currency DovizTutar;
};
TAcilisBakiyesi AcilisBakiyesiOku(fb::Database& Db, int UyeNo);
// Stores, replaces or (for an amount of 0 or no balance kind) removes the member's opening
// document; stray opening rows of the member without their member line go in the same
// transaction. Returns the stored id, 0 when none remains.
int AcilisBakiyesiKaydet(OrtakIslemler::TBelgeZinciri& Zincir, fb::Database& Db, int UyeNo,
                         TAcilisBakiyesi Acilis);

} // namespace AidatBelgeleri
