#pragma once
// The current-account list as data: the CARI rows of a status (active, unused, all) with the
// names behind their group, region, related-account and special codes, each account's balance at
// a date (local, foreign and in its own currency), the balance-state options that take rows out
// of the list, the last debit and credit movement, and the small rules its screen draws and
// prints by. Every value reaches SQL as a parameter; column names come from the design's list.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fb {
class Database;
}

namespace CariListesi {

enum TDurum { drAktif, drKullanilmayan, drTumu };
// "Aktif Hesaplar", "Kullanılmayan Hesaplar", "Tümü".
QStringList DurumMetinleri();
// The eleven views of "Görünüm", "Varsayılan" first.
QStringList GorunumMetinleri();

// Names joined in only when their column shows.
struct TKatilimlar {
    bool Iliskili = false, Grup = false, Bolge = false;
    bool OzelKod[4] = {false, false, false, false};
};

struct TListeSecenekleri {
    TDurum Durum = drAktif;
    // Only accounts of these group codes (bound one parameter each); empty: every group.
    QStringList GrupKodlari;
    TKatilimlar Katilimlar;
    // Further CARI columns a row carries (design names only; others are left out).
    QStringList EkAlanlar;
    // Balances at the date (empty: 31 December of Yil); read when shown or when the balance-state
    // options below take rows out, so that hidden columns do not empty the list.
    bool BakiyelerGorunur = true;
    TDateTime BakiyeTarihi;
    int Yil = 0;
    bool BorcBakiyeliler = true, AlacakBakiyeliler = true, Bakiyesizler = true;
    bool SadeceIslemGormemis = false;
    bool SonHareketler = false;
};

struct TCariSatiri {
    int ID = 0;
    QString Kodu, Unvani;
    int HesapTipi = 0;
    QString CepTelefonu1, IsTelefonu1;
    int DovizCinsi = 0, OrjinalDoviz = 0;
    QString Pasif, GrupKodu, Bolgesi, MuhasebeKodu, IliskiliCariKodu;
    QString OzelKod[4];
    QString LimitUyarisi;
    QString IliskiliUnvan, GrupAdi, BolgeAdi, OzelAciklama[4];
    QHash<QString, Variant> EkAlanlar;
    // Balances: BakiyeVar false when no movement up to the date (the cells stay empty).
    bool BakiyeVar = false;
    Currency Bakiye, BakiyeDoviz;
    // The balance in the account's own currency ("Bakiye").
    Currency BakiyeOrjinal() const { return DovizCinsi < 1 ? Bakiye : BakiyeDoviz; }
    TDateTime SonBorcTarihi, SonAlacakTarihi;
    Currency SonBorcTutari, SonAlacakTutari;
};

// The balance of every account with movements up to the date (row code 1, deleted documents
// left out): code -> (local, foreign), in one grouped query.
struct TBakiye {
    Currency Bakiye, BakiyeDoviz;
};
QHash<QString, TBakiye> Bakiyeler(fb::Database& Db, TDateTime Tarih);
// The grouped query of the balances, as run (for the benchmark's comparison).
QString BakiyeSorgusu();

// The rows in title order (Turkish collation), balances and last movements filled, the
// balance-state options applied; all in one read transaction.
std::vector<TCariSatiri> ListeHazirla(fb::Database& Db, const TListeSecenekleri& S);
// Whether a row stays under the balance-state options (judged by the local balance).
bool BakiyeDurumunaUyar(const TCariSatiri& Satir, const TListeSecenekleri& S);
// The balance date the options give: the date, or 31 December of the year when empty.
TDateTime BakiyeTarihi(const TListeSecenekleri& S);

// The balance runs against the account's kind (its "Bakiye" cell is tinted red).
bool TersBakiye(int HesapTipi, Currency Bakiye);
// "Yok", "Faturada" … for LIMIT_UYARISI "0".."5"; the value as it stands otherwise.
QString LimitUyarisiMetni(const QString& Deger);
// "Aktif" for "F", "Pasif" for any other value.
QString HesapDurumuMetni(const QString& Pasif);
// Whether the name is a column of CARI in the design.
bool CariAlaniMi(const QString& Alan);

// The file a named view of the list is kept in: inside Klasor, the frame, editor and typed names
// joined by "_", with every character that could leave the folder or make a bad name replaced.
QString GorunumDosyasi(const QString& Klasor, const QString& FrameAdi, const QString& EditorAdi,
                       const QString& GorunumMetni);

// The accounts of the ids for the postal labels, in title order, with every CARI column; the ids
// are bound as parameters; an empty list reads nothing.
std::vector<QHash<QString, Variant>> PostaEtiketleri(fb::Database& Db, const QList<int>& IDler);

inline const QString ListeBasligi = QStringLiteral("CARİ HESAP LİSTESİ");
inline const QString RaporAdi = QStringLiteral("Cari Hesaplar Listesi");
inline const QString RaporBasligi = QStringLiteral("CARİ HESAPLAR LİSTESİ");
inline const QString PostaTasarimi = QStringLiteral("Posta Etiket Cari Hesap Listesi.fr3");
inline const QString PostaBasligi = QStringLiteral("CARİ POSTA");
inline const QString PostaVeriSeti = QStringLiteral("CariPosta");

} // namespace CariListesi
