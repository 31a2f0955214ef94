/*
 * Read-only queries and link helpers for a customer screen: contacts, turnover statistics,
 * balances of an account group, and products bought or sold. Each query function opens a TOkuma,
 * runs its statements in that object's transaction and returns plain rows, so results stay usable
 * after the transaction ends. Amounts come mostly from ISLEMLER, where ISLEM_KODU and TABLO_KODU
 * decide which rows count. EpostaAdresi and WebAdresi turn stored text into a URL, or into an
 * empty one when the text does not qualify.
 */
#include "modules/accounts/CRMMusteriYonetimi.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/common/SorguKosullari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QHash>
#include <QRegularExpression>

namespace CRMMusteriYonetimi {

using Cevirmeler::SifirsaBir;
using Donusumler::TutarYuvarlaCurrency;

namespace {

// Rows of ISLEMLER with this ISLEM_KODU are left out of the group balances and the product lists.
constexpr int ikSilindi = 66;

using namespace AlanOkuma;

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;
using TKosullar = OrtakIslemler::TSorguKosullari;

// Invoice-line sums by kind (11-14) in the period, of one account or of all.
QHash<int, Currency> FaturaToplamlari(fb::Database& Db, fb::Transaction& Tr, const QString& CariKodu,
                                      TDateTime Tarih1, TDateTime Tarih2) {
    TKosullar k;
    k.Ekle(QStringLiteral("ISLEM_KODU IN (11, 12, 13, 14) AND TABLO_KODU = 3"));
    k.Tarihler(QStringLiteral("TARIH"), QStringLiteral("TAR"), Tarih1, Tarih2);
    // Tests for null, not for empty: a null code means all accounts, while an empty one still
    // limits the sum.
    if (!CariKodu.isNull())
        k.Ekle(QStringLiteral("CARI_KOD = :CARIKOD"), QStringLiteral("CARIKOD"), Variant(CariKodu));
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("SELECT ISLEM_KODU, COALESCE(SUM(GENEL_TOPLAM), 0) FROM ISLEMLER") + k.Where() +
             QStringLiteral(" GROUP BY ISLEM_KODU"));
    // Fills the parameters that k.Where() put into the text, so both must come from the same k.
    k.Yaz(q);
    q.ExecQuery();
    QHash<int, Currency> r;
    // Kinds without rows are missing from the result; callers read it with value(), which then
    // gives a zero amount.
    for (; !q.Eof(); q.Next())
        r.insert(q.Fields(0)->AsInteger(), Para(q.Fields(1)));
    q.Close();
    return r;
}

} // namespace

std::vector<TYetkili> YetkilileriListele(fb::Database& Db, const QString& CariKodu) {
    TOkuma o(Db);
    fb::Statement q(&Db, &o.Tr);
    q.SetSQL(QStringLiteral(
        "SELECT ADI_SOYADI, GOREVI, TELEFON, DAHILI_NO, CEP_TEL, EPOSTA, TOPLU_SMS_GONDER FROM "
        "CARI_YETKILILER WHERE CARI_KODU = :KOD"));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(CariKodu.trimmed());
    q.ExecQuery();
    std::vector<TYetkili> r;
    for (; !q.Eof(); q.Next())
        r.push_back({Metin(q.Fields(0)), Metin(q.Fields(1)), Metin(q.Fields(2)), Metin(q.Fields(3)),
                     Metin(q.Fields(4)), Metin(q.Fields(5)), Tamsayi(q.Fields(6))});
    q.Close();
    return r;
}

// Sets the totals of all accounts beside those of one account for the same period, using one
// transaction for both sums.
std::vector<TIstatistikSatiri> IstatistikleriHazirla(fb::Database& Db, const QString& CariKodu,
                                                     TDateTime Tarih1, TDateTime Tarih2) {
    TOkuma o(Db);
    const QHash<int, Currency> g = FaturaToplamlari(Db, o.Tr, QString(), Tarih1, Tarih2);
    // A null code would make FaturaToplamlari sum all accounts, so it is replaced by a non-null
    // one. Otherwise a missing account would be shown with the whole turnover as its own.
    const QHash<int, Currency> c = FaturaToplamlari(
        Db, o.Tr, CariKodu.trimmed().isNull() ? QStringLiteral("") : CariKodu.trimmed(), Tarih1, Tarih2);
    auto satir = [](const QString& a, Currency Genel, Currency Cari) {
        TIstatistikSatiri s{a, Genel, Cari, 0};
        // The share is a fraction, not a percentage: 2000 out of 8000 gives 0.25. It stays 0
        // unless both amounts are positive, which avoids dividing by zero and meaningless shares
        // when returns exceed sales.
        if (Genel > Currency() && Cari > Currency()) s.Oran = Cari.toDouble() / Genel.toDouble();
        return s;
    };
    return {
        satir(QStringLiteral("Satışlar Toplamı"), g.value(13), c.value(13)),
        satir(QStringLiteral("Satışdan İadeler(-)"), g.value(14), c.value(14)),
        satir(QStringLiteral("NET SATIŞLAR"), g.value(13) - g.value(14), c.value(13) - c.value(14)),
        satir(QStringLiteral("Alışlar Toplamı"), g.value(11), c.value(11)),
        satir(QStringLiteral("Alıştan İadeler (-)"), g.value(12), c.value(12)),
        satir(QStringLiteral("NET ALIŞLAR"), g.value(11) - g.value(12), c.value(11) - c.value(12)),
    };
}

// Lists the accounts of one group with their balance, debit minus credit, up to and including
// Tarih, and its equivalent in the currency DovizCinsi. An empty date sets no limit; a blank group
// code returns no rows without querying.
std::vector<TGrupBakiyeSatiri> GrupBakiyeleriniHazirla(fb::Database& Db, const QString& GrupKodu,
                                                       TDateTime Tarih, int DovizCinsi, double Kur,
                                                       const TKurBul& KurBul) {
    std::vector<TGrupBakiyeSatiri> r;
    if (GrupKodu.trimmed().isEmpty()) return r;
    TOkuma o(Db);
    QString sql = QStringLiteral(
        "WITH CARIBAKIYE AS (SELECT CARI_KOD, SUM(BORC) - SUM(ALACAK) AS BAKIYE, SUM(DOVIZLI_BORC) - "
        "SUM(DOVIZLI_ALACAK) AS BAKIYE_DOVIZ FROM ISLEMLER WHERE CARI_KOD <> '' AND TABLO_KODU = 1 AND "
        "ISLEM_KODU <> :SILINDI");
    if (!Tarih.isEmpty()) sql += QStringLiteral(" AND TARIH <= :TARIH");
    // The left join keeps accounts that have no movements, so the whole group is listed.
    sql += QStringLiteral(
        " GROUP BY CARI_KOD) SELECT C.KODU, C.UNVANI, C.DOVIZ_CINSI, B.BAKIYE, B.BAKIYE_DOVIZ "
        "FROM CARI C LEFT JOIN CARIBAKIYE B ON B.CARI_KOD = C.KODU WHERE C.GRUP_KODU = :GRUPKODU "
        "ORDER BY C.KODU");
    fb::Statement q(&Db, &o.Tr);
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(ikSilindi);
    // Bound under the same test that added the condition; the parameter does not exist in the text
    // otherwise.
    if (!Tarih.isEmpty()) q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(Tarih);
    q.ParamByName(QStringLiteral("GRUPKODU"))->SetAsString(GrupKodu.trimmed());
    q.ExecQuery();
    const Extended kur = SifirsaBir(Kur);
    for (; !q.Eof(); q.Next()) {
        TGrupBakiyeSatiri s;
        s.HesapKodu = Metin(q.Fields(0));
        s.HesapAdi = Metin(q.Fields(1));
        s.DovizCinsi = Tamsayi(q.Fields(2));
        // Accounts in a foreign currency use the sums kept in that currency; kind 0 uses the base
        // amounts.
        s.Bakiye = s.DovizCinsi != 0 ? Para(q.Fields(4)) : Para(q.Fields(3));
        const Extended b = s.Bakiye.toDouble();
        // Converts through the base currency. A balance already in the target currency is taken
        // over unrounded. A base balance is divided by the target rate: 1000 at 40 gives 25.
        // Another currency is first multiplied by its own rate: 100 at 30 is 3000, and divided by
        // 40 gives 75. Without KurBul that first rate counts as 1.
        if (s.DovizCinsi == DovizCinsi)
            s.BakiyeKarsiligi = s.Bakiye;
        else if (s.DovizCinsi == 0)
            s.BakiyeKarsiligi = TutarYuvarlaCurrency(b / kur);
        else
            s.BakiyeKarsiligi = TutarYuvarlaCurrency(b * Extended(KurBul ? KurBul(s.DovizCinsi) : 1.0) / kur);
        r.push_back(s);
    }
    q.Close();
    return r;
}

// Sums quantity and amounts per stock code and service code, so a stock item booked under two
// service codes gives two rows. Alinan chooses the purchase or the sales columns. A blank account
// code covers all accounts.
std::vector<TUrunSatiri> UrunleriHazirla(fb::Database& Db, bool Alinan, const QString& CariKodu,
                                         TDateTime Tarih1, TDateTime Tarih2) {
    const QString miktar = Alinan ? QStringLiteral("GIREN_MIKTAR") : QStringLiteral("CIKAN_MIKTAR");
    const QString tutar = Alinan ? QStringLiteral("BORC") : QStringLiteral("ALACAK");
    const QString hizmet = Alinan ? QStringLiteral("GELIR_GIDER_KOD") : QStringLiteral("GELIR_KOD");
    const int ikinci = Alinan ? 6 : 7;
    TKosullar k;
    // Rows with a positive ENTEGRE_ID are excluded whatever their TABLO_KODU is.
    k.Ekle(QStringLiteral("(TABLO_KODU = 3 OR TABLO_KODU = %1 OR (TABLO_KODU = 31 AND ENTEGRE_ID <= 0)) AND "
                          "(ENTEGRE_ID <= 0 OR ENTEGRE_ID IS NULL) AND ISLEM_KODU <> :SILINDI")
               .arg(ikinci),
           QStringLiteral("SILINDI"), Variant(ikSilindi));
    if (!CariKodu.trimmed().isEmpty())
        k.Ekle(QStringLiteral("CARI_KOD = :CARIKOD"), QStringLiteral("CARIKOD"), Variant(CariKodu.trimmed()));
    k.Tarihler(QStringLiteral("TARIH"), QStringLiteral("TAR"), Tarih1, Tarih2);
    TOkuma o(Db);
    fb::Statement q(&Db, &o.Tr);
    // Only column names chosen above are placed into the text; the account, dates and code are
    // passed as parameters. HAVING drops groups whose total quantity is not above zero.
    q.SetSQL(QStringLiteral("SELECT STOK_KOD, %1, SUM(%2), SUM(%3), SUM(KDV_TUTAR), SUM(GENEL_TOPLAM) FROM "
                            "ISLEMLER")
                 .arg(hizmet, miktar, tutar) +
             k.Where() +
             QStringLiteral(" GROUP BY STOK_KOD, %1 HAVING SUM(%2) > 0 ORDER BY STOK_KOD, %1")
                 .arg(hizmet, miktar));
    k.Yaz(q);
    q.ExecQuery();
    std::vector<TUrunSatiri> r;
    for (; !q.Eof(); q.Next()) {
        TUrunSatiri s;
        s.StokKodu = Metin(q.Fields(0));
        s.HizmetKodu = Metin(q.Fields(1));
        s.Miktar = Ondalik(q.Fields(2));
        s.Tutar = Para(q.Fields(3));
        s.KdvTutari = Para(q.Fields(4));
        s.GenelToplam = Para(q.Fields(5));
        r.push_back(s);
    }
    q.Close();
    // The names: the income or expense account's when set, else the stock's.
    fb::Statement stok(&Db, &o.Tr), ad(&Db, &o.Tr);
    stok.SetSQL(QStringLiteral("SELECT STOK_ADI FROM STOK WHERE STOK_KODU = :KOD"));
    ad.SetSQL(Alinan ? QStringLiteral("SELECT ADI FROM GIDER WHERE KOD = :KOD")
                     : QStringLiteral("SELECT ADI FROM GELIR WHERE KOD = :KOD"));
    // Two statements are set up once and run again for each row with a new KOD. Each must be
    // closed before its next run. A code without a match leaves Aciklama as it was.
    for (TUrunSatiri& s : r) {
        fb::Statement& q2 = s.HizmetKodu.trimmed().isEmpty() ? stok : ad;
        q2.ParamByName(QStringLiteral("KOD"))
            ->SetAsString(s.HizmetKodu.trimmed().isEmpty() ? s.StokKodu : s.HizmetKodu);
        q2.ExecQuery();
        if (!q2.Eof()) s.Aciklama = Metin(q2.Fields(0));
        q2.Close();
    }
    return r;
}

QUrl EpostaAdresi(const QString& Adres) {
    const QString a = Adres.trimmed();
    // Requires one "@" with text on both sides and no spaces. Refusing "?" and "#" keeps stored
    // text from adding a subject, more recipients or other parts to the mail link.
    static const QRegularExpression bicim(QStringLiteral("^[^\\s@:/?#]+@[^\\s@:/?#]+$"));
    if (!bicim.match(a).hasMatch()) return {};
    QUrl u;
    u.setScheme(QStringLiteral("mailto"));
    u.setPath(a);
    return u;
}

QUrl WebAdresi(const QString& Adres) {
    const QString a = Adres.trimmed();
    if (a.isEmpty()) return {};
    // fromUserInput supplies a scheme for a bare host name, so such entries work too. It can also
    // yield other schemes, such as a local file for a path, hence the check that only http and
    // https pass.
    QUrl u = QUrl::fromUserInput(a);
    if (!u.isValid() || (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https")))
        return {};
    return u;
}

} // namespace CRMMusteriYonetimi
