#pragma once
// The activities an association organises for its members (UYEFAALIYET) and their lines
// (UYEFAALIYETDETAY): income and expense with a running balance, the planned budget, who took
// part, and the members who did not. The lines are posted nowhere else.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
}

namespace UyeFaaliyetleri {

// ---- activities
struct TFaaliyetKaydi {
    int ID = -1; // below 1: a new activity
    QString Kodu, Konusu, Detaylari, Organizator, KatilacakGrup;
    TDateTime Baslama, Bitis; // an empty end stays null
    Currency Butcesi;
};

// The groups an activity is meant for, stored as text.
QStringList KatilacakGruplar();
// The caption of the first missing field ("KODU", "KONU", "BAŞLAMA ZAMANI"), or nothing.
QString Eksik(const TFaaliyetKaydi& Kayit);
// Adds or changes the row with its history row (kind 117) in one transaction; returns the ID.
int Kaydet(fb::Database& Db, TFaaliyetKaydi& Kayit);
TFaaliyetKaydi Oku(fb::Database& Db, int ID);
// The first activity read with that code (ID -1 when there is none).
TFaaliyetKaydi KodlaOku(fb::Database& Db, const QString& Kodu);
// Deletes the activity; its lines stay.
bool Sil(fb::Database& Db, int ID);
// The activities starting within the dates (an empty date: no limit; the last day whole, without
// the next midnight), in start order.
std::vector<TFaaliyetKaydi> Faaliyetler(fb::Database& Db, TDateTime Baslangic, TDateTime Bitis);
// The activities whose code, subject or details hold the text, Turkish case aside; every one for
// an empty text.
std::vector<TFaaliyetKaydi> Ara(fb::Database& Db, const QString& Aranan);
// The same search as the activity picker's statement, the text in parameter ARANAN (Turkish
// capitals) when Aranan is set.
QStringList SecimSorgusu(bool Aranan);

// ---- lines
enum TIslemTipi { itGelir = 0, itGider = 1, itKatildi = 2, itGelirButce = 3, itGiderButce = 4 };
// The kind's text in the grids (empty for an unknown one) and in the entry dialog's list.
QString IslemTipiMetni(int Tip);
QStringList IslemTipiListesi();

struct TSatir {
    int ID = -1;
    QString FaaliyetKodu;
    int IslemTipi = -1;
    QString UyeNo, Aciklama;
    Currency Tutar;
    TDateTime Tarih;
    // Of the member, when the line names one that exists.
    QString UyeAdiSoyadi, TcKimlik, CepTelefonu, EPosta;
    Currency Gelir, Gider, Bakiye; // income and expense lines only
};

// The caption of the first missing field ("Faaliyet Kodu", "İşlem Tipi", "Tarih"), or nothing.
QString SatirEksik(const TSatir& Satir);
// Adds or changes the line with its history row (kind 118) in one transaction; returns the ID.
int SatirKaydet(fb::Database& Db, TSatir& Satir);
TSatir SatirOku(fb::Database& Db, int ID);
bool SatirSil(fb::Database& Db, int ID);

// The lines of the activity (every activity for an empty code), by date: income and expense with
// the running balance of income less expense; the budget lines; the participants with their
// member's data.
std::vector<TSatir> GelirGider(fb::Database& Db, const QString& FaaliyetKodu);
std::vector<TSatir> Butce(fb::Database& Db, const QString& FaaliyetKodu);
std::vector<TSatir> Katilanlar(fb::Database& Db, const QString& FaaliyetKodu);
// Every member without a participation line of the activity, whatever its status, by name.
std::vector<TSatir> Katilmayanlar(fb::Database& Db, const QString& FaaliyetKodu);

} // namespace UyeFaaliyetleri
