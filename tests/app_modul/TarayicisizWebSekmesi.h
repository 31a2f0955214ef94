#pragma once
// The web tab opens without its browser while this lives: the walks over every screen open the tab, and
// the browser has its own suite, against a local server.
#include "modules/tools/screens/Frame_Internet_Sekmesi.h"
#include "modules/tools/screens/InternetTarayicisi.h"

struct TTarayicisizWebSekmesi {
    TTarayicisizWebSekmesi() {
        TInternet_Sekmesi::TarayiciYap = [](QWidget*, TTarayiciOlaylari) -> TInternetTarayicisi* {
            return nullptr;
        };
    }
    ~TTarayicisizWebSekmesi() { TInternet_Sekmesi::TarayiciYap = nullptr; }
    TTarayicisizWebSekmesi(const TTarayicisizWebSekmesi&) = delete;
    TTarayicisizWebSekmesi& operator=(const TTarayicisizWebSekmesi&) = delete;
};
