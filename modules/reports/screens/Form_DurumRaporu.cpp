/*
 * Compares two dates side by side in a grid of fixed rows, with assets in one band and sources in
 * the other. The constructor builds the criteria, bands and columns and writes the rows'
 * descriptions once; Hazirla later fills only the amounts. Both address a row by its index, so the
 * order of rows made in the constructor must match the order of the engine's arrays. BasliklariYaz
 * keeps the column captions on the chosen dates.
 */
#include "modules/reports/screens/Form_DurumRaporu.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/reports/KarsilastirmaliDurumRaporu.h"
#include "platform/types/FormatSettings.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KumSaatiKapsami.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxDateEdit.h"

#include <QDate>

using namespace RaporCercevesi;
using namespace KarsilastirmaliDurumRaporu;

namespace {

// The report's two halves, each a band: the assets and the sources beside them.
enum { bMevcut, bKaynak };
constexpr const char* kPara = ",0.00;-,0.00";
constexpr const char* kDegisim = "%,0.00;-,%0.00";

constexpr MurvaExpress::TListeSutunu Aciklama(const char* Alan, int Bant) {
    return {.Alan = Alan, .Baslik = u"Açıklama", .Genislik = 200, .Bant = Bant};
}

// A column without a footer also gets no footer format; the constructor passes false for the
// source amounts.
constexpr MurvaExpress::TListeSutunu Tutar(const char* Alan, const char16_t* Baslik, int Bant, bool Toplam) {
    return {.Alan = Alan,
            .Baslik = Baslik,
            .Tur = "Currency",
            .Bicim = kPara,
            .Toplam = Toplam ? skSum : skNone,
            .ToplamBicimi = Toplam ? kPara : nullptr,
            .Bant = Bant};
}

// Percentages can't be added up, so the footer averages the rows: changes of 10 and 20 show 15,
// which isn't necessarily the change of the summed amounts.
constexpr MurvaExpress::TListeSutunu Degisim(const char* Alan, int Bant, bool Toplam) {
    return {.Alan = Alan,
            .Baslik = u"Değişim",
            .Tur = "Currency",
            .Bicim = kDegisim,
            .Toplam = Toplam ? skAverage : skNone,
            .ToplamBicimi = Toplam ? kDegisim : nullptr,
            .Bant = Bant};
}

} // namespace

TFinans_DurumRaporu::TFinans_DurumRaporu(QWidget* Parent)
    : TRaporCercevesi(QStringLiteral("KARŞILAŞTIRMALI DURUM RAPORU"),
                      QStringLiteral("Karşılaştırmalı Durum Raporu"), TFrameKomutlari{fkHazirla}, Parent) {
    setObjectName(QStringLiteral("TFinans_DurumRaporu"));
    using T = TFinans_DurumRaporu;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aDonem1,
         .Grup = u"",
         .Baslik = u"Dönem 1",
         .Ad = "aDonem1",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aDonem1->SetDate(TDateTime::fromQDate(QDate::currentDate())); }},
        {.Uye = &T::aDonem2,
         .Grup = u"",
         .Baslik = u"Dönem 2 :",
         .Ad = "aDonem2",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) { e.aDonem2->SetDate(TDateTime::fromQDate(QDate::currentDate().addDays(-30))); }},
    };
    FiltreBandiKur(*this, kKriterler);

    // The bands must be added in the order of the enum, as each column names its band by that
    // index.
    Grid()->AddBand(QStringLiteral("MEVCUTLAR"));
    Grid()->AddBand(QStringLiteral("KAYNAKLAR"));
    // The assets' amounts are summed, their change averaged.
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::grSatirNo, {.Alan = "SATIR_NO", .Baslik = u"Satır No", .Tur = "Integer", .Bant = bMevcut}},
        {&T::grMevcutAciklama, Aciklama("MEVCUT_ACIKLAMA", bMevcut)},
        {&T::grMevcutDonem1, Tutar("MEVCUT_DONEM1", u"Dönem 1 Tutar", bMevcut, true)},
        {&T::grMevcutDonem2, Tutar("MEVCUT_DONEM2", u"Dönem 2 Tutar", bMevcut, true)},
        {&T::grMevcutFark, Tutar("MEVCUT_FARK", u"Fark", bMevcut, true)},
        {&T::grMevcutDegisim, Degisim("MEVCUT_DEGISIM", bMevcut, true)},
        {&T::grKaynakAciklama, Aciklama("KAYNAK_ACIKLAMA", bKaynak)},
        {&T::grKaynakDonem1, Tutar("KAYNAK_DONEM1", u"Dönem 1 Tutar", bKaynak, false)},
        {&T::grKaynakDonem2, Tutar("KAYNAK_DONEM2", u"Dönem 2 Tutar", bKaynak, false)},
        {&T::grKaynakFark, Tutar("KAYNAK_FARK", u"Fark", bKaynak, false)},
        {&T::grKaynakDegisim, Degisim("KAYNAK_DEGISIM", bKaynak, false)},
    };
    SutunlariKur(*this, kSutunlar);
    // Set as they stand: a declared width would grow to a caption that does not fit.
    for (TcxGridColumn* c :
         {grMevcutDonem1, grMevcutDonem2, grMevcutFark, grKaynakDonem1, grKaynakDonem2, grKaynakFark})
        c->SetWidth(110);

    // The fixed rows are part of the screen; the prepare command fills their amounts.
    for (int i = 0; i < SatirSayisi; ++i) {
        // Row i takes the i-th description of both halves, which ties it to the same index in
        // Hazirla.
        const int r = SatirEkle();
        Yaz(r, grSatirNo, Variant(i));
        Yaz(r, grMevcutAciklama, Variant(MevcutAciklamalari()[size_t(i)]));
        Yaz(r, grKaynakAciklama, Variant(KaynakAciklamalari()[size_t(i)]));
    }
    // The handlers below aren't connected yet, so the default dates set with the band need this
    // first call.
    BasliklariYaz();
    // A changed date rewrites the captions only; the amounts wait for the prepare command.
    aDonem1->Properties()->OnChange = [this](TcxCustomEdit*) { BasliklariYaz(); };
    aDonem2->Properties()->OnChange = [this](TcxCustomEdit*) { BasliklariYaz(); };
    FrameKontrol1->AktifKontrol = aDonem1;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
}

// Each date heads two columns, one in either band, so all four are written together.
void TFinans_DurumRaporu::BasliklariYaz() {
    const auto metin = [](MurvaExpress::TvxDateEdit* E) { return SysUtils::DateToStr(E->Date()); };
    grMevcutDonem1->SetCaption(metin(aDonem1));
    grKaynakDonem1->SetCaption(metin(aDonem1));
    grMevcutDonem2->SetCaption(metin(aDonem2));
    grKaynakDonem2->SetCaption(metin(aDonem2));
}

void TFinans_DurumRaporu::Hazirla() {
    // Named so that it lives to the end of the method; an unnamed temporary would be destroyed at
    // once.
    const MurvaExpress::TKumSaatiKapsami kumSaati(QStringLiteral("Rapor Hazırlanıyor..."));
    // The qualifier is needed, since the plain name would find this member. The report is computed
    // before the grid is touched, so an error here leaves the earlier amounts standing.
    const TRapor r = KarsilastirmaliDurumRaporu::Hazirla(Veritabani(), aDonem1->Date().toQDate(),
                                                         aDonem2->Date().toQDate());
    // A zero amount, and a change without a base, show as an empty cell.
    const auto deger = TutarHucresi;
    const auto yaz = [&](int Satir, const TTutar& t, TcxGridColumn* D1, TcxGridColumn* D2, TcxGridColumn* F,
                         TcxGridColumn* Dg) {
        Yaz(Satir, D1, deger(t.Donem1));
        Yaz(Satir, D2, deger(t.Donem2));
        Yaz(Satir, F, deger(t.Fark));
        Yaz(Satir, Dg, t.Degisim ? deger(*t.Degisim) : Variant::null());
    };
    // Both halves are written inside one update, and each has its own count of filled rows; rows
    // past it keep only their description.
    Grid()->BeginUpdate();
    for (int i = 0; i < MevcutDolu; ++i)
        yaz(i, r.Mevcutlar[size_t(i)], grMevcutDonem1, grMevcutDonem2, grMevcutFark, grMevcutDegisim);
    for (int i = 0; i < KaynakDolu; ++i)
        yaz(i, r.Kaynaklar[size_t(i)], grKaynakDonem1, grKaynakDonem2, grKaynakFark, grKaynakDegisim);
    Grid()->EndUpdate();
}
