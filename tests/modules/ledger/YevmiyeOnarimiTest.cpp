// The journal check and repair on real vouchers: an unbalanced voucher is found and rebuilt, a
// voucher without document is removed, and one whose document lies outside the dates is kept.
#include "modules/ledger/YevmiyeOnarimi.h"

#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/ledger/DefterOrtami.h"
#include "tests/modules/ledger/FaturaOrnegi.h"

using namespace BelgeTest;
using namespace FaturaOrnegi;
using namespace YevmiyeOnarimi;

namespace {

// Saves sales invoices through a document chain that writes their vouchers, damages the ledger
// rows with plain SQL, then runs the check and both repairs over the damage. The chain is built
// from the counter service and the voucher service, and the session's main database points at the
// test's database while they work. The check returns a list of voucher states, and both repairs
// take that same list, so the expected counts are worked out from it before either repair runs.
class YevmiyeOnarimiTest : public TBelgeTesti {
protected:
    // The master records go into the shared database file once for the suite, over a connection
    // that lives for this function; the cases work through Db().
    static void SetUpTestSuite() {
        auto db = TestSupport::databaseFor(OrtakVeritabaniYolu());
        db->Open();
        AnaKayitlariKur(*db);
    }
    void SetUp() override {
        TBelgeTesti::SetUp();
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        DefterOrtami::VarsayilanSablonlar();
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        fZincir = std::make_unique<OrtakIslemler::TBelgeZinciri>(Db(), *fSayac, &fServis);
    }
    void TearDown() override {
        // The chain was built on *fSayac, so it goes before the counter service does.
        fZincir.reset();
        fSayac.reset();
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    int Fatura(const char* No) {
        OrtakIslemler::TBelgeKaydi b =
            SatisFaturasi(QString::fromLatin1(No), {{"S18", Para("10.00"), Para("1.80")}}, {Para("1.80")});
        return fZincir->BelgeKaydet(b);
    }
    // Gives a pointer into L itself, or nullptr when the voucher is not listed. The pointer is
    // good until L is assigned again, so it is looked up anew after each check.
    static const TFisDurumu* Bul(const QList<TFisDurumu>& L, int IslemID) {
        for (const TFisDurumu& f : L)
            if (f.IslemID == IslemID) return &f;
        return nullptr;
    }

    // Declared before the chain, which holds its address, so that it is destroyed after it.
    BelgeEntegrasyonu::TYevmiyeServisi fServis;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<OrtakIslemler::TBelgeZinciri> fZincir;
};

TEST_F(YevmiyeOnarimiTest, DengesizFisYenidenKurulurYalnizcaGercekYetimlerSilinir) {
    const int dengesiz = Fatura("DNG-1"), disarida = Fatura("DIS-1");
    // MIN(ID) picks a single debit row, so the voucher is off by exactly 1 however many debit rows
    // it has.
    Calistir(Db(),
             {QStringLiteral("UPDATE MUHFISI SET BORC = BORC + 1 WHERE ID = (SELECT MIN(ID) FROM MUHFISI "
                             "WHERE ISLEM_ID = %1 AND BORC > 0)")
                  .arg(dengesiz),
              // The document moved out of the range; its voucher is still inside.
              QStringLiteral("UPDATE ISLEMLISTE SET TARIH = '2023-12-01' WHERE ISLEM_ID = %1").arg(disarida),
              QStringLiteral("INSERT INTO MUHFISLISTE (ISLEM_ID, TARIH, ISLEM_TURU) VALUES (987654, "
                             "'2024-03-01', 13)"),
              QStringLiteral("INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK) VALUES "
                             "(987654, '2024-03-01', '100', 5, 5)")});
    const QDate bas(2024, 3, 1), son(2024, 3, 31);
    QList<TFisDurumu> l = FisleriDenetle(Db(), bas, son);
    // Asserted first because the checks below dereference these pointers.
    ASSERT_TRUE(Bul(l, dengesiz) && Bul(l, disarida) && Bul(l, 987654));
    EXPECT_TRUE(Bul(l, dengesiz)->HataToplam);
    EXPECT_EQ(Bul(l, dengesiz)->Fark, Para("1"));
    EXPECT_FALSE(Bul(l, dengesiz)->HataFisKayitlardaYok);
    EXPECT_FALSE(Bul(l, disarida)->HataFisKayitlardaYok) << "its document exists outside the dates";
    EXPECT_FALSE(Bul(l, disarida)->HataToplam);
    EXPECT_TRUE(Bul(l, 987654)->HataFisKayitlardaYok);
    EXPECT_TRUE(Bul(l, 987654)->HataAciklama.contains(QStringLiteral("Fiş Kayıtlarda Bulunamadı")));

    // The suite's database holds the vouchers of other tests too: every one flagged must truly lack
    // its document.
    int dengesizler = 0, yetimler = 0;
    for (const TFisDurumu& f : l) {
        // The comparison adds 1 for a voucher with a difference and 0 otherwise. Voucher 987654
        // has 5 against 5, so it counts as an orphan and not as unbalanced.
        dengesizler += f.Fark != Currency();
        if (!f.HataFisKayitlardaYok) continue;
        ++yetimler;
        EXPECT_EQ(
            Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(f.IslemID)),
            QStringLiteral("0"));
    }
    // Both repairs work from the list taken before any change, and each returns how many vouchers
    // it handled.
    EXPECT_EQ(ToplamHatalilariYenidenOlustur(Db(), l), dengesizler);
    EXPECT_EQ(SilinmisFisleriTemizle(Db(), l), yetimler);
    l = FisleriDenetle(Db(), bas, son);
    ASSERT_TRUE(Bul(l, dengesiz));
    EXPECT_FALSE(Bul(l, dengesiz)->HataToplam) << "rebuilt";
    // With its rows deleted, the orphan is missing from the new list altogether, not merely
    // without a flag.
    EXPECT_EQ(Bul(l, 987654), nullptr);
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_ID = %1").arg(disarida))
                      .toInt() > 0,
              true)
        << "the voucher of a document outside the dates stays";
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_ID = 987654")),
              QStringLiteral("0"));
}

} // namespace
