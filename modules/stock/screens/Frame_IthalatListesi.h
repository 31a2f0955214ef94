#pragma once
// "İTHALAT LİSTESİ": the import files of an opening period by state and account; files are added
// and changed on the file card and deleted while no document line carries them. The selected
// file's stock and expense lines are listed; its main imported products are moved into a grid of
// their own, the file's other costs spread over them, and the file closed with its journal
// voucher, which the second page shows and which can be removed again.
#include "modules/stock/IthalatIhracatListeleri.h"
#include "modules/stock/belgeler/IthalatDosyasiKapatma.h"
#include "ui/framework/MurvaFrames.h"

class QComboBox;
class QPushButton;
class QTabWidget;
class TcxComboBox;
class TcxCurrencyEdit;
class TcxDateEdit;
class TcxGridColumn;
class TcxGridTableView;
class TcxImageComboBox;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}

class TIthalatListesi : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TIthalatListesi(QWidget* Parent = nullptr);

    TFrameKontrol* FrameKontrol1 = nullptr;
    TcxComboBox* aTarih = nullptr;
    TcxDateEdit *aTarih1 = nullptr, *aTarih2 = nullptr;
    QComboBox* aDurum = nullptr; // "Açık", "Kapalı", "Tümü"
    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel *aUnvan = nullptr, *aBaslik = nullptr;
    QTabWidget* Sayfalar = nullptr;
    QWidget *TabGenel = nullptr, *TabMuhasebe = nullptr;
    TcxGridTableView *grIthalatListesi = nullptr, *grDetay = nullptr, *grAnaUrunler = nullptr,
                     *grYevmiye = nullptr;
    QPushButton *aAktar = nullptr, *aAktarmaTamamlandi = nullptr, *aSifirla = nullptr,
                *aIthalatiKapat = nullptr, *aKapatmaKaydiSil = nullptr;
    QComboBox* aMaliyetHesaplaTuru = nullptr; // "Tutara Göre", "Miktara Göre"
    TcxImageComboBox* aDovizCinsi = nullptr;
    TcxCurrencyEdit* aDovizKuru = nullptr;
    TcxDateEdit* aKapatmaTarihi = nullptr;

    // The selected file: its number (empty when none), closing voucher and state.
    QString SecilenIthalatDosyaNo;
    int KapatmaIslemID = 0;
    QString Durum;

    void Hazirla();
    bool Ekle();
    bool Duzenle();
    // The delete command: the focused file on the first page, the closing record on the second.
    void Sil();
    bool IthalatDosyasiSil();
    void Detaylar();
    // The focused file becomes the selected one and its lines are listed.
    void SeciliDosyayiAl();
    void DosyaHareketleriniYukle();
    void YevmiyeKaydiniGoster();

    // The closing panel's commands.
    void aAktarClick();
    void aAktarmaTamamlandiClick();
    void aSifirlaClick();
    void aIthalatiKapatClick();
    void aKapatmaKaydiSilClick();
    // Removes the closing voucher after the user confirmed, with the extra costs; false when the
    // user said no or the file has no closing.
    bool KapatmaKaydiniSil();

    const std::vector<IthalatIhracatListeleri::TDosyaSatiri>& Dosyalar() const { return fDosyalar; }
    const std::vector<IthalatDosyasiKapatma::TDosyaHareketi>& Hareketler() const { return fHareketler; }
    const std::vector<IthalatDosyasiKapatma::TAnaUrun>& AnaUrunler() const { return fAnaUrunler; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void IthalatListesiniYukle();
    void HareketleriGoster();
    void AnaUrunleriGoster();
    void DovizKuruGetir();
    const IthalatIhracatListeleri::TDosyaSatiri* OdaktakiDosya() const;
    void DosyaOdakla(int ID);
    std::vector<IthalatIhracatListeleri::TDosyaSatiri> fDosyalar;
    std::vector<IthalatDosyasiKapatma::TDosyaHareketi> fHareketler;
    std::vector<IthalatDosyasiKapatma::TAnaUrun> fAnaUrunler;
    std::vector<QString> fAnaUrunAdlari, fAnaUrunBelgeleri;
    QString fAnaUrunDosyasi; // the file the main products were moved from
    bool fYukleniyor = false;
    bool fTasarimlar[3] = {false, false, false}; // the file, movements and journal grids' layouts
};

TIthalatListesi* IthalatListesiOrnegi();
