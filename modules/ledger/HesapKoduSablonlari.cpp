/*
 * Holds the firm's account-code templates and expands them into codes with account names.
 * HesapKodlariniYukle fills the shared array from the settings and has to run before the entries
 * are read. The three expanders differ only in the placeholders they answer: each hands SablonCoz
 * a callback, and SablonCoz splits the template, replaces the pieces, works out the names and
 * builds the code through HesapKoduParcasiEkle. Apart from that, the last function empties the
 * account links stored on the cards.
 */
#include "modules/ledger/HesapKoduSablonlari.h"

#include "core/lib/ProgramAyarlari.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatFloat.h"

#include <QStringList>

namespace HesapKoduSablonlari {

namespace {

// The same width as HesapKodlari::HesapKoduUzunlugu, held here as a separate constant; the two
// have to change together.
constexpr int KodUzunlugu = 20;

// Row i belongs to enumerator i of THesapKoduSablonu, so a row and its enumerator must be added or
// moved together. The compiler rejects surplus rows, but a missing one would leave null pointers
// at the end. An empty default leaves the entry empty unless the settings column holds a template.
const TSablonTanimi Tanimlar[SablonSayisi] = {
    {"HK_CARI_ALICI", "120 @V"},
    {"HK_CARI_SATICI", "320 @V"},
    {"HK_CARI_ORTAK", "136 @V"},
    {"HK_CARI_PERSONEL", "335 @V"},
    {"HK_GIDER", "656 01"},
    {"HK_GIDER_ITHALAT", "159 @V"},
    {"HK_GIDER_ITHALAT_KAPATMA", "153 @KA"},
    {"HK_GELIR", "646 01"},
    {"HK_GELIR_ITHALAT", ""},
    {"HK_STOK_ALIS", "153 @KA"},
    {"HK_STOK_ALIS_ITHALAT", "159 @V"},
    {"HK_STOK_ALIS_IADE", "153 90 @KS"},
    {"HK_STOK_ALIS_ISKONTO", "602 @KA"},
    {"HK_STOK_SATIS_YURTICI", "600 @KS"},
    {"HK_STOK_SATIS_YURTDISI", "601 @KS"},
    {"HK_STOK_SATIS_YAZARKASA", "600 01 @KS"},
    {"HK_STOK_SATIS_IADE", "610 @KA"},
    {"HK_STOK_SATIS_ISKONTO", "611 @KA"},
    {"HK_STOK_SATIS_KDV_TEV", "600 TEV01"},
    {"HK_STOK_BEDELSIZ_649", "649 @KS"},
    {"HK_STOK_BEDELSIZ_760", ""},
    {"HK_STOK_BEDELSIZ_157", "157 @KA"},
    {"HK_STOK_BEDELSIZ_602", "602 @KS"},
    {"HK_SAIR_GIRIS_MAL_FAZLA", "397 20"},
    {"HK_SAIR_GIRIS_HIBE", "679 90"},
    {"HK_SAIR_GIRIS_DIGER", "679 90"},
    {"HK_SAIR_CIKIS_MAL_NOKSAN", "197 20"},
    {"HK_SAIR_CIKIS_HIBE", "689 90"},
    {"HK_SAIR_CIKIS_HURDA", "157 10"},
    {"HK_SAIR_CIKIS_DIGER", "689 90"},
    {"HK_STOK_SAT_MAL_MALIYETI", "621 0"},
    {"HK_STOK_INDIRILECEK_KDV", "191 @KA"},
    {"HK_STOK_SATISTAN_IADE_KDV", "191 90 @KA"},
    {"HK_STOK_HESAPLANAN_KDV", "391 @KS"},
    {"HK_STOK_ALISTAN_IADE_KDV", "391 90 @KS"},
    {"HK_STOK_STOPAJ", "360 0003"},
    {"HK_STOK_OTV", "360 0071"},
    {"HK_STOK_OIV", "360 1043"},
    {"HK_CEK_PORFOYDE", "101 00"},
    {"HK_CEK_TAHSILDE", "101 01"},
    {"HK_CEK_TEMINATTA", "101 02"},
    {"HK_CEK_KARSILIKSIZ", "101 03"},
    {"HK_CEK_AVUKATTA", "101 04"},
    {"HK_CEK_VERILEN", "103 00"},
    {"HK_SENET_PORTFOYDE", "121 00"},
    {"HK_SENET_TAHSILDE", "121 01"},
    {"HK_SENET_TEMINATTA", "121 02"},
    {"HK_SENET_PROTESTOLU", "121 03"},
    {"HK_SENET_AVUKATTA", "121 04"},
    {"HK_SENET_VERILEN", "321 00"},
    {"HK_BANKA_MEVDUAT", "102 @P @K"},
    {"HK_BANKA_POS", "108 @P @K"},
    {"HK_BANKA_YATIRIM", "110 @P @K"},
    {"HK_BANKA_KREDI", "300 @P @K"},
    {"HK_BANKA_KREDI_KARTI", "300 @P @K"},
    {"HK_BANKA_VADELI_MEVDUAT", "102 @P @K"},
    {"HK_BANKA_KREDILI_MEVDUAT", "102 @P @K"},
    {"HK_KASA", "100 @P @K"},
    {"HK_KAYITLI_SERMAYE", "500 00"},
    {"HK_KAN_KAB_EDILMEYEN_GID", "689 99"},
    {"HK_PESIN_ODENEN_STOPAJ", "193 0003"},
    {"HK_ODENECEK_VERGI_OIV", "360 4080"},
};

// Placeholder names: the letters a to z in upper case, everything else unchanged.
QString YerTutucuAdi(const QString& Parca) {
    // Drops the "@". Only a to z are raised, so "@is" gives "IS", while a Turkish dotless "ı"
    // stays as typed and matches no placeholder.
    QString ad = Parca.mid(1);
    for (QChar& c : ad)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 'a' + 'A');
    return ad;
}

TYerTutucuSonucu GrupDegeri(const QString& GrupKodu, const QString& GrupAdi) {
    // A group without a name is named by its code, so the level it makes does not stay nameless.
    return {GrupKodu, GrupAdi.isEmpty() ? GrupKodu : GrupAdi};
}

TYerTutucuSonucu OranDegeri(double Oran) {
    // The name carries the same two-digit text as the level: a rate of 8 gives "08" and "%08
    // K.D.V.".
    const QString v = OranMetni(Oran);
    return {v, QStringLiteral("%") + v + QStringLiteral(" K.D.V.")};
}

} // namespace

std::array<QString, SablonSayisi> HesapKoduSablonlari;

// Sira is not checked; it must lie between 0 and SablonSayisi - 1.
const TSablonTanimi& SablonTanimi(int Sira) {
    return Tanimlar[Sira];
}

// Cuts every character up to U+0020, control characters included. Unlike QString::trimmed it keeps
// a no-break space. Text of blanks alone gives an empty result.
QString KirpilmisMetin(const QString& s) {
    int b = 0, e = int(s.size());
    while (b < e && s[b].unicode() <= u' ')
        ++b;
    while (e > b && s[e - 1].unicode() <= u' ')
        --e;
    return s.mid(b, e - b);
}

// Needs an existing settings source, which HesapKodlariniYukle tests before it calls. Null, empty
// and blank columns all give Varsayilan, so storing a blank does not switch a template off.
QString AyarHesapKoduOku(const QString& AlanAdi, const QString& Varsayilan) {
    ProgramAyarlari::TAyarKaynagi* k = ProgramAyarlari::AyarKaynagi();
    const Variant v = k->AlanDegeri(AlanAdi);
    const QString s = v.isNull() || v.isEmpty() ? QString() : KirpilmisMetin(v.toString());
    return s.isEmpty() ? Varsayilan : s;
}

void HesapKodlariniYukle() {
    // Cleared before the source is tested, so that templates loaded earlier do not survive a load
    // with the settings closed.
    for (QString& s : HesapKoduSablonlari)
        s.clear();
    ProgramAyarlari::TAyarKaynagi* k = ProgramAyarlari::AyarKaynagi();
    if (!k || !k->Acik()) return;
    for (int i = 0; i < SablonSayisi; ++i)
        HesapKoduSablonlari[i] = AyarHesapKoduOku(QString::fromLatin1(Tanimlar[i].AlanAdi),
                                                  QString::fromUtf8(Tanimlar[i].Varsayilan))
                                     .left(KodUzunlugu);
}

void HesapKoduParcasiEkle(QString& Kod, const QString& Parca) {
    if (Parca.isEmpty()) return;
    // No blank is put before the first level or after an existing one. A code of 17 characters
    // given a level of 4 grows to 22 and is then cut to 20, which keeps the level's first two
    // characters.
    if (!Kod.trimmed().isEmpty() && !Kod.endsWith(u' ') && Kod.size() < KodUzunlugu) Kod += u' ';
    Kod = Kod.left(KodUzunlugu) + Parca;
    // The code never holds more than its column; a level that does not fit is lost.
    Kod.truncate(KodUzunlugu);
}

THesapPlaniKodTanimi SablonCoz(const QString& Sablon, const QString& VarsayilanSablon,
                               const TYerTutucuCozucu& Cozucu) {
    const QString sablon = KirpilmisMetin(Sablon).isEmpty() ? VarsayilanSablon : Sablon;
    THesapPlaniKodTanimi r;
    r.HesapKodu = sablon.left(KodUzunlugu);
    // A template without placeholders, such as "600 TEV01", is returned with its blanks as typed
    // and with both names empty.
    if (!sablon.contains(u'@')) return r;
    r.HesapKodu.clear();
    // The level a placeholder made is named by it: when a deeper level follows, that name is the
    // parent's (the currency level of a bank or cash account), unless the placeholder of the deeper
    // level named its parent itself (the maturity year).
    QString oncekiAd;
    // Trace of "120 @G @K" with group 05 named GRUP and card 0012 named KART: "120" gives a level
    // without a name; "@G" makes "120 05" and HesapAdi GRUP; "@K" makes "120 05 0012", HesapAdi
    // KART and UstHesapAdi GRUP.
    for (const QString& ham : sablon.split(u' ')) {
        const QString parca = KirpilmisMetin(ham);
        if (parca.isEmpty()) continue;
        // Emptied for each piece, so a plain last piece leaves no name. It has to come before the
        // callback, which may set the name itself.
        r.HesapAdi.clear();
        TYerTutucuSonucu d;
        // Kept to see below whether the callback changed the parent name; if it did, its choice
        // stands.
        const QString ustOnce = r.UstHesapAdi;
        if (parca.startsWith(u'@')) {
            const QString ad = YerTutucuAdi(parca);
            if (!ad.isEmpty() && Cozucu) d = Cozucu(ad, r);
        } else {
            d.Deger = parca;
        }
        // A placeholder that is unknown or has no value drops out without leaving a blank: "120
        // @V" becomes "120".
        if (d.Deger.isEmpty()) continue;
        if (parca.startsWith(u'@')) r.HesapAdi = d.Ad;
        if (r.UstHesapAdi == ustOnce) r.UstHesapAdi = oncekiAd;
        oncekiAd = parca.startsWith(u'@') ? d.Ad : QString();
        HesapKoduParcasiEkle(r.HesapKodu, d.Deger);
    }
    return r;
}

QString OranMetni(double Oran) {
    // Whole rates (nearly every rate a voucher meets) without the general number formatter.
    if (Oran >= 0 && Oran < 100 && Oran == double(int(Oran))) {
        // n lies between 0 and 99, so two digits are enough: 8 gives '0' and '8', 18 gives '1' and
        // '8'. Fractions, negative rates and rates from 100 up go to FormatFloat.
        const int n = int(Oran);
        const QChar r[2] = {QChar(u'0' + n / 10), QChar(u'0' + n % 10)};
        return QString(r, 2);
    }
    return SysUtils::FormatFloat(QStringLiteral("00"), Oran);
}

THesapPlaniKodTanimi HesapKoduSablonuCoz(const QString& GrupKodu, const QString& GrupAdi, const QString& Kod,
                                         const QString& Adi, double SatisKdvOrani, double AlisKdvOrani,
                                         const QString& IstisnaKodu, const QString& Sablon,
                                         const QString& VarsayilanSablon) {
    // The callback holds references to the arguments, which is sound because SablonCoz calls it
    // only before returning. An empty IstisnaKodu makes @IS drop out although its name is filled.
    return SablonCoz(Sablon, VarsayilanSablon,
                     [&](const QString& ad, THesapPlaniKodTanimi&) -> TYerTutucuSonucu {
                         if (ad == u"G") return GrupDegeri(GrupKodu, GrupAdi);
                         if (ad == u"K") return {Kod, Adi};
                         if (ad == u"KS") return OranDegeri(SatisKdvOrani);
                         if (ad == u"KA") return OranDegeri(AlisKdvOrani);
                         if (ad == u"IS")
                             return {IstisnaKodu, IstisnaKodu + QStringLiteral(" KOD'LU K.D.V. İSTİSNASI")};
                         return {};
                     });
}

THesapPlaniKodTanimi CariHesapKoduSablonuCoz(const QString& GrupKodu, const QString& GrupAdi,
                                             const QString& Kod, const QString& Unvan, const QString& VergiNo,
                                             const QString& Sablon, const QString& VarsayilanSablon) {
    return SablonCoz(Sablon, VarsayilanSablon,
                     [&](const QString& ad, THesapPlaniKodTanimi&) -> TYerTutucuSonucu {
                         if (ad == u"G") return GrupDegeri(GrupKodu, GrupAdi);
                         if (ad == u"K") return {Kod, Unvan};
                         // With tax number 1234567890, "120 @V" gives "120 1234567890"; with a
                         // blank one the account's own code takes that level. The name is Unvan in
                         // both cases.
                         if (ad == u"V") return {VergiNo.trimmed().isEmpty() ? Kod : VergiNo, Unvan};
                         return {};
                     });
}

THesapPlaniKodTanimi GiderHesapKoduSablonuCoz(const QString& GrupKodu, const QString& GrupAdi,
                                              const QString& Kod, const QString& Adi, double KdvOrani,
                                              const QString& Sablon, const QString& VarsayilanSablon) {
    return SablonCoz(Sablon, VarsayilanSablon,
                     [&](const QString& ad, THesapPlaniKodTanimi&) -> TYerTutucuSonucu {
                         if (ad == u"G") return GrupDegeri(GrupKodu, GrupAdi);
                         if (ad == u"K") return {Kod, Adi};
                         // The single rate answers @KA only. @KS is unknown here, so "600 @KS"
                         // would shrink to "600".
                         if (ad == u"KA") return OranDegeri(KdvOrani);
                         return {};
                     });
}

void KartBaglantiKodlariniSil(fb::Database& Db, TBaglantiKarti Kart) {
    // Indexed by Kart, so the rows must keep the order of TBaglantiKarti. The second column is
    // split at a comma and one blank, and every list has to be written that way.
    static const char* const tablolar[][2] = {
        {"CARI", "MUHASEBE_KODU"},
        {"BANKALAR", "MUHASEBE_KODU, MUHASEBE_VERCEK"},
        {"STOK",
         "MUHASEBE_KODU, MUHASEBE_ALIS_KDV, MUHASEBE_ALIS_IADE, MUHASEBE_ALIS_ISK, MUHASEBE_KODU_SATIS, "
         "MUHASEBE_SATIS_KDV, MUHASEBE_KODU_YDSATIS, MUHASEBE_KODU_YZKSATIS, MUHASEBE_KODU_SATIS_IADE, "
         "MUHASEBE_SATIS_ISK, MUHASEBE_SMM, MUHASEBE_ALISTAN_IADELER, SATIS_IADE_KDV, MUHASEBE_OTV, "
         "MUHASEBE_STOPAJ, MUHASEBE_OZISLEM, MUHASEBE_TEVKIFAT, MUHASEBE_ITHALAT"},
        {"KASA", "MUHASEBE_KODU"},
    };
    // An enum can carry a number outside its enumerators; this keeps such a value from indexing
    // past the table.
    if (Kart < bkCari || Kart > bkKasa) return;
    QStringList atama;
    // For BANKALAR this builds "MUHASEBE_KODU = '', MUHASEBE_VERCEK = ''". The UPDATE has no
    // WHERE, so it reaches every card in the table.
    for (const QString& s : QString::fromLatin1(tablolar[Kart][1]).split(QStringLiteral(", ")))
        atama << s + QStringLiteral(" = ''");
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    Db.ExecuteImmediate(QStringLiteral("UPDATE %1 SET %2")
                            .arg(QLatin1String(tablolar[Kart][0]), atama.join(QStringLiteral(", "))),
                        &yazma.Tr);
    yazma.Onayla();
}

} // namespace HesapKoduSablonlari
