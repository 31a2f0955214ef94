#pragma once
// Reading the first worksheet of an xlsx workbook without any office program: the package is
// opened with libzip, its parts are read through the hardened XML reader, and the cells come out
// as values of their own kind (texts from the shared or inline strings, numbers, dates by the
// cell's number format, Booleans). A file that is not a workbook, a part missing, a part that
// unpacks beyond its limit or a sheet beyond the grid's size is refused with a Turkish message.
#include "platform/types/Exception.h"
#include "platform/types/Variant.h"

#include <QString>
#include <cstdint>
#include <unordered_map>

namespace XlsxOkuyucu {

// The limits of what is read, chosen for the files an office imports (card lists, movements,
// statements: tens of thousands of rows of a few dozen columns) with room to spare:
// - a sheet no larger than the program's grids, and at most EnFazlaHucre cells with a value
//   (100 000 rows of 10 columns); each cell kept costs some 100 bytes, so a sheet stays near 100 MB;
// - the sheet and its texts are read as their XML goes, so their parts may unpack to
//   EnFazlaParcaBoyutu (a sheet of a million cells is some 40 MB of XML);
// - the small parts read as a tree (the workbook, its relations and styles; a tree takes some
//   thirty times its text) to EnFazlaAgacBoyutu: a few hundred KB in real files;
// - all parts together to EnFazlaToplamBoyut.
// A file beyond a limit is refused with a message naming it, before its cells are kept.
inline constexpr int EnFazlaSutun = 16384;
inline constexpr int EnFazlaSatir = 1048576;
inline constexpr qint64 EnFazlaHucre = 1000000;
inline constexpr qint64 EnFazlaParcaBoyutu = 64 * 1024 * 1024;
inline constexpr qint64 EnFazlaAgacBoyutu = 4 * 1024 * 1024;
inline constexpr qint64 EnFazlaToplamBoyut = 128 * 1024 * 1024;

class EXlsxHatali : public Exception {
public:
    using Exception::Exception;
};

// The cells of one worksheet, by row and column from 1.
class TCalismaSayfasi {
public:
    // The last row and column that hold a cell (0 for an empty sheet).
    int SatirSayisi() const { return fSatirSayisi; }
    int SutunSayisi() const { return fSutunSayisi; }
    // The cell's value; Empty for a cell that is not there.
    Variant Hucre(int Satir, int Sutun) const;
    qint64 HucreSayisi() const { return qint64(fHucreler.size()); }

    void HucreYaz(int Satir, int Sutun, const Variant& Deger);

private:
    static uint64_t Anahtar(int Satir, int Sutun) {
        return (uint64_t(uint32_t(Satir)) << 32) | uint32_t(Sutun);
    }
    std::unordered_map<uint64_t, Variant> fHucreler;
    int fSatirSayisi = 0;
    int fSutunSayisi = 0;
};

// The first worksheet of the workbook (in the workbook's sheet order). Raises EXlsxHatali.
TCalismaSayfasi IlkSayfayiOku(const QString& DosyaAdi);

// The column number of a column as a cell reference names it: letters ("A" 1, "AA" 27, any case)
// or a number; 0 when the text is neither or lies outside the sheet.
int SutunNumarasi(const QString& Sutun);

// Whether a number format shows a date or a time (the built-in ones by number, others by their
// pattern).
bool TarihBicimiMi(int BicimNo, const QString& BicimKodu);

} // namespace XlsxOkuyucu
