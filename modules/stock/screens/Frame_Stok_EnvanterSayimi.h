#pragma once
// "STOK ENVANTER SAYIMI": the stocks of one kind with their book quantities at the count date; the
// counter types (or reaches by barcode) the quantity found, and the save books the differences as a
// surplus and a shortage slip.
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/stock/belgeler/StokEnvanterSayimi.h"

class QComboBox;
class QCheckBox;
namespace MurvaExpress {
class TvxDateEdit;
}

class TStok_EnvanterSayimi : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TStok_EnvanterSayimi(QWidget* Parent = nullptr);

    QComboBox *aStokTipi = nullptr, *aDegerlemeFiyati = nullptr, *aDurum = nullptr;
    MurvaExpress::TvxDateEdit* aTarih2 = nullptr;
    QCheckBox *aEksiBakiyeler = nullptr, *aTumStoklariSifirla = nullptr,
              *aFiyatBilgisiElleGirilecek = nullptr;

    StokEnvanterSayimi::TSayimSecenekleri Secenekler() const;
    void Hazirla();
    // Writes the slips of the counted rows and prepares again; false when nothing could be saved.
    bool Kaydet();
    // The focused stock card goes, unless it has movements.
    void Sil();
    void StokKartiniAc(int ID, const QString& Baslik);
    void DetaylariAc();
    const std::vector<StokEnvanterSayimi::TSayimSatiri>& Satirlar() const { return fSatirlar; }
    void HucreDegisti(int Satir, TcxGridColumn* Sutun);

    TcxGridColumn *grGiren = nullptr, *grCikan = nullptr, *grKalan = nullptr, *grSonMiktar = nullptr,
                  *grBirimFiyat = nullptr, *grGirisTutar = nullptr, *grCikisTutar = nullptr,
                  *grStokAdi = nullptr, *grBarkod = nullptr;

private:
    void SatiriYaz(int Satir);
    std::vector<StokEnvanterSayimi::TSayimSatiri> fSatirlar;
    TcxGridColumn *fSNo = nullptr, *fID = nullptr, *fKod = nullptr, *fTur = nullptr, *fBirim = nullptr;
    bool fYaziliyor = false;
};
