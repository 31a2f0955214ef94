/*
 * Turns the rows of a sheet into received orders, one document for each row that is posted.
 * DosyaOku reads the rows by the column order SablonAlanlari sets, and Denetle lists the rows that
 * name no account or no stock item. HesaplariKontrolEt then ties each row to a current account and
 * a stock card, adding cards where no single match exists, and writes codes, names and VAT rate
 * back into the row. BelgeleriHesapla needs that rate to complete the amounts, and Aktar posts the
 * finished rows. The row vector is the only state passed between the steps, so their order
 * matters.
 */
#include "modules/imports/BelgeAktarimi.h"

#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/Numaralama.h"
#include "modules/common/OzelKodAlanlari.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QMultiHash>
#include <QSet>
#include <array>

namespace BelgeAktarimi {

using namespace AktarimOrtak;

namespace {

// A user-defined field title, or Varsayilan when the setting is null, blank or its reading raises
// a std::exception, so a column never ends up without a title. No must fit in uint8_t, since it is
// narrowed before the lookup.
QString AyarAdi(int No, const QString& Varsayilan) {
    Variant v;
    try {
        ProgramAyarlari::AyarDegeriOku(uint8_t(No), v);
    } catch (const std::exception&) {
        return Varsayilan;
    }
    const QString s = v.isNullOrEmpty() ? QString() : v.toString().trimmed();
    return s.isEmpty() ? Varsayilan : s;
}

Currency Para4(Extended x) {
    return Currency::fromDouble(double(x));
}

// Runs one statement inside the caller's transaction and does not commit, so several commands can
// share one approval. Parameters are matched by name, not by their place in the list.
void Komut(fb::Database& Db, fb::Transaction& Tr, const QString& Sql,
           const QList<std::pair<QString, Variant>>& P) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(Sql);
    for (const auto& [ad, deger] : P)
        q.ParamByName(ad)->SetAsVariant(deger);
    q.ExecQuery();
    q.Close();
}

// The text an account is looked up by and, for a new card, its code. With HesapKoduVergiTcNo the
// tax number comes first, then the TC number; when both are blank, or the flag is off, it is the
// row's own account code. May return an empty text, which Denetle and HesaplariKontrolEt both test
// for.
QString HesapAnahtari(const TBelgeSatiri& s, bool HesapKoduVergiTcNo) {
    QString k;
    if (HesapKoduVergiTcNo) k = !s.CariVergiNo.trimmed().isEmpty() ? s.CariVergiNo : s.CariTcNo;
    if (k.trimmed().isEmpty()) k = s.CariKodu;
    return k.trimmed();
}

} // namespace

// The position of each title is the column index SatirCevir reads: 0-23 the fixed titles, 24-33
// the special codes, 34-36 the special amounts, 37-39 the special dates. A title added or moved
// here needs the same change there, or values land in the wrong fields.
QStringList SablonAlanlari() {
    QStringList a;
    for (const char16_t* s : {u"Tarih",
                              u"Belge No",
                              u"Açıklama",
                              u"Cari Kodu",
                              u"Cari Unvanı",
                              u"Cari Adresi",
                              u"Cari İl",
                              u"Cari İlçe",
                              u"Cari Vergi Dairesi",
                              u"Cari TC NO",
                              u"Cari Vergi No",
                              u"Cari Telefon",
                              u"Cari Cep Telefonu",
                              u"Cari EPosta",
                              u"Döviz Cinsi",
                              u"Stok Kodu",
                              u"Stok Adı",
                              u"Miktar",
                              u"Birim Fiyat",
                              u"Toplam Tutar",
                              u"İskonto Tutar",
                              u"Ara Toplam",
                              u"KDV Tutarı",
                              u"Genel Toplam"})
        a << QString::fromUtf16(s);
    // Setting numbers of the ten code titles, which are not consecutive. The default title counts
    // by place and not by setting: setting 89 is the fifth, so it falls back to "İşlem Özel Kod
    // (5)".
    const int kodlar[] = {1, 2, 3, 4, 89, 90, 91, 92, 93, 94};
    for (int i = 0; i < 10; ++i)
        a << AyarAdi(kodlar[i], QStringLiteral("İşlem Özel Kod (%1)").arg(i + 1));
    const int tutarlar[] = {103, 104, 112}, tarihler[] = {101, 102, 111};
    for (int i = 0; i < 3; ++i)
        a << AyarAdi(tutarlar[i], QStringLiteral("Özel Tutar (%1)").arg(i + 1));
    for (int i = 0; i < 3; ++i)
        a << AyarAdi(tarihler[i], QStringLiteral("Özel Tarih (%1)").arg(i + 1));
    return a;
}

// Compares trimmed, upper-cased codes, so " usd" finds "USD". The search starts at 1 because 0 is
// the answer for a code that is not in the list.
int DovizCinsiNo(const QString& Kod) {
    const QString k = Kod.trimmed().toUpper();
    for (int i = 1; i < DovizCinsiAdedi; ++i)
        if (DovizKoduMetni(i).trimmed().toUpper() == k) return i;
    return 0;
}

// Reads by fixed index, in the order of SablonAlanlari. StokKdvOrani has no column here;
// HesaplariKontrolEt supplies it from the stock card.
TBelgeSatiri SatirCevir(const QList<Variant>& d) {
    TBelgeSatiri s;
    s.Tarih = Tarih(d, 0);
    s.BelgeNo = Metin(d, 1, 30);
    s.Aciklama = Metin(d, 2, 100);
    s.CariKodu = Metin(d, 3, 30);
    s.CariUnvani = Metin(d, 4, 99);
    s.CariAdresi = Metin(d, 5, 99);
    s.CariIl = Metin(d, 6, 30);
    s.CariIlce = Metin(d, 7, 30);
    s.CariVergiDairesi = Metin(d, 8, 50);
    s.CariTcNo = Metin(d, 9, 11);
    s.CariVergiNo = Metin(d, 10, 11);
    s.CariTelefon = Metin(d, 11, 20);
    s.CariCepTelefonu = Metin(d, 12, 20);
    s.CariEPosta = Metin(d, 13, 60);
    s.DovizCinsi = DovizCinsiNo(Metin(d, 14));
    s.StokKodu = Metin(d, 15, 30);
    s.StokAdi = Metin(d, 16, 75);
    s.Miktar = Sayi(d, 17);
    s.BirimFiyat = Sayi(d, 18);
    s.ToplamTutar = Currency::fromDouble(Sayi(d, 19));
    s.IskontoTutar = Currency::fromDouble(Sayi(d, 20));
    s.AraToplam = Currency::fromDouble(Sayi(d, 21));
    s.KdvTutar = Currency::fromDouble(Sayi(d, 22));
    s.GenelToplam = Currency::fromDouble(Sayi(d, 23));
    for (int i = 0; i < 10; ++i)
        s.OzelKod[i] = Metin(d, 24 + i, 30);
    for (int i = 0; i < 3; ++i) {
        s.OzelTutar[i] = Currency::fromDouble(Sayi(d, 34 + i));
        s.OzelTarih[i] = Tarih(d, 37 + i);
    }
    return s;
}

std::vector<TBelgeSatiri> DosyaOku(const Kitaplik::TSablonKaydi& Sablon, const QString& DosyaAdi) {
    std::vector<TBelgeSatiri> r;
    const auto satirlar = DosyaSatirlari(Sablon, DosyaAdi);
    for (int i = 0; i < int(satirlar.size()); ++i) {
        // A row without a date in the first column is dropped silently, which also passes over
        // headings and blank rows.
        if (!TarihDolu(Tarih(satirlar[size_t(i)], 0))) continue;
        TBelgeSatiri s = SatirCevir(satirlar[size_t(i)]);
        // Counted over all rows read, dropped ones included: if the first row is a heading, the
        // first document row gets 2.
        s.SatirNo = i + 1;
        r.push_back(std::move(s));
    }
    return r;
}

// Reports without changing the rows. An account needs a key or a title, a stock item a code or a
// name; one row can give both messages.
std::vector<TSatirHatasi> Denetle(const std::vector<TBelgeSatiri>& Satirlar, bool HesapKoduVergiTcNo) {
    std::vector<TSatirHatasi> r;
    for (const TBelgeSatiri& s : Satirlar) {
        if (HesapAnahtari(s, HesapKoduVergiTcNo).isEmpty() && s.CariUnvani.trimmed().isEmpty())
            r.push_back({s.SatirNo, QStringLiteral("Cari kodu ve ünvanı boş.")});
        if (s.StokKodu.trimmed().isEmpty() && s.StokAdi.trimmed().isEmpty())
            r.push_back({s.SatirNo, QStringLiteral("Stok kodu ve adı boş.")});
    }
    return r;
}

// Returns the number of cards made, not of rows: a row with an unknown account and an unknown
// stock item counts two. KdvOrani is used for new stock cards only; a card already there keeps its
// own rate.
int HesaplariKontrolEt(fb::Database& Db, std::vector<TBelgeSatiri>& Satirlar, bool HesapKoduVergiTcNo,
                       double KdvOrani) {
    // The cards are read once: each row is matched in memory, and a card made for one row is there
    // for the rows after it.
    struct TKart {
        QString Kod, Ad, Oran;
    };
    std::vector<TKart> stoklar, cariler;
    // Each maps a code or name to indexes in the two vectors above. Multi-valued because several
    // cards can share a name or a firm code, and tekKart has to see all of them to notice the
    // ambiguity.
    QMultiHash<QString, int> stokKodlari, stokAdlari, cariKodlari, cariUnvanlari;
    {
        OrtakIslemler::TSorguKapsami::TOkuma o(Db);
        QStringList adlar, oranlar;
        QStringList ekler[6];
        fb::Statement& q = o.Q;
        q.SetSQL(
            QStringLiteral("SELECT STOK_KODU, STOK_ADI, SATISKDVORAN, STOK_KOD_FIRMA, STOK_KOD_FIRMA2, "
                           "STOK_KOD_FIRMA3, STOK_KOD_FIRMA4, STOK_KOD_FIRMA5, STOK_KOD_FIRMA6 FROM STOK"));
        q.ExecQuery();
        // Captures q by reference, so the same reader serves the current record of both queries.
        const auto m = [&](int i) { return AlanOkuma::KirpikMetin(q.Fields(i)); };
        for (; !q.Eof(); q.Next()) {
            const int no = int(stoklar.size());
            stoklar.push_back({m(0), m(1), m(2)});
            // The card's own code and its six firm codes all lead to it; the set keeps a code
            // repeated among them from being entered twice.
            QSet<QString> kodlar;
            for (int i : {0, 3, 4, 5, 6, 7, 8})
                if (!m(i).isEmpty()) kodlar.insert(m(i));
            for (const QString& k : kodlar)
                stokKodlari.insert(k, no);
            if (!m(1).isEmpty()) stokAdlari.insert(m(1), no);
        }
        q.Close();
        q.SetSQL(QStringLiteral("SELECT KODU, UNVANI FROM CARI"));
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            const int no = int(cariler.size());
            cariler.push_back({m(0), m(1), {}});
            if (!m(0).isEmpty()) cariKodlari.insert(m(0), no);
            if (!m(1).isEmpty()) cariUnvanlari.insert(m(1), no);
        }
    }
    // Joins the cards found by code with those found by name and answers only when they come to
    // one distinct card. Code and name both leading to card 3 give 3; code leading to 3 and name
    // to 7 give -1, the same as no match at all.
    const auto tekKart = [](const QMultiHash<QString, int>& A, const QString& a,
                            const QMultiHash<QString, int>& B, const QString& b) {
        QSet<int> r;
        if (!a.isEmpty())
            for (int i : A.values(a))
                r.insert(i);
        if (!b.isEmpty())
            for (int i : B.values(b))
                r.insert(i);
        return r.size() == 1 ? *r.begin() : -1;
    };
    int yapilan = 0;
    for (TBelgeSatiri& s : Satirlar) {
        const int stok =
            tekKart(stokKodlari, s.StokKodu.trimmed().left(30), stokAdlari, s.StokAdi.trimmed().left(75));
        const QString anahtar = HesapAnahtari(s, HesapKoduVergiTcNo);
        // Raised to Turkish capitals before the search because new cards are stored that way;
        // titles already in CARI are compared as they stand. The cuts to 15 and 50 below equal
        // those of the insert, so a longer key or title still finds the card made from it.
        const QString unvan = Donusumler::BuyukHarfTR(s.CariUnvani.trimmed());
        const int cari = tekKart(cariKodlari, anahtar.left(15), cariUnvanlari, unvan.left(50));
        // Both cards known: the row takes over their codes and names, and no write transaction is
        // opened.
        if (stok >= 0 && cari >= 0) {
            s.StokKodu = stoklar[size_t(stok)].Kod;
            s.StokAdi = stoklar[size_t(stok)].Ad;
            s.StokKdvOrani = stoklar[size_t(stok)].Oran.toDouble();
            s.CariKodu = cariler[size_t(cari)].Kod;
            s.CariUnvani = cariler[size_t(cari)].Ad;
            continue;
        }
        // Each card made is committed at once, as a card saved by hand would be.
        OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
        if (stok >= 0) {
            s.StokKodu = stoklar[size_t(stok)].Kod;
            s.StokAdi = stoklar[size_t(stok)].Ad;
            s.StokKdvOrani = stoklar[size_t(stok)].Oran.toDouble();
        } else {
            // A row that has only a stock name gets the next free code from the numbering;
            // otherwise the sheet's code becomes the card's code.
            const QString kod = s.StokKodu.trimmed().isEmpty() ? OrtakIslemler::SonrakiStokKodu(Db, 1)
                                                               : s.StokKodu.trimmed().left(30);
            Komut(Db, yazma.Tr,
                  QStringLiteral(
                      "INSERT INTO STOK (STOK_KODU, STOK_ADI, SATISKDVORAN, ALISKDVORAN, STOK_TURU, "
                      "STOK_TIPI, BIRIM, PASIF, KDV_DAHIL, STOKUYARI) VALUES (:KOD, :AD, :ORAN, :ORAN, "
                      "0, 0, 'Adet', 'F', 'F', -1)"),
                  {{QStringLiteral("KOD"), Variant(kod)},
                   {QStringLiteral("AD"), Variant(s.StokAdi.left(75))},
                   {QStringLiteral("ORAN"), Variant(KdvOrani)}});
            s.StokKodu = kod;
            s.StokKdvOrani = KdvOrani;
            const int no = int(stoklar.size());
            // Entered in memory as if read from the table, with the rate as text. Three rows with
            // the same unknown code therefore make one card, and the second and third find it.
            stoklar.push_back({kod, s.StokAdi.trimmed().left(75), QString::number(KdvOrani)});
            stokKodlari.insert(kod, no);
            if (!stoklar.back().Ad.isEmpty()) stokAdlari.insert(stoklar.back().Ad, no);
            ++yapilan;
        }
        if (cari >= 0) {
            s.CariKodu = cariler[size_t(cari)].Kod;
            s.CariUnvani = cariler[size_t(cari)].Ad;
        } else {
            const QString kod = anahtar.isEmpty() ? OrtakIslemler::SonrakiCariKodu(Db, 1) : anahtar.left(15);
            const QString vergi = s.CariVergiNo.trimmed().isEmpty() ? s.CariTcNo : s.CariVergiNo;
            // Long texts are split over two columns: a title of 70 letters puts 50 in UNVANI and
            // the last 20 in ADI_SOYADI, and the address is divided likewise between ADRES1 and
            // ADRES2.
            Komut(Db, yazma.Tr,
                  QStringLiteral(
                      "INSERT INTO CARI (KODU, UNVANI, ADI_SOYADI, PASIF, DOVIZ_CINSI, ORJINAL_DOVIZ, "
                      "ADRES1, ADRES2, ADRES_ILILCE, VERGI_DAIRESI, VERGI_NO_TCNO, IS_TELEFONU1, "
                      "CEP_TELEFONU1, EPOSTA) VALUES (:KOD, :UNVANI, :ADI, 'F', 0, 0, :ADRES1, :ADRES2, "
                      ":ILILCE, :VD, :VNO, :TEL, :CEP, :EPOSTA)"),
                  {{QStringLiteral("KOD"), Variant(kod)},
                   {QStringLiteral("UNVANI"), Variant(unvan.left(50))},
                   {QStringLiteral("ADI"), Variant(unvan.mid(50, 50))},
                   {QStringLiteral("ADRES1"), Variant(s.CariAdresi.left(50))},
                   {QStringLiteral("ADRES2"), Variant(s.CariAdresi.mid(50, 50))},
                   {QStringLiteral("ILILCE"),
                    Variant(Donusumler::BuyukHarfTR(s.CariIlce + QStringLiteral(" / ") + s.CariIl).left(35))},
                   {QStringLiteral("VD"), Variant(s.CariVergiDairesi.left(50))},
                   {QStringLiteral("VNO"), Variant(vergi.trimmed().left(11))},
                   {QStringLiteral("TEL"), Variant(s.CariTelefon.left(20))},
                   {QStringLiteral("CEP"), Variant(s.CariCepTelefonu.left(20))},
                   {QStringLiteral("EPOSTA"), Variant(s.CariEPosta.left(60))}});
            s.CariKodu = kod;
            s.CariUnvani = unvan;
            const int no = int(cariler.size());
            cariler.push_back({kod, unvan.left(50), {}});
            cariKodlari.insert(kod, no);
            if (!cariler.back().Ad.isEmpty()) cariUnvanlari.insert(cariler.back().Ad, no);
            ++yapilan;
        }
        // One commit covers both cards of the row. If either insert raises, this is not reached,
        // while the cards of earlier rows are already stored.
        yazma.Onayla();
    }
    return yapilan;
}

namespace {

// The row's special amounts, dates and codes into the document's header or its line.
template <class K> void OzelAlanlariYaz(K& k, const TBelgeSatiri& s) {
    k.OZELTUTAR1 = s.OzelTutar[0];
    k.OZELTUTAR2 = s.OzelTutar[1];
    k.OZELTUTAR3 = s.OzelTutar[2];
    k.OZELTARIH1 = s.OzelTarih[0];
    k.OZELTARIH2 = s.OzelTarih[1];
    k.OZELTARIH3 = s.OzelTarih[2];
    // The array holds pointers into k itself, so assigning through them fills the record's own
    // code fields. Being a template, the same body serves the header and the line type.
    const std::array<QString*, 10> kodlar = OrtakIslemler::OzelKodAlanlari(k);
    for (size_t i = 0; i < kodlar.size(); ++i)
        *kodlar[i] = s.OzelKod[i];
}

} // namespace

// Completes the amounts from whichever end the sheet gives, and needs StokKdvOrani set beforehand.
// A grand total above zero wins and the unit price is worked back from it; without one, everything
// is built up from quantity and price.
void Hesapla(TBelgeSatiri& s) {
    const Extended oran = Extended(s.StokKdvOrani);
    if (s.GenelToplam > Currency()) {
        Currency net = s.AraToplam;
        // Without a VAT amount the net is taken out of the total: 120 at 20% gives net 100 and VAT
        // 20. VAT is the difference rather than a product, so net and VAT add up to the total
        // exactly. With a VAT amount, the sheet's subtotal is used as it is.
        if (!(s.KdvTutar > Currency())) {
            net = Para4(Extended(s.GenelToplam.toDouble()) / (1 + oran / 100));
            s.KdvTutar = s.GenelToplam - net;
        }
        // The discount is added back because price and gross are before discount: net 100 with
        // discount 10 gives gross 110, and for 4 units a price of 27.5.
        const Currency brut = net + s.IskontoTutar;
        s.BirimFiyat = brut.toDouble() / double(Donusumler::SifirsaBir(Extended(s.Miktar)));
        s.ToplamTutar = brut;
        s.AraToplam = net;
    } else {
        // Example: 3 units at 50 give 150, less a discount of 30 is 120, VAT at 20% is 24, total
        // 144. Subtotal and VAT read from the sheet are overwritten here.
        s.ToplamTutar = Para4(Extended(s.Miktar) * Extended(s.BirimFiyat));
        s.AraToplam = s.ToplamTutar - s.IskontoTutar;
        s.KdvTutar = Para4(Extended(s.AraToplam.toDouble()) * oran / 100);
        s.GenelToplam = s.AraToplam + s.KdvTutar;
    }
}

void BelgeleriHesapla(std::vector<TBelgeSatiri>& Satirlar) {
    for (TBelgeSatiri& s : Satirlar)
        Hesapla(s);
}

// Rows are not grouped: two rows with the same document number become two orders. Yazilan rises
// only after a save has returned, so skipped rows are not counted.
TAktarimSonucu Aktar(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<TBelgeSatiri>& Satirlar, const TIlerleme& Ilerleme) {
    using namespace OrtakIslemler;
    TAktarimSonucu sonuc;
    TBelgeZinciri zincir(Db, Sayac, nullptr);
    sonuc.Durduruldu = !SirayleYaz(int(Satirlar.size()), Ilerleme, [&](int i) {
        const TBelgeSatiri& s = Satirlar[size_t(i)];
        // Leaves this row only; the run goes on with the next one.
        if (s.CariKodu.trimmed().isEmpty() || !TarihDolu(s.Tarih)) return;
        TBelgeKaydi b;
        TIslemListesiKaydi& h = b.Baslik;
        IslemListesiKaydiTemizle(h);
        h.ISLEM_KODU = ikAlinanSiparis;
        h.TARIH = h.TARIH_ISLEM = h.VADE = h.TESLIM_TARIHI = s.Tarih;
        h.BELGE_NO = s.BelgeNo.left(30);
        h.ACIKLAMA = (BelgeTuruMetni + u' ' + s.CariUnvani).left(100);
        // These take the net after discount, while TUTAR and its companions on the next line take
        // the total with VAT.
        h.TOPLAM = h.TUTAR2 = h.BRUT_TUTAR = s.AraToplam;
        h.TUTAR = h.ORJINAL_TUTAR = h.DOVIZ_TUTAR = s.GenelToplam;
        h.ISKONTO_TUTAR = h.DOVIZ_ISKONTO_TUTAR = s.IskontoTutar;
        h.KDV_TUTAR = h.KDV_DOVIZ_TUTAR = s.KdvTutar;
        h.DOVIZ_KURU = 1;
        h.CARI_KOD = s.CariKodu.left(30);
        h.ENTEGRE_EDILSIN = QStringLiteral("E");
        h.DURUM = -1;
        h.SIPARIS_SON_DURUM = 0;
        OzelAlanlariYaz(h, s);
        TIslemKaydi r;
        IslemKaydiTemizle(r);
        r.ISLEM_KODU = ikAlinanSiparis;
        r.TARIH = r.TARIH_ISLEM = r.VADE = r.TESLIM_TARIHI = s.Tarih;
        r.BELGE_NO = h.BELGE_NO;
        r.ACIKLAMA = h.ACIKLAMA;
        r.SATIR_DOVIZ_CINSI = s.DovizCinsi;
        r.SATIR_DOVIZ_FIYAT = r.BIRIM_FIYAT = r.BIRIM_FIYAT2 = r.BIRIM_FIYAT_DOVIZ = r.BIRIM_FIYAT_DOVIZ2 =
            s.BirimFiyat;
        r.ISKONTO_TUTAR = r.DOVIZ_ISKONTO_TUTAR = s.IskontoTutar;
        r.TOPLAM = r.DOVIZ_TOPLAM = s.AraToplam;
        r.KDV_TUTAR = r.DOVIZ_KDV_TUTAR = s.KdvTutar;
        r.DOVIZ_KURU = 1;
        r.KDV_ORAN = Currency::fromDouble(s.StokKdvOrani);
        r.CARI_KOD = h.CARI_KOD;
        r.ENTEGRE_EDILSIN = QStringLiteral("E");
        OzelAlanlariYaz(r, s);
        // Both lines start as copies of r, so anything common must be set before this point. They
        // then part: with net 100 and VAT 20, the account line is debited 120 and the stock line
        // credited 100, with 120 as its GENEL_TOPLAM. Quantity and stock code go on the stock line
        // alone.
        TIslemKaydi cari = r, stok = r;
        cari.TABLO_KODU = 19;
        cari.BORC = cari.DOVIZLI_BORC = s.GenelToplam;
        stok.TABLO_KODU = 22;
        stok.ALACAK = s.AraToplam;
        stok.GENEL_TOPLAM = stok.DOVIZLI_ALACAK = s.GenelToplam;
        stok.DOVIZ_CINSI = s.DovizCinsi;
        stok.STOK_KOD = s.StokKodu.left(30);
        stok.CIKAN_MIKTAR = s.Miktar;
        b.Satirlar = {cari, stok};
        b.LogAciklama = h.ACIKLAMA;
        zincir.BelgeKaydet(b);
        ++sonuc.Yazilan;
    });
    return sonuc;
}

} // namespace BelgeAktarimi
