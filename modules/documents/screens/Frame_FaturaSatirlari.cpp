// The lines grid of the document screen: the editors its cells open with (the unit combo of the
// line's own units).
#include "modules/documents/screens/Frame_Fatura.h"

#include "platform/ui/Editors.h"

TcxComboBoxProperties* TFatura::grBirimGetPropertiesForEdit(int Satir) {
    if (!BirimCombosu) {
        BirimCombosu = std::make_unique<TcxComboBoxProperties>();
        BirimCombosu->ImmediatePost = true;
    }
    BirimCombosu->Items.clear();
    if (Satir >= 0 && Satir < SatirSayisi())
        for (const QString& Ad : Hesap.Satirlar[size_t(Satir)].grBirimAdi)
            if (!Ad.trimmed().isEmpty()) BirimCombosu->Items << Ad;
    return BirimCombosu.get();
}
