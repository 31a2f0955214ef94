#pragma once
// A file opened shared by several workstations, with byte-range locks of its own open handle
// (open-file-description locks: two handles of one process exclude each other like two processes).
// Waits for another holder's lock sleep between tries, give up after a time limit and can be
// cancelled by the caller's hook; what gave up is reported as an Exception with a Turkish text.
#include "platform/types/Exception.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace EskiDosya {

// How long to wait for another holder and how to ask whether to go on waiting. Bekle is called
// between tries with the milliseconds waited so far; false cancels the wait.
struct TBeklemeAyari {
    int ZamanAsimiMs = 15000;
    int AraMs = 5;
    std::function<bool(int)> Bekle;
};

// The wait was given up: timed out or cancelled.
class EBeklemeBitti : public Exception {
public:
    EBeklemeBitti(const QString& mesaj, bool iptal) : Exception(mesaj), Iptal(iptal) {}
    bool Iptal;
};

// The path of an existing file whose name differs from the one given only in letter case (files
// copied from the older edition's shared folders come in any case), or the given path when there
// is none or when it exists as given.
QString DosyaBul(const QString& yol);

class TPaylasimliDosya {
public:
    TPaylasimliDosya() = default;
    ~TPaylasimliDosya() { Kapat(); }
    TPaylasimliDosya(const TPaylasimliDosya&) = delete;
    TPaylasimliDosya& operator=(const TPaylasimliDosya&) = delete;

    // Opens for reading and writing (Olustur: created, emptied when it exists). False when the
    // system refuses; Hata() then holds its reason.
    bool Ac(const QString& yol, bool olustur = false);
    void Kapat();
    bool Acik() const { return fFd >= 0; }
    const QString& Yol() const { return fYol; }
    QString Hata() const { return fHata; }

    int64_t Boyut() const;
    bool BoyutAyarla(int64_t boyut);

    // Plain positioned reads and writes; the count actually moved, −1 on a system error.
    int64_t Oku(int64_t konum, void* hedef, int64_t adet) const;
    int64_t Yaz(int64_t konum, const void* kaynak, int64_t adet);

    // Exclusive lock of [konum, konum + adet) for this handle: true when taken, false when another
    // handle holds a part of it; a system error other than that throws.
    bool KilitDene(int64_t konum, int64_t adet);
    void KilitBirak(int64_t konum, int64_t adet);
    // Whether another handle holds an exclusive lock over a part of the range.
    bool BaskasiKilitli(int64_t konum, int64_t adet) const;

    // Takes the lock, waiting for another holder as the setting says; throws EBeklemeBitti.
    void KilitAl(int64_t konum, int64_t adet, const TBeklemeAyari& ayar);
    // Reads once no other handle holds the bytes, waiting as the setting says; throws EBeklemeBitti.
    int64_t BekleyerekOku(int64_t konum, void* hedef, int64_t adet, const TBeklemeAyari& ayar) const;

private:
    int fFd = -1;
    QString fYol;
    QString fHata;
};

// One wait of a loop: sleeps, then answers whether to try again; throws EBeklemeBitti with the
// text of the timeout (Neden names what is waited for) or of the cancel.
class TBekleyici {
public:
    TBekleyici(const TBeklemeAyari& ayar, QString neden);
    void BirDahaBekle();

private:
    const TBeklemeAyari& fAyar;
    QString fNeden;
    int64_t fBaslangic;
};

} // namespace EskiDosya
