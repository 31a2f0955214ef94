#pragma once
// The message box as the user answers it, for tests: every message kept as "caption|text". A
// question takes the next answer of Cevaplar (a box without "Evet" is closed with OK and leaves them);
// with none left, a box offering Cevap is answered with it and any other with OK.
#include "core/lib/KitaplikEkranArayuzu.h"

#include <QStringList>
#include <deque>

namespace TestSupport {

struct TSahteMesajlar : Kitaplik::TEkranArayuzu {
    QStringList Mesajlar;
    std::deque<Kitaplik::TMesajDugmesi> Cevaplar;
    Kitaplik::TMesajDugmesi Cevap = Kitaplik::dgEvet;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri& d, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        Mesajlar << b + u'|' + m.toString();
        if (!Cevaplar.empty()) {
            if (!d.contains(Kitaplik::dgEvet)) return Kitaplik::dgTamam;
            const Kitaplik::TMesajDugmesi c = Cevaplar.front();
            Cevaplar.pop_front();
            return c;
        }
        return d.contains(Cevap) ? Cevap : Kitaplik::dgTamam;
    }
};

// The same, the program's message box while it lives.
struct TKuruluSahteMesajlar final : TSahteMesajlar {
    TKuruluSahteMesajlar() { Kitaplik::EkranArayuzunuAyarla(this); }
    ~TKuruluSahteMesajlar() override { Kitaplik::EkranArayuzunuAyarla(nullptr); }
    TKuruluSahteMesajlar(const TKuruluSahteMesajlar&) = delete;
    TKuruluSahteMesajlar& operator=(const TKuruluSahteMesajlar&) = delete;
};

} // namespace TestSupport
