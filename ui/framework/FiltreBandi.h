#pragma once
// The filter band of a screen: one row per criterion, declared in a table of the screen's own, made in
// order by the one builder the list base, the work-area frames and the report frame share. A row names
// its editor: a kind of the kit's (aeTarih a date range, aeOnay a check box, aeSecim a fixed list,
// aeMetin a line of text), a wing's own made by Olustur, or the screen's member that receives it (the
// editor of the member's type, made on the screen and set up further by the row's Hazirla); then its
// caption, its default, what a change of it does to the grid, and how it enters the query: the members
// of the engine's filter it fills and the print variable that shows it under the list's title. The band
// makes the editors in order, each in a group box of its caption (a check box carries its caption
// itself; a row without one stands alone). A row of a named group is a line of that group's form
// instead (the group made on its first row): its caption the line's label (none: the editor fills the
// line), aeTarih there one date; a line may stand to the right of the line before it, or with it in a
// box of their own. A row may also place an editor the screen holds in an array (Oge), or be a
// dialog's standard buttons (DugmeKutusuSatiri).
#include "platform/types/DateTime.h"
#include "ui/framework/AlanTanimlari.h"

#include <QHash>
#include <QList>
#include <QString>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class QToolButton;
class QWidget;
class TcxButtonEdit;
class TcxComboBox;
class TcxCurrencyEdit;
class TcxDateEdit;
class TcxImageComboBox;
class TcxLabel;
class TcxMemo;
class TcxSpinEdit;
class TcxTextEdit;
namespace KodGirisi {
class TvxKodEdit;
}

namespace MurvaExpress {

class TvxCurrencyEdit;
class TvxDateEdit;
class TvxLabel;
class TvxTarihAraligi;
class TvxTextEdit;

// What a change of the criterion does to the grid: empties it until the list is prepared again,
// nothing, or draws it again (a colouring that reads the criterion).
enum TFiltreDegisimi : uint8_t { fdTemizle, fdYok, fdCiz };

enum TFiltreBayragi : unsigned {
    fbKisa = 1,        // aeTarih: only the first seven periods, without the recent days and months
    fbGizli = 2,       // hidden until the screen shows it
    fbYanina = 4,      // a line of a group: to the right of the line before it (a range's end)
    fbBaslikSolda = 8, // a check box of a group: its caption is the line's label, not its own text
    fbBosEtiket = 16,  // a line of a group without a caption: an empty label beside it, as a form's line
    fbGenis = 32,      // with fbYanina: takes the room the line leaves (a code's name beside the code)
    // a line of a group: in the field of the line before, whose editor stood alone and now stands in
    // the label column (a check box beside a check box)
    fbYanAlana = 64,
    fbEsit = 128, // with fbYanina: the line's editors share its room evenly (two quantities side by side)
    fbDuz = 256,  // a button without its frame, as a link
    fbSonaBosluk = 512, // with fbYanina: the room the line leaves stays empty after it
    fbHazir = 1024,     // Uye: the screen made the member's editor already; the band only places it
    // with fbYanina: the two editors in a box of their own without margins, the second taking the room
    // left (a form's side-by-side pair, as a code with its name beside it)
    fbKutuda = 2048,
    // with fbYanina (fbKutuda too): the editor of the line before takes the room the line leaves (a
    // value with its buttons after it)
    fbIlkGenis = 4096,
};

// A row without a default: the editor keeps what it was made with (or what Hazirla gave it).
inline constexpr int VarsayilanYok = INT_MIN;

// The screen's member a row's editor is handed to (none: the band keeps the editor itself).
template <class F>
using TFiltreUyesi =
    std::variant<std::monostate, QComboBox * F::*, QCheckBox * F::*, QLineEdit * F::*, TcxLabel * F::*,
                 TcxButtonEdit * F::*, TcxImageComboBox * F::*, KodGirisi::TvxKodEdit * F::*,
                 TvxTarihAraligi * F::*, TvxDateEdit * F::*, QSpinBox * F::*, QDoubleSpinBox * F::*,
                 QLabel * F::*, TcxComboBox * F::*, TcxDateEdit * F::*, QDateEdit * F::*, QTimeEdit * F::*,
                 TvxCurrencyEdit * F::*, QToolButton * F::*, TcxTextEdit * F::*, TcxCurrencyEdit * F::*,
                 TcxSpinEdit * F::*, QPushButton * F::*, TvxTextEdit * F::*, TvxLabel * F::*, TcxMemo * F::*,
                 QPlainTextEdit * F::*>;

// F is the class whose members the row fills: the engine's filter (its values, by Doldur) or the
// screen (its editors, as the band makes them).
template <class F> struct TFiltreSatiri {
    TAlanEditorTuru Editor = aeMetin;
    TFiltreUyesi<F> Uye = {};         // in place of Editor: the member that receives it, of its type
    const char16_t* Grup = nullptr;   // a line of this group's form; none: a group of its own
    const char16_t* Baslik = nullptr; // the group's caption, a check box's text; none: alone
    const char* Ad = nullptr;         // the editor's name; none: unnamed
    // A date range: its period (TvxTarihAraligiDonemi); a list: the item whose value it is where the
    // items carry values, else the item at that place; a check box: checked when not 0.
    int Varsayilan = VarsayilanYok;
    const char16_t* Secenekler = nullptr; // a list: "A;B;C", or "value=text;value=text" (whole numbers)
    int Uzunluk = 0;                      // a code or a text: at most this many characters; 0: no limit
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
    void (*Hazirla)(F&) = nullptr; // Uye: sets the member's editor up before its default is given
    // A button of its caption in place of Editor's (Uye none): what a click does on the screen.
    void (*Tiklaninca)(F&) = nullptr;
    const char16_t* Ipucu = nullptr; // the editor's tool tip
    int Genislik = 0;                // > 0: the editor's fixed width in pixels
    unsigned Turler = 0;             // the screen's kinds that have the row (SutunTurleri); 0: every kind
    // In place of Uye: an editor the screen made already and holds, which the band only places: an
    // element of an array member (UyeOgesi), or a member of a kind the rows do not name.
    QWidget* (*Oge)(F&) = nullptr;
};

// A row's Oge: the editor at place I of the screen's array member Dizi.
template <class F, auto Dizi, std::size_t I> QWidget* UyeOgesi(F& Ekran) {
    return (Ekran.*Dizi)[I];
}

// A date-range row: its caption, its period (TvxTarihAraligiDonemi), the filter's first and last
// dates, the print variable of its value and its flags.
template <class F>
constexpr TFiltreSatiri<F> TarihAraligiSatiri(const char16_t* Baslik, int Varsayilan, TDateTime F::*Baslangic,
                                              TDateTime F::*Bitis, const char* Degisken = nullptr,
                                              unsigned Bayraklar = 0) {
    TFiltreSatiri<F> s;
    s.Editor = aeTarih;
    s.Baslik = Baslik;
    s.Varsayilan = Varsayilan;
    s.Bayraklar = Bayraklar;
    s.Baslangic = Baslangic;
    s.Bitis = Bitis;
    s.Degisken = Degisken;
    return s;
}

class TFiltreBandi {
public:
    // The editors are made on Sahip and laid out on Yerlesim, after what it holds.
    TFiltreBandi(QWidget* Sahip, QLayout* Yerlesim);

    // The declared rows in order; their editors are found by their rows. Ekran receives the editors
    // of the rows that name its members. Tur >= 0: the screen's kind; the rows of other kinds are left
    // out.
    template <class F>
    void Kur(std::span<const TFiltreSatiri<F>> Satirlar, F* Ekran = nullptr, int Tur = -1) {
        for (const TFiltreSatiri<F>& s : Satirlar)
            if (Tur < 0 || s.Turler == 0 || (s.Turler >> unsigned(Tur) & 1u) != 0) Ekle(&s, s, Ekran);
    }
    // One row; Anahtar finds its editor again (a row of a screen's table: the row itself).
    template <class F> QWidget* Ekle(const void* Anahtar, const TFiltreSatiri<F>& Satir, F* Ekran = nullptr) {
        QWidget* e = nullptr;
        if (Ekran && Satir.Oge) {
            e = Satir.Oge(*Ekran);
            if (Satir.Hazirla) Satir.Hazirla(*Ekran);
        } else if (Ekran && Satir.Uye.index() != 0) {
            e = std::visit(
                [&](auto Uye) -> QWidget* {
                    if constexpr (std::is_same_v<decltype(Uye), std::monostate>)
                        return nullptr;
                    else
                        return UyeEditoru(Ekran->*Uye, Satir.Bayraklar & fbHazir);
                },
                Satir.Uye);
            if (Satir.Hazirla) Satir.Hazirla(*Ekran);
        }
        e = Yerlestir(Anahtar,
                      {Satir.Editor, Satir.Grup, Satir.Baslik, Satir.Ad, Satir.Varsayilan, Satir.Secenekler,
                       Satir.Uzunluk, Satir.Bayraklar, Satir.Degisince, Satir.Degisken, Satir.Olustur,
                       Satir.Tiklaninca != nullptr, Satir.Ipucu, Satir.Genislik},
                      e);
        if (Satir.Tiklaninca && Ekran) Tiklaninca(e, [Is = Satir.Tiklaninca, Ekran] { Is(*Ekran); });
        return e;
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

    // The lines of the group go on Form (a page of the screen's own) in place of a group box's.
    void GrupFormu(const QString& Grup, QFormLayout* Form) { fGruplar.insert(Grup, Form); }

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
    // What the band reads of a row, whatever class it fills.
    struct TSatir {
        TAlanEditorTuru Editor;
        const char16_t* Grup;
        const char16_t* Baslik;
        const char* Ad;
        int Varsayilan;
        const char16_t* Secenekler;
        int Uzunluk;
        unsigned Bayraklar;
        TFiltreDegisimi Degisince;
        const char* Degisken;
        QWidget* (*Olustur)(QWidget*);
        bool Dugme;
        const char16_t* Ipucu;
        int Genislik;
    };
    // A button row's click.
    void Tiklaninca(QWidget* Dugme, std::function<void()> Is);
    // The row's editor (Editor: a member's, already made) set up, named and placed.
    QWidget* Yerlestir(const void* Anahtar, const TSatir& Satir, QWidget* Editor);
    // A member's editor of its type, made on the band's owner (Hazir: the one it holds, when it holds
    // one).
    template <class E> QWidget* UyeEditoru(E*& Editor, bool Hazir);
    QWidget* TurEditoru(QWidget* Sahip, const TSatir& Satir, bool Satirda);
    void Ayarla(QWidget* Editor, const TSatir& Satir);
    // Its name, tool tip and fixed width, whoever made it.
    static void Adlandir(QWidget* Editor, const TSatir& Satir);
    // Editor to the right of the form's last line (Esit: the line's editors stretched alike; IlkGenis: the
    // first of them takes the room; Bosluk: the room left empty after it); false where there is none to
    // stand by.
    static bool Yanina(QFormLayout* Form, QWidget* Editor, int Uzama, bool Esit, bool IlkGenis, bool Bosluk);
    // Editor beside the lone editor of the form's last line, the two in a box of their own, Editor
    // taking the room left (IlkGenis: the first taking it); false where the last line is not one lone
    // editor.
    static bool Kutuya(QFormLayout* Form, QWidget* Editor, bool IlkGenis);
    // Editor in the field of the form's last line, that line's lone editor put in its label column;
    // false where the last line is not one lone editor.
    static bool YanAlana(QFormLayout* Form, QWidget* Editor);
    void Degisti(TFiltreDegisimi Ne);
    QWidget* fSahip;
    QLayout* fYerlesim;
    QHash<QString, QFormLayout*> fGruplar;
    QHash<const void*, QWidget*> fEditorler;
    QList<TvxTarihAraligi*> fTarihAraliklari;
    QList<int> fDonemler;
    QList<std::pair<QString, QWidget*>> fDegiskenler;
};

// A line of a group laid out with an editor the screen made itself (fbHazir): under its caption, on the
// kinds given (SutunTurleri; 0: every kind), nothing run when it changes.
template <class F>
constexpr TFiltreSatiri<F> HazirAlan(const char16_t* Grup, const char16_t* Baslik, TFiltreUyesi<F> Uye,
                                     unsigned Turler = 0, unsigned Bayraklar = 0) {
    return {.Uye = Uye,
            .Grup = Grup,
            .Baslik = Baslik,
            .Bayraklar = Bayraklar | fbHazir,
            .Degisince = fdYok,
            .Turler = Turler};
}

// A line of a group whose editor the band makes for the screen's member, in the order of the rows: under
// its caption, at most Uzunluk characters (a text or a code; 0: no limit), set up further by Hazirla,
// nothing run when it changes.
template <class F>
constexpr TFiltreSatiri<F> UyeAlani(const char16_t* Grup, const char16_t* Baslik, TFiltreUyesi<F> Uye,
                                    int Uzunluk = 0, unsigned Bayraklar = 0, void (*Hazirla)(F&) = nullptr) {
    return {.Uye = Uye,
            .Grup = Grup,
            .Baslik = Baslik,
            .Uzunluk = Uzunluk,
            .Bayraklar = Bayraklar,
            .Degisince = fdYok,
            .Hazirla = Hazirla};
}

// The dialog's standard buttons, "&Tamam" and "&İptal", in a button box made on Sahip: Tamam the
// dialog's default button, Enter pressing it and Esc the dialog's İptal, as a button box gives them.
QWidget* DugmeKutusu(QWidget* Sahip);

// A row that is the dialog's standard buttons (DugmeKutusu): a line of the group across its
// form, or without a group a row of its own after the rows before. The screen finds the box by its row
// (Editor<QDialogButtonBox>) and joins its accepted and rejected.
template <class F> constexpr TFiltreSatiri<F> DugmeKutusuSatiri(const char16_t* Grup = nullptr) {
    return {.Grup = Grup, .Degisince = fdYok, .Olustur = &DugmeKutusu};
}

} // namespace MurvaExpress
