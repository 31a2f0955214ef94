#pragma once
// The model every cheque and note slip moves: the four kinds of document, their states, the slip
// kinds with their titles, what each slip takes and what it sets on the documents it holds, and the
// rule that decides whether a slip is still a document's latest movement.
#include "modules/documents/BelgeKayitlari.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <optional>
#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace KambiyoKurallari {

// KAMBIYO.KAMBIYO_TURU
enum TKambiyoTuru : int { ktAlinanCek = 0, ktVerilenCek = 1, ktAlinanSenet = 2, ktVerilenSenet = 3 };

// KAMBIYO.SONDURUM
enum TKambiyoDurumu : int {
    kdPortfoyde = 0,
    kdCiroEdildi = 1,
    kdTahsilde = 2,
    kdTeminatta = 3,
    kdKarsiliksiz = 4,
    kdAvukatta = 5,
    kdIadeEdildi = 6,
    kdBankadanIadeAlindi = 7,
    kdTahsilEdildi = 8,
    kdSupheli = 9,
    kdOdenecek = 10,
    kdOdendi = 11,
    kdCekIadeAlindi = 12,
    kdProtestolu = 13,
    kdSenetIadeAlindi = 14,
    kdCirodanIadeAlindi = 15,
    kdIadeEdildiKarsiliksiz = 16,
    kdIadeEdildiProtesto = 17,
};

bool SenetMi(int KambiyoTuru);
bool AlinanMi(int KambiyoTuru);

// The text a slip's state picker shows: cheques name 0 to 16, notes 0 to 15 and 17; any other
// number is shown as the number.
QString DurumSeciciMetni(int Durum, bool Senet);

// REFERANS of a document: prefix of its kind, the user's number, the working year and the id.
QString KambiyoReferansi(int KambiyoTuru, const QString& KullaniciNo, int CalismaYili, int ID);

// The slip kinds of the four slip screens, in the order of their screens' enumerations.
namespace AlinanCek {
enum TBelgeFrameTipi {
    BFCekGirisCari,
    BFCekCikisCiro,
    BFBankaCikis,
    BFTahsilat,
    BFKarsiliksiz,
    BFAvukatCikis,
    BFCekIadeCari,
    BFCekIadeCiro,
    BFCekIadeAvukat,
    BFCekIadeBanka,
    BFCekAcilisFisi,
    BFCekIadeKarsiliksiz,
};
enum TKayitTipi { ktGiris, ktCikis, ktilkGiris };
} // namespace AlinanCek
namespace AlinanSenet {
enum TBelgeFrameTipi {
    BFSenetGirisCari,
    BFSenetCikisCiro,
    BFBankaCikis,
    BFTahsilat,
    BFProtesto,
    BFAvukatCikis,
    BFSenetIadeCari,
    BFSenetIadeCiro,
    BFSenetIadeAvukat,
    BFSenetIadeBanka,
    BFSenetAcilisFisi,
    BFSenetIadeProtesto,
};
} // namespace AlinanSenet
namespace VerilenCek {
enum TBelgeFrameTipi { FTCekKesidesi, FTCekOdenmesi, FTCekIadesi, FTCekAcilisFisi };
}
namespace VerilenSenet {
enum TBelgeFrameTipi { FTSenetKesidesi, FTSenetOdenmesi, FTSenetIadesi, FTSenetAcilisFisi };
}

struct TBelgeDegiskenleri {
    QString Aciklama;     // long title; the screen's caption in upper case
    QString KisaAciklama; // short title used in descriptions
    int IslemTurKodu = 0; // ISLEM_KODU of the slip
    AlinanCek::TKayitTipi KayitTipi = AlinanCek::ktGiris;
};

// The slip kind of a document kind by its screen's ordinal; empty for an ordinal out of range.
std::optional<TBelgeDegiskenleri> BelgeDegiskenleri(int KambiyoTuru, int FrameTipi);
// The document kind of a cheque or note slip's ISLEM_KODU; nothing for any other code.
std::optional<int> BordroKambiyoTuru(int IslemKodu);
// The screen's caption: the long title in Turkish upper case.
QString BordroBasligi(const TBelgeDegiskenleri& Degiskenler);

// Sub-type chosen on the slip header: the collection type of 28 and 40 (0 portfolio, 1 at the bank
// for collection, 2 as collateral, 3 bounced or protested, 4 at the lawyer), the exit type of 30
// and 42 (0 "Tahsile", 1 "Teminata") and the return type of 33 and 45 (0 "Tahsilden İade",
// 1 "Teminatdan İade"). Other kinds ignore it.
using TAltTur = int;

// Which account a moving slip's picker matches against the document.
enum class THesapSuzgeci { Yok, CariKod, CiroKodCari, CiroKodAvukat, BankaKod };

struct TAlinanDurum {
    int Durum = 0;
    THesapSuzgeci Suzgec = THesapSuzgeci::Yok;
};

// The state (and account filter) of the documents a moving slip takes; nothing for a creating
// kind or a code that is not a cheque or note slip.
std::optional<TAlinanDurum> AlinanDurum(int IslemKodu, TAltTur AltTur = 0);
bool OlusturanBordroMu(int IslemKodu);

// The slip's own accounts: current account, bank account and lawyer (a current account).
struct TBordroHesaplari {
    QString CariKod, BankaKod, AvukatKod;
};

// Sets on the document what the slip sets: the state, the codes, KUR_FARKI and, for received
// documents, TARIH_SON_ISLEM. Creating kinds set the creating state and kind. False (the
// document untouched) for a code that is not a cheque or note slip.
bool DurumUygula(OrtakIslemler::TKambiyoKayitlari& Kayit, int IslemKodu, TAltTur AltTur,
                 const TBordroHesaplari& Hesaplar, TDateTime Tarih, Currency KurFarki = {});

// Whether the slip IslemID dated Tarih is the latest movement of document KambiyoID. Movements
// are ordered by their day, then by slip id, one total order: on equal days the slip with the
// greater id is the later, so two slips are never both the latest. A slip without an id yet is
// always the latest. DigerleriyleKarsilastir leaves the slip's own rows out (a save compares
// against the other slips only).
bool KambiyoSonHareketi(fb::Database& Db, fb::Transaction* Tr, int KambiyoID, int IslemID, TDateTime Tarih,
                        bool DigerleriyleKarsilastir = false);

// Saving slip IslemID: applies it (DurumUygula) to the document only while the slip is the
// document's latest movement; a document a later slip moved keeps what that slip set, and false
// comes back. A document not stored yet (ID below 1) always takes it.
bool SonHareketseUygula(fb::Database& Db, fb::Transaction* Tr, OrtakIslemler::TKambiyoKayitlari& Kayit,
                        int IslemKodu, TAltTur AltTur, const TBordroHesaplari& Hesaplar, int IslemID,
                        TDateTime Tarih, Currency KurFarki = {});

} // namespace KambiyoKurallari
