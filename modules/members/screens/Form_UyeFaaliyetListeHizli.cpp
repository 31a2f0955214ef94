/*
 * Lets the user pick an activity from a searchable list and maintain activities in the same
 * window. Execute clears the last choice, fills the list through ListeDoldur and shows it; Secildi
 * leaves the chosen code in FaaliyetKodu for the caller. Adding and editing go through the shared
 * activity card, opened with -1 for a new row or with the focused row's ID.
 */
#include "modules/members/screens/Form_UyeFaaliyetListeHizli.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/members/UyeFaaliyetleri.h"
#include "modules/members/screens/Frame_UyeFaaliyetleri.h"
#include "ui/framework/BazKartFormu.h"

using namespace MurvaExpress;

namespace {

constexpr TListeTanimi kTanim{
    "TUyeFaaliyetListeHizli", u"FAALİYETLER LİSTESİ", "UYEFAALIYET", "grListe", 760, 480, true};

constexpr TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {"KODU", u"Faaliyet Kodu", "String", true, false, 100},
    {"KONUSU", u"Faaliyet Konusu", "String", true, false, 220},
    {"DETAYLARI", u"Faaliyet Detayları", "String", false},
    {"BASLAMA", u"Başlama Zamanı", "DateTime"},
    {"BITIS", u"Bitiş Zamanı", "DateTime"},
    {"ORGANIZATOR", u"Organizatör", "String", false},
    {"KATILACAK_GRUP", u"Katılacak Grup", "String", false},
    {"BUTCESI", u"Bütçesi", "Currency"},
};

fb::Database* Vt() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

} // namespace

TUyeFaaliyetListeHizli_Sanal::TUyeFaaliyetListeHizli_Sanal(QWidget* parent) : TBazListeFormu(kTanim, parent) {
    SutunlariKur(kSutunlar);
    AltToplam(QStringLiteral("KODU"), skCount, QStringLiteral("# Adet"));
    AltToplam(QStringLiteral("BUTCESI"), skSum, QStringLiteral("#,##0.00"));
    SecimListesi = true;
    SatirsizSecimIptal = true;
    KomutlariKur({{lkTamam},
                  {lkIptal},
                  {lkDuzelt, [this] { FaaliyetDuzelt(); }},
                  {lkEkle, [this] { FaaliyetEkle(); }},
                  {lkSil, [this] { Sil(); }}});
}

void TUyeFaaliyetListeHizli_Sanal::ListeDoldur(const QString& Aranan) {
    // FaaliyetEkle passes fAranan in here again, so the conversion must leave a text it has
    // already converted unchanged.
    fAranan = Donusumler::BuyukHarfTR(Aranan.trimmed());
    SerbestSorgu(UyeFaaliyetleri::SecimSorgusu(!fAranan.isEmpty()));
    // The query is requested with or without a search by the same test, so the parameter is set
    // just when there is text, and before Yenile.
    if (!fAranan.isEmpty())
        Baglanti()->Parametre(QStringLiteral("ARANAN"))->SetAsVariant(Variant(fAranan.left(70)));
    Yenile();
}

bool TUyeFaaliyetListeHizli_Sanal::Execute(const QString& Aranan) {
    FaaliyetKodu.clear();
    ListeDoldur(Aranan);
    return Goster();
}

bool TUyeFaaliyetListeHizli_Sanal::FaaliyetEkle() {
    if (!UyeFaaliyetDetay_SanalOrnegi()->Ac(-1)) return false;
    ListeDoldur(fAranan);
    return true;
}

// A negative index means that no row is focused, and the card is not opened.
bool TUyeFaaliyetListeHizli_Sanal::FaaliyetDuzelt() {
    if (Grid()->FocusedRecordIndex() < 0) return false;
    if (!UyeFaaliyetDetay_SanalOrnegi()->Ac(OdakDegeri(QStringLiteral("ID")).toInt())) return false;
    Yenile();
    return true;
}

// Vt() is tested here because the callback given to OnayliSil dereferences it without a test of
// its own.
bool TUyeFaaliyetListeHizli_Sanal::Sil() {
    if (Grid()->FocusedRecordIndex() < 0 || !Vt()) return false;
    return OnayliSil(OdakDegeri(QStringLiteral("KODU")).toString().trimmed() +
                         QStringLiteral(" \rKonulu Faaliyet silinecektir. Onaylıyormusunuz ?"),
                     QStringLiteral("SİL"), Kitaplik::mrDikkat1,
                     [](int ID) { UyeFaaliyetleri::Sil(*Vt(), ID); });
}

void TUyeFaaliyetListeHizli_Sanal::Secildi(int Kayit) {
    FaaliyetKodu = Kayit >= 0 ? OdakDegeri(QStringLiteral("KODU")).toString().trimmed() : QString();
}

// One instance serves all callers and has no parent; its FaaliyetKodu stays readable after the
// window closes, until the next Execute.
TUyeFaaliyetListeHizli_Sanal* UyeFaaliyetListeHizli_SanalOrnegi() {
    static auto* l = new TUyeFaaliyetListeHizli_Sanal;
    return l;
}
