#include "einvoice/integration/EFaturaProfili.h"

namespace EFaturaProfili {

bool EArsivProfiliMi(const QString& profil) {
    return profil == u"EARSIV_KAGIT" || profil == u"EARSIV_MAIL" || EArsivInternetProfiliMi(profil);
}

bool EArsivInternetProfiliMi(const QString& profil) {
    return profil == u"EARSIV_INT_KAGIT" || profil == u"EARSIV_INT_MAIL";
}

bool EArsivMailProfiliMi(const QString& profil) {
    return profil == u"EARSIV_MAIL" || profil == u"EARSIV_INT_MAIL";
}

bool IhracatProfiliMi(const QString& profil) {
    return profil == u"IHRACAT";
}

bool YolcuBeraberProfiliMi(const QString& profil) {
    return profil == u"YOLCUBERABERFATURA";
}

} // namespace EFaturaProfili
