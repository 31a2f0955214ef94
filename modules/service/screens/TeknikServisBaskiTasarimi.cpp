/*
 * Supplies the built-in print designs of the technical service: the paper forms and the lists. For
 * a form, the caller's report gets its data sets bound and, if it has no page yet, a page made of
 * a title band, a chain of child bands with one caption each, a parts table on the service report
 * only, signatures and a footer. For a list, the kind decides which filter criteria can be
 * printed, and the shared list design takes their values from the variables passed with each call.
 * Nothing here reads the database; the designs only name data sets and fields.
 */
#include "modules/service/screens/TeknikServisBaskiTasarimi.h"

#include "modules/common/BaskiTasarimParcalari.h"
#include "platform/report/ReportObjects.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"

#include <utility>

namespace TeknikServisBaskiTasarimi {

namespace {

using BaskiTasarimParcalari::Alan;
using BaskiTasarimParcalari::Metin;

// The names in these three constants go into the field references of the design, so the data sets
// bound to the report must carry exactly these user names.
const QString kCari = QStringLiteral("Cari Hesap");
const QString kServis = QStringLiteral("Servis Formu");
const QString kUrun = QStringLiteral("Ürün Detayları");

// Decides the formatting applied to the value: bTarih as a date, bPara as a number, bMetin none.
enum TBicim { bMetin, bTarih, bPara };

// One caption with its value; a long one (Yukseklik above 5) wraps and grows with its text.
struct TSatir {
    const char16_t* Baslik;
    QString Kume;
    const char* Alan;
    // Stands before the height, so a row that sets its own height has to state the format as well;
    // hence the plain bMetin in the long rows.
    TBicim Bicim = bMetin;
    // The default is one line of text; the long rows use 9 and 13.5, two and three times that.
    double Yukseklik = 4.5;
};

// Places everything at fixed positions inside the title band. The lowest item is the customer box,
// which ends at 30 + 24 = 54, so the band must be at least that high.
void Basliklar(report::Band* b) {
    BaskiTasarimParcalari::FirmaBasligi(b, 110, false);
    // The title is a report variable in brackets, filled when the report runs, so one design
    // serves forms with different names.
    auto* baslik = report::asBold(
        Metin(b, QStringLiteral("mFormBasligi"), QStringLiteral("[RaporAdi]"), 115, 0, 75, 12, 13));
    baslik->Alignment = Qt::AlignRight | Qt::AlignTop;
    const std::pair<const char16_t*, const char*> satirlar[] = {
        {u"Belge No", "BELGE_NO"}, {u"Tarih", "TARIH"}, {u"Saat", "SAAT"}};
    // The three rows start at 14, 19 and 24 and the last ends by 29, just above the customer box
    // at 30. A fourth row would run into the box.
    double ust = 14;
    int n = 0;
    for (const auto& [etiket, alan] : satirlar) {
        report::asBold(
            Metin(b, QStringLiteral("lKayit%1").arg(n), QString::fromUtf16(etiket) + u':', 130, ust, 25));
        report::TextView* d = Metin(b, QStringLiteral("dKayit%1").arg(n), Alan(kServis, alan), 155, ust, 35);
        // Row 1 is the date in the array above; a change of order there has to be followed here.
        if (n == 1) report::asDate(d);
        ust += 5;
        ++n;
    }
    auto* kutu = b->add<report::ShapeView>(QStringLiteral("sCariKutusu"));
    kutu->setRect(QRectF(0, 30, 190, 24));
    report::asBold(Metin(b, QStringLiteral("lCari"), QStringLiteral("MÜŞTERİ"), 2, 31, 60, 4.5, 8));
    report::asBold(Metin(b, QStringLiteral("mCariUnvani"), Alan(kCari, "UNVANI"), 2, 35.5, 186, 5, 9));
    // Starts at 41 and is 8 high, so it ends exactly where the telephone line begins, at 49.
    Metin(b, QStringLiteral("mCariAdresi"),
          Alan(kCari, "ADRES1") + u' ' + Alan(kCari, "ADRES2") + u' ' + Alan(kCari, "ADRES_ILILCE"), 2, 41,
          186, 8, 8);
    Metin(b, QStringLiteral("mCariTelefon"),
          QStringLiteral("Tel: ") + Alan(kCari, "IS_TELEFONU1") + QStringLiteral("   Cep: ") +
              Alan(kCari, "CEP_TELEFONU1"),
          2, 49, 186, 4.5, 8);
}

// The order of the rows is the order on paper. The same field may carry another caption per form:
// SIKAYETLER is "Talep" on a call, "Konu" on remote help and "Şikayetler" on the service report.
std::vector<TSatir> FormSatirlari(TServisFormu Form) {
    switch (Form) {
    case sfCagri:
        return {{u"Teknisyen", kServis, "TEKNISYEN"},
                {u"Planlanan Tarih", kServis, "TESLIM_EDILCEK_TARIH", bTarih},
                {u"Planlanan Saat", kServis, "TESLIM_EDILECEK_SAAT"},
                {u"Görüşülen Kişi", kServis, "GORUSULEN_KISI"},
                {u"Talep", kServis, "SIKAYETLER", bMetin, 13.5},
                {u"Görüşme Notları", kServis, "GORUSME_NOTLARI", bMetin, 13.5},
                {u"Yapılan İşlem", kServis, "YAPILAN_ISLEM", bMetin, 13.5},
                {u"Kapanış Tarihi", kServis, "TESLIM_TARIHI", bTarih},
                {u"Kapanış Saati", kServis, "TESLIM_SAATI"},
                {u"Ücret", kServis, "NET_UCRET", bPara}};
    case sfUzakYardim:
        return {{u"Teknisyen", kServis, "TEKNISYEN"},
                {u"Görüşülen Kişi", kServis, "GORUSULEN_KISI"},
                {u"Konu", kServis, "SIKAYETLER", bMetin, 13.5},
                {u"Yapılan İşlem", kServis, "YAPILAN_ISLEM", bMetin, 13.5},
                {u"Görüşme Notları", kServis, "GORUSME_NOTLARI", bMetin, 13.5},
                {u"Ücret", kServis, "NET_UCRET", bPara}};
    // Leaves the switch for the list at the end, which thus also serves a value that matches no
    // case.
    case sfServisRaporu:
        break;
    }
    return {{u"Ürün Kodu", kServis, "URUN_KODU"},
            {u"Ürün Adı", kUrun, "URUN_ADI"},
            {u"Marka / Model", kUrun, "MARKA"},
            {u"Seri No", kUrun, "SERI_NO"},
            {u"Aksesuar", kUrun, "AKSESUAR", bMetin, 9},
            {u"Şikayetler", kServis, "SIKAYETLER", bMetin, 13.5},
            {u"Arıza Tespiti", kServis, "ARIZA_TESPITI", bMetin, 13.5},
            {u"Yapılan İşlem", kServis, "YAPILAN_ISLEM", bMetin, 13.5},
            {u"Kullanılan Malzeme", kServis, "KULLANILAN_MALZEME", bMetin, 9},
            {u"Teknisyen", kServis, "TEKNISYEN"},
            {u"Teslim Edilecek Tarih", kServis, "TESLIM_EDILCEK_TARIH", bTarih},
            {u"Tahmini Tutar", kServis, "TAHMINI_TUTAR", bPara},
            {u"Net Ücret", kServis, "NET_UCRET", bPara},
            {u"Teslim Tarihi", kServis, "TESLIM_TARIHI", bTarih},
            {u"Teslim Alan", kServis, "TESLIM_ALAN"},
            {u"Teslim Eden", kServis, "TESLIM_EDEN"}};
}

// A band printed under the one before it.
report::Band* AltBant(report::ReportPage& Sayfa, report::Band*& Onceki, const QString& Ad) {
    report::Band* b = Sayfa.addBand(report::BandKind::Child, Ad);
    // Links by name: the title band points to Satir0, Satir0 to Satir1 and so on.
    Onceki->Child = Ad;
    // The caller's pointer moves to the new band. Without this each band would overwrite the link
    // of the title, and only the last would stay attached.
    Onceki = b;
    return b;
}

// One band per caption, so that a long text pushes the rest down instead of covering it.
void GovdeBantlari(report::ReportPage& Sayfa, report::Band*& Onceki, TServisFormu Form) {
    int n = 0;
    for (const TSatir& s : FormSatirlari(Form)) {
        report::Band* b = AltBant(Sayfa, Onceki, QStringLiteral("Satir%1").arg(n));
        // One unit more than the text, which starts at 0.5, so half a unit is left free above and
        // below.
        b->Height = s.Yukseklik + 1;
        // The running number keeps object names distinct even if a field were listed twice, as in
        // lTEKNISYEN0.
        report::asBold(Metin(b, QStringLiteral("l%1").arg(QLatin1String(s.Alan)) + QString::number(n),
                             QString::fromUtf16(s.Baslik) + u':', 0, 0.5, 45));
        QString deger = Alan(s.Kume, s.Alan);
        // Brand and model share one line, so the model's field is joined to the value here instead
        // of having a row of its own.
        if (qstrcmp(s.Alan, "MARKA") == 0) deger += QStringLiteral(" / ") + Alan(kUrun, "MODEL");
        report::TextView* d = Metin(b, QStringLiteral("d%1").arg(n), deger, 45, 0.5, 145, s.Yukseklik);
        if (s.Bicim == bTarih) report::asDate(d);
        if (s.Bicim == bPara) report::asNumber(d);
        // Separates one-line rows (4.5) from long ones (9 and 13.5). Both settings are needed: the
        // text view grows to its content and the band grows with it, which moves the bands below.
        if (s.Yukseklik > 5) {
            d->Stretch = report::StretchMode::ActualHeight;
            b->Stretched = true;
        }
        ++n;
    }
}

// The parts and labour used on the job, one row per line of "İşlemler Tablosu".
void ParcaBantlari(report::ReportPage& Sayfa) {
    const QString kSatir = QStringLiteral("İşlemler Tablosu");
    struct TSutun {
        const char16_t* Baslik;
        const char* Alan;
        // Each column begins where the one before ends, and the last reaches 168 + 22 = 190, the
        // width of the customer box. Widening one means shifting all that follow.
        double Sol, Genislik;
        bool Sayi;
    };
    const TSutun sutunlar[] = {
        {u"Kodu", "STOK_KOD", 0, 28, false},       {u"Adı", "STOK_ADI", 28, 62, false},
        {u"Miktar", "MIKTAR2", 90, 16, true},      {u"Fiyatı", "BIRIM_FIYAT", 106, 21, true},
        {u"Tutarı", "ALACAK", 127, 21, true},      {u"KDV", "KDV_TUTAR", 148, 20, true},
        {u"Toplam", "GENEL_TOPLAM", 168, 22, true}};
    // Captions sit in a page header, apart from the rows, so they are repeated when the parts run
    // on to another page.
    report::Band* baslik = Sayfa.addBand(report::BandKind::PageHeader, QStringLiteral("PageHeader1"));
    baslik->Height = 6;
    report::Band* satir = Sayfa.addBand(report::BandKind::MasterData, QStringLiteral("Parcalar"));
    satir->DataSetName = kSatir;
    satir->Height = 5;
    int n = 0;
    for (const TSutun& s : sutunlar) {
        auto* b = report::asBold(Metin(baslik, QStringLiteral("lParca%1").arg(n),
                                       QString::fromUtf16(s.Baslik), s.Sol, 0.5, s.Genislik, 4.5, 8));
        auto* d = Metin(satir, QStringLiteral("dParca%1").arg(n), Alan(kSatir, s.Alan), s.Sol, 0.25,
                        s.Genislik, 4.5, 8);
        // Numeric columns get their caption aligned right to stand over the figures; the quantity
        // is formatted like the amounts.
        if (s.Sayi) {
            b->Alignment = Qt::AlignRight | Qt::AlignTop;
            report::asMoney(d);
        }
        ++n;
    }
}

void ImzaBandi(report::ReportPage& Sayfa) {
    // A summary band comes once, after the last parts row. The two captions leave 10 free at
    // either edge: 10 on the left, 120 + 60 = 180 of 190 on the right.
    report::Band* b = Sayfa.addBand(report::BandKind::ReportSummary, QStringLiteral("Imzalar"));
    b->Height = 30;
    report::asBold(Metin(b, QStringLiteral("lTeslimEdenImza"), QStringLiteral("Teslim Eden"), 10, 8, 60));
    report::asBold(Metin(b, QStringLiteral("lTeslimAlanImza"), QStringLiteral("Teslim Alan"), 120, 8, 60));
}

} // namespace

void RaporVerileriniBagla(FrxCxReport::TfrxcxReport& Rapor, const QList<report::ReportDataSet*>& Kumeler) {
    // Null entries are passed over, and a user name already present keeps its first data set, so
    // binding the same list twice adds nothing.
    for (report::ReportDataSet* ds : Kumeler)
        if (ds && !Rapor.dataSets().find(ds->UserName)) Rapor.dataSets().add(ds);
}

bool VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor, TServisFormu Form) {
    // A report that already has a page, such as a loaded design, is left untouched; false tells
    // the caller that nothing was built.
    if (Rapor.pageCount() > 0) return false;
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    report::Band* baslik = p->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    baslik->Height = 58;
    Basliklar(baslik);
    // Start of the chain: the first body band becomes the child of the title.
    report::Band* onceki = baslik;
    GovdeBantlari(*p, onceki, Form);
    if (Form == sfServisRaporu) ParcaBantlari(*p);
    ImzaBandi(*p);
    BaskiTasarimParcalari::SayfaAltBandi(*p);
    return true;
}

// ---- the lists ------------------------------------------------------------------------------------

QList<TListeKriteri> ListeKriterleri(TeknikServis::TListeTuru Tur) {
    // Pairs the caption with the variable that holds its value. The variable name must equal the
    // one used in the variables given to Uygula, or the criterion reads as empty.
    const TListeKriteri alinan{QStringLiteral("Alınan Tarih"), QStringLiteral("AlinanTarih")};
    const TListeKriteri cari{QStringLiteral("Cari Hesap"), QStringLiteral("CariUnvani")};
    switch (Tur) {
    case TeknikServis::ltTumIsler:
        return {alinan,
                {QStringLiteral("Teslim Edilecek Tarih"), QStringLiteral("TeslimEdilecekTarih")},
                {QStringLiteral("Teslim Edildiği Tarih"), QStringLiteral("TeslimEdilenTarih")},
                cari};
    case TeknikServis::ltServistekiler:
    case TeknikServis::ltHazirBekleyenler:
        return {
            alinan, {QStringLiteral("Teslim Edilecek Tarih"), QStringLiteral("TeslimEdilecekTarih")}, cari};
    case TeknikServis::ltTeslimEdilenler:
        return {alinan, {QStringLiteral("Teslim Edilen Tarih"), QStringLiteral("TeslimEdilenTarih")}, cari};
    case TeknikServis::ltBekleyenCagrilar:
        // Waiting calls are listed without any filter to print.
        return {};
    case TeknikServis::ltTumCagrilar:
    case TeknikServis::ltUzakYardimlar:
        return {{QStringLiteral("Tarih Aralığı"), QStringLiteral("TarihAraligi")},
                {QStringLiteral("Cari Kodu"), QStringLiteral("CariKodu")},
                cari};
    }
    return {};
}

namespace {

// The last value given to the variable, its blanks run together; empty when it holds no more than
// blanks and the range's dash (a range with neither date set).
GridYazdir::TListeTasarimi::TDegerOkuyucu Okuyucu(const TDegiskenler& Degiskenler) {
    // The variables are captured by reference, so the reader may be used only while the caller's
    // list is alive; Uygula passes it straight on within its own call.
    return [&Degiskenler](const QString& Degisken) {
        QString deger;
        for (const auto& [ad, metin] : Degiskenler)
            if (ad == Degisken) deger = metin.simplified();
        // Dashes are dropped from a copy used only for the test: " - " counts as empty, while "A -
        // B" comes back with its dash.
        QString dolu = deger;
        dolu.remove(u'-');
        return dolu.trimmed().isEmpty() ? QString() : deger;
    };
}

} // namespace

// The criteria are settled here by the list's kind; another kind needs another object.
TListeTasarimi::TListeTasarimi(TeknikServis::TListeTuru Tur) : fTasarim(ListeKriterleri(Tur)) {}

bool TListeTasarimi::Uygula(FrxCxReport::TfrxcxReport& Rapor, TcxGridTableView* Gorunum,
                            const TDegiskenler& Degiskenler) {
    // Stays empty when no RaporAdi is given; if it is given more than once, the last one counts,
    // as with the criteria.
    QString baslik;
    for (const auto& [ad, metin] : Degiskenler)
        if (ad == u"RaporAdi") baslik = metin;
    return fTasarim.Uygula(Rapor, Gorunum, baslik, Okuyucu(Degiskenler));
}

} // namespace TeknikServisBaskiTasarimi
