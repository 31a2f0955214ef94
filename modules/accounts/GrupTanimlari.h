#pragma once
// The small code lists of GRUPLAR, one list per group kind (TGrupTuru): each kind's list caption,
// the columns that carry its codes elsewhere, whether a code may change, the permission its list
// asks for, and the save of one group with the rename of its code wherever it is used, in one
// transaction.
#include <QList>
#include <QPair>
#include <QString>
#include <array>

namespace fb {
class Database;
}

namespace GrupTanimlari {

constexpr int GrupTuruSayisi = 70;
constexpr int gtBanka = 0, gtCari = 1, gtGelir = 6, gtGider = 7, gtKdvTevkifat = 12, gtHesapGrubu = 32,
              gtVergi = 33, gtSablonGenelSartlar = 51, gtSablonOdemeSartlari = 52,
              gtSablonOzelAciklamalar = 53, gtDosyaGrup = 62, gtDosyaOzelKod = 63;

// The list's caption for the kind; Onceki for the kinds that keep the caption they had.
QString ListeBasligi(int GrupTuru, const QString& Onceki);
// The (table, column) pairs that hold the kind's codes; none for most kinds.
QList<QPair<QString, QString>> KodKolonlari(int GrupTuru);
// Kinds whose code cannot change once the group exists.
bool KodKilitli(int GrupTuru);
// The value permission the kind's list asks for adding, editing and deleting; empty: everyone.
QString YetkiAdi(int GrupTuru);
// The refusal a missing permission gives for the action.
QString YetkisizMetni(bool Ekle, bool Duzenle);

// The 18 ledger accounts of a stock account group (kind 32), in the card's order.
struct THesapSatiri {
    const char16_t* Kategori;
    const char16_t* Baslik;
    const char* Kolon;
};
extern const std::array<THesapSatiri, 18> HesapSatirlari;

struct TGrupKaydi {
    int ID = -1; // -1: a new group
    int GrupTuru = 0;
    QString GrupKodu, GrupAdi, MuhasebeKodu, Sablon;
    int Carpan = 0, Bolen = 0;
    std::array<QString, 18> Hesaplar; // in the order of HesapSatirlari
};

enum TKayitDurumu { kdKaydedildi, kdKodBos, kdAdBos, kdKodVar };

// The refusal of a duplicate code: "\"A\" Kodu daha önceden kullanılmıştır.\nLütfen …".
QString KodVarMetni(const QString& Kod);
// "Grup Adı:MERKEZ Grup Türü 1".
QString LogAciklamasi(const QString& Ad, int GrupTuru);

// Checks and stores the group (new or changed) with its history row; when the code of an existing
// group changed (EskiKod not empty and different), every column of the kind that held the old
// code takes the new one. All of it is one transaction: a failing statement rolls everything
// back and its error reaches the caller, nothing renamed. Columns are written only for the
// sections the kind shows (withholding 12, ledger code 33, accounts 32, templates 51 to 53).
TKayitDurumu GrupKaydet(fb::Database& Db, TGrupKaydi& Kayit, const QString& EskiKod);
// The rows of one kind whose code or name holds the text (Turkish upper case; all for empty).
QList<TGrupKaydi> GruplariOku(fb::Database& Db, int GrupTuru, const QString& Aranan);
bool GrupOku(fb::Database& Db, int ID, TGrupKaydi& Kayit);
void GrupSil(fb::Database& Db, int ID);

// The bank groups (kind 0): each listed code gets its name, a missing one is added; one commit.
// Returns how many were added.
int BankaGruplariniOlustur(fb::Database& Db);
int BankaGrubuSayisi();

} // namespace GrupTanimlari
