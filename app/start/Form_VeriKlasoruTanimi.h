#pragma once
// The dialog that edits one data location: its name, where its databases are (a local folder, or a
// folder on a server reached by address or by computer name) and an optional fixed login and
// firm-year.
#include "ui/framework/OlcekliForm.h"

#include <QString>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

struct TVeriKlasoruResult {
    bool Result = false;
    QString KlasorAdi, Klasor, KullaniciKodu, Parola, VarsayilanFirmaKodu;
};

class TVeriKlasoruTanimi_Sanal : public TOlcekliForm {
    Q_OBJECT
public:
    explicit TVeriKlasoruTanimi_Sanal(QWidget* parent = nullptr);

    // Shows the dialog filled with the values and returns what the user confirmed.
    TVeriKlasoruResult Execute(const QString& KlasorAdi, const QString& Klasor,
                               const QString& VarsayilanFirmaKodu, const QString& Parola,
                               const QString& KullaniciKodu);

    // Fills the fields as Execute does, and builds the result from them; for the tests.
    void Doldur(const QString& KlasorAdi, const QString& Klasor, const QString& VarsayilanFirmaKodu,
                const QString& Parola, const QString& KullaniciKodu);
    TVeriKlasoruResult Sonuc() const;
    void BaglantiTuruAyarla(int Tur);

    QLineEdit* edAd() const { return fAd; }
    QLineEdit* edBilgisayarAdi() const { return fBilgisayarAdi; }
    QLineEdit* edIp(int i) const { return fIp[i]; }
    QLineEdit* edKlasor() const { return fKlasor; }
    QLineEdit* edKullaniciKodu() const { return fKullaniciKodu; }
    QLineEdit* edParola() const { return fParola; }
    QLineEdit* edFirmaYili() const { return fFirmaYili; }
    QPushButton* btnTamam() const { return fTamam; }

private:
    QLineEdit* fAd;
    QButtonGroup* fTur;
    QWidget* fBilgisayarSatiri;
    QWidget* fIpSatiri;
    QLineEdit* fBilgisayarAdi;
    QLineEdit* fIp[4];
    QLineEdit* fKlasor;
    QPushButton* fGozat;
    QLineEdit* fKullaniciKodu;
    QLineEdit* fParola;
    QLineEdit* fFirmaYili;
    QLabel* fGirisNotu;
    QLabel* fFirmaNotu;
    QPushButton* fTamam;
    QPushButton* fIptal;
    bool fOnay = false;
};

// The single dialog, made on first use.
TVeriKlasoruTanimi_Sanal* VeriKlasoruTanimiOrnegi();
