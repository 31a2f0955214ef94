#pragma once
// The journal book "YEVMİYE DEFTERİ": every voucher line of a period in date order, under one
// header row per transaction run, with the chart's account names; lines whose account the chart
// lacks are flagged and counted. Printed through the screen framework's frame printing.
#include "modules/ledger/YevmiyeDefteri.h"
#include "ui/framework/MurvaFrames.h"

class TcxGrid;
class TcxGridColumn;
class TcxGridTableView;
namespace MurvaExpress {
class TvxImageComboBox;
class TvxTarihAraligi;
} // namespace MurvaExpress

class TYevmiye_Defteri : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TYevmiye_Defteri(QWidget* parent = nullptr);

    TFrameKontrol* FrameKontrol1;
    MurvaExpress::TvxTarihAraligi* aTarih;
    MurvaExpress::TvxImageComboBox* aEntegreTipi;
    TcxGrid* cxGrid1;
    TcxGridTableView* grYevmiyeKaydi;
    TcxGridColumn *grYevmiyeKaydiHESAP_KODU, *grYevmiyeKaydiHESAP_ADI, *grYevmiyeKaydiACIKLAMA,
        *grYevmiyeKaydiBORC, *grYevmiyeKaydiALACAK, *grYevmiyeKaydiDURUM, *grYevmiyeKaydiISLEM_ID,
        *grYevmiyeKaydiSATIRCINSI, *grYevmiyeKaydiBASLIKSATIRI, *grYevmiyeKaydiISLEM_TURU;

    const YevmiyeDefteri::TYevmiyeDefteri& Defter() const { return fDefter; }

private:
    void FrameKontrol1KomutHazirla();
    YevmiyeDefteri::TYevmiyeDefteri fDefter;
};
