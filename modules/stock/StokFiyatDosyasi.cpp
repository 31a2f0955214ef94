/*
 * Turns the rows of a price file into TDosyaSatiri records and stores them as cards and price
 * definitions. DosyaOku passes each row through SatirCevir, stops accepting rows at the first
 * error, and then marks every row as belonging to an existing card or needing a new one.
 * DosyayiKaydet relies on those marks, Yeni and GercekStokKodu, so it must be given rows that went
 * through DosyaOku. The cell helpers treat a missing cell like an empty one, so short rows are
 * accepted.
 */
#include "modules/stock/StokFiyatDosyasi.h"

#include "core/db/KitaplikDepo.h"
#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "import/DosyadanAktarim.h"
#include "modules/stock/StokAlanlari.h"
#include "modules/stock/StokFiyatlari.h"
#include "modules/stock/StokKarti.h"
#include "platform/types/Exception.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <cmath>

namespace StokFiyatDosyasi {

using namespace StokAlanlari;

namespace {

// Positions in a row of values. They must keep the order of SablonAlanlari, because the template
// assigns by that list and the helpers read by these numbers.
enum : int {
    fStokKodu,
    fStokAdi,
    fAciklama,
    fBaslangic,
    fBitis,
    fFiyatGrubu,
    fFiyatTipi,
    fDovizCinsi,
    fHesaplamaYontemi,
    fKarOrani,
    fFiyati,
    fAktif
};

// A row shorter than the template gives empty text here instead of an index out of range.
QString metin(const QList<Variant>& d, int i) {
    return i < d.size() && !d[i].isNullOrEmpty() ? d[i].toString().trimmed() : QString();
}

TDateTime tarih(const QList<Variant>& d, int i) {
    if (i >= d.size() || d[i].isNullOrEmpty()) return TDateTime();
    // The time of day is cut off, so 45000.75 becomes 45000 and a bound is a whole day.
    if (d[i].isDate()) return TDateTime(std::floor(d[i].toDateTime().value));
    if (d[i].isNumeric()) return TDateTime(std::floor(d[i].toDouble())); // a workbook's serial date
    try {
        return Donusumler::MetindenTarihCoz(d[i].toString().trimmed());
    } catch (const std::exception&) {
        return TDateTime(); // not a date: no bound
    }
}

// A number of the file: a workbook's number, or a text with "," or "." as the decimal separator.
bool sayi(const QList<Variant>& d, int i, double& x) {
    x = 0;
    // An empty cell is a valid 0; false is kept for content that cannot be read as a number.
    if (i >= d.size() || d[i].isNullOrEmpty()) return true;
    if (d[i].isNumeric()) {
        x = d[i].toDouble();
        return std::isfinite(x);
    }
    QString t = d[i].toString().trimmed().remove(u' ');
    if (t.isEmpty()) return true;
    // With a comma present the dots are thousands separators: "1.234,50" becomes 1234.50. Without
    // a comma a dot is the decimal point, so "1.234" is read as 1.234.
    if (t.contains(u',')) t = t.remove(u'.').replace(u',', u'.');
    bool tamam = false;
    x = t.toDouble(&tamam);
    return tamam && std::isfinite(x);
}

// Both sides go through the same folding, so the listed spellings match whatever their case.
// SatirCevir takes any other text, the empty one included, as a sale price.
bool alisMi(const QString& t) {
    const QString u = Donusumler::AsciiBuyukHarf(t.trimmed());
    for (const char* a : {"A", "Alış", "Alış Fiyatı", "ALIŞ", "SATIN ALMA FİYATI"})
        if (u == Donusumler::AsciiBuyukHarf(QString::fromUtf8(a))) return true;
    return false;
}

// The number of a currency code ("TL", "TRY" and the empty text are 0); -1 for an unknown one.
int dovizNo(const QString& Kod) {
    const QString k = Kod.trimmed().toUpper();
    if (k.isEmpty() || k == QLatin1String("TL") || k == QLatin1String("TRY")) return 0;
    for (int i = 1; i < DovizCinsiAdedi; ++i)
        if (k == DovizKoduMetni(i)) return i;
    return -1;
}

// The result is put into the SQL text of DosyaOku, since a column name cannot be a bound
// parameter; it must therefore stay one of the names built here. Value 1 has no digit, 2 to 6 give
// STOK_KOD_FIRMA2 to STOK_KOD_FIRMA6, and an unlisted value falls back to STOK_KODU.
QString eslestirmeSutunu(TEslestirmeAlani e) {
    if (e == eaBarkod) return QStringLiteral("BARKOD");
    if (e == eaOzelStokKodu1) return QStringLiteral("STOK_KOD_FIRMA");
    if (e > eaOzelStokKodu1 && e < eaBarkod) return QStringLiteral("STOK_KOD_FIRMA%1").arg(int(e));
    return QStringLiteral("STOK_KODU");
}

} // namespace

const QStringList& SablonAlanlari() {
    static const QStringList a = {
        QStringLiteral("Stok Kodu"),
        QStringLiteral("Stok Adı"),
        QStringLiteral("Açıklama"),
        QStringLiteral("Başlangıç Tarihi"),
        QStringLiteral("Bitiş Tarihi"),
        QStringLiteral("Fiyat Grubu"),
        QStringLiteral("Fiyat Tipi"),
        QStringLiteral("Döviz Cinsi"),
        QStringLiteral("Hesaplama Yöntemi"),
        QStringLiteral("Kar Oranı"),
        QStringLiteral("Fiyatı"),
        QStringLiteral("Aktif"),
    };
    return a;
}

bool SatirCevir(const QList<Variant>& d, int SatirNo, TDosyaSatiri& s, QString& Hata) {
    // Starts from a fresh record so that nothing of an earlier row stays in a reused one. After a
    // false return the record is only partly filled.
    s = TDosyaSatiri();
    s.SatirNo = SatirNo;
    s.StokKodu = metin(d, fStokKodu).left(30);
    s.StokAdi = metin(d, fStokAdi).left(75);
    s.Aciklama = metin(d, fAciklama).left(50);
    s.FiyatGrubu = metin(d, fFiyatGrubu).left(30);
    s.Baslangic = tarih(d, fBaslangic);
    s.Bitis = tarih(d, fBitis);
    s.FiyatTipi = alisMi(metin(d, fFiyatTipi)) ? 0 : 1;
    const int doviz = dovizNo(metin(d, fDovizCinsi));
    if (doviz < 0) {
        Hata = QStringLiteral("%1. satırdaki döviz cinsi (\"%2\") tanınmıyor.")
                   .arg(SatirNo)
                   .arg(metin(d, fDovizCinsi));
        return false;
    }
    s.DovizCinsi = doviz;
    double x = 0;
    // An unreadable method or profit rate counts as 0 and does not reject the row, unlike the
    // price below. Fractions are cut, not rounded: "12,75" gives 12.
    s.HesaplamaYontemi = sayi(d, fHesaplamaYontemi, x) ? int32_t(std::trunc(x)) : 0;
    s.KarOrani = Currency(int64_t(sayi(d, fKarOrani, x) ? std::trunc(x) : 0));
    if (!sayi(d, fFiyati, x)) {
        Hata = QStringLiteral("%1. satırdaki fiyat (\"%2\") bir sayı değil.")
                   .arg(SatirNo)
                   .arg(metin(d, fFiyati));
        return false;
    }
    // Four decimal places, halves away from zero: 12.34567 becomes 12.3457. An empty price cell
    // arrives here as 0.
    s.Fiyati = std::round(x * 10000.0) / 10000.0;
    const QString aktif = metin(d, fAktif);
    double a = 0;
    // Active is the word itself or a number whose whole part is not 0: "1" is active, while "0,5",
    // an empty cell and other words are not.
    s.Aktif =
        Donusumler::KucukHarfTR(aktif) == QLatin1String("aktif") || (sayi(d, fAktif, a) && int64_t(a) != 0);
    Hata.clear();
    return true;
}

std::vector<TDosyaSatiri> DosyaOku(fb::Database& Db, const Kitaplik::TSablonKaydi& Sablon,
                                   const QString& DosyaAdi, TEslestirmeAlani Eslestirme,
                                   bool IlkSatirBaslik) {
    QString dosya = DosyaAdi.trimmed();
    if (dosya.isEmpty()) dosya = Sablon.DOSYA_KONUM.trimmed();
    if (dosya.isEmpty())
        throw Exception(QStringLiteral("Lütfen verilerin alınacağı kaynak dosyayı seçiniz."));
    if (!QFileInfo(dosya).isFile()) throw Exception(dosya + QStringLiteral(" bulunamadı."));

    std::vector<TDosyaSatiri> r;
    int satirNo = 0;
    QString hata;
    DosyadanAktarim::DosyadanGrideAktar(Sablon, dosya, [&](const QList<Variant>& d) {
        // Counts each row handed over, including the heading and rows skipped below, so an error
        // message names the row's place in the file.
        ++satirNo;
        // The callback has no way to end the reading, so after the first error the remaining rows
        // are passed over and that first message is the one raised.
        if (!hata.isEmpty() || (IlkSatirBaslik && satirNo == 1)) return;
        // Tested before the conversion, so a row without a code cannot fail the file through a bad
        // price or currency.
        if (metin(d, fStokKodu).isEmpty()) return;
        TDosyaSatiri s;
        if (!SatirCevir(d, satirNo, s, hata)) return;
        r.push_back(std::move(s));
    });
    if (!hata.isEmpty()) throw Exception(hata);

    // The cards as they are now, by the matched column.
    QHash<QString, QString> kartlar;
    {
        TIslemKapsami k(Db, nullptr, false);
        fb::Statement s(&Db, &k.Tr());
        const QString sutun = eslestirmeSutunu(Eslestirme);
        // The column is loaded once into a hash instead of being queried for each row. ORDER BY ID
        // together with the contains test below lets the card with the lowest ID win when several
        // share a value.
        s.SetSQL(QStringLiteral("SELECT STOK_KODU, %1 AS ESLESEN FROM STOK WHERE %1 IS NOT NULL ORDER BY ID")
                     .arg(sutun));
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            fb::Field* f = s.FieldByName(QStringLiteral("ESLESEN"));
            const QString deger = f->AsString().trimmed();
            if (!deger.isEmpty() && !kartlar.contains(deger))
                kartlar.insert(deger, Metin(s, QStringLiteral("STOK_KODU")));
        }
        s.Close();
        k.Bitir();
    }
    for (TDosyaSatiri& s : r) {
        const auto it = kartlar.constFind(s.StokKodu);
        s.Yeni = it == kartlar.constEnd();
        // For an unmatched row the file's code becomes the new card's STOK_KODU, even when the
        // match was made on the barcode or a firm code.
        s.GercekStokKodu = s.Yeni ? s.StokKodu : it.value();
    }
    return r;
}

int DosyayiKaydet(fb::Database& Db, std::vector<TDosyaSatiri>& Satirlar, double KdvOrani,
                  const TIlerleme& Ilerleme) {
    // Cards and prices share this scope, and nothing is kept unless Bitir is reached at the end.
    TIslemKapsami k(Db, nullptr, true);
    int yeni = 0;
    QSet<QString> acilan;
    fb::Statement var(&Db, &k.Tr());
    var.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM STOK WHERE STOK_KODU = :KOD"));
    for (const TDosyaSatiri& s : Satirlar) {
        // Three rows with the same new code make one card, named after the first of them, and
        // three price definitions.
        if (!s.Yeni || acilan.contains(s.GercekStokKodu)) continue;
        acilan.insert(s.GercekStokKodu);
        P(var, QStringLiteral("KOD"))->SetAsString(s.GercekStokKodu);
        var.ExecQuery();
        const bool mevcut = !var.Eof();
        var.Close();
        if (mevcut) continue; // made meanwhile: the rows go onto it
        QMap<QString, Variant> a;
        StokKarti::YeniKartVarsayilanlari(a, KdvOrani);
        // Inserted after the defaults, so the file's code and name replace any default under the
        // same key.
        a.insert(QStringLiteral("STOK_KODU"), Variant(s.GercekStokKodu));
        a.insert(QStringLiteral("STOK_ADI"), Variant(s.StokAdi));
        // One key list serves as column names and as parameter names, which keeps both halves of
        // the INSERT in step with whatever the defaults contain.
        QStringList alanlar = a.keys();
        fb::Statement ekle(&Db, &k.Tr());
        ekle.SetSQL(QStringLiteral("INSERT INTO STOK (") + alanlar.join(QStringLiteral(", ")) +
                    QStringLiteral(") VALUES (:") + alanlar.join(QStringLiteral(", :")) + u')');
        for (const QString& ad : alanlar)
            P(ekle, ad)->SetAsVariant(a.value(ad));
        ekle.ExecQuery();
        ++yeni;
    }

    fb::Statement fiyat(&Db, &k.Tr());
    fiyat.SetSQL(QStringLiteral(
        "INSERT INTO STOK_FIYATLAR (STOK_KODU, ACIKLAMA, BASLANGIC_TARIHI, BITIS_TARIHI, FIYAT_GRUBU, "
        "FIYAT_TIPI, "
        "DOVIZ_CINSI, HESAPLAMA_YONTEMI, KAR_ORANI, FIYATI, AKTIF) VALUES (:STOK_KODU, :ACIKLAMA, "
        ":BASLANGIC, "
        ":BITIS, :FIYAT_GRUBU, :FIYAT_TIPI, :DOVIZ_CINSI, :HESAPLAMA_YONTEMI, :KAR_ORANI, :FIYATI, :AKTIF)"));
    const int toplam = int(Satirlar.size());
    int sira = 0;
    for (const TDosyaSatiri& s : Satirlar) {
        // Stopped: the transaction goes back whole, cards included.
        if (Ilerleme && !Ilerleme(++sira, toplam, s.StokAdi)) return -1;
        P(fiyat, QStringLiteral("STOK_KODU"))->SetAsString(s.GercekStokKodu);
        P(fiyat, QStringLiteral("ACIKLAMA"))->SetAsString(s.Aciklama);
        TarihYaz(fiyat, QStringLiteral("BASLANGIC"), s.Baslangic);
        TarihYaz(fiyat, QStringLiteral("BITIS"), s.Bitis);
        P(fiyat, QStringLiteral("FIYAT_GRUBU"))->SetAsString(s.FiyatGrubu);
        P(fiyat, QStringLiteral("FIYAT_TIPI"))->SetAsInteger(s.FiyatTipi);
        P(fiyat, QStringLiteral("DOVIZ_CINSI"))->SetAsInteger(s.DovizCinsi);
        P(fiyat, QStringLiteral("HESAPLAMA_YONTEMI"))->SetAsInteger(s.HesaplamaYontemi);
        P(fiyat, QStringLiteral("KAR_ORANI"))->SetAsCurrency(s.KarOrani);
        P(fiyat, QStringLiteral("FIYATI"))->SetAsDouble(s.Fiyati);
        P(fiyat, QStringLiteral("AKTIF"))->SetAsString(s.Aktif ? QStringLiteral("T") : QStringLiteral("F"));
        fiyat.ExecQuery();
    }
    k.Bitir();
    // Counts cards, not prices: a file whose codes all exist returns 0 although its prices were
    // stored.
    return yeni;
}

} // namespace StokFiyatDosyasi
