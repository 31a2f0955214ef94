#include "modules/reports/screens/Frame_Finans_OrtalamaVadeHesapla.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/Ortak.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "modules/reports/screens/RaporTablosu.h"
#include "platform/report/ReportObjects.h"
#include "platform/ui/Editors.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

using namespace CariRaporEkranlari;

namespace {

QString Para(Currency Tutar) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(Tutar.toDouble(), 'f', 2);
}

QString Tarih(double Gun) {
    return Gun == 0 ? QString() : TDateTime(std::floor(Gun)).toQDate().toString(QStringLiteral("dd.MM.yyyy"));
}

QLineEdit* SonucAlani(QWidget* Sahip) {
    auto* e = new QLineEdit(Sahip);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// The typed text as a whole number, leniently: its digits with a leading minus; 0 without digits.
int MetinTamsayi(const QString& Metin) {
    const QString t = Metin.trimmed();
    QString r;
    for (const QChar c : t)
        if (c.isDigit()) r += c;
    if (r.isEmpty()) return 0;
    const int n = r.left(9).toInt();
    return t.startsWith(u'-') ? -n : n;
}

TDateTime Bugun() {
    return TDateTime::fromQDate(QDate::currentDate());
}

} // namespace

TFinans_OrtalamaVadeHesapla::TFinans_OrtalamaVadeHesapla(QWidget* Parent)
    : TCariRaporCercevesi(QStringLiteral("ORTALAMA VADE HESAPLAMA"),
                          QStringLiteral("Adat Ortalama Vade Hesaplama"), TFrameKomutlari{fkYeni, fkYazdir},
                          Parent) {
    setObjectName(QStringLiteral("TFinans_OrtalamaVadeHesapla"));
    QFormLayout* cari = FiltreGrubu(QStringLiteral("Cari Hesap"));
    aCariKodu = new KodGirisi::TvxKodEdit(this);
    aUnvan = new TcxLabel(this);
    aHesapTipi = new QComboBox(this);
    for (const AcikKalemler::THesapTipiSecenegi& s : AcikKalemler::HesapTipiSecenekleri())
        aHesapTipi->addItem(QString::fromUtf16(s.Baslik), s.Deger);
    aKapatmaBilgi = new QLabel(QStringLiteral("KAPANMAMIŞ KAYITLAR VAR"), this);
    aKapatmaBilgi->setStyleSheet(QStringLiteral("color: white; background: #c0392b; padding: 2px;"));
    aKapatmaBilgi->setVisible(false);
    cari->addRow(QStringLiteral("Cari Kodu"), aCariKodu);
    cari->addRow(aUnvan);
    cari->addRow(QStringLiteral("Hesap Tipi"), aHesapTipi);
    cari->addRow(aKapatmaBilgi);

    QFormLayout* hesap = FiltreGrubu(QStringLiteral("Hesaplama"));
    aCariBakiyeyeGoreHesapla = new QCheckBox(QStringLiteral("Otomatik Kapatma İşlemi Yap"), this);
    aYillikGunSayisi = new QSpinBox(this);
    aYillikGunSayisi->setRange(1, 999);
    aYillikFaizOrani = new QDoubleSpinBox(this);
    aAylikFaiz = new QDoubleSpinBox(this);
    for (QDoubleSpinBox* s : {aYillikFaizOrani, aAylikFaiz}) {
        s->setRange(0, 9999.99); // at most 7 characters
        s->setDecimals(2);
    }
    aHesapTarihi = new MurvaExpress::TvxDateEdit(this);
    hesap->addRow(aCariBakiyeyeGoreHesapla);
    hesap->addRow(QStringLiteral("Yıllık Gün"), aYillikGunSayisi);
    hesap->addRow(QStringLiteral("Yıllık Faiz %"), aYillikFaizOrani);
    hesap->addRow(QStringLiteral("Aylık Faiz  %"), aAylikFaiz);
    hesap->addRow(QStringLiteral("Hesap Tarihi"), aHesapTarihi);

    QFormLayout* bilgi = FiltreGrubu(QStringLiteral("Sonuç"));
    aOrtalamaVade = SonucAlani(this);
    aOrtalamaGun = SonucAlani(this);
    aHesapBakiyesi = SonucAlani(this);
    aHesaplananVadeFarki = SonucAlani(this);
    aGenelBakiye = SonucAlani(this);
    bilgi->addRow(QStringLiteral("Ortalama Vade "), aOrtalamaVade);
    bilgi->addRow(QStringLiteral("Ortalama Gün"), aOrtalamaGun);
    bilgi->addRow(QStringLiteral("Hesap Bakiyesi"), aHesapBakiyesi);
    bilgi->addRow(QStringLiteral("Hesaplanan Vade Farkı :"), aHesaplananVadeFarki);
    bilgi->addRow(QStringLiteral("Vade Farkı + Bakiye :"), aGenelBakiye);

    using T = TFinans_OrtalamaVadeHesapla;
    using S = MurvaExpress::TUyeSutunu<T>;
    static constexpr S kSutunlar[] = {
        {&T::fSn, {.Alan = "SN", .Baslik = u"Sn", .Gorunur = false}},
        {&T::fID, {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fIslemID, {.Alan = "ISLEM_ID", .Baslik = u"İŞLEM ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fIslemKodu,
         {.Alan = "ISLEM_KODU_NO", .Baslik = u"İŞLEM KODU", .Tur = "Integer", .Gorunur = false}},
        {&T::fVade, {.Alan = "VADE", .Baslik = u"Vade Tarihi", .Tur = "Date"}},
        {&T::fTarih, {.Alan = "TARIH", .Baslik = u"İşlem Tarihi", .Tur = "Date", .Gorunur = false}},
        {&T::fBelgeNo, {.Alan = "BELGE_NO", .Baslik = u"Belge No"}},
        {&T::fTur, {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Türü"}},
        {&T::fGun, {.Alan = "GUN_SAYISI", .Baslik = u"Gün", .Tur = "Currency", .Bicim = ",0;-,0"}},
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
          .Gorunur = false,
          .Bicim = ",0.00;-,0.00",
          .Toplam = skSum,
          .ToplamBicimi = ",0.00 ₺;-,0.00 ₺"}},
        {&T::fOdenen,
         {.Alan = "KAPANAN_TUTAR",
          .Baslik = u"Ödenen Tutar",
          .Tur = "Currency",
          .Gorunur = false,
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
        {&T::fBakiye,
         {.Alan = "BAKIYE",
          .Baslik = u"Bakiye",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = ",0.00;-,0.00"}},
        {&T::fDurum, {.Alan = "VADE_DURUMU", .Baslik = u"Vade Durumu"}},
    };
    SutunlariKur(*this, kSutunlar);
    fDurum->SetAlignment(Qt::AlignRight);

    // The planned payments with their summary.
    auto* odemeler = new QGroupBox(QStringLiteral("TAHSİLATLAR / ÖDEMELER"), this);
    odemeler->setObjectName(QStringLiteral("grCekSenetGrubu"));
    auto* yatay = new QHBoxLayout(odemeler);
    grCekSenet = new TcxGridTableView(odemeler);
    grCekSenet->setObjectName(QStringLiteral("grCekSenet"));
    grCekSenet->SetShowFooter(true);
    grCekSenet->SetEditing(true);
    const auto odemeSutunu = [this](const char* Ad, const QString& Baslik, const QString& Tur) {
        TcxGridColumn* c = grCekSenet->CreateColumn(QString::fromLatin1(Ad));
        c->SetCaption(Baslik);
        c->SetValueType(Tur);
        return c;
    };
    fOdSn = odemeSutunu("SN", QStringLiteral("Sn."), QStringLiteral("String"));
    fOdSn->SetReadOnly(true);
    fOdGun = odemeSutunu("GUN", QStringLiteral("Gün"), QStringLiteral("Integer"));
    fOdVade = odemeSutunu("VADE", QStringLiteral("Vade"), QStringLiteral("Date"));
    fOdTutar = odemeSutunu("TUTAR", QStringLiteral("Tutar"), QStringLiteral("Currency"));
    grCekSenet->AddFooterSummary(fOdTutar, skSum, ParaBicimi);
    yatay->addWidget(grCekSenet, 2);
    auto* ozet = new QFormLayout;
    aCekSenetOrtVade = SonucAlani(odemeler);
    aOdenenTutar = SonucAlani(odemeler);
    aKalanTutar = SonucAlani(odemeler);
    aKalanVadeFarki = SonucAlani(odemeler);
    ozet->addRow(QStringLiteral("Ödemeler Ort. Vade :"), aCekSenetOrtVade);
    ozet->addRow(QStringLiteral("Ödenen Tutar :"), aOdenenTutar);
    ozet->addRow(QStringLiteral("Kalan Bakiye :"), aKalanTutar);
    ozet->addRow(QStringLiteral("Kalan Vade Farkı :"), aKalanVadeFarki);
    auto* not_ = new QLabel(
        QStringLiteral("NOT: Ödenecek Tarihe göre faiz ve gün hesaplaması yapılmaktadır. Aşağıdaki tabloya "
                       "planlanan ödemeler girildikçe hesaplama otomatik yeniden yapılacaktır. Kapanmamış "
                       "kayıt olması durumunda açık belgeler cari hesap bakiyesi ile eşit olmayacaktır."),
        odemeler);
    not_->setWordWrap(true);
    not_->setStyleSheet(QStringLiteral("color: #c0392b;"));
    ozet->addRow(not_);
    yatay->addLayout(ozet, 1);
    if (auto* dikey = qobject_cast<QVBoxLayout*>(layout())) dikey->addWidget(odemeler);

    const auto islem = [this](const QString& Baslik, const char* Ad, QKeyCombination Tus) {
        auto* a = new QAction(Baslik, this);
        a->setObjectName(QString::fromLatin1(Ad));
        a->setShortcut(QKeySequence(Tus));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, [this] { AcikBelgeleriListele(); });
        addAction(a);
        return a;
    };
    actYenidenHesapla = islem(QStringLiteral("Yeniden Hesapla"), "actYenidenHesapla", Qt::ALT | Qt::Key_H);
    actAcikBelgeleriListele = islem(QStringLiteral("Yeniden Açık Belgeleri Listele"),
                                    "actAcikBelgeleriListele", Qt::ALT | Qt::Key_L);
    addAction(YardimVideosuEylemi(this, FrameKontrol1->Baslik));
    BalonlariKur(hesap, bilgi, ozet, aCariKodu->parentWidget(), odemeler);

    FrameKontrol1->OnKomutYeni = [this](QObject*) { EkraniTemizle(); };
    memHareketler =
        new TRaporTablosu(QStringLiteral("memHareketler"), QStringLiteral("Adat - Hareketler"),
                          {QStringLiteral("ID"), QStringLiteral("ISLEM_ID"), QStringLiteral("ISLEM_KODU"),
                           QStringLiteral("VADE"), QStringLiteral("TARIH"), QStringLiteral("BELGE_NO"),
                           QStringLiteral("ISLEM_KODU_METIN"), QStringLiteral("GUN_SAYISI"),
                           QStringLiteral("TUTAR"), QStringLiteral("KAPANAN_TUTAR"),
                           QStringLiteral("KALAN_TUTAR"), QStringLiteral("FAIZ"), QStringLiteral("BAKIYE")},
                          this);
    memOdemeler =
        new TRaporTablosu(QStringLiteral("memOdemeler"), QStringLiteral("Adat - Ödemeler"),
                          {QStringLiteral("GUN"), QStringLiteral("TARIH"), QStringLiteral("TUTAR")}, this);
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        BosOdemeleriSil();
        HareketlerRaporunuDoldur();
        OdemelerRaporunuDoldur();
    };
    const auto taban = FrameKontrol1->OnRaporDegiskenleriniDoldur;
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this, taban](QObject* Gonderen) {
        if (taban) taban(Gonderen);
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        if (!r) return;
        for (report::ReportDataSet* ds : {static_cast<report::ReportDataSet*>(memHareketler),
                                          static_cast<report::ReportDataSet*>(memOdemeler)})
            if (!r->dataSets().find(ds->UserName)) r->dataSets().add(ds);
    };
    SatirAc = [this] {
        BelgeAcici::SatirBelgesiniAc(Odaktaki(fIslemID).toInt(), Odaktaki(fIslemKodu).toInt(), Grid());
    };
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        const auto yaz = [&v](const char* Ad, const QString& Metin) {
            v.insert(QString::fromLatin1(Ad), Variant(Metin));
        };
        yaz("Cari_Unvani", aUnvan->Caption());
        yaz("HesapTarihi", aHesapTarihi->Text());
        yaz("YillikGun", aYillikGunSayisi->text());
        yaz("YillikFaiz", aYillikFaizOrani->text());
        yaz("AylikFaiz", aAylikFaiz->text());
        yaz("OdemelerOrtalamaVade", aCekSenetOrtVade->text());
        yaz("OdemeTutari", aOdenenTutar->text());
        yaz("KalanBakiye", aKalanTutar->text());
        yaz("KalanVadeFarki", aKalanVadeFarki->text());
        yaz("BakiyeOrtalamaVade", aOrtalamaVade->text());
        yaz("HesapBakiyesi", aHesapBakiyesi->text());
        yaz("HesaplananVadeFarki", aHesaplananVadeFarki->text());
        yaz("FaizliBakiye", aGenelBakiye->text());
        yaz("RaporAdi", QStringLiteral("ADAT - ORTALAMA VADE HESAPLAMA"));
        return v;
    };
    ListeBaskisi::Bagla(*this,
                        {{QStringLiteral("Cari Hesap"), QStringLiteral("Cari_Unvani")},
                         {QStringLiteral("Hesap Tarihi"), QStringLiteral("HesapTarihi")},
                         {QStringLiteral("Yıllık Faiz %"), QStringLiteral("YillikFaiz")},
                         {QStringLiteral("Yıllık Gün"), QStringLiteral("YillikGun")},
                         {QStringLiteral("Ortalama Vade"), QStringLiteral("BakiyeOrtalamaVade")},
                         {QStringLiteral("Hesap Bakiyesi"), QStringLiteral("HesapBakiyesi")},
                         {QStringLiteral("Hesaplanan Vade Farkı"), QStringLiteral("HesaplananVadeFarki")},
                         {QStringLiteral("Vade Farkı + Bakiye"), QStringLiteral("FaizliBakiye")},
                         {QStringLiteral("Ödenen Tutar"), QStringLiteral("OdemeTutari")},
                         {QStringLiteral("Kalan Vade Farkı"), QStringLiteral("KalanVadeFarki")}});
    // The built-in design lists the planned payments under the open items; the firm's data set
    // is opened for a design of the user's.
    const auto liste = FrameKontrol1->OnRaporDegiskenleriniDoldur;
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this, liste](QObject* Gonderen) {
        if (liste) liste(Gonderen);
        if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor()) OdemelerBandiEkle(*r);
        if (OrtakIslemler::Ortak) OrtakIslemler::Ortak->RaporFirmaAc();
    };

    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, CariKaydi);
        HesapTipiniAl();
    };
    aCariKodu->Properties()->OnValidate = [this](TcxCustomEdit*, Variant& Deger, QString&, bool&) {
        CariHesapAl(Deger.toString());
    };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        if (KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, CariKaydi))
            AcikBelgeleriListele();
        else
            EkraniTemizle();
        HesapTipiniAl();
    };
    connect(aYillikFaizOrani, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        if (fHesaplaniyor) return;
        fHesaplaniyor = true;
        aAylikFaiz->setValue(d / 12);
        fHesaplaniyor = false;
        AcikBelgeleriListele();
    });
    connect(aAylikFaiz, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        if (fHesaplaniyor) return;
        fHesaplaniyor = true;
        aYillikFaizOrani->setValue(d * 12);
        fHesaplaniyor = false;
        AcikBelgeleriListele();
    });
    connect(aCariBakiyeyeGoreHesapla, &QCheckBox::toggled, this, [this] { AcikBelgeleriListele(); });
    aHesapTarihi->Properties()->OnChange = [this](TcxCustomEdit*) { OdemeleriHesapla(); };
    grCekSenet->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) {
        OdemeHucresiDegisti(grCekSenet->FocusedRecordIndex(), c);
    };
    EkraniTemizle();
}

void TFinans_OrtalamaVadeHesapla::HesapTipiniAl() {
    const int i = aHesapTipi->findData(CariKaydi.HesapTipi);
    if (i >= 0) aHesapTipi->setCurrentIndex(i);
}

void TFinans_OrtalamaVadeHesapla::CariHesapAl(const QString& Kod) {
    Kitaplik::TCariKaydi k;
    if (Kod.trimmed().isEmpty() || !Kitaplik::CariKaydiOku(Kod.trimmed(), 0, k)) {
        EkraniTemizle();
        return;
    }
    CariKaydi = k;
    if (aCariKodu->EditText() != Kod) aCariKodu->SetEditValue(Variant(Kod));
    aUnvan->SetCaption(k.Unvani);
    HesapTipiniAl();
    AcikBelgeleriListele();
}

OrtalamaVade::TKosullar TFinans_OrtalamaVadeHesapla::Kosullar() const {
    OrtalamaVade::TKosullar k;
    k.CariKodu = aCariKodu->EditText();
    k.HesapTipi = aHesapTipi->currentData().toInt();
    k.Otomatik = aCariBakiyeyeGoreHesapla->isChecked();
    k.HesapTarihi = aHesapTarihi->Date();
    k.OdemelerOrtVade = ceksenetOrtalamVade;
    k.YillikFaizOrani = Currency::fromDouble(aYillikFaizOrani->value());
    k.YillikGunSayisi = aYillikGunSayisi->value();
    k.Yontem = OrtalamaVade::fyAdat;
    return k;
}

void TFinans_OrtalamaVadeHesapla::OdemeSatirlariniNumarala() {
    for (int r = 0; r < grCekSenet->RecordCount(); ++r)
        grCekSenet->SetValue(r, fOdSn->Index(), Variant(QString::number(r + 1) + u'.'));
}

void TFinans_OrtalamaVadeHesapla::OdemeHucresiDegisti(int Satir, TcxGridColumn* Sutun) {
    if (fHesaplaniyor || Satir < 0) return;
    fHesaplaniyor = true;
    const TDateTime h = aHesapTarihi->Date();
    if (Sutun == fOdGun) {
        const int n = MetinTamsayi(grCekSenet->Value(Satir, fOdGun->Index()).toString());
        const TDateTime v = n > 0 && !h.isEmpty() ? TDateTime(h.value + n) : h;
        grCekSenet->SetValue(Satir, fOdVade->Index(), v.isEmpty() ? Variant::null() : Variant(v));
    } else if (Sutun == fOdVade) {
        const Variant v = grCekSenet->Value(Satir, fOdVade->Index());
        const TDateTime t = v.isNullOrEmpty() ? TDateTime() : v.toDateTime();
        grCekSenet->SetValue(Satir, fOdGun->Index(),
                             Variant(t.isEmpty() ? 0 : int(std::floor(t.value) - std::floor(h.value))));
    }
    OdemeSatirlariniNumarala();
    fHesaplaniyor = false;
    OdemeleriHesapla();
}

void TFinans_OrtalamaVadeHesapla::HareketlerRaporunuDoldur() {
    memHareketler->Satirlar.clear();
    TcxGridTableView* g = Grid();
    const auto d = [g](int r, TcxGridColumn* c) { return TRaporTablosu::Hucre(g->Value(r, c->Index())); };
    for (int r = 0; r < g->RecordCount(); ++r)
        memHareketler->Satirlar.push_back({d(r, fID), d(r, fIslemID), d(r, fIslemKodu), d(r, fVade),
                                           d(r, fTarih), d(r, fBelgeNo), d(r, fTur), d(r, fGun), d(r, fTutar),
                                           d(r, fOdenen), d(r, fKalan), d(r, fFaiz), d(r, fBakiye)});
}

void TFinans_OrtalamaVadeHesapla::OdemelerRaporunuDoldur() {
    memOdemeler->Satirlar.clear();
    for (int r = 0; r < grCekSenet->RecordCount(); ++r)
        memOdemeler->Satirlar.push_back({TRaporTablosu::Hucre(grCekSenet->Value(r, fOdGun->Index())),
                                         TRaporTablosu::Hucre(grCekSenet->Value(r, fOdVade->Index())),
                                         TRaporTablosu::Hucre(grCekSenet->Value(r, fOdTutar->Index()))});
}

void TFinans_OrtalamaVadeHesapla::BosOdemeleriSil() {
    for (int r = grCekSenet->RecordCount() - 1; r >= 0; --r)
        if (grCekSenet->Value(r, fOdTutar->Index()).isNullOrEmpty()) grCekSenet->DeleteRecord(r);
    if (grCekSenet->RecordCount() == 0) grCekSenet->AppendRecord();
    OdemeSatirlariniNumarala();
}

void TFinans_OrtalamaVadeHesapla::OdemeleriHesapla() {
    std::vector<FaizHesaplari::TVadeliTutar> odemeler;
    for (int r = 0; r < grCekSenet->RecordCount(); ++r) {
        const Variant t = grCekSenet->Value(r, fOdTutar->Index());
        const Variant v = grCekSenet->Value(r, fOdVade->Index());
        if (t.isNullOrEmpty()) continue;
        odemeler.push_back({v.isNullOrEmpty() ? TDateTime() : v.toDateTime(), t.toCurrency()});
    }
    const OrtalamaVade::TOdemeOzeti o = OrtalamaVade::OdemeleriHesapla(odemeler, fHesapBakiyesi, fVadeFarki);
    aOdenenTutar->setText(Para(o.OdenenTutar));
    aKalanTutar->setText(Para(o.KalanBakiye));
    aKalanVadeFarki->setText(Para(o.KalanVadeFarki));
    const bool degisti = o.OrtalamaVade.value != ceksenetOrtalamVade.value;
    ceksenetOrtalamVade = o.OrtalamaVade;
    aCekSenetOrtVade->setText(Tarih(o.OrtalamaVade.value));
    // A new average due date of the payments is the new reference date of the interest.
    if (degisti && !fHesaplaniyor) AcikBelgeleriListele();
}

void TFinans_OrtalamaVadeHesapla::EkraniTemizle() {
    fHesaplaniyor = true;
    aCariKodu->SetEditValue(Variant::null());
    aUnvan->SetCaption(QString());
    CariKaydi = Kitaplik::TCariKaydi();
    aHesapTarihi->SetDate(Bugun());
    aYillikFaizOrani->setValue(OrtalamaVade::YillikFaizAyari().toDouble());
    aAylikFaiz->setValue(aYillikFaizOrani->value() / 12);
    aYillikGunSayisi->setValue(365);
    if (ceksenetOrtalamVade.isEmpty()) ceksenetOrtalamVade = aHesapTarihi->Date();
    Temizle();
    grCekSenet->SetRecordCount(0);
    grCekSenet->AppendRecord();
    OdemeSatirlariniNumarala();
    aKapatmaBilgi->setVisible(false);
    fHesaplaniyor = false;
    MurvaExpress::GuvenliOdaklan(aCariKodu);
}

void TFinans_OrtalamaVadeHesapla::AcikBelgeleriListele() {
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor.."), false);
    OrtalamaVade::TKosullar k = Kosullar();
    if (k.HesapTarihi.isEmpty()) k.HesapTarihi = Bugun();
    OrtalamaVade::TSonuc s;
    if (k.Otomatik || !k.CariKodu.trimmed().isEmpty())
        s = OrtalamaVade::AcikBelgeleriListele(Veritabani(), k);
    Grid()->BeginUpdate();
    Temizle();
    int n = 0;
    for (const OrtalamaVade::TSatir& r : s.Satirlar) {
        const int i = SatirEkle();
        Yaz(i, fSn, Variant(QString::number(++n) + u'.'));
        Yaz(i, fID, Variant(r.ID));
        Yaz(i, fIslemID, Variant(r.ISLEM_ID));
        Yaz(i, fIslemKodu, Variant(r.ISLEM_KODU));
        Yaz(i, fVade, r.VADE.isEmpty() ? Variant::null() : Variant(r.VADE));
        Yaz(i, fTarih, r.TARIH.isEmpty() ? Variant::null() : Variant(r.TARIH));
        Yaz(i, fBelgeNo, Variant(r.BELGE_NO));
        Yaz(i, fTur, Variant(IslemKoduMetni(TIslemKodlari(r.ISLEM_KODU))));
        Yaz(i, fGun, Variant(r.GUN_SAYISI));
        Yaz(i, fFaiz, r.FAIZ == Currency() ? Variant::null() : Variant(r.FAIZ));
        Yaz(i, fTutar, Variant(r.TUTAR));
        Yaz(i, fOdenen, Variant(r.KAPANAN_TUTAR));
        Yaz(i, fKalan, Variant(r.KALAN_TUTAR));
        Yaz(i, fBakiye, Variant(r.BAKIYE));
        Yaz(i, fDurum, Variant(r.VadeDurumu));
    }
    Grid()->EndUpdate();
    aKapatmaBilgi->setVisible(!k.Otomatik && s.KapanmamisKayitVar);
    aOrtalamaVade->setText(Tarih(s.OrtalamaVade));
    aOrtalamaGun->setText(QString::number(s.OrtalamaGun));
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    if (!s.Satirlar.empty()) {
        fHesapBakiyesi = s.HesapBakiyesi;
        fVadeFarki = s.VadeFarki;
        aHesapBakiyesi->setText(Para(s.HesapBakiyesi));
        aHesaplananVadeFarki->setText(Para(s.VadeFarki));
        aGenelBakiye->setText(Para(s.GenelBakiye));
    }
    const bool h = fHesaplaniyor;
    fHesaplaniyor = true; // the summary follows the new balance without listing again
    OdemeleriHesapla();
    fHesaplaniyor = h;
}

void TFinans_OrtalamaVadeHesapla::BalonlariKur(QFormLayout* Hesap, QFormLayout* Bilgi, QFormLayout* Ozet,
                                               QWidget* CariGrubu, QWidget* OdemeGrubu) {
    const auto ekle = [this](QObject* Nesne, const QString& Baslik, const QString& Metin) {
        if (!Nesne) return;
        fBalonlar.insert(Nesne, {Baslik, Metin});
        Nesne->installEventFilter(this);
    };
    const auto etiket = [](QFormLayout* Form, QWidget* Alan) { return Form->labelForField(Alan); };
    ekle(OdemeGrubu, QStringLiteral("ÖDEMELER TABLOSU"),
         QStringLiteral("Bu bölümde yapılacak ödemelerin tarihleri ve tutarları yazılacaktır. Giriş yaparken "
                        "ister tarihi isterseniz gün değerini girebilirsiniz.  Tabloya verileri girme işlemi "
                        "bittikten sonra hazırla düğmesi ile tekrar faiz hesaplaması yaptırmanız "
                        "gerekmektedir."));
    ekle(etiket(Ozet, aOdenenTutar), QStringLiteral("ÖDENEN TUTAR"),
         QStringLiteral("Altta yer alan ÖDEMELER tablosundaki Tutarların toplamını gösterir."));
    ekle(etiket(Ozet, aKalanTutar), QStringLiteral("KALAN TUTAR"),
         QStringLiteral("Hesap bakiyesi ile ödenen tutar arasındaki farkı gösterir"));
    ekle(
        etiket(Ozet, aKalanVadeFarki), QStringLiteral("KALAN VADE FARKI"),
        QStringLiteral("Hesaplanmış vade farkı ile hesap bakiyesinin toplamından Ödemelerin çıkartılması ile "
                       "elde edilen tutarı gösterir."));
    ekle(
        etiket(Bilgi, aHesaplananVadeFarki), QStringLiteral("HESAPLANAN VADE FARKI"),
        QStringLiteral("Girilen paremetreler doğrultusunda hesaplanan vade farkını gösterir. Bu tutar hiçbir "
                       "şekilde cari hesaba yansıtılmaz. Faiz tutarını cari hesaba ayrıca işlemeniz "
                       "gerekmektedir."));
    ekle(etiket(Bilgi, aGenelBakiye), QStringLiteral("VADE FARKI + BAKİYE"),
         QStringLiteral("Vade Farkı tutarı ile hesap bakiyesinin toplamını gösterir."));
    ekle(etiket(Hesap, aYillikGunSayisi), QStringLiteral("YILLIK GÜN SAYISI"),
         QStringLiteral("Faiz hesaplaması için kullanılan bir parametredir. Genel olarak 365 değerini alır, "
                        "isterseniz bir yılda 360 gün olarakda hesaplama yaptırabilirsiniz."));
    ekle(etiket(Hesap, aYillikFaizOrani), QStringLiteral("YILLIK FAİZ ORANI"),
         QStringLiteral("Faiz hesaplaması için kullanılan bir parametredir. Ellen değiştirebileceğiniz gibi "
                        "Ayarlar (Ctrl+A) bölümünden de tanımlama yapabilirsiniz."));
    ekle(etiket(Hesap, aAylikFaiz), QStringLiteral("AYLIK FAİZ ORANI"),
         QStringLiteral("Bilgi amaçlı girilmektedir. girdiğiniz değere göre yıllık faiz oranı bulunmaktadır. "
                        "hesaplamada yıllık oran baz alınmaktadır."));
    ekle(CariGrubu, QString(), QString());
}

bool TFinans_OrtalamaVadeHesapla::eventFilter(QObject* Nesne, QEvent* Olay) {
    if (Olay->type() == QEvent::MouseButtonPress) {
        const auto it = fBalonlar.constFind(Nesne);
        if (it != fBalonlar.constEnd()) {
            auto* w = static_cast<QWidget*>(Nesne);
            if (it->Metin.isEmpty())
                KodGirisi::CariKoduIpucu(aCariKodu);
            else
                KodGirisi::IpucuBalonuGoster(w, it->Metin, it->Baslik, 250);
            return true; // the caption's group shows no balloon of its own for it
        }
    }
    return TCariRaporCercevesi::eventFilter(Nesne, Olay);
}

void TFinans_OrtalamaVadeHesapla::OdemelerBandiEkle(FrxCxReport::TfrxcxReport& Rapor) {
    if (!Rapor.YerlesikTasarim || Rapor.pageCount() == 0 || Rapor.findBand(QStringLiteral("MasterData2")))
        return;
    report::ReportPage* p = Rapor.page(0);
    const QString ds = memOdemeler->UserName;
    const auto metin = [](report::Band* B, const QString& Ad, const QString& Yazi, double Sol, double En,
                          bool Sayi = false) {
        auto* t = report::addText(B, Ad, Yazi, Sol, 0.5, En);
        t->WordWrap = true;
        return Sayi ? report::asMoney(t) : t;
    };
    report::Band* baslik = p->addBand(report::BandKind::GroupHeader, QStringLiteral("OdemelerBasligi"));
    baslik->Condition = QStringLiteral("1");
    baslik->Height = 12;
    metin(baslik, QStringLiteral("mOdemeler"), QStringLiteral("TAHSİLATLAR / ÖDEMELER"), 0, 80)
        ->Font.setBold(true);
    auto* g = metin(baslik, QStringLiteral("hGun"), QStringLiteral("Gün"), 0, 20);
    g->Top = 6.5;
    metin(baslik, QStringLiteral("hVade"), QStringLiteral("Vade"), 22, 30)->Top = 6.5;
    auto* t = metin(baslik, QStringLiteral("hTutar"), QStringLiteral("Tutar"), 54, 35);
    t->Top = 6.5;
    t->Alignment = Qt::AlignRight | Qt::AlignTop;
    report::Band* b = p->addBand(report::BandKind::MasterData, QStringLiteral("MasterData2"));
    b->DataSet = memOdemeler;
    b->DataSetName = ds;
    b->Height = 6;
    const auto alan = [&ds](const char* Ad) { return report::fieldText(ds, QLatin1String(Ad)); };
    metin(b, QStringLiteral("dGun"), alan("GUN"), 0, 20);
    auto* v = metin(b, QStringLiteral("dVade"), alan("TARIH"), 22, 30);
    v->Format.Kind = report::FormatKind::DateTime;
    v->Format.FormatStr = QStringLiteral("dd.mm.yyyy");
    metin(b, QStringLiteral("dTutar"), alan("TUTAR"), 54, 35, true);
}
