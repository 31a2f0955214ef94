#include "modules/cheques/screens/KambiyoKisiGrubu.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace KambiyoEkranlari {

QGroupBox* KisiGrubu(QWidget* Sahip, const QString& Baslik, const TKisiSatirlari& Satirlar,
                     std::array<QLineEdit*, 4>& Editorler) {
    auto* grup = new QGroupBox(Baslik, Sahip);
    auto* form = new QFormLayout(grup);
    for (size_t i = 0; i < Satirlar.size(); ++i) {
        auto* e = new QLineEdit(Sahip);
        e->setObjectName(QLatin1String(Satirlar[i].Ad));
        form->addRow(QString::fromUtf16(Satirlar[i].Baslik), e);
        Editorler[i] = e;
    }
    return grup;
}

} // namespace KambiyoEkranlari
