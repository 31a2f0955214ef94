// Printing the telephone order on the design "Sipariş Alınan": the stored order's report data (its
// lines with the stock cards, the VAT and ÖTV breakdowns of its lines, its header, the firm, the
// customer and the customer's balance before and after it) and its totals as report variables.
// While the firm has no design of that name, the order family's built-in layout is printed.
#include "modules/service/screens/Frame_TelefonSiparisGirisi.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeRaporVerileri.h"
#include "modules/documents/RaporAcicilari.h"
#include "modules/documents/VergiDokumu.h"
#include "modules/documents/screens/BelgeBaskiTasarimi.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KavDataListeleri.h"

#include <QLocale>
#include <cmath>

using namespace TelefonSiparisiSatirlari;

namespace {

// The stored lines as the tax breakdown reads a grid.
class TSatirVerisi final : public OrtakIslemler::IIzgaraVerisi {
public:
    enum TSutun {
        cKdvOran,
        cOtvOran,
        cAraToplam,
        cKdvTutar,
        cOtvTutar,
        cDovizAraToplam,
        cDovizKdv,
        cDovizOtv
    };
    explicit TSatirVerisi(const std::vector<TSiparisSatiri>& Satirlar) : fSatirlar(Satirlar) {}
    int KayitSayisi() const override { return int(fSatirlar.size()); }
    Variant HucreDegeri(int Kayit, int Sutun) const override {
        const TSiparisSatiri& s = fSatirlar[size_t(Kayit)];
        switch (TSutun(Sutun)) {
        case cKdvOran:
            return Variant(int(std::lround(s.KdvOran)));
        case cOtvOran:
            return Variant(int(std::lround(s.OtvOran)));
        case cAraToplam:
            return Variant(s.AraToplam);
        case cKdvTutar:
            return Variant(s.KdvTutar);
        case cOtvTutar:
            return Variant(s.OtvTutar);
        case cDovizAraToplam:
            return Variant(s.DovizAraToplam);
        case cDovizKdv:
            return Variant(s.DovizKdvTutar);
        case cDovizOtv:
            return Variant(s.DovizOtvTutar);
        }
        return Variant::null();
    }

private:
    const std::vector<TSiparisSatiri>& fSatirlar;
};

} // namespace

bool TTeleMarketSiparis::YazdirmaVerileriHazirla() {
    fYazdirilan = TelefonSiparisi::TSiparis();
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    using OrtakIslemler::Ortak;
    if (!db || !Ortak || IslemID() <= 0) return false;
    // The print shows the order as it is stored; what the screen holds unsaved is not printed.
    fYazdirilan = TelefonSiparisi::Oku(*db, IslemID());
    if (fYazdirilan.IslemID <= 0) return false;
    const TSiparisToplamlari t = Toplamlar(fYazdirilan.Satirlar);
    OrtakIslemler::BelgeSatirRaporVerileri(Ortak->DataSetOrtak, IslemID(), IslemTurKodu, false);
    const TSatirVerisi satirlar(fYazdirilan.Satirlar);
    OrtakIslemler::KdvDokumuHesapla(satirlar, TSatirVerisi::cKdvOran, TSatirVerisi::cAraToplam,
                                    TSatirVerisi::cDovizKdv, TSatirVerisi::cDovizAraToplam,
                                    TSatirVerisi::cKdvTutar);
    OrtakIslemler::OtvDokumuHesapla(satirlar, TSatirVerisi::cOtvOran, TSatirVerisi::cAraToplam,
                                    TSatirVerisi::cDovizOtv, TSatirVerisi::cDovizAraToplam,
                                    TSatirVerisi::cOtvTutar);
    OrtakIslemler::RaporIslemListesiAc(IslemID());
    Ortak->Raporlar.RaporFirmaAc();
    OrtakIslemler::RaporCariAc(fYazdirilan.Musteri.Kodu);
    OrtakIslemler::RaporCariBakiyeDoldur(fYazdirilan.Musteri.Kodu, t.GenelToplam, t.DovizGenelToplam);
    return true;
}

void TTeleMarketSiparis::RaporDegiskenleriniDoldur() {
    FrxCxReport::TfrxcxReport* rapor = FrxPreview::AktifRapor();
    if (!rapor || !OrtakIslemler::Ortak || fYazdirilan.IslemID <= 0) return;
    const TSiparisToplamlari t = Toplamlar(fYazdirilan.Satirlar);
    const std::pair<const char*, std::pair<Currency, Currency>> toplamlar[] = {
        {"Toplam_Tutar", {t.Tutar, t.DovizTutar}},
        {"Indirim", {t.IskTutar, t.DovizIskTutar}},
        {"Ara_Toplam", {t.AraToplam, t.DovizAraToplam}},
        {"OTV", {t.OtvTutar, t.DovizOtvTutar}},
        {"OIV", {t.OzelIslem, t.DovizOzelIslem}},
        {"KDV", {t.KdvTutar, t.DovizKdvTutar}},
        {"KDV_Tevkifati", {t.KdvTevkifat, t.DovizKdvTevkifat}},
        {"Stopaj", {t.Stopaj, t.DovizStopaj}},
        {"Genel_Toplam", {t.GenelToplam, t.DovizGenelToplam}}};
    // The built-in layout when the firm has no design of its own: the tax rows this order has.
    BelgeBaskiTasarimi::TBaskiDuzeni duzen;
    duzen.Aile = BelgeBaskiTasarimi::baSiparis;
    duzen.Toplamlar = BelgeBaskiTasarimi::ToplamSatirlari([&](const QString& Ad) {
        for (const auto& [ad, tutar] : toplamlar)
            if (Ad == QLatin1String(ad)) return tutar.first.raw() == 0 && tutar.second.raw() == 0;
        return true;
    });
    duzen.Doviz = fYazdirilan.OrjinalDoviz == 1;
    duzen.DovizAdi = KavData::DovizKodu(fYazdirilan.DovizCinsi);
    BelgeBaskiTasarimi::VarsayilanTasarim(*rapor, duzen);

    const QString on = QStringLiteral("Fatura_Toplamları_\"%1\"");
    rapor->Degisken(QStringLiteral("RaporAdi"), Variant(FrameKontrol1->RaporAdi));
    for (const auto& [ad, tutar] : toplamlar) {
        rapor->Degisken(on.arg(QLatin1String(ad) + QStringLiteral("_TL")), Variant(tutar.first));
        rapor->Degisken(on.arg(QLatin1String(ad) + QStringLiteral("_Doviz")), Variant(tutar.second));
    }
    const Currency bolen = t.Tutar.raw() == 0 ? Currency(1) : t.Tutar;
    rapor->Degisken(on.arg(QStringLiteral("Indirim_Oran")),
                    Variant(t.IskTutar <= Currency() ? Currency() : t.IskTutar * Currency(100) / bolen));
    rapor->Degisken(on.arg(QStringLiteral("Kargo_Ucreti")), Variant(fYazdirilan.KargoUcreti));
    rapor->Degisken(on.arg(QStringLiteral("Yalniz_TL")),
                    Variant(OrtakIslemler::TOrtakRaporlar::YaziylaTL(t.GenelToplam)));
    rapor->Degisken(on.arg(QStringLiteral("Yalniz_Doviz")),
                    Variant(OrtakIslemler::TOrtakRaporlar::YaziylaIngilizce(
                        QLocale(QLocale::Turkish).toUpper(duzen.DovizAdi), t.DovizGenelToplam)));
    // The shared data module's report data sets; the order's lines go to the master band.
    for (report::ReportDataSet* ds : OrtakIslemler::Ortak->Raporlar.Rapor.dataSets().list())
        if (!rapor->dataSets().find(ds->UserName)) rapor->dataSets().add(ds);
    if (report::ReportDataSet* stok = rapor->dataSets().find(QStringLiteral("Stok Bilgileri")))
        rapor->DataSetBagla(stok, FrxCxReport::MasterDataAdi);
}
