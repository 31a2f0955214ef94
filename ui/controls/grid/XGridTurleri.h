#pragma once
// The grid's plain types: options, cell rectangles, the cell object, the column and row records,
// the calendar settings and the auto-save control record.
#include "ui/controls/AkilliAlan.h"
#include "ui/controls/Ayar.h"
#include "ui/controls/ResimListesi.h"
#include <QDate>
#include <QFont>

class TMurvaXGrid;

// The auto-save control record: 136 bytes as the control file holds it.
struct TOtomatikKayitFormati {
    bool KayitDurumu = true;
    int16_t FirmaYili = 0;
    QByteArray FirmaKodu; // up to 20 characters
    int8_t FisTipi = 0;
    QByteArray Tarih; // up to 13 characters
    long double FisNo = 0;
    QByteArray Aciklama; // up to 50 characters
    QByteArray KasaKodu; // up to 34 characters
    static constexpr int Boyut = 136;
    QByteArray Yaz() const;
    static TOtomatikKayitFormati Oku(const QByteArray& b);
};

enum TIzgaraTipi : uint8_t { itStandard, itXCell, itTakvim };

enum TMurvaXGridOzelligi : uint8_t {
    xoIzgaraCizgisi,
    xoSecimCercevesi,
    xoKursorOtomatikAtlama,
    xoSatirSec,
    xoDuzenlenebilir,
    xoKopyala,
    xoYapistir,
    xoSatirEkle,
    xoSatirSil,
    xoSiraNo,
    xoOtomatikSatirYuksekligi
};
// The option set, bit n for ordinal n (16 bits as stored).
using TMurvaXGridOzellikleri = uint16_t;
constexpr TMurvaXGridOzellikleri XO(TMurvaXGridOzelligi o) {
    return TMurvaXGridOzellikleri(1u << o);
}

enum THareketTipi : uint8_t { htSola, htSaga, htUste, htAlta, htSonrakine };
enum TYapistirmaTuru : uint8_t { ytYok, ytNormal, ytSatir, ytMetin };
enum TCerceveStili : uint8_t { xcSol, xcSag, xcUst, xcAlt, xcSolUstSagAlt, xcSolAltSagUst };
using TCerceve = uint8_t; // bit n for ordinal n
constexpr TCerceve XC(TCerceveStili s) {
    return TCerceve(1u << s);
}
constexpr TCerceve xcDortYan = XC(xcSol) | XC(xcSag) | XC(xcUst) | XC(xcAlt);
enum TSiralamaTipi : uint8_t { stMetin, stTarih, stSayi };
enum TOzellikTuru : uint8_t { otMetin, otListe, otDugme, otSpin };
using TOzellikTipi = uint8_t;
enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
// Draw state of a cell, bits as the string grid gives them.
using TGridDrawState = uint8_t;
constexpr TGridDrawState gdSelected = 1, gdFocused = 2, gdFixed = 4;

// A rectangle of cells, bounds included. Right/Bottom may be smaller than Left/Top when the
// anchor should sit at the far corner.
struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};
TGridRect GridRect(int x, int y, int x1, int y1);

// A colour channel shift: each of red, green, blue by Fark, clamped to 0..255; top byte dropped.
TColor RenkKaydir(TColor Renk, int Fark);

// Lenient number reading of cell texts: signs, parentheses and any of , . / : ; \ as the decimal
// separator; letters are dropped. Never fails (0).
double SayiMetniOku(const QString& Metin);
// The same cleaning, then a strict integer conversion; throws std::invalid_argument otherwise.
int TamsayiMetniOku(const QString& Metin);

// The font of the kit's cells: "MS Sans Serif" 8 pt mapped to an installed sans font.
QFont XGridVarsayilanFont();

// The cell object.
struct TAlan {
    bool Kullan = true;
    int CerceveKalinligi = 0;
    TCerceve Cerceve = xcDortYan;
    TColor CerceveRengiSol = 0, CerceveRengiSag = 0, CerceveRengiAlt = 0, CerceveRengiust = 0;
    TColor CerceveRengiIc = 0;
    TColor Renk = 0xFFFFFF;
    TAlignment HizaYatay = taLeftJustify;
    TTextLayout HizaDikey = tlTop;
    QFont Font = XGridVarsayilanFont();
    QColor FontRengi = Qt::black;
    int GrupBaskaniSatir = -1, GrupBaskaniSutun = -1;
    uint16_t GrupSag = 0, GrupAlt = 0;
    QString Formul;
    int ResimIndex = -1;
    int Aci = 0;
    bool KelimeBol = false;
    float KarakterAraligi = 0;
    bool GruptaMi() const { return GrupBaskaniSatir != -1; }
};

class TMurvaXGridSutun {
public:
    explicit TMurvaXGridSutun(TMurvaXGrid* grid, int index);
    TMurvaXGrid* Grid() const { return fGrid; }
    int Index() const { return fIndex; }
    QString Baslik() const;
    void setBaslik(const QString& s);
    int Width() const;
    void setWidth(int w);
    bool Gizli() const { return fGizli; }
    void setGizli(bool g);
    void setRenk(TColor c);
    void setYaziTipi(const QFont& f, QColor renk = Qt::black);
    void setHiza(TAlignment h);
    void AyarDegisti();
    void Assign(const TMurvaXGridSutun& o);

    TColor Renk;
    QFont YaziTipi;
    QColor YaziRengi = Qt::black;
    TAlignment Hiza = taLeftJustify;
    int Tag = 0, Tag1 = 0;
    QString TagStr;
    TSiralamaTipi SiralamaTipi = stMetin;
    TTextLayout ResimHizaDikey = tlCenter;
    TAlignment ResimHizaYatay = taCenter;
    TCerceve Cerceve = 0;
    int CizgiKalinligi = 1;
    TColor CizgiRengiSol, CizgiRengiSag, CizgiRengiUst, CizgiRengiAlt;
    int GercekGenislik = 64;

private:
    friend class TMurvaXGrid;
    friend class TXGridHucreler;
    friend class TXGridIslemler;
    friend class TXGridDosya;
    TMurvaXGrid* fGrid;
    int fIndex;
    bool fGizli = false;
};

struct TMurvaXGridSatir {
    int16_t GercekGenislik = 64;
    bool Gizli = false;
    int Tag = 0;
    TOzellikTipi OzelikTipi = 0;
    uint8_t AltSatir = 0;
    bool fAltSatirAcik = true;
};

// Settings of the calendar look (colours as $BBGGRR values).
struct TXTakvim {
    QDate Tarih = QDate::currentDate();
    bool Hafta = true;
    bool Dugmeler = true;
    QFont Font_Baslik = [] {
        QFont f = XGridVarsayilanFont();
        f.setBold(true);
        return f;
    }();
    QColor Font_BaslikRengi = Qt::white;
    QFont Font_GunIsimleri = Font_Baslik;
    QColor Font_GunIsimleriRengi = Qt::black;
    QFont Font_Hafta = XGridVarsayilanFont();
    TColor Font_HaftaRengi = 0x804000;
    TColor Renk_Baslik = 0xC08000;
    TColor Renk_Cizgi = 0xC0C0C0;
    TColor Renk_Cumartesi = 0xFFFFFF;
    TColor Renk_CumartesiFont = 0;
    TColor Renk_Pazar = 0xF4F4FF;
    TColor Renk_PazarFont = 0xFF;
    TColor Renk_Hafta = 0xF8F8F8;
    TColor Renk_DigerGunler = 0xC0C0C0;
    TColor Renk_GunIsimleri = 0xFFFFFF;
    int BaslikYuksekligi = 22;
};
