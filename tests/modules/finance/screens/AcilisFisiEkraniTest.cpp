// The bank and cash opening slips, shown for real and typed into with keys on an embedded
// firm-year: one opening document per changed row, read back on the right side; the reset then a
// save removes them; a save failing half way changes nothing and keeps what was typed.
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/finance/screens/FinansModulu.h"
#include "modules/finance/screens/Frame_HesapAcilisFisi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QPushButton>
#include <QTableView>
#include <memory>

using namespace KartTest;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

class AcilisFisiEkrani : public ::testing::Test {
protected:
    void SetUp() override {
        BelgelerModulunuKaydet();
        FinansModulunuKaydet();
        fYil = Kitaplik::Oturum().FirmaYili.CalismaYili;
        Kitaplik::Oturum().FirmaYili.CalismaYili = 2026;
        for (const char* t : {"BANKALAR", "KASA", "ISLEMLER", "ISLEMLISTE", "LOG"})
            Calistir(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        Calistir(QStringLiteral("INSERT INTO BANKALAR (ID, KODU, RUMUZ, BANKA_ADI, PARA_BIRIMI) VALUES (1, "
                                "'B1', 'Vadesiz', 'ZİRAAT', 0)"));
        Calistir(
            QStringLiteral("INSERT INTO BANKALAR (ID, KODU, RUMUZ, BANKA_ADI, PARA_BIRIMI, PASIF) VALUES (2, "
                           "'B2', 'Dolar', 'AKBANK', 1, 'T')"));
        Calistir(QStringLiteral("INSERT INTO BANKALAR (ID, KODU, RUMUZ, BANKA_ADI, PARA_BIRIMI) VALUES (3, "
                                "'B3', 'Yedek', 'HALK', 0)"));
        Calistir(QStringLiteral(
            "INSERT INTO KASA (ID, KASA_KODU, KASA_ADI, PARA_BIRIMI) VALUES (1, 'K1', 'Merkez', 0)"));
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
    }
    void TearDown() override {
        TestSupport::basarisizsaModallariKapat();
        Kitaplik::Oturum().FirmaYili.CalismaYili = fYil;
    }

    static void Goster(THesapAcilisFisi& f) {
        f.resize(1100, 600);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    }
    // Types into the cell as a user does: the cell focused, F2, the text typed, Enter.
    static void HucreyeYaz(THesapAcilisFisi& f, int Satir, TcxGridColumn* Sutun, const QString& Metin) {
        f.Grid()->SetFocusedRecordIndex(Satir);
        f.Grid()->SetFocusedColumn(Sutun);
        f.Grid()->Site()->setFocus();
        Tus(Qt::Key_F2);
        Tus(Qt::Key_A, Qt::ControlModifier);
        Tus(Qt::Key_Backspace);
        Yaz(Metin);
        Tus(Qt::Key_Return);
    }
    // Chooses the balance type in its list: F2, F4, Down to the entry, Enter twice.
    static void TipSec(THesapAcilisFisi& f, int Satir, int Asagi) {
        f.Grid()->SetFocusedRecordIndex(Satir);
        f.Grid()->SetFocusedColumn(f.grListeBAKIYETIPI);
        f.Grid()->Site()->setFocus();
        Tus(Qt::Key_F2);
        Tus(Qt::Key_F4);
        QTest::qWait(50);
        for (int i = 0; i < Asagi; ++i)
            Tus(Qt::Key_Down);
        Tus(Qt::Key_Return);
        QTest::qWait(50);
        Tus(Qt::Key_Return);
    }
    // "<code>|<TABLO_KODU>|<debit>|<credit>|<currency debit>|<currency credit>" of every kind-55 row.
    static QStringList Belgeler() {
        return BelgeTest::Satirlar(Db(),
                                   QStringLiteral("SELECT COALESCE(NULLIF(BANKA_KOD, ''), KASA_KOD), "
                                                  "TABLO_KODU, BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK "
                                                  "FROM ISLEMLER WHERE ISLEM_KODU = 55 ORDER BY 1, 2"));
    }
    // "<code>|<side>|<local>|<rate>|<currency amount>|<changed>" of the shown rows.
    static QStringList Gorunen(THesapAcilisFisi& f) {
        QStringList r;
        TcxGridTableView* g = f.Grid();
        for (int i = 0; i < g->RecordCount(); ++i)
            r << QStringList{f.Satirlar()[i].Kod,
                             g->DisplayText(i, f.grListeBAKIYETIPI->Index()),
                             g->DisplayText(i, f.grListeACILISTUTARI->Index()),
                             g->DisplayText(i, f.grListeDOVIZKURU->Index()).trimmed(),
                             g->DisplayText(i, f.grListeACILISTUTARIDOVIZ->Index()),
                             f.Satirlar()[i].Degisti ? QStringLiteral("*") : QString()}
                     .join(u'|');
        return r;
    }
    int fYil = 0;
};

} // namespace

TEST_F(AcilisFisiEkrani, BankaFisiKlavyeyleGirilirKaydedilirSifirlanir) {
    const std::unique_ptr<QWidget> f_(AcilisFisiSatiri(AcilisFisleri::afBanka).Olustur());
    auto& f = *qobject_cast<THesapAcilisFisi*>(f_.get());
    f.aAcilisTarihi->SetDate(TDateTime::fromQDate(QDate(2026, 1, 1)));
    Goster(f);
    f.FrameKontrol1->Hazirla();
    ASSERT_EQ(f.Grid()->RecordCount(), 3); // the account not in use too

    // The local account copies its amount; the dollar account follows the typed rate.
    HucreyeYaz(f, 0, f.grListeACILISTUTARI, QStringLiteral("1500,55"));
    TipSec(f, 0, 0);
    HucreyeYaz(f, 1, f.grListeDOVIZKURU, QStringLiteral("40"));
    HucreyeYaz(f, 1, f.grListeACILISTUTARIDOVIZ, QStringLiteral("100"));
    TipSec(f, 1, 1);
    EXPECT_TRUE(f.DegerGirildi);
    EXPECT_EQ(Gorunen(f),
              (QStringList{"B1|Borçlu|1.500,55|1,000000|1.500,55|*",
                           "B2|Alacaklı|4.000,00|40,000000|100,00|*", "B3||0,00|1,000000|0,00|"}));

    ASSERT_TRUE(f.Kaydet()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_FALSE(f.DegerGirildi);
    // Only the row on the balance's side moves the account.
    EXPECT_EQ(Belgeler(), (QStringList{"B1|0|0|1500,55|0|1500,55", "B1|5|1500,55|0|1500,55|0",
                                       "B2|0|4000|0|100|0", "B2|5|0|4000|0|100"}));
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_KODU = 55")), 2);
    // Reloaded with the right sides and nothing marked changed.
    EXPECT_EQ(Gorunen(f), (QStringList{"B1|Borçlu|1.500,55|1,000000|1.500,55|",
                                       "B2|Alacaklı|4.000,00|40,000000|100,00|", "B3||0,00|1,000000|0,00|"}));

    // Reset: "Eminmisiniz?" Evet, "İptal Edilsinmi?" Hayır; the save then removes every opening.
    Mesaj().Mesajlar.clear();
    Mesaj().Cevaplar = {Kitaplik::dgEvet, Kitaplik::dgHayir};
    f.findChild<QPushButton*>(QStringLiteral("aSifirla"))->click();
    ASSERT_EQ(Mesaj().Mesajlar.size(), 2);
    EXPECT_EQ(Mesaj().Mesajlar[0], QStringLiteral("SİL|Tüm Hesap Bakiyeleri Sıfırlanacaktır. Eminmisiniz?"));
    EXPECT_EQ(Belgeler().size(), 4); // nothing written before the save
    // Reload with unsaved values asks; Hayır keeps them.
    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    f.FrameKontrol1->Hazirla();
    EXPECT_TRUE(f.DegerGirildi);
    Mesaj().Mesajlar.clear();
    EXPECT_TRUE(f.Kaydet()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_TRUE(Belgeler().isEmpty());
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_KODU = 55")), 0);
    EXPECT_EQ(Gorunen(f),
              (QStringList{"B1||0,00|1,000000|0,00|", "B2||0,00|0,000000|0,00|", "B3||0,00|1,000000|0,00|"}));
}

TEST_F(AcilisFisiEkrani, YaridaKalanKayitHicbirSeyDegistirmezYazilanlarKalir) {
    const std::unique_ptr<QWidget> f_(AcilisFisiSatiri(AcilisFisleri::afBanka).Olustur());
    auto& f = *qobject_cast<THesapAcilisFisi*>(f_.get());
    f.aAcilisTarihi->SetDate(TDateTime::fromQDate(QDate(2026, 1, 1)));
    Goster(f);
    f.FrameKontrol1->Hazirla();
    // A local amount without its side is refused before anything is touched, on its cell.
    HucreyeYaz(f, 2, f.grListeACILISTUTARI, QStringLiteral("7"));
    HucreyeYaz(f, 0, f.grListeACILISTUTARI, QStringLiteral("10"));
    TipSec(f, 0, 0);
    ASSERT_EQ(Gorunen(f)[2], QStringLiteral("B3||7,00|1,000000|7,00|*"));
    Mesaj().Mesajlar.clear();
    EXPECT_FALSE(f.Kaydet());
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].endsWith(QStringLiteral("|Bakiye Tipi Girilmemiş")));
    EXPECT_EQ(f.Grid()->FocusedRecordIndex(), 2);
    EXPECT_EQ(f.Grid()->FocusedColumn(), f.grListeBAKIYETIPI);

    // The third account's rows are refused by the database after the first ones were written.
    Calistir(QStringLiteral("CREATE EXCEPTION E_ACILIS_EKRAN 'deneme'"));
    Calistir(QStringLiteral("CREATE TRIGGER T_ACILIS_EKRAN FOR ISLEMLER BEFORE INSERT AS BEGIN IF "
                            "(NEW.BANKA_KOD = 'B3') THEN EXCEPTION E_ACILIS_EKRAN; END"));
    TipSec(f, 2, 1);
    Mesaj().Mesajlar.clear();
    EXPECT_FALSE(f.Kaydet());
    Calistir(QStringLiteral("DROP TRIGGER T_ACILIS_EKRAN"));
    Calistir(QStringLiteral("DROP EXCEPTION E_ACILIS_EKRAN"));
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].startsWith(QStringLiteral("KAYIT YAPILAMADI|")));
    EXPECT_TRUE(Belgeler().isEmpty());
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_KODU = 55")), 0);
    EXPECT_TRUE(f.DegerGirildi);
    EXPECT_EQ(Gorunen(f)[0], QStringLiteral("B1|Borçlu|10,00|1,000000|10,00|*"));
    EXPECT_EQ(Gorunen(f)[2], QStringLiteral("B3|Alacaklı|7,00|1,000000|7,00|*"));
}

TEST_F(AcilisFisiEkrani, KasaFisiBosTarihiYilBasiAltSifirSifirlar) {
    const std::unique_ptr<QWidget> f_(AcilisFisiSatiri(AcilisFisleri::afKasa).Olustur());
    auto& f = *qobject_cast<THesapAcilisFisi*>(f_.get());
    Goster(f);
    f.FrameKontrol1->Hazirla();
    EXPECT_EQ(f.aAcilisTarihi->Date().toQDate(), QDate(2026, 1, 1));
    ASSERT_EQ(f.Grid()->RecordCount(), 1);
    EXPECT_EQ(f.Grid()->FocusedColumn(), f.grListeACILISTUTARIDOVIZ);
    // Alt+0 asks twice; the rows are marked changed and nothing is written until the save.
    Mesaj().Mesajlar.clear();
    Mesaj().Cevaplar = {Kitaplik::dgEvet, Kitaplik::dgHayir};
    f.Grid()->Site()->setFocus();
    Tus(Qt::Key_0, Qt::AltModifier);
    EXPECT_EQ(Mesaj().Mesajlar.size(), 2);
    EXPECT_TRUE(f.DegerGirildi);
    EXPECT_EQ(Gorunen(f), (QStringList{"K1||0,00|1,000000|0,00|*"}));
    EXPECT_TRUE(f.Kaydet());
    EXPECT_TRUE(Belgeler().isEmpty());
    EXPECT_FALSE(f.DegerGirildi);
}
