#pragma once
// The rediscount report of the cheques and notes and the received-cheque status report: criteria
// above, the result grid below; both only show and print, nothing is stored.
#include "platform/types/Variant.h"
#include "ui/framework/MurvaFrames.h"

#include <QList>
#include <QPair>

class QCheckBox;
class QComboBox;
class QRadioButton;
class TcxCurrencyEdit;
class TcxGridColumn;
class TcxGridTableView;
namespace MurvaExpress {
class TvxDateEdit;
class TvxTarihAraligi;
} // namespace MurvaExpress
namespace KambiyoRaporlari {
struct TReeskontKriteri;
struct TDurumKriteri;
} // namespace KambiyoRaporlari

using TRaporDegiskenleri = QList<QPair<QString, Variant>>;

class TReeskont_Raporu : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TReeskont_Raporu(QWidget* Parent = nullptr);

    // Fills the grid; false when the calculation date is missing (told) or there is no database.
    bool Hazirla();
    // The rate of the settings row, replacing what was typed.
    void OraniYukle();
    KambiyoRaporlari::TReeskontKriteri Kriter() const;
    TRaporDegiskenleri RaporDegiskenleri() const;

    TFrameKontrol* FrameKontrol1 = nullptr;
    MurvaExpress::TvxDateEdit* aTarih2;
    TcxCurrencyEdit* aYillikFaizOrani;
    QComboBox* aYillikGunSayisi;
    QList<QRadioButton*> aEvrakTurleri;
    QCheckBox *aDTumu, *aDPortfoyde, *aDAvukatta, *aDProtesto, *aDTeminatta, *aDTahsilde, *aDodenecek;
    TcxGridTableView* grReeskont;
    TcxGridColumn *grSN, *grKambiyoNo, *grCariKodu, *grCariUnvan, *grGunFarki, *grVadesi, *grBelgeNo,
        *grOrjinalBelge, *grDovizCinsi, *grTutar, *grReeskontTutar, *grTutarGuncel, *grTutarDoviz,
        *grReeskontDoviz, *grTutarDovizGuncel;
};

class TAlinanCek_DurumRaporu : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TAlinanCek_DurumRaporu(QWidget* Parent = nullptr);

    // Fills the grid and the currency totals; an empty status date becomes today.
    bool Hazirla();
    // The movement history of the focused cheque.
    void Detaylar();
    KambiyoRaporlari::TDurumKriteri Kriter() const;
    TRaporDegiskenleri RaporDegiskenleri() const;

    TFrameKontrol* FrameKontrol1 = nullptr;
    MurvaExpress::TvxDateEdit* aDurumTarihi;
    QComboBox* aDurum;
    MurvaExpress::TvxTarihAraligi* aVadeAraligi;
    TcxGridTableView *grListe, *grDovizToplamlari;
    TcxGridColumn *grListeNo, *grListeID, *grListeBELGE_NO, *grListeKESIDECI, *grListeTARIH_ILK_ISLEM,
        *grListeTARIH_SON_ISLEM, *grListeVADESI, *grListeBULDUGUM_DURUM, *grListeALINAN_CARI,
        *grListeCIRO_UNVAN, *grListeBANKA_HESABI, *grListeKASA_ADI, *grListeBANKA, *grListeSUBE,
        *grListeKESIDE_YERI, *grListeCIRO_EDEN, *grListeHESAP_NO, *grListeBELGE_TUTAR, *grListeDOVIZ_CINSI,
        *grListeORJINAL_BELGE, *grListeDOVIZ_TUTAR, *grListeTUTAR, *grListeNOTLAR;
};

// Registers both reports under their class names.
void KambiyoRaporEkranlariniKaydet();
