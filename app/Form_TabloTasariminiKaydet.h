#pragma once
// "Tablo Tasarımını Kaydet": the name a grid layout is stored under and whether it is for every
// user. Made once and kept; each Execute starts empty.
#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TTabloTasariminiKaydet_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TTabloTasariminiKaydet_Sanal(QWidget* parent = nullptr);

    // Clears name and choice and shows the dialog modally; true when closed with a valid name.
    bool Execute();
    // "&Tamam": asks before a layout for all users, refuses a blank name; else keeps the result
    // and closes.
    void TamamBasildi();
    void iptalBasildi();

    QString TasarimAdi;
    bool GenelTasarim = false;

    QLineEdit* aTasarimAdi;
    QCheckBox* aGenelTasarim;
    QPushButton* Tamam;
    QPushButton* iptal;
};

// The dialog's single instance, made on first use.
TTabloTasariminiKaydet_Sanal* TabloTasariminiKaydet_SanalOrnegi();
