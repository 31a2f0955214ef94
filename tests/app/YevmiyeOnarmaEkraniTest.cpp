// The journal-repair screen on a real firm-year: the check lists the vouchers of the range and the
// faulty ones with their reasons, the approval choice, and removing the vouchers whose document
// is gone with the offered new check.
#include "modules/maintenance/screens/Frame_Bakim.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace BelgeTest;

namespace {

// Runs the journal-repair screen on the shared firm-year database, with a few vouchers placed in
// May 2032. Message boxes go to a recorder that answers with the default button, so no test waits
// for a user. The fixture hooks the recorder and the database into process-wide settings before
// each test and takes them out afterwards. A check fills the voucher list and the faulty list, and
// the clean-up then works on the faulty one. A separate test builds the screen without the
// fixture, to see how it ties in with the shell's grid menus and the working year.
class TKayitliEkran : public Kitaplik::TEkranArayuzu {
public:
    QStringList Basliklar, Metinler;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& Metin, const QString& Baslik, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri& Dugmeler,
                                           Kitaplik::TMesajDugmesi Aktif, const QStringList*) override {
        Basliklar << Baslik;
        Metinler << Metin.toString();
        // The default answer is what accepts the offer of a new check after the clean-up.
        return Kitaplik::VarsayilanDugme(Aktif, Dugmeler);
    }
};

// The screen is a member and is therefore built before SetUp runs, so its constructor has to
// manage without this database and recorder. It also outlives TearDown, which closes the database
// first.
class YevmiyeOnarmaEkrani : public ::testing::Test {
protected:
    void SetUp() override {
        Kitaplik::EkranArayuzunuAyarla(&fMesaj);
        // The screen checks the user's rights; rights another suite left loaded are not this one's.
        fYetkilerYuklu = YetkiKontrol::YetkilerYuklendi();
        YetkiKontrol::YetkilerYuklendiAyarla(false);
        fDb = TestSupport::databaseFor(OrtakVeritabaniYolu());
        fDb->Open();
        // The session only borrows the pointer; fDb stays the owner.
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        // Clears what an aborted run may have left under the same numbers, since the inserts below
        // use fixed IDs.
        Temizle();
        // 986001: no document and unbalanced; 986002: not approved, balanced, no document either.
        Calistir(*fDb, {"INSERT INTO MUHFISLISTE (ISLEM_ID, TARIH, ISLEM_TURU, KULLANICI_ONAYI) VALUES "
                        "(986001, '2032-05-10', 13, 'T')",
                        "INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK) VALUES "
                        "(986001, '2032-05-10', '100', 10, 0)",
                        "INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK) VALUES "
                        "(986001, '2032-05-10', '999.YOK', 0, 9)",
                        "INSERT INTO MUHFISLISTE (ISLEM_ID, TARIH, ISLEM_TURU, KULLANICI_ONAYI) VALUES "
                        "(986002, '2032-05-11', 13, 'F')",
                        "INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK) VALUES "
                        "(986002, '2032-05-11', '100', 5, 5)"});
        // The range covers the whole of May 2032, so both vouchers fall inside it.
        fEkran.aTarih1()->setDate(QDate(2032, 5, 1));
        fEkran.aTarih2()->setDate(QDate(2032, 5, 31));
    }
    void TearDown() override {
        // The order matters: the rows are deleted while the database is still open, and the
        // session lets go of the pointer before the object is destroyed.
        Temizle();
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        fDb.reset();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        YetkiKontrol::YetkilerYuklendiAyarla(fYetkilerYuklu);
    }
    // 986003 is added by one test only, but is listed here so that it goes as well, even when that
    // test stops early.
    void Temizle() {
        Calistir(*fDb, {"DELETE FROM MUHFISI WHERE ISLEM_ID IN (986001, 986002, 986003)",
                        "DELETE FROM MUHFISLISTE WHERE ISLEM_ID IN (986001, 986002, 986003)"});
    }
    // The voucher numbers of a grid in row order, as text, so that a single comparison checks
    // content and order.
    QStringList Liste(TcxGridTableView* g) {
        QStringList r;
        for (int i = 0; i < g->RecordCount(); ++i)
            r << g->Value(i, fEkran.Sutun(QStringLiteral("IslemID"))).toString();
        return r;
    }
    // Counts over a connection of its own, so it sees only what the screen has really committed,
    // not changes pending in the screen's transaction.
    int Satirlar(const char* Tablo, int IslemID) {
        auto q = TestSupport::databaseFor(OrtakVeritabaniYolu());
        q->Open();
        fb::Transaction tr(q.get());
        tr.TRParams = fb::Transaction::ReadParams();
        fb::Statement s(q.get(), &tr);
        s.SetSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ISLEM_ID = %2")
                     .arg(QLatin1String(Tablo))
                     .arg(IslemID));
        s.ExecQuery();
        return s.Fields(0)->AsInteger();
    }

    TKayitliEkran fMesaj;
    bool fYetkilerYuklu = false;
    std::unique_ptr<fb::Database> fDb;
    TYonetim_Yevmiye_Kayitlari fEkran;
};

TEST_F(YevmiyeOnarmaEkrani, KontrolHataliFisleriNedenleriyleListeler) {
    EXPECT_EQ(fEkran.FrameKontrol1->Baslik, QStringLiteral("YEVMİYE KAYITLARINI ONARMA"));
    // This choice is set from the start, which is why the first check passes over the unapproved
    // 986002.
    EXPECT_TRUE(fEkran.Onay(1)->isChecked()) << "approved only on creation";
    fEkran.Hazirla();
    EXPECT_EQ(Liste(fEkran.grFis()), QStringList({"986001"})) << "the unapproved voucher is left out";
    ASSERT_EQ(Liste(fEkran.grHataliKayitlar()), QStringList({"986001"}));
    const QString neden =
        fEkran.grHataliKayitlar()->Value(0, fEkran.Sutun(QStringLiteral("HataAciklama"))).toString();
    // 986001 collects three reasons in one text: debit 10 against credit 9, an account that the
    // chart of accounts lacks, and no document behind the voucher.
    EXPECT_TRUE(neden.contains(QStringLiteral("Toplamlar Tutmuyor,"))) << neden.toStdString();
    EXPECT_TRUE(neden.contains(QStringLiteral("999.YOK Hesap Planında Yok,")));
    EXPECT_TRUE(neden.contains(QStringLiteral(" Fiş Kayıtlarda Bulunamadı")));
    ASSERT_FALSE(fMesaj.Basliklar.isEmpty());
    EXPECT_EQ(fMesaj.Basliklar.last(), QStringLiteral("YEVMİYE KAYIT KONTROLÜ"));
    EXPECT_EQ(fMesaj.Metinler.last(), QStringLiteral("1 Adet Hatalı Fiş Olduğu Tespit edildi"));
    EXPECT_EQ(fEkran.aIslemDurumu()->text(), QStringLiteral("Yevmiye Kayıtları Kontrol İşlemi Bitti."));
    const QString gecmis = fEkran.aIslemGecmisi()->toPlainText();
    EXPECT_TRUE(
        gecmis.contains(QStringLiteral(" Yevmiye Maddeleri Hazırlanıyor Bitti 1 Adet Fiş Listelendi")));
    EXPECT_TRUE(gecmis.contains(
        QStringLiteral(" Borç - Alacak Toplamları Kontrol Ediliyor Bitti 1 Adet Fiş Tespit Edildi")));
    EXPECT_TRUE(gecmis.endsWith(QStringLiteral("İşlem Tamamlandı.")));

    // 986003 has no lines: its totals stay blank, not zero.
    Calistir(*fDb, {"INSERT INTO MUHFISLISTE (ISLEM_ID, TARIH, ISLEM_TURU, KULLANICI_ONAYI) VALUES "
                    "(986003, '2032-05-12', 13, 'T')"});
    // The other choice takes in unapproved vouchers too. 986002 balances at 5 to 5, so it is
    // listed as faulty for its missing document.
    fEkran.Onay(0)->setChecked(true);
    fEkran.Hazirla();
    EXPECT_EQ(Liste(fEkran.grFis()), QStringList({"986001", "986002", "986003"}));
    EXPECT_EQ(Liste(fEkran.grHataliKayitlar()), QStringList({"986001", "986002", "986003"}));
    EXPECT_TRUE(fEkran.grFis()->Value(2, fEkran.Sutun(QStringLiteral("Fark"))).isNull());
    // Row 1 is 986002, whose lines cancel out, so it shows a real 0 where the voucher without
    // lines shows nothing.
    EXPECT_EQ(fEkran.grFis()->Value(1, fEkran.Sutun(QStringLiteral("Fark"))).toString(), QStringLiteral("0"));
}

TEST_F(YevmiyeOnarmaEkrani, SilinmisFislerTemizlenirVeYenidenKontrolEdilir) {
    // The clean-up relies on the list of the last check. Before any check that list is empty, so
    // it only gives a message and deletes nothing.
    fEkran.SilinmisFisleriTemizle();
    EXPECT_EQ(fMesaj.Basliklar, QStringList({"HATALI KAYIT YOK"})) << "nothing checked yet, nothing faulty";
    EXPECT_EQ(Satirlar("MUHFISLISTE", 986001), 1);

    fEkran.Hazirla();
    // Drops the message of the check, so that the first one recorded below comes from the
    // clean-up.
    fMesaj.Basliklar.clear();
    fEkran.SilinmisFisleriTemizle();
    // Both the voucher head and its lines have to go, or lines without a voucher would remain.
    EXPECT_EQ(Satirlar("MUHFISLISTE", 986001), 0);
    EXPECT_EQ(Satirlar("MUHFISI", 986001), 0);
    EXPECT_EQ(Satirlar("MUHFISLISTE", 986002), 1) << "not in the list: the approval choice left it out";
    ASSERT_FALSE(fMesaj.Basliklar.isEmpty());
    // The first message is tested and not the last, because the new check that follows may add its
    // own.
    EXPECT_EQ(fMesaj.Basliklar.first(), QStringLiteral("İŞLEM TAMAM"));
    EXPECT_TRUE(Liste(fEkran.grHataliKayitlar()).isEmpty()) << "the offered new check ran";
}

// The shell's grid services as the screen sees them: which grid was bound with which number.
class TKayitliGridServisleri : public MurvaExpress::IGridServisleri {
public:
    // Grid name and number in the order of binding; -1 marks a grid bound without a number.
    QList<QPair<QString, int>> Baglananlar;
    QMenu Menu;
    void GridTasarimYukle(TcxGridTableView*) override {}
    void GridPopupBagla(TcxGridTableView* View) override { Baglananlar << qMakePair(View->objectName(), -1); }
    void GridPopupNumarayla(TcxGridTableView* View, int GirisNo) override {
        Baglananlar << qMakePair(View->objectName(), GirisNo);
    }
    QMenu* GridPopupMenusu() override { return &Menu; }
};

TEST(YevmiyeOnarmaEkraniGridleri, TheShellsGridMenuWithTheGridNumbersEnterAndTheWorkingYear) {
    TKayitliGridServisleri servisler;
    // The services must be in place before the screen is built, because it binds its grids while
    // it is constructed.
    MurvaExpress::GridServisleriAyarla(&servisler);
    const uint16_t yil = MurvaExpress::CalisilanYil;
    {
        TYonetim_Yevmiye_Kayitlari ekran;
        // The whole list is compared, so a missing grid, a doubled one, a wrong number or a
        // changed order all fail.
        EXPECT_EQ(servisler.Baglananlar,
                  (QList<QPair<QString, int>>{{ekran.grFis()->objectName(), 4},
                                              {ekran.grHataliKayitlar()->objectName(), 5},
                                              {ekran.grMuhFisi()->objectName(), 0},
                                              {ekran.grEntegreListesi()->objectName(), 3}}));
        EXPECT_EQ(ekran.grFis()->ColumnByName(QStringLiteral("grFisSonDurum"))->GroupIndex(), 0)
            << "the vouchers by their state";
        // The repair menu joins the shell's menu as it opens.
        ekran.FrameKontrol1->Bildirimler().Popup();
        QStringList ogeler;
        // The entries are read from the shell's menu, not from a menu of the screen. Separators
        // are left out, so ten real commands must remain.
        for (QAction* a : servisler.Menu.actions())
            if (!a->isSeparator()) ogeler << a->text();
        ASSERT_EQ(ogeler.size(), 10);
        EXPECT_EQ(ogeler.first(), QStringLiteral("Yevmiye Kaydını Göster"));

        // Enter on the journal lines runs the details command; on the other grids it does not.
        int detay = 0;
        // The counter takes the place of the command's handler, so a key press shows up as a
        // number.
        ekran.FrameKontrol1->OnKomutDetaylar = [&](QObject*) { ++detay; };
        // The key is sent to the widget behind the view. The second press, on the voucher grid,
        // must leave the counter at 1.
        QTest::keyClick(ekran.grMuhFisi()->Site(), Qt::Key_Return);
        EXPECT_EQ(detay, 1);
        QTest::keyClick(ekran.grFis()->Site(), Qt::Key_Return);
        EXPECT_EQ(detay, 1);

        // Another working year: "Çalışılan Yıl" chosen and the dates in the new year.
        MurvaExpress::CalisilanYil = 2031;
        // Starts with no period chosen and with dates in 2030, so that both changes show. After
        // the notice the entry at index 1 is selected, and the dates span 1 January to 31 December
        // 2031 instead of keeping their day and month.
        ekran.aTarih()->setCurrentIndex(-1);
        ekran.aTarih1()->setDate(QDate(2030, 3, 5));
        ekran.aTarih2()->setDate(QDate(2030, 4, 20));
        ekran.FrameKontrol1->Bildirimler().DonemDegisti();
        EXPECT_EQ(ekran.aTarih()->currentIndex(), 1);
        EXPECT_EQ(ekran.aTarih1()->date().year(), 2031);
        EXPECT_EQ(ekran.aTarih2()->date().year(), 2031);
        EXPECT_EQ(ekran.aTarih1()->date(), QDate(2031, 1, 1));
        EXPECT_EQ(ekran.aTarih2()->date(), QDate(2031, 12, 31));
    }
    // Put back only after the block has destroyed the screen, which may use the services until
    // then.
    MurvaExpress::CalisilanYil = yil;
    MurvaExpress::GridServisleriAyarla(nullptr);
}

} // namespace

// The history of the steps is no bare black box: it stands under its caption; the difference
// column is wide enough for its caption.
TEST_F(YevmiyeOnarmaEkrani, TheHistoryStandsUnderItsCaptionAndTheColumnsCarryTheirCaptions) {
    fEkran.resize(1300, 800);
    // Visibility and column widths are only settled once the window is shown and its pending
    // events have run.
    fEkran.show();
    QApplication::processEvents();
    // The group box has to be the direct parent of the history field; a widget in between would
    // make the cast give null.
    auto* grup = qobject_cast<QGroupBox*>(fEkran.aIslemGecmisi()->parentWidget());
    ASSERT_TRUE(grup);
    EXPECT_EQ(grup->title(), QStringLiteral("İşlem Geçmişi"));
    EXPECT_TRUE(grup->isVisible());
    TcxGridTableView* g = fEkran.grFis();
    QHeaderView* h = g->Site()->horizontalHeader();
    const QFontMetrics fm(h->font());
    for (int i = 0; i < g->ColumnCount(); ++i) {
        // A hidden column has no width, so it cannot be measured against its caption.
        if (!g->Columns(i)->Visible()) continue;
        // The width is measured with the header's own font, plus 8 pixels of room, so the check
        // holds whatever font the machine uses.
        EXPECT_GE(h->sectionSize(i), fm.horizontalAdvance(g->Columns(i)->Caption()) + 8)
            << g->Columns(i)->Caption().toStdString();
    }
}
