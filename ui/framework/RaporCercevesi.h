#pragma once
// The work-area report screen: the filtered frame's shape (its command component, a band of filter
// groups over a read-only grid filled from the engine's rows, the grid printed by the command
// component with the screen's report variables) without a caption, over a banded grid, with a
// drill-down from a row on a double click or Enter. A screen declares its columns (TUyeSutunu) and
// its filter band (TFiltreSatiri rows naming its members) in tables; the frame makes them in order
// and hands each to the member that receives it; a criterion that says so empties the grid when it
// changes. What is left to the screen is its own rules: how the criteria reach its engine and what
// a row opens.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/types/Variant.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/FiltreliCerceve.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <functional>
#include <span>

// The band's editors are declared with its rows (FiltreBandi.h).
class TcxImageComboBoxProperties;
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

// An amount as a report cell holds it: zero is an empty cell.
Variant TutarHucresi(Currency Tutar);

// The currency and document-currency columns of the kit's lists.
using KavData::BelgeParaSutunu;
using KavData::DovizCinsiSutunu;

// The stored files' "DOSYA TÜRÜ" column: one item per extension in its cells (".pdf"), shown
// with the desktop's icon and type name for a plain file of that type, or the extension itself
// when the desktop names none. Liste belongs to the screen and is refilled on every call.
void DosyaTurleriniDoldur(TcxGridColumn* Sutun, TcxImageComboBoxProperties& Liste);

// The band's row and what it is declared with.
using MurvaExpress::fbBaslikSolda;
using MurvaExpress::fbYanina;
using MurvaExpress::fdTemizle;
using MurvaExpress::fdYok;
using MurvaExpress::TFiltreSatiri;
using MurvaExpress::VarsayilanYok;

// A row in the frame's first spelling, read as a TFiltreSatiri: the captioned group it sits in, its
// caption in the group, what it starts with, its length, whether a change empties the grid, its name,
// whether it stands to the right of the one before, and whether a check box's caption is the label.
struct TRaporKriteri {
    const char16_t* Grup;
    const char16_t* Baslik = nullptr;
    int Varsayilan = VarsayilanYok;
    const char16_t* Secenekler = nullptr;
    int Uzunluk = 0;
    bool Temizler = false;
    const char* EditorAdi = nullptr;
    bool Yanina = false;
    bool BaslikSolda = false;
};

template <class F> using TKriterUyesi = MurvaExpress::TFiltreUyesi<F>;

template <class F> struct TUyeKriteri {
    TKriterUyesi<F> Uye;
    TRaporKriteri Kriter;
    void (*Hazirla)(F&) = nullptr;
    constexpr TFiltreSatiri<F> Satir() const {
        return {.Uye = Uye,
                .Grup = Kriter.Grup,
                .Baslik = Kriter.Baslik,
                .Ad = Kriter.EditorAdi,
                .Varsayilan = Kriter.Varsayilan,
                .Secenekler = Kriter.Secenekler,
                .Uzunluk = Kriter.Uzunluk,
                .Bayraklar = (Kriter.Yanina ? unsigned(fbYanina) : 0u) |
                             (Kriter.BaslikSolda ? unsigned(fbBaslikSolda) : 0u),
                .Degisince = Kriter.Temizler ? fdTemizle : fdYok,
                .Hazirla = Hazirla};
    }
};

class TRaporCercevesi : public MurvaExpress::TFiltreliCerceve {
    Q_OBJECT
public:
    TRaporCercevesi(const QString& Baslik, const QString& RaporAdi, const TFrameKomutlari& Komutlar,
                    QWidget* Parent = nullptr);

    // The rows of the first spelling, each made as its TFiltreSatiri.
    template <class F, size_t N> void KriterleriKur(F& Cerceve, const TUyeKriteri<F> (&Kriterler)[N]) {
        for (const TUyeKriteri<F>& k : Kriterler)
            Bant().Ekle(&k, k.Satir(), &Cerceve);
    }

    // An account code with its title under it: left, the code is checked and its title shown; the
    // button picks one from the list; a change empties the grid. Unvan is read when they run.
    void CariSecimiBagla(KodGirisi::TvxKodEdit* Kod, TcxLabel* const& Unvan);

    using TFiltreliCerceve::SutunlariKur;
    void AltToplam(TcxGridColumn* Sutun, TcxSummaryKind Tur = skSum, const QString& Bicim = ParaBicimi);
    // The declared columns, each named after its field, in order.
    QList<TcxGridColumn*> SutunlariKur(std::span<const MurvaExpress::TListeSutunu> Sutunlar);
    // The declared runs of numbered columns, each named after its field, in order.
    QList<TcxGridColumn*> NumaraliSutunlariKur(std::span<const MurvaExpress::TNumaraliSutunlar> Sutunlar);
    inline static const QString ParaBicimi = QStringLiteral(",0.00;-,0.00");
};

} // namespace RaporCercevesi
