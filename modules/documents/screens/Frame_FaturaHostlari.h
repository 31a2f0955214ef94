#pragma once
// The host screens of the document kinds: a thin work-area screen per kind, so that each kind can be
// registered, permitted and opened from the ribbon, holding one document frame of its kind. A
// factory host makes its frame when it is made; an embedded host carries its frame from the start
// and gives it its kind as soon as the frame is set up, so the rights, the actions and the first
// document number are those of the host's kind.
#include "modules/documents/screens/Frame_Fatura.h"

class TFaturaHostu : public TOlcekliFrame {
    Q_OBJECT
public:
    TFaturaHostu(FaturaTurleri::TFaturaFrameTipi Tip, bool Gomulu, QWidget* parent = nullptr);
    TFatura* Fatura = nullptr;
    FaturaTurleri::TFaturaFrameTipi HostTipi() const { return fTip; }
    // The embedded style's window creation: the frame takes the host's kind.
    void PencereOlustu();

protected:
    void showEvent(QShowEvent* e) override;

private:
    FaturaTurleri::TFaturaFrameTipi fTip;
    bool fTipVerildi = false;
};

class TFatura_Satis : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_Satis(QWidget* parent = nullptr) : TFaturaHostu(FaturaTurleri::ftSatis, false, parent) {}
};
TFatura_Satis* Fatura_SatisOrnegi();

class TFatura_Alis : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_Alis(QWidget* parent = nullptr) : TFaturaHostu(FaturaTurleri::ftAlis, false, parent) {}
};
TFatura_Alis* Fatura_AlisOrnegi();

class TFatura_SatisIade : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_SatisIade(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftSatistanIade, false, parent) {}
};
TFatura_SatisIade* Fatura_SatisIadeOrnegi();

class TFatura_AlisIade : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_AlisIade(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftAlistanIade, false, parent) {}
};
TFatura_AlisIade* Fatura_AlisIadeOrnegi();

class TFatura_Gider : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_Gider(QWidget* parent = nullptr) : TFaturaHostu(FaturaTurleri::ftGider, false, parent) {}
};
TFatura_Gider* Fatura_GiderOrnegi();

class TFatura_Gelir : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_Gelir(QWidget* parent = nullptr) : TFaturaHostu(FaturaTurleri::ftGelir, false, parent) {}
};
TFatura_Gelir* Fatura_GelirOrnegi();

class TIrsaliye_Alis : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TIrsaliye_Alis(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftAlisIrsaliyesi, false, parent) {}
};
TIrsaliye_Alis* Irsaliye_AlisOrnegi();

class TIrsaliye_Satis : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TIrsaliye_Satis(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftSatisIrsaliyesi, false, parent) {}
};
TIrsaliye_Satis* Irsaliye_SatisOrnegi();

class TSiparis_Alinan : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TSiparis_Alinan(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftSiparisAlinan, false, parent) {}
};
TSiparis_Alinan* Siparis_AlinanOrnegi();

class TSiparis_Verilen : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TSiparis_Verilen(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftSiparisVerilen, false, parent) {}
};
TSiparis_Verilen* Siparis_VerilenOrnegi();

class TTeklif_Alinan : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TTeklif_Alinan(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftTeklifAlinan, false, parent) {}
};
TTeklif_Alinan* Teklif_AlinanOrnegi();

class TTeklif_Verilen : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TTeklif_Verilen(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftTeklifVerilen, false, parent) {}
};
TTeklif_Verilen* Teklif_VerilenOrnegi();

class TStok_SairGiris : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TStok_SairGiris(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftSairGiris, false, parent) {}
};
TStok_SairGiris* Stok_SairGirisOrnegi();

class TStok_SairCikis : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TStok_SairCikis(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftSairCikis, false, parent) {}
};
TStok_SairCikis* Stok_SairCikisOrnegi();

class TDepo_Virman : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TDepo_Virman(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftDepoVirman, false, parent) {}
};
TDepo_Virman* Depo_VirmanOrnegi();

class TFatura_SatisPerakende : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_SatisPerakende(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftSatisPerakende, true, parent) {}
};
TFatura_SatisPerakende* Fatura_SatisPerakendeOrnegi();

class TFatura_SatisPerakendeIade : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_SatisPerakendeIade(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftSatisPerakendeIade, true, parent) {}
};
TFatura_SatisPerakendeIade* Fatura_SatisPerakendeIadeOrnegi();

class TFatura_SatisDonemsel : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_SatisDonemsel(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftSatisDonemselFat, true, parent) {}
};
TFatura_SatisDonemsel* Fatura_SatisDonemselOrnegi();

class TFatura_SatisIhracKayitli : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_SatisIhracKayitli(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftSatisIhracKayitli, true, parent) {}
};
TFatura_SatisIhracKayitli* Fatura_SatisIhracKayitliOrnegi();

// The export-registered purchase: the document screen of its kind, like the other special invoices.
class TFatura_AlisIhracKayitli : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_AlisIhracKayitli(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftAlisIhracKayitli, true, parent) {}
};
TFatura_AlisIhracKayitli* Fatura_AlisIhracKayitliOrnegi();

class TFatura_VerilenIskonto : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_VerilenIskonto(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftVerilenIskonto, true, parent) {}
};
TFatura_VerilenIskonto* Fatura_VerilenIskontoOrnegi();

class TFatura_VerilenFiyatFarki : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_VerilenFiyatFarki(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftVerilenFiyatFarki, true, parent) {}
};
TFatura_VerilenFiyatFarki* Fatura_VerilenFiyatFarkiOrnegi();

class TFatura_VerilenVadeFarki : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_VerilenVadeFarki(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftVerilenVadeFarki, false, parent) {}
};
TFatura_VerilenVadeFarki* Fatura_VerilenVadeFarkiOrnegi();

class TFatura_VerilenKurFarki : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_VerilenKurFarki(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftVerilenKurFarki, true, parent) {}
};
TFatura_VerilenKurFarki* Fatura_VerilenKurFarkiOrnegi();

class TFatura_KonsiyeCikis : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_KonsiyeCikis(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftKonsiyeCikis, true, parent) {}
};
TFatura_KonsiyeCikis* Fatura_KonsiyeCikisOrnegi();

class TFatura_AlinanIskonto : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_AlinanIskonto(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftAlinanIskonto, true, parent) {}
};
TFatura_AlinanIskonto* Fatura_AlinanIskontoOrnegi();

class TFatura_AlinanFiyatFarki : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_AlinanFiyatFarki(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftAlinanFiyatFarki, true, parent) {}
};
TFatura_AlinanFiyatFarki* Fatura_AlinanFiyatFarkiOrnegi();

class TFatura_AlinanVadeFarki : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_AlinanVadeFarki(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftAlinanVadeFarki, true, parent) {}
};
TFatura_AlinanVadeFarki* Fatura_AlinanVadeFarkiOrnegi();

class TFatura_AlinanKurFarki : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_AlinanKurFarki(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftAlinanKurFarki, true, parent) {}
};
TFatura_AlinanKurFarki* Fatura_AlinanKurFarkiOrnegi();

class TFatura_KonsiyeGiris : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_KonsiyeGiris(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftKonsiyeGiris, true, parent) {}
};
TFatura_KonsiyeGiris* Fatura_KonsiyeGirisOrnegi();

class TFatura_MustahsilMakbuzu : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_MustahsilMakbuzu(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftMustahsil, true, parent) {}
};
TFatura_MustahsilMakbuzu* Fatura_MustahsilMakbuzuOrnegi();

class TFatura_GiderPusulasi : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_GiderPusulasi(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftGiderPusulasi, true, parent) {}
};
TFatura_GiderPusulasi* Fatura_GiderPusulasiOrnegi();

class TFatura_SerbestMeslekMakbuzu : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_SerbestMeslekMakbuzu(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftSmMakbuzu, true, parent) {}
};
TFatura_SerbestMeslekMakbuzu* Fatura_SerbestMeslekMakbuzuOrnegi();

class TFatura_HalMakbuzu : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TFatura_HalMakbuzu(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftHalMakbuzu, false, parent) {}
};
TFatura_HalMakbuzu* Fatura_HalMakbuzuOrnegi();

class TIrsaliye_Alim_Iade : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TIrsaliye_Alim_Iade(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftAlimIadeIrsaliyesi, false, parent) {}
};
TIrsaliye_Alim_Iade* Irsaliye_Alim_IadeOrnegi();

class TIrsaliye_Satis_Iade : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TIrsaliye_Satis_Iade(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftSatisIadeIrsaliyesi, false, parent) {}
};
TIrsaliye_Satis_Iade* Irsaliye_Satis_IadeOrnegi();

// The production recipe: its document screen in the recipe kind (the production slip has a screen
// of its own).
class TUretimRecetesi : public TFaturaHostu {
    Q_OBJECT
public:
    explicit TUretimRecetesi(QWidget* parent = nullptr)
        : TFaturaHostu(FaturaTurleri::ftUretimRecetesi, false, parent) {}
};
TUretimRecetesi* UretimRecetesiOrnegi();

// Registers every host class with the screen registry.
void FaturaHostlariniKaydet();
