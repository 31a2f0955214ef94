/*
 * Composes ledger account codes from their parts, checks codes against permitted prefixes, and
 * explains or previews code templates. The help and the preview both choose their placeholders by
 * card kind, so a placeholder added to one needs adding to the other. Group use depends on a
 * numbered setting, read afresh for each code.
 */
#include "core/lib/KitaplikMuhasebeKodu.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/ProgramAyarlari.h"

#include <utility>
#include <vector>

namespace Kitaplik {

namespace {

constexpr int EnUzunKod = 20;

// An empty part adds nothing, not even its blank, so omitted levels leave no gap in the code.
void KisimEkle(QString& Kod, const QString& Kisim) {
    if (Kisim.isEmpty()) return;
    Kod += u' ';
    Kod += Kisim.trimmed();
}

// Replaces the placeholder where it stands as a whole: "@K" in "@KA" is another placeholder
// (one the card kind may not know), not "@K" followed by an A.
void YerTutucuDegistir(QString& Metin, const QString& Yer, const QString& Okunur) {
    qsizetype i = 0;
    while ((i = Metin.indexOf(Yer, i)) >= 0) {
        const qsizetype son = i + Yer.size();
        // In "@KA @K" the search for "@K" passes over the first, because a letter follows, and
        // replaces the second. A digit, blank or end of text after the placeholder counts as its
        // end.
        if (son < Metin.size() && Metin[son].isLetter()) {
            i = son;
            continue;
        }
        Metin.replace(i, Yer.size(), Okunur);
        // Continues behind the inserted text, so the replacement is never searched itself.
        i += Okunur.size();
    }
}

} // namespace

// Joins the parts with single blanks: "120", "01" and "00001" give "120 01 00001". The group takes
// part only when setting 115 is on.
QString MuhasebeKoduOlustur(const QString& AnaHesap, const QString& GrupKodu, const QString& KayitKodu,
                            const QString& Kisim4, const QString& Kisim5, const QString& Kisim6) {
    Variant grupKoduKullan;
    ProgramAyarlari::AyarDegeriOku(115, grupKoduKullan);
    const QString grup = Donusumler::VarMantiksal(grupKoduKullan) ? GrupKodu : QString();

    QString kod = AnaHesap.trimmed();
    for (const QString* kisim : {&grup, &KayitKodu, &Kisim4, &Kisim5, &Kisim6})
        KisimEkle(kod, *kisim);
    if (kod.size() <= EnUzunKod) return kod;

    // Too long for the ledger: the main levels only (may still be longer than 20).
    kod = AnaHesap.trimmed();
    // Parts 4 to 6 are dropped and the group is cut to five characters: "120 TOPTAN01 0000012345"
    // has 23 and becomes "120 TOPTA 0000012345" with 20. The record code is never cut, since
    // shortening it could make two records share an account.
    if (!grup.isEmpty()) KisimEkle(kod, grup.left(5));
    KisimEkle(kod, KayitKodu);
    return kod;
}

bool HesapKoduUygunMu(const QString& Kod, const THesapPlaniHesaplari& Hesaplar) {
    if (Oturum().Kullanici.GirisYapildi) return true;
    // An empty list restricts nothing. Otherwise one matching prefix is enough, and it is compared
    // as plain text: "120" admits "120 01" and "1201" alike.
    if (Hesaplar.isEmpty()) return true;
    for (const QString& onek : Hesaplar)
        if (Kod.startsWith(onek, Qt::CaseSensitive)) return true;
    return false;
}

// Returns the help as lines joined by line feeds, with a tab between placeholder and meaning, then
// a sample template and the code it yields. An unknown kind gives an empty text.
QString MuhasebeKoduSablonYardimi(int Tur) {
    QStringList satirlar;
    switch (Tur) {
    case mstStokKarti:
        satirlar = {"@K\t= Stok Kodu",
                    "@G\t= Grup Kodu",
                    "@KS\t= Hesaplanan KDV Oranı",
                    "@KA\t= İndirilecek KDV Oranı",
                    "@IS\t= İstisna Kodu",
                    "",
                    "Örnek",
                    "600 @KS @G @K",
                    "600 18 01 00001"};
        break;
    case mstCariHesap:
        satirlar = {"@K\t= Kod", "@G\t= Grup",    "@V\t= Vergi/TC Kimlik No.", "", "Örnek",
                    "120 @V",    "120 1234567890"};
        break;
    case mstMusteriCekSenet:
    case mstKendiCekSenet:
        satirlar = {"@B\t= Banka Kodu",
                    "@V\t= Vade (Yıl / Ay kırılımlı)",
                    "",
                    "Örnek",
                    "101 @V",
                    "101 2016 01",
                    "",
                    "103 @B @V",
                    "103 01 2016 01"};
        break;
    case mstGiderHesabi:
        satirlar = {"@G\t= Grup Kodu", "@K\t= Gider Kodu", "@KA\t= İndirilecek KDV Oranı", "", "Örnek",
                    "@K @KA",          "760 01 04 18"};
        break;
    case mstGelirHesabi:
        satirlar = {"@G\t= Grup Kodu", "@K\t= Gelir Kodu", "@KS\t= Hesaplanan KDV Oranı", "", "Örnek",
                    "@K @KA",          "649 01 01 18"};
        break;
    case mstKasa:
        satirlar = {"@K\t= Kasa Kodu", "@G\t= Grup Kodu", "@P\t= Para Birimi (TRY/EUR vb..)", "", "Örnek",
                    "100 @K @P",       "100 00 TRY"};
        break;
    case mstBankaHesabi:
        satirlar = {"@K\t= Banka Kodu",
                    "@G\t= Grup Kodu",
                    "@S\t= Şube",
                    "@P\t= Para Birimi (TRY/EUR vb..)",
                    "",
                    "Örnek",
                    "102 @K @P",
                    "102 01 TRY"};
        break;
    case mstBelgeVergileri:
        satirlar = {"@G\t= Grup Kodu  (Stok, Gider, Gelir vb.. Grubu)",
                    "@KS\t= Hesaplanan KDV Oranı",
                    "@KA\t= İndirilecek KDV Oranı",
                    "@IS\t= İstisna Kodu (Belgeye ait istisna kodu)",
                    "",
                    "Örnek",
                    "391 @G @KS",
                    "391 01 18"};
        break;
    default:
        return QString();
    }
    return satirlar.join(u'\n');
}

// Puts readable names in place of the placeholders: for a stock card "600 @KS @G @K" becomes "600
// [KDV] [Grup] [Kod]". Placeholders the kind does not list stay as typed, and an unknown kind
// returns the template unchanged.
QString MuhasebeKoduSablonCevir(const QString& Sablon, int Tur) {
    using Degisim = std::pair<const char*, const char*>;
    // "@V" has two entries because it means the tax number on a customer account but the due date
    // on a cheque or note.
    static const Degisim KS{"@KS", "[KDV]"}, KA{"@KA", "[KDV]"}, IS{"@IS", "[İstisna]"}, K{"@K", "[Kod]"},
        G{"@G", "[Grup]"}, B{"@B", "[Banka]"}, P{"@P", "[Para Birimi]"}, S{"@S", "[Şube]"},
        VCari{"@V", "[Vergi/TC No]"}, VVade{"@V", "[Vade]"};
    // Longer placeholders first, so that "@KS" is not read as "@K".
    std::vector<Degisim> sira;
    switch (Tur) {
    case mstStokKarti:
        sira = {KS, KA, IS, K, G};
        break;
    case mstCariHesap:
        sira = {K, G, VCari};
        break;
    case mstMusteriCekSenet:
    case mstKendiCekSenet:
        sira = {VVade, B};
        break;
    case mstGiderHesabi:
        sira = {KA, K, G};
        break;
    case mstGelirHesabi:
        sira = {KS, K, G};
        break;
    case mstKasa:
        sira = {K, G, P};
        break;
    case mstBankaHesabi:
        sira = {K, G, S, P};
        break;
    case mstBelgeVergileri:
        sira = {KS, KA, IS, G};
        break;
    default:
        return Sablon;
    }
    QString sonuc = Sablon;
    // No replacement contains "@", so a later pass cannot match inside the result of an earlier
    // one. The names hold Turkish letters and must be read as UTF-8.
    for (const auto& [yer, okunur] : sira)
        YerTutucuDegistir(sonuc, QString::fromUtf8(yer), QString::fromUtf8(okunur));
    return sonuc;
}

} // namespace Kitaplik
