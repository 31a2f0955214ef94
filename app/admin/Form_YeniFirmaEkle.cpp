/*
 * Creates a firm-year or retitles an existing one through YonetimIslemleri, reporting progress in
 * a label inside the dialog. Calistir stores the database, the environment and the firm-year's ID
 * for the later OK press, which goes through KodKontrol and TamamBasildi. The work runs on the
 * interface thread, so Bilgi redraws the label by hand between steps.
 */
#include "app/admin/Form_YeniFirmaEkle.h"

#include "app/admin/YonetimEkranOrtak.h"
#include "ui/framework/FiltreBandi.h"

#include <QApplication>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace YonetimEkranOrtak;
using namespace Kitaplik;

TYeniFirmaEkle::TYeniFirmaEkle(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TYeniFirmaEkle"));
    setWindowTitle(QStringLiteral("YENİ FİRMA AÇILIŞI"));
    auto* dikey = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    aCalismaYili = new QLineEdit(this);
    // Lets up to four digits be typed and nothing else; fewer are still possible here, so
    // KodKontrol tests the length.
    aCalismaYili->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), aCalismaYili));
    aFirmaKod_BH = new QLineEdit(this);
    aFirmaKod_BH->setMaxLength(25);
    aUnvan = new QLineEdit(this);
    aUnvan->setMaxLength(200);
    using T = TYeniFirmaEkle;
    using MurvaExpress::HazirAlan;
    static constexpr const char16_t* G = u"Firma";
    static constexpr MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        HazirAlan<T>(G, u"Çalışma Yılı", &T::aCalismaYili),
        HazirAlan<T>(G, u"Firma Kodu :", &T::aFirmaKod_BH),
        HazirAlan<T>(G, u"Firma Unvanı :", &T::aUnvan),
    };
    MurvaExpress::TFiltreBandi bant(this, form);
    bant.GrupFormu(QString::fromUtf16(G), form);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSatirlar), this);
    dikey->addLayout(form);
    BilgiMesaji = new QLabel(this);
    BilgiMesaji->setAlignment(Qt::AlignCenter);
    // The label starts empty, so this width reserves room for the progress texts.
    BilgiMesaji->setMinimumWidth(360);
    dikey->addWidget(BilgiMesaji);
    TamamIptal(this, dikey, Tamam, iptal, &TYeniFirmaEkle::TamamBasildi);
}

// Year and code can be typed only for a new firm-year, since the rename passes on just the ID and
// the title. The environment is copied into fOrtam, and TamamBasildi dereferences its Tasarim, so
// the caller must have set that.
bool TYeniFirmaEkle::Calistir(fb::Database& Yonetim, const YonetimIslemleri::TFirmaYiliOrtami& Ortam,
                              bool yeni, const YonetimIslemleri::TFirmaYili* Firma) {
    fYonetim = &Yonetim;
    fOrtam = Ortam;
    // A missing Firma counts as a new one, so the branch for an existing firm-year can rely on the
    // pointer.
    Yeni = yeni || !Firma;
    fFirmaID = Firma ? Firma->ID : 0;
    aCalismaYili->setEnabled(Yeni);
    aFirmaKod_BH->setEnabled(Yeni);
    BilgiMesaji->clear();
    if (Yeni) {
        aFirmaKod_BH->clear();
        aUnvan->clear();
        aCalismaYili->setText(QString::number(QDate::currentDate().year()));
        aFirmaKod_BH->setFocus();
    } else {
        aCalismaYili->setText(QString::number(Firma->Yil));
        aFirmaKod_BH->setText(Firma->FirmaKodu);
        aUnvan->setText(Firma->Unvani);
        aUnvan->setFocus();
    }
    return exec() == QDialog::Accepted;
}

// Shows a progress text at once, although the slot that calls it has not returned to the event
// loop. repaint draws the label immediately, and processEvents lets other pending window work
// through. User input is held back, so a click or key press cannot start or close anything in the
// middle of the work.
void TYeniFirmaEkle::Bilgi(const QString& Metin) {
    BilgiMesaji->setText(Metin);
    BilgiMesaji->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Checks the code first, then the year, then whether the pair is already in use. The database is
// asked last, with values that have passed the first two tests. A rename skips it all, since its
// year and code cannot change and the pair would be found as its own duplicate.
bool TYeniFirmaEkle::KodKontrol() {
    if (!Yeni) return true;
    QString hata;
    if (!YonetimIslemleri::FirmaKoduGecerli(aFirmaKod_BH->text(), &hata)) {
        Mesaj(hata, QStringLiteral("GEÇERSİZ FİRMA KODU"), mrDikkat1);
        aFirmaKod_BH->setFocus();
        return false;
    }
    // The validator admits digits only, so four characters always convert: "202" is refused here,
    // while "2024" goes on as the number 2024.
    if (aCalismaYili->text().size() != 4) {
        Mesaj(QStringLiteral("Çalışma yılı dört haneli olmalıdır."), QStringLiteral("DİKKAT"), mrDikkat1);
        aCalismaYili->setFocus();
        return false;
    }
    if (!YonetimIslemleri::FirmaYiliVarMi(*fYonetim, aCalismaYili->text().toInt(), aFirmaKod_BH->text()))
        return true;
    Mesaj(aCalismaYili->text() + QStringLiteral(" Yılına ait ") + aFirmaKod_BH->text() +
              QStringLiteral(" Kodlu firma daha önceden tanımlanmıştır. lütfen gerekli düzeltmeyi yapınız.."),
          QStringLiteral("AYNI KAYIT VAR"), mrDikkat1);
    aCalismaYili->setFocus();
    return false;
}

void TYeniFirmaEkle::TamamBasildi() {
    if (!KodKontrol()) return;
    QFont f = BilgiMesaji->font();
    f.setBold(true);
    BilgiMesaji->setFont(f);
    Bilgi(QStringLiteral("Veritabanı oluşturuluyor, lütfen Bekleyiniz..."));
    // Disabled while the work runs and enabled again on both ways out; the dialog object can be
    // shown again, so leaving it disabled would block the next use.
    Tamam->setEnabled(false);
    try {
        // A new firm-year reports its steps through the callback, which writes them to the label;
        // a rename has no such callback, so the first text stays until it ends.
        if (Yeni)
            YonetimIslemleri::FirmaYiliAc(*fYonetim, *fOrtam.Tasarim, fOrtam.VeriKlasoru,
                                          aCalismaYili->text().toInt(), aFirmaKod_BH->text(), aUnvan->text(),
                                          fOrtam.VeriVersiyonu, fOrtam.SunucuKullanici, fOrtam.SunucuSifresi,
                                          [this](const QString& m) { Bilgi(m); });
        else
            YonetimIslemleri::FirmaYiliYenidenAdlandir(*fYonetim, *fOrtam.Tasarim, fOrtam.VeriKlasoru,
                                                       fFirmaID, aUnvan->text(), fOrtam.VeriVersiyonu,
                                                       fOrtam.SunucuKullanici, fOrtam.SunucuSifresi);
    } catch (const std::exception& e) {
        // The button and the label are restored before the message box opens. The dialog then
        // stays open with the typed values, ready for another attempt.
        Tamam->setEnabled(true);
        Bilgi(QString());
        Mesaj(QString::fromUtf8(e.what()), QStringLiteral("ÖNEMLİ HATA !"), mrDikkat1);
        return;
    }
    Tamam->setEnabled(true);
    Bilgi(QString());
    accept();
}
