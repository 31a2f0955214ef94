/*
 * Offers the open files of one kind for choosing and lets the user add, change and delete them.
 * Execute sets the kind, fills the list through Doldur and shows it; Secildi then leaves the
 * chosen number in DosyaNo. AcilanTip steers the query, the captions, the file card and the
 * deletion alike, so it must be set before any of them runs.
 */
#include "modules/stock/screens/Form_IthalatIhracatListesiHizli.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/stock/IthalatIhracatDosyalari.h"
#include "modules/stock/screens/Form_IthalatIhracatDetay.h"

using namespace MurvaExpress;

namespace {

constexpr TListeTanimi kTanim("IthalatIhracatListesiHizli_Sanal", u"İthalat İhracat Dosyaları Listesi",
                              "ITHALAT_IHRACAT", "grListe", 780, 420, true);

constexpr TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {"TIP", u"Dosya Tipi", "Integer", false},
    {"DOSYA_NO", u"Dosya No", "String", true, false, 140, nullptr, skCount, "# Adet"},
    {"TARIH_ACILIS", u"Açılış Tarihi", "DateTime"},
    {"TARIH_KAPANIS", u"Kapanış Tarihi", "DateTime", false},
    {"CARI_KOD", u"Cari Hesap"},
    {"ACIKLAMA", u"Açıklamalar", "String", true, false, 240},
    {"DURUM", u"Durum", "String", false},
};

QString TurAdi(int Tip) {
    return Tip == 0 ? QStringLiteral("İthalat") : QStringLiteral("İhracat");
}

} // namespace

TIthalatIhracatListesiHizli_Sanal::TIthalatIhracatListesiHizli_Sanal(QWidget* parent)
    : TBazListeFormu(kTanim, parent) {
    SutunlariKur(kSutunlar);
    // Makes confirming without a focused row count as a cancel, which fits Secildi leaving DosyaNo
    // empty for a negative row.
    SatirsizSecimIptal = true;
    KomutlariKur({{lkIptal, {}, QStringLiteral("iptal")},
                  {lkTamam, {}, QStringLiteral("Tamam")},
                  {lkDuzelt, [this] { DosyaDuzelt(); }, QStringLiteral("Duzelt")},
                  {lkEkle, [this] { DosyaEkle(); }, QStringLiteral("Ekle")},
                  {lkSil, [this] { Sil(); }, QStringLiteral("sil")}});
}

// The trimmed text is kept in fAranan, and Execute later reads it from there. A text of spaces
// becomes empty and lists all open files of the kind.
void TIthalatIhracatListesiHizli_Sanal::Doldur(const QString& Aranan) {
    fAranan = Aranan.trimmed();
    // Closed files are never offered.
    SerbestSorgu(IthalatIhracatDosyalari::AcikDosyalarSorgusu(!fAranan.isEmpty()));
    // Parameters are set after the query, since they belong to its text. ARANAN is set only when
    // the query was built with the search condition; the two tests of fAranan must stay alike.
    Baglanti()->Parametre(QStringLiteral("TIP"))->SetAsVariant(Variant(AcilanTip));
    if (!fAranan.isEmpty()) Baglanti()->Parametre(QStringLiteral("ARANAN"))->SetAsVariant(Variant(fAranan));
    Yenile();
}

void TIthalatIhracatListesiHizli_Sanal::Dolduruldu() {
    KayitSayisi = Grid()->RecordCount();
}

// Opens the shared file card for a new file or the focused one. The caption is set on each call,
// because the card still carries the one from its last use.
bool TIthalatIhracatListesiHizli_Sanal::KartAc(bool Yeni) {
    TIthalatIhracatDetay_Sanal* kart = IthalatIhracatDetay_SanalOrnegi();
    const QString tur = AcilanTip == 0 ? QStringLiteral("İTHALAT") : QStringLiteral("İHRACAT");
    kart->setWindowTitle(Yeni ? QStringLiteral("YENİ ") + tur + QStringLiteral(" DOSYASI")
                              : OdakDegeri(QStringLiteral("DOSYA_NO")).toString() + QStringLiteral(" NOLU ") +
                                    tur + QStringLiteral(" DOSYASI DETAYLARI"));
    // Handed over directly, as the card is opened through KartlaAc here and not through its own Ac
    // with the kind.
    kart->AcilanTip = AcilanTip;
    return KartlaAc(Yeni, *kart);
}

bool TIthalatIhracatListesiHizli_Sanal::Execute(int tip, const QString& Aranan) {
    DosyaNo.clear();
    AcilanTip = tip;
    Doldur(Aranan);
    // The list is shown only if BulunamazsaEkle lets it; when that returns false the && skips
    // Goster, and the result is false with DosyaNo still empty.
    return BulunamazsaEkle(fAranan, [this] { return DosyaEkle(); }) && Goster();
}

void TIthalatIhracatListesiHizli_Sanal::Secildi(int Kayit) {
    DosyaNo = Kayit >= 0 ? OdakDegeri(QStringLiteral("DOSYA_NO")).toString() : QString();
}

// The number is read once, before any question, and serves the texts, the usage test and the
// deletion, so all of them speak of the same file.
bool TIthalatIhracatListesiHizli_Sanal::Sil() {
    if (!Kitaplik::Oturum().FirmaVeritabani) return false;
    fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
    SecilenDosyaNo = OdakDegeri(QStringLiteral("DOSYA_NO")).toString();
    const QString tur = TurAdi(AcilanTip);
    const TSilmeOnayi onay{
        .Soru = SecilenDosyaNo + QStringLiteral(" Nolu ") + tur +
                QStringLiteral(" dosyası silinecektir. Onaylıyormusunuz. ?"),
        .KullanimMetni =
            u'"' + SecilenDosyaNo + QStringLiteral("\" nolu ") + tur +
            QStringLiteral(" dosyası işlem görmüştür.\nÖncelikle bu dosyaya ait işlemleri siliniz."),
        .Kullanimda = [&] {
            return IthalatIhracatDosyalari::DosyaKullaniliyor(db, SecilenDosyaNo, AcilanTip);
        }};
    // DosyaSil reports usage again at the moment of deleting, so a file that came into use after
    // the first test counts as not deleted.
    return OnayliSil(onay, [&](int) {
        return IthalatIhracatDosyalari::DosyaSil(db, SecilenDosyaNo, AcilanTip) !=
               IthalatIhracatDosyalari::dsKullaniliyor;
    });
}

TIthalatIhracatListesiHizli_Sanal* IthalatIhracatListesiHizli_SanalOrnegi() {
    return ListeOrnegi<TIthalatIhracatListesiHizli_Sanal>();
}
