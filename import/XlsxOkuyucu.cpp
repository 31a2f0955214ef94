/*
 * Reads the first sheet of a spreadsheet file, a zip package of XML parts, into a sparse table of
 * cells. IlkSayfayiOku opens a TPaket, tells the two package layouts apart by their part names,
 * and in the workbook layout follows relations to the sheet. Shared texts and style data are
 * gathered first, since cells refer to both by index. Small parts are loaded as trees; large ones
 * pass through TOkuyucu handlers, which note a failure in Hata instead of throwing, and the caller
 * must test it after the read. Part sizes, rows, columns and cells are limited.
 */
#include "import/XlsxOkuyucu.h"

#include "platform/types/DateTime.h"
#include "platform/xml/XmlReader.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>
#include <zip.h>

namespace XlsxOkuyucu {

namespace {

struct ZipKapat {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipKapat>;

struct ZipDosyaKapat {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Raises for the plain functions and TPaket. Inside the TOkuyucu classes the same name is the
// failure text, and Dur is used instead.
[[noreturn]] void Hata(const QString& Metin) {
    throw EXlsxHatali(Metin);
}

// The package and what has been unpacked from it so far.
class TPaket {
public:
    // fAd keeps only the file name, for messages. Once the constructor succeeds fZip is not null,
    // which the other methods rely on.
    TPaket(const QString& DosyaAdi) : fAd(QFileInfo(DosyaAdi).fileName()) {
        int kod = 0;
        fZip.reset(zip_open(QFile::encodeName(DosyaAdi).constData(), ZIP_RDONLY, &kod));
        if (!fZip) Hata(QStringLiteral("%1 bir Excel çalışma kitabı değil ya da okunamıyor.").arg(fAd));
    }

    // Part names are matched without regard to case here and in Oku, so a name found by one is
    // found by the other.
    bool Var(const QString& Parca) const {
        return zip_name_locate(fZip.get(), Parca.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
    }

    // The bytes of a part; its size is checked against the limit before and while it unpacks,
    // since the size the package states may lie.
    QByteArray Oku(const QString& Parca, qint64 Sinir = EnFazlaParcaBoyutu) {
        const zip_int64_t no = zip_name_locate(fZip.get(), Parca.toUtf8().constData(), ZIP_FL_NOCASE);
        if (no < 0)
            Hata(QStringLiteral("%1 içinde \"%2\" bölümü yok; dosya eksik ya da bozuk.").arg(fAd, Parca));
        zip_stat_t st;
        zip_stat_init(&st);
        // The stated size is only a quick refusal; a part that states none goes on to the counted
        // loop.
        if (zip_stat_index(fZip.get(), zip_uint64_t(no), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
            st.size > zip_uint64_t(Sinir))
            BoyutHatasi(Parca, Sinir);
        std::unique_ptr<zip_file_t, ZipDosyaKapat> f(zip_fopen_index(fZip.get(), zip_uint64_t(no), 0));
        if (!f)
            Hata(
                QStringLiteral("%1 içindeki \"%2\" bölümü açılamadı (şifreli ya da bozuk).").arg(fAd, Parca));
        QByteArray out;
        char tampon[65536];
        for (;;) {
            const zip_int64_t n = zip_fread(f.get(), tampon, sizeof tampon);
            if (n < 0)
                Hata(QStringLiteral("%1 içindeki \"%2\" bölümü okunamadı; dosya bozuk.").arg(fAd, Parca));
            if (n == 0) break;
            // Both limits are tested before the append, so out never grows past Sinir. fToplam
            // covers the parts read earlier, and a part read twice counts twice.
            if (out.size() + n > Sinir) BoyutHatasi(Parca, Sinir);
            if (fToplam + out.size() + n > EnFazlaToplamBoyut) BoyutHatasi(Parca, EnFazlaToplamBoyut, true);
            out.append(tampon, qsizetype(n));
        }
        fToplam += out.size();
        return out;
    }

    // A small part as a tree.
    xml::DocPtr Belge(const QString& Parca) {
        // A tree takes far more memory than its text, so these parts have a limit of their own.
        const QByteArray metin = Oku(Parca, EnFazlaAgacBoyutu);
        try {
            return xml::ReadDocument(metin);
        } catch (const xml::XmlError& e) {
            Hata(QStringLiteral("%1 içindeki \"%2\" bölümü okunamadı: %3").arg(fAd, Parca, e.message()));
        }
    }

    // A large part read as its text goes, without a tree.
    void Olaylar(const QString& Parca, xml::EventHandler& Isleyici) {
        // Size and XML errors raise here; what the handler itself objects to stays in its Hata
        // field for the caller to test.
        const QByteArray metin = Oku(Parca);
        try {
            xml::ReadEvents(metin, Isleyici);
        } catch (const xml::XmlError& e) {
            Hata(QStringLiteral("%1 içindeki \"%2\" bölümü okunamadı: %3").arg(fAd, Parca, e.message()));
        }
    }

    const QString& Ad() const { return fAd; }

private:
    [[noreturn]] void BoyutHatasi(const QString& Parca, qint64 Sinir, bool Toplam = false) const {
        if (Toplam)
            Hata(QStringLiteral("%1 açıldığında çok büyük (bölümleri en çok %2 MB); dosya okunmadı.")
                     .arg(fAd)
                     .arg(Sinir / (1024 * 1024)));
        Hata(QStringLiteral("%1 içindeki \"%2\" bölümü açıldığında çok büyük (en çok %3 MB); dosya okunmadı.")
                 .arg(fAd, Parca)
                 .arg(Sinir / (1024 * 1024)));
    }
    QString fAd;
    ZipPtr fZip;
    qint64 fToplam = 0;
};

// Element and attribute names are matched without their namespace: the transitional and the
// strict forms of the format use different ones for the same parts.
bool Ad(const xmlNode* n, const char* Yerel) {
    return n && n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST Yerel) == 0;
}

// A missing attribute and an empty one both give an empty text. n must not be null.
QString Ozellik(const xmlNode* n, const char* Yerel) {
    for (const xmlAttr* a = n->properties; a; a = a->next)
        if (xmlStrcmp(a->name, BAD_CAST Yerel) == 0) {
            xmlChar* d = xmlNodeListGetString(n->doc, a->children, 1);
            const QString s = QString::fromUtf8(reinterpret_cast<const char*>(d));
            xmlFree(d);
            return s;
        }
    return {};
}

// Accepts null, so calls can be nested without testing each step; looks at direct children only.
const xmlNode* Cocuk(const xmlNode* n, const char* Yerel) {
    for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (Ad(c, Yerel)) return c;
    return nullptr;
}

// A part name that a relation points at, resolved against the folder of the part that holds
// the relation; a target leaving the package is refused.
QString ParcaYolu(const QString& Klasor, const QString& Hedef, const QString& DosyaAdi) {
    // From folder xl, "worksheets/sheet1.xml" gives xl/worksheets/sheet1.xml and "../a.xml" gives
    // a.xml; "/xl/b.xml" starts at the package root and ignores the folder.
    QStringList parcalar;
    if (!Hedef.startsWith(u'/')) parcalar = Klasor.split(u'/', Qt::SkipEmptyParts);
    for (const QString& p : Hedef.split(u'/', Qt::SkipEmptyParts)) {
        if (p == u".") continue;
        if (p == u"..") {
            if (parcalar.isEmpty())
                Hata(QStringLiteral("%1 paketin dışını gösteriyor; dosya bozuk.").arg(DosyaAdi));
            parcalar.removeLast();
            continue;
        }
        parcalar << p;
    }
    if (parcalar.isEmpty()) Hata(QStringLiteral("%1 içinde çalışma sayfası bulunamadı.").arg(DosyaAdi));
    return parcalar.join(u'/');
}

// Relation id → target of a relations part; also the first target of a type.
struct TIliskiler {
    QList<std::tuple<QString, QString, QString>> Liste; // id, type, target
    QString Hedef(const QString& Id) const {
        for (const auto& [id, tip, hedef] : Liste)
            if (id == Id) return hedef;
        return {};
    }
    // The type is matched by its ending because the two forms of the format begin it differently;
    // the first match in file order wins.
    QString TipHedefi(const char* TipSonu) const {
        for (const auto& [id, tip, hedef] : Liste)
            if (tip.endsWith(QLatin1String(TipSonu))) return hedef;
        return {};
    }
};

TIliskiler IliskileriOku(TPaket& Paket, const QString& Parca) {
    TIliskiler r;
    // A missing relations part is no error: the list stays empty and each lookup in it gives an
    // empty text.
    if (!Paket.Var(Parca)) return r;
    xml::DocPtr d = Paket.Belge(Parca);
    for (const xmlNode* c = xmlDocGetRootElement(d.get())->children; c; c = c->next)
        if (Ad(c, "Relationship"))
            r.Liste.append({Ozellik(c, "Id"), Ozellik(c, "Type"), Ozellik(c, "Target")});
    return r;
}

// "B12" → row 12, column 2; false when it is no cell reference.
bool HucreAdresi(const QString& Ref, int& Satir, int& Sutun) {
    // Letters work as digits of base 26 with A as 1: AB gives 1 * 26 + 2 = 28. The limits are
    // tested at every step, so neither number can overflow on a long reference.
    int i = 0;
    qint64 sutun = 0, satir = 0;
    while (i < Ref.size() && Ref[i].isLetter() && Ref[i].unicode() < 128) {
        sutun = sutun * 26 + (Ref[i].toUpper().unicode() - u'A' + 1);
        if (sutun > EnFazlaSutun) return false;
        ++i;
    }
    const int harfler = i;
    while (i < Ref.size() && Ref[i].isDigit()) {
        satir = satir * 10 + (Ref[i].unicode() - u'0');
        if (satir > EnFazlaSatir) return false;
        ++i;
    }
    // Both parts have to be present with nothing after them, so "B", "12", "B0" and "B1x" fail.
    // The outputs are written only on success.
    if (harfler == 0 || i == harfler || i != Ref.size() || satir < 1) return false;
    Satir = int(satir);
    Sutun = int(sutun);
    return true;
}

QString BoyutMesaji(const QString& DosyaAdi, qint64 Sutun, qint64 Satir) {
    return QStringLiteral("%1 çok büyük: %2 sütun, %3 satır (en çok %4 sütun, %5 satır, %6 hücre okunur).")
        .arg(DosyaAdi)
        .arg(Sutun)
        .arg(Satir)
        .arg(EnFazlaSutun)
        .arg(EnFazlaSatir)
        .arg(EnFazlaHucre);
}

// The used range the sheet states of itself ("A1:D20"), refused when beyond the limits.
void BoyutuDenetle(const QString& Ref, const QString& DosyaAdi) {
    const QStringList uclar = Ref.split(u':');
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (uclar.isEmpty() || !HucreAdresi(uclar.first(), r1, c1)) {
        // A reference past the sheet's last row or column.
        if (!uclar.isEmpty() && !uclar.first().isEmpty())
            Hata(BoyutMesaji(DosyaAdi, EnFazlaSutun + 1, EnFazlaSatir + 1));
        return;
    }
    if (uclar.size() < 2) return;
    if (!HucreAdresi(uclar[1], r2, c2)) Hata(BoyutMesaji(DosyaAdi, EnFazlaSutun + 1, EnFazlaSatir + 1));
    // Both ends count, and their order does not matter: A1:D20 is 4 * 20 = 80 cells. 64-bit values
    // keep the product from overflowing.
    const qint64 sutun = qint64(std::abs(c2 - c1)) + 1, satir = qint64(std::abs(r2 - r1)) + 1;
    if (sutun * satir > EnFazlaHucre) Hata(BoyutMesaji(DosyaAdi, sutun, satir));
}

double SayiOku(const QString& Metin, const QString& DosyaAdi, const QString& Ref) {
    bool tamam = false;
    const double d = Metin.trimmed().toDouble(&tamam);
    if (!tamam || !std::isfinite(d))
        Hata(QStringLiteral("%1 içinde %2 hücresinin değeri sayı değil: \"%3\".")
                 .arg(DosyaAdi, Ref, Metin.left(40)));
    return d;
}

} // namespace

Variant TCalismaSayfasi::Hucre(int Satir, int Sutun) const {
    const auto it = fHucreler.find(Anahtar(Satir, Sutun));
    return it == fHucreler.end() ? Variant() : it->second;
}

void TCalismaSayfasi::HucreYaz(int Satir, int Sutun, const Variant& Deger) {
    fHucreler[Anahtar(Satir, Sutun)] = Deger;
    // The two counts are the highest row and column written, not the number of filled ones: a
    // single cell at row 9 makes nine rows.
    fSatirSayisi = std::max(fSatirSayisi, Satir);
    fSutunSayisi = std::max(fSutunSayisi, Sutun);
}

bool TarihBicimiMi(int BicimNo, const QString& BicimKodu) {
    if ((BicimNo >= 14 && BicimNo <= 22) || (BicimNo >= 27 && BicimNo <= 36) ||
        (BicimNo >= 45 && BicimNo <= 47) || (BicimNo >= 50 && BicimNo <= 58))
        return true;
    if (BicimKodu.isEmpty()) return false;
    // Quoted texts, escaped characters and bracketed colours or locales say nothing of dates;
    // [h], [m] and [s] (elapsed time) do. Only the first section (positive numbers) counts.
    bool tirnak = false;
    for (int i = 0; i < BicimKodu.size(); ++i) {
        const QChar c = BicimKodu[i];
        if (tirnak) {
            if (c == u'"') tirnak = false;
            continue;
        }
        if (c == u'"') {
            tirnak = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // The character after one of these is literal or sets a width or fill, so it is
            // skipped: _d does not make a date.
            ++i;
        } else if (c == u'[') {
            const int son = BicimKodu.indexOf(u']', i);
            if (son < 0) return false;
            const QString ic = BicimKodu.mid(i + 1, son - i - 1).toLower();
            // [hh] counts because it repeats one letter; [Red] and [magenta] do not, although the
            // latter starts with m.
            if (!ic.isEmpty() && (ic[0] == u'h' || ic[0] == u'm' || ic[0] == u's') &&
                ic.count(ic[0]) == ic.size())
                return true;
            i = son;
        } else if (c == u';') {
            return false;
        } else {
            const QChar k = c.toLower();
            // The first such letter settles it: dd.mm.yyyy returns at its first d, while General
            // and 0.00 reach the end and give false.
            if (k == u'd' || k == u'm' || k == u'y' || k == u'h' || k == u's') return true;
        }
    }
    return false;
}

// Accepts a number or letters: "3" and "C" both give 3, and "AA" gives 27. 0 means no usable
// column, which covers empty text, "C3", "0" and anything past EnFazlaSutun.
int SutunNumarasi(const QString& Sutun) {
    const QString s = Sutun.trimmed();
    if (s.isEmpty()) return 0;
    bool sayi = false;
    const int n = s.toInt(&sayi);
    if (sayi) return n >= 1 && n <= EnFazlaSutun ? n : 0;
    qint64 r = 0;
    for (QChar c : s) {
        if (c.unicode() >= 128 || !c.isLetter()) return 0;
        r = r * 26 + (c.toUpper().unicode() - u'A' + 1);
        if (r > EnFazlaSutun) return 0;
    }
    return int(r);
}

namespace {

// What the event readers below share: the names of the open elements, the text gathered for the
// element that wants it, and the first failure (a handler never throws: once one is found, the
// rest of the text is only passed over, and the failure is raised after the read).
class TOkuyucu : public xml::EventHandler {
public:
    // Empty means no failure, so Dur has to be given a non-empty text.
    QString Hata;

protected:
    // End events carry no name, so this stack is how a handler knows what is closing. Each
    // StartElement calls Ac first and each EndElement calls Kapat last, even after a failure, to
    // keep it in step with the document.
    std::vector<QByteArray> fAcik;
    bool fTopla = false;
    QByteArray fMetin;

    bool Durdu() const { return !Hata.isEmpty(); }
    void Dur(const QString& Metin) {
        if (Hata.isEmpty()) Hata = Metin;
    }
    // The name of the element Geri levels above the current one ("" above the root).
    QByteArrayView Ust(size_t Geri = 0) const {
        return Geri < fAcik.size() ? QByteArrayView(fAcik[fAcik.size() - 1 - Geri]) : QByteArrayView();
    }
    static QString Ozellik(const Attribute* a, int n, const char* Ad) {
        for (int i = 0; i < n; ++i)
            if (std::strcmp(a[i].Name, Ad) == 0) return QString::fromUtf8(a[i].Value());
        return {};
    }
    // A parser may deliver one text in several pieces, so they are appended and decoded only when
    // the element closes; a letter split between pieces survives.
    void Characters(const char* t, int n) override {
        if (fTopla && !Durdu()) fMetin.append(t, n);
    }
    void Ac(const char* Ad) { fAcik.emplace_back(Ad); }
    void Kapat() {
        if (!fAcik.empty()) fAcik.pop_back();
    }
};

// The shared texts: each <si>'s own <t>, or its runs' <t> joined; phonetic runs left out.
class TDizeOkuyucu final : public TOkuyucu {
public:
    TDizeOkuyucu(QStringList& Dizeler, const QString& Ad) : fDizeler(Dizeler), fAd(Ad) {}
    void StartElement(const char* Ad, const Attribute*, int) override {
        Ac(Ad);
        if (Durdu()) return;
        // Depth 2 means directly under the root. fMetin is cleared here and not at each t, which
        // is what joins the runs.
        if (Ust() == "si" && fAcik.size() == 2) {
            fMetin.clear();
            fSi = true;
        } else if (fSi && Ust() == "t" && (Ust(1) == "si" || (Ust(1) == "r" && Ust(2) == "si"))) {
            fTopla = true;
        }
    }
    void EndElement() override {
        if (!Durdu()) {
            // Stops gathering so that white space between runs is not added.
            if (Ust() == "t") fTopla = false;
            if (Ust() == "si" && fAcik.size() == 2) {
                fSi = false;
                // An empty si is added too: cells refer to texts by position, and skipping one
                // would shift all that follow.
                if (fDizeler.size() >= EnFazlaHucre)
                    Dur(BoyutMesaji(fAd, EnFazlaSutun + 1, EnFazlaSatir + 1));
                else
                    fDizeler << QString::fromUtf8(fMetin);
                fMetin.clear();
            }
        }
        Kapat();
    }

private:
    QStringList& fDizeler;
    QString fAd;
    bool fSi = false;
};

// The cells of a worksheet as its XML goes.
class TSayfaOkuyucu final : public TOkuyucu {
public:
    // Sayfa, Dizeler and TarihStili are held by reference and must outlive the read.
    TSayfaOkuyucu(TCalismaSayfasi& Sayfa, const QStringList& Dizeler, const std::vector<bool>& TarihStili,
                  bool Tarih1904, const QString& Ad)
        : fSayfa(Sayfa), fDizeler(Dizeler), fTarihStili(TarihStili), fTarih1904(Tarih1904), fAd(Ad) {}

    void StartElement(const char* Ad, const Attribute* a, int n) override {
        Ac(Ad);
        if (Durdu()) return;
        const QByteArrayView ad = Ust();
        if (ad == "dimension" && fAcik.size() == 2) {
            // BoyutuDenetle throws, but no exception may pass through the event reader, so it
            // becomes a recorded failure.
            try {
                BoyutuDenetle(Ozellik(a, n, "ref"), fAd);
            } catch (const EXlsxHatali& e) {
                Dur(e.message());
            }
        } else if (ad == "row" && Ust(1) == "sheetData") {
            fSatir = Ozellik(a, n, "r").toInt();
            // The row number is optional: a row without one follows the last.
            if (fSatir <= 0) fSatir = fSonSatir + 1;
            if (fSatir > EnFazlaSatir) return Dur(BoyutMesaji(fAd, fSayfa.SutunSayisi(), fSatir));
            fSonSatir = fSatir;
            fSonSutun = 0;
        } else if (ad == "c" && Ust(1) == "row") {
            fRef = Ozellik(a, n, "r");
            fTip = Ozellik(a, n, "t");
            fStil = Ozellik(a, n, "s").toInt();
            fR = fSatir;
            // A cell without a reference takes the column after the previous one, so after B3
            // comes C3. When there is a reference, it decides both row and column.
            fK = fSonSutun + 1;
            if (!fRef.isEmpty() && !HucreAdresi(fRef, fR, fK))
                return Dur(BoyutMesaji(fAd, EnFazlaSutun + 1, fSatir));
            if (fK > EnFazlaSutun) return Dur(BoyutMesaji(fAd, fK, fSatir));
            fSonSutun = fK;
            fHucre = true;
            fDegerVar = false;
            fSatirIci = false;
            fDeger.clear();
            fIcMetin.clear();
        } else if (fHucre && ad == "v" && Ust(1) == "c") {
            fDegerVar = true;
            fMetin.clear();
            fTopla = true;
        } else if (fHucre && ad == "is" && Ust(1) == "c") {
            fSatirIci = true;
        } else if (fHucre && ad == "t" && (Ust(1) == "is" || (Ust(1) == "r" && Ust(2) == "is"))) {
            // fIcMetin joins the runs, so fMetin starts afresh for each t.
            fMetin.clear();
            fTopla = true;
        }
    }

    void EndElement() override {
        if (!Durdu()) {
            const QByteArrayView ad = Ust();
            if (fHucre && ad == "v" && Ust(1) == "c") {
                fDeger = QString::fromUtf8(fMetin);
                fTopla = false;
            } else if (fHucre && ad == "t" && fTopla) {
                // fTopla is on only for a t that StartElement accepted, so phonetic text is left
                // out.
                fIcMetin += QString::fromUtf8(fMetin);
                fTopla = false;
            } else if (fHucre && ad == "c" && Ust(1) == "row") {
                fHucre = false;
                HucreyiYaz();
            }
        }
        Kapat();
    }

private:
    // The order of the tests matters: inline text has no v, so it goes before the test for one,
    // and a blank v is dropped for every remaining type but a shared text, where it is an error. A
    // return without Dur leaves the position empty.
    void HucreyiYaz() {
        Variant deger;
        if (fTip == u"inlineStr") {
            if (!fSatirIci) return;
            deger = fIcMetin;
        } else if (!fDegerVar) {
            return; // a styled empty cell
        } else if (fTip != u"s" && fDeger.trimmed().isEmpty()) {
            return; // a formula whose value was never calculated (LibreOffice, openpyxl)
        } else if (fTip == u"s") {
            bool tamam = false;
            // Positions count from 0 in the shared texts, so with five texts 4 is the last valid
            // one.
            const int i = fDeger.trimmed().toInt(&tamam);
            if (!tamam || i < 0 || i >= fDizeler.size())
                return Dur(QStringLiteral("%1 içinde %2 hücresi olmayan bir metni gösteriyor; dosya bozuk.")
                               .arg(fAd, fRef));
            deger = fDizeler[i];
        } else if (fTip == u"str" || fTip == u"e") {
            deger = fDeger;
        } else if (fTip == u"b") {
            deger = fDeger.trimmed() == u"1";
        } else if (fTip == u"d") {
            const QDateTime t = QDateTime::fromString(fDeger.trimmed(), Qt::ISODate);
            if (!t.isValid())
                return Dur(QStringLiteral("%1 içinde %2 hücresinin tarihi okunamadı.").arg(fAd, fRef));
            deger = TDateTime::fromQDateTime(t);
        } else {
            double sayi = 0;
            try {
                sayi = SayiOku(fDeger, fAd, fRef);
            } catch (const EXlsxHatali& e) {
                return Dur(e.message());
            }
            // Style numbers index tarihStili; one outside it, or a workbook without styles, leaves
            // a plain number. The test for negatives comes before the cast to size_t, which would
            // make them huge. The 1904 calendar starts 1462 days later, so 1000 there is stored as
            // 2462.
            if (fStil >= 0 && size_t(fStil) < fTarihStili.size() && fTarihStili[size_t(fStil)])
                deger = TDateTime(fTarih1904 ? sayi + 1462 : sayi);
            else
                deger = sayi;
        }
        if (fSayfa.HucreSayisi() >= EnFazlaHucre) return Dur(BoyutMesaji(fAd, fSayfa.SutunSayisi(), fSatir));
        fSayfa.HucreYaz(fR, fK, deger);
    }

    TCalismaSayfasi& fSayfa;
    const QStringList& fDizeler;
    const std::vector<bool>& fTarihStili;
    bool fTarih1904;
    QString fAd;
    // fR and fK are where the open cell will be written; fSonSatir and fSonSutun supply the
    // position when a row or cell states none.
    int fSatir = 0, fSonSatir = 0, fSonSutun = 0, fR = 0, fK = 0, fStil = 0;
    bool fHucre = false, fDegerVar = false, fSatirIci = false;
    QString fRef, fTip, fDeger, fIcMetin;
};

// The first table of an OpenDocument spreadsheet: rows and cells with their repeat counts, a
// cell's value by its value type (numbers, percentages and currencies as numbers, dates, Booleans,
// otherwise its paragraphs as text). Repeated empty rows and cells only move the position; a row
// repeated with values is counted against the cell limit before any of it is kept.
class TOdsOkuyucu final : public TOkuyucu {
public:
    TOdsOkuyucu(TCalismaSayfasi& Sayfa, const QString& Ad) : fSayfa(Sayfa), fAd(Ad) {}

    void StartElement(const char* Ad, const Attribute* a, int n) override {
        Ac(Ad);
        if (Durdu() || fBitti) return;
        const QByteArrayView ad = Ust();
        // Everything before the first table is passed over, and fBitti does the same for what
        // follows it.
        if (fTablo == 0) {
            if (ad == "table" && Ust(1) == "spreadsheet") fTablo = fAcik.size();
            return;
        }
        // A row is accepted at any depth in the table, so rows inside groups count as well. A
        // table nested in a cell is not seen, because fHucre is set by then.
        if (fHucre == 0) {
            if (ad == "table-row") {
                fSatirTekrar = std::max<qint64>(1, Ozellik(a, n, "number-rows-repeated").toLongLong());
                fHucreler.clear();
            } else if ((ad == "table-cell" || ad == "covered-table-cell") && Ust(1) == "table-row") {
                fHucre = fAcik.size();
                fTekrar = std::max<qint64>(1, Ozellik(a, n, "number-columns-repeated").toLongLong());
                fTur = Ozellik(a, n, "value-type");
                fDeger = Ozellik(a, n, "value");
                fTarih = Ozellik(a, n, "date-value");
                fMantik = Ozellik(a, n, "boolean-value");
                fParagraflar.clear();
            }
            return;
        }
        // Only paragraphs directly in the cell count; those of a note lie one level deeper. Text
        // in spans is gathered, because fTopla stays on until the paragraph closes.
        if (ad == "p" && fAcik.size() == fHucre + 1) {
            fMetin.clear();
            fTopla = true;
        }
    }

    void EndElement() override {
        if (!Durdu() && !fBitti && fTablo > 0) {
            const QByteArrayView ad = Ust();
            if (fHucre > 0 && ad == "p" && fAcik.size() == fHucre + 1) {
                fParagraflar << QString::fromUtf8(fMetin);
                fTopla = false;
            } else if (fHucre > 0 && fAcik.size() == fHucre) {
                fHucre = 0;
                fHucreler.append({fTekrar, HucreDegeri()});
            } else if (fHucre == 0 && ad == "table-row") {
                SatiriYaz();
            } else if (fAcik.size() == fTablo) {
                fBitti = true;
            }
        }
        Kapat();
    }

private:
    // An unreadable number or date gives an Empty value here instead of a failure.
    Variant HucreDegeri() const {
        if (fTur == u"float" || fTur == u"percentage" || fTur == u"currency") {
            bool ok = false;
            const double x = fDeger.toDouble(&ok);
            return ok && std::isfinite(x) ? Variant(x) : Variant();
        }
        if (fTur == u"date") {
            const QDateTime z = QDateTime::fromString(fTarih, Qt::ISODate);
            // Only the day is kept, without the time of day. When the full text is no valid date
            // and time, its first ten characters are tried.
            const QDate g = z.isValid() ? z.date() : QDate::fromString(fTarih.left(10), Qt::ISODate);
            return g.isValid() ? Variant(TDateTime::fromQDate(g)) : Variant();
        }
        if (fTur == u"boolean") return Variant(fMantik == u"true");
        return fParagraflar.isEmpty() ? Variant() : Variant(fParagraflar.join(u'\n'));
    }

    void SatiriYaz() {
        // The cells one copy of the row keeps, within the sheet's columns.
        qint64 dolu = 0, sutun = 0;
        for (const auto& [tekrar, deger] : std::as_const(fHucreler)) {
            // The clamp counts only columns within the limit and gives 0 once sutun has passed it.
            // Two empty columns and a value repeated three times make dolu 3 and sutun 5.
            if (!deger.isEmpty()) dolu += std::max<qint64>(0, std::min(tekrar, EnFazlaSutun - sutun));
            sutun += tekrar;
        }
        if (dolu == 0) {
            // Rows repeated without values only pad the sheet.
            fSatir += fSatirTekrar;
            return;
        }
        // Copies stop at the row limit: 10 rows short of it, a row repeated 1000 times is written
        // 10 times.
        const qint64 kopya = std::max<qint64>(0, std::min(fSatirTekrar, EnFazlaSatir - fSatir));
        if (fSayfa.HucreSayisi() + dolu * kopya > EnFazlaHucre)
            return Dur(BoyutMesaji(fAd, std::min<qint64>(sutun, EnFazlaSutun + 1), fSatir + fSatirTekrar));
        for (qint64 t = 0; t < kopya; ++t) {
            ++fSatir;
            qint64 k = 0;
            for (const auto& [tekrar, deger] : std::as_const(fHucreler)) {
                if (!deger.isEmpty())
                    for (qint64 i = 0; i < tekrar && k + i < EnFazlaSutun; ++i)
                        fSayfa.HucreYaz(int(fSatir), int(k + i + 1), deger);
                k += tekrar;
            }
        }
        // Moves past the copies not written, so fSatir stays the true position.
        fSatir += fSatirTekrar - kopya;
    }

    TCalismaSayfasi& fSayfa;
    QString fAd;
    size_t fTablo = 0, fHucre = 0; // depths of the first table and of the open cell (0: none)
    bool fBitti = false;
    qint64 fSatir = 0, fSatirTekrar = 1, fTekrar = 1;
    QString fTur, fDeger, fTarih, fMantik;
    QStringList fParagraflar;
    QList<std::pair<qint64, Variant>> fHucreler;
};

} // namespace

TCalismaSayfasi IlkSayfayiOku(const QString& DosyaAdi) {
    xml::InitLibrary();
    TPaket paket(DosyaAdi);
    const QString ad = paket.Ad();
    // content.xml alone marks the OpenDocument layout; a package that also has a workbook part or
    // package relations is read as a workbook.
    if (paket.Var(QStringLiteral("content.xml")) && !paket.Var(QStringLiteral("xl/workbook.xml")) &&
        !paket.Var(QStringLiteral("_rels/.rels"))) {
        TCalismaSayfasi sayfa;
        TOdsOkuyucu okuyucu(sayfa, ad);
        paket.Olaylar(QStringLiteral("content.xml"), okuyucu);
        if (!okuyucu.Hata.isEmpty()) Hata(okuyucu.Hata);
        return sayfa;
    }

    // The workbook: from the package's relations, the usual place when they say nothing.
    const QString kokHedef = IliskileriOku(paket, QStringLiteral("_rels/.rels")).TipHedefi("/officeDocument");
    QString kitap = kokHedef.isEmpty() ? QString() : ParcaYolu(QString(), kokHedef, ad);
    if (kitap.isEmpty() || !paket.Var(kitap)) kitap = QStringLiteral("xl/workbook.xml");
    if (!paket.Var(kitap))
        Hata(QStringLiteral("%1 bir Excel çalışma kitabı değil: \"%2\" bölümü yok.").arg(ad, kitap));
    const int bolu = kitap.lastIndexOf(u'/');
    const QString klasor = bolu < 0 ? QString() : kitap.left(bolu);
    // For xl/workbook.xml this gives xl/_rels/workbook.xml.rels; a workbook at the root has no
    // folder before _rels.
    const QString iliskiParcasi = (klasor.isEmpty() ? QString() : klasor + u'/') + QStringLiteral("_rels/") +
                                  kitap.mid(bolu + 1) + QStringLiteral(".rels");
    const TIliskiler iliskiler = IliskileriOku(paket, iliskiParcasi);

    bool tarih1904 = false;
    QString sayfaParcasi;
    {
        // The block frees the workbook tree before the larger parts are read.
        xml::DocPtr d = paket.Belge(kitap);
        const xmlNode* kok = xmlDocGetRootElement(d.get());
        if (const xmlNode* pr = Cocuk(kok, "workbookPr")) {
            const QString v = Ozellik(pr, "date1904").toLower();
            tarih1904 = v == u"1" || v == u"true";
        }
        const xmlNode* sayfa = Cocuk(Cocuk(kok, "sheets"), "sheet");
        if (!sayfa) Hata(QStringLiteral("%1 içinde çalışma sayfası bulunamadı.").arg(ad));
        // Names are matched without their prefix, so "id" finds r:id; sheetId is a different name.
        const QString hedef = iliskiler.Hedef(Ozellik(sayfa, "id"));
        if (hedef.isEmpty())
            Hata(QStringLiteral("%1 içinde ilk çalışma sayfasının bölümü gösterilmemiş; dosya bozuk.")
                     .arg(ad));
        sayfaParcasi = ParcaYolu(klasor, hedef, ad);
    }

    QStringList dizeler;
    if (const QString h = iliskiler.TipHedefi("/sharedStrings"); !h.isEmpty()) {
        TDizeOkuyucu okuyucu(dizeler, ad);
        paket.Olaylar(ParcaYolu(klasor, h, ad), okuyucu);
        if (!okuyucu.Hata.isEmpty()) Hata(okuyucu.Hata);
    }

    // Per cell style: whether its number format shows a date.
    std::vector<bool> tarihStili;
    if (const QString h = iliskiler.TipHedefi("/styles"); !h.isEmpty()) {
        xml::DocPtr d = paket.Belge(ParcaYolu(klasor, h, ad));
        const xmlNode* kok = xmlDocGetRootElement(d.get());
        // The codes have to be known before the cell styles are walked, since each xf names its
        // format only by number.
        QHash<int, QString> bicimler;
        for (const xmlNode* c = Cocuk(kok, "numFmts") ? Cocuk(kok, "numFmts")->children : nullptr; c;
             c = c->next)
            if (Ad(c, "numFmt")) bicimler.insert(Ozellik(c, "numFmtId").toInt(), Ozellik(c, "formatCode"));
        for (const xmlNode* c = Cocuk(kok, "cellXfs") ? Cocuk(kok, "cellXfs")->children : nullptr; c;
             c = c->next)
            if (Ad(c, "xf")) {
                const int no = Ozellik(c, "numFmtId").toInt();
                // One entry per xf, in file order, so a cell with style 2 finds the third. A
                // number with no code listed passes an empty text.
                tarihStili.push_back(TarihBicimiMi(no, bicimler.value(no)));
            }
    }

    TCalismaSayfasi sonuc;
    TSayfaOkuyucu okuyucu(sonuc, dizeler, tarihStili, tarih1904, ad);
    // Read last, because the handler looks up texts and styles as each cell closes.
    paket.Olaylar(sayfaParcasi, okuyucu);
    if (!okuyucu.Hata.isEmpty()) Hata(okuyucu.Hata);
    return sonuc;
}

} // namespace XlsxOkuyucu
