// The routes between the current-account screens, run for real on the documents' firm-year: the
// account list and the opening-balance slip through the account card, and the statement, detailed
// statement and twelve-month summary opened from the list and the reports on the focused account.
#include "core/lib/KitaplikOturum.h"
#include "modules/accounts/screens/CariModulu.h"
#include "modules/accounts/screens/Form_CariHesapDetayHizli.h"
#include "modules/accounts/screens/Form_HesapAylikOzet.h"
#include "modules/accounts/screens/Frame_CariAcilisFisi.h"
#include "modules/accounts/screens/Frame_CariDetayliHareketler.h"
#include "modules/accounts/screens/Frame_CariHesapListesi.h"
#include "modules/accounts/screens/Frame_Cari_AlisOdemeRaporu.h"
#include "modules/accounts/screens/Frame_Cari_HareketGormeyenCariler.h"
#include "modules/accounts/screens/Frame_Hareketler.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/accounts/screens/CariEkranOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

using CariTest::Gun;

namespace {

// Runs each route between screens against the real database and checks where it lands. A modal
// route is prepared first: KartiDoldur or OzetHesabi hands over code that acts inside the window,
// then the route's own call opens that window and waits until it closes. The statement screens are
// not modal, so their helpers read the account code from the shared instance after the route.
// EkstreleriTemizle empties those shared fields in between, and the accounts and movements come
// from Cari and Kaydet.
class CariEkranBaglantilari : public CariTest::TCariEkranTesti {
protected:
    // The rights and their loaded flag are global, so they are dropped here. Otherwise the denied
    // add right set up by the first test would still hold in the tests that run after it.
    void TearDown() override {
        YetkiKontrol::YetkiBilgileriniTemizle();
        YetkiKontrol::YetkilerYuklendiAyarla(false);
        CariTest::TCariEkranTesti::TearDown();
    }
    // Inserts the account straight into the table and returns its ID, read back by code, so the
    // code has to be unique within a test. The texts are placed in the SQL as they are and must
    // hold no apostrophe.
    int Cari(const QString& Kod, const QString& Unvan) {
        BelgeTest::Calistir(
            Db(), {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, Pasif, DOVIZ_CINSI, HESAP_TIPI) VALUES "
                                  "('%1', '%2', 'F', 0, 0)")
                       .arg(Kod, Unvan)});
        return TohumTest::Deger(Db(), QStringLiteral("SELECT ID FROM CARI WHERE KODU = '%1'").arg(Kod))
            .toInt();
    }
    // The card shown by the route: its caption, then the title typed and saved (empty: cancelled).
    void KartiDoldur(const QString& Baslik, const QString& Kod, const QString& Unvan) {
        // Captured by value because KartiDoldur returns before the card opens: the parameters are
        // references, often to temporaries of the calling line, and would be gone when this runs.
        // Call it directly before the route it serves.
        TestSupport::modalIcinde([=] {
            TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
            ASSERT_TRUE(KartTest::Gorundu(kart));
            EXPECT_EQ(kart->windowTitle(), Baslik);
            if (Unvan.isEmpty()) {
                kart->reject();
                return;
            }
            if (!Kod.isEmpty()) kart->aCariKodu()->SetEditValue(Variant(Kod));
            kart->Editor(QStringLiteral("UNVANI"))->SetEditValue(Variant(Unvan));
            kart->Dugme(QStringLiteral("btnKaydet"))->click();
            // A card still visible after the save was refused. The kept messages give the reason,
            // and closing the card lets the waiting route return instead of hanging the run.
            if (kart->isVisible()) {
                ADD_FAILURE() << KartTest::Mesaj().Mesajlar.join(u'\n').toStdString();
                kart->reject();
            }
        });
    }
    // The twelve-month summary shown by the route: the account it was opened on.
    QString OzetHesabi(const std::function<void()>& Rota) {
        QString kod;
        // Here references are fine, because Rota runs before this method returns. The code leaves
        // through the local variable since ASSERT_TRUE needs a function without a return value; it
        // stays empty if the window never showed.
        TestSupport::modalIcinde([&] {
            THesapAylikOzet* o = HesapAylikOzetOrnegi();
            ASSERT_TRUE(KartTest::Gorundu(o));
            kod = o->aHesapKodu()->text();
            EXPECT_EQ(o->grListe()->RecordCount(), 13);
            o->reject();
        });
        Rota();
        return kod;
    }
    // Whether the route showed any modal window (closed at once when it did).
    static bool ModalAcildi(const std::function<void()>& Rota) {
        bool acildi = false;
        // The zero timer fires in the first event loop that runs. If Rota opens a modal window,
        // that is the window's own loop, and the window is closed so Rota can return. If it opens
        // none, processEvents below fires the timer while no modal is active and while the
        // captured local still exists.
        QTimer::singleShot(0, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                acildi = true;
                m->close();
            }
        });
        Rota();
        QCoreApplication::processEvents();
        return acildi;
    }
    static QString EkstreHesabi() { return Cari_HareketlerOrnegi()->aCariKodu()->EditText().trimmed(); }
    static QString DetayliHesabi() { return Cari_DetayliHareketlerOrnegi()->aCariKodu->EditText().trimmed(); }
    // Both statements are shared instances that keep their last account. Emptying them before a
    // route means a matching code afterwards can only come from that route.
    static void EkstreleriTemizle() {
        Cari_HareketlerOrnegi()->aCariKodu()->SetEditValue(Variant(QString()));
        Cari_DetayliHareketlerOrnegi()->aCariKodu->SetEditValue(Variant(QString()));
    }
    // Finds the action by object name anywhere below the screen and triggers it, as its menu or
    // button would. A missing name fails the helper with the name in the message, but only the
    // helper returns, not the calling test.
    static void Tetikle(QWidget* Ekran, const char* Eylem) {
        auto* a = Ekran->findChild<QAction*>(QString::fromLatin1(Eylem));
        ASSERT_NE(a, nullptr) << Eylem;
        a->trigger();
    }
};

// Gives the position in Satirlar, which the tests use as the grid's record index, or -1 when the
// code is not listed.
int KodSatiri(TCari_Listesi& l, const QString& Kod) {
    for (int i = 0; i < int(l.Satirlar().size()); ++i)
        if (l.Satirlar()[size_t(i)].Kodu == Kod) return i;
    return -1;
}

} // namespace

TEST_F(CariEkranBaglantilari, TheAccountListAddsAndEditsThroughTheCardAndFocusesTheStoredRow) {
    const int alfa = Cari(QStringLiteral("A1"), QStringLiteral("ALFA"));
    Kaydet({.IslemKodu = 13,
            .BelgeNo = "LF1",
            .Tarih = Gun(2024, 1, 10),
            .CariKod = "A1",
            .Borc = Currency(100)});
    TCari_Listesi l;
    l.aTarih2->SetDate(Gun(2024, 12, 31));
    l.Hazirla();
    ASSERT_EQ(l.grListe->RecordCount(), 1);

    // The add command: a new card, the list read again and the new account focused.
    KartiDoldur(QStringLiteral("YENİ CARİ HESAP"), QStringLiteral("B1"), QStringLiteral("beta"));
    l.FrameKontrol1->Ekle();
    ASSERT_EQ(l.grListe->RecordCount(), 2);
    ASSERT_NE(l.Satir(l.grListe->FocusedRecordIndex()), nullptr);
    // The stored code is as typed, while the title typed as "beta" comes back in capitals.
    EXPECT_EQ(l.Satir(l.grListe->FocusedRecordIndex())->Kodu, QStringLiteral("B1"));
    EXPECT_EQ(l.Satir(l.grListe->FocusedRecordIndex())->Unvani, QStringLiteral("BETA"));

    // Enter on a row edits it; the renamed account moves in title order and stays focused with its
    // balance.
    l.grListe->SetFocusedRecordIndex(KodSatiri(l, QStringLiteral("A1")));
    // The empty code leaves the code field untouched, so only the title changes. The caption is
    // built from the title before the edit.
    KartiDoldur(QStringLiteral("ALFA HESAP DETAYLARI"), {}, QStringLiteral("zeta"));
    QTest::keyClick(l.grListe->Site(), Qt::Key_Return);
    const CariListesi::TCariSatiri* s = l.Satir(l.grListe->FocusedRecordIndex());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ID, alfa);
    EXPECT_EQ(s->Unvani, QStringLiteral("ZETA"));
    // In title order the list is now BETA, ZETA, so the renamed account stands at index 1; as ALFA
    // it sorted before BETA.
    EXPECT_EQ(l.grListe->FocusedRecordIndex(), 1);
    EXPECT_EQ(s->Bakiye, Currency(100));

    // A double click opens the card too; cancelled, nothing changes.
    KartiDoldur(QStringLiteral("ZETA HESAP DETAYLARI"), {}, {});
    l.grListe->OnDblClick(l.grListe);
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("CARI"), QStringLiteral("UNVANI = 'ZETA'")), 1);

    // Without the record right the add command opens nothing.
    YetkiKontrol::YetkiEkraniEkle(YetkiKontrol::ytEkran, YetkiKontrol::mdCari, 57,
                                  QStringLiteral("TCari_Listesi"), QStringLiteral("Cari Hesap Listesi"),
                                  nullptr, Variant::null());
    // The screen is registered first, then its rights are given under the same module and number
    // 57, and only then are the rights marked as loaded.
    YetkiKontrol::YetkiBilgisiEkle(YetkiKontrol::YetkiModulKodu(YetkiKontrol::mdCari), 57, false, true, false,
                                   false, false, false, Variant::null());
    YetkiKontrol::YetkilerYuklendiAyarla(true);
    // Two things are checked at once: the command reports false and no window appeared. The count
    // below confirms that only A1 and B1 exist.
    EXPECT_FALSE(ModalAcildi([&] { EXPECT_FALSE(l.Ekle()); }));
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("CARI")), 2);
}

TEST_F(CariEkranBaglantilari, TheAccountListOpensTheStatementsAndTheSummaryOnTheFocusedAccount) {
    Cari(QStringLiteral("A1"), QStringLiteral("ALFA"));
    Cari(QStringLiteral("B1"), QStringLiteral("BETA"));
    Kaydet({.IslemKodu = 13,
            .BelgeNo = "LF2",
            .Tarih = Gun(2024, 2, 10),
            .CariKod = "B1",
            .Borc = Currency(40)});
    TCari_Listesi l;
    l.aTarih2->SetDate(Gun(2024, 12, 31));
    // "Hesap Özeti" with no row: told, nothing opens.
    EXPECT_FALSE(ModalAcildi([&] { l.HesapOzeti(); }));
    EXPECT_EQ(KartTest::Mesaj().Mesajlar.value(0), QStringLiteral("DİKKAT !|Listeden bir kayıt seçiniz."));
    l.Hazirla();

    // The focus is placed on B1 explicitly, so the code found later shows that the commands follow
    // the focused row.
    l.grListe->SetFocusedRecordIndex(KodSatiri(l, QStringLiteral("B1")));
    EXPECT_EQ(OzetHesabi([&] { Tetikle(&l, "Act_HesapOzeti"); }), QStringLiteral("B1"));
    EkstreleriTemizle();
    l.FrameKontrol1->Detaylar();
    EXPECT_EQ(EkstreHesabi(), QStringLiteral("B1"));
    Tetikle(&l, "act_DetayliHareketler");
    EXPECT_EQ(DetayliHesabi(), QStringLiteral("B1"));
}

TEST_F(CariEkranBaglantilari, ReportsOpenTheStatementsAndTheSummaryOfTheirRowsAccount) {
    Cari(QStringLiteral("R1"), QStringLiteral("RAPOR HESABI"));
    Cari(QStringLiteral("R2"), QStringLiteral("DURGUN HESAP"));
    Kaydet({.IslemKodu = 13,
            .BelgeNo = "RF1",
            .Tarih = Gun(2024, 3, 1),
            .CariKod = "R1",
            .Borc = Currency(120)});

    TCari_AlisOdemeRaporu r;
    r.aTarihAraligi->SetDonem(MurvaExpress::tadTumKayitlar);
    r.FrameKontrol1->Hazirla();
    TcxGridTableView* g = r.Grid();
    // Records are searched by code because the report decides its own order. The -1 start and the
    // ASSERT stop the test before a missing row could be focused.
    int satir = -1;
    for (int i = 0; i < g->RecordCount(); ++i)
        if (g->Value(i, g->ColumnByName(QStringLiteral("KODU"))->Index()).toString() == QLatin1String("R1"))
            satir = i;
    ASSERT_GE(satir, 0);
    g->SetFocusedRecordIndex(satir);
    // "Hareketler": Enter (and a double click) on the row.
    EkstreleriTemizle();
    QTest::keyClick(g->Site(), Qt::Key_Return);
    EXPECT_EQ(EkstreHesabi(), QStringLiteral("R1"));
    EkstreleriTemizle();
    g->OnDblClick(g);
    EXPECT_EQ(EkstreHesabi(), QStringLiteral("R1"));
    Tetikle(&r, "act_DetayliHareketler");
    EXPECT_EQ(DetayliHesabi(), QStringLiteral("R1"));
    EXPECT_EQ(OzetHesabi([&] { Tetikle(&r, "act_HesapOzeti"); }), QStringLiteral("R1"));
    // A second report that was never prepared has no rows. The message is read with value(0),
    // which gives an empty text rather than failing on an empty list.
    TCari_AlisOdemeRaporu bos;
    EXPECT_FALSE(ModalAcildi([&] { bos.Islem_HesapOzetiGerceklestir(); }));
    EXPECT_EQ(KartTest::Mesaj().Mesajlar.value(0), QStringLiteral("DİKKAT !|Listeden bir kayıt seçiniz."));

    // The dormant accounts' details command: the statement of the focused account.
    const std::unique_ptr<QWidget> h_(SonTarihListesiSatiri(false).Olustur());
    auto& h = *qobject_cast<TCari_SonTarihListesi*>(h_.get());
    h.FrameKontrol1->Hazirla();
    int durgun = -1;
    for (int i = 0; i < h.Grid()->RecordCount(); ++i)
        if (h.Grid()->Value(i, h.Grid()->ColumnByName(QStringLiteral("KODU"))->Index()).toString() ==
            QLatin1String("R2"))
            durgun = i;
    ASSERT_GE(durgun, 0);
    h.Grid()->SetFocusedRecordIndex(durgun);
    EkstreleriTemizle();
    h.FrameKontrol1->Detaylar();
    EXPECT_EQ(EkstreHesabi(), QStringLiteral("R2"));
}

TEST_F(CariEkranBaglantilari, TheOpeningSlipsDoubleClickEditsTheAccountAndFindsItAgain) {
    Cari(QStringLiteral("O1"), QStringLiteral("BİRİNCİ"));
    const int ikinci = Cari(QStringLiteral("O2"), QStringLiteral("İKİNCİ"));
    TCari_HesapAcilisFisi f;
    f.aAcilisTarihi->SetDate(Gun(2024, 1, 1));
    f.FrameKontrol1->Hazirla();
    TcxGridTableView* g = f.Grid();
    const int idSutunu = g->ColumnByName(QStringLiteral("grListeID"))->Index();
    int satir = -1;
    for (int i = 0; i < g->RecordCount(); ++i)
        if (g->Value(i, idSutunu).toInt() == ikinci) satir = i;
    ASSERT_GE(satir, 0);
    g->SetFocusedRecordIndex(satir);
    // From this screen the card's caption is the bare title, without the "HESAP DETAYLARI" the
    // account list adds.
    KartiDoldur(QStringLiteral("İKİNCİ"), {}, QStringLiteral("üçüncü"));
    g->OnDblClick(g);
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("CARI"),
                                     QStringLiteral("ID = %1 AND UNVANI = 'ÜÇÜNCÜ'").arg(ikinci)),
              1);
    // The slip reads its rows again after the edit, so the focus is checked by ID and not by the
    // earlier index, and the title column must already show the new name.
    ASSERT_GE(g->FocusedRecordIndex(), 0);
    EXPECT_EQ(g->Value(g->FocusedRecordIndex(), idSutunu).toInt(), ikinci);
    EXPECT_EQ(g->Value(g->FocusedRecordIndex(), g->ColumnByName(QStringLiteral("grListeCARIADI"))->Index())
                  .toString()
                  .trimmed(),
              QStringLiteral("ÜÇÜNCÜ"));
}
