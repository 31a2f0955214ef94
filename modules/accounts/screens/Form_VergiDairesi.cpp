/*
 * Lists the tax offices, lets a caller pick one by name and maintains the table behind the list.
 * Execute clears the old choice, searches through Ara and shows the list, and Secildi stores the
 * chosen name. Adding and editing open the shared detail card, while deleting and creating the
 * built-in offices go directly to the company database and need one to be open.
 */
#include "modules/accounts/screens/Form_VergiDairesi.h"

#include "core/lib/KitaplikOturum.h"
#include "core/lib/MurvaCevirmeler.h"
#include "core/schema/FirmaTohumlari.h"
#include "modules/accounts/IlceVergiDaireleri.h"
#include "modules/accounts/screens/Form_VergiDairesiDetay.h"
#include "ui/framework/BazKartFormu.h"

using namespace MurvaExpress;

namespace {

constexpr TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {.Alan = "KODU", .Baslik = u"Kodu", .Toplam = skCount, .ToplamBicimi = "# Adet"},
    {"VD_ADI", u"Vergi Dairesi Adı", "String", true, false, 260},
    {"IL", u"İL"},
};

} // namespace

TGenel_VergiDairesi_Sanal::TGenel_VergiDairesi_Sanal(QWidget* parent)
    : TBazListeFormu(QStringLiteral("VERGI_DAIRELERI"), QStringLiteral("grVergiDairesi"), parent) {
    setObjectName(QStringLiteral("Genel_VergiDairesi_Sanal"));
    setWindowTitle(QStringLiteral("VERGİ DAİRESİ LİSTESİ"));
    SutunlariKur(kSutunlar);
    // Name, code and city have separate parameters, each with its own ONAY switch, although Ara
    // supplies one text for them.
    AramaAlanlari({{"VD_ADI", "ARANAN", "ARANAN_ONAY"},
                   {"KODU", "ARANAN_KODU", "ARANAN_KODU_ONAY", 6},
                   {"IL", "ARANAN_IL", "ARANAN_IL_ONAY", 13}});
    SecimListesi = true;
    // lkTamam and lkIptal are given no handler and are left to the base class. The other three
    // call this form's methods, whose bool results are not needed here.
    KomutlariKur({{lkTamam},
                  {lkDuzelt, [this] { VergiDairesiDuzelt(); }},
                  {lkEkle, [this] { VergiDairesiEkle(); }},
                  {lkSil, [this] { VergiDairesiSil(); }},
                  {lkIptal}});
    SagTikKomutu(QStringLiteral("vergidaireleriniolustur"), QStringLiteral("Vergi Dairelerini Oluştur"),
                 [this] { VergiDaireleriniOlustur(); });
    resize(420, 460);
}

void TGenel_VergiDairesi_Sanal::Ara(const QString& Aranan) {
    // Trimming comes before the cut, so leading blanks do not use up the 50 characters: three
    // blanks and 50 letters still search for all 50 letters.
    const QString metin = MurvaCevirmeler::MetniBuyut(Aranan.trimmed()).left(50);
    AramaAyarla(metin);
    Hazirla();
}

bool TGenel_VergiDairesi_Sanal::Execute(const QString& Aranan) {
    VergiDairesiAdi.clear();
    Ara(Aranan);
    return Goster();
}

// Reads the name from the focused row; a negative index means nothing was chosen and empties the
// member.
void TGenel_VergiDairesi_Sanal::Secildi(int Kayit) {
    VergiDairesiAdi = Kayit >= 0 ? OdakDegeri(QStringLiteral("VD_ADI")).toString() : QString();
}

bool TGenel_VergiDairesi_Sanal::VergiDairesiEkle() {
    return KartlaEkle(*Genel_VergiDairesiDetay_SanalOrnegi());
}

bool TGenel_VergiDairesi_Sanal::VergiDairesiDuzelt() {
    return KartlaDuzelt(*Genel_VergiDairesiDetay_SanalOrnegi());
}

bool TGenel_VergiDairesi_Sanal::VergiDairesiSil() {
    // The lambda below dereferences the session's database without a check of its own, so this
    // test has to come first. It also spares the user a confirmation that could lead nowhere.
    if (!Kitaplik::Oturum().FirmaVeritabani) return false;
    // The question names the office in the focused row, and the deletion itself is handed over as
    // a function that receives the record's ID.
    return OnayliSil(OdakDegeri(QStringLiteral("VD_ADI")).toString() +
                         QStringLiteral(" \nVergi Dairesi Tanımı silinecektir. Onaylıyormusunuz ?"),
                     QStringLiteral("SİL"), Kitaplik::mrTehlike, [](int ID) {
                         IlceVergiDaireleri::VergiDairesiSil(*Kitaplik::Oturum().FirmaVeritabani, ID);
                     });
}

void TGenel_VergiDairesi_Sanal::VergiDaireleriniOlustur() {
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    FirmaTohumlari::VergiDairesiListesiOlustur(*Kitaplik::Oturum().FirmaVeritabani);
    // The seeding writes to the database behind the grid's back, so the list is queried again to
    // show the new offices.
    Hazirla();
}

TGenel_VergiDairesi_Sanal* Genel_VergiDairesi_SanalOrnegi() {
    // Created on first use and kept for the whole run. VergiDairesiAdi therefore survives between
    // calls until Execute clears it.
    static TGenel_VergiDairesi_Sanal* liste = new TGenel_VergiDairesi_Sanal;
    return liste;
}
