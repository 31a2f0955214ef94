// The mailbox EFATURA filled from the local stand-in of both integrators: downloads written once,
// the firm's document marked, a cancelled run keeping what it wrote, state refresh skipping final
// states, answers reaching the integrator, and the row commands of the mailbox screen.
#include "modules/documents/EFaturaPostaKutusu.h"

#include "core/lib/KitaplikYardimcilari.h"
#include "modules/documents/EFaturaGorunumu.h"
#include "platform/os/TempFolder.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tools/sahte-entegrator/SahteEntegrator.h"

#include <QDir>

using namespace BelgeTest;
using namespace OrtakIslemler;
using namespace EntegratorBaglantisi;
using SahteEntegrator::TFatura;
using SahteEntegrator::TSahteEntegrator;

#include <QScopeGuard>

namespace {

// Records what a run shows and asks; cancels after a number of progress steps when told.
class TKayitliArayuz : public IKutuArayuzu {
public:
    // Counts the steps as well as keeping the last text, because the cancel request below is timed
    // by this count.
    void Ilerleme(int, const QString& Metin) override {
        ++Adim;
        SonIlerleme = Metin;
    }
    // Zero means the run is never cancelled. With IptalAdimi = 2 the answer is no after the first
    // step and yes from the second on, and it stays yes because Adim only grows.
    bool IptalIstendi() override { return IptalAdimi > 0 && Adim >= IptalAdimi; }
    void Mesaj(const QString& Baslik, const QString& Metin) override { Mesajlar << Baslik + u'|' + Metin; }
    // Keeps the question and answers it with Cevap, so a test that wants No sets Cevap to false
    // before the run.
    bool Soru(const QString& Baslik, const QString& Metin) override {
        Sorular << Baslik + u'|' + Metin;
        return Cevap;
    }
    int Adim = 0, IptalAdimi = 0;
    bool Cevap = true;
    QString SonIlerleme;
    QStringList Mesajlar, Sorular;
};

// Builds a UUID from a test number, padded to four digits: U(3) starts with 5a5a0003. The padding
// also makes the text order follow the number order, which a query with ORDER BY UUID relies on.
QString U(int i) {
    return QStringLiteral("5a5a%1-0000-4000-8000-000000000000").arg(i, 4, 10, QLatin1Char('0'));
}

class EFaturaPostaKutusu : public TBelgeTesti {
protected:
    static void SetUpTestSuite() {
        fSunucu = new TSahteEntegrator;
        fSunucu->Baslat();
    }
    static void TearDownTestSuite() {
        delete fSunucu;
        fSunucu = nullptr;
    }
    void SetUp() override {
        TBelgeTesti::SetUp();
        // Document ids 9901 to 9999 are set aside for these tests, and only they are deleted, so
        // other rows of ISLEMLISTE stay untouched.
        Calistir(Db(),
                 {"DELETE FROM EFATURA", "DELETE FROM ISLEMLISTE WHERE ISLEM_ID BETWEEN 9901 AND 9999"});
        Sunucu().KutuyuBosalt();
    }
    void TearDown() override {
        Calistir(Db(),
                 {"DELETE FROM EFATURA", "DELETE FROM ISLEMLISTE WHERE ISLEM_ID BETWEEN 9901 AND 9999"});
        TBelgeTesti::TearDown();
    }
    static TSahteEntegrator& Sunucu() { return *fSunucu; }
    // Gives a connection for the chosen integrator, with the production addresses of both pointing
    // at the local server and its certificate file in use. The caller owns the result and must
    // keep it alive as long as the TKutuOrtami built on it.
    std::unique_ptr<TEntegrasyon> Entegrasyon(uint8_t Entegrator) {
        TEntegratorAdresleri a;
        a.UyumsoftUretim = a.DigitalPlanetUretim = Sunucu().Adres();
        a.UyumsoftYazilimKimligi = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        a.SertifikaDosyasi = Sunucu().SertifikaDosyasi();
        auto e = std::make_unique<TEntegrasyon>(a, false);
        TEntegratorAyarlari s;
        s.ENTEGRATOR = Entegrator;
        s.ENTEGRATOR_KULLANICI_ADI = QStringLiteral("kullanici");
        s.ENTEGRATOR_SIFRE = QStringLiteral("parola");
        s.ENTEGRATOR_FIRMA_KISA_KOD = QStringLiteral("FIRMA");
        e->AyarlariAl(s);
        return e;
    }
    // Invoices i0 … i0+n-1 of the stand-in's mailbox, upper-case UUIDs as some integrators give them.
    static void Faturalar(int i0, int n, bool Giden, const char* Durum, bool EArsiv = false) {
        for (int i = i0; i < i0 + n; ++i) {
            TFatura f;
            f.UUID = U(i).toUpper();
            // The number is padded to nine digits, so i = 3 gives FKE2024000000003, the form the
            // tests write into their SQL.
            f.Numara = QStringLiteral("FKE2024%1").arg(i, 9, 10, QLatin1Char('0'));
            f.Giden = Giden;
            f.EArsiv = EArsiv;
            f.Vkn = QStringLiteral("1234567890");
            f.Unvan = QStringLiteral("Karşı Taraf %1").arg(i);
            f.Durum = QString::fromLatin1(Durum);
            // Every invoice is dated 10 January 2024, inside the January range that the tests with
            // a date filter ask for.
            f.Tarih = QDate(2024, 1, 10);
            f.Olusturma = QDate(2024, 1, 10);
            fSunucu->FaturaEkle(f);
        }
    }
    // Kosul goes into the query as plain SQL, so 1 = 1 counts the whole table.
    int Sayi(const QString& Kosul) {
        return TestSupport::SatirSayisi(Db(), QStringLiteral("EFATURA"), Kosul);
    }
    static TDateTime T(int y, int m, int d) { return DateTimeUtils::EncodeDate(y, m, d); }
    static inline TSahteEntegrator* fSunucu = nullptr;
};

} // namespace

TEST_F(EFaturaPostaKutusu, OutboxDownloadedTwiceWritesEachInvoiceOnceAndMarksTheDocument) {
    // Invoices 1 to 7 are in a final state and 8 and 9 are still queued, which gives the nine rows
    // and seven documents counted below.
    Faturalar(1, 7, true, "Approved");
    Faturalar(8, 2, true, "Queued");
    // Both documents carry the number of a downloaded invoice, 3 and 4, and differ in ISLEM_KODU.
    // Only the one of kind 13 may receive the UUID, so a match by number alone would fail here.
    Calistir(
        Db(),
        {"INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, BELGE_NO) VALUES (9901, 13, 'FKE2024000000003')",
         "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, BELGE_NO) VALUES (9902, 1, 'FKE2024000000004')"});
    auto e = Entegrasyon(EntegratorUyumsoft);
    TKayitliArayuz a;
    TKutuOrtami o{Db(), *e, a};
    // The second round asks for the same range again. Without a test for known rows it would
    // request each invoice once more and try to write it again.
    for (int tur = 0; tur < 2; ++tur)
        ASSERT_TRUE(GidenKutusuIndir(o, true, true, T(2024, 1, 1), T(2024, 1, 31)))
            << a.Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Sayi(QStringLiteral("FATURA_YAPISI = 2 AND FATURA_TURU = 0")), 9);
    EXPECT_EQ(Sayi(QStringLiteral("1 = 1")), 9) << "the second download writes nothing again";
    EXPECT_EQ(Sunucu().IstekSayisi(QStringLiteral("GetOutboxInvoice")), 9) << "known rows cost no request";
    // Final states bring their document along, queued ones do not.
    EXPECT_EQ(Sayi(QStringLiteral("XML IS NOT NULL")), 7);
    // The server gave the UUID in upper case and the state as Approved. The row holds the UUID in
    // lower case and the state in Turkish, so later lookups and filters meet one form only.
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT UUID || '|' || FATURA_NO || '|' || PARA_BIRIMI || '|' || "
                                   "GONDERIM_DURUMU || '|' || TOPLAM_TUTAR FROM EFATURA WHERE FATURA_NO = "
                                   "'FKE2024000000003'")),
        U(3) + QStringLiteral("|FKE2024000000003|TL|Onaylandı|118.0000"));
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT UUID || '|' || EFATURADIR || '|' || EFATURATIPI FROM ISLEMLISTE "
                                   "WHERE ISLEM_ID = 9901")),
        U(3) + QStringLiteral("|T|SATIS"));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COALESCE(UUID, '-') FROM ISLEMLISTE WHERE ISLEM_ID = 9902")),
              QStringLiteral("-"))
        << "a document of another kind is not marked";
    // The last argument is matched against FATURA_YAPISI: 2 is the outbox and 3 the inbox. The
    // same UUID is therefore found under 2 and not under 3, and the number lookup further down
    // ignores case.
    EXPECT_TRUE(UUIDIleKayitVarMi(Db(), U(5).toUpper(), 2)) << "looked up in the one key form";
    EXPECT_FALSE(UUIDIleKayitVarMi(Db(), U(5), 3));
    EXPECT_TRUE(FaturaNoIleKayitVarMi(Db(), QStringLiteral("fke2024000000005"), 2));
}

TEST_F(EFaturaPostaKutusu, CancelHalfWayKeepsTheRowsWrittenAndDigitalPlanetGoesByNumber) {
    // Twelve invoices make three pages of five, five and two, so a cancel in the second page
    // leaves something both before and after it.
    Faturalar(20, 12, true, "Queued");
    auto e = Entegrasyon(EntegratorUyumsoft);
    TKayitliArayuz a;
    a.IptalAdimi = 2; // during the second page of the first status
    TKutuOrtami o{Db(), *e, a};
    EXPECT_FALSE(GidenKutusuIndir(o, false, true, {}, {}));
    EXPECT_EQ(Sayi(QStringLiteral("FATURA_YAPISI = 2")), 5) << "the first page, whole";
    // Two list requests but five rows: the second page had been asked for when the cancel was
    // seen, and none of its rows was kept.
    EXPECT_EQ(Sunucu().IstekSayisi(QStringLiteral("GetOutboxInvoiceList")), 2) << "the chain stopped";
    // The same environment is used again with cancelling switched off. The repeated run adds the
    // seven rows that were left out, 12 - 5, and does not duplicate the first five.
    a.IptalAdimi = 0;
    ASSERT_TRUE(GidenKutusuIndir(o, false, true, {}, {}));
    EXPECT_EQ(Sayi(QStringLiteral("FATURA_YAPISI = 2")), 12);

    // DigitalPlanet: the rows known by number are skipped, the new ones counted.
    Faturalar(40, 3, false, "WaitingForAprovement");
    auto d = Entegrasyon(EntegratorDigitalPlanet);
    TKutuOrtami od{Db(), *d, a};
    // For this integrator the result is the number of new rows: three at first, then none, as
    // their numbers are already in the table.
    EXPECT_EQ(GelenKutusuIndir(od, true, true, true, {}, {}), 3);
    EXPECT_EQ(GelenKutusuIndir(od, true, true, true, {}, {}), 0);
    EXPECT_EQ(Sayi(QStringLiteral("FATURA_YAPISI = 3 AND FATURA_DURUMU = 1 AND XML IS NOT NULL")), 3);
}

// A download's pages share their transaction for a while: a page that cannot be written is undone
// alone, the pages before it are kept, and the error ends the download.
TEST_F(EFaturaPostaKutusu, APageThatCannotBeWrittenIsUndoneAloneAndThePagesBeforeItKept) {
    Faturalar(60, 12, true, "Queued");
    // The constraint refuses invoice 67 alone. With pages of five, that is the third row of the
    // second page (65 to 69), so two good rows come before it in the same page. IS DISTINCT FROM
    // also lets a row without a number through.
    Calistir(Db(), {"ALTER TABLE EFATURA ADD CONSTRAINT EFATURA_DENEME CHECK (FATURA_NO IS DISTINCT FROM "
                    "'FKE2024000000067')"});
    // The guard drops the constraint even if the test leaves early, since it would otherwise stay
    // in the table for the tests that follow. Being declared first, it runs last, after the
    // environment and the connection are gone.
    const auto kaldir = qScopeGuard([this] {
        Calistir(Db(), {"DELETE FROM EFATURA", "ALTER TABLE EFATURA DROP CONSTRAINT EFATURA_DENEME"});
    });
    auto e = Entegrasyon(EntegratorUyumsoft);
    TKayitliArayuz a;
    TKutuOrtami o{Db(), *e, a};
    EXPECT_ANY_THROW(GidenKutusuIndir(o, false, true, {}, {}));
    // Invoices 65 and 66 had no fault of their own but are missing, because the page is undone as
    // a whole. 70 and 71 are missing because the error ended the run before their page.
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT FATURA_NO FROM EFATURA ORDER BY FATURA_NO")).join(u' '),
              QStringLiteral("FKE2024000000060 FKE2024000000061 FKE2024000000062 FKE2024000000063 "
                             "FKE2024000000064"));
}

TEST_F(EFaturaPostaKutusu, InboxAsksForTheDayAfterTheEndAndRefreshSkipsFinalStates) {
    Faturalar(50, 2, false, "WaitingForAprovement");
    auto e = Entegrasyon(EntegratorUyumsoft);
    TKayitliArayuz a;
    TKutuOrtami o{Db(), *e, a};
    // With this integrator the result is not a count: it is 0 although two rows are written, as
    // the row count below shows.
    EXPECT_EQ(GelenKutusuIndir(o, true, false, true, T(2024, 1, 1), T(2024, 1, 31)), 0);
    // The range ends on 31 January but the request must name midnight of 1 February, otherwise
    // whatever is stamped during the last day would fall outside. The loop keeps the finding from
    // the last list request.
    bool ertesiGun = false;
    for (const auto& i : Sunucu().Istekler())
        if (i.Islem == u"GetInboxInvoiceList")
            ertesiGun = i.Govde.contains("ExecutionEndDate>2024-02-01T00:00:00");
    EXPECT_TRUE(ertesiGun);
    EXPECT_EQ(Sayi(QStringLiteral("FATURA_YAPISI = 3 AND GONDERIM_DURUMU = 'Onay Bekliyor'")), 2);

    // Accept one, reject the other: both reach the integrator, the states follow at the refresh.
    ASSERT_TRUE(EFaturaKabulEt(o, U(50), true));
    ASSERT_TRUE(EFaturaReddet(o, U(51), RetSebebi, true));
    TFatura f;
    // Read from the server's own copy of the invoice, which shows that the reason was really sent
    // and not just noted locally.
    ASSERT_TRUE(Sunucu().Fatura(U(51), f));
    EXPECT_EQ(f.CevapSebebi, RetSebebi);
    // The log is emptied so that the counts below cover the refreshes alone.
    Sunucu().IstekleriTemizle();
    GelenFaturaDurumlariniGuncelle(o, true, {}, {});
    // Sorting by UUID puts U(50), the accepted one, before U(51), the rejected one.
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT GONDERIM_DURUMU FROM EFATURA ORDER BY UUID")),
              (QStringList{QStringLiteral("Onaylandı"), QStringLiteral("Reddedildi")}));
    EXPECT_EQ(Sunucu().IstekSayisi(QStringLiteral("QueryInboxInvoiceStatus")), 2);
    // Both rows now hold a final state, so this refresh sends nothing and the count stays at two.
    GelenFaturaDurumlariniGuncelle(o, true, {}, {});
    EXPECT_EQ(Sunucu().IstekSayisi(QStringLiteral("QueryInboxInvoiceStatus")), 2)
        << "final states are not asked";

    // An outbox row the integrator cannot read is passed over silently; a refused one asks.
    Calistir(
        Db(),
        {QStringLiteral("INSERT INTO EFATURA (UUID, FATURA_YAPISI, GONDERIM_DURUMU) VALUES ('%1', 2, NULL)")
             .arg(U(60)),
         QStringLiteral("INSERT INTO EFATURA (UUID, FATURA_YAPISI, GONDERIM_DURUMU) VALUES ('%1', 2, 'Hata')")
             .arg(U(61))});
    // The fixed answer is given for each status query, so both rows are reported as unreadable,
    // and neither leads to a question.
    Sunucu().Yanit(
        "QueryOutboxInvoiceStatus",
        "<QueryOutboxInvoiceStatusResponse xmlns=\"http://tempuri.org/\"><QueryOutboxInvoiceStatusResult "
        "IsSucceded=\"false\" Message=\"Fatura okunamadı!\"/></QueryOutboxInvoiceStatusResponse>");
    GonderilenFaturaDurumlariniGuncelle(o, true, {}, {});
    EXPECT_TRUE(a.Sorular.isEmpty());
    Sunucu().Yanit(
        "QueryOutboxInvoiceStatus",
        "<QueryOutboxInvoiceStatusResponse xmlns=\"http://tempuri.org/\"><QueryOutboxInvoiceStatusResult "
        "IsSucceded=\"false\" Message=\"Yetki yok\"/></QueryOutboxInvoiceStatusResponse>");
    a.Cevap = false;
    GonderilenFaturaDurumlariniGuncelle(o, true, {}, {});
    // Two rows were due, so a single question shows that the run ended at No. With Yes the second
    // row would have been asked about as well.
    EXPECT_EQ(a.Sorular, QStringList{QStringLiteral("HATA|Yetki yok\rİşleme devam etmek istiyor musunuz ?")})
        << "No ends the refresh after the first row";
    // A refused query leaves the stored state as it was, so the row is asked about again at the
    // next refresh.
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT GONDERIM_DURUMU FROM EFATURA WHERE UUID = '%1'").arg(U(61))),
              QStringLiteral("Hata"));
}

TEST_F(EFaturaPostaKutusu, AnEmptyStateAnswerEmptiesTheRowAndARefusedCallSaysTheLoginFailed) {
    Calistir(Db(),
             {QStringLiteral("INSERT INTO EFATURA (UUID, FATURA_YAPISI, GONDERIM_DURUMU) VALUES ('%1', 2, "
                             "'Hata')")
                  .arg(U(70))});
    auto e = Entegrasyon(EntegratorUyumsoft);
    TKayitliArayuz a;
    TKutuOrtami o{Db(), *e, a};
    // The call succeeds but carries no state at all, which is different from a refusal: there is
    // nothing to ask the user, and the old Hata is not kept.
    Sunucu().Yanit(
        "QueryOutboxInvoiceStatus",
        "<QueryOutboxInvoiceStatusResponse xmlns=\"http://tempuri.org/\"><QueryOutboxInvoiceStatusResult "
        "IsSucceded=\"true\"/></QueryOutboxInvoiceStatusResponse>");
    GonderilenFaturaDurumlariniGuncelle(o, true, {}, {});
    // COALESCE turns NULL into a dash, so an empty result means the column holds empty text and
    // not NULL.
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT COALESCE(GONDERIM_DURUMU, '-') FROM EFATURA WHERE UUID = '%1'")
                        .arg(U(70))),
        QString());
    EXPECT_TRUE(a.Sorular.isEmpty());

    // The integrator refuses the call, as it answers a wrong user name or password.
    Sunucu().YanitlariTemizle();
    Sunucu().Davranis(QStringLiteral("QueryOutboxInvoiceStatus"), SahteEntegrator::TDavranis::Hata);
    Sunucu().Davranis(QStringLiteral("SendDocumentResponse"), SahteEntegrator::TDavranis::Hata);
    a.Cevap = false;
    GonderilenFaturaDurumlariniGuncelle(o, true, {}, {});
    ASSERT_EQ(a.Sorular.size(), 1);
    EXPECT_TRUE(a.Sorular[0].startsWith(QStringLiteral("HATA|Kullanıcı adı veya parola bilgisi hatalıdır.")))
        << a.Sorular[0].toStdString();
    // The same failure takes two ways to the user: a refresh asks whether to go on, while a single
    // command reports it with a message and returns false.
    EXPECT_FALSE(EFaturaKabulEt(o, U(71), true));
    ASSERT_FALSE(a.Mesajlar.isEmpty());
    EXPECT_TRUE(
        a.Mesajlar.last().startsWith(QStringLiteral("DİKKAT !|Kullanıcı adı veya parola bilgisi hatalıdır.")))
        << a.Mesajlar.last().toStdString();
}

TEST_F(EFaturaPostaKutusu, RowCommandsAndLists) {
    // One outbox row with its XML, one outbox row without it, and one row of the other kind that
    // is already a draft (FATURA_YAPISI 0).
    Calistir(Db(), {QStringLiteral("INSERT INTO EFATURA (UUID, FATURA_TURU, FATURA_YAPISI, FATURA_NO, XML, "
                                   "DUZENLEME_TARIHI) VALUES ('%1', 0, 2, 'B', '<Invoice/>', '2024-01-05')")
                        .arg(U(70)),
                    QStringLiteral("INSERT INTO EFATURA (UUID, FATURA_TURU, FATURA_YAPISI, FATURA_NO, "
                                   "DUZENLEME_TARIHI) VALUES ('%1', 0, 2, 'A', '2024-02-05')")
                        .arg(U(71)),
                    QStringLiteral("INSERT INTO EFATURA (UUID, FATURA_TURU, FATURA_YAPISI, FATURA_NO, XML) "
                                   "VALUES ('%1', 1, 0, 'C', '<Invoice/>')")
                        .arg(U(72))});
    QStringList red;
    // Of the three only U(70) is moved. U(71) is listed as refused for want of its XML, while
    // U(72) is passed over and not listed.
    EXPECT_EQ(TaslagaCevir(Db(), {U(70).toUpper(), U(71), U(72)}, 0, &red), 1);
    EXPECT_EQ(red, QStringList{U(71)}) << "a row without its text cannot go back to draft";
    EXPECT_EQ(TaslagaCevir(Db(), {U(70)}, 0), 0) << "a row already put back is left alone";
    // Both rows are drafts by now, but the call is for kind 1, so U(72) goes and U(70) stays,
    // leaving two of three rows.
    EXPECT_EQ(TaslaklardanSil(Db(), {U(70), U(72)}, 1), 1) << "only drafts of the kind";
    EXPECT_EQ(Sayi(QStringLiteral("1 = 1")), 2);

    // An empty date leaves that end of the range open. The draft is dated 5 January, so it is
    // found up to 31 January and not from 6 January on.
    EXPECT_EQ(KutuListesi(Db(), 0, 2, {}, {}).size(), 1u);
    EXPECT_EQ(KutuListesi(Db(), 0, 0, {}, T(2024, 1, 31)).size(), 1u);
    EXPECT_EQ(KutuListesi(Db(), 0, 0, T(2024, 1, 6), {}).size(), 0u);
    const auto l = KutuListesi(Db(), 0, 0, {}, {});
    ASSERT_EQ(l.size(), 1u);
    EXPECT_TRUE(l[0].XmlDolu);
    // The first signing takes the row out of the drafts, which is why the same call for the same
    // row fails right after it.
    EXPECT_TRUE(ImzaliMetniYaz(Db(), U(70), QStringLiteral("<Invoice>imzalı</Invoice>")));
    EXPECT_FALSE(ImzaliMetniYaz(Db(), U(70), QStringLiteral("x"))) << "only a draft is signed";

    // An existence test that cannot reach its database is an error, not "exists".
    fb::Database kapali;
    EXPECT_THROW(UUIDIleKayitVarMi(kapali, U(70), 0), std::exception);
}

// The XML view of a received invoice with attachments: each view in a private folder of its own,
// its sheet used there, nothing written beside it, and the row marked read.
TEST_F(EFaturaPostaKutusu, XmlViewKeepsAttachmentsInItsOwnFolder) {
    // Builds one attachment element. The content is base64, so even a style sheet with its own
    // tags cannot disturb the invoice's markup; the file name is put in as it stands.
    const auto ek = [](const char* ad, const QByteArray& icerik) {
        return QStringLiteral(
                   "<cac:AdditionalDocumentReference><cbc:ID>1</cbc:ID><cac:Attachment>"
                   "<cbc:EmbeddedDocumentBinaryObject filename=\"%1\">%2</cbc:EmbeddedDocumentBinaryObject>"
                   "</cac:Attachment></cac:AdditionalDocumentReference>")
            .arg(QString::fromLatin1(ad), QString::fromLatin1(icerik.toBase64()));
    };
    // The markup uses double quotes only, so the text can stand between the single quotes of the
    // INSERT below.
    const auto fatura = [](const QString& Ekler) {
        return QStringLiteral(
                   "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
                   "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\" "
                   "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">"
                   "<cbc:ID>TED2024000000001</cbc:ID>") +
               Ekler + QStringLiteral("</Invoice>");
    };
    // Three cases: attachments that include a sheet and a name with a parent path, an attachment
    // named like the built-in sheet, and no attachment at all.
    Calistir(
        Db(),
        {QStringLiteral(
             "INSERT INTO EFATURA (UUID, FATURA_YAPISI, FATURA_DURUMU, XML) VALUES ('%1', 3, 1, '%2')")
             .arg(U(80), fatura(ek("a.pdf", "%PDF") + ek("b.xslt", "<xsl:stylesheet/>") + ek("../x", "x"))),
         QStringLiteral(
             "INSERT INTO EFATURA (UUID, FATURA_YAPISI, FATURA_DURUMU, XML) VALUES ('%1', 3, 1, '%2')")
             .arg(U(81), fatura(ek("general.xslt", "<baskasi/>"))),
         QStringLiteral(
             "INSERT INTO EFATURA (UUID, FATURA_YAPISI, FATURA_DURUMU, XML) VALUES ('%1', 3, 1, '%2')")
             .arg(U(82), fatura({}))});
    // The folder's content is noted before the first view and compared after the last, so anything
    // left behind shows up, whichever view left it.
    const QString ozel = os::privateTempFolder();
    const QStringList once = QDir(ozel).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    struct TGorunum {
        QString Klasor, Metin, Sablon;
        QStringList Dosyalar;
    };
    // Opens a view and copies what it finds while the viewer callback runs. The folder is gone
    // when FaturaXMLGoster returns, so the files must be read inside the callback.
    const auto goster = [&](const QString& UUID) {
        TGorunum g;
        const auto oku = [](const QString& Yol) {
            QFile f(Yol);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        EXPECT_TRUE(FaturaXMLGoster(Db(), UUID, false, [&](const QString& Dosya) {
            g.Metin = oku(Dosya);
            g.Klasor = QFileInfo(Dosya).absolutePath();
            g.Dosyalar = QDir(g.Klasor).entryList(QDir::Files, QDir::Name);
            g.Sablon = oku(QDir(g.Klasor).filePath(QStringLiteral("general.xslt")));
            return true;
        }));
        EXPECT_FALSE(QFileInfo::exists(g.Klasor)) << "removed after the view";
        return g;
    };
    const TGorunum g = goster(U(80).toUpper());
    EXPECT_EQ(QDir::cleanPath(QFileInfo(g.Klasor).absolutePath()), QDir::cleanPath(ozel))
        << "a folder of its own";
    // The attachment named ../x is expected as plain x inside the folder: the path part of a name
    // must not decide where the file lands.
    EXPECT_TRUE(g.Dosyalar.contains(QStringLiteral("a.pdf")) &&
                g.Dosyalar.contains(QStringLiteral("b.xslt")) && g.Dosyalar.contains(QStringLiteral("x")))
        << g.Dosyalar.join(u',').toStdString();
    // An attached sheet is the one the shown XML points to, in place of the built-in general.xslt.
    EXPECT_TRUE(g.Metin.contains(QStringLiteral("href=\"b.xslt\""))) << g.Metin.toStdString();
    EXPECT_TRUE(goster(U(81)).Sablon.contains(QStringLiteral("baskasi")));
    // Shown after the invoice that brought its own general.xslt, so this also proves that a sheet
    // from one view does not carry over to the next.
    EXPECT_EQ(goster(U(82)).Sablon.toUtf8(), Kitaplik::XsltSablonu(false)) << "the built-in sheet, afresh";
    EXPECT_EQ(QDir(ozel).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), once)
        << "nothing left beside it";
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT FATURA_DURUMU FROM EFATURA WHERE UUID = '%1'").arg(U(80))),
              QStringLiteral("0"));
}
