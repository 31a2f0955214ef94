#pragma once
// "AYRINTILI TAHSİLAT LİSTESİ": the open documents of one current account within ranges of
// document and due dates, with their days, interest and four average-due summaries, to plan
// collections.
#include "modules/reports/AyrintiliTahsilat.h"
#include "ui/framework/RaporCercevesi.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
class TvxTarihAraligi;
} // namespace MurvaExpress

class TFinans_Ayrintili_Tahsilat_Listesi : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TFinans_Ayrintili_Tahsilat_Listesi(QWidget* Parent = nullptr);

    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel* aUnvan = nullptr;
    QComboBox* aHesapTipi = nullptr;
    QCheckBox *aKapananKayitlarGoster = nullptr, *aSadeceGecmisDonemFaiz = nullptr;
    QLabel* aKapatmaBilgi = nullptr;
    MurvaExpress::TvxTarihAraligi *aTarihAraligi = nullptr, *aVadeAraligi = nullptr;
    MurvaExpress::TvxDateEdit* aHesapTarihi = nullptr;
    QSpinBox* aYillikGunSayisi = nullptr;
    QDoubleSpinBox *aYillikFaizOrani = nullptr, *aAylikFaiz = nullptr;
    // Date, days and amount of "Genel Ortalama", "Vadesi Geçmiş Ortalama", "Vadesi Gelmemiş Ortalama"
    // and "Seçilen Kayıtların Ortalama".
    QLineEdit* aOzet[4][3] = {};

    AyrintiliTahsilat::TKosullar Kosullar() const;
    void AcikBelgeleriListele();
    // The summary of the ticked rows.
    void SecilenleriHesapla();

private:
    bool fHesaplaniyor = false;
    std::vector<AyrintiliTahsilat::TSatir> fSatirlar;
    TcxGridColumn *fSn, *fID, *fIslemID, *fIslemKodu, *fSec, *fVade, *fTarih, *fBelgeNo, *fTur, *fGun, *fFaiz,
        *fTutar, *fOdenen, *fKalan, *fBakiye;
    void OzetYaz(int Grup, const AyrintiliTahsilat::TOzet& Ozet);
};
