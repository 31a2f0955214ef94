// The import and export file picker, shown for real on an embedded firm-year and used from the
// keyboard: only the open files of the kind asked for, newest first, narrowed by a text in their
// number or description; a file a document line carries is not deleted; the import and export
// fields of every screen pick from it once the wing is registered.
#include "modules/stock/screens/Form_IthalatIhracatListesiHizli.h"
#include "modules/stock/screens/StokModulu.h"
#include "platform/types/ScopeGuard.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"

using namespace KartTest;

namespace {

class IthalatIhracatListesi : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The suite's database is made with the warehouse screens' tables; the files are added.
        if (Say(QStringLiteral("RDB$RELATIONS"), QStringLiteral("RDB$RELATION_NAME = 'ITHALAT_IHRACAT'")) ==
            0)
            TohumTest::TablolariOlustur(Db(), {QStringLiteral("ITHALAT_IHRACAT")});
    }
    void SetUp() override {
        Calistir(QStringLiteral("DELETE FROM ITHALAT_IHRACAT"));
        Calistir(QStringLiteral("DELETE FROM ISLEMLER"));
        for (const char* s : {"(1, 0, 'ITH-A', '2024-01-10', '120 01', 'Cin kumas', 'T')",
                              "(2, 0, 'ITH-B', '2024-03-01', '120 01', 'Kapanmis kumas', 'F')",
                              "(3, 0, 'ITH-C', '2024-02-01', '120 02', 'Makine', NULL)",
                              "(4, 1, 'IHR-A', '2024-02-15', '120 03', 'Kumas ihraci', 'T')"})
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

    // A text no open file holds shows no list: nothing to choose. A quote stays a value.
    EXPECT_FALSE(Liste->Execute(0, QStringLiteral("ITH-B")));
    EXPECT_FALSE(Liste->Execute(0, QStringLiteral("x' OR 1=1 --")));
    EXPECT_FALSE(Liste->isVisible());
    EXPECT_EQ(Liste->KayitSayisi, 0);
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
