// The account-code and identity-number lookups over the chart of accounts of a real embedded
// firm-year database; the main window is a fake picker that answers as the real one does.
#include "ui/framework/VxFilterHesapKodu.h"
#include "tests/ui/framework/VxHesapPlaniTestDestegi.h"
#include "tests/ui/framework/VxLookupTestDestegi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace MurvaExpress;
using namespace VxTest;

namespace {

// The main window's side of the account lookups: the general ledger's chart, and an identity
// register only when a test gives it one.
struct TSahteAnaPencere : THesapSeciciArayuzu {
    THesapListesi& liste;
    QStringList acilanlar;
    bool acilir = false;
    bool hesapPlani = true;
    QList<int> dugmeler;
    std::function<void(const QString&, VxKimlikNoBilgisi&)> kimlikBul;
    explicit TSahteAnaPencere(THesapListesi& l) : liste(l) { HesapSeciciAyarla(this); }
    ~TSahteAnaPencere() override {
        if (&HesapSecici() == this) HesapSeciciAyarla(nullptr);
    }
    uint8_t CalisilanDefterTuru() override { return 1; }
    bool HesapPlaniVar() override { return hesapPlani; }
    void HesapListesi(uint8_t Defter, TvxFilterHesapKoduProperties* p) override {
        if (Defter != 1) return;
        p->ListSource = &liste.Tablo;
        p->KeyFieldNames = u"HesapKodu"_qs;
        p->ListFieldNames = u"HesapKodu;HesapAdi"_qs;
    }
    void HesapBul(uint8_t Defter, const QString& kod, const QString&, VxHesapPlaniHesapBilgisi& b,
                  int) override {
        if (Defter != 1 || !hesapPlani) return;
        b.HesapKodu = kod;
        const Variant tur = liste.Tablo.DegerBul({u"HesapKodu"_qs}, {Variant(kod)}, u"HesapTuru"_qs);
        b.Bulundu = !tur.isNull();
        if (b.Bulundu) b.HesapTuru = VxHesapPlaniHesapTuru(tur.toInt());
    }
    bool HesapAcmaVar() override { return true; }
    bool HesapAc(QWidget*, QString& kod) override {
        acilanlar << kod;
        return acilir;
    }
    void HesapKoduDugmesi(TcxCustomEdit*, int i) override { dugmeler << i; }
    bool KimlikAramaVar() override { return bool(kimlikBul); }
    void KimlikBul(const QString& no, VxKimlikNoBilgisi& b) override { kimlikBul(no, b); }
};

struct HesapKoduTest : ::testing::Test {
    THesapListesi liste;
    TMesajlar mesaj;
    TSahteAnaPencere ana{liste};
    QString kebir, muavin, grup; // a main account, a leaf and a longer account with sub-accounts
    void SetUp() override {
        liste.Tablo.Doldur();
        for (liste.Tablo.First(); !liste.Tablo.Eof(); liste.Tablo.Next()) {
            const int tur = liste.Tablo.FieldByName(u"HesapTuru"_qs)->AsInteger();
            const QString kod = liste.Tablo.FieldByName(u"HesapKodu"_qs)->AsString();
            QString* hedef = tur == 1 ? &kebir : tur == 3 ? &muavin : tur == 2 ? &grup : nullptr;
            if (hedef && hedef->isEmpty()) *hedef = kod;
        }
        ASSERT_FALSE(kebir.isEmpty());
        ASSERT_FALSE(muavin.isEmpty());
    }
    struct TSonuc {
        bool hata;
        QString metin;
        QString deger;
    };
    static TSonuc Dogrula(TvxFilterLookup* e, const QString& metin) {
        Variant v(metin);
        QString t;
        bool hata = false;
        e->Properties()->ValidateDisplayValue(v, t, hata, e);
        return {hata, t, v.toString()};
    }
};

} // namespace

TEST_F(HesapKoduTest, TuslarYapistirmaVeDugme) {
    TForm f;
    auto* e = f.Ekle(new TvxFilterHesapKodu);
    f.Goster();
    Odakla(e);
    Yaz(u"120.01"_qs);
    EXPECT_EQ(e->EditText(), u"120 01"_qs);
    e->SelectAll();
    Yaz(u" ş@@x"_qs); // no leading blank, casing, no doubled "@"
    EXPECT_EQ(e->EditText(), u"Ş@X"_qs);

    QGuiApplication::clipboard()->setText(u"120,01  aa;b"_qs);
    e->SelectAll();
    e->PasteFromClipboard();
    EXPECT_EQ(e->EditText(), u"120 01 AAB"_qs);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"120,01  aa;b"_qs); // the user's clipboard stays

    auto* p = e->Properties();
    EXPECT_FALSE(p->HesapAcmaOtomatik());
    p->SetHesapAcmaOtomatik(true);
    p->SetHesapAcmaOtomatik(true); // still one button
    EXPECT_TRUE(p->HesapAcmaOtomatik());
    const int i = p->ButtonIndexByTag(HesapAcmaDugmesiEtiketi);
    ASSERT_EQ(p->Buttons.size(), 2);
    EXPECT_EQ(p->Buttons[i].Hint, u"Düzenle / Ekle"_qs);
    e->UpdateButtons();
    e->ClickButton(i);
    EXPECT_EQ(ana.dugmeler, QList<int>{i});
}

TEST_F(HesapKoduTest, HesapTuruVeBulunamayan) {
    TvxFilterHesapKodu e;
    auto* p = e.Properties();
    ASSERT_EQ(p->ListSource, &liste.Tablo); // bound through the main window's hook
    p->ValidationOptions.RaiseException = true;
    const QString yok = u"999 99"_qs;
    struct {
        THesapPlaniSecimTuru secim;
        QString kod;
        QString hata; // empty: accepted
    } const durumlar[] = {
        {hpstMuavin, muavin, {}},
        {hpstMuavin, kebir, u"\""_qs + kebir + u"\" Hesap kodu MUAVİN hesap değildir."_qs},
        {hpstKebir, kebir, {}},
        {hpstKebir, muavin, u"\""_qs + muavin + u"\" Hesap kodu KEBİR hesap değildir."_qs},
        {hpstGrup, muavin, u"\""_qs + muavin + u"\" Hesap kodu GRUP hesap değildir."_qs},
        {hpstTumu, kebir, {}},
        {hpstTumu, muavin, {}},
        {hpstMuavin, yok, u"\"999 99 \" değeri geçersizdir"_qs}, // the text as typed
        {hpstYeni, yok, {}},
        {hpstMuavin, QString(), {}},
    };
    for (const auto& d : durumlar) {
        p->HesapSecimTuru = d.secim;
        const TSonuc s = Dogrula(&e, d.kod + u' ');
        EXPECT_EQ(s.hata, !d.hata.isEmpty()) << d.secim << " " << qPrintable(d.kod);
        EXPECT_EQ(s.metin, d.hata) << d.secim << " " << qPrintable(d.kod);
        if (!s.hata && !d.kod.isEmpty()) {
            EXPECT_EQ(s.deger, d.kod); // the trimmed code
        }
    }
    EXPECT_TRUE(ana.acilanlar.isEmpty()); // no new-account button, no offer

    // Typed into the editor, a leaf refused as a main account keeps the text and no value.
    p->HesapSecimTuru = hpstKebir;
    p->ValidationOptions.RaiseException = false;
    TcxCustomEdit::ShowValidationError() = nullptr;
    e.SetEditText(muavin);
    e.SetModified(true);
    EXPECT_FALSE(e.PostEditValue());
    EXPECT_TRUE(e.EditValue().isNull());
    e.SetEditText(kebir);
    EXPECT_TRUE(e.PostEditValue());
    EXPECT_EQ(e.EditValue().toString(), kebir);
}

TEST_F(HesapKoduTest, YeniHesapSablonVeOzelDefter) {
    TvxFilterHesapKodu e;
    auto* p = e.Properties();
    p->ValidationOptions.RaiseException = true;
    // The new-account offer takes the code; its answer decides.
    p->SetHesapAcmaOtomatik(true);
    EXPECT_TRUE(Dogrula(&e, u"999 99"_qs).hata);
    ana.acilir = true;
    EXPECT_FALSE(Dogrula(&e, u"999 98"_qs).hata);
    EXPECT_EQ(ana.acilanlar, (QStringList{u"999 99"_qs, u"999 98"_qs}));

    // A number after the code is kept for the new account's name.
    Dogrula(&e, u"999 97 12345678901"_qs);
    EXPECT_EQ(p->IlgiliTCVergiNo, u"12345678901"_qs);
    Dogrula(&e, u"999 97 123"_qs);
    EXPECT_EQ(p->IlgiliTCVergiNo, QString());

    // Templates pass unchecked only where the screen asks for them.
    ana.acilir = false;
    p->SetHesapAcmaOtomatik(false);
    EXPECT_TRUE(Dogrula(&e, u"120 @ 01"_qs).hata);
    p->SablonKabul = true;
    EXPECT_FALSE(Dogrula(&e, u"120 @ 01"_qs).hata);
    p->SablonKabul = false;

    // A private ledger takes every code.
    p->SetDefterTuru(fhdfOzel);
    EXPECT_FALSE(Dogrula(&e, u"999 96"_qs).hata);
    // Without the chart's hook the list alone decides.
    p->SetDefterTuru(fhdfMuhasebe);
    ana.hesapPlani = false;
    EXPECT_FALSE(Dogrula(&e, muavin).hata);
    EXPECT_TRUE(Dogrula(&e, u"999 95"_qs).hata);
}

TEST_F(HesapKoduTest, KancalarKurulmadanBaglanmaz) {
    HesapSeciciAyarla(nullptr);
    TvxFilterHesapKoduProperties p;
    EXPECT_EQ(p.ListSource, nullptr);
    TSahteAnaPencere yeni(liste);
    EXPECT_EQ(p.ListSource, nullptr); // made before the hooks: bound only when asked
    p.SetDefterTuru(fhdfOtomatik);
    EXPECT_EQ(p.ListSource, &liste.Tablo);
    p.SetDefterTuru(fhdfIsletme); // no operating-ledger hook: nothing changes
    EXPECT_EQ(p.ListSource, &liste.Tablo);
}

TEST_F(HesapKoduTest, KimlikNumarasi) {
    struct {
        const char* metin;
        char16_t tus;
        bool gecer;
    } const tuslar[] = {
        {"", u' ', false},  {"123", u' ', false}, {"ABC", u' ', true}, {"123", u'*', false},
        {"AB", u'*', true}, {"", u'%', true},     {"", u'_', true},    {"", u'/', true},
        {"", u':', false},  {"", u'>', false},    {"", u'-', false},   {"", u'\x1b', false},
        {"", u'\b', true},  {"", u'7', true},     {"", u'?', false},   {"A", u'?', true},
    };
    for (const auto& t : tuslar) {
        QChar k(t.tus);
        KimlikNoTusuSuz(QString::fromUtf8(t.metin), k);
        EXPECT_EQ(!k.isNull(), t.gecer) << t.metin << " " << int(t.tus);
    }

    struct {
        const char* no;
        bool tc, vergi;
    } const numaralar[] = {
        {"10000000146", true, false},  {"11111111110", true, false},  {"10000000147", false, false},
        {"01234567890", false, false}, {"12345678901", false, false}, {"1234567890", false, true},
        {"4840847211", false, true},   {"3250566851", false, true},   {"1234567891", false, false},
        {"0000000000", false, false},  {"12345A7890", false, false},  {"", false, false},
    };
    for (const auto& n : numaralar) {
        EXPECT_EQ(TCKimlikNoGecerli(QString::fromUtf8(n.no)), n.tc) << n.no;
        EXPECT_EQ(VergiNoGecerli(QString::fromUtf8(n.no)), n.vergi) << n.no;
    }

    // Checked against the list, or through the main window's identity lookup when it has one.
    TMemData kimlikler;
    kimlikler.FieldDefs().Add("NO", ftString, 11);
    kimlikler.FieldDefs().Add("UNVANI", ftString, 40);
    kimlikler.CreateDataSet();
    kimlikler.AppendRecord({u"10000000146"_qs, u"Çağlar Ticaret"_qs});
    TvxFilterKimlikNo e;
    auto* p = e.Properties();
    p->ListSource = &kimlikler;
    p->KeyFieldNames = u"NO"_qs;
    p->ListFieldNames = u"NO;UNVANI"_qs;
    p->ValidationOptions.RaiseException = true;
    p->Uyari_Bulunamadi = true;
    EXPECT_FALSE(Dogrula(&e, u" 10000000146 "_qs).hata);
    EXPECT_EQ(Dogrula(&e, u"11111111110"_qs).metin,
              u"\"11111111110\" T.C Kimlik / Vergi numarası geçersizdir"_qs);
    p->Uyari_Bulunamadi = false;
    EXPECT_EQ(Dogrula(&e, u"11111111110"_qs).metin, QString()); // refused without a word
    QStringList sorulan;
    ana.kimlikBul = [&](const QString& no, VxKimlikNoBilgisi& b) {
        sorulan << no;
        b.Bulundu = no == u"11111111110"_qs;
    };
    EXPECT_FALSE(Dogrula(&e, u"11111111110"_qs).hata);
    EXPECT_FALSE(Dogrula(&e, u"10000000146"_qs).hata); // found in the list: not asked
    EXPECT_TRUE(Dogrula(&e, u"1234567890"_qs).hata);
    EXPECT_EQ(sorulan, (QStringList{u"11111111110"_qs, u"1234567890"_qs}));
}

TEST_F(HesapKoduTest, KimlikNumarasiYazilir) {
    TForm f;
    auto* e = f.Ekle(new TvxFilterKimlikNo);
    f.Goster();
    Odakla(e);
    Yaz(u" 12 3:"_qs); // no blank at the start or after digits, no ":"
    EXPECT_EQ(e->EditText(), u"123"_qs);
    e->SelectAll();
    Yaz(u"çağ%_ a"_qs); // letters in upper case; "%", "_" and a blank after letters pass
    EXPECT_EQ(e->EditText(), u"ÇAĞ%_ A"_qs);
}
