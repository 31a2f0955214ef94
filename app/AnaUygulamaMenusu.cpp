// The main window's application menu and its account page.
#include "app/AnaUygulamaMenusu.h"

#include "app/Ana.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "platform/ui/Backstage.h"
#include "platform/ui/Ribbon.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Kitaplik;

TAnaUygulamaMenusu::TAnaUygulamaMenusu(TAna& Ana) : fAna(Ana) {
    fMenu = new TdxRibbonBackstageView(&fAna);
    fMenu->setObjectName(QStringLiteral("UygulamaMenusu"));
    fAna.Ribbon()->SetApplicationMenu(fMenu);
    fBsHesap = fMenu->AddTab(QStringLiteral("bstabHesap"), QStringLiteral("Hesap"));
    fBsYazdir = fMenu->AddTab(QStringLiteral("bstabYazdir"), QStringLiteral("Yazdır / Gönder"));
    fBsAyarlar = fMenu->AddTab(QStringLiteral("bstabAyarlar"), QStringLiteral("Seçenekler"));
    fBsGuncelle = fMenu->AddTab(QStringLiteral("bstabGuncelle"), QStringLiteral("Yazılım Güncelleme"));
    auto* hesap = new QVBoxLayout(fBsHesap);
    fHesapBilgisi = new QLabel(QStringLiteral("Henüz oturum açılmamış."));
    fHesapBilgisi->setObjectName(QStringLiteral("lblHesapBilgisi"));
    hesap->addWidget(fHesapBilgisi);
    auto* iletisim = new QHBoxLayout;
    iletisim->addWidget(new QLabel(QStringLiteral("İletişim sunucusu :")));
    fIletisimSunucusuDurumu = new QLabel(QStringLiteral("Kapalı"));
    fIletisimSunucusuDurumu->setObjectName(QStringLiteral("lblIletisimSunucusuDurumu"));
    iletisim->addWidget(fIletisimSunucusuDurumu);
    iletisim->addStretch();
    // The labels were added while this row had no parent widget; joining the page's layout is what
    // makes them children of the account page.
    hesap->addLayout(iletisim);
    hesap->addStretch();
    // Chosen before the signal is connected, so this first selection does not reach the handler.
    fMenu->SetActiveTab(fBsHesap);
    // The window is the context object, so the connection lasts as long as the window does. The
    // lambda captures this, which must therefore stay valid for as long as the menu can emit.
    QObject::connect(fMenu, &TdxRibbonBackstageView::ActiveTabChanged, &fAna,
                     [this](TdxRibbonBackstageViewTabSheet* t) { UygulamaMenusuTabChanged(t); });
    fMenu->OnClose = [this] {
        // The hook is looked up at closing time, so it may be filled after the menu is made. It
        // runs whichever tab was on show.
        if (AyarlarKapat) AyarlarKapat();
    };
    QAction* giris = fMenu->AddButton(QStringLiteral("mbGiris"), QStringLiteral("Ana Sayfa"));
    giris->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    QObject::connect(giris, &QAction::triggered, &fAna, [this] {
        // While OnIzlemeSekmesiAcik is set, neither the button nor Ctrl+G opens the home page.
        if (!fAna.OnIzlemeSekmesiAcik) fAna.EkranAc(QStringLiteral("THosgeldin"));
    });
    QAction* cikis = fMenu->AddButton(QStringLiteral("moCikis"), QStringLiteral("Çıkış"));
    // close() sends the window a close event, so the window can still refuse to exit.
    QObject::connect(cikis, &QAction::triggered, &fAna, [this] { fAna.close(); });
}

void TAnaUygulamaMenusu::UygulamaMenusuTabChanged(TdxRibbonBackstageViewTabSheet* Sekme) {
    // The hook runs again at each change to its tab, not just the first. With the hook unset, or
    // on the account and print tabs, nothing happens.
    if (Sekme == fBsGuncelle && GuncellemeCalistir)
        GuncellemeCalistir(1);
    else if (Sekme == fBsAyarlar && AyarlarCalistir)
        AyarlarCalistir(1);
}

void TAnaUygulamaMenusu::IletisimSunucusuAcik(bool Acik) {
    fIletisimSunucusuDurumu->setText(Acik ? QStringLiteral("Açık") : QStringLiteral("Kapalı"));
}

void TAnaUygulamaMenusu::HesapBilgisiniGoster() {
    const auto& d = CalismaDegerleri();
    // AktifKullanici is dereferenced below, so an open database alone is not enough. The label is
    // not refreshed by itself; call this again after a login or logout.
    if (fAna.Veritabani().Connected() && MurvaDB::AktifKullanici) {
        const auto& k = *MurvaDB::AktifKullanici;
        // Passing the four texts in one arg() call fills all the places at once, so a "%1" inside
        // a name or path is not replaced in turn.
        fHesapBilgisi->setText(QStringLiteral("Kullanıcı Kodu : %1\nAdı Soyadı : %2\nVeritabanı : %3\n"
                                              "Veritabanı Dosyası : %4")
                                   .arg(k.KullaniciKodu, k.AdiSoyadi, k.VeriTabaniAdi, k.VeriTabani));
    } else {
        fHesapBilgisi->setText(QStringLiteral("Henüz oturum açılmamış."));
    }
    Q_UNUSED(d);
}
