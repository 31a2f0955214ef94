#include "import/XlsxOkuyucu.h"

#include "platform/types/DateTime.h"
#include "platform/xml/XmlReader.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cmath>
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

[[noreturn]] void Hata(const QString& Metin) {
    throw EXlsxHatali(Metin);
}

// The package and what has been unpacked from it so far.
class TPaket {
public:
    TPaket(const QString& DosyaAdi) : fAd(QFileInfo(DosyaAdi).fileName()) {
        int kod = 0;
        fZip.reset(zip_open(QFile::encodeName(DosyaAdi).constData(), ZIP_RDONLY, &kod));
        if (!fZip) Hata(QStringLiteral("%1 bir Excel çalışma kitabı değil ya da okunamıyor.").arg(fAd));
    }

    bool Var(const QString& Parca) const {
        return zip_name_locate(fZip.get(), Parca.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
    }

    // The bytes of a part; its size is checked against the limit before and while it unpacks,
    // since the size the package states may lie.
    QByteArray Oku(const QString& Parca) {
        const zip_int64_t no = zip_name_locate(fZip.get(), Parca.toUtf8().constData(), ZIP_FL_NOCASE);
        if (no < 0)
            Hata(QStringLiteral("%1 içinde \"%2\" bölümü yok; dosya eksik ya da bozuk.").arg(fAd, Parca));
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(fZip.get(), zip_uint64_t(no), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
            st.size > zip_uint64_t(EnFazlaParcaBoyutu))
            BoyutHatasi(Parca);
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
            if (out.size() + n > EnFazlaParcaBoyutu || fToplam + out.size() + n > EnFazlaToplamBoyut)
                BoyutHatasi(Parca);
            out.append(tampon, qsizetype(n));
        }
        fToplam += out.size();
        return out;
    }

    xml::DocPtr Belge(const QString& Parca) {
        const QByteArray metin = Oku(Parca);
        try {
            return xml::ReadDocument(metin);
        } catch (const xml::XmlError& e) {
            Hata(QStringLiteral("%1 içindeki \"%2\" bölümü okunamadı: %3").arg(fAd, Parca, e.message()));
        }
    }

    const QString& Ad() const { return fAd; }

private:
    [[noreturn]] void BoyutHatasi(const QString& Parca) const {
        Hata(QStringLiteral("%1 içindeki \"%2\" bölümü açıldığında çok büyük (en çok %3 MB); dosya okunmadı.")
                 .arg(fAd, Parca)
                 .arg(EnFazlaParcaBoyutu / (1024 * 1024)));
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

QString Metin(const xmlNode* n) {
    xmlChar* d = xmlNodeGetContent(n);
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(d));
    xmlFree(d);
    return s;
}

const xmlNode* Cocuk(const xmlNode* n, const char* Yerel) {
    for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (Ad(c, Yerel)) return c;
    return nullptr;
}

// The text of a string item: its own <t>, or its runs' <t> joined; phonetic runs left out.
QString DizeMetni(const xmlNode* si) {
    QString s;
    for (const xmlNode* c = si->children; c; c = c->next) {
        if (Ad(c, "t"))
            s += Metin(c);
        else if (Ad(c, "r"))
            if (const xmlNode* t = Cocuk(c, "t")) s += Metin(t);
    }
    return s;
}

// A part name that a relation points at, resolved against the folder of the part that holds
// the relation; a target leaving the package is refused.
QString ParcaYolu(const QString& Klasor, const QString& Hedef, const QString& DosyaAdi) {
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
    QString TipHedefi(const char* TipSonu) const {
        for (const auto& [id, tip, hedef] : Liste)
            if (tip.endsWith(QLatin1String(TipSonu))) return hedef;
        return {};
    }
};

TIliskiler IliskileriOku(TPaket& Paket, const QString& Parca) {
    TIliskiler r;
    if (!Paket.Var(Parca)) return r;
    xml::DocPtr d = Paket.Belge(Parca);
    for (const xmlNode* c = xmlDocGetRootElement(d.get())->children; c; c = c->next)
        if (Ad(c, "Relationship"))
            r.Liste.append({Ozellik(c, "Id"), Ozellik(c, "Type"), Ozellik(c, "Target")});
    return r;
}

// "B12" → row 12, column 2; false when it is no cell reference.
bool HucreAdresi(const QString& Ref, int& Satir, int& Sutun) {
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
void BoyutuDenetle(const xmlNode* Sayfa, const QString& DosyaAdi) {
    const xmlNode* boyut = Cocuk(Sayfa, "dimension");
    if (!boyut) return;
    const QStringList uclar = Ozellik(boyut, "ref").split(u':');
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (uclar.isEmpty() || !HucreAdresi(uclar.first(), r1, c1)) {
        // A reference past the sheet's last row or column.
        if (!uclar.isEmpty() && !uclar.first().isEmpty())
            Hata(BoyutMesaji(DosyaAdi, EnFazlaSutun + 1, EnFazlaSatir + 1));
        return;
    }
    if (uclar.size() < 2) return;
    if (!HucreAdresi(uclar[1], r2, c2)) Hata(BoyutMesaji(DosyaAdi, EnFazlaSutun + 1, EnFazlaSatir + 1));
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
            ++i;
        } else if (c == u'[') {
            const int son = BicimKodu.indexOf(u']', i);
            if (son < 0) return false;
            const QString ic = BicimKodu.mid(i + 1, son - i - 1).toLower();
            if (!ic.isEmpty() && (ic[0] == u'h' || ic[0] == u'm' || ic[0] == u's') &&
                ic.count(ic[0]) == ic.size())
                return true;
            i = son;
        } else if (c == u';') {
            return false;
        } else {
            const QChar k = c.toLower();
            if (k == u'd' || k == u'm' || k == u'y' || k == u'h' || k == u's') return true;
        }
    }
    return false;
}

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

// The first table of an OpenDocument spreadsheet: rows and cells with their repeat counts, a
// cell's value by its value type (numbers, percentages and currencies as numbers, dates, Booleans,
// otherwise its paragraphs as text). Repeated empty rows and cells only move the position.
TCalismaSayfasi OdsSayfasiOku(TPaket& Paket) {
    TCalismaSayfasi sayfa;
    xml::DocPtr d = Paket.Belge(QStringLiteral("content.xml"));
    const xmlNode* tablo = Cocuk(Cocuk(Cocuk(xmlDocGetRootElement(d.get()), "body"), "spreadsheet"), "table");
    if (!tablo) return sayfa;
    qint64 satir = 0;
    const auto satirlar = [&](const xmlNode* Kap, const auto& Kendisi) -> void {
        for (const xmlNode* r = Kap->children; r; r = r->next) {
            if (Ad(r, "table-row-group") || Ad(r, "table-rows") || Ad(r, "table-header-rows")) {
                Kendisi(r, Kendisi);
                continue;
            }
            if (!Ad(r, "table-row")) continue;
            const qint64 tekrar = std::max<qint64>(1, Ozellik(r, "number-rows-repeated").toLongLong());
            for (qint64 t = 0; t < tekrar && satir < EnFazlaSatir; ++t) {
                ++satir;
                qint64 sutun = 0;
                bool dolu = false;
                for (const xmlNode* c = r->children; c; c = c->next) {
                    if (!Ad(c, "table-cell") && !Ad(c, "covered-table-cell")) continue;
                    const qint64 n = std::max<qint64>(1, Ozellik(c, "number-columns-repeated").toLongLong());
                    const QString tur = Ozellik(c, "value-type");
                    Variant v;
                    if (tur == u"float" || tur == u"percentage" || tur == u"currency") {
                        bool ok = false;
                        const double x = Ozellik(c, "value").toDouble(&ok);
                        if (ok && std::isfinite(x)) v = Variant(x);
                    } else if (tur == u"date") {
                        const QString t = Ozellik(c, "date-value");
                        const QDateTime z = QDateTime::fromString(t, Qt::ISODate);
                        const QDate g = z.isValid() ? z.date() : QDate::fromString(t.left(10), Qt::ISODate);
                        if (g.isValid()) v = Variant(TDateTime::fromQDate(g));
                    } else if (tur == u"boolean") {
                        v = Variant(Ozellik(c, "boolean-value") == u"true");
                    } else if (!tur.isEmpty() || c->children) {
                        QStringList p;
                        for (const xmlNode* k = c->children; k; k = k->next)
                            if (Ad(k, "p")) p << Metin(k);
                        if (!p.isEmpty()) v = Variant(p.join(u'\n'));
                    }
                    if (!v.isEmpty()) {
                        for (qint64 i = 0; i < n && sutun + i < EnFazlaSutun; ++i) {
                            if (sayfa.HucreSayisi() >= EnFazlaHucre)
                                Hata(BoyutMesaji(Paket.Ad(), sutun + i + 1, satir));
                            sayfa.HucreYaz(int(satir), int(sutun + i + 1), v);
                        }
                        dolu = true;
                    }
                    sutun += n;
                }
                // Trailing rows repeated without values only pad the sheet.
                if (!dolu && tekrar > 1) {
                    satir += tekrar - t - 1;
                    break;
                }
            }
        }
    };
    satirlar(tablo, satirlar);
    return sayfa;
}

} // namespace

TCalismaSayfasi IlkSayfayiOku(const QString& DosyaAdi) {
    xml::InitLibrary();
    TPaket paket(DosyaAdi);
    const QString ad = paket.Ad();
    if (paket.Var(QStringLiteral("content.xml")) && !paket.Var(QStringLiteral("xl/workbook.xml")) &&
        !paket.Var(QStringLiteral("_rels/.rels")))
        return OdsSayfasiOku(paket);

    // The workbook: from the package's relations, the usual place when they say nothing.
    const QString kokHedef = IliskileriOku(paket, QStringLiteral("_rels/.rels")).TipHedefi("/officeDocument");
    QString kitap = kokHedef.isEmpty() ? QString() : ParcaYolu(QString(), kokHedef, ad);
    if (kitap.isEmpty() || !paket.Var(kitap)) kitap = QStringLiteral("xl/workbook.xml");
    if (!paket.Var(kitap))
        Hata(QStringLiteral("%1 bir Excel çalışma kitabı değil: \"%2\" bölümü yok.").arg(ad, kitap));
    const int bolu = kitap.lastIndexOf(u'/');
    const QString klasor = bolu < 0 ? QString() : kitap.left(bolu);
    const QString iliskiParcasi = (klasor.isEmpty() ? QString() : klasor + u'/') + QStringLiteral("_rels/") +
                                  kitap.mid(bolu + 1) + QStringLiteral(".rels");
    const TIliskiler iliskiler = IliskileriOku(paket, iliskiParcasi);

    bool tarih1904 = false;
    QString sayfaParcasi;
    {
        xml::DocPtr d = paket.Belge(kitap);
        const xmlNode* kok = xmlDocGetRootElement(d.get());
        if (const xmlNode* pr = Cocuk(kok, "workbookPr")) {
            const QString v = Ozellik(pr, "date1904").toLower();
            tarih1904 = v == u"1" || v == u"true";
        }
        const xmlNode* sayfa = Cocuk(Cocuk(kok, "sheets"), "sheet");
        if (!sayfa) Hata(QStringLiteral("%1 içinde çalışma sayfası bulunamadı.").arg(ad));
        const QString hedef = iliskiler.Hedef(Ozellik(sayfa, "id"));
        if (hedef.isEmpty())
            Hata(QStringLiteral("%1 içinde ilk çalışma sayfasının bölümü gösterilmemiş; dosya bozuk.")
                     .arg(ad));
        sayfaParcasi = ParcaYolu(klasor, hedef, ad);
    }

    QStringList dizeler;
    if (const QString h = iliskiler.TipHedefi("/sharedStrings"); !h.isEmpty()) {
        const QString parca = ParcaYolu(klasor, h, ad);
        xml::DocPtr d = paket.Belge(parca);
        for (const xmlNode* si = xmlDocGetRootElement(d.get())->children; si; si = si->next)
            if (Ad(si, "si")) {
                if (dizeler.size() >= EnFazlaHucre) Hata(BoyutMesaji(ad, EnFazlaSutun + 1, EnFazlaSatir + 1));
                dizeler << DizeMetni(si);
            }
    }

    // Per cell style: whether its number format shows a date.
    std::vector<bool> tarihStili;
    if (const QString h = iliskiler.TipHedefi("/styles"); !h.isEmpty()) {
        xml::DocPtr d = paket.Belge(ParcaYolu(klasor, h, ad));
        const xmlNode* kok = xmlDocGetRootElement(d.get());
        QHash<int, QString> bicimler;
        for (const xmlNode* c = Cocuk(kok, "numFmts") ? Cocuk(kok, "numFmts")->children : nullptr; c;
             c = c->next)
            if (Ad(c, "numFmt")) bicimler.insert(Ozellik(c, "numFmtId").toInt(), Ozellik(c, "formatCode"));
        for (const xmlNode* c = Cocuk(kok, "cellXfs") ? Cocuk(kok, "cellXfs")->children : nullptr; c;
             c = c->next)
            if (Ad(c, "xf")) {
                const int no = Ozellik(c, "numFmtId").toInt();
                tarihStili.push_back(TarihBicimiMi(no, bicimler.value(no)));
            }
    }

    TCalismaSayfasi sonuc;
    xml::DocPtr d = paket.Belge(sayfaParcasi);
    const xmlNode* kok = xmlDocGetRootElement(d.get());
    BoyutuDenetle(kok, ad);
    const xmlNode* veri = Cocuk(kok, "sheetData");
    int sonSatir = 0;
    for (const xmlNode* row = veri ? veri->children : nullptr; row; row = row->next) {
        if (!Ad(row, "row")) continue;
        int satirNo = Ozellik(row, "r").toInt();
        if (satirNo <= 0) satirNo = sonSatir + 1;
        if (satirNo > EnFazlaSatir) Hata(BoyutMesaji(ad, sonuc.SutunSayisi(), satirNo));
        sonSatir = satirNo;
        int sonSutun = 0;
        for (const xmlNode* c = row->children; c; c = c->next) {
            if (!Ad(c, "c")) continue;
            const QString ref = Ozellik(c, "r");
            int r = satirNo, k = sonSutun + 1;
            if (!ref.isEmpty() && !HucreAdresi(ref, r, k)) Hata(BoyutMesaji(ad, EnFazlaSutun + 1, satirNo));
            if (k > EnFazlaSutun) Hata(BoyutMesaji(ad, k, satirNo));
            sonSutun = k;
            const QString tip = Ozellik(c, "t");
            const xmlNode* v = Cocuk(c, "v");
            Variant deger;
            if (tip == u"inlineStr") {
                if (const xmlNode* is = Cocuk(c, "is")) deger = DizeMetni(is);
            } else if (!v) {
                continue; // a styled empty cell
            } else if (tip != u"s" && Metin(v).trimmed().isEmpty()) {
                continue; // a formula whose value was never calculated (LibreOffice, openpyxl)
            } else if (tip == u"s") {
                bool tamam = false;
                const int i = Metin(v).trimmed().toInt(&tamam);
                if (!tamam || i < 0 || i >= dizeler.size())
                    Hata(QStringLiteral("%1 içinde %2 hücresi olmayan bir metni gösteriyor; dosya bozuk.")
                             .arg(ad, ref));
                deger = dizeler[i];
            } else if (tip == u"str" || tip == u"e") {
                deger = Metin(v);
            } else if (tip == u"b") {
                deger = Metin(v).trimmed() == u"1";
            } else if (tip == u"d") {
                const QDateTime t = QDateTime::fromString(Metin(v).trimmed(), Qt::ISODate);
                if (!t.isValid())
                    Hata(QStringLiteral("%1 içinde %2 hücresinin tarihi okunamadı.").arg(ad, ref));
                deger = TDateTime::fromQDateTime(t);
            } else {
                const double sayi = SayiOku(Metin(v), ad, ref);
                const int stil = Ozellik(c, "s").toInt();
                if (stil >= 0 && size_t(stil) < tarihStili.size() && tarihStili[size_t(stil)])
                    deger = TDateTime(tarih1904 ? sayi + 1462 : sayi);
                else
                    deger = sayi;
            }
            if (sonuc.HucreSayisi() >= EnFazlaHucre) Hata(BoyutMesaji(ad, sonuc.SutunSayisi(), satirNo));
            sonuc.HucreYaz(r, k, deger);
        }
    }
    return sonuc;
}

} // namespace XlsxOkuyucu
