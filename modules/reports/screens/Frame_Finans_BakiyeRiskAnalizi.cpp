/*
 * Shows the risk of current accounts against their limits in a grid, with column totals for the
 * amounts. There are no criteria: Hazirla asks RiskAnalizi for all its rows and copies them as
 * they are, so the total risk and the ratio are calculated there and not on the screen. The
 * constructor connects the prepare command, the account statement and the printout before it hands
 * the frame over for preparation at opening.
 */
#include "modules/reports/screens/Frame_Finans_BakiyeRiskAnalizi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/reports/screens/AcilisHazirligi.h"
#include "modules/reports/screens/CariEkstresi.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KumSaatiKapsami.h"

using namespace CariRaporEkranlari;

TFinans_BakiyeRiskAnalizi::TFinans_BakiyeRiskAnalizi(QWidget* Parent)
    : TCariRaporCercevesi(QStringLiteral("RİSK ANALİZ RAPORU"), QStringLiteral("Cari Risk Analizi"),
                          TFrameKomutlari{fkHazirla, fkYazdir, fkDetaylar, fkBul}, Parent) {
    setObjectName(QStringLiteral("TFinans_BakiyeRiskAnalizi"));
    using T = TFinans_BakiyeRiskAnalizi;
    using S = MurvaExpress::TUyeSutunu<T>;
    // The sections stand for positive, negative and zero. The empty third one leaves a zero cell
    // blank, so 0 shows nothing while -5 shows as -5 with two decimals.
    static constexpr const char* kPara = ",0.00;-,0.00;''";
    // Without a third section zero takes the first one, so a total of zero is printed as a number
    // while zero cells stay blank.
    static constexpr const char* kToplam = ",0.00;-,0.00";
    // fSn and fDurum are not visible but belong to the row: the first is given to SatirlariDoldur
    // and the second is written by Hazirla.
    static constexpr S kSutunlar[] = {
        {&T::fSn, {.Alan = "SN", .Baslik = u"Sn.", .Gorunur = false}},
        {&T::fKodu, {.Alan = "CARI_KODU", .Baslik = u"Cari Kodu"}},
        {&T::fUnvani, {.Alan = "CARI_UNVANI", .Baslik = u"Ünvanı"}},
        {&T::fLimit,
         {.Alan = "RISK_LIMITI",
          .Baslik = u"Risk Limiti",
          .Tur = "Currency",
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kToplam}},
        {&T::fAcik,
         {.Alan = "ACIK_HESAP",
          .Baslik = u"Açık Hesap Riski",
          .Tur = "Currency",
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kToplam}},
        {&T::fCekSenet,
         {.Alan = "CEK_SENET",
          .Baslik = u"Çek ve Senet Riski",
          .Tur = "Currency",
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kToplam}},
        {&T::fKarsiliksiz,
         {.Alan = "KARSILIKSIZ",
          .Baslik = u"Karşılıksız Çek/Senet Riski",
          .Tur = "Currency",
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kToplam}},
        {&T::fIrsaliye,
         {.Alan = "IRSALIYE",
          .Baslik = u"Faturalanmamış İrsaliye Riski",
          .Tur = "Currency",
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kToplam}},
        {&T::fToplam,
         {.Alan = "TOPLAMRISK",
          .Baslik = u"Toplam Riski",
          .Tur = "Currency",
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kToplam}},
        {&T::fOran,
         {.Alan = "RISK_ORANI", .Baslik = u"Risk Oranı", .Tur = "Currency", .Bicim = ",%00.00 ; ,%00,00"}},
        {&T::fDurum, {.Alan = "DURUM", .Baslik = u"Durum", .Gorunur = false}},
    };
    SutunlariKur(*this, kSutunlar);
    FrameKontrol1->AktifKontrol = Grid();
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // The statement is tied to the account code column, so that column has to exist by now and
    // hold the code in every row.
    CariEkstresi::Bagla(*this, fKodu);
    RaporDegiskenleri = [] {
        return QMap<QString, Variant>{
            {QStringLiteral("RaporAdi"), Variant(QStringLiteral("CARİ RİSK ANALİZ RAPORU"))}};
    };
    YardimVideosuEylemi(this, FrameKontrol1->Baslik)
        ->setProperty("Category", QStringLiteral("Diğer İşlemler"));
    // The list is empty because the report has no criteria to print under its title.
    ListeBaskisi::Bagla(*this, {});
    // Stays at the end, so that the columns and the prepare handler are in place before any run
    // can start.
    RaporAcilisi::AcilistaHazirla(FrameKontrol1);
}

void TFinans_BakiyeRiskAnalizi::Hazirla() {
    const MurvaExpress::TKumSaatiKapsami kumSaati(QStringLiteral("Rapor Hazırlanıyor...."));
    // Read before the refill, which replaces the records.
    const int odak = OdaktakiSatir();
    const auto satirlar = RiskAnalizi::Hazirla(Veritabani());
    SatirlariDoldur(satirlar, fSn, [this](int r, const RiskAnalizi::TSatir& s) {
        Yaz(r, fKodu, Variant(s.CARI_KODU));
        Yaz(r, fUnvani, Variant(s.CARI_UNVANI));
        Yaz(r, fLimit, Variant(s.RISK_LIMITI));
        Yaz(r, fAcik, Variant(s.ACIK_HESAP));
        Yaz(r, fCekSenet, Variant(s.CEK_SENET));
        Yaz(r, fKarsiliksiz, Variant(s.KARSILIKSIZ));
        Yaz(r, fIrsaliye, Variant(s.IRSALIYE));
        Yaz(r, fToplam, Variant(s.TOPLAMRISK));
        Yaz(r, fOran, Variant(s.RISK_ORANI));
        Yaz(r, fDurum, Variant(s.DURUM));
    });
    // The focus returns to the same position, not to the same account. If record 7 was focused and
    // only 5 rows come back, or nothing was focused, this step is skipped.
    if (odak >= 0 && odak < Grid()->RecordCount()) Grid()->SetFocusedRecordIndex(odak);
}
