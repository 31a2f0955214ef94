/*
 * Computes balances, stock figures, period totals and account risk from aggregate queries over
 * ISLEMLER, ISLEMLISTE and KAMBIYO. The functions that fill a result clear it first, build the
 * query condition by condition, and let a lambda take over the rows, so a query that finds nothing
 * leaves the cleared values. The bank, account and cash box balances share one routine that is
 * told which table and columns to use. The total risk of an account is put together from the
 * cheque and note sums and the other risk sums.
 */
#include "modules/common/Bakiyeler.h"

#include "core/lib/KitaplikCalismaDegerleri.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/KosulluSorgu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QDate>
#include <QStringList>
#include <cmath>
#include <functional>
#include <optional>
#include <variant>

namespace OrtakIslemler {

namespace {

// One aggregate query: conditions are added with their parameter, then each row is handed over.
using TToplamSorgusu = TKosulluSorgu;

// A null sum, which SQL gives when no row has an amount, is read as 0.
double Sayi(fb::Statement& q, int i) {
    return AlanOkuma::Ondalik(q.Fields(i));
}
// A divisor of 0 gives the dividend back as if divided by 1: 120 over 6 is 20, 120 over 0 stays
// 120. Averages therefore need no test of the quantity first.
double BirseBol(double Pay, double Payda) {
    return Payda == 0 ? Pay : Pay / Payda;
}

// Written so that the column's index is not used: nearly every row passes, and a bitmap of them
// only slows the query that the account's (and date's) index carries.
const QString EntegreDegil = QStringLiteral("COALESCE(I.ENTEGRE_ID, 0) <= 0");
// The program's own kind and table codes are written into the statement: a parameter is read
// again for every row the engine tests, a constant once when the statement is prepared.
const QString Silinmemis = QStringLiteral("I.ISLEM_KODU <> %1").arg(int(ikSilindi));

// Adds up to two conditions, both bounds included; an empty date leaves its side open. The
// parameter names are fixed, so a query can take one such range and must not use pTarih1 or
// pTarih2 for anything else beside it.
void TarihAraligi(TToplamSorgusu& S, const QString& Alan, TDateTime Tarih1, TDateTime Tarih2) {
    if (!Tarih1.isEmpty()) {
        S.Kosul(Alan + QStringLiteral(" >= :pTarih1"));
        S.Param(QStringLiteral("pTarih1"), Tarih1);
    }
    if (!Tarih2.isEmpty()) {
        S.Kosul(Alan + QStringLiteral(" <= :pTarih2"));
        S.Param(QStringLiteral("pTarih2"), Tarih2);
    }
}

// The texts go straight into the SQL, so they must be constants of the program. Unused ones are
// empty strings, not null pointers, because the first character of TipAlani is read to see whether
// there is a kind.
struct TBakiyeTanimi {
    const char* Katilim; // the joined account table, or empty
    int TabloKodu;
    const char* KodAlani;
    const char* TipAlani; // empty: no account kind
};

// Runs two queries with the same filter, one for the rows before Tarih1 and one for the period,
// and adds them up. An empty Kod takes the rows of all accounts together.
void DevirBakiyesi(fb::Database& Db, const TBakiyeTanimi& T, const QString& Kod, int HesapTipi,
                   TDevirBakiyeBilgisi& Sonuc, TDateTime Tarih1, TDateTime Tarih2) {
    Sonuc = {};
    const auto filtre = [&](TToplamSorgusu& s) {
        s.Kosul(EntegreDegil);
        s.Kosul(Silinmemis);
        s.Kosul(QStringLiteral("I.TABLO_KODU = %1").arg(T.TabloKodu));
        if (!Kod.isEmpty()) {
            s.Kosul(QStringLiteral("I.%1 = :pKod").arg(QLatin1String(T.KodAlani)));
            s.Param(QStringLiteral("pKod"), Kod);
        }
        // -1 stands for all kinds; 0 is passed on as a kind like the others. The condition names
        // H, so a table with a TipAlani needs a join that supplies that alias.
        if (*T.TipAlani && HesapTipi != -1) {
            s.Kosul(QStringLiteral("H.%1 = :pHesapTipi").arg(QLatin1String(T.TipAlani)));
            s.Param(QStringLiteral("pHesapTipi"), HesapTipi);
        }
    };
    const QString kaynak = QStringLiteral(" FROM ISLEMLER I ") + QLatin1String(T.Katilim);
    // Both sums are of one moment: a row written meanwhile counts in one of them or in neither.
    fb::Transaction tr(&Db);
    // The concurrency mode gives both queries the same snapshot, which is what keeps the two sums
    // of one moment. They must stay in this transaction.
    tr.TRParams = {QStringLiteral("read"), QStringLiteral("concurrency"), QStringLiteral("nowait")};
    tr.StartTransaction();
    // Carried forward: the rows before the first date, and how many there are.
    // A sum skips NULL amounts, so each side is summed as it stands and an empty side counts as 0.
    TToplamSorgusu devir(QStringLiteral("SELECT COALESCE(SUM(I.BORC), 0) - COALESCE(SUM(I.ALACAK), 0) AS "
                                        "DEVIR_BAKIYE, COALESCE(SUM(I.DOVIZLI_BORC), 0) - "
                                        "COALESCE(SUM(I.DOVIZLI_ALACAK), 0) AS DEVIR_BAKIYE_DOVIZ, "
                                        "COUNT(*) AS DEVIR_SATIRI") +
                         kaynak);
    filtre(devir);
    devir.Kosul(QStringLiteral("I.TARIH < :pTarih1"));
    devir.Param(QStringLiteral("pTarih1"), Tarih1);
    bool devirSatiriVar = false;
    // This query has to run first: whether it counted a row decides the lower bound of the period
    // query below.
    devir.Calistir(Db, tr, [&](fb::Statement& q) {
        Sonuc.DevirBakiye += Para(q, 0);
        Sonuc.DevirBakiyeDoviz += Para(q, 1);
        devirSatiriVar = devirSatiriVar || AlanOkuma::Tamsayi(q.Fields(2)) > 0;
    });
    // The period. A side without any amount (a NULL sum) counts as 0, so a period of debits only
    // still moves the balance. With no counted row before the first date the period's lower bound
    // leaves nothing out, and it is not tested on every row (each date condition is read again for
    // every row the account's index finds); the upper bound still leaves the rows without a date out.
    TToplamSorgusu donem(
        QStringLiteral("SELECT SUM(I.BORC), SUM(I.ALACAK), SUM(I.DOVIZLI_BORC), SUM(I.DOVIZLI_ALACAK)") +
        kaynak);
    filtre(donem);
    // Without a second date the first one stays in even when nothing lies before it, since it is
    // then the only condition that leaves out rows with no date.
    TarihAraligi(donem, QStringLiteral("I.TARIH"), devirSatiriVar || Tarih2.isEmpty() ? Tarih1 : TDateTime(),
                 Tarih2);
    donem.Calistir(Db, tr, [&](fb::Statement& q) {
        Sonuc.BorcToplami += Para(q, 0);
        Sonuc.AlacakToplami += Para(q, 1);
        Sonuc.BorcToplamiDoviz += Para(q, 2);
        Sonuc.AlacakToplamiDoviz += Para(q, 3);
    });
    tr.Commit();
    // Debit less credit plus the carried balance: 500 debit, 200 credit and 100 carried forward
    // give 400. A negative balance stands on the credit side.
    Sonuc.Bakiye = Sonuc.BorcToplami - Sonuc.AlacakToplami + Sonuc.DevirBakiye;
    Sonuc.BakiyeDoviz = Sonuc.BorcToplamiDoviz - Sonuc.AlacakToplamiDoviz + Sonuc.DevirBakiyeDoviz;
}

} // namespace

void BankaDevirBakiyesi(fb::Database& Db, const QString& BankaKodu, int HesapTipi, TDevirBakiyeBilgisi& Sonuc,
                        TDateTime Tarih1, TDateTime Tarih2) {
    // The inner join also drops rows whose bank code has no card in BANKALAR.
    DevirBakiyesi(Db, {"JOIN BANKALAR H ON I.BANKA_KOD = H.KODU", 5, "BANKA_KOD", "HESAP_TIPI"}, BankaKodu,
                  HesapTipi, Sonuc, Tarih1, Tarih2);
}

void CariDevirBakiyesi(fb::Database& Db, const QString& CariKodu, int HesapTipi, TDevirBakiyeBilgisi& Sonuc,
                       TDateTime Tarih1, TDateTime Tarih2) {
    DevirBakiyesi(Db, {"JOIN CARI H ON I.CARI_KOD = H.KODU", 1, "CARI_KOD", "HESAP_TIPI"}, CariKodu,
                  HesapTipi, Sonuc, Tarih1, Tarih2);
}

void KasaDevirBakiyesi(fb::Database& Db, const QString& KasaKodu, TDevirBakiyeBilgisi& Sonuc,
                       TDateTime Tarih1, TDateTime Tarih2) {
    // No join and no kind: the rows are picked by the cash box code alone, and the -1 goes with
    // the empty kind column.
    DevirBakiyesi(Db, {"", 2, "KASA_KOD", ""}, KasaKodu, -1, Sonuc, Tarih1, Tarih2);
}

// The uint8_t arguments are switches, and a part that is switched off leaves its fields cleared.
// The order matters in one place: the carried-forward part must come before the period part, which
// adds the carried quantity to what remains.
void StokEnvanterAnalizi(fb::Database& Db, const QString& StokKodu, uint8_t Devir, uint8_t DonemIci,
                         TDateTime Tarih1, TDateTime Tarih2, uint8_t SonAlis, uint8_t EnYuksekAlis,
                         uint8_t EnDusukAlis, uint8_t SonSatis, uint8_t EnYuksekSatis, uint8_t EnDusukSatis,
                         TStokEnvanterAnalizBilgisi& Sonuc) {
    Sonuc = {};
    const auto hareketler = [&](TToplamSorgusu& s) {
        s.Kosul(QStringLiteral("I.TABLO_KODU IN (3, 31)"));
        s.Kosul(EntegreDegil);
        s.Kosul(Silinmemis);
        if (!StokKodu.isEmpty()) {
            s.Kosul(QStringLiteral("I.STOK_KOD = :pStokKodu"));
            s.Param(QStringLiteral("pStokKodu"), StokKodu);
        }
    };
    const QString toplamlar = QStringLiteral(
        "SUM(COALESCE(I.GIREN_MIKTAR, 0)), SUM(COALESCE(I.CIKAN_MIKTAR, 0)), SUM(COALESCE(I.BORC, 0)), "
        "SUM(COALESCE(I.DOVIZLI_BORC, 0)), SUM(COALESCE(I.ALACAK, 0)), SUM(COALESCE(I.DOVIZLI_ALACAK, 0))");
    // Without a first date there is nothing before the period, so the carried-forward figures stay
    // cleared even when they are asked for.
    if (Devir && !Tarih1.isEmpty()) {
        TToplamSorgusu s(QStringLiteral("SELECT ") + toplamlar +
                         QStringLiteral(" FROM ISLEMLER I JOIN STOK S ON I.STOK_KOD = S.STOK_KODU"));
        hareketler(s);
        s.Kosul(QStringLiteral("I.TARIH < :pTarih1"));
        s.Param(QStringLiteral("pTarih1"), Tarih1);
        s.Kosul(QStringLiteral("S.STOK_TURU = :pStokTuru"));
        s.Param(QStringLiteral("pStokTuru"), 0);
        s.Sonra(QStringLiteral("GROUP BY I.TABLO_KODU, I.STOK_KOD"));
        s.Calistir(Db, [&](fb::Statement& q) {
            // Values what is left of a group at its average purchase price. With 10 in for 200 and
            // 4 out, 6 remain at 20, which adds 120 to the value.
            const double giren = Sayi(q, 0), miktar = giren - Sayi(q, 1), borc = Sayi(q, 2),
                         borcDoviz = Sayi(q, 3);
            Sonuc.DevirMiktari += miktar;
            // A group with neither a debit nor an incoming quantity has no price to value it by;
            // it changes the quantity only.
            if (borc > 0 || giren > 0) {
                Sonuc.DevirTutari += BirseBol(borc, giren) * miktar;
                Sonuc.DevirTutariDoviz += BirseBol(borcDoviz, giren) * miktar;
            }
        });
        // The unit cost comes from the totals after all groups are in, so larger quantities weigh
        // more: 120 for 6 and 40 for 4 give 160 over 10, or 16.
        Sonuc.DevirBirimMaliyet = BirseBol(Sonuc.DevirTutari, Sonuc.DevirMiktari);
        Sonuc.DevirBirimMaliyetDoviz = BirseBol(Sonuc.DevirTutariDoviz, Sonuc.DevirMiktari);
    }
    if (DonemIci) {
        TToplamSorgusu s(QStringLiteral("SELECT ") + toplamlar +
                         QStringLiteral(" FROM ISLEMLER I JOIN STOK S ON I.STOK_KOD = S.STOK_KODU"));
        hareketler(s);
        TarihAraligi(s, QStringLiteral("I.TARIH"), Tarih1, Tarih2);
        // The brackets keep the OR together among the other conditions; without them it would let
        // rows past the date and stock tests.
        s.Kosul(QStringLiteral("(S.STOK_TURU = 0 OR S.STOK_TIPI = 0)"));
        s.Sonra(QStringLiteral("GROUP BY I.STOK_KOD"));
        s.Calistir(Db, [&](fb::Statement& q) {
            const double giren = Sayi(q, 0), cikan = Sayi(q, 1);
            // The average counts the purchases of the period alone; the carried-forward stock has
            // no part in it. With 10 in for 200 and 4 out, the average is 20 and the cost of the
            // goods sold is 80.
            const double ortalamaAlis = BirseBol(Sayi(q, 2), giren);
            Sonuc.GirenMiktar += giren;
            Sonuc.CikanMiktar += cikan;
            Sonuc.BorcToplami += Sayi(q, 2);
            Sonuc.AlacakToplami += Sayi(q, 4);
            Sonuc.OrtalamaAlis += ortalamaAlis;
            Sonuc.OrtalamaAlisDoviz += BirseBol(Sayi(q, 3), giren);
            Sonuc.OrtalamaSatis += BirseBol(Sayi(q, 4), cikan);
            Sonuc.OrtalamaSatisDoviz += BirseBol(Sayi(q, 5), cikan);
            Sonuc.SatilanMalMaliyeti += ortalamaAlis * cikan;
            Sonuc.KalanMiktar += giren - cikan;
        });
        // Added once, after the groups, so that it is not repeated for each stock. It is 0 when
        // the carried-forward part was not run.
        Sonuc.KalanMiktar += Sonuc.DevirMiktari;
    }
    // Prices: every row of the stock that is not deleted, integrated or not.
    const auto fiyatlar = [&](bool Alis, TToplamSorgusu& s) {
        s.Kosul(Silinmemis);
        s.Kosul(Alis ? QStringLiteral("I.GIREN_MIKTAR > 0") : QStringLiteral("I.CIKAN_MIKTAR > 0"));
        if (!StokKodu.isEmpty()) {
            s.Kosul(QStringLiteral("I.STOK_KOD = :pStokKodu"));
            s.Param(QStringLiteral("pStokKodu"), StokKodu);
        }
        if (!Tarih2.isEmpty()) {
            s.Kosul(QStringLiteral("I.TARIH <= :pTarih2"));
            s.Param(QStringLiteral("pTarih2"), Tarih2);
        }
    };
    // Among the rows left, the highest ISLEM_ID wins. A purchase price with no upper date skips
    // the day test, so there the ISLEM_ID alone decides.
    const auto sonFiyat = [&](bool Alis, double& Fiyat, double& FiyatDoviz) {
        TToplamSorgusu s(QStringLiteral("SELECT FIRST 1 I.BIRIM_FIYAT, I.BIRIM_FIYAT_DOVIZ FROM ISLEMLER I"));
        fiyatlar(Alis, s);
        if (!Tarih2.isEmpty() || !Alis) {
            // Only the rows of the latest such day.
            const QString miktar = Alis ? QStringLiteral("GIREN_MIKTAR") : QStringLiteral("CIKAN_MIKTAR");
            QString alt =
                QStringLiteral("SELECT MAX(X.TARIH) FROM ISLEMLER X WHERE X.STOK_KOD = I.STOK_KOD AND X.") +
                miktar + QStringLiteral(" > 0");
            // The date limit has to be repeated inside the subquery. Otherwise the latest day
            // could lie after Tarih2, and the outer limit would then leave no row at all.
            if (!Tarih2.isEmpty()) {
                alt += QStringLiteral(" AND X.TARIH <= :pTarih2x");
                s.Param(QStringLiteral("pTarih2x"), Tarih2);
            }
            s.Kosul(QStringLiteral("I.TARIH = (") + alt + u')');
        }
        s.Sonra(QStringLiteral("ORDER BY I.ISLEM_ID DESC"));
        s.Calistir(Db, [&](fb::Statement& q) {
            Fiyat = Sayi(q, 0);
            FiyatDoviz = Sayi(q, 1);
        });
    };
    // The two columns are aggregated apart, so the local price and the currency price can come
    // from different rows.
    const auto uc = [&](bool Alis, const char* Islev, double& Fiyat, double& FiyatDoviz) {
        TToplamSorgusu s(QStringLiteral("SELECT %1(I.BIRIM_FIYAT), %1(I.BIRIM_FIYAT_DOVIZ) FROM ISLEMLER I")
                             .arg(QLatin1String(Islev)));
        fiyatlar(Alis, s);
        s.Calistir(Db, [&](fb::Statement& q) {
            // maxima and minima as money
            Fiyat = Para(q, 0).toDouble();
            FiyatDoviz = Para(q, 1).toDouble();
        });
    };
    if (SonAlis) sonFiyat(true, Sonuc.SonAlisFiyati, Sonuc.SonAlisFiyatiDoviz);
    if (EnYuksekAlis) uc(true, "MAX", Sonuc.EnYuksekAlisFiyati, Sonuc.EnYuksekAlisFiyatiDoviz);
    if (EnDusukAlis) uc(true, "MIN", Sonuc.EnDusukAlisFiyati, Sonuc.EnDusukAlisFiyatiDoviz);
    if (SonSatis) sonFiyat(false, Sonuc.SonSatisFiyati, Sonuc.SonSatisFiyatiDoviz);
    if (EnYuksekSatis) uc(false, "MAX", Sonuc.EnYuksekSatisFiyati, Sonuc.EnYuksekSatisFiyatiDoviz);
    if (EnDusukSatis) uc(false, "MIN", Sonuc.EnDusukSatisFiyati, Sonuc.EnDusukSatisFiyatiDoviz);
}

// Sums the credit of the rows of table code 7. An empty GelirKodu takes them all, and an empty
// date leaves its side of the period open.
void GelirDonemToplami(fb::Database& Db, const QString& GelirKodu, TDonemToplami& Sonuc, TDateTime Tarih1,
                       TDateTime Tarih2) {
    Sonuc = {};
    TToplamSorgusu s(QStringLiteral("SELECT SUM(I.ALACAK) AS DONEM_ICI_TUTAR FROM ISLEMLER I"));
    s.Kosul(Silinmemis);
    TarihAraligi(s, QStringLiteral("I.TARIH"), Tarih1, Tarih2);
    s.Kosul(QStringLiteral("I.TABLO_KODU = 7"));
    if (!GelirKodu.isEmpty()) {
        s.Kosul(QStringLiteral("I.GELIR_KOD = :pGelirKodu"));
        s.Param(QStringLiteral("pGelirKodu"), GelirKodu);
    }
    s.Calistir(Db, [&](fb::Statement& q) { Sonuc.Tutar += Para(q, 0); });
}

// Expenses stand on the debit side, under table code 6. The code is matched in GELIR_GIDER_KOD,
// not in the GELIR_KOD column the income total uses.
void GiderDonemToplami(fb::Database& Db, const QString& GiderKodu, TDonemToplami& Sonuc, TDateTime Tarih1,
                       TDateTime Tarih2) {
    Sonuc = {};
    TToplamSorgusu s(QStringLiteral("SELECT SUM(I.BORC) AS DONEM_ICI_GIDERLER, SUM(I.DOVIZLI_BORC) AS "
                                    "DONEM_ICI_GIDERLER_DOVIZ FROM ISLEMLER I"));
    s.Kosul(Silinmemis);
    TarihAraligi(s, QStringLiteral("I.TARIH"), Tarih1, Tarih2);
    s.Kosul(QStringLiteral("I.TABLO_KODU = 6"));
    if (!GiderKodu.isEmpty()) {
        s.Kosul(QStringLiteral("I.GELIR_GIDER_KOD = :pGiderKodu"));
        s.Param(QStringLiteral("pGiderKodu"), GiderKodu);
    }
    s.Calistir(Db, [&](fb::Statement& q) {
        Sonuc.Tutar += Para(q, 0);
        Sonuc.TutarDoviz += Para(q, 1);
    });
}

// One grouped query fills the four totals, a row for each document code found; a code without rows
// keeps its cleared total.
void KdvDonemToplamlari(fb::Database& Db, TKdvDonemToplamlari& Sonuc, TDateTime Tarih1, TDateTime Tarih2) {
    Sonuc = {};
    TToplamSorgusu s(QStringLiteral("SELECT I.ISLEM_KODU, SUM(I.KDV_TUTAR) FROM ISLEMLER I"));
    s.Kosul(EntegreDegil);
    s.Kosul(Silinmemis);
    s.Kosul(QStringLiteral("I.ISLEM_KODU IN (11, 13, 23, 24)"));
    TarihAraligi(s, QStringLiteral("I.TARIH"), Tarih1, Tarih2);
    s.Sonra(QStringLiteral("GROUP BY I.ISLEM_KODU"));
    s.Calistir(Db, [&](fb::Statement& q) {
        const Currency kdv = Para(q, 1);
        // The IN condition lets no null code through, so the field is read without a null test.
        // The cases and that list must be changed together: a code added only there would be read
        // and then dropped.
        switch (q.Fields(0)->AsInteger()) {
        case 11:
            Sonuc.AlisFaturaKdv += kdv;
            break;
        case 23:
            Sonuc.GiderFaturaKdv += kdv;
            break;
        case 24:
            Sonuc.GelirFaturaKdv += kdv;
            break;
        case 13:
            Sonuc.SatisFaturaKdv += kdv;
            break;
        }
    });
}

// The sum is both returned and written to Sonuc. The dates limit the due date, not the day the
// document was entered.
Currency KambiyoToplami(fb::Database& Db, const QString& CariKodu, const QString& BankaKodu,
                        const QString& CiroKodu, const QString& IadeKodu, int KambiyoTuru, int Durumu,
                        TDateTime Tarih1, TDateTime Tarih2, Currency& Sonuc) {
    Sonuc = Currency();
    TToplamSorgusu s(QStringLiteral("SELECT SUM(I.TUTAR) AS KAMBIYOTUTARI FROM KAMBIYO I"));
    // Column and parameter names come from this table and go into the SQL text; the codes
    // themselves travel as parameters. An empty code adds no condition, so with all four empty the
    // sum covers every account.
    for (const auto& [alan, ad, deger] :
         {std::tuple{"CARI_KOD", "pCariKodu", CariKodu}, std::tuple{"BANKA_KOD", "pBankaKodu", BankaKodu},
          std::tuple{"CIRO_KOD", "pCiroKodu", CiroKodu}, std::tuple{"IADE_KOD", "pIadeKodu", IadeKodu}}) {
        if (deger.isEmpty()) continue;
        s.Kosul(QStringLiteral("I.%1 = :%2").arg(QLatin1String(alan), QLatin1String(ad)));
        s.Param(QLatin1String(ad), deger);
    }
    // -1 leaves the kind open, as it does the status below. 0 cannot serve for that, because it is
    // a real kind and a real status, both asked for in CariToplamRiski.
    if (KambiyoTuru != -1) {
        s.Kosul(QStringLiteral("I.KAMBIYO_TURU = :pKambiyoTuru"));
        s.Param(QStringLiteral("pKambiyoTuru"), KambiyoTuru);
    }
    if (Durumu != -1) {
        s.Kosul(QStringLiteral("I.SONDURUM = :pDurumu"));
        s.Param(QStringLiteral("pDurumu"), Durumu);
    }
    TarihAraligi(s, QStringLiteral("I.VADESI"), Tarih1, Tarih2);
    s.Calistir(Db, [&](fb::Statement& q) { Sonuc += Para(q, 0); });
    return Sonuc;
}

// Tur 0 gives debit less credit of the account's own rows, which can be negative; 1 to 4 sum
// documents of the kinds listed below; another value gives 0. The account condition is added
// without a test, so an empty code does not mean all accounts here.
Currency CariRiskTutari(fb::Database& Db, int Tur, const QString& CariKodu, Currency& Sonuc) {
    Sonuc = Currency();
    // The SELECT text is given when the query is built, and it differs by branch, so the object is
    // created inside them.
    std::optional<TToplamSorgusu> s;
    if (Tur == 0) {
        // Deleted documents carry no risk.
        s.emplace(
            QStringLiteral("SELECT SUM(COALESCE(I.BORC, 0)) - SUM(COALESCE(I.ALACAK, 0)) AS RISK_TUTARI "
                           "FROM ISLEMLER I"));
        s->Kosul(QStringLiteral("I.TABLO_KODU = 1"));
        s->Kosul(Silinmemis);
    } else if (Tur >= 1 && Tur <= 4) {
        // Indexed by Tur: 2 gives the codes 21 and 134. Place 0 is a filler, since Tur 0 is dealt
        // with above.
        static const char* const Kinds[5] = {"", "22", "21, 134", "17", "18"};
        s.emplace(QStringLiteral("SELECT SUM(I.TUTAR) AS RISK_TUTARI FROM ISLEMLISTE I"));
        s->Kosul(QStringLiteral("I.ENTEGRE_ID <= 0"));
        s->Kosul(QStringLiteral("I.ISLEM_KODU IN (%1)").arg(QLatin1String(Kinds[Tur])));
    } else {
        return Sonuc;
    }
    s->Kosul(QStringLiteral("I.CARI_KOD = :pCariKodu"));
    s->Param(QStringLiteral("pCariKodu"), CariKodu);
    s->Calistir(Db, [&](fb::Statement& q) { Sonuc += Para(q, 0); });
    return Sonuc;
}

// Adds 18 cheque and note sums, nine for each of the two kinds, to three sums of CariRiskTutari. A
// blank code returns 0 at once; passed on, it would sum the cheques and notes of all accounts.
Currency CariToplamRiski(fb::Database& Db, const QString& CariKodu, TDateTime Bugun) {
    const QString kod = CariKodu.trimmed();
    if (kod.isEmpty()) return Currency();
    // The time is cut off so that the bounds are whole days. With today at 45000, the first range
    // starts at 45000 and the overdue one ends at 44999, so a cheque due today counts once. yok
    // stays empty and means no bound.
    const TDateTime bugun(std::floor(Bugun.value)), dun(bugun.value - 1), yok;
    Currency toplam;
    // Received cheques (kind 0) and notes (kind 2): bounced or protested and at the lawyer whatever
    // their due date; at the bank, as guarantee, in the portfolio and endorsed while not yet due;
    // the overdue ones still at the bank, as guarantee or in the portfolio.
    for (const int tur : {0, 2}) {
        const auto kambiyo = [&](int Durum, TDateTime Vade1, TDateTime Vade2) {
            Currency s;
            KambiyoToplami(Db, kod, QString(), QString(), QString(), tur, Durum, Vade1, Vade2, s);
            toplam += s;
        };
        // The status for a returned document depends on the kind: 4 for cheques, 13 for notes.
        kambiyo(tur == 0 ? 4 : 13, yok, yok);
        kambiyo(5, yok, yok);
        for (const int durum : {2, 3, 0, 1})
            kambiyo(durum, bugun, yok);
        // Status 1 is missing here on purpose of the rule above: an endorsed document carries risk
        // only until it is due.
        for (const int durum : {0, 2, 3})
            kambiyo(durum, yok, dun);
    }
    // The first of these is the account's balance, so an account in credit lowers the total. Kinds
    // 2 and 4 are not part of it.
    for (const int tur : {0, 1, 3}) {
        Currency s;
        CariRiskTutari(Db, tur, kod, s);
        toplam += s;
    }
    return toplam;
}

// Tur 0 to 13 sum one document code each, and 14 values the goods sold at purchase prices. Another
// value leaves the result cleared.
void CariAlisSatisToplamlari(fb::Database& Db, int Tur, const QString& CariKodu, TAlisSatisToplami& Sonuc) {
    Sonuc = {};
    // Indexed by Tur, so the order is part of the interface: Tur 1 reads code 13, Tur 4 reads code
    // 52.
    static const int Belgeler[14] = {11, 13, 14, 12, 52, 5, 25, 37, 51, 6, 34, 46, 26, 38};
    // The period is the working year of the session, which need not be the current calendar year.
    const int yil = Kitaplik::Oturum().FirmaYili.CalismaYili;
    const TDateTime bas = TDateTime::fromQDate(QDate(yil, 1, 1)),
                    son = TDateTime::fromQDate(QDate(yil, 12, 31));
    if (Tur >= 0 && Tur <= 13) {
        // Only the first four kinds read the gross amount and the VAT as two sums; the others have
        // a single total and leave Kdv cleared.
        const bool fatura = Tur <= 3;
        TToplamSorgusu s(fatura
                             ? QStringLiteral("SELECT SUM(I.BRUT_TUTAR), SUM(I.KDV_TUTAR) FROM ISLEMLISTE I")
                             : QStringLiteral("SELECT SUM(I.TUTAR) FROM ISLEMLISTE I"));
        s.Kosul(QStringLiteral("I.CARI_KOD = :pCariKodu"));
        s.Param(QStringLiteral("pCariKodu"), CariKodu);
        s.Kosul(QStringLiteral("I.ISLEM_KODU = :pIslemKodu"));
        s.Param(QStringLiteral("pIslemKodu"), Belgeler[Tur]);
        TarihAraligi(s, QStringLiteral("I.TARIH"), bas, son);
        s.Calistir(Db, [&](fb::Statement& q) {
            Sonuc.Tutar += Para(q, 0);
            if (fatura) Sonuc.Kdv += Para(q, 1);
        });
    } else if (Tur == 14) {
        // One query for the year: the quantity sold to the account per stock, at that stock's last
        // purchase price (the purchase row of its newest document).
        TToplamSorgusu s(QStringLiteral(
            "SELECT SUM(COALESCE(I.CIKAN_MIKTAR, 0)), (SELECT FIRST 1 P.BIRIM_FIYAT FROM ISLEMLER P WHERE "
            "P.STOK_KOD = I.STOK_KOD AND P.ISLEM_KODU <> :pSilindi AND P.GIREN_MIKTAR > 0 ORDER BY "
            "P.ISLEM_ID "
            "DESC) FROM ISLEMLER I"));
        // Belongs to the price subquery, which must not take its price from a deleted row.
        s.Param(QStringLiteral("pSilindi"), ikSilindi);
        s.Kosul(QStringLiteral("I.CARI_KOD = :pCariKodu"));
        s.Param(QStringLiteral("pCariKodu"), CariKodu);
        TarihAraligi(s, QStringLiteral("I.TARIH"), bas, son);
        s.Kosul(QStringLiteral("I.TABLO_KODU IN (3, 22, 31)"));
        // Rows of code 13 count whether integrated or not, those of 17 and 22 only when not
        // integrated: a 17 with ENTEGRE_ID 8 is left out. The outer brackets hold the OR together.
        s.Kosul(QStringLiteral("(I.ISLEM_KODU = 13 OR (I.ISLEM_KODU IN (17, 22) AND ") + EntegreDegil +
                QStringLiteral("))"));
        s.Sonra(QStringLiteral("GROUP BY I.STOK_KOD"));
        double tutar = 0;
        // 5 sold at a last purchase price of 12 add 60. A stock never purchased has a null price,
        // read as 0, and adds nothing. The products are summed as doubles and become money once,
        // at the end.
        s.Calistir(Db, [&](fb::Statement& q) { tutar += Sayi(q, 0) * Sayi(q, 1); });
        Sonuc.Tutar = Currency::fromDouble(tutar);
    }
}

} // namespace OrtakIslemler
