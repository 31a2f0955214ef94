/*
 * Converts statement lines into account movements in three separate steps. DosyaOku hands
 * SatirCevir to the shared reader, Denetle collects the faults without writing, and Aktar builds
 * and saves one document for each row. Aktar repeats none of the checks, so the caller has to run
 * Denetle first and act on its list. The order of SablonAlanlari is the contract that SatirCevir
 * reads by.
 */
#include "modules/imports/CariHareketAktarimi.h"

#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeZinciri.h"

namespace CariHareketAktarimi {

using namespace AktarimOrtak;

const QStringList& SablonAlanlari() {
    static const QStringList a = {
        QStringLiteral("Cari Kodu"), QStringLiteral("Tarih"),      QStringLiteral("Vade"),
        QStringLiteral("Belge No"),  QStringLiteral("İslem Tipi"), QStringLiteral("Açıklama"),
        QStringLiteral("Borç"),      QStringLiteral("Alacak"),     QStringLiteral("Not 1"),
        QStringLiteral("Not 2"),     QStringLiteral("Not 3"),
    };
    return a;
}

// Each index is a position in SablonAlanlari, so adding or moving a field there means renumbering
// here. SatirNo is not set by this conversion.
THareketSatiri SatirCevir(const QList<Variant>& d) {
    THareketSatiri s;
    s.CariKodu = Metin(d, 0, 30);
    s.Tarih = Tarih(d, 1);
    s.Vade = Tarih(d, 2);
    s.BelgeNo = Metin(d, 3, 30);
    s.IslemTipi = Metin(d, 4, 19);
    s.Aciklama = Metin(d, 5, 70);
    s.Borc = Currency::fromDouble(Sayi(d, 6));
    s.Alacak = Currency::fromDouble(Sayi(d, 7));
    s.Not1 = Metin(d, 8);
    s.Not2 = Metin(d, 9);
    s.Not3 = Metin(d, 10);
    return s;
}

std::vector<THareketSatiri> DosyaOku(const Kitaplik::TSablonKaydi& Sablon, const QString& DosyaAdi,
                                     bool IlkSatirBaslik) {
    return SatirlariOku(Sablon, DosyaAdi, IlkSatirBaslik, &SatirCevir);
}

std::vector<TSatirHatasi> Denetle(fb::Database& Db, const std::vector<THareketSatiri>& Satirlar) {
    std::vector<TSatirHatasi> r;
    // Loaded once before the loop, so a row costs a hash lookup and not a query.
    const QHash<QString, int> kartlar = KodSayilari(Db, QStringLiteral("CARI"), QStringLiteral("KODU"));
    for (const THareketSatiri& s : Satirlar) {
        const auto hata = [&](const QString& m) { r.push_back({s.SatirNo, m}); };
        if (s.CariKodu.isEmpty())
            hata(QStringLiteral("Cari kodu boş."));
        else if (!kartlar.contains(s.CariKodu))
            hata(QStringLiteral("\"%1\" kodlu cari hesap kartı yok.").arg(s.CariKodu));
        if (!TarihDolu(s.Tarih)) hata(QStringLiteral("Tarih boş ya da geçersiz."));
        // Code, date and amounts are tested independently, so one row can give three messages, but
        // the amounts give at most one: -5 with 50 reports only the negative amount, 100 with 50
        // reports that both are filled.
        if (s.Borc < Currency() || s.Alacak < Currency())
            hata(QStringLiteral("Borç ve alacak eksi olamaz."));
        else if (s.Borc > Currency() && s.Alacak > Currency())
            hata(QStringLiteral("Borç ve alacak birlikte dolu; satırın tek tutarı olmalı."));
    }
    return r;
}

TAktarimSonucu Aktar(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<THareketSatiri>& Satirlar, const TIlerleme& Ilerleme) {
    using namespace OrtakIslemler;
    TAktarimSonucu sonuc;
    TBelgeZinciri zincir(Db, Sayac, nullptr);
    sonuc.Durduruldu = !SirayleYaz(int(Satirlar.size()), Ilerleme, [&](int i) {
        const THareketSatiri& s = Satirlar[size_t(i)];
        // This one choice drives the header amount, KOD and the row's column, which must agree. A
        // debit of 250 gives TUTAR 250, KOD "0" and BORC 250; a credit gives KOD "1" and fills
        // ALACAK.
        const bool borc = s.Borc > Currency();
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = ikCariHareket;
        b.Baslik.TARIH = s.Tarih;
        b.Baslik.TARIH_ISLEM = s.Tarih;
        b.Baslik.BELGE_NO = s.BelgeNo;
        b.Baslik.ACIKLAMA = (s.IslemTipi + u' ' + s.Aciklama).left(100);
        // A line without a due date falls due on its own date.
        b.Baslik.VADE = TarihDolu(s.Vade) ? s.Vade : s.Tarih;
        b.Baslik.TUTAR = borc ? s.Borc : s.Alacak;
        b.Baslik.CARI_KOD = s.CariKodu;
        b.Baslik.NOT1 = s.Not1;
        b.Baslik.NOT2 = s.Not2;
        b.Baslik.NOT3 = s.Not3;
        b.Baslik.KOD = borc ? QStringLiteral("0") : QStringLiteral("1");
        TIslemKaydi r;
        IslemKaydiTemizle(r);
        r.ISLEM_KODU = ikCariHareket;
        r.TARIH = b.Baslik.TARIH;
        r.TARIH_ISLEM = b.Baslik.TARIH_ISLEM;
        r.BELGE_NO = b.Baslik.BELGE_NO;
        r.ACIKLAMA = b.Baslik.ACIKLAMA;
        r.VADE = b.Baslik.VADE;
        r.CARI_KOD = s.CariKodu;
        r.TABLO_KODU = 1;
        (borc ? r.BORC : r.ALACAK) = borc ? s.Borc : s.Alacak;
        b.Satirlar = {r};
        b.LogAciklama = b.Baslik.ACIKLAMA;
        zincir.BelgeKaydet(b);
        // Reached only when the save has returned, so a document that raised is not counted.
        ++sonuc.Yazilan;
    });
    return sonuc;
}

} // namespace CariHareketAktarimi
