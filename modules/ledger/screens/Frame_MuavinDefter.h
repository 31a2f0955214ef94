#pragma once
// The subsidiary ledger "MUAVİN DEFTER": every journal line of one account and its sub-accounts
// over a period, with a carried-forward row and the running balance, and the service commands on
// the ticked lines (mark as integrated, remove the mark, rebuild the vouchers).
#include "modules/ledger/MuavinDefter.h"
#include "ui/framework/MurvaFrames.h"

class QAction;
class TcxGrid;
class TcxGridColumn;
class TcxGridTableView;
namespace MurvaExpress {
class TvxFilterHesapKodu;
class TvxImageComboBox;
class TvxCheckBox;
class TvxTarihAraligi;
} // namespace MurvaExpress

class TMuavinDefter : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TMuavinDefter(QWidget* parent = nullptr);

    TFrameKontrol* FrameKontrol1;
    MurvaExpress::TvxFilterHesapKodu* aMuhasebeKoduA;
    MurvaExpress::TvxImageComboBox* aEntegreTipi;
    MurvaExpress::TvxCheckBox* cbDevirBakiyesi;
    MurvaExpress::TvxTarihAraligi* aTarihAraligi;
    TcxGrid* cxGrid1;
    TcxGridTableView* grMuavinDefter;
    TcxGridColumn *grMuavinDefterSiraNo, *grMuavinDefterSec, *grMuavinDefterTarih, *grMuavinDefterHesap_Kodu,
        *grMuavinDefterIslemTuru, *grMuavinDefterBelgeNo, *grMuavinDefterAciklama,
        *grMuavinDefterKullanici_Onayi, *grMuavinDefterBorc, *grMuavinDefterAlacak, *grMuavinDefterBakiye,
        *grMuavinDefterBorcAlacak, *grMuavinDefterIslemID;
    QAction *actYevmiyeKayitlariYenidenOlustur, *actEntegreIsaretle, *actEntegreKaldir;
    QAction *mnSe1, *mSeimiKapat1;

    // Shows the account's ledger from another screen: the picker, the integration choice and the
    // period set, then prepared.
    void HesapAc(const QString& HesapKodu, int EntegreTipi, bool TumKayitlar, TDateTime Baslangic,
                 TDateTime Bitis);
    // The last prepared ledger.
    const MuavinDefter::TMuavinDefteri& Defter() const { return fDefter; }
    MuavinDefter::TMuavinSecenekleri Secenekler() const;

private:
    void FrameKontrol1KomutHazirla();
    void FrameKontrol1RaporYazdir();
    void EntegreIsaretle(bool Isaretle);
    void YevmiyeYenidenOlustur();
    void grMuavinDefterCellDblClick();

    MuavinDefter::TMuavinDefteri fDefter;
};

TMuavinDefter* MuavinDefterOrnegi();
