#include "einvoice/integration/EBelgeNumarasi.h"

#include "core/lib/ProgramAyarlari.h"
#include "einvoice/integration/EFaturaProfili.h"

#include <QRegularExpression>
#include <QUuid>

namespace EBelgeNumarasi {

QString EBelgeSerisi(const QString& faturaProfili) {
    int ayar = AyarEFaturaSerisi;
    if (EFaturaProfili::EArsivInternetProfiliMi(faturaProfili))
        ayar = AyarEArsivInternetSerisi;
    else if (EFaturaProfili::EArsivProfiliMi(faturaProfili))
        ayar = AyarEArsivSerisi;
    Variant deger;
    AyarDegeriOku(uint8_t(ayar), deger);
    return VarToStr(deger);
}

QString EBelgeNoBirlestir(const QString& seri, int yil, const QString& siraNo) {
    return seri + QString::number(yil) + siraNo;
}

QString EBelgeNoUret(const QString& faturaProfili, const QDate& tarih, const QString& siraNo) {
    return EBelgeNoBirlestir(EBelgeSerisi(faturaProfili), tarih.year(), siraNo);
}

QString UUIDUret() {
    const QUuid u = QUuid::createUuid();
    if (u.isNull()) return QString();
    return u.toString(QUuid::WithoutBraces).toLower();
}

QString UUIDBicimle(const QString& uuid) {
    static const QRegularExpression bicim(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    QString s = uuid.trimmed();
    if (s.startsWith(u'{') && s.endsWith(u'}')) s = s.mid(1, s.size() - 2).trimmed();
    s = s.toLower();
    return bicim.match(s).hasMatch() ? s : QString();
}

} // namespace EBelgeNumarasi
