/*
 * Builds a report screen from two tables, one for the filter editors and one for the grid columns,
 * and fills the grid on the prepare command. FrameKontrol1KomutHazirla turns the three combos into
 * a filter, queries the files and writes a row for each result. Opening a row passes its ID to
 * DosyaAc, a callback shared by the whole class, so this list needs no knowledge of the screen
 * behind it.
 */
#include "modules/accounts/screens/Form_HukukDosyalariListesi.h"

#include "modules/accounts/HukukDosyalari.h"

#include <QComboBox>

using namespace CariRaporEkranlari;
using namespace HukukDosyalari;

namespace {

void Doldur(QComboBox* Liste, const std::vector<TSecenek>& Secenekler) {
    // A combo left on this first item puts -1 into the filter that FrameKontrol1KomutHazirla
    // builds.
    Liste->addItem(QStringLiteral("Tümü"), -1);
    for (const TSecenek& s : Secenekler)
        Liste->addItem(QString::fromUtf16(s.Metin), s.Deger);
}

} // namespace

THukukDosyalariListesi::THukukDosyalariListesi(QWidget* Parent)
    : TCariRaporCercevesi(ListeBasligi, ListeRaporAdi, TFrameKomutlari{fkHazirla, fkYazdir}, Parent) {
    FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = false;
    using T = THukukDosyalariListesi;
    // The lambdas capture nothing, so the table can be a compile-time constant; they reach the
    // combo through the screen passed to them.
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aDavaci,
         .Grup = u"Seçenekler",
         .Baslik = u"Davacı",
         .Varsayilan = -1,
         .Degisince = fdYok,
         .Hazirla = [](T& e) { Doldur(e.aDavaci, Davacilar()); }},
        {.Uye = &T::aSonuc,
         .Grup = u"Seçenekler",
         .Baslik = u"Sonuç",
         .Varsayilan = -1,
         .Degisince = fdYok,
         .Hazirla = [](T& e) { Doldur(e.aSonuc, Sonuclar()); }},
        {.Uye = &T::aDurum,
         .Grup = u"Seçenekler",
         .Baslik = u"Durum",
         .Varsayilan = 0,
         .Degisince = fdYok,
         .Hazirla = [](T& e) { Doldur(e.aDurum, DosyaDurumlari()); }},
    };
    FiltreBandiKur(*this, kKriterler);
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fID, {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fEsasNo, {.Alan = "ESASNO", .Baslik = u"ESAS NO"}},
        {&T::fDavaci, {.Alan = "DAVACI", .Baslik = u"DAVACI"}},
        {&T::fCari, {.Alan = "CARI_UNVANI", .Baslik = u"CARİ HESAP"}},
        {&T::fTur, {.Alan = "DOSYA_TURU", .Baslik = u"DOSYA TURU"}},
        {&T::fKonu, {.Alan = "KONUSU", .Baslik = u"KONUSU"}},
        {&T::fUcret,
         {.Alan = "AVUKATLIK_UCRETI",
          .Baslik = u"AVUKATLIK UCRETI",
          .Tur = "Currency",
          .Bicim = ",0.00;-,0.00"}},
        {&T::fMasraf,
         {.Alan = "MASRAF_TOPLAMI", .Baslik = u"MASRAF TOPLAMI", .Tur = "Currency", .Bicim = ",0.00;-,0.00"}},
        {&T::fTutar, {.Alan = "TUTAR", .Baslik = u"TUTAR", .Tur = "Currency", .Bicim = ",0.00;-,0.00"}},
        {&T::fDurum, {.Alan = "DURUM", .Baslik = u"DURUM"}},
        {&T::fSonuc, {.Alan = "SONUC", .Baslik = u"SONUC", .Gorunur = false}},
        {&T::fAvukat, {.Alan = "AVUKAT_UNVANI", .Baslik = u"AVUKAT", .Gorunur = false}},
        {&T::fMahkeme, {.Alan = "MAHKEME_ADI", .Baslik = u"MAHKEME ADI", .Gorunur = false}},
        {&T::fAcilis, {.Alan = "ACILIS_TARIHI", .Baslik = u"AÇILIŞ TARİHİ", .Tur = "Date", .Gorunur = false}},
    };
    // The column members have no value until this call fills them through the member pointers. The
    // totals below, SatirAc and the row writes all use them, so it has to come first.
    SutunlariKur(*this, kSutunlar);
    for (TcxGridColumn* c : {fTutar, fUcret, fMasraf})
        AltToplam(c);
    AltToplam(fDavaci, skCount, QStringLiteral("# Adet"));
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { FrameKontrol1KomutHazirla(); };
    YardimVideosuEylemi(this, ListeBasligi);
    // The ID comes from the hidden first column of the focused row. DosyaAc is tested on opening,
    // so it may be set after the list is built; while it is unset, opening a row does nothing.
    SatirAc = [this] {
        if (DosyaAc) DosyaAc(Odaktaki(fID).toInt());
    };
}

void THukukDosyalariListesi::FrameKontrol1KomutHazirla() {
    const THukukListeFiltresi f{aDavaci->currentData().toInt(), aSonuc->currentData().toInt(),
                                aDurum->currentData().toInt()};
    // The query runs before the grid is touched: if it throws, the old rows stay and no update is
    // left open.
    const auto satirlar = HukukDosyalariListesi(Veritabani(), f);
    Grid()->BeginUpdate();
    Temizle();
    for (const auto& s : satirlar) {
        const int r = SatirEkle();
        Yaz(r, fID, Variant(s.Kayit.ID));
        Yaz(r, fEsasNo, Variant(s.EsasNo));
        Yaz(r, fDavaci, Variant(SecenekMetni(Davacilar(), s.Kayit.Davaci)));
        Yaz(r, fCari, Variant(s.CariUnvani));
        Yaz(r, fTur, Variant(SecenekMetni(DosyaTurleri(), s.Kayit.DosyaTuru)));
        Yaz(r, fKonu, Variant(s.Kayit.Konusu));
        Yaz(r, fUcret, Variant(s.Kayit.AvukatlikUcreti));
        Yaz(r, fMasraf, Variant(s.Kayit.MasrafToplami));
        Yaz(r, fTutar, Variant(s.Kayit.Tutar));
        Yaz(r, fDurum, Variant(SecenekMetni(DosyaDurumlari(), s.Kayit.Durum)));
        Yaz(r, fSonuc, Variant(SecenekMetni(Sonuclar(), s.Kayit.Sonuc)));
        Yaz(r, fAvukat, Variant(s.AvukatUnvani));
        Yaz(r, fMahkeme, Variant(s.Kayit.MahkemeAdi));
        // A file without an opening date leaves its cell unwritten instead of showing an empty
        // date value.
        if (!s.Kayit.AcilisTarihi.isEmpty()) Yaz(r, fAcilis, Variant(s.Kayit.AcilisTarihi));
    }
    Grid()->EndUpdate();
}
