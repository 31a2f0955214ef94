#pragma once
// "BANKA AÇILIŞ FİŞİ" and "KASA AÇILIŞ FİŞİ": the opening balance of every bank account or cash box
// in one grid, with its side and currency. Saving stores each changed row as the account's opening
// document, all rows together.
#include "modules/common/screens/AcilisFisiCercevesi.h"
#include "modules/finance/AcilisFisleri.h"
#include "ui/framework/MurvaFrames.h"

class THesapAcilisFisi : public AcilisFisiEkranlari::TAcilisFisiCercevesi {
    Q_OBJECT
public:
    explicit THesapAcilisFisi(AcilisFisleri::THesapTuru Tur, QWidget* Parent = nullptr);

    void Yukle();
    bool Kaydet() override;
    void BakiyeleriSifirla();
    const QList<AcilisFisleri::TAcilisSatiri>& Satirlar() const { return fSatirlar; }
    void HucreDegisti(int Satir, TcxGridColumn* Sutun) override;
    TcxGridColumn *grListeBAKIYETIPI = nullptr, *grListeDOVIZKURU = nullptr,
                  *grListeACILISTUTARIDOVIZ = nullptr;

protected:
    int SatirSayisi() const override { return int(fSatirlar.size()); }
    bool SatirDegisti(int Satir) const override { return fSatirlar[Satir].Degisti; }
    int SatirIslemID(int Satir) const override { return fSatirlar[Satir].IslemID; }
    void SatiriYaz(int Satir) override;
    void ListeyiHazirla() override { Yukle(); }
    bool KartiGoster(int ID, const QString& Baslik) override;

private:
    AcilisFisleri::TKurBul KurBul() const;
    QDate Tarih() const;
    AcilisFisleri::THesapTuru fTur;
    QList<AcilisFisleri::TAcilisSatiri> fSatirlar;
};

// The bank accounts' "TBanka_AcilisFisi" and the cash boxes' "TKasa_AcilisFisi", rows of the
// opening slip.
const TFrameSinifi& AcilisFisiSatiri(AcilisFisleri::THesapTuru Tur);
