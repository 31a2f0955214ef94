// The update dialog: the release-notes tree, the count of updates not made, and a start with no
// release notes that only disables the button.
#include "app/start/VersiyonKontrolUnit.h"
#include "modules/tools/screens/Form_YazilimGuncelleme.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace VersiyonKontrolUnit;

// Fills the process-wide release-notes list and reads back what a dialog built on it shows, first
// with no entries, then with two. The list is copied at the start and put back at the end, because
// other tests use the same one.
TEST(YazilimGuncellemePenceresi, ListeVeSayac) {
    TSonDegisiklikListesi& l = SonDegisiklikListesi();
    const TSonDegisiklikListesi eski = l;
    l.Clear();
    {
        TYazilimGuncelleme_Sanal d({});
        EXPECT_EQ(d.lblYapilmayan()->text(), QStringLiteral("0"));
        d.GuncellemeyiBaslat();
        EXPECT_FALSE(d.btnBaslat()->isEnabled()) << "nothing to fetch: the button only disables itself";
    }
    // Each version becomes a top-level item reading "3.2.1 - (02.05.2024)", and its change lines
    // become children of that item.
    l.Add() = {
        QStringLiteral("3.2.1"), TDateTime::fromQDate(QDate(2024, 5, 2)), {QStringLiteral("Yeni rapor")}};
    l.Add() = {QStringLiteral("3.2.0"), TDateTime::fromQDate(QDate(2024, 4, 1)), {}};
    TYazilimGuncelleme_Sanal d({});
    // A new dialog is built here, after the list was filled.
    EXPECT_EQ(d.lblYapilmayan()->text(), QStringLiteral("1"));
    ASSERT_EQ(d.SonDegisiklikler()->topLevelItemCount(), 2);
    EXPECT_EQ(d.SonDegisiklikler()->topLevelItem(0)->text(0), QStringLiteral("3.2.1 - (02.05.2024)"));
    EXPECT_EQ(d.SonDegisiklikler()->topLevelItem(0)->child(0)->text(0), QStringLiteral("Yeni rapor"));
    l = eski;
}
