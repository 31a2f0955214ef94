/*
 * Holds the rules for putting a stock on a document line. The document kind is reduced to a
 * direction, which decides the price type and the VAT rate. A typed code is resolved to a stock
 * card, the card's price is found without VAT, and FiyatCevir carries an amount over to the
 * document's currency. SatirSorulari then collects what the user must confirm, without asking
 * anything itself.
 */
#include "modules/stock/belgeler/StokSatirEkleme.h"

#include "modules/documents/SatirDoldurma.h"
#include "modules/stock/StokFiyatlari.h"

namespace StokSatirEkleme {

// 1 is the sales or outgoing side, 0 the purchase side and 2 neither. A kind missing from the
// cases falls to 0, so a new outgoing kind has to be added here or it would take purchase prices.
int StokBelgeYonu(TStokBelgeTuru Tur) {
    switch (Tur) {
    case sbtVerilenTeklif:
    case sbtAlinanSiparis:
    case sbtSatisIrsaliyesi:
    case sbtSatisFaturasi:
    case sbtAlistanIadeFaturasi:
    case sbtUretimFisi:
    case sbtSairStokCikisi:
    case sbtSatisPerakende:
    case sbtSatisDonemselFat:
    case sbtSatisIhracKayitli:
    case sbtKonsiyeCikis:
    case sbtVerilenIskonto:
    case sbtVerilenFiyatFarki:
    case sbtVerilenVadeFarki:
    case sbtVerilenKurFarki:
        return 1;
    case sbtUretimRecetesi:
    case sbtDepoVirman:
    case sbtGiderFaturasi:
    case sbtGelirFaturasi:
        return 2;
    default:
        return 0;
    }
}

// Depends on the order of the enum: a kind declared at or after sbtGiderFaturasi is not treated as
// a stock line.
bool StokSatiri(TStokBelgeTuru Tur) {
    return Tur < sbtGiderFaturasi;
}

int32_t FiyatTipi(TStokBelgeTuru Tur) {
    return StokBelgeYonu(Tur) == 1 ? StokFiyatlari::ftSatis : StokFiyatlari::ftAlis;
}

// The first key that matches wins, so a text that is one stock's barcode and another's code gives
// the barcode's stock. The record is cleared before each try so that nothing of a failed read
// remains. On failure ID is -1, which SatirSorulari takes as no stock.
bool StokKodunuCoz(const QString& Metin, Kitaplik::TStokKaydi& Kayit) {
    const QString kod = Metin.trimmed();
    // barcode, the firm's code, the stock code
    for (uint8_t anahtar : {uint8_t(1), uint8_t(3), uint8_t(0)}) {
        Kayit = Kitaplik::TStokKaydi();
        if (!kod.isEmpty() && Kitaplik::StokKaydiOku(Variant(kod), anahtar, Kayit)) return true;
    }
    Kayit = Kitaplik::TStokKaydi();
    Kayit.ID = -1;
    return false;
}

// Direction 2 takes the sales rate here, although FiyatTipi gives it the purchase price.
Currency StokKdvOrani(const Kitaplik::TStokKaydi& Stok, TStokBelgeTuru Tur) {
    return SatirDoldurma::KdvOraniMetni(StokBelgeYonu(Tur) != 0 ? Stok.SatisKdvOran : Stok.AlisKdvOran);
}

TFiyatlarBilgisi StokFiyatlarindanFiyatBul(fb::Database& Db, int32_t FiyatTipi,
                                           const Kitaplik::TStokKaydi& Stok, const QString& FiyatGrubu,
                                           int32_t BelgeDovizCinsi, TDateTime BelgeTarihi) {
    TFiyatlarBilgisi r;
    if (Stok.Stok_Kodu.trimmed().isEmpty()) return r;
    const StokFiyatlari::TStokFiyati f = StokFiyatlari::StokFiyati(
        Db, Stok.Stok_Kodu, FiyatTipi, BelgeDovizCinsi, Variant(FiyatGrubu), BelgeTarihi);
    double fiyat = f.Fiyat;
    r.DovizCinsi = f.ParaBirimi;
    // The stored price includes VAT and the line needs it without: 120 at a rate of 20 becomes 120
    // / 1.20 = 100. The rate follows the price type, and a type that is neither purchase nor sale
    // yields 0.
    if (Stok.KDV_DAHIL) {
        if (FiyatTipi == StokFiyatlari::ftAlis)
            fiyat /= 1 + SatirDoldurma::KdvOraniMetni(Stok.AlisKdvOran).toDouble() / 100;
        else if (FiyatTipi == StokFiyatlari::ftSatis)
            fiyat /= 1 + SatirDoldurma::KdvOraniMetni(Stok.SatisKdvOran).toDouble() / 100;
        else
            fiyat = 0;
    }
    r.Fiyat = Currency::fromDouble(fiyat);
    return r;
}

// With OrjinalDoviz 1 the result is in the document's currency, otherwise it stays at the value
// after the first rate. 100 at rate 30 is 3000; with a document rate of 40 it becomes 75.
Currency FiyatCevir(Currency Tutar, int32_t DovizCinsi, int32_t BelgeDovizCinsi, int32_t OrjinalDoviz,
                    Currency BelgeKuru, const TKurBulucu& Kur) {
    if (DovizCinsi == BelgeDovizCinsi && OrjinalDoviz == 1) return Tutar;
    const double k = DovizCinsi == 0 || !Kur ? 1.0 : Kur(DovizCinsi).toDouble();
    double r = Tutar.toDouble() * k;
    // A document rate of zero counts as 1, which avoids a division by zero.
    if (OrjinalDoviz == 1) r /= BelgeKuru == Currency() ? 1.0 : BelgeKuru.toDouble();
    return Currency::fromDouble(r);
}

std::vector<TSoru> SatirSorulari(const TSatirDurumu& s) {
    std::vector<TSoru> r;
    const Kitaplik::TStokKaydi& k = s.Stok;
    if (s.Tur == sbtUretimRecetesi || s.Tur == sbtDepoVirman || !StokSatiri(s.Tur) || k.ID == -1) return r;
    if (k.Asgari_Stok == 0 && k.Azami_Stok == 0 && !s.EksiBakiyeUyarisi) return r;
    const double kalan = s.KalanMiktar - s.Miktar;
    bool sinirVar = false;
    // StokUyari chooses the documents on which the limits are watched: 1 means all that get this
    // far, 2 to 5 one group each, and other values none. Case 2 compares a range, so it depends on
    // the enum order.
    switch (k.StokUyari) {
    case 1:
        sinirVar = true;
        break;
    case 2:
        sinirVar = s.Tur >= sbtAlisFaturasi && s.Tur <= sbtAlistanIadeFaturasi;
        break;
    case 3:
        sinirVar = s.Tur == sbtAlisIrsaliyesi || s.Tur == sbtSatisIrsaliyesi;
        break;
    case 4:
        sinirVar = s.Tur == sbtVerilenSiparis || s.Tur == sbtAlinanSiparis;
        break;
    case 5:
        sinirVar = s.Tur == sbtVerilenTeklif || s.Tur == sbtAlinanTeklif;
        break;
    default:
        break;
    }
    sinirVar = sinirVar && k.Stok_Turu == 0;
    // A limit of 0 means that none is set. With 10 in stock, a line of 4 and a minimum of 8, kalan
    // is 6 and the question is added.
    if (sinirVar && k.Asgari_Stok != 0 && kalan < k.Asgari_Stok)
        r.push_back(
            {QStringLiteral("Stok miktarı asgari değerlerin altına düşmektedir.\rYine de işleme devam "
                            "etmek istiyor musunuz ?"),
             QStringLiteral("ASGARİ STOK")});
    if (sinirVar && k.Azami_Stok != 0 && kalan > k.Azami_Stok)
        r.push_back({QStringLiteral("Stok miktarı azami değerlerin üstüne çıkmaktadır.\rYine de işleme devam "
                                    "etmek istiyor musunuz ?"),
                     QStringLiteral("AZAMİ STOK")});
    // Independent of StokUyari and the limits. Using up the stock exactly, with kalan 0, raises no
    // question.
    if (s.EksiBakiyeUyarisi && k.Stok_Turu == 0 && StokBelgeYonu(s.Tur) == 1 && kalan < 0)
        r.push_back(
            {QStringLiteral("Kalan stok miktarı bu işlemi yapmanız için yetersiz.\rYine de işleme devam "
                            "etmek istiyor musunuz ?"),
             QStringLiteral("YETERSİZ STOK")});
    // The sum only serves to tell whether either rate is set; it is not used as a rate.
    const Currency oranlar =
        SatirDoldurma::KdvOraniMetni(k.SatisKdvOran) + SatirDoldurma::KdvOraniMetni(k.AlisKdvOran);
    if (oranlar != Currency() && s.KdvTutari == Currency())
        r.push_back(
            {QStringLiteral("Stok Hesabında KDV oranı sıfırdan büyük girildiği halde KDV Tutarı sıfır "
                            "olarak yazılmıştır. Bu şekilde kayıt yapmak istediğinizden eminmisiniz."),
             QStringLiteral("DİKKAT"), true});
    return r;
}

} // namespace StokSatirEkleme
