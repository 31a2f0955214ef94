/*
 * Reads a text file or workbook and hands its rows, arranged by a template's column rules, to a
 * callback. DosyadanGrideAktar picks the file and branches on the template's file kind. A workbook
 * has its rules resolved first and its sheet read whole through XlsxOkuyucu; a text file is
 * decoded and split by MetinSatirlari, then converted line by line by MetinSatiriDegerleri. Rules
 * and target columns count from 1 in messages and from 0 in the lists. A missing file shows a
 * message and returns; other failures raise an exception.
 */
#include "import/DosyadanAktarim.h"

#include "core/db/KitaplikDepo.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "import/XlsxOkuyucu.h"
#include "platform/types/Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace DosyadanAktarim {

namespace {

// Code page 1254 from 0x80 to 0x9F (0: unassigned, kept as the control character of that
// number); 0xA0..0xFF are Latin-1 but for six Turkish letters.
constexpr char16_t Cp1254Ust[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};

// Each byte gives one character and no input fails. 0x80 takes the first table entry, 0x20AC; 0x81
// finds a zero there and stays U+0081; 0xFD becomes U+0131, the dotless ı.
QString Cp1254(const QByteArray& b) {
    QString s;
    s.reserve(b.size());
    for (char ch : b) {
        const uint8_t c = uint8_t(ch);
        char16_t u = c;
        if (c >= 0x80 && c < 0xA0 && Cp1254Ust[c - 0x80])
            u = Cp1254Ust[c - 0x80];
        else if (c == 0xD0)
            u = 0x011E;
        else if (c == 0xDD)
            u = 0x0130;
        else if (c == 0xDE)
            u = 0x015E;
        else if (c == 0xF0)
            u = 0x011F;
        else if (c == 0xFD)
            u = 0x0131;
        else if (c == 0xFE)
            u = 0x015F;
        s.append(QChar(u));
    }
    return s;
}

QString Coz(const QByteArray& b) {
    if (b.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(b.mid(3));
    const auto utf = [&](QStringConverter::Encoding e, int bom) {
        QStringDecoder d(e, QStringDecoder::Flag::Stateless);
        return QString(d(b.mid(bom)));
    };
    // The marks hold zero bytes, so they are compared with their lengths.
    if (b.startsWith(QByteArrayView("\xFF\xFE\x00\x00", 4))) return utf(QStringConverter::Utf32LE, 4);
    if (b.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4))) return utf(QStringConverter::Utf32BE, 4);
    // Tested after the UTF-32 mark, which begins with the same two bytes; the other way round,
    // such a file would be read as UTF-16.
    if (b.startsWith("\xFF\xFE")) return utf(QStringConverter::Utf16LE, 2);
    if (b.startsWith("\xFE\xFF")) return utf(QStringConverter::Utf16BE, 2);
    // A file without a mark is in code page 1254, unless it reads whole as UTF-8 with a letter
    // beyond ASCII: Turkish letters of code page 1254 (ş, ğ, ı, İ…) never form a UTF-8 sequence, so
    // such a file is one saved as UTF-8 without its mark.
    const bool yalnizAscii = std::all_of(b.cbegin(), b.cend(), [](char c) { return uchar(c) < 0x80; });
    if (!yalnizAscii) {
        QStringDecoder d(QStringConverter::Utf8, QStringDecoder::Flag::Stateless);
        const QString s = d(b);
        // Bytes C5 9F pass as UTF-8 and give ş; a lone FE is an error there and falls through to
        // Cp1254, which also gives ş.
        if (!d.hasError()) return s;
    }
    return Cp1254(b);
}

[[noreturn]] void AlanYok(int SatirNo, int Alan, int AlanSayisi) {
    throw Exception(QStringLiteral("%1. satırda %2. alan yok (satırda %3 alan var); aktarma durduruldu.")
                        .arg(SatirNo)
                        .arg(Alan)
                        .arg(AlanSayisi));
}

// Shifts the rules from the template's positions 1 to 50 down to a list starting at 0, so the rule
// of column j is at j - 1 everywhere below.
QStringList Sutunlar(const Kitaplik::TSablonKaydi& Sablon) {
    QStringList r;
    for (int i = 1; i <= SablonSutunSayisi; ++i)
        r << Sablon.SutunDegerleri[size_t(i)];
    return r;
}

} // namespace

// Looks at the content, not the extension. A file that cannot be opened or is shorter than 8 bytes
// gives false, which leaves the complaint to the reader that follows.
bool EskiExcelDosyasi(const QString& DosyaAdi) {
    QFile f(DosyaAdi);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.read(8) == QByteArrayView("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

QStringList MetinSatirlari(const QString& DosyaAdi) {
    QFile f(DosyaAdi);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(
            QStringLiteral("%1 okunamadı: %2").arg(QFileInfo(DosyaAdi).fileName(), f.errorString()));
    if (f.size() > EnFazlaMetinBoyutu)
        throw Exception(QStringLiteral("%1 çok büyük (en çok %2 MB okunur); dosya okunmadı.")
                            .arg(QFileInfo(DosyaAdi).fileName())
                            .arg(EnFazlaMetinBoyutu / (1024 * 1024)));
    // Read in pieces: a file that grows after the size check still stops at the limit, and no
    // read asks for the whole limit at once.
    QByteArray icerik;
    constexpr qint64 Parca = 1024 * 1024;
    // The test allows one more read at exactly the limit, which is what reveals extra bytes; at
    // most one piece beyond the limit is ever held.
    while (icerik.size() <= EnFazlaMetinBoyutu) {
        const QByteArray b = f.read(Parca);
        if (b.isEmpty()) break;
        icerik += b;
    }
    if (icerik.size() > EnFazlaMetinBoyutu)
        throw Exception(QStringLiteral("%1 çok büyük (en çok %2 MB okunur); dosya okunmadı.")
                            .arg(QFileInfo(DosyaAdi).fileName())
                            .arg(EnFazlaMetinBoyutu / (1024 * 1024)));
    const QString metin = Coz(icerik);
    icerik.clear();
    QStringList satirlar;
    qsizetype bas = 0;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin[i];
        if (c != u'\n' && c != u'\r') continue;
        satirlar << metin.mid(bas, i - bas);
        // CR LF counts as one break, and so does a lone CR or LF. Blank lines are kept, so the
        // list index stays in step with the line number used in errors.
        if (c == u'\r' && i + 1 < metin.size() && metin[i + 1] == u'\n') ++i;
        bas = i + 1;
        if (satirlar.size() > XlsxOkuyucu::EnFazlaSatir)
            throw Exception(QStringLiteral("%1 çok büyük (en çok %2 satır okunur); dosya okunmadı.")
                                .arg(QFileInfo(DosyaAdi).fileName())
                                .arg(XlsxOkuyucu::EnFazlaSatir));
    }
    // A last line without a line break; a break at the very end adds no empty line.
    if (bas < metin.size()) satirlar << metin.mid(bas);
    return satirlar;
}

QList<Variant> MetinSatiriDegerleri(int DosyaTuru, const QString& Satir, const QStringList& Sutunlar,
                                    int SatirNo) {
    QList<Variant> degerler;
    // Pads with Empty values up to column Hedef, so a skipped rule leaves a gap and the list ends
    // at the last column written: rules 1 and 4 give four values.
    const auto koy = [&](int Hedef, const Variant& v) {
        while (degerler.size() < Hedef)
            degerler << Variant();
        degerler[Hedef - 1] = v;
    };
    const int sayi = std::min<int>(SablonSutunSayisi, int(Sutunlar.size()));
    if (DosyaTuru == dtSabitUzunluk) {
        for (int j = 1; j <= sayi; ++j) {
            const QString tanim = Sutunlar[j - 1].trimmed();
            if (tanim.isEmpty()) continue;
            const QStringList p = tanim.split(u',');
            // The rule is "start,length" counted from 1: "5,3" on ABCDEFGHIJ takes EFG. A missing
            // or non-numeric part reads as 0 and gives an Empty value; a line that is too short
            // gives the part it has.
            const int bas = p.value(0).trimmed().toInt(), uzunluk = p.value(1).trimmed().toInt();
            koy(j, bas > 0 && uzunluk > 0 ? Variant(Satir.mid(bas - 1, uzunluk).trimmed()) : Variant());
        }
        return degerler;
    }
    const QStringList alanlar = Satir.split(DosyaTuru == dtSekme ? u'\t' : u';');
    // Only as many rules are looked at as the line has fields: a line of three fields uses rules 1
    // to 3, whatever rule 4 names. A blank line still counts as one empty field.
    const int gezilen = std::min<int>(sayi, int(alanlar.size()));
    for (int j = 1; j <= gezilen; ++j) {
        const QString tanim = Sutunlar[j - 1].trimmed();
        if (tanim.isEmpty()) continue;
        bool tamam = false;
        const int n = tanim.toInt(&tamam);
        // Rule 5 on a line of three fields raises with 5 and 3; a rule that is no number is
        // reported as field 0.
        if (!tamam || n < 1 || n > alanlar.size()) AlanYok(SatirNo, tamam ? n : 0, int(alanlar.size()));
        koy(j, alanlar[n - 1]);
    }
    return degerler;
}

void DosyadanGrideAktar(const Kitaplik::TSablonKaydi& Sablon, const QString& DosyaAdi,
                        const TSatirIsleyici& Isleyici) {
    QString dosya = DosyaAdi.trimmed();
    if (dosya.isEmpty()) dosya = Sablon.DOSYA_KONUM;
    if (dosya.isEmpty() || !QFileInfo(dosya).isFile()) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(dosya + QStringLiteral(" bulunamadı.")),
                                                QStringLiteral("DOSYA BULUNAMADI"), Kitaplik::mrProblem,
                                                {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return;
    }
    const QStringList tanimlar = Sutunlar(Sablon);
    if (Sablon.DOSYA_TURU == dtExcel) {
        // Every column rule is resolved before the first row, so a wrong one stops the import
        // before anything reaches the grid.
        QList<int> sutunNo;
        for (int j = 1; j <= SablonSutunSayisi; ++j) {
            const QString t = tanimlar[j - 1].trimmed();
            const int n = t.isEmpty() ? 0 : XlsxOkuyucu::SutunNumarasi(t);
            if (!t.isEmpty() && n == 0)
                throw Exception(
                    QStringLiteral("Şablonun %1. sütunundaki \"%2\" bir Excel sütunu değil.").arg(j).arg(t));
            sutunNo << n;
        }
        if (EskiExcelDosyasi(dosya))
            throw Exception(
                QStringLiteral("%1 eski Excel biçiminde (.xls) kaydedilmiş; bu biçim okunamıyor. Dosyayı "
                               "Excel Çalışma Kitabı (.xlsx) olarak kaydedip yeniden seçiniz.")
                    .arg(QFileInfo(dosya).fileName()));
        // The whole sheet is read before the first callback, so a damaged workbook hands over no
        // rows at all.
        const XlsxOkuyucu::TCalismaSayfasi sayfa = XlsxOkuyucu::IlkSayfayiOku(dosya);
        int son = 0;
        for (int j = 0; j < SablonSutunSayisi; ++j)
            if (sutunNo[j]) son = j + 1;
        for (int r = 1; r <= sayfa.SatirSayisi(); ++r) {
            QList<Variant> degerler;
            degerler.reserve(son);
            for (int j = 0; j < son; ++j)
                degerler << (sutunNo[j] ? sayfa.Hucre(r, sutunNo[j]) : Variant());
            if (Isleyici) Isleyici(degerler);
        }
        return;
    }
    // Checked before the file is read, because MetinSatiriDegerleri would treat an unknown kind as
    // semicolon-separated.
    if (Sablon.DOSYA_TURU != dtNoktaliVirgul && Sablon.DOSYA_TURU != dtSekme &&
        Sablon.DOSYA_TURU != dtSabitUzunluk)
        throw Exception(QStringLiteral("Şablonun dosya türü (%1) tanınmıyor.").arg(Sablon.DOSYA_TURU));
    const QStringList satirlar = MetinSatirlari(dosya);
    for (int i = 0; i < satirlar.size(); ++i) {
        const QList<Variant> degerler = MetinSatiriDegerleri(Sablon.DOSYA_TURU, satirlar[i], tanimlar, i + 1);
        if (Isleyici) Isleyici(degerler);
    }
}

} // namespace DosyadanAktarim
