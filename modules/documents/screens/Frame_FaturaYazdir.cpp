// Printing the document: the start check, the report data of the document, the totals as report
// variables, and the print counter afterwards. The design is the kind's report name in the report
// folder, printed through the print preview.
#include "modules/documents/screens/Frame_Fatura.h"
#include "modules/documents/screens/Frame_FaturaKomutlari.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/LogYazici.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeRaporVerileri.h"
#include "modules/documents/RaporAcicilari.h"
#include "modules/documents/screens/BelgeBaskiTasarimi.h"
#include "modules/documents/screens/EBelgeGorunumleri.h"
#include "platform/data/MemData.h"
#include "platform/report/DataSetAdapter.h"
#include "ui/framework/BelgeEkranYardimcilari.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KavDataListeleri.h"

#include <QLocale>
#include <QRegularExpression>

using namespace FaturaTurleri;

namespace {

using ProgramAyarlari::AyarEvet;

// A design made for the old totals data set "Fatura Toplamları": its master band bound to that data
// set (or to none, never printed) prints once, and each field of the old data set reads the
// variable of the same name.
void EskiToplamBantlariniDonustur(report::Report& Rapor) {
    const QString eski = QStringLiteral("Fatura Toplamları");
    // The angle brackets are optional in the match and written anew in the replacement, so a field
    // ends up with one pair either way. <Fatura Toplamları."KDV_TL"> becomes
    // <Fatura_Toplamları_"KDV_TL">, the name under which the print sets that total.
    static const QRegularExpression alan(QStringLiteral("<?Fatura Toplamları\\.\"([^\"]*)\">?"));
    for (const auto& sayfa : Rapor.pages())
        for (const auto& bant : sayfa->bands()) {
            // A band without a data set but with a row count above zero is left alone, since it
            // already prints by its own count.
            if (bant->Kind == report::BandKind::MasterData &&
                (bant->DataSetName == eski ||
                 (bant->DataSetName.isEmpty() && !bant->DataSet && bant->RowCount <= 0))) {
                bant->DataSetName.clear();
                bant->DataSet = nullptr;
                // With no data set bound, the row count decides how often the band prints; 1 gives
                // the totals a single time.
                bant->RowCount = 1;
            }
            for (const auto& nesne : bant->objects())
                if (auto* metin = dynamic_cast<report::TextView*>(nesne.get()))
                    metin->Text.replace(alan, QStringLiteral("<Fatura_Toplamları_\"\\1\">"));
        }
    // Removed last, after the bands above have let go of it.
    if (report::ReportDataSet* ds = Rapor.dataSets().find(eski)) Rapor.dataSets().remove(ds);
}

// The screen's own report data: the VAT and ÖTV tabs as the print reads them ("KDV Dağılımı",
// "ÖTV Dağılımı"); one per screen, made on its first print.
class TFaturaRaporKumeleri : public QObject {
public:
    // The parent owns this object, and the object name is what RaporKumeleri finds it by, so both
    // must stay as they are.
    explicit TFaturaRaporKumeleri(QObject* Sahip) : QObject(Sahip) {
        setObjectName(QStringLiteral("FaturaRaporKumeleri"));
        // The field order is the order of the values in each row built by
        // FrameKontrol1RaporYazdir: rate, base, tax, then base and tax in foreign currency. A
        // change here needs the same change there.
        for (const char* ad : {"Oran", "Matrah", "KDV", "Matrah_Doviz", "KDV_Doviz"})
            rpKDVDagilimi.AddField(QString::fromLatin1(ad), ftCurrency);
        rpOTVDagilimi.AddField(QStringLiteral("Kod"), ftString, 20);
        for (const char* ad : {"Oran", "Matrah", "OTV", "Matrah_Doviz", "OTV_Doviz"})
            rpOTVDagilimi.AddField(QString::fromLatin1(ad), ftCurrency);
        KDV.setDataSet(&rpKDVDagilimi);
        // Designs refer to the data set by this user name, so renaming it would cut stored designs
        // off from their data.
        KDV.UserName = QStringLiteral("KDV Dağılımı");
        OTV.setDataSet(&rpOTVDagilimi);
        OTV.UserName = QStringLiteral("ÖTV Dağılımı");
    }
    // Declared before the adapters that point to them: members are destroyed in reverse order, so
    // the adapters go first.
    TMemData rpKDVDagilimi, rpOTVDagilimi;
    report::DataSetAdapter KDV, OTV;
};

TFaturaRaporKumeleri& RaporKumeleri(TFatura* Fatura) {
    // The class has no Q_OBJECT of its own, so the object name is what tells it from the screen's
    // other direct children.
    auto* k = Fatura->findChild<TFaturaRaporKumeleri*>(QStringLiteral("FaturaRaporKumeleri"),
                                                       Qt::FindDirectChildrenOnly);
    // A new object is handed to the screen as its child, so later prints find it again and it is
    // deleted with the screen.
    return k ? *k : *new TFaturaRaporKumeleri(Fatura);
}

// Replaces the table's content, so a second print does not add to the rows of the first. The
// cursor ends on the first row, ready for reading.
void Doldur(TMemData& Tablo, const std::vector<QList<Variant>>& Satirlar) {
    if (!Tablo.Active()) Tablo.Open();
    Tablo.EmptyTable();
    for (const QList<Variant>& s : Satirlar)
        Tablo.AppendRecord(s);
    Tablo.First();
}

} // namespace

// First step of a print. Setting IslemeDevamEtme to true stops the normal printing.
// FrameKontrol1RaporYazdir later sets fYazdirildi, and FrameKontrol1KomutYazdirBitti counts the
// print by it.
void TFatura::FrameKontrol1KomutYazdirBasladi(bool& IslemeDevamEtme) {
    // Cleared first, so a refused print cannot be counted on the strength of an earlier one.
    fYazdirildi = false;
    if (!Komut.BelgeYetkisiVar(YetkiKontrol::ytYazdir) ||
        !BelgeEkranYardimcilari::YazdirmaKontrol(FrameKontrol1)) {
        IslemeDevamEtme = true;
        return;
    }
    if (EArsivProfiliMi()) {
        // An e-archive invoice is never printed from a design: the integrator's PDF is printed, and
        // counts only when it was.
        const QString uuid =
            EBelge.aUUID->EditValue().isNullOrEmpty() ? QString() : EBelge.aUUID->EditValue().toString();
        if (IEBelgeGorunumleri* g = EBelgeGorunumleri()) {
            const EntegratorBaglantisi::TBasitSonuc s = g->FaturaPDFIndirGoster(uuid, true);
            if (!s.Basarili)
                Kitaplik::EkranArayuzu().MesajPenceresi(
                    Variant(s.HataMesaji.isEmpty() ? EntegratorBaglantisi::BaglantiHatasi : s.HataMesaji),
                    QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
                    nullptr);
            // Both parts are needed: a call that succeeded but returned false printed nothing and
            // must not be counted.
            fYazdirildi = s.Basarili && s.Sonuc.toBool();
        }
        // Stops the design print whether or not the PDF was printed, even when no view is
        // available.
        IslemeDevamEtme = true;
    }
}

// Prepares the active report: old designs are converted, the built-in design is offered, then
// variables and data sets are filled in. Without an active report there is nothing to do.
void TFatura::FrameKontrol1RaporDegiskenleriniDoldur() {
    FrxCxReport::TfrxcxReport* rapor = FrxPreview::AktifRapor();
    if (!rapor) return;
    EskiToplamBantlariniDonustur(*rapor);
    // No design of the kind's name stored yet: the built-in one, with the totals this document has.
    BelgeBaskiTasarimi::TBaskiDuzeni duzen;
    duzen.Aile = BelgeBaskiTasarimi::BelgeAilesi(FrameTipi());
    duzen.Toplamlar = BelgeBaskiTasarimi::ToplamSatirlari([this](const QString& Ad) {
        // Translates the design's short names into the titles the totals are stored under; a name
        // not listed here is looked up as it stands.
        static const QMap<QString, QString> satirlar = {
            {QStringLiteral("OTV"), QStringLiteral("ÖTV")},
            {QStringLiteral("OIV"), QStringLiteral("Özel İletişim")},
            {QStringLiteral("KDV_Tevkifati"), QStringLiteral("KDV Tevkifatı")},
            {QStringLiteral("Stopaj"), QStringLiteral("Stopaj")}};
        Currency r, d, tl;
        Hesap.AltToplamOku(satirlar.value(Ad, Ad), r, d, tl);
        // True for a total that is zero in both local and foreign currency, so one with an amount
        // in either currency is not treated as empty.
        return tl.raw() == 0 && d.raw() == 0;
    });
    duzen.Doviz = Bas.aOrjinalDoviz->ItemIndex() == 1;
    duzen.DovizAdi = KavData::DovizKodu(Donusumler::VarTamsayi(Bas.aDovizCinsi->EditValue()));
    BelgeBaskiTasarimi::VarsayilanTasarim(*rapor, duzen);
    // The quotation marks belong to the variable name and match what EskiToplamBantlariniDonustur
    // writes into old designs.
    const QString on = QStringLiteral("Fatura_Toplamları_\"%1\"");
    auto degisken = [&](const char* Ad, const Variant& Deger) {
        rapor->Degisken(on.arg(QLatin1String(Ad)), Deger);
    };
    rapor->Degisken(QStringLiteral("RaporAdi"), BelgeTuru().Aciklama);
    // In FastReport's variable list a name with a leading blank is a category heading, so the
    // blank is intended.
    rapor->Degisken(QStringLiteral(" Fatura_Toplamları"), Variant::null());
    auto satir = [&](const QString& Satir, Currency& Doviz, Currency& TL) {
        Currency r;
        Hesap.AltToplamOku(Satir, r, Doviz, TL);
    };
    Currency genelD, genelTL;
    satir(QStringLiteral("Genel Toplam"), genelD, genelTL);
    degisken("Yalniz_TL", OrtakIslemler::TOrtakRaporlar::YaziylaTL(genelTL));
    // The currency text is upper-cased by Turkish rules, where i becomes İ, independent of the
    // system's language.
    degisken("Yalniz_Doviz", OrtakIslemler::TOrtakRaporlar::YaziylaIngilizce(
                                 QLocale(QLocale::Turkish).toUpper(Bas.aDovizCinsi->EditText()), genelD));
    Currency toplamD, toplamTL, indirimD, indirimTL;
    satir(QStringLiteral("Toplam Tutar"), toplamD, toplamTL);
    satir(QStringLiteral("İndirim"), indirimD, indirimTL);
    degisken("Toplam_Tutar_TL", toplamTL);
    degisken("Toplam_Tutar_Doviz", toplamD);
    degisken("Indirim_TL", indirimTL);
    degisken("Indirim_Doviz", indirimD);
    // A zero total is replaced by 1 as divisor, which avoids a division by zero.
    const Currency bolen = toplamTL.raw() == 0 ? Currency(1) : toplamTL;
    // A discount of 50 on a total of 200 gives 50 * 100 / 200 = 25 percent. A zero or negative
    // discount is reported as 0.
    degisken("Indirim_Oran", indirimTL <= Currency() ? Currency() : indirimTL * Currency(100) / bolen);
    // Pairs the stem of the variable with the title of the total. The entry KDV reads "K.D.V." and
    // sets KDV_TL and KDV_Doviz; the titles must match those AltToplamOku knows.
    for (const auto& [ad, satirAdi] :
         std::initializer_list<std::pair<const char*, const char16_t*>>{{"Ara_Toplam", u"Ara Toplam"},
                                                                        {"KDV_Tevkifati", u"KDV Tevkifatı"},
                                                                        {"Stopaj", u"Stopaj"},
                                                                        {"OTV", u"ÖTV"},
                                                                        {"OIV", u"Özel İletişim"},
                                                                        {"KDV", u"K.D.V."},
                                                                        {"Genel_Toplam", u"Genel Toplam"}}) {
        Currency D, TL;
        satir(QString::fromUtf16(satirAdi), D, TL);
        degisken((QByteArray(ad) + "_TL").constData(), TL);
        degisken((QByteArray(ad) + "_Doviz").constData(), D);
    }
    // The shared data module's report data sets; the document's lines go to the master band.
    if (OrtakIslemler::Ortak) {
        for (report::ReportDataSet* ds : OrtakIslemler::Ortak->Raporlar.Rapor.dataSets().list())
            if (!rapor->dataSets().find(ds->UserName)) rapor->dataSets().add(ds);
        if (report::ReportDataSet* stok = rapor->dataSets().find(QStringLiteral("Stok Bilgileri")))
            rapor->DataSetBagla(stok, FrxCxReport::MasterDataAdi);
    }
    // The same object whose tables FrameKontrol1RaporYazdir fills, so the report reads this
    // screen's own breakdowns.
    TFaturaRaporKumeleri& kumeler = RaporKumeleri(this);
    rapor->DataSetBagla(&kumeler.KDV, FrxCxReport::MasterDataAdi);
    rapor->DataSetBagla(&kumeler.OTV, FrxCxReport::MasterDataAdi);
}

// ---- the commands part ------------------------------------------------------------------------------------

namespace FaturaEkrani {

void TKomutParcasi::FrameKontrol1KomutYazdirBitti() {
    // Only a print that reached the design (or the e-archive PDF) counts; a refused one changes
    // nothing and starts nothing.
    if (!f.fYazdirildi) return;
    // Used up at once, so a second call without a new print does not raise the counter again.
    f.fYazdirildi = false;
    const int id = f.FrameKontrol1->IslemID;
    // A document without a stored number, or a session without a company database, has no counter
    // to raise and no log entry to write.
    if (id > 0 && Kitaplik::Oturum().FirmaVeritabani) {
        fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
        const int sayi = OrtakIslemler::YazdirmaSayisiArttir(db, id);
        OrtakIslemler::LogYaz(db, 3, uint8_t(f.BelgeTuru().IslemTurKodu), f.Bas.aAciklama->EditText(), id,
                              f.Bas.aTarih->Date(), f.Bas.aFaturaNo->EditText(), f.Hesap.GenelToplamTutari());
        // Shows the count returned by the database step rather than adding one to the number on
        // screen.
        f.Alt.aYazdirmaSayisi->SetCaption(QString::number(sayi));
        f.Alt.aYazdirmaSayisi->setVisible(true);
    }
    // Comes last, because a new document would replace the number and header fields that the
    // counter and the log have just used.
    if (AyarEvet(68)) f.FrameKontrol1KomutYeni();
}

// Collects all data the design reads. The totals are calculated first, the breakdowns are built
// from them, and the account data follows.
void TKomutParcasi::FrameKontrol1RaporYazdir() {
    using OrtakIslemler::Ortak;
    const int id = f.FrameKontrol1->IslemID;
    f.Hesap.AltToplamlariHesapla();
    f.AltToplamlariGoster();
    // The totals on screen are already up to date here. Leaving now keeps fYazdirildi false, so
    // the print is not counted.
    if (!Ortak || id < 1) return;
    OrtakIslemler::BelgeSatirRaporVerileri(Ortak->DataSetOrtak, id, f.BelgeTuru().IslemTurKodu, false);
    // The VAT and ÖTV breakdowns: the shared module's tables and the screen's tabs.
    f.Hesap.KDVToplamlariHazirla();
    f.Hesap.OTVToplamlariHazirla();
    // The rows are built by position, so the values below must keep the column order of the tables
    // they go into.
    std::vector<QList<Variant>> kdv, otv, oranlar, kdvSekme, otvSekme;
    for (const auto& r : f.Hesap.memKDVToplam)
        kdv.push_back({r.Oran, r.Matrah, r.Tutar, r.MatrahDoviz, r.TutarDoviz});
    for (const auto& r : f.Hesap.memOTVToplam)
        otv.push_back({r.Oran, r.Matrah, r.Tutar, r.MatrahDoviz, r.TutarDoviz});
    // One row per entry: the bases at 1, 8 and 18 percent, then their taxes, then the same six
    // values in foreign currency.
    for (const auto& r : f.Hesap.memKDVOranDagilimi)
        oranlar.push_back({r.Matrah1, r.Matrah8, r.Matrah18, r.KDV1, r.KDV8, r.KDV18, r.DovizMatrah1,
                           r.DovizMatrah8, r.DovizMatrah18, r.DovizKDV1, r.DovizKDV8, r.DovizKDV18});
    for (const auto& r : f.Hesap.memKDVDagilimi)
        kdvSekme.push_back({r.Oran, r.Matrah, r.KDV, r.Matrah_Doviz, r.KDV_Doviz});
    for (const auto& r : f.Hesap.memOTVDagilimi)
        otvSekme.push_back({r.Kod, r.Oran, r.Matrah, r.OTV, r.Matrah_Doviz, r.OTV_Doviz});
    // These tables are shared through Ortak and hold the document printed last, while the two sets
    // after them belong to this screen.
    Doldur(Ortak->Raporlar.memKDVToplam, kdv);
    Doldur(Ortak->Raporlar.memOTVToplam, otv);
    Doldur(Ortak->Raporlar.memKDVOranDagilimi, oranlar);
    TFaturaRaporKumeleri& kumeler = RaporKumeleri(&f);
    Doldur(kumeler.rpKDVDagilimi, kdvSekme);
    Doldur(kumeler.rpOTVDagilimi, otvSekme);
    const QString cari = f.Bas.aCariKodu_BH->EditText().trimmed();
    const QString teslim = f.Bas.aTeslimCariKodu->EditText().trimmed();
    const QString adres = f.Bas.aAdresKodu->EditText().trimmed();
    OrtakIslemler::TeslimCariBilgileriDoldur(cari, adres);
    OrtakIslemler::RaporIslemListesiAc(id);
    Ortak->Raporlar.RaporFirmaAc();
    // The delivery account, when given, supplies the account data of the report; the delivery
    // address above and the balance below stay with the document's own account.
    OrtakIslemler::RaporCariAc(teslim.isEmpty() ? cari : teslim);
    // On open account the previous balance is shown without this document; a paid one leaves the
    // balance as it was.
    Currency r, d, tl;
    // An index of 0 or below covers open account and an unchosen form. With a grand total of 1200,
    // open account passes 1200 on to the balance step, while a cash payment passes 0.
    if (f.Odeme.aOdemeSekli->ItemIndex() <= 0) f.Hesap.AltToplamOku(QStringLiteral("Genel Toplam"), r, d, tl);
    OrtakIslemler::RaporCariBakiyeDoldur(cari, f.Odeme.aOdemeSekli->ItemIndex() <= 0 ? tl : Currency(),
                                         f.Odeme.aOdemeSekli->ItemIndex() <= 0 ? d : Currency());
    // Set at the very end, so the print counts only once all report data has been prepared.
    f.fYazdirildi = true;
}

} // namespace FaturaEkrani
