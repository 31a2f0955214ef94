#pragma once
// The lists of the later stages: order slips with their shipping state, offers with their answer
// and conversion, dispatch notes with bulk invoicing and postal labels, the delivery plan, the
// remaining order lines and the order summaries.
#include "modules/documents/screens/BelgeListeTabani.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// ---- order slips ------------------------------------------------------------------------------------------
class TSiparisListesi : public TBelgeListeFormu {
    Q_OBJECT
public:
    TSiparisListesi(bool Alinan, QWidget* parent = nullptr);
    const bool Alinan;
    MurvaExpress::TvxTarihAraligi *aTarihAraligi, *aTeslimTarihi;
    QComboBox* aSiparisDurumu;
    // "Dönüştür": the whole order into the conversion wizard; only a waiting one.
    bool Donustur();
    void KalanSiparisler();
    void BagliBelgeleriGoster();
    // "Gizle / Göster" of the received list.
    void GizleGoster();
};
class TSiparis_Alinan_Liste : public TSiparisListesi {
    Q_OBJECT
public:
    explicit TSiparis_Alinan_Liste(QWidget* parent = nullptr) : TSiparisListesi(true, parent) {}
};
class TSiparis_Verilen_Liste : public TSiparisListesi {
    Q_OBJECT
public:
    explicit TSiparis_Verilen_Liste(QWidget* parent = nullptr) : TSiparisListesi(false, parent) {}
};

// ---- offers -----------------------------------------------------------------------------------------------
class TTeklifListesi : public TBelgeListeFormu {
    Q_OBJECT
public:
    TTeklifListesi(bool Alinan, QWidget* parent = nullptr);
    const bool Alinan;
    MurvaExpress::TvxTarihAraligi *aTarihAraligi, *aVadeAraligi;
    QComboBox *aTeklifDurumu, *aBelgeDurumu;
    bool Donustur();
    void BagliBelgeyiAc();
};
class TTeklif_Alinan_Liste : public TTeklifListesi {
    Q_OBJECT
public:
    explicit TTeklif_Alinan_Liste(QWidget* parent = nullptr) : TTeklifListesi(true, parent) {}
};
class TTeklif_Verilen_Liste : public TTeklifListesi {
    Q_OBJECT
public:
    explicit TTeklif_Verilen_Liste(QWidget* parent = nullptr) : TTeklifListesi(false, parent) {}
};

// ---- dispatch notes -------------------------------------------------------------------------------------
class TIrsaliyeListesi : public TBelgeListeFormu {
    Q_OBJECT
public:
    TIrsaliyeListesi(bool Satis, QWidget* parent = nullptr);
    const bool Satis;
    MurvaExpress::TvxTarihAraligi *aTarihAraligi, *aVadeAraligi;
    // One row: the wizard for it; several selected on the sales side: bulk invoicing.
    void Donustur();
    void TopluFaturalandir();
    void BagliBelgeyiAc();
    void PostaEtiketiYazdir();
    // Sales list: a change of the date column's sort gives the document number the same sort,
    // right after the date, so the notes of one day stay in number order (run after each
    // re-arrangement of the grid).
    void SiralamaDegisti();
    // The invoice screen the bulk invoicing fills and saves; unset: the sales-invoice host's.
    static inline std::function<BelgeListeleri::ITopluFaturaHedefi*()> TopluFaturaHedefi;

private:
    int fTarihSirasi = 0; // the date column's sort when last seen
    bool fSiralaniyor = false;
};
class TIrsaliye_Liste_Satis : public TIrsaliyeListesi {
    Q_OBJECT
public:
    explicit TIrsaliye_Liste_Satis(QWidget* parent = nullptr) : TIrsaliyeListesi(true, parent) {}
};
class TIrsaliye_Liste_Alis : public TIrsaliyeListesi {
    Q_OBJECT
public:
    explicit TIrsaliye_Liste_Alis(QWidget* parent = nullptr) : TIrsaliyeListesi(false, parent) {}
};

// ---- the delivery plan ------------------------------------------------------------------------------------
class TSevkiyatListesiTabani : public TBelgeListeFormu {
    Q_OBJECT
public:
    TSevkiyatListesiTabani(bool Ozet, QWidget* parent = nullptr);
    const bool Ozet;
    MurvaExpress::TvxTarihAraligi* aTarihAraligi;
    // "Detaylı Sevkiyat Listesi" (F4): the screen's report design from the grid's rows.
    void SevkiyatYazdir();
};
class TSevkiyat_Listesi : public TSevkiyatListesiTabani {
    Q_OBJECT
public:
    explicit TSevkiyat_Listesi(QWidget* parent = nullptr) : TSevkiyatListesiTabani(false, parent) {}
};
class TSevkiyat_Listesi_Ozet : public TSevkiyatListesiTabani {
    Q_OBJECT
public:
    explicit TSevkiyat_Listesi_Ozet(QWidget* parent = nullptr) : TSevkiyatListesiTabani(true, parent) {}
};

// ---- remaining orders ----------------------------------------------------------------------------------
class TKalanSiparisListesi : public TBelgeListeFormu {
    Q_OBJECT
public:
    TKalanSiparisListesi(bool Alinan, QWidget* parent = nullptr);
    const bool Alinan;
    QLineEdit *aStokKodu, *aSiparisNo;
    MurvaExpress::TvxTarihAraligi *aTarihAraligi, *aTeslimTarihi;
    QCheckBox* aTumunuGoster;
    // The lines of one order, within the other filters; the screen comes to the work area.
    void Ac(const QString& SiparisNo);
};
class TSiparis_Alinan_Detayli_Liste : public TKalanSiparisListesi {
    Q_OBJECT
public:
    explicit TSiparis_Alinan_Detayli_Liste(QWidget* parent = nullptr) : TKalanSiparisListesi(true, parent) {}
};
class TVerilen_Siparis_Liste_Detayli : public TKalanSiparisListesi {
    Q_OBJECT
public:
    explicit TVerilen_Siparis_Liste_Detayli(QWidget* parent = nullptr)
        : TKalanSiparisListesi(false, parent) {}
};
class TSiparisOzetListesi : public TBelgeListeFormu {
    Q_OBJECT
public:
    TSiparisOzetListesi(bool Alinan, QWidget* parent = nullptr);
};
class TSiparis_AlinanOzet : public TSiparisOzetListesi {
    Q_OBJECT
public:
    explicit TSiparis_AlinanOzet(QWidget* parent = nullptr) : TSiparisOzetListesi(true, parent) {}
};
class TVerilen_Siparis_Ozet : public TSiparisOzetListesi {
    Q_OBJECT
public:
    explicit TVerilen_Siparis_Ozet(QWidget* parent = nullptr) : TSiparisOzetListesi(false, parent) {}
};

TSiparis_Alinan_Liste* Siparis_Alinan_ListeOrnegi();
TSiparis_Verilen_Liste* Siparis_Verilen_ListeOrnegi();
TTeklif_Alinan_Liste* Teklif_Alinan_ListeOrnegi();
TTeklif_Verilen_Liste* Teklif_Verilen_ListeOrnegi();
TIrsaliye_Liste_Satis* Irsaliye_Liste_SatisOrnegi();
TIrsaliye_Liste_Alis* Irsaliye_Liste_AlisOrnegi();
TSiparis_Alinan_Detayli_Liste* Siparis_Alinan_Detayli_ListeOrnegi();
TVerilen_Siparis_Liste_Detayli* Verilen_Siparis_Liste_DetayliOrnegi();
TSiparis_AlinanOzet* Siparis_AlinanOzetOrnegi();
TVerilen_Siparis_Ozet* Verilen_Siparis_OzetOrnegi();
