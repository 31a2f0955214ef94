/*
 * Supplies the account statement's rows to the report engine and draws a built-in design for them.
 * The data set answers the engine's questions through two callbacks: whether the rows have ended,
 * and what a field holds at a row. RaporuHazirla ties the parts together: it draws the design if
 * the report has no page, binds the data set to the data band and passes on the variables. The
 * rows and the account titles are filled in from outside, in the data set's public members.
 */
#include "modules/accounts/screens/CariEkstreRaporu.h"

#include "platform/report/ExprFormat.h"
#include "platform/report/ReportObjects.h"
#include "ui/framework/FrxCxReport.h"

namespace CariEkstreRaporu {

namespace {

// The position of a name here is its case number in Deger: "Borc" is at 8 and "BakiyeTutari" at
// 36. A name inserted in the middle shifts all the later cases, so a new field belongs at the end,
// with a case of its own. The same list is what the data set announces as its fields.
const QStringList kAlanlar = {"IslemID",
                              "Tarih",
                              "IslemTurKodu",
                              "IslemTurAdi",
                              "CariUnvani",
                              "Vadesi",
                              "BelgeNo",
                              "Aciklama",
                              "Borc",
                              "Alacak",
                              "BorcBakiye",
                              "AlacakBakiye",
                              "DovizKuru",
                              "BorcDoviz",
                              "AlacakDoviz",
                              "BorcBakiyeDoviz",
                              "AlacakBakiyeDoviz",
                              "DovizCinsi",
                              "OrjinalBelge",
                              "OzelKod",
                              "OzelKod1Adi",
                              "OzelKod2",
                              "OzelKod2Adi",
                              "OzelKod3",
                              "OzelKod3Adi",
                              "OzelKod4",
                              "OzelKod4Adi",
                              "Entegre",
                              "Bakiye",
                              "BakiyeDoviz",
                              "OzelTarih1",
                              "OzelTarih2",
                              "OzelTarih3",
                              "OzelTutar1",
                              "OzelTutar2",
                              "OzelTutar3",
                              "BakiyeTutari"};

// An empty date becomes an invalid QVariant, so the report gets no value instead of a date nobody
// entered.
QVariant Tarih(TDateTime t) {
    return t.isEmpty() ? QVariant() : QVariant(t.toQDate());
}
// The report receives amounts as plain doubles, no longer as Currency.
QVariant Para(Currency c) {
    return c.toDouble();
}

// Adds a text at the top edge of the band; callers that need another height set Top on the
// returned object. With Sayi the text is treated as a number and zeros are hidden, which callers
// undo for balances, where a zero is information.
report::TextView* Metin(report::Band* Bant, const QString& Ad, const QString& Metin_, double Sol,
                        double Genislik, bool Sayi = false) {
    auto* t = report::addText(Bant, Ad, Metin_, Sol, 0, Genislik);
    if (Sayi) report::asNumber(t)->HideZeros = true;
    return t;
}

} // namespace

TCariHareketlerVeriSeti::TCariHareketlerVeriSeti(QObject* parent) : report::UserDataSet(parent) {
    Name = QStringLiteral("memHareketRapor");
    UserName = CariEkstresi::RaporVeriSetiAdi;
    Fields = kAlanlar;
    // RecNo counts from 0: with three rows the end is reached at RecNo 3, and without rows at
    // once. Satirlar is read at each call, so rows assigned after construction are seen.
    OnCheckEOF = [this] { return RecNo >= int(Satirlar.size()); };
    OnGetValue = [this](const QString& Alan, int Satir) { return Deger(Alan, Satir); };
}

QVariant TCariHareketlerVeriSeti::Deger(const QString& Alan, int Satir) const {
    // A row outside the list gives an empty value, so the index below stays in range, also when
    // there are no rows.
    if (Satir < 0 || Satir >= int(Satirlar.size())) return {};
    const CariEkstresi::TRaporSatiri& r = Satirlar[size_t(Satir)];
    const CariEkstresi::TEkstreSatiri& s = r.Satir;
    // The lookup is by exact name, upper and lower case included. An unknown name gives -1,
    // matches no case and ends at the empty value after the switch.
    switch (kAlanlar.indexOf(Alan)) {
    case 0:
        // A row flagged Devir has no transaction number to show, so the field stays empty instead
        // of showing a number.
        return s.Devir ? QVariant() : QVariant(s.IslemID);
    case 1:
        return Tarih(s.Tarih);
    case 2:
        return s.IslemTurKodu;
    case 3:
        return s.IslemTurAdi;
    case 4:
        // The code is both the key and the fallback, so an account missing from CariUnvanlari
        // prints its code.
        return CariUnvanlari.value(s.CariKod, s.CariKod);
    case 5:
        return Tarih(s.Vadesi);
    case 6:
        return s.BelgeNo;
    case 7:
        return s.Aciklama;
    case 8:
        return Para(s.Borc);
    case 9:
        return Para(s.Alacak);
    case 10:
        return Para(s.BorcBakiye);
    case 11:
        return Para(s.AlacakBakiye);
    case 12:
        return s.DovizKuru;
    case 13:
        return Para(s.BorcDoviz);
    case 14:
        return Para(s.AlacakDoviz);
    case 15:
        return Para(s.BorcBakiyeDoviz);
    case 16:
        return Para(s.AlacakBakiyeDoviz);
    case 17:
        return r.DovizCinsiMetni;
    case 18:
        return s.OrjinalBelge;
    case 19:
    case 20:
        return s.OzelKod[0];
    case 21:
    case 22:
        return s.OzelKod[1];
    case 23:
    case 24:
        return s.OzelKod[2];
    case 25:
    case 26:
        return s.OzelKod[3];
    case 27:
        return s.Entegre;
    case 28:
        // Taken from the report row r as it stands, unlike "BakiyeTutari" (case 36), which
        // converts the balance of the inner statement row s to a number. The built-in design
        // prints the latter.
        return r.Bakiye;
    case 29:
        return r.BakiyeDoviz;
    case 30:
    case 31:
    case 32:
        // Subtracting the index of the first name turns the field into an array slot: "OzelTarih2"
        // is at 31 and reads slot 1. The amounts below do the same from 33.
        return Tarih(s.OzelTarih[kAlanlar.indexOf(Alan) - 30]);
    case 33:
    case 34:
    case 35:
        return s.OzelTutar[kAlanlar.indexOf(Alan) - 33];
    case 36:
        return Para(s.Bakiye);
    }
    return {};
}

void VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor) {
    // A page is added without looking for existing ones; RaporuHazirla makes that check, so a
    // direct call on a report with pages would add a second design to it.
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    const QString v = CariEkstresi::RaporVeriSetiAdi;
    // Builds the expression for a field of the data set: for Borc the result is the data set's
    // name followed by ."Borc", all in square brackets.
    const auto alan = [&v](const char* Ad) {
        return u'[' + v + QStringLiteral(".\"") + QLatin1String(Ad) + QStringLiteral("\"]");
    };
    report::Band* baslik = p->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    baslik->Height = 30;
    // The five title lines stand 6 apart, from 0 to 24, and fill the band's height of 30.
    Metin(baslik, QStringLiteral("mFirma"), QStringLiteral("[FirmaUnvani]"), 0, 190)->Top = 0;
    Metin(baslik, QStringLiteral("mBaslik"), QStringLiteral("[RaporAdi]"), 0, 190)->Top = 6;
    Metin(baslik, QStringLiteral("mCari"), QStringLiteral("[Cari_Kodu] [Cari_Unvani]"), 0, 190)->Top = 12;
    Metin(baslik, QStringLiteral("mAdres"), QStringLiteral("[Cari_Adres]"), 0, 190)->Top = 18;
    Metin(baslik, QStringLiteral("mAralik"), QStringLiteral("Tarih Aralığı: [TarihAraligi]"), 0, 190)->Top =
        24;
    report::Band* sutun = p->addBand(report::BandKind::PageHeader, QStringLiteral("PageHeader1"));
    sutun->Height = 6;
    // Each column starts one unit after the end of the one before it: 0 + 22 gives 23, 23 + 26
    // gives 50, and the last ends at 168 + 22 = 190. The data band repeats these positions and
    // widths, so a column must be changed in both places.
    Metin(sutun, QStringLiteral("hTarih"), QStringLiteral("Tarih"), 0, 22);
    Metin(sutun, QStringLiteral("hTur"), QStringLiteral("İşlem"), 23, 26);
    Metin(sutun, QStringLiteral("hBelge"), QStringLiteral("Belge No"), 50, 25);
    Metin(sutun, QStringLiteral("hAciklama"), QStringLiteral("Açıklama"), 76, 45);
    Metin(sutun, QStringLiteral("hBorc"), QStringLiteral("Borç"), 122, 22);
    Metin(sutun, QStringLiteral("hAlacak"), QStringLiteral("Alacak"), 145, 22);
    Metin(sutun, QStringLiteral("hBakiye"), QStringLiteral("Bakiye"), 168, 22);
    report::Band* veri = p->addBand(report::BandKind::MasterData, QStringLiteral("MasterData1"));
    veri->DataSetName = v;
    veri->Height = 5;
    auto* tarih = Metin(veri, QStringLiteral("dTarih"), alan("Tarih"), 0, 22);
    tarih->Format.Kind = report::FormatKind::DateTime;
    tarih->Format.FormatStr = QStringLiteral("dd.mm.yyyy");
    Metin(veri, QStringLiteral("dTur"), alan("IslemTurAdi"), 23, 26);
    Metin(veri, QStringLiteral("dBelge"), alan("BelgeNo"), 50, 25);
    Metin(veri, QStringLiteral("dAciklama"), alan("Aciklama"), 76, 45);
    Metin(veri, QStringLiteral("dBorc"), alan("Borc"), 122, 22, true);
    Metin(veri, QStringLiteral("dAlacak"), alan("Alacak"), 145, 22, true);
    // A running balance of zero is printed, while zero debit and credit cells stay blank.
    Metin(veri, QStringLiteral("dBakiye"), alan("BakiyeTutari"), 168, 22, true)->HideZeros = false;
    report::Band* ozet = p->addBand(report::BandKind::ReportSummary, QStringLiteral("ReportSummary1"));
    ozet->Height = 24;
    // The totals row under the amount columns, then the closing balance and its valuation.
    Metin(ozet, QStringLiteral("sToplamEtiket"), QStringLiteral("Toplam"), 76, 45)->Top = 1;
    // The names in the summary refer to no data set: the totals are not added up here but expected
    // among the variables that RaporuHazirla hands over.
    Metin(ozet, QStringLiteral("sToplamBorc"), QStringLiteral("[ToplamBorc]"), 122, 22, true)->Top = 1;
    Metin(ozet, QStringLiteral("sToplamAlacak"), QStringLiteral("[ToplamAlacak]"), 145, 22, true)->Top = 1;
    Metin(ozet, QStringLiteral("sBakiyeEtiket"), QStringLiteral("Bakiye (TL):"), 122, 45)->Top = 7;
    auto* bakiye = Metin(ozet, QStringLiteral("sBakiye"), QStringLiteral("[TLBakiye]"), 168, 22, true);
    bakiye->Top = 7;
    bakiye->HideZeros = false;
    Metin(ozet, QStringLiteral("sKur"),
          QStringLiteral("Değerleme Kuru: [DegerlemeKuru] ([DegerlemeKurTarihi])"), 0, 190)
        ->Top = 13;
    Metin(ozet, QStringLiteral("sOlmasiGerekenEtiket"), QStringLiteral("Olması Gereken TL Bakiye:"), 0, 52)
        ->Top = 18;
    auto* olmasi = Metin(ozet, QStringLiteral("sOlmasiGereken"), QStringLiteral("[OlmasiGerekenTLBakiye]"),
                         53, 30, true);
    olmasi->Top = 18;
    olmasi->HideZeros = false;
    Metin(ozet, QStringLiteral("sKurFarkiEtiket"), QStringLiteral("Kur Farkı:"), 88, 20)->Top = 18;
    auto* fark = Metin(ozet, QStringLiteral("sKurFarki"), QStringLiteral("[KurFarki]"), 109, 30, true);
    fark->Top = 18;
    fark->HideZeros = false;
}

void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor, TCariHareketlerVeriSeti& Veri,
                   const QMap<QString, Variant>& Degiskenler) {
    // The design has to come first, because the next line binds the rows to a band by its name. A
    // report that already has a page keeps its own design.
    if (Rapor.pageCount() == 0) VarsayilanTasarim(Rapor);
    Rapor.DataSetBagla(&Veri, QStringLiteral("MasterData1"));
    // The map's keys become the variable names, so they must be spelled as the design writes them
    // in brackets, such as TLBakiye.
    for (auto i = Degiskenler.cbegin(); i != Degiskenler.cend(); ++i)
        Rapor.Degisken(i.key(), i.value());
}

} // namespace CariEkstreRaporu
