/*
 * Builds the invoice text once and turns it into files in a fixed order: stylesheet and viewing
 * copy, signed text, schema check, zip. EFaturaDosyasiOlustur drives this and returns early when
 * building or writing fails, when the schema file is missing, or when the check fails; files
 * written before that stay on disk. The text travels as a list of lines and becomes bytes in
 * BOMlu, so the chosen file and the zip entry get the same content. Status, flags and messages
 * gather in one TSonuc.
 */
#include "einvoice/integration/EFaturaDosyasi.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "einvoice/ubl/XMLSemaKontrol.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <zip.h>

namespace EFaturaDosyasi {

const QString GoruntulemeIsleyici =
    QStringLiteral("<?xml-stylesheet type=\"text/xsl\" href=\"general.xslt\"?>");

namespace {

const QString kDikkat = QStringLiteral("DİKKAT !");
const QByteArray kBOM = QByteArrayLiteral("\xEF\xBB\xBF");

QByteArray BOMlu(const QStringList& metin) {
    return kBOM + metin.join(u'\n').toUtf8();
}

// QSaveFile writes to a temporary file and replaces the target at commit, so a failed open, short
// write or failed commit leaves an older file of that name as it was. hata is set only on failure.
bool Yaz(const QString& yol, const QByteArray& icerik, QString& hata) {
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size() || !f.commit()) {
        hata = f.errorString();
        return false;
    }
    return true;
}

} // namespace

// Characters go first and leading dots second, because removing a character can expose a dot:
// "/..a:b" becomes "..ab", then "ab". Trimming only decides whether anything is left; outer blanks
// of a usable name are kept.
QString DosyaAdiTemizle(const QString& ad) {
    QString s;
    s.reserve(ad.size());
    for (QChar c : ad) {
        if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c)) continue;
        s += c;
    }
    while (s.startsWith(u'.'))
        s.remove(0, 1);
    return s.trimmed().isEmpty() ? QStringLiteral("E-Fatura") : s;
}

QString OnerilenDosyaAdi(TDateTime tarih, const QString& belgeNo) {
    QString no = belgeNo;
    no.remove(u' ');
    return DosyaAdiTemizle(
        QStringLiteral("E-Fatura_%1.xml").arg(Donusumler::IsoTarihMetni(tarih) + u'_' + no));
}

// Only the last extension goes: "a.b.xml" gives "a.b_Görüntüle.xml". A dot in first place does not
// count as an extension.
QString GoruntulemeDosyasi(const QString& dosya) {
    const QFileInfo fi(dosya);
    const QString ad = fi.fileName();
    const qsizetype nokta = ad.lastIndexOf(u'.');
    const QString kok = nokta > 0 ? ad.left(nokta) : ad;
    return fi.dir().filePath(kok + QStringLiteral("_Görüntüle.xml"));
}

bool ZipDosyasiOlustur(const QString& zipDosyasi, const QString& girdiAdi, const QByteArray& icerik,
                       QString* hata) {
    int kod = 0;
    zip_t* z = zip_open(QFile::encodeName(zipDosyasi).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    auto hataVer = [&](const QString& s) {
        if (hata) *hata = s;
        return false;
    };
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, kod);
        const QString s = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        return hataVer(s);
    }
    // libzip reads the buffer at zip_close; it is copied so that it lives until then.
    void* kopya = malloc(size_t(icerik.size()) + 1);
    memcpy(kopya, icerik.constData(), size_t(icerik.size()));
    // The final 1 hands kopya to the source, which releases it with free; it must therefore come
    // from malloc.
    zip_source_t* kaynak = zip_source_buffer(z, kopya, zip_uint64_t(icerik.size()), 1);
    // Once added, the source belongs to the archive. After a failure it is still ours, and freeing
    // it frees kopya too; without a source, kopya is freed directly.
    if (!kaynak ||
        zip_file_add(z, girdiAdi.toUtf8().constData(), kaynak, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
        if (kaynak)
            zip_source_free(kaynak);
        else
            free(kopya);
        const QString s = QString::fromLocal8Bit(zip_strerror(z));
        zip_discard(z);
        return hataVer(s);
    }
    // A failed zip_close leaves the archive open, so it must be discarded, after its error text
    // has been copied.
    if (zip_close(z) != 0) {
        const QString s = QString::fromLocal8Bit(zip_strerror(z));
        zip_discard(z);
        return hataVer(s);
    }
    return true;
}

TSonuc EFaturaDosyasiOlustur(const UBLFaturaOlustur::TFaturaBilgisi& belge, const QString& belgeNo,
                             const QString& dosya, const TImzalayici& imzalayici,
                             const QString& semaDosyasi) {
    TSonuc r;
    QStringList metin;
    QString hata;
    if (!UBLFaturaOlustur::UBLXMLOlustur(belge, &metin, belgeNo, &hata)) {
        r.Durum = TDurum::Olusturulamadi;
        r.Mesajlar.push_back({kDikkat, QStringLiteral("XML Oluşturulamadı"), {}});
        return r;
    }
    auto yazmaHatasi = [&](const QString& s) {
        r.Durum = TDurum::YazmaHatasi;
        r.Mesajlar.push_back({kDikkat, s, {}});
        return r;
    };

    // The viewing copy: the unsigned invoice behind the stylesheet instruction, with the stylesheet.
    const QString klasor = QFileInfo(dosya).absolutePath();
    try {
        Kitaplik::XsltSablonuOku(klasor, true, false);
    } catch (const std::exception& e) {
        return yazmaHatasi(QString::fromUtf8(e.what()));
    }
    // The instruction belongs to the viewing copy alone and is taken off again before signing.
    metin.prepend(GoruntulemeIsleyici);
    if (!Yaz(GoruntulemeDosyasi(dosya), BOMlu(metin), hata)) return yazmaHatasi(hata);
    metin.removeFirst();

    QStringList imzali = metin;
    // The signer edits its list in place, so it gets a copy; after a failure the copy is reset
    // from metin, whatever the signer left in it.
    r.Imzali = imzalayici && imzalayici(imzali, belgeNo);
    if (!r.Imzali) {
        imzali = metin;
        r.Durum = TDurum::ImzaYok;
        r.Mesajlar.push_back({kDikkat, QStringLiteral("E-Faturanız imzalanamadı"), {}});
    }
    const QByteArray icerik = BOMlu(imzali);
    if (!Yaz(dosya, icerik, hata)) return yazmaHatasi(hata);

    // Durum is overwritten here even after ImzaYok, while the earlier message stays in the list;
    // Imzali still tells whether signing worked.
    if (!QFileInfo::exists(semaDosyasi)) {
        r.Durum = TDurum::SemaDosyasiYok;
        r.Mesajlar.push_back(
            {kDikkat,
             QStringLiteral("Şematron kontrolü için şema dosyası (UBL-Invoice-2.1.xsd) bulunamadı."),
             {}});
        return r;
    }
    XMLSemaKontrol::TXMLSemaKontrolSonucu sema;
    XMLSemaKontrol::XMLSemaDogrula(imzali.join(u'\n'), semaDosyasi,
                                   QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"),
                                   sema);
    if (!sema.Basarili) {
        r.Durum = TDurum::SemaHatasi;
        r.Mesajlar.push_back(
            {QStringLiteral("ŞEMATRON HATASI !"),
             QStringLiteral("E-Fatura, aşağıda belirtilen nedenlerle şematron kontrolünde geçemedi."),
             sema.Hata6ve4.split(u'\n')});
        return r;
    }
    // An unsigned text is never packed for upload: the integrator refuses it, and the user would
    // not know which of two zips to send.
    if (!r.Imzali) return r;
    const QFileInfo fi(dosya);
    const QString zipYolu = fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".zip"));
    if (!ZipDosyasiOlustur(zipYolu, DosyaAdiTemizle(fi.fileName()), icerik, &hata)) return yazmaHatasi(hata);
    r.ZipYazildi = true;
    return r;
}

} // namespace EFaturaDosyasi
