// Deleting one account from the quick list: the card, the rows kept under its code and the history
// row go together, or none of them does.
#include "modules/accounts/CariHizliListe.h"
#include "platform/types/ScopeGuard.h"
#include "tests/modules/accounts/CariOrtami.h"

using namespace CariTest;

namespace {

class CariSilmeTest : public TCariTesti {
protected:
    int Say(const QString& Sql) { return BelgeTest::Deger(Db(), Sql).toInt(); }
    int KartSayisi() { return Say(QStringLiteral("SELECT COUNT(*) FROM CARI WHERE KODU = 'S1-A'")); }
    int AdresSayisi() {
        return Say(QStringLiteral("SELECT COUNT(*) FROM CARI_ADRES WHERE CARI_KODU = 'S1-A'"));
    }
    int BankaSayisi() {
        return Say(QStringLiteral("SELECT COUNT(*) FROM CARI_BANKA WHERE CARI_KODU = 'S1-A'"));
    }
    int LogSayisi() {
        return Say(QStringLiteral("SELECT COUNT(*) FROM LOG WHERE BELGE_TIPI = 97 AND ISLEM_TIPI = 2 AND "
                                  "BELGENO = 'S1-A'"));
    }
};

} // namespace

TEST_F(CariSilmeTest, YaridaKalanSilmeHicbirSeyDegistirmezTamamlananHepsiniSiler) {
    BelgeTest::Calistir(Db(), {QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('S1-A', 'Silinecek')"),
                               QStringLiteral("INSERT INTO CARI_ADRES (CARI_KODU) VALUES ('S1-A')"),
                               QStringLiteral("INSERT INTO CARI_BANKA (CARI_KODU) VALUES ('S1-A')")});
    const int id = Say(QStringLiteral("SELECT ID FROM CARI WHERE KODU = 'S1-A'"));
    // The history keeps the rows of every delete before this one.
    const int oncekiLog = LogSayisi();
    {
        // The bank rows, deleted last before the history row, refuse to go.
        BelgeTest::Calistir(Db(),
                            {QStringLiteral("CREATE EXCEPTION S1_KESILDI 'kesildi'"),
                             QStringLiteral("CREATE TRIGGER S1_BANKA_SILME FOR CARI_BANKA BEFORE DELETE AS "
                                            "BEGIN EXCEPTION S1_KESILDI; END")});
        const TScopeGuard kaldir([this] {
            BelgeTest::Calistir(Db(), {QStringLiteral("DROP TRIGGER S1_BANKA_SILME"),
                                       QStringLiteral("DROP EXCEPTION S1_KESILDI")});
        });
        EXPECT_ANY_THROW(
            CariHizliListe::CariSil(Db(), id, QStringLiteral("S1-A"), QStringLiteral("Silinecek")));
        EXPECT_EQ(KartSayisi(), 1);
        EXPECT_EQ(AdresSayisi(), 1);
        EXPECT_EQ(BankaSayisi(), 1);
        EXPECT_EQ(LogSayisi(), oncekiLog);
    }
    EXPECT_EQ(CariHizliListe::CariSil(Db(), id, QStringLiteral("S1-A"), QStringLiteral("Silinecek")),
              CariHizliListe::ssSilindi);
    EXPECT_EQ(KartSayisi(), 0);
    EXPECT_EQ(AdresSayisi(), 0);
    EXPECT_EQ(BankaSayisi(), 0);
    EXPECT_EQ(LogSayisi(), oncekiLog + 1);
}
