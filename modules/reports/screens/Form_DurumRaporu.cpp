#include "modules/reports/screens/Form_DurumRaporu.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/reports/KarsilastirmaliDurumRaporu.h"
#include "platform/types/FormatSettings.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxDateEdit.h"

#include <QDate>

using namespace RaporCercevesi;
using namespace KarsilastirmaliDurumRaporu;

namespace {
const QString kDegisim = QStringLiteral("%,0.00;-,%0.00");
}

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

    const int mevcut = Grid()->AddBand(QStringLiteral("MEVCUTLAR"));
    const int kaynak = Grid()->AddBand(QStringLiteral("KAYNAKLAR"));
    const QString para = ParaBicimi;
    grSatirNo = Sutun(QStringLiteral("SATIR_NO"), QStringLiteral("Satır No"), QStringLiteral("Integer"), true,
                      QString(), mevcut);
    grMevcutAciklama = Sutun(QStringLiteral("MEVCUT_ACIKLAMA"), QStringLiteral("Açıklama"),
                             QStringLiteral("String"), true, QString(), mevcut);
    grMevcutDonem1 = Sutun(QStringLiteral("MEVCUT_DONEM1"), QStringLiteral("Dönem 1 Tutar"),
                           QStringLiteral("Currency"), true, para, mevcut);
    grMevcutDonem2 = Sutun(QStringLiteral("MEVCUT_DONEM2"), QStringLiteral("Dönem 2 Tutar"),
                           QStringLiteral("Currency"), true, para, mevcut);
    grMevcutFark = Sutun(QStringLiteral("MEVCUT_FARK"), QStringLiteral("Fark"), QStringLiteral("Currency"),
                         true, para, mevcut);
    grMevcutDegisim = Sutun(QStringLiteral("MEVCUT_DEGISIM"), QStringLiteral("Değişim"),
                            QStringLiteral("Currency"), true, kDegisim, mevcut);
    grKaynakAciklama = Sutun(QStringLiteral("KAYNAK_ACIKLAMA"), QStringLiteral("Açıklama"),
                             QStringLiteral("String"), true, QString(), kaynak);
    grKaynakDonem1 = Sutun(QStringLiteral("KAYNAK_DONEM1"), QStringLiteral("Dönem 1 Tutar"),
                           QStringLiteral("Currency"), true, para, kaynak);
    grKaynakDonem2 = Sutun(QStringLiteral("KAYNAK_DONEM2"), QStringLiteral("Dönem 2 Tutar"),
                           QStringLiteral("Currency"), true, para, kaynak);
    grKaynakFark = Sutun(QStringLiteral("KAYNAK_FARK"), QStringLiteral("Fark"), QStringLiteral("Currency"),
                         true, para, kaynak);
    grKaynakDegisim = Sutun(QStringLiteral("KAYNAK_DEGISIM"), QStringLiteral("Değişim"),
                            QStringLiteral("Currency"), true, kDegisim, kaynak);
    for (TcxGridColumn* c : {grMevcutAciklama, grKaynakAciklama})
        c->SetWidth(200);
    for (TcxGridColumn* c :
         {grMevcutDonem1, grMevcutDonem2, grMevcutFark, grKaynakDonem1, grKaynakDonem2, grKaynakFark})
        c->SetWidth(110);
    AltToplam(grMevcutDonem1);
    AltToplam(grMevcutDonem2);
    AltToplam(grMevcutFark);
    AltToplam(grMevcutDegisim, skAverage, kDegisim);

    // The fixed rows are part of the screen; the prepare command fills their amounts.
    for (int i = 0; i < SatirSayisi; ++i) {
        const int r = SatirEkle();
        Yaz(r, grSatirNo, Variant(i));
        Yaz(r, grMevcutAciklama, Variant(MevcutAciklamalari()[size_t(i)]));
        Yaz(r, grKaynakAciklama, Variant(KaynakAciklamalari()[size_t(i)]));
    }
    BasliklariYaz();
    aDonem1->Properties()->OnChange = [this](TcxCustomEdit*) { BasliklariYaz(); };
    aDonem2->Properties()->OnChange = [this](TcxCustomEdit*) { BasliklariYaz(); };
    FrameKontrol1->AktifKontrol = aDonem1;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
}

void TFinans_DurumRaporu::BasliklariYaz() {
    const auto metin = [](MurvaExpress::TvxDateEdit* E) { return SysUtils::DateToStr(E->Date()); };
    grMevcutDonem1->SetCaption(metin(aDonem1));
    grKaynakDonem1->SetCaption(metin(aDonem1));
    grMevcutDonem2->SetCaption(metin(aDonem2));
    grKaynakDonem2->SetCaption(metin(aDonem2));
}

void TFinans_DurumRaporu::Hazirla() {
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Rapor Hazırlanıyor..."), false);
    const TRapor r = KarsilastirmaliDurumRaporu::Hazirla(Veritabani(), aDonem1->Date().toQDate(),
                                                         aDonem2->Date().toQDate());
    // A zero amount, and a change without a base, show as an empty cell.
    const auto deger = [](Currency c) { return c == Currency() ? Variant::null() : Variant(c); };
    const auto yaz = [&](int Satir, const TTutar& t, TcxGridColumn* D1, TcxGridColumn* D2, TcxGridColumn* F,
                         TcxGridColumn* Dg) {
        Yaz(Satir, D1, deger(t.Donem1));
        Yaz(Satir, D2, deger(t.Donem2));
        Yaz(Satir, F, deger(t.Fark));
        Yaz(Satir, Dg, t.Degisim ? deger(*t.Degisim) : Variant::null());
    };
    Grid()->BeginUpdate();
    for (int i = 0; i < MevcutDolu; ++i)
        yaz(i, r.Mevcutlar[size_t(i)], grMevcutDonem1, grMevcutDonem2, grMevcutFark, grMevcutDegisim);
    for (int i = 0; i < KaynakDolu; ++i)
        yaz(i, r.Kaynaklar[size_t(i)], grKaynakDonem1, grKaynakDonem2, grKaynakFark, grKaynakDegisim);
    Grid()->EndUpdate();
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}
