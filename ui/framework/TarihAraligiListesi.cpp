#include "ui/framework/TarihAraligiListesi.h"

#include "platform/ui/Editors.h"

namespace TarihAraligiListesi {

void TarihAraligiListesiDoldur(std::initializer_list<TcxComboBox*> Listeler) {
    for (TcxComboBox* l : Listeler) {
        if (!l) continue;
        auto& p = *l->Properties();
        p.DropDownRows = 20;
        p.Items = TarihAraliklari::TarihAraligiListesi();
        l->UpdateButtons();
    }
}

void TarihAraligiDoldur(TcxComboBox* Liste, TcxDateEdit* IlkTarih, TcxDateEdit* SonTarih) {
    if (!Liste) return;
    // The working year of the open firm-year, not the clock's; before one is chosen the clock's.
    const int yil = MurvaExpress::CalisilanYil ? MurvaExpress::CalisilanYil : MurvaExpress::SistemYili();
    TDateTime ilk, son;
    if (!TarihAraliklari::TarihAraligiHesapla(Liste->ItemIndex(), yil, MurvaExpress::SistemTarihi(), ilk,
                                              son))
        return;
    if (IlkTarih) IlkTarih->SetDate(ilk);
    if (SonTarih) SonTarih->SetDate(son);
}

} // namespace TarihAraligiListesi
