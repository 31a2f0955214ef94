/*
 * Runs a currency valuation document: the user sets date, currency, rate and accounts, has the
 * exchange differences calculated, corrects them in the grid, and saves, prints or deletes the
 * result. fSatirlar holds the rows and the grid is a view of it, written by ListeyiYaz and read
 * back by GridDegisti. Baslik collects the editors into the heading that calculation, saving,
 * printing and deletion work from. fIslemID is -1 for a new document, and EskiKayitAciliyor
 * silences the change handlers while code fills the editors.
 */
#include "modules/accounts/screens/Frame_Cari_Degerleme.h"

#include "core/lib/ui/KitaplikUyarilar.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/DovizKurlari.h"
#include "modules/common/KayitliBelge.h"
#include "modules/common/Numaralama.h"
#include "modules/documents/BelgeEkranlariArayuzu.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/screens/Form_LogBilgisiGoster.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>

using namespace CariRaporEkranlari;
using namespace CariDegerleme;

TCari_Degerleme::TCari_Degerleme(QWidget* Parent)
    : TCariRaporCercevesi(EkranBasligi, RaporBasligi,
                          TFrameKomutlari{fkYeni, fkKayit, fkSil, fkYazdir, fkBul}, Parent) {
    FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = false;
    FrameKontrol1->IslemKodu = CariDegerleme::ikCariDegerleme;
    // The valuation's heading and its accounts: the editors are the screen's, a change of one
    // leaves the grid as it is.
    using T = TCari_Degerleme;
    using TSatir = MurvaExpress::TFiltreSatiri<T>;
    static const TSatir kBilgiler[] = {
        {.Uye = &T::aTarih, .Grup = u"Değerleme", .Baslik = u"Tarih", .Degisince = MurvaExpress::fdYok},
        {.Uye = &T::aBelgeNo,
         .Grup = u"Değerleme",
         .Baslik = u"Belge No",
         .Uzunluk = 15,
         .Degisince = MurvaExpress::fdYok},
        {.Grup = u"Değerleme",
         .Baslik = u"Döviz Cinsi",
         .Ad = "aDovizCinsi",
         .Degisince = MurvaExpress::fdYok,
         .Olustur = [](QWidget* Sahip) -> QWidget* { return new MurvaExpress::TvxImageComboBox(Sahip); }},
        {.Uye = &T::aDovizKuru,
         .Grup = u"Değerleme",
         .Baslik = u"Değerleme Kuru ",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla =
             [](T& E) {
                 // Set before any rate is loaded, because a QDoubleSpinBox rounds to its decimals
                 // and clamps to its range. With Qt's defaults of two decimals and a maximum of
                 // 99.99, 32.4567 would become 32.46 and 1500.25 would become 99.99.
                 E.aDovizKuru->setDecimals(8);
                 E.aDovizKuru->setRange(0, 1e9);
                 E.aDovizKuru->setToolTip(
                     QStringLiteral("Döviz Kurunu, kur tablosundaki kayıtlara göre günceller."));
             }},
        {.Uye = &T::aEntegre,
         .Grup = u"Değerleme",
         .Baslik = u"Entegre",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla =
             [](T& E) {
                 // The order matters: Baslik reads index 0 as true, and Ac selects 0 or 1 from the
                 // stored flag.
                 E.aEntegre->addItems({QStringLiteral("Evet"), QStringLiteral("Hayır")});
             }},
        {.Uye = &T::aGiderKodu,
         .Grup = u"Hesaplar",
         .Baslik = u"Gider Hesabı",
         .Degisince = MurvaExpress::fdYok},
        {.Uye = &T::aGiderAdi, .Grup = u"Hesaplar", .Degisince = MurvaExpress::fdYok},
        {.Uye = &T::aGelirKodu,
         .Grup = u"Hesaplar",
         .Baslik = u"Gelir Hesabı",
         .Degisince = MurvaExpress::fdYok},
        {.Uye = &T::aGelirAdi, .Grup = u"Hesaplar", .Degisince = MurvaExpress::fdYok},
        {.Uye = &T::aAciklama, .Grup = u"Hesaplar", .Baslik = u"Açıklama", .Degisince = MurvaExpress::fdYok},
        {.Uye = &T::aKayitBilgi, .Grup = u"Hesaplar", .Degisince = MurvaExpress::fdYok},
        // Under the accounts, the stored document's files, voucher and history side by side.
        {.Grup = u"Hesaplar",
         .Baslik = u"Ekler",
         .Degisince = MurvaExpress::fdYok,
         .Tiklaninca =
             [](T& E) {
                 // fIslemID is -1 until the document is saved or opened, so the stored-document
                 // buttons ask Kayitli before they use it.
                 if (KayitliBelge::Kayitli(E.fIslemID, KayitliBelge::biDosyalar))
                     OrtakIslemler::DosyaErisimi().DosyalariAc(E.fIslemID, CariDegerleme::ikCariDegerleme,
                                                               E.aBelgeNo->text(), E.aTarih->Date());
             }},
        {.Grup = u"Hesaplar",
         .Baslik = u"Yevmiye",
         .Bayraklar = MurvaExpress::fbYanina,
         .Degisince = MurvaExpress::fdYok,
         .Tiklaninca =
             [](T& E) {
                 if (KayitliBelge::Kayitli(E.fIslemID, KayitliBelge::biYevmiye))
                     OrtakIslemler::YevmiyeGosterimi().YevmiyeKaydiGoster(E.fIslemID);
             }},
        {.Grup = u"Hesaplar",
         .Baslik = u"Kayıt Geçmişi",
         .Bayraklar = MurvaExpress::fbYanina,
         .Degisince = MurvaExpress::fdYok,
         .Tiklaninca =
             [](T& E) {
                 if (KayitliBelge::Kayitli(E.fIslemID, KayitliBelge::biKayitGecmisi))
                     OrtakIslemler::LogBilgisiGoster_SanalOrnegi()->Execute(E.fIslemID);
             }},
        {.Grup = u"ÖNEMLİ AÇIKLAMA",
         .Degisince = MurvaExpress::fdYok,
         .Olustur = [](QWidget* Sahip) -> QWidget* {
             auto* l = new QLabel(OnemliAciklama, Sahip);
             l->setWordWrap(true);
             return l;
         }},
    };
    FiltreBandiKur(*this, kBilgiler);
    // The currency row names no member, so its editor is fetched by position. A row inserted above
    // it in kBilgiler would make index 2 the document number; the index has to move with the
    // table.
    aDovizCinsi = FiltreEditoru<TcxImageComboBox>(kBilgiler[2]);
    KavData::DovizCinsiKutusuDoldur(aDovizCinsi, false);
    aGelirKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::GelirKoduKontrolEt(aGelirKodu, aGelirAdi, {}, 1);
    };
    aGelirKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::GelirKoduListedenSec(aGelirKodu, aGelirAdi, {});
    };
    aGiderKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::GiderKoduKontrolEt(aGiderKodu, aGiderAdi, {});
        // Only an empty description is filled here, so text the user typed survives leaving the
        // expense account. KurOner and an edited rate do replace it.
        if (aAciklama->text().isEmpty()) AciklamaDegisti();
    };
    aGiderKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::GiderKoduListedenSec(aGiderKodu, aGiderAdi, {});
    };
    // A new currency or date proposes a new rate, except while a document is being loaded or
    // reset.
    connect(aDovizCinsi, &TcxCustomEdit::editValueChanged, this, [this] {
        if (!EskiKayitAciliyor) KurOner();
    });
    aTarih->Properties()->OnEditValueChanged = [this](TcxCustomEdit*) {
        if (!EskiKayitAciliyor) KurOner();
    };
    // editingFinished comes from the user leaving the editor or pressing Enter, not from setValue,
    // so a rate set by KurOner or Ac does not start a calculation. Rows are recalculated here only
    // if a calculation has already been made.
    connect(aDovizKuru, &QDoubleSpinBox::editingFinished, this, [this] {
        if (EskiKayitAciliyor) return;
        AciklamaDegisti();
        if (EklemeYapildi) oiKurFarkiHesaplaGerceklestir();
    });

    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fSira, {.Alan = "grSira", .Baslik = u"Sıra"}},
        {&T::fKod, {.Alan = "grCariKodu", .Baslik = u"Cari Kodu"}},
        {&T::fAd, {.Alan = "grCariAdi", .Baslik = u"Cari Ünvanı"}},
        {&T::fPara, {.Alan = "grParaBirimi", .Baslik = u"Para Birimi", .Tur = "Integer"}},
        {&T::fBakiye, {.Alan = "grBakiye", .Baslik = u"Bakiye", .Tur = "Currency", .Bicim = ",0.00;-,0.00"}},
        {&T::fBakiyeDoviz,
         {.Alan = "grBakiyeDoviz", .Baslik = u"Bakiye Döviz", .Tur = "Currency", .Bicim = ",0.00;-,0.00"}},
        {&T::fGelir,
         {.Alan = "grKurFarkiGeliri",
          .Baslik = u"Kur Farkı Geliri",
          .Tur = "Currency",
          .Bicim = ",0.00;-,0.00"}},
        {&T::fGider,
         {.Alan = "grKurFarkiGideri",
          .Baslik = u"Kur Farkı Gideri",
          .Tur = "Currency",
          .Bicim = ",0.00;-,0.00"}},
    };
    SutunlariKur(*this, kSutunlar);
    DovizCinsiSutunu(fPara);
    // Gain and loss are the two columns opened for correction by hand. Each edit goes through
    // GridDegisti into fSatirlar, because saving reads the rows from there and not from the grid.
    fGelir->SetReadOnly(false);
    fGider->SetReadOnly(false);
    Grid()->SetEditing(true);
    Grid()->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) { GridDegisti(c); };
    AltToplam(fSira, skCount, QStringLiteral("0"));
    for (TcxGridColumn* c : {fBakiye, fBakiyeDoviz, fGelir, fGider})
        AltToplam(c);

    auto* hesapla = new QAction(QStringLiteral("Kur Farkı Hesapla"), this);
    hesapla->setShortcut(QKeySequence(Qt::Key_F7));
    connect(hesapla, &QAction::triggered, this, [this] { oiKurFarkiHesaplaGerceklestir(); });
    addAction(hesapla);
    YardimVideosuEylemi(this, EkranBasligi);

    FrameKontrol1->OnKomutYeni = [this](QObject*) { FrameKontrol1KomutYeni(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { FrameKontrol1KomutKayit(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { FrameKontrol1KomutSil(); };
    FrameKontrol1->OnKomutYazdirBitti = [this](QObject*) { FrameKontrol1KomutYazdirBitti(); };
    FrameKontrol1->OnAc = [this](QObject*, int32_t& IslemID) { Ac(IslemID, true); };
    RaporDegiskenleri = [this] { return CariDegerleme::RaporDegiskenleri(Baslik(), aDovizKuru->text()); };
    // Has to stay last: it clears the grid and fills the editors, so columns, editors and handlers
    // must already exist.
    FrameKontrol1KomutYeni();
}

// An empty selection gives 0, which KurOner treats as having no foreign currency and answers with
// a rate of 1.
int TCari_Degerleme::DovizCinsi() const {
    const Variant v = aDovizCinsi->EditValue();
    return v.isNullOrEmpty() ? 0 : v.toInt();
}

CariDegerleme::TDegerlemeBasligi TCari_Degerleme::Baslik() const {
    TDegerlemeBasligi b;
    b.IslemID = fIslemID;
    b.Tarih = aTarih->Date();
    b.BelgeNo = aBelgeNo->text().trimmed();
    b.Aciklama = aAciklama->text();
    b.DovizCinsi = DovizCinsi();
    b.DovizKuru = aDovizKuru->value();
    b.Entegre = aEntegre->currentIndex() == 0;
    b.GiderKodu = aGiderKodu->EditText().trimmed();
    b.GelirKodu = aGelirKodu->EditText().trimmed();
    return b;
}

void TCari_Degerleme::AciklamaDegisti() {
    aAciklama->setText(DegerlemeAciklamasi(DovizKoduMetni(DovizCinsi()), aDovizKuru->text()));
}

// An empty date falls back to today, so a rate can be proposed before the user has entered one.
void TCari_Degerleme::KurOner() {
    // The firm's default rate kind: the valuation rate is one for all accounts of the currency.
    const TDateTime t = aTarih->Date().isEmpty() ? DateTimeUtils::Date() : aTarih->Date();
    const Currency kur =
        DovizCinsi() <= 0
            ? Currency(1)
            : OrtakIslemler::DovizKuruVarsayilan(Veritabani(), DovizKoduMetni(DovizCinsi()), t.toQDate());
    aDovizKuru->setValue(kur.toDouble());
    // Must follow setValue, since the description is built from the text the rate editor shows.
    AciklamaDegisti();
}

// Rows are written in the order of fSatirlar after the grid is cleared, so that record r stands
// for fSatirlar[r]. GridDegisti depends on this match.
void TCari_Degerleme::ListeyiYaz() {
    Grid()->BeginUpdate();
    Temizle();
    for (size_t i = 0; i < fSatirlar.size(); ++i) {
        const TDegerlemeSatiri& s = fSatirlar[i];
        const int r = SatirEkle();
        Yaz(r, fSira, Variant(QString::number(r + 1) + QLatin1Char('.')));
        Yaz(r, fKod, Variant(s.CariKodu));
        // The placeholder is for display only; CariAdi in the row itself stays as it was loaded.
        Yaz(r, fAd, Variant(s.HesapBulunamadi ? QStringLiteral("(Hesap bulunamadı)") : s.CariAdi));
        Yaz(r, fPara, Variant(s.ParaBirimi));
        Yaz(r, fBakiye, Variant(s.Bakiye));
        Yaz(r, fBakiyeDoviz, Variant(s.BakiyeDoviz));
        Yaz(r, fGelir, Variant(s.KurFarkiGeliri));
        Yaz(r, fGider, Variant(s.KurFarkiGideri));
    }
    Grid()->EndUpdate();
}

// Copies an edited gain or loss back to the row behind the focused record. A cleared cell counts
// as zero, a change in another column stores nothing, and an index outside fSatirlar is ignored.
void TCari_Degerleme::GridDegisti(TcxGridColumn* c) {
    const int r = OdaktakiSatir();
    if (r < 0 || size_t(r) >= fSatirlar.size()) return;
    const Variant v = Grid()->Value(r, c->Index());
    const Currency t = v.isNull() ? Currency() : v.toCurrency();
    if (c == fGelir) fSatirlar[size_t(r)].KurFarkiGeliri = t;
    if (c == fGider) fSatirlar[size_t(r)].KurFarkiGideri = t;
}

void TCari_Degerleme::oiKurFarkiHesaplaGerceklestir() {
    // Asked first because a new calculation replaces fSatirlar, and with it the amounts corrected
    // by hand. Refusing leaves rows and grid as they are.
    if (EklemeYapildi && !Soru(YenidenHesaplamaSorusu, QStringLiteral("YENİDEN HESAPLAMA YAPILACAK"))) return;
    const TDegerlemeBasligi b = Baslik();
    const QString eksik = HesaplamaKontrol(b);
    if (!eksik.isEmpty()) {
        EksikBilgi(eksik);
        return;
    }
    if (!TarihKontrol()) return;
    fSatirlar = KurFarkiHesapla(Veritabani(), b);
    ListeyiYaz();
    EklemeYapildi = true;
}

// Finds the editor to point at by comparing the title that HesaplamaKontrol or KayitKontrol
// returned. The texts must match those titles exactly; one that is not listed here leads to the
// rate editor.
void TCari_Degerleme::EksikBilgi(const QString& AlanBasligi) {
    QWidget* alan = aDovizKuru;
    if (AlanBasligi == QStringLiteral("Değerlemeye Tabi Döviz Cinsi"))
        alan = aDovizCinsi;
    else if (AlanBasligi == QStringLiteral("Değerleme Tarihi"))
        alan = aTarih;
    else if (AlanBasligi == QStringLiteral("Kur Farkı Gider Hesabı"))
        alan = aGiderKodu;
    else if (AlanBasligi == QStringLiteral("Kur Farkı Gelir Hesabı"))
        alan = aGelirKodu;
    bool tamam = true;
    Kitaplik::EksikBilgiUyarisi(AlanBasligi, alan, tamam);
}

bool TCari_Degerleme::TarihKontrol() {
    bool tamam = true;
    TarihGirisKontrol(aTarih, tamam);
    return tamam;
}

void TCari_Degerleme::FrameKontrol1KomutYazdirBitti() {
    // Printing is recorded only for a stored document, as a new one has no number to record it
    // under.
    if (fIslemID > 0) YazdirmaKaydiYaz(Veritabani(), Baslik(), fSatirlar);
}

void TCari_Degerleme::FrameKontrol1KomutYeni() {
    fIslemID = -1;
    FrameKontrol1->IslemID = -1;
    EklemeYapildi = false;
    fSatirlar.clear();
    Temizle();
    aEntegre->setCurrentIndex(0);
    aGiderKodu->SetEditText(QString());
    aGelirKodu->SetEditText(QString());
    aGiderAdi->SetCaption(QString());
    aGelirAdi->SetCaption(QString());
    aKayitBilgi->SetCaption(QStringLiteral("Kayıt No: Yeni Kayıt"));
    // Document number and rate come from the firm's database, so without one these steps are
    // skipped and the screen still opens.
    if (Kitaplik::Oturum().FirmaVeritabani) {
        aBelgeNo->setText(OrtakIslemler::BelgeNoUretMetin(Veritabani(), CariDegerleme::ikCariDegerleme, 1));
        // Setting date and currency would each call KurOner through their handlers. The flag holds
        // them back, and one call afterwards proposes the rate with both values in place.
        EskiKayitAciliyor = true;
        aTarih->SetDate(DateTimeUtils::Date());
        aDovizCinsi->SetItemIndex(1);
        EskiKayitAciliyor = false;
        KurOner();
    }
    aTarih->setFocus();
}

bool TCari_Degerleme::FrameKontrol1KomutKayit() {
    TDegerlemeBasligi b = Baslik();
    const QString eksik = KayitKontrol(b, fSatirlar);
    // This result is a whole message and not a field title, so it is handled before EksikBilgi,
    // which would point to the rate editor.
    if (eksik == BosKayitMesaji) {
        Uyari(eksik, QStringLiteral("DİKKAT !"));
        Kitaplik::OdakVer(aGiderKodu);
        return false;
    }
    if (!eksik.isEmpty()) {
        EksikBilgi(eksik);
        return false;
    }
    if (!TarihKontrol()) return false;
    OrtakIslemler::KayitEdiliyorGoster();
    SayacServisi::TSayacServisi sayac(&Veritabani());
    // The chain is given the counter service, so sayac is declared first and, as locals are
    // destroyed in reverse order, outlives it.
    OrtakIslemler::TBelgeZinciri zincir(Veritabani(), sayac);
    try {
        // The number is assigned only when the save returns. After an exception fIslemID keeps its
        // old value, so a new document stays new and can be saved again.
        fIslemID = DegerlemeKaydet(Veritabani(), zincir, b, fSatirlar);
    } catch (const std::exception& e) {
        Uyari(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI"));
        return false;
    }
    FrameKontrol1->IslemID = fIslemID;
    aKayitBilgi->SetCaption(QStringLiteral("Kayıt No: %1").arg(fIslemID));
    OrtakIslemler::YevmiyeKontrol(Veritabani(), fIslemID);
    OrtakIslemler::KayitTamamlandi(true);
    return true;
}

void TCari_Degerleme::FrameKontrol1KomutSil() {
    if (fIslemID < 1) {
        Uyari(KayitsizSilmeMesaji, QStringLiteral("DİKKAT!!"));
        return;
    }
    if (!OrtakIslemler::SilmeOnayi()) return;
    OrtakIslemler::SiliniyorGoster();
    SayacServisi::TSayacServisi sayac(&Veritabani());
    OrtakIslemler::TBelgeZinciri zincir(Veritabani(), sayac);
    DegerlemeSil(zincir, Baslik());
    // Resets fIslemID to -1, so the deleted number is not used again and another delete stops at
    // the check above.
    FrameKontrol1KomutYeni();
    OrtakIslemler::SilmeTamamlandi();
}

void TCari_Degerleme::Ac(int Islem_ID, bool) {
    // While this is set, filling date and currency does not call KurOner, which would replace the
    // stored rate and description with a fresh proposal. A document saved at 30.5 therefore opens
    // with 30.5, whatever the rate table says. A negative number starts a new document instead.
    EskiKayitAciliyor = true;
    if (Islem_ID < 0) {
        EskiKayitAciliyor = false;
        FrameKontrol1KomutYeni();
        return;
    }
    TDegerlemeBasligi b;
    QStringList bulunamayan;
    if (DegerlemeYukle(Veritabani(), Islem_ID, b, fSatirlar, &bulunamayan)) {
        fIslemID = Islem_ID;
        FrameKontrol1->IslemID = Islem_ID;
        aTarih->SetDate(b.Tarih);
        aBelgeNo->setText(b.BelgeNo);
        aAciklama->setText(b.Aciklama);
        aDovizCinsi->SetEditValue(Variant(b.DovizCinsi));
        aDovizKuru->setValue(b.DovizKuru);
        aEntegre->setCurrentIndex(b.Entegre ? 0 : 1);
        aGiderKodu->SetEditText(b.GiderKodu);
        aGelirKodu->SetEditText(b.GelirKodu);
        aKayitBilgi->SetCaption(QStringLiteral("Kayıt No: %1").arg(Islem_ID));
        ListeyiYaz();
        if (!bulunamayan.isEmpty())
            Uyari(QStringLiteral("Şu cari hesaplar bulunamadı: ") + bulunamayan.join(QStringLiteral(", ")));
    }
    EskiKayitAciliyor = false;
    aGiderKodu->setFocus();
}

TCari_Degerleme* Cari_DegerlemeOrnegi() {
    // The cast gives null if FrameOrnegi returns no frame or one of another class.
    return qobject_cast<TCari_Degerleme*>(FrameOrnegi(&FrameSinifi<TCari_Degerleme>()));
}
