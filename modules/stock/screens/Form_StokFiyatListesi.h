#pragma once
// The price definitions of one stock, "STOK FİYAT LİSTESİ", to choose a price from: "&Tamam" takes
// the focused definition's price and currency; definitions are added, changed and deleted from it.
#include "modules/stock/StokFiyatlari.h"
#include "platform/types/Currency.h"

#include <QDialog>
#include <vector>

class QLabel;
class TcxGridTableView;

class TStok_Fiyat_Listesi_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TStok_Fiyat_Listesi_Sanal(QWidget* parent = nullptr);
    // Shows the stock's definitions modally; true when the user chose one (SecilenFiyat,
    // SecilenDovizCinsi; price 0 and currency 0 when there was no row).
    bool Execute(const QString& StokKodu);

    // The dialog's buttons.
    void Sec();
    bool Ekle();
    bool Duzelt();
    bool Sil();

    Currency SecilenFiyat;
    int SecilenDovizCinsi = 0;
    QLabel* aStokAdi() const { return fStokAdi; }
    TcxGridTableView* grFiyatlar() const { return fGrid; }
    const std::vector<StokFiyatlari::TFiyatTanimi>& Tanimlar() const { return fTanimlar; }

private:
    // The definitions read again, the one with that ID focused (else the row of before).
    void Doldur(int KonumID = -1);
    // The definition dialog set up for the stock; false when the card is not there.
    bool TanimDiyaloguHazirla();

    QString fStokKodu;
    QLabel* fStokAdi;
    TcxGridTableView* fGrid;
    std::vector<StokFiyatlari::TFiyatTanimi> fTanimlar;
};

TStok_Fiyat_Listesi_Sanal* Stok_Fiyat_Listesi_SanalOrnegi();

// The text of a price kind as the price lists show it (0 purchase, 1 sale, 2-8 the retail,
// wholesale and special prices).
QString StokFiyatTipiMetni(int Tip);
