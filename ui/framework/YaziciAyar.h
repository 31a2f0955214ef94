#pragma once
// The print dialog of prepared reports: printer or file, copies and collation, page range, odd
// or even pages, duplex, order, print mode and paper; for dot-matrix reports the printer command
// set and text options. Its choices are kept per report in Yazici.ini. Dot-matrix reports go out
// as text with printer commands, sent raw to the print system or written to a ".prn" file.
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/report/ui/Printer.h"
#include "ui/framework/OlcekliForm.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace YaziciAyar {

// ---- the dot-matrix text renderer

struct TKomutSeti {
    QString Ad;
    QByteArray Baslat, Bitir, KalinAc, KalinKapat;
};
// The command sets, by index ("Çıkış Türü"): 0 plain text, 1 Epson ESC/P, 2 IBM Proprinter, 3 HP PCL.
const QList<TKomutSeti>& KomutSetleri();

struct TMetinSecenekleri {
    int KomutSeti = 1;
    bool SayfaSonlari = true;      // a form feed after every page
    bool OemKodSayfasi = true;     // code page 857 (DOS Turkish) instead of 1254
    bool GrafikselCizgiler = true; // frame lines as box-drawing characters
    QList<int> Sayfalar;           // zero-based; empty: all
};
// The pages as a character grid (10 characters per inch, 6 lines per inch) in printer bytes.
QByteArray MetinOlarakYaz(const report::PreparedReport& Hazir, const TMetinSecenekleri& Secenekler);
// A text in code page 857 or 1254; characters outside it become "?".
QByteArray KodSayfasinaCevir(const QString& Metin, bool Oem);

// Sends printer bytes raw to the print system: `lp -d <printer> -o raw -n <copies> <file>`,
// through an argument list (no shell). False with a Turkish reason.
extern QString LpProgrami; // "lp"
// A printer for the system's print dialog; without the print module its reason is told and null
// returned.
std::unique_ptr<report::Printer> AyarlanacakYazici();

bool HamYazdir(const QByteArray& Veri, const QString& Yazici, int Kopya, const QString& IsAdi, QString* Hata);

// ---- the dialog

class TfrxYazdir_Sanal : public TOlcekliForm {
    Q_OBJECT
public:
    explicit TfrxYazdir_Sanal(QWidget* Parent = nullptr);
    ~TfrxYazdir_Sanal() override;

    // Binds the dialog to a prepared report. With DirektYazdir the remembered settings are applied
    // without showing anything and the report is printed; the result is whether it printed.
    // Otherwise the dialog is shown modally and the result is whether the user chose to print
    // (and it printed).
    bool Execute(report::Report* Report, const QString& RaporAdi, const QString& YaziciBasligi,
                 const QString& DialogBasligi, bool DirektYazdir);
    void AyarlariOku();
    void AyarlariKaydet();
    // Sends the report to its output; false with LastError set.
    bool Yazdir();
    // The section of the report in Yazici.ini.
    QString Bolum() const;
    static QString IniDosyasi();

    QString LastError;
    int OldIndex = -1;
    QString ARaporAdi, AYaziciBasligi;
    report::Report* AReport = nullptr;
    // The preview whose page "current page" prints; none: page 1.
    QPointer<report::PreviewWidget> OnIzleme;
    // The output file of print to file; unset: the save dialog asks.
    std::function<QString()> DosyaSecKancasi;

    QComboBox* PrintersCB = nullptr;
    QCheckBox* FileCB = nullptr;
    QRadioButton *AllRB = nullptr, *CurPageRB = nullptr, *PageNumbersRB = nullptr;
    QLineEdit* PageNumbersE = nullptr;
    QSpinBox* CopiesE = nullptr;
    QCheckBox* CollateCB = nullptr;
    QComboBox *PrintModeCB = nullptr, *PagPageSizeCB = nullptr, *PrintPagesCB = nullptr, *DuplexCB = nullptr,
              *OrderCB = nullptr, *EscCB = nullptr;
    QCheckBox *PageBreaksCB = nullptr, *OemCB = nullptr, *PseudoCB = nullptr;
    QWidget *ScaleGB = nullptr, *OtherGB = nullptr, *EscGB = nullptr;
    QPushButton *MenuDugme1 = nullptr, *MenuDugme2 = nullptr, *MenuDugme4 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* Olay) override;

private:
    void Goster();
    bool Kapat();
    void YaziciDegisti();
    bool fDosyaya = false;
    QString fCikisDosyasi;
};

// The single dialog, made on first use.
TfrxYazdir_Sanal* frxYazdirFormu();

} // namespace YaziciAyar
