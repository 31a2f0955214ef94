#include "modules/finance/screens/Frame_BankaDekontlari.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/ui/Editors.h"
#include "platform/ui/LayoutControl.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"

using namespace MurvaExpress;

TBankaDekontu::TBankaDekontu(const TAlanlar& A, QWidget* parent) : TBazIslemGenel(parent) {
    if (A.KarsiBanka) {
        aBankaCikis =
            KodAlani(QString::fromUtf16(A.KarsiBankaBasligi), QStringLiteral("aBankaCikis"), aBankaCikisAdi);
        aBankaCikis->OnExit = [this](KodGirisi::TvxKodEdit*) { BankaCikisDogrula(); };
        aBankaCikis->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
            KodGirisi::BankaKoduListedenSec(aBankaCikis, aBankaCikisAdi, BankaCikisKaydi);
            BankaCikisDogrula();
        };
    }
    if (A.Gelir) {
        aGelirKodu = KodAlani(QStringLiteral("Gelir Hesabı"), QStringLiteral("aGelirKodu"), aGelirAdi);
        aGelirKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
            GelirKoduDogrula(aGelirKodu, aGelirAdi, GelirHesaplari);
        };
        aGelirKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
            KodGirisi::GelirKoduListedenSec(aGelirKodu, aGelirAdi, GelirHesaplari);
        };
    }
    TutarAlani(QString::fromUtf16(A.TutarBasligi));
    if (A.Gider) {
        aGiderKodu = KodAlani(A.Masraf ? QStringLiteral("Gider Hesabı ") : QStringLiteral("Gider Hesabı"),
                              QStringLiteral("aGiderKodu"), aGiderAdi);
        aGiderKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
            GiderKoduDogrula(aGiderKodu, aGiderAdi, GiderHesaplari);
        };
        aGiderKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
            KodGirisi::GiderKoduListedenSec(aGiderKodu, aGiderAdi, GiderHesaplari);
        };
    }
    if (A.Masraf) aGiderTutari = TutarAlani(QStringLiteral("Gider Tutarı"), QStringLiteral("aGiderTutari"));
}

void TBankaDekontu::BankaCikisDogrula() {
    KodGirisi::BankaKoduKontrolEt(aBankaCikis, aBankaCikisAdi, BankaCikisKaydi);
    BankaCikisKaydi = Kitaplik::TBankaKaydi();
    const QString kod = aBankaCikis->EditText().trimmed();
    if (!kod.isEmpty()) Kitaplik::BankaKaydiOku(Variant(kod), 0, BankaCikisKaydi);
    if (kod != OncekiBankaCikis) FrameKontrol1->AciklamaDegisti();
    OncekiBankaCikis = kod;
}

void TBankaDekontu::UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const {
    if (aGelirKodu) {
        G.GelirKodu = aGelirKodu->EditText().trimmed();
        G.GelirAdi = aGelirAdi->Caption();
    }
    if (aGiderKodu) {
        G.GiderKodu = aGiderKodu->EditText().trimmed();
        G.GiderAdi = aGiderAdi->Caption();
    }
    if (aBankaCikis) {
        G.KarsiBankaKodu = aBankaCikis->EditText().trimmed();
        G.KarsiBankaAdi = aBankaCikisAdi->Caption();
    }
    if (aGiderTutari) G.GiderTutari = Donusumler::VarParaDef(aGiderTutari->EditValue());
}

void TBankaDekontu::UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& G) {
    if (aGelirKodu) {
        aGelirKodu->SetEditValue(Variant(G.GelirKodu));
        aGelirAdi->SetCaption(Kitaplik::GelirKaydiOku(Variant(G.GelirKodu), 0, GelirHesaplari)
                                  ? GelirHesaplari.ADI
                                  : QString());
    }
    if (aGiderKodu) {
        aGiderKodu->SetEditValue(Variant(G.GiderKodu));
        aGiderAdi->SetCaption(Kitaplik::GiderKaydiOku(Variant(G.GiderKodu), 0, GiderHesaplari)
                                  ? GiderHesaplari.ADI
                                  : QString());
    }
    if (aBankaCikis) {
        aBankaCikis->SetEditValue(Variant(G.KarsiBankaKodu));
        const bool var = Kitaplik::BankaKaydiOku(Variant(G.KarsiBankaKodu), 0, BankaCikisKaydi);
        aBankaCikisAdi->SetCaption(var ? (BankaCikisKaydi.Rumuz + u' ' + BankaCikisKaydi.Adi).trimmed()
                                       : QString());
        OncekiBankaCikis = G.KarsiBankaKodu;
    }
    if (aGiderTutari) aGiderTutari->SetEditValue(Variant(G.GiderTutari));
}

void TBankaDekontu::UyeAlanlariniTemizle() {
    for (KodGirisi::TvxKodEdit* e : {aGelirKodu, aGiderKodu, aBankaCikis})
        if (e) e->SetEditValue(Variant::null());
    for (TcxLabel* l : {aGelirAdi, aGiderAdi, aBankaCikisAdi})
        if (l) l->SetCaption(QString());
    if (aGiderTutari) aGiderTutari->SetEditValue(Variant(Currency()));
    GelirHesaplari = Kitaplik::TGelirHesaplari();
    GiderHesaplari = Kitaplik::TGiderHesaplari();
    BankaCikisKaydi = Kitaplik::TBankaKaydi();
    OncekiBankaCikis.clear();
}

TBazIslemGenel_BankaNakitYatan::TBazIslemGenel_BankaNakitYatan(QWidget* parent)
    : TBankaDekontu({.TutarBasligi = u"Yatırılan Tutar"}, parent) {
    UyeAyarla(ikBankaNakitYatan, QStringLiteral("BANKA NAKİT YATAN"), QStringLiteral("Banka Nakit Yatan"),
              QStringLiteral("Yatan"), false, true, true);
}

TBazIslemGenel_BankaCekilen::TBazIslemGenel_BankaCekilen(QWidget* parent)
    : TBankaDekontu({.TutarBasligi = u"Çekilen Tutar "}, parent) {
    UyeAyarla(ikBankaNakitCekilen, QStringLiteral("BANKA NAKİT ÇEKİLEN"),
              QStringLiteral("Banka Nakit Çekilen"), QStringLiteral("Nakit Çekilen"), false, true, true);
}

TBazIslemGenel_BankaGelenHavale::TBazIslemGenel_BankaGelenHavale(QWidget* parent)
    : TBankaDekontu({.TutarBasligi = u"Havale/EFT Tutarı "}, parent) {
    UyeAyarla(ikBankaGelenHavale, QStringLiteral("BANKA GELEN HAVALE/EFT"),
              QStringLiteral("Banka Gelen Havale"), QStringLiteral("Banka Gelen Havale/EFT"), true, false,
              true);
}

TBazIslemGenel_BankaGidenHavale::TBazIslemGenel_BankaGidenHavale(QWidget* parent)
    : TBankaDekontu({.Gider = true, .Masraf = true, .TutarBasligi = u"Tutar"}, parent) {
    UyeAyarla(ikBankaGidenHavale, QStringLiteral("BANKA GİDEN HAVALE/EFT/K.KARTI"),
              QStringLiteral("Banka Giden Havale"), QStringLiteral("Giden Havale/EFT"), true, false, true);
}

TBazIslemGenel_BankaGelirFisi::TBazIslemGenel_BankaGelirFisi(QWidget* parent)
    : TBankaDekontu({.Gelir = true, .TutarBasligi = u"Gelir Tutarı"}, parent) {
    UyeAyarla(ikBankaGelir, QStringLiteral("BANKA GELİR/FAİZ TAHAKKUKU"), QStringLiteral("Banka Gelir"),
              QStringLiteral("Banka Gelir"), false, false, true);
}

TBazIslemGenel_BankaGiderFisi::TBazIslemGenel_BankaGiderFisi(QWidget* parent)
    : TBankaDekontu({.Gider = true, .TutarBasligi = u"Gider Tutarı"}, parent) {
    UyeAyarla(ikBankaGider, QStringLiteral("BANKA GİDER/MASRAF TAHAKKUKU"), QStringLiteral("Banka Gider"),
              QStringLiteral("Banka Gider"), false, false, true);
}

TBazIslemGenel_BankaVirman::TBazIslemGenel_BankaVirman(QWidget* parent)
    : TBankaDekontu({.Gider = true,
                     .Masraf = true,
                     .KarsiBanka = true,
                     .KarsiBankaBasligi = u"Giden Banka Hesabı",
                     .TutarBasligi = u"Virman Tutarı "},
                    parent) {
    if (auto* i = qobject_cast<TdxLayoutItem*>(lgBazBanka->Items(0)))
        i->SetCaption(QStringLiteral("Gelen Banka Hesabı"));
    UyeAyarla(ikBankaVirman, QStringLiteral("BANKA HESAPLARI ARASI VİRMAN"), QStringLiteral("Banka Virman"),
              QStringLiteral("Banka Virman"), false, false, true);
}

TBazIslemGenel_BankaKredi::TBazIslemGenel_BankaKredi(QWidget* parent)
    : TBankaDekontu(
          {.KarsiBanka = true, .KarsiBankaBasligi = u"Kredi Hesabı", .TutarBasligi = u"Kredi Tutarı"},
          parent) {
    UyeAyarla(ikBankaKrediKullanimi, QStringLiteral("BANKA KREDİ KULLANIMI"), QStringLiteral("Banka Kredi"),
              QStringLiteral("Banka Kredi"), false, false, true);
}
