#pragma once
// The pieces the program's own print designs (those used while a firm has none of its own) share:
// a text in its point size, a field of a data set, the firm's heading and the page number.
#include <QString>

namespace report {
class Band;
class ReportPage;
class TextView;
} // namespace report

namespace BaskiTasarimParcalari {

// The data set of the firm's card, by the name designs use.
inline const QString FirmaKumesi = QStringLiteral("Firma Bilgileri");

// A text in its point size; it wraps when it is higher than a line.
report::TextView* Metin(report::Band* Bant, const QString& Ad, const QString& Yazi, double Sol, double Ust,
                        double Genislik, double Yukseklik = 4.5, double Punto = 8.5);
// The expression of a field of the data set Kume.
QString Alan(const QString& Kume, const char* Ad);
// The firm's title, address and telephone (with its fax where Faks), top left and Genislik wide.
void FirmaBasligi(report::Band* Bant, double Genislik, bool Faks);
// "Sayfa n / m" at the right of the page's foot.
void SayfaAltBandi(report::ReportPage& Sayfa);

} // namespace BaskiTasarimParcalari
