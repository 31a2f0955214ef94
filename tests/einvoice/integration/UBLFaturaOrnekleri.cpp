/*
 * Builds fixed invoice documents in memory for tests to feed to the invoice builder. Each sample
 * starts from a common base document, overrides the fields its scenario needs, appends lines whose
 * amounts are already worked out, and then has its totals and VAT groups summed from those lines.
 * Summing overwrites earlier totals, so lines must be complete before it and currency conversion
 * must come after it. There is no shared state: each call returns a new document built from
 * constants.
 */
#include "UBLFaturaOrnekleri.h"

#include "platform/types/FormatSettings.h"

#include <algorithm>
#include <cmath>

namespace UBLFaturaOrnekleri {

// The month counts from 1, as in QDate, so (2024, 3, 5) is 5 March. An impossible day such as 30
// February gives an invalid QDate.
TDateTime Gun(int yil, int ay, int gun) {
    return TDateTime::fromQDate(QDate(yil, ay, gun));
}

// Takes the amount with a decimal point and hands the parser a comma: "12.50" is parsed as
// "12,50". Every point is replaced, so the text must not use points to group thousands.
Currency Para(const char* metin) {
    Currency c;
    SysUtils::TryStrToCurr(QString::fromLatin1(metin).replace(u'.', u','), c);
    return c;
}

namespace {

// Rounds to two decimals with halves going away from zero, as std::round does, before the value
// becomes a Currency.
Currency ParaD(double x) {
    return Currency::fromDouble(std::round(x * 100) / 100);
}

} // namespace

// Sums the stored line amounts and never recomputes them, so a line changed by hand must be
// consistent first. With no lines, the totals are zero and the VAT distribution is empty.
void Toplamla(TFaturaBilgisi& b) {
    double brut = 0, indirim = 0, ara = 0, kdv = 0, otv = 0, tev = 0;
    // Without this, a second call on the same document would add the lines to the old groups
    // again.
    b.KDVDagilimi.clear();
    for (const TSatirBilgisi& s : b.Satirlar) {
        brut += s.Toplam;
        indirim += s.Indirim;
        ara += s.AraToplam;
        kdv += s.KDV;
        otv += s.OTV;
        tev += s.KDVTevkifat;
        // Rates are matched by exact double comparison, which holds because lines of one group get
        // the same literal. In TLFatura the two 18 % lines share a group with base 33.75 + 200.00
        // = 233.75, and the 8 % line gets its own.
        auto it = std::find_if(b.KDVDagilimi.begin(), b.KDVDagilimi.end(),
                               [&](const TKDVDagilimi& d) { return d.Oran == s.KDVOrani; });
        if (it == b.KDVDagilimi.end()) {
            b.KDVDagilimi.push_back({s.KDVOrani, {}, {}, {}, {}});
            // Appending can invalidate the iterator, so it is taken again to point at the new
            // group.
            it = b.KDVDagilimi.end() - 1;
        }
        it->MatrahTL = it->MatrahTL + ParaD(s.AraToplam);
        it->KDVTL = it->KDVTL + ParaD(s.KDV);
    }
    // Puts the same figure in all three columns of a total. A document in a foreign currency has
    // to replace the TL column afterwards.
    auto tl = [](double x) { return TAltToplam{ParaD(x), ParaD(x), ParaD(x)}; };
    b.ToplamTutar = tl(brut);
    b.Indirim = tl(indirim);
    b.AraToplam = tl(ara);
    b.KDV = tl(kdv);
    b.OTV = tl(otv);
    b.KDVTevkifati = tl(tev);
    // Withheld VAT is subtracted because the customer does not pay it to the seller.
    // TevkifatFaturasi gives 1400 + 280 + 0 - 196 = 1484.
    b.GenelToplam = tl(ara + kdv + otv - tev);
}

// The two rates use different scales: the discount is a fraction (0.10 for 10 %) and the VAT a
// percentage (18 for 18 %). Each step works from the rounded result of the one before: 3 × 12.50 =
// 37.50, discount 3.75, net 33.75, VAT 6.08. Special consumption tax and withholding are not set
// here.
TSatirBilgisi SatirOlustur(const char* stok, double miktar, const char* birim, double fiyat,
                           double indirimOrani, double kdvOrani) {
    TSatirBilgisi s;
    s.StokAdi = QString::fromUtf8(stok);
    s.Miktar = miktar;
    s.Birim = QString::fromUtf8(birim);
    s.BirimFiyat = fiyat;
    s.Toplam = std::round(miktar * fiyat * 100) / 100;
    s.Indirim = std::round(s.Toplam * indirimOrani * 100) / 100;
    // The guard avoids 0 / 0, which would give NaN for a line with no quantity or price.
    s.IndirimOraniSatirOrtalama = s.Toplam == 0 ? 0 : s.Indirim / s.Toplam;
    s.AraToplam = s.Toplam - s.Indirim;
    s.AraToplamHucresi = ParaD(s.AraToplam);
    s.KDVOrani = kdvOrani;
    // Multiplying by a percentage already gives hundredths, so there is no × 100 here: 33.75 × 18
    // = 607.5, rounded to 608, gives 6.08.
    s.KDV = std::round(s.AraToplam * kdvOrani) / 100;
    return s;
}

// The samples inherit the domestic customer and tax details set here, so one with another kind of
// customer must overwrite or clear them. A change here reaches all six sample documents.
TFaturaBilgisi TemelBelge() {
    TFaturaBilgisi b;
    b.Tarih = Gun(2024, 3, 5);
    b.Saat = QStringLiteral("09:30");
    b.UUID = QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    b.FaturaProfili = QStringLiteral("TICARIFATURA");
    b.EFaturaTipi = QStringLiteral("SATIS");
    b.IslemID = 4711;
    b.Firma.UNVANI = QStringLiteral("Kavlor Gıda Ticaret A.Ş.");
    b.Firma.ADRES1 = QStringLiteral("Kültür Mah. Atatürk Cad.");
    b.Firma.ADRES2 = QStringLiteral("No:5 D:3");
    b.Firma.ADRES_ILILCE = QStringLiteral("Kadıköy/İstanbul");
    b.Firma.VERGI_DAIRESI = QStringLiteral("Kadıköy");
    b.Firma.VERGI_NO = QStringLiteral("1234567890");
    b.Firma.TELEFON = QStringLiteral("0216 123 45 67");
    b.Firma.EMAIL = QStringLiteral("fatura@kavlor.com.tr");
    b.Firma.WEB = QStringLiteral("www.kavlor.com.tr");
    b.Firma.MersisNo = QStringLiteral("0123456789000015");
    b.CariKaydi.Unvani = QStringLiteral("Deniz Yapı Ltd. Şti.");
    b.CariKaydi.Is_Telefonu1 = QStringLiteral("0312 987 65 43");
    b.CariKaydi.Eposta = QStringLiteral("muhasebe@denizyapi.com.tr");
    b.MusteriAdresi.Unvani = QStringLiteral("Deniz Yapı Ltd. Şti.");
    b.MusteriAdresi.Adres = QStringLiteral("Kızılay Mah. Gazi Mustafa Kemal Blv. No:12");
    b.MusteriAdresi.IlIlce = QStringLiteral("Çankaya/Ankara");
    b.MusteriAdresi.VergiDairesi = QStringLiteral("Kavaklıdere");
    b.MusteriAdresi.VergiNo = QStringLiteral("9876543210");
    return b;
}

TFaturaBilgisi TLFatura() {
    TFaturaBilgisi b = TemelBelge();
    b.Notlar1 = QStringLiteral("İrsaliye A123 04.03.2024");
    b.Notlar2 = QStringLiteral("Teslimat depoya yapılacaktır.\n\nİade kabul edilmez.");
    b.VadesiMetni = QStringLiteral("04.04.2024");
    b.Vadesi = Gun(2024, 4, 4);
    b.SiparisNo = QStringLiteral("SIP-2024-17");
    b.SiparisTarihi = Gun(2024, 3, 1);
    b.Satirlar.push_back(SatirOlustur("Kalem", 3, "ADET", 12.5, 0.10, 18));
    // back() is the line just added, so this must stay ahead of the next push_back.
    b.Satirlar.back().Aciklama = QStringLiteral("Mavi");
    // The unit price keeps nine decimals while the amount is rounded: 2.5 × 0.123456789 gives
    // 0.31, and 8 % VAT on it gives 0.02.
    b.Satirlar.push_back(SatirOlustur("Un", 2.5, "KG", 0.123456789, 0, 8));
    b.Satirlar.push_back(SatirOlustur("Defter", 10, "ADET", 20, 0, 18));
    Toplamla(b);
    return b;
}

TFaturaBilgisi DovizliFatura() {
    TFaturaBilgisi b = TemelBelge();
    b.OrjinalDoviz = 1;
    b.DovizCinsi = 1;
    b.DovizKuru = 18.65;
    b.Satirlar.push_back(SatirOlustur("Yazılım lisansı", 2, "ADET", 150, 0, 18));
    Toplamla(b);
    // The screen keeps the document in USD: the TL columns are the USD ones at the rate.
    auto tl = [&](TAltToplam& t) {
        // The rate is repeated as a literal here and in the loop below, so it must change together
        // with DovizKuru. The grand total of 354.00 becomes 6602.10 TL.
        t.TL = Currency::fromDouble(std::round(t.Belge.toDouble() * 18.65 * 100) / 100);
    };
    // The discount, special consumption tax and withholding totals are left out, which works
    // because they are zero in this document.
    for (TAltToplam* t : {&b.ToplamTutar, &b.AraToplam, &b.KDV, &b.GenelToplam})
        tl(*t);
    for (TKDVDagilimi& d : b.KDVDagilimi) {
        // The foreign amounts must be saved before the TL fields are overwritten, since Toplamla
        // left the USD figures there: base 300.00 moves across, then becomes 5595.00 TL.
        d.Matrah_Doviz = d.MatrahTL;
        d.KDV_Doviz = d.KDVTL;
        d.MatrahTL = Currency::fromDouble(d.Matrah_Doviz.toDouble() * 18.65);
        d.KDVTL = Currency::fromDouble(d.KDV_Doviz.toDouble() * 18.65);
    }
    // The words are typed by hand and must match the total: 300 + 54 = 354.
    b.GenelToplamIngilizce = QStringLiteral("Three Hundred Fifty-Four Dollars");
    return b;
}

TFaturaBilgisi IhracatFaturasi() {
    TFaturaBilgisi b = TemelBelge();
    b.FaturaProfili = QStringLiteral("IHRACAT");
    b.EFaturaTipi = QStringLiteral("ISTISNA");
    b.KDVIstisnaSebebi = {QStringLiteral("301"), QStringLiteral("301 - Mal İhracatı")};
    b.OrjinalDoviz = 1;
    b.DovizCinsi = 4;
    b.DovizKuru = 35.1234;
    b.CariKaydi.Unvani = QStringLiteral("Müller Handels GmbH");
    b.CariKaydi.Ihracat_ResmiUnvan = QStringLiteral("Müller Handelsgesellschaft mbH");
    b.CariKaydi.Ihracat_VKN = QStringLiteral("DE811234567");
    b.MusteriAdresi.Unvani = QStringLiteral("Müller Handels GmbH");
    b.MusteriAdresi.Adres = QStringLiteral("Hauptstrasse 1");
    b.MusteriAdresi.IlIlce = QStringLiteral("Mitte/Berlin");
    // Clears the domestic tax office and number inherited from TemelBelge, which do not belong to
    // a foreign buyer.
    b.MusteriAdresi.VergiDairesi = QString();
    b.MusteriAdresi.VergiNo = QString();
    TSatirBilgisi s = SatirOlustur("Kuru kayısı", 1000, "KG", 6.4, 0, 0);
    s.GTIP = QStringLiteral("081310000000");
    s.KABIN_MARKASI = QStringLiteral("KVL-DE");
    s.KABIN_CINSI = QStringLiteral("BX");
    s.KABIN_ADEDI = 40;
    s.KABIN_NUMARASI = 7;
    s.TESLIM_SEKLI = QStringLiteral("FOB");
    s.GONDERIM_SEKLI = QStringLiteral("1");
    s.GUMRUK_TAKIP_NO = QStringLiteral("24TR0001");
    s.TESLIM_ODEME_ULKE = QStringLiteral("Almanya");
    s.TESLIM_ODEME_SEHIR = QStringLiteral("Berlin");
    s.TESLIM_ODEME_ILCE = QStringLiteral("Mitte");
    b.Satirlar.push_back(s);
    TSatirBilgisi t = SatirOlustur("Kuru incir", 500, "KG", 5.2, 0, 0);
    t.GTIP = QStringLiteral("080420000000");
    t.TESLIM_SEKLI = QStringLiteral("FOB");
    t.TESLIM_ODEME_ULKE = QStringLiteral("Almanya");
    b.Satirlar.push_back(t); // no package number: an empty package ID
    Toplamla(b);
    // Both lines have rate 0, so there is one group, with base 6400 + 2600 = 9000 and no VAT.
    for (TKDVDagilimi& d : b.KDVDagilimi) {
        d.Matrah_Doviz = d.MatrahTL;
        d.KDV_Doviz = d.KDVTL;
    }
    b.GenelToplamIngilizce = QStringLiteral("Nine Thousand Euros");
    return b;
}

TFaturaBilgisi YolcuFaturasi() {
    TFaturaBilgisi b = TemelBelge();
    b.FaturaProfili = QStringLiteral("YOLCUBERABERFATURA");
    b.EFaturaTipi = QStringLiteral("ISTISNA");
    b.KDVIstisnaSebebi = {QStringLiteral("322"), QStringLiteral("322 - Yolcu Beraberi Eşya")};
    b.MusteriAdresi.Unvani = QStringLiteral("John Smith");
    b.MusteriAdresi.Adres = QStringLiteral("Baker Street 221");
    b.MusteriAdresi.IlIlce = QStringLiteral("Westminster/London");
    b.MusteriAdresi.VergiNo = QString();
    auto& c = b.CariKaydi;
    c.Turist_Pasaport_No = QStringLiteral("P1234567");
    c.Turist_Pasaport_Tarihi = Gun(2020, 6, 1);
    c.Turist_Uyrugu = QStringLiteral("GB");
    c.Turist_BankaAdi = QStringLiteral("Barclays");
    c.Turist_BankaSube = QStringLiteral("Oxford Street");
    c.Turist_BankaHesapNo = QStringLiteral("GB29NWBK60161331926819");
    c.Turist_BankaDovizCinsi = QStringLiteral("GBP");
    c.Turist_OdemeNotu = QStringLiteral("KDV iadesi");
    c.AraciKurum_VKN = QStringLiteral("1112223334");
    c.AraciKurum_Unvani = QStringLiteral("Tax Free Aracı A.Ş.");
    c.AraciKurum_Adres_Cadde = QStringLiteral("İstiklal Cad.");
    c.AraciKurum_Adres_Kapi = QStringLiteral("10");
    c.AraciKurum_Adres_Ilce = QStringLiteral("Beyoğlu");
    c.AraciKurum_Adres_Il = QStringLiteral("İstanbul");
    c.AraciKurum_Adres_Ulke = QStringLiteral("Türkiye");
    c.AraciKurum_Adres_Urn = QStringLiteral("urn:mail:taxfree@araci.com.tr");
    // This line does carry VAT: 1000.00 on 5000.00, for a total of 6000.00.
    b.Satirlar.push_back(SatirOlustur("Halı", 1, "ADET", 5000, 0, 20));
    Toplamla(b);
    return b;
}

TFaturaBilgisi EArsivInternet() {
    TFaturaBilgisi b = TemelBelge();
    b.FaturaProfili = QStringLiteral("EARSIV_INT_MAIL");
    b.Saat = QStringLiteral("00:30");
    b.EArsivIrsaliyeYerineGecer = true;
    b.EArsivOdemeSekli = QStringLiteral("1");
    b.EArsivOdemeTarihi = Gun(2024, 3, 5);
    b.EArsivOdemeAracisiKodu = QStringLiteral("ABC");
    b.EArsivOdemeSekliDigerAciklamasi = QStringLiteral("Taksitli ödeme");
    b.Vadesi = Gun(2024, 4, 5);
    b.VadesiMetni = QStringLiteral("05.04.2024"); // no "Vadesi" note on e-archive invoices
    b.EArsivGonderimTarihi = Gun(2024, 3, 6);
    b.EArsivTasiyisiciUnvani = QStringLiteral("Hızlı Kargo A.Ş.");
    b.EArsivTasiyiciTCNo = QStringLiteral("12345678901");
    b.MusteriAdresi.Unvani = QStringLiteral("Ayşe Nur Yılmaz");
    b.MusteriAdresi.Adres = QStringLiteral("Lale Sok. No:4");
    b.MusteriAdresi.IlIlce = QStringLiteral("Nilüfer/Bursa");
    b.MusteriAdresi.VergiDairesi = QString();
    b.MusteriAdresi.VergiNo = QStringLiteral("11111111111");
    b.CariKaydi.Unvani = QStringLiteral("Ayşe Nur Yılmaz");
    b.Satirlar.push_back(SatirOlustur("Kitap", 2, "ADET", 45, 0, 0));
    Toplamla(b);
    return b;
}

TFaturaBilgisi TevkifatFaturasi() {
    TFaturaBilgisi b = TemelBelge();
    b.EFaturaTipi = QStringLiteral("TEVKIFAT");
    for (double miktar : {10.0, 4.0}) {
        TSatirBilgisi s = SatirOlustur("Bakım onarım hizmeti", miktar, "Saat", 100, 0, 20);
        s.KDVTevOran = QStringLiteral("7/10");
        s.TEVKIFATVergiKodu = QStringLiteral("603");
        // Set on the line before it is copied into the document and before Toplamla, which sums
        // it. The lines withhold 140.00 of 200.00 and 56.00 of 80.00. The factor 0.7 must agree
        // with the 7/10 texts and the group's numbers below.
        s.KDVTevkifat = std::round(s.KDV * 0.7 * 100) / 100;
        b.Satirlar.push_back(s);
    }
    Toplamla(b);
    // Toplamla does not fill the withholding groups, so this one is built by hand. A single group
    // is enough because both lines share the same code and ratio.
    TKDVTevkifatBilgisi g;
    g.TevkifatKodu = QStringLiteral("603");
    g.Oran = QStringLiteral("7/10");
    g.Carpan = 7;
    g.Bolen = 10;
    g.GercekOran = 70;
    g.TevkifatKoduMetni =
        QStringLiteral("Makine, Teçhizat, Demirbaş ve Taşıtlara Ait Tadil, Bakım ve Onarım Hizmetleri");
    // Adds up to base 1400, VAT 280 and withheld 196, matching the document totals.
    for (const TSatirBilgisi& s : b.Satirlar) {
        g.Matrah = g.Matrah + Currency::fromDouble(s.AraToplam);
        g.KDV = g.KDV + Currency::fromDouble(s.KDV);
        g.TevkifatTutari = g.TevkifatTutari + Currency::fromDouble(s.KDVTevkifat);
    }
    b.TevkifatGruplari.push_back(g);
    return b;
}

} // namespace UBLFaturaOrnekleri
