/*
 * Builds a single modal dialog, fills it anew for each message and returns the button that ended
 * it. MesajPenceresi turns the message into text, settles the default button and calls Execute on
 * the shared dialog from MesajFormu. Execute stores the button set and the default in members
 * before exec(), because showing the dialog runs FormShow, which reads them to place the focus. A
 * click, Escape or Enter ends in Bas, which records the answer in mfBasilanDugme and closes the
 * dialog. The kDugmeler table drives both the creation of the buttons and their visibility for
 * each message.
 */
#include "ui/framework/Form_ExpressMesaj.h"

#include "ui/framework/RtfOkuyucu.h"

#include "core/lib/Donusumler.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QPointer<TMesajFormu_Sanal> gMesajFormu;

// One row per button: the answer it stands for, which is also its slot in fDugmeler, then the
// caption and the object name.
struct TDugmeTanimi {
    TMesajDugmesi Deger;
    const char16_t* Baslik;
    const char* Ad;
};

// The button column, top to bottom.
constexpr TDugmeTanimi kDugmeler[] = {
    {dgTamam, u"&Tamam", "Tamam"},    {dgEvet, u"&Evet", "Evet"},    {dgTumu, u"Tü&münü", "Tumu"},
    {dgHayir, u"&Hayır", "Hayir"},    {dgIptal, u"&İptal", "Iptal"}, {dgYardim, u"&Yardım", "Yardim"},
    {dgTekrar, u"Tek&rar", "Tekrar"}, {dgGec, u"&Atla", "Gec"},
};

// Which button takes the focus when the caller names none.
constexpr TMesajDugmesi kOdakSirasi[] = {dgTamam, dgEvet,  dgTumu,   dgTekrar,
                                         dgGec,   dgHayir, dgYardim, dgIptal};

// One of the eleven 64 × 64 pictures: a coloured disc with the kind's sign.
QPixmap Resim(TMesajResmi r) {
    struct T {
        QColor Renk;
        const char* Isaret;
    };
    // The rows are found by the number of the picture kind, so their order must follow
    // TMesajResmi. Numbers outside 0 to 10 are clamped to the first or last row.
    static const T tablo[] = {
        {QColor(40, 150, 60), "✓"},  {QColor(30, 120, 170), "✓"}, {QColor(230, 170, 0), "!"},
        {QColor(240, 120, 0), "!"},  {QColor(200, 30, 30), "⚠"},  {QColor(40, 100, 200), "?"},
        {QColor(200, 160, 0), "★"},  {QColor(180, 60, 40), "✗"},  {QColor(90, 90, 90), "…"},
        {QColor(50, 130, 130), "⇄"}, {QColor(190, 0, 0), "×"},
    };
    const T& t = tablo[std::clamp(int(r), 0, 10)];
    QPixmap p(64, 64);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(t.Renk);
    g.setPen(Qt::NoPen);
    g.drawEllipse(QRectF(4, 4, 56, 56));
    QFont f = g.font();
    f.setPixelSize(34);
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, QString::fromUtf8(t.Isaret));
    return p;
}

// "Dikkat" in any case of the letters a to z, with either capital I, takes " !".
QString PencereBasligi(const QString& Baslik) {
    // Only A to Z are lowered, so "DİKKAT" becomes "dİkkat" and "DIKKAT" becomes "dikkat"; both
    // match and keep their original spelling before the " !".
    QString k = Baslik;
    for (QChar& c : k)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    if (k == QStringLiteral("dİkkat") || k == QStringLiteral("dikkat")) return Baslik + QStringLiteral(" !");
    return Baslik;
}

} // namespace

TMesajFormu_Sanal::TMesajFormu_Sanal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MesajFormu"));
    setWindowTitle(QStringLiteral("MESAJ BAŞLIĞI"));
    // Customised hints with a title but no close button: the user is meant to answer through a
    // button or a key.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFocusPolicy(Qt::StrongFocus); // holds the focus itself when no button may take it

    fResim = new QLabel(this);
    fResim->setFixedSize(64, 64);
    fResim->setAlignment(Qt::AlignCenter);
    fMetin = new QLabel(this);
    fMetin->setObjectName(QStringLiteral("Metin"));
    fMetin->setWordWrap(true);
    fMetin->setMinimumWidth(240);
    fMetin->setMaximumWidth(400);
    fMetin->setMinimumHeight(36);
    fMesajKutusu = new QTextEdit(this);
    fMesajKutusu->setObjectName(QStringLiteral("MesajKutusu"));
    fMesajKutusu->setReadOnly(true);
    // The detail box may not take the focus, otherwise Enter and Escape would reach it instead of
    // the buttons and the dialog.
    fMesajKutusu->setFocusPolicy(Qt::NoFocus);
    fMesajKutusu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fMesajKutusu->setMinimumWidth(250);
    fMesajKutusu->setMaximumWidth(350);
    fMesajKutusu->setMaximumHeight(550);
    fMesajKutusu->setFont(QFont(QStringLiteral("Tahoma"), 8));
    fMesajKutusu->hide();

    auto* ust = new QHBoxLayout;
    ust->addWidget(fResim, 0, Qt::AlignTop);
    ust->addWidget(fMetin, 1);
    auto* sol = new QVBoxLayout;
    sol->addLayout(ust);
    sol->addWidget(fMesajKutusu);
    sol->addStretch();

    auto* sag = new QVBoxLayout;
    sag->setSpacing(8);
    // The eight buttons are created once, hidden, and stored by answer value. They fill eight of
    // the nine slots, so one stays null and loops over fDugmeler must test for it.
    for (const TDugmeTanimi& t : kDugmeler) {
        auto* b = new QPushButton(QString::fromUtf16(t.Baslik), this);
        b->setObjectName(QString::fromLatin1(t.Ad));
        b->setFixedSize(81, 33);
        b->setAutoDefault(false); // Enter answers with the focused button only
        b->hide();
        const TMesajDugmesi d = t.Deger;
        connect(b, &QPushButton::clicked, this, [this, d] { Bas(d); });
        fDugmeler[size_t(d)] = b;
        sag->addWidget(b);
    }
    sag->addStretch();

    auto* kok = new QHBoxLayout(this);
    kok->addLayout(sol, 1);
    kok->addLayout(sag);
    // The dialog follows its layout's size, so it shrinks or grows as the next message hides or
    // shows buttons and the detail box.
    kok->setSizeConstraint(QLayout::SetFixedSize);
}

TMesajFormu_Sanal::~TMesajFormu_Sanal() = default;

QPushButton* TMesajFormu_Sanal::Dugme(TMesajDugmesi d) const {
    // The range test protects the array index below; values outside it give nullptr.
    if (d <= dgTanimsiz || d > dgTumu) return nullptr;
    return fDugmeler[size_t(d)];
}

TMesajDugmesi TMesajFormu_Sanal::Execute(const QString& MesajMetni, const QString& Baslik, TMesajResmi Resim_,
                                         const TMesajDugmeleri& Dugme_, TMesajDugmesi AktifDugme,
                                         const QStringList* MesajDetayi) {
    // The dialog is reused, so the answer and the detail of the previous message are cleared
    // first.
    mfBasilanDugme = dgTanimsiz;
    fMesajKutusu->hide();
    fMesajKutusu->clear();
    fResim->setPixmap(Resim(Resim_));
    setWindowTitle(PencereBasligi(Baslik));
    fMetin->setText(MesajMetni);
    if (MesajDetayi) {
        // The detail may come as RTF (the program's own rich texts); plain text stays plain.
        Rtf::BelgeyeYukle(fMesajKutusu->document(), MesajDetayi->join(QLatin1Char('\n')));
        fMesajKutusu->show();
    }
    for (const TDugmeTanimi& t : kDugmeler)
        fDugmeler[size_t(t.Deger)]->setVisible(Dugme_.contains(t.Deger));
    mfDugmeler = Dugme_;
    mfResimler = Resim_;
    mfAktifDugme = AktifDugme;
    // Blocks until the dialog closes. Each button closes it through accept(), so the result code
    // of exec() cannot tell them apart and the answer is read from mfBasilanDugme.
    exec();
    return mfBasilanDugme;
}

// The base call comes first: a button's isVisible() is true only once the dialog itself is
// visible, and FormShow depends on that.
void TMesajFormu_Sanal::setVisible(bool visible) {
    QDialog::setVisible(visible);
    if (visible) FormShow();
}

void TMesajFormu_Sanal::FormShow() {
    QPushButton* odak = nullptr;
    // A named default is taken as it is, with no fallback to kOdakSirasi when that button is not
    // shown. Without a name the first match wins: Evet with İptal focuses Evet.
    if (mfAktifDugme != dgTanimsiz) {
        odak = Dugme(mfAktifDugme);
    } else {
        for (TMesajDugmesi d : kOdakSirasi)
            if (mfDugmeler.contains(d)) {
                odak = Dugme(d);
                break;
            }
    }
    // A hidden button is skipped silently: then no button has the focus.
    if (odak && odak->isVisible() && odak->isEnabled())
        odak->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
    raise();
    activateWindow();
}

// Builds only the path and does not check that the file exists. A folder "D:/Ses" and mrSoru give
// "D:/Ses/Soru.Wav"; an empty folder gives the bare file name.
QString TMesajFormu_Sanal::SesDosyasi(TMesajResmi r) const {
    QString dosya;
    switch (r) {
    case mrSoru:
        dosya = QStringLiteral("Soru.Wav");
        break;
    case mrDikkat1:
    case mrDikkat2:
    case mrTehlike:
        dosya = QStringLiteral("Ikaz.Wav");
        break;
    case mrTamam1:
    case mrTamam2:
        dosya = QStringLiteral("Tamam.Wav");
        break;
    case mrYildiz:
    case mrProblem:
        dosya = QStringLiteral("Problem.Wav");
        break;
    default:
        return {};
    }
    QString klasor = SesKlasoru.trimmed();
    if (!klasor.isEmpty() && !klasor.endsWith(QLatin1Char('/')) && !klasor.endsWith(QLatin1Char('\\')))
        klasor += QLatin1Char('/');
    return klasor + dosya;
}

void TMesajFormu_Sanal::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    // Escape answers İptal, else Hayır, else a lone Tamam. With Evet and Tümü alone it does
    // nothing; it is not passed to QDialog, which would close the dialog without an answer.
    case Qt::Key_Escape: {
        event->accept();
        auto gorunur = [this](TMesajDugmesi d) { return mfDugmeler.contains(d) && Dugme(d)->isVisible(); };
        if (gorunur(dgIptal))
            Bas(dgIptal);
        else if (gorunur(dgHayir))
            Bas(dgHayir);
        else if (mfDugmeler == TMesajDugmeleri{dgTamam} && gorunur(dgTamam))
            Bas(dgTamam);
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        // When the dialog itself holds the focus, no button matches and Enter has no effect.
        for (QPushButton* b : fDugmeler)
            if (b && b->hasFocus()) {
                b->click();
                break;
            }
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TMesajFormu_Sanal::Bas(TMesajDugmesi d) {
    // The answer is stored before accept() lets Execute return it.
    mfBasilanDugme = d;
    accept();
}

TMesajFormu_Sanal* MesajFormu() {
    // The guarded pointer turns null when the dialog is destroyed, so a later call makes a new
    // one.
    if (!gMesajFormu) {
        // Owned by the application: freed when the program ends.
        gMesajFormu = new TMesajFormu_Sanal;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, gMesajFormu.data(), &QObject::deleteLater);
    }
    return gMesajFormu;
}

TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik, TMesajResmi Resim,
                             const TMesajDugmeleri& Dugmeler, TMesajDugmesi AktifDugme,
                             const QStringList* MesajDetayi) {
    const QString metin = Donusumler::VarMetin(Mesaj);
    TMesajDugmesi varsayilan = AktifDugme;
    // A default named by the caller is kept. Otherwise Hayır is preferred wherever it is offered,
    // so Evet, Hayır and İptal together focus Hayır, and kOdakSirasi decides only for sets without
    // it.
    if (Dugmeler == TMesajDugmeleri{dgTamam} && varsayilan == dgTanimsiz) varsayilan = dgTamam;
    if (Dugmeler.contains(dgHayir) && varsayilan == dgTanimsiz) varsayilan = dgHayir;
    return MesajFormu()->Execute(metin, Baslik, Resim, Dugmeler, varsayilan, MesajDetayi);
}
