#pragma once
// The customer-relations view of one current account: its contact data and persons, its share in
// the firm's sales and purchases, the balances of its group in its currency, the goods bought and
// sold, and the files of its card.
#include "platform/ui/Editors.h"
#include "ui/framework/MurvaFrames.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTabWidget;
class TcxGridTableView;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxTarihAraligi;
}

class TCRMMusteriYonetimi : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TCRMMusteriYonetimi(QWidget* Parent = nullptr);
    TFrameKontrol* FrameKontrol1 = nullptr;

    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    MurvaExpress::TvxTarihAraligi* aTarih = nullptr;
    TcxLabel* aUnvan = nullptr;
    QComboBox* aDovizCinsi = nullptr;
    QDoubleSpinBox* aDovizKuru = nullptr;
    QTabWidget* Sekmeler = nullptr;
    QLabel *fTelefonlar = nullptr, *fWeb = nullptr, *fEposta = nullptr;
    TcxGridTableView *grYetkililer = nullptr, *grIstatistik = nullptr, *grGrupHesaplar = nullptr,
                     *grAlinanUrunler = nullptr, *grSatilanUrunler = nullptr, *grDosyalar = nullptr;

    void FrameKontrol1KomutHazirla();
    void CariIletisimBilgileriniGoster();

private:
    TcxImageComboBoxProperties fDosyaTurleri;
    void UrunleriListele(bool Alinan);
    void CariDosyalariniListele();
    QString fGrupKodu;
    int fDovizCinsi = 0;
};
