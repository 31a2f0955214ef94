/*
 * Lists the income or the expense accounts with their booked amounts for a date range, one class
 * serving both kinds through fTur. The constructor builds the criteria band and the grid columns
 * from tables, then ties the frame's commands to the methods. Hazirla turns the criteria into a
 * selection, keeps the result in fListe and writes it to the grid row by row, so a record index is
 * also an index into fListe.Satirlar. Adding, editing and deleting go through the account card or
 * the database and then run Hazirla again. The movements and monthly summary screens receive the
 * focused row's code. The functions at the end give the frame registry one entry per kind.
 */
#include "modules/finance/screens/Frame_GelirGiderListeleri.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/accounts/HesapAylikOzet.h"
#include "modules/accounts/screens/Form_HesapAylikOzet.h"
#include "modules/accounts/screens/GelirGiderEkranlari.h"
#include "modules/finance/screens/Frame_GelirGiderHareketleri.h"
#include "platform/report/Report.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/GridYazdir.h"
#include "ui/framework/TarihAraligiListesi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QPainter>
#include <QVBoxLayout>
#include <array>

using namespace RaporCercevesi;
using namespace GelirGiderListeleri;

namespace {

// An empty date gives an empty text, so a missing limit does not print as a day.
QString TarihMetni(const TDateTime& t) {
    return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// An empty date becomes a null QDate, which ListeHazirla can tell from a real day.
QDate Gun(const TDateTime& t) {
    return t.isEmpty() ? QDate() : t.toQDate();
}

} // namespace

// The title, report name, object name, criteria caption and name columns depend on Tur; the rest
// is common to both lists. The order matters: the band and the columns fill the member pointers
// that the handlers below use.
TGelirGiderListesiEkrani::TGelirGiderListesiEkrani(THesapTuru Tur, QWidget* Parent)
    : TRaporCercevesi(Tur == htGelir ? QStringLiteral("GELİR HESAPLARI LİSTESİ")
                                     : QStringLiteral("GİDER HESAPLARI LİSTESİ"),
                      Tur == htGelir ? QStringLiteral("Gelir Hesapları Listesi")
                                     : QStringLiteral("Gider Hesapları Listesi"),
                      TFrameKomutlari{fkHazirla, fkSil, fkYazdir, fkDetaylar, fkBul, fkEkle, fkDuzenle},
                      Parent),
      fTur(Tur) {
    const bool gelir = Tur == htGelir;
    setObjectName(gelir ? QStringLiteral("Gelir_Hesap_Listesi") : QStringLiteral("GiderListe"));
    using T = TGelirGiderListesiEkrani;
    using MurvaExpress::TFiltreSatiri;
    // The accounts' state, and the date of the balances: a period with its first and last days.
    static constexpr auto kriterler = [](const char16_t* Tarih) {
        // The rows are made by a function of the caption because the date group is titled
        // differently in the two lists. The three date editors share one caption, which puts them
        // in one group, and fbYanina places aTarih2 beside aTarih1. With fdYok no criterion
        // prepares the list by itself: the user runs the command.
        return std::array<TFiltreSatiri<T>, 5>{{
            {.Uye = &T::aDurum,
             .Grup = u"HESAP DURUMU",
             .Ad = "aDurum",
             .Secenekler = u"Aktif Hesaplar;Kullanılmayan Hesaplar;Tümü",
             .Degisince = MurvaExpress::fdYok},
            {.Uye = &T::aIslemGormemis,
             .Grup = u"HESAP DURUMU",
             .Baslik = u"İşlem Görmemiş Hesaplar",
             .Ad = "aIslemGormemis",
             .Varsayilan = 1,
             .Degisince = MurvaExpress::fdYok},
            {.Uye = &T::aTarih,
             .Grup = Tarih,
             .Ad = "aTarih",
             .Degisince = MurvaExpress::fdYok,
             .Hazirla = [](T& e) { e.aTarih->setMinimumWidth(150); }},
            {.Uye = &T::aTarih1, .Grup = Tarih, .Ad = "aTarih1", .Degisince = MurvaExpress::fdYok},
            {.Uye = &T::aTarih2,
             .Grup = Tarih,
             .Ad = "aTarih2",
             .Bayraklar = MurvaExpress::fbYanina,
             .Degisince = MurvaExpress::fdYok},
        }};
    };
    static constexpr auto kGelir = kriterler(u"BAKİYE TARİHİ");
    static constexpr auto kGider = kriterler(u"TARİH");
    // Kur creates the editors and stores them in aDurum, aIslemGormemis and the date members.
    // Before this call they are null.
    Bant().Kur<T>(gelir ? kGelir : kGider, this);

    using MurvaExpress::SutunTurleri;
    // Two sections, for positive and negative amounts: 1234.5 is shown with a thousands separator
    // and two decimals, and a negative amount with a leading minus.
    constexpr const char* para = ",0.00;-,0.00"; // the report frames' money format
    // clang-format off
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::grID, {.Alan = "grListeID", .Baslik = u"Kayıt No", .Tur = "Integer", .Gorunur = false}},
        {nullptr, {.Alan = "grListeDURUM", .Baslik = u"Durum", .Gorunur = false}},
        {&T::grKod, {.Alan = "grListeKOD", .Baslik = u"Hesap Kodu", .Gorunur = false}},
        {&T::grAd, {.Alan = "grListeADI", .Baslik = u"Gelir Hesabı", .Gorunur = false, .Turler = SutunTurleri(htGelir)}},
        {&T::grAd, {.Alan = "grListeADI", .Baslik = u"Gider Hesabı", .Gorunur = false, .Turler = SutunTurleri(htGider)}},
        {&T::grGorunenAd, {.Alan = "grListeGORUNEN_AD", .Baslik = u"Gelir Hesabı Adı", .Genislik = 360, .Turler = SutunTurleri(htGelir)}},
        {&T::grGorunenAd, {.Alan = "grListeGORUNEN_AD", .Baslik = u"Gider Hesabı Adı", .Genislik = 360, .Turler = SutunTurleri(htGider)}},
        {nullptr, {.Alan = "grListeGRUP_KODU", .Baslik = u"Grup Kodu"}},
        {nullptr, {.Alan = "grListeBIRIM", .Baslik = u"Birim"}},
        {nullptr, {.Alan = "grListeMUHASEBE_KODU", .Baslik = u"Muhasebe Kodu", .Gorunur = false}},
        {nullptr, {.Alan = "grListeKDV_ORAN", .Baslik = u"KDV Oranı", .Tur = "Currency", .Gorunur = false, .Bicim = "0"}},
        {nullptr, {.Alan = "grListeKDV_HES", .Baslik = u"Kdv Hesap Kodu", .Gorunur = false}},
        {nullptr, {.Alan = "grListeKDV_DAHIL", .Baslik = u"KDV Dahil", .Gorunur = false}},
        {nullptr, {.Alan = "grListeOTVORAN", .Baslik = u"ÖTV Oranı", .Tur = "Currency", .Gorunur = false, .Bicim = "0"}},
        {nullptr, {.Alan = "grListeMUHASEBE_OTV", .Baslik = u"Muhasebe ÖTV Hes.", .Gorunur = false}},
        {nullptr, {.Alan = "grListeSTOPAJORAN", .Baslik = u"Stopaj Oranı", .Tur = "Currency", .Gorunur = false, .Bicim = "0"}},
        {nullptr, {.Alan = "grListeMUHASEBE_STOPAJ", .Baslik = u"Muhasabe Stopaj Hes.", .Gorunur = false}},
        {nullptr, {.Alan = "grListeMUHASEBE_ITHALAT", .Baslik = u"Muhasebe İthalat Hes.", .Gorunur = false}},
        {nullptr, {.Alan = "grListeMUHASEBE_OZISLEM", .Baslik = u"Muhasebe Ö.İletişim Hs.", .Gorunur = false}},
        {&T::grRaporDoviz, {.Alan = "grListeRAPOR_DOVIZ", .Baslik = u"Bakiye (Rapor Dövizi)", .Tur = "Currency", .Gorunur = false, .Bicim = para}},
        {&T::grBakiye, {.Alan = "grListeTUTAR", .Baslik = u"TUTAR", .Tur = "Currency", .Bicim = para}},
        {&T::grKdv, {.Alan = "grListeKDV", .Baslik = u"K.D.V.", .Tur = "Currency", .Bicim = para}},
        {&T::grKdvDahil, {.Alan = "grListeTOPLAM_TUTAR", .Baslik = u"TOPLAM TUTAR", .Tur = "Currency", .Bicim = para}},
        {&T::grDoviz, {.Alan = "grListeDOVIZ", .Baslik = u"Bakiye (Döviz)", .Tur = "Currency", .Gorunur = false, .Bicim = para}},
        {&T::grDovizKdv, {.Alan = "grListeDOVIZ_KDV", .Baslik = u"K.D.V. (Döviz)", .Tur = "Currency", .Gorunur = false, .Bicim = para}},
        {&T::grDovizKdvDahil, {.Alan = "grListeDOVIZ_TOPLAM", .Baslik = u"Toplam Tutar (Döviz)", .Tur = "Currency", .Gorunur = false, .Bicim = para}},
    };
    // clang-format on
    MurvaExpress::SutunlariKur(*this, Grid(), kSutunlar, {.Onek = QStringLiteral(""), .Tur = Tur});
    // These sums only create the footer items. Hazirla replaces their values, because adding up
    // the rows would count a child again in every parent above it.
    for (TcxGridColumn* c : {grBakiye, grKdv, grKdvDahil, grDoviz, grRaporDoviz, grDovizKdv, grDovizKdvDahil})
        AltToplam(c, skSum, QStringLiteral("#,##0.00"));
    // The rows stand in code order: the tree is their order.
    Grid()->AllowSorting = false;
    // Grouping stays off for a second reason too: the drawing handler and KoduOdakla use the
    // record index as an index into fListe.Satirlar, which holds only while the grid keeps the
    // list's order.
    Grid()->AllowGrouping = false;
    // A parent is drawn in bold, halfway between the text colour and red.
    Grid()->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
        // The range check is needed because fListe is replaced before the grid is refilled in
        // Hazirla, so a drawn record may have no counterpart in the list. Rows that are not
        // parents keep the normal look.
        if (Hucre.RecordIndex < 0 || Hucre.RecordIndex >= fListe.Satirlar.size() ||
            !fListe.Satirlar[Hucre.RecordIndex].UstHesap)
            return;
        // A selected row keeps its own text colour, so it stays readable on the selection
        // background; the bold font below still marks it as a parent.
        if (!Hucre.Selected) Hucre.TextColor = OrtaRenk(Hucre.TextColor, QColor(Qt::red));
        if (Hucre.Canvas) {
            QFont f = Hucre.Canvas->font();
            f.setBold(true);
            Hucre.Canvas->setFont(f);
        }
    };

    // The periods are filled in before the handler is connected, so filling the box does not yet
    // touch the two dates.
    TarihAraligiListesi::TarihAraligiListesiDoldur({aTarih});
    connect(aTarih, &TcxCustomEdit::editValueChanged, this,
            [this] { TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2); });
    SatirAc = [this] { Duzenle(); };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Ekle(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { Duzenle(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) { Detaylar(); };
    // When the working period changes, the chosen range is moved to the new working year; the list
    // itself is not prepared again here.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        TarihAraligiListesi::CalismaYilinaTasi(aTarih, aTarih1, aTarih2);
    };
    // The values are read from the editors when the function is called, so they show the criteria
    // as they stand at that moment.
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        // For the year 2024 the text is "01.01.2024  31.12.2024", with two spaces between the
        // days. An empty limit leaves its side blank.
        v.insert(QStringLiteral("TarihAraligi"),
                 Variant(TarihMetni(aTarih1->Date()) + QStringLiteral("  ") + TarihMetni(aTarih2->Date())));
        v.insert(QStringLiteral("HesapDurum"), Variant(aDurum->currentText()));
        v.insert(QStringLiteral("IslemGormemis"),
                 Variant(aIslemGormemis->isChecked() ? QStringLiteral("Evet") : QStringLiteral("Hayır")));
        v.insert(QStringLiteral("RaporAdi"),
                 Variant(fTur == htGelir ? QStringLiteral("GELİR HESAPLARI LİSTESİ")
                                         : QStringLiteral("GİDER HESAPLARI LİSTESİ")));
        return v;
    };
    // The income list's preview: the grid as it stands, with the chosen state.
    if (gelir) {
        // The command is added to the frame's set together with its handler, and only for the
        // income list.
        FrameKontrol1->Komutlar += fkOnIzleme;
        FrameKontrol1->OnKomutOnIzleme = [this](QObject*) {
            GridYazdir::TcxGridFrPrinter yazici;
            yazici.fView = Grid();
            yazici.fRaporBasligi = QStringLiteral("GELİR HESAPLARI LİSTESİ");
            yazici.fOzelKriter = QStringLiteral("Hesap Durumu: ") + aDurum->currentText();
            yazici.fSecenekler = {GridYazdir::gysRaporBasligi, GridYazdir::gysOzelKriterler,
                                  GridYazdir::gysSayfaNumarasi, GridYazdir::gysSistemTarihi};
            // The title, criteria and options must be set before Hazirla builds the report, and
            // the report must be prepared before its pages can be handed to the preview.
            yazici.Hazirla();
            yazici.Report()->prepare();
            // The dialog is declared after the printer and is therefore destroyed before it, so
            // the preview never outlives the pages it shows. exec keeps both alive until the
            // window is closed.
            QDialog onizleme(this);
            onizleme.setWindowTitle(yazici.fRaporBasligi);
            auto* p = new report::PreviewWidget(&onizleme);
            p->setReport(yazici.Report()->prepared());
            (new QVBoxLayout(&onizleme))->addWidget(p);
            onizleme.resize(900, 700);
            onizleme.exec();
        };
    }
    EkranEylemi(this, "Act_HesapOzeti", QStringLiteral("Hesap Özeti"), QKeySequence(Qt::ALT | Qt::Key_H),
                [this] { HesapOzeti(); });
    Variant oto;
    // A setting that cannot be read leaves oto empty, and the screen then opens without preparing
    // the list.
    try {
        ProgramAyarlari::AyarDegeriOku(117, oto);
    } catch (...) {
    }
    // This must stay at the end of the constructor: Hazirla uses the editors, the columns and the
    // footers made above.
    if (!oto.isNullOrEmpty() && oto.toString().trimmed() == QStringLiteral("Evet")) Hazirla();
}

// The focused row's cell as trimmed text. A null cell gives an empty text, which KoduOdakla takes
// as nothing to look for.
QString TGelirGiderListesiEkrani::Odak(TcxGridColumn* Sutun) const {
    const Variant v = Odaktaki(Sutun);
    return v.isNullOrEmpty() ? QString() : v.toString().trimmed();
}

// Reads the criteria, builds the list and refills the grid, then puts the focus back on the
// account that had it. An early return leaves the rows on the screen as they were.
void TGelirGiderListesiEkrani::Hazirla() {
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    if (aTarih->EditText().trimmed().isEmpty()) { // no period chosen (an empty text is the blank item)
        aTarih->SetItemIndex(1);                  // "Çalışılan Yıl"
        // Called directly, so both dates are certain to be set before the range check that
        // follows, whether or not the index change raised a signal.
        TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2);
    }
    if (!TarihAraliklari::TarihAraligiKontrol(aTarih1->Date(), aTarih2->Date())) return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Liste Hazırlanıyor"), false);
    TListeSecimi secim;
    // The index is cast to the enum, so the order of the items in aDurum must match THesapDurumu.
    // With no item chosen currentIndex is -1, and max turns it into 0, the first state.
    secim.Durum = THesapDurumu(std::max(0, aDurum->currentIndex()));
    secim.IslemGormemis = aIslemGormemis->isChecked();
    secim.Tarih1 = Gun(aTarih1->Date());
    secim.Tarih2 = Gun(aTarih2->Date());
    // Taken before the grid is emptied; afterwards there is no focused row to read it from.
    const QString odak = Odak(grKod);
    try {
        // When ListeHazirla throws, the assignment does not take place: fListe and the grid still
        // belong together, and the hourglass is closed before the error goes on to the caller.
        fListe = ListeHazirla(Veritabani(), fTur, secim);
    } catch (...) {
        Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
        throw;
    }
    TcxGridTableView* g = Grid();
    // The short name is completed to the column's Alan: "KDV" finds "grListeKDV". The result is
    // used without a null check, so a name written here must exist in kSutunlar.
    auto yaz = [&](int r, const char* Ad, const Variant& v) {
        g->SetValue(r, g->ColumnByName(QStringLiteral("grListe") + QLatin1String(Ad))->Index(), v);
    };
    // The refill is held between BeginUpdate and EndUpdate, so the view is not refreshed for every
    // one of the cells written below.
    g->BeginUpdate();
    Temizle();
    for (const THesapSatiri& h : fListe.Satirlar) {
        // Temizle has emptied the grid and the rows are added in list order, so r follows the
        // index in fListe.Satirlar.
        const int r = SatirEkle();
        yaz(r, "ID", Variant(h.ID));
        yaz(r, "DURUM", Variant(h.Pasif ? QStringLiteral("Pasif") : QStringLiteral("Aktif")));
        yaz(r, "KOD", Variant(h.Kod));
        yaz(r, "ADI", Variant(h.Adi));
        yaz(r, "GORUNEN_AD", Variant(h.GorunenAd));
        yaz(r, "GRUP_KODU", Variant(h.GrupKodu));
        yaz(r, "BIRIM", Variant(h.Birim));
        yaz(r, "MUHASEBE_KODU", Variant(h.MuhasebeKodu));
        yaz(r, "KDV_ORAN", Variant(h.KdvOrani));
        yaz(r, "KDV_HES", Variant(h.KdvHesap));
        yaz(r, "KDV_DAHIL", Variant(h.KdvDahil ? QStringLiteral("Evet") : QStringLiteral("Hayır")));
        yaz(r, "OTVORAN", Variant(h.OtvOrani));
        yaz(r, "MUHASEBE_OTV", Variant(h.MuhasebeOtv));
        yaz(r, "STOPAJORAN", Variant(h.StopajOrani));
        yaz(r, "MUHASEBE_STOPAJ", Variant(h.MuhasebeStopaj));
        yaz(r, "MUHASEBE_ITHALAT", Variant(h.MuhasebeIthalat));
        yaz(r, "MUHASEBE_OZISLEM", Variant(h.MuhasebeOzIletisim));
        yaz(r, "RAPOR_DOVIZ", Variant(h.Tutar.RaporDoviz));
        yaz(r, "TUTAR", Variant(h.Tutar.Bakiye));
        yaz(r, "KDV", Variant(h.Tutar.Kdv));
        yaz(r, "TOPLAM_TUTAR", Variant(h.Tutar.KdvDahil));
        yaz(r, "DOVIZ", Variant(h.Tutar.Doviz));
        yaz(r, "DOVIZ_KDV", Variant(h.Tutar.DovizKdv));
        yaz(r, "DOVIZ_TOPLAM", Variant(h.Tutar.DovizKdvDahil));
    }
    g->EndUpdate();
    // The footers: every booked row once, not the parents' subtotals again.
    const TTutarlar& t = fListe.Toplam;
    // Suppose a parent shows 100 for two children of 60 and 40. The rows add up to 200, but the
    // footer has to say 100, which is what fListe.Toplam carries.
    const std::pair<TcxGridColumn*, Currency> toplamlar[] = {{grBakiye, t.Bakiye},
                                                             {grKdv, t.Kdv},
                                                             {grKdvDahil, t.KdvDahil},
                                                             {grDoviz, t.Doviz},
                                                             {grRaporDoviz, t.RaporDoviz},
                                                             {grDovizKdv, t.DovizKdv},
                                                             {grDovizKdvDahil, t.DovizKdvDahil}};
    const auto& kalemler = g->FooterSummaryItems();
    // Footer items are addressed by their own index, not by the column's, so each item is matched
    // to its amount through its column pointer.
    for (int i = 0; i < int(kalemler.size()); ++i)
        for (const auto& [sutun, deger] : toplamlar)
            if (kalemler[size_t(i)].Column == sutun) g->SetFooterSummaryValue(i, Variant(deger));
    // An account that is no longer in the list, for example one that was deleted or filtered out,
    // is not found and the focus is left alone.
    KoduOdakla(odak);
    g->setFocus();
    Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
}

// The position in fListe.Satirlar is used directly as the record index. The search is for the
// exact code; the first match wins.
void TGelirGiderListesiEkrani::KoduOdakla(const QString& Kod) {
    if (Kod.isEmpty()) return;
    for (int i = 0; i < fListe.Satirlar.size(); ++i)
        if (fListe.Satirlar[i].Kod == Kod.trimmed()) {
            Grid()->SetFocusedRecordIndex(i);
            return;
        }
}

// Needs the save right of the list's frame name. The card is opened for a new account, and a saved
// one is focused after the list is rebuilt.
void TGelirGiderListesiEkrani::Ekle() {
    if (!Yetkili(YetkiKontrol::ytKayit,
                 fTur == htGelir ? QStringLiteral("TGelir_Hesap_Listesi") : QStringLiteral("TGiderListe")))
        return;
    TGelirGiderKarti* kart = fTur == htGelir ? Gelir_Hesap_Detay_SanalOrnegi() : GiderKartiOrnegi();
    kart->setWindowTitle(fTur == htGelir ? QStringLiteral("YENİ GELİR HESABI")
                                         : QStringLiteral("YENİ GİDER KARTI"));
    // -1 stands for a new record. False from the card means there is nothing to reload.
    if (!kart->Ac(-1)) return;
    // The card's editor still holds the code after Ac has returned, which is the only place the
    // new account's code can be had from here.
    const QString kod = kart->Editor("KOD")->EditText().trimmed();
    Hazirla();
    KoduOdakla(kod);
}

// Also runs when a row is opened through SatirAc. The account is passed to the card by its record
// number from the hidden grID column, not by its code.
void TGelirGiderListesiEkrani::Duzenle() {
    if (Grid()->RecordCount() == 0 || OdaktakiSatir() < 0) return;
    const int id = Odaktaki(grID).toInt();
    TGelirGiderKarti* kart = fTur == htGelir ? Gelir_Hesap_Detay_SanalOrnegi() : GiderKartiOrnegi();
    kart->setWindowTitle(Odak(grGorunenAd));
    if (!kart->Ac(id)) return;
    // Read from the card rather than the grid, so that the row is found again even if the code was
    // changed while editing.
    const QString kod = kart->Editor("KOD")->EditText().trimmed();
    Hazirla();
    KoduOdakla(kod);
}

// Checks the delete right, then lets HesapSil decide. A refused deletion is explained to the user,
// and the list is neither reloaded nor changed.
bool TGelirGiderListesiEkrani::Sil() {
    if (OdaktakiSatir() < 0) return false;
    if (!Yetkili(YetkiKontrol::ytSil,
                 fTur == htGelir ? QStringLiteral("TGelir_Hesap_Listesi") : QStringLiteral("TGiderListe")))
        return false;
    const QString kod = Odak(grKod);
    if (!HesapSil(Veritabani(), fTur, kod)) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(HareketVarMetni(fTur, kod)),
                                                QStringLiteral("KAYIT SİLİNEMEZ !"), Kitaplik::mrProblem,
                                                {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        Grid()->setFocus();
        return false;
    }
    // Hazirla looks for the deleted code once more, does not find it and moves no focus.
    Hazirla();
    return true;
}

// Passes only the account code to the movements screen; the date range chosen here does not go
// with it.
void TGelirGiderListesiEkrani::Detaylar() {
    if (OdaktakiSatir() < 0) return;
    const QString kod = Odak(grKod);
    if (fTur == htGelir)
        Gelir_Hesap_HareketleriOrnegi()->Ac(kod);
    else
        Gider_Hesap_HareketleriOrnegi()->Ac(kod);
}

// Unlike Detaylar, this tells the user when no row is focused, since it can be started by its
// shortcut at any time.
void TGelirGiderListesiEkrani::HesapOzeti() {
    if (OdaktakiSatir() < 0) {
        Uyari(QStringLiteral("Listeden bir kayıt seçiniz."));
        return;
    }
    // HesapAylikOzet has an enum of its own with the same value names, so the kind is translated
    // instead of being passed on as fTur.
    HesapAylikOzetOrnegi()->Ac(Odak(grKod), Odak(grGorunenAd),
                               fTur == htGelir ? HesapAylikOzet::htGelir : HesapAylikOzet::htGider, 0);
}

// The two entries are static so that their addresses stay the same: the functions below pass those
// addresses to FrameOrnegi to name the screen.
const TFrameSinifi& GelirGiderListeSatiri(THesapTuru Tur) {
    static const TFrameSinifi gelir = EkranSatiri<TGelirGiderListesiEkrani>("TGelir_Hesap_Listesi", htGelir),
                              gider = EkranSatiri<TGelirGiderListesiEkrani>("TGiderListe", htGider);
    return Tur == htGelir ? gelir : gider;
}

TGelirGiderListesiEkrani* Gelir_Hesap_ListesiOrnegi() {
    // The cast gives null if the frame returned is not of this class.
    return qobject_cast<TGelirGiderListesiEkrani*>(FrameOrnegi(&GelirGiderListeSatiri(htGelir)));
}

TGelirGiderListesiEkrani* GiderListeOrnegi() {
    return qobject_cast<TGelirGiderListesiEkrani*>(FrameOrnegi(&GelirGiderListeSatiri(htGider)));
}
