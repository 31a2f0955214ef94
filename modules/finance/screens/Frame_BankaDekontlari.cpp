/*
 * Describes the bank vouchers as data and builds them all with one class. Each row of kTurler
 * joins a field list with a voucher kind and its titles; BankaDekontlari turns each row into a
 * screen entry that passes its kind to the TBankaDekontu constructor. The constructor creates the
 * declared fields and then fetches the editors by name, so the names in the field lists and in the
 * constructor must agree.
 */
#include "modules/finance/screens/Frame_BankaDekontlari.h"

#include "platform/ui/LayoutControl.h"

using G = Dekontlar::TDekontGirdisi;

namespace {
// The giving or the credit account: another one makes the description anew.
constexpr TDekontAlani KarsiBanka(const char16_t* Baslik) {
    // The editor name is the same for the giving account and the credit account; only the caption
    // differs, so both arrive in aBankaCikis.
    return KodSatiri("aBankaCikis", Baslik, dlBanka, &G::KarsiBankaKodu, &G::KarsiBankaAdi, true);
}
constexpr TDekontAlani kGelir =
    KodSatiri("aGelirKodu", u"Gelir Hesabı", dlGelir, &G::GelirKodu, &G::GelirAdi);
// Shares its editor name and its target members with kMasrafGideri, so a kind may list one of the
// two, not both.
constexpr TDekontAlani kGider =
    KodSatiri("aGiderKodu", u"Gider Hesabı", dlGider, &G::GiderKodu, &G::GiderAdi);
// Beside a charge the expense account is the charge's.
constexpr TDekontAlani kMasrafGideri =
    KodSatiri("aGiderKodu", u"Gider Hesabı ", dlGider, &G::GiderKodu, &G::GiderAdi);
// The charge has its own amount beside aTutar: a transfer of 1,000 with a charge of 5 keeps the
// two values in separate fields.
constexpr TDekontAlani kMasraf = TutarSatiri("aGiderTutari", u"Gider Tutarı", &G::GiderTutari);

// From here on, one list of fields for each kind. The lists have static storage, so the kinds in
// kTurler can refer to them.
constexpr TDekontAlani kNakitYatan[] = {TutarSatiri("aTutar", u"Yatırılan Tutar")};
constexpr TDekontAlani kCekilen[] = {TutarSatiri("aTutar", u"Çekilen Tutar ")};
constexpr TDekontAlani kGelenHavale[] = {TutarSatiri("aTutar", u"Havale/EFT Tutarı ")};
constexpr TDekontAlani kGidenHavale[] = {TutarSatiri("aTutar", u"Tutar"), kMasrafGideri, kMasraf};
constexpr TDekontAlani kGelirFisi[] = {kGelir, TutarSatiri("aTutar", u"Gelir Tutarı")};
constexpr TDekontAlani kGiderFisi[] = {TutarSatiri("aTutar", u"Gider Tutarı"), kGider};
constexpr TDekontAlani kVirman[] = {KarsiBanka(u"Giden Banka Hesabı"),
                                    TutarSatiri("aTutar", u"Virman Tutarı "), kMasrafGideri, kMasraf};
constexpr TDekontAlani kKredi[] = {KarsiBanka(u"Kredi Hesabı"), TutarSatiri("aTutar", u"Kredi Tutarı")};
// The order is part of the contract: BankaDekontlari picks the rows by index, so a kind inserted
// in the middle shifts the screens after it.
constexpr TDekontTuru kTurler[] = {
    {kNakitYatan, ikBankaNakitYatan, u"BANKA NAKİT YATAN", u"Banka Nakit Yatan", u"Yatan", false, true, true},
    {kCekilen, ikBankaNakitCekilen, u"BANKA NAKİT ÇEKİLEN", u"Banka Nakit Çekilen", u"Nakit Çekilen", false,
     true, true},
    {kGelenHavale, ikBankaGelenHavale, u"BANKA GELEN HAVALE/EFT", u"Banka Gelen Havale",
     u"Banka Gelen Havale/EFT", true, false, true},
    {kGidenHavale, ikBankaGidenHavale, u"BANKA GİDEN HAVALE/EFT/K.KARTI", u"Banka Giden Havale",
     u"Giden Havale/EFT", true, false, true},
    {kGelirFisi, ikBankaGelir, u"BANKA GELİR/FAİZ TAHAKKUKU", u"Banka Gelir", u"Banka Gelir", false, false,
     true},
    {kGiderFisi, ikBankaGider, u"BANKA GİDER/MASRAF TAHAKKUKU", u"Banka Gider", u"Banka Gider", false, false,
     true},
    {kVirman, ikBankaVirman, u"BANKA HESAPLARI ARASI VİRMAN", u"Banka Virman", u"Banka Virman", false, false,
     true, u"Gelen Banka Hesabı"},
    {kKredi, ikBankaKrediKullanimi, u"BANKA KREDİ KULLANIMI", u"Banka Kredi", u"Banka Kredi", false, false,
     true},
};
} // namespace

TBankaDekontu::TBankaDekontu(const TSatirAdi& Satir, const TDekontTuru* Tur, QWidget* parent)
    : TBazIslemGenel(Satir, parent) {
    // The declared fields have to exist before the lookups below. Not every kind declares each of
    // these names; the cash deposit, for example, has nothing but aTutar.
    UyeAlanlariniKur(Tur->Alanlar);
    KodAlani("aGelirKodu", aGelirKodu, aGelirAdi);
    KodAlani("aGiderKodu", aGiderKodu, aGiderAdi);
    KodAlani("aBankaCikis", aBankaCikis, aBankaCikisAdi);
    aGiderTutari = TutarEditoru("aGiderTutari");
    TuruAyarla(*Tur);
}

std::span<const TFrameSinifi> BankaDekontlari() {
    // Static because the returned span points into this array, which has to outlive the call.
    static const TFrameSinifi satirlar[] = {
        EkranSatiri<TBankaDekontu>("TBazIslemGenel_BankaNakitYatan", &kTurler[0]),
        EkranSatiri<TBankaDekontu>("TBazIslemGenel_BankaCekilen", &kTurler[1]),
        EkranSatiri<TBankaDekontu>("TBazIslemGenel_BankaGelenHavale", &kTurler[2]),
        EkranSatiri<TBankaDekontu>("TBazIslemGenel_BankaGidenHavale", &kTurler[3]),
        EkranSatiri<TBankaDekontu>("TBazIslemGenel_BankaGelirFisi", &kTurler[4]),
        EkranSatiri<TBankaDekontu>("TBazIslemGenel_BankaGiderFisi", &kTurler[5]),
        EkranSatiri<TBankaDekontu>("TBazIslemGenel_BankaVirman", &kTurler[6]),
        EkranSatiri<TBankaDekontu>("TBazIslemGenel_BankaKredi", &kTurler[7]),
    };
    return satirlar;
}
