// The voucher header and footer frames on a real firm-year database: a new document's defaults,
// the due date and day count, the account's defaults only for another account, the editor-to-
// record mapping both ways, the fields a kind shows, the amounts in the currencies and the footer's
// refusals for an unsaved document.
#include "modules/documents/screens/Frame_IslemBaslik.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/ui/LayoutControl.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/support/Odak.h"
#include "tests/support/SahteMesajlar.h"
#include "ui/framework/KavDataListeleri.h"

#include <QApplication>
#include <QTest>

using namespace IslemBaslik;
using namespace BelgeTest;
using DateTimeUtils::EncodeDate;

namespace {

// Used for exchange rates, which are compared as doubles because a rate such as 35.12345678 has
// more decimals than an amount.
double Sayi(TcxCustomEdit* e) {
    return e->EditValue().toDouble();
}

using TMesajlar = TestSupport::TSahteMesajlar;

// Builds a control record, a header and a footer on one parent frame and binds them to each other.
// The clock, the working year, the rate lookup, the message interface and the session database are
// globals, set here and put back in TearDown.
class IslemBaslikTest : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
        // Today is pinned to 10 March 2024, within the working year set next, so the default date
        // of a new document is known in advance.
        MurvaExpress::SistemZamaniKancasi = [] { return EncodeDate(2024, 3, 10); };
        MurvaExpress::CalisilanYil = 2024;
        // Fixed rates replace the lookup: 32 for USD, 35 for EUR and 1 for anything else, whatever
        // the account or the day.
        DovizKuruBul = [](const QString& d, const Kitaplik::TCariKaydi&, TDateTime) {
            return d == QStringLiteral("USD")   ? Currency(32)
                   : d == QStringLiteral("EUR") ? Currency(35)
                                                : Currency(1);
        };
        // The cards are inserted once per process, which relies on the tests of this fixture
        // sharing one database. C1 has 30 days and a currency but no branch; C2 has 60 days and
        // one branch.
        static bool hazir = false;
        if (!hazir) {
            hazir = true;
            Calistir(
                Db(),
                {QStringLiteral(
                     "INSERT INTO CARI (KODU, UNVANI, VADE_GUN_SAYISI, DOVIZ_CINSI, ORJINAL_DOVIZ, "
                     "ENTEGRE) VALUES ('C1', 'BİR LTD', 30, 1, 1, 'F')"),
                 QStringLiteral(
                     "INSERT INTO CARI (KODU, UNVANI, VADE_GUN_SAYISI) VALUES ('C2', 'İKİ AŞ', 60)"),
                 QStringLiteral("INSERT INTO CARI_ADRES (ADRES_KODU, CARI_KODU) VALUES ('Şube 1', 'C2')")});
        }
        fKontrol = std::make_unique<TFrameKontrol>(&fEkran);
        fKontrol->IslemKodu = 53;
        // -1 marks a document that has not been saved yet; the footer then shows "Yeni Kayıt" in
        // place of a number.
        fKontrol->IslemID = -1;
        fBaslik = new TFrameBaslik(&fEkran);
        fAlt = new TFrameAltPanel(&fEkran);
        // Both frames must exist before either is bound: the footer takes the header's date and
        // number editors, and the header in turn takes the footer.
        fAlt->Bagla(fKontrol.get(), fBaslik->Belge->aTarih, fBaslik->Belge->aBelgeNo, {});
        fBaslik->Bagla(fKontrol.get(), fAlt);
    }
    void TearDown() override {
        DovizKuruBul = nullptr;
        // These hooks are set inside a test body. Clearing them here also covers a test that stops
        // early at a failed assertion.
        OncekiBelgeBul = SonrakiBelgeBul = nullptr;
        MurvaExpress::SistemZamaniKancasi = nullptr;
        MurvaExpress::CalisilanYil = 0;
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    // Sets the text and runs the account check directly, without focus or keys. The keyboard route
    // has its own test, KlavyeIleCariGirisi.
    void CariYaz(const QString& Kod) {
        fBaslik->Cari->aCariKodu->SetEditText(Kod);
        fBaslik->Cari->CariKoduKontrol();
    }

    TMesajlar Mesaj;
    TOlcekliFrame fEkran;
    std::unique_ptr<TFrameKontrol> fKontrol;
    TFrameBaslik* fBaslik;
    TFrameAltPanel* fAlt;
};

TEST_F(IslemBaslikTest, YeniBelgeVarsayilanlari) {
    fBaslik->Yeni();
    TFrameBelge* b = fBaslik->Belge;
    EXPECT_EQ(double(b->aTarih->Date()), double(EncodeDate(2024, 3, 10)));
    EXPECT_EQ(b->aBelgeNo->EditText(), QStringLiteral("0000001"));
    EXPECT_EQ(fBaslik->Doviz->aOrjinalDoviz->ItemIndex(), 0);
    EXPECT_EQ(b->aHatirlatmaZamani->EditText(), QStringLiteral("2 Saat Önce"));
    EXPECT_EQ(fAlt->aKayitBilgi->Caption(), QStringLiteral("Kayıt No: Yeni Kayıt"));

    // With this setting on, no number is proposed. The second Yeni also has to remove the
    // "0000001" left by the first.
    Ayarlar().Degerler.insert(QStringLiteral("BELGE_NO_ARTMASIN"), QStringLiteral("Evet"));
    fBaslik->Yeni();
    EXPECT_TRUE(b->aBelgeNo->EditText().isEmpty());
}

TEST_F(IslemBaslikTest, VadeVeGunSayisi) {
    TFrameBelge* b = fBaslik->Belge;
    b->aTarih->SetDate(EncodeDate(2024, 3, 10));
    b->aVadeGunSayisi->SetEditValue(Currency(15));
    EXPECT_EQ(double(b->aVadesi->Date()), double(EncodeDate(2024, 3, 25)));
    b->aTarih->SetDate(EncodeDate(2024, 3, 20)); // the due date follows the date
    // The 15 days are kept and the due date moves: 20 March plus 15 days is 4 April.
    EXPECT_EQ(double(b->aVadesi->Date()), double(EncodeDate(2024, 4, 4)));
    b->aVadesi->SetDate(EncodeDate(2024, 3, 15)); // not clamped
    // The count is due date minus document date, 15 March minus 20 March, and may be negative.
    EXPECT_EQ(b->VadeGunSayisi(), -5);
    b->aVadesi->SetDate(TDateTime());
    // Without a due date the count is 0, not a difference from the zero date.
    EXPECT_EQ(b->VadeGunSayisi(), 0);

    // An empty due date: the header takes the date, the line keeps the empty date.
    TIslemListesiKaydi ust;
    TIslemKaydi satir;
    fBaslik->Kaydet(ust, satir);
    EXPECT_EQ(double(ust.VADE), double(EncodeDate(2024, 3, 20)));
    EXPECT_TRUE(satir.VADE.isEmpty());

    // A stored due date not after the date: shown as stored, the day count left as it was.
    TFrameBaslik yeni;
    TIslemListesiKaydi kayitli;
    kayitli.TARIH = EncodeDate(2024, 5, 10);
    kayitli.VADE = EncodeDate(2024, 5, 1);
    // This header was never bound to a control record or footer, so opening and saving a record
    // must work without them. The due date lies nine days before the document date, yet no -9
    // appears in the day count.
    yeni.Ac(kayitli);
    EXPECT_EQ(double(yeni.Belge->aVadesi->Date()), double(EncodeDate(2024, 5, 1)));
    EXPECT_TRUE(yeni.Belge->aVadeGunSayisi->EditValue().isNullOrEmpty());
    TIslemListesiKaydi geri;
    yeni.Kaydet(geri, satir);
    EXPECT_EQ(double(geri.VADE), double(EncodeDate(2024, 5, 1)));
}

TEST_F(IslemBaslikTest, CariVarsayilanlariSadeceBaskaHesapta) {
    fBaslik->Yeni();
    CariYaz(QStringLiteral("C1"));
    EXPECT_EQ(fBaslik->Cari->aCariUnvani->Caption(), QStringLiteral("BİR LTD"));
    // These values come from the C1 card: 30 days, original currency 1 and currency 1, which maps
    // to USD and so gets the rate 32 from the stub. ENTEGRE 'F' is shown as "Hayır".
    EXPECT_EQ(fBaslik->Belge->VadeGunSayisi(), 30);
    EXPECT_EQ(fBaslik->Doviz->aOrjinalDoviz->ItemIndex(), 1);
    EXPECT_EQ(KavData::DovizKodu(fBaslik->Doviz->aDovizCinsi->EditValue().toInt()), QStringLiteral("USD"));
    EXPECT_EQ(Sayi(fBaslik->Doviz->aDovizKuru), 32.0);
    EXPECT_EQ(fAlt->aEntegre->EditText(), QStringLiteral("Hayır"));
    EXPECT_FALSE(fBaslik->Cari->dxAdresKodu->Visible());

    // The same account again leaves what the user changed.
    fAlt->aEntegre->SetItemIndex(0);
    fBaslik->Doviz->aOrjinalDoviz->SetItemIndex(0);
    CariYaz(QStringLiteral("C1"));
    EXPECT_EQ(fAlt->aEntegre->EditText(), QStringLiteral("Evet"));
    EXPECT_EQ(fBaslik->Doviz->aOrjinalDoviz->ItemIndex(), 0);

    // Another account: a positive day count stays; the branches are offered.
    CariYaz(QStringLiteral("C2"));
    // C2 has 60 days on its card, but the 30 already present is positive and wins. In
    // KlavyeIleCariGirisi the same account gives 60, because no count has been set there.
    EXPECT_EQ(fBaslik->Belge->VadeGunSayisi(), 30);
    EXPECT_TRUE(fBaslik->Cari->dxAdresKodu->Visible());
    EXPECT_EQ(fBaslik->Cari->aAdresKodu->EditText(), QStringLiteral("Merkez"));
    // The list is "Merkez" plus the one stored branch, "Şube 1".
    EXPECT_EQ(fBaslik->Cari->aAdresKodu->Properties()->Items.size(), 2);

    // A code of blanks counts as no account: the title is emptied and the branch field hidden
    // again.
    CariYaz(QStringLiteral("  "));
    EXPECT_TRUE(fBaslik->Cari->aCariUnvani->Caption().isEmpty());
    EXPECT_FALSE(fBaslik->Cari->dxAdresKodu->Visible());
}

TEST_F(IslemBaslikTest, KayitVeAcmaEslemesi) {
    TIslemListesiKaydi ust;
    ust.TARIH = EncodeDate(2024, 2, 1);
    ust.BELGE_NO = QStringLiteral("A 000012");
    ust.VADE = EncodeDate(2024, 3, 2);
    ust.ACIKLAMA = QStringLiteral("Açıklama");
    // The C1 card says currency 1 and "Hayır", while this record holds currency 2 and an empty
    // ENTEGRE_EDILSIN. If opening applied the account's defaults over the stored values, the
    // checks below would fail.
    ust.CARI_KOD = QStringLiteral("C1");
    ust.ORJINAL_DOVIZ = 1;
    ust.DOVIZ_CINSI = 2;
    ust.DOVIZ_KURU = 35.12345678;
    ust.TAKIP_KODU = QStringLiteral("T-1");
    ust.OZELTUTAR2 = *Currency::tryParse(QStringLiteral("12.3456"));
    ust.OZEL_KOD3 = QStringLiteral("P3");
    ust.HATIRLATMA = true;
    ust.HATIRLATMA_ZAMANI = QStringLiteral("1 Gün Önce");
    ust.ENTEGRE_EDILSIN = QString(); // empty opens as "Evet"
    // The flag is raised before the first Ac and lowered after both frames are filled, since the
    // record's own rate has to come through unchanged.
    fBaslik->Doviz->EskiKayitAciliyor = true;
    fBaslik->Ac(ust);
    fAlt->Ac(ust);
    fBaslik->Doviz->EskiKayitAciliyor = false;
    EXPECT_EQ(fBaslik->Belge->VadeGunSayisi(), 30);
    EXPECT_EQ(Sayi(fBaslik->Doviz->aDovizKuru), 35.12345678); // stored rate, not fetched
    EXPECT_EQ(fAlt->aEntegre->EditText(), QStringLiteral("Evet"));
    // Filling the editors from a record must not count as a user's change.
    EXPECT_FALSE(fKontrol->GetModified());

    TIslemListesiKaydi geri;
    TIslemKaydi satir;
    // Header and footer each write their own fields into the same two records, the document header
    // and its line. The checks below alternate between the two, so both targets are covered.
    fBaslik->Kaydet(geri, satir);
    fAlt->Kaydet(geri, satir);
    EXPECT_EQ(double(geri.TARIH), double(ust.TARIH));
    EXPECT_EQ(satir.BELGE_NO, QStringLiteral("A 000012"));
    EXPECT_EQ(geri.CARI_KOD, QStringLiteral("C1"));
    EXPECT_EQ(satir.DOVIZ_CINSI, 2);
    EXPECT_EQ(geri.DOVIZ_KURU, 35.12345678);
    EXPECT_EQ(satir.TAKIP_KODU, QStringLiteral("T-1"));
    EXPECT_EQ(geri.OZELTUTAR2, ust.OZELTUTAR2);
    EXPECT_EQ(satir.OZEL_KOD3, QStringLiteral("P3"));
    EXPECT_TRUE(geri.HATIRLATMA);
    EXPECT_EQ(geri.HATIRLATMA_ZAMANI, QStringLiteral("1 Gün Önce"));
    // The empty value does not survive the round trip: it was shown as "Evet" and is saved as "E".
    EXPECT_EQ(geri.ENTEGRE_EDILSIN, QStringLiteral("E"));
    fAlt->aEntegre->SetItemIndex(1);
    fAlt->Kaydet(geri, satir);
    EXPECT_EQ(satir.ENTEGRE_EDILSIN, QStringLiteral("H"));
}

TEST_F(IslemBaslikTest, TureGoreAlanlar) {
    TFrameBelge* b = fBaslik->Belge;
    const struct {
        uint8_t Tur;
        bool Irsaliye, Depo, Vade;
    } durumlar[] = {{13, true, true, true},
                    {17, false, true, true},
                    {133, false, true, true},
                    {51, false, false, false},
                    {7, false, false, true}};
    for (const auto& d : durumlar) {
        // Kind 51 hides the due date and kind 7 follows it in the table. Showing the item again
        // first keeps one round's result from leaking into the next.
        b->LVADE->SetVisible(true);
        b->AlanlariGizleGoster(d.Tur);
        // The kind is a uint8_t, which a stream would print as a character; the cast makes a
        // failure show the number.
        EXPECT_EQ(b->LIRSALIYEGRUP->Visible(), d.Irsaliye) << int(d.Tur);
        EXPECT_EQ(b->LDEPO->Visible(), d.Depo) << int(d.Tur);
        EXPECT_EQ(b->LVADE->Visible(), d.Vade) << int(d.Tur);
    }
}

TEST_F(IslemBaslikTest, TutarHesapla) {
    TcxCurrencyEdit tutar, yerel, doviz, rapor;
    TcxLabel ad;
    tutar.SetEditValue(Currency(100));
    TFrameDoviz* d = fBaslik->Doviz;
    d->aOrjinalDoviz->SetItemIndex(0);
    d->aDovizKuru->SetEditValue(0);
    d->aDovizKuruRapor->SetEditValue(40);
    fBaslik->TutarHesapla(&tutar, &yerel, &doviz, &rapor, &ad, nullptr, nullptr);
    EXPECT_EQ(Donusumler::VarPara(doviz.EditValue()), Currency(100)); // rate 0 divides by 1
    // 100 divided by the report rate 40 gives 2.5.
    EXPECT_EQ(Donusumler::VarPara(rapor.EditValue()), *Currency::tryParse(QStringLiteral("2.5")));
    // The amount now counts as already being in the foreign currency, so it stays 100 there, and
    // the local amount would need a rate that is not given.
    d->aOrjinalDoviz->SetItemIndex(1);
    fBaslik->TutarHesapla(&tutar, &yerel, &doviz, &rapor, &ad, nullptr, nullptr);
    EXPECT_EQ(Donusumler::VarPara(yerel.EditValue()), Currency()); // foreign with rate 0: no local amount
    EXPECT_EQ(Donusumler::VarPara(doviz.EditValue()), Currency(100));
    // The same flag gets two answers: the first call claims it and the second is refused while it
    // stays claimed, which keeps a calculation from being entered twice.
    bool h = false;
    EXPECT_TRUE(fBaslik->Hesaplanabilir(h));
    EXPECT_FALSE(fBaslik->Hesaplanabilir(h));
}

TEST_F(IslemBaslikTest, KayitKontrolleriVeAltPanel) {
    // The checks report a refusal by setting sonuc to false, so it has to be true before each call
    // for the result to mean anything. Here no account has been entered.
    bool sonuc = true;
    fBaslik->KayitYapilabilir(sonuc);
    EXPECT_FALSE(sonuc);
    EXPECT_EQ(Mesaj.Mesajlar.value(0),
              QStringLiteral("EKSİK BİLGİ !|Lütfen \"Cari Hesap\" bölümünü doldurunuz."));
    TcxCurrencyEdit tutar;
    sonuc = true;
    fBaslik->BedelsizKayitYapilamaz(&tutar, sonuc);
    EXPECT_FALSE(sonuc);
    Mesaj.Mesajlar.clear();
    fAlt->Dosyalar();
    fAlt->Yevmiye();
    fAlt->KayitGecmisi();
    // Each of the three commands must answer with one message for an unsaved document. The
    // assertion stops the test before an index into a shorter list.
    ASSERT_EQ(Mesaj.Mesajlar.size(), 3);
    EXPECT_TRUE(Mesaj.Mesajlar[0].startsWith(QStringLiteral("BELGE KAYITLI DEĞİL|Belgeye ait dosyaları")));

    // Navigation without an open procedure does nothing; with one it opens the neighbour.
    OncekiBelgeBul = [](int, int, TDateTime) { return 42; };
    fAlt->OncekiKayit();
    EXPECT_EQ(fKontrol->IslemID, -1);
    // The open procedure here merely notes the id. The new IslemID and the caption "Kayıt No: 42"
    // are therefore the work of OncekiKayit itself.
    int acilan = 0;
    fAlt->AcProseduru = [&](int id) { acilan = id; };
    fAlt->OncekiKayit();
    EXPECT_EQ(acilan, 42);
    EXPECT_EQ(fKontrol->IslemID, 42);
    EXPECT_EQ(fAlt->aKayitBilgi->Caption(), QStringLiteral("Kayıt No: 42"));

    fKontrol->IslemID = -1;
    // An unsaved, modified document makes the question appear. Answering no lets the caller go on
    // without saving; answering yes returns false and holds it back.
    fKontrol->SetModified(true);
    Mesaj.Cevap = Kitaplik::dgHayir;
    EXPECT_TRUE(KayitsizDevamOnayi(fKontrol.get()));
    Mesaj.Cevap = Kitaplik::dgEvet;
    EXPECT_FALSE(KayitsizDevamOnayi(fKontrol.get()));
}

// Keyboard only: the account code typed and Enter shows the account and moves on.
TEST_F(IslemBaslikTest, KlavyeIleCariGirisi) {
    fBaslik->Yeni();
    fEkran.show();
    // Focus and key events need a window that is really on screen, so the test stops here if it
    // does not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fEkran));
    fBaslik->Cari->aCariKodu->setFocus();
    QApplication::processEvents();
    // Keys go to the widget that holds the focus, which may be an inner part of the editor; that
    // is why the last check asks about descendants of aCariKodu.
    QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("C2"));
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(fBaslik->Cari->aCariUnvani->Caption(), QStringLiteral("İKİ AŞ"));
    EXPECT_EQ(fBaslik->Belge->VadeGunSayisi(), 60);
    EXPECT_FALSE(fBaslik->Cari->aCariKodu->isAncestorOf(QApplication::focusWidget()));
}

// The firm's captions reach the special codes; the kind's fields are set after them.
TEST_F(IslemBaslikTest, EkranAyarla) {
    Ayarlar().Degerler.insert(QStringLiteral("OZEL_KOD1"), QStringLiteral("Proje"));
    // The kind must be in the control record before EkranAyarla runs, because the visible fields
    // depend on it. OZEL_KOD2 gets no caption from this test, and its item is expected to be
    // hidden.
    fKontrol->IslemKodu = 13;
    fBaslik->EkranAyarla();
    auto* lc = fBaslik->OzelKodlar->Yerlesim;
    EXPECT_EQ(lc->FindItemByName(QStringLiteral("LOZELKOD1"))->Caption(), QStringLiteral("Proje"));
    EXPECT_FALSE(lc->FindItemByName(QStringLiteral("LOZELKOD2"))->Visible());
    EXPECT_TRUE(fBaslik->Belge->LDEPO->Visible()); // shown for an invoice whatever the setting
    EXPECT_TRUE(fBaslik->Belge->LIRSALIYEGRUP->Visible());
}

} // namespace
