#pragma once
// The lists of the later stages: order slips with their shipping state, offers with their answer
// and conversion, dispatch notes with bulk invoicing and postal labels, the delivery plan, the
// remaining order lines and the order summaries.
#include "modules/documents/screens/BelgeListeTabani.h"
#include "ui/framework/MurvaFrames.h"

#include <span>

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
    // "Gizle / Göster" of the received list.
    void GizleGoster();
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
class TSiparisOzetListesi : public TBelgeListeFormu {
    Q_OBJECT
public:
    TSiparisOzetListesi(bool Alinan, QWidget* parent = nullptr);
};

// The lists of the later stages, each a row of its kind (received or given, sales or purchase,
// detailed or summary) under the name the rights, menus, quick access and stored layouts know it by,
// in the order they are registered.
std::span<const TFrameSinifi> SonrakiAsamaListeleri();
