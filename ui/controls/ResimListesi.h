#pragma once
// A numbered list of named pictures; the spreadsheet grid draws cell pictures from it by number.
#include "platform/types/Exception.h"
#include "ui/controls/KitTipleri.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <memory>

class QPainter;

inline constexpr TColor clNone = 0x1FFFFFFF;

// A list index outside the list.
class EListError : public Exception {
public:
    using Exception::Exception;
};

class TXResim {
public:
    TXResim() = default;
    // The picture; setting copies it, a null picture is ignored.
    const QImage& Resim() const { return fResim; }
    void SetResim(const QImage& Value);
    QString DosyaAdi;
    // Transparency and pixel format are the picture's when there is one.
    bool Gecirgen() const { return fGecirgen; }
    void SetGecirgen(bool Value) { fGecirgen = Value; }
    TColor GecirgenRenk() const { return fGecirgenRenk; }
    void SetGecirgenRenk(TColor Value) { fGecirgenRenk = Value; }
    QImage::Format ResimTipi() const { return fResim.isNull() ? fResimTipi : fResim.format(); }
    void SetResimTipi(QImage::Format Value);
    void Assign(const TXResim& Source);
    // Draws the picture, or the file DosyaAdi read afresh; nothing when neither exists.
    void Ciz(QPainter& Canvas, int X, int Y) const;

private:
    QImage fResim;
    bool fGecirgen = false;
    TColor fGecirgenRenk = clNone;
    QImage::Format fResimTipi = QImage::Format_Invalid;
};

class TResimListesi : public QObject {
    Q_OBJECT
public:
    explicit TResimListesi(QObject* owner = nullptr) : QObject(owner) {}
    int Count() const { return int(fResimler.size()); }
    TXResim& Add();
    TXResim& Items(int i);                         // EListError outside the list
    void SetResimler(const TResimListesi& Source); // copies the items
    void Clear() { fResimler.clear(); }
    // Draws picture ResimNo (from 0) with its top-left corner at (X, Y).
    void Ciz(QPainter& Canvas, int X, int Y, int ResimNo) const;

private:
    QList<std::shared_ptr<TXResim>> fResimler;
};
