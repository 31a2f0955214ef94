// The document list screens on documents written by real saves: the sales list's period and its
// cancel command, the invoice list's bulk delete refused without the delete right of the invoice
// screen (and done with it), the conversion wizard's candidates and ticks, the quick-sale scan, the
// special-code captions and the working period of the lists, the sales notes' joint sort and the
// lists' help videos.
#include "modules/documents/screens/BelgeListeEkranlari.h"
#include "modules/common/screens/BazIslem.h"
#include "modules/documents/screens/BelgeListeDiyaloglari.h"
#include "modules/documents/screens/BelgeListeSiparis.h"

#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/FaturaKaydi.h"
#include "modules/documents/screens/Frame_Fatura.h"
#include "modules/documents/screens/Frame_FaturaHostlari.h"
#include "platform/os/SettingsStore.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/FindPanel.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/modules/documents/SahteYevmiye.h"
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/GridYazdir.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>

using namespace BelgeTest;

namespace {

// Each case writes its documents with the real saver, opens a list or wizard on them, prepares it,
// and compares three things: the grid, the message boxes caught by fEkran, and the rows left in
// the database. The session, the data design, the screen interface and the rights are
// process-wide, so SetUp points them at this case and TearDown puts them back. A case that changes
// a further global has to undo it itself.
class BelgeListeEkranlari : public TBelgeTesti {
protected:
    // Its documents and cards carry fixed numbers and keys: each case on its own database.
    BelgeListeEkranlari() { fKendiKopyasi = true; }
    // The base SetUp runs first because every later step needs Db(). The saver comes last, since
    // it is built on the counter service and the control reader created just before it.
    void SetUp() override {
        TBelgeTesti::SetUp();
        // Screens find their company database through the session and get no database argument, so
        // without this line the lists would have nothing to query.
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
        // The lists' links run on the firm-year design.
        static VeriTasarimi::TVeriTAsarimi* tasarim = [] {
            // This initializer runs once, at the first SetUp of the process. The design is then
            // kept for the whole run, and later cases merely point the same object at their own
            // database.
            auto* t = new VeriTasarimi::TVeriTAsarimi;
            t->Tablolar().LoadFromFile(TestSupport::sourceDir() +
                                       QStringLiteral("/data/tasarim/FirmaYili.xml"));
            return t;
        }();
        tasarim->SetDefaultDatabase(&Db());
        // The old default has to be read before the next line overwrites it; in the other order
        // TearDown would restore the test's own design.
        fEskiTasarim = VeriTasarimi::VarsayilanVeriTasarimi;
        VeriTasarimi::VarsayilanVeriTasarimi = tasarim;
        Kitaplik::EkranArayuzunuAyarla(&fEkran);
        // Questions asked through fEkran get yes as their answer, so cancelling and deleting run
        // to the end without a user. The texts are recorded and checked afterwards.
        fEkran.Cevap = Kitaplik::dgEvet;
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        fOkuyucu = std::make_unique<TTestKontrolOkuyucu>(Db());
        fKaydedici = std::make_unique<FaturaKaydi::TFaturaKaydedici>(Db(), *fSayac, &fYevmiye, *fOkuyucu);
    }
    // Teardown goes in reverse: the saver goes before the reader and the counter it was built on,
    // and the globals let go of this case's objects before the base class closes the case.
    void TearDown() override {
        fKaydedici.reset();
        fOkuyucu.reset();
        fSayac.reset();
        // Rights are global as well. Clearing the flag, the screens and the entries here keeps the
        // delete right set up by one case from deciding what another case may do.
        YetkiKontrol::YetkilerYuklendiAyarla(false);
        YetkiKontrol::YetkiEkranlariniTemizle();
        YetkiKontrol::YetkiBilgileriniTemizle();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        // This goes through the global pointer, which still names the test design at this point.
        // After the next line it would reach the former default instead, and that one may be null.
        VeriTasarimi::VarsayilanVeriTasarimi->SetDefaultDatabase(nullptr);
        VeriTasarimi::VarsayilanVeriTasarimi = fEskiTasarim;
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    // Saves a cash sale dated Tarih for the account Cari and returns the document id the save left
    // in the screen record. A failed save is reported with its error text but does not stop the
    // caller, because EXPECT_TRUE is not fatal.
    int Fatura(const QString& No, const QString& Cari, TDateTime Tarih) {
        // The account is matched by its code, so a second invoice for the same account updates the
        // card and does not collide with the first one.
        Calistir(Db(),
                 {QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('%1', 'EKRAN "
                                 "TİCARET', 0) MATCHING (KODU)")
                      .arg(Cari)});
        FaturaEkrani::TFaturaEkrani b = NakitSatis(No, Cari);
        // Document date and operation date are set together, so the invoice falls on the same side
        // of a period whichever of the two a list filters by.
        b.aTarih = b.aIslemTarihi = Tarih;
        FaturaKaydi::TKaydetSonucu s;
        EXPECT_TRUE(fKaydedici->Kaydet(b, false, false, &s)) << s.Hata.toStdString();
        return b.IslemID;
    }
    // Gives the document numbers in the grid's row order, trimmed of padding. The column is found
    // by the grid's object name followed by BELGE_NO, so L must be a list that has that column.
    QStringList Nolar(MurvaExpress::TBazListeFormu& L) {
        QStringList r;
        TcxGridColumn* c = L.Grid()->ColumnByName(L.Grid()->objectName() + QStringLiteral("BELGE_NO"));
        for (int i = 0; i < L.Grid()->RecordCount(); ++i)
            r << L.Grid()->Value(i, c->Index()).toString().trimmed();
        return r;
    }
    // Today moved by Gun days, negative for the past. Dates relative to today keep the period
    // checks valid on whatever day the tests run.
    static TDateTime Bugun(int Gun = 0) { return TDateTime::fromQDate(QDate::currentDate().addDays(Gun)); }

    // The default design found by SetUp, possibly null, held here until TearDown puts it back.
    VeriTasarimi::TVeriTAsarimi* fEskiTasarim = nullptr;
    // Records the message boxes as "title | text". Al() hands over what has gathered so far, which
    // is why the cases call it once before the action under test, to drop older boxes, and once
    // after it.
    TKayitliEkran fEkran;
    TSahteYevmiye fYevmiye;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<TTestKontrolOkuyucu> fOkuyucu;
    // Declared after the counter and the reader, so even without TearDown's resets it would be
    // destroyed before them.
    std::unique_ptr<FaturaKaydi::TFaturaKaydedici> fKaydedici;
};

TEST_F(BelgeListeEkranlari, SalesListOpensOnTheLastThreeMonthsAndCancelsEveryRow) {
    // Ten days ago lies inside the last three months and 200 days ago lies well outside, so the
    // list's opening period alone must leave EKR-0001 and drop EKR-0002.
    const int yeni = Fatura(QStringLiteral("EKR-0001"), QStringLiteral("EKR-C1"), Bugun(-10));
    Fatura(QStringLiteral("EKR-0002"), QStringLiteral("EKR-C1"), Bugun(-200));
    TBazIslemListe l(*IslemListesiTanimi(QStringLiteral("TBazIslemListe_SatisFaturalari")));
    EXPECT_EQ(l.windowTitle(), QStringLiteral("SATIŞ FATURALARI LİSTESİ"));
    EXPECT_EQ(l.IslemKodu, 13);
    // The period is read before the test touches any filter, so this is the list's own default.
    EXPECT_EQ(l.aTarihAraligi->GetDonem(), MurvaExpress::tadSonUcAy);
    l.aCariKodu->SetEditText(QStringLiteral("EKR-C1"));
    ASSERT_TRUE(l.ListeyiHazirla());
    EXPECT_EQ(Nolar(l), QStringList{QStringLiteral("EKR-0001")});
    // The print carries the periods and the title.
    const auto yazici = l.ListeyiYazdir(false);
    const report::Variables& d = yazici->Report()->variables();
    // Fatal on purpose: the next check dereferences the variable found here.
    ASSERT_TRUE(d.find(QStringLiteral("TarihAraligi")));
    EXPECT_EQ(d.find(QStringLiteral("TarihAraligi"))->Value.toString(),
              TBelgeListeFormu::AralikMetni(l.aTarihAraligi->GetBaslangic(), l.aTarihAraligi->GetBitis()));
    // No due-date period was set in this case, so the print gets the empty form of the range: two
    // blanks instead of two dates.
    EXPECT_EQ(d.find(QStringLiteral("VadeAraligi"))->Value.toString(), QStringLiteral("  "));
    EXPECT_EQ(d.find(QStringLiteral("RaporAdi"))->Value.toString(),
              QStringLiteral("SATIŞ FATURALARI LİSTESİ"));

    // The cancel works on the focused row, so a row is focused first. The following Al() drops
    // boxes from the earlier steps, so the count of two below belongs to the cancel alone.
    l.Grid()->SetFocusedRecordIndex(0);
    fEkran.Al();
    l.IptalEt();
    const QStringList kutular = fEkran.Al();
    // Two boxes in a fixed order: the question about the document, then the one about its
    // accounting voucher. The check is fatal because both entries are indexed next.
    ASSERT_EQ(kutular.size(), 2);
    EXPECT_TRUE(kutular[0].startsWith(QStringLiteral("BELGE İPTAL EDİLECEK | "))) << kutular[0].toStdString();
    EXPECT_TRUE(kutular[0].contains(QStringLiteral("EKR-0001 Tarih ve Nolu 118,00 Meblağlı Belgeyi İPTAL")));
    EXPECT_TRUE(kutular[1].startsWith(QStringLiteral("MUHASEBE FİŞİ SİL")));
    // Cancelling rewrites the operation code of the rows to 66. One row of the document left with
    // another code would make this count 1 or more. The document itself stays in the database, as
    // the undo further down shows.
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1 AND ISLEM_KODU <> 66")
                        .arg(yeni)),
        QStringLiteral("0"));
    // The test has not prepared the list again here, so the cancel itself must have refreshed the
    // grid and taken the row out.
    EXPECT_TRUE(Nolar(l).isEmpty());
    l.aIptalleriGoster->setChecked(true);
    EXPECT_EQ(l.Grid()->RecordCount(), 0) << "a filter change empties the grid";
    l.ListeyiHazirla();
    EXPECT_EQ(Nolar(l), QStringList{QStringLiteral("EKR-0001")});
    // The grid was emptied and filled again since the last focus, so the row needs focusing once
    // more before the undo.
    l.Grid()->SetFocusedRecordIndex(0);
    l.IptalVazgec();
    // Undoing the cancel brings back the original code, the same 13 the list reported as its
    // IslemKodu at the start.
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT ISLEM_KODU FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(yeni)),
              QStringLiteral("13"));
}

TEST_F(BelgeListeEkranlari, BulkDeleteChecksTheDeleteRightOfTheInvoiceScreenWhenItRuns) {
    Fatura(QStringLiteral("EKS-0001"), QStringLiteral("EKS-C1"), Bugun(-1));
    Fatura(QStringLiteral("EKS-0002"), QStringLiteral("EKS-C1"), Bugun(-1));
    using namespace YetkiKontrol;
    // Starts from empty rights, so the screen and the entry added below are the only ones the
    // check can find.
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
    // The right is registered under the name HakEkranAdi gives for the sales invoice, not under
    // the name of the list. The id 99201 ties this screen to the rights entry on the next line, so
    // both must carry the same number.
    YetkiEkraniEkle(ytEkran, mdFatura, 99201, FaturaTurleri::HakEkranAdi(FaturaTurleri::ftSatis),
                    QStringLiteral("Satış Faturası"), nullptr, Variant::null());
    // The fourth flag is the delete right. It is false here and true in the entry added later; the
    // other five flags are the same in both, so nothing else can explain the change in outcome.
    YetkiBilgisiEkle(YetkiModulKodu(mdFatura), 99201, false, true, true, false, true, true, Variant::null());
    // Comes after the screen and the entry are in place, so the rights count as loaded once they
    // are complete.
    YetkilerYuklendiAyarla(true);

    TFaturaListe l;
    l.SetFrameTipi(BelgeListeleri::fSatisFatura);
    EXPECT_EQ(l.windowTitle(), QStringLiteral("SATIŞ FATURALARI LİSTESİ"));
    l.aCariKodu->SetEditText(QStringLiteral("EKS-C1"));
    l.ListeyiHazirla();
    ASSERT_EQ(l.Grid()->RecordCount(), 2);
    // The bulk delete works on the selected rows. This one selection serves both attempts below,
    // the refused and the permitted one.
    l.Grid()->SelectAll();
    fEkran.Al();
    EXPECT_FALSE(l.FaturaSil());
    const QStringList kutular = fEkran.Al();
    ASSERT_EQ(kutular.size(), 1);
    EXPECT_TRUE(kutular[0].contains(QStringLiteral("yetkiniz bulunmamaktadır"))) << kutular[0].toStdString();
    // Counted in the database and not in the grid, so a delete that ran in spite of the message
    // would be noticed.
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE CARI_KOD = 'EKS-C1'")),
              QStringLiteral("2"));

    // The right is exchanged while the list stays open. The second attempt can succeed only if the
    // delete looks the right up when it runs, not when the list was made.
    YetkiBilgileriniTemizle();
    YetkiBilgisiEkle(YetkiModulKodu(mdFatura), 99201, false, true, true, true, true, true, Variant::null());
    EXPECT_TRUE(l.FaturaSil());
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE CARI_KOD = 'EKS-C1'")),
              QStringLiteral("0"));
    EXPECT_EQ(l.Grid()->RecordCount(), 0);
}

// The print the document screens hand to the print preview, recorded: the document and whether it
// went out without the preview.
struct TKayitliBaski final : TBaskiHizmetleriArayuzu {
    // One entry for each print, in order: the document id, followed by " direkt" if the print was
    // asked for without preview. Document 57 printed quietly gives "57 direkt".
    QStringList Basilan;
    // Creating the object installs it as the print service for the whole process, so it must exist
    // before the command that prints.
    TKayitliBaski() { BaskiHizmetleriAyarla(this); }
    ~TKayitliBaski() override {
        // Takes itself out only if it is still the installed service, so a recorder installed
        // later is not removed by the end of this one.
        if (&BaskiHizmetleri() == this) BaskiHizmetleriAyarla(nullptr);
    }
    // Called by the document screen in place of a real print. It reads the id at that moment,
    // since the same screen goes on to load the next invoice.
    void FrameYazdir(TFrameKontrol* k, TFrameRaporYazdirmaTuru) override {
        Basilan
            << QStringLiteral("%1%2").arg(k->IslemID).arg(FrxPreview::DirekYazdirIstendi ? " direkt" : "");
        // The request for a quiet print counts for one document. Clearing it here means the next
        // entry gets " direkt" only if the batch asks again, and the case checks at the end that
        // it is off.
        FrxPreview::DirekYazdirIstendi = false;
    }
};

// "Fatura Yazdır (Seçilenleri)": each selected invoice is opened on the sales invoice screen and
// printed by it without the preview, in list order; the screen starts a new document afterwards.
TEST_F(BelgeListeEkranlari, BatchPrintOpensEachInvoiceOnItsScreenAndPrintsItQuietly) {
    const int a = Fatura(QStringLiteral("EKY-0001"), QStringLiteral("EKY-C1"), Bugun(-2));
    const int b = Fatura(QStringLiteral("EKY-0002"), QStringLiteral("EKY-C1"), Bugun(-1));
    TKayitliBaski baski;
    TFaturaListe l;
    l.SetFrameTipi(BelgeListeleri::fSatisFatura);
    l.aCariKodu->SetEditText(QStringLiteral("EKY-C1"));
    l.ListeyiHazirla();
    ASSERT_EQ(l.Grid()->RecordCount(), 2);
    l.Grid()->SelectAll();
    // The ids in the order the list hands over its selection. The prints are compared with this
    // order, because the test does not fix how the list sorts the two invoices.
    std::vector<int> sira;
    for (const Variant& v : l.SeciliDegerler(QStringLiteral("ISLEM_ID")))
        sira.push_back(v.toInt());
    ASSERT_EQ(sira.size(), 2u);
    fEkran.Al();
    l.FaturaYazdir();
    EXPECT_EQ(baski.Basilan, (QStringList{QStringLiteral("%1 direkt").arg(sira[0]),
                                          QStringLiteral("%1 direkt").arg(sira[1])}))
        << fEkran.Al().join(u'\n').toStdString();
    // Shows that the selection really held the two saved invoices, in either order; the comparison
    // above would also pass for two other documents.
    EXPECT_TRUE((sira == std::vector<int>{a, b}) || (sira == std::vector<int>{b, a}));
    // The batch works on the shared sales invoice screen, which is fetched here to see what it was
    // left with. An id below 1 means no saved document is loaded.
    TFatura* f = HostFaturasi(13);
    ASSERT_TRUE(f);
    EXPECT_LT(f->FrameKontrol1->IslemID, 1) << "a new document after the walk";
    EXPECT_FALSE(FrxPreview::DirekYazdirIstendi);
}

TEST_F(BelgeListeEkranlari, ProductListOfSelectedInvoicesSumsAStockCodeAndItsSecondUnit) {
    // Four pieces make one case in this stock card. Two invoices of 5 pieces give 10, and 10 / 4 =
    // 2.5 cases, the second quantity expected at the end.
    Calistir(Db(), {QStringLiteral(
                       "UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, BIRIM2, BIRIM1_KAC_BIRIM2) "
                       "VALUES ('FKS18', 'Çay', 'Adet', 'Koli', 4) MATCHING (STOK_KODU)")});
    for (const char* no : {"EKU-0001", "EKU-0002"}) {
        Calistir(Db(),
                 {QStringLiteral(
                     "UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('EKU-C1', 'ÜRÜN', 0) "
                     "MATCHING (KODU)")});
        FaturaEkrani::TFaturaEkrani b = NakitSatis(QString::fromLatin1(no), QStringLiteral("EKU-C1"));
        b.aTarih = b.aIslemTarihi = Bugun(-2);
        b.Hesap.Satirlar[0].grMiktar = 5;
        // The amounts of the line were worked out for the old quantity, so they are computed again
        // before the save.
        SatirlariHesapla(b);
        ASSERT_TRUE(fKaydedici->Kaydet(b, false, false));
    }
    TFaturaListe l;
    l.SetFrameTipi(BelgeListeleri::fSatisFatura);
    l.aCariKodu->SetEditText(QStringLiteral("EKU-C1"));
    l.ListeyiHazirla();
    ASSERT_EQ(l.Grid()->RecordCount(), 2);
    l.Grid()->SelectAll();
    l.UrunListesiYazdir();
    // Both invoices sell the same stock code, so their lines must merge into one product. The
    // check is fatal because the first entry is read next.
    ASSERT_EQ(l.Urunler.size(), 1u);
    EXPECT_EQ(l.Urunler[0].Kodu, QStringLiteral("FKS18"));
    EXPECT_EQ(l.Urunler[0].Miktar, 10.0);
    EXPECT_EQ(l.Urunler[0].Miktar2, 2.5);
    EXPECT_EQ(l.Urunler[0].Birim2, QStringLiteral("Koli"));
}

TEST_F(BelgeListeEkranlari, ConversionWizardOffersTheAccountsOpenNotesAndTicksThePassedOnes) {
    Calistir(Db(),
             {QStringLiteral(
                 "UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('EKD-C1', 'DÖNÜŞÜM', 0) "
                 "MATCHING (KODU)")});
    std::vector<int> idler;
    for (const char* no : {"EKD-I1", "EKD-I2"}) {
        FaturaEkrani::TFaturaEkrani b = NakitSatis(QString::fromLatin1(no), QStringLiteral("EKD-C1"));
        // NakitSatis gives a cash sale. To become a dispatch note it needs the other type, an open
        // account in place of cash, no cash desk, and its own note number and date.
        b.Tip = FaturaTurleri::ftSatisIrsaliyesi;
        b.aOdemeSekli = FaturaEkrani::osAcikHesap;
        b.aKasaKodu.clear();
        b.aIrsaliyeNo = QString::fromLatin1(no);
        b.aIrsaliyeTarihi = b.aTarih;
        ASSERT_TRUE(fKaydedici->Kaydet(b, false, false));
        idler.push_back(b.IslemID);
    }
    TBelgeDonusumleri_Sanal d;
    // Both notes of the account are offered, but just the second id is passed in. The grid must
    // therefore hold two rows with one of them ticked.
    d.Execute(QStringLiteral("EKD-C1"), 5, {idler[1]}, 0, false);
    EXPECT_EQ(d.aDonusecekBelge->currentText(), QStringLiteral("SATIŞ İRSALİYESİ"));
    EXPECT_EQ(d.aDonusmeTuru->currentText(), QStringLiteral("SATIŞ FATURASI"));
    EXPECT_EQ(d.grBelgeDonusum->RecordCount(), 2);
    EXPECT_EQ(d.Secilenler(), std::vector<int>{idler[1]});
    // An id that is not a candidate ticks nothing; nothing ticked keeps the wizard open.
    d.Execute(QStringLiteral("EKD-C1"), 5, {987654}, 0, false);
    EXPECT_TRUE(d.Secilenler().empty());
    // Drops earlier boxes, so the message compared below can only come from this attempt to
    // confirm.
    fEkran.Al();
    EXPECT_FALSE(d.Tamam());
    EXPECT_EQ(fEkran.Al(),
              QStringList{QStringLiteral("EKSİK BİLGİ | Lütfen dönüşüm yapılacak belgeleri işaretleyiniz.")});
    // An empty account: no source, the target group hidden.
    d.Execute(QString(), 5, {}, 0, false);
    EXPECT_EQ(d.aDonusecekBelge->currentIndex(), -1);
    EXPECT_TRUE(d.lyGrup->isHidden());
}

// Bulk invoicing from the sales dispatch-note list: two notes give one invoice each, saved by the
// sales invoice screen with consecutive numbers, without a pop-up per document; the notes are marked.
TEST_F(BelgeListeEkranlari, BulkInvoicingFromTheDispatchNoteListSavesOneInvoicePerNote) {
    // The invoice screen does the saving here, not the fixture's fKaydedici, so the fake journal
    // has to be set as the global service too. The guard removes it even when a fatal check leaves
    // the case early.
    OrtakIslemler::YevmiyeServisiAyarla(&fYevmiye);
    TScopeGuard birak([] { OrtakIslemler::YevmiyeServisiAyarla(nullptr); });
    Calistir(Db(),
             {QStringLiteral(
                 "UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('EKT-C1', 'TOPLU FATURA', 0) "
                 "MATCHING (KODU)")});
    std::vector<int> notlar;
    for (const char* no : {"EKT-I1", "EKT-I2"}) {
        FaturaEkrani::TFaturaEkrani b = NakitSatis(QString::fromLatin1(no), QStringLiteral("EKT-C1"));
        b.Tip = FaturaTurleri::ftSatisIrsaliyesi;
        b.aOdemeSekli = FaturaEkrani::osAcikHesap;
        b.aKasaKodu.clear();
        b.aTarih = b.aIslemTarihi = b.aIrsaliyeTarihi = Bugun(-1);
        b.aIrsaliyeNo = QString::fromLatin1(no);
        ASSERT_TRUE(fKaydedici->Kaydet(b, false, false));
        notlar.push_back(b.IslemID);
    }
    TIrsaliyeListesi l(true);
    // The account box may be null in this list, so it is tested first. Should the filter not take
    // effect, the comparison of ids below shows it.
    if (l.aCariKodu) l.aCariKodu->SetEditText(QStringLiteral("EKT-C1"));
    l.ListeyiHazirla();
    l.Grid()->SelectAll();
    std::vector<int> secili;
    for (const Variant& v : l.SeciliDegerler(QStringLiteral("ISLEM_ID")))
        secili.push_back(v.toInt());
    // Sorted because the grid may show the notes in another order than they were saved; notlar
    // holds them in saving order, with ids that grow.
    std::sort(secili.begin(), secili.end());
    ASSERT_EQ(secili, notlar) << "the list holds the two notes";
    // Handed over before Donustur is called, because that call opens the dialog and waits in it.
    // The function then fills in the first number and confirms from inside.
    TestSupport::modalIcinde([&] {
        TFatura_TopluFaturalandirma_Sanal* d = Fatura_TopluFaturalandirma_SanalOrnegi();
        d->aFaturaNo->setText(QStringLiteral("EKTF001"));
        d->Tamam();
    });
    fEkran.Al();
    l.Donustur();
    EXPECT_TRUE(fEkran.Al().isEmpty()) << "no pop-up per document";
    // The number typed in goes to the first invoice and the next one counts on from it: EKTF001,
    // then EKTF002.
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT BELGE_NO, CARI_KOD FROM ISLEMLISTE WHERE ISLEM_KODU = 13 AND "
                                      "CARI_KOD = 'EKT-C1' ORDER BY BELGE_NO")),
        (QStringList{QStringLiteral("EKTF001|EKT-C1"), QStringLiteral("EKTF002|EKT-C1")}));
    // Each note must point through ENTEGRE_ID to a sales invoice. DISTINCT makes the number
    // meaningful: two notes gathered into one invoice would give 1, and an unmarked note would
    // drop out of the join.
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT COUNT(DISTINCT N.ENTEGRE_ID) FROM ISLEMLISTE N JOIN "
                                            "ISLEMLISTE F ON F.ISLEM_ID = N.ENTEGRE_ID AND F.ISLEM_KODU = 13 "
                                            "WHERE N.ISLEM_ID IN (%1, %2)")
                                 .arg(notlar[0])
                                 .arg(notlar[1])),
              QStringList{QStringLiteral("2")});
}

TEST_F(BelgeListeEkranlari, OrderLinePickerOffersOpenLinesOnceAndWarnsOfMissingStock) {
    Calistir(Db(), {QStringLiteral(
                       "UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('EKP-C1', 'SEÇİM', 0) "
                       "MATCHING (KODU)")});
    FaturaEkrani::TFaturaEkrani s = NakitSatis(QStringLiteral("EKP-S1"), QStringLiteral("EKP-C1"));
    s.Tip = FaturaTurleri::ftSiparisAlinan;
    s.aOdemeSekli = FaturaEkrani::osAcikHesap;
    s.aKasaKodu.clear();
    // An order for 10 pieces, while this case records no incoming stock; that is what brings up
    // the warning about missing quantity.
    s.Hesap.Satirlar[0].grMiktar = 10;
    SatirlariHesapla(s);
    ASSERT_TRUE(fKaydedici->Kaydet(s, false, false));
    TSiparisler_Secim_Listesi_Sanal d;
    d.Execute(QStringLiteral("EKP-C1"), QString(), 17, false);
    ASSERT_EQ(d.grSiparisListesi->RecordCount(), 1);
    fEkran.Al();
    d.Aktar(true);
    // The warning does not block the line: it is handed over all the same, under the line id the
    // save wrote into the order.
    EXPECT_EQ(d.SecilenlerListesi, QStringList{QString::number(s.grFaturaSatirID[0])});
    const QStringList kutular = fEkran.Al();
    ASSERT_EQ(kutular.size(), 1);
    // Only the title and the closing sentence are compared, as the text between them is not part
    // of this check.
    EXPECT_TRUE(kutular[0].startsWith(QStringLiteral("YETERLİ MİKTAR YOK | ")) &&
                kutular[0].endsWith(QStringLiteral("\nÜrünün sevkiyatı için yeterli miktar yoktur.")))
        << kutular[0].toStdString();
    // A line already on the calling document is not offered again.
    d.OncedenSecilenlerListesi = {QString::number(s.grFaturaSatirID[0])};
    d.Execute(QStringLiteral("EKP-C1"), QString(), 17, false);
    EXPECT_EQ(d.grSiparisListesi->RecordCount(), 0);
    BelgeListeleri::TSiparisKaydi k;
    fEkran.Al();
    // The grid is empty after the last Execute, so index 0 names no record. The call must return
    // false with a message and leave the caller to stop.
    EXPECT_FALSE(d.SiparisDurumu(0, k));
    EXPECT_EQ(fEkran.Al(), QStringList{QStringLiteral("DİKKAT ! | Seçilen sipariş kaydı bulunamadı")});
}

TEST_F(BelgeListeEkranlari, QuickSaleCompletesAScanAfterAPauseAndTakesTheKeypadQuantity) {
    TFatura_HizliSatisEkrani_Sanal h;
    // The second argument is the time in milliseconds. The test passes its own clock, so the
    // pauses are exact and nothing has to wait.
    h.TusBasildi(u'1', 1000);
    h.TusBasildi(u'2', 1010);
    h.Zamanlayici(1060); // 50 ms: still typing
    h.TusBasildi(u'3', 1070);
    // 1221 - 1070 = 151 ms since the last key, long enough to end the scan, whereas the 50 ms
    // above were not. The three digits therefore arrive as one code, 123, not as two.
    h.Zamanlayici(1221);
    ASSERT_EQ(h.grFatura->RecordCount(), 1);
    TcxGridColumn* ad = h.grFatura->ColumnByName(QStringLiteral("grFaturaUrunAdi"));
    TcxGridColumn* miktar = h.grFatura->ColumnByName(QStringLiteral("grFaturaMiktar"));
    EXPECT_EQ(h.grFatura->Value(0, ad->Index()).toString(), QStringLiteral("123"));
    EXPECT_EQ(h.grFatura->Value(0, miktar->Index()).toDouble(), 1.0);
    // The keypad quantity is typed before the scan and applies to the next line, so the 9 below is
    // entered five times over.
    h.TusTakimi(QStringLiteral("5"));
    h.TusBasildi(u'9', 2000);
    // Enter ends the scan at once, 5 ms after the digit, without waiting for the pause.
    h.TusBasildi(u'\r', 2005);
    ASSERT_EQ(h.grFatura->RecordCount(), 2);
    EXPECT_EQ(h.grFatura->Value(1, ad->Index()).toString(), QStringLiteral("9"));
    EXPECT_EQ(h.grFatura->Value(1, miktar->Index()).toDouble(), 5.0);
    // The quantity is used up by one line; if it stayed, the next product would be sold five times
    // as well.
    EXPECT_TRUE(h.aMiktar->text().isEmpty());
    // Enter with nothing typed adds an empty line of one.
    h.TusBasildi(u'\r', 3000);
    EXPECT_EQ(h.grFatura->RecordCount(), 3);
}

// The barcode and the quantity each stand under their caption, the caption naming its field.
TEST_F(BelgeListeEkranlari, QuickSaleEntriesCarryTheirCaptions) {
    TFatura_HizliSatisEkrani_Sanal h;
    // Positions and visibility are settled once the window is shown and its events are handled;
    // before that the comparisons below would mean nothing.
    h.show();
    QApplication::processEvents();
    QStringList basliklar;
    for (QLabel* l : h.findChildren<QLabel*>())
        if (l->buddy() == h.aBarkod || l->buddy() == h.aMiktar) {
            basliklar << l->text();
            EXPECT_TRUE(l->isVisible());
            EXPECT_LT(l->geometry().right(), l->buddy()->geometry().left()) << "before its field";
        }
    // The search order of the labels does not matter, so they are sorted. Exactly two entries also
    // prove that neither field has a second caption.
    basliklar.sort();
    EXPECT_EQ(basliklar, (QStringList{QStringLiteral("Barkod :"), QStringLiteral("Miktar :")}));
}

// Reads the caption of a column by its name without the grid's prefix. A missing column gives
// "<yok>", so the comparison fails with a readable text and does not end in a null pointer.
QString Baslik(TcxGridTableView* G, const char* Sutun) {
    TcxGridColumn* c = G->ColumnByName(G->objectName() + QString::fromLatin1(Sutun));
    return c ? c->Caption() : QStringLiteral("<yok>");
}

TEST_F(BelgeListeEkranlari, SpecialCodeColumnsTakeTheFirmsCaptionsWhenMadeAndWhenTheSettingsChange) {
    // The names are stored before the list is made, because this first part checks what the
    // columns take at creation.
    Ayarlar().Degerler[QStringLiteral("OZEL_KOD1")] = Variant(QStringLiteral("Bölge"));
    Ayarlar().Degerler[QStringLiteral("OZEL_KOD6")] = Variant(QStringLiteral("Proje"));
    Ayarlar().Degerler[QStringLiteral("OZELTARIH2ACIKLAMA")] = Variant(QStringLiteral("Sevk Tarihi"));
    Ayarlar().Degerler[QStringLiteral("TAKIPKODUACIKLAMA")] = Variant(QStringLiteral("Dosya No"));
    TBazIslemListe l(*IslemListesiTanimi(QStringLiteral("TBazIslemListe_SatisFaturalari")));
    TcxGridTableView* g = l.Grid();
    // The first special code has no number in its column name, and its description column is
    // numbered 01, while the setting is OZEL_KOD1. The sixth goes by OZEL_KOD6 and OZEL_KOD06_ADI.
    EXPECT_EQ(Baslik(g, "OZEL_KOD"), QStringLiteral("Bölge"));
    EXPECT_EQ(Baslik(g, "OZEL_KOD01_ADI"), QStringLiteral("Bölge Açıklama"));
    EXPECT_EQ(Baslik(g, "OZEL_KOD6"), QStringLiteral("Proje"));
    EXPECT_EQ(Baslik(g, "OZEL_KOD06_ADI"), QStringLiteral("Proje Açıklama"));
    EXPECT_EQ(Baslik(g, "OZELTARIH2"), QStringLiteral("Sevk Tarihi"));
    EXPECT_EQ(Baslik(g, "TAKIP_KODU"), QStringLiteral("Dosya No"));
    // An ordinary column keeps its own caption; it stands here to show that just the configurable
    // ones are renamed.
    EXPECT_EQ(Baslik(g, "BELGE_NO"), QStringLiteral("Belge No"));
    // A code the firm has not named reads as the settings' own name of it.
    EXPECT_EQ(Baslik(g, "OZEL_KOD2"), QStringLiteral("İşlem Özel Kod (2)"));
    EXPECT_EQ(Baslik(g, "OZEL_KOD02_ADI"), QStringLiteral("İşlem Özel Kod (2) Açıklama"));
    // The settings screen tells every open screen; the list takes the new names.
    Ayarlar().Degerler[QStringLiteral("OZEL_KOD1")] = Variant(QStringLiteral("Şube"));
    // Changing the setting alone does not reach an open list. Entries of the screen list can be
    // null, so each is tested before it is notified.
    for (TFrameKontrol* k : FrameListesi())
        if (k) k->Bildirimler().EkranAyarlariDegisti();
    EXPECT_EQ(Baslik(g, "OZEL_KOD"), QStringLiteral("Şube"));
    EXPECT_EQ(Baslik(g, "OZEL_KOD01_ADI"), QStringLiteral("Şube Açıklama"));
    // The invoice list's line view reads as its invoice view.
    TFaturaListe f(BelgeListeleri::fGelirFatura);
    EXPECT_EQ(Baslik(f.Grid(), "OZEL_KOD6"), QStringLiteral("Proje"));
    EXPECT_EQ(Baslik(f.grAyrintili, "OzelKod1"), QStringLiteral("Şube"));
    EXPECT_EQ(Baslik(f.grAyrintili, "OzelKod6"), QStringLiteral("Proje"));
    EXPECT_EQ(Baslik(f.grAyrintili, "OzelTarih2"), QStringLiteral("Sevk Tarihi"));
    // The order lists name a code's description after the code.
    TSiparisListesi s(true);
    EXPECT_EQ(Baslik(s.Grid(), "OZEL_KOD"), QStringLiteral("Şube"));
    EXPECT_EQ(Baslik(s.Grid(), "OZEL_KOD_ACIKLAMA"), QStringLiteral("Şube Açıklama"));
    EXPECT_EQ(Baslik(s.Grid(), "OZEL_KOD6_ACIKLAMA"), QStringLiteral("Proje Açıklama"));
    EXPECT_EQ(Baslik(s.Grid(), "OZEL_KOD2_ACIKLAMA"), QStringLiteral("İşlem Özel Kod (2) Açıklama"));
}

TEST_F(BelgeListeEkranlari, AWorkingPeriodChangeMovesTheDateRangesOfTheWorkingYear) {
    using namespace MurvaExpress;
    // The working year is global, so the value found here is kept and written back in the last
    // line of the case.
    const uint16_t eski = CalisilanYil;
    // A year that is over, so an invoice dated today cannot fall in it and both lists prepared
    // under it must come out empty.
    CalisilanYil = 2023;
    const auto yil = [](TDateTime t) { return t.toQDate().year(); };
    Fatura(QStringLiteral("EKD-0001"), QStringLiteral("EKD-C1"), Bugun());
    TBazIslemListe l(*IslemListesiTanimi(QStringLiteral("TBazIslemListe_SatisFaturalari")));
    l.aCariKodu->SetEditText(QStringLiteral("EKD-C1"));
    l.aVadeAraligi->SetDonem(tadCalisilanYil);
    EXPECT_EQ(l.aVadeAraligi->GetBaslangic().toQDate(), QDate(2023, 1, 1));
    // The start of the default three-month range, noted before the year changes, to show
    // afterwards that it has not moved.
    const TDateTime son = l.aTarihAraligi->GetBaslangic();
    ASSERT_TRUE(l.ListeyiHazirla());
    ASSERT_EQ(l.Grid()->RecordCount(), 0) << "no invoice falls due in 2023";
    // The due-date filter is lifted before the operation date is limited, so the second empty
    // result is owed to the operation date alone.
    l.aVadeAraligi->SetDonem(tadTumKayitlar);
    l.aIslemTarihi->SetDonem(tadCalisilanYil);
    ASSERT_TRUE(l.ListeyiHazirla());
    EXPECT_EQ(l.Grid()->RecordCount(), 0);
    CalisilanYil = uint16_t(QDate::currentDate().year());
    // The new year reaches the ranges through this notification. After it the operation dates
    // cover the current year, and the invoice of today, hidden until now, appears.
    l.FrameKontrol1->Bildirimler().DonemDegisti();
    EXPECT_EQ(yil(l.aIslemTarihi->GetBaslangic()), QDate::currentDate().year());
    EXPECT_EQ(l.aTarihAraligi->GetBaslangic(), son) << "the last three months do not follow the year";
    ASSERT_TRUE(l.ListeyiHazirla());
    EXPECT_EQ(Nolar(l), QStringList{QStringLiteral("EKD-0001")});

    // The invoice list: the document dates become the working year, the due dates stay.
    CalisilanYil = 2023;
    TFaturaListe f(BelgeListeleri::fGelirFatura);
    // The due dates get the working-year period on purpose: even so the invoice list must leave
    // them at 2023 when the year changes again below.
    f.aVade->SetDonem(tadCalisilanYil);
    f.FrameKontrol1->Bildirimler().DonemDegisti();
    EXPECT_EQ(f.aTarih->GetDonem(), tadCalisilanYil);
    EXPECT_EQ(f.aTarih->GetBaslangic().toQDate(), QDate(2023, 1, 1));
    EXPECT_EQ(f.aTarih->GetBitis().toQDate(), QDate(2023, 12, 31));
    // A second change shows that the document dates keep following the year, and were not just set
    // once: their end goes from 2023-12-31 to 2022-12-31.
    CalisilanYil = 2022;
    f.FrameKontrol1->Bildirimler().DonemDegisti();
    EXPECT_EQ(f.aTarih->GetBitis().toQDate(), QDate(2022, 12, 31));
    EXPECT_EQ(f.aVade->GetBaslangic().toQDate(), QDate(2023, 1, 1)) << "the due dates are not moved";
    CalisilanYil = eski;
}

// The main window shows a screen's title and lists its commands from its command component: a
// document list gives both, and the commands run the list's own preparing, printing and search.
TEST_F(BelgeListeEkranlari, DocumentListsGiveTheMainWindowTheirTitleAndCommands) {
    Fatura(QStringLiteral("EKK-0001"), QStringLiteral("EKK-C1"), Bugun(-1));
    TBazIslemListe l(*IslemListesiTanimi(QStringLiteral("TBazIslemListe_SatisFaturalari")));
    // The income and expense lists are rows of the invoice list, each under its own name.
    const auto satir = [](const char* Ad) {
        for (const TFrameSinifi& s : FaturaListesiSatirlari())
            if (s.SinifAdi == QLatin1String(Ad)) return std::unique_ptr<QWidget>(s.Olustur());
        return std::unique_ptr<QWidget>();
    };
    const std::unique_ptr<QWidget> gelirEkrani = satir("TFatura_GelirListe"),
                                   giderEkrani = satir("TFatura_GiderListe");
    // Both rows must produce the same class; a different widget would turn the cast into null.
    auto* gelir = qobject_cast<TFaturaListe*>(gelirEkrani.get());
    auto* gider = qobject_cast<TFaturaListe*>(giderEkrani.get());
    ASSERT_TRUE(gelir && gider);
    EXPECT_EQ(EkranAdi(gelir), QStringLiteral("TFatura_GelirListe"));
    EXPECT_EQ(EkranAdi(gider), QStringLiteral("TFatura_GiderListe"));
    EXPECT_EQ(gelir->FrameTipi(), BelgeListeleri::fGelirFatura);
    EXPECT_EQ(gider->FrameTipi(), BelgeListeleri::fGiderFatura);
    // One row for each list: the list, the title expected in the main window, and whether adding
    // and editing belong to its commands. They do for the two invoice lists and do not for the
    // sales transaction list.
    const struct {
        TBelgeListeFormu* liste;
        const char* baslik;
        bool faturaKomutlari;
    } durumlar[] = {{&l, "SATIŞ FATURALARI LİSTESİ", false},
                    {gelir, "GELİR FATURALARI LİSTESİ", true},
                    {gider, "GİDER FATURALARI LİSTESİ", true}};
    for (const auto& d : durumlar) {
        TFrameKontrol* k = FrameKontrolBul(d.liste, true);
        ASSERT_TRUE(k) << d.baslik;
        EXPECT_EQ(k->Baslik, QString::fromUtf8(d.baslik));
        for (TFrameKomutu c : {fkHazirla, fkYazdir, fkBul})
            EXPECT_TRUE(k->Komutlar.contains(c)) << d.baslik << " " << FrameKomutuAdi(c).toStdString();
        EXPECT_EQ(k->Komutlar.contains(fkEkle), d.faturaKomutlari) << d.baslik;
        EXPECT_EQ(k->Komutlar.contains(fkDuzenle), d.faturaKomutlari) << d.baslik;
    }
    l.aCariKodu->SetEditText(QStringLiteral("EKK-C1"));
    // Prepares through the command component, the way the main window does it, so a command that
    // is listed but not connected would leave the grid empty.
    l.FrameKontrol1->Hazirla();
    EXPECT_EQ(Nolar(l), QStringList{QStringLiteral("EKK-0001")});
    // A child widget counts as visible only while its window is shown, so the list is shown before
    // the find panel is checked.
    l.show();
    l.FrameKontrol1->Bul();
    ASSERT_TRUE(l.Grid()->FindPanel());
    EXPECT_TRUE(l.Grid()->FindPanel()->isVisible());
}

// The given-offer list on offers written by real saves, one of them made into a received order:
// the document state chooses the open, the converted or all offers; the converted one is not
// converted again and leads to its order; an open one has no linked document to open.
TEST_F(BelgeListeEkranlari, OfferListsShowTheStateAndLeadToTheConvertedDocument) {
    // The linked document is opened on its own screen, so the hosts of the document types have to
    // be registered before the list asks for one.
    FaturaHostlariniKaydet();
    // Parent of the screens opened in this case. It is declared before the guard, so the guard
    // runs first on leaving and frees the screens while their parent still exists.
    QWidget calismaAlani;
    FrameEkraniAyarla(&calismaAlani);
    TScopeGuard alan([] {
        FrameleriSerbestBirak();
        FrameEkraniAyarla(nullptr);
    });
    // Builds an offer without saving it, so a caller can still change it. The order below is made
    // from the same base by giving it another type and the id of its source.
    const auto teklif = [&](const char* No) {
        Calistir(Db(),
                 {QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('TKL-C1', "
                                 "'TEKLİF TİCARET', 0) MATCHING (KODU)")});
        FaturaEkrani::TFaturaEkrani b = NakitSatis(QString::fromLatin1(No), QStringLiteral("TKL-C1"));
        b.Tip = FaturaTurleri::ftTeklifVerilen;
        b.aOdemeSekli = FaturaEkrani::osAcikHesap;
        b.aKasaKodu.clear();
        b.aTarih = b.aIslemTarihi = Bugun(-2);
        return b;
    };
    FaturaKaydi::TKaydetSonucu s;
    FaturaEkrani::TFaturaEkrani acik = teklif("TKL-1"), donusen = teklif("TKL-2");
    ASSERT_TRUE(fKaydedici->Kaydet(acik, false, false, &s)) << s.Hata.toStdString();
    ASSERT_TRUE(fKaydedici->Kaydet(donusen, false, false, &s)) << s.Hata.toStdString();
    // The second offer made into a received order by its save.
    FaturaEkrani::TFaturaEkrani siparis = teklif("TKL-S1");
    siparis.Tip = FaturaTurleri::ftSiparisAlinan;
    // This list of source ids is what ties the order to the offer: the save reads it and marks
    // TKL-2 as converted, while TKL-1 stays open.
    siparis.DonusturulecekIslemIDler = {donusen.IslemID};
    ASSERT_TRUE(fKaydedici->Kaydet(siparis, false, false, &s)) << s.Hata.toStdString();

    TTeklifListesi l(false);
    // Sets the state filter and prepares the list: 0 gives the open offers, 1 gives all and 2 the
    // converted ones. The numbers are sorted, so the comparison does not hang on the list's own
    // order.
    const auto hazirla = [&](int BelgeDurumu) {
        l.aBelgeDurumu->setCurrentIndex(BelgeDurumu);
        EXPECT_TRUE(l.ListeyiHazirla());
        QStringList r = Nolar(l);
        r.sort();
        return r;
    };
    EXPECT_EQ(hazirla(0), QStringList{QStringLiteral("TKL-1")}) << "by default only the open ones";
    EXPECT_EQ(hazirla(2), QStringList{QStringLiteral("TKL-2")});
    EXPECT_EQ(hazirla(1), QStringList({QStringLiteral("TKL-1"), QStringLiteral("TKL-2")}));
    // Focuses an offer by its number. The offer must be in the list as last prepared, which is why
    // the case prepares all offers last.
    const auto odakla = [&](const char* No) {
        const QStringList n = Nolar(l);
        l.Grid()->SetFocusedRecordIndex(int(n.indexOf(QString::fromLatin1(No))));
    };
    odakla("TKL-2");
    fEkran.Al();
    EXPECT_FALSE(l.Donustur());
    EXPECT_EQ(fEkran.Al(),
              QStringList{QStringLiteral(
                  "DİKKAT ! | Seçtiğiniz belge daha önceden dönüştürülmüştür. Dönüştürme yapılmaz.")});
    // No box is expected here: the order is opened on its host screen, and its id must be the one
    // saved for TKL-S1.
    l.BagliBelgeyiAc();
    EXPECT_EQ(FaturaHostuOrnegi(FaturaTurleri::ftSiparisAlinan)->Fatura->FrameKontrol1->IslemID,
              siparis.IslemID);
    odakla("TKL-1");
    l.BagliBelgeyiAc();
    EXPECT_EQ(fEkran.Al(),
              QStringList{QStringLiteral("DİKKAT ! | Listeden dönüşüm yapılmış bir belge seçiniz.")});
}

TEST_F(BelgeListeEkranlari, TheSalesNoteListSortsTheNumberWithTheDate) {
    const auto sutun = [](TBelgeListeFormu& L, const char* Ad) {
        return L.Grid()->ColumnByName(L.Grid()->objectName() + QString::fromLatin1(Ad));
    };
    TIrsaliyeListesi l(true);
    TcxGridColumn *tarih = sutun(l, "TARIH"), *no = sutun(l, "BELGE_NO"), *tur = sutun(l, "ISLEM_KODU"),
                  *cari = sutun(l, "CARI_KOD_UNVANI");
    // Writes the sort as column names in order of rank, with + for ascending and - for descending,
    // such as "TARIH-". mid(7) cuts off the grid's own name, so it holds as long as that name has
    // seven characters.
    const auto sira = [&] {
        QStringList r;
        for (int i = 0; i < l.Grid()->SortedColumnCount(); ++i)
            r << l.Grid()->SortedColumns(i)->Name().mid(7) +
                     (l.Grid()->SortedColumns(i)->SortOrder() == soDescending ? u'-' : u'+');
        return r;
    };
    // The number is left out here and the date sits in the middle, so the result shows the place
    // it is given: directly after the date, not at the end.
    tur->SetSortOrder(soAscending);
    tarih->SetSortOrder(soAscending);
    cari->SetSortOrder(soAscending);
    // The list adds the number after the sort change, when events are handled; without this call
    // the old sort would be read.
    QCoreApplication::processEvents();
    EXPECT_EQ(sira(), QStringList({"ISLEM_KODU+", "TARIH+", "BELGE_NO+", "CARI_KOD_UNVANI+"}));
    // The number takes over the direction of the date, and further down, when the date leaves the
    // sort, it leaves too.
    tarih->SetSortOrder(soDescending);
    QCoreApplication::processEvents();
    EXPECT_EQ(sira(), QStringList({"ISLEM_KODU+", "TARIH-", "BELGE_NO-", "CARI_KOD_UNVANI+"}));
    tarih->SetSortOrder(soNone);
    QCoreApplication::processEvents();
    EXPECT_EQ(sira(), QStringList({"ISLEM_KODU+", "CARI_KOD_UNVANI+"}));
    // The number sorted on its own is left as the user put it.
    l.Grid()->ClearSorting();
    // Without the date in the sort the joint rule must not act, so neither the direction nor the
    // column may be changed by it.
    no->SetSortOrder(soDescending);
    QCoreApplication::processEvents();
    EXPECT_EQ(sira(), QStringList({"BELGE_NO-"}));
    // The purchase list sorts its columns independently.
    TIrsaliyeListesi a(false);
    sutun(a, "TARIH")->SetSortOrder(soAscending);
    QCoreApplication::processEvents();
    EXPECT_EQ(sutun(a, "BELGE_NO")->SortOrder(), soNone);
}

TEST_F(BelgeListeEkranlari, HelpVideoOfTheVoucherListsOpensTheirWebPageOnly) {
    // Switched on before the first setting is written and off after the last, so that Qt's
    // standard paths lead to test locations in between.
    QStandardPaths::setTestModeEnabled(true);
    QList<QUrl> acilanlar;
    // Collects the addresses in place of opening them. The hook is static and the function refers
    // to a local list, so it has to be cleared before the case ends.
    OrtakIslemler::TBazIslem::AdresAc = [&](const QUrl& u) { acilanlar << u; };
    const auto ayarla = [](const QString& Ad, const QString& Adres) {
        os::SettingsStore depo;
        depo.writeString(OrtakIslemler::YardimVideolariAnahtari(), Ad, Adres);
    };
    const QString sayfaA = QStringLiteral("https://video.example.com/cari-fisleri");
    const QString sayfaB = QStringLiteral("https://video.example.com/taksitler");
    TBazIslemListe alacak(*IslemListesiTanimi(QStringLiteral("TBazIslemListe_AlacakDekontu")));
    TBazIslemListe odeme(*IslemListesiTanimi(QStringLiteral("TBazIslemListe_CariNakitOdeme")));
    TBazIslemListe taksit(*IslemListesiTanimi(QStringLiteral("TBazIslemListe_TaksitTahsilatlari")));
    TBazIslemListe satis(*IslemListesiTanimi(QStringLiteral("TBazIslemListe_SatisFaturalari")));
    ayarla(alacak.VideoSayfasi, sayfaA);
    ayarla(taksit.VideoSayfasi, sayfaB);
    // The invoice list is given an address as well, stored under its title. If its button still
    // opens nothing, that is not for want of an address.
    ayarla(satis.windowTitle(), QStringLiteral("https://video.example.com/satis"));
    EXPECT_EQ(alacak.VideoSayfasi, odeme.VideoSayfasi) << "one page for the voucher lists";
    // Four clicks give three addresses. The credit note and cash payment lists share one page, so
    // its address comes twice, the instalment list adds its own, and the invoice list adds none.
    for (TBazIslemListe* l : std::initializer_list<TBazIslemListe*>{&alacak, &odeme, &taksit, &satis}) {
        QPushButton* b = l->DugmeBul(QStringLiteral("actVideo"));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->text(), QStringLiteral("Yardım Videosu"));
        b->click();
    }
    EXPECT_EQ(acilanlar, QList<QUrl>({QUrl(sayfaA), QUrl(sayfaA), QUrl(sayfaB)}))
        << "the invoice lists have no help video";
    acilanlar.clear();
    // The same setting now holds an address that is not a web page. The button must check the kind
    // of address before it opens anything.
    ayarla(alacak.VideoSayfasi, QStringLiteral("file:///bin/sh"));
    alacak.DugmeBul(QStringLiteral("actVideo"))->click();
    EXPECT_TRUE(acilanlar.isEmpty()) << "only web pages are opened";
    // Blanks the stored addresses, still in test mode, so that a later run does not find them.
    for (const QString& a : {alacak.VideoSayfasi, taksit.VideoSayfasi, satis.windowTitle()})
        ayarla(a, QString());
    OrtakIslemler::TBazIslem::AdresAc = nullptr;
    QStandardPaths::setTestModeEnabled(false);
}

// A list whose rows carry no document id (no ISLEM_ID column, or an empty one) prepares again with a
// row focused, and Enter on such a row opens nothing.
TEST_F(BelgeListeEkranlari, RowsWithoutADocumentIdPrepareAgainAndOpenNothing) {
    Calistir(Db(), {QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI) VALUES ('NID1', 'KİMLİKSİZ') "
                                   "MATCHING (KODU)")});
    // One kind of row without an id: a name for the failure trace, the query, and the columns that
    // are to be in the grid but hidden.
    struct TDurum {
        const char* Ad;
        QString SQL;
        QStringList Gizli;
    };
    const std::vector<TDurum> durumlar = {
        {"no id column", QStringLiteral("SELECT KODU, UNVANI FROM CARI WHERE KODU = 'NID1'"), {}},
        {"an empty id",
         QStringLiteral("SELECT KODU, UNVANI, CAST(NULL AS INTEGER) AS ISLEM_ID, 13 AS ISLEM_KODU "
                        "FROM CARI WHERE KODU = 'NID1'"),
         {QStringLiteral("ISLEM_ID"), QStringLiteral("ISLEM_KODU")}},
    };
    for (const TDurum& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        TBelgeListeFormu l(QStringLiteral("grKimliksiz"), QStringLiteral("Kimliksiz Liste"));
        l.BelgeSutunlari({{"KODU", u"Kodu"}, {"UNVANI", u"Ünvanı"}}, d.Gizli);
        l.Etiketle(d.Gizli, 1);
        // The query refers to d, which belongs to durumlar and outlives the list made in this
        // round of the loop.
        l.Sorgu = [&d] { return BelgeListeleri::TListeSorgusu{{d.SQL}, {}}; };
        l.resize(800, 500);
        l.show();
        ASSERT_TRUE(l.ListeyiHazirla());
        ASSERT_EQ(l.Grid()->RecordCount(), 1);
        l.Grid()->SetFocusedRecordIndex(0);
        // A missing column and a null value must both read as 0, the value for no document.
        EXPECT_EQ(l.OdakBelgeID(), 0);
        // Preparing again with a focused row is the point here: the list cannot go back to that
        // row by document id and must still fill the grid.
        EXPECT_TRUE(l.ListeyiHazirla());
        EXPECT_EQ(l.Grid()->RecordCount(), 1);
        l.Grid()->SetFocusedRecordIndex(0);
        fEkran.Kutular.clear();
        // The key goes to the grid's Site(), the widget that takes the keyboard input. Row and
        // focus are in place, so Enter really meets a row with no id, and no message may follow.
        QTest::keyClick(l.Grid()->Site(), Qt::Key_Return);
        EXPECT_TRUE(fEkran.Kutular.isEmpty()) << fEkran.Kutular.join(u'\n').toStdString();
    }
}

} // namespace
