#include "modules/stock/screens/Frame_UretimPlanlama.h"

#include "modules/stock/screens/Form_UretimReceteListe.h"
#include "platform/types/FormatSettings.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

using namespace RaporCercevesi;
using namespace UretimPlanlama;

namespace {

QDoubleSpinBox* MiktarKutusu(QWidget* Sahip) {
    auto* k = new QDoubleSpinBox(Sahip);
    k->setDecimals(10);
    k->setRange(0, 1e12);
    return k;
}

} // namespace

TUretim_Planlama::TUretim_Planlama(QWidget* Parent)
    : TRaporCercevesi(EkranBasligi, RaporAdi, TFrameKomutlari{fkYeni, fkYazdir}, Parent) {
    setObjectName(QStringLiteral("Uretim_Planlama"));
    QFormLayout* urun = FiltreGrubu(QStringLiteral("Üretilecek Ürün"));
    aUretilecekUrun = new TcxButtonEdit(this);
    aUretilecekUrun->Properties()->CharCase = ecUpperCase;
    aUretilecekUrun->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::TSecimIstegi istek;
        istek.Tur = KodGirisi::slStok;
        istek.AramaMetni = aUretilecekUrun->Text();
        QString kod;
        if (KodGirisi::SecimListesiAc(istek, kod)) {
            aUretilecekUrun->SetEditValue(Variant(kod));
            UrunDegisti();
        }
    };
    connect(aUretilecekUrun->LineEdit(), &QLineEdit::editingFinished, this, [this] { UrunDegisti(); });
    aStokAdi = new QLabel(this);
    urun->addRow(aUretilecekUrun);
    urun->addRow(aStokAdi);
    QFormLayout* recete = FiltreGrubu(QStringLiteral("Reçete Bilgileri"));
    aUretimRecetisi = new TcxButtonEdit(this);
    aUretimRecetisi->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        const QString urun = aUretilecekUrun->Text().trimmed();
        if (urun.isEmpty()) {
            Uyari(UrunSecilmedi, QStringLiteral("DİKKAT"));
            aUretilecekUrun->setFocus();
            return;
        }
        TUretim_Recete_Liste_Hizli_Sanal* d = Uretim_Recete_Liste_Hizli_SanalOrnegi();
        if (!d->Execute(urun)) return;
        aUretimRecetisi->SetEditValue(Variant(d->UretimReceteno));
        ReceteDegisti();
    };
    connect(aUretimRecetisi->LineEdit(), &QLineEdit::editingFinished, this, [this] { ReceteDegisti(); });
    aReceteAciklama = new QLabel(this);
    recete->addRow(aUretimRecetisi);
    recete->addRow(aReceteAciklama);
    QFormLayout* miktar = FiltreGrubu(QStringLiteral("Planlanan Üretim Miktarı"));
    aCarpan = MiktarKutusu(this);
    aUretimMiktari = MiktarKutusu(this);
    aBazUretimMiktari = MiktarKutusu(this);
    aBazUretimMiktari->setEnabled(false);
    miktar->addRow(QStringLiteral("Çarpan "), aCarpan);
    miktar->addRow(QStringLiteral("Üretilecek Miktar"), aUretimMiktari);
    miktar->addRow(QString(), aBazUretimMiktari);
    connect(aCarpan, &QDoubleSpinBox::valueChanged, this, [this] { CarpanDegisti(); });
    connect(aUretimMiktari, &QDoubleSpinBox::valueChanged, this, [this] { MiktarDegisti(); });
    aHesapTarihi = new MurvaExpress::TvxDateEdit(this);
    FiltreGrubu(QStringLiteral("Hesap Tarihi"))->addRow(aHesapTarihi);

    using T = TUretim_Planlama;
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fKod, {.Alan = "grListeStokKodu", .Baslik = u"Stok Kodu"}},
        {&T::fAd, {.Alan = "grListeStokAdi", .Baslik = u"Stok Adı"}},
        {&T::fBirim, {.Alan = "grListeBirim", .Baslik = u"Birim"}},
        {&T::fRecete,
         {.Alan = "grListeReceteMiktari",
          .Baslik = u"Reçetedeki Yazılı Miktar",
          .Tur = "Float",
          .Bicim = ",#.########;-,#.########;''"}},
        {&T::fGerekli,
         {.Alan = "grListeUretimIcinGerekenMiktar",
          .Baslik = u"Üretim İçin Gerekli Miktar",
          .Tur = "Float",
          .Bicim = ",#.########;-,#.########;''"}},
        {&T::fFiyat,
         {.Alan = "grListeBirimFiyat",
          .Baslik = u"Birim Fiyat",
          .Tur = "Float",
          .Bicim = ",#.########;-,#.########;''"}},
        {&T::fTip, {.Alan = "grListeFiyatTipi", .Baslik = u"Fiyat Tipi"}},
        {&T::fMaliyet,
         {.Alan = "grListeToplamMaliyet",
          .Baslik = u"Toplam Maliyet",
          .Tur = "Currency",
          .Bicim = ",0.00;-,0.00"}},
        {&T::fFiili,
         {.Alan = "grListeFiiliStokMiktar",
          .Baslik = u"Fiili Stok Miktarı",
          .Tur = "Float",
          .Bicim = ",0.0#######;-,0.0#######;''"}},
        {&T::fEksik,
         {.Alan = "grListeUretimIcinEksikMiktar",
          .Baslik = u"Üretim İçin Eksik Miktar",
          .Tur = "Float",
          .Bicim = ",0.0#######;-,0.0#######;''"}},
    };
    for (TcxGridColumn* c : SutunlariKur(*this, kSutunlar))
        c->SetWidth(std::max(90, fontMetrics().horizontalAdvance(c->Caption()) + 24));
    fAd->SetWidth(220);
    AltToplam(fMaliyet);
    FrameKontrol1->OnKomutYeni = [this](QObject*) { Yeni(); };
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        v.insert(
            QStringLiteral("Hesap_Tarihi"),
            Variant(aHesapTarihi->Date().isEmpty() ? QString() : SysUtils::DateToStr(aHesapTarihi->Date())));
        v.insert(QStringLiteral("Uretilecek_Urun_Kodu"), Variant(aUretilecekUrun->Text()));
        v.insert(QStringLiteral("Uretilecek_Urun_Adi"), Variant(aStokAdi->text()));
        v.insert(QStringLiteral("Recete_Kodu"), Variant(aUretimRecetisi->Text()));
        v.insert(QStringLiteral("Recete_Aciklama"), Variant(aReceteAciklama->text()));
        v.insert(QStringLiteral("Uretim_Carpani"), Variant(aCarpan->text()));
        v.insert(QStringLiteral("Uretilecek_Miktar"), Variant(aUretimMiktari->text()));
        v.insert(QStringLiteral("Recete_Miktari"), Variant(aBazUretimMiktari->text()));
        return v;
    };
    Yeni();
}

void TUretim_Planlama::Yeni() {
    fKilitli = true;
    fSatirlar.clear();
    Temizle();
    aHesapTarihi->SetDate(DateTimeUtils::Date());
    aUretilecekUrun->SetEditValue(Variant::null());
    aUretimRecetisi->SetEditValue(Variant::null());
    aStokAdi->clear();
    aReceteAciklama->clear();
    aCarpan->setValue(1);
    aUretimMiktari->setValue(0);
    aBazUretimMiktari->setValue(0);
    fKilitli = false;
    aUretilecekUrun->setFocus();
}

void TUretim_Planlama::UrunDegisti() {
    fKilitli = true;
    aUretimRecetisi->SetEditValue(Variant::null());
    aReceteAciklama->clear();
    fSatirlar.clear();
    Temizle();
    fKilitli = false;
    const QString kod = aUretilecekUrun->Text().trimmed();
    aStokAdi->setText(kod.isEmpty() ? QString() : UretimPlanlama::StokAdi(Veritabani(), kod));
}

bool TUretim_Planlama::ReceteDegisti() {
    if (fKilitli) return false;
    fSatirlar.clear();
    Temizle();
    const QString metin = aUretimRecetisi->Text().trimmed();
    if (metin.isEmpty()) return false;
    const QString urun = aUretilecekUrun->Text().trimmed();
    if (urun.isEmpty()) {
        Uyari(UrunSecilmedi, QStringLiteral("DİKKAT"));
        aUretilecekUrun->setFocus();
        return false;
    }
    bool sayi = false;
    const int id = metin.toInt(&sayi);
    if (!sayi || !ReceteVar(Veritabani(), urun, id)) {
        if (sayi) Uyari(ReceteBulunamadi(urun, metin), QStringLiteral("DİKKAT"));
        aUretimRecetisi->SetEditValue(Variant::null());
        return false;
    }
    const TRecete r = ReceteYukle(Veritabani(), id);
    fSatirlar = r.Satirlar;
    aReceteAciklama->setText(r.Aciklama);
    fKilitli = true;
    aBazUretimMiktari->setValue(r.BazMiktar);
    if (aUretimMiktari->value() == 0) aUretimMiktari->setValue(r.BazMiktar);
    fKilitli = false;
    FiyatlariGuncelle(Veritabani(), fSatirlar, aHesapTarihi->Date());
    SatirlariOlcekle(fSatirlar, r.BazMiktar, aUretimMiktari->value());
    Goster();
    return true;
}

void TUretim_Planlama::MiktarDegisti() {
    if (fKilitli) return;
    SatirlariOlcekle(fSatirlar, aBazUretimMiktari->value(), aUretimMiktari->value());
    Goster();
}

void TUretim_Planlama::CarpanDegisti() {
    if (fKilitli || aCarpan->value() <= 0) return;
    aUretimMiktari->setValue(aBazUretimMiktari->value() * aCarpan->value());
}

void TUretim_Planlama::Goster() {
    const QStringList tipler = FiyatTipleri();
    Grid()->BeginUpdate();
    Temizle();
    for (const TPlanSatiri& s : fSatirlar) {
        const int r = SatirEkle();
        Yaz(r, fKod, Variant(s.StokKodu));
        Yaz(r, fAd, Variant(s.StokAdi));
        Yaz(r, fBirim, Variant(s.Birim));
        Yaz(r, fRecete, Variant(s.ReceteMiktari));
        Yaz(r, fGerekli, Variant(s.GerekliMiktar));
        Yaz(r, fFiyat, Variant(s.BirimFiyat));
        Yaz(r, fTip, Variant(tipler.value(s.FiyatTipi)));
        Yaz(r, fMaliyet, Variant(s.ToplamMaliyet));
        Yaz(r, fFiili, Variant(s.FiiliStokMiktari));
        Yaz(r, fEksik, Variant(s.EksikMiktar));
    }
    Grid()->EndUpdate();
}
