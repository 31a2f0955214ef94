#pragma once
// "CARİ HESAP BELGE KAPATMA": the open documents and the open payments of one current account side
// by side; ticked rows are closed against each other, all at once, or their links are deleted, and
// links left by deleted payments are repaired. The writes are offered to users with the edit right
// on the screen only and checked again when they run.
#include "core/db/KitaplikCari.h"
#include "modules/reports/AcikKalemler.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTimer;
class TcxGridColumn;
class TcxGridTableView;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}

class TFinans_Belge_Kapatma : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TFinans_Belge_Kapatma(QWidget* Parent = nullptr);

    TFrameKontrol* FrameKontrol1 = nullptr;
    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel* aUnvan = nullptr;
    QComboBox *aHesapTipi = nullptr, *aFiltre = nullptr;
    QCheckBox* aKapananKayitlarGoster = nullptr;
    TcxGridTableView *grAcikBelgeler = nullptr, *grOdemeler = nullptr;
    QLineEdit *aAcikBelgelerOrtalamaVade = nullptr, *aAcikBelgelerSecilenTutar = nullptr,
              *aOdemelerOrtalamaVade = nullptr, *aOdemelerSecilenTutar = nullptr;
    QAction *actSecimiKapat = nullptr, *actTumBelgeleriKapat = nullptr, *actKapatmaKaydiSil = nullptr,
            *actKayitlariDuzelt = nullptr;
    QTimer *timeBelgeyiKapatanOdemeler = nullptr, *timeOdemeIleKApatilanBelgeler = nullptr;

    Kitaplik::TCariKaydi CariKaydi;
    YetkiKontrol::TYetkiTurleri Yetkiler;

    void ListeleriHazirla();
    void SecimiKapat();
    void TumBelgeleriKapat();
    void KapatmaKaydiSil();
    void KayitlariDuzelt();
    void SecilenBelgeleriHesapla();
    void SecilenOdemeleriHesapla();
    bool BelgeSecildiMi() const;
    bool OdemeSecildiMi() const;
    void BelgeyiKapatanOdemeleriIsaretle();
    void OdemeIleKapatilanBelgeleriIsaretle();
    // The account type selector's value.
    int HesapTipi() const;

    struct TSutunlar {
        TcxGridColumn *Sn, *ID, *IslemID, *Sec, *Tarih, *BelgeNo, *Tur, *Vade, *Tutar, *Kalan, *Kapanan,
            *IslemKodu;
    };
    const TSutunlar& BelgeSutunlari() const { return fBelge; }
    const TSutunlar& OdemeSutunlari() const { return fOdeme; }

private:
    TSutunlar fBelge{}, fOdeme{};
    bool Duzeltebilir() const;
    void KomutlariGoster(bool Listelendi);
    TcxGridTableView* GridKur(const QString& Ad, TSutunlar& S, bool Odemeler);
    void GridiDoldur(TcxGridTableView* G, const TSutunlar& S,
                     const std::vector<AcikKalemler::TAcikKalem>& Kalemler);
    std::vector<AcikKalemler::TSecim> Secimler(TcxGridTableView* G, const TSutunlar& S) const;
    void TumunuIsaretle(TcxGridTableView* G, const TSutunlar& S, bool Isaret);
    void SecilenleriHesapla(TcxGridTableView* G, const TSutunlar& S, QLineEdit* Vade, QLineEdit* Tutar);
    void Isaretle(TcxGridTableView* Kaynak, const TSutunlar& KS, TcxGridTableView* Hedef, const TSutunlar& HS,
                  bool Odemeler);
    void HesapTipiniAl();
};
