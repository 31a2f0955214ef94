// The bank slip quick entry's special codes: code editors that name the group they are checked
// against, each among its own group kind, and empty their name with the code.
#include "modules/finance/screens/Form_BankaFisi.h"
#include "platform/ui/Editors.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"

using namespace KartTest;

namespace {

TEST(BankaFisiOzelKodlari, EachCodeIsCheckedAmongItsOwnGroupKind) {
    Calistir(QStringLiteral("DELETE FROM GRUPLAR"));
    Calistir(
        QStringLiteral("INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (10, 'K1', 'Birinci')"));
    Calistir(
        QStringLiteral("INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (13, 'K1', 'İkinci')"));
    TBanka_Fisi_Sanal& d = *Banka_Fisi_SanalOrnegi();
    d.IslemYapilanBanka = QStringLiteral("B1");
    d.Hazirla();
    struct TDurum {
        int Sira;
        const char* Ad;
    };
    for (const TDurum& t : {TDurum{0, "Birinci"}, TDurum{1, "İkinci"}}) {
        KodGirisi::TvxKodEdit* e = d.aOzelKod[t.Sira];
        ASSERT_EQ(d.Editor(t.Sira == 0 ? QStringLiteral("aOzelKod") : QStringLiteral("aOzelKod2")), e);
        e->SetEditValue(Variant(QStringLiteral("K1")));
        e->OnExit(e);
        EXPECT_EQ(d.aOzelKodAdi[t.Sira]->Caption(), QString::fromUtf8(t.Ad));
        e->SetEditValue(Variant::null());
        e->OnExit(e);
        EXPECT_TRUE(d.aOzelKodAdi[t.Sira]->Caption().isEmpty());
    }
    d.aOzelKod[0]->SetEditValue(Variant(QStringLiteral("K1")));
    d.aOzelKod[0]->OnExit(d.aOzelKod[0]);
    d.Hazirla(); // a new slip forgets the names
    EXPECT_TRUE(d.aOzelKodAdi[0]->Caption().isEmpty());
    Calistir(QStringLiteral("DELETE FROM GRUPLAR"));
}

} // namespace
