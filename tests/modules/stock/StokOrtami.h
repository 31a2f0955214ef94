#pragma once
// Stock movements made the way the program makes them: documents saved through the save chain on
// a firm-year database, each with its account row and its stock or dispatch-note lines.
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeZinciri.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteYevmiye.h"

#include <QDate>
#include <memory>
#include <vector>

namespace StokTest {

using namespace BelgeTest;

inline TDateTime Gun(const char* Tarih) {
    return TDateTime::fromQDate(QDate::fromString(QString::fromLatin1(Tarih), QStringLiteral("yyyy-MM-dd")));
}

// A stock line: incoming or outgoing quantity at a unit price (the line's amount is their product).
struct TStokSatiri {
    const char* Stok;
    double Giren = 0, Cikan = 0;
    double Fiyat = 0;
    int Tablo = 3;   // 31: a dispatch-note line
    int Entegre = 0; // the invoice that took a dispatch note's line
    int SatirID = 0;
    const char* Depo = "";
};

class TStokTesti : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        fOncekiVeritabani = Kitaplik::Oturum().FirmaVeritabani;
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        fZincir = std::make_unique<OrtakIslemler::TBelgeZinciri>(Db(), *fSayac, &fYevmiye);
        Calistir(Db(), {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM MUHFISI",
                        "DELETE FROM MUHFISLISTE", "DELETE FROM STOK", "DELETE FROM CARI", "DELETE FROM DEPO",
                        "DELETE FROM STOK_FIYATLAR"});
    }
    void TearDown() override {
        fZincir.reset();
        fSayac.reset();
        Kitaplik::Oturum().FirmaVeritabani = fOncekiVeritabani;
        TBelgeTesti::TearDown();
    }

    // Saves a document of the kind through the chain and returns its id.
    int Kaydet(int IslemKodu, const QString& BelgeNo, const char* Tarih, const QString& CariKodu,
               const std::vector<TStokSatiri>& Satirlar) {
        using namespace OrtakIslemler;
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = IslemKodu;
        b.Baslik.BELGE_NO = BelgeNo;
        b.Baslik.TARIH = Gun(Tarih);
        b.Baslik.CARI_KOD = CariKodu;
        Currency toplam;
        for (const TStokSatiri& s : Satirlar)
            toplam += Currency::fromDouble((s.Giren + s.Cikan) * s.Fiyat);
        b.Baslik.TUTAR = toplam;
        TIslemKaydi c;
        IslemKaydiTemizle(c);
        c.ISLEM_KODU = IslemKodu;
        c.TARIH = b.Baslik.TARIH;
        c.BELGE_NO = BelgeNo;
        c.TABLO_KODU = 1;
        c.CARI_KOD = CariKodu;
        c.BORC = toplam;
        b.Satirlar.push_back(c);
        for (const TStokSatiri& s : Satirlar) {
            TIslemKaydi l;
            IslemKaydiTemizle(l);
            l.ISLEM_KODU = IslemKodu;
            l.TARIH = b.Baslik.TARIH;
            l.BELGE_NO = BelgeNo;
            l.TABLO_KODU = s.Tablo;
            l.CARI_KOD = CariKodu;
            l.STOK_KOD = QString::fromUtf8(s.Stok);
            l.DEPO_KOD = QString::fromUtf8(s.Depo);
            l.GIREN_MIKTAR = s.Giren;
            l.CIKAN_MIKTAR = s.Cikan;
            l.BIRIM_FIYAT = s.Fiyat;
            l.ENTEGRE_ID = s.Entegre;
            l.SATIR_ID = s.SatirID;
            const Currency tutar = Currency::fromDouble((s.Giren + s.Cikan) * s.Fiyat);
            (s.Giren > 0 ? l.BORC : l.ALACAK) = tutar;
            l.ACIKLAMA = QStringLiteral("satır");
            b.Satirlar.push_back(l);
        }
        return fZincir->BelgeKaydet(b);
    }

    fb::Database* fOncekiVeritabani = nullptr; // a test program's own database stays its default
    TSahteYevmiye fYevmiye;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<OrtakIslemler::TBelgeZinciri> fZincir;
};

} // namespace StokTest
