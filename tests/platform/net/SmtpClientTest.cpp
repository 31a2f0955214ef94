// The SMTP client's refusals (no network needed): what never reaches a server.
#include "platform/net/SmtpClient.h"

#include <gtest/gtest.h>

using namespace net;

TEST(SmtpClient, RefusesWhatWouldBreakOrLeak) {
    SmtpSettings s;
    s.Host = QStringLiteral("127.0.0.1");
    // Loopback and port 1 keep an attempted connection on this machine. The cases below vary
    // copies of these settings.
    s.Port = 1;
    s.From = QStringLiteral("muhasebe@kavlor.test");
    SmtpMessage m{QStringLiteral("Konu"), QStringLiteral("Metin"), {QStringLiteral("ali@caglar.test")}, {}};
    struct Case {
        const char* neden;
        SmtpSettings ayar;
        SmtpMessage mesaj;
    };
    // Mode None with a user and a password is the case at issue: the login would cross the network
    // unencrypted.
    SmtpSettings duz = s;
    duz.Mode = SmtpSettings::Security::None;
    duz.User = QStringLiteral("muhasebe");
    duz.Password = "Gizli-Parola-123";
    SmtpMessage enjekte = m;
    enjekte.To = {QStringLiteral("ali@caglar.test>\r\nRCPT TO:<baska@x.test")};
    SmtpMessage alicisiz = m;
    alicisiz.To.clear();
    SmtpSettings sunucusuz = s;
    sunucusuz.Host.clear();
    const Case cases[] = {{"login over plain text", duz, m},
                          {"a line break in an address", s, enjekte},
                          {"no recipient", s, alicisiz},
                          {"no server", sunucusuz, m}};
    for (const Case& c : cases) {
        QString hata;
        EXPECT_FALSE(smtpSend(c.ayar, c.mesaj, &hata)) << c.neden;
        EXPECT_FALSE(hata.isEmpty()) << c.neden;
        // Looking for the first part of the password also catches an error text that shows it cut
        // short.
        EXPECT_FALSE(hata.contains(QStringLiteral("Gizli-Parola"))) << c.neden;
        EXPECT_FALSE(hata.contains(QLatin1Char('\n'))) << c.neden;
    }
}

TEST(SmtpClient, MimeTextCarriesTurkishSubjectAndAttachments) {
    SmtpMessage m{QStringLiteral("Cari Ekstre - Çağlar Ticaret"),
                  QStringLiteral("Sayın yetkili,"),
                  {QStringLiteral("ali@caglar.test")},
                  {{QStringLiteral("Ekstre.pdf"), QByteArray("%PDF-1.4 deneme")}}};
    const QByteArray t = smtpMimeText(m, QStringLiteral("m@k.test"));
    EXPECT_TRUE(t.contains("Subject: =?UTF-8?B?" + m.Subject.toUtf8().toBase64() + "?="));
    EXPECT_TRUE(t.contains("filename=\"Ekstre.pdf\""));
    // The 15 bytes give 20 base64 characters, short enough for one MIME line, so no line break can
    // split the text searched for.
    EXPECT_TRUE(t.contains(QByteArray("%PDF-1.4 deneme").toBase64()));
    EXPECT_TRUE(t.contains("To: <ali@caglar.test>"));
}
