#pragma once
// Ledger account codes are texts of blank-separated levels (main account, group code, record
// code ...). Cards carry code templates whose placeholders stand for the card's own data; this
// unit builds a code from its parts, checks a code against the allowed main accounts and gives
// the templates' help text and readable form.
#include <QString>
#include <QStringList>

namespace Kitaplik {

// Each entry is the beginning of an allowed account code.
using THesapPlaniHesaplari = QStringList;

// Card kinds of the code templates.
enum TMuhasebeSablonTuru : int {
    mstStokKarti = 0,
    mstCariHesap = 1,
    mstMusteriCekSenet = 2,
    mstKendiCekSenet = 3,
    mstGiderHesabi = 4,
    mstGelirHesabi = 5,
    mstKasa = 6,
    mstBankaHesabi = 7,
    mstBelgeVergileri = 8
};

// The code from its parts, joined by single blanks; empty parts are left out, a part of blanks
// only adds a blank. The group code is dropped unless numbered setting 115 is on. A result
// longer than 20 characters is rebuilt from the main account, the first five characters of the
// group code and the record code. Raises as AyarDegeriOku when the settings are not reachable.
QString MuhasebeKoduOlustur(const QString& AnaHesap, const QString& GrupKodu, const QString& KayitKodu,
                            const QString& Kisim4 = QString(), const QString& Kisim5 = QString(),
                            const QString& Kisim6 = QString());

// True when the code begins with one of the prefixes (tried in order), when the list is empty,
// or when the free-account switch (the logged-in flag of the run-time values) is set.
bool HesapKoduUygunMu(const QString& Kod, const THesapPlaniHesaplari& Hesaplar);

// The help lines of the template editor for the card kind, joined by line breaks; empty for
// an unknown kind.
QString MuhasebeKoduSablonYardimi(int Tur);

// The template with the card kind's placeholders in readable form ("@K" as "[Kod]"); for
// display only; a placeholder the kind does not know stays as written. An unknown kind gives
// the template unchanged.
QString MuhasebeKoduSablonCevir(const QString& Sablon, int Tur);

} // namespace Kitaplik
