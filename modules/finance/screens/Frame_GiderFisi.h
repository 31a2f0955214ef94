#pragma once
// "GİDER FİŞİ": several expenses booked on one slip, each line an expense account with its net
// amount and VAT, paid from a cash box or a bank account (a credit card). The slip is saved and
// deleted as every voucher is (OrtakIslemler::TFisKaydi): the whole slip in one transaction through
// the document save chain, then the journal check.
#include "core/db/KitaplikFinans.h"
#include "modules/finance/GiderFisi.h"
#include "ui/framework/MurvaFrames.h"

#include <QList>
#include <memory>

class QLabel;
class TcxComboBox;
class TcxCurrencyEdit;
class TcxDateEdit;
class TcxLabel;
class TcxTextEdit;
class TcxGridTableView;
class TcxGridColumn;
class TcxButtonEditProperties;
namespace KodGirisi {
class TvxKodEdit;
}
namespace OrtakIslemler {
class TFisKaydi;
}

class TGiderFisi : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TGiderFisi(QWidget* Parent = nullptr);
    ~TGiderFisi() override;

    // Opens the stored slip (a negative id starts a new one); false when the user kept the unsaved screen.
    bool Ac(int Islem_ID, bool FrameGoster);
    // A new slip; false when the user kept the unsaved one.
    bool Yeni();
    // False when a line check failed, the date was refused or the save failed (each told).
    bool FisiKaydet(bool YeniID);
    void Sil();
    void SatirSil();
    void Yazdir();
    void KomsuAc(bool Sonraki);

    // What the user changed in a cell of the line, as the grid's edit does.
    void HucreDegisti(int Satir, TcxGridColumn* Sutun);
    // The code cells' list buttons.
    void GiderListesi(int Satir);
    void KasaListesi(int Satir);
    void BankaListesi(int Satir);

    QList<GiderFisi::TGiderSatiri> Satirlar() const;
    GiderFisi::TFisBasligi Baslik() const;
    int IslemID() const { return FrameKontrol1->IslemID; }

    TFrameKontrol* FrameKontrol1;
    TcxDateEdit *aFisTarihi, *aIslemTarihi, *aOzelTarih1, *aOzelTarih2;
    TcxTextEdit *aFisNo, *aFisAciklama, *aTakipNo;
    TcxCurrencyEdit *aOzelTutar1, *aOzelTutar2, *aTutarToplam, *aKDVToplam, *aGenelToplam;
    KodGirisi::TvxKodEdit* aOzelKod[10];
    TcxLabel* aOzelKodAdi[10];
    TcxComboBox* aEntegre;
    QLabel *lbSonKayitEden, *lbKayitNo;
    TcxGridTableView* grFis;
    TcxGridColumn *gcSiraNo, *grFisGiderHesapKodu, *grFisGiderAdi, *grFisKDVOran, *grFisTarih, *grFisBelgeNo,
        *grFisAciklama, *grFisTutar, *grFisKDV, *grFisToplam, *grFisKasaKodu, *grFisBankaKodu;
    Kitaplik::TGiderHesaplari GiderKaydi;
    Kitaplik::TBankaKaydi BankaKaydi;
    Kitaplik::TKasaKaydi KasaKaydi;
    bool EskiKayitAciliyor = false;

private:
    void SatirYaz(int Satir, const GiderFisi::TGiderSatiri& s);
    GiderFisi::TGiderSatiri SatirOku(int Satir) const;
    void GiderKoduYaz(int Satir, const QString& Kod);
    void ToplamlariYaz();
    void SiraNolariYaz();
    void BosSatirEkle();
    void BaslikYaz(const GiderFisi::TFisBasligi& B);
    void OzelKodCikis(int i);
    bool fHesaplaniyor = false;
    GiderFisi::TFis fFis; // the stored slip's stamp and creation, for its next save
    std::unique_ptr<OrtakIslemler::TFisKaydi> fKayit;
    std::unique_ptr<TcxButtonEditProperties> fKodDugmesi[3];
};

TGiderFisi* GiderFisiOrnegi();
