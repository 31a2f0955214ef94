#pragma once
// "ÜYE SMS GÖNDER": text messages to selected members. The user lists the members, writes one
// message with "[caption]" placeholders (or takes a ready one), prepares a personal message per
// member, checks them and sends them as one batch through the SMS provider; accepted batches are
// kept and their delivery report opens from the list of sent batches. The provider's calls run
// off the GUI thread behind a progress window with a cancel button.
#include "modules/members/UyeKarti.h"
#include "modules/members/UyeSms.h"
#include "modules/members/UyeSmsKayitlari.h"
#include "modules/members/screens/UyeCercevesi.h"

#include <QDialog>
#include <atomic>
#include <functional>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;

// The provider account the screen uses: user code, opened password, sender name and the endpoint.
struct TSmsAyarlari {
    UyeSms::TSmsHesabi Hesap;
    QString Gonderici;
};

// "SMS Durum Raporu": the delivery state of every message of one batch.
class TSMSDurumRaporu : public QDialog {
    Q_OBJECT
public:
    explicit TSMSDurumRaporu(QWidget* Parent = nullptr);

    UyeSms::TSmsHesabi Hesap;
    QString MesajID;
    QLineEdit* aMesajID;
    QLineEdit* aGonderimTarihi;
    QLineEdit* aGonderimZamani;
    QPlainTextEdit* aOrnekMesaj;
    TcxGridTableView* Grid;
    QPushButton* btnKapat;
    QPushButton* btnExcel;

    // Fetches the report into the grid; false when the provider refused it (its text shown).
    bool RaporuCek();
};

TSMSDurumRaporu* TSMSDurumRaporuOrnegi();

class TUye_SMSraporu : public UyeEkranlari::TUyeCercevesi {
    Q_OBJECT
public:
    explicit TUye_SMSraporu(QWidget* Parent = nullptr);

    QTabWidget* Sayfalar;
    QComboBox* aDurum;
    QDateEdit* aBakiyeTarihi;
    QDateEdit* aBaslama;
    QTimeEdit* aBaslamaSaati;
    QDateEdit* aBitis;
    QTimeEdit* aBitisSaati;
    QLabel* aKredi;
    QLabel* aKredi2;
    QLabel* aUzunluk;
    QPlainTextEdit* aMesaj;
    QComboBox* aHazirMesaj;
    TcxGridTableView* GonderilecekGrid;
    TcxGridTableView* RaporGrid;

    // The account: from the firm record and the installation's endpoint unless a test sets it.
    std::function<TSmsAyarlari()> AyarlariOku;

    void Goster(); // the screen shown: dates, account, credit
    void Hazirla();
    void BakiyeleriDoldur();
    void HazirMesajSec(int Index);
    void UzunlukGuncelle();
    void MesajlariHazirla();
    void SmsGonder();
    void RaporlariListele();
    void RaporAc();

    int SmsAdedi() const { return fSmsAdedi; }
    const std::vector<UyeKarti::TSatir>& Satirlar() const { return fSatirlar; }
    const std::vector<UyeSmsKayitlari::TGonderimKaydi>& Gonderilenler() const { return fGonderilenler; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool HesapVar() const;
    TDateTime Baslangic() const;
    TDateTime BitisZamani() const;
    TcxGridColumn* Kolon(const char* Alan) const;
    std::vector<UyeKarti::TSatir> fSatirlar;
    std::vector<UyeSmsKayitlari::TGonderimKaydi> fGonderilenler;
    TSmsAyarlari fAyarlar;
    int fSmsAdedi = 1;
};

TUye_SMSraporu* Uye_SMSraporuOrnegi();

namespace UyeSmsEkrani {
// Runs Is on a worker thread behind a progress window with a cancel button (which sets Iptal),
// and raises what Is raised. Without a GUI thread it runs Is in place.
void ArkaPlanda(const QString& Metin, const std::function<void(const std::atomic<bool>&)>& Is);
} // namespace UyeSmsEkrani
