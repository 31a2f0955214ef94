/*
 * Lists the movements of one account group, limited by a movement date range and a due date range,
 * in a grid grouped by account name, and feeds the same rows to the printout. The constructor
 * builds the criteria and columns and hangs the frame's commands on lambdas. A preparation first
 * clears the old rows and checks the ranges, then FrameKontrol1KomutHazirla computes the totals,
 * loads fSatirlar and fills the grid from it. The printout reads fSatirlar and fToplamlar, not the
 * grid, so a preparation has to come before printing.
 */
#include "modules/accounts/screens/Frame_CariGrupHareketleri.h"

#include "core/db/KitaplikFinans.h"
#include "core/db/RaporFonksiyonlari.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/common/DovizKurlari.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "platform/report/DataSets.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxTarihAraligi.h"
#include "ui/framework/cxGridUtils.h"

#include <QAction>
#include <QDate>
#include <QHash>
#include <algorithm>

using namespace CariRaporEkranlari;
using namespace MurvaExpress;

// The order of the steps matters: SutunlariKur has to fill the column members before grouping,
// captions and footer totals use them. The lambdas only run later, so they read the criteria and
// results as they are at that moment.
TCari_GrupHareketleri::TCari_GrupHareketleri(QWidget* Parent)
    : TCariRaporCercevesi(CariRaporlari::GrupHareketleriBasligi, CariRaporlari::GrupHareketleriRaporAdi,
                          TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent) {
    using T = TCari_GrupHareketleri;
    // The table is static and constexpr, so it holds member pointers instead of controls, and its
    // lambda captures nothing but receives the frame as e.
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aGrupKodu,
         .Grup = u"Grup Kodu",
         .Baslik = u"Grup Kodu",
         .Uzunluk = 30,
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 // Leaving the field checks a typed code among the gtCari groups and hands over
                 // the description control too. The captured reference is the frame itself, so no
                 // table data has to outlive the constructor.
                 e.aGrupKodu->OnExit = [&e](KodGirisi::TvxKodEdit*) {
                     KodGirisi::GrupKoduKontrolEt(e.aGrupKodu, e.aGrupKoduAciklama, gtCari, {});
                 };
                 e.aGrupKodu->Properties()->OnButtonClick = [&e](TcxCustomEdit*, int) {
                     KodGirisi::GrupKoduListedenSec(e.aGrupKodu, e.aGrupKoduAciklama, gtCari, {});
                 };
             }},
        {.Uye = &T::aGrupKoduAciklama, .Grup = u"Grup Kodu", .Degisince = fdYok},
        {.Uye = &T::aTarih, .Grup = u"Tarih Aralığı", .Varsayilan = tadCalisilanYil, .Degisince = fdYok},
        {.Uye = &T::aVade, .Grup = u"Vade Aralığı", .Varsayilan = tadTumKayitlar, .Degisince = fdYok},
    };
    FiltreBandiKur(*this, kKriterler);

    // Hidden columns still carry data: fTablo, fIslemID and fIslemKodu are what SatirAc reads to
    // open a row's document, so they must stay in the table. fIslemTipi shows the operation as
    // text while fIslemKodu keeps its number.
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fHesapKodu, {.Alan = "HesapKodu", .Baslik = u"Hesap Kodu", .Gorunur = false}},
        {&T::fTablo, {.Alan = "TabloKodu", .Baslik = u"Tablo Kodu", .Tur = "Integer", .Gorunur = false}},
        {&T::fHesapAdi, {.Alan = "HesapAdi", .Baslik = u"HESAP ADI"}},
        {&T::fTarih, {.Alan = "Tarih", .Baslik = u"TARİH", .Tur = "Date"}},
        {&T::fVade, {.Alan = "Vade", .Baslik = u"VADE"}},
        {&T::fBelgeNo, {.Alan = "BelgeNo", .Baslik = u"BELGE NO"}},
        {&T::fIslemTipi, {.Alan = "IslemTipi", .Baslik = u"İŞLEM TİPİ"}},
        {&T::fIslemID, {.Alan = "IslemID", .Baslik = u"Işlem ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fIslemKodu, {.Alan = "IslemKodu", .Baslik = u"İşlem Kodu", .Tur = "Integer", .Gorunur = false}},
        {&T::fStok, {.Alan = "StokKodu", .Baslik = u"STOK ADI"}},
        {&T::fAciklama, {.Alan = "Aciklama", .Baslik = u"AÇIKLAMA"}},
        {&T::fMiktar, {.Alan = "Miktar", .Baslik = u"MİKTAR", .Tur = "Float", .Bicim = ",0.####;-,0.####"}},
        {&T::fFiyat,
         {.Alan = "Fiyat",
          .Baslik = u"FİYAT",
          .Tur = "Float",
          .Gorunur = false,
          .Bicim = ",0.00##;-,0.00##"}},
        {&T::fFiyatDahil,
         {.Alan = "FiyatDahil",
          .Baslik = u"KDV DAHİL FİYAT",
          .Tur = "Float",
          .Gorunur = false,
          .Bicim = ",0.00##;-,0.00##"}},
        {&T::fKdv,
         {.Alan = "KDV", .Baslik = u"KDV", .Tur = "Currency", .Gorunur = false, .Bicim = ",0.00;-,0.00"}},
        {&T::fTutar,
         {.Alan = "Tutar", .Baslik = u"TUTAR", .Tur = "Currency", .Gorunur = false, .Bicim = ",0.00;-,0.00"}},
        {&T::fBorc,
         {.Alan = "Borc", .Baslik = u"BORÇ (İşlem Dövizi)", .Tur = "Currency", .Bicim = ",0.00;-,0.00"}},
        {&T::fAlacak,
         {.Alan = "Alacak", .Baslik = u"ALACAK (İşlem Dövizi)", .Tur = "Currency", .Bicim = ",0.00;-,0.00"}},
        {&T::fBakiye, {.Alan = "Bakiye", .Baslik = u"BAKİYE (İşlem Dövizi)"}},
        {&T::fDoviz, {.Alan = "DovizCinsi", .Baslik = u"DÖVİZ CİNSİ", .Tur = "Integer"}},
        {&T::fKur,
         {.Alan = "DovizKuru",
          .Baslik = u"DÖVİZ KURU",
          .Tur = "Float",
          .Gorunur = false,
          .Bicim = ",0.00000000"}},
    };
    SutunlariKur(*this, kSutunlar);
    fHesapAdi->SetGroupIndex(0);
    DovizCinsiSutunu(fDoviz);
    // The movements' ten special codes take their captions from the settings.
    static const TNumaraliSutunlar kOzelKodlar[] = {
        {{.Alan = "OzelKod%1", .Baslik = u"", .Gorunur = false}, 10},
        {{.Alan = "CariOzelKod%1", .Baslik = u"Cari Özel Kod %1", .Gorunur = false}, 4},
    };
    // The list follows the order of kOzelKodlar: positions 0 to 9 are OzelKod1 to OzelKod10,
    // positions 10 to 13 are CariOzelKod1 to CariOzelKod4. The two copies below split it at 10, so
    // a changed count in the table must be changed there and in the loops that fill these columns.
    const QList<TcxGridColumn*> ozel = NumaraliSutunlariKur(kOzelKodlar);
    std::copy(ozel.begin(), ozel.begin() + 10, fOzelKod);
    std::copy(ozel.begin() + 10, ozel.end(), fCariOzelKod);
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) {
        FrameKontrol1EkranAyarlariDegisti();
    };
    // Sets the captions once at the start, since the notification above only covers later changes.
    // It dereferences fOzelKod, so it has to follow the copies.
    FrameKontrol1EkranAyarlariDegisti();
    AltToplam(fBorc);
    AltToplam(fAlacak);
    AltToplam(fMiktar, skSum, QStringLiteral(",0.####;-,0.####"));

    // "Excel Aktar" (Diğer İşlemler): the grid to a spreadsheet, text, HTML or XML file.
    auto* aktar = new QAction(QStringLiteral("Excel Aktar"), this);
    aktar->setObjectName(QStringLiteral("Islem_ExcelAktar"));
    connect(aktar, &QAction::triggered, this, [this] { GridDisaAktar(Grid(), this); });
    addAction(aktar);
    YardimVideosuEylemi(this, CariRaporlari::GrupHareketleriBasligi);
    // Emptying both the grid and fSatirlar first means that a refused run leaves no old rows on
    // screen or for the printout. The due date range is checked only when the movement date range
    // passed.
    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) {
        Temizle();
        fSatirlar.clear();
        // Both ranges through the program's own check, which tells the user.
        if (!TarihAraliklari::TarihAraligiKontrol(aTarih->GetBaslangic(), aTarih->GetBitis()) ||
            !TarihAraliklari::TarihAraligiKontrol(aVade->GetBaslangic(), aVade->GetBitis()))
            Dur = true;
    };
    // Only the movement date range follows the working period; the due date range stays as the
    // user set it.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) { aTarih->CalismaDoneminiGuncelle(); };
    // The printout's rows: the dataset "CariHareketGrup" beside the variables.
    FrameKontrol1->OnRaporYazdir = [this](QObject*, TFrameRaporYazdirmaTuru) {
        // With no active report nothing is bound. RaporVerisi refreshes the row count on each
        // call, so the dataset is fetched here at print time and not kept from an earlier run.
        if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor())
            r->DataSetBagla(RaporVerisi(), QString());
    };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { FrameKontrol1KomutHazirla(); };
    SatirAc = [this] {
        const int id = Odaktaki(fIslemID).toInt();
        // Carried-forward rows have no document.
        if (id > 0)
            BelgeAcici::SatirBelgesiniAc(id, Odaktaki(fIslemKodu).toInt(), Grid(), Odaktaki(fTablo).toInt());
    };
    // Builds the printout's variables on each call: the ranges and the group come from the
    // criteria controls, the totals and the report currency from the last preparation.
    RaporDegiskenleri = [this] {
        // An open end prints as blank, so a range with only a start reads as the start followed by
        // " - ".
        auto metin = [](TDateTime t) {
            return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
        };
        auto b = [](Currency c) { return Variant(RaporFonksiyonlari::BakiyeFormatla(c.toDouble())); };
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("TarihAraligi"),
                 Variant(metin(aTarih->GetBaslangic()) + QStringLiteral(" - ") + metin(aTarih->GetBitis())));
        v.insert(QStringLiteral("VadeAraligi"),
                 Variant(metin(aVade->GetBaslangic()) + QStringLiteral(" - ") + metin(aVade->GetBitis())));
        // Description first, code in brackets: caption "Bayiler" with code "B1" gives "Bayiler
        // (B1)".
        v.insert(QStringLiteral("GrupAdi"), Variant(aGrupKoduAciklama->Caption() + QStringLiteral(" (") +
                                                    aGrupKodu->EditText().trimmed() + QStringLiteral(")")));
        v.insert(QStringLiteral("TLHesaplariBakiyeToplami"), b(fToplamlar.TLHesaplariBakiyeToplami));
        v.insert(QStringLiteral("DovizHesaplariBakiyeToplami"), b(fToplamlar.DovizHesaplariBakiyeToplami));
        // Without a rate for the day the report currency's amounts are left blank.
        const auto r = [&](Currency c) { return fToplamlar.RaporKuruYok ? Variant(QString()) : b(c); };
        v.insert(QStringLiteral("TLRaporDovizKarsiligi"), r(fToplamlar.TLHesaplariRaporKarsiligi));
        v.insert(QStringLiteral("DvizRaporDovizKarsiligi"), r(fToplamlar.DovizHesaplariRaporKarsiligi));
        v.insert(QStringLiteral("RaporDovizFarki"), r(fToplamlar.RaporDovizFarki));
        v.insert(QStringLiteral("RaporDovizAdi"), Variant(fRaporDovizAdi));
        // Fixed at four decimals, so a rate of 32.5 prints as "32.5000"; blank under the same
        // condition as the three amounts above.
        v.insert(QStringLiteral("RaporDovizKuru"),
                 Variant(fToplamlar.RaporKuruYok ? QString() : QString::number(fRaporDovizKuru, 'f', 4)));
        v.insert(QStringLiteral("RaporAdi"), Variant(CariRaporlari::GrupHareketleriYaziBasligi));
        return v;
    };
}

// The values are matched to the struct by position, so their order must follow its fields.
// Trimming makes a code of only spaces count as no group in the preparation.
CariRaporlari::TGrupHareketFiltresi TCari_GrupHareketleri::Filtre() const {
    return {aGrupKodu->EditText().trimmed(), aTarih->GetBaslangic(), aTarih->GetBitis(),
            aVade->GetBaslangic(), aVade->GetBitis()};
}

// Works on one copy of the criteria, so totals and rows are computed for the same group and
// ranges. Totals come first, then the rows, then the grid.
void TCari_GrupHareketleri::FrameKontrol1KomutHazirla() {
    const CariRaporlari::TGrupHareketFiltresi f = Filtre();
    if (f.GrupKodu.isEmpty()) {
        Uyari(CariRaporlari::GrupSecilmediMesaji);
        aGrupKodu->setFocus();
        return;
    }
    fb::Database& db = Veritabani();
    // The report currency's rate is taken for the last day of the range; when the range has no
    // end, 31 December of the current year is used.
    const TDateTime son =
        !f.Tarih2.isEmpty() ? f.Tarih2 : TDateTime::fromQDate(QDate(QDate::currentDate().year(), 12, 31));
    OrtakIslemler::TRaporDovizBilgisi rapor;
    OrtakIslemler::RaporDovizBilgisiAl(db, rapor, son.toQDate());
    fRaporDovizAdi = rapor.DovizAdi;
    fRaporDovizKuru = rapor.Kur.toDouble();
    // The lambda supplies the rate of a currency on a given day, using the system's rate type,
    // while the report currency's own rate is passed in ready. The result also tells through
    // RaporKuruYok whether the converted amounts can be printed.
    fToplamlar = CariRaporlari::GrupHesaplariniHazirla(
        db, f,
        [&db](int Doviz, TDateTime Tarih) {
            return OrtakIslemler::DovizKuruBul(db, DovizKoduMetni(Doviz), OrtakIslemler::SistemKurCinsi(),
                                               Tarih.toQDate());
        },
        rapor.Kur.toDouble(), fBakiyeler);
    fSatirlar = CariRaporlari::GrupHareketleriniDoldur(db, f);
    // One cache per special code position, because the same code can stand for different groups in
    // positions 1 to 4. A code that is not found is stored with an empty name, so it too is read
    // only once: 500 rows sharing one code cost a single read.
    QHash<QString, QString> adlar[4];
    const auto ozelKodAdi = [&adlar](int i, const QString& Kod) {
        if (Kod.trimmed().isEmpty()) return QString();
        auto it = adlar[i].find(Kod);
        if (it == adlar[i].end()) {
            // The group type is gtCariOzelKod1 plus the position, which relies on the four types
            // having consecutive values.
            Kitaplik::TGrupKaydi g;
            it = adlar[i].insert(
                Kod, Kitaplik::GrupKaydiOku(Variant(Kod), 1, TGrupTuru(int(gtCariOzelKod1) + i), g)
                         ? g.GrupAdi
                         : QString());
        }
        return *it;
    };
    Grid()->BeginUpdate();
    // Clearing again here keeps rows from doubling if this method runs without the start hook. It
    // sits inside the update block so the grid is refreshed once, at EndUpdate.
    Temizle();
    for (const auto& s : fSatirlar) {
        const int r = SatirEkle();
        Yaz(r, fHesapKodu, Variant(s.HesapKodu));
        Yaz(r, fTablo, Variant(s.TabloKodu));
        Yaz(r, fHesapAdi, Variant(s.HesapAdi));
        Yaz(r, fTarih, Variant(s.Tarih));
        Yaz(r, fVade, Variant(s.Vade));
        Yaz(r, fBelgeNo, Variant(s.BelgeNo));
        Yaz(r, fIslemTipi, Variant(IslemKoduMetni(TIslemKodlari(s.IslemTipi))));
        Yaz(r, fIslemID, Variant(s.IslemID));
        Yaz(r, fIslemKodu, Variant(s.IslemTipi));
        Yaz(r, fStok, Variant(s.StokKodu));
        Yaz(r, fAciklama, Variant(s.Aciklama));
        // Zero quantities, prices and amounts leave their cells empty. The balance, currency and
        // rate below are written whatever their value.
        if (s.Miktar != 0) Yaz(r, fMiktar, Variant(s.Miktar));
        if (s.Fiyat != 0) Yaz(r, fFiyat, Variant(s.Fiyat));
        if (s.FiyatDahil != 0) Yaz(r, fFiyatDahil, Variant(s.FiyatDahil));
        if (s.KDV != Currency()) Yaz(r, fKdv, Variant(s.KDV));
        if (s.Tutar != Currency()) Yaz(r, fTutar, Variant(s.Tutar));
        if (s.Borc != Currency()) Yaz(r, fBorc, Variant(s.Borc));
        if (s.Alacak != Currency()) Yaz(r, fAlacak, Variant(s.Alacak));
        Yaz(r, fBakiye, Variant(s.Bakiye));
        Yaz(r, fDoviz, Variant(s.DovizCinsi));
        Yaz(r, fKur, Variant(s.DovizKuru));
        for (int i = 0; i < 10; ++i)
            Yaz(r, fOzelKod[i], Variant(s.OzelKod[i]));
        // The account's special codes shown by their group's name.
        for (int i = 0; i < 4; ++i)
            Yaz(r, fCariOzelKod[i], Variant(ozelKodAdi(i, s.CariOzelKod[i])));
    }
    Grid()->EndUpdate();
    // Expanding and fitting come after the rows are in, since the account groups and the widths
    // depend on them.
    Grid()->FullExpand();
    Grid()->ApplyBestFit();
}

void TCari_GrupHareketleri::FrameKontrol1EkranAyarlariDegisti() {
    // Settings 1-4 and 89-94 name the ten special codes of the movements.
    static constexpr int kAyarlar[10] = {1, 2, 3, 4, 89, 90, 91, 92, 93, 94};
    // For i = 4 setting 89 is read and names OzelKod5; if it is empty the caption becomes "İşlem
    // Özel Kod (5)". The Variant is declared inside the loop so that one setting's value cannot
    // carry over to the next column.
    for (int i = 0; i < 10; ++i) {
        Variant v;
        ProgramAyarlari::AyarDegeriOku(uint8_t(kAyarlar[i]), v);
        fOzelKod[i]->SetCaption(v.isNullOrEmpty() ? QStringLiteral("İşlem Özel Kod (%1)").arg(i + 1)
                                                  : v.toString());
    }
}

// Creates the dataset on the first call and reuses it afterwards. The frame keeps ownership;
// callers get a plain pointer that is valid only while the frame lives.
report::UserDataSet* TCari_GrupHareketleri::RaporVerisi() {
    // These names must match the comparisons in OnGetValue: a field added only here would come out
    // empty.
    static const QStringList kAlanlar = {
        QStringLiteral("RecId"),     QStringLiteral("HesapAdi"), QStringLiteral("Tarih"),
        QStringLiteral("Vade"),      QStringLiteral("BelgeNo"),  QStringLiteral("IslemTipi"),
        QStringLiteral("IslemID"),   QStringLiteral("StokKodu"), QStringLiteral("Aciklama"),
        QStringLiteral("Miktar"),    QStringLiteral("Fiyat"),    QStringLiteral("FiyatDahil"),
        QStringLiteral("KDV"),       QStringLiteral("Tutar"),    QStringLiteral("Borc"),
        QStringLiteral("Alacak"),    QStringLiteral("Bakiye"),   QStringLiteral("DovizCinsi"),
        QStringLiteral("DovizKuru"), QStringLiteral("OzelKod1"), QStringLiteral("OzelKod2"),
        QStringLiteral("OzelKod3"),  QStringLiteral("OzelKod4"), QStringLiteral("OzelKod5"),
        QStringLiteral("OzelKod6"),  QStringLiteral("OzelKod7"), QStringLiteral("OzelKod8"),
        QStringLiteral("OzelKod9"),  QStringLiteral("OzelKod10")};
    if (!fRaporVerisi) {
        fRaporVerisi = std::make_unique<report::UserDataSet>();
        fRaporVerisi->Name = fRaporVerisi->UserName = CariRaporlari::GrupHareketleriVeriSeti;
        fRaporVerisi->Fields = kAlanlar;
        fRaporVerisi->RangeEnd = report::reCount;
        // Reads fSatirlar at the moment of the call, so a new preparation needs no new dataset. A
        // row number outside the list gives an empty value.
        fRaporVerisi->OnGetValue = [this](const QString& Alan, int No) -> QVariant {
            if (No < 0 || No >= int(fSatirlar.size())) return {};
            const CariRaporlari::TGrupHareketSatiri& s = fSatirlar[size_t(No)];
            // Zero amounts and numbers become empty values, so the printout leaves them blank as
            // the grid does.
            auto para = [](Currency c) { return c == Currency() ? QVariant() : QVariant(c.toDouble()); };
            auto sayi = [](double d) { return d == 0 ? QVariant() : QVariant(d); };
            if (Alan == QLatin1String("RecId")) return No + 1;
            if (Alan == QLatin1String("HesapAdi")) return s.HesapAdi;
            if (Alan == QLatin1String("Tarih")) return s.Tarih.isEmpty() ? QVariant() : s.Tarih.toQDateTime();
            if (Alan == QLatin1String("Vade")) return s.Vade;
            if (Alan == QLatin1String("BelgeNo")) return s.BelgeNo;
            // The printout receives the numeric operation code here, while the grid column of the
            // same name holds its text.
            if (Alan == QLatin1String("IslemTipi")) return s.IslemTipi;
            if (Alan == QLatin1String("IslemID")) return s.IslemID;
            if (Alan == QLatin1String("StokKodu")) return s.StokKodu;
            if (Alan == QLatin1String("Aciklama")) return s.Aciklama;
            if (Alan == QLatin1String("Miktar")) return sayi(s.Miktar);
            if (Alan == QLatin1String("Fiyat")) return sayi(s.Fiyat);
            if (Alan == QLatin1String("FiyatDahil")) return sayi(s.FiyatDahil);
            if (Alan == QLatin1String("KDV")) return para(s.KDV);
            if (Alan == QLatin1String("Tutar")) return para(s.Tutar);
            if (Alan == QLatin1String("Borc")) return para(s.Borc);
            if (Alan == QLatin1String("Alacak")) return para(s.Alacak);
            if (Alan == QLatin1String("Bakiye")) return s.Bakiye;
            if (Alan == QLatin1String("DovizCinsi")) return s.DovizCinsi;
            if (Alan == QLatin1String("DovizKuru")) return s.DovizKuru;
            if (Alan.startsWith(QLatin1String("OzelKod"))) {
                // The digits after the seven letters of "OzelKod" give the index: "OzelKod10"
                // becomes 10 - 1 = 9. A suffix that is not a number converts to 0, giving -1 and
                // so an empty value.
                const int i = Alan.mid(7).toInt() - 1;
                return i >= 0 && i < 10 ? QVariant(s.OzelKod[i]) : QVariant();
            }
            return {};
        };
    }
    // Stands outside the creation block because the number of rows changes with each preparation,
    // and RangeEnd is set to stop at this count.
    fRaporVerisi->RangeEndCount = int(fSatirlar.size());
    return fRaporVerisi.get();
}

// Defined here, where DataSets.h makes report::UserDataSet a complete type, which destroying
// fRaporVerisi requires.
TCari_GrupHareketleri::~TCari_GrupHareketleri() = default;
