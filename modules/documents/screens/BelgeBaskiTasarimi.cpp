/*
 * Builds the default print design of a document in code, for a report without pages.
 * VarsayilanTasarim adds a page and has one helper fill each part in turn: title, line rows, VAT
 * rows, totals, page foot. The helpers place texts at fixed coordinates and write data fields and
 * totals variables into them as expressions, so no document data is read here. TBaskiDuzeni steers
 * the result: its family picks the captions, its currency flag the fields and columns, its list
 * the totals rows. BelgeAilesi and ToplamSatirlari work out two of those inputs.
 */
#include "modules/documents/screens/BelgeBaskiTasarimi.h"

#include "modules/common/BaskiTasarimParcalari.h"
#include "platform/report/ReportObjects.h"
#include "ui/framework/FrxCxReport.h"

namespace BelgeBaskiTasarimi {

namespace {

using BaskiTasarimParcalari::Alan;
using BaskiTasarimParcalari::Metin;

// The data sets of the document print, by the names designs use.
const QString kBaslik = QStringLiteral("İşlem Listesi Tablosu");
const QString kCari = QStringLiteral("Cari Hesap");
const QString kSatirlar = QStringLiteral("Stok Bilgileri");
const QString kKDV = QStringLiteral("KDV Hesapları");

// The pattern Sayi uses when it gets none; the line columns pass their own.
const QString kTutar = QStringLiteral("#,##0.00");

// The quotes belong to the variable's name: Ad "KDV" with Tur "TL" gives
// [<Fatura_Toplamları_"KDV_TL">].
QString Toplam(const QString& Ad, const char* Tur) {
    return QStringLiteral("[<Fatura_Toplamları_\"%1_%2\">]").arg(Ad, QLatin1String(Tur));
}

// Captions of the number and date rows; the pointers refer to string literals, so nothing has to
// be freed.
struct TAileBasliklari {
    const char16_t* No;
    const char16_t* Tarih;
};

TAileBasliklari Basliklar(TBelgeAilesi Aile) {
    switch (Aile) {
    case baIrsaliye:
        return {u"İrsaliye No", u"İrsaliye Tarihi"};
    case baSiparis:
        return {u"Sipariş No", u"Sipariş Tarihi"};
    case baTeklif:
        return {u"Teklif No", u"Teklif Tarihi"};
    case baStokFisi:
        return {u"Fiş No", u"Fiş Tarihi"};
    // Invoices leave the switch and share the return below with any value not listed, so the
    // function has a result for every input.
    case baFatura:
        break;
    }
    return {u"Fatura No", u"Fatura Tarihi"};
}

// Hands a view back so that calls can be wrapped around Metin; Tarih and Kalin work alike.
report::TextView* Sayi(report::TextView* t, const QString& Bicim = kTutar) {
    return report::asMoney(t, Bicim);
}
report::TextView* Tarih(report::TextView* t) {
    return report::asDate(t);
}
report::TextView* Kalin(report::TextView* t) {
    return report::asBold(t);
}

// One column of the line table. SatirBantlari makes both the heading and the data cell from it, so
// the two share Sol and Genislik and stay aligned.
struct TSutun {
    const char* Ad;
    const char16_t* Baslik;
    const char* Alan;
    double Sol, Genislik;
    const char* Bicim; // null: text
    bool SifirGizle;
};

void BaslikBandi(report::ReportPage& Sayfa, const TBaskiDuzeni& Duzen) {
    report::Band* b = Sayfa.addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    b->Height = 60;
    // The firm, top left.
    BaskiTasarimParcalari::FirmaBasligi(b, 105, true);
    const QString& firma = BaskiTasarimParcalari::FirmaKumesi;
    Metin(b, QStringLiteral("mFirmaVergi"),
          QStringLiteral("Vergi Dairesi: ") + Alan(firma, "VERGI_DAIRESI") + QStringLiteral("   Vergi No: ") +
              Alan(firma, "VERGI_NO"),
          0, 22.5, 105, 4.5, 8);
    // The title and the document's number and dates, top right.
    auto* baslik =
        Kalin(Metin(b, QStringLiteral("mBelgeBasligi"), QStringLiteral("[RaporAdi]"), 110, 0, 80, 12, 13));
    baslik->Alignment = Qt::AlignRight | Qt::AlignTop;
    const TAileBasliklari a = Basliklar(Duzen.Aile);
    // Row 0 is the document number and stays text; the rows after it are dates, which the n > 0
    // test below relies on. A new row that is no date would need that test changed.
    const std::pair<const char16_t*, QString> satirlar[] = {{a.No, Alan(kBaslik, "BELGE_NO")},
                                                            {a.Tarih, Alan(kBaslik, "TARIH")},
                                                            {u"Vade Tarihi", Alan(kBaslik, "VADE")}};
    double ust = 14;
    int n = 0;
    for (const auto& [etiket, deger] : satirlar) {
        Kalin(Metin(b, QStringLiteral("lBelge%1").arg(n), QString::fromUtf16(etiket) + u':', 125, ust, 30));
        report::TextView* d = Metin(b, QStringLiteral("dBelge%1").arg(n), deger, 155, ust, 35);
        if (n > 0) Tarih(d);
        ust += 5;
        ++n;
    }
    // The account, in a frame under the firm.
    auto* kutu = b->add<report::ShapeView>(QStringLiteral("sCariKutusu"));
    // The frame covers 29 to 59 from the top, inside the band height of 60; the account texts in
    // it end at 54 + 4.5 = 58.5.
    kutu->setRect(QRectF(0, 29, 110, 30));
    Kalin(Metin(b, QStringLiteral("lCari"), QStringLiteral("SAYIN"), 2, 30, 60, 4.5, 8));
    Kalin(Metin(b, QStringLiteral("mCariUnvani"), Alan(kCari, "UNVANI"), 2, 34.5, 106, 9, 9));
    Metin(b, QStringLiteral("mCariAdresi"), Alan(kCari, "TAM_ADRES"), 2, 43.5, 106, 10.5, 8);
    Metin(b, QStringLiteral("mCariVergi"),
          QStringLiteral("Vergi Dairesi: ") + Alan(kCari, "VERGI_DAIRESI") + QStringLiteral("   Vergi No: ") +
              Alan(kCari, "VERGI_NO_TCNO"),
          2, 54, 106, 4.5, 8);
}

// Two bands share the columns: headings in the page header, figures in the data band. Each column
// starts where the one before ends, 0 + 24, 24 + 60, 84 + 18 and so on up to 162 + 28 = 190, so
// widening one means shifting those to its right.
void SatirBantlari(report::ReportPage& Sayfa, const TBaskiDuzeni& Duzen) {
    const bool d = Duzen.Doviz;
    const TSutun sutunlar[] = {
        {"StokKodu", u"Kodu", "StokKodu", 0, 24, nullptr, false},
        {"StokAdi", u"Adı", "StokAdi", 24, 60, nullptr, false},
        {"Miktar", u"Miktar", "Miktar", 84, 18, "#,##0.###", false},
        {"Birim", u"Birim", "Birim", 102, 13, nullptr, false},
        {"Fiyati", u"Fiyatı", d ? "FiyatDoviz" : "Fiyati", 115, 22, "#,##0.00##", false},
        {"Iskonto", u"İsk. %", "IskOraniToplam", 137, 13, "#,##0.##", true},
        {"KDVOrani", u"KDV %", "KDVoran", 150, 12, "#,##0.##", false},
        {"Tutari", u"Tutarı", d ? "AraToplamDoviz" : "AraToplam", 162, 28, "#,##0.00", false},
    };
    report::Band* ust = Sayfa.addBand(report::BandKind::PageHeader, QStringLiteral("PageHeader1"));
    ust->Height = 8;
    report::Band* satir = Sayfa.addBand(report::BandKind::MasterData, FrxCxReport::MasterDataAdi);
    // Binding the band to the line data set gives one printed row per record.
    satir->DataSetName = kSatirlar;
    satir->Height = 5;
    satir->Stretched = true;
    for (const TSutun& s : sutunlar) {
        QString baslik = QString::fromUtf16(s.Baslik);
        // Matched by caption text, so a caption changed in the table above must be changed here
        // too. With DovizAdi "USD" the heading reads "Fiyatı (USD)".
        if (d && (baslik == u"Fiyatı" || baslik == u"Tutarı"))
            baslik += QStringLiteral(" (%1)").arg(Duzen.DovizAdi);
        auto* h = Kalin(
            Metin(ust, QStringLiteral("h") + QLatin1String(s.Ad), baslik, s.Sol, 2, s.Genislik, 5.5, 8));
        h->FillColor = QColor(230, 230, 230);
        h->Frame.Top = h->Frame.Bottom = true;
        auto* t = Metin(satir, QStringLiteral("d") + QLatin1String(s.Ad), Alan(kSatirlar, s.Alan), s.Sol, 0.5,
                        s.Genislik, 4.5, 8.5);
        // Columns with a pattern are the numbers; their headings move right to stand over the
        // figures.
        if (s.Bicim) {
            Sayi(t, QLatin1String(s.Bicim));
            h->Alignment = Qt::AlignRight | Qt::AlignTop;
        }
        // The discount column alone asks for this: a line without discount shows a blank instead
        // of 0.
        t->HideZeros = s.SifirGizle;
        if (QLatin1String(s.Ad) == QLatin1String("StokAdi")) {
            // A long name takes more lines and the row grows with it.
            t->WordWrap = true;
            t->Stretch = report::StretchMode::ActualHeight;
        }
    }
}

// The breakdown takes two data bands: the first names no data set and has a row count of 1 for the
// headings, the second repeats over the VAT table.
void KDVBantlari(report::ReportPage& Sayfa) {
    report::Band* baslik = Sayfa.addBand(report::BandKind::MasterData, QStringLiteral("MasterData2"));
    baslik->RowCount = 1;
    baslik->Height = 11;
    Kalin(Metin(baslik, QStringLiteral("lKDVDagilimi"), QStringLiteral("KDV Dağılımı"), 0, 2, 80, 4.5, 8.5));
    const std::pair<const char16_t*, double> sutunlar[] = {{u"KDV %", 0}, {u"Matrah", 20}, {u"KDV", 55}};
    for (const auto& [ad, sol] : sutunlar) {
        // Names come from the left position: hKDV0, hKDV20 and hKDV55. Widths of 20, 35 and 35
        // make the columns meet at 20 and 55, where the data cells below start too.
        auto* h = Kalin(Metin(baslik, QStringLiteral("hKDV%1").arg(int(sol)), QString::fromUtf16(ad), sol,
                              6.5, sol == 0 ? 20 : 35, 4.5, 8));
        h->Frame.Bottom = true;
        if (sol > 0) h->Alignment = Qt::AlignRight | Qt::AlignTop;
    }
    report::Band* satir = Sayfa.addBand(report::BandKind::MasterData, QStringLiteral("MasterData3"));
    satir->DataSetName = kKDV;
    satir->Height = 4.5;
    // The rate gets its numeric format directly instead of through Sayi; the pattern shows
    // decimals only when the rate has them.
    auto* oran = Metin(satir, QStringLiteral("dKDVOran"), Alan(kKDV, "Oran"), 0, 0, 20, 4.5, 8);
    oran->Format.Kind = report::FormatKind::Numeric;
    oran->Format.FormatStr = QStringLiteral("#,##0.##");
    Sayi(Metin(satir, QStringLiteral("dKDVMatrah"), Alan(kKDV, "Matrah"), 20, 0, 35, 4.5, 8));
    Sayi(Metin(satir, QStringLiteral("dKDVTutar"), Alan(kKDV, "Tutar"), 55, 0, 35, 4.5, 8));
}

// Lays out the totals and the words side by side and then the notes under both. ust and sol are
// the running heights of the two sides, and the band height follows from where ust ends.
void ToplamBandi(report::ReportPage& Sayfa, const TBaskiDuzeni& Duzen) {
    report::Band* b = Sayfa.addBand(report::BandKind::ReportSummary, QStringLiteral("ReportSummary1"));
    b->Stretched = true;
    // In a currency the captions take 100 to 140, local amounts 140 to 165 and currency amounts
    // 165 to 190; otherwise the captions take 115 to 155 and local amounts 155 to 190.
    const bool d = Duzen.Doviz;
    // The totals on the right: caption, local amount and, for a document in a currency, its amount.
    const double etiketSol = d ? 100 : 115, tlSol = d ? 140 : 155, dovizSol = 165;
    double ust = 3;
    if (d) {
        Kalin(Metin(b, QStringLiteral("hToplamTL"), QStringLiteral("TL"), tlSol, ust, 25))->Alignment =
            Qt::AlignRight | Qt::AlignTop;
        Kalin(Metin(b, QStringLiteral("hToplamDoviz"), Duzen.DovizAdi, dovizSol, ust, 25))->Alignment =
            Qt::AlignRight | Qt::AlignTop;
        ust += 5;
    }
    for (size_t i = 0; i < Duzen.Toplamlar.size(); ++i) {
        const TToplamSatiri& s = Duzen.Toplamlar[i];
        const bool son = i + 1 == Duzen.Toplamlar.size();
        auto* e = Metin(b, QStringLiteral("l") + s.Degisken, s.Baslik, etiketSol, ust, tlSol - etiketSol);
        auto* tl = Sayi(Metin(b, QStringLiteral("d") + s.Degisken + QStringLiteral("_TL"),
                              Toplam(s.Degisken, "TL"), tlSol, ust, d ? 25 : 35));
        QList<report::TextView*> satir{e, tl};
        if (d)
            satir << Sayi(Metin(b, QStringLiteral("d") + s.Degisken + QStringLiteral("_Doviz"),
                                Toplam(s.Degisken, "Doviz"), dovizSol, ust, 25));
        for (report::TextView* t : satir) {
            t->Frame.Bottom = true;
            t->Frame.Color = QColor(180, 180, 180);
            if (son) Kalin(t);
        }
        ust += 5;
    }
    // The amount in words and the notes on the left.
    const double sag = etiketSol - 5;
    Kalin(Metin(b, QStringLiteral("lYalniz"), QStringLiteral("Yalnız:"), 0, 3, sag, 4.5, 8.5));
    // Each words field is 9 high: the local one starts at 7.5, the currency one at 16.5.
    double sol = 7.5;
    Metin(b, QStringLiteral("mYalnizTL"), QStringLiteral("[<Fatura_Toplamları_\"Yalniz_TL\">]"), 0, sol, sag,
          9, 8.5);
    sol += 9;
    if (d) {
        Metin(b, QStringLiteral("mYalnizDoviz"), QStringLiteral("[<Fatura_Toplamları_\"Yalniz_Doviz\">]"), 0,
              sol, sag, 9, 8.5);
        sol += 9;
    }
    // The notes start 3 below the taller side. Five totals rows in local money end at 3 + 25 = 28
    // and the words at 16.5, so the notes start at 31.
    ust = std::max(ust, sol) + 3;
    Metin(b, QStringLiteral("mAciklama"), QStringLiteral("Açıklama: ") + Alan(kBaslik, "ACIKLAMA"), 0, ust,
          190, 4.5, 8.5);
    ust += 5;
    // An offer keeps its terms in the notes.
    const QString notMetni = Duzen.Aile == baTeklif
                                 ? QStringLiteral("Genel Şartlar: ") + Alan(kBaslik, "NOT1") +
                                       QStringLiteral("\nÖdeme Şartları: ") + Alan(kBaslik, "NOT2") +
                                       QStringLiteral("\nÖzel Beyanlar: ") + Alan(kBaslik, "NOT3")
                                 : QStringLiteral("Notlar: ") + Alan(kBaslik, "NOT1") + u'\n' +
                                       Alan(kBaslik, "NOT2") + u'\n' + Alan(kBaslik, "NOT3");
    auto* notlar = Metin(b, QStringLiteral("mNotlar"), notMetni, 0, ust, 190, 13.5, 8.5);
    notlar->Stretch = report::StretchMode::ActualHeight;
    // The notes are 13.5 high from ust, so 14 more holds them; longer text makes the stretched
    // band grow.
    b->Height = ust + 14;
}

} // namespace

// The first test that holds wins; a kind that none of them claims prints as an invoice.
TBelgeAilesi BelgeAilesi(FaturaTurleri::TFaturaFrameTipi Tip) {
    if (FaturaTurleri::IrsaliyeMi(Tip)) return baIrsaliye;
    if (FaturaTurleri::SiparisMi(Tip)) return baSiparis;
    if (FaturaTurleri::TeklifMi(Tip)) return baTeklif;
    if (FaturaTurleri::SairStokFisiMi(Tip)) return baStokFisi;
    return baFatura;
}

// Keeps the order of the table below and doesn't ask SifirMi about the fixed rows. With OTV the
// only tax row not zero, the result is Toplam_Tutar, Indirim, Ara_Toplam, OTV, KDV, Genel_Toplam.
// Genel_Toplam stays last, the place ToplamBandi prints in bold.
std::vector<TToplamSatiri> ToplamSatirlari(const std::function<bool(const QString&)>& SifirMi) {
    const std::pair<const char16_t*, const char*> satirlar[] = {
        {u"Toplam Tutar", "Toplam_Tutar"},   {u"İndirim", "Indirim"},
        {u"Ara Toplam", "Ara_Toplam"},       {u"ÖTV", "OTV"},
        {u"Özel İletişim", "OIV"},           {u"K.D.V.", "KDV"},
        {u"KDV Tevkifatı", "KDV_Tevkifati"}, {u"Stopaj", "Stopaj"},
        {u"Genel Toplam", "Genel_Toplam"}};
    const QStringList sabit = {QStringLiteral("Toplam_Tutar"), QStringLiteral("Indirim"),
                               QStringLiteral("Ara_Toplam"), QStringLiteral("KDV"),
                               QStringLiteral("Genel_Toplam")};
    std::vector<TToplamSatiri> r;
    for (const auto& [baslik, ad] : satirlar) {
        const QString degisken = QString::fromLatin1(ad);
        if (sabit.contains(degisken) || !SifirMi(degisken))
            r.push_back({QString::fromUtf16(baslik), degisken});
    }
    return r;
}

bool VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor, const TBaskiDuzeni& Duzen) {
    // A report with pages already has a design; adding bands to it would mix two layouts.
    if (Rapor.pageCount() > 0) return false;
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    BaslikBandi(*p, Duzen);
    SatirBantlari(*p, Duzen);
    KDVBantlari(*p);
    ToplamBandi(*p, Duzen);
    BaskiTasarimParcalari::SayfaAltBandi(*p);
    return true;
}

} // namespace BelgeBaskiTasarimi
