#pragma once
// "BANKA EKSTRESİ AKTAR": a bank statement workbook turned into bank vouchers in three steps: the
// file with the columns of its date, description, amounts and receipt number; the bank account,
// the date range and a currency; the statement lines with their counter accounts from the
// matching rules (or picked by hand), the lines already in the bank account marked "VAR", and
// "&Aktar", which posts every line that has a transaction kind.
#include "core/db/KitaplikFinans.h"
#include "modules/imports/BankaEkstresi.h"
#include "platform/ui/Editors.h"
#include "ui/framework/MurvaFrames.h"

#include <QColor>

#include <memory>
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
class TvxTarihAraligi;
} // namespace MurvaExpress

class TBanka_ExcelAktar : public TOlcekliFrame {
    Q_OBJECT
public:
    TBanka_ExcelAktar();

    TFrameKontrol* FrameKontrol1;
    QStackedWidget* Sayfalar;
    QLabel* aBaslik;
    QPushButton *btnGeri, *btnIleri, *btnAktar, *btnBosKayitlar;
    // Page 1
    QTableWidget* dxExcel = nullptr;
    QLineEdit *aTarihSutunu, *aAciklamaSutunu, *aEkAciklama1Sutunu, *aEkAciklama2Sutunu, *aEkAciklama3Sutunu,
        *aBorcAlacakSutunu, *aBorcSutunu, *aAlacakSutunu, *aDekontSutunu;
    QComboBox* aOndalikAyraci;
    QLabel* lblSablon; // the template's name; hidden
    // Page 2
    KodGirisi::TvxKodEdit* aBankaKod;
    TcxLabel* aBankaAdi;
    MurvaExpress::TvxTarihAraligi* aTarihAraligi;
    MurvaExpress::TvxDateEdit *aTarih1, *aTarih2; // the range's two dates
    QComboBox *aDovizCinsi, *aDovizKuru;
    // Page 3
    TcxGridTableView* grListe;
    QAction *act_DosyaYukle, *act_BUL_Tumu, *act_EslestirmeTanimlari, *act_Bul, *act_TanimlaraEkle,
        *act_MuavinDefter, *act_BenzerleriCikart, *actHesapKodlariniGuncelle;
    // F9: the focused line's counter account from the pick list.
    QAction* act_HesapSec;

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
    // Insert (or Down on the last line): a line typed by the user, appended after the others with
    // its date cell focused; it is matched, checked and posted like a line of the file.
    void YeniSatir();
    // Ctrl+Delete: the selected lines (the focused one when none is selected) leave the statement
    // after a question; nothing in the database changes.
    void SatirlariSil();
    void EkraniSifirla();
    // "Boş Kayıtlar" / "Tüm Kayıtlar": only the lines without a counter account, or all again.
    void BosKayitlar();
    // The box's column from the spreadsheet's focused column (a click on its label or a drop).
    void SutunAl(QLineEdit* Kutu);
    // The colour of the target whose box names the column (from 0); invalid when none does.
    QColor SutunRengi(int Sutun) const;
    // The text selected in the grid's open cell editor.
    QString SeciliMetin() const;
    // The focused cell takes the cell of the line above, and the next cell is focused.
    void UstSatirdanKopyala();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void SayfaGoster(int Sayfa);
    void SayfayiBoya();
    void SatiriYaz(int Kayit);
    void HucreDegisti(int Kayit, TcxGridColumn* Sutun);
    BankaEkstresi::TSutunEslemesi Esleme() const;

    std::vector<BankaEkstresi::TEkstreSatiri> fSatirlar;
    std::vector<BankaEkstresi::THesapKodu> fHesapKodlari;
    Kitaplik::TBankaKaydi fBanka;
    bool fYaziliyor = false;
    bool fSadeceBoslar = false;
    struct THedef {
        QLineEdit* Kutu;
        QColor Renk;
    };
    std::vector<THedef> fHedefler;
    // The editors of the typed cells: the date within the import's range, the amounts as money.
    std::unique_ptr<TcxDateEditProperties> fTarihEditoru;
    std::unique_ptr<TcxCurrencyEditProperties> fTutarEditoru;
    std::unique_ptr<TcxButtonEditProperties> fHesapEditoru;
};
