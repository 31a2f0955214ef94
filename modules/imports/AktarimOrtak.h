#pragma once
// What the imports share (and the declarations their headers name): reading a file's rows through its
// template, the values of a row read as texts, numbers and dates the way every import reads them, the
// row-by-row faults a check reports, the progress a writer reports (and through which the user stops it), and
// the columns of a card table that an import writes with their kinds and widths.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Exception.h"
#include "platform/types/Variant.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace fb {
class Statement;
class Database;
class Transaction;
} // namespace fb
namespace Kitaplik {
struct TSablonKaydi;
}
namespace SayacServisi {
class TSayacServisi;
}
namespace OrtakIslemler {
struct TBelgeKaydi;
class TBelgeZinciri;
} // namespace OrtakIslemler

namespace AktarimOrtak {

// Every row of the file as the template maps it, the first one included, in file order. A
// missing file is told by the reader and gives no rows; a file that cannot be read raises.
std::vector<QList<Variant>> DosyaSatirlari(const Kitaplik::TSablonKaydi& Sablon, const QString& DosyaAdi);

// ---- values of a row (index from 0; a value not handed over reads as empty) ---------------------
// Trimmed, cut to its first Uzunluk characters (0: whole).
QString Metin(const QList<Variant>& d, int i, int Uzunluk = 0);
// Not trimmed, cut (0: whole).
QString HamMetin(const QList<Variant>& d, int i, int Uzunluk = 0);
// A workbook's number, or a text with "," or "." as its decimal separator ("1.234,56" too); a
// text that is no number gives 0.
double Sayi(const QList<Variant>& d, int i);
// A whole number; anything else gives 0.
int Tamsayi(const QList<Variant>& d, int i);
// A workbook's date, its serial number, or a text "dd.mm.yyyy" (also "/" and "-"); the empty
// date when it is none.
TDateTime Tarih(const QList<Variant>& d, int i);
bool TarihDolu(TDateTime t);

// The code of the record-th row of a load (from 0, the first source row included) when the codes
// are made: the start text raised by Kayit - 1, its series and width kept.
QString OtomatikKod(const QString& Baslangic, int Kayit);

// 1 January of the working year: the date of the openings an import writes.
TDateTime AcilisTarihi(int CalismaYili);

// ---- faults found before anything is written ----------------------------------------------------
struct TSatirHatasi {
    int SatirNo = 0; // the row's line in the file (1-based)
    QString Mesaj;
};
// "12. satır: ..." one line per fault.
QStringList HataMetinleri(const std::vector<TSatirHatasi>& Hatalar);

// A file or row an import refuses as a whole.
class EAktarimHatasi : public Exception {
public:
    using Exception::Exception;
};

// Called before each unit of work is written (Konum from 0 of Toplam) and once at the end
// (Konum == Toplam); answering false stops the import before that unit. May be empty.
using TIlerleme = std::function<bool(int Konum, int Toplam)>;

// Yaz on each of Toplam units in order, the progress (and the user's stop) asked before each and
// told once at the end; false when the user stopped it (the units before it stay written).
bool SirayleYaz(int Toplam, const TIlerleme& Ilerleme, const std::function<void(int Sira)>& Yaz);

// ---- the columns a card import writes -----------------------------------------------------------
enum TAlanTuru { atMetin, atTamsayi, atPara, atOndalik, atTarih };
struct TAlanTanimi {
    const char* Alan; // the table's column
    TAlanTuru Tur;
    int Genislik; // texts: the column's width (0: a memo, kept whole)
};
// A value into a statement's parameter by its kind: texts cut to their width, an empty memo and
// an empty date as Null.
void ParametreYaz(fb::Statement& St, const TAlanTanimi& Tanim, const Variant& Deger);
// "INSERT INTO Tablo (A, B) VALUES (:A, :B)" / "UPDATE Tablo SET A = :A, B = :B WHERE Anahtar =
// :Anahtar" over column names the caller's table of columns knows.
QString EklemeSQL(const QString& Tablo, const QStringList& Alanlar);
QString GuncellemeSQL(const QString& Tablo, const QStringList& Alanlar, const QString& Anahtar);

// How many rows of Tablo hold each code in Sutun (codes compared exactly, as stored, trimmed of
// trailing blanks).
QHash<QString, int> KodSayilari(fb::Database& Db, const QString& Tablo, const QString& Sutun);

// The card table of a card import: the table, its code column, the card named in the texts ("cari",
// "stok") and the width of its code.
struct TKartTablosu {
    QString Tablo, Anahtar, Tur;
    int KodGenisligi = 0;
};

// Cards written many to a transaction, each inside a savepoint of its own: a card that fails is
// undone whole, the cards before it are committed, and the failure goes on to the caller.
class TTopluYazim {
public:
    explicit TTopluYazim(fb::Database& Db, int Parti = 500);
    ~TTopluYazim();
    void Yaz(const std::function<void(fb::Transaction& Tr)>& Kart);
    // A statement of the text prepared once on the running transaction (inside Yaz only).
    fb::Statement& Komut(const QString& Sql);
    // The insert (Yeni) or update of a card row over these columns, in their order: prepared
    // once on the running transaction, found again by its columns without writing its text.
    fb::Statement& KartKomutu(const TKartTablosu& Tablo, bool Yeni,
                              const QList<QPair<TAlanTanimi, Variant>>& Alanlar);
    // Commits what was written (also before a write that needs a transaction of its own).
    void Bitir();

private:
    fb::Database& fDb;
    std::unique_ptr<fb::Transaction> fTr;
    QMap<QString, std::shared_ptr<fb::Statement>> fKomutlar;
    struct TKartKomutu {
        const TKartTablosu* Tablo;
        bool Yeni;
        std::vector<const char*> Alanlar;
        fb::Statement* St;
    };
    std::vector<TKartKomutu> fKartKomutlari; // statements of fKomutlar
    int fParti, fAdet = 0;
};

// One card's row of the table: inserted when new, else updated by its code; the columns with their
// values, in order. Inside a batch the statement stays prepared from one card to the next.
void KartKaydiYaz(fb::Database& Db, fb::Transaction& Tr, const TKartTablosu& Tablo, const QString& Kod,
                  bool Yeni, const QList<QPair<TAlanTanimi, Variant>>& Alanlar, TTopluYazim* Toplu);

// ---- a card import's rows ------------------------------------------------------------------------
inline const QString DurumMevcut = QStringLiteral("Bu Kod Tanımlı");
inline const QString DurumYeni = QStringLiteral("Yeni Hesap !");

// A column of a card import's grid after the row number and the status: its key, caption and kind.
struct TKartSutunu {
    QString Alan, Baslik;
    TAlanTuru Tur;
};

// A row of a card file as a card import reads it.
struct TKartSatiri {
    int SatirNo = 0;                // line of the file, from 1
    QString Kod;                    // as the grid shows it (at most 30 characters)
    QString Durum;                  // DurumMevcut or DurumYeni
    QMap<QString, Variant> Alanlar; // by the keys of the import's columns
    bool Yeni() const { return Durum == DurumYeni; }
};

struct TKartYuklemesi {
    bool IlkSatirBaslik = true;
    bool KodOtomatik = false;
    QString Baslangic; // the first made code; empty: "000001"
};

// The code of a card file's row (its first value; Kayit its place in the load): the made one when
// the codes are made or the row has none, else the row's own cut to 30 characters.
QString KartKodu(const QList<Variant>& d, int Kayit, const TKartYuklemesi& Ayarlar);

// Every row of the file, the header dropped, each made by Cevir (from its values and its place in
// the load) with its line and its status against the codes of the card table stored now.
template <class TSatir, class TAyar>
std::vector<TSatir> KartDosyasiOku(fb::Database& Db, const TKartTablosu& Tablo,
                                   const Kitaplik::TSablonKaydi& Sablon, const QString& DosyaAdi,
                                   const TAyar& Ayarlar,
                                   TSatir (*Cevir)(const QList<Variant>&, int, const TAyar&)) {
    const QHash<QString, int> mevcut = KodSayilari(Db, Tablo.Tablo, Tablo.Anahtar);
    const std::vector<QList<Variant>> satirlar = DosyaSatirlari(Sablon, DosyaAdi);
    std::vector<TSatir> r;
    for (int i = 0; i < int(satirlar.size()); ++i) {
        if (i == 0 && Ayarlar.IlkSatirBaslik) continue;
        TSatir s = Cevir(satirlar[size_t(i)], i, Ayarlar);
        s.SatirNo = i + 1;
        const QString okunan = Metin(satirlar[size_t(i)], 0);
        const QString aranan = Ayarlar.KodOtomatik || okunan.isEmpty() ? s.Kod : okunan;
        s.Durum = mevcut.contains(aranan) ? DurumMevcut : DurumYeni;
        r.push_back(std::move(s));
    }
    return r;
}

// Every row of the file, the header dropped when IlkSatirBaslik, each made by Cevir (from its
// values) and numbered by its line in the file.
template <class TSatir>
std::vector<TSatir> SatirlariOku(const Kitaplik::TSablonKaydi& Sablon, const QString& DosyaAdi,
                                 bool IlkSatirBaslik, TSatir (*Cevir)(const QList<Variant>&)) {
    std::vector<TSatir> r;
    const std::vector<QList<Variant>> satirlar = DosyaSatirlari(Sablon, DosyaAdi);
    for (int i = IlkSatirBaslik ? 1 : 0; i < int(satirlar.size()); ++i) {
        TSatir s = Cevir(satirlar[size_t(i)]);
        s.SatirNo = i + 1;
        r.push_back(std::move(s));
    }
    return r;
}

// The checks of the codes every card import makes before it writes, its card named by the table's
// Tur in the texts: a new card's code empty or wider than the table's code (YeniKod), found twice in
// the file or stored since the file was read (YeniKodTekrari), and an existing code that several
// cards hold while the cards are updated (MevcutKod).
class TKodDenetimi {
public:
    TKodDenetimi(fb::Database& Db, const TKartTablosu& Tablo, std::vector<TSatirHatasi>& Hatalar);
    // False when the code is empty: nothing more is checked on the row.
    bool YeniKod(int SatirNo, const QString& Kod);
    void YeniKodTekrari(int SatirNo, const QString& Kod);
    void MevcutKod(int SatirNo, const QString& Kod);
    void Hata(int SatirNo, const QString& Mesaj) { fHatalar.push_back({SatirNo, Mesaj}); }

private:
    QHash<QString, int> fMevcut;
    QHash<QString, int> fYeniKodlar;
    QString fTur;
    int fGenislik;
    std::vector<TSatirHatasi>& fHatalar;
};

// The faults of a card import's rows, as every card import checks them against the codes of its
// table stored now: a new card's code (empty, too wide, twice in the file) and its name
// (AdHatasi(row, code): the fault, empty where there is none), an existing card's code where cards
// are updated, then Mevcut(checks, row, code) for its own checks.
template <class S, class FAd, class FMevcut>
std::vector<TSatirHatasi> KartlariDenetle(fb::Database& Db, const TKartTablosu& Tablo,
                                          const std::vector<S>& Satirlar, bool MevcutlariGuncelle,
                                          FAd AdHatasi, FMevcut Mevcut) {
    std::vector<TSatirHatasi> r;
    TKodDenetimi kodlar(Db, Tablo, r);
    for (const S& s : Satirlar) {
        const QString kod = s.Kod.trimmed();
        if (s.Yeni()) {
            if (!kodlar.YeniKod(s.SatirNo, kod)) continue;
            if (const QString hata = AdHatasi(s, kod); !hata.isEmpty()) kodlar.Hata(s.SatirNo, hata);
            kodlar.YeniKodTekrari(s.SatirNo, kod);
        } else if (MevcutlariGuncelle) {
            kodlar.MevcutKod(s.SatirNo, kod);
            Mevcut(kodlar, s, kod);
        }
    }
    return r;
}

struct TKartAktarimAyarlari {
    int CalismaYili = 0;
    bool MevcutlariGuncelle = false;
    // The columns an existing card takes (the grid's visible ones); one of the opening's columns
    // replaces its opening.
    QSet<QString> GuncellenecekAlanlar;
};

// ---- a card import's writing ---------------------------------------------------------------------
struct TKartAktarimSonucu {
    int Eklenen = 0, Guncellenen = 0, Acilis = 0;
    bool Durduruldu = false; // the user stopped it; the cards before stay stored
};

// One card as a card import writes it: its own writes (in the opening's transaction with the
// opening's id, or in a savepoint of a batch with no id), and the opening document it comes with.
struct TKartYazimi {
    bool Yeni = false;
    bool AcilisYazilir = false;
    std::function<OrtakIslemler::TBelgeKaydi()> Acilis; // when AcilisYazilir
    std::function<void(fb::Transaction& Tr, int YeniIslemID, TTopluYazim* Toplu)> KartAdimlari;
};

// Writes Toplam cards in order: Kart fills the i-th one's writes, or answers false to leave it
// out. A card with an opening goes whole through the save chain in a transaction of its own; the
// others many to a transaction, each in its savepoint. Progress (and the user's stop) before each
// card and once at the end.
TKartAktarimSonucu KartlariYaz(fb::Database& Db, OrtakIslemler::TBelgeZinciri& Zincir, int Toplam,
                               const TIlerleme& Ilerleme,
                               const std::function<bool(int Sira, TKartYazimi& Yazim)>& Kart);

// What a card import's rows write beyond the shared rules: the columns of the opening, whether a
// row comes with an opening, its opening document of the date, the columns of the card's row with
// their values (every one for a new card, else the chosen ones), and the removal of an existing
// card's former openings (YeniIslemID the new one's) when its opening is written again.
template <class TSatir> struct TKartKurali {
    QStringList AcilisAlanlari;
    std::function<bool(const TSatir&)> AcilisVar;
    std::function<OrtakIslemler::TBelgeKaydi(const TSatir&, const QString& Kod, TDateTime Tarih)> Acilis;
    std::function<QList<QPair<TAlanTanimi, Variant>>(const TSatir&, bool Yeni, const QSet<QString>& Secili)>
        Alanlar;
    std::function<void(fb::Transaction& Tr, const QString& Kod, int YeniIslemID)> EskiAcilislariSil;
};

// The rows of a card import into its table: a new card is written, an existing one when the cards
// are updated; the opening (of 1 January of the working year) of a new card, and of an existing one
// when one of the opening's columns is chosen, is written again.
template <class TSatir>
TKartAktarimSonucu KartSatirlariniYaz(fb::Database& Db, OrtakIslemler::TBelgeZinciri& Zincir,
                                      const TKartTablosu& Tablo, const std::vector<TSatir>& Satirlar,
                                      const TKartAktarimAyarlari& Ayarlar, const TIlerleme& Ilerleme,
                                      const TKartKurali<TSatir>& Kural) {
    const TDateTime tarih = AcilisTarihi(Ayarlar.CalismaYili);
    bool acilisSecili = false;
    for (const QString& a : Kural.AcilisAlanlari)
        acilisSecili = acilisSecili || Ayarlar.GuncellenecekAlanlar.contains(a);
    return KartlariYaz(Db, Zincir, int(Satirlar.size()), Ilerleme, [&](int i, TKartYazimi& y) {
        const TSatir& s = Satirlar[size_t(i)];
        const bool yeni = s.Yeni();
        if (!yeni && !Ayarlar.MevcutlariGuncelle) return false;
        const QString kod = s.Kod.trimmed();
        const bool acilisDegisir = yeni || acilisSecili;
        y.Yeni = yeni;
        y.AcilisYazilir = acilisDegisir && Kural.AcilisVar(s);
        y.Acilis = [&Kural, &s, kod, tarih] { return Kural.Acilis(s, kod, tarih); };
        y.KartAdimlari = [&Db, &Tablo, &Ayarlar, &Kural, &s, kod, yeni,
                          acilisDegisir](fb::Transaction& Tr, int YeniIslemID, TTopluYazim* Toplu) {
            KartKaydiYaz(Db, Tr, Tablo, kod, yeni, Kural.Alanlar(s, yeni, Ayarlar.GuncellenecekAlanlar),
                         Toplu);
            if (!yeni && acilisDegisir) Kural.EskiAcilislariSil(Tr, kod, YeniIslemID);
        };
        return true;
    });
}

} // namespace AktarimOrtak
