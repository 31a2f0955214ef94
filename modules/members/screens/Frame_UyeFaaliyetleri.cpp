/*
 * Builds the screens for member activities: a list of activities, a card to edit one activity, a
 * details screen with four tabs, and a dialog to enter one line of those details. The list opens
 * the card by record ID and passes the focused activity's code to the details screen, which reads
 * its rows by that code and opens the line dialog. Both dialogs are shared single instances, so
 * their Ac refills the fields and stores the ID in fID before running modally, and Kaydet later
 * writes the fields back under that fID. Loading and saving go through the UyeFaaliyetleri
 * functions, and a screen without a database does nothing. After an accepted edit or a deletion
 * the details screen runs its Hazirla again, which reloads only the tab in front.
 */
#include "modules/members/screens/Frame_UyeFaaliyetleri.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/members/AidatBelgeleri.h"
#include "modules/members/UyeFaaliyetleri.h"
#include "modules/members/screens/Form_UyeFaaliyetListeHizli.h"
#include "platform/types/DateTime.h"
#include "platform/ui/Editors.h"
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/cxGridUtils.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <iterator>

using namespace UyeEkranlari;
namespace F = UyeFaaliyetleri;

namespace {

// The record dialogs' "&Kaydet" and "&İptal", made as the last line of their form.
QWidget* KaydetIptal(QWidget* Sahip) {
    // The signature fits the Olustur slot of a form row, so the form builder can create the box
    // like any other editor. The buttons do nothing until Dugmeler connects them.
    auto* d = new QDialogButtonBox(Sahip);
    d->addButton(QStringLiteral("&Kaydet"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("btnKaydet"));
    d->addButton(QStringLiteral("&İptal"), QDialogButtonBox::RejectRole);
    return d;
}
// The row has no Uye because the box is not a field of the dialog. It must stay the last row of a
// table: both dialog constructors fetch the box with the index std::size(kAlanlar) - 1.
template <class T> constexpr MurvaExpress::TFiltreSatiri<T> KaydetIptalSatiri() {
    return {.Grup = kDiyalogFormu, .Degisince = MurvaExpress::fdYok, .Olustur = &KaydetIptal};
}

// Kaydet saves, İptal closes the dialog.
void Dugmeler(QDialog* D, QDialogButtonBox* d, const std::function<void()>& Kaydet) {
    // Buttons are told apart by role, not by caption, so the texts can change freely. The accept
    // button only runs Kaydet and does not close the dialog by itself, which leaves it open when
    // saving is refused. D is the context object, so the connections end with the dialog.
    for (QAbstractButton* b : d->buttons()) {
        if (d->buttonRole(b) == QDialogButtonBox::AcceptRole)
            QObject::connect(b, &QAbstractButton::clicked, D, Kaydet);
        else
            QObject::connect(b, &QAbstractButton::clicked, D, &QDialog::reject);
    }
}

// Returns the integer in column 0 of the focused row, or -1 when no row is focused. It suits only
// grids that keep the record ID in column 0; the grid of non-participants has the member number
// there, so the callers leave that tab out.
int OdakID(TcxGridTableView* G) {
    const int r = G->FocusedRecordIndex();
    return r < 0 ? -1 : G->Value(r, 0).toInt();
}

// Leaving an activity code field: a known code shows its subject, an unknown one opens the picker.
void FaaliyetKoduKontrolEt(QLineEdit* Kod, QLabel* Ad) {
    // An empty code is allowed and just clears the name, without opening the picker.
    const QString kod = Kod->text().trimmed();
    if (kod.isEmpty() || !Veritabani()) {
        Ad->clear();
        return;
    }
    // A record with an ID below 0 means that the code was not found.
    F::TFaaliyetKaydi k = F::KodlaOku(*Veritabani(), kod);
    if (k.ID < 0) {
        TUyeFaaliyetListeHizli_Sanal* p = UyeFaaliyetListeHizli_SanalOrnegi();
        // The picker starts from the typed code. When it is cancelled, the typed text stays in the
        // field and k keeps its negative ID, so the name below is emptied.
        if (p->Execute(kod)) {
            // setText does not emit editingFinished, so this does not start the check again; the
            // record is therefore read here for the chosen code.
            Kod->setText(p->FaaliyetKodu);
            k = F::KodlaOku(*Veritabani(), p->FaaliyetKodu);
        }
    }
    Ad->setText(k.ID < 0 ? QString() : k.Konusu);
}

} // namespace

// ---- activity card ------------------------------------------------------------------------------

TUyeFaaliyetDetay_Sanal::TUyeFaaliyetDetay_Sanal() {
    setObjectName(QStringLiteral("UyeFaaliyetDetay_Sanal"));
    setWindowTitle(QStringLiteral("FAALİYET DETAY"));
    auto* f = new QFormLayout(this);
    using T = TUyeFaaliyetDetay_Sanal;
    using MurvaExpress::fdYok;
    // The table holds member pointers, not widgets, so one static copy can serve each instance.
    // The order of the rows matters, because two of them are fetched by index after the form is
    // built.
    static const MurvaExpress::TFiltreSatiri<T> kAlanlar[] = {
        {.Uye = &T::aKodu,
         .Grup = kDiyalogFormu,
         .Baslik = u"Kodu :",
         .Ad = "aKodu",
         .Uzunluk = 20,
         .Degisince = fdYok},
        {.Uye = &T::aKonu,
         .Grup = kDiyalogFormu,
         .Baslik = u"Faaliyet Konusu :",
         .Ad = "aKonu",
         .Uzunluk = 70,
         .Degisince = fdYok},
        {.Grup = kDiyalogFormu,
         .Baslik = u"Faaliyet Detayları :",
         .Ad = "aDetaylar_GY",
         .Degisince = fdYok,
         .Olustur = NotAlaniOlustur},
        {.Uye = &T::aOrganizator,
         .Grup = kDiyalogFormu,
         .Baslik = u"Organizatör :",
         .Ad = "aOrganizator",
         .Uzunluk = 25,
         .Degisince = fdYok},
        {.Uye = &T::aUyelikGrubu,
         .Grup = kDiyalogFormu,
         .Baslik = u"Katılacak Grup",
         .Ad = "aUyelikGrubu",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 // This has to come first: a combo box that is not editable has neither a line
                 // edit nor a completer, and the calls below would go through null pointers.
                 e.aUyelikGrubu->setEditable(true);
                 e.aUyelikGrubu->addItems(F::KatilacakGruplar());
                 e.aUyelikGrubu->completer()->setCompletionMode(QCompleter::InlineCompletion);
                 // The group may be typed freely as well as picked from the list, so its length is
                 // limited on the inner line edit.
                 e.aUyelikGrubu->lineEdit()->setMaxLength(20);
             }},
        {.Uye = &T::aButcesi,
         .Grup = kDiyalogFormu,
         .Baslik = u"Tahmini Bütçesi :",
         .Ad = "aButcesi",
         .Degisince = fdYok},
        {.Uye = &T::aBaslama,
         .Grup = kDiyalogFormu,
         .Baslik = u"Başlama Zamanı :",
         .Ad = "aBaslama",
         .Degisince = fdYok},
        {.Uye = &T::aBitis,
         .Grup = kDiyalogFormu,
         .Baslik = u"Bitiş Zamanı :",
         .Ad = "aBitis",
         .Degisince = fdYok},
        KaydetIptalSatiri<T>(),
    };
    const MurvaExpress::TFiltreBandi b =
        FormuKur(*this, f, std::span<const MurvaExpress::TFiltreSatiri<T>>(kAlanlar));
    // The notes field is made by NotAlaniOlustur and its row has no Uye, so the pointer is taken
    // from the built form. Index 2 is the place of that row in kAlanlar; a row inserted above it
    // must move this index too.
    aDetaylar_GY = b.Editor<QPlainTextEdit>(kAlanlar[2]);
    Dugmeler(this, b.Editor<QDialogButtonBox>(kAlanlar[std::size(kAlanlar) - 1]), [this] { Kaydet(); });
}

// Shows the card for one record, or an empty card when the ID is below 0, and returns true only if
// the dialog ended as accepted. Without a database k keeps its default values, so the fields show
// those.
bool TUyeFaaliyetDetay_Sanal::Ac(int Kayit_ID) {
    F::TFaaliyetKaydi k;
    if (Kayit_ID >= 0 && Veritabani()) k = F::Oku(*Veritabani(), Kayit_ID);
    // Must be set before exec, because Kaydet runs inside that modal loop and takes the record's
    // ID from here.
    fID = Kayit_ID;
    aKodu->setText(k.Kodu);
    aKonu->setText(k.Konusu);
    aDetaylar_GY->setPlainText(k.Detaylari);
    aOrganizator->setText(k.Organizator);
    aUyelikGrubu->setCurrentText(k.KatilacakGrup);
    aButcesi->SetValue(k.Butcesi);
    aBaslama->SetDate(k.Baslama);
    aBitis->SetDate(k.Bitis);
    // The dialog is reused, so without this the focus could still be where the previous use left
    // it.
    aKodu->setFocus();
    return exec() == QDialog::Accepted;
}

// Collects the fields into a record under fID and hands it to KaydiBitir together with the check
// for missing fields, the save function and a callback that places the focus. Without a database
// it returns false and the dialog stays open.
bool TUyeFaaliyetDetay_Sanal::Kaydet() {
    if (!Veritabani()) return false;
    F::TFaaliyetKaydi k;
    k.ID = fID;
    k.Kodu = aKodu->text();
    k.Konusu = aKonu->text();
    k.Detaylari = aDetaylar_GY->toPlainText();
    k.Organizator = aOrganizator->text();
    k.KatilacakGrup = aUyelikGrubu->currentText();
    k.Butcesi = aButcesi->Value();
    k.Baslama = aBaslama->Date();
    k.Bitis = aBitis->Date();
    // The callback gets the name of the missing field: "KODU" leads to the code, "KONU" to the
    // subject, and any other name to the start time. A new required field needs its own branch
    // here, or the focus lands on the start time.
    return KaydiBitir(*this, fID, k, &F::Eksik, &F::Kaydet, [this](const QString& Eksik) {
        QWidget* odak = Eksik == QLatin1String("KODU")   ? static_cast<QWidget*>(aKodu)
                        : Eksik == QLatin1String("KONU") ? static_cast<QWidget*>(aKonu)
                                                         : static_cast<QWidget*>(aBaslama);
        MurvaExpress::GuvenliOdaklan(odak);
    });
}

// Created on the first call and kept for the rest of the program, without a parent. The fields
// keep their last contents between uses, so Ac has to set each of them.
TUyeFaaliyetDetay_Sanal* UyeFaaliyetDetay_SanalOrnegi() {
    static auto* d = new TUyeFaaliyetDetay_Sanal;
    return d;
}

// ---- activities list ----------------------------------------------------------------------------

TUyeFaaliyetListesi::TUyeFaaliyetListesi(QWidget* Parent)
    : TUyeCercevesi(QStringLiteral("FAALİYETLER LİSTESİ"), QStringLiteral("Üye Faaliyetler Listesi"),
                    TFrameKomutlari{fkHazirla, fkSil, fkYazdir, fkDetaylar, fkBul, fkEkle, fkDuzenle},
                    Parent) {
    setObjectName(QStringLiteral("UyeFaaliyetListesi"));
    using T = TUyeFaaliyetListesi;
    using namespace MurvaExpress;
    static const TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aTarih, .Grup = u"Tarih", .Ad = "aTarih", .Bayraklar = fbBosEtiket, .Degisince = fdYok},
        {.Uye = &T::aTarih1, .Grup = u"Tarih", .Ad = "aTarih1", .Bayraklar = fbBosEtiket, .Degisince = fdYok},
        {.Uye = &T::aTarih2, .Grup = u"Tarih", .Ad = "aTarih2", .Bayraklar = fbBosEtiket, .Degisince = fdYok},
    };
    // Creates the three date editors, so it must run before the next call, which uses their
    // pointers.
    FiltreBandiKur(*this, kKriterler);
    DonemAraligiBagla(*this, aTarih, aTarih1, aTarih2);
    // Binds each column to a field of the frame, and Hazirla writes through those fields instead
    // of positions. The hidden ID column is the key by which the record commands find the focused
    // activity.
    static const MurvaExpress::TUyeSutunu<TUyeFaaliyetListesi> kSutunlar[] = {
        {&TUyeFaaliyetListesi::fID, {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false}},
        {&TUyeFaaliyetListesi::fSira, {.Alan = "SIRANO", .Baslik = u"S.n.", .Tur = "Integer"}},
        {&TUyeFaaliyetListesi::fKodu, {.Alan = "KODU", .Baslik = u"Faaliyet Kodu", .Tur = "String"}},
        {&TUyeFaaliyetListesi::fKonusu, {.Alan = "KONUSU", .Baslik = u"Faaliyet Konusu", .Tur = "String"}},
        {&TUyeFaaliyetListesi::fDetaylari,
         {.Alan = "DETAYLARI", .Baslik = u"Faaliyet Detayları", .Tur = "String", .Gorunur = false}},
        {&TUyeFaaliyetListesi::fBaslama, {.Alan = "BASLAMA", .Baslik = u"Başlama Zamanı", .Tur = "DateTime"}},
        {&TUyeFaaliyetListesi::fBitis, {.Alan = "BITIS", .Baslik = u"Bitiş Zamanı", .Tur = "DateTime"}},
        {&TUyeFaaliyetListesi::fOrganizator,
         {.Alan = "ORGANIZATOR", .Baslik = u"Organizatör", .Tur = "String"}},
        {&TUyeFaaliyetListesi::fGrup,
         {.Alan = "KATILACAK_GRUP", .Baslik = u"Katılacak Grup", .Tur = "String"}},
        {&TUyeFaaliyetListesi::fButce,
         {.Alan = "BUTCESI", .Baslik = u"Bütçesi", .Tur = "Currency", .Bicim = "#,##0.00"}},
    };
    SutunlariKur(*this, kSutunlar);
    // The footer shows the number of rows under the sequence column and the total of the budgets
    // under the budget column.
    Grid()->AddFooterSummary(fSira, skCount, QStringLiteral("0"));
    Grid()->AddFooterSummary(fButce, skSum, QStringLiteral("#,##0.00"));

    // Gives the shared record commands what is particular to this list: the card to open, the
    // column holding the ID, the question before deleting, the delete call and the reload.
    KayitKomutlariniBagla(*this, {.Ac = [](int ID) { return UyeFaaliyetDetay_SanalOrnegi()->Ac(ID); },
                                  .Acilan = fID,
                                  .Soru =
                                      [this] {
                                          // The question begins with the code of the focused
                                          // activity, so the user can see which row is about to
                                          // go.
                                          return Odaktaki(fKodu).toString() +
                                                 QStringLiteral(
                                                     " \rKonulu Faaliyet silinecektir. Onaylıyormusunuz ?");
                                      },
                                  .Sil = [](fb::Database& Db, int ID) { F::Sil(Db, ID); },
                                  .Hazirla = [this] { Hazirla(); }});
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) { DetaylariAc(); };
    // Stored as a function, so the dates are read when the report asks for its variables and not
    // when the screen is built.
    RaporDegiskenleri = [this] {
        return QMap<QString, Variant>{
            {QStringLiteral("Tarih"),
             Variant(aTarih1->EditText().trimmed() + QLatin1Char(' ') + aTarih2->EditText().trimmed())},
            {QStringLiteral("RaporAdi"), Variant(QStringLiteral("FAALİYETLER LİSTESİ"))}};
    };
}

void TUyeFaaliyetListesi::Hazirla() {
    if (!Veritabani()) return;
    // Has to run before the query, which takes its bounds from aTarih1 and aTarih2.
    DonemSecilmediyseTumu(aTarih, aTarih1, aTarih2);
    int sira = 0;
    // The callback fills one row per activity. It captures the local sira by reference, so it may
    // run only during this call and must not be stored.
    KayitlariListele<F::TFaaliyetKaydi>(*this, fID,
                                        F::Faaliyetler(*Veritabani(), aTarih1->Date(), aTarih2->Date()),
                                        [this, &sira](int r, const F::TFaaliyetKaydi& k) {
                                            // Increments before writing, so the rows are numbered
                                            // 1, 2, 3 in the order they are filled. The number
                                            // belongs to this listing and is not stored with the
                                            // activity.
                                            Yaz(r, fSira, ++sira);
                                            Yaz(r, fKodu, k.Kodu);
                                            Yaz(r, fKonusu, k.Konusu);
                                            Yaz(r, fDetaylari, k.Detaylari);
                                            Yaz(r, fBaslama, GunHucresi(k.Baslama));
                                            Yaz(r, fBitis, GunHucresi(k.Bitis));
                                            Yaz(r, fOrganizator, k.Organizator);
                                            Yaz(r, fGrup, k.KatilacakGrup);
                                            Yaz(r, fButce, Variant(k.Butcesi));
                                        });
}

// ---- line entry ---------------------------------------------------------------------------------

TUyeFaaliyetDetayGiris_Sanal::TUyeFaaliyetDetayGiris_Sanal() {
    setObjectName(QStringLiteral("UyeFaaliyetDetayGiris_Sanal"));
    setWindowTitle(QStringLiteral("ÜYE FAALİYET DETAY GİRİŞ"));
    auto* f = new QFormLayout(this);
    using T = TUyeFaaliyetDetayGiris_Sanal;
    using MurvaExpress::fbGenis;
    using MurvaExpress::fbYanina;
    using MurvaExpress::fdYok;
    // As in the activity card, the row order is the form order and the button row must remain
    // last. The two name labels carry fbYanina and no caption of their own, as they belong to the
    // code and the member number before them.
    static const MurvaExpress::TFiltreSatiri<T> kAlanlar[] = {
        {.Uye = &T::aFaaliyetKodu,
         .Grup = kDiyalogFormu,
         .Baslik = u"Faaliyet Kodu :",
         .Ad = "aFaaliyetKodu",
         .Uzunluk = 20,
         .Degisince = fdYok},
        {.Uye = &T::aFaaliyetAdi,
         .Grup = kDiyalogFormu,
         .Ad = "aFaaliyetAdi",
         .Bayraklar = fbYanina | fbGenis,
         .Degisince = fdYok},
        {.Uye = &T::aIslemTipi,
         .Grup = kDiyalogFormu,
         .Baslik = u"İşlem Tipi :",
         .Ad = "aIslemTipi",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aIslemTipi->addItems(F::IslemTipiListesi()); }},
        {.Uye = &T::aUyeNo,
         .Grup = kDiyalogFormu,
         .Baslik = u"Üye No :",
         .Ad = "aUyeNo",
         .Uzunluk = 20,
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aUyeNo->setValidator(new QIntValidator(0, 999999999, e.aUyeNo)); }},
        {.Uye = &T::aAdiSoyadi,
         .Grup = kDiyalogFormu,
         .Ad = "aAdiSoyadi",
         .Bayraklar = fbYanina | fbGenis,
         .Degisince = fdYok},
        {.Uye = &T::aAciklama,
         .Grup = kDiyalogFormu,
         .Baslik = u"Açıklama :",
         .Ad = "aAciklama",
         .Uzunluk = 100,
         .Degisince = fdYok},
        {.Uye = &T::aTutar, .Grup = kDiyalogFormu, .Baslik = u"Tutar :", .Ad = "aTutar", .Degisince = fdYok},
        {.Uye = &T::aTarih, .Grup = kDiyalogFormu, .Baslik = u"Tarih :", .Ad = "aTarih", .Degisince = fdYok},
        KaydetIptalSatiri<T>(),
    };
    const MurvaExpress::TFiltreBandi b =
        FormuKur(*this, f, std::span<const MurvaExpress::TFiltreSatiri<T>>(kAlanlar));
    Dugmeler(this, b.Editor<QDialogButtonBox>(kAlanlar[std::size(kAlanlar) - 1]), [this] { Kaydet(); });
    // Leaving the code field may open the picker for an unknown code, whereas leaving the member
    // number only looks the name up and leaves the label empty when nobody is found.
    connect(aFaaliyetKodu, &QLineEdit::editingFinished, this,
            [this] { FaaliyetKoduKontrolEt(aFaaliyetKodu, aFaaliyetAdi); });
    connect(aUyeNo, &QLineEdit::editingFinished, this, [this] { UyeDenetle(); });
}

// Looks up the subject without offering the picker. Ac uses this form, so that opening a stored
// line with an unknown code does not bring up a second dialog first.
void TUyeFaaliyetDetayGiris_Sanal::KodDenetle() {
    const QString kod = aFaaliyetKodu->text().trimmed();
    aFaaliyetAdi->setText(kod.isEmpty() || !Veritabani() ? QString()
                                                         : F::KodlaOku(*Veritabani(), kod).Konusu);
}

void TUyeFaaliyetDetayGiris_Sanal::UyeDenetle() {
    const QString no = aUyeNo->text().trimmed();
    // Cleared before the lookup, so the name of the previous member cannot remain beside an empty
    // or unknown number.
    aAdiSoyadi->clear();
    if (no.isEmpty() || !Veritabani()) return;
    // The validator limits typing to 0 to 999999999, which fits an int. Text set by Ac does not
    // pass through the validator; if it is not a number, toInt gives 0.
    const AidatBelgeleri::TUyeBilgisi u = AidatBelgeleri::UyeBulNo(*Veritabani(), no.toInt());
    if (u.Bulundu()) aAdiSoyadi->setText(u.AdiSoyadi());
}

// Opens a stored line, or a new one when Kayit_ID is below 0. FaaliyetKodu is only the suggested
// code for a new line; a stored line keeps the code it was saved with.
bool TUyeFaaliyetDetayGiris_Sanal::Ac(int Kayit_ID, const QString& FaaliyetKodu) {
    F::TSatir s;
    if (Kayit_ID >= 0 && Veritabani()) s = F::SatirOku(*Veritabani(), Kayit_ID);
    if (Kayit_ID < 0) s.FaaliyetKodu = FaaliyetKodu;
    fID = Kayit_ID;
    aFaaliyetKodu->setText(s.FaaliyetKodu);
    // The transaction type is kept as the position in IslemTipiListesi, and Kaydet writes
    // currentIndex back. Reordering that list would change the meaning of stored lines.
    aIslemTipi->setCurrentIndex(s.IslemTipi);
    aUyeNo->setText(s.UyeNo);
    aAciklama->setText(s.Aciklama);
    aTutar->SetValue(s.Tutar);
    // A line without a date, such as a new one, starts with today's date.
    aTarih->SetDate(s.Tarih.isEmpty() ? DateTimeUtils::Date() : s.Tarih);
    // Filling the fields with setText does not emit editingFinished, so both names have to be
    // refreshed by hand before the dialog appears.
    KodDenetle();
    UyeDenetle();
    return exec() == QDialog::Accepted;
}

// Saves the line under fID through the same KaydiBitir path as the activity card, but passes no
// callback for placing the focus. The names beside the code and member number are display only and
// are not part of the record.
bool TUyeFaaliyetDetayGiris_Sanal::Kaydet() {
    if (!Veritabani()) return false;
    F::TSatir s;
    s.ID = fID;
    s.FaaliyetKodu = aFaaliyetKodu->text();
    s.IslemTipi = aIslemTipi->currentIndex();
    s.UyeNo = aUyeNo->text();
    s.Aciklama = aAciklama->text();
    s.Tutar = aTutar->Value();
    s.Tarih = aTarih->Date();
    return KaydiBitir(*this, fID, s, &F::SatirEksik, &F::SatirKaydet);
}

// One shared dialog for adding and editing lines; fID, set by each Ac, tells the two cases apart.
TUyeFaaliyetDetayGiris_Sanal* UyeFaaliyetDetayGiris_SanalOrnegi() {
    static auto* d = new TUyeFaaliyetDetayGiris_Sanal;
    return d;
}

// ---- activity details ---------------------------------------------------------------------------

TUyeFaaliyetDetayListe::TUyeFaaliyetDetayListe(QWidget* Parent)
    : TUyeCercevesi(QStringLiteral("FAALİYET DETAYLARI"), QStringLiteral("Üye Faaliyet Gelir Gider"),
                    TFrameKomutlari{fkHazirla, fkSil, fkYazdir, fkBul, fkEkle, fkDuzenle, fkGonder}, Parent) {
    setObjectName(QStringLiteral("UyeFaaliyetDetayListe"));
    using T = TUyeFaaliyetDetayListe;
    static const MurvaExpress::TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aFaaliyetKodu,
         .Grup = u"Faaliyet",
         .Baslik = u"Faaliyet Kodu",
         .Ad = "aFaaliyetKodu",
         .Uzunluk = 20,
         .Degisince = MurvaExpress::fdYok},
        {.Uye = &T::aFaaliyetAdi,
         .Grup = u"Faaliyet",
         .Baslik = u"Faaliyet Adı",
         .Ad = "aFaaliyetAdi",
         .Degisince = MurvaExpress::fdYok},
    };
    FiltreBandiKur(*this, kKriterler);
    connect(aFaaliyetKodu, &QLineEdit::editingFinished, this,
            [this] { FaaliyetKoduKontrolEt(aFaaliyetKodu, aFaaliyetAdi); });

    // The list base's grid is the income and expense tab; the others are grids of their own.
    grGelirGider = Grid();
    grGelirGider->setObjectName(QStringLiteral("grGelirGider"));
    // The order is fixed by position elsewhere: Hazirla writes ten values into columns 0 to 9,
    // OdakID reads the ID from column 0, and the delete question takes the description from column
    // 6.
    static constexpr MurvaExpress::TListeSutunu kGelirGider[] = {
        {.Alan = "ID", .Baslik = u"ID", .Gorunur = false},
        {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "Date"},
        {.Alan = "UYENO", .Baslik = u"Üye No", .Gorunur = false},
        {.Alan = "FAALIYETKODU", .Baslik = u"Faaliyet Kodu"},
        {.Alan = "ISLEMTIPI", .Baslik = u"İşlem Tipi"},
        {.Alan = "UYEADISOYADI", .Baslik = u"Üye Adı Soyadı", .Gorunur = false},
        {.Alan = "ACIKLAMA", .Baslik = u"Açıklama"},
        {.Alan = "GELIR",
         .Baslik = u"Gelir",
         .Tur = "Currency",
         .Bicim = kParaBicimi,
         .Toplam = skSum,
         .ToplamBicimi = kParaBicimi},
        {.Alan = "GIDER",
         .Baslik = u"Gider",
         .Tur = "Currency",
         .Bicim = kParaBicimi,
         .Toplam = skSum,
         .ToplamBicimi = kParaBicimi},
        {.Alan = "BAKIYE", .Baslik = u"Bakiye", .Tur = "Currency", .Bicim = kParaBicimi},
    };
    MurvaExpress::SutunlariKur(grGelirGider, kGelirGider, {.Onek = QStringLiteral("")});
    // The other tabs' grids: their columns named by their places.
    static constexpr MurvaExpress::TListeSutunu kButce[] = {
        {.Alan = "0", .Baslik = u"ID", .Tur = "", .Gorunur = false},
        {.Alan = "1", .Baslik = u"Tarih", .Tur = ""},
        {.Alan = "2", .Baslik = u"Faaliyet Kodu", .Tur = ""},
        {.Alan = "3", .Baslik = u"İşlem Tipi", .Tur = ""},
        {.Alan = "4", .Baslik = u"Üye No", .Tur = ""},
        {.Alan = "5", .Baslik = u"Açıklama", .Tur = ""},
        {.Alan = "6", .Baslik = u"Tutar", .Tur = "", .Toplam = skSum, .ToplamBicimi = kParaBicimi},
    };
    // The order must match the seven values Hazirla writes for this tab. It differs from the first
    // grid: here the member number is column 4 and the description column 5.
    grButce = EkGrid(this, QStringLiteral("grButce"), kButce);
    static constexpr MurvaExpress::TListeSutunu kKatilanlar[] = {
        {.Alan = "0", .Baslik = u"ID", .Tur = "", .Gorunur = false},
        {.Alan = "1", .Baslik = u"Üye No", .Tur = "", .Toplam = skCount, .ToplamBicimi = "0"},
        {.Alan = "2", .Baslik = u"Adı", .Tur = ""},
        {.Alan = "3", .Baslik = u"Soyadı", .Tur = ""},
        {.Alan = "4", .Baslik = u"T.C. Kimlik", .Tur = ""},
        {.Alan = "5", .Baslik = u"Cep Telefonu", .Tur = ""},
        {.Alan = "6", .Baslik = u"E-Posta Adresi", .Tur = ""},
    };
    // Column 0 is the record ID used for deleting and column 1 the member number shown in the
    // delete question. The footer under column 1 counts the participants.
    grKatilanlar = EkGrid(this, QStringLiteral("grKatilanlar"), kKatilanlar);
    static constexpr MurvaExpress::TListeSutunu kKatilmayanlar[] = {
        {.Alan = "0", .Baslik = u"Üye No", .Tur = "", .Toplam = skCount, .ToplamBicimi = "0"},
        {.Alan = "1", .Baslik = u"Adı Soyadı", .Tur = ""},
        {.Alan = "2", .Baslik = u"T.C. Kimlik", .Tur = ""},
        {.Alan = "3", .Baslik = u"Cep Telefonu", .Tur = ""},
        {.Alan = "4", .Baslik = u"E-Posta Adresi", .Tur = ""},
    };
    // These members have no line for the activity, so the grid has no ID column and starts with
    // the member number. That is why editing and deleting do not apply to this tab.
    grKatilmayanlar = EkGrid(this, QStringLiteral("grKatilmayanlar"), kKatilmayanlar);
    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    // The base has placed its grid straight in the frame's layout; it is taken out before the tab
    // widget becomes its new parent, and the tab widget then fills that place.
    Dikey()->removeWidget(grGelirGider);
    // The tab order is a contract: 0 income and expense, 1 budget, 2 participants, 3
    // non-participants. The commands, the report names and the switch in Hazirla all use these
    // numbers.
    Sayfalar->addTab(grGelirGider, QStringLiteral("&Gelir / Gider"));
    Sayfalar->addTab(grButce, QStringLiteral("&Bütçe"));
    Sayfalar->addTab(grKatilanlar, QStringLiteral("&Katılanlar"));
    Sayfalar->addTab(grKatilmayanlar, QStringLiteral("Katıl&mayanlar"));
    Dikey()->addWidget(Sayfalar, 1);
    Sayfalar->setCurrentIndex(0);
    // Connected after the tabs are added, so that building them does not trigger it. Changing tabs
    // only switches the report and the printed grid; the rows of a tab are loaded when Hazirla
    // runs with that tab in front.
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this] { SekmeDegisti(); });

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) {
        // A new line is offered the code in the filter field, and the list is reloaded only if the
        // dialog was accepted.
        if (UyeFaaliyetDetayGiris_SanalOrnegi()->Ac(-1, aFaaliyetKodu->text().trimmed())) Hazirla();
    };
    // One handler for the edit command and for opening a row in either of the first two grids. It
    // is copied into each slot, so it outlives this constructor.
    const auto duzenle = [this] {
        // Only the first two tabs have lines to edit; on the others g is null and the command ends
        // without a message.
        TcxGridTableView* g = Sayfalar->currentIndex() == 0   ? grGelirGider
                              : Sayfalar->currentIndex() == 1 ? grButce
                                                              : nullptr;
        if (!g || OdakID(g) < 0) return;
        // The filter code is passed along, but Ac ignores it for an ID of 0 or more.
        if (UyeFaaliyetDetayGiris_SanalOrnegi()->Ac(OdakID(g), aFaaliyetKodu->text().trimmed())) Hazirla();
    };
    FrameKontrol1->OnKomutDuzenle = [duzenle](QObject*) { duzenle(); };
    SatirAc = duzenle;
    grButce->OnDblClick = [duzenle](TcxGridTableView*) { duzenle(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) {
        if (!Veritabani()) return;
        QString soru;
        int id = -1;
        // Deleting covers tabs 0 and 2, both of which have the line's ID in column 0. In other
        // cases id stays at -1.
        if (Sayfalar->currentIndex() == 0 && OdakID(grGelirGider) >= 0) {
            id = OdakID(grGelirGider);
            soru = grGelirGider->Value(grGelirGider->FocusedRecordIndex(), 6).toString() +
                   QStringLiteral(" \rAçıklamalı İslem silinecektir. Onaylıyormusunuz ?");
        } else if (Sayfalar->currentIndex() == 2 && OdakID(grKatilanlar) >= 0) {
            id = OdakID(grKatilanlar);
            soru = grKatilanlar->Value(grKatilanlar->FocusedRecordIndex(), 1).toString() +
                   QStringLiteral(" \rNolu Katılan Üyenin Kaydı Silinecektir. Onaylıyormusunuz ?");
        }
        // The ID is tested first, so no question with an empty text appears when there is nothing
        // to delete.
        if (id < 0 || !Kitaplik::Sor(soru, QStringLiteral("SİL"), Kitaplik::mrDikkat1)) return;
        F::SatirSil(*Veritabani(), id);
        Hazirla();
    };
    FrameKontrol1->OnKomutGonder = [this](QObject*) {
        // Exporting is offered only for the list of non-participants; on the other tabs the
        // command does nothing.
        if (Sayfalar->currentIndex() == 3) GridDisaAktar(grKatilmayanlar, this);
    };
    RaporDegiskenleri = [this] {
        // In tab order. value() gives an empty title for an index outside the list, where at()
        // would not be allowed.
        static const QStringList adlar = {
            QStringLiteral("FAALİYET GELİR - GİDER RAPORU"), QStringLiteral("FAALİYET BÜTÇESİ"),
            QStringLiteral("FAALİYET KATILANLAN LİSTESİ"), QStringLiteral("FAALİYET KATILMAYANLAR LİSTESİ")};
        return QMap<QString, Variant>{
            {QStringLiteral("FaaliyetAdi"), Variant(aFaaliyetAdi->text())},
            {QStringLiteral("RaporAdi"), Variant(adlar.value(Sayfalar->currentIndex()))}};
    };
}

// Sets the name from the code without opening the picker, unlike the check made on leaving the
// field.
void TUyeFaaliyetDetayListe::KodDenetle() {
    const QString kod = aFaaliyetKodu->text().trimmed();
    aFaaliyetAdi->setText(kod.isEmpty() || !Veritabani() ? QString()
                                                         : F::KodlaOku(*Veritabani(), kod).Konusu);
}

// The report and the printed grid follow the tab in front.
void TUyeFaaliyetDetayListe::SekmeDegisti() {
    // Both lists here follow the tab order, so a new or moved tab has to change them together.
    static const QStringList raporlar = {
        QStringLiteral("Üye Faaliyet Gelir Gider"), QStringLiteral("Üye Faaliyet Bütçe"),
        QStringLiteral("Üye Faaliyet Katılanlar Listesi"), QStringLiteral("Üye Faaliyet Katılmayanlar")};
    TcxGridTableView* gridler[] = {grGelirGider, grButce, grKatilanlar, grKatilmayanlar};
    // currentIndex is -1 when no tab is current; the lower bound of 0 keeps both lookups inside
    // their lists.
    const int i = std::max(0, Sayfalar->currentIndex());
    FrameKontrol1->RaporAdi = raporlar.at(i);
    FrameKontrol1->YazdirmaAyarlari.cxControl = gridler[i]->Site();
}

TUyeFaaliyetDetayListe* TUyeFaaliyetListesi::DetaylariAc() {
    // In the main window's work area (which checks the right to the screen), else in the host panel.
    TAnaPencereArayuzu* ana = AnaPencere();
    // Needs a focused activity and somewhere to show the screen, either the main window or a host
    // panel; otherwise nothing is opened and nullptr is returned.
    if (Grid()->FocusedRecordIndex() < 0 || (!ana && !FrameEkrani())) return nullptr;
    const TFrameSinifi* sinif = &FrameSinifi<TUyeFaaliyetDetayListe>();
    auto* ekran = qobject_cast<TUyeFaaliyetDetayListe*>(FrameOrnegi(sinif));
    if (!ekran) return nullptr;
    // Set before loading, because Hazirla filters by this field and would otherwise ask about
    // listing all activities.
    ekran->aFaaliyetKodu->setText(Odaktaki(fKodu).toString());
    if (ana) {
        ana->FrameGoster(ekran->FrameKontrol1, true);
        // FrameGoster is not asked for a result; whether the screen was really shown is seen by
        // comparing the active frame with this one. If it was refused, no data is loaded.
        if (AktifFrameKontrol() != ekran->FrameKontrol1) return nullptr; // refused there
    } else {
        FrameEkranindaGoster(sinif, true, true, false);
    }
    ekran->Hazirla();
    return ekran;
}

// Reloads the tab in front for the code in the filter field and leaves the other three as they
// were.
void TUyeFaaliyetDetayListe::Hazirla() {
    if (!Veritabani()) return;
    const QString kod = aFaaliyetKodu->text().trimmed();
    // An empty code means the lines of all activities, so the user has to confirm first. As
    // adding, editing and deleting also reload through here, the question returns after each of
    // them while the field is empty.
    if (kod.isEmpty() &&
        !Kitaplik::Sor(
            QStringLiteral("Tüm Faaliyetlerin İşlemleri Listelenecektir devam etmek istiyormusunuz."),
            QStringLiteral("TÜM FAALİYET LİSTELENECEK"), Kitaplik::mrDikkat1))
        return;
    fb::Database& db = *Veritabani();
    switch (Sayfalar->currentIndex()) {
    case 0: {
        // Holds back updates of the grid while it is emptied and filled; it must be paired with
        // the EndUpdate after the loop. Temizle and SatirEkle of the base work on this grid, as it
        // is the base's own.
        grGelirGider->BeginUpdate();
        Temizle();
        for (const F::TSatir& s : F::GelirGider(db, kod)) {
            const int r = SatirEkle();
            // The values stand in the column order of kGelirGider, and the loop bound of 10 is
            // their number. A new column needs a change in all three places.
            const Variant d[] = {Variant(s.ID),
                                 GunHucresi(s.Tarih),
                                 Variant(s.UyeNo),
                                 Variant(s.FaaliyetKodu),
                                 Variant(F::IslemTipiMetni(s.IslemTipi)),
                                 Variant(s.UyeAdiSoyadi.left(50)),
                                 Variant(s.Aciklama),
                                 ParaHucresi(s.Gelir),
                                 ParaHucresi(s.Gider),
                                 Variant(s.Bakiye)};
            for (int i = 0; i < 10; ++i)
                Yaz(r, grGelirGider->Columns(i), d[i]);
        }
        grGelirGider->EndUpdate();
        break;
    }
    case 1:
        // Emptied first, because the loop only appends; without it each reload would add the same
        // lines again.
        grButce->SetRecordCount(0);
        for (const F::TSatir& s : F::Butce(db, kod)) {
            const int r = grButce->AppendRecord();
            const Variant d[] = {Variant(s.ID),           GunHucresi(s.Tarih),
                                 Variant(s.FaaliyetKodu), Variant(F::IslemTipiMetni(s.IslemTipi)),
                                 Variant(s.UyeNo),        Variant(s.Aciklama),
                                 Variant(s.Tutar)};
            for (int i = 0; i < 7; ++i)
                grButce->SetValue(r, i, d[i]);
        }
        break;
    case 2:
        grKatilanlar->SetRecordCount(0);
        for (const F::TSatir& s : F::Katilanlar(db, kod)) {
            const int r = grKatilanlar->AppendRecord();
            const QString ad = s.UyeAdiSoyadi;
            // The full name is split at its last space, so several first names stay together: in
            // "Ali Can Demir" the space is at 7, giving "Ali Can" and "Demir". A name without a
            // space gives -1 and goes whole into the first name, with an empty surname.
            const int bosluk = ad.lastIndexOf(QLatin1Char(' '));
            const Variant d[] = {Variant(s.ID),
                                 Variant(s.UyeNo),
                                 Variant(bosluk < 0 ? ad : ad.left(bosluk)),
                                 Variant(bosluk < 0 ? QString() : ad.mid(bosluk + 1)),
                                 Variant(s.TcKimlik),
                                 Variant(s.CepTelefonu),
                                 Variant(s.EPosta)};
            for (int i = 0; i < 7; ++i)
                grKatilanlar->SetValue(r, i, d[i]);
        }
        break;
    case 3:
        grKatilmayanlar->SetRecordCount(0);
        for (const F::TSatir& s : F::Katilmayanlar(db, kod)) {
            const int r = grKatilmayanlar->AppendRecord();
            // Five values with no ID, starting with the member number, and the full name stays in
            // one column here instead of being split as for the participants.
            const Variant d[] = {Variant(s.UyeNo), Variant(s.UyeAdiSoyadi), Variant(s.TcKimlik),
                                 Variant(s.CepTelefonu), Variant(s.EPosta)};
            for (int i = 0; i < 5; ++i)
                grKatilmayanlar->SetValue(r, i, d[i]);
        }
        break;
    default:
        break;
    }
}
