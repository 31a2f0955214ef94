/*
 * Computes the unit prices of one stock in two reads and two passes of arithmetic. The card gives
 * the prices, VAT data and profit ratios, and the newest purchase lines give the last and the
 * average purchase price. VAT is then taken out of the card prices, and only after that are the
 * ratios applied, because a ratio on the price itself must start from the VAT-free amount. The
 * table of sales prices drives the SQL, the reading and both passes, so they stay in step.
 */
#include "modules/stock/Envanter.h"

#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/common/AlanOkuma.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>
#include <cmath>
#include <memory>

namespace Envanter {

namespace {

using Donusumler::OndalikYuvarla;
using Donusumler::SifirsaBir;

// Every division and product of the prices is kept to four places by the program's rounding rule.
Currency DortHane(Extended x) {
    // The rounded value times Scale can sit a hair beside a whole number, such as 123455.9999 for
    // 12.3456. The cast alone would cut that to 123455; nearbyintl first brings it to 123456.
    return Currency::fromRaw(int64_t(std::nearbyintl(OndalikYuvarla(4, x) * Extended(Currency::Scale))));
}

// Back to a floating number for divisions and ratios, whose results go through DortHane again.
Extended Sayi(Currency c) {
    return Extended(c.raw()) / Extended(Currency::Scale);
}

// A price column: money columns as they are; unit prices (nine places) and re-typed floating card
// prices to four places by the same rule.
Currency Fiyat(fb::Field* f) {
    // An empty price column counts as 0.
    if (f->IsNull()) return {};
    const fb::ColumnInfo& i = f->Info();
    // Integer kinds hold exact decimals, and Scale is minus the number of places. With four places
    // or fewer the value fits Currency unchanged; a price of nine places, such as 1.234567891,
    // goes on to the rounding and becomes 1.2346.
    const bool tam = i.Kind == fb::FieldKind::SmallInt || i.Kind == fb::FieldKind::Integer ||
                     i.Kind == fb::FieldKind::BigInt || i.Kind == fb::FieldKind::Numeric;
    if (tam && i.Scale >= -4) return f->AsCurrency();
    return DortHane(Extended(f->AsDouble()));
}

Currency Fiyat(fb::Statement& q, const char* Sutun) {
    return Fiyat(q.FieldByName(QString::fromLatin1(Sutun)));
}

// One sales price of the card: where its two amounts go and which columns hold them, its profit
// ratio and the ratio's kind.
struct TSatisFiyati {
    // Pointers to members, so that one loop can fill and recompute every sales price of the
    // result.
    Currency TStokFiyatlari::*Tl;
    Currency TStokFiyatlari::*Doviz;
    const char* TlSutun;
    const char* DovizSutun;
    const char* OranSutun;
    const char* TipSutun;
};

// In the order the ratios are applied.
constexpr TSatisFiyati SatisFiyatlari[] = {
    {&TStokFiyatlari::PerakendeSatisFiyati, &TStokFiyatlari::PerakendeSatisFiyatiDoviz, "TL_PAR_SATIS_FIYATI",
     "DOVIZ_PER_SATIS_FIYATI", "PAR_SATIS_KAR_ORAN", "PAR_SATIS_KAR_ORAN_TIPI"},
    {&TStokFiyatlari::ToptanSatisFiyati, &TStokFiyatlari::ToptanSatisFiyatiDoviz, "TL_TOPTAN_SATIS_FIYATI",
     "DOVIZ_TOPTAN_SATIS_FIYATI", "TOPTAN_SATIS_KAR_ORAN", "TOPTAN_SATIS_KAR_ORAN_TIP"},
    {&TStokFiyatlari::OzelSatisFiyati1, &TStokFiyatlari::OzelSatisFiyati1Doviz, "TL_OZEL_FIYAT_1",
     "DOVIZ_OZEL_FIYAT_1", "OZEL_FIYAT_1_ORAN", "OZEL_FIYAT_1_ORAN_TIP"},
    {&TStokFiyatlari::OzelSatisFiyati2, &TStokFiyatlari::OzelSatisFiyati2Doviz, "TL_OZEL_FIYAT_2",
     "DOVIZ_OZEL_FIYAT_2", "OZEL_FIYAT_2_ORAN", "OZEL_FIYAT_2_ORAN_TIP"},
    {&TStokFiyatlari::OzelSatisFiyati3, &TStokFiyatlari::OzelSatisFiyati3Doviz, "TL_OZEL_FIYAT_3",
     "DOVIZ_OZEL_FIYAT_3", "OZEL_FIYAT_3_ORAN", "OZEL_FIYAT_3_ORAN_TIP"},
    {&TStokFiyatlari::OzelSatisFiyati4, &TStokFiyatlari::OzelSatisFiyati4Doviz, "TL_OZEL_FIYAT_4",
     "DOVIZ_OZEL_FIYAT_4", "OZEL_FIYAT_4_ORAN", "OZEL_FIYAT_4_ORAN_TIP"},
    {&TStokFiyatlari::OzelSatisFiyati5, &TStokFiyatlari::OzelSatisFiyati5Doviz, "TL_OZEL_FIYAT_5",
     "DOVIZ_OZEL_FIYAT_5", "OZEL_FIYAT_5_ORAN", "OZEL_FIYAT_5_ORAN_TIP"},
};

// The column list is built from the same table that the reading loop walks, so a price added to
// the table is selected and read without a change here. The names are constants of this code; the
// stock code goes in as a parameter.
QString KartSQL() {
    QStringList sutunlar{QStringLiteral("TL_ALIS_FIYATI"), QStringLiteral("DOVIZ_ALIS_FIYATI")};
    for (const TSatisFiyati& s : SatisFiyatlari)
        for (const char* ad : {s.TlSutun, s.DovizSutun, s.OranSutun, s.TipSutun})
            sutunlar << QString::fromLatin1(ad);
    sutunlar << QStringLiteral("KDV_DAHIL") << QStringLiteral("ALISKDVORAN")
             << QStringLiteral("SATISKDVORAN");
    // The first card of the code in the stock table's usual order (codes are not unique).
    return QStringLiteral("SELECT FIRST 1 ") + sutunlar.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM STOK WHERE STOK_KODU = :STOK_KODU ORDER BY STOK_ADI");
}

// Purchase lines of every kind but deleted documents, newest first; lines of one date in the order
// they were entered, the last one entered first, so that the last purchase price is always the same
// line's.
const QString SonAlislarSQL =
    QStringLiteral("Select First 10 (coalesce(BORC,0)+coalesce(BORC_ILAVE,0)) AS TUTAR,\n"
                   "(coalesce(DOVIZLI_BORC,0)+coalesce(DOVIZLI_BORC_ILAVE,0)) AS DOVIZ_TUTAR,\n"
                   "coalesce(GIREN_MIKTAR,0) AS MIKTAR,\n"
                   "BIRIM_FIYAT, BIRIM_FIYAT_DOVIZ FROM ISLEMLER\n"
                   "WHERE COALESCE(GIREN_MIKTAR,0)>0 AND COALESCE(BIRIM_FIYAT,0)<>0 AND STOK_KOD=:pStokKodu\n"
                   "AND ISLEM_KODU<>66\n"
                   "ORDER BY TARIH DESC, ID DESC");

// The caller's transaction, or a read-only one of this call.
class TOkumaKapsami {
public:
    // Only a transaction started here is owned. The caller's is borrowed: neither Bitir nor the
    // destructor ends it.
    TOkumaKapsami(fb::Database& Db, fb::Transaction* Tr) : fTr(Tr) {
        if (!fTr) {
            fKendi = std::make_unique<fb::Transaction>(&Db);
            fKendi->TRParams = fb::Transaction::ReadParams();
            fKendi->StartTransaction();
            fTr = fKendi.get();
        }
    }
    // Reached with the own transaction still open when a query threw before Bitir; the exception
    // goes on to the caller after the rollback.
    ~TOkumaKapsami() {
        if (fKendi && fKendi->InTransaction()) fKendi->Rollback();
    }
    TOkumaKapsami(const TOkumaKapsami&) = delete;
    TOkumaKapsami& operator=(const TOkumaKapsami&) = delete;

    fb::Transaction* Tr() const { return fTr; }
    void Bitir() {
        if (fKendi) fKendi->Commit();
    }

private:
    std::unique_ptr<fb::Transaction> fKendi;
    fb::Transaction* fTr;
};

// The text is stored before the query runs, so after a failure the session still shows the
// statement that failed.
void Calistir(fb::Statement& q) {
    Kitaplik::Oturum().SonSQLMetni = q.SQL();
    q.ExecQuery();
}

struct TAlisBilgisi {
    Currency SonAlis, SonAlisDoviz;
    Currency OrtalamaAlis, OrtalamaAlisDoviz;
};

} // namespace

// Both are kept without ownership and must outlive the object.
TStok_Envanter::TStok_Envanter(fb::Database& Db, fb::Transaction* Tr) : fDb(Db), fTr(Tr) {}

// An unknown code finds no card row, so prices stay 0, the VAT flag stays false and the ratio
// kinds stay 0, which the last loop skips. The result is then all 0 even if purchase lines with
// that code exist.
TStokFiyatlari TStok_Envanter::BirimFiyatlariBul(const QString& StokKodu) {
    TStokFiyatlari r;
    struct TOran {
        Extended Oran = 0;
        int Tip = 0;
    };
    // Entry i belongs to entry i of the sales price table.
    TOran oranlar[std::size(SatisFiyatlari)];
    bool kdvDahil = false;
    Extended alisKdv = 0, satisKdv = 0;
    TAlisBilgisi alis;

    TOkumaKapsami kapsam(fDb, fTr);
    {
        // Each statement lives in a block of its own, so it is closed and destroyed before the
        // transaction ends.
        fb::Statement q(&fDb, kapsam.Tr());
        q.SetSQL(KartSQL());
        q.ParamByName(QStringLiteral("STOK_KODU"))->SetAsString(StokKodu);
        Calistir(q);
        if (!q.Eof()) {
            r.AlisFiyati = Fiyat(q, "TL_ALIS_FIYATI");
            r.AlisFiyatiDoviz = Fiyat(q, "DOVIZ_ALIS_FIYATI");
            for (size_t i = 0; i < std::size(SatisFiyatlari); ++i) {
                const TSatisFiyati& s = SatisFiyatlari[i];
                r.*s.Tl = Fiyat(q, s.TlSutun);
                r.*s.Doviz = Fiyat(q, s.DovizSutun);
                // The ratio is a percentage and is cut to four places like a price.
                oranlar[i].Oran = Sayi(Fiyat(q, s.OranSutun));
                fb::Field* tip = q.FieldByName(QString::fromLatin1(s.TipSutun));
                oranlar[i].Tip = AlanOkuma::Tamsayi(tip);
            }
            kdvDahil = Donusumler::VarMantiksal(q.FieldByName(QStringLiteral("KDV_DAHIL"))->AsVariant());
            for (auto [ad, oran] : {std::pair{"ALISKDVORAN", &alisKdv}, {"SATISKDVORAN", &satisKdv}}) {
                fb::Field* f = q.FieldByName(QString::fromLatin1(ad));
                *oran = Extended(AlanOkuma::Ondalik(f));
            }
        }
        q.Close();
    }
    {
        fb::Statement q(&fDb, kapsam.Tr());
        q.SetSQL(SonAlislarSQL);
        q.ParamByName(QStringLiteral("pStokKodu"))->SetAsString(StokKodu);
        Calistir(q);
        Currency tutar, dovizTutar;
        Extended miktar = 0;
        for (bool ilk = true; !q.Eof(); ilk = false, q.Next()) {
            // The rows come newest first, so the first one is the last purchase.
            if (ilk) {
                alis.SonAlis = Fiyat(q, "BIRIM_FIYAT");
                alis.SonAlisDoviz = Fiyat(q, "BIRIM_FIYAT_DOVIZ");
            }
            // The average is weighted by quantity: 10 pieces for 100 and 5 pieces for 60 give 160
            // / 15 = 10.6667, not the mean of the unit prices 10 and 12.
            tutar += Fiyat(q, "TUTAR");
            dovizTutar += Fiyat(q, "DOVIZ_TUTAR");
            miktar += Extended(q.FieldByName(QStringLiteral("MIKTAR"))->AsDouble());
        }
        q.Close();
        // No line: both sums are 0 and so are the averages.
        alis.OrtalamaAlis = DortHane(Sayi(tutar) / SifirsaBir(miktar));
        alis.OrtalamaAlisDoviz = DortHane(Sayi(dovizTutar) / SifirsaBir(miktar));
    }
    kapsam.Bitir();

    // A price of 120 with 20 percent VAT becomes 120 / 1.2 = 100. The purchase price has its own
    // rate, and the sales prices share the other one. The amounts from the purchase lines are not
    // divided. SifirsaBir keeps a rate of -100 from dividing by 0.
    if (kdvDahil) {
        const Extended alisBolen = SifirsaBir(1 + alisKdv / 100);
        const Extended satisBolen = SifirsaBir(1 + satisKdv / 100);
        r.AlisFiyati = DortHane(Sayi(r.AlisFiyati) / alisBolen);
        r.AlisFiyatiDoviz = DortHane(Sayi(r.AlisFiyatiDoviz) / alisBolen);
        for (const TSatisFiyati& s : SatisFiyatlari) {
            r.*s.Tl = DortHane(Sayi(r.*s.Tl) / satisBolen);
            r.*s.Doviz = DortHane(Sayi(r.*s.Doviz) / satisBolen);
        }
    }

    // A last purchase price of 50 with a ratio of 20 gives 50 * 1.2 = 60; a negative ratio lowers
    // the price. For the two purchase kinds a stock without purchase lines gets 0, not its card
    // price. The TL and the currency amount are computed side by side, without an exchange rate.
    for (size_t i = 0; i < std::size(SatisFiyatlari); ++i) {
        const TSatisFiyati& s = SatisFiyatlari[i];
        const Extended carpan = 1 + oranlar[i].Oran / 100;
        Currency tl, doviz;
        switch (oranlar[i].Tip) {
        case kotSonAlisFiyati:
            tl = alis.SonAlis;
            doviz = alis.SonAlisDoviz;
            break;
        case kotOrtalamaAlisFiyati:
            tl = alis.OrtalamaAlis;
            doviz = alis.OrtalamaAlisDoviz;
            break;
        // Reads the price as the VAT pass left it, which is why this loop has to come second.
        case kotKendiFiyati:
            tl = r.*s.Tl;
            doviz = r.*s.Doviz;
            break;
        default:
            continue; // the card price as it is
        }
        r.*s.Tl = DortHane(Sayi(tl) * carpan);
        r.*s.Doviz = DortHane(Sayi(doviz) * carpan);
    }
    return r;
}

} // namespace Envanter
