#pragma once
// The technical-service lists of the work area: all jobs, the devices in service, ready and waiting,
// delivered, the pending calls, all calls and the remote-help records. Each prepares its own
// statement from the filters, prints the grid and opens the focused record in the form of its kind.
#include "modules/documents/screens/BelgeListeTabani.h"
#include "modules/service/TeknikServis.h"
#include "ui/framework/MurvaFrames.h"

#include <memory>

namespace TeknikServisBaskiTasarimi {
class TListeTasarimi;
}

class TTeknikServisListeTabani : public TBelgeListeFormu {
    Q_OBJECT
public:
    TTeknikServisListeTabani(TeknikServis::TListeTuru Tur, const QString& Baslik, const QString& RaporAdi,
                             QWidget* parent = nullptr);
    TeknikServis::TListeTuru Tur() const { return fTur; }
    // The filters as set now.
    TeknikServis::TListeFiltresi Filtre() const;
    // The member's form on a new record, or on the focused row (nothing without one).
    void Ekle();
    void Duzenle();
    // The special-code columns captioned from settings 1 to 4 ("İşlem Özel Kod (n)" when not named).
    void OzelKodSutunlariniAyarla() override;
    // The print's fill: the account's mail recipients, the built-in layout while no design was
    // loaded, and the list's variables.
    void RaporuDoldur();

    MurvaExpress::TvxTarihAraligi *aAlinan = nullptr, *aIkinci = nullptr, *aTeslimEdilen = nullptr;

protected:
    void SatirAcildi() override;

private:
    void FormAc(int ID);
    TeknikServis::TListeTuru fTur;
    std::shared_ptr<TeknikServisBaskiTasarimi::TListeTasarimi> fListeTasarimi;
};

// The list of that kind under the name the rights, the menus, quick access and stored layouts know
// it by (TTeknikServis_Liste, TTeknikServisServistekiUrunler, ...).
TFrameSinifi TeknikServisListesi(TeknikServis::TListeTuru Tur);
