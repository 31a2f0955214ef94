// The current-account reports and slips on movements written by real saves of the document save
// chain: opening balances, the currency valuation with its voucher, the group movements and the
// purchases-sales-payments report against the balances, the tax-number statement, dormant
// accounts, the dated balances and the law files with their agenda entries.
#include "modules/accounts/CariRaporlari.h"
#include "modules/accounts/CRMMusteriYonetimi.h"
#include "modules/accounts/CariAcilisFisi.h"
#include "modules/accounts/CariDegerleme.h"
#include "modules/accounts/DosyaYonetimiListesi.h"
#include "modules/accounts/HukukDosyalari.h"
#include "modules/common/Bakiyeler.h"
#include "tests/modules/accounts/CariOrtami.h"
#include "tests/modules/documents/SahteYevmiye.h"

#include <QTemporaryDir>

using namespace CariTest;
using namespace BelgeTest;

namespace {

// The currency code the tests put on accounts, movement rows and valuation headers. A valuation
// picks up a movement only through this code, so the three have to agree.
constexpr int EUR = 4;

// TCariTesti's own deletes empty movements, documents and papers but not CARI, so each case uses
// account codes of its own (ACL, DEG, GRP and so on). Keep to that in a new case, and look rows up
// by code rather than counting a whole account list.
class CariRapor : public TCariTesti {
protected:
    // Writes the account card straight into CARI in a transaction of its own. It is a plain INSERT
    // that does not update an existing card, so call it once per code.
    void Hesap(const QString& Kod, const QString& Grup = QString(), int Doviz = 0,
               const QString& Vkn = QString()) {
        fb::Transaction tr(&Db());
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        fb::Statement q(&Db(), &tr);
        q.SetSQL(
            "INSERT INTO CARI (KODU, UNVANI, GRUP_KODU, DOVIZ_CINSI, ORJINAL_DOVIZ, VERGI_NO_TCNO) VALUES "
            "(:K, :U, :G, :D, :O, :V)");
        q.ParamByName("K")->SetAsString(Kod);
        // The title is derived from the code, "HUK1" giving "HUK1 UNVAN". The title search and the
        // law file list are checked against this exact form.
        q.ParamByName("U")->SetAsString(Kod + " UNVAN");
        q.ParamByName("G")->SetAsString(Grup);
        q.ParamByName("D")->SetAsInteger(Doviz);
        // The original-currency flag follows the currency code: EUR gives 1, a local account (0)
        // gives 0.
        q.ParamByName("O")->SetAsInteger(Doviz > 0 ? 1 : 0);
        q.ParamByName("V")->SetAsString(Vkn);
        q.ExecQuery();
        // The engine reads through other transactions, which see the card only once this one has
        // committed.
        tr.Commit();
    }
    // A sales (13) or purchase (11) invoice: its account row and one stock line with VAT.
    int Fatura(int Tur, const QString& No, TDateTime Tarih, const QString& Cari, Currency Net, Currency Kdv,
               double Miktar, bool Pesin = false) {
        using namespace OrtakIslemler;
        // Builds the document by hand because Kaydet writes no stock line. The header carries the
        // total with VAT, the account row the same total, and the stock line the net amount with
        // the VAT beside it. A sale of 1,000 net and 200 VAT gives an account debit of 1,200 and a
        // stock credit of 1,000.
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = Tur;
        b.Baslik.BELGE_NO = No;
        b.Baslik.TARIH = Tarih;
        b.Baslik.CARI_KOD = Cari;
        b.Baslik.TUTAR = Net + Kdv;
        TIslemKaydi c;
        IslemKaydiTemizle(c);
        c.ISLEM_KODU = Tur;
        c.TARIH = c.VADE = Tarih;
        c.BELGE_NO = No;
        c.CARI_KOD = Cari;
        c.TABLO_KODU = 1;
        // Copied before any amount is set, so the stock line starts with both sides empty. Taken
        // after the next statement, it would also carry the account row's total on the account's
        // side.
        TIslemKaydi s = c;
        (Tur == 13 ? c.BORC : c.ALACAK) = Net + Kdv;
        // The stock line keeps the account code, so a balance by account has to tell rows apart by
        // TABLO_KODU. For 300 net and 60 VAT the account owes 360; adding in the 300 credit of
        // this line would leave 60.
        s.TABLO_KODU = 3;
        s.STOK_KOD = "STK1";
        (Tur == 13 ? s.ALACAK : s.BORC) = Net;
        s.KDV_TUTAR = Kdv;
        s.TOPLAM = Net;
        s.GENEL_TOPLAM = Net + Kdv;
        (Tur == 13 ? s.CIKAN_MIKTAR : s.GIREN_MIKTAR) = Miktar;
        b.Satirlar = {c, s};
        if (Pesin) { // paid at once: the payment's account row on the other side
            // Copied after the amounts are set, then turned round, so the two account rows cancel
            // out. A purchase of 480 has a credit of 480 and a payment debit of 480, leaving the
            // balance where it was. The rows already in b.Satirlar are copies and do not change.
            TIslemKaydi p = c;
            std::swap(p.BORC, p.ALACAK);
            p.KOD2 = "PeşinFatura";
            b.Satirlar.push_back(p);
        }
        return fZincir->BelgeKaydet(b);
    }
    // The reference the reports are compared with. DevirBakiye is the balance before T1; Bakiye
    // runs up to and including T2 and contains the carried part as well. An empty date leaves that
    // end open. Debit counts as positive, credit as negative.
    OrtakIslemler::TDevirBakiyeBilgisi Bakiye(const QString& Kod, TDateTime T1, TDateTime T2) {
        OrtakIslemler::TDevirBakiyeBilgisi b;
        OrtakIslemler::CariDevirBakiyesi(Db(), Kod, -1, b, T1, T2);
        return b;
    }
    // For count queries: the first value of the result as a number. Text that is not a number
    // reads as 0.
    int Sayi(const QString& Sql) { return Deger(Db(), Sql).toInt(); }
};

// Follows one opening through entry, check, three saves and removal. Openings are documents of
// code 55, and the counts by that code show whether a later save replaced the document or added
// another.
TEST_F(CariRapor, OpeningBalancesWrittenTwiceDoNotDouble) {
    Hesap("ACL1");
    Hesap("ACL2", QString(), EUR);
    // An ordinary movement after the opening date. It must survive every rewrite of the opening
    // and makes up 100 of the 1,100 balance checked below.
    Kaydet({13, "F-1", Gun(2024, 2, 1), "ACL1", Currency(100), {}});
    TDateTime tarih = Gun(2024, 1, 1);
    auto satirlar = CariAcilisFisi::AcilisDegerleriniYukle(Db(), tarih);
    // Takes the list by non-const reference so that the row found can be edited in place. It
    // returns end() for an unknown code, and the iterator belongs to the list passed in, not to
    // its copies.
    auto bul = [](std::vector<CariAcilisFisi::TAcilisSatiri>& S, const QString& Kod) {
        return std::find_if(S.begin(), S.end(), [&](auto& s) { return s.CariKodu == Kod; });
    };
    auto a = bul(satirlar, "ACL1");
    ASSERT_NE(a, satirlar.end());
    EXPECT_EQ(a->DovizKuru, 1.0);
    a->AcilisTutari = Currency(1000);
    a->BakiyeTipi = CariAcilisFisi::btBorclu;
    // The second argument names the field just entered; the other amount is worked out from it and
    // the rate. The call has to follow each edit, or the local and currency amounts drift apart.
    CariAcilisFisi::TutarlariHesapla(*a, CariAcilisFisi::daAcilisTutari);
    // 100 EUR at 30 is 3,000.00; then 1,500 local gives 50 EUR.
    auto e = bul(satirlar, "ACL2");
    e->DovizKuru = 30;
    e->AcilisTutariDoviz = 100;
    CariAcilisFisi::TutarlariHesapla(*e, CariAcilisFisi::daAcilisTutariDoviz);
    EXPECT_EQ(e->AcilisTutari, Currency(3000));
    e->AcilisTutari = Currency(1500);
    CariAcilisFisi::TutarlariHesapla(*e, CariAcilisFisi::daAcilisTutari);
    EXPECT_DOUBLE_EQ(e->AcilisTutariDoviz, 50);
    e->BakiyeTipi = CariAcilisFisi::btAlacakli;

    // A checked row: a currency amount without its local value cannot be saved.
    auto kontrol = satirlar;
    // Only the copy is spoiled, since satirlar is saved further down. ACL2 still holds 50 EUR here
    // while its local amount is gone.
    bul(kontrol, "ACL2")->AcilisTutari = Currency();
    EXPECT_EQ(CariAcilisFisi::AcilisSatirlariKontrolEt(kontrol).Mesaj, CariAcilisFisi::YerelKarsilikEksik);
    // ACL2 is still without its local value at this point, so the check is expected to report the
    // missing balance type of ACL1 ahead of it.
    bul(kontrol, "ACL1")->BakiyeTipi = CariAcilisFisi::btYok;
    EXPECT_EQ(CariAcilisFisi::AcilisSatirlariKontrolEt(kontrol).Mesaj, CariAcilisFisi::BakiyeTipiEksik);
    // A Satir of -1 means that no row was faulted.
    EXPECT_EQ(CariAcilisFisi::AcilisSatirlariKontrolEt(satirlar).Satir, -1);

    EXPECT_GE(CariAcilisFisi::AcilislariKaydet(Db(), *fSayac, satirlar, tarih, 2024), 2);
    // Saved again from the same (stale) rows and once more after a reload: still one opening.
    CariAcilisFisi::AcilislariKaydet(Db(), *fSayac, satirlar, tarih, 2024);
    TDateTime t2;
    auto yeniden = CariAcilisFisi::AcilisDegerleriniYukle(Db(), t2);
    auto a2 = bul(yeniden, "ACL1");
    EXPECT_EQ(a2->AcilisTutari, Currency(1000));
    EXPECT_EQ(a2->BakiyeTipi, CariAcilisFisi::btBorclu);
    EXPECT_GT(a2->IslemID, 0);
    // Marked as changed without altering a value, so that the third save has a reloaded row, with
    // its document id, to write again.
    a2->Degisti = true;
    CariAcilisFisi::AcilislariKaydet(Db(), *fSayac, yeniden, t2, 2024);
    // Counts documents rather than rows, so the check holds however many rows one opening writes.
    EXPECT_EQ(
        Sayi("SELECT COUNT(DISTINCT ISLEM_ID) FROM ISLEMLER WHERE ISLEM_KODU = 55 AND CARI_KOD = 'ACL1'"), 1);
    EXPECT_EQ(Sayi("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 55 AND CARI_KOD = 'ACL1'"), 1);
    // The opening of 1,000 plus the invoice of 100. An opening booked twice would give 2,100.
    EXPECT_EQ(Bakiye("ACL1", TDateTime(), TDateTime()).Bakiye, Currency(1100));
    // The credit opening of the EUR account, its rate stored as local currency per unit.
    auto e2 = bul(yeniden, "ACL2");
    EXPECT_EQ(e2->BakiyeTipi, CariAcilisFisi::btAlacakli);
    EXPECT_EQ(e2->AcilisTutari, Currency(1500));
    EXPECT_DOUBLE_EQ(e2->DovizKuru, 30);
    EXPECT_EQ(
        Deger(Db(), "SELECT FIRST 1 DOVIZ_KURU FROM ISLEMLISTE WHERE ISLEM_KODU = 55 AND CARI_KOD = 'ACL2'")
            .replace(',', '.')
            .toDouble(),
        30.0);
    EXPECT_EQ(Bakiye("ACL2", TDateTime(), TDateTime()).Bakiye, Currency(-1500));

    // Zeroed: the account loses its opening document.
    for (auto& s : yeniden)
        if (s.CariKodu == "ACL1") {
            // Amount and balance type are cleared together, as a row without a type but with an
            // amount is one the check refuses. The other rows are unmarked, which leaves ACL1 as
            // the one row to rewrite.
            s.AcilisTutari = Currency();
            s.BakiyeTipi = CariAcilisFisi::btYok;
            s.Degisti = true;
        } else {
            s.Degisti = false;
        }
    CariAcilisFisi::AcilislariKaydet(Db(), *fSayac, yeniden, t2, 2024);
    EXPECT_EQ(Sayi("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_KODU = 55 AND CARI_KOD = 'ACL1'"), 0);
    // With no document date given, the opening falls on 1 January of the working year.
    EXPECT_EQ(CariAcilisFisi::BelgeTarihi(TDateTime(), 2024).value, Gun(2024, 1, 1).value);
}

TEST_F(CariRapor, ValuationAtTwoRatesBooksTheDifferenceOnceWithOneVoucher) {
    // The fixture's own chain is built with a null journal, so this case makes a chain with one in
    // order to count vouchers. The journal is declared first because the chain is given its
    // address; it is then destroyed after the chain.
    TSahteYevmiye yevmiye;
    OrtakIslemler::TBelgeZinciri zincir(Db(), *fSayac, &yevmiye);
    Hesap("DEG1", QString(), EUR);
    // The one movement that counts: 100 EUR booked at 1,000 local, thus at a rate of 10.
    Kaydet({13, "E-1", Gun(2024, 3, 1), "DEG1", Currency(1000), {}, Currency(100), {}, EUR, 1});
    // Rows after the date, deleted and integrated ones do not count.
    Kaydet({13, "E-2", Gun(2024, 5, 1), "DEG1", Currency(50), {}, Currency(5), {}, EUR, 1});
    // Code 66 is how a deleted document is stored. The next one is ordinary except for its
    // integration id, 77. If either counted, the balance would no longer be 1,000 against 100 EUR.
    Kaydet({66, "E-3", Gun(2024, 3, 2), "DEG1", Currency(70), {}, Currency(7), {}, EUR, 1});
    Kaydet({13, "E-4", Gun(2024, 3, 2), "DEG1", Currency(90), {}, Currency(9), {}, EUR, 1, 77});

    CariDegerleme::TDegerlemeBasligi b;
    b.Tarih = Gun(2024, 3, 31);
    b.BelgeNo = "DGR-1";
    b.DovizCinsi = EUR;
    b.DovizKuru = 12.3456;
    b.GelirKodu = "646";
    b.GiderKodu = "656";
    EXPECT_EQ(CariDegerleme::HesaplamaKontrol(b), "");
    auto satirlar = CariDegerleme::KurFarkiHesapla(Db(), b);
    auto bul = [](std::vector<CariDegerleme::TDegerlemeSatiri>& S) {
        return std::find_if(S.begin(), S.end(), [](auto& s) { return s.CariKodu == "DEG1"; });
    };
    auto s = bul(satirlar);
    ASSERT_NE(s, satirlar.end());
    EXPECT_EQ(s->Bakiye, Currency(1000));
    EXPECT_EQ(s->BakiyeDoviz, Currency(100));
    // 100 EUR at 12.3456 is 1,234.56, which is 234.56 above the booked 1,000. Gain and loss have
    // separate fields, and the one that does not apply stays zero.
    EXPECT_EQ(s->KurFarkiGeliri, Currency::fromDouble(234.56));
    EXPECT_EQ(s->KurFarkiGideri, Currency());
    // The save leaves its document id in b. The later calculation with the same header relies on
    // that to recognise its own rows, and the later save to rewrite this document.
    const int id = CariDegerleme::DegerlemeKaydet(Db(), zincir, b, satirlar);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Bakiye("DEG1", TDateTime(), Gun(2024, 3, 31)).Bakiye, Currency::fromDouble(1234.56));

    // The same valuation at 9.5: its own rows are left out, so the loss is 50.00 against the
    // balance before it, and the account ends at 950.00 with one voucher.
    b.DovizKuru = 9.5;
    // 100 EUR at 9.5 is 950, compared with 1,000 and not with the 1,234.56 the account shows now.
    // If the earlier valuation rows stayed in, the loss would come out as 284.56.
    satirlar = CariDegerleme::KurFarkiHesapla(Db(), b);
    s = bul(satirlar);
    EXPECT_EQ(s->KurFarkiGeliri, Currency());
    EXPECT_EQ(s->KurFarkiGideri, Currency(50));
    EXPECT_EQ(CariDegerleme::DegerlemeKaydet(Db(), zincir, b, satirlar), id);
    EXPECT_EQ(Bakiye("DEG1", TDateTime(), Gun(2024, 3, 31)).Bakiye, Currency(950));
    // The second save goes to the same document, so its voucher has to replace the first.
    EXPECT_EQ(Sayi(QString("SELECT COUNT(*) FROM MUHFISLISTE WHERE ISLEM_ID = %1").arg(id)), 1);
    // Two rows carry the account code: the account row itself and the income or expense row facing
    // it. Four would mean that the rows of the first valuation were left behind.
    EXPECT_EQ(
        Sayi(QString("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1 AND CARI_KOD = 'DEG1'").arg(id)), 2);
    // The facing row has TABLO_KODU 6, the expense code from the header and the loss on its debit
    // side. The account row takes the 50 as a credit, which brings 1,000 down to 950.
    EXPECT_EQ(
        Deger(Db(), QString("SELECT TABLO_KODU || '/' || GELIR_GIDER_KOD || '/' || BORC FROM ISLEMLER WHERE "
                            "ISLEM_ID = %1 AND CARI_KOD = 'DEG1' AND TABLO_KODU <> 1")
                        .arg(id)),
        "6/656/50.0000");
    // A second, new valuation at 9.5 books nothing more.
    CariDegerleme::TDegerlemeBasligi b2 = b;
    // An id of -1 makes the header a new document, so no rows are left out. The loss already
    // booked counts, the balance is 950, and 100 EUR at 9.5 is 950 too, so no difference remains.
    b2.IslemID = -1;
    auto ikinci = CariDegerleme::KurFarkiHesapla(Db(), b2);
    EXPECT_EQ(bul(ikinci)->KurFarkiGeliri + bul(ikinci)->KurFarkiGideri, Currency());

    // A credit balance at 12: -1,200.00 against -1,000.00 is a loss of 200.00.
    CariDegerleme::TDegerlemeSatiri k{"X", "", EUR, Currency(-1000), Currency(-100), {}, {}};
    CariDegerleme::FarkHesapla(k, 12);
    EXPECT_EQ(k.KurFarkiGideri, Currency(200));

    // Loaded back, a row whose account is gone is reported and kept.
    Calistir(Db(),
             {QString("UPDATE ISLEMLER SET CARI_KOD = 'YOK-HESAP' WHERE ISLEM_ID = %1 AND TABLO_KODU = 1 AND "
                      "CARI_KOD = 'DEG1'")
                  .arg(id)});
    CariDegerleme::TDegerlemeBasligi y;
    std::vector<CariDegerleme::TDegerlemeSatiri> ys;
    QStringList yok;
    // Header, rows and the list of unknown accounts are all filled from the saved document. The
    // direct UPDATE above changed the code on the account row alone, so that row now names an
    // account with no card.
    ASSERT_TRUE(CariDegerleme::DegerlemeYukle(Db(), id, y, ys, &yok));
    EXPECT_EQ(yok, QStringList{"YOK-HESAP"});
    EXPECT_DOUBLE_EQ(y.DovizKuru, 9.5);
    EXPECT_EQ(y.GiderKodu, "656");
    EXPECT_TRUE(std::any_of(ys.begin(), ys.end(),
                            [](auto& r) { return r.HesapBulunamadi && r.CariKodu == "YOK-HESAP"; }));

    // The check returns the label of the field that is missing. The code is put back before the
    // next check, so that there the empty row list is the one thing wrong.
    b.GiderKodu.clear();
    EXPECT_EQ(CariDegerleme::KayitKontrol(b, satirlar), "Kur Farkı Gider Hesabı");
    b.GiderKodu = "656";
    EXPECT_EQ(CariDegerleme::KayitKontrol(b, {}), CariDegerleme::BosKayitMesaji);
}

// The expected balances at the end date: GRP1 has 1,500 - 500 carried, + 1,200 sold, - 100
// collected, so 2,100. GRP2 has a purchase and its payment that cancel out, plus 30. The reports,
// which add up rows in their own way, must reach the same figures as Bakiye.
TEST_F(CariRapor, GroupMovementsAndPurchasesSalesPaymentsAgreeWithTheBalances) {
    Hesap("GRP1", "GRUP-R");
    Hesap("GRP2", "GRUP-R");
    Hesap("GRPX", "GRUP-BASKA");
    Kaydet({13, "G-0", Gun(2024, 1, 5), "GRP1", Currency(1500), {}});
    Kaydet({52, "G-00", Gun(2024, 1, 6), "GRP1", {}, Currency(500)});
    Fatura(13, "SF-1", Gun(2024, 2, 10), "GRP1", Currency(1000), Currency(200), 2);
    Fatura(11, "AF-1", Gun(2024, 2, 11), "GRP2", Currency(400), Currency(80), 3, true);
    Kaydet({0, "AD-1", Gun(2024, 2, 12), "GRP2", Currency(30), {}}); // a credit note: a collection
    Kaydet({66, "SIL", Gun(2024, 2, 13), "GRP1", Currency(999), {}});
    Kaydet({13, "X-1", Gun(2024, 2, 13), "GRPX", Currency(777), {}});
    // On the end date itself: the current balance counts it.
    Kaydet({52, "T-SON", Gun(2024, 2, 29), "GRP1", {}, Currency(100)});

    const TDateTime t1 = Gun(2024, 2, 1), t2 = Gun(2024, 2, 29);
    CariRaporlari::TGrupHareketFiltresi f{"GRUP-R", t1, t2, {}, {}};
    auto g = CariRaporlari::GrupHareketleriniDoldur(Db(), f);
    // Each row overwrites the running balance kept for its account, so the last one remains. This
    // relies on the rows of an account arriving in the order in which the balance runs.
    std::map<QString, Currency> son;
    int devir = 0, stok = 0;
    for (const auto& s : g) {
        son[s.HesapKodu] = s.BakiyeTutari;
        devir += s.Devir;
        stok += s.TabloKodu == 3;
        EXPECT_NE(s.HesapKodu, "GRPX");
        EXPECT_NE(s.BelgeNo, "SIL");
    }
    EXPECT_EQ(devir, 1); // GRP2 had nothing before the period
    ASSERT_FALSE(g.empty());
    EXPECT_TRUE(g.front().Devir);
    // The 1,500 debit and 500 credit before the period are netted into one carried row on the
    // debit side.
    EXPECT_EQ(g.front().Borc, Currency(1000));
    EXPECT_EQ(stok, 2);
    // The sales invoice by its line, the cash purchase by its line and its account row.
    EXPECT_EQ(std::count_if(g.begin(), g.end(), [](auto& s) { return s.BelgeNo == "SF-1"; }), 1);
    EXPECT_EQ(std::count_if(g.begin(), g.end(), [](auto& s) { return s.BelgeNo == "AF-1"; }), 2);
    auto sf = std::find_if(g.begin(), g.end(), [](auto& s) { return s.BelgeNo == "SF-1"; });
    // SF-1 was not saved as paid at once, but Fatura gives it a due date equal to its invoice
    // date, and the report is expected to show PesinMetni for it.
    EXPECT_EQ(sf->Vade, CariRaporlari::PesinMetni);
    // The row comes from the stock line, stored as a credit of 1,000 net. The report has to show
    // it from the account's side and with VAT, as a debit of 1,200. The unit price with VAT is
    // then 1,200 / 2 = 600.
    EXPECT_EQ(sf->Borc, Currency(1200));
    EXPECT_DOUBLE_EQ(sf->Miktar, 2);
    EXPECT_DOUBLE_EQ(sf->FiyatDahil, 600);
    // The start is left open because the running balance already contains the carried row: 2,100
    // for GRP1 and 30 for GRP2.
    for (const QString kod : {"GRP1", "GRP2"})
        EXPECT_EQ(son[kod], Bakiye(kod, TDateTime(), t2).Bakiye) << kod.toStdString();

    // One cache serves both calls below, so the second also shows that remembered balances do not
    // depend on the report rate.
    CariRaporlari::TCariBakiyeOnbellegi onbellek;
    // The same rate for every currency and day. The totals checked here are those of
    // local-currency accounts.
    auto kur = [](int, TDateTime) { return Currency(1); };
    auto t = CariRaporlari::GrupHesaplariniHazirla(Db(), f, kur, 2, onbellek);
    EXPECT_EQ(t.CariKodlar, (QStringList{"GRP1", "GRP2"}));
    EXPECT_EQ(t.TLHesaplariBakiyeToplami, Bakiye("GRP1", {}, t2).Bakiye + Bakiye("GRP2", {}, t2).Bakiye);
    // The balances are divided by the report rate: 2,130 at a rate of 2 is 1,065.
    EXPECT_EQ(t.TLHesaplariRaporKarsiligi * 2, t.TLHesaplariBakiyeToplami);
    EXPECT_FALSE(t.RaporKuruYok);
    // No report rate for the day: the balances stand, their report amounts are not the local ones.
    const auto kursuz = CariRaporlari::GrupHesaplariniHazirla(Db(), f, kur, 0, onbellek);
    // A rate of 0 stands for "no rate". It must raise the flag and leave the report amounts at
    // zero, not divide by it.
    EXPECT_TRUE(kursuz.RaporKuruYok);
    EXPECT_EQ(kursuz.TLHesaplariBakiyeToplami, t.TLHesaplariBakiyeToplami);
    EXPECT_EQ(kursuz.TLHesaplariRaporKarsiligi, Currency());
    EXPECT_EQ(kursuz.RaporDovizFarki, Currency());
    // The whole string, quotes included, is looked up as a group code. No account has that group,
    // so nothing comes back.
    EXPECT_TRUE(CariRaporlari::GrupHareketleriniDoldur(Db(), {"GRUP' OR '1'='1", {}, {}, {}, {}}).empty());

    // Sales per account of the same period: the one sales invoice of GRP1 at its total.
    const auto satislar = CariRaporlari::CariBazliSatislar(Db(), t1, t2);
    const auto s1 =
        std::find_if(satislar.begin(), satislar.end(), [](auto& s) { return s.CariKod == "GRP1"; });
    ASSERT_NE(s1, satislar.end());
    EXPECT_EQ(s1->Adet, 1);
    EXPECT_EQ(s1->GenelToplam, Currency(1200));
    // GRP2 has a purchase and a note in the period but no sale, so it gets no row, not even one of
    // zero.
    EXPECT_TRUE(std::none_of(satislar.begin(), satislar.end(), [](auto& s) { return s.CariKod == "GRP2"; }));

    // Purchases, sales and payments of the same period.
    CariRaporlari::TAlisOdemeFiltresi a{t1, t2};
    auto r = CariRaporlari::AlisOdemeRaporu(Db(), a);
    // Returns a copy of the row and dereferences the search result unchecked, so the code asked
    // for must be in the report.
    auto satir = [&](const QString& Kod) {
        return *std::find_if(r.begin(), r.end(), [&](auto& s) { return s.Kodu == Kod; });
    };
    const auto g1 = satir("GRP1"), g2 = satir("GRP2");
    for (const auto& s : {g1, g2}) {
        // The start date matters here, unlike in the group check: DevirBakiye is cut at t1 (1,000
        // for GRP1), while Bakiye still runs through t2 (2,100).
        const auto b = Bakiye(s.Kodu, t1, t2);
        EXPECT_EQ(s.Tutar("DEVIR_BAKIYE"), b.DevirBakiye) << s.Kodu.toStdString();
        EXPECT_EQ(s.Tutar("GUNCEL_BAKIYE"), b.Bakiye) << s.Kodu.toStdString();
    }
    EXPECT_EQ(g1.Tutar("SATIS_TUTAR"), Currency(1000));
    EXPECT_EQ(g1.Tutar("SATIS_KDV"), Currency(200));
    EXPECT_EQ(g1.Tutar("SONUC_SATIS_TOPLAMI"), Currency(1200));
    EXPECT_EQ(g2.Tutar("ALIS_KDV_DAHIL_NET"), Currency(480));
    // The note AD-1 appears twice by design: in a column of its own and in the collections total.
    EXPECT_EQ(g2.Tutar("ALACAK_DEKONTU"), Currency(30));
    EXPECT_EQ(g2.Tutar("SONUC_TAHSILAT_TOPLAMI"), Currency(30));
    // Without an end date the current balance counts everything.
    auto hepsi = CariRaporlari::AlisOdemeRaporu(Db(), {t1, {}});
    auto h1 = std::find_if(hepsi.begin(), hepsi.end(), [](auto& s) { return s.Kodu == "GRP1"; });
    EXPECT_EQ(h1->Tutar("GUNCEL_BAKIYE"), Bakiye("GRP1", {}, {}).Bakiye);
    // Both owe the firm: only credit balances leaves them out, only debit balances keeps them.
    auto alacakli = CariRaporlari::AlisOdemeRaporu(Db(), {t1, t2, false, true, false});
    EXPECT_TRUE(
        std::none_of(alacakli.begin(), alacakli.end(), [](auto& s) { return s.Kodu.startsWith("GRP"); }));
    auto borclu = CariRaporlari::AlisOdemeRaporu(Db(), {t1, t2, true, false, false});
    // GRP1 with 2,100, GRP2 with 30 and GRPX with 777. This report has no group filter, so GRPX
    // counts here.
    EXPECT_EQ(std::count_if(borclu.begin(), borclu.end(), [](auto& s) { return s.Kodu.startsWith("GRP"); }),
              3);
}

// Rows before the period make the carried-forward and the current balance only; an account without
// any row keeps out of the balance filter.
TEST_F(CariRapor, PurchasesSalesPaymentsCarryEarlierRowsForwardOnly) {
    Hesap("ONC1");
    Hesap("BOS1");
    // 300 net and 60 VAT, dated before the period, so the 360 may appear only as carried forward.
    Fatura(13, "ESKI-1", Gun(2024, 1, 10), "ONC1", Currency(300), Currency(60), 1);
    // A deleted document must stay out of the carried balance too, not just out of the period's
    // columns.
    Kaydet({66, "ESKI-SIL", Gun(2024, 1, 11), "ONC1", Currency(999), {}});
    const TDateTime t1 = Gun(2024, 3, 1), t2 = Gun(2024, 3, 31);
    const auto r = CariRaporlari::AlisOdemeRaporu(Db(), {t1, t2});
    const auto bul = [&](const char* Kod) {
        return std::find_if(r.begin(), r.end(), [&](auto& s) { return s.Kodu == Kod; });
    };
    // Both rows are checked for presence first, because the lines below dereference the search
    // results.
    ASSERT_NE(bul("ONC1"), r.end());
    ASSERT_NE(bul("BOS1"), r.end());
    const auto& o = *bul("ONC1");
    // Tells an account with movements from one without. A balance of zero alone could mean either.
    EXPECT_TRUE(o.GuncelBakiyeVar);
    EXPECT_EQ(o.Tutar("DEVIR_BAKIYE"), Currency(360));
    EXPECT_EQ(o.Tutar("GUNCEL_BAKIYE"), Currency(360));
    EXPECT_EQ(o.Tutar("GUNCEL_BAKIYE"), Bakiye("ONC1", t1, t2).Bakiye);
    // Nothing moved in the period, so the current balance less the carried one is zero.
    EXPECT_EQ(o.BakiyeFarki, Currency());
    EXPECT_EQ(o.Tutar("SATIS_TUTAR"), Currency());
    EXPECT_EQ(o.Tutar("SONUC_SATIS_TOPLAMI"), Currency());
    EXPECT_FALSE(bul("BOS1")->GuncelBakiyeVar);
    // Credit balances only: the debtor goes, the account without rows stays.
    const auto alacakli = CariRaporlari::AlisOdemeRaporu(Db(), {t1, t2, false, true, false});
    const auto var = [&](const char* Kod) {
        return std::any_of(alacakli.begin(), alacakli.end(), [&](auto& s) { return s.Kodu == Kod; });
    };
    EXPECT_FALSE(var("ONC1"));
    // BOS1 has no balance for the filter to judge, so it is kept although it is no creditor.
    EXPECT_TRUE(var("BOS1"));
}

TEST_F(CariRapor, TaxNumberFindsEveryAccountWithIt) {
    Hesap("VKN1", {}, 0, "1234567890");
    Hesap("VKN2", {}, 0, "1234567890");
    Hesap("VKN3", {}, 0, "9999999999");
    Kaydet({13, "V-0", Gun(2024, 1, 3), "VKN2", Currency(500), {}});
    // 100 units of currency against 3,000 local. The statement is expected to show the rate as
    // 3,000 / 100 = 30.
    Kaydet({13, "V-1", Gun(2024, 3, 1), "VKN1", Currency(3000), {}, Currency(100), {}, 1, 1});
    Kaydet({52, "V-2", Gun(2024, 3, 2), "VKN2", {}, Currency(200)});
    Kaydet({13, "V-3", Gun(2024, 3, 2), "VKN3", Currency(10), {}});
    Kaydet({66, "V-4", Gun(2024, 3, 3), "VKN1", Currency(10), {}});
    // The number is given with spaces around it, which must not prevent a match. The three rows
    // are the carried 500 of VKN2, then V-1 and V-2. V-3 has another tax number and V-4 is
    // deleted.
    auto e = CariRaporlari::VergiNoHareketleri(Db(), {" 1234567890 ", Gun(2024, 2, 1), {}, {}, {}});
    ASSERT_EQ(e.Satirlar.size(), 3u);
    EXPECT_TRUE(e.Satirlar[0].Devir);
    EXPECT_EQ(e.Satirlar[0].Borc, Currency(500));
    EXPECT_EQ(e.Satirlar[1].CariKod, "VKN1");
    EXPECT_DOUBLE_EQ(e.Satirlar[1].DovizKuru, 30);
    EXPECT_EQ(e.Satirlar[2].CariKod, "VKN2");
    // The balance runs on across all accounts with the number, not per account: 500 + 3,000 - 200.
    EXPECT_EQ(e.Satirlar[2].Bakiye, Currency(3300));
    // Without a start date there is no carried row, but V-0 is now listed itself, so the count is
    // three again.
    EXPECT_EQ(CariRaporlari::VergiNoHareketleri(Db(), {"1234567890", {}, {}, {}, {}}).Satirlar.size(), 3u);
    EXPECT_TRUE(CariRaporlari::VergiNoHareketleri(Db(), {"", {}, {}, {}, {}}).Satirlar.empty());
    EXPECT_TRUE(CariRaporlari::VergiNoHareketleri(Db(), {"1' OR '1'='1", {}, {}, {}, {}}).Satirlar.empty());
}

TEST_F(CariRapor, DormantAccountsAndLastSales) {
    Hesap("HRK1");
    Hesap("HRK2");
    Hesap("HRK3");
    Hesap("HRK4");
    Kaydet({13, "H-1", Gun(2024, 1, 10), "HRK1", Currency(10), {}});
    Kaydet({13, "H-2", Gun(2024, 6, 10), "HRK2", Currency(10), {}});
    Kaydet({66, "H-3", Gun(2024, 6, 11), "HRK1", Currency(10), {}});
    Kaydet({13, "H-4", Gun(2024, 7, 1), "HRK3", Currency(10), {}});
    const TDateTime bugun = Gun(2024, 6, 30);
    auto r = CariRaporlari::HareketGormeyenCariler(Db(), "H", bugun, Gun(2024, 6, 1));
    // Searches r by reference, so after r is reassigned below the same lambda looks in the new
    // list. Iterators obtained before that are no longer valid.
    auto var = [&](const QString& k) {
        return std::find_if(r.begin(), r.end(), [&](auto& s) { return s.Kodu == k; });
    };
    ASSERT_NE(var("HRK1"), r.end());
    EXPECT_EQ(var("HRK1")->SonTarih.value, Gun(2024, 1, 10).value); // the deleted row does not count
    // Days from 10 January to 30 June 2024, a leap year: 21 + 29 + 31 + 30 + 31 + 30 = 172.
    EXPECT_EQ(var("HRK1")->Fark, 172);
    EXPECT_EQ(var("HRK2"), r.end()); // one movement in the range
    // Its one movement is dated the day after bugun, and it is expected to stay off the list as
    // well.
    EXPECT_EQ(var("HRK3"), r.end());
    // Without a start every account of the state is listed, those that never moved first.
    r = CariRaporlari::HareketGormeyenCariler(Db(), "F", bugun);
    EXPECT_NE(var("HRK2"), r.end());
    EXPECT_TRUE(r.front().SonTarih.isEmpty());
    // An account without any movement has no last date to count from, and -1 marks that.
    EXPECT_EQ(var("HRK4")->Fark, -1);
    auto ss = CariRaporlari::SonSatisTarihleri(Db(), "H", bugun);
    EXPECT_TRUE(std::none_of(ss.begin(), ss.end(), [](auto& s) { return s.Kodu == "HRK3"; })); // after today
    auto h2 = std::find_if(ss.begin(), ss.end(), [](auto& s) { return s.Kodu == "HRK2"; });
    ASSERT_NE(h2, ss.end());
    // The month number of the last sale, June, and not a number of months passed.
    EXPECT_EQ(h2->Ay, 6);
}

TEST_F(CariRapor, DatedBalancesAnswerForTheDateAsked) {
    // A negative debit keeps its sign: -50 - 20 = -70. The account has no card yet, so the balance
    // has to come from the movements alone.
    Kaydet({13, "B-1", Gun(2024, 1, 10), "BKY1", Currency(-50), Currency(20)});
    Kaydet({13, "B-2", Gun(2024, 2, 10), "BKY1", Currency(100), {}});
    CariRaporlari::TCariBakiyeOnbellegi b;
    EXPECT_EQ(b.CariTarihliBakiye(Db(), "BKY1", Gun(2024, 1, 31)).Bakiye, Currency(-70));
    // The day asked for is included: -70 + 100 = 30. It is the same account on the same cache as
    // the line before, so an answer remembered without its date would give -70 again.
    EXPECT_EQ(b.CariTarihliBakiye(Db(), "BKY1", Gun(2024, 2, 10)).Bakiye, Currency(30));
    EXPECT_EQ(b.CariTarihliBakiye(Db(), "YOK", Gun(2024, 2, 10)).Bakiye, Currency());
    // The card is written only now because the search below goes by the title, which the movements
    // do not have.
    Hesap("BKY1");
    QString kod, unvan;
    // Lower case finds the upper-case title, and the code comes back as stored on the card.
    EXPECT_TRUE(CariRaporlari::CariKoduAra(Db(), "bky1 unvan", kod, unvan));
    EXPECT_EQ(kod, "BKY1");
    EXPECT_FALSE(CariRaporlari::CariKoduAra(Db(), "yok böyle", kod, unvan));
}

TEST_F(CariRapor, LawFileEventsComeAndGoWithTheAgenda) {
    Hesap("HUK1");
    auto k = HukukDosyalari::YeniDosya(Gun(2024, 5, 1));
    // A new file has its date but no account, and the check returns the label of the missing
    // field.
    EXPECT_EQ(HukukDosyalari::EksikAlan(k), "Cari Hesap");
    k.CariKodu = "HUK1";
    k.EsasNoYil = 2023;
    k.EsasNoNo = "145";
    // The save fills in k.ID and k.IslemID. The two are used differently: the file is found and
    // deleted by ID, while its events, agenda entry and attachments hang on IslemID.
    ASSERT_GT(HukukDosyalari::DosyaKaydet(Db(), *fSayac, k), 0);
    const int islem = k.IslemID;
    ASSERT_GT(islem, 0);
    // A new IslemID at the second save would cut the file off from everything attached under the
    // old one.
    HukukDosyalari::DosyaKaydet(Db(), *fSayac, k);
    EXPECT_EQ(k.IslemID, islem); // kept at the second save
    auto liste = HukukDosyalari::HukukDosyalariListesi(Db(), {});
    auto l = std::find_if(liste.begin(), liste.end(), [&](auto& s) { return s.Kayit.ID == k.ID; });
    ASSERT_NE(l, liste.end());
    EXPECT_EQ(l->EsasNo, "2023/145");
    EXPECT_EQ(l->CariUnvani, "HUK1 UNVAN");

    // The subject and text of the agenda entry. Every event call below takes them, since saving or
    // deleting an event may rewrite the entry.
    const QString baslik = HukukDosyalari::KonuBasligi("HUK1 UNVAN", k),
                  metin = HukukDosyalari::GelenAciklama(k);
    auto o = HukukDosyalari::YeniOlay(islem, Gun(2024, 5, 1));
    o.Hatirlatma = true;
    o.HatirlatmaZamani = "1 Gün Önce";
    // Day and hour are separate fields of the event; the agenda start joins them into 10.05.2024
    // 14:30:00.
    o.VadeTarihi = Gun(2024, 5, 10);
    o.VadeSaati = DateTimeUtils::EncodeTime(14, 30, 0, 0);
    o.OlayTuru = 8;
    HukukDosyalari::OlayKaydet(Db(), o, baslik, metin);
    // KAYNAK = 3 narrows the count to the agenda entries that come from law files.
    const QString ajanda =
        QString("SELECT COUNT(*) FROM AJANDA WHERE ISLEM_ID = %1 AND KAYNAK = 3").arg(islem);
    EXPECT_EQ(Sayi(ajanda), 1);
    EXPECT_EQ(
        Sayi(QString("SELECT REMINDERMINUTES FROM AJANDA WHERE ISLEM_ID = %1 AND KAYNAK = 3").arg(islem)),
        1440);
    EXPECT_EQ(Deger(Db(), QString("SELECT START1 FROM AJANDA WHERE ISLEM_ID = %1 AND KAYNAK = 3").arg(islem)),
              "10.05.2024 14:30:00");
    // A second reminder event rewrites the file's one entry; "15 Dk Önce" is 15 minutes.
    auto o2 = o;
    // An ID of 0 makes the save add a new event. With the copied ID it would overwrite the first,
    // and there would be no earlier reminder to fall back to.
    o2.ID = 0;
    o2.HatirlatmaZamani = "15 Dk Önce";
    HukukDosyalari::OlayKaydet(Db(), o2, baslik, metin);
    EXPECT_EQ(Sayi(ajanda), 1);
    EXPECT_EQ(
        Sayi(QString("SELECT REMINDERMINUTES FROM AJANDA WHERE ISLEM_ID = %1 AND KAYNAK = 3").arg(islem)),
        15);
    // The latest edited without its reminder: the entry goes back to the earlier one.
    o2.Hatirlatma = false;
    HukukDosyalari::OlayKaydet(Db(), o2, baslik, metin);
    EXPECT_EQ(
        Sayi(QString("SELECT REMINDERMINUTES FROM AJANDA WHERE ISLEM_ID = %1 AND KAYNAK = 3").arg(islem)),
        1440);
    // The reminder is switched on again so that the deletion below starts with o2 holding the
    // entry.
    o2.Hatirlatma = true;
    HukukDosyalari::OlayKaydet(Db(), o2, baslik, metin);
    // Deleting the latest falls back to the earlier reminder; deleting that leaves no entry.
    HukukDosyalari::OlaySil(Db(), o2.ID, baslik, metin);
    EXPECT_EQ(
        Sayi(QString("SELECT REMINDERMINUTES FROM AJANDA WHERE ISLEM_ID = %1 AND KAYNAK = 3").arg(islem)),
        1440);
    HukukDosyalari::OlaySil(Db(), o.ID, baslik, metin);
    EXPECT_EQ(Sayi(ajanda), 0);
    EXPECT_TRUE(HukukDosyalari::OlaylariListele(Db(), islem).empty());
    // Seven days of 1,440 minutes.
    EXPECT_EQ(HukukDosyalari::HatirlatmaDakikasi("1 Hafta Önce"), 10080);
    // One list of kinds for the dialog and the grid.
    EXPECT_EQ(HukukDosyalari::SecenekMetni(HukukDosyalari::OlayTurleri(), 0), "Giden İhtar");

    // Deleting the file takes its events, attachments and reminder along.
    o.ID = 0;
    HukukDosyalari::OlayKaydet(Db(), o, baslik, metin);
    Calistir(Db(),
             {QString("INSERT INTO DOSYALAR (DOSYA_ADI, ISLEM_TURU, ISLEM_ID) VALUES ('ek.pdf', 136, %1)")
                  .arg(islem)});
    // Called with the file's ID, although the rows that must go with it are stored under its
    // IslemID.
    EXPECT_TRUE(HukukDosyalari::DosyaSil(Db(), k.ID));
    EXPECT_EQ(Sayi(ajanda), 0);
    EXPECT_EQ(Sayi(QString("SELECT COUNT(*) FROM CARI_HUKUK_OLAYLAR WHERE ISLEM_ID = %1").arg(islem)), 0);
    EXPECT_EQ(
        Sayi(QString("SELECT COUNT(*) FROM DOSYALAR WHERE ISLEM_TURU = 136 AND ISLEM_ID = %1").arg(islem)),
        0);
}

TEST_F(CariRapor, CustomerViewAndFileList) {
    Hesap("CRM1", "GRUP-CRM", EUR);
    Hesap("CRM2", "GRUP-CRM");
    // Fatura sets no currency, so these amounts are local even though the account is in EUR.
    Fatura(13, "C-1", Gun(2024, 4, 1), "CRM1", Currency(1000), Currency(0), 2);
    Fatura(13, "C-2", Gun(2024, 4, 2), "CRM1", Currency(500), Currency(0), 3);
    Kaydet({13, "C-3", Gun(2024, 4, 2), "CRM2", Currency(3000), {}});
    auto ist = CRMMusteriYonetimi::IstatistikleriHazirla(Db(), "CRM1", Gun(2024, 4, 1), Gun(2024, 4, 30));
    ASSERT_EQ(ist.size(), 6u);
    EXPECT_EQ(ist[0].Cari, Currency(1500));
    // The general figure is not limited to this account, so only a lower bound is checked.
    EXPECT_GE(ist[0].Genel, Currency(1500));
    EXPECT_EQ(ist[3].Oran, 0.0);
    auto urun = CRMMusteriYonetimi::UrunleriHazirla(Db(), false, "CRM1", {}, {});
    // Both invoices sell STK1, so they join into one product row of 2 + 3 = 5. C-3 has no stock
    // line and belongs to another account.
    ASSERT_EQ(urun.size(), 1u);
    EXPECT_DOUBLE_EQ(urun[0].Miktar, 5);
    // The viewed EUR account at 30: a TL member's 3,000 is 100.
    auto g =
        CRMMusteriYonetimi::GrupBakiyeleriniHazirla(Db(), "GRUP-CRM", {}, EUR, 30, [](int) { return 30.0; });
    auto c2 = std::find_if(g.begin(), g.end(), [](auto& s) { return s.HesapKodu == "CRM2"; });
    ASSERT_NE(c2, g.end());
    EXPECT_EQ(c2->BakiyeKarsiligi, Currency(100));
    EXPECT_TRUE(CRMMusteriYonetimi::GrupBakiyeleriniHazirla(Db(), "", {}, EUR, 30, {}).empty());
    EXPECT_EQ(CRMMusteriYonetimi::EpostaAdresi("a@b.com").toString(), "mailto:a@b.com");
    // In a mailto address a question mark starts extra fields for the mail program, here a file to
    // attach. Such text is refused as a whole instead of being cut short.
    EXPECT_TRUE(CRMMusteriYonetimi::EpostaAdresi("a@b.com?attach=/etc/passwd").isEmpty());
    // An address typed without a scheme gets http. The two after it bring schemes of their own
    // that are not web addresses and give an empty result.
    EXPECT_EQ(CRMMusteriYonetimi::WebAdresi("www.ornek.com.tr").scheme(), "http");
    EXPECT_TRUE(CRMMusteriYonetimi::WebAdresi("file:///etc/passwd").isEmpty());
    EXPECT_TRUE(CRMMusteriYonetimi::WebAdresi("javascript:alert(1)").isEmpty());

    // The general file list filters by both dates.
    Calistir(Db(), {"DELETE FROM DOSYALAR WHERE DOSYA_ADI IN ('liste-a.pdf', 'liste-b.pdf')"});
    Calistir(Db(), {"INSERT INTO DOSYALAR (DOSYA_ADI, EKLEME_TARIHI, BELGE_TARIHI, ISLEM_TURU) VALUES "
                    "('liste-a.pdf', '2031-01-05', '2031-01-01', 124)",
                    "INSERT INTO DOSYALAR (DOSYA_ADI, EKLEME_TARIHI, BELGE_TARIHI, ISLEM_TURU) VALUES "
                    "('liste-b.pdf', '2031-02-05', '2030-12-01', 124)"});
    DosyaYonetimiListesi::TDosyaListeFiltresi f;
    // The dates lie in 2031 so that the exact counts are not disturbed by other rows. Both files
    // were added after this day.
    f.Ekleme1 = Gun(2031, 1, 1);
    auto d = DosyaYonetimiListesi::DosyaListesi(Db(), f);
    ASSERT_EQ(d.size(), 2);
    // The two filters apply together: liste-b.pdf was added in range, but its document date of 1
    // December 2030 is too early.
    f.Belge1 = Gun(2031, 1, 1);
    d = DosyaYonetimiListesi::DosyaListesi(Db(), f);
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(d[0].DosyaAdi, "liste-a.pdf");
}

} // namespace
