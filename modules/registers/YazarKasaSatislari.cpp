/*
 * Turns the sales counted on a cash register into a stored document and reads such documents back.
 * SatislariAl drives the posting: it looks up the register, fetches the counters through the link,
 * has SatirlariHazirla price them with the cards of StokFiyatlari, squares the rounded nets with
 * the cash row in PostalananNetler and hands header and rows to the save chain. The clear request
 * goes out after the save, so an earlier failure sends none. BelgeOku rebuilds the lines from the
 * stored rows and depends on which amounts SatislariAl stored rounded and which it stored with
 * four places.
 */
#include "modules/registers/YazarKasaSatislari.h"

#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/Numaralama.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <numeric>

using namespace OrtakIslemler;

namespace YazarKasaSatislari {

namespace {

Currency Dort(double v) {
    return Currency::fromDouble(v);
}

struct TYazarKasa {
    bool Var = false;
    QString Adi, KasaKod;
};

// Var stays false when no row has the code, which SatislariAl turns into a refusal before it
// touches the link. KOD is compared as given, so the caller trims it.
TYazarKasa YazarKasaOku(fb::Database& Db, const QString& Kod) {
    TYazarKasa y;
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& q = o.Q;
    q.SetSQL(QStringLiteral("SELECT FIRST 1 ADI, KASA_KOD FROM YAZARKASA WHERE KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
    q.ExecQuery();
    if (!q.Eof()) {
        y.Var = true;
        y.Adi = AlanOkuma::KirpikMetin(q, "ADI");
        y.KasaKod = AlanOkuma::KirpikMetin(q, "KASA_KOD");
    }
    return y;
}

// The nets of the lines as posted. The ledger posts each line's net and VAT in kuruş on their
// own, while the cash box takes the day's total in kuruş; the kuruş the line roundings leave over
// (or take too many) are carried on the nets, one a line, first on those whose own rounding lay
// furthest the other way, so the credits add up to the cash row and each net stays nearest its
// line. The VAT stays as the ledger rounds it; a day without drift keeps every net as it was.
std::vector<Currency> PostalananNetler(const std::vector<TSatisSatiri>& Satirlar, Currency Kasa) {
    std::vector<Currency> netler;
    netler.reserve(Satirlar.size());
    Currency alacak;
    for (const auto& s : Satirlar) {
        netler.push_back(Donusumler::TutarYuvarlaCurrency(s.AraToplam));
        alacak += netler.back() + Donusumler::TutarYuvarlaCurrency(s.KdvTutari);
    }
    // Two lines of net 1.0040 and VAT 0.1004 post 1.00 + 0.10 each, 2.20 in all, while the cash
    // row takes 2.2088 as 2.21. The difference is 0.01, both lines fell equally short, and the
    // first one's net becomes 1.01.
    Currency fark = Kasa - alacak;
    if (fark == Currency()) return netler;
    const bool ekle = fark > Currency();
    const Currency kurus = Currency::fromRaw(Currency::Scale / 100);
    // How far each net fell short of its line (adding) or went past it (taking off).
    const auto eksik = [&](size_t i) {
        // A net of 1.0040 rounded to 1.00 gives 0.0040 when adding and so comes early; 1.0060
        // rounded to 1.01 gives -0.0040 when adding but 0.0040 when taking off. The sign flip lets
        // one descending sort serve both directions.
        const Currency e = Satirlar[i].AraToplam - netler[i];
        return ekle ? e : -e;
    };
    std::vector<size_t> sira(Satirlar.size());
    std::iota(sira.begin(), sira.end(), size_t(0));
    // Indexes are sorted instead of the lines, because the result must stay in the order of
    // Satirlar. The stable sort settles ties by line order, so the same sales are posted with the
    // same nets each time.
    std::stable_sort(sira.begin(), sira.end(), [&](size_t a, size_t b) { return eksik(a) > eksik(b); });
    // A line rounds twice, by at most half a kuruş each time, and the cash total once, so the
    // drift is no more than one kuruş a line and a single pass is enough when adding. When taking
    // off, a net below one kuruş is passed over so that it cannot turn negative.
    for (size_t i : sira) {
        if (fark == Currency()) break;
        if (ekle) {
            netler[i] += kurus;
            fark -= kurus;
        } else if (netler[i] >= kurus) {
            netler[i] -= kurus;
            fark += kurus;
        }
    }
    return netler;
}

} // namespace

std::vector<TStokFiyati> StokFiyatlari(fb::Database& Db) {
    std::vector<TStokFiyati> l;
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& q = o.Q;
    // The order by ID matters: SatirlariHazirla keeps the first card it meets for a barcode, so
    // among cards sharing one the lowest ID sets the price.
    q.SetSQL(QStringLiteral("SELECT ID, STOK_KODU, BARKOD, TL_PAR_SATIS_FIYATI, KDV_DAHIL, SATISKDVORAN, "
                            "STOK_ADI, BIRIM FROM STOK ORDER BY ID"));
    q.ExecQuery();
    while (!q.Eof()) {
        TStokFiyati s;
        s.ID = int(AlanOkuma::Ondalik(q, "ID"));
        s.StokKodu = AlanOkuma::KirpikMetin(q, "STOK_KODU").left(20);
        // The trimmed and cut barcode is the key that SatirlariHazirla later compares, character
        // for character, with the one the register reports.
        s.Barkod = AlanOkuma::KirpikMetin(q, "BARKOD").left(20);
        s.StokAdi = AlanOkuma::KirpikMetin(q, "STOK_ADI").left(50);
        s.Birim = AlanOkuma::KirpikMetin(q, "BIRIM").left(10);
        const double oran = AlanOkuma::Ondalik(q, "SATISKDVORAN");
        s.KdvOrani = Dort(oran);
        double fiyat = AlanOkuma::Ondalik(q, "TL_PAR_SATIS_FIYATI");
        // A price that includes VAT is brought down to its net: 120 at 20 percent is divided by
        // 1.2 and gives 100. A rate of -100 would make the divisor 0, so 1 is used in its place
        // and the price stays as it is.
        if (AlanOkuma::KirpikMetin(q, "KDV_DAHIL") == QLatin1String("T")) {
            const double bolen = 1 + oran / 100;
            fiyat /= bolen == 0 ? 1 : bolen;
        }
        s.Fiyati = Dort(fiyat);
        l.push_back(s);
        q.Next();
    }
    return l;
}

TSatisHazirligi SatirlariHazirla(const YazarKasalar::TPLUListesi& Satislar,
                                 const std::vector<TStokFiyati>& Stoklar, const QString& YazarKasaAdi) {
    TSatisHazirligi h;
    // The first card of each barcode, in the order the cards were read.
    QHash<QString, const TStokFiyati*> kartlar;
    // The map points into Stoklar, which must stay unchanged while the lines are built. Each line
    // copies what it needs from the card, so the result does not depend on the cards afterwards.
    kartlar.reserve(qsizetype(Stoklar.size()));
    for (const auto& s : Stoklar)
        if (!kartlar.contains(s.Barkod)) kartlar.insert(s.Barkod, &s);
    for (const auto& p : Satislar) {
        // This test comes before the card lookup, so an unsold item without a card is not reported
        // as unmatched and does not keep the register from being cleared. It also ensures that the
        // quantity used as a divisor below is above 0.
        if (p.SatisMiktari <= Currency()) continue;
        const TStokFiyati* kart = kartlar.value(p.Barkod, nullptr);
        if (!kart) {
            // A barcode that the register reports on several rows is named once in the message to
            // the user.
            if (!h.EslesmeyenBarkodlar.contains(p.Barkod)) h.EslesmeyenBarkodlar << p.Barkod;
            continue;
        }
        TSatisSatiri s;
        s.Barkod = p.Barkod;
        s.StokKodu = kart->StokKodu;
        s.StokAdi = kart->StokAdi;
        s.Birim = kart->Birim;
        s.EkAciklama = YazarKasaAdi + QStringLiteral(" Yazar Kasa Satışları");
        s.Miktar = p.SatisMiktari.toDouble();
        s.KdvOrani = kart->KdvOrani;
        const double r = kart->KdvOrani.toDouble();
        // The register's amount is taken as the gross total and split: 10.00 at 18 percent gives a
        // net of 8.4746 and a VAT of 1.5254, and for a quantity of 2 a unit price of 4.2373. VAT
        // is the remainder, not a product of its own, so net and VAT add up to exactly what the
        // register took.
        if (p.SatisTutari > Currency()) {
            const double t = p.SatisTutari.toDouble();
            const Currency net = Dort(t / (1 + r / 100));
            s.AraToplam = net;
            s.KdvTutari = p.SatisTutari - net;
            s.BirimFiyat = Dort(net.toDouble() / s.Miktar).toDouble();
            s.GenelToplam = p.SatisTutari;
        } else {
            // Without a reported amount the line is built upwards from the card's net price. A
            // card of 10.00 including 18 percent VAT has a net of 8.4746; two pieces give 16.9492,
            // a VAT of 3.0509 and a total of 20.0001, so the total may differ slightly from the
            // shelf price times the quantity.
            s.BirimFiyat = kart->Fiyati.toDouble();
            s.AraToplam = Dort(kart->Fiyati.toDouble() * s.Miktar);
            s.KdvTutari = Dort(s.AraToplam.toDouble() * r / 100);
            s.GenelToplam = s.AraToplam + s.KdvTutari;
        }
        h.Satirlar.push_back(s);
    }
    return h;
}

// Every return before the save leaves Basarili false and IslemID 0, with the reason in Hata. After
// the save Basarili stays true whatever happens to the register, so a filled Hata alone does not
// mean that nothing was posted.
TSatisSonucu SatislariAl(TBelgeZinciri& Zincir, fb::Database& Db, YazarKasalar::TYazarKasaIletisim& Baglanti,
                         const TSatisBelgesi& Belge, const std::function<bool()>& SifirlamaOnayi) {
    TSatisSonucu r;
    const TYazarKasa kasa = YazarKasaOku(Db, Belge.YazarKasaKodu.trimmed());
    if (!kasa.Var) {
        r.Hata = QStringLiteral("Lütfen geçerli bir yazar kasa seçiniz.");
        return r;
    }
    Baglanti.Ayarla(Belge.YazarKasaKodu.trimmed());
    if (!Baglanti.SatisBilgileriniAl()) {
        r.Hata = QStringLiteral("Yazar Kasa ile iletişim kurulamadı.");
        return r;
    }
    // The card list is a temporary that lives until the end of this statement, which is long
    // enough because the prepared lines hold copies.
    const TSatisHazirligi h = SatirlariHazirla(Baglanti.PLUListesi(), StokFiyatlari(Db), kasa.Adi);
    r.EslesmeyenBarkodlar = h.EslesmeyenBarkodlar;
    Currency genel, ara, kdv;
    for (const auto& s : h.Satirlar) {
        genel += s.GenelToplam;
        ara += s.AraToplam;
        kdv += s.KdvTutari;
    }
    // Reached both when no line was matched and when the matched lines are worth nothing. Bos
    // tells this case apart from a failed connection, and the unmatched barcodes were already
    // copied to the result, so the caller can still show them.
    if (genel <= Currency()) {
        r.Bos = true;
        r.Hata = QStringLiteral("Boş Kayıt Yapılamaz: yazar kasada stok kartı olan satış yok.");
        return r;
    }

    TBelgeKaydi k;
    IslemListesiKaydiTemizle(k.Baslik);
    TIslemListesiKaydi& b = k.Baslik;
    // Every fetch is a document of its own.
    b.ISLEM_ID = 0;
    b.ISLEM_KODU = ikYazarKasaSatis;
    b.TARIH = Belge.Tarih;
    b.BELGE_NO = Belge.BelgeNo;
    b.ACIKLAMA = QStringLiteral("Yazar Kasa Satışları ") + kasa.Adi;
    // The header keeps the four-place sums; the cash row further down takes the same total rounded
    // to kuruş.
    b.TUTAR = genel;
    b.BRUT_TUTAR = ara;
    b.KDV_TUTAR = kdv;
    b.KASA_KOD = kasa.KasaKod;
    b.ENTEGRE_EDILSIN = QStringLiteral("E");
    // Builds a row with the fields that cash and stock rows share. It copies them from the header
    // through the reference b, so the header has to be filled before the first call.
    auto satir = [&](int TabloKodu) {
        TIslemKaydi s;
        IslemKaydiTemizle(s);
        s.ISLEM_KODU = b.ISLEM_KODU;
        s.TABLO_KODU = TabloKodu;
        s.TARIH = b.TARIH;
        s.BELGE_NO = b.BELGE_NO;
        s.ACIKLAMA = b.ACIKLAMA;
        s.KASA_KOD = kasa.KasaKod;
        s.ENTEGRE_EDILSIN = QStringLiteral("E");
        return s;
    };
    // The cash row is made first because its rounded debit is the figure the stock rows' credits
    // are fitted to.
    TIslemKaydi nakit = satir(tkKasa);
    nakit.BORC = Donusumler::TutarYuvarlaCurrency(genel);
    k.Satirlar.push_back(nakit);
    const std::vector<Currency> netler = PostalananNetler(h.Satirlar, nakit.BORC);
    for (size_t n = 0; n < h.Satirlar.size(); ++n) {
        const TSatisSatiri& s = h.Satirlar[n];
        TIslemKaydi st = satir(tkstok);
        st.STOK_KOD = s.StokKodu;
        st.STOK_EK_ACIKLAMA = s.EkAciklama;
        st.CIKAN_MIKTAR = s.Miktar;
        st.BIRIM_FIYAT = s.BirimFiyat;
        st.KDV_ORAN = s.KdvOrani;
        // VAT and total are stored with four places, unlike the net in ALACAK. BelgeOku subtracts
        // the one from the other to get the finer net back, so rounding them here would lose it.
        st.KDV_TUTAR = s.KdvTutari;
        st.GENEL_TOPLAM = s.GenelToplam;
        st.ALACAK = netler[n];
        k.Satirlar.push_back(st);
    }
    k.LogAciklama = b.ACIKLAMA;
    // An exception from the save is not caught here; it reaches the caller before any clear
    // request, and the sales can be fetched again.
    r.IslemID = Zincir.BelgeKaydet(k);
    r.Basarili = true;

    // The counted sales stay on the register while any of them could not be posted.
    if (!h.EslesmeyenBarkodlar.isEmpty()) {
        r.Hata = QStringLiteral("Stok kartı bulunamayan barkodlar: %1. Yazar kasa sıfırlanmadı.")
                     .arg(h.EslesmeyenBarkodlar.join(QStringLiteral(", ")));
        return r;
    }
    // An empty function counts as consent, so a caller without a question gets the register
    // cleared. A refusal returns with Sifirlandi false and Hata empty, since it is no error.
    if (SifirlamaOnayi && !SifirlamaOnayi()) return r;
    r.Sifirlandi = Baglanti.SatisBilgileriniSifirla();
    if (!r.Sifirlandi) r.Hata = QStringLiteral("Yazar Kasa ile iletişim kurulamadı.");
    return r;
}

// The order is a contract: BelgeOku appends these columns to its SELECT and reads them back by
// position, and the Ek values of a line follow the same order. A new entry needs an existing
// column of ISLEMLER, and a Tur other than String, Integer or Float is read as a currency. The
// table is static, so the returned span stays valid.
std::span<const TEkSutun> EkSutunlar() {
    // clang-format off
    static constexpr TEkSutun kSutunlar[] = {
        {"grGenisAciklama", u"Geniş Açıklama", "GENIS_ACIKLAMA", "String", false},
        {"grDepo", u"Depo", "DEPO_KOD", "String", false},
        {"grToplam", u"Tutar", "TOPLAM", "Currency", true},
        {"grIskTutar", u"İSK Tutar", "ISKONTO_TUTAR", "Currency", true},
        {"grKDVTev", u"KDV Tevkifat", "KDV_TEVKIFAT", "Currency", true},
        {"grOTVTutar", u"ÖTV Tutar", "OTV_TUTAR", "Currency", true},
        {"grOzelIslem", u"Ö.İletişim Vergisi", "OZISLEM", "Currency", false},
        {"grStopaj", u"Stopaj Tutarı", "STOPAJ_TUTAR", "Currency", false},
        {"grOrjinalDoviz", u"Orjinal Belge", "ORJINAL_DOVIZ", "Integer", false},
        {"grDovizCinsi", u"Döviz Cinsi", "DOVIZ_CINSI", "Integer", false},
        {"grDovizKuru", u"Döviz Kuru", "DOVIZ_KURU", "Float", false},
        {"grBirimFiyatDoviz", u"Döviz Fiyat", "BIRIM_FIYAT_DOVIZ", "Float", false},
        {"grToplamDoviz", u"Döviz Tutar", "DOVIZ_TOPLAM", "Currency", true},
        {"grIskTutarDoviz", u"Döviz İSK Tutar", "DOVIZ_ISKONTO_TUTAR", "Currency", true},
        {"grAraToplamDoviz", u"Döviz Ara Toplam", "DOVIZLI_ALACAK", "Currency", true},
        {"grKdvTutarDoviz", u"Döviz KDV Tutar", "DOVIZ_KDV_TUTAR", "Currency", true},
        {"grKDVTevDoviz", u"Döviz KDV Tevkifatı", "DOVIZ_KDV_TEVKIFAT", "Currency", false},
        {"grOTVTutarDoviz", u"Döviz ÖTV Tutar", "DOVIZ_OTV_TUTAR", "Currency", true},
        {"grOzelIslemDoviz", u"Döviz Ö.İletişim Vergisi", "DOVIZ_OZISLEM", "Currency", false},
        {"grStopajDoviz", u"Döviz Stopaj Tutarı", "DOVIZ_STOPAJ_TUTAR", "Currency", false},
        {"grGenelToplamDoviz", u"Döviz Genel Toplam", "DOVIZ_GENEL_TOPLAM", "Currency", true},
        {"grIskOran", u"Oran İskonto 1", "ISKONTO_ORAN", "Float", false},
        {"grIskOran2", u"Oran İskonto 2", "ISKONTO_ORAN_2", "Float", false},
        {"grIskOran3", u"Oran İskonto 3", "ISKONTO_ORAN_3", "Float", false},
        {"grIskOran4", u"Oran İskonto 4", "ISKONTO_ORAN_4", "Float", false},
        {"grOTVoran", u"Oran ÖTV", "OTV_ORAN", "Float", true},
        {"grStopajOran", u"Oran Stopaj", "STOPAJ_ORAN", "Float", false},
        {"grKDVTevOran", u"KDV Tevkifat Oranı", "KDV_TEVKIFAT_ORAN", "String", false},
    };
    // clang-format on
    return kSutunlar;
}

TKayitliSatisBelgesi BelgeOku(fb::Database& Db, int IslemID) {
    TKayitliSatisBelgesi b;
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& q = o.Q;
    // Filtering by kind as well as ID means that the ID of another kind of document gives Var
    // false and no lines.
    q.SetSQL(
        QStringLiteral("SELECT BELGE_NO, TARIH FROM ISLEMLISTE WHERE ISLEM_ID = :ID AND ISLEM_KODU = :KOD"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    q.ParamByName(QStringLiteral("KOD"))->SetAsInteger(ikYazarKasaSatis);
    q.ExecQuery();
    if (!q.Eof()) {
        b.Var = true;
        b.BelgeNo = q.Fields(0)->AsString();
        b.Tarih = q.Fields(1)->AsDateTime();
    }
    // The same statement object is used again for the lines, so the header's result is closed
    // before the new SQL is set.
    q.Close();
    if (b.Var) {
        // The further columns are names of the fixed table above.
        QString ek;
        for (const TEkSutun& e : EkSutunlar())
            ek += QStringLiteral(", I.") + QLatin1String(e.Alan);
        // The table code leaves out the document's cash row. The left join keeps a line whose
        // stock card has been deleted; it merely comes without name, unit and barcode.
        q.SetSQL(
            QStringLiteral(
                "SELECT I.STOK_KOD, I.STOK_EK_ACIKLAMA, I.CIKAN_MIKTAR, I.BIRIM_FIYAT, I.KDV_ORAN, I.ALACAK, "
                "I.KDV_TUTAR, I.GENEL_TOPLAM, S.STOK_ADI, S.BIRIM, S.BARKOD%1 FROM ISLEMLER I LEFT JOIN STOK "
                "S ON S.STOK_KODU = I.STOK_KOD WHERE I.ISLEM_ID = :ID AND I.TABLO_KODU = :TABLO AND "
                "I.ISLEM_KODU = :KOD ORDER BY I.ID")
                .arg(ek));
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
        q.ParamByName(QStringLiteral("TABLO"))->SetAsInteger(tkstok);
        q.ParamByName(QStringLiteral("KOD"))->SetAsInteger(ikYazarKasaSatis);
        q.ExecQuery();
        while (!q.Eof()) {
            TSatisSatiri s;
            s.StokKodu = q.Fields(0)->AsString();
            s.EkAciklama = q.Fields(1)->AsString();
            s.Miktar = q.Fields(2)->AsDouble();
            s.BirimFiyat = q.Fields(3)->AsDouble();
            s.KdvOrani = Currency::fromDouble(q.Fields(4)->AsDouble());
            s.AraToplam = Currency::fromDouble(q.Fields(5)->AsDouble());
            s.KdvTutari = Currency::fromDouble(q.Fields(6)->AsDouble());
            s.GenelToplam = Currency::fromDouble(q.Fields(7)->AsDouble());
            // The posted amount is the net in kuruş; the line's four-place net is what its total
            // and VAT leave, wherever the two agree.
            if (!q.Fields(7)->IsNull() &&
                Donusumler::TutarYuvarlaCurrency(s.GenelToplam - s.KdvTutari) == s.AraToplam)
                s.AraToplam = s.GenelToplam - s.KdvTutari;
            s.StokAdi = q.Fields(8)->AsString();
            s.Birim = q.Fields(9)->AsString();
            s.Barkod = q.Fields(10)->AsString();
            // The fixed part of the SELECT fills fields 0 to 10, so the further columns begin at
            // 11. Another fixed column would move this start and has to be counted here.
            int n = 11;
            for (const TEkSutun& e : EkSutunlar()) {
                auto* f = q.Fields(n++);
                const QLatin1String tur(e.Tur);
                // Each column adds exactly one value, null or not, which keeps Ek aligned with
                // EkSutunlar. A null text becomes an empty one, while a null number stays null and
                // can be told from a stored 0.
                if (f->IsNull())
                    s.Ek.push_back(tur == QLatin1String("String") ? Variant(QString()) : Variant::null());
                else if (tur == QLatin1String("String"))
                    s.Ek.push_back(Variant(f->AsString().trimmed()));
                else if (tur == QLatin1String("Integer"))
                    s.Ek.push_back(Variant(f->AsInteger()));
                else if (tur == QLatin1String("Float"))
                    s.Ek.push_back(Variant(f->AsDouble()));
                else
                    s.Ek.push_back(Variant(f->AsCurrency()));
            }
            b.Satirlar.push_back(s);
            q.Next();
        }
        q.Close();
    }
    return b;
}

// Asks for the number under the same kind that SatislariAl stores. It is a proposal: the document
// is saved with whatever number Belge carries.
QString YeniBelgeNo(fb::Database& Db) {
    return OrtakIslemler::BelgeNoUretMetin(Db, ikYazarKasaSatis, 1);
}

} // namespace YazarKasaSatislari
