#pragma once
// The work-area report screen: its command component, a band of filter groups over a read-only
// grid filled from the engine's rows, the grid printed by the command component with the screen's
// report variables, and a drill-down from a row. A screen declares its columns (TUyeSutunu) and
// its filter band (TUyeKriteri) in tables; the frame makes them in order and hands each to the
// member that receives it. What is left to the screen is its own rules: how the criteria reach
// its engine and what a row opens.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/types/Variant.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QColor>
#include <QHash>
#include <QMap>
#include <QString>
#include <climits>
#include <functional>
#include <span>
#include <variant>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class TcxImageComboBox;
class TcxImageComboBoxProperties;
class TcxButtonEdit;
class TcxLabel;
class TFlowLayout;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
class TvxTarihAraligi;
} // namespace MurvaExpress
namespace fb {
class Database;
}

namespace RaporCercevesi {

// The open firm-year database.
fb::Database& Veritabani();

// The message box's warning ("DİKKAT !") and a yes/no question answering true for "Evet"; a
// message whose rule names another picture (the problem, the danger) is shown with it.
void Uyari(const QString& Metin, const QString& Baslik = QStringLiteral("DİKKAT !"),
           Kitaplik::TMesajResmi Resim = Kitaplik::mrDikkat1);
bool Soru(const QString& Metin, const QString& Baslik, bool VarsayilanEvet = false,
          Kitaplik::TMesajResmi Resim = Kitaplik::mrSoru);
// Whether the user holds the right on the screen; a missing right is told in the message box.
// Actions of a screen that write outside its generic commands ask it when they run.
bool Yetkili(YetkiKontrol::TYetkiTuru Tur, const QString& Ekran);

// A colour halfway between two (upper accounts of the charts are drawn halfway to red or blue).
QColor OrtaRenk(const QColor& A, const QColor& B);

// The currency and document-currency columns of the kit's lists.
using KavData::BelgeParaSutunu;
using KavData::DovizCinsiSutunu;

// The stored files' "DOSYA TÜRÜ" column: one item per extension in its cells (".pdf"), shown
// with the desktop's icon and type name for a plain file of that type, or the extension itself
// when the desktop names none. Liste belongs to the screen and is refilled on every call.
void DosyaTurleriniDoldur(TcxGridColumn* Sutun, TcxImageComboBoxProperties& Liste);

inline constexpr int VarsayilanYok = INT_MIN;

// One criterion of the filter band: the captioned group it sits in (groups are made on first
// mention, in order), its caption in the group (none: the editor fills its row; a check box
// carries it as its own text) and what it starts with. The editor's kind is the member's.
struct TRaporKriteri {
    const char16_t* Grup;
    const char16_t* Baslik = nullptr;
    // A list: the item whose value it is; a date range: its period (TvxTarihAraligiDonemi); a
    // check box: checked when not 0.
    int Varsayilan = VarsayilanYok;
    // A list's items, "value=text;value=text" (the values whole numbers), or "text;text" (no values).
    const char16_t* Secenekler = nullptr;
    int Uzunluk = 0;       // a code or a text: at most this many characters; 0: no limit
    bool Temizler = false; // a change empties the grid (what it shows no longer answers the criteria)
    const char* EditorAdi = nullptr; // the editor's name, where something finds it by name
    bool Yanina = false;             // on the row of the criterion before it, to its right (a range's end)
    bool BaslikSolda = false;        // a check box: its caption is the row's label, not its own text
};

// The member a criterion's editor is handed to.
template <class F>
using TKriterUyesi =
    std::variant<QComboBox * F::*, QCheckBox * F::*, QLineEdit * F::*, TcxLabel * F::*, TcxButtonEdit * F::*,
                 TcxImageComboBox * F::*, KodGirisi::TvxKodEdit * F::*, MurvaExpress::TvxTarihAraligi * F::*,
                 MurvaExpress::TvxDateEdit * F::*, QSpinBox * F::*, QDoubleSpinBox * F::*, QLabel * F::*>;

// A screen keeps its criteria's editors as members: each row names its member and may set the
// editor up further (a list filled from the engine, a code's look-up) before its default is set.
template <class F> struct TUyeKriteri {
    TKriterUyesi<F> Uye;
    TRaporKriteri Kriter;
    void (*Hazirla)(F&) = nullptr;
};

class TRaporCercevesi : public TOlcekliFrame {
    Q_OBJECT
public:
    TRaporCercevesi(const QString& Baslik, const QString& RaporAdi, const TFrameKomutlari& Komutlar,
                    QWidget* Parent = nullptr);

    TFrameKontrol* FrameKontrol1 = nullptr;
    TcxGridTableView* Grid() const { return fGrid; }

    // A captioned group of filter editors in the band above the grid.
    QFormLayout* FiltreGrubu(const QString& Baslik);
    // The declared criteria, each editor made, handed to its member, set up, given its default
    // and placed in its group, in order.
    template <class F, size_t N> void KriterleriKur(F& Cerceve, const TUyeKriteri<F> (&Kriterler)[N]) {
        QHash<QString, QFormLayout*> gruplar;
        for (const TUyeKriteri<F>& k : Kriterler) {
            QWidget* e = std::visit([&](auto Uye) -> QWidget* { return EditorYap(Cerceve.*Uye); }, k.Uye);
            if (k.Hazirla) k.Hazirla(Cerceve);
            KriterYerlestir(e, k.Kriter, gruplar);
        }
    }

    // An account code with its title under it: left, the code is checked and its title shown; the
    // button picks one from the list; a change empties the grid. Unvan is read when they run.
    void CariSecimiBagla(KodGirisi::TvxKodEdit* Kod, TcxLabel* const& Unvan);

    // A column; Tur is the value type ("String", "Currency", "Float", "Integer", "Date").
    TcxGridColumn* Sutun(const QString& Ad, const QString& Baslik, const QString& Tur, bool Gorunur = true,
                         const QString& Bicim = QString(), int Bant = -1);
    void AltToplam(TcxGridColumn* Sutun, TcxSummaryKind Tur = skSum, const QString& Bicim = ParaBicimi);
    // The declared columns, each named after its field, in order.
    QList<TcxGridColumn*> SutunlariKur(std::span<const MurvaExpress::TListeSutunu> Sutunlar);
    template <class F, size_t N>
    QList<TcxGridColumn*> SutunlariKur(F& Cerceve, const MurvaExpress::TUyeSutunu<F> (&Sutunlar)[N]) {
        return MurvaExpress::SutunlariKur(Cerceve, fGrid, Sutunlar,
                                          {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
    }
    // The declared runs of numbered columns, each named after its field, in order.
    QList<TcxGridColumn*> NumaraliSutunlariKur(std::span<const MurvaExpress::TNumaraliSutunlar> Sutunlar);
    // Empties the grid (a filter changed).
    void Temizle();
    int SatirEkle();
    void Yaz(int Satir, TcxGridColumn* Sutun, const Variant& Deger);
    // The focused record's value of the column; Null when there is none.
    Variant Odaktaki(TcxGridColumn* Sutun) const;
    int OdaktakiSatir() const;

    // The report variables the print gets.
    std::function<QMap<QString, Variant>()> RaporDegiskenleri;
    // A double click or Enter on a row.
    std::function<void()> SatirAc;

    inline static const QString ParaBicimi = QStringLiteral(",0.00;-,0.00");

protected:
    bool eventFilter(QObject* Nesne, QEvent* Olay) override;

private:
    QWidget* EditorYap(QComboBox*& Editor);
    QWidget* EditorYap(QCheckBox*& Editor);
    QWidget* EditorYap(QLineEdit*& Editor);
    QWidget* EditorYap(TcxLabel*& Editor);
    QWidget* EditorYap(TcxButtonEdit*& Editor);
    QWidget* EditorYap(TcxImageComboBox*& Editor);
    QWidget* EditorYap(KodGirisi::TvxKodEdit*& Editor);
    QWidget* EditorYap(MurvaExpress::TvxTarihAraligi*& Editor);
    QWidget* EditorYap(MurvaExpress::TvxDateEdit*& Editor);
    QWidget* EditorYap(QSpinBox*& Editor);
    QWidget* EditorYap(QDoubleSpinBox*& Editor);
    QWidget* EditorYap(QLabel*& Editor);
    void KriterYerlestir(QWidget* Editor, const TRaporKriteri& Kriter, QHash<QString, QFormLayout*>& Gruplar);

    TFlowLayout* fFiltreler = nullptr;
    TcxGridTableView* fGrid = nullptr;
};

} // namespace RaporCercevesi
