// The exchange-rate screen on an embedded firm-year against a local HTTPS rates server: a stored
// date read without a request, a missing one fetched once, special rates saved to four places on
// the screen's date, a date's rates deleted, and a month downloaded off the window's thread and
// cancelled half way with the days stored kept.
#include "modules/finance/screens/Frame_Kurlar.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteKurSunucusu.h"
#include "tests/ui/framework/KartTestOrtami.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace KartTest;

namespace {

BelgeTest::TSahteKurSunucusu& Sunucu() {
    static BelgeTest::TSahteKurSunucusu s;
    return s;
}

class KurlarEkrani : public ::testing::Test {
protected:
    void SetUp() override {
        Sunucu().Temizle();
        OrtakIslemler::KurSunucusu() = Sunucu().Adres();
        Calistir(QStringLiteral("DELETE FROM KURLAR"));
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        Ekran = std::make_unique<TKurlar>();
        Ekran->resize(1200, 600);
        Ekran->show();
        Istek = Sunucu().Istekler;
    }
    void TearDown() override {
        Ekran.reset();
        OrtakIslemler::KurSunucusu() = OrtakIslemler::TKurSunucusu();
    }
    // "USD|32,1234|…" of a currency's row as shown.
    QString Satir(const QString& Kod) const {
        TcxGridTableView* g = Ekran->Grid();
        const QList<KurTablosu::TKurSatiri> s = Ekran->Satirlar();
        for (int k = 0; k < s.size(); ++k)
            if (s[k].Kod == Kod) {
                QStringList r{Kod};
                for (const char* a : {"TCMB_DOVIZ_ALIS", "TCMB_DOVIZ_SATIS", "OZEL1_ALIS"})
                    r << g->DisplayText(
                        k, g->ColumnByName(QStringLiteral("grListe") + QLatin1String(a))->Index());
                return r.join(u'|');
            }
        return {};
    }
    int YeniIstek() {
        const int n = Sunucu().Istekler - Istek;
        Istek = Sunucu().Istekler;
        return n;
    }

    std::unique_ptr<TKurlar> Ekran;
    int Istek = 0;
};

} // namespace

TEST_F(KurlarEkrani, KayitliTarihIstekYapmadanEksikTarihBirKezIndirilir) {
    // Stored with its bulletin's date: read as it is.
    Calistir(QStringLiteral(
        "INSERT INTO KURLAR (TARIH, YAYIM_TARIHI, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS, OZEL1_ALIS) "
        "VALUES ('2024-03-05', '2024-03-04', 2024, 'USD', 31.5, 31.9)"));
    Calistir(
        QStringLiteral("INSERT INTO KURLAR (TARIH, YAYIM_TARIHI, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS) VALUES "
                       "('2024-03-05', '2024-03-04', 2024, 'XDR', 40)"));
    Ekran->TarihAyarla(QDate(2024, 3, 5));
    EXPECT_EQ(YeniIstek(), 0);
    EXPECT_TRUE(Ekran->KayitliKurBulundu);
    EXPECT_EQ(Ekran->Grid()->RecordCount(), 18) << "XDR has no row";
    EXPECT_EQ(Satir(QStringLiteral("USD")), QStringLiteral("USD|31,5000||31,9000"));
    EXPECT_EQ(
        Ekran->aKurTarihBilgiNotu->text(),
        QStringLiteral("04.03.2024 Günü Saat 15:30'da Belirlenen Gösterge Niteliğindeki Türkiye Cumhuriyet "
                       "Merkez Bankası Kurları"));

    // Nothing stored for a Monday: Friday's bulletin fetched once (three tries), stored per unit.
    const QDate cuma(2024, 3, 8), pazartesi(2024, 3, 11);
    Sunucu().Koy(cuma,
                 BelgeTest::BultenMetni(cuma, {{"USD", "ABD DOLARI", "1", "32.1234", "32.2500", "", ""},
                                               {"JPY", "JAPON YENİ", "100", "21.4567", "21.6000", "", ""}}));
    Ekran->TarihAyarla(pazartesi);
    EXPECT_EQ(YeniIstek(), 3);
    EXPECT_EQ(Satir(QStringLiteral("JPY")), QStringLiteral("JPY|0,2146|0,2160|"));
    EXPECT_TRUE(Ekran->aKurTarihBilgiNotu->text().startsWith(QStringLiteral("08.03.2024 Günü")));
    EXPECT_EQ(Say(QStringLiteral("KURLAR"), QStringLiteral("TARIH = '2024-03-11'")), 2);
    // Opened again: no request.
    Ekran->TarihAyarla(QDate(2024, 3, 5));
    Ekran->TarihAyarla(pazartesi);
    EXPECT_EQ(YeniIstek(), 0);

    // Rows of the start-up download (no bulletin date) get it by one more fetch.
    Calistir(
        QStringLiteral("INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS) VALUES ('2024-03-09', "
                       "2024, 'USD', 1)"));
    Ekran->TarihAyarla(QDate(2024, 3, 9));
    EXPECT_EQ(YeniIstek(), 1);
    EXPECT_EQ(Satir(QStringLiteral("USD")), QStringLiteral("USD|32,1234|32,2500|"));
    EXPECT_TRUE(Ekran->aKurTarihBilgiNotu->text().startsWith(QStringLiteral("08.03.2024 Günü")));

    // No bulletin at all: nothing written, the fixed rows without rates.
    Ekran->TarihAyarla(QDate(2023, 6, 1));
    EXPECT_EQ(Ekran->aKurTarihBilgiNotu->text(),
              QStringLiteral("Seçile tarihe ait yayımlanmış kur bilgisi bulunamadı"));
    EXPECT_EQ(Satir(QStringLiteral("USD")), QStringLiteral("USD|||"));
    // An emptied date: the fixed rows, no request.
    YeniIstek();
    Ekran->TarihAyarla(QDate());
    EXPECT_EQ(Ekran->Grid()->RecordCount(), 18);
    EXPECT_EQ(YeniIstek(), 0);
}

TEST_F(KurlarEkrani, OzelKurlarEkranTarihiyleDortHaneKaydedilirVeSilinir) {
    Calistir(QStringLiteral(
        "INSERT INTO KURLAR (TARIH, YAYIM_TARIHI, YIL, DOVIZ_CINSI, DOVIZ_CINSI_ACIKLAMA, "
        "TCMB_DOVIZ_ALIS) VALUES ('2024-03-05', '2024-03-04', 2024, 'USD', 'ABD DOLARI', 31.5)"));
    Ekran->TarihAyarla(QDate(2024, 3, 5));
    TcxGridTableView* g = Ekran->Grid();
    const int ozel = g->ColumnByName(QStringLiteral("grListeOZEL1_ALIS"))->Index();
    const int ozelSatis = g->ColumnByName(QStringLiteral("grListeOZEL1_SATIS"))->Index();
    EXPECT_TRUE(g->ColumnByName(QStringLiteral("grListeTCMB_DOVIZ_ALIS"))->ReadOnly());
    g->SetValue(0, ozel, Variant(31.987654)); // USD
    g->SetValue(10, ozelSatis, Variant(2.5)); // SAR, nothing stored for it
    Ekran->FrameKontrol1->Kayit();
    EXPECT_EQ(BelgeTest::Satirlar(
                  Db(), QStringLiteral("SELECT TARIH, YIL, DOVIZ_CINSI, DOVIZ_CINSI_ACIKLAMA, "
                                       "TCMB_DOVIZ_ALIS, OZEL1_ALIS, OZEL1_SATIS, YAYIM_TARIHI FROM "
                                       "KURLAR ORDER BY DOVIZ_CINSI")),
              QStringList({QStringLiteral("05.03.2024|2024|SAR|1 SUUDİ ARABİST|0|0|2,5|<null>"),
                           QStringLiteral("05.03.2024|2024|USD|1 ABD DOLARI|31,5|31,9877|0|04.03.2024")}))
        << "the Central Bank rate kept, the new rate to four places, the empty rows left out";

    // A day to come is neither fetched nor saved.
    const QDate yarin = QDate::currentDate().addDays(1);
    Ekran->TarihAyarla(yarin);
    g->SetValue(0, ozel, Variant(1.0));
    Ekran->FrameKontrol1->Kayit();
    EXPECT_EQ(Say(QStringLiteral("KURLAR")), 2);

    // Delete asks, then the date's rows go, the date and the grid are emptied.
    Ekran->TarihAyarla(QDate(2024, 3, 5));
    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    Ekran->FrameKontrol1->Sil();
    EXPECT_EQ(Say(QStringLiteral("KURLAR")), 2);
    Ekran->FrameKontrol1->Sil();
    EXPECT_EQ(Say(QStringLiteral("KURLAR")), 0);
    EXPECT_FALSE(Ekran->Tarih().isValid());
    EXPECT_EQ(g->RecordCount(), 0);
    EXPECT_EQ(Mesaj().Mesajlar.value(0),
              QStringLiteral("ONAY|05.03.2024 Tarihindeki Sisteme kayıtlı kurları silmek "
                             "istediğinizden eminmisiniz?"));
}

TEST_F(KurlarEkrani, SubatAyiToplu29GunIndirilirYariYoldaIptalEdilebilir) {
    for (QDate g(2024, 1, 26); g <= QDate(2024, 2, 29); g = g.addDays(1))
        if (g.dayOfWeek() <= 5) Sunucu().Koy(g, BelgeTest::OlaganBulten(g));
    Ekran->aYil->setCurrentText(QStringLiteral("2024"));
    Ekran->aAy->setCurrentIndex(1);
    int enCok = 0;
    QObject::connect(Ekran.get(), &TKurlar::topluIndirmeIlerledi,
                     [&](int Yapilan, int) { enCok = std::max(enCok, Yapilan); });
    KurIndirme::TKurIndirmeSonucu r = Ekran->TopluKurlariIndir();
    EXPECT_EQ(Mesaj().Mesajlar.value(0),
              QStringLiteral("DİKKAT|2024/Şubat Dönemine ait TCMB kurları toplu olarak "
                             "indirilecektir. Onaylıyormusunuz ?"));
    EXPECT_EQ(r.Toplam, 29);
    EXPECT_EQ(r.Kaydedilen, 29);
    EXPECT_EQ(enCok, 29);
    EXPECT_EQ(TohumTest::Deger(Db(), QStringLiteral("SELECT COUNT(DISTINCT TARIH) FROM KURLAR")).toInt(), 29);

    // Again, stopped at the tenth day by its cancel button: the days before it stay.
    Calistir(QStringLiteral("DELETE FROM KURLAR"));
    Mesaj().Mesajlar.clear();
    QObject::connect(Ekran.get(), &TKurlar::topluIndirmeIlerledi, [&](int Yapilan, int) {
        if (Yapilan >= 10 && Ekran->btnIptal->isVisible()) Ekran->btnIptal->click();
    });
    r = Ekran->TopluKurlariIndir();
    EXPECT_TRUE(r.IptalEdildi);
    const int kalan =
        TohumTest::Deger(Db(), QStringLiteral("SELECT COUNT(DISTINCT TARIH) FROM KURLAR")).toInt();
    EXPECT_GE(kalan, 10);
    EXPECT_LT(kalan, 29);
    EXPECT_EQ(kalan, r.Kaydedilen);
    EXPECT_TRUE(
        Mesaj().Mesajlar.value(1).startsWith(QStringLiteral("DÖVİZ KURLARI|Toplu indirme durduruldu;")));
    EXPECT_FALSE(Ekran->btnIptal->isVisible());

    // Hayır downloads nothing.
    Calistir(QStringLiteral("DELETE FROM KURLAR"));
    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    r = Ekran->TopluKurlariIndir();
    EXPECT_EQ(r.Toplam, 0);
    EXPECT_EQ(Say(QStringLiteral("KURLAR")), 0);
}
