#include "modules/stock/screens/Frame_UretimFisi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/Numaralama.h"
#include "modules/documents/BelgeGezinme.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/stock/belgeler/UretimPlanlama.h"
#include "modules/stock/screens/Form_DepoListesi.h"
#include "modules/stock/screens/Form_UretimReceteListe.h"
#include "platform/ui/Editors.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

using namespace CariRaporEkranlari;
using namespace UretimFisi;

namespace {

QDoubleSpinBox* MiktarKutusu(QWidget* Sahip, const char* Ad) {
    auto* k = new QDoubleSpinBox(Sahip);
    k->setObjectName(QString::fromLatin1(Ad));
    k->setDecimals(10);
    k->setRange(0, 1e12);
    return k;
}

const QString kYazdirmaUyarisi = QStringLiteral("Yazdırma işlemi için önce kayıt yapınız...");

} // namespace

TUretim_Fisi::TUretim_Fisi(QWidget* Parent)
    : TCariRaporCercevesi(EkranBasligi, QStringLiteral("Üretim Fişi"),
                          TFrameKomutlari{fkYeni, fkKayit, fkSil, fkYazdir, fkEkle, fkCikar}, Parent) {
    setObjectName(QStringLiteral("Uretim_Fisi"));
    QFormLayout* urun = FiltreGrubu(QStringLiteral("Üretilecek Ürün"));
    aStokKod = new TcxButtonEdit(this);
    aStokKod->setObjectName(QStringLiteral("aStokKod"));
    aStokKod->Properties()->CharCase = ecUpperCase;
    aStokKod->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::TSecimIstegi istek;
        istek.Tur = KodGirisi::slStok;
        istek.AramaMetni = aStokKod->Text();
        QString kod;
        if (KodGirisi::SecimListesiAc(istek, kod)) {
            aStokKod->SetEditValue(Variant(kod));
            UrunDegisti();
        }
    };
    connect(aStokKod->LineEdit(), &QLineEdit::editingFinished, this, [this] { UrunDegisti(); });
    aStokAdi = new QLabel(this);
    urun->addRow(QStringLiteral("Üretilecek Ürün :"), aStokKod);
    urun->addRow(aStokAdi);
    aUretimRecetisi = new TcxButtonEdit(this);
    aUretimRecetisi->setObjectName(QStringLiteral("aUretimRecetisi"));
    aUretimRecetisi->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        const QString kod = aStokKod->Text().trimmed();
        if (kod.isEmpty()) {
            Uyari(UretimPlanlama::UrunSecilmedi, QStringLiteral("DİKKAT"));
            MurvaExpress::GuvenliOdaklan(aStokKod);
            return;
        }
        TUretim_Recete_Liste_Hizli_Sanal* d = Uretim_Recete_Liste_Hizli_SanalOrnegi();
        if (!d->Execute(kod)) return;
        aUretimRecetisi->SetEditValue(Variant(d->UretimReceteno));
        ReceteDegisti();
    };
    connect(aUretimRecetisi->LineEdit(), &QLineEdit::editingFinished, this, [this] { ReceteDegisti(); });
    urun->addRow(QStringLiteral("Reçete :"), aUretimRecetisi);

    QFormLayout* miktar = FiltreGrubu(QStringLiteral("Üretim Miktarı"));
    aUretimMiktari = MiktarKutusu(this, "aUretimMiktari");
    aBazUretimMiktari = MiktarKutusu(this, "aBazUretimMiktari");
    aBazUretimMiktari->setEnabled(false);
    aCarpan = MiktarKutusu(this, "aCarpan");
    connect(aCarpan, &QDoubleSpinBox::valueChanged, this, [this] {
        // A multiplier above 0 makes the produced quantity that many recipes.
        if (!fKilitli && aCarpan->value() > 0)
            aUretimMiktari->setValue(aBazUretimMiktari->value() * aCarpan->value());
    });
    miktar->addRow(QStringLiteral("Üretilen Çarpanı :"), aCarpan);
    connect(aUretimMiktari, &QDoubleSpinBox::valueChanged, this, [this] { MiktarDegisti(); });
    miktar->addRow(QStringLiteral("Üretilen Miktar :"), aUretimMiktari);
    miktar->addRow(QStringLiteral("Reçete Miktarı :"), aBazUretimMiktari);
    aBirimMaliyet = new QLabel(this);
    aBirimMaliyet->setObjectName(QStringLiteral("aBirimMaliyet"));
    miktar->addRow(QStringLiteral("Birim Maliyet :"), aBirimMaliyet);

    QFormLayout* belge = FiltreGrubu(QStringLiteral("Fiş Bilgileri"));
    aTarih = new MurvaExpress::TvxDateEdit(this);
    aTarih->setObjectName(QStringLiteral("aTarih"));
    aIslemTarihi = new MurvaExpress::TvxDateEdit(this);
    aIslemTarihi->setObjectName(QStringLiteral("aIslemTarihi"));
    aBelgeNo = new QLineEdit(this);
    aBelgeNo->setObjectName(QStringLiteral("aBelgeNo"));
    aTakipNo = new QLineEdit(this);
    aTakipNo->setObjectName(QStringLiteral("aTakipNo"));
    aTakipNo->setMaxLength(15);
    belge->addRow(QStringLiteral("Üretim Tarihi :"), aTarih);
    belge->addRow(QStringLiteral("İşlem Tarihi :"), aIslemTarihi);
    belge->addRow(QStringLiteral("Belge No :"), aBelgeNo);
    belge->addRow(QStringLiteral("Takip No :"), aTakipNo);

    QFormLayout* diger = FiltreGrubu(QStringLiteral("Açıklama"));
    aAciklama = new QLineEdit(this);
    aAciklama->setObjectName(QStringLiteral("aAciklama"));
    aDepo = new TcxButtonEdit(this);
    aDepo->setObjectName(QStringLiteral("aDepo"));
    aDepo->Properties()->CharCase = ecUpperCase;
    aDepo->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        TDepo_Listesi_Sanal* l = Depo_Listesi_SanalOrnegi();
        if (l->Execute()) aDepo->SetEditValue(Variant(l->DepoKodu));
    };
    aKayitBilgi = new QLabel(this);
    aKayitBilgi->setObjectName(QStringLiteral("aKayitBilgi"));
    diger->addRow(QStringLiteral("Açıklama :"), aAciklama);
    diger->addRow(QStringLiteral("Depo :"), aDepo);
    auto* onceki = new QToolButton(this);
    onceki->setObjectName(QStringLiteral("aOncekiKayit"));
    onceki->setArrowType(Qt::LeftArrow);
    onceki->setToolTip(QStringLiteral("Önceki Kayıt"));
    connect(onceki, &QToolButton::clicked, this, [this] { Gezin(false); });
    auto* sonraki = new QToolButton(this);
    sonraki->setObjectName(QStringLiteral("aSonrakiKayit"));
    sonraki->setArrowType(Qt::RightArrow);
    sonraki->setToolTip(QStringLiteral("Sonraki Kayıt"));
    connect(sonraki, &QToolButton::clicked, this, [this] { Gezin(true); });
    auto* gezinme = new QHBoxLayout;
    gezinme->addWidget(onceki);
    gezinme->addWidget(aKayitBilgi, 1);
    gezinme->addWidget(sonraki);
    diger->addRow(gezinme);

    using T = TUretim_Fisi;
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::grStokKodu, {.Alan = "grStokKodu", .Baslik = u"Stok Kodu"}},
        {&T::grStokAdi, {.Alan = "grStokAdi", .Baslik = u"Stok Adı"}},
        {&T::grAciklama, {.Alan = "grAciklama", .Baslik = u"Açıklama", .Gorunur = false}},
        {&T::grMiktar,
         {.Alan = "grMiktar", .Baslik = u"Miktar", .Tur = "Float", .Bicim = ",0.00######;-,0.00######"}},
        {&T::grBirimFiyat,
         {.Alan = "grBirimFiyat", .Baslik = u"Fiyat", .Tur = "Float", .Bicim = ",0.00######;-,0.00######"}},
        {&T::grToplam,
         {.Alan = "grToplam", .Baslik = u"Toplam Tutar", .Tur = "Currency", .Bicim = ",0.00;-,0.00"}},
        {&T::grIskOran, {.Alan = "grIskOran", .Baslik = u"İnd. Oran 1", .Tur = "Float", .Gorunur = false}},
        {&T::grIskOran2, {.Alan = "grIskOran2", .Baslik = u"İnd. Oran 2", .Tur = "Float", .Gorunur = false}},
        {&T::grIskOran3, {.Alan = "grIskOran3", .Baslik = u"İnd. Oran 3", .Tur = "Float", .Gorunur = false}},
        {&T::grIskOran4, {.Alan = "grIskOran4", .Baslik = u"İnd. Oran 4", .Tur = "Float", .Gorunur = false}},
        {&T::grIskTutar,
         {.Alan = "grIskTutar",
          .Baslik = u"İndirim Tutarı",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = ",0.00;-,0.00"}},
        {&T::grAraToplam,
         {.Alan = "grAraToplam",
          .Baslik = u"Ara Toplam",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = ",0.00;-,0.00"}},
        {&T::grOTVoran, {.Alan = "grOTVoran", .Baslik = u"ÖTV Oran", .Tur = "Float", .Gorunur = false}},
        {&T::grOTVTutar,
         {.Alan = "grOTVTutar",
          .Baslik = u"ÖTV Tutar",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = ",0.00;-,0.00"}},
        {&T::grKDVTevOran, {.Alan = "grKDVTevOran", .Baslik = u"Tev. Oranı", .Gorunur = false}},
        {&T::grStopajOran,
         {.Alan = "grStopajOran", .Baslik = u"Stopaj Oran", .Tur = "Float", .Gorunur = false}},
        {&T::grStopaj,
         {.Alan = "grStopaj",
          .Baslik = u"Stopaj Tutar",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = ",0.00;-,0.00"}},
        {&T::grKdvOrani, {.Alan = "grKdvOran", .Baslik = u"KDV Oran", .Tur = "Float", .Bicim = ",0.##"}},
        {&T::grKdv,
         {.Alan = "grKdvTutar", .Baslik = u"KDV Tutarı", .Tur = "Currency", .Bicim = ",0.00;-,0.00"}},
        {&T::grGenelToplam,
         {.Alan = "grGenelToplam", .Baslik = u"Genel Toplam", .Tur = "Currency", .Bicim = ",0.00;-,0.00"}},
        {&T::grGenisAciklama, {.Alan = "grGenisAciklama", .Baslik = u"Geniş Açıklama", .Gorunur = false}},
        {&T::grDepo, {.Alan = "grDepo", .Baslik = u"Depo Kodu"}},
        {&T::grGirdiMiktari,
         {.Alan = "grGirdiMiktari",
          .Baslik = u"Girdi Miktarı",
          .Tur = "Float",
          .Gorunur = false,
          .Bicim = ",0.00######;-,0.00######"}},
    };
    for (TcxGridColumn* c : SutunlariKur(*this, kSutunlar))
        c->SetWidth(std::max(90, fontMetrics().horizontalAdvance(c->Caption()) + 24));
    grStokAdi->SetWidth(220);
    for (TcxGridColumn* c :
         {grStokKodu, grAciklama, grMiktar, grBirimFiyat, grIskOran, grIskOran2, grIskOran3, grIskOran4,
          grOTVoran, grKDVTevOran, grStopajOran, grKdvOrani, grGenisAciklama, grDepo})
        c->SetReadOnly(false);
    for (TcxGridColumn* c : {grToplam, grIskTutar, grAraToplam, grOTVTutar, grStopaj, grKdv, grGenelToplam})
        AltToplam(c);
    Grid()->SetEditing(true);
    Grid()->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) {
        HucreDegisti(Grid()->FocusedRecordIndex(), c);
    };

    FrameKontrol1->AktifKontrol = aStokKod;
    FrameKontrol1->AktifKontroluHatirla = true;
    FrameKontrol1->DegisiklikKontrolu = true;
    FrameKontrol1->OnKomutYeni = [this](QObject*) { Yeni(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kaydet(true); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnAc = [this](QObject*, int32_t& IslemID) { Ac(IslemID); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) {
        fFis.Satirlar.emplace_back();
        Goster();
        Grid()->SetFocusedRecordIndex(int(fFis.Satirlar.size()) - 1);
    };
    FrameKontrol1->OnKomutCikar = [this](QObject*) {
        const int r = OdaktakiSatir();
        if (r < 0 || size_t(r) >= fFis.Satirlar.size()) return;
        fFis.Satirlar.erase(fFis.Satirlar.begin() + r);
        Goster();
    };
    // What is printed is the stored slip: an unsaved or changed one is refused, never saved here.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool& Dur) {
        if (fFis.IslemID > 0 && !FrameKontrol1->GetModified()) return;
        Kitaplik::Bildir(kYazdirmaUyarisi, QStringLiteral("DİKKAT !!"));
        Dur = true;
    };
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("RaporAdi"), Variant(EkranBasligi));
        v.insert(QStringLiteral("Uretilen_Urun_Kodu"), Variant(fFis.Urun));
        v.insert(QStringLiteral("Uretilen_Urun_Adi"), Variant(aStokAdi->text()));
        v.insert(QStringLiteral("Uretilen_Miktar"), Variant(fFis.UretimMiktari));
        v.insert(QStringLiteral("Birim_Maliyet"), Variant(BirimMaliyet(fFis)));
        v.insert(QStringLiteral("Belge_No"), Variant(fFis.BelgeNo));
        return v;
    };
    Yeni();
}

void TUretim_Fisi::Yeni() {
    fKilitli = true;
    fFis = TUretimFisi();
    aStokKod->SetEditValue(Variant::null());
    aUretimRecetisi->SetEditValue(Variant::null());
    aDepo->SetEditValue(Variant::null());
    aStokAdi->clear();
    aUretimMiktari->setValue(0);
    aBazUretimMiktari->setValue(1);
    aCarpan->setValue(0);
    aTarih->SetDate(DateTimeUtils::Date());
    aIslemTarihi->SetDate(DateTimeUtils::Date());
    aAciklama->clear();
    aTakipNo->clear();
    aBelgeNo->setText(OrtakIslemler::BelgeNoUretMetin(Veritabani(), UretimFisi::ikUretimFisi, 1));
    aKayitBilgi->setText(QStringLiteral("Kayıt No: Yeni Kayıt"));
    fFis.Satirlar.emplace_back();
    FrameKontrol1->IslemID = -1;
    fKilitli = false;
    Goster();
    FrameKontrol1->SetModified(false);
    MurvaExpress::GuvenliOdaklan(aStokKod);
}

void TUretim_Fisi::Ac(int IslemID) {
    if (IslemID < 1) {
        Yeni();
        return;
    }
    // Unsaved changes the user keeps: nothing happens.
    if (KayitsizEkranKontrol(FrameKontrol1, false)) return;
    TUretimFisi f;
    if (!Yukle(Veritabani(), IslemID, f)) return;
    fKilitli = true;
    fFis = f;
    aStokKod->SetEditValue(Variant(f.Urun));
    aStokAdi->setText(UretimPlanlama::StokAdi(Veritabani(), f.Urun));
    aUretimRecetisi->SetEditValue(f.ReceteID > 0 ? Variant(QString::number(f.ReceteID)) : Variant::null());
    aBazUretimMiktari->setValue(f.BazMiktar);
    aUretimMiktari->setValue(f.UretimMiktari);
    aTarih->SetDate(f.Tarih);
    if (!f.IslemTarihi.isEmpty()) aIslemTarihi->SetDate(f.IslemTarihi);
    aAciklama->setText(f.Aciklama);
    aBelgeNo->setText(f.BelgeNo);
    aTakipNo->setText(f.TakipNo);
    aDepo->SetEditValue(Variant(f.DepoKodu));
    aKayitBilgi->setText(QStringLiteral("Kayıt No: ") + QString::number(IslemID));
    FrameKontrol1->IslemID = IslemID;
    fKilitli = false;
    Goster();
    KayitsizEkranSonrasi(FrameKontrol1, false, false);
    FrameKontrol1->SetModified(false);
}

void TUretim_Fisi::UrunDegisti() {
    if (fKilitli) return;
    const QString kod = aStokKod->Text().trimmed();
    if (kod == fFis.Urun) return;
    // Another product: the recipe chosen for the last one and its lines go with it.
    fFis.Urun = kod;
    fFis.ReceteID = 0;
    fFis.Satirlar.clear();
    fFis.Satirlar.emplace_back();
    fKilitli = true;
    aUretimRecetisi->SetEditValue(Variant::null());
    fKilitli = false;
    const QString ad = kod.isEmpty() ? QString() : UretimPlanlama::StokAdi(Veritabani(), kod);
    aStokAdi->setText(ad);
    aAciklama->setText(kod.isEmpty()
                           ? QString()
                           : QStringLiteral("Üretim ") + ad + QStringLiteral(" (") + kod + QLatin1Char(')'));
    Goster();
}

bool TUretim_Fisi::ReceteDegisti() {
    if (fKilitli) return false;
    const QString metin = aUretimRecetisi->Text().trimmed();
    if (metin.isEmpty() || metin == QString::number(fFis.ReceteID)) return false;
    const QString urun = aStokKod->Text().trimmed();
    if (urun.isEmpty()) {
        Uyari(UretimPlanlama::UrunSecilmedi, QStringLiteral("DİKKAT"));
        MurvaExpress::GuvenliOdaklan(aStokKod);
        return false;
    }
    bool sayi = false;
    const int id = metin.toInt(&sayi);
    if (!sayi || !UretimPlanlama::ReceteVar(Veritabani(), urun, id)) {
        Uyari(UretimPlanlama::ReceteBulunamadi(urun, metin), QStringLiteral("DİKKAT"));
        fKilitli = true;
        aUretimRecetisi->SetEditValue(Variant::null());
        fKilitli = false;
        return false;
    }
    fFis.Urun = urun;
    fFis.ReceteID = id;
    fKilitli = true;
    if (aUretimMiktari->value() <= 0) {
        // An empty quantity takes the recipe's own.
        fFis.UretimMiktari = UretimPlanlama::ReceteYukle(Veritabani(), id).BazMiktar;
        aUretimMiktari->setValue(fFis.UretimMiktari);
    } else {
        fFis.UretimMiktari = aUretimMiktari->value();
    }
    ReceteyiYukle(Veritabani(), fFis);
    aBazUretimMiktari->setValue(fFis.BazMiktar);
    fKilitli = false;
    Goster();
    return true;
}

void TUretim_Fisi::MiktarDegisti() {
    if (fKilitli) return;
    UretimFisi::MiktarDegisti(fFis, aUretimMiktari->value());
    Goster();
}

void TUretim_Fisi::HucreDegisti(int r, TcxGridColumn* c) {
    if (fKilitli || r < 0 || size_t(r) >= fFis.Satirlar.size() || !c) return;
    TUretimSatiri& s = fFis.Satirlar[size_t(r)];
    const Variant v = Grid()->Value(r, c->Index());
    const auto metin = [&v] { return v.isNull() ? QString() : v.toString().trimmed(); };
    const auto sayi = [&v] { return v.isNull() ? 0.0 : v.toDouble(); };
    if (c == grStokKodu) {
        s.StokKodu = metin().toUpper();
    } else if (c == grDepo) {
        s.DepoKodu = metin().toUpper();
    } else if (c == grKDVTevOran) {
        s.KdvTevkifatOrani = metin().toUpper();
    } else if (c == grAciklama) {
        s.EkAciklama = metin();
    } else if (c == grGenisAciklama) {
        s.GenisAciklama = metin();
    } else if (c == grMiktar) {
        s.Miktar = sayi();
        // A quantity typed by hand is what the run takes: the recipe no longer rescales it.
        s.ReceteMiktari = 0;
    } else if (c == grBirimFiyat) {
        s.BirimFiyat = sayi();
        if (s.Miktar <= 0) s.Miktar = 1;
    } else if (c == grIskOran || c == grIskOran2 || c == grIskOran3 || c == grIskOran4) {
        (c == grIskOran    ? s.IndirimOran1
         : c == grIskOran2 ? s.IndirimOran2
         : c == grIskOran3 ? s.IndirimOran3
                           : s.IndirimOran4) = sayi();
    } else if (c == grOTVoran) {
        s.OtvOrani = sayi();
    } else if (c == grStopajOran) {
        s.StopajOrani = sayi();
    } else if (c == grKdvOrani) {
        s.KdvOrani = sayi();
    } else {
        return;
    }
    fKilitli = true;
    SatiriYaz(r);
    fKilitli = false;
    aBirimMaliyet->setText(QLocale(QLocale::Turkish).toString(BirimMaliyet(fFis).toDouble(), 'f', 2));
}

void TUretim_Fisi::SatiriYaz(int r) {
    const TUretimSatiri& s = fFis.Satirlar[size_t(r)];
    const auto metin = [](const QString& m) { return m.isEmpty() ? Variant::null() : Variant(m); };
    Yaz(r, grStokKodu, metin(s.StokKodu));
    Yaz(r, grStokAdi,
        s.StokKodu.isEmpty() ? Variant::null() : Variant(UretimPlanlama::StokAdi(Veritabani(), s.StokKodu)));
    Yaz(r, grAciklama, metin(s.EkAciklama));
    Yaz(r, grMiktar, Variant(s.Miktar));
    Yaz(r, grBirimFiyat, Variant(s.BirimFiyat));
    Yaz(r, grToplam, Variant(s.Toplam()));
    Yaz(r, grIskOran, Variant(s.IndirimOran1));
    Yaz(r, grIskOran2, Variant(s.IndirimOran2));
    Yaz(r, grIskOran3, Variant(s.IndirimOran3));
    Yaz(r, grIskOran4, Variant(s.IndirimOran4));
    Yaz(r, grIskTutar, Variant(s.Indirim()));
    Yaz(r, grAraToplam, Variant(s.AraToplam()));
    Yaz(r, grOTVoran, Variant(s.OtvOrani));
    Yaz(r, grOTVTutar, Variant(s.Otv()));
    Yaz(r, grKDVTevOran, metin(s.KdvTevkifatOrani));
    Yaz(r, grStopajOran, Variant(s.StopajOrani));
    Yaz(r, grStopaj, Variant(s.Stopaj()));
    Yaz(r, grKdvOrani, Variant(s.KdvOrani));
    Yaz(r, grKdv, Variant(s.Kdv()));
    Yaz(r, grGenelToplam, Variant(s.GenelToplam()));
    Yaz(r, grGenisAciklama, metin(s.GenisAciklama));
    Yaz(r, grDepo, metin(s.DepoKodu));
    Yaz(r, grGirdiMiktari, s.ReceteMiktari == 0 ? Variant::null() : Variant(s.ReceteMiktari));
}

void TUretim_Fisi::Goster() {
    const bool kilitli = fKilitli;
    fKilitli = true;
    const int odak = OdaktakiSatir();
    Grid()->BeginUpdate();
    Temizle();
    for (size_t i = 0; i < fFis.Satirlar.size(); ++i)
        SatiriYaz(SatirEkle());
    Grid()->EndUpdate();
    if (!fFis.Satirlar.empty())
        Grid()->SetFocusedRecordIndex(std::clamp(odak, 0, int(fFis.Satirlar.size()) - 1));
    aBirimMaliyet->setText(QLocale(QLocale::Turkish).toString(BirimMaliyet(fFis).toDouble(), 'f', 2));
    fKilitli = kilitli;
}

void TUretim_Fisi::FisiOku() {
    fFis.Urun = aStokKod->Text().trimmed();
    fFis.UretimMiktari = aUretimMiktari->value();
    fFis.BazMiktar = aBazUretimMiktari->value() == 0 ? 1 : aBazUretimMiktari->value();
    fFis.Tarih = aTarih->Date();
    fFis.IslemTarihi = aIslemTarihi->Date();
    fFis.Aciklama = aAciklama->text();
    fFis.BelgeNo = aBelgeNo->text().trimmed();
    fFis.TakipNo = aTakipNo->text().trimmed().left(15);
    fFis.DepoKodu = aDepo->Text().trimmed();
}

bool TUretim_Fisi::KontrolEt() {
    // Lines left empty are not part of the slip.
    std::erase_if(fFis.Satirlar, [](const TUretimSatiri& s) {
        return s.StokKodu.isEmpty() && s.Miktar == 0 && s.BirimFiyat == 0;
    });
    Goster();
    const QString hata = KayitKontrol(fFis);
    if (hata.isEmpty()) return TarihGirisKontrol(fFis.Tarih);
    bool tamam = true;
    if (hata == BosKayit) {
        Kitaplik::Bildir(hata, QStringLiteral("DİKKAT !"));
        MurvaExpress::GuvenliOdaklan(aTarih);
    } else if (hata == StokKoduYok) {
        Kitaplik::Bildir(hata, QStringLiteral("STOK KODU YOK"), Kitaplik::mrTamam1);
        for (size_t i = 0; i < fFis.Satirlar.size(); ++i)
            if (fFis.Satirlar[i].StokKodu.trimmed().isEmpty()) {
                Grid()->SetFocusedRecordIndex(int(i));
                Grid()->SetFocusedColumn(grStokKodu);
                break;
            }
    } else {
        QWidget* odak = hata == QStringLiteral("Tarih")             ? static_cast<QWidget*>(aTarih)
                        : hata == QStringLiteral("Üretilen Miktar") ? static_cast<QWidget*>(aUretimMiktari)
                                                                    : static_cast<QWidget*>(aStokKod);
        Kitaplik::EksikBilgiUyarisi(hata, odak, tamam);
    }
    return false;
}

bool TUretim_Fisi::Kaydet(bool Sonuc) {
    FisiOku();
    if (!KontrolEt()) return false;
    Variant gruplama;
    ProgramAyarlari::AyarDegeriOku(26, gruplama);
    if (gruplama.toBool()) {
        SatirlariBirlestir(fFis);
        Goster();
    }
    OrtakIslemler::KayitEdiliyorGoster();
    SayacServisi::TSayacServisi sayac(&Veritabani());
    OrtakIslemler::TBelgeZinciri zincir(Veritabani(), sayac);
    const int oncekiID = fFis.IslemID;
    try {
        UretimFisi::Kaydet(zincir, fFis);
    } catch (const std::exception& e) {
        // Nothing of the save was kept: the slip stays on the screen as it was.
        fFis.IslemID = oncekiID;
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI !"),
                         Kitaplik::mrProblem);
        return false;
    }
    OrtakIslemler::YevmiyeKontrol(Veritabani(), fFis.IslemID);
    FrameKontrol1->IslemID = fFis.IslemID;
    aKayitBilgi->setText(QStringLiteral("Kayıt No: ") + QString::number(fFis.IslemID));
    FrameKontrol1->SetModified(false);
    if (Sonuc) OrtakIslemler::KayitTamamlandi(true);
    return true;
}

bool TUretim_Fisi::Sil() {
    if (fFis.IslemID < 1 || !OrtakIslemler::SilmeOnayi()) return false;
    OrtakIslemler::SiliniyorGoster();
    SayacServisi::TSayacServisi sayac(&Veritabani());
    OrtakIslemler::TBelgeZinciri zincir(Veritabani(), sayac);
    try {
        UretimFisi::Sil(zincir, fFis.IslemID);
    } catch (const std::exception& e) {
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("SİLİNEMEDİ !"), Kitaplik::mrProblem);
        return false;
    }
    Yeni();
    OrtakIslemler::SilmeTamamlandi();
    return true;
}

void TUretim_Fisi::Gezin(bool Sonraki) {
    const TDateTime tarih = aTarih->Date().isEmpty() ? DateTimeUtils::Date() : aTarih->Date();
    const int id =
        Sonraki ? OrtakIslemler::SonrakiBelgeAc(Veritabani(), UretimFisi::ikUretimFisi, fFis.IslemID, tarih)
                : OrtakIslemler::OncekiBelgeAc(Veritabani(), UretimFisi::ikUretimFisi, fFis.IslemID, tarih);
    if (id > 0) Ac(id);
}

TUretim_Fisi* Uretim_FisiOrnegi() {
    return qobject_cast<TUretim_Fisi*>(FrameOrnegi(&FrameSinifi<TUretim_Fisi>()));
}
