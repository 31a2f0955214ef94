// The import and export file movements and the export file's borne-VAT list as the user works them:
// the file number typed, the list prepared (or refused), the workbook sent.
#include "modules/stock/screens/Frame_IhracatYukKDVRaporu.h"
#include "modules/stock/screens/Frame_IthalatIhracatHareketleri.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace StokTest;

namespace {

// Seeds one stock card, one supplier account, import file I-1 and export file E-1, so each test
// starts from a known set of files. Fatura stores documents through the base fixture's save chain,
// and Yaz types file numbers into a screen's field. The tests then call Hazirla on the screen and
// compare its refusals, rows and displayed cells with what Fatura stored.
class DosyaHareketEkranlari : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        // The file table is emptied first, so I-1 and E-1 are its only rows. TIP tells the kinds
        // apart: 0 for the import file, 1 for the export file.
        Calistir(Db(),
                 {"DELETE FROM ITHALAT_IHRACAT",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('A', 'Pamuk', 'Kg')",
                  "INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO) VALUES ('S1', 'Şahin Tekstil', '98765')",
                  "INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, DURUM) VALUES (0, 'I-1', 'T')",
                  "INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, DURUM, IADE_ISLEM_TURU) VALUES (1, 'E-1', "
                  "'T', '301')"});
        // The message recorder is shared, so messages and queued answers left by earlier work are
        // dropped before a test reads the last message.
        KartTest::Mesaj().Mesajlar.clear();
        KartTest::Mesaj().Cevaplar.clear();
    }
    // A purchase invoice of one stock line on the files given.
    int Fatura(const char* No, double Miktar, const char* Ithalat, const char* Ihracat) {
        using namespace OrtakIslemler;
        TBelgeKaydi b;
        // The header is reset before it is filled, so each field not set below keeps the cleared
        // value; the line record gets the same treatment.
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = 11;
        b.Baslik.BELGE_NO = QString::fromUtf8(No);
        b.Baslik.TARIH = Gun("2024-05-02");
        b.Baslik.CARI_KOD = QStringLiteral("S1");
        // Amounts follow from the quantity: 10 a unit, and VAT of 2 a unit. A quantity of 3 gives
        // 30 gross and 6 VAT, and the single line repeats the same figures as the header.
        b.Baslik.BRUT_TUTAR = Currency::fromDouble(Miktar * 10);
        b.Baslik.KDV_TUTAR = Currency::fromDouble(Miktar * 2);
        TIslemKaydi l;
        IslemKaydiTemizle(l);
        l.ISLEM_KODU = 11;
        // Table code 3 marks the row as a stock line, the kind of row the movement lists show.
        l.TABLO_KODU = 3;
        l.TARIH = b.Baslik.TARIH;
        l.CARI_KOD = QStringLiteral("S1");
        l.BELGE_NO = b.Baslik.BELGE_NO;
        l.STOK_KOD = QStringLiteral("A");
        l.GIREN_MIKTAR = Miktar;
        l.BORC = Currency::fromDouble(Miktar * 10);
        l.KDV_TUTAR = Currency::fromDouble(Miktar * 2);
        // An empty text leaves the line without a file on that side, as F-3 does for its import
        // file.
        l.ITHALATDOSYA = QString::fromUtf8(Ithalat);
        l.IHRACATDOSYA = QString::fromUtf8(Ihracat);
        b.Satirlar.push_back(l);
        // The returned id is the ISLEM_ID of the stored rows; the tests use it to change a
        // document afterwards or to recognise its row in a list.
        return fZincir->BelgeKaydet(b);
    }
    // Selecting everything first makes the typed text replace the old number, so I-1 typed after
    // E-1 does not become a joined text. Return then finishes the entry as a user would.
    static void Yaz(QLineEdit* e, const QString& Metin) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, Metin);
        QTest::keyClick(e, Qt::Key_Return);
    }
};

TEST_F(DosyaHareketEkranlari, IthalatVeIhracatHareketleri) {
    Fatura("F-1", 3, "I-1", "E-1");
    const int silinen = Fatura("F-2", 5, "I-1", "X");
    // Code 66 stands for a deleted document. The update goes by ISLEM_ID, so it reaches every row
    // of F-2, not just its stock line.
    Calistir(Db(), {QStringLiteral("UPDATE ISLEMLER SET ISLEM_KODU = 66 WHERE ISLEM_ID = %1").arg(silinen)});

    TIthalatHareketler i;
    EXPECT_EQ(i.FrameKontrol1->Baslik, QStringLiteral("İTHALAT HAREKETLERİ"));
    // The period is opened to all records, so only the file number and the document's state decide
    // what is listed.
    i.aDonem->SetDonem(MurvaExpress::tadTumKayitlar);
    EXPECT_FALSE(i.Hazirla()); // an import list needs its file
    EXPECT_EQ(KartTest::Mesaj().Mesajlar.last(),
              QStringLiteral("DİKKAT|Önce İthalat Dosya numarasını seçiniz"));
    // A number that is no import file (an export one) opens the picker, which is cancelled.
    QStringList acilan;
    // The handler notes the kind and the search text of each request, and returning false acts as
    // a cancelled picker.
    KodGirisi::SecimListesiAyarla(KodGirisi::slIthalatIhracat,
                                  [&acilan](const KodGirisi::TSecimIstegi& Istek, QString&) {
                                      acilan << QString::number(Istek.AltTur) + u':' + Istek.AramaMetni;
                                      return false;
                                  });
    Yaz(i.aDosya->LineEdit(), QStringLiteral("E-1"));
    StokEkranlari::DosyaNoCoz(i.aDosya, 0);
    EXPECT_EQ(acilan, QStringList{"0:E-1"});
    // The handler refers to a local list, so it is removed once it has served. I-1 is a real
    // import file and must resolve with no picker at all.
    KodGirisi::SecimListesiAyarla(KodGirisi::slIthalatIhracat, nullptr);
    Yaz(i.aDosya->LineEdit(), QStringLiteral("I-1"));
    StokEkranlari::DosyaNoCoz(i.aDosya, 0);
    EXPECT_EQ(i.aDosya->Text(), QStringLiteral("I-1"));
    ASSERT_TRUE(i.Hazirla());
    // The stock line of the live invoice only: the deleted one and the account rows stay out.
    ASSERT_EQ(i.Hareketler().size(), 1u);
    EXPECT_EQ(i.Grid()->RecordCount(), 1);
    EXPECT_EQ(i.Grid()->DisplayText(0, i.Grid()->ColumnByName(QStringLiteral("grStokAdi"))->Index()),
              QStringLiteral("Pamuk"));
    EXPECT_EQ(i.Grid()->DisplayText(0, i.Grid()->ColumnByName(QStringLiteral("grBelgeNo"))->Index()),
              QStringLiteral("F-1"));

    // The export list without a number asks; "Hayır" refuses, "Evet" lists every export file's
    // lines, one-character numbers included.
    TIhracatHareketler e;
    e.aDonem->SetDonem(MurvaExpress::tadTumKayitlar);
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgHayir};
    EXPECT_FALSE(e.Hazirla());
    Fatura("F-3", 2, "", "Y");
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgEvet};
    ASSERT_TRUE(e.Hazirla());
    // F-1 carries E-1 and F-3 carries Y, which makes two. F-2 carries X but is deleted, so it
    // stays out here as well.
    ASSERT_EQ(e.Hareketler().size(), 2u);
    Yaz(e.aDosya->LineEdit(), QStringLiteral("E-1"));
    ASSERT_TRUE(e.Hazirla());
    ASSERT_EQ(e.Hareketler().size(), 1u);
    EXPECT_EQ(e.Hareketler()[0].DosyaNo, QStringLiteral("E-1"));
}

TEST_F(DosyaHareketEkranlari, YuklenilenKdvListesiVeCalismaKitabi) {
    const int id = Fatura("ABC000123", 3, "", "E-1");
    TIhracatYukKDVRaporu r;
    EXPECT_EQ(r.FrameKontrol1->Baslik, QStringLiteral("YÜKLENİLEN KDV LİSTESİ"));
    // Unlike the export movements, this list cannot run over all files: without a number it
    // refuses and says so.
    EXPECT_FALSE(r.Hazirla());
    EXPECT_EQ(KartTest::Mesaj().Mesajlar.last(),
              QStringLiteral("DİKKAT|Önce İhracat Dosya numarasını seçiniz"));
    Yaz(r.aIhracatDosya->LineEdit(), QStringLiteral("E-1"));
    ASSERT_TRUE(r.Hazirla());
    ASSERT_EQ(r.Satirlar().size(), 1u);
    EXPECT_EQ(r.Satirlar()[0].IslemID, id);
    const auto hucre = [&r](const char* Sutun) {
        return r.Grid()->DisplayText(0, r.Grid()->ColumnByName(QString::fromLatin1(Sutun))->Index());
    };
    // The series is the leading letters of the document number: ABC000123 gives ABC.
    EXPECT_EQ(hucre("grKDVFTSERI"), QStringLiteral("ABC"));
    EXPECT_EQ(hucre("grKDVSATICIUNVANI"), QStringLiteral("Şahin Tekstil"));
    // Three units at 2 VAT each give 6, shown with a decimal comma.
    EXPECT_EQ(hucre("grKDVYUKKDV"), QStringLiteral("6,00"));

    // Sent: the named workbook is written and opened; a cancelled name writes nothing.
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("kdv.xlsx"));
    QString acilan;
    // Opening the workbook is replaced by noting its path, so no outside program starts.
    r.DosyaAc = [&acilan](const QString& d) { acilan = d; };
    // An empty name is what a cancelled file dialog gives; ExcelGonder must return false before it
    // writes or opens anything.
    r.ExcelDosyasiSor = [] { return QString(); };
    EXPECT_FALSE(r.ExcelGonder());
    EXPECT_FALSE(QFileInfo::exists(dosya));
    r.ExcelDosyasiSor = [&dosya] { return dosya; };
    ASSERT_TRUE(r.ExcelGonder());
    EXPECT_TRUE(QFileInfo(dosya).size() > 0);
    EXPECT_EQ(acilan, dosya);
}

} // namespace
