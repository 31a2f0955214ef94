#pragma once
// A sales invoice as the document screen hands it to the save chain, and the firm-year database's
// master rows it needs (current account C1 with a tax number, stock cards at 18 % and 8 %).
#include "modules/documents/BelgeZinciri.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <vector>

namespace FaturaOrnegi {

using namespace OrtakIslemler;

struct TStokSatiri {
    const char* Stok;
    Currency Net, Kdv;
};

// A sales invoice to C1: the current-account line with the total, the stock lines and one VAT row
// per rate (the VAT rows are the screen's; the voucher posts VAT from the stock lines).
inline TBelgeKaydi SatisFaturasi(const QString& BelgeNo, const std::vector<TStokSatiri>& Stoklar,
                                 const std::vector<Currency>& OranKdvleri) {
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    b.Baslik.ISLEM_KODU = 13;
    b.Baslik.BELGE_NO = BelgeNo;
    b.Baslik.TARIH = TDateTime(45352);
    b.Baslik.CARI_KOD = QStringLiteral("C1");
    b.Baslik.ACIKLAMA = QStringLiteral("Satış");
    b.Baslik.ENTEGRE_EDILSIN = QStringLiteral("E");
    Currency toplam;
    for (const TStokSatiri& s : Stoklar)
        toplam += s.Net;
    for (Currency k : OranKdvleri)
        toplam += k;
    b.Baslik.TUTAR = toplam;
    TIslemKaydi l;
    IslemKaydiTemizle(l);
    l.ISLEM_KODU = 13;
    l.TARIH = b.Baslik.TARIH;
    l.BELGE_NO = BelgeNo;
    l.CARI_KOD = QStringLiteral("C1");
    l.TABLO_KODU = 1;
    l.BORC = toplam;
    b.Satirlar.push_back(l);
    for (const TStokSatiri& s : Stoklar) {
        TIslemKaydi x = l;
        x.TABLO_KODU = 3;
        x.BORC = Currency();
        x.ALACAK = s.Net;
        x.KDV_TUTAR = s.Kdv;
        x.STOK_KOD = QString::fromLatin1(s.Stok);
        x.CIKAN_MIKTAR = 1;
        b.Satirlar.push_back(x);
    }
    for (Currency k : OranKdvleri) {
        TIslemKaydi x = l;
        x.TABLO_KODU = 8;
        x.BORC = Currency();
        x.ALACAK = k;
        b.Satirlar.push_back(x);
    }
    return b;
}

inline Currency Para(const char* Metin) {
    return *Currency::tryParse(QString::fromLatin1(Metin));
}

inline void AnaKayitlariKur(fb::Database& Db) {
    BelgeTest::Calistir(
        Db,
        {QStringLiteral("DELETE FROM CARI"), QStringLiteral("DELETE FROM STOK"),
         QStringLiteral(
             "INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, VERGI_NO_TCNO) VALUES ('C1', 'ABC LTD', 0, "
             "'1234567890')"),
         QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, SATISKDVORAN) VALUES ('S18', 'Çay', 18)"),
         QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, SATISKDVORAN) VALUES ('S08', 'Ekmek', 8)")});
}

} // namespace FaturaOrnegi
