/*
 * Lists stored files in a report grid, filtered by two date ranges, and lets the focused row be
 * edited, deleted or opened. The constructor declares filters and columns as tables and ties the
 * frame's commands to the methods. Preparing reads the files and refills the grid; adding and
 * editing open the detail card and refill the grid when its Ac returns true. Deleting drops the
 * row without a refill. The hidden ID column links a row to its stored file, so edit, delete and
 * open all read it from the focused row.
 */
#include "modules/accounts/screens/Frame_Dosya_YonetimiListesi.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/accounts/DosyaYonetimiListesi.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiDetay.h"
#include "ui/framework/VxTarihAraligi.h"

using namespace RaporCercevesi;
using namespace MurvaExpress;
using namespace DosyaYonetimiListesi;

TDosya_Yonetimi_Listesi::TDosya_Yonetimi_Listesi(QWidget* Parent)
    : TRaporCercevesi(EkranBasligi, RaporAdi,
                      TFrameKomutlari{fkHazirla, fkSil, fkYazdir, fkBul, fkEkle, fkDuzenle}, Parent) {
    using T = TDosya_Yonetimi_Listesi;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aTarih,
         .Grup = u"EKLEME TARİH ARALIĞI",
         .Varsayilan = tadCalisilanYil,
         .Degisince = fdYok},
        {.Uye = &T::aBelgeTarih,
         .Grup = u"BELGE TARİH ARALIĞI",
         .Varsayilan = tadTumKayitlar,
         .Degisince = fdYok},
    };
    // The callbacks below dereference aTarih and aBelgeTarih, which start as null and are reached
    // only through this table, so the band is built first.
    FiltreBandiKur(*this, kKriterler);
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fSn, {.Alan = "grSn", .Baslik = u"Sn."}},
        {&T::fID, {.Alan = "grListeID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fEkleme, {.Alan = "grListeEKLEME_TARIHI", .Baslik = u"Ekleme Tarihi", .Tur = "Date"}},
        {&T::fTur, {.Alan = "grListeISLEM_TURU", .Baslik = u"İşlem Türü"}},
        {&T::fUzanti, {.Alan = "grListeDOSYA_UZANTISI", .Baslik = u"DOSYA TÜRÜ"}},
        {&T::fAd, {.Alan = "grListeDOSYA_ADI", .Baslik = u"DOSYA ADI"}},
        {&T::fAciklama, {.Alan = "grListeACIKLAMA", .Baslik = u"AÇIKLAMA"}},
        {&T::fBelgeNo, {.Alan = "grListeBELGE_NO", .Baslik = u"Belge No"}},
        {&T::fBelgeTarihi, {.Alan = "grListeBELGE_TARIHI", .Baslik = u"Belge Tarihi", .Tur = "Date"}},
        {&T::fBoyut,
         {.Alan = "grListeDOSYA_BOYUTU", .Baslik = u"Boyut (KB)", .Tur = "Float", .Bicim = ",0.00;-,0.00"}},
        {&T::fGrup, {.Alan = "grListeGRUP_KODU", .Baslik = u"Grup Kodu", .Gorunur = false}},
        {&T::fOzel, {.Alan = "grListeOZEL_KOD", .Baslik = u"Özel Kod", .Gorunur = false}},
        {&T::fIslemID,
         {.Alan = "grListeISLEM_ID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false}},
    };
    // The column pointers have no initialiser in the class. They are filled through the member
    // pointers in the table, so nothing may use fSn, fBoyut or the others before this call.
    SutunlariKur(*this, kSutunlar);
    AltToplam(fSn, skCount, QStringLiteral("0"));
    AltToplam(fBoyut, skSum, ParaBicimi);
    FrameKontrol1->AktifKontroluHatirla = true;
    // Dur is the out flag that refuses the run. An empty end date is an open range and is not
    // compared. The test is strict, so a range of a single day passes.
    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) {
        if (!aTarih->GetBitis().isEmpty() && aTarih->GetBaslangic().value > aTarih->GetBitis().value) {
            Uyari(QStringLiteral("Başlangıç tarihi bitiş tarihinden büyük olamaz."));
            Dur = true;
        }
    };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { FrameKontrol1KomutHazirla(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { FrameKontrol1KomutEkle(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { FrameKontrol1KomutDuzenle(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { FrameKontrol1KomutSil(); };
    // These are the same defaults as the Varsayilan entries in kKriterler; change both together,
    // or a period change gives other ranges than a fresh screen.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        aTarih->SetDonem(tadCalisilanYil);
        aBelgeTarih->SetDonem(tadTumKayitlar);
    };
    SatirAc = [this] { DosyayiAc(); };
    // The filters are read when the report asks for them, not when the screen is built. An empty
    // date becomes empty text, so a range open at both ends prints as a bare "-".
    RaporDegiskenleri = [this] {
        auto metin = [](TDateTime d) {
            return d.isEmpty() ? QString() : d.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
        };
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("Tarih"),
                 Variant(metin(aTarih->GetBaslangic()) + QStringLiteral("-") + metin(aTarih->GetBitis())));
        v.insert(QStringLiteral("BelgeTarih"), Variant(metin(aBelgeTarih->GetBaslangic()) +
                                                       QStringLiteral("-") + metin(aBelgeTarih->GetBitis())));
        v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("DOSYALAR LİSTESİ RAPORU")));
        return v;
    };
}

void TDosya_Yonetimi_Listesi::FrameKontrol1KomutHazirla() {
    // Temizle below drops the rows and with them the focus, so the focused ID is kept here and
    // looked for while the new rows are written.
    const int odak = Odaktaki(fID).toInt();
    const TDosyaListeFiltresi f{aTarih->GetBaslangic(), aTarih->GetBitis(), aBelgeTarih->GetBaslangic(),
                                aBelgeTarih->GetBitis()};
    // The query runs before the grid is locked and emptied: if it throws, the old rows stay and no
    // BeginUpdate is left without its EndUpdate.
    const auto dosyalar = DosyaListesi(Veritabani(), f);
    Grid()->BeginUpdate();
    Temizle();
    for (const auto& d : dosyalar) {
        const int r = SatirEkle();
        Yaz(r, fSn, Variant(QString::number(r + 1) + QLatin1Char('.')));
        Yaz(r, fID, Variant(d.ID));
        if (!d.EklemeTarihi.isEmpty()) Yaz(r, fEkleme, Variant(d.EklemeTarihi));
        // A negative type means the file has none; it gets empty text instead of being cast to a
        // code.
        Yaz(r, fTur, Variant(d.IslemTuru >= 0 ? IslemKoduMetni(TIslemKodlari(d.IslemTuru)) : QString()));
        Yaz(r, fUzanti, Variant(d.DosyaUzantisi));
        Yaz(r, fAd, Variant(d.DosyaAdi));
        Yaz(r, fAciklama, Variant(d.Aciklama));
        Yaz(r, fBelgeNo, Variant(d.BelgeNo));
        if (!d.BelgeTarihi.isEmpty()) Yaz(r, fBelgeTarihi, Variant(d.BelgeTarihi));
        Yaz(r, fBoyut, Variant(d.DosyaBoyutu));
        Yaz(r, fGrup, Variant(d.GrupKodu));
        Yaz(r, fOzel, Variant(d.OzelKod));
        Yaz(r, fIslemID, Variant(d.IslemID));
        if (d.ID == odak) Grid()->SetFocusedRecordIndex(r);
    }
    DosyaTurleriniDoldur(fUzanti, fDosyaTurleri);
    Grid()->EndUpdate();
}

void TDosya_Yonetimi_Listesi::FrameKontrol1KomutEkle() {
    // The add and edit commands write a row: the right to save is asked here.
    if (!Yetkili(YetkiKontrol::ytKayit, QStringLiteral("TDosya_Yonetimi_Listesi"))) return;
    TDosya_Yonetimi_Detay_Sanal* kart = Dosya_Yonetimi_Detay_SanalOrnegi();
    // The card's starting values are set before Ac, which gets -1 in place of an existing file's
    // ID.
    kart->Degiskenler = YeniGenelDosya(DateTimeUtils::Date());
    kart->setWindowTitle(QStringLiteral("YENİ DOSYA"));
    if (kart->Ac(-1)) FrameKontrol1KomutHazirla();
    Grid()->setFocus();
}

void TDosya_Yonetimi_Listesi::FrameKontrol1KomutDuzenle() {
    if (!Yetkili(YetkiKontrol::ytKayit, QStringLiteral("TDosya_Yonetimi_Listesi"))) return;
    const int id = Odaktaki(fID).toInt();
    // The ID read above is used only past this check, so an empty grid opens no card.
    if (OdaktakiSatir() < 0) return;
    TDosya_Yonetimi_Detay_Sanal* kart = Dosya_Yonetimi_Detay_SanalOrnegi();
    kart->setWindowTitle(Odaktaki(fAd).toString() + QStringLiteral(" DETAYLARI"));
    if (kart->Ac(id)) FrameKontrol1KomutHazirla();
    Grid()->setFocus();
}

void TDosya_Yonetimi_Listesi::FrameKontrol1KomutSil() {
    // An empty name stands for no selection, so a focused row with a blank file name gets the
    // selection message too.
    const QString ad = OdaktakiSatir() >= 0 ? Odaktaki(fAd).toString().trimmed() : QString();
    if (ad.isEmpty()) {
        Uyari(SilmeSecimMesaji, QStringLiteral("SİLME"));
        return;
    }
    if (!Soru(ad + QLatin1Char('\r') + SilmeSorusuSonu, QStringLiteral("SİLME ONAYI"))) return;
    // The stored file goes first, so the row stays on screen if that throws. The other rows keep
    // their Sn. texts until the next prepare: deleting "2." of three leaves "1." and "3.".
    DosyaYonetimi::DosyaSil(Veritabani(), Odaktaki(fID).toInt());
    Grid()->DeleteRecord(OdaktakiSatir());
}

void TDosya_Yonetimi_Listesi::DosyayiAc() {
    if (OdaktakiSatir() < 0 || Odaktaki(fID).toInt() < 0) {
        Uyari(AcmaSecimMesaji, QStringLiteral("DOSYA SEÇİLMEDİ"));
        return;
    }
    DepolananDosyayiAc(Odaktaki(fID).toInt());
}
