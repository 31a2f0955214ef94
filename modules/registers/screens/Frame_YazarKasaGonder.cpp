/*
 * Lists the stock cards and sends the visible ones to a register. Hazirla() fills the grid from
 * the database, and Gonder() builds its product list from the grid's cells and not from a new
 * query. Sorting and filtering between the two steps therefore decide what is sent and in which
 * order. The code field supplies the register's record, and the shared connection carries the
 * transfer.
 */
#include "modules/registers/screens/Frame_YazarKasaGonder.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/registers/YazarKasaIslemleri.h"
#include "modules/registers/screens/YazarKasaEkranOrtak.h"
#include "modules/registers/screens/YazarKasaKodAlani.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/ListeSutunlari.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace YazarKasaIslemleri;
using MurvaExpress::SutunlariKur;
using MurvaExpress::TListeSutunu;

using YazarKasaEkranlari::Vt;

namespace {

// clang-format off
constexpr TListeSutunu kSutunlar[] = {
    {"SiraNo", u"S.n.", "Integer", true},
    {"BARKOD", u"Barkod", "String", true, false, 130},
    {"STOK_ADI", u"Ürün Adı", "String", true, false, 240},
    {"BIRIM", u"Birim", "String", true},
    {"DEPARTMAN", u"Departman Kodu", "Integer", true, false, 140},
    {"FIYAT_GUNCELLEME", u"Son Fiyat Güncelleme Tarihi", "DateTime", true, false, 140},
    {"TL_PAR_SATIS_FIYATI", u"Perakende Satış Fiyatı", "Currency", true, false, 140},
    {"KALAN_MIKTAR", u"Kalan Miktar", "Float", true, false, 140, "0.0000"},
    {"STOK_KODU", u"Kodu", "String", false},
    {"GRUP_KODU", u"Grup Kodu", "String", false},
    {"ALISKDVORAN", u"Alış KDV Oranı", "Float", false},
    {"SATISKDVORAN", u"Satış KDV Oranı", "Float", false},
    {"KDV_DAHIL", u"KDV Dahil", "String", false},
};
// clang-format on

} // namespace

TYazarKasa_Gonder::TYazarKasa_Gonder(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("YazarKasa_Gonder"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("YAZAR KASAYA ÜRÜN GÖNDER");
    FrameKontrol1->Komutlar = TFrameKomutlari{fkHazirla, fkGonder};
    auto* d = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    auto* g1 = new QGroupBox(QStringLiteral("Gönderilecek Yazarkasa"), this);
    auto* l1 = new QHBoxLayout(g1);
    YazarKasa = new TYazarKasaKodAlani(g1);
    l1->addWidget(YazarKasa);
    ust->addWidget(g1, 1);
    // The day the products' prices were last changed, set when the screen is shown.
    using T = TYazarKasa_Gonder;
    // The date editor is switched off for the user: showEvent() sets its value and Hazirla()
    // passes it to the product query.
    static constexpr MurvaExpress::TFiltreSatiri<T> kSecenekler[] = {
        {.Uye = &T::aTarih2,
         .Grup = u"GÖNDERME SEÇENEKLERİ",
         .Baslik = u"Güncelleme Tarihi :",
         .Ad = "aTarih2",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla = [](T& E) { E.aTarih2->setEnabled(false); }},
    };
    MurvaExpress::TFiltreBandi bant(this, ust);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSecenekler), this);
    d->addLayout(ust);
    fGrid = YazarKasaEkranlari::AramaListesi(this, QStringLiteral("grYazarKasaGonder"));
    d->addWidget(fGrid, 1);
    fSutunlar = SutunlariKur(fGrid, kSutunlar);
    // These positions are tied to kSutunlar: 1 is BARKOD, 2 STOK_ADI, 4 DEPARTMAN and 6
    // TL_PAR_SATIS_FIYATI. Inserting a column before one of them shifts the numbers, and Gonder()
    // would then send the wrong cells.
    fBarkod = fSutunlar[1];
    fAd = fSutunlar[2];
    fDepartman = fSutunlar[4];
    fFiyat = fSutunlar[6];
    // The row's place as shown, whatever the sort and filter.
    fSutunlar[0]->OnGetDisplayText = [this](TcxGridColumn*, int Kayit, QString& Metin) {
        // Searches the shown rows for this record and counts from 1: if record 7 is third on
        // screen, its cell reads 3. Computing it at display time keeps the numbers consecutive
        // after a sort or filter, at the price of a scan per cell.
        for (int i = 0; i < fGrid->FilteredRecordCount(); ++i)
            if (fGrid->FilteredRecordIndex(i) == Kayit) {
                Metin = QString::number(i + 1);
                return;
            }
        // A record the filter hides has no place, so its text is emptied.
        Metin.clear();
    };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutGonder = [this](QObject*) { Gonder(); };
    FrameKontrol1->AktifKontrol = YazarKasa->aYazarKasaKodu;
}

void TYazarKasa_Gonder::showEvent(QShowEvent* e) {
    TOlcekliFrame::showEvent(e);
    // Set again at each showing, so a window left open overnight and reopened gets the new day.
    aTarih2->SetDate(TDateTime::fromQDate(QDate::currentDate()));
}

// Replaces the whole list with the products found for the date in aTarih2. Without a database it
// returns and leaves the grid as it was.
void TYazarKasa_Gonder::Hazirla() {
    if (!Vt()) return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Liste Hazırlanıyor"), false);
    const std::vector<TUrunSatiri> urunler = UrunListesi(*Vt(), aTarih2->Date());
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(0);
    for (const TUrunSatiri& u : urunler) {
        const int r = fGrid->AppendRecord();
        // One value per column, in the order of kSutunlar. The first is null because the row
        // number is computed by the display handler above. An empty department or price is kept as
        // it is here and replaced in Gonder().
        const Variant degerler[] = {Variant::null(),
                                    Variant(u.Barkod),
                                    Variant(u.StokAdi),
                                    Variant(u.Birim),
                                    u.Departman,
                                    u.FiyatGuncelleme,
                                    u.Fiyat,
                                    u.KalanMiktar,
                                    Variant(u.StokKodu),
                                    Variant(u.GrupKodu),
                                    u.AlisKdv,
                                    u.SatisKdv,
                                    Variant(u.KdvDahil)};
        YazarKasaEkranlari::SatirYaz(fGrid, r, fSutunlar, degerler);
    }
    fGrid->EndUpdate();
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

// Needs a chosen register, at least one visible row and the user's consent, in that order, before
// anything is sent. It returns true when UrunleriGonder() reports success.
bool TYazarKasa_Gonder::Gonder() {
    if (!YazarKasa->Secildi(QStringLiteral("Lütfen ürünlerin gönderilecek yazar kasayı seçiniz.")))
        return false;
    // Counts the rows left by the filter, so a filled grid whose rows are all filtered out is
    // refused like an empty one.
    if (fGrid->FilteredRecordCount() == 0) {
        Kitaplik::Bildir(
            QStringLiteral("Gönderilecek ürün listesinde kayıt yok. Lütfen listeyi hazırladıkdan "
                           "sonra gönderme işlemi yapınız."),
            QStringLiteral("ÜRÜN LİSTESİ BOŞ"), Kitaplik::mrDikkat1);
        YazarKasa->aYazarKasaKodu->setFocus();
        return false;
    }
    // A reference into the code field, not a copy. Secildi() has to succeed first, since the name,
    // port and code used below come from this record.
    const Kitaplik::TYazarKasaKaydi& k = YazarKasa->YazarKasaKaydi;
    if (!Kitaplik::Sor(
            k.ADI + QStringLiteral(" Adlı Yazar kasaya ") + k.ILETISIM_PORTU +
                QStringLiteral(" Portu ile listede görünen ürünler gönderilecektir. Bu işlem yazar "
                               "kasanın veri transfer özelliğine ve gönderilen ürün listesine göre "
                               "zaman alabilir. Onaylıyormusunuz"),
            QStringLiteral("ONAY"), Kitaplik::mrSoru, Kitaplik::dgEvet))
        return false;
    std::vector<TGonderilecekUrun> urunler;
    for (int i = 0; i < fGrid->FilteredRecordCount(); ++i) {
        // i is the place on screen and r the record behind it. If sorting puts record 4 on top,
        // then i = 0 gives r = 4 and that product is sent first.
        const int r = fGrid->FilteredRecordIndex(i);
        const Variant dep = fGrid->Value(r, fDepartman->Index());
        const Variant fiyat = fGrid->Value(r, fFiyat->Index());
        // An empty department becomes 0 and an empty price a zero amount; the product is sent in
        // either case and not skipped.
        urunler.push_back({fGrid->Value(r, fBarkod->Index()).toString(),
                           fGrid->Value(r, fAd->Index()).toString(), dep.isNullOrEmpty() ? 0 : dep.toInt(),
                           fiyat.isNullOrEmpty() ? Currency() : fiyat.toCurrency()});
    }
    // Kept as a reference because the error text is read from the same connection after a failed
    // transfer. That text is added on a new line, and left out with its line break when empty.
    auto& b = Baglanti();
    if (!UrunleriGonder(b, k.KOD, urunler)) {
        Kitaplik::Bildir(QStringLiteral("Yazarkasa ile iletişim kurulamadı.") +
                             (b.SonHata().isEmpty() ? QString() : u'\r' + b.SonHata()),
                         QStringLiteral("HATA"), Kitaplik::mrDikkat1);
        return false;
    }
    return true;
}
