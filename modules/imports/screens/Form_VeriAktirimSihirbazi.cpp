/*
 * Imports account or stock cards from a file. Goster checks the access right and shows the dialog;
 * Baslat checks the input and the right to save, reads the file, lets the user drop faulty rows
 * and then has Aktar write the rest. During the writing a callback moves the progress bar and
 * handles pending events, so the close button can set fDurdur, which the callback passes on as a
 * request to stop. The dialog closes after a finished or stopped run and stays open after an
 * error.
 */
#include "modules/imports/screens/Form_VeriAktirimSihirbazi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/SayacServisi.h"
#include "modules/imports/VeriAktarimSihirbazi.h"
#include "modules/imports/screens/AktarimKomutlari.h"
#include "platform/firebird/Database.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QVBoxLayout>

using namespace VeriAktarimSihirbazi;

namespace {
// Both rights, access in Goster and saving in Baslat, are looked up under this name.
const QString kEkranAdi = QStringLiteral("TVeriAktarimSihirbazi");
}

TVeriAktarimSihirbazi::TVeriAktarimSihirbazi(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("VeriAktarimSihirbazi"));
    setWindowTitle(Baslik);
    auto* lay = new QVBoxLayout(this);
    // What is imported, none chosen yet, and from which file.
    using T = TVeriAktarimSihirbazi;
    // The position of a choice is cast to TAktarimTuru in Baslat, so the texts must stay in that
    // type's order. The default of -1 selects nothing, which Baslat refuses, so the user has to
    // choose the kind deliberately.
    static constexpr MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        {.Uye = &T::aAktarimTuru,
         .Grup = u"Aktarım",
         .Baslik = u"Aktarım Türü :",
         .Ad = "aAktarimTuru",
         .Varsayilan = -1,
         .Secenekler = u"Cari Hesaplar;Stoklar",
         .Degisince = MurvaExpress::fdYok},
        {.Grup = u"Aktarım",
         .Baslik = u"Kaynak Dosya :",
         .Degisince = MurvaExpress::fdYok,
         .Olustur = [](QWidget* Sahip) -> QWidget* {
             return AktarimEkranlari::DosyaAdiEditoru(
                 Sahip, QStringLiteral("Kaynak Dosya Seçin"), {},
                 QStringLiteral(
                     "Tüm Transfer Dosyaları (*.kxb *.xlsx *.xls);;Belvoran Veri Dosyaları (*.kxb);;"
                     "Excel dosyaları (*.xlsx *.xls)"));
         }},
    };
    // On the dialog before its lines are made: the file's editor opens its chooser over the dialog.
    auto* form = new QFormLayout;
    lay->addLayout(form);
    MurvaExpress::TFiltreBandi bant(this, form);
    bant.GrupFormu(QStringLiteral("Aktarım"), form);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSatirlar), this);
    // The file row has no member pointer and creates its editor itself, so the editor is fetched
    // from the band afterwards, by the row's position in kSatirlar.
    aDosyaAdi = bant.Editor<QLineEdit>(kSatirlar[1]);
    fIlerleme = new QGroupBox(QStringLiteral("İlerleme Durumu"), this);
    auto* il = new QVBoxLayout(fIlerleme);
    prgs = new QProgressBar(fIlerleme);
    il->addWidget(prgs);
    // The box is visible only while a run writes, and the close button uses that as its sign:
    // visible means stop the run, hidden means close the dialog.
    fIlerleme->hide();
    lay->addWidget(fIlerleme);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    auto* baslat = new QPushButton(QStringLiteral("&Başlat"), this);
    auto* kapat = new QPushButton(QStringLiteral("&Kapat"), this);
    connect(baslat, &QPushButton::clicked, this, [this] {
        if (Baslat()) accept();
    });
    // While a run writes, the button stops it before the next card.
    connect(kapat, &QPushButton::clicked, this, [this] {
        if (fIlerleme->isVisible())
            fDurdur = true;
        else
            reject();
    });
    alt->addWidget(baslat);
    alt->addWidget(kapat);
    lay->addLayout(alt);
    resize(520, 160);
}

// Without the access right the dialog is not shown at all; the check returns true when the command
// has to stop.
void TVeriAktarimSihirbazi::Goster() {
    if (YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytErisim, kEkranAdi, true)) return;
    exec();
}

// Every false leaves the choice and the file name in place, so the user can correct the file and
// start again.
bool TVeriAktarimSihirbazi::Baslat() {
    if (aAktarimTuru->currentIndex() < 0) {
        Kitaplik::Bildir(QStringLiteral("Lütfen Aktarım türünü seçiniz."), QStringLiteral("EKSİK BİLGİ"),
                         Kitaplik::mrProblem);
        aAktarimTuru->setFocus();
        return false;
    }
    const QString dosya = aDosyaAdi->text().trimmed();
    if (dosya.isEmpty()) {
        Kitaplik::Bildir(QStringLiteral("Lütfen Dosya Adını giriniz."), QStringLiteral("EKSİK BİLGİ"),
                         Kitaplik::mrProblem);
        aDosyaAdi->setFocus();
        return false;
    }
    if (YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytKayit, kEkranAdi, true)) return false;
    fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
    // The index is known to be 0 or more here, as -1 was turned away at the top.
    const auto tur = TAktarimTuru(aAktarimTuru->currentIndex());
    std::vector<TKartSatiri> satirlar;
    try {
        satirlar = DosyaOku(db, dosya, tur);
    } catch (const AktarimOrtak::EAktarimHatasi& e) {
        Kitaplik::Bildir(e.message(), QStringLiteral("AKTARIM YAPILAMADI"), Kitaplik::mrProblem);
        aDosyaAdi->setFocus();
        return false;
    }
    const auto hatalar = Denetle(db, satirlar, tur);
    if (!hatalar.empty()) {
        // A row can have several errors but counts once: errors on rows 4, 4 and 9 give a set of
        // 2, so the question speaks of 2 rows while the details list every error.
        QSet<int> atla;
        for (const auto& h : hatalar)
            atla.insert(h.SatirNo);
        const QStringList ayrinti = AktarimOrtak::HataMetinleri(hatalar);
        // Any answer but yes ends the run before the first write.
        if (Kitaplik::EkranArayuzu().MesajPenceresi(
                Variant(QStringLiteral(
                            "Dosyanın %1 satırı aktarılamaz (ayrıntılar aşağıda). Hiçbir kayıt yazılmadı.\n"
                            "Yalnız hatasız satırlar aktarılsın mı?")
                            .arg(atla.size())),
                QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1, {Kitaplik::dgEvet, Kitaplik::dgHayir},
                Kitaplik::dgHayir, &ayrinti) != Kitaplik::dgEvet)
            return false;
        // Rows are removed by their number in the file, not by their position. From here on the
        // two differ: without row 4, the entry that follows row 3 is row 5.
        std::erase_if(satirlar, [&](const TKartSatiri& s) { return atla.contains(s.SatirNo); });
    }
    fDurdur = false;
    // The upper limit is at least 1, because Qt shows a bar with the range 0 to 0 as a busy
    // indicator. That matters when every row was faulty and the list is now empty.
    prgs->setRange(0, std::max<int>(1, int(satirlar.size())));
    prgs->setValue(0);
    fIlerleme->show();
    SayacServisi::TSayacServisi sayac(&db);
    // The firm's working year is used when one is set; with a value of 0 or less the current
    // calendar year takes its place.
    const int yil = Kitaplik::Oturum().FirmaYili.CalismaYili > 0 ? Kitaplik::Oturum().FirmaYili.CalismaYili
                                                                 : QDate::currentDate().year();
    // Declared outside the try so the catch block still knows how far the run came. It is 0 until
    // the first callback, so an earlier failure is put down to the first row.
    int konum = 0;
    TAktarimSonucu sonuc;
    try {
        // The run works in the interface's own thread, so without processEvents the bar would not
        // be redrawn and a click on the close button would not arrive until the end. Returning
        // false asks Aktar to stop.
        sonuc = Aktar(db, sayac, satirlar, tur, yil, [&](int Konum, int) {
            konum = Konum;
            prgs->setValue(Konum);
            QApplication::processEvents();
            return !fDurdur;
        });
    } catch (const std::exception& e) {
        fIlerleme->hide();
        // konum is an index into the filtered list, so it is turned back into the row number of
        // the file, the one the user can look up. An index past the end gives 0 instead of reading
        // outside the vector.
        Kitaplik::Bildir(
            QStringLiteral("Dosyanın %1. satırı aktarılamadı; aktarma durduruldu. Önceki satırlar "
                           "kaydedildi.\n%2")
                .arg(konum < int(satirlar.size()) ? satirlar[size_t(konum)].SatirNo : 0)
                .arg(QString::fromUtf8(e.what())),
            QStringLiteral("HATA"), Kitaplik::mrProblem);
        return false;
    }
    // A stopped run comes here too: it counts as done, with the cards written so far in the
    // message and a note that it was stopped.
    fIlerleme->hide();
    Kitaplik::EkranArayuzu().IslemMesajiGoster(
        imtIslemTamam,
        QStringLiteral("%1 kart aktarıldı, %2 açılış fişi yazıldı.%3")
            .arg(sonuc.Yazilan)
            .arg(sonuc.Acilis)
            .arg(sonuc.Durduruldu ? QStringLiteral(" Aktarma durduruldu.") : QString()),
        2000);
    // Only a completed call clears the input, so the reused dialog opens empty next time.
    aAktarimTuru->setCurrentIndex(-1);
    aDosyaAdi->clear();
    return true;
}

// The wizard is built on first use and kept; if it was deleted, the QPointer is null and a new one
// is made.
TVeriAktarimSihirbazi* VeriAktarimSihirbaziOrnegi() {
    static QPointer<TVeriAktarimSihirbazi> f;
    if (!f) f = new TVeriAktarimSihirbazi;
    return f;
}
