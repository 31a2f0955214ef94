// The all-transactions list on a real firm-year: the account and date filters, the coded columns,
// opening a row, the soft cancel with its two questions, undoing it, the bulk delete of the ticked
// rows, and the screen's commands beside the shell's grid menu.
#include "modules/documents/screens/Frame_TumIslemler.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteYevmiye.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QAction>
#include <QLineEdit>
#include <deque>

using namespace BelgeTest;

namespace {

// Drives the all-transactions screen over three seeded rows and checks its grid, the tables behind
// it and the questions it asks. Answers queued in the message stub are handed out one per question
// and each title is recorded, so a test can prove what was asked and in which order. The fixture
// puts the firm database and a fake voucher service in place before a test body runs and takes
// both away afterwards. A typical test loads with Hazirla, focuses a row by its document number,
// acts, and compares the list as text.
struct TCevaplar final : Kitaplik::TEkranArayuzu {
    TCevaplar() { Kitaplik::EkranArayuzunuAyarla(this); }
    ~TCevaplar() override { Kitaplik::EkranArayuzunuAyarla(nullptr); }
    QStringList Basliklar;
    std::deque<Kitaplik::TMesajDugmesi> Cevap;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant&, const QString& b, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri& d, Kitaplik::TMesajDugmesi v,
                                           const QStringList*) override {
        Basliklar << b;
        // An empty queue yields the default button, so an unforeseen question does not block the
        // test but still leaves its title behind.
        if (Cevap.empty()) return Kitaplik::VarsayilanDugme(v, d);
        const auto c = Cevap.front();
        Cevap.pop_front();
        return c;
    }
};

class TumIslemlerEkrani : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // fEkran is a fixture member and therefore already constructed here; it first needs this
        // database when a test loads or acts.
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        OrtakIslemler::YevmiyeServisiAyarla(&fYevmiye);
        // The id range is emptied first so that leftovers cannot collide with the inserts. 9801 is
        // the one document that also gets an ISLEMLER line, which the cancel test reads back; 9803
        // has no account.
        Calistir(Db(),
                 {"DELETE FROM ISLEMLER WHERE ISLEM_ID BETWEEN 9800 AND 9899",
                  "DELETE FROM ISLEMLISTE WHERE ISLEM_ID BETWEEN 9800 AND 9899",
                  "DELETE FROM MUHFISI WHERE ISLEM_ID BETWEEN 9800 AND 9899",
                  "DELETE FROM MUHFISLISTE WHERE ISLEM_ID BETWEEN 9800 AND 9899",
                  "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH, BELGE_NO, TUTAR) VALUES "
                  "(9801, 1, 'TI-A', '2031-05-02', 'F-1', 118)",
                  "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH, BELGE_NO, TUTAR) VALUES "
                  "(9802, 2, 'TI-B', '2031-05-03', 'F-2', 50)",
                  "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO) VALUES "
                  "(9803, 55, '2031-05-04', 'D-1')",
                  "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, CARI_KOD, MUHASEBE_KODU, BORC) VALUES "
                  "(9801, 1, 'TI-A', '120 01', 118)"});
        // Opening a document is recorded instead of performed, as id:kind:row, so 9802 of kind 2
        // becomes "9802:2:0".
        fEkran.BelgeAc = [this](int id, int tur, int satir) {
            Acilanlar << QStringLiteral("%1:%2:%3").arg(id).arg(tur).arg(satir);
        };
        // The seeded dates are fixed in May 2031, while a new screen's range follows the current
        // day, so the range is set explicitly.
        fEkran.TarihAyarla(0, TDateTime::fromQDate(QDate(2031, 5, 1)),
                           TDateTime::fromQDate(QDate(2031, 5, 31)));
    }
    void TearDown() override {
        // fYevmiye dies with the fixture, so the global pointer to it must be cleared. The screen
        // is destroyed after this, without service or session database.
        OrtakIslemler::YevmiyeServisiAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    // One text per record in grid order: number|kind|former kind. A null former kind leaves the
    // end empty, as in "F-2|2|", and comparing the whole list also checks the sorting.
    QStringList Liste() {
        QStringList r;
        TcxGridTableView* g = fEkran.grListe1();
        for (int i = 0; i < g->RecordCount(); ++i)
            r << g->Value(i, fEkran.Sutun(QStringLiteral("BELGE_NO"))).toString().trimmed() + u'|' +
                     g->Value(i, fEkran.Sutun(QStringLiteral("ISLEM_KODU"))).toString() + u'|' +
                     g->Value(i, fEkran.Sutun(QStringLiteral("ISLEM_KODU2"))).toString();
        return r;
    }
    // Without a match the focus silently stays where it was, so the list must be loaded first and
    // hold the number.
    void Odakla(const QString& BelgeNo) {
        TcxGridTableView* g = fEkran.grListe1();
        for (int i = 0; i < g->RecordCount(); ++i)
            if (g->Value(i, fEkran.Sutun(QStringLiteral("BELGE_NO"))).toString().trimmed() == BelgeNo)
                g->SetFocusedRecordIndex(i);
    }
    // Declared before fEkran, so the stub is registered before the screen is constructed and
    // outlives it.
    TCevaplar fCevaplar;
    TSahteYevmiye fYevmiye;
    TYonetim_Tum_Islemler_Liste fEkran;
    QStringList Acilanlar;
};

TEST_F(TumIslemlerEkrani, FiltersByAccountAndDatesNewestFirst) {
    EXPECT_EQ(fEkran.FrameKontrol1->Baslik, QStringLiteral("TÜM İŞLEMLER"));
    fEkran.Hazirla();
    // The seeded dates run 4, 3 and 2 May from top to bottom.
    EXPECT_EQ(Liste(), QStringList({"D-1|55|", "F-2|2|", "F-1|1|"}));
    fEkran.aCariKodu()->setText(QStringLiteral("TI-A"));
    fEkran.Hazirla();
    EXPECT_EQ(Liste(), QStringList({"F-1|1|"}));
    fEkran.aCariKodu()->clear();
    // An empty end leaves the range open. F-2, dated on the start day itself, stays, and F-1 of 2
    // May drops out.
    fEkran.TarihAyarla(0, TDateTime::fromQDate(QDate(2031, 5, 3)), TDateTime());
    fEkran.Hazirla();
    EXPECT_EQ(Liste(), QStringList({"D-1|55|", "F-2|2|"}));
    const auto d = fEkran.RaporDegiskenleri();
    // Day and month carry no leading zero, and the missing end date leaves just the two blanks
    // behind the start.
    EXPECT_EQ(d.value(0),
              (std::pair<QString, QString>{QStringLiteral("TarihAraligi"), QStringLiteral("3/5/2031  ")}));
    EXPECT_EQ(d.value(1).second, QStringLiteral("  "));
    EXPECT_EQ(d.value(4).second, QStringLiteral("TÜM İŞLEMLER RAPORU"));
    // A new screen: "Tarih" on the last three months, the other two ranges open.
    {
        // Set before the screen is constructed, because the first captions are expected without
        // any load or notification.
        Ayarlar().Degerler[QStringLiteral("OZEL_KOD1")] = Variant(QStringLiteral("Bölge"));
        TYonetim_Tum_Islemler_Liste yeni;
        // The special columns are named by the settings, again after a change.
        const auto baslik = [&](const char* Alan) {
            // A negative index means the view has no such column; the empty caption then fails the
            // comparison instead of indexing with it.
            const int i = yeni.Sutun(QLatin1String(Alan));
            return i < 0 ? QString() : yeni.grListe1()->Columns(i)->Caption();
        };
        EXPECT_EQ(baslik("OZEL_KOD"), QStringLiteral("Bölge"));
        EXPECT_EQ(baslik("OZEL_KOD01_ADI"), QStringLiteral("Bölge Açıklama"));
        Ayarlar().Degerler[QStringLiteral("OZEL_KOD1")] = Variant(QStringLiteral("Şube"));
        // The open screen has to learn of the changed setting through this notification; no reload
        // follows before the caption is checked.
        yeni.FrameKontrol1->Bildirimler().EkranAyarlariDegisti();
        EXPECT_EQ(baslik("OZEL_KOD"), QStringLiteral("Şube"));
        EXPECT_EQ(yeni.TarihAraligi(0)->GetDonem(), MurvaExpress::tadSonUcAy);
        EXPECT_FALSE(yeni.TarihAraligi(0)->GetBaslangic().isEmpty());
        EXPECT_LT(yeni.TarihAraligi(0)->GetBaslangic().toQDate(), yeni.TarihAraligi(0)->GetBitis().toQDate());
        for (int i : {1, 2}) {
            EXPECT_EQ(yeni.TarihAraligi(i)->GetDonem(), MurvaExpress::tadTumKayitlar);
            EXPECT_TRUE(yeni.TarihAraligi(i)->GetBaslangic().isEmpty());
            EXPECT_TRUE(yeni.TarihAraligi(i)->GetBitis().isEmpty());
        }
        // The view's other columns are there hidden, and read only once shown.
        TcxGridTableView* g = yeni.grListe1();
        const int tutar = yeni.Sutun(QStringLiteral("TUTAR"));
        ASSERT_GE(tutar, 0);
        EXPECT_FALSE(g->Columns(tutar)->Visible());
        yeni.TarihAyarla(0, TDateTime::fromQDate(QDate(2031, 5, 1)),
                         TDateTime::fromQDate(QDate(2031, 5, 31)));
        yeni.Hazirla();
        ASSERT_EQ(g->RecordCount(), 3);
        // Record 2 is F-1, the oldest, whose stored amount is 118; the cell is empty because the
        // column was hidden during the load.
        EXPECT_TRUE(g->Value(2, tutar).isNullOrEmpty());
        g->Columns(tutar)->SetVisible(true);
        // Values are fetched by the load, so a column that has just been shown needs another one.
        // The row is identified again before its amount is compared.
        yeni.Hazirla();
        EXPECT_EQ(g->Value(2, yeni.Sutun(QStringLiteral("BELGE_NO"))).toString().trimmed(),
                  QStringLiteral("F-1"));
        EXPECT_EQ(g->Value(2, tutar).toCurrency(), Currency::fromDouble(118));
        // Currencies, the document's currency kind and the state are the kit's image lists.
        const auto liste = [&](const char* Alan) {
            // The cast gives null for any other kind of editor, which is why the callers assert
            // the result before using Items.
            return dynamic_cast<TcxImageComboBoxProperties*>(
                g->Columns(yeni.Sutun(QLatin1String(Alan)))->Properties());
        };
        for (const char* alan : {"DOVIZ_CINSI", "ORJINAL_DOVIZ_CINSI"}) {
            ASSERT_TRUE(liste(alan)) << alan;
            EXPECT_EQ(liste(alan)->Items.size(), 20) << alan;
        }
        ASSERT_TRUE(liste("ORJINAL_DOVIZ"));
        EXPECT_EQ(liste("ORJINAL_DOVIZ")->Items.size(), 2);
        ASSERT_TRUE(liste("DURUM"));
        // Position and code differ here: the first item is "Bekliyor", yet the code shown with
        // that text is -1, and 0 shows "Teklif".
        EXPECT_EQ(liste("DURUM")->Items.value(0).Description, QStringLiteral("Bekliyor"));
        const auto goster = [&](const char* Alan, const char* Deger) {
            TcxGridColumn* c = g->Columns(yeni.Sutun(QLatin1String(Alan)));
            QString t = QString::fromLatin1(Deger);
            // The handler rewrites the text in place. Without one the raw code comes back, and "4"
            // would fail against "EUR".
            if (c->OnGetDisplayText) c->OnGetDisplayText(c, 0, t);
            return t;
        };
        EXPECT_EQ(goster("DOVIZ_CINSI", "4"), QStringLiteral("EUR"));
        EXPECT_EQ(goster("ORJINAL_DOVIZ_CINSI", "0"), QStringLiteral("TL"));
        EXPECT_EQ(goster("ORJINAL_DOVIZ", "1"), QStringLiteral("Döviz"));
        EXPECT_EQ(goster("ORJINAL_DOVIZ", "0"), QStringLiteral("Yerel Para"));
        EXPECT_EQ(goster("DURUM", "-1"), QStringLiteral("Bekliyor"));
        EXPECT_EQ(goster("DURUM", "0"), QStringLiteral("Teklif"));
    }
    // An opening-balance row without any code opens nothing; a document opens by its kind.
    Odakla(QStringLiteral("D-1"));
    // Nothing must reach BelgeAc here either; the list compared below holds F-2 alone.
    EXPECT_FALSE(fEkran.BelgeyiAc());
    Odakla(QStringLiteral("F-2"));
    EXPECT_TRUE(fEkran.BelgeyiAc());
    EXPECT_EQ(Acilanlar, QStringList({"9802:2:0"}));
}

TEST_F(TumIslemlerEkrani, CancelKeepsOrRemovesTheVoucherAndUndoRestoresTheKind) {
    fEkran.Hazirla();
    Odakla(QStringLiteral("F-1"));
    // Confirmed, and the voucher kept.
    fCevaplar.Cevap = {Kitaplik::dgEvet, Kitaplik::dgEvet};
    fEkran.BelgeyiIptalEt();
    EXPECT_EQ(fCevaplar.Basliklar, QStringList({"BELGE İPTAL EDİLECEK", "MUHASEBE FİŞİ SİL"}));
    EXPECT_EQ(fYevmiye.Silinen, 0);
    // Cancelling moves kind 1 into ISLEM_KODU2 and puts 66 in its place. The test does not reload,
    // so the cancel itself must refresh the list.
    EXPECT_TRUE(Liste().contains(QStringLiteral("F-1|66|1")));
    // The document's line must change together with its header. In SQL a null on either side would
    // make the whole joined text null.
    EXPECT_EQ(Deger(Db(), "SELECT ISLEM_KODU || '|' || ISLEM_KODU2 FROM ISLEMLER WHERE ISLEM_ID = 9801"),
              QStringLiteral("66|1"));
    // A cancelled row opens its former kind; cancelling it again asks nothing.
    Odakla(QStringLiteral("F-1"));
    EXPECT_TRUE(fEkran.BelgeyiAc());
    EXPECT_EQ(Acilanlar, QStringList({"9801:1:0"}));
    // Cleared so that the emptiness check covers the second cancel alone.
    fCevaplar.Basliklar.clear();
    fEkran.BelgeyiIptalEt();
    EXPECT_TRUE(fCevaplar.Basliklar.isEmpty());

    // Undo: refused on a row that is not cancelled, then done on the cancelled one.
    Odakla(QStringLiteral("F-2"));
    fEkran.IptalIslemindenVazgec();
    EXPECT_EQ(fCevaplar.Basliklar, QStringList({"UYARI"}));
    Odakla(QStringLiteral("F-1"));
    fCevaplar.Cevap = {Kitaplik::dgEvet};
    fEkran.IptalIslemindenVazgec();
    // The former kind ends as 0 and does not return to the null it was seeded with, hence
    // "F-1|1|0" and not "F-1|1|".
    EXPECT_TRUE(Liste().contains(QStringLiteral("F-1|1|0")));
    EXPECT_EQ(fYevmiye.Yapilan, 1);

    // Cancelled again, this time the voucher goes.
    Odakla(QStringLiteral("F-1"));
    // The same first answer, but No to the second question; Silinen was still 0 until here.
    fCevaplar.Cevap = {Kitaplik::dgEvet, Kitaplik::dgHayir};
    fEkran.BelgeyiIptalEt();
    EXPECT_EQ(fYevmiye.Silinen, 1);
}

TEST_F(TumIslemlerEkrani, BulkDeleteRemovesOnlyTheTickedDocuments) {
    fEkran.Hazirla();
    // A Yes is ready on purpose: if the delete went ahead with nothing ticked, the row count below
    // would show it.
    fCevaplar.Cevap = {Kitaplik::dgEvet};
    fEkran.SecilenKayitlariSil(); // none ticked: only a refresh
    EXPECT_EQ(Liste().size(), 3);
    Odakla(QStringLiteral("F-2"));
    fEkran.Sec(fEkran.grListe1()->FocusedRecordIndex(), true);
    // Assigning replaces the whole queue, so an unused answer from the step before cannot leak
    // into this one.
    fCevaplar.Cevap = {Kitaplik::dgHayir};
    fEkran.SecilenKayitlariSil();
    EXPECT_EQ(Liste().size(), 3);
    // The row is not ticked again, so its tick has to survive the refusal.
    fCevaplar.Cevap = {Kitaplik::dgEvet};
    fEkran.SecilenKayitlariSil();
    EXPECT_EQ(Liste(), QStringList({"D-1|55|", "F-1|1|"}));
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = 9802"), QStringLiteral("0"));
}

// The three actions are the screen's commands, with their categories and questions; the grid's
// menu is the shell's (its layouts), bound on the first showing.
TEST_F(TumIslemlerEkrani, ActionsAreScreenCommandsAndTheGridTakesTheShellsMenu) {
    struct TServisler final : MurvaExpress::IGridServisleri {
        QList<TcxGridTableView*> Yuklenen, Baglanan;
        void GridTasarimYukle(TcxGridTableView* v) override { Yuklenen << v; }
        void GridPopupBagla(TcxGridTableView* v) override { Baglanan << v; }
    } servisler;
    // The services are a local object behind a global pointer, so the pointer is reset before the
    // test ends.
    MurvaExpress::GridServisleriAyarla(&servisler);
    fEkran.show();
    fEkran.hide();
    // The second showing proves the binding happens once: each list below must hold the grid
    // exactly one time.
    fEkran.show();
    MurvaExpress::GridServisleriAyarla(nullptr);
    EXPECT_EQ(servisler.Yuklenen, QList<TcxGridTableView*>({fEkran.grListe1()}));
    EXPECT_EQ(servisler.Baglanan, QList<TcxGridTableView*>({fEkran.grListe1()}));
    EXPECT_NE(fEkran.grListe1()->contextMenuPolicy(), Qt::CustomContextMenu) << "no menu of its own";

    QStringList komutlar;
    // Direct children only, so commands belonging to nested widgets stay out of the comparison.
    for (auto* i : fEkran.findChildren<MurvaExpress::TOzelIslem*>(Qt::FindDirectChildrenOnly))
        if (QAction* a = i->Aksiyon()) komutlar << a->text() + u'|' + a->property("Category").toString();
    EXPECT_EQ(komutlar,
              QStringList({"Belgeyi İptal Et|Diğer İşlemler", "İptal İşleminden Vazgeç|Diğer İşlemler",
                           "Seçilen Kayıtları Sil|Silme"}));

    // Each command still asks first; a refusal changes nothing.
    fEkran.Hazirla();
    // The focus serves the cancel and undo commands, the tick serves the bulk delete.
    Odakla(QStringLiteral("F-1"));
    fEkran.Sec(fEkran.grListe1()->FocusedRecordIndex(), true);
    // A failed ASSERT leaves just this lambda, which must return void for it; the test itself runs
    // on.
    const auto calistir = [&](const char* Ad) {
        QAction* a = fEkran.findChild<QAction*>(QLatin1String(Ad));
        ASSERT_TRUE(a) << Ad;
        a->trigger();
    };
    // One refusal is enough for two commands: the cancel uses it up, and the undo merely warns
    // because F-1 is not cancelled.
    fCevaplar.Cevap = {Kitaplik::dgHayir};
    calistir("actBelgeyiIptalEt");
    calistir("actIptalIslemindenVazgec");
    fCevaplar.Cevap = {Kitaplik::dgHayir};
    calistir("actSecilenKayitlariSil");
    // The voucher question is absent, since refusing the cancel ends it before that point.
    EXPECT_EQ(fCevaplar.Basliklar, QStringList({"BELGE İPTAL EDİLECEK", "UYARI", "DİKKAT"}));
    EXPECT_EQ(Liste(), QStringList({"D-1|55|", "F-2|2|", "F-1|1|"}));
    // Confirmed from its command, the ticked document goes.
    fCevaplar.Cevap = {Kitaplik::dgEvet};
    calistir("actSecilenKayitlariSil");
    EXPECT_EQ(Liste(), QStringList({"D-1|55|", "F-2|2|"}));
}

} // namespace
