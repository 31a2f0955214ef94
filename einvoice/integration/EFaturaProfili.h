#pragma once
// The invoice profiles of a sales document (the values of the document screen's profile selector)
// and the groups the e-invoice routines branch on.
#include <QString>

namespace EFaturaProfili {

// EARSIV_KAGIT, EARSIV_MAIL, EARSIV_INT_KAGIT, EARSIV_INT_MAIL.
bool EArsivProfiliMi(const QString& profil);
// EARSIV_INT_KAGIT, EARSIV_INT_MAIL: internet sales.
bool EArsivInternetProfiliMi(const QString& profil);
// EARSIV_MAIL, EARSIV_INT_MAIL: sent by e-mail.
bool EArsivMailProfiliMi(const QString& profil);
bool IhracatProfiliMi(const QString& profil);
bool YolcuBeraberProfiliMi(const QString& profil);

} // namespace EFaturaProfili
