/*
 * Checks TDib2 through the bytes it writes and the pixels it returns. kaydet and yukle pass an
 * image through an in-memory QBuffer, so the file tests can compare whole byte arrays, patch a
 * header field at its offset or cut the data short, while hata turns a failed load into its
 * message text. The later tests cover storage shared between copies, palette conversion, bump and
 * alpha drawing, and painting through QPainter. Direct-colour values carry red in the low byte, so
 * 0x0000FF is red.
 */
#include "ui/controls/DIB2.h"

#include <QBuffer>
#include <QPainter>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray kaydet(const TDib2& d) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    d.SaveToStream(buf);
    return b;
}

// Takes the bytes by value because QBuffer needs a non-const array to point at; the local copy
// lives until the load returns.
void yukle(TDib2& d, QByteArray b) {
    QBuffer buf(&b);
    buf.open(QIODevice::ReadOnly);
    d.LoadFromStream(buf);
}

// A null string means the load succeeded. Only Exception is caught, so an error of another type
// escapes and fails the calling test.
QString hata(QByteArray b) {
    TDib2 d;
    try {
        yukle(d, b);
    } catch (const Exception& e) {
        return e.message();
    }
    return QString();
}

TEST(DIB2, TwentyFourBitFileLayoutAndRoundTrip) {
    TDib2 d;
    d.SetSize(10, 10, 24);
    // Rows are padded to a multiple of 4 bytes: 10 pixels * 3 = 30, rounded up to 32.
    EXPECT_EQ(d.WidthBytes(), 32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            d.SetPixel(x, y, int32_t(x * 20 + (y * 25 << 8) + ((x ^ y) << 16)));
    // Three different channel values expose a swapped byte order: blue 0x33 sits in bits 16-23 of
    // the value but comes first in memory, red 0x99 last.
    d.SetPixel(0, 0, 0x00336699);
    EXPECT_EQ(d.ScanLine(0)[0], 0x33);
    EXPECT_EQ(d.ScanLine(0)[1], 0x66);
    EXPECT_EQ(d.ScanLine(0)[2], 0x99);
    EXPECT_EQ(d.Pixel(0, 0), 0x00336699);

    const QByteArray b = kaydet(d);
    // 54 header bytes plus 10 rows of 32 make 374. The same total must stand at offset 2, and the
    // start of the pixel data, 54, at offset 10.
    ASSERT_EQ(b.size(), 374);
    EXPECT_EQ(qFromLittleEndian<uint32_t>(b.constData() + 2), 374u);
    EXPECT_EQ(qFromLittleEndian<uint32_t>(b.constData() + 10), 54u);
    // Rows are stored bottom-up: the first stored row is the bottom one.
    EXPECT_EQ(uint8_t(b[54]), uint8_t(d.ScanLine(9)[0]));

    TDib2 e;
    yukle(e, b);
    EXPECT_EQ(kaydet(e), b);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(e.Pixel(x, y), d.Pixel(x, y));
}

TEST(DIB2, EveryBitDepthRoundTrips) {
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        TDib2 d;
        // The 5-6-5 layout is set before SetSize, so the 16-bit image is created with it.
        if (bits == 16) d.PixelFormat = MakeDIBPixelFormat(5, 6, 5);
        d.SetSize(13, 7, bits);
        // 64-bit arithmetic keeps max + 1 from overflowing at 32 bits, where it is 2^31. At 4 bits
        // max is 15, so the pixel formula wraps modulo 16 and stays a valid palette index.
        const int64_t max = bits >= 32 ? INT32_MAX : (int64_t(1) << bits) - 1;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                d.SetPixel(x, y, int32_t((x * 7919 + y * 104729) % (max + 1)));
        if (bits <= 8) {
            // Fills just the entries this depth can address, 2 for 1 bit and 256 for 8 bits. The
            // third channel wraps at a byte: i = 100 gives 300, stored as 44.
            for (int i = 0; i < (1 << bits); ++i)
                d.ColorTable[i] = TRGBQuad{uint8_t(i), uint8_t(255 - i), uint8_t(i * 3), 0};
            d.UpdatePalette();
        }
        TDib2 e;
        yukle(e, kaydet(d));
        EXPECT_EQ(e.BitCount(), bits);
        EXPECT_EQ(e.NowPixelFormat(), d.NowPixelFormat()) << bits;
        EXPECT_EQ(kaydet(e), kaydet(d)) << bits;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(e.Pixel(x, y), d.Pixel(x, y)) << bits;
        if (bits <= 8) {
            EXPECT_EQ(e.ImageColorTable()[1], d.ImageColorTable()[1]);
        }
    }
}

TEST(DIB2, OneBitPixelIsTheTopRowsMostSignificantBit) {
    TDib2 d;
    // Nine pixels need a second byte per row: pixel 8 is the top bit of byte 1, which is why it
    // also reads 0x80.
    d.SetSize(9, 2, 1);
    d.SetPixel(0, 0, 1);
    EXPECT_EQ(d.ScanLine(0)[0], 0x80);
    d.SetPixel(8, 0, 1);
    EXPECT_EQ(d.ScanLine(0)[1], 0x80);
    EXPECT_EQ(d.Pixel(0, 1), 0);
    // Reading outside the image yields 0 instead of throwing.
    EXPECT_EQ(d.Pixel(-1, 0), 0);
}

TEST(DIB2, CoreHeaderAndTopDownFiles) {
    // A 2×2 1-bit core-header picture: 3-byte palette entries, rows bottom-up.
    QByteArray core;
    // Both helpers append the low byte first; w32 is built from two w16 calls, low half first.
    const auto w16 = [](QByteArray& b, uint16_t v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto w32 = [&](QByteArray& b, uint32_t v) {
        w16(b, uint16_t(v));
        w16(b, uint16_t(v >> 16));
    };
    w16(core, 19778);
    // The file size, reserved and data offset fields stay zero, and the picture must still load,
    // with its pixels found right after the palette.
    w32(core, 0);
    w32(core, 0);
    w32(core, 0);
    w32(core, 12);
    w16(core, 2);
    w16(core, 2);
    w16(core, 1);
    w16(core, 1);
    // The explicit length is needed because the data contains zero bytes, which would otherwise
    // end the string. The same holds for the two rows below, each padded to 4 bytes.
    core.append("\x00\x00\x00\xFF\xFF\xFF", 6);
    core.append("\x40\0\0\0", 4); // bottom row: pixel 1 set
    core.append("\x80\0\0\0", 4); // top row: pixel 0 set
    TDib2 d;
    yukle(d, core);
    EXPECT_EQ(d.Width(), 2);
    EXPECT_EQ(d.Pixel(0, 0), 1);
    EXPECT_EQ(d.Pixel(1, 1), 1);
    EXPECT_EQ(d.ImageColorTable()[1], (TRGBQuad{255, 255, 255, 0}));

    // The same picture written top-down (negative height) in a 40-byte header.
    TDib2 e;
    e.SetSize(2, 2, 24);
    e.SetPixel(0, 0, 0x0000FF);
    QByteArray b = kaydet(e);
    // Offset 22 is the height: 14 bytes of file header plus 8 into the info header.
    qToLittleEndian<int32_t>(-2, b.data() + 22);
    // Each row takes 6 bytes padded to 8, so the bottom row is at 54-61 and the top row at 62-69.
    // Swapping them matches the negated height, and the red pixel must stay at the top left.
    std::swap_ranges(b.begin() + 54, b.begin() + 62, b.begin() + 62);
    TDib2 f;
    yukle(f, b);
    EXPECT_EQ(f.Pixel(0, 0), 0x0000FF);
}

TEST(DIB2, BadFilesGiveTheirMessagesAndNeverCrash) {
    TDib2 e;
    e.SetSize(4, 4, 24);
    const QByteArray good = kaydet(e);
    // Ten bytes are fewer than the 14-byte file header; the 16-byte cut further down passes that
    // stage and breaks off inside the info header, hence the different message.
    EXPECT_EQ(hata(good.left(10)), QStringLiteral("Invalid DIB Header "));
    QByteArray tip = good;
    tip[0] = 'X';
    EXPECT_EQ(hata(tip), QStringLiteral("Invalid DIB Type"));
    EXPECT_EQ(hata(good.left(16)), QStringLiteral("DIB Header error"));
    QByteArray boy = good;
    // Each patched copy changes one field of a valid file, here the info header's size at offset
    // 14, so the message can be traced to that field.
    qToLittleEndian<uint32_t>(108, boy.data() + 14);
    EXPECT_EQ(hata(boy), QStringLiteral("Can`t create DIB "));
    QByteArray sik = good;
    qToLittleEndian<uint32_t>(1, sik.data() + 30);
    EXPECT_EQ(hata(sik), QStringLiteral("Invalid DIB compresion"));
    QByteArray bit = good;
    qToLittleEndian<uint16_t>(7, bit.data() + 28);
    EXPECT_EQ(hata(bit), QStringLiteral("Image Bit Count(7) not supported"));
    EXPECT_EQ(hata(good.left(good.size() - 5)), QStringLiteral("Stream read error"));
    // A header that lies about its size: an error, no huge reservation.
    QByteArray dev = good;
    qToLittleEndian<int32_t>(2000000000, dev.data() + 18);
    qToLittleEndian<int32_t>(2000000000, dev.data() + 22);
    EXPECT_FALSE(hata(dev).isEmpty());
    TDib2 d;
    // Called directly and not through hata, so an exception on an empty stream would fail the
    // test.
    yukle(d, QByteArray()); // nothing to read: unchanged
    EXPECT_TRUE(d.Empty());
}

TEST(DIB2, CopiesShareUntilResizedAndSizeSetters) {
    TDib2 a;
    a.SetSize(3, 3, 24);
    TDib2 b = a;
    // The write through b shows up in a because the copy shares its pixels. SetSize then gives b
    // storage of its own, and the next write leaves a alone.
    b.SetPixel(1, 1, 0x123456);
    EXPECT_EQ(a.Pixel(1, 1), 0x123456);
    b.SetSize(4, 3, 24);
    b.SetPixel(1, 1, 0);
    EXPECT_EQ(a.Pixel(1, 1), 0x123456);
    a.SetWidth(0);
    EXPECT_TRUE(a.Empty());
    // Setting the height of an empty image supplies a width of 1. Valid rows are then 0 to 4, so
    // ScanLine(5) throws.
    a.SetHeight(5);
    EXPECT_EQ(a.Width(), 1);
    EXPECT_EQ(a.Height(), 5);
    EXPECT_THROW(a.ScanLine(5), EInvalidOperation);
    EXPECT_THROW(a.SetSize(2, 2, 7), EInvalidOperation);
}

TEST(DIB2, ConversionsKeepColoursThroughTheirPalettes) {
    TDib2 d;
    d.SetSize(2, 1, 24);
    d.SetPixel(0, 0, 0xFFFFFF);
    d.SetPixel(1, 0, 0x000000);
    d.ConvertBitCount(1);
    EXPECT_EQ(d.BitCount(), 1);
    // After the conversion Pixel returns a palette index and not a colour: white is entry 1, black
    // entry 0.
    EXPECT_EQ(d.Pixel(0, 0), 1);
    EXPECT_EQ(d.Pixel(1, 0), 0);
    d.ConvertBitCount(24);
    EXPECT_EQ(d.Pixel(0, 0), 0xFFFFFF);
    d.SetPixel(1, 0, 0x0000FF); // red
    d.Greyscale(8);
    EXPECT_EQ(d.BitCount(), 8);
    EXPECT_EQ(d.ImageColorTable()[d.Pixel(0, 0)].rgbRed, 255);
    // Red must map to an entry with equal channels, whichever index it gets.
    const TRGBQuad g = d.ImageColorTable()[d.Pixel(1, 0)];
    EXPECT_EQ(g.rgbRed, g.rgbBlue);
    EXPECT_EQ(d.ToImage().pixel(0, 0), qRgb(255, 255, 255));
}

TEST(DIB2, BumpAndGlyphEffects) {
    TDib2 dst;
    dst.SetSize(4, 4, 24);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            dst.SetPixel(x, y, 0x404040);
    TDib2 map;
    map.SetSize(2, 1, 24);
    map.SetPixel(0, 0, 0x808080); // grey 128: no change
    map.SetPixel(1, 0, 0xFFFFFF); // grey 255: +127
    // The map's grey shifts each channel by its distance from 128: 0x40 + 127 = 64 + 127 = 191, or
    // 0xBF.
    dst.DrawBump(0, 0, map, 1.0, 0xFF00FF, false);
    EXPECT_EQ(dst.Pixel(0, 0), 0x404040);
    EXPECT_EQ(dst.Pixel(1, 0), 0xBFBFBF);

    // A strip of three 1-pixel-high glyphs: grey 130, 140, 150.
    TDib2 strip;
    strip.SetSize(1, 3, 24);
    strip.GlyphCount = 3;
    for (int i = 0; i < 3; ++i)
        strip.SetPixel(0, i, 0x010101 * (130 + 10 * i));
    // The result starts from the colour argument and not from the pixel already there: grey 130
    // adds 2, turning 0x000010 into 0x020212. In the later call glyph 3, grey 150, adds 22 (0x16)
    // and gives 0x161626.
    dst.DrawGlyphBump(3, 3, strip, 0, 0x000010, 0xFF00FF, false); // 0 counts as glyph 1
    EXPECT_EQ(dst.Pixel(3, 3), 0x020212);
    dst.DrawGlyphBump(3, 3, strip, 9, 0x000010, 0xFF00FF, false); // beyond: the last glyph
    EXPECT_EQ(dst.Pixel(3, 3), 0x161626);

    TDib2 src;
    src.SetSize(1, 1, 24);
    src.SetPixel(0, 0, 0x0000C8);
    dst.SetPixel(2, 2, 0x000064);
    // Half of each side: 200 * 0.5 + 100 * 0.5 = 150, or 0x96.
    dst.DrawAlpha(2, 2, src, 0.5, 0xFF00FF);
    EXPECT_EQ(dst.Pixel(2, 2), 0x000096);
}

TEST(DIB2, PaintsAndDrawsThroughQPainter) {
    TDib2 d;
    d.SetSize(8, 8, 8);
    // A red ramp in which index equals intensity, so painting QColor(200, 0, 0) must store index
    // 200.
    for (int i = 0; i < 256; ++i)
        d.ColorTable[i] = TRGBQuad{0, 0, uint8_t(i), 0};
    d.UpdatePalette();
    d.Paint([](QPainter& p) { p.fillRect(0, 0, 8, 8, QColor(200, 0, 0)); });
    EXPECT_EQ(d.Pixel(3, 3), 200);
    QImage out(16, 16, QImage::Format_RGB32);
    QPainter p(&out);
    d.Draw(p, QRect(0, 0, 16, 16));
    p.end();
    EXPECT_EQ(out.pixel(15, 15), qRgb(200, 0, 0));
}

} // namespace
