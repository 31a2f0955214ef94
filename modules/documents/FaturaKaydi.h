#pragma once
// Saving the document of the document screen: validation, the account's risk, then every row of
// the document in the save chain's one transaction (the account movement and the payment rows, the
// header, the lines, the e-document's draft, the marks on the documents it was made from, the
// history row and the journal voucher), committed once. What talks to the outside (sending the
// e-document, costing the lines, the pop-up) comes only after the commit. The row writers turn the
// screen's record into the rows; they are plain functions over it.
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/FaturaEkrani.h"
#include "modules/documents/FaturaKontrolu.h"

#include <QString>
#include <functional>
#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace SayacServisi {
class TSayacServisi;
}

namespace FaturaKaydi {

using FaturaEkrani::TFaturaEkrani;
using OrtakIslemler::TIslemKaydi;
using OrtakIslemler::TIslemListesiKaydi;

// ---- row writers ---------------------------------------------------------------------------------
// The posting mark: "H" for "Entegre Kapalı" (with its text), else "E".
QString EntegreEdilsin(const TFaturaEkrani& Belge);
// The row code of the account row of the kind.
int CariTabloKodu(FaturaTurleri::TFaturaFrameTipi Tip);

// Fills the header record: Kayit is cleared, or holds the stored header of a changed document,
// whose columns the writer does not set are kept (DURUM, ENTEGRE_ID, YAZDIRMA_SAYISI, …).
void BaslikKaydiYaz(const TFaturaEkrani& Belge, TIslemListesiKaydi& Kayit);
// The writers with the kind the save resolved once; the forms without it resolve it themselves.
void BaslikKaydiYaz(const TFaturaEkrani& Belge, const FaturaTurleri::TFaturaDegiskenleri& Tur,
                    TIslemListesiKaydi& Kayit);
// The account row. It starts empty and carries over only ENTEGRE_ID (of the stored document).
TIslemKaydi CariHareketiYaz(const TFaturaEkrani& Belge, int IslemID, int EntegreID = 0);
TIslemKaydi CariHareketiYaz(const TFaturaEkrani& Belge, const FaturaTurleri::TFaturaDegiskenleri& Tur,
                            int IslemID, int EntegreID = 0);
// Payment settlement before the payment rows: when the cash and bank amounts together are the
// document's total, their local amounts are made to add up to the local grand total exactly.
void OdemeTutarlariniAyarla(FaturaToplamlari::TFaturaHesabi& Hesap);
// Payment forms 1 and 2, and 3 ("Çoklu Ödeme Şekli"); nothing for the others.
std::vector<TIslemKaydi> OdemeHareketleriYaz(const TFaturaEkrani& Belge, int IslemID);
std::vector<TIslemKaydi> CokluOdemeHareketleriYaz(const TFaturaEkrani& Belge, int IslemID);
std::vector<TIslemKaydi> OdemeHareketleriYaz(const TFaturaEkrani& Belge,
                                             const FaturaTurleri::TFaturaDegiskenleri& Tur, int IslemID);
std::vector<TIslemKaydi> CokluOdemeHareketleriYaz(const TFaturaEkrani& Belge,
                                                  const FaturaTurleri::TFaturaDegiskenleri& Tur, int IslemID);
// The line rows, one pass (two for a warehouse transfer). SatirIDleri: the lines' SATIR_IDs, in
// line order. EntegreID: of the stored document's first line.
std::vector<TIslemKaydi> SatirlariYaz(const TFaturaEkrani& Belge, int IslemID, bool DepoVirman,
                                      const std::vector<int>& SatirIDleri, int EntegreID = 0);
std::vector<TIslemKaydi> SatirlariYaz(const TFaturaEkrani& Belge,
                                      const FaturaTurleri::TFaturaDegiskenleri& Tur, int IslemID,
                                      bool DepoVirman, const std::vector<int>& SatirIDleri,
                                      int EntegreID = 0);
// Merges duplicate lines into the earliest one, from the last line upwards. Duplicates agree in
// everything that makes a line's amounts: code, name, description, warehouse, unit, unit price, the
// eight discounts, VAT, the line's currency, ÖTV, withholding and stoppage rates and codes, import
// and export files. The merged line is recalculated from its summed quantity (its typed special
// communications tax summed too); the other lines keep their amounts as entered. The row-id and
// carried-quantity lists follow the lines.
void FaturaSatirBirlestir(TFaturaEkrani& Belge, FaturaSatiri::TSatirHesapOkuyucu* Okuyucu);

// ---- e-document draft ------------------------------------------------------------------------------
// The document's draft row in EFATURA (state 0), appended or, for its UUID's draft or signed row,
// updated in place; rows of other states are never touched. Inside the caller's transaction.
void EFaturaKaydiYaz(fb::Database& Db, fb::Transaction& Tr, const TFaturaEkrani& Belge, const QString& Xml);
// Deletes the UUID's draft and signed rows.
void EFaturaTaslaginiSil(fb::Database& Db, fb::Transaction& Tr, const QString& UUID);

// ---- conversion marks ------------------------------------------------------------------------------
// The completion code the sources get from a document of the kind (-1 for none).
int DonusumDurumu(FaturaTurleri::TFaturaFrameTipi Tip);
// Marks the source documents' header and line rows with the new document's id and the header with
// the completion code. Each id is a bound parameter; an empty list does nothing.
void DonusenBelgeleriIsaretle(fb::Database& Db, fb::Transaction& Tr, int IslemID,
                              FaturaTurleri::TFaturaFrameTipi Tip, const std::vector<int>& Kaynaklar);

// ---- the save ------------------------------------------------------------------------------------
struct TKaydetSonucu {
    bool Kaydedildi = false;
    int IslemID = 0;
    FaturaKontrolu::TKontrolSonucu Kontrol; // what validation or the risk check refused
    QString Hata;                           // the save's failure, shown as "KAYIT YAPILAMADI !"
    // Stored as an e-document while no integrator is set: its draft waits in the e-invoice
    // mailbox, unsent; the screen tells so (EntegratorsuzEBelgeMesaji).
    bool EBelgeGonderilmedi = false;
};

// What the screen tells at the save of an e-document while no integrator is set.
QString EntegratorsuzEBelgeBasligi();
QString EntegratorsuzEBelgeMesaji();

// The send hook every save engine starts with: the documents wing sets the send dialog when it
// registers; unset before that (and in tests that set none).
using TEBelgeGonderKancasi = std::function<bool(const TFaturaEkrani&, QString& FaturaNo)>;
void VarsayilanEBelgeGonderAyarla(TEBelgeGonderKancasi Kanca);
const TEBelgeGonderKancasi& VarsayilanEBelgeGonder();

class TFaturaKaydedici {
public:
    TFaturaKaydedici(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     OrtakIslemler::IYevmiyeServisi* Yevmiye, FaturaKontrolu::IKontrolOkuyucu& Okuyucu);
    ~TFaturaKaydedici();

    // Validates and saves the screen's document with the answers to the checks' questions given so
    // far; the checks ask and show nothing. The empty lines leave Belge first and the kind is
    // resolved once for the checks and the writers. While the checks reach a question without its
    // answer nothing is saved: false with the questions in Sonuc.Kontrol.Sorular and Belge as it
    // came (without its empty lines). A refusal comes back with its texts in
    // Sonuc.Kontrol.Uyarilar. FarkliKaydet: as a new copy; KayitMesaji: the result pop-up and the
    // setting that starts a new document. On success Belge holds the stored id, the lines' row ids
    // and the number given; on failure it is as validation left it.
    bool Kaydet(TFaturaEkrani& Belge, bool FarkliKaydet, bool KayitMesaji,
                const FaturaKontrolu::TKontrolCevaplari& Cevaplar, TKaydetSonucu& Sonuc);
    // The same with the questions asked and the refusals shown in the program's message box.
    bool Kaydet(TFaturaEkrani& Belge, bool FarkliKaydet, bool KayitMesaji, TKaydetSonucu* Sonuc = nullptr);

    // The chain underneath (its wait time, …).
    OrtakIslemler::TBelgeZinciri& Zincir() { return fZincir; }

    // The e-invoice side: the UBL-TR text of the document (false: not built, no draft). Unset: the
    // draft is written without its text.
    std::function<bool(const TFaturaEkrani&, QString& Xml)> UBLXMLOlustur;
    // After the commit: the send dialog of an e-document when an integrator is configured (true
    // with the number the integrator gave, may be empty), and the costing of the lines.
    std::function<bool(const TFaturaEkrani&, QString& FaturaNo)> EBelgeGonder = VarsayilanEBelgeGonder();
    // Unset: the lines' cost is worked out from the last purchases and written into the header.
    std::function<void(int IslemID, TDateTime Tarih)> SatirMaliyetleriniHesapla;
    // The account's current risk; unset: as the card's risk tab counts it today.
    std::function<Currency(const QString& CariKodu)> CariRiskToplami;
    // Setting 26 STOK_GRUPLAMA; unset: read from the settings.
    std::function<bool()> StokGruplama;
    // For tests: runs before each writer step with its name; an exception there fails the save.
    std::function<void(const char* Adim)> AdimOncesi;

    int FaturaIslemID = 0; // the document saved last

private:
    fb::Database& fDb;
    SayacServisi::TSayacServisi& fSayac;
    FaturaKontrolu::IKontrolOkuyucu& fOkuyucu;
    OrtakIslemler::TBelgeZinciri fZincir;
    // Statements of its own steps kept prepared for the next save: the reminder's removal and the
    // line costs.
    OrtakIslemler::TSorguKapsami::THavuz fHavuz;
};

} // namespace FaturaKaydi
