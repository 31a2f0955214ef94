#include "core/lib/ui/MURCONSTHata.h"

#include <QApplication>
#include <QMessageBox>

namespace MURCONST {

namespace {

constexpr int idOK = 1;

int duzKutu(const QString& metin, const QString& baslik) {
    QMessageBox kutu(QMessageBox::Critical, baslik, metin, QMessageBox::Ok);
    kutu.setWindowModality(Qt::ApplicationModal);
    kutu.exec();
    return idOK; // a box with only OK answers OK however it is closed
}

THataKutusu& kutu() {
    static THataKutusu k;
    return k;
}

} // namespace

int HataMesaji(const QString& Metin) {
    const QString baslik = QStringLiteral("HATA !");
    if (kutu()) return kutu()(Metin, baslik);
    return duzKutu(Metin, baslik);
}

void HataKutusuAyarla(THataKutusu Kutu) {
    kutu() = std::move(Kutu);
}

} // namespace MURCONST
