#pragma once
// The grid's files: the grid text (layout and content) and its streams, the content format, and
// the auto-save journal with its control record.
#include "ui/controls/grid/XGridTurleri.h"
#include <QByteArray>
#include <QString>

class QIODevice;

class TXGridDosya {
public:
    explicit TXGridDosya(TMurvaXGrid* grid) : fGrid(grid) {}

    // The grid text (layout and content) as 8-bit text in the ANSI code page.
    QByteArray IzgaraMetni() const;
    // Reads a grid text into a new grid and takes it over only when it reads whole; a bad text
    // leaves this grid as it was and answers false with the reason in Hata.
    bool IzgaraMetniOku(const QByteArray& metin, QString* Hata = nullptr);
    bool StringStreamKaydet(QIODevice& Stream) const;
    bool StringStreamYukle(QIODevice& Stream, QString* Hata = nullptr);
    bool StreamKaydet(QIODevice& Stream) const;
    bool StreamYukle(QIODevice& Stream, QString* Hata = nullptr);
    bool DosyayaKaydet(const QString& DosyaAdi) const;
    bool DosyadanYukle(const QString& DosyaAdi, QString* Hata = nullptr);
    QByteArray IcerikMetni() const;
    bool IcerikMetniOku(const QByteArray& metin, QString* Hata = nullptr);
    bool IcerikKaydet(const QString& DosyaAdi) const;
    bool IcerikYukle(const QString& DosyaAdi, QString* Hata = nullptr);
    // Takes over the layout, records, texts and cell objects of another grid.
    void IcerigiAl(TMurvaXGrid& Kaynak);

private:
    TMurvaXGrid* fGrid;
};

class TXGridOtomatikKayit {
public:
    explicit TXGridOtomatikKayit(TMurvaXGrid* grid) : fGrid(grid) {}

    TOtomatikKayitFormati OtomatikKayitFormati;
    bool OtomatikYukleme = false;
    QString OtomatikKayitDosyasi() const { return fOtomatikKayitDosyasi; }
    void setOtomatikKayitDosyasi(const QString& Ad);
    QString OtomatikKayitKontrolDosyasi() const { return fOtomatikKayitKontrolDosyasi; }
    bool OtomatikKayitAcik() const { return fOtomatikKayit; }
    void OtomatikKayit_Basla();
    void OtomatikKayit_Bitir() { fOtomatikKayit = false; }
    void OtomatikKayit_Sil();
    // Replays the journal; a malformed line leaves the grid as it was and answers false.
    bool OtomatikKayit_Yukle(QString* Hata = nullptr);
    TOtomatikKayitFormati OtomatikKayit_Kontrol() const;
    void OtomatikKayit_KontrolDosyasiKayit(bool KayitYapildi);
    // Tells the screen of a change of the whole grid and writes the journal afresh.
    void DegisiklikBildir();
    // Adds a cell's new text to the journal.
    void AlanDegisikligiKaydet(int c, int r);

private:
    void TamKayitYaz();

    TMurvaXGrid* fGrid;
    bool fOtomatikKayit = false;
    QString fOtomatikKayitDosyasi, fOtomatikKayitKontrolDosyasi;
};
