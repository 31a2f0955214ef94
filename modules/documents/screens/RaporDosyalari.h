#pragma once
// Printing the documents' report designs: a design of the report folder is loaded into the shared
// data module's report (Ortak->Raporlar.Rapor) with the firm's logo, a member's picture and the screen's
// period, then printed, shown, previewed in the main window or opened in the designer. Also a
// grid printed through the print preview and a grid exported to a file the user picks.
//
// Design files: "<report folder><report>.fr3", a variant "<report>-<variant>.fr3"; the user's edited
// designs are read first (FrxCxReport::TasarimDosyasiBul). Report and design names become part of
// a file name only when they hold no folder separator, no ".." and do not start with ".".
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TcxGridColumn;
class TcxGridTableView;

namespace report {
class Report;
}

namespace OrtakIslemler {

// The name of the design file (without ".fr3") of a report printed with the remembered design:
// "<report>-<design>" when the design, trimmed, is neither empty nor the report's name; empty when
// a name would leave the report folder.
QString RaporDosyasiAdi(const QString& RaporAdi, const QString& VarsayilanTasarim);

// Loads the design file (name without ".fr3") into the report: a missing or unreadable design
// leaves it without a design, and says nothing. Then the firm's logo into "logo" and "logo2", with
// UyeResmi the member's picture into "Resim", and with Donem the period into variable "Tarih".
// Pictures that are missing or unreadable are passed over. False when no design was loaded.
bool RaporDosyasiYukle(report::Report& Rapor, const QString& DosyaAdi, bool UyeResmi, bool Donem);

// The design chooser of a report: the base design's name first, then the variant names of
// "<base>-<variant>.fr3" in file-listing order; Secili is the remembered choice of the firm
// ("SOFTWARE\Belvoran\Kavlor Set\Default Raporlar", value "<firm code> <report file text>") or the
// base design. An empty text gives nothing.
QStringList VarsayilanRaporListesi(const QString& RaporDosyaMetni, QString* Secili = nullptr);
// The key of the remembered choices, below the user's settings store.
inline const QString VarsayilanRaporlarAnahtari =
    QStringLiteral("SOFTWARE\\Belvoran\\Kavlor Set\\Default Raporlar");

// Loads with the remembered design, pictures and period, prepares and hands the report to the
// print dialog; DirektYazdir prints at once. False when nothing was printed.
bool RaporDosyasiYazdir(const QString& RaporAdi, const QString& Baslik, bool DirektYazdir);
// Loads with logo and period and shows the pages in a preview window of their own.
void RaporGoster(const QString& RaporAdi);
// Loads with logo and period and opens the designer on the design.
void RaporTasarla(const QString& RaporAdi);
// The report previewed in the main window by the print preview, its design chooser on the choice
// of VarsayilanRaporListesi; the shared data module's data sets, the logo and the period go with
// every design chosen there.
void RaporOnizle(const QString& RaporAdi, const QString& YazdirmaBasligi);

// A grid printed through the print preview with design "<report>.fr3" and the report name as
// title. The two are the same; list screens call the second.
void GridRaporYazdir(TcxGridTableView* Grid, const QString& RaporAdi);
void GridRaporYazdirListe(TcxGridTableView* Grid, const QString& RaporAdi);
// Asks for a file ("Dışa Veri Aktarma") and exports the grid by its extension (xls, txt, html,
// xml, any letter case); another extension is refused with a notice. False when nothing was written.
bool DisaAktar(TcxGridTableView* Grid, QWidget* Sahip = nullptr);

// The cheque and note slips: RaporKambiyo and RaporKambiyoMem (KambiyoVadeHesapla of the engine)
// on the papers whose ids the grid view's id column holds, over all its records.
void KambiyoVadeHesapla(TcxGridTableView* View, TcxGridColumn* IdSutunu, Currency BugunkuDeger,
                        TDateTime OrtalamaVade);

// The file chosen in the export dialog; unset: the save dialog. Empty: cancelled.
extern std::function<QString(QWidget* Sahip)> DisaAktarmaDosyasiSec;
// The window of RaporGoster and the designer of RaporTasarla; unset: a preview window and the
// report designer.
extern std::function<void(report::Report&)> RaporGosterKancasi;
extern std::function<void(report::Report&, const QString& Dosya)> RaporTasarlaKancasi;

} // namespace OrtakIslemler
