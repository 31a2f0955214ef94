// The filter lookup over the chart of accounts of a real embedded firm-year database, offscreen.
#include "ui/framework/VxFilterLookup.h"
#include "core/lib/Donusumler.h"
#include "tests/ui/framework/VxHesapPlaniTestDestegi.h"
#include "tests/ui/framework/VxLookupTestDestegi.h"
#include "ui/framework/VxFilterHesapKodu.h"
#include "ui/framework/VxLookupGrid.h"
#include "ui/framework/VxXmlLookup.h"

#include <QLabel>
#include <QTableView>
#include <gtest/gtest.h>

using namespace MurvaExpress;
using namespace VxTest;

namespace {

struct FilterLookupTest : ::testing::Test {
    THesapListesi liste;
    TMesajlar mesaj;
    TvxFilterLookup* Kur(TForm& f) {
        auto* e = f.Ekle(new TvxFilterLookup);
        auto* p = e->Properties();
        p->ListSource = &liste.Tablo;
        p->KeyFieldNames = u"HesapKodu"_qs;
        p->ListFieldNames = u"HesapKodu;HesapAdi"_qs;
        return e;
    }
    // What one plain pass over the list finds for the text (any column holds it, Turkish case).
    int Beklenen(const QString& metin) {
        int n = 0;
        const QString m = Donusumler::BuyukHarfTR(metin);
        TvxMemData& t = liste.Tablo;
        for (int r = 0; r < t.RecordCount(); ++r) {
            TDataSet::TRowScope k(&t, r);
            if (Donusumler::BuyukHarfTR(t.FieldByName(u"HesapKodu"_qs)->AsString()).contains(m) ||
                Donusumler::BuyukHarfTR(t.FieldByName(u"HesapAdi"_qs)->AsString()).contains(m))
                ++n;
        }
        return n;
    }
};

} // namespace

TEST_F(FilterLookupTest, YazdikcaDaralir) {
    TForm f;
    auto* e = Kur(f);
    f.Goster();
    EXPECT_EQ(liste.Dolum, 0);
    Odakla(e);
    Yaz(u"kasa"_qs);
    ASSERT_TRUE(e->DroppedDown());
    EXPECT_EQ(liste.Dolum, 1); // filled at the first need
    const int toplam = liste.Tablo.RecordCount();
    ASSERT_GT(toplam, 700);
    const int kasa = Beklenen(u"kasa"_qs);
    ASSERT_GT(kasa, 0);
    EXPECT_EQ(e->GosterilenSatirSayisi(), kasa);
    Yaz(u" h"_qs, e->Liste()); // typed in the open list, the keys go on to the text
    EXPECT_EQ(e->EditText(), u"kasa h"_qs);
    EXPECT_LE(e->GosterilenSatirSayisi(), kasa);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(e->Liste(), Qt::Key_Backspace);
    EXPECT_EQ(e->EditText(), QString());
    EXPECT_EQ(e->GosterilenSatirSayisi(), toplam); // an empty text shows every row again

    // An exact code chosen with Enter posts that account.
    Yaz(u"100"_qs, e->Liste());
    EXPECT_EQ(e->GosterilenSatirSayisi(), Beklenen(u"100"_qs));
    QTest::keyClick(e->Liste(), Qt::Key_Return);
    EXPECT_FALSE(e->DroppedDown());
    EXPECT_EQ(e->EditValue().toString(), u"100"_qs);
    EXPECT_EQ(liste.Dolum, 1); // filled once
}

TEST_F(FilterLookupTest, ListeDoldurmaZamanlari) {
    TForm f;
    auto* e = Kur(f);
    f.Goster();
    e->SetEditValue(Variant(u"100"_qs)); // a value fills nothing
    EXPECT_EQ(liste.Dolum, 0);
    e->SetEditValue(Variant::null()); // Null fills an empty list
    EXPECT_EQ(liste.Dolum, 1);
    e->SetEditValue(Variant::null());
    EXPECT_EQ(liste.Dolum, 1); // not again while it has rows
    Odakla(e);
    Tus(Qt::Key_F4);
    e->CloseUp(false);
    EXPECT_EQ(liste.Dolum, 1);
    liste.Tablo.DoldurmaTipi = mtdtHerZamanDoldur;
    Tus(Qt::Key_F4);
    e->CloseUp(false);
    Tus(Qt::Key_F4);
    e->CloseUp(false);
    EXPECT_EQ(liste.Dolum, 3); // refilled before every drop-down
}

TEST_F(FilterLookupTest, AciklamaYazilirVeSorulur) {
    TForm f;
    auto* e = Kur(f);
    auto* aciklama = f.Ekle(new TvxTextEdit);
    auto* p = e->Properties();
    p->AciklamaAlanAdi = u"HesapAdi"_qs;
    ASSERT_TRUE(p->SetAciklamaAlani(aciklama));
    QLabel yabanci;
    EXPECT_FALSE(p->SetAciklamaAlani(&yabanci)); // no editor: refused, the old target stays
    EXPECT_EQ(mesaj.Mesajlar.value(0), u"|Seçtiğiniz alana açıklama yazılamaz."_qs);
    EXPECT_EQ(p->AciklamaEditoru(), aciklama);
    f.Goster();
    liste.Tablo.Doldur();
    Variant secilen;
    p->OnSecimDegisti = [&](TcxCustomEdit*, const Variant& v) { secilen = v; };

    e->SetEditValue(Variant(u"100"_qs));
    const QString kasa = aciklama->EditText();
    EXPECT_FALSE(kasa.isEmpty());
    EXPECT_EQ(secilen.toString(), kasa);
    EXPECT_TRUE(aciklama->isVisibleTo(&f.w));
    e->SetEditValue(Variant::null());
    EXPECT_EQ(aciklama->EditText(), QString());
    EXPECT_FALSE(aciklama->isVisibleTo(&f.w)); // an empty description is hidden

    // With the warning on, a description the user changed is replaced only after a yes.
    p->AciklamaDegisiklikUyarisi = true;
    e->SetEditValue(Variant(u"100"_qs));
    aciklama->SetEditValue(Variant(u"Merkez kasası"_qs));
    mesaj.Cevap = Kitaplik::dgHayir;
    e->SetEditValue(Variant(u"102"_qs));
    ASSERT_EQ(mesaj.Mesajlar.size(), 2);
    EXPECT_TRUE(mesaj.Mesajlar[1].startsWith(u"DİKKAT !|\"Merkez kasası\" olan açıklama \""_qs));
    EXPECT_TRUE(mesaj.Mesajlar[1].endsWith(u"\" olarak değiştirilecektir, onaylıyor musunuz ?"_qs));
    EXPECT_EQ(aciklama->EditText(), u"Merkez kasası"_qs);
    mesaj.Cevap = Kitaplik::dgEvet;
    e->SetEditValue(Variant(u"100"_qs));
    EXPECT_EQ(aciklama->EditText(), kasa);
}

TEST_F(FilterLookupTest, EslesmeyenMetinVeAnahtarTuru) {
    TForm f;
    auto* e = Kur(f);
    f.Goster();
    liste.Tablo.Doldur();
    Odakla(e);
    Yaz(u"999 99"_qs);
    Tus(Qt::Key_Escape);
    Tus(Qt::Key_Return);
    EXPECT_TRUE(e->HasValidationError()); // refused, silently by default (the error icon shows it)
    EXPECT_EQ(e->ValidationErrorText(), QString());
    EXPECT_TRUE(e->EditValue().isNull());
    e->Properties()->ValidationOptions.RaiseException = true;
    Tus(Qt::Key_Return);
    EXPECT_EQ(e->ValidationErrorText(), u"999 99 değeri geçersizdir."_qs);

    QString eklenen;
    e->Properties()->OnYeniOgeEkle = [&](TcxCustomEdit*, Variant& metin, bool& eklendi) {
        eklenen = metin.toString();
        liste.Tablo.AppendRecord({eklenen, u"Yeni Hesap"_qs, 3});
        eklendi = true;
    };
    Tus(Qt::Key_Return);
    EXPECT_FALSE(e->HasValidationError());
    EXPECT_EQ(eklenen, u"999 99"_qs);
    EXPECT_EQ(e->EditValue().toString(), u"999 99"_qs);

    // The value takes the type of an integer key.
    auto* p = e->Properties();
    p->KeyFieldNames = u"HesapTuru"_qs;
    EXPECT_EQ(p->AnahtarTurunde(Variant(u"3"_qs)).type(), Variant(3).type());
    EXPECT_EQ(p->AnahtarTurunde(Variant(u"3"_qs)).toInt(), 3);
    EXPECT_EQ(p->AnahtarTurunde(Variant(QString())).toString(), QString());
}

TEST_F(FilterLookupTest, TemizleVeFiltreAlanlari) {
    TForm f;
    auto* e = Kur(f);
    auto* aciklama = f.Ekle(new TvxLabel);
    e->Properties()->AciklamaAlanAdi = u"HesapAdi"_qs;
    e->Properties()->SetAciklamaAlani(aciklama);
    f.Goster();
    liste.Tablo.Doldur();
    e->SetEditValue(Variant(u"100"_qs));
    EXPECT_FALSE(aciklama->EditText().isEmpty());
    e->Temizle();
    EXPECT_TRUE(e->EditValue().isNull());
    EXPECT_EQ(aciklama->EditText(), QString());

    auto& alanlar = e->Properties()->FiltreAlanlari;
    alanlar.Add()->AlanAdi = u"HesapKodu"_qs;
    alanlar.Items(0)->FiltreTipi = lftBastan;
    alanlar.Add()->AlanAdi = u"HesapAdi"_qs;
    EXPECT_EQ(alanlar.Bul(u"hesapadi"_qs), alanlar.Items(1));
    EXPECT_EQ(alanlar.Items(1)->FiltreTipi, lftKelimelerinTamami);
    TvxFilterLookupProperties kopya;
    kopya.Assign(*e->Properties());
    EXPECT_EQ(kopya.FiltreAlanlari.Count(), 2);
    EXPECT_NE(kopya.FiltreAlanlari.Items(0), alanlar.Items(0));
}

// A memory table bound to the lookups keeps their open lists quiet while it fills, but for the
// lookup that asked for the fill.
TEST_F(FilterLookupTest, DolarkenBagliListelerSusar) {
    TForm f;
    auto* a = Kur(f);
    auto* b = Kur(f);
    liste.Tablo.FilterBagla(a->Properties());
    liste.Tablo.FilterBagla(b->Properties());
    EXPECT_EQ(liste.Tablo.FilterLookupSayisi(), 2);
    EXPECT_EQ(liste.Tablo.FilterLookupProperties(0), a->Properties());
    f.Goster();
    Odakla(a);
    Tus(Qt::Key_F4);
    ASSERT_TRUE(a->DroppedDown());
    const int toplam = a->GosterilenSatirSayisi();
    a->CloseUp(false);

    int acikKilitli = -1;
    const auto doldur = liste.Tablo.OnDoldur;
    liste.Tablo.DoldurmaTipi = mtdtHerZamanDoldur;
    liste.Tablo.OnDoldur = [&](TvxMemData* t) {
        doldur(t);
        t->AppendRecord({u"999 01"_qs, u"Yeni Hesap"_qs, 3});
        acikKilitli = a->GosterilenSatirSayisi();
    };
    Odakla(b);
    Tus(Qt::Key_F4);                                   // b fills the list for its drop-down
    EXPECT_EQ(acikKilitli, toplam);                    // a kept its rows while the table filled
    EXPECT_EQ(a->GosterilenSatirSayisi(), toplam + 1); // and follows once the fill is over
    EXPECT_EQ(b->GosterilenSatirSayisi(), toplam + 1);
    EXPECT_EQ(a->Properties()->GridDoldurmaTablosu(), &liste.Tablo);
    b->CloseUp(false);
}

TEST(LookupKayitlari, OzellikSiniflariAdlariylaKayitli) {
    LookupOzellikSiniflariniKaydet();
    struct {
        const char* ad;
        const char* aciklama;
    } const kayitlar[] = {
        {"FilterLookup", "Filtre özellikli LookupComboBox girişi."},
        {"FilterHesapKodu", "Filtre özellikli HesapKodu girişi."},
        {"FilterKimlikNo", "Filtre özellikli T.C./Vergi Kimlik No girişi."},
        {"LookupGrid", "Filtre özellikli Lookup Grid"},
        {"XmlLookup", "XML Document Bağlantılı Lookup"},
    };
    QWidget w;
    for (const auto& k : kayitlar) {
        const QString ad = QString::fromUtf8(k.ad);
        auto p = EditRepository::Create(ad);
        ASSERT_TRUE(p) << k.ad;
        EXPECT_EQ(p->KindName(), ad);
        EXPECT_EQ(EditRepository::Description(ad), QString::fromUtf8(k.aciklama));
        // A grid column's in-place editor is the lookup of that kind.
        std::unique_ptr<TcxCustomEdit> e(p->CreateEdit(&w, true));
        EXPECT_EQ(e->Properties()->KindName(), ad);
    }
    std::unique_ptr<TcxCustomEdit> h(EditRepository::Create(u"FilterHesapKodu"_qs)->CreateEdit(&w, true));
    EXPECT_TRUE(dynamic_cast<TvxFilterHesapKodu*>(h.get()));
}

// In a grid column the description goes into another column of the focused record, and the
// column's own value is the key SutunDegeri reads.
TEST_F(FilterLookupTest, GridSutunundaAciklama) {
    TcxGridTableView v;
    TcxGridColumn* kod = v.CreateColumn(u"Hesap Kodu"_qs);
    TcxGridColumn* ad = v.CreateColumn(u"Hesap Adı"_qs);
    v.SetValue(v.AppendRecord(), 0, Variant(u"100"_qs));
    v.SetValue(v.AppendRecord(), 0, Variant(u"102"_qs));
    v.SetFocusedRecordIndex(1);
    liste.Tablo.Doldur();
    TvxFilterLookupProperties p;
    p.ListSource = &liste.Tablo;
    p.KeyFieldNames = u"HesapKodu"_qs;
    p.ListFieldNames = u"HesapKodu;HesapAdi"_qs;
    p.AciklamaAlanAdi = u"HesapAdi"_qs;
    p.SetAciklamaAlani(ad);
    p.SahipSutun = kod;
    const Variant banka = p.SutunDegeri(u"HesapAdi"_qs, nullptr);
    EXPECT_FALSE(Donusumler::VarMetin(banka).isEmpty());
    p.AciklamayiGuncelle(Variant(u"102"_qs), p.FindByKey(Variant(u"102"_qs)), nullptr);
    EXPECT_EQ(v.DisplayText(1, ad->Index()), Donusumler::VarMetin(banka));
    EXPECT_EQ(v.DisplayText(0, ad->Index()), QString()); // only the focused record
    TcxGridTableView bos;                                // no record focused: nothing to read
    p.SahipSutun = bos.CreateColumn(u"Hesap Kodu"_qs);
    EXPECT_TRUE(p.SutunDegeri(u"HesapAdi"_qs, nullptr).isNull());
}

// A choice made in the open list moves on to the next field when EnterIleHizliGec asks for it.
TEST_F(FilterLookupTest, EnterIleHizliGec) {
    for (const bool hizli : {false, true}) {
        TForm f;
        auto* e = Kur(f);
        e->Properties()->EnterIleHizliGec = hizli;
        f.Goster();
        liste.Tablo.Doldur();
        Odakla(e);
        Tus(Qt::Key_F4);
        ASSERT_TRUE(e->DroppedDown());
        QTest::keyClick(e->Liste(), Qt::Key_Down);
        QTest::keyClick(e->Liste(), Qt::Key_Return);
        EXPECT_FALSE(e->EditValue().isNull());
        const bool gecti = QTest::qWaitFor([&] { return f.sonraki->isAncestorOf(f.w.focusWidget()); }, 500);
        EXPECT_EQ(gecti, hizli);
    }
}

// The move on is the choice's own: a field the user clicked right after choosing keeps the focus.
TEST_F(FilterLookupTest, EnterIleHizliGecTiklananAlaniBirakir) {
    TForm f;
    auto* e = Kur(f);
    e->Properties()->EnterIleHizliGec = true;
    f.Goster();
    auto* uzak = f.Ekle(new TcxTextEdit);
    uzak->show();
    liste.Tablo.Doldur();
    Odakla(e);
    Tus(Qt::Key_F4);
    ASSERT_TRUE(e->DroppedDown());
    QTest::keyClick(e->Liste(), Qt::Key_Down);
    QTest::keyClick(e->Liste(), Qt::Key_Return);
    uzak->setFocus(Qt::MouseFocusReason);
    QTest::qWait(100);
    EXPECT_FALSE(e->EditValue().isNull());
    QWidget* odak = f.w.focusWidget();
    EXPECT_TRUE(odak == uzak || uzak->isAncestorOf(odak));
}
