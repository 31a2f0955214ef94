#include "modules/members/UyeSms.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

namespace {

using namespace UyeSms;

TEST(UyeSms, CountBandsFollowTheLength) {
    EXPECT_EQ(SmsAdedi(155), 1);
    EXPECT_EQ(SmsAdedi(156), 2);
    EXPECT_EQ(SmsAdedi(310), 2);
    EXPECT_EQ(SmsAdedi(465), 3);
    EXPECT_EQ(SmsAdedi(600), 4);
    EXPECT_EQ(UzunlukMetni(0), QStringLiteral("0/155 1 SMS"));
    EXPECT_EQ(UzunlukMetni(156), QStringLiteral("156/310 2 SMS"));
}

TEST(UyeSms, OneTelephoneGivesOneNumberHoweverTyped) {
    EXPECT_EQ(GsmNo(QStringLiteral("5321234567")), QStringLiteral("905321234567"));
    EXPECT_EQ(GsmNo(QStringLiteral("05321234567")), QStringLiteral("905321234567"));
    EXPECT_EQ(GsmNo(QStringLiteral("905321234567")), QStringLiteral("905321234567"));
    EXPECT_TRUE(GsmNo(QStringLiteral("532123456")).isEmpty());
    EXPECT_TRUE(GsmNo(QStringLiteral("9053212345678")).isEmpty());
}

TEST(UyeSms, PlaceholdersOfCaptionsAreFilledAndTurkishLettersPlain) {
    const QList<QPair<QString, QString>> satir = {{QStringLiteral("ADI SOYADI"), QStringLiteral("AYŞE ĞÜL")},
                                                  {QStringLiteral("ADRSE IL"), QStringLiteral("İZMİR")}};
    EXPECT_EQ(MesajOlustur(QStringLiteral("Sayın [ADI SOYADI] [ADRSE IL] [ADRES IL] [adi soyadi] şİ"), satir),
              QStringLiteral("Sayin AYSE GUL IZMIR [ADRES IL] [adi soyadi] sI"));
}

TEST(UyeSms, BulkBodyIsEscapedSevenBitAndSplitsCdata) {
    TGonderim g;
    g.KullaniciKodu = QStringLiteral("8500<1>");
    g.Sifre = QStringLiteral("p&ss");
    g.Gonderici = QStringLiteral("DERNEK");
    g.Baslangic = TDateTime::fromQDateTime(QDateTime(QDate(2026, 12, 28), QTime(9, 5)));
    g.Bitis = TDateTime::fromQDateTime(QDateTime(QDate(2026, 12, 29), QTime(9, 5)));
    g.Mesajlar = {{QStringLiteral("Sayin ALI a]]>b\nc"), QStringLiteral("905321234567")},
                  {QStringLiteral("İyi"), QStringLiteral("905331234567")}};
    EXPECT_EQ(
        QString::fromLatin1(TopluGonderimGovdesi(g)),
        QStringLiteral("<?xml version='1.0' encoding='ISO-8859-9'?><mainbody><header><company dil=\"TR\">"
                       "Netgsm</company><usercode>8500&lt;1&gt;</usercode><password>p&amp;ss</password>"
                       "<startdate>281220260905</startdate><stopdate>291220260905</stopdate><type>n:n</type>"
                       "<msgheader>DERNEK</msgheader></header><body><mp><msg><![CDATA[Sayin ALI a]]]]>"
                       "<![CDATA[>b&c]]></msg><no>905321234567</no></mp><mp><msg><![CDATA[?yi]]></msg>"
                       "<no>905331234567</no></mp></body></mainbody>"));
}

TEST(UyeSms, RepliesReadIntoTheirMeaning) {
    EXPECT_EQ(KrediCevabi(QStringLiteral("00 125,50")), QStringLiteral("125,50"));
    EXPECT_EQ(KrediCevabi(QStringLiteral("30")), QStringLiteral("0"));
    struct {
        const char* Cevap;
        bool Kabul;
        const char* Sonuc;
        const char* Mesaj;
    } const durumlar[] = {
        {"00 12345", true, "12345", "12345 Kayıt numarası ile Mesaj sorunsuz bir şekilde sunucuya iletildi"},
        {"02 777\n", true, "777", "777 Kayıt numarası ile Mesaj sorunsuz bir şekilde sunucuya iletildi"},
        {"30", false, "", "Geçersiz Kullanıcı Adı veya Şifresi"},
        {"40 x", false, "", "Geçersiz Mesaj Başlığı"},
        {"", false, "0", ""}, // a failed transfer
        {"99 5", false, "5", ""},
    };
    for (const auto& d : durumlar) {
        const TGonderimSonucu s = GonderimCevabi(QString::fromUtf8(d.Cevap));
        EXPECT_EQ(s.Kabul, d.Kabul) << d.Cevap;
        EXPECT_EQ(s.Sonuc, QString::fromUtf8(d.Sonuc)) << d.Cevap;
        EXPECT_EQ(s.Mesaj, QString::fromUtf8(d.Mesaj)) << d.Cevap;
    }
}

} // namespace
