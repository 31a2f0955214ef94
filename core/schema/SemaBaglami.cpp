// The one context that holds the services the data layers ask of the floors above them. Each service
// has its own header with its setter (VeriMesajlariArayuzu.h, SemaIlerlemeArayuzu.h, SQLIzleyicisiArayuzu.h);
// the screen framework installs them at start-up, tests install fakes, and an unset one answers with its
// base.
#include "core/schema/SQLIzleyicisiArayuzu.h"
#include "core/schema/SemaIlerlemeArayuzu.h"
#include "core/schema/VeriMesajlariArayuzu.h"

#include <QtDebug>
#include <utility>

namespace VeriTasarimi {

namespace {

struct TSemaBaglami {
    TVeriMesajlariArayuzu* VeriMesajlari = nullptr;
    TSemaIlerlemeArayuzu* SemaIlerlemesi = nullptr;
    OrtakIslemler::TSQLIzleyicisiArayuzu* SQLIzleyicisi = nullptr;
};

TSemaBaglami& Baglam() {
    static TSemaBaglami b;
    return b;
}

} // namespace

void TVeriMesajlariArayuzu::DuzMesaj(const QString& Metin) {
    qWarning().noquote() << Metin;
}

TVeriMesajlariArayuzu* VeriMesajlariAyarla(TVeriMesajlariArayuzu* Mesajlar) {
    return std::exchange(Baglam().VeriMesajlari, Mesajlar);
}

TVeriMesajlariArayuzu& VeriMesajlari() {
    static TVeriMesajlariArayuzu yok;
    TVeriMesajlariArayuzu* m = Baglam().VeriMesajlari;
    return m ? *m : yok;
}

void SemaIlerlemeAyarla(TSemaIlerlemeArayuzu* Ilerleme) {
    Baglam().SemaIlerlemesi = Ilerleme;
}

TSemaIlerlemeArayuzu& SemaIlerlemesi() {
    static TSemaIlerlemeArayuzu yok;
    TSemaIlerlemeArayuzu* i = Baglam().SemaIlerlemesi;
    return i ? *i : yok;
}

} // namespace VeriTasarimi

void OrtakIslemler::SQLIzleyicisiAyarla(TSQLIzleyicisiArayuzu* Izleyici) {
    VeriTasarimi::Baglam().SQLIzleyicisi = Izleyici;
}

OrtakIslemler::TSQLIzleyicisiArayuzu& OrtakIslemler::SQLIzleyicisi() {
    static TSQLIzleyicisiArayuzu yok;
    TSQLIzleyicisiArayuzu* i = VeriTasarimi::Baglam().SQLIzleyicisi;
    return i ? *i : yok;
}
