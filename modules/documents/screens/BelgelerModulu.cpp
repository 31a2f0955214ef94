#include "modules/documents/screens/BelgelerModulu.h"

#include "core/db/AnaVeritabani.h"
#include "modules/documents/FaturaKaydi.h"
#include "modules/documents/LogYazici.h"
#include "modules/documents/screens/EBelgeGondericisi.h"
#include "modules/documents/screens/Form_EFaturaGonder.h"
#include "modules/documents/screens/Form_LogBilgisiGoster.h"
#include "modules/documents/screens/Frame_FaturaHostlari.h"
#include "ui/framework/KartServisleri.h"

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

} // namespace

void BelgelerModulunuKaydet() {
    static TBelgeKartServisleri servisler;
    MurvaExpress::KartServisleriAyarla(&servisler);
    FaturaHostlariniKaydet();
    // A saved e-document offers the send dialog, which sends through the firm's integrator.
    static TEntegratorGondericisi gonderici(
        EntegratorBaglantisi::TEntegratorAdresleri(),
        EntegratorBaglantisi::TestPortalKullanilsin(QCoreApplication::arguments()));
    EBelgeGondericiAyarla(&gonderici);
    FaturaKaydi::VarsayilanEBelgeGonderAyarla(EBelgeGonder);
}
