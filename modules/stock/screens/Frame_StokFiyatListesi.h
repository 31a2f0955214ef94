#pragma once
// "STOK FİYAT LİSTESİ": the price definitions of every active stock card, by stock, state, price
// group and validity, with the cards that have none; a row opens its definition (or, without one,
// the stock card); the checked definitions are deleted.
#include "core/db/KitaplikStok.h"
#include "modules/stock/StokFiyatlari.h"
#include "ui/framework/MurvaFrames.h"

#include <vector>

class QAction;
class QCheckBox;
class TcxComboBox;
class TcxDateEdit;
class TcxGridColumn;
class TcxGridTableView;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}

class TStok_Fiyat_Listesi : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TStok_Fiyat_Listesi(QWidget* parent = nullptr);
    ~TStok_Fiyat_Listesi() override;

    void Hazirla();
    // The focused row's definition, or its stock card when it has none.
    void Duzenle();
    // The checked definitions of the filtered rows, after the question.
    void Sil();
    StokFiyatlari::TFiyatFiltresi Filtre() const;
    const std::vector<StokFiyatlari::TFiyatListesiSatiri>& Satirlar() const { return fSatirlar; }

    TFrameKontrol* FrameKontrol1;
    KodGirisi::TvxKodEdit *aStokKodu, *aFiyatGrubu;
    TcxLabel* aStokAdi;
    TcxComboBox *aDurum, *aTarih;
    TcxDateEdit *aTarih1, *aTarih2;
    QCheckBox* aTanimsizKartlar;
    TcxGridTableView* grListe;
    TcxGridColumn* colSec = nullptr;
    QAction *actTumunuIsaretle, *actIsaretleriKaldir;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void HazirlaIsi();
    // Focuses the row of that definition, else the first row of that card.
    void Konumlan(int TanimID, int StokID);
    bool fTasarimYuklendi = false;
    Kitaplik::TStokKaydi fStokKaydi;
    std::vector<StokFiyatlari::TFiyatListesiSatiri> fSatirlar;
};
