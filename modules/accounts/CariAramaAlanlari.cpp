/*
 * Checks the text typed into an account card's look-up fields against the tables those fields draw
 * on. One constant table maps a card column to its table, column, group kind and picker, and
 * AramaAlani is the way into it for both AlanGecerli and AramaMetni. PlasiyerGecerli and
 * OzelKodKontrol stand apart from that table and run fixed queries of their own.
 */
#include "modules/accounts/CariAramaAlanlari.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/IlkSatir.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <functional>

namespace CariAramaAlanlari {

namespace {

// clang-format off
const TAramaAlani Alanlar[] = {
    {"ADRES_ILILCE", "ILILCE", "ILILCE", -1, scIlIlce, true},
    {"FATURA_ADRESI_ILILCE", "ILILCE", "ILILCE", -1, scIlIlce, true},
    {"ARACI_ADRES_IL_ILCE", "ILILCE", "ILILCE", -1, scIlIlce, true},
    {"VERGI_DAIRESI", "VERGI_DAIRELERI", "VD_ADI", -1, scVergiDairesi, true},
    {"BANKA_ADI1", "BANKA_LISTE", "BANKA_KISAADI", -1, scBanka, true},
    {"BANKA_ADI2", "BANKA_LISTE", "BANKA_KISAADI", -1, scBanka, true},
    {"BANKA_ADI3", "BANKA_LISTE", "BANKA_KISAADI", -1, scBanka, true},
    {"GRUP_KODU", "GRUPLAR", "GRUP_KODU", 1, scGrup, true},
    {"BOLGESI", "GRUPLAR", "GRUP_KODU", 5, scGrup, true},
    {"FIYAT_GRUBU", "GRUPLAR", "GRUP_KODU", 69, scGrup, true},
    {"MUSTERI_TEMSILCISI", "GRUPLAR", "GRUP_KODU", 4, scGrup, false},
    {"MUSTERI_KAYNAK", "GRUPLAR", "GRUP_KODU", 64, scGrup, false},
};
// clang-format on

using OrtakIslemler::IlkSatiriOku;

} // namespace

// The name must match exactly, including case. The pointer refers to the constant table, so it
// stays valid and is not to be freed.
const TAramaAlani* AramaAlani(const QString& Alan) {
    for (const TAramaAlani& a : Alanlar)
        if (Alan == QLatin1String(a.Alan)) return &a;
    return nullptr;
}

bool AlanGecerli(fb::Database& Db, const QString& Alan, const QString& Metin) {
    const TAramaAlani* a = AramaAlani(Alan);
    // A column outside the table passes without a query, so true does not prove that a check took
    // place.
    if (!a || Metin.isEmpty()) return true;
    // Only names from the constant table are put into the SQL text; the typed text is bound as a
    // parameter. For GRUP_KODU the query looks in GRUPLAR with GRUP_TURU 1, so the same code
    // stored under kind 5 does not match.
    QString sql = QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 = :METIN")
                      .arg(QLatin1String(a->Tablo), QLatin1String(a->Sutun));
    if (a->GrupTuru >= 0) sql += QStringLiteral(" AND GRUP_TURU = :GRUP_TURU");
    return IlkSatiriOku(Db, sql, [&](fb::Statement& q) {
        q.ParamByName(QStringLiteral("METIN"))->SetAsString(Metin);
        // Bound under the same condition that added the placeholder; the two tests must change
        // together.
        if (a->GrupTuru >= 0) q.ParamByName(QStringLiteral("GRUP_TURU"))->SetAsInteger(a->GrupTuru);
    });
}

QString AramaMetni(const QString& Alan, const QString& Metin) {
    const TAramaAlani* a = AramaAlani(Alan);
    return a && a->AramaMetniVar ? Metin : QString();
}

bool PlasiyerGecerli(fb::Database& Db, const QString& Kodu) {
    if (Kodu.isEmpty()) return true;
    return IlkSatiriOku(Db, QStringLiteral("SELECT FIRST 1 1 FROM PLASIYER WHERE KODU = :KODU"),
                        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("KODU"))->SetAsString(Kodu); });
}

TGrupSonucu OzelKodKontrol(fb::Database& Db, int GrupTuru, const QString& Metin) {
    TGrupSonucu r;
    // Surrounding blanks are dropped here, whereas AlanGecerli compares the text as typed.
    const QString kod = Metin.trimmed();
    if (kod.isEmpty()) {
        r.Bulundu = true;
        return r;
    }
    IlkSatiriOku(
        Db,
        QStringLiteral(
            "SELECT FIRST 1 GRUP_KODU, GRUP_ADI FROM GRUPLAR WHERE GRUP_KODU = :KODU AND GRUP_TURU = :TUR"),
        [&](fb::Statement& q) {
            q.ParamByName(QStringLiteral("KODU"))->SetAsString(kod);
            q.ParamByName(QStringLiteral("TUR"))->SetAsInteger(GrupTuru);
        },
        [&](fb::Statement& q) {
            // Runs only when a row exists, so an unknown code leaves Bulundu false and both texts
            // empty. Kodu is taken from the stored row.
            r.Bulundu = true;
            r.Kodu = q.Fields(0)->AsString();
            r.Adi = AlanOkuma::Metin(q.Fields(1));
        });
    return r;
}

} // namespace CariAramaAlanlari
