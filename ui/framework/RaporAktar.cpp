/*
 * Writes the previewed report, or the grid behind it, to a file in one of seven formats and saves
 * or mails the result. DosyaKaydet and EPostaGonder each settle on a file name and both go through
 * DisaAktar, which chooses the writer from the name's extension and reports the files it wrote.
 * EPostaGonder then passes those files to the sender held by PostaGonderici, either SMTP or the
 * desktop mail program. The recipient table has to be cleared and refilled before a mailing, and
 * the sender and the last save folder are shared by every preview window.
 */
#include "ui/framework/RaporAktar.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/crypto/SecretStore.h"
#include "platform/net/SmtpClient.h"
#include "platform/os/TempFolder.h"
#include "platform/report/Export.h"
#include "platform/report/PdfExport.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/cxGridUtils.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QUrl>

namespace RaporAktar {

namespace {
// Stays null until PostaGonderici is first called or a sender is set.
std::shared_ptr<IPostaGonderici> gGonderici;
} // namespace

// The row position is the index used with the aExport box, while the last number is the 1-based
// position of the same format in KayitFiltresi. The two orders differ: Word is row 2 here but
// filter 5, so a change to either list must keep these numbers matching.
const QList<TAktarmaTuru>& AktarmaTurleri() {
    static const QList<TAktarmaTuru> t = {
        {QStringLiteral("ADOBE READER (PDF)"), QStringLiteral(".pdf"), 1},
        {QStringLiteral("MICROSOFT EXCEL"), QStringLiteral(".xls"), 2},
        {QStringLiteral("MICROSOFT WORD"), QStringLiteral(".rtf"), 5},
        {QStringLiteral("HTML (Web Sayfası)"), QStringLiteral(".html"), 6},
        {QStringLiteral("XML (eXtended Markup Language)"), QStringLiteral(".xml"), 3},
        {QStringLiteral("CSV (Virgülle Ayrılmış Metin)"), QStringLiteral(".csv"), 4},
        {QStringLiteral("JPEG (Resim Dosyası)"), QStringLiteral(".jpg"), 7},
    };
    return t;
}

QString KayitFiltresi() {
    return QStringLiteral(
        "Acrobat Reader (PDF) (*.pdf);;Microsoft Excel 2003 (XLS) (*.xls);;Extended Markup Language "
        "(XML) (*.xml);;Virgülle Ayrılmış Metin (CSV) (*.csv);;Microsoft Word (RTF) (*.rtf);;Web "
        "Sayfası (HTML) (*.html);;Resim Dosyası (JPEG) (*.jpg)");
}

// Each space or reserved character becomes one underscore, so the length stays the same: "A/B: C"
// gives "A_B__C". Path separators are among them, which keeps a report name from being read as a
// folder.
QString DosyaAdinaCevir(const QString& Metin) {
    QString s = Metin;
    for (QChar& ch : s)
        if (QStringLiteral(" \"*/:<>?\\|").contains(ch)) ch = QLatin1Char('_');
    return s;
}

// The comparison ignores case, so "rapor.PDF" is kept as it is, while "rapor.v2" with ".pdf"
// becomes "rapor.v2.pdf".
QString UzantiEkle(const QString& Dosya, const QString& Uzanti) {
    if (Uzanti.isEmpty() || Dosya.endsWith(Uzanti, Qt::CaseInsensitive)) return Dosya;
    return Dosya + Uzanti;
}

// Only the last part of Desen is matched as a wildcard; the folder before it is taken literally.
// The result holds bare file names sorted by name, so a caller has to put the folder back in front
// before using them.
QStringList DosyalariListele(const QString& Desen) {
    const QFileInfo info(Desen);
    QStringList adlar =
        QDir(info.absolutePath())
            .entryList({info.fileName()}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    adlar.erase(std::remove_if(adlar.begin(), adlar.end(),
                               [](const QString& a) { return a.startsWith(QLatin1Char('.')); }),
                adlar.end());
    return adlar;
}

// Exports what the user sees: visible columns in their shown order, rows that pass the filter, and
// display texts instead of raw values.
bool GridCsvYaz(TcxGridTableView* View, const QString& DosyaAdi, QString* Hata) {
    auto alan = [](QString t) {
        // A field is quoted only when it holds a separator, a quote or a line feed, and inner
        // quotes are doubled: 5" boru becomes "5"" boru".
        if (!t.contains(QLatin1Char(';')) && !t.contains(QLatin1Char('"')) && !t.contains(QLatin1Char('\n')))
            return t;
        return QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    };
    QStringList satirlar, baslik;
    for (int c = 0; c < View->VisibleColumnCount(); ++c)
        baslik.append(alan(View->VisibleColumns(c)->Caption()));
    satirlar.append(baslik.join(QLatin1Char(';')));
    for (int i = 0; i < View->FilteredRecordCount(); ++i) {
        // A position among the filtered rows is not a record number, so it is translated first; in
        // the same way the cell is read by the column's own Index, not its visible position.
        const int kayit = View->FilteredRecordIndex(i);
        QStringList s;
        for (int c = 0; c < View->VisibleColumnCount(); ++c)
            s.append(alan(View->DisplayText(kayit, View->VisibleColumns(c)->Index())));
        satirlar.append(s.join(QLatin1Char(';')));
    }
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // write leaves an existing file of that name untouched.
    QSaveFile f(DosyaAdi);
    const QByteArray veri = satirlar.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    if (!f.open(QIODevice::WriteOnly) || f.write(veri) != veri.size() || !f.commit()) {
        if (Hata) *Hata = QStringLiteral("'%1' yazılamadı: %2").arg(DosyaAdi, f.errorString());
        return false;
    }
    return true;
}

// The %s is plain text that EPostaGonder replaces with the report name; no printf-style formatting
// takes place.
QString EPostaGovdeSablonu() {
    return QStringLiteral(
        "Sayın yetkili,\r\n\r\n\"%s\" dokümanı ekte ilginize sunulmuştur.\r\n\r\nSaygılar..");
}

// Setting a null sender brings back the default, because PostaGonderici creates the desktop sender
// whenever none is held.
void PostaGondericiAyarla(std::shared_ptr<IPostaGonderici> Gonderici) {
    gGonderici = std::move(Gonderici);
}

IPostaGonderici& PostaGonderici() {
    if (!gGonderici) gGonderici = std::make_shared<TMasaustuPostaGonderici>();
    return *gGonderici;
}

// ---------------------------------------------------------------------------------------------
// SMTP

bool TSmtpPostaGonderici::Gonder(const TEPosta& Posta, QString* Hata) {
    net::SmtpSettings s;
    s.Host = fAyarlar.Sunucu;
    s.Port = fAyarlar.Port;
    // Any security value other than Yok and StartTls ends up as Tls, so an unexpected setting
    // falls to the encrypted mode.
    s.Mode = fAyarlar.Guvenlik == TSmtpAyarlari::Yok        ? net::SmtpSettings::Security::None
             : fAyarlar.Guvenlik == TSmtpAyarlari::StartTls ? net::SmtpSettings::Security::StartTls
                                                            : net::SmtpSettings::Security::Tls;
    s.User = fAyarlar.Kullanici;
    s.From = fAyarlar.Gonderen;
    s.TimeoutSeconds = fAyarlar.ZamanAsimiSn;
    // An empty stored password skips the secret store altogether. Otherwise a value that cannot be
    // opened and a key that cannot be read stop the send with separate messages, before any
    // connection is tried.
    if (!fAyarlar.KorunanParola.isEmpty()) {
        try {
            const auto acik = crypto::SecretStore().unprotect(fAyarlar.KorunanParola);
            if (!acik) {
                if (Hata)
                    *Hata =
                        QStringLiteral("E-posta parolası açılamadı; parolayı ayarlardan yeniden giriniz.");
                return false;
            }
            s.Password = acik->toUtf8();
        } catch (const std::exception&) {
            if (Hata) *Hata = QStringLiteral("E-posta parolası açılamadı: parola anahtarı okunamıyor.");
            return false;
        }
    }
    net::SmtpMessage m;
    m.Subject = Posta.Konu;
    m.Body = Posta.Metin;
    m.To = Posta.Alicilar;
    for (const QString& ek : Posta.Ekler) {
        QFile f(ek);
        // The whole content goes into the message in memory under the bare file name, so the
        // recipient does not see the local folder.
        if (f.open(QIODevice::ReadOnly)) m.Attachments.append({QFileInfo(ek).fileName(), f.readAll()});
    }
    const bool gitti = net::smtpSend(s, m, Hata);
    // Overwrites the password bytes held in the settings as soon as the send returns, whether it
    // succeeded or not.
    s.Password.fill('\0');
    return gitti;
}

// ---------------------------------------------------------------------------------------------
// Desktop mail program

QStringList TMasaustuPostaGonderici::Argumanlar(const TEPosta& Posta) {
    // The arguments stay a list and reach the program without a shell, so spaces, quotes and line
    // breaks in the subject or body need no escaping.
    QStringList a;
    a << QStringLiteral("--utf8") << QStringLiteral("--subject") << Posta.Konu << QStringLiteral("--body")
      << Posta.Metin;
    for (const QString& ek : Posta.Ekler)
        a << QStringLiteral("--attach") << ek;
    // xdg-email takes no "--": an address that looks like an option is never handed over.
    for (const QString& alici : Posta.Alicilar)
        if (!alici.trimmed().startsWith(QLatin1Char('-'))) a << alici.trimmed();
    return a;
}

bool TMasaustuPostaGonderici::Gonder(const TEPosta& Posta, QString* Hata) {
    // Argumanlar would leave such an address out silently; checking first turns that into a
    // visible refusal of the whole message.
    for (const QString& alici : Posta.Alicilar)
        if (alici.trimmed().startsWith(QLatin1Char('-'))) {
            if (Hata) *Hata = QStringLiteral("Geçersiz e-posta adresi: %1").arg(alici.trimmed());
            return false;
        }
    QProcess p;
    p.start(Program, Argumanlar(Posta));
    // The order matters: the exit status and code mean something only once the process has started
    // and finished. The calls block for at most 10 seconds for the start and 120 for the end, and
    // a process still running after that is killed when p is destroyed.
    if (!p.waitForStarted(10000) || !p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit ||
        p.exitCode() != 0) {
        if (Hata) *Hata = QStringLiteral("E-posta programı açılamadı (%1).").arg(Program);
        return false;
    }
    return true;
}

namespace {
// Kept for the run: the next save starts where the last one went.
QString& SonKayitKlasoru() {
    static QString k;
    return k;
}
} // namespace

// The remembered folder is checked again each time because it may have been removed since; the
// documents folder and then the home folder stand in for it. The name comes back without an
// extension, which DosyaKaydet adds after the dialog.
QString KayitYolu(const QString& RaporAdi) {
    QString klasor = SonKayitKlasoru();
    if (klasor.isEmpty() || !QFileInfo(klasor).isDir())
        klasor = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (klasor.isEmpty() || !QFileInfo(klasor).isDir()) klasor = QDir::homePath();
    return QDir(klasor).filePath(DosyaAdinaCevir(RaporAdi));
}

void KayitKlasorunuHatirla(const QString& Dosya) {
    SonKayitKlasoru() = QFileInfo(Dosya).absolutePath();
}

} // namespace RaporAktar

namespace FrxPreview {

using namespace Kitaplik;

using namespace RaporAktar;

// Comes before the PostaAlicisiEkle calls for a new document: those only append, and the row count
// decides which recipient is ticked by default.
void TBaskiOnIzleme::PostaAlicilariTemizle() {
    CariUnvani.clear();
    aGonderilecekKisiler->setText(QStringLiteral("E-Posta Tanımlı Değil"));
    grPostaListe->setRowCount(0);
}

void TBaskiOnIzleme::PostaAlicisiEkle(const QString& EPosta, const QString& AdiSoyadi,
                                      const QString& FirmaUnvani) {
    // Set before the address check, so the mail subject gets the title even when the person has no
    // address. With several calls the last title stays.
    CariUnvani = FirmaUnvani;
    if (EPosta.trimmed().isEmpty()) return;
    const int satir = grPostaListe->rowCount();
    grPostaListe->insertRow(satir);
    auto* sec = new QTableWidgetItem;
    sec->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    // Only the first person with an address starts ticked; people without one add no row and so do
    // not use up that place.
    sec->setCheckState(satir == 0 ? Qt::Checked : Qt::Unchecked);
    grPostaListe->setItem(satir, 0, sec);
    auto sabit = [](const QString& t) {
        auto* i = new QTableWidgetItem(t);
        // Without the editable flag the user cannot change these cells, so SeciliAlicilar reads
        // back exactly the address that was added.
        i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        return i;
    };
    grPostaListe->setItem(satir, 1, sabit(AdiSoyadi));
    grPostaListe->setItem(satir, 2, sabit(EPosta));
    if (satir == 0) aGonderilecekKisiler->setText(EPosta);
}

QStringList TBaskiOnIzleme::SeciliAlicilar() const {
    QStringList a;
    // Reads the cells without null checks, relying on PostaAlicisiEkle to fill columns 0 and 2 of
    // each row it inserts.
    for (int r = 0; r < grPostaListe->rowCount(); ++r)
        if (grPostaListe->item(r, 0)->checkState() == Qt::Checked) a.append(grPostaListe->item(r, 2)->text());
    return a;
}

bool TBaskiOnIzleme::DisaAktar(const QString& DosyaAdi, bool Ac, QStringList* Yazilanlar) {
    BaskiKontrolleriniUygula();
    // Only the last suffix counts, in lower case: "Rapor.v2.PDF" gives ".pdf".
    const QString uzanti = QLatin1Char('.') + QFileInfo(DosyaAdi).suffix().toLower();
    bool yazildi = false;
    QString hata;
    QStringList dosyalar;
    TcxGridTableView* grid = nullptr;
    // The printed control may sit inside the grid view, so its parents are climbed until a grid is
    // found; a control that is gone leaves grid null.
    for (QObject* o = cxControl.data(); o && !grid; o = o->parent())
        grid = qobject_cast<TcxGridTableView*>(o);
    // These four data formats are written from the grid's own cells when a grid is being printed.
    // PDF, RTF and JPEG need laid-out pages, so they take the other branch even for a grid.
    const bool gridAktar = grid && AktifRapor()->ComponentPrinter() &&
                           (uzanti == QLatin1String(".xls") || uzanti == QLatin1String(".html") ||
                            uzanti == QLatin1String(".xml") || uzanti == QLatin1String(".csv"));
    if (gridAktar) {
        try {
            yazildi = uzanti == QLatin1String(".csv") ? GridCsvYaz(grid, DosyaAdi, &hata)
                                                      : GridDosyayaAktar(grid, DosyaAdi);
        } catch (const std::exception& e) {
            hata = QString::fromUtf8(e.what());
        }
        if (yazildi) dosyalar.append(DosyaAdi);
    } else {
        // Pages already prepared are reused, so the file matches what the preview shows; the
        // report is prepared here only when it has no pages yet.
        if (AktifRapor()->prepared().pageCount() == 0) AktifRapor()->PrepareReport(true);
        report::ExportOptions o;
        o.title = RaporAdi;
        switch (aSayfaAraligi->currentIndex()) {
        case 1:
            // The preview counts pages from 0 and the range from 1, so index 2 gives "3"; the
            // lower bound of 1 covers a negative index.
            o.pageRange = QString::number(std::max(1, fPreview->pageIndex() + 1));
            break;
        case 2:
            o.pageRange = aSayfaAraligiNumaralar->text().trimmed();
            break;
        default:
            break;
        }
        const report::PreparedReport& hazir = AktifRapor()->prepared();
        if (uzanti == QLatin1String(".pdf")) {
            report::PdfOptions p;
            p.Title = RaporAdi;
            QList<int> sayfalar;
            // A range that cannot be parsed leaves yazildi false and its reason in hata, so the
            // common failure message below reports it.
            if (report::parsePageRange(o.pageRange, hazir.pageCount(), &sayfalar, &hata)) {
                p.Pages = sayfalar;
                yazildi = report::PdfExport::exportToFile(hazir, DosyaAdi, p, &hata);
            }
            if (yazildi) dosyalar.append(DosyaAdi);
        } else if (uzanti == QLatin1String(".jpg")) {
            const QFileInfo info(DosyaAdi);
            // A JPEG export can produce several files. Numbered pictures from an earlier, longer
            // export of the same name are removed first, so old pages do not mix with the new
            // ones: for "Fatura.jpg" the pattern is "Fatura.*.jpg".
            for (const QString& eski : DosyalariListele(info.absolutePath() + QLatin1Char('/') +
                                                        info.completeBaseName() + QStringLiteral(".*.jpg")))
                QFile::remove(info.absolutePath() + QLatin1Char('/') + eski);
            // The exporter fills dosyalar with the names it wrote, whereas the single-file formats
            // add DosyaAdi themselves.
            yazildi = report::exportJpeg(hazir, DosyaAdi, o, &hata, &dosyalar);
        } else if (uzanti == QLatin1String(".xls") || uzanti == QLatin1String(".rtf") ||
                   uzanti == QLatin1String(".html") || uzanti == QLatin1String(".xml") ||
                   uzanti == QLatin1String(".csv")) {
            yazildi = report::exportByExtension(hazir, DosyaAdi, o, &hata);
            if (yazildi) dosyalar.append(DosyaAdi);
        } else {
            return false; // not one of the seven kinds: nothing written, nothing said
        }
    }
    if (!yazildi) {
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Doküman kaydedilemedi. %1").arg(hata)), QStringLiteral("DİKKAT !"),
            mrDikkat1, TMesajDugmeleri{dgTamam}, dgTamam, nullptr);
        return false;
    }
    // Filled only on success; after a false return the caller's list is unchanged. When several
    // files were written, only the first is opened.
    if (Yazilanlar) *Yazilanlar = dosyalar;
    if (Ac && !dosyalar.isEmpty() && QFileInfo::exists(dosyalar.first()))
        QDesktopServices::openUrl(QUrl::fromLocalFile(dosyalar.first()));
    return true;
}

bool TBaskiOnIzleme::DosyaKaydet(const QString& DosyaAdi) {
    // A box with no selection has index -1, which the clamp turns into 0, the PDF row.
    const int tur = std::clamp(aExport->currentIndex(), 0, int(AktarmaTurleri().size()) - 1);
    const TAktarmaTuru& t = AktarmaTurleri()[tur];
    QString dosya = DosyaAdi;
    if (dosya.isEmpty()) {
        const QStringList filtreler = KayitFiltresi().split(QStringLiteral(";;"));
        // FiltreNo counts from 1 and the list from 0: Word's 5 picks entry 4, so the dialog opens
        // on the format chosen in the preview.
        QString secilen = filtreler.value(t.FiltreNo - 1);
        dosya = QFileDialog::getSaveFileName(this, QStringLiteral("Dokümanı Kaydet"), KayitYolu(RaporAdi),
                                             KayitFiltresi(), &secilen);
        if (dosya.isEmpty()) return false;
        KayitKlasorunuHatirla(dosya);
        // The filter picked in the dialog overrides the preview's choice. Its position plus 1 is
        // matched to FiltreNo, so "a.csv" saved under the PDF filter becomes "a.csv.pdf"; an
        // unknown filter gives 0, which matches no row and leaves the name alone.
        const qsizetype i = filtreler.indexOf(secilen);
        for (const TAktarmaTuru& x : AktarmaTurleri())
            if (x.FiltreNo == i + 1) dosya = UzantiEkle(dosya, x.Uzanti);
        return DisaAktar(dosya, true);
    }
    // A name given by the caller skips the dialog, takes the extension of the preview's format and
    // is not opened afterwards.
    return DisaAktar(UzantiEkle(dosya, t.Uzanti), false);
}

bool TBaskiOnIzleme::EPostaGonder() {
    const int tur = std::clamp(aExport->currentIndex(), 0, int(AktarmaTurleri().size()) - 1);
    QString klasor;
    try {
        klasor = os::privateTempFolder();
    } catch (const std::exception& e) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(QString::fromUtf8(e.what())),
                                                QStringLiteral("DİKKAT !"), mrDikkat1,
                                                TMesajDugmeleri{dgTamam}, dgTanimsiz, nullptr);
        return false;
    }
    // No separator is inserted, so the folder string has to end with one for the file to land
    // inside it.
    const QString dosya = klasor + DosyaAdinaCevir(RaporAdi) + AktarmaTurleri()[tur].Uzanti;
    QStringList ekler;
    // DisaAktar has already told the user about a failed write, so nothing more is shown here.
    if (!DisaAktar(dosya, false, &ekler)) return false;
    ekler.erase(
        std::remove_if(ekler.begin(), ekler.end(), [](const QString& e) { return !QFileInfo::exists(e); }),
        ekler.end());
    TEPosta posta;
    posta.Konu = RaporAdi + QStringLiteral(" - ") + CariUnvani;
    posta.Metin =
        EPostaGovdeSablonu().replace(QStringLiteral("%s"), RaporAdi) + QStringLiteral("\r\n\r\n\r\n") +
        QStringLiteral(
            "NOT : Bu e-posta BELVORAN® Muhasebe Programı tarafından otomatik olarak oluşturulmuştur.");
    posta.Alicilar = SeciliAlicilar();
    posta.Ekler = ekler;
    // Disabled while the send runs so that a second press cannot start another one.
    ePostaGonder->setEnabled(false);
    QString hata;
    const bool gitti = PostaGonderici().Gonder(posta, &hata);
    ePostaGonder->setEnabled(true);
    // The exported copies are the user's document: they do not stay behind in the temporary folder.
    if (PostaGonderici().EklerOkundu() || !gitti) {
        for (const QString& e : ekler)
            QFile::remove(e);
    } else if (QCoreApplication* app = QCoreApplication::instance()) {
        // The list is captured by value and the connection belongs to the application, because
        // this preview may be closed long before the program ends.
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [ekler] {
            for (const QString& e : ekler)
                QFile::remove(e);
        });
    }
    if (!gitti)
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral(
                        "E-Posta gönderilemedi. Kullandığınız mail programını kapatıp tekrar deneyiniz.") +
                    (hata.isEmpty() ? QString() : QStringLiteral("\n") + hata)),
            QStringLiteral("DİKKAT !"), mrDikkat1, TMesajDugmeleri{dgTamam}, dgTanimsiz, nullptr);
    return gitti;
}

} // namespace FrxPreview
