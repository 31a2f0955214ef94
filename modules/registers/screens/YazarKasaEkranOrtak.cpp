/*
 * Gives the register screens the session's firm database, builds a read-only list with a filter
 * row and writes rows into lists by column position.
 */
#include "modules/registers/screens/YazarKasaEkranOrtak.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/registers/YazarKasaBaglantisi.h"
#include "platform/ui/GridTableView.h"

namespace YazarKasaEkranlari {

fb::Database* Vt() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

TcxGridTableView* AramaListesi(QWidget* Sahip, const QString& Ad) {
    auto* g = new TcxGridTableView(Sahip);
    g->setObjectName(Ad);
    g->SetEditing(false);
    g->Filtering().SetShowFilterRow(true);
    return g;
}

void SatirYaz(TcxGridTableView* Liste, int r, const QList<TcxGridColumn*>& Sutunlar,
              std::span<const Variant> Degerler) {
    // Sutunlar needs at least as many entries as Degerler; columns past the last value are not
    // touched.
    for (size_t i = 0; i < Degerler.size(); ++i)
        Liste->SetValue(r, Sutunlar[qsizetype(i)]->Index(), Degerler[i]);
}

void ModelAdiSutunu(TcxGridColumn* Sutun) {
    Sutun->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        bool ok = false;
        const int m = Metin.trimmed().toInt(&ok);
        // Text that is not a whole number stays as it is.
        if (ok) Metin = YazarKasalar::ModelAdi(m);
    };
}

} // namespace YazarKasaEkranlari
