#pragma once
// The document screen on the shared firm-year database, as its header tests open it: a fixed day, every
// currency at rate 1, messages and journal postings kept by the test, the screen shown and active.
#include "modules/documents/screens/Frame_Fatura.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/screens/Frame_IslemBaslik.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/modules/documents/SahteYevmiye.h"

#include <QApplication>
#include <memory>

namespace BelgeTest {

class TFaturaEkraniTesti : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        MurvaExpress::SistemZamaniKancasi = [] { return DateTimeUtils::EncodeDate(2024, 3, 10); };
        IslemBaslik::DovizKuruBul = [](const QString&, const Kitaplik::TCariKaydi&, TDateTime) {
            return Currency(1);
        };
        Kitaplik::EkranArayuzunuAyarla(&fMesajlar);
        OrtakIslemler::YevmiyeServisiAyarla(&fYevmiye);
    }
    void TearDown() override {
        fFatura.reset();
        OrtakIslemler::YevmiyeServisiAyarla(nullptr);
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        IslemBaslik::DovizKuruBul = nullptr;
        MurvaExpress::SistemZamaniKancasi = nullptr;
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }

    TFatura& Ekran(FaturaTurleri::TFaturaFrameTipi Tip = FaturaTurleri::ftSatis) {
        fFatura.reset(FaturaCerceveOlustur(nullptr, Tip));
        fFatura->resize(1400, 900);
        fFatura->show();
        fFatura->activateWindow();
        QApplication::processEvents();
        return *fFatura;
    }

    std::unique_ptr<TFatura> fFatura;
    TKayitliEkran fMesajlar;
    TSahteYevmiye fYevmiye;
};

} // namespace BelgeTest
