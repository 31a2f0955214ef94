#pragma once
// The checks a document passes before it is saved, in their fixed order: each refuses with its
// message, asks a question whose answer decides, or completes a field (delivery date, a dispatch
// note's date and number, the next number, the UUID). The checks ask and show nothing: a question
// they reach without its answer comes back to the screen, which asks it and runs the checks again
// with the answers; a refusal comes back with its text for the screen to show, with where the
// focus goes. Nothing is written: the clean-up of a former e-document's draft is left to the save,
// inside its transaction.
#include "modules/documents/BelgeYazici.h"
#include "modules/documents/FaturaEkrani.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace fb {
class Database;
}

namespace FaturaKontrolu {

using FaturaEkrani::TFaturaEkrani;

// What a stock card tells the minimum and maximum checks.
struct TStokDurumu {
    QString Adi;
    int StokUyari = 0; // 1 every kind, 2 invoices, 3 dispatch notes, 4 orders, 5 offers
    double Asgari_Stok = 0, Azami_Stok = 0;
};

// The look-ups of the checks. The database's reader answers them; tests give fakes.
class IKontrolOkuyucu {
public:
    virtual ~IKontrolOkuyucu() = default;
    // The user's value permissions "EArsivIcerigi", "EFaturaIcerigi".
    virtual bool Yetki(const QString& Ad) = 0;
    // An EFATURA row of the UUID in the outbox (FATURA_YAPISI 2).
    virtual bool GonderilmisMi(const QString& UUID) = 0;
    virtual bool BelgeNoVarMi(const QString& BelgeNo, int IslemKodu) = 0;
    virtual bool CariBelgeNoVarMi(const QString& BelgeNo, int IslemKodu, const QString& CariKodu) = 0;
    virtual QString BelgeNoUret(const QString& EditorMetni, int IslemKodu) = 0;
    // The next e-document number of the profile for the date; empty: none to give.
    virtual QString EBelgeNoUret(const QString& FaturaProfili, TDateTime Tarih) {
        (void)FaturaProfili;
        (void)Tarih;
        return QString();
    }
    // An e-invoice integrator is configured.
    virtual bool EntegratorVar() = 0;
    // Setting 121 ZARARINA_SATIS_UYARISI.
    virtual bool ZararinaSatisUyarisi() = 0;
    virtual Currency SonAlisFiyati(const QString& StokKodu, int OrjinalDoviz, int DovizCinsi,
                                   TDateTime Tarih) = 0;
    virtual bool StokDurumu(const QString& StokKodu, TStokDurumu& Durum) = 0;
    // The stock's remaining quantity; asked only for cards whose warning applies.
    virtual double StokKalani(const QString& StokKodu) = 0;
    // Lock date, working year and the question before a future date; false refuses.
    virtual bool TarihGirisKontrol(TDateTime Tarih) = 0;
    virtual TDateTime Bugun() = 0;
    virtual QString UUIDUret() = 0;
    // Validation is over: a reader may end what it kept open for it.
    virtual void KontrolBitti() {}
};

// The database's answers. Permissions, the date rule and the integrator are the screen
// framework's and come in as functions; unset, no permission is granted, the date passes and no
// integrator is configured.
class TVeritabaniKontrolOkuyucu : public IKontrolOkuyucu {
public:
    explicit TVeritabaniKontrolOkuyucu(fb::Database& Db);
    ~TVeritabaniKontrolOkuyucu() override;
    bool Yetki(const QString& Ad) override { return YetkiFonksiyonu ? YetkiFonksiyonu(Ad) : false; }
    bool GonderilmisMi(const QString& UUID) override;
    bool BelgeNoVarMi(const QString& BelgeNo, int IslemKodu) override;
    bool CariBelgeNoVarMi(const QString& BelgeNo, int IslemKodu, const QString& CariKodu) override;
    QString BelgeNoUret(const QString& EditorMetni, int IslemKodu) override;
    QString EBelgeNoUret(const QString& FaturaProfili, TDateTime Tarih) override;
    bool EntegratorVar() override { return EntegratorFonksiyonu ? EntegratorFonksiyonu() : false; }
    bool ZararinaSatisUyarisi() override;
    Currency SonAlisFiyati(const QString& StokKodu, int OrjinalDoviz, int DovizCinsi,
                           TDateTime Tarih) override;
    bool StokDurumu(const QString& StokKodu, TStokDurumu& Durum) override;
    double StokKalani(const QString& StokKodu) override;
    bool TarihGirisKontrol(TDateTime Tarih) override {
        return TarihFonksiyonu ? TarihFonksiyonu(Tarih) : true;
    }
    TDateTime Bugun() override;
    QString UUIDUret() override;
    void KontrolBitti() override;

    std::function<bool(const QString&)> YetkiFonksiyonu;
    std::function<bool()> EntegratorFonksiyonu;
    std::function<bool(TDateTime)> TarihFonksiyonu;

private:
    // One read transaction for the look-ups of a validation, their statements kept prepared.
    fb::Transaction& Tr();

    fb::Database& fDb;
    std::unique_ptr<fb::Transaction> fTr;
    std::unique_ptr<OrtakIslemler::TSorguKapsami::THavuz> fHavuz;
};

// A Yes/No question of a check, for the screen to ask. Adim and Satir (the line it is about, -1
// for the document) name it among the answers.
struct TKontrolSorusu {
    int Adim = 0;
    int Satir = -1;
    QString Mesaj, Baslik;
    bool VarsayilanEvet = false; // the button that starts focused
    bool DevamEvet = true;       // the answer that lets the save go on
    bool Tehlike = false;        // the danger picture instead of the question mark
};

// The answers given so far to the checks' questions (true: Yes).
class TKontrolCevaplari {
public:
    void Ekle(const TKontrolSorusu& Soru, bool Evet);
    // nullptr: not answered yet.
    const bool* Cevap(int Adim, int Satir) const;

private:
    struct TCevap {
        int Adim, Satir;
        bool Evet;
    };
    std::vector<TCevap> fCevaplar;
};

// A refusal's text and caption, shown with an OK box.
struct TKontrolUyarisi {
    QString Mesaj, Baslik;
};

// The outcome: which check refused (0 none) and where the focus goes.
struct TKontrolSonucu {
    bool Tamam = true;
    int Adim = 0;        // the check that refused: 1..29, 19 the lines, 5 the e-document fields
    QString Mesaj;       // the last refusal's text (empty for a declined question's refusal)
    QString Baslik;      // its caption
    QString Sekme;       // tab brought to the front: "tabeFatura", "tabGenel" or empty
    QString OdakAlani;   // editor focused ("aFaturaNo", …) or "grid"
    int OdakSatiri = -1; // line of the focused cell
    QString OdakSutunu;  // column of the focused cell ("grStokKodu", …)
    // The e-document draft of this UUID is removed by the save, in its transaction (the document
    // is no e-document any more).
    QString SilinecekUUID;
    // The stocks the minimum check passed without a question: what it read, for the save to judge
    // again on the stock as its own transaction finds it (another workstation may have sold since).
    struct TStokSiniri {
        QString StokKodu, Adi;
        double Asgari = 0;
        double OkunanKalan = 0; // the remaining quantity the check read
        double Miktar = 0;      // the largest line quantity of the stock
    };
    std::vector<TStokSiniri> StokSinirlari;
    // The questions reached without an answer, in their order: nothing passed or refused yet. The
    // screen asks them and runs the checks again with the answers.
    std::vector<TKontrolSorusu> Sorular;
    // The refusals' texts in their order, for the screen to show.
    std::vector<TKontrolUyarisi> Uyarilar;
    // A refusal ends with the closing "could not be saved" pop-up (not after step 9's question).
    bool KapanisMesaji = false;
};

// The checks in their order over the screen's document, with the answers given so far and the
// document's kind as the save resolved it; nothing is asked or shown. FarkliKaydet: saved as a new
// copy. Completes the document's fields as it goes (Belge is the save's record).
TKontrolSonucu KayitOncesiKontrol(TFaturaEkrani& Belge, IKontrolOkuyucu& Okuyucu, bool FarkliKaydet,
                                  const TKontrolCevaplari& Cevaplar,
                                  const FaturaTurleri::TFaturaDegiskenleri& Tur);
// The same through the program's message box: each run's questions asked, the checks run again
// with the answers until none is left, then the refusals and the closing pop-up shown.
TKontrolSonucu KayitOncesiKontrol(TFaturaEkrani& Belge, IKontrolOkuyucu& Okuyucu, bool FarkliKaydet);

// The program's message box asks a question; true for Yes.
bool SoruyuSor(const TKontrolSorusu& Soru);
// Asks the questions in their order through Sor, keeping the answers; the asking ends at the first
// answer that stops the save (false then).
bool SorulariSor(const std::vector<TKontrolSorusu>& Sorular, TKontrolCevaplari& Cevaplar,
                 const std::function<bool(const TKontrolSorusu&)>& Sor);
// The refusals of a finished check in the program's message box, then its closing pop-up.
void UyarilariGoster(const TKontrolSonucu& Sonuc);

// The column caption + " alanındaki bilginin doldurulması zorunludur." into the refusals when
// Eksik; false otherwise.
bool ZorunluSutunUyarisi(const QString& SutunBasligi, const QString& SutunAdi, bool Eksik, int Satir,
                         TKontrolSonucu& Sonuc);

// The account's risk check of a new document on open account, before anything is written: false
// with the refusal in Sonuc and its text in Sonuc.Uyarilar (step 0 of the save, caption "RİSK LİMİT
// AŞILMAKTADIR"). CariRiski: the account's current risk.
bool RiskKontrolu(const TFaturaEkrani& Belge, Currency CariRiski, TKontrolSonucu& Sonuc);
// Whether the account's limit warning covers the kind.
bool RiskKontroluGerekli(FaturaTurleri::TFaturaFrameTipi Tip, int Limit_Uyarisi);

} // namespace FaturaKontrolu
