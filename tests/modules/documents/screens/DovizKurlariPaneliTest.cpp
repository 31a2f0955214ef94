// The rates side panel against the Central Bank's stand-in: it loads when first opened (not at
// start), shows the bulletin that applies to the chosen date with its own date, leaves out the
// special drawing right and currencies without rates, and tells failures in the empty grid.
#include "modules/documents/screens/DovizKurlariPaneli.h"

#include "modules/documents/DovizKurlari.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/SahteKurSunucusu.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace OrtakIslemler;
using BelgeTest::TSahteKurSunucusu;

namespace {

const QDate Cuma(2024, 3, 8), Pazartesi(2024, 3, 11);

struct DovizKurlariPaneliTesti : ::testing::Test {
    TSahteKurSunucusu Sunucu;
    void SetUp() override {
        KurSunucusu() = Sunucu.Adres();
        Sunucu.Koy(Cuma, BelgeTest::OlaganBulten(Cuma));
    }
    void TearDown() override { KurSunucusu() = TKurSunucusu(); }
    static void TarihSec(TDovizKurlariPaneli& p, const QDate& Gun) {
        p.aTakvim->LockChangeEvents(true, false);
        p.aTakvim->SetDate(TDateTime::fromQDate(Gun));
        p.aTakvim->LockChangeEvents(false, false);
        p.aTakvimPropertiesEditValueChanged();
    }
    static QStringList Satirlar(TcxGridTableView* v) {
        QStringList r;
        for (int k = 0; k < v->RecordCount(); ++k) {
            QStringList h;
            for (int c = 0; c < v->ColumnCount(); ++c)
                h << v->DisplayText(k, c);
            r << h.join(u'|');
        }
        return r;
    }
};

} // namespace

TEST_F(DovizKurlariPaneliTesti, OpeningLoadsTheBulletinThatAppliesOnceAndShowsItsOwnDate) {
    TDovizKurlariPaneli p;
    EXPECT_EQ(p.aTakvim->Date().toQDate(), QDate::currentDate());
    EXPECT_EQ(p.BosMetin(), QStringLiteral(" "));
    EXPECT_FALSE(p.Acik());
    EXPECT_EQ(Sunucu.Istekler, 0) << "nothing is downloaded at start";

    p.aTakvim->LockChangeEvents(true, false);
    p.aTakvim->SetDate(TDateTime::fromQDate(Pazartesi));
    p.aTakvim->LockChangeEvents(false, false);
    p.Ac(true);
    EXPECT_EQ(p.aKurTarihBilgiNotu->text(),
              QStringLiteral("08.03.2024 Günü Saat 15:30'da Belirlenen Gösterge Niteliğindeki TCMB Kurları"));
    EXPECT_EQ(Satirlar(p.cxDoviz), QStringList({"USD|ABD DOLARI|32,1234|32,2500|32,0000|32,3000",
                                                "EUR|EURO|35,0001|35,1000||35,2000",
                                                "JPY|JAPON YENİ|21,5000|21,6000|21,4000|21,7000"}))
        << "no special drawing right; a zero rate shows empty";
    const int istek = Sunucu.Istekler;
    p.Ac(false);
    p.Ac(true);
    EXPECT_EQ(Sunucu.Istekler, istek) << "opened again with rows: no new download";
    TarihSec(p, Pazartesi);
    EXPECT_GT(Sunucu.Istekler, istek) << "a date change always downloads";
}

TEST_F(DovizKurlariPaneliTesti, FailuresAreToldInTheEmptyGrid) {
    TDovizKurlariPaneli p;
    p.Ac(true);
    TarihSec(p, QDate(2023, 1, 10));
    EXPECT_EQ(p.cxDoviz->RecordCount(), 0);
    EXPECT_EQ(p.BosMetin(), QStringLiteral("Seçtiğiniz tarihe ilişkin yayınlanmış döviz kuru bulunamadı !"));
    EXPECT_TRUE(p.aKurTarihBilgiNotu->text().isEmpty());

    const QDate gun(2024, 5, 6);
    Sunucu.Koy(gun, BelgeTest::BultenMetni(gun, {{"XDR", "SDR", "1", "43.0000", "43.1", "", ""},
                                                 {"QAR", "KATAR RİYALİ", "1", "0", "", "", ""}}));
    TarihSec(p, gun.addDays(1));
    EXPECT_EQ(p.cxDoviz->RecordCount(), 0);
    EXPECT_EQ(p.BosMetin(), QStringLiteral("Döviz kurları alınamadı !"));
    EXPECT_TRUE(p.aKurTarihBilgiNotu->text().startsWith(QStringLiteral("06.05.2024 Günü")));

    const QDate bozuk(2024, 6, 3);
    Sunucu.Koy(bozuk, "<Tarih_Date", TSahteKurSunucusu::Bozuk);
    TarihSec(p, bozuk.addDays(1));
    EXPECT_EQ(p.BosMetin(), QStringLiteral("Döviz kuru sorgulanırken hata oluştu !"));
    EXPECT_TRUE(p.aKurTarihBilgiNotu->text().isEmpty());
}
