/*
 * Turns the choices of the inventory report into data and back into text: the groups left out
 * become the list of document kinds to cost, and the costed rows are then narrowed by quantity and
 * by profit. The functions keep no state; the constant lists are built once, and their order
 * carries meaning.
 */
#include "modules/stock/EnvanterRaporu.h"

#include "core/lib/Numaralandirmalar.h"

namespace EnvanterRaporu {

// The texts stand in the order of THaricGrup; a new group needs its place here, in the enum and in
// the table of IslemKodlari.
const QStringList& HaricGrupMetinleri() {
    static const QStringList l = {
        QStringLiteral("İrsaliyeler (Faturasız)"), QStringLiteral("Alış / Satış Faturaları"),
        QStringLiteral("Alış İade Faturaları"),    QStringLiteral("Satış İade Faturaları"),
        QStringLiteral("Sair Giriş/Çıkış"),        QStringLiteral("Üretim Fişleri"),
        QStringLiteral("Açılış Değerleri"),        QStringLiteral("Depo Virman")};
    return l;
}

std::vector<int> IslemKodlari(const std::array<bool, HaricGrupSayisi>& Haric) {
    static const std::vector<int> gruplar[HaricGrupSayisi] = {
        {ikAlisIrsaliyesi, ikSatisIrsaliyesi, ikAlimIadeIrsaliyesi, ikSatisIadeIrsaliyesi},
        {ikAlisFaturasi, ikSatisFaturasi},
        {ikAlisIadeFaturasi},
        {ikSatistanIadeFaturasi},
        {ikSairStokGiris, ikSairStokCikis},
        {ikUretimFisi},
        {ikAcilisDegeri},
        {ikDepoVirman}};
    std::vector<int> r;
    // With everything but the second group left out, the result is the purchase and sales invoice
    // kinds.
    for (int g = 0; g < HaricGrupSayisi; ++g)
        if (!Haric[size_t(g)]) r.insert(r.end(), gruplar[g].begin(), gruplar[g].end());
    return r;
}

std::vector<Envanter::TStokMaliyetSatiri> Suz(const std::vector<Envanter::TStokMaliyetSatiri>& Satirlar,
                                              const TListeSecenekleri& s) {
    // The quantity boxes form one filter and the profit boxes another. Inside a filter the ticked
    // boxes add up; a row must pass both filters.
    const bool miktarSuzgeci =
        s.EksiBakiyeliler || s.ArtiBakiyeliler || s.Sifirlananlar || s.IslemGormemisler;
    const bool karSuzgeci = s.KarEdilenler || s.ZararEdilenler;
    std::vector<Envanter::TStokMaliyetSatiri> r;
    r.reserve(Satirlar.size());
    for (const Envanter::TStokMaliyetSatiri& x : Satirlar) {
        if (miktarSuzgeci) {
            // Quantity in and out decide whether a stock moved, not the remainder: 5 in and 5 out
            // is a zeroed stock, while 0 and 0 is one without movement.
            const bool hareketli = x.GIREN_MIKTAR != Currency() || x.CIKAN_MIKTAR != Currency();
            if (hareketli) {
                if (x.KALAN_MIKTAR < Currency() && !s.EksiBakiyeliler) continue;
                if (x.KALAN_MIKTAR > Currency() && !s.ArtiBakiyeliler) continue;
                if (x.KALAN_MIKTAR == Currency() && !s.Sifirlananlar) continue;
            } else if (!s.IslemGormemisler) {
                continue;
            }
        }
        if (karSuzgeci) {
            // A profit of exactly 0 counts as a loss.
            if (x.KAR_ZARAR > Currency() ? !s.KarEdilenler : !s.ZararEdilenler) continue;
        }
        r.push_back(x);
    }
    return r;
}

const QStringList& StokTipiMetinleri() {
    static const QStringList l = {QStringLiteral("Tümü"),          QStringLiteral("Ticari Mal"),
                                  QStringLiteral("Sabit Kıymet"),  QStringLiteral("Gider"),
                                  QStringLiteral("Hizmet"),        QStringLiteral("Hammadde"),
                                  QStringLiteral("Yardımcı Madde")};
    return l;
}

// The list begins with the entry for all kinds, so kind t stands at t + 1: "0" gives "Ticari Mal"
// and "5" the last entry. A text that is no number, a negative one or "6" comes back as it is.
QString StokTipiMetni(const QString& StokTipi) {
    bool ok = false;
    const int t = StokTipi.toInt(&ok);
    return ok && t >= 0 && t + 1 < StokTipiMetinleri().size() ? StokTipiMetinleri()[t + 1] : StokTipi;
}

} // namespace EnvanterRaporu
