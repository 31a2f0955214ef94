#include "modules/imports/screens/AktarimKomutlari.h"

#include "ui/framework/MurvaExpressIslem.h"

#include <QAction>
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

} // namespace AktarimEkranlari
