#include "modules/imports/screens/AktarimKomutlari.h"

#include "core/lib/KitaplikOturum.h"
#include "ui/framework/MurvaExpressIslem.h"

#include <QAction>
#include <QDate>
#include <QFileDialog>
#include <QLineEdit>
#include <QStyle>
#include <QWidget>

namespace AktarimEkranlari {

QAction* Komut(QWidget* Ekran, const char* Ad, const QString& Baslik, const QString& Kisayol,
               const QString& Kategori, std::function<void()> Gerceklestir) {
    auto* islem = new MurvaExpress::TOzelIslem(Ekran);
    islem->setObjectName(QString::fromLatin1(Ad).replace(QLatin1String("act"), QLatin1String("Islem")));
    islem->SetForm(Ekran);
    auto* a = new QAction(Baslik, Ekran);
    a->setObjectName(QString::fromLatin1(Ad));
    a->setProperty("Category", Kategori);
    if (!Kisayol.isEmpty()) a->setShortcut(QKeySequence(Kisayol));
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Ekran->addAction(a);
    islem->SetAksiyon(a);
    islem->OnGerceklestir = std::move(Gerceklestir);
    QObject::connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
    return a;
}

QLineEdit* DosyaAdiEditoru(QWidget* Sahip, const QString& Baslik, const QString& Baslangic,
                           const QString& Suzgec) {
    auto* e = new QLineEdit(Sahip);
    e->setObjectName(QStringLiteral("aDosyaAdi"));
    e->setReadOnly(true);
    QAction* sec =
        e->addAction(Sahip->style()->standardIcon(QStyle::SP_DialogOpenButton), QLineEdit::TrailingPosition);
    QObject::connect(sec, &QAction::triggered, Sahip, [Sahip, e, Baslik, Baslangic, Suzgec] {
        const QString d =
            QFileDialog::getOpenFileName(Sahip, Baslik, Baslangic.isEmpty() ? e->text() : Baslangic, Suzgec);
        if (!d.isEmpty()) e->setText(d);
    });
    return e;
}

fb::Database& Veritabani() {
    return *Kitaplik::Oturum().FirmaVeritabani;
}

int CalismaYili() {
    const int y = Kitaplik::Oturum().FirmaYili.CalismaYili;
    return y > 0 ? y : QDate::currentDate().year();
}

} // namespace AktarimEkranlari
