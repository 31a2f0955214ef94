#pragma once
// Printing a finished PDF (an integrator's rendering of an e-invoice) through the print dialog:
// each page drawn onto the chosen printer's page, A4 unless the dialog says otherwise, margins of
// 4.242 mm, scaled to fit, centred, in the page's own orientation. One instance for the session.
#include <QString>
#include <functional>
#include <memory>

class QIODevice;
class QPdfDocument;
namespace report {
class Printer;
}

class TPDFYazdir_Sanal {
public:
    TPDFYazdir_Sanal();
    ~TPDFYazdir_Sanal();

    // The PDF read from the device, from its start; nothing for an absent device. True when printed.
    bool Stream(QIODevice* Akis);
    // The PDF in the file; nothing for a file that does not exist. True when printed.
    bool Dosya(const QString& DosyaAdi);

    // The printer's choice, given the printer set up with the page settings and the page count;
    // false prints nothing. Unset: the print dialog.
    std::function<bool(report::Printer& Yazici, int SayfaSayisi)> YaziciSec;

    // Draws the document's pages (the printer's page range, else all) onto the printer.
    static bool Yazdir(QPdfDocument& Belge, report::Printer& Yazici);
    // The page settings of the print: A4 portrait, 4.242 mm on every side.
    static void SayfaAyarla(report::Printer& Yazici);

private:
    bool Bas(QPdfDocument& Belge);
    // Kept for the session: the next print offers the printer and paper chosen last.
    std::unique_ptr<report::Printer> fYazici;
};

TPDFYazdir_Sanal* PDFYazdir_SanalOrnegi();
