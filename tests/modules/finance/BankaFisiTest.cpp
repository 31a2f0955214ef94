// The bank slip's quick entries: the checks in their order, the rows of each kind, and an entry
// that reads back on the bank voucher and is written again unchanged.
#include "modules/finance/BankaFisi.h"

#include "platform/types/Exception.h"

#include <gtest/gtest.h>

using namespace OrtakIslemler;
using namespace BankaFisi;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

Currency P(const char* s) {
    return *Currency::tryParse(QString::fromLatin1(s));
}

TFisGirdisi Fis(TIslemTipi Tip, const char* Tutar) {
    TFisGirdisi g;
    g.Tip = Tip;
    g.BankaKodu = QStringLiteral("B1");
    g.CariKodu = QStringLiteral("C1");
    g.KasaKodu = QStringLiteral("K1");
    g.GelirKodu = QStringLiteral("642 01");
    g.GiderKodu = QStringLiteral("780 01");
    g.Tarih = DateTimeUtils::EncodeDate(2026, 3, 2);
    g.BelgeNo = QStringLiteral("BF-1");
    g.Aciklama = QStringLiteral("Hızlı giriş");
    g.Tutar = P(Tutar);
    g.RaporDovizCinsi = 1;
    g.RaporDovizKuru = 40;
    return g;
}

// "<TABLO_KODU><B|A> <local>/<document>/<report> <BANKA_KOD> <CARI_KOD> <KASA_KOD>" per row.
QStringList Ozet(const TBelgeKaydi& b) {
    QStringList r;
    for (const TIslemKaydi& s : b.Satirlar) {
        const bool borc = s.BORC != Currency();
        r << QStringLiteral("%1%2 %3/%4/%5 %6 %7 %8")
                 .arg(s.TABLO_KODU)
                 .arg(QChar(borc ? u'B' : u'A'))
                 .arg((borc ? s.BORC : s.ALACAK).toString(u'.'),
                      (borc ? s.DOVIZLI_BORC : s.DOVIZLI_ALACAK).toString(u'.'),
                      (borc ? s.RAPOR_DOVIZ_BORC : s.RAPOR_DOVIZ_ALACAK).toString(u'.'), s.BANKA_KOD,
                      s.CARI_KOD, s.KASA_KOD);
    }
    return r;
}

TBelgeKaydi Kur(TFisGirdisi g) {
    const Dekontlar::TDekontHatasi h = Denetle(g);
    EXPECT_FALSE(h) << h.Neden.toStdString();
    TBelgeKaydi b;
    BelgeyiKur(g, b);
    return b;
}

} // namespace

TEST(BankaFisi, DenetimlerSirasiyla) {
    struct {
        const char* Ad;
        std::function<void(TFisGirdisi&)> Degistir;
        TIslemTipi Tip;
        const char* Neden;
    } const durumlar[] = {
        {"aynı hesaplar", [](TFisGirdisi& g) { g.BankaCikis = g.BankaKodu; }, itVirmanGelen,
         "Aynı banka hesabı arasında virman işlemi yapılamaz."},
        {"iki boş hesap", [](TFisGirdisi& g) { g.BankaKodu.clear(); }, itVirmanGelen, "Banka Hesabı"},
        {"cari yok", [](TFisGirdisi& g) { g.CariKodu.clear(); }, itGelenHavale, "Cari Hesap"},
        {"gizli cari", [](TFisGirdisi& g) { g.CariKodu.clear(); }, itNakitYatan, ""},
        {"çıkış hesabı yok", [](TFisGirdisi&) {}, itVirmanGelen, "Banka Hesabı (Çıkış)"},
        {"masraf hesabı yok", [](TFisGirdisi& g) { g.MasrafTutari = P("5"); }, itGidenHavale,
         "Masraf Hesabı"},
        {"masrafsız masraf hesabı", [](TFisGirdisi& g) { g.MasrafKodu = QStringLiteral("780 02"); },
         itGidenHavale, "Masraf Tutarı"},
        {"açıklama yok", [](TFisGirdisi& g) { g.Aciklama.clear(); }, itNakitYatan, "Açıklama"},
        {"tutar yok", [](TFisGirdisi& g) { g.Tutar = Currency(); }, itNakitYatan, "Boş Kayıt Yapılamaz"},
        {"dövizli kur yok",
         [](TFisGirdisi& g) {
             g.OrjinalBelge = 1;
             g.DovizCinsi = 1;
         },
         itNakitYatan, "Döviz Kurunu Giriniz"},
        {"döviz tutarsız",
         [](TFisGirdisi& g) {
             g.DovizCinsi = 1;
             g.DovizKuru = 30;
         },
         itNakitYatan, "Döviz Tutarı"},
        {"tutar döviz cinssiz", [](TFisGirdisi& g) { g.TutarDoviz = P("3"); }, itNakitYatan, "Döviz Cinsi"},
    };
    for (const auto& d : durumlar) {
        TFisGirdisi g = Fis(d.Tip, "100");
        d.Degistir(g);
        EXPECT_EQ(Denetle(g).Neden, QString::fromUtf8(d.Neden)) << d.Ad;
    }
}

TEST(BankaFisi, TurlerinSatirlariVeVirmaninIkiYonu) {
    // A transfer received: the statement's account receives, the other one pays.
    TFisGirdisi gelen = Fis(itVirmanGelen, "100");
    gelen.BankaCikis = QStringLiteral("B2");
    TBelgeKaydi b = Kur(gelen);
    EXPECT_EQ(b.Baslik.ISLEM_KODU, 9);
    EXPECT_EQ(b.Baslik.BANKA_KOD, QStringLiteral("B1"));
    EXPECT_EQ(b.Baslik.KOD, QStringLiteral("B2"));
    EXPECT_EQ(Ozet(b), (QStringList{"5B 100/100/2.5 B1  ", "5A 100/100/2.5 B2  "}));
    // Seen from the paying side the form holds the chosen receiver and the statement's account.
    TFisGirdisi giden = Fis(itVirmanGiden, "100");
    giden.BankaKodu = QStringLiteral("B3");
    giden.BankaCikis = QStringLiteral("B1");
    b = Kur(giden);
    EXPECT_EQ(b.Baslik.ISLEM_KODU, 9);
    EXPECT_EQ(b.Baslik.BANKA_KOD, QStringLiteral("B3"));
    EXPECT_EQ(b.Baslik.KOD, QStringLiteral("B1"));
    // A charge of 10 on a transfer: four rows, both charge rows on the paying account.
    gelen.MasrafKodu = QStringLiteral("780 02");
    gelen.MasrafTutari = P("10");
    b = Kur(gelen);
    EXPECT_EQ(Ozet(b), (QStringList{"5B 100/100/2.5 B1  ", "5A 100/100/2.5 B2  ", "6B 10/10/0.25 B2  ",
                                    "5A 10/10/0.25 B2  "}));
    // An outgoing transfer without charge: the account debited, the bank credited. A cash box left
    // from another kind is not written.
    b = Kur(Fis(itGidenHavale, "100"));
    EXPECT_EQ(Ozet(b), (QStringList{"1B 100/100/2.5 B1 C1 ", "5A 100/100/2.5 B1 C1 "}));
    EXPECT_EQ(b.Baslik.KASA_KOD, QString());
    // No currency chosen: local, the currency amount that of local currency.
    EXPECT_EQ(b.Baslik.DOVIZ_CINSI, 0);
    EXPECT_EQ(b.Baslik.DOVIZ_TUTAR, b.Baslik.TUTAR);
    EXPECT_EQ(b.Baslik.ENTEGRE_EDILSIN, QStringLiteral("E"));
}

TEST(BankaFisi, DovizliVirmanBankaDekontundaAyniAcilirVeAyniYazilir) {
    TFisGirdisi g = Fis(itVirmanGelen, "0");
    g.BankaCikis = QStringLiteral("B2");
    g.OrjinalBelge = 1;
    g.DovizCinsi = 1;
    g.DovizKuru = 30;
    g.TutarDoviz = P("250");
    g.Tutar = P("7500");
    g.MasrafKodu = QStringLiteral("780 02");
    g.MasrafTutariDoviz = P("2");
    g.MasrafTutari = P("60");
    g.TakipNo = QStringLiteral("T-9");
    g.OzelKodlar[0] = QStringLiteral("OK1");
    const TBelgeKaydi fis = Kur(g);
    EXPECT_EQ(Ozet(fis), (QStringList{"5B 7500/250/187.5 B1  ", "5A 7500/250/187.5 B2  ", "6B 60/2/1.5 B2  ",
                                      "5A 60/2/1.5 B2  "}));
    EXPECT_EQ(fis.Baslik.ORJINAL_TUTAR, P("250"));
    EXPECT_EQ(fis.Baslik.DOVIZ_KURU, 30);
    EXPECT_EQ(fis.Baslik.RAPOR_DOVIZ_CINSI, 1);
    EXPECT_EQ(fis.Baslik.TAKIP_KODU, QStringLiteral("T-9"));
    // What the bank voucher reads from it, written again, is the same voucher.
    const Dekontlar::TDekontGirdisi okunan = Dekontlar::BelgedenOku(fis);
    EXPECT_EQ(okunan.Tutar, P("250"));
    EXPECT_EQ(okunan.GiderTutari, P("2"));
    EXPECT_EQ(okunan.KarsiBankaKodu, QStringLiteral("B2"));
    // The voucher screen repeats its side panel's columns on every row.
    TIslemKaydi panel;
    panel.TAKIP_KODU = fis.Baslik.TAKIP_KODU;
    panel.OZEL_KOD = fis.Baslik.OZEL_KOD;
    panel.ENTEGRE_EDILSIN = fis.Baslik.ENTEGRE_EDILSIN;
    TBelgeKaydi yine;
    Dekontlar::BelgeyiKur(okunan, panel, yine);
    EXPECT_EQ(yine.Satirlar.front().OZEL_KOD, fis.Satirlar.front().OZEL_KOD);
    EXPECT_EQ(Ozet(yine), Ozet(fis));
    for (const auto& [a, b] : {std::pair{yine.Baslik.TUTAR, fis.Baslik.TUTAR},
                               {yine.Baslik.DOVIZ_TUTAR, fis.Baslik.DOVIZ_TUTAR},
                               {yine.Baslik.RAPOR_DOVIZ_TUTAR, fis.Baslik.RAPOR_DOVIZ_TUTAR},
                               {yine.Baslik.TUTAR2, fis.Baslik.TUTAR2},
                               {yine.Baslik.TUTAR3, fis.Baslik.TUTAR3},
                               {yine.Baslik.TUTAR4, fis.Baslik.TUTAR4}})
        EXPECT_EQ(a, b);
}

TEST(BankaFisi, OtomatikAciklamalar) {
    TAdlar a;
    a.BankaAdi = QStringLiteral("Ziraat");
    a.BankaNo = QStringLiteral("123");
    a.BankaCikisAdi = QStringLiteral("Vakıf");
    a.BankaCikisNo = QStringLiteral("456");
    a.KasaAdi = QStringLiteral("Merkez Kasa");
    a.CariUnvani = QStringLiteral("Deniz Ticaret");
    EXPECT_EQ(OtomatikAciklama(itNakitYatan, a), QStringLiteral("Nakit Yatan Ziraat 123 Merkez Kasa"));
    EXPECT_EQ(OtomatikAciklama(itGelenHavale, a), QStringLiteral("Gelen Havale Deniz Ticaret Ziraat 123"));
    EXPECT_EQ(OtomatikAciklama(itVirmanGiden, a), QStringLiteral("Banka Virman Ziraat 123 >> Vakıf 456"));
}
