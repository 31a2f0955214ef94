/*
 * Holds the checks and text helpers shared by document screens. The record checks read the same
 * two facts from TKayitDurumu, a stored id above zero and a changed flag, and either pass
 * silently, ask the user or show a notice. The cash-limit check compares an amount with a program
 * setting and asks only when it is reached. The rest are pure conversions of amounts, VAT, row
 * numbers and addresses, where AdresNormallestir builds on MahalleKisalt to fill fixed-width
 * lines. No state is kept between calls.
 */
#include "core/lib/OrtakBelgeIslemleri.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/ProgramAyarlari.h"

namespace OrtakBelgeIslemleri {

using namespace Kitaplik;

// True means stop here, the reverse of EskiKayitDegisiyorUyari, where true means go on. A record
// never saved (id below 1) passes without a question.
bool DegisiklikKayitsizUyari(const TKayitDurumu& Durum) {
    if (!Durum.Degisti || Durum.IslemID < 1) return false;
    // Only an explicit "Hayır" stops: the box closed without a button lets the work go on.
    return EkranArayuzu().MesajPenceresi(
               QStringLiteral("Yaptığınız değişiklikleri kayıt etmediniz. Yinede devam etmek istiyormusunuz"),
               QStringLiteral("DEĞİŞİKLİK KAYIT EDİLMEMİŞ"), mrSoru, {dgEvet, dgHayir}, dgHayir,
               nullptr) == dgHayir;
}

bool EskiKayitDegisiyorUyari(const TKayitDurumu& Durum) {
    if (!Durum.Degisti || Durum.IslemID < 1) return true;
    return Sor(
        QStringLiteral("Bu işlem daha önceden kayıt edilmiştir. Yaptığınız değişiklikler üzerine kayıt "
                       "edilecektir. onaylıyormusunuz"),
        QStringLiteral("ESKİ KAYIT DEĞİŞTİRİLİYOR"), mrSoru, dgHayir);
}

// Printing needs a record that is both stored and unchanged, so paper and database agree.
bool YazdirmaKontrol(const TKayitDurumu& Durum) {
    if (Durum.IslemID > 0 && !Durum.Degisti) return true;
    Bildir(Durum.IslemID > 0
               ? QStringLiteral("DEĞİŞTİRİLMİŞ KAYIT! Yazdırma işlemi yapamazsınız. Önce Kayıt Ediniz.")
               : QStringLiteral("KAYIT EDİLMEMİŞ! Yazdırma işlemi yapamazsınız."),
           QStringLiteral("DİKKAT !"), mrDikkat1);
    return false;
}

// Unsaved edits do not matter here, only that a stored record exists.
bool SilmeKontrol(const TKayitDurumu& Durum) {
    if (Durum.IslemID > 0) return true;
    Bildir(QStringLiteral("KAYIT EDİLMEMİŞ! Silme işlemi yapamazsınız."), QStringLiteral("DİKKAT !"),
           mrDikkat1);
    return false;
}

QString KasaLimitiMetni(Currency Limit) {
    return QStringLiteral("Kanuni zorunluluk gereği kasa işlemlerinde ") + Limit.toString() +
           QStringLiteral(" TL'den büyük veya eşit işlem yapılamaz. Yinede devam etmek istermisiniz.");
}

bool KasaLimitiUyarisi(Currency Tutar) {
    Variant v;
    AyarDegeriOku(113, v);
    const Currency limit = Donusumler::VarPara(v);
    // A zero limit turns the check off. An amount equal to the limit already asks, as the message
    // text says.
    if (limit == Currency() || Tutar < limit) return true;
    return Sor(KasaLimitiMetni(limit), QStringLiteral("DİKKAT"), mrDikkat1, dgHayir);
}

QString BakiyeFormatla(Currency Tutar) {
    // Two decimals, halves away from zero, thousands set off by blanks.
    const int64_t raw = Tutar.raw() < 0 ? -Tutar.raw() : Tutar.raw();
    // Raw amounts count ten-thousandths, so adding 50 before dividing rounds to kuruş: 1234567.895
    // is raw 12345678950 and gives 123456790, shown as "1 234 567,90 (B) ".
    const int64_t kurus = (raw + 50) / 100;
    QString tam = QString::number(kurus / 100);
    // Working from the right keeps the positions still to be visited valid after each insert.
    for (qsizetype i = tam.size() - 3; i > 0; i -= 3)
        tam.insert(i, u' ');
    const QString metin = tam + u',' + QStringLiteral("%1").arg(kurus % 100, 2, 10, QLatin1Char('0'));
    // The side letter follows the unrounded amount, so -0.003 gives "0,00 (A) " while exact zero
    // has no letter.
    if (Tutar == Currency()) return metin;
    return metin + (Tutar < Currency() ? QStringLiteral(" (A) ") : QStringLiteral(" (B) "));
}

Currency KdvHaricTutar(Currency KdvOrani, Currency Tutar) {
    if (Tutar == Currency()) return Currency();
    Currency bolen = Currency(1) + KdvOrani / Currency(100);
    // A rate of -100 would make the divisor zero; the amount then comes back unchanged. Normally
    // 120 at rate 20 gives 120 / 1.2 = 100.
    if (bolen == Currency()) bolen = Currency(1);
    return Tutar / bolen;
}

Currency KdvDahilTutar(Currency KdvOrani, Currency Tutar) {
    if (Tutar == Currency()) return Currency();
    return Tutar * (Currency(1) + KdvOrani / Currency(100));
}

QString SatirNoMetni(int Index) {
    return QString::number(Index + 1) + u'.';
}

QString KayitSiniriMetni(int EnFazla) {
    if (EnFazla <= 0) return QString();
    return QStringLiteral("Kayıtların En Fazla ") + QString::number(EnFazla) +
           QStringLiteral(" Adedi Görüntülenmetedir Tümünü Görmek İçin Buraya Tıklayınız");
}

QString MahalleKisalt(const QString& Metin) {
    static const char16_t* const isaretler[] = {u" MAHALLESİ", u" MAHALLE", u" MAH.", u" MAH,",
                                                u" MAH ",      u" MH.",     u" MH,",  u" MH ",
                                                u" M.",        u" M,",      u" M ",   u","};
    // The position found in this uppercase copy cuts the original text, so both must have the same
    // length.
    const QString ust = Donusumler::BuyukHarfTR(Metin);
    // Array order decides, not place in the text: a bare comma counts only when no other marker
    // occurs.
    for (const char16_t* i : isaretler) {
        const qsizetype k = ust.indexOf(QString::fromUtf16(i));
        if (k >= 0) return Metin.left(k).trimmed() + QStringLiteral(" MAH.");
    }
    return Metin;
}

void AdresNormallestir(const QString& Mahalle, const QString& Cadde, const QString& BinaNo,
                       TAdresSatirlari& Satirlar, int SatirGenisligi, const QString& PostaKodu,
                       const QString& YerIkinci, const QString& YerBirinci, const QString& DaireNo) {
    (void)PostaKodu;
    for (QString& s : Satirlar)
        s.clear();
    const auto hazirla = [](const QString& s) { return Donusumler::BuyukHarfTR(s).trimmed(); };
    const QString mahalle = MahalleKisalt(hazirla(Mahalle));
    const QString cadde = hazirla(Cadde), bina = hazirla(BinaNo), daire = hazirla(DaireNo);
    const QString yer1 = hazirla(YerBirinci), yer2 = hazirla(YerIkinci);
    QString metin = mahalle + u' ' + cadde + u' ';
    // Building 5 with flat 3 gives "NO:5/3"; with neither, the part is left out.
    if (!bina.isEmpty() || !daire.isEmpty()) {
        metin += QStringLiteral("NO:") + bina;
        if (!daire.isEmpty()) metin += u'/' + daire;
        metin += u' ';
    }
    metin += yer1;
    if (!yer2.isEmpty()) metin += u'/' + yer2;
    const QStringList kelimeler = Donusumler::BoslukluParcala(metin);
    int satir = 0;
    for (int i = 0; i < kelimeler.size(); ++i) {
        // The trailing blank counts towards the width, except after the last word.
        const QString kelime = i + 1 < kelimeler.size() ? kelimeler[i] + u' ' : kelimeler[i];
        // A word that does not fit starts the next line; the first line takes even a longer one,
        // so that it is never left empty.
        if (!Satirlar[size_t(satir)].isEmpty() &&
            Satirlar[size_t(satir)].size() + kelime.size() > SatirGenisligi) {
            // Words left over when the lines run out are dropped.
            if (++satir >= int(Satirlar.size())) return;
        }
        Satirlar[size_t(satir)] += kelime;
    }
}

} // namespace OrtakBelgeIslemleri
