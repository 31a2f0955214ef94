#pragma once
// The printed forms of the technical service while the firm has no design of its own for them: the
// service report of a job taken in, and the short forms of a call and of remote help. An A4 page
// with the firm, the form's title, the record's number and dates, the customer, what the form is
// about (the device, the complaint, the work done) and the delivery with its signatures. It reads
// only the data sets and variables the forms' prints fill ("Firma Bilgileri", "Cari Hesap",
// "Servis Formu", "Ürün Detayları" and RaporAdi).
//
// The prints of the technical-service lists while the firm has no design of its own for the list's
// report: the list's title (RaporAdi), one line of the filters that are set, and the rows of the
// list's grid in its shown columns, with the row count and the page footer.
#include "modules/service/TeknikServis.h"
#include "ui/framework/GridListeTasarimi.h"

#include <QList>
#include <QString>
#include <utility>

namespace FrxCxReport {
class TfrxcxReport;
}
namespace report {
class ReportDataSet;
}
class TcxGridTableView;

namespace TeknikServisBaskiTasarimi {

enum TServisFormu { sfServisRaporu, sfCagri, sfUzakYardim };

// Builds the form's design on a report that has none; a loaded design is left as it is. Returns
// whether it built one.
bool VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor, TServisFormu Form);

// Adds the data sets to the report unless it holds one of that name already.
void RaporVerileriniBagla(FrxCxReport::TfrxcxReport& Rapor, const QList<report::ReportDataSet*>& Kumeler);

// ---- the lists ------------------------------------------------------------------------------------

// A filter printed under a list's title: its caption and the print variable holding its text.
using TListeKriteri = GridYazdir::TListeKriteri;
using TDegiskenler = QList<std::pair<QString, QString>>;

// The filters each list prints, in their order.
QList<TListeKriteri> ListeKriterleri(TeknikServis::TListeTuru Tur);

// The grid's built-in list layout over a technical-service list's print variables: a filter
// prints when its variable holds more than blanks and the range's dash.
class TListeTasarimi {
public:
    explicit TListeTasarimi(TeknikServis::TListeTuru Tur);
    // When Rapor holds no design, lays Gorunum's rows out in it under the variables' RaporAdi and
    // the filters, and marks it built-in; true then. A loaded design is left as it is. The layout
    // reads the view until the next call.
    bool Uygula(FrxCxReport::TfrxcxReport& Rapor, TcxGridTableView* Gorunum, const TDegiskenler& Degiskenler);

private:
    GridYazdir::TListeTasarimi fTasarim;
};

} // namespace TeknikServisBaskiTasarimi
