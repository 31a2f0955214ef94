/*
 * Reads stock movements from ISLEMLER and V_ISLEMLER and turns them into the movement list, its
 * totals and side views: stock per depot, open orders, delivery notes, a yearly summary by month
 * and a price analysis. The public readers that take only the database open a TOkuma and hand its
 * transaction to TSorgu, which binds values by name; the rest work in the caller's transaction or
 * on rows already read. HareketleriHazirla puts an opening row before the movements, then has
 * KalanMiktarlariHesapla fill the running remainder. That remainder depends on the index order
 * passed in, so it has to be computed again when the order or the selection changes, and
 * AltToplamlar should get the same indexes.
 */
#include "modules/stock/StokHareketleri.h"

#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <functional>

namespace StokHareketleri {

using Donusumler::AyAdi;
using Donusumler::SifirsaBir;

namespace {

// The first two are values of TABLO_KODU, the last a value of ISLEM_KODU that the stock sums leave
// out. Other queries here write 3, 31 and 66 directly in their SQL, so a change has to be made in
// both places.
constexpr int kStokSatiri = 3, kIrsaliyeSatiri = 31, kSilindi = 66;

// Halves go away from zero, as std::round does. With four places 2.34567 becomes 23456.7, then
// 23457, then 2.3457.
double Yuvarla(double x, int Basamak) {
    const double k = std::pow(10.0, Basamak);
    return std::round(x * k) / k;
}

using AlanOkuma::Gun;
using AlanOkuma::KirpikMetin;
using AlanOkuma::Ondalik;
using AlanOkuma::Para;
using AlanOkuma::Tamsayi;

// One read statement with its values bound by name.
class TSorgu {
public:
    // The SQL has to be set before Deger is called, because parameters are looked up by name in
    // the statement.
    TSorgu(fb::Database& Db, fb::Transaction& Tr, const QString& Sql) : q(&Db, &Tr) { q.SetSQL(Sql); }
    // What is neither null, a date nor text is bound through toInt, so only whole numbers may be
    // passed besides those. Returns the object itself so that calls can be chained up to Ac.
    TSorgu& Deger(const QString& Ad, const Variant& v) {
        fb::Param* p = q.ParamByName(Ad);
        // A name that the statement doesn't have is passed over without an error, so a misspelt
        // name shows only in the result.
        if (!p) return *this;
        if (v.isNull())
            p->Clear();
        else if (v.isDate())
            p->SetAsDate(v.toDateTime());
        else if (v.isText())
            p->SetAsString(v.toString());
        else
            p->SetAsInteger(v.toInt());
        return *this;
    }
    // The returned statement is a member of this object, so the TSorgu must outlive the reading.
    // After the call it stands on the first row, or at Eof when there is none.
    fb::Statement& Ac() {
        q.ExecQuery();
        return q;
    }
    fb::Statement q;
};

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;

// The rows of a statement as a table, by the statement's field names.
TTablo TabloOku(fb::Statement& q, const std::function<void(fb::Statement&, std::vector<Variant>&)>& Ek = {},
                const QStringList& EkAlanlar = {}) {
    TTablo t;
    // The alias goes before the field name, so computed columns such as SEVK_EDILEN can be found
    // by the name given after AS.
    for (int i = 0; i < q.FieldCount(); ++i)
        t.Alanlar << (q.Fields(i)->Info().Alias.isEmpty() ? q.Fields(i)->Name() : q.Fields(i)->Info().Alias)
                         .trimmed();
    // The extra names follow the statement's own columns, so Ek has to append one value for each
    // of them in the same order, or cells and headings drift apart.
    t.Alanlar << EkAlanlar;
    while (!q.Eof()) {
        std::vector<Variant> s;
        s.reserve(size_t(t.Alanlar.size()));
        for (int i = 0; i < q.FieldCount(); ++i)
            s.push_back(AlanOkuma::Deger(q.Fields(i)));
        // Runs before Next, while the statement still stands on the row that Ek may want to read.
        if (Ek) Ek(q, s);
        t.Satirlar.push_back(std::move(s));
        q.Next();
    }
    q.Close();
    return t;
}

} // namespace

// Adding both sides gives the amount whichever direction the line has: a debit of 250 for 100
// pieces in gives 2.5. The quantity is rounded to four places before SifirsaBir, so a tiny binary
// remainder counts as zero there. The result itself is not rounded.
double BirimFiyatHesapla(Currency BorcToplami, Currency AlacakToplami, double Giren, double Cikan) {
    return (BorcToplami + AlacakToplami).toDouble() / double(SifirsaBir(Yuvarla(Giren + Cikan, 4)));
}

// The tax is added to the amount before dividing, and unlike BirimFiyatHesapla the result is
// rounded to eight places: 20 tax and 80 debit for 3 pieces give 33.33333333.
double KdvDahilBirimFiyatHesapla(Currency Kdv, Currency BorcToplami, Currency AlacakToplami, double Giren,
                                 double Cikan) {
    return Yuvarla(
        (Kdv + BorcToplami + AlacakToplami).toDouble() / double(SifirsaBir(Yuvarla(Giren + Cikan, 4))), 8);
}

QString DevirAciklamasi(TDateTime Tarih1) {
    return Tarih1.toQDate().toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(" Tarihli Devir Bakiyesi");
}

// Finds the latest purchase date strictly before Tarih and reads two prices from that day's lines:
// the local one as stored, the foreign one worked out from amount and quantity. Without such a
// line the result keeps its initial values. The stock code is compared as given, so the caller
// trims it.
TSonAlisFiyati SonAlisFiyati(fb::Database& Db, fb::Transaction& Tr, const QString& StokKodu,
                             TDateTime Tarih) {
    TSonAlisFiyati r;
    // The same condition stands in the outer query and in the MAX(TARIH) subquery. If they
    // differed, the subquery could pick a day on which the outer query accepts no line. Lines with
    // no price are left out, so they can't hide an earlier real price.
    const QString kosul = QStringLiteral(
        "STOK_KOD = :STOKKODU AND TABLO_KODU = 3 AND ISLEM_KODU IN (11, 21, 55) AND BIRIM_FIYAT > 0");
    TSorgu s(Db, Tr,
             QStringLiteral("SELECT BIRIM_FIYAT FROM ISLEMLER WHERE ") + kosul +
                 QStringLiteral(" AND TARIH = (SELECT MAX(TARIH) FROM ISLEMLER WHERE ") + kosul +
                 QStringLiteral(" AND TARIH < :TARIH) GROUP BY BIRIM_FIYAT"));
    fb::Statement& q = s.Deger(QStringLiteral("STOKKODU"), Variant(StokKodu))
                           .Deger(QStringLiteral("TARIH"), Variant(Tarih))
                           .Ac();
    // GROUP BY merges lines of equal price; if the day has several prices, the first row returned
    // is used.
    if (!q.Eof()) r.Fiyat = Ondalik(q.Fields(0));
    q.Close();
    TSorgu d(Db, Tr,
             QStringLiteral("SELECT DOVIZLI_BORC, GIREN_MIKTAR FROM ISLEMLER WHERE ") + kosul +
                 QStringLiteral(" AND TARIH = (SELECT MAX(TARIH) FROM ISLEMLER WHERE ") + kosul +
                 QStringLiteral(" AND TARIH < :TARIH) ORDER BY ID"));
    fb::Statement& qd = d.Deger(QStringLiteral("STOKKODU"), Variant(StokKodu))
                            .Deger(QStringLiteral("TARIH"), Variant(Tarih))
                            .Ac();
    if (!qd.Eof()) {
        // A null quantity counts as one, which makes the line's whole amount the unit price; a
        // zero quantity is left to SifirsaBir.
        const double miktar = qd.Fields(1)->IsNull() ? 1 : Ondalik(qd.Fields(1));
        r.DovizFiyat = Para(qd.Fields(0)).toDouble() / double(SifirsaBir(miktar));
    }
    qd.Close();
    return r;
}

// Net quantity of all lines strictly before Tarih, negative when more went out than came in: 120
// in and 150 out give -30. A null ENTEGRE_ID is accepted on stock lines (TABLO_KODU 3) but not on
// those with 31, because there the comparison ENTEGRE_ID<=0 must itself be true.
double DevirMiktari(fb::Database& Db, fb::Transaction& Tr, const QString& StokKodu, TDateTime Tarih) {
    TSorgu s(Db, Tr,
             QStringLiteral(
                 "SELECT COALESCE(SUM(GIREN_MIKTAR), 0) - COALESCE(SUM(CIKAN_MIKTAR), 0) AS DEVIR_MIKTARI "
                 "FROM ISLEMLER WHERE STOK_KOD = :pStokKodu AND TARIH < :pTarih1 AND (ENTEGRE_ID<=0 OR "
                 "ENTEGRE_ID IS NULL) AND ISLEM_KODU<>:pSilindi AND (ISLEMLER.TABLO_KODU=:pTabloKodu1  OR "
                 "(ISLEMLER.TABLO_KODU=:pTabloKodu2  AND ISLEMLER.ENTEGRE_ID<=0)) GROUP BY STOK_KOD"));
    fb::Statement& q = s.Deger(QStringLiteral("pStokKodu"), Variant(StokKodu))
                           .Deger(QStringLiteral("pTarih1"), Variant(Tarih))
                           .Deger(QStringLiteral("pSilindi"), Variant(kSilindi))
                           .Deger(QStringLiteral("pTabloKodu1"), Variant(kStokSatiri))
                           .Deger(QStringLiteral("pTabloKodu2"), Variant(kIrsaliyeSatiri))
                           .Ac();
    // Because of GROUP BY a stock without earlier lines gives no row at all, not a row with zero,
    // so Eof has to be tested.
    const double r = q.Eof() ? 0 : Ondalik(q.Fields(0));
    q.Close();
    return r;
}

// Both filter codes are trimmed once here and used in that form everywhere below. Each optional
// filter is tested twice, once to add its condition and once to bind its value; the two tests must
// stay alike.
std::vector<THareketSatiri> HareketleriHazirla(fb::Database& Db, const TFiltre& Filtre) {
    std::vector<THareketSatiri> r;
    TOkuma o(Db);
    const QString stok = Filtre.StokKodu.trimmed(), cari = Filtre.CariKodu.trimmed();
    // Without a start date there is nothing to carry over and no opening row. With one, the row
    // goes in first so that the running remainder starts from it.
    if (!Filtre.Tarih1.isEmpty()) {
        // The quantity and the price look strictly before Tarih1 while the list below takes
        // TARIH>=Tarih1, so a line on the start day is counted only once, as a movement.
        const double q = DevirMiktari(Db, o.Tr, stok, Filtre.Tarih1);
        const TSonAlisFiyati f = SonAlisFiyati(Db, o.Tr, stok, Filtre.Tarih1);
        THareketSatiri d;
        d.Devir = true;
        d.Tarih = Filtre.Tarih1;
        d.Aciklama = DevirAciklamasi(Filtre.Tarih1);
        d.StokKod = stok;
        const double m = std::fabs(q);
        // The sign chooses the side and the quantity is stored positive: -30 at a price of 2.5
        // becomes 30 out with a credit of 75. Zero goes to the incoming side with zero amounts.
        if (q >= 0) {
            d.GirenMiktar = m;
            d.Borc = Currency::fromDouble(m * f.Fiyat);
            d.BorcDoviz = Currency::fromDouble(m * f.DovizFiyat);
        } else {
            d.CikanMiktar = m;
            d.Alacak = Currency::fromDouble(m * f.Fiyat);
            d.AlacakDoviz = Currency::fromDouble(m * f.DovizFiyat);
        }
        // Worked back from the amounts just stored, by the same formula as for the movement rows,
        // so that the price column means the same on both kinds of row.
        d.BirimFiyat = BirimFiyatHesapla(d.Borc, d.Alacak, d.GirenMiktar, d.CikanMiktar);
        d.BirimFiyatDoviz = (d.BorcDoviz + d.AlacakDoviz).toDouble() / double(SifirsaBir(m));
        r.push_back(d);
    }
    // The outer brackets are needed because the conditions are joined with AND; without them the
    // OR would let stock lines past all the filters that follow.
    QStringList kosul{QStringLiteral("(V.TABLO_KODU=:pTabloKodu1 OR (V.TABLO_KODU=:pTabloKodu2 AND "
                                     "V.ENTEGRE_ID<=0))")};
    if (!stok.isEmpty()) kosul << QStringLiteral("V.STOK_KOD=:pStokKodu");
    if (!cari.isEmpty()) kosul << QStringLiteral("V.CARI_KOD=:pCariKodu");
    if (!Filtre.Tarih1.isEmpty()) kosul << QStringLiteral("V.TARIH>=:pTarih1");
    if (!Filtre.Tarih2.isEmpty()) kosul << QStringLiteral("V.TARIH<=:pTarih2");
    kosul << QStringLiteral("(V.ENTEGRE_ID<=0 OR V.ENTEGRE_ID IS NULL) AND V.ISLEM_KODU<>:pSilindi");
    // The columns are read by position below, so adding, removing or moving one means changing the
    // reading loop too. The joins are LEFT, and GRUP_TURU = 2 stands in the ON part, so a movement
    // without an account or group row stays in the list. Within a day larger incoming quantities
    // come first, which keeps the remainder from dipping only because an outgoing line was listed
    // earlier; ID settles ties.
    TSorgu s(
        Db, o.Tr,
        QStringLiteral(
            "SELECT V.ISLEM_ID, V.ISLEM_KODU, V.TARIH, V.VADE, V.STOK_KOD, V.STOK_ADI, V.BIRIM, "
            "V.STOK_GRUP_KODU, SG.GRUP_ADI AS STOK_GRUP_ADI, V.BELGE_NO, V.ACIKLAMA, V.STOK_EK_ACIKLAMA, "
            "V.GENIS_ACIKLAMA, V.TAKIP_KODU, V.DEPO_KOD, V.DEPO_ADI, V.CARI_KOD, C.UNVANI, C.GRUP_KODU, "
            "C.IS_TELEFONU1, C.CEP_TELEFONU1, C.OZEL_KOD1, C.OZEL_KOD2, C.OZEL_KOD3, C.OZEL_KOD4, "
            "V.GIREN_MIKTAR, V.CIKAN_MIKTAR, V.BORC, V.BORC_ILAVE, V.ALACAK, V.ALACAK_ILAVE, V.KDV_TUTAR, "
            "V.STOPAJ_TUTAR, V.OZISLEM, V.GENEL_TOPLAM, V.ORJINAL_DOVIZ, V.DOVIZ_CINSI, "
            "V.BIRIM_FIYAT_DOVIZ, V.DOVIZLI_BORC, V.DOVIZLI_BORC_ILAVE, V.DOVIZLI_ALACAK, "
            "V.DOVIZLI_ALACAK_ILAVE, V.DOVIZ_KDV_TUTAR, V.DOVIZ_OZISLEM, V.DOVIZ_STOPAJ_TUTAR, "
            "V.DOVIZ_GENEL_TOPLAM, V.OZEL_KOD, V.OZEL_KOD2, V.OZEL_KOD3, V.OZEL_KOD4, V.OZEL_KOD5, "
            "V.OZEL_KOD6, V.OZEL_KOD7, V.OZEL_KOD8, V.OZEL_KOD9, V.OZEL_KOD10, V.OZEL_KOD01_ADI, "
            "V.OZEL_KOD02_ADI, V.OZEL_KOD03_ADI, V.OZEL_KOD04_ADI, V.OZEL_KOD05_ADI, V.OZEL_KOD06_ADI, "
            "V.OZEL_KOD07_ADI, V.OZEL_KOD08_ADI, V.OZEL_KOD09_ADI, V.OZEL_KOD10_ADI, V.OZELTARIH1, "
            "V.OZELTARIH2, V.OZELTARIH3, V.OZELTUTAR1, V.OZELTUTAR2, V.OZELTUTAR3, V.ENTEGRE_EDILSIN "
            "FROM V_ISLEMLER V LEFT JOIN CARI C ON C.KODU = V.CARI_KOD "
            "LEFT JOIN GRUPLAR SG ON SG.GRUP_TURU = 2 AND SG.GRUP_KODU = V.STOK_GRUP_KODU WHERE ") +
            kosul.join(QStringLiteral(" AND ")) +
            QStringLiteral(" ORDER BY V.TARIH, V.GIREN_MIKTAR DESC, V.ID"));
    s.Deger(QStringLiteral("pTabloKodu1"), Variant(kStokSatiri))
        .Deger(QStringLiteral("pTabloKodu2"), Variant(kIrsaliyeSatiri))
        .Deger(QStringLiteral("pSilindi"), Variant(kSilindi));
    if (!stok.isEmpty()) s.Deger(QStringLiteral("pStokKodu"), Variant(stok));
    if (!cari.isEmpty()) s.Deger(QStringLiteral("pCariKodu"), Variant(cari));
    if (!Filtre.Tarih1.isEmpty()) s.Deger(QStringLiteral("pTarih1"), Variant(Filtre.Tarih1));
    if (!Filtre.Tarih2.isEmpty()) s.Deger(QStringLiteral("pTarih2"), Variant(Filtre.Tarih2));
    fb::Statement& q = s.Ac();
    while (!q.Eof()) {
        THareketSatiri h;
        int i = 0;
        // Each call hands out the next column, so the order of the calls below must be the order
        // of the SELECT. Don't put two calls into the arguments of one function, as C++ doesn't
        // fix which is evaluated first.
        const auto f = [&q, &i] { return q.Fields(i++); };
        h.IslemID = Tamsayi(f());
        h.IslemKodu = Tamsayi(f());
        h.Tarih = Gun(f());
        h.Vade = Gun(f());
        // The targets stand in column order, from STOK_KOD to the account's OZEL_KOD4.
        for (QString* m :
             {&h.StokKod,       &h.StokAdi,         &h.Birim,          &h.StokGrupKodu,   &h.StokGrupAdi,
              &h.BelgeNo,       &h.Aciklama,        &h.EkAciklama,     &h.GenisAciklama,  &h.TakipKodu,
              &h.DepoKod,       &h.DepoAdi,         &h.CariKod,        &h.CariUnvani,     &h.CariGrupKodu,
              &h.CariTelefonu,  &h.CariCepTelefonu, &h.CariOzelKod[0], &h.CariOzelKod[1], &h.CariOzelKod[2],
              &h.CariOzelKod[3]})
            *m = KirpikMetin(f());
        h.GirenMiktar = Ondalik(f());
        h.CikanMiktar = Ondalik(f());
        for (Currency* c : {&h.Borc, &h.BorcIlave, &h.Alacak, &h.AlacakIlave, &h.KdvTutar, &h.StopajTutar,
                            &h.OzIslem, &h.GenelToplam})
            *c = Para(f());
        h.OrjinalDoviz = Tamsayi(f());
        h.DovizCinsi = Tamsayi(f());
        h.BirimFiyatDoviz = Ondalik(f());
        // Four declarators in one declaration are initialised from left to right, so each gets its
        // own column. The two additions (ILAVE) are not kept in the row; they only enter the
        // foreign price with tax further down.
        const Currency borcDoviz = Para(f()), borcDovizIlave = Para(f()), alacakDoviz = Para(f()),
                       alacakDovizIlave = Para(f());
        h.BorcDoviz = borcDoviz;
        h.AlacakDoviz = alacakDoviz;
        for (Currency* c : {&h.DovizKdvTutar, &h.DovizOzIslem, &h.DovizStopajTutar, &h.DovizGenelToplam})
            *c = Para(f());
        // The sizes of the arrays decide how many columns these loops use up. The SELECT has ten
        // codes, ten names, three dates and three amounts; another array size would shift every
        // column read after it.
        for (QString& k : h.OzelKod)
            k = KirpikMetin(f());
        for (QString& k : h.OzelKodAdi)
            k = KirpikMetin(f());
        for (TDateTime& t : h.OzelTarih)
            t = Gun(f());
        for (double& t : h.OzelTutar)
            t = Ondalik(f());
        h.Entegre = KirpikMetin(f());
        // The prices come last because they need the amounts, additions, tax and quantities read
        // above.
        h.BirimFiyat = BirimFiyatHesapla(h.BorcToplami(), h.AlacakToplami(), h.GirenMiktar, h.CikanMiktar);
        h.BirimFiyatKdvDahil = KdvDahilBirimFiyatHesapla(h.KdvTutar, h.BorcToplami(), h.AlacakToplami(),
                                                         h.GirenMiktar, h.CikanMiktar);
        h.BirimFiyatDovizKdvDahil =
            KdvDahilBirimFiyatHesapla(h.DovizKdvTutar, borcDoviz + borcDovizIlave,
                                      alacakDoviz + alacakDovizIlave, h.GirenMiktar, h.CikanMiktar);
        r.push_back(std::move(h));
        q.Next();
    }
    q.Close();
    // Here the order is simply that of the query, opening row included. A caller that shows the
    // rows sorted or filtered passes its own indexes to KalanMiktarlariHesapla later.
    std::vector<int> sira(r.size());
    for (size_t k = 0; k < r.size(); ++k)
        sira[k] = int(k);
    KalanMiktarlariHesapla(r, sira);
    return r;
}

// Gives each listed row the stock left after it, in the order of GorunenSira: an opening of 10,
// then 5 in, then 8 out give 10, 15 and 7. An index listed twice is counted twice and the row
// keeps the later value.
void KalanMiktarlariHesapla(std::vector<THareketSatiri>& Satirlar, const std::vector<int>& GorunenSira) {
    // All rows are cleared first, so a row that is not in GorunenSira shows zero and not a
    // remainder from an earlier order.
    for (THareketSatiri& s : Satirlar)
        s.KalanMiktar = 0;
    double kalan = 0;
    for (int k : GorunenSira) {
        // Indexes outside the rows are skipped and leave the running remainder as it was.
        if (k < 0 || k >= int(Satirlar.size())) continue;
        THareketSatiri& s = Satirlar[size_t(k)];
        // Rounding at each step stops binary errors from adding up: 0.1 + 0.2 - 0.3 ends as 0 and
        // not as a tiny positive number.
        kalan = Yuvarla(kalan + s.GirenMiktar - s.CikanMiktar, 4);
        s.KalanMiktar = kalan;
    }
}

// Derived from the two totals at each call, so it can't disagree with them. It keeps eight places,
// the running remainder of the rows only four.
double TAltToplamlar::KalanMiktar() const {
    return Yuvarla(GirenMiktar - CikanMiktar, 8);
}

// Sums only the rows named in GorunenSira, so the totals match what is listed. The opening row
// counts as well when its index is among them.
TAltToplamlar AltToplamlar(const std::vector<THareketSatiri>& Satirlar, const std::vector<int>& GorunenSira) {
    TAltToplamlar t;
    for (int k : GorunenSira) {
        if (k < 0 || k >= int(Satirlar.size())) continue;
        const THareketSatiri& s = Satirlar[size_t(k)];
        t.Borc += s.Borc;
        t.Alacak += s.Alacak;
        t.BorcToplami += s.BorcToplami();
        t.AlacakToplami += s.AlacakToplami();
        for (int i = 0; i < 3; ++i)
            t.OzelTutar[i] += s.OzelTutar[i];
        t.GirenMiktar += s.GirenMiktar;
        t.CikanMiktar += s.CikanMiktar;
    }
    return t;
}

// ---- the side views ------------------------------------------------------------------------------

Variant TTablo::Deger(size_t Satir, const QString& Alan) const {
    // An unknown column, a row past the end and a row with fewer cells than headings all give
    // null. AcikSiparisler has such short rows for a while, as it extends the headings before the
    // cells.
    const int c = Sutun(Alan);
    if (c < 0 || Satir >= Satirlar.size() || c >= int(Satirlar[Satir].size())) return Variant::null();
    return Satirlar[Satir][size_t(c)];
}

// One row for each pair of stock and depot; an empty code lists the depots of all stocks.
TTablo DepoDagilimi(fb::Database& Db, const QString& StokKodu) {
    TOkuma o(Db);
    const QString stok = StokKodu.trimmed();
    // The names are wrapped in MAX because they are not part of GROUP BY. A depot code without a
    // DEPO row is shown as 'Merkez Depo'. Kinds 21 and 22 count only while ENTEGRE_ID is zero or
    // less, so a null there leaves the line out; kinds 11 to 14 count regardless of it.
    TSorgu s(
        Db, o.Tr,
        QStringLiteral("SELECT I.STOK_KOD, MAX(S.STOK_ADI) AS STOK_ADI, I.DEPO_KOD, "
                       "COALESCE(MAX(D.DEPO_ADI), 'Merkez Depo') AS DEPO_ADI, "
                       "COALESCE(SUM(I.GIREN_MIKTAR), 0) AS GIREN_MIKTAR, "
                       "COALESCE(SUM(I.CIKAN_MIKTAR), 0) AS CIKAN_MIKTAR, "
                       "COALESCE(SUM(I.GIREN_MIKTAR), 0) - COALESCE(SUM(I.CIKAN_MIKTAR), 0) AS KALAN_MIKTAR "
                       "FROM ISLEMLER I LEFT JOIN STOK S ON S.STOK_KODU = I.STOK_KOD "
                       "LEFT JOIN DEPO D ON D.DEPO_KODU = I.DEPO_KOD "
                       "WHERE (I.ISLEM_KODU IN (11, 12, 13, 14) OR (I.ISLEM_KODU IN (21, 22) AND "
                       "I.ENTEGRE_ID <= 0)) AND I.STOK_KOD IS NOT NULL") +
            (stok.isEmpty() ? QString() : QStringLiteral(" AND I.STOK_KOD = :STOKKOD")) +
            QStringLiteral(" GROUP BY I.STOK_KOD, I.DEPO_KOD ORDER BY I.STOK_KOD, I.DEPO_KOD"));
    if (!stok.isEmpty()) s.Deger(QStringLiteral("STOKKOD"), Variant(stok));
    return TabloOku(s.Ac());
}

// Current stock with no date limit. Unlike DevirMiktari it doesn't look at ENTEGRE_ID on lines
// with TABLO_KODU 3, so the two sums can differ for the same stock. Without GROUP BY the query
// gives one row even when no line matches.
double GercekStok(fb::Database& Db, fb::Transaction& Tr, const QString& StokKodu) {
    TSorgu s(Db, Tr,
             QStringLiteral("SELECT COALESCE(SUM(GIREN_MIKTAR), 0) - COALESCE(SUM(CIKAN_MIKTAR), 0) FROM "
                            "ISLEMLER WHERE STOK_KOD = :STOKKOD AND (TABLO_KODU = 3 OR (TABLO_KODU = 31 AND "
                            "ENTEGRE_ID <= 0)) AND ISLEM_KODU <> 66"));
    fb::Statement& q = s.Deger(QStringLiteral("STOKKOD"), Variant(StokKodu)).Ac();
    const double r = q.Eof() ? 0 : Ondalik(q.Fields(0));
    q.Close();
    return r;
}

// What is still missing to ship an open order: 10 open with 4 in stock gives 6, with 12 in stock
// gives 0. A negative stock raises the need, so -3 gives 13.
double SevkIcinGereken(double Kalan, double GercekStok) {
    return std::max(0.0, Yuvarla(Kalan - GercekStok, 10));
}

// Stock once the open rest has arrived, never below zero: 10 open with a stock of -4 gives 6, with
// -15 gives 0.
double TeslimSonrasiStok(double Kalan, double GercekStok) {
    return std::max(0.0, Yuvarla(Kalan + GercekStok, 10));
}

// Lists order lines that are not yet fully delivered. Alinan selects the outgoing quantity, the
// credit amount and kinds 13 and 22 as deliveries; otherwise it is the incoming quantity, the
// debit amount and kinds 11 and 21. These parts are fixed texts joined into the SQL, as column
// names can't be parameters, while the filter values are bound.
TTablo AcikSiparisler(fb::Database& Db, const TFiltre& Filtre, bool Alinan) {
    TOkuma o(Db);
    const QString miktar = Alinan ? QStringLiteral("CIKAN_MIKTAR") : QStringLiteral("GIREN_MIKTAR");
    const QString tutar = Alinan ? QStringLiteral("ALACAK") : QStringLiteral("BORC");
    const QString sevk = Alinan ? QStringLiteral("13, 22") : QStringLiteral("11, 21");
    QStringList kosul{QStringLiteral("I.ISLEM_KODU = :TUR"),
                      QStringLiteral("I.") + miktar + QStringLiteral(" > 0")};
    const QString stok = Filtre.StokKodu.trimmed(), cari = Filtre.CariKodu.trimmed();
    if (!cari.isEmpty()) kosul << QStringLiteral("I.CARI_KOD = :CARIKODU");
    if (!stok.isEmpty()) kosul << QStringLiteral("I.STOK_KOD = :STOKKOD");
    if (!Filtre.Tarih1.isEmpty()) kosul << QStringLiteral("I.TARIH >= :BASLANGIC");
    if (!Filtre.Tarih2.isEmpty()) kosul << QStringLiteral("I.TARIH <= :BITIS");
    // SEVK_EDILEN adds up the delivery lines that carry the order line's SATIR_ID. The test
    // T.SATIR_ID > 0 keeps lines without a link from matching each other on zero; such an order
    // line counts as not delivered at all.
    TSorgu s(Db, o.Tr,
             QStringLiteral("SELECT I.ID, I.ISLEM_ID, I.ISLEM_KODU, I.BELGE_NO, I.TARIH, I.CARI_KOD, "
                            "TRIM(COALESCE(C.UNVANI, '') || ' ' || COALESCE(C.ADI_SOYADI, '')) AS UNVANI, "
                            "I.STOK_KOD, S.STOK_ADI, I.BIRIM_FIYAT, I.") +
                 tutar + QStringLiteral(" AS TUTAR, I.DOVIZ_CINSI, I.BIRIM_FIYAT_DOVIZ, I.DOVIZLI_") + tutar +
                 QStringLiteral(" AS DOVIZ_TUTAR, I.") + miktar +
                 QStringLiteral(" AS SIPARIS_MIKTARI, (SELECT COALESCE(SUM(T.") + miktar +
                 QStringLiteral("), 0) FROM ISLEMLER T WHERE T.ISLEM_KODU IN (") + sevk +
                 QStringLiteral(") AND T.ENTEGRE_ID <= 0 AND T.SATIR_ID > 0 AND T.SATIR_ID = I.SATIR_ID) AS "
                                "SEVK_EDILEN FROM ISLEMLER I LEFT JOIN CARI C ON C.KODU = I.CARI_KOD "
                                "LEFT JOIN STOK S ON S.STOK_KODU = I.STOK_KOD WHERE ") +
                 kosul.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY I.TARIH, I.ID"));
    s.Deger(QStringLiteral("TUR"), Variant(Alinan ? int(ikAlinanSiparis) : int(ikVerilenSiparis)));
    if (!cari.isEmpty()) s.Deger(QStringLiteral("CARIKODU"), Variant(cari));
    if (!stok.isEmpty()) s.Deger(QStringLiteral("STOKKOD"), Variant(stok));
    if (!Filtre.Tarih1.isEmpty()) s.Deger(QStringLiteral("BASLANGIC"), Variant(Filtre.Tarih1));
    if (!Filtre.Tarih2.isEmpty()) s.Deger(QStringLiteral("BITIS"), Variant(Filtre.Tarih2));
    // The whole result is read and the statement closed before the loop below runs a stock query
    // of its own for the codes it meets.
    TTablo t = TabloOku(s.Ac());
    const QString son = Alinan ? QStringLiteral("IHTIYAC_MIKTARI") : QStringLiteral("TESLIM_SONRASI_STOK");
    // Only the headings are extended here. The matching cells are appended to each kept row in the
    // loop, and in this same order.
    t.Alanlar << QStringLiteral("KALAN_MIKTAR") << QStringLiteral("GERCEK_STOK") << son;
    QHash<QString, double> stoklar; // one sum per stock
    TTablo r;
    r.Alanlar = t.Alanlar;
    for (size_t k = 0; k < t.Satirlar.size(); ++k) {
        const double siparis = t.Deger(k, QStringLiteral("SIPARIS_MIKTARI")).toDouble();
        const double sevkEdilen = t.Deger(k, QStringLiteral("SEVK_EDILEN")).toDouble();
        // Rounded before the comparison, so an order of 0.3 delivered as 0.1 and 0.2 counts as
        // complete despite the binary remainder. Lines delivered in excess turn negative and drop
        // out too.
        const double kalan = Yuvarla(siparis - sevkEdilen, 10);
        if (kalan <= 0) continue;
        const QString kod = t.Deger(k, QStringLiteral("STOK_KOD")).toString().trimmed();
        auto it = stoklar.constFind(kod);
        // The sum is for the stock as a whole and is not reduced from line to line: with 10 in
        // stock, two open lines of 10 each both show a need of 0.
        if (it == stoklar.constEnd()) it = stoklar.insert(kod, GercekStok(Db, o.Tr, kod));
        std::vector<Variant> satir = t.Satirlar[k];
        satir.push_back(Variant(kalan));
        satir.push_back(Variant(*it));
        satir.push_back(Variant(Alinan ? SevkIcinGereken(kalan, *it) : TeslimSonrasiStok(kalan, *it)));
        r.Satirlar.push_back(std::move(satir));
    }
    return r;
}

// Lines of the delivery note kinds, newest first. ENTEGRE_ID is not tested, so lines that the
// movement list leaves out because of it can appear here. The columns are whatever the view
// V_ISLEMLER has.
TTablo Irsaliyeler(fb::Database& Db, const TFiltre& Filtre) {
    TOkuma o(Db);
    QStringList kosul{QStringLiteral("TABLO_KODU = 31"), QStringLiteral("ISLEM_KODU IN (21, 22, 133, 134)")};
    const QString stok = Filtre.StokKodu.trimmed(), cari = Filtre.CariKodu.trimmed();
    if (!cari.isEmpty()) kosul << QStringLiteral("CARI_KOD = :CARIKODU");
    if (!stok.isEmpty()) kosul << QStringLiteral("STOK_KOD = :STOKKOD");
    if (!Filtre.Tarih1.isEmpty()) kosul << QStringLiteral("TARIH >= :TAR1");
    if (!Filtre.Tarih2.isEmpty()) kosul << QStringLiteral("TARIH <= :TAR2");
    TSorgu s(Db, o.Tr,
             QStringLiteral("SELECT * FROM V_ISLEMLER WHERE ") + kosul.join(QStringLiteral(" AND ")) +
                 QStringLiteral(" ORDER BY TARIH DESC, BELGE_NO DESC"));
    if (!cari.isEmpty()) s.Deger(QStringLiteral("CARIKODU"), Variant(cari));
    if (!stok.isEmpty()) s.Deger(QStringLiteral("STOKKOD"), Variant(stok));
    if (!Filtre.Tarih1.isEmpty()) s.Deger(QStringLiteral("TAR1"), Variant(Filtre.Tarih1));
    if (!Filtre.Tarih2.isEmpty()) s.Deger(QStringLiteral("TAR2"), Variant(Filtre.Tarih2));
    return TabloOku(s.Ac());
}

// Gives thirteen rows in any case: index 0 is the opening, 1 to 12 are the months. Bos is cleared
// for the opening and for months that have lines.
std::vector<TAylikSatir> AylikOzet(fb::Database& Db, const QString& StokKodu, int Yil) {
    TOkuma o(Db);
    const QString stok = StokKodu.trimmed();
    std::vector<TAylikSatir> r(13);
    const TDateTime yilBasi = TDateTime::fromQDate(QDate(Yil, 1, 1));
    const double q = DevirMiktari(Db, o.Tr, stok, yilBasi);
    // The opening is valued at the last purchase price before the first of January, as in the
    // movement list; without such a purchase its amount comes from the initial price.
    const double p = SonAlisFiyati(Db, o.Tr, stok, yilBasi).Fiyat;
    r[0].Donem = QStringLiteral("DÖNEM BAŞI");
    r[0].Bos = false;
    // The same split by sign as for the opening row of the list: -4 at a price of 2.5 becomes 4
    // out with an amount of 10.
    if (q >= 0) {
        r[0].Giren = q;
        r[0].GirenTutar = Currency::fromDouble(q * p);
    } else {
        r[0].Cikan = -q;
        r[0].CikanTutar = Currency::fromDouble(-q * p);
    }
    for (int ay = 1; ay <= 12; ++ay)
        r[size_t(ay)].Donem = AyAdi(ay, false) + u' ' + QString::number(Yil);
    TSorgu s(
        Db, o.Tr,
        // Stock lines only (the documents' account rows carry the totals), every stock of the
        // month together when no stock is given.
        QStringLiteral("SELECT EXTRACT(YEAR FROM TARIH) AS YIL, EXTRACT(MONTH FROM TARIH) AS AY, "
                       "MAX(STOK_KOD) AS STOK_KOD, "
                       "SUM(GIREN_MIKTAR) AS GIREN, SUM(CIKAN_MIKTAR) AS CIKAN, "
                       "COALESCE(SUM(GIREN_MIKTAR), 0) - COALESCE(SUM(CIKAN_MIKTAR), 0) AS KALAN, "
                       "SUM(BORC) AS BORC, SUM(ALACAK) AS ALACAK FROM ISLEMLER "
                       "WHERE EXTRACT(YEAR FROM TARIH)=:YIL "
                       "      AND (ISLEM_KODU IN (11,12,13,14) OR  ((ISLEMLER.ISLEM_KODU IN (21,22) AND "
                       "ISLEMLER.ENTEGRE_ID<=0))) AND (ISLEMLER.TABLO_KODU = 3 OR (ISLEMLER.TABLO_KODU = 31 "
                       "AND ISLEMLER.ENTEGRE_ID <= 0))") +
            (stok.isEmpty() ? QString() : QStringLiteral(" AND ISLEMLER.STOK_KOD=:STOKKOD")) +
            QStringLiteral(" GROUP BY 1, 2 ORDER BY 2"));
    s.Deger(QStringLiteral("YIL"), Variant(Yil));
    if (!stok.isEmpty()) s.Deger(QStringLiteral("STOKKOD"), Variant(stok));
    fb::Statement& qs = s.Ac();
    while (!qs.Eof()) {
        const int ay = Tamsayi(qs.Fields(1));
        // The month is checked before it is used as an index, and the test of Bos means that a
        // month already filled is not overwritten.
        if (ay >= 1 && ay <= 12 && r[size_t(ay)].Bos) {
            TAylikSatir& m = r[size_t(ay)];
            m.Bos = false;
            // Fields are taken by position. Column 5, the remainder of the month alone, is passed
            // over because the loop below builds a remainder that runs through the year.
            m.Giren = Ondalik(qs.Fields(3));
            m.Cikan = Ondalik(qs.Fields(4));
            m.GirenTutar = Para(qs.Fields(6));
            m.CikanTutar = Para(qs.Fields(7));
        }
        qs.Next();
    }
    qs.Close();
    double kalan = 0;
    Currency bakiye;
    // Starts with the opening row, so months without lines repeat the figures before them: an
    // opening of 10 with 5 in and 3 out in January gives 12, and an empty February stays at 12.
    for (TAylikSatir& m : r) {
        kalan = Yuvarla(kalan + m.Giren - m.Cikan, 4);
        bakiye += m.GirenTutar - m.CikanTutar;
        m.Kalan = kalan;
        m.TutarBakiye = bakiye;
    }
    return r;
}

QString GrafikEtiketi(int Kategori) {
    static const char16_t* const aylar[] = {u"DB",  u"Ock", u"Şub", u"Mar", u"Nis", u"May", u"Haz",
                                            u"Tem", u"Ağu", u"Eyl", u"Eki", u"Kas", u"Ara"};
    // Categories are the row indexes of AylikOzet, with 0 for the opening. The range is tested
    // before the array is touched; anything else gets an empty label.
    return Kategori >= 0 && Kategori <= 12 ? QString::fromUtf16(aylar[Kategori]) : QString();
}

QString AnalizGrubuMetni(int Grup) {
    // The numbers are the Grup values that Analiz gives its rows; another number gives an empty
    // text.
    switch (Grup) {
    case 1:
        return QStringLiteral("ALIŞ");
    case 2:
        return QStringLiteral("SATIŞ");
    case 3:
        return QStringLiteral("MİKTAR");
    case 4:
        return QStringLiteral("ENVANTER");
    }
    return {};
}

// Builds the numbered rows in a fixed order, each from a query of its own. ekle runs a query and
// adds the row, satir covers the rows taken from a single line, ortalama the averages.
std::vector<TAnalizSatiri> Analiz(fb::Database& Db, const QString& StokKodu) {
    TOkuma o(Db);
    const QString stok = StokKodu.trimmed();
    std::vector<TAnalizSatiri> r;
    // Kind 55 stands in both lists, so which side of such a line is meant depends on the quantity
    // and amount fields passed along with the list.
    const QString alis = QStringLiteral("(11, 21, 55)"), satis = QStringLiteral("(13, 22, 55)");
    // One row of the analysis: read by Oku from the first line of Sql (its :STOKKOD the stock), where
    // there is one.
    const auto ekle = [&](const char* No, int Grup, const char16_t* Bilgi, const QString& Sql,
                          const std::function<void(TAnalizSatiri&, fb::Statement&)>& Oku) {
        TAnalizSatiri a;
        a.No = QString::fromLatin1(No);
        a.Grup = Grup;
        a.Bilgi = QString::fromUtf16(Bilgi);
        TSorgu s(Db, o.Tr, Sql);
        fb::Statement& q = s.Deger(QStringLiteral("STOKKOD"), Variant(stok)).Ac();
        // When the query finds nothing the row is still added with its number, group and label, so
        // the numbering has no gaps.
        if (!q.Eof()) Oku(a, q);
        q.Close();
        r.push_back(a);
    };
    // The first line of a query over the stock's lines of the kinds.
    const auto satir = [&](const char* No, int Grup, const char16_t* Bilgi, const QString& Turler,
                           const QString& MiktarAlani, const QString& TutarAlani, const QString& Sira,
                           const QString& Ayirac) {
        // Sira picks the line and I.ID breaks ties: among lines of equal price, quantity or date
        // the one with the lowest ID wins.
        ekle(No, Grup, Bilgi,
             QStringLiteral("SELECT FIRST 1 I.TARIH, I.") + MiktarAlani + QStringLiteral(", I.") +
                 TutarAlani +
                 QStringLiteral(", I.ISLEM_KODU, C.UNVANI FROM ISLEMLER I LEFT JOIN CARI C ON C.KODU = "
                                "I.CARI_KOD WHERE I.STOK_KOD = :STOKKOD AND I.TABLO_KODU = 3 AND "
                                "I.ISLEM_KODU IN ") +
                 Turler + QStringLiteral(" ORDER BY ") + Sira + QStringLiteral(", I.ID"),
             [&Ayirac](TAnalizSatiri& a, fb::Statement& q) {
                 // The positions follow the SELECT put together above. Holding Ayirac by reference
                 // is allowed because ekle calls this reader before it returns.
                 a.Tarih = Gun(q.Fields(0));
                 a.Miktar = Ondalik(q.Fields(1));
                 a.Tutar = Ondalik(q.Fields(2));
                 a.Aciklamalar = IslemKoduUzunMetni(Tamsayi(q.Fields(3))) + Ayirac + KirpikMetin(q.Fields(4));
             });
    };
    const auto ortalama = [&](const char* No, int Grup, const char16_t* Bilgi, const QString& Turler,
                              const QString& Tutar, const QString& Miktar) {
        ekle(No, Grup, Bilgi,
             QStringLiteral("SELECT COALESCE(SUM(") + Tutar + QStringLiteral("), 0), COALESCE(SUM(") +
                 Miktar +
                 QStringLiteral("), 0) FROM ISLEMLER WHERE STOK_KOD = :STOKKOD AND TABLO_KODU = 3 AND "
                                "ISLEM_KODU IN ") +
                 Turler,
             [](TAnalizSatiri& a, fb::Statement& q) {
                 const double t = Ondalik(q.Fields(0)), m = Ondalik(q.Fields(1));
                 // An average weighted by quantity: 10 pieces at 5 and 30 at 7 give 260 / 40 =
                 // 6.5, not 6. When both sums are zero, Tutar keeps its initial value.
                 if (t > 0 || m > 0) a.Tutar = t / double(SifirsaBir(m));
             });
    };
    const QString tire = QStringLiteral(" - "), kisa = QStringLiteral("-");
    const QString gm = QStringLiteral("GIREN_MIKTAR"), cm = QStringLiteral("CIKAN_MIKTAR"),
                  bf = QStringLiteral("BIRIM_FIYAT"), borc = QStringLiteral("BORC"),
                  alacak = QStringLiteral("ALACAK");
    // For the highest and lowest price rows Tutar holds the unit price, since bf is passed as the
    // amount field.
    satir("1.", 1, u"En Yüksek Alış Fiyatı", alis, gm, bf, QStringLiteral("I.BIRIM_FIYAT DESC"), tire);
    satir("2.", 1, u"En Düşük Alış Fiyatı", alis, gm, bf, QStringLiteral("I.BIRIM_FIYAT"), tire);
    ortalama("3.", 1, u"Ortalama Alış Fiyatı", alis, borc, gm);
    // Here Tutar is the amount of the whole line, not a unit price, and the same goes for the last
    // sale and the quantity rows.
    satir("4.", 1, u"Son Alış Bilgisi", alis, gm, borc, QStringLiteral("I.TARIH DESC"), tire);
    satir("5.", 2, u"En Yüksek Satış Fiyatı", satis, cm, bf, QStringLiteral("I.BIRIM_FIYAT DESC"), kisa);
    satir("6.", 2, u"En Düşük Satış Fiyatı", satis, cm, bf, QStringLiteral("I.BIRIM_FIYAT"), kisa);
    ortalama("7.", 2, u"Ortalama Satış Fiyatı", satis, alacak, cm);
    satir("8.", 2, u"Son Satış Bilgisi", satis, cm, alacak, QStringLiteral("I.TARIH DESC"), kisa);
    // The quantity rows leave out kind 55, which the price rows include.
    satir("9.", 3, u"En Yüksek Alış Miktarı", QStringLiteral("(11, 21)"), gm, borc,
          QStringLiteral("I.GIREN_MIKTAR DESC"), kisa);
    satir("10.", 3, u"En Düşük Alış Miktarı", QStringLiteral("(11, 21)"), gm, borc,
          QStringLiteral("I.GIREN_MIKTAR"), kisa);
    satir("11.", 3, u"En Yüksek Satış Miktarı", QStringLiteral("(13, 22)"), cm, alacak,
          QStringLiteral("I.CIKAN_MIKTAR DESC"), kisa);
    satir("12.", 3, u"En Düşük Satış Miktarı", QStringLiteral("(13, 22)"), cm, alacak,
          QStringLiteral("I.CIKAN_MIKTAR"), kisa);
    // The inventory at the last purchase price.
    ekle("13.", 4, u"Envanter Değeri",
         QStringLiteral(
             "SELECT FIRST 1 (SELECT COALESCE(SUM(K.GIREN_MIKTAR), 0) - COALESCE(SUM(K.CIKAN_MIKTAR), 0) "
             "FROM ISLEMLER K WHERE K.STOK_KOD = :STOKKOD AND K.TABLO_KODU = 3 AND K.ISLEM_KODU IN (11, 13, "
             "21, 22)) AS KALAN, I.BIRIM_FIYAT, MAX(I.TARIH) FROM ISLEMLER I WHERE I.STOK_KOD = :STOKKOD "
             "AND I.TABLO_KODU = 3 AND I.ISLEM_KODU IN (11, 21, 55) AND I.TARIH = (SELECT MAX(L.TARIH) FROM "
             "ISLEMLER L WHERE L.STOK_KOD = :STOKKOD AND L.TABLO_KODU = 3 AND L.ISLEM_KODU IN (11, 21, 55)) "
             "GROUP BY I.STOK_KOD, I.BIRIM_FIYAT"),
         [](TAnalizSatiri& a, fb::Statement& q) {
             a.Miktar = Ondalik(q.Fields(0));
             // Value of the remaining stock: 40 pieces at a last price of 7 give 280. A negative
             // stock gives a negative value.
             a.Tutar = a.Miktar * Ondalik(q.Fields(1));
             a.Tarih = Gun(q.Fields(2));
             a.Aciklamalar = QStringLiteral("Son Alış Fiyatına Göre");
         });
    return r;
}

} // namespace StokHareketleri
