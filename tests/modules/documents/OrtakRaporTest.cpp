// The shared data module's report functions as designs call them through its report object, and
// the amounts in words of the document prints, in Turkish and English.
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/common/Ortak.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

// Gathers the text objects of all prepared pages, in page and item order. Items of other kinds are
// passed over, so an index counts texts, not items.
QStringList sayfaMetinleri(const report::PreparedReport& p) {
    QStringList t;
    for (const report::PreparedPage& page : p.pages)
        for (const report::PreparedItem& i : page.items)
            if (i.kind == report::ItemKind::Text) t.append(i.text);
    return t;
}

// Runs report expressions against a real shared module on the test database, the way a design
// would, by printing a one-object report and reading the text back.
class OrtakRapor : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // The layout has its database before the module is built on it.
        fTasarim.SetDefaultDatabase(&Db());
        fOrtak = std::make_unique<TOrtak>(&fTasarim, nullptr);
    }
    void TearDown() override {
        // The module is released while the layout still has its database, and both before the base
        // fixture ends.
        fOrtak.reset();
        fTasarim.SetDefaultDatabase(nullptr);
        TBelgeTesti::TearDown();
    }
    // What the report prints for one text object holding Ifade.
    QString Yazdir(const QString& Ifade) {
        // This is the module's own report, used by every call, so the pages of the previous call
        // are cleared first. Its functions stay, which is why the expression can still use them.
        report::Report& r = fOrtak->Raporlar.Rapor;
        r.clear();
        report::TextView* t = r.addPage()
                                  ->addBand(report::BandKind::ReportTitle, QStringLiteral("B"))
                                  ->add<report::TextView>(QStringLiteral("M"));
        t->Text = Ifade;
        t->Width = 180;
        // An ASSERT cannot be used in a function that returns a value; after a failure the call
        // goes on and returns the errors as well.
        EXPECT_TRUE(r.prepare());
        // value(0) gives an empty string when nothing was printed, where at(0) would be out of
        // range. Errors are added to the text, so an expression that fails shows its reason in the
        // comparison.
        return sayfaMetinleri(r.prepared()).value(0) + r.errors().join(u' ');
    }
    // Must stay ahead of fOrtak: members are destroyed in reverse order, and the module was built
    // with this object's address.
    VeriTasarimi::TVeriTAsarimi fTasarim;
    std::unique_ptr<TOrtak> fOrtak;
};

TEST_F(OrtakRapor, FunctionsAnswerAsDesignsCallThem) {
    struct Durum {
        const char* Ifade;
        const char* Beklenen;
    };
    const Durum durumlar[] = {
        {"[Yaziyla(125.5)]", "YüzYirmiBeş TL, Elli KR"},
        {"[Yaziyla(1000)]", "Bin TL"},
        {"[Yaziyla(0.75)]", ", YetmişBeş KR"}, // no whole part: no unit word
        {"[Yaziyla('yazı')]|[Yaziyla(0)]", "|"},
        {"[YaziylaDoviz(125.5)]", "YüzYirmiBeş, Elli"},
        {"[SayidanYaziya(0)]|[SayidanYaziya(1250.9)]|[SayidanYaziya(2001001)]",
         "|BinİkiYüzElli|İkiMilyonBinBir"},
        {"[IlkHarfBuyuk('iSTANBUL ve izmir')]|[IlkHarfBuyuk('ali/veli')]", "İstanbul Ve İzmir|Ali/Veli"},
        {"[BuyukHarf('ılık iş')]|[KucukHarf('IŞIK İĞNE')]", "ILIK İŞ|ışık iğne"},
        {"[YaziylaIngilizce(2)]|[YaziylaIngilizce(2.05)]", "Two dollars|Two dollars, Five cents"},
        {"[YaziylaIngilizce(1234567, 'Euro', 'Cent')]",
         "One Million Two Hundred Thirty-Four Thousand Five Hundred Sixty-Seven Euro"},
        {"[BorcAlacakFormati(-10)]|[BorcAlacakFormati(10)]|[BorcAlacakFormati(0)]",
         "10,00 (A) |10,00 (B) |0,00"},
        // Any kind other than a foreign-currency original is the local currency.
        {"[DovizToMetin(0)]|[DovizToMetin(1)]|[DovizToMetin(2)]", "TL|DÖVİZ|TL"},
        {"[DovizCinsiToMetin(4)]|[DovizCinsiToMetin(19)]", "EUR|PKR"},
        {"[BulDegistir('a-b-A','a','x')]", "x-b-A"},
        {"[TLYuvarla(2.345)]", "2,35"},
        {"[UlkeAdiBul(999)]|[KullaniciAdiBul('K7')]", "TÜRKİYE|K7"},
        {"[Islemkodundanadibul(13)]", ""},
        {"[YAZIYLA_TURKCE]|[YAZIYLA_INGILIZCE]", "|"}, // no document opened
    };
    for (const Durum& d : durumlar) {
        QString beklenen = QString::fromUtf8(d.Beklenen);
        // This row has no text in the table: the expected name is taken from IslemKoduUzunMetni,
        // so a change of its wording does not break the test.
        if (QByteArray(d.Ifade).contains("Islemkodundanadibul")) beklenen = IslemKoduUzunMetni(13);
        EXPECT_EQ(Yazdir(QString::fromUtf8(d.Ifade)), beklenen) << d.Ifade;
    }
    // The designer's list: the functions of the data module, in order, with their texts.
    const QList<report::UserFunction>& f = fOrtak->Raporlar.Rapor.functions();
    // Stops the test on a wrong count, because the fixed positions below, up to 17, would be out
    // of range in a shorter list.
    ASSERT_EQ(f.size(), 28);
    EXPECT_EQ(f.first().Declaration, QStringLiteral("function BuyukHarf(Metin:String):String"));
    EXPECT_EQ(f.last().Declaration, QStringLiteral("function YAZIYLA_INGILIZCE:String"));
    EXPECT_EQ(f.at(12).Category, QStringLiteral("BELVORAN"));
    EXPECT_TRUE(f.at(12).Description.startsWith(QStringLiteral("0=gtBanka 1=gtCari 2=gtStok")));
    EXPECT_TRUE(f.at(12).Description.contains(QStringLiteral("11=gtKategori12=gtKdvTevkifat")));
    EXPECT_TRUE(f.at(12).Description.endsWith(QStringLiteral("49=gtSevkiyatSekli 50=gtOdemeSekli")));
    EXPECT_EQ(f.at(17).Declaration, QStringLiteral("function DepoAdiBul(Kod:String):String"));

    // Starts as true so that the false checked below can only have been written by the call. An
    // unknown name gives an invalid value and no error.
    bool bulundu = true;
    EXPECT_FALSE(fOrtak->Raporlar.RaporUserFunction(QStringLiteral("YOKBOYLE"), {}, &bulundu).isValid());
    EXPECT_FALSE(bulundu);
}

TEST_F(OrtakRapor, AmountsInWordsOfTheDocumentPrints) {
    struct Durum {
        QString Gercek;
        const char* Beklenen;
    };
    // The raw values count ten-thousandths, so these are 125.50 and 125.10.
    const Currency c125_50 = Currency::fromRaw(1255000), c125_10 = Currency::fromRaw(1251000);
    // These prints write "Kuruş" where the design function Yaziyla writes "KR". An amount below
    // one, raw 7500 or 0.75, has no whole part and starts with the comma. Without a currency code
    // the unit words are missing, but the blank before the comma stays. The code's case does not
    // matter, "usd" gives $, and raw 10000 * 21 + 2500 is 21.25.
    const Durum durumlar[] = {
        {TOrtakRaporlar::YaziylaTL(c125_50), "YüzYirmiBeş TL, Elli Kuruş"},
        {TOrtakRaporlar::YaziylaTL(Currency::fromRaw(7500)), ", YetmişBeş Kuruş"},
        {TOrtakRaporlar::YaziylaTL(Currency(2000000)), "İkiMilyon TL"},
        {TOrtakRaporlar::YaziylaDoviz(c125_50), "YüzYirmiBeş, Elli"},
        {TOrtakRaporlar::YaziylaIngilizce(QString(), c125_50), "One Hundred Twenty-Five , Fifty"},
        {TOrtakRaporlar::YaziylaIngilizce(QStringLiteral("USD"), c125_50),
         "One Hundred Twenty-Five $, Fifty Cents"},
        // "125,1": the decimals read 1, so one Cent (as the prints have always said).
        {TOrtakRaporlar::YaziylaIngilizce(QStringLiteral("USD"), c125_10),
         "One Hundred Twenty-Five $, Ten Cent"},
        {TOrtakRaporlar::YaziylaIngilizce(QStringLiteral("usd"), Currency(3)), "Three $"},
        {TOrtakRaporlar::YaziylaIngilizce(QStringLiteral("TRY"), c125_50),
         "One Hundred Twenty-Five ₺, Fifty Kuruş"},
        {TOrtakRaporlar::YaziylaIngilizce(QStringLiteral("EUR"), Currency::fromRaw(10000 * 21 + 2500)),
         "Twenty-One €, Twenty-Five Cents"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(d.Gercek, QString::fromUtf8(d.Beklenen));
}

TEST_F(OrtakRapor, DocumentAmountInWordsFollowsItsCurrency) {
    // A value shared by the whole program, so it is cleared again at the end of the test.
    Kitaplik::CalismaDegerleri().YerelParaBirimi = QStringLiteral("TL");
    // In 97001 the original currency is foreign: the words must come from DOVIZ_TUTAR, 125.5, and
    // not from TUTAR, 3000. 97002 is in local currency and takes TUTAR, also 125.5, so the two
    // results differ just in their currency words.
    Calistir(Db(),
             {QStringLiteral("DELETE FROM ISLEMLISTE WHERE ISLEM_ID IN (97001, 97002)"),
              QStringLiteral("INSERT INTO ISLEMLISTE (ID, ISLEM_ID, ISLEM_KODU, TUTAR, DOVIZ_TUTAR, "
                             "ORJINAL_DOVIZ, DOVIZ_CINSI) VALUES (96001, 97001, 13, 3000, 125.5, 1, 1)"),
              QStringLiteral("INSERT INTO ISLEMLISTE (ID, ISLEM_ID, ISLEM_KODU, TUTAR, DOVIZ_TUTAR, "
                             "ORJINAL_DOVIZ, DOVIZ_CINSI) VALUES (96002, 97002, 13, 125.5, 0, 0, 0)")});
    // Closes the data set before changing its parameter and opens it again, so that the query runs
    // for the new document. The YAZIYLA functions take no argument; they read the document open
    // here.
    auto ac = [&](int IslemID) {
        TDataSet& d = fOrtak->Raporlar.RaporIslemListe;
        if (d.Active()) d.Close();
        fOrtak->Raporlar.RaporIslemListe.ParamByName(QStringLiteral("ISLEMID"))->SetAsInteger(IslemID);
        d.Open();
    };
    ac(97001);
    EXPECT_EQ(Yazdir(QStringLiteral("[YAZIYLA_TURKCE]")), QStringLiteral("YüzYirmiBeş, Elli USD"));
    EXPECT_EQ(Yazdir(QStringLiteral("[YAZIYLA_INGILIZCE]")),
              QStringLiteral("One Hundred Twenty-Five , Fifty USD"));
    ac(97002);
    // In Turkish a local amount carries its units inside the words, while the foreign one above
    // had its currency added at the end. The English text adds the currency at the end for both.
    EXPECT_EQ(Yazdir(QStringLiteral("[YAZIYLA_TURKCE]")), QStringLiteral("YüzYirmiBeş TL, Elli Kuruş"));
    EXPECT_EQ(Yazdir(QStringLiteral("[YAZIYLA_INGILIZCE]")),
              QStringLiteral("One Hundred Twenty-Five , Fifty TL"));
    // Closed before its document is deleted, so no later report reads a row that is gone.
    fOrtak->Raporlar.RaporIslemListe.Close();
    Calistir(Db(), {QStringLiteral("DELETE FROM ISLEMLISTE WHERE ISLEM_ID IN (97001, 97002)")});
    Kitaplik::CalismaDegerleri().YerelParaBirimi.clear();
}

TEST_F(OrtakRapor, DuesOfAMemberLeaveOutDeletedDocuments) {
    // The third row has ISLEM_KODU 66, a deleted document. Left out, the balance is 100 - 30 = 70;
    // counted, it would be 570.
    Calistir(Db(),
             {QStringLiteral("DELETE FROM ISLEMLER WHERE UYE_NO = '7701'"),
              QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, BORC, "
                             "ALACAK) VALUES (95001, 1, 80, 34, '7701', 100, 0)"),
              QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, BORC, "
                             "ALACAK) VALUES (95002, 2, 81, 34, '7701', 0, 30)"),
              QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, BORC, "
                             "ALACAK) VALUES (95003, 3, 66, 34, '7701', 500, 0)")});
    // The member number is text, and the parameter must be set before the data set is opened.
    fOrtak->dsUyeBakiyeBul.ParamByName(QStringLiteral("UyeNo"))->SetAsString(QStringLiteral("7701"));
    fOrtak->dsUyeBakiyeBul.Open();
    EXPECT_EQ(fOrtak->dsUyeBakiyeBul.FieldByName(QStringLiteral("BAKIYE"))->AsCurrency(), Currency(70));
    fOrtak->dsUyeBakiyeBul.Close();
    Calistir(Db(), {QStringLiteral("DELETE FROM ISLEMLER WHERE UYE_NO = '7701'")});
}

} // namespace
