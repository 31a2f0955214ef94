#pragma once
// The association's own chart of accounts (UYEHESAPPLANI: codes of blank-separated groups, "2",
// "2 01", "2 01 01") and its business book (UYEISLETME: income and expense entries posted to
// sub-accounts), with the book's monthly totals and trial balance.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}
namespace SayacServisi {
class TSayacServisi;
}

namespace UyeDefterleri {

// ---- chart of accounts
enum THesapSeviyesi { hsAna = 0, hsGrup = 1, hsMuavin = 2 };

struct THesap {
    int ID = 0;
    QString Kod, Adi;
    THesapSeviyesi Seviye = hsMuavin;
};

// The chart in code order, only the accounts whose code or name holds the text (Turkish case
// aside) when one is given; each with its level against the row below it.
std::vector<THesap> HesapPlani(fb::Database& Db, const QString& Aranan = {});
// The level of Kod with Sonraki the code of the row below it (empty for the last row).
THesapSeviyesi HesapSeviyesi(const QString& Kod, const QString& Sonraki);
// A code no other code extends ("2 01 01"): the only accounts that can be posted to.
bool MuavinMi(fb::Database& Db, const QString& Kod);
// The account's name, empty when there is none.
QString HesapAdi(fb::Database& Db, const QString& Kod);

// Adds or renames an account; the refusal's text, or nothing when it was written. A new code must
// be new and its parent (the code without its last group) must exist.
QString HesapEkle(fb::Database& Db, const QString& Kod, const QString& Adi);
QString HesapDuzenle(fb::Database& Db, const QString& Kod, const QString& Adi);
// Why the account cannot be deleted (it has sub-accounts or postings), or nothing.
QString HesapSilinemezNedeni(fb::Database& Db, const QString& Kod);
bool HesapSil(fb::Database& Db, const QString& Kod);

// ---- business book
// 0 income for a code beginning with "2", else 1 expense.
int IslemTipi(const QString& HesapKodu);

struct TIsletmeKaydi {
    int ID = 0;
    int IslemID = -1; // below 1: a new entry
    int IslemTipi = 0;
    QString HesapKodu, BelgeNo, Aciklama;
    TDateTime Tarih;
    Currency Matrah, Kdv, Toplam;
};

// The caption of the first missing or non-positive field of an entry ("Hesap Kodu", "Tarih",
// "Belge No", "Açıklama", "Tutar", "Toplam"), or nothing.
QString Eksik(const TIsletmeKaydi& Kayit);
// Stores the entry: its rows replaced under its id, or a new id; the type follows the account and
// the total is amount plus tax. Returns the entry's ISLEM_ID.
int IsletmeKaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, TIsletmeKaydi& Kayit);
// The first row of the entry (IslemID -1 when there is none).
TIsletmeKaydi IsletmeOku(fb::Database& Db, int IslemID);
// Deletes one row of the book by its ID.
bool IsletmeSatiriSil(fb::Database& Db, int ID);

struct TDefterSuzgeci {
    TDateTime Baslangic, Bitis; // empty: no limit
    QString HesapKodu;          // empty: every account
    int IslemTipi = -1;         // -1: both
};
std::vector<TIsletmeKaydi> Defter(fb::Database& Db, const TDefterSuzgeci& Suzgec);

struct TAyToplami {
    int Ay = 0, Yil = 0;
    Currency Gelir, Gider;
};
// Per month of the dates (the account and type filters do not apply).
std::vector<TAyToplami> AyToplamlari(fb::Database& Db, TDateTime Baslangic, TDateTime Bitis);
QString AyAdi(int Ay);

struct TMizanSatiri {
    QString HesapKodu, HesapAdi;
    Currency Gelir, Gider;
    int Durum = -1; // 1 top level, 2 intermediate, 0 the posted account; -1 reached by no posting
};
struct TMizan {
    std::vector<TMizanSatiri> Satirlar;
    Currency GelirToplami, GiderToplami; // each posting counted once
};
// Every posting adds into its account and each of its parents found in the chart; accounts no
// posting reached are left out unless asked for.
TMizan Mizan(fb::Database& Db, TDateTime Baslangic, TDateTime Bitis, bool IslemGormemisler = false);

} // namespace UyeDefterleri
