// The current-account list, its detailed statement, the reconciliation records and the list's
// maintenance operations, on movements written by real saves of the document save chain.
#include "modules/accounts/CariListesi.h"
#include "modules/accounts/CariDetayliHareketler.h"
#include "modules/accounts/CariListeIslemleri.h"
#include "modules/accounts/Mutabakatlar.h"
#include "modules/common/Bakiyeler.h"
#include "tests/modules/accounts/CariOrtami.h"

#include <QDir>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

using namespace CariTest;

// Fixture for the database cases. Accounts are written with plain SQL, while movements and
// invoices go through the save chain, so the list and the statements read rows as a real save
// leaves them. Cases use their own code prefixes (L1-, L2- and so on) and look for those in their
// queries.
class CariListesiTest : public TCariTesti {
protected:
    // The firm-year is the suite's: each case starts without the accounts, groups, movements,
    // reconciliations, stored files and chart accounts an earlier one typed in.
    void SetUp() override {
        TCariTesti::SetUp();
        // LOG, CARI_ADRES, CARI_HUKUK_DOSYA and ITHALAT_IHRACAT are not emptied here. A case that
        // counts rows in one of them has to clear its own rows first, as the bulk deletion case
        // does.
        BelgeTest::Calistir(Db(),
                            {QStringLiteral("DELETE FROM MUTABAKAT"), QStringLiteral("DELETE FROM ISLEMLER"),
                             QStringLiteral("DELETE FROM ISLEMLISTE"), QStringLiteral("DELETE FROM GRUPLAR"),
                             QStringLiteral("DELETE FROM CARI"), QStringLiteral("DELETE FROM DOSYALAR"),
                             QStringLiteral("DELETE FROM HESAPPLANI")});
    }
    // The values are spliced into the SQL text, so a code or title with a single quote would break
    // the statement. A currency above 0 also sets ORJINAL_DOVIZ, which makes the account a
    // foreign-currency one.
    void Cari(const QString& Kod, const QString& Unvan, int HesapTipi = 0, const QString& Grup = {},
              int DovizCinsi = 0, const QString& Pasif = QStringLiteral("F")) {
        BelgeTest::Calistir(Db(),
                            {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, GRUP_KODU, "
                                            "DOVIZ_CINSI, ORJINAL_DOVIZ, PASIF) VALUES ('%1', '%2', %3, "
                                            "'%4', %5, %6, '%7')")
                                 .arg(Kod, Unvan)
                                 .arg(HesapTipi)
                                 .arg(Grup)
                                 .arg(DovizCinsi)
                                 .arg(DovizCinsi > 0 ? 1 : 0)
                                 .arg(Pasif)});
    }
    // Saves one movement and returns the result of Kaydet, which the detailed statement case uses
    // as the ISLEM_ID of the row. Amounts left out stay at the empty Currency, so a plain debit
    // passes {} for the credit and the other way round.
    int Hareket(const QString& Kod, TDateTime Tarih, Currency Borc, Currency Alacak, int IslemKodu = 52,
                Currency BorcDoviz = {}, Currency AlacakDoviz = {}, int DovizCinsi = 0) {
        THareket h;
        h.IslemKodu = IslemKodu;
        // The counter is shared with Fatura, so no two documents of one case get the same number,
        // even across the H and F prefixes.
        h.BelgeNo = QStringLiteral("H%1").arg(++fSayi);
        h.Tarih = Tarih;
        h.CariKod = Kod;
        h.Borc = Borc;
        h.Alacak = Alacak;
        h.BorcDoviz = BorcDoviz;
        h.AlacakDoviz = AlacakDoviz;
        h.DovizCinsi = DovizCinsi;
        // Follows the same rule as the account insert: a currency above 0 marks the movement as a
        // foreign-currency one.
        h.OrjinalDoviz = DovizCinsi > 0 ? 1 : 0;
        return Kaydet(h);
    }
    // A sales (13) or purchase (11) invoice: its current-account row and one stock line per
    // amount, each line's total with 20 % VAT.
    int Fatura(const QString& Kod, TDateTime Tarih, int IslemKodu, const std::vector<Currency>& Tutarlar,
               const QString& Kod2 = {}) {
        using namespace OrtakIslemler;
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = IslemKodu;
        b.Baslik.BELGE_NO = QStringLiteral("F%1").arg(++fSayi);
        b.Baslik.TARIH = Tarih;
        b.Baslik.CARI_KOD = Kod;
        Currency toplam;
        // Decides the side of every row. On a sale the stock line takes the outgoing quantity and
        // a credit while the account row takes the debit; on a purchase all of these are mirrored.
        const bool satis = IslemKodu == 13 || IslemKodu == 12;
        for (size_t i = 0; i < Tutarlar.size(); ++i) {
            TIslemKaydi s;
            IslemKaydiTemizle(s);
            s.ISLEM_KODU = IslemKodu;
            s.TABLO_KODU = 3;
            s.TARIH = Tarih;
            s.BELGE_NO = b.Baslik.BELGE_NO;
            s.CARI_KOD = Kod;
            // Stock codes count from STK0 while quantities count from 1, so the third amount
            // becomes STK2 with quantity 3. The unit price checks of the detailed statement rely
            // on this.
            s.STOK_KOD = QStringLiteral("STK%1").arg(i);
            (satis ? s.CIKAN_MIKTAR : s.GIREN_MIKTAR) = double(i + 1);
            s.TOPLAM = Tutarlar[i];
            // One fifth of the raw value is the 20 % VAT: an amount of 100 gives 20 VAT and a line
            // total of 120.
            s.KDV_TUTAR = Currency::fromRaw(Tutarlar[i].raw() / 5);
            s.GENEL_TOPLAM = s.TOPLAM + s.KDV_TUTAR;
            (satis ? s.ALACAK : s.BORC) = s.TOPLAM;
            // The account row needs the gross sum, so it can only be filled after the loop: 100
            // and 50 give 120 + 60 = 180.
            toplam += s.GENEL_TOPLAM;
            b.Satirlar.push_back(s);
        }
        TIslemKaydi c;
        IslemKaydiTemizle(c);
        c.ISLEM_KODU = IslemKodu;
        c.TABLO_KODU = 1;
        c.TARIH = Tarih;
        c.BELGE_NO = b.Baslik.BELGE_NO;
        c.CARI_KOD = Kod;
        (satis ? c.BORC : c.ALACAK) = toplam;
        b.Satirlar.push_back(c);
        // The vector already holds its own copy of the account row, so the same variable can be
        // turned into the payment. Swapping debit and credit makes the payment cancel the invoice:
        // 12 debit against 12 credit leaves the account balance unchanged.
        if (!Kod2.isEmpty()) {
            // The cash payment of a cash invoice.
            c.KOD2 = Kod2;
            std::swap(c.BORC, c.ALACAK);
            b.Satirlar.push_back(c);
        }
        // The header carries the gross total too, the same figure as the account row.
        b.Baslik.TUTAR = toplam;
        return fZincir->BelgeKaydet(b);
    }
    // Reference balance for the cases. The list and both statement forms are compared with this
    // one calculation, so they must agree with it and not just with each other. An empty date is
    // passed for an end the case leaves open.
    OrtakIslemler::TDevirBakiyeBilgisi Bakiye(const QString& Kod, TDateTime T1, TDateTime T2) {
        OrtakIslemler::TDevirBakiyeBilgisi b;
        OrtakIslemler::CariDevirBakiyesi(Db(), Kod, -1, b, T1, T2);
        return b;
    }
    // Starts at 0 in each case because the test framework builds a new fixture object per case;
    // the numbers can repeat since SetUp has removed the earlier documents.
    int fSayi = 0;
};

// Builds one account for each balance state within group LG1: a debit (A), a credit (B), movements
// that cancel out (C), a currency balance (D) and an inactive account without movements (E). L1-X
// lies in another group and has to stay out of every result.
TEST_F(CariListesiTest, BakiyeSutunuHerHesabinBakiyesiVeGrupIleIsaretSuzer) {
    Cari(QStringLiteral("L1-A"), QStringLiteral("Ahmet Ticaret"), 0, QStringLiteral("LG1"));
    Cari(QStringLiteral("L1-B"), QStringLiteral("Bora Ltd"), 1, QStringLiteral("LG1"));
    Cari(QStringLiteral("L1-C"), QStringLiteral("Cem Kırtasiye"), 0, QStringLiteral("LG1"));
    Cari(QStringLiteral("L1-D"), QStringLiteral("Deniz Euro"), 0, QStringLiteral("LG1"), 2);
    Cari(QStringLiteral("L1-E"), QStringLiteral("Ece Pasif"), 0, QStringLiteral("LG1"), 0,
         QStringLiteral("T"));
    Cari(QStringLiteral("L1-X"), QStringLiteral("Başka Grup"), 0, QStringLiteral("LG2"));
    // With VAT the invoice debits 180, and the credit of 30 below brings L1-A to 150.
    Fatura(QStringLiteral("L1-A"), Gun(2024, 2, 1), 13, {Currency(100), Currency(50)});
    Hareket(QStringLiteral("L1-A"), Gun(2024, 3, 1), {}, Currency(30));
    Hareket(QStringLiteral("L1-B"), Gun(2024, 3, 2), {}, Currency::fromDouble(75.5));
    Hareket(QStringLiteral("L1-C"), Gun(2024, 3, 3), Currency(40), {});
    Hareket(QStringLiteral("L1-C"), Gun(2024, 3, 4), {}, Currency(40));
    // Local and currency amounts differ on purpose, 350 against 10, so a mix-up of the two
    // balances shows in the checks below.
    Hareket(QStringLiteral("L1-D"), Gun(2024, 3, 5), Currency(350), {}, 52, Currency(10), {}, 2);
    Hareket(QStringLiteral("L1-A"), Gun(2025, 1, 5), Currency(999), {}); // after the balance date
    Hareket(QStringLiteral("L1-X"), Gun(2024, 3, 6), Currency(1), {});

    CariListesi::TListeSecenekleri s;
    s.GrupKodlari = {QStringLiteral("LG1")};
    // The balance date lies before the 2025 movement of L1-A, which therefore must not enter the
    // balance but still counts as its last debit.
    s.BakiyeTarihi = Gun(2024, 12, 31);
    s.SonHareketler = true;
    auto liste = CariListesi::ListeHazirla(Db(), s);
    // Active accounts of the group only, in title order.
    QStringList kodlar;
    for (const auto& r : liste)
        kodlar << r.Kodu;
    EXPECT_EQ(kodlar, QStringList({"L1-A", "L1-B", "L1-C", "L1-D"}));
    for (const auto& r : liste) {
        // Local and currency balances are compared for each account, so an account whose currency
        // part is left out of the list query is caught as well.
        const auto b = Bakiye(r.Kodu, {}, Gun(2024, 12, 31));
        EXPECT_EQ(r.Bakiye, b.Bakiye) << r.Kodu.toStdString();
        EXPECT_EQ(r.BakiyeDoviz, b.BakiyeDoviz) << r.Kodu.toStdString();
        EXPECT_TRUE(r.BakiyeVar);
    }
    // 180 from the invoice less the 30 credit; with the movement of 2025 it would be 1149.
    EXPECT_EQ(liste[0].Bakiye, Currency(150));
    EXPECT_EQ(liste[0].SonBorcTarihi.value, Gun(2025, 1, 5).value); // the last movements ignore the date
    EXPECT_EQ(liste[0].SonAlacakTutari, Currency(30));
    // A foreign-currency account shows its currency balance in "Bakiye".
    EXPECT_EQ(liste[3].BakiyeOrjinal(), Currency(10));
    EXPECT_EQ(liste[3].Bakiye, Currency(350));
    // L1-B has account type 1 and a balance of -75.50. A credit balance is the normal side for
    // that type, so it is not reported as reversed.
    EXPECT_TRUE(CariListesi::TersBakiye(liste[1].HesapTipi, liste[1].Bakiye) == false);

    // Balance-state options, judged by the local balance.
    struct TDurum {
        // The four flags are copied into the list options one by one, and Beklenen holds the codes
        // expected in title order.
        bool Borc, Alacak, Bakiyesiz, IslemGormemis;
        QStringList Beklenen;
    };
    // Local balances at the date are A 150, B -75.50, C 0 and D 350. The states add up: asking for
    // debit and credit together returns A, B and D. The flag for accounts without movements
    // removes every account that has a balance value, even with the other three flags set.
    const TDurum durumlar[] = {
        {true, false, false, false, {"L1-A", "L1-D"}},
        {false, true, false, false, {"L1-B"}},
        {false, false, true, false, {"L1-C"}}, // debits and credits cancel out: 0
        {true, true, false, false, {"L1-A", "L1-B", "L1-D"}},
        {true, true, true, true, {}}, // every one has a balance value
    };
    for (const TDurum& d : durumlar) {
        // The options object is reused, so the group and the balance date set above hold for every
        // row of the table.
        s.BorcBakiyeliler = d.Borc;
        s.AlacakBakiyeliler = d.Alacak;
        s.Bakiyesizler = d.Bakiyesiz;
        s.SadeceIslemGormemis = d.IslemGormemis;
        // Hidden balance columns still filter by balance.
        s.BakiyelerGorunur = false;
        QStringList k;
        for (const auto& r : CariListesi::ListeHazirla(Db(), s))
            k << r.Kodu;
        // The streamed flags identify the failing table row in the test output.
        EXPECT_EQ(k, d.Beklenen) << d.Borc << d.Alacak << d.Bakiyesiz << d.IslemGormemis;
    }
    // Unused accounts and an account without movements.
    CariListesi::TListeSecenekleri p;
    p.Durum = CariListesi::drKullanilmayan;
    p.GrupKodlari = {QStringLiteral("LG1")};
    p.BakiyeTarihi = Gun(2024, 12, 31);
    p.SadeceIslemGormemis = true;
    liste = CariListesi::ListeHazirla(Db(), p);
    // An assertion and not an expectation, because the next checks index the first element.
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].Kodu, QStringLiteral("L1-E"));
    // No movement means no balance value at all. This differs from L1-C, whose movements cancel to
    // a real 0 and which therefore counts as an account with a balance.
    EXPECT_FALSE(liste[0].BakiyeVar);
    // An empty balance date is 31 December of the working year.
    p.BakiyeTarihi = {};
    // The working year is used only because the date was emptied just above; it then yields
    // 31.12.2024.
    p.Yil = 2024;
    EXPECT_EQ(CariListesi::BakiyeTarihi(p).value, Gun(2024, 12, 31).value);
}

TEST_F(CariListesiTest, AdlarGorunenSutunlaKatilirVeGrupKoduParametredir) {
    // Two groups share the code LG3 but differ in GRUP_TURU. The join has to pick type 1; without
    // that condition the account could appear twice or with the name of the other group.
    BelgeTest::Calistir(Db(),
                        {QStringLiteral("INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (1, "
                                        "'LG3', 'Toptancılar')"),
                         QStringLiteral("INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (5, "
                                        "'LG3', 'Bölge Adı Değil')")});
    Cari(QStringLiteral("L2-A"), QStringLiteral("Grup Üyesi"), 0, QStringLiteral("LG3"));
    CariListesi::TListeSecenekleri s;
    // The second code contains quotes and has to be compared as plain text. No account belongs to
    // a group of that name, so the result stays at the one account of LG3.
    s.GrupKodlari = {QStringLiteral("LG3"), QStringLiteral("x' OR '1'='1")};
    s.BakiyeTarihi = Gun(2024, 12, 31);
    s.Katilimlar.Grup = true;
    // The second entry is not a column of the account table. It has to be dropped from the extra
    // fields without making the query fail, which leaves exactly one field.
    s.EkAlanlar = {QStringLiteral("VERGI_DAIRESI"), QStringLiteral("1; DROP TABLE CARI")};
    auto l = CariListesi::ListeHazirla(Db(), s);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].GrupAdi, QStringLiteral("Toptancılar"));
    EXPECT_TRUE(l[0].EkAlanlar.contains(QStringLiteral("VERGI_DAIRESI")));
    EXPECT_EQ(l[0].EkAlanlar.size(), 1);
}

TEST(CariListesiKurallari, TersBakiyeGorunumDosyasiVeMetinler) {
    using CariListesi::TersBakiye;
    // The side that counts as reversed depends on the account type. Types 0, 6 and 8 are reversed
    // by a negative balance and type 1 by a positive one, while type 2 is not reversed by -5. A
    // zero balance of type 6 is not reversed.
    EXPECT_TRUE(TersBakiye(0, Currency(-1)));
    EXPECT_FALSE(TersBakiye(0, Currency(1)));
    EXPECT_TRUE(TersBakiye(1, Currency(1)));
    EXPECT_TRUE(TersBakiye(6, Currency(-1)));
    EXPECT_FALSE(TersBakiye(6, Currency()));
    EXPECT_FALSE(TersBakiye(2, Currency(-5)));
    EXPECT_TRUE(TersBakiye(8, Currency(-5)));
    EXPECT_EQ(CariListesi::LimitUyarisiMetni(QStringLiteral("2")), QStringLiteral("İrsaliyede"));
    EXPECT_EQ(CariListesi::HesapDurumuMetni(QStringLiteral("F")), QStringLiteral("Aktif"));
    EXPECT_EQ(CariListesi::HesapDurumuMetni(QString()), QStringLiteral("Pasif"));
    // A typed view name never leaves the folder.
    QTemporaryDir d;
    // The first three names carry path separators, as a relative path, an absolute path and with
    // backslashes. The last is an ordinary name with spaces and Turkish letters, which must give a
    // file in the same folder.
    for (const QString& ad : {QStringLiteral("../../.bashrc"), QStringLiteral("/etc/passwd"),
                              QStringLiteral("a\\..\\b"), QStringLiteral("Müşterilerden Alacaklar")}) {
        const QString yol = CariListesi::GorunumDosyasi(d.path(), QStringLiteral("TCari_Listesi"),
                                                        QStringLiteral("aGorunum"), ad);
        // Compares the parent folder of the result with the view folder. A separator left in the
        // name as a path step would change that parent.
        EXPECT_EQ(QFileInfo(yol).absolutePath(), QDir(d.path()).absolutePath()) << yol.toStdString();
        EXPECT_TRUE(yol.endsWith(QStringLiteral(".ini")));
    }
}

TEST_F(CariListesiTest, PostaEtiketleriIdleriParametreOlarakOkur) {
    // The accounts are inserted in the reverse of title order, so insertion order alone cannot
    // give the expected result.
    Cari(QStringLiteral("L3-B"), QStringLiteral("Zeynep"));
    Cari(QStringLiteral("L3-A"), QStringLiteral("Ayşe"));
    const QStringList idler =
        BelgeTest::Satirlar(Db(), QStringLiteral("SELECT ID FROM CARI WHERE KODU STARTING WITH "
                                                 "'L3-' ORDER BY KODU"));
    // An empty id list has to give an empty result, neither an error nor all accounts.
    EXPECT_TRUE(CariListesi::PostaEtiketleri(Db(), {}).empty());
    const auto e = CariListesi::PostaEtiketleri(Db(), {idler[0].toInt(), idler[1].toInt()});
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].value(QStringLiteral("UNVANI")).toString(), QStringLiteral("Ayşe"));
    // More ids than one statement takes: still every account once, in title order.
    QStringList ekle;
    // 37 and 620 have no common factor, so (i * 37) % 620 hits each number from 0 to 619 exactly
    // once in a shuffled order: i = 1 gives 0037 and i = 17 gives 629 % 620 = 0009. The four-digit
    // padding makes text order equal to number order.
    for (int i = 0; i < 620; ++i)
        ekle << QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('L3X%1', 'Posta %2')")
                    .arg(i)
                    .arg((i * 37) % 620, 4, 10, QLatin1Char('0'));
    BelgeTest::Calistir(Db(), ekle);
    // The ids are passed in descending order, a third order that matches neither the titles nor
    // the insertion.
    QList<int> cok;
    for (const QString& s :
         BelgeTest::Satirlar(Db(), QStringLiteral("SELECT ID FROM CARI WHERE KODU STARTING WITH "
                                                  "'L3X' ORDER BY ID DESC")))
        cok << s.toInt();
    const auto p = CariListesi::PostaEtiketleri(Db(), cok);
    ASSERT_EQ(p.size(), 620u);
    // Element i must be title number i. If the results of several statements were only appended to
    // each other, or an account were lost or repeated, the sequence would break at that point.
    for (size_t i = 0; i < p.size(); ++i)
        EXPECT_EQ(p[i].value(QStringLiteral("UNVANI")).toString(),
                  QStringLiteral("Posta %1").arg(int(i), 4, 10, QLatin1Char('0')));
}

// ---- the detailed statement ----------------------------------------------------------------

TEST_F(CariListesiTest, DetayliEkstreToplamlariBakiyelerIleAyni) {
    // The movements leave 500 + 720 - 96 - 250.10 = 873.90. The cash invoice adds 12 and takes 12
    // away, and the row recoded to 66 must not count.
    const QString k = QStringLiteral("L4-A");
    Cari(k, QStringLiteral("Detay Müşteri"));
    Hareket(k, Gun(2024, 1, 10), Currency(500), {});
    Fatura(k, Gun(2024, 2, 1), 13, {Currency(100), Currency(200), Currency(300)});
    Fatura(k, Gun(2024, 2, 15), 11, {Currency(80)});
    Fatura(k, Gun(2024, 3, 1), 13, {Currency(10)}, QStringLiteral("PeşinFatura"));
    Hareket(k, Gun(2024, 3, 10), {}, Currency::fromDouble(250.1));
    // The amount is large and unlike the others, so the totals would be visibly wrong if this row
    // were still included after its recoding.
    const int silinen = Hareket(k, Gun(2024, 3, 11), Currency(7777), {});
    BelgeTest::Calistir(
        Db(), {QStringLiteral("UPDATE ISLEMLER SET ISLEM_KODU = 66 WHERE ISLEM_ID = %1").arg(silinen)});

    // Three start dates: none, one after the first movement of 10.01.2024, and one before all
    // movements. The totals have to match the reference balance for each of them.
    for (const TDateTime bas : {TDateTime(), Gun(2024, 2, 1), Gun(2023, 1, 1)}) {
        CariDetayliHareketler::TFiltre f;
        // The trailing space is deliberate: the statement must still find the account.
        f.CariKodu = k + u' ';
        f.Tarih1 = bas;
        const auto b = Bakiye(k, bas, {});
        // "Detaylı": invoices by their lines, the last running balance is the balance.
        const auto a = CariDetayliHareketler::AyrintiliHazirla(Db(), f);
        ASSERT_FALSE(a.empty());
        Currency borc, alacak;
        for (const auto& s : a) {
            borc += s.Borc;
            alacak += s.Alacak;
            EXPECT_NE(s.IslemID, silinen);
        }
        // Sums over all rows, including a carried-forward one. Splitting an invoice into stock
        // lines must not change the total, which holds because the lines are shown with VAT: 120 +
        // 240 + 360 equals the 720 on the account row.
        EXPECT_EQ(borc - alacak, b.Bakiye) << bas.value;
        EXPECT_EQ(a.back().Bakiye, b.Bakiye);
        // Only a start date after the first movement carries a row forward.
        EXPECT_EQ(a.front().IslemTipi == -1, bas.value == Gun(2024, 2, 1).value);
        // "İçerik Detaylı": the carried-forward row carries the raw sums.
        const auto ic = CariDetayliHareketler::IcerikDetayliHazirla(Db(), f, QStringLiteral("Detay Müşteri"));
        Currency ib, ia;
        for (const auto& s : ic.Hareketler) {
            ib += s.Borc;
            ia += s.Alacak;
        }
        EXPECT_EQ(ib - ia, b.Bakiye);
        const auto& son = ic.Hareketler.back();
        // This form keeps the running balance in separate debit and credit columns, so their
        // difference gives the signed balance.
        EXPECT_EQ(son.BorcBakiye - son.AlacakBakiye, b.Bakiye);
        // The letter follows the sign of the balance: B for a positive one, otherwise A.
        EXPECT_EQ(son.BakiyeTipi, b.Bakiye > Currency() ? QStringLiteral("B") : QStringLiteral("A"));
    }
    // A new filter without dates, so there is no carried-forward row and the indexes below are
    // fixed: 0 the plain debit, 1 to 3 the first invoice, 4 the purchase, 5 and 6 the cash invoice
    // with its payment, 7 the last credit.
    CariDetayliHareketler::TFiltre f;
    f.CariKodu = k;
    const auto a = CariDetayliHareketler::AyrintiliHazirla(Db(), f);
    // 1 plain movement, 3 + 1 + 1 stock lines, the cash payment, the final credit.
    ASSERT_EQ(a.size(), 8u);
    EXPECT_EQ(a[1].TabloKodu, 3);
    // Gross amount of the first stock line, 100 + 20 VAT.
    EXPECT_EQ(a[1].Borc, Currency(120));
    EXPECT_EQ(a[1].Miktar, 1.0);
    EXPECT_EQ(a[3].FiyatDahil, 120.0); // 300 + 60 VAT over 3
    // 80 + 16 VAT. The stock line itself was saved with a debit, but the statement shows it from
    // the side of the account, where a purchase is a credit.
    EXPECT_EQ(a[4].Alacak, Currency(96));
    // A purchase line stores its quantity as incoming, a sales line as outgoing; the statement
    // shows both as a positive quantity.
    EXPECT_EQ(a[4].Miktar, 1.0);
    EXPECT_EQ(a[5].Borc, Currency(12));
    EXPECT_EQ(a[6].TabloKodu, 1); // the cash payment is a plain movement
    EXPECT_EQ(a[6].Alacak, Currency(12));
    const auto ic = CariDetayliHareketler::IcerikDetayliHazirla(Db(), f, {});
    // One detail per stock line, 3 + 1 + 1. In this form the stock lines stand beside the
    // movements and do not replace them.
    ASSERT_EQ(ic.Detaylar.size(), 5u);
    EXPECT_TRUE(ic.Detaylar[0].Aciklama.startsWith(QStringLiteral("STK0")));
}

TEST_F(CariListesiTest, DetayliEkstreEnAzCariKoduIster) {
    CariDetayliHareketler::TFiltre f;
    // A code of spaces only counts as no account chosen. A non-blank code is enough to go on,
    // without any dates; whether the account exists is not asked here.
    f.CariKodu = QStringLiteral("  ");
    EXPECT_EQ(CariDetayliHareketler::HazirlikEngeli(f), CariDetayliHareketler::CariSecilmediMesaji);
    f.CariKodu = QStringLiteral("X");
    EXPECT_TRUE(CariDetayliHareketler::HazirlikEngeli(f).isEmpty());
}

// ---- reconciliation records ----------------------------------------------------------------

TEST_F(CariListesiTest, MutabakatYiliBirIslemdeYenilenir) {
    // Goes through the whole cycle: load an untouched year, enter one month, save twice, reload
    // and compare, then fail a save.
    const QString k = QStringLiteral("L5-A");
    Cari(k, QStringLiteral("Mutabakat Müşteri"));
    Hareket(k, Gun(2024, 1, 10), {}, Currency::fromDouble(250.1));
    Hareket(k, Gun(2024, 2, 10), Currency(100), {});
    auto r = Mutabakatlar::MutabakatlariYukle(Db(), k, Mutabakatlar::mhCari, 2024);
    // A year without stored records still loads as twelve rows, one for each month, dated at the
    // month's end. February 2024 ends on the 29th, so the leap year is covered.
    ASSERT_EQ(r.size(), 12u);
    EXPECT_EQ(r[1].Tarih.value, Gun(2024, 2, 29).value);
    for (const auto& s : r) {
        EXPECT_EQ(s.Durum, Mutabakatlar::mdGirilmedi);
        EXPECT_FALSE(s.BakiyeVar);
    }
    // January holds only the credit of 250.10, so its balance is negative and the agreed amount is
    // entered with the same sign.
    r[0].Tutar = Currency::fromDouble(-250.1);
    r[0].Durum = Mutabakatlar::TutarDurumu(QStringLiteral("-250,10"));
    // Longer than the column is meant to hold; the save has to cut it to AciklamaUzunlugu and not
    // fail.
    r[0].Aciklama = QString(40, u'x');
    Mutabakatlar::MutabakatlariKaydet(Db(), k, Mutabakatlar::mhCari, 2024, r);
    // The second save has to replace the year. If it only added rows, the count below would be 24.
    Mutabakatlar::MutabakatlariKaydet(Db(), k, Mutabakatlar::mhCari, 2024, r);
    EXPECT_EQ(BelgeTest::Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM MUTABAKAT WHERE KOD = 'L5-A'")),
              QStringLiteral("12"));
    r = Mutabakatlar::MutabakatlariYukle(Db(), k, Mutabakatlar::mhCari, 2024);
    EXPECT_EQ(r[0].Durum, Mutabakatlar::mdGirildi);
    EXPECT_EQ(r[0].Fark, Currency()); // a credit of 250,10 entered as -250,10
    EXPECT_EQ(r[0].Aciklama.size(), Mutabakatlar::AciklamaUzunlugu);
    // Balances run on through the year: -250.10 from January plus the February debit of 100 gives
    // -150.10. No amount was entered for February, so the whole balance shows as the difference.
    EXPECT_EQ(r[1].Bakiye, Currency::fromDouble(-150.1));
    EXPECT_EQ(r[1].Fark, Currency::fromDouble(-150.1));
    EXPECT_EQ(Mutabakatlar::TutarDurumu(QStringLiteral("  ")), Mutabakatlar::mdGirilmedi);
    // A failing save leaves the stored year as it was.
    auto bozuk = r;
    // Only the sixth row has a date that cannot be stored. The rows around it are valid, so a save
    // without a transaction could leave part of a year behind, or none of it.
    bozuk[5].Tarih = TDateTime(-1e9);
    EXPECT_ANY_THROW(Mutabakatlar::MutabakatlariKaydet(Db(), k, Mutabakatlar::mhCari, 2024, bozuk));
    EXPECT_EQ(BelgeTest::Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM MUTABAKAT WHERE KOD = 'L5-A'")),
              QStringLiteral("12"));
}

TEST_F(CariListesiTest, DovizliHesapDovizBakiyesiyleMutabakatYapar) {
    const QString k = QStringLiteral("L5-B");
    Cari(k, QStringLiteral("Euro Müşteri"), 0, {}, 2);
    // The movement is worth 3500 in local money and 100 in the account's currency. Only a
    // reconciliation in the currency gives a difference of 0 for an entered 100.
    Hareket(k, Gun(2024, 4, 1), Currency(3500), {}, 52, Currency(100), {}, 2);
    auto r = Mutabakatlar::MutabakatlariYukle(Db(), k, Mutabakatlar::mhCari, 2024);
    // Months are indexed from 0, so index 3 is April, the month of the movement.
    r[3].Tutar = Currency(100);
    r[3].Durum = Mutabakatlar::mdGirildi;
    Mutabakatlar::MutabakatlariKaydet(Db(), k, Mutabakatlar::mhCari, 2024, r);
    r = Mutabakatlar::MutabakatlariYukle(Db(), k, Mutabakatlar::mhCari, 2024);
    EXPECT_EQ(r[3].Bakiye, Currency(100));
    EXPECT_EQ(r[3].Fark, Currency());
}

// ---- maintenance operations -----------------------------------------------------------------

TEST(CariListeIslemleriKurallari, SiradakiKod) {
    using CariListeIslemleri::SiradakiKod;
    // With true, the number comes back four digits wide after its prefix: C00009 becomes C0010 and
    // 00001 becomes 0002. With false, the six digits are kept, and an empty last code starts at
    // 000001.
    EXPECT_EQ(SiradakiKod(QStringLiteral("C00009"), true), QStringLiteral("C0010"));
    EXPECT_EQ(SiradakiKod(QStringLiteral("00001"), true), QStringLiteral("0002"));
    EXPECT_EQ(SiradakiKod(QString(), false), QStringLiteral("000001"));
    EXPECT_EQ(SiradakiKod(QStringLiteral("000001"), false), QStringLiteral("000002"));
    // The main account depends on the account type; type 7 has none, and callers have to expect an
    // empty text.
    EXPECT_EQ(CariListeIslemleri::AnaHesap(2), QStringLiteral("120"));
    EXPECT_TRUE(CariListeIslemleri::AnaHesap(7).isEmpty());
}

TEST_F(CariListesiTest, TopluSilmeHareketliHesaplariAtlarVeYarıdaHataHicbirSeyDegistirmez) {
    // SetUp leaves these two tables alone, and the checks below count rows in them, so leftovers
    // with the same codes would spoil the counts.
    BelgeTest::Calistir(
        Db(), {QStringLiteral("DELETE FROM LOG WHERE BELGE_TIPI = 97 AND BELGENO STARTING WITH 'L6-'"),
               QStringLiteral("DELETE FROM CARI_ADRES WHERE CARI_KODU STARTING WITH 'L6-'")});
    QList<CariListeIslemleri::TCariHesap> h;
    for (int i = 0; i < 5; ++i) {
        const QString kod = QStringLiteral("L6-%1").arg(i);
        Cari(kod, QStringLiteral("Silinecek %1").arg(i));
        h << CariListeIslemleri::TCariHesap{0, kod, QStringLiteral("Silinecek %1").arg(i)};
    }
    // A dependent row of the first account: it has to survive the failed run and disappear with
    // the account in the successful one.
    BelgeTest::Calistir(Db(), {QStringLiteral("INSERT INTO CARI_ADRES (CARI_KODU) VALUES ('L6-0')")});
    // Accounts 1 and 3 get a movement, which must keep them from being deleted.
    Hareket(QStringLiteral("L6-1"), Gun(2024, 5, 1), Currency(1), {});
    Hareket(QStringLiteral("L6-3"), Gun(2024, 5, 1), Currency(1), {});
    const auto say = [&](const QString& sql) { return BelgeTest::Deger(Db(), sql).toInt(); };
    const QString cariSay = QStringLiteral("SELECT COUNT(*) FROM CARI WHERE KODU STARTING WITH 'L6-'");
    // Each deleted account is expected to leave one history row with ISLEM_TIPI 2, so the count
    // equals the number of deletions.
    const QString logSay =
        QStringLiteral("SELECT COUNT(*) FROM LOG WHERE BELGE_TIPI = 97 AND ISLEM_TIPI = 2 AND "
                       "BELGENO STARTING WITH 'L6-'");
    // Failing after the third account: nothing is deleted, no history row stays.
    EXPECT_THROW(CariListeIslemleri::HesaplariSil(Db(), h,
                                                  [](int Sira, const QString&) {
                                                      // The progress callback counts from 0, so 2 is the
                                                      // third account. Throwing here lets the first
                                                      // account be handled before the run breaks off, and
                                                      // all of that has to be rolled back.
                                                      if (Sira == 2) throw std::runtime_error("kesildi");
                                                  }),
                 std::runtime_error);
    EXPECT_EQ(say(cariSay), 5);
    EXPECT_EQ(say(logSay), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM CARI_ADRES WHERE CARI_KODU = 'L6-0'")), 1);
    const QStringList silinen = CariListeIslemleri::HesaplariSil(Db(), h);
    // The return value names the accounts really deleted. Those with movements are passed over
    // without an error, so a caller learns of them only by comparing with its own list.
    EXPECT_EQ(silinen, QStringList({"L6-0", "L6-2", "L6-4"}));
    EXPECT_EQ(say(cariSay), 2);
    EXPECT_EQ(say(logSay), 3);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM CARI_ADRES WHERE CARI_KODU = 'L6-0'")), 0);
    EXPECT_TRUE(CariListeIslemleri::HareketVar(Db(), QStringLiteral("L6-1")));
}

TEST_F(CariListesiTest, YenidenNumaralamaHerKodSahibiniBirIslemdeTasir) {
    // Expected course: A becomes N70001, B becomes N70002, and C would become N70003 but that code
    // is taken, so it keeps its own.
    Cari(QStringLiteral("L7-A"), QStringLiteral("Numara A"));
    Cari(QStringLiteral("L7-B"), QStringLiteral("Numara B"));
    Cari(QStringLiteral("L7-C"), QStringLiteral("Numara C"));
    Cari(QStringLiteral("N70003"), QStringLiteral("Zaten Var")); // the code the third would take
    Hareket(QStringLiteral("L7-A"), Gun(2024, 6, 1), Currency(10), {});
    // Gives the old codes references in other tables. MUTABAKAT and DOSYALAR also hold a row with
    // the same code but a different type, which belongs to another kind of record and must not be
    // renamed.
    BelgeTest::Calistir(
        Db(),
        {QStringLiteral("INSERT INTO MUTABAKAT (KOD, HESAP_TIPI, TARIH) VALUES ('L7-A', 0, '2024-01-31')"),
         QStringLiteral("INSERT INTO MUTABAKAT (KOD, HESAP_TIPI, TARIH) VALUES ('L7-A', 1, '2024-01-31')"),
         QStringLiteral("INSERT INTO DOSYALAR (KOD, ISLEM_TURU) VALUES ('L7-A', 97)"),
         QStringLiteral("INSERT INTO DOSYALAR (KOD, ISLEM_TURU) VALUES ('L7-A', 105)"),
         QStringLiteral("INSERT INTO CARI_HUKUK_DOSYA (CARI_KODU) VALUES ('L7-B')"),
         QStringLiteral("INSERT INTO ITHALAT_IHRACAT (CARI_KOD) VALUES ('L7-B')"),
         QStringLiteral("UPDATE CARI SET ILISKILI_CARI_KODU = 'L7-A' WHERE KODU = 'L7-C'")});
    const QStringList kodlar = {"L7-A", "L7-B", "L7-C"};
    // Snapshot of codes, related codes and reconciliation owners. The accounts are picked and
    // sorted by title because the titles stay the same while the codes change.
    const auto durum = [&] {
        return BelgeTest::Satirlar(Db(),
                                   QStringLiteral("SELECT KODU, ILISKILI_CARI_KODU FROM CARI WHERE UNVANI "
                                                  "STARTING WITH 'Numara' ORDER BY UNVANI")) +
               BelgeTest::Satirlar(Db(), QStringLiteral("SELECT KOD, HESAP_TIPI FROM MUTABAKAT WHERE KOD IN "
                                                        "('L7-A', 'N70001') ORDER BY HESAP_TIPI"));
    };
    const QStringList once = durum();
    EXPECT_THROW(CariListeIslemleri::HesapKodlariniYenidenOlustur(Db(), kodlar, QStringLiteral("N70000"),
                                                                  [](int Sira, const QString&) {
                                                                      // Throws at the second account, when the first may
                                                                      // already carry its new code and its references; the
                                                                      // comparison below shows that nothing of that
                                                                      // remains.
                                                                      if (Sira == 1)
                                                                          throw std::runtime_error("x");
                                                                  }),
                 std::runtime_error);
    EXPECT_EQ(durum(), once);
    // The given code is the one before the first new one: N70000 makes the run start at N70001.
    const auto d = CariListeIslemleri::HesapKodlariniYenidenOlustur(Db(), kodlar, QStringLiteral("N70000"));
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].YeniKod, QStringLiteral("N70001"));
    EXPECT_TRUE(d[1].Degisti);
    EXPECT_FALSE(d[2].Degisti); // N70003 belongs to an account already
    // Satirlar joins the columns with a bar and writes <null> for an empty field. L7-C keeps its
    // own code, yet its reference to L7-A has to follow to N70001.
    EXPECT_EQ(
        BelgeTest::Satirlar(Db(), QStringLiteral("SELECT KODU, ILISKILI_CARI_KODU FROM CARI WHERE UNVANI "
                                                 "STARTING WITH 'Numara' ORDER BY UNVANI")),
        QStringList({"N70001|<null>", "N70002|<null>", "L7-C|N70001"}));
    EXPECT_EQ(
        BelgeTest::Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE CARI_KOD = 'N70001'")),
        QStringLiteral("1"));
    // Only the current account's reconciliation and files move; the bank's and the stock's keep theirs.
    EXPECT_EQ(BelgeTest::Satirlar(Db(), QStringLiteral("SELECT KOD, HESAP_TIPI FROM MUTABAKAT WHERE KOD IN "
                                                       "('L7-A', 'N70001') ORDER BY HESAP_TIPI")),
              QStringList({"N70001|0", "L7-A|1"}));
    EXPECT_EQ(BelgeTest::Satirlar(Db(), QStringLiteral("SELECT KOD, ISLEM_TURU FROM DOSYALAR WHERE KOD IN "
                                                       "('L7-A', 'N70001') ORDER BY ISLEM_TURU")),
              QStringList({"N70001|97", "L7-A|105"}));
    EXPECT_EQ(
        BelgeTest::Deger(Db(), QStringLiteral("SELECT CARI_KODU FROM CARI_HUKUK_DOSYA WHERE CARI_KODU = "
                                              "'N70002'")),
        QStringLiteral("N70002"));
    EXPECT_EQ(BelgeTest::Deger(Db(), QStringLiteral("SELECT CARI_KOD FROM ITHALAT_IHRACAT WHERE CARI_KOD = "
                                                    "'N70002'")),
              QStringLiteral("N70002"));
}

TEST_F(CariListesiTest, OlmayanMuhasebeKodlariBirIslemdeOlusur) {
    // One account for each outcome: A needs a main account that is missing, B has one in the
    // chart, C has a type without a main account, and D already has an accounting code.
    Cari(QStringLiteral("L8-A"), QStringLiteral("Muhasebe Alıcı"), 0);
    Cari(QStringLiteral("L8-B"), QStringLiteral("Muhasebe Satıcı"), 1);
    Cari(QStringLiteral("L8-C"), QStringLiteral("Muhasebe Potansiyel"), 6);
    Cari(QStringLiteral("L8-D"), QStringLiteral("Muhasebe Var"), 0);
    BelgeTest::Calistir(Db(),
                        {QStringLiteral("UPDATE CARI SET MUHASEBE_KODU = '120 99' WHERE KODU = 'L8-D'"),
                         QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('320', 'SATICILAR')")});
    // The ids are collected in code order, so the callback index 1 below means L8-B.
    QList<int> idler;
    for (const QString& s :
         BelgeTest::Satirlar(Db(), QStringLiteral("SELECT ID FROM CARI WHERE KODU STARTING WITH "
                                                  "'L8-' ORDER BY KODU")))
        idler << s.toInt();
    const auto kodlar = [&] {
        return BelgeTest::Satirlar(Db(),
                                   QStringLiteral("SELECT KODU, MUHASEBE_KODU FROM CARI WHERE KODU STARTING "
                                                  "WITH 'L8-' ORDER BY KODU"));
    };
    const QStringList once = kodlar();
    EXPECT_THROW(CariListeIslemleri::OlmayanMuhasebeKodlariniOlustur(Db(), idler,
                                                                     [](int Sira, const QString&) {
                                                                         // Breaks off at the second account. Both the codes
                                                                         // written to the accounts and the chart rows opened
                                                                         // for them have to be undone.
                                                                         if (Sira == 1)
                                                                             throw std::runtime_error("x");
                                                                     }),
                 std::runtime_error);
    EXPECT_EQ(kodlar(), once);
    EXPECT_EQ(
        BelgeTest::Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM HESAPPLANI WHERE KOD STARTING WITH '120 "
                                              "L8'")),
        QStringLiteral("0"));
    // Counts only the accounts that received a code, here A and B. C is left without one, and the
    // existing code of D is not overwritten.
    EXPECT_EQ(CariListeIslemleri::OlmayanMuhasebeKodlariniOlustur(Db(), idler), 2);
    EXPECT_EQ(kodlar(), QStringList({"L8-A|120 L8-A", "L8-B|320 L8-B", "L8-C|<null>", "L8-D|120 99"}));
    // The missing main account 120 is opened with a placeholder name, while the existing 320 keeps
    // its own name. The new sub-accounts consist of the main code, a space and the account code,
    // and are named after the account's title.
    EXPECT_EQ(
        BelgeTest::Satirlar(Db(), QStringLiteral("SELECT KOD, ADI FROM HESAPPLANI WHERE KOD IN ('120', '120 "
                                                 "L8-A', '320', '320 L8-B') ORDER BY KOD")),
        QStringList({"120|TANIMSIZ HESAP !", "120 L8-A|Muhasebe Alıcı", "320|SATICILAR",
                     "320 L8-B|Muhasebe Satıcı"}));
}

} // namespace
