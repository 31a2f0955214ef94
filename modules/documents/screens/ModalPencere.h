#pragma once
// The documents' pop-up windows shown application-modal: the one who opens one waits until it
// hides, as with a dialog, while the window stays a scaled form of the program.
#include "ui/framework/OlcekliForm.h"

class QEventLoop;

class TModalPencere : public TOlcekliForm {
    Q_OBJECT
public:
    using TOlcekliForm::TOlcekliForm;

protected:
    // Shows the window application-modal (the focus to Odak when given) and returns when it hides.
    void ModalCalistir(QWidget* Odak = nullptr);
    void hideEvent(QHideEvent* event) override;

private:
    QEventLoop* fDongu = nullptr;
};
