// The document screen's payment tab, its commands and printing, and the instalment wizard, on a
// real firm-year database and typed at from the keyboard: a cash invoice's payment reaching the
// save, the payment forms switching their fields, each command refused without its right, a
// saved invoice printed through the preview with its amount in words and its counter, and an
// instalment plan shown, edited and stored once.
#include "modules/documents/screens/BelgeListeDiyaloglari.h"
#include "modules/documents/screens/EBelgeGorunumleri.h"
#include "modules/documents/screens/Form_EFaturaGonder.h"
#include "modules/documents/screens/Form_Taksitlendir.h"
#include "modules/documents/screens/Frame_Fatura.h"
#include "modules/documents/screens/Frame_FaturaKomutlari.h"

#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "import/XlsxOkuyucu.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeEkranlariArayuzu.h"
#include "modules/documents/FaturaKaydi.h"
#include "modules/documents/screens/RaporDosyalari.h"
#include "platform/report/ui/Printer.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/LayoutControl.h"
#include "tests/einvoice/integration/SahteSoapSunucusu.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/modules/documents/SahteYevmiye.h"
#include "tests/support/Odak.h"
#include "tests/ui/framework/OnizlemeBaskisi.h"
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/PDFYazdir_Sanal.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace BelgeTest;
using namespace FaturaTurleri;
using namespace FaturaEkrani;
using DateTimeUtils::EncodeDate;

namespace {

// Flattens the prepared pages into one list in page and item order, leaving out items that are not
// text. Each text stays a separate entry, so contains() on the list asks for a whole text, while
// joining the list first lets a test look for a part of one.
QStringList SayfaMetinleri(const report::PreparedReport& p) {
    QStringList t;
    for (const report::PreparedPage& s : p.pages)
        for (const report::PreparedItem& i : s.items)
            if (i.kind == report::ItemKind::Text) t.append(i.text);
    return t;
}

// What a test copies out of the instalment wizard while it is open. The command returns after the
// wizard has closed, so the checks run on this copy. Gorunur starts false, so a wizard that was
// never opened fails the check instead of passing it.
struct TTaksitBilgileriOku {
    Taksitlendirme::TTaksitBilgileri Bilgi;
    bool Gorunur = false;
};

// Owns the screen under test and the recorder of its messages. The screen reaches the database,
// the messages and the clock through process-wide hooks, so SetUp installs them before a screen is
// created and TearDown takes them away after it is gone.
class FaturaOdemeKomutTest : public TBelgeTesti {
protected:
    // Its documents and cards carry fixed numbers and keys: each case on its own database.
    FaturaOdemeKomutTest() { fKendiKopyasi = true; }
    // The base comes first because it provides fDb, which the session then points at. The day is
    // fixed at 10.03.2024, so dates do not depend on when the tests run. The cash box, bank and
    // account are written with MATCHING, which updates a row that already exists instead of
    // failing on it.
    void SetUp() override {
        TBelgeTesti::SetUp();
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        Kitaplik::EkranArayuzunuAyarla(&fEkran);
        MurvaExpress::SistemZamaniKancasi = [] { return EncodeDate(2024, 3, 10); };
        Calistir(Db(), {QStringLiteral("UPDATE OR INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('FOK1', "
                                       "'MERKEZ KASA') MATCHING (KASA_KODU)"),
                        QStringLiteral("UPDATE OR INSERT INTO BANKALAR (KODU, BANKA_ADI) VALUES ('FOB1', "
                                       "'ZİRAAT POS') MATCHING (KODU)"),
                        QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI) VALUES ('FOC1', 'ODEME "
                                       "TİCARET') MATCHING (KODU)")});
        // The default cash box and bank of the payment tab. Choosing a payment form fills in these
        // codes, which is why the tests expect FOK1 and FOB1 without typing them.
        Ayarlar().Degerler[QStringLiteral("KASA_KOD")] = QStringLiteral("FOK1");
        Ayarlar().Degerler[QStringLiteral("BANKA_KOD")] = QStringLiteral("FOB1");
    }
    // The screen goes first, while the database and the message recorder it uses are still
    // installed. The rights are process-wide as well: without clearing them, the restrictions set
    // by SadeceErisim would apply to the cases that follow. The base comes last, once nothing
    // points at fDb any more.
    void TearDown() override {
        fFatura.reset();
        YetkiKontrol::YetkilerYuklendiAyarla(false);
        YetkiKontrol::YetkiEkranlariniTemizle();
        YetkiKontrol::YetkiBilgileriniTemizle();
        MurvaExpress::SistemZamaniKancasi = nullptr;
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }

    // Opens a new screen in place of the former one. The new frame is built before reset()
    // destroys the old one, and a reference returned by an earlier call is dangling from then on.
    // Events are processed once so that showing and layout are finished before a test reads
    // visibility or sends keys.
    TFatura& Ekran(TFaturaFrameTipi Tip = ftSatis) {
        fFatura.reset(FaturaCerceveOlustur(nullptr, Tip));
        fFatura->resize(1400, 900);
        fFatura->show();
        QApplication::processEvents();
        return *fFatura;
    }
    // Focus on the editor, then the keys.
    static void Tuslar(QWidget* w, const QString& Metin, Qt::Key Son = Qt::Key_Tab) {
        // The keys go to the widget that holds the focus after setFocus(), not to w itself,
        // because a composite editor may pass the focus to an inner field. Ctrl+A selects the old
        // text so that typing replaces it, and the last key, Tab unless told otherwise, leaves the
        // editor. The assertion ends this helper, not the calling test.
        w->setFocus();
        QApplication::processEvents();
        QWidget* e = TestSupport::odaktaki();
        ASSERT_NE(e, nullptr);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, Metin);
        QTest::keyClick(e, Son);
        QApplication::processEvents();
    }
    // A button reached with the keyboard and pressed with the space bar.
    static void Bas(QWidget* Dugme) {
        // Needs a button that can take the focus and is enabled. The space key goes through the
        // same press and release as a user's, so the clicked handlers run before the events are
        // processed.
        Dugme->setFocus();
        QTest::keyClick(Dugme, Qt::Key_Space);
        QApplication::processEvents();
    }
    // Moves a combo by Kac entries from where it stands, down for a positive count and up for a
    // negative one, and confirms with Return. On a new screen 2 reaches osNakit and 3 osCoklu;
    // from osCoklu, -1 goes back to osNakit. The focused widget is asked for again at each key, in
    // case the focus moves between them.
    static void Adim(QWidget* w, int Kac) {
        w->setFocus();
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        for (int i = 0; i < std::abs(Kac); ++i)
            QTest::keyClick(TestSupport::odaktaki(), Kac > 0 ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // A saved cash-free sales invoice of 118 to FOC1, written by the save engine.
    int KayitliFatura(const QString& No) {
        // The sample document is a cash sale, so its payment form is turned into an open account
        // and its cash code removed before saving. A failed save is reported with EXPECT because
        // the fatal ASSERT form cannot be used in a function that returns a value.
        TFaturaEkrani b = NakitSatis(No, QStringLiteral("FOC1"));
        b.aOdemeSekli = osAcikHesap;
        b.aKasaKodu.clear();
        SayacServisi::TSayacServisi sayac(&Db());
        TTestKontrolOkuyucu okuyucu(Db());
        TSahteYevmiye yevmiye;
        FaturaKaydi::TFaturaKaydedici k(Db(), sayac, &yevmiye, okuyucu);
        FaturaKaydi::TKaydetSonucu sonuc;
        EXPECT_TRUE(k.Kaydet(b, false, false, &sonuc)) << sonuc.Hata.toStdString();
        // Drops what the save reported, so that the next Mesajlar() of the test holds just the
        // messages of the step it checks. Kaydet has put the new document's id into b.
        fEkran.Al();
        return b.IslemID;
    }
    // Rights of the sales invoice's screen: access only, and none for the instalments.
    void SadeceErisim() {
        // The number 8101 ties the two entries together: the first registers the screen, the
        // second gives its rights, with a single flag set. Marking the rights as loaded comes last
        // and switches the checks on; the tests that do not call this run the same commands
        // without being refused. TearDown undoes all of it.
        YetkiKontrol::YetkiEkraniEkle(YetkiKontrol::ytEkran, YetkiKontrol::mdFatura, 8101,
                                      QStringLiteral("tfatura_satis"), QStringLiteral("Satış Faturası"),
                                      nullptr, Variant::null());
        YetkiKontrol::YetkiBilgisiEkle(YetkiKontrol::YetkiModulKodu(YetkiKontrol::mdFatura), 8101, false,
                                       true, false, false, false, false, Variant::null());
        YetkiKontrol::YetkilerYuklendiAyarla(true);
    }
    // Gives the rows of a query as one string, columns separated by "|" and rows by a line break,
    // so that a whole result is compared at once and a mismatch prints readably. The row order
    // must come from the query's own ORDER BY.
    std::string Sql(const QString& s) { return Satirlar(Db(), s).join(u'\n').toStdString(); }
    // Takes the recorded messages and empties the recorder, so a second call returns just what
    // came after the first. Each message reads "title | text". Used behind << in an assertion, it
    // runs only when that assertion fails.
    std::string Mesajlar() { return fEkran.Al().join(u'\n').toStdString(); }

    // Records the messages and gives the answer set in Cevap to the questions. It is declared
    // before fFatura and so outlives the screen that reports to it.
    TKayitliEkran fEkran;
    std::unique_ptr<TFatura> fFatura;
};

// The cash invoice: "Nakit Olarak" chosen from the keyboard takes the default cash box, and the
// payment the tab gives the save writes the settling account row and the cash row.
TEST_F(FaturaOdemeKomutTest, NakitOdemeKaydaUlasir) {
    TFatura& f = Ekran();
    Adim(f.Odeme.aOdemeSekli, 2);
    ASSERT_EQ(f.Odeme.aOdemeSekli->ItemIndex(), int(osNakit));
    EXPECT_EQ(f.Odeme.aKasaKodu->EditText(), QStringLiteral("FOK1"));
    EXPECT_EQ(f.Odeme.aKasaAdi->Caption(), QStringLiteral("MERKEZ KASA"));
    EXPECT_TRUE(f.Odeme.lyKasaGrup->Visible());
    EXPECT_FALSE(f.Odeme.LKASATUTAR->Visible()) << "a single payment covers the whole document";
    EXPECT_FALSE(f.Odeme.lyBankaGrup->Visible());

    // The document starts as an open account without a cash code, so the cash form and FOK1 found
    // in it afterwards can only have come from the screen through OdemeBilgileriniDoldur.
    TFaturaEkrani b = NakitSatis(QStringLiteral("FON-0001"), QStringLiteral("FOC1"));
    b.aOdemeSekli = osAcikHesap;
    b.aKasaKodu.clear();
    f.OdemeBilgileriniDoldur(b);
    EXPECT_EQ(b.aOdemeSekli, int(osNakit));
    EXPECT_EQ(b.aKasaKodu, QStringLiteral("FOK1"));
    EXPECT_TRUE(b.aBankaKodu.isEmpty());
    SayacServisi::TSayacServisi sayac(&Db());
    TTestKontrolOkuyucu okuyucu(Db());
    TSahteYevmiye yevmiye;
    FaturaKaydi::TFaturaKaydedici k(Db(), sayac, &yevmiye, okuyucu);
    FaturaKaydi::TKaydetSonucu sonuc;
    ASSERT_TRUE(k.Kaydet(b, false, false, &sonuc)) << sonuc.Hata.toStdString();
    // Table codes 1 and 2 are the account and the cash rows; the stock lines are left out by the
    // filter. The sale debits the account with 118 and the collection credits it with 118, so the
    // account ends at zero, while the cash box takes in 118. Sorting by BORC puts the credit row,
    // whose debit is 0, before the debit row.
    EXPECT_EQ(Sql(QStringLiteral("SELECT TABLO_KODU, BORC, ALACAK, ACIKLAMA, KASA_KOD FROM ISLEMLER WHERE "
                                 "ISLEM_ID = %1 AND TABLO_KODU IN (1, 2) ORDER BY TABLO_KODU, BORC")
                      .arg(b.IslemID)),
              "1|0|118|TAHSİLAT Satış|FOK1\n"
              "1|118|0|Satış|FOK1\n"
              "2|118|0|TAHSİLAT Satış|FOK1");
    EXPECT_EQ(Sql(QStringLiteral("SELECT KOD, KASA_KOD FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(b.IslemID)),
              "2|FOK1");
}

// The whole road of a cash invoice typed at the screen: "Nakit Olarak" with the cash code, saved by
// the save command, stores the header, the account's debit and its settling credit and the cash
// row; "Farklı Kaydet" then stores a second document and leaves the first as it was.
TEST_F(FaturaOdemeKomutTest, NakitFaturaEkrandanKaydedilir) {
    // Saving from the screen takes the journal service from the process-wide setting, unlike the
    // tests that hand one to the save engine. The guard is declared after yevmiye, so it runs
    // first and the setting never points at a destroyed object.
    TSahteYevmiye yevmiye;
    OrtakIslemler::YevmiyeServisiAyarla(&yevmiye);
    TScopeGuard birak([] { OrtakIslemler::YevmiyeServisiAyarla(nullptr); });
    Calistir(Db(), {QStringLiteral("UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN) "
                                   "VALUES ('FKS18', 'Çay Bardağı', 'ADET', '18') MATCHING (STOK_KODU)")});
    TFatura& f = Ekran();
    Tuslar(f.Bas.aCariKodu_BH, QStringLiteral("FOC1"));
    // Types into one grid cell. The column is shown first, so the case does not depend on which
    // columns the grid layout hides. The editor that opens holds the focus and gets the keys, and
    // Return commits the value, which starts the recalculation of the line.
    auto hucre = [&](int Satir, const char* Ad, const QString& Metin) {
        const int c = SutunIndeksi(QLatin1String(Ad));
        f.Kalemler.grFatura->setColumnHidden(c, false);
        f.Kalemler.grFatura->setFocus();
        f.Kalemler.grFatura->HucreyiAc(Satir, c);
        QApplication::processEvents();
        QWidget* e = TestSupport::odaktaki();
        ASSERT_NE(e, nullptr);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, Metin);
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
    };
    // The stock code comes first because it brings the card with its sales VAT of 18. Then 2
    // pieces at 50 give 100, and with 18 of VAT the grand total is 118, the amount the stored rows
    // must show.
    hucre(0, "grStokKodu", QStringLiteral("FKS18"));
    hucre(0, "grMiktar", QStringLiteral("2"));
    hucre(0, "grBirimFiyat", QStringLiteral("50"));
    ASSERT_EQ(f.Hesap.GenelToplamTutari(), Currency(118));
    Adim(f.Odeme.aOdemeSekli, 2);
    ASSERT_EQ(f.Odeme.aOdemeSekli->ItemIndex(), int(osNakit));
    Tuslar(f.Odeme.aKasaKodu, QStringLiteral("FOK1"));
    // The number was given by the screen, not typed, so it is read here to build the expected
    // header row and the number of the second document.
    const QString no = f.Bas.aFaturaNo->EditText();
    ASSERT_FALSE(no.isEmpty());
    fEkran.Al();
    f.FrameKontrol1->Kayit();
    const int id = f.FrameKontrol1->IslemID;
    ASSERT_GT(id, 0) << Mesajlar();
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT ISLEM_KODU, BELGE_NO, CARI_KOD, KOD, KASA_KOD, TUTAR FROM ISLEMLISTE "
                           "WHERE ISLEM_ID = %1")
                .arg(id)),
        QStringLiteral("13|%1|FOC1|2|FOK1|118").arg(no).toStdString());
    // Kept as a template with its %1 open, since the same query is asked for both documents and
    // their payment rows must be equal.
    const QString hareketler =
        QStringLiteral("SELECT TABLO_KODU, BORC, ALACAK, KASA_KOD FROM ISLEMLER WHERE "
                       "ISLEM_ID = %1 AND TABLO_KODU IN (1, 2) ORDER BY TABLO_KODU, BORC");
    EXPECT_EQ(Sql(hareketler.arg(id)), "1|0|118|FOK1\n1|118|0|FOK1\n2|118|0|FOK1");
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT STOK_KOD, CIKAN_MIKTAR, ALACAK FROM ISLEMLER WHERE ISLEM_ID = %1 AND "
                           "TABLO_KODU = 3")
                .arg(id)),
        "FKS18|2|100");

    // The yes answers the question that "Farklı Kaydet" asks. The number is changed before the
    // command so that the two headers can be told apart. Afterwards the screen holds the second
    // document, so its IslemID differs from the first one.
    fEkran.Cevap = Kitaplik::dgEvet;
    f.Bas.aFaturaNo->SetEditText(no + QStringLiteral("-2"));
    f.FrameKontrol1->FarkliKayit();
    const int ikinci = f.FrameKontrol1->IslemID;
    ASSERT_GT(ikinci, 0) << Mesajlar();
    EXPECT_NE(ikinci, id);
    EXPECT_EQ(Sql(hareketler.arg(ikinci)), Sql(hareketler.arg(id)));
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT BELGE_NO FROM ISLEMLISTE WHERE ISLEM_ID IN (%1, %2) ORDER BY ISLEM_ID")
                .arg(id)
                .arg(ikinci)),
        (no + QStringLiteral("\n") + no + QStringLiteral("-2")).toStdString());
}

// The forms switch their fields: the multiple form shows both amounts and keeps them, the others
// clear what they do not use.
TEST_F(FaturaOdemeKomutTest, OdemeSekilleriAlanlari) {
    TFatura& f = Ekran();
    Adim(f.Odeme.aOdemeSekli, 3);
    ASSERT_EQ(f.Odeme.aOdemeSekli->ItemIndex(), int(osCoklu));
    EXPECT_EQ(f.Odeme.aKasaKodu->EditText(), QStringLiteral("FOK1"));
    EXPECT_EQ(f.Odeme.aBankaKodu->EditText(), QStringLiteral("FOB1"));
    EXPECT_TRUE(f.Odeme.LKASATUTAR->Visible());
    EXPECT_TRUE(f.Odeme.LBANKATUTAR->Visible());
    EXPECT_TRUE(f.Odeme.LYCOKLUODEME->Visible());
    // Tab leaves the amount editor, and leaving it carries the typed 50 into the calculation
    // object. The next check reads it there and not in the editor.
    Tuslar(f.Odeme.aKasaTutar, QStringLiteral("50"));
    EXPECT_EQ(f.Hesap.aKasaTutar, Currency(50));
    // The sample is a cash sale, so the multiple form and the 50 seen in it later were written by
    // OdemeBilgileriniDoldur. The subtotals must carry the cash amount too, because the total
    // fields are filled along with the payment itself.
    TFaturaEkrani b = NakitSatis(QStringLiteral("FON-0002"), QStringLiteral("FOC1"));
    f.OdemeBilgileriniDoldur(b);
    EXPECT_EQ(b.aOdemeSekli, int(osCoklu));
    EXPECT_EQ(b.Hesap.aKasaTutar, Currency(50));
    EXPECT_EQ(b.Hesap.AltToplamlar.YKasaTutar, Currency(50));
    // 50 cash and no bank: the account row and the cash row only.
    const auto satirlar = FaturaKaydi::CokluOdemeHareketleriYaz(b, 1);
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[1].TABLO_KODU, int(tkKasa));

    // "Nakit Olarak" from the multiple form: the bank code goes, both amounts are 0.
    Adim(f.Odeme.aOdemeSekli, -1);
    ASSERT_EQ(f.Odeme.aOdemeSekli->ItemIndex(), int(osNakit));
    EXPECT_TRUE(f.Odeme.aBankaKodu->EditText().isEmpty());
    EXPECT_EQ(f.Odeme.aKasaKodu->EditText(), QStringLiteral("FOK1"));
    EXPECT_EQ(f.Hesap.aKasaTutar, Currency());
    EXPECT_EQ(f.Hesap.aBankaTutar, Currency());
    // Open account: nothing of the payment is left.
    f.Odeme.aOdemeSekli->SetItemIndex(osAcikHesap);
    EXPECT_TRUE(f.Odeme.aKasaKodu->EditText().isEmpty());
    EXPECT_FALSE(f.Odeme.LYCOKLUODEME->Visible());
    // The same document is filled a second time on purpose. It still holds the multiple form and
    // FOK1 from before, so the checks prove that old payment values are overwritten and not just
    // left unset.
    f.OdemeBilgileriniDoldur(b);
    EXPECT_EQ(b.aOdemeSekli, int(osAcikHesap));
    EXPECT_TRUE(b.aKasaKodu.isEmpty());
}

// A stored paid document shows its payment again.
TEST_F(FaturaOdemeKomutTest, KayitliBelgeninOdemesi) {
    TFaturaEkrani b = NakitSatis(QStringLiteral("FON-0003"), QStringLiteral("FOC1"));
    b.aOdemeSekli = osCoklu;
    b.aKasaKodu = QStringLiteral("FOK1");
    b.aBankaKodu = QStringLiteral("FOB1");
    // 18 in cash and 100 by bank make up the 118 of the document. The subtotals are calculated
    // after both amounts are set, so that they contain them when the document is saved.
    b.Hesap.aKasaTutar = Currency(18);
    b.Hesap.aBankaTutar = Currency(100);
    b.Hesap.AltToplamlariHesapla();
    SayacServisi::TSayacServisi sayac(&Db());
    TTestKontrolOkuyucu okuyucu(Db());
    TSahteYevmiye yevmiye;
    FaturaKaydi::TFaturaKaydedici k(Db(), sayac, &yevmiye, okuyucu);
    ASSERT_TRUE(k.Kaydet(b, false, false));
    TFatura& f = Ekran();
    f.Ac(b.IslemID, false, QString());
    EXPECT_EQ(f.Odeme.aOdemeSekli->ItemIndex(), int(osCoklu));
    EXPECT_EQ(f.Odeme.aKasaKodu->EditText(), QStringLiteral("FOK1"));
    EXPECT_EQ(f.Odeme.aBankaAdi->Caption(), QStringLiteral("ZİRAAT POS"));
    EXPECT_EQ(f.Hesap.aKasaTutar, Currency(18));
    EXPECT_EQ(f.Hesap.aBankaTutar, Currency(100));
    // Loading fills the same editors a user types into, yet it must not count as a change. With
    // the flag left on, printing would be refused and a new document would ask a question first.
    EXPECT_FALSE(f.FrameKontrol1->GetModified());
}

// Printing a saved invoice through the preview: its amount in words in the variables, the count
// 1 then 2; a refused print (unsaved, or changed) counts nothing and starts nothing.
TEST_F(FaturaOdemeKomutTest, YazdirmaOnizlemeVeSayac) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    // The report designs are looked for in "Raporlar" under this folder, so the design written
    // below is the one that gets printed. The path ends with a slash because names are appended to
    // it. The user data folder is pointed into the same temporary directory.
    Kitaplik::CalismaDegerleri().ProgramKlasoru = klasor.path() + QLatin1Char('/');
    qputenv("XDG_DATA_HOME", QFile::encodeName(klasor.path() + QStringLiteral("/kullanici")));
    // Declared after the temporary folder, so it runs before the folder is deleted and the working
    // paths do not outlive the directory they name.
    TScopeGuard klasorGeri([] {
        Kitaplik::CalismaDegerleri().ProgramKlasoru.clear();
        Kitaplik::CalismaDegerleri().RaporKlasoru.clear();
    });
    {
        // The design is built in code and written as XML inside this block. Leaving the block
        // closes the file, which flushes it to disk before the print reads it.
        report::Report r;
        // One text per row of its band, each across the page.
        auto metin = [](report::Band* Bant, const char* Ad, int Sira, const QString& Metin) {
            auto* t = Bant->add<report::TextView>(QLatin1String(Ad));
            t->Text = Metin;
            t->setRect(QRectF(0, Sira * 7, 190, 6));
        };
        report::Band* band =
            r.addPage()->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
        band->Height = 16;
        metin(band, "Memo1", 0,
              QStringLiteral("[RaporAdi]: [<Fatura_Toplamları_\"Yalniz_TL\">] / "
                             "[<Fatura_Toplamları_\"Genel_Toplam_TL\">]"));
        metin(band, "Memo3", 1, QStringLiteral("[<Firma Bilgileri.\"UNVANI\">] / [<Cari Hesap.\"UNVANI\">]"));
        report::Band* satirlar =
            r.page(0)->addBand(report::BandKind::MasterData, QStringLiteral("MasterData1"));
        satirlar->Height = 8;
        metin(satirlar, "Memo4", 0, QStringLiteral("Satır: [<Stok Bilgileri.\"StokAdi\">]"));
        // A design of the old totals data set: its band and its field.
        report::Band* eski = r.page(0)->addBand(report::BandKind::MasterData, QStringLiteral("MasterData2"));
        eski->DataSetName = QStringLiteral("Fatura Toplamları");
        eski->Height = 8;
        metin(eski, "Memo2", 0, QStringLiteral("Eski: [Fatura Toplamları.\"Genel_Toplam_TL\"]"));
        QDir().mkpath(klasor.path() + QStringLiteral("/Raporlar"));
        // The design is found by its name, which must equal the title of the document kind. The
        // same title comes back in the printed text through the RaporAdi variable.
        QFile dosya(klasor.path() + QStringLiteral("/Raporlar/Satış Faturası.fr3"));
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
        dosya.write(r.saveToXml());
    }
    // The order matters: the data module needs the database, the shared reports are built on the
    // data module, and the global pointer is set once they exist. The commands of the screen reach
    // all of it through that pointer.
    VeriTasarimi::TVeriTAsarimi tasarim;
    tasarim.SetDefaultDatabase(&Db());
    auto ortak = std::make_unique<OrtakIslemler::TOrtak>(&tasarim, nullptr);
    OrtakIslemler::Ortak = ortak.get();
    auto sekme = std::make_unique<QWidget>(); // the print tab of the application menu
    // The preview is created inside the tab widget, which owns it, so it is removed by deleting
    // the tab and is not deleted by itself.
    FrxPreview::TBaskiOnIzleme* onizleme = FrxPreview::BaskiOnIzlemeOlustur(sekme.get());
    FrxPreview::BaskiOnIzleme = onizleme;
    TOnizlemeBaskisi baski;
    // Takes things down in the reverse order of their making: the global pointer is cleared before
    // the object behind it goes, and the database is detached from the data module last.
    TScopeGuard birak([&] {
        FrxPreview::BaskiOnIzleme = nullptr;
        sekme.reset();
        OrtakIslemler::Ortak = nullptr;
        ortak.reset();
        tasarim.SetDefaultDatabase(nullptr);
    });
    // With this setting on, the print of the unsaved document must still leave the typed text on
    // the screen. It is removed again before the successful prints, whose counter is read from the
    // document that stays open.
    Ayarlar().Degerler[QStringLiteral("YAZDIRYENI")] = true;

    Calistir(Db(),
             {QStringLiteral("UPDATE OR INSERT INTO FIRMA (KODU, UNVANI) VALUES ('01', 'ÇINAR GIDA LTD. "
                             "ŞTİ.') MATCHING (KODU)"),
              QStringLiteral("UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('FKS18', "
                             "'Çay Bardağı', 'Adet') MATCHING (STOK_KODU)")});
    const int id = KayitliFatura(QStringLiteral("FOY-0001"));
    TFatura& f = Ekran();
    // Unsaved: refused with its message, nothing counted, the typed document stays.
    f.Bas.aAciklama->SetEditText(QStringLiteral("yazılmadı"));
    f.FrameKontrol1->Yazdir();
    EXPECT_EQ(Mesajlar(), "DİKKAT ! | KAYIT EDİLMEMİŞ! Yazdırma işlemi yapamazsınız.");
    EXPECT_EQ(f.Bas.aAciklama->EditText(), QStringLiteral("yazılmadı"));

    Ayarlar().Degerler.remove(QStringLiteral("YAZDIRYENI"));
    f.Ac(id, false, QString());
    ASSERT_EQ(f.FrameKontrol1->IslemID, id);
    f.FrameKontrol1->Yazdir();
    EXPECT_EQ(Mesajlar(), "");
    EXPECT_EQ(f.Alt.aYazdirmaSayisi->Caption(), QStringLiteral("1"));
    // The first check searches the joined text because the amount in words is only a part of its
    // line: 118 becomes "YüzOnSekiz TL". The check for "Eski: 118" asks the list itself, so that
    // text must match completely, which shows that a design using the old data set name is still
    // filled.
    const QStringList metinler = SayfaMetinleri(onizleme->AktifRapor()->prepared());
    EXPECT_TRUE(metinler.join(u'\n').contains(QStringLiteral("Satış Faturası: YüzOnSekiz TL")))
        << metinler.join(u'\n').toStdString();
    EXPECT_TRUE(metinler.contains(QStringLiteral("Eski: 118"))) << metinler.join(u'\n').toStdString();
    // The pages as a PDF: the firm, the account, the lines and the totals in Turkish.
    const QString pdf = klasor.filePath(QStringLiteral("fatura.pdf"));
    ASSERT_TRUE(onizleme->DisaAktar(pdf, false));
    QProcess metin;
    // The external tool pdftotext writes the text of the PDF to its standard output because of the
    // "-" argument. This shows that the Turkish letters can be read back as text and are not just
    // drawn. When the tool is not installed or takes longer than 30 seconds, waitForFinished
    // returns false and the test fails.
    metin.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(metin.waitForFinished(30000));
    const QString pdfMetni = QString::fromUtf8(metin.readAllStandardOutput());
    for (const char* parca :
         {"ÇINAR GIDA LTD. ŞTİ.", "ODEME TİCARET", "Satır: Çay Bardağı", "YüzOnSekiz TL", "118"})
        EXPECT_TRUE(pdfMetni.contains(QString::fromUtf8(parca))) << parca << "\n" << pdfMetni.toStdString();
    // The VAT breakdown of the print: the shared table and the screen's own data set.
    TMemData& kdv = ortak->Raporlar.memKDVToplam;
    // The invoice has a single line at 18 percent, so there is one row per rate: a base of 100 and
    // a tax of 18, together the 118 of the document.
    ASSERT_EQ(kdv.RecordCount(), 1);
    EXPECT_EQ(kdv.FieldByName(QStringLiteral("Oran"))->AsCurrency(), Currency(18));
    EXPECT_EQ(kdv.FieldByName(QStringLiteral("Matrah"))->AsCurrency(), Currency(100));
    EXPECT_EQ(kdv.FieldByName(QStringLiteral("Tutar"))->AsCurrency(), Currency(18));
    EXPECT_NE(onizleme->AktifRapor()->dataSets().find(QStringLiteral("KDV Dağılımı")), nullptr);
    EXPECT_NE(onizleme->AktifRapor()->dataSets().find(QStringLiteral("Stok Bilgileri")), nullptr);
    // A second print of the unchanged document. The count has to agree in three places: the
    // caption on the screen, the header row in the database, and the log, which gains one row of
    // type 3 for each print.
    f.FrameKontrol1->Yazdir();
    EXPECT_EQ(f.Alt.aYazdirmaSayisi->Caption(), QStringLiteral("2"));
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT YAZDIRMA_SAYISI FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
        QStringLiteral("2"));
    EXPECT_EQ(
        Deger(Db(),
              QStringLiteral("SELECT COUNT(*) FROM LOG WHERE ISLEM_ID = %1 AND ISLEM_TIPI = 3").arg(id)),
        QStringLiteral("2"));

    // Changed and not saved: refused, the count stays.
    f.Bas.aAciklama->setFocus();
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral(" ek"));
    f.FrameKontrol1->Yazdir();
    EXPECT_EQ(Mesajlar(), "DİKKAT ! | DEĞİŞTİRİLMİŞ KAYIT! Yazdırma işlemi yapamazsınız. Önce Kayıt Ediniz.");
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT YAZDIRMA_SAYISI FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
        QStringLiteral("2"));
}

// The totals' variables: a document of 200,00 with 20,00 of discount gives a discount rate of 10.
TEST_F(FaturaOdemeKomutTest, IndirimOraniDegiskeni) {
    auto onizleme = std::make_unique<FrxPreview::TBaskiOnIzleme>();
    FrxPreview::BaskiOnIzleme = onizleme.get();
    TScopeGuard birak([] { FrxPreview::BaskiOnIzleme = nullptr; });
    TFatura& f = Ekran();
    f.Hesap.Satirlar[0] = OrnekSatir(QStringLiteral("FKS18"), 2, 100, 18);
    // The line is 2 × 100 = 200. Ten percent off is 20, which leaves 180; VAT of 18 percent adds
    // 32.40 and gives 212.40. Fields written directly do not start a calculation, so SatirHesapla
    // is called as if the quantity had just been edited.
    f.Hesap.Satirlar[0].grIskOran[0] = Currency(10);
    f.Hesap.SatirHesapla(0, FaturaSatiri::grMiktar);
    // Fills the variables without printing anything, so the preview needs neither a design nor
    // pages here.
    f.FrameKontrol1RaporDegiskenleriniDoldur();
    // Looks up a variable by its full name, including the quotation marks that belong to it. A
    // missing variable gives -1, which none of the expected values equals, so it fails the
    // comparison instead of crashing.
    auto deger = [&](const char* Ad) {
        const report::Variable* v = onizleme->AktifRapor()->variables().find(
            QStringLiteral("Fatura_Toplamları_\"%1\"").arg(QLatin1String(Ad)));
        return v ? v->Value.toDouble() : -1.0;
    };
    EXPECT_EQ(deger("Toplam_Tutar_TL"), 200.0);
    EXPECT_EQ(deger("Indirim_TL"), 20.0);
    EXPECT_EQ(deger("Indirim_Oran"), 10.0);
    EXPECT_EQ(deger("Genel_Toplam_TL"), 212.4);
    const report::Variable* ad = onizleme->AktifRapor()->variables().find(QStringLiteral("RaporAdi"));
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->Value.toString(), QStringLiteral("Satış Faturası"));
}

// Without its right every command is refused, from the command component (ribbon button, key and
// menu all run it) and from a direct call (the invoice list's bulk delete).
TEST_F(FaturaOdemeKomutTest, YetkisizKomutlarReddedilir) {
    const int id = KayitliFatura(QStringLiteral("FOR-0001"));
    TFatura& f = Ekran();
    f.Ac(id, false, QString());
    int kaydet = 0;
    // Stands in place of the real save and counts how often a save gets through. It must still be
    // 0 at the end, which shows that the right is checked before the handler is called.
    f.FrameKontrol1->OnKaydet = [&](QObject*, bool&) { ++kaydet; };
    // Set after the document was saved and opened, so the restriction affects just the commands
    // under test and not their preparation.
    SadeceErisim();
    const QString yetkisiz = QStringLiteral("YETKİ");
    // Expects exactly one message for the command that just ran, and that it speaks of the missing
    // right. Taking the messages also empties the recorder for the next command, so a command that
    // asks its question before checking the right fails here with two messages.
    auto reddedildi = [&](const char* Komut) {
        const QStringList m = fEkran.Al();
        ASSERT_EQ(m.size(), 1) << Komut << ": " << m.join(u'\n').toStdString();
        if (!m.isEmpty()) {
            EXPECT_TRUE(m.first().contains(QStringLiteral("yetkiniz bulunmamaktadır"))) << Komut;
        }
    };
    // The first round goes through the command component, the second calls the screen's handlers
    // directly. Both must refuse, because the check in the component does not protect a caller
    // that goes straight to the handler.
    for (int yol = 0; yol < 2; ++yol) {
        SCOPED_TRACE(yol == 0 ? "komut" : "doğrudan");
        yol == 0 ? f.FrameKontrol1->Sil() : f.FrameKontrol1KomutSil();
        reddedildi("Sil");
        yol == 0 ? f.FrameKontrol1->Kayit() : f.FrameKontrol1KomutKayit();
        reddedildi("Kayit");
        yol == 0 ? f.FrameKontrol1->FarkliKayit() : f.FrameKontrol1KomutFarkliKayit();
        reddedildi("FarkliKayit");
        // The print handler has no result of its own: it stops the print through its bool
        // parameter, so the direct call also has to check that it came back true.
        yol == 0 ? f.FrameKontrol1->Yazdir() : [&] {
            bool dur = false;
            f.FrameKontrol1KomutYazdirBasladi(dur);
            EXPECT_TRUE(dur);
        }();
        reddedildi("Yazdir");
        yol == 0 ? f.FrameKontrol1->Taksit() : f.FrameKontrol1KomutTaksit();
        reddedildi("Taksit");
        // A line must be focused first. Without one, removing does nothing and reports nothing,
        // and the check for a refusal would find no message.
        f.Kalemler.grFatura->setCurrentIndex(f.Kalemler.grFaturaModel->index(0, 0));
        yol == 0 ? f.FrameKontrol1->Cikar() : f.FrameKontrol1KomutCikar();
        reddedildi("Cikar");
    }
    // The screen's own command objects: from their key and from the "Diğer İşlemler" menu.
    bool secildi = false;
    // Called when an export asks for its file name. It notes that it was asked and returns an
    // empty name; secildi staying false shows that the right is checked before the user is asked
    // to pick a file.
    OrtakIslemler::DisaAktarmaDosyasiSec = [&](QWidget*) {
        secildi = true;
        return QString();
    };
    TScopeGuard geri([] { OrtakIslemler::DisaAktarmaDosyasiSec = nullptr; });
    // Qt delivers shortcuts within the active window, so Alt+X would be lost if the test did not
    // wait for the activation.
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Kalemler.grFatura->setFocus();
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_X, Qt::AltModifier);
    reddedildi("Excel (tuş)");
    f.Komut.actExcelGonder->trigger();
    reddedildi("Excel (menü)");
    f.islem_Fiyatlari_GuncelleGerceklestir();
    reddedildi("Fiyatları Güncelle");
    EXPECT_FALSE(secildi);
    EXPECT_EQ(kaydet, 0);
    EXPECT_EQ(f.SatirSayisi(), 1);
    EXPECT_FALSE(Taksitlendir_SanalOrnegi()->isVisible());
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
              QStringLiteral("1"));
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT YAZDIRMA_SAYISI FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
        QStringLiteral("0"));
}

// With the rights: remove a line after the question, save as after its question, delete after
// SilmeOnayi with the document gone and a new one started.
TEST_F(FaturaOdemeKomutTest, SatirCikarFarkliKaydetVeSil) {
    const int id = KayitliFatura(QStringLiteral("FOS-0001"));
    TFatura& f = Ekran();
    f.Ac(id, false, QString());
    ASSERT_EQ(f.SatirSayisi(), 1);
    bool farkli = false;
    // Takes the place of the save and notes just the flag that tells "save as" from a plain save.
    // Nothing is written, so the document in the database stays as it was.
    f.FrameKontrol1->OnKaydet = [&](QObject*, bool& Farkli) { farkli = Farkli; };
    f.FrameKontrol1->FarkliKayit();
    EXPECT_EQ(Mesajlar(), "DİKKAT !! | Ekrandaki bilgi farklı kaydedilcektir. Onaylıyormusunuz");
    EXPECT_TRUE(farkli);
    // No focused line: nothing asked.
    f.Kalemler.grFatura->setCurrentIndex({});
    f.FrameKontrol1->Cikar();
    EXPECT_TRUE(fEkran.Al().isEmpty());
    f.Kalemler.grFatura->setCurrentIndex(f.Kalemler.grFaturaModel->index(0, 0));
    fEkran.Cevap = Kitaplik::dgHayir;
    f.FrameKontrol1->Cikar();
    EXPECT_EQ(f.Hesap.Satirlar[0].grStokKodu, QStringLiteral("FKS18"));
    fEkran.Cevap = Kitaplik::dgEvet;
    f.FrameKontrol1->Cikar();
    // The answer no has left the line alone, yes removes it. The document keeps one empty line to
    // type into, so row 0 still exists with an empty stock code, and the total is zero.
    EXPECT_TRUE(f.Hesap.Satirlar[0].grStokKodu.isEmpty());
    EXPECT_EQ(f.Hesap.GenelToplamTutari(), Currency());
    // The removal has marked the document as changed, and opening it again would ask about that.
    // The flag is cleared so that the reload is silent and brings the line back before the delete
    // is tested.
    f.FrameKontrol1->SetModified(false);
    f.Ac(id, false, QString());
    fEkran.Al();
    f.FrameKontrol1->Sil();
    EXPECT_EQ(Mesajlar(), "DİKKAT !! | Ekrandaki Kayıt Silinecektir. Onaylıyormusunuz");
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
              QStringLiteral("0"));
    // An id of -1 means a new document that has not been saved. The deleted id must not stay on
    // the screen, or a later save would try to update a record that is gone.
    EXPECT_EQ(f.FrameKontrol1->IslemID, -1);
}

// "Satırları Excel Aktar" from its key: the visible columns with their captions, texts as texts
// and amounts as numbers.
TEST_F(FaturaOdemeKomutTest, SatirlarExceleAktarilir) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString dosya = klasor.filePath(QStringLiteral("satırlar.xlsx"));
    OrtakIslemler::DisaAktarmaDosyasiSec = [&](QWidget*) { return dosya; };
    TScopeGuard geri([] { OrtakIslemler::DisaAktarmaDosyasiSec = nullptr; });
    TFatura& f = Ekran();
    // The lines are written straight into the calculation object, so the grid knows nothing of
    // them until Yenile() is called on its model. The total is 2 × 100 = 200 plus 18 percent,
    // which is 236.
    f.Hesap.Satirlar[0] = OrnekSatir(QStringLiteral("FKS18"), 2, 100, 18, QStringLiteral("Çay Bardağı"));
    f.Hesap.SatirHesapla(0, FaturaSatiri::grMiktar);
    f.Kalemler.grFaturaModel->Yenile();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Kalemler.grFatura->setFocus();
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_X, Qt::AltModifier);
    ASSERT_TRUE(QFileInfo::exists(dosya));
    const XlsxOkuyucu::TCalismaSayfasi sayfa = XlsxOkuyucu::IlkSayfayiOku(dosya);
    // Row 1 holds the captions and row 2 the one line of the document. Mapping values by caption
    // makes the checks independent of the order of the columns and of which ones are visible.
    QMap<QString, Variant> satir;
    for (int c = 1; c <= sayfa.SutunSayisi(); ++c)
        satir[sayfa.Hucre(1, c).toString()] = sayfa.Hucre(2, c);
    EXPECT_EQ(sayfa.SatirSayisi(), 2);
    EXPECT_EQ(satir.value(QStringLiteral("Stok Adı")).toString(), QStringLiteral("Çay Bardağı"));
    EXPECT_EQ(satir.value(QStringLiteral("Miktar")).toDouble(), 2.0);
    EXPECT_EQ(satir.value(QStringLiteral("Genel Toplam")).toDouble(), 236.0);
}

// "Fiyatları Güncelle" from its key: a line priced by the last purchase takes it again, a price
// typed by hand stays.
TEST_F(FaturaOdemeKomutTest, FiyatlariGuncelle) {
    // A purchase of the stock at 42, dated before the fixed day of the tests. Older movements of
    // the stock are deleted first, so this row is certain to be the last purchase.
    Calistir(Db(), {QStringLiteral("UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('FOP1', "
                                   "'Kalıp', 'ADET') MATCHING (STOK_KODU)"),
                    QStringLiteral("DELETE FROM ISLEMLER WHERE STOK_KOD = 'FOP1'"),
                    QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD, "
                                   "TARIH, GIREN_MIKTAR, BIRIM_FIYAT) VALUES (97001, 97001, 11, 3, 'FOP1', "
                                   "'2024-02-20', 1, 42)")});
    TFatura& f = Ekran(ftUretimRecetesi);
    ASSERT_TRUE(f.Komut.actFiyatlariGuncelle->isVisible());
    // The two lines differ in their price type. The first is marked with type 2, the last
    // purchase, and holds an outdated 10; the second keeps the default type and a price of 7.
    // After the command the first must be 42 and the second still 7.
    f.Hesap.Satirlar[0] = OrnekSatir(QStringLiteral("FOP1"), 2, 10, 18);
    f.Hesap.Satirlar[0].grFiyatTipi = 2;
    f.SatirEkle();
    f.Hesap.Satirlar[1] = OrnekSatir(QStringLiteral("FOP1"), 1, 7, 18);
    for (int i = 0; i < 2; ++i)
        f.Hesap.SatirHesapla(i, FaturaSatiri::grMiktar);
    // Checks the price lookup by itself first, so that a failure further down points to the
    // command or its key and not to the data.
    EXPECT_EQ(f.FiyatTuruneGoreFiyat(QStringLiteral("FOP1"), 2), Currency(42));
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Kalemler.grFatura->setFocus();
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirimFiyat, 42);
    EXPECT_EQ(f.Hesap.Satirlar[1].grBirimFiyat, 7);
}

// The document on the screen was saved meanwhile on another workstation: the screen's save is
// refused with its message and keeps what was typed; opened again it shows the other save and
// saves as usual.
TEST_F(FaturaOdemeKomutTest, BaskaIstasyondaKaydedilenBelgeninUzerineYazilmaz) {
    const int id = KayitliFatura(QStringLiteral("FOI-0001"));
    TFatura& f = Ekran();
    // The screen reads the document before the other save takes place. That order creates the
    // conflict: the screen goes on holding the time stamp of the older state.
    f.Ac(id, false, QString());
    {
        // The other workstation: the same document read, changed and saved.
        OrtakIslemler::TIslemListesiKaydi baslik;
        std::vector<OrtakIslemler::TIslemKaydi> satirlar;
        ASSERT_TRUE(OrtakIslemler::BelgeyiYukle(Db(), id, baslik, satirlar));
        TFaturaEkrani b = NakitSatis(QStringLiteral("FOI-0001"), QStringLiteral("FOC1"));
        b.aOdemeSekli = osAcikHesap;
        b.aKasaKodu.clear();
        // The id makes this save an update of the same document. OkunanSonKayit carries the stamp
        // that was just read, which is how the save engine can tell that nobody has written in
        // between, so this save goes through.
        b.IslemID = id;
        b.OkunanSonKayit = baslik.SON_OLUSTURMA;
        b.aAciklama = QStringLiteral("öteki istasyon");
        SayacServisi::TSayacServisi sayac(&Db());
        TTestKontrolOkuyucu okuyucu(Db());
        TSahteYevmiye yevmiye;
        FaturaKaydi::TFaturaKaydedici k(Db(), sayac, &yevmiye, okuyucu);
        FaturaKaydi::TKaydetSonucu sonuc;
        ASSERT_TRUE(k.Kaydet(b, false, false, &sonuc)) << sonuc.Hata.toStdString();
        fEkran.Al();
    }
    f.Bas.aAciklama->setFocus();
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral(" bu ekran"));
    const QString yazilan = f.Bas.aAciklama->EditText();
    // The yes agrees to overwriting the old record, so the refusal that follows can only come from
    // the comparison of the stamps and not from the user's answer.
    fEkran.Cevap = Kitaplik::dgEvet; // "ESKİ KAYIT DEĞİŞTİRİLİYOR"
    EXPECT_FALSE(f.Kaydet(false, true));
    const QStringList m = fEkran.Al();
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.last(), QStringLiteral("KAYIT YAPILAMADI ! | ") + OrtakIslemler::BelgeDegistirilmisMesaji());
    EXPECT_EQ(f.Bas.aAciklama->EditText(), yazilan);
    EXPECT_EQ(f.FrameKontrol1->IslemID, id);
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT ACIKLAMA FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
              QStringLiteral("öteki istasyon"));
    // The typed text is given up here: clearing the flag lets Ac load the document again without
    // asking, and with it the stamp of the other station's save.
    f.FrameKontrol1->SetModified(false);
    f.Ac(id, false, QString());
    EXPECT_EQ(f.Bas.aAciklama->EditText(), QStringLiteral("öteki istasyon"));
    f.Bas.aAciklama->setFocus();
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral(" 2"));
    // The second save follows without reopening. It works only if the screen takes over the stamp
    // written by its first save; with the old one it would refuse its own document.
    EXPECT_TRUE(f.Kaydet(false, false));
    EXPECT_TRUE(f.Kaydet(false, false)); // and again, over its own save
    EXPECT_EQ(f.Alt.aSonKayitEden->Caption(), QStringLiteral("Son Kayıt Eden: Ahmet Yılmaz"));
    EXPECT_TRUE(f.Alt.aSonKayitEden->isVisible());
    fEkran.Cevap = Kitaplik::dgTanimsiz;
    fEkran.Al();
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT ACIKLAMA FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
              QStringLiteral("öteki istasyon 2"));
}

// A new document over a saved one changed on the screen asks first, as over a new one; an unchanged
// one is left without a question.
TEST_F(FaturaOdemeKomutTest, DegisenKayitliBelgeYeniBelgedeSorulur) {
    const int id = KayitliFatura(QStringLiteral("FOD-0001"));
    TFatura& f = Ekran();
    f.Ac(id, false, QString());
    f.Bas.aAciklama->setFocus();
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral(" ek bilgi"));
    // With no as the answer, neither a new document nor opening the same one again may throw the
    // typed text away. With yes, opening discards it and loads the stored state, which counts as
    // unchanged, so the following new document asks nothing.
    fEkran.Cevap = Kitaplik::dgHayir;
    f.FrameKontrol1->Yeni();
    EXPECT_EQ(Mesajlar(),
              "KAYIT EDİLMEMİŞ | Ekrandaki bilgiyi kayıt etmediniz. Yinede devam etmek istiyormusunuz");
    EXPECT_EQ(f.FrameKontrol1->IslemID, id);
    EXPECT_TRUE(f.Bas.aAciklama->EditText().endsWith(QStringLiteral(" ek bilgi")));
    f.Ac(id, false, QString()); // asks again (answered Hayır: stays)
    fEkran.Cevap = Kitaplik::dgEvet;
    f.Ac(id, false, QString());
    fEkran.Al();
    f.FrameKontrol1->Yeni();
    EXPECT_EQ(Mesajlar(), "");
    EXPECT_EQ(f.FrameKontrol1->IslemID, -1);
}

// An e-archive invoice prints the integrator's PDF instead of a design (downloaded from the local
// DigitalPlanet stand-in, printed to a PDF file) and counts as printed; a refused download is told
// and prints and counts nothing. Save with setting 44 prints after the save, refused when the save
// stored nothing.
TEST_F(FaturaOdemeKomutTest, EArsivPdfVeKaydetYazdir) {
    SahteSoapSunucusu sunucu;
    // Answers are registered by operation name. The client first fetches a ticket and then the
    // invoice, so both need one, and the second can be exchanged later in the test to play a
    // failed download.
    sunucu.Yanit(
        "GetFormsAuthenticationTicket",
        "<GetFormsAuthenticationTicketResponse xmlns=\"http://tempuri.org/\"><GetFormsAuthentication"
        "TicketResult>BILET-1</GetFormsAuthenticationTicketResult></GetFormsAuthenticationTicketResponse>");
    // Wraps the given content in the reply of the invoice download. Both codes are 0 in the good
    // and in the failed reply, so the screen has to recognise the failure by the ServiceResult
    // inside.
    const auto cevap = [](const QByteArray& Ic) {
        return "<GetEArchiveInvoiceResponse xmlns=\"http://tempuri.org/\"><GetEArchiveInvoiceResult>" + Ic +
               "<StatusCode>0</StatusCode><ErrorCode>0</ErrorCode></GetEArchiveInvoiceResult>"
               "</GetEArchiveInvoiceResponse>";
    };
    // Draws a one-page PDF into memory. The inner block matters: the painter and the writer finish
    // the document when they are destroyed, so the bytes are complete before they are encoded for
    // the reply.
    QByteArray pdf;
    {
        QBuffer b(&pdf);
        b.open(QIODevice::WriteOnly);
        QPdfWriter w(&b);
        QPainter p(&w);
        p.drawText(QPoint(100, 100), QStringLiteral("E-ARŞİV FATURA"));
    }
    sunucu.Yanit("GetEArchiveInvoice", cevap("<ServiceResult>Successful</ServiceResult><ReturnValue>" +
                                             pdf.toBase64() + "</ReturnValue>"));
    QTemporaryDir gecici;
    // The old value is kept so that the guard can restore it. An empty one is treated as not set
    // and removed again, because setting it to an empty text would be a different state. The guard
    // runs before the temporary folder is deleted.
    const QByteArray eskiTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", gecici.path().toLocal8Bit());
    const QString cikti = gecici.filePath(QStringLiteral("yazici.pdf"));
    EntegratorBaglantisi::TEntegratorAdresleri a;
    a.DigitalPlanetUretim = QString::fromLatin1(sunucu.Adres(""));
    a.SertifikaDosyasi = sunucu.SertifikaDosyasi();
    TEntegratorGorunumleri gorunumler(a, false);
    gorunumler.AyarlariOku = [] {
        EntegratorBaglantisi::TEntegratorAyarlari s;
        s.ENTEGRATOR = EntegratorBaglantisi::EntegratorDigitalPlanet;
        s.ENTEGRATOR_FIRMA_KISA_KOD = QStringLiteral("FIRMA");
        return s;
    };
    TPDFYazdir_Sanal yazici;
    // Takes the place of the printer dialog: it sends the output to a PDF file and returns true as
    // if a printer had been chosen. The test can then open the file and see what was printed.
    yazici.YaziciSec = [&](report::Printer& Yazici, int) {
        Yazici.setPdfFile(cikti);
        return true;
    };
    gorunumler.Yazdir = [&](QIODevice& Akis) { return yazici.Stream(&Akis); };
    EBelgeGorunumleriAyarla(&gorunumler);
    TScopeGuard geri([&] {
        EBelgeGorunumleriAyarla(nullptr);
        if (eskiTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", eskiTmp);
    });
    const int id = KayitliFatura(QStringLiteral("FOE-0001"));
    // The profile and the UUID are written into the stored row before the screen opens it, since
    // the screen reads both while loading. The profile sends the print to the integrator's PDF,
    // and the UUID says which document to ask for.
    Calistir(Db(), {QStringLiteral("UPDATE ISLEMLISTE SET EFATURAPROFILI = 'EARSIV_KAGIT', UUID = "
                                   "'0a1b2c3d-0000-4000-8000-000000000001' WHERE ISLEM_ID = %1")
                        .arg(id)});
    TFatura& f = Ekran();
    f.Ac(id, false, QString());
    ASSERT_TRUE(f.EArsivProfiliMi());
    f.FrameKontrol1->Yazdir();
    EXPECT_EQ(Mesajlar(), "");
    // Two requests were made, the ticket and then the invoice, and the second must name the UUID
    // of this document. The page width of 595 points is the 210 mm of A4, as 210 / 25.4 × 72 is
    // about 595.3.
    ASSERT_EQ(sunucu.Istekler().size(), 2u);
    EXPECT_TRUE(
        sunucu.Istekler()[1].Body.contains("<ns1:Value>0a1b2c3d-0000-4000-8000-000000000001</ns1:Value>"));
    QPdfDocument basilan;
    ASSERT_EQ(basilan.load(cikti), QPdfDocument::Error::None);
    EXPECT_EQ(basilan.pageCount(), 1);
    EXPECT_NEAR(basilan.pagePointSize(0).width(), 595, 1) << "on A4";
    EXPECT_EQ(f.Alt.aYazdirmaSayisi->Caption(), QStringLiteral("1"));

    // The first output is deleted, so a file found after the failed download would prove that
    // something was printed.
    QFile::remove(cikti);
    sunucu.Yanit("GetEArchiveInvoice", cevap("<ServiceResult>Error</ServiceResult><ServiceResultDescription>"
                                             "Belge bulunamadı</ServiceResultDescription>"));
    f.FrameKontrol1->Yazdir();
    EXPECT_EQ(Mesajlar(), "DİKKAT ! | Belge bulunamadı");
    EXPECT_FALSE(QFile::exists(cikti));
    EXPECT_EQ(f.Alt.aYazdirmaSayisi->Caption(), QStringLiteral("1")) << "nothing printed, nothing counted";

    Ayarlar().Degerler[QStringLiteral("KAYDET_YAZDIR")] = true;
    TFatura& y = Ekran();
    int kaydet = 0;
    // The handler counts the call but stores nothing, so the document still has no id when the
    // print that follows the save begins. The print is therefore refused, as for any unsaved
    // document.
    y.FrameKontrol1->OnKaydet = [&](QObject*, bool& Farkli) {
        EXPECT_FALSE(Farkli);
        ++kaydet;
    };
    y.FrameKontrol1->Kayit();
    EXPECT_EQ(kaydet, 1);
    EXPECT_EQ(Mesajlar(), "DİKKAT ! | KAYIT EDİLMEMİŞ! Yazdırma işlemi yapamazsınız.");
}

// The instalment command: nothing for a new document; for a saved one the wizard opens with the
// account, the lines' grand totals and the document's number and date.
TEST_F(FaturaOdemeKomutTest, TaksitKomutu) {
    TFatura& f = Ekran();
    f.FrameKontrol1->Taksit();
    EXPECT_FALSE(Taksitlendir_SanalOrnegi()->isVisible());
    const int id = KayitliFatura(QStringLiteral("FOK-0001"));
    f.Ac(id, false, QString());
    TTaksitBilgileriOku oku;
    // Registered before the command, because the command does not return while the wizard is open.
    // The function runs inside the modal loop, copies what it needs and closes the wizard; without
    // that click the test would wait for ever.
    TestSupport::modalIcinde([&] {
        TTaksitlendir_Sanal* t = Taksitlendir_SanalOrnegi();
        oku.Bilgi = t->Bilgiler();
        oku.Gorunur = t->isVisible();
        t->btnKapat->click();
    });
    f.FrameKontrol1->Taksit();
    EXPECT_TRUE(oku.Gorunur);
    EXPECT_EQ(oku.Bilgi.aCariKodu, QStringLiteral("FOC1"));
    EXPECT_EQ(oku.Bilgi.aBelgeTutari, Currency(118));
    EXPECT_EQ(oku.Bilgi.aBelgeNo, QStringLiteral("FOK-0001"));
    EXPECT_EQ(oku.Bilgi.Taksitlendirelen_IslemID, id);
    // The dates are compared as day numbers counted from 30.12.1899. 45352 is 01.03.2024, the date
    // of the document, and 45382 is 30 days later, 31.03.2024, the proposed first instalment.
    EXPECT_EQ(double(oku.Bilgi.aBelgeTarihi), 45352.0);
    EXPECT_EQ(double(oku.Bilgi.aIlkTaksitTarihi), 45382.0);
    EXPECT_FALSE(Taksitlendir_SanalOrnegi()->isVisible());
}

// "&Senet Olarak Yazdır": one note per plan row with the payer from the account card and the
// amount in words, shown on the design "Alınan Senet Yazdır".
TEST_F(FaturaOdemeKomutTest, SenetOlarakYazdir) {
    Calistir(Db(), {QStringLiteral("UPDATE CARI SET ADRES1 = 'Çarşı Cd.', ADRES2 = 'No 3', ADRES_ILILCE = "
                                   "'Merkez/Çorum', IS_TELEFONU1 = '2121', CEP_TELEFONU1 = '5322', "
                                   "VERGI_NO_TCNO = '1112223334' WHERE KODU = 'FOC1'")});
    VeriTasarimi::TVeriTAsarimi tasarim;
    tasarim.SetDefaultDatabase(&Db());
    auto ortak = std::make_unique<OrtakIslemler::TOrtak>(&tasarim, nullptr);
    OrtakIslemler::Ortak = ortak.get();
    QStringList gosterilen;
    // Called in place of showing the report, so no preview is needed. The test looks at the data
    // prepared for the design and at how often the report was shown.
    OrtakIslemler::RaporGosterKancasi = [&](report::Report&) { gosterilen << QStringLiteral("gösterildi"); };
    TScopeGuard birak([&] {
        OrtakIslemler::RaporGosterKancasi = nullptr;
        OrtakIslemler::Ortak = nullptr;
        ortak.reset();
        tasarim.SetDefaultDatabase(nullptr);
    });
    TTaksitlendir_Sanal* t = Taksitlendir_SanalOrnegi();
    // The notes are made from the rows of the plan, so the plan has to be worked out before
    // printing. 1000 in 2 instalments gives two rows of 500.
    t->Hazirla(QStringLiteral("FOC1"), QString(), 1, 0, 0, Currency(1000), QStringLiteral("S-1"),
               EncodeDate(2024, 3, 1), 5);
    t->aTaksitSayisi->SetEditValue(2);
    t->OtomatikTaksitBasildi();
    t->SenetYazdirBasildi();
    TMemData& m = ortak->Raporlar.RaporMemBelge;
    ASSERT_EQ(m.RecordCount(), 2);
    m.First();
    EXPECT_EQ(m.FieldByName(QStringLiteral("SenetNo"))->AsString(), QStringLiteral("1"));
    EXPECT_EQ(m.FieldByName(QStringLiteral("Tutar"))->AsCurrency(), Currency(500));
    EXPECT_EQ(m.FieldByName(QStringLiteral("OdeyecekUnvan"))->AsString(), QStringLiteral("ODEME TİCARET"));
    // The address is put together from the three address fields of the card, and the telephone
    // from the work and the mobile number, each joined by one space.
    EXPECT_EQ(m.FieldByName(QStringLiteral("OdeyecekAdres"))->AsString(),
              QStringLiteral("Çarşı Cd. No 3 Merkez/Çorum"));
    EXPECT_EQ(m.FieldByName(QStringLiteral("OdeyecekTelefon"))->AsString(), QStringLiteral("2121 5322"));
    EXPECT_TRUE(m.FieldByName(QStringLiteral("Yaziyla"))->AsString().startsWith(QStringLiteral("BeşYüz")))
        << m.FieldByName(QStringLiteral("Yaziyla"))->AsString().toStdString();
    // Two notes, but one report: both are rows of the same data set and are shown together.
    EXPECT_EQ(gosterilen.size(), 1);
}

// The statements' opener as the main window answers it, recorded.
struct TEkstreAcici final : OrtakIslemler::TBelgeEkranlariArayuzu {
    // Belongs to the test, which must keep the list alive longer than this object. The constructor
    // registers the object as the current opener, so creating it is enough to receive the calls.
    QStringList& Acilan;
    // When set, opening an account's statement throws before anything is recorded, to show how the
    // screen deals with a failing opener.
    bool Hata = false;
    explicit TEkstreAcici(QStringList& A) : Acilan(A) { OrtakIslemler::BelgeEkranlariAyarla(this); }
    // Withdraws only if this object is still the registered one, so that it does not remove an
    // opener that was installed after it.
    ~TEkstreAcici() override {
        if (&OrtakIslemler::BelgeEkranlari() == this) OrtakIslemler::BelgeEkranlariAyarla(nullptr);
    }
    void CariHareketleriAc(const QString& K) override {
        if (Hata) throw std::runtime_error("Ekstre açılamadı.");
        Acilan << QStringLiteral("cari ") + K;
    }
    void CariDetayliHareketleriAc(const QString& K) override { Acilan << QStringLiteral("detaylı ") + K; }
    void StokHareketleriAc(const QString& S, const QString& K) override {
        Acilan << QStringLiteral("stok ") + S + u'/' + K;
    }
};

// The command objects that open other screens: the linked documents only of a saved document
// (the dialog itself), the statements with the document's account, the stock movements of the
// focused line.
TEST_F(FaturaOdemeKomutTest, DigerIslemlerAcicilari) {
    QStringList acilan;
    TEkstreAcici ekstre(acilan);
    TFatura& f = Ekran();
    f.Komut.actBagliBelgeleriGoster->trigger();
    EXPECT_EQ(Mesajlar(), "DİKKAT ! | Sadece kayıtlı işlemlerde bağlı belgeler görüntülenebilir. Öncelikle "
                          "kayıt işlemi yapınız.");
    // A dispatch note turned into the invoice: the invoice's linked documents list it.
    const int id = KayitliFatura(QStringLiteral("FOB-0001"));
    // ENTEGRE_ID holds the id of the invoice, and this is what links the dispatch note to it. The
    // dialog has to find the note through that field.
    Calistir(Db(), {QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, BELGE_NO, ENTEGRE_ID, "
                                   "TARIH) VALUES (987001, 22, 'FOB-I1', %1, "
                                   "'2024-03-01')")
                        .arg(id)});
    f.Ac(id, false, QString());
    f.Kalemler.grFatura->setCurrentIndex(f.Kalemler.grFaturaModel->index(0, 0));
    QStringList bagli;
    bool goruldu = false;
    TestSupport::modalIcinde([&] {
        TBagli_Belgeler_Listesi* d = Bagli_Belgeler_ListesiOrnegi();
        goruldu = d->isVisible();
        TcxGridTableView* g = d->grBagliBelgeler;
        // The grid names its columns after itself followed by the field, so the name is built from
        // both. If the column is not found the list stays empty and the comparison fails. The
        // dialog is closed at the end so that the command can return.
        TcxGridColumn* no = g->ColumnByName(g->objectName() + QStringLiteral("BELGE_NO"));
        for (int i = 0; no && i < g->RecordCount(); ++i)
            bagli << g->Value(i, no->Index()).toString().trimmed();
        d->reject();
    });
    f.Komut.actBagliBelgeleriGoster->trigger();
    EXPECT_TRUE(goruldu);
    EXPECT_EQ(bagli, QStringList{QStringLiteral("FOB-I1")});
    // Triggered in the order of the expected list. The first two pass on the account of the
    // document, the third the stock of the focused line with the account, and the last the stock
    // alone, which shows as an empty part after the slash.
    for (QAction* a : {f.Komut.actCariHareketler, f.Komut.actCariDetayliHareketler,
                       f.Komut.actStok_Hareketleri_Cari, f.Komut.actStok_Hareketleri_Stok})
        a->trigger();
    EXPECT_EQ(acilan, (QStringList{QStringLiteral("cari FOC1"), QStringLiteral("detaylı FOC1"),
                                   QStringLiteral("stok FKS18/FOC1"), QStringLiteral("stok FKS18/")}));
    // An opener's failure is told and goes no further.
    ekstre.Hata = true;
    // An exception must not leave a Qt slot and pass through the event loop, so the command has to
    // catch it and show its text as a message.
    EXPECT_NO_THROW(f.Komut.actCariHareketler->trigger());
    EXPECT_EQ(Mesajlar(), "HATA | Ekstre açılamadı.");
}

// "Sipariş'den Aktar": the picker is told the order lines already on the document; a chosen line
// comes with its remaining quantity, price, discounts and row id; the order's due days are asked.
TEST_F(FaturaOdemeKomutTest, SiparistenAktar) {
    QList<QStringList> onceden;
    QList<int> turler;
    // Prepares one opening of the picker: it checks the account, notes what the picker was told
    // and closes it without a choice. It serves a single opening, so it is called again before
    // each trigger.
    const auto secimiGor = [&] {
        TestSupport::modalIcinde([&] {
            TSiparisler_Secim_Listesi_Sanal* d = Siparisler_Secim_Listesi_SanalOrnegi();
            EXPECT_EQ(d->AcilanCariKodu, QStringLiteral("FOC1"));
            turler << d->AcilanIslemKod;
            onceden << d->OncedenSecilenlerListesi;
            d->reject();
        });
    };
    Calistir(Db(), {QStringLiteral("UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('FOS1', "
                                   "'Sipariş Malı', 'ADET') MATCHING (STOK_KODU)")});
    // A received-order document takes no order lines; a sales invoice without an account is told.
    Ekran(ftSiparisAlinan).Islem_SiparisSatirAktarGerceklestir();
    // The list is filled only from inside the picker, so an empty one proves that it was not
    // opened, first for the wrong kind of document and then for a missing account.
    EXPECT_TRUE(turler.isEmpty());
    TFatura& f = Ekran();
    f.Komut.ActSiparistenAktar->trigger();
    EXPECT_EQ(Mesajlar(), "DİKKAT ! | Lütfen Önce Cari Hesap Seçimi Yapınız.");
    EXPECT_TRUE(turler.isEmpty());
    f.Bas.aCariKodu_BH->SetEditText(QStringLiteral("FOC1"));
    secimiGor();
    f.Komut.ActSiparistenAktar->trigger();
    EXPECT_EQ(turler, QList<int>{17});

    FaturaEkrani::TSiparisKaydi k;
    k.SatirID = 555;
    k.StokKodu = QStringLiteral("FOS1");
    k.FiyatTL = 20;
    k.KalanMiktar = 3;
    k.IskOrani[0] = Currency(10);
    k.SatirAciklamasi = QStringLiteral("ilk sevk");
    k.VadeGun = 30;
    FaturaEkrani::TSiparisKaydi bos; // no row id: passed over
    FaturaEkrani::TSiparisKaydi sifir = k;
    sifir.SatirID = 556;
    sifir.KalanMiktar = 0;
    // Three cases in one call: a record without a row id, which is passed over; a normal order
    // line; and one with its own id and nothing left to deliver, which is still added with
    // quantity 0.
    const std::vector<FaturaEkrani::TSiparisKaydi> secilecek{bos, k, sifir};
    fEkran.Cevap = Kitaplik::dgEvet;
    f.SecilenSiparisSatirlariniEkle(secilecek);
    EXPECT_EQ(Mesajlar(),
              "DİKKAT | Ekranda 0 gün vade değeri girilmiş olduğu halde, seçmiş olduğunuz siparişa "
              "ait vade 30 günlüktür.\r\rSeçimtiğiniz siparişin vadesini kullanmak ister misiniz ?");
    EXPECT_EQ(f.Bas.aVadeGunSayisi->EditValue().toInt(), 30);
    ASSERT_EQ(f.SatirSayisi(), 3) << "the two order lines came after the empty line";
    f.Kalemler.grFatura->setCurrentIndex(f.Kalemler.grFaturaModel->index(1, 0));
    secimiGor();
    f.Komut.ActSiparistenAktar->trigger(); // the empty line goes
    ASSERT_EQ(f.SatirSayisi(), 2);
    // The carried line has moved up to row 0 now that the empty one is gone. 3 × 20 = 60 less 10
    // percent gives 54.
    const auto& s = f.Hesap.Satirlar[0];
    EXPECT_EQ(s.grStokAdi, QStringLiteral("Sipariş Malı"));
    EXPECT_EQ(s.grMiktar, 3);
    EXPECT_EQ(s.grBirimFiyat, 20);
    EXPECT_EQ(s.grIskOran[0], Currency(10));
    EXPECT_EQ(s.grAciklama, QStringLiteral("ilk sevk"));
    EXPECT_EQ(s.grAraToplam, Currency(54));
    // The row ids and the carried quantities are kept in lists beside the lines and are matched by
    // position. Removing the empty line has to shift them too, or 555 would no longer stand beside
    // its own stock.
    EXPECT_EQ(f.grFaturaSatirID[0], 555);
    EXPECT_EQ(f.grAktarilanMiktar[0], 3);
    EXPECT_EQ(f.Hesap.Satirlar[1].grMiktar, 0);
    EXPECT_EQ(f.Hesap.Satirlar[1].grAraToplam, Currency()) << "a line of nothing left is not calculated";
    // Taken again: the picker hears of the lines already carried over.
    secimiGor();
    f.Komut.ActSiparistenAktar->trigger();
    // The line with nothing left is reported as well, because the picker is told row ids and not
    // quantities.
    EXPECT_EQ(onceden.last(), (QStringList{QStringLiteral("555"), QStringLiteral("556")}));
}

// "Sipariş'den Aktar" through the picker on a received order written by a real save: "Tümünü
// &Aktar" brings its open line with the order's row id and quantity.
TEST_F(FaturaOdemeKomutTest, SiparistenAktarSeciciIle) {
    TFaturaEkrani o = NakitSatis(QStringLiteral("FOS-0001"), QStringLiteral("FOC1"));
    // The kind is set before the save, so the sample is stored as a received order. Changing the
    // quantity to 10 calls for a new calculation, or the stored totals would still be those of the
    // sample.
    o.Tip = ftSiparisAlinan;
    o.aOdemeSekli = osAcikHesap;
    o.aKasaKodu.clear();
    o.Hesap.Satirlar[0].grMiktar = 10;
    SatirlariHesapla(o);
    SayacServisi::TSayacServisi sayac(&Db());
    TTestKontrolOkuyucu okuyucu(Db());
    TSahteYevmiye yevmiye;
    FaturaKaydi::TFaturaKaydedici k(Db(), sayac, &yevmiye, okuyucu);
    ASSERT_TRUE(k.Kaydet(o, false, false));
    // The save has filled in the id of the stored row. The invoice must carry exactly this id,
    // since it is the link back to the order line.
    const int siparisSatiri = o.grFaturaSatirID[0];
    ASSERT_GT(siparisSatiri, 0);
    TFatura& f = Ekran();
    f.Bas.aCariKodu_BH->SetEditText(QStringLiteral("FOC1"));
    // Starts at -1, so a picker that never opened can be told from one that opened with an empty
    // list.
    int sunulan = -1;
    TestSupport::modalIcinde([&] {
        TSiparisler_Secim_Listesi_Sanal* d = Siparisler_Secim_Listesi_SanalOrnegi();
        sunulan = d->grSiparisListesi->RecordCount();
        d->Aktar(true);
    });
    fEkran.Cevap = Kitaplik::dgHayir;
    f.Komut.ActSiparistenAktar->trigger();
    EXPECT_EQ(sunulan, 1);
    ASSERT_EQ(f.SatirSayisi(), 1);
    EXPECT_EQ(f.grFaturaSatirID[0], siparisSatiri);
    EXPECT_EQ(f.Hesap.Satirlar[0].grStokKodu, QStringLiteral("FKS18"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grMiktar, 10);
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirimFiyat, 100);
    // 10 × 100. The line stands at row 0 and is the only one, so the empty line of the new invoice
    // has been replaced and not kept above it.
    EXPECT_EQ(f.Hesap.Satirlar[0].grAraToplam, Currency(1000));
}

// The price menu's last prices: the last sale of the stock fills the focused line's unit price and
// the line is recalculated; a stock never bought gets 0.
TEST_F(FaturaOdemeKomutTest, SonFiyatMenusu) {
    // This saved invoice is the last sale and sold the stock at 100. The typed price of 7 differs
    // from it, so a menu item that does nothing cannot pass.
    KayitliFatura(QStringLiteral("FOP-0001"));
    TFatura& f = Ekran();
    f.Hesap.Satirlar[0].grStokKodu = QStringLiteral("FKS18");
    f.Hesap.Satirlar[0].grMiktar = 2;
    f.Hesap.Satirlar[0].grBirimFiyat = 7;
    f.Kalemler.grFatura->setCurrentIndex(f.Kalemler.grFaturaModel->index(0, 0));
    // Finds a menu item by its visible text and triggers it. The comma expression returns true
    // after the trigger, and false means that there is no such item.
    auto menu = [&](const QString& Ad) {
        for (QAction* a : f.Komut.PopFiyatBilgisi->actions())
            if (a->text() == Ad) return a->trigger(), true;
        return false;
    };
    ASSERT_TRUE(menu(QStringLiteral("TL - Son Satış Fiyatı")));
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirimFiyat, 100);
    EXPECT_EQ(f.Hesap.Satirlar[0].grAraToplam, Currency(200));
    // There is no purchase of this stock. The item still writes its result, so the 100 is replaced
    // by 0 and the subtotal falls from 200 to 0.
    ASSERT_TRUE(menu(QStringLiteral("TL - Son Alış Fiyatı")));
    EXPECT_EQ(f.Hesap.Satirlar[0].grBirimFiyat, 0);
    EXPECT_EQ(f.Hesap.Satirlar[0].grAraToplam, Currency());
    for (const char* ad : {"Döviz - Son Alış Fiyatı", "Döviz - Son Satış Fiyatı"})
        EXPECT_TRUE(menu(QString::fromUtf8(ad)));
}

// The wizard: 1 000 in 3 shows 333,33 / 333,33 / 333,34, saving twice stores one plan; a hand
// edit is booked as shown; a table that no longer adds up is refused.
TEST_F(FaturaOdemeKomutTest, TaksitPlaniGosterilirVeBirKezSaklanir) {
    const int id = KayitliFatura(QStringLiteral("FOT-0001"));
    TTaksitlendir_Sanal* t = Taksitlendir_SanalOrnegi();
    t->Hazirla(QStringLiteral("FOC1"), QString(), 1, 0, 0, Currency(1000), QStringLiteral("FOT-0001"),
               EncodeDate(2024, 3, 1), id);
    t->show();
    t->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t));
    EXPECT_EQ(t->aUnvan->Caption(), QStringLiteral("ODEME TİCARET"));
    Tuslar(t->aTaksitSayisi, QStringLiteral("3"));
    Bas(t->btnOtomatik);
    // Reads the table as the user sees it: number, date and amount as text, in Turkish notation.
    auto tablo = [&] {
        QStringList r;
        for (int i = 0; i < t->grTaksitler->rowCount(); ++i)
            r << t->grTaksitler->item(i, 0)->text() + u'|' + t->grTaksitler->item(i, 1)->text() + u'|' +
                     t->grTaksitler->item(i, 2)->text();
        return r;
    };
    // A third of 1000 is rounded to 333,33, and the last instalment takes the remaining 0,01 so
    // that the sum is exact. The dates go month by month: 31.03 becomes 30.04 because April is
    // shorter, and the third is 30.05, a month after the second.
    EXPECT_EQ(tablo(),
              (QStringList{QStringLiteral("1|31.03.2024|333,33"), QStringLiteral("2|30.04.2024|333,33"),
                           QStringLiteral("3|30.05.2024|333,34")}));
    EXPECT_TRUE(t->aOdenecek->text().contains(QStringLiteral("1.000,00")));
    // The plan rows carry the invoice's id in KOD3 and the instalment number in KOD2. Debits and
    // credits are summed per instalment and must be equal. A plan stored twice would show here as
    // doubled sums, since both copies fall into the same group.
    const QString plan =
        QStringLiteral(
            "SELECT L.KOD2, L.TUTAR, SUM(H.BORC), SUM(H.ALACAK) FROM ISLEMLISTE L JOIN ISLEMLER H ON "
            "H.ISLEM_ID = L.ISLEM_ID WHERE L.ISLEM_KODU = 59 AND L.KOD3 = '%1' GROUP BY L.KOD2, "
            "L.TUTAR ORDER BY L.KOD2")
            .arg(id);
    Bas(t->btnKaydet);
    Bas(t->btnKaydet);
    EXPECT_EQ(Sql(plan), "1|333,33|333,33|333,33\n2|333,33|333,33|333,33\n3|333,34|333,34|333,34");
    // A hand edit of the table is kept.
    t->grTaksitler->item(0, 2)->setText(QStringLiteral("300,00"));
    // 300 + 333,33 + 366,67 is again 1000, so the edited plan is accepted and replaces the stored
    // one. With 100 in the first row the sum is 800, which is refused.
    t->grTaksitler->item(2, 2)->setText(QStringLiteral("366,67"));
    EXPECT_TRUE(t->TamamBasildi());
    EXPECT_EQ(Sql(plan), "1|300|300|300\n2|333,33|333,33|333,33\n3|366,67|366,67|366,67");
    // One that does not add up is refused and leaves the stored plan.
    t->grTaksitler->item(0, 2)->setText(QStringLiteral("100,00"));
    fEkran.Al();
    EXPECT_FALSE(t->TamamBasildi());
    EXPECT_EQ(fEkran.Al().size(), 1);
    // The stored plan is still the former one, so the sum is checked before the old rows are
    // deleted.
    EXPECT_EQ(Sql(plan), "1|300|300|300\n2|333,33|333,33|333,33\n3|366,67|366,67|366,67");
    // The wizard is one shared instance, and other cases expect it to be hidden when they start.
    t->hide();
}

// A plan with a down payment: the 100 gets its own first row, and the remaining 900 is split into
// three of 300, which makes four rows. The down payment cannot be edited in the table, while the
// instalments can.
TEST_F(FaturaOdemeKomutTest, PesinatSatiriDuzenlenmez) {
    TTaksitlendir_Sanal* t = Taksitlendir_SanalOrnegi();
    t->Hazirla(QStringLiteral("FOC1"), QString(), 1, 0, 0, Currency(1000), QStringLiteral("X"),
               EncodeDate(2024, 1, 31), 1);
    t->aPesinatTutari->SetEditValue(Currency(100));
    t->aTaksitSayisi->SetEditValue(3);
    // The first date is set to the end of January to test the short month: a month later is
    // 29.02.2024, the last day of February in a leap year, and not a day in March.
    t->aIlkTaksitTarihi->SetDate(EncodeDate(2024, 1, 31));
    t->OtomatikTaksitBasildi();
    ASSERT_EQ(t->grTaksitler->rowCount(), 4);
    EXPECT_EQ(t->grTaksitler->item(0, 0)->text(), QStringLiteral("Peşinat"));
    EXPECT_FALSE(t->grTaksitler->item(0, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(t->grTaksitler->item(1, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(t->grTaksitler->item(2, 1)->text(), QStringLiteral("29.02.2024"));
    EXPECT_EQ(t->grTaksitler->item(3, 2)->text(), QStringLiteral("300,00"));
    // The day step shows only for a daily plan.
    EXPECT_TRUE(t->aGunPeryodu->isHidden());
    t->aTaksitPeryodu->SetItemIndex(Taksitlendirme::tpGunluk);
    EXPECT_FALSE(t->aGunPeryodu->isHidden());
    fEkran.Cevap = Kitaplik::dgEvet;
    // Clears the table after its question is answered with yes.
    t->MenuDugme1Basildi();
    EXPECT_EQ(t->grTaksitler->rowCount(), 0);
}

// After the save: the send dialog hands the document's UUID, its account's e-mail address and
// its profile to the e-invoice side and returns the number the integrator gave; a failure is told
// and the dialog stays until it is closed.
TEST_F(FaturaOdemeKomutTest, GonderimDiyalogu) {
    // Takes the place of the e-invoice side: it notes what it was asked to send and returns the
    // prepared answer, so the test decides between success and failure.
    struct TSahteGonderici final : IEBelgeGonderici {
        QStringList Istekler;
        EntegratorBaglantisi::TBasitSonuc Cevap;
        EntegratorBaglantisi::TBasitSonuc Gonder(const QString& U, const QString& E,
                                                 const QString& P) override {
            Istekler << U + u'|' + E + u'|' + P;
            return Cevap;
        }
    } gonderici;
    EBelgeGondericiAyarla(&gonderici);
    TScopeGuard geri([] { EBelgeGondericiAyarla(nullptr); });
    TFaturaEkrani b = NakitSatis(QStringLiteral("FOG-0001"), QStringLiteral("FOC1"));
    b.aUUID = QStringLiteral("5f0c2a4e-1d2b-4c3d-9e8f-0a1b2c3d4e5f");
    b.aFaturaProfili = QStringLiteral("EARSIV_MAIL");
    b.CariKaydi.Eposta = QStringLiteral("muhasebe@ornek.com.tr");
    TEFaturaGonder_Sanal* d = EFaturaGonder_SanalOrnegi();
    // Queued before the dialog opens and run by its modal loop. After a failure the dialog stays
    // open, so it is closed here; otherwise EBelgeGonder would not return. After a success it has
    // already closed itself.
    auto gonder = [d] {
        QTimer::singleShot(0, d, [d] {
            d->btnGonder->setFocus();
            QTest::keyClick(d->btnGonder, Qt::Key_Space);
            if (d->isVisible()) d->btnKapat->click();
        });
    };
    gonderici.Cevap.Basarili = false;
    gonderici.Cevap.HataMesaji = QStringLiteral("Belge şema kontrolünden geçemedi.");
    // Starts with a value so that the failed attempt can show that it leaves the number untouched.
    // Only a successful one may replace it.
    QString no = QStringLiteral("eski");
    gonder();
    EXPECT_FALSE(EBelgeGonder(b, no));
    EXPECT_EQ(Mesajlar(), "GÖNDERİLEMEDİ ! | Belge şema kontrolünden geçemedi.");
    EXPECT_EQ(no, QStringLiteral("eski"));
    gonderici.Cevap.Basarili = true;
    gonderici.Cevap.InvoiceID = QStringLiteral("EAR2024000000007");
    gonder();
    EXPECT_TRUE(EBelgeGonder(b, no));
    EXPECT_EQ(no, QStringLiteral("EAR2024000000007"));
    EXPECT_EQ(gonderici.Istekler.last(),
              QStringLiteral("5f0c2a4e-1d2b-4c3d-9e8f-0a1b2c3d4e5f|muhasebe@ornek.com.tr|EARSIV_MAIL"));
    EXPECT_FALSE(d->isVisible());
}

// The dialog's face follows the profile; F2 sends, Esc leaves the draft for later, and an electronic
// e-archive invoice without an address is never sent.
TEST_F(FaturaOdemeKomutTest, GonderimDiyaloguProfileGore) {
    struct TSahteGonderici final : IEBelgeGonderici {
        int Istek = 0;
        EntegratorBaglantisi::TBasitSonuc Gonder(const QString&, const QString&, const QString&) override {
            ++Istek;
            EntegratorBaglantisi::TBasitSonuc s;
            s.Basarili = true;
            s.InvoiceID = QStringLiteral("FKE2024000000001");
            return s;
        }
    } gonderici;
    EBelgeGondericiAyarla(&gonderici);
    TScopeGuard geri([] { EBelgeGondericiAyarla(nullptr); });
    TEFaturaGonder_Sanal* d = EFaturaGonder_SanalOrnegi();
    const QString uuid = QStringLiteral("5f0c2a4e-1d2b-4c3d-9e8f-0a1b2c3d4e60");
    // Plays one key to the open dialog. The visibility of the address field can be read only while
    // the dialog is up, so it is copied through the pointer, which must stay valid until Excecute
    // returns. A dialog that is still open after the key is closed.
    auto tusla = [d](Qt::Key Tus, bool* MailGorunur = nullptr) {
        QTimer::singleShot(0, d, [d, Tus, MailGorunur] {
            if (MailGorunur) *MailGorunur = d->aGonderilecekMail->isVisible();
            QTest::keyClick(d, Tus);
            if (d->isVisible()) d->close();
        });
    };
    EXPECT_EQ(d->windowTitle(), QStringLiteral("E-Fatura / E-Arşiv  Gönder"));
    EXPECT_EQ(d->btnGonder->text(), QStringLiteral("F2 - Şimdi Gönder"));
    EXPECT_EQ(d->btnKapat->text(), QStringLiteral("Esc - Sonra Gönder"));

    // A commercial invoice: no address field even with an address given; Esc sends nothing.
    bool mail = true;
    tusla(Qt::Key_Escape, &mail);
    EXPECT_FALSE(d->Excecute(uuid, QStringLiteral("a@b.com.tr"), QStringLiteral("TICARIFATURA")));
    EXPECT_FALSE(mail);
    EXPECT_EQ(d->aFaturaProfili->Properties()->GetDisplayText(d->aFaturaProfili->EditValue()),
              QStringLiteral("E-Fatura Ticari"));
    EXPECT_EQ(gonderici.Istek, 0);
    EXPECT_FALSE(d->isVisible());

    // Electronic e-archive without an address: warned, nothing sent, false.
    tusla(Qt::Key_F2, &mail);
    // Two spaces count as no address. The profile sends by e-mail, so the request must not go out
    // at all: the counter stays at 0 and the user gets the warning.
    EXPECT_FALSE(d->Excecute(uuid, QStringLiteral("  "), QStringLiteral("EARSIV_MAIL")));
    EXPECT_TRUE(mail);
    EXPECT_EQ(gonderici.Istek, 0);
    EXPECT_NE(Mesajlar().find("DİKKAT ! | E-Posta adresi olmadığı için"), std::string::npos) << Mesajlar();
    EXPECT_FALSE(d->isVisible());

    // F2 sends, the number comes back and the dialog closes by itself.
    tusla(Qt::Key_F2);
    EXPECT_TRUE(d->Excecute(uuid, QStringLiteral("a@b.com.tr"), QStringLiteral("EARSIV_MAIL")));
    EXPECT_EQ(gonderici.Istek, 1);
    EXPECT_EQ(d->FaturaNo, QStringLiteral("FKE2024000000001"));
    EXPECT_FALSE(d->isVisible());
    // The sign shown while sending must be taken away again, otherwise it would still be there
    // when the shared dialog is opened for the next document.
    EXPECT_FALSE(d->aBekle->isVisible());
}

} // namespace
