// The kind table of the document screen: every kind's stored codes, names and direction, the
// spellings the table keeps as they are, and the groups other code asks for.
#include "modules/documents/FaturaTurleri.h"

#include <gtest/gtest.h>

#include <set>

using namespace FaturaTurleri;

namespace {

// One row of expectations. The braces below fill the fields in this order and the row's position
// is the kind's number, so a row that is moved or left out shifts the expectations of the kinds
// after it. Row 5, {24, 0, 16, 7}, says that kind 5 has operation code 24, goes out, is stock
// document kind 16 and writes its lines with row code 7.
struct TBeklenen {
    int IslemKodu, KayitTipi, StokBelgeTuru, TabloKodu;
};

// ISLEM_KODU, direction (0 out, 1 in), stock document kind and line row code of kinds 0..37.
const TBeklenen kBeklenen[FaturaFrameTipiSayisi] = {
    {13, 0, 8, 3},    {11, 1, 6, 3},    {14, 1, 7, 3},  {12, 0, 9, 3},   {23, 1, 15, 6}, {24, 0, 16, 7},
    {21, 1, 4, 31},   {22, 0, 5, 31},   {17, 0, 3, 22}, {18, 1, 2, 22},  {15, 1, 1, 23}, {16, 0, 0, 23},
    {19, 1, 13, 3},   {20, 0, 14, 3},   {57, 0, 12, 3}, {63, 1, 11, 35}, {73, 0, 17, 3}, {74, 1, 18, 3},
    {75, 0, 19, 3},   {76, 0, 20, 3},   {77, 0, 27, 3}, {78, 0, 28, 3},  {79, 0, 29, 3}, {80, 0, 30, 3},
    {81, 0, 25, 3},   {82, 1, 26, 3},   {83, 1, 21, 3}, {84, 1, 22, 3},  {85, 1, 23, 3}, {86, 1, 24, 3},
    {87, 1, 31, 3},   {88, 1, 32, 3},   {89, 1, 33, 3}, {90, 1, 34, 3},  {91, 1, 35, 3}, {64, 1, 10, 37},
    {133, 0, 36, 31}, {134, 1, 37, 31},
};

TEST(FaturaTurleri, TheTableGivesEveryKindItsCodesAndDirection) {
    // Both codes must tell the kinds apart. A set drops duplicates, so if two kinds shared a code
    // the set would end with 37 entries instead of 38.
    std::set<int> islemKodlari, stokTurleri;
    for (int k = 0; k < FaturaFrameTipiSayisi; ++k) {
        // The checks below do not name the kind, so the trace adds its number to a failure
        // message.
        SCOPED_TRACE(k);
        const TFaturaDegiskenleri d = BelgeTuruBilgileri(TFaturaFrameTipi(k));
        EXPECT_EQ(d.IslemTurKodu, kBeklenen[k].IslemKodu);
        EXPECT_EQ(int(d.KayitTipi), kBeklenen[k].KayitTipi);
        EXPECT_EQ(int(d.StokBelgeTuru), kBeklenen[k].StokBelgeTuru);
        EXPECT_EQ(int(d.TabloKodu), kBeklenen[k].TabloKodu);
        EXPECT_FALSE(d.Aciklama.isEmpty());
        EXPECT_FALSE(d.KisaAciklama.isEmpty());
        // The permission name does not come with the kind's other data; it has a lookup of its own
        // and is checked separately.
        EXPECT_FALSE(HakEkranAdi(TFaturaFrameTipi(k)).isEmpty());
        islemKodlari.insert(d.IslemTurKodu);
        stokTurleri.insert(d.StokBelgeTuru);
    }
    // Holds only if no two of the 38 kinds were given the same operation code; the next line asks
    // the same of the stock document kinds.
    EXPECT_EQ(islemKodlari.size(), size_t(FaturaFrameTipiSayisi));
    EXPECT_EQ(stokTurleri.size(), size_t(FaturaFrameTipiSayisi));
}

TEST(FaturaTurleri, NamesAreKeptAsTheProgramSpellsThem) {
    // Expected long name, short name and permission name. Uneven spellings such as
    // "TTeklifVErilen" and "P.Satis İade Ft." are expected exactly as written, so tidying one in
    // the table fails this test.
    struct {
        TFaturaFrameTipi Tip;
        const char* Uzun;
        const char* Kisa;
        const char* Hak;
    } const durumlar[] = {
        {ftSatis, "Satış Faturası", "Satış Ft.", "TFatura_Satis"},
        {ftSiparisAlinan, "Alınan Sipariş", "A.Sipariş", "TSiparisAlinan"},
        {ftTeklifVerilen, "Teklif Verilen", "V.Teklif", "TTeklifVErilen"},
        {ftSairGiris, "Sair Stok Giriş", "Sair Stok Giriş", "TStok_SairGiris"},
        {ftUretimRecetesi, "Üretim Reçetesi", "Üretim Reçetesi", "TUretimRecetesi"},
        {ftSatisPerakendeIade, "Perakende Satış İade Faturası", "P.Satis İade Ft.",
         "TFatura_SatisPerakendeIade"},
        {ftSatisIhracKayitli, "İhraç Kayıtlı Satış Faturası", "İhraç K.Satış Ft.",
         "TFatura_SatisIhracKayitli"},
        {ftGiderPusulasi, "Gider Pusulası", "Gider Pusulası", "TFatura_GiderPusulasi"},
        {ftSmMakbuzu, "Serbest Meslek Makbuzu", "S.Meslek Mkz.", "TFatura_SerbestMeslekMakbuzu"},
        {ftUretimFisi, "Üretim Fişi", "Üretim Fişi", "TUretim_Fisi"},
        {ftAlimIadeIrsaliyesi, "Alım İade İrsaliyesi", "Alım İade İrs.", "TIrsaliye_Alis_Iade"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Uzun);
        const TFaturaDegiskenleri b = BelgeTuruBilgileri(d.Tip);
        // The literals hold Turkish letters in UTF-8. Read as Latin-1, the two bytes of "ş" would
        // become two characters and the comparison would fail.
        EXPECT_EQ(b.Aciklama, QString::fromUtf8(d.Uzun));
        EXPECT_EQ(b.KisaAciklama, QString::fromUtf8(d.Kisa));
        EXPECT_EQ(HakEkranAdi(d.Tip), QString::fromUtf8(d.Hak));
    }
    // These kinds have no shorter form: the short name repeats the long one. The two are compared
    // with each other, so a change to one of them has to be made to both.
    for (int k : {12, 13, 14, 15, 32, 34, 35}) {
        const TFaturaDegiskenleri b = BelgeTuruBilgileri(TFaturaFrameTipi(k));
        EXPECT_EQ(b.Aciklama, b.KisaAciklama) << k;
    }
}

TEST(FaturaTurleri, CaptionAndReportName) {
    EXPECT_EQ(FrameBasligi(ftAlistanIade), QStringLiteral("ALIŞ İADE FATURASI"));
    // Caption and report name are separate lookups. A purchase return is captioned as a return but
    // uses the report name of a sales invoice, so the report name cannot be derived from the
    // caption.
    EXPECT_EQ(RaporAdi(ftAlistanIade), QStringLiteral("Satış Faturası"));
    EXPECT_EQ(FrameBasligi(ftAlis), QStringLiteral("ALIŞ FATURASI"));
    EXPECT_EQ(RaporAdi(ftAlis), QStringLiteral("Alış Faturası"));
    EXPECT_EQ(FrameBasligi(ftSatisIhracKayitli), QStringLiteral("İHRAÇ KAYITLI SATIŞ FATURASI"));
    // The column headings have three cases: expense, income and stock. The sales delivery note
    // stands for the stock case here.
    EXPECT_EQ(SatirKoduBasligi(ftGider), QStringLiteral("Gider Kodu"));
    EXPECT_EQ(SatirKoduBasligi(ftGelir), QStringLiteral("Gelir Kodu"));
    EXPECT_EQ(SatirKoduBasligi(ftSatisIrsaliyesi), QStringLiteral("Stok Kodu"));
    EXPECT_EQ(SatirAdiBasligi(ftGider), QStringLiteral("Gider Adı"));
    EXPECT_EQ(SatirAdiBasligi(ftGelir), QStringLiteral("Gelir Adı"));
    EXPECT_EQ(SatirAdiBasligi(ftSatisIrsaliyesi), QStringLiteral("Stok Adı"));
}

TEST(FaturaTurleri, AConversionReadsTheSourceLinesWithTheirRowCode) {
    // With the flag true the third argument replaces the kind's own row code, so the lines are
    // looked up under the code the source document stored them with. The operation code stays that
    // of the new document, and with the flag false the third argument has no effect.
    EXPECT_EQ(BelgeTuruBilgileri(ftSatis, true, tkStokSiparis).TabloKodu, tkStokSiparis);
    EXPECT_EQ(BelgeTuruBilgileri(ftSatis, true, tkStokSiparis).IslemTurKodu, ikSatisFaturasi);
    EXPECT_EQ(BelgeTuruBilgileri(ftSatis, false, tkStokSiparis).TabloKodu, tkstok);
}

// Goods that come in are entered as incoming whatever family the kind belongs to.
TEST(FaturaTurleri, IncomingSpecialKindsMoveStockIn) {
    // The direction cannot be read off the name: a returned retail sale belongs to the sales names
    // and still comes in. The number printed on failure is the kind's position in the table above.
    for (TFaturaFrameTipi t :
         {ftSatisPerakendeIade, ftAlisIhracKayitli, ftAlinanIskonto, ftAlinanFiyatFarki, ftAlinanVadeFarki,
          ftAlinanKurFarki, ftKonsiyeGiris, ftMustahsil, ftGiderPusulasi, ftSmMakbuzu, ftHalMakbuzu})
        EXPECT_EQ(BelgeTuruBilgileri(t).KayitTipi, ktGiris) << int(t);
    // The outgoing counterparts. Discounts and the price, due-date and exchange differences appear
    // in both loops, received ones as incoming and given ones as outgoing.
    for (TFaturaFrameTipi t : {ftSatisPerakende, ftSatisDonemselFat, ftSatisIhracKayitli, ftVerilenIskonto,
                               ftVerilenFiyatFarki, ftVerilenVadeFarki, ftVerilenKurFarki, ftKonsiyeCikis})
        EXPECT_EQ(BelgeTuruBilgileri(t).KayitTipi, ktCikis) << int(t);
}

TEST(FaturaTurleri, HostScreensCommandsAndProposedNumbers) {
    // Host screen and main window command of a kind. Two empty texts mean that the kind has
    // neither, as for ftUretimFisi. The mixed "act" and "Act" beginnings are part of the expected
    // names, because the comparison is case sensitive.
    struct {
        TFaturaFrameTipi Tip;
        const char *Ekran, *Komut;
    } const durumlar[] = {
        {ftSatis, "TFatura_Satis", "actFaturaSatis_Giris"},
        {ftSatistanIade, "TFatura_SatisIade", "actFaturaAlis_SatisIade"},
        {ftSiparisAlinan, "TSiparis_Alinan", "ActSiparis_AlinanGiris"},
        {ftUretimRecetesi, "TUretimRecetesi", "ActUretim_Recete"},
        {ftAlisIhracKayitli, "TFatura_AlisIhracKayitli", "ActFaturaIhracKAlis"},
        {ftSmMakbuzu, "TFatura_SerbestMeslekMakbuzu", "ActFaturaSmMakbuzu"},
        {ftUretimFisi, "", ""},
        {ftSatisIadeIrsaliyesi, "TIrsaliye_Satis_Iade", "actIrsaliye_SatisIade"},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(HostEkranAdi(d.Tip), QString::fromLatin1(d.Ekran)) << int(d.Tip);
        EXPECT_EQ(AnaPencereKomutu(d.Tip), QString::fromLatin1(d.Komut)) << int(d.Tip);
    }
    // No two kinds may share a host screen. ftUretimFisi is skipped because its empty name would
    // enter the set as one more entry and make 38 instead of the expected 37.
    std::set<QString> ekranlar;
    for (int k = 0; k < FaturaFrameTipiSayisi; ++k)
        if (k != ftUretimFisi) ekranlar.insert(HostEkranAdi(TFaturaFrameTipi(k)));
    EXPECT_EQ(ekranlar.size(), size_t(FaturaFrameTipiSayisi - 1));

    // Which number field gets a proposal, naYok meaning none. Delivery notes do not follow one
    // rule: the sales and purchase-return ones use naIrsaliyeNo, the purchase one naBelgeNo.
    EXPECT_EQ(OnerilenNumaraAlani(ftSatis), naBelgeNo);
    EXPECT_EQ(OnerilenNumaraAlani(ftAlis), naYok);
    EXPECT_EQ(OnerilenNumaraAlani(ftSatistanIade), naYok);
    EXPECT_EQ(OnerilenNumaraAlani(ftSatisIrsaliyesi), naIrsaliyeNo);
    EXPECT_EQ(OnerilenNumaraAlani(ftAlimIadeIrsaliyesi), naIrsaliyeNo);
    EXPECT_EQ(OnerilenNumaraAlani(ftAlisIrsaliyesi), naBelgeNo);
}

TEST(FaturaTurleri, KindGroups) {
    // The predicates are asked about all 38 kinds and the results compared as whole sets, so a
    // kind wrongly added to a group fails as surely as one left out. The groups overlap: kind 0 is
    // an invoice, can be filled from an order, shows the sale type and counts as an e-document
    // kind.
    std::set<int> siparistenAktarilir, satisTuru, eBelge, faturalar, irsaliyeler, ozel;
    for (int k = 0; k < FaturaFrameTipiSayisi; ++k) {
        const auto t = TFaturaFrameTipi(k);
        if (SiparistenAktarilir(t)) siparistenAktarilir.insert(k);
        if (SatisTuruGosterilir(t)) satisTuru.insert(k);
        if (EBelgeTuruMu(t)) eBelge.insert(k);
        if (FaturaMi(t)) faturalar.insert(k);
        if (IrsaliyeMi(t)) irsaliyeler.insert(k);
        if (OzelFaturaMi(t)) ozel.insert(k);
    }
    EXPECT_EQ(siparistenAktarilir, (std::set<int>{0, 1, 6, 7, 36, 37}));
    EXPECT_EQ(satisTuru, (std::set<int>{0, 3, 5}));
    EXPECT_EQ(eBelge, (std::set<int>{0, 3, 5}));
    EXPECT_EQ(faturalar,
              (std::set<int>{0, 1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29}));
    EXPECT_EQ(irsaliyeler, (std::set<int>{6, 7, 36, 37}));
    EXPECT_EQ(ozel.size(), 19u);
    EXPECT_TRUE(SiparisMi(ftSiparisVerilen) && TeklifMi(ftTeklifAlinan) && SairStokFisiMi(ftDepoVirman));
    // Kinds run from 0 to 37, so 38 is the first number that must be rejected.
    EXPECT_FALSE(GecerliFrameTipi(38));
}

} // namespace
