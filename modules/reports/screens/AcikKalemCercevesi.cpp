/*
 * Carries what screens over an account's open items share: the filter band, the linked interest
 * rates, the criteria for the engine and the writing of its result. The constructor builds the
 * account group; a derived screen then adds its editors and columns and calls
 * HesaplamaAlanlariniKur, which needs those editors to exist. Kosullar reads the editors into
 * criteria, and SatirlariYaz, OrtalamayiGoster and BakiyeyiGoster show the TSonuc that comes back.
 */
#include "modules/reports/screens/AcikKalemCercevesi.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <cmath>

using namespace RaporCercevesi;

namespace AcikKalemEkrani {

// The value goes in as item data: HesapTipiniAl searches by it and Kosullar reads it back, so
// neither depends on the caption or position.
void HesapTipleriniDoldur(QComboBox* Liste) {
    for (const AcikKalemler::THesapTipiSecenegi& s : AcikKalemler::HesapTipiSecenekleri())
        Liste->addItem(QString::fromUtf16(s.Baslik), s.Deger);
}

void KapatmaUyarisiKur(QLabel* Uyari) {
    Uyari->setText(QStringLiteral("KAPANMAMIŞ KAYITLAR VAR"));
    Uyari->setStyleSheet(QStringLiteral("color: white; background: #c0392b; padding: 2px;"));
    Uyari->setVisible(false);
}

void FaizKutusu(QDoubleSpinBox* Kutu) {
    Kutu->setRange(0, 9999.99);
    Kutu->setDecimals(2);
}

// setValue makes the other box emit valueChanged in turn, and the flag stops that echo. An annual
// 10 gives a monthly 0.83 at two decimals; echoed back, it would turn the typed 10 into 9.96.
// Hesaplaniyor is kept by reference and must outlive the connections, which end with Sahip.
void FaizleriBagla(QObject* Sahip, QDoubleSpinBox* Yillik, QDoubleSpinBox* Aylik, bool& Hesaplaniyor,
                   std::function<void()> Degisti) {
    const auto izle = [&](QDoubleSpinBox* Kaynak, QDoubleSpinBox* Hedef, bool Ayliga) {
        QObject::connect(Kaynak, &QDoubleSpinBox::valueChanged, Sahip,
                         [&Hesaplaniyor, Degisti, Hedef, Ayliga](double d) {
                             if (Hesaplaniyor) return;
                             Hesaplaniyor = true;
                             Hedef->setValue(Ayliga ? d / 12 : d * 12);
                             Hesaplaniyor = false;
                             if (Degisti) Degisti();
                         });
    };
    izle(Yillik, Aylik, true);
    izle(Aylik, Yillik, false);
}

// Turkish separators: 1234.5 becomes 1.234,50.
QString ParaMetni(Currency Tutar) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(Tutar.toDouble(), 'f', 2);
}

// The fraction of a day number is its time of day; floor drops it, so 45000.75 gives the date of
// 45000.
QString GunTarihi(double Gun) {
    return Gun == 0 ? QString() : TDateTime(std::floor(Gun)).toQDate().toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace AcikKalemEkrani

TAcikKalemCercevesi::TAcikKalemCercevesi(const QString& Baslik, const QString& RaporAdi,
                                         const TFrameKomutlari& Komutlar, OrtalamaVade::TFaizYontemi Yontem,
                                         QWidget* Parent)
    : TRaporCercevesi(Baslik, RaporAdi, Komutlar, Parent), fYontem(Yontem) {
    using T = TAcikKalemCercevesi;
    static constexpr TFiltreSatiri<T> kCari[] = {
        {.Uye = &T::aCariKodu, .Grup = u"Cari Hesap", .Baslik = u"Cari Kodu", .Degisince = fdYok},
        {.Uye = &T::aUnvan, .Grup = u"Cari Hesap", .Degisince = fdYok},
        {.Uye = &T::aHesapTipi,
         .Grup = u"Cari Hesap",
         .Baslik = u"Hesap Tipi",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { AcikKalemEkrani::HesapTipleriniDoldur(e.aHesapTipi); }},
        {.Uye = &T::aKapatmaBilgi,
         .Grup = u"Cari Hesap",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { AcikKalemEkrani::KapatmaUyarisiKur(e.aKapatmaBilgi); }},
        // The calculation group begins with the automatic closing; the screen adds the rest.
        {.Uye = &T::aCariBakiyeyeGoreHesapla,
         .Grup = u"Hesaplama",
         .Baslik = u"Otomatik Kapatma İşlemi Yap",
         .Degisince = fdYok},
    };
    FiltreBandiKur(*this, kCari);
    // The columns are still null while this constructor runs, so the action captures this and
    // looks them up when a row is opened.
    SatirAc = [this] {
        BelgeAcici::SatirBelgesiniAc(Odaktaki(fIslemID).toInt(), Odaktaki(fIslemKodu).toInt(), Grid());
    };
}

void TAcikKalemCercevesi::HesaplamaAlanlariniKur(std::function<void()> FaizDegisti) {
    aYillikGunSayisi->setRange(1, 999);
    for (QDoubleSpinBox* s : {aYillikFaizOrani, aAylikFaiz})
        AcikKalemEkrani::FaizKutusu(s);
    for (QLineEdit* e : {aHesapBakiyesi, aHesaplananVadeFarki, aGenelBakiye, aOrtalamaVade, aOrtalamaGun}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    // Connected after the ranges are set, so setting up the boxes runs neither the conversion nor
    // FaizDegisti.
    AcikKalemEkrani::FaizleriBagla(this, aYillikFaizOrani, aAylikFaiz, fHesaplaniyor, std::move(FaizDegisti));
}

void TAcikKalemCercevesi::HesapTipiniAl() {
    // findData returns -1 for a type the list lacks; the current choice then stays.
    const int i = aHesapTipi->findData(CariKaydi.HesapTipi);
    if (i >= 0) aHesapTipi->setCurrentIndex(i);
}

void TAcikKalemCercevesi::KriterleriSifirla() {
    aCariKodu->SetEditValue(Variant::null());
    aUnvan->SetCaption(QString());
    CariKaydi = Kitaplik::TCariKaydi();
    aHesapTarihi->SetDate(TDateTime::fromQDate(QDate::currentDate()));
    // Once the rates are linked, a changed value here also moves the monthly box and runs
    // FaizDegisti. The account type and the automatic closing keep their state.
    aYillikFaizOrani->setValue(OrtalamaVade::YillikFaizAyari().toDouble());
    aYillikGunSayisi->setValue(365);
}

OrtalamaVade::TKosullar TAcikKalemCercevesi::Kosullar() const {
    OrtalamaVade::TKosullar k;
    k.CariKodu = aCariKodu->EditText();
    k.HesapTipi = aHesapTipi->currentData().toInt();
    k.Otomatik = aCariBakiyeyeGoreHesapla->isChecked();
    k.HesapTarihi = aHesapTarihi->Date();
    // The monthly rate isn't passed on, as it only mirrors the annual one.
    k.YillikFaizOrani = Currency::fromDouble(aYillikFaizOrani->value());
    k.YillikGunSayisi = aYillikGunSayisi->value();
    k.Yontem = fYontem;
    return k;
}

// Ekle runs last for each row, after the shared cells are written, with the same row index.
void TAcikKalemCercevesi::SatirlariYaz(
    const OrtalamaVade::TSonuc& Sonuc,
    const std::function<void(int Satir, const OrtalamaVade::TSatir& Kalem)>& Ekle) {
    SatirlariDoldur(Sonuc.Satirlar, fSn, [this, &Ekle](int r, const OrtalamaVade::TSatir& k) {
        Yaz(r, fID, Variant(k.ID));
        Yaz(r, fIslemID, Variant(k.ISLEM_ID));
        Yaz(r, fIslemKodu, Variant(k.ISLEM_KODU));
        // An empty date becomes a null cell, not day zero.
        Yaz(r, fTarih, k.TARIH.isEmpty() ? Variant::null() : Variant(k.TARIH));
        Yaz(r, fTur, Variant(IslemKoduMetni(TIslemKodlari(k.ISLEM_KODU))));
        Yaz(r, fBelgeNo, Variant(k.BELGE_NO));
        Yaz(r, fVade, k.VADE.isEmpty() ? Variant::null() : Variant(k.VADE));
        Yaz(r, fFaiz, TutarHucresi(k.FAIZ));
        Yaz(r, fTutar, Variant(k.TUTAR));
        Yaz(r, fOdenen, Variant(k.KAPANAN_TUTAR));
        Yaz(r, fKalan, Variant(k.KALAN_TUTAR));
        Yaz(r, fBakiye, Variant(k.BAKIYE));
        Ekle(r, k);
    });
}

void TAcikKalemCercevesi::OrtalamayiGoster(const OrtalamaVade::TSonuc& Sonuc) {
    aOrtalamaVade->setText(AcikKalemEkrani::GunTarihi(Sonuc.OrtalamaVade));
    aOrtalamaGun->setText(QString::number(Sonuc.OrtalamaGun));
}

void TAcikKalemCercevesi::BakiyeyiGoster(const OrtalamaVade::TSonuc& Sonuc) {
    aHesapBakiyesi->setText(AcikKalemEkrani::ParaMetni(Sonuc.HesapBakiyesi));
    aHesaplananVadeFarki->setText(AcikKalemEkrani::ParaMetni(Sonuc.VadeFarki));
    aGenelBakiye->setText(AcikKalemEkrani::ParaMetni(Sonuc.GenelBakiye));
}
