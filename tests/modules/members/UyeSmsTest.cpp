/*
 * Checks the bulk SMS code from the text to the provider's answer. The first tests need neither
 * database nor network: they cover counting, number clean-up, placeholder filling, the XML body
 * and the reading of replies. The later ones run the same functions over a fake provider, which
 * hands out replies set beforehand for each path and records the requests in the order they
 * arrive. That order matters, because the requests are checked by index. Sending reports a failure
 * in its result, while the credit query throws.
 */
#include "modules/members/UyeSms.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

namespace {

using namespace UyeSms;

TEST(UyeSms, CountBandsFollowTheLength) {
    // One message holds 155 characters, so 155 is one and 156 already two; 600 lies between 465
    // and 620 and makes four.
    EXPECT_EQ(SmsAdedi(155), 1);
    EXPECT_EQ(SmsAdedi(156), 2);
    EXPECT_EQ(SmsAdedi(310), 2);
    EXPECT_EQ(SmsAdedi(465), 3);
    EXPECT_EQ(SmsAdedi(600), 4);
    // An empty text is still shown as one message. The second figure is the upper end of the
    // current band, 310 for a length of 156.
    EXPECT_EQ(UzunlukMetni(0), QStringLiteral("0/155 1 SMS"));
    EXPECT_EQ(UzunlukMetni(156), QStringLiteral("156/310 2 SMS"));
}

TEST(UyeSms, OneTelephoneGivesOneNumberHoweverTyped) {
    // Ten digits get 90 in front, eleven with a leading 0 lose the 0 first, and twelve starting
    // with 90 stay. The nine and thirteen digits below give an empty string, which a caller has to
    // treat as no number.
    EXPECT_EQ(GsmNo(QStringLiteral("5321234567")), QStringLiteral("905321234567"));
    EXPECT_EQ(GsmNo(QStringLiteral("05321234567")), QStringLiteral("905321234567"));
    EXPECT_EQ(GsmNo(QStringLiteral("905321234567")), QStringLiteral("905321234567"));
    EXPECT_TRUE(GsmNo(QStringLiteral("532123456")).isEmpty());
    EXPECT_TRUE(GsmNo(QStringLiteral("9053212345678")).isEmpty());
}

TEST(UyeSms, PlaceholdersOfCaptionsAreFilledAndTurkishLettersPlain) {
    // Captions must match letter for letter, spelling and case included. The caption here is
    // ADRSE, so [ADRES IL] stays in the message, as does [adi soyadi].
    const QList<QPair<QString, QString>> satir = {{QStringLiteral("ADI SOYADI"), QStringLiteral("AYŞE ĞÜL")},
                                                  {QStringLiteral("ADRSE IL"), QStringLiteral("İZMİR")}};
    // Turkish letters are replaced in the filled-in values as well as in the typed text, so AYŞE
    // ĞÜL arrives as AYSE GUL.
    EXPECT_EQ(MesajOlustur(QStringLiteral("Sayın [ADI SOYADI] [ADRSE IL] [ADRES IL] [adi soyadi] şİ"), satir),
              QStringLiteral("Sayin AYSE GUL IZMIR [ADRES IL] [adi soyadi] sI"));
}

TEST(UyeSms, BulkBodyIsEscapedSevenBitAndSplitsCdata) {
    TGonderim g;
    // User code and password stand in ordinary elements, so <, > and & must become entities or the
    // XML breaks.
    g.KullaniciKodu = QStringLiteral("8500<1>");
    g.Sifre = QStringLiteral("p&ss");
    g.Gonderici = QStringLiteral("DERNEK");
    // Written as day, month, year, hour and minute without separators: 281220260905.
    g.Baslangic = TDateTime::fromQDateTime(QDateTime(QDate(2026, 12, 28), QTime(9, 5)));
    g.Bitis = TDateTime::fromQDateTime(QDateTime(QDate(2026, 12, 29), QTime(9, 5)));
    // "]]>" would end the CDATA section early, so it is divided over two sections. The line break
    // becomes "&", which needs no escaping inside CDATA, and a letter the body cannot carry, such
    // as İ, turns into "?".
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
    // A refusal code has no amount behind it and is shown as a credit of 0.
    EXPECT_EQ(KrediCevabi(QStringLiteral("30")), QStringLiteral("0"));
    // 00 and 02 both mean accepted, with the job number as second word and a trailing line break
    // ignored. 30 and 40 give a message and no result word. An unknown code such as 99 is not
    // accepted; its second word is kept but there is no message.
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

namespace {

TEST(UyeSms, DeliveryReportMatchesMembersByTheNumberWithoutItsCountryCode) {
    // The report's 905321234567 without 90 is 5321234567, which finds the first member. The second
    // is stored with a leading 0 and so stays unmatched.
    const QList<UyeSms::TRaporUyesi> uyeler = {
        {QStringLiteral("5321234567"), QStringLiteral("ALİ ŞAHİN"), "7"},
        {QStringLiteral("05331234567"), QStringLiteral("AYŞE"), "8"}};
    // Rows end at <br>, with or without a line break after it. "eksik satir" has too few fields
    // and is skipped, like the empty piece at the end, so two rows remain.
    const UyeSms::TRapor r = UyeSms::RaporCevabi(
        QStringLiteral("905331234567 0 20 12 28.12.2026 10:00:00 103<br>\r\n905321234567 1 30 1 28.12.2026 "
                       "09:05:11 0<br>eksik satir<br><br>"),
        uyeler);
    EXPECT_FALSE(r.Reddedildi);
    ASSERT_EQ(r.Satirlar.size(), 2u);
    // The eleven-digit stored number does not match.
    EXPECT_EQ(r.Satirlar[0].AdiSoyadi, QString());
    // An unmatched number keeps its row, with an empty name and account 0.
    EXPECT_EQ(r.Satirlar[0].HesapNo, QStringLiteral("0"));
    EXPECT_EQ(UyeSms::HataMetni(r.Satirlar[0].Hata), QStringLiteral("Meşgul"));
    const UyeSms::TRaporSatiri& s = r.Satirlar[1];
    EXPECT_EQ(s.AdiSoyadi, QStringLiteral("ALİ ŞAHİN"));
    EXPECT_EQ(s.HesapNo, QStringLiteral("7"));
    EXPECT_EQ(UyeSms::MesajDurumuMetni(s.MesajDurumu), QStringLiteral("İletildi"));
    EXPECT_EQ(UyeSms::OperatorMetni(s.Operator), QStringLiteral("Turkcell"));
    EXPECT_EQ(UyeSms::HataMetni(s.Hata), QString());
    // Date and time are separate words in the reply and are joined again here.
    EXPECT_EQ(s.IletimTarihi, QStringLiteral("28.12.2026 09:05:11"));

    // A reply that is only a code is a refusal with its own message; an empty reply below simply
    // has no rows.
    const UyeSms::TRapor red = UyeSms::RaporCevabi(QStringLiteral("60"), uyeler);
    EXPECT_TRUE(red.Reddedildi);
    EXPECT_EQ(red.Mesaj, QStringLiteral("Listelenecek Kayıt Bulunamadı"));
    EXPECT_TRUE(UyeSms::RaporCevabi(QString(), uyeler).Satirlar.empty());
}

} // namespace

#include "tests/modules/members/SahteSmsSaglayicisi.h"

namespace {

TEST(UyeSmsSaglayicisi, CreditSendAndReportGoThroughTheProviderWithEncodedValues) {
    UyeTest::TSahteSmsSaglayicisi s;
    // Replies are set by path, so the test fails if a call goes to another address of the
    // provider.
    s.Cevap(QStringLiteral("/get_kredi.asp"), {"00 42,5"});
    s.Cevap(QStringLiteral("/xmlbulkhttppost.asp"), {"00 12345"});
    s.Cevap(QStringLiteral("/httpbulkrapor.asp"), {"905321234567 1 30 1 28.12.2026 09:05:11 0<br>"});
    EXPECT_EQ(UyeSms::KrediSorgula(s.Hesap()), QStringLiteral("42,5"));
    ASSERT_EQ(s.Istekler.size(), 1u);
    // Decoded by the server: the blank, "&", "=" and "ş" arrived as values, not as syntax.
    EXPECT_EQ(s.Istekler[0].Sorgu, "password=gizli&=ş&usercode=8500 1&");

    UyeSms::TGonderim g;
    g.KullaniciKodu = QStringLiteral("8500");
    g.Mesajlar = {{QStringLiteral("Sayin ALI"), QStringLiteral("905321234567")}};
    const UyeSms::TGonderimDenemesi d = UyeSms::TopluGonder(s.Hesap(), g);
    EXPECT_FALSE(d.BaglantiHatasi);
    EXPECT_TRUE(d.Sonuc.Kabul);
    EXPECT_EQ(d.Sonuc.Sonuc, QStringLiteral("12345"));
    // The body must arrive byte for byte as the builder made it; any conversion on the way would
    // alter the escaped text.
    EXPECT_EQ(QByteArray::fromStdString(s.Istekler[1].Govde), UyeSms::TopluGonderimGovdesi(g));

    const UyeSms::TRapor r = UyeSms::RaporIste(s.Hesap(), QStringLiteral("12345"),
                                               {{QStringLiteral("5321234567"), QStringLiteral("ALİ"), "7"}});
    ASSERT_EQ(r.Satirlar.size(), 1u);
    EXPECT_EQ(r.Satirlar[0].HesapNo, QStringLiteral("7"));
    // Index 2 is the report, after the credit query and the sending; its query must name the job
    // number.
    EXPECT_NE(s.Istekler[2].Sorgu.find("bulkid=12345"), std::string::npos);
}

TEST(UyeSmsSaglayicisi, FailuresAreReportedWithoutTheAccountAndPlainHttpIsRefused) {
    UyeTest::TSahteSmsSaglayicisi s;
    s.Cevap(QStringLiteral("/xmlbulkhttppost.asp"), {"", 500});
    // The third value makes the fake server stall instead of answering, which the credit query
    // below relies on.
    s.Cevap(QStringLiteral("/get_kredi.asp"), {"00 1", 200, true});
    UyeSms::TGonderim g;
    // A server error: no reply, the result word "0", the message kept by the caller.
    UyeSms::TGonderimDenemesi d = UyeSms::TopluGonder(s.Hesap(), g);
    EXPECT_TRUE(d.BaglantiHatasi);
    EXPECT_FALSE(d.Sonuc.Kabul);
    EXPECT_EQ(d.Sonuc.Sonuc, QStringLiteral("0"));
    EXPECT_FALSE(d.Hata.contains(QStringLiteral("gizli")));
    // A stall runs into the time limit.
    try {
        // Must throw. ADD_FAILURE after it catches the case that the call returns normally.
        UyeSms::KrediSorgula(s.Hesap(300));
        ADD_FAILURE();
    } catch (const UyeSms::ESmsBaglantisi& e) {
        EXPECT_EQ(e.message(), QStringLiteral("SMS sunucusu zamanında cevap vermedi."));
    }
    // http: nothing is sent.
    UyeSms::TSmsHesabi h = s.Hesap();
    const size_t once = s.Istekler.size();
    // Only the scheme changes. The refusal has to come before the connection, which the unchanged
    // request count shows, and its text must not name the server.
    h.Adres.replace(QStringLiteral("https:"), QStringLiteral("http:"));
    d = UyeSms::TopluGonder(h, g);
    EXPECT_TRUE(d.BaglantiHatasi);
    EXPECT_FALSE(d.Hata.contains(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(s.Istekler.size(), once);
}

// A reply that the provider sends packed (a few KB on the wire) and that unpacks beyond the limit
// of a provider's answers: refused, naming the limit, instead of growing until nothing connects.
TEST(UyeSmsSaglayicisi, AnAnswerUnpackingBeyondTheLimitIsRefusedNamingIt) {
    UyeTest::TSahteSmsSaglayicisi s;
    // Eight megabytes of one repeated character pack down to very little, so the size on the wire
    // says nothing about the size after unpacking.
    s.Cevap(QStringLiteral("/get_kredi.asp"), {QByteArray(8 * 1024 * 1024, '0')});
    try {
        UyeSms::KrediSorgula(s.Hesap());
        ADD_FAILURE() << "an answer over the limit must be refused";
    } catch (const UyeSms::ESmsBaglantisi& e) {
        // The figure is worked out from the constant, so the test follows a changed limit as long
        // as that stays below the 8 MB sent here.
        EXPECT_TRUE(
            e.message().contains(QStringLiteral("%1 MB").arg(UyeSms::EnFazlaCevapBoyutu / (1024 * 1024))))
            << e.message().toStdString();
    }
}

} // namespace
