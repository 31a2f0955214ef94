/*
 * Lists price definitions by the chosen filters and applies one change to the rows the grid still
 * shows. The constructor builds the commands, the stock box, the filter band from kFiltreler and a
 * read-only grid. Hazirla reads the rows into fSatirlar and copies them to the grid; Guncelle
 * takes the IDs back from the grid, not from fSatirlar, so the grid's own filter narrows the
 * update. Filtre turns the editors into the query filter for both. A list has to be prepared
 * before saving, since an empty grid yields no IDs.
 */
#include "modules/stock/screens/Frame_StokFiyatGuncelleme.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/common/HucreDegeri.h"
#include "modules/stock/screens/Form_StokListeHizli.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpressEditors.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace StokFiyatGuncelleme;
using MurvaExpress::TvxCurrencyEdit;
using StokFiyatlari::TFiyatListesiSatiri;

namespace {

// clang-format off
const MurvaExpress::TListeSutunu kSutunlar[] = {
    {"Sn", u"Sn."},
    {"FIYAT_TIPI", u"Fiyat Tipi"},
    {"BASLANGIC_TARIHI", u"Başlangıç Tarihi", "DateTime"},
    {"BITIS_TARIHI", u"Bitiş Tarihi", "DateTime"},
    {"FIYAT_GRUBU", u"Fiyat Grubu"},
    {.Alan = "STOK_ADI", .Baslik = u"Stok Adı", .Toplam = skCount, .ToplamBicimi = "0 Adet"},
    {"BIRIM", u"Birim"},
    {"KDV_DAHIL", u"KDV Dahil"},
    {.Alan = "FIYATI", .Baslik = u"Fiyatı", .Tur = "Float", .Bicim = ",0.00####"},
    {"DOVIZ_CINSI", u"Döviz Cinsi"},
    {"AKTIF", u"Aktif", "Boolean"},
    {"ACIKLAMA", u"Açıklama"},
    {"ID", u"ID", "Integer", false},
    {"STOK_KODU", u"Stok Kodu", "String", false},
    {"STOK_KOD_FIRMA", u"Firma Stok Kodu", "String", false},
    {"HESAPLAMA_YONTEMI", u"Hesaplama Yöntemi", "Integer", false},
    {"KAR_ORANI", u"Kar Oranı %", "Currency", false},
};
// clang-format on

using MurvaExpress::fdYok;
using TFiltre = MurvaExpress::TFiltreSatiri<TStok_FiyatGuncelleme>;
using E = TStok_FiyatGuncelleme;

// The item data, not the caption, is what Filtre puts into Aktif. The items have to be added
// before setCurrentIndex, because index 1, the active prices offered at the start, does not exist
// in an empty combo box.
void DurumlariDoldur(E& Ekran) {
    Ekran.aDurum->addItem(QStringLiteral("Tüm Fiyatlar"), QString());
    Ekran.aDurum->addItem(QStringLiteral("Aktif Fiyatlar"), QStringLiteral("T"));
    Ekran.aDurum->addItem(QStringLiteral("Pasif Fiyatlar"), QStringLiteral("F"));
    Ekran.aDurum->setCurrentIndex(1);
}
// Named as a Hazirla callback in kFiltreler, so aOran has to exist by the time the band calls it.
// The editor's upper limit is 99.
void OranHazirla(E& Ekran) {
    Ekran.aOran->Properties()->DisplayFormat = QStringLiteral(",0.00");
    Ekran.aOran->Properties()->MaxValue = 99;
}
// DisplayFormat governs only how the amount looks: 1.5 is shown with two decimals, 1.2345 with all
// four. DecimalPlaces is set to the same four so that value and display agree.
void TutarHazirla(E& Ekran) {
    Ekran.aTutar->Properties()->DisplayFormat = QStringLiteral(",0.00##");
    Ekran.aTutar->Properties()->DecimalPlaces = 4;
}

// The prices chosen (group, state, dates) and how they change; the list is prepared on its command.
// clang-format off
const TFiltre kFiltreler[] = {
    {.Uye = &E::aFiyatGrubu, .Grup = u"Seçenekler", .Baslik = u"Fiyat Grubu ", .Ad = "aFiyatGrubu", .Uzunluk = 30, .Degisince = fdYok},
    {.Uye = &E::aDurum, .Grup = u"Seçenekler", .Baslik = u"Durum ", .Ad = "aDurum", .Degisince = fdYok, .Hazirla = &DurumlariDoldur},
    {.Uye = &E::aTarih1, .Grup = u"Tarih Aralığı", .Baslik = u"Başlangıç", .Ad = "aTarih1", .Degisince = fdYok},
    {.Uye = &E::aTarih2, .Grup = u"Tarih Aralığı", .Baslik = u"Bitiş", .Ad = "aTarih2", .Degisince = fdYok},
    {.Uye = &E::aGuncellemeTipi, .Grup = u"FİYAT GÜNCELLEME DEĞERLERİ", .Baslik = u"Hesaplama Yöntemi :", .Ad = "aGuncellemeTipi", .Secenekler = u"Oran;Tutar", .Degisince = fdYok},
    {.Uye = &E::aHesaplamaTipi, .Grup = u"FİYAT GÜNCELLEME DEĞERLERİ", .Baslik = u"İşlem Tipi :", .Ad = "aHesaplamaTipi", .Secenekler = u"Arttır;Azalt;Değiştir", .Degisince = fdYok},
    {.Uye = &E::aOran, .Grup = u"FİYAT GÜNCELLEME DEĞERLERİ", .Baslik = u"Oran :", .Ad = "aOran", .Degisince = fdYok, .Hazirla = &OranHazirla},
    {.Uye = &E::aTutar, .Grup = u"FİYAT GÜNCELLEME DEĞERLERİ", .Baslik = u"Tutar :", .Ad = "aTutar", .Degisince = fdYok, .Hazirla = &TutarHazirla},
};
// clang-format on

} // namespace

TStok_FiyatGuncelleme::TStok_FiyatGuncelleme(QWidget* parent)
    : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)) {
    setObjectName(QStringLiteral("Stok_FiyatGuncelleme"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("TOPLU FİYAT GÜNCELLEME");
    FrameKontrol1->RaporAdi = QStringLiteral("Stok Fiyat Güncelleme");
    FrameKontrol1->Komutlar = {fkHazirla, fkKayit, fkBul};
    // The handlers capture this and read the members only when a command runs, so it does not
    // matter that grFiyatlar is not created yet.
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Guncelle(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) { grFiyatlar->ShowFindPanel(); };

    auto* ust = new QHBoxLayout;
    auto* stok = new QGroupBox(QStringLiteral("Stok Hesabı"), this);
    auto* sf = new QHBoxLayout(stok);
    aStokKodu = new QLineEdit(stok);
    aStokKodu->setObjectName(QStringLiteral("aStokKodu"));
    aStokKodu->setMaxLength(30);
    aStokKodu->setMinimumWidth(StokKoduGenisligi(this));
    auto* sec = new QPushButton(QStringLiteral("..."), stok);
    sec->setObjectName(QStringLiteral("btnStokSec"));
    connect(sec, &QPushButton::clicked, this, [this] {
        // The picker starts from the text typed so far. The code is replaced only when Execute
        // returns true; a cancelled pick leaves the typed text alone.
        TStok_ListeHizli_Sanal* l = Stok_ListeHizli_SanalOrnegi();
        if (l->Execute(aStokKodu->text())) aStokKodu->setText(l->StokKodu);
    });
    sf->addWidget(aStokKodu);
    sf->addWidget(sec);
    ust->addWidget(stok);

    // Kur creates the editors and stores them through the member pointers of kFiltreler. Until it
    // has run, aGuncellemeTipi, aOran and the other filter members point to nothing usable, so the
    // connect below and the final TipDegisti must stay after it.
    MurvaExpress::TFiltreBandi(this, ust).Kur(std::span<const TFiltre>(kFiltreler), this);
    connect(aGuncellemeTipi, &QComboBox::currentIndexChanged, this, [this] { TipDegisti(); });

    grFiyatlar = new TcxGridTableView(this);
    grFiyatlar->setObjectName(QStringLiteral("grFiyatlar"));
    MurvaExpress::SutunlariKur(grFiyatlar, kSutunlar);
    grFiyatlar->SetEditing(false);
    // The row number is worked out when a cell is drawn, from the record's current place among the
    // visible rows, so it stays 1, 2, 3 after sorting or filtering. Record 7 standing in visible
    // row 2 shows 3; a record that is not visible shows no text.
    grFiyatlar->Columns(0)->OnGetDisplayText = [this](TcxGridColumn*, int Kayit, QString& Metin) {
        for (int r = 0; r < grFiyatlar->RowCount(); ++r)
            if (grFiyatlar->RowRecordIndex(r) == Kayit) {
                Metin = QString::number(r + 1);
                return;
            }
        Metin.clear();
    };

    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addWidget(grFiyatlar, 1);
    // No index change has been signalled to the handler yet, so the first call is made by hand;
    // otherwise both the rate and the amount row would be visible at the start.
    TipDegisti();
}

// Shows the rate row or the amount row, whichever the calculation method uses. The hidden editor
// keeps its value, and Guncelle still reads both.
void TStok_FiyatGuncelleme::TipDegisti() {
    const bool oran = aGuncellemeTipi->currentIndex() == gtOran;
    // Both editors belong to the same group, so the form layout found through aOran also holds the
    // row of aTutar. Hiding the row takes its label along, which hiding the editor alone would not
    // do.
    if (auto* f = qobject_cast<QFormLayout*>(aOran->parentWidget()->layout())) {
        f->setRowVisible(aOran, oran);
        f->setRowVisible(aTutar, !oran);
    }
}

StokFiyatlari::TFiyatFiltresi TStok_FiyatGuncelleme::Filtre() const {
    StokFiyatlari::TFiyatFiltresi f;
    f.StokKodu = aStokKodu->text().trimmed();
    f.Aktif = aDurum->currentData().toString();
    f.FiyatGrubu = aFiyatGrubu->text().trimmed();
    // An empty date editor is passed on as a default TDateTime instead of being converted.
    f.Baslangic = aTarih1->EditValue().isNullOrEmpty() ? TDateTime() : aTarih1->EditValue().toDateTime();
    f.Bitis = aTarih2->EditValue().isNullOrEmpty() ? TDateTime() : aTarih2->EditValue().toDateTime();
    return f;
}

void TStok_FiyatGuncelleme::Hazirla() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Liste Hazırlanıyor"), false);
    // The rows are read before the grid is touched, so record i of the grid and fSatirlar[i]
    // describe the same definition.
    fSatirlar = GuncellemeListesiOku(*db, Filtre());
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    grFiyatlar->BeginUpdate();
    grFiyatlar->SetRecordCount(int(fSatirlar.size()));
    for (int i = 0; i < int(fSatirlar.size()); ++i) {
        const TFiyatListesiSatiri& s = fSatirlar[size_t(i)];
        // The values stand in the order of kSutunlar, since the loop below uses their position as
        // the column index. A column added or moved there needs the same change here. The first
        // value stays empty because the row number comes from OnGetDisplayText.
        const QList<Variant> h = {
            Variant(),
            Variant(s.Tanim.FIYAT_TIPI == 0 ? QStringLiteral("Alış") : QStringLiteral("Satış")),
            HucreDegeri::Tarih(s.Tanim.BASLANGIC_TARIHI),
            HucreDegeri::Tarih(s.Tanim.BITIS_TARIHI),
            Variant(s.Tanim.FIYAT_GRUBU),
            Variant(s.STOK_ADI),
            Variant(s.BIRIM),
            Variant(s.KdvDahil ? QStringLiteral("Evet") : QStringLiteral("Hayır")),
            Variant(s.Tanim.FIYATI),
            Variant(KavData::DovizKodu(s.Tanim.DOVIZ_CINSI)),
            Variant(s.Tanim.AKTIF),
            Variant(s.Tanim.ACIKLAMA),
            Variant(s.Tanim.ID),
            Variant(s.Tanim.STOK_KODU),
            Variant(s.STOK_KOD_FIRMA),
            Variant(s.Tanim.HESAPLAMA_YONTEMI),
            Variant(s.Tanim.KAR_ORANI)};
        for (int c = 0; c < h.size(); ++c)
            grFiyatlar->SetValue(i, c, h[c]);
    }
    grFiyatlar->EndUpdate();
}

bool TStok_FiyatGuncelleme::Guncelle() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return false;
    TGuncelleme g;
    // The combo indexes are cast straight to the enums, so the order of the choices in kFiltreler
    // has to match the order of the enum values.
    g.GuncellemeTipi = TGuncellemeTipi(aGuncellemeTipi->currentIndex());
    g.HesaplamaTipi = THesaplamaTipi(aHesaplamaTipi->currentIndex());
    g.Oran = aOran->EditValue().isNullOrEmpty() ? Currency() : aOran->EditValue().toCurrency();
    g.Tutar = aTutar->EditValue().isNullOrEmpty() ? 0 : aTutar->EditValue().toDouble();
    const QString hata = GuncellemeHatasi(g);
    if (!hata.isEmpty()) {
        Kitaplik::Bildir(hata, QStringLiteral("HATA"), Kitaplik::mrTehlike);
        // Focus goes to the input to correct. A rate cannot replace a price, so rate with
        // htDegistir leads to the operation type; any other error leads to the visible one of
        // aOran and aTutar.
        QWidget* odak = g.GuncellemeTipi == gtOran && g.HesaplamaTipi == htDegistir
                            ? static_cast<QWidget*>(aHesaplamaTipi)
                            : (g.GuncellemeTipi == gtOran ? static_cast<QWidget*>(aOran) : aTutar);
        Kitaplik::OdakVer(odak);
        return false;
    }
    if (!Kitaplik::Sor(OnaySorusu(g), QStringLiteral("ONAY"))) return false;
    // The rows the grid shows now (its own filter applied), nothing else.
    std::vector<int32_t> idler;
    // The ID column is hidden from the user but still carries its values. RowRecordIndex is needed
    // because Value expects a record index, which differs from the visible row once the grid is
    // sorted or filtered.
    const int sutun = grFiyatlar->ColumnByName(QStringLiteral("grFiyatlarID"))->Index();
    for (int r = 0; r < grFiyatlar->RowCount(); ++r)
        idler.push_back(grFiyatlar->Value(grFiyatlar->RowRecordIndex(r), sutun).toInt());
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Fiyat Güncelleniyor"), false);
    try {
        FiyatlariGuncelle(*db, Filtre(), g, &idler);
    } catch (...) {
        // The wait indicator has to be taken down before the error travels on, or it would stay on
        // the screen.
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        throw;
    }
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    // The list is read again so that the grid shows the new prices.
    Hazirla();
    Kitaplik::EkranArayuzu().IslemMesajiGoster(imtOzel, QStringLiteral("Fiyat Güncelleme İşlemi Tamamlandı"),
                                               900);
    // Clearing both editors makes the next save start without the old values. A 10 percent raise
    // run twice would take 100 to 110 and then to 121.
    aOran->SetEditValue(Variant::null());
    aTutar->SetEditValue(Variant::null());
    // The log entry is written only after a completed update, and is skipped when no card services
    // are registered.
    if (MurvaExpress::IKartServisleri* s = MurvaExpress::KartServisleri())
        s->LogYaz(0, ikStokFiyatGuncelleme, QStringLiteral("Stok Fiyat Günclleme İşlemi"), 0, TDateTime(),
                  QString(), Currency());
    return true;
}
