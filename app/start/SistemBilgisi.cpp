/*
 * Gathers facts about the machine as ready-to-show Turkish texts. DosyaOku fetches a file below a
 * given root, Deger picks one "name, separator, value" line out of it, and three functions build
 * their texts from that; the address and the domain come from system calls instead. A file that
 * cannot be read counts as an empty text, from which those three still build a result. Nothing is
 * kept between calls, so a later call sees the machine's present state.
 */
#include "app/start/SistemBilgisi.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrl>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <resolv.h>

namespace SistemBilgisi {

namespace {
QString DosyaOku(const QString& Kok, const QString& Yol) {
    QFile f(QDir(Kok).filePath(Yol));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    return QString::fromUtf8(f.readAll());
}

// Gives the value of the first line whose trimmed name equals Ad exactly, so VERSION does not pick
// up VERSION_ID. One pair of surrounding double quotes is dropped: NAME="Linux" gives Linux.
QString Deger(const QString& Metin, const QString& Ad, QChar Ayirac) {
    for (const QString& s : Metin.split(QLatin1Char('\n'))) {
        const int i = s.indexOf(Ayirac);
        if (i > 0 && s.left(i).trimmed() == Ad) {
            QString d = s.mid(i + 1).trimmed();
            if (d.size() >= 2 && d.startsWith(QLatin1Char('"')) && d.endsWith(QLatin1Char('"')))
                d = d.mid(1, d.size() - 2);
            return d;
        }
    }
    return QString();
}
} // namespace

QString IsletimSistemiBilgisi(const QString& KokKlasor) {
    const QString osr = DosyaOku(KokKlasor, QStringLiteral("etc/os-release"));
    QString ad = Deger(osr, QStringLiteral("NAME"), u'=');
    const QString surum = Deger(osr, QStringLiteral("VERSION"), u'=');
    QString metin = QStringLiteral("%1 %2").arg(ad, surum).trimmed();
    if (ad.isEmpty()) metin = QStringLiteral("OS Versiyonu Tespit Edilemedi !");
    return metin + QStringLiteral(" (%1 bit)").arg(QSysInfo::WordSize);
}

QString IslemciBilgisi(const QString& KokKlasor) {
    const QString cpu = DosyaOku(KokKlasor, QStringLiteral("proc/cpuinfo"));
    const QString ad = Deger(cpu, QStringLiteral("model name"), u':');
    const QString kimlik = Deger(cpu, QStringLiteral("vendor_id"), u':');
    // Each logical processor has a "processor :" line of its own, so hardware threads are counted
    // too; a text without such lines gives 1.
    int cekirdek = int(cpu.count(QRegularExpression(QStringLiteral("(^|\\n)processor\\s*:"))));
    if (cekirdek < 1) cekirdek = 1;
    QString t = ad;
    if (!ad.isEmpty()) t += QStringLiteral(" - ");
    t += kimlik;
    if (!kimlik.isEmpty()) t += QStringLiteral(" - ");
    return t + QStringLiteral("[%1 Çekirdek]").arg(cekirdek);
}

QString HafizaMetni(qint64 ToplamMB, int BosYuzde) {
    // The doubled % leaves one literal sign before the number: 1024 and 40 give "Toplam 1024 MB
    // (%40 Boş)". Above 2000 MB the division drops the remainder, so 16000 MB shows as 15 GB.
    if (ToplamMB <= 2000) return QStringLiteral("Toplam %1 MB (%%2 Boş)").arg(ToplamMB).arg(BosYuzde);
    return QStringLiteral("Toplam %1 GB (%%2 Boş)").arg(ToplamMB / 1024).arg(BosYuzde);
}

QString HafizaBilgisi(const QString& KokKlasor) {
    const QString m = DosyaOku(KokKlasor, QStringLiteral("proc/meminfo"));
    auto kb = [&](const QString& ad) {
        return Deger(m, ad, u':').section(QLatin1Char(' '), 0, 0).toLongLong();
    };
    const qint64 toplam = kb(QStringLiteral("MemTotal"));
    const qint64 bos = kb(QStringLiteral("MemAvailable"));
    // Also guards the division below. With 8000000 kB in all and 3000000 available the load is 62
    // (62.5 cut off), so 38 is shown as free.
    if (toplam <= 0) return QStringLiteral("Tespit edilemedi");
    // The memory load as the system reports it is a whole percentage; the free part is the rest.
    const int yuk = int((toplam - bos) * 100 / toplam);
    return HafizaMetni(toplam / 1024, 100 - yuk);
}

// From the system's own calls rather than Qt Network's classes, which would bring Qt Network and the
// Kerberos libraries it needs into the program's start.
QString YerelIPAdresi() {
    // The first IPv4 address of the first interface that is up and is not the loopback.
    ifaddrs* liste = nullptr;
    QString adres;
    if (getifaddrs(&liste) == 0) {
        for (const ifaddrs* a = liste; a && adres.isEmpty(); a = a->ifa_next) {
            if (!(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
            if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
            char metin[INET_ADDRSTRLEN] = {};
            const auto* ip = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
            if (inet_ntop(AF_INET, &ip->sin_addr, metin, sizeof metin)) adres = QString::fromLatin1(metin);
        }
        freeifaddrs(liste);
    }
    return adres.isEmpty() ? QStringLiteral("Tespit edilemedi") : adres;
}

QString AgBilgisi(int Tur) {
    if (Tur == 0) return QSysInfo::machineHostName();
    if (Tur == 1) {
        // The resolver's domain: its "domain" line, else the first of its search list.
        struct __res_state durum = {};
        if (res_ninit(&durum) != 0) return QString();
        // The names are copied out of the resolver state before it is closed; fromAce turns an
        // internationalised domain back into readable letters.
        QString alan = QUrl::fromAce(QByteArray(durum.defdname));
        if (alan.isEmpty() && durum.dnsrch[0]) alan = QUrl::fromAce(QByteArray(durum.dnsrch[0]));
        res_nclose(&durum);
        return alan;
    }
    return QString();
}

} // namespace SistemBilgisi
