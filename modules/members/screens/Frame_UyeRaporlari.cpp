/*
 * Builds the member reports (movements, accruals and receipts, unpaid dues, courses, business
 * book) and the form that accrues dues for many members at once. A report constructor sets up its
 * columns and, where it has one, a filter band, and hangs lambdas on the command bar, the row
 * opening and the report variables. From there Hazirla turns the editors into a criteria struct,
 * has a query function read the rows and writes them into the grid. The tables at the top tie
 * editors to criteria fields, and the screens find their editors again by position in those
 * tables.
 */
#include "modules/members/screens/Frame_UyeRaporlari.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/members/AidatListeleri.h"
#include "modules/members/OdenmemisAidatlar.h"
#include "modules/members/TopluTahakkuk.h"
#include "modules/members/UyeDefterleri.h"
#include "modules/members/screens/Form_UyeHesapPlani.h"
#include "modules/members/screens/Frame_UyeAidatBelgesi.h"
#include "modules/members/screens/UyeDetayDiyaloglari.h"
#include "platform/types/FormatFloat.h"
#include "platform/ui/Editors.h"
#include "platform/ui/PivotGrid.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <iterator>

using namespace UyeEkranlari;

namespace {

// Joins the two dates with a double space for the report headings. Both editors are read when it
// is called, so the text follows what the band holds at that moment.
QString TarihAraligi(MurvaExpress::TvxDateEdit* a, MurvaExpress::TvxDateEdit* b) {
    return Donusumler::TarihMetni(a->Date()) + QStringLiteral("  ") + Donusumler::TarihMetni(b->Date());
}

// Makes the editor for the member rows, which name it in Olustur. The screens fetch the widget
// back with FiltreEditoru<TUyeAlani>, so the type made here and that template argument have to
// stay the same.
QWidget* UyeAlaniOlustur(QWidget* Sahip) {
    return new TUyeAlani(Sahip);
}

// The movements' band: the member, the document dates and the due dates.
using THareketFiltresi = MurvaExpress::TFiltreSatiri<AidatBelgeleri::THareketSuzgeci>;
// The order is fixed by the constructor, which takes the editors out by index 0 to 4; a row put in
// the middle moves every later index. Two captions occur twice, so only Ad tells the document
// dates from the due dates. The date rows point at the criteria field they fill. The member row
// points at none, and Hazirla works out UyeNo itself.
constexpr THareketFiltresi kHareketFiltreleri[] = {
    {.Editor = MurvaExpress::aeButon,
     .Grup = u"ÜYE HESABI",
     .Baslik = u"Tc Kimlik :",
     .Olustur = UyeAlaniOlustur},
    {.Editor = MurvaExpress::aeTarih,
     .Grup = u"TARİH ARALIĞI",
     .Baslik = u"Başlangıç",
     .Ad = "aBaslangic",
     .Baslangic = &AidatBelgeleri::THareketSuzgeci::Baslangic},
    {.Editor = MurvaExpress::aeTarih,
     .Grup = u"TARİH ARALIĞI",
     .Baslik = u"Bitiş",
     .Ad = "aBitis",
     .Bitis = &AidatBelgeleri::THareketSuzgeci::Bitis},
    {.Editor = MurvaExpress::aeTarih,
     .Grup = u"VADE ARALIĞI",
     .Baslik = u"Başlangıç",
     .Ad = "aVadeBaslangic",
     .Baslangic = &AidatBelgeleri::THareketSuzgeci::VadeBaslangic},
    {.Editor = MurvaExpress::aeTarih,
     .Grup = u"VADE ARALIĞI",
     .Baslik = u"Bitiş",
     .Ad = "aVadeBitis",
     .Bitis = &AidatBelgeleri::THareketSuzgeci::VadeBitis},
};

// The accrual and receipt lists' band: the member and the dates; the receipts' numbers too.
using TAidatFiltresi = MurvaExpress::TFiltreSatiri<AidatListeleri::TListeSuzgeci>;
// Serves both the accrual and the receipt list, and TUyeAidatListesi takes the editors out by
// index 0 to 2. As in the movements' band, the member row has no target field, so UyeNo is set by
// hand in Hazirla.
constexpr TAidatFiltresi kAidatFiltreleri[] = {
    {.Editor = MurvaExpress::aeButon,
     .Grup = u"Üye Hesabı",
     .Baslik = u"T.C. Kimlik :",
     .Olustur = UyeAlaniOlustur},
    {.Editor = MurvaExpress::aeTarih,
     .Grup = u"Tarih Aralığı",
     .Baslik = u"Başlangıç",
     .Ad = "aBaslangic",
     .Baslangic = &AidatListeleri::TListeSuzgeci::Baslangic},
    {.Editor = MurvaExpress::aeTarih,
     .Grup = u"Tarih Aralığı",
     .Baslik = u"Bitiş",
     .Ad = "aBitis",
     .Bitis = &AidatListeleri::TListeSuzgeci::Bitis},
};
// Kept apart from the common rows because only the receipt list adds it to its band. Neither row
// names a criteria field, so Hazirla copies the two texts itself; passing this table to Doldur
// would have nothing to point at.
constexpr TAidatFiltresi kMakbuzFiltreleri[] = {
    {.Editor = MurvaExpress::aeMetin,
     .Grup = u"Makbuz No Aralığı",
     .Baslik = u"İlk Makbuz No :",
     .Ad = "aIlkMakbuzNo"},
    {.Editor = MurvaExpress::aeMetin,
     .Grup = u"Makbuz No Aralığı",
     .Baslik = u"Son Makbuz No :",
     .Ad = "aSonMakbuzNo"},
};

// The business book's band: the period, the account and the kind (the kinds' values the screen's).
using TDefterFiltresi = MurvaExpress::TFiltreSatiri<UyeDefterleri::TDefterSuzgeci>;
// Two rows carry no target field. The kind is read from the combo's item data in Hazirla, and the
// check box is no part of the book's criteria at all: it goes straight to the trial balance.
// Indexes 0 to 4 are used by the constructor.
constexpr TDefterFiltresi kDefterFiltreleri[] = {
    {.Editor = MurvaExpress::aeTarih,
     .Grup = u"DÖNEM",
     .Baslik = u"Başlangıç",
     .Ad = "aBaslangic",
     .Baslangic = &UyeDefterleri::TDefterSuzgeci::Baslangic},
    {.Editor = MurvaExpress::aeTarih,
     .Grup = u"DÖNEM",
     .Baslik = u"Bitiş",
     .Ad = "aBitis",
     .Bitis = &UyeDefterleri::TDefterSuzgeci::Bitis},
    {.Editor = MurvaExpress::aeMetin,
     .Grup = u"HESAP",
     .Baslik = u"Hesap Kodu",
     .Ad = "aHesapKodu",
     .Metin = &UyeDefterleri::TDefterSuzgeci::HesapKodu},
    {.Editor = MurvaExpress::aeSecim, .Grup = u"HESAP", .Baslik = u"İşlem Türü", .Ad = "aIslemTuru"},
    {.Editor = MurvaExpress::aeOnay,
     .Grup = u"HESAP",
     .Baslik = u"İşlem Görmemiş Hesaplar",
     .Ad = "aIslemGormemis"},
};

} // namespace

// ---- movements ----------------------------------------------------------------------------------

TUye_Hareketler::TUye_Hareketler(QWidget* Parent)
    : TUyeCercevesi(QStringLiteral("ÜYE HESAP HAREKETLERİ"), QStringLiteral("Üye Hesap Hareketleri"),
                    TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent) {
    setObjectName(QStringLiteral("Uye_Hareketler"));
    // The band has to stand before any FiltreEditoru call, since those calls look up the widgets
    // it has just made. The handlers further down use the same five pointers.
    FiltreBandiKur(std::span<const THareketFiltresi>(kHareketFiltreleri));
    fUye = FiltreEditoru<TUyeAlani>(kHareketFiltreleri[0]);
    aBaslangic = FiltreEditoru<MurvaExpress::TvxDateEdit>(kHareketFiltreleri[1]);
    aBitis = FiltreEditoru<MurvaExpress::TvxDateEdit>(kHareketFiltreleri[2]);
    aVadeBaslangic = FiltreEditoru<MurvaExpress::TvxDateEdit>(kHareketFiltreleri[3]);
    aVadeBitis = FiltreEditoru<MurvaExpress::TvxDateEdit>(kHareketFiltreleri[4]);
    // Pairs each column field of the screen with its description, and SutunlariKur sets the fields
    // from it. The entries are member pointers, not addresses, so one static table serves any
    // instance. The two hidden columns are not decoration: opening a row reads the movement's id
    // and kind from them.
    static const MurvaExpress::TUyeSutunu<TUye_Hareketler> kSutunlar[] = {
        {&TUye_Hareketler::fIslemID,
         {.Alan = "ISLEM_ID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false}},
        {&TUye_Hareketler::fIslemKodu,
         {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Tür Kodu", .Tur = "Integer", .Gorunur = false}},
        {&TUye_Hareketler::fTarih, {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "Date"}},
        {&TUye_Hareketler::fTur, {.Alan = "ISLEM_TUR_ADI", .Baslik = u"İşlem Tür Adı", .Tur = "String"}},
        {&TUye_Hareketler::fVade, {.Alan = "VADE", .Baslik = u"Vadesi", .Tur = "Date", .Gorunur = false}},
        {&TUye_Hareketler::fBelge, {.Alan = "BELGE_NO", .Baslik = u"Belge No", .Tur = "String"}},
        {&TUye_Hareketler::fAciklama, {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Tur = "String"}},
        {&TUye_Hareketler::fBorc,
         {.Alan = "BORC", .Baslik = u"Borç", .Tur = "Currency", .Bicim = kParaBicimi}},
        {&TUye_Hareketler::fAlacak,
         {.Alan = "ALACAK", .Baslik = u"Alacak", .Tur = "Currency", .Bicim = kParaBicimi}},
        {&TUye_Hareketler::fBorcBakiye,
         {.Alan = "BORC_BAKIYE", .Baslik = u"Borç Bakiyesi", .Tur = "Currency", .Bicim = kParaBicimi}},
        {&TUye_Hareketler::fAlacakBakiye,
         {.Alan = "ALACAK_BAKIYE", .Baslik = u"Alacak Bakiyesi", .Tur = "Currency", .Bicim = kParaBicimi}},
    };
    SutunlariKur(*this, kSutunlar);
    Grid()->AddFooterSummary(fBorc, skSum, ParaBicimi);
    Grid()->AddFooterSummary(fAlacak, skSum, ParaBicimi);
    // Runs ahead of the listing and can call it off through Dur. The question is put only when the
    // member field is blank, because the && stops at a filled one. On "no" the cursor goes to the
    // member field and Dur keeps the listing from starting; on "yes" the listing runs for no
    // particular member.
    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) {
        if (fUye->aTcKimlik()->text().trimmed().isEmpty() &&
            !Kitaplik::Sor(QStringLiteral("Üye Hesabı seçmeden devam etmek istediğinize emin misiniz ?"),
                           QStringLiteral("Uyarı"))) {
            MurvaExpress::GuvenliOdaklan(fUye->aTcKimlik());
            Dur = true;
        }
    };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // A movement may be of different kinds, so the document to open is found from the pair of id
    // and kind code in the focused row, both held in hidden columns.
    SatirAc = [this] { UyeBelgesiniAc(Odaktaki(fIslemID).toInt(), Odaktaki(fIslemKodu).toInt()); };
    // Captures the screen and not the values, so the dates and the member's name are those in the
    // editors when the report asks for them. A name changed after listing therefore shows in the
    // heading although the rows are still the earlier ones.
    RaporDegiskenleri = [this] {
        return QMap<QString, Variant>{
            {QStringLiteral("TarihAraligi"), Variant(TarihAraligi(aBaslangic, aBitis))},
            {QStringLiteral("VadeAraligi"), Variant(TarihAraligi(aVadeBaslangic, aVadeBitis))},
            {QStringLiteral("UyeAdiSoyadi"), Variant(fUye->Uye().AdiSoyadi())},
            {QStringLiteral("RaporAdi"), Variant(QStringLiteral("ÜYE HESAP HAREKETLERİ"))}};
    };
}

// Turns the band into criteria, then refills the grid from the movements that match. Without a
// database it leaves the grid as it is.
void TUye_Hareketler::Hazirla() {
    if (!Veritabani()) return;
    AidatBelgeleri::THareketSuzgeci f;
    // Three cases give three numbers. A blank field gives 0, a text that found member 25 gives 25,
    // and a text that found nobody is turned into -1 by the next line. The -1 keeps an unmatched
    // text apart from a blank field, which stands for going on without a member.
    f.UyeNo = fUye->aTcKimlik()->text().trimmed().isEmpty() ? 0 : fUye->Uye().UyeNo;
    if (!fUye->aTcKimlik()->text().trimmed().isEmpty() && !fUye->Uye().Bulundu()) f.UyeNo = -1;
    Bant().Doldur(std::span<const THareketFiltresi>(kHareketFiltreleri), f);
    // Temizle and the row loop sit between BeginUpdate and EndUpdate so that the refill counts as
    // one change of the grid; the two calls must stay paired.
    Grid()->BeginUpdate();
    Temizle();
    for (const AidatBelgeleri::THareket& h : AidatBelgeleri::Hareketler(*Veritabani(), f)) {
        const int r = SatirEkle();
        // The columns are handed over by position, so this list has to keep the order HareketYaz
        // expects. The two balance columns are not among them and are written below.
        HareketYaz(*this, r, {fIslemID, fIslemKodu, fTarih, fTur, fVade, fBelge, fAciklama, fBorc, fAlacak},
                   h);
        // One signed balance is split over two columns. A balance of 150 goes to BORC_BAKIYE as
        // 150; one of -40 goes to ALACAK_BAKIYE as 40, its sign turned by subtracting from zero.
        // At exactly zero neither line writes, and both cells stay as SatirEkle left them.
        if (h.Bakiye > Currency()) Yaz(r, fBorcBakiye, Variant(h.Bakiye));
        if (h.Bakiye < Currency()) Yaz(r, fAlacakBakiye, Variant(Currency() - h.Bakiye));
    }
    Grid()->EndUpdate();
}

// ---- accrual and receipt lists ------------------------------------------------------------------

TUyeAidatListesi::TUyeAidatListesi(int IslemKodu, QWidget* Parent)
    : TUyeCercevesi(IslemKodu == 60 ? QStringLiteral("ALINDI BELGELERI")
                                    : QStringLiteral("TAHAKKUKLAR LİSTESİ"),
                    IslemKodu == 60 ? QStringLiteral("Üye Alindi Belgeleri Listesi")
                                    : QStringLiteral("Üye Tahakkuklar Listesi"),
                    TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent),
      fIslemKodu(IslemKodu) {
    // One class stands for two lists, told apart by the code: 60 makes it the receipts, and the
    // title, object name and query of any other value are those of the accruals. The object name
    // differs too, so the two screens can be told apart by name.
    setObjectName(IslemKodu == 60 ? QStringLiteral("Uye_Tahsilat_Liste")
                                  : QStringLiteral("Uye_Tahakkuk_Liste"));
    FiltreBandiKur(std::span<const TAidatFiltresi>(kAidatFiltreleri));
    fUye = FiltreEditoru<TUyeAlani>(kAidatFiltreleri[0]);
    aBaslangic = FiltreEditoru<MurvaExpress::TvxDateEdit>(kAidatFiltreleri[1]);
    aBitis = FiltreEditoru<MurvaExpress::TvxDateEdit>(kAidatFiltreleri[2]);
    // Only the receipt list gets the number fields. The rest of the class tests aIlkMakbuzNo for
    // null instead of asking for the code again, so the two pointers must be set together or not
    // at all.
    if (IslemKodu == 60) {
        FiltreBandiKur(std::span<const TAidatFiltresi>(kMakbuzFiltreleri));
        aIlkMakbuzNo = FiltreEditoru<QLineEdit>(kMakbuzFiltreleri[0]);
        aSonMakbuzNo = FiltreEditoru<QLineEdit>(kMakbuzFiltreleri[1]);
    }
    static const MurvaExpress::TUyeSutunu<TUyeAidatListesi> kSutunlar[] = {
        {&TUyeAidatListesi::fIslemID,
         {.Alan = "ISLEM_ID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false}},
        {&TUyeAidatListesi::fTarih, {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "Date"}},
        {&TUyeAidatListesi::fUyeNo, {.Alan = "UYE_NO", .Baslik = u"Üye No", .Tur = "Integer"}},
        {&TUyeAidatListesi::fTc, {.Alan = "TC_KIMLIK", .Baslik = u"T.C. Kimlik no", .Tur = "String"}},
        {&TUyeAidatListesi::fAdi, {.Alan = "ADI_SOYADI", .Baslik = u"Adı Soyadı", .Tur = "String"}},
        {&TUyeAidatListesi::fBelge, {.Alan = "BELGE_NO", .Baslik = u"Belge No", .Tur = "String"}},
        {&TUyeAidatListesi::fMakbuz, {.Alan = "MAKBUZ_NO", .Baslik = u"Makbuz No", .Tur = "Integer"}},
        {&TUyeAidatListesi::fAciklama, {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Tur = "String"}},
        {&TUyeAidatListesi::fDonem, {.Alan = "DONEM", .Baslik = u"Dönem", .Tur = "String"}},
        {&TUyeAidatListesi::fYer, {.Alan = "TAHSILAT_YERI", .Baslik = u"Tahsilat Yeri", .Tur = "String"}},
        {&TUyeAidatListesi::fTutar,
         {.Alan = "TUTAR", .Baslik = u"Tutar", .Tur = "Currency", .Bicim = kParaBicimi}},
    };
    SutunlariKur(*this, kSutunlar);
    // Both lists have all the columns and Hazirla fills them all; only the visibility differs.
    // Receipt number and place of collection belong to 60, the period to 61. This has to follow
    // SutunlariKur, which creates the columns.
    fMakbuz->SetVisible(IslemKodu == 60);
    fDonem->SetVisible(IslemKodu == 61);
    fYer->SetVisible(IslemKodu == 60);
    Grid()->AddFooterSummary(fTutar, skSum, ParaBicimi);
    Grid()->AddFooterSummary(fUyeNo, skCount, QStringLiteral("# Adet"));
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // Every row of this list is of the same kind, so there is no kind column: the code comes from
    // the screen and only the id from the focused row.
    SatirAc = [this] { UyeBelgesiniAc(Odaktaki(fIslemID).toInt(), fIslemKodu); };
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> d{{QStringLiteral("TarihAraligi"), Variant(TarihAraligi(aBaslangic, aBitis))},
                                 {QStringLiteral("UyeAdiSoyadi"), Variant(fUye->Uye().AdiSoyadi())},
                                 {QStringLiteral("RaporAdi"),
                                  Variant(fIslemKodu == 60 ? QStringLiteral("ÜYE ALINDI BELGELERİ LİSTESİ")
                                                           : QStringLiteral("ÜYE TAHAKKUKLAR LİSTESİ"))}};
        // The receipt range exists as a variable only when the fields do, so an accrual report is
        // given no MakbuzAraligi at all rather than an empty one.
        if (aIlkMakbuzNo)
            d.insert(QStringLiteral("MakbuzAraligi"),
                     Variant(aIlkMakbuzNo->text() + QStringLiteral("  ") + aSonMakbuzNo->text()));
        return d;
    };
}

// Collects the criteria, picks the query by the screen's code and writes the rows. Both queries
// return the same row type, which is why one loop can serve the two lists.
void TUyeAidatListesi::Hazirla() {
    if (!Veritabani()) return;
    AidatListeleri::TListeSuzgeci f;
    // A blank field leaves UyeNo at its default, so the list is not tied to a member. A filled one
    // gives the found member's number, or -1 when the text matched nobody, so that a mistyped
    // number does not list everybody.
    if (!fUye->aTcKimlik()->text().trimmed().isEmpty())
        f.UyeNo = fUye->Uye().Bulundu() ? fUye->Uye().UyeNo : -1;
    Bant().Doldur(std::span<const TAidatFiltresi>(kAidatFiltreleri), f);
    if (aIlkMakbuzNo) {
        // The limits go over as typed, as text; nothing here checks that they are numbers or that
        // the first is below the last.
        f.IlkMakbuzNo = aIlkMakbuzNo->text();
        f.SonMakbuzNo = aSonMakbuzNo->text();
    }
    // The rows are read before the grid is touched. If the query throws, the list shown before is
    // still standing and no update has been left open.
    const auto satirlar = fIslemKodu == 60 ? AidatListeleri::TahsilatListesi(*Veritabani(), f)
                                           : AidatListeleri::TahakkukListesi(*Veritabani(), f);
    Grid()->BeginUpdate();
    Temizle();
    for (const AidatListeleri::TListeSatiri& s : satirlar) {
        const int r = SatirEkle();
        Yaz(r, fIslemID, s.IslemID);
        Yaz(r, fTarih, GunHucresi(s.Tarih));
        Yaz(r, fUyeNo, s.UyeNo);
        Yaz(r, fTc, s.TcKimlik);
        Yaz(r, fAdi, s.AdiSoyadi());
        Yaz(r, fBelge, s.BelgeNo);
        Yaz(r, fMakbuz, s.MakbuzNo);
        Yaz(r, fAciklama, s.Aciklama);
        Yaz(r, fDonem, s.Donem);
        Yaz(r, fYer, s.TahsilatYeri);
        Yaz(r, fTutar, Variant(s.Tutar));
    }
    Grid()->EndUpdate();
}

// ---- unpaid dues --------------------------------------------------------------------------------

TUye_OdenmemisAidatlar::TUye_OdenmemisAidatlar(QWidget* Parent)
    : TUyeCercevesi(QStringLiteral("ÖDENMEMİŞ AİDATLAR RAPORU"),
                    QStringLiteral("Üye Ödenmemiş Aidatlar Raporu"),
                    TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent) {
    setObjectName(QStringLiteral("Uye_OdenmemisAidatlar"));
    using O = TUye_OdenmemisAidatlar;
    using MurvaExpress::fdYok;
    static constexpr const char16_t* kKriter = u"Hesaplama Kriterleri";
    // A row with Uye has its widget stored in the named field, and Hazirla then gives it a first
    // value. The rate row has no Uye and is fetched below by its index, 2, so rows may not be put
    // before it without changing that index too.
    static constexpr MurvaExpress::TFiltreSatiri<O> kKriterler[] = {
        {.Uye = &O::aHesapTarihi,
         .Grup = kKriter,
         .Baslik = u"Hesap Tarihi :",
         .Ad = "aHesapTarihi",
         .Degisince = fdYok,
         .Hazirla = [](O& e) { e.aHesapTarihi->SetDate(DateTimeUtils::Date()); }},
        {.Uye = &O::aGunSayisi,
         .Grup = kKriter,
         .Baslik = u"Yıllık Gün Sayısı :",
         .Ad = "aGunSayisi",
         .Degisince = fdYok,
         .Hazirla =
             [](O& e) {
                 // The range has to come before the value: a spin box starts with an upper limit
                 // of 99, and 365 set first would be cut to 99. The lower limit of 1 means the
                 // criteria are never given a year of zero days.
                 e.aGunSayisi->setRange(1, 999);
                 e.aGunSayisi->setValue(365);
             }},
        // The member holds the base editor: the row makes the kit's own, handed over below.
        {.Grup = kKriter,
         .Baslik = u"Yıllık Faiz Oranı :",
         .Ad = "aFaizOrani",
         .Degisince = fdYok,
         .Olustur = [](QWidget* Sahip) -> QWidget* { return new MurvaExpress::TvxCurrencyEdit(Sahip); }},
        {.Uye = &O::aBorcBakiyesi,
         .Grup = kKriter,
         .Baslik = u"Borç Bakiyesi",
         .Varsayilan = 1,
         .Degisince = fdYok},
        {.Uye = &O::aAlacakBakiyesi,
         .Grup = kKriter,
         .Baslik = u"Alacak Bakiyesi",
         .Bayraklar = MurvaExpress::fbYanAlana,
         .Degisince = fdYok},
    };
    FiltreBandiKur(*this, kKriterler);
    // Has to follow FiltreBandiKur, which creates the widget, and the type asked for must be the
    // one the row's Olustur makes.
    aFaizOrani = FiltreEditoru<MurvaExpress::TvxCurrencyEdit>(kKriterler[2]);
    // The member field empties itself when its picker is left without a member.
    static const MurvaExpress::TFiltreSatiri<TUye_OdenmemisAidatlar> kUyeHesabi[] = {
        {.Grup = u"Üye Hesabı",
         .Baslik = u"T.c. Kimlik :",
         .Degisince = MurvaExpress::fdYok,
         .Olustur = [](QWidget* Sahip) -> QWidget* { return new TUyeAlani(Sahip, true); }},
    };
    FiltreBandiKur(*this, kUyeHesabi);
    fUye = FiltreEditoru<TUyeAlani>(kUyeHesabi[0]);
    static const MurvaExpress::TUyeSutunu<TUye_OdenmemisAidatlar> kSutunlar[] = {
        {&TUye_OdenmemisAidatlar::fIslemID,
         {.Alan = "ISLEM_ID", .Baslik = u"İşlem No", .Tur = "Integer", .Gorunur = false}},
        {&TUye_OdenmemisAidatlar::fIslemKodu,
         {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Türü", .Tur = "Integer"}},
        {&TUye_OdenmemisAidatlar::fDonem, {.Alan = "DONEM", .Baslik = u"Dönem/Tür", .Tur = "String"}},
        {&TUye_OdenmemisAidatlar::fTarih, {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "Date"}},
        {&TUye_OdenmemisAidatlar::fBelge, {.Alan = "BELGE_NO", .Baslik = u"Belge No", .Tur = "String"}},
        {&TUye_OdenmemisAidatlar::fUyeNo,
         {.Alan = "UYE_NO", .Baslik = u"Üye No", .Tur = "Integer", .Gorunur = false}},
        {&TUye_OdenmemisAidatlar::fGun, {.Alan = "GUN_FARKI", .Baslik = u"Vade Gün Farkı", .Tur = "Integer"}},
        {&TUye_OdenmemisAidatlar::fAciklama, {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Tur = "String"}},
        {&TUye_OdenmemisAidatlar::fFaiz,
         {.Alan = "FAIZ", .Baslik = u"Faiz Tutarı (%0)", .Tur = "Currency", .Bicim = kParaBicimi}},
        {&TUye_OdenmemisAidatlar::fBorc,
         {.Alan = "BORC", .Baslik = u"Borç", .Tur = "Currency", .Bicim = kParaBicimi}},
        {&TUye_OdenmemisAidatlar::fAlacak,
         {.Alan = "ALACAK", .Baslik = u"Alacak", .Tur = "Currency", .Bicim = kParaBicimi}},
        {&TUye_OdenmemisAidatlar::fBakiye,
         {.Alan = "BAKIYE", .Baslik = u"Bakiye", .Tur = "Currency", .Bicim = kParaBicimi}},
    };
    SutunlariKur(*this, kSutunlar);
    // The balance column is left out on purpose. It already holds a running total, so adding up
    // its rows, say 100, 150 and 120, would give a figure that means nothing.
    for (TcxGridColumn* c : {fBorc, fAlacak, fFaiz})
        Grid()->AddFooterSummary(c, skSum, ParaBicimi);

    aAidatTablosu = new TcxPivotGrid(this);
    aAidatTablosu->setObjectName(QStringLiteral("pgAidatTablosu"));
    // The grand total of the periods is "Toplam", that of the members "Alt Toplamlar".
    aAidatTablosu->Model()->ToplamMetni = QStringLiteral("Toplam");
    aAidatTablosu->Model()->SatirToplamMetni = QStringLiteral("Alt Toplamlar");
    // The flat and the name in columns of their own: the printed table carries them.
    aAidatTablosu->Model()->SetSatirAlanlariSutunda(true);
    // Lays the table out as one row for each flat and name, one column for each period and the sum
    // of the debits where they meet: two debits of 100 and 50 of one member in one period show as
    // 150. Block and member number serve as filters only. The field names must match those Hazirla
    // passes to SetKayitlar, since that is how records and fields find each other.
    aAidatTablosu->Model()->SetAlanlar(
        {{QStringLiteral("APT_DAIRE"), QStringLiteral("Daire No"), paSatir},
         {QStringLiteral("APT_BLOK"), QStringLiteral("Blok No"), paFiltre},
         {QStringLiteral("UYE_NO"), QStringLiteral("Üye No"), paFiltre},
         {QStringLiteral("ADI_SOYADI"), QStringLiteral("Adı Soyadı"), paSatir},
         {QStringLiteral("DONEM"), QStringLiteral("Dönem"), paSutun},
         {QStringLiteral("BORC"), QStringLiteral("Tutar"), paVeri, poToplam, ParaBicimi}});
    Gorunumler = new QTabWidget(this);
    Gorunumler->setObjectName(QStringLiteral("Gorunumler"));
    // The base screen has already put the grid into its vertical layout. It is taken out there
    // before it becomes a tab page, and the tab widget then takes its place with the stretch, so
    // that the layout does not go on managing a widget that lives elsewhere.
    Dikey()->removeWidget(Grid());
    Gorunumler->addTab(Grid(), QStringLiteral("Hareketler"));
    Gorunumler->addTab(aAidatTablosu, QStringLiteral("Aidat Tablosu"));
    Dikey()->addWidget(Gorunumler, 1);
    // Connected after both pages are in, because adding the first page to an empty tab widget
    // already changes its current index and would call GorunumDegisti in the middle of the
    // construction.
    connect(Gorunumler, &QTabWidget::currentChanged, this, [this] { GorunumDegisti(); });

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    SatirAc = [this] { UyeBelgesiniAc(Odaktaki(fIslemID).toInt(), Odaktaki(fIslemKodu).toInt()); };
    // The page in front when the report asks decides the heading: index 1, the pivot table, gets
    // the summary title, the grid the plain one. GorunumDegisti uses the same index for the
    // control to print, so the two have to agree on the order of the pages.
    RaporDegiskenleri = [this] {
        return QMap<QString, Variant>{
            {QStringLiteral("UyeAdiSoyadi"), Variant(fUye->Uye().AdiSoyadi())},
            {QStringLiteral("HesapTarihi"), Variant(Donusumler::TarihMetni(aHesapTarihi->Date()))},
            {QStringLiteral("RaporAdi"),
             Variant(Gorunumler->currentIndex() == 1 ? QStringLiteral("ÖDENMEMİŞ AİDATLAR RAPORU (ÖZET)")
                                                     : QStringLiteral("ÖDENMEMİŞ AİDATLAR RAPORU"))}};
    };
}

// Points printing at the page in front, so that the user prints what is on screen. It runs on each
// change of page.
void TUye_OdenmemisAidatlar::GorunumDegisti() {
    FrameKontrol1->YazdirmaAyarlari.cxControl =
        Gorunumler->currentIndex() == 1 ? static_cast<QWidget*>(aAidatTablosu) : Grid()->Site();
}

// Fills both pages in a single pass: each open row goes into the grid and, shortened to six
// values, into the table behind the pivot. The two therefore always come from the same criteria
// and the same reading.
void TUye_OdenmemisAidatlar::Hazirla() {
    if (!Veritabani()) return;
    // The date is written back into the editor and not just into the criteria, so the HesapTarihi
    // variable of the report later names the day the figures were really worked out for.
    if (aHesapTarihi->Date().isEmpty()) aHesapTarihi->SetDate(DateTimeUtils::Date());
    OdenmemisAidatlar::TKriterler k;
    k.HesapTarihi = aHesapTarihi->Date();
    k.YillikGunSayisi = aGunSayisi->value();
    k.YillikFaizOrani = aFaizOrani->Value().toDouble();
    k.BorcBakiyesi = aBorcBakiyesi->isChecked();
    k.AlacakBakiyesi = aAlacakBakiyesi->isChecked();
    if (!fUye->aTcKimlik()->text().trimmed().isEmpty())
        k.UyeNo = fUye->Uye().Bulundu() ? fUye->Uye().UyeNo : -1;
    // Flats and names are read once for all members and then looked up by member number, which
    // spares a query for each row.
    std::map<int, OdenmemisAidatlar::TUyeDairesi> daireler = OdenmemisAidatlar::UyeDaireleri(*Veritabani());
    std::vector<std::vector<Variant>> tablo;
    Grid()->BeginUpdate();
    Temizle();
    // Runs on over the whole list and is not set back when the member changes. With a debit of
    // 100, a debit of 50 and a credit of 30 in that order, the balance column shows 100, 150 and
    // 120. It depends on the order in which AcikAidatlar returns the rows.
    Currency bakiye;
    for (const OdenmemisAidatlar::TAcikSatir& s : OdenmemisAidatlar::AcikAidatlar(*Veritabani(), k)) {
        const int r = SatirEkle();
        bakiye = bakiye + s.Borc - s.Alacak;
        Yaz(r, fIslemID, s.IslemID);
        Yaz(r, fIslemKodu, s.IslemKodu);
        Yaz(r, fDonem, s.Donem);
        Yaz(r, fTarih, GunHucresi(s.Tarih));
        Yaz(r, fBelge, s.BelgeNo);
        Yaz(r, fUyeNo, s.UyeNo);
        Yaz(r, fGun, s.GunFarki);
        Yaz(r, fAciklama, s.Aciklama);
        Yaz(r, fFaiz, Variant(s.Faiz));
        Yaz(r, fBorc, ParaHucresi(s.Borc));
        Yaz(r, fAlacak, ParaHucresi(s.Alacak));
        Yaz(r, fBakiye, Variant(bakiye));
        // The square brackets add a blank entry for a member that has none in the map, so such a
        // row still reaches the pivot table, only without flat and name. This is also why the map
        // cannot be const.
        const OdenmemisAidatlar::TUyeDairesi& d = daireler[s.UyeNo];
        // The six values stand in the order of the six names given to SetKayitlar below; a change
        // to one list needs the same change in the other. Only the debit goes in, so the pivot
        // table shows amounts charged and leaves the credits to the grid.
        tablo.push_back({Variant(d.Daire), Variant(d.Blok), Variant(s.UyeNo), Variant(d.AdiSoyadi),
                         Variant(s.Donem), Variant(s.Borc)});
    }
    Grid()->EndUpdate();
    aAidatTablosu->Model()->SetKayitlar({QStringLiteral("APT_DAIRE"), QStringLiteral("APT_BLOK"),
                                         QStringLiteral("UYE_NO"), QStringLiteral("ADI_SOYADI"),
                                         QStringLiteral("DONEM"), QStringLiteral("BORC")},
                                        std::move(tablo));
}

// ---- bulk accrual -------------------------------------------------------------------------------

TUye_Tahakkuk_Toplu::TUye_Tahakkuk_Toplu(QWidget* Parent)
    : TUyeCercevesi(QStringLiteral("ÜYE TOPLU AİDAT TAHAKKUKU"), QString(), TFrameKomutlari{fkKayit},
                    Parent) {
    setObjectName(QStringLiteral("Uye_Tahakkuk_Toplu"));
    // The base class brings a grid along, but this screen is a form with nothing to list, so the
    // grid is hidden and only the band is seen.
    Grid()->hide();
    using T = TUye_Tahakkuk_Toplu;
    using MurvaExpress::fdYok;
    static constexpr const char16_t* g = u"TOPLU TAHAKKUK";
    // The period: a group of the member periods, picked from their list when it is not one; an
    // empty description takes its name.
    static const MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        {.Uye = &T::aTarih,
         .Grup = g,
         .Baslik = u"Tarih",
         .Ad = "aTarih",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aTarih->SetDate(DateTimeUtils::Date()); }},
        {.Uye = &T::aDonem, .Grup = g, .Baslik = u"Dönem", .Ad = "aDonem", .Uzunluk = 20, .Degisince = fdYok},
        {.Uye = &T::aDonemAdi,
         .Grup = g,
         .Ad = "aDonemAdi",
         .Bayraklar = MurvaExpress::fbYanina | MurvaExpress::fbGenis,
         .Degisince = fdYok},
        {.Uye = &T::aAciklama, .Grup = g, .Baslik = u"Açıklama", .Ad = "aAciklama", .Degisince = fdYok},
        {.Uye = &T::aTur,
         .Grup = g,
         .Baslik = u"Tahakkuk Türü",
         .Ad = "aTur",
         .Secenekler = u"Üye Kartından;Sabit Tutar",
         .Degisince = fdYok},
        {.Uye = &T::aCarpan,
         .Grup = g,
         .Baslik = u"Tahakkuk Yapılacak Çarpan",
         .Ad = "aCarpan",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 // Zero can be entered here, yet it never reaches the accrual: KayitYapilabilir
                 // raises it to 1 before the values are collected.
                 e.aCarpan->setRange(0, 12);
                 e.aCarpan->setValue(1);
             }},
        {.Uye = &T::aSabitTutar,
         .Grup = g,
         .Baslik = u"Sabit Tutar :",
         .Ad = "aSabitTutar",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aSabitTutar->Properties()->DisplayFormat = ParaBicimi; }},
        {.Uye = &T::aIlerleme,
         .Grup = g,
         .Ad = "aIlerleme",
         .Bayraklar = MurvaExpress::fbBosEtiket | MurvaExpress::fbGizli,
         .Degisince = fdYok},
    };
    FiltreBandiKur(*this, kSatirlar);
    // Copies the period's name into the description, but only when a period is given and the
    // description is still empty, so a text the user typed is never replaced. It reads the caption
    // of aDonemAdi and must therefore run after the code has been checked or picked.
    const auto donemAdi = [this] {
        if (aAciklama->text().isEmpty() && !aDonem->EditText().trimmed().isEmpty())
            aAciklama->setText(aDonemAdi->Caption());
    };
    // Both ways of giving a period, typing a code and leaving the field or picking from the list
    // with the button, end in the same call, so the description is filled alike. The lambdas hold
    // a copy of donemAdi because they outlive the constructor.
    aDonem->OnExit = [this, donemAdi](KodGirisi::TvxKodEdit*) {
        KodGirisi::GrupKoduKontrolEt(aDonem, aDonemAdi, gtUyeDonem, {});
        donemAdi();
    };
    aDonem->Properties()->OnButtonClick = [this, donemAdi](TcxCustomEdit*, int) {
        KodGirisi::GrupKoduListedenSec(aDonem, aDonemAdi, gtUyeDonem, {});
        donemAdi();
    };
    // The rows are shown and hidden through the form layout the band was built in, reached from
    // the parent of one of its editors. This relies on that parent being laid out by a
    // QFormLayout; the cast gives null for another kind of layout.
    auto* f = qobject_cast<QFormLayout*>(aTur->parentWidget()->layout());
    // Shows the multiplier or the fixed amount, never both, and resets the one it hides. With a
    // multiplier of 3, switching to the fixed amount sets it back to 1; switching back clears the
    // amount to zero. TopluTahakkukYap reads both fields whatever the choice, so a hidden leftover
    // would otherwise enter the accrual.
    const auto tur = [this, f] {
        const bool sabit = aTur->currentIndex() == 1;
        if (sabit)
            aCarpan->setValue(1);
        else
            aSabitTutar->SetValue(Currency());
        f->setRowVisible(aCarpan, !sabit);
        f->setRowVisible(aSabitTutar, sabit);
    };
    connect(aTur, &QComboBox::currentIndexChanged, this, tur);
    // The signal comes only when the index changes, so the first state has to be set by this
    // direct call; without it both rows would be visible at the start.
    tur();
    FrameKontrol1->OnKomutKayit = [this](QObject*) { TopluTahakkukYap(); };
}

// Checks the form before an accrual and stops at the first thing amiss, in the order date, period,
// then whether entries are allowed at that date. A missing field is named in a message and gets
// the cursor. A multiplier of zero is no error: it is quietly made 1.
bool TUye_Tahakkuk_Toplu::KayitYapilabilir() {
    if (aCarpan->value() <= 0) aCarpan->setValue(1);
    const auto eksik = [](const QString& Alan, QWidget* Odak) {
        Kitaplik::Bildir(QStringLiteral("Lütfen \"") + Alan + QStringLiteral("\" bölümünü doldurunuz."),
                         QStringLiteral("EKSİK BİLGİ !"));
        MurvaExpress::GuvenliOdaklan(Odak);
        return false;
    };
    if (aTarih->Date().isEmpty()) return eksik(QStringLiteral("Tarih"), aTarih);
    if (aDonem->EditText().trimmed().isEmpty()) return eksik(QStringLiteral("Donem"), aDonem);
    return TarihGirisKontrol(aTarih->Date());
}

// Runs the accrual from the check of the form to the final notice. It returns true only when the
// run went through to its end; a failed check, a "no" to the question, an exception and a
// cancelled run all give false.
bool TUye_Tahakkuk_Toplu::TopluTahakkukYap() {
    if (!Veritabani() || !KayitYapilabilir()) return false;
    TopluTahakkuk::TTopluTahakkukBilgisi b;
    b.Tarih = aTarih->Date();
    b.Donem = aDonem->EditText().trimmed();
    b.Aciklama = aAciklama->text();
    b.Carpan = aCarpan->value();
    b.SabitTutar = aSabitTutar->Value();
    // The question is worded from the same struct that the run then uses, so what the user agrees
    // to is what is carried out. Nothing has been written up to here.
    if (!Kitaplik::Sor(TopluTahakkuk::OnaySorusu(b), QStringLiteral("TOPLU TAHAKKUK ONAYI"))) return false;
    // The document chain is constructed with the counter service, so the service is declared
    // first; being destroyed in reverse order, the chain goes before the service it was given.
    SayacServisi::TSayacServisi sayac(Veritabani());
    OrtakIslemler::TBelgeZinciri zincir(*Veritabani(), sayac);
    aIlerleme->show();
    // The flag belongs to the session and not to this screen. A cancel left over from earlier work
    // would otherwise end the new run at its first progress call.
    Kitaplik::Oturum().Komutlar.IslemIptalIstendi = false;
    TopluTahakkuk::TSonuc r;
    try {
        r = TopluTahakkuk::Calistir(zincir, *Veritabani(), b, [this](int Sira, int Toplam) {
            aIlerleme->setText(QStringLiteral("İşlem gören kayıt ") + QString::number(Toplam) + u'/' +
                               QString::number(Sira));
            // The run keeps the event loop busy, so pending events are handled here by hand.
            // Without this the progress text would not be repainted and a request to cancel could
            // not arrive to set the flag. Returning false is what tells Calistir to stop.
            QApplication::processEvents();
            return !Kitaplik::Oturum().Komutlar.IslemIptalIstendi;
        });
    } catch (const std::exception& e) {
        // The progress line is hidden on this way out as well, or it would stay on the form after
        // the message. The completion notice below is not reached.
        aIlerleme->hide();
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI !"),
                         Kitaplik::mrProblem);
        return false;
    }
    aIlerleme->hide();
    OrtakIslemler::KayitTamamlandi(true);
    return !r.Iptal;
}

// ---- course list --------------------------------------------------------------------------------

namespace {
// The columns of the list, each with its caption and whether it is shown at first; the fields of
// the application and its decision are hidden.
constexpr MurvaExpress::TListeSutunu kKursSutunlari[] = {
    {.Alan = "ID", .Baslik = u"ID", .Gorunur = false},
    {.Alan = "UYENO", .Baslik = u"Üye No"},
    {.Alan = "ADI_SOYADI", .Baslik = u"Üye Adı Soyadı"},
    {.Alan = "SINIF_ADI", .Baslik = u"Sınıf Adı"},
    {.Alan = "DERS_ADI", .Baslik = u"Ders Adı"},
    {.Alan = "BASLAMA_TARIHI", .Baslik = u"Başlama Tarihi", .Tur = "Date"},
    {.Alan = "BITIS_TARIHI", .Baslik = u"Bitiş Tarihi", .Tur = "Date"},
    {.Alan = "OGETMEN", .Baslik = u"Öğretmen"},
    {.Alan = "GUN", .Baslik = u"Gün"},
    {.Alan = "BASLAMA_SAATI", .Baslik = u"Başlama Saati"},
    {.Alan = "BITIS_SAATI", .Baslik = u"Bitiş Saati"},
    {.Alan = "SON_DURUM", .Baslik = u"Son Durumu"},
    {.Alan = "BASVURU_TARIHI", .Baslik = u"Başvuru Tarihi", .Tur = "Date", .Gorunur = false},
    {.Alan = "BASVURU_KARAR_TARIHI", .Baslik = u"Kabul Karar Tarihi", .Tur = "Date", .Gorunur = false},
    {.Alan = "BASVURU_KARAR_NO", .Baslik = u"Kabul Karar No", .Gorunur = false},
    {.Alan = "NOTLAR", .Baslik = u"Notlar", .Gorunur = false},
};
} // namespace

TUye_KursListesi::TUye_KursListesi(QWidget* Parent)
    : TUyeCercevesi(QStringLiteral("KURS / DERS LİSTESİ"), QStringLiteral("Üye Kurslar Listesi"),
                    TFrameKomutlari{fkHazirla, fkYazdir, fkBul, fkDuzenle}, Parent) {
    setObjectName(QStringLiteral("Uye_KursListesi"));
    // The columns come back in the order of kKursSutunlari, and the screen relies on it twice:
    // Hazirla pairs column i with row i of the table, and Duzenle takes the columns 0, 1 and 4 by
    // number.
    fSutunlar = MurvaExpress::SutunlariKur(Grid(), kKursSutunlari, {.Onek = QStringLiteral("")});
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { Duzenle(); };
    SatirAc = [this] { Duzenle(); };
    RaporDegiskenleri = [] {
        return QMap<QString, Variant>{
            {QStringLiteral("RaporAdi"), Variant(QStringLiteral("ÜYE KURS / DERS LİSTESİ"))}};
    };
}

// Lists all courses without criteria, as this screen has no band. Duzenle calls it again after a
// save to show the changed row.
void TUye_KursListesi::Hazirla() {
    if (!Veritabani()) return;
    Grid()->BeginUpdate();
    Temizle();
    for (const UyeKarti::TSatir& s : UyeAltKayitlari::KursListesi(*Veritabani())) {
        const int r = SatirEkle();
        // Each cell is looked up by the field name of its column, so a column can be added by a
        // table row alone, provided the course list delivers a field of that name.
        for (int i = 0; i < fSutunlar.size(); ++i)
            Yaz(r, fSutunlar.at(i), s.value(QLatin1String(kKursSutunlari[i].Alan)));
    }
    Grid()->EndUpdate();
}

// Opens the focused course in its dialog and lists again if it was saved. It returns false when no
// row is focused or the dialog is given up, and in those cases the grid is not reloaded.
bool TUye_KursListesi::Duzenle() {
    if (Grid()->FocusedRecordIndex() < 0) {
        Kitaplik::Bildir(QStringLiteral("Düzeltme yapılacak kursu listeden seçiniz"),
                         QStringLiteral("SEÇİM YAPILMADI"));
        return false;
    }
    TUyeDetayDiyalogu* d = UyeKursiyerDetay_SanalOrnegi();
    // The numbers are places in kKursSutunlari: 4 is the lesson's name for the title, 1 the member
    // number and 0 the id of the record. Putting a column in between there would silently hand the
    // wrong values to the dialog.
    d->setWindowTitle(Odaktaki(fSutunlar.at(4)).toString() + QStringLiteral(" DERSİ DÜZENLENİYOR"));
    // Set before Ac, which runs the dialog and returns only when it closes. The focused row also
    // has to be read by then, because the Hazirla that follows clears the grid.
    d->UyeNo = Odaktaki(fSutunlar.at(1)).toInt();
    if (!d->Ac(Odaktaki(fSutunlar.at(0)).toInt())) return false;
    Hazirla();
    return true;
}

// ---- business book ------------------------------------------------------------------------------

namespace {

// The entry dialog of the business book: one entry, its rows replaced under its id on save.
class TUye_Defter_Isletme_Giris_Sanal : public QDialog {
public:
    // Builds the form from a table of rows and connects its dependent fields: the code decides the
    // kind and the account's name, and the two amounts decide the total. These three results are
    // shown but cannot be typed.
    TUye_Defter_Isletme_Giris_Sanal() {
        setObjectName(QStringLiteral("Uye_Defter_Isletme_Giris_Sanal"));
        setWindowTitle(QStringLiteral("İŞLETME DEFTERİ"));
        auto* f = new QFormLayout(this);
        using T = TUye_Defter_Isletme_Giris_Sanal;
        using MurvaExpress::fdYok;
        static const MurvaExpress::TFiltreSatiri<T> kAlanlar[] = {
            {.Uye = &T::fKod,
             .Grup = kDiyalogFormu,
             .Baslik = u"Hesap Kodu :",
             .Ad = "aHesapKodu",
             .Degisince = fdYok},
            {.Uye = &T::fAd,
             .Grup = kDiyalogFormu,
             .Bayraklar = MurvaExpress::fbBosEtiket,
             .Degisince = fdYok},
            {.Uye = &T::fTip,
             .Grup = kDiyalogFormu,
             .Baslik = u"İşlem Tipi :",
             .Degisince = fdYok,
             .Hazirla =
                 [](T& e) {
                     // The order is the coding: index 0 is income and 1 is expense, and KodDenetle
                     // selects by the number that IslemTipi derives from the code. The box is
                     // disabled because the account alone decides the kind.
                     e.fTip->addItems({QStringLiteral("Gelir"), QStringLiteral("Gider")});
                     e.fTip->setEnabled(false);
                 }},
            {.Uye = &T::fTarih,
             .Grup = kDiyalogFormu,
             .Baslik = u"Tarih :",
             .Ad = "aTarih",
             .Degisince = fdYok},
            {.Uye = &T::fBelge, .Grup = kDiyalogFormu, .Baslik = u"Belge No :", .Degisince = fdYok},
            {.Uye = &T::fAciklama, .Grup = kDiyalogFormu, .Baslik = u"Açıklama", .Degisince = fdYok},
            {.Uye = &T::fTutar, .Grup = kDiyalogFormu, .Baslik = u"TUTAR :", .Degisince = fdYok},
            {.Uye = &T::fKdv, .Grup = kDiyalogFormu, .Baslik = u"K.D.V.", .Degisince = fdYok},
            {.Uye = &T::fToplam,
             .Grup = kDiyalogFormu,
             .Baslik = u"TOPLAM :",
             .Degisince = fdYok,
             .Hazirla = [](T& e) { e.fToplam->SetReadOnly(true); }},
            MurvaExpress::DugmeKutusuSatiri<T>(kDiyalogFormu),
        };
        const MurvaExpress::TFiltreBandi b =
            FormuKur(*this, f, std::span<const MurvaExpress::TFiltreSatiri<T>>(kAlanlar));
        // The button box is found as the last row of the table, so new fields have to be put
        // before it.
        auto* d = b.Editor<QDialogButtonBox>(kAlanlar[std::size(kAlanlar) - 1]);
        connect(d, &QDialogButtonBox::accepted, this, [this] { Tamam(); });
        connect(d, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // A typed code that is no sub-account opens the association's chart.
        connect(fKod, &QLineEdit::editingFinished, this, [this] {
            const QString kod = fKod->text().trimmed();
            if (!kod.isEmpty() && Veritabani() && !UyeDefterleri::MuavinMi(*Veritabani(), kod)) {
                TUye_Defter_HesapPlani_Sanal* p = Uye_Defter_HesapPlani_SanalOrnegi();
                // When the chart is closed without a choice, the typed code stays in the field.
                // That does no harm here, as Tamam tests the code again and will not save it.
                if (p->Execute(kod)) fKod->setText(p->HesapKodu);
            }
            // Called directly because setText does not raise editingFinished, so a code taken from
            // the chart would otherwise keep the old name and kind.
            KodDenetle();
        });
        // Adds net amount and VAT again at each change of either: 1000 and 200 show 1200. The sum
        // is for the eye only; Tamam stores the two parts and does not read it.
        const auto toplam = [this] { fToplam->SetValue(fTutar->Value() + fKdv->Value()); };
        connect(fTutar, &TcxCustomEdit::editValueChanged, this, toplam);
        connect(fKdv, &TcxCustomEdit::editValueChanged, this, toplam);
    }
    // Loads an entry into the form, runs the dialog and returns true only if it was saved. Callers
    // list again on true.
    bool Ac(int IslemID) {
        fKayit = IslemID > 0 && Veritabani() ? UyeDefterleri::IsletmeOku(*Veritabani(), IslemID)
                                             : UyeDefterleri::TIsletmeKaydi();
        // An id of zero or less, as the add command's -1, and an id for which no entry was read
        // both start a blank entry dated today. Resetting the whole record also drops its old id,
        // so the save does not go to the entry opened before.
        if (IslemID <= 0 || fKayit.IslemID < 1) {
            fKayit = {};
            fKayit.Tarih = DateTimeUtils::Date();
        }
        fKod->setText(fKayit.HesapKodu);
        fTarih->SetDate(fKayit.Tarih);
        fBelge->setText(fKayit.BelgeNo);
        fAciklama->setText(fKayit.Aciklama);
        fTutar->SetValue(fKayit.Matrah);
        fKdv->SetValue(fKayit.Kdv);
        fToplam->SetValue(fKayit.Matrah + fKayit.Kdv);
        // Filling the code by program raises no editingFinished, so name and kind have to be
        // worked out here for the loaded code.
        KodDenetle();
        return exec() == QDialog::Accepted;
    }

private:
    // Brings kind and account name in line with the code in the field. The kind comes from the
    // code alone; the name needs the database and is left blank when there is none or the code is
    // empty.
    void KodDenetle() {
        const QString kod = fKod->text().trimmed();
        fTip->setCurrentIndex(UyeDefterleri::IslemTipi(kod));
        fAd->setText(Veritabani() && !kod.isEmpty() ? UyeDefterleri::HesapAdi(*Veritabani(), kod)
                                                    : QString());
    }
    // Takes the form into the record, checks it and saves. Missing fields are checked first, then
    // that the code is a sub-account, then the date; any failure returns with the dialog still
    // open and the entries kept for correction.
    void Tamam() {
        if (!Veritabani()) return;
        KodDenetle();
        // Only the typed fields are taken over. The id stays as Ac set it, and that decides
        // whether the save replaces an existing entry or makes a new one.
        fKayit.HesapKodu = fKod->text().trimmed();
        fKayit.Tarih = fTarih->Date();
        fKayit.BelgeNo = fBelge->text().trimmed();
        fKayit.Aciklama = fAciklama->text().trimmed();
        fKayit.Matrah = fTutar->Value();
        fKayit.Kdv = fKdv->Value();
        const QString eksik = UyeDefterleri::Eksik(fKayit);
        if (!eksik.isEmpty()) {
            Kitaplik::Bildir(QStringLiteral("Lütfen \"") + eksik + QStringLiteral("\" bölümünü doldurunuz."),
                             QStringLiteral("EKSİK BİLGİ !"));
            return;
        }
        // Only sub-accounts of the association's chart take postings.
        if (!UyeDefterleri::MuavinMi(*Veritabani(), fKayit.HesapKodu)) {
            Kitaplik::Bildir(
                QStringLiteral("Belirttiğiniz hesap kodu bir muavin hesap değildir. Lütfen kontrol ediniz."),
                QStringLiteral("UYARI"));
            MurvaExpress::GuvenliOdaklan(fKod);
            return;
        }
        if (!TarihGirisKontrol(fKayit.Tarih)) return;
        SayacServisi::TSayacServisi sayac(Veritabani());
        UyeDefterleri::IsletmeKaydet(*Veritabani(), sayac, fKayit);
        OrtakIslemler::KayitTamamlandi(true);
        // Comes last because it ends exec with Accepted, which makes Ac return true and the book
        // reload, by which time the entry has been written.
        accept();
    }
    // The entry being worked on. The dialog object is used again and again, so this still holds
    // the last entry until the next Ac overwrites it.
    UyeDefterleri::TIsletmeKaydi fKayit;
    QLineEdit *fKod, *fBelge, *fAciklama;
    QLabel* fAd;
    QComboBox* fTip;
    MurvaExpress::TvxDateEdit* fTarih;
    MurvaExpress::TvxCurrencyEdit *fTutar, *fKdv, *fToplam;
};

// Creates the dialog at the first call and returns that same one from then on. Whatever a former
// use left in the fields is still there, so it must be opened through Ac, which fills them anew.
TUye_Defter_Isletme_Giris_Sanal* IsletmeGirisDiyalogu() {
    static auto* d = new TUye_Defter_Isletme_Giris_Sanal;
    return d;
}

} // namespace

TUye_Defter_Isletme::TUye_Defter_Isletme(QWidget* Parent)
    : TUyeCercevesi(QStringLiteral("İŞLETME DEFTERİ"), QStringLiteral("Üye İşletme Defteri"),
                    TFrameKomutlari{fkHazirla, fkEkle, fkDuzenle, fkSil, fkYazdir}, Parent) {
    setObjectName(QStringLiteral("Uye_Defter_Isletme"));
    FiltreBandiKur(std::span<const TDefterFiltresi>(kDefterFiltreleri));
    aBaslangic = FiltreEditoru<MurvaExpress::TvxDateEdit>(kDefterFiltreleri[0]);
    aBitis = FiltreEditoru<MurvaExpress::TvxDateEdit>(kDefterFiltreleri[1]);
    aHesapKodu = FiltreEditoru<QLineEdit>(kDefterFiltreleri[2]);
    aIslemTuru = FiltreEditoru<QComboBox>(kDefterFiltreleri[3]);
    // The kind travels as item data because the position does not match it: "Tümü" is at 0 with
    // -1, "Gelir" at 1 with 0 and "Gider" at 2 with 1. Hazirla must therefore read currentData and
    // not the index.
    aIslemTuru->addItem(QStringLiteral("Tümü"), -1);
    aIslemTuru->addItem(QStringLiteral("Gelir"), 0);
    aIslemTuru->addItem(QStringLiteral("Gider"), 1);
    aIslemGormemis = FiltreEditoru<QCheckBox>(kDefterFiltreleri[4]);
    // The amounts leave a zero empty.
    constexpr const char* kBicim = ",0.00;-,0.00;''";
    static const MurvaExpress::TUyeSutunu<TUye_Defter_Isletme> kSutunlar[] = {
        {&TUye_Defter_Isletme::fID, {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false}},
        {&TUye_Defter_Isletme::fIslemID,
         {.Alan = "ISLEM_ID", .Baslik = u"ISLEM_ID", .Tur = "Integer", .Gorunur = false}},
        {&TUye_Defter_Isletme::fTarih, {.Alan = "TARIH", .Baslik = u"TARİH", .Tur = "Date"}},
        {&TUye_Defter_Isletme::fBelge, {.Alan = "BELGE_NO", .Baslik = u"BELGE NO", .Tur = "String"}},
        {&TUye_Defter_Isletme::fHesap, {.Alan = "HESAP_KODU", .Baslik = u"HESAP KODU", .Tur = "String"}},
        {&TUye_Defter_Isletme::fAciklama, {.Alan = "ACIKLAMA", .Baslik = u"AÇIKLAMA", .Tur = "String"}},
        {&TUye_Defter_Isletme::fGelir,
         {.Alan = "GELIR_MATRAH", .Baslik = u"GELİR", .Tur = "Currency", .Bicim = kBicim}},
        {&TUye_Defter_Isletme::fGelirKdv,
         {.Alan = "GELIR_KDV", .Baslik = u"GELİR KDV", .Tur = "Currency", .Bicim = kBicim}},
        {&TUye_Defter_Isletme::fGelirToplam,
         {.Alan = "GELIR_TOPLAM", .Baslik = u"GELİR TOPLAMI", .Tur = "Currency", .Bicim = kBicim}},
        {&TUye_Defter_Isletme::fGider,
         {.Alan = "GIDER_MATRAH", .Baslik = u"GİDER", .Tur = "Currency", .Bicim = kBicim}},
        {&TUye_Defter_Isletme::fGiderKdv,
         {.Alan = "GIDER_KDV", .Baslik = u"GİDER KDV", .Tur = "Currency", .Bicim = kBicim}},
        {&TUye_Defter_Isletme::fGiderToplam,
         {.Alan = "GIDER_TOPLAM", .Baslik = u"GİDER TOPLAMI", .Tur = "Currency", .Bicim = kBicim}},
    };
    SutunlariKur(*this, kSutunlar);
    for (TcxGridColumn* c : {fGelir, fGelirKdv, fGelirToplam, fGider, fGiderKdv, fGiderToplam})
        Grid()->AddFooterSummary(c, skSum, ParaBicimi);
    // The book, the monthly totals and the trial balance as tabs of one area.
    auto* sekmeler = new QTabWidget(this);
    sekmeler->setObjectName(QStringLiteral("tabDefter"));
    // The grid leaves the base's layout before it becomes the first page; the tab widget is put in
    // its place once all three pages are ready.
    Dikey()->removeWidget(Grid());
    sekmeler->addTab(Grid(), QStringLiteral("İşlemler"));
    // The columns are known by place only, and Hazirla writes month, year, income and expense to 0
    // to 3.
    static constexpr MurvaExpress::TListeSutunu kOzet[] = {
        {.Alan = "0", .Baslik = u"AY", .Tur = ""},
        {.Alan = "1", .Baslik = u"YIL", .Tur = ""},
        {.Alan = "2", .Baslik = u"GELİR TOPLAM", .Tur = ""},
        {.Alan = "3", .Baslik = u"GİDER TOPLAM", .Tur = ""},
    };
    fOzet = EkGrid(this, QStringLiteral("grOzet"), kOzet);
    sekmeler->addTab(fOzet, QStringLiteral("&Özet"));
    // Here expenses come before income, the reverse of the monthly summary above: column 2 is
    // expenses and 3 income. Code copied from one grid to the other needs the two numbers
    // exchanged.
    static constexpr MurvaExpress::TListeSutunu kMizan[] = {
        {.Alan = "0", .Baslik = u"Hesap Kodu", .Tur = ""},
        {.Alan = "1", .Baslik = u"Hesap Adı", .Tur = ""},
        {.Alan = "2", .Baslik = u"Giderler", .Tur = ""},
        {.Alan = "3", .Baslik = u"Gelirler", .Tur = ""},
    };
    fMizan = EkGrid(this, QStringLiteral("grMizan"), kMizan);
    sekmeler->addTab(fMizan, QStringLiteral("MİZAN"));
    Dikey()->addWidget(sekmeler, 1);

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) {
        if (IsletmeGirisDiyalogu()->Ac(-1)) Hazirla();
    };
    // Shared by the edit command and by opening a row. It passes ISLEM_ID, the number of the whole
    // entry, because the dialog reads and replaces an entry and not a single row. The focus is
    // tested first, so without a row no dialog appears.
    const auto duzenle = [this] {
        if (Grid()->FocusedRecordIndex() >= 0 && IsletmeGirisDiyalogu()->Ac(Odaktaki(fIslemID).toInt()))
            Hazirla();
    };
    FrameKontrol1->OnKomutDuzenle = [duzenle](QObject*) { duzenle(); };
    SatirAc = duzenle;
    // Unlike editing, deleting goes by the row's own ID, so both hidden id columns are needed. The
    // question names date and document number of the focused row, letting the user see which one
    // is meant, and the book is listed again afterwards.
    FrameKontrol1->OnKomutSil = [this](QObject*) {
        if (Grid()->FocusedRecordIndex() < 0 || !Veritabani()) return;
        const QString soru = Donusumler::TarihMetni(Odaktaki(fTarih).toDateTime()) + QStringLiteral(" - ") +
                             Odaktaki(fBelge).toString() +
                             QStringLiteral(" \rTarih ve Sayılı İşlem silinecektir. Onaylıyormusunuz ?");
        if (!Kitaplik::Sor(soru, QStringLiteral("SİL"), Kitaplik::mrDikkat1)) return;
        UyeDefterleri::IsletmeSatiriSil(*Veritabani(), Odaktaki(fID).toInt());
        Hazirla();
    };
    RaporDegiskenleri = [this] {
        return QMap<QString, Variant>{
            {QStringLiteral("TarihAraligi"), Variant(TarihAraligi(aBaslangic, aBitis))},
            {QStringLiteral("RaporAdi"), Variant(QStringLiteral("ÜYE İŞLETME DEFTERİ"))}};
    };
}

// Refreshes all three pages. The full criteria apply to the book only; the monthly totals and the
// trial balance are given just the two dates, so choosing an account or a kind does not change
// them.
void TUye_Defter_Isletme::Hazirla() {
    if (!Veritabani()) return;
    UyeDefterleri::TDefterSuzgeci f;
    Bant().Doldur(std::span<const TDefterFiltresi>(kDefterFiltreleri), f);
    f.IslemTipi = aIslemTuru->currentData().toInt();
    Grid()->BeginUpdate();
    Temizle();
    for (const UyeDefterleri::TIsletmeKaydi& k : UyeDefterleri::Defter(*Veritabani(), f)) {
        const int r = SatirEkle();
        // Kind 0 puts the three amounts into the income columns, and any other kind into the
        // expense columns. The cells of the other side are not written, so the footers sum income
        // and expense separately.
        const bool gelir = k.IslemTipi == 0;
        Yaz(r, fID, k.ID);
        Yaz(r, fIslemID, k.IslemID);
        Yaz(r, fTarih, GunHucresi(k.Tarih));
        Yaz(r, fBelge, k.BelgeNo);
        Yaz(r, fHesap, k.HesapKodu);
        Yaz(r, fAciklama, k.Aciklama);
        Yaz(r, gelir ? fGelir : fGider, Variant(k.Matrah));
        Yaz(r, gelir ? fGelirKdv : fGiderKdv, Variant(k.Kdv));
        Yaz(r, gelir ? fGelirToplam : fGiderToplam, Variant(k.Toplam));
    }
    Grid()->EndUpdate();
    // Temizle is meant for the main grid, so the summary is emptied here before rows are appended;
    // otherwise a second listing would add its months below those of the first.
    fOzet->SetRecordCount(0);
    for (const UyeDefterleri::TAyToplami& a :
         UyeDefterleri::AyToplamlari(*Veritabani(), f.Baslangic, f.Bitis)) {
        const int r = fOzet->AppendRecord();
        fOzet->SetValue(r, 0, UyeDefterleri::AyAdi(a.Ay));
        fOzet->SetValue(r, 1, a.Yil);
        fOzet->SetValue(r, 2, Variant(a.Gelir));
        fOzet->SetValue(r, 3, Variant(a.Gider));
    }
    // The rows and the grand totals come from this one call. The check box for accounts without
    // movements is used here and nowhere else, so it has no effect on the book or the monthly
    // totals.
    const UyeDefterleri::TMizan m =
        UyeDefterleri::Mizan(*Veritabani(), f.Baslangic, f.Bitis, aIslemGormemis->isChecked());
    fMizan->SetRecordCount(0);
    for (const UyeDefterleri::TMizanSatiri& s : m.Satirlar) {
        const int r = fMizan->AppendRecord();
        fMizan->SetValue(r, 0, s.HesapKodu);
        fMizan->SetValue(r, 1, s.HesapAdi);
        fMizan->SetValue(r, 2, ParaHucresi(s.Gider));
        fMizan->SetValue(r, 3, ParaHucresi(s.Gelir));
    }
    // The grand totals count each posting once, not once per level.
    fMizan->SetFooterSummaryValue(2, Variant(m.GiderToplami));
    fMizan->SetFooterSummaryValue(3, Variant(m.GelirToplami));
}
