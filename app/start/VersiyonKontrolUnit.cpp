/*
 * Keeps the program's version history in a list whose last row is the running version, and reads
 * the release notes from the web server. VersiyonEkle has to have filled the list before the
 * version functions are called; with an empty list they give 0. SonDegisiklikleriOku downloads the
 * page, and SonDegisiklikleriAyristir keeps the entries that are not older than the running
 * version. VersiyonGecmisiniVer hands these functions to VersiyonBilgileri as callbacks.
 */
#include "app/start/VersiyonKontrolUnit.h"

#include "modules/tools/VersiyonBilgileri.h"
#include "platform/net/HttpClient.h"

#include <QDate>

namespace VersiyonKontrolUnit {

// Has to be set before SonDegisiklikleriOku, which throws while it is blank.
QString WebSunucusu;
QString WebSitesi;
QString EPostaAdresi;

TVersiyonListesi& VersiyonListesi() {
    static TVersiyonListesi liste;
    return liste;
}

TSonDegisiklikListesi& SonDegisiklikListesi() {
    static TSonDegisiklikListesi liste;
    return liste;
}

// Appends at the end, so versions have to be added from oldest to newest: the last call decides
// what the program reports as its own version.
void VersiyonEkle(uint16_t Major, int16_t Minor, uint16_t Low, uint16_t Build, bool GuncellemeGerekli,
                  uint32_t Veritabani, TDateTime Tarih) {
    TVersiyonBilgisi& v = VersiyonListesi().Add();
    v.Major = Major;
    v.Minor = Minor;
    v.Low = Low;
    v.Build = Build;
    v.GuncellemeGerekli = GuncellemeGerekli;
    v.Veritabani = Veritabani;
    v.Tarih = Tarih;
}

namespace {

// Null while the list is empty; the functions below turn that into 0.
const TVersiyonBilgisi* SonSatir() {
    const TVersiyonListesi& l = VersiyonListesi();
    return l.Count() ? &l.GetItem(l.Count() - 1) : nullptr;
}

// Lower case of the ASCII letters only, so that every position is the same in both texts.
QString AsciiKucuk(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return r;
}

} // namespace

uint16_t VersiyonMajor() {
    const TVersiyonBilgisi* s = SonSatir();
    return s ? s->Major : 0;
}

uint16_t VersiyonLow() {
    const TVersiyonBilgisi* s = SonSatir();
    return s ? s->Low : 0;
}

uint16_t VersiyonBuild() {
    const TVersiyonBilgisi* s = SonSatir();
    return s ? s->Build : 0;
}

int VeritabaniVersiyonu() {
    const TVersiyonBilgisi* s = SonSatir();
    return s ? int(s->Veritabani) : 0;
}

// Minor is not part of the text: Major 3, Low 1 and Build 250 give "3.1.250".
QString ProgramVersiyonu() {
    return QStringLiteral("%1.%2.%3").arg(VersiyonMajor()).arg(VersiyonLow()).arg(VersiyonBuild());
}

// Pads the parts to 3, 3, 5 and 5 digits and joins them, so versions compare as whole numbers. 3,
// 1, 0, 250 becomes 0030010000000250, that is 30010000000250. The order holds while each part fits
// its width; the 16 digits then fit in 64 bits.
int64_t VersiyonKarsilastirmaSayisi(int a, int b, int c, int d) {
    const QString metin = QStringLiteral("%1%2%3%4")
                              .arg(a, 3, 10, QChar(u'0'))
                              .arg(b, 3, 10, QChar(u'0'))
                              .arg(c, 5, 10, QChar(u'0'))
                              .arg(d, 5, 10, QChar(u'0'));
    return metin.toLongLong();
}

// Reads Major.Low.Build and puts 0 in the third place, as the caller does for the running version.
// Parts that are absent or not numbers count as 0, so "3.1" is the same as "3.1.0".
int64_t VersiyonMetnindenSayi(const QString& Metin) {
    const QStringList p = Metin.split(u'.', Qt::SkipEmptyParts);
    auto parca = [&](int i) { return i < p.size() ? p.at(i).toInt() : 0; };
    return VersiyonKarsilastirmaSayisi(parca(0), parca(1), 0, parca(2));
}

TDateTime TarihOlustur(int Gun, int Ay, int Yil) {
    return TDateTime::fromQDate(QDate(Yil, Ay, Gun));
}

// Expects day.month.year and ignores spaces around each part; with fewer than three parts the
// result is an empty TDateTime.
TDateTime NoktaliTarihOku(const QString& Metin) {
    const QStringList p = Metin.split(u'.', Qt::SkipEmptyParts);
    if (p.size() < 3) return TDateTime();
    return TarihOlustur(p.at(0).trimmed().toInt(), p.at(1).trimmed().toInt(), p.at(2).trimmed().toInt());
}

// Adds to Liste without clearing it. Marks are searched in the lower-case copy L and the text is
// cut from P at the same positions, so the notes keep their capitals.
void SonDegisiklikleriAyristir(const QString& P, TSonDegisiklikListesi& Liste) {
    static const QString isaret = QStringLiteral("versiyon.");
    static const QString satirBasi = QStringLiteral("<satir>");
    const QString L = AsciiKucuk(P);
    const int64_t calisan = VersiyonKarsilastirmaSayisi(VersiyonMajor(), VersiyonLow(), 0, VersiyonBuild());

    // Positions just after each mark, where the version number starts.
    QList<qsizetype> girisler;
    for (qsizetype i = L.indexOf(isaret); i >= 0; i = L.indexOf(isaret, i + 1))
        girisler << i + isaret.size();

    for (int g = 0; g < girisler.size(); ++g) {
        const qsizetype bas = girisler.at(g);
        // Everything of an entry lies before the next entry's mark.
        const qsizetype son = g + 1 < girisler.size() ? girisler.at(g + 1) - isaret.size() : L.size();
        QString versiyon;
        // Takes digits and dots, at most 31 characters, and stops at the first other one: "3.1.250
        // (" gives "3.1.250".
        for (qsizetype i = bas; i < L.size() && i < bas + 31; ++i) {
            const QChar c = P.at(i);
            if (!(c.isDigit() || c == u'.')) break;
            versiyon += c;
        }
        QString tarih;
        const qsizetype ac = L.indexOf(u'(', bas);
        // Both brackets have to lie within this entry, or an entry without a date would take the
        // date of the next one.
        if (ac >= 0 && ac < son) {
            const qsizetype kapa = L.indexOf(u')', ac + 1);
            if (kapa >= 0 && kapa < son) tarih = P.mid(ac + 1, kapa - ac - 1);
        }
        // Stops at the first older entry, which relies on the page listing the newest first. The
        // running version itself is still taken, as the comparison is strict.
        if (calisan > VersiyonMetnindenSayi(versiyon)) break;

        TSonDegisiklikBilgisi& b = Liste.Add();
        b.Versiyon = versiyon;
        b.VersiyonTarihi = NoktaliTarihOku(tarih);
        for (qsizetype i = L.indexOf(satirBasi, bas); i >= 0 && i < son; i = L.indexOf(satirBasi, i + 1)) {
            const qsizetype metinBas = i + satirBasi.size();
            // A note ends at the first closing tag of whatever kind.
            const qsizetype metinSon = L.indexOf(QStringLiteral("</"), metinBas);
            if (metinSon < 0) continue;
            b.Satirlar
                << P.mid(metinBas, metinSon - metinBas).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        }
    }
}

void SonDegisiklikleriOku() {
    TSonDegisiklikListesi& liste = SonDegisiklikListesi();
    // Cleared before the steps that can throw, so after a failure the list is empty and does not
    // hold old notes.
    liste.Clear();
    if (WebSunucusu.trimmed().isEmpty())
        throw net::HttpError(net::HttpFailure::BadAddress,
                             QStringLiteral("Web sunucusunun adresi ayarlanmamış."));
    net::HttpRequest istek;
    QString adres = WebSunucusu.trimmed();
    // Trailing slashes go, since the path added below starts with one.
    while (adres.endsWith(u'/'))
        adres.chop(1);
    istek.Url = (adres + QStringLiteral("/destek/guncellemeler/kavlor3.html")).toUtf8();
    istek.Headers << "User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0";
    istek.TimeoutMs = 30000;
    // 4 MiB, which is 4194304 bytes.
    istek.MaxReplyBytes = 4 * 1024 * 1024;
    const net::HttpReply cevap = net::Send(istek);
    if (cevap.Status != 200)
        throw net::HttpError(net::HttpFailure::Other,
                             QStringLiteral("Sürüm notları okunamadı (HTTP %1).").arg(cevap.Status));
    SonDegisiklikleriAyristir(QString::fromUtf8(cevap.Body), liste);
}

// The callbacks read the lists and the addresses when they are called, so values set after this
// registration are still seen.
void VersiyonGecmisiniVer() {
    VersiyonBilgileri::VersiyonGecmisiAyarla({.ProgramVersiyonu = [] { return ProgramVersiyonu(); },
                                              .SonDegisiklikler =
                                                  [] {
                                                      QList<VersiyonBilgileri::TSurumNotu> r;
                                                      const TSonDegisiklikListesi& l = SonDegisiklikListesi();
                                                      for (int i = 0; i < l.Count(); ++i)
                                                          r.push_back({l.GetItem(i).Versiyon,
                                                                       l.GetItem(i).VersiyonTarihi.toQDate(),
                                                                       l.GetItem(i).Satirlar});
                                                      return r;
                                                  },
                                              .SonDegisiklikleriOku = [] { SonDegisiklikleriOku(); },
                                              .WebSitesi = [] { return WebSitesi; },
                                              .EPostaAdresi = [] { return EPostaAdresi; }});
}

} // namespace VersiyonKontrolUnit
