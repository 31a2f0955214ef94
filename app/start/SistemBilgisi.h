#pragma once
// What the start window's system and server pages show of the machine: the operating system, the
// processor, the memory, the local address and the machine's names.
#include <QString>

namespace SistemBilgisi {

// "<name> <version> (64 bit)" from /etc/os-release (KokKlasor lets tests point elsewhere).
QString IsletimSistemiBilgisi(const QString& KokKlasor = QStringLiteral("/"));
// "<model> - <vendor> - [n Çekirdek]" from /proc/cpuinfo.
QString IslemciBilgisi(const QString& KokKlasor = QStringLiteral("/"));
// "Toplam 1024 MB (%40 Boş)" from /proc/meminfo; "Tespit edilemedi" when unreadable.
QString HafizaBilgisi(const QString& KokKlasor = QStringLiteral("/"));
QString HafizaMetni(qint64 ToplamMB, int BosYuzde);
// The first IPv4 address of a network interface that is up and not the loopback.
QString YerelIPAdresi();
// 0 the computer name, 1 the domain; empty when unknown.
QString AgBilgisi(int Tur);

} // namespace SistemBilgisi
