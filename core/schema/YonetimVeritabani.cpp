/*
 * Loads the management database's design, creates or upgrades the database from it, and turns
 * passwords into their stored form and checks them. Hazirla reads no document itself, so
 * TasarimiYukle has to fill the same design first.
 */
#include "core/schema/YonetimVeritabani.h"

#include "platform/crypto/PasswordHash.h"

#include <QDir>

namespace YonetimVeritabani {

using namespace VeriTasarimi;

void TasarimiYukle(TVeriTAsarimi& Tasarim, const QString& TasarimDosyaYolu) {
    Tasarim.Tablolar().LoadFromFileOnce(TasarimDosyaYolu);
    Tasarim.KarakterSeti = QStringLiteral("WIN1254");
    Tasarim.Siralama = QStringLiteral("PXW_TURK");
    Tasarim.BooleanTipi = btInteger;
}

bool Hazirla(TVeriTAsarimi& Tasarim, const QString& VeriKlasoru, int ProgramVeriVersiyonu,
             const QString& YoneticiSifresi) {
    const QString yol = QDir(VeriKlasoru).filePath(QString::fromLatin1(DosyaAdi));
    return Tasarim.Tablolar().CreateDataBase(yol, true, ProgramVeriVersiyonu, true, false, false,
                                             QStringLiteral("SYSDBA"), YoneticiSifresi);
}

Variant ParolaSaklamaDegeri(const QString& Parola) {
    if (Parola.isEmpty()) return Null();
    return Variant(crypto::hashPassword(Parola));
}

bool ParolaDogrula(const QString& Girilen, const Variant& Saklanan) {
    const QString saklanan = Saklanan.isNullOrEmpty() ? QString() : Saklanan.toString();
    // Settles the empty entry before any hashing: empty against empty matches, empty against a
    // hash does not. verifyPassword is therefore reached with two non-empty texts.
    if (Girilen.isEmpty()) return saklanan.isEmpty();
    if (saklanan.isEmpty()) return false;
    return crypto::verifyPassword(Girilen, saklanan);
}

} // namespace YonetimVeritabani
