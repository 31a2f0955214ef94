#pragma once
// "KASA HAREKETLERİ": the movements of one cash box (or of every box) in a date range, with the
// carried-forward row and running balances that follow the view's order; any row opens its document.
#include "core/db/KitaplikFinans.h"
#include "modules/finance/HesapHareketleri.h"
#include "ui/framework/MurvaFrames.h"

class TcxComboBox;
class TcxDateEdit;
class TcxGridTableView;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}

class TKasa_Hareketleri : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TKasa_Hareketleri(QWidget* parent = nullptr);

    // Opens the screen in the work area for the cash box and prepares it.
    void Ac(const QString& KasaKodu);
    bool Hazirla();
    void BelgeyiAc();

    TFrameKontrol* FrameKontrol1;
    KodGirisi::TvxKodEdit* aKasa;
    TcxLabel* aKasaAdi;
    TcxComboBox* aTarihAraligi;
    TcxDateEdit *aTarih1, *aTarih2;
    TcxGridTableView* grKasaHareket;
    Kitaplik::TKasaKaydi KasaKaydi;

private:
    void Doldur(const QList<HesapHareketleri::THareketSatiri>& Satirlar);
    void OzelKodBasliklari();
};

TKasa_Hareketleri* Kasa_HareketleriOrnegi();
