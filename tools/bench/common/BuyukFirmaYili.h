#pragma once
// The rows of a large firm-year for the benchmarks: 100 000 current accounts, 1 000 000 movement
// rows, 250 000 documents, banks, expense accounts and cheques spread over the year kYil. The rows
// go into tables that exist already (a firm-year made by the program, or the tables made by
// TablolariOlustur); ids follow the rows a table holds already.
#include "core/schema/SemaDDL.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/Calistir.h"

#include <QStringList>
#include <cstdio>

namespace BuyukFirmaYili {

constexpr int kCari = 100000;
constexpr int kHareket = 1000000;
constexpr int kBelge = 250000;
constexpr int kBanka = 50;
constexpr int kGider = 40;
constexpr int kKambiyo = 20000;
constexpr int kYil = 2025;

using bench::Calistir;

// The tables the rows go into.
inline const QStringList& Tablolar() {
    static const QStringList t{QStringLiteral("CARI"),     QStringLiteral("BANKALAR"),
                               QStringLiteral("GIDER"),    QStringLiteral("KAMBIYO"),
                               QStringLiteral("ISLEMLER"), QStringLiteral("ISLEMLISTE")};
    return t;
}

inline VeriTasarimi::TFirebirdDatabaseDesigner& Tasarim(const QString& TasarimDosyasi) {
    static VeriTasarimi::TFirebirdDatabaseDesigner t;
    if (t.Count() == 0) t.LoadFromFile(TasarimDosyasi);
    return t;
}

// The tables of the rows, without their indexes, on an empty database.
inline void TablolariOlustur(fb::Database& db, const QString& TasarimDosyasi) {
    using namespace VeriTasarimi;
    TFirebirdDatabaseDesigner& t = Tasarim(TasarimDosyasi);
    TDDLAyarlari ayar;
    ayar.CharBooleanTipi = true;
    for (const QString& ad : Tablolar())
        Calistir(db, TabloOlusturSQL(*t.Items(t.IndexOf(ad)), ayar).join(u'\n'));
}

// The indexes of the design on those tables (made after the rows, which is quicker).
inline void IndeksleriOlustur(fb::Database& db, const QString& TasarimDosyasi) {
    using namespace VeriTasarimi;
    TFirebirdDatabaseDesigner& t = Tasarim(TasarimDosyasi);
    for (const QString& ad : Tablolar()) {
        const TFirebirdTableCreator& tablo = *t.Items(t.IndexOf(ad));
        for (int i = 0; i < tablo.IndexDefs().Count(); ++i)
            Calistir(db, IndeksSQL(ad, *tablo.IndexDefs().Items(i), false).join(u'\n'));
    }
}

// One loop of inserts into `Tablo` with the row number :I and the first free id :B.
inline void Ekle(fb::Database& db, const QString& Tablo, int Adet, const QString& Bildirimler,
                 const QString& Ekleme) {
    Calistir(db, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE B INTEGER; %1 BEGIN"
                                " SELECT COALESCE(MAX(ID), 0) FROM %2 INTO :B;"
                                " WHILE (:I <= %3) DO BEGIN %4; I = :I + 1; END END")
                     .arg(Bildirimler, Tablo)
                     .arg(Adet)
                     .arg(Ekleme));
}

inline void Doldur(fb::Database& db) {
    std::printf("dolduruluyor: %d cari, %d hareket, %d belge...\n", kCari, kHareket, kBelge);
    std::fflush(stdout);
    Ekle(db, QStringLiteral("CARI"), kCari, QString(),
         QStringLiteral("INSERT INTO CARI (ID, KODU, UNVANI, HESAP_TIPI) VALUES (:B + :I, '120 ' ||"
                        " LPAD(:I, 6, '0'), 'Müşteri Şirketi ' || :I, MOD(:I, 6))"));
    Ekle(db, QStringLiteral("BANKALAR"), kBanka, QString(),
         QStringLiteral("INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, HESAP_TIPI) VALUES (:B + :I, 'B' || :I,"
                        " 'Banka ' || :I, MOD(:I, 7))"));
    Ekle(db, QStringLiteral("GIDER"), kGider, QString(),
         QStringLiteral(
             "INSERT INTO GIDER (ID, KOD, ADI, PASIF) VALUES (:B + :I, 'G' || :I, 'Gider Hesabı ' ||"
             " :I, IIF(MOD(:I, 10) = 0, 'T', 'F'))"));
    Ekle(db, QStringLiteral("KAMBIYO"), kKambiyo, QString(),
         QStringLiteral(
             "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, CARI_KOD, VADESI, TUTAR, DOVIZ_CINSI,"
             " DOVIZ_TUTAR, BELGE_NO) VALUES (:B + :I, MOD(:I, 4), MOD(:I, 12), '120 ' ||"
             " LPAD(MOD(:I, %1) + 1, 6, '0'), DATEADD(MOD(:I, 900) DAY TO DATE '2024-06-01'), 100 +"
             " MOD(:I, 5000), MOD(:I, 3), MOD(:I, 700), 'C' || :I)")
             .arg(kCari));
    // Documents of every kind of the welcome page over the year, some deleted and some integrated.
    Ekle(
        db, QStringLiteral("ISLEMLISTE"), kBelge, QStringLiteral("DECLARE K INTEGER;"),
        QStringLiteral("K = DECODE(MOD(:I, 16), 0, 11, 1, 12, 2, 13, 3, 14, 4, 23, 5, 24, 6, 125, 7, 7, 8, 8,"
                       " 9, 95, 10, 96, 11, 22, 12, 21, 13, 16, 14, 17, 66);"
                       " INSERT INTO ISLEMLISTE (ID, ISLEM_ID, ISLEM_KODU, TARIH, BRUT_TUTAR, KDV_TUTAR,"
                       " TUTAR, ENTEGRE_ID) VALUES (:B + :I, :B + :I, :K, DATEADD(MOD(:I, 400) DAY TO DATE"
                       " '2024-12-01'), 1000 + MOD(:I, 977), 180 + MOD(:I, 31), 1180 + MOD(:I, 1003),"
                       " IIF(MOD(:I, 9) = 0, :I, 0))"));
    // Movement rows: accounts, banks, cash, expenses and stock lines, spread over the year.
    Ekle(db, QStringLiteral("ISLEMLER"), kHareket, QStringLiteral("DECLARE T INTEGER;"),
         QStringLiteral("T = DECODE(MOD(:I, 10), 0, 5, 1, 2, 2, 6, 3, 3, 4, 3, 1);"
                        " INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, CARI_KOD,"
                        " BANKA_KOD, GELIR_GIDER_KOD, BORC, ALACAK, ENTEGRE_ID) VALUES (:B + :I, :I / 4,"
                        " IIF(MOD(:I, 41) = 0, 66, 13), :T, DATEADD(MOD(:I, 400) DAY TO DATE '2024-12-01'),"
                        " IIF(:T = 1, '120 ' || LPAD(MOD(:I, %1) + 1, 6, '0'), NULL),"
                        " IIF(:T = 5, 'B' || (MOD(:I, %2) + 1), NULL), IIF(:T = 6, 'G' || (MOD(:I, %3) + 1),"
                        " NULL), IIF(MOD(:I, 3) = 0, 0, 10 + MOD(:I, 97)), IIF(MOD(:I, 3) = 0, 15 +"
                        " MOD(:I, 89), 0), IIF(MOD(:I, 13) = 0, 1, 0))")
             .arg(kCari)
             .arg(kBanka)
             .arg(kGider));
}

} // namespace BuyukFirmaYili
