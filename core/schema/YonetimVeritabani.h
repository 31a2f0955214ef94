#pragma once
// The management database YONETIM.FDB: its design (data/tasarim/Yonetim.xml), its creation and
// upgrade from the start window, and the stored form of the user passwords in KULLANICILAR.
#include "core/schema/VeriTasarimi.h"
#include "platform/types/Variant.h"

#include <QString>

namespace YonetimVeritabani {

// File name of the management database in the data folder.
inline constexpr const char* DosyaAdi = "YONETIM.FDB";
// The design document below the program's data folder.
inline constexpr const char* TasarimDosyasi = "tasarim/Yonetim.xml";

// Reads the design document into the design: WIN1254 / PXW_TURK, Booleans as SMALLINT 1/0.
void TasarimiYukle(VeriTasarimi::TVeriTAsarimi& Tasarim, const QString& TasarimDosyaYolu);

// Creates or upgrades the data folder's YONETIM.FDB through the design's connection as the start
// window does: network upgrade forced, the program's data version, "SYSDBA" with the configured
// administrator password. The result and the design's error list are the caller's to show.
bool Hazirla(VeriTasarimi::TVeriTAsarimi& Tasarim, const QString& VeriKlasoru, int ProgramVeriVersiyonu,
             const QString& YoneticiSifresi);

// The value PAROLA stores: a salted hash, or Null for a user without a password (an empty text is
// no password).
Variant ParolaSaklamaDegeri(const QString& Parola);
// An empty entry matches only a user without a password; any other entry must match the hash.
bool ParolaDogrula(const QString& Girilen, const Variant& Saklanan);

} // namespace YonetimVeritabani
