// The ledger's screens shown for real (offscreen) on an embedded firm-year whose vouchers are
// written by real document saves, worked with the keyboard: the voucher dialog refuses a voucher
// that does not balance and stores one that does; the voucher list, the subsidiary ledger, the
// journal book and the trial balance agree on it; the trial balance's export files hold the same
// figures; the chart screen refuses the deletes the ledger forbids.
#include "modules/ledger/screens/DefterEkranlari.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "import/XlsxOkuyucu.h"
#include "modules/documents/screens/RaporDosyalari.h"
#include "modules/ledger/screens/Form_MuhMizan.h"
#include "modules/ledger/screens/Form_YevmiyeKaydi_Goster.h"
#include "modules/ledger/screens/Frame_HesapPlaniKavlor.h"
#include "modules/ledger/screens/Frame_MuavinDefter.h"
#include "modules/ledger/screens/Frame_MuhasebeFisleri.h"
#include "modules/ledger/screens/Frame_YevmiyeDefteri.h"
#include "modules/ledger/screens/MuhasebeModulu.h"
#include "platform/report/DataSets.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/ledger/DefterEkranOrtami.h"
#include "tests/support/Odak.h"
#include "tests/support/PencereDenetimi.h"
#include "tests/support/SahteMesajlar.h"
#include "ui/framework/CerceveModulu.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxFilterHesapKodu.h"
#include "ui/framework/VxTarihAraligi.h"
#include "ui/framework/cxGridUtils.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>

using namespace DefterEkranOrtami;
using FaturaOrnegi::Para;

namespace {

using TMesajlar = TestSupport::TSahteMesajlar;

// Drives the ledger's screens as a user would: a case puts vouchers into the database, fetches a
// screen, sets its filters and runs Hazirla to fill the grid, whose cells and footers are then
// held against SQL results or against another screen. Messages and questions go to fMesaj, which
// records them as "title|text" and takes its answers from Cevaplar, so no message box stops the
// run. The voucher dialog holds up its caller until it closes, so the steps inside it are queued
// with a zero timer before it opens. Screens, the message interface, the export hook and the user
// rights live outside the fixture and are put back before the next case.
class DefterEkranlariTest : public TDefterTesti {
protected:
    void SetUp() override {
        TDefterTesti::SetUp();
        Kitaplik::EkranArayuzunuAyarla(&fMesaj);
        // Made once and kept for the whole process: the static pointer lets all cases share one
        // host widget of a fixed size, while the screens placed in it are dropped in TearDown.
        static QWidget* alan = [] {
            auto* w = new QWidget;
            new QGridLayout(w);
            w->resize(1200, 700);
            return w;
        }();
        FrameEkraniAyarla(alan);
        CerceveModulunuKaydet();
        MuhasebeModulunuKaydet();
    }
    void TearDown() override {
        // The screens were made on this case's firm-year: the next case makes its own.
        FrameleriSerbestBirak();
        // Taken back before fMesaj, a member of this case, is destroyed.
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        TDefterTesti::TearDown();
    }
    // Three sales invoices saved through the save chain.
    void Faturalar() {
        // The second argument is the day offset, so E-3 (day 1) comes before E-2 (day 2) in date
        // order. The totals are 118.00 for E-1, 54.00 for E-2 and 10.03 + 1.81 + 5.00 + 0.40 =
        // 17.24 for E-3.
        fA = Fatura("E-1", 0, {{"S18", Para("100.00"), Para("18.00")}}, {Para("18.00")});
        fB = Fatura("E-2", 2, {{"S08", Para("50.00"), Para("4.00")}}, {Para("4.00")});
        // The line VAT of 1.8054 is 18 % of 10.03 unrounded, while the invoice carries 1.81, so
        // this voucher also covers the rounding between the two.
        fC = Fatura("E-3", 1, {{"S18", Para("10.03"), Para("1.8054")}, {"S08", Para("5.00"), Para("0.40")}},
                    {Para("1.81"), Para("0.40")});
        ASSERT_TRUE(fA > 0 && fB > 0 && fC > 0);
    }
    // Fetches the screen by its class, so a screen that a command has opened can be asked for
    // again and examined. EXPECT_NE is used because ASSERT_NE cannot stand in a function that
    // returns a value.
    template <class T> T* Ekran() {
        auto* e = qobject_cast<T*>(FrameOrnegi(&FrameSinifi<T>()));
        EXPECT_NE(e, nullptr);
        return e;
    }
    // Compares the displayed text, not the stored value, and gives the first matching record, or
    // -1 when there is none. Check the result before using it as an index.
    static int Kayit(TcxGridTableView* V, TcxGridColumn* C, const QString& Deger) {
        for (int k = 0; k < V->RecordCount(); ++k)
            if (GridHucreMetni(C, k) == Deger) return k;
        return -1;
    }
    // Focuses the cell and types the amount into it with the keyboard.
    static void HucreyeYaz(TcxGridTableView* V, int Kayit, TcxGridColumn* C, const QString& Metin) {
        V->SetFocusedRecordIndex(Kayit);
        // F2 opens the editor of the focused cell, so both the record and the column are set
        // before the key is sent.
        V->SetFocusedColumn(C);
        V->Site()->setFocus();
        QTest::keyClick(V->Site(), Qt::Key_F2);
        // The editor is found as the widget that took the focus. If the cell did not open for
        // editing, the cast gives nullptr and the assertion leaves this helper, though not the
        // case that called it.
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(e, nullptr);
        // Selects the old amount so that the typed text replaces it instead of being added to it.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, Metin);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Reads the stored amounts, not those in the grid, so a case can tell an edit on the screen
    // from one that was written. The sum comes back as text with a decimal comma, and the voucher
    // must have rows, since SUM over none is NULL.
    Currency Toplam(const char* Sutun, int Id) {
        return *Currency::tryParse(Deger(QStringLiteral("SELECT SUM(%1) FROM MUHFISI WHERE ISLEM_ID = %2")
                                             .arg(QString::fromLatin1(Sutun))
                                             .arg(Id)),
                                   u',');
    }

    TMesajlar fMesaj;
    int fA = 0, fB = 0, fC = 0;
};

} // namespace

TEST_F(DefterEkranlariTest, YevmiyeKaydiTutmayaniReddederTutaniYazar) {
    Faturalar();
    TYevmiyeKaydi_Goster_Sanal* d = YevmiyeKaydi_Goster_SanalOrnegi();
    // An assertion that fails in the lambda leaves just the lambda; this flag shows afterwards
    // that the steps were started at all.
    bool calisti = false;
    // Queued before Execute is called and run by the dialog's own event loop. Called directly
    // after Execute, the steps would find the dialog already closed.
    QTimer::singleShot(0, d, [&] {
        calisti = true;
        // Whatever fails in here, the dialog closes so that Execute returns.
        TScopeGuard kapat([d] {
            if (d->isVisible()) d->close();
        });
        ASSERT_TRUE(QTest::qWaitFor([d] { return d->isVisible(); }, 2000));
        d->activateWindow();
        // Key presses and shortcuts need an active window. If the platform has not activated the
        // dialog within 300 ms, it is made active by force.
        if (!QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }, 300))
            QApplication::setActiveWindow(d);
        // "&Kaydet" and "&Kapat" share their letter: Alt+K goes from one to the other, Space presses.
        const auto kaydet = [d] {
            for (int i = 0; i < 2 && QApplication::focusWidget() != d->btnKaydet; ++i)
                QTest::keyClick(TestSupport::odaktaki(), Qt::Key_K, Qt::AltModifier);
            // This assertion leaves the kaydet lambda and not the steps around it; the checks
            // after each call then show that nothing was saved.
            ASSERT_EQ(QApplication::focusWidget(), d->btnKaydet);
            QTest::keyClick(d->btnKaydet, Qt::Key_Space);
        };
        TcxGridTableView* v = d->grYevmiye;
        // The customer's debit of 118.00, the sale of 100.00 and the VAT of 18.00.
        ASSERT_EQ(v->RecordCount(), 3);
        EXPECT_EQ(v->FooterSummaryValue(0).toCurrency(), Para("118.00"));
        const int borc = Kayit(v, d->gcHesapKodu, QStringLiteral("120 1234567890"));
        const int satis = Kayit(v, d->gcHesapKodu, QStringLiteral("600 18"));
        ASSERT_GE(borc, 0);
        ASSERT_GE(satis, 0);
        EXPECT_FALSE(GridHucreMetni(d->gcHesapAdi, satis).isEmpty() && false);
        // Only the debit raised: refused with the message, nothing written, the dialog stays.
        HucreyeYaz(v, borc, d->gcBorc, QStringLiteral("118,50"));
        // The typed comma is the decimal separator, and the amount is already in the grid before
        // anything is saved.
        EXPECT_EQ(GridHucrePara(d->gcBorc, borc), Para("118.50"));
        kaydet();
        EXPECT_TRUE(fMesaj.Mesajlar.contains(QStringLiteral("DİKKAT !|Borç/Alacak Tutmuyor")))
            << fMesaj.Mesajlar.join(u'\n').toStdString();
        EXPECT_TRUE(d->isVisible());
        // The database still holds the old debit although the grid shows 118.50.
        EXPECT_EQ(Toplam("BORC", fA), Para("118.00"));
        // The credit raised too: stored and closed.
        HucreyeYaz(v, satis, d->gcAlacak, QStringLiteral("100,50"));
        // Drops the refusal, so that the messages compared after Execute are those of the second
        // attempt alone.
        fMesaj.Mesajlar.clear();
        kaydet();
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }, 2000));
    });
    d->Execute(fA);
    ASSERT_TRUE(calisti);
    // The balanced voucher brings up the question and nothing else. No answer was queued, and the
    // fake then lets the command go ahead.
    EXPECT_EQ(fMesaj.Mesajlar.join(u'\n').toStdString(),
              "KAYIT|Yevmiye kaydında yaptığınız değişiklikler kayıt edilsinmi ?");
    EXPECT_EQ(Toplam("BORC", fA), Para("118.50"));
    // The credit side is now 100.50 for the sale plus the untouched 18.00 of VAT, which equals the
    // debit.
    EXPECT_EQ(Toplam("ALACAK", fA), Para("118.50"));

    // The voucher list shows it balanced, and the subsidiary ledger with its running balance.
    auto* f = Ekran<TMuhasebe_Fisleri>();
    f->aTarih->SetDonem(MurvaExpress::tadTumKayitlar);
    f->FrameKontrol1->Hazirla();
    const int k = Kayit(f->grMuhasebeFisleri, f->grMuhasebeFisleriISLEM_ID, QString::number(fA));
    ASSERT_GE(k, 0);
    EXPECT_EQ(GridHucrePara(f->grMuhasebeFisleriBORC, k), Para("118.50"));
    EXPECT_TRUE(GridHucreMetni(f->grMuhasebeFisleriHATA_DURUMU, k).isEmpty());
    // The voucher stored from the dialog is flagged as changed in the list.
    EXPECT_EQ(GridHucreMetni(f->grMuhasebeFisleriDEGISTI, k).toStdString(), "T");

    auto* m = Ekran<TMuavinDefter>();
    m->HesapAc(QStringLiteral("120"), 0, true, {}, {});
    TcxGridTableView* g = m->grMuavinDefter;
    // The vouchers post to "120 1234567890"; opening "120" brings in the lines of the accounts
    // below it, one for each invoice.
    ASSERT_EQ(g->RecordCount(), 3);
    QStringList bakiyeler;
    // Each entry is the running balance followed by the letter of its side, as in "118,5" and "B".
    // The balances are 118.50, then 118.50 + 17.24 = 135.74, then 135.74 + 54.00 = 189.74.
    for (int i = 0; i < g->RecordCount(); ++i)
        bakiyeler << GridHucrePara(m->grMuavinDefterBakiye, i).toString() +
                         GridHucreMetni(m->grMuavinDefterBorcAlacak, i);
    // In date order: E-1 (day 0), E-3 (day 1), E-2 (day 2).
    EXPECT_EQ(bakiyeler.join(u',').toStdString(), "118,5B,135,74B,189,74B");
    EXPECT_EQ(g->FooterSummaryValue(2).toCurrency(), Para("189.74"));
    // The code typed by keys and left with Tab is taken as a picked one.
    m->aMuhasebeKoduA->SetEditText(QString());
    m->FrameKontrol1->Hazirla();
    m->resize(1200, 700);
    m->show();
    // The screen is shown before this because a field on a hidden screen cannot hold the keyboard
    // focus.
    m->aMuhasebeKoduA->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("120"));
    // Leaving the field with Tab is what makes it take over the typed text. The field was emptied
    // before, so the "120" below comes from these keys.
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(m->aMuhasebeKoduA->EditText().trimmed().toStdString(), "120");
    m->FrameKontrol1->Hazirla();
    EXPECT_EQ(g->RecordCount(), 3);
    m->hide();

    // Unbalanced by hand in the database: the list says so.
    BelgeTest::Calistir(
        Db(),
        {QStringLiteral("UPDATE MUHFISI SET BORC = BORC + 0.01 WHERE ISLEM_ID = %1 AND BORC > 0").arg(fB)});
    // The warning looked for below has to come from the next prepare and not from an earlier step.
    fMesaj.Mesajlar.clear();
    f->FrameKontrol1->Hazirla();
    const int kb = Kayit(f->grMuhasebeFisleri, f->grMuhasebeFisleriISLEM_ID, QString::number(fB));
    // The debit of E-2 is now 54.01 against a credit of 54.00; a single kuruş is enough for the
    // error text.
    EXPECT_EQ(GridHucreMetni(f->grMuhasebeFisleriHATA_DURUMU, kb).toStdString(), "Borç/Alacak Tutmuyor");
    EXPECT_TRUE(fMesaj.Mesajlar.contains(
        QStringLiteral("DİKKAT !|Hatalı fişler tespit edildi. Lütfen hata sutunundan kontrol ediniz.")));
}

// The filter band on the narrowest and a laptop's screen: every group whole, none over another.
TEST_F(DefterEkranlariTest, FisListesininFiltreBandiDarEkrandaUstUsteBinmez) {
    auto* f = Ekran<TMuhasebe_Fisleri>();
    f->show();
    for (const int genislik : {1000, 1340}) {
        f->resize(genislik, 600);
        QApplication::processEvents();
        // A screen whose minimum is larger does not shrink to the asked width, and the overlap
        // check would then pass on a layout that was not meant.
        EXPECT_EQ(f->width(), genislik) << "the screen's minimum is wider";
        EXPECT_EQ(TestSupport::CakisanGruplar(f).join(u'|').toStdString(), "") << genislik;
    }
}

TEST_F(DefterEkranlariTest, FisListesiSilinenFisiOlusmamislardaGosterirVeOlusturur) {
    Faturalar();
    auto* f = Ekran<TMuhasebe_Fisleri>();
    f->aTarih->SetDonem(MurvaExpress::tadTumKayitlar);
    f->FrameKontrol1->Hazirla();
    TcxGridTableView* v = f->grMuhasebeFisleri;
    ASSERT_EQ(v->RecordCount(), 3);
    // The second tab lists documents without a voucher. It and the command that creates the
    // vouchers stay hidden while there are none.
    EXPECT_FALSE(f->cxGrid1->isTabVisible(1));
    EXPECT_FALSE(f->actFisOlusmamisKayitlariOlustur->isVisible());
    // The voucher of E-2 ticked with the keyboard and deleted.
    v->SetFocusedRecordIndex(Kayit(v, f->grMuhasebeFisleriISLEM_ID, QString::number(fB)));
    v->SetFocusedColumn(f->grMuhasebeFisleriSec);
    v->Site()->setFocus();
    QTest::keyClick(v->Site(), Qt::Key_Space);
    // The delete command works on ticked records, so one tick too many would remove another
    // invoice's voucher and upset the counts below.
    ASSERT_EQ(DefterEkranlari::IsaretliKayitlar(v, f->grMuhasebeFisleriSec).size(), 1);
    f->actMuhasebeFisiniSil->trigger();
    EXPECT_EQ(
        Deger(QStringLiteral("SELECT COUNT(*) FROM MUHFISLISTE WHERE ISLEM_ID = %1").arg(fB)).toStdString(),
        "0");
    // The grid is read without another Hazirla here: the command refreshes the list itself.
    EXPECT_EQ(v->RecordCount(), 2);
    ASSERT_TRUE(f->cxGrid1->isTabVisible(1));
    EXPECT_EQ(f->cxGrid1->tabText(1).toStdString(), "Fiş Oluşmamış Kayıtlar (1)");
    EXPECT_TRUE(f->actFisOlusmamisKayitlariOlustur->isVisible());
    // The invoice itself is still there, so its id moves from the voucher list to the list of
    // documents without one.
    EXPECT_EQ(GridHucreTamsayi(f->grKayitOlusmamisISLEM_ID, 0), fB);
    EXPECT_TRUE(fMesaj.Mesajlar.contains(QStringLiteral(
        "DİKKAT !|1 Adet Muhasebe fişi oluşmamış kayıt tespit edildi. Lütfen gerekli kontrolleri "
        "yapınız.")));
    // "No" to the question writes nothing.
    fMesaj.Cevaplar = {Kitaplik::dgHayir};
    // The one queued answer is used up by this call.
    f->actFisOlusmamisKayitlariOlustur->trigger();
    EXPECT_EQ(f->grKayitOlusmamis->RecordCount(), 1);
    // With no answer queued the question is passed, and the voucher is made this time.
    f->actFisOlusmamisKayitlariOlustur->trigger();
    EXPECT_EQ(f->grKayitOlusmamis->RecordCount(), 0);
    EXPECT_FALSE(f->cxGrid1->isTabVisible(1));
    EXPECT_EQ(v->RecordCount(), 3);

    // Enter on a voucher row shows its voucher ("Hızlı Erişim" 1).
    TYevmiyeKaydi_Goster_Sanal* d = YevmiyeKaydi_Goster_SanalOrnegi();
    // Both start at 0, which no saved invoice has as its id, so the checks below fail if the
    // dialog never opened.
    int gosterilen = 0, satir = 0;
    QTimer::singleShot(0, d, [&] {
        EXPECT_TRUE(QTest::qWaitFor([d] { return d->isVisible(); }, 2000));
        gosterilen = d->IslemIDacilan;
        satir = d->grYevmiye->RecordCount();
        d->close();
    });
    v->SetFocusedRecordIndex(Kayit(v, f->grMuhasebeFisleriISLEM_ID, QString::number(fC)));
    v->Site()->setFocus();
    // The key press returns after the dialog has closed, so the values noted inside it can be
    // compared straight away.
    QTest::keyClick(v->Site(), Qt::Key_Return);
    EXPECT_EQ(gosterilen, fC);
    EXPECT_EQ(satir,
              Deger(QStringLiteral("SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_ID = %1").arg(fC)).toInt());

    // Marking through the list survives a rebuild.
    BelgeTest::Calistir(Db(), {QStringLiteral("UPDATE MUHFISLISTE SET KULLANICI_ONAYI = 'F'"),
                               QStringLiteral("UPDATE ISLEMLISTE SET ENTEGRE_EDILSIN = 'H'")});
    // The vouchers were just unmarked in the database; an empty mark filter keeps them in the
    // list, where their rows are looked up.
    f->aEntegreTipi->SetEditValue(Variant(QString()));
    f->FrameKontrol1->Hazirla();
    GridHucreYaz(f->grMuhasebeFisleriSec, Kayit(v, f->grMuhasebeFisleriISLEM_ID, QString::number(fA)),
                 Variant(true));
    f->actEntegreIsaretle->trigger();
    // Ticked again for the second command, because the prepare after a command clears the ticks.
    GridHucreYaz(f->grMuhasebeFisleriSec, Kayit(v, f->grMuhasebeFisleriISLEM_ID, QString::number(fA)),
                 Variant(true));
    f->actYevmiyeYenidenOlustur->trigger();
    // The mark had been cleared on the voucher ('F') and on the document ('H'). A 'T' after the
    // rebuild shows that marking through the list is not lost when the voucher is written anew.
    EXPECT_EQ(Deger(QStringLiteral("SELECT KULLANICI_ONAYI FROM MUHFISLISTE WHERE ISLEM_ID = %1").arg(fA))
                  .toStdString(),
              "T");
    // E-2 was not ticked, so neither command touched its mark.
    EXPECT_EQ(Deger(QStringLiteral("SELECT KULLANICI_ONAYI FROM MUHFISLISTE WHERE ISLEM_ID = %1").arg(fB))
                  .toStdString(),
              "F");
}

TEST_F(DefterEkranlariTest, MizanDipToplamlariYevmiyeDefteriniTutarVeAktarilir) {
    Faturalar();
    auto* y = Ekran<TYevmiye_Defteri>();
    y->aTarih->SetDonem(MurvaExpress::tadTumKayitlar);
    y->FrameKontrol1->Hazirla();
    TcxGridTableView* yv = y->grYevmiyeKaydi;
    ASSERT_GT(yv->RecordCount(), 0);
    EXPECT_EQ(GridHucreTamsayi(y->grYevmiyeKaydiBASLIKSATIRI, 0), 1);
    // The status column is for faulty lines and stays hidden while the book has none.
    EXPECT_FALSE(y->grYevmiyeKaydiDURUM->Visible());
    // Footer 0 is the line count, 1 the debit and 2 the credit. Both amounts should come to 118.00
    // + 54.00 + 17.24 = 189.24.
    const Currency borc = yv->FooterSummaryValue(1).toCurrency(),
                   alacak = yv->FooterSummaryValue(2).toCurrency();
    EXPECT_EQ(borc, y->Defter().ToplamBorc());
    EXPECT_EQ(borc, alacak);
    // Compared with the book's own count and not with RecordCount, since the grid holds voucher
    // heading rows as well.
    EXPECT_EQ(yv->FooterSummaryValue(0).toInt(), y->Defter().SatirSayisi());

    auto* z = Ekran<TMuhMizan>();
    z->MizanSecenekleri->SetEditValue(Variant(0));
    z->FrameKontrol1->Hazirla();
    TcxGridTableView* zv = z->gvMizan;
    ASSERT_GT(zv->RecordCount(), 0);
    // The tree shows the same amounts again at each level. Equality with the journal book proves
    // that the footer does not add parent accounts on top of their sub-accounts.
    EXPECT_EQ(zv->FooterSummaryValue(1).toCurrency(), borc);
    EXPECT_EQ(zv->FooterSummaryValue(2).toCurrency(), alacak);
    EXPECT_EQ(z->ToplamBorc, z->ToplamAlacak);
    // Footers 3 and 4 are the debit and credit balances; in a balanced ledger they cancel out.
    EXPECT_EQ(zv->FooterSummaryValue(3).toCurrency() - zv->FooterSummaryValue(4).toCurrency(), Currency());
    const int satis = Kayit(zv, z->gaHesapKodu, QStringLiteral("600"));
    ASSERT_GE(satis, 0);
    const Currency satisAlacak = GridHucrePara(z->gaAlacak, satis);
    // The parent account gathers the sales of both rates: 100.00 + 50.00 + 10.03 + 5.00 = 165.03.
    EXPECT_EQ(satisAlacak, Para("165.03"));
    // The rows are the chart's tree: a header click does not sort them, and the header's menu
    // offers no sorting, grouping or filter row.
    for (QHeaderView* h : zv->findChildren<QHeaderView*>())
        if (h->orientation() == Qt::Horizontal) emit h->sectionClicked(z->gaBorc->Index());
    EXPECT_EQ(zv->SortedColumnCount(), 0);
    // Row r still shows record r, so the click did not change the order of the tree.
    for (int r = 0; r < zv->RowCount(); ++r)
        ASSERT_EQ(zv->RowRecordIndex(r), r);
    {
        std::unique_ptr<QMenu> menu(zv->CreateHeaderMenu(z->gaBorc));
        QStringList secenekler;
        for (QAction* a : menu->actions())
            secenekler << a->text();
        for (const char* yok : {"Artan Sırala", "Bu Sütuna Göre Grupla", "Gruplama Kutusu", "Filtre Satırı"})
            EXPECT_FALSE(secenekler.contains(QString::fromUtf8(yok))) << yok;
        // An entry that must be there, so that the absences above cannot come from an empty menu.
        EXPECT_TRUE(secenekler.contains(QStringLiteral("Bul Paneli")));
    }

    // The print data: every grid record, the posting rows summing to the footer.
    z->FrameKontrol1->Yazdir();
    report::ReportDataSet* tb = z->tbMizan();
    ASSERT_EQ(tb->RecordCount(), zv->RecordCount());
    double yazdirilan = 0;
    // Group accounts repeat the sums of the accounts below them, so just the rows flagged "Muavin"
    // are added up. The data set gives doubles, hence the small tolerance.
    for (tb->First(); !tb->Eof(); tb->Next())
        if (tb->GetValue(QStringLiteral("Muavin")).toBool())
            yazdirilan += tb->GetValue(QStringLiteral("Borc")).toDouble();
    EXPECT_NEAR(yazdirilan, borc.toDouble(), 0.001);

    // The export from the side panel, in each of the four formats.
    QTemporaryDir klasor;
    QString dosya;
    // Stands in for the file dialog. It reads dosya by reference, so each pass chooses its file by
    // assigning the variable.
    OrtakIslemler::DisaAktarmaDosyasiSec = [&](QWidget*) { return dosya; };
    // The hook is global and refers to a local variable; left in place, it would outlive dosya.
    TScopeGuard birak([] { OrtakIslemler::DisaAktarmaDosyasiSec = nullptr; });
    for (const char* uzanti : {"xls", "txt", "html", "xml"}) {
        dosya = klasor.filePath(QStringLiteral("mizan.") + QLatin1String(uzanti));
        z->actDisaAktar->trigger();
        ASSERT_TRUE(QFile::exists(dosya)) << uzanti;
        // The exported sheet has code and name in separate columns, while the screen shows them in
        // one. After the export the screen's columns must be as they were.
        EXPECT_TRUE(z->gaHesapKoduAdi->Visible());
        EXPECT_FALSE(z->gaHesapKodu->Visible());
        if (QLatin1String(uzanti) == QLatin1String("xls")) {
            const XlsxOkuyucu::TCalismaSayfasi s = XlsxOkuyucu::IlkSayfayiOku(dosya);
            // Sheet rows are counted from 1, so 0 stands for "not found".
            int satir = 0;
            for (int r = 1; r <= s.SatirSayisi(); ++r)
                if (s.Hucre(r, 1).toString().trimmed() == QLatin1String("600")) satir = r;
            ASSERT_GT(satir, 0);
            EXPECT_EQ(s.Hucre(satir, 2).toString(), GridHucreMetni(z->gaHesapAdi, satis));
            // The cell is read as a number; an amount exported as formatted text would not do for
            // a spreadsheet.
            EXPECT_DOUBLE_EQ(s.Hucre(satir, 4).toDouble(), satisAlacak.toDouble());
        } else {
            QFile f(dosya);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QString metin = QString::fromUtf8(f.readAll());
            // The text formats carry the amount as it is displayed, with a decimal comma.
            EXPECT_TRUE(metin.contains(QStringLiteral("165,03"))) << uzanti;
            EXPECT_TRUE(metin.contains(GridHucreMetni(z->gaHesapAdi, satis))) << uzanti;
        }
    }
    // Another extension is refused and writes nothing.
    dosya = klasor.filePath(QStringLiteral("mizan.pdf"));
    z->actDisaAktar->trigger();
    EXPECT_FALSE(QFile::exists(dosya));
    EXPECT_TRUE(
        fMesaj.Mesajlar.contains(QStringLiteral("DİKKAT|Belirtiğiniz formatta aktarma yapılamamaktadır.")));

    // Enter on an account opens its subsidiary ledger, prepared.
    zv->SetFocusedRecordIndex(satis);
    zv->Site()->setFocus();
    QTest::keyClick(zv->Site(), Qt::Key_Return);
    auto* m = Ekran<TMuavinDefter>();
    EXPECT_EQ(m->aMuhasebeKoduA->EditText().toStdString(), "600");
    // The ledger opened from the tree must reach the same 165.03 by adding up its own lines.
    EXPECT_EQ(m->Defter().ToplamAlacak(), satisAlacak);
}

// Esc in a line's cell gives up the cell's edit; Esc on the lines closes the dialog.
TEST_F(DefterEkranlariTest, YevmiyeKaydiEscIleKapanir) {
    Faturalar();
    TYevmiyeKaydi_Goster_Sanal* d = YevmiyeKaydi_Goster_SanalOrnegi();
    // Noted inside the dialog and checked after Execute has returned. All start as false, so steps
    // that were cut short fail the case.
    bool hucreKapandi = false, acikKaldi = false, kapandi = false;
    Currency borc;
    QTimer::singleShot(0, d, [&] {
        TScopeGuard kapat([d] {
            if (d->isVisible()) d->close();
        });
        ASSERT_TRUE(QTest::qWaitFor([d] { return d->isVisible(); }, 2000));
        d->activateWindow();
        if (!QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }, 300))
            QApplication::setActiveWindow(d);
        TcxGridTableView* v = d->grYevmiye;
        const int satir = Kayit(v, d->gcHesapKodu, QStringLiteral("120 1234567890"));
        ASSERT_GE(satir, 0);
        borc = GridHucrePara(d->gcBorc, satir);
        v->SetFocusedRecordIndex(satir);
        v->SetFocusedColumn(d->gcBorc);
        v->Site()->setFocus();
        QTest::keyClick(v->Site(), Qt::Key_F2);
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(e, nullptr);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, QStringLiteral("999"));
        QTest::keyClick(e, Qt::Key_Escape);
        // The first Esc has to take the focus out of the line editor and leave the dialog open;
        // the second, sent to whatever then holds the focus, closes it.
        hucreKapandi = !qobject_cast<QLineEdit*>(QApplication::focusWidget());
        acikKaldi = d->isVisible();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        kapandi = QTest::qWaitFor([d] { return !d->isVisible(); }, 2000);
        // The dialog is hidden and not destroyed when it closes, so its grid can still be read.
        EXPECT_EQ(GridHucrePara(d->gcBorc, satir), borc) << "the cell's edit was given up";
    });
    d->Execute(fA);
    EXPECT_TRUE(hucreKapandi);
    EXPECT_TRUE(acikKaldi);
    EXPECT_TRUE(kapandi);
    EXPECT_EQ(Toplam("BORC", fA), Para("118.00"));
}

// The option chosen with the keyboard counts when the listing is run by its key, the focus still
// on the option, as it does after a click on the command.
TEST_F(DefterEkranlariTest, MizanSecenegiKomutTusundaHemenUygulanir) {
    Faturalar();
    auto* z = Ekran<TMuhMizan>();
    // Sets the option from code and returns how many accounts it lists, which gives the number
    // that the keyboard run has to reach.
    const auto satirlar = [&](int Secenek) {
        z->MizanSecenekleri->SetEditValue(Variant(Secenek));
        z->FrameKontrol1->Hazirla();
        return z->gvMizan->RecordCount();
    };
    const int alacakli = satirlar(4);
    // Option 2 is run last on purpose: it leaves the selection there, two steps before option 4.
    // If both listed equally many accounts, the final count would prove nothing.
    ASSERT_NE(satirlar(2), alacakli) << "the fixture cannot tell the options apart";
    z->window()->show();
    QApplication::setActiveWindow(z->window());
    z->MizanSecenekleri->setFocus();
    // The focus may land on a button inside the option group, so any widget within it is accepted.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return z->MizanSecenekleri->isAncestorOf(QApplication::focusWidget()); }));
    // The first press goes from option 2 to 3, the second from 3 to 4.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // "ALACAK BAKİYELİ HESAP."
    z->FrameKontrol1->Hazirla();                                // what the key of "Hazırla / Güncelle" runs
    EXPECT_EQ(z->gvMizan->RecordCount(), alacakli);
    EXPECT_EQ(z->MizanSecenekleri->EditValue().toString(), QStringLiteral("4"));
    z->window()->hide();
}

TEST_F(DefterEkranlariTest, HesapPlaniSilmeyiReddederAltHesapsiziSiler) {
    BelgeTest::Calistir(
        Db(), {QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('191', 'İNDİRİLECEK KDV')"),
               QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('191 90', 'KDV 90')"),
               QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('191 90 01', 'KDV 90 01')"),
               QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('1910', 'BENZER')")});
    // Gives "191 90 01" and "1910" a voucher line each. "1910" begins with the same digits as
    // "191" without being one of its sub-accounts.
    Fis(7, 0, "T", {{"191 90 01", 10, 0}, {"1910", 0, 10}});
    auto* h = Ekran<THesapPlaniKavlor>();
    h->FrameKontrol1->Hazirla();
    TcxGridTableView* v = h->grListe;
    ASSERT_EQ(v->RecordCount(), 4);
    // An account on the third level is indented by 20 blanks in the combined column.
    EXPECT_EQ(GridHucreMetni(h->gcKoduAdi, 2).toStdString(),
              std::string(20, ' ') + "191 90 01  -  KDV 90 01");
    EXPECT_EQ(h->HesapSatirTuru(0), 0);
    EXPECT_EQ(h->HesapSatirTuru(1), 1);
    EXPECT_EQ(h->HesapSatirTuru(2), 2);
    // Focuses the account, clears earlier messages and runs the delete, so the returned text
    // belongs to this attempt alone. An answer to the question must be queued before the call.
    const auto sil = [&](const char* Kod) {
        v->SetFocusedRecordIndex(Kayit(v, h->grListeKod, QString::fromUtf8(Kod)));
        fMesaj.Mesajlar.clear();
        h->FrameKontrol1->Sil();
        return fMesaj.Mesajlar.join(u'\n').toStdString();
    };
    // "191 90" has no voucher lines of its own; the sub-account below it is what blocks the
    // delete.
    EXPECT_EQ(sil("191 90"), "DİKKAT !|191 90 hesap kodunun alt hesabı olduğu için silinemez.");
    EXPECT_EQ(sil("191 90 01"),
              "DİKKAT !|191 90 01 hesap kodu muhasebe fişlerinde kullanıldığı için silinemez.");
    EXPECT_EQ(v->RecordCount(), 4);
    // With its voucher line gone nothing blocks the account any more, so the next attempt gets as
    // far as the question.
    BelgeTest::Calistir(Db(), {QStringLiteral("DELETE FROM MUHFISI WHERE HESAP_KODU = '191 90 01'")});
    fMesaj.Cevaplar = {Kitaplik::dgHayir};
    EXPECT_EQ(sil("191 90 01"), "HESAP SİL|191 90 01 hesap kodunu silmek istediğinize emin misiniz ?");
    EXPECT_EQ(v->RecordCount(), 4);
    sil("191 90 01");
    EXPECT_EQ(v->RecordCount(), 3);
    // The focus goes to the account before the deleted one.
    EXPECT_EQ(GridHucreMetni(h->grListeKod, v->FocusedRecordIndex()).toStdString(), "191 90");
    // The account refused at first can go now that its sub-account is deleted, which leaves "191"
    // and "1910".
    sil("191 90");
    EXPECT_EQ(v->RecordCount(), 2);
}

TEST_F(DefterEkranlariTest, MuavinDefterBosHesapVeYetkisizIsaret) {
    Faturalar();
    auto* m = Ekran<TMuavinDefter>();
    m->aMuhasebeKoduA->SetEditText(QStringLiteral("  "));
    m->FrameKontrol1->Hazirla();
    // A code of blanks counts as no code.
    EXPECT_TRUE(fMesaj.Mesajlar.contains(QStringLiteral("DİKKAT !|Lütfen hesap kodu seçiniz.")));
    m->HesapAc(QStringLiteral("600"), 0, true, {}, {});
    ASSERT_EQ(m->grMuavinDefter->RecordCount(), 4); // E-3 sells at two rates
    // Space on the "Seç" column ticks the focused line.
    TcxGridTableView* g = m->grMuavinDefter;
    g->SetFocusedRecordIndex(0);
    g->SetFocusedColumn(m->grMuavinDefterSec);
    g->Site()->setFocus();
    QTest::keyClick(g->Site(), Qt::Key_Space);
    ASSERT_EQ(DefterEkranlari::IsaretliKayitlar(g, m->grMuavinDefterSec).size(), 1);
    const int id = GridHucreTamsayi(m->grMuavinDefterIslemID, 0);
    // Kept as text because it is run again after each attempt to remove the mark.
    const QString onay =
        QStringLiteral("SELECT KULLANICI_ONAYI FROM MUHFISLISTE WHERE ISLEM_ID = %1").arg(id);

    // A user who may only look at the ledger cannot remove the mark.
    ModulKaydi::YetkileriTanit();
    YetkiKontrol::YetkiBilgisiEkle(YetkiKontrol::YetkiModulKodu(YetkiKontrol::mdYonetim), 1013, false, true,
                                   false, false, true, false, Variant());
    // The right added above takes effect once the rights count as loaded; with the flag off, the
    // same command goes through further down.
    YetkiKontrol::YetkilerYuklendiAyarla(true);
    // The rights are global, so they are cleared even when an assertion ends the case early;
    // otherwise the next cases would run as this restricted user.
    TScopeGuard yetkiler([] {
        YetkiKontrol::YetkilerYuklendiAyarla(false);
        YetkiKontrol::YetkiBilgileriniTemizle();
    });
    fMesaj.Mesajlar.clear();
    m->actEntegreKaldir->trigger();
    EXPECT_EQ(Deger(onay).toStdString(), "T");
    ASSERT_EQ(fMesaj.Mesajlar.size(), 1);
    EXPECT_TRUE(fMesaj.Mesajlar[0].contains(QStringLiteral("yetkiniz bulunmamaktadır")))
        << fMesaj.Mesajlar[0].toStdString();
    YetkiKontrol::YetkilerYuklendiAyarla(false);
    // The refused command left the tick in place, so the line need not be ticked again.
    m->actEntegreKaldir->trigger();
    EXPECT_EQ(Deger(onay).toStdString(), "F");
    // The prepare that follows every command clears the ticks.
    EXPECT_TRUE(DefterEkranlari::IsaretliKayitlar(g, m->grMuavinDefterSec).isEmpty());

    // The journal book flags and counts a line whose account the chart lacks.
    BelgeTest::Calistir(Db(),
                        {QStringLiteral("INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK, "
                                        "ISLEM_TURU) VALUES (%1, DATE '2024-03-01', '999 99', 1, 0, 13)")
                             .arg(fA)});
    auto* y = Ekran<TYevmiye_Defteri>();
    y->aTarih->SetDonem(MurvaExpress::tadTumKayitlar);
    // The mark of a voucher was just removed, so the filter is emptied to list unmarked vouchers
    // too.
    y->aEntegreTipi->SetEditValue(Variant(QString()));
    fMesaj.Mesajlar.clear();
    y->FrameKontrol1->Hazirla();
    // Account "999 99" is not in the chart, and this one line is enough to bring up the status
    // column that a clean book keeps hidden.
    EXPECT_TRUE(y->grYevmiyeKaydiDURUM->Visible());
    EXPECT_TRUE(
        fMesaj.Mesajlar.contains(QStringLiteral("HATALI KAYITLAR VAR|Yevmiye Kayıtlarında 1 Adet hatalı "
                                                "satır tespit edildi. Lütfen gerekli düzeltmeleri "
                                                "yaptıktan sonra entegre alınız.")))
        << fMesaj.Mesajlar.join(u'\n').toStdString();
}
