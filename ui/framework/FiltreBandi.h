#pragma once
// The filter band of a list: one row per criterion, declared in a table of the screen's own. A row
// names the editor (the kit's field editor kinds: aeTarih a date range, aeOnay a check box, aeSecim
// a fixed list, aeMetin a line of text), its caption, its default, what a change of it does to the
// grid, and how it enters the query: the members of the engine's filter it fills and the print
// variable that shows it under the list's title. The band makes the editors in order, each in a
// group box of its caption (a check box carries its caption itself; a row without one stands alone).
// A row of a named group is a line of that group's form instead (the group made on its first row):
// its caption the line's label, aeTarih there one date, and a wing's own editor made by Olustur.
#include "platform/types/DateTime.h"
#include "ui/framework/AlanTanimlari.h"

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

class QFormLayout;
class QLayout;
class QWidget;

namespace MurvaExpress {

class TvxTarihAraligi;

// What a change of the criterion does to the grid: empties it until the list is prepared again,
// nothing, or draws it again (a colouring that reads the criterion).
enum TFiltreDegisimi : uint8_t { fdTemizle, fdYok, fdCiz };

enum TFiltreBayragi : unsigned {
    fbKisa = 1,  // aeTarih: only the first seven periods, without the recent days and months
    fbGizli = 2, // hidden until the screen shows it
};

template <class F> struct TFiltreSatiri {
    TAlanEditorTuru Editor;
    const char16_t* Grup = nullptr;   // a line of this group's form; none: a group of its own
    const char16_t* Baslik = nullptr; // the group's caption, a check box's text; none: alone
    const char* Ad = nullptr;         // the editor's name; none: unnamed
    int Varsayilan = 0; // aeTarih: the first period; aeSecim: the item chosen; aeOnay: 1 checked
    const char16_t* Secenekler = nullptr; // aeSecim: "A;B;C"
    unsigned Bayraklar = 0;               // TFiltreBayragi values
    TFiltreDegisimi Degisince = fdTemizle;
    // How it enters the query: the filter's members it fills.
    TDateTime F::*Baslangic = nullptr;             // aeTarih
    TDateTime F::*Bitis = nullptr;                 // aeTarih
    bool F::*Onay = nullptr;                       // aeOnay
    int F::*Sira = nullptr;                        // aeSecim: the item's place
    QString F::*Metin = nullptr;                   // aeSecim: the item's text; aeMetin: the text trimmed
    const char* Degisken = nullptr;                // the print variable of its value
    QWidget* (*Olustur)(QWidget* Sahip) = nullptr; // an editor of the wing's own in place of Editor's
};

class TFiltreBandi {
public:
    // The editors are made on Sahip and laid out on Yerlesim, after what it holds.
    TFiltreBandi(QWidget* Sahip, QLayout* Yerlesim);

    // One criterion; Anahtar finds its editor again (a row of a screen's table: the row itself).
    QWidget* Ekle(const void* Anahtar, TAlanEditorTuru Editor, const char16_t* Baslik, const char* Ad,
                  int Varsayilan, const char16_t* Secenekler, unsigned Bayraklar, TFiltreDegisimi Degisince,
                  const char* Degisken, const char16_t* Grup = nullptr,
                  QWidget* (*Olustur)(QWidget*) = nullptr);
    template <class F> void Kur(std::span<const TFiltreSatiri<F>> Satirlar) {
        for (const TFiltreSatiri<F>& s : Satirlar)
            Ekle(&s, s.Editor, s.Baslik, s.Ad, s.Varsayilan, s.Secenekler, s.Bayraklar, s.Degisince,
                 s.Degisken, s.Grup, s.Olustur);
    }
    // The editor of a row, of its kind (nullptr for a row the band did not make).
    template <class E, class F> E* Editor(const TFiltreSatiri<F>& Satir) const {
        return qobject_cast<E*>(fEditorler.value(&Satir));
    }
    // The filter with every row's members filled from its editor.
    template <class F> void Doldur(std::span<const TFiltreSatiri<F>> Satirlar, F& Filtre) const {
        for (const TFiltreSatiri<F>& s : Satirlar) {
            const QWidget* e = fEditorler.value(&s);
            if (!e) continue;
            if (s.Baslangic) Filtre.*s.Baslangic = Baslangic(e);
            if (s.Bitis) Filtre.*s.Bitis = Bitis(e);
            if (s.Onay) Filtre.*s.Onay = Isaretli(e);
            if (s.Sira) Filtre.*s.Sira = Sira(e);
            if (s.Metin) Filtre.*s.Metin = Metin(e);
        }
    }

    // The date ranges in order; each back on its declared period.
    const QList<TvxTarihAraligi*>& TarihAraliklari() const { return fTarihAraliklari; }
    void TarihleriSifirla();
    // The declared print variables with the texts of their editors, in order.
    QList<std::pair<QString, QString>> Degiskenler() const;
    // A change of a criterion, by what it does to the grid (fdYok never comes).
    std::function<void(TFiltreDegisimi)> OnDegisti;

    // The values of an editor of each kind.
    static TDateTime Baslangic(const QWidget* Editor);
    static TDateTime Bitis(const QWidget* Editor);
    static bool Isaretli(const QWidget* Editor);
    static int Sira(const QWidget* Editor);
    static QString Metin(const QWidget* Editor);
    // Start date, two blanks, end date (an empty date as empty text).
    static QString AralikMetni(TDateTime Bas, TDateTime Son);

private:
    void Degisti(TFiltreDegisimi Ne);
    QWidget* SatirEditoru(QWidget* Sahip, TAlanEditorTuru Editor, const char16_t* Baslik, int Varsayilan,
                          const char16_t* Secenekler, unsigned Bayraklar, TFiltreDegisimi Degisince,
                          bool Satir);
    QWidget* fSahip;
    QLayout* fYerlesim;
    QHash<QString, QFormLayout*> fGruplar;
    QHash<const void*, QWidget*> fEditorler;
    QList<TvxTarihAraligi*> fTarihAraliklari;
    QList<int> fDonemler;
    QList<std::pair<QString, QWidget*>> fDegiskenler;
};

} // namespace MurvaExpress
