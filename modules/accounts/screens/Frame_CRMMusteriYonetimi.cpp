/*
 * Shows one customer account on a tabbed screen: contacts, statistics, group balances, bought and
 * sold goods, and attached files. CariIletisimBilgileriniGoster reads the account and remembers
 * its group and currency, which the prepare command later needs for the group balances.
 * FrameKontrol1KomutHazirla fills the statistics and balances, then the list on the tab in front.
 * The add, edit, delete and print commands look at the current tab first, so they act only where
 * they make sense. Grid columns are addressed by position, so the column tables and the filling
 * code must agree.
 */
#include "modules/accounts/screens/Frame_CRMMusteriYonetimi.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/DonusumlerAdres.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/accounts/CRMMusteriYonetimi.h"
#include "modules/accounts/DosyaYonetimi.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiDetay.h"
#include "modules/common/DovizKurlari.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/RaporCercevesi.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <span>

using namespace RaporCercevesi;
using namespace CRMMusteriYonetimi;

namespace {

using MurvaExpress::TListeSutunu;

constexpr const char* kParaBicimi = ",0.00;-,0.00";

// The grids' columns carry no names: the frame reaches them by place.
constexpr TListeSutunu kYetkililer[] = {
    {"", u"Adı Soyadı"},   {"", u"Görevi", "String", false}, {"", u"Telefonu"}, {"", u"Dahili"},
    {"", u"Cep Telefonu"}, {"", u"E Posta Adresi"},
};
// Filled by position in FrameKontrol1KomutHazirla: description, general, current account, ratio.
constexpr TListeSutunu kIstatistik[] = {
    {"", u"Açıklama"},
    {.Alan = "", .Baslik = u"Genel", .Tur = "Currency", .Bicim = ",0.00 ₺;-,0.00 ₺;''"},
    {.Alan = "", .Baslik = u"Cari", .Tur = "Currency", .Bicim = ",0.00 ₺;-,0.00 ₺;''"},
    {.Alan = "", .Baslik = u"Oran", .Tur = "Float", .Bicim = "%,0.000#;-,0.000#;''"},
};
// The caption of the last column, index 4, is only a starting value; CariIletisimBilgileriniGoster
// replaces it with the currency of the chosen account.
constexpr TListeSutunu kGrupHesaplar[] = {
    {"", u"Hesap Kodu", "String", false},
    {"", u"Hesap Adı"},
    {"", u"Bakiye", "Currency"},
    {"", u"Döviz Cinsi"},
    {.Alan = "", .Baslik = u"TL KARŞILIĞI", .Tur = "Currency", .Toplam = skSum, .ToplamBicimi = kParaBicimi},
};
// Shared by the bought and the sold goods, so a change of columns affects both grids and the
// indexes 0 to 4 in UrunleriListele.
constexpr TListeSutunu kUrunler[] = {
    {.Alan = "", .Baslik = u"Hizmet / Mal Açıklama", .Toplam = skCount, .ToplamBicimi = "0"},
    {.Alan = "", .Baslik = u"Miktar", .Tur = "Float", .Toplam = skSum, .ToplamBicimi = ",0.####"},
    {.Alan = "", .Baslik = u"Tutar", .Tur = "Currency", .Toplam = skSum, .ToplamBicimi = kParaBicimi},
    {.Alan = "", .Baslik = u"KDV Tutarı", .Tur = "Currency", .Toplam = skSum, .ToplamBicimi = kParaBicimi},
    {.Alan = "", .Baslik = u"Genel Toplam", .Tur = "Currency", .Toplam = skSum, .ToplamBicimi = kParaBicimi},
};
// The command handlers depend on two positions here: column 0 gives the ID used to open, edit and
// delete a file, and column 3 gives the name shown in titles and questions.
constexpr TListeSutunu kDosyalar[] = {
    {"", u"ID", "Integer", false},
    {"", u"Ekleme Tarihi", "Date"},
    {"", u"DOSYA TÜRÜ"},
    {.Alan = "", .Baslik = u"DOSYA ADI", .Toplam = skCount, .ToplamBicimi = "0"},
    {"", u"AÇIKLAMA"},
    {.Alan = "", .Baslik = u"Boyut (KB)", .Tur = "Float", .Toplam = skSum, .ToplamBicimi = kParaBicimi},
};

// Creates a read-only grid with a footer. The caller must still put it into a layout or a tab.
TcxGridTableView* Grid(QWidget* Sahip, const QString& Ad, std::span<const TListeSutunu> Sutunlar) {
    auto* g = new TcxGridTableView(Sahip);
    g->setObjectName(Ad);
    g->SetEditing(false);
    g->SetShowFooter(true);
    MurvaExpress::SutunlariKur(g, Sutunlar, {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
    return g;
}

// A link shown only for an address the view may open (mailto: and http(s)).
QString Baglanti(const QUrl& Adres, const QString& Metin) {
    // The labels show rich text, so even an address that gets no link is escaped; otherwise
    // characters such as < in the account data would be read as markup. Both values go into one
    // arg call on purpose: chained calls would take a %20 inside the encoded address for a place
    // marker and damage the link.
    return Adres.isEmpty()
               ? Metin.toHtmlEscaped()
               : QStringLiteral("<a href=\"%1\">%2</a>")
                     .arg(QString::fromUtf8(Adres.toEncoded()).toHtmlEscaped(), Metin.toHtmlEscaped());
}

} // namespace

TCRMMusteriYonetimi::TCRMMusteriYonetimi(QWidget* Parent) : TOlcekliFrame(Parent) {
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = EkranBasligi;
    FrameKontrol1->Komutlar = TFrameKomutlari{fkHazirla, fkSil, fkYazdir, fkEkle, fkDuzenle};
    FrameKontrol1->AktifKontroluHatirla = true;
    auto* d = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    d->addLayout(ust);
    using T = TCRMMusteriYonetimi;
    using MurvaExpress::fdYok;
    // The account, the date range and the customer's currency above the tabs.
    static constexpr MurvaExpress::TFiltreSatiri<T> kUst[] = {
        {.Uye = &T::aCariKodu, .Grup = u"Hesap", .Degisince = fdYok},
        {.Uye = &T::aTarih,
         .Grup = u"Tarih Aralığı",
         .Varsayilan = MurvaExpress::tadCalisilanYil,
         .Degisince = fdYok},
        {.Uye = &T::aUnvan, .Grup = u"Müşteri", .Degisince = fdYok},
        {.Uye = &T::aDovizCinsi,
         .Grup = u"Müşteri",
         .Baslik = u"Döviz Cinsi :",
         .Degisince = fdYok,
         .Hazirla =
             [](T& E) {
                 // The currency number is stored as item data, so findData can later select the
                 // entry from the account's currency. The box is disabled because it only displays
                 // what the account says.
                 for (int i = 0; i < DovizCinsiAdedi; ++i)
                     E.aDovizCinsi->addItem(DovizKoduMetni(i), i);
                 E.aDovizCinsi->setEnabled(false);
             }},
        {.Uye = &T::aDovizKuru,
         .Grup = u"Müşteri",
         .Baslik = u"Kur",
         .Degisince = fdYok,
         .Hazirla =
             [](T& E) {
                 // Decimals and range come before the value, since a spin box rounds and clamps
                 // what it is given. With Qt's default maximum of 99.99, a rate of 150 would be
                 // cut down.
                 E.aDovizKuru->setDecimals(8);
                 E.aDovizKuru->setRange(0, 1e9);
                 E.aDovizKuru->setValue(1);
                 E.aDovizKuru->setToolTip(
                     QStringLiteral("Döviz Kurunu, kur tablosundaki kayıtlara göre günceller."));
             }},
    };
    // The table is used in two parts: rows 0 and 1 (account and dates) go straight into the top
    // row, and rows 2 to 4 (title, currency, rate) go into the customer's box.
    const std::span<const MurvaExpress::TFiltreSatiri<T>> ust1(kUst);
    MurvaExpress::TFiltreBandi bant(this, ust);
    bant.Kur(ust1.first(2), this);
    // The customer's box takes the room the other two leave.
    auto* musteri = new QGroupBox(QStringLiteral("Müşteri"), this);
    // The form has to be registered under the group's name before the rows of that group are
    // built, so that they land in this box.
    bant.GrupFormu(QStringLiteral("Müşteri"), new QFormLayout(musteri));
    bant.Kur(ust1.subspan(2), this);
    ust->addWidget(musteri, 1);
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        // Leaving the field first checks the typed code, then refreshes the contact details, which
        // read the code from the field again.
        KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, {});
        CariIletisimBilgileriniGoster();
    };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        // The record filled by the picker is not used further; the refresh reads the account by
        // its code. After a cancelled choice it simply shows the code still in the field.
        Kitaplik::TCariKaydi k;
        KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, k);
        CariIletisimBilgileriniGoster();
    };

    Sekmeler = new QTabWidget(this);
    d->addWidget(Sekmeler, 1);
    auto* genel = new QWidget;
    auto* gl = new QGridLayout(genel);
    auto* iletisim = new QGroupBox(QStringLiteral("İLETİŞİM BİLGİLERİ"), genel);
    auto* il = new QFormLayout(iletisim);
    static constexpr MurvaExpress::TFiltreSatiri<T> kIletisim[] = {
        {.Uye = &T::fTelefonlar, .Grup = u"İLETİŞİM BİLGİLERİ", .Baslik = u"Telefonlar", .Degisince = fdYok},
        {.Uye = &T::fWeb, .Grup = u"İLETİŞİM BİLGİLERİ", .Baslik = u"Web Sayfası", .Degisince = fdYok},
        {.Uye = &T::fEposta, .Grup = u"İLETİŞİM BİLGİLERİ", .Baslik = u"e-Posta Adresi", .Degisince = fdYok},
    };
    MurvaExpress::TFiltreBandi iletisimBandi(iletisim, il);
    iletisimBandi.GrupFormu(QStringLiteral("İLETİŞİM BİLGİLERİ"), il);
    iletisimBandi.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kIletisim), this);
    for (QLabel* l : {fWeb, fEposta}) {
        l->setTextFormat(Qt::RichText);
        // Links react to the mouse, but the label does not open them itself; the click arrives as
        // linkActivated and passes the scheme check below.
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // Only the addresses the view built itself are opened, and only mailto and http(s).
        connect(l, &QLabel::linkActivated, this, [](const QString& Adres) {
            const QUrl u(Adres);
            if (u.scheme() == QLatin1String("mailto") || u.scheme() == QLatin1String("http") ||
                u.scheme() == QLatin1String("https"))
                QDesktopServices::openUrl(u);
        });
    }
    gl->addWidget(iletisim, 0, 0);
    grYetkililer = Grid(genel, QStringLiteral("grYetkililer"), kYetkililer);
    gl->addWidget(grYetkililer, 0, 1);
    auto* ist = new QGroupBox(QStringLiteral("İSTATİSTİK BİLGİLERİ"), genel);
    grIstatistik = Grid(ist, QStringLiteral("grIstatistik"), kIstatistik);
    // The statistics columns define no totals, so the footer that Grid switches on is removed.
    grIstatistik->SetShowFooter(false);
    (new QVBoxLayout(ist))->addWidget(grIstatistik);
    gl->addWidget(ist, 1, 0);
    auto* grup = new QGroupBox(QStringLiteral("HESABA AİT GRUP HESAPLAR DAHİL BAKİYE LİSTESİ"), genel);
    grGrupHesaplar = Grid(grup, QStringLiteral("grGrupHesaplar"), kGrupHesaplar);
    (new QVBoxLayout(grup))->addWidget(grGrupHesaplar);
    gl->addWidget(grup, 1, 1);
    Sekmeler->addTab(genel, QStringLiteral("Genel &Bilgiler"));
    // These tabs hold empty widgets. They equal none of the grids that the handlers compare with,
    // so loading and file commands pass them by.
    for (const char16_t* s : {u"&Görüşmeler", u"&Ajanda", u"&Teklifler", u"&Siparişler",
                              u"Satış / Gelir &Fat.", u"Alış / Gi&der Fat."})
        Sekmeler->addTab(new QWidget, QString::fromUtf16(s));
    grAlinanUrunler = Grid(this, QStringLiteral("grAlinanUrunler"), kUrunler);
    grSatilanUrunler = Grid(this, QStringLiteral("grSatilanUrunler"), kUrunler);
    Sekmeler->addTab(grAlinanUrunler, QStringLiteral("Alınan &Hizmet/Mal"));
    Sekmeler->addTab(grSatilanUrunler, QStringLiteral("Satılan Hizmet/&Mal"));
    Sekmeler->addTab(new QWidget, QStringLiteral("A&nketler"));
    grDosyalar = Grid(this, QStringLiteral("grDosyalar"), kDosyalar);
    grDosyalar->OnDblClick = [this](TcxGridTableView* g) {
        const int r = g->FocusedRecordIndex();
        if (r < 0) {
            Uyari(QStringLiteral("Dosya açmak için listeden bir dosya seçiniz.."),
                  QStringLiteral("DOSYA SEÇİLMEDİ"));
            return;
        }
        // Column 0 holds the file's ID, which is what the opening method expects.
        DepolananDosyayiAc(g->Value(r, 0).toInt());
    };
    Sekmeler->addTab(grDosyalar, QStringLiteral("Dos&yalar"));
    // The files and the bought and sold goods print their grid under the account's title; the
    // other tabs print nothing.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool& Dur) {
        QWidget* s = Sekmeler->currentWidget();
        // The report's design is looked up by its name: the title may not lead out of its folder.
        QString unvan = aUnvan->Caption();
        // Each separator becomes a blank and then each pair of dots does too: a title "A/B..C"
        // ends up as "A B C".
        unvan.replace(QLatin1Char('/'), QLatin1Char(' ')).replace(QLatin1Char('\\'), QLatin1Char(' '));
        unvan.replace(QStringLiteral(".."), QStringLiteral(" "));
        if (s == grDosyalar)
            FrameKontrol1->RaporAdi = unvan + QStringLiteral(" CARİ HESAP DOSYA LİSTESİ");
        else if (s == grAlinanUrunler)
            FrameKontrol1->RaporAdi = unvan + QStringLiteral(" ALINAN ÜRÜNLER LİSTESİ");
        else if (s == grSatilanUrunler)
            FrameKontrol1->RaporAdi = unvan + QStringLiteral(" SATILAN ÜRÜNLER LİSTESİ");
        else
            Dur = true;
        // The cast holds because Dur was set for any widget other than the three grids compared
        // above. A new printable tab must therefore also be a TcxGridTableView.
        if (!Dur) FrameKontrol1->YazdirmaAyarlari.cxControl = static_cast<TcxGridTableView*>(s)->Site();
    };
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    connect(Sekmeler, &QTabWidget::currentChanged, this, [this](int) {
        if (Sekmeler->currentWidget() == grAlinanUrunler && !aCariKodu->EditText().trimmed().isEmpty())
            UrunleriListele(true);
        // No test for an empty account is needed here, because CariDosyalariniListele clears the
        // grid and returns on its own in that case.
        if (Sekmeler->currentWidget() == grDosyalar) CariDosyalariniListele();
    });

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { FrameKontrol1KomutHazirla(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) {
        const QString kod = aCariKodu->EditText().trimmed();
        // A file can be added only while the files tab is in front and an account is given;
        // otherwise the command does nothing.
        if (kod.isEmpty() || Sekmeler->currentWidget() != grDosyalar) return;
        if (!Yetkili(YetkiKontrol::ytKayit, QStringLiteral("TCRMMusteriYonetimi"))) return;
        TDosya_Yonetimi_Detay_Sanal* kart = Dosya_Yonetimi_Detay_SanalOrnegi();
        DosyaYonetimi::TDosyaKaydi v;
        v.BelgeTarihi = DateTimeUtils::Date();
        v.BelgeNo = QStringLiteral("CARİ");
        // The kind ikCariKarti together with the account code is the same pair
        // CariDosyalariniListele filters by, which is why the new file turns up in the list
        // afterwards.
        v.IslemTuru = CRMMusteriYonetimi::ikCariKarti;
        v.IslemID = -1;
        v.Kod = kod;
        // The preset values and the title must be in place before Ac, which shows the card. The
        // card is a shared instance, so both are set again for every new file.
        kart->Degiskenler = v;
        kart->setWindowTitle(QStringLiteral("YENİ DOSYA"));
        // Opened with -1, as no record exists yet. The list is read again only when the card
        // reports success.
        if (kart->Ac(-1)) CariDosyalariniListele();
        grDosyalar->setFocus();
    };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) {
        const int r = grDosyalar->FocusedRecordIndex();
        // The focused row is read first, but it counts only when the files tab is in front; a
        // negative index means no file is selected.
        if (Sekmeler->currentWidget() != grDosyalar || r < 0) return;
        if (!Yetkili(YetkiKontrol::ytKayit, QStringLiteral("TCRMMusteriYonetimi"))) return;
        TDosya_Yonetimi_Detay_Sanal* kart = Dosya_Yonetimi_Detay_SanalOrnegi();
        kart->setWindowTitle(grDosyalar->Value(r, 3).toString() + QStringLiteral(" DETAYLARI"));
        if (kart->Ac(grDosyalar->Value(r, 0).toInt())) CariDosyalariniListele();
        grDosyalar->setFocus();
    };
    FrameKontrol1->OnKomutSil = [this](QObject*) {
        const int r = grDosyalar->FocusedRecordIndex();
        if (Sekmeler->currentWidget() != grDosyalar || r < 0) return;
        // The question names the file from column 3, and any answer but yes leaves database and
        // grid untouched.
        if (!Soru(grDosyalar->Value(r, 3).toString() + QLatin1Char('\r') +
                      QStringLiteral("İsimli dosya silinecektir. Onaylıyormusunuz. ?"),
                  QStringLiteral("SİLME ONAYI")))
            return;
        // The stored file goes first and the grid row after it. If the deletion throws, the row
        // stays visible. The grid is not reloaded, so r must still be the same row here.
        DosyaYonetimi::DosyaSil(Veritabani(), grDosyalar->Value(r, 0).toInt());
        grDosyalar->DeleteRecord(r);
        grDosyalar->setFocus();
    };
}

// Reads the account named in the code field and shows its contact data, currency, rate and
// authorised persons. It also sets fGrupKodu and fDovizCinsi, so it has to run whenever the
// account changes, before the group balances are prepared.
void TCRMMusteriYonetimi::CariIletisimBilgileriniGoster() {
    Kitaplik::TCariKaydi k;
    const QString kod = aCariKodu->EditText().trimmed();
    const bool var = !kod.isEmpty() && Kitaplik::CariKaydiOku(kod, 0, k);
    // An unknown or empty code resets the record, so the lines below blank the labels and the
    // stored group instead of keeping those of the previous account.
    if (!var) k = {};
    fGrupKodu = k.GrupKodu;
    fDovizCinsi = k.DOVIZ_CINSI;
    // Blank numbers are skipped, so an account with one work and one mobile number shows just
    // these two, separated by two blanks.
    QStringList tel;
    for (const QString& t :
         {k.Is_Telefonu1, k.Is_Telefonu2, k.Cep_Telefonu1, k.Cep_Telefonu2, k.Faks1, k.Faks2})
        if (!t.trimmed().isEmpty()) tel << Donusumler::TelefonBicimle(t);
    fTelefonlar->setText(tel.join(QStringLiteral("  ")));
    // The address is the checked form returned by WebAdresi, while the visible text stays as
    // entered. If the check returns an empty address, the text appears without a link; the e-mail
    // line below works the same way.
    fWeb->setText(Baglanti(WebAdresi(k.Web), k.Web));
    fEposta->setText(Baglanti(EpostaAdresi(k.Eposta), k.Eposta));
    grGrupHesaplar->Columns(4)->SetCaption(DovizKoduMetni(fDovizCinsi) + QStringLiteral(" KARŞILIĞI"));
    // findData gives -1 for a currency that is not in the list, and max turns that into 0, the
    // first entry.
    aDovizCinsi->setCurrentIndex(std::max(0, aDovizCinsi->findData(fDovizCinsi)));
    // A rate is looked up, for today, only for an existing account whose currency number is above
    // zero; otherwise the rate is 1, which leaves amounts unchanged.
    aDovizKuru->setValue(
        var && fDovizCinsi > 0
            ? OrtakIslemler::CariDovizKuru(Veritabani(), DovizKoduMetni(fDovizCinsi), k, QDate::currentDate())
                  .toDouble()
            : 1.0);
    // Emptied before the early return, so the persons of the previous account do not stay on
    // screen.
    grYetkililer->SetRecordCount(0);
    if (!var) return;
    for (const TYetkili& y : YetkilileriListele(Veritabani(), kod)) {
        const int r = grYetkililer->AppendRecord();
        // The order must follow the columns of kYetkililer, including the second one, and the
        // loop's limit of 6 must match the array.
        const QString d[] = {y.AdiSoyadi, y.Gorevi, y.Telefon, y.DahiliNo, y.CepTel, y.Eposta};
        for (int i = 0; i < 6; ++i)
            grYetkililer->SetValue(r, i, Variant(d[i]));
    }
}

// Fills the general tab for the chosen account and dates, then the list on the current tab. If the
// code is already filled in, the group and currency are those stored by the last
// CariIletisimBilgileriniGoster.
void TCRMMusteriYonetimi::FrameKontrol1KomutHazirla() {
    if (aCariKodu->EditText().trimmed().isEmpty()) {
        Kitaplik::TCariKaydi k;
        // A cancelled choice ends the command before any grid is cleared.
        if (!KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, k)) return;
        CariIletisimBilgileriniGoster();
    }
    // Read again, because the picker may just have filled the field.
    const QString kod = aCariKodu->EditText().trimmed();
    grIstatistik->SetRecordCount(0);
    for (const TIstatistikSatiri& s :
         IstatistikleriHazirla(Veritabani(), kod, aTarih->GetBaslangic(), aTarih->GetBitis())) {
        const int r = grIstatistik->AppendRecord();
        grIstatistik->SetValue(r, 0, Variant(s.Aciklama));
        grIstatistik->SetValue(r, 1, Variant(s.Genel));
        grIstatistik->SetValue(r, 2, Variant(s.Cari));
        grIstatistik->SetValue(r, 3, Variant(s.Oran));
    }
    grGrupHesaplar->SetRecordCount(0);
    fb::Database& db = Veritabani();
    // An empty account record for the rate lookups below, so they do not depend on the displayed
    // customer's settings.
    Kitaplik::TCariKaydi bos;
    // The balances take only the end of the date range, while the statistics above take both ends.
    // The displayed account's own rate comes from the rate field; the callback supplies a rate for
    // a given currency number, as of today. It captures local variables by reference, so it must
    // not be kept beyond this call.
    for (const TGrupBakiyeSatiri& s : GrupBakiyeleriniHazirla(
             db, fGrupKodu, aTarih->GetBitis(), fDovizCinsi, aDovizKuru->value(), [&db, &bos](int Doviz) {
                 return OrtakIslemler::CariDovizKuru(db, DovizKoduMetni(Doviz), bos, QDate::currentDate())
                     .toDouble();
             })) {
        const int r = grGrupHesaplar->AppendRecord();
        grGrupHesaplar->SetValue(r, 0, Variant(s.HesapKodu));
        grGrupHesaplar->SetValue(r, 1, Variant(s.HesapAdi));
        grGrupHesaplar->SetValue(r, 2, Variant(s.Bakiye));
        grGrupHesaplar->SetValue(r, 3, Variant(DovizKoduMetni(s.DovizCinsi)));
        grGrupHesaplar->SetValue(r, 4, Variant(s.BakiyeKarsiligi));
    }
    // Only the list in front is read, which avoids queries for tabs the user is not looking at.
    if (Sekmeler->currentWidget() == grDosyalar) CariDosyalariniListele();
    if (Sekmeler->currentWidget() == grAlinanUrunler) UrunleriListele(true);
    if (Sekmeler->currentWidget() == grSatilanUrunler) UrunleriListele(false);
}

// Fills the bought goods for true and the sold goods for false. The same flag selects grid and
// query, so the two cannot be mixed up.
void TCRMMusteriYonetimi::UrunleriListele(bool Alinan) {
    TcxGridTableView* g = Alinan ? grAlinanUrunler : grSatilanUrunler;
    // The rows are replaced between BeginUpdate and EndUpdate, so the grid need not refresh for
    // every cell.
    g->BeginUpdate();
    g->SetRecordCount(0);
    for (const TUrunSatiri& u : UrunleriHazirla(Veritabani(), Alinan, aCariKodu->EditText(),
                                                aTarih->GetBaslangic(), aTarih->GetBitis())) {
        const int r = g->AppendRecord();
        // Lines without a description show the stock code, so the first column still identifies
        // the goods.
        g->SetValue(r, 0, Variant(u.Aciklama.isEmpty() ? u.StokKodu : u.Aciklama));
        g->SetValue(r, 1, Variant(u.Miktar));
        g->SetValue(r, 2, Variant(u.Tutar));
        g->SetValue(r, 3, Variant(u.KdvTutari));
        g->SetValue(r, 4, Variant(u.GenelToplam));
    }
    g->EndUpdate();
}

void TCRMMusteriYonetimi::CariDosyalariniListele() {
    // Clearing comes before the test for an empty code, so removing the account also removes its
    // files from view.
    grDosyalar->SetRecordCount(0);
    const QString kod = aCariKodu->EditText().trimmed();
    if (kod.isEmpty()) return;
    DosyaYonetimi::TDosyaSahibi sahip;
    sahip.Kod = kod;
    sahip.IslemTuru = CRMMusteriYonetimi::ikCariKarti;
    for (const auto& d : DosyaYonetimi::DosyalariListele(Veritabani(), sahip)) {
        const int r = grDosyalar->AppendRecord();
        grDosyalar->SetValue(r, 0, Variant(d.ID));
        // An empty date leaves the cell without a value.
        if (!d.EklemeTarihi.isEmpty()) grDosyalar->SetValue(r, 1, Variant(d.EklemeTarihi));
        grDosyalar->SetValue(r, 2, Variant(d.DosyaUzantisi));
        grDosyalar->SetValue(r, 3, Variant(d.DosyaAdi));
        grDosyalar->SetValue(r, 4, Variant(d.Aciklama));
        grDosyalar->SetValue(r, 5, Variant(d.DosyaBoyutu));
    }
    // Works on column 2, which was just filled with the file extensions, so it follows the loop.
    RaporCercevesi::DosyaTurleriniDoldur(grDosyalar->Columns(2), fDosyaTurleri);
}
