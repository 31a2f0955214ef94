#pragma once
// The ten special codes of a document's header or of its line (OZEL_KOD, OZEL_KOD2 … OZEL_KOD10), in
// order, to be read or written in a loop.
#include <QString>
#include <array>

namespace OrtakIslemler {

template <class K> std::array<QString*, 10> OzelKodAlanlari(K& Kayit) {
    return {&Kayit.OZEL_KOD,  &Kayit.OZEL_KOD2, &Kayit.OZEL_KOD3, &Kayit.OZEL_KOD4, &Kayit.OZEL_KOD5,
            &Kayit.OZEL_KOD6, &Kayit.OZEL_KOD7, &Kayit.OZEL_KOD8, &Kayit.OZEL_KOD9, &Kayit.OZEL_KOD10};
}

} // namespace OrtakIslemler
