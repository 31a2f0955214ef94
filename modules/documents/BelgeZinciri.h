#pragma once
// Saving and deleting a document: its header, lines, papers, history row and journal voucher are
// written or removed in one transaction, committed once. Any failure rolls all of it back, so the
// document stays as it was before.
#include "modules/common/KayitIslemi.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/documents/BelgeYazici.h"
#include "modules/documents/KayitSirasi.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fb {
class Database;
class FbError;
class Transaction;
} // namespace fb

namespace SayacServisi {
class TSayacServisi;
}

namespace OrtakIslemler {

// What the save needs of the general ledger: the document's journal voucher built from its rows
// and removed, both inside the save's transaction. Neither may commit or roll back.
class IYevmiyeServisi {
public:
    virtual ~IYevmiyeServisi() = default;
    virtual void BelgeEntegrasyonuYap(fb::Database& Db, fb::Transaction& Tr, int IslemID) = 0;
    virtual void BelgeEntegrasyonunuSil(fb::Database& Db, fb::Transaction& Tr, int IslemID) = 0;
};

// The ledger of the running program: installed by the main window once the firm-year is open,
// none before that (and in tests that install none).
IYevmiyeServisi* YevmiyeServisi();
void YevmiyeServisiAyarla(IYevmiyeServisi* Servis);

struct TKayitOlusturmaBilgisi {
    QString KullaniciKodu;
    TDateTime Zaman;
};

// Who created the document and when: the current user and now for an unsaved one (id below 1);
// otherwise the stored creator (the last saver for headers stored without one); nothing for an id
// that does not exist.
TKayitOlusturmaBilgisi KayitOlusturmaBilgisiAl(fb::Database& Db, int IslemID, fb::Transaction* Tr = nullptr);

// One document as the screen hands it over.
struct TBelgeKaydi {
    TIslemListesiKaydi Baslik; // ISLEM_ID below 1: a new document
    std::vector<TIslemKaydi> Satirlar;
    std::vector<TKambiyoKayitlari> YeniKambiyolar;    // papers this document creates
    std::vector<TKambiyoKayitlari> DegisenKambiyolar; // papers it moves (rewritten by ID)
    // Creation data the screen took when it opened the document; empty: read at the save.
    TKayitOlusturmaBilgisi Olusturma;
    bool Kopya = false; // stored as a copy under a new id
    // The header's ORJINAL_TUTAR is the document's own (a money voucher's amount as typed), not
    // derived from its totals.
    bool OrjinalTutarKalsin = false;
    // BELGE_NO drawn under the series' lock, for a new document or one without a number.
    bool BelgeNoCekilsin = false;
    // Given for an e-invoice: BELGE_NO drawn as this series (three characters), the year of the
    // document date and the next e-invoice sequence, under the sequence's lock.
    QString EFaturaSerisi;
    QString LogAciklama; // description of the history row
    QString LogBelgeNo;  // the history row's document number where it is not the header's
    // The typed BELGE_NO of a new document must be the only one of its kind: checked again under
    // the series' turn inside the save (EBelgeNoKullanilmis), so two workstations cannot both
    // store it.
    bool BelgeNoTekil = false;
    // The BELGE_NO of a new document was proposed by the program: one stored meanwhile (by another
    // workstation) moves it on, under the series' turn, to the next number nobody has.
    bool BelgeNoIlerlesin = false;
    // The caller's own steps inside the save's transaction, after the rows and before the history
    // row and the voucher (an e-document's draft, the marks on converted documents). Run again
    // when the save is retried; they must not commit.
    std::function<void(fb::Transaction& Tr, int IslemID)> IcAdimlar;
    // The stored header's SON_OLUSTURMA as the screen read it with the document. Given for a stored
    // document, a save that finds another value there (another workstation saved it meanwhile) or
    // no header (deleted meanwhile) writes nothing and raises EBelgeDegistirilmis: the later of two
    // saves never writes over the earlier one unseen. After a save it holds the stored value.
    std::optional<TDateTime> OkunanSonKayit;
    // For a stored document, once its turn and header lock are held and before its rows go: the
    // caller may carry what the stored rows hold over into the header and lines to be written.
    std::function<void(fb::Transaction& Tr, int IslemID, TIslemListesiKaydi& Baslik,
                       std::vector<TIslemKaydi>& Satirlar)>
        EskiBelge;
};

// The typed number of a new document is stored on another document of its kind.
class EBelgeNoKullanilmis : public Exception {
public:
    using Exception::Exception;
};

// The stored document was saved or deleted elsewhere after the screen read it.
class EBelgeDegistirilmis : public Exception {
public:
    using Exception::Exception;
};
QString BelgeDegistirilmisMesaji();

// What a kind of document does to others inside its own save or delete (the instalment its
// collection marks paid, the loan plan of a credit use). Kaydedilirken runs after the document's
// rows are written, with the stored header it replaces (none for a new document or a copy);
// Silinirken runs before the rows of a deleted document go. Both run on every route through the
// chain, and again when a save is retried; they must not commit.
struct TBelgeTuruAdimlari {
    std::function<void(fb::Database& Db, fb::Transaction& Tr, const TIslemListesiKaydi* Eski,
                       const TIslemListesiKaydi& Yeni)>
        Kaydedilirken;
    std::function<void(fb::Database& Db, fb::Transaction& Tr, const TIslemListesiKaydi& Eski)> Silinirken;
};
// Set once by the wing that owns the kind (its registration routine); an empty entry removes them.
void BelgeTuruAdimlariKaydet(int IslemKodu, TBelgeTuruAdimlari Adimlar);

class TBelgeYazici;

class TBelgeZinciri {
public:
    // Yevmiye may be none (no journal vouchers).
    TBelgeZinciri(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, IYevmiyeServisi* Yevmiye);
    // On the program's ledger as installed when the chain is made.
    TBelgeZinciri(fb::Database& Db, SayacServisi::TSayacServisi& Sayac);
    ~TBelgeZinciri();

    // Stores the document and returns its id (also put into Belge.Baslik.ISLEM_ID and the lines).
    // A new or copied document gets a new id and history kind 0 (4 for a copy); an existing one
    // has its rows replaced and history kind 1. Errors are raised after the rollback, Belge left as
    // it was; EBelgeMesgul when another workstation held the document or its number series past
    // the wait time. The journal check (YevmiyeKontrol) is the caller's next step, once the save
    // has succeeded.
    int BelgeKaydet(TBelgeKaydi& Belge);
    // Deletes the document for good with its closing links and voucher, and a history row of kind
    // 2 with the stored header's values. False when there was no such document. Waits its turn
    // as a save does. IcAdimlar, when given, runs inside the delete's transaction before the rows go
    // (and again when the delete is retried); it must not commit.
    bool BelgeyiSil(int IslemID, const QString& LogAciklama = QString(),
                    const std::function<void(fb::Transaction& Tr, int IslemID)>& IcAdimlar = {});

    // Steps inside a caller's transaction.
    void CariKapatmaBaglariniSil(fb::Transaction& Tr, int IslemID);
    void BelgeKayitlariniSil(fb::Transaction& Tr, int IslemID);

    // How long a save waits for another workstation holding the same document or series.
    int BeklemeSuresiMs = 30000;

private:
    void BaslikKilitle(fb::Transaction& Tr, int IslemID);
    // The header's number is used by another document of its kind (the duplicate check of a new one).
    bool BelgeNoKullanilmis(fb::Transaction& Tr, const TIslemListesiKaydi& Baslik);

    fb::Database& fDb;
    SayacServisi::TSayacServisi& fSayac;
    IYevmiyeServisi* fYevmiye;
    // Kept between saves: its statements stay prepared.
    std::unique_ptr<TBelgeYazici> fYazici;
    // The ledger's statements and the chain's own single ones (the turns, the number and stamp
    // look-ups), kept prepared between saves.
    TSorguKapsami::THavuz fHavuz;
};

// The stored header and lines of a document (a cleared header and no lines when it has none).
bool BelgeyiYukle(fb::Database& Db, int IslemID, TIslemListesiKaydi& Baslik,
                  std::vector<TIslemKaydi>& Satirlar, fb::Transaction* Tr = nullptr);

// ---- after the save ------------------------------------------------------------------------------
// What the journal check found: empty Mesaj when the voucher is sound.
struct TYevmiyeKontrolSonucu {
    QString Mesaj;
    QString Baslik;
};
// The three checks of a document's voucher in order: balance (lines rounded to two places), link
// codes, chart of accounts; the first that fails is reported.
TYevmiyeKontrolSonucu YevmiyeKontrolEt(fb::Database& Db, int IslemID);
// With setting 108 on, runs the check and shows what it found (warning box, then the voucher
// window, YevmiyeGosterimi().YevmiyeKaydiGoster).
void YevmiyeKontrol(fb::Database& Db, int IslemID);

// Screen-side steps around a save or delete (busy cursor, pop-up, question), through the record
// routines' interface.
void KayitEdiliyorGoster();
// With KAYDET_YENI "Evet" the active screen's new-record command runs afterwards
// (EkranGecisleri().YeniKayitKomutu), or at the end of YeniKaydiBekleterek when it runs in one.
void KayitTamamlandi(bool Goster);
// A save that failed or was refused: the busy cursor ends; no new record follows (what was typed
// stays on the screen to be mended).
void KayitYapilamadi();
// A screen's save of one document: the chain with a counter of its own; when the save fails the
// busy cursor ends (KayitYapilamadi) and the error goes on to the caller. Returns the document's id.
int BelgeyiKaydetEkrandan(fb::Database& Db, TBelgeKaydi& Belge);
// Runs Is (a save and the print that follows it with KAYDET_YAZDIR) with the new record of a
// finished save held back until Is is done, so that the print finds the saved document on the
// screen and not an empty new one. The held-back new record starts after Is, also when Is throws
// after the save had finished.
void YeniKaydiBekleterek(const std::function<void()>& Is);
void SiliniyorGoster();
void SilmeTamamlandi();
bool SilmeOnayi();

} // namespace OrtakIslemler
