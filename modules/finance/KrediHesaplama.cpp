/*
 * Works out the equal-instalment plan of a bank loan, and stores it as a document header with one
 * BANKA_KREDI row per instalment. PlanDenetle guards the calculation, PlanHesapla builds the rows,
 * and Kaydet replaces the stored ones inside the document's own save; Yukle reads both parts back.
 * KrediKullanimKaydiOlustur writes a second document for the loan's payout and notes its id in the
 * plan rows, so the loan has to be saved before it. Deleting relies on BelgeAdimlariniKaydet
 * having registered the step that removes the plan.
 */
#include "modules/finance/KrediHesaplama.h"

#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <cmath>

namespace KrediHesaplama {

using namespace AlanOkuma;

using namespace OrtakIslemler;

namespace {

// Four places first, then the kuruş, as the plan's amounts are rounded.
Currency Kurus(long double x) {
    return Donusumler::TutarYuvarlaCurrency(Currency::fromDouble(double(x)));
}

Currency Kurus(Currency x) {
    return Donusumler::TutarYuvarlaCurrency(x);
}

// Yuzde percent of x on the rate as typed (not cut to four places as a fraction): to four places,
// then to the kuruş.
Currency Yuzdesi(Currency x, Currency Yuzde) {
    // Both raw values carry the scale, so dividing by Scale once restores it and the 100 turns the
    // percent into a share. For 1000.00 at 3.25: 10000000 * 32500 / 1000000 = 325000, which is
    // 32.50. The 128-bit product leaves room for large amounts.
    return Kurus(Currency::fromRaw(
        roundDivHalfEven(__int128(x.raw()) * Yuzde.raw(), __int128(Currency::Scale) * 100)));
}

// 3.25 becomes 0.0325. Only TaksitTutari works on such fractions, because the power needs floating
// point; the amounts of the rows go through Yuzdesi.
long double Oran(Currency Yuzde) {
    return static_cast<long double>(Yuzde.toDouble()) / 100.0L;
}

// The voucher a loan's stored plan names, when it still exists (inside Tr).
int KullanimIdOku(fb::Database& Db, fb::Transaction& Tr, int IslemID) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(
        QStringLiteral("SELECT FIRST 1 K.KREDI_KUL_ISLEM_ID FROM BANKA_KREDI K WHERE K.ISLEM_NO = :ID AND "
                       "K.KREDI_KUL_ISLEM_ID > 0 AND EXISTS (SELECT 1 FROM ISLEMLISTE L WHERE "
                       "L.ISLEM_ID = K.KREDI_KUL_ISLEM_ID AND L.ISLEM_KODU = 10)"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    q.ExecQuery();
    // 0 stands for no voucher, also when the plan names one that has been deleted since. One row
    // is enough, because the same id is written to all rows of a plan.
    const int r = q.Eof() ? 0 : Tamsayi(q, "KREDI_KUL_ISLEM_ID");
    q.Close();
    return r;
}

// The kind is checked along with the id, so the id of another sort of document does not pass for a
// loan. It reads in a transaction of its own, before the save begins.
bool KrediBasligiVar(fb::Database& Db, int IslemID) {
    if (IslemID < 1) return false;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM ISLEMLISTE WHERE ISLEM_ID = :ID AND ISLEM_KODU = 137"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    q.ExecQuery();
    const bool var = !q.Eof();
    return var;
}

// Works in the caller's transaction and does not commit, so the old plan comes back if the
// surrounding save or deletion is rolled back.
void PlaniSil(fb::Database& Db, fb::Transaction& Tr, int IslemID) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("DELETE FROM BANKA_KREDI WHERE ISLEM_NO = :ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    q.ExecQuery();
}

} // namespace

QString KrediTuruMetni(int Tur) {
    switch (Tur) {
    case ktIhtiyac:
        return QStringLiteral("İhtiyaç Kredisi");
    case ktKonut:
        return QStringLiteral("Konut Kredisi");
    case ktTasit:
        return QStringLiteral("Taşıt Kredisi");
    case ktKobi:
        return QStringLiteral("KOBİ Kredisi");
    default:
        return QString();
    }
}

// The raw values have four decimal places: 150000 is 15 percent and 50000 is 5. Both are rates on
// the interest, not on the principal. For an unknown kind the caller's values stay as they were.
void VergiOranlari(int KrediTuru, Currency& KKDF, Currency& BSMV) {
    const Currency on5 = Currency::fromRaw(150000), bes = Currency::fromRaw(50000);
    switch (KrediTuru) {
    case ktIhtiyac:
    case ktTasit:
        KKDF = on5;
        BSMV = bes;
        break;
    case ktKonut:
        KKDF = Currency();
        BSMV = Currency();
        break;
    case ktKobi:
        KKDF = Currency();
        BSMV = bes;
        break;
    default:
        break;
    }
}

QString TaksitDurumuMetni(int Durum) {
    switch (Durum) {
    case tdOdenecek:
        return QStringLiteral("Ödenecek");
    case tdOdendi:
        return QStringLiteral("Ödendi");
    case tdKismenOdendi:
        return QStringLiteral("Kısmen Ödendi");
    default:
        return QString();
    }
}

// Returns the first failed check; an empty THata means the input can be calculated, and the
// callers below test it as a condition.
THata PlanDenetle(const TKrediGirdisi& G) {
    if (G.KrediTutari <= Currency())
        return {QStringLiteral("Kredi Tutarı alanını doldurunuz."), "aKrediTutari"};
    // Without a rate or an instalment the annuity has no value: refused rather than divided by 0.
    if (G.FaizOrani <= Currency())
        return {QStringLiteral("Faiz Oranı (Aylık) sıfırdan büyük olmalıdır."), "aFaizOrani"};
    if (G.TaksitSayisi < 1) return {QStringLiteral("Taksit Sayısı en az 1 olmalıdır."), "aTaksitSayisi"};
    return {};
}

// Months are counted from the payout date each time, so neither a short month nor a weekend shift
// carries over: a loan paid out on 31 January falls due on the last day of February and on 31
// March again. A Saturday or Sunday moves to Monday, even into the next month; public holidays are
// not considered.
TDateTime OdemeTarihi(TDateTime Kullanim, int Taksit) {
    if (Kullanim.isEmpty()) return TDateTime();
    QDate d = Kullanim.toQDate().addMonths(Taksit);
    if (d.dayOfWeek() == Qt::Saturday)
        d = d.addDays(2);
    else if (d.dayOfWeek() == Qt::Sunday)
        d = d.addDays(1);
    return TDateTime::fromQDate(d);
}

// The taxes are folded into the monthly rate, as they are charged on the interest: r = i * (1 +
// BSMV + KKDF), and the instalment is P * r * (1 + r)^n / ((1 + r)^n - 1). For 10000 at 2 percent
// with 15 and 5 over two months, r is 0.024 and the instalment 5180.71. Input that PlanDenetle
// refuses gives 0.
Currency TaksitTutari(const TKrediGirdisi& G) {
    if (PlanDenetle(G)) return Currency();
    const long double i = Oran(G.FaizOrani), tK = Oran(G.KKDFOrani), tB = Oran(G.BSMVOrani);
    const long double r = (1.0L + tB + tK) * i;
    const long double us = std::pow(1.0L + r, static_cast<long double>(G.TaksitSayisi));
    const long double a = static_cast<long double>(G.KrediTutari.toDouble()) * r * us / (us - 1.0L);
    return Kurus(a);
}

std::vector<TTaksitSatiri> PlanHesapla(const TKrediGirdisi& G) {
    std::vector<TTaksitSatiri> plan;
    if (PlanDenetle(G)) return plan;
    const Currency a = TaksitTutari(G);
    Currency kalan = G.KrediTutari;
    for (int k = 1; k <= G.TaksitSayisi; ++k) {
        TTaksitSatiri s;
        s.TaksitNo = k;
        s.Taksit = a;
        // Interest runs on the balance before this instalment, and the taxes are taken from the
        // interest already rounded, so each row adds up in whole kuruş.
        s.Faiz = Yuzdesi(kalan, G.FaizOrani);
        s.KKDF = Yuzdesi(s.Faiz, G.KKDFOrani);
        s.BSMV = Yuzdesi(s.Faiz, G.BSMVOrani);
        s.AnaPara = Kurus(a - (s.Faiz + s.KKDF + s.BSMV));
        kalan -= s.AnaPara;
        // Rounding leaves a remainder of either sign. In the example of 10000 over two months, the
        // first row repays 4940.71 and leaves 5059.29; the second would repay 5059.28, so the last
        // 0.01 goes to its principal and its instalment becomes 5180.72.
        if (k == G.TaksitSayisi && kalan != Currency()) {
            // The last principal closes the balance, and the last instalment is what its parts
            // add up to: the plan's rows always sum to their instalments.
            s.AnaPara += kalan;
            s.Taksit += kalan;
            kalan = Currency();
        }
        s.KalanBorc = kalan;
        s.OdemeTarihi = OdemeTarihi(G.KullanildigiTarih, k);
        s.Durum = tdOdenecek;
        plan.push_back(s);
    }
    return plan;
}

// Rate and instalment count are not asked for here: PlanHesapla returns no rows when either is
// unusable, and an empty plan is refused below.
THata KayitDenetle(const TKrediGirdisi& G, const std::vector<TTaksitSatiri>& Plan) {
    if (G.KrediTutari <= Currency())
        return {QStringLiteral("Kredi tutarını girip hesaplama yapınız."), "aKrediTutari"};
    if (G.KrediNo.trimmed().isEmpty()) return {QStringLiteral("Kredi No bölümünü doldurunuz."), "aKrediNo"};
    if (G.MevduatBankaKodu.trimmed().isEmpty())
        return {QStringLiteral("Mevduat Hesabını Seçiniz."), "aMevduatBankaKodu"};
    if (G.KrediBankaKodu.trimmed().isEmpty())
        return {QStringLiteral("Kredi Hesabını Seçiniz."), "aKrediBankaKodu"};
    if (Plan.empty())
        return {QStringLiteral("Kayıt işlemi için öncelikle kredi hesaplaması yapınız."), "aKrediTutari"};
    return {};
}

int Kaydet(TBelgeZinciri& Zincir, fb::Database& Db, int IslemID, const TKrediGirdisi& G,
           std::vector<TTaksitSatiri> Plan) {
    TBelgeKaydi belge;
    TIslemListesiKaydi& b = belge.Baslik;
    // An id that no longer names a loan header is replaced by 0 and not passed on to the save.
    b.ISLEM_ID = KrediBasligiVar(Db, IslemID) ? IslemID : 0;
    b.ISLEM_KODU = ikBankaKrediHesaplama;
    b.TARIH = G.KullanildigiTarih;
    b.TUTAR = G.KrediTutari;
    b.DOVIZ_TUTAR = G.KrediTutari;
    b.TOPLAM = G.KrediTutari;
    b.FAIZ_ORANI = G.FaizOrani;
    // The count is kept in an amount column: 12 instalments are stored as 12.0000, and Yukle
    // rounds them back to an int. Widening to 64 bits comes before the multiplication so that it
    // cannot overflow an int.
    b.TUTAR4 = Currency::fromRaw(int64_t(G.TaksitSayisi) * Currency::Scale);
    // TUTAR2, TUTAR3 and KOD3 hold the two tax rates and the loan kind in this document; Yukle
    // reads them back from the same fields, so both places must change together.
    b.TUTAR2 = G.KKDFOrani;
    b.TUTAR3 = G.BSMVOrani;
    b.KOD3 = QString::number(G.KrediTuru);
    b.ACIKLAMA = G.Aciklama.left(100);
    b.BELGE_NO = G.KrediNo.trimmed().left(30);
    b.BANKA_KOD = G.MevduatBankaKodu.trimmed().left(30);
    b.KOD2 = G.KrediBankaKodu.trimmed().left(30);
    b.ORJINAL_DOVIZ = G.Doviz.OrjinalDoviz;
    b.DOVIZ_CINSI = G.Doviz.DovizCinsi;
    b.DOVIZ_KURU = G.Doviz.DovizKuru;
    b.RAPOR_DOVIZ_CINSI = G.Doviz.RaporDovizCinsi;
    b.RAPOR_DOVIZ_KURU = G.Doviz.RaporDovizKuru;
    belge.LogAciklama = b.ACIKLAMA;
    const QString kredi = G.KrediBankaKodu.trimmed().left(10),
                  mevduat = G.MevduatBankaKodu.trimmed().left(10);
    // The step captures locals by reference, so it may run only while BelgeKaydet below is
    // running. Id is the document's id as the save gives it, which a new loan does not have
    // earlier.
    belge.IcAdimlar = [&](fb::Transaction& Tr, int Id) {
        // Must come before PlaniSil: the voucher's id is read from the rows about to be deleted,
        // and the new rows take it over. In the other order a saved change would cut the loan from
        // its voucher.
        const int kullanim = KullanimIdOku(Db, Tr, Id);
        PlaniSil(Db, Tr, Id);
        fb::Statement q(&Db, &Tr);
        q.SetSQL(QStringLiteral(
            "INSERT INTO BANKA_KREDI (ISLEM_NO, KREDI_KODU, MEVDUAT_KODU, TAKSIT_NO, ODEME_TARIHI, "
            "TAKSIT_TUTARI, ANA_PARA, FAIZ, KKDF, BSMV, KALAN_BORC, DURUM, KREDI_KUL_ISLEM_ID) VALUES "
            "(:ISLEM_NO, "
            ":KREDI_KODU, :MEVDUAT_KODU, :TAKSIT_NO, :ODEME_TARIHI, :TAKSIT_TUTARI, :ANA_PARA, :FAIZ, :KKDF, "
            ":BSMV, :KALAN_BORC, :DURUM, :KREDI_KUL_ISLEM_ID)"));
        // One statement serves all rows, so every parameter is set anew on each pass, the empty
        // date included; otherwise a row could keep the value of the one before.
        for (const TTaksitSatiri& s : Plan) {
            q.ParamByName(QStringLiteral("ISLEM_NO"))->SetAsInteger(Id);
            q.ParamByName(QStringLiteral("KREDI_KODU"))->SetAsString(kredi);
            q.ParamByName(QStringLiteral("MEVDUAT_KODU"))->SetAsString(mevduat);
            q.ParamByName(QStringLiteral("TAKSIT_NO"))->SetAsInteger(s.TaksitNo);
            if (s.OdemeTarihi.isEmpty())
                q.ParamByName(QStringLiteral("ODEME_TARIHI"))->SetAsVariant(Variant::null());
            else
                q.ParamByName(QStringLiteral("ODEME_TARIHI"))->SetAsDate(s.OdemeTarihi);
            q.ParamByName(QStringLiteral("TAKSIT_TUTARI"))->SetAsCurrency(s.Taksit);
            q.ParamByName(QStringLiteral("ANA_PARA"))->SetAsCurrency(s.AnaPara);
            q.ParamByName(QStringLiteral("FAIZ"))->SetAsCurrency(s.Faiz);
            q.ParamByName(QStringLiteral("KKDF"))->SetAsCurrency(s.KKDF);
            q.ParamByName(QStringLiteral("BSMV"))->SetAsCurrency(s.BSMV);
            q.ParamByName(QStringLiteral("KALAN_BORC"))->SetAsCurrency(s.KalanBorc);
            // A status below tdOdenecek is stored as tdOdenecek, so such a row counts as still to
            // be paid.
            q.ParamByName(QStringLiteral("DURUM"))->SetAsInteger(s.Durum < tdOdenecek ? tdOdenecek : s.Durum);
            q.ParamByName(QStringLiteral("KREDI_KUL_ISLEM_ID"))->SetAsInteger(kullanim);
            q.ExecQuery();
        }
    };
    return Zincir.BelgeKaydet(belge);
}

// On false the plan is empty but G is untouched, since it is reset only after the document proves
// to be a loan. True can still come with an empty plan, when the header has no rows.
bool Yukle(fb::Database& Db, int IslemID, TKrediGirdisi& G, std::vector<TTaksitSatiri>& Plan,
           QString* KaydedenKodu) {
    Plan.clear();
    TIslemListesiKaydi b;
    std::vector<TIslemKaydi> satirlar;
    if (IslemID < 1 || !BelgeyiYukle(Db, IslemID, b, satirlar) || b.ISLEM_KODU != ikBankaKrediHesaplama)
        return false;
    G = TKrediGirdisi();
    G.KullanildigiTarih = b.TARIH;
    G.KrediTutari = b.TOPLAM;
    G.FaizOrani = b.FAIZ_ORANI;
    G.TaksitSayisi = int(std::lround(b.TUTAR4.toDouble()));
    G.Aciklama = b.ACIKLAMA;
    G.KrediTuru = b.KOD3.trimmed().toInt();
    G.KKDFOrani = b.TUTAR2;
    G.BSMVOrani = b.TUTAR3;
    G.KrediNo = b.BELGE_NO;
    G.MevduatBankaKodu = b.BANKA_KOD;
    G.KrediBankaKodu = b.KOD2;
    G.Doviz = {b.ORJINAL_DOVIZ, b.DOVIZ_CINSI, b.DOVIZ_KURU, b.RAPOR_DOVIZ_CINSI, b.RAPOR_DOVIZ_KURU};
    if (KaydedenKodu) *KaydedenKodu = b.SON_OLUSTURMA_KULNO;

    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Transaction& tr = okuma.Tr;
    fb::Statement& q = okuma.Q;
    // The order matters beyond display: the first row supplies the account codes below. ID settles
    // the order of rows with the same number.
    q.SetSQL(QStringLiteral("SELECT * FROM BANKA_KREDI WHERE ISLEM_NO = :ID ORDER BY TAKSIT_NO, ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        Plan.push_back(TaksitSatiriOku(q));
    }
    q.Close();
    tr.Commit();
    // When there are instalments, their account codes take precedence over the header's; without
    // any, the header's stay.
    if (!Plan.empty()) {
        G.KrediBankaKodu = Plan.front().KrediKodu;
        G.MevduatBankaKodu = Plan.front().MevduatKodu;
    }
    return true;
}

// Only the document is named here; its BANKA_KREDI rows are the business of the step registered in
// BelgeAdimlariniKaydet.
bool Sil(TBelgeZinciri& Zincir, int IslemID) {
    if (IslemID < 1) return false;
    return Zincir.BelgeyiSil(IslemID);
}

int KrediKullanimIslemID(fb::Database& Db, int IslemID) {
    if (IslemID < 1) return 0;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Transaction& tr = okuma.Tr;
    const int r = KullanimIdOku(Db, tr, IslemID);
    return r;
}

// Returns 0 and writes nothing when IslemID is not a stored loan. A loan that already has a
// voucher passes that voucher's id, so a repeated call is aimed at the same document and not at a
// second one.
int KrediKullanimKaydiOlustur(TBelgeZinciri& Zincir, fb::Database& Db, int IslemID, const TKrediGirdisi& G) {
    if (!KrediBasligiVar(Db, IslemID)) return 0;
    Dekontlar::TDekontGirdisi d;
    d.IslemKodu = ikBankaKrediKullanimi;
    d.BankaKodu = G.MevduatBankaKodu.trimmed();
    d.KarsiBankaKodu = G.KrediBankaKodu.trimmed();
    d.Tarih = G.KullanildigiTarih;
    d.Vade = G.KullanildigiTarih;
    d.BelgeNo = G.KrediNo.trimmed();
    d.Aciklama = G.Aciklama;
    d.Doviz = G.Doviz;
    d.Tutar = G.KrediTutari;
    TBelgeKaydi belge;
    belge.Baslik.ISLEM_ID = KrediKullanimIslemID(Db, IslemID);
    Dekontlar::BelgeyiKur(d, TIslemKaydi(), belge);
    // The loan's voucher keeps its amounts to four places, not to the kuruş of a typed voucher.
    const Dekontlar::TUcluTutar t = Dekontlar::StandartCevrim(G.KrediTutari, G.Doviz);
    TIslemListesiKaydi& b = belge.Baslik;
    b.TUTAR = b.BRUT_TUTAR = b.TOPLAM = t.Yerel;
    b.DOVIZ_TUTAR = b.DOVIZ_TOPLAM = b.TUTAR2 = t.Doviz;
    b.RAPOR_DOVIZ_TUTAR = t.Rapor;
    // BelgeyiKur has already put each row on its side; only the amounts are replaced, so a debit
    // row stays a debit and the other side is not touched. This has to follow BelgeyiKur, which
    // fills the rows.
    for (TIslemKaydi& s : belge.Satirlar) {
        const bool borc = s.BORC != Currency();
        (borc ? s.BORC : s.ALACAK) = t.Yerel;
        (borc ? s.DOVIZLI_BORC : s.DOVIZLI_ALACAK) = t.Doviz;
        (borc ? s.RAPOR_DOVIZ_BORC : s.RAPOR_DOVIZ_ALACAK) = t.Rapor;
    }
    // Here KOD3 holds the id of the loan, while in the loan's own header the same field holds its
    // kind.
    b.KOD3 = QString::number(IslemID);
    belge.LogAciklama = belge.Baslik.ACIKLAMA;
    // The link goes into every row of the plan on the transaction the save hands in, where the
    // voucher's id is known. KullanimIdOku finds it there later, when the voucher is rewritten or
    // the plan is saved again.
    belge.IcAdimlar = [&](fb::Transaction& Tr, int Id) {
        fb::Statement q(&Db, &Tr);
        q.SetSQL(QStringLiteral("UPDATE BANKA_KREDI SET KREDI_KUL_ISLEM_ID = :KUL WHERE ISLEM_NO = :ID"));
        q.ParamByName(QStringLiteral("KUL"))->SetAsInteger(Id);
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
        q.ExecQuery();
    };
    return Zincir.BelgeKaydet(belge);
}

// Has to run before a loan is deleted, as Sil itself does not touch the plan rows.
void BelgeAdimlariniKaydet() {
    TBelgeTuruAdimlari kredi;
    kredi.Silinirken = [](fb::Database& Db, fb::Transaction& Tr, const TIslemListesiKaydi& Eski) {
        PlaniSil(Db, Tr, Eski.ISLEM_ID);
    };
    BelgeTuruAdimlariKaydet(ikBankaKrediHesaplama, std::move(kredi));
}

// Expects q to stand on a row of a query that selects all of these columns, and does not move it
// on; the caller checks Eof and steps.
TTaksitSatiri TaksitSatiriOku(fb::Statement& q) {
    TTaksitSatiri s;
    s.ID = Tamsayi(q, "ID");
    s.IslemNo = Tamsayi(q, "ISLEM_NO");
    s.KrediKodu = KirpikMetin(q, "KREDI_KODU");
    s.MevduatKodu = KirpikMetin(q, "MEVDUAT_KODU");
    s.TaksitNo = Tamsayi(q, "TAKSIT_NO");
    s.OdemeTarihi = Zaman(q, "ODEME_TARIHI");
    s.Taksit = Para(q, "TAKSIT_TUTARI");
    s.AnaPara = Para(q, "ANA_PARA");
    s.Faiz = Para(q, "FAIZ");
    s.KKDF = Para(q, "KKDF");
    s.BSMV = Para(q, "BSMV");
    s.KalanBorc = Para(q, "KALAN_BORC");
    s.Durum = Tamsayi(q, "DURUM");
    s.OdemeIslemID = Tamsayi(q, "ODEME_ISLEM_ID");
    s.KrediKulIslemID = Tamsayi(q, "KREDI_KUL_ISLEM_ID");
    return s;
}

} // namespace KrediHesaplama
