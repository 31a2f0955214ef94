#pragma once
// A law file of a current account: the case data on its first tab, the dated events with their
// agenda reminders and the attached documents on the others (shown once the file is saved), and
// the modal dialog of one event.
#include "modules/accounts/HukukDosyalari.h"
#include "platform/ui/Editors.h"
#include "ui/framework/MurvaFrames.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class QTimeEdit;
class TcxGridColumn;
class TcxGridTableView;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
}

class THukukOlayEkle : public QDialog {
    Q_OBJECT
public:
    explicit THukukOlayEkle(QWidget* Parent = nullptr);
    int AcilanIslemID = 0;
    QString AcilanKonuBasligi, GelenAciklama;

    // Shows the event (a new one for ID 0); true when it was saved.
    bool Ac(const HukukDosyalari::THukukOlayi& Olay);
    // Stores the editors' event (with its reminder); false when the save failed.
    bool mdTamamBasildi();
    HukukDosyalari::THukukOlayi Olay() const;

    QComboBox *aOlayTuru = nullptr, *aHatirlatmaZamani = nullptr;
    MurvaExpress::TvxDateEdit *aTarih = nullptr, *aVadeTarihi = nullptr;
    QTimeEdit* aVadeSaati = nullptr;
    QCheckBox* aHatirlatma = nullptr;
    QLineEdit *aOlayYeri = nullptr, *aIlgiliKisi = nullptr;
    QDoubleSpinBox* aTutar = nullptr;
    QPlainTextEdit* aAciklamalar = nullptr;

private:
    int fID = 0;
};

THukukOlayEkle* HukukOlayEkleOrnegi();

class THukukDosyasi : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit THukukDosyasi(QWidget* Parent = nullptr);
    TFrameKontrol* FrameKontrol1 = nullptr;

    void Ac(int ID);
    void HukukDosyasiTemizle();
    bool FrameKontrol1KomutKayit();
    void FrameKontrol1KomutSil();
    void SekmeleriAyarla();
    void OlaylariListele();
    void HukukEkleriniListele();
    HukukDosyalari::THukukDosyasiKaydi Kayit() const;

    QString EskiCariKodu; // the case's account last shown
    QTabWidget* Sekmeler = nullptr;
    KodGirisi::TvxKodEdit *aCariKodu = nullptr, *aAvukatimiz = nullptr;
    TcxLabel *aCariBilgi = nullptr, *aAvukatBilgi = nullptr;
    QComboBox *aDosyaTuru = nullptr, *aDurum = nullptr, *aDavaci = nullptr, *aSonuc = nullptr;
    QSpinBox* aEsasNoYil = nullptr;
    QLineEdit *aEsasNoNo = nullptr, *aKonusu = nullptr, *aMahkemeAdi = nullptr, *aAvukatKarsiTaraf = nullptr,
              *aAvukatTelefon = nullptr, *aAvukatEposta = nullptr, *aSonKararNumarasi = nullptr;
    MurvaExpress::TvxDateEdit *aAcilisTarihi = nullptr, *aTebligTarihi = nullptr, *aSonKararTarihi = nullptr;
    QDoubleSpinBox *aTutar = nullptr, *aAvukatlikUcreti = nullptr, *aMasrafToplami = nullptr;
    QPlainTextEdit *aAciklamalar = nullptr, *aSonKararOzeti = nullptr;
    TcxGridTableView *grListeOlaylar = nullptr, *grListe = nullptr;

    // The event and attachment actions of the other tabs.
    void OlayAc(bool Yeni);
    void OlaySil();
    void EkEkle();
    void EkDuzelt();
    void EkSil();
    void EkAc();

private:
    TcxImageComboBoxProperties fDosyaTurleri;
    void Goster(const HukukDosyalari::THukukDosyasiKaydi& k);
    QString CariUnvani() const;
    HukukDosyalari::THukukDosyasiKaydi fKayit;
};
