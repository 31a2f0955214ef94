#pragma once
// Shared pieces of the older-file suites: a message box that records what it was asked to show.
#include "core/lib/KitaplikEkranArayuzu.h"

#include <QStringList>

class TKayitliMesajlar : public Kitaplik::TEkranArayuzu {
public:
    TKayitliMesajlar() { Kitaplik::EkranArayuzunuAyarla(this); }
    ~TKayitliMesajlar() override { Kitaplik::EkranArayuzunuAyarla(nullptr); }
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString&, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        Mesajlar << Mesaj.toString();
        return Kitaplik::dgTamam;
    }
    QStringList Mesajlar;
};
