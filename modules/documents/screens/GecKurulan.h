#pragma once
// A wing-wide service installed either as itself or as the function that makes it. The maker is
// called at the first ask, once, so the program's start pays nothing for a service most sessions
// never use (the integrator's clients of the send dialog, the views and the user query).
#include <utility>

template <class T> class TGecKurulan {
public:
    using TYapici = T* (*)();

    // Not owned; nullptr: none. Replaces a maker not called yet.
    void Ayarla(T* Nesne) {
        fNesne = Nesne;
        fYapici = nullptr;
    }
    // The service made by Yapici at the first Al; until then none is made.
    void YapiciAyarla(TYapici Yapici) {
        fNesne = nullptr;
        fYapici = Yapici;
    }
    // On the user-interface thread.
    T* Al() {
        if (fYapici) fNesne = std::exchange(fYapici, nullptr)();
        return fNesne;
    }

private:
    T* fNesne = nullptr;
    TYapici fYapici = nullptr;
};
