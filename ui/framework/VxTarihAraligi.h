#pragma once
// The date range of report and list screens: a period combo with presets and two date editors
// that the presets fill and only the custom period lets the user edit.
#include "platform/types/Set.h"
#include "ui/framework/VxDateEdit.h"

#include <QWidget>
#include <functional>

namespace MurvaExpress {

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
    TvxDateEdit* Baslangic = nullptr;
    TvxDateEdit* Bitis = nullptr;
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
    TvxImageComboBox* DonemEditor() const { return fDonem; }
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
    void TarihYaz(TvxDateEdit* Editor, TDateTime Deger);
    void EditorlerEtkin(bool Deger);
    void DegisiklikBildir();
    int Deger() const;

    TvxImageComboBox* fDonem = nullptr;
    TvxDateEdit* fBaslangic = nullptr;
    TvxDateEdit* fBitis = nullptr;
    TvxTarihAraligiStili fStil = tasNormal;
    TvxTarihAraligiDonemleri fDonemler;
    int fTarihGenisligi = 85;
    int fBosluk = 4;
    int fKilit = 0; // the editors' change events are held
    bool fDuzenleniyor = false;
};

} // namespace MurvaExpress
