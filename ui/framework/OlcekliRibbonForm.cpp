/*
 * One margin-free vertical stack fills the window; only the work area has a stretch factor, so it
 * takes the height the ribbon and status bar leave.
 */
#include "ui/framework/OlcekliRibbonForm.h"

#include "platform/ui/Ribbon.h"

#include <QStatusBar>
#include <QVBoxLayout>

TOlcekliRibbonForm::TOlcekliRibbonForm(QWidget* parent, Qt::WindowFlags flags)
    : TOlcekliForm(parent, flags), fRibbon(new TdxRibbon(this)), fIstemci(new QWidget(this)),
      fDurumCubugu(new QStatusBar(this)) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(fRibbon);
    l->addWidget(fIstemci, 1);
    l->addWidget(fDurumCubugu);
}
