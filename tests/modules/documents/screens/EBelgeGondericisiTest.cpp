// The send dialog on the integrator's sender: a stored draft sent to the local DigitalPlanet stand-in,
// the row moved to the outbox with the given number and the number written into the document; a
// refused send and a signed row change nothing. And the save engine's send hook.
#include "modules/documents/screens/EBelgeGondericisi.h"

#include "modules/documents/screens/EBelgeGorunumleri.h"

#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/FaturaKaydi.h"
#include "tests/einvoice/integration/SahteSoapSunucusu.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/modules/documents/SahteYevmiye.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "tools/sahte-entegrator/SahteEntegrator.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <utility>

using namespace BelgeTest;
using namespace EntegratorBaglantisi;

namespace {

// Both start with 7b1e2c3d, the prefix by which Temizle deletes; a UUID with another start would
// stay in the shared database.
const QString U1 = QStringLiteral("7b1e2c3d-4a5b-4c6d-8e9f-001122334455");
const QString U2 = QStringLiteral("7b1e2c3d-4a5b-4c6d-8e9f-001122334466");

// The answer to the log-in that goes before each service call.
const QByteArray Bilet = "<GetFormsAuthenticationTicketResponse xmlns=\"http://tempuri.org/\">"
                         "<GetFormsAuthenticationTicketResult>BILET-1</GetFormsAuthenticationTicketResult>"
                         "</GetFormsAuthenticationTicketResponse>";

// Ic goes in front of the overall result and holds either the list of invoices or the description
// of a refusal. ErrorCode stays 0 even when Sonuc is "Error", so a refusal has to be recognised by
// ServiceResult.
QByteArray GonderimCevabi(const QByteArray& Sonuc, const QByteArray& Ic) {
    return "<SendInvoiceDataWithTemplateCodeResponse xmlns=\"http://tempuri.org/\">"
           "<SendInvoiceDataWithTemplateCodeResult>" +
           Ic + "<ServiceResult>" + Sonuc +
           "</ServiceResult><ErrorCode>0</ErrorCode></SendInvoiceDataWithTemplateCodeResult>"
           "</SendInvoiceDataWithTemplateCodeResponse>";
}

// Runs the send dialog's logic without showing the window. Taslak writes the rows of a draft,
// Gonder drives the dialog's shared instance, and the registered Gonderici talks to Sunucu, which
// answers by operation name with what the test gave it. Mesaj collects the messages as
// "title|text". The session database, the screen interface and the sender are global pointers to
// members of this fixture, so TearDown has to clear them.
class EBelgeGondericisi : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // Rows left by a run that broke off would clash with the new ones, so the cleanup runs
        // before the test as well as after it.
        Temizle();
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
        // The production address leads to the local server, and that server's own certificate file
        // goes with it for the secure connection.
        TEntegratorAdresleri a;
        a.DigitalPlanetUretim = QString::fromLatin1(Sunucu.Adres(""));
        a.SertifikaDosyasi = Sunucu.SertifikaDosyasi();
        Gonderici = std::make_unique<TEntegratorGondericisi>(a, false);
        // The settings come from this function, so the tests need no settings rows in the
        // database.
        Gonderici->AyarlariOku = [] {
            TEntegratorAyarlari s;
            s.ENTEGRATOR = EntegratorDigitalPlanet;
            s.ENTEGRATOR_KULLANICI_ADI = QStringLiteral("kullanici");
            s.ENTEGRATOR_SIFRE = QStringLiteral("parola");
            s.ENTEGRATOR_FIRMA_KISA_KOD = QStringLiteral("FIRMA");
            return s;
        };
        // Only a plain pointer is registered; the fixture stays the owner and must unregister it
        // before freeing the sender.
        EBelgeGondericiAyarla(Gonderici.get());
        Sunucu.Yanit("GetFormsAuthenticationTicket", Bilet);
    }
    // The sender is unregistered before it is freed, so the dialog is not left with a dangling
    // pointer. The rows are deleted while the test database is still up, hence the base class
    // comes last.
    void TearDown() override {
        EBelgeGondericiAyarla(nullptr);
        Gonderici.reset();
        Temizle();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    // EFATURA is cleared by the UUID prefix, the two document tables by ID. A test in this fixture
    // that uses another ID has to add it here.
    void Temizle() {
        Calistir(Db(), {"DELETE FROM EFATURA WHERE UUID STARTING WITH '7b1e2c3d'",
                        "DELETE FROM ISLEMLISTE WHERE ISLEM_ID IN (9801, 9802)",
                        "DELETE FROM ISLEMLER WHERE ISLEM_ID IN (9801, 9802)"});
    }
    // A saved e-invoice and its draft of that structure.
    void Taslak(int ID, const QString& UUID, int Yapi, const char* No) {
        // Writes three rows: the e-invoice with its text, then the document's list row and main
        // row, tied together by ISLEM_ID and, from the list row to the e-invoice, by UUID. Yapi is
        // 0 for a draft, 1 for a signed invoice and 2 once it is in the outbox. No goes into all
        // three rows and also into the ID element of the text, which has three lines.
        Calistir(
            Db(),
            {QStringLiteral("INSERT INTO EFATURA (FATURA_YAPISI, FATURA_TURU, UUID, TC_VERGI_NO, UNVAN, "
                            "FATURA_NO, FATURA_PROFILI, XML) VALUES (%1, 0, '%2', '1234567890', 'Alıcı AŞ', "
                            "'%3', 'TICARIFATURA', '<Invoice>' || ASCII_CHAR(10) || '<ID>%3</ID>' || "
                            "ASCII_CHAR(10) || '</Invoice>')")
                 .arg(Yapi)
                 .arg(UUID, QLatin1String(No)),
             QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, BELGE_NO, UUID) VALUES "
                            "(%1, 13, '%2', '%3')")
                 .arg(ID)
                 .arg(QLatin1String(No), UUID),
             QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, BELGE_NO) VALUES (%1, 13, '%2')")
                 .arg(ID)
                 .arg(QLatin1String(No))});
    }
    // Gives structure and number in one string, such as "0|TASLAK-2". In SQL a null in either
    // column makes the whole result null, so a lost number cannot pass for a correct row.
    QString Satir(const QString& UUID) {
        return Deger(Db(),
                     QStringLiteral("SELECT FATURA_YAPISI || '|' || FATURA_NO FROM EFATURA WHERE UUID = '%1'")
                         .arg(UUID));
    }
    // Fills the shared dialog and calls its send handler directly, without a window or an event
    // loop. Hazirla has to come first, because the handler takes no arguments and works on what
    // was prepared.
    bool Gonder(const QString& UUID, const QString& Profil = QStringLiteral("TICARIFATURA"),
                const QString& Eposta = QString()) {
        TEFaturaGonder_Sanal* d = EFaturaGonder_SanalOrnegi();
        d->Hazirla(UUID, Eposta, Profil);
        return d->GonderBasildi();
    }

    SahteSoapSunucusu Sunucu;
    KartTest::TSoruluMesajlar Mesaj;
    std::unique_ptr<TEntegratorGondericisi> Gonderici;
};

} // namespace

TEST_F(EBelgeGondericisi, TaslakGonderilirNumaraBelgeyeYazilir) {
    Taslak(9801, U1, 0, "TASLAK-1");
    // InvoiceId has nineteen characters on purpose, three more than the sixteen that end up in the
    // database.
    Sunucu.Yanit(
        "SendInvoiceDataWithTemplateCode",
        GonderimCevabi("Successful", "<Invoices><InvoiceStateResult><ServiceResult>Successful</ServiceResult>"
                                     "<UUID>" +
                                         U1.toLatin1() +
                                         "</UUID><InvoiceId>ABC2024000000123XYZ</InvoiceId><StatusCode>0"
                                         "</StatusCode><ErrorCode>0</ErrorCode></InvoiceStateResult>"
                                         "</Invoices>"));
    ASSERT_TRUE(Gonder(U1)) << Mesaj.Mesajlar.join(u'\n').toStdString();
    // The dialog keeps the number in full, as the integrator gave it; the cut applies to what is
    // stored.
    EXPECT_EQ(EFaturaGonder_SanalOrnegi()->FaturaNo, QStringLiteral("ABC2024000000123XYZ"));
    // Cut to what the number columns hold; the row is in the outbox with its text kept.
    EXPECT_EQ(Satir(U1), QStringLiteral("2|ABC2024000000123"));
    // The draft's text is 9 + 1 + 17 + 1 + 10 = 38 characters, line breaks included. With the
    // sixteen-character number in place of TASLAK-1 it would be 46, so the length shows that the
    // text was not rewritten.
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT CHAR_LENGTH(XML) FROM EFATURA WHERE UUID = '%1'").arg(U1)),
              QStringLiteral("38"));
    // UNION ALL keeps both rows although they are equal; a plain UNION would merge them and hide a
    // table that was missed.
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT BELGE_NO FROM ISLEMLISTE WHERE ISLEM_ID = 9801 UNION ALL "
                                            "SELECT BELGE_NO FROM ISLEMLER WHERE ISLEM_ID = 9801")),
              (QStringList{"ABC2024000000123", "ABC2024000000123"}));
    // Each service call logs in first, so the send is at index 1 and the request for the final
    // copy at index 3. This test gives no answer for that last request, and the send still counts
    // as done with the draft's text kept. The size is asserted because the indexes below rely on
    // it.
    const auto istekler = Sunucu.Istekler();
    ASSERT_EQ(istekler.size(), 4u) << "log-in, send, log-in and the final copy asked for";
    EXPECT_TRUE(istekler[3].Action.contains("GetInvoice"));
    // The text travels with a UTF-8 byte order mark in front and its line breaks untouched, and is
    // then encoded as Base64. The last hex escape ends at "<"; a hex digit directly after it would
    // be read as part of the escape.
    const QByteArray belge = "\xEF\xBB\xBF<Invoice>\n<ID>TASLAK-1</ID>\n</Invoice>";
    EXPECT_TRUE(
        istekler[1].Body.contains("<ns1:InvoiceRawData>" + belge.toBase64() + "</ns1:InvoiceRawData>"))
        << istekler[1].Body.constData();
    EXPECT_TRUE(istekler[1].Body.contains("<ns1:TemplateCode>MANUAL</ns1:TemplateCode>"));

    // Sent once: no draft is left to send again.
    EXPECT_FALSE(Gonder(U1));
    // The row now has structure 2, so the second attempt ends before the log-in and the count
    // stays at four.
    EXPECT_EQ(Sunucu.Istekler().size(), 4u);
}

TEST_F(EBelgeGondericisi, ReddedilenVeImzaliTaslakDegismez) {
    Taslak(9801, U1, 0, "TASLAK-2");
    // The log-in still succeeds here; the refusal comes in the answer to the send itself, with its
    // reason in the description.
    Sunucu.Yanit(
        "SendInvoiceDataWithTemplateCode",
        GonderimCevabi("Error", "<ServiceResultDescription>Alıcı bulunamadı</ServiceResultDescription>"));
    EXPECT_FALSE(Gonder(U1));
    // The integrator's own description becomes the last line of the message, after the draft's
    // number.
    EXPECT_EQ(Mesaj.Mesajlar.last(),
              QStringLiteral("GÖNDERİLEMEDİ !|TASLAK-2 numaralı fatura aşağıdaki sebepten "
                             "gönderilemedi.\nAlıcı bulunamadı"));
    // A refusal leaves structure and number as they were, so the draft can be sent again.
    EXPECT_EQ(Satir(U1), QStringLiteral("0|TASLAK-2"));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT BELGE_NO FROM ISLEMLISTE WHERE ISLEM_ID = 9801")),
              QStringLiteral("TASLAK-2"));

    Taslak(9802, U2, 1, "IMZALI-1");
    // The refused send above has already made requests, so the check is that none are added, not
    // that there are none.
    const size_t once = Sunucu.Istekler().size();
    EXPECT_FALSE(Gonder(U2));
    EXPECT_EQ(Sunucu.Istekler().size(), once) << "a signed row is not sent from here";
    EXPECT_EQ(Satir(U2), QStringLiteral("1|IMZALI-1"));

    // A draft without its text is not sent.
    Calistir(Db(),
             {QStringLiteral("UPDATE EFATURA SET XML = NULL, FATURA_YAPISI = 0 WHERE UUID = '%1'").arg(U2)});
    // With structure 0 the row passes as a draft, so it is the null text that stops it. That is
    // noticed before the log-in: the request count is unchanged, and the row keeps its structure
    // and number.
    EXPECT_FALSE(Gonder(U2));
    EXPECT_EQ(Sunucu.Istekler().size(), once);
    EXPECT_EQ(Mesaj.Mesajlar.last(), QStringLiteral("GÖNDERİLEMEDİ !|IMZALI-1 numaralı taslak faturanın UBL "
                                                    "belgesi kayıtlı değil; fatura gönderilmedi."));
    EXPECT_EQ(Satir(U2), QStringLiteral("0|IMZALI-1"));
}

// Taslak writes an ordinary invoice, so the test turns it into an e-archive one itself by setting
// FATURA_TURU to 1 and the mail profile in both tables. The same draft is then tried twice, first
// without an e-mail address and then with one, which also shows that the first refusal leaves it
// fit to send.
TEST_F(EBelgeGondericisi, EArsivTaslagiVeEpostasizElektronikProfil) {
    Taslak(9801, U1, 0, "EAR-1");
    Calistir(Db(), {QStringLiteral("UPDATE EFATURA SET FATURA_TURU = 1, FATURA_PROFILI = 'EARSIV_MAIL' WHERE "
                                   "UUID = '%1'")
                        .arg(U1),
                    "UPDATE ISLEMLISTE SET EFATURAPROFILI = 'EARSIV_MAIL' WHERE ISLEM_ID = 9801"});
    EXPECT_FALSE(Gonder(U1, QStringLiteral("EARSIV_MAIL")));
    EXPECT_TRUE(Mesaj.Mesajlar.last().startsWith(QStringLiteral(
        "DİKKAT !|E-Posta adresi olmadığı için, E-Arşiv faturası elektronik ortamna iletilemez.")));
    // The whole list is empty, so not even a log-in was made before the address was missed.
    EXPECT_TRUE(Sunucu.Istekler().empty()) << "nothing is sent without the buyer's address";

    // E-archive invoices go through an operation of their own, so the answer is stored under that
    // name; one stored for the ordinary send would not be used.
    Sunucu.Yanit(
        "SendEArchiveDataWithTemplateCode",
        "<SendEArchiveDataWithTemplateCodeResponse xmlns=\"http://tempuri.org/\">"
        "<SendEArchiveDataWithTemplateCodeResult><Invoices><InvoiceStateResult><ServiceResult>Successful"
        "</ServiceResult><InvoiceId>EAR2024000000001</InvoiceId><StatusCode>0</StatusCode><ErrorCode>0"
        "</ErrorCode></InvoiceStateResult></Invoices><ServiceResult>Successful</ServiceResult><ErrorCode>0"
        "</ErrorCode></SendEArchiveDataWithTemplateCodeResult></SendEArchiveDataWithTemplateCodeResponse>");
    ASSERT_TRUE(Gonder(U1, QStringLiteral("EARSIV_MAIL"), QStringLiteral("alici@example.com")))
        << Mesaj.Mesajlar.join(u'\n').toStdString();
    // This number has exactly sixteen characters and is stored uncut.
    EXPECT_EQ(Satir(U1), QStringLiteral("2|EAR2024000000001"));
    const auto istekler = Sunucu.Istekler();
    ASSERT_EQ(istekler.size(), 4u);
    // The final copy is also asked for by the e-archive operation, not by GetInvoice.
    EXPECT_TRUE(istekler[3].Action.contains("GetEArchiveInvoice"));
    EXPECT_TRUE(istekler[1].Body.contains("<ns1:TemplateCode>EARCHIVE</ns1:TemplateCode>"))
        << istekler[1].Body.constData();
}

// The save engine copies the default hook when it is constructed. The default is therefore set
// before k is built and cleared before k is used: an engine that looked it up only at the call
// would find nothing and fail the check below.
TEST_F(EBelgeGondericisi, KayitMotoruVarsayilanGonderimKancasiniAlir) {
    int cagri = 0;
    // The hook captures cagri by reference, so it must not stay registered after this test
    // returns.
    FaturaKaydi::VarsayilanEBelgeGonderAyarla([&](const FaturaEkrani::TFaturaEkrani&, QString& No) {
        ++cagri;
        No = QStringLiteral("N-1");
        return true;
    });
    SayacServisi::TSayacServisi sayac(&Db());
    TTestKontrolOkuyucu okuyucu(Db());
    TSahteYevmiye yevmiye;
    FaturaKaydi::TFaturaKaydedici k(Db(), sayac, &yevmiye, okuyucu);
    // Takes the default away again, which also keeps it from reaching engines built by later
    // tests.
    FaturaKaydi::VarsayilanEBelgeGonderAyarla(nullptr);
    ASSERT_TRUE(k.EBelgeGonder);
    QString no;
    // An empty screen is enough, since the hook ignores it; what matters is that the number and
    // the result come back through the engine's copy.
    EXPECT_TRUE(k.EBelgeGonder(FaturaEkrani::TFaturaEkrani(), no));
    EXPECT_EQ(no, QStringLiteral("N-1"));
    EXPECT_EQ(cagri, 1);
}

namespace {

// The send dialog against the local stand-in of both integrators, with its mailbox.
class EBelgeGonderimiSahteEntegrator : public TBelgeTesti {
protected:
    // The shared firm-year is left as found: later tests number their documents on it.
    void Temizle() {
        // MUHFISI and MUHFISLISTE are cleared by the same IDs too, because a send in these tests
        // goes on to post the document.
        Calistir(Db(), {"DELETE FROM EFATURA WHERE UUID STARTING WITH '7b1e2c3d'",
                        "DELETE FROM ISLEMLISTE WHERE ISLEM_ID IN (9811, 9812)",
                        "DELETE FROM ISLEMLER WHERE ISLEM_ID IN (9811, 9812)",
                        "DELETE FROM MUHFISI WHERE ISLEM_ID IN (9811, 9812)",
                        "DELETE FROM MUHFISLISTE WHERE ISLEM_ID IN (9811, 9812)"});
    }
    // Sets up everything but the sender: each test calls Gondericisi itself, as the integrator
    // differs from test to test. Posting goes to Yevmiye, whose Yapilan counter the tests compare
    // before and after a send.
    void SetUp() override {
        TBelgeTesti::SetUp();
        Temizle();
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
        OrtakIslemler::YevmiyeServisiAyarla(&Yevmiye);
        Sunucu.Baslat();
        // The view of the final copy as the program writes it, kept instead of shown.
        Gorunumler.Veritabani = [this] { return &Db(); };
        // Reads the file at once and keeps its text, so the tests do not depend on the file
        // staying on disk. A file that cannot be read is reported as not opened.
        Gorunumler.Ac = [this](const QString& Dosya) {
            QFile f(Dosya);
            if (!f.open(QIODevice::ReadOnly)) return false;
            AcilanGorunumler << QString::fromUtf8(f.readAll());
            return true;
        };
        EBelgeGorunumleriAyarla(&Gorunumler);
    }
    // The global pointers are cleared before the objects behind them go, and the sender is freed
    // before the server it talks to stops. The rows are deleted last, while the base class still
    // has the database.
    void TearDown() override {
        EBelgeGorunumleriAyarla(nullptr);
        EBelgeGondericiAyarla(nullptr);
        Gonderici.reset();
        OrtakIslemler::YevmiyeServisiAyarla(nullptr);
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        Sunucu.Durdur();
        Temizle();
        TBelgeTesti::TearDown();
    }
    // AyardanAdres: the built-in hosts lead nowhere and the settings' service address names the
    // local integrator.
    void Gondericisi(uint8_t Entegrator, bool AyardanAdres = false) {
        TEntegratorAdresleri a;
        // Both integrators share one local address; which of them is spoken to depends on
        // ENTEGRATOR in the settings.
        a.UyumsoftUretim = a.DigitalPlanetUretim = Sunucu.Adres();
        // With AyardanAdres the local address moves out of the built-in ones and into the
        // settings; without it the settings' address stays empty and the built-in one is used.
        const QString ayardaki = AyardanAdres ? std::exchange(a.UyumsoftUretim, QString()) : QString();
        // Nothing is expected to answer on port 1, so a send that still used a built-in host would
        // fail instead of passing unnoticed.
        if (AyardanAdres)
            a.UyumsoftUretim = a.UyumsoftTest = a.DigitalPlanetUretim = a.DigitalPlanetTest =
                QStringLiteral("https://127.0.0.1:1");
        a.UyumsoftYazilimKimligi = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        a.SertifikaDosyasi = Sunucu.SertifikaDosyasi();
        Gonderici = std::make_unique<TEntegratorGondericisi>(a, AyardanAdres);
        // Both values are captured by copy, as the function is called during the send, long after
        // this method has returned.
        Gonderici->AyarlariOku = [Entegrator, ayardaki] {
            TEntegratorAyarlari s;
            s.ENTEGRATOR_SERVIS_ADRESI = ayardaki;
            s.ENTEGRATOR = Entegrator;
            s.ENTEGRATOR_KULLANICI_ADI = QStringLiteral("kullanici");
            s.ENTEGRATOR_SIFRE = QStringLiteral("parola");
            s.ENTEGRATOR_FIRMA_KISA_KOD = QStringLiteral("FIRMA");
            return s;
        };
        // A second call, as in the loops below, has just freed the previous sender, so the pointer
        // must be renewed here before the next send.
        EBelgeGondericiAyarla(Gonderici.get());
    }
    // A saved document's draft, its text on one line, with the number it was saved under.
    void Taslak(int ID, const QString& UUID, int Tur, const QString& Profil) {
        // Proper UBL namespaces are used here, with the profile, number and UUID inside the text,
        // unlike the bare three-line text of the other fixture.
        const QString belge =
            QStringLiteral(
                "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
                "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">"
                "<cbc:ProfileID>%1</cbc:ProfileID><cbc:ID>TASLAK-%2</cbc:ID><cbc:UUID>%3</cbc:UUID>"
                "<cbc:IssueDate>2024-03-05</cbc:IssueDate></Invoice>")
                .arg(Profil)
                .arg(ID)
                .arg(UUID);
        // Structure is fixed at 0, and the number TASLAK-ID is the same in the text and in all
        // three rows. Profil and belge are filled in by one arg call, which replaces both in a
        // single pass, so a percent sign and digit inside the document would not be taken for a
        // placeholder. The list row also carries payment, dispatch and carrier details, whatever
        // the profile.
        Calistir(
            Db(),
            {QStringLiteral("INSERT INTO EFATURA (FATURA_YAPISI, FATURA_TURU, UUID, TC_VERGI_NO, UNVAN, "
                            "FATURA_NO, FATURA_PROFILI, XML) VALUES (0, %1, '%2', '11111111111', "
                            "'Alıcı', 'TASLAK-%3', '%4', '%5')")
                 .arg(Tur)
                 .arg(UUID)
                 .arg(ID)
                 .arg(Profil, belge),
             QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, BELGE_NO, UUID, EFATURAPROFILI, "
                            "ODEME_BANKA_KODU, EARSIV_ODEME_TARIHI, EARSIV_ODEME_ARACI_KODU, "
                            "EARSIV_GONDERIM_TARIHI, EARSIV_TASIYICI_VERGITC, EARSIV_TASIYICI_UNVANI) "
                            "VALUES (%1, 13, 'TASLAK-%1', '%2', '%3', '30', '2024-03-05', 'IYZ', "
                            "'2024-03-06', '2222222222', 'Kargo')")
                 .arg(ID)
                 .arg(UUID, Profil),
             QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, BELGE_NO) VALUES (%1, 13, "
                            "'TASLAK-%1')")
                 .arg(ID)});
    }
    bool Gonder(const QString& UUID, const QString& Profil, const QString& Eposta = QString()) {
        TEFaturaGonder_Sanal* d = EFaturaGonder_SanalOrnegi();
        d->Hazirla(UUID, Eposta, Profil);
        return d->GonderBasildi();
    }
    // The dialog shown as after a save, "Gönder" pressed at once.
    bool PencereIleGonder(const QString& UUID, const QString& Profil, const QString& Eposta = QString()) {
        TEFaturaGonder_Sanal* d = EFaturaGonder_SanalOrnegi();
        // Excecute blocks until the dialog closes, so the press is queued beforehand and runs once
        // the dialog's event loop starts.
        QTimer::singleShot(0, d, [d] {
            d->btnGonder->click();
            // After a refused send the window may still be open; without this Excecute would not
            // return and the test would hang.
            if (d->isVisible()) d->btnKapat->click();
        });
        // False does not have to mean that nothing was sent: an accepted send without a number
        // also gives false, and Gonderildi tells the two apart.
        return d->Excecute(UUID, Eposta, Profil);
    }

    SahteEntegrator::TSahteEntegrator Sunucu;
    TEntegratorGorunumleri Gorunumler;
    QStringList AcilanGorunumler; // the view files opened
    KartTest::TSoruluMesajlar Mesaj;
    TSahteYevmiye Yevmiye;
    std::unique_ptr<TEntegratorGondericisi> Gonderici;
};

} // namespace

// Runs the whole path through the window for both integrators: send, store the number, fetch the
// final copy, post the document and open the view.
TEST_F(EBelgeGonderimiSahteEntegrator, SentDraftGetsTheNumberTheFinalCopyAndItsVoucher) {
    const QString u1 = QStringLiteral("7b1e2c3d-4a5b-4c6d-8e9f-0011223344a1");
    for (uint8_t ent : {EntegratorUyumsoft, EntegratorDigitalPlanet}) {
        // Both rounds use the same ID and UUID, so the rows of the first have to go before the
        // second writes its draft.
        Calistir(Db(), {"DELETE FROM EFATURA WHERE UUID STARTING WITH '7b1e2c3d'",
                        "DELETE FROM ISLEMLISTE WHERE ISLEM_ID = 9811",
                        "DELETE FROM ISLEMLER WHERE ISLEM_ID = 9811"});
        Gondericisi(ent);
        Taslak(9811, u1, 0, QStringLiteral("TICARIFATURA"));
        // Yevmiye keeps counting across the rounds, so each round compares with the count at its
        // own start.
        const int once = Yevmiye.Yapilan;
        AcilanGorunumler.clear();
        ASSERT_TRUE(PencereIleGonder(u1, QStringLiteral("TICARIFATURA")))
            << Mesaj.Mesajlar.join(u'\n').toStdString();
        const QString no = EFaturaGonder_SanalOrnegi()->FaturaNo;
        EXPECT_TRUE(no.startsWith(QStringLiteral("FKE2024"))) << no.toStdString();
        EXPECT_EQ(
            Satirlar(Db(), QStringLiteral("SELECT BELGE_NO FROM ISLEMLISTE WHERE ISLEM_ID = 9811 UNION ALL "
                                          "SELECT BELGE_NO FROM ISLEMLER WHERE ISLEM_ID = 9811")),
            (QStringList{no, no}));
        EXPECT_EQ(Yevmiye.Yapilan, once + 1) << "the document is posted";
        // The stored text is the integrator's final copy, with the number it gave.
        const QString xml =
            Deger(Db(), QStringLiteral("SELECT FATURA_YAPISI || '|' || FATURA_NO || '|' || XML FROM "
                                       "EFATURA WHERE UUID = '%1'")
                            .arg(u1));
        // Structure, number and text are read together, so one query shows that the row is in the
        // outbox under the number the dialog reports. Here the integrator does return a final
        // copy, so the ID element in the text holds the new number and no longer TASLAK-9811.
        EXPECT_TRUE(xml.startsWith(QStringLiteral("2|") + no + u'|')) << xml.toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral("<cbc:ID>") + no + QStringLiteral("</cbc:ID>")))
            << xml.toStdString();
        // And that copy is what the view opened after the send shows.
        ASSERT_EQ(AcilanGorunumler.size(), 1);
        EXPECT_TRUE(
            AcilanGorunumler[0].contains(QStringLiteral("<cbc:ID>") + no + QStringLiteral("</cbc:ID>")));
        // The view refers to the stylesheet for ordinary invoices; an e-archive invoice gets
        // general_earsiv.xslt instead.
        EXPECT_TRUE(AcilanGorunumler[0].contains(QStringLiteral("href=\"general.xslt\"")))
            << AcilanGorunumler[0].left(300).toStdString();
    }
}

// With the built-in hosts (production and test portal) out of reach, the settings' service address
// takes the send to the local integrator.
TEST_F(EBelgeGonderimiSahteEntegrator, TheSettingsServiceAddressTakesTheSendToTheLocalIntegrator) {
    const QString u5 = QStringLiteral("7b1e2c3d-4a5b-4c6d-8e9f-0011223344a5");
    for (uint8_t ent : {EntegratorUyumsoft, EntegratorDigitalPlanet}) {
        Calistir(Db(), {"DELETE FROM EFATURA WHERE UUID STARTING WITH '7b1e2c3d'",
                        "DELETE FROM ISLEMLISTE WHERE ISLEM_ID = 9815",
                        "DELETE FROM ISLEMLER WHERE ISLEM_ID = 9815"});
        // True moves the local address into the settings and sends the four built-in ones nowhere.
        Gondericisi(ent, true);
        Taslak(9815, u5, 0, QStringLiteral("TICARIFATURA"));
        ASSERT_TRUE(PencereIleGonder(u5, QStringLiteral("TICARIFATURA")))
            << int(ent) << Mesaj.Mesajlar.join(u'\n').toStdString();
        // Asks the integrator itself for the invoice, which proves that the send arrived there;
        // the number must then agree in three places: integrator, dialog and database.
        SahteEntegrator::TFatura f;
        ASSERT_TRUE(Sunucu.Fatura(u5, f)) << int(ent);
        const QString no = EFaturaGonder_SanalOrnegi()->FaturaNo;
        EXPECT_EQ(f.Numara, no);
        EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT FATURA_YAPISI || '|' || FATURA_NO FROM EFATURA WHERE "
                                             "UUID = '%1'")
                                  .arg(u5)),
                  QStringLiteral("2|") + no);
    }
}

// Two sends share the ID 9812: first an e-archive internet sale, whose envelope is checked, then
// an ordinary invoice accepted without a number.
TEST_F(EBelgeGonderimiSahteEntegrator, EArchiveInternetSaleEnvelopeAndAnEmptyNumber) {
    const QString u2 = QStringLiteral("7b1e2c3d-4a5b-4c6d-8e9f-0011223344a2");
    Gondericisi(EntegratorUyumsoft);
    Taslak(9812, u2, 1, QStringLiteral("EARSIV_INT_MAIL"));
    ASSERT_TRUE(PencereIleGonder(u2, QStringLiteral("EARSIV_INT_MAIL"), QStringLiteral("alici@example.com")))
        << Mesaj.Mesajlar.join(u'\n').toStdString();
    ASSERT_EQ(AcilanGorunumler.size(), 1);
    EXPECT_TRUE(AcilanGorunumler[0].contains(QStringLiteral("href=\"general_earsiv.xslt\"")))
        << AcilanGorunumler[0].left(300).toStdString();
    SahteEntegrator::TFatura f;
    ASSERT_TRUE(Sunucu.Fatura(u2, f));
    const QStringList zarf = f.Zarf.split(u'\n');
    // The checks below pick envelope lines by position, so the line count is asserted first; an
    // added or dropped line would shift them.
    ASSERT_EQ(zarf.size(), 22) << f.Zarf.toStdString();
    EXPECT_EQ(zarf[4], QStringLiteral("<EArchiveInvoiceInfo DeliveryType=\"Electronic\">"));
    EXPECT_EQ(zarf[8], QStringLiteral("    <PaymentType>EFT/HAVALE</PaymentType>"));
    // The address given to the dialog ends up as the recipient in the envelope.
    EXPECT_EQ(zarf[16], QStringLiteral("  <Mailing BodyXsltIdentifier=\"\" EmailAccountIdentifier=\"\" "
                                       "EnableNotification=\"true\" To=\"alici@example.com\">"));
    EXPECT_TRUE(f.EArsiv);

    // An accepted send that brings no number back keeps the stored one and still posts the document.
    const QString u3 = QStringLiteral("7b1e2c3d-4a5b-4c6d-8e9f-0011223344a3");
    // The second draft reuses the ID, so the document rows of the first must go. Its EFATURA row
    // can stay, because the new draft has a UUID of its own.
    Calistir(Db(),
             {"DELETE FROM ISLEMLISTE WHERE ISLEM_ID = 9812", "DELETE FROM ISLEMLER WHERE ISLEM_ID = 9812"});
    Taslak(9812, u3, 0, QStringLiteral("TEMELFATURA"));
    // Replaces the server's own answer for this operation with one that reports success but names
    // no invoice.
    Sunucu.Yanit("CompressedSendInvoice",
                 "<CompressedSendInvoiceResponse xmlns=\"http://tempuri.org/\"><CompressedSendInvoiceResult "
                 "IsSucceded=\"true\"/></CompressedSendInvoiceResponse>");
    const int once = Yevmiye.Yapilan;
    // The dialog's result follows the number, so it is false here although the invoice went out. A
    // caller that took false for "not sent" would be wrong; Gonderildi is what tells.
    EXPECT_FALSE(PencereIleGonder(u3, QStringLiteral("TEMELFATURA"))) << "sent, but without a number";
    EXPECT_TRUE(EFaturaGonder_SanalOrnegi()->Gonderildi);
    EXPECT_TRUE(EFaturaGonder_SanalOrnegi()->FaturaNo.isEmpty());
    EXPECT_FALSE(EFaturaGonder_SanalOrnegi()->isVisible());
    // The length is cut off again by section, so its value is not checked. It still has an effect:
    // a null text would make the whole concatenation null and fail the comparison.
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT FATURA_YAPISI || '|' || FATURA_NO || '|' || CHAR_LENGTH(XML) FROM "
                                   "EFATURA WHERE UUID = '%1'")
                        .arg(u3))
            .section(u'|', 0, 1),
        QStringLiteral("2|TASLAK-9812"));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT BELGE_NO FROM ISLEMLISTE WHERE ISLEM_ID = 9812")),
              QStringLiteral("TASLAK-9812"));
    // Posting depends on the send being accepted, not on a number coming back.
    EXPECT_EQ(Yevmiye.Yapilan, once + 1);
    EXPECT_FALSE(Deger(Db(), QStringLiteral("SELECT XML FROM EFATURA WHERE UUID = '%1'").arg(u3)).isEmpty())
        << "the sent text stays until a final copy replaces it";
}

// EARSIV_INT_MAIL gives the template ECOMMERCE, where the plain EARSIV_MAIL in the other fixture
// gives EARCHIVE. The list row is set to EARSIV_KAGIT after the draft is written, so a template
// taken from that row would not come from the internet-sale profile.
TEST_F(EBelgeGonderimiSahteEntegrator, DigitalPlanetEArchiveTemplateFollowsTheDraftsOwnProfile) {
    const QString u4 = QStringLiteral("7b1e2c3d-4a5b-4c6d-8e9f-0011223344a4");
    Gondericisi(EntegratorDigitalPlanet);
    Taslak(9812, u4, 1, QStringLiteral("EARSIV_INT_MAIL"));
    // The header row says otherwise; the draft's profile chooses the template.
    Calistir(Db(), {"UPDATE ISLEMLISTE SET EFATURAPROFILI = 'EARSIV_KAGIT' WHERE ISLEM_ID = 9812"});
    ASSERT_TRUE(PencereIleGonder(u4, QStringLiteral("EARSIV_INT_MAIL"), QStringLiteral("alici@example.com")))
        << Mesaj.Mesajlar.join(u'\n').toStdString();
    SahteEntegrator::TFatura f;
    ASSERT_TRUE(Sunucu.Fatura(u4, f));
    // Sablon is the template as the integrator received it, so the check covers the request and
    // not just the choice made in the program.
    EXPECT_EQ(f.Sablon, QStringLiteral("ECOMMERCE"));
}
