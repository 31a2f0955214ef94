/*
 * Converts typed voucher input into a header with debit and credit posting rows, and a stored
 * header back into input. Denetle checks the input and reports the first problem; BelgeyiKur does
 * not call it, so that is up to the caller. BelgeyiKur takes its amounts from Toplamlar, which
 * converts them with StandartCevrim, rounds them with Kurusa, fills the header and then derives
 * the rows from both. BelgedenOku reads only the header. The header's KOD, KOD2 and TUTAR2 to
 * TUTAR4 hold different things for different voucher kinds, so BelgeyiKur and BelgedenOku have to
 * change together.
 */
#include "modules/finance/Dekontlar.h"

#include "core/lib/Donusumler.h"
#include "modules/common/SorguKapsami.h"
#include "modules/finance/Taksitler.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatSettings.h"

namespace Dekontlar {

using namespace OrtakIslemler;

namespace {

// A rate of 0 divides by 1, so the amount passes through unchanged instead of causing a division
// by zero.
double Bolen(double Kur) {
    return Kur == 0 ? 1.0 : Kur;
}

Currency Dort(double x) {
    return Currency::fromDouble(x);
}

// For these kinds BelgeyiKur writes the customer code and address code to the header and rows. For
// the others both stay empty, even if the input carries them.
bool CariGorunur(int Kod) {
    switch (Kod) {
    case ikCariAlacakDekont:
    case ikCariBorcDekont:
    case ikCariVirman:
    case ikCariNakitOdeme:
    case ikCariNakitTahsilat:
    case ikCariHareket:
    case ikBankaGelenHavale:
    case ikBankaGidenHavale:
    case ikTaksitOdemesi:
    case ikTahsilatMakbuzu:
        return true;
    default:
        return false;
    }
}

// Kinds that always carry the cash account code. Tax-like and instalment payments are not listed
// because they carry it only when paid from cash, which BelgeyiKur decides by Kasadan.
bool KasaGorunur(int Kod) {
    switch (Kod) {
    case ikBankaNakitYatan:
    case ikBankaNakitCekilen:
    case ikCariNakitOdeme:
    case ikCariNakitTahsilat:
    case ikKasaVirman:
    case ikKasaGelir:
    case ikKasaGider:
        return true;
    default:
        return false;
    }
}

// For these kinds the typed amount includes the VAT, and Toplamlar subtracts it to get the net
// amount.
bool KdvliMi(int Kod) {
    return Kod == ikKasaGelir || Kod == ikKasaGider;
}

// A range test on the enumeration: any code whose value lies between the two ends is treated as a
// bank voucher, so a new value placed there joins them.
bool BankaFisiMi(int Kod) {
    return Kod >= ikBankaNakitYatan && Kod <= ikBankaKrediKullanimi;
}

// The transfers that may carry a charge.
bool MasrafliMi(int Kod) {
    return Kod == ikBankaGidenHavale || Kod == ikBankaVirman;
}

// The last member is false here and the reason is a full sentence; Eksik sets it to true and
// passes only a field caption.
TDekontHatasi Hata(const QString& Neden, const QString& Alan,
                   const QString& Baslik = QStringLiteral("DİKKAT !")) {
    return {Neden, Baslik, Alan, false};
}

// The reason is just the caption of the empty field, and the true flag lets the receiver tell that
// from a complete message.
TDekontHatasi Eksik(const QString& AlanBasligi, const QString& Alan) {
    return {AlanBasligi, QStringLiteral("EKSİK BİLGİ !"), Alan, true};
}

// Titles are matched exactly against those Toplamlar writes. An unknown title gives zero amounts
// and no error, so a title changed there must be changed at each lookup as well. The result may
// refer into t, so t has to outlive it.
const TUcluTutar& Satir(const std::vector<TToplamSatiri>& t, const char* Baslik) {
    for (const TToplamSatiri& s : t)
        if (s.Baslik == QString::fromUtf8(Baslik)) return s.Tutar;
    static const TUcluTutar bos;
    return bos;
}

} // namespace

// Takes the amount as foreign when OrjinalDoviz is 1, otherwise as local. With a rate of 30 and a
// report rate of 40, a foreign 100 gives local 3000 and report 75; a local 3000 gives foreign 100
// and report 75. The report amount is derived from the local one in both cases. Rounding for
// posting is left to Kurusa.
TUcluTutar StandartCevrim(Currency Tutar, const TDovizBilgisi& D) {
    TUcluTutar t;
    if (D.OrjinalDoviz == 1) {
        t.Doviz = Tutar;
        t.Yerel = Dort(Tutar.toDouble() * D.DovizKuru);
        t.Rapor = Dort(t.Yerel.toDouble() / Bolen(D.RaporDovizKuru));
    } else {
        t.Yerel = Tutar;
        t.Doviz = Dort(Tutar.toDouble() / Bolen(D.DovizKuru));
        t.Rapor = Dort(Tutar.toDouble() / Bolen(D.RaporDovizKuru));
    }
    // With a zero report rate, Bolen would have left the local amount standing as the report
    // amount, so it is cleared here.
    if (D.RaporKuruYok()) t.Rapor = Currency();
    return t;
}

// The three amounts are rounded independently, so after this step one no longer has to equal
// another times the rate exactly.
TUcluTutar Kurusa(const TUcluTutar& t) {
    return {Donusumler::TutarYuvarlaCurrency(t.Yerel), Donusumler::TutarYuvarlaCurrency(t.Doviz),
            Donusumler::TutarYuvarlaCurrency(t.Rapor)};
}

// A kind is recognised through the group functions above or by name here. Adding a case to
// BelgeyiKur alone does not make it a voucher kind for this test.
bool DekontTuruMu(int Kod) {
    return CariGorunur(Kod) || KasaGorunur(Kod) || BankaFisiMi(Kod) || Kod == ikVergiBenzeriOdeme ||
           Kod == ikTaksitOdemesi;
}

// The titles are keys as well as captions, since BelgeyiKur finds the amounts by them. For a VAT
// kind the typed amount is gross: 120 with a VAT of 20 gives MATRAH 100, KDV 20 and TOPLAM 120. A
// transfer's charge stands beside the amount and is not taken out of it.
std::vector<TToplamSatiri> Toplamlar(const TDekontGirdisi& G) {
    const TUcluTutar toplam = StandartCevrim(G.Tutar, G.Doviz);
    if (G.IslemKodu == ikVergiBenzeriOdeme)
        return {{QStringLiteral("VERGİ/SSK"), toplam},
                {QStringLiteral("DAMGA"), StandartCevrim(G.DamgaVergisi, G.Doviz)},
                {QStringLiteral("GECİKME ZAMMI"), StandartCevrim(G.GecikmeZammi, G.Doviz)}};
    if (MasrafliMi(G.IslemKodu))
        return {{QStringLiteral("HAVALE TUTAR"), toplam},
                {QStringLiteral("MASRAF TUTAR"), StandartCevrim(G.GiderTutari, G.Doviz)}};
    if (!KdvliMi(G.IslemKodu)) return {{QStringLiteral("TUTAR"), toplam}};
    const TUcluTutar kdv = StandartCevrim(G.KdvTutari, G.Doviz);
    return {{QStringLiteral("MATRAH"), toplam - kdv},
            {QStringLiteral("KDV"), kdv},
            {QStringLiteral("TOPLAM"), toplam}};
}

// Returns at the first failed check, in this order: amounts, the counter account the kind needs,
// the charge, the VAT, and last the exchange rate. A default-constructed result means that nothing
// was found.
TDekontHatasi Denetle(const TDekontGirdisi& G) {
    if (G.IslemKodu == ikVergiBenzeriOdeme) {
        // Negative amounts would post rows that do not balance the paying row.
        if (G.DamgaVergisi < Currency() || G.GecikmeZammi < Currency())
            return Hata(QStringLiteral("Damga vergisi ve gecikme zammı sıfırdan küçük olamaz."),
                        G.DamgaVergisi < Currency() ? QStringLiteral("aDamgaVergisi")
                                                    : QStringLiteral("aGecikmeZammi"));
        // The tax itself may be 0 when there is a stamp duty: 0 with a duty of 5 passes. A late
        // charge alone does not, because it is not part of this sum.
        if (G.Tutar < Currency() || G.Tutar + G.DamgaVergisi <= Currency())
            return Hata(QStringLiteral("Bedelsiz Kayıt Yapılamaz Lütfen Tutar Giriniz."),
                        QStringLiteral("aTutar"));
        if (G.DamgaVergisi > Currency() && G.GiderKodu.trimmed().isEmpty())
            return Hata(QStringLiteral("Damga vergisi girildiyse gider kodu girmelisiniz."),
                        QStringLiteral("aGiderKodu"));
    } else if (G.Tutar <= Currency())
        return Hata(QStringLiteral("Bedelsiz Kayıt Yapılamaz Lütfen Tutar Giriniz."),
                    QStringLiteral("aTutar"));
    switch (G.IslemKodu) {
    case ikCariBorcDekont:
        if (G.GelirKodu.trimmed().isEmpty())
            return Eksik(QStringLiteral("Gelir Hesabı"), QStringLiteral("aGelirKodu"));
        break;
    case ikCariAlacakDekont:
    case ikTahsilatMakbuzu:
        if (G.GiderKodu.trimmed().isEmpty())
            return Eksik(QStringLiteral("Gider Hesabı"), QStringLiteral("aGiderKodu"));
        break;
    case ikCariVirman:
        if (G.KarsiCariKodu.trimmed().isEmpty())
            return Eksik(QStringLiteral("Alacaklı Cari Hesap"), QStringLiteral("aCariKoduAlacakli"));
        if (G.KarsiCariKodu == G.CariKodu)
            return Hata(QStringLiteral("Aynı Cari hesap arasında virman işlemi yapılamaz"),
                        QStringLiteral("aCariKoduAlacakli"), QStringLiteral("KAYIT YAPILAMADI"));
        break;
    case ikKasaVirman:
        if (G.KarsiKasaKodu.trimmed().isEmpty())
            return Eksik(QStringLiteral("Çıkış Yapılan Kasa"), QStringLiteral("aKasaKoduAlacakli"));
        if (G.KarsiKasaKodu == G.KasaKodu)
            return Hata(QStringLiteral("Aynı kasa hesapları arasında virman işlemi yapılamaz."),
                        QStringLiteral("aKasaKodu"));
        break;
    case ikKasaGelir:
        if (G.GelirKodu.trimmed().isEmpty())
            return Eksik(QStringLiteral("Gelir Hesabı"), QStringLiteral("aGelirKodu"));
        break;
    case ikKasaGider:
    case ikBankaGider:
        if (G.GiderKodu.trimmed().isEmpty())
            return Eksik(QStringLiteral("Gider Hesabı"), QStringLiteral("aGiderKodu"));
        break;
    case ikBankaGelir:
        if (G.GelirKodu.trimmed().isEmpty())
            return Eksik(QStringLiteral("Gelir Hesabı"), QStringLiteral("aGelirKodu"));
        break;
    case ikBankaKrediKullanimi:
        if (G.KarsiBankaKodu.trimmed().isEmpty())
            return Eksik(QStringLiteral("Kredi Hesabı"), QStringLiteral("aBankaCikis"));
        break;
    default:
        break;
    }
    // A charge and its expense account go together. Either one without the other is refused, while
    // leaving out both is a transfer without a charge.
    if (MasrafliMi(G.IslemKodu)) {
        const bool giderVar = !G.GiderKodu.trimmed().isEmpty();
        if (G.GiderTutari != Currency() && !giderVar)
            return Eksik(QStringLiteral("Gider Hesabı"), QStringLiteral("aGiderKodu"));
        if (giderVar && G.GiderTutari == Currency())
            return Eksik(QStringLiteral("Gider Tutarı"), QStringLiteral("aGiderTutari"));
        if (G.IslemKodu == ikBankaVirman && G.KarsiBankaKodu.trimmed().isEmpty())
            return Eksik(QStringLiteral("Çıkış Yapılan Banka Hesabı"), QStringLiteral("aBankaCikis"));
    }
    // A net amount below zero would post the income or expense on the wrong side.
    if (KdvliMi(G.IslemKodu)) {
        if (G.KdvTutari < Currency())
            return Hata(QStringLiteral("KDV Tutarı sıfırdan küçük olamaz."), QStringLiteral("aKDVTutari"));
        if (G.KdvTutari > G.Tutar)
            return Hata(QStringLiteral("KDV Tutarı toplam tutardan büyük olamaz."),
                        QStringLiteral("aKDVTutari"));
    }
    // Without the document currency's rate the local amounts would be stored as 0 (or as the
    // foreign amount itself).
    const bool dovizli =
        DovizKoduMetni(G.Doviz.DovizCinsi) != QLatin1String("TL") || G.Doviz.OrjinalDoviz == 1;
    // A rate is required when the document currency is not TL or when the amount was typed as
    // foreign. A TL voucher typed in local currency passes with a rate of 0, which Bolen then
    // treats as 1.
    if (dovizli && G.Doviz.DovizKuru <= 0)
        return Hata(QStringLiteral("Belge dövizinin kuru bulunamadı. Lütfen döviz kurunu giriniz."),
                    QStringLiteral("aDovizKuru"));
    return {};
}

// Builds the description from account names, not codes, so the name fields of the input must be
// filled first. OnEk is used only by the collection receipt and by kinds without a text of their
// own. BelgeyiKur later cuts the description to 100 characters.
QString OtomatikAciklama(const TDekontGirdisi& G, const QString& OnEk) {
    switch (G.IslemKodu) {
    case ikCariBorcDekont:
        return G.CariUnvani + QStringLiteral(" Borç Dekontu");
    case ikCariAlacakDekont:
        return G.CariUnvani + QStringLiteral(" Alacak Dekontu");
    case ikCariVirman:
        // The counter account is named as the source, in line with BelgeyiKur, which credits it
        // and debits the voucher's own account.
        return G.KarsiCariAdi + QStringLiteral(" Hesabından ") + G.CariUnvani +
               QStringLiteral(" Hesabına Virman");
    case ikCariNakitOdeme:
        return G.CariUnvani + QStringLiteral(" Nakit Ödenen");
    case ikCariNakitTahsilat:
        return G.CariUnvani + QStringLiteral(" Nakit Tahsilat");
    case ikCariHareket:
        return G.CariUnvani + QStringLiteral(" Hareket Girişi");
    case ikKasaVirman:
        return G.KarsiKasaAdi + QStringLiteral(" Hesabından ") + G.KasaAdi +
               QStringLiteral(" Hesabına Aktarılan");
    case ikKasaGelir:
        return G.GelirAdi + QStringLiteral(" - ") + G.KasaAdi;
    case ikKasaGider:
        return G.GiderAdi + QStringLiteral(" - ") + G.KasaAdi;
    case ikBankaNakitYatan:
        return QStringLiteral("Yatırılan ") + G.BankaAdi + QStringLiteral(" - ") + G.KasaAdi;
    case ikBankaNakitCekilen:
        return QStringLiteral("Çekilen ") + G.BankaAdi + QStringLiteral(" - ") + G.KasaAdi;
    case ikBankaGelenHavale:
    case ikBankaGidenHavale:
        return QStringLiteral("Havale/EFT ") + G.CariUnvani + QStringLiteral(" - ") + G.BankaAdi;
    case ikBankaGelir:
        return G.GelirAdi + QStringLiteral(" - ") + G.BankaAdi;
    case ikBankaGider:
        return G.GiderAdi + QStringLiteral(" - ") + G.BankaAdi;
    case ikBankaVirman:
        // Each bank name is cut to 30 characters so that the closing words survive the cut to 100:
        // 30 + 10 + 30 + 16 gives at most 86.
        return G.KarsiBankaAdi.left(30) + QStringLiteral(" Hesaptan ") + G.BankaAdi.left(30) +
               QStringLiteral(" Hesabına Virman");
    case ikBankaKrediKullanimi:
        return G.KarsiBankaAdi.left(30) + QStringLiteral(" Kredi Hesabından ") + G.BankaAdi.left(30) +
               QStringLiteral(" Hesabına Kredi Virmanı");
    case ikVergiBenzeriOdeme:
        return G.OdemeTuruAdi + QStringLiteral(" Ödemesi ") + (G.Kasadan ? G.KasaAdi : G.BankaAdi);
    case ikTahsilatMakbuzu:
        return G.CariUnvani.trimmed().isEmpty() ? OnEk
                                                : OnEk + QStringLiteral(" - ") + G.CariUnvani.trimmed();
    case ikTaksitOdemesi:
        return (G.Vade.isEmpty() ? QString() : SysUtils::DateToStr(G.Vade)) +
               QStringLiteral(" Tarihli Taksit Tahsilatı ") + G.CariUnvani;
    default:
        return OnEk;
    }
}

// The header is written in place, so a column that is not assigned for the kind keeps the value
// Belge arrived with, whereas the rows are rebuilt from empty. Sablon supplies the columns of
// every row that are not set here. The header must be complete before the rows are made, because
// they copy their currency data, codes and document number from it.
void BelgeyiKur(const TDekontGirdisi& G, const TIslemKaydi& Sablon, TBelgeKaydi& Belge) {
    const int kod = G.IslemKodu;
    const QString cari = CariGorunur(kod) ? G.CariKodu.left(30) : QString();
    const QString adres = CariGorunur(kod) ? G.CariAdresKodu : QString();
    const bool vergi = kod == ikVergiBenzeriOdeme;
    const bool taksit = kod == ikTaksitOdemesi;
    // Tax-like and instalment payments get the cash code only when paid from cash; the cash kinds
    // get it in any case.
    const QString kasa =
        KasaGorunur(kod) || ((vergi || taksit) && G.Kasadan) ? G.KasaKodu.left(30) : QString();
    // An instalment taken in cash drops the bank code, since its debit row is posted to cash.
    const QString banka = taksit && G.Kasadan ? QString() : G.BankaKodu.left(30);
    const QString aciklama = G.Aciklama.left(100);
    const std::vector<TToplamSatiri> toplamlar = Toplamlar(G);

    TIslemListesiKaydi& b = Belge.Baslik;
    b.ISLEM_KODU = kod;
    b.CARI_KOD = cari;
    b.CARI_ADRES_KODU = adres.left(30);
    b.KASA_KOD = kasa;
    b.BANKA_KOD = banka;
    b.TARIH = G.Tarih;
    b.BELGE_NO = G.BelgeNo.left(30);
    // Without a due date the header takes the voucher date, while the rows further down receive
    // the due date as typed, even if empty.
    b.VADE = G.Vade.isEmpty() ? G.Tarih : G.Vade;
    b.ACIKLAMA = aciklama;
    b.ORJINAL_DOVIZ = G.Doviz.OrjinalDoviz;
    b.DOVIZ_CINSI = G.Doviz.DovizCinsi;
    b.DOVIZ_KURU = G.Doviz.DovizKuru;
    b.RAPOR_DOVIZ_CINSI = G.Doviz.RaporDovizCinsi;
    b.RAPOR_DOVIZ_KURU = G.Doviz.RaporDovizKuru;
    b.ORJINAL_TUTAR = G.Tutar;
    // What was typed comes back when the voucher opens again; the totals beside it (a charge, a
    // stamp duty) are booked from it and must not be taken into it.
    Belge.OrjinalTutarKalsin = true;

    const bool kdvli = KdvliMi(kod), masrafli = MasrafliMi(kod);
    // The titles must match those of Toplamlar for the same kind. A tax-like payment has no
    // "TUTAR" line, so this total is zero for it and its amounts are set from vergiToplam below.
    const TUcluTutar toplam = Kurusa(Satir(toplamlar, kdvli      ? "TOPLAM"
                                                      : masrafli ? "HAVALE TUTAR"
                                                                 : "TUTAR"));
    const TUcluTutar masraf = masrafli ? Kurusa(Satir(toplamlar, "MASRAF TUTAR")) : TUcluTutar{};
    // Without VAT the net amount is simply the total and the VAT is zero. That lets the cash
    // transfer share the header branch of cash income and expense.
    const TUcluTutar matrah = kdvli ? Kurusa(Satir(toplamlar, "MATRAH")) : toplam;
    const TUcluTutar kdv = kdvli ? Kurusa(Satir(toplamlar, "KDV")) : TUcluTutar{};
    b.TUTAR = toplam.Yerel;
    b.DOVIZ_TUTAR = toplam.Doviz;
    b.RAPOR_DOVIZ_TUTAR = toplam.Rapor;
    switch (kod) {
    case ikCariBorcDekont:
        b.GELIR_KOD = G.GelirKodu.left(30);
        break;
    case ikCariAlacakDekont:
    case ikTahsilatMakbuzu:
        b.GELIR_GIDER_KOD = G.GiderKodu.left(30);
        break;
    case ikCariVirman:
        b.KOD = G.KarsiCariKodu.left(30);
        break;
    case ikCariHareket:
        // Type 1 is a credit to the customer and anything else a debit. BelgedenOku restores the
        // type from this text.
        b.KOD = G.HareketTipi == 1 ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case ikKasaVirman:
    case ikKasaGelir:
    case ikKasaGider:
        b.KOD = kod == ikKasaVirman ? G.KarsiKasaKodu.left(30) : QStringLiteral("2");
        if (kod == ikKasaGelir) b.GELIR_KOD = G.GelirKodu.left(30);
        if (kod == ikKasaGider) b.GELIR_GIDER_KOD = G.GiderKodu.left(30);
        b.KDV_TUTAR = kdv.Yerel;
        b.KDV_DOVIZ_TUTAR = kdv.Doviz;
        b.RAPOR_DOVIZ_KDV_TUTAR = kdv.Rapor;
        b.BRUT_TUTAR = matrah.Yerel;
        b.TOPLAM = matrah.Yerel;
        b.DOVIZ_TOPLAM = matrah.Doviz;
        b.TUTAR2 = matrah.Doviz;
        break;
    default:
        break;
    }
    if (BankaFisiMi(kod)) {
        b.BRUT_TUTAR = toplam.Yerel;
        b.TOPLAM = toplam.Yerel;
        b.DOVIZ_TOPLAM = toplam.Doviz;
        // With a charge, TUTAR2 holds it in local currency, TUTAR3 in foreign currency and TUTAR4
        // as typed: a charge of 10 typed in foreign currency at a rate of 30 is stored as 300, 10
        // and 10. For the other bank kinds TUTAR2 is the foreign total.
        b.TUTAR2 = masrafli ? masraf.Yerel : toplam.Doviz;
        if (masrafli) {
            b.TUTAR3 = masraf.Doviz;
            b.TUTAR4 = G.GiderTutari;
            b.GELIR_GIDER_KOD = G.GiderKodu.left(30);
        }
        if (kod == ikBankaGelir) b.GELIR_KOD = G.GelirKodu.left(30);
        if (kod == ikBankaGider) b.GELIR_GIDER_KOD = G.GiderKodu.left(30);
        if (kod == ikBankaVirman || kod == ikBankaKrediKullanimi) b.KOD = G.KarsiBankaKodu.left(30);
    }

    if (taksit) {
        // Here "0" means cash and "1" means bank. The tax-like payment keeps its flag in KOD2 with
        // the opposite meaning, so the two must not be merged.
        b.KOD = G.Kasadan ? QStringLiteral("0") : QStringLiteral("1");
        b.KOD2 = G.TaksitID > 0 ? QString::number(G.TaksitID) : QString();
        b.BRUT_TUTAR = toplam.Yerel;
        b.TOPLAM = toplam.Yerel;
        b.DOVIZ_TOPLAM = toplam.Doviz;
    }

    // A tax-like payment: the paying row credits the sum of the rows it pays, each rounded.
    TUcluTutar vergiToplam;
    // Summing rounded parts can differ from rounding the sum. At a rate of 30, two local parts of
    // 100 are 3.33 each when rounded to two decimals, together 6.66, while 200 converted at once
    // gives 6.67. Crediting 6.67 would leave the rows 0.01 apart.
    if (vergi) {
        for (const TToplamSatiri& t : toplamlar) {
            const TUcluTutar k = Kurusa(t.Tutar);
            vergiToplam = {vergiToplam.Yerel + k.Yerel, vergiToplam.Doviz + k.Doviz,
                           vergiToplam.Rapor + k.Rapor};
        }
        b.KOD = G.OdemeTuru.left(30);
        b.KOD2 = G.Kasadan ? QStringLiteral("1") : QStringLiteral("0");
        b.GELIR_GIDER_KOD = G.GiderKodu.left(30);
        b.TUTAR = vergiToplam.Yerel;
        b.DOVIZ_TUTAR = vergiToplam.Doviz;
        b.RAPOR_DOVIZ_TUTAR = vergiToplam.Rapor;
        b.BRUT_TUTAR = vergiToplam.Yerel;
        b.TOPLAM = vergiToplam.Yerel;
        b.DOVIZ_TOPLAM = vergiToplam.Doviz;
        // These two keep the stamp duty and the late charge in the currency they were typed in,
        // and BelgedenOku returns them without conversion.
        b.TUTAR2 = Donusumler::TutarYuvarlaCurrency(G.DamgaVergisi);
        b.TUTAR3 = Donusumler::TutarYuvarlaCurrency(G.GecikmeZammi);
    }

    // The posting rows: the panel's columns, then the voucher's, then the row's own.
    Belge.Satirlar.clear();
    // Appends a row and returns a reference to it so that the caller can add its own columns. The
    // next call may move the vector's contents, so finish with one row before asking for another.
    // Borc chooses which side receives the three amounts; the opposite side keeps what Sablon
    // holds.
    const auto satir = [&](int TabloKodu, bool Borc, const TUcluTutar& t) -> TIslemKaydi& {
        TIslemKaydi s = Sablon;
        s.ISLEM_KODU = kod;
        s.TABLO_KODU = TabloKodu;
        s.CARI_KOD = cari;
        s.CARI_ADRES_KODU = adres.left(20);
        s.KASA_KOD = kasa;
        s.BANKA_KOD = banka;
        s.TARIH = G.Tarih;
        s.BELGE_NO = b.BELGE_NO;
        s.VADE = G.Vade;
        s.ACIKLAMA = aciklama;
        s.ORJINAL_DOVIZ = b.ORJINAL_DOVIZ;
        s.DOVIZ_CINSI = b.DOVIZ_CINSI;
        s.DOVIZ_KURU = b.DOVIZ_KURU;
        s.RAPOR_DOVIZ_CINSI = b.RAPOR_DOVIZ_CINSI;
        s.RAPOR_DOVIZ_KURU = b.RAPOR_DOVIZ_KURU;
        (Borc ? s.BORC : s.ALACAK) = t.Yerel;
        (Borc ? s.DOVIZLI_BORC : s.DOVIZLI_ALACAK) = t.Doviz;
        (Borc ? s.RAPOR_DOVIZ_BORC : s.RAPOR_DOVIZ_ALACAK) = t.Rapor;
        Belge.Satirlar.push_back(s);
        return Belge.Satirlar.back();
    };
    // VAT gets no row of its own and is noted on the income or expense row, whose amount is net.
    // For a gross 120 with a VAT of 20 the cash row carries 120, the other row 100, and these
    // columns 20.
    const auto kdvYaz = [&](TIslemKaydi& s) {
        s.KDV_TUTAR = kdv.Yerel;
        s.DOVIZ_KDV_TUTAR = kdv.Doviz;
        s.RAPOR_DOVIZ_KDV_TUTAR = kdv.Rapor;
    };
    // These are the TABLO_KODU values that say which ledger a row belongs to. The balance query of
    // the bank reconciliations selects bank rows by the same 5, so the value cannot be changed
    // here alone.
    constexpr int tCari = 1, tKasa = 2, tBanka = 5, tGider = 6, tGelir = 7;
    // The charge of a transfer, paid from the bank that sends the money (any charge but 0).
    const auto masrafSatirlari = [&](const QString& Banka) {
        if (G.GiderTutari == Currency()) return;
        TIslemKaydi& gider = satir(tGider, true, masraf);
        gider.GELIR_GIDER_KOD = b.GELIR_GIDER_KOD;
        // A null string means that the voucher's own bank pays the charge; any other value
        // replaces it. The row is finished before the next one is appended, because appending may
        // invalidate this reference.
        if (!Banka.isNull()) gider.BANKA_KOD = Banka;
        TIslemKaydi& bankadan = satir(tBanka, false, masraf);
        bankadan.GELIR_GIDER_KOD = b.GELIR_GIDER_KOD;
        if (!Banka.isNull()) bankadan.BANKA_KOD = Banka;
    };
    switch (kod) {
    case ikCariBorcDekont:
        satir(tCari, true, toplam).GELIR_KOD = b.GELIR_KOD;
        satir(tGelir, false, toplam).GELIR_KOD = b.GELIR_KOD;
        break;
    case ikCariAlacakDekont:
    case ikTahsilatMakbuzu:
        satir(tGider, true, toplam).GELIR_GIDER_KOD = b.GELIR_GIDER_KOD;
        satir(tCari, false, toplam).GELIR_GIDER_KOD = b.GELIR_GIDER_KOD;
        break;
    case ikCariVirman: {
        satir(tCari, true, toplam);
        // Both rows are customer rows, so the giving side has to replace the voucher's customer
        // code with the counter account's. It also records that code in KOD.
        TIslemKaydi& veren = satir(tCari, false, toplam);
        veren.CARI_KOD = b.KOD;
        veren.KOD = b.KOD;
        break;
    }
    case ikCariNakitOdeme:
        satir(tCari, true, toplam);
        satir(tKasa, false, toplam);
        break;
    case ikCariNakitTahsilat:
        satir(tKasa, true, toplam);
        satir(tCari, false, toplam);
        break;
    case ikCariHareket:
        satir(tCari, G.HareketTipi != 1, toplam).KOD = b.KOD;
        break;
    case ikKasaVirman:
        satir(tKasa, true, toplam);
        satir(tKasa, false, toplam).KASA_KOD = G.KarsiKasaKodu;
        break;
    case ikKasaGelir: {
        satir(tKasa, true, toplam).GELIR_KOD = b.GELIR_KOD;
        TIslemKaydi& gelir = satir(tGelir, false, matrah);
        gelir.GELIR_KOD = b.GELIR_KOD;
        kdvYaz(gelir);
        break;
    }
    case ikKasaGider: {
        TIslemKaydi& gider = satir(tGider, true, matrah);
        gider.GELIR_GIDER_KOD = b.GELIR_GIDER_KOD;
        kdvYaz(gider);
        satir(tKasa, false, toplam).GELIR_GIDER_KOD = b.GELIR_GIDER_KOD;
        break;
    }
    case ikBankaNakitYatan:
        satir(tBanka, true, toplam);
        satir(tKasa, false, toplam);
        break;
    case ikBankaNakitCekilen:
        satir(tKasa, true, toplam);
        satir(tBanka, false, toplam);
        break;
    case ikBankaGelenHavale:
        satir(tBanka, true, toplam);
        satir(tCari, false, toplam);
        break;
    case ikBankaGidenHavale:
        satir(tCari, true, toplam);
        satir(tBanka, false, toplam);
        // The voucher's own bank sends the money here, so no other bank is passed for the charge.
        masrafSatirlari(QString());
        break;
    case ikBankaGelir:
        satir(tBanka, true, toplam).GELIR_KOD = b.GELIR_KOD;
        satir(tGelir, false, toplam).GELIR_KOD = b.GELIR_KOD;
        break;
    case ikBankaGider:
        satir(tGider, true, toplam).GELIR_GIDER_KOD = b.GELIR_GIDER_KOD;
        satir(tBanka, false, toplam).GELIR_GIDER_KOD = b.GELIR_GIDER_KOD;
        break;
    case ikBankaVirman:
        satir(tBanka, true, toplam);
        // The voucher's bank receives the money, and the counter bank kept in KOD sends it. The
        // credit row and both charge rows are therefore moved to the counter bank.
        satir(tBanka, false, toplam).BANKA_KOD = b.KOD;
        masrafSatirlari(b.KOD);
        break;
    case ikBankaKrediKullanimi:
        satir(tBanka, true, toplam);
        satir(tBanka, false, toplam).BANKA_KOD = b.KOD;
        break;
    case ikTaksitOdemesi:
        satir(G.Kasadan ? tKasa : tBanka, true, toplam);
        satir(tCari, false, toplam);
        break;
    case ikVergiBenzeriOdeme: {
        constexpr int tVergi = 32, tCeza = 36;
        // The tax row is written even when its amount is 0. Stamp duty and late charge get a row
        // only when above 0; leaving one out does not disturb the credit below, since a zero part
        // adds nothing to vergiToplam.
        satir(tVergi, true, Kurusa(Satir(toplamlar, "VERGİ/SSK")));
        if (G.DamgaVergisi > Currency())
            satir(tGider, true, Kurusa(Satir(toplamlar, "DAMGA"))).GELIR_GIDER_KOD = b.GELIR_GIDER_KOD;
        if (G.GecikmeZammi > Currency()) satir(tCeza, true, Kurusa(Satir(toplamlar, "GECİKME ZAMMI")));
        satir(G.Kasadan ? tKasa : tBanka, false, vergiToplam);
        break;
    }
    default:
        break;
    }
}

// Rebuilds the input from the header alone; the posting rows are not consulted. Only codes come
// back: account names stay empty and must be looked up before OtomatikAciklama can produce a full
// text.
TDekontGirdisi BelgedenOku(const TBelgeKaydi& Belge) {
    const TIslemListesiKaydi& b = Belge.Baslik;
    TDekontGirdisi g;
    // Cash receipts and payments of the older kinds open on the income and expense vouchers.
    g.IslemKodu = b.ISLEM_KODU == ikKasaGiris   ? ikKasaGelir
                  : b.ISLEM_KODU == ikKasaCikis ? ikKasaGider
                                                : TIslemKodlari(b.ISLEM_KODU);
    g.CariKodu = b.CARI_KOD;
    g.CariAdresKodu = b.CARI_ADRES_KODU;
    g.KasaKodu = b.KASA_KOD;
    g.BankaKodu = b.BANKA_KOD;
    g.Tarih = b.TARIH;
    g.Vade = b.VADE;
    g.BelgeNo = b.BELGE_NO;
    g.Aciklama = b.ACIKLAMA;
    g.Doviz = {b.ORJINAL_DOVIZ, b.DOVIZ_CINSI, b.DOVIZ_KURU, b.RAPOR_DOVIZ_CINSI, b.RAPOR_DOVIZ_KURU};
    // This is the amount as typed, so no conversion back is needed. TUTAR would not do for a
    // foreign voucher: for 100 typed at a rate of 30 it holds 3000.
    g.Tutar = b.ORJINAL_TUTAR;
    g.GelirKodu = b.GELIR_KOD;
    g.GiderKodu = b.GELIR_GIDER_KOD;
    switch (g.IslemKodu) {
    case ikCariVirman:
        g.KarsiCariKodu = b.KOD;
        break;
    case ikCariHareket:
        g.HareketTipi = b.KOD.trimmed() == QLatin1String("1") ? 1 : 0;
        break;
    case ikKasaVirman:
        g.KarsiKasaKodu = b.KOD;
        break;
    case ikBankaGidenHavale:
    case ikBankaVirman:
        // The charge in the currency it was typed in.
        g.GiderTutari = b.ORJINAL_DOVIZ != 0 ? b.TUTAR3 : b.TUTAR2;
        if (g.IslemKodu == ikBankaVirman) g.KarsiBankaKodu = b.KOD;
        break;
    case ikBankaKrediKullanimi:
        g.KarsiBankaKodu = b.KOD;
        break;
    case ikTaksitOdemesi:
        // Anything but "1" is read as cash, including an empty KOD.
        g.Kasadan = b.KOD.trimmed() != QLatin1String("1");
        g.TaksitID = Taksitler::TahsilEdilenTaksit(b);
        break;
    case ikVergiBenzeriOdeme:
        g.OdemeTuru = b.KOD;
        // Text that is not a number converts to 0 and is read as a payment from the bank.
        g.Kasadan = b.KOD2.trimmed().toInt() != 0;
        g.DamgaVergisi = b.TUTAR2;
        g.GecikmeZammi = b.TUTAR3;
        break;
    case ikKasaGelir:
    case ikKasaGider:
        // The VAT in the currency it was typed in.
        g.KdvTutari = b.ORJINAL_DOVIZ > 0 ? b.KDV_DOVIZ_TUTAR : b.KDV_TUTAR;
        break;
    default:
        break;
    }
    return g;
}

// Returns the customer's address codes in order, leaving out blank ones. A blank customer code
// gives an empty list without touching the database.
QStringList CariSubeleri(fb::Database& Db, const QString& CariKodu) {
    QStringList r;
    if (CariKodu.trimmed().isEmpty()) return r;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(QStringLiteral("SELECT ADRES_KODU FROM CARI_ADRES WHERE CARI_KODU = :KOD ORDER BY ADRES_KODU"));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(CariKodu);
    q.ExecQuery();
    for (; !q.Eof(); q.Next())
        if (const QString k = q.FieldByName(QStringLiteral("ADRES_KODU"))->AsString().trimmed(); !k.isEmpty())
            r << k;
    return r;
}

// Works in the caller's transaction and does not commit, so the deletion stands or falls with the
// caller's other changes. An ID below 1 belongs to no stored voucher and does nothing.
void KrediPlaniniSil(fb::Database& Db, fb::Transaction& Tr, int IslemID) {
    if (IslemID < 1) return;
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("DELETE FROM BANKA_KREDI WHERE KREDI_KUL_ISLEM_ID = :ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    q.ExecQuery();
}

// Registers the extra work tied to particular voucher kinds and has to run before such vouchers
// are deleted, or the loan plan rows would not be removed by this step. The deletion step uses the
// ID from the old header it is handed. The instalment module's steps are registered by the same
// call, so a caller needs only this one.
void BelgeAdimlariniKaydet() {
    TBelgeTuruAdimlari kredi;
    kredi.Silinirken = [](fb::Database& Db, fb::Transaction& Tr, const TIslemListesiKaydi& Eski) {
        KrediPlaniniSil(Db, Tr, Eski.ISLEM_ID);
    };
    BelgeTuruAdimlariKaydet(ikBankaKrediKullanimi, std::move(kredi));
    Taksitler::BelgeAdimlariniKaydet();
}

} // namespace Dekontlar
