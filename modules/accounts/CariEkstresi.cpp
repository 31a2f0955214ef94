/*
 * Builds one account's statement from ISLEMLER and derives its balances, totals, print rows and
 * print variables. EkstreHazirla reads an optional carried-forward row and then the period's
 * movements through the same base conditions, and finishes with running balances in load order.
 * When a grid re-sorts or filters, the rows stay in place and a list of row indexes gives the
 * shown order. BakiyeleriHesapla has to run again with that list before RaporTablosunuDoldur,
 * which prints the balances stored in the rows. The valuation goes from DegerlemeKuruGetir through
 * Degerle to EkstreDegiskenleri.
 */
#include "modules/accounts/CariEkstresi.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/DovizKurlari.h"
#include "modules/common/SorguKapsami.h"
#include "modules/common/SorguKosullari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace CariEkstresi {

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;

namespace {

// Rows whose ISLEM_KODU has this value stay out of both the carried-forward sums and the
// movements.
constexpr int ikSilindi = 66;

using namespace AlanOkuma;

using TKosullar = OrtakIslemler::TSorguKosullari;

// The conditions shared by the carried-forward query and the movement query. A filter added to
// only one of them would make the opening row and the movements describe different sets of rows,
// so what applies to both belongs here. Conditions and their bound values are collected together;
// the caller puts Where() into the SQL and then hands the values to the statement with Yaz.
TKosullar OrtakKosullar(const TEkstreFiltresi& F) {
    TKosullar k;
    k.Ekle(QStringLiteral("TABLO_KODU = :TABLO_KODU"), QStringLiteral("TABLO_KODU"), Variant(1));
    k.Ekle(QStringLiteral("ISLEM_KODU <> :SILINDI"), QStringLiteral("SILINDI"), Variant(ikSilindi));
    k.Ekle(QStringLiteral("CARI_KOD = :CARI_KOD"), QStringLiteral("CARI_KOD"), Variant(F.CariKodu.trimmed()));
    // The test is for zero or more because 0 is a real currency code; only a negative value means
    // no filter.
    if (F.DovizCinsi >= 0)
        k.Ekle(QStringLiteral("DOVIZ_CINSI = :DOVIZ_CINSI"), QStringLiteral("DOVIZ_CINSI"),
               Variant(F.DovizCinsi));
    if (F.OrjinalDoviz >= 0)
        k.Ekle(QStringLiteral("ORJINAL_DOVIZ = :ORJINAL_DOVIZ"), QStringLiteral("ORJINAL_DOVIZ"),
               Variant(F.OrjinalDoviz));
    return k;
}

using Cevirmeler::SifirsaBir;

// Text of a signed balance for the print; zero gives an empty text, matching the grid's empty
// cell. The absolute value is formatted and the minus put in front by hand, so the formatter does
// not decide how a negative amount looks.
QString IsaretliMetin(Currency v) {
    if (v == Currency()) return QString();
    const QString mutlak = Donusumler::TutarBicimle(std::fabs(v.toDouble()));
    return v < Currency() ? u'-' + mutlak : mutlak;
}

// clang-format off
const std::vector<TEkstreSutunu> SutunListesi = {
    {"grCariHareketSIRANO", u"S.N.", true}, {"grCariHareketIslemID", u"İşlem ID", false},
    {"grCariHareketTarih", u"Tarih", true}, {"grCariHareketIslemTurKodu", u"İşlem Tür Kodu", false},
    {"grCariHareketIslemTurAdi", u"İşlem Tür Adı", true}, {"grCariHareketCariKod", u"Cari Hesap", false},
    {"grCariHareketCARI_ADRES_KODU", u"Cari Şubesi", false}, {"grCariHareketVadesi", u"Vadesi", false},
    {"grCariHareketBelgeNo", u"Belge No", true}, {"grCariHareketAciklama", u"Açıklama", true},
    {"grCariHareketBorc", u"Borç", true}, {"grCariHareketAlacak", u"Alacak", true},
    {"grCariHareketBorcBakiye", u"Borç Bakiyesi", false}, {"grCariHareketAlacakBakiye", u"Alacak Bakiyesi", false},
    {"grCariHareketBakiye", u"Bakiye", true}, {"grCariHareketDovizKuru", u"Döviz Kuru", false},
    {"grCariHareketBorcDoviz", u"Döviz Borç", false}, {"grCariHareketAlacakDoviz", u"Döviz Alacak", false},
    {"grCariHareketBorcBakiyeDoviz", u"Döviz Borç Bakiyesi", false},
    {"grCariHareketAlacakBakiyeDoviz", u"Döviz Alacak Bakiyesi", false},
    {"grCariHareketBakiyeDoviz", u"Bakiye (Döviz)", false}, {"grCariHareketDovizCinsi", u"Döviz Cinsi", false},
    {"grCariHareketOrjinalBelge", u"Orjinal Belge", false},
    {"grCariHareketOzelKod1Kodu", u"Özel Kod 1 Kodu", false}, {"grCariHareketOzelKod", u"Özel Kod", false},
    {"grCariHareketOzelKod2Kodu", u"Özel Kod 2 Kodu", false}, {"grCariHareketOzelKod2", u"Özel Kod 2", false},
    {"grCariHareketOzelKod3Kodu", u"Özel Kod 3 Kodu", false}, {"grCariHareketOzelKod3", u"Özel Kod 3", false},
    {"grCariHareketOzelKod4Kodu", u"Özel Kod 4 Kodu", false}, {"grCariHareketOzelKod4", u"Özel Kod 4", false},
    {"grCariHareketOzelKod5Kodu", u"Özel Kod 5 Kodu", false}, {"grCariHareketOzelKod6Kodu", u"Özel Kod 6 Kodu", false},
    {"grCariHareketOzelKod7Kodu", u"Özel Kod 7 Kodu", false}, {"grCariHareketOzelKod8Kodu", u"Özel Kod 8 Kodu", false},
    {"grCariHareketOzelKod9Kodu", u"Özel Kod 9 Kodu", false},
    {"grCariHareketOzelKod10Kodu", u"Özel Kod 10 Kodu", false},
    {"grCariHareketOzelTarih1", u"Özel Tarih 1", false}, {"grCariHareketOzelTarih2", u"Özel Tarih 2", false},
    {"grCariHareketOzelTarih3", u"Özel Tarih 3", false}, {"grCariHareketOzelTutar1", u"Özel Tutar 1", false},
    {"grCariHareketOzelTutar2", u"Özel Tutar 2", false}, {"grCariHareketOzelTutar3", u"Özel Tutar 3", false},
    {"grCariHareketISLEMTARIHI", u"İşlem Tarihi", false}, {"grCariHareketEntegre", u"Entegre", false},
    {"gdKoyu", u"Koyu", false},
};
// clang-format on

QString AyarMetni(int No) {
    // Reads one setting as text, with an unset or empty one giving an empty string. The number is
    // narrowed to eight bits, so it must stay within 0 to 255; the highest one used here is 112.
    Variant v;
    AyarDegeriOku(uint8_t(No), v);
    return v.isNullOrEmpty() ? QString() : v.toString();
}

} // namespace

// The header's extern declaration is what gives this const array external linkage; without it in
// scope the array would be private to this source. The order is the list order, so an entry moved
// here changes its position for every reader.
const char16_t* const DegerlemeKurTurleri[10] = {
    u"TCBM Döviz Alış", u"TCBM Döviz Satış", u"TCBM Efektif Alış", u"TCBM Efektif Satış",
    u"Özel Kur 1 Alış", u"Özel Kur 1 Satış", u"Özel Kur 2 Alış",   u"Özel Kur 2 Satış",
    u"Özel Kur 3 Alış", u"Özel Kur 3 Satış"};

const std::vector<TEkstreSutunu>& Sutunlar() {
    return SutunListesi;
}

QString SatirNoMetni(int SiraNo) {
    return QString::number(SiraNo) + u'.';
}

// Maps column names to captions taken from the settings, to replace the fixed captions in the
// column list. An unset setting still gets an entry, with an empty text.
QMap<QString, QString> OzelAlanBasliklari() {
    QMap<QString, QString> r;
    // The name columns are spelled out because the first has no number, unlike the code columns,
    // which run from OzelKod1Kodu to OzelKod4Kodu.
    const char* adlar[4] = {"grCariHareketOzelKod", "grCariHareketOzelKod2", "grCariHareketOzelKod3",
                            "grCariHareketOzelKod4"};
    for (int i = 0; i < 4; ++i) {
        const QString b = AyarMetni(i + 1);
        r.insert(QLatin1String(adlar[i]), b);
        r.insert(QStringLiteral("grCariHareketOzelKod%1Kodu").arg(i + 1), b + QStringLiteral(" Kodu"));
    }
    // The setting numbers are not consecutive: the third date and the third amount are 111 and
    // 112, so they are looked up in a table, not computed from the index.
    const int tarihler[3] = {101, 102, 111}, tutarlar[3] = {103, 104, 112};
    for (int i = 0; i < 3; ++i) {
        r.insert(QStringLiteral("grCariHareketOzelTarih%1").arg(i + 1), AyarMetni(tarihler[i]));
        r.insert(QStringLiteral("grCariHareketOzelTutar%1").arg(i + 1), AyarMetni(tutarlar[i]));
    }
    return r;
}

// Without an account the defaults stand: every currency and rate kind 0. With one, the rate kind
// is taken in both cases, and the setting only decides whether the currency and document-currency
// filters are narrowed to the account's own.
TDovizSecimi HesapSecildi(const Kitaplik::TCariKaydi* Cari, bool DovizTumuAyari) {
    TDovizSecimi s;
    if (!Cari) return s;
    s.KurTuru = Cari->DOVIZ_KURU;
    if (!DovizTumuAyari) {
        s.Tumu = false;
        s.DovizCinsi = Cari->DOVIZ_CINSI;
        s.OrjinalDoviz = Cari->ORJINAL_DOVIZ;
    }
    return s;
}

// An unset setting counts as on, so the statement starts with every currency until the setting is
// turned off.
bool DovizTumuAyari() {
    Variant v;
    AyarDegeriOku(107, v);
    return v.isNullOrEmpty() || v.toBool();
}

// Here an unset setting counts as off, the opposite default of DovizTumuAyari.
bool OtomatikHazirlaAyari() {
    Variant v;
    AyarDegeriOku(117, v);
    return !v.isNullOrEmpty() && v.toBool();
}

// EkstreHazirla does not make this check itself, so the caller has to ask first. The code is
// trimmed as in OrtakKosullar, so one made only of spaces is refused too.
QString HazirlikEngeli(const TEkstreFiltresi& Filtre) {
    if (Filtre.CariKodu.trimmed().isEmpty()) return CariSecilmediMesaji;
    return QString();
}

QString DevirAciklamasi(TDateTime Tarih1) {
    return Tarih1.toQDate().toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(" Tarihli Devir Bakiyesi");
}

// Fields are read by position, so a query that uses this must begin with these fourteen columns in
// this order; columns 14 onward are the caller's. The row's rate, its sequence number and its
// balances are not set here.
void HareketAlanlariniOku(fb::Statement& q, TEkstreSatiri& s) {
    s.IslemID = Tamsayi(q.Fields(0));
    s.Tarih = Gun(q.Fields(1));
    s.IslemTurKodu = Tamsayi(q.Fields(2));
    s.CariKod = Metin(q.Fields(3));
    s.CariAdresKodu = Metin(q.Fields(4));
    s.Vadesi = Gun(q.Fields(5));
    s.BelgeNo = Metin(q.Fields(6));
    s.Aciklama = Metin(q.Fields(7));
    s.Borc = Para(q.Fields(8));
    s.Alacak = Para(q.Fields(9));
    s.BorcDoviz = Para(q.Fields(10));
    s.AlacakDoviz = Para(q.Fields(11));
    s.DovizCinsi = Tamsayi(q.Fields(12));
    s.OrjinalBelge = Tamsayi(q.Fields(13));
}

// The side is chosen by a debit above zero; any other row uses its credit amounts. A debit of 300
// against a currency debit of 10 gives a rate of 30.
double SatirKuru(const TEkstreSatiri& s) {
    return s.Borc > Currency() ? s.Borc.toDouble() / SifirsaBir(s.BorcDoviz.toDouble())
                               : s.Alacak.toDouble() / SifirsaBir(s.AlacakDoviz.toDouble());
}

// Nets the earlier sums to one side, chosen by the local amounts alone. With debit 100, credit 30,
// currency debit 10 and currency credit 12, the row gets a debit of 70 and a currency debit of -2:
// the currency difference keeps its sign instead of moving to the other side, so that debit minus
// credit stays right in both currencies.
TEkstreSatiri DevirSatiri(TDateTime Tarih1, Currency Borc, Currency Alacak, Currency BorcDoviz,
                          Currency AlacakDoviz) {
    TEkstreSatiri s;
    s.Devir = true;
    s.SiraNo = 1;
    s.Tarih = Tarih1;
    s.Aciklama = DevirAciklamasi(Tarih1);
    if (Borc > Alacak) {
        s.Borc = Borc - Alacak;
        s.BorcDoviz = BorcDoviz - AlacakDoviz;
    } else {
        // Equal sums also come here: the local credit is then zero, but a currency difference can
        // still be carried.
        s.Alacak = Alacak - Borc;
        s.AlacakDoviz = AlacakDoviz - BorcDoviz;
    }
    return s;
}

TEkstre EkstreHazirla(fb::Database& Db, const TEkstreFiltresi& Filtre,
                      const std::function<bool()>& IptalEdildi) {
    TEkstre e;
    // Both statements below run in this object's transaction. It is declared before them, so it is
    // destroyed after them.
    TOkuma o(Db);
    // The carried-forward sums: only with a period start; the maturity range does not apply.
    if (!Filtre.Tarih1.isEmpty()) {
        TKosullar k = OrtakKosullar(Filtre);
        // Strictly before the start, so a movement dated exactly on Tarih1 is not in the sums.
        k.Ekle(QStringLiteral("TARIH < :TARIH1"), QStringLiteral("TARIH1"), Variant(Filtre.Tarih1));
        fb::Statement q(&Db, &o.Tr);
        q.SetSQL(QStringLiteral(
                     "SELECT COUNT(TABLO_KODU) AS TK, COUNT(TARIH) AS T, SUM(BORC) AS B, SUM(ALACAK) AS A, "
                     "SUM(DOVIZLI_BORC) AS BD, SUM(DOVIZLI_ALACAK) AS AD, CARI_KOD FROM ISLEMLER") +
                 k.Where() + QStringLiteral(" GROUP BY CARI_KOD"));
        // The values are bound only after SetSQL, since the parameters they fill come from that
        // text.
        k.Yaz(q);
        q.ExecQuery();
        // Because of the GROUP BY, an account with no earlier movement returns no row at all,
        // where a plain aggregate would return one row of nulls. In that case the statement has no
        // carried-forward row; one whose sums cancel out still gets its row.
        if (!q.Eof())
            e.Satirlar.push_back(DevirSatiri(Filtre.Tarih1, Para(q.Fields(2)), Para(q.Fields(3)),
                                             Para(q.Fields(4)), Para(q.Fields(5))));
        q.Close();
    }
    TKosullar k = OrtakKosullar(Filtre);
    k.Tarihler(QStringLiteral("TARIH"), QStringLiteral("TARIH"), Filtre.Tarih1, Filtre.Tarih2);
    k.Tarihler(QStringLiteral("VADE"), QStringLiteral("VADE"), Filtre.Vade1, Filtre.Vade2);
    fb::Statement q(&Db, &o.Tr);
    // The reads below depend on column positions: 0 to 13 go to HareketAlanlariniOku, 14 to 23 are
    // the special codes, 24 to 26 the special dates, 27 to 29 the special amounts, then 30 and 31.
    // A new column belongs at the end of the list, or these offsets must move with it.
    q.SetSQL(QStringLiteral(
                 "SELECT ISLEM_ID, TARIH, ISLEM_KODU, CARI_KOD, CARI_ADRES_KODU, VADE, BELGE_NO, ACIKLAMA, "
                 "BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, DOVIZ_CINSI, ORJINAL_DOVIZ, OZEL_KOD, "
                 "OZEL_KOD2, OZEL_KOD3, OZEL_KOD4, OZEL_KOD5, OZEL_KOD6, OZEL_KOD7, OZEL_KOD8, OZEL_KOD9, "
                 "OZEL_KOD10, OZELTARIH1, OZELTARIH2, OZELTARIH3, OZELTUTAR1, OZELTUTAR2, OZELTUTAR3, "
                 "TARIH_ISLEM, ENTEGRE_EDILSIN FROM ISLEMLER") +
             k.Where() + QStringLiteral(" ORDER BY TARIH, BELGE_NO"));
    k.Yaz(q);
    q.ExecQuery();
    // Kind names looked up so far, so that each kind is resolved once however many rows carry it.
    QHash<int, QString> turAdlari;
    while (!q.Eof()) {
        TEkstreSatiri s;
        // Numbering continues from the rows already held: after a carried-forward row, which has
        // number 1, the first movement gets 2.
        s.SiraNo = int(e.Satirlar.size()) + 1;
        HareketAlanlariniOku(q, s);
        auto ad = turAdlari.constFind(s.IslemTurKodu);
        if (ad == turAdlari.constEnd())
            ad = turAdlari.insert(s.IslemTurKodu, IslemKoduMetni(TIslemKodlari(s.IslemTurKodu)));
        s.IslemTurAdi = *ad; // one shared text per kind
        for (int i = 0; i < 10; ++i)
            s.OzelKod[i] = Metin(q.Fields(14 + i));
        for (int i = 0; i < 3; ++i) {
            s.OzelTarih[i] = Gun(q.Fields(24 + i));
            s.OzelTutar[i] = Ondalik(q.Fields(27 + i));
        }
        s.IslemTarihi = Gun(q.Fields(30));
        s.Entegre = Metin(q.Fields(31));
        // Needs the amounts filled by HareketAlanlariniOku, so it has to come after that call.
        s.DovizKuru = SatirKuru(s);
        e.Satirlar.push_back(std::move(s));
        // The function is tested before the call because calling an empty std::function throws.
        // The row is already stored at this point, so a cancellation keeps it.
        if (IptalEdildi && IptalEdildi()) {
            e.Iptal = true;
            break;
        }
        q.Next();
    }
    q.Close();
    // After a cancellation the rows keep zero balances, since a partly read period would give a
    // misleading running total.
    if (!e.Iptal) BakiyeleriHesapla(e.Satirlar, YuklemeSirasi(e.Satirlar));
    return e;
}

// Adds up debit minus credit along GorunenSira, which must hold valid indexes into Satirlar. A
// debit of 100 followed by a credit of 150 gives balances of 100 and then -50; the second row
// shows 50 in the credit balance column and -50 in the signed one.
void BakiyeleriHesapla(std::vector<TEkstreSatiri>& Satirlar, const std::vector<int>& GorunenSira) {
    // Every row is cleared first, so rows now hidden lose their old balance and each shown row
    // ends up with at most one side filled. Without this, a balance that changed sides after a new
    // sort would leave the former side standing.
    for (TEkstreSatiri& s : Satirlar)
        s.BorcBakiye = s.AlacakBakiye = s.Bakiye = s.BorcBakiyeDoviz = s.AlacakBakiyeDoviz =
            s.BakiyeDoviz = {};
    Currency l, d;
    for (int i : GorunenSira) {
        TEkstreSatiri& s = Satirlar[size_t(i)];
        // The local and currency totals run separately and may have opposite signs on the same
        // row.
        l += s.Borc - s.Alacak;
        d += s.BorcDoviz - s.AlacakDoviz;
        if (l > Currency()) s.BorcBakiye = l;
        if (l < Currency()) s.AlacakBakiye = -l;
        if (d > Currency()) s.BorcBakiyeDoviz = d;
        if (d < Currency()) s.AlacakBakiyeDoviz = -d;
        s.Bakiye = l;
        s.BakiyeDoviz = d;
    }
}

std::vector<int> YuklemeSirasi(const std::vector<TEkstreSatiri>& Satirlar) {
    std::vector<int> r(Satirlar.size());
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = int(i);
    return r;
}

// Returns an order only; the rows do not move and their balances are not updated, so
// BakiyeleriHesapla must follow with the result.
std::vector<int> TarihSirasi(const std::vector<TEkstreSatiri>& Satirlar, bool Azalan) {
    std::vector<int> r = YuklemeSirasi(Satirlar);
    std::stable_sort(r.begin(), r.end(), [&](int a, int b) {
        const TEkstreSatiri &x = Satirlar[size_t(a)], &y = Satirlar[size_t(b)];
        if (x.Tarih.value != y.Tarih.value)
            return Azalan ? x.Tarih.value > y.Tarih.value : x.Tarih.value < y.Tarih.value;
        // The carried-forward row has document id 0, so among rows of its own date it comes before
        // positive ids when ascending and after them when descending. Rows equal in both keys keep
        // their load order through the stable sort.
        return Azalan ? x.IslemID > y.IslemID : x.IslemID < y.IslemID;
    });
    return r;
}

// Sums only the shown rows, the carried-forward row included when it is visible. The stored
// running balances are not used, so this may be called before or after BakiyeleriHesapla.
TEkstreAltToplamlari AltToplamlar(const std::vector<TEkstreSatiri>& Satirlar,
                                  const std::vector<int>& GorunenSira) {
    TEkstreAltToplamlari t;
    for (int i : GorunenSira) {
        const TEkstreSatiri& s = Satirlar[size_t(i)];
        ++t.SatirSayisi;
        t.Borc += s.Borc;
        t.Alacak += s.Alacak;
        t.BorcDoviz += s.BorcDoviz;
        t.AlacakDoviz += s.AlacakDoviz;
        for (int k = 0; k < 3; ++k)
            t.OzelTutar[k] += s.OzelTutar[k];
    }
    t.Bakiye = t.Borc - t.Alacak;
    t.BakiyeDoviz = t.BorcDoviz - t.AlacakDoviz;
    // A zero balance takes the debit branch, which leaves both sides at zero.
    if (t.BakiyeDoviz >= Currency())
        t.BorcBakiyeDoviz = t.BakiyeDoviz;
    else
        t.AlacakBakiyeDoviz = -t.BakiyeDoviz;
    return t;
}

// The rows are copied with the balances they hold now, so BakiyeleriHesapla must have run for this
// same order; a later recalculation does not reach the copies.
std::vector<TRaporSatiri> RaporTablosunuDoldur(const std::vector<TEkstreSatiri>& Satirlar,
                                               const std::vector<int>& GorunenSira) {
    std::vector<TRaporSatiri> r;
    r.reserve(GorunenSira.size());
    for (int i : GorunenSira) {
        const TEkstreSatiri& s = Satirlar[size_t(i)];
        // The carried-forward row never gets a currency of its own and keeps the default code 0,
        // so its currency text is left blank rather than shown as that currency.
        r.push_back({s, s.Devir ? QString() : DovizKoduMetni(s.DovizCinsi), IsaretliMetin(s.Bakiye),
                     IsaretliMetin(s.BakiyeDoviz)});
    }
    return r;
}

Currency DegerlemeKuruGetir(fb::Database& Db, int DovizCinsi, int KurTuru, TDateTime Tarih2, TDateTime Bugun,
                            TDateTime* KurTarihi) {
    // Cuts off the time of day, so that the date handed back is a whole day when today is used.
    const TDateTime bugun(std::floor(Bugun.value));
    // The period's end is used only when set and not in the future; with an end ten days ahead,
    // today's rate is taken.
    const TDateTime tarih = !Tarih2.isEmpty() && Tarih2.value <= bugun.value ? Tarih2 : bugun;
    if (KurTarihi) *KurTarihi = tarih;
    // A negative currency, which in the filter means every currency, is valued as code 0.
    return OrtakIslemler::DovizKuruTureGore(Db, DovizKoduMetni(DovizCinsi < 0 ? 0 : DovizCinsi), KurTuru,
                                            tarih.toQDate());
}

// With rate 30, a TL balance of 1000 and a currency balance of 40, the balance should be 1200 and
// the difference is -200. A zero or negative rate makes the expected balance equal to the TL
// balance, so the difference becomes zero instead of the whole balance.
TDegerleme Degerle(Currency Kur, Currency TLBakiye, Currency DovizBakiye) {
    TDegerleme d;
    d.Kur = Kur;
    d.TLBakiye = TLBakiye;
    d.DovizBakiye = DovizBakiye;
    d.OlmasiGerekenTLBakiye = Kur > Currency() ? Kur * DovizBakiye : TLBakiye;
    d.KurFarki = TLBakiye - d.OlmasiGerekenTLBakiye;
    return d;
}

// An unset end is left blank but the dash stays, so the reader can see which side is open; with
// neither set, only the dash remains.
QString AralikMetni(TDateTime Bas, TDateTime Son) {
    const auto metin = [](TDateTime t) {
        return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
    };
    return metin(Bas) + QStringLiteral(" - ") + metin(Son);
}

// The keys are the names a print design refers to, so renaming one here breaks the designs that
// use it.
QMap<QString, Variant> EkstreDegiskenleri(const TDegerleme& D, TDateTime KurTarihi,
                                          const Kitaplik::TCariKaydi& Cari, const QString& Unvan,
                                          const TFiltreMetinleri& F) {
    QMap<QString, Variant> v;
    v.insert(QStringLiteral("DegerlemeKurTarihi"), Donusumler::TarihMetni(KurTarihi));
    // The rate goes in as text with up to 15 significant digits and no trailing zeros, while the
    // balances below stay Currency values that the design can format.
    v.insert(QStringLiteral("DegerlemeKuru"), QString::number(D.Kur.toDouble(), 'g', 15));
    v.insert(QStringLiteral("TLBakiye"), D.TLBakiye);
    v.insert(QStringLiteral("DovizBakiye"), D.DovizBakiye);
    v.insert(QStringLiteral("OlmasiGerekenTLBakiye"), D.OlmasiGerekenTLBakiye);
    v.insert(QStringLiteral("KurFarki"), D.KurFarki);
    v.insert(QStringLiteral("Cari_Kodu"), Cari.Kodu);
    v.insert(QStringLiteral("Cari_DovizKodu"), DovizKoduMetni(Cari.DOVIZ_CINSI < 0 ? 0 : Cari.DOVIZ_CINSI));
    v.insert(QStringLiteral("Cari_Unvani"), Unvan);
    v.insert(QStringLiteral("Cari_Adres"), Cari.Adres1 + u' ' + Cari.Adres2 + u' ' + Cari.Adres_Ililce);
    v.insert(QStringLiteral("Cari_Telefon"), Cari.Is_Telefonu1);
    v.insert(QStringLiteral("Cari_Telefon2"), Cari.Cep_Telefonu1);
    v.insert(QStringLiteral("Cari_Faks"), Cari.Faks1);
    v.insert(QStringLiteral("Cari_FirmaYetkili"), Cari.Firma_Yetkilisi);
    v.insert(QStringLiteral("Cari_MuhasebYetkili"), Cari.Muhasebe_Yetkilisi);
    v.insert(QStringLiteral("TarihAraligi"), F.TarihAraligi);
    v.insert(QStringLiteral("VadeAraligi"), F.VadeAraligi);
    v.insert(QStringLiteral("RaporDovizAdi"), F.RaporDovizAdi);
    v.insert(QStringLiteral("RaporDovizKuru"), F.RaporDovizKuru);
    // An empty currency filter text is printed as the word for all; the other filter texts are
    // passed on as they come, even when empty.
    v.insert(QStringLiteral("DovizCinsi"), F.DovizCinsi.isEmpty() ? QStringLiteral("Tümü") : F.DovizCinsi);
    v.insert(QStringLiteral("OrjinalBelge"), F.OrjinalBelge);
    v.insert(QStringLiteral("RaporAdi"), F.RaporAdi);
    return v;
}

} // namespace CariEkstresi
