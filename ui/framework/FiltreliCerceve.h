#pragma once
// The shape of the work-area screens a wing fills from its engine's rows: the command component,
// the screen's caption, a row of filter groups (wrapping where the screen is narrow), and a
// read-only grid printed by the command component with the screen's report variables, searched
// by its find command and opening the focused row on a double click. A screen declares its columns
// (the members that receive them in a table) and fills the rows itself.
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

class TFiltreliCerceve : public TOlcekliFrame {
    Q_OBJECT
public:
    TFiltreliCerceve(const QString& Baslik, const QString& RaporAdi, const TFrameKomutlari& Komutlar,
                     QWidget* Parent = nullptr);
    ~TFiltreliCerceve() override;

    TFrameKontrol* FrameKontrol1 = nullptr;
    TcxGridTableView* Grid() const { return fGrid; }
    // A filter group of that caption after the ones before, its rows laid out as a form.
    QFormLayout* FiltreGrubu(const QString& Baslik);
    // The declared criteria, after the groups before; their editors are found by their rows.
    template <class F> void FiltreBandiKur(std::span<const TFiltreSatiri<F>> Satirlar) {
        fBant->Kur(Satirlar);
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
    // One column of a run the screen makes in a loop (names and captions of its own).
    TcxGridColumn* Sutun(const QString& Ad, const QString& Baslik, const QString& Tur, bool Gorunur = true,
                         const QString& Bicim = QString());
    void Temizle();
    int SatirEkle();
    void Yaz(int Satir, TcxGridColumn* Sutun, const Variant& Deger);
    Variant Odaktaki(TcxGridColumn* Sutun) const;
    std::function<QMap<QString, Variant>()> RaporDegiskenleri;
    std::function<void()> SatirAc;

private:
    TFlowLayout* fFiltreler;
    QVBoxLayout* fDikey;
    TcxGridTableView* fGrid;
    std::unique_ptr<TFiltreBandi> fBant;
};

} // namespace MurvaExpress
