#pragma once
// One declaration of a grid's columns for the lists and the work-area frames: the field a column
// shows, its caption, value type, visibility, width, display format, footer summary, band, a setup
// routine of its own (a lookup list, a display text) and whether it is typed into. A screen lists
// its columns in a table; the kit makes them, named after the view (grListe + field), read-only
// unless declared otherwise. A screen of several kinds (income or expense, bank or cash) keeps one
// table: a row may name the kinds that have it.
#include "platform/ui/GridTableView.h"
#include "platform/ui/TreeList.h"

#include <QList>
#include <QString>
#include <span>

namespace MurvaExpress {

struct TListeSutunu {
    const char* Alan;
    const char16_t* Baslik;
    const char* Tur = "String"; // "": the grid's own value type
    bool Gorunur = true;
    bool Alansiz = false; // a column of the screen's own (the row number …), read from no field
    int Genislik = 0;     // pixels; 0: the view's default (a list: the caption's width, at least 120)
    const char* Bicim = nullptr;
    TcxSummaryKind Toplam = skNone;
    const char* ToplamBicimi = nullptr;
    bool Altlik = false; // a footer cell even without a summary (the screen writes it)
    int Bant = -1;
    void (*Hazirla)(TcxGridColumn*) = nullptr; // lookups, display texts
    int Etiket = 0;          // the column's Tag: a free statement fetches it always (1) or never (3)
    bool Duzenlenir = false; // typed into where the view edits; else read-only
    unsigned Turler = 0;     // the screen's kinds that have the column (SutunTurleri); 0: every kind
};

// The kinds a row belongs to, from the screen's kind numbers (0 to 31): SutunTurleri(htGider).
template <class... T> constexpr unsigned SutunTurleri(T... Tur) {
    return (0u | ... | (1u << unsigned(Tur)));
}

struct TSutunKurulumu {
    QString Onek = {};    // the columns' names: Onek + field (null: the view's name; "": the field alone)
    int EnAzGenislik = 0; // > 0: an undeclared width is the caption's, at least this
    int Tur = -1;         // >= 0: the screen's kind; the rows of other kinds are not made
    // false: a declared width is kept as declared, below its caption's too (a view that spreads its
    // columns over its own width, where the widths are shares)
    bool BaslikSigsin = true;
    bool NumarayaGore = false; // numbered runs: each number's columns together (KOD, OZEL_KOD, KOD2, …)
    // the columns named by their place among those made, from 0: Onek + field + 0, 1, … (a view over a
    // model whose columns are known by their place)
    bool SirayaGoreAd = false;
};

// Whether the row is made on a screen of the kind (Tur < 0: every row).
constexpr bool TurunSutunu(const TListeSutunu& Sutun, int Tur) {
    return Tur < 0 || Sutun.Turler == 0 || (Sutun.Turler >> unsigned(Tur) & 1u) != 0;
}

// Makes the declared columns of the kind on the view in order (with the footer when a column sums)
// and returns them in the same order.
QList<TcxGridColumn*> SutunlariKur(TcxGridTableView* View, std::span<const TListeSutunu> Sutunlar,
                                   const TSutunKurulumu& Kurulum = {});

// A tree list's columns from the same rows, in order: name (the prefix, null: the tree's name, and the
// field), caption, value type, visibility, width as declared, display format, tag and typing. Footers,
// bands and setup routines are the grid's own: a tree's row declares none.
QList<TcxTreeListColumn*> SutunlariKur(TcxTreeList* Agac, std::span<const TListeSutunu> Sutunlar,
                                       const TSutunKurulumu& Kurulum = {});

// A run of numbered columns declared once ("Özel Kod 1" to "Özel Kod 10"): the field and the caption
// hold %1 for the number, counted from 1; the rest is every column's.
struct TNumaraliSutunlar {
    TListeSutunu Sutun;
    int Sayi;
    const char* IlkAlan = nullptr; // the first one's field, where it carries no number
};

// Makes the runs on the view in order, each column after the one before (or, by the set-up, the
// first of every run, then the second of every run …), and returns them in the order made.
QList<TcxGridColumn*> NumaraliSutunlariKur(TcxGridTableView* View,
                                           std::span<const TNumaraliSutunlar> Sutunlar,
                                           const TSutunKurulumu& Kurulum = {});

// A frame keeps its columns as members: each row names the member that receives its column (a
// row of another kind leaves its member as it is).
template <class F> struct TUyeSutunu {
    TcxGridColumn* F::*Uye;
    TListeSutunu Sutun;
};

template <class F, size_t N>
QList<TcxGridColumn*> SutunlariKur(F& Cerceve, TcxGridTableView* View, const TUyeSutunu<F> (&Sutunlar)[N],
                                   const TSutunKurulumu& Kurulum = {}) {
    QList<TListeSutunu> tanimlar;
    QList<TcxGridColumn * F::*> uyeler;
    tanimlar.reserve(qsizetype(N));
    uyeler.reserve(qsizetype(N));
    for (const TUyeSutunu<F>& s : Sutunlar)
        if (TurunSutunu(s.Sutun, Kurulum.Tur)) {
            tanimlar << s.Sutun;
            uyeler << s.Uye;
        }
    const QList<TcxGridColumn*> sutunlar = SutunlariKur(View, tanimlar, Kurulum);
    for (qsizetype i = 0; i < sutunlar.size(); ++i)
        if (uyeler[i]) Cerceve.*(uyeler[i]) = sutunlar[i];
    return sutunlar;
}

} // namespace MurvaExpress
