/*
 * Replaces the firm's chart of accounts with the one in an accountant's file. Execute runs the
 * dialog, and its OK button calls Tamam, which goes from the harmless steps to the irreversible
 * one: file name, rights, reading the file, two questions, then the replacement. Each step can end
 * the method with false, which leaves the dialog open for another try. fSonuc carries the outcome
 * back to Execute.
 */
#include "modules/imports/screens/Form_MusavirHesapPlaniAl.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/imports/AktarimOrtak.h"
#include "modules/imports/MusavirHesapPlani.h"
#include "modules/imports/screens/AktarimKomutlari.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The rights are looked up under this name, which is not the name of the dialog's class; renaming
// the class must not change it.
const QString kEkranAdi = QStringLiteral("TMusavirHesapPlaniAl");
}

TMusavirdenHesapPlaniAl_Sanal::TMusavirdenHesapPlaniAl_Sanal(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("MusavirdenHesapPlaniAl_Sanal"));
    setWindowTitle(QStringLiteral("Mali Müşavir'den Hesap Planı Al"));
    auto* lay = new QVBoxLayout(this);
    // The editor is made before the rows are set up, since the first row below refers to the
    // member aDosyaAdi.
    aDosyaAdi = AktarimEkranlari::DosyaAdiEditoru(
        this, QStringLiteral("Mali Müşavir Hesap Planı Dosyası Seçiniz"), MusavirHesapPlani::DosyaAdi,
        QStringLiteral("Mali Müşavir Hesap Planı Dosyası (HesPlani.kxb)"));
    // The chart's file over the dialog's buttons.
    using T = TMusavirdenHesapPlaniAl_Sanal;
    static constexpr MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        MurvaExpress::HazirAlan<T>(u"Dosya", u"Mali Müşavir Hesap Planı Dosyası Seçiniz :", &T::aDosyaAdi),
        MurvaExpress::DugmeKutusuSatiri<T>(),
    };
    auto* form = new QFormLayout;
    lay->addLayout(form);
    MurvaExpress::TFiltreBandi bant(this, lay);
    bant.GrupFormu(QStringLiteral("Dosya"), form);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSatirlar), this);
    // The index is the position in kSatirlar: row 0 is the file, row 1 the button box. A row put
    // in front of it would have to move this index too.
    auto* dugmeler = bant.Editor<QDialogButtonBox>(kSatirlar[1]);
    connect(dugmeler, &QDialogButtonBox::accepted, this, [this] {
        if (Tamam()) accept();
    });
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(560, 120);
}

// exec's own result is not used; fSonuc is cleared first because the dialog is reused and would
// otherwise still report an earlier success.
bool TMusavirdenHesapPlaniAl_Sanal::Execute() {
    fSonuc = false;
    aDosyaAdi->clear();
    exec();
    return fSonuc;
}

// KomutYetkisiKontrolEt returns true when the command has to stop, so either missing right ends
// the method with false.
bool TMusavirdenHesapPlaniAl_Sanal::Tamam() {
    const QString dosya = aDosyaAdi->text().trimmed();
    if (dosya.isEmpty()) {
        Kitaplik::Bildir(
            QStringLiteral("İşlemi başlatabilmek için hesap planı dosyası seçmeniz gerekmektedir."),
            QStringLiteral("DİKKAT"), Kitaplik::mrProblem);
        return false;
    }
    // The chart is replaced: the screen's right and the right to delete.
    if (YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytErisim, kEkranAdi, true) ||
        YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytSil, kEkranAdi, true))
        return false;
    std::vector<std::pair<QString, QString>> hesaplar;
    try {
        // The whole file is read into memory as pairs of texts before the user is asked anything,
        // so an unreadable file is reported without the two questions.
        hesaplar = MusavirHesapPlani::DosyaOku(dosya);
    } catch (const AktarimOrtak::EAktarimHatasi& e) {
        Kitaplik::Bildir(e.message(), QStringLiteral("DİKKAT"), Kitaplik::mrProblem);
        return false;
    }
    // The second question is asked only after a yes to the first, as || stops at the first
    // refusal. A no to either leaves the chart untouched.
    if (!Kitaplik::Sor(
            QStringLiteral("Mevcut hesap planı tamamen silinerek seçtiğiniz hesap planı yerini alacaktır. "
                           "Gerçekten devam etmek istiyor musunuz ?"),
            QStringLiteral("ONAY"), Kitaplik::mrDikkat1, Kitaplik::dgHayir) ||
        !Kitaplik::Sor(
            QStringLiteral("Aktarımdan önce mevcut hesap planı SİLİNECEKTİR. Bu işlemin geri dönüşü yoktur. "
                           "Devam etmek istiyor musunuz ?"),
            QStringLiteral("HESAP PLANI SİLİNİYOR"), Kitaplik::mrTehlike, Kitaplik::dgHayir))
        return false;
    // The wait display has to be switched off on both ways out. In the error case that happens
    // before the message, so the user does not get the message while the screen still shows as
    // busy.
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hesap Planı Güncelleniyor.."), false);
    // Any standard exception is caught here, not just the import's own type as when reading, since
    // the replacement works on the database.
    try {
        MusavirHesapPlani::HesapPlaniniDegistir(*Kitaplik::Oturum().FirmaVeritabani, hesaplar);
    } catch (const std::exception& e) {
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("HATA"), Kitaplik::mrProblem);
        return false;
    }
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    Kitaplik::EkranArayuzu().IslemMesajiGoster(
        imtOzel, QStringLiteral("Hesap Planı Güncelleme İşlemi Tamamlanmıştır."), 2000);
    // The only place that sets success, reached after the replacement has returned without an
    // exception.
    fSonuc = true;
    return true;
}

// One dialog serves all calls, which is why Execute clears the file name and the result each time.
TMusavirdenHesapPlaniAl_Sanal* MusavirdenHesapPlaniAl_SanalOrnegi() {
    static QPointer<TMusavirdenHesapPlaniAl_Sanal> f;
    if (!f) f = new TMusavirdenHesapPlaniAl_Sanal;
    return f;
}
