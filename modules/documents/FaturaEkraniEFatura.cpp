/*
 * Gathers what the UBL-TR builder needs for one document into a single TFaturaBilgisi. EFaturaXml
 * calls EFaturaBilgisi, which copies the header, reads the firm, the account card and its address,
 * picks the totals out of the finished calculation and adds the tax breakdowns and the lines.
 * Amounts are taken from Belge.Hesap and not totalled again, so the document must have been
 * totalled beforehand. The session's FirmaVeritabani is shared state: without it the parts read
 * from the database keep their default values. The code lists are built once, on first use, and
 * turn codes into texts.
 */
#include "modules/documents/FaturaEkraniEFatura.h"

#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikFinans.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/SabitKodListeleri.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeRaporVerileri.h"
#include "modules/documents/EFaturaKaynaklari.h"
#include "platform/types/FormatDateTime.h"

#include <algorithm>
#include <map>
#include <set>

namespace FaturaEkrani {

namespace {

std::vector<TSebep> Liste(std::initializer_list<std::pair<const char16_t*, const char16_t*>> Ogeler) {
    std::vector<TSebep> r;
    r.reserve(Ogeler.size());
    for (const auto& [kod, metin] : Ogeler)
        r.push_back({QString::fromUtf16(kod), QString::fromUtf16(metin)});
    return r;
}

// Setting 125 ENTEGRATOR; 0 until the firm-year's settings are open.
int EntegratorAyari() {
    // The source can be missing or still closed, so the pointer is tested before Acik is asked;
    // either way the invoice gets 0.
    if (!ProgramAyarlari::AyarKaynagi() || !ProgramAyarlari::AyarKaynagi()->Acik()) return 0;
    Variant v;
    ProgramAyarlari::AyarDegeriOku(125, v);
    return Donusumler::VarTamsayi(v);
}

// Copies the account card into the builder's own record. A card that was not read arrives with its
// default values and passes them on. Profil matters only for Ulke, which is looked up for IHRACAT
// alone.
UBLFaturaOlustur::TCariKaydi FaturaCarisi(const Kitaplik::TCariKaydi& c, const QString& Profil) {
    UBLFaturaOlustur::TCariKaydi k;
    k.Unvani = c.Unvani;
    k.Web = c.Web;
    k.Is_Telefonu1 = c.Is_Telefonu1;
    k.Faks1 = c.Faks1;
    k.Eposta = c.Eposta;
    k.Ihracat_GercekKisi = c.Ihracat_GercekKisi;
    k.Ihracat_ResmiUnvan = c.Ihracat_ResmiUnvan;
    k.Ihracat_VKN = c.Ihracat_VKN;
    k.Turist_Pasaport_No = c.Turist_Pasaport_No;
    k.Turist_Pasaport_Tarihi = c.Turist_Pasaport_Tarihi;
    k.Turist_Uyrugu = c.Turist_Uyrugu;
    k.Turist_BankaAdi = c.Turist_BankaAdi;
    k.Turist_BankaSube = c.Turist_BankaSube;
    k.Turist_BankaHesapNo = c.Turist_BankaHesapNo;
    k.Turist_BankaDovizCinsi = c.Turist_BankaDovizCinsi;
    k.Turist_OdemeNotu = c.Turist_OdemeNotu;
    k.AraciKurum_VKN = c.AraciKurum_VKN;
    k.AraciKurum_Unvani = c.AraciKurum_Unvani;
    // The card keeps countries as codes of the country list; the invoice names them.
    bool sayi = false;
    // toInt accepts the trimmed text only when all of it is a number: " 52 " becomes code 52 and
    // is replaced by that country's name, while a name or an empty text leaves sayi false and goes
    // over unchanged.
    const int kod = c.AraciKurum_Adres_Ulke.trimmed().toInt(&sayi);
    k.AraciKurum_Adres_Ulke = sayi ? EFaturaKaynaklari::UlkeAdi(kod) : c.AraciKurum_Adres_Ulke;
    if (Kitaplik::Oturum().FirmaVeritabani && Profil == u"IHRACAT")
        k.Ulke = EFaturaKaynaklari::CariUlkeAdi(*Kitaplik::Oturum().FirmaVeritabani, c.Kodu);
    k.AraciKurum_Adres_Il = c.AraciKurum_Adres_Il;
    k.AraciKurum_Adres_Ilce = c.AraciKurum_Adres_Ilce;
    k.AraciKurum_Adres_Mahalle = c.AraciKurum_Adres_Mahalle;
    k.AraciKurum_Adres_Semt = c.AraciKurum_Adres_Semt;
    k.AraciKurum_Adres_Cadde = c.AraciKurum_Adres_Cadde;
    k.AraciKurum_Adres_Sokak = c.AraciKurum_Adres_Sokak;
    k.AraciKurum_Adres_Blok = c.AraciKurum_Adres_Blok;
    k.AraciKurum_Adres_Bina = c.AraciKurum_Adres_Bina;
    k.AraciKurum_Adres_Kapi = c.AraciKurum_Adres_Kapi;
    k.AraciKurum_Adres_Daire = c.AraciKurum_Adres_Daire;
    k.AraciKurum_Adres_PostaKodu = c.AraciKurum_Adres_PostaKodu;
    k.AraciKurum_Adres_Urn = c.AraciKurum_Adres_Urn;
    return k;
}

// Turns the cells of one line into the builder's line. The function shares its name with the
// namespace FaturaSatiri; this works because a name in front of :: is looked up only among
// namespaces, types and templates.
UBLFaturaOlustur::TSatirBilgisi FaturaSatiri(const FaturaSatiri::TSatirHucreleri& s) {
    UBLFaturaOlustur::TSatirBilgisi l;
    l.StokAdi = s.grStokAdi;
    l.Aciklama = s.grAciklama;
    l.Birim = s.grBirim;
    l.Miktar = s.grMiktar;
    l.BirimFiyat = s.grBirimFiyat;
    l.AraToplamHucresi = s.grAraToplam;
    l.OTVVergiTuru = {s.grOTVVergiTuru, OTVDagilimiKodMetni(s.grOTVVergiTuru)};
    l.FaturaSatirIslemTipi = s.grFaturaSatirIslemTipi;
    l.Toplam = s.grToplam.toDouble();
    l.Indirim = s.grIskTutar.toDouble();
    // Worked out from the two doubles set just above, so it has to stay below them.
    l.IndirimOraniSatirOrtalama = UBLFaturaOlustur::SatirIndirimOrani(l.Toplam, l.Indirim);
    l.AraToplam = s.grAraToplam.toDouble();
    l.KDVOrani = s.grKdvOran.toDouble();
    l.KDV = s.grKdvTutar.toDouble();
    l.OTVOrani = s.grOTVoran.toDouble();
    l.OTV = s.grOTVTutar.toDouble();
    l.StopajOran = s.grStopajOran.toDouble();
    l.Stopaj = s.grStopaj.toDouble();
    // The withholding rate is a text and passes unconverted, unlike the other rates around it.
    // TevkifatGruplari trims the same cell before grouping by it.
    l.KDVTevOran = s.grKDVTevOran;
    l.KDVTevkifat = s.grKDVTevTutar.toDouble();
    l.TEVKIFATVergiKodu = s.grTEVKIFATVergiKodu;
    l.GTIP = s.grFaturaGTIP;
    l.KABIN_MARKASI = s.grFaturaKABIN_MARKASI;
    l.KABIN_CINSI = s.grFaturaKABIN_CINSI;
    l.TESLIM_SEKLI = s.grFaturaTESLIM_SEKLI;
    l.GUMRUK_TAKIP_NO = s.grFaturaGUMRUK_TAKIP_NO;
    l.GONDERIM_SEKLI = s.grFaturaGONDERIM_SEKLI;
    l.TESLIM_ODEME_ULKE = s.grFaturaTESLIM_ODEME_ULKE;
    l.TESLIM_ODEME_SEHIR = s.grFaturaTESLIM_ODEME_SEHIR;
    l.TESLIM_ODEME_ILCE = s.grFaturaTESLIM_ODEME_ILCE;
    l.KABIN_ADEDI = s.grFaturaKABIN_ADEDI;
    l.KABIN_NUMARASI = s.grFaturaKABIN_NUMARASI;
    return l;
}

} // namespace

// A local static is initialised once, even with several threads, and the returned reference stays
// valid until the program ends.
const std::vector<TSebep>& KDVIstisnaSebepleri() {
    static const std::vector<TSebep> liste = [] {
        // The exemption codes of the UBL-TR code list, in its order; the reasons' texts where the
        // program has them.
        static const char16_t* const kodlar[] = {
            u"201", u"202", u"204", u"205", u"206", u"207", u"208", u"209", u"211", u"212", u"213",
            u"214", u"215", u"216", u"217", u"218", u"219", u"220", u"221", u"223", u"225", u"226",
            u"227", u"228", u"229", u"230", u"231", u"232", u"234", u"235", u"236", u"237", u"238",
            u"239", u"240", u"250", u"301", u"302", u"303", u"304", u"305", u"306", u"307", u"308",
            u"309", u"310", u"311", u"312", u"313", u"314", u"315", u"316", u"317", u"318", u"319",
            u"320", u"321", u"322", u"323", u"324", u"325", u"326", u"327", u"350", u"501"};
        // Only these five codes have a text. The loop below first gives each code itself as text
        // and then overwrites it on a match: 202 stays "202", 301 becomes "301 - 11/1-a Mal
        // ihracatı". A text added here for a code that kodlar lacks would not appear.
        const std::vector<TSebep> metinler =
            Liste({{u"201", u"201 - 17/1 Kültür ve eğitim amacı taşıyan işlemler"},
                   {u"250", u"250 - Kısmi İstisna Diğer"},
                   {u"301", u"301 - 11/1-a Mal ihracatı"},
                   {u"350", u"350 - İstisna Diğer"},
                   {u"501", u"501 - Türkiye'de İkamet Etmeyenlere KDV Hesaplanarak Yapılan Satışlar (Yolcu "
                            u"Beraberi Eşya)"}});
        std::vector<TSebep> r;
        for (const char16_t* k : kodlar) {
            TSebep s{QString::fromUtf16(k), QString::fromUtf16(k)};
            for (const TSebep& m : metinler)
                if (m.Kod == s.Kod) s.Metin = m.Metin;
            r.push_back(std::move(s));
        }
        return r;
    }();
    return liste;
}

const std::vector<TSebep>& OTVIstisnaSebepleri() {
    static const std::vector<TSebep> liste =
        Liste({{u"101", u"101 - İhracat İstisnası"},
               {u"102", u"102 - Diplomatik İstisna"},
               {u"103", u"103 - Askeri Amaçlı İstisna"},
               {u"104", u"104 - Petrol Arama Faaliyetlerinde Bulunanlara Yapılan Teslimler"},
               {u"105", u"105 - Uluslararası Anlaşmadan Doğan İstisna"},
               {u"106", u"106 - Diğer İstisnalar"},
               {u"107", u"107 - 7/a Maddesi Kapsamında Yapılan Teslimler"},
               {u"108", u"108 - Geçici 5. Madde Kapsamında Yapılan Teslimler"}});
    return liste;
}

const std::vector<TSebep>& IhracKayitliSebepleri() {
    static const std::vector<TSebep> liste =
        Liste({{u"701", u"701 - 3065 s. KDV Kanununun 11/1-c md. Kapsamındaki İhraç Kayıtlı Satış"},
               {u"702", u"702 - DİİB ve Geçici Kabul Rejimi Kapsamındaki Satışlar"},
               {u"703", u"703 - 4760 s. ÖTV Kanununun 8/2 Md. Kapsamındaki İhraç Kayıtlı Satış"}});
    return liste;
}

QString SebepMetni(const std::vector<TSebep>& Liste, const QString& Kod) {
    if (Kod.isEmpty()) return QString();
    for (const TSebep& s : Liste)
        if (s.Kod == Kod) return s.Metin;
    return Kod;
}

// Compares the trimmed code, but returns the code untrimmed when nothing matches.
QString OTVDagilimiKodMetni(const QString& Kod) {
    for (const auto& o : SabitKodListeleri::OtvListeleri())
        if (o.Deger == Kod.trimmed()) return o.Aciklama;
    return Kod;
}

std::vector<UBLFaturaOlustur::TKDVTevkifatBilgisi>
TevkifatGruplari(const FaturaToplamlari::TFaturaHesabi& Hesap) {
    std::vector<UBLFaturaOlustur::TKDVTevkifatBilgisi> gruplar;
    for (const FaturaSatiri::TSatirHucreleri& s : Hesap.Satirlar) {
        // The rate is trimmed so that stray blanks do not split a group, and an empty one means
        // the line has no withholding. The withholding code is compared as it stands.
        const QString oran = s.grKDVTevOran.trimmed();
        if (oran.isEmpty()) continue;
        auto g =
            std::find_if(gruplar.begin(), gruplar.end(), [&](const UBLFaturaOlustur::TKDVTevkifatBilgisi& b) {
                return b.TevkifatKodu == s.grTEVKIFATVergiKodu && b.Oran == oran;
            });
        // emplace_back may move the vector's storage, which invalidates the iterator from find_if;
        // g is therefore taken anew from the end before it is used.
        if (g == gruplar.end()) {
            gruplar.emplace_back();
            g = gruplar.end() - 1;
            g->TevkifatKodu = s.grTEVKIFATVergiKodu;
            g->Oran = oran;
        }
        g->Matrah += s.grAraToplam;
        g->KDV += s.grKdvTutar;
        g->TevkifatTutari += s.grKDVTevTutar;
    }
    for (auto& g : gruplar) {
        g.TevkifatKoduMetni = SabitKodListeleri::TevkifatKodlariMetni(g.TevkifatKodu);
        // A new record on each pass, so a group cannot take over the fraction of the one before.
        Kitaplik::TGrupKaydi k;
        Kitaplik::GrupKaydiOku(Variant(g.Oran), 1, gtKdvTevkifat, k);
        g.Carpan = k.Carpan;
        g.Bolen = k.Bolen;
        // The fraction as a percentage: Carpan 9 over Bolen 10 gives 90. A Bolen of 0 counts as 1
        // to avoid dividing by zero, and the conversion to double keeps 9 / 10 from being cut to
        // 0.
        g.GercekOran = double(g.Carpan) / double(g.Bolen == 0 ? 1 : g.Bolen) * 100;
    }
    return gruplar;
}

UBLFaturaOlustur::TFaturaBilgisi EFaturaBilgisi(const TFaturaEkrani& Belge) {
    using namespace UBLFaturaOlustur;
    const FaturaToplamlari::TFaturaHesabi& h = Belge.Hesap;
    TFaturaBilgisi b;
    b.Tarih = Belge.aTarih;
    b.Saat = Belge.aSaat.trimmed();
    b.UUID = Belge.aUUID.trimmed();
    b.FaturaProfili = Belge.aFaturaProfili;
    b.EFaturaTipi = Belge.aEFaturaTipi;
    b.KDVIstisnaSebebi = {Belge.aKDVIstisnaSebebi,
                          SebepMetni(KDVIstisnaSebepleri(), Belge.aKDVIstisnaSebebi)};
    b.OTVIstisnaSebebi = {Belge.aOTVIstisnaSebebi,
                          SebepMetni(OTVIstisnaSebepleri(), Belge.aOTVIstisnaSebebi)};
    b.DovizCinsi = h.Belge.aDovizCinsi;
    b.OrjinalDoviz = h.Belge.aOrjinalDoviz;
    b.DovizKuru = h.Belge.aDovizKuru.toDouble();
    b.Notlar1 = Belge.aNotlar1_GY;
    b.Notlar2 = Belge.aNotlar2_GY;
    // The due date as its field shows it.
    b.VadesiMetni = Belge.aVade.isEmpty()
                        ? QString()
                        : SysUtils::FormatDateTime(QStringLiteral("dd/MM/yyyy"), Belge.aVade);
    b.Vadesi = Belge.aVade;
    b.SiparisNo = Belge.aSiparisNo;
    b.SiparisTarihi = Belge.aSiparisTarihi;
    b.IrsaliyeNo = Belge.aIrsaliyeNo.trimmed();
    b.IrsaliyeTarihi = Belge.aIrsaliyeTarihi;
    b.EArsivIrsaliyeYerineGecer = Belge.aEArsivIrsaliyeYerGecer;
    b.EArsivOdemeSekli = Belge.aEArsivOdemeSekli;
    b.EArsivOdemeTarihi = Belge.aEArsivOdemeTarihi;
    b.EArsivOdemeAracisiKodu = Belge.aEArsivOdemeAracisiKodu;
    b.EArsivOdemeSekliDigerAciklamasi = Belge.aEArsivOdemeSekliDigerAciklamasi;
    b.EArsivGonderimTarihi = Belge.aEArsivGonderimTarihi;
    b.EArsivTasiyisiciUnvani = Belge.aEArsivTasiyiciUnvani;
    b.EArsivTasiyiciTCNo = Belge.aEArsivTasiyiciVergiTc;
    b.IslemID = Belge.IslemID;
    b.Entegrator = EntegratorAyari();

    if (Kitaplik::Oturum().FirmaVeritabani) {
        Kitaplik::TFirmaBilgileri firma;
        Kitaplik::FirmaBilgileriOku(firma);
        // Filled by position, so the order here must follow the members of b.Firma. The last two
        // are passed empty.
        b.Firma = {firma.UNVANI,        firma.ADRES1,   firma.ADRES2,  firma.ADRES_ILILCE,
                   firma.VERGI_DAIRESI, firma.VERGI_NO, firma.TELEFON, firma.FAKS,
                   firma.EMAIL,         firma.WEB,      QString(),     QString()};
    }
    // Stays at its defaults when no database is open or the document has no account. It still goes
    // to FaturaCarisi, and its empty Kodu then keeps the address lookup below from running.
    Kitaplik::TCariKaydi cari;
    if (Kitaplik::Oturum().FirmaVeritabani && !Belge.aCariKodu.isEmpty())
        Kitaplik::CariKaydiOku(Belge.aCariKodu, 0, cari);
    b.CariKaydi = FaturaCarisi(cari, b.FaturaProfili);
    if (Kitaplik::Oturum().FirmaVeritabani && !cari.Kodu.isEmpty()) {
        OrtakIslemler::TTeslimEdenBilgisi t;
        OrtakIslemler::TeslimEdenBilgisiAl(cari.Kodu, Belge.aCariAdresKodu, t);
        b.MusteriAdresi = {t.Unvani, t.Adresi, t.IlIlce, t.VergiDairesi, t.VergiTcNo};
    }

    // Rows are told apart by their captions, compared letter for letter. A caption not listed here
    // is passed over, and a total whose row is absent keeps its default value, so a caption
    // changed in the calculation must be changed here too.
    for (const auto& r : h.memAltToplamlar) {
        const TAltToplam a{r.RaporDoviz, r.Doviz, r.TL};
        if (r.Adi == u"Genel Toplam")
            b.GenelToplam = a;
        else if (r.Adi == u"Toplam Tutar")
            b.ToplamTutar = a;
        else if (r.Adi == u"Ara Toplam")
            b.AraToplam = a;
        else if (r.Adi == u"İndirim")
            b.Indirim = a;
        else if (r.Adi == u"K.D.V.")
            b.KDV = a;
        else if (r.Adi == u"ÖTV")
            b.OTV = a;
        else if (r.Adi == u"KDV Tevkifatı")
            b.KDVTevkifati = a;
    }
    // Needs GenelToplam from the loop above. The leading :: picks the global DovizKoduMetni in
    // spite of the using directive at the top.
    b.GenelToplamIngilizce =
        OrtakIslemler::TOrtakRaporlar::YaziylaIngilizce(::DovizKoduMetni(b.DovizCinsi), b.GenelToplam.Belge);
    // The VAT of a line is computed on its amount with its ÖTV: the invoice's VAT base holds it too.
    std::map<qint64, std::pair<Currency, Currency>> otvler;
    // Only the rates of the lines the invoice carries: a note row without a stock is no line of it.
    std::set<qint64> oranlar;
    // Collects the ÖTV per VAT rate, the local amount first and the foreign one second. The rate's
    // raw value is the key, so lines of the same rate meet in one entry without comparing doubles.
    for (const FaturaSatiri::TSatirHucreleri& s : h.Satirlar) {
        FaturaSatiri::TSatirBilgisi t;
        FaturaSatiri::SatirTutarlariOku(s, h.Belge, t);
        if (!s.grStokKodu.trimmed().isEmpty()) oranlar.insert(t.KDVOrani.raw());
        auto& o = otvler[t.KDVOrani.raw()];
        o.first += FaturaSatiri::Kurus(t.YOTV);
        o.second += FaturaSatiri::Kurus(t.DOTV);
    }
    for (const auto& r : h.memKDVDagilimi) {
        // A rate found only on rows without a stock code is left out whole, since none of those
        // rows reaches the invoice.
        if (!oranlar.count(r.Oran.raw())) continue;
        const auto o = otvler.find(r.Oran.raw());
        const Currency tl = o == otvler.end() ? Currency() : o->second.first;
        const Currency doviz = o == otvler.end() ? Currency() : o->second.second;
        // Example: a base of 1000 whose lines carry 100 ÖTV goes over as 1100. The VAT amount is
        // taken as the calculation has it, with nothing added.
        b.KDVDagilimi.push_back(
            {r.Oran.toDouble(), r.Matrah + tl, r.KDV, r.Matrah_Doviz + doviz, r.KDV_Doviz});
    }
    for (const auto& r : h.memOTVDagilimi)
        b.OTVDagilimi.push_back(
            {TSecim{r.Kod, OTVDagilimiKodMetni(r.Kod)}, r.Oran.toDouble(), r.OTV, r.OTV_Doviz});
    // Only a return names the invoices it returns. Kaydet clears DonusturulecekIslemIDler once the
    // document is stored, so the document's own id is passed as well.
    if (Kitaplik::Oturum().FirmaVeritabani && b.EFaturaTipi == u"IADE")
        for (const auto& f : EFaturaKaynaklari::IadeEdilenFaturalar(
                 *Kitaplik::Oturum().FirmaVeritabani, Belge.DonusturulecekIslemIDler, Belge.IslemID))
            b.IadeEdilenFaturalar.push_back({f.BelgeNo, f.Tarih});
    b.TevkifatGruplari = TevkifatGruplari(h);
    // The same stock code test as for oranlar above; the two must agree, or the VAT breakdown
    // would name rates that no invoice line has.
    for (const FaturaSatiri::TSatirHucreleri& s : h.Satirlar)
        if (!s.grStokKodu.trimmed().isEmpty()) b.Satirlar.push_back(FaturaSatiri(s));
    return b;
}

bool EFaturaXml(const TFaturaEkrani& Belge, QString& Xml) {
    // An empty text is the only sign of failure looked at, and Xml is overwritten in either case.
    Xml = UBLFaturaOlustur::UBLXMLMetni(EFaturaBilgisi(Belge), Belge.aFaturaNo);
    return !Xml.isEmpty();
}

} // namespace FaturaEkrani
