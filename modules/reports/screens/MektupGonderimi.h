#pragma once
// Letters e-mailed one per account: each account's own report is prepared, written as a PDF and
// sent to that account's own addresses only, so no account sees another's balance.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace FrxCxReport {
class TfrxcxReport;
}

namespace MektupGonderimi {

struct THesap {
    QString Kodu, Unvani;
};

// The account's addresses: its own and its contacts', each once.
QStringList Adresleri(const QString& CariKodu);

// Hazirla fills the report of the i-th account (layout, its one-row data set, variables). Tells how
// many letters went and which accounts had no address or failed; the number sent.
int Gonder(const QString& Baslik, const std::vector<THesap>& Hesaplar,
           const std::function<void(FrxCxReport::TfrxcxReport& Rapor, size_t Sira)>& Hazirla);

} // namespace MektupGonderimi
