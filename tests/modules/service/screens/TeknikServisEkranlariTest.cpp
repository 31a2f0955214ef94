// The technical-service screens shown for real, offscreen, on a firm-year database made from the
// shipped design (its price procedure included).
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/screens/Form_StokFiyatBilgisiSorgula.h"
#include "modules/service/ServisUrunleri.h"
#include "modules/service/TeknikServis.h"
#include "modules/service/screens/Form_ServisUrunleri.h"
#include "modules/service/screens/Frame_TeknikServisCagri.h"
#include "modules/service/screens/Frame_TeknikServisKabul.h"
#include "modules/service/screens/Frame_TeknikServisListeleri.h"
#include "modules/service/screens/ServisModulu.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/core/schema/TohumTestVeritabani.h"
#include "tests/modules/service/TeknikServisOrtami.h"
#include "tests/support/Odak.h"
#include "tests/support/SahteMesajlar.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <deque>

using namespace TeknikServisTest;
using namespace MurvaExpress;

namespace {

using TMesajlar = TestSupport::TSahteMesajlar;

// One recorder serves the whole run: SetUp installs it as the screen interface and empties both
// its messages and its queued answers, so a case reads back what was said since its own start, and
// an answer one case left unused cannot reply to a question in the next.
TMesajlar& Mesaj() {
    static TMesajlar m;
    return m;
}

// The fixture points process-wide state at the database of the running case: the session, the
// default table design, the message interface and the two pick lists. The forms reach their data
// through these globals and not through arguments, so a screen may be opened only between SetUp
// and TearDown.
class TeknikServisEkranlari : public TServisTesti {
protected:
    void SetUp() override {
        TServisTesti::SetUp();
        // The data layer is started by the first case that finds no connection layer; later cases
        // in the same process find it and skip this.
        if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
        // Being static, the design is filled from the shipped tables once and outlives the case,
        // so the raw pointer put into VarsayilanVeriTasarimi below stays valid from one case to
        // the next.
        static std::unique_ptr<VeriTasarimi::TVeriTAsarimi> tasarim;
        if (!tasarim) {
            tasarim = std::make_unique<VeriTasarimi::TVeriTAsarimi>();
            tasarim->SetTablolar(TohumTest::FirmaYiliTasarimi());
        }
        // This stands outside the block above on purpose: the design is shared, so it has to be
        // pointed at Db() again in each case and not just when it is made.
        tasarim->SetDefaultDatabase(&Db());
        VeriTasarimi::VarsayilanVeriTasarimi = tasarim.get();
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        Kitaplik::EkranArayuzunuAyarla(&Mesaj());
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        // No pick list opens in these tests: a code nobody has is refused.
        KodGirisi::SecimListesiAyarla(KodGirisi::slStok,
                                      [](const KodGirisi::TSecimIstegi&, QString&) { return false; });
        KodGirisi::SecimListesiAyarla(KodGirisi::slCari,
                                      [](const KodGirisi::TSecimIstegi&, QString&) { return false; });
        // The rows the cases build on. Both stocks carry a rate of 18 and a price of 118, which
        // the line grid splits into 100 net and 18 tax: 118 / 1.18 = 100.
        Cari(QStringLiteral("120 001"), QStringLiteral("Deniz Ltd."));
        Stok(QStringLiteral("PARCA1"), QStringLiteral("Ekran"), 18, true);
        Stok(QStringLiteral("ISCILIK"), QStringLiteral("İşçilik"), 18, true);
        Fiyat(QStringLiteral("PARCA1"), 118);
        Fiyat(QStringLiteral("ISCILIK"), 118);
    }
    // The lists go first, while the session database and the message interface are still set.
    // Forms obtained through Form() are not deleted here, because the framework keeps their one
    // instance for later cases.
    void TearDown() override {
        for (QWidget* w : fEkranlar)
            delete w;
        KodGirisi::SecimListesiAyarla(KodGirisi::slStok, nullptr);
        KodGirisi::SecimListesiAyarla(KodGirisi::slCari, nullptr);
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TServisTesti::TearDown();
    }
    // A list of its own for the test.
    TTeknikServisListeTabani* Goster(TeknikServis::TListeTuru Tur) {
        // The registry hands back a general frame, so the cast is needed to reach the grid and
        // ListeyiHazirla. The fixture owns the list through fEkranlar; the caller gets a plain
        // pointer, must not delete it, and still has to call ListeyiHazirla to load rows.
        auto* e = qobject_cast<TTeknikServisListeTabani*>(TeknikServisListesi(Tur).Olustur());
        fEkranlar << e;
        e->resize(1200, 760);
        e->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(e));
        return e;
    }
    // The one instance of a form, shown on a new record.
    template <class T> T* Form() {
        // The class record is the key to the instance, so two cases asking for the same T work on
        // the same object, with whatever the earlier case left in it. The resets that follow are
        // what make a case independent of the order it runs in.
        auto* e = qobject_cast<T*>(FrameOrnegi(&FrameSinifi<T>()));
        // The one instance keeps the page a case before left open: each case starts on the first
        // page, as the form opens when it is made.
        if constexpr (requires { e->Sayfalar; }) e->Sayfalar->setCurrentIndex(0);
        e->resize(1200, 760);
        e->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(e));
        // An id of -1 stands for a record not stored yet. Messages raised while the form opens are
        // dropped right after, so a case can compare the complete message list with what it
        // expects.
        e->Ac(-1);
        Mesaj().Mesajlar.clear();
        return e;
    }
    // A cell typed into on the focused line, as the grid's editor posts it.
    static void HucreYaz(TcxGridTableView* g, const char* Sutun, const Variant& Deger) {
        // The record must be focused before the call, since the value goes to FocusedRecordIndex.
        // The change handler is then called by hand with the column, because the form's work on a
        // cell (stock lookup, pricing, totals) hangs on it. That handler may replace the line by
        // several, so record indexes should be read again afterwards.
        TcxGridColumn* c = g->ColumnByName(QLatin1String(Sutun));
        g->SetFocusedColumn(c);
        g->SetValue(g->FocusedRecordIndex(), c->Index(), Deger);
        g->OnEditValueChanged(g, c);
    }
    static Variant Hucre(TcxGridTableView* g, int Kayit, const char* Sutun) {
        // Reads the stored value and not its display text. The column is found by name, so moving
        // columns does no harm, but the name has to exist because the result is used unchecked.
        return g->Value(Kayit, g->ColumnByName(QLatin1String(Sutun))->Index());
    }
    QList<QWidget*> fEkranlar;
};

// Follows a single record through its life: new, saved with two lines, marked ready, reopened from
// a list and deleted. Each stage relies on the one before it, so an early failure makes the later
// checks meaningless.
TEST_F(TeknikServisEkranlari, KabulIkiSatirlaKaydedilirHazirOlunceListeDegisirSilinceSatirlarGider) {
    auto* f = Form<TTeknikServis_KabulFormu>();
    EXPECT_EQ(f->aKayitBilgisi->Caption(), u"Kayıt No: Yeni Kayıt");
    // The number is proposed before anything is saved; with no service record in the table it
    // starts at 1, padded to six digits.
    EXPECT_EQ(f->aBelgeNo->EditText(), u"TS000001");
    EXPECT_EQ(f->aIslemTuru->EditText(), u"Ürün Kabulü");
    EXPECT_EQ(f->aOnemliBilgi->EditText(), u"Hayır");
    EXPECT_EQ(f->aTeslimeHazir->EditText(), u"Hayır");
    EXPECT_EQ(f->aTarih->Date().toQDate(), QDate::currentDate());

    // The account typed and left: its title, and the description from it.
    ASSERT_TRUE(TestSupport::odakla(f->aCariKodu_BH));
    // The editor may hold an inner widget that takes the keys; they go there when it exists and to
    // the editor itself when it does not.
    QTest::keyClicks(f->aCariKodu_BH->focusWidget() ? f->aCariKodu_BH->focusWidget() : f->aCariKodu_BH,
                     QStringLiteral("120 001"));
    // Leaving the field is what starts the account lookup. The description is then composed from
    // the operation type and the title found, joined by a dash.
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Tab);
    EXPECT_EQ(f->aCariUnvani->Caption(), u"Deniz Ltd.");
    EXPECT_EQ(f->aAciklama->EditText(), u"Ürün Kabulü - Deniz Ltd.");

    // "Önemli Bilgi Varmı" Evet shows the detail; Hayır hides it.
    f->aOnemliBilgi->SetItemIndex(0);
    // isVisibleTo asks about the chain of parents up to the form, so the answer does not depend on
    // whether the window itself is on screen.
    EXPECT_TRUE(f->OnemliBilgiDetayOgesi->isVisibleTo(f));
    f->aOnemliBilgi->SetItemIndex(1);
    EXPECT_FALSE(f->OnemliBilgiDetayOgesi->isVisibleTo(f));

    // Entering the lines' tab gives the empty grid its first line.
    f->Sayfalar->setCurrentIndex(2);
    TcxGridTableView* g = f->grFatura;
    ASSERT_EQ(g->RecordCount(), 1);
    g->SetFocusedRecordIndex(0);
    // Typed in lower case on purpose: the form raises the code to capitals before it looks for the
    // card, and the cell shows the card's own spelling.
    HucreYaz(g, "grStokKodu", Variant(QStringLiteral("parca1")));
    EXPECT_EQ(Hucre(g, 0, "grStokKodu").toString(), u"PARCA1");
    EXPECT_EQ(Hucre(g, 0, "grStokAdi").toString(), u"Ekran");
    EXPECT_DOUBLE_EQ(Hucre(g, 0, "grBirimFiyat").toDouble(), 100);
    // AppendRecord returns the index of the new line, which must be focused at once because
    // HucreYaz writes to the focused record.
    g->SetFocusedRecordIndex(g->AppendRecord());
    HucreYaz(g, "grStokKodu", Variant(QStringLiteral("ISCILIK")));
    HucreYaz(g, "grMiktar", Variant(2.0));
    // Two pieces at 100 net make 200, and 18 percent tax adds 36, so the line total is 236.
    EXPECT_DOUBLE_EQ(Hucre(g, 1, "grGenelToplam").toDouble(), 236);
    // A code no card has, with three stocks chosen in the list: three lines in place of the line.
    g->SetFocusedRecordIndex(g->AppendRecord());
    // The selector is kept and put back after use. The form outlives this case and the replacement
    // holds a reference to the local variable aranan, so leaving it in place would leave a
    // dangling reference behind.
    const auto secici = f->StokSecici;
    QString aranan;
    f->StokSecici = [&aranan](const QString& Aranan, QStringList& Kodlar) {
        aranan = Aranan;
        Kodlar = {QStringLiteral("ISCILIK"), QStringLiteral("PARCA1"), QStringLiteral("ISCILIK")};
        return true;
    };
    HucreYaz(g, "grStokKodu", Variant(QStringLiteral("yok")));
    f->StokSecici = secici;
    EXPECT_EQ(aranan, u"YOK");
    // Two priced lines plus three chosen stocks make five, so the line with the unknown code did
    // not survive beside them. ISCILIK was chosen twice and is kept twice: duplicates are not
    // merged.
    ASSERT_EQ(g->RecordCount(), 5);
    EXPECT_EQ(Hucre(g, 2, "grStokKodu").toString(), u"ISCILIK");
    EXPECT_EQ(Hucre(g, 3, "grStokKodu").toString(), u"PARCA1");
    for (int i = 4; i >= 2; --i)
        g->DeleteRecord(i);
    g->SetFocusedRecordIndex(g->AppendRecord()); // an empty line is not stored

    // Kayit gives no result to test here. A refusal would come as a message, so the empty list
    // shows that the save went through, and its text is printed if it did not.
    f->FrameKontrol1->Kayit();
    ASSERT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    const int id = f->KayitID();
    ASSERT_GT(id, 0);
    EXPECT_EQ(f->aKayitBilgisi->Caption(), QStringLiteral("Kayıt No: %1").arg(id));
    // The lines are tied to the record by KOD together with ISLEM_KODU 114. Two rows come back for
    // three grid lines, and the first has quantity 1 although none was typed.
    EXPECT_EQ(S(QStringLiteral(
                    "SELECT STOK_KOD, MIKTAR2, BIRIM_FIYAT, GENEL_TOPLAM FROM ISLEMLER WHERE ISLEM_KODU = "
                    "114 AND KOD = '%1' ORDER BY ID")
                    .arg(id)),
              (QStringList{QStringLiteral("PARCA1|1|100|118"), QStringLiteral("ISCILIK|2|100|236")}));

    auto* serviste = Goster(TeknikServis::ltServistekiler);
    auto* hazir = Goster(TeknikServis::ltHazirBekleyenler);
    ASSERT_TRUE(serviste->ListeyiHazirla());
    ASSERT_TRUE(hazir->ListeyiHazirla());
    EXPECT_EQ(serviste->Grid()->RecordCount(), 1);
    EXPECT_EQ(hazir->Grid()->RecordCount(), 0);

    f->Sayfalar->setCurrentIndex(1);
    // In this box index 1 is the answer that makes the record ready, the reverse of aOnemliBilgi
    // above, where index 0 means yes. Both lists must be prepared again afterwards, as they hold
    // the rows of their last reading.
    f->aTeslimeHazir->SetItemIndex(1);
    f->FrameKontrol1->Kayit();
    serviste->ListeyiHazirla();
    hazir->ListeyiHazirla();
    EXPECT_EQ(serviste->Grid()->RecordCount(), 0);
    ASSERT_EQ(hazir->Grid()->RecordCount(), 1);
    EXPECT_EQ(hazir->OdakDegeri(QStringLiteral("ID")).toInt(), id);

    // Reopened from the list: the stored lines and description come back; leaving the account
    // unchanged keeps the description.
    Calistir(Db(), {QStringLiteral("UPDATE TS_SERVIS SET ACIKLAMA = 'Elle yazılan' WHERE ID = %1").arg(id)});
    // Duzenle works on the focused record and opens it in the form's one instance, which is why f,
    // fetched at the start, shows it without being looked up again.
    hazir->Grid()->SetFocusedRecordIndex(0);
    hazir->Duzenle();
    EXPECT_EQ(f->KayitID(), id);
    EXPECT_EQ(f->grFatura->RecordCount(), 2);
    // The field is entered and left without typing. Had the form composed the description again,
    // the text written by hand would have become "Ürün Kabulü - Deniz Ltd.".
    f->aCariKodu_BH->setFocus();
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Tab);
    EXPECT_EQ(f->aAciklama->EditText(), u"Elle yazılan");

    // The answer has to be queued before Sil, which asks for confirmation. Afterwards the form
    // stands on a new record: id -1 and no lines.
    Mesaj().Cevaplar = {Kitaplik::dgEvet};
    f->FrameKontrol1->Sil();
    EXPECT_EQ(D(QStringLiteral("SELECT COUNT(*) FROM TS_SERVIS")), u"0");
    EXPECT_EQ(D(QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_KODU = 114")), u"0");
    EXPECT_EQ(f->KayitID(), -1);
    EXPECT_EQ(f->grFatura->RecordCount(), 0);
}

// The price menu's account prices (also key F in the price cell) open the stock's price-information
// dialog with the record's account, its price list without one; the price chosen there (F2) becomes
// the line's currency price and prices the line.
TEST_F(TeknikServisEkranlari, FiyatMenusuCariHesapVeStokFiyatlariniAcar) {
    auto* f = Form<TTeknikServis_KabulFormu>();
    f->aCariKodu_BH->SetEditValue(Variant(QStringLiteral("120 001")));
    f->Sayfalar->setCurrentIndex(2);
    TcxGridTableView* g = f->grFatura;
    ASSERT_EQ(g->RecordCount(), 1);
    g->SetFocusedRecordIndex(0);
    HucreYaz(g, "grStokKodu", Variant(QStringLiteral("PARCA1")));
    // Taken before it opens: the dialog has one shared instance, and the timer below needs the
    // pointer to wait for it and drive it.
    TStok_FiyatBilgisi_Sorgula* d = Stok_FiyatBilgisi_SorgulaOrnegi();
    // The two prices differ from each other and from the 118 set up for the stock, so a value left
    // over from an earlier step cannot satisfy a check.
    const struct {
        bool Cari;
        double Fiyat;
        const char* Hesap;
    } durumlar[] = {{true, 141.6, "120 001"}, {false, 130, ""}};
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.Hesap);
        Calistir(
            Db(),
            {QStringLiteral("UPDATE STOK_FIYATLAR SET FIYATI = %1 WHERE STOK_KODU = 'PARCA1'").arg(c.Fiyat)});
        bool acildi = false;
        QString hesap;
        // Opening the dialog blocks the call further down, so the keystrokes are queued first and
        // run inside the dialog's own event loop. If it does not show within two seconds, acildi
        // stays false and the case fails on that.
        QTimer::singleShot(0, [&] {
            if (!QTest::qWaitFor([d] { return d->isVisible(); }, 2000)) return;
            acildi = true;
            hesap = d->aCariKodu->EditText();
            d->Sayfalar->setCurrentIndex(0);
            d->grFiyatlar->setFocus();
            d->grFiyatlar->SetFocusedRecordIndex(0);
            QTest::keyClick(d, Qt::Key_F2);
            // Should F2 leave the dialog open, Escape closes it, so the blocked call returns and
            // the checks report the failure instead of the run hanging.
            if (d->isVisible()) QTest::keyClick(d, Qt::Key_Escape);
        });
        // The first pass goes through the grid's key handler, where islendi tells the grid that
        // the key is used up; the second calls the form's method directly, with false for the
        // price list without an account.
        if (c.Cari) {
            TcxGridColumn* fiyat = g->ColumnByName(QStringLiteral("grBirimFiyat"));
            g->SetFocusedColumn(fiyat);
            bool islendi = false;
            g->OnKeyDown(g, Qt::Key_F, Qt::NoModifier, islendi);
            EXPECT_TRUE(islendi);
        } else {
            f->FiyatBilgisindenSec(false);
        }
        EXPECT_TRUE(acildi);
        EXPECT_EQ(hesap, QString::fromLatin1(c.Hesap));
        EXPECT_DOUBLE_EQ(Hucre(g, 0, "grSatirDovizFiyati").toDouble(), c.Fiyat);
        // A price chosen in the dialog arrives as it stands: 141.6 is the net unit price and is
        // not divided by 1.18, unlike the 118 that became 100 when the code was typed in the case
        // above. With quantity 1 the subtotal equals it, apart from rounding.
        EXPECT_DOUBLE_EQ(Hucre(g, 0, "grBirimFiyat").toDouble(), c.Fiyat);
        EXPECT_NEAR(Hucre(g, 0, "grAraToplam").toDouble(), c.Fiyat, 0.005);
    }
}

TEST_F(TeknikServisEkranlari, SeriNoVeUrunKoduKartiBulurYazilanUrunKartOlur) {
    ServisUrunleri::TUrunKarti kart;
    kart.URUN_KODU = QStringLiteral("0000001");
    kart.URUN_ADI = QStringLiteral("Yazıcı");
    kart.MARKA = QStringLiteral("Epson");
    kart.SERI_NO = QStringLiteral("ABC-1");
    ServisUrunleri::Kaydet(Db(), kart);
    auto* f = Form<TTeknikServis_KabulFormu>();
    // Sends the characters as event text with an unknown key, so Turkish letters need no key code.
    // The closing Tab leaves the field, and that is when the form searches for a card. The ASSERT
    // inside ends this lambda only, not the test.
    const auto yaz = [](QWidget* w, const QString& Metin) {
        QApplication::setActiveWindow(w->window());
        w->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000));
        for (QChar h : Metin)
            QTest::sendKeyEvent(QTest::Click, TestSupport::odaktaki(), Qt::Key_unknown, QString(h),
                                Qt::NoModifier);
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Tab);
    };
    // A serial number a card has fills the product; one no card has keeps what was typed.
    yaz(f->aUrunSeriNo, QStringLiteral("ABC-1"));
    EXPECT_EQ(f->aUrunKodu->EditText(), u"0000001");
    EXPECT_EQ(f->aUrunMarkasi->EditText(), u"Epson");
    EXPECT_FALSE(f->aUrunKodu->isEnabled());
    // A card found by serial number locks the product code; emptying the serial number releases
    // it, so another code can be typed.
    f->aUrunSeriNo->SetEditValue(Variant::null());
    EXPECT_TRUE(f->aUrunKodu->isEnabled());

    // Typed product fields without a code become the device's card when the record is saved.
    f->Ac(-1);
    f->aCariKodu_BH->SetEditValue(Variant(QStringLiteral("120 001")));
    yaz(f->aUrunAdi, QStringLiteral("Dizüstü"));
    yaz(f->aUrunSeriNo, QStringLiteral("XYZ-9"));
    ASSERT_TRUE(f->Kaydet());
    // The new card gets 0000002, the number after the existing card, and takes its account from
    // the service record. The record in turn stores the code of the card just made.
    EXPECT_EQ(D(QStringLiteral(
                  "SELECT URUN_KODU, CARI_KOD, URUN_ADI, SERI_NO FROM TS_URUN WHERE SERI_NO = 'XYZ-9'")),
              u"0000002|120 001|Dizüstü|XYZ-9");
    EXPECT_EQ(D(QStringLiteral("SELECT URUN_KODU FROM TS_SERVIS WHERE ID = %1").arg(f->KayitID())),
              u"0000002");
}

TEST_F(TeknikServisEkranlari, BulunamayanKayitYeniKayitKalirGrupKoduAdiniGosterir) {
    auto* f = Form<TTeknikServis_KabulFormu>();
    // No record has this id. The form and its toolbar control must both fall back to -1, otherwise
    // a later save or delete would address a row that does not exist.
    f->Ac(4242);
    EXPECT_EQ(Mesaj().Mesajlar,
              QStringList{QStringLiteral("DİKKAT !|Ulaşmak istediğiniz kayıt veritabanında bulunamadı.")});
    EXPECT_EQ(f->KayitID(), -1);
    EXPECT_EQ(f->FrameKontrol1->IslemID, -1);
    EXPECT_EQ(f->aKayitBilgisi->Caption(), u"Kayıt No: Yeni Kayıt");

    Calistir(Db(), {"INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (39, 'T1', 'Ahmet Usta')"});
    QApplication::setActiveWindow(f);
    f->aTeknisyen->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000));
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("T1"));
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Tab);
    EXPECT_EQ(f->aTeknisyenAdi->Caption(), u"Ahmet Usta");
}

// The "Teslimat" tab only for users whose value right to deliver reads yes.
TEST_F(TeknikServisEkranlari, TeslimatSekmesiTeslimatYetkisineGoreGorunur) {
    // The module and its rights are made known first, because the loop gives a value to right
    // 7011.
    ServisModulunuKaydet();
    ModulKaydi::YetkileriTanit();
    auto* f = Form<TTeknikServis_KabulFormu>();
    const int sekme = f->Sayfalar->indexOf(f->TeslimatSayfasi);
    // Both values run on the same open form, and the records are cleared before each, so the
    // earlier value cannot linger.
    for (const bool yetkili : {false, true}) {
        YetkiKontrol::YetkiBilgileriniTemizle();
        YetkiKontrol::YetkiBilgisiEkle(YetkiKontrol::DegerYetkisiModulKodu, 7011, false, true, true, true,
                                       true, true,
                                       Variant(yetkili ? QStringLiteral("Evet") : QStringLiteral("Hayır")));
        YetkiKontrol::YetkilerYuklendiAyarla(true);
        // The right changes behind an open form; this notice is what makes the form look at it
        // again and show or hide the tab.
        f->FrameKontrol1->Bildirimler().EkranAyarlariDegisti();
        EXPECT_EQ(f->Sayfalar->isTabVisible(sekme), yetkili);
    }
    // Rights and form are both shared with later cases, so they are put back: with no rights
    // loaded the tab is visible again, which the next case needs to reach its page.
    YetkiKontrol::YetkilerYuklendiAyarla(false);
    YetkiKontrol::YetkiBilgileriniTemizle();
    f->FrameKontrol1->Bildirimler().EkranAyarlariDegisti();
    EXPECT_TRUE(f->Sayfalar->isTabVisible(sekme));
}

TEST_F(TeknikServisEkranlari, TeslimEdildiDugmesiTeslimAlanlariniDoldurur) {
    auto* f = Form<TTeknikServis_KabulFormu>();
    f->Sayfalar->setCurrentWidget(f->TeslimatSayfasi);
    // The button's page has to be the current one, or the button could not take the focus for the
    // key press.
    f->btnTeslimEdildi->setFocus();
    QTest::keyClick(f->btnTeslimEdildi, Qt::Key_Space);
    EXPECT_EQ(f->aTeslimTarihi->Date().toQDate(), QDate::currentDate());
    EXPECT_FALSE(f->aTeslimSaati->EditText().isEmpty());
    EXPECT_EQ(f->aTeslimSekli->EditText(), u"Kendisi Teslim Aldı");
    // Set this variable to a file path to get a picture of the first page; without it nothing is
    // written.
    if (qEnvironmentVariableIsSet("KV_EKRAN_RESMI")) {
        f->Sayfalar->setCurrentIndex(0);
        f->grab().save(qEnvironmentVariable("KV_EKRAN_RESMI"));
    }
}

TEST_F(TeknikServisEkranlari, CagriFormuBulunamayanKaydaUyarirKaydedilmeyeniYazdirmaz) {
    auto* c = Form<TTeknikServisCagriFormu>();
    // A new call proposes tomorrow as the planned delivery day.
    EXPECT_EQ(c->aTeslimEdilecekTarih->Date().toQDate(), QDate::currentDate().addDays(1));
    c->Ac(9999);
    EXPECT_EQ(Mesaj().Mesajlar,
              QStringList{QStringLiteral("DİKKAT !|Ulaşmak istediğiniz kayıt veritabanında bulunamadı.")});
    EXPECT_EQ(c->KayitID(), -1);
    EXPECT_EQ(c->aKayitBilgisi->Caption(), u"Kayıt No: Yeni Kayıt");

    // With the print after saving on, a refused save prints nothing and asks nothing else.
    Ayarlar().Degerler.insert(QStringLiteral("KAYDET_YAZDIR"), Variant(QStringLiteral("Evet")));
    Mesaj().Mesajlar.clear();
    // The form has no account yet, so the save is refused. Exactly one message shows that the
    // print step after it was not reached, and the count of zero that nothing was stored.
    c->FrameKontrol1->Kayit();
    EXPECT_EQ(Mesaj().Mesajlar, QStringList{QStringLiteral("DİKKAT !|Cari hesap seçiniz.")});
    EXPECT_EQ(D(QStringLiteral("SELECT COUNT(*) FROM TS_SERVIS")), u"0");
    // Emptied here, or the successful saves below would go on to print.
    Ayarlar().Degerler.clear();

    c->aCariKodu_BH->SetEditText(QStringLiteral("120 001"));
    c->aTeslimTarihi->SetDate(Gun(2026, 12, 2));
    Mesaj().Mesajlar.clear();
    ASSERT_TRUE(c->Kaydet());
    const int id = c->KayitID();
    EXPECT_EQ(D(QStringLiteral("SELECT ISLEM_TURU, TESLIM_TARIHI FROM TS_SERVIS WHERE ID = %1").arg(id)),
              u"1|02.12.2026");
    // Clearing the closing date reopens the call.
    c->aTeslimTarihi->SetDate(TDateTime());
    ASSERT_TRUE(c->Kaydet());
    // The list is made after the second save, so it reads the call with its closing date emptied.
    auto* bekleyen = Goster(TeknikServis::ltBekleyenCagrilar);
    ASSERT_TRUE(bekleyen->ListeyiHazirla());
    EXPECT_EQ(bekleyen->Grid()->RecordCount(), 1);
    if (qEnvironmentVariableIsSet("KV_EKRAN_RESMI")) {
        c->grab().save(qEnvironmentVariable("KV_EKRAN_RESMI") + QStringLiteral(".cagri.png"));
        bekleyen->grab().save(qEnvironmentVariable("KV_EKRAN_RESMI") + QStringLiteral(".liste.png"));
    }
}

TEST_F(TeknikServisEkranlari, UrunKartiIlkKoduAlirVeKaydedilir) {
    TTeknikServis_Urun_Detay_Sanal* d = TeknikServis_Urun_Detay_SanalOrnegi();
    bool kaydedildi = false;
    // The steps are handed over before Ac is called, because Ac blocks while the dialog is open;
    // they run inside its event loop.
    TestSupport::modalIcinde(d, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        QApplication::setActiveWindow(d);
        EXPECT_EQ(d->Editor(QStringLiteral("aKodu"))->EditText(), u"0000001");
        d->Editor(QStringLiteral("aUrunAdi"))->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000));
        for (QChar h : QStringLiteral("Yazıcı"))
            QTest::sendKeyEvent(QTest::Click, TestSupport::odaktaki(), Qt::Key_unknown, QString(h),
                                Qt::NoModifier);
        d->KaydetDugmesi()->click();
        // A dialog still open means that the save was refused. Its messages become the failure
        // text, and reject lets Ac return instead of blocking the run.
        if (d->isVisible()) {
            ADD_FAILURE() << Mesaj().Mesajlar.join(u'\n').toStdString();
            d->reject();
        }
    });
    kaydedildi = d->Ac(-1);
    EXPECT_TRUE(kaydedildi);
    // The purchase date was left alone and must be stored as NULL, not as a zero date.
    EXPECT_EQ(D(QStringLiteral("SELECT URUN_KODU, URUN_ADI, ALIS_TARIHI FROM TS_URUN")),
              u"0000001|Yazıcı|<null>");
}

} // namespace
