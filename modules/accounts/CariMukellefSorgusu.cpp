/*
 * Fills an account card from two outside lookups: the taxpayer's identity and address, and the
 * intermediary's title and URN. For the first, MukellefSorgula reads the stored settings, hands
 * them to the service for one query and copies the answer onto the card. AraciKurumSorgula stands
 * apart and gets its answer from a function the caller passes in. Both write to the card only
 * after a successful answer, so a failed lookup leaves it as it was.
 */
#include "modules/accounts/CariMukellefSorgusu.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikGizliDeger.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/accounts/CariHesapKarti.h"

namespace CariMukellefSorgusu {

// Joins the parts into one text and wraps it at word ends. "Yeni Mah.", "Gül Sk.", "12" and "3" at
// width 15 give "Yeni Mah. Gül" and "Sk. NO:12/3". Genislik must be at least 1, or the cutting
// loop below would never shorten the word.
QStringList AdresNormallestir(const QString& Mahalle, const QString& Cadde, const QString& KapiNo,
                              const QString& DaireNo, int Genislik) {
    QStringList parcalar;
    for (const QString& p : {Mahalle.trimmed(), Cadde.trimmed()})
        if (!p.isEmpty()) parcalar << p;
    QString no = KapiNo.trimmed();
    if (!DaireNo.trimmed().isEmpty()) no += u'/' + DaireNo.trimmed();
    if (!no.isEmpty()) parcalar << QStringLiteral("NO:") + no;
    QStringList satirlar;
    QString satir;
    for (QString kelime : parcalar.join(u' ').split(u' ', Qt::SkipEmptyParts)) {
        // A word wider than the line is cut into full pieces, and its rest starts the next line:
        // at width 5, twelve letters become 5, 5 and 2.
        while (kelime.size() > Genislik) {
            // The line begun so far goes out first to keep the word order. The comma puts both
            // actions under the if.
            if (!satir.isEmpty()) satirlar << satir, satir.clear();
            satirlar << kelime.left(Genislik);
            kelime = kelime.mid(Genislik);
        }
        if (satir.isEmpty())
            satir = kelime;
        else if (satir.size() + 1 + kelime.size() <= Genislik)
            satir += u' ' + kelime;
        else
            satirlar << satir, satir = kelime;
    }
    if (!satir.isEmpty()) satirlar << satir;
    // Text beyond the fifth line is dropped.
    while (satirlar.size() > 5)
        satirlar.removeLast();
    return satirlar;
}

bool MukellefBilgileriniDoldur(const ENoterServisleri::TTCKimlikBilgisi& B, const QString& No,
                               CariHesapKarti::TCariKarti& Kart) {
    if (!B.Basarili) return false;
    QStringList ad;
    for (const QString& p : {B.Unvani.trimmed(), B.Adi.trimmed(), B.Soyadi.trimmed()})
        ad << p;
    // The outer trim removes the blanks that empty parts leave at either end, as when a person has
    // no title or a company has no first and last name.
    const QString isim = ad.join(u' ').trimmed();
    // A name of 70 characters puts 50 here and 20 in ADI_SOYADI; anything past 100 is lost. A
    // shorter name writes an empty ADI_SOYADI over the old one.
    Kart.Yaz(QStringLiteral("UNVANI"), isim.left(50));
    Kart.Yaz(QStringLiteral("ADI_SOYADI"), isim.mid(50, 50));
    const ENoterServisleri::TKimlikAdres& is = B.IsAdresi;
    const QStringList satirlar = AdresNormallestir(is.MahalleSemt, is.CaddeSokak, is.KapiNo, is.DaireNo, 50);
    // value() gives an empty text when there is no such line, where an index would be out of
    // range. A one-line address therefore clears ADRES2.
    Kart.Yaz(QStringLiteral("ADRES1"), satirlar.value(0));
    Kart.Yaz(QStringLiteral("ADRES2"), satirlar.value(1));
    Kart.Yaz(QStringLiteral("ADRES_ILILCE"), is.Ilce + QStringLiteral(" / ") + is.Il);
    Kart.Yaz(QStringLiteral("ULKE"), is.Ulke);
    Kart.Yaz(QStringLiteral("VERGI_DAIRESI"), B.VergiDairesiAdi);
    Kart.Yaz(QStringLiteral("VERGI_NO_TCNO"), No);
    Kart.Yaz(QStringLiteral("KIMLIK_ADI"), B.Adi);
    Kart.Yaz(QStringLiteral("KIMLIK_SOYADI"), B.Soyadi);
    Kart.Yaz(QStringLiteral("KIMLIK_BABA"), B.BabaAdi);
    Kart.Yaz(QStringLiteral("IKAMETGAH"), B.IkametgahAdresi.TamAdres);
    return true;
}

// The password is returned in its protected form and is opened only in MukellefBilgisiSorgula.
// Without a settings source the result holds the identity number alone.
TKorunanENoterAyarlari ENoterAyarlariniOku() {
    TKorunanENoterAyarlari a;
    Variant kimlik;
    AyarDegeriOku(109, kimlik);
    a.ENoterKimlikNo = kimlik.isNullOrEmpty() ? QString() : kimlik.toString();
    ProgramAyarlari::TAyarKaynagi* kaynak = ProgramAyarlari::AyarKaynagi();
    if (!kaynak) return a;
    if (!kaynak->Acik()) kaynak->Ac();
    const QString alan = QStringLiteral("ENOTERSIFRE");
    const Variant saklanan = kaynak->AlanDegeri(alan);
    bool degisti = false;
    a.KorunanSifre =
        Kitaplik::GizliDegerKoru(saklanan.isNullOrEmpty() ? QString() : saklanan.toString(), degisti);
    // Writes back only when the call above reported a change, passing the value read along with
    // the new one.
    if (degisti) kaynak->AlanDegeriYaz(alan, saklanan, Variant(a.KorunanSifre));
    return a;
}

bool MukellefBilgisiSorgula(ENoterServisleri::TENoter& Servis, const TKorunanENoterAyarlari& Ayarlar,
                            const QString& No, ENoterServisleri::TTCKimlikBilgisi& Bilgi) {
    // Opened for this call only; the service forgets it whatever happens.
    struct TUnut {
        ENoterServisleri::TENoter& S;
        // The guard is created before the settings are handed over, so they are replaced by empty
        // ones even if opening the password or the query throws. It runs after the return value is
        // computed.
        ~TUnut() { S.AyarlariAl({}); }
    } unut{Servis};
    Servis.AyarlariAl({Ayarlar.ENoterKimlikNo, Kitaplik::GizliDegerAc(Ayarlar.KorunanSifre)});
    return Servis.MukellefBilgisiSorgula(No, Bilgi);
}

bool MukellefSorgula(ENoterServisleri::TENoter& Servis, const QString& No, CariHesapKarti::TCariKarti& Kart) {
    ENoterServisleri::TTCKimlikBilgisi bilgi;
    if (!MukellefBilgisiSorgula(Servis, ENoterAyarlariniOku(), No, bilgi)) return false;
    return MukellefBilgileriniDoldur(bilgi, No, Kart);
}

// An empty result means the query itself worked, also when the answer is negative and the card
// stays unchanged; otherwise the text is the message to show.
QString AraciKurumSorgula(const QString& Vkn, const TMukellefSorgusu& Sorgula,
                          CariHesapKarti::TCariKarti& Kart) {
    const QString no = Vkn.trimmed();
    // The length is checked after trimming and before the query: nine digits with blanks around
    // them are refused without a call.
    if (no.size() < 10) return KisaVknMesaji;
    const EntegratorBaglantisi::TBasitSonuc s = Sorgula(no);
    if (!s.Basarili) return SorgulanamadiMesaji;
    if (Donusumler::VarMantiksal(s.Sonuc)) {
        Kart.Yaz(QStringLiteral("ARACI_KURUM_UNVANI"), s.Unvan.left(80));
        Kart.Yaz(QStringLiteral("ARACI_ADRES_URN"), s.GelenPostaKutusuYolcuBeraberiURN.left(60));
    }
    return QString();
}

} // namespace CariMukellefSorgusu
