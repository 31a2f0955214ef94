#pragma once
// The base of the work-area lists that an engine's statement fills: the kit's list base shown in
// the work area, with the account box and a filter band declared row by row (FiltreBandi), the
// columns declared (the shown ones with their captions, every other field of the statement a hidden
// column that shows its name), a free statement of the engine narrowed to the columns in use (or the
// rows the engine merged), the commands prepare, print and find, and the print with the band's
// variables. A filter change empties the grid until the list is prepared again.
#include "core/db/KitaplikCari.h"
#include "core/db/ListeSorgusu.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/BazListeFormu.h"
#include "ui/framework/FiltreBandi.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class TFrameKontrol;
namespace GridYazdir {
class TcxGridFrPrinter;
}
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxLabel;
class TvxTarihAraligi;
} // namespace MurvaExpress

namespace MurvaExpress {

class TFiltreliListeFormu : public TBazListeFormu {
    Q_OBJECT
public:
    TFiltreliListeFormu(const QString& GridAdi, const QString& Baslik, QWidget* parent = nullptr);
    ~TFiltreliListeFormu() override;

    // ---- the filter band
    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TvxLabel* aCariUnvani = nullptr;
    Kitaplik::TCariKaydi CariKaydi;
    // The declared criteria, after those before; their editors are found by their rows.
    template <class F> void FiltreBandiKur(std::span<const TFiltreSatiri<F>> Satirlar) {
        fBant->Kur(Satirlar);
    }
    template <class E, class F> E* FiltreEditoru(const TFiltreSatiri<F>& Satir) const {
        return fBant->Editor<E>(Satir);
    }
    // The engine's filter of the band: the account's code and every row's members.
    template <class F> F FiltreyiDoldur(std::span<const TFiltreSatiri<F>> Satirlar, F Filtre = {}) const {
        Filtre.CariKodu = CariKoduMetni();
        fBant->Doldur(Satirlar, Filtre);
        return Filtre;
    }
    TFiltreBandi& Bant() const { return *fBant; }
    // The account's code as typed, trimmed.
    QString CariKoduMetni() const;

    // ---- columns
    // Goster's columns in their order first, then a hidden column for every other name of Diger,
    // captioned with its name (money and dates by their names).
    using TBazListeFormu::SutunlariKur;
    void SutunlariKur(const std::vector<TListeSutunu>& Goster, const QStringList& Diger);
    // The column's Tag (1 always fetched, 3 never) for the fields.
    void Etiketle(const QStringList& Alanlar, int Etiket);
    // Currency columns show the currency's code; kind columns the kind's short name.
    void DovizSutunu(const QString& Alan);
    void TurSutunu(const QString& Alan);

    // ---- commands
    // Prepares the list from the filters; false when the statement did not run.
    bool ListeyiHazirla();
    void Bul();
    void GridTemizle();
    // Program setting 117 (OTOMATIK_HAZIRLA): the list prepares itself when it is made.
    void OtomatikHazirla();
    // The statement of the current filters, or (lists whose figures the engine merges) the rows.
    std::function<MurvaDB::TListeSorgusu()> Sorgu;
    std::function<std::vector<MurvaDB::TListeSatiri>()> Satirlar;
    // The selected rows' values of a field, in selection order (the focused row when none).
    QList<Variant> SeciliDegerler(const QString& Alan) const;
    // The grid printed with the list's report variables ("CariUnvani", "RaporAdi", the band's, then
    // RaporDegiskenleri's), shown in the preview unless Onizle is false; the prepared printer is given back.
    std::unique_ptr<GridYazdir::TcxGridFrPrinter> ListeyiYazdir(bool Onizle = true);
    // The variables of a print: name and value.
    std::function<QList<std::pair<QString, QString>>()> RaporDegiskenleri;
    // Prints the rows on a report design of the program's (its master band "MasterData1"), with the
    // variables; nothing without the main window's print form.
    void TasarimYazdir(const QString& Tasarim, const QString& Baslik, const QStringList& Alanlar,
                       std::vector<std::vector<QVariant>> Kayitlar,
                       const QList<std::pair<QString, QString>>& Degiskenler = {});
    // Start date, two blanks, end date (an empty date as empty text).
    static QString AralikMetni(TDateTime Bas, TDateTime Son) { return TFiltreBandi::AralikMetni(Bas, Son); }

    // The component the main window's title, command panel and notices reach the list through: its
    // preparing, printing and search are the list's buttons' own. A change of the screen settings
    // captions the special columns again, a change of the working period moves the date ranges.
    TFrameKontrol* FrameKontrol1 = nullptr;
    // The columns the firm's settings caption (none here).
    virtual void OzelKodSutunlariniAyarla() {}
    // The date ranges re-apply the working period (the ranges of the working year move to it).
    virtual void CalismaDoneminiUygula();

protected:
    void changeEvent(QEvent* e) override;
    // A list that is a row of the registry goes by the row's name (its stored layouts and rights).
    void EkranAdiniVer(const QString& Ad);
    // The statement before it runs: a list narrows it to the columns in use.
    virtual void SorguyuDaralt(QStringList& /*SQL*/) {}
    QHBoxLayout* fFiltre;

private:
    std::unique_ptr<TFiltreBandi> fBant;
};

} // namespace MurvaExpress
