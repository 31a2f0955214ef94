#pragma once
// A report data set of rows the screen writes before a print (the memory tables the designs read),
// published under the name the design knows.
#include "platform/report/DataSets.h"
#include "platform/types/Variant.h"

#include <QStringList>
#include <QVariantList>
#include <vector>

class TRaporTablosu : public report::UserDataSet {
    Q_OBJECT
public:
    TRaporTablosu(const QString& Ad, const QString& KullaniciAdi, const QStringList& Alanlar,
                  QObject* Parent = nullptr);
    // One value per field, in the fields' order.
    std::vector<QVariantList> Satirlar;
    QVariant Deger(const QString& Alan, int Satir) const;
    // A grid cell as the report reads it: null stays null, dates are dates, numbers numbers.
    static QVariant Hucre(const Variant& V);
};
