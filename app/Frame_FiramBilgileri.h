#pragma once
// "FİRMA BİLGİLERİ": the firm's own card, the single FIRMA row of the firm-year (address, tax data,
// registry numbers, contact, branches, capital, the SMS provider's account) and the firm's logo
// file. Reports, documents and the SMS sending read this row.
#include "ui/framework/MurvaFrames.h"

#include <QHash>
#include <QImage>
#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;

namespace fb {
class Database;
}

class TYonetim_Firma_Bilgileri : public TOlcekliFrame {
    Q_OBJECT
public:
    TYonetim_Firma_Bilgileri();

    // The single instance (made on first use).
    static TYonetim_Firma_Bilgileri* Ornek();

    TFrameKontrol* FrameKontrol1;
    // Fills the fields from the first FIRMA row and the logo file, then shows the screen through
    // the main window's opener (EkranAc, given by the main window).
    void Ac();
    void Yukle();
    // Stores the row (a new one when the firm-year has none) and the logo file; false when a
    // required field is empty.
    bool Kaydet();
    void VergiDairesiCikis();
    void IlIlceCikis();

    // The field of a FIRMA column (nullptr for none).
    QWidget* Alan(const QString& Sutun) const { return fAlanlar.value(Sutun); }
    QLineEdit* Metin(const QString& Sutun) const;
    QImage Logo;
    QString LogoDosyasi() const;

    // Where the logo pictures live: the program folder with a trailing separator (tests set it).
    QString ProgramKlasoru;
    std::function<void(TYonetim_Firma_Bilgileri*)> EkranAc;
    // After a save: the main window reads its company record again.
    std::function<void()> FirmaBilgileriYenilendi;
    // The district and tax-office pickers: the typed text in, the choice out (tests replace them).
    std::function<bool(QString&Metin)> VergiDairesiSec, IlIlceSec;

private:
    bool Var(const char* Tablo, const char* Sutun, const QString& Deger) const;
    QHash<QString, QWidget*> fAlanlar;
    QLabel* fLogo;
    QComboBox* fSmsFirmasi;
    QDoubleSpinBox* fSermaye;
    bool fSifreDegisti = false;
};
