/*
 * Gives the report part's memory tables their columns and binds its query for open received
 * orders, without opening or filling anything. The TOrtakRaporlar constructor runs
 * BelgeRaporTablolariniTanimla on itself before it publishes the tables to the report, while
 * VergiDokumuTablosuTanimla serves two tax tables with one layout. Fields are added without a look
 * at what is already there, so each table is to be laid out once. The code that fills the tables
 * and the print designs find columns by these names, so a renamed field must be renamed there too.
 */
#include "modules/common/OrtakRaporTablolari.h"

#include "modules/common/OrtakRaporlar.h"
#include "platform/data/MemData.h"

namespace OrtakIslemler {

namespace {

// What is still to ship of each received-order line, and the item's actual stock.
const char* const KalanAlinanSiparisSql =
    "SELECT X.ID, X.ISLEM_ID, X.SATIR_ID, X.STOK_KOD, X.TARIH, CAST(X.TOPLAM AS DOUBLE PRECISION) AS TOPLAM, "
    "CAST(X.GIDEN AS DOUBLE PRECISION) AS GIDEN, CAST(X.TOPLAM - X.GIDEN AS DOUBLE PRECISION) AS KALAN, "
    "CAST(X.GERCEK AS DOUBLE PRECISION) AS GERCEK, "
    "CAST(CASE WHEN X.TOPLAM - X.GIDEN - X.GERCEK > 0 THEN X.TOPLAM - X.GIDEN - X.GERCEK ELSE 0 END "
    "AS DOUBLE PRECISION) AS GEREKEN "
    "FROM (SELECT S.ID, S.ISLEM_ID, S.SATIR_ID, S.STOK_KOD, S.TARIH, "
    "CAST(S.CIKAN_MIKTAR AS NUMERIC(18, 10)) AS TOPLAM, "
    "CAST(COALESCE((SELECT SUM(F.CIKAN_MIKTAR) FROM ISLEMLER F WHERE S.SATIR_ID > 0 AND F.SATIR_ID = "
    "S.SATIR_ID AND F.ISLEM_KODU IN (13, 22) AND COALESCE(F.ENTEGRE_ID, 0) <= 0), 0) AS NUMERIC(18, 10)) "
    "AS GIDEN, "
    "CAST(COALESCE((SELECT SUM(COALESCE(T.GIREN_MIKTAR, 0) - COALESCE(T.CIKAN_MIKTAR, 0)) FROM ISLEMLER T "
    "WHERE T.STOK_KOD = S.STOK_KOD AND (T.TABLO_KODU = 3 OR (T.TABLO_KODU = 31 AND COALESCE(T.ENTEGRE_ID, "
    "0) <= 0)) AND T.ISLEM_KODU <> 66), 0) AS NUMERIC(18, 8)) AS GERCEK "
    "FROM ISLEMLER S WHERE S.ISLEM_KODU = 17 AND S.CIKAN_MIKTAR > 0 "
    "AND (S.ISLEM_ID = :ISLEMID OR CAST(:ISLEMID AS INTEGER) IS NULL)) X ORDER BY X.TARIH, X.ID";

// A string field without a width gets 20 characters; other types pass their size on unchanged,
// which is 0 here.
void alan(TMemData& T, const char* Ad, TFieldType Tip, int Boyut = 0) {
    T.AddField(QString::fromUtf8(Ad), Tip, Tip == ftString && Boyut == 0 ? 20 : Boyut);
}

} // namespace

// Goes table by table: memStok for the document lines, then the totals, the address and the
// balances, and last the query. Money columns are ftCurrency with four decimals; quantities and
// unit prices are ftFloat and can carry more.
void BelgeRaporTablolariniTanimla(TOrtakRaporlar& O, fb::Database* Db, fb::Transaction& Ta) {
    TMemData& s = O.memStok;
    alan(s, "StokKodu", ftString);
    alan(s, "StokAdi", ftString, 75);
    alan(s, "Depo", ftString);
    alan(s, "Birim", ftString);
    alan(s, "Tutar", ftCurrency);
    alan(s, "Iskoran", ftCurrency);
    // The first rate is the field Iskoran above, so numbering starts at 2 and runs to IskOran8,
    // seven more columns. StokKoduFirma below follows the same pattern up to 6.
    for (int i = 2; i <= 8; ++i)
        s.AddField(QStringLiteral("IskOran%1").arg(i), ftCurrency);
    for (const char* a : {"IskOraniToplam", "IskTutar", "IskTutarKDVDahil", "AraToplam", "KDVoran",
                          "KDVTutar", "OTVoran", "OTVtutar", "GenelToplam"})
        alan(s, a, ftCurrency);
    alan(s, "OrjinalBelge", ftString, 5);
    alan(s, "DovizCinsi", ftString, 5);
    alan(s, "FiyatDoviz", ftFloat);
    for (const char* a : {"TutarDoviz", "IskTutarDoviz", "AraToplamDoviz", "KdvTutarDoviz", "OTVTutarDoviz",
                          "GenelToplamDoviz"})
        alan(s, a, ftCurrency);
    alan(s, "Aciklama", ftString, 100);
    // A memo has no width, so long descriptions are not bound to the 100 characters of Aciklama.
    alan(s, "GenisAciklama", ftMemo);
    alan(s, "Miktar", ftFloat);
    alan(s, "Fiyati", ftFloat);
    alan(s, "FiyatiKDVDahil", ftFloat);
    alan(s, "Barkod", ftString);
    alan(s, "StokKoduFirma", ftString, 50);
    for (int i = 2; i <= 6; ++i)
        s.AddField(QStringLiteral("StokKoduFirma%1").arg(i), ftString, 50);
    alan(s, "Resim", ftGraphic);
    alan(s, "StokKartiEkAciklama", ftString, 100);
    alan(s, "StokKartiGenisAciklama", ftMemo);
    for (const char* a : {"BirimAgirligi", "AmbalajAgirligi", "BirimAgirligiToplam", "AmbalajAgirlgiToplam"})
        alan(s, a, ftCurrency);
    alan(s, "DovizCinsiSatir", ftString, 5);
    alan(s, "FiyatSatir", ftFloat);
    for (const char* a :
         {"ASiparisKalanMiktar", "ASiparisGidenMiktar", "GercekStokMiktari", "ASiparisGereken"})
        alan(s, a, ftFloat);
    for (int i = 1; i <= 3; ++i)
        s.AddField(QStringLiteral("StokAdi_YabanciDil%1").arg(i), ftString, 75);
    // Birim1 to Birim5 and Birim1Miktar to Birim5Miktar belong together by number, so both loops
    // need the same bounds.
    for (int i = 1; i <= 5; ++i)
        s.AddField(QStringLiteral("Birim%1").arg(i), ftString, 20);
    for (int i = 1; i <= 5; ++i)
        s.AddField(QStringLiteral("Birim%1Miktar").arg(i), ftCurrency);
    alan(s, "SatirID", ftInteger);
    alan(s, "SiparisNo", ftString);
    for (const char* a : {"Genislik", "Uzunluk", "Yukseklik", "Alan", "Hacim"})
        alan(s, a, ftFloat);

    TMemData& d = O.memDegerler;
    alan(d, "DovizCinsi", ftString, 5);
    alan(d, "OrjinalBelge", ftString, 5);
    alan(d, "DovizKuru", ftFloat);
    alan(d, "Tutar", ftCurrency);
    // The amounts in words get 150 characters, far more than the default width, because
    // written-out sums grow long.
    alan(d, "YaziylaIngilizce", ftString, 150);
    alan(d, "YaziylaTurkce", ftString, 150);
    alan(d, "TutarDovizCinsi", ftString, 5);
    alan(d, "DovizKarsiligi", ftCurrency);
    alan(d, "DovizKarsiligiDovizCinsi", ftString, 5);

    TMemData& a = O.memCariAdres;
    alan(a, "Unvani", ftString, 250);
    alan(a, "Adres", ftMemo);
    alan(a, "AdresIlIlce", ftString, 60);
    alan(a, "VergiDairesi", ftString, 40);
    alan(a, "VergiTcNo", ftString, 11);

    TMemData& b = O.memCariBakiye;
    for (const char* f : {"SonBakiye", "OncekiBakiye", "SonBakiyeDoviz", "OncekiBakiyeDoviz"})
        alan(b, f, ftCurrency);
    alan(b, "BakiyeTuru", ftString);

    // With 10 ordered, 4 shipped and 2 in stock, KALAN is 6 and GEREKEN 4; with 9 in stock GEREKEN
    // is 0, not -3. Shipments are matched by SATIR_ID and only when it is above 0, otherwise GIDEN
    // is 0. A null ISLEMID leaves out the filter and lists the lines of all received orders, so it
    // must be set to get a single one.
    O.vbKalanAlinanSiparis.SetDatabase(Db);
    O.vbKalanAlinanSiparis.SetTransaction(&Ta);
    O.vbKalanAlinanSiparis.SelectSQL = QString::fromLatin1(KalanAlinanSiparisSql);
}

// One layout for both tax tables, so code that fills or prints a tax breakdown can treat them
// alike. The two amounts in foreign currency stand beside the local ones in the same row.
void VergiDokumuTablosuTanimla(TMemData& Tablo) {
    for (const char* ad : {"Oran", "Matrah", "Tutar", "MatrahDoviz", "TutarDoviz"})
        Tablo.AddField(QString::fromLatin1(ad), ftCurrency);
}

} // namespace OrtakIslemler
