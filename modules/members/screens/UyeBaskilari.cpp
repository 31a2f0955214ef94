/*
 * Lays out five kinds of page section in code (decision, register page, dues document, member
 * card, and the header and footer they share) and turns domain records into rows the report engine
 * reads. A design only names tables, fields and variables, so it can be built before any record
 * exists; the values come from a TBaskiTablosu when the report prints. Rows and field lists are
 * tied by position alone, so a field added to a list needs its value at the same place in the row
 * builder. RaporuHazirla fixes the order of the work: firm data first, then the design if the
 * report has no page, then the table. Yazdir hands a caller's preparation step to the preview,
 * which supplies the report to work on.
 */
#include "modules/members/screens/UyeBaskilari.h"

#include "modules/common/BaskiTasarimParcalari.h"
#include "modules/common/Ortak.h"
#include "platform/report/ReportObjects.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"

#include <QDate>
#include <QImage>
#include <QRegularExpression>

namespace UyeBaskilari {

namespace {

constexpr double kGenislik = 190; // printable width of an A4 page, mm
// Height of one text line in mm; it is also the step between the register page's field rows.
constexpr double kSatir = 5;

// A text of the prints in 9 points, wrapped at its width even on one line; one line high unless told.
report::TextView* Metin(report::Band* Bant, const QString& Ad, const QString& Yazi, double Sol, double Ust,
                        double Genislik, double Yukseklik = kSatir) {
    report::TextView* t = BaskiTasarimParcalari::Metin(Bant, Ad, Yazi, Sol, Ust, Genislik, Yukseklik, 9);
    t->WordWrap = true;
    return t;
}

// Built through Metin, so it has the same size and wrapping; it returns the view so that a caller
// can chain a further setting.
report::TextView* Kalin(report::Band* Bant, const QString& Ad, const QString& Yazi, double Sol, double Ust,
                        double Genislik, double Yukseklik = kSatir) {
    return report::asBold(Metin(Bant, Ad, Yazi, Sol, Ust, Genislik, Yukseklik));
}

// A text that grows with its content; its band grows with it.
report::TextView* Uzayan(report::Band* Bant, const QString& Ad, const QString& Yazi, double Sol, double Ust,
                         double Genislik) {
    // The text and the band both need their setting: the view takes its real height, and the band
    // has to stretch to make room for it.
    report::TextView* t = Metin(Bant, Ad, Yazi, Sol, Ust, Genislik);
    t->Stretch = report::StretchMode::ActualHeight;
    Bant->Stretched = true;
    return t;
}

// Gives the report's reference to a field, not its value, so the result can be joined with fixed
// words such as "Tarih : " and is filled in per record.
QString Alan(const QString& Tablo, const QString& Ad) {
    return report::fieldText(Tablo, Ad);
}

QString Firma(const char* Ad) {
    return Alan(QStringLiteral("Firma Bilgileri"), QLatin1String(Ad));
}

// An empty date becomes an invalid value, so an unset date does not reach the report as a day; the
// time part is dropped.
QVariant Gun(TDateTime t) {
    return t.isEmpty() ? QVariant() : QVariant(t.toQDate());
}

// The firm's title, logo, address, contact and tax office and number at the top of the page.
void FirmaBasligi(report::ReportPage* Sayfa) {
    // The header is left out when the firm's data set is not bound to the report yet. The binding
    // therefore has to come before the design, as RaporuHazirla does it.
    if (!Sayfa->report() || !Sayfa->report()->dataSets().find(QStringLiteral("Firma Bilgileri"))) return;
    report::Band* b = Sayfa->addBand(report::BandKind::PageHeader, QStringLiteral("PageHeader1"));
    // The logo and the lowest text (17 + 5) both end at 22 mm, which leaves 4 mm before the
    // content.
    b->Height = 26;
    auto* logo = b->add<report::PictureView>(QStringLiteral("pLogo"));
    logo->DataSetName = QStringLiteral("Firma Bilgileri");
    logo->DataField = QStringLiteral("LOGO");
    logo->Left = 0;
    logo->Top = 0;
    logo->Width = 30;
    logo->Height = 22;
    // The texts start 2 mm right of the 30 mm logo and take the remaining 158 mm.
    report::TextView* unvan = Kalin(b, QStringLiteral("mUnvan"), Firma("UNVANI"), 32, 0, kGenislik - 32, 6);
    unvan->Font.setPointSizeF(11);
    Metin(b, QStringLiteral("mAdres"),
          Firma("ADRES1") + u' ' + Firma("ADRES2") + u' ' + Firma("ADRES_ILILCE"), 32, 7, kGenislik - 32);
    Metin(b, QStringLiteral("mIletisim"),
          QStringLiteral("Tel: ") + Firma("TELEFON") + QStringLiteral("  Faks: ") + Firma("FAKS") +
              QStringLiteral("  ") + Firma("EMAIL") + QStringLiteral("  ") + Firma("WEB"),
          32, 12, kGenislik - 32);
    Metin(b, QStringLiteral("mVergi"),
          QStringLiteral("V.D.: ") + Firma("VERGI_DAIRESI") + QStringLiteral("  V.No: ") + Firma("VERGI_NO"),
          32, 17, kGenislik - 32);
}

void SayfaNumarasi(report::ReportPage* Sayfa) {
    report::Band* f = Sayfa->addBand(report::BandKind::PageFooter, QStringLiteral("PageFooter1"));
    f->Height = 6;
    // The bracketed names are left for the report to fill in while it prints; the view spans the
    // page so that the centred text sits in the middle.
    report::TextView* n =
        Metin(f, QStringLiteral("mSayfa"), QStringLiteral("[Page#] / [TotalPages#]"), 0, 1, kGenislik);
    n->Alignment = Qt::AlignHCenter | Qt::AlignTop;
}

} // namespace

TBaskiTablosu::TBaskiTablosu(const QString& Ad, const QStringList& Alanlar, QObject* parent)
    : report::UserDataSet(parent) {
    // The internal name drops spaces, so "Uye Kayit Hareketleri" gives "memUyeKayitHareketleri".
    // UserName keeps them, and it is the name used by the designs and by the lookups in a report's
    // data sets.
    Name = QStringLiteral("mem") + QString(Ad).remove(u' ');
    UserName = Ad;
    Fields = Alanlar;
    // The row count is read at each call, so records put in after construction are seen; an empty
    // table is at its end at once.
    OnCheckEOF = [this] { return RecNo >= int(Satirlar.size()); };
    OnGetValue = [this](const QString& Ad, int Satir) -> QVariant {
        const int i = Fields.indexOf(Ad);
        // A row out of range or an unknown field name gives an invalid value instead of an error.
        // The same holds for a row shorter than the field list, because value(i) tolerates an
        // index past the end.
        if (Satir < 0 || Satir >= int(Satirlar.size()) || i < 0) return {};
        QVariant v = Satirlar[size_t(Satir)].value(i);
        // Only texts are rewritten; numbers and dates keep their type for formatting.
        if (v.typeId() == QMetaType::QString) {
            QString s = v.toString();
            // The pair has to be replaced before the single carriage return: "a\r\nb" becomes
            // "a\nb", while the reverse order would turn it into two line breaks.
            s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            v = s;
        }
        return v;
    };
}

// The callback keeps its own copy of Hazirla and asks for the active report only when it runs;
// with no active report the preparation is skipped. Ad serves both as the design's file name, with
// ".fr3" added, and as the name passed last.
void Yazdir(const QString& Ad, const std::function<void(FrxCxReport::TfrxcxReport&)>& Hazirla) {
    FrxPreview::RaporYazdir(
        [Hazirla] {
            if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor()) Hazirla(*r);
        },
        FrxPreview::rptProgram, Ad + QStringLiteral(".fr3"), Ad);
}

// The set is looked up in the shared report after RaporFirmaAc has run, and that same object is
// added to Rapor. The check by name keeps repeated preparation of one report from adding it twice;
// without the shared object nothing is bound.
void FirmaVeriSetiniBagla(FrxCxReport::TfrxcxReport& Rapor) {
    OrtakIslemler::TOrtak* o = OrtakIslemler::Ortak;
    if (!o) return;
    o->Raporlar.RaporFirmaAc();
    report::ReportDataSet* ds = o->Raporlar.Rapor.dataSets().find(QStringLiteral("Firma Bilgileri"));
    if (ds && !Rapor.dataSets().find(ds->UserName)) Rapor.dataSets().add(ds);
}

// ---- decision -----------------------------------------------------------------------------------

const QStringList& KararAlanlari() {
    // The order is that of the values in KararSatiri: "Kararno" is 0 and takes KararNo, "Imzalar"
    // is 11 and takes the signature block. The designs look fields up by these exact spellings.
    static const QStringList a{
        "Kararno",    "KararEsasTarih", "KararaEsasNo", "KararaEsasNeredenGeldi", "OzelKod1",
        "OzelKod2",   "KararKonusu",    "KararTarihi",  "BaskanAdiSoyadi",        "ToplantiyaKatilanlar",
        "KararMetni", "Imzalar"};
    return a;
}

// The sender of the underlying document is cut to 50 characters; the signature block is not stored
// but worked out from the attendees and the chairman.
QVariantList KararSatiri(const KararDefteri::TKararKaydi& k) {
    return {k.KararNo,         Gun(k.IlgiEvrakTarihi),
            k.IlgiEvrakNo,     k.IlgiEvrakGeldigiYer.left(50),
            k.OzelKod1,        k.OzelKod2,
            k.KararKonusu,     Gun(k.KararTarihi),
            k.BaskanAdiSoyadi, k.KatilanlarAdiSoyadi,
            k.KararMetni,      KararDefteri::Imzalar(k.KatilanlarAdiSoyadi, k.BaskanAdiSoyadi)};
}

// One decision prints as a chain of bands linked by name: the master band, then ChildKonu,
// ChildAzalar, ChildMetin and ChildImzalar. Each Child value must match the name of the band that
// follows, or the rest of the chain is lost. Splitting the page this way lets a long subject,
// attendee list or text push down what comes after it.
void KararDefteriTasarimi(FrxCxReport::TfrxcxReport& Rapor) {
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    FirmaBasligi(p);
    const auto k = [](const char* Ad) { return Alan(KararTablosu, QLatin1String(Ad)); };

    // The decision's heading, the table of its grounds and subject, the meeting.
    report::Band* m = p->addBand(report::BandKind::MasterData, FrxCxReport::MasterDataAdi);
    m->DataSetName = KararTablosu;
    m->Height = 19;
    m->Child = QStringLiteral("ChildKonu");
    Kalin(m, QStringLiteral("mTarih"), QStringLiteral("Tarih : ") + k("KararTarihi"), 0, 0, 95);
    report::TextView* no =
        Kalin(m, QStringLiteral("mKararNo"), QStringLiteral("Karar No : ") + k("Kararno"), 95, 0, 95);
    no->Alignment = Qt::AlignRight | Qt::AlignTop;
    Kalin(m, QStringLiteral("hSira"), QStringLiteral("Karar Sıra No."), 0, 8, 25, 10);
    // This heading spans the three columns below it: 22 + 1 + 22 + 1 + 44 = 90 mm, from 26 to 116.
    // The row values in ChildKonu repeat the same left edges and widths, so a column moved here
    // has to move there too.
    Kalin(m, QStringLiteral("hEvrak"), QStringLiteral("Karara Esas Olan Evrakın"), 26, 8, 90);
    Kalin(m, QStringLiteral("hEvrakTarih"), QStringLiteral("Tarih"), 26, 13, 22);
    Kalin(m, QStringLiteral("hEvrakNo"), QStringLiteral("No."), 49, 13, 22);
    Kalin(m, QStringLiteral("hEvrakYer"), QStringLiteral("Nereden Gönderildiği"), 72, 13, 44);
    Kalin(m, QStringLiteral("hKonu"), QStringLiteral("Mevzuun Mahiyeti ve Hülasası"), 117, 8, 73, 10);

    // The row of the table; the subject, of any length, grows the band.
    report::Band* konu = p->addBand(report::BandKind::Child, QStringLiteral("ChildKonu"));
    konu->Height = 6;
    konu->Child = QStringLiteral("ChildAzalar");
    Metin(konu, QStringLiteral("dSira"), k("Kararno"), 0, 0, 25);
    Metin(konu, QStringLiteral("dEvrakTarih"), k("KararEsasTarih"), 26, 0, 22);
    Metin(konu, QStringLiteral("dEvrakNo"), k("KararaEsasNo"), 49, 0, 22);
    Metin(konu, QStringLiteral("dEvrakYer"), k("KararaEsasNeredenGeldi"), 72, 0, 44);
    // The width, 190 - 117 = 73 mm, equals that of the subject's heading.
    Uzayan(konu, QStringLiteral("dKonu"), k("KararKonusu"), 117, 0, kGenislik - 117);

    // The meeting: its date and chairman, the members present.
    report::Band* azalar = p->addBand(report::BandKind::Child, QStringLiteral("ChildAzalar"));
    azalar->Height = 18;
    azalar->Child = QStringLiteral("ChildMetin");
    Metin(azalar, QStringLiteral("mToplanti"),
          QStringLiteral("Toplantı Tarihi : ") + k("KararTarihi") + QStringLiteral(" Günü"), 0, 1, 95);
    Metin(azalar, QStringLiteral("mBaskan"), QStringLiteral("Başkan : ") + k("BaskanAdiSoyadi"), 95, 1, 95);
    Kalin(azalar, QStringLiteral("hAzalar"), QStringLiteral("Azaların "), 0, 8, 55);
    Kalin(azalar, QStringLiteral("hAzalarAdi"), QStringLiteral("Adı ve Soyadı"), 0, 13, 55);
    // The attendees start level with the first heading line; the 18 mm band holds both heading
    // lines (13 + 5) and grows only when the list is longer.
    Uzayan(azalar, QStringLiteral("dKatilanlar"), k("ToplantiyaKatilanlar"), 56, 8, kGenislik - 56);

    report::Band* metin = p->addBand(report::BandKind::Child, QStringLiteral("ChildMetin"));
    metin->Height = 12;
    metin->Child = QStringLiteral("ChildImzalar");
    Kalin(metin, QStringLiteral("hMetin"), QStringLiteral("Kararın Metni"), 0, 1, kGenislik);
    Uzayan(metin, QStringLiteral("dMetin"), k("KararMetni"), 0, 7, kGenislik);

    report::Band* imza = p->addBand(report::BandKind::Child, QStringLiteral("ChildImzalar"));
    imza->Height = 12;
    report::TextView* imzalar = Uzayan(imza, QStringLiteral("dImzalar"), k("Imzalar"), 0, 6, kGenislik);
    // Uzayan has switched wrapping on, so it is switched off afterwards; the block then keeps the
    // line breaks it was composed with.
    imzalar->WordWrap = false;
    SayfaNumarasi(p);
}

// ---- member register page -----------------------------------------------------------------------

const QStringList& KayitHareketAlanlari() {
    // Three places follow this order: the column table in KayitDefteriTasarimi, the rows pushed by
    // KayitSayfasiniYaz and the lookup by index in TBaskiTablosu.
    static const QStringList a{"SN",   "Tarih",  "IslemTurAdi", "BelgeNo",     "Aciklama",
                               "Borc", "Alacak", "BorcBakiye",  "AlacakBakiye"};
    return a;
}

// The titles are fixed in the design while the values stay variables, so AlanBasliklari must list
// the fields in the same order as the page's Alanlar. A design built once can then serve page
// after page.
void KayitDefteriTasarimi(FrxCxReport::TfrxcxReport& Rapor, const QStringList& AlanBasliklari) {
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    FirmaBasligi(p);
    report::Band* t = p->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    report::TextView* ad =
        Kalin(t, QStringLiteral("mRaporAdi"), QStringLiteral("ÜYE KAYIT DEFTERİ"), 0, 0, kGenislik, 7);
    ad->Font.setPointSizeF(12);
    ad->Alignment = Qt::AlignHCenter | Qt::AlignTop;
    Kalin(t, QStringLiteral("mBaslik"), QStringLiteral("[Baslik]"), 0, 8, kGenislik);
    double ust = 15;
    // Names count from 1: the first title is "h1" and its value "d1" shows [Alan1], which
    // KayitSayfasiniYaz sets from element 0.
    for (int i = 0; i < AlanBasliklari.size(); ++i, ust += kSatir) {
        Kalin(t, QStringLiteral("h%1").arg(i + 1), AlanBasliklari[i], 0, ust, 72)->WordWrap = false;
        // The value ends at 73 + 83 = 156 mm, 2 mm before the photo. Without wrapping, a long
        // value stays on its own row instead of running into the next.
        Metin(t, QStringLiteral("d%1").arg(i + 1), QStringLiteral("[Alan%1]").arg(i + 1), 73, ust, 83)
            ->WordWrap = false;
    }
    auto* resim = t->add<report::PictureView>(QStringLiteral("pResim"));
    resim->Left = kGenislik - 32;
    resim->Top = 15;
    resim->Width = 32;
    resim->Height = 40;
    Kalin(t, QStringLiteral("mHareketler"), QStringLiteral("ÜYE AİDATI TAHSİLATI"), 0, ust + 2, kGenislik);
    // The band's height follows the number of titles: ten of them bring ust to 15 + 10 * 5 = 65,
    // the section heading stands at 67 and the band is 73 mm high.
    t->Height = ust + 8;

    struct TSutun {
        const char16_t* Baslik;
        double Genislik;
        bool Para;
    };
    // The entries pair with KayitHareketAlanlari by position, so both must have the same length
    // and order. The widths add up to 186 mm, within the 190 mm of the page; a widened column has
    // to keep to that limit.
    const TSutun sutunlar[] = {
        {u"S.N", 9, false},       {u"Tarih", 18, false},      {u"İşlem Türü", 27, false},
        {u"Belge No", 17, false}, {u"Açıklama", 34, false},   {u"Borç", 19, true},
        {u"Alacak", 19, true},    {u"Borç Bakiye", 21, true}, {u"Alacak Bakiye", 22, true}};
    report::Band* baslik = p->addBand(report::BandKind::ColumnHeader, QStringLiteral("ColumnHeader1"));
    baslik->Height = 6;
    report::Band* veri = p->addBand(report::BandKind::MasterData, FrxCxReport::MasterDataAdi);
    veri->DataSetName = KayitHareketTablosu;
    veri->Height = kSatir;
    double sol = 0;
    int i = 0;
    for (const TSutun& s : sutunlar) {
        const QString alan = KayitHareketAlanlari()[i++];
        // Heading and value share the left edge and width; the 0.5 mm taken off keeps neighbouring
        // columns apart.
        report::TextView* h =
            Kalin(baslik, QStringLiteral("h") + alan, QString::fromUtf16(s.Baslik), sol, 0, s.Genislik - 0.5);
        h->WordWrap = false;
        h->Font.setPointSizeF(8);
        report::TextView* d = Metin(veri, QStringLiteral("d") + alan, Alan(KayitHareketTablosu, alan), sol, 0,
                                    s.Genislik - 0.5);
        d->WordWrap = false;
        d->Font.setPointSizeF(8);
        if (s.Para) {
            h->Alignment = Qt::AlignRight | Qt::AlignTop;
            // Zero amounts print as blanks, so a line with only a debit shows an empty credit
            // cell.
            report::asMoney(d)->HideZeros = true;
        }
        sol += s.Genislik;
    }
    SayfaNumarasi(p);
}

// Called for a report that already has its design, since the photo is placed into an existing
// picture view. It replaces everything belonging to the page before, so one report and one table
// can be reused for several members.
void KayitSayfasiniYaz(FrxCxReport::TfrxcxReport& Rapor, TBaskiTablosu& Tablo,
                       const UyeKayitDefteri::TSayfa& Sayfa) {
    Rapor.Degisken(QStringLiteral("Baslik"), Variant(Sayfa.Baslik));
    for (size_t i = 0; i < Sayfa.Alanlar.size(); ++i)
        Rapor.Degisken(QStringLiteral("Alan%1").arg(i + 1), Variant(Sayfa.Alanlar[i].second));
    // A design without a "pResim" picture simply gets no photo. A member without one gets an empty
    // image, which clears the photo of the page before.
    if (auto* resim = Rapor.find<report::PictureView>(QStringLiteral("pResim")))
        resim->Picture = Sayfa.Resim.isEmpty() ? QImage() : QImage::fromData(Sayfa.Resim);
    // Old lines are dropped first and the numbering starts again at "1." for each page.
    Tablo.Satirlar.clear();
    int sira = 0;
    for (const UyeKayitDefteri::THareket& h : Sayfa.Hareketler)
        Tablo.Satirlar.push_back({QString::number(++sira) + u'.', Gun(h.Tarih), h.IslemTurAdi, h.BelgeNo,
                                  h.Aciklama, h.Borc.toDouble(), h.Alacak.toDouble(), h.BorcBakiye.toDouble(),
                                  h.AlacakBakiye.toDouble()});
}

// ---- dues accrual and receipt -------------------------------------------------------------------

const QStringList& AidatBelgesiAlanlari() {
    // The order matches AidatBelgesiSatiri value by value; "BakiyeTuru" comes last and is a text
    // derived there, not a stored field.
    static const QStringList a{"BelgeNo",      "Tarih",     "Vade",        "Donem",    "UyeNo",
                               "AdiSoyadi",    "TcKimlik",  "UyelikGrubu", "Aciklama", "Tutar",
                               "OncekiBakiye", "SonBakiye", "BakiyeTuru"};
    return a;
}

QVariantList AidatBelgesiSatiri(const TAidatBaskisi& b) {
    // The earlier balance is worked back from the later one, the amount and the kind of
    // transaction: after a receipt of 50 that leaves 100, it is 150.
    const Currency onceki = AidatBelgeleri::OncekiBakiye(b.SonBakiye, b.Belge.Tutar, b.Belge.IslemKodu);
    // The sign decides the wording: above zero the member owes, below zero the member is in
    // credit, and exactly zero has a text of its own. It describes the balance after the document,
    // not the one before.
    const QString tur = b.SonBakiye > Currency()   ? QStringLiteral("Borç Bakiyesi")
                        : b.SonBakiye < Currency() ? QStringLiteral("Alacak Bakiyesi")
                                                   : QStringLiteral("Bakiyesiz");
    // When no member was found the number is left empty, so that no default number is printed.
    return {b.Belge.BelgeNo,
            Gun(b.Belge.Tarih),
            Gun(b.Belge.Vade),
            b.Belge.Donem,
            b.Uye.Bulundu() ? QVariant(b.Uye.UyeNo) : QVariant(),
            b.Uye.AdiSoyadi(),
            b.Uye.TcKimlik,
            b.Uye.UyelikGrubu,
            b.Belge.Aciklama,
            b.Belge.Tutar.toDouble(),
            onceki.toDouble(),
            b.SonBakiye.toDouble(),
            tur};
}

void AidatBelgesiTasarimi(FrxCxReport::TfrxcxReport& Rapor) {
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    FirmaBasligi(p);
    const auto a = [](const char* Ad) { return Alan(AidatBelgesiTablosu, QLatin1String(Ad)); };
    report::Band* m = p->addBand(report::BandKind::MasterData, FrxCxReport::MasterDataAdi);
    m->DataSetName = AidatBelgesiTablosu;
    m->Height = 64;
    // The title is a variable, so one design serves both accrual and receipt; the caller has to
    // set RaporAdi.
    report::TextView* ad =
        Kalin(m, QStringLiteral("mRaporAdi"), QStringLiteral("[RaporAdi]"), 0, 0, kGenislik, 7);
    ad->Font.setPointSizeF(12);
    ad->Alignment = Qt::AlignHCenter | Qt::AlignTop;
    // Places a heading and its value in one half of the page: 35 mm of heading, a 1 mm gap and 59
    // mm of value make 95. Hence the left edges 0 and 95 in the calls below.
    const auto satir = [&](const char* Ad, const QString& Baslik, const QString& Deger, double Sol,
                           double Ust, bool Para = false) {
        Kalin(m, QStringLiteral("h") + QLatin1String(Ad), Baslik, Sol, Ust, 35);
        report::TextView* d = Metin(m, QStringLiteral("d") + QLatin1String(Ad), Deger, Sol + 36, Ust, 59);
        d->WordWrap = false;
        if (Para) report::asNumber(d);
    };
    satir("BelgeNo", QStringLiteral("Belge No :"), a("BelgeNo"), 0, 10);
    satir("Tarih", QStringLiteral("Tarih :"), a("Tarih"), 95, 10);
    satir("UyeNo", QStringLiteral("Üye No :"), a("UyeNo"), 0, 16);
    satir("Vade", QStringLiteral("Vade :"), a("Vade"), 95, 16);
    satir("AdiSoyadi", QStringLiteral("Adı Soyadı :"), a("AdiSoyadi"), 0, 22);
    satir("TcKimlik", QStringLiteral("T.C. Kimlik No :"), a("TcKimlik"), 95, 22);
    satir("UyelikGrubu", QStringLiteral("Üyelik Grubu :"), a("UyelikGrubu"), 0, 28);
    satir("Donem", QStringLiteral("Dönem :"), a("Donem"), 95, 28);
    satir("Aciklama", QStringLiteral("Açıklama :"), a("Aciklama"), 0, 34);
    satir("Tutar", QStringLiteral("Tutar :"), a("Tutar"), 0, 42, true);
    satir("OncekiBakiye", QStringLiteral("Önceki Bakiye :"), a("OncekiBakiye"), 0, 50, true);
    satir("SonBakiye", QStringLiteral("Son Bakiye :"), a("SonBakiye"), 95, 50, true);
    // Stands under the closing balance, in the same half, because it names the kind of that
    // balance.
    Metin(m, QStringLiteral("dBakiyeTuru"), a("BakiyeTuru"), 95, 56, 95);
    SayfaNumarasi(p);
}

// ---- member card --------------------------------------------------------------------------------

const QStringList& UyeKartiAlanlari() {
    static const QStringList a{"Baslik", "Deger"};
    return a;
}

void UyeKartiTasarimi(FrxCxReport::TfrxcxReport& Rapor) {
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    FirmaBasligi(p);
    report::Band* t = p->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    // The photo ends at 4 + 40 = 44 mm; the band leaves 2 mm below it before the first field.
    t->Height = 46;
    report::TextView* ad =
        Kalin(t, QStringLiteral("mRaporAdi"), QStringLiteral("ÜYE KARTI"), 0, 0, kGenislik, 7);
    ad->Font.setPointSizeF(12);
    ad->Alignment = Qt::AlignHCenter | Qt::AlignTop;
    auto* resim = t->add<report::PictureView>(QStringLiteral("pResim"));
    resim->Left = kGenislik - 32;
    resim->Top = 4;
    resim->Width = 32;
    resim->Height = 40;
    report::Band* m = p->addBand(report::BandKind::MasterData, FrxCxReport::MasterDataAdi);
    m->DataSetName = UyeKartiTablosu;
    m->Height = kSatir;
    Kalin(m, QStringLiteral("dBaslik"), Alan(UyeKartiTablosu, QStringLiteral("Baslik")), 0, 0, 60)->WordWrap =
        false;
    // Only the value wraps and grows, so a long address or note lengthens its own record while its
    // heading stays on one line.
    Uzayan(m, QStringLiteral("dDeger"), Alan(UyeKartiTablosu, QStringLiteral("Deger")), 61, 0,
           kGenislik - 61);
    SayfaNumarasi(p);
}

// Looks for a file first and falls back to the stored picture; the result is a null image when
// neither can be read.
QImage UyeResmi(const QString& TcKimlik, const QByteArray& Kayitli) {
    const QString tc = TcKimlik.trimmed();
    static const QRegularExpression rakamlar(QStringLiteral("^[0-9]+$"));
    // The number becomes part of a file path, so only plain digits are accepted; an empty number
    // fails too, since at least one digit is required.
    if (rakamlar.match(tc).hasMatch()) {
        const QImage dosya(FrxCxReport::ProgramKlasoru() + QStringLiteral("Resimler/") + tc +
                           QStringLiteral(".JPG"));
        // A missing or unreadable file gives a null image, and the search goes on to the stored
        // picture.
        if (!dosya.isNull()) return dosya;
    }
    return Kayitli.isEmpty() ? QImage() : QImage::fromData(Kayitli);
}

void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor, TBaskiTablosu& Veri,
                   const std::function<void(FrxCxReport::TfrxcxReport&)>& Tasarim) {
    // Has to run before the design, because FirmaBasligi adds the page header only when it finds
    // this data set.
    FirmaVeriSetiniBagla(Rapor);
    // A report that already has pages keeps its own layout; the built-in design fills in only for
    // an empty one.
    if (Rapor.pageCount() == 0) Tasarim(Rapor);
    // The preview's one report keeps the data sets of the prints before: another screen's table of
    // the same name (the accrual's before the receipt's) would print in place of this one.
    if (report::ReportDataSet* eski = Rapor.dataSets().find(Veri.UserName); eski && eski != &Veri)
        Rapor.dataSets().remove(eski);
    // Comes last, when the design has created the band of this name. The report is given the
    // table's address, so Veri has to outlive the printing.
    Rapor.DataSetBagla(&Veri, FrxCxReport::MasterDataAdi);
}

} // namespace UyeBaskilari
