// The rediscount and received-cheque status reports on a real firm-year database, offscreen: their
// criteria as the user sets them, the grids they fill, the per-currency totals and what they give
// the printed report.
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/cheques/KambiyoRaporlari.h"
#include "modules/cheques/screens/Frame_KambiyoRaporlari.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

TDateTime Gun(int Y, int A, int G) {
    return TDateTime::fromQDate(QDate(Y, A, G));
}

// The first entry whose name matches exactly wins, and case counts. A name that is not in the list
// gives Null, so an expected text then fails its comparison instead of the helper stopping the
// test.
Variant Degisken(const TRaporDegiskenleri& D, const char* Ad) {
    for (const auto& [ad, deger] : D)
        if (ad == QLatin1String(Ad)) return deger;
    return Variant::null();
}

// The screens get no database or message window as arguments; they are built bare and find both
// through the shared session, which SetUp points at this test's own. Belge() and Hareket() then
// supply the rows, and since the three tables start empty, the exact record counts in the tests
// hold.
class KambiyoRaporEkrani : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // ISLEMLER rows carry both ISLEM_ID and KAMBIYO_ID, so they go before the slips and the
        // cheques they name.
        BelgeTest::Calistir(Db(), {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM KAMBIYO"});
        // The session outlives the test, so its earlier database pointer is kept and put back in
        // TearDown.
        fOnceki = Kitaplik::Oturum().FirmaVeritabani;
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        Kitaplik::EkranArayuzunuAyarla(&fMesaj);
    }
    void TearDown() override {
        // Only the rediscount test sets this rate, but it is removed here because TearDown also
        // runs after a failed ASSERT has left the test body early.
        BelgeTest::Ayarlar().Degerler.remove(QStringLiteral("YILLIK_FAIZ"));
        // The session holds a bare pointer to fMesaj, a member of this fixture, so it must be
        // cleared before the fixture is destroyed.
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = fOnceki;
        TBelgeTesti::TearDown();
    }
    // Adds one KAMBIYO row whose number is made from its ID, so ID 3 becomes 'N3'. The currency
    // kind comes before the foreign amount in the arguments: (..., 10000, 1, 500) stores 10000
    // local and 500 in currency 1. A non-zero currency also sets ORJINAL_BELGE to 1; with the
    // defaults all three fields are 0.
    void Belge(int ID, int Tur, int Durum, const char* Vade, int Tutar, int DovizCinsi = 0, int Doviz = 0) {
        BelgeTest::Calistir(
            Db(), {QStringLiteral("INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, BELGE_NO, SONDURUM, VADESI, TUTAR, "
                                  "DOVIZ_TUTAR, DOVIZ_CINSI, ORJINAL_BELGE) VALUES (%1, %2, 'N%1', %3, '%4', "
                                  "%5, %6, %7, %8)")
                       .arg(ID)
                       .arg(Tur)
                       .arg(Durum)
                       .arg(QLatin1String(Vade))
                       .arg(Tutar)
                       .arg(Doviz)
                       .arg(DovizCinsi)
                       .arg(DovizCinsi ? 1 : 0)});
    }
    // Adds one movement of a cheque and, if the slip is not there yet, its header. RDB$DATABASE
    // has a single row, so the SELECT yields one header or, when ISLEM_ID already exists, none.
    // Three calls with slip 100 therefore make one header with three rows, and the Kod of the
    // first call is the one that stays.
    void Hareket(int SatirID, int IslemID, int IslemKodu, const char* Tarih, int KambiyoID, const char* Kod) {
        BelgeTest::Calistir(
            Db(), {QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, KOD) SELECT %1, %2, "
                                  "'%3', '%4' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM ISLEMLISTE "
                                  "WHERE ISLEM_ID = %1)")
                       .arg(IslemID)
                       .arg(IslemKodu)
                       .arg(QLatin1String(Tarih), QLatin1String(Kod)),
                   QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, KAMBIYO_ID, "
                                  "TARIH) VALUES (%1, %2, %3, 13, %4, '%5')")
                       .arg(SatirID)
                       .arg(IslemID)
                       .arg(IslemKodu)
                       .arg(KambiyoID)
                       .arg(QLatin1String(Tarih))});
    }

    KartTest::TSoruluMesajlar fMesaj;
    fb::Database* fOnceki = nullptr;
};

TEST_F(KambiyoRaporEkrani, TheRediscountReportDiscountsTheChosenKindAtTheTypedRate) {
    Belge(1, 0, 0, "2024-05-30", 10000, 1, 500); // a received cheque due 90 days after the date
    Belge(2, 0, 1, "2024-05-30", 700);           // endorsed: never listed
    Belge(3, 3, 10, "2024-05-30", 900);          // an issued note to be paid
    BelgeTest::Ayarlar().Degerler[QStringLiteral("YILLIK_FAIZ")] = Variant(Currency(30));

    TReeskont_Raporu rapor;
    rapor.resize(1100, 600);
    EXPECT_EQ(rapor.FrameKontrol1->Baslik, "REESKONT HESAPLAMA RAPORU");
    // "Tümü" ticks and locks the six boxes; clearing it clears and frees them.
    EXPECT_TRUE(rapor.aDTumu->isChecked());
    for (QCheckBox* k : {rapor.aDPortfoyde, rapor.aDodenecek}) {
        EXPECT_TRUE(k->isChecked());
        EXPECT_FALSE(k->isEnabled());
    }
    // From here the boxes are free; they must be ticked again below, because the calculation
    // relies on both the portfolio and the "Ödenecek" state being included.
    rapor.aDTumu->setChecked(false);
    EXPECT_FALSE(rapor.aDProtesto->isChecked());
    EXPECT_TRUE(rapor.aDProtesto->isEnabled());
    rapor.aDTumu->setChecked(true);

    // Shown: the rate comes from the settings, replacing what was typed.
    rapor.aYillikFaizOrani->SetValue(Currency(5));
    rapor.OraniYukle();
    EXPECT_EQ(rapor.aYillikFaizOrani->Value(), Currency(30));
    // The screen is shown and made active so that the editor inside the rate field can take the
    // focus.
    rapor.show();
    QApplication::setActiveWindow(&rapor);
    QLineEdit* oran = rapor.aYillikFaizOrani->LineEdit();
    oran->setFocus();
    // Without the selection the typed digits would be added to the 30 already there instead of
    // replacing it.
    oran->selectAll();
    QTest::keyClicks(oran, QStringLiteral("24"));
    // Tab leaves the field, and the typed text is read as the value after that.
    QTest::keyClick(oran, Qt::Key_Tab);
    EXPECT_EQ(rapor.aYillikFaizOrani->Value(), Currency(24));

    rapor.aTarih2->SetDate(Gun(2024, 3, 1));
    // The index is the position of the button, not the KAMBIYO_TURU code: button 3 finds rows of
    // kind 0, and button 0 further down finds the row of kind 3.
    rapor.aEvrakTurleri[3]->setChecked(true); // received cheques
    ASSERT_TRUE(rapor.Hazirla());
    TcxGridTableView* g = rapor.grReeskont;
    ASSERT_EQ(g->RecordCount(), 1);
    // Reads row 0 at the moment of the call, so the same helper serves after the grid has been
    // filled again.
    const auto deger = [&](TcxGridColumn* C) { return g->Value(0, C->Index()); };
    EXPECT_EQ(deger(rapor.grKambiyoNo).toInt(), 1);
    EXPECT_EQ(deger(rapor.grGunFarki).toInt(), 90);
    // The discount is taken from within the amount, on a 360-day year: 1 + 0.24 x 90 / 360 = 1.06,
    // 10000 / 1.06 = 9433.9623, and the rest is 566.0377. The foreign amount goes the same way:
    // 500 - 500 / 1.06 = 28.3019.
    EXPECT_EQ(deger(rapor.grReeskontTutar).toCurrency(), Currency::fromDouble(566.0377));
    EXPECT_EQ(deger(rapor.grTutarGuncel).toCurrency(), Currency::fromDouble(9433.9623));
    EXPECT_EQ(deger(rapor.grReeskontDoviz).toCurrency(), Currency::fromDouble(28.3019));
    EXPECT_EQ(deger(rapor.grSN).toString(), "1.");

    rapor.aEvrakTurleri[0]->setChecked(true); // issued notes: found through "Ödenecek"
    ASSERT_TRUE(rapor.Hazirla());
    ASSERT_EQ(g->RecordCount(), 1);
    EXPECT_EQ(deger(rapor.grKambiyoNo).toInt(), 3);

    const TRaporDegiskenleri d = rapor.RaporDegiskenleri();
    EXPECT_EQ(Degisken(d, "RaporAdi").toString(), "SENET REESKONT RAPORU");
    EXPECT_EQ(Degisken(d, "EvrakTuru").toString(), "Borç Senetleri");
    EXPECT_EQ(Degisken(d, "YillikGunSayisi").toString(), "360");
    EXPECT_EQ(Degisken(d, "Dodenecek").toString(), "Evet");
    EXPECT_EQ(Degisken(d, "HesapTarihi").toString(), Donusumler::TarihMetni(Gun(2024, 3, 1)));

    // Without a calculation date nothing is calculated: the field is asked for.
    rapor.aTarih2->SetDate(TDateTime());
    // Cleared so that the count below sees only the message of this call.
    fMesaj.Mesajlar.clear();
    EXPECT_FALSE(rapor.Hazirla());
    ASSERT_EQ(fMesaj.Mesajlar.size(), 1);
    EXPECT_TRUE(fMesaj.Mesajlar[0].contains(QStringLiteral("Hesaplama Tarihi")));
    // The refused calculation leaves the earlier result in the grid.
    EXPECT_EQ(g->RecordCount(), 1);
    rapor.aTarih2->SetDate(Gun(2024, 3, 1));
    if (const QString klasor = qEnvironmentVariable("KAVLOR_EKRAN_RESMI"); !klasor.isEmpty())
        rapor.grab().save(klasor + QStringLiteral("/reeskont_raporu.png"));
}

// Cheque 1 is stored with its latest state, 8, yet the report must show where it stood on 5 March.
// That can only come from the movements: slip 110 of that very day counts, slip 111 of the day
// after does not.
TEST_F(KambiyoRaporEkrani, TheStatusReportShowsThePastDayPerCurrency) {
    Belge(1, 0, 8, "2024-06-01", 1000);
    Belge(2, 0, 0, "2024-06-01", 3500, 1, 100);
    Belge(3, 0, 0, "2024-07-01", 500);
    Hareket(1, 100, 25, "2024-03-01", 1, "");
    Hareket(2, 100, 25, "2024-03-01", 2, "");
    Hareket(3, 100, 25, "2024-03-01", 3, "");
    Hareket(4, 110, 30, "2024-03-05", 1, "1"); // to the bank as collateral
    Hareket(5, 111, 28, "2024-03-06", 1, "");  // collected the next day

    TAlinanCek_DurumRaporu rapor;
    rapor.resize(1100, 600);
    EXPECT_EQ(rapor.aDurum->currentText(), "Tümü");
    EXPECT_EQ(rapor.aVadeAraligi->GetDonem(), MurvaExpress::tadTumKayitlar);
    rapor.aDurumTarihi->SetDate(Gun(2024, 3, 5));
    ASSERT_TRUE(rapor.Hazirla());
    TcxGridTableView* g = rapor.grListe;
    ASSERT_EQ(g->RecordCount(), 3);
    EXPECT_EQ(g->Value(0, rapor.grListeBULDUGUM_DURUM->Index()).toString(), "Teminatta");
    // A foreign-currency cheque is listed with its foreign amount, 100, not with the local 3500.
    EXPECT_EQ(g->Value(1, rapor.grListeBELGE_TUTAR->Index()).toCurrency(), Currency(100));
    // The totals keep each currency apart.
    TcxGridTableView* t = rapor.grDovizToplamlari;
    ASSERT_EQ(t->RecordCount(), 2);
    // Column 1 is the number of cheques and column 2 their sum. Cheques 1 and 3 are in local
    // currency, 1000 + 500 = 1500; cheque 2 stands alone with 100.
    EXPECT_EQ(t->Value(0, 1).toInt(), 2);
    EXPECT_EQ(t->Value(0, 2).toCurrency(), Currency(1500));
    EXPECT_EQ(t->Value(1, 2).toCurrency(), Currency(100));

    // "Teminatda" chosen with the keyboard: only that state.
    rapor.aDurum->setFocus();
    const int teminat = rapor.aDurum->findText(QStringLiteral("Teminatda"));
    // findText gives -1 for a missing text and the box starts at 0, so a result above 0 proves
    // that the text exists and that the loop has to move.
    ASSERT_GT(teminat, 0);
    while (rapor.aDurum->currentIndex() < teminat)
        QTest::keyClick(rapor.aDurum, Qt::Key_Down);
    // The box lists the state as "Teminatda", while the criterion carries "Teminatta", the text
    // the grid shows.
    EXPECT_EQ(rapor.Kriter().Durumu, "Teminatta");
    ASSERT_TRUE(rapor.Hazirla());
    ASSERT_EQ(g->RecordCount(), 1);
    EXPECT_EQ(g->Value(0, rapor.grListeID->Index()).toInt(), 1);

    // An emptied status date is today again at preparation.
    rapor.aDurumTarihi->SetDate(TDateTime());
    ASSERT_TRUE(rapor.Hazirla());
    // Rows are not counted here: by today the collection of 6 March has happened, so cheque 1 is
    // no longer held as collateral.
    EXPECT_EQ(rapor.aDurumTarihi->Date(), DateTimeUtils::Date());

    EXPECT_EQ(Degisken(rapor.RaporDegiskenleri(), "VadeAraligi").toString(), "Tüm Kayıtlar");
    EXPECT_EQ(Degisken(rapor.RaporDegiskenleri(), "RaporAdi").toString(), "ALINAN ÇEK DURUM RAPORU");
    // The past day and the first state are put back so that the saved picture shows the full list.
    rapor.aDurumTarihi->SetDate(Gun(2024, 3, 5));
    rapor.aDurum->setCurrentIndex(0);
    rapor.Hazirla();
    if (const QString klasor = qEnvironmentVariable("KAVLOR_EKRAN_RESMI"); !klasor.isEmpty())
        rapor.grab().save(klasor + QStringLiteral("/cek_durum_raporu.png"));
}

TEST_F(KambiyoRaporEkrani, BothReportsAreRegisteredUnderTheirClassNames) {
    KambiyoRaporEkranlariniKaydet();
    for (const char* ad : {"TReeskont_Raporu", "TAlinanCek_DurumRaporu"}) {
        const TFrameSinifi* s = ModulKaydi::EkranSinifiBul(QLatin1String(ad));
        ASSERT_TRUE(s) << ad;
        // The created screen has no parent to delete it, so the pointer owns it and frees it at
        // the end of each round.
        std::unique_ptr<QWidget> w(s->Olustur());
        EXPECT_EQ(EkranAdi(w.get()), QLatin1String(ad));
    }
}

} // namespace
