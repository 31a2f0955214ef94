#pragma once
// A file search over a folder tree by name masks, with unwanted names, size limits and a text the
// file must contain. It runs in the calling thread and lets the application handle its events
// between files, so that a stop button can end a long search. Folders reached twice (through
// symbolic links) are walked once.
#include "platform/types/DateTime.h"

#include <QElapsedTimer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QObject;

// One found file.
struct TDosyaListesiOgesi {
    QString Klasor;         // ends with the separator
    QString DosyaAdi;       // without the folder
    double Tarih = 0;       // the packed date and time of the file (DOS form), not a day number
    int32_t Boyut = 0;      // the size in bytes (low 32 bits)
    uint32_t OzNitelik = 0; // read-only 0x01, hidden 0x02, folder 0x10, archive 0x20
};

class TDosyaListesi {
public:
    int Count() const { return int(fOgeler.size()); }
    TDosyaListesiOgesi& operator[](int i) { return fOgeler.at(size_t(i)); }
    const TDosyaListesiOgesi& operator[](int i) const { return fOgeler.at(size_t(i)); }
    TDosyaListesiOgesi& Add() { return fOgeler.emplace_back(); }
    void Clear() { fOgeler.clear(); }
    // Another list takes over the items; a text list is cleared and gets folder + name per file.
    void AssignTo(TDosyaListesi& Hedef) const { Hedef.fOgeler = fOgeler; }
    void AssignTo(QStringList& Hedef) const;
    // Appends folder + name per file; nothing for none.
    void AddTo(QStringList* Hedef) const;

private:
    std::vector<TDosyaListesiOgesi> fOgeler;
};

class TDosyaAra {
public:
    using TKlasorEvent = std::function<void(TDosyaAra* Sender, const QString& Klasor)>;
    using TDosyaEvent =
        std::function<void(TDosyaAra* Sender, const QString& Klasor, TDosyaListesiOgesi& Dosya)>;
    using TIcindeAraEvent =
        std::function<void(TDosyaAra* Sender, const QString& Klasor, const QString& Dosya)>;
    using TNotifyEvent = std::function<void(TDosyaAra* Sender)>;

    TKlasorEvent Klasor;
    TDosyaEvent Dosya;
    TIcindeAraEvent IcindeAraniyor;
    TNotifyEvent Basladi, Bitti;

    QString BaslamaYeri; // empty: the user's home folder
    bool Bekle = false;  // true: the application's events are not handled during the search
    bool Ariyor() const { return fAriyor; }
    bool AltKlasorler = false;
    // Subfolders that are links to places outside the start folder are not walked.
    bool BaslamaYeriIcinde = false;
    QString IcindeAranacak;
    int32_t BoyutEnAz = 0; // 0 or less: no limit
    int32_t BoyutEnFazla = 0;
    bool BuyukKucukHarf = true; // the in-file text ignores the case of a to z
    const QStringList& DosyaTuru() const { return fDosyaTuru; }
    void SetDosyaTuru(const QStringList& v) { fDosyaTuru = v; }
    const QStringList& IstenmeyenDosyalar() const { return fIstenmeyen; }
    void SetIstenmeyenDosyalar(const QStringList& v) { fIstenmeyen = v; }
    TDosyaListesi DosyaListesi;

    // Runs a whole search and returns when it has ended.
    void Basla();
    // Asks a running search to stop at its next file or folder.
    void Bitir() { fDurdur = true; }
    // The time the last search took (so far, while one runs).
    TDateTime Sure() const;
    // A position of 1 or more when the file holds Metin at or after Baslangic (bytes); else 0.
    int64_t DosyaIcindeAra(const QString& DosyaAdi, const QString& Metin, int64_t Baslangic);

private:
    void KlasorTara(const QString& Klasor);
    void KlasordekiDosyalar(const QString& Klasor);
    void Bekleme();

    bool fAriyor = false;
    bool fDurdur = false;
    QStringList fDosyaTuru, fIstenmeyen;
    QElapsedTimer fSaat;
    int64_t fBitisMs = -1;
    QSet<QString> fGezilen; // canonical paths of the folders walked
    QString fBaslamaGercek; // the canonical start folder, with the separator
};

// Helpers of the mask matching.
QString KlasorSonunaBoluEkle(const QString& Yol);
QString UzantiNoktasiniAt(const QString& Uzanti);
// The first 1-based place where the pattern lies over the text ("?" and "*" match any one
// character); 0 when none.
int JokerliKonum(const QString& Desen, const QString& Metin);
// "*" at an end stands for any run, inside for one character.
bool JokerliEslesir(const QString& Metin, const QString& Desen);
// Name and extension matched each on its own; a mask without an extension takes any.
bool DosyaAdiMaskeyeUyar(const QString& DosyaAdi, const QString& Maske);
