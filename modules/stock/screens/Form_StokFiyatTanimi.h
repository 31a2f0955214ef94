#pragma once
// The price definition dialog "STOK FİYAT TANIMI": one price of a stock (purchase or sale, its
// currency, price group, validity and way of working it out). It stores a definition of its own,
// or edits a row of the stock card's price list, which the card stores with itself.
#include "modules/stock/StokFiyatlari.h"
#include "ui/framework/BazKartFormu.h"

class QLabel;

class TStok_Fiyat_Tanimi_Sanal : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TStok_Fiyat_Tanimi_Sanal(QWidget* parent = nullptr);
    // The stored definition Kayit_ID (-1: a new one of the stock) shown modally; true when it was
    // stored. An empty code or name takes AcilanStokKodu / AcilanStokAdi.
    bool Ac(int Kayit_ID, const QString& StokAdi, const QString& StokKodu);
    // A row of a card's price list shown modally; true with the row changed when the user saved.
    bool SatirDuzenle(StokFiyatlari::TFiyatTanimi& Satir, bool Yeni, const QString& StokAdi,
                      const QString& StokKodu);

    QString AcilanStokKodu, AcilanStokAdi;
    int StokDovizCinsi = 0;            // a new definition's currency
    StokFiyatlari::TFiyatTanimi Tanim; // the definition as last stored

    TcxCustomEdit* Editor(const char* Alan) { return Alanlar().Editor(QString::fromLatin1(Alan)); }
    QLabel* aStokKodu() const { return fStokKodu; }
    QLabel* aStokAdi() const { return fStokAdi; }

protected:
    bool KayitYapilabilir() override;
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;
    void KayitAcildi(bool Yeni) override;
    int KayitID() const override { return fBellekte ? (fYeni ? -1 : 1) : TBazKartFormu::KayitID(); }

private:
    void BaslikAyarla(const QString& StokAdi, const QString& StokKodu);
    void YontemDegisti();
    void Yukle(const StokFiyatlari::TFiyatTanimi& T);
    StokFiyatlari::TFiyatTanimi Oku(const MurvaExpress::TKartDegerleri& D) const;

    QLabel *fStokKodu, *fStokAdi;
    bool fBellekte = false, fYeni = false;
    StokFiyatlari::TFiyatTanimi* fSatir = nullptr;
};

TStok_Fiyat_Tanimi_Sanal* Stok_Fiyat_Tanimi_SanalOrnegi();
