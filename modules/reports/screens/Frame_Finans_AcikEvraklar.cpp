#include "modules/reports/screens/Frame_Finans_AcikEvraklar.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/reports/screens/ListeBaskisi.h"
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

namespace {

QString Para(Currency Tutar) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(Tutar.toDouble(), 'f', 2);
}

QString Tarih(double Gun) {
    return Gun == 0 ? QString() : TDateTime(std::floor(Gun)).toQDate().toString(QStringLiteral("dd.MM.yyyy"));
}

void FaizKutusu(QDoubleSpinBox* s) {
    s->setRange(0, 9999.99);
    s->setDecimals(2);
    s->setPrefix(QStringLiteral("%"));
}

void SonucAlani(QLineEdit* e) {
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
}

} // namespace

TFinans_AcikEvraklar::TFinans_AcikEvraklar(QWidget* Parent)
    : TRaporCercevesi(QStringLiteral("ÖDENMEMİŞ AÇIK EVRAKLAR RAPORU"),
                      QStringLiteral("Cari Ödenmemiş Açık Evraklar"),
                      TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent) {
    setObjectName(QStringLiteral("TFinans_AcikEvraklar"));
    using T = TFinans_AcikEvraklar;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aCariKodu, .Grup = u"Cari Hesap", .Baslik = u"Cari Kodu", .Degisince = fdYok},
        {.Uye = &T::aUnvan, .Grup = u"Cari Hesap", .Degisince = fdYok},
        {.Uye = &T::aHesapTipi,
         .Grup = u"Cari Hesap",
         .Baslik = u"Hesap Tipi",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 for (const AcikKalemler::THesapTipiSecenegi& s : AcikKalemler::HesapTipiSecenekleri())
                     e.aHesapTipi->addItem(QString::fromUtf16(s.Baslik), s.Deger);
             }},
        {.Uye = &T::aKapatmaBilgi,
         .Grup = u"Cari Hesap",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 e.aKapatmaBilgi->setText(QStringLiteral("KAPANMAMIŞ KAYITLAR VAR"));
                 e.aKapatmaBilgi->setStyleSheet(
                     QStringLiteral("color: white; background: #c0392b; padding: 2px;"));
                 e.aKapatmaBilgi->setVisible(false);
             }},
        {.Uye = &T::aCariBakiyeyeGoreHesapla,
         .Grup = u"Hesaplama",
         .Baslik = u"Otomatik Kapatma İşlemi Yap",
         .Degisince = fdYok},
        {.Uye = &T::aYillikFaizOrani,
         .Grup = u"Hesaplama",
         .Baslik = u"Yıllık Faiz Oranı :",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { FaizKutusu(e.aYillikFaizOrani); }},
        {.Uye = &T::aAylikFaiz,
         .Grup = u"Hesaplama",
         .Baslik = u"Aylık Faiz Oranı",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { FaizKutusu(e.aAylikFaiz); }},
        {.Uye = &T::aHesapTarihi, .Grup = u"Hesaplama", .Baslik = u"Hesap Tarihi :", .Degisince = fdYok},
        {.Uye = &T::aYillikGunSayisi,
         .Grup = u"Hesaplama",
         .Baslik = u"Yıllık Gün Sayısı",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aYillikGunSayisi->setRange(1, 999); }},
        {.Uye = &T::aHesapBakiyesi,
         .Grup = u"Hesap Bilgisi",
         .Baslik = u"Tutar",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { SonucAlani(e.aHesapBakiyesi); }},
        {.Uye = &T::aHesaplananVadeFarki,
         .Grup = u"Hesap Bilgisi",
         .Baslik = u"Faiz",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { SonucAlani(e.aHesaplananVadeFarki); }},
        {.Uye = &T::aGenelBakiye,
         .Grup = u"Hesap Bilgisi",
         .Baslik = u"Tutar + Faiz",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { SonucAlani(e.aGenelBakiye); }},
        {.Uye = &T::aOrtalamaVade,
         .Grup = u"Hesap Bilgisi",
         .Baslik = u"Ort. Vade",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { SonucAlani(e.aOrtalamaVade); }},
        {.Uye = &T::aOrtalamaGun,
         .Grup = u"Hesap Bilgisi",
         .Baslik = u"Gün",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { SonucAlani(e.aOrtalamaGun); }},
    };
    FiltreBandiKur(*this, kKriterler);

    using S = MurvaExpress::TUyeSutunu<T>;
    static constexpr S kSutunlar[] = {
        {&T::fSn, {.Alan = "SN", .Baslik = u"Sn", .Gorunur = false}},
        {&T::fID, {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fIslemID, {.Alan = "ISLEM_ID", .Baslik = u"İŞLEM ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fIslemKodu,
         {.Alan = "ISLEM_KODU_NO", .Baslik = u"İŞLEM KODU", .Tur = "Integer", .Gorunur = false}},
        {&T::fTarih, {.Alan = "TARIH", .Baslik = u"İşlem Tarihi", .Tur = "Date"}},
        {&T::fTur, {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Türü"}},
        {&T::fBelgeNo, {.Alan = "BELGE_NO", .Baslik = u"Belge No"}},
        {&T::fVade, {.Alan = "VADE", .Baslik = u"Vade Tarihi", .Tur = "Date"}},
        {&T::fGun, {.Alan = "GUN_SAYISI", .Baslik = u"Gün", .Tur = "Integer"}},
        {&T::fFaiz,
         {.Alan = "FAIZ",
          .Baslik = u"Faiz",
          .Tur = "Currency",
          .Bicim = ",0.00;-,0.00",
          .Toplam = skSum,
          .ToplamBicimi = ",0.00;-,0.00"}},
        {&T::fTutar,
         {.Alan = "TUTAR",
          .Baslik = u"Bele Tutarı",
          .Tur = "Currency",
          .Bicim = ",0.00;-,0.00",
          .Toplam = skSum,
          .ToplamBicimi = ",0.00 ₺;-,0.00 ₺"}},
        {&T::fOdenen,
         {.Alan = "KAPANAN_TUTAR",
          .Baslik = u"Ödenen Tutar",
          .Tur = "Currency",
          .Bicim = ",0.00;-,0.00",
          .Toplam = skSum,
          .ToplamBicimi = ",0.00 ₺;-,0.00 ₺"}},
        {&T::fKalan,
         {.Alan = "KALAN_TUTAR",
          .Baslik = u"Kalan Tutar",
          .Tur = "Currency",
          .Bicim = ",0.00;-,0.00",
          .Toplam = skSum,
          .ToplamBicimi = ",0.00 ₺;-,0.00 ₺"}},
        {&T::fBakiye, {.Alan = "BAKIYE", .Baslik = u"Bakiye", .Tur = "Currency", .Bicim = ",0.00;-,0.00"}},
    };
    SutunlariKur(*this, kSutunlar);
    Grid()->SetMultiSelect(true);

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { AcikBelgeleriListele(); };
    SatirAc = [this] {
        BelgeAcici::SatirBelgesiniAc(Odaktaki(fIslemID).toInt(), Odaktaki(fIslemKodu).toInt(), Grid());
    };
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
    ListeBaskisi::Bagla(*this, {{QStringLiteral("Cari Hesap"), QStringLiteral("CariHesap")},
                                {QStringLiteral("Hesap Tarihi"), QStringLiteral("HesapTarihi")},
                                {QStringLiteral("Yıllık Faiz Oranı"), QStringLiteral("YillikFaizOrani")},
                                {QStringLiteral("Yıllık Gün Sayısı"), QStringLiteral("YillikGunSayisi")},
                                {QStringLiteral("Ortalama Vadesi"), QStringLiteral("OrtalamaVadesi")}});

    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) { CariHesapAl(aCariKodu->EditText()); };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        if (KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, CariKaydi))
            CariHesapAl(aCariKodu->EditText());
        else
            ListeyiTemizle();
    };
    connect(aYillikFaizOrani, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        if (fHesaplaniyor) return;
        fHesaplaniyor = true;
        aAylikFaiz->setValue(d / 12);
        fHesaplaniyor = false;
        ListeyiTemizle();
    });
    connect(aAylikFaiz, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        if (fHesaplaniyor) return;
        fHesaplaniyor = true;
        aYillikFaizOrani->setValue(d * 12);
        fHesaplaniyor = false;
        ListeyiTemizle();
    });
    connect(aHesapTipi, &QComboBox::currentIndexChanged, this, [this] { ListeyiTemizle(); });
    connect(aYillikGunSayisi, &QSpinBox::valueChanged, this, [this] { ListeyiTemizle(); });
    connect(aCariBakiyeyeGoreHesapla, &QCheckBox::toggled, this, [this] { ListeyiTemizle(); });
    aHesapTarihi->Properties()->OnChange = [this](TcxCustomEdit*) { ListeyiTemizle(); };
    EkraniTemizle();
}

void TFinans_AcikEvraklar::HesapTipiniAl() {
    const int i = aHesapTipi->findData(CariKaydi.HesapTipi);
    if (i >= 0) aHesapTipi->setCurrentIndex(i);
}

void TFinans_AcikEvraklar::CariHesapAl(const QString& Kod) {
    if (aCariKodu->EditText() != Kod) aCariKodu->SetEditValue(Variant(Kod));
    KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, CariKaydi);
    Kitaplik::TCariKaydi k;
    if (!Kod.trimmed().isEmpty() && Kitaplik::CariKaydiOku(Kod.trimmed(), 0, k)) {
        CariKaydi = k;
        aUnvan->SetCaption(k.Unvani);
        HesapTipiniAl();
        const AcikKalemler::TYonler yon = AcikKalemler::HesapTipiYonleri(aHesapTipi->currentData().toInt());
        aCariBakiyeyeGoreHesapla->setChecked(
            AcikKalemler::KapanmamisKayitVarMi(Veritabani(), yon.Odemeler, k.Kodu));
    }
    ListeyiTemizle();
}

OrtalamaVade::TKosullar TFinans_AcikEvraklar::Kosullar() const {
    OrtalamaVade::TKosullar k;
    k.CariKodu = aCariKodu->EditText();
    k.HesapTipi = aHesapTipi->currentData().toInt();
    k.Otomatik = aCariBakiyeyeGoreHesapla->isChecked();
    k.HesapTarihi = aHesapTarihi->Date();
    k.YillikFaizOrani = Currency::fromDouble(aYillikFaizOrani->value());
    k.YillikGunSayisi = aYillikGunSayisi->value();
    k.Yontem = OrtalamaVade::fyAcikEvrak;
    return k;
}

void TFinans_AcikEvraklar::ListeyiTemizle() {
    Temizle();
    aKapatmaBilgi->setVisible(false);
}

void TFinans_AcikEvraklar::EkraniTemizle() {
    aCariKodu->SetEditValue(Variant::null());
    aUnvan->SetCaption(QString());
    CariKaydi = Kitaplik::TCariKaydi();
    aHesapTarihi->SetDate(TDateTime::fromQDate(QDate::currentDate()));
    aYillikFaizOrani->setValue(OrtalamaVade::YillikFaizAyari().toDouble());
    aYillikGunSayisi->setValue(365);
    for (QLineEdit* e : {aHesapBakiyesi, aHesaplananVadeFarki, aGenelBakiye, aOrtalamaVade, aOrtalamaGun})
        e->clear();
    ListeyiTemizle();
}

void TFinans_AcikEvraklar::AcikBelgeleriListele() {
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor.."), false);
    const OrtalamaVade::TSonuc s = OrtalamaVade::AcikBelgeleriListele(Veritabani(), Kosullar());
    Grid()->BeginUpdate();
    Temizle();
    int n = 0;
    for (const OrtalamaVade::TSatir& k : s.Satirlar) {
        const int r = SatirEkle();
        Yaz(r, fSn, Variant(QString::number(++n) + u'.'));
        Yaz(r, fID, Variant(k.ID));
        Yaz(r, fIslemID, Variant(k.ISLEM_ID));
        Yaz(r, fIslemKodu, Variant(k.ISLEM_KODU));
        Yaz(r, fTarih, k.TARIH.isEmpty() ? Variant::null() : Variant(k.TARIH));
        Yaz(r, fTur, Variant(IslemKoduMetni(TIslemKodlari(k.ISLEM_KODU))));
        Yaz(r, fBelgeNo, Variant(k.BELGE_NO));
        Yaz(r, fVade, k.VADE.isEmpty() ? Variant::null() : Variant(k.VADE));
        Yaz(r, fGun, Variant(int(std::lround(k.GUN_SAYISI.toDouble()))));
        Yaz(r, fFaiz, k.FAIZ == Currency() ? Variant::null() : Variant(k.FAIZ));
        Yaz(r, fTutar, Variant(k.TUTAR));
        Yaz(r, fOdenen, Variant(k.KAPANAN_TUTAR));
        Yaz(r, fKalan, Variant(k.KALAN_TUTAR));
        Yaz(r, fBakiye, Variant(k.BAKIYE));
    }
    Grid()->EndUpdate();
    aKapatmaBilgi->setVisible(s.KapanmamisKayitVar);
    aOrtalamaVade->setText(Tarih(s.OrtalamaVade));
    aOrtalamaGun->setText(QString::number(s.OrtalamaGun));
    aHesapBakiyesi->setText(Para(s.HesapBakiyesi));
    aHesaplananVadeFarki->setText(Para(s.VadeFarki));
    aGenelBakiye->setText(Para(s.GenelBakiye));
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

TFinans_AcikEvraklar* Finans_AcikEvraklarOrnegi() {
    if (FrameEkrani() && !FrameEkranindaGoster(&FrameSinifi<TFinans_AcikEvraklar>(), true, true, false))
        return nullptr;
    return qobject_cast<TFinans_AcikEvraklar*>(FrameOrnegi(&FrameSinifi<TFinans_AcikEvraklar>()));
}
