/*
 * Lists the files that belong to one owner and lets the user add, edit, delete and open them.
 * Execute checks the access right, and DosyalariListele then stores the owner in fSahip, turns it
 * into query criteria and reads the rows. KartAc hands the same fSahip to the file card, so a file
 * added from here belongs to the owner whose files are listed. The commands work on the focused
 * row and read their values from its columns.
 */
#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiDetay.h"
#include "ui/framework/RaporCercevesi.h"

using namespace MurvaExpress;

namespace {

constexpr TListeTanimi kTanim("Dosya_Yonetimi_ListeHizli_Sanal", u"DOSYALAR LİSTESİ", "DOSYALAR",
                              "grDosyalar", 760, 420);

// The values are positional, so their order must follow the members of TListeSutunu. ID is hidden
// but must stay: DosyayiAc reads it from the focused row. The footer counts the rows under Sn and
// sums the sizes.
constexpr TListeSutunu kSutunlar[] = {
    {"Sn", u"Sn.", "String", true, true, 50, nullptr, skCount},
    {"DOSYA_UZANTISI", u"DOSYA TÜRÜ"},
    {"DOSYA_BOYUTU", u"Boyut (KB)", "Float", true, false, 0, ",0.00;-,0.00", skSum, ",0.00;-,0.00"},
    {"DOSYA_ADI", u"DOSYA ADI", "String", true, false, 200},
    {"EKLEME_TARIHI", u"Ekleme Tarihi", "Date"},
    {"ACIKLAMA", u"AÇIKLAMA", "String", true, false, 160},
    {"BELGE_TARIHI", u"Belge Tarihi", "Date"},
    {"BELGE_NO", u"Belge No"},
    {"ID", u"ID", "Integer", false},
    {"GRUP_KODU", u"Grup Kodu", "String", false},
    {"OZEL_KOD", u"Özel Kod", "String", false},
    {"ISLEM_TURU", u"İşlem Türü", "Integer", false},
    {"ISLEM_ID", u"İşlem ID", "Integer", false},
};

using Kitaplik::Bildir;

} // namespace

TDosya_Yonetimi_ListeHizli_Sanal::TDosya_Yonetimi_ListeHizli_Sanal(QWidget* parent)
    : TBazListeFormu(kTanim, parent) {
    YetkiEkraniAyarla(QStringLiteral("TDosya_YonetimiHizliListe"));
    SutunlariKur(kSutunlar);
    SiraNoSutunu(QStringLiteral("Sn"));
    // The owner's criteria, each in force only while its flag is set; the file itself stays out.
    OnayliKriterler({"ISLEM_ID", "KOD", "ISLEM_TURU"});
    SiralamaEkle(QStringLiteral("ID"));
    KomutlariKur({{lkDuzelt, [this] { DosyaDuzelt(); }}, {lkEkle, [this] { DosyaEkle(); }}, {lkSil, [this] {
                                                                                                 DosyaSil();
                                                                                             }}});
    // Added between the two KomutlariKur calls so that it comes after the editing commands and
    // before lkKapat.
    Dugme(QStringLiteral("btnDosyayiAc"), QStringLiteral("&Dosyayı Aç"), [this] { DosyayiAc(); });
    KomutlariKur({{lkKapat}});
}

// Fills the file type column's choices after the rows have been read. fDosyaTurleri is a member,
// so the properties live as long as the list.
void TDosya_Yonetimi_ListeHizli_Sanal::Dolduruldu() {
    RaporCercevesi::DosyaTurleriniDoldur(SutunBul(QStringLiteral("DOSYA_UZANTISI")), fDosyaTurleri);
}

void TDosya_Yonetimi_ListeHizli_Sanal::DosyalariListele(int IslemID, int IslemTuru, const QString& Kod,
                                                        TDateTime BelgeTarihi, const QString& BelgeNo) {
    // The list object is reused, so the previous owner is wiped first; fields not set below keep
    // their defaults.
    fSahip = {};
    fSahip.BelgeNo = BelgeNo;
    fSahip.Kod = Kod;
    fSahip.BelgeTarihi = BelgeTarihi;
    fSahip.IslemTuru = IslemTuru;
    fSahip.IslemID = IslemID;
    // Each criterion has its own test for "given": an ID counts from 1, a kind from 0, a code when
    // it is not empty. For IslemID 0, kind -1 and a filled code, only KOD filters the rows.
    KriterDegeri(QStringLiteral("ISLEM_ID"), Variant(fSahip.IslemID), fSahip.IslemID > 0);
    KriterDegeri(QStringLiteral("KOD"), Variant(fSahip.Kod), !fSahip.Kod.isEmpty());
    KriterDegeri(QStringLiteral("ISLEM_TURU"), Variant(fSahip.IslemTuru), fSahip.IslemTuru >= 0);
    // Has to follow the criteria, since it reads the rows with the values set above.
    Hazirla();
    Grid()->setFocus();
}

bool TDosya_Yonetimi_ListeHizli_Sanal::Execute(int IslemID, int IslemTuru, const QString& Kod,
                                               TDateTime BelgeTarihi, const QString& BelgeNo) {
    // Comes before the query, so without the right no rows are read either.
    if (!ErisimDenetle(Kitaplik::mrTamam1)) return false;
    DosyalariListele(IslemID, IslemTuru, Kod, BelgeTarihi, BelgeNo);
    Goster();
    return false;
}

bool TDosya_Yonetimi_ListeHizli_Sanal::KartAc(bool Yeni) {
    TDosya_Yonetimi_Detay_Sanal* kart = Dosya_Yonetimi_Detay_SanalOrnegi();
    // The card is shared, so the owner is handed over on each opening, before KartlaAc leads to
    // the card's KayitAcildi.
    kart->Degiskenler = fSahip;
    kart->setWindowTitle(Yeni ? QStringLiteral("YENİ DOSYA")
                              : OdakDegeri(QStringLiteral("DOSYA_ADI")).toString() +
                                    QStringLiteral(" DETAYLARI"));
    return KartlaAc(Yeni, *kart);
}

bool TDosya_Yonetimi_ListeHizli_Sanal::DosyaSil() {
    // The lambda below dereferences the database, so its presence is settled before the question
    // is asked.
    if (!Kitaplik::Oturum().FirmaVeritabani) return false;
    return OnayliSil(OdakDegeri(QStringLiteral("DOSYA_ADI")).toString() +
                         QStringLiteral("\nİsimli dosya silinecektir. Onaylıyormusunuz. ?"),
                     QStringLiteral("SİLME ONAYI"), Kitaplik::mrSoru,
                     [](int ID) { DosyaYonetimi::DosyaSil(*Kitaplik::Oturum().FirmaVeritabani, ID); });
}

void TDosya_Yonetimi_ListeHizli_Sanal::DosyayiAc() {
    // SatirSecili shows the message itself when no row is chosen, so nothing more is needed in
    // that case.
    if (SatirSecili(QStringLiteral("Dosya açmak için listeden bir dosya seçiniz.."),
                    QStringLiteral("DOSYA SEÇİLMEDİ")))
        DepolananDosyayiAc(OdakDegeri(QStringLiteral("ID")).toInt());
}

TDosya_Yonetimi_ListeHizli_Sanal* Dosya_Yonetimi_ListeHizli_SanalOrnegi() {
    return ListeOrnegi<TDosya_Yonetimi_ListeHizli_Sanal>();
}
