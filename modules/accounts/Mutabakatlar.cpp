/*
 * Sets the amounts an account holder confirmed at each month end against the balance summed from
 * the movements in ISLEMLER. Loading builds the twelve month rows first, then lays the stored
 * MUTABAKAT records over them by date and works out balance and difference in the same read
 * transaction. Saving deletes the account's records for the year and inserts the given rows, so
 * what a caller loads, edits and passes back becomes the full content of that year.
 */
#include "modules/accounts/Mutabakatlar.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <cmath>

namespace Mutabakatlar {

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;

namespace {

// Movements with this ISLEM_KODU are left out of the balance.
constexpr int ikSilindi = 66;

// Debit minus credit up to and including Tarih, so a credit balance comes out negative. Any
// HesapTipi other than mhBanka is read as a current account. Without matching movements the query
// gives no row and the result stays at its initial value.
Currency BakiyeOku(fb::Database& Db, fb::Transaction& Tr, const QString& Kod, int HesapTipi,
                   TDateTime Tarih) {
    const bool banka = HesapTipi == mhBanka;
    fb::Statement q(&Db, &Tr);
    // Only the table and column names, chosen from fixed texts, are put in by arg; the account
    // code and the date travel as parameters.
    q.SetSQL(QStringLiteral(
                 "SELECT H.ORJINAL_DOVIZ, SUM(COALESCE(I.BORC, 0)) - SUM(COALESCE(I.ALACAK, 0)), "
                 "SUM(COALESCE(I.DOVIZLI_BORC, 0)) - SUM(COALESCE(I.DOVIZLI_ALACAK, 0)) FROM ISLEMLER I "
                 "LEFT JOIN %1 H ON H.KODU = I.%2 WHERE (I.TARIH <= :TAR1 OR :TAR1 IS NULL) AND "
                 "I.%2 = :HESAPKODU AND I.TABLO_KODU = :TABLO AND I.ISLEM_KODU <> :SILINDI "
                 "GROUP BY I.%2, H.ORJINAL_DOVIZ")
                 .arg(banka ? QStringLiteral("BANKALAR") : QStringLiteral("CARI"),
                      banka ? QStringLiteral("BANKA_KOD") : QStringLiteral("CARI_KOD")));
    // An empty date is sent as NULL, which makes the date condition true for every movement and
    // gives the balance over all dates.
    if (Tarih.isEmpty())
        q.ParamByName(QStringLiteral("TAR1"))->Clear();
    else
        q.ParamByName(QStringLiteral("TAR1"))->SetAsDate(Tarih);
    q.ParamByName(QStringLiteral("HESAPKODU"))->SetAsString(Kod);
    q.ParamByName(QStringLiteral("TABLO"))->SetAsInteger(banka ? 5 : 1);
    q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(ikSilindi);
    q.ExecQuery();
    Currency r;
    while (!q.Eof()) {
        // ORJINAL_DOVIZ 1 picks the currency sums, anything else the plain ones. With sums of 3200
        // plain and 100 in currency, flag 1 adds 100 and flag 0 adds 3200.
        const bool doviz = AlanOkuma::Tamsayi(q.Fields(0)) == 1;
        r += AlanOkuma::Para(q.Fields(doviz ? 2 : 1));
        q.Next();
    }
    q.Close();
    return r;
}

} // namespace

std::vector<TDateTime> AySonlari(int Yil) {
    static const int gunler[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::vector<TDateTime> r;
    // February has 29 days for 2024 and 28 for 2023; the other months come straight from the
    // table.
    for (int ay = 1; ay <= 12; ++ay)
        r.push_back(DateTimeUtils::EncodeDate(Yil, ay, ay == 2 && Yil % 4 == 0 ? 29 : gunler[ay - 1]));
    return r;
}

Currency HesapBakiyesi(fb::Database& Db, const QString& Kod, int HesapTipi, TDateTime Tarih) {
    TOkuma o(Db);
    return BakiyeOku(Db, o.Tr, Kod, HesapTipi, Tarih);
}

std::vector<TMutabakatSatiri> MutabakatlariYukle(fb::Database& Db, const QString& Kod, int HesapTipi,
                                                 int Yil) {
    std::vector<TMutabakatSatiri> r;
    // All twelve rows exist before the query runs, so a month without a record still appears, with
    // its default state and BakiyeVar false.
    for (TDateTime t : AySonlari(Yil)) {
        TMutabakatSatiri s;
        s.Tarih = t;
        r.push_back(s);
    }
    TOkuma o(Db);
    fb::Statement q(&Db, &o.Tr);
    q.SetSQL(
        QStringLiteral("SELECT TARIH, TUTAR, DURUM, ACIKLAMA FROM MUTABAKAT WHERE HESAP_TIPI = :HESAPTIPI "
                       "AND KOD = :KOD AND (TARIH >= :TARIH1 AND TARIH <= :TARIH2) ORDER BY TARIH, ID"));
    q.ParamByName(QStringLiteral("HESAPTIPI"))->SetAsInteger(HesapTipi);
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
    q.ParamByName(QStringLiteral("TARIH1"))->SetAsDate(DateTimeUtils::EncodeDate(Yil, 1, 1));
    q.ParamByName(QStringLiteral("TARIH2"))->SetAsDate(DateTimeUtils::EncodeDate(Yil, 12, 31));
    q.ExecQuery();
    while (!q.Eof()) {
        // The time of day is dropped, since the match below needs equal day values. A record dated
        // other than on a month end finds no row and is passed over.
        const TDateTime t(std::floor(q.Fields(0)->AsDate().value));
        for (TMutabakatSatiri& s : r) {
            // When two records share a date, the one with the higher ID is read later and
            // overwrites the first, owing to the ORDER BY.
            if (s.Tarih.value != t.value) continue;
            s.Tutar = AlanOkuma::Para(q.Fields(1));
            s.Durum = AlanOkuma::Tamsayi(q.Fields(2), mdGirilmedi);
            s.Aciklama = AlanOkuma::KirpikMetin(q.Fields(3));
            if (HesapTipi == mhCari || HesapTipi == mhBanka) {
                s.BakiyeVar = true;
                s.Bakiye = BakiyeOku(Db, o.Tr, Kod, HesapTipi, t);
                // Books at 1000 and a confirmed 750 give 250; books at -300 and a confirmed
                // -250,10 give -49,90.
                s.Fark = s.Bakiye - s.Tutar;
            }
            break;
        }
        q.Next();
    }
    q.Close();
    return r;
}

// Satirlar must hold the whole year, as months left out lose their record. Its dates must lie
// within Yil, because the delete clears only that year and a row dated outside it would be added
// again at each save.
void MutabakatlariKaydet(fb::Database& Db, const QString& Kod, int HesapTipi, int Yil,
                         const std::vector<TMutabakatSatiri>& Satirlar) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement sil(&Db, &yazma.Tr);
    sil.SetSQL(QStringLiteral("DELETE FROM MUTABAKAT WHERE KOD = :KOD AND HESAP_TIPI = :HESAPTIPI AND "
                              "TARIH >= :TARIH1 AND TARIH <= :TARIH2"));
    sil.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
    sil.ParamByName(QStringLiteral("HESAPTIPI"))->SetAsInteger(HesapTipi);
    sil.ParamByName(QStringLiteral("TARIH1"))->SetAsDate(DateTimeUtils::EncodeDate(Yil, 1, 1));
    sil.ParamByName(QStringLiteral("TARIH2"))->SetAsDate(DateTimeUtils::EncodeDate(Yil, 12, 31));
    sil.ExecQuery();
    fb::Statement ekle(&Db, &yazma.Tr);
    ekle.SetSQL(QStringLiteral("INSERT INTO MUTABAKAT (KOD, HESAP_TIPI, TUTAR, TARIH, DURUM, ACIKLAMA) "
                               "VALUES (?, ?, ?, ?, ?, ?)"));
    // Rows without an entered amount are inserted too, so after a save the next load finds a
    // record for each row passed in.
    for (const TMutabakatSatiri& s : Satirlar) {
        ekle.Params(0)->SetAsString(Kod);
        ekle.Params(1)->SetAsInteger(HesapTipi);
        ekle.Params(2)->SetAsCurrency(s.Tutar);
        ekle.Params(3)->SetAsDate(s.Tarih);
        ekle.Params(4)->SetAsInteger(s.Durum);
        ekle.Params(5)->SetAsString(s.Aciklama.left(AciklamaUzunlugu));
        ekle.ExecQuery();
    }
    yazma.Onayla();
}

// Only blank text counts as not entered; a typed "0" gives mdGirildi, which keeps a confirmed zero
// apart from an empty field.
int TutarDurumu(const QString& TutarMetni) {
    return TutarMetni.trimmed().isEmpty() ? mdGirilmedi : mdGirildi;
}

// Any value other than mdGirildi reads as "Girilmedi".
QString DurumMetni(int Durum) {
    return Durum == mdGirildi ? QStringLiteral("Mutabakat Girildi") : QStringLiteral("Girilmedi");
}

} // namespace Mutabakatlar
