/*
 * Reads the account reports from the Firebird database: balances up to a date, movements of a
 * group or a tax number, the purchase and payment summary, last movement dates, guarantees and
 * sales per account. The report functions bind the filter values as parameters, read the rows by
 * column position into plain structs and derive amounts, running balances or texts in memory.
 * Balances come from the rows with TABLO_KODU 1; rows of the kind ikSilindi are kept out of the
 * queries on ISLEMLER. The summary is driven by two tables joined by name, the measures summed
 * from the rows and the columns shown. The balance cache is the one state that outlives a call,
 * apart from static lookup tables.
 */
#include "modules/accounts/CariRaporlari.h"

#include "core/db/RaporFonksiyonlari.h"
#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/common/SorguKosullari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatSettings.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <memory>

namespace CariRaporlari {

using Cevirmeler::SifirsaBir;
using Donusumler::TutarYuvarlaCurrency;

namespace {

// Rows with this ISLEM_KODU are still in ISLEMLER, so a new query on that table has to exclude
// them itself. Otherwise its balances no longer agree with the other reports here.
constexpr int ikSilindi = 66;

using namespace AlanOkuma;
using TKosullar = OrtakIslemler::TSorguKosullari;

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;

// Zero and negative codes both give "TL", so a caller can pass 0 for an account kept in local
// currency.
QString DovizMetni(int Doviz) {
    return Doviz > 0 ? DovizKoduMetni(Doviz) : QStringLiteral("TL");
}

// Whether the account table carries the passive mark (older designs have none: every account is
// then an active one).
bool PasifAlaniVar(fb::Database& Db, fb::Transaction& Tr) {
    fb::Statement q(&Db, &Tr);
    // Firebird stores unquoted table and column names in upper case in its system tables, so these
    // two literals have to stay in upper case to match.
    q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CARI' AND "
                            "RDB$FIELD_NAME = 'PASIF'"));
    q.ExecQuery();
    const bool var = !q.Eof() && q.Fields(0)->AsInteger() > 0;
    q.Close();
    return var;
}

} // namespace

// ---- dated balances ------------------------------------------------------------------------------

void TCariBakiyeOnbellegi::CariBakiyeleriniHazirla(fb::Database& Db, TDateTime Tarih) {
    // Loads the balances of every account with current-account rows in one grouped query, so that
    // later lookups cost no query each. Whatever was held for another date is dropped first. The
    // date itself is included (TARIH <= :TARIH).
    fBakiyeler.clear();
    TOkuma o(Db);
    fb::Statement q(&Db, &o.Tr);
    q.SetSQL(
        QStringLiteral("SELECT CARI_KOD, SUM(BORC) - SUM(ALACAK), SUM(DOVIZLI_BORC) - SUM(DOVIZLI_ALACAK) "
                       "FROM ISLEMLER WHERE TABLO_KODU = 1 AND ISLEM_KODU <> :SILINDI AND TARIH <= :TARIH "
                       "GROUP BY CARI_KOD"));
    q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(ikSilindi);
    q.ParamByName(QStringLiteral("TARIH"))->SetAsDateTime(Tarih);
    q.ExecQuery();
    for (; !q.Eof(); q.Next())
        fBakiyeler.insert(Metin(q.Fields(0)), {Para(q.Fields(1)), Para(q.Fields(2))});
    q.Close();
    // The date is the key of the cache: CariTarihliBakiye compares it with the one asked for and
    // reloads on a difference.
    fTarih = Tarih;
    fYuklendi = true;
}

// Answers from the cache and loads only for the first call or another date, so asking for
// alternating dates runs the full query each time. Rows saved after a load are not seen until
// CariBakiyeleriniHazirla is called again or the date changes. An account without rows gets a
// default-constructed balance.
TCariTarihliBakiye TCariBakiyeOnbellegi::CariTarihliBakiye(fb::Database& Db, const QString& CariKodu,
                                                           TDateTime Tarih) {
    if (!fYuklendi || fTarih.value != Tarih.value) CariBakiyeleriniHazirla(Db, Tarih);
    return fBakiyeler.value(CariKodu);
}

// Finds an account by its whole code or its whole title, not by a part of them. Both outputs are
// emptied first, so after false the caller holds no leftovers of an earlier search.
bool CariKoduAra(fb::Database& Db, const QString& Metin_, QString& Kodu, QString& Unvani) {
    Kodu.clear();
    Unvani.clear();
    // The columns are compared through UPPER, so the text typed must be in upper case as well. A
    // text of blanks only ends here without a query.
    const QString aranan = Donusumler::BuyukHarfTR(Metin_.trimmed());
    if (aranan.isEmpty()) return false;
    TOkuma o(Db);
    fb::Statement q(&Db, &o.Tr);
    q.SetSQL(
        QStringLiteral("SELECT KODU, UNVANI FROM CARI WHERE UPPER(KODU) = :ARANAN OR UPPER(UNVANI) = :ARANAN "
                       "ORDER BY KODU"));
    q.ParamByName(QStringLiteral("ARANAN"))->SetAsString(aranan);
    q.ExecQuery();
    const bool var = !q.Eof();
    // Only the first row is taken. When several accounts carry the same title, ORDER BY KODU makes
    // the answer the one with the lowest code.
    if (var) {
        Kodu = Metin(q.Fields(0));
        Unvani = Metin(q.Fields(1));
    }
    q.Close();
    return var;
}

// ---- group movements ------------------------------------------------------------------------------

TGrupToplamlari GrupHesaplariniHazirla(fb::Database& Db, const TGrupHareketFiltresi& Filtre,
                                       const TKurBul& Kur, double RaporKuru,
                                       TCariBakiyeOnbellegi& Bakiyeler) {
    // Adds up the balances of a group's accounts, local and foreign accounts apart, and converts
    // both sums into the report currency. A blank group code returns empty totals without a query.
    TGrupToplamlari t;
    const QString grup = Filtre.GrupKodu.trimmed();
    if (grup.isEmpty()) return t;
    // Without an end date the balances run to 31 December of the current year, so rows dated later
    // in this year are included too.
    const TDateTime son = !Filtre.Tarih2.isEmpty()
                              ? Filtre.Tarih2
                              : DateTimeUtils::EncodeDate(QDate::currentDate().year(), 12, 31);
    struct THesap {
        QString Kod;
        int Doviz, Orjinal;
    };
    // The accounts are copied into memory inside their own block. Its statement and TOkuma are
    // destroyed at the closing brace, before the balance cache opens its own.
    std::vector<THesap> hesaplar;
    {
        TOkuma o(Db);
        fb::Statement q(&Db, &o.Tr);
        q.SetSQL(QStringLiteral("SELECT KODU, DOVIZ_CINSI, ORJINAL_DOVIZ FROM CARI WHERE GRUP_KODU = :GRUP "
                                "ORDER BY ID"));
        q.ParamByName(QStringLiteral("GRUP"))->SetAsString(grup);
        q.ExecQuery();
        for (; !q.Eof(); q.Next())
            hesaplar.push_back({Metin(q.Fields(0)), Tamsayi(q.Fields(1)), Tamsayi(q.Fields(2))});
        q.Close();
    }
    // Loads afresh even if the cache already holds this date, so the totals include rows saved
    // since. The lookups in the loop below then find the same date and run no further query.
    Bakiyeler.CariBakiyeleriniHazirla(Db, son);
    Extended deger = 0;
    for (const THesap& h : hesaplar) {
        const TCariTarihliBakiye b = Bakiyeler.CariTarihliBakiye(Db, h.Kod, son);
        // ORJINAL_DOVIZ decides the side, not DOVIZ_CINSI: with 0 the local balance counts,
        // otherwise the foreign one. The foreign total adds amounts of different currencies as
        // they are; only deger holds them converted.
        if (h.Orjinal == 0) {
            t.TLHesaplariBakiyeToplami += b.Bakiye;
        } else {
            t.DovizHesaplariBakiyeToplami += b.BakiyeDoviz;
            // The rate is asked for the account's currency on the end date. With no rate function
            // given it is 1, which adds the foreign amount unconverted.
            const Currency kur = Kur ? Kur(h.Doviz, son) : Currency(1);
            deger += Extended(kur.toDouble()) * Extended(b.BakiyeDoviz.toDouble());
        }
        t.CariKodlar << h.Kod;
    }
    // A report rate of 0 would be a division by zero. The flag tells the caller that the converted
    // fields are unset, while the plain totals and the account codes are already filled.
    if (RaporKuru == 0) {
        t.RaporKuruYok = true;
        return t;
    }
    // The converted sum stays in Extended up to here and is rounded once per total, not per
    // account. With a report rate of 30, local balances of 3000 and a foreign balance of 100 at
    // 33: 3000 / 30 = 100, 3300 / 30 = 110, together 210.
    const Extended r = RaporKuru;
    t.TLHesaplariRaporKarsiligi = TutarYuvarlaCurrency(Extended(t.TLHesaplariBakiyeToplami.toDouble()) / r);
    t.DovizHesaplariRaporKarsiligi = TutarYuvarlaCurrency(deger / r);
    t.RaporDovizFarki = t.TLHesaplariRaporKarsiligi + t.DovizHesaplariRaporKarsiligi;
    return t;
}

// Builds the group's movement list in stages: the accounts into a hash, one carried-forward row
// per account when a start date is given, the movements, then sorting and the running balance. The
// statements share the transaction of o.
std::vector<TGrupHareketSatiri> GrupHareketleriniDoldur(fb::Database& Db,
                                                        const TGrupHareketFiltresi& Filtre) {
    std::vector<TGrupHareketSatiri> satirlar;
    const QString grup = Filtre.GrupKodu.trimmed();
    if (grup.isEmpty()) return satirlar;
    TOkuma o(Db);
    struct THesap {
        QString Adi;
        int Doviz = 0;
        bool Dovizli = false;
        QString OzelKod[4];
        QString Unvani;
    };
    // Keyed by account code, so the row loops below can add the account's texts and currency
    // without joining CARI to each movement.
    QHash<QString, THesap> hesaplar;
    {
        fb::Statement q(&Db, &o.Tr);
        q.SetSQL(
            QStringLiteral("SELECT KODU, UNVANI, DOVIZ_CINSI, ORJINAL_DOVIZ, IS_TELEFONU1, CEP_TELEFONU1, "
                           "OZEL_KOD1, OZEL_KOD2, OZEL_KOD3, OZEL_KOD4 FROM CARI WHERE GRUP_KODU = :GRUP"));
        q.ParamByName(QStringLiteral("GRUP"))->SetAsString(grup);
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            THesap h;
            const QString kod = Metin(q.Fields(0));
            h.Unvani = Metin(q.Fields(1));
            // For a local account the currency is set to 0 even if DOVIZ_CINSI holds a value, so
            // the title and the rows show "TL". Dovizli later decides between the local and the
            // foreign amount columns.
            h.Dovizli = Tamsayi(q.Fields(3)) != 0;
            h.Doviz = h.Dovizli ? Tamsayi(q.Fields(2)) : 0;
            h.Adi = kod + QStringLiteral("- ") + h.Unvani + QStringLiteral(" -(") + DovizMetni(h.Doviz) +
                    QStringLiteral(") Tel: ") + Metin(q.Fields(4)) + QLatin1Char('-') + Metin(q.Fields(5));
            for (int i = 0; i < 4; ++i)
                h.OzelKod[i] = Metin(q.Fields(6 + i));
            hesaplar.insert(kod, h);
        }
        q.Close();
    }
    // A group without accounts has no movements either, so the larger queries are spared.
    if (hesaplar.isEmpty()) return satirlar;
    // The group's accounts as a sub-query on the bound code, never as a list of typed codes.
    const QString grubun = QStringLiteral("CARI_KOD IN (SELECT KODU FROM CARI WHERE GRUP_KODU = :GRUP)");
    // The carried-forward rows. Without a start date there is nothing before the list, and the
    // running balance simply begins at zero. The strict TARIH < :TARIH1 leaves the start day
    // itself to the movement query, so that it is not counted twice.
    if (!Filtre.Tarih1.isEmpty()) {
        fb::Statement q(&Db, &o.Tr);
        q.SetSQL(QStringLiteral(
                     "SELECT CARI_KOD, SUM(BORC), SUM(ALACAK), SUM(DOVIZLI_BORC), SUM(DOVIZLI_ALACAK) "
                     "FROM ISLEMLER WHERE TABLO_KODU = 1 AND ISLEM_KODU <> :SILINDI AND TARIH < :TARIH1 "
                     "AND ") +
                 grubun + QStringLiteral(" GROUP BY CARI_KOD"));
        q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(ikSilindi);
        q.ParamByName(QStringLiteral("TARIH1"))->SetAsDate(Filtre.Tarih1);
        q.ParamByName(QStringLiteral("GRUP"))->SetAsString(grup);
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            const QString kod = Metin(q.Fields(0));
            const THesap h = hesaplar.value(kod);
            const Currency b = Para(q.Fields(1)), a = Para(q.Fields(2)), bd = Para(q.Fields(3)),
                           ad = Para(q.Fields(4));
            TGrupHareketSatiri s;
            s.Devir = true;
            s.HesapKodu = kod;
            s.HesapAdi = h.Adi;
            s.IslemTipi = ikDevir;
            s.Tarih = Filtre.Tarih1;
            s.Aciklama =
                QStringLiteral("Devir Bakiyesi - ") + DovizMetni(h.Doviz) + QLatin1Char('-') + h.Unvani;
            for (int i = 0; i < 4; ++i)
                s.CariOzelKod[i] = h.OzelKod[i];
            // The side follows the local sums, the amount follows the account's currency. Debit
            // 1000 and credit 400 with foreign sums 30 and 10 give a Borc of 600 for a local
            // account and 20 for a foreign one. Equal local sums end in the credit branch.
            if (a < b)
                s.Borc = h.Dovizli ? bd - ad : b - a;
            else
                s.Alacak = h.Dovizli ? ad - bd : a - b;
            s.DovizCinsi = h.Doviz;
            s.DovizKuru = (bd + ad).toDouble() / SifirsaBir((b + a).toDouble());
            satirlar.push_back(s);
        }
        q.Close();
    }
    TKosullar k;
    // AND binds tighter than OR, so the kinds 11 to 14 restrict only table 3. The outer
    // parentheses are needed because further conditions are added to this one; without them the
    // table 1 part would escape those.
    k.Ekle(QStringLiteral("(TABLO_KODU = 3 AND ISLEM_KODU IN (11, 12, 13, 14) OR TABLO_KODU = 1)"));
    k.Ekle(QStringLiteral("ISLEM_KODU <> :SILINDI"), QStringLiteral("SILINDI"), Variant(ikSilindi));
    k.Ekle(grubun, QStringLiteral("GRUP"), Variant(grup));
    k.Tarihler(QStringLiteral("TARIH"), QStringLiteral("TARIH"), Filtre.Tarih1, Filtre.Tarih2);
    fb::Statement q(&Db, &o.Tr);
    // The columns are read by position below: KOD2 is field 26 and the ten special codes are
    // fields 27 to 36. A new column belongs at the end, or each later index has to move with it.
    q.SetSQL(
        QStringLiteral(
            "SELECT ISLEM_ID, TABLO_KODU, ISLEM_KODU, CARI_KOD, TARIH, VADE, BELGE_NO, STOK_KOD, ACIKLAMA, "
            "DOVIZ_KURU, BIRIM_FIYAT, KDV_TUTAR, TOPLAM, ISKONTO_TUTAR, GIREN_MIKTAR, CIKAN_MIKTAR, "
            "GENEL_TOPLAM, BORC, ALACAK, DOVIZ_KDV_TUTAR, BIRIM_FIYAT_DOVIZ, DOVIZ_TOPLAM, "
            "DOVIZ_ISKONTO_TUTAR, DOVIZ_GENEL_TOPLAM, DOVIZLI_BORC, DOVIZLI_ALACAK, KOD2, OZEL_KOD, "
            "OZEL_KOD2, OZEL_KOD3, OZEL_KOD4, OZEL_KOD5, OZEL_KOD6, OZEL_KOD7, OZEL_KOD8, OZEL_KOD9, "
            "OZEL_KOD10 FROM ISLEMLER") +
        k.Where() + QStringLiteral(" ORDER BY TARIH, BELGE_NO"));
    k.Yaz(q);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const int tablo = Tamsayi(q.Fields(1)), tur = Tamsayi(q.Fields(2));
        const bool fatura = tur >= 11 && tur <= 14;
        // The kinds 11 to 14 occur in both tables. They are taken from table 3, and their table 1
        // row is skipped unless KOD2 marks it as "PeşinFatura", so that an ordinary invoice does
        // not enter the balance twice.
        if (!(tablo == 3 || (tablo == 1 && !fatura) || Metin(q.Fields(26)) == QStringLiteral("PeşinFatura")))
            continue;
        const QString kod = Metin(q.Fields(3));
        const THesap h = hesaplar.value(kod);
        TGrupHareketSatiri s;
        s.IslemID = Tamsayi(q.Fields(0));
        s.TabloKodu = tablo;
        s.IslemTipi = tur;
        s.HesapKodu = kod;
        s.HesapAdi = h.Adi;
        for (int i = 0; i < 4; ++i)
            s.CariOzelKod[i] = h.OzelKod[i];
        s.Tarih = Gun(q.Fields(4));
        const TDateTime vade = Gun(q.Fields(5));
        // The cash text replaces the date when there is no due date, or when an invoice (11 to 14,
        // 23, 24) falls due on its own day. For other kinds a due date equal to the document date
        // is still shown as a date.
        if (vade.isEmpty() || (vade.value == s.Tarih.value && (fatura || tur == 23 || tur == 24)))
            s.Vade = PesinMetni;
        else
            s.Vade = SysUtils::DateToStr(vade);
        s.BelgeNo = Metin(q.Fields(6));
        s.StokKodu = Metin(q.Fields(7));
        s.Aciklama = Metin(q.Fields(8));
        s.DovizKuru = Ondalik(q.Fields(9));
        s.DovizCinsi = h.Doviz;
        for (int i = 0; i < 10; ++i)
            s.OzelKod[i] = Metin(q.Fields(27 + i));
        // Price, VAT and amount come from one currency only, that of the account. Tutar is the
        // total less the discount, before VAT: a total of 1000 with a discount of 100 gives 900.
        if (h.Dovizli) {
            s.Fiyat = Ondalik(q.Fields(20));
            s.KDV = Para(q.Fields(19));
            s.Tutar = Para(q.Fields(21)) - Para(q.Fields(22));
        } else {
            s.Fiyat = Ondalik(q.Fields(10));
            s.KDV = Para(q.Fields(11));
            s.Tutar = Para(q.Fields(12)) - Para(q.Fields(13));
        }
        const Currency genel = h.Dovizli ? Para(q.Fields(23)) : Para(q.Fields(16));
        // On stock rows the kind decides the direction: 11 and 14 bring goods in, so the incoming
        // quantity is read and the account credited; 12 and 13 take goods out and debit it. Table
        // 1 rows carry no quantity here and keep their own debit and credit.
        if (tablo == 3 && (tur == 11 || tur == 14)) {
            s.Miktar = Ondalik(q.Fields(14));
            s.Alacak = genel;
        } else if (tablo == 3) {
            s.Miktar = Ondalik(q.Fields(15));
            s.Borc = genel;
        } else {
            s.Borc = h.Dovizli ? Para(q.Fields(24)) : Para(q.Fields(17));
            s.Alacak = h.Dovizli ? Para(q.Fields(25)) : Para(q.Fields(18));
        }
        // The unit price including VAT, for stock rows only. With Tutar 100, KDV 18 and Miktar 4
        // it is 118 / 4 = 29.5.
        if (tablo == 3) s.FiyatDahil = (s.KDV + s.Tutar).toDouble() / SifirsaBir(s.Miktar);
        satirlar.push_back(s);
    }
    q.Close();
    // The sort has to be stable. A carried-forward row bears the start date, like movements of
    // that day, and was added before them, so it stays on top; movements of one day keep the
    // document number order of the query. HesapAdi begins with the account code, which brings an
    // account's rows together.
    std::stable_sort(satirlar.begin(), satirlar.end(),
                     [](const TGrupHareketSatiri& a, const TGrupHareketSatiri& b) {
                         if (a.HesapAdi != b.HesapAdi) return a.HesapAdi < b.HesapAdi;
                         return a.Tarih.value < b.Tarih.value;
                     });
    Currency bakiye;
    QString onceki;
    bool ilk = true;
    // The running balance starts again at zero whenever the account code changes, which relies on
    // the sort above. A carried-forward debit of 500 followed by a credit of 200 shows 500 and
    // then 300.
    for (TGrupHareketSatiri& s : satirlar) {
        if (ilk || s.HesapKodu != onceki) bakiye = Currency();
        ilk = false;
        onceki = s.HesapKodu;
        bakiye += s.Borc - s.Alacak;
        s.BakiyeTutari = bakiye;
        s.Bakiye = RaporFonksiyonlari::BakiyeFormatla(bakiye.toDouble());
    }
    return satirlar;
}

// ---- purchases, sales, collections and payments -----------------------------------------------------

namespace {

// A measure of the period: the rows of a row code (-1 any) and a document kind (-1 any), summed
// on one column (B debit, A credit, K VAT).
struct TOlcu {
    const char* Alan;
    int Tablo, Islem;
    char Sutun;
};
// A measure's position here is also its position in TToplam::Olcu. The names are matched as text,
// with the report's columns and with the names looked up in TutarlariDoldur, so a renamed measure
// must be changed there too. One row group may feed several measures: under table 2 its debit goes
// to NAKIT_TAHSILAT and its credit to NAKIT_ODEME.
constexpr TOlcu kOlculer[] = {
    {"ALIS_TUTAR", 3, 11, 'B'},
    {"ALIS_KDV", 3, 11, 'K'},
    {"ALIS_IADE", 3, 12, 'A'},
    {"ALIS_IADE_KDV", 3, 12, 'K'},
    {"GIDER_TUTAR", 6, 23, 'B'},
    {"GIDER_KDV", 6, 23, 'K'},
    {"SATIS_TUTAR", 3, 13, 'A'},
    {"SATIS_KDV", 3, 13, 'K'},
    {"SATIS_IADE", 3, 14, 'B'},
    {"SATIS_IADE_KDV", 3, 14, 'K'},
    {"GELIR_TUTAR", 7, 24, 'A'},
    {"GELIR_KDV", 7, 24, 'K'},
    {"NAKIT_TAHSILAT", 2, -1, 'B'},
    {"NAKIT_ODEME", 2, -1, 'A'},
    {"BANKADAN_TAHSILAT", 5, -1, 'B'},
    {"BANKADAN_ODEME", 5, -1, 'A'},
    {"ALACAK_DEKONTU", -1, 0, 'B'},
    {"BORC_DEKONTU", -1, 1, 'A'},
    {"ALINAN_CEK", 13, 25, 'B'},
    {"ALINANCEK_IADE", 13, 27, 'A'},
    {"ALINANCEK_IADE_KRSL", 13, 92, 'A'},
    {"CEK_CIRO", 13, 26, 'A'},
    {"ALINANCEK_CIRO_KUR_GIDER", 6, 26, 'B'},
    {"ALINANCEK_CIRO_KUR_GELIR", 7, 26, 'A'},
    {"ALINANCEK_CIRO_IADE", 13, 49, 'B'},
    {"ALINAN_SENET", 15, 37, 'B'},
    {"ALINANSENET_IADE", 15, 39, 'A'},
    {"ALINANSENET_IADE_PRST", 15, 93, 'A'},
    {"SENET_CIRO", 15, 38, 'A'},
    {"ALINANSENET_CIRO_KUR_GIDER", 6, 38, 'B'},
    {"ALINANSENET_CIRO_KUR_GELIR", 7, 38, 'A'},
    {"ALINANSENET_CIRO_IADE", 15, 50, 'A'},
    {"VERILEN_CEK", 14, 34, 'A'},
    {"VERILENCEK_IADE", 14, 35, 'B'},
    {"VERILEN_SENET", 16, 46, 'A'},
    {"VERILENSENET_IADE", 16, 47, 'B'},
    {"VIRMAN_BORC", 1, 2, 'B'},
    {"VIRMAN_ALACAK", 1, 2, 'A'},
};
constexpr int OlcuSayisi = int(std::size(kOlculer));

} // namespace

// The columns of the summary in display order, each with its field name, title and band. The
// position in this list is the index into TAlisOdemeSatiri::Tutarlar. A column is filled either by
// a measure of the same name or by an entry of turetilen in TutarlariDoldur; one with neither
// stays zero.
const std::vector<TAlisOdemeSutunu>& AlisOdemeTutarSutunlari() {
    static const std::vector<TAlisOdemeSutunu> s = {
        {"ALIS_TUTAR", u"Alış Faturaları", u"ALIŞLAR", false},
        {"ALIS_KDV", u"Alış Faturaları KDV", u"ALIŞLAR", false},
        {"ALIS_IADE", u"Alıştan İade Faturaları", u"ALIŞLAR", false},
        {"ALIS_IADE_KDV", u"Alış İade KDV", u"ALIŞLAR", false},
        {"GIDER_TUTAR", u"Gider Faturaları", u"ALIŞLAR", false},
        {"GIDER_KDV", u"Gider Fatura KDV", u"ALIŞLAR", false},
        {"ALIS_NET", u"Net Alış ve Giderler", u"ALIŞLAR", false},
        {"ALIS_KDV_NET", u"Net Alış ve Gider KDV", u"ALIŞLAR", false},
        {"ALIS_KDV_DAHIL_NET", u"KDV Dahil Alış ve Giderler", u"ALIŞLAR", true},
        {"SATIS_TUTAR", u"Satış Faturaları", u"SATIŞLAR", false},
        {"SATIS_KDV", u"Satış Fatura KDV", u"SATIŞLAR", false},
        {"SATIS_IADE", u"Satışdan İadeler", u"SATIŞLAR", false},
        {"SATIS_IADE_KDV", u"Satış İade KDV", u"SATIŞLAR", false},
        {"GELIR_TUTAR", u"Gelir Faturaları", u"SATIŞLAR", false},
        {"GELIR_KDV", u"Gelir Fatura KDV", u"SATIŞLAR", false},
        {"SATIS_NET", u"Net Satış ve Gelirler", u"SATIŞLAR", false},
        {"SATIS_KDV_NET", u"Satış ve Gelirlerin KDV", u"SATIŞLAR", false},
        {"SATIS_KDV_DAHIL_NET", u"KDV Dahil Net Satış ve Gelirler", u"SATIŞLAR", true},
        {"NAKIT_TAHSILAT", u"Nakit Tahsilat", u"TAHSİLATLAR", false},
        {"BANKADAN_TAHSILAT", u"Banka Kart Tahsilatı", u"TAHSİLATLAR", false},
        {"ALACAK_DEKONTU", u"Alacak Dekontu", u"TAHSİLATLAR", false},
        {"VIRMAN_ALACAK", u"Virman İle Tahsilat", u"TAHSİLATLAR", false},
        {"ALINAN_CEK", u"Alınan Çek", u"TAHSİLATLAR", false},
        {"ALINANCEK_IADE", u"Alınan Çekin İadesi", u"TAHSİLATLAR", false},
        {"ALINANCEK_IADE_KRSL", u"Karşılıksız Çekin İadesi", u"TAHSİLATLAR", false},
        {"ALINANCEK_NET", u"Net Alınan Çek Tahsilatı", u"TAHSİLATLAR", false},
        {"ALINAN_SENET", u"Alınan Senet", u"TAHSİLATLAR", false},
        {"ALINANSENET_IADE", u"Alınan Senetin İadesi", u"TAHSİLATLAR", false},
        {"ALINANSENET_IADE_PRST", u"Protestolu Senet İadesi", u"TAHSİLATLAR", false},
        {"ALINANSENET_NET", u"Net Alınan Senet Tahsilatı", u"TAHSİLATLAR", false},
        {"NAKIT_ODEME", u"Nakit Ödeme", u"ÖDEMELER", false},
        {"BANKADAN_ODEME", u"Banka / Kart Ödemesi", u"ÖDEMELER", false},
        {"BORC_DEKONTU", u"Borç Dekontu", u"ÖDEMELER", false},
        {"VIRMAN_BORC", u"Virman İle Ödeme", u"ÖDEMELER", false},
        {"ALINANCEK_CIRO", u"Ciro Edilen Çekler", u"ÖDEMELER", false},
        {"ALINANCEK_CIRO_IADE", u"Cirodan İade Alınan Çekler", u"ÖDEMELER", false},
        {"ALINANCEK_CIRO_NET", u"Net Ciro Edilen Çekler", u"ÖDEMELER", false},
        {"ALINANSENET_CIRO", u"Ciro Edilen Senet", u"ÖDEMELER", false},
        {"ALINANSENET_CIRO_IADE", u"Ciroden İade Alınan Senet", u"ÖDEMELER", false},
        {"ALINANSENET_CIRO_NET", u"Net Ciro Edilen Senet", u"ÖDEMELER", false},
        {"VERILEN_CEK", u"Verilen Firma Çeki", u"ÖDEMELER", false},
        {"VERILENCEK_IADE", u"Firma Çekinin İadesi", u"ÖDEMELER", false},
        {"VERILENCEK_NET", u"Net Verilen Firma Çeki", u"ÖDEMELER", false},
        {"VERILEN_SENET", u"Verilen Firma Seneti", u"ÖDEMELER", false},
        {"VERILENSENET_IADE", u"Firma Senetinin İadesi", u"ÖDEMELER", false},
        {"VERILENSENET_NET", u"Net Verilen Firma Seneti", u"ÖDEMELER", false},
        {"DEVIR_BAKIYE", u"Devir Bakiyesi", u"Sonuç", true},
        {"SONUC_ALIS_TOPLAMI", u"Alışlar Toplamı", u"Sonuç", true},
        {"SONUC_ODEMELER_TOPLAMI", u"Ödemeler Toplamı", u"Sonuç", true},
        {"SONUC_SATIS_TOPLAMI", u"Satışlar Toplamı", u"Sonuç", true},
        {"SONUC_TAHSILAT_TOPLAMI", u"Tahsilatlar Toplamı", u"Sonuç", true},
        {"GUNCEL_BAKIYE", u"Güncel Bakiye", u"Sonuç", true},
    };
    return s;
}

// The position of a column by its field name, -1 for an unknown one. The hash is built from the
// column list on the first call and kept, so it follows the list's order without further care.
int AlisOdemeSutunu(const char* Alan) {
    static const QHash<QString, int> sira = [] {
        QHash<QString, int> h;
        const auto& s = AlisOdemeTutarSutunlari();
        for (size_t i = 0; i < s.size(); ++i)
            h.insert(QString::fromLatin1(s[i].Alan), int(i));
        return h;
    }();
    return sira.value(QString::fromLatin1(Alan), -1);
}

// An unknown column name, or a row whose amounts have not been filled yet, gives a zero amount
// instead of reading outside the vector.
Currency TAlisOdemeSatiri::Tutar(const char* Alan) const {
    const int i = AlisOdemeSutunu(Alan);
    return i < 0 || size_t(i) >= Tutarlar.size() ? Currency() : Tutarlar[size_t(i)];
}

namespace {

// The index of a measure in kOlculer.
int Olcu(const char* Alan) {
    // A plain search by name. The result -1 is not checked by TutarlariDoldur, which uses it as an
    // array index, so the names asked for there must exist in the table. The search costs little,
    // as each index is kept in a static.
    for (int i = 0; i < OlcuSayisi; ++i)
        if (qstrcmp(kOlculer[i].Alan, Alan) == 0) return i;
    return -1;
}

// The columns of a row from its measures and balances.
void TutarlariDoldur(const Currency* O, Currency Devir, Currency Guncel, std::vector<Currency>& T) {
    static const int n = int(AlisOdemeTutarSutunlari().size());
    // Sizes the vector to the column list and sets it to zero, so a vector used before keeps no
    // old amounts.
    T.assign(size_t(n), Currency());
    static const auto sutun = [](const char* a) { return AlisOdemeSutunu(a); };
    // The measures shown as they are.
    static const std::vector<std::pair<int, int>> dogrudan = [] {
        // Pairs of column and measure that share a name, worked out once. Measures without a
        // column of their own, such as CEK_CIRO or the exchange differences of endorsed cheques
        // and notes, drop out here and serve only the derived columns.
        std::vector<std::pair<int, int>> r;
        for (int i = 0; i < OlcuSayisi; ++i)
            if (const int c = AlisOdemeSutunu(kOlculer[i].Alan); c >= 0) r.push_back({c, i});
        return r;
    }();
    for (const auto& [c, i] : dogrudan)
        T[size_t(c)] = O[i];
    // The positions are looked up on the first call and reused for each further account of the
    // report.
    static const int iAT = Olcu("ALIS_TUTAR"), iGT = Olcu("GIDER_TUTAR"), iAI = Olcu("ALIS_IADE"),
                     iAK = Olcu("ALIS_KDV"), iGK = Olcu("GIDER_KDV"), iAIK = Olcu("ALIS_IADE_KDV"),
                     iST = Olcu("SATIS_TUTAR"), iLT = Olcu("GELIR_TUTAR"), iSI = Olcu("SATIS_IADE"),
                     iSK = Olcu("SATIS_KDV"), iLK = Olcu("GELIR_KDV"), iSIK = Olcu("SATIS_IADE_KDV"),
                     iAC = Olcu("ALINAN_CEK"), iACI = Olcu("ALINANCEK_IADE"),
                     iACK = Olcu("ALINANCEK_IADE_KRSL"), iAS = Olcu("ALINAN_SENET"),
                     iASI = Olcu("ALINANSENET_IADE"), iASP = Olcu("ALINANSENET_IADE_PRST"),
                     iCC = Olcu("CEK_CIRO"), iCGL = Olcu("ALINANCEK_CIRO_KUR_GELIR"),
                     iCGD = Olcu("ALINANCEK_CIRO_KUR_GIDER"), iCI = Olcu("ALINANCEK_CIRO_IADE"),
                     iSC = Olcu("SENET_CIRO"), iSGL = Olcu("ALINANSENET_CIRO_KUR_GELIR"),
                     iSGD = Olcu("ALINANSENET_CIRO_KUR_GIDER"), iSCI = Olcu("ALINANSENET_CIRO_IADE"),
                     iVC = Olcu("VERILEN_CEK"), iVCI = Olcu("VERILENCEK_IADE"), iVS = Olcu("VERILEN_SENET"),
                     iVSI = Olcu("VERILENSENET_IADE"), iNT = Olcu("NAKIT_TAHSILAT"),
                     iBT = Olcu("BANKADAN_TAHSILAT"), iAD = Olcu("ALACAK_DEKONTU"),
                     iVA = Olcu("VIRMAN_ALACAK"), iNO = Olcu("NAKIT_ODEME"), iBO = Olcu("BANKADAN_ODEME"),
                     iBD = Olcu("BORC_DEKONTU"), iVB = Olcu("VIRMAN_BORC");
    // Returns reduce the net, expenses and other income add to it. Purchases 1000 plus expenses
    // 200 less returns 100 make ALIS_NET 1100; VAT of 180 + 36 - 18 makes 198; the column
    // including VAT then shows 1298.
    const Currency alisNet = O[iAT] + O[iGT] - O[iAI], alisKdv = O[iAK] + O[iGK] - O[iAIK];
    const Currency satisNet = O[iST] + O[iLT] - O[iSI], satisKdv = O[iSK] + O[iLK] - O[iSIK];
    // Both ways a received cheque or note goes back, the ordinary return and the one for an unpaid
    // or protested paper, come off: 500 received, 100 and 50 returned, leaves 350.
    const Currency cekNet = O[iAC] - (O[iACI] + O[iACK]), senetNet = O[iAS] - (O[iASI] + O[iASP]);
    const Currency cekCiroNet = O[iCC] - O[iCI], senetCiroNet = O[iSC] - O[iSCI];
    const Currency verilenCekNet = O[iVC] - O[iVCI], verilenSenetNet = O[iVS] - O[iVSI];
    // The columns that are computed rather than copied. The endorsed columns add exchange gains
    // and take off exchange losses, 1000 + 50 - 20 = 1030 for example, while their net columns
    // start from the plain 1000. The totals of collections and payments are built from the net
    // cheque and note amounts, so returned papers do not swell them.
    const std::pair<const char*, Currency> turetilen[] = {
        {"ALIS_NET", alisNet},
        {"ALIS_KDV_NET", alisKdv},
        {"ALIS_KDV_DAHIL_NET", alisNet + alisKdv},
        {"SATIS_NET", satisNet},
        {"SATIS_KDV_NET", satisKdv},
        {"SATIS_KDV_DAHIL_NET", satisNet + satisKdv},
        {"ALINANCEK_NET", cekNet},
        {"ALINANSENET_NET", senetNet},
        {"ALINANCEK_CIRO", O[iCC] + O[iCGL] - O[iCGD]},
        {"ALINANCEK_CIRO_NET", cekCiroNet},
        {"ALINANSENET_CIRO", O[iSC] + O[iSGL] - O[iSGD]},
        {"ALINANSENET_CIRO_NET", senetCiroNet},
        {"VERILENCEK_NET", verilenCekNet},
        {"VERILENSENET_NET", verilenSenetNet},
        {"DEVIR_BAKIYE", Devir},
        {"GUNCEL_BAKIYE", Guncel},
        {"SONUC_ALIS_TOPLAMI", alisNet + alisKdv},
        {"SONUC_SATIS_TOPLAMI", satisNet + satisKdv},
        {"SONUC_TAHSILAT_TOPLAMI", O[iNT] + O[iBT] + O[iAD] + O[iVA] + cekNet + senetNet},
        {"SONUC_ODEMELER_TOPLAMI",
         O[iNO] + O[iBO] + O[iBD] + O[iVB] + cekCiroNet + senetCiroNet + verilenCekNet + verilenSenetNet},
    };
    // The column index is used unchecked, so each name in turetilen has to be present in
    // AlisOdemeTutarSutunlari.
    for (const auto& [a, v] : turetilen)
        T[size_t(sutun(a))] = v;
}

} // namespace

std::vector<TAlisOdemeSatiri> AlisOdemeRaporu(fb::Database& Db, const TAlisOdemeFiltresi& Filtre) {
    // The period's rows grouped by account, kind and row code, as a hand-written summary would be:
    // their debit, credit and VAT give the measures and the current-account rows' movement in the
    // period. The carried-forward balance is one sum per account of the current-account rows before
    // the start, in the same transaction; the current balance is both together, so up to and
    // including the end date. Each statement reads only its own rows: no row is summed under a
    // condition it then fails.
    QString aralik;
    // Each date condition is added only for a date that is set, and its parameter is bound under
    // the same test below. The two have to stay in step, since a parameter missing from the SQL
    // cannot be bound.
    if (!Filtre.Tarih1.isEmpty()) aralik += QStringLiteral(" AND TARIH >= :TAR1");
    if (!Filtre.Tarih2.isEmpty()) aralik += QStringLiteral(" AND TARIH <= :TAR2");
    // Shared by the period and the carried-forward statement, so both cover the same rows.
    // Comparing with '' also drops rows whose account code is NULL, as such a comparison is not
    // true in SQL.
    const QString kosul = QStringLiteral("ISLEM_KODU <> :SILINDI AND CARI_KOD <> ''");
    // What is collected per account before the accounts themselves are read. GuncelVar separates
    // an account without balance rows from one whose balance happens to be zero; the balance
    // filter treats the two differently.
    struct TToplam {
        Currency Olcu[OlcuSayisi];
        Currency Devir, Guncel;
        bool GuncelVar = false;
    };
    QHash<QString, TToplam> toplamlar;
    TOkuma o(Db);
    {
        fb::Statement q(&Db, &o.Tr);
        q.SetSQL(
            QStringLiteral("SELECT CARI_KOD, ISLEM_KODU, TABLO_KODU, SUM(BORC), SUM(ALACAK), SUM(KDV_TUTAR) "
                           "FROM ISLEMLER WHERE ") +
            kosul + aralik + QStringLiteral(" GROUP BY CARI_KOD, ISLEM_KODU, TABLO_KODU"));
        q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(ikSilindi);
        if (!Filtre.Tarih1.isEmpty()) q.ParamByName(QStringLiteral("TAR1"))->SetAsDate(Filtre.Tarih1);
        if (!Filtre.Tarih2.isEmpty()) q.ParamByName(QStringLiteral("TAR2"))->SetAsDate(Filtre.Tarih2);
        q.ExecQuery();
        QString onceki;
        // Saves a hash lookup while the account stays the same. The pointer is fetched again at
        // each change of code, so it is not used after an insertion that could move the entries.
        // Should an account's groups come apart, the lookup finds its existing totals and goes on
        // adding.
        TToplam* t = nullptr;
        for (; !q.Eof(); q.Next()) {
            const QString kod = Metin(q.Fields(0));
            if (!t || kod != onceki) {
                t = &toplamlar[kod];
                onceki = kod;
            }
            const int islem = Tamsayi(q.Fields(1)), tablo = Tamsayi(q.Fields(2));
            const Currency borc = Para(q.Fields(3)), alacak = Para(q.Fields(4)), kdv = Para(q.Fields(5));
            // Only the current-account rows make up the balance; rows of the other tables feed the
            // measures alone.
            if (tablo == 1) {
                t->Guncel += borc - alacak;
                // SUM gives NULL when a group has no value in that column at all, so an account
                // counts as having a balance once one of its sums is not NULL.
                t->GuncelVar = t->GuncelVar || !q.Fields(3)->IsNull() || !q.Fields(4)->IsNull();
            }
            // Each measure is tested, without stopping at the first hit. A group of table 3 and
            // kind 11 with debit 1000 and VAT 180 puts 1000 into ALIS_TUTAR and 180 into ALIS_KDV.
            for (int i = 0; i < OlcuSayisi; ++i) {
                const TOlcu& m = kOlculer[i];
                if ((m.Tablo < 0 || m.Tablo == tablo) && (m.Islem < 0 || m.Islem == islem))
                    t->Olcu[i] += m.Sutun == 'B' ? borc : m.Sutun == 'A' ? alacak : kdv;
            }
        }
        q.Close();
    }
    // Without a start date the period statement has already read the rows from the beginning, so
    // the carried-forward balance stays zero.
    if (!Filtre.Tarih1.isEmpty()) {
        fb::Statement q(&Db, &o.Tr);
        q.SetSQL(QStringLiteral(
                     "SELECT CARI_KOD, SUM(BORC), SUM(ALACAK) FROM ISLEMLER WHERE TABLO_KODU = 1 AND ") +
                 kosul + QStringLiteral(" AND TARIH < :TAR1 GROUP BY CARI_KOD"));
        q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(ikSilindi);
        q.ParamByName(QStringLiteral("TAR1"))->SetAsDate(Filtre.Tarih1);
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            // Adds an entry for an account whose rows all lie before the start date; it has a
            // balance but no movement in the period.
            TToplam& t = toplamlar[Metin(q.Fields(0))];
            const Currency devir = Para(q.Fields(1)) - Para(q.Fields(2));
            t.Devir += devir;
            // The same amount goes into both balances. Carried forward 200 and 300 moved in the
            // period give a current balance of 500, and BakiyeFarki below comes back to 300.
            t.Guncel += devir;
            t.GuncelVar = t.GuncelVar || !q.Fields(1)->IsNull() || !q.Fields(2)->IsNull();
        }
        q.Close();
    }
    fb::Statement q(&Db, &o.Tr);
    // Starts from CARI, so accounts without any movement are listed too, and the left joins keep
    // those whose codes have no name in GRUPLAR. The joins count on one GRUPLAR row per kind and
    // code: a second one would repeat the account.
    q.SetSQL(QStringLiteral(
        "SELECT C.ID, C.KODU, C.UNVANI, C.GRUP_KODU, G.GRUP_ADI, C.DOVIZ_CINSI, C.OZEL_KOD1, C.OZEL_KOD2, "
        "C.OZEL_KOD3, C.OZEL_KOD4, G1.GRUP_ADI, G2.GRUP_ADI, G3.GRUP_ADI, G4.GRUP_ADI, C.OZEL_TARIH1, "
        "C.OZEL_TARIH2, C.OZEL_TUTAR1, C.OZEL_TUTAR2 FROM CARI C "
        "LEFT JOIN GRUPLAR G ON G.GRUP_TURU = 1 AND G.GRUP_KODU = C.GRUP_KODU "
        "LEFT JOIN GRUPLAR G1 ON G1.GRUP_TURU = 24 AND G1.GRUP_KODU = C.OZEL_KOD1 "
        "LEFT JOIN GRUPLAR G2 ON G2.GRUP_TURU = 25 AND G2.GRUP_KODU = C.OZEL_KOD2 "
        "LEFT JOIN GRUPLAR G3 ON G3.GRUP_TURU = 26 AND G3.GRUP_KODU = C.OZEL_KOD3 "
        "LEFT JOIN GRUPLAR G4 ON G4.GRUP_TURU = 27 AND G4.GRUP_KODU = C.OZEL_KOD4 ORDER BY C.KODU"));
    q.ExecQuery();
    std::vector<TAlisOdemeSatiri> satirlar;
    // Stands in for accounts without totals. Looking up with constFind and a reference copies no
    // totals and adds no empty entries to the hash.
    const TToplam bos;
    for (; !q.Eof(); q.Next()) {
        TAlisOdemeSatiri s;
        s.ID = Tamsayi(q.Fields(0));
        s.Kodu = Metin(q.Fields(1));
        const auto bulunan = toplamlar.constFind(s.Kodu);
        const TToplam& t = bulunan == toplamlar.constEnd() ? bos : *bulunan;
        s.GuncelBakiyeVar = t.GuncelVar;
        // The balance filter: an account without a current-account row up to the end stays.
        if (s.GuncelBakiyeVar) {
            // Each sign of the balance has its own switch. A balance of 150 stays only with
            // BorcBakiyesi, -150 only with AlacakBakiyesi and 0 only with Bakiyesizler; with the
            // three off, only accounts without balance rows are left.
            const bool tut = (Filtre.BorcBakiyesi && t.Guncel > Currency()) ||
                             (Filtre.AlacakBakiyesi && t.Guncel < Currency()) ||
                             (Filtre.Bakiyesizler && t.Guncel == Currency());
            if (!tut) continue;
        }
        s.Unvani = Metin(q.Fields(2));
        s.GrupKodu = Metin(q.Fields(3));
        s.GrupAdi = Metin(q.Fields(4));
        s.DovizCinsi = Tamsayi(q.Fields(5));
        for (int i = 0; i < 4; ++i) {
            // The four codes are fields 6 to 9 and their names, in the same order, fields 10 to
            // 13.
            s.OzelKod[i] = Metin(q.Fields(6 + i));
            s.OzelKodAdi[i] = Metin(q.Fields(10 + i));
        }
        s.OzelTarih1 = Gun(q.Fields(14));
        s.OzelTarih2 = Gun(q.Fields(15));
        s.OzelTutar1 = Para(q.Fields(16));
        s.OzelTutar2 = Para(q.Fields(17));
        s.BakiyeFarki = t.Guncel - t.Devir;
        // Must come after the totals are complete, since the derived columns are computed from the
        // whole set of measures at once.
        TutarlariDoldur(t.Olcu, t.Devir, t.Guncel, s.Tutarlar);
        satirlar.push_back(std::move(s));
    }
    q.Close();
    return satirlar;
}

// The filter as texts for the report's variables. A date that is not set becomes an empty text,
// but the " - " between the two remains.
QMap<QString, Variant> AlisOdemeDegiskenleri(const TAlisOdemeFiltresi& Filtre) {
    auto gun = [](TDateTime t) {
        return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("d/M/yyyy"));
    };
    QMap<QString, Variant> v;
    v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("SATIŞ VE ÖDEME RAPORU")));
    v.insert(QStringLiteral("TarihAraligi"),
             Variant(gun(Filtre.Tarih1) + QStringLiteral(" - ") + gun(Filtre.Tarih2)));
    v.insert(QStringLiteral("AlacakBakiye"),
             Variant(Filtre.AlacakBakiyesi ? QStringLiteral("Evet") : QStringLiteral("Hayır")));
    v.insert(QStringLiteral("Bakiyesizler"),
             Variant(Filtre.Bakiyesizler ? QStringLiteral("Evet") : QStringLiteral("Hayır")));
    return v;
}

// ---- movements by tax or identity number -------------------------------------------------------------

CariEkstresi::TEkstre VergiNoHareketleri(fb::Database& Db, const TTCVKNFiltresi& Filtre,
                                         const std::function<bool()>& IptalEdildi) {
    using namespace CariEkstresi;
    // Lists the movements of every account that carries the same number as one statement with one
    // running balance. The result is empty for a blank number.
    TEkstre e;
    const QString no = Filtre.VergiNo.trimmed();
    // A text longer than the column holds is no account's number.
    if (no.isEmpty() || no.size() > VergiNoUzunlugu) return e;
    TOkuma o(Db);
    // Used in both statements together with the parameter :VKN, so the carried-forward row and the
    // movements speak of the same accounts.
    const QString hesaplar = QStringLiteral("CARI_KOD IN (SELECT KODU FROM CARI WHERE VERGI_NO_TCNO = :VKN)");
    if (!Filtre.Tarih1.isEmpty()) {
        fb::Statement q(&Db, &o.Tr);
        q.SetSQL(
            QStringLiteral("SELECT COUNT(*), SUM(BORC), SUM(ALACAK), SUM(DOVIZLI_BORC), SUM(DOVIZLI_ALACAK) "
                           "FROM ISLEMLER WHERE TABLO_KODU = 1 AND ISLEM_KODU <> :SILINDI AND TARIH < "
                           ":TARIH1 AND ") +
            hesaplar);
        q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(ikSilindi);
        q.ParamByName(QStringLiteral("TARIH1"))->SetAsDate(Filtre.Tarih1);
        q.ParamByName(QStringLiteral("VKN"))->SetAsString(no);
        q.ExecQuery();
        // A sum without GROUP BY returns one row even when nothing matches, so COUNT(*) decides
        // whether there is a carried-forward row. Counting also keeps the row when earlier debits
        // and credits cancel out to zero.
        if (!q.Eof() && q.Fields(0)->AsInteger() > 0)
            e.Satirlar.push_back(DevirSatiri(Filtre.Tarih1, Para(q.Fields(1)), Para(q.Fields(2)),
                                             Para(q.Fields(3)), Para(q.Fields(4))));
        q.Close();
    }
    TKosullar k;
    k.Ekle(QStringLiteral("TABLO_KODU = 1"));
    k.Ekle(QStringLiteral("ISLEM_KODU <> :SILINDI"), QStringLiteral("SILINDI"), Variant(ikSilindi));
    k.Ekle(hesaplar, QStringLiteral("VKN"), Variant(no));
    k.Tarihler(QStringLiteral("TARIH"), QStringLiteral("TARIH"), Filtre.Tarih1, Filtre.Tarih2);
    // The due date range narrows only the movements. The carried-forward row above is summed by
    // document date alone.
    k.Tarihler(QStringLiteral("VADE"), QStringLiteral("VADE"), Filtre.Vade1, Filtre.Vade2);
    // The special codes of the row and their names, by the group kind of each code (one name a
    // code, the first by ID should a kind hold a code twice).
    static const int ozelKodTurleri[10] = {10, 13, 14, 15, 56, 57, 58, 59, 60, 61};
    QString ozelKodlar;
    // Adds a pair of columns per code, the code and then its name, which is the order the reading
    // loop expects. The first code's column has no number, the others run from OZEL_KOD2 to
    // OZEL_KOD10. FIRST 1 holds the sub-query to one row, as Firebird raises an error when a
    // sub-query used as a value returns more.
    for (int i = 0; i < 10; ++i) {
        const QString alan = i == 0 ? QStringLiteral("OZEL_KOD") : QStringLiteral("OZEL_KOD%1").arg(i + 1);
        ozelKodlar +=
            QStringLiteral(", I.%1, (SELECT FIRST 1 G.GRUP_ADI FROM GRUPLAR G WHERE G.GRUP_TURU = %2 "
                           "AND G.GRUP_KODU = I.%1 ORDER BY G.ID)")
                .arg(alan)
                .arg(ozelKodTurleri[i]);
    }
    fb::Statement q(&Db, &o.Tr);
    // Sixteen fixed columns come first (0 to 15), then the ten pairs (16 to 35), three dates (36
    // to 38) and three amounts (39 to 41). The loop reads by these positions, so a column added in
    // between shifts the ones behind it.
    q.SetSQL(
        QStringLiteral("SELECT ISLEM_ID, TARIH, ISLEM_KODU, CARI_KOD, CARI_ADRES_KODU, VADE, BELGE_NO, "
                       "ACIKLAMA, BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, DOVIZ_CINSI, ORJINAL_DOVIZ, "
                       "TARIH_ISLEM, ENTEGRE_EDILSIN") +
        ozelKodlar +
        QStringLiteral(
            ", I.OZELTARIH1, I.OZELTARIH2, I.OZELTARIH3, I.OZELTUTAR1, I.OZELTUTAR2, I.OZELTUTAR3") +
        QStringLiteral(" FROM ISLEMLER I") + k.Where() + QStringLiteral(" ORDER BY TARIH, BELGE_NO"));
    k.Yaz(q);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        TEkstreSatiri s;
        // The carried-forward row takes up a number: with it the first movement is 2, without it
        // 1.
        s.SiraNo = int(e.Satirlar.size()) + 1;
        // Has to run before the lines that use the row: IslemTurKodu, from which the kind's name
        // is taken, is not set anywhere else in this loop.
        HareketAlanlariniOku(q, s);
        s.IslemTurAdi = IslemKoduMetni(TIslemKodlari(s.IslemTurKodu));
        s.IslemTarihi = Gun(q.Fields(14));
        s.Entegre = Metin(q.Fields(15));
        for (int i = 0; i < 10; ++i) {
            s.OzelKod[i] = Metin(q.Fields(16 + 2 * i));
            s.OzelKodAdi[i] = Metin(q.Fields(17 + 2 * i));
        }
        for (int i = 0; i < 3; ++i) {
            s.OzelTarih[i] = Gun(q.Fields(36 + i));
            s.OzelTutar[i] = Ondalik(q.Fields(39 + i));
        }
        s.DovizKuru = SatirKuru(s);
        e.Satirlar.push_back(s);
        // Asked after each row, so the row just read is still in the list when the user stops. An
        // empty function means the reading cannot be cancelled.
        if (IptalEdildi && IptalEdildi()) {
            e.Iptal = true;
            break;
        }
    }
    q.Close();
    // After a cancel the balances are left uncomputed, since the list is only a part of the
    // movements. Callers have to look at Iptal before showing them.
    if (!e.Iptal) BakiyeleriHesapla(e.Satirlar, YuklemeSirasi(e.Satirlar));
    return e;
}

// ---- accounts without movement, last sale dates ---------------------------------------------------

namespace {

// The common part of the two last-date reports. Hareketler is a piece of SQL that picks the rows
// whose latest date counts; it is put into the statement as text, so it has to be fixed text of
// the program and no user input. It must contain :SILINDI, which is bound in either case.
std::vector<TSonTarihSatiri> SonTarihler(fb::Database& Db, const QString& Durum, TDateTime Bugun,
                                         const QString& Hareketler, bool GelecekHaric,
                                         TDateTime HareketsizBaslangic) {
    TOkuma o(Db);
    const bool pasifVar = PasifAlaniVar(Db, o.Tr);
    const QString durum = Durum.trimmed().toUpper();
    TKosullar k;
    // Durum "H" lists the accounts regardless of the mark, "T" the passive ones, and other texts
    // the active ones. NULLIF turns an empty mark into NULL and COALESCE turns that into 'F', so
    // an account that was not marked counts as active.
    if (pasifVar && durum != QLatin1String("H"))
        k.Ekle(QStringLiteral("COALESCE(NULLIF(C.PASIF, ''), 'F') = :PASIF"), QStringLiteral("PASIF"),
               Variant(durum == QLatin1String("T") ? QStringLiteral("T") : QStringLiteral("F")));
    else if (!pasifVar && durum == QLatin1String("T"))
        return {}; // no passive mark: no passive accounts
    // Tests the latest date of the account, after the grouping. An account without any matching
    // row has NULL here, fails the comparison and is left out as well.
    if (GelecekHaric)
        k.Ekle(QStringLiteral("S.SON_TARIH <= :BUGUN"), QStringLiteral("BUGUN"), Variant(Bugun));
    // Keeps accounts whose last movement lies before the given day. The IS NULL part is needed for
    // accounts that have not moved at all, which the comparison alone would drop.
    if (!HareketsizBaslangic.isEmpty())
        k.Ekle(QStringLiteral("(S.SON_TARIH IS NULL OR S.SON_TARIH < :BASLANGIC)"),
               QStringLiteral("BASLANGIC"), Variant(HareketsizBaslangic));
    fb::Statement q(&Db, &o.Tr);
    // The left join keeps accounts without a matching row, with an empty last date, and NULLS
    // FIRST puts them at the head. The conditions of k stand in the outer WHERE because they refer
    // to the joined result S.
    q.SetSQL(
        QStringLiteral("SELECT C.ID, C.KODU, C.UNVANI, C.HESAP_TIPI, C.IS_TELEFONU1, C.CEP_TELEFONU1, "
                       "S.SON_TARIH FROM CARI C LEFT JOIN (SELECT CARI_KOD, MAX(TARIH) AS SON_TARIH FROM "
                       "ISLEMLER WHERE ") +
        Hareketler + QStringLiteral(" GROUP BY CARI_KOD) S ON S.CARI_KOD = C.KODU") + k.Where() +
        QStringLiteral(" ORDER BY S.SON_TARIH NULLS FIRST, C.KODU"));
    q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(ikSilindi);
    k.Yaz(q);
    q.ExecQuery();
    std::vector<TSonTarihSatiri> r;
    const QDate bugun = Bugun.toQDate();
    for (; !q.Eof(); q.Next()) {
        TSonTarihSatiri s;
        s.ID = Tamsayi(q.Fields(0));
        s.Kodu = Metin(q.Fields(1));
        s.Unvani = Metin(q.Fields(2));
        s.HesapTipi = Tamsayi(q.Fields(3));
        s.IsTelefonu1 = Metin(q.Fields(4));
        s.CepTelefonu1 = Metin(q.Fields(5));
        s.SonTarih = Gun(q.Fields(6));
        // Fark is the number of days from the last date to Bugun: 10 when the last movement was
        // ten days ago, negative when it is dated after Bugun. Without a last date Fark, Yil and
        // Ay keep their initial values.
        if (!s.SonTarih.isEmpty()) {
            const QDate d = s.SonTarih.toQDate();
            s.Fark = int(d.daysTo(bugun));
            s.Yil = d.year();
            s.Ay = d.month();
        }
        r.push_back(s);
    }
    q.Close();
    return r;
}

} // namespace

std::vector<TSonTarihSatiri> HareketGormeyenCariler(fb::Database& Db, const QString& Durum, TDateTime Bugun,
                                                    TDateTime HareketsizBaslangic) {
    // Counts only current-account rows as movement. Dates after Bugun are allowed, so such an
    // account appears with a negative Fark, unless the start day given filters it out.
    return SonTarihler(Db, Durum, Bugun, QStringLiteral("TABLO_KODU = 1 AND ISLEM_KODU <> :SILINDI"), false,
                       HareketsizBaslangic);
}

std::vector<TSonTarihSatiri> SonSatisTarihleri(fb::Database& Db, const QString& Durum, TDateTime Bugun) {
    // The kinds 13, 22 and 24 count as sales, and only in rows without a positive ENTEGRE_ID. The
    // test against :SILINDI removes nothing further from these three kinds, but the parameter has
    // to occur because SonTarihler binds it. Accounts without a sale and those whose last sale
    // lies after Bugun are not listed.
    return SonTarihler(
        Db, Durum, Bugun,
        QStringLiteral("ISLEM_KODU IN (13, 22, 24) AND ISLEM_KODU <> :SILINDI AND (ENTEGRE_ID <= 0 "
                       "OR ENTEGRE_ID IS NULL)"),
        true, TDateTime());
}

// ---- guarantees and sales per account -----------------------------------------------------------------

std::vector<TTeminatSatiri> Teminatlar(fb::Database& Db, const TTeminatFiltresi& Filtre) {
    // Each condition is added only when its filter is filled, so an empty filter lists every
    // guarantee.
    TKosullar k;
    if (!Filtre.CariKodu.trimmed().isEmpty())
        k.Ekle(QStringLiteral("T.CARI_KODU = :CARIKODU"), QStringLiteral("CARIKODU"),
               Variant(Filtre.CariKodu.trimmed()));
    k.Tarihler(QStringLiteral("T.VADE_TARIHI"), QStringLiteral("TAR"), Filtre.Tarih1, Filtre.Tarih2);
    // An empty state and the list entry "Tümü" both mean no restriction, so the latter must not
    // reach the query as a value.
    if (!Filtre.Durum.isEmpty() && Filtre.Durum != QStringLiteral("Tümü"))
        k.Ekle(QStringLiteral("T.DURUM = :DURUM"), QStringLiteral("DURUM"), Variant(Filtre.Durum));
    // Zero is a type to filter on; only a negative number means any type.
    if (Filtre.IslemTipi >= 0)
        k.Ekle(QStringLiteral("T.ISLEM_TIPI = :ISLEMTIPI"), QStringLiteral("ISLEMTIPI"),
               Variant(Filtre.IslemTipi));
    TOkuma o(Db);
    fb::Statement q(&Db, &o.Tr);
    // The left join keeps a guarantee whose account code is not in CARI; it then has no title.
    q.SetSQL(QStringLiteral("SELECT T.ID, T.CARI_KODU, C.UNVANI, T.ISLEM_TIPI, T.TEMINAT_TURU, T.BELGE_NO, "
                            "T.ALIS_TARIHI, T.VADE_TARIHI, T.ACIKLAMALAR, T.SONISLEMTARIHI, T.DURUM, "
                            "T.TEMINAT_TUTARI FROM CARI_TEMINAT T LEFT JOIN CARI C ON C.KODU = T.CARI_KODU") +
             k.Where() + QStringLiteral(" ORDER BY T.ID"));
    k.Yaz(q);
    q.ExecQuery();
    std::vector<TTeminatSatiri> r;
    for (; !q.Eof(); q.Next()) {
        TTeminatSatiri s;
        s.ID = Tamsayi(q.Fields(0));
        s.CariKodu = Metin(q.Fields(1));
        s.Unvani = Metin(q.Fields(2));
        s.IslemTipi = Tamsayi(q.Fields(3));
        s.TeminatTuru = Metin(q.Fields(4));
        s.BelgeNo = Metin(q.Fields(5));
        s.AlisTarihi = Gun(q.Fields(6));
        s.VadeTarihi = Gun(q.Fields(7));
        s.Aciklamalar = Metin(q.Fields(8));
        s.SonIslemTarihi = Gun(q.Fields(9));
        s.Durum = Metin(q.Fields(10));
        s.TeminatTutari = Para(q.Fields(11));
        r.push_back(s);
    }
    q.Close();
    return r;
}

std::vector<TCariSatisSatiri> CariBazliSatislar(fb::Database& Db, TDateTime Tarih1, TDateTime Tarih2) {
    // One row per account, title and original currency. The sums are in the original currency and
    // cannot be added across currencies, so an account that sold in two of them gets two rows. The
    // title is part of the grouping as well: differing titles under one code also give separate
    // rows.
    TKosullar k;
    k.Ekle(QStringLiteral("ISLEM_KODU = 13"));
    k.Tarihler(QStringLiteral("TARIH"), QStringLiteral("TAR"), Tarih1, Tarih2);
    TOkuma o(Db);
    fb::Statement q(&Db, &o.Tr);
    q.SetSQL(QStringLiteral("SELECT CARI_KOD, CARI_KOD_UNVANI, ORJINAL_DOVIZ_CINSI, COUNT(CARI_KOD), "
                            "SUM(ORJINAL_BRUT_TUTAR), SUM(ORJINAL_ISKONTO_TUTAR), SUM(ORJINAL_ARA_TOPLAM), "
                            "SUM(ORJINAL_KDV_TUTAR), SUM(ORJINAL_OTV), SUM(ORJINAL_STOPAJ), "
                            "SUM(ORJINAL_OZEL_ILETISIM), SUM(ORJINAL_GENEL_TOPLAM), SUM(TOPLAM_MIKTAR) FROM "
                            "V_ISLEMLISTE") +
             k.Where() +
             QStringLiteral(" GROUP BY CARI_KOD, CARI_KOD_UNVANI, ORJINAL_DOVIZ_CINSI ORDER BY CARI_KOD, "
                            "ORJINAL_DOVIZ_CINSI"));
    k.Yaz(q);
    q.ExecQuery();
    std::vector<TCariSatisSatiri> r;
    for (; !q.Eof(); q.Next()) {
        TCariSatisSatiri s;
        s.CariKod = Metin(q.Fields(0));
        s.Unvani = Metin(q.Fields(1));
        s.DovizCinsi = Tamsayi(q.Fields(2));
        // COUNT(CARI_KOD) counts rows of the view that have an account code; a group whose code is
        // NULL shows 0 here although its sums are filled.
        s.Adet = Tamsayi(q.Fields(3));
        s.BrutTutar = Para(q.Fields(4));
        s.IskontoTutar = Para(q.Fields(5));
        s.AraToplam = Para(q.Fields(6));
        s.KdvTutar = Para(q.Fields(7));
        s.Otv = Para(q.Fields(8));
        s.Stopaj = Para(q.Fields(9));
        s.OzelIletisim = Para(q.Fields(10));
        s.GenelToplam = Para(q.Fields(11));
        s.ToplamMiktar = Ondalik(q.Fields(12));
        r.push_back(s);
    }
    q.Close();
    return r;
}

} // namespace CariRaporlari
