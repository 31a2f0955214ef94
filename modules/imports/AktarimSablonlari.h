#pragma once
// The import templates (AKTARIMSABLONLARI) of one import kind: the picker's rows, one template
// read by its id, the checks and the save of the template card (with its history row, in one
// transaction) and the delete. The remote-source columns are never written here: the card has no
// editor for them, so a save keeps what they hold.
#include "core/db/KitaplikDepo.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
}

namespace AktarimSablonlari {

inline const QString ListeBasligi = QStringLiteral("AKTARIM ŞABLONLARI LİSTESİ");
inline const QString KartBasligi = QStringLiteral("AKTARIM ŞABLON DETAYLARI");
// The target fields an import kind maps, in order (empty for a kind no import reads).
QStringList AlanAdlari(int IslemTuru);

// The items of "Dosya Türü :", by DOSYA_TURU.
const QStringList& DosyaTurleri();

struct TSablonSatiri {
    int ID = 0;
    QString KODU, SABLON_ADI;
    int DOSYA_TURU = 0;
    QString DOSYA_KONUM;
};
// The templates of the kind, by code.
std::vector<TSablonSatiri> Liste(fb::Database& Db, int IslemTuru);

// False when no template has the id.
bool Oku(fb::Database& Db, int ID, Kitaplik::TSablonKaydi& Kayit);

// What stops a save: the caption of the field to fill ("Kodu", "Şablon Adı", "Dosya Türü") or
// the code already used in the kind; empty when it can be saved.
struct TKayitEngeli {
    QString Alan;  // "KODU", "SABLON_ADI", "DOSYA_TURU"
    QString Mesaj; // the text of the box
    bool Var() const { return !Mesaj.isEmpty(); }
};
TKayitEngeli KayitYapilabilir(fb::Database& Db, const Kitaplik::TSablonKaydi& Kayit);

// Stores the template: a new row for ID below 1 (its code checked again inside the transaction),
// else the row of that id with its code and kind as they are; the mapping cells 1 to SutunSayisi
// (at most 50) are written, the others keep what they hold. One LOG row goes with it. Returns the
// row's id, also put into Kayit.ID. Raises AktarimOrtak::EAktarimHatasi with the box's text when
// a check fails.
int Kaydet(fb::Database& Db, Kitaplik::TSablonKaydi& Kayit, int SutunSayisi);

// "<kod> - <ad> \nVeri Aktarım Şablonu silinecektir. Onaylıyormusunuz ?"
QString SilmeSorusu(const TSablonSatiri& Satir);
bool Sil(fb::Database& Db, int ID);

} // namespace AktarimSablonlari
