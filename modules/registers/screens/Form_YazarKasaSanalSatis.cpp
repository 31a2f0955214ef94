/*
 * Sells by barcode through the shared register connection. Enter in the barcode field arrives at
 * the event filter, which runs Okut(); that passes the text to SanalSatis() and then has
 * HafizayiGoster() rebuild the memo from the register's memory. The dialog keeps no copy of that
 * memory, so showing the window also reloads it.
 */
#include "modules/registers/screens/Form_YazarKasaSanalSatis.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/registers/YazarKasaIslemleri.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TYazarKasa_SanalSatis_Sanal::TYazarKasa_SanalSatis_Sanal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("YazarKasa_SanalSatis_Sanal"));
    setWindowTitle(QStringLiteral("Sanal Yazarkasadan Barkodlu Satış"));
    auto* d = new QVBoxLayout(this);
    d->addWidget(new QLabel(QStringLiteral("Hızlı Satış  (Barkod) :"), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("Barkod okutmak için buraya tıklayın.."));
    Edit1->installEventFilter(this);
    d->addWidget(Edit1);
    d->addWidget(new QLabel(QStringLiteral("Yazar Kasa PLU Hafızası :"), this));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    Memo1->setFont(f);
    d->addWidget(Memo1, 1);
    resize(460, 380);
}

void TYazarKasa_SanalSatis_Sanal::HafizayiGoster() {
    Memo1->setPlainText(YazarKasaIslemleri::HafizaSatirlari(YazarKasaIslemleri::Baglanti()).join(u'\n'));
}

void TYazarKasa_SanalSatis_Sanal::Okut() {
    // A barcode that isn't found is reported but doesn't end the method: the field is still
    // emptied and the memo redrawn, so the next scan starts from a blank field.
    if (!YazarKasaIslemleri::SanalSatis(YazarKasaIslemleri::Baglanti(), Edit1->text()))
        Kitaplik::Bildir(QStringLiteral("Yazarkasa Hafızasında Barkod bulunamadı"), QString(),
                         Kitaplik::mrDikkat1);
    Edit1->clear();
    HafizayiGoster();
}

void TYazarKasa_SanalSatis_Sanal::showEvent(QShowEvent* e) {
    HafizayiGoster();
    QDialog::showEvent(e);
}

bool TYazarKasa_SanalSatis_Sanal::eventFilter(QObject* o, QEvent* e) {
    if (o == Edit1 && e->type() == QEvent::FocusIn) Edit1->clear();
    if (o == Edit1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Return is the main key and Enter the keypad one. Returning true ends the event here, so
        // neither the line edit nor the dialog handles the key as well.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Okut();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

TYazarKasa_SanalSatis_Sanal* YazarKasa_SanalSatis_SanalOrnegi() {
    static auto* d = new TYazarKasa_SanalSatis_Sanal;
    return d;
}
