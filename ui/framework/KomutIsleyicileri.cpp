/*
 * Keeps the handlers that wings register and gives them back to their callers; nothing here runs
 * one. Each store is a function-local static, built on first use, so a registration works however
 * early it comes. The reference-returning readers expose the live stores, so a later registration
 * shows through them.
 */
#include "ui/framework/KomutIsleyicileri.h"

#include <array>

namespace KomutIsleyicileri {

namespace {

QList<TKomutIsleyicisi>& Liste() {
    static QList<TKomutIsleyicisi> l;
    return l;
}

// Indexed by the number of the TGizliArac value: a fourth tool needs a larger array, or its slot
// would lie past the end.
std::array<TIsleyici, 3>& Araclar() {
    static std::array<TIsleyici, 3> a;
    return a;
}

TIletiIsleyicileri& Iletiler() {
    static TIletiIsleyicileri i;
    return i;
}

QList<TIsleyici>& Kurulumlar() {
    static QList<TIsleyici> l;
    return l;
}

} // namespace

void IletiIsleyicileriAyarla(TIletiIsleyicileri Isleyiciler) {
    Iletiler() = std::move(Isleyiciler);
}

const TIletiIsleyicileri& IletiIsleyicileri() {
    return Iletiler();
}

void PencereKurulunca(TIsleyici Isleyici) {
    Kurulumlar().append(std::move(Isleyici));
}

const QList<TIsleyici>& KurulumIsleyicileri() {
    return Kurulumlar();
}

void KomutIsleyicisiEkle(const QString& Aksiyon, TIsleyici Isleyici) {
    for (TKomutIsleyicisi& k : Liste())
        if (k.Aksiyon.compare(Aksiyon, Qt::CaseInsensitive) == 0) {
            // The entry keeps its place and its first spelling; only the handler changes.
            k.Isleyici = std::move(Isleyici);
            return;
        }
    Liste().append({Aksiyon, std::move(Isleyici)});
}

void GizliAracEkle(TGizliArac Arac, TIsleyici Isleyici) {
    Araclar()[size_t(Arac)] = std::move(Isleyici);
}

const QList<TKomutIsleyicisi>& Isleyiciler() {
    return Liste();
}

TIsleyici GizliArac(TGizliArac Arac) {
    return Araclar()[size_t(Arac)];
}

namespace {
TGuncellemeIsleyicisi& Guncelleme() {
    static TGuncellemeIsleyicisi h;
    return h;
}
} // namespace

void GuncellemeIsleyicisiAyarla(TGuncellemeIsleyicisi Isleyici) {
    Guncelleme() = std::move(Isleyici);
}

const TGuncellemeIsleyicisi& GuncellemeIsleyicisi() {
    return Guncelleme();
}

} // namespace KomutIsleyicileri
