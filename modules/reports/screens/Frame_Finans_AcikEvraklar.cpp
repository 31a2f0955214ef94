/*
 * Builds the criteria band and grid of the unpaid documents report on top of TAcikKalemCercevesi,
 * and fills them on the prepare command. A run reads the conditions from the editors, has
 * OrtalamaVade list the open documents, writes the rows and then shows the average and the balance
 * figures. The account comes in through CariHesapAl, whether it was typed, picked from the list or
 * handed over by another screen. A change of account or of a connected criterion empties the list,
 * so rows do not stay on screen under criteria they were not computed with.
 */
#include "modules/reports/screens/Frame_Finans_AcikEvraklar.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/KumSaatiKapsami.h"
#include "ui/framework/VxDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <cmath>

using namespace RaporCercevesi;
using namespace AcikKalemEkrani;

TFinans_AcikEvraklar::TFinans_AcikEvraklar(QWidget* Parent)
    : TAcikKalemCercevesi(QStringLiteral("ÖDENMEMİŞ AÇIK EVRAKLAR RAPORU"),
                          QStringLiteral("Cari Ödenmemiş Açık Evraklar"),
                          TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, OrtalamaVade::fyAcikEvrak, Parent) {
    setObjectName(QStringLiteral("TFinans_AcikEvraklar"));
    using T = TFinans_AcikEvraklar;
    // The rows carry fdYok; reactions to a change are connected by hand further down.
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aYillikFaizOrani,
         .Grup = u"Hesaplama",
         .Baslik = u"Yıllık Faiz Oranı :",
         .Degisince = fdYok},
        {.Uye = &T::aAylikFaiz, .Grup = u"Hesaplama", .Baslik = u"Aylık Faiz Oranı", .Degisince = fdYok},
        {.Uye = &T::aHesapTarihi, .Grup = u"Hesaplama", .Baslik = u"Hesap Tarihi :", .Degisince = fdYok},
        {.Uye = &T::aYillikGunSayisi,
         .Grup = u"Hesaplama",
         .Baslik = u"Yıllık Gün Sayısı",
         .Degisince = fdYok},
        {.Uye = &T::aHesapBakiyesi, .Grup = u"Hesap Bilgisi", .Baslik = u"Tutar", .Degisince = fdYok},
        {.Uye = &T::aHesaplananVadeFarki, .Grup = u"Hesap Bilgisi", .Baslik = u"Faiz", .Degisince = fdYok},
        {.Uye = &T::aGenelBakiye, .Grup = u"Hesap Bilgisi", .Baslik = u"Tutar + Faiz", .Degisince = fdYok},
        {.Uye = &T::aOrtalamaVade, .Grup = u"Hesap Bilgisi", .Baslik = u"Ort. Vade", .Degisince = fdYok},
        {.Uye = &T::aOrtalamaGun, .Grup = u"Hesap Bilgisi", .Baslik = u"Gün", .Degisince = fdYok},
    };
    // The editors named in the table are used by the calls and connections that follow, so the
    // band has to be built first.
    FiltreBandiKur(*this, kKriterler);
    HesaplamaAlanlariniKur([this] { ListeyiTemizle(); });
    // text() of a spin box includes its prefix, so the rate handed to the report below carries the
    // % sign too.
    for (QDoubleSpinBox* s : {aYillikFaizOrani, aAylikFaiz})
        s->setPrefix(QStringLiteral("%"));

    using S = MurvaExpress::TUyeSutunu<T>;
    static constexpr S kSutunlar[] = {
        {&T::fSn, kSn},
        {&T::fID, kID},
        {&T::fIslemID, kIslemID},
        {&T::fIslemKodu, kIslemKodu},
        {&T::fTarih, kTarih},
        {&T::fTur, kTur},
        {&T::fBelgeNo, kBelgeNo},
        {&T::fVade, kVade},
        {&T::fGun, {.Alan = "GUN_SAYISI", .Baslik = u"Gün", .Tur = "Integer"}},
        {&T::fFaiz, kFaiz},
        {&T::fTutar, kTutar},
        {&T::fOdenen, kOdenen},
        {&T::fKalan, kKalan},
        {&T::fBakiye, kBakiye},
    };
    SutunlariKur(*this, kSutunlar);
    Grid()->SetMultiSelect(true);

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { AcikBelgeleriListele(); };
    // The editors are read when this is called, not when it is assigned, so a printout takes the
    // values on screen at that moment.
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("HesapTarihi"), Variant(aHesapTarihi->Text()));
        v.insert(QStringLiteral("YillikFaizOrani"), Variant(aYillikFaizOrani->text()));
        v.insert(QStringLiteral("YillikGunSayisi"), Variant(aYillikGunSayisi->text()));
        v.insert(QStringLiteral("OrtalamaVadesi"), Variant(aOrtalamaVade->text()));
        v.insert(QStringLiteral("CariHesap"), Variant(CariKaydi.Unvani));
        v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("ÖDENMEMİŞ AÇIK EVRAKLAR")));
        return v;
    };
    // The second string of each pair is a key of the map built above; renaming a key means
    // changing both places.
    ListeBaskisi::Bagla(*this, {{QStringLiteral("Cari Hesap"), QStringLiteral("CariHesap")},
                                {QStringLiteral("Hesap Tarihi"), QStringLiteral("HesapTarihi")},
                                {QStringLiteral("Yıllık Faiz Oranı"), QStringLiteral("YillikFaizOrani")},
                                {QStringLiteral("Yıllık Gün Sayısı"), QStringLiteral("YillikGunSayisi")},
                                {QStringLiteral("Ortalama Vadesi"), QStringLiteral("OrtalamaVadesi")}});

    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) { CariHesapAl(aCariKodu->EditText()); };
    // A picked account takes the same path as a typed one. When the selection returns false the
    // list is emptied, even though the code may not have changed.
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        if (KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, CariKaydi))
            CariHesapAl(aCariKodu->EditText());
        else
            ListeyiTemizle();
    };
    connect(aHesapTipi, &QComboBox::currentIndexChanged, this, [this] { ListeyiTemizle(); });
    connect(aYillikGunSayisi, &QSpinBox::valueChanged, this, [this] { ListeyiTemizle(); });
    connect(aCariBakiyeyeGoreHesapla, &QCheckBox::toggled, this, [this] { ListeyiTemizle(); });
    aHesapTarihi->Properties()->OnChange = [this](TcxCustomEdit*) { ListeyiTemizle(); };
    // Comes last because it resets editors and clears a grid that exist only after the steps
    // above.
    EkraniTemizle();
}

// An empty or unknown code still passes the check and empties the list, but leaves the account
// type and the balance tick as they were.
void TFinans_AcikEvraklar::CariHesapAl(const QString& Kod) {
    // When the editor itself calls on exit, Kod is its own text and nothing is written back; the
    // assignment serves a caller that brings a code from elsewhere.
    if (aCariKodu->EditText() != Kod) aCariKodu->SetEditValue(Variant(Kod));
    KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, CariKaydi);
    Kitaplik::TCariKaydi k;
    if (!Kod.trimmed().isEmpty() && Kitaplik::CariKaydiOku(Kod.trimmed(), 0, k)) {
        CariKaydi = k;
        aUnvan->SetCaption(k.Unvani);
        HesapTipiniAl();
        // The combo is read after HesapTipiniAl, so the directions follow the type which that call
        // leaves selected. The tick then tells whether the account has unclosed records in the
        // payment direction.
        const AcikKalemler::TYonler yon = AcikKalemler::HesapTipiYonleri(aHesapTipi->currentData().toInt());
        aCariBakiyeyeGoreHesapla->setChecked(
            AcikKalemler::KapanmamisKayitVarMi(Veritabani(), yon.Odemeler, k.Kodu));
    }
    // Needed even though the tick is connected to the same method: toggled is emitted only when
    // the state really changes.
    ListeyiTemizle();
}

// The closing notice describes the last run, so it goes together with the rows.
void TFinans_AcikEvraklar::ListeyiTemizle() {
    Temizle();
    aKapatmaBilgi->setVisible(false);
}

void TFinans_AcikEvraklar::EkraniTemizle() {
    KriterleriSifirla();
    for (QLineEdit* e : {aHesapBakiyesi, aHesaplananVadeFarki, aGenelBakiye, aOrtalamaVade, aOrtalamaGun})
        e->clear();
    ListeyiTemizle();
}

// The hourglass lasts as long as kumSaati is in scope, so it also ends on an early return.
void TFinans_AcikEvraklar::AcikBelgeleriListele() {
    const MurvaExpress::TKumSaatiKapsami kumSaati(QStringLiteral("Hazırlanıyor.."));
    const OrtalamaVade::TSonuc s = OrtalamaVade::AcikBelgeleriListele(Veritabani(), Kosullar());
    // SatirlariYaz takes the result and this callback adds the day count as a whole number. lround
    // rounds halves away from zero: 12.5 becomes 13 and -12.5 becomes -13.
    SatirlariYaz(s, [this](int r, const OrtalamaVade::TSatir& k) {
        Yaz(r, fGun, Variant(int(std::lround(k.GUN_SAYISI.toDouble()))));
    });
    aKapatmaBilgi->setVisible(s.KapanmamisKayitVar);
    OrtalamayiGoster(s);
    BakiyeyiGoster(s);
}

// Returns null when there is a work area but the frame could not be shown in it, so callers have
// to check. Without a work area the instance is returned without being shown.
TFinans_AcikEvraklar* Finans_AcikEvraklarOrnegi() {
    if (FrameEkrani() && !FrameEkranindaGoster(&FrameSinifi<TFinans_AcikEvraklar>(), true, true, false))
        return nullptr;
    return qobject_cast<TFinans_AcikEvraklar*>(FrameOrnegi(&FrameSinifi<TFinans_AcikEvraklar>()));
}
