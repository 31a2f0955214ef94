#pragma once
// A screen interface for tests that records every message box as "caption|text" and answers OK.
#include "core/lib/KitaplikEkranArayuzu.h"

#include <QStringList>

struct TMesajKaydi final : Kitaplik::TEkranArayuzu {
    QStringList Mesajlar;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        Mesajlar << b + u'|' + m.toString();
        return Kitaplik::dgTamam;
    }
};
