#pragma once
// The base of the windows with a ribbon (the main window among them): the ribbon on top, the
// window's own work area under it, a status bar at the foot; scaled as every program window.
#include "ui/framework/OlcekliForm.h"

class QStatusBar;
class TdxRibbon;

class TOlcekliRibbonForm : public TOlcekliForm {
    Q_OBJECT
public:
    explicit TOlcekliRibbonForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    TdxRibbon* Ribbon() const { return fRibbon; }
    // The area the window's own controls go into.
    QWidget* IstemciAlani() const { return fIstemci; }
    QStatusBar* DurumCubugu() const { return fDurumCubugu; }

private:
    TdxRibbon* fRibbon;
    QWidget* fIstemci;
    QStatusBar* fDurumCubugu;
};
