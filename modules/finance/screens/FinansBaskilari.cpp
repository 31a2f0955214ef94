/*
 * Builds the two finance prints and ties them to a screen's print command. The design functions
 * lay out one page, with a title band from Baslik and a table from Tablo whose columns follow the
 * field lists. A screen copies its rows into a TTabloVeriSeti, and RaporuHazirla joins design,
 * rows and variables in the report. BaskiyiBagla stores the callback that prepares the report when
 * the user prints. The totals are variables handed in with the others and are not added up here,
 * so they have to agree with the rows.
 */
#include "modules/finance/screens/FinansBaskilari.h"

#include "platform/report/ReportObjects.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/MurvaFrames.h"

namespace FinansBaskilari {

namespace {

report::TextView* Metin(report::Band* Bant, const QString& Ad, const QString& Yazi, double Sol, double Ust,
                        double Genislik, bool Sayi = false) {
    auto* t = report::addText(Bant, Ad, Yazi, Sol, Ust, Genislik);
    return Sayi ? report::asMoney(t) : t;
}

QString Alan(const QString& Tablo, const QString& Ad) {
    return report::fieldText(Tablo, Ad);
}

// In points; the column headers use one point less, 7.
constexpr double kTabloPuntosu = 8;

struct TSutun {
    const char16_t* Baslik;
    double Genislik;
    bool Sayi;
    bool SifirGoster = false; // an amount of 0 prints as 0,00 (else it stays empty)
};

// The column headers on every page, one line per record, and the totals under the amount columns.
void Tablo(report::ReportPage* Sayfa, const QString& Tablo, const QStringList& Alanlar,
           std::initializer_list<TSutun> Sutunlar, const QHash<QString, QString>& Toplamlar) {
    report::Band* ust = Sayfa->addBand(report::BandKind::PageHeader, QStringLiteral("PageHeader1"));
    ust->Height = 7;
    report::Band* veri = Sayfa->addBand(report::BandKind::MasterData, QStringLiteral("MasterData1"));
    veri->DataSetName = Tablo;
    veri->Height = 5;
    report::Band* ozet = Sayfa->addBand(report::BandKind::ReportSummary, QStringLiteral("ReportSummary1"));
    ozet->Height = 8;
    double sol = 0;
    int i = 0;
    for (const TSutun& s : Sutunlar) {
        // Fields and columns are matched by position alone, so Alanlar needs at least as many
        // entries as Sutunlar and the same order; a swapped pair would print values under the
        // wrong header.
        const QString alan = Alanlar[i++];
        auto* b = Metin(ust, QStringLiteral("h") + alan, QString::fromUtf16(s.Baslik), sol, 1, s.Genislik);
        b->Font.setBold(true);
        b->Font.setPointSizeF(kTabloPuntosu - 1);
        if (s.Sayi) b->Alignment = Qt::AlignRight | Qt::AlignTop;
        auto* d = Metin(veri, QStringLiteral("d") + alan, Alan(Tablo, alan), sol, 0, s.Genislik, s.Sayi);
        // Text columns never hide anything here. Among amounts, a zero FAIZ stays blank, while
        // KALAN_BORC has SifirGoster set and prints its zero.
        d->HideZeros = s.Sayi && !s.SifirGoster;
        d->Font.setPointSizeF(kTabloPuntosu);
        if (Toplamlar.contains(alan)) {
            // The map turns a field into the variable that holds its total: FAIZ gives the text
            // [ToplamFaiz], which the report replaces. A field missing from the map gets no total.
            auto* t = Metin(ozet, QStringLiteral("t") + alan, u'[' + Toplamlar.value(alan) + u']', sol, 2,
                            s.Genislik, true);
            t->Font.setBold(true);
            t->Font.setPointSizeF(kTabloPuntosu);
        }
        // One unit of space follows each column. The loan plan's nine widths add up to 182, and
        // the 8 gaps between them make 190, the width of the title; a wider column has to be paid
        // for by another.
        sol += s.Genislik + 1;
    }
    // The label covers 0 to 30, so the first totalled column must start further right. It starts
    // at 50 in the loan plan and at 139 in the cash valuation.
    auto* etiket = Metin(ozet, QStringLiteral("tEtiket"), QStringLiteral("TOPLAM"), 0, 2, 30);
    etiket->Font.setBold(true);
    etiket->Font.setPointSizeF(kTabloPuntosu);
}

report::Band* Baslik(report::ReportPage* Sayfa, double Yukseklik) {
    report::Band* b = Sayfa->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    b->Height = Yukseklik;
    auto* ad = Metin(b, QStringLiteral("mRaporAdi"), QStringLiteral("[RaporAdi]"), 0, 0, 190);
    ad->Font.setBold(true);
    ad->Font.setPointSizeF(12);
    ad->Height = 7;
    ad->Alignment = Qt::AlignHCenter | Qt::AlignTop;
    return b;
}

} // namespace

TTabloVeriSeti::TTabloVeriSeti(const QString& Ad, const QStringList& Alanlar, QObject* parent)
    : report::UserDataSet(parent) {
    // "Kredi Odeme Plani" becomes memKrediOdemePlani. The copy is needed because remove changes
    // the string in place and Ad is constant.
    Name = QStringLiteral("mem") + QString(Ad).remove(u' ');
    UserName = Ad;
    Fields = Alanlar;
    // Both handlers look at Satirlar when the report calls them, so rows may be filled in after
    // construction. With no rows the end is reached at once, as 0 >= 0.
    OnCheckEOF = [this] { return RecNo >= int(Satirlar.size()); };
    OnGetValue = [this](const QString& Alan, int Satir) -> QVariant {
        const int i = Fields.indexOf(Alan);
        if (Satir < 0 || Satir >= int(Satirlar.size()) || i < 0) return {};
        // A row shorter than the field list gives an empty value for the fields it lacks, the same
        // answer as an unknown field or a row out of range.
        return Satirlar[size_t(Satir)].value(i);
    };
}

const QStringList& KrediPlaniAlanlari() {
    // This order is shared by the column list in KrediPlaniTasarimi and the values of each row; a
    // change has to be made in all of them.
    static const QStringList a{"TAKSIT_NO", "ODEME_TARIHI", "TAKSIT_TUTARI", "ANA_PARA", "FAIZ",
                               "KKDF",      "BSMV",         "KALAN_BORC",    "DURUM"};
    return a;
}

void KrediPlaniTasarimi(FrxCxReport::TfrxcxReport& Rapor) {
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    report::Band* b = Baslik(p, 46);
    const auto satir = [&](const char* Ad, const QString& Yazi, double Sol, double Ust, double Genislik) {
        Metin(b, QLatin1String(Ad), Yazi, Sol, Ust, Genislik);
    };
    satir("mKrediTuru", QStringLiteral("Kredi Türü : [KrediTuru]"), 0, 9, 95);
    satir("mKullanim", QStringLiteral("Kullanıldığı Tarih : [KullanimTarihi]"), 95, 9, 95);
    satir("mTutar", QStringLiteral("Kredi Tutarı : [KrediTutari]"), 0, 15, 95);
    satir("mFaiz", QStringLiteral("Faiz Oranı (Aylık) : [FaizOrani]"), 95, 15, 95);
    satir("mTaksit", QStringLiteral("Taksit Sayısı : [TaksitSayisi]"), 0, 21, 95);
    satir("mVergi", QStringLiteral("KKDF Oranı : [KKDFOrani]   BSMV Oranı : [BSMVOrani]"), 95, 21, 95);
    satir("mMevduat", QStringLiteral("Mevduat Hesabı : [MevduatHesapKodu] [MevduatHesapAdi]"), 0, 27, 190);
    satir("mKredi", QStringLiteral("Kredi Hesabı : [KrediHesapKodu] [KrediHesapAdi]"), 0, 33, 190);
    satir("mDoviz",
          QStringLiteral(
              "Para Birimi : [OrjinalBelge]   Belge Dövizi : [DovizCinsi] [DovizKuru]   Rapor Döviz : "
              "[RaporDovizCinsi] [RaporDovizKuru]"),
          0, 39, 190);
    satir("mAciklama", QStringLiteral("[Aciklama]"), 0, 45, 190);
    // The last line starts at 45, so the band is made taller than the 46 first given to Baslik.
    b->Height = 52;
    Tablo(p, KrediPlaniTablosu, KrediPlaniAlanlari(),
          {{u"TAKSİT NO", 16, false},
           {u"ÖDEME TARİHİ", 32, false},
           {u"TAKSİT TUTARI", 22, true},
           {u"ANA PARA", 22, true},
           {u"FAİZ", 19, true},
           {u"KKDF", 17, true},
           {u"BSMV", 15, true},
           {u"KALAN BORÇ", 22, true, true},
           {u"DURUM", 17, false}},
          {{QStringLiteral("TAKSIT_TUTARI"), QStringLiteral("ToplamTaksit")},
           {QStringLiteral("ANA_PARA"), QStringLiteral("ToplamAnaPara")},
           {QStringLiteral("FAIZ"), QStringLiteral("ToplamFaiz")},
           {QStringLiteral("KKDF"), QStringLiteral("ToplamKKDF")},
           {QStringLiteral("BSMV"), QStringLiteral("ToplamBSMV")}});
}

const QStringList& KasaDegerlemeAlanlari() {
    static const QStringList a{"KASA_KODU",    "KASAADI",         "DOVIZ_CINSI",    "BAKIYE",
                               "BAKIYE_DOVIZ", "KUR_FARKI_GELIR", "KUR_FARKI_GIDER"};
    return a;
}

void KasaDegerlemeTasarimi(FrxCxReport::TfrxcxReport& Rapor) {
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    report::Band* b = Baslik(p, 34);
    Metin(b, QStringLiteral("mTarih"), QStringLiteral("Tarih : [IslemTarihi]"), 0, 9, 95);
    Metin(b, QStringLiteral("mBelgeNo"), QStringLiteral("Belge No : [BelgeNo]"), 95, 9, 95);
    Metin(b, QStringLiteral("mDoviz"), QStringLiteral("Döviz Cinsi : [DovizCinsi]"), 0, 15, 95);
    Metin(b, QStringLiteral("mKur"), QStringLiteral("Değerleme Kuru : [DovizKuru]"), 95, 15, 95);
    Metin(b, QStringLiteral("mGider"), QStringLiteral("Gider Hesabı : [GiderKodu] [GiderAdi]"), 0, 21, 190);
    Metin(b, QStringLiteral("mGelir"), QStringLiteral("Gelir Hesabı : [GelirKodu] [GelirAdi]"), 0, 27, 190);
    Tablo(p, KasaDegerlemeTablosu, KasaDegerlemeAlanlari(),
          {{u"Kasa Kodu", 22, false},
           {u"Kasa Adı", 46, false},
           {u"Döviz Cinsi", 18, false},
           {u"Bakiye", 24, true, true},
           {u"Bakiye Döviz", 24, true, true},
           {u"Kur Farkı Geliri", 24, true},
           {u"Kur Farkı Gideri", 24, true}},
          {{QStringLiteral("KUR_FARKI_GELIR"), QStringLiteral("ToplamKurFarkiGeliri")},
           {QStringLiteral("KUR_FARKI_GIDER"), QStringLiteral("ToplamKurFarkiGideri")}});
}

void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor, TTabloVeriSeti& Veri,
                   void (*Tasarim)(FrxCxReport::TfrxcxReport&), const QMap<QString, Variant>& Degiskenler) {
    // A report that already has pages keeps its design. The design has to come before the binding,
    // because Tasarim creates the MasterData1 band named in the next line.
    if (Rapor.pageCount() == 0) Tasarim(Rapor);
    Rapor.DataSetBagla(&Veri, QStringLiteral("MasterData1"));
    for (auto it = Degiskenler.constBegin(); it != Degiskenler.constEnd(); ++it)
        Rapor.Degisken(it.key(), it.value());
}

void BaskiyiBagla(TFrameKontrol& Kontrol, std::function<void(FrxCxReport::TfrxcxReport&)> Hazirla,
                  const QString& Dosya, const QString& Baslik) {
    Kontrol.YazdirmaAyarlari.OtomatikYazdir = false;
    Kontrol.YazdirmaAyarlari.OtomatikGonder = false;
    // The command runs long after this function has returned, so the callback and both texts are
    // held by value; references to the parameters would dangle.
    Kontrol.OnKomutYazdir = [Hazirla = std::move(Hazirla), Dosya, Baslik](QObject*) {
        FrxPreview::RaporYazdir(
            [Hazirla] {
                // The report is looked up when printing asks for it, and without an active one
                // nothing is prepared.
                if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor()) Hazirla(*r);
            },
            FrxPreview::rptProgram, Dosya, Baslik, nullptr, nullptr, fryYazdir);
    };
}

} // namespace FinansBaskilari
