/*
 * Computes a profit and loss summary for a date range and a chosen stock costing method, and shows
 * it as a report in a preview inside the screen. The prepare command first runs HazirlaBasladi,
 * which can stop it, and then Hazirla, which stores the figures in fVeri->Ozet and builds the
 * report. The report holds no figures of its own: two single-record data sets read Ozet and Firma
 * through handlers while it is being prepared. RaporuHazirla serves both the preview and the print
 * command, and falls back to a layout built in code when no design file can be loaded.
 */
#include "modules/reports/screens/Frame_GelirGider_Ozeti.h"

#include "core/db/KitaplikFinans.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "platform/report/DataSets.h"
#include "platform/report/ReportObjects.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/ui/Editors.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace MurvaExpress;

namespace {

// This is the data set's name inside the design. The two "Genel Toplam" expressions below spell it
// out as text, so a change here has to be made there too.
const QString kOzet = QStringLiteral("Hesap Özeti");
const QString kFirma = QStringLiteral("Firma Bilgileri");
// Serves as the report name of the frame and, with ".fr3" added, as the design file for both
// preview and print.
const QString kTasarim = QStringLiteral("Kar Zarar Ozeti");

QString Alan(const QString& VeriSeti, const QString& Ad) {
    return report::fieldText(VeriSeti, Ad);
}

// Puts one text on the band and names it by the number of objects already there: the first is m1,
// the next m2. Sayi passes the text through asMoney for amounts.
report::TextView* Metin(report::Band* Bant, const QString& Yazi, double Sol, double Ust, double Genislik,
                        bool Sayi = false) {
    auto* t = report::addText(Bant, QStringLiteral("m%1").arg(Bant->objects().size() + 1), Yazi, Sol, Ust,
                              Genislik);
    return Sayi ? report::asMoney(t) : t;
}

// The screen's default design: the two sides, the cost lines, fixed assets and the VAT figures.
void VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor) {
    // The layout runs from top to bottom through y, which holds the top of the row written last.
    // With the tables as they stand, the column headings are at 20, the totals end at 106, the
    // cost lines at 156 and the last rows at 206.
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    report::Band* b = p->addBand(report::BandKind::MasterData, QStringLiteral("MasterData1"));
    // Ties the band to the summary data set, which has one record, so the whole page body is
    // printed once.
    b->DataSetName = kOzet;
    const auto deger = [](const char* Ad) { return Alan(kOzet, QLatin1String(Ad)); };
    double y = 0;
    Metin(b, QStringLiteral("KAR/ZARAR DURUMU - HESAP ÖZETİ"), 0, y, 190);
    Metin(b, Alan(kFirma, QStringLiteral("UNVANI")), 0, y += 6, 190);
    Metin(b, QStringLiteral("Dönem: ") + deger("RaporTarih"), 0, y += 6, 190);
    y += 8;
    Metin(b, QStringLiteral("GİDERLER"), 0, y, 90);
    Metin(b, QStringLiteral("GELİRLER"), 100, y, 90);
    using S = std::pair<const char16_t*, const char*>;
    // Each pair is a printed caption and a field name. The field name is matched as text when the
    // value is read, so its spelling must stay exactly that of KarZarar::AlanAdlari; an unknown
    // name prints no value.
    const S giderler[] = {
        {u"Dönem Başı Ticari Mal", "DonemBasiMal"},
        {u"Dönem İçi Ticari Mal", "DonemIciMal"},
        {u"Dönem Başı Hammadde", "Hammade_Donembasi"},
        {u"Dönem İçi Hammadde", "Hammade_DonemIciAlis"},
        {u"Dönem Başı Yardımcı Madde", "YardimciMad_DonemBasi"},
        {u"Dönem İçi Yardımcı Madde", "YardimciMad_DonemIciAlis"},
        {u"Toplam Mal Alışları", "ToplamMalAlisi"},
        {u"Gider Hesapları", "DonemIciGiderHesaplari"},
        {u"Stok Hesapları (Gider)", "DonemIciGiderStok"},
        {u"Stok Hesaplar (Hizmet)", "DonemIciHizmetGider"},
        {u"Dönem İçi Toplam Giderler", "DonemIciGider"},
    };
    const S gelirler[] = {
        {u"Dönem İçi Mal Satışları", "DonemIciSatis"},
        {u"Dönem Sonu Stok", "DonemSonuStok"},
        {u"Gelir Hesapları", "DonemIciGelirHesaplari"},
        {u"Stok Hesapları (Gider)", "DonemIci_GiderSatislari"},
        {u"Stok Hesapları (Hizmet)", "DonemIciHizmetGelir"},
        {u"Dönem İçi Toplam Gelirler", "DonemIciGelir"},
    };
    // Writes a caption and its amount for each pair. Ust is a copy and moves down 6 before a row
    // is written, so callers pass the top of the line above: from 20, eleven rows land at 26 to
    // 86, and 86 is returned.
    const auto satirlar = [&](std::span<const S> Satirlar, double Sol, double Ust) {
        for (const auto& [baslik, alan] : Satirlar) {
            Metin(b, QString::fromUtf16(baslik), Sol, Ust += 6, 60);
            Metin(b, deger(alan), Sol + 60, Ust, 30, true);
        }
        return Ust;
    };
    // The columns differ in length, so the next block starts below the longer one: expenses end at
    // 86 and income at 56, which puts y at 94.
    const double alt = std::max(satirlar(giderler, 0, y), satirlar(gelirler, 100, y));
    y = alt + 8;
    // Profit stands on the expense side and loss on the income side so that the two grand totals
    // can balance: with expenses 80, income 100, Kar 20 and Zarar 0, both come to 100.
    const S toplamGider[] = {{u"Gider Toplamı :", "GiderToplami"}, {u"Kâr :", "Kar"}};
    const S toplamGelir[] = {{u"Gelir Toplamı :", "GelirToplami"}, {u"Zarar :", "Zarar"}};
    y = std::max(satirlar(toplamGider, 0, y), satirlar(toplamGelir, 100, y));
    Metin(b, QStringLiteral("Genel Toplam :"), 0, y += 6, 60);
    // The report engine works out this sum from two fields; the summary has no field of its own
    // for it here.
    Metin(b, QStringLiteral("[<Hesap Özeti.\"GiderToplami\"> + <Hesap Özeti.\"Kar\">]"), 60, y, 30, true);
    Metin(b, QStringLiteral("Genel Toplam :"), 100, y, 60);
    Metin(b, QStringLiteral("[<Hesap Özeti.\"GelirToplami\"> + <Hesap Özeti.\"Zarar\">]"), 160, y, 30, true);
    y += 8;
    const S maliyetler[] = {
        {u"Ticari Mal Satış Maliyeti", "SatilanMalinMaliyeti"},
        {u"Ticari Mal Satış Karı/Zararı", "MalSatisKari"},
        {u"Hammadde Satış Maliyeti", "Hammade_SatisMaliyeti"},
        {u"Hammadde Satış Karı/Zararı", "Hammade_KarZarar"},
        {u"Yardımcı Madde Satış Maliyeti", "YardimciMad_SatisMaliyeti"},
        {u"Yardımcı Madde Satış Karı/Zararı", "YardimciMad_KarZarar"},
    };
    y = satirlar(maliyetler, 0, y) + 8;
    Metin(b, QStringLiteral("SABİT KIYMETLER"), 0, y, 90);
    Metin(b, QStringLiteral("DİĞER BİLGİLER"), 100, y, 90);
    const S sabit[] = {
        {u"Dönem Başı", "SabitKiymet_DonemBasi"},
        {u"Dönem içi alınan", "SabitKiymet_DonemIciAlis"},
        {u"Toplam Sabit Kıymetler", "SabitKiymet_ToplamAlis"},
        {u"Dönem İçi Satılanlar", "SabitKiymet_DonemIciSatis"},
        {u"Satış Maliyetleri", "SabitKiymet_SatisMaliyeti"},
        {u"Sabit Kıymet Kar/Zarar", "SabitKiymet_KarZarar"},
        {u"Dönem Sonu", "SabitKiymet_DonemSonu"},
    };
    const S diger[] = {
        {u"K.D.V. Hesabı", "KDVFarki"},
        {u"İndirilecek KDV Toplamı", "KDVIndirilecek"},
        {u"Hesaplanan KDV Toplamı", "KDVHesaplanan"},
        {u"Alış Faturalarının KDV'si", "KDVAlisFaturalari"},
        {u"Gider Faturalarının KDV'si", "KDVGiderFaturalari"},
        {u"Satış Faturalarının KDV'si", "KDVSatisFaturasi"},
        {u"Gelir Faturalarının KDV'si", "KDVGelirFaturasi"},
    };
    y = std::max(satirlar(sabit, 0, y), satirlar(diger, 100, y));
    // The band has to reach past its last row: 206 plus 8 gives 214. Rows added above raise it by
    // themselves because it comes from y.
    b->Height = y + 8;
    report::Band* alt_ = p->addBand(report::BandKind::PageFooter, QStringLiteral("PageFooter1"));
    alt_->Height = 6;
    Metin(alt_, QStringLiteral("[Date] - [Time]"), 0, 0, 50);
    Metin(alt_, QStringLiteral("Sayfa [TotalPages#] / [<Page#>]"), 60, 0, 50);
    Metin(alt_, Alan(kFirma, QStringLiteral("UNVANI")), 120, 0, 70);
}

} // namespace

// Keeps the figures, the data sets that expose them and the preview's report together. The
// handlers capture this, so the object must stay at one address; the screen holds it through a
// unique_ptr. Rapor is declared last and is therefore destroyed before the data sets bound to it.
struct TFinans_Kar_Zarar_Durumu::TVeri {
    KarZarar::THesapOzeti Ozet;
    Kitaplik::TFirmaBilgileri Firma;
    report::UserDataSet HesapOzeti, FirmaBilgileri;
    FrxCxReport::TfrxcxReport Rapor;
    TVeri() {
        HesapOzeti.Name = QStringLiteral("dsHesapOzeti");
        HesapOzeti.UserName = kOzet;
        // The period text is not among the KarZarar fields, so it is added in front and answered
        // separately in OnGetValue.
        HesapOzeti.Fields = QStringList{QStringLiteral("RaporTarih")} + KarZarar::AlanAdlari();
        // One record only: RecNo 0 is the summary and RecNo 1 is already the end.
        HesapOzeti.OnCheckEOF = [this] { return HesapOzeti.RecNo >= 1; };
        HesapOzeti.OnGetValue = [this](const QString& Ad, int) -> QVariant {
            if (Ad == QLatin1String("RaporTarih")) return Ozet.RaporTarih;
            // The lookup reads Ozet at the moment of the call, so a new calculation needs no
            // rebinding. A name it does not know gives an empty QVariant instead of zero.
            const auto v = KarZarar::AlanDegeri(Ozet, Ad);
            return v ? QVariant(v->toDouble()) : QVariant();
        };
        FirmaBilgileri.Name = QStringLiteral("dsFirmaBilgileri");
        FirmaBilgileri.UserName = kFirma;
        FirmaBilgileri.Fields = {QStringLiteral("KODU"), QStringLiteral("UNVANI"),
                                 QStringLiteral("ADRES_TAM"), QStringLiteral("VERGI_DAIRESI"),
                                 QStringLiteral("VERGI_NO")};
        FirmaBilgileri.OnCheckEOF = [this] { return FirmaBilgileri.RecNo >= 1; };
        FirmaBilgileri.OnGetValue = [this](const QString& Ad, int) -> QVariant {
            // The case numbers are positions in the Fields list above; reordering or inserting a
            // name there means changing them here. An unknown name gives -1 and falls through to
            // the empty value.
            switch (FirmaBilgileri.Fields.indexOf(Ad)) {
            case 0:
                return Firma.KODU;
            case 1:
                return Firma.UNVANI;
            case 2:
                return Firma.ADRES_TAM;
            case 3:
                return Firma.VERGI_DAIRESI;
            case 4:
                return Firma.VERGI_NO;
            }
            return {};
        };
    }
};

TFinans_Kar_Zarar_Durumu::TFinans_Kar_Zarar_Durumu(QWidget* Parent)
    : TOlcekliFrame(Parent), FrameKontrol1(new TFrameKontrol(this)), fVeri(std::make_unique<TVeri>()) {
    setObjectName(QStringLiteral("TFinans_Kar_Zarar_Durumu"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("KAR ZARAR DURUMU");
    FrameKontrol1->RaporAdi = kTasarim;
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir};

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 6, 6, 6);
    auto* ust = new QHBoxLayout;
    auto* tarih = new QGroupBox(QStringLiteral("Tarih Aralığı"), this);
    auto* tl = new QHBoxLayout(tarih);
    aTarihAraligi = new TvxTarihAraligi(tarih);
    aTarihAraligi->setObjectName(QStringLiteral("aTarihAraligi"));
    aTarihAraligi->SetDonemler({tadCalisilanAyaKadar, tadBuguneKadar, tadCalisilanYil, tadOzelTarih, tadAylar,
                                tadUcAylar, tadCalismaDonemi});
    aTarihAraligi->SetDonem(tadBuguneKadar);
    tl->addWidget(aTarihAraligi);
    ust->addWidget(tarih);
    auto* yontem = new QGroupBox(QStringLiteral("Hesaplama Yöntemi"), this);
    auto* yl = new QHBoxLayout(yontem);
    aMaliyetYontemi = new TcxComboBox(yontem);
    aMaliyetYontemi->setObjectName(QStringLiteral("aMaliyetYontemi"));
    // The position in this list is cast straight to Envanter::TStokDegerlemeYontemi in Hazirla, so
    // the order must follow that enum and a new entry cannot be put just anywhere.
    aMaliyetYontemi->Properties()->Items = {
        QStringLiteral("Basit Ortalama"), QStringLiteral("Ağırlıklı Ortalama"),
        QStringLiteral("Hareketli Ağırlıklı"), QStringLiteral("Lifo (Son Giren İlk Çıkar)"),
        QStringLiteral("Fifo (İlk Giren İlk Çıkar)")};
    // Index 1 preselects "Ağırlıklı Ortalama".
    aMaliyetYontemi->SetItemIndex(1);
    yl->addWidget(aMaliyetYontemi);
    ust->addWidget(yontem);
    auto* degerleme = new QGroupBox(QStringLiteral("Değerleme"), this);
    auto* dl = new QFormLayout(degerleme);
    // Makes a disabled money field: these three show results and take no input.
    const auto alan = [degerleme](const char* Ad, const char* Bicim) {
        auto* e = new TcxCurrencyEdit(degerleme);
        e->setObjectName(QLatin1String(Ad));
        e->Properties()->DisplayFormat = QLatin1String(Bicim);
        e->setEnabled(false);
        return e;
    };
    aGunSayisi = alan("aGunSayisi", ",0;-,0");
    aGunlukKarZarar = alan("aGunlukKarZarar", ",0.00;-,0.00");
    aAylikKarzarar = alan("aAylikKarzarar", ",0.00;-,0.00");
    using T = TFinans_Kar_Zarar_Durumu;
    static constexpr TFiltreSatiri<T> kDegerleme[] = {
        HazirAlan<T>(u"Değerleme", u"Rapor Gün Sayısı", &T::aGunSayisi),
        HazirAlan<T>(u"Değerleme", u"Günlük Kar / Zarar", &T::aGunlukKarZarar),
        HazirAlan<T>(u"Değerleme", u"Aylık Kar / Zarar", &T::aAylikKarzarar),
    };
    TFiltreBandi bant(this, ust);
    bant.GrupFormu(QStringLiteral("Değerleme"), dl);
    bant.Kur(std::span<const TFiltreSatiri<T>>(kDegerleme), this);
    ust->addWidget(degerleme);
    ust->addStretch(1);
    ana->addLayout(ust);
    frxPreview1 = new report::PreviewWidget(this);
    frxPreview1->setObjectName(QStringLiteral("frxPreview1"));
    frxPreview1->setZoomMode(report::PreviewWidget::ZoomMode::PageWidth);
    ana->addWidget(frxPreview1, 1);

    aTarihAraligi->OnChange = [this](TvxTarihAraligi*) { GunSayisiniYaz(); };
    // The period was set before OnChange was connected, so the first day count is written by hand.
    GunSayisiniYaz();
    FrameKontrol1->AktifKontrol = aTarihAraligi;
    FrameKontrol1->AktifKontroluHatirla = false;
    // The senses are opposite: HazirlaBasladi returns true to go on, while Dur is true to stop.
    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) { Dur = !HazirlaBasladi(); };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // Closes the hourglass that HazirlaBasladi opened.
    FrameKontrol1->OnKomutHazirlaBitti = [](QObject*) {
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    };
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        aTarihAraligi->CalismaDoneminiGuncelle();
    };
    FrameKontrol1->OnKomutYazdir = [this](QObject*) {
        FrxPreview::RaporYazdir(
            [this] {
                // Fills whichever report is active for printing, if there is one. Nothing is
                // calculated here: the figures are those the last Hazirla left in Ozet, even if
                // the dates were changed since.
                if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor()) RaporuHazirla(*r);
            },
            FrxPreview::rptProgram, kTasarim + QStringLiteral(".fr3"), FrameKontrol1->Baslik, nullptr,
            nullptr, fryYazdir);
    };
    CariRaporEkranlari::YardimVideosuEylemi(this, FrameKontrol1->Baslik);
}

// Defined here, where TVeri is complete, because the unique_ptr needs the full type to delete it.
TFinans_Kar_Zarar_Durumu::~TFinans_Kar_Zarar_Durumu() = default;

// The reference points into fVeri and the next Hazirla overwrites what it shows; copy the summary
// to keep it.
const KarZarar::THesapOzeti& TFinans_Kar_Zarar_Durumu::HesapOzeti() const {
    return fVeri->Ozet;
}

void TFinans_Kar_Zarar_Durumu::GunSayisiniYaz() {
    aGunSayisi->SetValue(
        Currency(KarZarar::GunSayisi(aTarihAraligi->GetBaslangic(), aTarihAraligi->GetBitis())));
}

// Refuses a range with either end empty, after a message. Hazirla does not repeat this check, so
// code calling it directly must see to both dates itself.
bool TFinans_Kar_Zarar_Durumu::HazirlaBasladi() {
    if (aTarihAraligi->GetBaslangic().isEmpty() || aTarihAraligi->GetBitis().isEmpty()) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(QStringLiteral("Rapor Tarih Aralağını Giriniz.")),
                                                QStringLiteral("RAPOR TARİH ARALIĞI"), Kitaplik::mrDikkat1,
                                                {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return false;
    }
    GunSayisiniYaz();
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    return true;
}

// The order matters: Ozet is filled first because the data set handlers read it during
// PrepareReport, and the report is prepared before it is shown.
void TFinans_Kar_Zarar_Durumu::Hazirla() {
    const TDateTime t1 = aTarihAraligi->GetBaslangic(), t2 = aTarihAraligi->GetBitis();
    // With nothing selected the index is -1; max turns it into 0, "Basit Ortalama", so the cast
    // never gets a negative value.
    fVeri->Ozet =
        KarZarar::Hazirla(CariRaporEkranlari::Veritabani(),
                          Envanter::TStokDegerlemeYontemi(std::max(0, aMaliyetYontemi->ItemIndex())), t1, t2);
    const int n = KarZarar::GunSayisi(t1, t2);
    const Currency sonuc = fVeri->Ozet.Sonuc();
    aGunlukKarZarar->SetValue(KarZarar::GunlukKarZarar(sonuc, n));
    // Every range gets its 30-day equivalent, a short month too.
    aAylikKarzarar->SetValue(KarZarar::AylikKarZarar(sonuc, n));
    // Emptying the report makes RaporuHazirla find no pages and load the design afresh, so a
    // design file changed in the meantime is picked up by the next run.
    fVeri->Rapor.clear();
    fVeri->Rapor.Preview = frxPreview1;
    RaporuHazirla(fVeri->Rapor);
    frxPreview1->setZoomMode(report::PreviewWidget::ZoomMode::PageWidth);
    fVeri->Rapor.PrepareReport(true);
    fVeri->Rapor.ShowReport();
}

void TFinans_Kar_Zarar_Durumu::RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor) {
    // Starts from a blank record so that no company detail from an earlier read can linger.
    fVeri->Firma = {};
    Kitaplik::FirmaBilgileriOku(fVeri->Firma);
    // A report that already has pages keeps its design and only gets the data sets bound.
    if (Rapor.pageCount() == 0) {
        const QString dosya = FrxCxReport::RaporTasarimDosyasi(kTasarim + QStringLiteral(".fr3"));
        if (dosya.isEmpty() || !QFile::exists(dosya) || !Rapor.loadFromFile(dosya)) {
            // Reached when no file name is given, the file does not exist or loading fails;
            // clearing drops whatever a failed load left before the built-in page is added.
            Rapor.clear();
            VarsayilanTasarim(Rapor);
        }
    }
    // The report is given the addresses of data sets owned by fVeri, so this screen must outlive
    // any preparing of the report, the print command's included.
    Rapor.DataSetBagla({&fVeri->HesapOzeti, &fVeri->FirmaBilgileri}, false);
}
