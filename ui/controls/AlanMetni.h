#pragma once
// Drawing a text into a rectangle with the layout options of the grid's cells and the caption
// band: several lines, word wrap, any angle, block and line alignment, spacing between
// characters, after digit groups of three and between lines, and an optional background fill.
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

class QPainter;
class QFontMetrics;

#pragma pack(push, 1)
// Cleared to zeros before each use.
struct TMetinCizimAyarlari {
    uint8_t YatayHiza = 0;   // 0 left, 1 centre, 2 right
    uint8_t DikeyHiza = 0;   // 0 top, 1 centre, 2 bottom
    uint16_t Aci = 0;        // degrees, counter-clockwise
    uint8_t KelimeBol = 0;   // 1 = word wrap
    uint8_t SabitAralik = 0; // 1 = every character takes exactly KarakterAraligi pixels
    float KarakterAraligi = 0;
    float GrupAraligi = 0; // after each character followed by a multiple of 3 characters
    float SatirAraligi = 0;
    uint8_t ZeminDoldur = 0; // 1 = fill the rectangle with the brush first
    float SagBosluk = 0;     // right margin of right alignment
};
#pragma pack(pop)
static_assert(sizeof(TMetinCizimAyarlari) == 23);

// Draws Metin into Alan with the painter's font and brush and returns the block's size in Boyut.
// A rotated text in a raster font ("MS Sans Serif" and the like) is drawn in "Arial"; the
// painter keeps that font name afterwards.
void AlanMetniCiz(QPainter& Canvas, const QString& Metin, const QRect& Alan, QSize& Boyut,
                  const TMetinCizimAyarlari& Ayarlar);

// The lines of a text after the line breaks and, with wrapping, the word wrap at Genislik pixels.
QStringList AlanMetniSatirlari(const QFontMetrics& fm, const QString& Metin, int Genislik, bool KelimeBol);
