// The members' text-message screen and its delivery report against the local SMS provider.
#include "modules/members/screens/Frame_UyeSms.h"
#include "platform/types/FormatSettings.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/members/SahteSmsSaglayicisi.h"
#include "tests/ui/framework/KartTestOrtami.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace KartTest;

namespace {

class UyeSmsEkrani : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* t : {"UYE", "ISLEMLER", "SMS"})
            Calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        // Members: two active with 10-, 11- and 12-digit numbers and one too short, one who left.
        const char* kUyeler[] = {"1, 'ŞÜKRÜ ĞÜL', 'ŞÜKRÜ', 'ĞÜL', '5321112233', 'İZMİR', 'H'",
                                 "2, 'AYŞE KAYA', 'AYŞE', 'KAYA', '05324445566', 'ANKARA', 'H'",
                                 "3, 'ALİ VELİ', 'ALİ', 'VELİ', '905327778899', 'BURSA', 'H'",
                                 "4, 'KISA NO', 'KISA', 'NO', '53211', 'BURSA', 'H'",
                                 "5, 'ESKİ ÜYE', 'ESKİ', 'ÜYE', '5320000000', 'BURSA', 'E'"};
        for (const char* u : kUyeler)
            Calistir(QStringLiteral(
                         "INSERT INTO UYE (UY_UYE_NO, ADI_SOYADI, NC_ADI, NC_SOYADI, AD_TELCEP1, AD_IL, "
                         "UY_UYLIKTEN_CIKTI) VALUES (") +
                     QString::fromUtf8(u) + u')');
        Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BORC) "
                           "VALUES (1, 61, 34, '1', CURRENT_DATE - 1, 125.50)"));
        fEkran = std::make_unique<TUye_SMSraporu>();
        fEkran->AyarlariOku = [this] { return TSmsAyarlari{fSaglayici.Hesap(), QStringLiteral("DERNEK")}; };
        fSaglayici.Cevap(QStringLiteral("/get_kredi.asp"), {"00 42,5"});
        fEkran->resize(1100, 700);
        fEkran->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fEkran.get()));
        fEkran->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fEkran.get()));
    }
    void TearDown() override { fEkran.reset(); }

    // Lists the members of the state, selects them all and prepares the message.
    void Hazirla(int Durum, const QString& Sablon) {
        fEkran->aDurum->setCurrentIndex(Durum);
        fEkran->Hazirla();
        fEkran->Grid()->SelectAll();
        fEkran->aMesaj->setPlainText(Sablon);
        fEkran->aMesaj->setFocus();
        QTest::keyClick(fEkran->aMesaj, Qt::Key_F2);
    }
    int Postlar() const {
        int n = 0;
        for (const auto& i : fSaglayici.Istekler)
            n += i.Yol == "/xmlbulkhttppost.asp";
        return n;
    }
    QString Hucre(TcxGridTableView* g, int r, int c) const { return g->Value(r, c).toString(); }

    UyeTest::TSahteSmsSaglayicisi fSaglayici;
    std::unique_ptr<TUye_SMSraporu> fEkran;
};

TEST_F(UyeSmsEkrani, ShowingTheScreenReadsTheCreditAndTheMemberStateFiltersTheList) {
    EXPECT_EQ(fEkran->aKredi->text(), QStringLiteral("42,5 TL"));
    EXPECT_EQ(fEkran->aKredi2->text(), QStringLiteral("42,5 TL"));
    const struct { int Durum, Satir; } kDurumlar[] = {{0, 4}, {1, 1}, {2, 5}};
    for (const auto& d : kDurumlar) {
        fEkran->aDurum->setCurrentIndex(d.Durum);
        fEkran->Hazirla();
        EXPECT_EQ(fEkran->Grid()->RecordCount(), d.Satir) << d.Durum;
    }
}

TEST_F(UyeSmsEkrani, PreparingMakesOnePersonalMessagePerSelectedMemberWithAUsableNumber) {
    Hazirla(0, QStringLiteral("Sayın [ADI SOYADI] [ADRSE IL] [BAKIYE] TL [ADRES IL]"));
    ASSERT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(fEkran->Sayfalar->currentIndex(), 1);
    TcxGridTableView* g = fEkran->GonderilecekGrid;
    ASSERT_EQ(g->RecordCount(), 3); // the five-digit number is left out
    QMap<QString, QString> mesajlar;
    for (int r = 0; r < g->RecordCount(); ++r) {
        mesajlar.insert(Hucre(g, r, 2), Hucre(g, r, 4));
        EXPECT_EQ(g->Value(r, 3).toInt(), Hucre(g, r, 4).size());
    }
    const QString ondalik = QLocale().decimalPoint();
    EXPECT_EQ(mesajlar.value(QStringLiteral("905321112233")),
              QStringLiteral("Sayin SUKRU GUL IZMIR 125") + ondalik + QStringLiteral("5 TL [ADRES IL]"));
    EXPECT_EQ(mesajlar.value(QStringLiteral("905324445566")),
              QStringLiteral("Sayin AYSE KAYA ANKARA  TL [ADRES IL]"));
    EXPECT_TRUE(mesajlar.contains(QStringLiteral("905327778899")));
}

TEST_F(UyeSmsEkrani, PreparingRefusesAnEmptyMessageAndAnEmptySelection) {
    fEkran->Hazirla();
    fEkran->MesajlariHazirla();
    fEkran->aMesaj->setPlainText(QStringLiteral("Merhaba"));
    fEkran->Grid()->ClearSelection();
    fEkran->MesajlariHazirla();
    EXPECT_EQ(
        Mesaj().Mesajlar,
        QStringList({QStringLiteral("EKSİK BİLGİ|Mesaj Metnini Giriniz"),
                     QStringLiteral("EKSİK BİLGİ|Lütfen gönderim yapılacak üyeleri listeden seçiniz.")}));
    EXPECT_EQ(fEkran->GonderilecekGrid->RecordCount(), 0);
}

TEST_F(UyeSmsEkrani, AnAcceptedBatchIsKeptAndItsDeliveryReportNamesTheMembers) {
    fSaglayici.Cevap(QStringLiteral("/xmlbulkhttppost.asp"), {"00 12345"});
    Hazirla(0, QStringLiteral("Sayın [ADI SOYADI]"));
    // Off the send tab nothing goes out.
    fEkran->Sayfalar->setCurrentIndex(0);
    fEkran->SmsGonder();
    EXPECT_EQ(Postlar(), 0);
    fEkran->Sayfalar->setCurrentIndex(1);
    fEkran->GonderilecekGrid->setFocus();
    QTest::keyClick(fEkran->GonderilecekGrid, Qt::Key_F4);
    EXPECT_EQ(Postlar(), 1);
    EXPECT_EQ(Say(QStringLiteral("SMS"), QStringLiteral("MESAJ_ID = 12345 AND GONDERILEN_MODUL = 0")), 1);
    ASSERT_FALSE(Mesaj().Mesajlar.isEmpty());
    EXPECT_TRUE(Mesaj().Mesajlar.last().startsWith(QStringLiteral("DURUM|12345 Kayıt numarası ile")));
    EXPECT_EQ(fEkran->Sayfalar->currentIndex(), 2);
    ASSERT_EQ(fEkran->RaporGrid->RecordCount(), 1);
    EXPECT_EQ(fEkran->RaporGrid->Value(0, 0).toInt(), 12345);

    fSaglayici.Cevap(
        QStringLiteral("/httpbulkrapor.asp"),
        {"905321112233 1 30 1 29.12.2026 10:15 0<br>905551234567 3 10 1 29.12.2026 10:16 105<br>"});
    TSMSDurumRaporu d;
    d.Hesap = fSaglayici.Hesap();
    d.MesajID = QStringLiteral("12345");
    ASSERT_TRUE(d.RaporuCek());
    ASSERT_EQ(d.Grid->RecordCount(), 2);
    EXPECT_EQ(Hucre(d.Grid, 0, 0), QStringLiteral("ŞÜKRÜ ĞÜL"));
    EXPECT_EQ(Hucre(d.Grid, 0, 1), QStringLiteral("1"));
    EXPECT_EQ(d.Grid->DisplayText(0, 3), QStringLiteral("İletildi"));
    EXPECT_EQ(d.Grid->DisplayText(0, 4), QStringLiteral("Turkcell"));
    EXPECT_EQ(d.Grid->DisplayText(0, 6), QString());
    EXPECT_EQ(Hucre(d.Grid, 0, 7), QStringLiteral("29.12.2026 10:15"));
    EXPECT_EQ(Hucre(d.Grid, 1, 0), QString());
    EXPECT_EQ(Hucre(d.Grid, 1, 1), QStringLiteral("0"));
    EXPECT_EQ(d.Grid->DisplayText(1, 6), QStringLiteral("Hatalı Numara"));

    fSaglayici.Cevap(QStringLiteral("/httpbulkrapor.asp"), {"60"});
    EXPECT_FALSE(d.RaporuCek());
    EXPECT_EQ(Mesaj().Mesajlar.last(), QStringLiteral("DURUM|Listelenecek Kayıt Bulunamadı"));
    EXPECT_EQ(d.Grid->RecordCount(), 0);
}

TEST_F(UyeSmsEkrani, ARefusedOrFailedSendWritesNoRowAndAFailedTransferKeepsTheMessage) {
    fSaglayici.Cevap(QStringLiteral("/xmlbulkhttppost.asp"), {"30"});
    Hazirla(0, QStringLiteral("Sayın [ADI SOYADI]"));
    fEkran->SmsGonder();
    EXPECT_EQ(Mesaj().Mesajlar.last(), QStringLiteral("DURUM|Geçersiz Kullanıcı Adı veya Şifresi"));
    EXPECT_EQ(fEkran->Sayfalar->currentIndex(), 1);

    fSaglayici.Cevap(QStringLiteral("/xmlbulkhttppost.asp"), {"", 500});
    fEkran->SmsGonder();
    EXPECT_EQ(Say(QStringLiteral("SMS")), 0);
    EXPECT_EQ(fEkran->aMesaj->toPlainText(), QStringLiteral("Sayın [ADI SOYADI]"));
    EXPECT_EQ(fEkran->GonderilecekGrid->RecordCount(), 3);
    EXPECT_EQ(Postlar(), 2);
}

TEST_F(UyeSmsEkrani, TheLengthBandAndTheCostQuestionFollowTheLongestMessage) {
    const struct {
        int Uzunluk;
        const char* Metin;
    } kBantlar[] = {{155, "155/155 1 SMS"}, {156, "156/310 2 SMS"}, {600, "600/620 4 SMS"}};
    for (const auto& b : kBantlar) {
        fEkran->aMesaj->setPlainText(QString(b.Uzunluk, u'a'));
        EXPECT_EQ(fEkran->aUzunluk->text(), QLatin1String(b.Metin));
    }
    fEkran->aMesaj->setPlainText(QString(700, u'a'));
    EXPECT_EQ(fEkran->aMesaj->toPlainText().size(), 600);

    // A one-SMS template with one prepared message edited longer still asks; "Hayır" sends nothing.
    Hazirla(0, QStringLiteral("Sayın [ADI SOYADI]"));
    fEkran->GonderilecekGrid->SetValue(1, 4, Variant(QString(200, u'x')));
    Mesaj().Cevaplar.push_back(Kitaplik::dgHayir);
    fEkran->SmsGonder();
    ASSERT_FALSE(Mesaj().Mesajlar.isEmpty());
    EXPECT_TRUE(Mesaj().Mesajlar.last().startsWith(
        QStringLiteral("SMS SAYISI 1 DEN FAZLA|Dikkat Gönderdiğiniz Her Mesaj İçin 2 Adet")));
    EXPECT_EQ(Postlar(), 0);
}

// Dates show as the regional setting says (29.12.2026), not as the machine's locale would.
TEST_F(UyeSmsEkrani, DatesFollowTheRegionalSetting) {
    fEkran->aBakiyeTarihi->setDate(QDate(2026, 12, 29));
    EXPECT_EQ(fEkran->aBakiyeTarihi->text(), SysUtils::DateToStr(DateTimeUtils::EncodeDate(2026, 12, 29)));
    EXPECT_EQ(fEkran->aBakiyeTarihi->text(), QStringLiteral("29.12.2026"));
}

TEST_F(UyeSmsEkrani, TheReadyBalanceMessageCarriesTheBalanceDate) {
    const int i = fEkran->aHazirMesaj->findText(QStringLiteral("Bakiye Mesajı"));
    ASSERT_GT(i, 0);
    fEkran->HazirMesajSec(i);
    EXPECT_EQ(fEkran->aMesaj->toPlainText(),
              QStringLiteral("Sayın [ADI SOYADI] ") + fEkran->aBakiyeTarihi->text() +
                  QStringLiteral(" TARİHİ İTİBARİYLE BAKİYENİZ [BAKIYE] TL'DİR BİLGİNİZE"));
    fEkran->HazirMesajSec(fEkran->aHazirMesaj->findText(QStringLiteral("Kandil")));
    EXPECT_EQ(fEkran->aMesaj->toPlainText(), QStringLiteral("Sayın [ADI SOYADI] KANDİLİNİZ MÜBAREK OLSUN"));
}

} // namespace
