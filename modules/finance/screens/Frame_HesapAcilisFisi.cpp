#include "modules/finance/screens/Frame_HesapAcilisFisi.h"

#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/DovizKurlari.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/finance/screens/Form_BankaListeHizliDetay.h"
#include "modules/finance/screens/Form_KasaDetay.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace RaporCercevesi;
using namespace AcilisFisleri;

namespace {

TcxImageComboBoxProperties& BakiyeTipleri() {
    static TcxImageComboBoxProperties p = [] {
        TcxImageComboBoxProperties l;
        l.Add(QStringLiteral("Borçlu"), Variant(0));
        l.Add(QStringLiteral("Alacaklı"), Variant(1));
        return l;
    }();
    return p;
}

// The opening list's columns: the amounts, the rate and the balance's side are typed into.
using MurvaExpress::TListeSutunu;
constexpr unsigned kBanka = MurvaExpress::SutunTurleri(afBanka), kKasa = MurvaExpress::SutunTurleri(afKasa);
constexpr const char* kPara = ",0.00;-,0.00";

void BakiyeTipiSutunu(TcxGridColumn* Sutun) {
    KavData::ListeSutunu(Sutun, BakiyeTipleri());
}

constexpr TListeSutunu BakiyeTipi(unsigned Turler) {
    return {.Alan = "BAKIYETIPI",
            .Baslik = u"Bakiye Tipi",
            .Tur = "Integer",
            .Hazirla = BakiyeTipiSutunu,
            .Duzenlenir = true,
            .Turler = Turler};
}

constexpr TListeSutunu Kur(unsigned Turler) {
    return {.Alan = "DOVIZKURU",
            .Baslik = u"Döviz Kuru",
            .Tur = "Float",
            .Bicim = ",0.000000 ;-,0.000000",
            .Duzenlenir = true,
            .Turler = Turler};
}

constexpr TListeSutunu DovizCinsi(unsigned Turler) {
    return {.Alan = "DOVIZ_CINSI",
            .Baslik = u"Döviz Cinsi",
            .Tur = "Integer",
            .Hazirla = KavData::DovizCinsiSutunu,
            .Turler = Turler};
}

constexpr TListeSutunu Tutar(const char* Alan, const char16_t* Baslik, bool Toplam, unsigned Turler) {
    return {.Alan = Alan,
            .Baslik = Baslik,
            .Tur = "Currency",
            .Bicim = kPara,
            .Toplam = Toplam ? skSum : skNone,
            .ToplamBicimi = Toplam ? kPara : nullptr,
            .Duzenlenir = true,
            .Turler = Turler};
}

} // namespace

THesapAcilisFisi::THesapAcilisFisi(THesapTuru Tur, QWidget* Parent)
    : TRaporCercevesi(
          Tur == afBanka ? QStringLiteral("BANKA AÇILIŞ FİŞİ") : QStringLiteral("KASA AÇILIŞ FİŞİ"),
          Tur == afBanka ? QStringLiteral("Banka Açılış Fişi") : QStringLiteral("Kasa Açılış Fişi"),
          TFrameKomutlari{fkHazirla, fkKayit, fkYazdir, fkBul}, Parent),
      fTur(Tur) {
    const bool banka = Tur == afBanka;
    setObjectName(banka ? QStringLiteral("Banka_AcilisFisi") : QStringLiteral("Kasa_AcilisFisi"));
    QFormLayout* secenekler =
        FiltreGrubu(banka ? QStringLiteral("BANKA AÇILIŞ FİŞİ") : QStringLiteral("KASA AÇILIŞ FİŞİ"));
    aAcilisTarihi = new MurvaExpress::TvxDateEdit(this);
    aAcilisTarihi->setObjectName(QStringLiteral("aAcilisTarihi"));
    secenekler->addRow(QStringLiteral("Açılış Tarihi :"), aAcilisTarihi);

    // The bank's list has its amounts, rate, currency and balance side in the other order.
    using C = THesapAcilisFisi;
    static const MurvaExpress::TUyeSutunu<C> kSutunlar[] = {
        {&C::fSNo, {.Alan = "SNo", .Baslik = u"Sn."}},
        {&C::grListeISLEMID, {.Alan = "ISLEMID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false}},
        {&C::fID, {.Alan = "ID", .Baslik = u"Cari ID", .Tur = "Integer", .Gorunur = false}},
        {&C::fDegisti, {.Alan = "Degisti", .Baslik = u"Değişti", .Tur = "Boolean"}},
        {&C::fKod, {.Alan = "BANKAKODU", .Baslik = u"Banka Kodu", .Turler = kBanka}},
        {&C::fKod, {.Alan = "KASAKODU", .Baslik = u"Kasa Kodu", .Turler = kKasa}},
        {&C::fAd, {.Alan = "RUMUZ", .Baslik = u"Banka Açıklaması", .Genislik = 240, .Turler = kBanka}},
        {&C::fAd, {.Alan = "KASAADI", .Baslik = u"Kasa Açıklaması", .Genislik = 240, .Turler = kKasa}},
        {&C::grListeBAKIYETIPI, BakiyeTipi(kBanka)},
        {&C::grListeACILISTUTARI, Tutar("ACILISTUTARI", u"Açılış Tutarı", true, kBanka)},
        {&C::grListeDOVIZKURU, Kur(kBanka)},
        {&C::fDoviz, DovizCinsi(kBanka)},
        {&C::grListeACILISTUTARIDOVIZ, Tutar("ACILISTUTARIDOVIZ", u"Açılış Tutarı (Döviz)", false, kBanka)},
        {&C::grListeACILISTUTARIDOVIZ, Tutar("ACILISTUTARIDOVIZ", u"AÇILIŞ TUTARI", false, kKasa)},
        {&C::fDoviz, DovizCinsi(kKasa)},
        {&C::grListeDOVIZKURU, Kur(kKasa)},
        {&C::grListeACILISTUTARI, Tutar("ACILISTUTARI", u"Yerel Para Karşılığı", true, kKasa)},
        {&C::grListeBAKIYETIPI, BakiyeTipi(kKasa)},
    };
    MurvaExpress::SutunlariKur(*this, Grid(), kSutunlar, {.Tur = Tur});
    Grid()->SetEditing(true);
    // Changed rows are drawn half in their own colour, half in a lightened green.
    Grid()->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
        if (Hucre.Selected || Hucre.RecordIndex < 0 || Hucre.RecordIndex >= fSatirlar.size() ||
            !fSatirlar[Hucre.RecordIndex].Degisti)
            return;
        const TColor yesil = MurvaExpress::RenkTonuDegistir(0x008000, 128);
        const QColor z = Hucre.BrushColor;
        const TColor zemin = TColor(z.red()) | TColor(z.green()) << 8 | TColor(z.blue()) << 16;
        const TColor k = MurvaExpress::RenkKaristir(zemin, yesil);
        Hucre.BrushColor = QColor(int(k & 0xFF), int(k >> 8 & 0xFF), int(k >> 16 & 0xFF));
    };
    Grid()->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) {
        HucreDegisti(Grid()->FocusedRecordIndex(), c);
    };
    if (banka) {
        auto* sifirla = new QPushButton(QStringLiteral("Bakiyeleri Sıfırla"), this);
        sifirla->setObjectName(QStringLiteral("aSifirla"));
        connect(sifirla, &QPushButton::clicked, this, [this] { BakiyeleriSifirla(); });
        if (auto* yerlesim = qobject_cast<QVBoxLayout*>(layout()))
            yerlesim->addWidget(sifirla, 0, Qt::AlignLeft);
    } else {
        auto* sifirla = new QAction(QStringLiteral("Bakiyeleri Sıfırla"), this);
        sifirla->setObjectName(QStringLiteral("Act_BakiyeleriSifirla"));
        sifirla->setShortcut(QKeySequence(Qt::ALT | Qt::Key_0));
        sifirla->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(sifirla, &QAction::triggered, this, [this] { BakiyeleriSifirla(); });
        addAction(sifirla);
    }
    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) {
        Dur = DegerGirildi && !Soru(QStringLiteral("DİKKAT Kayıt yapmadınız. Son kayıt edilen değerlere "
                                                   "dönülecektir. Onaylıyormusunuz."),
                                    QStringLiteral("ONAY"));
    };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Yukle(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kaydet(); };
    FrameKontrol1->OnAc = [this](QObject*, int32_t& IslemID) { Ac(IslemID); };
    if (!banka)
        RaporDegiskenleri = [this] {
            QMap<QString, Variant> v;
            v.insert(QStringLiteral("RaporAdi1"), Variant(QStringLiteral("KASA AÇILIŞ FİŞİ")));
            v.insert(QStringLiteral("AcilisTarihi"),
                     Variant(aAcilisTarihi->Date().isEmpty()
                                 ? QString()
                                 : aAcilisTarihi->Date().toQDate().toString(QStringLiteral("dd.MM.yyyy"))));
            return v;
        };
    Grid()->OnDblClick = [this](TcxGridTableView*) { KartiAc(); };
}

QDate THesapAcilisFisi::Tarih() const {
    const TDateTime t = aAcilisTarihi->Date();
    return t.isEmpty() ? QDate() : t.toQDate();
}

TKurBul THesapAcilisFisi::KurBul() const {
    return [this](int Doviz, const QDate& Gun) {
        const QDate g = Gun.isValid() ? Gun : QDate::currentDate();
        try {
            return OrtakIslemler::DovizKuruVarsayilan(Veritabani(), KavData::DovizKodu(Doviz), g).toDouble();
        } catch (...) {
            return 0.0; // no rate: the user types it
        }
    };
}

void THesapAcilisFisi::SatiriYaz(int r) {
    const TAcilisSatiri& s = fSatirlar[r];
    fHesaplaniyor = true;
    Yaz(r, fSNo, Variant(QString::number(r + 1) + QLatin1Char('.')));
    Yaz(r, grListeISLEMID, s.IslemID > 0 ? Variant(s.IslemID) : Variant::null());
    Yaz(r, fID, Variant(s.HesapID));
    Yaz(r, fKod, Variant(s.Kod));
    Yaz(r, fAd, Variant(s.Aciklama));
    Yaz(r, fDegisti, Variant(s.Degisti));
    Yaz(r, grListeBAKIYETIPI, s.BakiyeTipi < 0 ? Variant::null() : Variant(s.BakiyeTipi));
    Yaz(r, grListeACILISTUTARI, Variant(s.Tutar));
    Yaz(r, grListeDOVIZKURU, Variant(s.Kur));
    Yaz(r, fDoviz, Variant(s.DovizCinsi));
    Yaz(r, grListeACILISTUTARIDOVIZ, Variant(s.TutarDoviz));
    fHesaplaniyor = false;
}

void THesapAcilisFisi::Yukle() {
    const TYukleme y = AcilisFisleri::Yukle(Veritabani(), fTur, Tarih(), KurBul());
    fSatirlar = y.Satirlar;
    QDate tarih = y.AcilisTarihi;
    if (!tarih.isValid() && fTur == afKasa) tarih = BelgeTarihi({}, Kitaplik::Oturum().FirmaYili.CalismaYili);
    if (aAcilisTarihi->Date().isEmpty() && tarih.isValid())
        aAcilisTarihi->SetDate(TDateTime::fromQDate(tarih));
    Grid()->BeginUpdate();
    Temizle();
    for (int i = 0; i < fSatirlar.size(); ++i)
        SatiriYaz(SatirEkle());
    Grid()->EndUpdate();
    if (!fSatirlar.isEmpty()) {
        Grid()->SetFocusedRecordIndex(0);
        Grid()->SetFocusedColumn(fTur == afBanka ? grListeACILISTUTARI : grListeACILISTUTARIDOVIZ);
    }
    DegerGirildi = false;
}

void THesapAcilisFisi::Ac(int IslemID) {
    Yukle();
    for (int i = 0; i < fSatirlar.size(); ++i)
        if (IslemID > 0 && fSatirlar[i].IslemID == IslemID) {
            Grid()->SetFocusedRecordIndex(i);
            Grid()->SetFocusedColumn(grListeACILISTUTARI);
            break;
        }
}

void THesapAcilisFisi::HucreDegisti(int r, TcxGridColumn* c) {
    if (fHesaplaniyor || r < 0 || r >= fSatirlar.size() || !c) return;
    TAcilisSatiri& s = fSatirlar[r];
    const Variant v = Grid()->Value(r, c->Index());
    TDegisenAlan alan;
    if (c == grListeBAKIYETIPI) {
        s.BakiyeTipi = v.isNullOrEmpty() ? -1 : v.toInt();
        alan = daBakiyeTipi;
    } else if (c == grListeACILISTUTARI) {
        s.Tutar = v.isNullOrEmpty() ? Currency() : v.toCurrency();
        alan = daTutar;
    } else if (c == grListeDOVIZKURU) {
        s.Kur = v.isNullOrEmpty() ? 0.0 : v.toDouble();
        alan = daKur;
    } else if (c == grListeACILISTUTARIDOVIZ) {
        s.TutarDoviz = v.isNullOrEmpty() ? Currency() : v.toCurrency();
        alan = daTutarDoviz;
    } else {
        return;
    }
    SatirHesapla(s, alan, fTur, Tarih(), KurBul());
    DegerGirildi = true;
    SatiriYaz(r);
}

void THesapAcilisFisi::BakiyeleriSifirla() {
    if (!Soru(QStringLiteral("Tüm Hesap Bakiyeleri Sıfırlanacaktır. Eminmisiniz?"), QStringLiteral("SİL")))
        return;
    if (Soru(QStringLiteral("İşlemin Geri Dönüşü yoktur. İptal Edilsinmi?"), QStringLiteral("SİL"), true))
        return;
    Sifirla(fSatirlar, Tarih(), KurBul());
    for (int i = 0; i < fSatirlar.size(); ++i)
        SatiriYaz(i);
    DegerGirildi = true;
}

void THesapAcilisFisi::KartiAc() {
    if (Grid()->RecordCount() == 0 || OdaktakiSatir() < 0) return;
    const int id = Odaktaki(fID).toInt();
    bool kaydedildi = false;
    if (fTur == afBanka) {
        TBanka_KartiDetay* kart = Banka_KartiDetayOrnegi();
        kart->setWindowTitle(Odaktaki(fAd).toString().trimmed());
        kaydedildi = kart->Ac(id);
    } else {
        TKasa_Detay_Sanal* kart = Kasa_Detay_SanalOrnegi();
        kart->setWindowTitle(Odaktaki(fAd).toString().trimmed());
        kaydedildi = kart->Ac(id);
    }
    if (!kaydedildi) return;
    FrameKontrol1->Hazirla();
    for (int k = 0; k < Grid()->RecordCount(); ++k)
        if (Grid()->Value(k, fID->Index()).toInt() == id) {
            Grid()->SetFocusedRecordIndex(k);
            break;
        }
}

bool THesapAcilisFisi::Kaydet() {
    const TDenetim d = Denetle(fSatirlar);
    if (d.Satir >= 0) {
        Uyari(d.Mesaj, QStringLiteral("TABLODA HATALI SÜTUN !"));
        Grid()->SetFocusedRecordIndex(d.Satir);
        Grid()->SetFocusedColumn(d.Mesaj == BakiyeTipiEksik ? grListeBAKIYETIPI : grListeACILISTUTARI);
        return false;
    }
    OrtakIslemler::KayitEdiliyorGoster();
    SayacServisi::TSayacServisi sayac(&Veritabani());
    int degisen = 0;
    try {
        degisen = AcilisFisleri::Kaydet(Veritabani(), sayac, fTur, fSatirlar, Tarih(),
                                        Kitaplik::Oturum().FirmaYili.CalismaYili);
    } catch (const std::exception& e) {
        // Nothing of the save was kept: the entered values stay on the screen.
        Uyari(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI"));
        return false;
    }
    OrtakIslemler::KayitTamamlandi(degisen > 0);
    Yukle();
    return true;
}
