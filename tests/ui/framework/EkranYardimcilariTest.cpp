// Screen helpers: duplicate lines folded, the date checks of entry screens, and loading a record
// over unsaved changes.
#include "ui/framework/EkranYardimcilari.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/OlcekliForm.h"
#include "ui/framework/cxGridUtils.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using DateTimeUtils::EncodeDate;

namespace {

// Runs screen helpers that speak to the user and to the main window through installed interfaces.
// TCevaplar keeps the messages and gives a preset answer, TAna notes what is asked of the main
// window; each installs itself when made and sets the pointer to null when destroyed, so it has to
// live as long as the calls that need it. The tests then compare the helpers' results with these
// notes. The working year, the lock date and the viewing mode are shared state, so a test that
// changes them puts them back.
struct TCevaplar final : Kitaplik::TEkranArayuzu {
    TCevaplar() { Kitaplik::EkranArayuzunuAyarla(this); }
    ~TCevaplar() override { Kitaplik::EkranArayuzunuAyarla(nullptr); }
    QStringList Mesajlar;
    Kitaplik::TMesajDugmesi Cevap = Kitaplik::dgTamam;
    // Stores title and text joined by '|' and returns Cevap whatever buttons were offered, so a
    // test sets Cevap before the call that asks.
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        Mesajlar << b + u'|' + m.toString();
        return Cevap;
    }
};

// FrameKomutMesaji leaves no note, so Notlar holds just the show calls ("goster 0" or "goster 1")
// and the command updates, in the order they came.
struct TAna final : TAnaPencereArayuzu {
    TAna() { AnaPencereAyarla(this); }
    ~TAna() override { AnaPencereAyarla(nullptr); }
    QStringList Notlar;
    void FrameKomutMesaji(int) override {}
    void FrameGoster(TFrameKontrol*, bool Goster) override {
        Notlar << QStringLiteral("goster %1").arg(Goster);
    }
    void FrameKomutlariniAyarla(TFrameKontrol*) override { Notlar << QStringLiteral("komutlar"); }
};

} // namespace

TEST(EkranYardimcilari, EqualLinesFoldIntoTheEarliest) {
    TcxGridTableView v;
    for (const char* t : {"String", "String", "Float", "Currency", "Float"})
        v.CreateColumn()->SetValueType(QString::fromLatin1(t));
    auto satir = [&](const char* kod, const char* birim, double fiyat, double tutar, double miktar) {
        const int k = v.AppendRecord();
        GridHucreYaz(v.Columns(0), k, QString::fromUtf8(kod));
        GridHucreYaz(v.Columns(1), k, QString::fromUtf8(birim));
        GridHucreYaz(v.Columns(2), k, fiyat);
        GridHucreYaz(v.Columns(3), k, tutar);
        GridHucreYaz(v.Columns(4), k, miktar);
    };
    satir("ÇAY", "KG", 10, 2, 1);
    satir("ŞEKER", "KG", 10, 7, 1);
    satir("ÇAY", "KG", 10.0, 3, 2);
    satir("ÇAY", "KG", 12, 5, 1); // another price: its own line
    satir("ÇAY", "KG", 10, 0.1, 0.5);
    // Columns 0, 1 and 2 (code, unit, price) decide which lines are equal, the list {3, 4} is
    // summed, and -1 stands where no column is given. Records 0, 2 and 4 fold into record 0; the
    // line with price 12 moves up to record 2.
    FaturaSatirBirlestir(&v, 0, 1, -1, -1, 2, -1, -1, {3, 4, -1, -1, -1, -1}, -1, -1);
    ASSERT_EQ(v.RecordCount(), 3);
    // Currency keeps four decimals in an integer, so 5.1 is raw 51000 and the comparison is free
    // of the binary rounding of 0.1.
    EXPECT_EQ(GridHucrePara(v.Columns(3), 0), Currency::fromRaw(51000)) << "2 + 3 + 0.1 exactly";
    EXPECT_DOUBLE_EQ(GridHucreDouble(v.Columns(4), 0), 3.5);
    EXPECT_EQ(GridHucreMetni(v.Columns(0), 1), QStringLiteral("ŞEKER"));
    EXPECT_DOUBLE_EQ(GridHucreDouble(v.Columns(2), 2), 12);

    // The production slip compares trimmed keys.
    GridHucreYaz(v.Columns(0), 1, QStringLiteral(" ÇAY "));
    GridHucreYaz(v.Columns(2), 1, 10);
    // Record 1, ŞEKER before, now equals record 0 but for the blanks around its code, so it folds
    // only if the keys are trimmed.
    UretimFisiSatirBirlestir(&v, 0, 1, -1, 2, -1, {3, -1, -1, -1, -1, -1});
    ASSERT_EQ(v.RecordCount(), 2);
    // 5.1 from the first fold plus the 7 of the former ŞEKER line gives 12.1; the line with price
    // 12 stays as the second record.
    EXPECT_EQ(GridHucrePara(v.Columns(3), 0), Currency::fromRaw(121000));
}

TEST(EkranYardimcilari, DateChecksOfEntryScreens) {
    TCevaplar c;
    auto& d = Kitaplik::CalismaDegerleri();
    // A full copy of the working values, written back once the entry checks are done.
    const auto eski = d;
    int& calismaYili = Kitaplik::Oturum().FirmaYili.CalismaYili;
    const int eskiYil = calismaYili;
    // Taken from today's date, so that "last year" and "ahead of today" hold in whichever year the
    // test is run.
    const int buYil = QDate::currentDate().year();
    calismaYili = buYil;
    // With no lock date the refusal below can come from the working year alone.
    d.KilitTarihi = TDateTime();
    TcxDateEdit e;

    bool tamam = true;
    TarihGirisKontrol(&e, tamam); // empty: nothing
    EXPECT_TRUE(tamam);
    EXPECT_TRUE(c.Mesajlar.isEmpty());

    e.SetDate(EncodeDate(buYil - 1, 6, 1));
    TarihGirisKontrol(&e, tamam);
    EXPECT_FALSE(tamam);
    // tamam is already false, so this call has to stay silent: a flag passed from check to check
    // gives the user one message.
    TarihGirisKontrol(&e, tamam); // told once
    ASSERT_EQ(c.Mesajlar.size(), 1);
    EXPECT_EQ(c.Mesajlar[0], QStringLiteral("DİKKAT !|Lütfen çalışma yılı içerisinde bir tarih kullanınız."));

    d.KilitTarihi = EncodeDate(buYil, 1, 31);
    // The lock date itself is closed as well: 31.01 entered against a lock on 31.01 is refused.
    e.SetDate(EncodeDate(buYil, 1, 31));
    tamam = true;
    TarihGirisKontrol(&e, tamam);
    EXPECT_FALSE(tamam);
    EXPECT_EQ(c.Mesajlar.last(),
              QStringLiteral("DİKKAT !|31.01.%1 Tarih ve öncesine işlem yapılamaz.").arg(buYil));

    d.KilitTarihi = TDateTime();
    // The working year moves ahead with the date; otherwise the year check would refuse it before
    // the question about a later date is reached.
    calismaYili = buYil + 1;
    e.SetDate(EncodeDate(buYil + 1, 1, 2)); // ahead of today: asked
    // The answer becomes the result: dgEvet leaves tamam true, dgHayir turns it false. tamam is
    // set again in each round, since a false one would silence the check.
    for (auto [cevap, beklenen] : {std::pair{Kitaplik::dgEvet, true}, std::pair{Kitaplik::dgHayir, false}}) {
        c.Cevap = cevap;
        tamam = true;
        TarihGirisKontrol(&e, tamam);
        EXPECT_EQ(tamam, beklenen);
    }
    EXPECT_TRUE(c.Mesajlar.last().startsWith(QStringLiteral("DİKKAT|İleri bir tarihe")));
    d = eski;
    calismaYili = eskiYil;

    c.Mesajlar.clear();
    tamam = true;
    VadeTarihiKontrol(tamam, EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 5));
    EXPECT_TRUE(tamam) << "equal dates pass";
    // A due date one day before the document's is refused. The repeat finds tamam already false
    // and adds nothing, hence a single message at the end.
    VadeTarihiKontrol(tamam, EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 4));
    VadeTarihiKontrol(tamam, EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 4));
    EXPECT_FALSE(tamam);
    EXPECT_EQ(c.Mesajlar.size(), 1);
}

TEST(EkranYardimcilari, RecordLoadedOverUnsavedChanges) {
    TCevaplar c;
    TAna ana;
    TOlcekliFrame ekran;
    auto* alan = new QLineEdit(&ekran);
    TFrameKontrol k(&ekran);
    QTest::keyClicks(alan, QStringLiteral("Irmak")); // the user's typing makes the screen modified
    ASSERT_TRUE(k.GetModified());
    // Hayir keeps the typed text. The function then returns true, which tells the caller not to
    // load, and the main window is asked to hide the frame.
    c.Cevap = Kitaplik::dgHayir;
    EXPECT_TRUE(KayitsizEkranKontrol(&k, true)) << "the changes are kept: the load is cancelled";
    EXPECT_TRUE(k.KayitEdilmemisEkranUstuneAcildi);
    EXPECT_EQ(ana.Notlar, QStringList{QStringLiteral("goster 0")});
    c.Cevap = Kitaplik::dgEvet;
    bool& goruntuleme = Kitaplik::Oturum().Yetkiler.GoruntulemeModu;
    // Puts the viewing mode back when the scope is left, by whichever way.
    TScopeGuard geriAl([&goruntuleme, onceki = goruntuleme] { goruntuleme = onceki; });
    goruntuleme = true;
    // Evet lets the load go on, so the result is false. With false as the second argument no
    // "goster" note is added, just "komutlar", and the component remembers that it was opened in
    // viewing mode.
    EXPECT_FALSE(KayitsizEkranKontrol(&k, false));
    EXPECT_TRUE(k.GoruntulemeModundaAcildi);
    EXPECT_EQ(ana.Notlar.last(), QStringLiteral("komutlar"));
    KayitsizEkranSonrasi(&k, true, false);
    EXPECT_EQ(ana.Notlar.size(), 2) << "opened over unsaved changes: not shown again";

    // Without unsaved changes the viewing flag is set anew from the current mode, and this time
    // KayitsizEkranSonrasi does show the frame.
    k.SetModified(false);
    goruntuleme = false;
    EXPECT_FALSE(KayitsizEkranKontrol(&k, true));
    EXPECT_FALSE(k.GoruntulemeModundaAcildi);
    KayitsizEkranSonrasi(&k, true, false);
    EXPECT_EQ(ana.Notlar.last(), QStringLiteral("goster 1"));
}

TEST(EkranYardimcilari, FocusedRowKeptAcrossRefresh) {
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* grid = new TcxGrid(&w);
    l->addWidget(grid);
    auto* v = grid->CreateView<TcxGridTableView>(QStringLiteral("tvCari"));
    grid->SetActiveView(v);
    TcxGridColumn* sehir = v->CreateColumn();
    v->CreateColumn();
    for (const char* s : {"Ankara", "İstanbul", "Ankara"}) {
        const int k = v->AppendRecord();
        v->SetValue(k, 0, QString::fromUtf8(s));
        v->SetValue(k, 1, k);
    }
    sehir->SetGroupIndex(0);
    v->Groups().FullCollapse();
    w.show();
    // Keyboard focus is given only within an active window, and the last check needs it.
    w.activateWindow();
    (void)QTest::qWaitForWindowActive(&w);
    // Collapsed, the view has two rows, one for each city. GridOdakKoru keeps the index, not the
    // group: once opened, row 1 is the first record under the first group. Two group rows and
    // three records make the five rows expected below.
    v->SetFocusedRowIndex(1);
    GridOdakKoru(grid);
    EXPECT_EQ(v->FocusedRowIndex(), 1) << "the same row once the groups are open";
    EXPECT_EQ(v->RowCount(), 5) << "every group opened";
    // Focus may arrive only after events are handled, so the check waits up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v->Site()->hasFocus(); }, 2000));
}
