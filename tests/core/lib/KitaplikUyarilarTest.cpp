// The standard warnings and the operation-result pop-up of the library, with real widgets and a
// recording screen interface.
#include "core/lib/ui/KitaplikUyarilar.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikMesajlari.h"
#include "core/lib/ProgramAyarlari.h"
#include "tests/support/SahteAyarlar.h"

#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace Kitaplik;

namespace {

// It installs itself as the library's screen interface on construction and removes itself on
// destruction, so the library never keeps a pointer to a dead recorder. Each test needs its own
// instance, alive for as long as it calls the library.
struct TKayitEkrani final : TEkranArayuzu {
    TKayitEkrani() { EkranArayuzunuAyarla(this); }
    ~TKayitEkrani() override { EkranArayuzunuAyarla(nullptr); }
    QStringList Mesajlar;
    // This is the answer given to each message box; a test sets it before the call whose reply it
    // wants to steer.
    TMesajDugmesi Cevap = dgTamam;
    // Net count of busy-cursor calls, plus one for on and minus one for off. It has no floor, so
    // an "off" without an "on" shows as a negative number.
    int Derinlik = 0;
    QStringList Acilirlar;
    TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, TMesajResmi r, const TMesajDugmeleri& d,
                                 TMesajDugmesi v, const QStringList* detay) override {
        // One box becomes one line: title, text, picture, button set as a number, preset button,
        // and 1 or 0 for whether a detail list was passed. The reply is not part of it.
        Mesajlar << QStringLiteral("%1|%2|%3|%4|%5|%6")
                        .arg(b, m.toString())
                        .arg(int(r))
                        .arg(DugmeKelimesi(d))
                        .arg(int(v))
                        .arg(detay ? 1 : 0);
        return Cevap;
    }
    void KumSaati(bool Ac, const QString&, bool) override { Derinlik += Ac ? 1 : -1; }
    void IslemMesajiGoster(TIslemMesajituru t, const QString& m, int32_t ms) override {
        Acilirlar << QStringLiteral("%1 %2 %3").arg(int(t)).arg(m).arg(ms);
    }
};

using Ayarlar137 = TestSupport::TKuruluSahteAyarlar;

TEST(StandartUyarilar, WordingFocusAndTheOkFlag) {
    TKayitEkrani ekran;
    QWidget pencere;
    auto* sekmeler = new QTabWidget(&pencere);
    auto* s1 = new QWidget;
    auto* s2 = new QWidget;
    auto* kod = new QLineEdit(s2);
    sekmeler->addTab(s1, QStringLiteral("Genel"));
    sekmeler->addTab(s2, QStringLiteral("Adres"));
    // The first page added is the current one, so the editor starts out on a hidden page and the
    // warning has to switch pages before focus can land there.
    pencere.show();

    bool tamam = true;
    EksikBilgiUyarisi(QStringLiteral("Cari Kodu"), kod, tamam);
    EksikBilgiUyarisi(QStringLiteral("Cari Adı"), kod, tamam); // the flag is already false: no second box
    EXPECT_FALSE(tamam);
    EXPECT_EQ(sekmeler->currentWidget(), s2) << "the page holding the editor comes to the front";
    EXPECT_EQ(pencere.focusWidget(), kod);

    // The assignment inside the call resets the flag and passes it by reference. With a false
    // condition no box appears and the flag stays true.
    KayitYapilamadiUyarisi(false, QStringLiteral("x"), kod, tamam = true);
    EXPECT_TRUE(tamam);
    KayitYapilamadiUyarisi(true, QStringLiteral("Tarih kilitli."), kod, tamam);
    EXPECT_FALSE(tamam);
    // The return value repeats the condition, and a box is recorded only when it is true.
    EXPECT_FALSE(KayitSilinemezUyarisi(false, QStringLiteral("x"), kod));
    EXPECT_TRUE(KayitSilinemezUyarisi(true, QStringLiteral("Hareketi var."), kod));
    // Only the reply changes between the two questions: dgHayir gives false and dgEvet gives true.
    // Both therefore leave the same recorded line.
    ekran.Cevap = dgHayir;
    EXPECT_FALSE(KayitsizDegisiklikSor());
    ekran.Cevap = dgEvet;
    EXPECT_TRUE(KayitsizDegisiklikSor());

    const QString soru = QStringLiteral(
        "DİKKAT, KAYIT AÇILIYOR !|Ekrandaki değişiklikleri kayıt etmediniz. Devam ederseniz bu değişiklikler "
        "kaybolacaktır. Onaylıyor musunuz ?|2|12|3|0");
    // Five boxes in call order. The repeated missing-field warning and the two calls with a false
    // condition must leave no line.
    EXPECT_EQ(ekran.Mesajlar,
              (QStringList{QStringLiteral("EKSİK BİLGİ !|Lütfen \"Cari Kodu\" bölümünü doldurunuz.|7|2|1|0"),
                           QStringLiteral("KAYIT YAPILAMADI !|Tarih kilitli.|7|2|1|0"),
                           QStringLiteral("KAYIT SİLİNEMEZ !|Hareketi var.|7|2|1|0"), soru, soru}));
}

TEST(IslemMesaji, PopsTheBusyCursorAndShowsByKindFlagAndSetting) {
    TKayitEkrani ekran;
    // The kind imtYok shows nothing even though the flag is true.
    IslemMesajiGoster(imtYok, QString(), true);
    EXPECT_EQ(ekran.Derinlik, -1) << "one level off even when nothing shows";
    // Here the false flag suppresses the pop-up, but the cursor level is still taken off.
    IslemMesajiGoster(imtKayitTamam, QString(), false);
    IslemMesajiGoster(imtOzel, QStringLiteral("Aktarıldı"), true); // no settings source: the switch is on
    {
        Ayarlar137 ayar;
        // The stored setting says no. The two calls below differ only in AcikMi, so they show that
        // the setting counts only while its source is open.
        ayar.Deger = Variant(QStringLiteral("Hayır"));
        ayar.AcikMi = false;
        IslemMesajiGoster(imtSilindi, QString(), true); // closed: not opened for this, shown
        ayar.AcikMi = true;
        IslemMesajiGoster(imtSilindi, QString(), true); // open and off: not shown
    }
    // Five calls take off five levels, although only two of them show a pop-up.
    EXPECT_EQ(ekran.Derinlik, -5);
    // Each entry is kind, text and duration. The second has two blanks in a row because its text
    // is empty.
    EXPECT_EQ(ekran.Acilirlar, (QStringList{"4 Aktarıldı 900", "1  900"}));
}

} // namespace
