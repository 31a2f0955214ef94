// The internal messages screens on a real firm-year: the inbox and outbox over a period with the
// unread count in the tab, reading from the list, the message window's checks, a new thread, a
// reply to everyone in it, an invitation, and a send the database refuses.
#include "app/Ana.h"
#include "app/Bildirimler.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SemaDDL.h"
#include "modules/messages/screens/Form_IletiDetay.h"
#include "modules/messages/screens/Frame_Iletiler.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/NavBar.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace BelgeTest;

namespace {

class TMesajlar : public Kitaplik::TEkranArayuzu {
public:
    QStringList Mesajlar; // "CAPTION: text"
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi Aktif,
                                           const QStringList*) override {
        Mesajlar << Baslik + QStringLiteral(": ") + Mesaj.toString();
        return Aktif;
    }
};

class IletiEkranlari : public ::testing::Test {
protected:
    void SetUp() override {
        fDb = TestSupport::databaseFor(OrtakVeritabaniYolu());
        fDb->Open();
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        if (!MurvaDB::AktifKullanici)
            MurvaDB::AktifKullanici = std::make_unique<MurvaDB::TKullaniciBilgisi>();
        MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("AYSE");
        MurvaDB::AktifKullanici->AdiSoyadi = QStringLiteral("Ayşe Demir");
        Kitaplik::EkranArayuzunuAyarla(&fMesajlar);
        // The user list of the management database, kept here beside the messages; a refused
        // send for one made-up recipient.
        for (const char* ddl :
             {"CREATE TABLE KULLANICILAR (ID INTEGER, KOD VARCHAR(20), ADI_SOYADI VARCHAR(50))",
              "CREATE EXCEPTION E_ILETI_RED 'alıcı kabul edilmedi'",
              "CREATE TRIGGER TRG_ILETI_RED FOR ILETILER BEFORE INSERT AS BEGIN IF (NEW.ALICI_KODU = "
              "'BOZUK') THEN EXCEPTION E_ILETI_RED; END"})
            try {
                Calistir(*fDb, {QString::fromUtf8(ddl)});
            } catch (const std::exception&) {
                // made by an earlier test of this run
            }
        Calistir(*fDb, {"DELETE FROM ILETILER", "DELETE FROM KULLANICILAR",
                        "INSERT INTO KULLANICILAR VALUES (1, 'AYSE', 'Ayşe Demir')",
                        "INSERT INTO KULLANICILAR VALUES (2, 'AHMET', 'Ahmet Şahin')",
                        "INSERT INTO KULLANICILAR VALUES (3, 'CAN', 'Can Öz')",
                        "INSERT INTO KULLANICILAR VALUES (4, 'BOZUK', 'Bozuk Kayıt')"});
        // The messages the tests type in take the numbers from 1; the program's own start above them,
        // whichever tests ran before in this database.
        Calistir(*fDb, {QStringLiteral("SET GENERATOR %1 TO 100")
                            .arg(VeriTasarimi::OtomatikArtanUreteci(QStringLiteral("ILETILER"),
                                                                    QStringLiteral("ID")))});
    }
    void TearDown() override {
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        fDb.reset();
    }
    // A row of ILETILER sent Gun days ago.
    void Ileti(int ID, const char* Gonderen, const char* Alici, const char* Konu, int Durum, int Gun) {
        Calistir(*fDb,
                 {QStringLiteral("INSERT INTO ILETILER (ID, ZAMAN, ORJINAL_ILETI_ID, GONDERICI_KODU, "
                                 "GONDERICI_ADI_SOYADI, ALICI_KODU, ALICI_ADI_SOYADI, KONU, MESAJ, "
                                 "DURUM) VALUES (%1, DATEADD(-%2 DAY TO CURRENT_TIMESTAMP), %1, '%3', "
                                 "'%3 adı', '%4', '%4 adı', '%5', 'metin', %6)")
                      .arg(ID)
                      .arg(Gun)
                      .arg(QString::fromUtf8(Gonderen), QString::fromUtf8(Alici), QString::fromUtf8(Konu))
                      .arg(Durum)});
    }
    QStringList Konular(TIletiler& s) {
        QStringList r;
        for (int i = 0; i < s.grListe()->RecordCount(); ++i)
            r << s.grListe()->Value(i, s.Sutun(QStringLiteral("KONU"))).toString();
        return r;
    }
    int Sayi(const QString& Sql) { return Deger(*fDb, Sql).toInt(); }
    void Sec(TIletiDetay_Sanal& w, const QString& Ad) {
        w.cbKime()->setCurrentIndex(w.cbKime()->findText(Ad));
    }
    std::unique_ptr<fb::Database> fDb;
    TMesajlar fMesajlar;
};

TEST_F(IletiEkranlari, MailboxesOverThePeriodWithTheUnreadCountAndReading) {
    Ileti(1, "AHMET", "AYSE", "Sipariş", 1, 1);
    Ileti(2, "CAN", "AYSE", "Fatura", 1, 10);
    Ileti(3, "AHMET", "AYSE", "Eski", 1, 200);
    Ileti(4, "AHMET", "AYSE", "Okunan", 0, 2);
    Ileti(5, "AYSE", "AHMET", "Giden", 1, 3);
    TIletiler s;
    int acilan = -1;
    s.IletiFormuAc = [&](int ID) { acilan = ID; };
    EXPECT_EQ(s.FrameKontrol1->Baslik, QStringLiteral("İLETİLER"));
    EXPECT_EQ(s.cbDonem()->currentText(), QStringLiteral("Son Bir Hafta"));
    s.Hazirla();
    // The last week, newest first; the unread count does not go by the period.
    EXPECT_EQ(Konular(s), QStringList({"Sipariş", "Okunan"}));
    EXPECT_EQ(s.OkunmayanMesajSayisi(), 3);
    EXPECT_EQ(s.tabKutu()->tabText(0), QStringLiteral("Gelen Kutusu (3)"));
    EXPECT_TRUE(s.GelenKutusuKalin());
    EXPECT_TRUE(s.KalinMi(0));
    EXPECT_FALSE(s.KalinMi(1));
    EXPECT_TRUE(s.grListe()->Columns(s.Sutun(QStringLiteral("GONDERICI_ADI_SOYADI")))->Visible());
    EXPECT_FALSE(s.grListe()->Columns(s.Sutun(QStringLiteral("ALICI_ADI_SOYADI")))->Visible());
    s.cbDonem()->setCurrentText(QStringLiteral("Tüm İletiler"));
    EXPECT_EQ(Konular(s), QStringList({"Sipariş", "Okunan", "Fatura", "Eski"}));

    // Reading an unread row: shown read at once, the count lowered, the window opened.
    s.grListe()->SetFocusedRecordIndex(0);
    EXPECT_TRUE(s.actOku()->isVisible());
    s.actOku()->trigger();
    EXPECT_EQ(acilan, 1);
    EXPECT_FALSE(s.KalinMi(0));
    EXPECT_EQ(s.tabKutu()->tabText(0), QStringLiteral("Gelen Kutusu (2)"));
    Calistir(*fDb, {"UPDATE ILETILER SET DURUM = 0 WHERE ALICI_KODU = 'AYSE'"});
    s.Hazirla();
    EXPECT_EQ(s.tabKutu()->tabText(0), QStringLiteral("Gelen Kutusu"));
    EXPECT_FALSE(s.GelenKutusuKalin());

    // The outbox shows the recipient; reading one's own unread message leaves its status.
    s.tabKutu()->setCurrentIndex(1);
    EXPECT_EQ(Konular(s), QStringList({"Giden"}));
    EXPECT_FALSE(s.grListe()->Columns(s.Sutun(QStringLiteral("GONDERICI_ADI_SOYADI")))->Visible());
    EXPECT_TRUE(s.grListe()->Columns(s.Sutun(QStringLiteral("ALICI_ADI_SOYADI")))->Visible());
    s.grListe()->SetFocusedRecordIndex(0);
    s.Oku();
    EXPECT_EQ(acilan, 5);
    EXPECT_TRUE(s.KalinMi(0));
    TIletiDetay_Sanal w(fDb.get(), fDb.get());
    w.IletiyiGoster(5);
    EXPECT_EQ(Sayi(QStringLiteral("SELECT DURUM FROM ILETILER WHERE ID = 5")), 1);
    w.IletiyiGoster(3);
    EXPECT_EQ(Sayi(QStringLiteral("SELECT DURUM FROM ILETILER WHERE ID = 3")), 0);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("İleti - Eski"));
}

TEST_F(IletiEkranlari, ANewThreadItsChecksAReplyToEveryoneAndAnInvitation) {
    TIletiDetay_Sanal w(fDb.get(), fDb.get());
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Yeni İleti"));
    EXPECT_TRUE(w.grGecmis()->isHidden());
    EXPECT_TRUE(w.btnKonuyaDahilEt()->isHidden());
    EXPECT_EQ(w.grpMesaj()->title(), QStringLiteral("Mesaj"));
    // The picker offers every user but oneself, matching every typed word.
    EXPECT_EQ(w.cbKime()->count(), 3);
    EXPECT_EQ(w.cbKime()->findText(QStringLiteral("Ayşe Demir")), -1);
    EXPECT_TRUE(IletiKullaniciEslesir(QStringLiteral("Ahmet Şahin"), QStringLiteral("şah AHM")));
    EXPECT_FALSE(IletiKullaniciEslesir(QStringLiteral("Ahmet Şahin"), QStringLiteral("ahmet öz")));
    QTest::keyClicks(w.cbKime()->lineEdit(), QStringLiteral("AHM"));
    ASSERT_TRUE(w.cbKime()->completer());
    EXPECT_EQ(w.cbKime()->completer()->model()->rowCount(), 1);
    w.cbKime()->clearEditText();

    // The checks, in order; nothing is written.
    w.Gonder();
    w.cbKime()->setEditText(QStringLiteral("Ayşe Demir"));
    w.cbKime()->addItem(QStringLiteral("Ayşe Demir"), QStringLiteral("AYSE"));
    Sec(w, QStringLiteral("Ayşe Demir"));
    w.Gonder();
    Sec(w, QStringLiteral("Ahmet Şahin"));
    w.Gonder();
    EXPECT_EQ(fMesajlar.Mesajlar, QStringList({"EKSİK BİLGİ: Lütfen mesajın kime gönderileceğini seçin.",
                                               "HATALI BİLGİ: Mesaj alıcısı olarak kendinizi seçemezsiniz.",
                                               "EKSİK BİLGİ: Lütfen mesaj konusunu yazın."}));
    EXPECT_EQ(Sayi(QStringLiteral("SELECT COUNT(*) FROM ILETILER")), 0);

    // A new thread: one row to the picked user, its own thread; the window turns to the thread.
    w.eKonu()->setText(QStringLiteral("Sipariş"));
    w.mMesaj()->setPlainText(QStringLiteral("Hazır mı?"));
    w.Gonder();
    ASSERT_GT(w.MesajID(), 0);
    EXPECT_EQ(Satirlar(*fDb, QStringLiteral("SELECT ALICI_KODU, GONDERICI_KODU, KONU, DURUM, "
                                            "ORJINAL_ILETI_ID - ID FROM ILETILER")),
              QStringList({"AHMET|AYSE|Sipariş|1|0"}));
    EXPECT_EQ(w.OrjinalMesajID(), w.MesajID());
    EXPECT_FALSE(w.grGecmis()->isHidden());
    EXPECT_TRUE(w.cbKime()->isHidden());
    EXPECT_FALSE(w.eKonu()->isEnabled());
    EXPECT_EQ(w.grpMesaj()->title(), QStringLiteral("Yanıt"));
    EXPECT_TRUE(w.mMesaj()->toPlainText().isEmpty());
    ASSERT_EQ(w.grGecmis()->RecordCount(), 1);
    EXPECT_EQ(w.grGecmis()->Value(0, 0).toString(), QStringLiteral("Ben"));

    // A reply with no text is refused; an invitation asks for its user.
    fMesajlar.Mesajlar.clear();
    w.Gonder();
    w.KonuyaDahilEt();
    EXPECT_EQ(w.lblKime()->text(), QStringLiteral("Konuya Dahil Edilecek Kişi : "));
    w.mMesaj()->setPlainText(QStringLiteral("Can da baksın"));
    w.Gonder();
    EXPECT_EQ(fMesajlar.Mesajlar,
              QStringList({"EKSİK BİLGİ: Lütfen göndermek istediğiniz mesajınızı yazın.",
                           "EKSİK BİLGİ: Lütfen davet gendermekte olduğunuz kişiyi seçin."}));
    Sec(w, QStringLiteral("Can Öz"));
    w.Gonder();
    EXPECT_EQ(Satirlar(*fDb, QStringLiteral("SELECT ALICI_KODU, KONU FROM ILETILER WHERE MESAJ = 'Can da "
                                            "baksın' ORDER BY ALICI_KODU")),
              QStringList({"AHMET|Sipariş", "CAN|Davet:Sipariş"}));
    EXPECT_TRUE(w.cbKime()->isHidden());
    EXPECT_EQ(w.lblKime()->text(), QStringLiteral("Kime : "));

    // Can, invited, answers: both others get it, and his window shows the reply once per
    // recipient, the last row focused.
    MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("CAN");
    TIletiDetay_Sanal c(fDb.get(), fDb.get());
    c.Kullanici = {QStringLiteral("CAN"), QStringLiteral("Can Öz")};
    const int davet = Sayi(QStringLiteral("SELECT ID FROM ILETILER WHERE ALICI_KODU = 'CAN'"));
    c.IletiyiGoster(davet);
    EXPECT_EQ(Sayi(QStringLiteral("SELECT DURUM FROM ILETILER WHERE ID = %1").arg(davet)), 0);
    c.mMesaj()->setPlainText(QStringLiteral("Baktım"));
    c.Gonder();
    EXPECT_EQ(Satirlar(*fDb, QStringLiteral("SELECT ALICI_KODU, GONDERICI_KODU FROM ILETILER WHERE MESAJ = "
                                            "'Baktım' ORDER BY ALICI_KODU")),
              QStringList({"AHMET|CAN", "AYSE|CAN"}));
    ASSERT_EQ(c.grGecmis()->RecordCount(), 5);
    EXPECT_EQ(c.grGecmis()->Value(4, 0).toString(), QStringLiteral("Ben"));
    EXPECT_EQ(c.grGecmis()->FocusedRecordIndex(), 4);
    EXPECT_EQ(c.grGecmis()->Value(0, 0).toString(), QStringLiteral("Ayşe Demir"));
    // Ayşe's window learns of it by the thread.
    EXPECT_TRUE(w.Gosteriyor(-1, c.OrjinalMesajID()));
    w.IletiTablosuDegisti();
    EXPECT_EQ(w.grGecmis()->RecordCount(), 5);
}

TEST_F(IletiEkranlari, ARefusedSendStoresNothingAndKeepsWhatWasTyped) {
    Ileti(1, "AHMET", "AYSE", "Teslimat", 1, 0);
    Calistir(*fDb, {"INSERT INTO ILETILER (ZAMAN, ORJINAL_ILETI_ID, GONDERICI_KODU, GONDERICI_ADI_SOYADI, "
                    "ALICI_KODU, ALICI_ADI_SOYADI, KONU, MESAJ, DURUM) VALUES (CURRENT_TIMESTAMP, 1, 'AYSE', "
                    "'Ayşe Demir', 'CAN', 'Can Öz', 'Teslimat', 'x', 1)"});
    TIletiDetay_Sanal w(fDb.get(), fDb.get());
    w.IletiyiGoster(1);
    // Inviting a user the database refuses: neither Ahmet nor Can gets the reply.
    w.KonuyaDahilEt();
    Sec(w, QStringLiteral("Bozuk Kayıt"));
    w.mMesaj()->setPlainText(QStringLiteral("Yarın teslim"));
    w.Gonder();
    EXPECT_EQ(Sayi(QStringLiteral("SELECT COUNT(*) FROM ILETILER")), 2);
    ASSERT_EQ(fMesajlar.Mesajlar.size(), 1);
    EXPECT_TRUE(fMesajlar.Mesajlar[0].startsWith(QStringLiteral("HATA: İleti gönderilemedi")));
    EXPECT_EQ(w.mMesaj()->toPlainText(), QStringLiteral("Yarın teslim"));
    EXPECT_EQ(w.cbKime()->currentText(), QStringLiteral("Bozuk Kayıt"));
    EXPECT_EQ(w.grGecmis()->RecordCount(), 2);

    // A new message the database refuses: no row, the window stays a new message.
    TIletiDetay_Sanal y(fDb.get(), fDb.get());
    Sec(y, QStringLiteral("Bozuk Kayıt"));
    y.eKonu()->setText(QStringLiteral("Deneme"));
    y.Gonder();
    EXPECT_EQ(Sayi(QStringLiteral("SELECT COUNT(*) FROM ILETILER")), 2);
    EXPECT_TRUE(y.YeniIleti());
    EXPECT_EQ(y.eKonu()->text(), QStringLiteral("Deneme"));
    EXPECT_EQ(y.windowTitle(), QStringLiteral("Yeni İleti"));
}

// The main window's routes: the messages command opens the screen and puts the envelope back, the
// quick-access command opens a new-message window, an alert's click opens its message.
TEST_F(IletiEkranlari, TheMainWindowsCommandsAndAlertLeadToTheScreens) {
    Ileti(1, "AHMET", "AYSE", "Sipariş", 1, 0);
    YetkiKontrol::YetkiEkranlariniTemizle();
    YetkiKontrol::YetkiBilgileriniTemizle();
    {
        TAnaOrtami o;
        o.EkranArayuzleriniKur = false;
        TAna ana(o);
        Kitaplik::EkranArayuzunuAyarla(&fMesajlar);
        ana.resize(1100, 700);
        ana.show();
        QAction* iletiler = ana.Komutlar().Aksiyon(QStringLiteral("actGenel_Iletiler"));
        QAction* gonder = ana.Komutlar().Aksiyon(QStringLiteral("actGenel_IletiGonder"));
        ASSERT_TRUE(iletiler && gonder);
        EXPECT_TRUE(iletiler->isEnabled());
        EXPECT_TRUE(gonder->isEnabled());
        ASSERT_TRUE(ana.Bildirimler());
        EXPECT_EQ(ana.Bildirimler()->actGenel_Iletiler, iletiler);
        iletiler->setProperty("ImageIndex", 296);
        iletiler->trigger();
        EXPECT_EQ(iletiler->property("ImageIndex").toInt(), 295);
        auto* s = qobject_cast<TIletiler*>(FrameBul(&FrameSinifi<TIletiler>()));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(AktifFrameKontrol(), s->FrameKontrol1);
        EXPECT_EQ(s->grListe()->RecordCount(), 1);
        // "Oku" joins the side list once a row is focused, even after the screen was opened empty.
        auto yanListede = [&](QAction* a) {
            for (TdxNavBarItem* i : ana.NavBar()->Items())
                if (i->Action() == a) return true;
            return false;
        };
        EXPECT_TRUE(yanListede(s->actYeniIleti()));
        s->grListe()->SetFocusedRecordIndex(-1);
        Calistir(*fDb, {"DELETE FROM ILETILER"});
        s->FrameKontrol1->Hazirla();
        ana.KomutlariAyarla(s->FrameKontrol1);
        EXPECT_FALSE(s->actOku()->isVisible());
        EXPECT_FALSE(yanListede(s->actOku()));
        Ileti(1, "AHMET", "AYSE", "Sipariş", 1, 0);
        s->YeniIletiKontrol();
        s->grListe()->SetFocusedRecordIndex(0);
        EXPECT_TRUE(s->actOku()->isVisible());
        EXPECT_TRUE(yanListede(s->actOku()));

        const int once = int(TIletiDetay_Sanal::AcikPencereler().size());
        gonder->trigger();
        ASSERT_EQ(int(TIletiDetay_Sanal::AcikPencereler().size()), once + 1);
        EXPECT_EQ(TIletiDetay_Sanal::AcikPencereler().last()->windowTitle(), QStringLiteral("Yeni İleti"));
        ASSERT_TRUE(ana.Bildirimler()->IletiAc);
        ana.Bildirimler()->IletiAc(1);
        ASSERT_EQ(int(TIletiDetay_Sanal::AcikPencereler().size()), once + 2);
        TIletiDetay_Sanal* w = TIletiDetay_Sanal::AcikPencereler().last();
        EXPECT_TRUE(w->Gosteriyor(1, 1));
        // The notices reach the open windows and the screen; a message window in front stops the
        // taskbar's flashing.
        EXPECT_TRUE(ana.Bildirimler()->IletiPenceresiYenile);
        EXPECT_TRUE(ana.Bildirimler()->IletilerYeniIletiKontrol);
        ana.Bildirimler()->GorevCubuguUyarisi = [](QWidget*) {};
        ana.Bildirimler()->FlashAc();
        ASSERT_TRUE(ana.Bildirimler()->FlashAcik());
        ASSERT_TRUE(TIletiDetay_Sanal::OnPencereEtkinlesti);
        TIletiDetay_Sanal::OnPencereEtkinlesti();
        EXPECT_FALSE(ana.Bildirimler()->FlashAcik());
        for (TIletiDetay_Sanal* p : TIletiDetay_Sanal::AcikPencereler())
            p->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(TIletiDetay_Sanal::AcikPencereler().isEmpty());
        FrameleriSerbestBirak();
    }
    YetkiKontrol::YetkiEkranlariniTemizle();
    YetkiKontrol::YetkiBilgileriniTemizle();
}

} // namespace

// The status column shows a picture per status, not its word: the cells of an unread and a read
// row differ in their pictures and carry no text, while the word stays the cell's text.
TEST_F(IletiEkranlari, TheStatusColumnShowsItsPicture) {
    Ileti(1, "AHMET", "AYSE", "Yeni", 1, 0);
    Ileti(2, "CAN", "AYSE", "Okunan", 0, 1);
    TIletiler s;
    s.resize(900, 400);
    s.Hazirla();
    const int durum = s.Sutun(QStringLiteral("DURUM"));
    ASSERT_EQ(s.grListe()->Columns(durum)->Properties(), s.DurumResimleri());
    ASSERT_EQ(s.DurumResimleri()->Items.size(), 3);
    ASSERT_EQ(s.DurumResimleri()->Images.size(), 3);
    for (int d = 0; d < 3; ++d)
        EXPECT_EQ(s.DurumResimleri()->Items[d].ImageIndex, d);
    EXPECT_FALSE(s.DurumResimleri()->ShowDescriptions);
    EXPECT_EQ(s.grListe()->DisplayText(0, durum), QStringLiteral("Okunmadı"));
    EXPECT_EQ(s.grListe()->DisplayText(1, durum), QStringLiteral("Okundu"));

    s.show();
    QTest::qWait(20);
    QTableView* t = s.grListe()->Site();
    const QImage resim = t->viewport()->grab().toImage();
    auto hucre = [&](int Satir) { return resim.copy(t->visualRect(t->model()->index(Satir, durum))); };
    const QImage okunmamis = hucre(0), okunmus = hucre(1);
    // The unread envelope is drawn in its own amber; the read one has none of it.
    auto amber = [](const QImage& I) {
        int n = 0;
        for (int y = 0; y < I.height(); ++y)
            for (int x = 0; x < I.width(); ++x) {
                const QColor c = I.pixelColor(x, y);
                if (c.red() > 220 && c.green() > 150 && c.green() < 215 && c.blue() < 90) ++n;
            }
        return n;
    };
    EXPECT_GT(amber(okunmamis), 10);
    EXPECT_EQ(amber(okunmus), 0);
    EXPECT_NE(okunmamis, okunmus);
}
