// The status, comparison and forecast screens shown for real on an embedded firm-year: the
// two-period report's fixed rows, its date captions and its amounts; the general report's rows,
// bold headings and currency switch; the income against expense trees and totals; the forecast's
// lists, its entry dialog and the rows dropped from the list only.
#include "modules/reports/screens/Form_DurumRaporu.h"
#include "modules/reports/screens/Frame_FinansmanRaporu.h"
#include "modules/reports/screens/Frame_Gelir_Gider_Karsilastirma.h"
#include "modules/reports/screens/Frame_Genel_Durum_Raporu.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/VxDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace KartTest;

namespace {

auto* const gOrtam = ::testing::AddGlobalTestEnvironment(
    new TKartOrtami({QStringLiteral("CARI"), QStringLiteral("ISLEMLER"), QStringLiteral("ISLEMLISTE"),
                     QStringLiteral("BANKALAR"), QStringLiteral("KAMBIYO"), QStringLiteral("GELIR"),
                     QStringLiteral("GIDER"), QStringLiteral("KASA"), QStringLiteral("FINANSRAPORU")}));

class DurumEkrani : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* t :
             {"CARI", "ISLEMLER", "BANKALAR", "KAMBIYO", "GELIR", "GIDER", "KASA", "FINANSRAPORU"})
            Calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        Calistir(QStringLiteral("INSERT INTO BANKALAR (KODU, HESAP_TIPI) VALUES ('KMH', 6)"));
        Hareket(2, "KASA_KOD", "K1", "2026-01-10", "500", "0");
        Hareket(5, "BANKA_KOD", "KMH", "2026-01-10", "0", "100");
    }
    void Hareket(int Tablo, const char* Alan, const char* Kod, const char* Tarih, const char* Borc,
                 const char* Alacak) {
        Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, %1, TARIH, BORC, ALACAK) "
                           "VALUES (1, 22, %2, '%3', '%4', %5, %6)")
                .arg(QLatin1String(Alan))
                .arg(Tablo)
                .arg(QLatin1String(Kod), QLatin1String(Tarih), QLatin1String(Borc), QLatin1String(Alacak)));
    }
    static Variant Hucre(TcxGridTableView* G, int Satir, const char* Sutun) {
        return G->Value(Satir, G->ColumnByName(QLatin1String(Sutun))->Index());
    }
};

TEST_F(DurumEkrani, TwoPeriodReportFillsItsFixedRowsAndNamesItsColumnsByDate) {
    TFinans_DurumRaporu e;
    TcxGridTableView* g = e.Grid();
    ASSERT_EQ(g->RecordCount(), 19);
    EXPECT_EQ(Hucre(g, 13, "MEVCUT_ACIKLAMA").toString(), QStringLiteral("Mecutlar Toplamı"));
    EXPECT_EQ(e.aDonem2->Date().toQDate(), QDate::currentDate().addDays(-30));

    e.aDonem1->SetDate(TDateTime::fromQDate(QDate(2026, 1, 5)));
    e.aDonem2->SetDate(TDateTime::fromQDate(QDate(2026, 1, 31)));
    EXPECT_EQ(e.grMevcutDonem1->Caption(), QStringLiteral("05.01.2026"));
    EXPECT_EQ(e.grKaynakDonem2->Caption(), QStringLiteral("31.01.2026"));
    e.FrameKontrol1->Hazirla();
    EXPECT_TRUE(Hucre(g, 0, "MEVCUT_DONEM1").isNull());
    EXPECT_EQ(Hucre(g, 0, "MEVCUT_DONEM2").toCurrency(), Currency(500));
    EXPECT_TRUE(Hucre(g, 0, "MEVCUT_DEGISIM").isNull()); // from 0: no base
    EXPECT_EQ(Hucre(g, 0, "KAYNAK_DONEM2").toCurrency(), Currency(-100));

    // A day without cash movements empties the cells a former run filled.
    e.aDonem2->SetDate(TDateTime::fromQDate(QDate(2026, 1, 6)));
    e.FrameKontrol1->Hazirla();
    EXPECT_TRUE(Hucre(g, 0, "MEVCUT_DONEM2").isNull());
    EXPECT_TRUE(Hucre(g, 8, "MEVCUT_DONEM1").isNullOrEmpty());
}

TEST_F(DurumEkrani, GeneralReportPutsTheOverdraftOnTheDebtSideAndSwitchesCurrency) {
    TFinans_Genel_Durum_Raporu e;
    e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 1, 31)));
    e.FrameKontrol1->Hazirla();
    TcxGridTableView* g = e.Grid();
    ASSERT_EQ(g->RecordCount(), 38);
    EXPECT_EQ(Hucre(g, 3, "SAG_ACIKLAMA").toString().trimmed(), QStringLiteral("Kredili Mevduat Hesapları"));
    EXPECT_EQ(Hucre(g, 3, "SAG_TUTAR").toCurrency(), Currency(100));
    EXPECT_EQ(Hucre(g, 1, "SOL_TUTAR").toCurrency(), Currency(500));
    EXPECT_EQ(Hucre(g, 30, "SEVIYE").toInt(), 1);
    EXPECT_TRUE(e.grSolTutar->Visible());
    e.aOrjinalDoviz->SetItemIndex(1);
    EXPECT_FALSE(e.grSolTutar->Visible());
    EXPECT_TRUE(e.grSagDoviz->Visible());
    e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 2, 1)));
    EXPECT_EQ(g->RecordCount(), 0);
}

TEST_F(DurumEkrani, ComparisonShowsBothTreesAndTheProfit) {
    for (const char* k : {"770", "770 01"})
        Calistir(QStringLiteral("INSERT INTO GIDER (KOD, ADI, PASIF) VALUES ('%1', 'Kira', 'F')")
                     .arg(QLatin1String(k)));
    Calistir(QStringLiteral("INSERT INTO GELIR (KOD, ADI, PASIF) VALUES ('600', 'Satış', 'F')"));
    Hareket(6, "GELIR_GIDER_KOD", "770 01", "2026-03-01", "100", "0");
    Hareket(7, "GELIR_KOD", "600", "2026-03-01", "0", "250");
    TGelir_Gider_Karsilastirma e;
    e.aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 1, 1)));
    e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 12, 31)));
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.grGider->RecordCount(), 2);
    EXPECT_EQ(Hucre(e.grGider, 0, "BAKIYE").toCurrency(), Currency(100));
    EXPECT_EQ(Hucre(e.grGider, 1, "ADI").toString(), QStringLiteral("      770 01 - Kira"));
    EXPECT_EQ(e.aKar->Value(), Currency(150));
    EXPECT_EQ(e.aZarar->Value(), Currency());
    EXPECT_EQ(e.aGenelToplamGelir->Value(), Currency(250));
    EXPECT_EQ(e.aGenelToplamGider->Value(), Currency(250));
}

TEST_F(DurumEkrani, ForecastDropsProgramRowsFromTheListOnlyAndEditsManualRows) {
    Calistir(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'Merkez')"));
    Calistir(QStringLiteral(
        "INSERT INTO FINANSRAPORU (ISLEM_TIPI, TAHSILAT_GRUBU, VADESI, ACIKLAMA, TUTAR) VALUES "
        "(1, 99, '2026-03-10', 'Kira geliri', 75)"));
    TFinans_FinasmanRaporu e;
    e.aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 3, 1)));
    e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 3, 31)));
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.grTahsilat->RecordCount(), 2); // the cash balance of 500 and the manual row
    EXPECT_EQ(Hucre(e.grTahsilat, 0, "ACIKLAMA").toString(), QStringLiteral("Merkez Bakiyesi"));
    EXPECT_EQ(Hucre(e.grTahsilat, 0, "GRUP").toString(), QStringLiteral("Kasa Mevcudu"));

    // A program-made row is only dropped from the list; the next build brings it back.
    Mesaj().Cevaplar = {Kitaplik::dgEvet};
    e.grTahsilat->SetFocusedRecordIndex(0);
    e.grTahsilat->Site()->setFocus();
    QTest::keyClick(e.grTahsilat->Site(), Qt::Key_Delete);
    EXPECT_EQ(e.grTahsilat->RecordCount(), 1);
    e.FrameKontrol1->Hazirla();
    EXPECT_EQ(e.grTahsilat->RecordCount(), 2);

    // The dialog saves a manual row.
    TFinansmanRaporu_Ekle_Sanal* d = FinansmanRaporu_Ekle_SanalOrnegi();
    d->YeniKayit = true;
    d->aIslemTipi->setCurrentIndex(1);
    EXPECT_FALSE(d->aTahsilatGrubu->isVisibleTo(d));
    d->aVadesi->SetDate(TDateTime::fromQDate(QDate(2026, 3, 20)));
    d->aAciklama->setText(QStringLiteral("Aidat"));
    d->aTutar->SetValue(Currency(40));
    ASSERT_TRUE(d->Kaydet());
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.grOdeme->RecordCount(), 2); // the overdraft's debt of 100, then the new row
    EXPECT_EQ(Hucre(e.grOdeme, 0, "TUTAR").toCurrency(), Currency(100));
    EXPECT_EQ(Hucre(e.grOdeme, 1, "ACIKLAMA").toString(), QStringLiteral("Aidat"));
}

} // namespace
