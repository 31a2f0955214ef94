#pragma once
// What the start window's pages share: their buttons, the message box and the wait cursor.
#include "core/lib/KitaplikEkranArayuzu.h"

#include <QString>

class QPushButton;
class QWidget;

// A button that Enter does not press unless it is the page's default.
QPushButton* SplashDugmesi(const QString& Metin, QWidget* Ebeveyn = nullptr);

Kitaplik::TMesajDugmesi SplashMesaji(const QString& Metin, const QString& Baslik, Kitaplik::TMesajResmi Resim,
                                     const Kitaplik::TMesajDugmeleri& Dugmeler = {Kitaplik::dgTamam},
                                     Kitaplik::TMesajDugmesi Varsayilan = Kitaplik::dgTamam,
                                     const QStringList* Detay = nullptr);

// The wait cursor for the life of the object.
struct TSplashKumSaati {
    explicit TSplashKumSaati(const QString& Aciklama = {});
    ~TSplashKumSaati();
};
