#pragma once
// "ÖDEMELER VE TAHSİLATLAR FİNANSMAN RAPORU": what is expected to come in and go out in a range of
// due dates, collections and payments side by side; the manual rows are kept through the entry
// dialog, the program-made ones can only be dropped from the current list.
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/reports/FinansmanRaporu.h"

#include <QDialog>
#include <QHash>
#include <memory>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class TcxCurrencyEdit;
class TcxLabel;
namespace FrxCxReport {
class TfrxcxReport;
}
class TcxDateEdit;
class TcxTimeEdit;
namespace KodGirisi {
class TvxKodEdit;
}

// "TAHSİLAT - ÖDEME GİRİŞİ": one manual row of the forecast.
class TFinansmanRaporu_Ekle_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TFinansmanRaporu_Ekle_Sanal(QWidget* Parent = nullptr);
    // -1: a new row. False when the row cannot be opened or nothing was saved or deleted.
    bool Execute(int ID);
    bool Kaydet();
    bool Sil();
    // Leaving "Cari Hesap": the account read by its code, its title on the label; an unknown code
    // opens the picker; no text empties the label.
    void CariKoduKontrol();
    // The picker button: the quick account list with the typed text; the focus returns to the field.
    void CariKoduSec();

    bool YeniKayit = true;
    int AcilanID = -1;
    QComboBox *aIslemTipi, *aTahsilatGrubu, *aOdemeGrubu, *aDovizCinsi;
    TcxDateEdit *aTarih, *aVadesi;
    TcxTimeEdit* aSaat;
    KodGirisi::TvxKodEdit* aCariKod;
    TcxLabel* aCariUnvan;
    QLineEdit *aBelgeNo, *aAciklama;
    TcxCurrencyEdit *aTutar, *aDovizKuru, *aDovizTutar;
    QPushButton *btnKaydet, *btnSil, *btnIptal;

private:
    void Goster(const FinansmanRaporu::TSatir& S);
    void GruplariGoster();
    void CariGoster(const QString& Kod);
    QFormLayout* fForm = nullptr;
    bool fSonuc = false;
};
TFinansmanRaporu_Ekle_Sanal* FinansmanRaporu_Ekle_SanalOrnegi();

class TFinans_FinasmanRaporu : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TFinans_FinasmanRaporu(QWidget* Parent = nullptr);
    ~TFinans_FinasmanRaporu() override;
    void Hazirla();
    // The print: the data sets "Tahsilat" and "Ödemeler" of the lists as they stand, the variables
    // "VadeAraligi" and "RaporAdi", and the built-in layout when no design file was loaded.
    void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor);
    void Ekle();
    void Duzenle(bool Tahsilat);
    void ListedenCikar(bool Tahsilat);

    TcxDateEdit *aTarih1 = nullptr, *aTarih2 = nullptr;
    TcxGridTableView *grTahsilat = nullptr, *grOdeme = nullptr;
    const FinansmanRaporu::TListeler& Listeler() const { return fListeler; }

protected:
    bool eventFilter(QObject* Nesne, QEvent* Olay) override;

private:
    void Doldur(bool Tahsilat);
    FinansmanRaporu::TListeler fListeler;
    QHash<QString, QString> fUnvanlar; // "Cari Hesap" shows the title; read again on every build
    struct TRaporVeriSetleri;
    std::unique_ptr<TRaporVeriSetleri> fVeriSetleri;
};
