/*
 * Converts template-mapped rows into stock cards and supplies the stock-specific parts of an
 * import whose reading, checking and writing loops live in AktarimOrtak. A row passes through
 * SatirCevir into a map of grid keys and values, is judged by Denetle, and is turned back into
 * STOK columns by YazilacakAlanlar while Aktar runs. The inventory quantity and value take another
 * path: they are no STOK columns, but become a two-line opening slip that replaces the stock's
 * earlier ones. Denetle belongs before Aktar, since it reports all the shared slips in one list
 * where Aktar can only throw at the first.
 */
#include "modules/imports/StokKartAktarimi.h"

#include "core/lib/Donusumler.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/AcilisFisiOrtak.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <cmath>
#include <initializer_list>

namespace StokKartAktarimi {

using namespace AktarimOrtak;

namespace {

using AcilisFisiOrtak::ikAcilisDegeri;

// The STOK columns an import writes (after STOK_KODU), with their kinds and widths; the grid key
// of each is its own name but for STOK_TURU, which follows STOK_TIPI.
const std::vector<TAlanTanimi>& KartAlanTanimlari() {
    // Serves two readers: YazilacakAlanlar writes the columns in this order, and Sutunlar takes
    // the kind of its grid columns from here. A column added here also needs a value in SatirCevir
    // under its grid key, otherwise a new card gets a default Variant for it. The width is 0 where
    // the kind is not text.
    static const std::vector<TAlanTanimi> t = {
        {"BARKOD", atMetin, 35},
        {"STOK_ADI", atMetin, 75},
        {"TL_PAR_SATIS_FIYATI", atOndalik, 0},
        {"TL_TOPTAN_SATIS_FIYATI", atPara, 0},
        {"TL_ALIS_FIYATI", atPara, 0},
        {"STOK_TURU", atTamsayi, 0},
        {"STOK_TIPI", atTamsayi, 0},
        {"BIRIM", atMetin, 15},
        {"ALISKDVORAN", atOndalik, 0},
        {"SATISKDVORAN", atOndalik, 0},
        {"GRUP_KODU", atMetin, 30},
        {"DOVIZ_PER_SATIS_FIYATI", atPara, 0},
        {"DOVIZ_ALIS_FIYATI", atPara, 0},
        {"DOVIZ_CINSI", atTamsayi, 0},
        {"AZAMI_STOK", atOndalik, 0},
        {"ASGARI_STOK", atOndalik, 0},
        {"DOVIZ_TOPTAN_SATIS_FIYATI", atPara, 0},
        {"AGIRLIK", atOndalik, 0},
        {"GENISLIK", atOndalik, 0},
        {"UZUNLUK", atOndalik, 0},
        {"YUKSEKLIK", atOndalik, 0},
        {"ALAN", atOndalik, 0},
        {"HACIM", atOndalik, 0},
        {"STOK_KOD_FIRMA", atMetin, 50},
        {"STOK_KOD_FIRMA2", atMetin, 50},
        {"OZEL_KOD1", atMetin, 30},
        {"OZEL_KOD2", atMetin, 30},
        {"OZEL_KOD3", atMetin, 30},
        {"OZEL_KOD4", atMetin, 30},
        {"URETICI_FIRMA", atMetin, 10},
        {"BIRIM2", atMetin, 15},
        {"BIRIM1_KAC_BIRIM2", atOndalik, 0},
        {"BIRIM3", atMetin, 15},
        {"BIRIM1_KAC_BIRIM3", atOndalik, 0},
        {"BIRIM4", atMetin, 15},
        {"BIRIM1_KAC_BIRIM4", atOndalik, 0},
        {"BIRIM5", atMetin, 15},
        {"BIRIM1_KAC_BIRIM5", atOndalik, 0},
        {"STOK_ADI_2_DIL", atMetin, 75},
        {"STOK_ADI_3_DIL", atMetin, 75},
        {"STOK_ADI_4_DIL", atMetin, 75},
    };
    return t;
}

// The file reader, the check and the writer all receive this one description, so they work on the
// same table, key column and code width.
const TKartTablosu kKartlar{QStringLiteral("STOK"), QStringLiteral("STOK_KODU"), QStringLiteral("stok"),
                            KodGenisligi};
// Kept out of KartAlanTanimlari because the code goes with every row, whatever columns the user
// chose to update.
const TAlanTanimi kKodu{"STOK_KODU", atMetin, KodGenisligi};
// Written only for new cards, so an update leaves the flag of an existing card as it is.
const TAlanTanimi kPasif{"PASIF", atMetin, 1};

// Lets one grid cell fill two columns: a type of 3 goes into both STOK_TURU and STOK_TIPI, and
// choosing STOK_TIPI for update selects both of them.
QString GridAnahtari(const char* Alan) {
    return QString::fromLatin1(qstrcmp(Alan, "STOK_TURU") == 0 ? "STOK_TIPI" : Alan);
}

// The columns a row writes with their values: every column for a new card, the chosen ones for an
// existing one.
QList<QPair<TAlanTanimi, Variant>> YazilacakAlanlar(const TStokSatiri& s, bool Yeni,
                                                    const QSet<QString>& Secili) {
    QList<QPair<TAlanTanimi, Variant>> alanlar;
    // The code comes first and is not subject to the selection, so an update with no matching
    // column still returns this one entry.
    alanlar.append({kKodu, Variant(s.Kod.trimmed())});
    if (Yeni) alanlar.append({kPasif, Variant(QStringLiteral("F"))});
    for (const TAlanTanimi& t : KartAlanTanimlari()) {
        const QString anahtar = GridAnahtari(t.Alan);
        // The selection holds grid keys, not column names, hence the test on anahtar.
        // ENVANTER_MIKTARI and ENVANTER_TUTARI match nothing in the table and add no column here;
        // they act through the opening rule in Aktar.
        if (!Yeni && !Secili.contains(anahtar)) continue;
        // For a new card an empty factor becomes 0 and 12.34567 becomes 12.3457 (123456.7 rounded
        // to 123457, then divided by 10000). An existing card gets the factor just as the row
        // holds it.
        Variant v = s.Alanlar.value(anahtar);
        // A new card's unit factors are kept to four places.
        if (Yeni && QByteArray(t.Alan).startsWith("BIRIM1_KAC"))
            v = Variant(std::round(v.isNullOrEmpty() ? 0.0 : v.toDouble() * 10000) / 10000);
        alanlar.append({t, v});
    }
    return alanlar;
}

// The opening slips that carry the stock, and whether each carries other stocks as well.
QMap<int, bool> AcilisBelgeleri(fb::Database& Db, fb::Transaction& Tr, const QString& Kod, int Haric) {
    // Finds the slips through their stock lines (TABLO_KODU 3, as AcilisBelgesi writes them) and
    // counts the lines of other stocks on the same slip. If slip 12 holds stocks A and B and slip
    // 15 only A, the result for A is 12: true, 15: false.
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral(
        "SELECT I.ISLEM_ID, (SELECT COUNT(*) FROM ISLEMLER D WHERE D.ISLEM_ID = I.ISLEM_ID AND D.TABLO_KODU "
        "= 3 "
        "AND D.STOK_KOD <> :STOK) FROM ISLEMLER I WHERE I.ISLEM_KODU = :KOD AND I.TABLO_KODU = 3 "
        "AND I.STOK_KOD = :STOK AND I.ISLEM_ID <> :HARIC GROUP BY I.ISLEM_ID"));
    q.ParamByName(QStringLiteral("KOD"))->SetAsInteger(ikAcilisDegeri);
    q.ParamByName(QStringLiteral("STOK"))->SetAsString(Kod);
    // Leaves one slip out of the result, so that a slip just written for the stock is not taken
    // for an old one. Denetle passes 0 because it has no new slip yet.
    q.ParamByName(QStringLiteral("HARIC"))->SetAsInteger(Haric);
    q.ExecQuery();
    QMap<int, bool> r;
    for (; !q.Eof(); q.Next())
        r.insert(q.Fields(0)->AsInteger(), q.Fields(1)->AsInteger() > 0);
    q.Close();
    return r;
}

// Builds the opening slip in memory only; saving it is left to the caller. It has a header and two
// lines of equal value, one receiving the stock as a debit and one balancing it as a credit.
OrtakIslemler::TBelgeKaydi AcilisBelgesi(const QString& Kod, Currency Tutar, double Miktar, TDateTime Tarih) {
    using namespace OrtakIslemler;
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    b.Baslik.ISLEM_KODU = ikAcilisDegeri;
    b.Baslik.KOD = Kod;
    b.Baslik.TARIH = Tarih;
    b.Baslik.ACIKLAMA = QStringLiteral("Açılış Bakiyesi ") + Kod;
    // The header keeps the amount as passed in, while the lines below use the rounded one; TUTAR2
    // carries the quantity converted to Currency.
    b.Baslik.TUTAR = Tutar;
    b.Baslik.TUTAR2 = Currency::fromDouble(Miktar);
    TIslemKaydi r;
    IslemKaydiTemizle(r);
    r.ISLEM_KODU = ikAcilisDegeri;
    r.STOK_KOD = Kod;
    r.TARIH = Tarih;
    r.ACIKLAMA = QStringLiteral("Açılış Bakiyesi >> ") + Kod;
    // The zero test follows the rounding, so an amount that rounds away to nothing is treated like
    // a missing one. Both lines take the result, which keeps debit and credit equal.
    Currency deger = Donusumler::TutarYuvarlaCurrency(Tutar);
    if (deger == Currency()) deger = Currency::fromRaw(Currency::Scale); // a quantity without value: 1.00
    // Both lines start as copies of r, so whatever they have in common must be set before this
    // point; a later change to r would reach neither.
    TIslemKaydi giris = r, karsi = r;
    giris.GIREN_MIKTAR = Miktar;
    giris.BORC = deger;
    // A value of 250.00 over a quantity of 20 gives a unit price of 12.5. The quantity goes
    // through SifirsaBir because an opening may have a value with quantity 0, as AcilisVar in
    // Aktar allows.
    giris.BIRIM_FIYAT = deger.toDouble() / double(Donusumler::SifirsaBir(Extended(Miktar)));
    // This number is what AcilisBelgeleri searches for. The balancing line names the stock too,
    // but with TABLO_KODU 0 it is neither found nor counted there.
    giris.TABLO_KODU = 3;
    karsi.ALACAK = deger;
    karsi.TABLO_KODU = 0;
    b.Satirlar = {giris, karsi};
    b.LogAciklama = b.Baslik.ACIKLAMA;
    return b;
}

// The texts of a fixed list.
QStringList Metinler(std::initializer_list<const char16_t*> Liste) {
    // fromUtf16 is called without a length and reads up to the terminating zero, so the list must
    // hold only zero-terminated strings such as u"" literals.
    QStringList l;
    for (const char16_t* s : Liste)
        l << QString::fromUtf16(s);
    return l;
}

} // namespace

// The position of a name is the index under which SatirCevir finds the cell: "Barkod" is 1,
// "Envanter Miktarı" 10, "Stok Adı Dil 3" 42. Inserting or moving a name shifts the cells after
// it, so the indexes in SatirCevir must change with it.
const QStringList& SablonAlanlari() {
    static const QStringList a = Metinler({u"Stok Kodu",
                                           u"Barkod",
                                           u"Stok Adı",
                                           u"Perakende Fiyat",
                                           u"Toptan Fiyat",
                                           u"Alış Fiyatı",
                                           u"Stok Tipi",
                                           u"Birim",
                                           u"Alış KDV Oranı",
                                           u"Satış KDV Orani",
                                           u"Envanter Miktarı",
                                           u"Envanter Tutarı",
                                           u"Grup Kodu",
                                           u"Perakende Fiyatı Döviz",
                                           u"Alış Fiyatı Döviz",
                                           u"Döviz Cinsi (0 TL-1 USD)",
                                           u"Azami Stok",
                                           u"Asgari Stok",
                                           u"Toptan Fiyat Döviz",
                                           u"Ağırlığı",
                                           u"Genişlik",
                                           u"Uzunluk",
                                           u"Yükseklik",
                                           u"Alan",
                                           u"Hacim",
                                           u"Firma Stok Kodu1",
                                           u"Firma Stok Kodu 2",
                                           u"Özel Kod 1",
                                           u"Özel Kod 2",
                                           u"Özel Kod 3",
                                           u"Özel Kod 4",
                                           u"Üretici",
                                           u"Birim 2",
                                           u"Birim 2 Çarpan",
                                           u"Birim 3",
                                           u"Birim 3 Çarpan",
                                           u"Birim 4",
                                           u"Birim 4 Çarpan",
                                           u"Birim 5",
                                           u"Birim 5 Çarpan",
                                           u"Stok Adı Dil 1",
                                           u"Stok Adı Dil 2",
                                           u"Stok Adı Dil 3"});
    return a;
}

const QStringList& StokTipleri() {
    static const QStringList t = {QStringLiteral("Ticari Mal"), QStringLiteral("Sabit Kıymet"),
                                  QStringLiteral("Gider"),      QStringLiteral("Hizmet"),
                                  QStringLiteral("Hammadde"),   QStringLiteral("Yardımcı Madde")};
    return t;
}

const QStringList& Birimler() {
    static const QStringList b = Metinler({u"Adet",
                                           u"Byte",
                                           u"Dakika",
                                           u"Denye",
                                           u"Derece",
                                           u"Desilitre",
                                           u"Desimetre",
                                           u"Desimetrekare",
                                           u"Disk",
                                           u"Düzine",
                                           u"F. İzotop Gramı",
                                           u"İnh",
                                           u"Kasa/Sandık",
                                           u"Kaset",
                                           u"Konteyner",
                                           u"Sayfa",
                                           u"Torba",
                                           u"Gün",
                                           u"Ay",
                                           u"Yıl",
                                           u"Saat",
                                           u"Dakika",
                                           u"Saniye",
                                           u"Adet (Unit)",
                                           u"Paket",
                                           u"Kutu",
                                           u"mg",
                                           u"g",
                                           u"kg",
                                           u"lt",
                                           u"Ton",
                                           u"Net Ton",
                                           u"Grosston",
                                           u"mm",
                                           u"cm",
                                           u"m",
                                           u"km",
                                           u"km2",
                                           u"ml",
                                           u"mm3",
                                           u"cm2",
                                           u"cm3",
                                           u"m2",
                                           u"m3",
                                           u"kJ",
                                           u"Cl",
                                           u"Kilowatt/Saat",
                                           u"Kilowatt",
                                           u"Ton B.T.Kap.",
                                           u"Brüt Kalori",
                                           u"Bin lt",
                                           u"Saf Alkol lt",
                                           u"Kg.M2",
                                           u"Hücre Adet",
                                           u"Çift",
                                           u"Bin m3",
                                           u"Set",
                                           u"Bin Adet"});
    return b;
}

const std::vector<TSutun>& Sutunlar() {
    // The list is built by the lambda on the first call and kept, so the returned reference stays
    // valid for the rest of the program.
    static const std::vector<TSutun> s = [] {
        const std::vector<std::pair<const char*, const char16_t*>> adlar = {
            {"BARKOD", u"Barkod"},
            {"STOK_ADI", u"Stok Adı"},
            {"TL_PAR_SATIS_FIYATI", u"Perakende Satış Fiyatı"},
            {"TL_TOPTAN_SATIS_FIYATI", u"Toptan Fiyat"},
            {"TL_ALIS_FIYATI", u"Alış Fiyatı"},
            {"STOK_TIPI", u"Stok Tipi"},
            {"BIRIM", u"Birim"},
            {"ALISKDVORAN", u"Alış KDV Oranı"},
            {"SATISKDVORAN", u"Satış KDV Oranı"},
            {"ENVANTER_MIKTARI", u"Envanter Miktarı"},
            {"ENVANTER_TUTARI", u"Envanter Tutarı"},
            {"GRUP_KODU", u"Grup Kodu"},
            {"DOVIZ_PER_SATIS_FIYATI", u"Perakende Satış Fiyatı (Döviz)"},
            {"DOVIZ_ALIS_FIYATI", u"Alış Fiyatı (Döviz)"},
            {"DOVIZ_CINSI", u"Döviz Cinsi"},
            {"AZAMI_STOK", u"Azami Stok"},
            {"ASGARI_STOK", u"Asgari Stok"},
            {"DOVIZ_TOPTAN_SATIS_FIYATI", u"Toptan Fiyat (Döviz)"},
            {"AGIRLIK", u"Ağırlığı (Kg)"},
            {"GENISLIK", u"Genişlik"},
            {"UZUNLUK", u"Uzunluk"},
            {"YUKSEKLIK", u"Yükseklik"},
            {"ALAN", u"Alan"},
            {"HACIM", u"Hacim"},
            {"STOK_KOD_FIRMA", u"Firma Stok Kodu 1"},
            {"STOK_KOD_FIRMA2", u"Firma Stok Kodu 2"},
            {"OZEL_KOD1", u"Özel Kod 1"},
            {"OZEL_KOD2", u"Özel Kod 2"},
            {"OZEL_KOD3", u"Özel Kod 3"},
            {"OZEL_KOD4", u"Özel Kod 4"},
            {"URETICI_FIRMA", u"Üretici"},
            {"BIRIM2", u"Birim 2"},
            {"BIRIM1_KAC_BIRIM2", u"Birim 2 Çarpan"},
            {"BIRIM3", u"Birim 3"},
            {"BIRIM1_KAC_BIRIM3", u"Birim 3 Çarpan"},
            {"BIRIM4", u"Birim 4"},
            {"BIRIM1_KAC_BIRIM4", u"Birim 4 Çarpan"},
            {"BIRIM5", u"Birim 5"},
            {"BIRIM1_KAC_BIRIM5", u"Birim 5 Çarpan"},
            {"STOK_ADI_2_DIL", u"Stok Adı Dil 1"},
            {"STOK_ADI_3_DIL", u"Stok Adı Dil 2"},
            {"STOK_ADI_4_DIL", u"Stok Adı Dil 3"},
        };
        std::vector<TSutun> r;
        for (const auto& [alan, baslik] : adlar) {
            // Stays in force for a key that neither the tests below nor KartAlanTanimlari knows,
            // so a mistyped key shows up as a decimal column and not as an error.
            TAlanTuru tur = atOndalik;
            const QString a = QString::fromLatin1(alan);
            // The two inventory keys have to be settled by name because they are missing from
            // KartAlanTanimlari. The remaining keys take their kind from that table, so the grid
            // treats a value as the same kind as the column it is written to.
            if (a == QLatin1String("STOK_TIPI") || a == QLatin1String("DOVIZ_CINSI"))
                tur = atTamsayi;
            else if (a == QLatin1String("ENVANTER_TUTARI"))
                tur = atPara;
            else if (a == QLatin1String("ENVANTER_MIKTARI"))
                tur = atOndalik;
            else
                for (const TAlanTanimi& t : KartAlanTanimlari())
                    if (a == QLatin1String(t.Alan)) tur = t.Tur;
            r.push_back({a, QString::fromUtf16(baslik), tur});
        }
        return r;
    }();
    return s;
}

// Works on the cells alone, without the database. Values are stored under grid keys, so there is
// an entry for STOK_TIPI but none for STOK_TURU.
TStokSatiri SatirCevir(const QList<Variant>& d, int Kayit, const TYuklemeAyarlari& Ayarlar) {
    TStokSatiri s;
    s.Kod = KartKodu(d, Kayit, Ayarlar);
    auto& a = s.Alanlar;
    // The three helpers fix the type of the stored value: text read with a width limit, double, or
    // Currency. The one used for a column should agree with its kind in KartAlanTanimlari: metin
    // for atMetin, sayi for atOndalik, para for atPara.
    const auto metin = [&](const char* Alan, int i, int n) {
        a.insert(QString::fromLatin1(Alan), Variant(Metin(d, i, n)));
    };
    const auto sayi = [&](const char* Alan, int i) {
        a.insert(QString::fromLatin1(Alan), Variant(Sayi(d, i)));
    };
    const auto para = [&](const char* Alan, int i) {
        a.insert(QString::fromLatin1(Alan), Variant(Currency::fromDouble(Sayi(d, i))));
    };
    metin("BARKOD", 1, 35);
    metin("STOK_ADI", 2, 75);
    // The retail price is stored as a double, unlike the wholesale and purchase prices after it,
    // because its column is declared atOndalik and theirs atPara.
    sayi("TL_PAR_SATIS_FIYATI", 3);
    para("TL_TOPTAN_SATIS_FIYATI", 4);
    para("TL_ALIS_FIYATI", 5);
    // A negative type is raised to 0, the first entry of StokTipleri; there is no upper limit
    // here.
    a.insert(QStringLiteral("STOK_TIPI"), Variant(std::max(0, Tamsayi(d, 6))));
    const QString birim = Metin(d, 7, 10);
    a.insert(QStringLiteral("BIRIM"), Variant(birim.isEmpty() ? Ayarlar.Birim.trimmed() : birim));
    const double alisKdv = Sayi(d, 8), satisKdv = Sayi(d, 9);
    // A rate of 8 in the file stays 8, but 0 is treated like an empty cell and takes the rate of
    // the settings, 18 unless changed. A stock with a true rate of 0 therefore needs that 0 in the
    // settings.
    a.insert(QStringLiteral("ALISKDVORAN"), Variant(alisKdv > 0 ? alisKdv : Ayarlar.AlisKdv));
    a.insert(QStringLiteral("SATISKDVORAN"), Variant(satisKdv > 0 ? satisKdv : Ayarlar.SatisKdv));
    // Quantity and value are kept twice: the members feed the opening slip and the test for it in
    // Aktar, the map entries serve the grid columns. Code that changes one after this point must
    // change the other as well.
    s.Miktar = Sayi(d, 10);
    s.Tutar = Currency::fromDouble(Sayi(d, 11));
    a.insert(QStringLiteral("ENVANTER_MIKTARI"), Variant(s.Miktar));
    a.insert(QStringLiteral("ENVANTER_TUTARI"), Variant(s.Tutar));
    a.insert(QStringLiteral("GRUP_KODU"), Variant(HamMetin(d, 12)));
    para("DOVIZ_PER_SATIS_FIYATI", 13);
    para("DOVIZ_ALIS_FIYATI", 14);
    a.insert(QStringLiteral("DOVIZ_CINSI"), Variant(Tamsayi(d, 15)));
    sayi("AZAMI_STOK", 16);
    sayi("ASGARI_STOK", 17);
    para("DOVIZ_TOPTAN_SATIS_FIYATI", 18);
    // Runs from index 19 for AGIRLIK to 24 for HACIM, so the names must stay in the order of
    // SablonAlanlari.
    int i = 19;
    for (const char* alan : {"AGIRLIK", "GENISLIK", "UZUNLUK", "YUKSEKLIK", "ALAN", "HACIM"})
        sayi(alan, i++);
    metin("STOK_KOD_FIRMA", 25, 50);
    metin("STOK_KOD_FIRMA2", 26, 50);
    // OZEL_KOD1 to OZEL_KOD4 come from indexes 27 to 30. The pointer from constData() lives only
    // until the end of the statement, which is enough because metin copies the name into a
    // QString.
    for (int k = 0; k < 4; ++k)
        metin(QStringLiteral("OZEL_KOD%1").arg(k + 1).toLatin1().constData(), 27 + k, 30);
    metin("URETICI_FIRMA", 31, 10);
    // Unit and factor alternate: k = 2 reads the unit at 32 and its factor at 33, k = 5 reads 38
    // and 39.
    for (int k = 2; k <= 5; ++k) {
        metin(QStringLiteral("BIRIM%1").arg(k).toLatin1().constData(), 32 + (k - 2) * 2, 15);
        sayi(QStringLiteral("BIRIM1_KAC_BIRIM%1").arg(k).toLatin1().constData(), 33 + (k - 2) * 2);
    }
    metin("STOK_ADI_2_DIL", 40, 75);
    metin("STOK_ADI_3_DIL", 41, 75);
    metin("STOK_ADI_4_DIL", 42, 75);
    return s;
}

// Adds only the row conversion to the shared reader, so a rule about a single stock cell belongs
// in SatirCevir.
std::vector<TStokSatiri> DosyaOku(fb::Database& Db, const Kitaplik::TSablonKaydi& Sablon,
                                  const QString& DosyaAdi, const TYuklemeAyarlari& Ayarlar) {
    return KartDosyasiOku(Db, kKartlar, Sablon, DosyaAdi, Ayarlar, &SatirCevir);
}

std::vector<TSatirHatasi> Denetle(fb::Database& Db, const std::vector<TStokSatiri>& Satirlar,
                                  const TAktarimAyarlari& Ayarlar) {
    // One of the two keys is enough, because quantity and value sit on the same slip and replacing
    // either means replacing the slip.
    const bool acilisSecili = Ayarlar.GuncellenecekAlanlar.contains(QStringLiteral("ENVANTER_MIKTARI")) ||
                              Ayarlar.GuncellenecekAlanlar.contains(QStringLiteral("ENVANTER_TUTARI"));
    // Must stay alive until KartlariDenetle returns, since the second callback runs its query in
    // okuma.Tr.
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    return KartlariDenetle(
        Db, kKartlar, Satirlar, Ayarlar.MevcutlariGuncelle,
        [](const TStokSatiri& s, const QString& Kod) {
            return s.Alanlar.value(QStringLiteral("STOK_ADI")).toString().trimmed().isEmpty()
                       ? QStringLiteral("\"%1\" stok kodunun adı boş.").arg(Kod)
                       : QString();
        },
        [&](TKodDenetimi& kodlar, const TStokSatiri& s, const QString& Kod) {
            // Without an inventory column among the chosen ones no old slip will be replaced, so
            // the query for each stock is saved.
            if (!acilisSecili) return;
            const QMap<int, bool> belgeler = AcilisBelgeleri(Db, okuma.Tr, Kod, 0);
            for (auto it = belgeler.begin(); it != belgeler.end(); ++it)
                if (it.value())
                    kodlar.Hata(s.SatirNo,
                                QStringLiteral("\"%1\" stokunun açılışı başka stoklarla aynı açılış "
                                               "fişinde; açılışı fişinden düzeltiniz.")
                                    .arg(Kod));
        });
}

TAktarimSonucu Aktar(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<TStokSatiri>& Satirlar, const TAktarimAyarlari& Ayarlar,
                     const TIlerleme& Ilerleme) {
    using namespace OrtakIslemler;
    // Declared before the rule because the rule's callbacks hold references to it; both last until
    // KartSatirlariniYaz returns.
    TBelgeZinciri zincir(Db, Sayac, nullptr);
    TKartKurali<TStokSatiri> kural;
    // The same two keys decide acilisSecili in Denetle; if the lists drift apart, slips are
    // replaced that were not checked, or checked for nothing.
    kural.AcilisAlanlari = {QStringLiteral("ENVANTER_MIKTARI"), QStringLiteral("ENVANTER_TUTARI")};
    // Either amount above zero is enough: quantity 5 without value gives a slip (with a line value
    // of 1.00), quantity 0 with value 100 as well. Zero or negative figures on both sides give
    // none.
    kural.AcilisVar = [](const TStokSatiri& s) { return s.Miktar > 0 || s.Tutar > Currency(); };
    kural.Acilis = [](const TStokSatiri& s, const QString& Kod, TDateTime Tarih) {
        return AcilisBelgesi(Kod, s.Tutar, s.Miktar, Tarih);
    };
    kural.Alanlar = &YazilacakAlanlar;
    // Removes the stock's old slips but spares YeniIslemID, the slip that takes their place. The
    // shared-slip test of Denetle is repeated because the data may have changed since that check
    // ran in its own transaction.
    kural.EskiAcilislariSil = [&Db, &zincir](fb::Transaction& Tr, const QString& Kod, int YeniIslemID) {
        const QMap<int, bool> eski = AcilisBelgeleri(Db, Tr, Kod, YeniIslemID);
        for (auto it = eski.begin(); it != eski.end(); ++it) {
            // Deleting such a slip would also remove the openings of the other stocks on it. Slips
            // deleted in earlier rounds of this loop come back only when Tr is rolled back, so the
            // exception must not be swallowed before that.
            if (it.value())
                throw EAktarimHatasi(
                    QStringLiteral("\"%1\" stokunun açılışı başka stoklarla aynı açılış fişinde.").arg(Kod));
            zincir.BelgeKayitlariniSil(Tr, it.key());
        }
    };
    return KartSatirlariniYaz(Db, zincir, kKartlar, Satirlar, Ayarlar, Ilerleme, kural);
}

} // namespace StokKartAktarimi
