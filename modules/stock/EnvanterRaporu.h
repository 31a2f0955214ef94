#pragma once
// The stock inventory report as data: the costing engine run over the document kinds the user did
// not leave out, and its rows narrowed by the sign of the remaining quantity and by profit or loss.
#include "modules/stock/StokMaliyetHesaplama.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace EnvanterRaporu {

// The document groups the user can leave out, in list order.
enum THaricGrup {
    hgIrsaliyeler,
    hgAlisSatisFaturalari,
    hgAlisIadeFaturalari,
    hgSatisIadeFaturalari,
    hgSairGirisCikis,
    hgUretimFisleri,
    hgAcilisDegerleri,
    hgDepoVirman,
    HaricGrupSayisi
};
const QStringList& HaricGrupMetinleri();
// The kinds of the groups not left out, in group order; empty when every group is left out.
std::vector<int> IslemKodlari(const std::array<bool, HaricGrupSayisi>& Haric);

inline constexpr const char16_t* IslemTuruSecilmediMesaji =
    u"Hiçbir işlem türü seçilmedi. En az bir işlem türü seçiniz.";
inline constexpr const char16_t* IslemTuruSecilmediBasligi = u"İŞLEM TÜRÜ SEÇİLMEDİ";

// Which rows stay; nothing checked in a list keeps every row of it.
struct TListeSecenekleri {
    bool EksiBakiyeliler = false, ArtiBakiyeliler = false, Sifirlananlar = false, IslemGormemisler = false;
    bool KarEdilenler = false, ZararEdilenler = false;
};

// The rows of the costing that the options keep, in their order.
std::vector<Envanter::TStokMaliyetSatiri> Suz(const std::vector<Envanter::TStokMaliyetSatiri>& Satirlar,
                                              const TListeSecenekleri& Secenekler);

// The screen's stock-kind list ("Tümü" then the kinds) and the kind's text of a row.
const QStringList& StokTipiMetinleri();
QString StokTipiMetni(const QString& StokTipi);

} // namespace EnvanterRaporu
