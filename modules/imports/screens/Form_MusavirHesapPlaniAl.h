#pragma once
// "Mali Müşavir'den Hesap Planı Al": the firm-year's chart of accounts replaced by the chart of an
// accountant's data file, after two questions; the file is read before anything is deleted.
#include <QDialog>

class QLineEdit;

class TMusavirdenHesapPlaniAl_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TMusavirdenHesapPlaniAl_Sanal(QWidget* Parent = nullptr);
    // Shows the dialog; true when the chart was replaced.
    bool Execute();
    // "&Tamam": false when a check or a question stopped it (told).
    bool Tamam();
    QLineEdit* aDosyaAdi;

private:
    bool fSonuc = false;
};

TMusavirdenHesapPlaniAl_Sanal* MusavirdenHesapPlaniAl_SanalOrnegi();
