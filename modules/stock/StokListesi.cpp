/*
 * Builds the SQL for stock balances and for the stock picker, and resolves a typed text to a stock
 * card. The condition from BakiyeSayilanHareketler is spliced into both the single balance and the
 * list statement, so the two count the same movement rows. The readers share one pattern: open a
 * TIslemKapsami, set the SQL, bind the parameters by name, execute, copy the values out, close the
 * statement and call Bitir. No state is kept between calls; results go back as return values or
 * through the reference parameters.
 */
#include "modules/stock/StokListesi.h"

#include "core/lib/Donusumler.h"
#include "modules/stock/StokAlanlari.h"

namespace StokListesi {

using namespace StokAlanlari;

// The alias is inserted as plain SQL text at each %1, so it must be a name fixed in code and not
// user input. With "I" the text begins "I.ISLEM_KODU NOT IN". A Null ENTEGRE_ID counts as 0 and
// the row is kept, while a Null ISLEM_KODU makes NOT IN unknown and drops the row.
QString BakiyeSayilanHareketler(const QString& t) {
    return QStringLiteral("%1.ISLEM_KODU NOT IN (15, 16, 17, 18, 63, 66) AND (%1.TABLO_KODU = 3 OR "
                          "(%1.TABLO_KODU = 31 AND COALESCE(%1.ENTEGRE_ID, 0) <= 0))")
        .arg(t);
}

// An aggregate without GROUP BY returns one row even when no movement matches, so Eof does not
// reveal a stock without movements; B is Null in that row.
double StokMiktarBakiyesi(fb::Database& Db, const QString& StokKodu, TDateTime Tarih) {
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    // The CAST gives the parameter a type in the IS NULL test, where no column stands beside it. A
    // Null date switches the limit off, so one statement serves both cases.
    s.SetSQL(QStringLiteral("SELECT CAST(SUM(I.GIREN_MIKTAR) - SUM(I.CIKAN_MIKTAR) AS DOUBLE PRECISION) AS B "
                            "FROM ISLEMLER I WHERE I.STOK_KOD = :KOD AND ") +
             BakiyeSayilanHareketler(QStringLiteral("I")) +
             QStringLiteral(" AND (I.TARIH <= CAST(:TARIH AS DATE) OR CAST(:TARIH AS DATE) IS NULL)"));
    P(s, QStringLiteral("KOD"))->SetAsString(StokKodu.trimmed());
    TarihYaz(s, QStringLiteral("TARIH"), Tarih);
    s.ExecQuery();
    const double b = s.Eof() ? 0 : Ondalik(s, QStringLiteral("B"));
    s.Close();
    k.Bitir();
    return b;
}

// The pieces carry no separators of their own and must be joined with white space in this order;
// the first ends in a comma because the balance column follows it. The left joins keep a card
// whose group or special code is not found. A Null PASIF counts as active.
QStringList StokListesiSorgusu() {
    // The card filter runs first; the quantity is summed on the movement index for the cards found.
    return {
        QStringLiteral(
            "SELECT S.ID, S.STOK_KODU, S.STOK_ADI, S.STOK_KOD_FIRMA, S.BARKOD, S.STOK_TURU, S.BIRIM, "
            "G.GRUP_ADI AS STOK_GRUP_ADI, O1.GRUP_ADI AS OZEL_KOD_ACIKLAMA_1, O2.GRUP_ADI AS "
            "OZEL_KOD_ACIKLAMA_2, O3.GRUP_ADI AS OZEL_KOD_ACIKLAMA_3, O4.GRUP_ADI AS OZEL_KOD_ACIKLAMA_4,"),
        QStringLiteral("(SELECT CAST(SUM(I.GIREN_MIKTAR) - SUM(I.CIKAN_MIKTAR) AS DOUBLE PRECISION) FROM "
                       "ISLEMLER I WHERE I.STOK_KOD = S.STOK_KODU AND ") +
            BakiyeSayilanHareketler(QStringLiteral("I")) +
            QStringLiteral(" AND (I.TARIH <= CAST(:TARIH AS DATE) OR CAST(:TARIH AS DATE) IS NULL)) AS "
                           "BAKIYE_MIKTAR"),
        QStringLiteral("FROM STOK S"),
        QStringLiteral("LEFT JOIN GRUPLAR G ON G.GRUP_TURU = 2 AND G.GRUP_KODU = S.GRUP_KODU"),
        QStringLiteral("LEFT JOIN GRUPLAR O1 ON O1.GRUP_TURU = 28 AND O1.GRUP_KODU = S.OZEL_KOD1"),
        QStringLiteral("LEFT JOIN GRUPLAR O2 ON O2.GRUP_TURU = 29 AND O2.GRUP_KODU = S.OZEL_KOD2"),
        QStringLiteral("LEFT JOIN GRUPLAR O3 ON O3.GRUP_TURU = 30 AND O3.GRUP_KODU = S.OZEL_KOD3"),
        QStringLiteral("LEFT JOIN GRUPLAR O4 ON O4.GRUP_TURU = 31 AND O4.GRUP_KODU = S.OZEL_KOD4"),
        QStringLiteral("WHERE COALESCE(S.PASIF, 'F') <> 'T'"),
        QStringLiteral(
            "AND (S.STOK_TIPI = CAST(:STOKTIPI AS INTEGER) OR CAST(:STOKTIPI AS INTEGER) IS NULL)"),
        QStringLiteral(
            "AND (CAST(:ARANAN AS VARCHAR(75)) IS NULL OR UPPER(S.STOK_KODU) CONTAINING :ARANAN "
            "OR UPPER(S.STOK_ADI) CONTAINING :ARANAN OR UPPER(S.STOK_KOD_FIRMA) CONTAINING :ARANAN "
            "OR UPPER(S.BARKOD) CONTAINING :ARANAN)"),
        QStringLiteral("ORDER BY S.STOK_TIPI, S.STOK_ADI")};
}

std::vector<TStokListesiSatiri> StokListesiOku(fb::Database& Db, const QString& Aranan, int StokTipi,
                                               TDateTime Tarih) {
    std::vector<TStokListesiSatiri> r;
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    s.SetSQL(StokListesiSorgusu().join(u' '));
    TarihYaz(s, QStringLiteral("TARIH"), Tarih);
    // Kind 0 is bound as a real value; only a negative number becomes Null, which turns the kind
    // condition off.
    if (StokTipi < 0)
        P(s, QStringLiteral("STOKTIPI"))->Clear();
    else
        P(s, QStringLiteral("STOKTIPI"))->SetAsInteger(StokTipi);
    // Upper case by Turkish rules on both sides: "ış" finds "IŞIK", "i" finds "İ".
    MetinYaz(s, QStringLiteral("ARANAN"), Donusumler::BuyukHarfTR(Aranan.trimmed()));
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TStokListesiSatiri l;
        l.ID = Tamsayi(s, QStringLiteral("ID"));
        l.STOK_KODU = Metin(s, QStringLiteral("STOK_KODU"));
        l.STOK_ADI = Metin(s, QStringLiteral("STOK_ADI"));
        l.STOK_KOD_FIRMA = Metin(s, QStringLiteral("STOK_KOD_FIRMA"));
        l.BARKOD = Metin(s, QStringLiteral("BARKOD"));
        l.BIRIM = Metin(s, QStringLiteral("BIRIM"));
        l.STOK_TURU = Tamsayi(s, QStringLiteral("STOK_TURU"));
        l.STOK_GRUP_ADI = Metin(s, QStringLiteral("STOK_GRUP_ADI"));
        // The array counts from 0 and the columns from 1: i = 0 reads OZEL_KOD_ACIKLAMA_1.
        for (int i = 0; i < 4; ++i)
            l.OZEL_KOD_ACIKLAMA[size_t(i)] = Metin(s, QStringLiteral("OZEL_KOD_ACIKLAMA_%1").arg(i + 1));
        // Null has to be told from zero here: 5 in and 5 out give a balance of 0 with Hareketli
        // true, while a card without counted rows gives 0 with Hareketli false.
        fb::Field* b = s.FieldByName(QStringLiteral("BAKIYE_MIKTAR"));
        l.Hareketli = !b->IsNull();
        l.BAKIYE_MIKTAR = l.Hareketli ? b->AsDouble() : 0;
        r.push_back(std::move(l));
    }
    s.Close();
    k.Bitir();
    return r;
}

// The outputs are set before the search, so after false StokKodu holds the trimmed text and
// StokAdi is empty. Deger is copied first, which lets a caller pass the same variable for Deger
// and StokKodu.
bool StokKoduDogrula(fb::Database& Db, const QString& Deger, QString& StokKodu, QString& StokAdi) {
    const QString metin = Deger.trimmed();
    StokKodu = metin;
    StokAdi.clear();
    if (metin.isEmpty()) return true;
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    // FIRST 1 applies after the sort. If "A1" is the code of one card and the name of another, the
    // card with that code wins whatever the ids; otherwise the lowest ID does.
    s.SetSQL(
        QStringLiteral("SELECT FIRST 1 STOK_KODU, STOK_ADI FROM STOK WHERE STOK_KODU = :KOD OR "
                       "UPPER(STOK_KODU) = :ARANAN OR UPPER(STOK_ADI) = :ARANAN OR UPPER(BARKOD) = :ARANAN "
                       "ORDER BY IIF(STOK_KODU = :KOD, 0, 1), ID"));
    P(s, QStringLiteral("KOD"))->SetAsString(metin);
    P(s, QStringLiteral("ARANAN"))->SetAsString(Donusumler::BuyukHarfTR(metin));
    s.ExecQuery();
    const bool bulundu = !s.Eof();
    if (bulundu) {
        StokKodu = Metin(s, QStringLiteral("STOK_KODU"));
        StokAdi = Metin(s, QStringLiteral("STOK_ADI"));
    }
    s.Close();
    k.Bitir();
    return bulundu;
}

// Unlike StokKoduDogrula, an empty text is false here, since it names no card.
bool TekStokKartiBul(fb::Database& Db, const QString& Aranan, QString& StokKodu) {
    const QString metin = Aranan.trimmed();
    StokKodu.clear();
    if (metin.isEmpty()) return false;
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    // Two rows are enough to tell a single match from several, so the read stops there.
    s.SetSQL(QStringLiteral(
        "SELECT FIRST 2 STOK_KODU FROM STOK WHERE STOK_KODU = :KOD OR UPPER(STOK_KODU) = :ARANAN "
        "OR UPPER(STOK_ADI) = :ARANAN OR UPPER(BARKOD) = :ARANAN"));
    P(s, QStringLiteral("KOD"))->SetAsString(metin);
    P(s, QStringLiteral("ARANAN"))->SetAsString(Donusumler::BuyukHarfTR(metin));
    int sayi = 0;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        ++sayi;
        StokKodu = Metin(s, QStringLiteral("STOK_KODU"));
    }
    s.Close();
    k.Bitir();
    // With two matches the loop has left the second card's code behind; it is cleared so that
    // false never comes with a code.
    if (sayi != 1) StokKodu.clear();
    return sayi == 1;
}

} // namespace StokListesi
