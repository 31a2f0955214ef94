/*
 * Turns the filter band into one condition record, has the account balances computed from it and
 * lists them in the grid, then makes reconciliation letters from chosen rows. The constructor
 * describes filters and columns as tables, builds the controls from them and connects the
 * commands. Hazirla refills fSatirlar and the grid together, and the letter methods later use a
 * grid record number as an index into fSatirlar, so the two must keep the same order. Printing and
 * mailing share the same row selection, record builder and letter description. The preview's mail
 * recipients are set again whenever the list's report variables are filled.
 */
#include "modules/reports/screens/Frame_Cari_HesapBakiyeler.h"

#include "core/db/KayitIslemleriArayuzu.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/SabitKodListeleri.h"
#include "modules/reports/screens/AcilisHazirligi.h"
#include "modules/reports/screens/CariEkstresi.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "modules/reports/screens/MektupGonderimi.h"
#include "platform/report/DataSets.h"
#include "platform/report/ReportObjects.h"
#include "platform/types/FormatSettings.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/KumSaatiKapsami.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>

using namespace CariRaporEkranlari;
using HesapBakiyeleri::TMektupSatiri;
using RaporCercevesi::TutarHucresi;

namespace {

// Named both by the letter description and by the built-in layout's field expressions; the two
// must agree for the layout to find its fields.
const QString kVeriSeti = QStringLiteral("Mutabakat Mektubu");

// The letters dated Tarih: their data set "Mutabakat Mektubu" one record an account; the two
// balance fields are left empty.
MektupGonderimi::TMektupTuru MektupTuru(const QString& Tarih) {
    // The order of Alanlar is a contract with Kayit, which supplies values by position, not by
    // name. The date is no field of the record: it travels as the report variable Tarih, which the
    // built-in layout prints as [Tarih].
    return {
        .Baslik = QStringLiteral("Mutabakat Mektubu"),
        .VeriAdi = QStringLiteral("memMutabakatMektubu"),
        .VeriSeti = kVeriSeti,
        .Alanlar = {"UNVANI", "MUHASEBE_YETKILISI", "ALACAKBAKIYE", "BORCBAKIYE", "BAKIYETIPI", "BAKIYETL",
                    "BAKIYEDOVIZ", "BAKIYECARIDOVIZ", "DOVIZCINSI", "BAKIYEMETNI"},
        .Tasarla = [](FrxCxReport::TfrxcxReport& Rapor) { BakiyeMektubuRaporu::VarsayilanTasarim(Rapor); },
        .Degiskenler = {{QStringLiteral("Tarih"), Variant(Tarih)}}};
}

// Values stand in the order of Alanlar in MektupTuru, so a field added or moved there must be
// added or moved here too. The two empty QVariants hold the places of ALACAKBAKIYE and BORCBAKIYE;
// without them BAKIYETIPI would land in the third field and the rest would shift with it. The
// three amounts leave their own type here and enter the report as doubles.
QVariantList Kayit(const TMektupSatiri& m) {
    return {m.UNVANI,
            m.MUHASEBE_YETKILISI,
            QVariant(),
            QVariant(),
            m.BAKIYETIPI,
            m.BAKIYETL.toDouble(),
            m.BAKIYEDOVIZ.toDouble(),
            m.BAKIYECARIDOVIZ.toDouble(),
            m.DOVIZCINSI,
            m.BAKIYEMETNI};
}

} // namespace

namespace BakiyeMektubuRaporu {

// Reached through the Tasarla callback of MektupTuru. The body of the letter comes ready-made in
// BAKIYEMETNI, so the layout only places it under the date, the title, the authorised person and
// the heading.
void VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor) {
    const auto alan = [](const char* Ad) { return report::fieldText(kVeriSeti, QLatin1String(Ad)); };
    MektupGonderimi::VarsayilanTasarim(Rapor, kVeriSeti,
                                       {{"mTarih", QStringLiteral("[Tarih]"), 0, 6},
                                        {"mUnvan", alan("UNVANI"), 10, 6},
                                        {"mYetkili", alan("MUHASEBE_YETKILISI"), 16, 6},
                                        {"mBaslik", QStringLiteral("MUTABAKAT MEKTUBU"), 28, 6},
                                        {"mMetin", alan("BAKIYEMETNI"), 38, 20}},
                                       60);
}

} // namespace BakiyeMektubuRaporu

// The order of the steps matters. The filter members are null until FiltreBandiKur has run, and
// the column members have no initial value at all until SutunlariKur has run, so whatever connects
// to a filter or passes a column on must come after the matching call.
TCari_HesapBakiyeler::TCari_HesapBakiyeler(QWidget* Parent)
    : TCariRaporCercevesi(QStringLiteral("BORÇ / ALACAK BAKİYE RAPORU"),
                          QStringLiteral("Cari Hesap Hareketleri"),
                          TFrameKomutlari{fkHazirla, fkYazdir, fkDetaylar, fkBul, fkDigerIslemler}, Parent) {
    setObjectName(QStringLiteral("TCari_HesapBakiyeler"));
    using T = TCari_HesapBakiyeler;
    // Entries hold member pointers instead of controls, so one static table can serve any
    // instance; for the same reason the lambdas capture nothing and get the frame as e. Debit and
    // credit balances start ticked, the other two boxes do not.
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aCariKodu,
         .Grup = u"Cari Hesap",
         .Baslik = u"Cari Hesap",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.CariSecimiBagla(e.aCariKodu, e.aUnvan); }},
        {.Uye = &T::aUnvan, .Grup = u"Cari Hesap", .Degisince = fdYok},
        {.Uye = &T::aBakiyeTarihi,
         .Grup = u"Seçenekler",
         .Baslik = u"Bakiye Tarihi",
         .Hazirla = [](T& e) { e.aBakiyeTarihi->SetDate(TDateTime::fromQDate(QDate::currentDate())); }},
        {.Uye = &T::aDurum,
         .Grup = u"Seçenekler",
         .Baslik = u"Cari Durum",
         .Hazirla =
             [](T& e) {
                 // Kosullar passes on the item data as Pasif, not the caption: F stands for
                 // accounts in use and T for unused ones, as the value answers whether the account
                 // is passive. The caption goes to the report variable Durum.
                 e.aDurum->addItem(QStringLiteral("Tümü"), QString());
                 e.aDurum->addItem(QStringLiteral("Aktif Hesaplar"), QStringLiteral("F"));
                 e.aDurum->addItem(QStringLiteral("Kullanılmayan Hesaplar"), QStringLiteral("T"));
             }},
        {.Uye = &T::aBorcBakiyesi,
         .Grup = u"Bakiye Seçenekleri",
         .Baslik = u"Borç Bakiyeliler",
         .Varsayilan = 1},
        {.Uye = &T::aAlacakBakiyesi,
         .Grup = u"Bakiye Seçenekleri",
         .Baslik = u"Alacak Bakiyeliler",
         .Varsayilan = 1},
        {.Uye = &T::aBakiyesizler, .Grup = u"Bakiye Seçenekleri", .Baslik = u"Bakiyesizler"},
        {.Uye = &T::aIslemGormemis, .Grup = u"Bakiye Seçenekleri", .Baslik = u"İşlem Görmemiş"},
    };
    FiltreBandiKur(*this, kKriterler);
    // Accounts without movements exclude the three balance choices. Ticking the box clears and
    // locks them; unticking unlocks them but does not bring back the earlier ticks. From the
    // starting state of debit and credit on, ticking and unticking it once leaves all four boxes
    // off.
    connect(aIslemGormemis, &QCheckBox::toggled, this, [this](bool Secili) {
        for (QCheckBox* c : {aBorcBakiyesi, aAlacakBakiyesi, aBakiyesizler}) {
            if (Secili) c->setChecked(false);
            c->setEnabled(!Secili);
        }
    });

    using S = MurvaExpress::TUyeSutunu<T>;
    // The sections are for positive, negative and zero amounts, in that order. 1234.5 gets a
    // thousands separator and two decimals, while zero has a section of its own and is not shown
    // as 0.00.
    static constexpr const char* kPara = ",0.00;-,0.00;''";
// Keeps type and format identical across the money columns; an entry states just its member,
// field, title and visibility.
#define KV_PARA(uye, alan, baslik, gorunur)                                                                  \
    {                                                                                                        \
        &T::uye, {                                                                                           \
            .Alan = alan, .Baslik = baslik, .Tur = "Currency", .Gorunur = gorunur, .Bicim = kPara            \
        }                                                                                                    \
    }
    // The amounts come in three parallel sets: ORJINAL_ fields, unprefixed fields with local
    // (YEREL) titles, and DOVIZ_ fields. The first set is shown at the start except for its net
    // balance; the other two sets start hidden. The footer of UNVANI counts the rows.
    static constexpr S kSutunlar[] = {
        {&T::fSn, {.Alan = "SiraNo", .Baslik = u"Sn.", .Gorunur = false}},
        {&T::fKodu, {.Alan = "KODU", .Baslik = u"KODU"}},
        {&T::fUnvani, {.Alan = "UNVANI", .Baslik = u"UNVANI", .Toplam = skCount, .ToplamBicimi = "# Adet"}},
        {&T::fHesapTipi, {.Alan = "HESAP_TIPI", .Baslik = u"HESAP TİPİ"}},
        {&T::fDoviz, {.Alan = "DOVIZ_CINSI", .Baslik = u"DÖVİZ CİNSİ"}},
        KV_PARA(fBorcT, "ORJINAL_BORC_TOPLAMI", u"BORÇ TOPLAMI", true),
        KV_PARA(fAlacakT, "ORJINAL_ALACAK_TOPLAMI", u"ALACAK TOPLAMI", true),
        KV_PARA(fBorcB, "ORJINAL_BORC_BAKIYE", u"BORÇ BAKİYE", true),
        KV_PARA(fAlacakB, "ORJINAL_ALACAK_BAKIYE", u"ALACAK BAKİYE", true),
        KV_PARA(fBakiye, "ORJINAL_BAKIYE", u"BAKİYE", false),
        {&T::fTipi, {.Alan = "BAKIYE_TIPI", .Baslik = u"BT"}},
        KV_PARA(fYBorcT, "BORC_TOPLAMI", u"YEREL BORÇ TOPLAMI", false),
        KV_PARA(fYAlacakT, "ALACAK_TOPLAMI", u"YEREL ALACAK TOPLAMI", false),
        KV_PARA(fYBorcB, "BORC_BAKIYE", u"YEREL BORÇ BAKIYE", false),
        KV_PARA(fYAlacakB, "ALACAK_BAKIYE", u"YEREL ALACAK BAKİYE", false),
        KV_PARA(fYBakiye, "YEREL_BAKIYE", u"YEREL BAKİYE", false),
        KV_PARA(fDBorcT, "DOVIZ_BORC_TOPLAMI", u"DÖVİZ BORÇ TOPLAMI", false),
        KV_PARA(fDAlacakT, "DOVIZ_ALACAK_TOPLAMI", u"DÖVİZ ALACAK TOPLAMI", false),
        KV_PARA(fDBorcB, "DOVIZ_BORC_BAKIYE", u"DÖVİZ BORÇ BAKİYE", false),
        KV_PARA(fDAlacakB, "DOVIZ_ALACAK_BAKIYE", u"DÖVİZ ALACAK BAKİYE", false),
        KV_PARA(fDBakiye, "DOVIZ_BAKIYE", u"DÖVİZ BAKİYE", false),
    };
#undef KV_PARA
    SutunlariKur(*this, kSutunlar);
    // Just the four amount columns visible at the start are passed here; the net balance and the
    // two hidden sets are not.
    for (TcxGridColumn* c : {fBorcT, fAlacakT, fBorcB, fAlacakB})
        AltToplam(c);
    // Lets several accounts be marked for one run of letters; MektupSatirlari walks this
    // selection.
    Grid()->SetMultiSelect(true);
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // fKodu is passed as it stands at this moment, so the columns must already exist.
    CariEkstresi::Bagla(*this, fKodu);
    // Runs when the variables are asked for, so it reads the filters as they are then. The keys
    // BakiyeTarihi and Durum are repeated in the ListeBaskisi::Bagla call below and must be
    // spelled the same there.
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("Durum"), Variant(aDurum->currentText()));
        v.insert(QStringLiteral("BakiyeTarihi"), Variant(TarihMetni()));
        v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("CARİ HESAP BAKİYE LİSTESİ")));
        return v;
    };
    ListeBaskisi::Bagla(*this, {{QStringLiteral("Bakiye Tarihi"), QStringLiteral("BakiyeTarihi")},
                                {QStringLiteral("Hesap Durumu"), QStringLiteral("Durum")}});
    // The list mailed from the preview goes to the typed account only, to no one without one.
    const auto degiskenler = FrameKontrol1->OnRaporDegiskenleriniDoldur;
    // The handler present so far is copied first and called first, so the recipients are added to
    // its work instead of replacing it. This must stay after ListeBaskisi::Bagla, to wrap whatever
    // handler is in place by then.
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this, degiskenler](QObject* Gonderen) {
        if (degiskenler) degiskenler(Gonderen);
        PostaAlicilariniAyarla();
    };
    const QString diger = QStringLiteral("Diğer İşlemler");
    actMutabakat = MurvaExpress::OzelKomut(this, "actMutabakat", QStringLiteral("Mutabakat Mektubu"),
                                           QStringLiteral("Alt+M"), diger, [this] { MutabakatYazdir(); });
    actMutabakatGonder = MurvaExpress::OzelKomut(this, "actMutabakatGonder",
                                                 QStringLiteral("Mutabakat Mektubunu E-Posta ile Gönder"),
                                                 QString(), diger, [this] { MutabakatGonder(); });
    YardimVideosuEylemi(this, FrameKontrol1->Baslik)
        ->setProperty("Category", QStringLiteral("Diğer İşlemler"));
    // Kept at the end, when the prepare command, the filters and the columns are in place.
    RaporAcilisi::AcilistaHazirla(FrameKontrol1);
}

// Clears the recipients before looking at the code. With no code typed, or one that cannot be
// read, the list therefore stays empty instead of keeping the previous account's recipients.
void TCari_HesapBakiyeler::PostaAlicilariniAyarla() const {
    MurvaDB::KayitIslemleriArayuzu().OnizlemePostaAlicilariniAyarla({});
    const QString kod = aCariKodu->EditText().trimmed();
    Kitaplik::TCariKaydi k;
    if (!kod.isEmpty() && Kitaplik::CariKaydiOku(kod, 0, k)) Kitaplik::CariPostaAlicilariniAyarla(k);
}

// Copies the controls into a plain record, so the computation needs no access to the screen. The
// working year comes from the session, not from the filter band.
HesapBakiyeleri::TKosullar TCari_HesapBakiyeler::Kosullar() const {
    HesapBakiyeleri::TKosullar k;
    k.CariKodu = aCariKodu->EditText().trimmed();
    k.Pasif = aDurum->currentData().toString();
    k.Tarih = aBakiyeTarihi->Date();
    k.CalismaYili = Kitaplik::Oturum().FirmaYili.CalismaYili;
    k.Borc = aBorcBakiyesi->isChecked();
    k.Alacak = aAlacakBakiyesi->isChecked();
    k.Bakiyesiz = aBakiyesizler->isChecked();
    k.IslemGormemis = aIslemGormemis->isChecked();
    return k;
}

// An empty date gives an empty text instead of being formatted as if it were a real day.
QString TCari_HesapBakiyeler::TarihMetni() const {
    const TDateTime t = aBakiyeTarihi->Date();
    return t.isEmpty() ? QString() : SysUtils::DateToStr(t);
}

// The options are checked before anything is changed: after the warning, the previous list and
// fSatirlar are still there and still match.
void TCari_HesapBakiyeler::Hazirla() {
    const HesapBakiyeleri::TKosullar k = Kosullar();
    if (!HesapBakiyeleri::SecenekVar(k)) {
        Uyari(HesapBakiyeleri::SecenekUyarisi);
        return;
    }
    // Bound to the scope, so it covers both the computation and the filling of the grid. It needs
    // a name: an unnamed temporary would end on this very line.
    const MurvaExpress::TKumSaatiKapsami kumSaati(QStringLiteral("Liste Hazırlanıyor"));
    fSatirlar = HesapBakiyeleri::Hazirla(Veritabani(), k);
    // r is the grid record being written and s its source row; MektupSatirlari later goes back
    // from record to row by the same number.
    SatirlariDoldur(fSatirlar, fSn, [this](int r, const HesapBakiyeleri::TSatir& s) {
        Yaz(r, fKodu, Variant(s.KODU));
        Yaz(r, fUnvani, Variant(s.UNVANI));
        // Declared per row, so a type without a text cannot inherit the previous row's.
        QString tip;
        SabitKodListeleri::HesapTipiMetni(s.HESAP_TIPI, tip);
        Yaz(r, fHesapTipi, Variant(tip));
        Yaz(r, fDoviz, Variant(DovizKoduMetni(s.DOVIZ_CINSI)));
        // An account without movements keeps its code, title, type and currency, but its amount
        // cells are left unwritten instead of being filled with zeros.
        if (!s.Hareketli) return;
        Yaz(r, fBorcT, TutarHucresi(s.ORJINAL_BORC_TOPLAMI));
        Yaz(r, fAlacakT, TutarHucresi(s.ORJINAL_ALACAK_TOPLAMI));
        Yaz(r, fBorcB, TutarHucresi(s.ORJINAL_BORC_BAKIYE));
        Yaz(r, fAlacakB, TutarHucresi(s.ORJINAL_ALACAK_BAKIYE));
        Yaz(r, fBakiye, TutarHucresi(s.ORJINAL_BAKIYE));
        Yaz(r, fTipi, Variant(s.BAKIYE_TIPI));
        Yaz(r, fYBorcT, TutarHucresi(s.BORC_TOPLAMI));
        Yaz(r, fYAlacakT, TutarHucresi(s.ALACAK_TOPLAMI));
        Yaz(r, fYBorcB, TutarHucresi(s.BORC_BAKIYE));
        Yaz(r, fYAlacakB, TutarHucresi(s.ALACAK_BAKIYE));
        Yaz(r, fYBakiye, TutarHucresi(s.YEREL_BAKIYE));
        Yaz(r, fDBorcT, TutarHucresi(s.DOVIZ_BORC_TOPLAMI));
        Yaz(r, fDAlacakT, TutarHucresi(s.DOVIZ_ALACAK_TOPLAMI));
        Yaz(r, fDBorcB, TutarHucresi(s.DOVIZ_BORC_BAKIYE));
        Yaz(r, fDAlacakB, TutarHucresi(s.DOVIZ_ALACAK_BAKIYE));
        Yaz(r, fDBakiye, TutarHucresi(s.DOVIZ_BAKIYE));
    });
}

QStringList TCari_HesapBakiyeler::Kodlar() const {
    QStringList r;
    for (const auto& s : fSatirlar)
        r << s.KODU;
    return r;
}

// With three rows listed, selecting records 0 and 2 gives two letters; selecting none with the
// focus on record 1 gives one; with neither selection nor focus the result is empty.
std::vector<TMektupSatiri> TCari_HesapBakiyeler::MektupSatirlari() const {
    std::vector<TMektupSatiri> r;
    TcxGridTableView* g = Grid();
    QList<int> kayitlar;
    for (int i = 0; i < g->SelectedRecordCount(); ++i)
        kayitlar << g->SelectedRecordIndex(i);
    // The focused row is just a fallback: once something is selected, a focused row outside the
    // selection gets no letter.
    if (kayitlar.isEmpty() && OdaktakiSatir() >= 0) kayitlar << OdaktakiSatir();
    // Record numbers outside fSatirlar are skipped. The size is cast to int so that the comparison
    // stays signed.
    for (int k : kayitlar)
        if (k >= 0 && k < int(fSatirlar.size()))
            r.push_back(HesapBakiyeleri::MektupSatiri(fSatirlar[size_t(k)], TarihMetni()));
    return r;
}

// An empty selection is not stopped here; Yazdir then receives an empty record list.
void TCari_HesapBakiyeler::MutabakatYazdir() {
    std::vector<QVariantList> kayitlar;
    for (const TMektupSatiri& m : MektupSatirlari())
        kayitlar.push_back(Kayit(m));
    MektupGonderimi::Yazdir(MektupTuru(aBakiyeTarihi->Text()), std::move(kayitlar));
}

// Both lists are filled in the same pass, so hesaplar[i] and kayitlar[i] belong to the same
// account; skipping an entry in one of them would pair a letter with the wrong account. The result
// is whatever Gonder returns.
int TCari_HesapBakiyeler::MutabakatGonder() {
    std::vector<MektupGonderimi::THesap> hesaplar;
    std::vector<QVariantList> kayitlar;
    for (const TMektupSatiri& m : MektupSatirlari()) {
        hesaplar.push_back({m.KODU, m.UNVANI});
        kayitlar.push_back(Kayit(m));
    }
    return MektupGonderimi::Gonder(MektupTuru(aBakiyeTarihi->Text()), hesaplar, kayitlar);
}
