/*
 * Keeps the register of bank names through a pick list and a small entry card. The list fills
 * itself from a query, opens the one shared card for adding and editing, and leaves the chosen
 * short name in BankaKisaAdi for the caller of Execute. The card checks its two fields and leaves
 * the duplicate test and the writing to BankaHesaplari.
 */
#include "modules/finance/screens/Form_Bankalar.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/finance/BankaHesaplari.h"
#include "platform/ui/EditBase.h"

using namespace MurvaExpress;

namespace {

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "BANKA_KISAADI", .Baslik = u"Banka Kısa Adı:", .Bayraklar = abBuyukHarf, .EditorAdi = "aKisaAdi"},
    {.Alan = "BANKA_UNVANI", .Baslik = u"Banka Unvanı :", .EditorAdi = "aUnvani"},
};
// clang-format on

constexpr TListeTanimi kTanim("Bankalar_SecimListesi", u"BANKALAR LİSTESİ", "BANKA_LISTE", "grListe", 520,
                              420, true);

constexpr TListeSutunu kSutunlar[] = {
    {"BANKA_KISAADI", u"Kısa Adı", "String", true, false, 120, nullptr, skCount, "# Adet"},
    {"BANKA_UNVANI", u"Unvanı", "String", true, false, 320},
    // The key last: the keyboard's row moves start on a shown column.
    {"ID", u"ID", "Integer", false},
};

// Can be null when the session has no company database, so the callers here test it before they
// dereference it.
fb::Database* Db() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

} // namespace

TBankalar_DetayFormu::TBankalar_DetayFormu(QWidget* parent)
    : TBazKartFormu(QStringLiteral("BANKA_LISTE"), QStringLiteral("ID"), parent) {
    setObjectName(QStringLiteral("Bankalar_DetayFormu"));
    setWindowTitle(QStringLiteral("BANKA DETAYLARI"));
    AlanlariKur(kAlanlar, QString());
    KayitTuru = ikBankalarListe;
    KodAlani = QStringLiteral("BANKA_KISAADI");
    AdAlani = QStringLiteral("BANKA_UNVANI");
    SetYetkiEkranAdi(QStringLiteral("TBanka_Liste"));
    TamamIptalDugmeleri();
    resize(420, 140);
}

// Alanlar() is not const, hence the cast; the accessor itself alters nothing. The editor is looked
// up by field name, so AlanlariKur must have run first.
TcxCustomEdit* TBankalar_DetayFormu::aKisaAdi() const {
    return const_cast<TBankalar_DetayFormu*>(this)->Alanlar().Editor(QStringLiteral("BANKA_KISAADI"));
}
TcxCustomEdit* TBankalar_DetayFormu::aUnvani() const {
    return const_cast<TBankalar_DetayFormu*>(this)->Alanlar().Editor(QStringLiteral("BANKA_UNVANI"));
}

void TBankalar_DetayFormu::KayitAcildi(bool) {
    IlkOdakAyarla(aKisaAdi());
}

// Both texts are trimmed before the test, so a name of blanks counts as missing. Each refusal
// names the field at fault, and the short name is tested first.
TKayitSonucu TBankalar_DetayFormu::KaydiYaz(const TKartDegerleri& d, bool Kopya) {
    if (!Db()) return TKayitSonucu::Vazgecildi();
    const QString kisa = d.Metin(QStringLiteral("BANKA_KISAADI")).trimmed();
    const QString unvan = d.Metin(QStringLiteral("BANKA_UNVANI")).trimmed();
    if (kisa.isEmpty())
        return TKayitSonucu::Eksik(QStringLiteral("Banka Kısa Adı"), QStringLiteral("BANKA_KISAADI"));
    if (unvan.isEmpty())
        return TKayitSonucu::Eksik(QStringLiteral("Banka Unvanı"), QStringLiteral("BANKA_UNVANI"));
    // A copy goes in with -1 instead of the open record's ID, so the record it was copied from is
    // not the one named for writing.
    int id = Kopya ? -1 : KayitID();
    // The answer baVar means the short name is already taken: the save is refused on that field
    // and the message shows the name in capitals.
    if (BankaHesaplari::BankaAdiKaydet(*Db(), id, kisa, unvan) == BankaHesaplari::baVar)
        return TKayitSonucu::Reddet(
            u'"' + Cevirmeler::BuyukHarfTR(kisa) +
                QStringLiteral("\" İsmili Banka önceden tanımlanmıştır.\nLütfen gerekli "
                               "değişikliği yapınız."),
            QStringLiteral("BANKA_KISAADI"));
    return TKayitSonucu::Kaydedildi(id);
}

// A successful save closes the card at once, with the dialog's accepted result.
void TBankalar_DetayFormu::KayitYapildi(bool) {
    accept();
}

TBankalar_SecimListesi::TBankalar_SecimListesi(QWidget* parent) : TBazListeFormu(kTanim, parent) {
    SutunlariKur(kSutunlar);
    SatirsizSecimIptal = true;
    YetkiEkraniAyarla(QStringLiteral("TBanka_Liste"));
    KomutlariKur(
        {{lkIptal, {}, QStringLiteral("btnIptal")},
         {lkTamam, {}, QStringLiteral("btnTamam")},
         {lkDuzelt, [this] { KartlaDuzelt(*Bankalar_DetayFormuOrnegi()); }, QStringLiteral("btnDuzelt")},
         {lkEkle, [this] { KartlaEkle(*Bankalar_DetayFormuOrnegi()); }, QStringLiteral("btnEkle")},
         {lkSil, [this] { Sil(); }, QStringLiteral("btnSil")}});
    SagTikKomutu(QStringLiteral("BankaListesiOlustur"), QStringLiteral("Banka Listesi Oluştur"),
                 [this] { BankaListesiOlustur(); });
}

// The query has two forms, with and without a search text, and ARANAN is bound only for the first;
// both tests must stay the same. The text is put in capitals because the card's short name field
// carries the upper-case flag. Yenile runs last, once the query and its parameter are set.
void TBankalar_SecimListesi::Doldur(const QString& Aranan) {
    const QString a = Cevirmeler::BuyukHarfTR(Aranan.trimmed());
    SerbestSorgu(BankaHesaplari::BankaAdlariSorgusu(!a.isEmpty()));
    if (!a.isEmpty()) Baglanti()->Parametre(QStringLiteral("ARANAN"))->SetAsVariant(Variant(a));
    Yenile();
}

bool TBankalar_SecimListesi::Execute(const QString& Aranan) {
    // Cleared first, so that a cancelled list does not leave the choice of an earlier call behind.
    BankaKisaAdi.clear();
    Doldur(Aranan);
    return Goster();
}

void TBankalar_SecimListesi::BankaListesiOlustur() {
    if (!Db()) return;
    BankaHesaplari::BankaListesiOlustur(*Db());
    Yenile();
}

// Returns false without asking when there is no database or no focused row. That test also covers
// the dereference inside the callback, which gets the ID of the row to delete.
bool TBankalar_SecimListesi::Sil() {
    if (!Db() || OdakKaydi() < 0) return false;
    const QString ad = Donusumler::VarMetin(OdakDegeri(QStringLiteral("BANKA_KISAADI"))).trimmed();
    // Bank accounts keep the short name as text: a name in use can go.
    return TBazListeFormu::OnayliSil(ad + QStringLiteral(" \nİsimli Banka Silinecektir Onaylıyormusunuz ?"),
                                     QStringLiteral("SİLME ONAYI"), Kitaplik::mrSoru,
                                     [this](int ID) { BankaHesaplari::BankaAdiSil(*Db(), ID); });
}

// A negative row number means nothing was chosen and empties the name.
void TBankalar_SecimListesi::Secildi(int Kayit) {
    BankaKisaAdi =
        Kayit >= 0 ? Donusumler::VarMetin(OdakDegeri(QStringLiteral("BANKA_KISAADI"))).trimmed() : QString();
}

// Made on the first call and kept until the program ends; the add and edit commands of the list
// work on this same card.
TBankalar_DetayFormu* Bankalar_DetayFormuOrnegi() {
    static TBankalar_DetayFormu* kart = new TBankalar_DetayFormu;
    return kart;
}

TBankalar_SecimListesi* Bankalar_SecimListesiOrnegi() {
    return ListeOrnegi<TBankalar_SecimListesi>();
}
