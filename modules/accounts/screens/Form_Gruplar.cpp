/*
 * Lists the groups of one kind, for choosing one or for maintaining them. Execute stores the kind,
 * runs the query through Ara and shows the list; Secildi then leaves the chosen group in GrupKodu,
 * GrupAdi and Hesaplar for the caller. Adding, editing and deleting first pass YetkileriKontrolEt,
 * which looks up the permission belonging to the kind. GrupTuruAcilan links these steps, so Ara
 * has to run before any of them.
 */
#include "modules/accounts/screens/Form_Gruplar.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/MurvaCevirmeler.h"
#include "core/schema/FirmaTohumlari.h"
#include "modules/accounts/GrupTanimlari.h"
#include "modules/accounts/screens/Form_GrupDetay.h"

using namespace MurvaExpress;

namespace {

constexpr TListeTanimi kTanim("Gruplar_Sanal", u"CARİ HESAP GRUPLARI", "GRUPLAR", "grGruplar", 460, 420,
                              true);

constexpr TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {"GRUP_KODU", u"Kodu"},
    {"GRUP_ADI", u"Açıklama", "String", true, false, 260},
};

} // namespace

TGruplar_Sanal::TGruplar_Sanal(QWidget* parent) : TBazListeFormu(kTanim, parent) {
    SutunlariKur(kSutunlar);
    // The kind is a fixed condition of the query, and its value comes from the parameter TUR,
    // which Ara fills.
    KriterEkle(QStringLiteral("GRUP_TURU"), MurvaDB::kkEsit, QStringLiteral("TUR"));
    // The search text reaches the statement only as the value of ARANAN.
    AramaAlanlari({{"GRUP_KODU", "ARANAN", "ARANAN_KODU_ONAY", 30}, {"GRUP_ADI", "ARANAN", "ARANAN_ONAY"}});
    SiralamaEkle(QStringLiteral("GRUP_KODU"));
    KomutlariKur({{lkTamam},
                  {lkEkle, [this] { GrupEkle(); }},
                  {lkDuzelt, [this] { GrupDuzelt(); }},
                  {lkSil, [this] { GrupSil(); }},
                  {lkBul},
                  {lkIptal}});
    SagTikKomutu(QStringLiteral("gruplariolustur"), QStringLiteral("Grupları Oluştur"),
                 [this] { GruplariOlustur(); });
}

void TGruplar_Sanal::Ara(int Tur, const QString& Aranan) {
    GrupTuru = GrupTuruAcilan = Tur;
    setWindowTitle(GrupTanimlari::ListeBasligi(Tur, windowTitle()));
    // The parameter and the search text must be set before Hazirla, which runs the query with
    // them.
    Baglanti()->Parametre(QStringLiteral("TUR"))->SetAsInteger(Tur);
    AramaAyarla(Aranan);
    Hazirla();
}

bool TGruplar_Sanal::Execute(int Tur, const QString& Aranan) {
    Ara(Tur, Aranan);
    return Goster();
}

// The three flags say what is being attempted and affect only the message, not the answer. With
// all of them false the check is silent.
bool TGruplar_Sanal::YetkileriKontrolEt(int Tur, bool sEkle, bool sDuzenle, bool sSil) {
    const QString ad = GrupTanimlari::YetkiAdi(Tur);
    // Before a login nothing is refused, as everywhere; after it a permission without a value is
    // not given.
    if (ad.isEmpty() || !YetkiKontrol::YetkilerYuklendi()) return true;
    // A kind has a single permission, so adding, editing and deleting are allowed or refused
    // together.
    if (Donusumler::VarMantiksal(YetkiKontrol::YetkiDegeri(ad))) return true;
    if (sEkle || sDuzenle || sSil)
        Uyar(GrupTanimlari::YetkisizMetni(sEkle, sDuzenle), QStringLiteral("YETKİ KONTROL"));
    return false;
}

bool TGruplar_Sanal::KartAc(bool Yeni) {
    if (!YetkileriKontrolEt(GrupTuruAcilan, Yeni, !Yeni, false)) return false;
    TGrupDetay_Sanal* kart = GrupDetay_SanalOrnegi();
    // The card picks its sections and the kind it saves from this value, so it is set before
    // KartlaAc.
    kart->GrupTuruAcilan = GrupTuruAcilan;
    return KartlaAc(Yeni, *kart);
}

bool TGruplar_Sanal::GrupSil() {
    // The permission comes first, so a refused user gets the message and never sees the delete
    // question.
    if (!YetkileriKontrolEt(GrupTuruAcilan, false, false, true) || !Kitaplik::Oturum().FirmaVeritabani)
        return false;
    return OnayliSil(OdakDegeri(QStringLiteral("GRUP_ADI")).toString() +
                         QStringLiteral(" \nHesabı silinecektir. Onaylıyormusunuz ?"),
                     QStringLiteral("SİL"), Kitaplik::mrTehlike,
                     [](int ID) { GrupTanimlari::GrupSil(*Kitaplik::Oturum().FirmaVeritabani, ID); });
}

void TGruplar_Sanal::GruplariOlustur() {
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    FirmaTohumlari::GrupOlustur(*Kitaplik::Oturum().FirmaVeritabani);
    // The bank groups are added only while the list shows the bank kind; the call above runs for
    // every kind.
    if (GrupTuruAcilan == GrupTanimlari::gtBanka)
        GrupTanimlari::BankaGruplariniOlustur(*Kitaplik::Oturum().FirmaVeritabani);
    Hazirla();
}

// Clearing first means that a cancelled list, a missing database or a failed read leaves empty
// results, never those of the previous choice.
void TGruplar_Sanal::Secildi(int Kayit) {
    GrupKodu.clear();
    GrupAdi.clear();
    Hesaplar = {};
    if (Kayit < 0 || !Kitaplik::Oturum().FirmaVeritabani) return;
    // The group is read anew by its ID because the grid has no columns for the accounts in
    // Hesaplar.
    if (GrupTanimlari::TGrupKaydi k; GrupTanimlari::GrupOku(*Kitaplik::Oturum().FirmaVeritabani,
                                                            OdakDegeri(QStringLiteral("ID")).toInt(), k))
        std::tie(GrupKodu, GrupAdi, Hesaplar) = std::tie(k.GrupKodu, k.GrupAdi, k.Hesaplar);
}

TGruplar_Sanal* Gruplar_SanalOrnegi() {
    return ListeOrnegi<TGruplar_Sanal>();
}
