/*
 * Builds a titled group box with four captioned line editors through the filter band and hands the
 * editors back in the order of the rows given.
 */
#include "modules/cheques/screens/KambiyoKisiGrubu.h"

#include "ui/framework/FiltreBandi.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace KambiyoEkranlari {

namespace {
// Only fills the row template's parameter: no screen object is bound, so Ekle gets nullptr.
struct TKisi {};
} // namespace

QGroupBox* KisiGrubu(QWidget* Sahip, const QString& Baslik, const TKisiSatirlari& Satirlar,
                     std::array<QLineEdit*, 4>& Editorler) {
    auto* grup = new QGroupBox(Baslik, Sahip);
    auto* form = new QFormLayout(grup);
    MurvaExpress::TFiltreBandi bant(Sahip, form);
    // The rows below name their form by this same text, so the two strings must stay equal.
    bant.GrupFormu(QStringLiteral("Kişi"), form);
    for (size_t i = 0; i < Satirlar.size(); ++i)
        Editorler[i] = static_cast<QLineEdit*>(
            bant.Ekle(nullptr, MurvaExpress::TFiltreSatiri<TKisi>{.Grup = u"Kişi",
                                                                  .Baslik = Satirlar[i].Baslik,
                                                                  .Ad = Satirlar[i].Ad,
                                                                  .Degisince = MurvaExpress::fdYok}));
    return grup;
}

} // namespace KambiyoEkranlari
