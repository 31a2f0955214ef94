// The sales representatives' card, list and picker, shown for real on an embedded firm-year.
#include "modules/accounts/Plasiyerler.h"
#include "modules/accounts/screens/CariModulu.h"
#include "modules/accounts/screens/Form_Plasiyer_Karti.h"
#include "modules/accounts/screens/Form_Plasiyer_Listesi.h"
#include "modules/documents/screens/BelgelerModulu.h"
#include "platform/firebird/SqlValue.h"
#include "platform/ui/Editors.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

using namespace KartTest;
using namespace MurvaExpress;

namespace {

// Registered during static initialization, so the environment is in place before the tests start.
// GoogleTest takes ownership of the object and deletes it, so nothing here may.
auto* const gOrtam =
    ::testing::AddGlobalTestEnvironment(new TKartOrtami({QStringLiteral("PLASIYER"), QStringLiteral("LOG")}));

// Builds a small PNG in memory, so the photograph tests need no file on disk.
QByteArray OrnekResim() {
    QImage resim(16, 12, QImage::Format_RGB32);
    // The colour follows the position and stays within a byte: the last pixel, x = 15 and y = 11,
    // gets red 225 and green 220. A larger image would pass 255, and qRgb would wrap the values.
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x)
            resim.setPixel(x, y, qRgb(x * 15, y * 20, 200));
    QByteArray b;
    // The buffer writes into b itself, so b has to be declared first and outlive it.
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return b;
}

// Reads the picture straight from the table, past the card, so a test compares what was stored and
// not what an editor still holds. A missing row and a NULL picture both come back as an empty
// array.
QByteArray FotografOku(int ID) {
    fb::Transaction tr(&Db());
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db(), &tr);
    q.SetSQL(QStringLiteral("SELECT FOTOGRAF FROM PLASIYER WHERE ID = :ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    q.ExecQuery();
    // Eof is tested first, so the field is not touched when the query found no row.
    const QByteArray b = q.Eof() || q.Fields(0)->IsNull() ? QByteArray() : q.Fields(0)->AsBytes();
    q.Close();
    tr.Commit();
    return b;
}

// Each test starts with an empty PLASIYER table and no messages left over. The card is fetched and
// later hidden but not deleted here, so a test that uses it calls KaydiYukle first instead of
// relying on what its editors hold.
class PlasiyerEkranlari : public ::testing::Test {
protected:
    void SetUp() override {
        BelgelerModulunuKaydet();
        Calistir(QStringLiteral("DELETE FROM PLASIYER"));
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        Kart = Plasiyer_Karti_SanalOrnegi();
    }
    // The rights are shared by the whole program, and one test narrows them. They are dropped here
    // and not at the end of that test, because a failed ASSERT leaves the test body early and
    // later saves would then be refused.
    void TearDown() override {
        Kart->hide();
        YetkiKontrol::YetkilerYuklendiAyarla(false);
        YetkiKontrol::YetkiEkranlariniTemizle();
        YetkiKontrol::YetkiBilgileriniTemizle();
    }
    // Takes the field name, not the widget name: "KODU" gives the editor whose object name is
    // "aPLASIYER_KODU".
    TcxCustomEdit* Editor(const char* Alan) const {
        return Kart->Alanlar().Editor(QString::fromLatin1(Alan));
    }
    // Inserts past the card and its checks. The texts go into quoted literals as they are, so they
    // must not contain an apostrophe.
    void Ekle(const char* Kodu, const char* Adi) {
        Calistir(QStringLiteral("INSERT INTO PLASIYER (KODU, ADI_SOYADI) VALUES ('%1', '%2')")
                     .arg(QString::fromUtf8(Kodu), QString::fromUtf8(Adi)));
    }
    // Returns the codes in the order the grid shows them, which need not be the order of
    // insertion.
    static QStringList Kodlar(TPlasiyer_Listesi_Sanal* l) {
        QStringList r;
        TcxGridTableView* g = l->Grid();
        const int sutun = g->ColumnByName(QStringLiteral("grListeKODU"))->Index();
        // Walks the displayed rows and maps each to its record, since a row number is not a record
        // number.
        for (int i = 0; i < g->RowCount(); ++i)
            r << g->Value(g->RowRecordIndex(i), sutun).toString();
        return r;
    }

    TPlasiyer_Karti_Sanal* Kart = nullptr;
};

} // namespace

TEST_F(PlasiyerEkranlari, KartAlanlariTasarimdanVeTanimdanKurulur) {
    // -1 loads an empty card for a new record; a positive ID loads a stored one.
    Kart->KaydiYukle(-1);
    EXPECT_EQ(Kart->windowTitle(), QStringLiteral("PLASİYER KARTI"));
    EXPECT_EQ(Kart->Alanlar().Liste().size(), 24);
    EXPECT_EQ(Editor("KODU")->objectName(), QStringLiteral("aPLASIYER_KODU"));
    EXPECT_EQ(Kart->Alanlar().Oge(QStringLiteral("EPOSTA"))->Parent()->Caption(), QStringLiteral("İLETİŞİM"));
    EXPECT_EQ(Kart->Alanlar().Oge(QStringLiteral("IS_BASI_TARIHI"))->Caption(),
              QStringLiteral("İşe bAşlama Tarihi"));
    // A sales step and its premium share one line of the group.
    TdxLayoutGroup* satir = Kart->Alanlar().Oge(QStringLiteral("SATIS_TUTARI_3"))->Parent();
    EXPECT_EQ(Kart->Alanlar().Oge(QStringLiteral("SATIS_TUTARI_3_YUZDE"))->Parent(), satir);
    EXPECT_EQ(satir->LayoutDirection(), ldHorizontal);
    EXPECT_EQ(satir->Parent()->Caption(), QStringLiteral("SATIŞ PRİM ÜCRET BİLGİLERİ"));
    // The fourth step lies on another line, which shows that the lines pair up and are not one
    // long row of steps.
    EXPECT_NE(Kart->Alanlar().Oge(QStringLiteral("SATIS_TUTARI_4"))->Parent(), satir);
    // The lengths the design gives.
    const auto* kod = dynamic_cast<TcxCustomTextEditProperties*>(Editor("KODU")->Properties());
    ASSERT_TRUE(kod);
    EXPECT_EQ(kod->MaxLength, 15);
    EXPECT_EQ(dynamic_cast<TcxCustomTextEditProperties*>(Editor("EPOSTA")->Properties())->MaxLength, 80);
    // A new representative starts as "Erkek", paid monthly, and is not changed yet.
    EXPECT_EQ(Editor("CINSIYETI")->EditValue().toInt(), 1);
    EXPECT_EQ(Editor("PRIM_HESAP_YONTEMI")->EditValue().toInt(), 1);
    // Loading put the two defaults in, and that must not count as a change by the user.
    EXPECT_FALSE(Kart->Degistirildi());
}

TEST_F(PlasiyerEkranlari, FotografliPlasiyerAyniBaytlarlaGeriOkunur) {
    const QByteArray resim = OrnekResim();
    Kart->KaydiYukle(-1);
    Editor("KODU")->SetEditValue(Variant(QStringLiteral("P01")));
    Editor("ADI_SOYADI")->SetEditValue(Variant(QStringLiteral("IŞIK DEMİR")));
    Editor("CINSIYETI")->SetEditValue(Variant(2));
    // Set and compared as the raw whole number, so the check after reloading is exact.
    Editor("SATIS_TUTARI_2")->SetEditValue(Variant(Currency::fromRaw(125007500)));
    Editor("FOTOGRAF")->SetEditValue(Variant(resim));
    EXPECT_TRUE(Kart->Degistirildi());
    Kart->KomutCalistir(kkKayit);
    // A refused save leaves a message. The test stops with its text, because everything below
    // needs the new ID.
    ASSERT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    const int id = Kart->KayitID();
    ASSERT_GT(id, 0);
    EXPECT_FALSE(Kart->Degistirildi());
    EXPECT_EQ(FotografOku(id), resim);

    // The empty card comes in between so that the values checked next are read from the table and
    // are not those typed above.
    Kart->KaydiYukle(-1);
    EXPECT_TRUE(Editor("FOTOGRAF")->EditValue().isNullOrEmpty());
    Kart->KaydiYukle(id);
    EXPECT_EQ(Editor("FOTOGRAF")->EditValue().toBytes(), resim);
    EXPECT_EQ(Editor("CINSIYETI")->EditValue().toInt(), 2);
    EXPECT_EQ(Editor("SATIS_TUTARI_2")->EditValue().toCurrency(), Currency::fromRaw(125007500));

    // A change elsewhere leaves the stored picture as it is.
    Editor("TELEFON_CEP")->SetEditValue(Variant(QStringLiteral("5321234567")));
    Kart->KomutCalistir(kkKayit);
    EXPECT_EQ(FotografOku(id), resim);
    // Still one row, so the second save updated the loaded record and did not insert another.
    EXPECT_EQ(Say(QStringLiteral("PLASIYER")), 1);
}

TEST_F(PlasiyerEkranlari, SecimListesiTurkceHarflerleParcadanBulur) {
    Ekle("P01", "IŞIK DEMİR");
    Ekle("P02", "AHMET YILMAZ");
    Ekle("AH3", "Zeynep Su");
    TPlasiyer_Listesi_Sanal* l = Plasiyer_Listesi_SanalOrnegi();
    // The text is raised to "IŞ", as the caption shows, and found inside "IŞIK DEMİR".
    l->Ara(QStringLiteral("ış"));
    EXPECT_EQ(Kodlar(l), (QStringList{"P01"}));
    EXPECT_TRUE(l->aAranan()->isVisibleTo(l));
    EXPECT_EQ(l->aAranan()->text(), QStringLiteral("İÇİNDE IŞ KELİMESİ GEÇEN PLASİYERLER"));
    // Code or name.
    l->Ara(QStringLiteral("ah"));
    // "AH3" matches by its code and "P02" by the name AHMET. "AH3" was inserted last but is listed
    // first.
    EXPECT_EQ(Kodlar(l), (QStringList{"AH3", "P02"}));
    // Blanks alone count as no search: all three rows return and the caption goes away.
    l->Ara(QStringLiteral("  "));
    EXPECT_EQ(Kodlar(l).size(), 3);
    EXPECT_FALSE(l->aAranan()->isVisibleTo(l));
    // The text is a value, never part of the statement.
    l->Ara(QStringLiteral("x' OR '1'='1"));
    // Were the quote to end the literal, the OR would hold for each row and all three would be
    // listed.
    EXPECT_TRUE(Kodlar(l).isEmpty());
    EXPECT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    // Only the first 30 characters count.
    EXPECT_EQ(Plasiyerler::AramaMetni(QStringLiteral(" ışık") + QString(40, u'a')).size(), 30);
    // 40 characters are cut to "DEMİR" and 25 x's, which still match no name.
    l->Ara(QStringLiteral("DEMİR") + QString(35, u'x'));
    EXPECT_TRUE(Kodlar(l).isEmpty());

    // Set up before Execute, which does not return until the dialog closes; the steps run while it
    // is open.
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(l));
        l->Grid()->Site()->setFocus();
        Tus(Qt::Key_Return);
    });
    EXPECT_TRUE(l->Execute(QStringLiteral("ış")));
    EXPECT_EQ(l->PlasiyerKodu, QStringLiteral("P01"));
    EXPECT_EQ(l->PlasiyerAdi, QStringLiteral("IŞIK DEMİR"));
}

TEST_F(PlasiyerEkranlari, KayitYetkisiOlmayanKullaniciHerYoldanReddedilir) {
    using namespace YetkiKontrol;
    // The code 1507 ties the screen to the user's right in the next call. The last test of this
    // file checks that the accounts wing registers the same code.
    YetkiEkraniEkle(ytEkran, mdCari, 1507, QStringLiteral("TPlasiyer_Listesi"),
                    QStringLiteral("Plasiyer Listesi"), nullptr, Variant::null());
    // With this set of flags the list still opens, while saving, adding, editing and deleting are
    // refused.
    YetkiBilgisiEkle(YetkiModulKodu(mdCari), 1507, false, true, false, false, false, false, Variant::null());
    YetkilerYuklendiAyarla(true);

    Kart->KaydiYukle(-1);
    // Shown without a modal loop, so the test can drive the card directly and look at it after
    // each refusal.
    Kart->show();
    ASSERT_TRUE(Gorundu(Kart));
    Editor("KODU")->SetEditValue(Variant(QStringLiteral("P09")));
    const QString red = QStringLiteral("YETKİNİZ YOK !|Bu bölüm için Ekleme/Kayıt yetkiniz bulunmamaktadır.");

    QTest::mouseClick(Kart->TamamDugmesi(), Qt::LeftButton); // the button
    EXPECT_EQ(Mesaj().Mesajlar, QStringList{red});
    // The focus is in an editor, so F2 has to reach the card from inside a field.
    Editor("ADI_SOYADI")->setFocus();
    Tus(Qt::Key_F2); // the key
    EXPECT_EQ(Mesaj().Mesajlar, (QStringList{red, red}));
    QAction* menudeki = nullptr; // the card's menu
    for (QAction* a : Kart->Menu()->actions())
        if (a->objectName() == QStringLiteral("actKayit")) menudeki = a;
    ASSERT_TRUE(menudeki);
    menudeki->trigger();
    EXPECT_EQ(Mesaj().Mesajlar, (QStringList{red, red, red}));
    EXPECT_EQ(Say(QStringLiteral("PLASIYER")), 0);
    EXPECT_TRUE(Kart->isVisible()) << "a refused save does not close the card";

    // The list hides what the user may not do, and refuses to open without access.
    TPlasiyer_Listesi_Sanal* l = Plasiyer_Listesi_SanalOrnegi();
    // Visibility is checked while the list is open, because isVisible is false for every button of
    // a hidden window.
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(l));
        EXPECT_FALSE(l->DugmeBul(QStringLiteral("btnEkle"))->isVisible());
        EXPECT_FALSE(l->DugmeBul(QStringLiteral("btnDuzelt"))->isVisible());
        EXPECT_FALSE(l->DugmeBul(QStringLiteral("btnSil"))->isVisible());
        QTest::mouseClick(l->DugmeBul(QStringLiteral("btnTamam")), Qt::LeftButton);
    });
    // Execute returns true even though there was no row to choose, so a caller has to look for an
    // empty PlasiyerKodu as well.
    EXPECT_TRUE(l->Execute(QString())) << "Tamam on an empty list";
    EXPECT_TRUE(l->PlasiyerKodu.isEmpty());

    YetkiBilgileriniTemizle();
    Mesaj().Mesajlar.clear();
    // No modal steps are set up here, since Execute has to refuse before it opens a window.
    EXPECT_FALSE(l->Execute(QString()));
    EXPECT_EQ(Mesaj().Mesajlar,
              QStringList{QStringLiteral("YETKI İHLALİ|Uluşmaya Çalıştığınız Ekranı Görme Yetkiniz "
                                         "yok. Lütfen Yöneticinize Başvurunuz.")});
}

TEST(CariModulu, PlasiyerListesininYetkisiniKaydeder) {
    // The program registers each wing once per run; so does this test program, however often the
    // case runs.
    static const bool kayitli = (CariModulunuKaydet(), true);
    ASSERT_TRUE(kayitli);
    // Counts all matches instead of stopping at the first, so a second registration of the code
    // fails the test.
    int bulunan = 0;
    for (const ModulKaydi::TYetkiTanimi& t : ModulKaydi::Yetkiler())
        if (t.Kod == 1507) {
            ++bulunan;
            EXPECT_STREQ(t.EkranAdi, "TPlasiyer_Listesi");
            EXPECT_EQ(t.Modul, YetkiKontrol::mdCari);
        }
    EXPECT_EQ(bulunan, 1);
}
