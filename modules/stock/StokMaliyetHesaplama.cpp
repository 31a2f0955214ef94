/*
 * Computes the cost of sales and the closing stock value by simple, weighted and moving average,
 * FIFO and LIFO, in local and document currency side by side. Hazirla reads the cards and
 * movements and hands them to TumMaliyetleriHesapla, which cuts the movements into one run per
 * stock and walks each run through its own TStokYurumesi. Rows before the period go to DevirSatiri
 * and build the opening position; the later ones go to DonemSatiri, and the opening is carried
 * into the period once between the two. The walk depends on the rows being grouped by stock and
 * sorted by date. After it, YontemleriYaz turns the running figures into results and the totals
 * are added up.
 */
#include "modules/stock/StokMaliyetHesaplama.h"

#include "modules/common/AlanOkuma.h"
#include "modules/stock/StokAlanlari.h"

#include <QHash>
#include <QStringList>
#include <cmath>
#include <iterator>
#include <utility>

namespace Envanter {

using namespace StokAlanlari;

namespace {

// Keeps the divisions below from dividing by zero: an amount of 100 over a quantity of 0 gives a
// price of 100.
Currency Guvenli(Currency d) {
    return d == Currency() ? Currency(1) : d;
}

// a / b (0 counting as 1), rounded to four places.
Currency Bol(Currency a, Currency b) {
    return a / Guvenli(b);
}

// a / b (0 counting as 1) × c, rounded once.
Currency BolCarp(Currency a, Currency b, Currency c) {
    // Multiplying first and rounding once keeps the result exact where two steps would not: 10 / 3
    // × 3 is 10 here, but through Bol it is 3.3333 × 3 = 9.9999. The product of two raw values can
    // exceed 64 bits, hence __int128.
    return Currency::fromRaw(roundDivHalfEven(__int128(a.raw()) * c.raw(), Guvenli(b).raw()));
}

// The running figures of one stock in one currency.
struct TTaraf {
    // rows before the period
    Currency dbFiyatToplami, dbAlisTutari, dbHareketliDeger, dbHareketliFiyat, dbLifo, dbFifo, dbDeger;
    // the opening position and the period
    Currency fiyatToplami, alisTutari, satisTutari, hareketliDeger, hareketliFiyat, hareketliMaliyet, lifo,
        fifo;
    // In the lowest prices, 0 stands for no price seen yet.
    Currency alisSon, alisEnYuksek, alisEnDusuk;
    Currency satisSon, satisEnYuksek, satisEnDusuk; // the last one also set by opening sales
    // The purchase price stored on the card; set before the walk and used only for valuing the
    // closing stock.
    Currency kayitliAlis;
};

// Prices 5, 3, 8 leave last 8, highest 8 and lowest 3. Without the zero test the lowest would stay
// at its starting 0 for positive prices.
void AlisFiyatiIzle(TTaraf& t, Currency f) {
    t.alisSon = f;
    if (f > t.alisEnYuksek) t.alisEnYuksek = f;
    if (f < t.alisEnDusuk || t.alisEnDusuk == Currency()) t.alisEnDusuk = f;
}

void SatisFiyatiIzle(TTaraf& t, Currency f) {
    t.satisSon = f;
    if (f > t.satisEnYuksek) t.satisEnYuksek = f;
    if (f < t.satisEnDusuk || t.satisEnDusuk == Currency()) t.satisEnDusuk = f;
}

// When the value is not positive the old price is kept, so a sale after the stock has run out is
// still costed at the last known moving price.
void HareketliFiyatiKur(Currency Deger, Currency Miktar, Currency& Fiyat) {
    if (Deger > Currency()) Fiyat = Bol(Deger, Miktar);
}

// The whole part of the date value is the day and the fraction the time, so a movement at 10:30
// compares equal to midnight of its day.
double GunNo(TDateTime t) {
    return std::floor(double(t));
}

// The walk over one stock's movements, used for one stock and then thrown away. Members beginning
// with db gather the rows before the period; the others hold the period including the opening
// carried into it.
struct TStokYurumesi {
    int dbAdet = 0, adet = 0;
    Currency dbAlisMiktar, dbSatisMiktar, dbKalan, dbMiktar;
    Currency alisMiktar, satisMiktar, kalan;
    bool devirVar = false, devirAktarildi = false;
    TTaraf tl, dv;
    // FIFO and LIFO need separate tables although they receive the same purchases, because each
    // take uses up the layers it draws on.
    TFifoLifoHafizaTablosu dbFifo, dbLifo, fifo, lifo;

    // The opening quantity's value by the chosen method; dbMiktar must already be set. For
    // purchases of 10 at 2 and 10 at 4 and a sale of 5, 15 remain: the simple average gives 6 / 2
    // × 15 = 45, LIFO 60 - 20 = 40 and FIFO 60 - 10 = 50.
    Currency DevirDegeri(const TTaraf& t, TStokDegerlemeYontemi y) const {
        switch (y) {
        case sdyBasitOrtalama:
            return BolCarp(t.dbFiyatToplami, Currency(dbAdet), dbMiktar);
        case sdyAgirlikliOrtalama:
            return BolCarp(t.dbAlisTutari, dbAlisMiktar, dbMiktar);
        case sdyHareketliAgirlikliOrtalama:
            return t.dbHareketliDeger;
        case sdyLifoSonGirenIlkCikar:
            return t.dbAlisTutari - t.dbLifo;
        case sdyFifoIlkGirenIlkCikar:
            return t.dbAlisTutari - t.dbFifo;
        }
        return Currency();
    }

    // Runs again after each opening row, each time from the running sums, so the result of the
    // last row is the one that stands.
    void DevirKonumunuHesapla(TStokDegerlemeYontemi y) {
        dbMiktar = dbAlisMiktar - dbSatisMiktar;
        for (TTaraf* t : {&tl, &dv}) {
            t->dbDeger = DevirDegeri(*t, y);
            // If the method finds no value, as when only sales came before the period, the
            // quantity is valued at the last sale price.
            if (t->dbDeger == Currency()) t->dbDeger = dbMiktar * t->satisSon;
            // A zero quantity must carry no value, yet rounding or the method itself can leave a
            // remainder.
            if (dbMiktar == Currency()) t->dbDeger = Currency();
        }
        devirVar = true;
    }

    // Turns the opening position into the first entry of the period's figures. It must run exactly
    // once per stock, after the last opening row and before the first period row is counted;
    // devirAktarildi keeps track of that.
    void DevirOrtalamalariniHesapla() {
        devirAktarildi = true;
        // The opening position is one purchase of the simple average only when it holds stock: an
        // empty opening would pull the average towards 0.
        const bool dolu = dbMiktar != Currency();
        adet = dolu ? 1 : 0;
        Currency birimTl, birimDv;
        for (TTaraf* t : {&tl, &dv}) {
            // Without an opening both figures are 0, so Bol gives 0 and the additions below change
            // nothing.
            const Currency birim = Bol(t->dbDeger, dbMiktar);
            (t == &tl ? birimTl : birimDv) = birim;
            if (dolu) t->fiyatToplami += birim;
            t->alisTutari += t->dbDeger;
            t->hareketliDeger += t->dbDeger;
            // The opening's unit value is the first purchase price seen. If it is 0,
            // AlisFiyatiIzle treats the lowest price as not yet set.
            t->alisSon = t->alisEnYuksek = t->alisEnDusuk = birim;
        }
        alisMiktar += dbMiktar;
        kalan += dbMiktar;
        // Needs both the value and kalan with the opening already added.
        HareketliFiyatiKur(tl.hareketliDeger, kalan, tl.hareketliFiyat);
        HareketliFiyatiKur(dv.hareketliDeger, kalan, dv.hareketliFiyat);
        // A negative opening is no layer to take from.
        if (dbMiktar > Currency()) {
            // The whole opening enters as one layer at its unit value, not as the layers left over
            // from earlier purchases: 15 units worth 45 become one layer of 15 at 3.
            fifo.Ekle(dbMiktar, birimTl, birimDv);
            lifo.Ekle(dbMiktar, birimTl, birimDv);
        }
    }

    // A sale's cost out of the last-in and the first-in layers, in local and document money.
    void SatisMaliyetiEkle(TFifoLifoHafizaTablosu& Lifo, TFifoLifoHafizaTablosu& Fifo, Currency Miktar,
                           Currency TTaraf::*LifoMaliyeti, Currency TTaraf::*FifoMaliyeti) {
        // The member pointers choose whether the cost is added to the opening's or the period's
        // fields. The take shrinks the layers, so this may be called only once for a sale.
        const TFifoLifoHafizaTablosuSonucu l = Lifo.Lifo(Miktar);
        tl.*LifoMaliyeti += l.SatisMaliyet;
        dv.*LifoMaliyeti += l.DovizSatisMaliyeti;
        const TFifoLifoHafizaTablosuSonucu f = Fifo.Fifo(Miktar);
        tl.*FifoMaliyeti += f.SatisMaliyet;
        dv.*FifoMaliyeti += f.DovizSatisMaliyeti;
    }

    void DevirSatiri(const TStokHareketi& h, TStokDegerlemeYontemi y) {
        // 0 is a receipt; HareketSorgusu gives 1 to the rest.
        if (h.HAREKETTIPI == 0) {
            ++dbAdet;
            tl.dbFiyatToplami += h.FIYAT;
            dv.dbFiyatToplami += h.DOVIZ_FIYAT;
            dbAlisMiktar += h.MIKTAR;
            tl.dbAlisTutari += h.TUTAR;
            dv.dbAlisTutari += h.DOVIZ_TUTAR;
            dbKalan += h.MIKTAR;
            tl.dbHareketliDeger += h.TUTAR;
            dv.dbHareketliDeger += h.DOVIZ_TUTAR;
            // The price is set after both the value and the quantity include this purchase;
            // otherwise it would mix new value with old stock.
            HareketliFiyatiKur(tl.dbHareketliDeger, dbKalan, tl.dbHareketliFiyat);
            HareketliFiyatiKur(dv.dbHareketliDeger, dbKalan, dv.dbHareketliFiyat);
            dbFifo.Ekle(h.MIKTAR, h.FIYAT, h.DOVIZ_FIYAT);
            dbLifo.Ekle(h.MIKTAR, h.FIYAT, h.DOVIZ_FIYAT);
        } else {
            dbSatisMiktar += h.MIKTAR;
            dbKalan -= h.MIKTAR;
            // A sale takes value out at the current moving price and leaves that price as it is;
            // only purchases change it.
            tl.dbHareketliDeger -= h.MIKTAR * tl.dbHareketliFiyat;
            dv.dbHareketliDeger -= h.MIKTAR * dv.dbHareketliFiyat;
            SatisMaliyetiEkle(dbLifo, dbFifo, h.MIKTAR, &TTaraf::dbLifo, &TTaraf::dbFifo);
            // Kept for the fallback in DevirKonumunuHesapla, and it remains the last sale price if
            // the period has no sale.
            tl.satisSon = h.FIYAT;
            dv.satisSon = h.DOVIZ_FIYAT;
        }
        DevirKonumunuHesapla(y);
    }

    void DonemSatiri(const TStokHareketi& h) {
        // The first period row closes the opening. As the rows come by date, the earlier ones have
        // all been walked by then.
        if (!devirAktarildi) DevirOrtalamalariniHesapla();
        if (h.HAREKETTIPI == 0) {
            ++adet;
            alisMiktar += h.MIKTAR;
            kalan += h.MIKTAR;
            // The same steps run for local and document currency; the quantities are shared and
            // were updated once above.
            for (auto [t, fiyat, tutar] :
                 {std::tuple{&tl, h.FIYAT, h.TUTAR}, std::tuple{&dv, h.DOVIZ_FIYAT, h.DOVIZ_TUTAR}}) {
                t->fiyatToplami += fiyat;
                t->alisTutari += tutar;
                t->hareketliDeger += tutar;
                // With 10 at 2 and 10 at 4 the price is 60 / 20 = 3. A sale of 5 then costs 15 and
                // leaves 45 for 15 units, and a further purchase of 5 at 5 gives 70 / 20 = 3.5.
                HareketliFiyatiKur(t->hareketliDeger, kalan, t->hareketliFiyat);
                AlisFiyatiIzle(*t, fiyat);
            }
            fifo.Ekle(h.MIKTAR, h.FIYAT, h.DOVIZ_FIYAT);
            lifo.Ekle(h.MIKTAR, h.FIYAT, h.DOVIZ_FIYAT);
        } else {
            satisMiktar += h.MIKTAR;
            kalan -= h.MIKTAR;
            for (auto [t, fiyat, tutar] :
                 {std::tuple{&tl, h.FIYAT, h.TUTAR}, std::tuple{&dv, h.DOVIZ_FIYAT, h.DOVIZ_TUTAR}}) {
                t->satisTutari += tutar;
                // The same rounded amount leaves the stock value and enters the cost, so value
                // plus cost still equals the purchases.
                const Currency m = h.MIKTAR * t->hareketliFiyat;
                t->hareketliDeger -= m;
                t->hareketliMaliyet += m;
                SatisFiyatiIzle(*t, fiyat);
            }
            SatisMaliyetiEkle(lifo, fifo, h.MIKTAR, &TTaraf::lifo, &TTaraf::fifo);
        }
    }
};

// Called once per currency after the walk, with the shared quantities from w and the amounts from
// t.
void YontemleriYaz(const TStokYurumesi& w, const TTaraf& t, TYontemSonucu& Basit, TYontemSonucu& Agirlikli,
                   TYontemSonucu& Hareketli, TYontemSonucu& Fifo, TYontemSonucu& Lifo) {
    Basit.Fiyat = Bol(t.fiyatToplami, Currency(w.adet));
    // Calculated from the sums and not from Basit.Fiyat, so the rounding of the price is not
    // multiplied by the quantity.
    Basit.Maliyet = BolCarp(t.fiyatToplami, Currency(w.adet), w.satisMiktar);
    Agirlikli.Fiyat = Bol(t.alisTutari, w.alisMiktar);
    Agirlikli.Maliyet = BolCarp(t.alisTutari, w.alisMiktar, w.satisMiktar);
    Hareketli.Fiyat = t.hareketliFiyat;
    Hareketli.Maliyet = t.hareketliMaliyet;
    // FIFO and LIFO get a cost but no price here, since their sales draw on layers with different
    // prices.
    Fifo.Maliyet = t.fifo;
    Lifo.Maliyet = t.lifo;
    // Must come after the costs are set: purchases of 60 with a FIFO cost of 10 leave an inventory
    // of 50.
    for (TYontemSonucu* y : {&Basit, &Agirlikli, &Hareketli, &Fifo, &Lifo})
        y->Envanter = t.alisTutari - y->Maliyet;
}

// Picks the cost of the method the caller chose; a value outside the five methods gives 0.
Currency SecilenMaliyet(TStokDegerlemeYontemi y, const TYontemSonucu& Basit, const TYontemSonucu& Agirlikli,
                        const TYontemSonucu& Hareketli, const TYontemSonucu& Fifo,
                        const TYontemSonucu& Lifo) {
    switch (y) {
    case sdyBasitOrtalama:
        return Basit.Maliyet;
    case sdyAgirlikliOrtalama:
        return Agirlikli.Maliyet;
    case sdyHareketliAgirlikliOrtalama:
        return Hareketli.Maliyet;
    case sdyLifoSonGirenIlkCikar:
        return Lifo.Maliyet;
    case sdyFifoIlkGirenIlkCikar:
        return Fifo.Maliyet;
    }
    return Currency();
}

Currency KapanisDegeri(TEnvanterDegerelme e, const TTaraf& t, Currency Kalan, Currency Maliyet) {
    if (e == endDegerlemeYontemi) {
        Currency d = t.alisTutari - Maliyet;
        // Stock that remains without a value is priced at the last sale, like the opening in
        // DevirKonumunuHesapla.
        if (Kalan != Currency() && d == Currency()) d = Kalan * t.satisSon;
        return d;
    }
    // The remaining quantity at the price of the valuation, by its number from endAlisFiyatiSon.
    static constexpr Currency TTaraf::*kFiyatlar[] = {
        &TTaraf::alisSon,       &TTaraf::alisEnYuksek, &TTaraf::alisEnDusuk, &TTaraf::satisSon,
        &TTaraf::satisEnYuksek, &TTaraf::satisEnDusuk, &TTaraf::kayitliAlis};
    // The array position comes from the enum value, so the valuations from endAlisFiyatiSon on
    // must stay consecutive and in the order of kFiyatlar. A value outside the array gives 0.
    const int i = int(e) - int(endAlisFiyatiSon);
    return i >= 0 && i < int(std::size(kFiyatlar)) ? Kalan * (t.*kFiyatlar[i]) : Currency();
}

// An empty list would produce "IN ()", which is not valid SQL, so it throws instead. The text is
// made from integers only: 1 and 2 become "1,2".
QString KodListesi(const std::vector<int>& Kodlar) {
    if (Kodlar.empty()) throw EStokMaliyet("Maliyet hesabı için en az bir işlem türü seçilmelidir.");
    QStringList l;
    l.reserve(int(Kodlar.size()));
    for (int k : Kodlar)
        l << QString::number(k);
    return l.join(u',');
}

} // namespace

namespace {

// What is still to be taken out of one layer, at the layer's prices, as far as the layer holds.
template <class Katman> void KatmandanAl(Katman& s, Currency& Kalan, TFifoLifoHafizaTablosuSonucu& r) {
    // Takes the smaller of what the layer holds and what is still needed. A layer with nothing in
    // it, or a negative quantity, is left unchanged.
    const Currency al = s.Miktar < Kalan ? s.Miktar : Kalan;
    if (al > Currency()) {
        r.SatisMaliyet += al * s.Fiyat;
        r.DovizSatisMaliyeti += al * s.FiyatDoviz;
        s.Miktar -= al;
        Kalan -= al;
    }
}

} // namespace

// New layers go to the end, so the order of the calls is the age of the layers that Fifo and Lifo
// depend on.
void TFifoLifoHafizaTablosu::Ekle(Currency Miktar, Currency Fiyati, Currency FiyatiDoviz) {
    fList.push_back({Miktar, Fiyati, FiyatiDoviz});
}

// Taking 15 from layers of 10 at 2 and 10 at 4 costs 20 + 20 = 40 and leaves 5 in the second. If
// more is sold than the layers hold, the excess gets no cost.
TFifoLifoHafizaTablosuSonucu TFifoLifoHafizaTablosu::Fifo(Currency SatisMiktari) {
    TFifoLifoHafizaTablosuSonucu r;
    Currency kalan = SatisMiktari;
    while (kalan > Currency() && fIlkDolu < fList.size()) {
        TSatir& s = fList[fIlkDolu];
        KatmandanAl(s, kalan, r);
        // Emptied layers stay in the list and the index moves past them, which avoids shifting the
        // rest. Layers without a positive quantity must be passed too, or the loop would not end.
        if (s.Miktar <= Currency()) ++fIlkDolu;
    }
    return r;
}

// The same 15 taken from the end cost 40 + 10 = 50. The test against fIlkDolu stops before layers
// that Fifo has already emptied.
TFifoLifoHafizaTablosuSonucu TFifoLifoHafizaTablosu::Lifo(Currency SatisMiktari) {
    TFifoLifoHafizaTablosuSonucu r;
    Currency kalan = SatisMiktari;
    // Emptied layers are at the end after a take; they are dropped so that the next take starts on
    // a layer that holds something.
    while (kalan > Currency() && fList.size() > fIlkDolu) {
        TSatir& s = fList.back();
        KatmandanAl(s, kalan, r);
        // This ends the life of the layer s refers to, so s must not be used after it.
        if (s.Miktar <= Currency()) fList.pop_back();
    }
    return r;
}

// "1 = 1" lets each filter be added as an AND. A parameter exists only when its filter is set, so
// Hazirla has to test the same conditions when it binds them.
QString TStokMaliyetHesaplama::StokSorgusu(const TMaliyetFiltresi& f) {
    QString sql =
        QStringLiteral("SELECT ID, STOK_KODU, STOK_ADI, STOK_TIPI, GRUP_KODU, BIRIM, BIRIM2, "
                       "BIRIM1_KAC_BIRIM2, TL_ALIS_FIYATI, DOVIZ_ALIS_FIYATI FROM STOK WHERE 1 = 1");
    if (!f.StokKod1.trimmed().isEmpty()) sql += QStringLiteral(" AND STOK_KODU >= :SK1");
    if (!f.StokKod2.trimmed().isEmpty()) sql += QStringLiteral(" AND STOK_KODU <= :SK2");
    if (f.StokTipi >= 0) sql += QStringLiteral(" AND STOK_TIPI = :pStokTipi");
    return sql + QStringLiteral(" ORDER BY STOK_KODU");
}

QString TStokMaliyetHesaplama::HareketSorgusu(const TMaliyetFiltresi& f) {
    // Debit and credit are added, as are quantities in and out, so amount and quantity do not
    // depend on the side they were booked on; HAREKETTIPI carries the direction.
    QString sql = QStringLiteral(
        "SELECT I.ID, I.STOK_KOD, I.TARIH, "
        "CAST(COALESCE(I.BORC, 0) + COALESCE(I.BORC_ILAVE, 0) + COALESCE(I.ALACAK, 0) + "
        "COALESCE(I.ALACAK_ILAVE, 0) AS NUMERIC(18, 4)) AS TUTAR, "
        "CAST(COALESCE(I.DOVIZLI_BORC, 0) + COALESCE(I.DOVIZLI_BORC_ILAVE, 0) + COALESCE(I.DOVIZLI_ALACAK, "
        "0) + "
        "COALESCE(I.DOVIZLI_ALACAK_ILAVE, 0) AS NUMERIC(18, 4)) AS DOVIZ_TUTAR, "
        "CAST(COALESCE(I.GIREN_MIKTAR, 0) + COALESCE(I.CIKAN_MIKTAR, 0) AS DOUBLE PRECISION) AS MIKTAR, "
        "CASE WHEN COALESCE(I.GIREN_MIKTAR, 0) > 0 THEN 0 ELSE 1 END AS HAREKETTIPI "
        "FROM ISLEMLER I WHERE ");
    // Not the stock list's book-quantity rule: a line that a later document took over (its
    // ENTEGRE_ID set) is counted there, whatever its row code, so a purchase and its dispatch
    // note are costed once.
    sql += QStringLiteral("I.ISLEM_KODU <> 66 AND (I.TABLO_KODU = 3 OR (I.TABLO_KODU = 31 AND "
                          "I.ENTEGRE_ID <= 0)) AND (I.ENTEGRE_ID <= 0 OR I.ENTEGRE_ID IS NULL)");
    sql += QStringLiteral(" AND I.ISLEM_KODU IN (") + KodListesi(f.IslemKodlari) + u')';
    // A line whose amount an import file's closing folded into its main products' extra cost is
    // counted there, not twice.
    sql += QStringLiteral(" AND (I.HESAPLANSIN <> 'F' OR I.HESAPLANSIN IS NULL)");
    if (!f.StokKod1.trimmed().isEmpty()) sql += QStringLiteral(" AND I.STOK_KOD >= :pStokKodu1");
    if (!f.StokKod2.trimmed().isEmpty()) sql += QStringLiteral(" AND I.STOK_KOD <= :pStokKodu2");
    if (!f.DepoKod1.trimmed().isEmpty()) sql += QStringLiteral(" AND I.DEPO_KOD >= :pDepoKodu1");
    if (!f.DepoKod2.trimmed().isEmpty()) sql += QStringLiteral(" AND I.DEPO_KOD <= :pDepoKodu2");
    // Only the end date limits the read. Rows before Tarih1 are needed as well, since they make
    // the opening position.
    if (!f.Tarih2.isEmpty()) sql += QStringLiteral(" AND I.TARIH <= :TAR2");
    if (f.StokTipi >= 0)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM STOK S WHERE S.STOK_KODU = I.STOK_KOD AND "
                              "S.STOK_TIPI = :pStokTipi)");
    // The walk relies on this order: the rows of a stock together, then by date, with the ID
    // deciding between movements of the same moment.
    return sql + QStringLiteral(" ORDER BY I.STOK_KOD, I.TARIH, I.ID");
}

bool TStokMaliyetHesaplama::Hazirla(fb::Database& Db, const TMaliyetFiltresi& f, fb::Transaction* Tr) {
    const QString hareketSql = HareketSorgusu(f); // refuses an empty list of kinds before any read
    // Old results are cleared before the read, so a failure on the way does not leave the previous
    // run's figures behind.
    Toplam = {};
    fStoklar.clear();
    std::vector<TStokMaliyetSatiri> stoklar;
    std::vector<TStokHareketi> hareketler;
    TIslemKapsami k(Db, Tr, false);
    {
        fb::Statement s(&Db, &k.Tr());
        s.SetSQL(StokSorgusu(f));
        if (!f.StokKod1.trimmed().isEmpty()) P(s, QStringLiteral("SK1"))->SetAsString(f.StokKod1.trimmed());
        if (!f.StokKod2.trimmed().isEmpty()) P(s, QStringLiteral("SK2"))->SetAsString(f.StokKod2.trimmed());
        if (f.StokTipi >= 0) P(s, QStringLiteral("pStokTipi"))->SetAsInteger(f.StokTipi);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TStokMaliyetSatiri r;
            r.STOK_KOD = Metin(s, QStringLiteral("STOK_KODU"));
            r.STOK_ADI = Metin(s, QStringLiteral("STOK_ADI"));
            r.GRUP_KODU = Metin(s, QStringLiteral("GRUP_KODU"));
            r.BIRIM = Metin(s, QStringLiteral("BIRIM"));
            r.STOK_TIPI = QString::number(Tamsayi(s, QStringLiteral("STOK_TIPI")));
            r.BIRIM2 = Metin(s, QStringLiteral("BIRIM2"));
            r.BIRIM1_KAC_BIRIM2 = Ondalik(s, QStringLiteral("BIRIM1_KAC_BIRIM2"));
            r.ALIS_FIYATI_KAYITLI = Para(s, QStringLiteral("TL_ALIS_FIYATI"));
            r.DV_ALIS_FIYATI_KAYITLI = Para(s, QStringLiteral("DOVIZ_ALIS_FIYATI"));
            stoklar.push_back(std::move(r));
        }
        s.Close();
    }
    {
        fb::Statement s(&Db, &k.Tr());
        s.SetSQL(hareketSql);
        // These tests mirror the ones in HareketSorgusu; a new filter has to be added in both
        // places.
        if (!f.StokKod1.trimmed().isEmpty())
            P(s, QStringLiteral("pStokKodu1"))->SetAsString(f.StokKod1.trimmed());
        if (!f.StokKod2.trimmed().isEmpty())
            P(s, QStringLiteral("pStokKodu2"))->SetAsString(f.StokKod2.trimmed());
        if (!f.DepoKod1.trimmed().isEmpty())
            P(s, QStringLiteral("pDepoKodu1"))->SetAsString(f.DepoKod1.trimmed());
        if (!f.DepoKod2.trimmed().isEmpty())
            P(s, QStringLiteral("pDepoKodu2"))->SetAsString(f.DepoKod2.trimmed());
        if (!f.Tarih2.isEmpty()) P(s, QStringLiteral("TAR2"))->SetAsDate(f.Tarih2);
        if (f.StokTipi >= 0) P(s, QStringLiteral("pStokTipi"))->SetAsInteger(f.StokTipi);
        s.ExecQuery();
        // The columns by position: the read is the engine's one large fetch.
        fb::Field* id = s.Fields(0);
        // The positions 0 to 6 follow the select list of HareketSorgusu, so a column added or
        // moved there must be matched here.
        fb::Field* kod = s.Fields(1);
        fb::Field* tarih = s.Fields(2);
        fb::Field* tutar = s.Fields(3);
        fb::Field* dovizTutar = s.Fields(4);
        fb::Field* miktar = s.Fields(5);
        fb::Field* tip = s.Fields(6);
        QString oncekiKod;
        for (; !s.Eof(); s.Next()) {
            TStokHareketi h;
            h.ID = id->AsInteger();
            // The code has to equal the card's code exactly, as it is the key by which the runs
            // are looked up later.
            QString k2 = kod->AsString().trimmed();
            // One shared text per stock's run.
            if (k2 == oncekiKod)
                h.STOK_KOD = oncekiKod;
            else
                h.STOK_KOD = oncekiKod = std::move(k2);
            h.TARIH = AlanOkuma::Zaman(tarih);
            h.TUTAR = AlanOkuma::Para(tutar);
            h.DOVIZ_TUTAR = AlanOkuma::Para(dovizTutar);
            h.MIKTAR = Currency::fromDouble(AlanOkuma::Ondalik(miktar));
            h.HAREKETTIPI = tip->AsInteger();
            // The unit price is derived from the line's amount: 100 for 8 units gives 12.5. With a
            // quantity of 0 it is the amount itself.
            h.FIYAT = Bol(h.TUTAR, h.MIKTAR);
            h.DOVIZ_FIYAT = Bol(h.DOVIZ_TUTAR, h.MIKTAR);
            hareketler.push_back(std::move(h));
        }
        s.Close();
    }
    k.Bitir();
    TumMaliyetleriHesapla(std::move(stoklar), hareketler, f.Yontem, f.Tarih1, f.DegerlemeFiyati);
    return true;
}

// Works on rows in memory, without the database. The rows of a stock must be adjacent and in date
// order: if a code came in two separate runs, the second insert would replace the first and its
// movements would be lost.
void TStokMaliyetHesaplama::TumMaliyetleriHesapla(std::vector<TStokMaliyetSatiri> Stoklar,
                                                  const std::vector<TStokHareketi>& Hareketler,
                                                  TStokDegerlemeYontemi MaliyetYontemi, TDateTime Tarih1,
                                                  TEnvanterDegerelme EnvanterDegerleme) {
    Toplam = {};
    fStoklar = std::move(Stoklar);
    // Each stock's run of movement rows, by code.
    QHash<QString, std::pair<size_t, size_t>> indeks;
    // i marks the first row of a run and j the row after its last, so {0, 3} covers rows 0, 1 and
    // 2.
    for (size_t i = 0; i < Hareketler.size();) {
        size_t j = i + 1;
        while (j < Hareketler.size() && Hareketler[j].STOK_KOD == Hareketler[i].STOK_KOD)
            ++j;
        indeks.insert(Hareketler[i].STOK_KOD, {i, j});
        i = j;
    }
    // Without a start date there is no opening, and all the rows belong to the period.
    const bool donemBasiVar = !Tarih1.isEmpty();
    const double donemBasi = GunNo(Tarih1);
    for (TStokMaliyetSatiri& r : fStoklar) {
        const auto bulunan = indeks.constFind(r.STOK_KOD);
        // A card without movements stays in the list with its results unset and adds nothing to
        // the totals.
        if (bulunan == indeks.constEnd()) continue;
        TStokYurumesi w;
        w.tl.kayitliAlis = r.ALIS_FIYATI_KAYITLI;
        w.dv.kayitliAlis = r.DV_ALIS_FIYATI_KAYITLI;
        for (size_t i = bulunan->first; i < bulunan->second; ++i) {
            const TStokHareketi& h = Hareketler[i];
            if (donemBasiVar && GunNo(h.TARIH) < donemBasi)
                w.DevirSatiri(h, MaliyetYontemi);
            else
                w.DonemSatiri(h);
        }
        // A stock with movements only before the period has not carried its opening over yet;
        // without this its remaining stock would come out as 0.
        if (!w.devirAktarildi) w.DevirOrtalamalariniHesapla();

        r.Hareketli = true;
        YontemleriYaz(w, w.tl, r.ORT_BASIT, r.ORT_AGIRLIKLI, r.ORT_HAREKETLI, r.FIFO, r.LIFO);
        YontemleriYaz(w, w.dv, r.DV_ORT_BASIT, r.DV_ORT_AGIRLIKLI, r.DV_ORT_HAREKETLI, r.DV_FIFO, r.DV_LIFO);
        r.CIKAN_MALIYETI =
            SecilenMaliyet(MaliyetYontemi, r.ORT_BASIT, r.ORT_AGIRLIKLI, r.ORT_HAREKETLI, r.FIFO, r.LIFO);
        r.DV_CIKAN_MALIYETI = SecilenMaliyet(MaliyetYontemi, r.DV_ORT_BASIT, r.DV_ORT_AGIRLIKLI,
                                             r.DV_ORT_HAREKETLI, r.DV_FIFO, r.DV_LIFO);
        // The opening is already part of alisMiktar, so it is not added again.
        const Currency kalan = w.alisMiktar - w.satisMiktar;
        const Currency kapanis = KapanisDegeri(EnvanterDegerleme, w.tl, kalan, r.CIKAN_MALIYETI);
        const Currency dvKapanis = KapanisDegeri(EnvanterDegerleme, w.dv, kalan, r.DV_CIKAN_MALIYETI);

        r.DB_MIKTAR = w.dbMiktar;
        r.DB_TUTAR = w.tl.dbDeger;
        r.DV_DB_TUTAR = w.dv.dbDeger;
        // The opening is taken back out to show the period's own receipts: 35 in all with an
        // opening of 15 gives 20.
        r.DI_GIREN_MIKTAR = w.alisMiktar - w.dbMiktar;
        r.DI_GIREN_TUTAR = w.tl.alisTutari - w.tl.dbDeger;
        r.DV_DI_GIREN_TUTAR = w.dv.alisTutari - w.dv.dbDeger;
        r.GIREN_MIKTAR = w.alisMiktar;
        r.GIREN_TUTAR = w.tl.alisTutari;
        r.DV_GIREN_TUTAR = w.dv.alisTutari;
        r.CIKAN_MIKTAR = w.satisMiktar;
        r.CIKAN_TUTAR = w.tl.satisTutari;
        r.DV_CIKAN_TUTAR = w.dv.satisTutari;
        r.KALAN_MIKTAR = kalan;
        // The optional is empty when the closing value is zero or negative; KapanisDegeri keeps
        // the signed value, and the total below adds that one.
        r.KALAN_TUTAR = kapanis > Currency() ? std::optional(kapanis) : std::nullopt;
        r.DV_KALAN_TUTAR = dvKapanis > Currency() ? std::optional(dvKapanis) : std::nullopt;
        r.KapanisDegeri = kapanis;
        r.KAR_ZARAR = r.CIKAN_TUTAR - r.CIKAN_MALIYETI;
        r.DV_KAR_ZARAR = r.DV_CIKAN_TUTAR - r.DV_CIKAN_MALIYETI;
        r.FIYAT_ALIS_SON = w.tl.alisSon;
        r.FIYAT_ALIS_ENYUKSEK = w.tl.alisEnYuksek;
        r.FIYAT_ALIS_ENDUSUK = w.tl.alisEnDusuk;
        r.FIYAT_SATIS_SON = w.tl.satisSon;
        r.FIYAT_SATIS_ENYUKSEK = w.tl.satisEnYuksek;
        r.FIYAT_SATIS_ENDUSUK = w.tl.satisEnDusuk;
        r.DV_FIYAT_ALIS_SON = w.dv.alisSon;
        r.DV_FIYAT_ALIS_ENYUKSEK = w.dv.alisEnYuksek;
        r.DV_FIYAT_ALIS_ENDUSUK = w.dv.alisEnDusuk;
        r.DV_FIYAT_SATIS_SON = w.dv.satisSon;
        r.DV_FIYAT_SATIS_ENYUKSEK = w.dv.satisEnYuksek;
        r.DV_FIYAT_SATIS_ENDUSUK = w.dv.satisEnDusuk;
        r.BIRIM2_KALAN_MIKTAR = r.BIRIM1_KAC_BIRIM2 * kalan.toDouble();

        // The totals are in local currency only.
        Toplam.Donem_Basi_Alis_Tutari += r.DB_TUTAR;
        Toplam.Donem_Ici_Alis_Tutari += r.DI_GIREN_TUTAR;
        Toplam.Donem_Ici_Satis_Tutari += r.CIKAN_TUTAR;
        Toplam.Satislarin_Maliyeti += r.CIKAN_MALIYETI;
        Toplam.Donem_Sonu_Stok += kapanis;
    }
    // These follow the loop because they build on its finished sums; purchases include the opening
    // stock's value.
    Toplam.Toplam_Alis_Tutari = Toplam.Donem_Basi_Alis_Tutari + Toplam.Donem_Ici_Alis_Tutari;
    Toplam.Toplam_Satis_Tutari = Toplam.Donem_Ici_Satis_Tutari;
    Toplam.Kar_Zarar = Toplam.Toplam_Satis_Tutari - Toplam.Satislarin_Maliyeti;
}

} // namespace Envanter
