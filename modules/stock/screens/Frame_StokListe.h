#pragma once
// "STOKLAR LİSTESİ": every stock card with its book quantity at a date, by state and kind; a row
// opens the stock's movement statement; the selected cards are deleted (those without movements,
// with their price definitions) or get labels; the filtered cards get a group or the accounting
// codes of a template.
#include "modules/stock/StokListesiIslemleri.h"
#include "platform/types/Variant.h"
#include "ui/framework/MurvaFrames.h"

#include <QImage>
#include <QMap>
#include <optional>
#include <vector>

class QAction;
class TcxComboBox;
class TcxDateEdit;
class TcxGridTableView;
struct TcxGridCellDrawInfo;

class TStok_Liste : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TStok_Liste(QWidget* parent = nullptr);
    ~TStok_Liste() override;

    void Hazirla();
    // A new card, or the focused row's card, through the stock card.
    void Ekle();
    void Duzenle();
    void Sil();
    void HareketleriAc();
    // The price definitions of the focused stock.
    void FiyatlariAc();
    void EtiketYazdir();
    void TopluGrupDegistir();
    void TopluMuhasebeKoduDegistir();
    // The bulk actions are offered only while the grid has a filter of its own.
    void KomutlariGuncelle();
    QMap<QString, Variant> RaporDegiskenleri() const;
    // The cards of the grid's filtered rows, in view order.
    QStringList FiltrelenenKodlar() const;
    const std::vector<StokListesiIslemleri::TListeSatiri>& Satirlar() const { return fSatirlar; }

    TFrameKontrol* FrameKontrol1;
    TcxDateEdit* aTarih;
    TcxComboBox *aDurum, *aStokTipi;
    TcxGridTableView* grListe;
    QAction *actSatisFiyatlari, *actEtiketYazdir, *actTopluGrup, *actTopluMuhasebe;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void HazirlaIsi();
    void SatiriYaz(int Kayit);
    // The special columns' captions from the firm's settings.
    void OzelBasliklariYaz();
    // The list's statement narrowed to the grid's shown columns.
    QStringList Sorgu() const;
    // The card's picture in its cell, scaled into it; read once per row and prepare.
    void ResmiCiz(TcxGridCellDrawInfo& Hucre);
    bool fTasarimYuklendi = false;
    std::vector<std::optional<QImage>> fResimler; // decoded pictures, by row
    std::vector<std::pair<int, int>> fEkSutunlar; // column, place in the row's further values
    std::vector<StokListesiIslemleri::TListeSatiri> fSatirlar;
};
