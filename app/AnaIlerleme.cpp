// The hooks the main window fills for the screen framework and the lower layers, and its services
// for screens and reports.
#include "app/Ana.h"
#include "app/AnaBelgeEkranlari.h"
#include "app/AnaCariEkranlari.h"
#include "app/AnaHesapSecici.h"
#include "app/AnaIslemGunlugu.h"
#include "app/AnaPencereAdaptoru.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/DonusumlerSistem.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/MURCONST.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/OrtakIslemler.h"
#include "core/schema/SQLIzleyicisiArayuzu.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/ledger/HesapKodlari.h"
#include "platform/firebird/Statement.h"
#include "platform/report/ReportObjects.h"
#include "platform/types/FormatDateTime.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Backstage.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/SkinController.h"
#include "ui/framework/EkranKurulumu.h"
#include "ui/framework/Form_IslemMesaji.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/MurvaExpressKit.h"
#include "ui/framework/VeriBaglantisi.h"
#include "ui/framework/VxFilterHesapKodu.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cmath>

using namespace Kitaplik;
using namespace MurvaExpress;

// ---- hooks -------------------------------------------------------------------------------------

void TAna::KancalariKur() {
    // The four objects are made together on the first call, so testing one pointer stands for them
    // all. A later call registers the same objects again, which keeps the address comparisons in
    // KancalariKaldir valid.
    if (!fPencereAdaptoru) {
        fPencereAdaptoru = std::make_unique<TAnaPencereAdaptoru>(*this);
        fHesapSecici = std::make_unique<TAnaHesapSecici>(*this);
        fIslemGunlugu = std::make_unique<TAnaIslemGunlugu>(*this);
        fBelgeEkranlari = std::make_unique<TAnaBelgeEkranlari>(*this);
    }
    // The setters get raw pointers while the window's members keep the ownership, so
    // KancalariKaldir has to run before those members are destroyed.
    AnaPencereAyarla(fPencereAdaptoru.get());
    OrtakIslemler::SQLIzleyicisiAyarla(&MurvaDB::SonSQLKaydi());
    OrtakIslemler::BelgeEkranlariAyarla(fBelgeEkranlari.get());
    CariIslemleri::CariEkranlariAyarla(&AnaCariEkranlari());
    HesapSeciciAyarla(fHesapSecici.get());
    IslemGunluguAyarla(fIslemGunlugu.get());
    // The lambda holds this and reads fDurumSatiri only when a balloon is asked for, so the hook
    // must be emptied before the window goes.
    KodGirisi::IpucuBalonuKancasi = [this](QWidget* Kontrol, const QString& Ipucu, const QString& Baslik,
                                           int Genislik) {
        fDurumSatiri->IpucuBalonuGoster(Kontrol, Ipucu, Baslik, Genislik);
    };
}

// Undoes KancalariKur. A registration is taken back only while it still points at this window's
// object, so one put in its place by someone else since then stays. The null tests come first
// because a window whose hooks were never set has no objects to compare with.
void TAna::KancalariKaldir() {
    if (fPencereAdaptoru && AnaPencere() == fPencereAdaptoru.get()) AnaPencereAyarla(nullptr);
    if (&OrtakIslemler::SQLIzleyicisi() == &MurvaDB::SonSQLKaydi())
        OrtakIslemler::SQLIzleyicisiAyarla(nullptr);
    if (fBelgeEkranlari && &OrtakIslemler::BelgeEkranlari() == fBelgeEkranlari.get())
        OrtakIslemler::BelgeEkranlariAyarla(nullptr);
    if (&CariIslemleri::CariEkranlari() == &AnaCariEkranlari()) CariIslemleri::CariEkranlariAyarla(nullptr);
    if (fIslemGunlugu && &IslemGunlugu() == fIslemGunlugu.get()) IslemGunluguAyarla(nullptr);
    if (fHesapSecici && &HesapSecici() == fHesapSecici.get()) HesapSeciciAyarla(nullptr);
    KodGirisi::IpucuBalonuKancasi = nullptr;
    // Two null pointers compare equal as well; the second test makes sure that this window really
    // had a message form installed before the screen interface is taken down with it.
    if (Kitaplik::IslemMesaji == fIslemMesaji && fIslemMesaji) {
        Kitaplik::IslemMesaji = nullptr;
        if (fOrtam.EkranArayuzleriniKur) EkranArayuzleriniKur(nullptr);
    }
    if (FrameEkrani() == fFrameAcilmaAlani) FrameEkraniAyarla(nullptr);
    // Qt ignores the removal of a filter that was not installed, so this needs no test of its own.
    qApp->removeEventFilter(fKlavye.get());
}

void TAna::IslemHatasi(const std::exception& e) {
    // An editor's validation error has its own message, and this must come first or the user would
    // get the general "HATA !" window for it. The text of other errors is read as UTF-8, so what()
    // has to carry UTF-8.
    if (DuzenleyiciHatasiIsle(e)) return;
    EkranArayuzu().MesajPenceresi(Variant(QString::fromUtf8(e.what())), QStringLiteral("HATA !"), mrTehlike,
                                  {dgTamam}, dgTamam, nullptr);
}

// ---- services for screens and reports ------------------------------------------------------------

void TAna::BaskiOnIzlemeSabitDegiskenler(FrxCxReport::TfrxcxReport* Rapor) {
    if (!Rapor) return;
    // Tries the first spelling of the object's name, then the second, and gives null when the
    // report has neither; hence the tests before each use.
    auto bul = [Rapor](const char* a, const char* b) {
        report::PictureView* v = Rapor->find<report::PictureView>(QString::fromLatin1(a));
        return v ? v : Rapor->find<report::PictureView>(QString::fromLatin1(b));
    };
    report::PictureView* logo = bul("Logo", "logo");
    report::PictureView* logo2 = bul("Logo2", "logo2");
    // With a logo file, "Logo" is also made visible again, as an earlier run without the file may
    // have hidden it. Without the file only "Logo" is hidden; "Logo2" keeps the picture and
    // visibility it has in the report.
    if (QFile::exists(FirmaLogosu)) {
        QImage resim(FirmaLogosu);
        if (logo) {
            logo->Picture = resim;
            logo->Visible = true;
        }
        if (logo2) logo2->Picture = resim;
    } else if (logo) {
        logo->Visible = false;
    }
    const Kitaplik::TFirmaBilgileri& f = fFirmaBilgileri;
    // The first member is the name under which a report reaches the value, so renaming one here
    // breaks the reports that use it. The table holds text only; the capital is set apart below
    // and goes to Variant in its own type.
    const std::pair<const char*, QString> degerler[] = {
        {"FirmaKodu", f.KODU},
        {"FirmaUnvani", f.UNVANI},
        {"FirmaAdres1", f.ADRES1},
        {"FirmaAdres2", f.ADRES2},
        {"FirmaAdresIlIlce", f.ADRES_ILILCE},
        {"FirmaAdresTam", f.ADRES_TAM},
        {"FirmaVergiDairesi", f.VERGI_DAIRESI},
        {"FirmaVergiNo", f.VERGI_NO},
        {"FirmaTelefon", f.TELEFON},
        {"FirmaFaks", f.FAKS},
        {"FirmaEMail", f.EMAIL},
        {"FirmaWeb", f.WEB},
        {"FirmaIletisimTam", f.ILETISIM_TAM},
    };
    for (const auto& [ad, deger] : degerler)
        Rapor->Degisken(QString::fromLatin1(ad), Variant(deger));
    Rapor->Degisken(QStringLiteral("FirmaSermaye"), Variant(f.SERMAYE));
    const Kitaplik::TOturumKullanicisi& k = Kitaplik::Oturum().Kullanici;
    Rapor->Degisken(QStringLiteral("KullaniciKodu"), Variant(k.Kod));
    Rapor->Degisken(QStringLiteral("KullaniciAdi"), Variant(k.AdiSoyadi));
}

// The balloon is hidden before the base lays the window out again, since the control it points to
// may move. fDurumSatiri is used without a test, so it must exist before the first resize event.
void TAna::resizeEvent(QResizeEvent* e) {
    fDurumSatiri->IpucuBalonunuGizle();
    TOlcekliRibbonForm::resizeEvent(e);
}

QString TAna::ResimFiltresi() {
    // Label and patterns alternate between "|" signs and patterns are parted by ";", as in "Gif
    // Resimleri (*.gif)|*.gif". This is not the ";;" form of QFileDialog, so it can't be handed to
    // that class as it stands.
    return QStringLiteral(
        "Tüm Resim Türleri|*.jpg;*.jpeg;*.gif;*.bmp;*.png|Jpg Resimleri (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
        "Taşınabilir Resim Farmatı (*.png)|*.png|Gif Resimleri (*.gif)|*.gif|Bitmap Resimleri "
        "(*.bmp)|*.bmp");
}

bool TAna::DuzenleyiciHatasiIsle(const std::exception& Hata) {
    // The pointer form of dynamic_cast gives null for another type instead of throwing, so false
    // tells the caller that the error is still to be shown.
    if (!dynamic_cast<const EcxEditValidationError*>(&Hata)) return false;
    EkranArayuzu().MesajPenceresi(
        Variant(QStringLiteral("Geçersiz değer girdiniz. Gerekli düzeltmeyi yapınız.")),
        QStringLiteral("DİKKAT !"), mrDikkat1, {dgTamam}, dgTanimsiz, nullptr);
    return true;
}
