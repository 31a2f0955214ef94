#pragma once
// "BANKA EKSTRESİ AKTAR": a bank statement workbook turned into bank vouchers in three steps: the
// file with the columns of its date, description, amounts and receipt number; the bank account,
// the date range and a currency; the statement lines with their counter accounts from the
// matching rules (or picked by hand), the lines already in the bank account marked "VAR", and
// "&Aktar", which posts every line that has a transaction kind.
#include "core/db/KitaplikFinans.h"
#include "modules/imports/BankaEkstresi.h"
#include "ui/framework/MurvaFrames.h"

#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class TcxGridColumn;
class TcxGridTableView;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
}

class TBanka_ExcelAktar : public TOlcekliFrame {
    Q_OBJECT
public:
    TBanka_ExcelAktar();

    TFrameKontrol* FrameKontrol1;
    QStackedWidget* Sayfalar;
    QLabel* aBaslik;
    QPushButton *btnGeri, *btnIleri, *btnAktar, *btnBosKayitlar;
    // Page 1
    QTableWidget* dxExcel;
    QLineEdit *aTarihSutunu, *aAciklamaSutunu, *aEkAciklama1Sutunu, *aEkAciklama2Sutunu, *aEkAciklama3Sutunu,
        *aBorcAlacakSutunu, *aBorcSutunu, *aAlacakSutunu, *aDekontSutunu;
    QComboBox* aOndalikAyraci;
    // Page 2
    KodGirisi::TvxKodEdit* aBankaKod;
    TcxLabel* aBankaAdi;
    MurvaExpress::TvxDateEdit *aTarih1, *aTarih2;
    QComboBox *aDovizCinsi, *aDovizKuru;
    // Page 3
    TcxGridTableView* grListe;
    QAction *act_DosyaYukle, *act_BUL_Tumu, *act_EslestirmeTanimlari, *act_TanimlaraEkle, *act_MuavinDefter,
        *act_BenzerleriCikart, *actHesapKodlariniGuncelle;

    // Loads the workbook into the view of page 1.
    bool DosyayiYukle(const QString& DosyaAdi);
    QString SecilenDosyaYolu;
    // "&İleri" / "&Geri"; false when a check stops the move (told).
    bool Ileri();
    void Geri();
    // The statement's lines as the grid shows them.
    std::vector<BankaEkstresi::TEkstreSatiri>& Satirlar() { return fSatirlar; }
    void GrideYaz();
    void Eslestir();
    void BenzerleriBul();
    void BenzerleriCikart();
    // The focused line's counter account from the pick list.
    void HesapSec();
    // A rule of the focused line's account for the text (the selected part of its description).
    void TanimlaraEkle(const QString& Metin);
    void Aktar();
    void EkraniSifirla();

private:
    void SayfaGoster(int Sayfa);
    void HucreDegisti(int Kayit, TcxGridColumn* Sutun);
    BankaEkstresi::TSutunEslemesi Esleme() const;

    std::vector<BankaEkstresi::TEkstreSatiri> fSatirlar;
    std::vector<BankaEkstresi::THesapKodu> fHesapKodlari;
    Kitaplik::TBankaKaydi fBanka;
    bool fYaziliyor = false;
    bool fSadeceBoslar = false;
};
