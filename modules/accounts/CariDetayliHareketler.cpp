/*
 * Reads one current account's statement in two shapes, each preparation running its queries
 * through a single transaction. The movements before the start date are summed first, and the row
 * made from them leads the list so that the running balance starts from it. The detailed shape
 * then puts an invoice's stock lines in place of its account row, while the other shape keeps
 * account rows and stock lines in two lists tied by IslemID. The balance pass comes last in both,
 * since it adds up finished rows in order, and it can be run again later without a new read.
 */
#include "modules/accounts/CariDetayliHareketler.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/common/SorguKosullari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Variant.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>
#include <cmath>

namespace CariDetayliHareketler {

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;

namespace {

// Cancelled documents keep their rows in ISLEMLER under this kind, so each query on that table
// here has to exclude it.
constexpr int ikSilindi = 66;
// The detailed query also writes these four numbers out in its SQL text, so a change has to reach
// both places.
constexpr int ikAlisFaturasi = 11, ikAlisIadeFaturasi = 12, ikSatisFaturasi = 13, ikSatistanIadeFaturasi = 14;

using namespace AlanOkuma;
using Cevirmeler::SifirsaBir;
// Rounds to four decimals with halves going away from zero: 1.23456 is scaled to 12345.6, rounded
// to 12346 and returned as 1.2346.
double DortHane(double x) {
    return std::round(x * 10000.0) / 10000.0;
}
// An empty date gives an empty text, which leaves that side of a printed range blank.
QString TarihMetni(TDateTime t) {
    return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd/MM/yyyy"));
}

using TKosullar = OrtakIslemler::TSorguKosullari;

// Onek is the table alias with its dot and goes on the column names, not on the parameter names.
// The maturity range is added on request, because the detailed view does not filter by it.
void TarihKosullari(TKosullar& k, const QString& Onek, const TFiltre& F, bool Vade) {
    k.Tarihler(Onek + QStringLiteral("TARIH"), QStringLiteral("pTarih"), F.Tarih1, F.Tarih2);
    if (Vade) k.Tarihler(Onek + QStringLiteral("VADE"), QStringLiteral("pVade"), F.Vade1, F.Vade2);
}

// Var tells "no earlier movement" apart from "earlier movements that cancel out": the second still
// produces a carried-forward row, with a balance of zero.
struct TDevirToplami {
    bool Var = false;
    Currency B, A, BD, AD;
};

// Sums the account's movements before Tarih1. Without a start date there is nothing to carry
// forward and no query runs. DovizKriterleri must match what the caller does with its own rows:
// the detailed view ignores the currency criteria and passes false, the other view filters by them
// and passes true. Otherwise the opening amount and the rows below it would cover different sets.
TDevirToplami DevirOku(fb::Database& Db, fb::Transaction& Tr, const TFiltre& F, bool DovizKriterleri) {
    TDevirToplami d;
    if (F.Tarih1.isEmpty()) return d;
    TKosullar k;
    k.Ekle(QStringLiteral("TABLO_KODU = :pTabloKodu"), QStringLiteral("pTabloKodu"), Variant(1));
    k.Ekle(QStringLiteral("ISLEM_KODU <> :pIslemKodu"), QStringLiteral("pIslemKodu"), Variant(ikSilindi));
    // -1 means no criterion, while 0 is a real currency code, hence the test for >= 0 here and in
    // the movements query.
    if (DovizKriterleri && F.DovizCinsi >= 0)
        k.Ekle(QStringLiteral("DOVIZ_CINSI = :pDovizCinsi"), QStringLiteral("pDovizCinsi"),
               Variant(F.DovizCinsi));
    if (DovizKriterleri && F.OrjinalDoviz >= 0)
        k.Ekle(QStringLiteral("ORJINAL_DOVIZ = :pOrjinalDoviz"), QStringLiteral("pOrjinalDoviz"),
               Variant(F.OrjinalDoviz));
    // Strictly before the start date: a movement dated Tarih1 itself belongs to the listed period
    // and would otherwise be counted twice.
    k.Ekle(QStringLiteral("TARIH < :pTarih1"), QStringLiteral("pTarih1"), Variant(F.Tarih1));
    k.Ekle(QStringLiteral("CARI_KOD = :pCariKodu"), QStringLiteral("pCariKodu"),
           Variant(F.CariKodu.trimmed()));
    fb::Statement q(&Db, &Tr);
    // GROUP BY matters although a single account is read: a plain aggregate returns one row of
    // nulls when nothing matches, the grouped one returns no row, and Var rests on that
    // difference. The four sums start at field 2, after the two counts.
    q.SetSQL(
        QStringLiteral("SELECT COUNT(TABLO_KODU) AS TK, COUNT(TARIH) AS T, SUM(BORC) AS B, SUM(ALACAK) AS A, "
                       "SUM(DOVIZLI_BORC) AS BD, SUM(DOVIZLI_ALACAK) AS AD, CARI_KOD FROM ISLEMLER") +
        k.Where() + QStringLiteral(" GROUP BY CARI_KOD"));
    k.Yaz(q);
    q.ExecQuery();
    if (!q.Eof()) {
        d.Var = true;
        d.B = Para(q.Fields(2));
        d.A = Para(q.Fields(3));
        d.BD = Para(q.Fields(4));
        d.AD = Para(q.Fields(5));
    }
    q.Close();
    return d;
}

} // namespace

// A code made of blanks counts as missing, as the preparations trim it too. They do not call this
// check themselves, so the caller has to ask first.
QString HazirlikEngeli(const TFiltre& Filtre) {
    return Filtre.CariKodu.trimmed().isEmpty() ? CariSecilmediMesaji : QString();
}

// Expects a non-empty date; both callers reach it after DevirOku has found a row, which requires
// Tarih1.
QString DevirAciklamasi(TDateTime Tarih1) {
    return Tarih1.toQDate().toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(" Tarihli Devir Bakiyesi");
}

// Builds the detailed rows: the carried-forward row, then stock lines and plain movements from one
// ordered query, then the balances. Filtre's maturity range and currency criteria have no effect
// here.
std::vector<TAyrintiliSatir> AyrintiliHazirla(fb::Database& Db, const TFiltre& Filtre) {
    std::vector<TAyrintiliSatir> r;
    const QString kod = Filtre.CariKodu.trimmed();
    TOkuma o(Db);
    const TDevirToplami d = DevirOku(Db, o.Tr, Filtre, false);
    // The document maturities, read once and looked up per row.
    QHash<int, TDateTime> vadeler;
    {
        fb::Statement q(&Db, &o.Tr);
        q.SetSQL(QStringLiteral("SELECT ISLEM_ID, VADE FROM ISLEMLISTE WHERE CARI_KOD = :CARIKODU"));
        q.ParamByName(QStringLiteral("CARIKODU"))->SetAsString(kod);
        q.ExecQuery();
        while (!q.Eof()) {
            // If a document id comes back more than once, the last maturity read wins.
            vadeler.insert(Tamsayi(q.Fields(0)), Gun(q.Fields(1)));
            q.Next();
        }
        q.Close();
    }
    if (d.Var) {
        TAyrintiliSatir s;
        s.IslemTipi = -1;
        s.Tarih = Filtre.Tarih1;
        s.Aciklama = DevirAciklamasi(Filtre.Tarih1);
        // The larger local side decides where both differences go, so the currency amount may be
        // negative. Debit 500 and credit 300 with currency debit 10 and credit 12 give Borc 200
        // and BorcDoviz -2. Equal local sums take the other branch with Alacak 0. The signed
        // balance comes out the same whichever side is used.
        if (d.B > d.A) {
            s.Borc = d.B - d.A;
            s.BorcDoviz = d.BD - d.AD;
        } else {
            s.Alacak = d.A - d.B;
            s.AlacakDoviz = d.AD - d.BD;
        }
        // One side is still zero here, so adding both picks the filled one: 200 local against 10
        // in currency gives a rate of 20.
        s.DovizKuru = (s.Borc + s.Alacak).toDouble() / SifirsaBir((s.BorcDoviz + s.AlacakDoviz).toDouble());
        r.push_back(s);
    }
    TKosullar k;
    // Takes stock rows of the four invoice kinds and all account rows. The outer brackets keep the
    // OR from swallowing the conditions joined after it.
    k.Ekle(QStringLiteral(
               "((I.TABLO_KODU = :pStok AND I.ISLEM_KODU IN (11, 12, 13, 14)) OR I.TABLO_KODU = :pCari)"),
           QStringLiteral("pStok"), Variant(3));
    // The condition above holds two placeholders while Ekle takes one value, so the second value
    // is added to the list by hand.
    k.Degerler << qMakePair(QStringLiteral("pCari"), Variant(1));
    k.Ekle(QStringLiteral("I.ISLEM_KODU <> :pSilindi"), QStringLiteral("pSilindi"), Variant(ikSilindi));
    k.Ekle(QStringLiteral("I.CARI_KOD = :pCariKodu"), QStringLiteral("pCariKodu"), Variant(kod));
    TarihKosullari(k, QStringLiteral("I."), Filtre, false);
    fb::Statement q(&Db, &o.Tr);
    // The fields are read by position below, so a column inserted in the middle shifts the later
    // indexes, including the ten special codes that start at 30. ID is the last sort key and keeps
    // the lines of a document in a fixed order.
    q.SetSQL(
        QStringLiteral(
            "SELECT I.TABLO_KODU, I.ISLEM_KODU, I.KOD2, I.TARIH, I.BELGE_NO, I.ISLEM_ID, I.STOK_KOD, "
            "S.STOK_ADI, "
            "I.STOK_EK_ACIKLAMA, I.ACIKLAMA, I.BIRIM_FIYAT, I.BIRIM_FIYAT_DOVIZ, I.KDV_TUTAR, "
            "I.DOVIZ_KDV_TUTAR, "
            "I.TOPLAM, I.ISKONTO_TUTAR, I.DOVIZ_TOPLAM, I.DOVIZ_ISKONTO_TUTAR, I.DOVIZ_CINSI, "
            "I.ORJINAL_DOVIZ, "
            "I.DOVIZ_KURU, S.BIRIM, I.GIREN_MIKTAR, I.CIKAN_MIKTAR, I.GENEL_TOPLAM, I.DOVIZ_GENEL_TOPLAM, "
            "I.BORC, I.ALACAK, I.DOVIZLI_BORC, I.DOVIZLI_ALACAK, I.OZEL_KOD, I.OZEL_KOD2, I.OZEL_KOD3, "
            "I.OZEL_KOD4, I.OZEL_KOD5, I.OZEL_KOD6, I.OZEL_KOD7, I.OZEL_KOD8, I.OZEL_KOD9, I.OZEL_KOD10 "
            "FROM ISLEMLER I LEFT JOIN STOK S ON S.STOK_KODU = I.STOK_KOD") +
        k.Where() + QStringLiteral(" ORDER BY I.TARIH, I.BELGE_NO, I.ID"));
    // The values are written after SetSQL because the placeholders belong to that text.
    k.Yaz(q);
    q.ExecQuery();
    while (!q.Eof()) {
        const int tablo = Tamsayi(q.Fields(0));
        const int islem = Tamsayi(q.Fields(1));
        // A cash invoice's payment row stands as a plain movement beside its stock lines.
        const bool pesin = tablo == 1 && KirpikMetin(q.Fields(2)) == QStringLiteral("PeşinFatura");
        // Kind 0 matches none of the four invoice kinds, which lets the payment row pass the
        // filter below and take its amounts from the debit and credit columns. IslemTipi still
        // receives the stored kind.
        const int tur = pesin ? 0 : islem;
        const bool giren = tur == ikSatistanIadeFaturasi || tur == ikAlisFaturasi;
        const bool cikan = tur == ikSatisFaturasi || tur == ikAlisIadeFaturasi;
        // An account row of an invoice or return is dropped, because its stock lines already carry
        // the amounts; keeping both would count the invoice twice in the balance.
        if (tablo == 3 || (tablo == 1 && !giren && !cikan)) {
            TAyrintiliSatir s;
            s.TabloKodu = tablo;
            s.Tarih = Gun(q.Fields(3));
            s.BelgeNo = KirpikMetin(q.Fields(4));
            s.IslemTipi = islem;
            s.IslemID = Tamsayi(q.Fields(5));
            // A document without an entry in the map gets a default-constructed date.
            s.Vade = vadeler.value(s.IslemID);
            s.StokKodu = KirpikMetin(q.Fields(6));
            s.StokAdi = KirpikMetin(q.Fields(7));
            s.EkAciklama = KirpikMetin(q.Fields(8));
            s.Aciklama = KirpikMetin(q.Fields(9));
            s.Fiyat = Para(q.Fields(10));
            s.FiyatDoviz = Ondalik(q.Fields(11));
            s.KDV = Para(q.Fields(12));
            s.KDVDoviz = Para(q.Fields(13));
            s.BrutTutar = Para(q.Fields(14));
            s.IndirimTutar = Para(q.Fields(15));
            s.BrutTutarDoviz = Para(q.Fields(16));
            s.IndirimTutarDoviz = Para(q.Fields(17));
            s.DovizCinsi = Tamsayi(q.Fields(18));
            s.OrjinalDoviz = Tamsayi(q.Fields(19));
            s.DovizKuru = Ondalik(q.Fields(20));
            s.Birim = KirpikMetin(q.Fields(21));
            for (int i = 0; i < 10; ++i)
                s.OzelKod[i] = KirpikMetin(q.Fields(30 + i));
            s.UrunTutar = s.BrutTutar - s.IndirimTutar;
            s.UrunTutarDoviz = s.BrutTutarDoviz - s.IndirimTutarDoviz;
            // The direction of the goods decides the side. Purchase invoices and sales returns
            // bring goods in and credit the account; sales invoices and purchase returns debit it.
            // The amount is the line's general total, not its debit or credit column.
            if (giren || cikan) {
                s.Miktar = Ondalik(q.Fields(giren ? 22 : 23));
                (giren ? s.Alacak : s.Borc) = Para(q.Fields(24));
                (giren ? s.AlacakDoviz : s.BorcDoviz) = Para(q.Fields(25));
                // Unit price with tax, after discount: a gross of 110 less 10 discount plus 20 tax
                // over 3 units gives 120 / 3 = 40. SifirsaBir handles the divisor for a line
                // without quantity.
                s.FiyatDahil = DortHane((s.UrunTutar + s.KDV).toDouble() / SifirsaBir(s.Miktar));
                s.FiyatDahilDoviz =
                    DortHane((s.UrunTutarDoviz + s.KDVDoviz).toDouble() / SifirsaBir(s.Miktar));
            } else {
                s.Borc = Para(q.Fields(26));
                s.Alacak = Para(q.Fields(27));
                s.BorcDoviz = Para(q.Fields(28));
                s.AlacakDoviz = Para(q.Fields(29));
            }
            r.push_back(std::move(s));
        }
        q.Next();
    }
    q.Close();
    // The starting order is the query's own: 0, 1, 2 and so on. A view that sorts or filters can
    // pass another order to the same function.
    std::vector<int> sira(r.size());
    for (size_t i = 0; i < r.size(); ++i)
        sira[i] = int(i);
    AyrintiliBakiyeHesapla(r, sira);
    return r;
}

// Balances are cleared on every row first, so a row whose index is missing from Sira shows zero
// and not an old figure. The indexes must lie within Satirlar, as they are not checked. Debit 100
// followed by credit 30 shows 100, then 70; in the reverse order it shows -30, then 70.
void AyrintiliBakiyeHesapla(std::vector<TAyrintiliSatir>& Satirlar, const std::vector<int>& Sira) {
    for (TAyrintiliSatir& s : Satirlar)
        s.Bakiye = s.BakiyeDoviz = {};
    Currency l, d;
    for (int i : Sira) {
        TAyrintiliSatir& s = Satirlar[size_t(i)];
        l += s.Borc - s.Alacak;
        d += s.BorcDoviz - s.AlacakDoviz;
        s.Bakiye = l;
        s.BakiyeDoviz = d;
    }
}

// Fills the master rows and their stock lines with two separate queries, so a document with
// several lines does not repeat its account row and its amounts. CariUnvani is copied onto the
// movement rows for the report.
TIcerikDetayli IcerikDetayliHazirla(fb::Database& Db, const TFiltre& Filtre, const QString& CariUnvani) {
    TIcerikDetayli r;
    const QString kod = Filtre.CariKodu.trimmed();
    TOkuma o(Db);
    // With both ends empty there is no range text; with one end set the hyphen stays and the open
    // side is blank.
    const QString tarihAraligi = Filtre.Tarih1.isEmpty() && Filtre.Tarih2.isEmpty()
                                     ? QString()
                                     : TarihMetni(Filtre.Tarih1) + u'-' + TarihMetni(Filtre.Tarih2);
    const QString vadeAraligi = Filtre.Vade1.isEmpty() && Filtre.Vade2.isEmpty()
                                    ? QString()
                                    : TarihMetni(Filtre.Vade1) + u'-' + TarihMetni(Filtre.Vade2);
    const TDevirToplami d = DevirOku(Db, o.Tr, Filtre, true);
    if (d.Var) {
        THareketSatiri s;
        s.Devir = true;
        s.IslemID = -245;
        s.Tarih = Filtre.Tarih1;
        s.Aciklama = DevirAciklamasi(Filtre.Tarih1);
        // Unlike the detailed view, both gross sums are kept here. Debit 500 and credit 300 appear
        // in their own columns, and the running balance still starts at 200.
        s.Borc = d.B;
        s.Alacak = d.A;
        s.BorcDoviz = d.BD;
        s.AlacakDoviz = d.AD;
        r.Hareketler.push_back(s);
    }
    {
        TKosullar k;
        k.Ekle(QStringLiteral("I.TABLO_KODU = :pTabloKodu"), QStringLiteral("pTabloKodu"), Variant(1));
        k.Ekle(QStringLiteral("I.ISLEM_KODU <> :pIslemKodu"), QStringLiteral("pIslemKodu"),
               Variant(ikSilindi));
        k.Ekle(QStringLiteral("I.CARI_KOD = :pCariKodu"), QStringLiteral("pCariKodu"), Variant(kod));
        TarihKosullari(k, QStringLiteral("I."), Filtre, true);
        if (Filtre.DovizCinsi >= 0)
            k.Ekle(QStringLiteral("I.DOVIZ_CINSI = :pDovizCinsi"), QStringLiteral("pDovizCinsi"),
                   Variant(Filtre.DovizCinsi));
        if (Filtre.OrjinalDoviz >= 0)
            k.Ekle(QStringLiteral("I.ORJINAL_DOVIZ = :pOrjinalDoviz"), QStringLiteral("pOrjinalDoviz"),
                   Variant(Filtre.OrjinalDoviz));
        fb::Statement q(&Db, &o.Tr);
        q.SetSQL(
            QStringLiteral("SELECT I.ISLEM_ID, I.ISLEM_KODU, I.TARIH, I.CARI_KOD, I.VADE, I.BELGE_NO, "
                           "I.ACIKLAMA, I.BORC, I.ALACAK, I.DOVIZLI_BORC, I.DOVIZLI_ALACAK, I.DOVIZ_CINSI, "
                           "I.ORJINAL_DOVIZ, I.OZEL_KOD, I.OZEL_KOD2, I.OZEL_KOD3, I.OZEL_KOD4, "
                           "I.ENTEGRE_EDILSIN FROM ISLEMLER I") +
            k.Where() + QStringLiteral(" ORDER BY I.TARIH, I.BELGE_NO, I.ID"));
        k.Yaz(q);
        q.ExecQuery();
        // Kind names are looked up once per kind and reused, as many rows share few kinds.
        QHash<int, QString> turAdlari;
        while (!q.Eof()) {
            THareketSatiri s;
            s.CariUnvani = kod.isEmpty() ? QString() : CariUnvani;
            s.TarihAraligi = tarihAraligi;
            s.VadeAraligi = vadeAraligi;
            s.IslemID = Tamsayi(q.Fields(0));
            s.IslemTurKodu = Tamsayi(q.Fields(1));
            auto ad = turAdlari.constFind(s.IslemTurKodu);
            if (ad == turAdlari.constEnd())
                ad = turAdlari.insert(s.IslemTurKodu, IslemKoduMetni(TIslemKodlari(s.IslemTurKodu)));
            s.IslemTurAdi = *ad;
            s.Tarih = Gun(q.Fields(2));
            s.CariKod = KirpikMetin(q.Fields(3));
            s.Vadesi = Gun(q.Fields(4));
            s.BelgeNo = KirpikMetin(q.Fields(5));
            s.Aciklama = KirpikMetin(q.Fields(6));
            s.Borc = Para(q.Fields(7));
            s.Alacak = Para(q.Fields(8));
            s.BorcDoviz = Para(q.Fields(9));
            s.AlacakDoviz = Para(q.Fields(10));
            s.DovizCinsi = Tamsayi(q.Fields(11));
            s.OrjinalBelge = Tamsayi(q.Fields(12));
            for (int i = 0; i < 4; ++i)
                s.OzelKod[i] = KirpikMetin(q.Fields(13 + i));
            s.Entegre = KirpikMetin(q.Fields(17));
            r.Hareketler.push_back(std::move(s));
            q.Next();
        }
        q.Close();
    }
    {
        // The currency criteria are not applied to the stock lines, so this list can hold lines of
        // documents that have no master row. Lines must be matched through IslemID, not by
        // position.
        TKosullar k;
        k.Ekle(QStringLiteral("I.TABLO_KODU = :pTabloKodu"), QStringLiteral("pTabloKodu"), Variant(3));
        k.Ekle(QStringLiteral("I.ISLEM_KODU <> :pIslemKodu"), QStringLiteral("pIslemKodu"),
               Variant(ikSilindi));
        k.Ekle(QStringLiteral("I.CARI_KOD = :pCariKodu"), QStringLiteral("pCariKodu"), Variant(kod));
        TarihKosullari(k, QStringLiteral("I."), Filtre, true);
        fb::Statement q(&Db, &o.Tr);
        q.SetSQL(QStringLiteral(
                     "SELECT I.ISLEM_ID, I.STOK_KOD, S.STOK_ADI, I.GIREN_MIKTAR, I.CIKAN_MIKTAR, "
                     "I.BIRIM_FIYAT, I.KDV_TUTAR, I.BORC, I.ALACAK, I.STOK_EK_ACIKLAMA, "
                     "I.BIRIM_FIYAT_DOVIZ, I.DOVIZLI_BORC, I.DOVIZLI_ALACAK, I.DOVIZ_KDV_TUTAR, "
                     "I.DOVIZ_CINSI, S.BIRIM FROM ISLEMLER I LEFT JOIN STOK S ON S.STOK_KODU = I.STOK_KOD") +
                 k.Where() + QStringLiteral(" ORDER BY I.ISLEM_ID, I.ID"));
        k.Yaz(q);
        q.ExecQuery();
        while (!q.Eof()) {
            TDetaySatiri s;
            s.IslemID = Tamsayi(q.Fields(0));
            s.Aciklama = KirpikMetin(q.Fields(1)) + u' ' + KirpikMetin(q.Fields(2));
            // Adds the incoming and outgoing quantity so that one column serves both directions: 0
            // in and 5 out show 5. The amounts below add debit and credit in the same way.
            s.Miktar = Ondalik(q.Fields(3)) + Ondalik(q.Fields(4));
            s.BirimFiyat = Para(q.Fields(5));
            s.KDV = Para(q.Fields(6));
            s.Tutar = Para(q.Fields(7)) + Para(q.Fields(8));
            s.EkAciklama = KirpikMetin(q.Fields(9));
            s.BirimFiyatDoviz = Para(q.Fields(10));
            s.TutarDoviz = Para(q.Fields(11)) + Para(q.Fields(12));
            s.KDVDoviz = Para(q.Fields(13));
            s.DovizCinsi = DovizKoduMetni(Tamsayi(q.Fields(14)));
            s.Birim = KirpikMetin(q.Fields(15));
            r.Detaylar.push_back(std::move(s));
            q.Next();
        }
        q.Close();
    }
    YuruyenBakiyeHesapla(r.Hareketler);
    return r;
}

// Splits one signed balance into a debit and a credit column, of which at most one is non-zero.
// Debit 100 and then credit 150 give BorcBakiye 100 with type B, then AlacakBakiye 50 with type A.
// Local and foreign balances are split separately and may fall on opposite sides; Bakiye and
// BakiyeTipi follow the local one.
void YuruyenBakiyeHesapla(std::vector<THareketSatiri>& Satirlar) {
    Currency l, d;
    for (THareketSatiri& s : Satirlar) {
        l += s.Borc - s.Alacak;
        d += s.BorcDoviz - s.AlacakDoviz;
        s.BorcBakiye = l > Currency() ? l : Currency();
        s.AlacakBakiye = l < Currency() ? -l : Currency();
        s.BorcBakiyeDoviz = d > Currency() ? d : Currency();
        s.AlacakBakiyeDoviz = d < Currency() ? -d : Currency();
        s.Bakiye = l < Currency() ? -l : l;
        s.BakiyeTipi = l > Currency()   ? QStringLiteral("B")
                       : l < Currency() ? QStringLiteral("A")
                                        : QString();
    }
}

} // namespace CariDetayliHareketler
