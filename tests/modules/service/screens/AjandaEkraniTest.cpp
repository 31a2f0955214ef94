// The agenda screen on a real firm-year, shown offscreen and driven by keys: the entries the
// documents write, the views of "Görünüm", the event dialog, private entries and the reminders.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/Ajanda.h"
#include "modules/service/screens/Form_AjandaOlay.h"
#include "modules/service/screens/Frame_Ajanda.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Scheduler.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace BelgeTest;

namespace {

struct TMesajlar final : Kitaplik::TEkranArayuzu {
    QStringList Mesajlar;
    Kitaplik::TMesajDugmesi Cevap = Kitaplik::dgEvet;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        Mesajlar << b + u'|' + m.toString();
        return Cevap;
    }
};

void Yaz(const QString& Metin) {
    for (QChar c : Metin)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
}

class AjandaEkrani : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Calistir(Db(), {"DELETE FROM AJANDA"});
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        Kitaplik::EkranArayuzunuAyarla(&fMesaj);
        fEkran = std::make_unique<TAjanda>();
        fEkran->resize(1000, 640);
    }
    void TearDown() override {
        fEkran.reset();
        MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("AHMET");
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    QStringList Gorunen() { return fEkran->cxAjanda->VisibleTexts(); }
    TMesajlar fMesaj;
    std::unique_ptr<TAjanda> fEkran;
};

TEST_F(AjandaEkrani, OpensOnTheListWithTheDocumentsEntriesAndSwitchesViews) {
    OrtakIslemler::TIslemListesiKaydi b;
    b.ISLEM_ID = 801;
    b.ISLEM_KODU = 13;
    b.BELGE_NO = QStringLiteral("F-801");
    b.VADE = DateTimeUtils::EncodeDate(2026, 3, 31);
    b.HATIRLATMA_ZAMANI = QStringLiteral("1 Gün Önce");
    OrtakIslemler::BelgeAjandaKaydiYaz(Db(), b);
    fEkran->show();
    EXPECT_EQ(fEkran->aGorunum->currentText(), QStringLiteral("Liste Görünümü"));
    EXPECT_EQ(fEkran->cxAjanda->View(), svList);
    ASSERT_EQ(Gorunen().size(), 1);
    EXPECT_TRUE(Gorunen()[0].startsWith(QStringLiteral("F-801 ")));
    EXPECT_EQ(fEkran->cxAjanda->ListView()->topLevelItem(0)->text(3), QStringLiteral("1440 dk"));

    fEkran->cxAjanda->GoToDate(QDate(2026, 3, 31));
    fEkran->aGorunum->setCurrentIndex(3); // "Yıllık": the date stays
    EXPECT_EQ(fEkran->cxAjanda->View(), svYear);
    EXPECT_EQ(fEkran->cxAjanda->Date(), QDate(2026, 3, 31));
    EXPECT_EQ(fEkran->cxAjanda->GridView()->item(2, 30)->text(), QStringLiteral("1"));
    const struct {
        int Secim;
        TcxSchedulerView Gorunum;
    } tablo[] = {{0, svDay}, {1, svWeek}, {2, svMonth}, {4, svDay}, {5, svList}};
    for (const auto& t : tablo) {
        fEkran->cxAjanda->GoToDate(QDate(2026, 3, 31));
        fEkran->aGorunum->setCurrentIndex(t.Secim);
        EXPECT_EQ(fEkran->cxAjanda->View(), t.Gorunum) << t.Secim;
        if (t.Secim != 5) EXPECT_EQ(fEkran->cxAjanda->Date(), QDate::currentDate()) << t.Secim;
    }
}

TEST_F(AjandaEkrani, AnEventTypedInTheDialogIsStoredAndAPrivateOneStaysWithItsOwner) {
    fEkran->show();
    fEkran->cxAjanda->ListView()->setFocus();
    TAjandaOlay_Sanal* d = fEkran->OlayDiyalogu();
    bool dolduruldu = false;
    QTimer::singleShot(0, d, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        d->aKonu->setFocus();
        Yaz(QStringLiteral("Müşteri ziyareti"));
        d->aHatirlatma->SetEditValue(Variant(QStringLiteral("1 Saat Önce")));
        d->aGizli->SetChecked(true);
        dolduruldu = true;
        d->KaydetDugmesi()->click();
    });
    QTest::keyClick(fEkran->cxAjanda->ListView(), Qt::Key_Insert);
    ASSERT_TRUE(dolduruldu);
    ASSERT_EQ(Gorunen(), QStringList{QStringLiteral("Müşteri ziyareti")});
    EXPECT_EQ(Satirlar(Db(), "SELECT CAPTION, REMINDERMINUTES, KULLANICI_NO, GIZLI, OPTIONS FROM AJANDA"),
              QStringList{QStringLiteral("Müşteri ziyareti|60|AHMET|T|6")});

    // Another user neither sees it nor can delete it.
    MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("MEHMET");
    fEkran->Hazirla();
    EXPECT_TRUE(Gorunen().isEmpty());
    MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("AHMET");
    fEkran->Hazirla();

    // Its owner deletes it with Delete, after the question.
    fEkran->cxAjanda->SelectEvent(fEkran->Kayitlar().front().ID);
    fMesaj.Cevap = Kitaplik::dgHayir;
    QTest::keyClick(fEkran->cxAjanda->ListView(), Qt::Key_Delete);
    EXPECT_EQ(Gorunen().size(), 1);
    fMesaj.Cevap = Kitaplik::dgEvet;
    QTest::keyClick(fEkran->cxAjanda->ListView(), Qt::Key_Delete);
    EXPECT_TRUE(Gorunen().isEmpty());
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM AJANDA"), QStringLiteral("0"));
}

// A weekly event of three times with its resource, entered in the dialog: the list shows each of its
// occurrences, and editing any of them opens the pattern with its recurrence and resource.
TEST_F(AjandaEkrani, ARecurringEventShowsEachOccurrenceAndOpensItsPattern) {
    fEkran->show();
    fEkran->cxAjanda->ListView()->setFocus();
    TAjandaOlay_Sanal* d = fEkran->OlayDiyalogu();
    bool dolduruldu = false;
    QTimer::singleShot(0, d, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        d->aKonu->setFocus();
        Yaz(QStringLiteral("Stok sayımı"));
        d->aKaynak->SetEditValue(Variant(QStringLiteral("Depo Ekibi")));
        d->aTekrar->SetEditValue(Variant(QStringLiteral("Her Hafta")));
        d->aTekrarSayisi->SetEditValue(Variant(3));
        dolduruldu = true;
        d->KaydetDugmesi()->click();
    });
    QTest::keyClick(fEkran->cxAjanda->ListView(), Qt::Key_Insert);
    ASSERT_TRUE(dolduruldu);
    EXPECT_EQ(Gorunen(), QStringList(3, QStringLiteral("Stok sayımı")));
    EXPECT_EQ(Satirlar(Db(), "SELECT TYPE1, RECURRENCEINFO, RESOURCEID FROM AJANDA"),
              QStringList{QStringLiteral("1|TUR=2;ARALIK=1;SAYI=3|Depo Ekibi")});
    ASSERT_EQ(fEkran->Kayitlar().size(), 1u);
    d->Doldur(AjandaKayitlari::KayitOku(Db(), fEkran->Kayitlar().front().ID));
    EXPECT_EQ(d->aTekrar->EditValue().toString(), QStringLiteral("Her Hafta"));
    EXPECT_EQ(d->aTekrarSayisi->EditValue().toInt(), 3);
    EXPECT_EQ(d->aKaynak->EditValue().toString(), QStringLiteral("Depo Ekibi"));
    // "Yok" makes it a single event again.
    d->aTekrar->SetEditValue(Variant(QStringLiteral("Yok")));
    EXPECT_EQ(d->Kayit().Tekrar, AjandaKayitlari::TTekrar());
}

TEST_F(AjandaEkrani, ADueReminderIsRaisedOnce) {
    AjandaKayitlari::TAjandaKaydi k;
    const TDateTime simdi = DateTimeUtils::Now();
    k.Baslangic = TDateTime(simdi.value + 10.0 / 1440.0);
    k.Baslik = QStringLiteral("Kargo teslim");
    k.HatirlatmaDakikasi = 15;
    AjandaKayitlari::KayitYaz(Db(), k, QStringLiteral("AHMET"));
    AjandaKayitlari::TAjandaKaydi sonra = k;
    sonra.ID = 0;
    sonra.Baslangic = TDateTime(simdi.value + 1.0);
    sonra.Baslik = QStringLiteral("Yarın");
    AjandaKayitlari::KayitYaz(Db(), sonra, QStringLiteral("AHMET"));
    fEkran->Hazirla();
    EXPECT_EQ(fEkran->HatirlatmalariDenetle(simdi), 1);
    EXPECT_EQ(fEkran->HatirlatmalariDenetle(simdi), 0);
    ASSERT_EQ(fEkran->HatirlatmaListesi()->count(), 1);
    EXPECT_TRUE(fEkran->HatirlatmaListesi()->item(0)->text().endsWith(QStringLiteral("Kargo teslim")));
}

// A main window's database alerter, as far as the agenda listens to it.
class TSahteAnaPencere : public QWidget {
    Q_OBJECT
signals:
    void AjandaDegisti();
};

TEST_F(AjandaEkrani, TheAlertersChangeNoticeReadsTheShownAgendaAgain) {
    TSahteAnaPencere ana;
    EXPECT_TRUE(TAjandaYenileyici::Bagla(&ana));
    QWidget baska;
    EXPECT_FALSE(TAjandaYenileyici::Bagla(&baska));
    OrtakIslemler::TKambiyoKayitlari c;
    c.ID = 900;
    c.BELGE_NO = QStringLiteral("C-900");
    c.VADESI = DateTimeUtils::EncodeDate(2026, 7, 1);
    OrtakIslemler::KambiyoAjandaKaydiYaz(Db(), 900, c, QStringLiteral("1 Gün Önce"));
    // The agenda of the run (made on the first notice when there is none) shows the entry.
    emit ana.AjandaDegisti();
    auto* a = qobject_cast<TAjanda*>(FrameBul(&FrameSinifi<TAjanda>()));
    ASSERT_TRUE(a);
    ASSERT_EQ(a->cxAjanda->VisibleTexts().size(), 1);
    EXPECT_TRUE(a->cxAjanda->VisibleTexts()[0].contains(QStringLiteral("C-900")));
}

} // namespace

#include "AjandaEkraniTest.moc"
