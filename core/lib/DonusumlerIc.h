#pragma once
// Shared code of the conversion units' copies; not for other callers.
#include <QString>
#include <QStringList>

namespace DonusumlerIc {

// The walk of the MetniParcala copies: sonBosEklenir keeps an empty last part under the
// skip-empty rule; ayiraciTut ends each part with its separator.
QStringList metniParcala(const QString& s, const QString& ayiraclar, bool boslariAtla, bool sonBosEklenir,
                         bool ayiraciTut);

} // namespace DonusumlerIc
