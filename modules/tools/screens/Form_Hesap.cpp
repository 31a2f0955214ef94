#include "modules/tools/screens/Form_Hesap.h"

#include "core/lib/KitaplikEkranArayuzu.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

THesapMak_Sanal::THesapMak_Sanal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("THesapMak_Sanal"));
    setWindowTitle(QStringLiteral("HESAP MAKİNESİ"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* ana = new QVBoxLayout(this);
    fHafiza = new QLabel;
    fHafiza->setObjectName(QStringLiteral("lblHafiza"));
    fHafiza->setAlignment(Qt::AlignRight);
    fHafiza->setStyleSheet(QStringLiteral("color: grey"));
    fHata = new QLabel(QStringLiteral("Hata"));
    fHata->setObjectName(QStringLiteral("lblHata"));
    fHata->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    fEkran = new QLabel;
    fEkran->setObjectName(QStringLiteral("lblEkran"));
    fEkran->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = fEkran->font();
    f.setPointSize(f.pointSize() * 2);
    fEkran->setFont(f);
    ana->addWidget(fHafiza);
    ana->addWidget(fHata);
    ana->addWidget(fEkran);
    auto* izgara = new QGridLayout;
    ana->addLayout(izgara);
    struct Dugme {
        const char* Metin;
        int Numara, Satir, Sutun;
    };
    const Dugme dugmeler[] = {
        {"MC", 24, 0, 0}, {"MR", 22, 0, 1}, {"M+", 23, 0, 2}, {"M-", 25, 0, 3}, {"<-", 29, 0, 4},
        {"7", 7, 1, 0},   {"8", 8, 1, 1},   {"9", 9, 1, 2},   {"÷", 13, 1, 3},  {"C", 54, 1, 4},
        {"4", 4, 2, 0},   {"5", 5, 2, 1},   {"6", 6, 2, 2},   {"×", 12, 2, 3},  {"AC", 20, 2, 4},
        {"1", 1, 3, 0},   {"2", 2, 3, 1},   {"3", 3, 3, 2},   {"-", 14, 3, 3},  {"√", 17, 3, 4},
        {"0", 0, 4, 0},   {"00", 10, 4, 1}, {".", 11, 4, 2},  {"+", 15, 4, 3},  {"%", 16, 4, 4},
        {"±", 18, 5, 0},  {"=", 19, 5, 1},
    };
    for (const Dugme& d : dugmeler) {
        auto* b = new QPushButton(QString::fromUtf8(d.Metin));
        b->setFocusPolicy(Qt::NoFocus);
        b->setProperty("Tag", d.Numara);
        izgara->addWidget(b, d.Satir, d.Sutun, 1, d.Numara == 19 ? 4 : 1);
        connect(b, &QPushButton::clicked, this, [this, n = d.Numara] { SuperDugme1Click(n); });
    }
    auto* grup = new QGroupBox(QStringLiteral(" Hesaplama Geçmişi "));
    auto* g = new QVBoxLayout(grup);
    fGecmis = new QPlainTextEdit;
    fGecmis->setReadOnly(true);
    fGecmis->setFocusPolicy(Qt::NoFocus);
    g->addWidget(fGecmis);
    ana->addWidget(grup);
    Yenile();
}

void THesapMak_Sanal::Yenile() {
    fEkran->setText(Hesap.EkranMetni());
    fHafiza->setText(Hesap.HafizaMetni());
    fHata->setVisible(Hesap.hata);
    QStringList satirlar = Hesap.Gecmis;
    for (QString& s : satirlar)
        s = s.trimmed();
    fGecmis->setPlainText(satirlar.join(QLatin1Char('\n')));
}

void THesapMak_Sanal::SuperDugme1Click(int Numara) {
    Hesap.Komut(Numara);
    Yenile();
    if (!Hesap.Uyari.isEmpty())
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Hesap.Uyari), QStringLiteral("HESAP MAKİNESİ"),
                                                Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
                                                nullptr);
}

void THesapMak_Sanal::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return QDialog::keyPressEvent(e);
    // The window moves with the arrow keys (Ctrl: one pixel); its bottom may hang 154 pixels
    // below the screen.
    const QRect ekran = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    QPoint p = pos();
    switch (e->key()) {
    case Qt::Key_Up:
        p.ry() -= ctrl ? 1 : 21;
        break;
    case Qt::Key_Down:
        p.ry() += ctrl ? 1 : 21;
        break;
    case Qt::Key_Left:
        p.rx() -= ctrl ? 1 : 20;
        break;
    case Qt::Key_Right:
        p.rx() += ctrl ? 1 : 20;
        break;
    case Qt::Key_Home:
        p.ry() = 0;
        if (ctrl) p.rx() = 0;
        break;
    case Qt::Key_End:
        p.ry() = ekran.bottom() + 154 - height();
        if (ctrl) p.rx() = ekran.right() - width();
        break;
    default: {
        const QString t = e->text();
        int n = e->key() == Qt::Key_Backspace                               ? THesapMakinesi::kSil
                : (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) ? THesapMakinesi::kEsittir
                : t.isEmpty()                                               ? -1
                                                                            : THesapMakinesi::TusKomutu(t[0]);
        if (n >= 0) SuperDugme1Click(n);
        return;
    }
    }
    p.setY(std::clamp(p.y(), 0, std::max(0, ekran.bottom() + 154 - height())));
    p.setX(std::clamp(p.x(), 0, std::max(0, ekran.right() - width())));
    move(p);
}

void THesapMak_Sanal::done(int r) {
    const QString v = Hesap.PanoDegeri();
    if (!v.isEmpty()) QGuiApplication::clipboard()->setText(v);
    QDialog::done(r);
}

THesapMak_Sanal* HesapMak_SanalOrnegi() {
    static QPointer<THesapMak_Sanal> ornek;
    if (!ornek) ornek = new THesapMak_Sanal;
    return ornek;
}
