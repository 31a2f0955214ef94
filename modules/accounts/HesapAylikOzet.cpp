/*
 * Asks for the account's figures thirteen times, once for the first row and once for each month,
 * then walks the finished rows in order to derive the running balances, the column sums and the
 * closing balance. Rakamlar hides the difference between accounts with plain period totals
 * (expense, income) and those with a carried balance, so the month loop treats every kind alike.
 * The months' balances are not queried but built from the rows' own totals, which is why the first
 * row has to be in place before that walk.
 */
#include "modules/accounts/HesapAylikOzet.h"

#include "core/lib/Donusumler.h"
#include "modules/common/Bakiyeler.h"

#include <QDate>

namespace HesapAylikOzet {

namespace {

const char16_t* const AyAdlari[12] = {u"OCAK",   u"ŞUBAT",   u"MART",  u"NİSAN", u"MAYIS", u"HAZİRAN",
                                      u"TEMMUZ", u"AĞUSTOS", u"EYLÜL", u"EKİM",  u"KASIM", u"ARALIK"};
const char16_t* const KisaAyAdlari[12] = {u"Ock", u"Şub", u"Mar", u"Nis", u"May", u"Haz",
                                          u"Tem", u"Ağu", u"Eyl", u"Eki", u"Kas", u"Ara"};

struct TRakamlar {
    Currency Devir, Borc, Alacak, DevirDoviz, BorcDoviz, AlacakDoviz;
};

TDateTime Gun(int Yil, int Ay, int Gun_) {
    return TDateTime::fromQDate(QDate(Yil, Ay, Gun_));
}

// An expense total lands on the debit side and an income total on the credit side, with Devir left
// at zero, since these kinds get a period total and no carried balance. The others fill all six
// figures from one call, and a kind not named in the tests is read as a bank account.
TRakamlar Rakamlar(fb::Database& Db, const QString& Kod, THesapTuru Tur, TDateTime Tarih1, TDateTime Tarih2) {
    using namespace OrtakIslemler;
    TRakamlar r;
    if (Tur == htGider || Tur == htGelir) {
        TDonemToplami t;
        if (Tur == htGider) {
            GiderDonemToplami(Db, Kod, t, Tarih1, Tarih2);
            r.Borc = t.Tutar;
            r.BorcDoviz = t.TutarDoviz;
        } else {
            GelirDonemToplami(Db, Kod, t, Tarih1, Tarih2);
            r.Alacak = t.Tutar;
        }
        return r;
    }
    TDevirBakiyeBilgisi b;
    if (Tur == htCari)
        CariDevirBakiyesi(Db, Kod, -1, b, Tarih1, Tarih2);
    else if (Tur == htKasa)
        KasaDevirBakiyesi(Db, Kod, b, Tarih1, Tarih2);
    else
        BankaDevirBakiyesi(Db, Kod, -1, b, Tarih1, Tarih2);
    r.Devir = b.DevirBakiye;
    r.Borc = b.BorcToplami;
    r.Alacak = b.AlacakToplami;
    r.DevirDoviz = b.DevirBakiyeDoviz;
    r.BorcDoviz = b.BorcToplamiDoviz;
    r.AlacakDoviz = b.AlacakToplamiDoviz;
    return r;
}

// Writes only the side the balance falls on, so both targets must be zero beforehand: 75 sets Borc
// to 75, -75 sets Alacak to 75, and zero touches neither.
void Yan(Currency Bakiye, Currency& Borc, Currency& Alacak) {
    if (Bakiye > Currency())
        Borc = Bakiye;
    else if (Bakiye < Currency())
        Alacak = -Bakiye;
}

} // namespace

const TOzetSutunu Sutunlar[9] = {{"grListeDonem", u"DÖNEM", u"Dönem"},
                                 {"grListeBorc", u"TOPLAMLAR", u"BORÇ"},
                                 {"grListeAlacak", u"TOPLAMLAR", u"ALACAK"},
                                 {"grListeBorcBakiye", u"BAKİYELER", u"BORÇ"},
                                 {"grListeAlacakBakiye", u"BAKİYELER", u"ALACAK"},
                                 {"grListeBorcDoviz", u"DÖVİZ TOPLAMLAR", u"BORÇ"},
                                 {"grListeAlacakDoviz", u"DÖVİZ TOPLAMLAR", u"ALACAK"},
                                 {"grListeBorcBakiyeDoviz", u"DÖVİZ BAKİYELER", u"BORÇ"},
                                 {"grListeAlacakBakiyeDoviz", u"DÖVİZ BAKİYELER", u"ALACAK"}};

QString DonemMetni(int Ay, int Yil) {
    if (Ay < 1 || Ay > 12) return QStringLiteral("DÖNEM BAŞI");
    return QString::fromUtf16(AyAdlari[Ay - 1]) + u' ' + QString::number(Yil);
}

QString GrafikEtiketi(int Ay) {
    if (Ay < 1 || Ay > 12) return QStringLiteral("DB");
    return QString::fromUtf16(KisaAyAdlari[Ay - 1]);
}

TAylikOzet AylikOzetHazirla(fb::Database& Db, const QString& HesapKodu, THesapTuru Tur, int Yil,
                            int DovizCinsi) {
    TAylikOzet o;
    o.YerelBantlar = DovizCinsi == 0;
    const TDateTime yilBasi = Gun(Yil, 1, 1);
    // The first row: what was carried into the year.
    TAylikOzetSatiri ilk;
    ilk.Donem = DonemMetni(0, Yil);
    if (Tur == htGider || Tur == htGelir) {
        // Its own total of everything before the year, on its own side.
        const TRakamlar once = Rakamlar(Db, HesapKodu, Tur, TDateTime(), TDateTime(yilBasi.value - 1));
        ilk.Borc = once.Borc;
        ilk.Alacak = once.Alacak;
        ilk.BorcDoviz = once.BorcDoviz;
        ilk.AlacakDoviz = once.AlacakDoviz;
    } else {
        // Only the carried balances of this result are used; its period totals are left out
        // because the month rows count the same movements.
        const TRakamlar r = Rakamlar(Db, HesapKodu, Tur, yilBasi, TDateTime());
        Yan(r.Devir, ilk.Borc, ilk.Alacak);
        Yan(r.DevirDoviz, ilk.BorcDoviz, ilk.AlacakDoviz);
    }
    o.Satirlar.push_back(ilk);
    for (int ay = 1; ay <= 12; ++ay) {
        TAylikOzetSatiri s;
        s.Ay = ay;
        s.Donem = DonemMetni(ay, Yil);
        const TRakamlar r =
            Rakamlar(Db, HesapKodu, Tur, Gun(Yil, ay, 1), Gun(Yil, ay, Donusumler::AyinGunSayisi(ay, Yil)));
        s.Borc = r.Borc;
        s.Alacak = r.Alacak;
        s.BorcDoviz = r.BorcDoviz;
        s.AlacakDoviz = r.AlacakDoviz;
        o.Satirlar.push_back(s);
    }
    Currency l, d;
    for (TAylikOzetSatiri& s : o.Satirlar) {
        // The first row takes part too, so the carried balance runs through the year: 100 carried
        // on the debit side, then a January with 50 debit and 200 credit, gives -50, shown as 50
        // in AlacakBakiye.
        l += s.Borc - s.Alacak;
        d += s.BorcDoviz - s.AlacakDoviz;
        Yan(l, s.BorcBakiye, s.AlacakBakiye);
        Yan(d, s.BorcBakiyeDoviz, s.AlacakBakiyeDoviz);
        o.Borc += s.Borc;
        o.Alacak += s.Alacak;
        o.BorcDoviz += s.BorcDoviz;
        o.AlacakDoviz += s.AlacakDoviz;
    }
    // The sums include the first row, so the closing balance equals the running balance of
    // December.
    Yan(o.Borc - o.Alacak, o.KapanisBorc, o.KapanisAlacak);
    Yan(o.BorcDoviz - o.AlacakDoviz, o.KapanisBorcDoviz, o.KapanisAlacakDoviz);
    return o;
}

} // namespace HesapAylikOzet
