#pragma once
// "ETİKET BASIMI": the barcode labels of stock cards. The lines come from the stock list's codes
// (one label each) or from a stored document (as many as a line's incoming quantity); the count
// and the price of every line can be changed before printing, and the print expands each line
// into that many label records of the data set "Barkod2" for the design "Barkod2.fr3" (a plain
// built-in label of code, name, price and barcode while the program has no design of that name).
#include "modules/stock/EtiketBasimi.h"
#include "platform/data/MemData.h"

#include <QDialog>
#include <QStringList>
#include <memory>
#include <vector>

class QPushButton;
class TcxGridTableView;
namespace FrxCxReport {
class TfrxcxReport;
}
namespace report {
class DataSetAdapter;
}

class TEtiketBasimi_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TEtiketBasimi_Sanal(QWidget* parent = nullptr);
    ~TEtiketBasimi_Sanal() override;

    // The stock list's codes (used when IslemID is below 1); the caller fills and clears it.
    QStringList StokKodlari;

    // Fills the grid, shows the dialog modally and prints when "&Yazdır" closed it; true when
    // printed.
    bool Ac(int IslemID);
    // The grid's lines for the stock codes or the document, without showing anything.
    void Doldur(int IslemID);
    // The lines as the grid holds them now (counts and prices as edited).
    std::vector<EtiketBasimi::TEtiketSatiri> Satirlar() const;
    // The print callback: the label table filled from the grid, bound as "Barkod2" with the
    // variables "RaporAdi" and "RaporDonemi"; a report without a design gets the built-in label.
    void EtiketRaporunuHazirla(FrxCxReport::TfrxcxReport& Rapor);
    // "&Yazdır": the pending cell edit posted, closed with the print result.
    void YazdirBasildi();

    TcxGridTableView* grListe;
    QPushButton *btnYazdir, *btnKapat;
    TMemData memBarkod;
    bool Yazdirildi = false;

private:
    TDateTime fFiyatTarihi;
    std::unique_ptr<report::DataSetAdapter> fVeriSeti;
};

TEtiketBasimi_Sanal* EtiketBasimi_SanalOrnegi();

namespace EtiketBasimi {
// The built-in label: one per record, code, name, price with its currency, and the barcode.
void VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor);
} // namespace EtiketBasimi
