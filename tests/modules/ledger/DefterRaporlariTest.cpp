// The ledger's books on a firm-year database: the chart model (built-in chart, the firm's rows,
// totals and kinds), its record operations, the trial balance and the journal book, on vouchers
// typed in for the edge cases and on vouchers the save chain writes for real documents.
#include "modules/ledger/Bilanco.h"
#include "modules/ledger/MuhMizan.h"
#include "modules/ledger/MuhasebeHesapPlani.h"
#include "modules/ledger/YevmiyeDefteri.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "core/schema/TohumVerisi.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/HesapKodlari.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/ledger/DefterOrtami.h"
#include "tests/modules/ledger/FaturaOrnegi.h"

#include <map>

using namespace MuhasebeHesapPlani;
using namespace BelgeTest;

namespace {

// Stands in for the message window: it keeps the texts and answers at once, so a refused operation
// cannot stop the run waiting for a user.
struct TMesajlar final : Kitaplik::TEkranArayuzu {
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        // Stored as "title: text", the form in which HesapKaydetVeSil compares the messages.
        Metinler << Baslik + QStringLiteral(": ") + Mesaj.toString();
        return Kitaplik::dgTamam;
    }
    QStringList Metinler;
};

// One voucher line in whole units, debit first; an amount of 0 means that side is empty.
struct THareket {
    const char* Kod;
    int Borc, Alacak;
};

class DefterRaporTest : public TBelgeTesti {
protected:
    // The base class sets up the database first; then the session pointer is aimed at it and
    // vouchers and chart are emptied. A test therefore sees just the accounts and postings it adds
    // itself.
    void SetUp() override {
        TBelgeTesti::SetUp();
        TohumVerisi::VeriKlasoruAyarla(TestSupport::sourceDir() + QStringLiteral("/data/kaynak"));
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        Calistir(Db(), {QStringLiteral("DELETE FROM MUHFISI"), QStringLiteral("DELETE FROM MUHFISLISTE"),
                        QStringLiteral("DELETE FROM HESAPPLANI")});
    }
    void TearDown() override {
        // The recorder of a test is a local object, so the global pointer to it has to be cleared
        // here, as does the one to the database.
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    // Each account gets the name "HESAP " plus its code, from which the expected names in the
    // tests follow. The codes are read as UTF-8 because some hold Turkish letters.
    void Hesaplar(std::initializer_list<const char*> Kodlar) {
        QStringList k;
        for (const char* kod : Kodlar)
            k << QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('%1', 'HESAP %1')")
                     .arg(QString::fromUtf8(kod));
        Calistir(Db(), k);
    }
    // One voucher typed in: a header with the approval (none for nullptr) and its lines.
    void Fis(int IslemID, int Gun, const char* Onay, std::initializer_list<THareket> Satirlar, int Tur = 13) {
        QStringList k;
        if (Onay)
            k << QStringLiteral("INSERT INTO MUHFISLISTE (ISLEM_ID, TARIH, KULLANICI_ONAYI) VALUES (%1, "
                                "DATE '2024-03-01' + %2, '%3')")
                     .arg(IslemID)
                     .arg(Gun)
                     .arg(QString::fromLatin1(Onay));
        // The lines are inserted whether or not a header exists and without checking the account,
        // so a test can post to a code that the chart lacks.
        for (const THareket& s : Satirlar)
            k << QStringLiteral("INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK, ISLEM_TURU, "
                                "BELGE_NO, ACIKLAMA) VALUES (%1, DATE '2024-03-01' + %2, '%3', %4, %5, %6, "
                                "'B-%1', 'Fiş %1')")
                     .arg(IslemID)
                     .arg(Gun)
                     .arg(QString::fromUtf8(s.Kod))
                     .arg(s.Borc)
                     .arg(s.Alacak)
                     .arg(Tur);
        Calistir(Db(), k);
    }
    // Counts days from 1 March 2024, as the SQL in Fis does: Gun(5) is the date of a voucher typed
    // in with day 5.
    static TDateTime Gun(int n) { return DateTimeUtils::EncodeDate(2024, 3, 1) + n; }
};

// Joins the codes in list order, so one comparison checks at once which accounts are present, how
// they are sorted and that none appears twice.
std::string Kodlar(const TMuhasebeHesapPlani& p) {
    QStringList k;
    for (int i = 0; i < p.Count(); ++i)
        k << p.GetItem(i).HesapKodu;
    return k.join(u',').toStdString();
}

// Writes each row as "code debit/credit", for example "100 150/0", in the order of the trial
// balance.
std::string Satirlar(const MuhMizan::TMizan& m) {
    QStringList k;
    for (const MuhMizan::TMizanSatiri& s : m.Satirlar)
        k << QStringLiteral("%1 %2/%3").arg(s.HesapKodu, s.Borc.toString(), s.Alacak.toString());
    return k.join(u',').toStdString();
}

} // namespace

// ---- Chart model ----------------------------------------------------------------------------

TEST_F(DefterRaporTest, TekduzenHesaplariSecenekVeAraligaGore) {
    // The two options add separate sets, 64 + 281 = 345, so no account is supplied by both. With
    // neither option the list is empty, because the firm's own chart was emptied in SetUp.
    const struct {
        bool Sistem, Kebir;
        const char *Bas, *Bit;
        int Adet;
    } durumlar[] = {
        {true, false, "", "", 64},
        {false, true, "", "", 281},
        {true, true, "", "", 345},
        // 100..199 and the groups 11..19 sort between the bounds; 1 and 10 sort below "100".
        {true, true, "100", "199", 61},
        {false, false, "", "", 0},
    };
    for (const auto& d : durumlar) {
        TMuhasebeHesapPlani p;
        p.Secenekler().SistemHesaplariniEkle = d.Sistem;
        p.Secenekler().OlmayanKebirHesaplariniEkle = d.Kebir;
        p.Secenekler().BaslangicHesabi = QString::fromLatin1(d.Bas);
        p.Secenekler().BitisHesabi = QString::fromLatin1(d.Bit);
        p.Hazirla({mhaHesapAdi}, true);
        EXPECT_EQ(p.Count(), d.Adet) << d.Sistem << d.Kebir << d.Bas;
    }

    TMuhasebeHesapPlani p;
    p.Secenekler().SistemHesaplariniEkle = p.Secenekler().OlmayanKebirHesaplariniEkle = true;
    p.Hazirla({mhaHesapAdi}, true);
    std::map<int, int> tablo;
    // A missing key starts at 0. The expected counts 245 + 47 + 51 + 2 = 345 cover the full list,
    // so no other table code may occur.
    for (int i = 0; i < p.Count(); ++i)
        ++tablo[p.GetItem(i).TabloKodu];
    EXPECT_EQ(tablo[htkBilanco], 245);
    EXPECT_EQ(tablo[htkGelirTab], 47);
    EXPECT_EQ(tablo[htkMaliyet], 51);
    EXPECT_EQ(tablo[htkTanimsiz], 2);
    // These eight accounts share one statement code, 1041, the same code whose balance-sheet line
    // lists 170 to 177. Account 178 already belongs to 1042.
    for (int k = 170; k <= 177; ++k) {
        const TMuhasebeHesapKodu* h = p.HesapBul(QString::number(k));
        ASSERT_NE(h, nullptr) << k;
        EXPECT_EQ(h->BeyanKodu.toStdString(), "1041");
        EXPECT_EQ(h->MaddeNo.toStdString(), "1)");
        EXPECT_EQ(h->HesapAdi.toStdString(), "YILLARA YAYGIN İNŞAAT VE ONARIM MALİYETLERİ");
    }
    const struct {
        const char *Kod, *Beyan, *Madde;
        TMuhHesapPlaniTabloHesapTuru Taraf;
        TMuhHesapPlaniHesapYonu Yon;
    } satirlar[] = {
        {"1", "1001", "I.", thtAktif, hhyTanimsiz},    {"103", "1006", "4)", thtAktif, hhyNegatif},
        {"178", "1042", "2)", thtAktif, hhyPozitif},   {"5", "3086", "III.", thtPasif, hhyTanimsiz},
        {"58", "3106", "E.", thtPasif, hhyNegatif},    {"358", "3030", "2)", thtPasif, hhyPozitif},
        {"62", "5010", "D.", thtBorc, hhyNegatif},     {"65", "5031", "G.", thtBorc, hhyNegatif},
        {"649", "5053", "10)", thtAlacak, hhyPozitif}, {"691", "5051", "K.", thtBorc, hhyNegatif},
        {"692", "5052", "", thtTanimsiz, hhyTanimsiz}, {"799", "", "", thtTanimsiz, hhyTanimsiz},
    };
    // The rows mix groups and main accounts. "1" and "5" have no direction, yet the groups "58",
    // "62" and "65" are negative; 799 belongs to no statement, so its code and number stay empty.
    for (const auto& s : satirlar) {
        const TMuhasebeHesapKodu* h = p.HesapBul(QString::fromLatin1(s.Kod));
        ASSERT_NE(h, nullptr) << s.Kod;
        EXPECT_EQ(h->BeyanKodu.toStdString(), s.Beyan) << s.Kod;
        EXPECT_EQ(h->MaddeNo.toStdString(), s.Madde) << s.Kod;
        EXPECT_EQ(h->TabloHesapTuru, s.Taraf) << s.Kod;
        EXPECT_EQ(h->HesapYonu, s.Yon) << s.Kod;
    }
}

TEST_F(DefterRaporTest, FirmaHesaplariBirlesirSiralanirToplanir) {
    // 100 and 101 also exist in the built-in chart, so the merge has to give one entry for each.
    // The two accounts under 120 lie outside the bounds used first and serve the letter tests
    // further down.
    Hesaplar({"100", "100 01", "100 01 001", "100 02", "1000", "101", "120 İŞ", "120 IRMAK"});
    Calistir(Db(), {QStringLiteral("UPDATE HESAPPLANI SET ADI = 'KASAMIZ' WHERE KOD = '100'")});
    // No account 999 99 exists, so its 7 must not turn up in any total.
    Fis(1, 0, "T", {{"100 01 001", 100, 0}, {"100 01", 50, 0}, {"999 99", 7, 0}});
    Fis(2, 0, "T", {{"100 01", 999, 0}}, 55); // opening values never count

    TMuhasebeHesapPlani p;
    p.Secenekler().SistemHesaplariniEkle = p.Secenekler().OlmayanKebirHesaplariniEkle = true;
    p.Secenekler().BaslangicHesabi = QStringLiteral("1");
    p.Secenekler().BitisHesabi = QStringLiteral("101");
    p.Hazirla({mhaTumAlanlar, mhaBakiyeler, mhaDil_Ingilizce}, true);
    // The blank sorts before the digits, which puts all of 100's sub-accounts ahead of "1000", and
    // "1000" ahead of "101".
    EXPECT_EQ(Kodlar(p), "1,10,100,100 01,100 01 001,100 02,1000,101");
    const TMuhasebeHesapKodu& kasa = *p.HesapBul(QStringLiteral("100"));
    // For an account found in both charts the firm's name wins, while the English name and the
    // statement code come from the built-in one. An account of the firm alone shows its own name
    // in English too.
    EXPECT_EQ(kasa.HesapAdi.toStdString(), "KASAMIZ");
    EXPECT_EQ(kasa.HesapAdi_Ingilizce.toStdString(), "CASH IN HAND");
    EXPECT_EQ(kasa.BeyanKodu.toStdString(), "1003");
    EXPECT_EQ(p.HesapBul(QStringLiteral("100 01"))->HesapAdi_Ingilizce.toStdString(), "HESAP 100 01");

    // Totals climb from part to part of a code: 100 01 has its own 50 plus 100 from below, and 100
    // takes over the 150. The groups 1 and 10 stay at 0, and "1000" is no child of "100". A main
    // account without sub-accounts, like 101, is both hptKebir and hptMuavin.
    const struct {
        const char* Kod;
        int Borc;
        THesapPlaniHesapTuru Tur;
    } beklenen[] = {
        {"1", 0, {hptSistem, hptMuavin}},  {"10", 0, {hptSistem, hptMuavin}},
        {"100", 150, {hptKebir, hptGrup}}, {"100 01", 150, {hptGrup}},
        {"100 01 001", 100, {hptMuavin}},  {"100 02", 0, {hptMuavin}},
        {"1000", 0, {hptMuavin}},          {"101", 0, {hptKebir, hptMuavin}},
    };
    for (const auto& b : beklenen) {
        const TMuhasebeHesapKodu* h = p.HesapBul(QString::fromLatin1(b.Kod));
        ASSERT_NE(h, nullptr) << b.Kod;
        EXPECT_EQ(h->Borc, Currency(b.Borc)) << b.Kod;
        EXPECT_TRUE(h->HesapTuru == b.Tur) << b.Kod;
    }
    // The index leads from a main account's number to its position in the sorted list above: 100
    // is third, so 2, and 101 is eighth, so 7.
    EXPECT_EQ(p.HesapIndeks[100], 2);
    EXPECT_EQ(p.HesapIndeks[101], 7);

    // Look-ups under the Turkish letter rules, over the whole chart.
    TMuhasebeHesapPlani t;
    t.Hazirla({mhaHesapAdi}, true);
    // Small i pairs with İ and ı with I. Under that rule "120 irmak" would be "120 İRMAK", which
    // is a different code, so the look-up must give null.
    EXPECT_EQ(t.HesapAdiBul(QStringLiteral("120 iş")).toStdString(), "HESAP 120 İŞ");
    EXPECT_EQ(t.HesapAdiBul(QStringLiteral("120 ırmak")).toStdString(), "HESAP 120 IRMAK");
    EXPECT_EQ(t.HesapBul(QStringLiteral("120 irmak")), nullptr);
    // The list is reduced in place: known codes disappear and an unknown one stays once, however
    // often it was given.
    QStringList kodlar{QStringLiteral("100"), QStringLiteral("999 99"), QStringLiteral("100"),
                       QStringLiteral("999 99")};
    t.GecersizHesapKodlari(&kodlar);
    EXPECT_EQ(kodlar.join(u',').toStdString(), "999 99");
    // A null list must be accepted; the call just has to return.
    t.GecersizHesapKodlari(nullptr);
    // The search goes down to the first account without sub-accounts. A code that is already at
    // the bottom comes back as it is, and so does an unknown one.
    EXPECT_EQ(t.MuavinHesapKodunuBul(QStringLiteral("100")).toStdString(), "100 01 001");
    EXPECT_EQ(t.MuavinHesapKodunuBul(QStringLiteral("100 02")).toStdString(), "100 02");
    EXPECT_EQ(t.MuavinHesapKodunuBul(QStringLiteral("555")).toStdString(), "555");
    // Appended after the preparation: not sorted in, still found.
    t.Ekle(QStringLiteral("050"), QStringLiteral("SONRADAN"));
    EXPECT_EQ(t.HesapAdiBul(QStringLiteral("050")).toStdString(), "SONRADAN");
}

// Approval and dates choose the lines; a voucher with two headers counts once.
TEST_F(DefterRaporTest, BakiyelerOnayVeTariheGore) {
    // Three vouchers on one account make every selection readable from its sum: 100 is approved,
    // 20 is not, and 3 has no header.
    Hesaplar({"100"});
    Fis(1, 0, "T", {{"100", 100, 0}});
    Fis(2, 5, "F", {{"100", 20, 0}});
    Fis(3, 5, nullptr, {{"100", 3, 0}});
    // Voucher 1 now has two headers. A plain join of lines and headers would count its 100 twice.
    Calistir(Db(), {QStringLiteral("INSERT INTO MUHFISLISTE (ISLEM_ID, KULLANICI_ONAYI) VALUES (1, 'T')")});
    // A date of 0 leaves that end open, and both ends are inclusive: from day 5 to day 5 still
    // finds 20 + 3 = 23. A voucher without a header counts as not approved.
    const struct {
        TEntegreTipi Tip;
        TDateTime Bas, Bit;
        int Borc;
    } durumlar[] = {
        {etTumu, 0, 0, 123},     {etEntegreli, 0, 0, 100}, {etEntegresiz, 0, 0, 23},
        {etTumu, Gun(1), 0, 23}, {etTumu, 0, Gun(4), 100}, {etEntegresiz, Gun(5), Gun(5), 23},
    };
    for (const auto& d : durumlar) {
        TMuhasebeHesapPlani p;
        p.Secenekler().EntegreTipi = d.Tip;
        p.Secenekler().BaslangicTarihi = d.Bas;
        p.Secenekler().BitisTarihi = d.Bit;
        p.Hazirla({mhaBakiyeler}, true);
        // Checked with ASSERT because the next line reads the first account.
        ASSERT_EQ(p.Count(), 1);
        EXPECT_EQ(p.GetItem(0).Borc, Currency(d.Borc)) << int(d.Tip) << " " << d.Bas.value;
    }
}

// A second preparation of the same object finds every account again, also when the list has
// shrunk since the first (the look-up index of the first must not steer the second's balances).
TEST_F(DefterRaporTest, YenidenHazirlamaAyniListeyiVerir) {
    Hesaplar({"100", "100 01", "100 01 001"});
    // Each level has a posting of its own, so the totals differ: 100, then 100 + 20 = 120, then
    // 120 + 3 = 123.
    Fis(1, 0, "T", {{"100 01 001", 100, 0}, {"100 01", 20, 0}, {"100", 3, 0}});
    TMuhasebeHesapPlani p;
    p.Secenekler().SistemHesaplariniEkle = p.Secenekler().OlmayanKebirHesaplariniEkle = true;
    p.Hazirla({mhaTumAlanlar, mhaBakiyeler}, true);
    ASSERT_EQ(p.HesapBul(QStringLiteral("100"))->Borc, Currency(123));
    p.Secenekler().SistemHesaplariniEkle = p.Secenekler().OlmayanKebirHesaplariniEkle = false;
    // The built-in accounts are gone now, so the firm's accounts stand at other positions than in
    // the first run. Totals carried over from that run would show as well: 100 would have 246
    // instead of 123.
    p.Hazirla({}, true);
    EXPECT_EQ(Kodlar(p), "100,100 01,100 01 001");
    EXPECT_EQ(p.HesapBul(QStringLiteral("100 01"))->Borc, Currency(120));
    EXPECT_EQ(p.HesapBul(QStringLiteral("100"))->Borc, Currency(123));
}

// Requested accounts are chosen by their beginning as written: "_" and "%" are no wildcards.
TEST_F(DefterRaporTest, IstenenHesaplarKalipDegildir) {
    Hesaplar({"100 01", "1X0 01", "1_0 01", "1_0 02", "2%0"});
    TMuhasebeHesapPlani p;
    // Read as a LIKE pattern, "1_0" would also bring in "100 01" and "1X0 01". Both must be
    // missing from the result.
    p.Hazirla({mhaHesapAdi}, QStringList{QStringLiteral("1_0"), QStringLiteral("2%")}, QString(), 0);
    EXPECT_EQ(Kodlar(p), "1_0 01,1_0 02,2%0");
}

TEST_F(DefterRaporTest, HesapKaydetVeSil) {
    TMesajlar mesajlar;
    // From here on messages of the ledger routines go to the recorder; TearDown takes it out
    // again.
    Kitaplik::EkranArayuzunuAyarla(&mesajlar);
    TMuhasebeHesapKodu h;
    h.HesapKodu = QStringLiteral("120 01 001");
    h.HesapAdi = QStringLiteral("ALICI");
    // The parent 120 01 does not exist. With false as last argument the save is refused and must
    // leave nothing behind, not even part of the chain of parents.
    EXPECT_FALSE(h.Kaydet(QString(), -1, false));
    EXPECT_EQ(DefterOrtami::HesapSayisi(), 0);
    // With true the missing parents are created under a placeholder name. Sorting by ID shows that
    // the topmost one is written first and the account itself last.
    EXPECT_TRUE(h.Kaydet(QString(), -1, true));
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT KOD, ADI FROM HESAPPLANI ORDER BY ID"))
                  .join(u';')
                  .toStdString(),
              "120|TANIMLANMAMIŞ HESAP !;120 01|TANIMLANMAMIŞ HESAP !;120 01 001|ALICI");
    EXPECT_FALSE(h.Kaydet(QString(), -1, true)); // exists already
    TMuhasebeHesapKodu uzun;
    // The code has 21 characters and is stored with 20: the final D is cut off, and the account is
    // found under the shortened code. Its parent exists by now, so false is enough here.
    uzun.HesapKodu = QStringLiteral("120 01 0123456789ABCD");
    EXPECT_TRUE(uzun.Kaydet(QString(), -1, false));
    EXPECT_TRUE(HesapKodlari::HesapVarMi(QStringLiteral("120 01 0123456789ABC")));

    Fis(1, 0, "T", {{"120 01 001", 10, 0}});
    // The object carries nothing but the code, so Sil has to find out everything else from the
    // database.
    const auto sil = [](const char* Kod) {
        TMuhasebeHesapKodu s;
        s.HesapKodu = QString::fromLatin1(Kod);
        return s.Sil(true, QString(), -1);
    };
    // A blank or unknown code is reported through the return value alone; the message list must
    // still be empty afterwards.
    EXPECT_EQ(sil("  "), mhssHesapBulunamadi);
    EXPECT_EQ(sil("555"), mhssHesapBulunamadi);
    EXPECT_TRUE(mesajlar.Metinler.isEmpty());
    // Both refusals also show a message. 120 01 fails because of its sub-accounts, and 120 01 001
    // because postings stand on it.
    EXPECT_EQ(sil("120 01"), mhssAltHesabiVar);
    EXPECT_EQ(sil("120 01 001"), mhssYekunIceriyor);
    EXPECT_EQ(mesajlar.Metinler.join(u'\n').toStdString(),
              "HESAP SİL: \"120 01\" hesabı alt hesap içeriyor. Hesap silme işlemi başarısız.\n"
              "HESAP SİL: \"120 01 001\" hesabı yekün içermektedir. Hesap silme işlemi başarısız.");
    // Once the postings are gone the same account can be deleted, so the refusal depended on them
    // alone.
    Calistir(Db(), {QStringLiteral("DELETE FROM MUHFISI")});
    EXPECT_EQ(sil("120 01 001"), mhssBasarili);
    EXPECT_FALSE(HesapKodlari::HesapVarMi(QStringLiteral("120 01 001")));
    // The sub-account test takes the code as it is, never as a pattern.
    Hesaplar({"12_"});
    // Taken as a pattern, "12_" would match 120 and find 120 01 below it, and the deletion would
    // be refused.
    EXPECT_EQ(sil("12_"), mhssBasarili);
}

TEST(MuhasebeHesapKodu, BakiyelerVeTevkifat) {
    TMuhasebeHesapKodu h;
    h.Borc = Currency(100);
    h.Alacak = Currency(250);
    // A balance appears on one side and is never negative: debit 100 against credit 250 gives 0 on
    // the debit side and 150 on the credit side.
    EXPECT_EQ(h.BorcBakiye(), Currency());
    EXPECT_EQ(h.AlacakBakiye(), Currency(150));
    const struct {
        const char* Oran;
        double Carpan;
    } oranlar[] = {{"9/10", 0.9}, {"5/10", 0.5}, {"", 0.0}, {"5", 0.0}, {"2\\3", 2.0 / 3.0}, {"3-0", 0.0}};
    // The rate is numerator over denominator, with a slash or a backslash between them. A text
    // without such a pair gives 0, and so does "3-0", where a division by zero must not happen.
    for (const auto& o : oranlar) {
        h.KDVTevkifatOrani = QString::fromLatin1(o.Oran);
        EXPECT_DOUBLE_EQ(h.KDVTevkifatOrani_Carpan(), o.Carpan) << o.Oran;
    }
    // Points separate the parts of a code just as blanks do, but the parent comes back written
    // with blanks. A main account has no parent and gives an empty text.
    h.HesapKodu = QStringLiteral("120.01.005");
    EXPECT_EQ(h.UstHesap().toStdString(), "120 01");
    h.HesapKodu = QStringLiteral("120");
    EXPECT_EQ(h.UstHesap().toStdString(), "");
    TMuhasebeHesapKodu k;
    h.Bulundu = true;
    k.Assign(h);
    EXPECT_EQ(k.HesapKodu, h.HesapKodu);
    EXPECT_EQ(k.Alacak, h.Alacak);
    // Assign copies the account's data but not Bulundu, so a copy starts out as not found even
    // when its source was.
    EXPECT_FALSE(k.Bulundu);
}

// ---- Trial balance --------------------------------------------------------------------------

TEST(MuhMizan, KodMetinleri) {
    // The level is the number of separators, counted from 0 for a main account, and a blank and a
    // point count alike.
    EXPECT_EQ(MuhMizan::HesapSeviyesi(QStringLiteral("191 90.18")), 2);
    MuhMizan::TMizanSatiri s;
    s.HesapKodu = QStringLiteral("191 90 18");
    s.HesapAdi = QStringLiteral("KDV");
    // The shown text is indented by level: a code of level 2 has 14 blanks before it.
    EXPECT_EQ(MuhMizan::HesapKoduAdiMetni(s).toStdString(), std::string(14, ' ') + "191 90 18 KDV");
    const struct {
        const char* Kod;
        bool Alacak;
    } kodlar[] = {{"320 01", true}, {"120", false}, {"257", true},
                  {"591", false},   {"104", false}, {"", false}};
    // The character does not simply follow the side of the balance sheet. The contra asset 257 is
    // a credit account and the contra equity account 591 is not; an empty code counts as debit.
    for (const auto& k : kodlar)
        EXPECT_EQ(MuhMizan::AlacakKarakterliMi(QString::fromLatin1(k.Kod)), k.Alacak) << k.Kod;
}

TEST_F(DefterRaporTest, MizanSecenekleri) {
    Hesaplar({"100", "100 01", "100 01 001", "120", "191", "191 90", "191 90 18", "192", "320", "600"});
    // 100 01 and 191 have sub-accounts and are also posted to directly. That gives 191 a debit of
    // 500 and a credit of 1000 + 100 = 1100.
    Fis(1, 0, "T",
        {{"100 01 001", 100, 0},
         {"100 01", 50, 0},
         {"191 90 18", 500, 100},
         {"191", 0, 1000},
         {"320", 70, 0},
         {"120", 30, 30},
         {"600", 0, 110},
         {"192", 490, 0}});
    MuhMizan::TMizanSecenekleri s;
    s.Secenek = MuhMizan::msTumHesaplar;
    // With msTumHesaplar the settled account 120 is listed as well, at 30/30.
    MuhMizan::TMizan m = MuhMizan::Liste(s);
    EXPECT_EQ(Satirlar(m), "100 150/0,100 01 150/0,100 01 001 100/0,120 30/30,191 500/1100,191 90 500/100,"
                           "191 90 18 500/100,192 490/0,320 70/0,600 0/110");
    // Each posted amount once, the 50 posted on the parent itself included.
    EXPECT_EQ(m.ToplamBorc, Currency(1240));
    // Adding the rows shown would count sub-accounts again inside their parents and give a debit
    // of 2490. The postings themselves come to 100 + 50 + 500 + 70 + 30 + 490 = 1240.
    EXPECT_EQ(m.ToplamAlacak, Currency(1240));
    EXPECT_EQ(m.BakiyeBorc, Currency(150 + 490 + 70));
    // Balances are netted per main account: 191 has 1100 - 500 = 600 in credit. The 400 debit
    // balance of 191 90 below it is already part of that and is not counted separately.
    EXPECT_EQ(m.BakiyeAlacak, Currency(600 + 110));
    // The print data: the same rows, the shown account column and the two flags.
    const auto yazdir = MuhMizan::YazdirmaSatirlari(m);
    ASSERT_EQ(yazdir.size(), m.Satirlar.size());
    // Row 6 is 191 90 18 and row 4 is its main account 191; the positions follow the full list
    // compared above.
    EXPECT_EQ(yazdir[6].Hesap_Adi.toStdString(), std::string(14, ' ') + "191 90 18 HESAP 191 90 18");
    EXPECT_EQ(yazdir[4].Alacak_Bakiye, Currency(600));
    EXPECT_TRUE(yazdir[4].Kebir);
    EXPECT_FALSE(yazdir[4].Muavin);
    EXPECT_TRUE(yazdir[6].Muavin);
    // When all records are chosen the dates are ignored, so two zeros are fine.
    EXPECT_EQ(MuhMizan::DonemMetni(true, 0, 0).toStdString(), "Tüm Kayıtlar");
    EXPECT_EQ(MuhMizan::DonemMetni(false, Gun(0), Gun(30)).toStdString(), "01.03.2024 - 31.03.2024");

    const struct {
        MuhMizan::TMizanSecenegi Secenek;
        MuhMizan::TMizanSeviyesi Seviye;
        const char *Hesap1, *Hesap2;
        const char* Kodlar;
    } durumlar[] = {
        {MuhMizan::msBakiyeliHesaplar, MuhMizan::mvTumSeviyeler, "", "",
         "100,100 01,100 01 001,191,191 90,191 90 18,192,320,600"},
        {MuhMizan::msBorcBakiyeli, MuhMizan::mvTumSeviyeler, "", "", "100,100 01,100 01 001,192,320"},
        {MuhMizan::msAlacakBakiyeli, MuhMizan::mvTumSeviyeler, "", "", "191,600"},
        {MuhMizan::msBakiyesizHesaplar, MuhMizan::mvTumSeviyeler, "", "", "120"},
        {MuhMizan::msTersBakiyeli, MuhMizan::mvTumSeviyeler, "", "", "191,320"},
        {MuhMizan::msTumHesaplar, MuhMizan::mvKebirHesaplari, "", "", "100,120,191,192,320,600"},
        {MuhMizan::msTumHesaplar, MuhMizan::mvSeviye2, "", "", "100,100 01,120,191,191 90,192,320,600"},
        {MuhMizan::msTumHesaplar, MuhMizan::mvMuavinHesaplar, "", "", "100 01 001,120,191 90 18,192,320,600"},
        {MuhMizan::msTumHesaplar, MuhMizan::mvTumSeviyeler, "100 01", "191",
         "100 01,100 01 001,120,191,191 90,191 90 18"},
    };
    // Reversed balances are 191, a debit account with 600 in credit, and 320, a credit account
    // with 70 in debit. The debit selection leaves out 191 90 and 191 90 18 along with 191,
    // although their own balances are debit. In the last case the upper bound 191 takes in its
    // sub-accounts, while the lower bound "100 01" leaves out the parent 100.
    for (const auto& d : durumlar) {
        MuhMizan::TMizanSecenekleri o;
        o.Secenek = d.Secenek;
        o.Seviye = d.Seviye;
        o.Hesap1 = QString::fromLatin1(d.Hesap1);
        o.Hesap2 = QString::fromLatin1(d.Hesap2);
        const MuhMizan::TMizan r = MuhMizan::Liste(o);
        QStringList k;
        for (const auto& y : r.Satirlar)
            k << y.HesapKodu;
        EXPECT_EQ(k.join(u',').toStdString(), d.Kodlar)
            << int(d.Secenek) << "/" << int(d.Seviye) << " " << d.Hesap1;
        // These two sums stay zero for reversed balances, although the row of 191 has a credit
        // balance of 600.
        if (d.Secenek == MuhMizan::msTersBakiyeli) {
            EXPECT_EQ(r.ToplamBorc, Currency());
            EXPECT_EQ(r.BakiyeAlacak, Currency());
        }
        // Dropping the sub-account rows must not lose money: their amounts are contained in the
        // main accounts, so the sums stay at 1240.
        if (d.Seviye == MuhMizan::mvKebirHesaplari) {
            EXPECT_EQ(r.ToplamBorc, Currency(1240));
            EXPECT_EQ(r.ToplamAlacak, Currency(1240));
        }
    }
}

// A middle account the balance choice drops hands its sub-accounts to its parent, and the parent's
// own postings count at every level.
TEST_F(DefterRaporTest, MizanAraHesapDusunceUstHesapToplamlari) {
    Hesaplar({"191", "191 01", "191 01 001", "191 01 002", "600"});
    // 191 01 comes to 100/100 and has no balance, so the choice drops it. Its parent still shows
    // its own 50 plus both sub-accounts, 100/150.
    Fis(1, 0, "T", {{"191", 0, 50}, {"191 01 001", 100, 0}, {"191 01 002", 0, 100}, {"600", 50, 0}});
    MuhMizan::TMizanSecenekleri s;
    s.Secenek = MuhMizan::msBakiyeliHesaplar;
    MuhMizan::TMizan m = MuhMizan::Liste(s);
    EXPECT_EQ(Satirlar(m), "191 100/150,191 01 001 100/0,191 01 002 0/100,600 50/0");
    EXPECT_EQ(m.Satirlar[0].AlacakBakiye, Currency(50));

    // Whatever rows are shown, the debit sum is 100 + 50 = 150 and the credit sum 50 + 100 = 150.
    // The 50 posted directly on 191 has no row of its own and is easily lost when just the lowest
    // accounts are listed.
    const struct {
        MuhMizan::TMizanSecenegi Secenek;
        MuhMizan::TMizanSeviyesi Seviye;
        int Borc, Alacak;
    } toplamlar[] = {
        {MuhMizan::msTumHesaplar, MuhMizan::mvTumSeviyeler, 150, 150},
        {MuhMizan::msTumHesaplar, MuhMizan::mvKebirHesaplari, 150, 150},
        {MuhMizan::msTumHesaplar, MuhMizan::mvSeviye2, 150, 150},
        {MuhMizan::msTumHesaplar, MuhMizan::mvMuavinHesaplar, 150, 150},
        {MuhMizan::msBakiyeliHesaplar, MuhMizan::mvTumSeviyeler, 150, 150},
        {MuhMizan::msBakiyeliHesaplar, MuhMizan::mvMuavinHesaplar, 150, 150},
        // Credit balances only: 191 stays with its own 50, 191 01 001 and 600 go.
        {MuhMizan::msAlacakBakiyeli, MuhMizan::mvTumSeviyeler, 0, 150},
        {MuhMizan::msAlacakBakiyeli, MuhMizan::mvMuavinHesaplar, 0, 150},
    };
    for (const auto& t : toplamlar) {
        // The same options object is used again; both fields are set in every round, so nothing is
        // left over from the round before.
        s.Secenek = t.Secenek;
        s.Seviye = t.Seviye;
        m = MuhMizan::Liste(s);
        EXPECT_EQ(m.ToplamBorc, Currency(t.Borc)) << int(t.Secenek) << "/" << int(t.Seviye);
        EXPECT_EQ(m.ToplamAlacak, Currency(t.Alacak)) << int(t.Secenek) << "/" << int(t.Seviye);
    }
}

// ---- Books on real documents ----------------------------------------------------------------

class DefterBelgeTest : public DefterRaporTest {
protected:
    // The base class empties the tables first, then the master records and templates follow,
    // because documents are saved against them. The chain comes last, as it needs the counter and
    // the posting service.
    void SetUp() override {
        DefterRaporTest::SetUp();
        FaturaOrnegi::AnaKayitlariKur(Db());
        DefterOrtami::VarsayilanSablonlar();
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        fZincir = std::make_unique<OrtakIslemler::TBelgeZinciri>(Db(), *fSayac, &fServis);
    }
    void TearDown() override {
        // The chain uses the counter and the database, so it must go before either of them.
        fZincir.reset();
        fSayac.reset();
        DefterRaporTest::TearDown();
    }
    int Kaydet(const char* No, int GunNo, const std::vector<FaturaOrnegi::TStokSatiri>& Stoklar,
               const std::vector<Currency>& Kdvler) {
        OrtakIslemler::TBelgeKaydi b = FaturaOrnegi::SatisFaturasi(QString::fromLatin1(No), Stoklar, Kdvler);
        b.Baslik.TARIH = Gun(GunNo);
        // The lines take over the date of the header, since the sample invoice comes with one of
        // its own.
        for (auto& l : b.Satirlar)
            l.TARIH = b.Baslik.TARIH;
        // Returns the ISLEM_ID of the saved document, which the test later finds again in the
        // journal's headers.
        return fZincir->BelgeKaydet(b);
    }

    // Declared before the chain, so it is also destroyed after it; the chain keeps working with
    // its address.
    BelgeEntegrasyonu::TYevmiyeServisi fServis;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<OrtakIslemler::TBelgeZinciri> fZincir;
};

TEST_F(DefterBelgeTest, MizanDefterVeBilancoBirbiriniTutar) {
    using FaturaOrnegi::Para;
    // The VAT of a line has four decimals, 10.03 x 18% = 1.8054, while the document's VAT is
    // rounded to 1.81. The vouchers must balance to the kuruş all the same.
    const int a =
        Kaydet("S-1", 3, {{"S18", Para("10.03"), Para("1.8054")}, {"S08", Para("5.00"), Para("0.40")}},
               {Para("1.81"), Para("0.40")});
    // Saved second but dated two days earlier than the other two, so date order and order of
    // saving differ.
    const int b = Kaydet("S-2", 1, {{"S18", Para("250.00"), Para("45.00")}}, {Para("45.00")});
    const int c = Kaydet("S-3", 3, {{"S08", Para("99.99"), Para("7.9992")}}, {Para("8.00")});
    ASSERT_TRUE(a > 0 && b > 0 && c > 0);
    const auto toplam = [&](const char* Sutun) {
        // The sum comes back as text with a decimal comma, hence the second argument of tryParse.
        return *Currency::tryParse(
            Deger(Db(), QStringLiteral("SELECT SUM(%1) FROM MUHFISI").arg(QString::fromLatin1(Sutun))), u',');
    };
    const Currency borc = toplam("BORC"), alacak = toplam("ALACAK");
    // Without this check an empty ledger would pass the comparisons below with zero on both sides.
    ASSERT_GT(borc, Currency());

    // The journal book: one header per transaction, in date order, and the lines' sums.
    YevmiyeDefteri::TYevmiyeDefteriSecenekleri ys;
    const YevmiyeDefteri::TYevmiyeDefteri d = YevmiyeDefteri::Hazirla(ys);
    QStringList basliklar;
    int satir = 0, oncekiCins = -1;
    for (const auto& r : d.Satirlar) {
        // A header row has no transaction of its own, so its ISLEM_ID is -1; the id stands as text
        // in the account column, as in "[ 7 ]". SATIRCINSI changes from one header to the next,
        // and the lines of a transaction share the value of their header.
        if (r.BASLIKSATIRI == 1) {
            basliklar << r.HESAP_KODU;
            EXPECT_EQ(r.ISLEM_ID, -1);
            EXPECT_EQ(r.ISLEM_TURU, YevmiyeDefteri::ikBos);
            EXPECT_NE(r.SATIRCINSI, oncekiCins);
            oncekiCins = r.SATIRCINSI;
        } else {
            ++satir;
            EXPECT_EQ(r.SATIRCINSI, oncekiCins);
            EXPECT_TRUE(r.ACIKLAMA.contains(QStringLiteral(" S-"))) << r.ACIKLAMA.toStdString();
        }
    }
    // S-2 has the earliest date and comes first; S-1 and S-3 fall on the same day and follow in
    // the order they were saved.
    EXPECT_EQ(basliklar.join(u',').toStdString(),
              QStringLiteral("[ %1 ],[ %2 ],[ %3 ]").arg(b).arg(a).arg(c).toStdString());
    // Every row of MUHFISI must appear exactly once as a line, with the headers left out of the
    // count.
    EXPECT_EQ(satir, Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM MUHFISI")).toInt());
    EXPECT_EQ(d.HataliSatirSayisi, 0);
    EXPECT_EQ(d.ToplamBorc(), borc);
    EXPECT_EQ(d.ToplamAlacak(), alacak);
    EXPECT_EQ(d.ToplamBorc(), d.ToplamAlacak());

    // Its pages carry forward what the pages before them held.
    for (int boy : {1, 4, 7, 1000}) {
        // A page size of 1 puts every row on its own page and 1000 puts the book on a single one,
        // so the carry is tested with very many and with no page breaks.
        const auto sayfalar = YevmiyeDefteri::SayfaDevirleri(d, boy);
        ASSERT_FALSE(sayfalar.empty());
        Currency devir;
        int sonraki = 0;
        for (const auto& p : sayfalar) {
            // Pages must join without a gap or an overlap: each begins one row after the last row
            // of the page before, the first at 0, and the last ends with the book.
            EXPECT_EQ(p.IlkSatir, sonraki);
            EXPECT_EQ(p.DevredenBorc, devir);
            // The amount carried on is what came in plus the page's own sum, so the last page ends
            // with the total of the whole book.
            EXPECT_EQ(p.NakliBorc, p.DevredenBorc + p.SayfaBorc);
            EXPECT_EQ(p.NakliAlacak, p.DevredenAlacak + p.SayfaAlacak);
            devir = p.NakliBorc;
            sonraki = p.SonSatir + 1;
        }
        EXPECT_EQ(sonraki, d.SatirSayisi());
        EXPECT_EQ(sayfalar.back().NakliBorc, borc) << boy;
        EXPECT_EQ(sayfalar.back().NakliAlacak, alacak) << boy;
    }

    // The trial balance at every level agrees with the book, and every parent with its sub-accounts.
    for (auto seviye : {MuhMizan::mvTumSeviyeler, MuhMizan::mvKebirHesaplari, MuhMizan::mvMuavinHesaplar}) {
        MuhMizan::TMizanSecenekleri s;
        s.Secenek = MuhMizan::msTumHesaplar;
        s.Seviye = seviye;
        const MuhMizan::TMizan m = MuhMizan::Liste(s);
        EXPECT_EQ(m.ToplamBorc, borc) << int(seviye);
        EXPECT_EQ(m.ToplamAlacak, alacak) << int(seviye);
        EXPECT_EQ(m.BakiyeBorc - m.BakiyeAlacak, m.ToplamBorc - m.ToplamAlacak) << int(seviye);
        for (size_t i = 0; i < m.Satirlar.size(); ++i) {
            // The sub-accounts are added up separately for each row, to compare the sum with what
            // the parent shows.
            Currency altBorc, altAlacak;
            bool altVar = false;
            for (size_t j = i + 1; j < m.Satirlar.size(); ++j) {
                // In the sorted list the sub-accounts follow their parent directly, so the first
                // foreign code ends the search. The added blank keeps a code like "1000" from
                // passing as a child of "100".
                if (!m.Satirlar[j].HesapKodu.startsWith(m.Satirlar[i].HesapKodu + u' ')) break;
                // Deeper accounts are skipped because their amounts are already contained in the
                // direct children.
                if (m.Satirlar[j].Seviye != m.Satirlar[i].Seviye + 1) continue;
                altBorc += m.Satirlar[j].Borc;
                altAlacak += m.Satirlar[j].Alacak;
                altVar = true;
            }
            // A row without children has nothing to compare; at the main-account level that
            // applies to every row.
            if (!altVar) continue;
            // Equality holds only while nothing is posted on the parent itself. In
            // MizanSecenekleri 100 01 shows 150 against 100 below it, because 50 stand on the
            // account directly.
            EXPECT_EQ(m.Satirlar[i].Borc, altBorc) << m.Satirlar[i].HesapKodu.toStdString();
            EXPECT_EQ(m.Satirlar[i].Alacak, altAlacak) << m.Satirlar[i].HesapKodu.toStdString();
        }
    }

    // The balance sheet of the same postings: the sales' result stands in the equity.
    TMuhasebeHesapPlani plan;
    plan.Secenekler().SistemHesaplariniEkle = plan.Secenekler().OlmayanKebirHesaplariniEkle = true;
    plan.Hazirla({mhaTumAlanlar, mhaBakiyeler}, true);
    const Bilanco::TBilancoSonucu bs = Bilanco::Bilanco().Hesapla(plan);
    // The debits of these sales all stand on asset accounts, so the assets' total equals the debit
    // sum of the ledger.
    EXPECT_EQ(bs.AktifToplami, borc);
    EXPECT_EQ(bs.PasifToplami, bs.AktifToplami);
    EXPECT_EQ(bs.YerlesmeyenBakiye, Currency());
    EXPECT_GT(bs.DonemSonucu, Currency());
    // The layout is shared by the whole program, so its amounts are cleared before another test
    // can see them.
    Bilanco::Bilanco().Temizle();

    // A line whose account the chart lacks is listed, flagged and counted once.
    Calistir(Db(),
             {QStringLiteral("INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK, ISLEM_TURU) "
                             "VALUES (%1, DATE '2024-03-04', '999 99', 1, 0, 13)")
                  .arg(c)});
    const YevmiyeDefteri::TYevmiyeDefteri h = YevmiyeDefteri::Hazirla(ys);
    EXPECT_EQ(h.HataliSatirSayisi, 1);
    EXPECT_EQ(h.HataMesaji().toStdString(),
              "Yevmiye Kayıtlarında 1 Adet hatalı satır tespit edildi. Lütfen gerekli düzeltmeleri yaptıktan "
              "sonra entegre alınız.");
    int isaretli = 0;
    // The row stays in the book with an empty account name and the remark in DURUM. Counting the
    // marked rows shows that the total in HataliSatirSayisi matches what a reader sees.
    for (const auto& r : h.Satirlar)
        if (r.DURUM == QStringLiteral("Hesap Kodu Tanımsız")) {
            ++isaretli;
            EXPECT_TRUE(r.HESAP_ADI.isEmpty());
        }
    EXPECT_EQ(isaretli, 1);
    // The approval filter leaves out the lines of unapproved vouchers.
    ys.KullaniciOnayi = QStringLiteral("F");
    // The count includes headers, so a transaction whose lines are all filtered out must not leave
    // its header behind.
    EXPECT_EQ(YevmiyeDefteri::Hazirla(ys).SatirSayisi(), 0);
}

TEST(YevmiyeDefteri, SatirlarGenisliklerindeKesilir) {
    std::vector<YevmiyeDefteri::TYevmiyeDefteriSatiri> r;
    // Every text is longer than its column: 30 characters are cut to 20, and 120 and 150 are cut
    // to 100. The row is still added, without an error.
    YevmiyeDefteri::DefterSatiriEkle(r, QString(30, u'1'), QString(120, u'A'), QString(150, u'B'),
                                     Currency(1), Currency(), QString(30, u'X'), 1, 0, 13, 5);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].HESAP_KODU.size(), 20);
    EXPECT_EQ(r[0].HESAP_ADI.size(), 100);
    EXPECT_EQ(r[0].ACIKLAMA.size(), 100);
    EXPECT_EQ(r[0].DURUM.size(), 20);
    EXPECT_EQ(YevmiyeDefteri::DefterTarihi(DateTimeUtils::EncodeDate(2024, 3, 5)).toStdString(),
              "05.03.2024");
    // An empty book gives no page at all, so a caller may not read a first or last page without
    // checking.
    EXPECT_TRUE(YevmiyeDefteri::SayfaDevirleri({}, 10).empty());
}
