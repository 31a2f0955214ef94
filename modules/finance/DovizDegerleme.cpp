/*
 * Values the bank accounts or cash boxes of one currency at a given rate and turns the differences
 * into the rows of one voucher. Hesapla reads the balances and has FarkHesapla work out each gain
 * or loss, KayitDenetle decides whether the result may be stored, BelgeyiKur fills the voucher
 * record and Yukle turns a stored voucher back into grid rows. No state is kept between the calls:
 * the caller carries the header fields and the rows from one to the next. The same header must
 * serve Hesapla and BelgeyiKur, because the rate is stored in the header while the rows carry
 * amounts already computed from it.
 */
#include "modules/finance/DovizDegerleme.h"

#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace DovizDegerleme {

using namespace AlanOkuma;

using namespace OrtakIslemler;

namespace {

// Row codes written to TABLO_KODU. The first two must stay equal to the literals 2 and 5 in the
// balance queries, or stored valuations would no longer count in the next balance.
constexpr int tKasa = 2, tBanka = 5, tGider = 6, tGelir = 7;

// Balances per account of the currency at the date. The account table and its columns are fixed
// per kind.
QString BakiyeSorgusu(THesapTuru Tur) {
    // Both queries return the same aliases, so Hesapla reads either one; only the bank query adds
    // SUBE and HESAP_NO. The inner join leaves out an account with no rows up to the date.
    // ENTEGRE_ID needs its own NULL test, since in SQL a NULL is not <= 0.
    if (Tur == dtBanka)
        return QStringLiteral(
            "SELECT I.BANKA_KOD AS KOD, MAX(B.BANKA_ADI) AS ADI, MAX(B.SUBE_KODU_ADI) AS SUBE, "
            "MAX(B.HESAP_NO_IBAN) AS HESAP_NO, MAX(B.PARA_BIRIMI) AS PARA_BIRIMI, "
            "SUM(COALESCE(I.BORC, 0)) - SUM(COALESCE(I.ALACAK, 0)) AS BAKIYE, "
            "SUM(COALESCE(I.DOVIZLI_BORC, 0)) - SUM(COALESCE(I.DOVIZLI_ALACAK, 0)) AS BAKIYE_DOVIZ "
            "FROM ISLEMLER I JOIN BANKALAR B ON B.KODU = I.BANKA_KOD "
            "WHERE I.TABLO_KODU = 5 AND I.TARIH <= :TARIH AND (I.ENTEGRE_ID <= 0 OR I.ENTEGRE_ID IS NULL) "
            "AND I.ISLEM_KODU <> 66 AND B.PARA_BIRIMI = :PARA_BIRIMI GROUP BY I.BANKA_KOD ORDER BY "
            "I.BANKA_KOD");
    // The filters match those of the bank query; a change to one belongs in the other.
    return QStringLiteral(
        "SELECT I.KASA_KOD AS KOD, MAX(K.KASA_ADI) AS ADI, MAX(K.PARA_BIRIMI) AS PARA_BIRIMI, "
        "SUM(COALESCE(I.BORC, 0)) - SUM(COALESCE(I.ALACAK, 0)) AS BAKIYE, "
        "SUM(COALESCE(I.DOVIZLI_BORC, 0)) - SUM(COALESCE(I.DOVIZLI_ALACAK, 0)) AS BAKIYE_DOVIZ "
        "FROM ISLEMLER I JOIN KASA K ON K.KASA_KODU = I.KASA_KOD "
        "WHERE I.TABLO_KODU = 2 AND I.TARIH <= :TARIH AND (I.ENTEGRE_ID <= 0 OR I.ENTEGRE_ID IS NULL) "
        "AND I.ISLEM_KODU <> 66 AND K.PARA_BIRIMI = :PARA_BIRIMI GROUP BY I.KASA_KOD ORDER BY I.KASA_KOD");
}

} // namespace

// BelgeyiKur writes this kind and Yukle demands it, so a bank valuation cannot be opened as a cash
// one.
int IslemKodu(THesapTuru Tur) {
    return Tur == dtBanka ? ikBankaDegerleme : ikKasaDegerleme;
}

QString VarsayilanAciklama(THesapTuru Tur) {
    return Tur == dtBanka ? QStringLiteral("Banka Hesapları Döviz Değerlemesi")
                          : QStringLiteral("Kasa Hesapları Döviz Değerlemesi");
}

// Stops at the first missing field, in the order currency, date, rate. Hesapla and KayitDenetle
// both start with it.
TEksik OnDenetim(const TDegerlemeGirdisi& G) {
    if (G.DovizCinsi <= 0)
        return {QStringLiteral("Değerlemeye Tabi Döviz Cinsi"), QStringLiteral("aDovizCinsi")};
    if (G.Tarih.isEmpty()) return {QStringLiteral("Değerleme Tarihi"), QStringLiteral("aTarih")};
    // Written as a negation so that a NaN rate is refused along with 0 and negative rates.
    if (!(G.Kur > 0)) return {QStringLiteral("Değerleme Kuru"), QStringLiteral("aDovizKuru")};
    return {};
}

// The balances are rounded first and written back, so the row shows the figures the difference
// came from. With 30,000 local against 1,000 in currency, a rate of 32.50 gives 32,500 and a gain
// of 2,500; a rate of 29 gives a loss of 1,000. An overdrawn account works the same way: -30,000
// against -1,000 at 32.50 is a loss of 2,500. Rows from Yukle have zero balances, so calling this
// on them would wipe their stored gain and loss.
void FarkHesapla(TDegerlemeSatiri& s, double Kur) {
    const Currency b = Donusumler::TutarYuvarlaCurrency(s.Bakiye);
    const Currency f = Donusumler::TutarYuvarlaCurrency(s.BakiyeDoviz);
    const Currency v = Donusumler::TutarYuvarlaCurrency(Extended(Kur) * Extended(f.toDouble()));
    s.Bakiye = b;
    s.BakiyeDoviz = f;
    s.KurFarkiGeliri = v > b ? Donusumler::TutarYuvarlaCurrency(v - b) : Currency();
    s.KurFarkiGideri = v < b ? Donusumler::TutarYuvarlaCurrency(b - v) : Currency();
}

std::vector<TDegerlemeSatiri> Hesapla(fb::Database& Db, THesapTuru Tur, const TDegerlemeGirdisi& G) {
    std::vector<TDegerlemeSatiri> r;
    // An incomplete header gives an empty list before the database is touched; a caller that must
    // tell this from "no accounts" has to ask OnDenetim itself.
    if (OnDenetim(G)) return r;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(BakiyeSorgusu(Tur));
    q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(G.Tarih);
    q.ParamByName(QStringLiteral("PARA_BIRIMI"))->SetAsInteger(G.DovizCinsi);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        TDegerlemeSatiri s;
        s.Kod = KirpikMetin(q, "KOD");
        s.Adi = KirpikMetin(q, "ADI");
        if (Tur == dtBanka) {
            s.Sube = KirpikMetin(q, "SUBE");
            s.HesapNo = KirpikMetin(q, "HESAP_NO");
        }
        const auto* pb = q.FieldByName(QStringLiteral("PARA_BIRIMI"));
        s.ParaBirimi = Tamsayi(pb);
        s.Bakiye = Para(q, "BAKIYE");
        s.BakiyeDoviz = Para(q, "BAKIYE_DOVIZ");
        FarkHesapla(s, G.Kur);
        r.push_back(s);
    }
    return r;
}

TKayitHatasi KayitDenetle(const TDegerlemeGirdisi& G, const std::vector<TDegerlemeSatiri>& Satirlar) {
    if (const TEksik e = OnDenetim(G)) return {e.Baslik, e.Alan};
    if (G.GiderKodu.trimmed().isEmpty())
        return {QStringLiteral("Kur Farkı Gider Hesabı"), QStringLiteral("aGiderKodu")};
    if (G.GelirKodu.trimmed().isEmpty())
        return {QStringLiteral("Kur Farkı Gelir Hesabı"), QStringLiteral("aGelirKodu")};
    // Gains and losses are added, not netted: a gain of 200 and a loss of 200 make 400, which is
    // still worth storing.
    Currency toplam;
    for (const TDegerlemeSatiri& s : Satirlar)
        toplam += s.KurFarkiGeliri + s.KurFarkiGideri;
    // The caption stays empty here and Bos alone makes the result count as an error.
    if (toplam <= Currency()) return {QString(), QStringLiteral("aGiderKodu"), true};
    return {};
}

// Each account row gets a counter row of the same amount on the opposite side, so debits equal
// credits. Belge's rows are replaced, so building twice does not double them.
void BelgeyiKur(THesapTuru Tur, const TDegerlemeGirdisi& G, const std::vector<TDegerlemeSatiri>& Satirlar,
                TBelgeKaydi& Belge) {
    const int kod = IslemKodu(Tur);
    const bool banka = Tur == dtBanka;
    TIslemListesiKaydi& b = Belge.Baslik;
    b.ISLEM_KODU = kod;
    b.TARIH = G.Tarih;
    b.BELGE_NO = G.BelgeNo.left(30);
    b.ACIKLAMA = G.Aciklama.left(100);
    b.DOVIZ_KURU = G.Kur;
    b.DOVIZ_CINSI = G.DovizCinsi;
    b.GELIR_GIDER_KOD = G.GiderKodu.trimmed().left(30);
    b.GELIR_KOD = G.GelirKodu.trimmed().left(30);
    b.ENTEGRE_EDILSIN = G.Entegre ? QStringLiteral("E") : QStringLiteral("H");
    Currency gelir, gider;
    for (const TDegerlemeSatiri& s : Satirlar) {
        gelir += s.KurFarkiGeliri;
        gider += s.KurFarkiGideri;
    }
    // The total movement, not the net: a gain of 2,500 and a loss of 1,000 give 3,500.
    b.TUTAR = gelir + gider;
    Belge.LogAciklama = b.ACIKLAMA;

    TIslemKaydi ortak;
    ortak.ISLEM_KODU = kod;
    ortak.TARIH = b.TARIH;
    ortak.BELGE_NO = b.BELGE_NO;
    ortak.ACIKLAMA = b.ACIKLAMA;
    ortak.ENTEGRE_EDILSIN = b.ENTEGRE_EDILSIN;
    Belge.Satirlar.clear();
    // Counter rows wait here so that they can follow all the account rows.
    std::vector<TIslemKaydi> karsiliklar;
    for (const TDegerlemeSatiri& s : Satirlar) {
        const Currency g = Donusumler::TutarYuvarlaCurrency(s.KurFarkiGeliri);
        const Currency l = Donusumler::TutarYuvarlaCurrency(s.KurFarkiGideri);
        // An account already at its valued amount gets neither row.
        if (g <= Currency() && l <= Currency()) continue;
        TIslemKaydi hesap = ortak;
        hesap.TABLO_KODU = banka ? tBanka : tKasa;
        (banka ? hesap.BANKA_KOD : hesap.KASA_KOD) = s.Kod.left(30);
        // A gain debits the account and a loss credits it, which moves debit less credit to the
        // valued amount: 30,000 plus a debit of 2,500 is 32,500.
        hesap.BORC = g;
        hesap.ALACAK = l;
        Belge.Satirlar.push_back(hesap);
        // The counter row names the account too, but its row code is 6 or 7, so the balance
        // queries do not count it.
        TIslemKaydi karsi = ortak;
        (banka ? karsi.BANKA_KOD : karsi.KASA_KOD) = s.Kod.left(30);
        // Relies on FarkHesapla filling at most one side; the else branch is therefore a loss.
        if (g > Currency()) {
            karsi.TABLO_KODU = tGelir;
            karsi.ALACAK = g;
            karsi.GELIR_KOD = b.GELIR_KOD;
        } else {
            karsi.TABLO_KODU = tGider;
            karsi.BORC = l;
            karsi.GELIR_GIDER_KOD = b.GELIR_GIDER_KOD;
        }
        karsiliklar.push_back(karsi);
    }
    Belge.Satirlar.insert(Belge.Satirlar.end(), karsiliklar.begin(), karsiliklar.end());
}

// On false, Satirlar is already empty but G and KaydedenKodu are unchanged.
bool Yukle(fb::Database& Db, THesapTuru Tur, int IslemID, TDegerlemeGirdisi& G,
           std::vector<TDegerlemeSatiri>& Satirlar, QString* KaydedenKodu) {
    Satirlar.clear();
    TIslemListesiKaydi b;
    std::vector<TIslemKaydi> satirlar;
    if (IslemID < 1 || !BelgeyiYukle(Db, IslemID, b, satirlar) || b.ISLEM_KODU != IslemKodu(Tur))
        return false;
    G = TDegerlemeGirdisi();
    G.Tarih = b.TARIH;
    G.BelgeNo = b.BELGE_NO;
    G.Aciklama = b.ACIKLAMA;
    // Only "H" switches this off; an empty stored value reads as true.
    G.Entegre = b.ENTEGRE_EDILSIN.trimmed() != QLatin1String("H");
    G.DovizCinsi = b.DOVIZ_CINSI;
    G.Kur = b.DOVIZ_KURU;
    G.GiderKodu = b.GELIR_GIDER_KOD;
    G.GelirKodu = b.GELIR_KOD;
    if (KaydedenKodu) *KaydedenKodu = b.SON_OLUSTURMA_KULNO;

    const bool banka = Tur == dtBanka;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(
        banka ? QStringLiteral("SELECT BANKA_ADI AS ADI, SUBE_KODU_ADI AS SUBE, HESAP_NO_IBAN AS HESAP_NO, "
                               "PARA_BIRIMI FROM BANKALAR WHERE KODU = :KOD")
              : QStringLiteral("SELECT KASA_ADI AS ADI, PARA_BIRIMI FROM KASA WHERE KASA_KODU = :KOD"));
    for (const TIslemKaydi& s : satirlar) {
        // Counter rows are skipped; their amounts repeat those of the account rows.
        if (s.TABLO_KODU != (banka ? tBanka : tKasa)) continue;
        const QString kod = (banka ? s.BANKA_KOD : s.KASA_KOD).trimmed();
        q.ParamByName(QStringLiteral("KOD"))->SetAsString(kod);
        q.ExecQuery();
        if (!q.Eof()) {
            TDegerlemeSatiri d;
            d.Kod = kod;
            d.Adi = KirpikMetin(q, "ADI");
            if (banka) {
                d.Sube = KirpikMetin(q, "SUBE");
                d.HesapNo = KirpikMetin(q, "HESAP_NO");
            }
            const auto* pb = q.FieldByName(QStringLiteral("PARA_BIRIMI"));
            d.ParaBirimi = Tamsayi(pb);
            // The reverse of BelgeyiKur: the debit was the gain, the credit the loss.
            d.KurFarkiGeliri = s.BORC;
            d.KurFarkiGideri = s.ALACAK;
            Satirlar.push_back(d);
        }
        // The one statement is run again with the next code, so its cursor is closed first, also
        // when no account was found.
        q.Close();
    }
    return true;
}

} // namespace DovizDegerleme
