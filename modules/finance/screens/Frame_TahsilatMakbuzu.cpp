/*
 * Builds the receipt form by giving the base form a field table, binding the expense code's editor
 * and name label to members, and last setting the document kind and captions.
 */
#include "modules/finance/screens/Frame_TahsilatMakbuzu.h"

using G = Dekontlar::TDekontGirdisi;

namespace {
constexpr TDekontAlani kAlanlar[] = {
    KodSatiri("aGiderKodu", u"Gider Hesabı", dlGider, &G::GiderKodu, &G::GiderAdi),
    TutarSatiri("aTutar", u"Tutar"),
};
} // namespace

TTahsilat_Makbuzu::TTahsilat_Makbuzu(QWidget* parent) : TBazIslemGenel(parent) {
    UyeAlanlariniKur(kAlanlar);
    KodAlani("aGiderKodu", aGiderKodu, aGiderAdi);
    UyeAyarla(ikTahsilatMakbuzu, QStringLiteral("TAHSİLAT MAKBUZU"), QStringLiteral("Tahsilat Makbuzu"),
              QStringLiteral("Tahsilat Makbuzu"), true, false, false);
}
