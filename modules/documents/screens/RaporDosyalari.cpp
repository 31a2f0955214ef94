/*
 * Builds the file name of a report design, loads the design into a report, adds logo, picture and
 * period, and passes it on to the print dialog, a preview window, the main preview or the
 * designer. RaporDosyasiYazdir, RaporGoster and RaporTasarla work on the one report in
 * Ortak->Raporlar.Rapor, so a call replaces the design left there by the one before. RaporOnizle
 * fills the preview's active report instead and lends it the shared data sets. The order is name,
 * load, pictures and period, then prepare, because the pictures go into objects that the loaded
 * design brings.
 */
#include "modules/documents/screens/RaporDosyalari.h"

#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeEkranlariArayuzu.h"
#include "modules/documents/BelgeRaporVerileri.h"
#include "platform/os/SettingsStore.h"
#include "platform/report/Report.h"
#include "platform/report/ReportObjects.h"
#include "platform/report/ui/Designer.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/RaporTasarim.h"
#include "ui/framework/YaziciAyar.h"
#include "ui/framework/cxGridUtils.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QTableView>
#include <QVBoxLayout>

namespace OrtakIslemler {

// The three hooks start empty and their callers test them first, since calling an empty
// std::function throws.
std::function<QString(QWidget*)> DisaAktarmaDosyasiSec;
std::function<void(report::Report&)> RaporGosterKancasi;
std::function<void(report::Report&, const QString&)> RaporTasarlaKancasi;

namespace {

TOrtak* ortak() {
    return Ortak;
}

// A name that may stand as one part of a file name in its folder, or empty.
QString dosyaParcasi(const QString& Ad) {
    // A blank name is settled here, so callers can treat an empty result as "no usable name".
    if (Ad.trimmed().isEmpty()) return {};
    return RaporTasarim::TasarimAdiTemizle(Ad);
}

QString resimKlasoru() {
    return FrxCxReport::ProgramKlasoru() + QStringLiteral("Resimler/");
}

// The picture file "<name>.JPG" of the pictures folder when it is there.
QString resimDosyasi(const QString& Ad) {
    const QString parca = dosyaParcasi(Ad);
    // A name that cleaning would change is refused, not looked up under its changed form, so a
    // code cannot pick up another one's picture. Code "A1" gives "Resimler/A1.JPG" below the
    // program folder; on a case-sensitive file system the extension must be in capitals.
    if (parca.isEmpty() || parca != Ad.trimmed()) return {};
    const QString dosya = resimKlasoru() + parca + QStringLiteral(".JPG");
    return QFileInfo(dosya).isFile() ? dosya : QString();
}

// Puts the picture into each named picture object of the design; a missing object or an
// unreadable file is passed over.
void resimKoy(report::Report& Rapor, const QStringList& Nesneler, const QString& Dosya) {
    if (Dosya.isEmpty()) return;
    // The file is decoded once here and the same image is then given to each object named.
    const QImage resim(Dosya);
    if (resim.isNull()) return;
    for (const QString& ad : Nesneler)
        if (auto* p = Rapor.find<report::PictureView>(ad)) p->Picture = resim;
}

void donemKoy(report::Report& Rapor) {
    const TOrtak* o = ortak();
    // Without a period the variable is not touched, so a value stored in the design itself stays.
    if (!o || o->Raporlar.RaporTarihAraligi.isEmpty()) return;
    // A value of its own, never read as an expression: the period text prints as it stands.
    Rapor.variables().setValue(QStringLiteral("Tarih"), o->Raporlar.RaporTarihAraligi);
}

void logoKoy(report::Report& Rapor) {
    resimKoy(Rapor, {QStringLiteral("logo"), QStringLiteral("logo2")},
             resimDosyasi(Kitaplik::Oturum().FirmaYili.FirmaKodu));
}

} // namespace

QString RaporDosyasiAdi(const QString& RaporAdi, const QString& VarsayilanTasarim) {
    const QString rapor = dosyaParcasi(RaporAdi);
    // The name must survive cleaning unchanged; otherwise the result is empty, which
    // RaporDosyasiYukle takes as "no design" and RaporTasarla and RaporOnizle take as a reason to
    // stop.
    if (rapor.isEmpty() || rapor != RaporAdi) return {};
    const QString tasarim = VarsayilanTasarim.trimmed();
    // "Fatura" with design "" or "Fatura" gives "Fatura"; with " Mavi " it gives "Fatura-Mavi",
    // because the design is trimmed before it is compared and joined.
    if (tasarim.isEmpty() || tasarim == RaporAdi) return rapor;
    const QString parca = dosyaParcasi(tasarim);
    if (parca.isEmpty() || parca != tasarim) return {};
    return rapor + u'-' + parca;
}

bool RaporDosyasiYukle(report::Report& Rapor, const QString& DosyaAdi, bool UyeResmi, bool Donem) {
    const QString dosya =
        DosyaAdi.isEmpty() ? QString() : FrxCxReport::TasarimDosyasiBul(DosyaAdi + QStringLiteral(".fr3"));
    // The tests run from left to right: an empty name never reaches the disk, and only an existing
    // file is handed to the loader.
    const bool var = !dosya.isEmpty() && QFileInfo(dosya).isFile() && Rapor.loadFromFile(dosya);
    if (!var) {
        Rapor.clear(); // the report holds no design; nothing is said
        return false;
    }
    logoKoy(Rapor);
    if (UyeResmi) {
        const QString uye = resimDosyasi(OrtakIslemler::EkranGecisleri().UyeKartiTCKimlikNo());
        resimKoy(Rapor, {QStringLiteral("Resim")},
                 uye.isEmpty() ? resimDosyasi(QStringLiteral("ResimYok")) : uye);
    }
    if (Donem) donemKoy(Rapor);
    return true;
}

QStringList VarsayilanRaporListesi(const QString& RaporDosyaMetni, QString* Secili) {
    if (Secili) Secili->clear();
    if (RaporDosyaMetni.isEmpty()) return {};
    const QString taban = QFileInfo(RaporDosyaMetni).completeBaseName().trimmed();
    QStringList r{taban};
    // A base name that cleaning would change is not used in a folder search; the list then holds
    // that name alone.
    if (dosyaParcasi(taban) == taban) {
        QStringList klasorler{FrxCxReport::TasarimKlasoru(), FrxCxReport::KullaniciTasarimKlasoru()};
        for (const QString& klasor : klasorler) {
            const QStringList dosyalar =
                QDir(klasor).entryList({taban + QStringLiteral("*.fr3")}, QDir::Files, QDir::Name);
            for (const QString& d : dosyalar) {
                const QString ad = QFileInfo(d).completeBaseName().trimmed();
                // The wildcard also matches names that merely begin alike. For base "Fatura",
                // "Fatura-Mavi" passes (11 characters, more than 7, with '-' at index 6) and
                // yields "Mavi"; "Fatura2" fails on the dash and "Fatura-" on the length.
                if (ad.size() > taban.size() + 1 && ad.startsWith(taban) && ad.at(taban.size()) == u'-') {
                    const QString tur = ad.mid(taban.size() + 1);
                    // A variant present in both folders is listed once, at its first place.
                    if (!r.contains(tur)) r << tur;
                }
            }
        }
    }
    if (Secili) {
        const os::SettingsStore ayarlar;
        // The value name uses the full report text, not the base name: firm "01" with "Fatura.fr3"
        // reads "01 Fatura.fr3", so "Fatura" and "Fatura.fr3" keep separate choices. A missing or
        // blank value falls back to the base design, and a remembered name is returned even when
        // the list does not hold it.
        const QString hatirlanan =
            ayarlar
                .readString(VarsayilanRaporlarAnahtari,
                            Kitaplik::Oturum().FirmaYili.FirmaKodu + u' ' + RaporDosyaMetni)
                .value_or(QString());
        *Secili = hatirlanan.trimmed().isEmpty() ? r.first() : hatirlanan;
    }
    return r;
}

bool RaporDosyasiYazdir(const QString& RaporAdi, const QString& Baslik, bool DirektYazdir) {
    Q_UNUSED(Baslik) // the print dialog has captions of its own
    TOrtak* o = ortak();
    if (!o) return false;
    QString tasarim;
    if (FrxPreview::TBaskiOnIzleme* on = FrxPreview::BaskiOnIzleme) {
        // The report name is set first because VarsayilanTasarim() takes no argument to tell it
        // which report is meant.
        on->RaporDosyaAdi = RaporAdi;
        tasarim = on->VarsayilanTasarim();
        // The chooser's text for the original design is not a variant name; left in, it would
        // become part of the file name.
        if (tasarim == FrxPreview::OrjinalTasarimMetni) tasarim.clear();
    }
    RaporDosyasiYukle(o->Raporlar.Rapor, RaporDosyasiAdi(RaporAdi, tasarim), true, true);
    o->Raporlar.Rapor.prepare();
    return YaziciAyar::frxYazdirFormu()->Execute(&o->Raporlar.Rapor, RaporAdi, RaporAdi,
                                                 QStringLiteral("Yazdır"), DirektYazdir);
}

void RaporGoster(const QString& RaporAdi) {
    TOrtak* o = ortak();
    if (!o) return;
    RaporDosyasiYukle(o->Raporlar.Rapor, RaporDosyasiAdi(RaporAdi, {}), false, true);
    o->Raporlar.Rapor.prepare();
    // The hook receives the report already prepared and replaces the whole window below.
    if (RaporGosterKancasi) return RaporGosterKancasi(o->Raporlar.Rapor);
    auto* pencere = new QWidget;
    // The window has no parent, so it deletes itself on closing and takes the layout and preview
    // widget with it.
    pencere->setAttribute(Qt::WA_DeleteOnClose);
    pencere->setWindowTitle(RaporAdi);
    auto* yerlesim = new QVBoxLayout(pencere);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    auto* onizleme = new report::PreviewWidget(pencere);
    yerlesim->addWidget(onizleme);
    onizleme->setReport(o->Raporlar.Rapor.prepared());
    pencere->resize(900, 700);
    pencere->show();
}

void RaporTasarla(const QString& RaporAdi) {
    TOrtak* o = ortak();
    const QString ad = RaporDosyasiAdi(RaporAdi, {});
    if (!o || ad.isEmpty()) return;
    RaporDosyasiYukle(o->Raporlar.Rapor, ad, false, true);
    // What the user saves goes to his own copy; the shipped design stays as it is.
    const QString dosya = FrxCxReport::KullaniciTasarimDosyasi(ad);
    QDir().mkpath(FrxCxReport::KullaniciTasarimKlasoru());
    // Set after the load, so that the report carries the user's file even when the design was read
    // from the report folder.
    o->Raporlar.Rapor.FileName = dosya;
    // When no design could be loaded the report was cleared; a page is added so that the user can
    // start a new design.
    if (o->Raporlar.Rapor.pageCount() == 0) o->Raporlar.Rapor.addPage();
    if (RaporTasarlaKancasi) return RaporTasarlaKancasi(o->Raporlar.Rapor, dosya);
    if (BaskiHizmetleri().TasarimciVar()) {
        BaskiHizmetleri().Tasarla(o->Raporlar.Rapor, dosya);
        return;
    }
    auto* tasarimci = new report::ReportDesigner(&o->Raporlar.Rapor);
    tasarimci->setAttribute(Qt::WA_DeleteOnClose);
    tasarimci->show();
}

void RaporOnizle(const QString& RaporAdi, const QString& YazdirmaBasligi) {
    TOrtak* o = ortak();
    FrxPreview::TBaskiOnIzleme* on = FrxPreview::BaskiOnIzleme;
    if (!o || !on || RaporDosyasiAdi(RaporAdi, {}).isEmpty()) return;
    // Run for every design the preview loads, the first and each one chosen afterwards.
    auto doldur = [] {
        TOrtak* m = ortak();
        FrxPreview::TBaskiOnIzleme* p = FrxPreview::BaskiOnIzleme;
        if (!m || !p) return;
        FrxCxReport::TfrxcxReport& r = *p->AktifRapor();
        // Data sets are matched by UserName, so running again on the same report adds none twice.
        // They are only lent: the pointers still belong to the shared data module's report.
        for (report::ReportDataSet* ds : m->Raporlar.Rapor.dataSets().list())
            if (!r.dataSets().find(ds->UserName)) r.dataSets().add(ds);
        logoKoy(r);
        donemKoy(r);
    };
    const Kitaplik::TOturum& oturum = Kitaplik::Oturum();
    FrxPreview::RaporYazdir(doldur, FrxPreview::rptProgram, RaporAdi, YazdirmaBasligi, nullptr, nullptr,
                            fryYazdir, oturum.FirmaYili.FirmaKodu, oturum.Kullanici.Kod);
    // The firm's remembered design of this report, when one is set and the chooser lists it.
    QString secili;
    // Only the remembered choice is wanted; the returned list is dropped. This comes after
    // RaporYazdir, when the chooser belongs to this report.
    VarsayilanRaporListesi(RaporAdi, &secili);
    // The base design or the design already selected needs no second load.
    if (secili == RaporAdi || on->SeciliTasarimMetni() == secili) return;
    for (int i = 0; i < on->aTasarim->count(); ++i)
        if (on->aTasarim->itemText(i) == secili) return on->aTasarim->setCurrentIndex(i); // loads it
}

void GridRaporYazdir(TcxGridTableView* Grid, const QString& RaporAdi) {
    // No fill routine is passed, so logo, period and shared data sets are not added here; a null
    // grid passes a null site.
    FrxPreview::RaporYazdir(nullptr, FrxPreview::rptProgram, RaporAdi, RaporAdi,
                            Grid ? Grid->Site() : nullptr, nullptr, fryYazdir, QString(), QString());
}

void GridRaporYazdirListe(TcxGridTableView* Grid, const QString& RaporAdi) {
    GridRaporYazdir(Grid, RaporAdi);
}

bool DisaAktar(TcxGridTableView* Grid, QWidget* Sahip) {
    QString dosya;
    if (DisaAktarmaDosyasiSec) {
        dosya = DisaAktarmaDosyasiSec(Sahip);
    } else {
        QFileDialog d(Sahip, QStringLiteral("Dışa Veri Aktarma"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.setNameFilters({QStringLiteral("Excel (*.xls)"), QStringLiteral("Metin Dosyası (*.txt)"),
                          QStringLiteral("HTML (*.html)"), QStringLiteral("XML (*.xml)")});
        // A name typed without an extension is saved as xls.
        d.setDefaultSuffix(QStringLiteral("xls"));
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) dosya = d.selectedFiles().first();
    }
    // Empty means cancelled, from the hook and the dialog alike; the folder test below applies to
    // both as well.
    if (dosya.isEmpty()) return false;
    if (!QFileInfo(dosya).absoluteDir().exists()) return false; // the path must exist
    return GridDosyayaAktar(Grid, dosya);
}

void KambiyoVadeHesapla(TcxGridTableView* View, TcxGridColumn* IdSutunu, Currency BugunkuDeger,
                        TDateTime OrtalamaVade) {
    // Collects the ids in record order and calls the overload that takes a list. A null view or
    // column still makes that call, with an empty list.
    QList<int> idler;
    if (View && IdSutunu)
        for (int k = 0; k < View->RecordCount(); ++k)
            idler << GridHucreTamsayi(IdSutunu, k);
    KambiyoVadeHesapla(idler, BugunkuDeger, OrtalamaVade);
}

} // namespace OrtakIslemler
