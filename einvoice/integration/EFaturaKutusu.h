#pragma once
// The integrator's side of the e-document mailbox: the sending states and both integrators'
// status codes, the outbox, inbox and e-archive lists page by page, one invoice's details and
// UBL text, state queries, the answer to a received invoice, a second send, and the taxpayer and
// customs queries. Nothing here touches the database or shows anything; the mailbox engine of the
// documents stores the answers.
#include "einvoice/integration/EntegratorBaglantisi.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace EFaturaKutusu {

using EntegratorBaglantisi::TBasitSonuc;
using EntegratorBaglantisi::TEntegrasyon;

// The sending state stored as its text in EFATURA.GONDERIM_DURUMU.
enum TEFaturaGonderimDurumu : int {
    efgdTanimsiz = -1, // no state of the enumeration: an empty text
    efgdTaslak = 0,
    efgdIptalEdildi,
    efgdKuyrukta,
    efgdIslemde,
    efgdGibeGonderildi,
    efgdOnaylandi,
    efgdOnayBekliyor,
    efgdReddedildi,
    efgdIadeEdildi,
    efgdEArsivIptal,
    efgdHata,
    efgdSistemeKaydedildi
};

// The state's text, at most 150 characters; empty outside the enumeration.
QString GonderimDurumuMetni(int Durum);
// Uyumsoft's InvoiceStatus (by ordinal: NotPrepared 0 … Error 12): Draft … Error in order onto
// efgdTaslak … efgdHata; NotPrepared and NotSend have no state.
int UyumsoftDurumuCevir(int UyumsoftDurumu);
// DigitalPlanet's StatusCode; a code outside the table has no state.
int DigitalPlanetDurumuCevir(int Kod);
// The five texts after which a state never changes again.
bool SonDurumMu(const QString& Metin);

// Uyumsoft InvoiceStatus ordinals the downloads ask for.
enum TUyumsoftDurumu : int {
    usNotPrepared = 0,
    usNotSend,
    usDraft,
    usCanceled,
    usQueued,
    usProcessing,
    usSentToGib,
    usApproved,
    usWaitingForAprovement,
    usDeclined,
    usReturn,
    usEArchivedCanceled,
    usError
};

// One downloaded invoice.
struct TFaturaKaydi {
    QString UUID; // as the integrator gave it
    TDateTime Tarih;
    TDateTime Saat;
    QString KarsiTarafTCVergiNo;
    QString KarsiTarafUnvan;
    int Durum = efgdTanimsiz;
    QString FaturaNo;
    QString FaturaProfili;
    QString FaturaTipi;
    QString ParaBirimi;
    Currency Tutar;
};

enum class TKutu { Giden, Gelen, EArsiv };

// One page of an Uyumsoft list (PageSize 5). The inbox asks for execution dates up to the day
// after Bitis. ToplamSayfa: TotalPages of the answer.
struct TListeSayfasi {
    TBasitSonuc Sonuc;
    bool Ulasilamadi = false; // no answer at all (the call failed), not a refusal
    int ToplamSayfa = 0;
    std::vector<TFaturaKaydi> Kalemler;
};
inline constexpr int UyumsoftSayfaBoyu = 5;
inline const QString ListeBaglantiHatasi = QStringLiteral("Entegratör ile bağlantı kurulamadı.");
TListeSayfasi UyumsoftListeSayfasi(TEntegrasyon& Entegrasyon, TKutu Kutu, int UyumsoftDurumu, int SayfaNo,
                                   TDateTime Baslangic, TDateTime Bitis, bool Baglan);
// GetOutboxInvoice / GetInboxInvoice: date, time, number, profile, type, currency and total of the
// invoice into Kayit (the list's values stay where the answer has none).
TBasitSonuc UyumsoftFaturaAyrintisi(TEntegrasyon& Entegrasyon, TKutu Kutu, TFaturaKaydi& Kayit, bool Baglan);
// DigitalPlanet's list of the box in one call (Tumu: the inbox without dates).
TBasitSonuc DigitalPlanetListesi(TEntegrasyon& Entegrasyon, TKutu Kutu, bool Tumu, TDateTime Baslangic,
                                 TDateTime Bitis, std::vector<TFaturaKaydi>& Kalemler, bool Baglan);

// The UBL text of one invoice (structure 2 outbox, 3 inbox), read as UTF-8.
TBasitSonuc FaturaXMLVerisiIndir(TEntegrasyon& Entegrasyon, const QString& UUID, int Yapi, QString& Metin,
                                 bool EArsiv, bool Baglan);

// The invoice's state at the integrator. Basarili with Sonuc Null: the integrator answered without
// a state (the stored one is kept); else Sonuc holds the new text.
TBasitSonuc FaturaDurumuSorgula(TEntegrasyon& Entegrasyon, bool Giden, const QString& UUID, bool Baglan);

// The answer to a received invoice: acceptance, or rejection with the reason.
TBasitSonuc EFaturaCevapla(TEntegrasyon& Entegrasyon, const QString& UUID, bool Kabul, const QString& Sebep,
                           bool Baglan);

// Asks the integrator to send an invoice it holds once more.
TBasitSonuc EFaturaYenidenGonder(TEntegrasyon& Entegrasyon, const QString& UUID, bool Baglan);

// Whether the number is a registered e-invoice user (Sonuc, Boolean) and, with Takmaadlar, its
// title and mailbox aliases. An error of the call is raised to the caller.
TBasitSonuc EFaturaMukellefiSorgula(TEntegrasyon& Entegrasyon, const QString& VknTckn, bool Baglan,
                                    bool Takmaadlar);
// The receiver aliases, lower-cased: the default box, the travellers' box, else the first.
void AliciKutulariniTara(const QStringList& Takmaadlar, TBasitSonuc& Sonuc);

struct TGTBSorgulamaSonucu {
    bool Basarili = false;
    QString HataMesaji;
    QString UUID;
    QString InvoiceID;
    QString ReferansNo;
    QString TescilNo;
    QString FiiliIhracatTarihi;
};
inline const QString GTBSonucYok = QStringLiteral("Entegratörden sonuç dönmedi.");
// The customs reference of a sent export invoice. An error of the call is raised to the caller.
TGTBSorgulamaSonucu GTBReferansSorgula(TEntegrasyon& Entegrasyon, const QString& UUID, bool Baglan);

} // namespace EFaturaKutusu
