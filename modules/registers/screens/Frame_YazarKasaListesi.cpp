/*
 * Shows the defined registers and lets the user add, change or delete them. The focused row is the
 * input to the commands: Odak() reads its cells, and the ID found there goes to the register card
 * or to the delete call. After a successful change Hazirla() reloads the grid from the database
 * and puts the focus back on the same register.
 */
#include "modules/registers/screens/Frame_YazarKasaListesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/registers/YazarKasaBaglantisi.h"
#include "modules/registers/YazarKasaTanimlari.h"
#include "modules/registers/screens/Form_YazarKasa.h"
#include "modules/registers/screens/YazarKasaEkranOrtak.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/ListeSutunlari.h"

#include <QVBoxLayout>

using MurvaExpress::SutunlariKur;
using MurvaExpress::TListeSutunu;

using YazarKasaEkranlari::Vt;

namespace {

// clang-format off
constexpr TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {"KOD", u"Yazar Kasa Kodu", "String", true, false, 120},
    {"ADI", u"Yazar Kasa Adı", "String", true, false, 240},
    {"MODEL", u"Yazar Kasa Modeli", "Integer", true, false, 200},
    {"ILETISIM_PORTU", u"İletişim Portu", "String", false},
    {"ILETISIM_HIZI", u"İletişim Hızı", "Integer", false},
    {"PAKET_BEKLEME_SURESI", u"Paket Bekleme Süresi", "Integer", false},
    {"GONDERME_KOMUT", u"Gönderme Komutu", "String", false},
    {"ALMA_KOMUT", u"Alma Komutu", "String", false},
    {"ILETISIM_DOSYA_ADI", u"İletişim Dosya Adı", "String", false},
};
// clang-format on

} // namespace

TYazarKasa_Listesi::TYazarKasa_Listesi(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("YazarKasa_Listesi"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("YAZAR KASA LİSTESİ");
    FrameKontrol1->RaporAdi = QStringLiteral("Yazar Kasa Listesi");
    FrameKontrol1->Komutlar = TFrameKomutlari{fkHazirla, fkSil, fkEkle, fkDuzenle};
    auto* d = new QVBoxLayout(this);
    fGrid = YazarKasaEkranlari::AramaListesi(this, QStringLiteral("grYazarKasa"));
    fGrid->Filtering().SetFilterRowInfoText(QStringLiteral("Arama Yapmak İçin Tıklayanız"));
    d->addWidget(fGrid, 1);
    // The list follows kSutunlar, so positions 0 to 3 are ID, KOD, ADI and MODEL. Hazirla() writes
    // its values in the same order.
    fDigerleri = SutunlariKur(fGrid, kSutunlar, {.BaslikSigsin = false});
    fID = fDigerleri[0];
    fKod = fDigerleri[1];
    fAd = fDigerleri[2];
    fModel = fDigerleri[3];
    YazarKasaEkranlari::ModelAdiSutunu(fModel);
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Ekle(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { Duzenle(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    // A double click with no row focused does no harm, as Duzenle() returns when it finds no ID.
    fGrid->OnDblClick = [this](TcxGridTableView*) { Duzenle(); };
    FrameKontrol1->AktifKontrol = fGrid;
}

// Gives the focused row's cell as trimmed text, or an empty string when no row has the focus. For
// the ID column toInt() turns that empty string into 0, which the callers reject with id <= 0.
QString TYazarKasa_Listesi::Odak(TcxGridColumn* Sutun) const {
    const int r = fGrid->FocusedRecordIndex();
    return r < 0 ? QString() : fGrid->Value(r, Sutun->Index()).toString().trimmed();
}

void TYazarKasa_Listesi::Hazirla() {
    if (!Vt()) return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Liste Hazırlanıyor"), false);
    // Remembers the register's ID and not its row, since rows can move on a reload. It must be
    // read before the grid is emptied.
    const int odak = Odak(fID).toInt();
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(0);
    int yeniOdak = -1;
    for (const Kitaplik::TYazarKasaKaydi& k : YazarKasaTanimlari::YazarKasalar(*Vt())) {
        const int r = fGrid->AppendRecord();
        const Variant degerler[] = {Variant(k.ID),
                                    Variant(k.KOD),
                                    Variant(k.ADI),
                                    Variant(k.MODEL),
                                    Variant(k.ILETISIM_PORTU),
                                    Variant(k.ILETISIM_HIZI),
                                    Variant(k.PAKET_BEKLEME_SURESI),
                                    Variant(k.GONDERME_KOMUT),
                                    Variant(k.ALMA_KOMUT),
                                    Variant(k.ILETISIM_DOSYA_ADI)};
        YazarKasaEkranlari::SatirYaz(fGrid, r, fDigerleri, degerler);
        // If ID 12 was focused in record 3 and a new register now sorts before it, 12 turns up at
        // r = 4 and that row gets the focus. A deleted ID matches nothing, yeniOdak stays -1 and
        // the focus isn't set.
        if (k.ID == odak) yeniOdak = r;
    }
    fGrid->EndUpdate();
    if (yeniOdak >= 0) fGrid->SetFocusedRecordIndex(yeniOdak);
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

void TYazarKasa_Listesi::Ekle() {
    TYazarKasa_Detay_Sanal* kart = YazarKasa_Detay_SanalOrnegi();
    // Ekle() and Duzenle() open the same card instance, so the title must be set before each
    // opening or the previous one would remain.
    kart->setWindowTitle(QStringLiteral("YENİ YAZAR KASA TANIMLANIYOR"));
    // -1 opens the card for a new register. The list is reloaded when Ac() returns true; otherwise
    // the rows stay as they are.
    if (kart->Ac(-1)) Hazirla();
    fGrid->setFocus();
}

void TYazarKasa_Listesi::Duzenle() {
    const int id = Odak(fID).toInt();
    if (id <= 0) return;
    TYazarKasa_Detay_Sanal* kart = YazarKasa_Detay_SanalOrnegi();
    kart->setWindowTitle(Odak(fAd) + QStringLiteral(" YAZAR KASA DETAYLARI"));
    if (kart->Ac(id)) Hazirla();
    fGrid->setFocus();
}

void TYazarKasa_Listesi::Sil() {
    const int id = Odak(fID).toInt();
    if (id <= 0 || !Vt()) return;
    if (!Kitaplik::Sor(Odak(fKod) + QStringLiteral(" - ") + Odak(fAd) +
                           QStringLiteral(" \rYazar Kasa silinecektir. Onaylıyormusunuz ?"),
                       QStringLiteral("SİL")))
        return;
    // Uses the ID read before the question, so the register deleted is the one named in it.
    YazarKasaTanimlari::YazarKasaSil(*Vt(), id);
    Hazirla();
}
