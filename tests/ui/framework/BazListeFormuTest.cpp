// The list base on a real embedded database: the date range and criteria, the footer sum, the
// row opened in its card, and what the list prints and exports.
#include "ui/framework/BazListeFormu.h"
#include "core/db/AnaVeritabani.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/report/Report.h"
#include "tests/core/schema/TohumTestVeritabani.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/GridYazdir.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/YetkiKontrol.h"

#include <QFile>
#include <QTableView>

using namespace MurvaExpress;

namespace {

constexpr TListeSutunu kSutunlar[] = {
    {"ISLEM_ID", u"ID", "Integer", false},
    {"BELGE_NO", u"Belge No"},
    {"TARIH", u"Tarih", "DateTime"},
    {"TUTAR", u"Tutar", "Currency"},
};
constexpr TAlanTanimi kKart[] = {{.Alan = "BELGE_NO"}};

class BazListeFormu : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
        Db = TestSupport::createEmbeddedDatabase(QStringLiteral("bazliste"));
        TohumTest::TablolariOlustur(*Db, {QStringLiteral("ISLEMLISTE")});
        for (const char* s : {"(1, 'A-1', '2026-01-05', 100.25)", "(2, 'A-2', '2026-02-10', 200)",
                              "(3, 'A-3', '2026-03-15', 300.5)"})
            TohumTest::Calistir(*Db,
                                QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, BELGE_NO, TARIH, TUTAR) "
                                               "VALUES %1")
                                    .arg(QString::fromLatin1(s)));
    }
    static void TearDownTestSuite() { Db.reset(); }
    void SetUp() override {
        Tasarim = std::make_unique<VeriTasarimi::TVeriTAsarimi>();
        Tasarim->SetTablolar(TohumTest::FirmaYiliTasarimi());
        Tasarim->SetDefaultDatabase(Db.get());
        eskiTasarim = VeriTasarimi::VarsayilanVeriTasarimi;
        VeriTasarimi::VarsayilanVeriTasarimi = Tasarim.get();
        MurvaDB::AnaVeritabani = Db.get();
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
    }
    void TearDown() override {
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        MurvaDB::AnaVeritabani = nullptr;
        VeriTasarimi::VarsayilanVeriTasarimi = eskiTasarim;
    }
    static QStringList Belgeler(TBazListeFormu& l) {
        QStringList r;
        TcxGridTableView* g = l.Grid();
        for (int i = 0; i < g->RowCount(); ++i)
            r << g->Value(g->RowRecordIndex(i), g->ColumnByName(QStringLiteral("grBelgeBELGE_NO"))->Index())
                     .toString();
        return r;
    }

    static inline std::unique_ptr<fb::Database> Db;
    std::unique_ptr<VeriTasarimi::TVeriTAsarimi> Tasarim;
    VeriTasarimi::TVeriTAsarimi* eskiTasarim = nullptr;
    KartTest::TSoruluMesajlar Mesaj;
};

} // namespace

TEST_F(BazListeFormu, TarihAraligiKriterVeAltToplam) {
    TBazListeFormu l(QStringLiteral("ISLEMLISTE"), QStringLiteral("grBelge"));
    l.Baglanti()->AnahtarAlan = QStringLiteral("ISLEM_ID");
    l.SutunlariKur(kSutunlar);
    l.TarihAraligiEkle(QStringLiteral("TARIH"));
    l.KriterEkle(QStringLiteral("BELGE_NO"), MurvaDB::kkContaining, QStringLiteral("ARANAN"),
                 QStringLiteral("ARANAN_ONAY"));
    l.SiralamaEkle(QStringLiteral("TARIH"), vsyZA);
    l.AltToplam(QStringLiteral("TUTAR"), skSum, QString());
    ASSERT_TRUE(l.Hazirla());
    EXPECT_EQ(Belgeler(l), (QStringList{"A-3", "A-2", "A-1"})) << "an empty range is no range";
    l.TarihAraligiAyarla(DateTimeUtils::EncodeDate(2026, 2, 1), TDateTime());
    ASSERT_TRUE(l.Hazirla());
    EXPECT_EQ(Belgeler(l), (QStringList{"A-3", "A-2"}));
    l.TarihAraligiAyarla(DateTimeUtils::EncodeDate(2026, 2, 1), DateTimeUtils::EncodeDate(2026, 2, 28));
    ASSERT_TRUE(l.Hazirla()) << "the range stays after a fill";
    EXPECT_EQ(Belgeler(l), QStringList{"A-2"});
    l.TarihAraligiAyarla(TDateTime(), TDateTime());
    l.Baglanti()->StringParametresi(QStringLiteral("ARANAN"), QStringLiteral("' OR 1=1 --"));
    l.Baglanti()->Parametre(QStringLiteral("ARANAN_ONAY"))->SetAsBoolean(true);
    ASSERT_TRUE(l.Hazirla());
    EXPECT_TRUE(Belgeler(l).isEmpty());
    l.Baglanti()->Parametre(QStringLiteral("ARANAN_ONAY"))->SetAsBoolean(false);
    ASSERT_TRUE(l.Hazirla());
    EXPECT_EQ(l.Grid()->FooterSummaryText(0), QStringLiteral("600,75"));

    // What is shown is what is exported and printed.
    l.Grid()->SetFilterRowText(l.Grid()->ColumnByName(QStringLiteral("grBelgeBELGE_NO")),
                               QStringLiteral("A-1"));
    const QString dosya = TestSupport::suiteTempDir() + QStringLiteral("/liste.csv");
    QString hata;
    ASSERT_TRUE(l.DisaAktar(dosya, &hata)) << hata.toStdString();
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(csv.contains(QStringLiteral("A-1"))) << csv.toStdString();
    EXPECT_FALSE(csv.contains(QStringLiteral("A-2"))) << csv.toStdString();
    const auto yazici = l.YaziciHazirla();
    EXPECT_TRUE(yazici->Report()->errors().isEmpty());
    EXPECT_GE(yazici->Report()->prepared().pageCount(), 1);
    QFile::remove(dosya);
}

TEST_F(BazListeFormu, EnterVeCiftTiklamaSatiriKartindaAcar) {
    TBazListeFormu l(QStringLiteral("ISLEMLISTE"), QStringLiteral("grBelge"));
    l.Baglanti()->AnahtarAlan = QStringLiteral("ISLEM_ID");
    l.SutunlariKur(kSutunlar);
    TBazKartFormu kart(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_ID"));
    kart.AlanlariKur(kKart, QStringLiteral("a"));
    l.KartAyarla(&kart);
    ASSERT_TRUE(l.Hazirla());
    l.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&l));
    l.Grid()->SetFocusedRecordIndex(1);
    QStringList acilan;
    for (int tur = 0; tur < 2; ++tur) {
        TestSupport::modalIcinde([&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return kart.isVisible(); }));
            acilan << kart.Alanlar().Editor(QStringLiteral("BELGE_NO"))->EditValue().toString();
            kart.reject();
        });
        if (tur == 0) {
            l.Grid()->Site()->setFocus();
            QTest::keyClick(l.Grid()->Site(), Qt::Key_Return);
        } else {
            l.Grid()->OnDblClick(l.Grid());
        }
    }
    EXPECT_EQ(acilan, (QStringList{"A-2", "A-2"}));
}

TEST_F(BazListeFormu, IzgaraMenusuYalnizIzgaraYetkisiyle) {
    struct TSahte : IGridServisleri {
        QStringList Cagrilar;
        void GridTasarimYukle(TcxGridTableView* v) override {
            Cagrilar << QStringLiteral("tasarim ") + v->Name();
        }
        void GridPopupBagla(TcxGridTableView* v) override { Cagrilar << QStringLiteral("menu ") + v->Name(); }
    } sahte;
    GridServisleriAyarla(&sahte);
    using namespace YetkiKontrol;
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
    YetkiEkraniEkle(ytIsaret, mdYonetim, 99011, QStringLiteral("TGridYetki"), QStringLiteral("Izgaralar"),
                    nullptr, Variant(true));
    for (bool izin : {true, false}) {
        if (!izin)
            YetkiBilgisiEkle(DegerYetkisiModulKodu, 99011, false, false, false, false, false, false,
                             Variant(false));
        TBazListeFormu l(QStringLiteral("ISLEMLISTE"), QStringLiteral("grBelge"));
        l.show();
        l.hide();
        l.show(); // once per list
    }
    GridServisleriAyarla(nullptr);
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
    EXPECT_EQ(sahte.Cagrilar, (QStringList{"tasarim grBelge", "menu grBelge", "tasarim grBelge"}));
}
