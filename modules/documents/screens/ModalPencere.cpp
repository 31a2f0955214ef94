/*
 * Runs a nested event loop while the window is visible: ModalCalistir blocks in it and hideEvent
 * quits it on hiding.
 */
#include "modules/documents/screens/ModalPencere.h"

#include <QEventLoop>

void TModalPencere::ModalCalistir(QWidget* Odak) {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop dongu;
    fDongu = &dongu;
    show();
    if (Odak) Odak->setFocus();
    dongu.exec();
    fDongu = nullptr;
}

void TModalPencere::hideEvent(QHideEvent* event) {
    TOlcekliForm::hideEvent(event);
    if (fDongu) fDongu->quit();
}
