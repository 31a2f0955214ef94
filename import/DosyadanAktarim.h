#pragma once
// Reading a workbook or a text file row by row by an import template, each row handed to the
// screen that fills its grid: the template says the file kind, the file to read when none is
// given and where each of the up to 50 target values of a row comes from.
#include "platform/types/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace Kitaplik {
struct TSablonKaydi;
}

namespace DosyadanAktarim {

// DOSYA_TURU of a template.
enum TDosyaTuru : int { dtExcel = 0, dtNoktaliVirgul = 1, dtSekme = 2, dtSabitUzunluk = 3 };

inline constexpr int SablonSutunSayisi = 50;
// Text files are read whole and held three times over while they split into lines (the bytes,
// the text in twice the bytes, the lines), so one larger than this is refused: a bank statement
// or transfer file of 200 000 lines of 160 characters is 32 MB. Their lines are limited as a
// worksheet's rows are (XlsxOkuyucu::EnFazlaSatir).
inline constexpr qint64 EnFazlaMetinBoyutu = 32 * 1024 * 1024;

// One row: a value per target column up to the last one filled; workbook values keep their
// cell's kind, text values are strings, an empty column rule leaves an Empty value.
using TSatirIsleyici = std::function<void(const QList<Variant>& Degerler)>;

// Reads the file (the template's DOSYA_KONUM when DosyaAdi is empty) and calls Isleyici after
// each row. A missing file is told ("... bulunamadı.") and nothing is read. A file that cannot be
// read, or a field the template names beyond a line's fields, raises Exception with a Turkish
// text; the rows handed over before it stay with the caller.
void DosyadanGrideAktar(const Kitaplik::TSablonKaydi& Sablon, const QString& DosyaAdi,
                        const TSatirIsleyici& Isleyici);

// Whether the file is a workbook of the older binary format (.xls, a compound document), which
// the reader refuses with a message saying how to save it as .xlsx.
bool EskiExcelDosyasi(const QString& DosyaAdi);

// The lines of a text file: a byte-order mark selects its encoding, else code page 1254 (the
// Turkish system code page). Raises on a file that cannot be read or is too large.
QStringList MetinSatirlari(const QString& DosyaAdi);

// The row of one text line by the file kind (1, 2 or 3) and the 50 column rules (index 1..50
// of Sutunlar as in the template). Raises when a column rule names a field the line lacks.
QList<Variant> MetinSatiriDegerleri(int DosyaTuru, const QString& Satir, const QStringList& Sutunlar,
                                    int SatirNo = 0);

} // namespace DosyadanAktarim
