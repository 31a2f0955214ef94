#pragma once
// The VAT borne on an export file: one row per purchase or expense invoice whose lines carry the
// export file's number, in the thirteen columns of the tax office's list, and the workbook of the
// list.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
}

namespace IhracatYukKdv {

inline const QString EkranBasligi = QStringLiteral("YÜKLENİLEN KDV LİSTESİ");
inline const QString RaporAdi = QStringLiteral("İhracat Yüklenilen KDV Raporu");
inline const QString DosyaSecilmedi = QStringLiteral("Önce İhracat Dosya numarasını seçiniz");

struct TYukKdvSatiri {
    int IslemID = 0, IslemKodu = 0, IslemKodu2 = 0;
    TDateTime Tarih;
    QString FtSeri, FtSiraNo, SaticiUnvani, SaticiVergiTC, AlinanMalCinsi, Miktar, GgbNo, IslemTuru;
    Currency FtMatrah, FtKdv, YukKdv;
    Currency ToplamMiktar; // the document's running quantity
};

// The captions of the list's columns in order, "Sıra No" first.
QStringList Basliklar();

// The invoices (purchase 11, expense 23) with lines of the export file, in the order their first
// line is read; a document's later lines add their quantity and VAT and put their item's name
// first. A line whose account, stock or expense is not found has those values empty.
std::vector<TYukKdvSatiri> YukKdvListesi(fb::Database& Db, const QString& DosyaNo);

// Writes the list as a workbook: the title in H2, the captions in row 4 and the rows from row 5, from
// column B on, and the total of the borne VAT column under the rows. Raises on a file that cannot
// be written.
void ExcelYaz(const std::vector<TYukKdvSatiri>& Satirlar, const QString& Dosya);

} // namespace IhracatYukKdv
