/*
 * Builds the screens and entry dialogs for the members' official books: decisions, receipt-book
 * volumes, the member register, and two books that show a title alone. The decision and receipt
 * lists work alike: Hazirla reads records for the chosen range into the grid, and the row commands
 * open one shared modal dialog through Ac. That dialog copies a record into its widgets, keeps the
 * id in fID, and gathers the widgets into a record again when saving. The member register has no
 * entry dialog; its number box drives SayfaGoster, which keeps the page in fGosterilen so that
 * printing uses what is on screen. List constructors run in a fixed order: filter band, then
 * columns, then the commands that use those columns.
 */
#include "modules/members/screens/Frame_UyeResmiDefterler.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/members/AlindiDefteri.h"
#include "modules/members/KararDefteri.h"
#include "modules/members/UyeKayitDefteri.h"
#include "modules/members/screens/Frame_UyeAidatBelgesi.h"
#include "modules/members/screens/UyeBaskilari.h"
#include "platform/types/DateTime.h"
#include "platform/ui/Editors.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/TarihAraligiListesi.h"
#include "ui/framework/VxDateEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace UyeEkranlari;

namespace {

// The member register's buttons to the page before and after.
QWidget* OncekiDugmesi(QWidget* Sahip) {
    return new QPushButton(QStringLiteral("Önceki Üye"), Sahip);
}

// Like its counterpart above, this only makes the button; TUye_Defter_UyeKayit looks it up by its
// filter row and connects the click there.
QWidget* SonrakiDugmesi(QWidget* Sahip) {
    return new QPushButton(QStringLiteral("Sonraki Üye"), Sahip);
}

// The year handed to the decision templates. The session's working year wins, and a value of zero
// or below falls back to the calendar year of the computer's clock.
int CalismaYili() {
    const int y = Kitaplik::Oturum().FirmaYili.CalismaYili;
    return y > 0 ? y : QDate::currentDate().year();
}

} // namespace

// ---- decision book ------------------------------------------------------------------------------

TUye_Defter_Karar_Giris_Sanal::TUye_Defter_Karar_Giris_Sanal() {
    setObjectName(QStringLiteral("Uye_Defter_Karar_Giris_Sanal"));
    setWindowTitle(QStringLiteral("KARAR DETAYLARI"));
    auto* ana = new QVBoxLayout(this);
    using T = TUye_Defter_Karar_Giris_Sanal;
    using MurvaExpress::fdYok;
    // ORTA works as a key that ties rows to the form registered for it further down, while the
    // kEvrak text has no form registered and so stands for a real group.
    constexpr const char16_t* kOrta = u"ORTA";
    constexpr const char16_t* kEvrak = u"Karara Esas Olan Evrakın";
    // Row order matters here, because the constructor addresses this table by position: rows 0 to
    // 5 go above, rows 6 to 10 below, and rows 6 and 8 are the two note fields without a .Uye. A
    // row inserted or moved means adjusting the split at 6 and both indexes. The table is static,
    // so it is built once and must hold nothing that belongs to one dialog instance.
    static const MurvaExpress::TFiltreSatiri<T> kAlanlar[] = {
        {.Uye = &T::aSablon,
         .Grup = kDiyalogFormu,
         .Baslik = u"Otomatik Karar Metni",
         .Ad = "aSablon",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aSablon->addItems(KararDefteri::SablonAdlari()); }},
        {.Uye = &T::aKararTarihi,
         .Grup = kDiyalogFormu,
         .Baslik = u"Karar Tarihi",
         .Ad = "aKararTarihi",
         .Degisince = fdYok},
        {.Uye = &T::aKararNo,
         .Grup = kDiyalogFormu,
         .Baslik = u"Karar No",
         .Ad = "aKararNo",
         .Uzunluk = 20,
         .Degisince = fdYok},
        // the document the decision rests on, in a group of its own
        {.Uye = &T::aIlgiTarih, .Grup = kEvrak, .Baslik = u"Tarih", .Ad = "aIlgiTarih", .Degisince = fdYok},
        {.Uye = &T::aIlgiNo,
         .Grup = kEvrak,
         .Baslik = u"No.",
         .Ad = "aIlgiNo",
         .Uzunluk = 20,
         .Degisince = fdYok},
        {.Uye = &T::aIlgiYer,
         .Grup = kEvrak,
         .Baslik = u"Nereden Geldiği",
         .Ad = "aIlgiYer",
         .Uzunluk = 60,
         .Degisince = fdYok},
        // under the group
        {.Grup = kOrta,
         .Baslik = u"Kararın Konusu",
         .Ad = "aKonu",
         .Degisince = fdYok,
         .Olustur = NotAlaniOlustur},
        {.Uye = &T::aBaskan,
         .Grup = kOrta,
         .Baslik = u"Başkanın Adı ve Soyadı",
         .Ad = "aBaskan",
         .Uzunluk = 50,
         .Degisince = fdYok},
        {.Grup = kOrta,
         .Baslik = u"Toplantıya Katılan Azalar \nHer İsmi Virgül ile ayırın",
         .Ad = "aKatilanlar",
         .Degisince = fdYok,
         .Olustur = NotAlaniOlustur},
        {.Uye = &T::aOzelKod1,
         .Grup = kOrta,
         .Baslik = u"Özel Kod 1",
         .Ad = "aOzelKod1",
         .Uzunluk = 20,
         .Degisince = fdYok},
        {.Uye = &T::aOzelKod2,
         .Grup = kOrta,
         .Baslik = u"Özel Kod 2",
         .Ad = "aOzelKod2",
         .Uzunluk = 20,
         .Degisince = fdYok},
    };
    const std::span<const MurvaExpress::TFiltreSatiri<T>> alanlar(kAlanlar);
    auto* ust = new QFormLayout;
    ana->addLayout(ust);
    MurvaExpress::TFiltreBandi b(this, ana);
    // The form is registered under its group key before Kur builds the rows that carry the key.
    // The same order is kept for the ORTA rows below.
    b.GrupFormu(QString::fromUtf16(kDiyalogFormu), ust);
    b.Kur(alanlar.first(6), this);
    auto* orta = new QFormLayout;
    ana->addLayout(orta);
    b.GrupFormu(QString::fromUtf16(kOrta), orta);
    b.Kur(alanlar.subspan(6), this);
    // This row names no member in .Uye, so the pointer is fetched from the band by its row. Until
    // this line has run, aKonu must not be used; the same goes for aKatilanlar and row 8.
    aKonu = b.Editor<QPlainTextEdit>(kAlanlar[6]);
    aKonu->setMaximumHeight(60);
    aKatilanlar = b.Editor<QPlainTextEdit>(kAlanlar[8]);
    aKatilanlar->setMaximumHeight(60);
    auto* metin = new QGroupBox(QStringLiteral("KARAR METNİ"), this);
    auto* mv = new QVBoxLayout(metin);
    aMetin = NotAlani(metin, "aMetin");
    aMetin->setMinimumSize(640, 180);
    mv->addWidget(aMetin);
    // The decision text is the only part added with a stretch factor, so it takes the spare height
    // when the dialog grows.
    ana->addWidget(metin, 1);
    auto* d = new QDialogButtonBox(this);
    QPushButton* kaydet = d->addButton(QStringLiteral("&Kaydet"), QDialogButtonBox::AcceptRole);
    QPushButton* yazdir = d->addButton(QStringLiteral("&Yazdır"), QDialogButtonBox::ActionRole);
    QPushButton* iptal = d->addButton(QStringLiteral("&İptal"), QDialogButtonBox::RejectRole);
    kaydet->setObjectName(QStringLiteral("btnKaydet"));
    yazdir->setObjectName(QStringLiteral("btnYazdir"));
    iptal->setObjectName(QStringLiteral("btnIptal"));
    ana->addWidget(d);
    // The button box's own accepted signal is not connected, so the AcceptRole does not close the
    // dialog by itself. A click only runs Kaydet, which lets an unsuccessful save leave the dialog
    // open with the input intact.
    connect(kaydet, &QPushButton::clicked, this, [this] { Kaydet(); });
    connect(yazdir, &QPushButton::clicked, this, [this] { Yazdir(); });
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    // activated is emitted for a choice by the user, not for setCurrentIndex. Ac can therefore
    // reset the box to entry 0 without a template being written into the record it is loading.
    // Choosing the same entry again also fires it.
    connect(aSablon, &QComboBox::activated, this, [this] { SablonSecildi(); });
}

// Opens the dialog for one record and blocks until it is closed. An id of 0 or less means a new
// decision; a positive id is read from the database, and a negative ID in the result counts as not
// found. True comes back only when the dialog was accepted, which tells the caller whether
// anything was saved.
bool TUye_Defter_Karar_Giris_Sanal::Ac(int Kayit_ID) {
    KararDefteri::TKararKaydi k;
    if (Kayit_ID > 0 && Veritabani()) k = KararDefteri::Oku(*Veritabani(), Kayit_ID);
    if (Kayit_ID <= 0 || k.ID < 0) {
        // Starts from a blank record so that nothing from a failed read reaches the widgets. Only
        // the decision date gets a default, which is today.
        k = {};
        k.KararTarihi = DateTimeUtils::Date();
    }
    // Kayit puts this id into the record it builds, so it has to be set on each opening; the
    // dialog is shared and would otherwise carry the id of the record opened before.
    fID = Kayit_ID;
    // Each widget is overwritten from here on, the empty ones included, because the shared dialog
    // still holds the text of its last use. A field added to the dialog needs a line here and one
    // in Kayit.
    aSablon->setCurrentIndex(0);
    aKararTarihi->SetDate(k.KararTarihi);
    aKararNo->setText(k.KararNo);
    aIlgiTarih->SetDate(k.IlgiEvrakTarihi);
    aIlgiNo->setText(k.IlgiEvrakNo);
    aIlgiYer->setText(k.IlgiEvrakGeldigiYer);
    aKonu->setPlainText(k.KararKonusu);
    aBaskan->setText(k.BaskanAdiSoyadi);
    aKatilanlar->setPlainText(k.KatilanlarAdiSoyadi);
    aMetin->setPlainText(k.KararMetni);
    aOzelKod1->setText(k.OzelKod1);
    aOzelKod2->setText(k.OzelKod2);
    aSablon->setFocus();
    return exec() == QDialog::Accepted;
}

// Fills topic and text from the chosen template, but only while the decision text is empty, so
// that written text is not lost. The topic has no such guard and is replaced whenever a template
// exists.
void TUye_Defter_Karar_Giris_Sanal::SablonSecildi() {
    // Blanks and line breaks alone count as empty: a text of two spaces lets the template in,
    // while a single letter stops it with the message.
    if (!aMetin->toPlainText().trimmed().isEmpty()) {
        Kitaplik::Bildir(QStringLiteral("Karar metni kısmı doludur. Otomatik karar metni için Karar Metni "
                                        "alanınında yazılı metni siliniz."),
                         QStringLiteral("DİKKAT !"));
        return;
    }
    // Removes the leftover blanks that passed the check, so the text is really empty even when the
    // chosen entry turns out to have no template.
    aMetin->clear();
    // The combo index is the only link to the template, so SablonAdlari and Sablon must keep the
    // same order. The chairman's name is taken as it stands now; a name typed later does not
    // change text already inserted.
    const KararDefteri::TSablon s =
        KararDefteri::Sablon(aSablon->currentIndex(), aBaskan->text(), CalismaYili());
    if (!s.Var) return;
    aKonu->setPlainText(s.Konu);
    // The template arrives as separate lines and becomes one text: three lines give a text with
    // two line breaks and none at the end.
    aMetin->setPlainText(s.Satirlar.join(QLatin1Char('\n')));
}

// Collects the widgets into a record, the reverse of the filling in Ac. Both saving and printing
// go through it, so a printout shows the input as it stands on screen, even if it has not been
// saved.
KararDefteri::TKararKaydi TUye_Defter_Karar_Giris_Sanal::Kayit() const {
    KararDefteri::TKararKaydi k;
    k.ID = fID;
    k.KararTarihi = aKararTarihi->Date();
    k.KararNo = aKararNo->text();
    k.IlgiEvrakTarihi = aIlgiTarih->Date();
    k.IlgiEvrakNo = aIlgiNo->text();
    k.IlgiEvrakGeldigiYer = aIlgiYer->text();
    k.KararKonusu = aKonu->toPlainText();
    k.BaskanAdiSoyadi = aBaskan->text();
    k.KatilanlarAdiSoyadi = aKatilanlar->toPlainText();
    k.KararMetni = aMetin->toPlainText();
    k.OzelKod1 = aOzelKod1->text();
    k.OzelKod2 = aOzelKod2->text();
    return k;
}

// The one-row print table is made on the first print and kept for later ones. Its rows are
// replaced each time, so a second print does not repeat the decision printed before.
void TUye_Defter_Karar_Giris_Sanal::RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor) {
    if (!fBaski)
        fBaski =
            new UyeBaskilari::TBaskiTablosu(UyeBaskilari::KararTablosu, UyeBaskilari::KararAlanlari(), this);
    fBaski->Satirlar = {UyeBaskilari::KararSatiri(Kayit())};
    UyeBaskilari::RaporuHazirla(Rapor, *fBaski, &UyeBaskilari::KararDefteriTasarimi);
}

void TUye_Defter_Karar_Giris_Sanal::Yazdir() {
    // Nothing is printed while the session's EkranAciliyor flag is set.
    if (Kitaplik::Oturum().Komutlar.EkranAciliyor) return;
    UyeBaskilari::Yazdir(QStringLiteral("Üye Karar Defteri"),
                         [this](FrxCxReport::TfrxcxReport& r) { RaporuHazirla(r); });
}

// Hands the gathered record to KaydiBitir together with the decision book's own Eksik and Kaydet
// functions. Without a database it returns false before touching anything, and the dialog stays
// open. The button's handler ignores the result.
bool TUye_Defter_Karar_Giris_Sanal::Kaydet() {
    if (!Veritabani()) return false;
    KararDefteri::TKararKaydi k = Kayit();
    return KaydiBitir(*this, fID, k, &KararDefteri::Eksik, &KararDefteri::Kaydet);
}

// One dialog serves all callers. It is created on the first call, which must come after the
// QApplication exists, and it is never deleted, so no widget destructor runs during static
// destruction at exit.
TUye_Defter_Karar_Giris_Sanal* TUye_Defter_Karar_Giris_SanalOrnegi() {
    static auto* d = new TUye_Defter_Karar_Giris_Sanal;
    return d;
}

TUye_Defter_Karar::TUye_Defter_Karar(QWidget* Parent)
    : TUyeCercevesi(QStringLiteral("KARAR DEFTERİ"), QStringLiteral("Üye Karar Listesi"),
                    TFrameKomutlari{fkHazirla, fkEkle, fkDuzenle, fkSil, fkYazdir}, Parent) {
    setObjectName(QStringLiteral("Uye_Defter_Karar"));
    using T = TUye_Defter_Karar;
    // The three criteria share one group title. They hold only the range; the records are read in
    // Hazirla.
    static const MurvaExpress::TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aTarih,
         .Grup = u"TARİH ARALIĞI",
         .Baslik = u"Dönem",
         .Ad = "aTarih",
         .Degisince = MurvaExpress::fdYok},
        {.Uye = &T::aTarih1,
         .Grup = u"TARİH ARALIĞI",
         .Baslik = u"Başlangıç",
         .Ad = "aTarih1",
         .Degisince = MurvaExpress::fdYok},
        {.Uye = &T::aTarih2,
         .Grup = u"TARİH ARALIĞI",
         .Baslik = u"Bitiş",
         .Ad = "aTarih2",
         .Degisince = MurvaExpress::fdYok},
    };
    FiltreBandiKur(*this, kKriterler);
    DonemAraligiBagla(*this, aTarih, aTarih1, aTarih2);
    aTarih->SetItemIndex(1); // "Çalışılan Yıl"
    // Comes after the item index is set, since it works from the selected period together with
    // both date boxes.
    TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2);

    // Columns with .Gorunur = false are still filled by Hazirla, so their values are in the grid
    // even though the user does not see them at first. The hidden ID is the one the row commands
    // depend on, as it identifies the record to open or delete.
    static const MurvaExpress::TUyeSutunu<TUye_Defter_Karar> kSutunlar[] = {
        {&TUye_Defter_Karar::fID, {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false}},
        {&TUye_Defter_Karar::fTarih, {.Alan = "KARAR_TARIHI", .Baslik = u"Tarih", .Tur = "Date"}},
        {&TUye_Defter_Karar::fNo, {.Alan = "KARAR_NO", .Baslik = u"Karar No", .Tur = "String"}},
        {&TUye_Defter_Karar::fKonu, {.Alan = "KARAR_KONUSU", .Baslik = u"Karar Konusu", .Tur = "String"}},
        {&TUye_Defter_Karar::fBaskan,
         {.Alan = "BASKAN_ADISOYADI", .Baslik = u"Toplantıya Başkanlık Yapan", .Tur = "String"}},
        {&TUye_Defter_Karar::fKatilanlar,
         {.Alan = "KATILANLAR_ADISOYADI", .Baslik = u"Katılanlar", .Tur = "String", .Gorunur = false}},
        {&TUye_Defter_Karar::fMetin,
         {.Alan = "KARAR_METNI", .Baslik = u"Karar Metni", .Tur = "String", .Gorunur = false}},
        {&TUye_Defter_Karar::fOzelKod1,
         {.Alan = "OZEL_KOD1", .Baslik = u"Özel Kod 1", .Tur = "String", .Gorunur = false}},
        {&TUye_Defter_Karar::fOzelKod2,
         {.Alan = "OZEL_KOD2", .Baslik = u"Özel Kod 2", .Tur = "String", .Gorunur = false}},
    };
    SutunlariKur(*this, kSutunlar);

    // Ties the row commands to this book. It has to follow SutunlariKur, because .Acilan takes the
    // fID column at this moment. The lambdas run later: Soru reads the focused row when the
    // question is asked, so it names the date and number of the row about to be deleted.
    KayitKomutlariniBagla(
        *this, {.Ac = [](int ID) { return TUye_Defter_Karar_Giris_SanalOrnegi()->Ac(ID); },
                .Acilan = fID,
                .Soru =
                    [this] {
                        // For a decision numbered 12 the question begins with its date, then " -
                        // 12", then the fixed sentence on a new line.
                        return Donusumler::TarihMetni(Odaktaki(fTarih).toDateTime()) + QStringLiteral(" - ") +
                               Odaktaki(fNo).toString() +
                               QStringLiteral(" \rTarih ve Sayılı Karar silinecektir. Onaylıyormusunuz ?");
                    },
                .Sil = [](fb::Database& Db, int ID) { KararDefteri::Sil(Db, ID); },
                .Hazirla = [this] { Hazirla(); }});
    // Evaluated when the variables are asked for, so the range comes from the date boxes as they
    // stand then, not from a copy taken when the list was loaded.
    RaporDegiskenleri = [this] {
        return QMap<QString, Variant>{
            {QStringLiteral("TarihAraligi"),
             Variant(Donusumler::TarihMetni(aTarih1->Date()) + QStringLiteral("  ") +
                     Donusumler::TarihMetni(aTarih2->Date()))},
            {QStringLiteral("RaporAdi"), Variant(QStringLiteral("KARAR LİSTESİ"))}};
    };
}

// Reloads the list for the chosen range. Without a database it returns at once and leaves the grid
// as it was.
void TUye_Defter_Karar::Hazirla() {
    if (!Veritabani()) return;
    // Must run before the dates are read below, because it is given the date boxes and the query
    // takes its limits from them.
    DonemSecilmediyseTumu(aTarih, aTarih1, aTarih2);
    // The fID column is handed over separately, which is why the callback does not write it. The
    // callback receives the grid row and its record and writes the remaining columns, hidden ones
    // included.
    KayitlariListele<KararDefteri::TKararKaydi>(
        *this, fID, KararDefteri::Kararlar(*Veritabani(), aTarih1->Date(), aTarih2->Date()),
        [this](int r, const KararDefteri::TKararKaydi& k) {
            Yaz(r, fTarih, GunHucresi(k.KararTarihi));
            Yaz(r, fNo, k.KararNo);
            Yaz(r, fKonu, k.KararKonusu);
            Yaz(r, fBaskan, k.BaskanAdiSoyadi);
            Yaz(r, fKatilanlar, k.KatilanlarAdiSoyadi);
            Yaz(r, fMetin, k.KararMetni);
            Yaz(r, fOzelKod1, k.OzelKod1);
            Yaz(r, fOzelKod2, k.OzelKod2);
        });
}

// ---- receipt-book register ----------------------------------------------------------------------

TUye_Defter_AlindiGiris_Sanal::TUye_Defter_AlindiGiris_Sanal() {
    setObjectName(QStringLiteral("Uye_Defter_AlindiGiris_Sanal"));
    setWindowTitle(QStringLiteral("ALINDI BELGESİ KAYIT"));
    auto* ana = new QVBoxLayout(this);
    using T = TUye_Defter_AlindiGiris_Sanal;
    using MurvaExpress::fbGenis;
    using MurvaExpress::fbYanina;
    using MurvaExpress::fdYok;
    constexpr const char16_t* kCilt = u"Alındı Belgesi Cildinin";
    constexpr const char16_t* kBos = u"Boş Alındı Belgesi Cildini Teslim Alan Kişinin";
    constexpr const char16_t* kKul = u"Kullanılmış Alındı Belgesi Cildini Geri Alan Kişinin (Saymanın)";
    // As in the decision dialog, position counts: rows 0 to 7 form the three titled groups, rows 8
    // to 13 go into the form below, and row 8 is the note field. The start and end numbers are
    // text fields of up to 20 characters, but their validators accept only whole numbers from 0 to
    // 999999999, so typing stops at nine digits. Each validator is a child of its editor and is
    // deleted with it.
    static const MurvaExpress::TFiltreSatiri<T> kAlanlar[] = {
        {.Uye = &T::aMakbuzNo,
         .Grup = kCilt,
         .Baslik = u"Makbuz No :",
         .Ad = "aMakbuzNo",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aMakbuzNo->setRange(0, 999999999); }},
        {.Uye = &T::aSerisi,
         .Grup = kCilt,
         .Baslik = u"Serisi :",
         .Ad = "aSerisi",
         .Uzunluk = 10,
         .Degisince = fdYok},
        {.Uye = &T::aBaslamaNo,
         .Grup = kCilt,
         .Baslik = u"Başlangıç No.",
         .Ad = "aBaslamaNo",
         .Uzunluk = 20,
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aBaslamaNo->setValidator(new QIntValidator(0, 999999999, e.aBaslamaNo)); }},
        {.Uye = &T::aBitisNo,
         .Grup = kCilt,
         .Baslik = u"Bitiş No.",
         .Ad = "aBitisNo",
         .Uzunluk = 20,
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aBitisNo->setValidator(new QIntValidator(0, 999999999, e.aBitisNo)); }},
        {.Uye = &T::aBosAdi,
         .Grup = kBos,
         .Baslik = u"Adı ve Soyadı :",
         .Ad = "aBosAdi",
         .Uzunluk = 30,
         .Degisince = fdYok},
        {.Uye = &T::aBosTarih,
         .Grup = kBos,
         .Baslik = u"Aldığı Tarih :",
         .Ad = "aBosTarih",
         .Degisince = fdYok},
        {.Uye = &T::aKulAdi,
         .Grup = kKul,
         .Baslik = u"Adı ve Soyadı :",
         .Ad = "aKulAdi",
         .Uzunluk = 30,
         .Degisince = fdYok},
        {.Uye = &T::aKulTarih,
         .Grup = kKul,
         .Baslik = u"Alındığı Tarih :",
         .Ad = "aKulTarih",
         .Degisince = fdYok},
        // under the groups
        {.Grup = kDiyalogFormu,
         .Baslik = u"Açıklamalar",
         .Ad = "aAciklamalar",
         .Degisince = fdYok,
         .Olustur = NotAlaniOlustur},
        {.Uye = &T::aIlkTarih,
         .Grup = kDiyalogFormu,
         .Baslik = u"İlk Makbuz Tarihi :",
         .Ad = "aIlkTarih",
         .Degisince = fdYok},
        {.Uye = &T::aSonTarih,
         .Grup = kDiyalogFormu,
         .Baslik = u"Son Makbuz Tarihi :",
         .Ad = "aSonTarih",
         .Degisince = fdYok},
        {.Uye = &T::aDurum,
         .Grup = kDiyalogFormu,
         .Baslik = u"Son Durumu :",
         .Ad = "aDurum",
         .Degisince = fdYok},
        {.Uye = &T::aDurumAdi, .Grup = kDiyalogFormu, .Bayraklar = fbYanina | fbGenis, .Degisince = fdYok},
        {.Uye = &T::aToplam,
         .Grup = kDiyalogFormu,
         .Baslik = u"Makbuz Toplamı :",
         .Ad = "aToplam",
         .Degisince = fdYok},
    };
    const std::span<const MurvaExpress::TFiltreSatiri<T>> alanlar(kAlanlar);
    MurvaExpress::TFiltreBandi b(this, ana);
    // The three groups get no form through GrupFormu; only the rows below them are directed to
    // one, which is registered before the second Kur call.
    b.Kur(alanlar.first(8), this);
    auto* alt = new QFormLayout;
    ana->addLayout(alt);
    b.GrupFormu(QString::fromUtf16(kDiyalogFormu), alt);
    b.Kur(alanlar.subspan(8), this);
    // The note field's row has no .Uye, so aAciklamalar is set here by row and is not usable
    // earlier.
    aAciklamalar = b.Editor<QPlainTextEdit>(kAlanlar[8]);
    aAciklamalar->setMaximumHeight(80);
    // A state code that is no state group opens the group picker again.
    aDurum->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::GrupKoduKontrolEt(aDurum, aDurumAdi, gtAlindiDefterSonDurum, {});
    };
    // Both arguments are ignored, so whichever button of the editor is pressed opens the same list
    // of state groups.
    aDurum->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::GrupKoduListedenSec(aDurum, aDurumAdi, gtAlindiDefterSonDurum, {});
    };
    auto* d = new QDialogButtonBox(this);
    QPushButton* tamam = d->addButton(QStringLiteral("&Tamam"), QDialogButtonBox::AcceptRole);
    QPushButton* iptal = d->addButton(QStringLiteral("&İptal"), QDialogButtonBox::RejectRole);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    ana->addWidget(d);
    // As in the decision dialog, the button box's accepted signal stays unconnected and closing is
    // left to the path through Tamam.
    connect(tamam, &QPushButton::clicked, this, [this] { Tamam(); });
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

// Loads one receipt book into the shared dialog and waits for it to close. New and not-found
// records both start from a blank record; unlike a decision, no date is filled in beforehand.
bool TUye_Defter_AlindiGiris_Sanal::Ac(int Kayit_ID) {
    AlindiDefteri::TAlindiKaydi k;
    if (Kayit_ID > 0 && Veritabani()) k = AlindiDefteri::Oku(*Veritabani(), Kayit_ID);
    if (Kayit_ID <= 0 || k.ID < 0) k = {};
    fID = Kayit_ID;
    aMakbuzNo->setValue(k.MakbuzNo);
    // setText does not run the validator, so a stored number that is not purely digits is still
    // shown as it was saved.
    aBaslamaNo->setText(k.BaslamaNo);
    aBitisNo->setText(k.BitisNo);
    aSerisi->setText(k.Serisi);
    aBosAdi->setText(k.BosTeslimAdiSoyadi);
    aBosTarih->SetDate(k.BosTeslimTarihi);
    aKulAdi->setText(k.KullanilmisTeslimAdiSoyadi);
    aKulTarih->SetDate(k.KullanilmisTeslimTarihi);
    aAciklamalar->setPlainText(k.Aciklamalar);
    aIlkTarih->SetDate(k.IlkTarih);
    aSonTarih->SetDate(k.SonTarih);
    aDurum->SetEditText(k.Durum);
    // The name beside the code is cleared first, because the check below is skipped for an empty
    // code and the state name of the previously opened book would otherwise remain.
    aDurumAdi->SetCaption(QString());
    // Looks up the name only when there is a code. Skipping the empty case keeps the group picker
    // from coming up just because a new book is being entered.
    if (!k.Durum.isEmpty() && Veritabani())
        KodGirisi::GrupKoduKontrolEt(aDurum, aDurumAdi, gtAlindiDefterSonDurum, {});
    aToplam->SetValue(k.ToplamTutar);
    aMakbuzNo->setFocus();
    return exec() == QDialog::Accepted;
}

// Gathers the widgets into a record and passes it on with the receipt book's own Eksik and Kaydet
// functions. It mirrors the filling in Ac, so the two must cover the same fields.
bool TUye_Defter_AlindiGiris_Sanal::Tamam() {
    if (!Veritabani()) return false;
    AlindiDefteri::TAlindiKaydi k;
    k.ID = fID;
    k.MakbuzNo = aMakbuzNo->value();
    k.BaslamaNo = aBaslamaNo->text();
    k.BitisNo = aBitisNo->text();
    k.Serisi = aSerisi->text();
    k.BosTeslimAdiSoyadi = aBosAdi->text();
    k.BosTeslimTarihi = aBosTarih->Date();
    k.KullanilmisTeslimAdiSoyadi = aKulAdi->text();
    k.KullanilmisTeslimTarihi = aKulTarih->Date();
    k.Aciklamalar = aAciklamalar->toPlainText();
    k.IlkTarih = aIlkTarih->Date();
    k.SonTarih = aSonTarih->Date();
    // Blanks around the code are dropped, so " 01 " is saved as "01". The name shown beside it is
    // not put into the record; only the code is.
    k.Durum = aDurum->EditText().trimmed();
    k.ToplamTutar = aToplam->Value();
    return KaydiBitir(*this, fID, k, &AlindiDefteri::Eksik, &AlindiDefteri::Kaydet);
}

// Shared and never deleted, like the decision dialog; Ac resets its fields on each use.
TUye_Defter_AlindiGiris_Sanal* TUye_Defter_AlindiGiris_SanalOrnegi() {
    static auto* d = new TUye_Defter_AlindiGiris_Sanal;
    return d;
}

TUye_Defter_AlindiKayit::TUye_Defter_AlindiKayit(QWidget* Parent)
    : TUyeCercevesi(QStringLiteral("ALINDI BELGESİ KAYIT DEFTERİ"),
                    QStringLiteral("Üye Alındı Kayıt Defteri"),
                    TFrameKomutlari{fkHazirla, fkEkle, fkDuzenle, fkSil, fkYazdir}, Parent) {
    setObjectName(QStringLiteral("Uye_Defter_AlindiKayit"));
    using T = TUye_Defter_AlindiKayit;
    static const MurvaExpress::TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aIlkMakbuz,
         .Grup = u"Makbuz Aralığı",
         .Baslik = u"İlk Makbuz No",
         .Ad = "aIlkMakbuz",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla = [](T& e) { e.aIlkMakbuz->setRange(0, 999999999); }},
        {.Uye = &T::aSonMakbuz,
         .Grup = u"Makbuz Aralığı",
         .Baslik = u"Son Makbuz No",
         .Ad = "aSonMakbuz",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla = [](T& e) { e.aSonMakbuz->setRange(0, 999999999); }},
    };
    FiltreBandiKur(*this, kKriterler);
    // Two pairs of columns concern people and dates and look alike by caption. BOS_TES belongs to
    // whoever received the empty volume, KUL_TES to whoever took back the used one. GRUP_ADI shows
    // the name of the state, not the code entered in the dialog.
    static const MurvaExpress::TUyeSutunu<TUye_Defter_AlindiKayit> kSutunlar[] = {
        {&TUye_Defter_AlindiKayit::fID, {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false}},
        {&TUye_Defter_AlindiKayit::fMakbuz, {.Alan = "MAKBUZ_NO", .Baslik = u"Makbuz No", .Tur = "Integer"}},
        {&TUye_Defter_AlindiKayit::fBaslama,
         {.Alan = "BASLAMA_NO", .Baslik = u"Başlangıç No.", .Tur = "String"}},
        {&TUye_Defter_AlindiKayit::fBitis, {.Alan = "BITIS_NO", .Baslik = u"Bitiş No.", .Tur = "String"}},
        {&TUye_Defter_AlindiKayit::fSeri, {.Alan = "SERISI", .Baslik = u"Seri", .Tur = "String"}},
        {&TUye_Defter_AlindiKayit::fBosAdi,
         {.Alan = "BOS_TES_ADISOYADI", .Baslik = u"Adı ve Soyadı", .Tur = "String"}},
        {&TUye_Defter_AlindiKayit::fBosTarih,
         {.Alan = "BOS_TES_TARIH", .Baslik = u"Aldığı Tarih", .Tur = "Date"}},
        {&TUye_Defter_AlindiKayit::fKulAdi,
         {.Alan = "KUL_TES_ADISOYADI", .Baslik = u"Adı ve Soyadı", .Tur = "String"}},
        {&TUye_Defter_AlindiKayit::fKulTarih,
         {.Alan = "KUL_TES_TARIH", .Baslik = u"Aldığı Tarih", .Tur = "Date"}},
        {&TUye_Defter_AlindiKayit::fAciklamalar,
         {.Alan = "ACIKLAMALAR", .Baslik = u"Açıklamalar", .Tur = "String"}},
        {&TUye_Defter_AlindiKayit::fIlk, {.Alan = "ILK_TARIH", .Baslik = u"Makbuz İlk Tarih", .Tur = "Date"}},
        {&TUye_Defter_AlindiKayit::fSon, {.Alan = "SON_TARIH", .Baslik = u"Makbuz Son Tarih", .Tur = "Date"}},
        {&TUye_Defter_AlindiKayit::fDurum, {.Alan = "GRUP_ADI", .Baslik = u"Durum", .Tur = "String"}},
        {&TUye_Defter_AlindiKayit::fToplam,
         {.Alan = "TOPLAM_TUTAR", .Baslik = u"Makbuz Toplamı", .Tur = "Currency", .Bicim = kParaBicimi}},
    };
    SutunlariKur(*this, kSutunlar);
    // Needs the fToplam column, so it comes after SutunlariKur. The footer adds up the receipt
    // totals.
    Grid()->AddFooterSummary(fToplam, skSum, ParaBicimi);

    // The book's delete asks first, as the decision book's does.
    KayitKomutlariniBagla(
        *this, {.Ac = [](int ID) { return TUye_Defter_AlindiGiris_SanalOrnegi()->Ac(ID); },
                .Acilan = fID,
                .Soru =
                    [this] {
                        return Odaktaki(fMakbuz).toString() +
                               QStringLiteral(
                                   " \rNolu Alındı Belgesi Cildinin Kaydı Silinecektir. Onaylıyormusunuz ?");
                    },
                .Sil = [](fb::Database& Db, int ID) { AlindiDefteri::Sil(Db, ID); },
                .Hazirla = [this] { Hazirla(); }});
    // Both limits go into one text separated by a blank: 1 and 500 give "1 500". They are read
    // from the boxes when the variables are asked for.
    RaporDegiskenleri = [this] {
        return QMap<QString, Variant>{
            {QStringLiteral("MakbuzNo"), Variant(QString::number(aIlkMakbuz->value()) + QLatin1Char(' ') +
                                                 QString::number(aSonMakbuz->value()))},
            {QStringLiteral("RaporAdi"), Variant(QStringLiteral("ALINDI BELGESİ KAYIT DEFTERİ"))}};
    };
}

// Lists the volumes within the receipt number range, and does nothing without a database.
void TUye_Defter_AlindiKayit::Hazirla() {
    if (!Veritabani()) return;
    // Zero stands for a limit not given. With both boxes at 0 the range becomes 1 to 10000, and
    // since the values are written back into the boxes, the user and the report variable see the
    // range that was really used.
    if (aIlkMakbuz->value() <= 0) aIlkMakbuz->setValue(1);
    if (aSonMakbuz->value() <= 0) aSonMakbuz->setValue(10000);
    KayitlariListele<AlindiDefteri::TAlindiKaydi>(
        *this, fID, AlindiDefteri::Defter(*Veritabani(), aIlkMakbuz->value(), aSonMakbuz->value()),
        [this](int r, const AlindiDefteri::TAlindiKaydi& k) {
            Yaz(r, fMakbuz, k.MakbuzNo);
            Yaz(r, fBaslama, k.BaslamaNo);
            Yaz(r, fBitis, k.BitisNo);
            Yaz(r, fSeri, k.Serisi);
            Yaz(r, fBosAdi, k.BosTeslimAdiSoyadi);
            Yaz(r, fBosTarih, GunHucresi(k.BosTeslimTarihi));
            Yaz(r, fKulAdi, k.KullanilmisTeslimAdiSoyadi);
            Yaz(r, fKulTarih, GunHucresi(k.KullanilmisTeslimTarihi));
            Yaz(r, fAciklamalar, k.Aciklamalar);
            Yaz(r, fIlk, GunHucresi(k.IlkTarih));
            Yaz(r, fSon, GunHucresi(k.SonTarih));
            // Writes the state's name from the record, matching the GRUP_ADI column; the code in
            // k.Durum does not appear in the grid.
            Yaz(r, fDurum, k.DurumAdi);
            Yaz(r, fToplam, ParaHucresi(k.ToplamTutar));
        });
}

// ---- member register ----------------------------------------------------------------------------

TUye_Defter_UyeKayit::TUye_Defter_UyeKayit(QWidget* Parent)
    : TUyeCercevesi(QStringLiteral("ÜYE KAYIT DEFTERİ"), QStringLiteral("Üye Kayıt Defteri"),
                    TFrameKomutlari{fkYazdir}, Parent) {
    setObjectName(QStringLiteral("Uye_Defter_UyeKayit"));
    using T = TUye_Defter_UyeKayit;
    // The number box accepts values from -1, so 0 and -1 can be entered and reach SayfaGoster,
    // which answers with a message. Its start value of 1 is set while the band is being built,
    // before any signal is connected, so no page is loaded at that point. The two button rows are
    // found again by index 1 and 2.
    static const MurvaExpress::TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aUyeNo,
         .Grup = u"ÜYE",
         .Baslik = u"Üye No :",
         .Ad = "aUyeNo",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla =
             [](T& e) {
                 e.aUyeNo->setRange(-1, 999999999);
                 e.aUyeNo->setValue(1);
             }},
        {.Grup = u"ÜYE", .Ad = "btnOnceki", .Degisince = MurvaExpress::fdYok, .Olustur = OncekiDugmesi},
        {.Grup = u"ÜYE",
         .Ad = "btnSonraki",
         .Bayraklar = MurvaExpress::fbYanina,
         .Degisince = MurvaExpress::fdYok,
         .Olustur = SonrakiDugmesi},
    };
    FiltreBandiKur(*this, kKriterler);
    auto* onceki = FiltreEditoru<QPushButton>(kKriterler[1]);
    auto* sonraki = FiltreEditoru<QPushButton>(kKriterler[2]);
    // Steps back but stops at 1: from 2 it goes to 1, and at 1 a click does nothing, so this
    // button cannot lead to the message for invalid numbers.
    connect(onceki, &QPushButton::clicked, this, [this] {
        if (aUyeNo->value() > 1) aUyeNo->setValue(aUyeNo->value() - 1);
    });
    // There is no check for a last member; the step ends only at the box's maximum, where the
    // value, and so the page, no longer changes.
    connect(sonraki, &QPushButton::clicked, this, [this] { aUyeNo->setValue(aUyeNo->value() + 1); });
    // The only route from the number box to the page: the buttons change the value and this signal
    // does the loading. With Qt's default keyboard tracking it also fires while typing, so
    // entering 25 loads page 2 and then page 25.
    connect(aUyeNo, &QSpinBox::valueChanged, this, [this](int n) { SayfaGoster(n); });

    // The page: the heading, the fields beside the photo, then the lines.
    auto* sayfa = new QGroupBox(this);
    sayfa->setObjectName(QStringLiteral("pnlSayfa"));
    auto* sv = new QVBoxLayout(sayfa);
    aBaslik = new QLabel(sayfa);
    aBaslik->setObjectName(QStringLiteral("aBaslik"));
    QFont f = aBaslik->font();
    f.setBold(true);
    aBaslik->setFont(f);
    sv->addWidget(aBaslik);
    auto* yatay = new QHBoxLayout;
    // Left empty here. SayfaGoster adds the rows, since the headings come with the page data.
    fSayfa = new QFormLayout;
    yatay->addLayout(fSayfa, 1);
    aResim = new QLabel(sayfa);
    aResim->setObjectName(QStringLiteral("aResim"));
    // Also the frame SayfaGoster scales the photo to, so it has to be set before the first page is
    // shown at the end of this constructor.
    aResim->setFixedSize(120, 150);
    aResim->setFrameShape(QFrame::Box);
    aResim->setAlignment(Qt::AlignCenter);
    yatay->addWidget(aResim, 0, Qt::AlignTop);
    sv->addLayout(yatay);
    auto* hareketBasligi = new QLabel(QStringLiteral("ÜYE AİDATI TAHSİLATI"), sayfa);
    hareketBasligi->setFont(f);
    sv->addWidget(hareketBasligi);
    // Inserting at the grid's own index pushes the grid down by one, which puts the page directly
    // above its lines.
    Dikey()->insertWidget(Dikey()->indexOf(Grid()), sayfa);

    // IslemID and IslemTurKodu are hidden but needed: opening a line reads both from the focused
    // row to find its document.
    static const MurvaExpress::TUyeSutunu<TUye_Defter_UyeKayit> kSutunlar[] = {
        {&TUye_Defter_UyeKayit::fSira, {.Alan = "SN", .Baslik = u"S.N", .Tur = "String"}},
        {&TUye_Defter_UyeKayit::fIslemID,
         {.Alan = "IslemID", .Baslik = u"IslemID", .Tur = "Integer", .Gorunur = false}},
        {&TUye_Defter_UyeKayit::fIslemKodu,
         {.Alan = "IslemTurKodu", .Baslik = u"IslemTurKodu", .Tur = "Integer", .Gorunur = false}},
        {&TUye_Defter_UyeKayit::fTarih, {.Alan = "Tarih", .Baslik = u"Tarih", .Tur = "Date"}},
        {&TUye_Defter_UyeKayit::fTur, {.Alan = "IslemTurAdi", .Baslik = u"İşlem Türü", .Tur = "String"}},
        {&TUye_Defter_UyeKayit::fVade,
         {.Alan = "Vadesi", .Baslik = u"Vadesi", .Tur = "Date", .Gorunur = false}},
        {&TUye_Defter_UyeKayit::fBelge, {.Alan = "BelgeNo", .Baslik = u"Belge No", .Tur = "String"}},
        {&TUye_Defter_UyeKayit::fAciklama, {.Alan = "Aciklama", .Baslik = u"Açıklama", .Tur = "String"}},
        {&TUye_Defter_UyeKayit::fBorc,
         {.Alan = "Borc", .Baslik = u"Borç", .Tur = "Currency", .Bicim = kParaBicimi}},
        {&TUye_Defter_UyeKayit::fAlacak,
         {.Alan = "Alacak", .Baslik = u"Alacak", .Tur = "Currency", .Bicim = kParaBicimi}},
        {&TUye_Defter_UyeKayit::fBorcBakiye,
         {.Alan = "BorcBakiye", .Baslik = u"Borç Bakiye", .Tur = "Currency", .Bicim = kParaBicimi}},
        {&TUye_Defter_UyeKayit::fAlacakBakiye,
         {.Alan = "AlacakBakiye", .Baslik = u"Alacak Bakiye", .Tur = "Currency", .Bicim = kParaBicimi}},
    };
    SutunlariKur(*this, kSutunlar);
    SatirAc = [this] { UyeBelgesiniAc(Odaktaki(fIslemID).toInt(), Odaktaki(fIslemKodu).toInt()); };
    RaporDegiskenleri = [] {
        return QMap<QString, Variant>{
            {QStringLiteral("RaporAdi"), Variant(QStringLiteral("ÜYE KAYIT DEFTERİ"))}};
    };
    // The page is printed whole, not only its lines.
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = false;
    FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = false;
    // Takes over the print command, which is why automatic printing is switched off above. The
    // lambda prints the whole page through this class's RaporuHazirla.
    FrameKontrol1->OnKomutYazdir = [this](QObject*) {
        UyeBaskilari::Yazdir(QStringLiteral("Üye Kayıt Defteri"),
                             [this](FrxCxReport::TfrxcxReport& r) { RaporuHazirla(r); });
    };
    // The box was set to 1 before its signal was connected, so the first page has to be requested
    // directly. This must stay last, because it uses the labels, the form and the grid columns
    // created above.
    SayfaGoster(1);
}

// Prints the page held in fGosterilen without reading the database again, so paper and screen
// agree. The print table is created on first use and reused afterwards.
void TUye_Defter_UyeKayit::RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor) {
    if (!fBaski)
        fBaski = new UyeBaskilari::TBaskiTablosu(UyeBaskilari::KayitHareketTablosu,
                                                 UyeBaskilari::KayitHareketAlanlari(), this);
    QStringList basliklar;
    for (const auto& a : fGosterilen.Alanlar)
        basliklar << a.first;
    // basliklar is captured by reference and lives only until this method returns, so the design
    // callback must be used within this call and not be stored.
    UyeBaskilari::RaporuHazirla(Rapor, *fBaski, [&basliklar](FrxCxReport::TfrxcxReport& r) {
        UyeBaskilari::KayitDefteriTasarimi(r, basliklar);
    });
    UyeBaskilari::KayitSayfasiniYaz(Rapor, *fBaski, fGosterilen);
    // The report variables are set by hand because this screen replaces the print command. The
    // test avoids calling an empty function object.
    if (RaporDegiskenleri) {
        const QMap<QString, Variant> d = RaporDegiskenleri();
        for (auto it = d.constBegin(); it != d.constEnd(); ++it)
            Rapor.Degisken(it.key(), it.value());
    }
}

// Loads the page of member n and redraws heading, fields, photo and lines. For n of 0 or less it
// reports the number and leaves the previous page in place, both on screen and in fGosterilen.
void TUye_Defter_UyeKayit::SayfaGoster(int n) {
    if (n <= 0) {
        Kitaplik::Bildir(QStringLiteral("İstenilen kayıt bulunamadı!  Üye No:") + QString::number(n),
                         QStringLiteral("KAYIT YOK"));
        return;
    }
    if (!Veritabani()) return;
    // Kept in the member, not in a local, because printing reads it later.
    fGosterilen = UyeKayitDefteri::Sayfa(*Veritabani(), n);
    const UyeKayitDefteri::TSayfa& s = fGosterilen;
    aBaslik->setText(s.Baslik);
    for (const auto& [baslik, deger] : s.Alanlar) {
        // The reference points into the map, so assigning the new label below also stores it
        // there. A heading met for the first time gets a label and a form row; later pages reuse
        // both, and rows do not pile up while paging. If one page holds a heading twice, the later
        // value replaces the earlier.
        QLabel*& l = Alanlar[baslik];
        if (!l) {
            l = new QLabel(this);
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            fSayfa->addRow(baslik, l);
        }
        l->setText(deger);
    }
    // Stays null when the member has no photo or the data cannot be decoded. An empty pixmap is
    // then set, which removes the previous member's photo.
    QPixmap resim;
    if (!s.Resim.isEmpty()) resim.loadFromData(s.Resim);
    // Keeps the proportions within 120 by 150: a photo of 600 by 600 becomes 120 by 120, one of
    // 400 by 800 becomes 75 by 150.
    aResim->setPixmap(resim.isNull() ? QPixmap() : resim.scaled(aResim->size(), Qt::KeepAspectRatio));
    // Clearing and refilling are bracketed as one grid update. An early return added before
    // EndUpdate would leave the grid in the update state.
    Grid()->BeginUpdate();
    Temizle();
    int sira = 0;
    for (const UyeKayitDefteri::THareket& h : s.Hareketler) {
        const int r = SatirEkle();
        // The count starts again at 1 on each page and is written as text with a dot, "1.", "2.",
        // which is why the column is a String.
        Yaz(r, fSira, QString::number(++sira) + QLatin1Char('.'));
        // The columns are passed by position, so their order in the list must stay as it is. The
        // two balances are not in this list and are written separately below.
        HareketYaz(*this, r, {fIslemID, fIslemKodu, fTarih, fTur, fVade, fBelge, fAciklama, fBorc, fAlacak},
                   h);
        Yaz(r, fBorcBakiye, ParaHucresi(h.BorcBakiye));
        Yaz(r, fAlacakBakiye, ParaHucresi(h.AlacakBakiye));
    }
    Grid()->EndUpdate();
}

TUyeBaslikDefteri::TUyeBaslikDefteri(const QString& Baslik, const QString& RaporAdi, QWidget* Parent)
    : TOlcekliFrame(Parent) {
    // Common base for books that consist of a heading. It gives the frame control its title and
    // report name but an empty command set, and it creates no grid, filter or database access.
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = Baslik;
    FrameKontrol1->RaporAdi = RaporAdi;
    FrameKontrol1->Komutlar = {};
    auto* d = new QVBoxLayout(this);
    auto* baslik = new QLabel(Baslik, this);
    baslik->setObjectName(QStringLiteral("aEkranBasligi"));
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    d->addWidget(baslik);
    // The stretch takes up the remaining height and keeps the title at the top.
    d->addStretch(1);
}

TUye_Defter_EvrakKayit::TUye_Defter_EvrakKayit(QWidget* Parent)
    : TUyeBaslikDefteri(QStringLiteral("EVRAK KAYIT DEFTERİ"), QStringLiteral("Evrak Kayıt Defteri"),
                        Parent) {
    // The base class does the rest; only the object name is specific to this book.
    setObjectName(QStringLiteral("Uye_Defter_EvrakKayit"));
}

TUye_Defter_Demirbas::TUye_Defter_Demirbas(QWidget* Parent)
    : TUyeBaslikDefteri(QStringLiteral("DEMİRBAŞ DEFTERİ"), QStringLiteral("Demirbaş Defteri"), Parent) {
    setObjectName(QStringLiteral("Uye_Defter_Demirbas"));
}
