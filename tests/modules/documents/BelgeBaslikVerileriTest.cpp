// What a document's header reads and writes beside the document: the account's address codes in
// either order, a sales representative looked up by its code, the e-invoice mark of a taxpayer query.
#include "modules/documents/BelgeBaslikVerileri.h"

#include "tests/modules/documents/BelgeOrtami.h"

using namespace BelgeTest;

namespace {

class BelgeBaslikVerileriTest : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // ŞUBE is inserted before DEPO, so sorted and unsorted lists differ. 'DEPO ' ends in a
        // blank on purpose, and the address of BBV2 must never appear among those of BBV1. The
        // account itself is updated if it is already there, which also puts its mark back to 'F'.
        Calistir(Db(),
                 {QStringLiteral("DELETE FROM CARI_ADRES WHERE CARI_KODU IN ('BBV1', 'BBV2')"),
                  QStringLiteral("DELETE FROM PLASIYER WHERE KODU = 'BBVP'"),
                  QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI, EFATURA_TABI) VALUES ('BBV1', "
                                 "'BAŞLIK LTD', 'F') MATCHING (KODU)"),
                  QStringLiteral("INSERT INTO CARI_ADRES (CARI_KODU, ADRES_KODU) VALUES ('BBV1', 'ŞUBE')"),
                  QStringLiteral("INSERT INTO CARI_ADRES (CARI_KODU, ADRES_KODU) VALUES ('BBV1', 'DEPO ')"),
                  QStringLiteral("INSERT INTO CARI_ADRES (CARI_KODU, ADRES_KODU) VALUES ('BBV2', 'X')"),
                  QStringLiteral("INSERT INTO PLASIYER (KODU) VALUES ('BBVP')")});
    }
};

TEST_F(BelgeBaslikVerileriTest, CariAdresKodlariVePlasiyer) {
    using namespace BelgeBaslikVerileri;
    // The flag turns the order round: false gives ŞUBE first, true gives DEPO first. The stored
    // trailing blank is gone in both.
    EXPECT_EQ(CariAdresKodlari(Db(), QStringLiteral("BBV1"), false),
              (QStringList{QStringLiteral("ŞUBE"), QStringLiteral("DEPO")}));
    EXPECT_EQ(CariAdresKodlari(Db(), QStringLiteral("BBV1"), true),
              (QStringList{QStringLiteral("DEPO"), QStringLiteral("ŞUBE")}));
    // An account without addresses and an empty code both give an empty list, not an error.
    EXPECT_TRUE(CariAdresKodlari(Db(), QStringLiteral("BBV3"), true).isEmpty());
    EXPECT_TRUE(CariAdresKodlari(Db(), QString(), true).isEmpty());
    EXPECT_TRUE(PlasiyerVar(Db(), QStringLiteral("BBVP")));
    // BBV is only the beginning of BBVP, so the code has to match as a whole.
    EXPECT_FALSE(PlasiyerVar(Db(), QStringLiteral("BBV")));
}

TEST_F(BelgeBaslikVerileriTest, EFaturaIsaretiYazilir) {
    using namespace BelgeBaslikVerileri;
    const QString sorgu = QStringLiteral("SELECT EFATURA_TABI FROM CARI WHERE KODU = 'BBV1'");
    // SetUp leaves the mark at 'F', so writing true first proves a change; writing false then
    // proves that it can be taken back. The column holds the letters T and F.
    CariEFaturaTabiYaz(Db(), QStringLiteral("BBV1"), true);
    EXPECT_EQ(Deger(Db(), sorgu), QStringLiteral("T"));
    CariEFaturaTabiYaz(Db(), QStringLiteral("BBV1"), false);
    EXPECT_EQ(Deger(Db(), sorgu), QStringLiteral("F"));
}

} // namespace
