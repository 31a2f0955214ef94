#include "modules/documents/HesapKoduDegistir.h"

#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"

#include <memory>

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
    std::unique_ptr<fb::Transaction> kendi;
    if (!Tr) {
        kendi = std::make_unique<fb::Transaction>(&Db);
        kendi->TRParams = fb::Transaction::WriteParams();
        kendi->StartTransaction();
        Tr = kendi.get();
    }
    int adet = 0;
    try {
        fb::Statement st(&Db, Tr);
        const QString sql =
            QStringLiteral("UPDATE MUHFISI SET HESAP_KODU = :pYeniHesapKodu WHERE HESAP_KODU = :pHesapKodu1");
        Kitaplik::Oturum().SonSQLMetni = sql;
        st.SetSQL(sql);
        st.ParamByName(QStringLiteral("pYeniHesapKodu"))->SetAsString(YeniHesapKodu);
        st.ParamByName(QStringLiteral("pHesapKodu1"))->SetAsString(EskiHesapKodu);
        st.ExecQuery();
        adet = st.RowsAffected();
    } catch (...) {
        if (kendi && kendi->InTransaction()) kendi->Rollback();
        throw;
    }
    if (kendi) kendi->Commit();
    return adet;
}

} // namespace OrtakIslemler
