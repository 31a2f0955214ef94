/*
 * Shows an error text through the program's message box when one is installed and through a plain
 * Qt box otherwise; both ways return 1.
 */
#include "core/lib/ui/MURCONSTHata.h"
#include "core/lib/KitaplikEkranArayuzu.h"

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

} // namespace

int HataMesaji(const QString& Metin) {
    const QString baslik = QStringLiteral("HATA !");
    // EkranArayuzu() is asked for only once it is installed; its answer is dropped, as the one
    // button leaves no choice.
    if (Kitaplik::EkranArayuzuKurulu()) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Metin), baslik, Kitaplik::mrHata, {Kitaplik::dgTamam},
                                                Kitaplik::dgTamam, nullptr);
        return idOK;
    }
    return duzKutu(Metin, baslik);
}

} // namespace MURCONST
