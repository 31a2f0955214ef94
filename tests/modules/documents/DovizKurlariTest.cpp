// The Central Bank bulletin against a local HTTPS server, and the rate look-ups on KURLAR.
#include "modules/common/DovizKurlari.h"
#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikSorgu.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturumAyarlari.h"
#include "platform/net/CurlLibrary.h"
#include "platform/os/SettingsStore.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteKurSunucusu.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

// The cases lean on these three lying around one weekend: going back from the Monday passes Sunday
// the 10th and Saturday the 9th before it reaches the Friday, while the Saturday has the Friday
// right before it.
const QDate Cuma(2024, 3, 8), Cumartesi(2024, 3, 9), Pazartesi(2024, 3, 11);

// Built at the first call and shared by the whole test process, so files and request counts
// outlive a case. A case therefore clears the files first and compares Istekler with a value it
// took earlier, never with a fixed number.
TSahteKurSunucusu& Sunucu() {
    static TSahteKurSunucusu s;
    return s;
}

// Server address, remembered dates, default rate kind and retry interval are process-wide
// settings, not members of this class. SetUp and TearDown between them put each one back, so that
// cases can run in any order.
class KurTesti : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Sunucu().Temizle();
        KurSunucusu() = Sunucu().Adres();
        // A date already fetched is remembered for the run. Without this a date used by an earlier
        // case would not be downloaded again, although its rows are deleted below.
        AlinanKurTarihleriniUnut();
        // Kind 0 is the buying rate, which the default-rate look-ups in these cases expect; a case
        // that needs another default sets it itself.
        SistemKurCinsiAyarla(0);
        Calistir(Db(), {"DELETE FROM KURLAR"});
    }
    void TearDown() override {
        KurSunucusu() = TKurSunucusu();
        SistemKurCinsiAyarla(-1);
        // SetUp does not touch the interval, so this line is what protects the next case from the
        // zero or the hour that some cases set. The value is in milliseconds: five minutes.
        KurYenidenDenemeAraligiAyarla(5 * 60 * 1000);
        TBelgeTesti::TearDown();
    }
};

} // namespace

TEST(MerkezBankasiBulteni, ReadsEveryCurrencyAsQuotedAndRefusesABadFileWhole) {
    // The fields of an entry are code, name, unit, then forex buying, forex selling, banknote
    // buying and banknote selling.
    const TMerkezBankasiBulteni b = MerkezBankasiBulteniOku(
        BultenMetni(Cuma, {{"USD", "ABD DOLARI", "1", "32.1234", "1,032.2500", "", "32.3"},
                           {"JPY", "", "100", "21.5", "21.6", "21.4", "21.7"}}));
    EXPECT_EQ(b.Tarih, Cuma);
    EXPECT_EQ(b.BultenNo, "2024/47");
    ASSERT_EQ(b.Dovizler.size(), 2);
    const TMerkezBankasiDovizBilgisi& usd = b.Dovizler[0];
    // Month first here, unlike the day-first date of the root element: 8 March is 03/08/2024.
    EXPECT_EQ(usd.SorguTarihi, "03/08/2024");
    EXPECT_EQ(usd.DovizAdi, "ABD DOLARI");
    // The raw value counts ten-thousandths, so 32.1234 is 321234 and no decimal is lost.
    EXPECT_EQ(usd.Alis, Currency::fromRaw(321234));
    EXPECT_EQ(usd.Satis, Currency::fromRaw(10322500)); // "," is the thousands separator
    EXPECT_EQ(usd.EfektifAlis, Currency());            // empty element
    EXPECT_EQ(b.Dovizler[1].DovizAdi, "JPY");          // no name: the code
    EXPECT_EQ(b.Dovizler[1].Birim, 100);

    TMerkezBankasiDovizKurlari okuyucu;
    EXPECT_EQ(okuyucu.DovizSayisi(), 0);
    // A code the reader does not hold gives a record with an empty Kod instead of an error, so a
    // caller has to look at Kod before it uses the rates.
    EXPECT_EQ(okuyucu.Doviz(QStringLiteral("usd")).Kod, "");

    // Parca is a piece of the message that entry must produce. In the "no number" entry everything
    // but one rate is good, and still the whole text is refused, with the faulty element named in
    // the message.
    struct Vaka {
        const char* Ad;
        QByteArray Metin;
        const char* Parca;
    } vakalar[] = {
        {"not xml", "<Tarih_Date Tarih=\"08.03.2024\"><Currency", "okunamadı"},
        {"other root", "<html><body>Bakım çalışması</body></html>", "kur dosyası değil"},
        {"no date", "<Tarih_Date><Currency Kod=\"USD\"/></Tarih_Date>", "tarihi okunamadı"},
        {"no number", BultenMetni(Cuma, {{"USD", "ABD DOLARI", "1", "32.12", "yok", "", ""}}),
         "ForexSelling"},
        {"document type", "<!DOCTYPE x [<!ENTITY e \"x\">]><Tarih_Date Tarih=\"08.03.2024\"/>", "okunamadı"},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.Ad);
        try {
            MerkezBankasiBulteniOku(v.Metin);
            // Reached only if no exception came; without it an accepted text would pass unnoticed.
            ADD_FAILURE() << "read";
        } catch (const EKurBulteniHatali& e) {
            // The pieces are UTF-8 literals with Turkish letters, hence the explicit conversion
            // before comparing.
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(v.Parca))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("kaydedilmedi")) ||
                        e.message().contains(QStringLiteral("okunamadı")));
        }
    }
}

TEST(MerkezBankasiBulteni, ReadsTextsAsTheirContentReads) {
    // References, CDATA, comments and whitespace inside an element, a prefixed element, an element
    // given twice (the first counts), a currency without a code and one that is not under the root.
    const TMerkezBankasiBulteni b = MerkezBankasiBulteniOku(
        "<Tarih_Date xmlns:t=\"u\" Tarih=\" 08.03.2024 \" Date=\"03/08/2024\" Bulten_No=\"2024/&#52;7\">"
        "<Currency Kod=\" USD \" CurrencyCode=\"US &amp; DOLLAR\"><Isim> ABD <!-- x -->DOLARI&#x20;</Isim>"
        "<Unit>\n 1 \n</Unit><t:ForexBuying>32.<![CDATA[1234]]></t:ForexBuying>"
        "<ForexSelling>1,032.25</ForexSelling><ForexSelling>9</ForexSelling>"
        "<BanknoteBuying><b>3</b>2.3</BanknoteBuying><BanknoteSelling/></Currency>"
        "<Currency CurrencyCode=\"EUR\"><ForexBuying>1</ForexBuying></Currency>"
        "<Liste><Currency Kod=\"JPY\"><ForexBuying>1</ForexBuying></Currency></Liste></Tarih_Date>");
    EXPECT_EQ(b.Tarih, Cuma);
    EXPECT_EQ(b.BultenNo, "2024/47");
    // Of three currencies one is left: EUR has a CurrencyCode but no Kod, and JPY stands one level
    // too deep, inside Liste.
    ASSERT_EQ(b.Dovizler.size(), 1);
    const TMerkezBankasiDovizBilgisi& usd = b.Dovizler[0];
    EXPECT_EQ(usd.Kod, "USD");
    EXPECT_EQ(usd.SorguTarihi, "03/08/2024");
    EXPECT_EQ(usd.DovizAdi, "ABD DOLARI");
    // The English name comes from the CurrencyCode attribute, not from an element, and its
    // reference is resolved to a plain ampersand.
    EXPECT_EQ(usd.DovizAdi_Ingilizce, "US & DOLLAR");
    EXPECT_EQ(usd.Birim, 1);
    EXPECT_EQ(usd.Alis, Currency::fromRaw(321234));
    // Had the second ForexSelling won, this would be 90000.
    EXPECT_EQ(usd.Satis, Currency::fromRaw(10322500));
    EXPECT_EQ(usd.EfektifAlis, Currency::fromRaw(323000));
    EXPECT_EQ(usd.EfektifSatis, Currency());
}

TEST(MerkezBankasiDovizKurlari, StepsBackOverMissingDaysOnlyAndStopsAtOtherFailures) {
    TSahteKurSunucusu& s = Sunucu();
    s.Temizle();
    s.Koy(Cuma, OlaganBulten(Cuma));

    // Monday: Sunday and Saturday have no file, Friday's is found on the third try.
    TMerkezBankasiDovizKurlari okuyucu(s.Adres());
    // The search begins with the day before the given date, and 20 is the number of further steps
    // back. From Monday the 11th it asks for the 10th, the 9th and the 8th, which makes the three
    // tries checked next.
    EXPECT_EQ(okuyucu.Al(Pazartesi, 20), dssBasarili);
    EXPECT_EQ(okuyucu.DenemeSayisi(), 3);
    EXPECT_EQ(okuyucu.Tarih(), Cuma);
    EXPECT_EQ(okuyucu.DovizSayisi(), 4);
    // The reader finds a code whatever its case; the look-up on the table, DovizKuruBul, does not.
    EXPECT_EQ(okuyucu.Doviz(QStringLiteral("eur")).Satis, Currency::fromRaw(351000));

    // No file in the 21 days before: 21 tries.
    const int once = s.Istekler;
    TMerkezBankasiDovizKurlari bos(s.Adres());
    EXPECT_EQ(bos.Al(QDate(2023, 6, 1), 20), dssSayfaBulunamadi);
    // One first try plus 20 steps back. The count is taken at the server, so it proves real
    // requests and not just the reader's own counter.
    EXPECT_EQ(s.Istekler - once, 21);
    EXPECT_EQ(bos.DovizSayisi(), 0);

    // A server error, a malformed file and a stall end the search at once; the reader keeps the
    // bulletin it had.
    s.Koy(QDate(2024, 2, 29), "x", TSahteKurSunucusu::SunucuHatasi);
    s.Koy(QDate(2024, 2, 28), "<Tarih_Date", TSahteKurSunucusu::Bozuk);
    s.Koy(QDate(2024, 2, 27), OlaganBulten(QDate(2024, 2, 27)), TSahteKurSunucusu::Takilan);
    // A good bulletin behind the three failing days. If the search wrongly went on past a failure
    // it would reach this one and report success.
    s.Koy(QDate(2024, 2, 26), OlaganBulten(QDate(2024, 2, 26)));
    // Each date here is one day after the file it meets: 1 March gets the server error, 29
    // February the malformed file, 28 February the stalled one. The stall has no fixed wording, so
    // its piece is empty and matches any message.
    for (const auto& [gun, parca] :
         {std::pair{QDate(2024, 3, 1), "500"}, std::pair{QDate(2024, 2, 29), "okunamadı"},
          std::pair{QDate(2024, 2, 28), ""}}) {
        SCOPED_TRACE(gun.toString(Qt::ISODate).toStdString());
        TMerkezBankasiDovizKurlari o(s.Adres(500));
        QElapsedTimer sure;
        sure.start();
        EXPECT_EQ(o.Al(gun, 20), dssDigerHata);
        EXPECT_EQ(o.DenemeSayisi(), 1);
        // Matters for the stalled file: the reader has to give up by itself within this bound.
        EXPECT_LT(sure.elapsed(), 4000);
        EXPECT_TRUE(o.HataMetni().contains(QString::fromUtf8(parca))) << o.HataMetni().toStdString();
    }
    EXPECT_EQ(okuyucu.Al(QDate(2024, 3, 1), 20), dssDigerHata);
    EXPECT_EQ(okuyucu.Tarih(), Cuma);

    // The peer is verified: without trusting the test's certificate nothing is read.
    TKurSunucusu guvensiz = s.Adres();
    guvensiz.CaDosyasi.clear();
    TMerkezBankasiDovizKurlari o2(guvensiz);
    // A refused certificate counts as another failure, not as a missing connection, which is the
    // separate result checked for the closed port below.
    EXPECT_EQ(o2.Al(Pazartesi, 20), dssDigerHata);
    EXPECT_EQ(o2.DovizSayisi(), 0);

    // Nobody listening: no connection, no stepping back.
    TKurSunucusu kapali;
    kapali.TemelAdres = QStringLiteral("https://127.0.0.1:1/");
    TMerkezBankasiDovizKurlari o3(kapali);
    EXPECT_EQ(o3.Al(Pazartesi, 20), dssInternetYok);
    EXPECT_EQ(o3.DenemeSayisi(), 1);

    // The address of a day below the base address.
    EXPECT_EQ(
        TMerkezBankasiDovizKurlari::GunAdresi(QStringLiteral("https://www.tcmb.gov.tr"), QDate(2020, 3, 5)),
        "https://www.tcmb.gov.tr/kurlar/202003/05032020.xml");
}

// Counts the progress bar's calls.
class TSayanEkran : public Kitaplik::TEkranArayuzu {
public:
    void IslemDurumuBaslat(int32_t, bool, bool, double) override { ++Baslat; }
    // Only calls that ask for messages to be processed are counted, since those are the ones that
    // keep the screen alive during the wait.
    void IslemDurumuIlerlet(bool MesajIsle, const QString&, double) override { Ilerlet += MesajIsle ? 1 : 0; }
    void IslemDurumuBitir() override { ++Bitir; }
    int Baslat = 0, Ilerlet = 0, Bitir = 0;
};

// The download runs in the background while the caller's side waits, moves the progress bar and
// asks KurIndirmeDevamEtsin whether to go on.
TEST(MerkezBankasiDovizKurlari, TheWaitShowsProgressAndACancelEndsItAtOnce) {
    TSayanEkran ekran;
    Kitaplik::EkranArayuzunuAyarla(&ekran);
    TSahteKurSunucusu& s = Sunucu();
    s.Temizle();
    s.Koy(QDate(2024, 1, 9), OlaganBulten(QDate(2024, 1, 9)), TSahteKurSunucusu::Takilan);
    TMerkezBankasiDovizKurlari o(s.Adres(4000));
    QElapsedTimer sure;
    sure.start();
    // Turns false after 200 ms, which is the cancel. The function refers to the local timer, so it
    // has to be removed again before this case ends.
    KurIndirmeDevamEtsin() = [&] { return sure.elapsed() < 200; };
    EXPECT_EQ(KurlariArkaPlandaAl(o, QDate(2024, 1, 10), 20), dssDigerHata);
    KurIndirmeDevamEtsin() = nullptr;
    // Well below the 4000 given to the server address, so it is the cancel that ended the wait and
    // not the stall running out.
    EXPECT_LT(sure.elapsed(), 2000);
    EXPECT_EQ(o.DovizSayisi(), 0);
    EXPECT_EQ(ekran.Baslat, 1);
    EXPECT_GT(ekran.Ilerlet, 0);
    // The bar is closed after a cancel too; each start needs its end, or the bar would stay on the
    // screen.
    EXPECT_EQ(ekran.Bitir, 1);

    // Without a cancel the bulletin comes back to the caller's reader.
    s.Koy(QDate(2024, 1, 9), OlaganBulten(QDate(2024, 1, 9)));
    // The same reader is used again straight after the cancel, so an abandoned transfer must
    // neither block it nor write into it.
    EXPECT_EQ(KurlariArkaPlandaAl(o, QDate(2024, 1, 10), 20), dssBasarili);
    EXPECT_EQ(o.DovizSayisi(), 4);
    EXPECT_EQ(ekran.Bitir, 2);
    // The screen object is local to this case; the registered pointer has to go before the object
    // does.
    Kitaplik::EkranArayuzunuAyarla(nullptr);
    // The given-up transfer ends by its time-out; the cases after this one find no lease of the
    // HTTP library left by it.
    net::curl::UnloadWhenIdle();
    QElapsedTimer bitis;
    bitis.start();
    // The library is let go only when its last user is done, which happens at a moment this case
    // does not control, so it polls for up to 30 seconds.
    while (net::curl::Loaded() && bitis.elapsed() < 30000)
        QThread::msleep(20);
    EXPECT_FALSE(net::curl::Loaded());
}

TEST_F(KurTesti, ASaturdayGetsFridaysBulletinUnderItsOwnDate) {
    Sunucu().Koy(Cuma, OlaganBulten(Cuma));
    // Thursday's file has a different rate, so a search that went one day too far would show up as
    // 31.
    Sunucu().Koy(QDate(2024, 3, 7), OlaganBulten(QDate(2024, 3, 7), "31.0000"));
    EXPECT_EQ(DovizKuruBul(Db(), QStringLiteral("USD"), 0, Cumartesi), Currency::fromRaw(321234));
    // TARIH is the date asked for and YAYIM_TARIHI the day of the bulletin that served it. The XDR
    // name is cut after 15 characters.
    EXPECT_EQ(Satirlar(Db(),
                       "SELECT TARIH, YAYIM_TARIHI, YIL, DOVIZ_CINSI, DOVIZ_CINSI_ACIKLAMA, TCMB_DOVIZ_ALIS, "
                       "TCMB_EFEKTIF_ALIS FROM KURLAR ORDER BY DOVIZ_CINSI")
                  .join(u'\n')
                  .toStdString(),
              "09.03.2024|08.03.2024|2024|EUR|EURO|35,0001|0\n"
              "09.03.2024|08.03.2024|2024|JPY|JAPON YENİ|0,215|0,214\n"
              "09.03.2024|08.03.2024|2024|USD|ABD DOLARI|32,1234|32\n"
              "09.03.2024|08.03.2024|2024|XDR|ÖZEL ÇEKME HAKK|43|0");
    // Look-ups of the stored date read the table only.
    const int once = Sunucu().Istekler;
    EXPECT_EQ(DovizKuruBul(Db(), QStringLiteral("JPY"), 3, Cumartesi), Currency::fromRaw(2170));
    EXPECT_EQ(DovizKuruBul(Db(), QStringLiteral("USD"), 12, Cumartesi), Currency());
    // Codes in the table are matched with their case, so "usd" finds no row and gives zero.
    EXPECT_EQ(DovizKuruBul(Db(), QStringLiteral("usd"), 0, Cumartesi), Currency());
    EXPECT_EQ(DovizKuruBul(Db(), QStringLiteral("TL"), 0, Cumartesi), Currency::fromRaw(10000));
    // An empty currency is treated like TL: its rate is 1, raw 10000, for any date, with neither a
    // row nor a download needed.
    EXPECT_EQ(DovizKuruBul(Db(), QString(), 0, QDate(1990, 1, 1)), Currency::fromRaw(10000));
    EXPECT_EQ(Sunucu().Istekler, once);
}

TEST_F(KurTesti, AMissingCurrencyOrSpecialRateCostsOneDownloadPerRun) {
    Sunucu().Koy(Cuma, OlaganBulten(Cuma));
    // GBP is not in the bulletin; the special rate nobody filled in is 0.
    EXPECT_EQ(DovizKuruTureGore(Db(), QStringLiteral("GBP"), 0, Cumartesi), Currency());
    const int once = Sunucu().Istekler;
    // Three kinds of look-up that could each be tempted to fetch again: a currency with no row, a
    // stored rate, and a special rate that is empty. The date was fetched once above, so none of
    // them reaches the server.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(DovizKuruTureGore(Db(), QStringLiteral("GBP"), 0, Cumartesi), Currency());
        EXPECT_EQ(DovizKuruVarsayilan(Db(), QStringLiteral("USD"), Cumartesi), Currency::fromRaw(321234));
        EXPECT_EQ(DovizKuruTureGore(Db(), QStringLiteral("USD"), 4, Cumartesi), Currency());
    }
    EXPECT_EQ(Sunucu().Istekler, once);
    // A missing currency leaves no placeholder row behind, only the memory that its date was
    // fetched.
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM KURLAR WHERE DOVIZ_CINSI = 'GBP'"), "0");
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM KURLAR"), "4");
}

// Storing keeps its statements prepared between days; a connection closed and opened again, a
// second one replaced by a new one, and the kept statements let go all leave it working.
TEST_F(KurTesti, StoringWorksAcrossDaysClosedAndReplacedConnections) {
    const auto bulten = [](const QDate& Gun) { return MerkezBankasiBulteniOku(OlaganBulten(Gun)); };
    KurlariKaydet(Db(), Cuma, bulten(Cuma), true);
    // Friday's bulletin stored under Saturday: the row's date comes from the argument, the
    // publication date from the bulletin.
    KurlariKaydet(Db(), Cumartesi, bulten(Cuma), true);
    // Closing ends the statements prepared on this connection, so the next store must prepare them
    // anew instead of running the kept ones.
    Db().Close();
    Db().Open();
    KurlariKaydet(Db(), Pazartesi, bulten(Pazartesi), true);
    // The second connection is destroyed at the end of each pass, so the second pass brings a new
    // object after statements were kept for one that is gone.
    for (int i = 0; i < 2; ++i) {
        auto ikinci = TestSupport::databaseFor(OrtakVeritabaniYolu());
        ikinci->Open();
        KurlariKaydet(*ikinci, Pazartesi.addDays(1 + i), bulten(Pazartesi), false);
    }
    // A special rate typed in by hand, to show that the store below replaces the bulletin's
    // columns of the same row and leaves this one.
    Calistir(Db(), {"UPDATE KURLAR SET OZEL1_ALIS = 1.5 WHERE TARIH = '2024-03-08'"});
    Kitaplik::HazirSorgulariBirak();
    KurlariKaydet(Db(), Cuma, MerkezBankasiBulteniOku(OlaganBulten(Cuma, "33.0000")), true);
    // Friday was stored twice and still has four rows, so the second store updated them. The last
    // argument of KurlariKaydet decides on YAYIM_TARIHI: the two dates stored with false have
    // none.
    EXPECT_EQ(
        Satirlar(Db(), "SELECT TARIH, COUNT(*), MIN(YAYIM_TARIHI) FROM KURLAR GROUP BY TARIH ORDER BY 1"),
        QStringList({"08.03.2024|4|08.03.2024", "09.03.2024|4|08.03.2024", "11.03.2024|4|11.03.2024",
                     "12.03.2024|4|<null>", "13.03.2024|4|<null>"}));
    EXPECT_EQ(Satirlar(Db(), "SELECT TCMB_DOVIZ_ALIS, OZEL1_ALIS FROM KURLAR WHERE TARIH = '2024-03-08' AND "
                             "DOVIZ_CINSI = 'USD'"),
              QStringList({"33|1,5"}));
}

// A new day's currencies go in together (a long bulletin in runs); one the bulletin names again
// (its code cut to three letters included) and one the date holds already are updated, the later
// values winning.
TEST_F(KurTesti, ACurrencyNamedAgainOrStoredBeforeIsUpdated) {
    const auto bulten = [](std::initializer_list<std::pair<const char*, int>> Kurlar) {
        TMerkezBankasiBulteni b;
        b.Tarih = Cuma;
        for (const auto& [kod, kur] : Kurlar) {
            TMerkezBankasiDovizBilgisi d;
            // The name repeats the full code, so the description column shows which entry wrote
            // the row last.
            d.Kod = d.DovizAdi = QString::fromLatin1(kod);
            d.Birim = 1;
            d.Alis = d.Satis = Currency::fromRaw(int64_t(kur) * 10000);
            b.Dovizler << d;
        }
        return b;
    };
    // USDX is cut to USD, so this makes two rows: USD goes 30, 31, 32 and ends with the name USDX,
    // EUR has 33.
    KurlariKaydet(Db(), Cuma, bulten({{"USD", 30}, {"EUR", 33}, {"USD", 31}, {"USDX", 32}}), true);
    Calistir(Db(), {"UPDATE KURLAR SET OZEL1_ALIS = 1.5 WHERE DOVIZ_CINSI = 'EUR'"});
    // Stored with false: the new GBP row gets no publication date, while the EUR row keeps the one
    // it had along with its special rate.
    KurlariKaydet(Db(), Cuma, bulten({{"GBP", 40}, {"EUR", 34}}), false);
    EXPECT_EQ(Satirlar(Db(), "SELECT DOVIZ_CINSI, DOVIZ_CINSI_ACIKLAMA, TCMB_DOVIZ_ALIS, TCMB_DOVIZ_SATIS, "
                             "OZEL1_ALIS, YAYIM_TARIHI FROM KURLAR ORDER BY ID"),
              QStringList({"USD|USDX|32|32|<null>|08.03.2024", "EUR|EUR|34|34|1,5|08.03.2024",
                           "GBP|GBP|40|40|<null>|<null>"}));
    // A bulletin longer than one statement's rows: every currency once, each with its own rate.
    TMerkezBankasiBulteni uzun;
    uzun.Tarih = Cuma;
    for (int i = 1; i <= 27; ++i) {
        TMerkezBankasiDovizBilgisi d;
        // Padded to two digits, so each code has exactly three letters and survives the cut, and
        // text order equals number order for MIN and MAX.
        d.Kod = d.DovizAdi = QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0'));
        d.Alis = Currency::fromRaw(int64_t(i) * 10000);
        uzun.Dovizler << d;
    }
    KurlariKaydet(Db(), Cumartesi, uzun, true);
    // The condition compares each rate with the digits of its own code, D07 with 7, so a rate that
    // slipped to another row would lower the count. The sum is 27 * 28 / 2 = 378.
    EXPECT_EQ(
        Satirlar(Db(),
                 "SELECT COUNT(*), SUM(TCMB_DOVIZ_ALIS), MIN(DOVIZ_CINSI), MAX(DOVIZ_CINSI) FROM KURLAR "
                 "WHERE TARIH = '2024-03-09' AND TCMB_DOVIZ_ALIS = CAST(SUBSTRING(DOVIZ_CINSI FROM 2) "
                 "AS INTEGER)"),
        QStringList({"27|378|D01|D27"}));
}

TEST_F(KurTesti, AFetchAgainKeepsSpecialRatesAndABadBulletinChangesNothing) {
    Sunucu().Koy(Cuma, OlaganBulten(Cuma));
    MerkezBankasiKurlariniAl(Db(), Cumartesi);
    Calistir(Db(), {"UPDATE KURLAR SET OZEL1_ALIS = 33.5 WHERE DOVIZ_CINSI = 'USD'"});
    Sunucu().Koy(Cuma, OlaganBulten(Cuma, "32.9999"));
    // Without forgetting the date the second call would not download, and the old rate would stay.
    AlinanKurTarihleriniUnut();
    MerkezBankasiKurlariniAl(Db(), Cumartesi);
    EXPECT_EQ(Satirlar(Db(), "SELECT TCMB_DOVIZ_ALIS, OZEL1_ALIS FROM KURLAR WHERE DOVIZ_CINSI = 'USD'"),
              QStringList{"32,9999|33,5"});

    // The good USD entry stands before the faulty EUR one. That USD stays at 32,9999 and does not
    // become 40 shows that nothing is written until the whole bulletin has been read.
    Sunucu().Koy(Cuma, BultenMetni(Cuma, {{"USD", "ABD DOLARI", "1", "40.0000", "40.1", "", ""},
                                          {"EUR", "EURO", "1", "hatalı", "", "", ""}}));
    AlinanKurTarihleriniUnut();
    MerkezBankasiKurlariniAl(Db(), Cumartesi);
    EXPECT_EQ(Deger(Db(), "SELECT TCMB_DOVIZ_ALIS FROM KURLAR WHERE DOVIZ_CINSI = 'USD'"), "32,9999");

    // A date after today is never fetched.
    const int once = Sunucu().Istekler;
    // Two days ahead, so the date is still after today if midnight passes during the run.
    EXPECT_EQ(DovizKuruBul(Db(), QStringLiteral("USD"), 0, QDate::currentDate().addDays(2)), Currency());
    EXPECT_EQ(Sunucu().Istekler, once);
}

// A failed download is tried again at a later look-up once the retry interval has passed, a
// bounded number of times in the run; a stored date never again.
TEST_F(KurTesti, AFailedDownloadIsTriedAgainLaterAFewTimes) {
    Sunucu().Koy(Cuma, OlaganBulten(Cuma), TSahteKurSunucusu::SunucuHatasi);
    // An hour, so the second look-up surely falls inside the interval; the later zero makes a
    // retry due at once.
    KurYenidenDenemeAraligiAyarla(60 * 60 * 1000);
    EXPECT_EQ(DovizKuruBul(Db(), QStringLiteral("USD"), 0, Cumartesi), Currency());
    Sunucu().Koy(Cuma, OlaganBulten(Cuma));
    const int ilk = Sunucu().Istekler;
    EXPECT_EQ(DovizKuruBul(Db(), QStringLiteral("USD"), 0, Cumartesi), Currency()); // too soon
    EXPECT_EQ(Sunucu().Istekler, ilk);
    KurYenidenDenemeAraligiAyarla(0);
    EXPECT_EQ(DovizKuruBul(Db(), QStringLiteral("USD"), 0, Cumartesi), Currency::fromRaw(321234));
    const int sonra = Sunucu().Istekler;
    EXPECT_GT(sonra, ilk);
    // The interval is still zero here, so it is the stored date, not the waiting time, that
    // prevents another download for the missing GBP.
    EXPECT_EQ(DovizKuruTureGore(Db(), QStringLiteral("GBP"), 0, Cumartesi), Currency());
    EXPECT_EQ(Sunucu().Istekler, sonra);

    // A server that keeps failing is asked KurDenemeSiniri times, then no more in this run.
    const QDate pazar = Pazartesi.addDays(-1);
    // The failing file lies on the day right before the date, so each try costs exactly one
    // request and the requests can be compared with the limit.
    Sunucu().Koy(pazar.addDays(-1), OlaganBulten(Cuma), TSahteKurSunucusu::SunucuHatasi);
    const int once = Sunucu().Istekler;
    // Two look-ups more than the limit; they must return zero without asking the server.
    for (int i = 0; i < KurDenemeSiniri + 2; ++i)
        EXPECT_EQ(DovizKuruBul(Db(), QStringLiteral("USD"), 0, pazar), Currency());
    EXPECT_EQ(Sunucu().Istekler, once + KurDenemeSiniri);
}

TEST_F(KurTesti, TheAccountsRateKindChoosesTheColumn) {
    Sunucu().Koy(Cuma, OlaganBulten(Cuma));
    SistemKurCinsiAyarla(1);
    Kitaplik::TCariKaydi cari;
    cari.Kodu = QStringLiteral("120 01");
    // Kind 10 stands for the system's default, here 1, the selling rate. A kind of its own, such
    // as 3 for banknote selling, takes precedence over the default.
    cari.DOVIZ_KURU = 10;
    EXPECT_EQ(CariKurTuru(cari), 1);
    EXPECT_EQ(CariDovizKuru(Db(), QStringLiteral("USD"), cari, Cumartesi), Currency::fromRaw(322500));
    cari.DOVIZ_KURU = 3;
    EXPECT_EQ(CariDovizKuru(Db(), QStringLiteral("USD"), cari, Cumartesi), Currency::fromRaw(323000));
    cari.DOVIZ_KURU = -1;
    EXPECT_EQ(CariKurTuru(cari), 1);
    // A record with no code counts as no account: its own kind 3 is ignored and the default is
    // used.
    cari.Kodu.clear();
    cari.DOVIZ_KURU = 3;
    EXPECT_EQ(CariKurTuru(cari), 1);

    Calistir(Db(), {"DELETE FROM CARI WHERE KODU IN ('K1', 'K2')",
                    "INSERT INTO CARI (KODU, DOVIZ_CINSI, DOVIZ_KURU) VALUES ('K1', 4, 2)",
                    "INSERT INTO CARI (KODU, DOVIZ_CINSI, DOVIZ_KURU) VALUES ('K2', 0, 2)"});
    EXPECT_EQ(CariDovizKuruBul(Db(), QStringLiteral("K1"), Cumartesi), Currency()); // EUR banknote: empty
    // K2 has currency 0 and the next code has no account; both give zero, not the rate 1 that
    // DovizKuruBul gives for TL.
    EXPECT_EQ(CariDovizKuruBul(Db(), QStringLiteral("K2"), Cumartesi), Currency());
    EXPECT_EQ(CariDovizKuruBul(Db(), QStringLiteral("YOK"), Cumartesi), Currency());
    Calistir(Db(), {"UPDATE CARI SET DOVIZ_KURU = 10 WHERE KODU = 'K1'"});
    EXPECT_EQ(CariDovizKuruBul(Db(), QStringLiteral("K1"), Cumartesi), Currency::fromRaw(351000));

    Ayarlar().Degerler.insert(QStringLiteral("RAPOR_DOVIZ_BIRIM"), Variant(1));
    TRaporDovizBilgisi r;
    RaporDovizBilgisiAl(Db(), r, Cumartesi);
    EXPECT_EQ(r.DovizKodu, 1);
    EXPECT_EQ(r.DovizAdi, "USD");
    // The report's rate follows the system's default kind as well, so it is the selling rate
    // 32.25.
    EXPECT_EQ(r.Kur, Currency::fromRaw(322500));
    // SetUp empties KURLAR but not CARI, so the two accounts are removed here.
    Calistir(Db(), {"DELETE FROM CARI WHERE KODU IN ('K1', 'K2')"});
}

TEST_F(KurTesti, TheStartOfDayDownloadFillsOnlyAnEmptyDate) {
    const QDate pazar(2024, 3, 10);
    Sunucu().Koy(Cuma, OlaganBulten(Cuma));
    // Saturday has no file, so Friday's bulletin is stored under Sunday. This path leaves the
    // publication date empty, unlike the download made by a look-up.
    KurlariYoksaIndirKaydet(Db(), pazar);
    EXPECT_EQ(Satirlar(Db(), "SELECT TARIH, YAYIM_TARIHI, DOVIZ_CINSI FROM KURLAR WHERE DOVIZ_CINSI = 'USD'"),
              QStringList{"10.03.2024|<null>|USD"});
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM KURLAR"), "4");

    // A day with one row typed in by hand stays as it is; a day after today stores nothing.
    Calistir(Db(), {"INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, OZEL1_ALIS) VALUES ('2024-03-12', 2024, "
                    "'USD', 33)"});
    // One row of any kind makes the date count as filled, even if it holds only a special rate.
    // The total is thus 4 + 1 = 5.
    KurlariYoksaIndirKaydet(Db(), QDate(2024, 3, 12));
    KurlariYoksaIndirKaydet(Db(), QDate::currentDate().addDays(1));
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM KURLAR"), "5");
    // A failure is swallowed.
    KurSunucusu().TemelAdres = QStringLiteral("https://127.0.0.1:1/");
    KurlariYoksaIndirKaydet(Db(), QDate(2024, 4, 2));
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM KURLAR"), "5");
}

// The start's download that fails is a failed try of its date: the look-ups right after it (the
// welcome page's figures) wait for the retry interval. Done, it lets the HTTP library go.
TEST_F(KurTesti, AFailedStartOfDayDownloadIsNotRepeatedByTheLookUpsAfterIt) {
    const QDate pazar(2024, 3, 10);
    Sunucu().Koy(Cuma, OlaganBulten(Cuma), TSahteKurSunucusu::SunucuHatasi);
    KurYenidenDenemeAraligiAyarla(60 * 60 * 1000);
    const int once = Sunucu().Istekler;
    KurlariYoksaIndirKaydet(Db(), pazar);
    EXPECT_EQ(Sunucu().Istekler, once + 2); // Saturday, then Friday's 500
    // The library must be gone after a failed download too, not only after a successful one.
    EXPECT_FALSE(net::curl::Loaded());
    // The server works again, yet the next look-up gives zero without a request: the failed start
    // counted as a try and the hour has not passed.
    Sunucu().Koy(Cuma, OlaganBulten(Cuma));
    EXPECT_EQ(DovizKuruBul(Db(), QStringLiteral("USD"), 0, pazar), Currency());
    EXPECT_EQ(Sunucu().Istekler, once + 2);
    KurYenidenDenemeAraligiAyarla(0);
    EXPECT_EQ(DovizKuruBul(Db(), QStringLiteral("USD"), 0, pazar), Currency::fromRaw(321234));
}

TEST(MerkezBankasiDovizKurlari, TheServerAddressIsASessionSetting) {
    const QTemporaryDir klasor(TestSupport::suiteTempDir() + QStringLiteral("/kur-ayarlari-XXXXXX"));
    os::SettingsStore depo(klasor.filePath(QStringLiteral("kur-ayarlari.ini")));
    // Nothing has been written to the settings yet, so the built-in address is returned.
    EXPECT_EQ(MerkezBankasiAdresiOku(depo), "https://www.tcmb.gov.tr/");
    // ASSERT, because the check after it means nothing if the value was not written. The spaces
    // around the address are there to be trimmed on reading.
    ASSERT_TRUE(depo.writeString(Kitaplik::OturumAyarlariAnahtari(),
                                 QString::fromUtf16(MerkezBankasiAdresiDegeri),
                                 QStringLiteral(" https://kur.example.com.tr/ ")));
    EXPECT_EQ(MerkezBankasiAdresiOku(depo), "https://kur.example.com.tr/");
}
