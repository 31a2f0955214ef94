// Code entry: the validators and pickers of the master-record codes on a real firm-year database,
// the code editor's keys and the built-in pick list's Turkish search.
#include "tests/support/Odak.h"
#include "tests/ui/framework/KitOrtami.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace KodGirisi;
using KitTest::Calistir;

namespace {

// Types codes into a code editor, runs the validators and pickers on them, and checks the editor,
// the name and address labels and the list requests that follow. A validator looks the code up in
// the tables filled once for the suite; when a code is not found, the list opens, through the
// editor's button handler or straight from the validator. The tests replace that list with a
// recorder that answers at once, so nothing waits for a user. The built-in list is tested apart,
// with its own rows and with rows read from the database. The suite's rows are shared, so a test
// must not change them.
class KodGirisiTest : public KitTest::TKitTesti {
protected:
    static void SetUpTestSuite() {
        KitTest::Veritabani();
        // The blanks around ADRES1 are deliberate: the captions expected below hold "Atatürk Cd.
        // No 5", which proves that the parts are trimmed before they are joined.
        Calistir(
            QStringLiteral("INSERT INTO CARI (KODU, UNVANI, ADRES1, ADRES2, ADRES_ILILCE, VERGI_DAIRESI, "
                           "VERGI_NO_TCNO) VALUES ('C001', 'IŞIK TİCARET', ' Atatürk Cd. ', 'No 5', "
                           "'Kadıköy/İSTANBUL', 'Kadıköy', '1234567890')"));
        Calistir(QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('C002', 'O''NEIL LTD')"));
        // The tests find this row under gtOzelKod and not under gtOzelKod2, so the type number
        // decides which lookups see P1.
        Calistir(QStringLiteral(
            "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (10, 'P1', 'Proje 1')"));
        Calistir(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('120', 'ALICILAR')"));
        // This second account makes 120 a parent, which is what the leaf test relies on.
        Calistir(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('120 01', 'YURT İÇİ')"));
        Calistir(QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI) VALUES ('S1', 'Vida')"));
        Calistir(QStringLiteral("INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES ('D1', 'Merkez Depo')"));
    }
    // The kit's database is the test program's: the suite's rows go with the suite.
    static void TearDownTestSuite() {
        // Whole tables are emptied, not just the rows added above. BANKA_LISTE is not among them,
        // because the bank test fills and clears it itself.
        for (const char* tablo : {"CARI", "GRUPLAR", "HESAPPLANI", "STOK", "DEPO"})
            Calistir(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tablo)));
    }

    void SetUp() override { KitTest::TKitTesti::SetUp(); }

    // Google Test builds a new fixture object for each test, so text, captions, hidden buttons and
    // handlers set here do not reach the next one.
    TvxKodEdit Kod;
    TcxLabel Ad, Adres;
};

TEST_F(KodGirisiTest, CariKoduBulununcaKodUnvanVeAdresGelir) {
    Kod.SetEditText(QStringLiteral("C001"));
    EXPECT_TRUE(CariKoduKontrolEt(&Kod, &Ad, {}, &Adres));
    EXPECT_EQ(Kod.EditText(), QStringLiteral("C001"));
    EXPECT_EQ(Ad.Caption(), QStringLiteral("IŞIK TİCARET"));
    // The validator's layout: the two address lines joined by a blank, a carriage return, then
    // district, tax office and tax number set apart by two and three blanks. The picker lays the
    // same data out differently.
    EXPECT_EQ(Adres.Caption(), QStringLiteral("Atatürk Cd. No 5\rKadıköy/İSTANBUL  Kadıköy   1234567890"));
}

TEST_F(KodGirisiTest, BosCariKoduEtiketleriTemizlerListeAcmaz) {
    // Stands in for the pick list: each request is recorded in Istekler and answered with Secim.
    // An empty Secim, as here, means the user cancelled.
    KitTest::TSecimler secim;
    Ad.SetCaption(QStringLiteral("eski"));
    Adres.SetCaption(QStringLiteral("eski"));
    // Blanks alone count as no code, so the validator clears both labels and returns false without
    // asking for a choice.
    Kod.SetEditText(QStringLiteral("   "));
    EXPECT_FALSE(CariKoduKontrolEt(&Kod, &Ad, {}, &Adres));
    EXPECT_TRUE(Ad.Caption().isEmpty());
    EXPECT_TRUE(Adres.Caption().isEmpty());
    EXPECT_TRUE(secim.Istekler.isEmpty());
}

// Not found: the editor's list button runs (the picker), the choice fills editor and labels and
// the exit handler runs for the new code.
TEST_F(KodGirisiTest, BulunmayanCariListeyiYazilanlaAcar) {
    KitTest::TSecimler secim;
    secim.Secim = QStringLiteral("C001");
    TCariKaydi kayit;
    int cikis = 0;
    // The validator reaches the picker through this handler, so a form has to connect the two
    // itself.
    Kod.Properties()->OnButtonClick = [&](TcxCustomEdit*, int) {
        CariKoduListedenSec(&Kod, &Ad, kayit, &Adres);
    };
    Kod.OnExit = [&](TvxKodEdit*) { ++cikis; };
    Kod.SetEditText(QStringLiteral("ışık"));
    // False although the list then supplies a valid code: the result tells whether the typed text
    // was found, not whether the editor now holds a good code.
    EXPECT_FALSE(CariKoduKontrolEt(&Kod, &Ad, {}, &Adres));
    ASSERT_EQ(secim.Istekler.size(), 1);
    EXPECT_EQ(secim.Istekler[0].Tur, slCari);
    EXPECT_EQ(secim.Istekler[0].AramaMetni, QStringLiteral("ışık"));
    EXPECT_EQ(Kod.EditText(), QStringLiteral("C001"));
    EXPECT_EQ(kayit.Unvani, QStringLiteral("IŞIK TİCARET"));
    // The picker puts tax office and number first and the whole address on one line, with no
    // carriage return, unlike the validator's caption.
    EXPECT_EQ(Adres.Caption(), QStringLiteral("Kadıköy   1234567890  Atatürk Cd. No 5 Kadıköy/İSTANBUL"));
    // A code put in by the picker does not count as an edit by the user.
    EXPECT_FALSE(Kod.ModifiedAfterEnter());
    EXPECT_EQ(cikis, 1);

    secim.Secim.clear(); // cancelled: the editor is emptied
    Kod.SetEditText(QStringLiteral("yok"));
    EXPECT_FALSE(CariKoduListedenSec(&Kod, &Ad, kayit, &Adres));
    EXPECT_TRUE(Kod.EditText().isEmpty());
}

TEST_F(KodGirisiTest, SerbestOzelKodDugmeyiGizlerDogruDoner) {
    KitTest::TSecimler secim;
    // With this setting the first special code is free text: any entry is accepted, the list
    // button goes and the name label is cleared. Tests that look P1 up under gtOzelKod need the
    // setting absent.
    KitTest::Ayarlar().Degerler.insert(QStringLiteral("OZEL_KOD_TURU1"), QStringLiteral("Metin"));
    Ad.SetCaption(QStringLiteral("eski"));
    Kod.SetEditText(QStringLiteral("ne yazarsa"));
    EXPECT_TRUE(GrupKoduKontrolEt(&Kod, &Ad, gtOzelKod, {}));
    EXPECT_EQ(Kod.EditText(), QStringLiteral("ne yazarsa"));
    EXPECT_FALSE(Kod.Properties()->Buttons[0].Visible);
    EXPECT_TRUE(Ad.Caption().isEmpty());
    EXPECT_TRUE(secim.Istekler.isEmpty());
}

TEST_F(KodGirisiTest, GrupKoduBulunmayincaTurununListesiAcilir) {
    KitTest::TSecimler secim;
    Kod.SetEditText(QStringLiteral("P"));
    // No button handler is set here, so the group validator asks for the list itself. It returns
    // true even though P is unknown and the list was cancelled, unlike the customer validator.
    EXPECT_TRUE(GrupKoduKontrolEt(&Kod, &Ad, gtOzelKod2, {}));
    ASSERT_EQ(secim.Istekler.size(), 1);
    EXPECT_EQ(secim.Istekler[0].Tur, slGrup);
    EXPECT_EQ(secim.Istekler[0].AltTur, int(gtOzelKod2));
    EXPECT_EQ(secim.Istekler[0].AramaMetni, QStringLiteral("P"));

    Kod.SetEditText(QStringLiteral("P1"));
    EXPECT_TRUE(GrupKoduKontrolEt(&Kod, &Ad, gtOzelKod, {}));
    EXPECT_EQ(Ad.Caption(), QStringLiteral("Proje 1"));
    EXPECT_EQ(GrupAdiOku(gtOzelKod, QStringLiteral("P1")), QStringLiteral("Proje 1"));
    // A group code is unique only together with its type: P1 has a name under gtOzelKod and none
    // under gtOzelKod2.
    EXPECT_TRUE(GrupAdiOku(gtOzelKod2, QStringLiteral("P1")).isEmpty());
}

TEST_F(KodGirisiTest, AltHesabiOlanHesapAlinmazSablonIsaretiDokunulmaz) {
    KitTest::TSecimler secim;
    Kod.SetEditText(QStringLiteral("120"));
    HesapKoduKontrolEt(&Kod, &Ad, {});
    EXPECT_EQ(secim.Istekler.size(), 1); // not a leaf: the list opens

    // Choosing the parent from the list is refused too, so the leaf rule holds on both ways in.
    secim.Secim = QStringLiteral("120");
    THesapPlaniKaydi k;
    EXPECT_FALSE(HesapKoduListedenSec(&Kod, &Ad, k));
    secim.Secim = QStringLiteral("120 01");
    EXPECT_TRUE(HesapKoduListedenSec(&Kod, &Ad, k));
    EXPECT_EQ(Ad.Caption(), QStringLiteral("YURT İÇİ"));

    // Earlier steps left requests behind; clearing them lets the empty check at the end prove that
    // "120 @" opened no list.
    secim.Istekler.clear();
    // Secim still holds "120 01", so a picker that did open would overwrite the text. With the @
    // mark both calls leave the editor as typed and clear the name.
    Kod.SetEditText(QStringLiteral("120 @"));
    HesapKoduKontrolEt(&Kod, &Ad, {});
    EXPECT_FALSE(HesapKoduListedenSec(&Kod, &Ad, k));
    EXPECT_EQ(Kod.EditText(), QStringLiteral("120 @"));
    EXPECT_TRUE(Ad.Caption().isEmpty());
    EXPECT_TRUE(secim.Istekler.isEmpty());
}

TEST_F(KodGirisiTest, StokSeciciIptaliKoduVeAdiTemizler) {
    KitTest::TSecimler secim;
    Kod.SetEditText(QStringLiteral("S"));
    Ad.SetCaption(QStringLiteral("eski"));
    // Secim is empty, so this is a cancelled pick: the typed S and the old name both go.
    StokKoduListedenSec(&Kod, &Ad, {});
    EXPECT_TRUE(Kod.EditText().isEmpty());
    EXPECT_TRUE(Ad.Caption().isEmpty());

    // The warehouse validator does not trim: " D1" is looked up as typed and not found.
    Kod.SetEditText(QStringLiteral("D1"));
    DepoKoduKontrolEt(&Kod, &Ad, {});
    EXPECT_EQ(Ad.Caption(), QStringLiteral("Merkez Depo"));
    Kod.SetEditText(QString());
    DepoKoduKontrolEt(&Kod, &Ad, {});
    EXPECT_TRUE(Ad.Caption().isEmpty());
}

// Keyboard: Ctrl+Space opens the list, Enter posts, moves on and runs the validator.
TEST_F(KodGirisiTest, KlavyeIleKodGirisi) {
    KitTest::TSecimler secim;
    secim.Secim = QStringLiteral("D1");
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* kod = new TvxKodEdit(&w);
    auto* ad = new TcxLabel(&w);
    // Enter moves on from the editor, so there must be another field to take the focus.
    auto* sonraki = new QLineEdit(&w);
    l->addWidget(kod);
    l->addWidget(ad);
    l->addWidget(sonraki);
    kod->Properties()->OnButtonClick = [&](TcxCustomEdit*, int) { DepoKoduListedenSec(kod, ad, {}); };
    // Leaving the editor validates it, and an unknown code then leads back to the button handler
    // above.
    kod->OnExit = [&](TvxKodEdit* e) { DepoKoduKontrolEt(e, ad, {}); };
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    kod->setFocus();
    QApplication::processEvents();
    // The focus may sit on a widget inside the editor, so keys are sent to whatever has it and not
    // to the editor itself.
    QWidget* ic = TestSupport::odaktaki();
    ASSERT_TRUE(ic);
    QTest::keyClick(ic, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_EQ(secim.Istekler.size(), 1);
    EXPECT_EQ(kod->EditText(), QStringLiteral("D1"));
    EXPECT_EQ(ad->Caption(), QStringLiteral("Merkez Depo"));

    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("X"));
    // Cleared before Enter, so the list that the exit validation opens is answered with a cancel.
    secim.Secim.clear();
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    QApplication::processEvents();
    // "D1X" is no warehouse: the list opened with it and, cancelled, left the editor empty.
    ASSERT_EQ(secim.Istekler.size(), 2);
    EXPECT_TRUE(kod->EditText().isEmpty());
}

// A code not found when the user leaves the field (a click on the quantity) opens the list; once it
// closes, chosen or given up, the focus is where the user clicked, so the digits typed next go there.
TEST_F(KodGirisiTest, ListeKapanincaOdakTiklananAlanaGider) {
    KitTest::TSecimler secim;
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* kod = new TvxKodEdit(&w);
    auto* ad = new TcxLabel(&w);
    // Stands between the code and the quantity, so focus found on the quantity comes from the
    // click and not from moving to the next field.
    auto* aciklama = new QLineEdit(&w);
    auto* miktar = new QLineEdit(&w);
    // The casts give the braced list one element type, without which the loop could not deduce it.
    for (QWidget* c : {static_cast<QWidget*>(kod), static_cast<QWidget*>(ad), static_cast<QWidget*>(aciklama),
                       static_cast<QWidget*>(miktar)})
        l->addWidget(c);
    TCariKaydi kayit;
    kod->Properties()->OnButtonClick = [&](TcxCustomEdit*, int) { CariKoduListedenSec(kod, ad, kayit); };
    kod->OnExit = [&](TvxKodEdit* e) { CariKoduKontrolEt(e, ad, {}); };
    w.show();
    // Waits for an active window, not just a visible one, since QApplication reports a focus
    // widget only for the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Two rounds: the first chooses C001, the second cancels and must leave the editor empty.
    for (const char* secilen : {"C001", ""}) {
        secim.Secim = QString::fromLatin1(secilen);
        // Without this the second round would read "55" where "5" is expected.
        miktar->clear();
        kod->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("isik"));
        QTest::mouseClick(miktar, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(kod->EditText(), secim.Secim) << secilen;
        EXPECT_EQ(QApplication::focusWidget(), miktar) << secilen;
        QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("5"));
        EXPECT_EQ(miktar->text(), QStringLiteral("5")) << secilen;
    }
    // One request per round: neither the choice nor the cancel made the list open again.
    ASSERT_EQ(secim.Istekler.size(), 2);

    // Opened from the editor itself (Ctrl+Space), the list gives the focus back to the editor.
    secim.Secim = QStringLiteral("C002");
    kod->setFocus();
    QApplication::processEvents();
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(kod->EditText(), QStringLiteral("C002"));
    // Either the editor or a widget inside it may hold the focus; both count as the editor having
    // it.
    EXPECT_TRUE(kod->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == kod);
}

TEST(KodSecimListesiTest, TurkceAramaVeEnterIleSecim) {
    EXPECT_TRUE(AramaUyar(QStringLiteral("ış"), {QStringLiteral("C001"), QStringLiteral("IŞIK TİCARET")}));
    // The words are matched separately and in any order: "tic" is in TİCARET and "ışı" in IŞIK,
    // though the name has them the other way round.
    EXPECT_TRUE(
        AramaUyar(QStringLiteral("tic ışı"), {QStringLiteral("C001"), QStringLiteral("IŞIK TİCARET")}));
    // Dotted and dotless i stay different letters, as do s and ş, so plain "is" does not find
    // IŞIK.
    EXPECT_FALSE(AramaUyar(QStringLiteral("is"), {QStringLiteral("IŞIK")}));
    EXPECT_TRUE(AramaUyar(QStringLiteral("o'n"), {QStringLiteral("O'NEIL")}));

    TKodSecimListesi liste(QStringLiteral("CARİ HESAPLAR"),
                           {QStringLiteral("KODU"), QStringLiteral("ÜNVANI")},
                           {{QStringLiteral("C001"), QStringLiteral("IŞIK TİCARET")},
                            {QStringLiteral("C002"), QStringLiteral("O'NEIL LTD")},
                            {QStringLiteral("C003"), QStringLiteral("Işıklar Ltd")}});
    liste.SetAramaMetni(QStringLiteral("ış"));
    EXPECT_EQ(liste.GorunenSatirSayisi(), 2);
    // Queued before exec(), which blocks; the timer fires inside the dialog's own event loop and
    // presses the keys there.
    QTimer::singleShot(0, &liste, [&] {
        QTest::keyClick(liste.Arama(), Qt::Key_Down);
        QTest::keyClick(liste.Arama(), Qt::Key_Return);
    });
    EXPECT_EQ(liste.exec(), QDialog::Accepted);
    // The filter leaves C001 and C003. Down moves from the first to the second visible row,
    // passing over the hidden C002, and Enter accepts it.
    EXPECT_EQ(liste.SecilenKod(), QStringLiteral("C003"));
}

TEST_F(KodGirisiTest, YerlesikListeVeritabanindanOkur) {
    QStringList basliklar;
    QString baslik;
    TSecimIstegi istek;
    istek.Tur = slGrup;
    istek.AltTur = int(gtOzelKod);
    // Reads the rows without showing a dialog; the column headings and the title come back through
    // the last two arguments.
    const auto satirlar = TKodSecimListesi::SatirlariOku(istek, basliklar, baslik);
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0], (QStringList{QStringLiteral("P1"), QStringLiteral("Proje 1")}));
    istek.AltTur = int(gtOzelKod2);
    EXPECT_TRUE(TKodSecimListesi::SatirlariOku(istek, basliklar, baslik).isEmpty());
}

TEST_F(KodGirisiTest, BankaAdlariListesiKisaAdVeUnvanVerir) {
    // The database is shared by the test program, so the table is emptied first to make the count
    // of two below certain.
    Calistir(QStringLiteral("DELETE FROM BANKA_LISTE"));
    Calistir(QStringLiteral("INSERT INTO BANKA_LISTE (BANKA_KISAADI, BANKA_UNVANI) VALUES ('ZİRAAT', 'T.C. "
                            "ZİRAAT BANKASI')"));
    Calistir(QStringLiteral("INSERT INTO BANKA_LISTE (BANKA_KISAADI, BANKA_UNVANI) VALUES ('AKBANK', 'AKBANK "
                            "T.A.Ş.')"));
    QStringList basliklar;
    QString baslik;
    TSecimIstegi istek;
    istek.Tur = slBankaAdi;
    const auto satirlar = TKodSecimListesi::SatirlariOku(istek, basliklar, baslik);
    EXPECT_EQ(baslik, QStringLiteral("BANKALAR LİSTESİ"));
    ASSERT_EQ(satirlar.size(), 2);
    // The row inserted second comes first, so the list is sorted and does not follow the order of
    // insertion.
    EXPECT_EQ(satirlar[0], (QStringList{QStringLiteral("AKBANK"), QStringLiteral("AKBANK T.A.Ş.")}));
    EXPECT_EQ(satirlar[1][0], QStringLiteral("ZİRAAT"));
    Calistir(QStringLiteral("DELETE FROM BANKA_LISTE"));
}

TEST(CariKoduIpucuTest, MetinVeBalon) {
    QString metin, baslik;
    int genislik = 0;
    // The hook receives the balloon's text, title and width in place of a balloon on screen.
    IpucuBalonuKancasi = [&](QWidget*, const QString& m, const QString& b, int g) {
        metin = m;
        baslik = b;
        genislik = g;
    };
    QWidget e;
    CariKoduIpucu(&e);
    // The hook holds references to this test's local variables, so it must be removed before they
    // go out of scope.
    IpucuBalonuKancasi = nullptr;
    EXPECT_EQ(baslik, QStringLiteral("CARİ HESAP KODU"));
    EXPECT_EQ(genislik, 500);
    // Four line breaks make a text of five lines.
    EXPECT_EQ(metin.count(QStringLiteral("\r\n")), 4);
    EXPECT_TRUE(metin.endsWith(QStringLiteral("[Ctrl+Space] düğmelerine beraber basarak ulaşabilirsiniz.")));
}

} // namespace
