/*
 * Passes message boxes and the wait cursor of the start window's pages on to EkranArayuzu().
 * TSplashKumSaati turns the cursor on in its constructor and off in its destructor, so a scope
 * decides how long it shows, even when an exception leaves that scope.
 */
#include "app/start/SplashSayfasi.h"

#include <QPushButton>

using namespace Kitaplik;

QPushButton* SplashDugmesi(const QString& Metin, QWidget* Ebeveyn) {
    auto* d = new QPushButton(Metin, Ebeveyn);
    d->setAutoDefault(false);
    return d;
}

TMesajDugmesi SplashMesaji(const QString& Metin, const QString& Baslik, TMesajResmi Resim,
                           const TMesajDugmeleri& Dugmeler, TMesajDugmesi Varsayilan,
                           const QStringList* Detay) {
    return EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, Dugmeler, Varsayilan, Detay);
}

TSplashKumSaati::TSplashKumSaati(const QString& Aciklama) {
    EkranArayuzu().KumSaati(true, Aciklama, false);
}

TSplashKumSaati::~TSplashKumSaati() {
    EkranArayuzu().KumSaati(false, QString(), false);
}
