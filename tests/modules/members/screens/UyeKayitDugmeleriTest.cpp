// The buttons under the members' record dialogs: the save button runs the dialog's save (a missing
// field told, the dialog left open), the cancel button closes it unsaved.
#include "modules/members/screens/Frame_UyeFaaliyetleri.h"
#include "modules/members/screens/Frame_UyeRaporlari.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/FiltreliCerceve.h"
#include "ui/framework/MurvaFrames.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

using namespace KartTest;

namespace {

QPushButton* Dugme(QDialog& D, QDialogButtonBox::ButtonRole Rol) {
    auto* kutu = D.findChild<QDialogButtonBox*>();
    if (!kutu) return nullptr;
    for (QAbstractButton* b : kutu->buttons())
        if (kutu->buttonRole(b) == Rol) return qobject_cast<QPushButton*>(b);
    return nullptr;
}

// Save with the form empty tells the first missing field and keeps the dialog open; cancel closes it.
void DugmeleriDene(QDialog& D, const QString& Eksik) {
    Mesaj().Mesajlar.clear();
    D.show();
    QPushButton* kaydet = Dugme(D, QDialogButtonBox::AcceptRole);
    QPushButton* iptal = Dugme(D, QDialogButtonBox::RejectRole);
    ASSERT_NE(kaydet, nullptr);
    ASSERT_NE(iptal, nullptr);
    EXPECT_TRUE(kaydet->isDefault());
    kaydet->click();
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].contains(u'"' + Eksik + u'"')) << Mesaj().Mesajlar[0].toStdString();
    EXPECT_TRUE(D.isVisible());
    iptal->click();
    EXPECT_FALSE(D.isVisible());
    EXPECT_EQ(D.result(), QDialog::Rejected);
    Mesaj().Mesajlar.clear();
}

} // namespace

TEST(UyeKayitDugmeleri, ActivityDialogsSaveAndCancelByTheirButtons) {
    TUyeFaaliyetDetay_Sanal faaliyet;
    DugmeleriDene(faaliyet, QStringLiteral("KODU"));
    TUyeFaaliyetDetayGiris_Sanal satir;
    satir.aFaaliyetKodu->clear();
    DugmeleriDene(satir, QStringLiteral("Faaliyet Kodu"));
}

TEST(UyeKayitDugmeleri, BusinessBookEntryOkTellsWhatIsMissingAndCancelClosesIt) {
    TUye_Defter_Isletme defter;
    bool acildi = false;
    QTimer::singleShot(0, [&acildi] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        acildi = true;
        DugmeleriDene(*d, QStringLiteral("Hesap Kodu"));
        if (d->isVisible()) d->reject();
    });
    defter.FrameKontrol1->OnKomutEkle(nullptr);
    EXPECT_TRUE(acildi);
}
