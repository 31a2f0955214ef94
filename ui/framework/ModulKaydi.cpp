/*
 * Collects what the modules register in one static record and serves it back by name or as whole
 * lists. The adders copy their entries in; the readers return pointers and spans into that record,
 * apart from the list of screen names, which is a copy. YetkileriTanit then replays the gathered
 * rights and shared codes into the rights component.
 */
#include "ui/framework/ModulKaydi.h"

#include "ui/framework/MurvaFrames.h"

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace ModulKaydi {

using namespace YetkiKontrol;

namespace {

struct TKayit {
    std::map<QString, TFrameSinifi> Siniflar; // own copies: a node stays where it is while the map grows
    QStringList Adlar;                        // in the order they were first added
    std::vector<TRibbonKomutTanimi> Komutlar;
    std::vector<TMenuSatiri> MenuSatirlari;
    std::vector<TYetkiTanimi> Yetkiler;                 // the head's blocks first, by place
    std::vector<std::pair<int, size_t>> BastakiBloklar; // place and size of each block of the head
    std::vector<TOrtakKod> OrtakKodlar;
};

TKayit& Kayit() {
    static TKayit k;
    return k;
}

} // namespace

void EkranSinifiEkle(const TFrameSinifi& Sinif) {
    TKayit& k = Kayit();
    // Sinif is copied in only when its name is new; a repeated name keeps its first place in Adlar
    // and is listed once.
    auto [yer, yeni] = k.Siniflar.try_emplace(Sinif.SinifAdi, Sinif);
    if (yeni)
        k.Adlar << Sinif.SinifAdi;
    else
        yer->second = Sinif; // in place: what EkranSinifiBul gave before now gives the new one
}

void KomutlariEkle(std::span<const TRibbonKomutTanimi> Komutlar) {
    Kayit().Komutlar.insert(Kayit().Komutlar.end(), Komutlar.begin(), Komutlar.end());
}

void MenuSatirlariEkle(std::span<const TMenuSatiri> Satirlar) {
    Kayit().MenuSatirlari.insert(Kayit().MenuSatirlari.end(), Satirlar.begin(), Satirlar.end());
}

void YetkileriEkle(std::span<const TYetkiTanimi> Yetkiler) {
    Kayit().Yetkiler.insert(Kayit().Yetkiler.end(), Yetkiler.begin(), Yetkiler.end());
}

void YetkileriEkle(std::span<const TYetkiTanimi> Yetkiler, int Yer) {
    TKayit& k = Kayit();
    // The insertion point is the summed size of the blocks whose place is not above Yer. With
    // blocks at place 1 (3 rights) and place 3 (2 rights), a block for place 2 goes in at index 3;
    // a second block for place 1 also lands there, after the first.
    size_t konum = 0;
    auto blok = k.BastakiBloklar.begin();
    for (; blok != k.BastakiBloklar.end() && blok->first <= Yer; ++blok)
        konum += blok->second;
    // The size must be recorded along with the insert, since later calls compute their offsets
    // from it. Rights added without a place go to the end and leave these sums valid.
    k.BastakiBloklar.insert(blok, {Yer, Yetkiler.size()});
    k.Yetkiler.insert(k.Yetkiler.begin() + std::ptrdiff_t(konum), Yetkiler.begin(), Yetkiler.end());
}

void OrtakKodlariEkle(std::span<const TOrtakKod> Kodlar) {
    Kayit().OrtakKodlar.insert(Kayit().OrtakKodlar.end(), Kodlar.begin(), Kodlar.end());
}

const TFrameSinifi* EkranSinifiBul(const QString& SinifAdi) {
    const TKayit& k = Kayit();
    const auto yer = k.Siniflar.find(SinifAdi);
    return yer == k.Siniflar.end() ? nullptr : &yer->second;
}

QStringList EkranAdlari() {
    return Kayit().Adlar;
}

std::span<const TRibbonKomutTanimi> Komutlar() {
    return Kayit().Komutlar;
}

std::span<const TMenuSatiri> MenuSatirlari() {
    return Kayit().MenuSatirlari;
}

const TRibbonKomutTanimi* KomutBul(const QString& Aksiyon) {
    // When two commands share a name, the one added first is found.
    for (const TRibbonKomutTanimi& k : Kayit().Komutlar)
        if (Aksiyon.compare(QLatin1String(k.Aksiyon), Qt::CaseInsensitive) == 0) return &k;
    return nullptr;
}

std::span<const TYetkiTanimi> Yetkiler() {
    return Kayit().Yetkiler;
}

std::span<const TOrtakKod> OrtakKodlar() {
    return Kayit().OrtakKodlar;
}

void YetkileriTanit(const TAksiyonBul& AksiyonBul) {
    YetkiEkranlariniTemizle();
    for (const TYetkiTanimi& y : Kayit().Yetkiler) {
        QAction* aksiyon = nullptr;
        const QString ad = QString::fromLatin1(y.Aksiyon);
        // Calling an empty AksiyonBul would throw, so it is tested first. A right without an
        // action is still listed, with a null one.
        if (AksiyonBul && !ad.isEmpty()) aksiyon = AksiyonBul(ad);
        // Three states: Bos becomes a null Variant, which stays distinct from the false that Hayir
        // gives.
        const Variant deger = y.Deger == Bos ? Variant::null() : Variant(y.Deger == Evet);
        YetkiEkraniEkle(y.YetkiTipi, y.Modul, y.Kod, QString::fromLatin1(y.EkranAdi),
                        QString::fromUtf16(y.Aciklama), aksiyon, deger);
    }
    for (const TOrtakKod& o : Kayit().OrtakKodlar)
        YetkiEkraniOrtakKodu(o.Kod, YetkiModulKodu(o.Modul), o.OrtakKod);
}

} // namespace ModulKaydi
