#pragma once
// The risk of every current account against its limit: its open balance, its cheques and notes
// still at risk, the bounced or protested ones and the sales dispatch notes not yet invoiced, their
// total, the total as a percentage of the limit and a status.
#include "platform/types/Currency.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace RiskAnalizi {

struct TSatir {
    QString CARI_KODU, CARI_UNVANI;
    Currency RISK_LIMITI, ACIK_HESAP, CEK_SENET, KARSILIKSIZ, IRSALIYE, TOPLAMRISK, RISK_ORANI;
    QString DURUM;
};

// Total, ratio and status from the limit and the four parts.
void Hesapla(TSatir& S);

std::vector<TSatir> Hazirla(fb::Database& Db);

} // namespace RiskAnalizi
