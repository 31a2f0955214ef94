// The message box's question and notice as the screens and engines call them, through a recording
// screen interface; unset, the question answers its default and the notice shows nothing.
#include "core/lib/KitaplikEkranArayuzu.h"

#include <gtest/gtest.h>

using namespace Kitaplik;

namespace {

// Registers itself for its own lifetime only, so the interface is unset again when a test ends;
// UnsetTheQuestionAnswersItsDefault depends on that. Each call is kept as one line:
// title|text|picture|buttons|default|detail flag.
struct TKayitEkrani final : TEkranArayuzu {
    TKayitEkrani() { EkranArayuzunuAyarla(this); }
    ~TKayitEkrani() override { EkranArayuzunuAyarla(nullptr); }
    QStringList Mesajlar;
    TMesajDugmesi Cevap = dgTanimsiz;
    TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, TMesajResmi r, const TMesajDugmeleri& d,
                                 TMesajDugmesi v, const QStringList* detay) override {
        Mesajlar << QStringLiteral("%1|%2|%3|%4|%5|%6")
                        .arg(b, m.toString())
                        .arg(int(r))
                        .arg(DugmeKelimesi(d))
                        .arg(int(v))
                        .arg(detay ? 1 : 0);
        return Cevap;
    }
};

// Builds the line MesajPenceresi is expected to record, so the two formats must change together.
// The closing 0 is fixed: these calls must pass no detail list.
QString Satir(const char* Baslik, const char* Metin, TMesajResmi r, const TMesajDugmeleri& d,
              TMesajDugmesi v) {
    return QStringLiteral("%1|%2|%3|%4|%5|0")
        .arg(QString::fromUtf8(Baslik), QString::fromUtf8(Metin))
        .arg(int(r))
        .arg(DugmeKelimesi(d))
        .arg(int(v));
}

TEST(MesajKutusu, SorIsYesOnlyOnEvet) {
    TKayitEkrani e;
    const struct {
        TMesajDugmesi Cevap;
        bool Evet;
    } durumlar[] = {{dgEvet, true}, {dgHayir, false}, {dgTanimsiz, false}, {dgIptal, false}};
    // An undefined answer and dgIptal must count as no, just as dgHayir does.
    for (const auto& d : durumlar) {
        e.Cevap = d.Cevap;
        EXPECT_EQ(Sor(QStringLiteral("Silinsin mi?"), QStringLiteral("SİL")), d.Evet) << int(d.Cevap);
    }
    // The first call named neither picture nor default button, so this shows what Sor fills in:
    // mrSoru and dgHayir.
    EXPECT_EQ(e.Mesajlar.value(0), Satir("SİL", "Silinsin mi?", mrSoru, {dgEvet, dgHayir}, dgHayir));
    // The picture and the default button go to the box as given.
    Sor(QStringLiteral("Devam?"), QStringLiteral("DİKKAT"), mrTehlike, dgEvet);
    EXPECT_EQ(e.Mesajlar.last(), Satir("DİKKAT", "Devam?", mrTehlike, {dgEvet, dgHayir}, dgEvet));
}

TEST(MesajKutusu, BildirShowsOneTamam) {
    TKayitEkrani e;
    Bildir(QStringLiteral("Kayıt bulunamadı."), QStringLiteral("UYARI"));
    Bildir(QStringLiteral("Tamamlandı."), QStringLiteral("BİLGİ"), mrTamam1);
    // Must hold before the lines below index the list, hence ASSERT.
    ASSERT_EQ(e.Mesajlar.size(), 2);
    EXPECT_EQ(e.Mesajlar[0], Satir("UYARI", "Kayıt bulunamadı.", mrDikkat1, {dgTamam}, dgTamam));
    EXPECT_EQ(e.Mesajlar[1], Satir("BİLGİ", "Tamamlandı.", mrTamam1, {dgTamam}, dgTamam));
}

// No recorder exists here, so the default button decides: left out it is dgHayir, giving false;
// given as dgEvet, it gives true. Bildir only has to return.
TEST(MesajKutusu, UnsetTheQuestionAnswersItsDefault) {
    EXPECT_FALSE(Sor(QStringLiteral("Silinsin mi?"), QStringLiteral("SİL")));
    EXPECT_TRUE(Sor(QStringLiteral("Devam?"), QStringLiteral("SOR"), mrSoru, dgEvet));
    Bildir(QStringLiteral("Sessiz."), QStringLiteral("UYARI"));
}

} // namespace
