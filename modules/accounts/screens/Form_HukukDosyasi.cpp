/*
 * Edits one law file and, through a modal dialog, its events. Goster puts a record into the
 * editors and keeps it in fKayit; Kayit lays the editors over a copy of fKayit, and a successful
 * save makes that copy the new fKayit. Its ID decides whether the events and attachments tabs are
 * visible, while its IslemID is the key under which both are listed. The event dialog is a single
 * shared object, so OlayAc hands it the file's key and texts before showing it.
 */
#include "modules/accounts/screens/Form_HukukDosyasi.h"

#include "core/db/KayitIslemleriArayuzu.h"
#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/SayacServisi.h"
#include "modules/accounts/DosyaYonetimi.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiDetay.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/VxDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace CariRaporEkranlari;
using namespace HukukDosyalari;

namespace {

// The code travels as item data, so the readers use currentData and do not depend on the order of
// the items. Unlike the list screen's combos there is no item for all values, because a record
// holds one definite code.
void Doldur(QComboBox* c, const std::vector<TSecenek>& Secenekler) {
    for (const TSecenek& s : Secenekler)
        c->addItem(QString::fromUtf16(s.Metin), s.Deger);
}
// findData gives -1 for a code that is not in the list; max turns that into 0, so the first item
// is selected instead of an empty combo.
void Sec(QComboBox* c, int Deger) {
    c->setCurrentIndex(std::max(0, c->findData(Deger)));
}
// A QDoubleSpinBox starts with a range of 0 to 99.99 and would clamp larger or negative amounts,
// so the range has to be widened before a record is shown.
void TutarAyarla(QDoubleSpinBox* t) {
    t->setRange(-1e12, 1e12);
    t->setDecimals(2);
}

} // namespace

// ---- the event dialog ---------------------------------------------------------------------------

THukukOlayEkle::THukukOlayEkle(QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(OlayBasligi);
    using D = THukukOlayEkle;
    using MurvaExpress::fbYanina, MurvaExpress::UyeAlani;
    // Rows without a title belong to the row above: the time to the due date and the reminder
    // choice to the reminder box. The lambdas prepare their editor through the dialog passed to
    // them.
    static constexpr MurvaExpress::TFiltreSatiri<D> kAlanlar[] = {
        UyeAlani<D>(u"Olay", u"Olay Türü", &D::aOlayTuru, 0, 0,
                    [](D& E) { Doldur(E.aOlayTuru, OlayTurleri()); }),
        UyeAlani<D>(u"Olay", u"Tarih", &D::aTarih),
        UyeAlani<D>(u"Olay", u"Son Zamanı", &D::aVadeTarihi),
        UyeAlani<D>(u"Olay", nullptr, &D::aVadeSaati, 0, fbYanina,
                    [](D& E) { E.aVadeSaati->setDisplayFormat(QStringLiteral("HH:mm")); }),
        UyeAlani<D>(u"Olay", u"Hatırlatma", &D::aHatirlatma),
        UyeAlani<D>(u"Olay", nullptr, &D::aHatirlatmaZamani, 0, fbYanina,
                    [](D& E) { E.aHatirlatmaZamani->addItems(HatirlatmaSecenekleri()); }),
        UyeAlani<D>(u"Olay", u"Olay Yeri", &D::aOlayYeri, 50),
        UyeAlani<D>(u"Olay", u"İlgili Kişi", &D::aIlgiliKisi, 30),
        UyeAlani<D>(u"Olay", u"Tutar", &D::aTutar, 0, 0, [](D& E) { TutarAyarla(E.aTutar); }),
        UyeAlani<D>(u"Olay", u"Açıklamalar", &D::aAciklamalar),
    };
    auto* f = new QFormLayout;
    MurvaExpress::TFiltreBandi bant(this, f);
    bant.GrupFormu(QStringLiteral("Olay"), f);
    // Until this call the editor members are null. Olay and Ac use them without a check, so an
    // editor they read needs its row in the table.
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<D>>(kAlanlar), this);
    auto* dugmeler = new QHBoxLayout;
    auto* kaydet = new QPushButton(QStringLiteral("&Kaydet"), this);
    auto* iptal = new QPushButton(QStringLiteral("&İptal"), this);
    auto* ekler = new QPushButton(QStringLiteral("&Ekler"), this);
    dugmeler->addWidget(ekler);
    dugmeler->addStretch(1);
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(iptal);
    auto* d = new QVBoxLayout(this);
    // The form was made without a parent; adding it here makes the dialog's main layout its owner.
    d->addLayout(f);
    d->addLayout(dugmeler);
    // The dialog closes only after a successful save. When the save fails it stays open with the
    // entries as typed, so the user can correct them and try again.
    connect(kaydet, &QPushButton::clicked, this, [this] {
        if (mdTamamBasildi()) accept();
    });
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    // Attachments opened from here are filed under the law file's IslemID, not under the event's
    // own ID, so they belong to the whole file. The date passed along is the one in the editor at
    // that moment, saved or not.
    connect(ekler, &QPushButton::clicked, this, [this] {
        Dosya_Yonetimi_ListeHizli_SanalOrnegi()->Execute(AcilanIslemID, HukukDosyalari::ikHukukDosyasi,
                                                         QStringLiteral("HUKUK"), aTarih->Date(), QString());
    });
}

// Builds the event from the editors plus two values that have none: fID, which Ac took from the
// event shown, and AcilanIslemID, which the caller set.
THukukOlayi THukukOlayEkle::Olay() const {
    THukukOlayi o;
    o.ID = fID;
    o.IslemID = AcilanIslemID;
    o.OlayTuru = aOlayTuru->currentData().toInt();
    o.Tarih = aTarih->Date();
    o.VadeTarihi = aVadeTarihi->Date();
    const QTime t = aVadeSaati->time();
    // The time is stored as a fraction of a day, to the minute: 14:30 is 870 of 1440 minutes,
    // about 0.6042. Ac does the reverse.
    o.VadeSaati = DateTimeUtils::EncodeTime(t.hour(), t.minute(), 0, 0);
    o.Hatirlatma = aHatirlatma->isChecked();
    // The chosen text is kept even when the box is not ticked; the flag decides whether it counts,
    // and the event list leaves the reminder column blank without it.
    o.HatirlatmaZamani = aHatirlatmaZamani->currentText();
    o.OlayYeri = aOlayYeri->text();
    o.IlgiliKisi = aIlgiliKisi->text();
    o.Tutar = Currency::fromDouble(aTutar->value());
    o.Aciklamalar = aAciklamalar->toPlainText();
    return o;
}

// Since the dialog is reused, every editor has to be set here, or a value of the event shown
// before would remain and be saved with this one.
bool THukukOlayEkle::Ac(const THukukOlayi& O) {
    fID = O.ID;
    Sec(aOlayTuru, O.OlayTuru);
    aTarih->SetDate(O.Tarih);
    aVadeTarihi->SetDate(O.VadeTarihi);
    // Takes the part after the decimal point and turns it into minutes: 0.6042 gives 870.05,
    // rounded to 870, which is 14:30. Rounding matters because a stored fraction may come out as
    // 869.9999, and cutting it off would show 14:29. The remainder handles a value just below a
    // full day, which rounds to 1440 and would otherwise ask for the invalid hour 24.
    const double kesir = O.VadeSaati.value - std::floor(O.VadeSaati.value);
    const int dk = int(std::lround(kesir * 1440)) % 1440;
    aVadeSaati->setTime(QTime(dk / 60, dk % 60));
    aHatirlatma->setChecked(O.Hatirlatma);
    // A text that is not among the choices, such as an empty one, selects the first choice.
    aHatirlatmaZamani->setCurrentIndex(std::max(0, int(HatirlatmaSecenekleri().indexOf(O.HatirlatmaZamani))));
    aOlayYeri->setText(O.OlayYeri);
    aIlgiliKisi->setText(O.IlgiliKisi);
    aTutar->setValue(O.Tutar.toDouble());
    aAciklamalar->setPlainText(O.Aciklamalar);
    // Accepted is reached through the save button after mdTamamBasildi has succeeded; cancelling
    // gives Rejected. The caller can therefore take true as a sign to reload its list.
    return exec() == QDialog::Accepted;
}

// Works on a copy of the editors' values, so a failed save changes neither fID nor the editors. An
// exception ends here as a message and does not reach the button's handler.
bool THukukOlayEkle::mdTamamBasildi() {
    THukukOlayi o = Olay();
    try {
        OlayKaydet(Veritabani(), o, AcilanKonuBasligi, GelenAciklama);
    } catch (const std::exception& e) {
        Uyari(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI"));
        return false;
    }
    // Takes the ID that the save left in the record, so that Olay returns the stored event from
    // now on.
    fID = o.ID;
    return true;
}

// Created on the first call, when the application object already exists, and kept until the
// program ends. Callers share its state, so they set the Acilan fields and GelenAciklama before
// each Ac.
THukukOlayEkle* HukukOlayEkleOrnegi() {
    static THukukOlayEkle* d = new THukukOlayEkle;
    return d;
}

// ---- the law file ------------------------------------------------------------------------------------

THukukDosyasi::THukukDosyasi(QWidget* Parent) : TOlcekliFrame(Parent) {
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = DosyaBasligi;
    FrameKontrol1->Komutlar = TFrameKomutlari{fkYeni, fkKayit, fkSil};
    FrameKontrol1->DegisiklikKontrolu = true;
    YardimVideosuEylemi(this, DosyaBasligi);
    Sekmeler = new QTabWidget(this);
    auto* d = new QVBoxLayout(this);
    d->addWidget(Sekmeler);

    // The page gets its owner when addTab passes it to Sekmeler, as do the two pages below. The
    // order of the addTab calls fixes the indexes used elsewhere: 0 for the case data, 1 for the
    // events, 2 for the attachments.
    auto* bilgi = new QWidget;
    using T = THukukDosyasi;
    using MurvaExpress::fbYanina, MurvaExpress::UyeAlani;
    // clang-format off
    static constexpr MurvaExpress::TFiltreSatiri<T> kAlanlar[] = {
        UyeAlani<T>(u"Dosya", u"Cari Hesap", &T::aCariKodu),
        UyeAlani<T>(u"Dosya", nullptr, &T::aCariBilgi),
        UyeAlani<T>(u"Dosya", u"Avukatımız", &T::aAvukatimiz),
        UyeAlani<T>(u"Dosya", nullptr, &T::aAvukatBilgi),
        UyeAlani<T>(u"Dosya", u"Dosya Türü", &T::aDosyaTuru, 0, 0, [](T& E) { Doldur(E.aDosyaTuru, DosyaTurleri()); }),
        UyeAlani<T>(u"Dosya", u"Durum", &T::aDurum, 0, 0, [](T& E) { Doldur(E.aDurum, DosyaDurumlari()); }),
        UyeAlani<T>(u"Dosya", u"Davacı", &T::aDavaci, 0, 0, [](T& E) { Doldur(E.aDavaci, Davacilar()); }),
        UyeAlani<T>(u"Dosya", u"Esas No", &T::aEsasNoYil, 0, 0, [](T& E) { E.aEsasNoYil->setRange(0, 9999); }),
        UyeAlani<T>(u"Dosya", nullptr, &T::aEsasNoNo, 20, fbYanina),
        UyeAlani<T>(u"Dosya", u"Konusu", &T::aKonusu, 150),
        UyeAlani<T>(u"Dosya", u"Mahkeme Adı", &T::aMahkemeAdi, 80),
        UyeAlani<T>(u"Dosya", u"Açılış Tarihi", &T::aAcilisTarihi),
        UyeAlani<T>(u"Dosya", u"Tebliğ Tarihi", &T::aTebligTarihi),
        UyeAlani<T>(u"Dosya", u"Adı Soyadı", &T::aAvukatKarsiTaraf, 50),
        UyeAlani<T>(u"Dosya", u"Telefon ", &T::aAvukatTelefon, 20),
        UyeAlani<T>(u"Dosya", u"ePosta Adresi", &T::aAvukatEposta, 80),
        UyeAlani<T>(u"Dosya", u"Tutar", &T::aTutar, 0, 0, [](T& E) { TutarAyarla(E.aTutar); }),
        UyeAlani<T>(u"Dosya", u"Av.Ücreti", &T::aAvukatlikUcreti, 0, 0, [](T& E) { TutarAyarla(E.aAvukatlikUcreti); }),
        UyeAlani<T>(u"Dosya", u"Masraflar", &T::aMasrafToplami, 0, 0, [](T& E) { TutarAyarla(E.aMasrafToplami); }),
        UyeAlani<T>(u"Dosya", u"Tarihi", &T::aSonKararTarihi),
        UyeAlani<T>(u"Dosya", u"Numarası", &T::aSonKararNumarasi, 20),
        UyeAlani<T>(u"Dosya", u"Özeti", &T::aSonKararOzeti),
        MurvaExpress::HazirAlan<T>(u"Dosya", u"Sonuç", &T::aSonuc),
        UyeAlani<T>(u"Dosya", u"Açıklamalar", &T::aAciklamalar),
    };
    // clang-format on
    auto* f = new QFormLayout(bilgi);
    MurvaExpress::TFiltreBandi bant(bilgi, f);
    bant.GrupFormu(QStringLiteral("Dosya"), f);
    // The result's list is made after the claimant's, where Tab reaches it, though its line stands
    // near the end.
    const std::span<const MurvaExpress::TFiltreSatiri<T>> satirlar(kAlanlar);
    // Counts the rows from the account code up to and including the claimant. Adding or removing a
    // row in that stretch means changing this number, or the result combo takes another place in
    // the Tab order.
    constexpr std::size_t kSonucOncesi = 7;
    bant.Kur(satirlar.first(kSonucOncesi), this);
    // Has to exist before the second Kur call, because its row in the table places a ready combo
    // and does not make one.
    aSonuc = new QComboBox(bilgi);
    Doldur(aSonuc, Sonuclar());
    bant.Kur(satirlar.subspan(kSonucOncesi), this);
    Sekmeler->addTab(bilgi, QStringLiteral("&Dosya Bilgisi"));
    // Shared by both code fields: reads the account of the field e, writes its name and address to
    // the label l and sets the mail recipients again. An empty or unknown code clears the label.
    auto cariGoster = [this](KodGirisi::TvxKodEdit* e, TcxLabel* l) {
        Kitaplik::TCariKaydi k;
        const QString kod = e->EditText().trimmed();
        const bool var = !kod.isEmpty() && Kitaplik::CariKaydiOku(kod, 0, k);
        // Follows the case's account alone; a change of the lawyer leaves it as it is.
        if (e == aCariKodu) EskiCariKodu = var ? k.Kodu : QString();
        // The account check hands the checked account's addresses to the print preview; the
        // file's prints go to the case's account, never to the lawyer.
        Kitaplik::TCariKaydi dava;
        const QString davaKodu = aCariKodu->EditText().trimmed();
        // When e is the case's own field the account was read above and that result is used again.
        // For the lawyer's field the case's account has to be read separately.
        const bool davaVar =
            e == aCariKodu ? var : !davaKodu.isEmpty() && Kitaplik::CariKaydiOku(davaKodu, 0, dava);
        // Emptied first, so that without a valid case account the recipients of the account
        // checked before do not remain.
        MurvaDB::KayitIslemleriArayuzu().OnizlemePostaAlicilariniAyarla({});
        if (davaVar) Kitaplik::CariPostaAlicilariniAyarla(e == aCariKodu ? k : dava);
        // Leaving has to wait until the recipients are set: an unknown lawyer code must not stop
        // the case's account from getting its mail addresses back.
        if (!var) {
            l->SetCaption(QString());
            return;
        }
        // The name has to stay first and be followed by a line feed, because CariUnvani cuts it
        // out of this caption.
        l->SetCaption(k.Unvani + QLatin1Char('\n') + k.Adres1.trimmed() + QLatin1Char(' ') +
                      k.Adres2.trimmed() + QLatin1Char('\r') + k.Adres_Ililce.trimmed() +
                      QStringLiteral("  ") + k.Vergi_Dairesi + QStringLiteral("   ") + k.Vergi_No_Tcno);
    };
    // The handlers outlive both the loop variables and this constructor, so they hold copies of
    // the two pointers and of cariGoster.
    for (auto [e, l] : {std::pair{aCariKodu, aCariBilgi}, std::pair{aAvukatimiz, aAvukatBilgi}}) {
        e->OnExit = [e, l, cariGoster](KodGirisi::TvxKodEdit*) {
            // The check has to run before cariGoster, which replaces the recipients the check has
            // set.
            KodGirisi::CariKoduKontrolEt(e, nullptr, {});
            cariGoster(e, l);
        };
        // A choice from the list shows the account at once, without waiting for the field to be
        // left. cariGoster reads the account again by the code now in the editor, so k is not
        // passed on.
        e->Properties()->OnButtonClick = [e, l, cariGoster](TcxCustomEdit*, int) {
            Kitaplik::TCariKaydi k;
            KodGirisi::CariKoduListedenSec(e, nullptr, k);
            cariGoster(e, l);
        };
    }

    auto* olaylar = new QWidget;
    auto* ol = new QVBoxLayout(olaylar);
    grListeOlaylar = new TcxGridTableView(olaylar);
    grListeOlaylar->setObjectName(QStringLiteral("grListeOlaylar"));
    // OlaylariListele writes its values by position, so the order here and there must match. The
    // hidden first column holds the ID that OlayAc and OlaySil read back.
    static constexpr MurvaExpress::TListeSutunu kOlaySutunlari[] = {
        {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false},
        {.Alan = "OLAY_TURU", .Baslik = u"Olay Türü"},
        {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "Date"},
        {.Alan = "VADE_TARIHI", .Baslik = u"Son Zamanı", .Tur = "Date"},
        {.Alan = "HATIRLATMA_ZAMANI", .Baslik = u"Hatırlatma"},
        {.Alan = "OLAY_YERI", .Baslik = u"Olay Yeri"},
        {.Alan = "TUTAR", .Baslik = u"Tutar", .Tur = "Currency"},
        {.Alan = "ACIKLAMALAR", .Baslik = u"Açıklamalar"},
    };
    MurvaExpress::SutunlariKur(grListeOlaylar, kOlaySutunlari,
                               {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
    ol->addWidget(grListeOlaylar);
    auto* od = new QHBoxLayout;
    // Only the first pair names its type; the braces after it take the same type from there, so a
    // new first entry has to spell it out.
    for (auto [baslik, isi] : {std::pair<QString, std::function<void()>>{QStringLiteral("Yeni Olay Ekle"),
                                                                         [this] { OlayAc(true); }},
                               {QStringLiteral("Seçili Olayı Düzenle"), [this] { OlayAc(false); }},
                               {QStringLiteral("Seçili Olayı Sil"), [this] { OlaySil(); }}}) {
        auto* b = new QPushButton(baslik, olaylar);
        connect(b, &QPushButton::clicked, this, isi);
        od->addWidget(b);
    }
    od->addStretch(1);
    ol->addLayout(od);
    grListeOlaylar->OnDblClick = [this](TcxGridTableView*) { OlayAc(false); };
    Sekmeler->addTab(olaylar, QStringLiteral("&Olaylar"));

    auto* ekler = new QWidget;
    auto* el = new QVBoxLayout(ekler);
    grListe = new TcxGridTableView(ekler);
    grListe->setObjectName(QStringLiteral("grListe"));
    // The positions are used as numbers elsewhere: 0 is the ID, 1 the file type whose choices
    // HukukEkleriniListele fills, and 3 the file name that EkDuzelt and EkSil read. Moving a
    // column means changing those places too.
    static constexpr MurvaExpress::TListeSutunu kEkSutunlari[] = {
        {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false},
        {.Alan = "DOSYA_UZANTISI", .Baslik = u"DOSYA TÜRÜ"},
        {.Alan = "DOSYA_BOYUTU", .Baslik = u"Boyut (KB)", .Tur = "Float", .Bicim = ",0.00;-,0.00"},
        {.Alan = "DOSYA_ADI", .Baslik = u"DOSYA ADI"},
        {.Alan = "EKLEME_TARIHI", .Baslik = u"Ekleme Tarihi", .Tur = "Date"},
        {.Alan = "ACIKLAMA", .Baslik = u"AÇIKLAMA"},
        {.Alan = "BELGE_TARIHI", .Baslik = u"Belge Tarihi", .Tur = "Date"},
        {.Alan = "BELGE_NO", .Baslik = u"Belge No"},
    };
    MurvaExpress::SutunlariKur(grListe, kEkSutunlari, {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
    el->addWidget(grListe);
    auto* ed = new QHBoxLayout;
    for (auto [baslik, isi] :
         {std::pair<QString, std::function<void()>>{QStringLiteral("Ek Belge Aç"), [this] { EkAc(); }},
          {QStringLiteral("Ek Belge Ekle"), [this] { EkEkle(); }},
          {QStringLiteral("Ek Belge Düzlet"), [this] { EkDuzelt(); }},
          {QStringLiteral("Ek Belgeyi Sil"), [this] { EkSil(); }}}) {
        auto* b = new QPushButton(baslik, ekler);
        connect(b, &QPushButton::clicked, this, isi);
        ed->addWidget(b);
    }
    ed->addStretch(1);
    el->addLayout(ed);
    grListe->OnDblClick = [this](TcxGridTableView*) { EkAc(); };
    Sekmeler->addTab(ekler, QStringLiteral("&Ekler"));

    FrameKontrol1->OnKomutYeni = [this](QObject*) { HukukDosyasiTemizle(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { FrameKontrol1KomutKayit(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { FrameKontrol1KomutSil(); };
    FrameKontrol1->OnAc = [this](QObject*, int32_t& ID) { Ac(ID); };
    // Has to stay last: it writes to the editors, both grids and the tabs, and runs the OnExit
    // handlers set above.
    HukukDosyasiTemizle();
}

// Starts from fKayit so that values without an editor, such as ID and IslemID, survive. Without
// this, saving an opened file would lose its identity.
THukukDosyasiKaydi THukukDosyasi::Kayit() const {
    THukukDosyasiKaydi k = fKayit;
    k.CariKodu = aCariKodu->EditText().trimmed();
    k.AvukatimizCariKod = aAvukatimiz->EditText().trimmed();
    k.DosyaTuru = aDosyaTuru->currentData().toInt();
    k.Durum = aDurum->currentData().toInt();
    k.Davaci = aDavaci->currentData().toInt();
    k.Sonuc = aSonuc->currentData().toInt();
    k.EsasNoYil = aEsasNoYil->value();
    k.EsasNoNo = aEsasNoNo->text();
    k.Konusu = aKonusu->text();
    k.MahkemeAdi = aMahkemeAdi->text();
    k.AcilisTarihi = aAcilisTarihi->Date();
    k.TebligTarihi = aTebligTarihi->Date();
    k.AvukatKarsiTaraf = aAvukatKarsiTaraf->text();
    k.AvukatTelefon = aAvukatTelefon->text();
    k.AvukatEposta = aAvukatEposta->text();
    k.Tutar = Currency::fromDouble(aTutar->value());
    k.AvukatlikUcreti = Currency::fromDouble(aAvukatlikUcreti->value());
    k.MasrafToplami = Currency::fromDouble(aMasrafToplami->value());
    k.SonKararTarihi = aSonKararTarihi->Date();
    k.SonKararNumarasi = aSonKararNumarasi->text();
    k.SonKararOzeti = aSonKararOzeti->toPlainText();
    k.Aciklamalar = aAciklamalar->toPlainText();
    return k;
}

// Replaces the record in hand as well as the editors; what was typed before and not saved is gone
// afterwards.
void THukukDosyasi::Goster(const THukukDosyasiKaydi& k) {
    fKayit = k;
    aCariKodu->SetEditText(k.CariKodu);
    aAvukatimiz->SetEditText(k.AvukatimizCariKod);
    // The handlers are called by hand so that the labels and mail recipients match the codes just
    // set. The lawyer comes second, and its handler ends by setting the recipients of the case's
    // account again, so the case's code must already be in its field.
    if (aCariKodu->OnExit) aCariKodu->OnExit(aCariKodu);
    if (aAvukatimiz->OnExit) aAvukatimiz->OnExit(aAvukatimiz);
    Sec(aDosyaTuru, k.DosyaTuru);
    Sec(aDurum, k.Durum);
    Sec(aDavaci, k.Davaci);
    Sec(aSonuc, k.Sonuc);
    aEsasNoYil->setValue(k.EsasNoYil);
    aEsasNoNo->setText(k.EsasNoNo);
    aKonusu->setText(k.Konusu);
    aMahkemeAdi->setText(k.MahkemeAdi);
    aAcilisTarihi->SetDate(k.AcilisTarihi);
    aTebligTarihi->SetDate(k.TebligTarihi);
    aAvukatKarsiTaraf->setText(k.AvukatKarsiTaraf);
    aAvukatTelefon->setText(k.AvukatTelefon);
    aAvukatEposta->setText(k.AvukatEposta);
    aTutar->setValue(k.Tutar.toDouble());
    aAvukatlikUcreti->setValue(k.AvukatlikUcreti.toDouble());
    aMasrafToplami->setValue(k.MasrafToplami.toDouble());
    aSonKararTarihi->SetDate(k.SonKararTarihi);
    aSonKararNumarasi->setText(k.SonKararNumarasi);
    aSonKararOzeti->setPlainText(k.SonKararOzeti);
    aAciklamalar->setPlainText(k.Aciklamalar);
}

// Turns the screen into an empty new file dated today. Also used by the constructor and after a
// deletion.
void THukukDosyasi::HukukDosyasiTemizle() {
    Sekmeler->setCurrentIndex(0);
    FrameKontrol1->IslemID = 0;
    // Gives fKayit the new record, whose ID SekmeleriAyarla tests a few lines below, so it must
    // come before that call.
    Goster(YeniDosya(DateTimeUtils::Date()));
    // The grids are emptied directly, since a file that is not stored yet has no events or
    // attachments to ask for.
    grListeOlaylar->SetRecordCount(0);
    grListe->SetRecordCount(0);
    SekmeleriAyarla();
    aCariKodu->setFocus();
}

// Events and attachments hang on the key of a stored file, so their tabs appear once the ID is
// above 0. To be called after every change of fKayit that may alter the ID.
void THukukDosyasi::SekmeleriAyarla() {
    Sekmeler->setTabVisible(1, fKayit.ID > 0);
    Sekmeler->setTabVisible(2, fKayit.ID > 0);
}

void THukukDosyasi::Ac(int ID) {
    THukukDosyasiKaydi k;
    // When the file cannot be read, the screen keeps showing the record it had.
    if (!DosyaOku(Veritabani(), ID, k)) return;
    // Both list calls below take IslemID from fKayit, so the record has to be in place before
    // them.
    Goster(k);
    FrameKontrol1->IslemID = k.IslemID;
    OlaylariListele();
    HukukEkleriniListele();
    SekmeleriAyarla();
}

// Checks the required fields, stores the record and takes over the result. Returns false, with a
// message shown, when a field is missing or the save throws.
bool THukukDosyasi::FrameKontrol1KomutKayit() {
    THukukDosyasiKaydi k = Kayit();
    // The returned text is itself the message for the user; an empty one means that nothing is
    // missing.
    const QString eksik = EksikAlan(k);
    if (!eksik.isEmpty()) {
        Uyari(eksik, QStringLiteral("EKSİK BİLGİ !"));
        return false;
    }
    SayacServisi::TSayacServisi sayac(&Veritabani());
    try {
        DosyaKaydet(Veritabani(), sayac, k);
    } catch (const std::exception& e) {
        Uyari(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI"));
        return false;
    }
    // Reached only after a successful save, so a failed one leaves fKayit as it was. For a new
    // file this brings in the ID and IslemID: the ID goes from 0 to a positive number, the other
    // tabs appear, and the next save carries the same ID.
    fKayit = k;
    FrameKontrol1->IslemID = k.IslemID;
    SekmeleriAyarla();
    return true;
}

void THukukDosyasi::FrameKontrol1KomutSil() {
    // The ID is tested first, so for a file not yet stored the question does not even appear.
    if (fKayit.ID < 1 || !Soru(SilmeSorusu, QStringLiteral("SİLME ONAYI"))) return;
    // The events, the attachments and the reminder go with the file.
    if (DosyaSil(Veritabani(), fKayit.ID)) HukukDosyasiTemizle();
}

// Takes the part before the first line feed of the caption written by cariGoster: "A\nB" gives
// "A". Without a valid account the caption is empty, and so is the result.
QString THukukDosyasi::CariUnvani() const {
    return aCariBilgi->Caption().section(QLatin1Char('\n'), 0, 0);
}

void THukukDosyasi::OlaylariListele() {
    // The namespace has to be written out, because inside the class the plain name means this
    // method and hides the function that reads the events.
    const auto olaylar = HukukDosyalari::OlaylariListele(Veritabani(), fKayit.IslemID);
    grListeOlaylar->BeginUpdate();
    grListeOlaylar->SetRecordCount(0);
    for (const THukukOlayi& o : olaylar) {
        const int r = grListeOlaylar->AppendRecord();
        // In the order of kOlaySutunlari. Empty dates become null so that the cell stays blank.
        const Variant d[] = {Variant(o.ID),
                             Variant(SecenekMetni(OlayTurleri(), o.OlayTuru)),
                             o.Tarih.isEmpty() ? Variant::null() : Variant(o.Tarih),
                             o.VadeTarihi.isEmpty() ? Variant::null() : Variant(o.VadeTarihi),
                             Variant(o.Hatirlatma ? o.HatirlatmaZamani : QString()),
                             Variant(o.OlayYeri),
                             Variant(o.Tutar),
                             Variant(o.Aciklamalar)};
        // The 8 is the number of values in d and of columns in the table; the three change
        // together.
        for (int i = 0; i < 8; ++i)
            grListeOlaylar->SetValue(r, i, d[i]);
    }
    grListeOlaylar->EndUpdate();
}

// Opens the dialog for a new event or for the focused one. The right to save is needed in both
// cases, and the list is reloaded only when the dialog has stored something.
void THukukDosyasi::OlayAc(bool Yeni) {
    if (!Yetkili(YetkiKontrol::ytKayit, QStringLiteral("THukukDosyasi"))) return;
    THukukOlayEkle* d = HukukOlayEkleOrnegi();
    // The dialog may still hold the data of another file, so these three have to be set before
    // each opening.
    d->AcilanIslemID = fKayit.IslemID;
    d->AcilanKonuBasligi = KonuBasligi(CariUnvani(), fKayit);
    d->GelenAciklama = GelenAciklama(fKayit);
    THukukOlayi o = YeniOlay(fKayit.IslemID, DateTimeUtils::Date());
    if (!Yeni) {
        const int r = grListeOlaylar->FocusedRecordIndex();
        if (r < 0) return;
        const int id = grListeOlaylar->Value(r, 0).toInt();
        // The grid lacks some fields of an event, such as the due time and the person concerned,
        // so the full record is read again and picked by its ID.
        for (const THukukOlayi& x : HukukDosyalari::OlaylariListele(Veritabani(), fKayit.IslemID))
            if (x.ID == id) o = x;
    }
    if (d->Ac(o)) OlaylariListele();
}

void THukukDosyasi::OlaySil() {
    if (!Yetkili(YetkiKontrol::ytSil, QStringLiteral("THukukDosyasi"))) return;
    const int r = grListeOlaylar->FocusedRecordIndex();
    if (r < 0) return;
    // The heading and description are built the same way as those OlayAc gives the dialog for
    // saving.
    HukukDosyalari::OlaySil(Veritabani(), grListeOlaylar->Value(r, 0).toInt(),
                            KonuBasligi(CariUnvani(), fKayit), GelenAciklama(fKayit));
    OlaylariListele();
}

void THukukDosyasi::HukukEkleriniListele() {
    DosyaYonetimi::TDosyaSahibi sahip;
    sahip.IslemID = fKayit.IslemID;
    sahip.IslemTuru = HukukDosyalari::ikHukukDosyasi;
    // A file without an IslemID gets an empty list and no query is made.
    const auto ekler = fKayit.IslemID > 0 ? DosyaYonetimi::DosyalariListele(Veritabani(), sahip)
                                          : QList<DosyaYonetimi::TDosyaKaydi>();
    grListe->BeginUpdate();
    grListe->SetRecordCount(0);
    for (const auto& e : ekler) {
        const int r = grListe->AppendRecord();
        const Variant d[] = {Variant(e.ID),
                             Variant(e.DosyaUzantisi),
                             Variant(e.DosyaBoyutu),
                             Variant(e.DosyaAdi),
                             e.EklemeTarihi.isEmpty() ? Variant::null() : Variant(e.EklemeTarihi),
                             Variant(e.Aciklama),
                             e.BelgeTarihi.isEmpty() ? Variant::null() : Variant(e.BelgeTarihi),
                             Variant(e.BelgeNo)};
        // As in OlaylariListele, the count has to match both d and the column table.
        for (int i = 0; i < 8; ++i)
            grListe->SetValue(r, i, d[i]);
    }
    // fDosyaTurleri is a member, so it lasts as long as the screen and not just for this call.
    DosyaTurleriniDoldur(grListe->Columns(1), fDosyaTurleri);
    grListe->EndUpdate();
}

void THukukDosyasi::EkEkle() {
    if (!Yetkili(YetkiKontrol::ytKayit, QStringLiteral("THukukDosyasi"))) return;
    // An attachment is stored under the file's IslemID, so the file has to be saved first.
    if (fKayit.IslemID < 1) {
        Uyari(EkIcinKayitMesaji);
        return;
    }
    TDosya_Yonetimi_Detay_Sanal* kart = Dosya_Yonetimi_Detay_SanalOrnegi();
    // Suggests the opening date and the number typed on the first tab as the document's date and
    // number, straight from the editors, so unsaved changes count too.
    DosyaYonetimi::TDosyaKaydi v;
    v.BelgeTarihi = aAcilisTarihi->Date();
    v.BelgeNo = aEsasNoNo->text();
    v.IslemTuru = HukukDosyalari::ikHukukDosyasi;
    v.IslemID = fKayit.IslemID;
    kart->Degiskenler = v;
    kart->setWindowTitle(QStringLiteral("YENİ DOSYA"));
    // The -1 stands where EkDuzelt passes the ID of an existing attachment. The defaults have to
    // be in Degiskenler before this call.
    if (kart->Ac(-1)) HukukEkleriniListele();
    grListe->setFocus();
}

void THukukDosyasi::EkDuzelt() {
    if (!Yetkili(YetkiKontrol::ytKayit, QStringLiteral("THukukDosyasi"))) return;
    const int r = grListe->FocusedRecordIndex();
    // The row index is tested first, so no cell is read when nothing is focused.
    if (r < 0 || grListe->Value(r, 0).toInt() < 1) {
        Uyari(QStringLiteral("Düzeltme yapmak istediğiniz kaydı listeden seçiniz.."));
        return;
    }
    TDosya_Yonetimi_Detay_Sanal* kart = Dosya_Yonetimi_Detay_SanalOrnegi();
    kart->setWindowTitle(grListe->Value(r, 3).toString() + QStringLiteral(" DETAYLARI"));
    if (kart->Ac(grListe->Value(r, 0).toInt())) HukukEkleriniListele();
    grListe->setFocus();
}

void THukukDosyasi::EkSil() {
    if (!Yetkili(YetkiKontrol::ytSil, QStringLiteral("THukukDosyasi"))) return;
    const int r = grListe->FocusedRecordIndex();
    // The name serves twice: an empty one means that nothing usable is selected, and otherwise it
    // is shown in the question so the user sees which attachment will go.
    const QString ad = r < 0 ? QString() : grListe->Value(r, 3).toString().trimmed();
    if (ad.isEmpty()) {
        Uyari(QStringLiteral("Silmek istediğiniz eki önce listeden seçiniz..."));
        return;
    }
    if (!Soru(ad + QLatin1Char('\r') + QStringLiteral("İsimli ek silinecektir. Onaylıyormusunuz. ?"),
              QStringLiteral("SİLME ONAYI")))
        return;
    DosyaYonetimi::DosyaSil(Veritabani(), grListe->Value(r, 0).toInt());
    // The row is taken out of the grid without reading the list again. It comes after the
    // deletion, so the row stays if that throws.
    grListe->DeleteRecord(r);
    grListe->setFocus();
}

// Also runs on a double click in the attachment grid, where no row may be focused; the user then
// gets a message.
void THukukDosyasi::EkAc() {
    const int r = grListe->FocusedRecordIndex();
    if (r < 0 || grListe->Value(r, 0).toInt() < 1) {
        Uyari(QStringLiteral("Ek açmak için listeden bir kayıt seçiniz.."), QStringLiteral("EK SEÇİLMEDİ"));
        return;
    }
    DepolananDosyayiAc(grListe->Value(r, 0).toInt());
}
