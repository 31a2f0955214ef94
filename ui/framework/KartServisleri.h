#pragma once
// What the card and list bases need of the wings below them: the history rows of a record, its
// history window, the print counter of a document, and the stored grid layouts. The documents
// wing (history, print counter) and the shell (grid layouts) install them at start; with none
// installed the bases write no history and show none.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <cstdint>

class QMenu;
class TcxGridTableView;

namespace MurvaExpress {

class IKartServisleri {
public:
    virtual ~IKartServisleri() = default;
    // One history row (ISLEM_TIPI 0 new, 1 changed, 2 deleted, 3 printed, 4 copy), committed at
    // once. Master records pass id 0, an empty date, their code and their name.
    virtual void LogYaz(uint8_t IslemTipi, uint8_t BelgeTipi, const QString& Aciklama, int IslemID,
                        TDateTime Tarih, const QString& BelgeNo, Currency Tutar) = 0;
    // The history window: a document's rows by its id (above 0), a master record's by its kind
    // and code.
    virtual void KayitGecmisiGoster(uint8_t BelgeTipi, int IslemID, const QString& BelgeNo) = 0;
    // The name of whoever stored the record last; empty when nobody did.
    virtual QString SonKaydeden(uint8_t BelgeTipi, int IslemID, const QString& BelgeNo) = 0;
    // The print counter of a document header: raised by one and returned, or only read.
    virtual int YazdirmaSayisiArttir(int IslemID) = 0;
    virtual int YazdirmaSayisi(int IslemID) = 0;
};

// The grid services of the shell: the user's default layout put on a list's grid when it opens,
// and the shell's grid pop-up menu (export, layouts) bound to it.
class IGridServisleri {
public:
    virtual ~IGridServisleri() = default;
    virtual void GridTasarimYukle(TcxGridTableView* View) = 0;
    virtual void GridPopupBagla(TcxGridTableView* View) = 0;
    // The same for a grid a screen gives the number of its entry in the shell's grid menu (the
    // grid permission number); the view keeps the number.
    virtual void GridPopupNumarayla(TcxGridTableView* View, int GirisNo) {
        (void)GirisNo;
        GridPopupBagla(View);
    }
    // The shell's grid menu, into which a screen copies its own items as it opens; nullptr for none.
    virtual QMenu* GridPopupMenusu() { return nullptr; }
};

// Not owned; nullptr when none is installed.
IKartServisleri* KartServisleri();
void KartServisleriAyarla(IKartServisleri* Servisler);
IGridServisleri* GridServisleri();
void GridServisleriAyarla(IGridServisleri* Servisler);

// The user's saved layout of a screen's grid and the shell's grid menu, once: on the screen's first
// showing (Yuklendi is the screen's own flag). With YetkiliyeMenu the menu is bound only for users who
// may customise grids.
void GridTasariminiIlkGosterimdeYukle(TcxGridTableView* View, bool& Yuklendi, bool YetkiliyeMenu);

} // namespace MurvaExpress
