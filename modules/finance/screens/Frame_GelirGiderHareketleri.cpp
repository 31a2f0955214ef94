/*
 * Lists the movements of income or expense accounts over a period, one class serving both lists by
 * the fTur given at construction. The constructor builds the criteria band and the grid columns,
 * then ties the editors, commands, row opening and report variables to the methods below. Leaving
 * a code field or picking from its list fills HesapKaydi or CariKaydi, from which the report
 * variables take their names. Hazirla checks the period, queries with the text standing in the
 * fields and only then refills the grid. BelgeyiAc reads the document id and movement type back
 * from the focused row to open its document.
 */
#include "modules/finance/screens/Frame_GelirGiderHareketleri.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/TarihAraligiListesi.h"

#include <array>

using namespace RaporCercevesi;
using namespace GelirGiderListeleri;
using GelirGiderHareketleri::THareket;

namespace {

// An empty date becomes a null QDate, so a blank period end reaches the query as "no date" and not
// as day zero of TDateTime.
QDate Gun(const TDateTime& t) {
    return t.isEmpty() ? QDate() : t.toQDate();
}

// An empty date gives an empty text, so a report period with one open end prints only the other
// day.
QString TarihMetni(const TDateTime& t) {
    return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// The movements' columns; the income list has its received quantity, the expense list its
// accounting code and the currency amounts.
using MurvaExpress::SutunTurleri;
using C = TGelirGiderHareketleri;
// Masks for the Turler field of a column. A column left at 0, such as BELGE_NO, belongs to both
// lists; one with a mask belongs to that list alone.
constexpr unsigned kGelir = SutunTurleri(htGelir), kGider = SutunTurleri(htGider);
// The part after the semicolon formats negative values, here with a leading minus and the same
// four decimals.
constexpr const char* kMiktarBicimi = ",0.0000;-,0.0000";
constexpr const char* kParaBicimi = ",0.00;-,0.00";

// Changes only the displayed text: the cell keeps its numeric code, which BelgeyiAc reads as a
// number. An empty cell stays blank instead of being shown as the type with code 0.
void IslemTipiSutunu(TcxGridColumn* Sutun) {
    Sutun->OnGetDisplayText = [](TcxGridColumn* c, int Kayit, QString& Metin) {
        const Variant v = c->GridView()->Value(Kayit, c->Index());
        Metin = v.isNullOrEmpty() ? QString() : IslemKoduMetni(TIslemKodlari(v.toInt()));
    };
}

// An amount column with two decimals and a sum in the footer. Gorunur sets whether it starts
// visible, and Turler limits it to one list, 0 meaning both.
constexpr MurvaExpress::TListeSutunu Para(const char* Alan, const char16_t* Baslik, bool Gorunur = true,
                                          unsigned Turler = 0) {
    return {.Alan = Alan,
            .Baslik = Baslik,
            .Tur = "Currency",
            .Gorunur = Gorunur,
            .Bicim = kParaBicimi,
            .Toplam = skSum,
            .ToplamBicimi = kParaBicimi,
            .Turler = Turler};
}

// HESAP_KODU, HESAP_ADI, MIKTAR and GTOPLAM stand here twice with opposite masks, so a list gets
// one column per field under its own caption. Columns needed later by pointer name a member; those
// with nullptr are reached by name, "grListe" followed by the field, so renaming a field here also
// means changing the matching text in Hazirla.
const MurvaExpress::TUyeSutunu<C> kSutunlar[] = {
    {&C::grID, {.Alan = "ISLEM_ID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false}},
    {&C::grTarih,
     {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "DateTime", .Toplam = skCount, .ToplamBicimi = "0"}},
    {&C::grIslemKodu,
     {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Tipi", .Tur = "Integer", .Hazirla = IslemTipiSutunu}},
    {nullptr, {.Alan = "TABLO_KODU", .Baslik = u"Tablo Kodu", .Tur = "Integer", .Gorunur = false}},
    {nullptr, {.Alan = "BELGE_NO", .Baslik = u"Belge No"}},
    {nullptr, {.Alan = "HESAP_KODU", .Baslik = u"Gelir Hesap Kodu", .Gorunur = false, .Turler = kGelir}},
    {nullptr, {.Alan = "HESAP_KODU", .Baslik = u"Gider Hesap Kodu", .Gorunur = false, .Turler = kGider}},
    {nullptr, {.Alan = "HESAP_ADI", .Baslik = u"Gelir Hesabı", .Turler = kGelir}},
    {nullptr, {.Alan = "HESAP_ADI", .Baslik = u"Gider Hesabı", .Turler = kGider}},
    {nullptr, {.Alan = "MUHASEBE_KODU", .Baslik = u"Muhasebe Kodu", .Gorunur = false, .Turler = kGider}},
    {nullptr, {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Gorunur = false}},
    {nullptr, {.Alan = "STOK_EK_ACIKLAMA", .Baslik = u"Ek Açıklama", .Gorunur = false}},
    {nullptr, {.Alan = "GENIS_ACIKLAMA", .Baslik = u"Geniş Açıklama", .Gorunur = false}},
    {nullptr, {.Alan = "DEPO_KOD", .Baslik = u"Depo", .Gorunur = false}},
    {nullptr, {.Alan = "TAKIP_KODU", .Baslik = u"Takip Kodu", .Gorunur = false}},
    {nullptr, {.Alan = "CARI", .Baslik = u"Cari Hesap", .Gorunur = false}},
    {nullptr,
     {.Alan = "MIKTAR",
      .Baslik = u"Miktar",
      .Tur = "Float",
      .Bicim = ",0.00000;-,0.00000",
      .Toplam = skSum,
      .ToplamBicimi = kMiktarBicimi,
      .Turler = kGelir}},
    {nullptr,
     {.Alan = "MIKTAR",
      .Baslik = u"Miktar",
      .Tur = "Float",
      .Bicim = kMiktarBicimi,
      .Toplam = skSum,
      .ToplamBicimi = kMiktarBicimi,
      .Turler = kGider}},
    {nullptr,
     {.Alan = "GIREN_MIKTAR",
      .Baslik = u"Giren Miktar",
      .Tur = "Float",
      .Gorunur = false,
      .Bicim = kMiktarBicimi,
      .Toplam = skSum,
      .ToplamBicimi = kMiktarBicimi,
      .Turler = kGelir}},
    {nullptr, {.Alan = "BIRIM_FIYAT", .Baslik = u"Birim Fiyatı", .Tur = "Float", .Bicim = kMiktarBicimi}},
    {&C::grTutar, Para("TUTAR", u"Tutar")},
    {nullptr, Para("KDV_TUTAR", u"KDV")},
    {nullptr, Para("GTOPLAM", u"Genel Toplam", true, kGelir)},
    {nullptr, Para("GTOPLAM", u"Toplam Tutar", true, kGider)},
    {nullptr,
     {.Alan = "DOVIZ_CINSI",
      .Baslik = u"Döviz Cinsi",
      .Tur = "Integer",
      .Gorunur = false,
      .Hazirla = KavData::DovizCinsiSutunu,
      .Turler = kGider}},
    {nullptr,
     {.Alan = "DOVIZ_KURU",
      .Baslik = u"Döviz Kuru",
      .Tur = "Float",
      .Gorunur = false,
      .Bicim = ",0.0000#;-,0.0000#",
      .Turler = kGider}},
    {nullptr, Para("DOVIZLI_BORC", u"Tutar (Döviz)", false, kGider)},
    {nullptr, Para("DOVIZ_KDV_TUTAR", u"KDV (Döviz)", false, kGider)},
    {nullptr, Para("GTOPLAMDOVIZ", u"Toplam Tutar (Döviz)", false, kGider)},
    {nullptr, {.Alan = "OZEL_KOD1", .Baslik = u"Özel Kod 1", .Gorunur = false}},
    {nullptr, {.Alan = "OZEL_KOD2", .Baslik = u"Özel Kod 2", .Gorunur = false}},
    {nullptr, {.Alan = "OZEL_KOD3", .Baslik = u"Özel Kod 3", .Gorunur = false}},
    {nullptr, {.Alan = "OZEL_KOD4", .Baslik = u"Özel Kod 4", .Gorunur = false}},
    {nullptr, {.Alan = "ENTEGRE_EDILSIN", .Baslik = u"Entegre", .Gorunur = false}},
};

} // namespace

// The order matters: the band and the columns must exist before the handlers and fOzelKod refer to
// them, and the captions are set last. The handlers capture this and read the fields when they
// run, not when they are set up.
TGelirGiderHareketleri::TGelirGiderHareketleri(THesapTuru Tur, QWidget* Parent)
    : TRaporCercevesi(Tur == htGelir ? QStringLiteral("GELİR HESAPLARI HAREKETLER")
                                     : QStringLiteral("GİDER HESAPLARI HAREKETLER"),
                      Tur == htGelir ? QStringLiteral("Gelir Hesap Hareketleri")
                                     : QStringLiteral("Gider Hesap Hareketleri"),
                      TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent),
      fTur(Tur) {
    const bool gelir = Tur == htGelir;
    setObjectName(gelir ? QStringLiteral("Gelir_Hesap_Hareketleri")
                        : QStringLiteral("Gider_Hesap_Hareketleri"));
    using T = TGelirGiderHareketleri;
    using MurvaExpress::fbYanina;
    using MurvaExpress::fdYok;
    using MurvaExpress::TFiltreSatiri;
    // The account's code with its name beside it, the customer's the same, and the period with its
    // first and last days.
    static constexpr auto kriterler = [](const char16_t* Hesap, const char* KodAdi, const char* EtiketAdi) {
        // Entries of one group share a caption, and fbYanina puts an entry beside the one before
        // it, so their order is the layout. fdYok is set on each entry, as changes are handled by
        // the connections made further down. A change in the number of entries needs the array
        // size changed too.
        return std::array<TFiltreSatiri<T>, 7>{{
            {.Uye = &T::aHesapKod,
             .Grup = Hesap,
             .Ad = KodAdi,
             .Degisince = fdYok,
             .Hazirla = [](T& e) { e.aHesapKod->setMinimumWidth(120); }},
            {.Uye = &T::aHesapAdi,
             .Grup = Hesap,
             .Ad = EtiketAdi,
             .Bayraklar = fbYanina | MurvaExpress::fbGenis,
             .Degisince = fdYok,
             .Hazirla = [](T& e) { e.aHesapAdi->setMinimumWidth(220); }},
            {.Uye = &T::aCariKodu,
             .Grup = u"Cari Hesap",
             .Ad = "aCariKodu",
             .Degisince = fdYok,
             .Hazirla = [](T& e) { e.aCariKodu->setMinimumWidth(120); }},
            {.Uye = &T::aUnvan,
             .Grup = u"Cari Hesap",
             .Ad = "aUnvan",
             .Bayraklar = fbYanina | MurvaExpress::fbGenis,
             .Degisince = fdYok,
             .Hazirla = [](T& e) { e.aUnvan->setMinimumWidth(220); }},
            {.Uye = &T::aTarih,
             .Grup = u"Tarih Aralığı",
             .Ad = "aTarih",
             .Degisince = fdYok,
             .Hazirla = [](T& e) { e.aTarih->setMinimumWidth(150); }},
            {.Uye = &T::aTarih1,
             .Grup = u"Tarih Aralığı",
             .Ad = "aTarih1",
             .Bayraklar = fbYanina,
             .Degisince = fdYok,
             .Hazirla = [](T& e) { e.aTarih1->setMinimumWidth(110); }},
            {.Uye = &T::aTarih2,
             .Grup = u"Tarih Aralığı",
             .Ad = "aTarih2",
             .Bayraklar = fbYanina,
             .Degisince = fdYok,
             .Hazirla = [](T& e) { e.aTarih2->setMinimumWidth(110); }},
        }};
    };
    // Inside the constructor these two names hide the column masks of the same name above; here
    // they are criteria rows, not bit masks.
    static constexpr auto kGelir = kriterler(u"Gelir Hesabı", "aGelirKod", "aGelirAdi");
    static constexpr auto kGider = kriterler(u"Gider Hesabı", "aGiderKod", "aGiderAdi");
    // Sets the editor members named by the rows, so nothing before this line may use aHesapKod,
    // aTarih and the others.
    Bant().Kur<T>(gelir ? kGelir : kGider, this);

    // Passing Tur picks the columns of this list by their masks and sets the column members, grID
    // among them.
    MurvaExpress::SutunlariKur(*this, Grid(), kSutunlar, {.Tur = Tur});
    // The index is zero-based but the names count from one: fOzelKod[0] is grListeOZEL_KOD1 and
    // fOzelKod[3] is grListeOZEL_KOD4.
    for (int i = 0; i < 4; ++i)
        fOzelKod[i] = Grid()->ColumnByName(QStringLiteral("grListeOZEL_KOD%1").arg(i + 1));
    for (int i = 0; i < Grid()->ColumnCount(); ++i) {
        TcxGridColumn* c = Grid()->Columns(i);
        // Text columns get 140, numbers and dates 100.
        c->SetWidth(c->ValueType() == QStringLiteral("String") ? 140 : 100);
    }

    TarihAraligiListesi::TarihAraligiListesiDoldur({aTarih});
    // Connected after the list is filled, so filling it does not reach this handler. From here on
    // a newly chosen period rewrites both days.
    connect(aTarih, &TcxCustomEdit::editValueChanged, this,
            [this] { TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2); });
    aHesapKod->OnExit = [this](KodGirisi::TvxKodEdit*) { HesapCikis(); };
    aHesapKod->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        if (fTur == htGelir)
            KodGirisi::GelirKoduListedenSec(aHesapKod, aHesapAdi, HesapKaydi);
        else
            KodGirisi::GiderKoduListedenSec(aHesapKod, aHesapAdi, HesapKaydi);
        // A picked account goes through the same lookup as a typed one, so HesapKaydi and the name
        // label end up alike either way.
        HesapCikis();
        aHesapKod->setFocus();
    };
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) { CariCikis(); };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, CariKaydi);
        CariCikis();
        aCariKodu->setFocus();
    };
    SatirAc = [this] { BelgeyiAc(); };
    FrameKontrol1->AktifKontrol = aHesapKod;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) { OzelKodBasliklari(); };
    // When the working period changes, the chosen range and its two days are moved along, without
    // running the list again.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        TarihAraligiListesi::CalismaYilinaTasi(aTarih, aTarih1, aTarih2);
    };
    // Builds the report's variables from the fields and records as they stand at the call. The two
    // lists use different keys for the same values, for instance VadeAraligi and TarihAraligi for
    // the period, so a key renamed here must be renamed in the report design as well.
    RaporDegiskenleri = [this] {
        const bool gelir = fTur == htGelir;
        // The income movements go by e-mail to the current account entered.
        if (gelir) {
            // Cleared first, so that recipients of an earlier report do not stay in the list. With
            // no customer entered it remains empty.
            FrxPreview::PostaAlicilariTemizle();
            if (!aCariKodu->EditText().trimmed().isEmpty())
                for (const Kitaplik::TEPostaBilgisi& p : CariKaydi.EPosta_Tumu)
                    FrxPreview::PostaAlicisiEkle(p.EPosta, p.AdiSoyadi, CariKaydi.Unvani);
        }
        QMap<QString, Variant> v;
        v.insert(gelir ? QStringLiteral("VadeAraligi") : QStringLiteral("TarihAraligi"),
                 Variant(TarihMetni(aTarih1->Date()) + QStringLiteral("  ") + TarihMetni(aTarih2->Date())));
        // The name is taken only while a code is entered; a blank field gives a blank heading
        // whatever HesapKaydi still holds.
        v.insert(gelir ? QStringLiteral("GelirHesabi") : QStringLiteral("GiderHesap"),
                 Variant(aHesapKod->EditText().trimmed().isEmpty() ? QString() : HesapKaydi.ADI));
        v.insert(gelir ? QStringLiteral("CariUnvan") : QStringLiteral("CariHesap"),
                 Variant(aCariKodu->EditText().trimmed().isEmpty() ? QString() : CariKaydi.Unvani));
        v.insert(QStringLiteral("RaporAdi"), Variant(gelir ? QStringLiteral("GELİR HESAP HAREKETLERİ")
                                                           : QStringLiteral("GİDER HESAP HAREKETLERİ")));
        return v;
    };
    // Needs fOzelKod, so it comes after the columns are built; it runs again when the screen
    // settings change.
    OzelKodBasliklari();
}

// Replaces the captions of the four special code columns with the firm's own, read from settings 1
// to 4.
void TGelirGiderHareketleri::OzelKodBasliklari() {
    for (int i = 0; i < 4; ++i) {
        Variant v;
        try {
            ProgramAyarlari::AyarDegeriOku(uint8_t(i + 1), v);
        } catch (...) {
            // A setting that cannot be read costs only its own caption; the column keeps the one
            // it has and the loop goes on with the next.
            continue;
        }
        const QString t = v.isNullOrEmpty() ? QString() : v.toString().trimmed();
        // A blank setting leaves the present caption, so a column is never left without a heading
        // by it.
        if (!t.isEmpty()) fOzelKod[i]->SetCaption(t);
    }
}

// Brings HesapKaydi and the name label in line with the code in the field. A blank code clears
// both; a code found in the chart fills them directly; any other goes to the code check of its
// kind.
void TGelirGiderHareketleri::HesapCikis() {
    const QString kod = aHesapKod->EditText().trimmed();
    if (kod.isEmpty()) {
        HesapKaydi = {};
        aHesapAdi->SetCaption(QString());
        return;
    }
    // Any account of the chart, an upper one too: its whole subtree is listed.
    QString ad;
    // The record is reset before KOD and ADI are set, so no field of the previous account
    // survives. Its other fields stay at their defaults on this path, and code using HesapKaydi
    // may count only on these two.
    if (GelirGiderListeleri::HesapAdiOku(Veritabani(), fTur, kod, ad)) {
        HesapKaydi = {};
        HesapKaydi.KOD = kod;
        HesapKaydi.ADI = ad;
        aHesapAdi->SetCaption(ad);
        return;
    }
    // The record is read with the field's text taken anew, not with kod, so that a code altered
    // during the check is the one looked up.
    if (fTur == htGelir) {
        KodGirisi::GelirKoduKontrolEt(aHesapKod, aHesapAdi, HesapKaydi, 0);
        Kitaplik::GelirKaydiOku(Variant(aHesapKod->EditText().trimmed()), 0, HesapKaydi);
    } else {
        KodGirisi::GiderKoduKontrolEt(aHesapKod, aHesapAdi, HesapKaydi);
        Kitaplik::GiderKaydiOku(Variant(aHesapKod->EditText().trimmed()), 0, HesapKaydi);
    }
}

// The customer's counterpart of HesapCikis: a blank code clears the record and the name. Otherwise
// the full record is read after the check, since the report needs its title and its e-mail
// addresses.
void TGelirGiderHareketleri::CariCikis() {
    const QString kod = aCariKodu->EditText().trimmed();
    if (kod.isEmpty()) {
        CariKaydi = {};
        aUnvan->SetCaption(QString());
        return;
    }
    KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, CariKaydi);
    Kitaplik::CariKaydiOku(aCariKodu->EditText().trimmed(), 0, CariKaydi);
}

// Refills the grid from the criteria. It returns false, with the present rows untouched, when no
// firm database is open or the period is refused; a failing query is passed on to the caller as an
// exception.
bool TGelirGiderHareketleri::Hazirla() {
    if (!Kitaplik::Oturum().FirmaVeritabani) return false;
    if (aTarih->EditText().trimmed().isEmpty()) { // no period chosen (an empty text is the blank item)
        aTarih->SetItemIndex(0);                  // "Bugüne Kadar"
        // Filled here directly, so the check below has its days whether or not setting the index
        // raised the change signal.
        TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2);
    }
    if (!TarihAraliklari::TarihAraligiKontrol(aTarih1->Date(), aTarih2->Date())) return false;
    GelirGiderHareketleri::TSecim s;
    // The codes come from the fields, not from HesapKaydi or CariKaydi, so the list does not
    // depend on the exit handlers having run.
    s.HesapKodu = aHesapKod->EditText().trimmed();
    s.CariKodu = aCariKodu->EditText().trimmed();
    s.Tarih1 = Gun(aTarih1->Date());
    s.Tarih2 = Gun(aTarih2->Date());
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    QList<THareket> satirlar;
    try {
        // Queried before the grid is touched: if it throws, the earlier rows are still there.
        satirlar = GelirGiderHareketleri::Hareketler(Veritabani(), fTur, s);
    } catch (...) {
        // The hourglass must be taken down before the exception leaves, or it would stay on the
        // screen.
        Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
        throw;
    }
    TcxGridTableView* g = Grid();
    auto c = [g](const char* Ad) { return g->ColumnByName(QStringLiteral("grListe") + QLatin1String(Ad)); };
    auto yaz = [&](int r, const char* Ad, const Variant& v) {
        // A field without a column in this list is skipped. That lets one block of writes serve
        // both: MUHASEBE_KODU finds no column on the income list, GIREN_MIKTAR none on the expense
        // list.
        if (TcxGridColumn* k = c(Ad)) g->SetValue(r, k->Index(), v);
    };
    // Holds back the grid's updates while the rows are replaced; EndUpdate after the loop must
    // pair with it.
    g->BeginUpdate();
    Temizle();
    for (const THareket& h : satirlar) {
        const int r = SatirEkle();
        yaz(r, "ISLEM_ID", Variant(h.IslemID));
        // An invalid date is written as null, giving an empty cell.
        yaz(r, "TARIH", h.Tarih.isValid() ? Variant(TDateTime::fromQDate(h.Tarih)) : Variant::null());
        yaz(r, "ISLEM_KODU", Variant(h.IslemKodu));
        yaz(r, "TABLO_KODU", Variant(h.TabloKodu));
        yaz(r, "BELGE_NO", Variant(h.BelgeNo));
        yaz(r, "HESAP_KODU", Variant(h.HesapKodu));
        yaz(r, "HESAP_ADI", Variant(h.HesapAdi));
        yaz(r, "MUHASEBE_KODU", Variant(h.MuhasebeKodu));
        yaz(r, "ACIKLAMA", Variant(h.Aciklama));
        yaz(r, "STOK_EK_ACIKLAMA", Variant(h.EkAciklama));
        yaz(r, "GENIS_ACIKLAMA", Variant(h.GenisAciklama));
        yaz(r, "DEPO_KOD", Variant(h.Depo));
        yaz(r, "TAKIP_KODU", Variant(h.TakipKodu));
        // The customer's title, or its code when the title is empty, so the row still shows whose
        // movement it is.
        yaz(r, "CARI", Variant(h.CariUnvani.isEmpty() ? h.CariKod : h.CariUnvani));
        yaz(r, "MIKTAR", Variant(h.Miktar));
        yaz(r, "GIREN_MIKTAR", Variant(h.GirenMiktar));
        yaz(r, "BIRIM_FIYAT", Variant(h.BirimFiyat));
        yaz(r, "TUTAR", Variant(h.Tutar));
        yaz(r, "KDV_TUTAR", Variant(h.Kdv));
        yaz(r, "GTOPLAM", Variant(h.GenelToplam));
        yaz(r, "DOVIZ_CINSI", Variant(h.DovizCinsi));
        yaz(r, "DOVIZ_KURU", Variant(h.DovizKuru));
        yaz(r, "DOVIZLI_BORC", Variant(h.DovizTutar));
        yaz(r, "DOVIZ_KDV_TUTAR", Variant(h.DovizKdv));
        yaz(r, "GTOPLAMDOVIZ", Variant(h.DovizGenelToplam));
        // OzelKod[0] goes to OZEL_KOD1, up to OzelKod[3] in OZEL_KOD4, the same shift as in
        // fOzelKod.
        for (int i = 0; i < 4; ++i)
            yaz(r, QStringLiteral("OZEL_KOD%1").arg(i + 1).toLatin1().constData(), Variant(h.OzelKod[i]));
        yaz(r, "ENTEGRE_EDILSIN", Variant(h.Entegre));
    }
    g->EndUpdate();
    Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
    return true;
}

// Opens the document behind the focused row. Nothing happens without a focused row or when its id
// is below 1, as such a row has no document to open.
void TGelirGiderHareketleri::BelgeyiAc() {
    const int k = OdaktakiSatir();
    if (k < 0) return;
    const int id = Odaktaki(grID).toInt();
    if (id < 1) return;
    // The type code goes along with the id, so the column must keep the raw number and not the
    // text shown for it.
    BelgeAcici::SatirBelgesiniAc(id, Odaktaki(grIslemKodu).toInt(), Grid());
}

// Shows the screen for one account and lists it at once; the customer and the period keep what
// they hold. The code is set before the command, because the list reads it from the field, and
// HesapCikis then fills the name and the record, as no exit event comes from setting a value in
// code.
void TGelirGiderHareketleri::Ac(const QString& HesapKodu) {
    // Without a frame screen the showing is skipped and the work goes on in this instance; with
    // one, a refusal to show ends the call before a field is changed.
    if (FrameEkrani() && !FrameEkranindaGoster(&GelirGiderHareketSatiri(fTur), true, true, false)) return;
    aHesapKod->SetEditValue(Variant(HesapKodu));
    FrameKontrol1->Hazirla();
    HesapCikis();
}

// Both rows are static and built on the first call, so the returned reference stays valid and each
// kind has one fixed address. Callers pass that address on to find or show the screen, so this
// must not return a copy.
const TFrameSinifi& GelirGiderHareketSatiri(THesapTuru Tur) {
    static const TFrameSinifi gelir =
                                  EkranSatiri<TGelirGiderHareketleri>("TGelir_Hesap_Hareketleri", htGelir),
                              gider =
                                  EkranSatiri<TGelirGiderHareketleri>("TGider_Hesap_Hareketleri", htGider);
    return Tur == htGelir ? gelir : gider;
}

// The cast gives null when there is no instance or it is of another class, so the result needs a
// check before use.
TGelirGiderHareketleri* Gelir_Hesap_HareketleriOrnegi() {
    return qobject_cast<TGelirGiderHareketleri*>(FrameOrnegi(&GelirGiderHareketSatiri(htGelir)));
}

// The same lookup with the expense row; null is possible here too.
TGelirGiderHareketleri* Gider_Hesap_HareketleriOrnegi() {
    return qobject_cast<TGelirGiderHareketleri*>(FrameOrnegi(&GelirGiderHareketSatiri(htGider)));
}
