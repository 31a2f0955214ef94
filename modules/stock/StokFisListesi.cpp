/*
 * Builds one SELECT over ISLEMLISTE for a set of document kinds and an optional date range, and
 * turns its rows into TStokFisi records. StokFisleri is BelgeListesi with three fixed kinds, so a
 * change to the query or the row reader reaches it and the header's inline lists alike. Statement
 * text, parameter binder and row reader depend on one another: a condition and its parameter must
 * appear together, and columns are read by position. Toplamlar works on the finished list and does
 * not touch the database.
 */
#include "modules/stock/StokFisListesi.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>
#include <cmath>

namespace StokFisListesi {

namespace {

using AlanOkuma::Metin;
using AlanOkuma::Para;
using AlanOkuma::Tamsayi;
using AlanOkuma::Zaman;

// The names of the header's first four special codes, each from the groups of its own kind.
QString OzelKodAdlari() {
    static const std::pair<const char*, int> kodlar[4] = {{"OZEL_KOD", gtOzelKod},
                                                          {"OZEL_KOD2", gtOzelKod2},
                                                          {"OZEL_KOD3", gtOzelKod3},
                                                          {"OZEL_KOD4", gtOzelKod4}};
    QString r;
    // Each subselect starts with its own comma, so the text can be appended straight to a column
    // list. FIRST 1 keeps a code entered twice in GRUPLAR from failing the scalar subquery; a code
    // without a group gives Null.
    for (const auto& [alan, tur] : kodlar)
        r += QStringLiteral(", (SELECT FIRST 1 G.GRUP_ADI FROM GRUPLAR G WHERE G.GRUP_TURU = %1 AND "
                            "G.GRUP_KODU = L.%2)")
                 .arg(tur)
                 .arg(QLatin1String(alan));
    return r;
}

} // namespace

std::vector<TStokFisi> StokFisleri(fb::Database& Db, TDateTime Tarih1, TDateTime Tarih2) {
    return BelgeListesi(Db, {19, 20, 57}, Tarih1, Tarih2);
}

// Turler must hold at least one kind, because its conditions fill the parentheses after WHERE.
// Three kinds give :pIslemKodu1 to :pIslemKodu3 joined with OR.
std::vector<TStokFisi> BelgeListesi(fb::Database& Db, const std::vector<int>& Turler, TDateTime Tarih1,
                                    TDateTime Tarih2) {
    QStringList turler;
    for (size_t i = 0; i < Turler.size(); ++i)
        turler << QStringLiteral("(L.ISLEM_KODU = :pIslemKodu%1)").arg(i + 1);
    QString sql =
        QStringLiteral("SELECT L.ID, L.ISLEM_ID, L.ISLEM_KODU, L.TARIH, L.VADE, L.BELGE_NO, L.ACIKLAMA, "
                       "L.CARI_KOD, L.DEPO_KOD, "
                       "L.TAKIP_KODU, L.NOTLAR, L.BRUT_TUTAR, L.KDV_TUTAR, L.TUTAR, L.ISKONTO_TUTAR, "
                       "L.DOVIZ_TUTAR, L.DOVIZ_CINSI, "
                       "L.ORJINAL_DOVIZ, L.ILK_OLUSTURMA, L.ILK_OLUSTURMA_KULNO, L.SON_OLUSTURMA, "
                       "L.SON_OLUSTURMA_KULNO, L.KOD, "
                       "S.STOK_ADI, L.DOVIZ_ISKONTO_TUTAR, L.KDV_DOVIZ_TUTAR, L.NOT1, L.OZEL_KOD, "
                       "L.OZEL_KOD2, L.OZEL_KOD3, L.OZEL_KOD4") +
        OzelKodAdlari() +
        QStringLiteral(" FROM ISLEMLISTE L LEFT JOIN STOK S ON S.STOK_KODU = L.KOD WHERE (") +
        turler.join(QStringLiteral(" OR ")) + u')';
    // A date condition is added under the same test that later binds its parameter, so an empty
    // date leaves neither a condition nor an unbound name.
    if (!Tarih1.isEmpty()) sql += QStringLiteral(" AND L.TARIH >= :pTarih1");
    if (!Tarih2.isEmpty()) sql += QStringLiteral(" AND L.TARIH <= :pTarih2");
    sql += QStringLiteral(" ORDER BY L.TARIH DESC, L.ISLEM_ID DESC");
    std::vector<TStokFisi> r;
    OrtakIslemler::SatirlariOku(
        Db, sql,
        [&](fb::Statement& q) {
            // Numbering from i + 1 repeats the numbering used for the text, so each kind lands in
            // its own condition.
            for (size_t i = 0; i < Turler.size(); ++i)
                q.ParamByName(QStringLiteral("pIslemKodu%1").arg(i + 1))->SetAsInteger(Turler[i]);
            // DateOf drops the time of day, so the range begins at the start of the day whatever
            // time the caller passes.
            if (!Tarih1.isEmpty())
                q.ParamByName(QStringLiteral("pTarih1"))->SetAsDateTime(DateTimeUtils::DateOf(Tarih1));
            if (!Tarih2.isEmpty())
                q.ParamByName(QStringLiteral("pTarih2"))->SetAsDateTime(DateTimeUtils::DateOf(Tarih2));
        },
        [&r](fb::Statement& q) {
            // Field numbers count the SELECT list from 0; a column inserted in the middle shifts
            // every later index here.
            TStokFisi f;
            f.ID = Tamsayi(q.Fields(0));
            f.IslemID = Tamsayi(q.Fields(1));
            f.IslemKodu = Tamsayi(q.Fields(2));
            f.Tarih = Zaman(q.Fields(3));
            f.Vade = Zaman(q.Fields(4));
            f.BelgeNo = Metin(q.Fields(5));
            f.Aciklama = Metin(q.Fields(6));
            f.CariKodu = Metin(q.Fields(7));
            f.DepoKodu = Metin(q.Fields(8));
            f.TakipKodu = Metin(q.Fields(9));
            f.Notlar = Metin(q.Fields(10));
            f.BrutTutar = Para(q.Fields(11));
            f.KdvTutar = Para(q.Fields(12));
            f.Tutar = Para(q.Fields(13));
            f.IskontoTutar = Para(q.Fields(14));
            f.DovizTutar = Para(q.Fields(15));
            f.DovizCinsi = Tamsayi(q.Fields(16));
            f.OrjinalDoviz = Tamsayi(q.Fields(17));
            f.Olusturma = Zaman(q.Fields(18));
            f.Olusturan = Metin(q.Fields(19));
            f.Degistirme = Zaman(q.Fields(20));
            f.Degistiren = Metin(q.Fields(21));
            f.Kod = Metin(q.Fields(22));
            f.UrunAdi = Metin(q.Fields(23));
            f.DovizIskontoTutar = Para(q.Fields(24));
            f.KdvDovizTutar = Para(q.Fields(25));
            f.Not1 = Metin(q.Fields(26));
            // The four codes close the plain columns and OzelKodAdlari adds the names behind them:
            // k = 0 reads 27 and 31, k = 3 reads 30 and 34.
            for (int k = 0; k < 4; ++k) {
                f.OzelKod[k] = Metin(q.Fields(27 + k));
                f.OzelKodAdi[k] = Metin(q.Fields(31 + k));
            }
            r.push_back(f);
        });
    return r;
}

// Adds up the list as loaded, whatever the kind or currency of a slip; an empty list gives a count
// of 0.
TFisToplami Toplamlar(const std::vector<TStokFisi>& Fisler) {
    TFisToplami t;
    for (const TStokFisi& f : Fisler) {
        ++t.Adet;
        t.BrutTutar += f.BrutTutar;
        t.KdvTutar += f.KdvTutar;
        t.Tutar += f.Tutar;
    }
    return t;
}

} // namespace StokFisListesi
