#pragma once
// The accounts engine's tests: the documents' firm-year database and settings source, and
// movements written by real saves of the document save chain.
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeZinciri.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDate>

namespace CariTest {

inline TDateTime Gun(int Yil, int Ay, int Gun_) {
    return TDateTime::fromQDate(QDate(Yil, Ay, Gun_));
}

// One document of a kind for an account with its current-account row (debit or credit) and a
// counter row of the other side.
struct THareket {
    int IslemKodu = 13;
    QString BelgeNo;
    TDateTime Tarih;
    QString CariKod;
    Currency Borc{}, Alacak{};
    Currency BorcDoviz{}, AlacakDoviz{};
    int DovizCinsi = 0;
    int OrjinalDoviz = 0;
    int EntegreId = 0;
    Currency BrutTutar{}, KdvTutar{};
};

class TCariTesti : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        BelgeTest::TBelgeTesti::SetUp();
        // Every case starts with no movements, documents or papers, whatever ran before it.
        BelgeTest::Calistir(Db(),
                            {QStringLiteral("DELETE FROM ISLEMLER"), QStringLiteral("DELETE FROM ISLEMLISTE"),
                             QStringLiteral("DELETE FROM KAMBIYO")});
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        fZincir = std::make_unique<OrtakIslemler::TBelgeZinciri>(Db(), *fSayac, nullptr);
    }
    void TearDown() override {
        fZincir.reset();
        fSayac.reset();
        BelgeTest::TBelgeTesti::TearDown();
    }

    int Kaydet(const THareket& H) {
        using namespace OrtakIslemler;
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = H.IslemKodu;
        b.Baslik.BELGE_NO = H.BelgeNo;
        b.Baslik.TARIH = H.Tarih;
        b.Baslik.CARI_KOD = H.CariKod;
        b.Baslik.TUTAR = H.Borc + H.Alacak;
        b.Baslik.BRUT_TUTAR = H.BrutTutar;
        b.Baslik.KDV_TUTAR = H.KdvTutar;
        b.Baslik.ENTEGRE_ID = H.EntegreId;
        b.Baslik.ACIKLAMA = H.BelgeNo;
        TIslemKaydi s;
        IslemKaydiTemizle(s);
        s.ISLEM_KODU = H.IslemKodu;
        s.TARIH = H.Tarih;
        s.VADE = H.Tarih;
        s.BELGE_NO = H.BelgeNo;
        s.TABLO_KODU = 1;
        s.CARI_KOD = H.CariKod;
        s.BORC = H.Borc;
        s.ALACAK = H.Alacak;
        s.DOVIZLI_BORC = H.BorcDoviz;
        s.DOVIZLI_ALACAK = H.AlacakDoviz;
        s.DOVIZ_CINSI = H.DovizCinsi;
        s.ORJINAL_DOVIZ = H.OrjinalDoviz;
        s.ENTEGRE_ID = H.EntegreId;
        s.ACIKLAMA = QStringLiteral("cari");
        b.Satirlar.push_back(s);
        s.TABLO_KODU = 2;
        s.CARI_KOD.clear();
        std::swap(s.BORC, s.ALACAK);
        std::swap(s.DOVIZLI_BORC, s.DOVIZLI_ALACAK);
        s.ACIKLAMA = QStringLiteral("karşı");
        b.Satirlar.push_back(s);
        return fZincir->BelgeKaydet(b);
    }

    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<OrtakIslemler::TBelgeZinciri> fZincir;
};

} // namespace CariTest
