#pragma once
// "VERİ AKTARIM SİHİRBAZI": current-account or stock cards from a table file of the older edition
// or from a workbook, checked first and written card by card with a progress bar that can stop.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QGroupBox;

class TVeriAktarimSihirbazi : public QDialog {
    Q_OBJECT
public:
    explicit TVeriAktarimSihirbazi(QWidget* Parent = nullptr);
    // Shows the wizard when the user holds its right (told otherwise).
    void Goster();
    // "&Başlat": false when a check or the user stopped it (told).
    bool Baslat();

    QComboBox* aAktarimTuru;
    QLineEdit* aDosyaAdi;
    QProgressBar* prgs;

private:
    QGroupBox* fIlerleme;
    bool fDurdur = false;
};

TVeriAktarimSihirbazi* VeriAktarimSihirbaziOrnegi();
