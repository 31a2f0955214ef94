#include "modules/finance/screens/Frame_BankaDekontlari.h"

#include "platform/ui/LayoutControl.h"

using G = Dekontlar::TDekontGirdisi;

namespace {
// The giving or the credit account: another one makes the description anew.
constexpr TDekontAlani KarsiBanka(const char16_t* Baslik) {
    return KodSatiri("aBankaCikis", Baslik, dlBanka, &G::KarsiBankaKodu, &G::KarsiBankaAdi, true);
}
constexpr TDekontAlani kGelir =
    KodSatiri("aGelirKodu", u"Gelir Hesabı", dlGelir, &G::GelirKodu, &G::GelirAdi);
constexpr TDekontAlani kGider =
    KodSatiri("aGiderKodu", u"Gider Hesabı", dlGider, &G::GiderKodu, &G::GiderAdi);
// Beside a charge the expense account is the charge's.
constexpr TDekontAlani kMasrafGideri =
    KodSatiri("aGiderKodu", u"Gider Hesabı ", dlGider, &G::GiderKodu, &G::GiderAdi);
constexpr TDekontAlani kMasraf = TutarSatiri("aGiderTutari", u"Gider Tutarı", &G::GiderTutari);

constexpr TDekontAlani kNakitYatan[] = {TutarSatiri("aTutar", u"Yatırılan Tutar")};
constexpr TDekontAlani kCekilen[] = {TutarSatiri("aTutar", u"Çekilen Tutar ")};
constexpr TDekontAlani kGelenHavale[] = {TutarSatiri("aTutar", u"Havale/EFT Tutarı ")};
constexpr TDekontAlani kGidenHavale[] = {TutarSatiri("aTutar", u"Tutar"), kMasrafGideri, kMasraf};
constexpr TDekontAlani kGelirFisi[] = {kGelir, TutarSatiri("aTutar", u"Gelir Tutarı")};
constexpr TDekontAlani kGiderFisi[] = {TutarSatiri("aTutar", u"Gider Tutarı"), kGider};
constexpr TDekontAlani kVirman[] = {KarsiBanka(u"Giden Banka Hesabı"),
                                    TutarSatiri("aTutar", u"Virman Tutarı "), kMasrafGideri, kMasraf};
constexpr TDekontAlani kKredi[] = {KarsiBanka(u"Kredi Hesabı"), TutarSatiri("aTutar", u"Kredi Tutarı")};
} // namespace

TBankaDekontu::TBankaDekontu(std::span<const TDekontAlani> Alanlar, QWidget* parent)
    : TBazIslemGenel(parent) {
    UyeAlanlariniKur(Alanlar);
    aGelirKodu = KodEditoru("aGelirKodu");
    aGelirAdi = AdEtiketi("aGelirKodu");
    aGiderKodu = KodEditoru("aGiderKodu");
    aGiderAdi = AdEtiketi("aGiderKodu");
    aBankaCikis = KodEditoru("aBankaCikis");
    aBankaCikisAdi = AdEtiketi("aBankaCikis");
    aGiderTutari = TutarEditoru("aGiderTutari");
}

TBazIslemGenel_BankaNakitYatan::TBazIslemGenel_BankaNakitYatan(QWidget* parent)
    : TBankaDekontu(kNakitYatan, parent) {
    UyeAyarla(ikBankaNakitYatan, QStringLiteral("BANKA NAKİT YATAN"), QStringLiteral("Banka Nakit Yatan"),
              QStringLiteral("Yatan"), false, true, true);
}

TBazIslemGenel_BankaCekilen::TBazIslemGenel_BankaCekilen(QWidget* parent) : TBankaDekontu(kCekilen, parent) {
    UyeAyarla(ikBankaNakitCekilen, QStringLiteral("BANKA NAKİT ÇEKİLEN"),
              QStringLiteral("Banka Nakit Çekilen"), QStringLiteral("Nakit Çekilen"), false, true, true);
}

TBazIslemGenel_BankaGelenHavale::TBazIslemGenel_BankaGelenHavale(QWidget* parent)
    : TBankaDekontu(kGelenHavale, parent) {
    UyeAyarla(ikBankaGelenHavale, QStringLiteral("BANKA GELEN HAVALE/EFT"),
              QStringLiteral("Banka Gelen Havale"), QStringLiteral("Banka Gelen Havale/EFT"), true, false,
              true);
}

TBazIslemGenel_BankaGidenHavale::TBazIslemGenel_BankaGidenHavale(QWidget* parent)
    : TBankaDekontu(kGidenHavale, parent) {
    UyeAyarla(ikBankaGidenHavale, QStringLiteral("BANKA GİDEN HAVALE/EFT/K.KARTI"),
              QStringLiteral("Banka Giden Havale"), QStringLiteral("Giden Havale/EFT"), true, false, true);
}

TBazIslemGenel_BankaGelirFisi::TBazIslemGenel_BankaGelirFisi(QWidget* parent)
    : TBankaDekontu(kGelirFisi, parent) {
    UyeAyarla(ikBankaGelir, QStringLiteral("BANKA GELİR/FAİZ TAHAKKUKU"), QStringLiteral("Banka Gelir"),
              QStringLiteral("Banka Gelir"), false, false, true);
}

TBazIslemGenel_BankaGiderFisi::TBazIslemGenel_BankaGiderFisi(QWidget* parent)
    : TBankaDekontu(kGiderFisi, parent) {
    UyeAyarla(ikBankaGider, QStringLiteral("BANKA GİDER/MASRAF TAHAKKUKU"), QStringLiteral("Banka Gider"),
              QStringLiteral("Banka Gider"), false, false, true);
}

TBazIslemGenel_BankaVirman::TBazIslemGenel_BankaVirman(QWidget* parent) : TBankaDekontu(kVirman, parent) {
    if (auto* i = qobject_cast<TdxLayoutItem*>(lgBazBanka->Items(0)))
        i->SetCaption(QStringLiteral("Gelen Banka Hesabı"));
    UyeAyarla(ikBankaVirman, QStringLiteral("BANKA HESAPLARI ARASI VİRMAN"), QStringLiteral("Banka Virman"),
              QStringLiteral("Banka Virman"), false, false, true);
}

TBazIslemGenel_BankaKredi::TBazIslemGenel_BankaKredi(QWidget* parent) : TBankaDekontu(kKredi, parent) {
    UyeAyarla(ikBankaKrediKullanimi, QStringLiteral("BANKA KREDİ KULLANIMI"), QStringLiteral("Banka Kredi"),
              QStringLiteral("Banka Kredi"), false, false, true);
}
