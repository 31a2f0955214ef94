#pragma once
// "TELE MARKET - SİPARİŞ GİRİŞİ": a telephone salesperson takes an order while the customer is on
// the line. The customer is found or created by telephone number in the band above the tabs, the
// goods are entered as lines (typed stock codes or the line-entry dialog) with the line arithmetic
// of the order, and the order is saved as a received order with the customer's account. The tab
// "&Önceki Siparişler" lists the customer's earlier orders.
#include "modules/service/TelefonSiparisi.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/MurvaFrames.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TcxButtonEdit;
class TcxCurrencyEdit;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
}

class TTeleMarketSiparis : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TTeleMarketSiparis(QWidget* Parent = nullptr);
    ~TTeleMarketSiparis() override;

    // Opens the stored order (below 0: a new order).
    void Ac(int IslemID);
    // Fills a new, unsaved order from the documents whose ids are in DonusturulecekIslemIDler, of
    // kind DonusenIslemTurKodu, for the account CariKod; saving it marks them as converted into it.
    // TabloKoduAcilan is not used.
    void DonusturAc(int DonusenIslemTurKodu, int TabloKoduAcilan, const QString& CariKod);
    std::vector<int> DonusturulecekIslemIDler;
    void Yeni();
    // The save; false when the order was refused or could not be written (told in the message box).
    bool SiparisKaydet(bool FarkliKayit, bool SonucGoster);
    bool Sil();
    bool SiparisKontrol();
    // True when the user refused to go over the customer's risk limit.
    bool RiskLimitiKontrol();
    // The print data of the stored order; false (nothing to print) for an order not stored.
    bool YazdirmaVerileriHazirla();
    // The report's variables and data sets, and the built-in layout when no design is stored.
    void RaporDegiskenleriniDoldur();

    // ---- customer band
    void aCariKoduExit();
    void MusteriSec();
    void VadeHesapla();
    void VadeTarihiDegisti();
    // ---- lines
    // The grid's cell of the row changed: the line takes it and is recalculated.
    void HucreDegisti(int Satir, TcxGridColumn* Sutun);
    // Puts the stock on the focused line; false (line emptied) when there is no such card.
    bool StokSatiraYaz(int Satir, const QString& StokKodu);
    void SatirEkle();
    void SatirDuzenle();
    void SatirCikar();
    void OncekiSiparisleriGoster();
    void GecmisSiparisiAc();

    int IslemID() const { return FrameKontrol1->IslemID; }
    const TelefonSiparisi::TSiparis& Siparis() const { return fSiparis; }
    std::vector<TelefonSiparisi::TSiparisSatiri>& Satirlar() { return fSiparis.Satirlar; }
    void SatirlariGoster();
    void MusteriBandiniGoster(const TelefonSiparisi::TMusteri& m);
    void NotlariVeOzelKodlariGoster(const TelefonSiparisi::TSiparis& s);

    TFrameKontrol* FrameKontrol1 = nullptr;
    TcxButtonEdit* aCariKodu = nullptr;
    QLineEdit *aUnvani = nullptr, *aAdiSoyadi = nullptr, *aAdres1 = nullptr, *aAdres2 = nullptr,
              *aAdresIlilce = nullptr, *aVergiDairesi = nullptr, *aVergiNumarasi = nullptr,
              *aIsTelefonu_TF = nullptr;
    QLineEdit *aFaturaNo = nullptr, *aTakipNo = nullptr, *aAciklama = nullptr, *aVadeGunSayisi = nullptr,
              *aDovizKuru = nullptr;
    // The group codes of the order (four special codes, shipment kind, payment method) with their names.
    std::array<KodGirisi::TvxKodEdit*, 4> aOzelKod{};
    KodGirisi::TvxKodEdit *aSevkiyatSekli = nullptr, *aOdemeSekli = nullptr;
    std::array<TcxLabel*, 4> aOzelKodAdi{};
    TcxLabel *aSevkiyatSekliAdi = nullptr, *aOdemeSekliAdi = nullptr;
    MurvaExpress::TvxDateEdit *aTarih = nullptr, *aVadesi = nullptr;
    TcxCurrencyEdit* aKargoUcreti = nullptr;
    QComboBox *aOrjinalDoviz = nullptr, *aDovizCinsi = nullptr, *aSonDurum = nullptr;
    QLabel *aKullaniciAdi = nullptr, *aKayitGecmisiGoster = nullptr;
    std::array<QPlainTextEdit*, 3> aNotlar{};
    QTabWidget* Sekmeler = nullptr;
    QWidget *TabSiparis = nullptr, *TabSiparisGecmis = nullptr;
    TcxGridTableView* grSiparis = nullptr;
    TcxGridTableView* grSiparisListesi = nullptr;
    // The lines grid's columns by their names (grStokKodu, grMiktar …).
    TcxGridColumn* Sutun(const char* Ad) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void SatiriYaz(int Satir);
    void EkraniTemizle();
    void EkrandanAl();
    bool DovizBelge() const;
    void OtomatikAciklama();

    TelefonSiparisi::TSiparis fSiparis;
    // The stored order being printed, as the print data read it.
    TelefonSiparisi::TSiparis fYazdirilan;
    // The document kind written to the history and handed to the print data.
    int IslemTurKodu = 17;
    TelefonSiparisi::TMusteriKaydi CariKaydi;
    bool EskiKayitAciliyor = false;
    bool fHesaplaniyor = false;
    // The customer code the description was last made for.
    QString fAciklamaKodu;
    std::vector<TcxGridColumn*> fSutunlar;
    TcxGridColumn *fgTarih = nullptr, *fgMusteri = nullptr, *fgCep = nullptr, *fgNo = nullptr,
                  *fgSevkiyat = nullptr, *fgOdeme = nullptr, *fgFatura = nullptr, *fgTutar = nullptr,
                  *fgDurum = nullptr, *fgAciklama = nullptr, *fgVade = nullptr, *fgTakip = nullptr,
                  *fgDoviz = nullptr, *fgIslemID = nullptr, *fgSn = nullptr;
};

// The screen's single instance, created hidden on first use.
TTeleMarketSiparis* TeleMarketSiparisOrnegi();
// Opens the stored order in the order entry screen and brings it up in the work area.
void TeleMarketSiparisiAc(int IslemID);
