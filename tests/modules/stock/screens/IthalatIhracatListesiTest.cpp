// The import and export file picker and card, shown for real on an embedded firm-year and used
// from the keyboard: only the open files of the kind asked for, newest first, narrowed by a text in
// their number or description; a search that finds nothing offers a new file; the card's checks
// and what it stores; a file a document line carries is not deleted; the import and export fields
// of every screen pick from the list once the wing is registered.
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/stock/screens/Form_IthalatIhracatDetay.h"
#include "modules/stock/screens/Form_IthalatIhracatListesiHizli.h"
#include "modules/stock/screens/Frame_IhracatListesi.h"
#include "modules/stock/screens/StokModulu.h"
#include "platform/types/ScopeGuard.h"
#include "tests/core/schema/TohumSuiti.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxTarihAraligi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QComboBox>
#include <QTableView>

#include <QTimer>
#include <functional>

using namespace KartTest;

namespace {

class IthalatIhracatListesi : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The suite's database is made with the warehouse screens' tables; the files and the
        // accounts are added.
        TohumTest::EksikTablolariOlustur(
            Db(), QStringList{QStringLiteral("ITHALAT_IHRACAT"), QStringLiteral("CARI"),
                              QStringLiteral("CARI_YETKILILER"), QStringLiteral("KURLAR")});
    }
    void SetUp() override {
        BelgelerModulunuKaydet(); // history rows
        Calistir(QStringLiteral("DELETE FROM LOG"));
        Calistir(QStringLiteral("DELETE FROM ITHALAT_IHRACAT"));
        Calistir(QStringLiteral("DELETE FROM ISLEMLER"));
        Calistir(QStringLiteral("DELETE FROM CARI"));
        Calistir(QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('120 03', 'HAMBURG MODA GMBH')"));
        for (const char* s : {"(901, 0, 'ITH-A', '2024-01-10', '120 01', 'Cin kumas', 'T')",
                              "(902, 0, 'ITH-B', '2024-03-01', '120 01', 'Kapanmis kumas', 'F')",
                              "(903, 0, 'ITH-C', '2024-02-01', '120 02', 'Makine', NULL)",
                              "(904, 1, 'IHR-A', '2024-02-15', '120 03', 'Kumas ihraci', 'T')"})
            Calistir(QStringLiteral("INSERT INTO ITHALAT_IHRACAT (ID, TIP, DOSYA_NO, TARIH_ACILIS, CARI_KOD, "
                                    "ACIKLAMA, DURUM) VALUES ") +
                     QLatin1String(s));
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        Liste = IthalatIhracatListesiHizli_SanalOrnegi();
    }

    // The file numbers down the grid, as shown.
    QStringList Dosyalar() const {
        QStringList r;
        TcxGridTableView* g = Liste->Grid();
        const int sutun = g->ColumnByName(QStringLiteral("grListeDOSYA_NO"))->Index();
        for (int i = 0; i < g->RowCount(); ++i)
            r << g->Value(g->RowRecordIndex(i), sutun).toString();
        return r;
    }
    void Odakla(const QString& No) {
        TcxGridTableView* g = Liste->Grid();
        const int sutun = g->ColumnByName(QStringLiteral("grListeDOSYA_NO"))->Index();
        for (int k = 0; k < g->RecordCount(); ++k)
            if (g->Value(k, sutun).toString() == No) g->SetFocusedRecordIndex(k);
    }

    TIthalatIhracatListesiHizli_Sanal* Liste = nullptr;
};

} // namespace

TEST_F(IthalatIhracatListesi, AcikDosyalarTuruVeAramasiyla) {
    QStringList gorulen;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Liste));
        EXPECT_EQ(Liste->windowTitle(), QStringLiteral("İthalat İhracat Dosyaları Listesi"));
        gorulen = Dosyalar();
        Odakla(QStringLiteral("ITH-A"));
        Liste->Grid()->setFocus();
        Tus(Qt::Key_Return);
    });
    ASSERT_TRUE(Liste->Execute(0, QString()));
    // Closed files are never offered; a file without a state counts as open.
    EXPECT_EQ(gorulen, (QStringList{"ITH-C", "ITH-A"}));
    EXPECT_EQ(Liste->KayitSayisi, 2);
    EXPECT_EQ(Liste->DosyaNo, QStringLiteral("ITH-A"));

    // The text is looked for in the description too, letter case aside, as one text; Escape
    // chooses nothing.
    gorulen.clear();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Liste));
        gorulen = Dosyalar();
        Tus(Qt::Key_Escape);
    });
    EXPECT_FALSE(Liste->Execute(0, QStringLiteral(" cin KUMAS ")));
    EXPECT_EQ(gorulen, QStringList{"ITH-A"});
    EXPECT_TRUE(Liste->DosyaNo.isEmpty());

    // Export files for the export kind; the "&Tamam" button takes the focused one.
    gorulen.clear();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Liste));
        gorulen = Dosyalar();
        Liste->DugmeBul(QStringLiteral("Tamam"))->click();
    });
    ASSERT_TRUE(Liste->Execute(1, QStringLiteral("KUMAS")));
    EXPECT_EQ(gorulen, QStringList{"IHR-A"});
    EXPECT_EQ(Liste->DosyaNo, QStringLiteral("IHR-A"));

    // A text no open file holds asks for a new file; Hayır shows no list. A quote stays a value.
    Mesaj().Cevaplar = {Kitaplik::dgHayir, Kitaplik::dgHayir};
    EXPECT_FALSE(Liste->Execute(0, QStringLiteral("ITH-B")));
    EXPECT_FALSE(Liste->Execute(0, QStringLiteral("x' OR 1=1 --")));
    EXPECT_FALSE(Liste->isVisible());
    EXPECT_EQ(Liste->KayitSayisi, 0);
    EXPECT_EQ(
        Mesaj().Mesajlar,
        (QStringList{
            QStringLiteral("KAYIT BULUNAMADI|İçinde 'ITH-B' kelimesi geçen kayıt bulunamadı. Yeni kayıt "
                           "oluşturmak istermesiniz."),
            QStringLiteral("KAYIT BULUNAMADI|İçinde 'x' OR 1=1 --' kelimesi geçen kayıt bulunamadı. "
                           "Yeni kayıt oluşturmak istermesiniz.")}));
    EXPECT_EQ(Say(QStringLiteral("ITHALAT_IHRACAT")), 4);
}

// Evet to a search that found nothing: the card makes the file (stored open, its weight to four
// places and its rate with every decimal, its history row with the account and the file number),
// and the list shows it to be chosen.
TEST_F(IthalatIhracatListesi, BulunamayanDosyaKartlaAcilir) {
    TIthalatIhracatDetay_Sanal* kart = IthalatIhracatDetay_SanalOrnegi();
    QString baslik;
    bool turGorunur = true;
    std::function<void()> listede;
    QString cari, unvan;
    QStringList arananCari;
    KodGirisi::SecimListesiAyarla(KodGirisi::slCari, [&](const KodGirisi::TSecimIstegi& i, QString& Kod) {
        arananCari << i.AramaMetni;
        Kod = QStringLiteral("120 03");
        return true;
    });
    TScopeGuard geri([] { KodGirisi::SecimListesiAyarla(KodGirisi::slCari, nullptr); });
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(kart));
        baslik = kart->windowTitle();
        turGorunur = kart->Alanlar().Oge(QStringLiteral("IADE_ISLEM_TURU"))->Visible();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return kart->Editor("DOSYA_NO")->isAncestorOf(QApplication::focusWidget()); }));
        Yaz(QStringLiteral("ITH-YENI"));
        Tus(Qt::Key_Return);
        kart->Editor("DURUM")->SetEditValue(QStringLiteral("F"));
        // An account code that is none opens the account list with it; the choice is shown with
        // its title.
        kart->Editor("CARI_KOD")->setFocus();
        QApplication::processEvents();
        Yaz(QStringLiteral("HAMBURG"));
        kart->Editor("ACIKLAMA")->setFocus();
        QTest::qWait(20);
        cari = kart->Editor("CARI_KOD")->EditValue().toString();
        unvan = kart->aCariUnvani->Caption();
        kart->Editor("CARI_KOD")->SetEditValue(QStringLiteral("120 09"));
        static_cast<TcxDateEdit*>(kart->Editor("TARIH_ACILIS"))
            ->SetDate(DateTimeUtils::EncodeDate(2024, 4, 1));
        kart->Editor("DOVIZ_KURU")->SetEditValue(1.23456789);
        kart->Editor("NET_AGIRLIK")->SetEditValue(12.34567);
        // Once the card is closed the list shows, read again with the new file.
        listede = [&] {
            if (!Liste->isVisible()) {
                QTimer::singleShot(10, listede);
                return;
            }
            ASSERT_TRUE(Gorundu(Liste));
            EXPECT_EQ(Dosyalar(), QStringList{"ITH-YENI"});
            Liste->Grid()->setFocus();
            Tus(Qt::Key_Return);
            if (Liste->isVisible()) Liste->reject();
        };
        QTimer::singleShot(10, listede);
        kart->TamamDugmesi()->setFocus();
        Tus(Qt::Key_Return);
        if (kart->isVisible()) {
            ADD_FAILURE() << "the card stayed open: " << Mesaj().Mesajlar.join(u'\n').toStdString();
            kart->reject();
        }
    });
    ASSERT_TRUE(Liste->Execute(0, QStringLiteral("YENI")));
    EXPECT_EQ(Liste->DosyaNo, QStringLiteral("ITH-YENI"));
    EXPECT_EQ(baslik, QStringLiteral("YENİ İTHALAT DOSYASI"));
    EXPECT_FALSE(turGorunur) << "the refund type is for export files";
    EXPECT_EQ(arananCari, QStringList{"HAMBURG"});
    EXPECT_EQ(cari, QStringLiteral("120 03"));
    EXPECT_EQ(unvan, QStringLiteral("HAMBURG MODA GMBH"));
    EXPECT_EQ(
        Say(QStringLiteral("ITHALAT_IHRACAT"),
            QStringLiteral(
                "DOSYA_NO = 'ITH-YENI' AND TIP = 0 AND DURUM = 'T' AND CARI_KOD = '120 09' AND "
                "TARIH_ACILIS = '2024-04-01' AND TARIH_KAPANIS IS NULL AND "
                "ABS(DOVIZ_KURU - 1.23456789) < 0.000000001 AND ABS(NET_AGIRLIK - 12.3457) < 0.000001")),
        1);
    EXPECT_EQ(Say(QStringLiteral("LOG"),
                  QStringLiteral("ISLEM_TIPI = 0 AND BELGE_TIPI = 103 AND BELGENO = '120 09' AND "
                                 "ACIKLAMA = 'ITH-YENI' AND ISLEM_ID = 0 AND TARIH IS NULL")),
              1);
}

// The card refuses a file without its number, opening date or account, and a new file whose
// number is a file of the other kind; a stored file keeps its number and, with no refund type
// chosen, its stored type.
TEST_F(IthalatIhracatListesi, KartKontrolleriVeDegisiklik) {
    TIthalatIhracatDetay_Sanal* kart = IthalatIhracatDetay_SanalOrnegi();
    kart->AcilanTip = 0;
    kart->KaydiYukle(-1);
    kart->KomutCalistir(MurvaExpress::kkKayit);
    kart->Editor("DOSYA_NO")->SetEditValue(QStringLiteral("IHR-A"));
    kart->KomutCalistir(MurvaExpress::kkKayit);
    static_cast<TcxDateEdit*>(kart->Editor("TARIH_ACILIS"))->SetDate(DateTimeUtils::EncodeDate(2024, 4, 1));
    kart->KomutCalistir(MurvaExpress::kkKayit);
    kart->Editor("CARI_KOD")->SetEditValue(QStringLiteral("120 01"));
    kart->KomutCalistir(MurvaExpress::kkKayit);
    EXPECT_EQ(
        Mesaj().Mesajlar,
        (QStringList{QStringLiteral("EKSİK BİLGİ !|Lütfen \"Dosya No\" bölümünü doldurunuz."),
                     QStringLiteral("EKSİK BİLGİ !|Lütfen \"Açılış Tarihi\" bölümünü doldurunuz."),
                     QStringLiteral("EKSİK BİLGİ !|Lütfen \"Cari Hesap\" bölümünü doldurunuz."),
                     QStringLiteral("KAYIT YAPILAMADI !|\"IHR-A\" Dosya daha önceden açılmıştır.\nLütfen "
                                    "gerekli değişikliği yapınız.")}));
    EXPECT_EQ(Say(QStringLiteral("ITHALAT_IHRACAT")), 4);
    EXPECT_EQ(Say(QStringLiteral("LOG")), 0);

    // The export file changed from the list: its number stays, its refund type too.
    Calistir(QStringLiteral("UPDATE ITHALAT_IHRACAT SET IADE_ISLEM_TURU = '301' WHERE ID = 904"));
    Liste->AcilanTip = 1;
    Liste->Doldur(QString());
    Odakla(QStringLiteral("IHR-A"));
    QString baslik;
    bool noAcik = true, turGorunur = false;
    QString unvan;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(kart));
        baslik = kart->windowTitle();
        noAcik = kart->Editor("DOSYA_NO")->isEnabled();
        unvan = kart->aCariUnvani->Caption();
        turGorunur = kart->Alanlar().Oge(QStringLiteral("IADE_ISLEM_TURU"))->Visible();
        EXPECT_EQ(kart->Editor("IADE_ISLEM_TURU")->EditValue().toString(), QStringLiteral("301"));
        kart->Editor("IADE_ISLEM_TURU")->SetEditValue(Variant::null());
        kart->Editor("ACIKLAMA")->SetEditValue(QStringLiteral("Kumas ihraci 2"));
        kart->TamamDugmesi()->click();
    });
    ASSERT_TRUE(Liste->DosyaDuzelt());
    EXPECT_EQ(baslik, QStringLiteral("IHR-A NOLU İHRACAT DOSYASI DETAYLARI"));
    EXPECT_FALSE(noAcik);
    EXPECT_TRUE(turGorunur);
    EXPECT_EQ(unvan, QStringLiteral("HAMBURG MODA GMBH"));
    EXPECT_EQ(
        Say(QStringLiteral("ITHALAT_IHRACAT"),
            QStringLiteral("ID = 904 AND DOSYA_NO = 'IHR-A' AND TIP = 1 AND IADE_ISLEM_TURU = '301' AND "
                           "ACIKLAMA = 'Kumas ihraci 2'")),
        1);
    EXPECT_EQ(Say(QStringLiteral("LOG"),
                  QStringLiteral("ISLEM_TIPI = 1 AND BELGE_TIPI = 103 AND BELGENO = '120 03' AND "
                                 "ACIKLAMA = 'IHR-A'")),
              1);
    EXPECT_EQ(Liste->OdakDegeri(QStringLiteral("ACIKLAMA")).toString(), QStringLiteral("Kumas ihraci 2"));
}

// The card's rate button: without an exit date it asks for one; with it, the currency's Central Bank
// buying rate of that date replaces the rate; the refund types carry their titles.
TEST_F(IthalatIhracatListesi, KartKurDugmesi) {
    Calistir(QStringLiteral("DELETE FROM KURLAR"));
    Calistir(QStringLiteral("INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS, TCMB_DOVIZ_SATIS) "
                            "VALUES ('2024-04-05', 2024, 'USD', 32.1234, 32.5)"));
    TIthalatIhracatDetay_Sanal* kart = IthalatIhracatDetay_SanalOrnegi();
    kart->AcilanTip = 1;
    kart->KaydiYukle(-1);
    auto* kur = static_cast<TcxCustomTextEdit*>(kart->Editor("DOVIZ_KURU"));
    ASSERT_EQ(kur->Properties()->Buttons.size(), 1);
    EXPECT_EQ(kur->Properties()->Buttons[0].Hint,
              QStringLiteral("Döviz Kurunu, kur tablosundaki kayıtlara göre günceller."));
    kart->Editor("DOVIZ_CINSI")->SetEditValue(1);
    kur->SetEditValue(Variant(Currency(30)));
    kur->ClickButton(0);
    EXPECT_EQ(Mesaj().Mesajlar,
              QStringList{QStringLiteral("DİKKAT !|Döviz kuru çekmek için çıkış tarihini giriniz.")});
    EXPECT_EQ(kur->EditValue().toCurrency(), Currency(30));

    static_cast<TcxDateEdit*>(kart->Editor("TARIH_KAPANIS"))->SetDate(DateTimeUtils::EncodeDate(2024, 4, 5));
    kur->ClickButton(0);
    EXPECT_EQ(kur->EditValue().toCurrency(), Currency::fromDouble(32.1234));
    EXPECT_EQ(Mesaj().Mesajlar.size(), 1);

    auto* tur = static_cast<TcxImageComboBox*>(kart->Editor("IADE_ISLEM_TURU"));
    const auto& ogeler = tur->Properties()->Items;
    ASSERT_EQ(ogeler.size(), 47);
    EXPECT_EQ(ogeler[1].Description, QStringLiteral("302 - 11/1-a - Hizmet İhracatı"));
    EXPECT_EQ(ogeler[10].Description, QStringLiteral("311 - 14/1 - Uluslararası taşımacılık"));
}

TEST_F(IthalatIhracatListesi, IslemGormusDosyaSilinmez) {
    // ITH-A is on a document line; a line carrying IHR-A as an import file does not hold it.
    Calistir(QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, ITHALATDOSYA) VALUES (1, 1, 'ITH-A')"));
    Calistir(QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, ITHALATDOSYA) VALUES (2, 2, 'IHR-A')"));
    Liste->AcilanTip = 0;
    Liste->Doldur(QString());
    Odakla(QStringLiteral("ITH-A"));
    EXPECT_FALSE(Liste->Sil());
    EXPECT_EQ(Mesaj().Mesajlar,
              QStringList{QStringLiteral("KAYIT SİLİNEMEZ !|\"ITH-A\" nolu İthalat dosyası işlem görmüştür.\n"
                                         "Öncelikle bu dosyaya ait işlemleri siliniz.")});
    EXPECT_EQ(Say(QStringLiteral("ITHALAT_IHRACAT"), QStringLiteral("DOSYA_NO = 'ITH-A'")), 1);

    // Asked first: Hayır keeps it, Evet deletes it and takes it off the list.
    Mesaj().Mesajlar.clear();
    Odakla(QStringLiteral("ITH-C"));
    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    EXPECT_FALSE(Liste->Sil());
    EXPECT_EQ(Mesaj().Mesajlar,
              QStringList{QStringLiteral(
                  "SİLME ONAYI|ITH-C Nolu İthalat dosyası silinecektir. Onaylıyormusunuz. ?")});
    EXPECT_EQ(Say(QStringLiteral("ITHALAT_IHRACAT"), QStringLiteral("DOSYA_NO = 'ITH-C'")), 1);
    EXPECT_TRUE(Liste->Sil());
    EXPECT_EQ(Say(QStringLiteral("ITHALAT_IHRACAT"), QStringLiteral("DOSYA_NO = 'ITH-C'")), 0);
    EXPECT_EQ(Dosyalar(), QStringList{"ITH-A"});

    Liste->AcilanTip = 1;
    Liste->Doldur(QString());
    Odakla(QStringLiteral("IHR-A"));
    EXPECT_TRUE(Liste->Sil());
    EXPECT_EQ(Say(QStringLiteral("ITHALAT_IHRACAT"), QStringLiteral("DOSYA_NO = 'IHR-A'")), 0);
}

// Registered, the wing's picker answers every import and export file field.
TEST_F(IthalatIhracatListesi, DosyaAlanlariBuListedenSecer) {
    StokModulunuKaydet();
    TScopeGuard geri([] { KodGirisi::SecimListesiAyarla(KodGirisi::slIthalatIhracat, nullptr); });
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Liste));
        EXPECT_EQ(Dosyalar(), QStringList{"ITH-C"});
        Liste->Grid()->setFocus();
        Tus(Qt::Key_Return);
    });
    KodGirisi::TSecimIstegi istek;
    istek.Tur = KodGirisi::slIthalatIhracat;
    istek.AltTur = 0;
    istek.AramaMetni = QStringLiteral("makine");
    QString no;
    ASSERT_TRUE(KodGirisi::SecimListesiAc(istek, no));
    EXPECT_EQ(no, QStringLiteral("ITH-C"));
}

// The export list: the files by state (an empty state is open, never closed), their account's title
// from the account cards (empty when the account is gone), changed on the card from the keyboard
// and shown after the whole list is read again.
TEST_F(IthalatIhracatListesi, IhracatListesi) {
    Calistir(
        QStringLiteral("INSERT INTO ITHALAT_IHRACAT (ID, TIP, DOSYA_NO, TARIH_ACILIS, CARI_KOD, DURUM, "
                       "BEYAN_TESCIL_NO, DOVIZ_KURU, DOVIZ_TUTAR) VALUES (905, 1, 'IHR-B', '2024-01-05', "
                       "'120 99', 'F', '24340100EX001', 32.12345678, 1500)"));
    Calistir(QStringLiteral("INSERT INTO ITHALAT_IHRACAT (ID, TIP, DOSYA_NO, TARIH_ACILIS, CARI_KOD, DURUM) "
                            "VALUES (906, 1, 'IHR-C', '2024-03-05', '120 03', NULL)"));
    TIhracatListesi l;
    l.resize(1100, 600);
    l.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&l));
    l.aTarihAraligi->SetDonem(MurvaExpress::tadTumKayitlar);
    TcxGridTableView* g = l.Grid();
    const auto sutun = [&](const char* Ad) {
        QStringList r;
        const int s = g->ColumnByName(QLatin1String(Ad))->Index();
        for (int i = 0; i < g->RowCount(); ++i)
            r << g->DisplayText(g->RowRecordIndex(i), s);
        return r;
    };
    struct {
        int Durum;
        QStringList Beklenen;
    } durumlar[] = {{0, {"IHR-C", "IHR-A", "IHR-B"}}, {1, {"IHR-C", "IHR-A"}}, {2, {"IHR-B"}}};
    for (const auto& d : durumlar) {
        l.aDurumu->setCurrentIndex(d.Durum);
        l.Hazirla();
        EXPECT_EQ(sutun("grIhracatListesiDOSYA_NO"), d.Beklenen) << d.Durum;
    }
    l.aDurumu->setCurrentIndex(0);
    l.Hazirla();
    EXPECT_EQ(sutun("grIhracatListesiUNVANI"), (QStringList{"HAMBURG MODA GMBH", "HAMBURG MODA GMBH", ""}));
    EXPECT_EQ(sutun("grIhracatListesiDURUM"), (QStringList{"Açık", "Açık", "Kapalı"}));
    EXPECT_EQ(sutun("grIhracatListesiBEYAN_TESCIL_NO").last(), QStringLiteral("24340100EX001"));
    EXPECT_EQ(sutun("grIhracatListesiDOVIZ_KURU").last(), QStringLiteral("32,1235"));
    l.aCariKodu->SetEditValue(Variant(QStringLiteral("120 03")));
    l.Hazirla();
    EXPECT_EQ(sutun("grIhracatListesiDOSYA_NO"), (QStringList{"IHR-C", "IHR-A"}));

    // Enter on a row opens it on the card; closed there, it leaves the list of open files.
    l.aDurumu->setCurrentIndex(1);
    l.Hazirla();
    g->SetFocusedRecordIndex(1);
    TIthalatIhracatDetay_Sanal* kart = IthalatIhracatDetay_SanalOrnegi();
    QString baslik;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(kart));
        baslik = kart->windowTitle();
        kart->Editor("DURUM")->SetEditValue(QStringLiteral("F"));
        kart->TamamDugmesi()->setFocus();
        Tus(Qt::Key_Return);
        if (kart->isVisible()) kart->reject();
    });
    g->Site()->setFocus();
    QTest::keyClick(g->Site(), Qt::Key_Return);
    EXPECT_EQ(baslik, QStringLiteral("IHR-A NOLU İHRACAT DOSYASI DETAYLARI"));
    EXPECT_EQ(Say(QStringLiteral("ITHALAT_IHRACAT"), QStringLiteral("ID = 904 AND DURUM = 'F'")), 1);
    EXPECT_EQ(sutun("grIhracatListesiDOSYA_NO"), QStringList{"IHR-C"});

    // A file a document line carries as an export file is not deleted; another is, once confirmed.
    Calistir(QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, IHRACATDOSYA) VALUES (1, 1, 'IHR-C')"));
    g->SetFocusedRecordIndex(0);
    EXPECT_FALSE(l.Sil());
    EXPECT_EQ(Mesaj().Mesajlar.last(),
              QStringLiteral("KAYIT SİLİNEMEZ !|\"IHR-C\" nolu İhracat dosyası işlem görmüştür.\n"
                             "Öncelikle bu dosyaya ait işlemleri siliniz."));
    l.aDurumu->setCurrentIndex(2);
    l.aCariKodu->SetEditValue(Variant());
    l.Hazirla();
    Mesaj().Cevaplar = {Kitaplik::dgEvet};
    ASSERT_TRUE(l.Sil());
    EXPECT_EQ(Mesaj().Mesajlar.last(),
              QStringLiteral("SİLME ONAYI|IHR-A Nolu İhracat dosyası silinecektir. Onaylıyormusunuz. ?"));
    EXPECT_EQ(sutun("grIhracatListesiDOSYA_NO"), QStringList{"IHR-B"});
}

// A new export file from the list's add command is stored open and focused; the card refuses to
// save for a user without the save right on the file list of the kind.
TEST_F(IthalatIhracatListesi, IhracatListesiYeniDosyaVeYetki) {
    TIhracatListesi l;
    l.aTarihAraligi->SetDonem(MurvaExpress::tadTumKayitlar);
    l.Hazirla();
    TIthalatIhracatDetay_Sanal* kart = IthalatIhracatDetay_SanalOrnegi();
    QString baslik;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(kart));
        baslik = kart->windowTitle();
        Yaz(QStringLiteral("IHR-YENI"));
        kart->Editor("CARI_KOD")->SetEditValue(QStringLiteral("120 03"));
        static_cast<TcxDateEdit*>(kart->Editor("TARIH_ACILIS"))
            ->SetDate(DateTimeUtils::EncodeDate(2024, 6, 1));
        kart->Editor("DOVIZ_KURU")->SetEditValue(1.23456789);
        kart->TamamDugmesi()->click();
        if (kart->isVisible()) kart->reject();
    });
    ASSERT_TRUE(l.Ekle());
    EXPECT_EQ(baslik, QStringLiteral("YENİ İHRACAT DOSYASI"));
    EXPECT_EQ(
        l.Grid()->DisplayText(l.Grid()->FocusedRecordIndex(),
                              l.Grid()->ColumnByName(QStringLiteral("grIhracatListesiDOSYA_NO"))->Index()),
        QStringLiteral("IHR-YENI"));
    // The rate keeps its eight decimals.
    EXPECT_EQ(Say(QStringLiteral("ITHALAT_IHRACAT"),
                  QStringLiteral("DOSYA_NO = 'IHR-YENI' AND TIP = 1 AND DURUM = 'T' AND "
                                 "ABS(DOVIZ_KURU - 1.23456789) < 0.000000001")),
              1);

    // Without the save right on the export list the card keeps the file unsaved.
    TScopeGuard yetkiler([] {
        YetkiKontrol::YetkiBilgileriniTemizle();
        YetkiKontrol::YetkilerYuklendiAyarla(false);
    });
    YetkiKontrol::YetkiEkraniEkle(YetkiKontrol::ytEkran, YetkiKontrol::mdIthalat, 11001,
                                  QStringLiteral("TIhracatListesi"), QStringLiteral("Ihracat Listesi"),
                                  nullptr, Variant::null());
    YetkiKontrol::YetkiBilgisiEkle(YetkiKontrol::YetkiModulKodu(YetkiKontrol::mdIthalat), 11001, false, true,
                                   false, false, false, false, Variant::null());
    YetkiKontrol::YetkilerYuklendiAyarla(true);
    kart->AcilanTip = 1;
    kart->KaydiYukle(-1);
    kart->Editor("DOSYA_NO")->SetEditValue(QStringLiteral("IHR-YOK"));
    kart->Editor("CARI_KOD")->SetEditValue(QStringLiteral("120 03"));
    static_cast<TcxDateEdit*>(kart->Editor("TARIH_ACILIS"))->SetDate(DateTimeUtils::EncodeDate(2024, 6, 1));
    Mesaj().Mesajlar.clear();
    kart->KomutCalistir(MurvaExpress::kkKayit);
    EXPECT_EQ(Mesaj().Mesajlar,
              QStringList{QStringLiteral("YETKİ KONTROL|Üzgünüm, yeni dosya açkamay veya dosya bilgilerinde "
                                         "değişiklik yapmaya yetkiniz yok.")});
    EXPECT_EQ(Say(QStringLiteral("ITHALAT_IHRACAT"), QStringLiteral("DOSYA_NO = 'IHR-YOK'")), 0);
}
