#include "modules/cheques/screens/KambiyoAlani.h"

#include "ui/framework/VxDateEdit.h"

namespace KambiyoEkranlari {

MurvaExpress::TvxDateEdit* BosTarih(QWidget* Sahip, const char* Ad) {
    auto* e = new MurvaExpress::TvxDateEdit(Sahip);
    e->setObjectName(QLatin1String(Ad));
    e->SetDate(TDateTime());
    return e;
}

} // namespace KambiyoEkranlari
