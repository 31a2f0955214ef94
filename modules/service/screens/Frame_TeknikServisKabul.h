#pragma once
// The intake form "TEKNİK SERVİS FORMU": a job a customer brings in, worked on, made ready and handed
// back, with the parts and labour lines of the job and its printed service report.
#include "core/db/KitaplikCari.h"
#include "modules/service/TeknikServis.h"
#include "ui/framework/MurvaFrames.h"

#include <functional>
#include <vector>

class QFormLayout;
class QPushButton;
class QTabWidget;
class TcxButtonEdit;
class TcxComboBox;
class TcxCurrencyEdit;
class TcxDateEdit;
class TcxGridColumn;
class TcxGridTableView;
class TcxMemo;
class TcxTextEdit;
class TdxLayoutItem;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxLabel;
}

class TTeknikServis_KabulFormu : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TTeknikServis_KabulFormu(QWidget* parent = nullptr);

    // Opens the record with that id, or a new one for -1, and shows the screen.
    void Ac(int Kayit_ID);
    void YeniServisKaydi();
    // Writes the record shown; false when the check refused it or the write failed (told).
    bool Kaydet();
    void Sil();
    int KayitID() const { return ID; }
    // The delivery button: today, now, "Kendisi Teslim Aldı".
    void TeslimEdildi();
    // The lines on the grid, empty ones included.
    std::vector<TeknikServis::TServisSatiri> Satirlar() const;
    void SatirlariYukle(const std::vector<TeknikServis::TServisSatiri>& Satirlar);
    // A stock typed or chosen on the focused line.
    void StokSatiraYaz(int Kayit, const QString& StokKodu);
    // The stock quick list with the text, several stocks allowed: one stock goes on the line, several
    // each on a line of its own in place of it. False when nothing was chosen.
    bool StokSec(int Kayit, const QString& Aranan);
    // The stock picker the lines use: true with the chosen codes in their order.
    std::function<bool(const QString& Aranan, QStringList& Kodlar)> StokSecici;
    // The price of the focused line without / with VAT (keys N and B).
    void FiyatKdv(bool Dahil);
    // The price menu under the focused price cell, and the price of one of its sources taken.
    void FiyatMenusunuGoster();
    // The stock's price-information dialog, with the account's tab when CariIle; the price chosen
    // there becomes the line's currency price and currency.
    void FiyatBilgisindenSec(bool CariIle);
    void FiyatKaynagindan(int Kaynak);

    TFrameKontrol* FrameKontrol1 = nullptr;
    QTabWidget* Sayfalar = nullptr;
    MurvaExpress::TvxLabel* aKayitBilgisi = nullptr;
    KodGirisi::TvxKodEdit* aCariKodu_BH = nullptr;
    MurvaExpress::TvxLabel *aCariUnvani = nullptr, *aAdresi = nullptr;
    TcxTextEdit* aBelgeNo = nullptr;
    TcxComboBox* aIslemTuru = nullptr;
    KodGirisi::TvxKodEdit *aSonDurum = nullptr, *aServisYeri = nullptr, *aTeknisyen = nullptr,
                          *aTeslimYeri = nullptr, *aNeAsamada = nullptr, *aYapilanIslemTuru = nullptr,
                          *aUrunKodu = nullptr;
    MurvaExpress::TvxLabel *aSonDurumAdi = nullptr, *aServisYeriAdi = nullptr, *aTeknisyenAdi = nullptr,
                           *aTeslimYeriAdi = nullptr, *aNeAsamadaAdi = nullptr,
                           *aYapilanIslemTuruAdi = nullptr;
    TcxTextEdit* aAciklama = nullptr;
    TcxDateEdit *aTarih = nullptr, *aTeslimEdilecekTarih = nullptr, *aTeslimTarihi = nullptr;
    TcxTextEdit *aKabulSaati = nullptr, *aTeslimEdilecekSaat = nullptr, *aTeslimSaati = nullptr;
    TcxButtonEdit* aUrunSeriNo = nullptr;
    TcxComboBox *aUrunAdi = nullptr, *aUrunMarkasi = nullptr, *aUrunModeli = nullptr;
    TcxTextEdit *aUrunAksesuarlari = nullptr, *aUrunAciklamalar = nullptr;
    TcxComboBox* aOnemliBilgi = nullptr;
    TcxMemo* aOnemliBilgiDetay = nullptr;
    QWidget* OnemliBilgiDetayOgesi = nullptr;
    TcxMemo *aSikayetleri_GY = nullptr, *aTespitEdilenAriza_GY = nullptr, *aYapilanIslem_GY = nullptr,
            *aBeklenenParcalar_GY = nullptr, *aKullanilanMalzeme_GY = nullptr,
            *aMusteriTelefonNotlari_GY = nullptr, *aTeslimNotlari_GY = nullptr;
    std::array<KodGirisi::TvxKodEdit*, 4> aOzelKod{};
    std::array<MurvaExpress::TvxLabel*, 4> aOzelKodAdi{};
    TcxCurrencyEdit *aTutar = nullptr, *aNetUcret = nullptr;
    TcxTextEdit *aTakipNo = nullptr, *aGorusulenKisi = nullptr, *aTeslimAlan = nullptr,
                *aTeslimEden = nullptr;
    TcxComboBox *aTeslimeHazir = nullptr, *aTeslimSekli = nullptr;
    QPushButton* btnTeslimEdildi = nullptr;
    TcxGridTableView* grFatura = nullptr;
    QWidget* TeslimatSayfasi = nullptr;

private:
    void AciklamaDegisti();
    void UrunSeriNoDegisti();
    void UrunKoduCikis();
    void UrunAlanlariniYaz(const QString& Kod, const QString& Adi, const QString& Marka, const QString& Model,
                           const QString& SeriNo, const QString& Aciklama, const QString& Aksesuar);
    void UrunListeleriniDoldur();
    void FormuTemizle();
    TeknikServis::TServisKaydi FormdanKayit() const;
    void SatirDegisti(TcxGridColumn* Sutun);
    TeknikServis::TServisSatiri SatirOku(int Kayit) const;
    void SatirYaz(int Kayit, const TeknikServis::TServisSatiri& S);
    void BosSatirEkle();

    QFormLayout* fSikayetFormu = nullptr;
    int ID = -1;
    bool EskiKayitAciliyor = false;
    bool Hesaplaniyor = false;
    QString OncekiCariHesap;
    Kitaplik::TCariKaydi CariKaydi;
};

TTeknikServis_KabulFormu* TeknikServis_KabulFormuOrnegi();
