/*
 * Loads the built-in code lists from seed data tables and finds names by code. YardimciAlanlarEkle
 * hands each list with its file to Doldur, which reads the table and appends its rows through one
 * of the two ListeyeEkle overloads; these cut names to the list's width. AdBul then scans the rows
 * in the order they were added.
 */
#include "core/schema/KodListeleri.h"

#include "core/schema/TohumVerisi.h"

namespace KodListeleri {

void TKodListesi::ListeyeEkle(int listeTuru, int alanKodu, const QString& alanAdi) {
    Satirlar.append({listeTuru, Variant(alanKodu), alanAdi.left(AdGenisligi)});
}

void TKodListesi::ListeyeEkle(int listeTuru, const QString& alanKodu, const QString& alanAdi) {
    const QString kod = KodGenisligi > 0 ? alanKodu.left(KodGenisligi) : alanKodu;
    Satirlar.append({listeTuru, Variant(kod), alanAdi.left(AdGenisligi)});
}

bool TKodListesi::AdBul(const Variant& kod, QString& ad) const {
    for (const TListeSatiri& s : Satirlar) {
        if (s.AlanKodu == kod) {
            ad = s.AlanAdi;
            return true;
        }
    }
    // Emptied so that a name left in the caller's variable by an earlier lookup is not taken for a
    // hit.
    ad.clear();
    return false;
}

namespace {
void Doldur(TKodListesi& liste, const QString& dosya) {
    const TohumVerisi::TTohumTablosu t = TohumVerisi::Oku(dosya);
    const int k = t.AlanNo(QStringLiteral("AlanKodu")), a = t.AlanNo(QStringLiteral("AlanAdi"));
    for (const QStringList& s : t.Satirlar) {
        // The list's own width picks the overload: text codes stay text, others go through toInt,
        // where text that is no number becomes 0.
        if (liste.KodGenisligi > 0)
            liste.ListeyeEkle(liste.ListeTuru, s[k], s[a]);
        else
            liste.ListeyeEkle(liste.ListeTuru, s[k].toInt(), s[a]);
    }
}
} // namespace

void YardimciAlanlarEkle(TKodListeleri& listeler) {
    Doldur(listeler.ListeStokTurleri, QStringLiteral("liste_stok_turleri.tsv"));
    Doldur(listeler.ListeDonusumTurleri, QStringLiteral("liste_donusum_turleri.tsv"));
    Doldur(listeler.luUlkeKodlari, QStringLiteral("liste_ulke_kodlari.tsv"));
    Doldur(listeler.memUyruk, QStringLiteral("liste_uyruk.tsv"));
}

} // namespace KodListeleri
