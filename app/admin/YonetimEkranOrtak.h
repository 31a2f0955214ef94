#pragma once
// What the administration windows share: the program's message box and the key of a tab.
#include "core/lib/KitaplikEkranArayuzu.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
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

// The dialogs' bottom row: "&Tamam" (the default button) runs the save, "&İptal" closes without
// writing.
template <class D>
void TamamIptal(D* dialog, QBoxLayout* dikey, QPushButton*& tamam, QPushButton*& iptal, void (D::*kaydet)()) {
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    tamam = new QPushButton(QStringLiteral("&Tamam"), dialog);
    iptal = new QPushButton(QStringLiteral("&İptal"), dialog);
    alt->addWidget(tamam);
    alt->addWidget(iptal);
    // Enter confirms the dialog, whichever button comes first in it.
    tamam->setDefault(true);
    dikey->addLayout(alt);
    QObject::connect(tamam, &QPushButton::clicked, dialog, kaydet);
    QObject::connect(iptal, &QPushButton::clicked, dialog, &QDialog::reject);
}

} // namespace YonetimEkranOrtak
