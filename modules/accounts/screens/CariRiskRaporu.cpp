/*
 * Draws the built-in design of the account risk report, a single page that shows one record as
 * groups of captioned figures. The groups come from a table, and the drawing loop spreads them
 * over two columns, each group going to the column that is shorter at that moment. The fields are
 * referred to by name only; binding the data set is left to the caller.
 */
#include "modules/accounts/screens/CariRiskRaporu.h"

#include "modules/accounts/CariRiskAnalizi.h"
#include "platform/report/ReportObjects.h"
#include "ui/framework/FrxCxReport.h"

namespace CariRiskRaporu {

namespace {

// One block of the report: a heading and its lines, in printing order.
struct TGrup {
    const char16_t* Baslik;
    // Caption first, then the data set's field. The field name also becomes part of the object
    // names, so it should occur only once in the whole table.
    QList<std::pair<const char16_t*, const char*>> Alanlar;
};

// clang-format off
const TGrup kGruplar[] = {
    {u"RİSK DAĞILIMI", {{u"Açık Hesap Bakiyesi", "ACIK_HESAP"}, {u"Çek/Senet Riski", "CEK_SENET_RISK"},
                        {u"İrsaliye+Sipariş", "IRSALIYE_SIPARIS_RISKI"}, {u"Toplam Risk / Oran", "TOPLAM_RISK"},
                        {u"Risk Oranı", "RISK_ORANI"}}},
    {u"Alınan Çekler", {{u"Karşılıksız", "AC_KARSILIKSIZ"}, {u"Avukattaki", "AC_AVUKATDA"},
                        {u"Tahsildeki", "AC_TAHSILDE"}, {u"Teminattaki", "AC_TEMINAT"},
                        {u"Vadesi Geçmiş", "AC_VADESI_GECMIS"}, {u"Portföydeki", "AC_PORTFOYDE"},
                        {u"Ciro Edilmiş", "AC_CIRO_EDILMIS"}, {u"Toplam Risk", "AC_RISK_TOPLAMI"}}},
    {u"Alınan Senetler", {{u"Protestolu", "AS_PROTESTO"}, {u"Avukattaki", "AS_AVUKATDA"},
                          {u"Tahsildeki", "AS_TAHSILDE"}, {u"Teminatdaki", "AS_TEMINAT"},
                          {u"Vadesi Geçmiş", "AS_VADESI_GECMIS"}, {u"Portföydeki", "AS_PORTFOYDE"},
                          {u"Ciro Edilmiş", "AS_CIRO_EDILMIS"}, {u"Toplam Risk", "AS_RISK_TOPLAMI"}}},
    {u"Ödenecek Çekler (Vadesi Gelmemiş)", {{u"Ödenecek", "VC_ODENECEK"}, {u"Ciro Edilmiş", "VC_CIRO_EDILMIS"}}},
    {u"Ödenecek Senetler (Vadesi Gelmemiş)", {{u"Ödenecek", "VS_ODENECEK"}, {u"Ciro Edilmiş", "VS_CIRO_EDILMIS"}}},
    {u"Satışlar", {{u"Satışlar Toplamı", "SA_SATIS_TOP"}, {u"Satış İrsaliyesi", "SA_IRSALIYE"},
                   {u"Alınan Siparişler", "SA_ALINAN_SIPARIS"}, {u"Satış İade Toplamı", "SA_SATIS_IDAE"},
                   {u"Net Satışlar Toplamı", "SA_NET_SATISLAR"}, {u"Satışların Maliyeti", "SA_SATIS_MALIYETI"},
                   {u"Elde Edilen Kar", "SA_KAR"}, {u"KDV Tutarı", "SA_KDV"}, {u"KDV+Satış Tutarı", "SA_KDVSATIS"}}},
    {u"Alışlar", {{u"Alışlar Toplamı", "AA_ALIS_TOP"}, {u"Alış İrsaliyesi", "AA_IRSALIYE"},
                  {u"Verilen Siparişler", "AA_VERILEN_SIPARIS"}, {u"Alış İade Toplamı", "AA_ALIS_IADE"},
                  {u"Net Alışlar", "AA_NET_ALIS"}, {u"KDV Tutarı", "AA_KDV"}, {u"KDV+Alış Tutarı", "AA_KDVALIS"}}},
    {u"Tahsilatların Dağılımı", {{u"Nakit", "TA_NAKIT"}, {u"Banka", "TA_BANKA"}, {u"Çek", "TA_CEK"},
                                 {u"Senet", "TA_SENET"}, {u"Toplamı", "TA_TOPLAMI"}}},
    {u"Ödemelerin Dağılımı", {{u"Nakit", "OD_NAKIT"}, {u"Banka", "OD_BANKA"}, {u"Çek", "OD_VERILEN_CEK"},
                              {u"Senet", "OD_VERILEN_SENET"}, {u"Çek Cirosu", "OD_CEK_CIRO"},
                              {u"Senet Cirosu", "OD_SENET_CIRO"}, {u"Toplam", "OD_TOPLAM"}}},
};
// clang-format on

report::TextView* Metin(report::Band* Bant, const QString& Ad, const QString& Yazi, double Sol, double Ust,
                        double Genislik, bool Sayi = false) {
    auto* t = report::addText(Bant, Ad, Yazi, Sol, Ust, Genislik);
    // Numbers get number formatting only; hiding of zeros is not switched on here, unlike in the
    // statement's design.
    return Sayi ? report::asNumber(t) : t;
}

} // namespace

void VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor) {
    // A report that already has a page keeps it, so a stored design is not drawn over and a second
    // call changes nothing.
    if (Rapor.pageCount() > 0) return;
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    const QString v = CariRiskAnalizi::RaporVeriSetiAdi;
    const auto alan = [&v](const char* Ad) {
        // The name holds a blank: referred to in angle brackets.
        return QStringLiteral("[<") + v + QStringLiteral(".\"") + QLatin1String(Ad) + QStringLiteral("\">]");
    };
    report::Band* baslik = p->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    baslik->Height = 12;
    Metin(baslik, QStringLiteral("mBaslik"), CariRiskAnalizi::RaporBasligi, 0, 0, 190);
    Metin(baslik, QStringLiteral("mAralik"), alan("RAPOR_TARIH_ARALIGI"), 150, 0, 40);
    Metin(baslik, QStringLiteral("mUnvan"), alan("CARI_UNVANI"), 0, 6, 190);
    // One row: every group in two columns, the figures under their captions.
    report::Band* veri = p->addBand(report::BandKind::MasterData, QStringLiteral("MasterData1"));
    veri->DataSetName = v;
    Metin(veri, QStringLiteral("lLimit"), QStringLiteral("Risk Limiti"), 0, 0, 45);
    Metin(veri, QStringLiteral("dLimit"), alan("RISK_LIMITI"), 46, 0, 40, true);
    Metin(veri, QStringLiteral("lUyari"), QStringLiteral("İşleme İzin Verilmeyecek Yer"), 95, 0, 55);
    Metin(veri, QStringLiteral("dUyari"), alan("UYARI_YERI"), 151, 0, 39);
    // The next free height of the left and right column. Both start at 8, below the line with the
    // limit.
    double ust[2] = {8, 8};
    int n = 0;
    for (const TGrup& g : kGruplar) {
        // The shorter column takes the group, and the left one on a tie. The first group, with
        // five lines, goes left and ends at 8 + 5.5 + 25 + 3 = 41.5; the second, with eight, goes
        // right and ends at 56.5; the third goes left again, since 41.5 is less.
        const int s = ust[0] <= ust[1] ? 0 : 1;
        // The columns start at 0 and 95 and are 90 wide, which leaves a gap of 5.
        const double sol = s * 95;
        Metin(veri, QStringLiteral("g%1").arg(n), QString::fromUtf16(g.Baslik), sol, ust[s], 90);
        ust[s] += 5.5;
        for (const auto& [b, a] : g.Alanlar) {
            // Caption and figure share a line: the caption covers 4 to 50 within the column and
            // the figure 51 to 90, flush with the heading's right edge. Their names differ only in
            // the first letter, as in lTA_CEK and dTA_CEK.
            Metin(veri, QStringLiteral("l%1").arg(QLatin1String(a)), QString::fromUtf16(b), sol + 4, ust[s],
                  46);
            Metin(veri, QStringLiteral("d%1").arg(QLatin1String(a)), alan(a), sol + 51, ust[s], 39, true);
            ust[s] += 5;
        }
        // Space before the next group in this column; the other column is not moved.
        ust[s] += 3;
        ++n;
    }
    // Set last, because the height is known only once the groups are placed. The longer column
    // decides: with the present table the left ends at 187 and the right at 170.5, so the band is
    // 187 high. Groups added to the table enlarge it without further changes here.
    veri->Height = std::max(ust[0], ust[1]);
}

} // namespace CariRiskRaporu
