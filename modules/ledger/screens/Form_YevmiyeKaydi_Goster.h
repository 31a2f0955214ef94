#pragma once
// The journal voucher dialog "YEVMİYE KAYDI": the lines of one transaction's voucher with the
// chart's account names; the description, debit and credit of the lines are corrected and saved
// (a voucher that does not balance is refused), rebuilt from the transaction, or printed.
#include "modules/ledger/YevmiyeKaydi.h"
#include "ui/framework/OlcekliForm.h"

class QEventLoop;
class QPushButton;
class TcxGrid;
class TcxGridColumn;
class TcxGridTableView;

class TYevmiyeKaydi_Goster_Sanal : public TOlcekliForm {
    Q_OBJECT
public:
    explicit TYevmiyeKaydi_Goster_Sanal(QWidget* parent = nullptr);

    int IslemIDacilan = 0;
    // Loads the voucher of IslemID and shows the dialog modally until it closes; always false
    // (the callers rely on what the dialog wrote).
    bool Execute(int IslemID);

    TcxGridTableView* grYevmiye;
    TcxGridColumn *gcID, *gcIslemID, *gcSatirNo, *gcHesapKodu, *gcHesapAdi, *gcIslemTuru, *gcTarih,
        *gcBelgeTarihi, *gcBelgeNo, *gcTCKimlik, *gcAciklama, *gcBorc, *gcAlacak, *gcMiktar, *gcMiktarBorc,
        *gcMiktarAlacak, *gcDovizKodu, *gcDovizMiktar, *gcDovizBorc, *gcDovizAlacak, *gcVadeTarihi,
        *gcKambiyoNo, *gcStokKodu;
    QPushButton *btnTamam, *btnKaydet, *btnYenidenOlustur, *btnYazdir, *btnKapat;

    void mdKayitBasildi();
    void YenidenOlusturBasildi();
    void YazdirBasildi();
    void TamamBasildi();
    void KapatBasildi();

protected:
    void hideEvent(QHideEvent* event) override;
    // Esc closes the dialog as "Kapat" does (a cell's editor takes its own Esc first).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Yukle();
    QEventLoop* fDongu = nullptr;
};

TYevmiyeKaydi_Goster_Sanal* YevmiyeKaydi_Goster_SanalOrnegi();
