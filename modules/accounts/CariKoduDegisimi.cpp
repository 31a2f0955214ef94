/*
 * Renames an account code by running one UPDATE for each table and column pair in a fixed list.
 * The longer overload does the work in a transaction it is given; the shorter one opens its own,
 * calls the longer one and commits only on ksDegisti. All refusals come before the first UPDATE,
 * so any other result means no row was touched. A new column that stores account codes has to join
 * the list, or its rows keep the old code.
 */
#include "modules/accounts/CariKoduDegisimi.h"

#include "core/lib/Donusumler.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace CariKoduDegisimi {

namespace {

// Every column that names an account by its code (table, column); the names are this list's own.
constexpr const char* kSutunlar[][2] = {
    {"ISLEMLER", "CARI_KOD"},       {"ISLEMLISTE", "CARI_KOD"},
    {"ISLEMLISTE", "KOD"},          {"KAMBIYO", "CARI_KOD"},
    {"KAMBIYO", "CIRO_KOD"},        {"KAMBIYO", "IADE_KOD"},
    {"CARI", "ILISKILI_CARI_KODU"}, {"PRJ_GOREVLER", "TALEP_EDEN"},
    {"CARI_ADRES", "CARI_KODU"},    {"CARI_YETKILILER", "CARI_KODU"},
    {"CARI_TEMINAT", "CARI_KODU"},  {"CARI_GORUSME", "CARI_KODU"},
    {"CARI_BANKA", "CARI_KODU"},    {"CARI", "KODU"},
};

} // namespace

TSonuc HesapKoduDegistir(fb::Database& Db, fb::Transaction& Tr, const QString& EskiKod,
                         const QString& YeniKod) {
    // Only the new code is normalised: " ist01 " becomes "İST01". EskiKod is compared exactly as
    // passed, so it must be the stored spelling.
    const QString yeni = Donusumler::BuyukHarfTR(YeniKod.trimmed());
    if (yeni.isEmpty()) return ksKodBos;
    // Counts inside the caller's transaction, so accounts that it has already inserted or renamed
    // are taken into account.
    const auto say = [&](const QString& Kod) {
        fb::Statement q(&Db, &Tr);
        q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM CARI WHERE KODU = :KOD"));
        q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
        q.ExecQuery();
        const int n = q.Eof() ? 0 : q.Fields(0)->AsInteger();
        q.Close();
        return n;
    };
    if (say(EskiKod) == 0) return ksHesapYok;
    // Without the first test an account given its own code would find itself and be refused. In
    // that case the updates run and write the same value back.
    if (yeni != EskiKod && say(yeni) > 0) return ksKodKullaniliyor;
    for (const auto& [tablo, sutun] : kSutunlar) {
        fb::Statement q(&Db, &Tr);
        // Table and column names cannot be bound as parameters, so they are put into the text from
        // the constant list; both codes are bound.
        q.SetSQL(QStringLiteral("UPDATE %1 SET %2 = :YENI WHERE %2 = :ESKI")
                     .arg(QLatin1String(tablo), QLatin1String(sutun)));
        q.ParamByName(QStringLiteral("YENI"))->SetAsString(yeni);
        q.ParamByName(QStringLiteral("ESKI"))->SetAsString(EskiKod);
        q.ExecQuery();
    }
    return ksDegisti;
}

TSonuc HesapKoduDegistir(fb::Database& Db, const QString& EskiKod, const QString& YeniKod) {
    // The server's own transaction parameters: one snapshot, waiting for rows another save holds.
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, QStringList());
    const TSonuc s = HesapKoduDegistir(Db, yazma.Tr, EskiKod, YeniKod);
    // On a refusal the scope ends without a commit.
    if (s == ksDegisti) yazma.Onayla();
    return s;
}

} // namespace CariKoduDegisimi
