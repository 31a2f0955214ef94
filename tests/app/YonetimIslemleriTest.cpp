// The management routines behind the panel on a real management database: password checks and
// their upgrade, the administrator gate, user deletion, right groups, firm codes and firm-years
// that fail half way, and the restore's progress lines.
#include "app/admin/Form_YetkiGurubuEkle.h"
#include "app/admin/Form_Yonetim.h"
#include "core/schema/TohumVerisi.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/firebird/Services.h"
#include "tests/app/YonetimOrtami.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/YetkiKontrol.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

using namespace YonetimTest;
using namespace YonetimIslemleri;

namespace {

// The program-wide full right alone.
QList<TYetkiDetayi> TamYetki() {
    // Written by YetkiGrubuKaydet, this list gives one YETKI_DETAY row with a MODUL_KODU, the
    // number the group test counts for its second group.
    TYetkiDetayi d;
    d.TamYetki = true;
    return {d};
}

} // namespace

TEST(YonetimIslemleri, LoginCheckAndTheUpgradeOfAnOldClearPassword) {
    TOrtam o;
    // The flag true means a new user, and an empty password then makes one who logs in with an
    // empty password. With false, further down, the same empty argument keeps the password already
    // stored.
    KullaniciKaydet(*o.Yonetim, true, QStringLiteral("BOS"), QStringLiteral("Parolasız"), QString(),
                    QStringLiteral("Evet"));
    KullaniciKaydet(*o.Yonetim, true, QStringLiteral("ALI"), QStringLiteral("Ali Veli"), QStringLiteral("p1"),
                    QStringLiteral("Hayır"));
    // Inserted by SQL because KullaniciKaydet would not leave clear text in PAROLA, and the
    // upgrade at login needs a clear one to start from.
    o.Calistir(
        QStringLiteral("INSERT INTO KULLANICILAR (KOD, ADI_SOYADI, PAROLA) VALUES ('ESKI', 'Eski', 'eski')"));
    // Two rows of one code: the first whose password matches is the user.
    o.Calistir(QStringLiteral(
        "INSERT INTO KULLANICILAR (KOD, ADI_SOYADI, PAROLA) VALUES ('CIFT', 'Birinci', 'bir')"));
    // Trying "iki" fails on the first CIFT row and must go on to this one. The differing names
    // show which row was taken.
    o.Calistir(QStringLiteral(
        "INSERT INTO KULLANICILAR (KOD, ADI_SOYADI, PAROLA) VALUES ('CIFT', 'İkinci', 'iki')"));
    struct Durum {
        const char* Kod;
        const char* Parola;
        const char* Beklenen; // the name of the user logged in, "" for a refusal
    } const durumlar[] = {
        {"BOS", "", "Parolasız"}, {"BOS", "x", ""},          {"ALI", "p1", "Ali Veli"},
        {"ALI", "P1", ""},        {"ALI", "", ""},           {"ESKI", "Eski", ""},
        {"ESKI", "eski", "Eski"}, {"CIFT", "iki", "İkinci"}, {"YOK", "", ""},
    };
    // The order of the cases matters for ESKI: "Eski" is refused while the stored password is
    // still clear text, so the difference in case is tested on that path. The later "eski" matches
    // and replaces the clear text with a hash.
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.Kod) + "/" + d.Parola);
        TKullanici k;
        const bool kabul =
            KullaniciDogrula(*o.Yonetim, QString::fromUtf8(d.Kod), QString::fromUtf8(d.Parola), &k);
        // A refusal is compared as an empty name; Qt treats a null and an empty QString as equal.
        // It works because no user in the table has an empty name, so a wrongly accepted login
        // shows up as a difference.
        EXPECT_EQ(kabul ? k.AdiSoyadi : QString(), QString::fromUtf8(d.Beklenen));
    }
    // The clear text was stored protected right after it matched, and still logs in.
    const QString eski = TOrtam::Deger(*o.Yonetim, "SELECT PAROLA FROM KULLANICILAR WHERE KOD = 'ESKI'");
    EXPECT_TRUE(KorumaliParolaMi(eski)) << eski.toStdString();
    // This login goes through the stored hash, whereas the one in the table matched the clear
    // text.
    EXPECT_TRUE(KullaniciDogrula(*o.Yonetim, QStringLiteral("ESKI"), QStringLiteral("eski")));
    // The login with "iki" matched the other CIFT row, so this one keeps its clear text: the
    // upgrade is written to the row that matched, not to every row of the code.
    EXPECT_EQ(TOrtam::Deger(*o.Yonetim, "SELECT PAROLA FROM KULLANICILAR WHERE ADI_SOYADI = 'Birinci'"),
              "bir");
    // A hash weaker than today's is made again at its next login.
    o.Calistir(
        QStringLiteral("INSERT INTO KULLANICILAR (KOD, ADI_SOYADI, PAROLA) VALUES ('ZAYIF', 'Zayıf', '%1')")
            .arg(crypto::hashPassword(QStringLiteral("z"), crypto::MinPasswordIterations)));
    EXPECT_TRUE(KullaniciDogrula(*o.Yonetim, QStringLiteral("ZAYIF"), QStringLiteral("z")));
    // The stored value is read back from the table, so a hash that was made anew but not written
    // would fail here.
    EXPECT_FALSE(crypto::needsRehash(
        TOrtam::Deger(*o.Yonetim, "SELECT PAROLA FROM KULLANICILAR WHERE KOD = 'ZAYIF'")));

    // Editing with empty fields keeps the password; a typed one replaces it.
    KullaniciKaydet(*o.Yonetim, false, QStringLiteral("ALI"), QStringLiteral("Ali V."), QString(),
                    QStringLiteral("Evet"));
    EXPECT_TRUE(KullaniciDogrula(*o.Yonetim, QStringLiteral("ALI"), QStringLiteral("p1")));
    KullaniciKaydet(*o.Yonetim, false, QStringLiteral("ALI"), QStringLiteral("Ali V."), QStringLiteral("p2"),
                    QStringLiteral("Evet"));
    // Both checks are needed: the new password alone would also pass if the old one were still
    // accepted.
    EXPECT_FALSE(KullaniciDogrula(*o.Yonetim, QStringLiteral("ALI"), QStringLiteral("p1")));
    EXPECT_TRUE(KullaniciDogrula(*o.Yonetim, QStringLiteral("ALI"), QStringLiteral("p2")));
}

TEST(YonetimIslemleri, DeletingAUserDeletesItsAssignments) {
    TOrtam o;
    KullaniciKaydet(*o.Yonetim, true, QStringLiteral("U1"), QStringLiteral("Bir"), QStringLiteral("a"),
                    QStringLiteral("Evet"));
    KullaniciKaydet(*o.Yonetim, true, QStringLiteral("U2"), QStringLiteral("İki"), QStringLiteral("b"),
                    QStringLiteral("Evet"));
    // An id of 0 asks for a new group, and the id it got is returned for use in the assignments.
    const int g = YetkiGrubuKaydet(*o.Yonetim, 0, QStringLiteral("G"), {});
    YetkiAtamasiKaydet(*o.Yonetim, {0, QStringLiteral("U1"), QStringLiteral("ABC"), g});
    YetkiAtamasiKaydet(*o.Yonetim, {0, QStringLiteral("U2"), QStringLiteral("ABC"), g});
    // an assignment with nothing picked is refused and leaves no row
    for (const TYetkiAtamasi& eksik : {TYetkiAtamasi{0, QString(), QStringLiteral("ABC"), g},
                                       TYetkiAtamasi{0, QStringLiteral("U1"), QString(), g},
                                       TYetkiAtamasi{0, QStringLiteral("U1"), QStringLiteral("ABC"), -1}})
        EXPECT_THROW(YetkiAtamasiKaydet(*o.Yonetim, eksik), EYonetimHatasi);
    // Two good assignments were saved and three incomplete ones refused, so any count above 2
    // means a refused one left a row.
    EXPECT_EQ(TOrtam::Deger(*o.Yonetim, "SELECT COUNT(*) FROM YETKILER"), "2");
    KullaniciSil(*o.Yonetim, QStringLiteral("U1"));
    // LIST joins the codes of all remaining rows, so "U2" proves both that the row of U1 is gone
    // and that exactly one row is left.
    EXPECT_EQ(TOrtam::Deger(*o.Yonetim, "SELECT LIST(KULLANICI_KODU) FROM YETKILER"), "U2");
    // A later user of the same code inherits nothing.
    KullaniciKaydet(*o.Yonetim, true, QStringLiteral("U1"), QStringLiteral("Yeni"), QString(),
                    QStringLiteral("Evet"));
    // The firm has to exist for the check to mean something: without this row the list would be
    // empty even if an old right of U1 had survived.
    o.Calistir(QStringLiteral("INSERT INTO FIRMALAR (YIL, FIRMA_KODU, UNVANI) VALUES (2024, 'ABC', 'A')"));
    QList<TFirmaYili> l;
    FirmaListesiniDoldur(*o.Yonetim, QStringLiteral("U1"), QString(), l);
    EXPECT_TRUE(l.isEmpty());
}

TEST(YonetimPaneli, AdministratorGate) {
    TOrtam o;
    // No administrator row: only an empty password matches, and the panel asks for a new one.
    EXPECT_TRUE(YoneticiParolaDogrula(*o.Yonetim, QString()));
    EXPECT_FALSE(YoneticiParolaDogrula(*o.Yonetim, QStringLiteral("x")));
    YoneticiParolasiDegistir(*o.Yonetim, QStringLiteral("Yön-1"));
    EXPECT_FALSE(YoneticiParolaDogrula(*o.Yonetim, QString()));
    EXPECT_TRUE(YoneticiParolaDogrula(*o.Yonetim, QStringLiteral("Yön-1")));
    // A clear administrator password of an earlier version is stored protected after it matched.
    o.Calistir(QStringLiteral("UPDATE YONETICI SET YONETICI_SIFRE = 'acik'"));
    EXPECT_TRUE(YoneticiParolaDogrula(*o.Yonetim, QStringLiteral("acik")));
    EXPECT_TRUE(KorumaliParolaMi(TOrtam::Deger(*o.Yonetim, "SELECT YONETICI_SIFRE FROM YONETICI")));

    // A wrong password is refused with a message and the gate stays open for another try.
    {
        // The panel lives in its own block so that it is destroyed before the second panel further
        // down is made.
        TYonetim panel(*o.Yonetim, o.Ortam);
        bool girdi = false;
        o.Ekran.Mesajlar.clear();
        // Set up before Goster, which does not return while the window is open. The timer inside
        // PencereAcilinca runs this code from the window's own event loop.
        PencereAcilinca(QStringLiteral("TYonetim"), [&](QWidget&) {
            // A failing ASSERT leaves just this lambda, not the test, so panel.reject() is skipped
            // and girdi stays false. PencereAcilinca still goes on to its own closing step after
            // the lambda.
            ASSERT_EQ(panel.pcSayfalar->currentWidget(), panel.tsOturumAc);
            auto gir = [&](const char* parola) {
                panel.aParola->setText(QString::fromUtf8(parola));
                for (QPushButton* b : panel.tsOturumAc->findChildren<QPushButton*>())
                    if (b->text() == QStringLiteral("&Giriş")) QTest::mouseClick(b, Qt::LeftButton);
            };
            gir("yanlış");
            EXPECT_EQ(o.Ekran.Mesajlar,
                      QStringList{"YETKİSİZ GİRİŞ: Yönetici parolanız geçerli olmadığından, bu bölüme "
                                  "giriş izniniz bulunmamaktadır."});
            ASSERT_TRUE(panel.isVisible());
            EXPECT_EQ(panel.pcSayfalar->currentWidget(), panel.tsOturumAc);
            EXPECT_TRUE(panel.aParola->text().isEmpty());
            o.Ekran.Mesajlar.clear();
            gir("acik");
            // Kept in a variable because the panel is rejected a few lines later; the check on
            // girdi comes after Goster has returned.
            girdi = panel.isVisible() && panel.pcSayfalar->currentWidget() == panel.tsGiris;
            if (girdi) {
                // An empty new password is asked about first; "Hayır" changes nothing.
                panel.aYeniParola->clear();
                panel.aYeniParolaTekrar->clear();
                // Cevaplar is empty here, so the fake screen answers with the box's default
                // button. The check after the block shows that the old password still holds.
                panel.cxButton1Click();
            }
            panel.reject();
        });
        panel.Goster();
        EXPECT_TRUE(girdi);
        // The messages were cleared before the second try, so a single entry also shows that the
        // successful login gave no message of its own.
        EXPECT_EQ(o.Ekran.Mesajlar, QStringList{"DİKKAT: Boş parola kullanmak istediğinize emin misiniz ?"});
    }
    EXPECT_TRUE(YoneticiParolaDogrula(*o.Yonetim, QStringLiteral("acik")));
    // Confirmed, the empty password opens the gate.
    o.Ekran.Cevaplar = {Kitaplik::dgEvet};
    // This panel is never shown. Its new password fields are untouched, so the click meets the
    // same question as before, now answered by the queued dgEvet.
    TYonetim panel(*o.Yonetim, o.Ortam);
    panel.cxButton1Click();
    EXPECT_TRUE(YoneticiParolaDogrula(*o.Yonetim, QString()));
}

TEST(YonetimIslemleri, RightGroupsSaveWholeAndSeparately) {
    TOrtam o;
    // The list of screens is shared by the whole program, so it is emptied and filled again to
    // keep entries of earlier tests out of the tree.
    YetkiKontrol::YetkiEkranlariniTemizle();
    ModulKaydi::YetkileriTanit();
    TYetkiGurubuEkle d;
    int ilkId = 0;
    // A new group: only the program-wide full right; then one screen ticked.
    PencereAcilinca(QStringLiteral("TYetkiGurubuEkle"), [&](QWidget&) {
        d.aGurupAdi->setText(QStringLiteral("Satış"));
        QTreeWidgetItem* ekran = nullptr;
        // The tree is root, module, screen. An item with both a parent and a grandparent is
        // therefore a screen, and the loop stops at the first one. Ticking a module row instead
        // would tick several screens and spoil the count of 2.
        for (QTreeWidgetItemIterator it(d.YetkiListesi); *it && !ekran; ++it)
            if ((*it)->parent() && (*it)->parent()->parent()) ekran = *it;
        ASSERT_NE(ekran, nullptr);
        ekran->setCheckState(TYetkiGurubuEkle::sSil, Qt::Checked);
        d.TamamBasildi();
    });
    ilkId = d.Execute(*o.Yonetim, true);
    ASSERT_GT(ilkId, 0);
    const QString sayimSql =
        QStringLiteral("SELECT COUNT(*) FROM YETKI_DETAY WHERE YETKI_ID = %1 AND MODUL_KODU IS NOT NULL");
    // One row for the program-wide full right and one for the ticked screen.
    EXPECT_EQ(TOrtam::Deger(*o.Yonetim, sayimSql.arg(ilkId)), "2");
    // Rows without a module code are the items that are not screens. Their number is remembered,
    // not fixed, and must be the same after the edit.
    const QString ogeler = TOrtam::Deger(
        *o.Yonetim,
        QStringLiteral("SELECT COUNT(*) FROM YETKI_DETAY WHERE YETKI_ID = %1 AND MODUL_KODU IS NULL")
            .arg(ilkId));
    // A second group of the same name is another group.
    const int ikinci = YetkiGrubuKaydet(*o.Yonetim, 0, QStringLiteral("Satış"), TamYetki());
    EXPECT_NE(ikinci, ilkId);
    // Editing loads the ticks; unticking the screen removes its row and leaves the other group alone.
    PencereAcilinca(QStringLiteral("TYetkiGurubuEkle"), [&](QWidget&) {
        // Counting before unticking checks the loading: 0 would mean the saved tick was lost, more
        // than 1 that it spread to other rows.
        int isaretli = 0;
        for (QTreeWidgetItemIterator it(d.YetkiListesi); *it; ++it)
            if ((*it)->checkState(TYetkiGurubuEkle::sSil) == Qt::Checked) {
                ++isaretli;
                (*it)->setCheckState(TYetkiGurubuEkle::sSil, Qt::Unchecked);
            }
        EXPECT_EQ(isaretli, 1);
        d.TamamBasildi();
    });
    // Editing must return the id it was given; another id would mean that a second group had been
    // made.
    EXPECT_EQ(d.Execute(*o.Yonetim, false, ilkId, QStringLiteral("Satış")), ilkId);
    EXPECT_EQ(TOrtam::Deger(*o.Yonetim, sayimSql.arg(ilkId)), "1");
    EXPECT_EQ(TOrtam::Deger(*o.Yonetim, sayimSql.arg(ikinci)), "1");
    EXPECT_EQ(TOrtam::Deger(*o.Yonetim,
                            QStringLiteral(
                                "SELECT COUNT(*) FROM YETKI_DETAY WHERE YETKI_ID = %1 AND MODUL_KODU IS NULL")
                                .arg(ilkId)),
              ogeler);
    // A failing save changes nothing: the group does not exist any more.
    YetkiGrubuSil(*o.Yonetim, ikinci);
    EXPECT_THROW(YetkiGrubuKaydet(*o.Yonetim, ikinci, QStringLiteral("X"), TamYetki()), EYonetimHatasi);
    // The missing group must be noticed without leaving detail rows behind: one left under the
    // deleted id would make this count 1.
    EXPECT_EQ(TOrtam::Deger(*o.Yonetim, sayimSql.arg(ikinci)), "0");
}

TEST(YonetimIslemleri, FirmCodesStayInsideTheDataFolder) {
    // A single dot inside a code is allowed ("x.y"), but not at the start or doubled, even without
    // a path separator ("a..b"). Letters of other alphabets pass, while blanks, control characters
    // and the invisible U+200B are refused.
    struct Durum {
        const char* Kod;
        bool Gecerli;
    } const durumlar[] = {{"ABC", true},     {"a_b-1", true},    {"Ç1", true},   {"ŞİRKET", true},
                          {"ÇELİK", true},   {"Ελλάδα", true},   {"x.y", true},  {"X-2", true},
                          {"A&B", true},     {"../x", false},    {"..", false},  {"a..b", false},
                          {".gizli", false}, {"A B", false},     {" A", false},  {"A\tB", false},
                          {"a/b", false},    {"a\\b", false},    {"C:x", false}, {"", false},
                          {"A\x01", false},  {"A\u200bB", false}};
    for (const Durum& d : durumlar) {
        // Declared inside the loop so that a message from an earlier case cannot remain. The text
        // must be filled exactly when the code is refused.
        QString hata;
        EXPECT_EQ(FirmaKoduGecerli(QString::fromUtf8(d.Kod), &hata), d.Gecerli) << d.Kod;
        EXPECT_EQ(hata.isEmpty(), d.Gecerli) << d.Kod;
    }
    // The folder ends in a slash here and has none in the server form below; both must give a
    // single slash before DATA.
    EXPECT_EQ(FirmaYiliDosyasi(QStringLiteral("/veri/"), 2024, QStringLiteral("ABC")),
              "/veri/DATA/2024ABC.FDB");
    EXPECT_EQ(FirmaYiliDosyasi(QStringLiteral("127.0.0.1/3050:/srv/veri"), 2024, QStringLiteral("ABC")),
              "127.0.0.1/3050:/srv/veri/DATA/2024ABC.FDB");
}

TEST(YonetimIslemleri, AFirmYearThatFailsLeavesNothingAndCanBeTriedAgain) {
    TOrtam o;
    const QString dosya = o.Klasor() + QStringLiteral("/DATA/2024ABC.FDB");
    EXPECT_THROW(FirmaYiliAc(*o.Yonetim, o.FirmaTasarimi, o.Klasor(), 2024, QStringLiteral("../x"),
                             QStringLiteral("T"), 437, o.Ortam.SunucuKullanici, o.Ortam.SunucuSifresi),
                 EYonetimHatasi);
    // Seeding fails: its reference files are missing.
    const QString kaynak = TohumVerisi::VeriKlasoru();
    // The seed folder is a program-wide setting. It is pointed at an empty folder to make seeding
    // fail, and the old path is kept in kaynak for the retry.
    QTemporaryDir bos;
    TohumVerisi::VeriKlasoruAyarla(bos.path());
    // A try block instead of EXPECT_THROW, because the start of the message is checked as well as
    // the type.
    try {
        FirmaYiliAc(*o.Yonetim, o.FirmaTasarimi, o.Klasor(), 2024, QStringLiteral("ABC"),
                    QStringLiteral("Ünvan"), 437, o.Ortam.SunucuKullanici, o.Ortam.SunucuSifresi);
        // ADD_FAILURE does not end the test, so the seed folder is still put back below.
        ADD_FAILURE() << "no error";
    } catch (const EYonetimHatasi& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Firma bilgileri oluşturulamadı")))
            << e.what();
    }
    TohumVerisi::VeriKlasoruAyarla(kaynak);
    // Neither the record nor the file may survive: a leftover record would make the retry a
    // duplicate, and a leftover file would stand where the new database has to go.
    EXPECT_EQ(TOrtam::Deger(*o.Yonetim, "SELECT COUNT(*) FROM FIRMALAR"), "0");
    EXPECT_FALSE(QFileInfo::exists(dosya));
    // The retry is not refused as a duplicate and completes.
    FirmaYiliAc(*o.Yonetim, o.FirmaTasarimi, o.Klasor(), 2024, QStringLiteral("ABC"), QStringLiteral("Ünvan"),
                437, o.Ortam.SunucuKullanici, o.Ortam.SunucuSifresi);
    EXPECT_EQ(TOrtam::Deger(*o.Yonetim, "SELECT YIL || FIRMA_KODU || UNVANI FROM FIRMALAR"), "2024ABCÜnvan");
    EXPECT_TRUE(QFileInfo::exists(dosya));
    // The title differs from the first one and the call is still refused, so a duplicate is judged
    // by year and firm code.
    EXPECT_THROW(FirmaYiliAc(*o.Yonetim, o.FirmaTasarimi, o.Klasor(), 2024, QStringLiteral("ABC"),
                             QStringLiteral("X"), 437, o.Ortam.SunucuKullanici, o.Ortam.SunucuSifresi),
                 EYonetimHatasi); // now a duplicate
    // A rename changes the title in both places.
    const int id = TOrtam::Deger(*o.Yonetim, "SELECT ID FROM FIRMALAR").toInt();
    FirmaYiliYenidenAdlandir(*o.Yonetim, o.FirmaTasarimi, o.Klasor(), id, QStringLiteral("Yeni Ünvan"), 437,
                             o.Ortam.SunucuKullanici, o.Ortam.SunucuSifresi);
    auto firma = TestSupport::databaseFor(dosya);
    firma->Open();
    // LIST would also show a second row in FIRMA, so this checks that the title was changed in
    // place.
    EXPECT_EQ(TOrtam::Deger(*firma, "SELECT LIST(UNVANI) FROM FIRMA"), "Yeni Ünvan");
    firma->Close();
    // Deleting asks twice; the second question asks whether to cancel, so "Evet" keeps the row.
    TYonetim panel(*o.Yonetim, o.Ortam);
    panel.Yenile();
    // Years are the top level of the tree and firms their children, so this picks 2024ABC. Yenile
    // has to fill the tree first, since the panel is not shown.
    panel.grListe->setCurrentItem(panel.grListe->topLevelItem(0)->child(0));
    o.Ekran.Cevaplar = {Kitaplik::dgEvet, Kitaplik::dgEvet};
    panel.SilFirmaBasildi();
    EXPECT_EQ(TOrtam::Deger(*o.Yonetim, "SELECT COUNT(*) FROM FIRMALAR"), "1");
    // The first answer agrees to the deletion, the second declines to cancel it; just this pair
    // removes the record.
    o.Ekran.Cevaplar = {Kitaplik::dgEvet, Kitaplik::dgHayir};
    // Selected again so that the second attempt does not depend on what the first one left as the
    // current item.
    panel.grListe->setCurrentItem(panel.grListe->topLevelItem(0)->child(0));
    panel.SilFirmaBasildi();
    EXPECT_EQ(TOrtam::Deger(*o.Yonetim, "SELECT COUNT(*) FROM FIRMALAR"), "0");
    EXPECT_TRUE(QFileInfo::exists(dosya)); // the file stays
}

TEST(GeriYukleme, ProgressLinesAreTranslated) {
    // "table constraints" and "trigger messages" must be met as fixed phrases before the patterns
    // that take a name; otherwise "constraints" would be shown as a table. "Restoring Domains"
    // shows that case is ignored, CARI that names keep theirs. A line with no translation comes
    // through in lower case.
    struct Durum {
        const char* Satir;
        const char* Gosterilen;
    } const durumlar[] = {
        {"gbak:restoring data for table CARI", "CARI tablosuna veriler yazılıyor"},
        {"gbak:restoring table STOK", "STOK tablosu yazılıyor"},
        {"gbak:restoring table constraints", "Tablo kısıtlamaları yazılıyor"},
        {"gbak:restoring trigger messages", "Tetikleyici mesajları yazılıyor"},
        {"gbak:restoring trigger TRG_AJANDA_DEGISTI", "TRG_AJANDA_DEGISTI tetikleyicisi yazılıyor"},
        {"gbak:   1250 records written", "1250 adet kayıt yazıldı"},
        {"gbak:finishing. 4096 bytes", "4096 bayt boyutunda yedek dosya oluşturuldu."},
        {"gbak:Restoring Domains", "Alan değişkenleri yazılıyor"},
        {"gbak:adjusting the ONLINE and FORCED WRITES flags",
         "gbak:adjusting the online and forced writes flags"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(GeriYuklemeSatiriCevir(QString::fromUtf8(d.Satir)), QString::fromUtf8(d.Gosterilen))
            << d.Satir;
}

TEST(GeriYukleme, ThePanelRestoresABackupShowingTranslatedLines) {
    TOrtam o;
    const QString kaynak = TestSupport::newDatabasePath(QStringLiteral("yedeklenen"));
    {
        // The source database is closed at the end of this block, before the service takes its
        // backup.
        auto db = TestSupport::databaseFor(kaynak);
        db->CreateDatabase();
        fb::Transaction tr(db.get());
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        db->ExecuteImmediate(QStringLiteral("CREATE TABLE CARI (KODU VARCHAR(20))"), &tr);
        db->ExecuteImmediate(QStringLiteral("CREATE TABLE DBVERSION (VERSION INTEGER)"), &tr);
        tr.Commit();
        // A new transaction, since Firebird makes a new table usable for inserts after the commit
        // of the one that created it.
        tr.StartTransaction();
        db->ExecuteImmediate(QStringLiteral("INSERT INTO CARI VALUES ('120.01')"), &tr);
        // The same version number as TOrtam puts in Ortam.VeriVersiyonu.
        db->ExecuteImmediate(QStringLiteral("INSERT INTO DBVERSION VALUES (437)"), &tr);
        tr.Commit();
        db->Close();
    }
    const QString yedek = o.Klasor() + QStringLiteral("/CARI.FBK");
    fb::Services s;
    s.UserName = TestSupport::adminUser();
    s.Password = TestSupport::adminPassword();
    s.Backup(kaynak, yedek);

    TYonetim panel(*o.Yonetim, o.Ortam);
    panel.mdGeriYukleBaslatBasildi(); // nothing chosen: asked for the backup first
    EXPECT_EQ(o.Ekran.Mesajlar, QStringList{"GERİ YÜKLEME: Yüklenecek Yedek Dosyayı Seçiniz..."});
    const QString hedef = o.Klasor() + QStringLiteral("/GERI.FDB");
    panel.aYedekDosya->setText(yedek);
    panel.aVeritabani->setText(hedef);
    // A backup without its record (taken by the service alone, as earlier versions did): the user
    // is told it cannot be checked, and "Hayır" leaves everything as it was.
    o.Ekran.Mesajlar.clear();
    o.Ekran.Cevaplar = {Kitaplik::dgHayir};
    panel.mdGeriYukleBaslatBasildi();
    ASSERT_EQ(o.Ekran.Mesajlar.size(), 1);
    EXPECT_TRUE(o.Ekran.Mesajlar[0].contains(QStringLiteral("denetlenemez")))
        << o.Ekran.Mesajlar[0].toStdString();
    // Declining must stop before the target is created, not just before it is filled.
    EXPECT_FALSE(QFileInfo::exists(hedef));
    o.Ekran.Cevaplar = {Kitaplik::dgEvet};
    panel.mdGeriYukleBaslatBasildi();
    EXPECT_TRUE(
        panel.mmIslemDurumu->toPlainText().contains(QStringLiteral("CARI tablosuna veriler yazılıyor")))
        << panel.mmIslemDurumu->toPlainText().toStdString();
    // Reading the row through a connection of its own proves that the data arrived; the progress
    // text alone would not.
    auto geri = TestSupport::databaseFor(hedef);
    geri->Open();
    EXPECT_EQ(TOrtam::Deger(*geri, "SELECT KODU FROM CARI"), "120.01");
    geri->Close();

    // A backup cut short: told, and the database as it was.
    QFile tam(yedek);
    ASSERT_TRUE(tam.open(QIODevice::ReadOnly));
    const QByteArray icerik = tam.readAll();
    tam.close();
    const QString kesik = o.Klasor() + QStringLiteral("/KESIK.FBK");
    QFile k(kesik);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    // The first half keeps the start of the backup intact, so the file begins like a good one and
    // breaks off in the middle of its content.
    k.write(icerik.left(icerik.size() / 2));
    k.close();
    QFile h(hedef);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    // The bytes of the restored database before the failing attempt, read after geri was closed so
    // that this test's own connection is not changing the file.
    const QByteArray once = h.readAll();
    h.close();
    o.Ekran.Mesajlar.clear();
    o.Ekran.Cevaplar = {Kitaplik::dgEvet};
    panel.aYedekDosya->setText(kesik);
    panel.mdGeriYukleBaslatBasildi();
    // The first message is the question about the missing record, answered by the queued dgEvet;
    // the second reports the failure.
    ASSERT_EQ(o.Ekran.Mesajlar.size(), 2);
    EXPECT_TRUE(o.Ekran.Mesajlar[1].startsWith(
        QStringLiteral("GERİ YÜKLEME: Geri yükleme yapılamadı; veritabanı değiştirilmedi.")))
        << o.Ekran.Mesajlar[1].toStdString();
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    // The file was closed and opened again, so reading starts at the beginning. Comparing every
    // byte is stricter than a query: a target replaced by an equal but newly made database would
    // probably differ.
    EXPECT_EQ(h.readAll(), once);
}
