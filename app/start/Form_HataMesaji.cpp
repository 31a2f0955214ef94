/*
 * Turns an exception that escapes an event handler, or the program's termination, into an error
 * dialog whose answer decides how the run goes on. Events pass from notify through
 * KorunarakTeslimEt; a caught error becomes a THataBilgisi, is shown by HataGoster, and the choice
 * is carried out once the dialog is gone. Termination takes a shorter path that ends in abort.
 * HataMesajiKur has to be called once at the start to install the terminate handler.
 */
#include "app/start/Form_HataMesaji.h"

#include "app/start/BaslangicArayuzu.h"

#include "app/start/VersiyonKontrolUnit.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/OrtakIslemler.h"
#include "core/schema/SQLIzleyicisiArayuzu.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QThread>
#include <QVBoxLayout>
#include <cstdlib>
#include <exception>
#include <typeinfo>

// Set when the database server's connection is lost (start window, main window).
extern bool BaglantiKoptu;

namespace Form_HataMesaji {

// Masks the quoted text after the word PASSWORD in any letter case, keeping the word and its
// spacing. A doubled quote belongs to the text, so PASSWORD 'ab''c' becomes PASSWORD '***' with
// nothing of it left behind.
QString SirlariGizle(const QString& Sql) {
    static const QRegularExpression parola(QStringLiteral("(PASSWORD\\s*)'(?:[^']|'')*'"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString r = Sql;
    return r.replace(parola, QStringLiteral("\\1'***'"));
}

QString HataRaporu(const THataBilgisi& Hata) {
    QStringList r;
    // Masked first, then folded onto one line, since simplified() turns line breaks and runs of
    // blanks into single spaces.
    r << QStringLiteral("Son SQL Sorgusu : ") + SirlariGizle(Hata.SonSQL).simplified();
    r << QStringLiteral("Tarih/Saat : ") +
             QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    r << QStringLiteral("Program : Kavlor ") + VersiyonKontrolUnit::ProgramVersiyonu();
    r << QStringLiteral("Hata Sınıfı : ") + Hata.Sinif;
    r << QString() << QStringLiteral("Hata :") << Hata.Mesaj;
    return r.join(u'\n');
}

THataMesaji::THataMesaji(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("THataMesaji"));
    setWindowTitle(QStringLiteral("HATA"));
    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    auto* resim = new QLabel(this);
    resim->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    ust->addWidget(resim, 0, Qt::AlignTop);
    fMesaj = new QLabel(QStringLiteral("Hata :"), this);
    fMesaj->setObjectName(QStringLiteral("lblMesaj"));
    fMesaj->setWordWrap(true);
    fMesaj->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ust->addWidget(fMesaj, 1);
    dikey->addLayout(ust);

    fSayfalar = new QTabWidget(this);
    fSayfalar->setObjectName(QStringLiteral("pcRapor"));
    fRapor = new QPlainTextEdit(this);
    fRapor->setReadOnly(true);
    fRapor->setLineWrapMode(QPlainTextEdit::NoWrap);
    fSayfalar->addTab(fRapor, QStringLiteral("Hata Raporu"));
    fSql = new QTextEdit(this);
    fSql->setReadOnly(true);
    // The editor itself is the tab's page, so RaporuGoster can find the tab's index through this
    // pointer.
    fSqlSayfasi = fSql;
    fSayfalar->addTab(fSql, QStringLiteral("SQL"));
    fSayfalar->setVisible(false);
    dikey->addWidget(fSayfalar, 1);

    auto* alt = new QHBoxLayout;
    fRaporLink = new QPushButton(QStringLiteral("&Raporu Göster"), this);
    fRaporLink->setObjectName(QStringLiteral("lnkRaporuGoster"));
    fRaporLink->setFlat(true);
    fRaporLink->setCursor(Qt::PointingHandCursor);
    fRaporLink->setStyleSheet(
        QStringLiteral("QPushButton{color:palette(link);text-decoration:underline;border:0}"));
    connect(fRaporLink, &QPushButton::clicked, this, &THataMesaji::RaporuGoster);
    alt->addWidget(fRaporLink);
    alt->addStretch();
    const struct {
        const char* Metin;
        THataSecimi Secim;
    } dugmeler[] = {{"&Devam Et", THataSecimi::Devam},
                    {"Sonlandır", THataSecimi::Sonlandir},
                    {"Yeniden Başlat", THataSecimi::YenidenBaslat}};
    for (const auto& d : dugmeler) {
        auto* b = new QPushButton(QString::fromUtf8(d.Metin), this);
        const THataSecimi secim = d.Secim;
        // The choice is captured by value, as the loop's variables are gone when the button is
        // pressed. All three buttons accept the dialog; the answer travels in fSecim, not in the
        // dialog's result.
        connect(b, &QPushButton::clicked, this, [this, secim] {
            fSecim = secim;
            accept();
        });
        if (secim == THataSecimi::Devam) b->setDefault(true);
        alt->addWidget(b);
    }
    dikey->addLayout(alt);
    resize(560, 193);
}

QString THataMesaji::Rapor() const {
    return fRapor->toPlainText();
}

// Brings the window back to its folded state, so that a report opened for an earlier error does
// not stay visible beside the new message. The report's text is built only when it is asked for,
// from the copy kept in fHata.
void THataMesaji::HataAta(const THataBilgisi& Hata) {
    fHata = Hata;
    fMesaj->setText(Hata.Mesaj);
    fSayfalar->setVisible(false);
    fRaporLink->setVisible(true);
    resize(width(), 193);
}

THataSecimi THataMesaji::Show(const THataBilgisi& Hata) {
    HataAta(Hata);
    fSecim = THataSecimi::Devam; // closing the window goes on too
    exec();
    return fSecim;
}

void THataMesaji::RaporuGoster() {
    fRaporLink->setText(QStringLiteral("Lütfen bekleyiniz.."));
    // Painted at once, because the event loop does not run again until this method has returned,
    // and by then the link is hidden.
    fRaporLink->repaint();
    fRapor->setPlainText(HataRaporu(fHata));
    // Compared in capitals, so a message with "Dynamic SQL Error" counts as a database error and
    // opens on the SQL page; other errors open on the report with the SQL tab hidden.
    const bool sqlHatasi = fHata.Mesaj.toUpper().contains(QStringLiteral("SQL ERROR"));
    const int sqlSira = fSayfalar->indexOf(fSqlSayfasi);
    // Hiding the tab instead of removing it keeps its index valid and lets a later error show it
    // again.
    fSayfalar->setTabVisible(sqlSira, sqlHatasi);
    if (sqlHatasi) {
        fSql->setPlainText(SirlariGizle(fHata.SonSQL));
        fSayfalar->setCurrentIndex(sqlSira);
    } else {
        fSayfalar->setCurrentWidget(fRapor);
    }
    fSayfalar->setVisible(true);
    fRaporLink->setVisible(false);
    fRaporLink->setText(QStringLiteral("&Raporu Göster"));
    resize(width(), 500);
    QWidget* ana = BaslangicArayuzu().AnaPencere();
    QRect alan = ana ? ana->frameGeometry() : QRect();
    // A default QRect is invalid, so with no main window the dialog is centred on its screen
    // instead.
    if (!alan.isValid()) {
        QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
        if (ekran) alan = ekran->availableGeometry();
    }
    // Uses the size just set: at 560 by 500 around a centre of (960, 540) the dialog moves to
    // (680, 290).
    if (alan.isValid()) move(alan.center().x() - width() / 2, alan.center().y() - height() / 2);
}

// Rethrows the exception to learn its type. A null pointer, as when terminate was called with no
// exception in flight, skips the throw and gets the general message. The class name is filled only
// for types derived from std::exception and stays empty otherwise.
THataBilgisi YakalananHata(std::exception_ptr e) {
    THataBilgisi h;
    h.SonSQL = Kitaplik::Oturum().SonSQLMetni;
    try {
        if (e) std::rethrow_exception(e);
        h.Mesaj = QStringLiteral("Program beklenmedik biçimde sonlandırıldı.");
    } catch (const std::exception& x) {
        h.Mesaj = QString::fromUtf8(x.what());
        // Through the base reference typeid still names the class that was thrown, in the
        // compiler's own spelling.
        h.Sinif = QString::fromLatin1(typeid(x).name());
    } catch (...) {
        h.Mesaj = QStringLiteral("Bilinmeyen bir hata oluştu.");
    }
    return h;
}

void HataGoster(const THataBilgisi& Hata) {
    THataSecimi secim;
    {
        THataMesaji dlg(nullptr);
        secim = dlg.Show(Hata);
    }
    // The new process is started before this one is asked to leave its event loop. For Devam
    // neither branch applies, and the program simply goes on.
    if (secim == THataSecimi::YenidenBaslat) {
        BaslangicArayuzu().YenidenBaslat();
        BaslangicArayuzu().Sonlandir();
    } else if (secim == THataSecimi::Sonlandir) {
        BaslangicArayuzu().Sonlandir();
    }
}

// Keeps exceptions from passing through Qt's event loop, which is not built to carry them. An
// event whose delivery failed is returned as not handled. The dialog runs an event loop of its
// own, so an error raised while it is open comes through here again.
bool KorunarakTeslimEt(QObject* alici, QEvent* olay, const std::function<bool(QObject*, QEvent*)>& teslim) {
    try {
        return teslim(alici, olay);
    } catch (...) {
        // The lost connection was told and the program is ending: what fails after it follows from it.
        if (BaglantiKoptu) return false;
        HataGoster(YakalananHata(std::current_exception()));
        return false;
    }
}

THataYakalayanUygulama::THataYakalayanUygulama(int& argc, char** argv) : QApplication(argc, argv) {}

bool THataYakalayanUygulama::notify(QObject* alici, QEvent* olay) {
    return KorunarakTeslimEt(alici, olay,
                             [this](QObject* a, QEvent* o) { return QApplication::notify(a, o); });
}

namespace {

// A terminate handler must not return, so it ends in abort whatever was chosen; only a restart
// makes a difference, by starting the new process first.
[[noreturn]] void SonlanmaIsleyicisi() {
    // Shown only where a window can be: on the user-interface thread of a running application.
    if (qApp && QThread::currentThread() == qApp->thread()) {
        const THataBilgisi h = YakalananHata(std::current_exception());
        THataMesaji dlg(nullptr);
        if (dlg.Show(h) == THataSecimi::YenidenBaslat) BaslangicArayuzu().YenidenBaslat();
    }
    std::abort();
}

} // namespace

void HataMesajiKur() {
    // The handler holds for the whole process; on a worker thread it goes to abort without a
    // window.
    std::set_terminate(SonlanmaIsleyicisi);
    OrtakIslemler::SQLIzleyicisiAyarla(&MurvaDB::SonSQLKaydi());
}

} // namespace Form_HataMesaji
