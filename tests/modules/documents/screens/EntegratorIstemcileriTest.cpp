// The documents wing's clients of the firm's integrator are made at their first use, once: the
// registration installs only their makers, and a client installed in their place is used unasked.
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/documents/screens/EBelgeGondericisi.h"
#include "modules/documents/screens/EBelgeGorunumleri.h"
#include "modules/documents/screens/EBelgeSorgulari.h"
#include "modules/documents/screens/Form_EFaturaGonder.h"
#include "modules/documents/screens/GecKurulan.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

int gYapilan = 0;
int gNesne = 0;
int* SayarakYap() {
    ++gYapilan;
    return &gNesne;
}

TEST(GecKurulan, MadeAtTheFirstAskOnceAndAnInstalledOneReplacesAMakerUnasked) {
    gYapilan = 0;
    TGecKurulan<int> k;
    EXPECT_EQ(k.Al(), nullptr);
    k.YapiciAyarla(SayarakYap);
    EXPECT_EQ(gYapilan, 0);
    EXPECT_EQ(k.Al(), &gNesne);
    EXPECT_EQ(k.Al(), &gNesne);
    EXPECT_EQ(gYapilan, 1);

    int kendi = 0;
    k.YapiciAyarla(SayarakYap);
    k.Ayarla(&kendi);
    EXPECT_EQ(k.Al(), &kendi);
    k.Ayarla(nullptr);
    EXPECT_EQ(k.Al(), nullptr);
    EXPECT_EQ(gYapilan, 1);
}

// Each step in turn; the exit code names the first step that went wrong.
[[noreturn]] void IlkKullanimAdimlari() {
    BelgelerModulunuKaydet();
    BelgelerModulunuKaydet(); // a second registration makes none either
    if (EntegratorIstemcisiSayisi() != 0) std::exit(1);

    IEBelgeGonderici* gonderici = EBelgeGonderici();
    if (!dynamic_cast<TEntegratorGondericisi*>(gonderici)) std::exit(2);
    if (EntegratorIstemcisiSayisi() != 1) std::exit(3);
    IEBelgeGorunumleri* gorunumler = EBelgeGorunumleri();
    if (!dynamic_cast<TEntegratorGorunumleri*>(gorunumler)) std::exit(4);
    TEntegratorSorgulari* sorgular = EBelgeSorgulari();
    if (!sorgular) std::exit(5);
    if (EntegratorIstemcisiSayisi() != 3) std::exit(6);

    // Asked again, and after the registration ran again, they are the same clients.
    BelgelerModulunuKaydet();
    if (EBelgeGonderici() != gonderici || EBelgeGorunumleri() != gorunumler || EBelgeSorgulari() != sorgular)
        std::exit(7);
    if (EntegratorIstemcisiSayisi() != 3) std::exit(8);
    std::exit(0);
}

// A process of its own (the test program started again for this test alone), where nothing has
// asked for the clients before.
TEST(EntegratorIstemcileri, NotMadeByTheRegistrationAndMadeOnceAtTheFirstUse) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(IlkKullanimAdimlari(), testing::ExitedWithCode(0), "");
}

} // namespace
