/*
 * Lists districts with their cities, lets a caller pick one and maintains the list. Execute clears
 * ililceaktar, filters through Ara and shows the list; Secildi stores the chosen text. Unlike the
 * tax-office list, it registers its single search criterion by hand, so Ara has to set both
 * parameters of that criterion itself. Adding and editing use the shared district card, and
 * deletion and seeding work on the company database.
 */
#include "modules/accounts/screens/Form_ililce.h"

#include "core/lib/KitaplikOturum.h"
#include "core/lib/MurvaCevirmeler.h"
#include "core/schema/FirmaTohumlari.h"
#include "modules/accounts/IlceVergiDaireleri.h"
#include "modules/accounts/screens/Form_ililceDetay.h"
#include "ui/framework/BazKartFormu.h"

using namespace MurvaExpress;

namespace {

constexpr TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {.Alan = "ILILCE",
     .Baslik = u"İlçe / İl",
     .Genislik = 300,
     .Toplam = skCount,
     .ToplamBicimi = "# Adet Kayıt"},
};

} // namespace

TGenel_ililce_Sanal::TGenel_ililce_Sanal(QWidget* parent)
    : TBazListeFormu(QStringLiteral("ILILCE"), QStringLiteral("grIlilce"), parent) {
    setObjectName(QStringLiteral("Genel_ililce_Sanal"));
    setWindowTitle(QStringLiteral("TÜRKİYE İLÇELERİ"));
    SutunlariKur(kSutunlar);
    // The criterion matches the text anywhere in ILILCE. The names ARANAN and ARANAN_ONAY must
    // stay the same as those used in Ara.
    KriterEkle(QStringLiteral("ILILCE"), MurvaDB::kkContaining, QStringLiteral("ARANAN"),
               QStringLiteral("ARANAN_ONAY"));
    SecimListesi = true;
    KomutlariKur({{lkTamam},
                  {lkDuzelt, [this] { IlceDuzelt(); }},
                  {lkEkle, [this] { IlceEkle(); }},
                  {lkSil, [this] { IlceSil(); }},
                  {lkIptal}});
    SagTikKomutu(QStringLiteral("ililceleriolustur"), QStringLiteral("İl-İlçeleri Oluştur"),
                 [this] { IlceleriOlustur(); });
    resize(420, 460);
}

void TGenel_ililce_Sanal::Ara(const QString& Aranan) {
    // Blanks are trimmed first, then at most 35 characters are kept: a text of 40 characters is
    // searched by its first 35.
    const QString metin = MurvaCevirmeler::MetniBuyut(Aranan.trimmed()).left(35);
    Baglanti()->StringParametresi(QStringLiteral("ARANAN"), metin);
    // An empty text turns the criterion off, so the whole list appears. Both parameters are set on
    // every search, because this shared form would otherwise keep the values of the previous one.
    Baglanti()->Parametre(QStringLiteral("ARANAN_ONAY"))->SetAsBoolean(!metin.isEmpty());
    Hazirla();
}

bool TGenel_ililce_Sanal::Execute(const QString& Aranan) {
    ililceaktar.clear();
    Ara(Aranan);
    return Goster();
}

void TGenel_ililce_Sanal::Secildi(int Kayit) {
    // A negative index means no choice was made; otherwise the text comes from the focused row,
    // not from the row number passed in.
    ililceaktar = Kayit >= 0 ? OdakDegeri(QStringLiteral("ILILCE")).toString() : QString();
}

bool TGenel_ililce_Sanal::IlceEkle() {
    return KartlaEkle(*Genel_ililceDetay_SanalOrnegi());
}

bool TGenel_ililce_Sanal::IlceDuzelt() {
    return KartlaDuzelt(*Genel_ililceDetay_SanalOrnegi());
}

bool TGenel_ililce_Sanal::IlceSil() {
    // Tested before the question is asked, because the deletion function dereferences the database
    // directly.
    if (!Kitaplik::Oturum().FirmaVeritabani) return false;
    return OnayliSil(OdakDegeri(QStringLiteral("ILILCE")).toString() +
                         QStringLiteral(" \nİl-İlçe Tanımı silinecektir. Onaylıyormusunuz ?"),
                     QStringLiteral("SİL"), Kitaplik::mrTehlike,
                     [](int ID) { IlceVergiDaireleri::IlceSil(*Kitaplik::Oturum().FirmaVeritabani, ID); });
}

void TGenel_ililce_Sanal::IlceleriOlustur() {
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    FirmaTohumlari::IlceTanimlariOlustur(*Kitaplik::Oturum().FirmaVeritabani);
    // Queries the list again so that the districts just created appear.
    Hazirla();
}

TGenel_ililce_Sanal* Genel_ililce_SanalOrnegi() {
    static TGenel_ililce_Sanal* liste = new TGenel_ililce_Sanal;
    return liste;
}
