// Sending one invoice: the Uyumsoft envelope and its zip in memory, the e-archive lines, the
// template codes, and the answers of both integrators on the local server.
#include "einvoice/integration/EFaturaGonderimi.h"
#include "core/lib/Donusumler.h"
#include "tests/einvoice/integration/SahteSoapSunucusu.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

using namespace EFaturaGonderimi;
using namespace EntegratorBaglantisi;

namespace {

// Both integrators get the address of the one local server, so a test tells them apart by the
// operation that arrives there.
TEntegratorAdresleri adresler(SahteSoapSunucusu& s) {
    TEntegratorAdresleri a;
    a.UyumsoftUretim = a.DigitalPlanetUretim = QString::fromLatin1(s.Adres(""));
    a.UyumsoftYazilimKimligi = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    a.SertifikaDosyasi = s.SertifikaDosyasi();
    return a;
}

// Only the integrator varies; the made-up credentials are the same for both, so a test chooses the
// protocol with one argument.
TEntegratorAyarlari ayarlar(uint8_t entegrator) {
    TEntegratorAyarlari a;
    a.ENTEGRATOR = entegrator;
    a.ENTEGRATOR_KULLANICI_ADI = QStringLiteral("kullanici");
    a.ENTEGRATOR_SIFRE = QStringLiteral("parola");
    a.ENTEGRATOR_FIRMA_KISA_KOD = QStringLiteral("FIRMA");
    return a;
}

// The one entry of a zip archive: its name and content.
std::pair<QString, QByteArray> ZipGirdisi(const QByteArray& Zip) {
    // The archive is opened by path, so the bytes first go to a file. It is closed before zip_open
    // so that everything is written out, and the folder removes itself on return.
    QTemporaryDir d;
    const QString yol = d.filePath(QStringLiteral("a.zip"));
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(Zip);
    f.close();
    int kod = 0;
    zip_t* z = zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &kod);
    // Any count other than one gives an empty pair, so the caller's comparison of the name fails.
    if (!z || zip_get_num_entries(z, 0) != 1) return {};
    zip_stat_t st;
    zip_stat_index(z, 0, 0, &st);
    QByteArray icerik(qsizetype(st.size), '\0');
    zip_file_t* g = zip_fopen_index(z, 0, 0);
    zip_fread(g, icerik.data(), st.size);
    zip_fclose(g);
    // The name points into memory of the archive and must be copied before zip_close.
    const QString ad = QString::fromUtf8(st.name);
    zip_close(z);
    return {ad, icerik};
}

// Stays constant because the tests share it. Sending takes its lines by reference and adds the
// envelope to them, so each test passes a copy.
const QStringList Belge = {QStringLiteral("<Invoice>"), QStringLiteral("  <ID>ABC2024000000001</ID>"),
                           QStringLiteral("</Invoice>")};

} // namespace

TEST(EFaturaGonderimi, UyumsoftZarfiVeEArsivSatirlari) {
    const QStringList z =
        UyumsoftZarfi(Belge, QStringLiteral("1234567890"), QStringLiteral("Ak & \"Kara\" <Ltd>"));
    // Two opening lines, the three of the document, the customer and the closing tag make seven.
    // The count is asserted first because the lines are then read by index.
    ASSERT_EQ(z.size(), 7);
    EXPECT_EQ(z[0], QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    EXPECT_EQ(z[1], QStringLiteral("<InvoiceInfo xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                   "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" >"));
    EXPECT_EQ(z.mid(2, 3), Belge);
    // The title stands inside a quoted attribute, so quotes must be escaped as well as the
    // ampersand and the angle brackets.
    EXPECT_EQ(z[5], QStringLiteral("<TargetCustomer VknTckn=\"1234567890\" "
                                   "Title=\"Ak &amp; &quot;Kara&quot; &lt;Ltd&gt;\" />"));
    EXPECT_EQ(z[6], QStringLiteral("</InvoiceInfo>"));

    TEArsivBilgisi kagit;
    kagit.FaturaProfili = QStringLiteral("EARSIV_KAGIT");
    // With nothing but the profile set, the block has no payment, shipping or mail lines: just its
    // opening and closing tags.
    EXPECT_EQ(EArsivZarfSatirlari(kagit),
              (QStringList{QStringLiteral("<EArchiveInvoiceInfo DeliveryType=\"Paper\">"),
                           QStringLiteral("</EArchiveInvoiceInfo>")}));
    TEArsivBilgisi internet;
    internet.FaturaProfili = QStringLiteral("EARSIV_INT_MAIL");
    internet.OdemeTarihi = DateTimeUtils::EncodeDate(2024, 3, 5);
    internet.OdemeBankaKodu = QStringLiteral("30");
    internet.OdemeAraciKodu = QStringLiteral("IYZICO");
    internet.GonderimTarihi = DateTimeUtils::EncodeDate(2024, 3, 6);
    internet.TasiyiciVergiTC = QStringLiteral("1111111111");
    internet.TasiyiciUnvani = QStringLiteral("Kargo AŞ");
    internet.MailAdresi = QStringLiteral("alici@example.com");
    const QStringList e = EArsivZarfSatirlari(internet);
    EXPECT_EQ(e.first(), QStringLiteral("<EArchiveInvoiceInfo DeliveryType=\"Electronic\">"));
    // The list's contains compares whole lines, so the indentation is part of what is checked.
    // Bank code "30" becomes EFT/HAVALE.
    EXPECT_TRUE(e.contains(QStringLiteral("    <PaymentType>EFT/HAVALE</PaymentType>")));
    EXPECT_TRUE(e.contains(QStringLiteral("    <PaymentDate>2024-03-05</PaymentDate>")));
    EXPECT_TRUE(e.contains(QStringLiteral("      <SendDate>2024-03-06</SendDate>")));
    EXPECT_TRUE(e.contains(QStringLiteral("  <Mailing BodyXsltIdentifier=\"\" EmailAccountIdentifier=\"\" "
                                          "EnableNotification=\"true\" To=\"alici@example.com\">")));
    // A mail address adds a notification block, so the list no longer ends with the closing tag
    // seen in the paper case.
    EXPECT_EQ(e.last(), QStringLiteral("</Notification>"));
    // Code "97" has no fixed name: the payment conditions are written as free text in quotes.
    internet.OdemeBankaKodu = QStringLiteral("97");
    internet.OdemeKosullari = QStringLiteral("Çek");
    EXPECT_TRUE(EArsivZarfSatirlari(internet).contains(
        QStringLiteral("   <PaymentType>DIGER - \"Çek\"</PaymentType>")));
    internet.OdemeBankaKodu = QStringLiteral("55");
    // An unlisted code such as "55" leaves the payment type out altogether. The lines are joined
    // so that the search finds the word inside any of them.
    EXPECT_FALSE(EArsivZarfSatirlari(internet).join(u'\n').contains(QStringLiteral("PaymentType")));

    TEntegratorAyarlari a;
    a.ENTEGRATOR_EFATURA_SABLON = QStringLiteral("   ");
    // A template of blanks counts as not set, so the default applies.
    EXPECT_EQ(DigitalPlanetSablonKodu(a), QStringLiteral("MANUAL"));
    // With no e-archive template set the default follows the profile: ECOMMERCE for internet
    // sales, EARCHIVE otherwise. A set template takes its place, as the last check shows.
    EXPECT_EQ(DigitalPlanetEArsivSablonKodu(a, QStringLiteral("EARSIV_INT_KAGIT")),
              QStringLiteral("ECOMMERCE"));
    EXPECT_EQ(DigitalPlanetEArsivSablonKodu(a, QStringLiteral("EARSIV_KAGIT")), QStringLiteral("EARCHIVE"));
    a.ENTEGRATOR_EARSIV_SABLON = QStringLiteral("ARSIV1");
    EXPECT_EQ(DigitalPlanetEArsivSablonKodu(a, QStringLiteral("EARSIV_MAIL")), QStringLiteral("ARSIV1"));
}

TEST(EFaturaGonderimi, UyumsoftSikistirilmisGonderimVeCevaplari) {
    SahteSoapSunucusu s;
    s.Yanit(
        "CompressedSendInvoice",
        "<CompressedSendInvoiceResponse xmlns=\"http://tempuri.org/\"><CompressedSendInvoiceResult "
        "IsSucceded=\"true\"><Value Id=\"U-1\" Number=\"ABC2024000000009\"/></CompressedSendInvoiceResult>"
        "</CompressedSendInvoiceResponse>");
    TEntegrasyon e(adresler(s), false);
    // Loading the settings is what selects the integrator; the object at the end of this test goes
    // without it and sends nothing.
    e.AyarlariAl(ayarlar(EntegratorUyumsoft));
    QStringList belge = Belge;
    const TBasitSonuc r = EFaturaGonder(e, belge, QStringLiteral("U-1"), QStringLiteral("1234567890"),
                                        QStringLiteral("Alıcı"), true);
    ASSERT_TRUE(r.Basarili) << r.HataMesaji.toStdString();
    EXPECT_EQ(r.UUID, QStringLiteral("U-1"));
    // The number is the one in the answer, ending in 9, and not the document's own, which ends in
    // 1.
    EXPECT_EQ(r.InvoiceID, QStringLiteral("ABC2024000000009"));
    EXPECT_EQ(belge.size(), 7) << "the envelope's lines around the document";
    const auto istekler = s.Istekler();
    // One request in all: sending through this integrator needs no log-in call beforehand.
    ASSERT_EQ(istekler.size(), 1u);
    const QByteArray& b = istekler[0].Body;
    // Adding 5 skips "Data>" itself. The search leaves out the start of the tag, so a namespace
    // prefix does not matter, and the Base64 text runs to the next closing tag.
    const int bas = b.indexOf("Data>") + 5;
    const QByteArray zip = QByteArray::fromBase64(b.mid(bas, b.indexOf("</", bas) - bas));
    const auto [ad, icerik] = ZipGirdisi(zip);
    EXPECT_EQ(ad, QStringLiteral("U-1.xml"));
    // The envelope's declaration comes first in the file, behind a byte order mark that the lines
    // themselves do not show.
    EXPECT_TRUE(icerik.startsWith("\xEF\xBB\xBF<?xml")) << icerik.left(40).constData();
    EXPECT_TRUE(icerik.contains("<TargetCustomer VknTckn=\"1234567890\" Title=\"Alıcı\" />"));

    s.Yanit("CompressedSendInvoice",
            "<CompressedSendInvoiceResponse xmlns=\"http://tempuri.org/\"><CompressedSendInvoiceResult "
            "IsSucceded=\"false\" Message=\"Alıcı posta kutusu yok\"/></CompressedSendInvoiceResponse>");
    // A fresh copy is needed: the first one already has the envelope around it and would be
    // wrapped twice.
    QStringList ikinci = Belge;
    const TBasitSonuc red =
        EFaturaGonder(e, ikinci, QStringLiteral("U-2"), QStringLiteral("1"), QString(), true);
    EXPECT_FALSE(red.Basarili);
    // A refusal passes the integrator's Message attribute on as the error text, unchanged.
    EXPECT_EQ(red.HataMesaji, QStringLiteral("Alıcı posta kutusu yok"));

    TEntegrasyon yok(adresler(s), false);
    QStringList ucuncu = Belge;
    EXPECT_EQ(EFaturaGonder(yok, ucuncu, QStringLiteral("U-3"), {}, {}, true).HataMesaji,
              EntegratorSecilmedi);
    EXPECT_EQ(s.Istekler().size(), 2u) << "without an integrator nothing is sent";
}
