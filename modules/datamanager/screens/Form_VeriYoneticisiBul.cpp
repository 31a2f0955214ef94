#include "modules/datamanager/screens/Form_VeriYoneticisiBul.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Letter case ignored: SQL is written with the Latin i and Turkish text with both, so the four i
// letters count as one; every other letter folds as Unicode folds it. One character stays one, so
// places in the folded text are places in the editor.
QString Katla(const QString& s) {
    QString r = s;
    for (QChar& c : r) {
        if (c == u'I' || c == u'ı' || c == u'İ')
            c = u'i';
        else
            c = c.toCaseFolded();
    }
    return r;
}

enum class Cevap { Evet, Iptal, Gec, Tumu };

Cevap DegistirSor(QWidget* Ust) {
    QMessageBox m(QMessageBox::Question, QStringLiteral("DEĞİŞTİR"),
                  QStringLiteral("Bulunan metin yenisi ile değiştirilsin mi ?"), QMessageBox::NoButton, Ust);
    QPushButton* evet = m.addButton(QStringLiteral("Evet"), QMessageBox::YesRole);
    QPushButton* iptal = m.addButton(QStringLiteral("İptal"), QMessageBox::RejectRole);
    QPushButton* gec = m.addButton(QStringLiteral("Geç"), QMessageBox::NoRole);
    QPushButton* tumu = m.addButton(QStringLiteral("Tümü"), QMessageBox::YesRole);
    m.setDefaultButton(evet);
    m.setEscapeButton(iptal);
    m.exec();
    if (m.clickedButton() == evet) return Cevap::Evet;
    if (m.clickedButton() == gec) return Cevap::Gec;
    if (m.clickedButton() == tumu) return Cevap::Tumu;
    return Cevap::Iptal;
}

} // namespace

TBulDegistirPaneli::TBulDegistirPaneli(QPlainTextEdit* Editor, QWidget* parent)
    : QGroupBox(parent), fEditor(Editor) {
    setObjectName(QStringLiteral("BulPaneli"));
    auto* duzen = new QGridLayout(this);
    fAranan = new QLineEdit;
    fAranan->setObjectName(QStringLiteral("edAranan"));
    fYeni = new QLineEdit;
    fYeni->setObjectName(QStringLiteral("edYeniMetin"));
    fBulDugmesi = new QPushButton(QStringLiteral("Bul"));
    fBulDugmesi->setObjectName(QStringLiteral("btnBul"));
    fDegistirDugmesi = new QPushButton(QStringLiteral("Değiştir"));
    fDegistirDugmesi->setObjectName(QStringLiteral("btnDegistir"));
    auto* kapat = new QToolButton;
    kapat->setObjectName(QStringLiteral("btnBulKapat"));
    kapat->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    kapat->setAutoRaise(true);
    duzen->addWidget(fAranan, 0, 0);
    duzen->addWidget(fBulDugmesi, 0, 1);
    duzen->addWidget(kapat, 0, 2, Qt::AlignRight | Qt::AlignTop);
    duzen->addWidget(fYeni, 1, 0);
    duzen->addWidget(fDegistirDugmesi, 1, 1);
    auto* secenekler = new QHBoxLayout;
    fSecimde = new QCheckBox(QStringLiteral("Seçim İçinde Ara"));
    fBirebir = new QCheckBox(QStringLiteral("Birebir Eşleşenler"));
    fBastan = new QCheckBox(QStringLiteral("Baştan Başla"));
    fGeriye = new QCheckBox(QStringLiteral("Geriye Doğru"));
    for (QCheckBox* k : {fSecimde, fBirebir, fBastan, fGeriye})
        secenekler->addWidget(k);
    secenekler->addStretch();
    duzen->addLayout(secenekler, 2, 0, 1, 3);
    duzen->setColumnStretch(0, 1);

    connect(fBulDugmesi, &QPushButton::clicked, this, [this] { Bul(); });
    connect(fDegistirDugmesi, &QPushButton::clicked, this, [this] { Degistir(); });
    connect(fAranan, &QLineEdit::returnPressed, this, [this] { Bul(); });
    connect(fYeni, &QLineEdit::returnPressed, this, [this] {
        if (fYeni->isEnabled()) Degistir();
    });
    connect(kapat, &QToolButton::clicked, this, [this] {
        hide();
        fEditor->setFocus();
    });
    for (QWidget* w : std::initializer_list<QWidget*>{fAranan, fYeni, fSecimde, fBirebir, fBastan, fGeriye,
                                                      fBulDugmesi, fDegistirDugmesi})
        w->installEventFilter(this);
    hide();
}

bool TBulDegistirPaneli::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        hide();
        fEditor->setFocus();
        return true;
    }
    return QGroupBox::eventFilter(o, e);
}

void TBulDegistirPaneli::Goster(bool DegistirIle) {
    setTitle(DegistirIle ? QStringLiteral("Bul / Değiştir") : QStringLiteral("Bul"));
    fYeni->setEnabled(DegistirIle);
    fDegistirDugmesi->setEnabled(DegistirIle);
    show();
    fAranan->setFocus();
    fAranan->selectAll();
}

TBulDegistirPaneli::Alan TBulDegistirPaneli::AramaAlani() {
    const QTextCursor c = fEditor->textCursor();
    const bool bastan = fBastan->isChecked();
    if (fSecimde->isChecked() && c.hasSelection()) {
        const bool devam = !bastan && !fKapsam.isNull() && fKapsam.hasSelection() && !fSonBulunan.isNull() &&
                           fSonBulunan.selectionStart() == c.selectionStart() &&
                           fSonBulunan.selectionEnd() == c.selectionEnd();
        if (!devam) {
            fKapsam = c;
            return {c.selectionStart(), c.selectionEnd()};
        }
        Alan a{fKapsam.selectionStart(), fKapsam.selectionEnd()};
        if (fGeriye->isChecked())
            a.Son = c.selectionStart();
        else
            a.Bas = c.selectionEnd();
        return a;
    }
    fKapsam = QTextCursor();
    Alan a{0, fEditor->document()->characterCount() - 1};
    // From the caret, past the selection: a selected match is not found again.
    if (!bastan) {
        if (fGeriye->isChecked())
            a.Son = c.selectionStart();
        else
            a.Bas = c.selectionEnd();
    }
    return a;
}

int TBulDegistirPaneli::Eslesme(const QString& Metin, const QString& Aranan, const Alan& a) const {
    const int n = int(Aranan.size());
    if (n == 0 || a.Son - a.Bas < n) return -1;
    if (fGeriye->isChecked()) {
        const int yer = int(Metin.lastIndexOf(Aranan, a.Son - n));
        return yer >= a.Bas ? yer : -1;
    }
    const int yer = int(Metin.indexOf(Aranan, a.Bas));
    return yer >= 0 && yer + n <= a.Son ? yer : -1;
}

void TBulDegistirPaneli::Sec(int Yer, int Uzunluk) {
    QTextCursor c(fEditor->document());
    // Backwards the caret stays at the front of the match, so the next search goes on before it.
    const bool geriye = fGeriye->isChecked();
    c.setPosition(geriye ? Yer + Uzunluk : Yer);
    c.setPosition(geriye ? Yer : Yer + Uzunluk, QTextCursor::KeepAnchor);
    fEditor->setTextCursor(c);
    fEditor->ensureCursorVisible();
    fSonBulunan = c;
}

bool TBulDegistirPaneli::Bul() {
    const QString aranan = fAranan->text();
    if (aranan.isEmpty()) return false;
    const Alan a = AramaAlani();
    fBastan->setChecked(false);
    const bool birebir = fBirebir->isChecked();
    const QString metin = fEditor->toPlainText();
    const int yer = Eslesme(birebir ? metin : Katla(metin), birebir ? aranan : Katla(aranan), a);
    if (yer < 0) {
        QApplication::beep();
        return false;
    }
    Sec(yer, int(aranan.size()));
    return true;
}

int TBulDegistirPaneli::Degistir() {
    const QString aranan = fAranan->text();
    if (aranan.isEmpty()) return 0;
    Alan a = AramaAlani();
    fBastan->setChecked(false);
    const bool birebir = fBirebir->isChecked();
    const bool geriye = fGeriye->isChecked();
    const QString yeni = fYeni->text();
    const QString bul = birebir ? aranan : Katla(aranan);
    const QString yeniBicim = birebir ? yeni : Katla(yeni);
    const int n = int(aranan.size());
    // The text the search runs on, kept in step with the editor as matches are replaced.
    QString metin = fEditor->toPlainText();
    if (!birebir) metin = Katla(metin);
    int sayi = 0;
    bool hepsi = false, bulundu = false;
    QTextCursor toplu(fEditor->document()); // "Tümü": the rest as one step of the undo list
    for (;;) {
        const int yer = Eslesme(metin, bul, a);
        if (yer < 0) break;
        bulundu = true;
        Cevap c = Cevap::Evet;
        if (!hepsi) {
            Sec(yer, n);
            c = DegistirSor(this);
            if (c == Cevap::Iptal) break;
            if (c == Cevap::Tumu) {
                hepsi = true;
                toplu.beginEditBlock();
            }
        }
        if (c == Cevap::Gec) {
            if (geriye)
                a.Son = yer;
            else
                a.Bas = yer + n;
            continue;
        }
        toplu.setPosition(yer);
        toplu.setPosition(yer + n, QTextCursor::KeepAnchor);
        toplu.insertText(yeni);
        metin.replace(yer, n, yeniBicim);
        ++sayi;
        if (geriye) {
            a.Son = yer;
        } else {
            a.Bas = yer + int(yeni.size());
            a.Son += int(yeni.size()) - n;
        }
    }
    if (hepsi) toplu.endEditBlock();
    if (!bulundu) QApplication::beep();
    if (sayi > 0) {
        fEditor->setTextCursor(toplu);
        fSonBulunan = QTextCursor();
    }
    return sayi;
}
