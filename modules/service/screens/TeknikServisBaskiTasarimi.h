#pragma once
// The printed forms of the technical service while the firm has no design of its own for them: the
// service report of a job taken in, and the short forms of a call and of remote help. An A4 page
// with the firm, the form's title, the record's number and dates, the customer, what the form is
// about (the device, the complaint, the work done) and the delivery with its signatures. It reads
// only the data sets and variables the forms' prints fill ("Firma Bilgileri", "Cari Hesap",
// "Servis Formu", "Ürün Detayları" and RaporAdi).
#include <QList>

namespace FrxCxReport {
class TfrxcxReport;
}
namespace report {
class ReportDataSet;
}

namespace TeknikServisBaskiTasarimi {

enum TServisFormu { sfServisRaporu, sfCagri, sfUzakYardim };

// Builds the form's design on a report that has none; a loaded design is left as it is. Returns
// whether it built one.
bool VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor, TServisFormu Form);

// Adds the data sets to the report unless it holds one of that name already.
void RaporVerileriniBagla(FrxCxReport::TfrxcxReport& Rapor, const QList<report::ReportDataSet*>& Kumeler);

} // namespace TeknikServisBaskiTasarimi
