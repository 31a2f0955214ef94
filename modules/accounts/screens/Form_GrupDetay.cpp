/*
 * Edits one group and saves it through GrupKaydet. One card serves all kinds of group: every field
 * is built once in the constructor, and KayitAcildi shows the sections that fit GrupTuruAcilan,
 * which the caller must set before opening. EskiKod carries the code as it was at opening through
 * to KaydiYaz, so that GrupKaydet gets the old and the new code together. A refused save returns a
 * result that names the field concerned.
 */
#include "modules/accounts/screens/Form_GrupDetay.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/accounts/GrupTanimlari.h"
#include "platform/ui/EditBase.h"

using namespace MurvaExpress;

namespace {

constexpr const char16_t* kTevkifat = u"KDV Tevkifat Oranı";
constexpr const char16_t* kMuhasebe = u"Muhasebe Kodu";
constexpr const char16_t* kSablon = u"ŞABLON";

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "GRUP_KODU", .Baslik = u"Kodu ", .Bayraklar = abBuyukHarf, .EditorAdi = "aGrupKodu"},
    {.Alan = "GRUP_ADI", .Baslik = u"Adı ", .Uzunluk = 73, .EditorAdi = "aGrupAdi"},
    {.Alan = "CARPAN", .Tur = aeTamSayi, .Grup = kTevkifat, .Baslik = u"KDV Tevkifat Oranı ", .EditorAdi = "aCarpan"},
    {.Alan = "BOLEN", .Tur = aeTamSayi, .Grup = kTevkifat, .Baslik = u"/", .Bayraklar = abYanina, .EditorAdi = "aBolen"},
    {.Alan = "MUHASEBE_KODU", .Grup = kMuhasebe, .Baslik = u"Muhasebe Kodu ", .EditorAdi = "aMuhasebeKoduA"},
    {.Alan = "ALIS_HESABI", .Grup = u"Alış Hesap Kodları", .Baslik = u"Alış"},
    {.Alan = "ALIS_ITHALAT", .Grup = u"Alış Hesap Kodları", .Baslik = u"İthalat Alış"},
    {.Alan = "ALISTAN_IADELER", .Grup = u"Alış Hesap Kodları", .Baslik = u"Alıştan İade (-)"},
    {.Alan = "ALIS_ISKONTO", .Grup = u"Alış Hesap Kodları", .Baslik = u"Alış İskontosu (-)"},
    {.Alan = "SATIS_HESABI", .Grup = u"Satış Hesap Kodları", .Baslik = u"Yurtiçi Satış"},
    {.Alan = "SATIS_YDISI", .Grup = u"Satış Hesap Kodları", .Baslik = u"Yurtdışı Satış"},
    {.Alan = "SATIS_YKASA", .Grup = u"Satış Hesap Kodları", .Baslik = u"Y.Kasadan Satış"},
    {.Alan = "SATIS_IADE", .Grup = u"Satış Hesap Kodları", .Baslik = u"Satıştan İade (-)"},
    {.Alan = "SATIS_ISKONTO", .Grup = u"Satış Hesap Kodları", .Baslik = u"Satış İskontosu (-)"},
    {.Alan = "KDV_TEVKIFAT_HES", .Grup = u"Satış Hesap Kodları", .Baslik = u"K.D.V. Tevkifatı"},
    {.Alan = "ALIS_KDV_HES", .Grup = u"K.D.V. Hesap Kodları", .Baslik = u"İndirilecek K.D.V."},
    {.Alan = "SATIS_IADE_KDV", .Grup = u"K.D.V. Hesap Kodları", .Baslik = u"Satıştan İade K.D.V."},
    {.Alan = "SATIS_KDV_HES", .Grup = u"K.D.V. Hesap Kodları", .Baslik = u"Hesaplanan K.D.V."},
    {.Alan = "ALIS_IADE", .Grup = u"K.D.V. Hesap Kodları", .Baslik = u"Alıştan İade K.D.V."},
    {.Alan = "SATILAN_MM", .Grup = u"Maliyet Hesap Kodları", .Baslik = u"Satılan Malın Maliyeti"},
    {.Alan = "STOPAJ_HESABI", .Grup = u"Vergi Hesap Kodları", .Baslik = u"Stopaj"},
    {.Alan = "OTV_HESABI", .Grup = u"Vergi Hesap Kodları", .Baslik = u"Özel Tüketim Vergisi"},
    {.Alan = "OIV_HESABI", .Grup = u"Vergi Hesap Kodları", .Baslik = u"Özel İletişim Vergisi"},
    {.Alan = "GENIS_ACIKLAMA", .Tur = aeMemo, .Grup = kSablon, .Baslik = u"", .EditorAdi = "aSablon"},
};
// clang-format on

constexpr const char16_t* kHesapGruplari[] = {u"Alış Hesap Kodları", u"Satış Hesap Kodları",
                                              u"K.D.V. Hesap Kodları", u"Maliyet Hesap Kodları",
                                              u"Vergi Hesap Kodları"};

// A missing editor gives an empty text instead of a null access.
QString Deger(const TcxCustomEdit* e) {
    return e ? e->EditValue().toString() : QString();
}

} // namespace

TGrupDetay_Sanal::TGrupDetay_Sanal(QWidget* parent)
    : TBazKartFormu(QStringLiteral("GRUPLAR"), QStringLiteral("ID"), parent) {
    setObjectName(QStringLiteral("GrupDetay_Sanal"));
    setWindowTitle(QStringLiteral("YENİ TANIM"));
    AlanlariKur(kAlanlar, QString());
    // Tells the base card which columns hold the code and the name.
    KodAlani = QStringLiteral("GRUP_KODU");
    AdAlani = QStringLiteral("GRUP_ADI");
    TamamIptalDugmeleri(QStringLiteral("&Kaydet"));
    // Fields are matched by the title of their group, here and through Alanlar().Grup in
    // KayitAcildi. The titles in kHesapGruplari must therefore read exactly like those in
    // kAlanlar; a title that differs would leave its section without the hint and out of the
    // show/hide step.
    for (const char16_t* g : kHesapGruplari)
        for (const TKurulanAlan& a : Alanlar().Liste())
            if (a.Tanim->Grup == g && a.Editor) a.Editor->setToolTip(QStringLiteral("Düzenle / Ekle"));
    resize(520, 300);
}

// The const_cast lets a const getter reach Alanlar(), which is called on a non-const object.
TcxCustomEdit* TGrupDetay_Sanal::aGrupKodu() const {
    return const_cast<TGrupDetay_Sanal*>(this)->Alanlar().Editor(QStringLiteral("GRUP_KODU"));
}
TcxCustomEdit* TGrupDetay_Sanal::aGrupAdi() const {
    return const_cast<TGrupDetay_Sanal*>(this)->Alanlar().Editor(QStringLiteral("GRUP_ADI"));
}

// Fits the shared card to the kind and the record. It sets the visibility of each section on every
// opening, both on and off, because the card may have shown another kind before.
void TGrupDetay_Sanal::KayitAcildi(bool Yeni) {
    using namespace GrupTanimlari;
    const int t = GrupTuruAcilan;
    // A title without a matching layout group is passed over.
    auto goster = [this](const char16_t* Grup, bool Gorunur) {
        if (TdxLayoutGroup* g = Alanlar().Grup(QString::fromUtf16(Grup))) g->SetVisible(Gorunur);
    };
    // For gtKdvTevkifat only the ratio section shows, for gtHesapGrubu only the five account
    // sections, and a kind not named here leaves just code and name. Hiding affects the display
    // alone: KaydiYaz reads the fields of hidden sections too.
    goster(kTevkifat, t == GrupTanimlari::gtKdvTevkifat);
    goster(kMuhasebe, t == GrupTanimlari::gtVergi);
    for (const char16_t* g : kHesapGruplari)
        goster(g, t == GrupTanimlari::gtHesapGrubu);
    // Three kinds of template share the one text field, GENIS_ACIKLAMA.
    goster(kSablon, t == GrupTanimlari::gtSablonGenelSartlar || t == GrupTanimlari::gtSablonOdemeSartlari ||
                        t == GrupTanimlari::gtSablonOzelAciklamalar);
    // Read from the editor, so the record's values must already be in the fields when this runs. A
    // new group has no old code, and the empty text says so to GrupKaydet.
    EskiKod = Yeni ? QString() : Deger(aGrupKodu());
    // A new group can always be given a code; for an existing one KodKilitli decides by kind
    // whether it may still change.
    aGrupKodu()->setEnabled(Yeni || !KodKilitli(t));
    setWindowTitle(Yeni ? QStringLiteral("YENİ TANIM") : QStringLiteral("TANIMI DÜZENLE"));
    IlkOdakAyarla(aGrupKodu());
    // The visible sections differ by kind, so the window is fitted again after they have been
    // switched.
    adjustSize();
}

TKayitSonucu TGrupDetay_Sanal::KaydiYaz(const TKartDegerleri& d, bool /*Kopya*/) {
    using namespace GrupTanimlari;
    if (!Kitaplik::Oturum().FirmaVeritabani) return TKayitSonucu::Vazgecildi();
    TGrupKaydi k;
    k.ID = KayitID();
    k.GrupTuru = GrupTuruAcilan;
    // Trimmed, so that spaces around the code do not make it a different one. The trimmed form is
    // also what EskiKod takes over after the save.
    k.GrupKodu = d.Metin("GRUP_KODU").trimmed();
    k.GrupAdi = d.Metin("GRUP_ADI");
    k.MuhasebeKodu = d.Metin("MUHASEBE_KODU");
    k.Carpan = d.TamSayi("CARPAN");
    k.Bolen = d.TamSayi("BOLEN");
    k.Sablon = d.Metin("GENIS_ACIKLAMA");
    // HesapSatirlari fixes which account sits at which index of Hesaplar, and its Kolon gives the
    // column to read. Going through that table keeps the index and the column in step, whatever
    // the order of the fields on the card.
    for (size_t i = 0; i < HesapSatirlari.size(); ++i)
        k.Hesaplar[i] = d.Metin(QString::fromLatin1(HesapSatirlari[i].Kolon));
    TKayitDurumu durum = kdKaydedildi;
    try {
        // Example: a group opened as A1 and changed to A2 arrives with k.GrupKodu "A2" and EskiKod
        // "A1"; with the code left alone, both are "A1".
        durum = GrupKaydet(*Kitaplik::Oturum().FirmaVeritabani, k, EskiKod);
    } catch (const std::exception& e) {
        // The group and every code that follows it are as they were: say so, keep the card open.
        return TKayitSonucu::Reddet(QString::fromUtf8(e.what()), QStringLiteral("GRUP_KODU"));
    }
    // The first three outcomes mean nothing was saved and return at once, each with the field to
    // correct, so EskiKod keeps its value for the next attempt.
    switch (durum) {
    case kdKodBos:
        return TKayitSonucu::Eksik(QStringLiteral("KODU"), QStringLiteral("GRUP_KODU"));
    case kdAdBos:
        return TKayitSonucu::Eksik(QStringLiteral("ADI"), QStringLiteral("GRUP_ADI"));
    case kdKodVar:
        return TKayitSonucu::Reddet(KodVarMetni(k.GrupKodu), QStringLiteral("GRUP_KODU"));
    case kdKaydedildi:
        break;
    }
    // If the card is saved again without being reopened, the code just stored is the old one.
    // After A1 became A2, a change to A3 must start from A2.
    EskiKod = k.GrupKodu;
    return TKayitSonucu::Kaydedildi(k.ID);
}

// Created on first use and shared by all callers, which is why KayitAcildi sets up the card anew
// on each opening.
TGrupDetay_Sanal* GrupDetay_SanalOrnegi() {
    static TGrupDetay_Sanal* kart = new TGrupDetay_Sanal;
    return kart;
}
