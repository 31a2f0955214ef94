#pragma once
// The screens' side of the document engine for tests: installs itself and records what it is asked.
#include "modules/documents/BelgeEkranlariArayuzu.h"

#include <QList>

struct TSahteBelgeEkranlari final : OrtakIslemler::TBelgeEkranlariArayuzu {
    QList<int> Yevmiyeler;
    int YeniKayit = 0;
    int AjandaYenileme = 0;
    TSahteBelgeEkranlari() { OrtakIslemler::BelgeEkranlariAyarla(this); }
    ~TSahteBelgeEkranlari() override {
        if (&OrtakIslemler::BelgeEkranlari() == this) OrtakIslemler::BelgeEkranlariAyarla(nullptr);
    }
    void YevmiyeKaydiGoster(int IslemID) override { Yevmiyeler << IslemID; }
    void YeniKayitKomutu() override { ++YeniKayit; }
    void AjandaEkraniYenile() override { ++AjandaYenileme; }
};
