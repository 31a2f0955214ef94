/*
 * Keeps pictures in an indexed list and paints one by number, from memory or from its file when no
 * picture is held. The list stores shared pointers, so references returned by Add and Items stay
 * valid while it grows, but not after Clear or SetResimler unless the picture is held elsewhere.
 */
#include "ui/controls/ResimListesi.h"

#include <QFileInfo>
#include <QPainter>

void TXResim::SetResim(const QImage& Value) {
    if (Value.isNull()) return;
    fResim = Value.copy();
}

void TXResim::SetResimTipi(QImage::Format Value) {
    fResimTipi = Value;
    if (!fResim.isNull() && Value != QImage::Format_Invalid) fResim = fResim.convertToFormat(Value);
}

// A source without a picture leaves the current one in place. SetResimler assigns to new items, so
// nothing old remains there.
void TXResim::Assign(const TXResim& Source) {
    fGecirgen = Source.fGecirgen;
    fGecirgenRenk = Source.fGecirgenRenk;
    DosyaAdi = Source.DosyaAdi;
    if (!Source.fResim.isNull()) fResim = Source.fResim.copy();
}

void TXResim::Ciz(QPainter& Canvas, int X, int Y) const {
    QImage resim = fResim;
    if (resim.isNull()) {
        if (DosyaAdi.isEmpty() || !QFileInfo::exists(DosyaAdi)) return;
        resim.load(DosyaAdi); // read at every drawing, as the file may change
        if (resim.isNull()) return;
    }
    if (fGecirgen) {
        // The transparent colour; none given: the bottom-left pixel's.
        const QRgb saydam =
            fGecirgenRenk == clNone ? resim.pixel(0, resim.height() - 1) : RenkQ(fGecirgenRenk).rgb();
        // With 32 bits per pixel a scan line can be read as QRgb values. The comparison ignores
        // alpha, and 0 makes a matching pixel fully transparent.
        resim = resim.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < resim.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(resim.scanLine(y));
            for (int x = 0; x < resim.width(); ++x)
                if ((row[x] & 0xFFFFFF) == (saydam & 0xFFFFFF)) row[x] = 0;
        }
    }
    Canvas.drawImage(X, Y, resim);
}

TXResim& TResimListesi::Add() {
    fResimler.append(std::make_shared<TXResim>());
    return *fResimler.back();
}

TXResim& TResimListesi::Items(int i) {
    if (i < 0 || i >= fResimler.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return *fResimler[i];
}

void TResimListesi::SetResimler(const TResimListesi& Source) {
    // Clearing first would empty the source too.
    if (&Source == this) return;
    fResimler.clear();
    for (const auto& r : Source.fResimler)
        Add().Assign(*r);
}

void TResimListesi::Ciz(QPainter& Canvas, int X, int Y, int ResimNo) const {
    if (ResimNo < 0 || ResimNo >= fResimler.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(ResimNo));
    fResimler[ResimNo]->Ciz(Canvas, X, Y);
}
