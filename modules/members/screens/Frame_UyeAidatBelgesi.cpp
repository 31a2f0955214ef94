/*
 * Enters, shows, saves, deletes and prints one member document of two kinds, the cash receipt
 * (ikAlindiBelgesi) and the dues accrual. The kind is fixed in the constructor and decides which
 * editors exist: cash and income account for a receipt, due date and period for an accrual, so
 * shared methods test those pointers before use. fBelge holds the document as loaded or saved, and
 * EkrandakiBelge lays the editors' values over it for saving and for finding changes. A change of
 * member runs through UyeyiGoster, PaneliGoster and HareketleriGoster, which fill the panel, the
 * account rows and the balance. fYukleniyor is set while Yeni and Ac fill the editors, so that
 * loading is not taken for typing.
 */
#include "modules/members/screens/Frame_UyeAidatBelgesi.h"

#include "modules/documents/BelgeGezinme.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/OrtakBelgeIslemleri.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/Numaralama.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/YevmiyeGosterimArayuzu.h"
#include "modules/documents/screens/Form_LogBilgisiGoster.h"
#include "modules/documents/screens/Frame_IslemBaslik.h"
#include "modules/members/screens/UyeBaskilari.h"
#include "platform/types/FormatFloat.h"
#include "platform/ui/Editors.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <span>
#include <vector>

using namespace UyeEkranlari;
using namespace AidatBelgeleri;

namespace {

using MurvaExpress::TFiltreSatiri;
using ProgramAyarlari::AyarEvet;

// A line of one of the screen's groups, its editor the screen's member, a change of it nothing.
template <class F>
TFiltreSatiri<F> Satir(const char16_t* Grup, MurvaExpress::TFiltreUyesi<F> Uye, const char16_t* Baslik,
                       const char* Ad, unsigned Bayraklar = 0, void (*Hazirla)(F&) = nullptr,
                       int Uzunluk = 0) {
    TFiltreSatiri<F> s;
    s.Uye = Uye;
    s.Grup = Grup;
    s.Baslik = Baslik;
    s.Ad = Ad;
    s.Uzunluk = Uzunluk;
    s.Bayraklar = Bayraklar;
    s.Degisince = MurvaExpress::fdYok;
    s.Hazirla = Hazirla;
    return s;
}

} // namespace

TUyeAidatBelgesi::TUyeAidatBelgesi(int IslemKodu, QWidget* Parent)
    : TUyeCercevesi(IslemKodu == ikAlindiBelgesi ? QStringLiteral("ÜYE NAKİT TAHSİLAT")
                                                 : QStringLiteral("AİDAT TAHAKKUKU"),
                    IslemKodu == ikAlindiBelgesi ? QStringLiteral("Üye Nakit Tahsilat")
                                                 : QStringLiteral("Üye Aidat Tahakkuk"),
                    IslemKodu == ikAlindiBelgesi
                        ? TFrameKomutlari{fkYeni, fkKayit, fkFarkliKayit, fkSil, fkYazdir}
                        : TFrameKomutlari{fkYeni, fkKayit, fkSil, fkYazdir},
                    Parent) {
    const bool tahsilat = IslemKodu == ikAlindiBelgesi;
    setObjectName(tahsilat ? QStringLiteral("Uye_Tahsilat_Aidat") : QStringLiteral("Uye_Tahakkuk_Girisi"));
    fBelge.IslemKodu = IslemKodu;
    // The document's fields, the member panel and the navigation line, in that order.
    using F = TUyeAidatBelgesi;
    using MurvaExpress::TFiltreSatiri;
    // Both tables are built at the first construction of either kind and live on, so later screens
    // share them.
    static const std::vector<TFiltreSatiri<F>> kTahsilat = GirisSatirlari(true),
                                               kTahakkuk = GirisSatirlari(false);
    const std::vector<TFiltreSatiri<F>>& kGiris = tahsilat ? kTahsilat : kTahakkuk;
    Bant().Kur(std::span<const TFiltreSatiri<F>>(kGiris), this);
    // Relies on GirisSatirlari putting the member row first; a row inserted before it would make
    // this read the wrong editor.
    fUye = FiltreEditoru<TUyeAlani>(kGiris.front());
    if (tahsilat) {
        // Leaving the field checks a typed code and shows its account name beside it; the button
        // picks the code from a list into the same two fields. Income account and period work the
        // same way.
        fKasa->OnExit = [this](KodGirisi::TvxKodEdit*) {
            KodGirisi::KasaKoduKontrolEt(fKasa, fKasaAdi, Kitaplik::TKasaKaydi());
        };
        fKasa->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
            KodGirisi::KasaKoduListedenSec(fKasa, fKasaAdi, Kitaplik::TKasaKaydi());
        };
        fGelir->OnExit = [this](KodGirisi::TvxKodEdit*) {
            KodGirisi::GelirKoduKontrolEt(fGelir, fGelirAdi, {}, 1);
        };
        fGelir->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
            KodGirisi::GelirKoduListedenSec(fGelir, fGelirAdi, {});
        };
    } else {
        // The period: a group of the member periods, picked from their list when it is not one.
        fDonem->OnExit = [this](KodGirisi::TvxKodEdit*) {
            KodGirisi::GrupKoduKontrolEt(fDonem, fDonemAdi, gtUyeDonem, {});
        };
        fDonem->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
            KodGirisi::GrupKoduListedenSec(fDonem, fDonemAdi, gtUyeDonem, {});
        };
        // Only an empty due date follows the document date; one already entered stays when the
        // date is changed.
        connect(fTarih, &TcxCustomEdit::editValueChanged, this, [this] {
            if (fVade->Date().isEmpty()) fVade->SetDate(fTarih->Date());
        });
    }
    connect(fYevmiye, &QPushButton::clicked, this, [this] {
        // A new document has no positive IslemID yet, so there is no voucher or history to show.
        if (fBelge.IslemID > 0) OrtakIslemler::YevmiyeGosterimi().YevmiyeKaydiGoster(fBelge.IslemID);
    });
    connect(fGecmis, &QPushButton::clicked, this, [this] {
        if (fBelge.IslemID > 0 && Veritabani())
            OrtakIslemler::LogBilgisiGoster_SanalOrnegi()->Execute(*Veritabani(), fBelge.IslemID);
    });
    connect(fOnceki, &QPushButton::clicked, this, [this] { Gezin(false); });
    connect(fSonraki, &QPushButton::clicked, this, [this] { Gezin(true); });
    // A member found by typing proposes the description. While a document is loading the text is
    // left alone, since it comes from the document; the panel is refreshed in both cases.
    fUye->OnUyeDegisti = [this, tahsilat] {
        if (!fYukleniyor && fUye->Uye().Bulundu())
            fAciklama->setText(tahsilat ? TahsilatAciklamasi(fUye->Uye()) : TahakkukAciklamasi(fUye->Uye()));
        UyeyiGoster();
    };

    // The receipt numbers its rows ("1.", "2.", ...); the accrual's column stays empty.
    static const MurvaExpress::TUyeSutunu<TUyeAidatBelgesi> kSutunlar[] = {
        {&TUyeAidatBelgesi::fSiraS, {.Alan = "SNO", .Baslik = u"S.No", .Tur = "String"}},
        {&TUyeAidatBelgesi::fIslemIDS,
         {.Alan = "ISLEM_ID", .Baslik = u"ISLEM_ID", .Tur = "Integer", .Gorunur = false}},
        {&TUyeAidatBelgesi::fIslemKoduS,
         {.Alan = "ISLEM_KODU", .Baslik = u"ISLEM_KODU", .Tur = "Integer", .Gorunur = false}},
        {&TUyeAidatBelgesi::fTur, {.Alan = "ISLEM_TURU", .Baslik = u"İşlem Türü", .Tur = "String"}},
        {&TUyeAidatBelgesi::fTarihS, {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "Date"}},
        {&TUyeAidatBelgesi::fVadeS, {.Alan = "VADE", .Baslik = u"Vade", .Tur = "Date"}},
        {&TUyeAidatBelgesi::fBelgeS, {.Alan = "BELGE_NO", .Baslik = u"Belge No", .Tur = "String"}},
        {&TUyeAidatBelgesi::fAciklamaS, {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Tur = "String"}},
        {&TUyeAidatBelgesi::fBorc,
         {.Alan = "BORC", .Baslik = u"Borç", .Tur = "Currency", .Bicim = kParaBicimi}},
        {&TUyeAidatBelgesi::fAlacak,
         {.Alan = "ALACAK", .Baslik = u"Alacak", .Tur = "Currency", .Bicim = kParaBicimi}},
        {&TUyeAidatBelgesi::fBakiyeS,
         {.Alan = "BAKIYE", .Baslik = u"Bakiye", .Tur = "Currency", .Bicim = kParaBicimi}},
    };
    SutunlariKur(*this, kSutunlar);
    fVadeS->SetVisible(!tahsilat);
    // The order of these three counts: HareketleriGoster sets the balance footer by its index, 2.
    Grid()->AddFooterSummary(fBorc, skSum, ParaBicimi);
    Grid()->AddFooterSummary(fAlacak, skSum, ParaBicimi);
    Grid()->AddFooterSummary(fBakiyeS, skNone, ParaBicimi); // debit less credit, set by the fill
    // The row's kind picks the screen, so a receipt can be opened from the accrual screen and the
    // other way round. Kinds other than these two open nothing.
    SatirAc = [this] { UyeBelgesiniAc(Odaktaki(fIslemIDS).toInt(), Odaktaki(fIslemKoduS).toInt()); };

    FrameKontrol1->OnKomutYeni = [this](QObject*) { Yeni(); };
    // Opened on a document from a list that shows it (all transactions, an account's statement).
    FrameKontrol1->OnAc = [this](QObject*, int32_t& IslemID) { Ac(IslemID); };
    // Setting 44 KAYDET_YAZDIR: the print follows whatever the save did; its check refuses a
    // document that is not stored or has changes. A new document (KAYDET_YENI) comes after it.
    FrameKontrol1->OnKomutKayit = [this](QObject*) {
        OrtakIslemler::YeniKaydiBekleterek([this] {
            Kaydet(false);
            if (AyarEvet(44)) FrameKontrol1->Yazdir();
        });
    };
    FrameKontrol1->OnKomutFarkliKayit = [this](QObject*) {
        if (Kitaplik::Sor(QStringLiteral("Ekrandaki bilgi farklı kaydedilcektir. Onaylıyormusunuz"),
                          QStringLiteral("DİKKAT !!"), Kitaplik::mrDikkat1, Kitaplik::dgEvet))
            Kaydet(true);
    };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    // The stored document prints on its slip, not the grid of the member's lines.
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = false;
    FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = false;
    FrameKontrol1->OnKomutYazdir = [this](QObject*) {
        // Cleared before the check, so that a refused print cannot pass for a finished one in
        // OnKomutYazdirBitti. It turns true only once an active report has been prepared.
        fYazdirildi = false;
        if (!Yazdirilabilir()) return;
        FrxPreview::RaporYazdir(
            [this] {
                if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor()) {
                    RaporuHazirla(*r);
                    fYazdirildi = true;
                }
            },
            FrxPreview::rptProgram, FrameKontrol1->RaporAdi + QStringLiteral(".fr3"), FrameKontrol1->RaporAdi,
            nullptr, nullptr, fryYazdir);
    };
    // Setting 68 YAZDIRYENI: a new document once the stored one went to the print; a refused print
    // leaves the screen as it is.
    FrameKontrol1->OnKomutYazdirBitti = [this](QObject*) {
        if (!fYazdirildi) return;
        // Each print has to earn its own new document, so the mark is used up here.
        fYazdirildi = false;
        if (AyarEvet(68)) Yeni();
    };
    // Handed to the report by RaporuHazirla after the document's row; the title follows the kind
    // captured here.
    RaporDegiskenleri = [tahsilat] {
        return QMap<QString, Variant>{
            {QStringLiteral("RaporAdi"),
             Variant(tahsilat ? QStringLiteral("ALINDI BELGESİ") : QStringLiteral("ÜYE AİDAT TAHAKKUKU"))}};
    };
    // Comes last because it fills the editors and the grid and goes through the member field, all
    // of which must be set up by now.
    Yeni();
}

std::vector<MurvaExpress::TFiltreSatiri<TUyeAidatBelgesi>> TUyeAidatBelgesi::GirisSatirlari(bool Tahsilat) {
    using F = TUyeAidatBelgesi;
    using MurvaExpress::fbBosEtiket, MurvaExpress::fbGenis, MurvaExpress::fbSonaBosluk,
        MurvaExpress::fbYanina;
    const char16_t* g = Tahsilat ? u"T A H S İ L A T" : u"T A H A K K U K";
    // Built by hand and not through Satir, because this row makes its own widget with Olustur and
    // is tied to no member of the screen; the constructor fetches it from the band afterwards.
    TFiltreSatiri<F> uye;
    uye.Grup = g;
    uye.Baslik = u"T.C. Kimlik";
    uye.Degisince = MurvaExpress::fdYok;
    // The plus turns each captureless lambda into a plain function pointer; two lambdas have
    // different types, and the conditional needs one type for both branches.
    uye.Olustur = Tahsilat ? +[](QWidget* s) -> QWidget* { return new TUyeAlani(s, true); }
                           : +[](QWidget* s) -> QWidget* { return new TUyeAlani(s, false); };
    std::vector<TFiltreSatiri<F>> r = {
        uye,
        Satir<F>(g, &F::fTarih, u"Tarih", "aTarih"),
        Satir<F>(g, &F::fBelgeNo, u"Belge no", "aBelgeNo"),
        Satir<F>(g, &F::fAciklama, u"Açıklama", "aAciklama"),
    };
    // Code fields with their pickers and the name of what they name beside them.
    if (Tahsilat)
        r.insert(r.end(), {Satir<F>(g, &F::fKasa, u"Kasa Hesabı", "aKasa"),
                           Satir<F>(g, &F::fKasaAdi, nullptr, "aKasaAdi", fbYanina | fbGenis),
                           Satir<F>(g, &F::fGelir, u"Gelir Hesabı", "aGelir"),
                           Satir<F>(g, &F::fGelirAdi, nullptr, "aGelirAdi", fbYanina | fbGenis)});
    else
        r.insert(r.end(), {Satir<F>(g, &F::fVade, u"Vadesi", "aVade"),
                           Satir<F>(g, &F::fDonem, u"Dönem / Tür", "aDonem", 0, nullptr, 20),
                           Satir<F>(g, &F::fDonemAdi, nullptr, "aDonemAdi", fbYanina | fbGenis)});
    r.insert(r.end(), {Satir<F>(g, &F::fTutar, u"TUTAR", "aTutar", 0,
                                [](F& e) { e.fTutar->Properties()->DisplayFormat = ParaBicimi; }),
                       Satir<F>(g, &F::fBakiye, nullptr, "aBakiye", fbBosEtiket),
                       Satir<F>(g, &F::fKayitNo, nullptr, "aKayitNo", fbBosEtiket,
                                [](F& e) { e.fKayitNo->setText(QStringLiteral("Kayıt No: Yeni Kayıt")); })});
    // The member panel, read-only.
    static constexpr const char16_t* p = u"ÜYE BİLGİLERİ";
    // Both kinds show the same four values and differ only in their order, so PaneliGoster can
    // fill them without asking for the kind.
    if (Tahsilat)
        r.insert(r.end(), {Satir<F>(p, &F::fPanelAdiSoyadi, u"Adı Soyadı", "lblAdiSoyadi"),
                           Satir<F>(p, &F::fPanelGrubu, u"Üyelik Grubu", "lblGrubu"),
                           Satir<F>(p, &F::fPanelBabaAdi, u"Baba Adı", "lblBabaAdi"),
                           Satir<F>(p, &F::fPanelUyeNo, u"Üye No", "lblUyeNo")});
    else
        r.insert(r.end(), {Satir<F>(p, &F::fPanelUyeNo, u"Üye No", "lblUyeNo"),
                           Satir<F>(p, &F::fPanelGrubu, u"Grubu", "lblGrubu"),
                           Satir<F>(p, &F::fPanelAdiSoyadi, u"Adı Soyadı", "lblAdiSoyadi"),
                           Satir<F>(p, &F::fPanelBabaAdi, u"Baba Adı", "lblBabaAdi")});
    r.push_back(Satir<F>(p, &F::fResim, u"Resim", "imgResim", 0, [](F& e) {
        // A photo is stretched to fill these 96 by 120 pixels, whatever its own proportions, and
        // the panel keeps its size from member to member.
        e.fResim->setFixedSize(96, 120);
        e.fResim->setScaledContents(true);
    }));
    // The document of the kind before or after this one by date; the stored document's journal voucher
    // and history.
    r.insert(r.end(),
             {Satir<F>(g, &F::fOnceki, u"<", "btnOncekiKayit", fbBosEtiket,
                       [](F& e) { e.fOnceki->setToolTip(QStringLiteral("Önceki Kayıt")); }),
              Satir<F>(g, &F::fSonraki, u">", "btnSonrakiKayit", fbYanina,
                       [](F& e) { e.fSonraki->setToolTip(QStringLiteral("Sonraki Kayıt")); }),
              Satir<F>(g, &F::fYevmiye, u"Yevmiye Kaydı Göster", "btnYevmiye", fbYanina),
              Satir<F>(g, &F::fGecmis, u"Kayıt Geçmişi", "btnKayitGecmisi", fbYanina),
              Satir<F>(g, &F::fSonKayitEden, nullptr, "lblSonKayitEden", fbYanina | fbSonaBosluk,
                       [](F& e) { e.fSonKayitEden->setText(QStringLiteral("Son Kayıt Eden : ")); })});
    return r;
}

TcxCurrencyEdit* TUyeAidatBelgesi::aTutar() const {
    return fTutar;
}

void TUyeAidatBelgesi::Yeni() {
    fYukleniyor = true;
    // The kind belongs to the screen and not to the single document, so it is carried over the
    // reset of fBelge.
    const int kod = fBelge.IslemKodu;
    fBelge = {};
    fBelge.IslemKodu = kod;
    fUye->aTcKimlik()->clear();
    fUye->Denetle();
    fTarih->SetDate(DateTimeUtils::Date());
    // Emptied after the date is set, because the date's change handler copies the date into an
    // empty due date. In this order a new accrual starts without one.
    if (fVade) fVade->SetDate(TDateTime());
    if (fDonem) {
        fDonem->SetEditText(QString());
        fDonemAdi->SetCaption(QString());
    }
    fAciklama->clear();
    fTutar->SetValue(Currency());
    // Proposes a number for the kind; it stays editable, and KayitYapilabilir asks before a new
    // receipt takes one already in use.
    fBelgeNo->setText(Veritabani() ? OrtakIslemler::BelgeNoUretMetin(*Veritabani(), kod, 1) : QString());
    if (fKasa) {
        // Setting 134 gives the cash account a new receipt starts with; without a settings source
        // or a value the field stays empty. Only the code is filled in, the name beside it is
        // blank.
        Variant kasa;
        if (ProgramAyarlari::AyarKaynagi()) AyarDegeriOku(134, kasa);
        fKasa->SetEditText(kasa.isNullOrEmpty() ? QString() : kasa.toString());
        fGelir->SetEditText(QString());
        fKasaAdi->SetCaption(QString());
        fGelirAdi->SetCaption(QString());
    }
    fKayitNo->setText(QStringLiteral("Kayıt No: Yeni Kayıt"));
    fSonKayitEden->setText(QStringLiteral("Son Kayıt Eden : "));
    fYukleniyor = false;
    // A new receipt shows the last member again; a new accrual starts with an empty panel.
    UyeyiGoster();
    if (kod != ikAlindiBelgesi) {
        // UyeyiGoster may just have brought back the last member, so an accrual empties the member
        // and fills the panel a second time.
        fGosterilenUye = {};
        PaneliGoster();
    }
    MurvaExpress::GuvenliOdaklan(fUye->aTcKimlik());
}

void TUyeAidatBelgesi::UyeyiGoster() {
    const AidatBelgeleri::TUyeBilgisi& u = fUye->Uye();
    // Three cases: a found member is shown and remembered; an empty identity field brings back the
    // remembered member, read again from the database; a typed number that matches nobody empties
    // the panel. The member shown can thus differ from the one in the field, and saving goes by
    // the field.
    if (u.Bulundu()) {
        fGosterilenUye = u;
        fSonTc = u.TcKimlik;
    } else if (fUye->aTcKimlik()->text().trimmed().isEmpty() && !fSonTc.isEmpty() && Veritabani()) {
        fGosterilenUye = UyeBulTc(*Veritabani(), fSonTc);
    } else {
        fGosterilenUye = {};
    }
    PaneliGoster();
}

void TUyeAidatBelgesi::PaneliGoster() {
    const AidatBelgeleri::TUyeBilgisi& g = fGosterilenUye;
    fPanelUyeNo->setText(g.Bulundu() ? QString::number(g.UyeNo) : QString());
    fPanelGrubu->setText(g.UyelikGrubu);
    fPanelAdiSoyadi->setText(g.Bulundu() ? g.AdiSoyadi() : QString());
    fPanelBabaAdi->setText(g.BabaAdi);
    // Without a member or a database the image stays null, and the empty pixmap set below removes
    // the previous member's photo.
    const QImage resim = g.Bulundu() && Veritabani()
                             ? UyeBaskilari::UyeResmi(g.TcKimlik, UyeResmiOku(*Veritabani(), g.UyeNo))
                             : QImage();
    fResim->setPixmap(resim.isNull() ? QPixmap() : QPixmap::fromImage(resim));
    // The account rows and the balance belong to the member in the panel, so every refill of the
    // panel renews them too.
    HareketleriGoster();
}

void TUyeAidatBelgesi::Ac(int IslemID) {
    // A negative id asks for a new document, as does a screen without a database.
    if (IslemID < 0 || !Veritabani()) {
        Yeni();
        return;
    }
    fYukleniyor = true;
    fBelge = Oku(*Veritabani(), IslemID);
    // The document keeps the member number while the field works by identity number, so the member
    // is read first and the field then checks the number as if typed.
    const TUyeBilgisi uye = UyeBulNo(*Veritabani(), fBelge.UyeNo);
    fUye->aTcKimlik()->setText(uye.TcKimlik);
    fUye->Denetle();
    fTarih->SetDate(fBelge.Tarih);
    // Set after the date, so that the stored due date stands and not the one the date's change
    // handler may have put in.
    if (fVade) fVade->SetDate(fBelge.Vade);
    if (fDonem) {
        fDonem->SetEditText(fBelge.Donem);
        Kitaplik::TGrupKaydi g;
        // The name is looked up for the stored period code; an empty code or one that is no longer
        // in the list shows no name.
        fDonemAdi->SetCaption(
            !fBelge.Donem.isEmpty() && Kitaplik::GrupKaydiOku(fBelge.Donem, 1, gtUyeDonem, g) ? g.GrupAdi
                                                                                              : QString());
    }
    if (fKasa) {
        fKasa->SetEditText(fBelge.KasaKod);
        fGelir->SetEditText(fBelge.GelirKod);
        // Only the codes come with the document; the names are emptied so that those of the
        // document shown before do not stay beside them.
        fKasaAdi->SetCaption(QString());
        fGelirAdi->SetCaption(QString());
    }
    fBelgeNo->setText(fBelge.BelgeNo);
    fAciklama->setText(fBelge.Aciklama);
    fTutar->SetValue(fBelge.Tutar);
    fKayitNo->setText(QStringLiteral("Kayıt No: ") + QString::number(fBelge.IslemID));
    fSonKayitEden->setText(IslemBaslik::SonKayitEdenMetni(fBelge.SonKaydeden));
    // Lowered only when all editors hold the document, the description among them; from here a
    // newly typed member proposes a description again.
    fYukleniyor = false;
    UyeyiGoster();
}

void TUyeAidatBelgesi::Gezin(bool Sonraki) {
    if (!Veritabani()) return;
    // The search starts from the date on screen, or from today when it is empty, and stays within
    // this screen's kind. Without a neighbour the id is not positive and the present document
    // remains.
    const TDateTime tarih = fTarih->Date().isEmpty() ? DateTimeUtils::Date() : fTarih->Date();
    const int id = Sonraki
                       ? OrtakIslemler::SonrakiBelgeAc(*Veritabani(), fBelge.IslemKodu, fBelge.IslemID, tarih)
                       : OrtakIslemler::OncekiBelgeAc(*Veritabani(), fBelge.IslemKodu, fBelge.IslemID, tarih);
    if (id > 0) Ac(id);
}

bool TUyeAidatBelgesi::KayitYapilabilir() {
    // Tells which field is missing, puts the focus there and returns false, so each check below
    // can return its result directly.
    const auto eksik = [](const QString& Alan, QWidget* Odak) {
        Kitaplik::Bildir(QStringLiteral("Lütfen \"") + Alan + QStringLiteral("\" bölümünü doldurunuz."),
                         QStringLiteral("EKSİK BİLGİ !"));
        MurvaExpress::GuvenliOdaklan(Odak);
        return false;
    };
    // Text alone is not enough: the number must also have led to a member, since the document is
    // stored under that member's number.
    if (fUye->aTcKimlik()->text().trimmed().isEmpty() || !fUye->Uye().Bulundu())
        return eksik(QStringLiteral("Tc Kimlik No"), fUye->aTcKimlik());
    if (fTarih->Date().isEmpty()) return eksik(QStringLiteral("Tarih"), fTarih);
    const bool tahsilat = fBelge.IslemKodu == ikAlindiBelgesi;
    // Document number and cash account are required of a receipt only; the kind is tested first
    // because an accrual has no fKasa to read.
    if (tahsilat && fBelgeNo->text().trimmed().isEmpty()) return eksik(QStringLiteral("Belge No"), fBelgeNo);
    if (tahsilat && fKasa->EditText().trimmed().isEmpty()) return eksik(QStringLiteral("Kasa"), fKasa);
    // Refuses negative amounts as well as zero.
    if (fTutar->Value() <= Currency()) {
        Kitaplik::Bildir(QStringLiteral("Boş Kayıt Yapılamaz"), QStringLiteral("DİKKAT !"));
        MurvaExpress::GuvenliOdaklan(fTutar);
        return false;
    }
    // Asked only for a receipt not stored yet, as a stored one would find its own number. The
    // database is searched before the question, so a number not in use, such as a freshly proposed
    // one, raises none; a refusal returns to the number.
    if (tahsilat && fBelge.IslemID < 1 && Veritabani() &&
        OrtakIslemler::BelgeNoVarMiMetin(*Veritabani(), fBelgeNo->text().trimmed(), ikAlindiBelgesi) &&
        !Kitaplik::Sor(
            fBelgeNo->text().trimmed() +
                QStringLiteral("  Nolu Alındı Belgesi Daha Önceden Kayıt Edilmiştir. Aynı Numaranın Tekrar "
                               "Kayıt Edilmesini İstiyormusunuz ?"),
            QStringLiteral("KAYITLI ALINDI BELGESİ UYARISI !"))) {
        MurvaExpress::GuvenliOdaklan(fBelgeNo);
        return false;
    }
    // The last word is the check of the document date, reached only when all fields are filled and
    // the questions answered.
    return TarihGirisKontrol(fTarih->Date());
}

AidatBelgeleri::TAidatBelgesi TUyeAidatBelgesi::EkrandakiBelge() const {
    // Starts from the stored document, so that what has no editor, such as the id, the kind and
    // the last saver, survives. Fields of the other kind keep their values too and never count as
    // a change in Yazdirilabilir.
    AidatBelgeleri::TAidatBelgesi b = fBelge;
    b.UyeNo = fUye->Uye().UyeNo;
    b.Tarih = fTarih->Date();
    b.BelgeNo = fBelgeNo->text().trimmed();
    b.Aciklama = fAciklama->text();
    b.Tutar = fTutar->Value();
    if (fVade) b.Vade = fVade->Date();
    if (fDonem) b.Donem = fDonem->EditText().trimmed();
    if (fKasa) {
        b.KasaKod = fKasa->EditText().trimmed();
        b.GelirKod = fGelir->EditText().trimmed();
    }
    return b;
}

bool TUyeAidatBelgesi::Yazdirilabilir() const {
    const AidatBelgeleri::TAidatBelgesi e = EkrandakiBelge();
    const AidatBelgeleri::TAidatBelgesi& k = fBelge;
    // An accrual stored without a due date took its date; an empty due date on screen is no change.
    const bool vade = !fVade || e.Vade == k.Vade || (e.Vade.isEmpty() && k.Vade == k.Tarih);
    const bool degisti = e.UyeNo != k.UyeNo || e.Tarih != k.Tarih || e.BelgeNo != k.BelgeNo ||
                         e.Aciklama != k.Aciklama || e.Tutar != k.Tutar || !vade || e.Donem != k.Donem ||
                         e.KasaKod != k.KasaKod || e.GelirKod != k.GelirKod;
    // All ids below 1 go in as -1, the mark of a document not stored yet.
    return OrtakBelgeIslemleri::YazdirmaKontrol({fBelge.IslemID < 1 ? -1 : fBelge.IslemID, degisti});
}

void TUyeAidatBelgesi::RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor) {
    // Made at the first print and used for the later ones; only its single row is replaced each
    // time.
    if (!fBaski)
        fBaski = new UyeBaskilari::TBaskiTablosu(UyeBaskilari::AidatBelgesiTablosu,
                                                 UyeBaskilari::AidatBelgesiAlanlari(), this);
    UyeBaskilari::TAidatBaskisi b;
    // The slip takes the document from fBelge and not from the editors, which is why the print
    // command runs Yazdirilabilir first. Member and balance are read from the database at this
    // moment, so the balance includes later documents.
    b.Belge = fBelge;
    if (Veritabani()) {
        b.Uye = AidatBelgeleri::UyeBulNo(*Veritabani(), fBelge.UyeNo);
        b.SonBakiye = AidatBelgeleri::Bakiye(*Veritabani(), fBelge.UyeNo);
    }
    fBaski->Satirlar = {UyeBaskilari::AidatBelgesiSatiri(b)};
    UyeBaskilari::RaporuHazirla(Rapor, *fBaski, &UyeBaskilari::AidatBelgesiTasarimi);
    if (RaporDegiskenleri) {
        const QMap<QString, Variant> d = RaporDegiskenleri();
        for (auto it = d.constBegin(); it != d.constEnd(); ++it)
            Rapor.Degisken(it.key(), it.value());
    }
}

bool TUyeAidatBelgesi::Kaydet(bool Farkli) {
    if (!Veritabani() || !KayitYapilabilir()) return false;
    OrtakIslemler::KayitEdiliyorGoster();
    fBelge = EkrandakiBelge();
    // The counter service and the document chain are made for this one save and end with it; Sil
    // makes its own pair.
    SayacServisi::TSayacServisi sayac(Veritabani());
    OrtakIslemler::TBelgeZinciri zincir(*Veritabani(), sayac);
    try {
        AidatBelgeleri::Kaydet(zincir, *Veritabani(), fBelge, Farkli);
    } catch (const std::exception& e) {
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI !"),
                         Kitaplik::mrProblem);
        return false;
    }
    OrtakIslemler::YevmiyeKontrol(*Veritabani(), fBelge.IslemID);
    // Saving gives an accrual without a due date its document date, so the editor is filled again
    // from the document.
    if (fVade) fVade->SetDate(fBelge.Vade);
    fKayitNo->setText(QStringLiteral("Kayıt No: ") + QString::number(fBelge.IslemID));
    // The name of the last saver is read back from the stored document, as no editor supplies it.
    fBelge.SonKaydeden = Oku(*Veritabani(), fBelge.IslemID).SonKaydeden;
    fSonKayitEden->setText(IslemBaslik::SonKayitEdenMetni(fBelge.SonKaydeden));
    // The saved amount changes the member's rows and balance, so both are read again.
    HareketleriGoster();
    OrtakIslemler::KayitTamamlandi(true);
    return true;
}

bool TUyeAidatBelgesi::Sil() {
    // The confirmation stands last in the condition, so the user is asked only when there is a
    // stored document to delete.
    if (fBelge.IslemID < 1 || !Veritabani() || !OrtakIslemler::SilmeOnayi()) return false;
    OrtakIslemler::SiliniyorGoster();
    SayacServisi::TSayacServisi sayac(Veritabani());
    OrtakIslemler::TBelgeZinciri zincir(*Veritabani(), sayac);
    try {
        AidatBelgeleri::Sil(zincir, *Veritabani(), fBelge.IslemID);
    } catch (const std::exception& e) {
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("SİLİNEMEDİ !"), Kitaplik::mrProblem);
        return false;
    }
    // The deleted document must not stay in fBelge, where its id would still serve printing,
    // history and another delete; a blank document takes its place.
    Yeni();
    OrtakIslemler::SilmeTamamlandi();
    return true;
}

void TUyeAidatBelgesi::HareketleriGoster() {
    // Holds the grid still while the rows are cleared and added one by one.
    Grid()->BeginUpdate();
    Temizle();
    Currency bakiye;
    const bool tahsilat = fBelge.IslemKodu == ikAlindiBelgesi;
    if (Veritabani() && fGosterilenUye.Bulundu()) {
        THareketSuzgeci s;
        s.UyeNo = fGosterilenUye.UyeNo;
        for (const THareket& h : Hareketler(*Veritabani(), s)) {
            const int r = SatirEkle();
            // The row index starts at 0, so the first line is numbered "1.".
            if (tahsilat) Yaz(r, fSiraS, QString::number(r + 1) + u'.');
            HareketYaz(*this, r,
                       {fIslemIDS, fIslemKoduS, fTarihS, fTur, fVadeS, fBelgeS, fAciklamaS, fBorc, fAlacak},
                       h);
            Yaz(r, fBakiyeS, Variant(h.Bakiye));
            // Each row carries the balance up to itself, so the last one is the member's balance
            // and the column must not be summed: a debit of 100 and a credit of 40 give 100 and
            // 60, and the footer shows 60, not 160.
            bakiye = h.Bakiye;
        }
    }
    Grid()->EndUpdate();
    Grid()->SetFooterSummaryValue(2, Variant(bakiye));
    // A member without account rows shows a zero balance; with no member in the panel the label is
    // empty.
    fBakiye->setText(fGosterilenUye.Bulundu() ? BakiyeMetni(bakiye) : QString());
}

TUyeAidatBelgesi* UyeBelgesiniAc(int IslemID, int IslemKodu) {
    const TFrameSinifi& sinif = IslemKodu == ikAlindiBelgesi ? FrameSinifi<TUye_Tahsilat_Aidat>()
                                                             : FrameSinifi<TUye_Tahakkuk_Girisi>();
    // Only receipts and accruals have a screen here; for every other kind the caller gets null and
    // nothing is shown.
    if (IslemKodu != ikAlindiBelgesi && IslemKodu != ikAidatTahakkuku) return nullptr;
    auto* ekran = qobject_cast<TUyeAidatBelgesi*>(FrameOrnegi(&sinif));
    if (!ekran) return nullptr;
    // A failed display counts only when there is a main screen to show in; without one the
    // document is still loaded and the frame returned.
    if (!FrameEkranindaGoster(&sinif, true, true, false) && FrameEkrani()) return nullptr;
    // Loaded after the frame is shown, so the document asked for replaces whatever the frame held
    // before.
    ekran->Ac(IslemID);
    return ekran;
}
