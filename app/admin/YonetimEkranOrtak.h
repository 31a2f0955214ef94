#pragma once
// What the administration windows share: the program's message box and the key of a tab.
#include "core/lib/KitaplikEkranArayuzu.h"

#include <QString>

namespace YonetimEkranOrtak {

inline Kitaplik::TMesajDugmesi Mesaj(const QString& Metin, const QString& Baslik, Kitaplik::TMesajResmi Resim,
                                     const Kitaplik::TMesajDugmeleri& Dugmeler = {Kitaplik::dgTamam},
                                     Kitaplik::TMesajDugmesi Aktif = Kitaplik::dgTanimsiz) {
    return Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, Dugmeler, Aktif, nullptr);
}

inline bool EvetMi(const QString& Metin, const QString& Baslik, Kitaplik::TMesajResmi Resim,
                   Kitaplik::TMesajDugmesi Aktif = Kitaplik::dgHayir) {
    return Mesaj(Metin, Baslik, Resim, {Kitaplik::dgEvet, Kitaplik::dgHayir}, Aktif) == Kitaplik::dgEvet;
}

} // namespace YonetimEkranOrtak
