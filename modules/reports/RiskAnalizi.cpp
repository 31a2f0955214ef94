#include "modules/reports/RiskAnalizi.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace RiskAnalizi {

void Hesapla(TSatir& S) {
    S.TOPLAMRISK = S.ACIK_HESAP + S.CEK_SENET + S.KARSILIKSIZ + S.IRSALIYE;
    if (S.RISK_LIMITI <= Currency()) {
        S.RISK_ORANI = Currency();
        S.DURUM = QStringLiteral("Limit Tanımlanmamış");
        return;
    }
    S.RISK_ORANI = S.TOPLAMRISK / S.RISK_LIMITI * Currency(100);
    // A ratio of exactly 100 has reached the limit: it is not below it.
    if (S.RISK_ORANI >= Currency(100))
        S.DURUM = QStringLiteral("Risk Sınırını Aşmış");
    else if (S.RISK_ORANI <= Currency())
        S.DURUM = QStringLiteral("Riski Yok");
    else
        S.DURUM = QStringLiteral("Limit Altında");
}

std::vector<TSatir> Hazirla(fb::Database& Db) {
    std::vector<TSatir> r;
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral(
        "SELECT C.KODU, C.UNVANI, C.RISK_LIMITI, A.ACIKHESAP, K.CEKSENET, KK.KARCEKSENET, F.FATURALANMAMIS "
        "FROM "
        "CARI C LEFT JOIN (SELECT CARI_KOD, SUM(COALESCE(BORC, 0)) - SUM(COALESCE(ALACAK, 0)) AS ACIKHESAP "
        "FROM "
        "ISLEMLER WHERE TABLO_KODU = 1 AND ISLEM_KODU <> 66 GROUP BY CARI_KOD) A ON A.CARI_KOD = C.KODU LEFT "
        "JOIN "
        "(SELECT CARI_KOD, SUM(TUTAR) AS CEKSENET FROM KAMBIYO WHERE SONDURUM IN (0, 2, 3, 5, 7, 9, 15) "
        "GROUP BY "
        "CARI_KOD) K ON K.CARI_KOD = C.KODU LEFT JOIN (SELECT CARI_KOD, SUM(TUTAR) AS KARCEKSENET FROM "
        "KAMBIYO "
        "WHERE SONDURUM IN (4, 13) GROUP BY CARI_KOD) KK ON KK.CARI_KOD = C.KODU LEFT JOIN (SELECT CARI_KOD, "
        "SUM(TUTAR) AS FATURALANMAMIS FROM ISLEMLISTE WHERE ISLEM_KODU = 22 AND COALESCE(ENTEGRE_ID, 0) <= 0 "
        "GROUP BY CARI_KOD) F ON F.CARI_KOD = C.KODU"));
    q.ExecQuery();
    const auto para = [&q](int i) { return q.Fields(i)->IsNull() ? Currency() : q.Fields(i)->AsCurrency(); };
    while (!q.Eof()) {
        TSatir s;
        s.CARI_KODU = q.Fields(0)->IsNull() ? QString() : q.Fields(0)->AsString().trimmed();
        s.CARI_UNVANI = q.Fields(1)->IsNull() ? QString() : q.Fields(1)->AsString().trimmed();
        s.RISK_LIMITI = para(2);
        s.ACIK_HESAP = para(3);
        s.CEK_SENET = para(4);
        s.KARSILIKSIZ = para(5);
        s.IRSALIYE = para(6);
        Hesapla(s);
        r.push_back(s);
        q.Next();
    }
    q.Close();
    tr.Commit();
    return r;
}

} // namespace RiskAnalizi
