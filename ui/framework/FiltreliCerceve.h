#pragma once
// The shape of the work-area screens a wing fills from its engine's rows: the command component,
// the screen's caption, a row of filter groups (wrapping where the screen is narrow), and a
// read-only grid printed by the command component with the screen's report variables, searched
// by its find command and opening the focused row on a double click. A screen declares its filter
// band and its columns (the members that receive them in tables) and fills the rows itself. The
// report frame is this shape too, with the options it differs by.
#include "platform/types/Variant.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaFrames.h"

#include <QMap>
#include <QString>
#include <functional>
#include <memory>

class QFormLayout;
class TFlowLayout;
class QVBoxLayout;

namespace MurvaExpress {

// What a frame of this shape differs by.
struct TCerceveSecenekleri {
    bool Baslikli = true;        // the screen's caption in bold above the band
    bool Bantli = false;         // a grid of column bands
    bool OtomatikGonder = false; // the print is sent on without asking
    bool EnterAcar = false;      // Enter on a row opens it as a double click does
};

class TFiltreliCerceve : public TOlcekliFrame {
    Q_OBJECT
public:
    TFiltreliCerceve(const QString& Baslik, const QString& RaporAdi, const TFrameKomutlari& Komutlar,
                     QWidget* Parent = nullptr);
    TFiltreliCerceve(const TCerceveSecenekleri& Secenekler, const QString& Baslik, const QString& RaporAdi,
                     const TFrameKomutlari& Komutlar, QWidget* Parent = nullptr);
    ~TFiltreliCerceve() override;

    TFrameKontrol* FrameKontrol1 = nullptr;
    TcxGridTableView* Grid() const { return fGrid; }
    // A filter group of that caption after the ones before, its rows laid out as a form.
    QFormLayout* FiltreGrubu(const QString& Baslik);
    // The declared criteria, after the groups before; their editors are found by their rows.
    template <class F> void FiltreBandiKur(std::span<const TFiltreSatiri<F>> Satirlar) {
        fBant->Kur(Satirlar);
    }
    // The declared criteria whose editors go to the screen's members, each set up by its row.
    template <class F, size_t N> void FiltreBandiKur(F& Ekran, const TFiltreSatiri<F> (&Satirlar)[N]) {
        fBant->Kur(std::span<const TFiltreSatiri<F>>(Satirlar), &Ekran);
    }
    template <class E, class F> E* FiltreEditoru(const TFiltreSatiri<F>& Satir) const {
        return fBant->Editor<E>(Satir);
    }
    TFiltreBandi& Bant() const { return *fBant; }
    QVBoxLayout* Dikey() const { return fDikey; }
    // The declared columns, named after their fields, each into the screen's member of its row.
    template <class F, size_t N>
    QList<TcxGridColumn*> SutunlariKur(F& Cerceve, const TUyeSutunu<F> (&Sutunlar)[N]) {
        return MurvaExpress::SutunlariKur(Cerceve, fGrid, Sutunlar, {.Onek = QStringLiteral("")});
    }
    // One column of a run the screen makes in a loop (names and captions of its own); Tur is the
    // value type ("String", "Currency", "Float", "Integer", "Date"), Bant a banded grid's band.
    TcxGridColumn* Sutun(const QString& Ad, const QString& Baslik, const QString& Tur, bool Gorunur = true,
                         const QString& Bicim = QString(), int Bant = -1);
    // Empties the grid (a filter changed).
    void Temizle();
    // Fills the grid anew, a row per item of Liste numbered "1.", "2." … in Sira; Ekle(row, item)
    // writes the rest of the row.
    template <class L, class E> void SatirlariDoldur(const L& Liste, TcxGridColumn* Sira, E&& Ekle) {
        fGrid->BeginUpdate();
        Temizle();
        int n = 0;
        for (const auto& s : Liste) {
            const int r = SatirEkle();
            Yaz(r, Sira, Variant(QString::number(++n) + u'.'));
            Ekle(r, s);
        }
        fGrid->EndUpdate();
    }
    int SatirEkle();
    void Yaz(int Satir, TcxGridColumn* Sutun, const Variant& Deger);
    // The focused record's value of the column; Null when there is none.
    Variant Odaktaki(TcxGridColumn* Sutun) const;
    int OdaktakiSatir() const;
    // The record's money in the column; 0 where the cell is empty.
    Currency HucreTutari(int Kayit, TcxGridColumn* Sutun) const;
    // The report variables the print gets.
    std::function<QMap<QString, Variant>()> RaporDegiskenleri;
    // A double click (or, where the frame says so, Enter) on a row.
    std::function<void()> SatirAc;

protected:
    bool eventFilter(QObject* Nesne, QEvent* Olay) override;

private:
    TFlowLayout* fFiltreler;
    QVBoxLayout* fDikey;
    TcxGridTableView* fGrid;
    std::unique_ptr<TFiltreBandi> fBant;
};

} // namespace MurvaExpress
