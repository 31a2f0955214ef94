// The stock movement statement and the barcode-label dialog with a few rows of a glassware shop.
#include "modules/stock/screens/Form_EtiketBasimi.h"
#include "modules/stock/screens/Frame_StokHareketleri.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tools/screenshots/Samples.h"
#include "ui/framework/KodGirisi.h"

#include <QCheckBox>
#include <QDate>

namespace {

TDateTime Gun(int y, int m, int d) {
    return TDateTime::fromQDate(QDate(y, m, d));
}

// Fills one movement of the same stock item. One of Giren and Cikan must be zero, because their
// sum is taken as the quantity for the amount. A positive Giren makes it a purchase with the
// amount in Borc, anything else a sale in Alacak: 240 in at 15.75 gives Borc 3780, and 48 out at
// 22.5 gives Alacak 1080.
StokHareketleri::THareketSatiri Hareket(int Id, TDateTime Tarih, int Kod, const char* BelgeNo,
                                        const char* Cari, const char* Unvan, double Giren, double Cikan,
                                        double Fiyat) {
    StokHareketleri::THareketSatiri h;
    h.IslemID = Id;
    h.IslemKodu = Kod;
    h.Tarih = Tarih;
    h.StokKod = QStringLiteral("CAM-001");
    h.StokAdi = QStringLiteral("Çay Bardağı İnce Belli");
    h.Birim = QStringLiteral("Adet");
    h.BelgeNo = QString::fromUtf8(BelgeNo);
    h.Aciklama = Giren > 0 ? QStringLiteral("Alış") : QStringLiteral("Satış");
    h.CariKod = QString::fromUtf8(Cari);
    h.CariUnvani = QString::fromUtf8(Unvan);
    h.DepoKod = QStringLiteral("D1");
    h.GirenMiktar = Giren;
    h.CikanMiktar = Cikan;
    (Giren > 0 ? h.Borc : h.Alacak) = Currency::fromDouble((Giren + Cikan) * Fiyat);
    h.BirimFiyat = Fiyat;
    return h;
}

} // namespace

KAVLOR_SAMPLE("stok-hareketleri") {
    auto* e = new TStok_Hareketler;
    e->resize(1280, 600);
    // The filter fields are set by hand to agree with the rows below, which are handed over
    // directly. The date range has to cover all of them, here 1 February to 1 March 2024.
    e->aStokKod->SetEditValue(Variant(QStringLiteral("CAM-001")));
    e->aStokAdi->SetCaption(QStringLiteral("Çay Bardağı İnce Belli"));
    e->aTarih1->SetDate(Gun(2024, 2, 1));
    e->aTarih2->SetDate(Gun(2024, 12, 31));
    e->aRenkliGoster->setChecked(true);
    std::vector<StokHareketleri::THareketSatiri> r;
    // The balance brought forward comes first and is marked by Devir. It is filled by hand because
    // Hareket would give it a document and a purchase text. Its figures agree: 120 pieces at 15
    // make 1800.
    StokHareketleri::THareketSatiri devir;
    devir.Devir = true;
    devir.Tarih = Gun(2024, 2, 1);
    devir.Aciklama = StokHareketleri::DevirAciklamasi(devir.Tarih);
    devir.GirenMiktar = 120;
    devir.Borc = Currency(1800);
    devir.BirimFiyat = 15;
    r.push_back(devir);
    // Rows are added in date order, and the quantities keep the stock above zero: 120 - 48 = 72, +
    // 240 = 312, - 36 = 276, - 60 = 216.
    r.push_back(Hareket(11, Gun(2024, 2, 3), 13, "ÇNR2024000021", "120.01.001",
                        "ÇINAR GIDA SAN. VE TİC. LTD. ŞTİ.", 0, 48, 22.5));
    r.push_back(Hareket(12, Gun(2024, 2, 10), 11, "PŞB-4410", "320.01.004", "PAŞABAHÇE MAĞAZALARI A.Ş.", 240,
                        0, 15.75));
    r.push_back(
        Hareket(13, Gun(2024, 2, 10), 13, "ÇNR2024000034", "120.01.007", "Şükrü Çelik Kafeterya", 0, 36, 23));
    r.push_back(Hareket(14, Gun(2024, 3, 1), 22, "İRS-0090", "120.01.001",
                        "ÇINAR GIDA SAN. VE TİC. LTD. ŞTİ.", 0, 60, 22.5));
    // The rows are moved out, so r must not be read after this call.
    e->HareketleriGoster(std::move(r));
    return e;
}

KAVLOR_SAMPLE("etiket-basimi") {
    auto* d = new TEtiketBasimi_Sanal;
    const char* const satirlar[][4] = {{"CAM-001", "Çay Bardağı İnce Belli", "8690000000017", "12"},
                                       {"CAM-014", "Su Bardağı Kristal", "8690000000413", "6"},
                                       {"KŞK-003", "Tatlı Kaşığı Çelik", "8690000000291", "24"}};
    // The count is set before any value so that records 0 to 2 exist when the loop writes to them.
    // It has to match the number of entries in satirlar.
    d->grListe->SetRecordCount(3);
    for (int i = 0; i < 3; ++i) {
        d->grListe->SetValue(i, 0, Variant(QString::fromUtf8(satirlar[i][0])));
        d->grListe->SetValue(i, 1, Variant(QString::fromUtf8(satirlar[i][1])));
        d->grListe->SetValue(i, 2, Variant(QString::fromUtf8(satirlar[i][2])));
        // The prices differ by row: 24.9, 25.9 and 26.9. Columns 3 to 5 are left unset.
        d->grListe->SetValue(i, 6, Variant(Currency::fromDouble(24.9 + i)));
        d->grListe->SetValue(i, 7, Variant(QStringLiteral("TL")));
        // The quantity is text in the table and is turned into a number here, so the cell holds
        // 12.0 and not "12".
        d->grListe->SetValue(i, 8, Variant(QString::fromUtf8(satirlar[i][3]).toDouble()));
    }
    return d;
}
