#include "core/lib/KitaplikYardimcilari.h"

#include "core/lib/Donusumler.h"
#include "platform/types/Currency.h"
#include "platform/types/Exception.h"
#include "platform/types/FormatFloat.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QUrl>

namespace Kitaplik {

namespace {
const QString IlAyiraclari = QStringLiteral("/,;:-*=!?_\\+|.&%(){}$#<>");
}

TIlIlce IlIlceAyir(const QString& Metin) {
    const QStringList p = Donusumler::MetniParcala(Metin, IlAyiraclari, true);
    TIlIlce r;
    if (p.size() >= 2) {
        r.Ilce = p[0].trimmed();
        r.Il = p[1].trimmed();
    } else if (p.size() == 1) {
        r.Il = p[0].trimmed();
    }
    return r;
}

static QStringList AdParcalari(const QString& AdSoyad) {
    return Donusumler::MetniParcala(AdSoyad, IlAyiraclari + u' ', true);
}

QString AdiAl(const QString& AdSoyad) {
    QStringList p = AdParcalari(AdSoyad);
    if (!p.isEmpty()) p.removeLast();
    return p.join(u' ');
}

QString SoyadiAl(const QString& AdSoyad) {
    const QStringList p = AdParcalari(AdSoyad);
    return p.isEmpty() ? QString() : p.last();
}

TDateTime TarihiYilaTasi(int Yil, TDateTime Tarih) {
    int y, m, d;
    DateTimeUtils::DecodeDate(Tarih, y, m, d);
    if (m == 2) d = std::min(d, Donusumler::AyinGunSayisi(2, Yil));
    return DateTimeUtils::EncodeDate(Yil, m, d);
}

bool DosyaAc(const QString& Dosya, const QString& Parametreler, const QString& Klasor) {
    if (!Parametreler.isEmpty())
        return QProcess::startDetached(Dosya, QProcess::splitCommand(Parametreler), Klasor);
    const QUrl url = QFileInfo::exists(Dosya) ? QUrl::fromLocalFile(Dosya) : QUrl::fromUserInput(Dosya);
    return QDesktopServices::openUrl(url);
}

TDosyaBoyutlari DosyaBoyutuMetni(const QString& DosyaAdi) {
    QFile f(DosyaAdi);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("\"%1\" dosyası açılamadı: %2").arg(DosyaAdi, f.errorString()));
    const int64_t boyut = f.size();
    f.close();
    auto metin = [](Currency c) { return SysUtils::FormatFloat(QStringLiteral("0.####"), c.toDouble()); };
    const Currency kb = Currency(boyut) / Currency(1024);
    const Currency mb = kb / Currency(1024);
    const Currency gb = mb / Currency(1024);
    return {QString::number(boyut), metin(kb), metin(mb), metin(gb)};
}

QStringList DosyaListesi(const QString& YolMaske) {
    const QFileInfo fi(YolMaske);
    QDir d = fi.dir();
    QStringList l;
    for (const QString& ad : d.entryList(
             {fi.fileName()}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
             QDir::Name))
        if (!ad.startsWith(u'.')) l << ad;
    return l;
}

void XsltSablonuOku(const QString& Klasor, bool UzerineYaz, bool EArsiv) {
    const QString yol = QDir(Klasor).filePath(EArsiv ? QStringLiteral("general_earsiv.xslt")
                                                     : QStringLiteral("general.xslt"));
    if (!UzerineYaz && QFileInfo::exists(yol)) return;
    QSaveFile f(yol);
    const QByteArray veri = XsltSablonu(EArsiv);
    if (!f.open(QIODevice::WriteOnly) || f.write(veri) != veri.size() || !f.commit())
        throw Exception(QStringLiteral("\"%1\" dosyası yazılamadı: %2").arg(yol, f.errorString()));
}

} // namespace Kitaplik
