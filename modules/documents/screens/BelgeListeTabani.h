#pragma once
// The base of the document lists: the kit's list base shown in the work area, with the filter
// band the lists share (the account with its title, date ranges, options), a free statement built
// by the documents engine from the filters and narrowed to the columns in use, the commands
// prepare, print and find, the document behind a row opened in its own screen, and cancelled
// documents drawn red. A filter change empties the grid until the list is prepared again.
#include "core/db/KitaplikCari.h"
#include "modules/documents/BelgeListeleri.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/BazListeFormu.h"
#include "ui/framework/YetkiKontrol.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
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

// A compact column list: names with the shown ones' captions; the others show their name.
struct TBelgeSutunu {
    const char* Alan;
    const char16_t* Baslik = nullptr; // shown by default when given
    const char* Tur = "String";
    int Etiket = 0; // 1 always fetched, 3 never
};

class TBelgeListeFormu : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    TBelgeListeFormu(const QString& GridAdi, const QString& Baslik, QWidget* parent = nullptr);

    // ---- the filter band
    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    MurvaExpress::TvxLabel* aCariUnvani = nullptr;
    Kitaplik::TCariKaydi CariKaydi;
    // A date range in the band, with its caption and first period: the list presets, or (Kisa) the
    // first seven of them.
    MurvaExpress::TvxTarihAraligi* TarihAraligiEkle(const QString& Baslik, int Donem, bool Kisa = false);
    // Currency columns show the currency's code.
    void DovizSutunu(const QString& Alan);
    QCheckBox* SecenekEkle(const QString& Ad, const QString& Baslik);
    QComboBox* SecimEkle(const QString& Baslik, const QStringList& Ogeler, int Secili);

    // ---- columns
    // Hidden columns for every name not in Goster; Goster's columns in their order first.
    void BelgeSutunlari(const std::vector<TBelgeSutunu>& Goster, const QStringList& Diger);
    void Etiketle(const QStringList& Alanlar, int Etiket);
    // Kind columns show the kind's short name.
    void TurSutunu(const QString& Alan);

    // ---- commands
    // Prepares the list from the filters; false when the statement did not run.
    bool ListeyiHazirla();
    void Bul();
    void GridTemizle();
    // Program setting 117 (OTOMATIK_HAZIRLA): the list prepares itself when it is made.
    void OtomatikHazirla();
    // The statement of the current filters, or (lists whose figures the engine merges) the rows.
    std::function<BelgeListeleri::TListeSorgusu()> Sorgu;
    std::function<std::vector<BelgeListeleri::TSatir>()> Satirlar;
    // Whether the focused document may be changed by the command: the right of the screen that
    // edits the kind, checked when the command runs (the rights message when it is missing).
    static bool BelgeYetkisi(YetkiKontrol::TYetkiTuru Yetki, int IslemKodu);
    // The row's kind, the former kind for a cancelled document.
    int OdakTuru() const;
    // The focused row's document id (ISLEM_ID); 0 without a focused row, a document id column or a
    // value in it.
    int OdakBelgeID() const;
    // The selected rows' values of a field, in selection order (the focused row when none).
    QList<Variant> SeciliDegerler(const QString& Alan) const;
    // Row code for opening the row's document (kind 55 by its first filled code column).
    int AcmaTabloKodu() const;
    // The grid printed with the list's report variables ("TarihAraligi", "CariUnvani", "RaporAdi" …),
    // shown in the preview unless Onizle is false; the prepared printer is given back.
    std::unique_ptr<GridYazdir::TcxGridFrPrinter> ListeyiYazdir(bool Onizle = true);
    // The variables of a print: name and value.
    std::function<QList<std::pair<QString, QString>>()> RaporDegiskenleri;
    // Prints the rows on a report design of the program's (its master band "MasterData1"), with the
    // variables; nothing without the main window's print form.
    void TasarimYazdir(const QString& Tasarim, const QString& Baslik, const QStringList& Alanlar,
                       std::vector<std::vector<QVariant>> Kayitlar,
                       const QList<std::pair<QString, QString>>& Degiskenler = {});
    // Start date, two blanks, end date (an empty date as empty text).
    static QString AralikMetni(TDateTime Bas, TDateTime Son);

    // The component the main window's title, command panel and notices reach the list through: its
    // preparing, printing and search are the list's buttons' own. A change of the screen settings
    // captions the special columns again, a change of the working period moves the date ranges.
    TFrameKontrol* FrameKontrol1 = nullptr;
    // The special-code columns (with their description columns), the tracking code and the
    // special dates and amounts captioned by the firm's settings; done when the columns are made.
    virtual void OzelKodSutunlariniAyarla();
    // The date ranges re-apply the working period (the ranges of the working year move to it).
    virtual void CalismaDoneminiUygula();

protected:
    void changeEvent(QEvent* e) override;
    // A list that is a row of the registry goes by the row's name (its stored layouts and rights).
    void EkranAdiniVer(const QString& Ad);
    void SatirAcildi() override;
    QHBoxLayout* fFiltre;
    QList<MurvaExpress::TvxTarihAraligi*> fTarihAraliklari;
};

// The special columns of a grid view captioned from the settings: the view's name followed by
// OZEL_KOD … OZEL_KOD10, TAKIP_KODU, OZELTARIH1 …, OZELTUTAR1 …; a code's description column
// (…OZEL_KOD01_ADI or the code's name followed by _ACIKLAMA) the code's caption and " Açıklama".
void OzelKodSutunBasliklari(TcxGridTableView* Gorunum);

// The lists register their screens and commands.
void BelgeListeleriniKaydet();
