/*
 * Moves journal lines from one account code to another with a single parameterised UPDATE and
 * returns the count of lines it touched. The early returns and the length check come before any
 * transaction is set up here, so a refused or pointless call does no database work.
 */
#include "modules/documents/HesapKoduDegistir.h"

#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"

#include <optional>

namespace OrtakIslemler {

int MuhasebeKodunuDegistir(fb::Database& Db, const QString& YeniHesapKodu, const QString& EskiHesapKodu,
                           fb::Transaction* Tr) {
    if (YeniHesapKodu.isEmpty() || YeniHesapKodu == EskiHesapKodu) return 0;
    // A card that had no code yet names no lines: the lines without a code belong to others.
    if (EskiHesapKodu.trimmed().isEmpty()) return 0;
    if (YeniHesapKodu.size() > MuhFisiHesapKoduUzunlugu)
        throw Exception(QStringLiteral("Yeni muhasebe kodu (%1) en fazla %2 karakter olabilir.")
                            .arg(YeniHesapKodu)
                            .arg(MuhFisiHesapKoduUzunlugu));
    // Filled only when the caller passes no transaction. The statement below runs on its Tr, so it
    // is declared first and outlives st.
    std::optional<TSorguKapsami::TYazma> kendi;
    if (!Tr) {
        kendi.emplace(Db);
        Tr = &kendi->Tr;
    }
    fb::Statement st(&Db, Tr);
    const QString sql =
        QStringLiteral("UPDATE MUHFISI SET HESAP_KODU = :pYeniHesapKodu WHERE HESAP_KODU = :pHesapKodu1");
    Kitaplik::Oturum().SonSQLMetni = sql;
    st.SetSQL(sql);
    st.ParamByName(QStringLiteral("pYeniHesapKodu"))->SetAsString(YeniHesapKodu);
    st.ParamByName(QStringLiteral("pHesapKodu1"))->SetAsString(EskiHesapKodu);
    st.ExecQuery();
    const int adet = st.RowsAffected();
    // A caller's transaction is left uncommitted here, so the rename lasts only if that caller
    // commits.
    if (kendi) kendi->Onayla();
    return adet;
}

} // namespace OrtakIslemler
