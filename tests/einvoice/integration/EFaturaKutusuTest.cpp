// The integrator side of the mailbox against the local stand-in of both integrators: the state
// tables, the list pages and details, the documents, state queries, answers, resends, taxpayer and
// customs queries, and what a stalled or dropped integrator gives.
#include "einvoice/integration/EFaturaKutusu.h"
#include "einvoice/integration/EFaturaGonderimi.h"
#include "tools/sahte-entegrator/SahteEntegrator.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace EFaturaKutusu;
using namespace EntegratorBaglantisi;
using SahteEntegrator::TFatura;
using SahteEntegrator::TSahteEntegrator;

namespace {

// Runs the mailbox functions over HTTP against one local server that plays both integrators, then
// checks what the caller gets and, in places, what the server received or stored. The suite shares
// a single server object; each test clears its replies and request log, adds the invoices or
// taxpayers it needs, and builds fresh TEntegrasyon objects pointed at it. Results come back
// either as a Basarili flag with a message or, for the taxpayer query, as an exception. Tests use
// UUIDs with different prefixes, so records added for one do not collide with another's.
class EFaturaKutusuTest : public ::testing::Test {
protected:
    // Runs once, before the first TEST_F. The server has to be started here because Adresler()
    // asks it for its address and certificate file.
    static void SetUpTestSuite() {
        fSunucu = new TSahteEntegrator;
        fSunucu->Baslat();
    }
    static void TearDownTestSuite() {
        delete fSunucu;
        fSunucu = nullptr;
    }
    // The server outlives each test, so a reply set or a request recorded earlier would otherwise
    // leak into the next one. The checks that count zero requests depend on this.
    void SetUp() override {
        Sunucu().YanitlariTemizle();
        Sunucu().IstekleriTemizle();
    }
    static TSahteEntegrator& Sunucu() { return *fSunucu; }
    // Both integrators get the same address, so a test can switch integrator without changing
    // servers. The software identity has the GUID form, which the client accepts; the last test
    // replaces it with values that are refused. SureMs limits the whole call, and only the stall
    // test shortens it.
    static TEntegratorAdresleri Adresler(int SureMs = 120000) {
        TEntegratorAdresleri a;
        a.UyumsoftUretim = a.DigitalPlanetUretim = Sunucu().Adres();
        a.UyumsoftYazilimKimligi = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        a.SertifikaDosyasi = Sunucu().SertifikaDosyasi();
        a.ToplamSureMs = SureMs;
        return a;
    }
    // The settings go in through AyarlariAl before the object is handed out, so callers can use it
    // at once. Where a test writes *Entegrasyon(...) inside a call, the temporary lives until that
    // full expression ends, which is long enough because the results are returned by value.
    static std::unique_ptr<TEntegrasyon> Entegrasyon(uint8_t Entegrator, int SureMs = 120000) {
        auto e = std::make_unique<TEntegrasyon>(Adresler(SureMs), false);
        TEntegratorAyarlari a;
        a.ENTEGRATOR = Entegrator;
        a.ENTEGRATOR_KULLANICI_ADI = QStringLiteral("kullanici");
        a.ENTEGRATOR_SIFRE = QStringLiteral("parola");
        a.ENTEGRATOR_FIRMA_KISA_KOD = QStringLiteral("FIRMA");
        e->AyarlariAl(a);
        return e;
    }
    // UUID, number and state are read as Latin-1, so only plain text belongs in those arguments.
    // The title has Turkish letters and an ampersand to exercise encoding and XML escaping. The
    // invoice date and the creation date differ by a day, so a reader that takes the wrong one is
    // caught.
    static TFatura Gelen(const char* UUID, const char* No, const char* Durum = "WaitingForAprovement") {
        TFatura f;
        f.UUID = QString::fromLatin1(UUID);
        f.Numara = QString::fromLatin1(No);
        f.Giden = false;
        f.Vkn = QStringLiteral("9876543210");
        f.Unvan = QStringLiteral("Tedarikçi & Oğulları");
        f.Durum = QString::fromLatin1(Durum);
        f.DurumKodu = 25;
        f.DurumAciklamasi = QStringLiteral("Onay Bekliyor");
        f.Tarih = QDate(2024, 1, 15);
        f.Olusturma = QDate(2024, 1, 16);
        return f;
    }
    static inline TSahteEntegrator* fSunucu = nullptr;
};

} // namespace

// Plain TEST, not TEST_F: these are table conversions that need no server.
TEST(EFaturaDurumlari, TextsAndBothIntegratorsCodes) {
    EXPECT_EQ(GonderimDurumuMetni(efgdTaslak), QStringLiteral("Taslak"));
    EXPECT_EQ(GonderimDurumuMetni(efgdGibeGonderildi), QStringLiteral("Gib'e Gönderildi"));
    EXPECT_EQ(GonderimDurumuMetni(efgdSistemeKaydedildi), QStringLiteral("Sisteme Kaydedildi"));
    // A number outside the table and the undefined state both give empty text. Qt treats a null
    // and an empty QString as equal, so this does not tell the two apart.
    EXPECT_EQ(GonderimDurumuMetni(12), QString());
    EXPECT_EQ(GonderimDurumuMetni(efgdTanimsiz), QString());
    struct {
        // Uyumsoft's not-prepared and not-sent states have no counterpart and become efgdTanimsiz.
        int girdi, durum;
    } uyumsoft[] = {{usNotPrepared, efgdTanimsiz}, {usNotSend, efgdTanimsiz},   {usDraft, efgdTaslak},
                    {usQueued, efgdKuyrukta},      {usApproved, efgdOnaylandi}, {usError, efgdHata}};
    for (auto& d : uyumsoft)
        EXPECT_EQ(UyumsoftDurumuCevir(d.girdi), d.durum) << d.girdi;
    struct {
        // Several codes fall into one state: 0, 28, 1500 and 9999 are all errors. The numbers do
        // not form simple ranges, since 2007 lies between two error codes and is still undefined,
        // as is 1.
        int kod, durum;
    } dp[] = {{0, efgdHata},          {28, efgdHata},         {1500, efgdHata},
              {9999, efgdHata},       {19, efgdIslemde},      {24, efgdSistemeKaydedildi},
              {41, efgdOnayBekliyor}, {9988, efgdReddedildi}, {54, efgdGibeGonderildi},
              {9101, efgdOnaylandi},  {1, efgdTanimsiz},      {2007, efgdTanimsiz}};
    for (auto& d : dp)
        EXPECT_EQ(DigitalPlanetDurumuCevir(d.kod), d.durum) << d.kod;
    // The check works on the display text, not on the enum, so changing a text in the state table
    // can change which states count as final. Empty text is not final.
    EXPECT_TRUE(SonDurumMu(QStringLiteral("Onaylandı")));
    EXPECT_TRUE(SonDurumMu(QStringLiteral("E-Arşiv İptal")));
    EXPECT_FALSE(SonDurumMu(QString()));
    EXPECT_FALSE(SonDurumMu(QStringLiteral("Onay Bekliyor")));
}

TEST(EFaturaDurumlari, ReceiverAliases) {
    // Each row gives the aliases, the expected general mailbox and the expected passenger mailbox.
    // Results are in lower case. A defaultpk alias wins even when it is not first, as in the third
    // row, where urn:a is passed over. Without a yolcuberaberpk alias the passenger mailbox takes
    // the general one, and a single alias of another kind serves for both. An empty list leaves
    // both empty.
    struct {
        QStringList girdi;
        const char *gelen, *yolcu;
    } d[] = {
        {{QStringLiteral("urn:mail:DefaultPK@firma"), QStringLiteral("urn:mail:yolcuberaberpk@firma")},
         "urn:mail:defaultpk@firma",
         "urn:mail:yolcuberaberpk@firma"},
        {{QStringLiteral("urn:mail:Kutu@firma")}, "urn:mail:kutu@firma", "urn:mail:kutu@firma"},
        {{QStringLiteral("urn:a"), QStringLiteral("urn:b:defaultpk")}, "urn:b:defaultpk", "urn:b:defaultpk"},
        {{}, "", ""}};
    for (auto& x : d) {
        // A new result for each row, so that an address found for one row cannot pass for the next
        // row's answer.
        TBasitSonuc r;
        AliciKutulariniTara(x.girdi, r);
        EXPECT_EQ(r.GelenPostaKutusuURN, QString::fromLatin1(x.gelen)) << x.girdi.join(u',').toStdString();
        EXPECT_EQ(r.GelenPostaKutusuYolcuBeraberiURN, QString::fromLatin1(x.yolcu));
    }
}

TEST_F(EFaturaKutusuTest, UyumsoftInboxPagesDetailsAndDocument) {
    // Seven invoices, with UUIDs from aaaa0001 to aaaa0007 and numbers ending in 1 to 7. The
    // qPrintable pointers stay valid only until the end of this statement, which is enough because
    // Gelen copies the text.
    for (int i = 1; i <= 7; ++i)
        Sunucu().FaturaEkle(Gelen(qPrintable(QStringLiteral("aaaa000%1-0000-4000-8000-000000000001").arg(i)),
                                  qPrintable(QStringLiteral("TED202400000000%1").arg(i))));
    auto e = Entegrasyon(EntegratorUyumsoft);
    const TDateTime bas = DateTimeUtils::EncodeDate(2024, 1, 1), bit = DateTimeUtils::EncodeDate(2024, 1, 31);
    // Page numbers start at 0. Seven invoices in pages of five make two pages, so page 1 holds the
    // sixth and seventh.
    TListeSayfasi s = UyumsoftListeSayfasi(*e, TKutu::Gelen, usWaitingForAprovement, 1, bas, bit, true);
    ASSERT_TRUE(s.Sonuc.Basarili) << s.Sonuc.HataMesaji.toStdString();
    EXPECT_EQ(s.ToplamSayfa, 2);
    ASSERT_EQ(s.Kalemler.size(), 2u) << "page 1 of pages of five";
    EXPECT_EQ(s.Kalemler[0].KarsiTarafUnvan, QStringLiteral("Tedarikçi & Oğulları"));
    EXPECT_EQ(s.Kalemler[0].Durum, efgdOnayBekliyor);
    EXPECT_EQ(s.Kalemler[0].Tutar, Currency::fromRaw(1180000)) << "the payable amount, not the tax-exclusive";
    // The inbox is asked up to the day after the range's end.
    const QByteArray istek = Sunucu().Istekler().back().Govde;
    // The end date of 31 January goes out as midnight on 1 February; midnight on the 31st would
    // cut off that last day. The start date is sent unchanged.
    EXPECT_TRUE(istek.contains("2024-02-01T00:00:00")) << istek.constData();
    EXPECT_TRUE(istek.contains("2024-01-01T00:00:00"));

    // The details call takes the UUID from this record and fills in the rest of the same record,
    // so a list item can be passed on as it is.
    TFaturaKaydi f = s.Kalemler[0];
    ASSERT_TRUE(UyumsoftFaturaAyrintisi(*e, TKutu::Gelen, f, true).Basarili);
    // Number 6 confirms that page 1 began after the first five invoices.
    EXPECT_EQ(f.FaturaNo, QStringLiteral("TED2024000000006"));
    EXPECT_EQ(f.FaturaProfili, QStringLiteral("TICARIFATURA"));
    EXPECT_EQ(f.Tarih, DateTimeUtils::EncodeDate(2024, 1, 15));
    EXPECT_EQ(f.Tutar, Currency::fromRaw(1180000));
    QString metin;
    // The document arrives as text in metin. Looking for the whole ID element shows that it is
    // this invoice's XML and not just some successful reply.
    ASSERT_TRUE(FaturaXMLVerisiIndir(*e, f.UUID, 3, metin, false, true).Basarili);
    EXPECT_TRUE(metin.contains(QStringLiteral("<cbc:ID>TED2024000000006</cbc:ID>")));

    TFaturaKaydi yok;
    yok.UUID = QStringLiteral("bbbb0000-0000-4000-8000-000000000009");
    const TBasitSonuc r = UyumsoftFaturaAyrintisi(*e, TKutu::Gelen, yok, true);
    // An unknown UUID is an ordinary failed result with a message, not an exception.
    EXPECT_FALSE(r.Basarili);
    EXPECT_EQ(r.HataMesaji, QStringLiteral("Fatura bulunamadı."));
}

TEST_F(EFaturaKutusuTest, StatesAnswersAndResendOnBothIntegrators) {
    // One incoming invoice serves both rounds of the loop, so what the first integrator's round
    // does to it is visible in the second.
    Sunucu().FaturaEkle(Gelen("cccc0000-0000-4000-8000-000000000001", "TED2024000000101"));
    // The order counts: the Uyumsoft round ends with an approval, and the Digital Planet round
    // expects to read that approval as its starting state. Swapping the two breaks the expected
    // texts below.
    for (uint8_t ent : {EntegratorUyumsoft, EntegratorDigitalPlanet}) {
        auto e = Entegrasyon(ent);
        const QString u = QStringLiteral("cccc0000-0000-4000-8000-000000000001");
        // With false the query goes to the inbox, with true to the outbox. The invoice was added
        // as incoming, so false is the side that finds it.
        TBasitSonuc d = FaturaDurumuSorgula(*e, false, u, true);
        ASSERT_TRUE(d.Basarili) << d.HataMesaji.toStdString();
        // The second round sees the answer of the first.
        EXPECT_EQ(d.Sonuc.toString(),
                  ent == EntegratorUyumsoft ? QStringLiteral("Onay Bekliyor") : QStringLiteral("Onaylandı"));
        // Declined first and approved afterwards, so both answers are tried on one invoice and the
        // round leaves it approved.
        ASSERT_TRUE(EFaturaCevapla(*e, u, false, QStringLiteral("Uygun değil"), true).Basarili);
        TFatura f;
        // Fatura copies the server's record into f. The copy does not follow later changes, so it
        // is read again after the second answer.
        ASSERT_TRUE(Sunucu().Fatura(u, f));
        EXPECT_EQ(f.Cevap, QStringLiteral("Declined"));
        EXPECT_EQ(f.CevapSebebi, QStringLiteral("Uygun değil"));
        ASSERT_TRUE(EFaturaCevapla(*e, u, true, {}, true).Basarili);
        Sunucu().Fatura(u, f);
        EXPECT_EQ(f.Cevap, QStringLiteral("Approved"));
        // An unknown invoice: the integrator's own text.
        d = FaturaDurumuSorgula(*e, true, QStringLiteral("dddd0000-0000-4000-8000-000000000001"), true);
        EXPECT_FALSE(d.Basarili);
        EXPECT_EQ(d.HataMesaji, QStringLiteral("Fatura okunamadı!"));
        EXPECT_TRUE(EFaturaYenidenGonder(*e, u, true).Basarili);
    }
    // A success without an item gives the empty state.
    Sunucu().Yanit(
        "QueryOutboxInvoiceStatus",
        "<QueryOutboxInvoiceStatusResponse xmlns=\"http://tempuri.org/\"><QueryOutboxInvoiceStatusResult "
        "IsSucceded=\"true\"/></QueryOutboxInvoiceStatusResponse>");
    const TBasitSonuc bos =
        FaturaDurumuSorgula(*Entegrasyon(EntegratorUyumsoft), true, QStringLiteral("x"), true);
    EXPECT_TRUE(bos.Basarili);
    // The value is set although its text is empty. A caller can thus tell an answer with no state
    // from a value that was not filled in.
    EXPECT_FALSE(bos.Sonuc.isNullOrEmpty());
    EXPECT_EQ(bos.Sonuc.toString(), QString());
}

TEST_F(EFaturaKutusuTest, StallAndDropSayWhatFailed) {
    // The whole call may take 700 ms, while the server below is told to hold its answer for 5000
    // ms.
    auto e = Entegrasyon(EntegratorUyumsoft, 700);
    Sunucu().Davranis(QStringLiteral("GetOutboxInvoiceList"), SahteEntegrator::TDavranis::Bekle, 5000);
    QElapsedTimer t;
    t.start();
    TListeSayfasi s = UyumsoftListeSayfasi(*e, TKutu::Giden, usQueued, 0, {}, {}, true);
    // The bound lies between the two times: a client that ignored its limit would need at least
    // 5000 ms and fail here, while a slow machine still has over three seconds to spare.
    EXPECT_LT(t.elapsed(), 4000) << "the call's time limit ends the wait";
    EXPECT_FALSE(s.Sonuc.Basarili);
    EXPECT_TRUE(s.Sonuc.HataMesaji.startsWith(ListeBaglantiHatasi)) << s.Sonuc.HataMesaji.toStdString();
    // The message must be longer than the fixed text by more than two characters, so a bare
    // separator after it is not enough.
    EXPECT_GT(s.Sonuc.HataMesaji.size(), ListeBaglantiHatasi.size() + 2) << "the cause follows the text";

    // The connection is dropped this time instead of stalled. The same object is used again after
    // its timeout, and the state query reports with BaglantiHatasi, not with the list's own text.
    Sunucu().Davranis(QStringLiteral("QueryInboxInvoiceStatus"), SahteEntegrator::TDavranis::Kopar);
    const TBasitSonuc d = FaturaDurumuSorgula(*e, false, QStringLiteral("x"), true);
    EXPECT_FALSE(d.Basarili);
    EXPECT_TRUE(d.HataMesaji.startsWith(BaglantiHatasi)) << d.HataMesaji.toStdString();
    // Transport errors are passed on in the message, so the password from the settings must not
    // appear in it.
    EXPECT_FALSE(d.HataMesaji.contains(QStringLiteral("parola")));
}

TEST_F(EFaturaKutusuTest, TaxpayerAndCustomsQueries) {
    // The receiver alias is given with capitals on purpose; the expected address below is in lower
    // case.
    SahteEntegrator::TMukellef m;
    m.Unvan = QStringLiteral("Alıcı AŞ");
    m.AliciKutulari = {QStringLiteral("urn:mail:DefaultPK@alici"),
                       QStringLiteral("urn:mail:yolcuberaberpk@alici")};
    m.GonderenKutulari = {QStringLiteral("urn:mail:defaultgb@alici")};
    Sunucu().MukellefEkle(QStringLiteral("1111111111"), m);
    for (uint8_t ent : {EntegratorUyumsoft, EntegratorDigitalPlanet}) {
        auto e = Entegrasyon(ent);
        TBasitSonuc r = EFaturaMukellefiSorgula(*e, QStringLiteral("1111111111"), true, true);
        EXPECT_TRUE(r.Basarili);
        EXPECT_TRUE(r.Sonuc.toBool()) << int(ent);
        EXPECT_EQ(r.Unvan, QStringLiteral("Alıcı AŞ"));
        EXPECT_EQ(r.GelenPostaKutusuURN, QStringLiteral("urn:mail:defaultpk@alici"));
        EXPECT_EQ(r.GelenPostaKutusuYolcuBeraberiURN, QStringLiteral("urn:mail:yolcuberaberpk@alici"));
        // Only the Uyumsoft query fills the sender mailbox. With Digital Planet it stays empty, so
        // callers cannot count on it.
        EXPECT_EQ(r.GidenPostaKutusuURN,
                  ent == EntegratorUyumsoft ? QStringLiteral("urn:mail:defaultgb@alici") : QString());
        // Basarili says that the query ran, Sonuc whether the number is a registered user. An
        // unregistered number is therefore a success with a false answer, and r is replaced whole,
        // so the earlier title is gone.
        r = EFaturaMukellefiSorgula(*e, QStringLiteral("2222222222"), true, false);
        EXPECT_TRUE(r.Basarili);
        EXPECT_FALSE(r.Sonuc.toBool());
        EXPECT_TRUE(r.Unvan.isEmpty());
    }
    TFatura ihracat;
    ihracat.UUID = QStringLiteral("eeee0000-0000-4000-8000-000000000001");
    ihracat.Numara = QStringLiteral("IHR2024000000001");
    ihracat.GtbRefNo = QStringLiteral("REF-1");
    ihracat.GtbTescilNo = QStringLiteral("24340100EX000001");
    // Day and month differ, so a swap would show: 2 April must come back as the text 02.04.2024,
    // not 04.02.2024.
    ihracat.GtbIhracatTarihi = QDate(2024, 4, 2);
    Sunucu().FaturaEkle(ihracat);
    for (uint8_t ent : {EntegratorUyumsoft, EntegratorDigitalPlanet}) {
        // The invoice UUID is the key of the query, and both integrators must give the same three
        // values from the one stored record.
        const TGTBSorgulamaSonucu g = GTBReferansSorgula(*Entegrasyon(ent), ihracat.UUID, true);
        ASSERT_TRUE(g.Basarili) << g.HataMesaji.toStdString();
        EXPECT_EQ(g.ReferansNo, QStringLiteral("REF-1"));
        EXPECT_EQ(g.TescilNo, QStringLiteral("24340100EX000001"));
        EXPECT_EQ(g.FiiliIhracatTarihi, QStringLiteral("02.04.2024"));
    }
    const TGTBSorgulamaSonucu yok = GTBReferansSorgula(
        *Entegrasyon(EntegratorUyumsoft), QStringLiteral("ffff0000-0000-4000-8000-0000000000aa"), true);
    EXPECT_FALSE(yok.Basarili);
    EXPECT_EQ(yok.HataMesaji, GTBSonucYok);
    // The queries' transport errors reach the caller.
    Sunucu().Davranis(QStringLiteral("IsEInvoiceUser"), SahteEntegrator::TDavranis::Hata);
    // Unlike the list and state calls, which turn a failed connection into a message, this query
    // lets the error through. Callers have to catch it.
    EXPECT_THROW(EFaturaMukellefiSorgula(*Entegrasyon(EntegratorUyumsoft), QStringLiteral("1"), true, false),
                 std::exception);
}

TEST_F(EFaturaKutusuTest, EnvelopeKeepsTheSignedTextAndDropsItsDeclaration) {
    // The signed text is held as separate lines, with the byte order mark and the XML declaration
    // on the first. The two spaces after the ID element are deliberate: a signature covers the
    // exact text, so trimming or joining lines would spoil it.
    const QStringList belge = {
        QStringLiteral("\uFEFF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
                       "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">"
                       "<cbc:ID>X</cbc:ID>  "),
        QStringLiteral("<cbc:UUID>abcd0000-0000-4000-8000-000000000001</cbc:UUID></Invoice>")};
    const QStringList z = EFaturaGonderimi::ZarfIcinBelge(belge);
    EXPECT_EQ(z, belge.mid(1)) << "the element's lines byte for byte, the declaration and mark gone";
    // Text without a declaration passes through unchanged, so the first line is dropped for what
    // it holds and not for its position.
    const QStringList ayni = EFaturaGonderimi::ZarfIcinBelge(belge.mid(1));
    EXPECT_EQ(ayni, belge.mid(1));
    // The stand-in parses the envelope: with a second declaration inside it would refuse it.
    auto e = Entegrasyon(EntegratorUyumsoft);
    // belge is const and stays the reference text; the send call gets a copy it may change.
    QStringList gonderilen = belge;
    const TBasitSonuc r = EFaturaGonderimi::EFaturaGonder(
        *e, gonderilen, QStringLiteral("abcd0000-0000-4000-8000-000000000001"), QStringLiteral("1234567890"),
        QStringLiteral("A \"B\" & C"), true);
    ASSERT_TRUE(r.Basarili) << r.HataMesaji.toStdString();
    // The document's own ID is X, so a number starting with FKE shows that InvoiceID was taken
    // from the integrator's reply.
    EXPECT_TRUE(r.InvoiceID.startsWith(QStringLiteral("FKE"))) << r.InvoiceID.toStdString();
    TFatura f;
    ASSERT_TRUE(Sunucu().Fatura(QStringLiteral("abcd0000-0000-4000-8000-000000000001"), f));
    // The receiver's title reaches the server with its quotes and ampersand intact, which needs
    // escaping on the way out and decoding on arrival.
    EXPECT_EQ(f.Unvan, QStringLiteral("A \"B\" & C"));
    // The slash is dropped, the space becomes an underscore and the dots stay: "../a b" gives
    // "..a_b". Month and day are padded to two digits.
    EXPECT_EQ(
        EFaturaGonderimi::ManuelDosyaAdi(DateTimeUtils::EncodeDate(2024, 3, 5), QStringLiteral("../a b")),
        QStringLiteral("E-Fatura_2024_03_05_..a_b.xml"))
        << "no path characters in the name";
}

TEST_F(EFaturaKutusuTest, NothingGoesToUyumsoftWithoutTheSoftwareIdentity) {
    // Two refused identities: none at all, and a text that is not a GUID.
    for (const QString& kimlik : {QString(), QStringLiteral("kavlor-yazilim")}) {
        TEntegratorAdresleri a = Adresler();
        a.UyumsoftYazilimKimligi = kimlik;
        // Built by hand because Entegrasyon() uses the accepted identity from Adresler().
        TEntegrasyon e(a, false);
        TEntegratorAyarlari ayar;
        ayar.ENTEGRATOR = EntegratorUyumsoft;
        ayar.ENTEGRATOR_KULLANICI_ADI = QStringLiteral("kullanici");
        e.AyarlariAl(ayar);
        QStringList belge = {QStringLiteral("<Invoice/>")};
        EXPECT_EQ(EFaturaGonderimi::EFaturaGonder(e, belge, QStringLiteral("U-1"),
                                                  QStringLiteral("1234567890"), QStringLiteral("Alıcı"), true)
                      .HataMesaji,
                  Entegrator_eFatura_Uyumsoft::YazilimKimligiYok);
        EXPECT_EQ(UyumsoftListeSayfasi(e, TKutu::Gelen, usApproved, 0, {}, {}, true).Sonuc.HataMesaji,
                  Entegrator_eFatura_Uyumsoft::YazilimKimligiYok);
        EXPECT_EQ(FaturaDurumuSorgula(e, true, QStringLiteral("x"), true).HataMesaji,
                  Entegrator_eFatura_Uyumsoft::YazilimKimligiYok);
        // The taxpayer query throws where the three calls above return the message. A try block is
        // used so that the text can be compared as well as the type.
        try {
            EFaturaMukellefiSorgula(e, QStringLiteral("1234567890"), true, true);
            ADD_FAILURE() << "the taxpayer query ran";
        } catch (const Exception& h) {
            EXPECT_EQ(h.message(), Entegrator_eFatura_Uyumsoft::YazilimKimligiYok);
        }
        EXPECT_FALSE(e.EntegratoreBaglan());
        // Counted after five attempts: send, list, state, taxpayer query and connect. Each has to
        // check the identity before it opens a request.
        EXPECT_EQ(Sunucu().Istekler().size(), 0u) << "refused before any request";
    }
    // The stand-in refuses what reaches it without an identity (here sent past the client's check).
    Entegrator_eFatura_Uyumsoft::IBasicIntegration servis(
        QStringLiteral("http://tempuri.org/"),
        [] {
            // The endpoint is filled in by a lambda called on the spot. The empty string after it
            // is the software identity.
            soap::Endpoint u;
            u.Url = (Sunucu().Adres() + QStringLiteral("/Services/BasicIntegration")).toUtf8();
            u.CaFile = Sunucu().SertifikaDosyasi();
            return u;
        }(),
        QString());
    const soap::ObjectPtr istek =
        servis.Istek(QStringLiteral("GetSystemDate"), *servis.KullaniciBilgisi(QStringLiteral("k"), {}));
    // Cagir makes its own identity check and throws before sending, so the request log is still
    // empty on the next line.
    EXPECT_THROW(servis.Cagir(QStringLiteral("GetSystemDate"), *istek), soap::SoapError);
    EXPECT_EQ(Sunucu().Istekler().size(), 0u);
    try {
        // Calling the SOAP client directly goes under Cagir's check, so the request reaches the
        // server. The SoapFault caught below is the server's answer, and its text is compared with
        // the server's constant, not with the client's constant of the same name.
        servis.istemci().Call(QStringLiteral("http://tempuri.org/ICustomerBasicServiceBase/GetSystemDate"),
                              *istek, QStringLiteral("GetSystemDateResponse"));
        ADD_FAILURE() << "the stand-in took a request without an identity";
    } catch (const soap::SoapFault& h) {
        EXPECT_TRUE(h.message().contains(SahteEntegrator::YazilimKimligiYok)) << h.message().toStdString();
    }
}
