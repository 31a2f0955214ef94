/*
 * Builds on the document fixture: SetUp lets the base prepare the database and then empties the
 * tables these tests read, so they can compare whole tables, row counts and first numbers. Stok,
 * Fiyat and Cari insert the cards and prices that pricing and lists draw on, while D and S bring
 * query results back as text to compare.
 */
#pragma once
// The shared firm-year database cleared of service records, product cards, stocks, prices and
// rates before each technical-service test, with makers of stock cards and accounts.
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDate>

namespace TeknikServisTest {

using namespace BelgeTest;

inline TDateTime Gun(int Y, int A, int G) {
    return TDateTime::fromQDate(QDate(Y, A, G));
}

class TServisTesti : public TBelgeTesti {
protected:
    void SetUp() override {
        // The base setup has to run first, since the deletes work on Db().
        TBelgeTesti::SetUp();
        Calistir(Db(), {"DELETE FROM TS_SERVIS", "DELETE FROM TS_URUN", "DELETE FROM ISLEMLER",
                        "DELETE FROM STOK", "DELETE FROM STOK_FIYATLAR", "DELETE FROM KURLAR",
                        "DELETE FROM CARI", "DELETE FROM LOG", "DELETE FROM GRUPLAR"});
    }
    // A stock card; KdvDahil: its prices include VAT.
    void Stok(const QString& Kod, const QString& Adi, double SatisKdv, bool KdvDahil) {
        // One rate serves both sales and purchase VAT. Code and name go between quotes unchanged,
        // so they must not contain an apostrophe.
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN, ALISKDVORAN, "
                                 "KDV_DAHIL) VALUES ('%1', '%2', 'ADET', %3, %3, '%4')")
                      .arg(Kod, Adi)
                      .arg(SatisKdv)
                      .arg(KdvDahil ? QStringLiteral("T") : QStringLiteral("F"))});
    }
    // Adds an active price of type 1; currency 0 means local money.
    void Fiyat(const QString& Kod, double Fiyati, int Doviz = 0) {
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, FIYATI, DOVIZ_CINSI, "
                                 "AKTIF, HESAPLAMA_YONTEMI) VALUES ('%1', 1, %2, %3, 'T', 0)")
                      .arg(Kod)
                      .arg(Fiyati)
                      .arg(Doviz)});
    }
    void Cari(const QString& Kod, const QString& Unvani) {
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('%1', '%2')").arg(Kod, Unvani)});
    }
    // D gives one row with its columns joined by "|" and NULL shown as <null>; S gives one such
    // text per row.
    QString D(const QString& Sql) { return Deger(Db(), Sql); }
    QStringList S(const QString& Sql) { return Satirlar(Db(), Sql); }
};

} // namespace TeknikServisTest
