/*
 * Fills combo lists and captions through the small interfaces of the header. Setting texts caption
 * the special columns, fixed lists feed the code combos, and one language table feeds both the
 * language list and the field captions. The language functions walk the table they are given and
 * can leave its cursor moved, so a caller that relies on its position must keep it. The overloads
 * without a table pass in the shared one.
 */
#include "modules/common/ListeDolduruculari.h"

#include "core/lib/ProgramAyarlari.h"
#include "core/lib/SabitKodListeleri.h"
#include "modules/common/Ortak.h"
#include "platform/data/MemData.h"
#include "platform/types/FormatSettings.h"

namespace OrtakIslemler {

namespace {

QString AyarMetni(int No) {
    Variant v;
    // The cast keeps eight bits, so No must lie between 0 and 255; the largest used here is 112.
    AyarDegeriOku(uint8_t(No), v);
    return v.isNull() ? QString() : v.toString();
}

void KodListesiDoldur(IResimliListe* Liste, const std::vector<SabitKodListeleri::TKodOgesi>& Ogeler) {
    if (!Liste) return;
    Liste->OgeleriTemizle();
    for (const auto& o : Ogeler)
        Liste->OgeEkle(Variant(o.Deger), o.Aciklama);
}

// The language's row of Diller, or false.
bool DilBul(TMemData& Diller, int DilKodu) {
    if (DilKodu <= 0 || !Diller.Active()) return false;
    for (Diller.First(); !Diller.Eof(); Diller.Next()) {
        int kod = 0;
        if (SysUtils::TryStrToInt(Diller.FieldByName(QStringLiteral("Kod"))->AsString().trimmed(), kod) &&
            kod == DilKodu)
            return true;
    }
    return false;
}

} // namespace

void OzelKodSutunBasliklari(ITabloGorunumu& Gorunum) {
    struct TSutun {
        const char* Sonek;
        int Ayar;
        const char* AciklamaSoneki;
    };
    // The setting numbers jump from 4 to 89 and description suffixes have two digits (OZEL_KOD2
    // goes with OZEL_KOD02_ADI), so neither is computed from the column's number.
    static const TSutun sutunlar[] = {
        {"OZEL_KOD", 1, "OZEL_KOD01_ADI"},   {"OZEL_KOD2", 2, "OZEL_KOD02_ADI"},
        {"OZEL_KOD3", 3, "OZEL_KOD03_ADI"},  {"OZEL_KOD4", 4, "OZEL_KOD04_ADI"},
        {"OZEL_KOD5", 89, "OZEL_KOD05_ADI"}, {"OZEL_KOD6", 90, "OZEL_KOD06_ADI"},
        {"OZEL_KOD7", 91, "OZEL_KOD07_ADI"}, {"OZEL_KOD8", 92, "OZEL_KOD08_ADI"},
        {"OZEL_KOD9", 93, "OZEL_KOD09_ADI"}, {"OZEL_KOD10", 94, "OZEL_KOD10_ADI"},
        {"TAKIP_KODU", 99, nullptr},         {"OZELTARIH1", 101, nullptr},
        {"OZELTARIH2", 102, nullptr},        {"OZELTARIH3", 111, nullptr},
        {"OZELTUTAR1", 103, nullptr},        {"OZELTUTAR2", 104, nullptr},
        {"OZELTUTAR3", 112, nullptr},
    };
    const QString ad = Gorunum.Ad();
    for (const TSutun& s : sutunlar) {
        const QString baslik = AyarMetni(s.Ayar);
        // The result is ignored, so a view that lacks some of these columns is still handled to
        // the end.
        Gorunum.SutunBasligiAyarla(ad + QLatin1String(s.Sonek), baslik);
        if (s.AciklamaSoneki)
            Gorunum.SutunBasligiAyarla(ad + QLatin1String(s.AciklamaSoneki),
                                       baslik + QStringLiteral(" Açıklama"));
    }
}

void OtvListeleriniDoldur(IResimliListe* Liste) {
    KodListesiDoldur(Liste, SabitKodListeleri::OtvListeleri());
}

void TevkifatListesiDoldur(IResimliListe* Liste) {
    KodListesiDoldur(Liste, SabitKodListeleri::TevkifatListesi());
}

void DilListesiDoldur(IResimliListe* Liste, TMemData& Diller) {
    if (!Liste) return;
    Liste->BayrakResimleriniKullan();
    Liste->OgeleriTemizle();
    Liste->OgeEkle(Variant(0), QStringLiteral("Yok"));
    // The list opens a closed table itself, whereas DilBul treats a closed one as holding no
    // language.
    if (!Diller.Active()) Diller.Open();
    for (Diller.First(); !Diller.Eof(); Diller.Next())
        Liste->OgeEkle(Variant(Diller.FieldByName(QStringLiteral("Kod"))->AsString()),
                       Diller.FieldByName(QStringLiteral("DilAdi"))->AsString(),
                       Diller.FieldByName(QStringLiteral("Resim"))->AsInteger());
}

void DilBasliklariniAyarla(IDilBasligi* Oge, int DilKodu, TMemData& Diller) {
    if (!Oge) return;
    if (!DilBul(Diller, DilKodu)) {
        Oge->BaslikAyarla(QStringLiteral("Diğer Dil "));
        Oge->BayrakAyarla(-1);
        return;
    }
    Oge->BaslikAyarla(Diller.FieldByName(QStringLiteral("DilAdi"))->AsString());
    Oge->BayrakAyarla(Diller.FieldByName(QStringLiteral("Resim"))->AsInteger());
}

void DilListesiDoldur(IResimliListe* Liste) {
    DilListesiDoldur(Liste, Ortak->Secimler.memYabanciDiller);
}

void DilBasliklariniAyarla(IDilBasligi* Oge, int DilKodu) {
    DilBasliklariniAyarla(Oge, DilKodu, Ortak->Secimler.memYabanciDiller);
}

int HesapPlaniTuru(const QString& Kod, const QString& SonrakiKod) {
    // The space keeps "1001" from counting as a child of "100". "100" before "100 01" gives 1,
    // "100 01" before "100 01 001" gives 2, and a code with no child next, or an empty next code,
    // gives 3.
    if (!SonrakiKod.startsWith(Kod + u' ')) return 3;
    if (Kod.size() <= 2) return 0;
    return Kod.size() == 3 ? 1 : 2;
}

} // namespace OrtakIslemler
