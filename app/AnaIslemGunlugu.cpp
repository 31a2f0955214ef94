/*
 * Hands a failed work's error to the main window's own handler.
 */
#include "app/AnaIslemGunlugu.h"

#include "app/Ana.h"

void TAnaIslemGunlugu::IslemHatasi(const std::exception& Hata) {
    fAna.IslemHatasi(Hata);
}
