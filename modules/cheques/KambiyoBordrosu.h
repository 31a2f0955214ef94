#pragma once
// A cheque or note slip as its screen holds it (header and one line per document) and what saving,
// removing a line and deleting it do: the header and movement rows of the slip, the exchange
// differences of its lines, the documents it creates or moves and their agenda entries, the history
// row and the journal voucher, all in one transaction of the save chain. A failure anywhere leaves
// the database, and the slip as the screen holds it, as they were.
#include "modules/documents/BelgeYazici.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace fb {
class Database;
class Statement;
class Transaction;
} // namespace fb

namespace SayacServisi {
class TSayacServisi;
}

namespace KambiyoBordrosu {

// One line of a slip: one document.
struct TBordroSatiri {
    int KayitNo = 0; // KAMBIYO.ID; 0 for a document entered on this slip and not stored yet
    QString BelgeNo;
    TDateTime Vadesi;
    QString Kesideci, Banka, KesideYeri, Subesi, HesapNo, CiroEden, Notlar;
    int OrjinalBelge = 0; // 0 local, 1 foreign currency
    int DovizCinsi = 0;
    Currency TutarDoviz, Tutar;
    Currency DovizKuru;      // received notes: the note's own rate (0: the slip's)
    QString CariKod;         // the account the document came from or went to (opening slips)
    TDateTime AlindigiTarih; // the day the document was received or given (opening slips)
    Currency KurFarki;       // exchange difference of the line
    TDateTime EklemeZamani;  // when the line was put on the slip
    // Notes only: guarantor, payer and court.
    QString KefilUnvan, KefilAdres, KefilVergiTC, KefilTelefon, Mahkeme;
    // Received notes: who is to pay the note (an issued one's payer is the firm).
    QString OdeyecekUnvan, OdeyecekAdres, OdeyecekTelefon, OdeyecekVergiTC;
};

struct TBordro {
    int IslemID = -1; // below 1: not stored yet
    int IslemKodu = 25;
    // Collection type (28, 40), exit type (30, 42), return type (33, 45), payment place of the
    // issued documents' payment slips (36, 48: 0 cash box, 1 bank account).
    int AltTur = 0;
    QString CariKod, CariUnvani, BankaKod, KasaKod, AvukatKod;
    TDateTime Tarih;
    QString BelgeNo, Aciklama, Notlar, TakipKodu;
    QString OzelKod, OzelKod2, OzelKod3, OzelKod4;
    bool Hatirlatma = false;
    QString HatirlatmaZamani;
    int OrjinalDoviz = 0, DovizCinsi = 0;
    double DovizKuru = 0;
    int RaporDovizCinsi = 0;
    double RaporDovizKuru = 0;
    QString EntegreEdilsin; // the ledger-posting choice: "E", "H" or empty
    QString KullaniciNo;    // the saving user's number and the working year: REFERANS of new papers
    int CalismaYili = 0;
    // Issued papers: the firm itself as their payer (and the drawer of its own cheques).
    struct TFirma {
        QString Unvani, Adresi, Telefonu, VergiNo;
    } Firma;
    // Issued papers: the slip's bank account, whose bank name, branch and account number they carry.
    struct TBankaHesabi {
        QString Adi, Sube, HesapNo;
    } BankaHesabi;
    std::vector<TBordroSatiri> Satirlar;
    // The stored header's last save as the screen read it (see TBelgeKaydi::OkunanSonKayit).
    std::optional<TDateTime> OkunanSonKayit;
    QString SonKaydeden; // the user number of the stored slip's last save, as read with it
};

// The document kind (KAMBIYO_TURU) and the row code (13 to 16) of the slip's kind.
int KambiyoTuru(int IslemKodu);
int BelgeSatirKodu(int IslemKodu);

// What the validation found: the field caption for the missing-field warning, or a message and
// its caption.
struct TBordroHatasi {
    QString Alan;  // "Cari Hesap", "Banka Hesabı", ... ; empty for a message
    QString Mesaj; // the message when Alan is empty
    QString Baslik;
    int Satir = -1; // the line the message is about
};
// The checks before a save, in order; nothing when the slip may be saved. The confirmation of a
// changed slip and the date check are the screen's.
std::optional<TBordroHatasi> Dogrula(const TBordro& B);
// The message of an empty slip.
QString BosBordroMesaji(int IslemKodu);

// ---- exchange differences -------------------------------------------------------------------------
// Whether the slip computes its lines' differences from its rate (foreign-currency slips of the
// endorsement and collection kinds, unless setting 123 forbids it on cheques; the payment kinds of
// the issued documents).
bool KurFarkiHesaplanir(const TBordro& B);
// Whether the lines take over the difference booked by the last endorsement to the slip's account.
bool KurFarkiCirodanAlinir(int IslemKodu);
// The line's difference from the slip's rate: received kinds Doviz × rate − Tutar, issued payment
// kinds Tutar − Doviz × rate (a gain is positive), two places.
Currency HesaplananKurFarki(const TBordro& B, const TBordroSatiri& S);
// The difference of the last endorsement of the document to the account: among its rows of the
// endorsement kind with that account, the slip with the greatest id; 0 when there is none.
Currency CirodakiKurFarki(fb::Database& Db, fb::Transaction* Tr, int IslemKodu, int KambiyoID,
                          const QString& CariKod);
// Recomputes every line's difference (on the lines added or removed, a rate change, opening).
void KurFarklariniHesapla(fb::Database& Db, TBordro& B);
// A local-currency slip of any kind: every line's currency amount is its local amount at the
// slip's rate (a rate of 0 counts as 1), four decimals. A foreign slip's lines keep theirs.
void YerelSatirTutarlari(TBordro& B);
// The rounded sum of the lines' differences.
Currency ToplamKurFarki(const TBordro& B);

// ---- rows -------------------------------------------------------------------------------------------
// The slip's header and movement rows as the save chain writes them (documents stored on this slip
// must have their KayitNo by now).
void BelgeyiKur(const TBordro& B, OrtakIslemler::TBelgeKaydi& Belge);
// The description of a line's rows: cheques "no/bank/branch/description", notes "due no description".
QString SatirAciklamasi(const TBordro& B, const TBordroSatiri& S);
// The line of a stored document: its number, due date, parties, bank, notes, currency, amounts and
// the account it came from; its rate, its dates and a note's persons are the caller's to take.
TBordroSatiri BelgeSatiri(const OrtakIslemler::TKambiyoKayitlari& K);
// The document row the line creates or re-stores (entry and opening kinds). SonHareket: the slip
// is the document's latest movement (else what a later slip wrote, its KUR_FARKI, stays).
void KambiyoyaYaz(const TBordro& B, const TBordroSatiri& S, OrtakIslemler::TKambiyoKayitlari& K,
                  bool SonHareket = true);
// Puts a document back where the slip took it from: the state the kind takes; a bank exit clears
// the bank, a deleted endorsement or lawyer exit the endorsee, and a return from the endorsee or the
// lawyer gives the document its endorsee back.
void GeriAl(const TBordro& B, OrtakIslemler::TKambiyoKayitlari& K, bool BordroSiliniyor);

// Whether the slip is still the latest movement of the line's document (a line not stored yet
// always is); the slip's own stored rows count.
bool SonHareketMi(fb::Database& Db, fb::Transaction* Tr, const TBordro& B, const TBordroSatiri& S);

// The stored slip with its lines read from their documents; false when there is no such slip.
bool BordroyuYukle(fb::Database& Db, int IslemID, TBordro& B);

// What removing a line would do.
enum class TCikarmaDurumu {
    Serbest,    // the document may be put back (or deleted)
    Reddedildi, // refused: Mesaj tells why
    RiskSorusu, // a later slip moved it: the two questions of Mesaj and Mesaj2 decide
};
struct TCikarmaDegerlendirmesi {
    TCikarmaDurumu Durum = TCikarmaDurumu::Serbest;
    QString Mesaj, Mesaj2;
};

class TBordroKaydi {
public:
    TBordroKaydi(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                 OrtakIslemler::IYevmiyeServisi* Yevmiye);
    ~TBordroKaydi();

    // Stores the slip (validated by the caller) and returns its id. New documents get their ids
    // and the slip's id is set only when the save committed.
    int Kaydet(TBordro& B);

    // The question before a line goes: "<no> Nolu kambiyo evrağı çıkartılacaktır. Onaylıyormusunuz."
    static QString CikarmaSorusu(const TBordro& B, int Satir);
    TCikarmaDegerlendirmesi CikarmaDegerlendir(const TBordro& B, int Satir);
    // Removes the line and saves the slip without it in one transaction: its document is deleted
    // (entry and opening kinds) or put back. A slip left without lines is not saved: false, the
    // line kept, and the caller offers to delete the slip. Checked again under the slip's turn: a
    // removal refused meanwhile raises Exception with the refusal.
    bool SatiriCikar(TBordro& B, int Satir, bool RiskKabul = false);

    // One message per line whose document a later slip moved; empty when the slip may be deleted.
    QStringList SilmeEngelleri(const TBordro& B);
    // Deletes the slip with its rows, voucher and closing links, and deletes (entry and opening
    // kinds) or puts back its documents, in one transaction with the history row. Kontrolsuz skips
    // the latest-movement check (the administrator's deletion); otherwise a slip refused meanwhile
    // raises Exception with the refusals.
    void Sil(const TBordro& B, bool Kontrolsuz = false);
    // Gives the stored slip a new id: its header and rows, journal voucher, history rows and
    // stored files move to it in one transaction with a history row of the change; the closing
    // links follow the rows. The slip saved or deleted elsewhere since it was read raises
    // EBelgeDegistirilmis and moves nothing. B.IslemID is the new id once committed.
    int NumaraDegistir(TBordro& B);

    int BeklemeSuresiMs = 30000;

private:
    int Yaz(TBordro& B, const std::vector<TBordroSatiri>& Cikarilanlar, bool RiskKabul);

    fb::Database& fDb;
    SayacServisi::TSayacServisi& fSayac;
    OrtakIslemler::TBelgeZinciri fZincir;
    OrtakIslemler::TSorguKapsami::THavuz fHavuz;
};

// ---- picking documents -------------------------------------------------------------------------------
// The documents a picker lists: the kind, one state (or either of two when Durum2 is 0 or above),
// each given account code, the currency kind and (on a foreign-currency slip) the currency, by due
// date. Every value is a bound parameter.
struct TSecimSorgusu {
    QString Sql;
    QList<QPair<QString, QVariant>> Parametreler;
};
TSecimSorgusu SecimSorgusu(int OrjinalBelge, int DovizCinsi, int SonDurumu, int KambiyoTuru,
                           const QString& AlinanCari, const QString& CiroCari, const QString& Banka,
                           const QString& IadeKod, int Durum2 = -1);
// The picker's query for a moving slip: the state its kind takes and the account filter it names.
std::optional<TSecimSorgusu> BordroSecimSorgusu(const TBordro& B);
// Binds the query's parameters to St: whole numbers, days and texts.
void SorguyuBagla(fb::Statement& St, const TSecimSorgusu& Sorgu);
// Hands every row of the query to Satir, in one read transaction of its own.
void SorguSatirlariniOku(fb::Database& Db, const TSecimSorgusu& Sorgu,
                         const std::function<void(fb::Statement&)>& Satir);

// ---- serial entry -----------------------------------------------------------------------------------
enum class TPeriyod { Yok, Aylik, Gunluk, Yillik };
struct TSeriSatiri {
    int No = 0;
    QString BelgeNo;
    TDateTime Vade;
};
// Adet numbers from IlkNo (series kept, digits advanced) due from IlkVade on, each date one month,
// GunSayisi days or one year after the one before (the day clamped to the month); none without a
// period.
std::vector<TSeriSatiri> SeriOlustur(const QString& IlkNo, TDateTime IlkVade, TPeriyod Periyod, int GunSayisi,
                                     int Adet);

} // namespace KambiyoBordrosu
