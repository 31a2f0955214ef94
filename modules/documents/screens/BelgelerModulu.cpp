#include "modules/documents/screens/BelgelerModulu.h"

#include "core/db/AnaVeritabani.h"
#include "modules/documents/FaturaKaydi.h"
#include "modules/documents/LogYazici.h"
#include "modules/documents/screens/BelgeListeTabani.h"
#include "modules/documents/screens/EBelgeGondericisi.h"
#include "modules/documents/screens/EBelgeGorunumleri.h"
#include "modules/documents/screens/EBelgeSorgulari.h"
#include "modules/documents/screens/Form_EFaturaGonder.h"
#include "modules/documents/screens/Form_LogBilgisiGoster.h"
#include "modules/documents/screens/Frame_FaturaHostlari.h"
#include "modules/documents/screens/Frame_HesapKoduDegistir.h"
#include "modules/documents/screens/Frame_TumIslemler.h"
#include "modules/documents/screens/Frame_eFaturaYonetimi.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/ModulKaydi.h"

#include <QCoreApplication>

namespace {

// On the open firm-year database; without one nothing is written or shown.
class TBelgeKartServisleri : public MurvaExpress::IKartServisleri {
public:
    void LogYaz(uint8_t IslemTipi, uint8_t BelgeTipi, const QString& Aciklama, int IslemID, TDateTime Tarih,
                const QString& BelgeNo, Currency Tutar) override {
        if (MurvaDB::AnaVeritabani)
            OrtakIslemler::LogYaz(*MurvaDB::AnaVeritabani, IslemTipi, BelgeTipi, Aciklama, IslemID, Tarih,
                                  BelgeNo, Tutar);
    }
    void KayitGecmisiGoster(uint8_t BelgeTipi, int IslemID, const QString& BelgeNo) override {
        if (!MurvaDB::AnaVeritabani) return;
        auto* p = OrtakIslemler::LogBilgisiGoster_SanalOrnegi();
        if (IslemID > 0)
            p->Execute(*MurvaDB::AnaVeritabani, IslemID);
        else
            p->KartGecmisi(*MurvaDB::AnaVeritabani, BelgeTipi, BelgeNo);
    }
    QString SonKaydeden(uint8_t BelgeTipi, int IslemID, const QString& BelgeNo) override {
        if (!MurvaDB::AnaVeritabani) return {};
        fb::Database& db = *MurvaDB::AnaVeritabani;
        return OrtakIslemler::SonKaydedenAdi(IslemID > 0
                                                 ? OrtakIslemler::KayitGecmisiOku(db, IslemID)
                                                 : OrtakIslemler::KartGecmisiOku(db, BelgeTipi, BelgeNo));
    }
    int YazdirmaSayisiArttir(int IslemID) override {
        return MurvaDB::AnaVeritabani ? OrtakIslemler::YazdirmaSayisiArttir(*MurvaDB::AnaVeritabani, IslemID)
                                      : 0;
    }
    int YazdirmaSayisi(int IslemID) override {
        return MurvaDB::AnaVeritabani ? OrtakIslemler::YazdirmaSayisiOku(*MurvaDB::AnaVeritabani, IslemID)
                                      : 0;
    }
};

using namespace YetkiKontrol;
using ModulKaydi::Bos;

// The special invoices and receipts, each its own screen right (codes of the documents' block).
constexpr ModulKaydi::TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdFatura, 2101, "TFatura_SatisPerakende", u"Perakende Satis Faturasi",
     "ActFaturaPerakendeSatis", Bos},
    {ytEkran, mdFatura, 2102, "TFatura_SatisPerakendeIade", u"Perakende Satis Iade Faturasi",
     "ActFaturaPerakendeSatisIade", Bos},
    {ytEkran, mdFatura, 2103, "TFatura_SatisDonemsel", u"Donemsel Satis Faturasi", "ActFaturaDonemselSatis",
     Bos},
    {ytEkran, mdFatura, 2104, "TFatura_SatisIhracKayitli", u"Ihrac Kayitli Satis Faturasi",
     "ActFaturaIhracKSatis", Bos},
    {ytEkran, mdFatura, 2105, "TFatura_VerilenIskonto", u"Verilen Iskonto Faturasi",
     "ActFaturaVerilenIskonto", Bos},
    {ytEkran, mdFatura, 2106, "TFatura_VerilenFiyatFarki", u"Verilen Fiyat Farki Faturasi",
     "ActFaturaVerilenFiyatFarki", Bos},
    {ytEkran, mdFatura, 2107, "TFatura_VerilenVadeFarki", u"Verilen Vade Farki Faturasi",
     "ActFaturaVerilenVadeFarki", Bos},
    {ytEkran, mdFatura, 2108, "TFatura_VerilenKurFarki", u"Verilen Kur Farki Faturasi",
     "ActFaturaVerilenKurFarki", Bos},
    {ytEkran, mdFatura, 2109, "TFatura_KonsiyeCikis", u"Konsiye Mal Cikisi", "ActFaturaKonsiyeCikis", Bos},
    {ytEkran, mdFatura, 2110, "TFatura_AlinanIskonto", u"Alinan Iskonto Faturasi", "ActFaturaAlinanIskonto",
     Bos},
    {ytEkran, mdFatura, 2111, "TFatura_AlinanFiyatFarki", u"Alinan Fiyat Farki Faturasi",
     "ActFaturaAlinanFiyatFarki", Bos},
    {ytEkran, mdFatura, 2112, "TFatura_AlinanVadeFarki", u"Alinan Vade Farki Faturasi",
     "ActFaturaAlinanVadeFarki", Bos},
    {ytEkran, mdFatura, 2113, "TFatura_AlinanKurFarki", u"Alinan Kur Farki Faturasi",
     "ActFaturaAlinanKurFarki", Bos},
    {ytEkran, mdFatura, 2114, "TFatura_KonsiyeGiris", u"Konsiye Mal Girisi", "ActFaturaKonsiyeGiris", Bos},
    {ytEkran, mdFatura, 2115, "TFatura_MustahsilMakbuzu", u"Mustahsil Makbuzu", "ActFaturaMustahsil", Bos},
    {ytEkran, mdFatura, 2116, "TFatura_GiderPusulasi", u"Gider Pusulasi", "ActFaturaGiderPusulasi", Bos},
    {ytEkran, mdFatura, 2117, "TFatura_SerbestMeslekMakbuzu", u"Serbest Meslek Makbuzu", "ActFaturaSmMakbuzu",
     Bos},
    {ytEkran, mdFatura, 2118, "TFatura_HalMakbuzu", u"Hal Makbuzu", "ActFaturaHalMakbuzu", Bos},
    {ytEkran, mdFatura, 2119, "TFatura_AlisIhracKayitli", u"Ihrac Kayitli Alis Faturasi",
     "ActFaturaIhracKAlis", Bos},
};

} // namespace

void BelgelerModulunuKaydet() {
    ModulKaydi::YetkileriEkle(kYetkiler);
    static TBelgeKartServisleri servisler;
    MurvaExpress::KartServisleriAyarla(&servisler);
    FaturaHostlariniKaydet();
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TYonetim_Hesap_Kodu_Degistir>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TYonetim_Tum_Islemler_Liste>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TFatura_eFaturaYonetimi>());
    BelgeListeleriniKaydet();
    // A saved e-document offers the send dialog, which sends through the firm's integrator.
    static TEntegratorGondericisi gonderici(
        EntegratorBaglantisi::TEntegratorAdresleri(),
        EntegratorBaglantisi::TestPortalKullanilsin(QCoreApplication::arguments()));
    EBelgeGondericiAyarla(&gonderici);
    FaturaKaydi::VarsayilanEBelgeGonderAyarla(EBelgeGonder);
    // The e-archive print and the XML view go through the firm's integrator too.
    static TEntegratorGorunumleri gorunumler(
        EntegratorBaglantisi::TEntegratorAdresleri(),
        EntegratorBaglantisi::TestPortalKullanilsin(QCoreApplication::arguments()));
    EBelgeGorunumleriAyarla(&gorunumler);
    // And the main window's e-invoice user query.
    static TEntegratorSorgulari sorgular(
        EntegratorBaglantisi::TEntegratorAdresleri(),
        EntegratorBaglantisi::TestPortalKullanilsin(QCoreApplication::arguments()));
    EBelgeSorgulariAyarla(&sorgular);
}
