// The interest and average due date calculator with its planned payments, the Form Ba/Bs tabs with
// their reconciliation record, the bank slip list, and the opener's hand-over of dialog documents,
// shown for real on the embedded firm-year.
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/reports/screens/Frame_BankaFisListesi.h"
#include "modules/reports/screens/Frame_Cari_FormBaBsMutabakat.h"
#include "modules/reports/screens/Frame_Finans_OrtalamaVadeHesapla.h"
#include "modules/reports/screens/RaporTablosu.h"
#include "platform/ui/GridTableView.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using namespace KartTest;

namespace {

// Reads a cell by column name. A missing column is recorded as a failure and read as null, so the
// case goes on instead of dereferencing a null pointer.
Variant Deger(TcxGridTableView* G, int Satir, const char* Alan) {
    TcxGridColumn* c = G->ColumnByName(QString::fromLatin1(Alan));
    EXPECT_TRUE(c) << Alan;
    return c ? G->Value(Satir, c->Index()) : Variant::null();
}

QString Tarih(const QDate& D) {
    return D.toString(Qt::ISODate);
}

// Starts every case from the same data: four emptied tables, no recorded messages and one account,
// 120, whose title the bank slip case reads back. Belge adds what the account owes and Odeme plays
// the user typing a planned payment.
class VadeEkrani : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* t : {"CARI", "ISLEMLER", "ISLEMLISTE", "CARI_KAPATMA"})
            Calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // Later checks ask whether a message was shown at all, so nothing recorded by an earlier
        // case may remain.
        Mesaj().Mesajlar.clear();
        Calistir(
            QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('120', 'Alıcı A.Ş.', 0)"));
    }
    // Adds one debit line whose document date and due date are the same day, as %1 stands twice in
    // the text and is filled once. Borc goes into the SQL unquoted and must be a plain number.
    // Calls share the id 3 and the number F1, so several calls make several lines under one id.
    static void Belge(const QDate& Vade, const char* Borc) {
        Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, VADE, "
                           "BELGE_NO, BORC, ALACAK) VALUES (3, 22, 1, '120', '%1', '%1', 'F1', %2, 0)")
                .arg(Tarih(Vade), QLatin1String(Borc)));
    }
    // One planned payment typed into the row: its days, then its amount, each posted.
    static void Odeme(TFinans_OrtalamaVadeHesapla& E, int Satir, const char* Gun, const char* Tutar) {
        TcxGridTableView* g = E.grCekSenet;
        while (g->RecordCount() <= Satir)
            g->AppendRecord();
        // The change handler gets the view and the column but no row, so the row is focused before
        // the handler runs.
        g->SetFocusedRecordIndex(Satir);
        TcxGridColumn* gun = g->ColumnByName(QStringLiteral("GUN"));
        TcxGridColumn* tutar = g->ColumnByName(QStringLiteral("TUTAR"));
        // SetValue stands in for the editor, and the handler is then called by hand as it would be
        // after typing. The days go first, so the row has its due date by the time the amount is
        // posted.
        g->SetValue(Satir, gun->Index(), Variant(QString::fromLatin1(Gun)));
        g->OnEditValueChanged(g, gun);
        // Tutar must parse as an amount, because the result is dereferenced without a check.
        g->SetValue(Satir, tutar->Index(), Variant(*Currency::tryParse(QString::fromLatin1(Tutar))));
        g->OnEditValueChanged(g, tutar);
    }
};

// Follows one debt of 1000, due 30 days ago, through two states: interest up to today, then
// interest up to the average date of the planned payments. The expected figures rest on the rate
// and the day count set at the start.
TEST_F(VadeEkrani, InterestUpToTheCalculationDateThenUpToThePaymentsAverage) {
    const QDate bugun = QDate::currentDate();
    Belge(bugun.addDays(-30), "1000");
    TFinans_OrtalamaVadeHesapla e;
    e.aAylikFaiz->setValue(2); // the annual rate follows: 24
    EXPECT_DOUBLE_EQ(e.aYillikFaizOrani->value(), 24);
    EXPECT_EQ(e.aYillikGunSayisi->value(), 365);
    // Loading the account fills the grid and the totals at once; no separate run is needed.
    e.CariHesapAl(QStringLiteral("120"));
    TcxGridTableView* g = e.Grid();
    ASSERT_EQ(g->RecordCount(), 1);
    // Days are counted from today to the due date, so an overdue document has a negative number,
    // while the status text shows the same 30 without its sign.
    EXPECT_EQ(Deger(g, 0, "GUN_SAYISI").toCurrency(), Currency(-30));
    // 1000 × 24 % / 365 is 0.65753 a day, taken with four decimals as 0.6575; times 30 days this
    // gives 19.725. Working with the unrounded daily figure would give 19.726 and fail here.
    EXPECT_EQ(Deger(g, 0, "FAIZ").toCurrency(), *Currency::tryParse(QStringLiteral("19.725")));
    EXPECT_EQ(Deger(g, 0, "VADE_DURUMU").toString(), QStringLiteral("30 Geçmiş"));
    EXPECT_EQ(e.aHesapBakiyesi->text(), QStringLiteral("1.000,00"));
    // The balance plus interest is 1019.725, shown with two decimals and the half rounded up.
    EXPECT_EQ(e.aGenelBakiye->text(), QStringLiteral("1.019,73"));
    EXPECT_EQ(e.aOrtalamaGun->text(), QStringLiteral("-30"));
    EXPECT_FALSE(e.aKapatmaBilgi->isVisibleTo(&e));

    // Payments of 400 in 10 days and 600 in 20 days: their average lies 16 days ahead, and the
    // interest runs up to it.
    Odeme(e, 0, "10", "400");
    EXPECT_EQ(Deger(e.grCekSenet, 0, "VADE").toDateTime().toQDate(), bugun.addDays(10));
    Odeme(e, 1, "20", "600");
    // The average is weighted by amount: (400 × 10 + 600 × 20) / 1000 = 16 days. The debt is then
    // 30 + 16 = 46 days late, and its grid row is recalculated without loading the account again.
    EXPECT_EQ(e.ceksenetOrtalamVade.toQDate(), bugun.addDays(16));
    EXPECT_EQ(e.aCekSenetOrtVade->text(), bugun.addDays(16).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(Deger(g, 0, "VADE_DURUMU").toString(), QStringLiteral("46 Geçmiş"));
    EXPECT_EQ(Deger(g, 0, "FAIZ").toCurrency(), *Currency::tryParse(QStringLiteral("30.245"))); // 0.6575 × 46
    EXPECT_EQ(e.aOdenenTutar->text(), QStringLiteral("1.000,00"));
    // The payments add up to the balance of 1000, so no principal is left and the whole interest
    // stays open.
    EXPECT_EQ(e.aKalanTutar->text(), QStringLiteral("0,00"));
    EXPECT_EQ(e.aKalanVadeFarki->text(), QStringLiteral("30,25"));
    e.HareketlerRaporunuDoldur();
    e.OdemelerRaporunuDoldur();
    ASSERT_EQ(e.memHareketler->Satirlar.size(), 1u);
    EXPECT_EQ(e.memHareketler->Deger(QStringLiteral("VADE"), 0).toDate(), bugun.addDays(-30));
    // The report table keeps the three decimals of the calculation, 30.245, where the label on the
    // screen shows 30,25.
    EXPECT_DOUBLE_EQ(e.memHareketler->Deger(QStringLiteral("FAIZ"), 0).toDouble(), 30.245);
    ASSERT_EQ(e.memOdemeler->Satirlar.size(), 2u);
    EXPECT_DOUBLE_EQ(e.memOdemeler->Deger(QStringLiteral("TUTAR"), 1).toDouble(), 600);

    // A typed due date gives the days back.
    TcxGridColumn* vade = e.grCekSenet->ColumnByName(QStringLiteral("VADE"));
    e.grCekSenet->SetFocusedRecordIndex(0);
    e.grCekSenet->SetValue(0, vade->Index(), Variant(TDateTime::fromQDate(bugun.addDays(14))));
    e.grCekSenet->OnEditValueChanged(e.grCekSenet, vade);
    EXPECT_EQ(Deger(e.grCekSenet, 0, "GUN").toInt(), 14);
}

// Clicks the captions one by one and catches the balloon through a hook, so title, width and text
// can be compared without a popup on the screen.
TEST_F(VadeEkrani, ACaptionClickedShowsItsHelpBalloon) {
    QStringList gosterilen;
    // The hook captures a local list by reference, which is why it is set back to null at the end
    // of the case. Title, width and text are joined with bars so that one prefix comparison covers
    // all three.
    KodGirisi::IpucuBalonuKancasi = [&](QWidget*, const QString& Ipucu, const QString& Baslik, int Genislik) {
        gosterilen << Baslik + u'|' + QString::number(Genislik) + u'|' + Ipucu;
    };
    TFinans_OrtalamaVadeHesapla e;
    e.resize(1300, 700);
    e.show();
    // A caption may be the text of a label or the title of a group box, so both kinds are
    // searched, labels first. The text must match exactly, inner double spaces included.
    const auto etiket = [&e](const QString& Metin) -> QWidget* {
        for (QLabel* l : e.findChildren<QLabel*>())
            if (l->text() == Metin) return l;
        for (QGroupBox* g : e.findChildren<QGroupBox*>())
            if (g->title() == Metin) return g;
        return nullptr;
    };
    // Balon holds the title, the width and the first characters of the help text. The last entry
    // ends after its width, so its help text is left unchecked.
    const struct {
        const char* Baslik;
        const char* Balon;
    } durumlar[] = {
        {"TAHSİLATLAR / ÖDEMELER", "ÖDEMELER TABLOSU|250|Bu bölümde yapılacak "},
        {"Ödenen Tutar :", "ÖDENEN TUTAR|250|Altta yer alan ÖDEME"},
        {"Kalan Bakiye :", "KALAN TUTAR|250|Hesap bakiyesi ile ö"},
        {"Kalan Vade Farkı :", "KALAN VADE FARKI|250|Hesaplanmış vade far"},
        {"Hesaplanan Vade Farkı :", "HESAPLANAN VADE FARKI|250|Girilen paremetreler"},
        {"Vade Farkı + Bakiye :", "VADE FARKI + BAKİYE|250|Vade Farkı tutarı il"},
        {"Yıllık Gün", "YILLIK GÜN SAYISI|250|Faiz hesaplaması içi"},
        {"Yıllık Faiz %", "YILLIK FAİZ ORANI|250|Faiz hesaplaması içi"},
        {"Aylık Faiz  %", "AYLIK FAİZ ORANI|250|Bilgi amaçlı girilme"},
        {"Cari Hesap", "CARİ HESAP KODU|500|"},
    };
    for (const auto& d : durumlar) {
        QWidget* w = etiket(QString::fromUtf8(d.Baslik));
        ASSERT_TRUE(w) << d.Baslik;
        gosterilen.clear();
        // The click goes near the top left corner, where a group box has its title; the default
        // position would be the middle of the widget.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
        ASSERT_EQ(gosterilen.size(), 1) << d.Baslik;
        EXPECT_TRUE(gosterilen[0].startsWith(QString::fromUtf8(d.Balon))) << gosterilen[0].toStdString();
    }
    gosterilen.clear();
    QTest::mouseClick(etiket(QStringLiteral("Ortalama Gün")), Qt::LeftButton); // no balloon of its own
    EXPECT_TRUE(gosterilen.isEmpty());
    KodGirisi::IpucuBalonuKancasi = nullptr;
}

// Debits of 1000, 800 and 700 less a credit of 1000 leave a balance of 1500. Automatic mode
// assigns it from the latest due date backwards: 1000 to the first document, the remaining 500 to
// the second, nothing to the third.
TEST_F(VadeEkrani, AutomaticModeSpreadsTheBalanceOverTheLatestDueDocuments) {
    const QDate bugun = QDate::currentDate();
    Belge(bugun.addDays(-5), "1000");
    Belge(bugun.addDays(-10), "800");
    Belge(bugun.addDays(-20), "700");
    Calistir(QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, BORC, "
                            "ALACAK) VALUES (4, 22, 1, '120', '%1', 0, 1000)")
                 .arg(Tarih(bugun)));
    TFinans_OrtalamaVadeHesapla e;
    e.CariHesapAl(QStringLiteral("120"));
    EXPECT_TRUE(e.aKapatmaBilgi->isVisibleTo(&e)); // the payment of 1 000 is not closed
    // Ticking the box recalculates the list by itself. The third document drops out, and the
    // notice about unclosed payments goes with the change of mode.
    e.aCariBakiyeyeGoreHesapla->setChecked(true);
    ASSERT_EQ(e.Grid()->RecordCount(), 2);
    EXPECT_FALSE(e.aKapatmaBilgi->isVisibleTo(&e));
    EXPECT_EQ(Deger(e.Grid(), 0, "KALAN_TUTAR").toCurrency(), Currency(1000));
    EXPECT_EQ(Deger(e.Grid(), 1, "KALAN_TUTAR").toCurrency(), Currency(500));
    // The second document is 800, of which 500 stays open, so 300 counts as closed.
    EXPECT_EQ(Deger(e.Grid(), 1, "KAPANAN_TUTAR").toCurrency(), Currency(300));
    e.FrameKontrol1->Yeni();
    EXPECT_TRUE(e.aCariKodu->EditText().isEmpty());
    EXPECT_EQ(e.Grid()->RecordCount(), 0);
    // A new calculation leaves the payment list with one row, not with none.
    EXPECT_EQ(e.grCekSenet->RecordCount(), 1);
}

// Reuses the emptied tables of its base and adds accounts and invoices. Account 120 from the base
// has no invoice here, so it appears in neither list.
class BaBsEkrani : public VadeEkrani {
protected:
    // A null Vkn is written as SQL NULL without quotes; any other value is quoted here, since the
    // statement has no quotes around %2. The last arg call fills %3, the lowest marker still left.
    static void Cari(const char* Kod, const char* Vkn, int Ulke = 52) {
        Calistir(
            QStringLiteral(
                "INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO, ULKE) VALUES ('%1', 'Firma %1', %2, "
                "%3)")
                .arg(QLatin1String(Kod), Vkn ? u'\'' + QLatin1String(Vkn) + u'\'' : QStringLiteral("NULL"))
                .arg(Ulke));
    }
    // The invoice date is fixed inside January 2026, the range the case asks for. The id also
    // makes the document number, so id 1 gives A1.
    static void Fatura(int IslemID, const char* Kod, int IslemKodu, const char* Tutar) {
        Calistir(QStringLiteral(
                     "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH, BELGE_NO, BRUT_TUTAR, "
                     "OTV, ENTEGRE_EDILSIN) VALUES (%1, %2, '%3', '2026-01-15', 'A%1', %4, 0, 'E')")
                     .arg(IslemID)
                     .arg(IslemKodu)
                     .arg(QLatin1String(Kod), QLatin1String(Tutar)));
    }
};

// Codes 11 land in the purchase list and codes 13 in the sales list. Accounts 320 and 321 share a
// tax number and become one row: 3000.60 and 2000.70 lose their fractions separately, giving 5000.
// Adding first would give 5001.
TEST_F(BaBsEkrani, OneTaxNumberIsOneRowFlooredPerAccountAndTheFormTakesTheOtherTab) {
    Cari("320", "1234567890");
    Cari("321", "1234567890");
    Cari("330", nullptr, 1);
    Fatura(1, "320", 11, "3000.60");
    Fatura(2, "321", 11, "2000.70");
    Fatura(3, "330", 13, "7000");
    Fatura(4, "320", 13, "100");
    TCari_FormBaBsMutabakat e;
    EXPECT_EQ(e.Sekmeler->tabText(0), QStringLiteral("ALIŞLAR formBa (0 Firma)"));
    // The free choice is selected before the dates are typed, because choosing a month sets both
    // dates itself.
    e.aDonem->setCurrentIndex(0); // free dates
    e.aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 1, 1)));
    e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 1, 31)));
    e.aFaturaLimiti->setValue(5000);
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.grListeBA->RecordCount(), 1);
    // The total equals the limit of 5000 and is still listed, so the limit is inclusive.
    EXPECT_EQ(Deger(e.grListeBA, 0, "grListeBABA").toCurrency(), Currency(5000));
    EXPECT_EQ(Deger(e.grListeBA, 0, "grListeBABASAYI").toInt(), 2);
    EXPECT_EQ(Deger(e.grListeBA, 0, "grListeBAVKNNO").toString(), QStringLiteral("1234567890"));
    ASSERT_EQ(e.grListeBS->RecordCount(), 1); // the 100 of 320 is under the limit
    // Account 330 has no tax number and a country other than the default, and is listed under this
    // substitute number.
    EXPECT_EQ(Deger(e.grListeBS, 0, "grListeBSVKNNO").toString(), QStringLiteral("2222222222"));
    EXPECT_EQ(e.Sekmeler->tabText(0), QStringLiteral("ALIŞLAR formBa (1 Firma)"));
    EXPECT_EQ(e.Sekmeler->tabText(1), QStringLiteral("SATIŞLAR formBs (1 Firma)"));

    e.Sekmeler->setCurrentIndex(1);
    e.grListeBS->SetFocusedRecordIndex(0);
    // The record is built from the focused row of the open tab and completed from the other list.
    // Account 330 has no purchases, so that half stays at zero.
    const FormBaBs::TMutabakat m = e.FormBaBsKaydiHazirla();
    EXPECT_EQ(m.CARI_KOD, QStringLiteral("330"));
    EXPECT_EQ(m.BSSAYI, 1);
    EXPECT_EQ(m.BS, Currency(7000));
    EXPECT_EQ(m.BASAYI, 0);
    EXPECT_EQ(m.BA, Currency());
    e.FormBaBsTablosunuDoldur();
    ASSERT_EQ(e.memFormBABS->Satirlar.size(), 1u);
    EXPECT_EQ(e.memFormBABS->Deger(QStringLiteral("CARI_KOD"), 0).toString(), QStringLiteral("330"));
    EXPECT_EQ(e.memFormBABS->Deger(QStringLiteral("BS"), 0).toDouble(), 7000);
    EXPECT_EQ(e.memFormBABS->Deger(QStringLiteral("BASAYI"), 0).toInt(), 0);
    const QMap<QString, Variant> v = e.RaporDegiskenleri();
    EXPECT_EQ(v.value(QStringLiteral("Tarih")).toString(), QStringLiteral("01.01.2026 - 31.01.2026"));
    EXPECT_EQ(v.value(QStringLiteral("Donemi")).toString(), QStringLiteral("Ocak/2026"));
    // The list's print title is the caption of the open tab, firm count included.
    EXPECT_EQ(e.ListeDegiskenleri().value(QStringLiteral("RaporAdi")).toString(),
              QStringLiteral("SATIŞLAR formBs (1 Firma)"));

    e.aFaturaLimiti->setValue(10000); // a changed criterion empties both lists
    EXPECT_EQ(e.grListeBA->RecordCount() + e.grListeBS->RecordCount(), 0);
    e.aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 2, 1))); // reversed
    e.FrameKontrol1->Hazirla();
    // The start now lies one day after the end of 31 January, so the run ends in a message and
    // fills nothing.
    EXPECT_FALSE(Mesaj().Mesajlar.isEmpty());
    EXPECT_EQ(e.grListeBA->RecordCount(), 0);
}

TEST_F(BaBsEkrani, TheMonthChoiceSetsTheWholeMonth) {
    TCari_FormBaBsMutabakat e;
    EXPECT_GE(e.aDonem->currentIndex(), 1); // the previous month, at least January
    // The index is the month number, with 0 kept for free dates. The expected end is derived from
    // the start, which covers both 28 and 29 days.
    e.aDonem->setCurrentIndex(2);
    const QDate ilk = e.aTarih1->Date().toQDate(), son = e.aTarih2->Date().toQDate();
    EXPECT_EQ(ilk.month(), 2);
    EXPECT_EQ(ilk.day(), 1);
    EXPECT_EQ(son, ilk.addMonths(1).addDays(-1));
}

// The slip is dated today because the case leaves the date filter at its defaults.
TEST_F(VadeEkrani, BankSlipListPrintsItsFilterAndOpensItsRows) {
    Calistir(QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH, BELGE_NO, TUTAR, "
                            "ORJINAL_DOVIZ) VALUES (7, 5, '120', '%1', 'H1', 250, 0)")
                 .arg(Tarih(QDate::currentDate())));
    TBanka_FisListesi e;
    e.aCariKodu->SetEditValue(Variant(QStringLiteral("120")));
    // Setting the value does not count as leaving the field, so the exit handler is called by
    // hand; the title printed as CariUnvani is settled there.
    e.aCariKodu->OnExit(e.aCariKodu);
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.Grid()->RecordCount(), 1);
    // Two cells hold readable text in place of the stored values: the account's title for its
    // code, and the name of the local currency for 0.
    EXPECT_EQ(Deger(e.Grid(), 0, "CARI_KOD").toString(), QStringLiteral("Alıcı A.Ş."));
    EXPECT_EQ(Deger(e.Grid(), 0, "ORJINAL_DOVIZ").toString(), QStringLiteral("Yerel Para"));
    const QMap<QString, Variant> v = e.Degiskenler();
    EXPECT_EQ(v.value(QStringLiteral("CariUnvani")).toString(), QStringLiteral("Alıcı A.Ş."));
    EXPECT_EQ(v.value(QStringLiteral("RaporAdi")).toString(), QStringLiteral("BANKA FİŞ LİSTESİ"));
    e.aCariKodu->SetEditValue(Variant::null()); // a changed filter empties the list
    EXPECT_EQ(e.Grid()->RecordCount(), 0);
    e.aCariKodu->OnExit(e.aCariKodu);
    EXPECT_TRUE(e.Degiskenler().value(QStringLiteral("CariUnvani")).toString().isEmpty());
}

TEST_F(VadeEkrani, AnInstalmentOpensInTheDialogItsWingSet) {
    Calistir(QStringLiteral(
        "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH) VALUES (41, 59, '120', "
        "'2026-01-01')"));
    Calistir(QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, BORC) "
                            "VALUES (41, 59, 33, '120', '2026-01-01', 100)"));
    QList<int> acilan;
    BelgeAcici::DiyalogAciciAyarla(QStringLiteral("TTaksit_Detay_Sanal"), [&acilan](int Id) {
        acilan << Id;
        return Id > 0;
    });
    BelgeAcici::BelgeyiAc(41, 59);
    EXPECT_EQ(acilan, QList<int>{41});
    EXPECT_TRUE(BelgeAcici::DiyalogAc(QStringLiteral("TTaksit_Detay_Sanal"), 41));
    EXPECT_FALSE(BelgeAcici::DiyalogAc(QStringLiteral("TTaksit_Detay_Sanal"), -1)); // not saved
    BelgeAcici::DiyalogAciciAyarla(QStringLiteral("TTaksit_Detay_Sanal"), {});
    BelgeAcici::BelgeyiAc(41, 59);
    // Three calls reached the opener, with 41, 41 and -1. After the removal BelgeyiAc adds no
    // further entry and DiyalogAc answers false.
    EXPECT_EQ(acilan.size(), 3);
    EXPECT_FALSE(BelgeAcici::DiyalogAc(QStringLiteral("TTaksit_Detay_Sanal"), 41));
}

} // namespace
