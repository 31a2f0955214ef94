#pragma once
// The program's own device-independent bitmap: 1, 4, 8, 16, 24 or 32 bits per pixel in a pixel
// store of ours, shared between copies, read and written in the BMP/DIB file format, with direct
// pixel access, bit-count conversion, greyscale and the bump/alpha effects of 24-bit images.
// Rows are kept top row first: the address of row y is TopPBits() + y * NextLine().
#include "platform/types/Exception.h"
#include "ui/controls/KitTipleri.h"

#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QIODevice;
class QPainter;

class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};
// Fewer bytes in a stream than a read asked for.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

struct TDib2PixelFormat {
    int32_t RBitMask = 0, GBitMask = 0, BBitMask = 0;
    int32_t RBitCount = 0, GBitCount = 0, BBitCount = 0;
    int32_t RShift = 0, GShift = 0, BShift = 0;
    bool operator==(const TDib2PixelFormat&) const = default;
};
TDib2PixelFormat MakeDIBPixelFormat(int r, int g, int b);
TDib2PixelFormat MakeDIBPixelFormatMask(uint32_t rMask, uint32_t gMask, uint32_t bMask);

struct TRGBQuad {
    uint8_t rgbBlue = 0, rgbGreen = 0, rgbRed = 0, rgbReserved = 0;
    bool operator==(const TRGBQuad&) const = default;
};
using TRGBQuads = std::array<TRGBQuad, 256>;

enum TDibGlyphKind : uint8_t { dkndVertical, dkndHorizontal };
enum TProgressStage : uint8_t { psStarting, psRunning, psEnding };

// One pixel store; copies of a TDib2 hold the same one.
struct TDib2SharedImage {
    int FBitCount = 0;
    QByteArray FBitmapInfo; // header, masks (bit fields), colour table
    int FHeight = 0;
    int FPaletteCount = 0;
    TRGBQuads FColorTable{};
    TDib2PixelFormat FPixelFormat;
    bool FUsePixelFormat = false;
    int FWidth = 0;
    int FWidthBytes = 0;
    QByteArray FBits; // FWidthBytes * FHeight bytes, top row first
};

class TDib2 {
public:
    TDib2();
    TDib2(const TDib2& other) { Assign(other); }
    TDib2& operator=(const TDib2& other) {
        Assign(other);
        return *this;
    }

    // Shares the other's pixel store; a change of size or format later gives this one its own.
    void Assign(const TDib2& Source);
    // A picture: 24 bits (8 bits or fewer with its colour table for indexed pictures).
    void Assign(const QImage& Source);
    void Clear();
    void SetSize(int AWidth, int AHeight, int ABitCount);

    bool Empty() const { return fImage->FBits.isEmpty(); }
    int Width() const { return fImage->FWidth; }
    int Height() const { return fImage->FHeight; }
    int BitCount() const { return fImage->FBitCount; }
    void SetWidth(int Value);
    void SetHeight(int Value);
    void SetBitCount(int Value);
    int WidthBytes() const { return fImage->FWidthBytes; }
    int NextLine() const { return fImage->FWidthBytes; }
    int Size() const { return int(fImage->FBits.size()); }
    int PaletteCount() const { return fImage->FPaletteCount; }
    const QByteArray& BitmapInfo() const { return fImage->FBitmapInfo; }
    int BitmapInfoSize() const { return int(fImage->FBitmapInfo.size()); }
    QRect ClientRect() const { return QRect(0, 0, Width(), Height()); }
    const TRGBQuads& ImageColorTable() const { return fImage->FColorTable; }

    uint8_t* TopPBits();
    uint8_t* ScanLine(int Y);       // EInvalidOperation "Line to long (%d)" outside the image
    uint8_t* Triples(int X, int Y); // nullptr outside a 24-bit image
    int32_t Pixel(int X, int Y) const;
    void SetPixel(int X, int Y, int32_t Value);

    TDib2PixelFormat NowPixelFormat() const { return fImage->FPixelFormat; }
    void SetNowPixelFormat(const TDib2PixelFormat& Value);

    // The colour table to apply (UpdatePalette) and the format of the next new image.
    TRGBQuads ColorTable{};
    TDib2PixelFormat PixelFormat = MakeDIBPixelFormat(8, 8, 8);
    void UpdatePalette();

    void ConvertBitCount(int ABitCount);
    void Greyscale(int ABitCount);
    void Negative() {}

    // The picture as 32-bit RGB (for drawing and for the conversions).
    QImage ToImage() const;
    // Draws the whole picture stretched into Rect.
    void Draw(QPainter& ACanvas, const QRect& Rect) const;
    // Paints on the picture: 16, 24 and 32 bits directly; 8 bits or fewer through a 32-bit copy
    // mapped back to the nearest colour-table entry.
    void Paint(const std::function<void(QPainter&)>& painter);

    // BMP file (14-byte file header, then the DIB) and the DIB alone.
    void LoadFromStream(QIODevice& Stream);
    void SaveToStream(QIODevice& Stream) const;
    void ReadData(QIODevice& Stream);
    void WriteData(QIODevice& Stream) const;
    bool LoadFromFile(const QString& FileName);
    bool SaveToFile(const QString& FileName) const;
    // Clipboard data: the DIB without file header (format CF_DIB, 8).
    static constexpr int CF_DIB = 8;
    QByteArray SaveToClipboardFormat() const;
    void LoadFromClipboardFormat(const QByteArray& AData);

    // Progress of reading ("Loading") and writing ("Storing").
    std::function<void(TProgressStage, int percent, bool redraw, QRect rect, const QString& msg)> OnProgress;

    int GlyphCount = 1;
    TDibGlyphKind GlyphKind = dkndVertical;
    int GlyphSize() const;

    // Effects on 24-bit pictures; Source pixels equal to Transparent are skipped.
    void DrawAlpha(int X, int Y, const TDib2& Source, double Ratio, TColor Transparent);
    void DrawBump(int X, int Y, const TDib2& Source, double Ratio, TColor Transparent, bool AntiAlias);
    void DrawBump2(int X, int Y, const TDib2& Source, QRect SourceRect, TColor Color, TColor Transparent,
                   bool AntiAlias);
    void DrawGlyphBump(int X, int Y, const TDib2& Source, int GlyphNo, TColor Color, TColor Transparent,
                       bool AntiAlias);
    // Corners inclusive, as (Left, Top, Right, Bottom).
    void AntiAliasRect(int Left, int Top, int Right, int Bottom);

private:
    std::shared_ptr<TDib2SharedImage> fImage;
    void progress(TProgressStage s, int row, bool reading) const;
};
