/*
 * Holds the fixed facts of each document kind and answers questions about it: texts, codes, goods
 * direction, screen and command names, headings, number field and group membership. Two constant
 * tables, kTurler and kHostlar, are indexed by the kind's number, and the lookups go through a
 * range check that falls back to row 0. The group tests further down use no table; they compare
 * the kind itself, partly by ranges, and so depend on the order of the enumeration. Nothing here
 * keeps changing state, so the functions can be called in any order.
 */
#include "modules/documents/FaturaTurleri.h"

#include "core/lib/Donusumler.h"

namespace FaturaTurleri {

namespace {

// One row of kTurler, found by position: row n describes the kind with the number n, so rows may
// not be reordered or left out. It holds plain pointers to literals, which makes the table a
// compile-time constant, and the QString values are made only when a row is read.
struct TTurSatiri {
    // The full name. It is returned as it stands for the document, upper-cased for the frame
    // title, and used as the report name except for two return kinds.
    const char16_t* Aciklama;
    const char16_t* KisaAciklama;
    TIslemKodlari IslemTurKodu;
    // The direction of the goods, not of the paper. A sales return is ktGiris although it belongs
    // to sales, and a received order is ktCikis because the goods will leave, while a received
    // offer is ktGiris.
    TKayitTipi KayitTipi;
    // Besides being handed out, this decides the column headings in SatirKoduBasligi and
    // SatirAdiBasligi.
    TStokBelgeTuru StokBelgeTuru;
    // The usual table of the kind, shared by many rows. BelgeTuruBilgileri replaces it for a
    // document opened by conversion.
    TTabloKodlari TabloKodu;
    // Not interchangeable with Ekran in kHostlar. The two agree for many kinds but differ for the
    // orders, the offers and the purchase return waybill, for instance TSiparisAlinan here and
    // TSiparis_Alinan there.
    const char16_t* HakEkranAdi;
};

// The incoming special kinds (a retail return, an export-registered purchase, the received
// difference invoices, consignment entry and the receipts the firm issues for what it buys)
// bring goods in and owe the supplier, so they are ktGiris.
// clang-format off
const TTurSatiri kTurler[FaturaFrameTipiSayisi] = {
    {u"Satış Faturası", u"Satış Ft.", ikSatisFaturasi, ktCikis, sbtSatisFaturasi, tkstok, u"TFatura_Satis"}, // 0 ftSatis
    {u"Alış Faturası", u"Alış Ft.", ikAlisFaturasi, ktGiris, sbtAlisFaturasi, tkstok, u"TFatura_Alis"}, // 1 ftAlis
    {u"Satış İade Faturası", u"Satış İade Ft.", ikSatistanIadeFaturasi, ktGiris, sbtSatistanIadeFaturasi, tkstok, u"TFatura_SatisIade"}, // 2 ftSatistanIade
    {u"Alış İade Faturası", u"Alış İade Ft.", ikAlisIadeFaturasi, ktCikis, sbtAlistanIadeFaturasi, tkstok, u"TFatura_AlisIade"}, // 3 ftAlistanIade
    {u"Gider Faturası", u"Gider Ft.", ikGiderFaturasi, ktGiris, sbtGiderFaturasi, tkGider, u"TFatura_Gider"}, // 4 ftGider
    {u"Gelir Faturası", u"Gelir Ft.", ikGelirFaturasi, ktCikis, sbtGelirFaturasi, tkGelir, u"TFatura_Gelir"}, // 5 ftGelir
    {u"Alış İrsaliyesi", u"Alış İrs.", ikAlisIrsaliyesi, ktGiris, sbtAlisIrsaliyesi, tkstokIrsaliye, u"TIrsaliye_Alis"}, // 6 ftAlisIrsaliyesi
    {u"Satış İrsaliyesi", u"Satış İrs.", ikSatisIrsaliyesi, ktCikis, sbtSatisIrsaliyesi, tkstokIrsaliye, u"TIrsaliye_Satis"}, // 7 ftSatisIrsaliyesi
    {u"Alınan Sipariş", u"A.Sipariş", ikAlinanSiparis, ktCikis, sbtAlinanSiparis, tkStokSiparis, u"TSiparisAlinan"}, // 8 ftSiparisAlinan
    {u"Verilen Sipariş", u"V.Sipariş", ikVerilenSiparis, ktGiris, sbtVerilenSiparis, tkStokSiparis, u"TSiparisVerilen"}, // 9 ftSiparisVerilen
    {u"Teklif Alınan", u"A.Teklif", ikAlinanTeklif, ktGiris, sbtAlinanTeklif, tkStokTeklif, u"TTeklifAlinan"}, // 10 ftTeklifAlinan
    {u"Teklif Verilen", u"V.Teklif", ikVerilenTeklif, ktCikis, sbtVerilenTeklif, tkStokTeklif, u"TTeklifVErilen"}, // 11 ftTeklifVerilen
    {u"Sair Stok Giriş", u"Sair Stok Giriş", ikSairStokGiris, ktGiris, sbtSairStokGirisi, tkstok, u"TStok_SairGiris"}, // 12 ftSairGiris
    {u"Sair Stok Çıkış", u"Sair Stok Çıkış", ikSairStokCikis, ktCikis, sbtSairStokCikisi, tkstok, u"TStok_SairCikis"}, // 13 ftSairCikis
    {u"Depo Virman", u"Depo Virman", ikDepoVirman, ktCikis, sbtDepoVirman, tkstok, u"TDepo_Virman"}, // 14 ftDepoVirman
    {u"Üretim Reçetesi", u"Üretim Reçetesi", ikUretimRecetesi, ktGiris, sbtUretimRecetesi, tkUretimRecetesi, u"TUretimRecetesi"}, // 15 ftUretimRecetesi
    {u"Perakende Satış Faturası", u"P.Satış Ft.", ikSatisPerakende, ktCikis, sbtSatisPerakende, tkstok, u"TFatura_SatisPerakende"}, // 16 ftSatisPerakende
    {u"Perakende Satış İade Faturası", u"P.Satis İade Ft.", ikSatisPerakendeIade, ktGiris, sbtSatisPerakendeIade, tkstok, u"TFatura_SatisPerakendeIade"}, // 17 ftSatisPerakendeIade
    {u"Dönemsel Satış Faturası", u"D.Satış Ft.", ikSatisDonemselFat, ktCikis, sbtSatisDonemselFat, tkstok, u"TFatura_SatisDonemsel"}, // 18 ftSatisDonemselFat
    {u"İhraç Kayıtlı Satış Faturası", u"İhraç K.Satış Ft.", ikSatisIhracKayitli, ktCikis, sbtSatisIhracKayitli, tkstok, u"TFatura_SatisIhracKayitli"}, // 19 ftSatisIhracKayitli
    {u"Verilen İskonto Faturası", u"V.İskonto Ft.", ikVerilenIskonto, ktCikis, sbtVerilenIskonto, tkstok, u"TFatura_VerilenIskonto"}, // 20 ftVerilenIskonto
    {u"Verilen Fiyat Farkı Faturası", u"V.Fiyat Farkı Ft.", ikVerilenFiyatFarki, ktCikis, sbtVerilenFiyatFarki, tkstok, u"TFatura_VerilenFiyatFarki"}, // 21 ftVerilenFiyatFarki
    {u"Verilen Vade Farkı Faturası", u"V.Vade Farkı Ft.", ikVerilenVadeFarki, ktCikis, sbtVerilenVadeFarki, tkstok, u"TFatura_VerilenVadeFarki"}, // 22 ftVerilenVadeFarki
    {u"Verilen Kur Farkı Faturası", u"V.Kur Farkı Ft.", ikVerilenKurFarki, ktCikis, sbtVerilenKurFarki, tkstok, u"TFatura_VerilenKurFarki"}, // 23 ftVerilenKurFarki
    {u"Konsiye Mal Çıkışı", u"Konsiye Çıkış", ikKonsiyeCikis, ktCikis, sbtKonsiyeCikis, tkstok, u"TFatura_KonsiyeCikis"}, // 24 ftKonsiyeCikis
    {u"İhraç Kayıtlı Alış Faturası", u"İhraç K.Alış Ft.", ikAlisIhracKayitli, ktGiris, sbtAlisIhracKayitli, tkstok, u"TFatura_AlisIhracKayitli"}, // 25 ftAlisIhracKayitli
    {u"Alınan İskonto Faturası", u"A.İskonto Ft.", ikAlinanIskonto, ktGiris, sbtAlinanIskonto, tkstok, u"TFatura_AlinanIskonto"}, // 26 ftAlinanIskonto
    {u"Alınan Fiyat Farkı Faturası", u"A.Fiyat Farkı Ft.", ikAlinanFiyatFarki, ktGiris, sbtAlinanFiyatFarki, tkstok, u"TFatura_AlinanFiyatFarki"}, // 27 ftAlinanFiyatFarki
    {u"Alınan Vade Farkı Faturası", u"A.Vade Farkı Ft.", ikAlinanVadeFarki, ktGiris, sbtAlinanVadeFarki, tkstok, u"TFatura_AlinanVadeFarki"}, // 28 ftAlinanVadeFarki
    {u"Alınan Kur Farkı Faturası", u"A.Kur Farkı Ft.", ikAlinanKurFarki, ktGiris, sbtAlinanKurFarki, tkstok, u"TFatura_AlinanKurFarki"}, // 29 ftAlinanKurFarki
    {u"Konsiye Mal Girişi", u"Konsiye Giriş", ikKonsiyeGiris, ktGiris, sbtKonsiyeGiris, tkstok, u"TFatura_KonsiyeGiris"}, // 30 ftKonsiyeGiris
    {u"Müstahsil Makbuzu", u"Müstahsil Mkz.", ikMustahsil, ktGiris, sbtMustahsil, tkstok, u"TFatura_MustahsilMakbuzu"}, // 31 ftMustahsil
    {u"Gider Pusulası", u"Gider Pusulası", ikGiderPusulasi, ktGiris, sbtGiderPusulasi, tkstok, u"TFatura_GiderPusulasi"}, // 32 ftGiderPusulasi
    {u"Serbest Meslek Makbuzu", u"S.Meslek Mkz.", ikSmMakbuzu, ktGiris, sbtSmMakbuzu, tkstok, u"TFatura_SerbestMeslekMakbuzu"}, // 33 ftSmMakbuzu
    {u"Hal Makbuzu", u"Hal Makbuzu", ikHalMakbuzu, ktGiris, sbtHalMakbuzu, tkstok, u"TFatura_HalMakbuzu"}, // 34 ftHalMakbuzu
    {u"Üretim Fişi", u"Üretim Fişi", ikUretimFisi, ktGiris, sbtUretimFisi, tkUretimFisi, u"TUretim_Fisi"}, // 35 ftUretimFisi
    {u"Alım İade İrsaliyesi", u"Alım İade İrs.", ikAlimIadeIrsaliyesi, ktCikis, sbtAlimIadeIrsaliyesi, tkstokIrsaliye, u"TIrsaliye_Alis_Iade"}, // 36 ftAlimIadeIrsaliyesi
    {u"Satış İade İrsaliyesi", u"Satış İade İrs.", ikSatisIadeIrsaliyesi, ktGiris, sbtSatisIadeIrsaliyesi, tkstokIrsaliye, u"TIrsaliye_Satis_Iade"}, // 37 ftSatisIadeIrsaliyesi
};
// clang-format on

const TTurSatiri& satiri(TFaturaFrameTipi Tip) {
    // A number outside the table reads row 0, the sales invoice, so callers get a usable row and
    // no access past the end. Whoever must tell a wrong kind from a sales invoice has to ask
    // GecerliFrameTipi first.
    return kTurler[GecerliFrameTipi(Tip) ? Tip : 0];
}

// clang-format off
const struct {
    // The screen name returned by HostEkranAdi. This table is indexed like kTurler, so a new kind
    // needs a row at the same position in both.
    const char16_t* Ekran;
    // The main window's command for the kind. The names begin partly with act and partly with Act,
    // and the spelling belongs to the name, so it should not be evened out here alone.
    const char16_t* Komut;
} kHostlar[FaturaFrameTipiSayisi] = {
    {u"TFatura_Satis", u"actFaturaSatis_Giris"}, // 0
    {u"TFatura_Alis", u"actFaturaAlis_Giris"}, // 1
    {u"TFatura_SatisIade", u"actFaturaAlis_SatisIade"}, // 2
    {u"TFatura_AlisIade", u"actFaturaSatis_AlisIade"}, // 3
    {u"TFatura_Gider", u"ActFaturaAlis_Gider"}, // 4
    {u"TFatura_Gelir", u"ActFaturaSatis_Gelir"}, // 5
    {u"TIrsaliye_Alis", u"ActIrsaliye_AlisGiris"}, // 6
    {u"TIrsaliye_Satis", u"ActIrsaliye_SatisGiris"}, // 7
    {u"TSiparis_Alinan", u"ActSiparis_AlinanGiris"}, // 8
    {u"TSiparis_Verilen", u"ActSiparis_VerilenGiris"}, // 9
    {u"TTeklif_Alinan", u"ActTeklif_AlinanGiris"}, // 10
    {u"TTeklif_Verilen", u"ActTeklif_VerilenGiris"}, // 11
    {u"TStok_SairGiris", u"ActStok_SairGiris"}, // 12
    {u"TStok_SairCikis", u"ActStok_SairCikis"}, // 13
    {u"TDepo_Virman", u"ActStok_DepoTransfer"}, // 14
    {u"TUretimRecetesi", u"ActUretim_Recete"}, // 15
    {u"TFatura_SatisPerakende", u"ActFaturaPerakendeSatis"}, // 16
    {u"TFatura_SatisPerakendeIade", u"ActFaturaPerakendeSatisIade"}, // 17
    {u"TFatura_SatisDonemsel", u"ActFaturaDonemselSatis"}, // 18
    {u"TFatura_SatisIhracKayitli", u"ActFaturaIhracKSatis"}, // 19
    {u"TFatura_VerilenIskonto", u"ActFaturaVerilenIskonto"}, // 20
    {u"TFatura_VerilenFiyatFarki", u"ActFaturaVerilenFiyatFarki"}, // 21
    {u"TFatura_VerilenVadeFarki", u"ActFaturaVerilenVadeFarki"}, // 22
    {u"TFatura_VerilenKurFarki", u"ActFaturaVerilenKurFarki"}, // 23
    {u"TFatura_KonsiyeCikis", u"ActFaturaKonsiyeCikis"}, // 24
    {u"TFatura_AlisIhracKayitli", u"ActFaturaIhracKAlis"}, // 25
    {u"TFatura_AlinanIskonto", u"ActFaturaAlinanIskonto"}, // 26
    {u"TFatura_AlinanFiyatFarki", u"ActFaturaAlinanFiyatFarki"}, // 27
    {u"TFatura_AlinanVadeFarki", u"ActFaturaAlinanVadeFarki"}, // 28
    {u"TFatura_AlinanKurFarki", u"ActFaturaAlinanKurFarki"}, // 29
    {u"TFatura_KonsiyeGiris", u"ActFaturaKonsiyeGiris"}, // 30
    {u"TFatura_MustahsilMakbuzu", u"ActFaturaMustahsil"}, // 31
    {u"TFatura_GiderPusulasi", u"ActFaturaGiderPusulasi"}, // 32
    {u"TFatura_SerbestMeslekMakbuzu", u"ActFaturaSmMakbuzu"}, // 33
    {u"TFatura_HalMakbuzu", u"ActFaturaHalMakbuzu"}, // 34
    {u"", u""}, // 35
    {u"TIrsaliye_Alim_Iade", u"ActIrsaliye_AlisIade"}, // 36
    {u"TIrsaliye_Satis_Iade", u"actIrsaliye_SatisIade"}, // 37
};
// clang-format on

} // namespace

// Takes a plain int so that a number can be tested before it is treated as a kind. The upper bound
// is exclusive: with 38 kinds, 37 is valid and 38 is not.
bool GecerliFrameTipi(int Tip) {
    return Tip >= 0 && Tip < FaturaFrameTipiSayisi;
}

// Gathers the row of a kind into a record of its own. The texts are copied out of the table, so
// the caller may change the result without affecting later calls.
TFaturaDegiskenleri BelgeTuruBilgileri(TFaturaFrameTipi Tip, bool DonusumdenAcildi,
                                       TTabloKodlari DonusumTabloKodu) {
    const TTurSatiri& s = satiri(Tip);
    TFaturaDegiskenleri d;
    d.Aciklama = QString::fromUtf16(s.Aciklama);
    d.KisaAciklama = QString::fromUtf16(s.KisaAciklama);
    d.IslemTurKodu = s.IslemTurKodu;
    d.KayitTipi = s.KayitTipi;
    d.StokBelgeTuru = s.StokBelgeTuru;
    // In a document opened by conversion the caller's table code takes the place of the row's,
    // while texts, direction and the other codes still come from Tip. Without a conversion
    // DonusumTabloKodu is ignored.
    d.TabloKodu = DonusumdenAcildi ? DonusumTabloKodu : s.TabloKodu;
    return d;
}

// The name comes from kTurler, not from kHostlar, so it must not be replaced by HostEkranAdi even
// where the two look alike.
QString HakEkranAdi(TFaturaFrameTipi Tip) {
    return QString::fromUtf16(satiri(Tip).HakEkranAdi);
}

// The upper-casing goes through BuyukHarfTR because QString::toUpper ignores the Turkish rule that
// turns a dotted i into İ, which names such as "Üretim Fişi" need.
QString FrameBasligi(TFaturaFrameTipi Tip) {
    return Donusumler::BuyukHarfTR(QString::fromUtf16(satiri(Tip).Aciklama));
}

// A purchase return and its waybill use the reports of the sales invoice and the sales waybill;
// like those, they are ktCikis in kTurler. For the other kinds the report carries the full name,
// so changing an Aciklama also changes the report asked for.
QString RaporAdi(TFaturaFrameTipi Tip) {
    if (Tip == ftAlistanIade) return QStringLiteral("Satış Faturası");
    if (Tip == ftAlimIadeIrsaliyesi) return QStringLiteral("Satış İrsaliyesi");
    return QString::fromUtf16(satiri(Tip).Aciklama);
}

// Chooses by the document type in the row, not by Tip itself, so a number outside the table is
// treated like a sales invoice and gets "Stok Kodu".
QString SatirKoduBasligi(TFaturaFrameTipi Tip) {
    switch (satiri(Tip).StokBelgeTuru) {
    case sbtGiderFaturasi:
        return QStringLiteral("Gider Kodu");
    case sbtGelirFaturasi:
        return QStringLiteral("Gelir Kodu");
    default:
        return QStringLiteral("Stok Kodu");
    }
}

// Has the same cases as SatirKoduBasligi. A kind added to one needs the other too, or the code and
// name columns of a line would be headed differently.
QString SatirAdiBasligi(TFaturaFrameTipi Tip) {
    switch (satiri(Tip).StokBelgeTuru) {
    case sbtGiderFaturasi:
        return QStringLiteral("Gider Adı");
    case sbtGelirFaturasi:
        return QStringLiteral("Gelir Adı");
    default:
        return QStringLiteral("Stok Adı");
    }
}

QString HostEkranAdi(TFaturaFrameTipi Tip) {
    // kHostlar is not reached through satiri, so the same fallback to row 0 is repeated here to
    // keep the index inside the table.
    return QString::fromUtf16(kHostlar[GecerliFrameTipi(Tip) ? Tip : 0].Ekran);
}

QString AnaPencereKomutu(TFaturaFrameTipi Tip) {
    // As with the screen name, an unknown kind gives the command of the sales invoice.
    return QString::fromUtf16(kHostlar[GecerliFrameTipi(Tip) ? Tip : 0].Komut);
}

// Tells which number field gets a suggestion, if any. The purchase invoice and the sales return
// get none, and the sales waybill and the purchase return waybill get the waybill number.
TNumaraAlani OnerilenNumaraAlani(TFaturaFrameTipi Tip) {
    if (Tip == ftAlis || Tip == ftSatistanIade) return naYok;
    if (Tip == ftSatisIrsaliyesi || Tip == ftAlimIadeIrsaliyesi) return naIrsaliyeNo;
    // Everything not named above ends here, including the two incoming waybills, ftAlisIrsaliyesi
    // and ftSatisIadeIrsaliyesi.
    return naBelgeNo;
}

// Relies on the numbering of the kinds: 0 to 5, 16 to 23 and 25 to 29 are accepted. A kind
// inserted in the middle of the enumeration would move these borders.
bool FaturaMi(TFaturaFrameTipi Tip) {
    // The invoices of the first family and the special invoices, without the consignment
    // dispatch (24) and the receipts (30 and up).
    return Tip <= ftGelir || (Tip >= ftSatisPerakende && Tip <= ftVerilenKurFarki) ||
           (Tip >= ftAlisIhracKayitli && Tip <= ftAlinanKurFarki);
}
// The four waybills are named one by one because their numbers, 6, 7, 36 and 37, do not form one
// range.
bool IrsaliyeMi(TFaturaFrameTipi Tip) {
    return Tip == ftAlisIrsaliyesi || Tip == ftSatisIrsaliyesi || Tip == ftAlimIadeIrsaliyesi ||
           Tip == ftSatisIadeIrsaliyesi;
}
bool SiparisMi(TFaturaFrameTipi Tip) {
    return Tip == ftSiparisAlinan || Tip == ftSiparisVerilen;
}
bool TeklifMi(TFaturaFrameTipi Tip) {
    return Tip == ftTeklifAlinan || Tip == ftTeklifVerilen;
}
// The warehouse transfer counts as a slip along with other entry and exit, whereas the production
// recipe and the production slip do not.
bool SairStokFisiMi(TFaturaFrameTipi Tip) {
    return Tip == ftSairGiris || Tip == ftSairCikis || Tip == ftDepoVirman;
}
// Wider than the special part of FaturaMi. It covers 16 to 34 without a gap, so the consignment
// kinds 24 and 30 and the receipts 31 to 34 are special here but not invoices there.
bool OzelFaturaMi(TFaturaFrameTipi Tip) {
    return Tip >= ftSatisPerakende && Tip <= ftHalMakbuzu;
}
// Orders can be carried over into the plain sales and purchase invoices and, through IrsaliyeMi,
// into all four waybills, the returns included. A kind added to IrsaliyeMi is therefore accepted
// here as well.
bool SiparistenAktarilir(TFaturaFrameTipi Tip) {
    return Tip == ftSatis || Tip == ftAlis || IrsaliyeMi(Tip);
}
// Names the same three kinds as EBelgeTuruMu, but the two answer different questions and are kept
// separate, so a change in one does not carry over to the other.
bool SatisTuruGosterilir(TFaturaFrameTipi Tip) {
    return Tip == ftSatis || Tip == ftAlistanIade || Tip == ftGelir;
}
// The three kinds are outgoing invoices, ktCikis in kTurler. The special sales invoices from 16 on
// are not included.
bool EBelgeTuruMu(TFaturaFrameTipi Tip) {
    return Tip == ftSatis || Tip == ftAlistanIade || Tip == ftGelir;
}

// Each entry pairs the shown name with its profile code. The list is built at the first call and
// then lives until the program ends, so the returned reference stays valid and may be kept.
const QList<TEFaturaProfili>& EFaturaProfilleri() {
    static const QList<TEFaturaProfili> profiller{
        {QStringLiteral("Kağıt Fatura"), QString()},
        {QStringLiteral("E-Fatura Ticari"), QStringLiteral("TICARIFATURA")},
        {QStringLiteral("E-Fatura Temel"), QStringLiteral("TEMELFATURA")},
        {QStringLiteral("E-Arşiv (Kağıt)"), QStringLiteral("EARSIV_KAGIT")},
        {QStringLiteral("E-Arşiv (Elektronik)"), QStringLiteral("EARSIV_MAIL")},
        {QStringLiteral("E-Arşiv İnt. Satışı (Kağıt)"), QStringLiteral("EARSIV_INT_KAGIT")},
        {QStringLiteral("E-Arşiv İnt. Satışı (Elektronik)"), QStringLiteral("EARSIV_INT_MAIL")},
        {QStringLiteral("E-Fatura (İhracat)"), QStringLiteral("IHRACAT")},
        {QStringLiteral("E-Fatura (Yolcu Beraberi)"), QStringLiteral("YOLCUBERABERFATURA")}};
    return profiller;
}

} // namespace FaturaTurleri
