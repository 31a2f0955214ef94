#include "modules/tools/VersiyonBilgileri.h"

namespace VersiyonBilgileri {

namespace {
TVersiyonGecmisi& Gecmis() {
    static TVersiyonGecmisi g;
    return g;
}
} // namespace

void VersiyonGecmisiAyarla(TVersiyonGecmisi Yeni) {
    Gecmis() = std::move(Yeni);
}

const TVersiyonGecmisi& VersiyonGecmisi() {
    return Gecmis();
}

QString ProgramVersiyonu() {
    return Gecmis().ProgramVersiyonu ? Gecmis().ProgramVersiyonu() : QString();
}

QList<TSurumNotu> SonDegisiklikler() {
    return Gecmis().SonDegisiklikler ? Gecmis().SonDegisiklikler() : QList<TSurumNotu>();
}

void SonDegisiklikleriOku() {
    if (Gecmis().SonDegisiklikleriOku) Gecmis().SonDegisiklikleriOku();
}

QString WebSitesi() {
    return Gecmis().WebSitesi ? Gecmis().WebSitesi() : QString();
}

QString EPostaAdresi() {
    return Gecmis().EPostaAdresi ? Gecmis().EPostaAdresi() : QString();
}

} // namespace VersiyonBilgileri
