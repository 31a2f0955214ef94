#pragma once
// The statement's print "Cari Hesap Ekstresi": the report table "CariHareketler" over the rows as
// the grid shows them, the print's variables, and the design used while the firm has none of its
// own ("Cari Hareketler"): the account and the filters, one line per row with the running
// balance, and the closing balance with its valuation.
#include "modules/accounts/CariEkstresi.h"
#include "platform/report/DataSets.h"

#include <QHash>
#include <QMap>
#include <vector>

namespace FrxCxReport {
class TfrxcxReport;
}

namespace CariEkstreRaporu {

// The rows the print walks (the report table of the statement).
class TCariHareketlerVeriSeti : public report::UserDataSet {
    Q_OBJECT
public:
    explicit TCariHareketlerVeriSeti(QObject* parent = nullptr);
    std::vector<CariEkstresi::TRaporSatiri> Satirlar;
    // The accounts' titles by code, for the title field (a code without one prints as it is).
    QHash<QString, QString> CariUnvanlari;
    // A field's value at a row, as the report table holds it.
    QVariant Deger(const QString& Alan, int Satir) const;
};

// Binds the rows and sets the variables; builds the design when the report has none.
void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor, TCariHareketlerVeriSeti& Veri,
                   const QMap<QString, Variant>& Degiskenler);
// The design used while none is stored.
void VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor);

} // namespace CariEkstreRaporu
