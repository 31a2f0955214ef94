/*
 * Gives a report screen the action that opens its help video.
 */
#include "modules/accounts/screens/CariRaporCercevesi.h"

#include "modules/common/screens/BazIslem.h"

#include <QAction>
#include <QWidget>

namespace CariRaporEkranlari {

QAction* YardimVideosuEylemi(QWidget* Ekran, const QString& EkranBasligi) {
    auto* a = new QAction(QStringLiteral("Yardım Videosu"), Ekran);
    a->setObjectName(QStringLiteral("actVideo"));
    // The address is worked out at each click, not when the action is created; only the title is
    // captured, by value.
    QObject::connect(a, &QAction::triggered, Ekran, [EkranBasligi] {
        OrtakIslemler::YardimVideosuAdresiniAc(OrtakIslemler::YardimVideosuAdresi(EkranBasligi));
    });
    Ekran->addAction(a);
    return a;
}

} // namespace CariRaporEkranlari
