/*
 * Lists price definitions by filter and changes their prices in bulk by a percentage or an amount.
 * GuncellemeListesiOku and FiyatlariGuncelle share one filter text and one binder, so the same
 * filter selects the same definitions in both. An update is described by TGuncelleme, checked by
 * GuncellemeHatasi and reduced to a factor K and a signed amount A for the statement. YeniFiyat
 * does the same calculation in integers for a single price, so its rounding and that of the SQL
 * have to be changed together.
 */
#include "modules/stock/StokFiyatGuncelleme.h"

#include "modules/stock/StokAlanlari.h"
#include "platform/types/Exception.h"

#include <QStringList>
#include <cmath>

namespace StokFiyatGuncelleme {

using namespace StokAlanlari;
using StokFiyatlari::TFiyatFiltresi;
using StokFiyatlari::TFiyatListesiSatiri;

namespace {

// The filters of the list on the definitions F, each Null when not in force.
const QString kFiltreler = QStringLiteral(
    "(F.STOK_KODU = CAST(:STOKKOD AS VARCHAR(30)) OR CAST(:STOKKOD AS VARCHAR(30)) IS NULL) "
    "AND (F.AKTIF = CAST(:AKTIF AS VARCHAR(1)) OR CAST(:AKTIF AS VARCHAR(1)) IS NULL) "
    "AND (F.FIYAT_GRUBU = CAST(:FIYAT_GRUBU AS VARCHAR(30)) OR CAST(:FIYAT_GRUBU AS VARCHAR(30)) IS NULL) "
    "AND (F.BASLANGIC_TARIHI >= CAST(:BASLANGIC AS DATE) OR CAST(:BASLANGIC AS DATE) IS NULL) "
    "AND (F.BITIS_TARIHI <= CAST(:BITIS AS DATE) OR CAST(:BITIS AS DATE) IS NULL)");

// Every statement that contains kFiltreler needs this call before it runs. A definition with Null
// in a date column fails a filter on that date, because the comparison is then unknown.
void filtreleriYaz(fb::Statement& s, const TFiyatFiltresi& F) {
    MetinYaz(s, QStringLiteral("STOKKOD"), F.StokKodu.trimmed());
    // "N" stands for no choice and is bound like an empty filter; other values are compared with
    // the column as they are.
    MetinYaz(s, QStringLiteral("AKTIF"), F.Aktif == QLatin1String("N") ? QString() : F.Aktif);
    MetinYaz(s, QStringLiteral("FIYAT_GRUBU"), F.FiyatGrubu.trimmed());
    TarihYaz(s, QStringLiteral("BASLANGIC"), F.Baslangic);
    TarihYaz(s, QStringLiteral("BITIS"), F.Bitis);
}

QString islemMetni(THesaplamaTipi t) {
    switch (t) {
    case htArttir:
        return QStringLiteral("Arttır");
    case htAzalt:
        return QStringLiteral("Azalt");
    default:
        return QStringLiteral("Değiştir");
    }
}

// New price = old x K / 100 + A: K of the update, in percent.
Currency carpan(const TGuncelleme& G) {
    // A rate of 15 gives K = 115 for a rise and 85 for a cut.
    if (G.GuncellemeTipi == gtOran)
        return G.HesaplamaTipi == htAzalt ? Currency(100) - G.Oran : Currency(100) + G.Oran;
    // Replacing uses K = 0, so the old price drops out and A alone remains; raising or lowering by
    // an amount keeps the old price whole with K = 100.
    return G.HesaplamaTipi == htDegistir ? Currency() : Currency(100);
}

} // namespace

QString GuncellemeHatasi(const TGuncelleme& G) {
    if (G.GuncellemeTipi == gtOran && G.HesaplamaTipi == htDegistir)
        return QStringLiteral("Hesaplama Tipinde Oran Olarak seçim yapılmıştır. Değiştirme işlemi yapılamaz");
    if (G.GuncellemeTipi == gtOran && G.Oran <= Currency()) return QStringLiteral("Oran Girilmemiş");
    // Written as a negated comparison so that a NaN is refused too. Rate and amount are positive
    // past this check; the direction comes from HesaplamaTipi.
    if (G.GuncellemeTipi == gtTutar && !(G.Tutar > 0)) return QStringLiteral("Tutar Girilmemiş");
    return QString();
}

QString OnaySorusu(const TGuncelleme& G) {
    if (G.GuncellemeTipi == gtOran)
        return QStringLiteral("%") + G.Oran.toFixed(2) + QStringLiteral(" Oranında ") +
               islemMetni(G.HesaplamaTipi) +
               QStringLiteral(" Yapılarak Listede Filtrelenmiş Kayıtlar Güncellenecektir");
    // Five places, then trailing zeros are cut down to two places: 12.5 shows as "12,50" and 0.125
    // as "0,125".
    QString tutar = QString::number(G.Tutar, 'f', 5).replace(u'.', u',');
    while (tutar.endsWith(u'0') && tutar.size() - tutar.indexOf(u',') > 3) // at least two places
        tutar.chop(1);
    return tutar + QStringLiteral(" Tutarında ") + islemMetni(G.HesaplamaTipi) +
           QStringLiteral(" Yapılarak  Listede Filtrelenmiş Kayıtlar Güncellenecektir");
}

double YeniFiyat(double Fiyat, const TGuncelleme& G) {
    // Exact in hundred-millionths: P (4 places) x K (2 places) / 100 + A (5 places).
    const __int128 p = Currency::fromDouble(Fiyat).raw();
    __int128 y; // the new price in hundred-millionths
    const int64_t a5 = std::llround(G.Tutar * 100000.0);
    if (G.GuncellemeTipi == gtOran) {
        // Oran.raw() is in ten-thousandths, so 10 percent is 100000 and k becomes 11000.
        const __int128 k =
            G.HesaplamaTipi == htAzalt ? 10000 - G.Oran.raw() / 100 : 10000 + G.Oran.raw() / 100;
        y = p * k; // ten-thousandths x hundredths of a percent: hundred-millionths of the price
    } else if (G.HesaplamaTipi == htDegistir) {
        // The amount is in hundred-thousandths; times 1000 it reaches the hundred-millionths of y.
        y = __int128(a5) * 1000;
    } else {
        y = p * 10000 + (G.HesaplamaTipi == htAzalt ? -1 : 1) * __int128(a5) * 1000;
    }
    // To four places, halves to even.
    __int128 q = y / 10000, r = y % 10000;
    // C++ division cuts toward zero, so a negative y, from an amount larger than the price, leaves
    // a negative remainder. Shifting it into 0 to 9999 lets one rounding test serve both signs.
    if (r < 0) {
        r += 10000;
        q -= 1;
    }
    if (r > 5000 || (r == 5000 && (q % 2 != 0))) q += 1;
    return double(int64_t(q)) / 10000.0;
}

std::vector<TFiyatListesiSatiri> GuncellemeListesiOku(fb::Database& Db, const TFiyatFiltresi& Filtre) {
    std::vector<TFiyatListesiSatiri> r;
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    // S.ID is renamed to STOKID so that the name ID stays with the definition, which is the key
    // the row reader looks for.
    s.SetSQL(QStringLiteral("SELECT F.*, S.ID AS STOKID, S.STOK_ADI, S.BIRIM, S.KDV_DAHIL, S.STOK_KOD_FIRMA "
                            "FROM STOK_FIYATLAR F LEFT JOIN STOK S ON S.STOK_KODU = F.STOK_KODU WHERE ") +
             kFiltreler + QStringLiteral(" ORDER BY S.STOK_ADI, F.ID"));
    filtreleriYaz(s, Filtre);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        // The code comes from the definition's own column, which is filled even when the join
        // finds no card.
        r.push_back(StokFiyatlari::FiyatListesiSatiriOku(s, QStringLiteral("STOK_KODU")));
    }
    s.Close();
    k.Bitir();
    return r;
}

int64_t FiyatlariGuncelle(fb::Database& Db, const TFiyatFiltresi& Filtre, const TGuncelleme& G,
                          const std::vector<int32_t>* IDler) {
    const QString hata = GuncellemeHatasi(G);
    if (!hata.isEmpty()) throw Exception(hata);
    // The new price exactly in ten-thousandths (Y), then to a whole number halves to even, in the
    // statement itself: one pass over the rows instead of one statement per row.
    const QString y = QStringLiteral("(CAST(F.FIYATI AS NUMERIC(18,4)) * CAST(:K AS NUMERIC(9,2)) * 100 + "
                                     "CAST(:A AS NUMERIC(18,5)) * 10000)");
    const QString t = QStringLiteral("CAST(TRUNC(%1) AS BIGINT)").arg(y);
    // %1 is the exact value and %2 its whole part: 13579.5 has the odd whole part 13579 and goes
    // up to 13580. SIGN moves negative values away from zero in the same way. The divisor is the
    // floating literal 10000e0 because dividing by an integer would lose the decimals.
    const QString sql =
        QStringLiteral(
            "UPDATE STOK_FIYATLAR F SET F.FIYATI = (%2 + IIF(ABS(%1 - %2) > 0.5 OR (ABS(%1 - %2) = 0.5 "
            "AND MOD(%2, 2) <> 0), SIGN(%1), 0)) / 10000e0 WHERE ")
            .arg(y, t) +
        kFiltreler;

    const Currency k = carpan(G);
    // The sign carries the direction for amounts; for a percentage A is 0 and K does the work.
    const double a = G.GuncellemeTipi == gtTutar && G.HesaplamaTipi != htDegistir
                         ? (G.HesaplamaTipi == htAzalt ? -G.Tutar : G.Tutar)
                         : (G.GuncellemeTipi == gtTutar ? G.Tutar : 0.0);
    const double a5 = std::round(a * 100000.0) / 100000.0;

    TIslemKapsami kapsam(Db, nullptr, true);
    int64_t n = 0;
    auto calistir = [&](const QString& ek, const std::vector<int32_t>& parca) {
        fb::Statement s(&Db, &kapsam.Tr());
        // The ID condition is added to the filters and does not replace them, so a listed
        // definition that no longer passes them is left unchanged.
        s.SetSQL(sql + ek);
        filtreleriYaz(s, Filtre);
        P(s, QStringLiteral("K"))->SetAsCurrency(k);
        P(s, QStringLiteral("A"))->SetAsDouble(a5);
        for (size_t i = 0; i < parca.size(); ++i)
            P(s, QStringLiteral("I%1").arg(i))->SetAsInteger(parca[i]);
        s.ExecQuery();
        n += s.RowsAffected();
    };
    // A null IDler means every definition that passes the filters, while an empty list runs no
    // statement and returns 0.
    if (!IDler) {
        calistir(QString(), {});
    } else {
        constexpr size_t kParca = 500;
        // Firebird limits the length of an IN list, so 1200 IDs run as 500, 500 and 200, all in
        // one transaction. Each ID should occur once: repeated in two pieces, its price would be
        // changed twice.
        for (size_t b = 0; b < IDler->size(); b += kParca) {
            const std::vector<int32_t> parca(IDler->begin() + long(b),
                                             IDler->begin() + long(std::min(IDler->size(), b + kParca)));
            QStringList adlar;
            for (size_t i = 0; i < parca.size(); ++i)
                adlar << QStringLiteral(":I%1").arg(i);
            calistir(QStringLiteral(" AND F.ID IN (") + adlar.join(QStringLiteral(", ")) + u')', parca);
        }
    }
    kapsam.Bitir();
    return n;
}

} // namespace StokFiyatGuncelleme
