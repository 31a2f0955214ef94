#pragma once
// Documents as the document screen holds them, for the tests of validation and saving: a sales
// invoice of 100 + 18 % VAT, a screen that records its message boxes, and a check reader on the
// database that grants the permissions and knows no stock cards.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/documents/FaturaEkrani.h"
#include "modules/documents/FaturaKontrolu.h"
#include "tests/modules/documents/SahteSatirOkuyucu.h"

#include <QStringList>
#include <mutex>

namespace BelgeTest {

inline FaturaSatiri::TSatirHesapOkuyucu& OrnekSatirOkuyucu() {
    static TSahteSatirOkuyucu o;
    return o;
}

// One line of Miktar x Fiyat at Kdv %.
inline FaturaSatiri::TSatirHucreleri OrnekSatir(const QString& Kod, double Miktar, double Fiyat, int Kdv,
                                                const QString& Adi = QStringLiteral("Çay")) {
    FaturaSatiri::TSatirHucreleri s;
    s.grStokKodu = Kod;
    s.grStokAdi = Adi;
    s.grBirim = QStringLiteral("Adet");
    s.grBirimAdi[0] = QStringLiteral("Adet");
    s.grMiktar = Miktar;
    s.grBirimFiyat = Fiyat;
    s.grKdvOran = Currency(Kdv);
    return s;
}

inline void SatirlariHesapla(FaturaEkrani::TFaturaEkrani& b) {
    b.Hesap.SetOkuyucu(&OrnekSatirOkuyucu());
    for (int i = 0; i < int(b.Hesap.Satirlar.size()); ++i)
        b.Hesap.SatirHesapla(i, FaturaSatiri::grMiktar);
    b.Hesap.AltToplamlariHesapla();
}

// A sales invoice to Cari of one line 1 x 100 at 18 %, paid in cash into K1 (grand total 118).
inline FaturaEkrani::TFaturaEkrani NakitSatis(const QString& No,
                                              const QString& Cari = QStringLiteral("FKC1")) {
    FaturaEkrani::TFaturaEkrani b;
    b.Tip = FaturaTurleri::ftSatis;
    b.aCariKodu = Cari;
    b.aCariUnvani = QStringLiteral("FK TİCARET LTD");
    b.aFaturaNo = No;
    b.aTarih = TDateTime(45352);
    b.aIslemTarihi = TDateTime(45352);
    b.aSaat = QStringLiteral("10:30");
    b.aAciklama = QStringLiteral("Satış");
    b.aOdemeSekli = FaturaEkrani::osNakit;
    b.aKasaKodu = QStringLiteral("K1");
    b.CariKaydi.Okundu = true;
    b.CariKaydi.Kodu = Cari;
    b.CariKaydi.Unvani = b.aCariUnvani;
    b.CariKaydi.Vergi_No_Tcno = QStringLiteral("1234567890123");
    b.CariKaydi.Adres1 = QStringLiteral("Atatürk Cad.");
    b.CariKaydi.Adres2 = QStringLiteral("No: 5");
    b.CariKaydi.Adres_Ililce = QStringLiteral("MERKEZ / ADANA");
    b.Hesap.Satirlar.push_back(OrnekSatir(QStringLiteral("FKS18"), 1, 100, 18));
    SatirlariHesapla(b);
    return b;
}

// Records every message box (caption, then text) and answers with Cevap, or the default button.
class TKayitliEkran : public Kitaplik::TEkranArayuzu {
public:
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi Aktif,
                                           const QStringList*) override {
        std::lock_guard<std::mutex> k(fKilit);
        Kutular << Baslik + QStringLiteral(" | ") + Mesaj.toString();
        return Cevap == Kitaplik::dgTanimsiz ? Aktif : Cevap;
    }
    void KumSaati(bool, const QString&, bool) override {}
    void IslemMesajiGoster(TIslemMesajituru Tur, const QString&, int32_t) override {
        std::lock_guard<std::mutex> k(fKilit);
        Kutular << QStringLiteral("popup %1").arg(int(Tur));
    }
    QStringList Al() {
        std::lock_guard<std::mutex> k(fKilit);
        QStringList r = Kutular;
        Kutular.clear();
        return r;
    }
    QStringList Kutular;
    Kitaplik::TMesajDugmesi Cevap = Kitaplik::dgTanimsiz;

private:
    std::mutex fKilit;
};

class TTestKontrolOkuyucu : public FaturaKontrolu::TVeritabaniKontrolOkuyucu {
public:
    using TVeritabaniKontrolOkuyucu::TVeritabaniKontrolOkuyucu;
    bool Yetki(const QString&) override { return true; }
    bool StokDurumu(const QString&, FaturaKontrolu::TStokDurumu&) override { return false; }
    double StokKalani(const QString&) override { return 0; }
};

} // namespace BelgeTest
