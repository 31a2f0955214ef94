// A wing's own command handlers: one per action (a second for the same name, in any letter case,
// replaces the first), kept in the order added, each given the window it is run for.
#include "ui/framework/KomutIsleyicileri.h"

#include <QAction>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace KomutIsleyicileri;

struct TSahtePencere final : TAnaPencere {
    QWidget* Pencere() override { return nullptr; }
    QAction* Aksiyon(const QString&) override { return nullptr; }
    void EkranAc(const QString& Ad) override { Acilan << Ad; }
    fb::Database& Veritabani() override { throw std::logic_error("no database"); }
    QStringList Acilan;
};

TEST(KomutIsleyicileri, OnePerActionInTheOrderAddedRunForTheWindowGiven) {
    // The handlers stay for the program's life: each run of the test adds actions of its own.
    static int calisma = 0;
    const QString bir = QStringLiteral("actDeneme_Bir%1").arg(++calisma),
                  iki = QStringLiteral("actDeneme_Iki%1").arg(calisma);
    const int once = int(Isleyiciler().size());
    KomutIsleyicisiEkle(bir, [](TAnaPencere& P) { P.EkranAc(QStringLiteral("A")); });
    KomutIsleyicisiEkle(iki, [](TAnaPencere& P) { P.EkranAc(QStringLiteral("B")); });
    KomutIsleyicisiEkle(bir.toUpper(), [](TAnaPencere& P) { P.EkranAc(QStringLiteral("C")); });
    ASSERT_EQ(int(Isleyiciler().size()), once + 2);
    EXPECT_EQ(Isleyiciler()[once].Aksiyon, bir);
    EXPECT_EQ(Isleyiciler()[once + 1].Aksiyon, iki);
    TSahtePencere p;
    for (int i = once; i < Isleyiciler().size(); ++i)
        Isleyiciler()[i].Isleyici(p);
    EXPECT_EQ(p.Acilan, (QStringList{QStringLiteral("C"), QStringLiteral("B")}));

    GizliAracEkle(gaSQLMonitoru, [](TAnaPencere& P) { P.EkranAc(QStringLiteral("monitor")); });
    ASSERT_TRUE(GizliArac(gaSQLMonitoru));
    GizliArac(gaSQLMonitoru)(p);
    EXPECT_EQ(p.Acilan.last(), QStringLiteral("monitor"));
}

} // namespace
