#pragma once
// Dates as the bookkeeper types them: the working year and the clock the date entry reads, the
// completion of a partly typed date, and the date range of report and list screens (a period
// combo with presets and two date editors the presets fill).
#include "platform/types/DateTime.h"
#include "platform/types/Set.h"
#include "platform/types/Variant.h"
#include "platform/ui/Editors.h"

#include <QWidget>
#include <cstdint>
#include <functional>

class TcxImageComboBox;

namespace MurvaExpress {

// ---- the working year and the clock ------------------------------------------------------------

// The working year the main window sets when the user picks one; 0 until then.
extern uint16_t CalisilanYil;
// The current moment (tests fix it); the system clock when empty.
extern std::function<TDateTime()> SistemZamaniKancasi;
TDateTime SistemZamani();
TDateTime SistemTarihi(); // the date part of SistemZamani

// ---- typed dates -------------------------------------------------------------------------------

// A separator key ("*", "+", ",", "-", ".", "/", ":", ";", "\", "_") typed into a date editor
// becomes the date separator while the text is at most nine characters long, else the time one.
QChar TarihAyiriciTusu(QChar Tus, int MetinUzunlugu);
// Every character but digits, blanks and the time separator becomes the date separator at
// positions 1 to 9 and the time separator from position 10 on.
QString TarihMetniDuzelt(const QString& Metin);
// The edit format of a date editor: the given one, else the short date format in lower case
// ("hh:nn" added for date and time).
QString TarihDuzenlemeBicimi(TcxDateEditKind Tur, const QString& Bicim);
// The completion of a typed date: a day alone takes the current month of the working year, a
// day and a month the working year, a two-digit year the century 2000, a day past the month's
// end the last day. Empty when no day, month and year result; the text as typed when they make
// no date.
QString TarihGirisiniTamamla(const QString& Metin, TcxDateEditKind Tur, const QString& DuzenlemeBicimi);

// ---- the date range ----------------------------------------------------------------------------

enum TvxTarihAraligiStili { tasNormal, tasDikey, tasYatay, tasDonem };

enum TvxTarihAraligiDonemi {
    tadTumKayitlar,
    tadCalisilanAyaKadar,
    tadBuguneKadar,
    tadCalisilanYil,
    tadOzelTarih,
    tadAylar,
    tadUcAylar,
    tadUcAylarYilBasindan,
    tadCalismaDonemi,
    tadGecenYil,
    tadGelecekYil,
    tadSonIkiYil,
    tadCalisilanYilveSonrasi,
    tadBugun,
    tadSon7Gun,
    tadSon15Gun,
    tadSon30Gun,
    tadSonUcAy,
    tadSonAltiAy,
    tadBulundugumuzAy,
    tadSistemTarihi
};
using TvxTarihAraligiDonemleri = Set<TvxTarihAraligiDonemi, 21>;

struct TvxTarihAraligiDegeri {
    int Donemi = 0;
    TDateTime Baslangic;
    TDateTime Bitis;
};

struct TvxTarihAraligiEditor {
    TcxDateEdit* Baslangic = nullptr;
    TcxDateEdit* Bitis = nullptr;
};

class TvxTarihAraligi : public QWidget {
    Q_OBJECT
public:
    explicit TvxTarihAraligi(QWidget* AOwner = nullptr);
    ~TvxTarihAraligi() override;

    TvxTarihAraligiStili Stil() const { return fStil; }
    void SetStil(TvxTarihAraligiStili Value);
    TvxTarihAraligiDonemleri Donemler() const { return fDonemler; }
    // Rebuilds the combo's items in their fixed order and selects the first.
    void SetDonemler(const TvxTarihAraligiDonemleri& Value);
    int TarihGenisligi() const { return fTarihGenisligi; }
    void SetTarihGenisligi(int Value);
    int Bosluk() const { return fBosluk; }
    void SetBosluk(int Value);

    TvxTarihAraligiDonemi GetDonem() const;
    void SetDonem(TvxTarihAraligiDonemi Value);
    // 0 when the editor is missing or empty.
    TDateTime GetBaslangic() const;
    TDateTime GetBitis() const;
    // Only in the custom period; elsewhere the value is ignored.
    void SetBaslangic(TDateTime Value);
    void SetBitis(TDateTime Value);
    TvxTarihAraligiDegeri GetTarihAraligi() const;
    void SetTarihAraligi(const TvxTarihAraligiDegeri& Value);

    bool Modified() const;
    void SetModified(bool Value);
    int ItemIndex() const;
    void SetItemIndex(int Value);
    Variant EditValue() const;
    void SetEditValue(const Variant& Value);
    TvxTarihAraligiEditor Editor() const { return {fBaslangic, fBitis}; }
    TcxImageComboBox* DonemEditor() const { return fDonem; }
    // The caption of the selected period.
    QString DisplayText() const;

    // Recomputes the selected period's dates from the working year and the current month; raises
    // OnChange when a date moved.
    void CalismaDoneminiGuncelle();

    std::function<void(TvxTarihAraligi* Sender)> OnChange;

    // The combo item values of the periods (months 1..12, quarters 31..34, year starts 48..51).
    static int DonemDegeri(TvxTarihAraligiDonemi Donem);

private:
    void TarihleriHesapla();
    void GorunumuAyarla();
    void TarihYaz(TcxDateEdit* Editor, TDateTime Deger);
    void EditorlerEtkin(bool Deger);
    void DegisiklikBildir();
    int Deger() const;

    TcxImageComboBox* fDonem = nullptr;
    TcxDateEdit* fBaslangic = nullptr;
    TcxDateEdit* fBitis = nullptr;
    TvxTarihAraligiStili fStil = tasNormal;
    TvxTarihAraligiDonemleri fDonemler;
    int fTarihGenisligi = 85;
    int fBosluk = 4;
    int fKilit = 0; // the editors' change events are held
    bool fDuzenleniyor = false;
};

} // namespace MurvaExpress
