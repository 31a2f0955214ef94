#include "ui/controls/DIB2.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

int runLength(uint32_t mask) {
    int low = -1;
    for (int i = 0; i <= 30; ++i)
        if (mask & (1u << i)) {
            low = i;
            break;
        }
    if (low < 0) return 0;
    int n = 0;
    while (low + n < 32 && (mask & (1u << (low + n))))
        ++n;
    return n;
}

bool gecerliBit(int b) {
    return b == 1 || b == 4 || b == 8 || b == 16 || b == 24 || b == 32;
}

int yuvarlaCifte(double v) {
    return int(std::nearbyint(v));
}
uint8_t kirp(int v) {
    return uint8_t(std::clamp(v, 0, 255));
}

// The shared picture without pixels: a grey ramp colour table and the 8-8-8 format.
std::shared_ptr<TDib2SharedImage> bosResim() {
    static const std::shared_ptr<TDib2SharedImage> bos = [] {
        auto s = std::make_shared<TDib2SharedImage>();
        for (int i = 0; i < 256; ++i)
            s->FColorTable[i] = TRGBQuad{uint8_t(i), uint8_t(i), uint8_t(i), 0};
        s->FPixelFormat = MakeDIBPixelFormat(8, 8, 8);
        return s;
    }();
    return bos;
}

void yaz32(QByteArray& b, int32_t v) {
    char t[4];
    qToLittleEndian(v, t);
    b.append(t, 4);
}
void yaz16(QByteArray& b, int16_t v) {
    char t[2];
    qToLittleEndian(v, t);
    b.append(t, 2);
}

// Reads exactly n bytes or raises the stream read error.
QByteArray oku(QIODevice& s, qint64 n) {
    QByteArray b = s.read(n);
    if (b.size() != n) throw EReadError(QStringLiteral("Stream read error"));
    return b;
}

void bilgiBlogu(TDib2SharedImage& im) {
    QByteArray& b = im.FBitmapInfo;
    b.clear();
    yaz32(b, 40);
    yaz32(b, im.FWidth);
    yaz32(b, im.FHeight);
    yaz16(b, 1);
    yaz16(b, int16_t(im.FBitCount));
    yaz32(b, im.FUsePixelFormat ? 3 : 0);
    for (int i = 0; i < 5; ++i)
        yaz32(b, 0);
    if (im.FUsePixelFormat) {
        yaz32(b, im.FPixelFormat.RBitMask);
        yaz32(b, im.FPixelFormat.GBitMask);
        yaz32(b, im.FPixelFormat.BBitMask);
    }
    for (int i = 0; i < im.FPaletteCount; ++i) {
        const TRGBQuad& q = im.FColorTable[i];
        b.append(char(q.rgbBlue)).append(char(q.rgbGreen)).append(char(q.rgbRed)).append(char(q.rgbReserved));
    }
}

std::shared_ptr<TDib2SharedImage> yeniResim(int W, int H, int B, const TDib2PixelFormat& P,
                                            const TRGBQuads& T) {
    if (!gecerliBit(B)) throw EInvalidOperation(QStringLiteral("Image Bit Count(%1) not supported").arg(B));
    const int64_t widthBytes = ((int64_t(W) * B + 31) / 32) * 4;
    const __int128 size = __int128(widthBytes) * H;
    // Our stand-in for a section the system cannot create: more than the store can address.
    if (size > int64_t(INT32_MAX) / 2) throw EOutOfResources(QStringLiteral("DIB create error"));
    auto im = std::make_shared<TDib2SharedImage>();
    im->FWidth = W;
    im->FHeight = H;
    im->FBitCount = B;
    im->FWidthBytes = int(widthBytes);
    im->FUsePixelFormat = B == 16 || B == 32;
    im->FPixelFormat = im->FUsePixelFormat ? P : MakeDIBPixelFormat(8, 8, 8);
    im->FPaletteCount = B <= 8 ? (1 << B) : 0;
    im->FColorTable = T;
    try {
        im->FBits = QByteArray(qsizetype(size), '\0');
    } catch (const std::bad_alloc&) {
        throw EOutOfResources(QStringLiteral("DIB create error"));
    }
    bilgiBlogu(*im);
    return im;
}

// A colour table of r, g, b bits per channel.
TRGBQuads bitPaleti(int r, int g, int b) {
    TRGBQuads t{};
    const auto alan = [](int i, int shift, int n) {
        return uint8_t(((i >> shift) & ((1 << n) - 1)) * 255 / ((1 << n) - 1));
    };
    for (int i = 0; i < (1 << (r + g + b)) && i < 256; ++i)
        t[i] = TRGBQuad{alan(i, 0, b), alan(i, b, g), alan(i, g + b, r), 0};
    return t;
}

int enYakin(const TRGBQuads& t, int n, QRgb c) {
    int best = 0, bestD = INT32_MAX;
    for (int i = 0; i < n; ++i) {
        const int dr = t[i].rgbRed - qRed(c), dg = t[i].rgbGreen - qGreen(c), db = t[i].rgbBlue - qBlue(c);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestD) {
            bestD = d;
            best = i;
            if (d == 0) break;
        }
    }
    return best;
}

// The position of a mask's lowest set bit.
int dusukBit(int32_t mask) {
    const uint32_t m = uint32_t(mask);
    int low = 0;
    while (low < 32 && !(m & (1u << low)))
        ++low;
    return low;
}

// A channel (0..255) read from and written into a bit-field pixel.
int alanDegeri(uint32_t raw, int32_t mask, int count) {
    if (count <= 0) return 0;
    return int(((raw & uint32_t(mask)) >> dusukBit(mask)) * 255 / ((1u << count) - 1));
}

uint32_t alanYaz(int c, int32_t mask, int count) {
    if (count <= 0) return 0;
    return ((uint32_t(c) * ((1u << count) - 1) + 127) / 255) << dusukBit(mask);
}

} // namespace

TDib2PixelFormat MakeDIBPixelFormat(int r, int g, int b) {
    TDib2PixelFormat p;
    p.RBitMask = int32_t(((1u << r) - 1) << (g + b));
    p.GBitMask = int32_t(((1u << g) - 1) << b);
    p.BBitMask = int32_t((1u << b) - 1);
    p.RBitCount = r;
    p.GBitCount = g;
    p.BBitCount = b;
    p.RShift = r + g + b - 8;
    p.GShift = g + b - 8;
    p.BShift = 8 - b;
    return p;
}

TDib2PixelFormat MakeDIBPixelFormatMask(uint32_t rMask, uint32_t gMask, uint32_t bMask) {
    return MakeDIBPixelFormat(runLength(rMask), runLength(gMask), runLength(bMask));
}

TDib2::TDib2() : fImage(bosResim()) {}

void TDib2::Assign(const TDib2& Source) {
    if (&Source == this) return;
    fImage = Source.fImage;
    ColorTable = Source.ColorTable;
    PixelFormat = Source.PixelFormat;
}

void TDib2::Assign(const QImage& Source) {
    if (Source.isNull()) {
        Clear();
        return;
    }
    if (Source.format() == QImage::Format_Indexed8 || Source.format() == QImage::Format_Mono ||
        Source.format() == QImage::Format_MonoLSB) {
        const QImage src = Source.convertToFormat(QImage::Format_Indexed8);
        const QList<QRgb> tablo = src.colorTable();
        const int bits = Source.format() == QImage::Format_Indexed8 ? 8 : 1;
        TRGBQuads t{};
        for (int i = 0; i < tablo.size() && i < 256; ++i)
            t[i] = TRGBQuad{uint8_t(qBlue(tablo[i])), uint8_t(qGreen(tablo[i])), uint8_t(qRed(tablo[i])), 0};
        PixelFormat = MakeDIBPixelFormat(8, 8, 8);
        SetSize(src.width(), src.height(), bits);
        ColorTable = t;
        UpdatePalette();
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x)
                SetPixel(x, y, src.pixelIndex(x, y));
        return;
    }
    SetSize(Source.width(), Source.height(), 24);
    const QImage src = Source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uint8_t* out = ScanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            out[3 * x] = uint8_t(qBlue(in[x]));
            out[3 * x + 1] = uint8_t(qGreen(in[x]));
            out[3 * x + 2] = uint8_t(qRed(in[x]));
        }
    }
}

void TDib2::Clear() {
    fImage = bosResim();
}

void TDib2::SetSize(int AWidth, int AHeight, int ABitCount) {
    const TDib2SharedImage& im = *fImage;
    if (AWidth == im.FWidth && AHeight == im.FHeight && ABitCount == im.FBitCount &&
        im.FPixelFormat.RBitMask == PixelFormat.RBitMask &&
        im.FPixelFormat.GBitMask == PixelFormat.GBitMask && im.FPixelFormat.BBitMask == PixelFormat.BBitMask)
        return;
    if (AWidth < 1 || AHeight < 1) {
        Clear();
        return;
    }
    fImage = yeniResim(AWidth, AHeight, ABitCount, PixelFormat, im.FColorTable);
    PixelFormat = fImage->FPixelFormat;
}

void TDib2::SetWidth(int Value) {
    if (Value <= 0) return Clear();
    SetSize(Value, std::max(Height(), 1), gecerliBit(BitCount()) ? BitCount() : 8);
}

void TDib2::SetHeight(int Value) {
    if (Value <= 0) return Clear();
    SetSize(std::max(Width(), 1), Value, gecerliBit(BitCount()) ? BitCount() : 8);
}

void TDib2::SetBitCount(int Value) {
    SetSize(std::max(Width(), 1), std::max(Height(), 1), Value);
}

uint8_t* TDib2::TopPBits() {
    return Empty() ? nullptr : reinterpret_cast<uint8_t*>(fImage->FBits.data());
}

uint8_t* TDib2::ScanLine(int Y) {
    if (Y < 0 || Y >= Height()) throw EInvalidOperation(QStringLiteral("Line to long (%1)").arg(Y));
    return TopPBits() + qsizetype(Y) * WidthBytes();
}

uint8_t* TDib2::Triples(int X, int Y) {
    if (BitCount() != 24 || X < 0 || Y < 0 || X >= Width() || Y >= Height()) return nullptr;
    return ScanLine(Y) + 3 * X;
}

int32_t TDib2::Pixel(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= Width() || Y >= Height()) return 0;
    const auto* row =
        reinterpret_cast<const uint8_t*>(fImage->FBits.constData()) + qsizetype(Y) * WidthBytes();
    switch (BitCount()) {
    case 1:
        return (row[X / 8] >> (7 - X % 8)) & 1;
    case 4:
        return X % 2 == 0 ? row[X / 2] >> 4 : row[X / 2] & 0x0F;
    case 8:
        return row[X];
    case 16:
        return qFromLittleEndian<uint16_t>(row + 2 * X);
    case 24:
        return row[3 * X + 2] | (row[3 * X + 1] << 8) | (row[3 * X] << 16);
    case 32:
        return qFromLittleEndian<int32_t>(row + 4 * X);
    default:
        return 0;
    }
}

void TDib2::SetPixel(int X, int Y, int32_t Value) {
    if (X < 0 || Y < 0 || X >= Width() || Y >= Height()) return;
    uint8_t* row = ScanLine(Y);
    switch (BitCount()) {
    case 1: {
        const uint8_t bit = uint8_t(0x80 >> (X % 8));
        row[X / 8] = (Value & 1) ? (row[X / 8] | bit) : (row[X / 8] & ~bit);
        break;
    }
    case 4:
        if (X % 2 == 0)
            row[X / 2] = uint8_t((row[X / 2] & 0x0F) | ((Value & 0x0F) << 4));
        else
            row[X / 2] = uint8_t((row[X / 2] & 0xF0) | (Value & 0x0F));
        break;
    case 8:
        row[X] = uint8_t(Value);
        break;
    case 16:
        qToLittleEndian(uint16_t(Value), row + 2 * X);
        break;
    case 24:
        row[3 * X] = uint8_t(Value >> 16);
        row[3 * X + 1] = uint8_t(Value >> 8);
        row[3 * X + 2] = uint8_t(Value);
        break;
    case 32:
        qToLittleEndian(Value, row + 4 * X);
        break;
    default:
        break;
    }
}

void TDib2::UpdatePalette() {
    if (ColorTable == fImage->FColorTable) return;
    fImage->FColorTable = ColorTable;
    bilgiBlogu(*fImage);
}

QImage TDib2::ToImage() const {
    QImage out(Width(), Height(), QImage::Format_RGB32);
    if (Empty()) return out;
    const TDib2SharedImage& im = *fImage;
    for (int y = 0; y < Height(); ++y) {
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < Width(); ++x) {
            const int32_t p = Pixel(x, y);
            if (im.FBitCount <= 8) {
                const TRGBQuad& q = im.FColorTable[p & 0xFF];
                o[x] = qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue);
            } else if (im.FBitCount == 24) {
                o[x] = qRgb(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
            } else {
                const TDib2PixelFormat& f = im.FPixelFormat;
                o[x] = qRgb(alanDegeri(uint32_t(p), f.RBitMask, f.RBitCount),
                            alanDegeri(uint32_t(p), f.GBitMask, f.GBitCount),
                            alanDegeri(uint32_t(p), f.BBitMask, f.BBitCount));
            }
        }
    }
    return out;
}

void TDib2::Paint(const std::function<void(QPainter&)>& painter) {
    if (Empty()) return;
    QImage img = ToImage();
    {
        QPainter p(&img);
        painter(p);
    }
    // Written back pixel by pixel: palette pictures take the nearest colour-table entry.
    const TDib2SharedImage& im = *fImage;
    for (int y = 0; y < Height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < Width(); ++x) {
            const QRgb c = in[x];
            if (im.FBitCount <= 8)
                SetPixel(x, y, enYakin(im.FColorTable, im.FPaletteCount, c));
            else if (im.FBitCount == 24)
                SetPixel(x, y, qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
            else {
                const TDib2PixelFormat& f = im.FPixelFormat;
                SetPixel(x, y,
                         int32_t(alanYaz(qRed(c), f.RBitMask, f.RBitCount) |
                                 alanYaz(qGreen(c), f.GBitMask, f.GBitCount) |
                                 alanYaz(qBlue(c), f.BBitMask, f.BBitCount)));
            }
        }
    }
}

void TDib2::Draw(QPainter& ACanvas, const QRect& Rect) const {
    if (Empty()) return;
    ACanvas.save();
    ACanvas.setRenderHint(QPainter::SmoothPixmapTransform, false); // colour on colour
    ACanvas.drawImage(Rect, ToImage());
    ACanvas.restore();
}

void TDib2::SetNowPixelFormat(const TDib2PixelFormat& Value) {
    if (Value == fImage->FPixelFormat) return;
    PixelFormat = Value;
    if (Empty()) return;
    const QImage kopya = ToImage();
    const int w = Width(), h = Height(), b = BitCount();
    fImage = yeniResim(w, h, b, PixelFormat, fImage->FColorTable);
    PixelFormat = fImage->FPixelFormat;
    Paint([&](QPainter& p) { p.drawImage(0, 0, kopya); });
}

void TDib2::ConvertBitCount(int ABitCount) {
    if (Empty() || ABitCount == BitCount()) return;
    const QImage kopya = ToImage();
    const int eski = BitCount();
    SetSize(Width(), Height(), ABitCount);
    if (ABitCount <= 8) {
        if (ABitCount == 1) {
            ColorTable = TRGBQuads{};
            ColorTable[1] = TRGBQuad{255, 255, 255, 0};
        } else if (ABitCount == 4) {
            ColorTable = bitPaleti(1, 2, 1);
        } else if (eski > 8) {
            ColorTable = bitPaleti(3, 3, 2);
        }
        UpdatePalette();
    }
    Paint([&](QPainter& p) { p.drawImage(0, 0, kopya); });
}

void TDib2::Greyscale(int ABitCount) {
    if (Empty()) return;
    QImage kopya = ToImage();
    SetSize(Width(), Height(), ABitCount);
    if (ABitCount <= 8) {
        for (int i = 0; i < 256; ++i) {
            const uint8_t g = uint8_t(std::min(255, i * (1 << (8 - ABitCount))));
            ColorTable[i] = TRGBQuad{g, g, g, 0};
        }
        UpdatePalette();
    }
    // The copy first becomes grey itself.
    for (int y = 0; y < kopya.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(kopya.scanLine(y));
        for (int x = 0; x < kopya.width(); ++x) {
            const int g = qGray(row[x]);
            row[x] = qRgb(g, g, g);
        }
    }
    Paint([&](QPainter& p) { p.drawImage(0, 0, kopya); });
}

void TDib2::progress(TProgressStage s, int row, bool reading) const {
    if (!OnProgress) return;
    const QString msg = reading ? QStringLiteral("Loading") : QStringLiteral("Storing");
    if (s != psRunning) return OnProgress(s, 0, false, QRect(), msg);
    const int percent = yuvarlaCifte(double(row) / Height() * 100);
    OnProgress(s, percent, reading, reading ? QRect(0, row, Width(), 1) : QRect(), msg);
}

void TDib2::LoadFromStream(QIODevice& Stream) {
    const QByteArray header = Stream.read(14);
    if (header.isEmpty()) return;
    if (header.size() < 14) throw EInvalidGraphic(QStringLiteral("Invalid DIB Header "));
    if (qFromLittleEndian<uint16_t>(header.constData()) != 19778)
        throw EInvalidGraphic(QStringLiteral("Invalid DIB Type"));
    ReadData(Stream);
}

void TDib2::ReadData(QIODevice& Stream) {
    const QByteArray sizeBytes = Stream.read(4);
    if (sizeBytes.isEmpty()) return Clear();
    if (sizeBytes.size() < 4) throw EInvalidGraphic(QStringLiteral("DIB Header error"));
    const uint32_t headerSize = qFromLittleEndian<uint32_t>(sizeBytes.constData());
    int32_t width = 0, height = 0;
    int bitCount = 0;
    uint32_t compression = 0, colorsUsed = 0;
    int paletteEntry = 4;
    if (headerSize == 12) {
        const QByteArray h = oku(Stream, 8);
        width = qFromLittleEndian<int16_t>(h.constData());
        height = qFromLittleEndian<int16_t>(h.constData() + 2);
        bitCount = qFromLittleEndian<uint16_t>(h.constData() + 6);
        paletteEntry = 3;
    } else if (headerSize == 40) {
        const QByteArray h = oku(Stream, 36);
        width = qFromLittleEndian<int32_t>(h.constData());
        height = qFromLittleEndian<int32_t>(h.constData() + 4);
        bitCount = qFromLittleEndian<uint16_t>(h.constData() + 10);
        compression = qFromLittleEndian<uint32_t>(h.constData() + 12);
        colorsUsed = qFromLittleEndian<uint32_t>(h.constData() + 28);
    } else {
        throw EInvalidGraphic(QStringLiteral("Can`t create DIB "));
    }
    TDib2PixelFormat format = MakeDIBPixelFormat(8, 8, 8);
    if (compression == 3) {
        const QByteArray m = oku(Stream, 12);
        format = MakeDIBPixelFormatMask(qFromLittleEndian<uint32_t>(m.constData()),
                                        qFromLittleEndian<uint32_t>(m.constData() + 4),
                                        qFromLittleEndian<uint32_t>(m.constData() + 8));
    } else if (bitCount == 16) {
        format = MakeDIBPixelFormat(5, 5, 5);
    }
    if (compression != 0 && compression != 3) throw EInvalidGraphic(QStringLiteral("Invalid DIB compresion"));
    const bool topDown = height < 0;
    const int64_t h = std::abs(int64_t(height));
    if (!gecerliBit(bitCount))
        throw EInvalidOperation(QStringLiteral("Image Bit Count(%1) not supported").arg(bitCount));
    int colours = int(std::min<uint32_t>(colorsUsed, 256));
    if (colorsUsed == 0 && bitCount <= 8) colours = 1 << bitCount;
    // A header that announces more rows than the stream holds would have us reserve memory for
    // pixels that never come: the read error comes first.
    const int64_t widthBytes = ((int64_t(width) * bitCount + 31) / 32) * 4;
    if (!Stream.isSequential() && width > 0 && h > 0 &&
        __int128(Stream.bytesAvailable()) < __int128(colours) * paletteEntry + __int128(widthBytes) * h)
        throw EReadError(QStringLiteral("Stream read error"));
    if (h > INT32_MAX) throw EOutOfResources(QStringLiteral("DIB create error"));
    PixelFormat = format;
    Clear(); // a picture shared with a copy is not overwritten by the load
    SetSize(width, int(h), bitCount);
    ColorTable = TRGBQuads{};
    const QByteArray pal = oku(Stream, qint64(colours) * paletteEntry);
    for (int i = 0; i < colours; ++i) {
        const auto* e = reinterpret_cast<const uint8_t*>(pal.constData()) + i * paletteEntry;
        ColorTable[i] = TRGBQuad{e[0], e[1], e[2], 0};
    }
    UpdatePalette();
    if (Empty()) return;
    progress(psStarting, 0, true);
    for (int i = 0; i < Height(); ++i) {
        const QByteArray row = oku(Stream, WidthBytes());
        const int y = topDown ? i : Height() - 1 - i;
        std::memcpy(ScanLine(y), row.constData(), size_t(WidthBytes()));
        if (i % 8 == 7) progress(psRunning, i, true);
    }
    progress(psEnding, 0, true);
}

void TDib2::WriteData(QIODevice& Stream) const {
    if (Empty()) return;
    Stream.write(fImage->FBitmapInfo);
    progress(psStarting, 0, false);
    const char* bits = fImage->FBits.constData();
    for (int i = 0; i < Height(); ++i) {
        Stream.write(bits + qsizetype(Height() - 1 - i) * WidthBytes(), WidthBytes());
        if (i % 8 == 7) progress(psRunning, i, false);
    }
    progress(psEnding, 0, false);
}

void TDib2::SaveToStream(QIODevice& Stream) const {
    if (Empty()) return;
    QByteArray h;
    const int32_t offset = 14 + BitmapInfoSize();
    yaz16(h, 19778);
    yaz32(h, offset + Size());
    yaz16(h, 0);
    yaz16(h, 0);
    yaz32(h, offset);
    Stream.write(h);
    WriteData(Stream);
}

bool TDib2::LoadFromFile(const QString& FileName) {
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) return false;
    LoadFromStream(f);
    return true;
}

bool TDib2::SaveToFile(const QString& FileName) const {
    QFile f(FileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    SaveToStream(f);
    return f.error() == QFileDevice::NoError;
}

QByteArray TDib2::SaveToClipboardFormat() const {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    WriteData(buf);
    return b;
}

void TDib2::LoadFromClipboardFormat(const QByteArray& AData) {
    QByteArray kopya = AData;
    QBuffer buf(&kopya);
    buf.open(QIODevice::ReadOnly);
    ReadData(buf);
}

int TDib2::GlyphSize() const {
    const int n = std::max(GlyphCount, 1);
    return yuvarlaCifte(double(GlyphKind == dkndVertical ? Height() : Width()) / n);
}

namespace {

bool esit(const uint8_t* px, TColor c) {
    return px[0] == uint8_t(c >> 16) && px[1] == uint8_t(c >> 8) && px[2] == uint8_t(c);
}
bool gri(const uint8_t* px) {
    return px[0] == px[1] && px[1] == px[2];
}

} // namespace

void TDib2::DrawAlpha(int X, int Y, const TDib2& Source, double Ratio, TColor Transparent) {
    if (BitCount() != 24 || Source.BitCount() != 24) return;
    const double r = std::clamp(Ratio, 0.0, 1.0);
    for (int j = 0; j < Source.Height(); ++j) {
        const auto* src = reinterpret_cast<const uint8_t*>(Source.fImage->FBits.constData()) +
                          qsizetype(j) * Source.WidthBytes();
        for (int i = 0; i < Source.Width(); ++i) {
            uint8_t* d = Triples(X + i, Y + j);
            const uint8_t* s = src + 3 * i;
            if (!d || esit(s, Transparent)) continue;
            // Ratio is the share of the source: 0.5 gives the average.
            for (int k = 0; k < 3; ++k)
                d[k] = kirp(yuvarlaCifte(s[k] * r + d[k] * (1 - r)));
        }
    }
}

void TDib2::DrawBump(int X, int Y, const TDib2& Source, double, TColor Transparent, bool AntiAlias) {
    if (BitCount() != 24 || Source.BitCount() != 24) return;
    for (int j = 0; j < Source.Height(); ++j) {
        const auto* src = reinterpret_cast<const uint8_t*>(Source.fImage->FBits.constData()) +
                          qsizetype(j) * Source.WidthBytes();
        for (int i = 0; i < Source.Width(); ++i) {
            uint8_t* d = Triples(X + i, Y + j);
            const uint8_t* s = src + 3 * i;
            if (!d || esit(s, Transparent) || !gri(s)) continue;
            for (int k = 0; k < 3; ++k)
                d[k] = kirp(d[k] + s[0] - 128);
        }
    }
    if (AntiAlias) AntiAliasRect(X, Y, X + Source.Width() - 1, Y + Source.Height() - 1);
}

void TDib2::DrawBump2(int X, int Y, const TDib2& Source, QRect SourceRect, TColor Color, TColor Transparent,
                      bool AntiAlias) {
    if (BitCount() != 24 || Source.BitCount() != 24) return;
    const uint8_t renk[3] = {uint8_t(Color >> 16), uint8_t(Color >> 8), uint8_t(Color)};
    const auto kaynak = [&](int c, int r) -> const uint8_t* {
        if (c < 0 || r < 0 || c >= Source.Width() || r >= Source.Height()) return nullptr;
        return reinterpret_cast<const uint8_t*>(Source.fImage->FBits.constData()) +
               qsizetype(r) * Source.WidthBytes() + 3 * c;
    };
    for (int r = SourceRect.top(); r <= SourceRect.bottom(); ++r)
        for (int c = SourceRect.left(); c <= SourceRect.right(); ++c) {
            const uint8_t* s = kaynak(c, r);
            uint8_t* d = Triples(X + c - SourceRect.left(), Y + r - SourceRect.top());
            if (!s || !d || esit(s, Transparent) || !gri(s)) continue;
            for (int k = 0; k < 3; ++k)
                d[k] = kirp(renk[k] + s[0] - 128);
        }
    if (!AntiAlias) return;
    for (int r = SourceRect.top(); r <= SourceRect.bottom(); ++r)
        for (int c = SourceRect.left(); c <= SourceRect.right(); ++c) {
            const uint8_t* s = kaynak(c, r);
            const int dx = X + c - SourceRect.left(), dy = Y + r - SourceRect.top();
            uint8_t* d = Triples(dx, dy);
            if (!s || !d || esit(s, Transparent) || gri(s)) continue;
            const auto komsu = [&](int x, int y) {
                const uint8_t* n = Triples(x, y);
                return n ? n : d;
            };
            const uint8_t* u = komsu(dx, dy - 1);
            const uint8_t* a = komsu(dx, dy + 1);
            const uint8_t* l = komsu(dx - 1, dy);
            const uint8_t* rr = komsu(dx + 1, dy);
            for (int k = 0; k < 3; ++k)
                d[k] = uint8_t((d[k] + u[k] + a[k] + l[k] + rr[k]) / 5);
        }
}

void TDib2::DrawGlyphBump(int X, int Y, const TDib2& Source, int GlyphNo, TColor Color, TColor Transparent,
                          bool AntiAlias) {
    const int no = std::clamp(GlyphNo, 1, std::max(Source.GlyphCount, 1));
    const int n = no - 1, s = Source.GlyphSize();
    const QRect r = Source.GlyphKind == dkndVertical
                        ? QRect(QPoint(0, n * s), QPoint(Source.Width() - 1, n * s + s - 1))
                        : QRect(QPoint(n * s, 0), QPoint(n * s + s - 1, Source.Height() - 1));
    DrawBump2(X, Y, Source, r, Color, Transparent, AntiAlias);
}

void TDib2::AntiAliasRect(int Left, int Top, int Right, int Bottom) {
    if (BitCount() != 24) return;
    for (int y = std::max(Top, 0); y < Bottom && y <= Height() - 3; ++y)
        for (int x = std::max(Left, 0); x < Right && x <= Width() - 3; ++x) {
            uint8_t* p = Triples(x, y);
            const uint8_t* r = Triples(x + 1, y);
            const uint8_t* b = Triples(x, y + 1);
            const uint8_t* br = Triples(x + 1, y + 1);
            for (int k = 0; k < 3; ++k)
                p[k] = uint8_t((p[k] + r[k] + b[k] + br[k]) / 4);
        }
}
