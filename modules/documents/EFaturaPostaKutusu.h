#pragma once
// The e-document mailbox EFATURA and its traffic with the firm's integrator: the rows of
// downloaded outbox, inbox and e-archive invoices, their UBL texts, the refresh of sending states,
// the answers to received invoices, and the row commands of the mailbox screen (back to draft,
// removal, signing). The database is used on the caller's thread only; every integrator call goes
// through the caller's Ag hook, which the screen runs on a worker thread with progress and cancel.
// Every row is committed on its own, so a run that stops half way leaves a consistent set.
#include "einvoice/integration/EFaturaKutusu.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fb {
class Database;
}

namespace OrtakIslemler {

using EFaturaKutusu::TFaturaKaydi;
using EntegratorBaglantisi::TBasitSonuc;
using EntegratorBaglantisi::TEntegrasyon;

// The UUID as every writer and look-up of EFATURA keeps it: the canonical lower-case text of a
// GUID, else the trimmed text cut to 36 characters and lower-cased.
QString AnahtarUUID(const QString& UUID);

// What a mailbox run asks of its caller; the defaults run in place, ask nothing and show nothing.
class IKutuArayuzu {
public:
    virtual ~IKutuArayuzu() = default;
    // Runs one integrator call (no database work inside).
    virtual void Ag(const std::function<void()>& Is) { Is(); }
    virtual void IlerlemeBasla(int /*Azami*/) {}
    virtual void Ilerleme(int /*Konum*/, const QString& /*Metin*/) {}
    virtual void IlerlemeBitir() {}
    virtual bool IptalIstendi() { return false; }
    // A message with an OK button; Uyari: warning picture.
    virtual void Mesaj(const QString& /*Baslik*/, const QString& /*Metin*/) {}
    // A Yes/No question, No preselected; true for Yes.
    virtual bool Soru(const QString& /*Baslik*/, const QString& /*Metin*/) { return false; }
};

struct TKutuOrtami {
    fb::Database& Db;
    TEntegrasyon& Entegrasyon;
    IKutuArayuzu& Arayuz;
};

// An EFATURA row of that UUID and structure exists. A database error is raised, never taken for
// "exists".
bool UUIDIleKayitVarMi(fb::Database& Db, const QString& UUID, int Yapi);
// The same on FATURA_NO: the first 16 characters of the number in Turkish capitals.
bool FaturaNoIleKayitVarMi(fb::Database& Db, const QString& FaturaNo, int Yapi);

// A downloaded outbox invoice: earlier rows of its UUID replaced, the firm's document of that
// number (sales, purchase return and income invoices) marked as an e-invoice. One transaction.
void GidenFaturaSatiriYaz(fb::Database& Db, const TFaturaKaydi& Kayit, bool EArsiv);
// A downloaded inbox invoice, new (FATURA_DURUMU 1).
void GelenFaturaSatiriYaz(fb::Database& Db, const TFaturaKaydi& Kayit);

// The downloads of a date range. false: the user cancelled (the rows written so far stay) or, at
// DigitalPlanet, the list could not be had.
bool GidenKutusuIndir(TKutuOrtami& O, bool Belgeler, bool Baglan, TDateTime Baslangic, TDateTime Bitis);
// Returns the number of new rows found at DigitalPlanet (0 for Uyumsoft); -1 when it failed.
int GelenKutusuIndir(TKutuOrtami& O, bool Tumu, bool Belgeler, bool Baglan, TDateTime Baslangic,
                     TDateTime Bitis);
bool EArsivGidenKutusuIndir(TKutuOrtami& O, bool Belgeler, bool Baglan, TDateTime Baslangic, TDateTime Bitis);

// Fills the XML column of that row from the integrator when it is empty; true when it holds one.
bool FaturaXMLIndir(TKutuOrtami& O, const QString& UUID, int Yapi, bool Baglan, bool EArsiv);

// The sending states of the rows of the range not yet in a final state.
void GonderilenFaturaDurumlariniGuncelle(TKutuOrtami& O, bool Baglan, TDateTime Baslangic, TDateTime Bitis);
void GelenFaturaDurumlariniGuncelle(TKutuOrtami& O, bool Baglan, TDateTime Baslangic, TDateTime Bitis);

// The firm's answer to a received invoice; a failure is shown. The row's state follows at the
// next refresh.
inline const QString RetSebebi = QStringLiteral("Fatura içeriği tarafımızca uygun bulunmamıştır.");
bool EFaturaKabulEt(TKutuOrtami& O, const QString& UUID, bool Baglan);
bool EFaturaReddet(TKutuOrtami& O, const QString& UUID, const QString& Sebep, bool Baglan);

// Sent rows (structure 2) of the kind back to draft. A row without its document text is refused
// (it could never be sent again): their UUIDs come back in Reddedilenler. Returns the rows changed.
int TaslagaCevir(fb::Database& Db, const QStringList& UUIDler, int Tur, QStringList* Reddedilenler = nullptr);
// Drafts (structure 0) of the kind removed; returns the rows removed.
int TaslaklardanSil(fb::Database& Db, const QStringList& UUIDler, int Tur);
// The draft's text signed: structure 1 and the signed text; false without a draft of that UUID.
bool ImzaliMetniYaz(fb::Database& Db, const QString& UUID, const QString& ImzaliMetin);
// The text of a signed row (structure 1); empty without one.
QString ImzaliMetinOku(fb::Database& Db, const QString& UUID);
// A signed row sent through the integrator: to the outbox.
void ImzaliGonderildi(fb::Database& Db, const QString& UUID);
// A manually exported e-invoice keeps its row, marked as written to a file.
inline const QString DosyayaAktarildi = QStringLiteral("Dosyaya aktarıldı");
void DosyayaAktarildiYaz(fb::Database& Db, const QString& UUID);

// One row of a mailbox list.
struct TKutuSatiri {
    int ID = 0;
    QString UUID, Unvan, TcVergiNo, Profil, Tip, FaturaNo, ParaBirimi, GonderimDurumu;
    TDateTime Tarih, Saat, SonOdemeTarihi, IslemTarihi;
    Currency Toplam;
    int FaturaDurumu = 0;
    bool XmlDolu = false;
};
// The rows of one folder (kind, structure) issued in the range (an empty bound is open); the
// inbox by date, time and number, the others by number.
std::vector<TKutuSatiri> KutuListesi(fb::Database& Db, int Tur, int Yapi, TDateTime Baslangic,
                                     TDateTime Bitis);
// The SQL of that list: parameters TARIH1 and TARIH2 only for the bounds that are set.
QString KutuListesiSQL(int Tur, int Yapi, bool Baslangicli, bool Bitisli);

// Counts of the last twelve months by year, month and structure (2 sent, 3 received).
struct TOzetSatiri {
    int Yil = 0, Ay = 0, Tip = 0, Adet = 0;
};
std::vector<TOzetSatiri> OzetListesi(fb::Database& Db, TDateTime Baslangic, TDateTime Bitis);

} // namespace OrtakIslemler
