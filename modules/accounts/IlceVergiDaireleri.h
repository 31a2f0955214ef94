#pragma once
// The districts (ILILCE, "MERKEZ / ADANA") and tax offices (VERGI_DAIRELERI) that the address
// and tax fields pick from: the checks and writes of their cards. The built-in lists are the
// firm seeds' (FirmaTohumlari), which add only what is missing.
#include <QString>

namespace fb {
class Database;
}

namespace IlceVergiDaireleri {

struct TVergiDairesi {
    int ID = -1;
    QString Kodu, Il, VdAdi, Telefon, Faks, Notlar;
};

enum TKayitHatasi { khYok, khBos, khAdBos, khVar };

// The district's checks (an empty text; for a new row, the text in Turkish upper case already
// there) and its write in upper case with the history row (the text as typed), one transaction.
TKayitHatasi IlceKaydet(fb::Database& Db, int& ID, const QString& Metin);
QString IlceVarMetni(const QString& Metin);

// The office's checks (empty code, empty name; for a new row an existing code) and its write:
// the code as typed, city and name in Turkish upper case, with the history row.
TKayitHatasi VergiDairesiKaydet(fb::Database& Db, TVergiDairesi& Kayit);
QString VergiDairesiVarMetni(const QString& Kodu);

// The row of that id deleted (nothing when there is none).
void IlceSil(fb::Database& Db, int ID);
void VergiDairesiSil(fb::Database& Db, int ID);

// Whether the list holds the text exactly as given: a district, a tax office's name.
bool IlceVar(fb::Database& Db, const QString& Metin);
bool VergiDairesiAdiVar(fb::Database& Db, const QString& Adi);

} // namespace IlceVergiDaireleri
