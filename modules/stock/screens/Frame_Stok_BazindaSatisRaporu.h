#pragma once
// "STOK BAZLI AYLIK SATIŞ RAPORU" and its purchase twin "STOK BAZLI AYLIK ALIŞ RAPORU": per stock
// the net quantity and amounts of each month of the working year (invoices less their returns);
// a row opens the stock's movement statement.
#include "modules/stock/StokRaporlari.h"
#include "platform/types/Variant.h"
#include "ui/framework/MurvaFrames.h"

#include <QMap>

class TcxGridTableView;

class TStok_BazindaAylikRapor : public TOlcekliFrame {
    Q_OBJECT
public:
    // Satis: the sales report, else the purchases.
    explicit TStok_BazindaAylikRapor(bool Satis, QWidget* parent = nullptr);
    ~TStok_BazindaAylikRapor() override;

    void Hazirla();
    void HareketleriAc();
    bool Satis() const { return fSatis; }
    QMap<QString, Variant> RaporDegiskenleri() const;
    const std::vector<StokRaporlari::TAylikStokSatiri>& Satirlar() const { return fSatirlar; }

    TFrameKontrol* FrameKontrol1;
    TcxGridTableView* grListe;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool fSatis;
    bool fTasarimYuklendi = false;
    std::vector<StokRaporlari::TAylikStokSatiri> fSatirlar;
};

// The registry's two rows of the screen.
const TFrameSinifi& Stok_BazindaAlisSatisRaporuSinifi();
const TFrameSinifi& Stok_BazindaAlisRaporuSinifi();
