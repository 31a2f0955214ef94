#pragma once
// A report data set of rows the screen writes before a print (the memory tables the designs read),
// published under the name the design knows.
#include "platform/report/DataSets.h"
#include "platform/types/Variant.h"

#include <QStringList>
#include <QVariantList>
#include <functional>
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

// A report data set over records the screen keeps, read as the report walks them: Deger gives the
// record's value of the field at that place of Alanlar (its row number beside it).
template <class K>
void KayitVeriSeti(report::UserDataSet& V, const QString& Ad, const QString& KullaniciAdi,
                   const QStringList& Alanlar, const std::vector<K>& Kayitlar,
                   std::function<QVariant(const K&, int Alan, int Satir)> Deger) {
    V.Name = Ad;
    V.UserName = KullaniciAdi;
    V.Fields = Alanlar;
    V.OnCheckEOF = [&V, &Kayitlar] { return V.RecNo >= int(Kayitlar.size()); };
    V.OnGetValue = [&Kayitlar, Alanlar, Deger = std::move(Deger)](const QString& Alan,
                                                                  int Satir) -> QVariant {
        if (Satir < 0 || Satir >= int(Kayitlar.size())) return {};
        return Deger(Kayitlar[size_t(Satir)], int(Alanlar.indexOf(Alan)), Satir);
    };
}
