/*
 * Reads and writes one table file that several programs may hold open: a signature, definitions of
 * fields and indices, counters, then fixed-width records, with long values in a second heap file.
 * Open parses the definitions into offsets, then IndeksDizisiniKur scans the records into
 * fIndexArray, the ordered list on which moving, searching and editing work. fCur is a position in
 * that list, while an entry's Index is the record's number in the file. Changes are made in the
 * buffer fKayit and reach the file in Post, through KilitliYaz, which locks the bytes it writes.
 */
#include "import/legacy/BelvoranDB.h"

#include "core/lib/Sifreleyici.h"
#include "platform/data/DataSet.h"
#include "platform/types/FormatDateTime.h"
#include "platform/types/FormatFloat.h"
#include "platform/types/FormatSettings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace BelvoranDB {

using namespace BelvoranDBUtils;

namespace {

// The signature's 26 bytes, a length byte with 43 bytes of notice, 17 zeros and two 4-byte version
// numbers make 95. The counter of openings takes the next 4, so the header starts at 99.
// CreateTable produces this layout by its order of appends, so the constants and those appends
// must change together.
constexpr int kImzaBoyu = 95;
constexpr int kTanimBoyu = 26;
constexpr int64_t kSayacKonumu = 95;
constexpr int64_t kBaslikKonumu = 99;
constexpr int kEnCokIndeks = 50;
constexpr int kTaramaParcasi = 32768;

using BelvoranDBUtils::Al;
using BelvoranDBUtils::Koy;
// Appends the value's bytes as they lie in memory. The width in the file is therefore that of T,
// which is why callers name the type instead of leaving it to the argument.
template <typename T> void Ekle(QByteArray& b, T v) {
    b.append(reinterpret_cast<const char*>(&v), sizeof v);
}

bool UzunDeger(uint8_t tip) {
    return tip >= ftBlob && tip <= ftTypedBinary;
}

// Numbers in key texts are written as the table format's keys write them, so that a key built
// here orders records the same way as one built by the earlier program: at least `basamak`
// digits, a negative number with its minus sign in front of the digits (so negative values come
// first and among themselves by their digit text).
QByteArray SayiAnahtari(int64_t v, int basamak) {
    // The magnitude is taken in unsigned arithmetic, because negating the smallest 64-bit value
    // would overflow. With basamak 6, 42 gives "000042" and -42 gives "-000042"; longer numbers
    // keep all their digits.
    const uint64_t mutlak = v < 0 ? 0 - uint64_t(v) : uint64_t(v);
    char b[32];
    const int n = std::snprintf(b, sizeof b, "%s%0*llu", v < 0 ? "-" : "", basamak,
                                static_cast<unsigned long long>(mutlak));
    return QByteArray(b, n);
}
QByteArray Anahtar(const QString& metin) {
    return metin.toLatin1(); // digits, the signs and the program's decimal separator
}
// The platform's time stamp: milliseconds since midnight, then the day counted from 1 January of
// year 1 (that day is 1).
TDateTime ZamanDamgasi(const char* x) {
    constexpr int kGunFarki = 693594; // 1 January of year 1 to 30 December 1899
    const double gun = double(Al<int32_t>(x + 4)) - kGunFarki;
    const double saat = double(Al<int32_t>(x)) / 86400000.0;
    // Before day 0 the time of day counts away from zero, so it is subtracted: day -1 at 06:00 is
    // -1.25, while day 1 at 12:00 is 1.5.
    return TDateTime(gun >= 0 ? gun + saat : gun - saat);
}

// A cursor over definition bytes already in memory. It keeps only a reference to the array, which
// must outlive it. Each read moves the cursor, so even a value nobody needs has to be read to
// reach the next.
class TMetaOkuyucu {
public:
    TMetaOkuyucu(const QByteArray& b, int64_t bas) : fB(b), fKonum(bas) {}
    bool Yeter(int64_t n) const { return fKonum + n <= fB.size(); }
    const char* Al(int64_t n) {
        // Running out of bytes throws a plain int, which TanimlariOku catches and turns into its
        // message. An EDatabaseError raised in the same block passes that handler untouched.
        if (!Yeter(n)) throw 0;
        const char* p = fB.constData() + fKonum;
        fKonum += n;
        return p;
    }
    // The free function is named with its namespace because the member Al hides it here.
    template <typename T> T Sayi() { return BelvoranDB::Al<T>(Al(sizeof(T))); }
    QByteArray Metin() {
        // Counterpart of MetinYaz: the length counts the closing zero, so "abc" is stored as 4 and
        // four bytes. The text ends at the first zero inside that length.
        const uint16_t n = Sayi<uint16_t>();
        const char* p = Al(n);
        return QByteArray(p, int(qstrnlen(p, n)));
    }
    // The buffer starts at the file's first byte, so this position is also an offset in the file.
    // TanimlariOku stores it as such for the counters and the first record.
    int64_t Konum() const { return fKonum; }

private:
    const QByteArray& fB;
    int64_t fKonum;
};

// Undoes Karistir in reverse order: that one encodes the text to bytes and then encrypts them,
// this one decrypts and then decodes. Names and descriptions in the definitions go through the
// pair, so both must change together.
QString Coz(const QByteArray& b) {
    return AnsiCoz(Sifreleyici::SifreCoz(b));
}
QByteArray Karistir(const QString& s) {
    return Sifreleyici::Sifrele(0, AnsiKodla(s));
}

} // namespace

// The bytes a field takes inside a record, or -1 for a type without a known width. The type
// number's top bit is ignored. A string adds its closing zero, so size 20 takes 21 bytes, or 42 as
// a wide string. Long values add 16 bytes, the room of the four 32-bit numbers BlobYaz writes.
int AlanVeriBoyu(uint8_t tip, int32_t boyut) {
    switch (tip & 0x7F) {
    case ftString:
        return boyut + 1;
    case ftSmallint:
        // Size 1 marks a one-byte number; the comparison and the key both read it as unsigned when
        // the width is 1.
        return boyut == 1 ? 1 : 2;
    case ftInteger:
        return 4;
    case ftWord:
        return 2;
    case ftBoolean:
        return 1;
    case ftFloat:
    case ftCurrency:
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftAutoInc:
    case ftLargeint:
    case ftTimeStamp:
        return 8;
    case ftBCD:
    case ftBytes:
    case ftVarBytes:
        return boyut;
    case ftBlob:
    case ftMemo:
    case ftGraphic:
    case ftFmtMemo:
    case ftParadoxOle:
    case ftDBaseOle:
    case ftTypedBinary:
        return boyut + 16;
    case ftWideString:
        return (boyut + 1) * 2;
    case ftGuid:
        return 16;
    default:
        return -1;
    }
}

// The first byte counts those after it: 2 + 8 + 1 + 14 = 25. Open adds one to it and expects
// kTanimBoyu, then compares all 26 bytes.
QByteArray TanimlamaBilgisi() {
    QByteArray b;
    b.append(char(25));
    b.append(char(5));
    b.append(char(6));
    b.append("BELVORAN");
    b.append(char(0xAE));
    b.append(" DB / R.Kolbay");
    return b;
}

void MetinYaz(QByteArray& hedef, const QByteArray& metin) {
    // The limit leaves room for the closing zero in the 16-bit length written below. An empty text
    // still takes three bytes: a length of 1 and the zero.
    if (metin.size() > 32767)
        throw EDatabaseError(QStringLiteral("Tabloya yazılacak metin 32 767 karakterden uzun olamaz."));
    Ekle<uint16_t>(hedef, uint16_t(metin.size() + 1));
    hedef.append(metin);
    hedef.append('\0');
}

// ---------------------------------------------------------------------------------------------

TMurvaDataSet::TMurvaDataSet(QString ad) : fAd(std::move(ad)) {}

TMurvaDataSet::~TMurvaDataSet() {
    Close();
    // Close leaves the usage mark alone, so it is removed here, and only when this object holds
    // it: UnlockFile deletes the mark by its name.
    if (fNetDosya) UnlockFile();
}

// Does not return. FieldByName and FieldByNumber rely on this, having no return after the call.
void TMurvaDataSet::Hata(const QString& mesaj) const {
    throw EDatabaseError(mesaj);
}

void TMurvaDataSet::SetTableName(const QString& ad) {
    if (ad.isEmpty()) {
        fTableName.clear();
        fBlobFileName.clear();
        fLockFile.clear();
        fNetFile.clear();
        return;
    }
    const QFileInfo fi(ad);
    fTableName = fi.suffix().isEmpty() ? ad + QStringLiteral(".kxb") : ad;
    const QString govde = fi.suffix().isEmpty() ? ad : ad.left(ad.size() - fi.suffix().size() - 1);
    fBlobFileName = govde + QStringLiteral(".kxm");
    fLockFile = fTableName + QStringLiteral(".lck");
    fNetFile = fTableName + QStringLiteral(".net");
}

// fParola holds the encrypted bytes, just as they stand in the header; CreateTable writes them and
// TanimlariOku reads them without conversion. Only this pair of methods sees the plain text.
QString TMurvaDataSet::Parola() const {
    return Coz(fParola);
}

void TMurvaDataSet::SetParola(const QString& p) {
    fParola = Karistir(p);
}

namespace {
// Milliseconds since the first call, from one clock shared by all tables. Only the difference of
// two readings has a meaning.
int64_t Tik() {
    static QElapsedTimer saat = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return saat.elapsed();
}
} // namespace

// Zeroes all the counters. Open and IndeksDizisiniKur add to theirs, so what they hold at EndStats
// is the sum of the calls between.
void TMurvaDataSet::BeginStats() {
    Stats = ZIZStats();
    fStartTime = Tik();
}

void TMurvaDataSet::EndStats() {
    Stats.TotalTime = int32_t(Tik() - fStartTime);
}

void TMurvaDataSet::SetUseDataMemory(bool v) {
    // Ignored while open: entries made in memory mode carry an offset into the pool, the others a
    // key text, and a switch would leave the existing ones without what the new mode reads.
    if (!fAcik) fDataMemory = v;
}

void TMurvaDataSet::SetReadOnly(bool v) {
    if (!fAcik) fReadOnly = v;
}

// ---------------------------------------------------------------------------------------------
// Creating and opening

bool TMurvaDataSet::CreateTable(int32_t versionMajor, int32_t versionMinor) {
    if (fTableName.isEmpty()) Hata(QStringLiteral("%1 için tablo adı tanımlanmamış").arg(fAd));
    Close();
    const auto olusturulamadi = [&](const QString& neden) {
        Hata(QStringLiteral("%1 tarafından %2 isimli tablo oluşturulamadı.%3")
                 .arg(fAd, Tirnakli(), neden.isEmpty() ? QString() : u' ' + neden));
    };
    // A heap left by an earlier table of this name must not stay beside the new records. Open
    // makes an empty one when a field needs it.
    QFile::remove(fBlobFileName);

    // The bytes are gathered whole in b before the table file is opened for writing, so an
    // unsupported type or a record too wide is refused before that file is touched.
    QByteArray b = TanimlamaBilgisi();
    QByteArray telif = "Telif hakki (c) Belvoran Yazilim - Kavlor Set";
    // Cut or padded to exactly 43 bytes, since everything after it is found at a fixed position.
    telif = telif.left(43).leftJustified(43, ' ');
    b.append(char(43));
    b.append(telif);
    b.append(QByteArray(17, '\0'));
    Ekle<int32_t>(b, versionMajor);
    Ekle<int32_t>(b, versionMinor);
    // The counter of openings at kSayacKonumu; the Open at the end of this method raises it to 1.
    Ekle<int32_t>(b, 0);

    fHeader = ZIZFileHeader();
    fHeader.Version_Major = IcVersion_Major;
    fHeader.Version_Minor = IcVersion_Minor;
    fHeader.KodSayfasi = CodePage;
    for (const TAlanTanimi& t : FieldDefs)
        if (UzunDeger(t.Tip)) fHeader.YiginDosyasi = 1;
    Ekle<int32_t>(b, fHeader.Version_Major);
    Ekle<int32_t>(b, fHeader.Version_Minor);
    b.append(char(fHeader.KodSayfasi));
    b.append(char(fHeader.UnicodeStrings));
    b.append(char(fHeader.SifreliVeri));
    b.append(char(fHeader.YiginDosyasi));
    try {
        MetinYaz(b, Karistir(TabloAciklamasi));
        MetinYaz(b, fParola);
        MetinYaz(b, AnsiKodla(SifreAnahtari));

        uint32_t genislik = 0;
        QByteArray alanlar;
        // Each definition is copied, so the size corrected below goes into the file only.
        // FieldDefs takes it over when Open reads the definitions back.
        for (TAlanTanimi t : FieldDefs) {
            if (t.Tip == ftBytes && t.Boyut == 0) t.Boyut = 1;
            const int w = AlanTanimVeriBoyu(t);
            if (w < 0) olusturulamadi(QStringLiteral("\"%1\" alanının türü desteklenmiyor.").arg(t.Ad));
            genislik += uint32_t(w);
            MetinYaz(alanlar, Karistir(t.Ad));
            alanlar.append(char(t.Tip));
            Ekle<int32_t>(alanlar, t.Boyut);
            alanlar.append(char(t.IcHesap ? 1 : 0));
            alanlar.append(char((t.Nitelikler & faRequired) ? 1 : 0));
            alanlar.append(char(t.Nitelikler));
            Ekle<int32_t>(alanlar, t.Hassasiyet);
        }
        // The header stores the width of the fields alone in 16 bits, and each record has 4 status
        // bytes in front. 65531 bytes of fields thus give the longest record, 65535.
        if (genislik + 4 > 65535) olusturulamadi(QStringLiteral("Kayıt uzunluğu 65 531 baytı geçemez."));
        Ekle<uint16_t>(b, uint16_t(FieldDefs.size()));
        Ekle<uint16_t>(b, uint16_t(genislik));
        b.append(alanlar);
        Ekle<uint16_t>(b, uint16_t(IndexDefs.size()));
        for (const TIndeksTanimi& x : IndexDefs) {
            // TanimlariOku reads these six texts back by position, so their order is part of the
            // file format.
            for (const QString* s :
                 {&x.Ad, &x.HarfDuyarsizAlanlar, &x.AzalanAlanlar, &x.Ifade, &x.Alanlar, &x.Kaynak})
                MetinYaz(b, Karistir(*s));
            Ekle<int32_t>(b, x.GruplamaSeviyesi);
            b.append(char(x.Secenekler));
        }
        // Every field gets an 8-byte counter, whether it counts or not, so a counter is found by
        // the field's position alone. The first record follows right after them.
        b.append(QByteArray(8 * FieldDefs.size(), '\0'));
    } catch (const EDatabaseError& e) {
        olusturulamadi(e.message());
    }

    EskiDosya::TPaylasimliDosya d;
    if (!d.Ac(fTableName, true)) olusturulamadi(d.Hata());
    if (d.Yaz(0, b.constData(), b.size()) != b.size()) {
        // The reason is taken before the file is closed, so that closing cannot change it.
        const QString neden = d.Hata();
        d.Kapat();
        olusturulamadi(neden);
    }
    d.Kapat();
    // Reading the file back fills the offsets, fields and list from what was really written.
    Open();
    return true;
}

// Reads the definitions in the order CreateTable writes them and replaces FieldDefs, IndexDefs and
// the table's texts with those of the file. Where the reader stops, the records begin:
// fDataStartOffset is the base of every record position computed later.
void TMurvaDataSet::TanimlariOku() {
    const QString gecersiz = Tirnakli() + QStringLiteral(" geçerli bir veri tablosu değil.");
    const int64_t boyut = fStream.Boyut();
    // The definitions lie before the first record; read them once, at most as the file holds.
    QByteArray b(int(std::min<int64_t>(boyut, 16 << 20)), Qt::Uninitialized);
    if (DosyadanOku(0, b.data(), b.size()) != b.size()) Hata(gecersiz);
    const QByteArray tanim = TanimlamaBilgisi();
    // The shortest accepted header: signature, 4 bytes of counter, then 12 bytes of two version
    // numbers and four one-byte flags.
    if (b.size() < kImzaBoyu + 4 + 12 || b.left(kTanimBoyu) != tanim) Hata(gecersiz);

    try {
        TMetaOkuyucu r(b, kBaslikKonumu);
        fHeader.Version_Major = r.Sayi<int32_t>();
        fHeader.Version_Minor = r.Sayi<int32_t>();
        fHeader.KodSayfasi = r.Sayi<uint8_t>();
        fHeader.UnicodeStrings = r.Sayi<uint8_t>();
        fHeader.SifreliVeri = r.Sayi<uint8_t>();
        fHeader.YiginDosyasi = r.Sayi<uint8_t>();
        IcVersion_Major = fHeader.Version_Major;
        IcVersion_Minor = fHeader.Version_Minor;
        TabloAciklamasi = Coz(r.Metin());
        fParola = r.Metin();
        SifreAnahtari = AnsiCoz(r.Metin());

        fFieldDefsOffset = r.Konum();
        const int adet = r.Sayi<uint16_t>();
        const uint16_t genislik = r.Sayi<uint16_t>();
        fRecSize = int(genislik) + 4;
        FieldDefs.clear();
        fFieldOffsets.clear();
        fAutoIncFields.clear();
        // Fields start after the 4 status bytes. A string of size 20 followed by an integer gets
        // the offsets 4 and 25.
        int ofs = 4;
        for (int i = 0; i < adet; ++i) {
            TAlanTanimi t;
            t.Ad = Coz(r.Metin());
            t.Tip = TAlanTipi(r.Sayi<uint8_t>());
            t.Boyut = r.Sayi<int32_t>();
            t.IcHesap = r.Sayi<uint8_t>() != 0;
            r.Sayi<uint8_t>(); // the required flag repeats bit 2 of the attributes
            t.Nitelikler = r.Sayi<uint8_t>();
            t.Hassasiyet = r.Sayi<int32_t>();
            const int w = AlanTanimVeriBoyu(t);
            // Later code reads fields through these offsets without checking again, so a field
            // reaching past the record, a negative size or an unknown type ends the opening here.
            if (w < 0 || t.Boyut < 0 || ofs + w > fRecSize) Hata(gecersiz);
            fFieldOffsets.push_back(ofs);
            ofs += w;
            // Kept as field numbers from 1, while fAutoIncOffsets is indexed from 0; Post
            // subtracts one when it uses them.
            if (t.Tip == ftAutoInc) fAutoIncFields.push_back(i + 1);
            FieldDefs.append(t);
        }
        const int indeksAdedi = r.Sayi<uint16_t>();
        IndexDefs.clear();
        for (int i = 0; i < indeksAdedi; ++i) {
            TIndeksTanimi x;
            x.Ad = Coz(r.Metin());
            x.HarfDuyarsizAlanlar = Coz(r.Metin());
            x.AzalanAlanlar = Coz(r.Metin());
            x.Ifade = Coz(r.Metin());
            x.Alanlar = Coz(r.Metin());
            x.Kaynak = Coz(r.Metin());
            x.GruplamaSeviyesi = r.Sayi<int32_t>();
            x.Secenekler = r.Sayi<uint8_t>();
            // With more than kEnCokIndeks indices none is kept, but all are still read, because
            // the counters and the start of the records lie behind them.
            if (indeksAdedi <= kEnCokIndeks) IndexDefs.append(x);
        }
        fAutoIncOffsets.clear();
        for (int i = 0; i < adet; ++i) {
            // Only the place is noted, not the value: other programs move the counters, so
            // SayacOku goes to the file each time.
            fAutoIncOffsets.push_back(r.Konum());
            r.Al(8);
        }
        fDataStartOffset = r.Konum();
    } catch (int) {
        Hata(gecersiz);
    }
}

void TMurvaDataSet::Open() {
    if (fAcik) return;
    QElapsedTimer saat;
    saat.start();
    fCur = -1;
    if (fTableName.isEmpty()) Hata(QStringLiteral("%1 için tablo adı tanımlanmamış").arg(fAd));
    fTableName = EskiDosya::DosyaBul(fTableName);
    fBlobFileName = EskiDosya::DosyaBul(fBlobFileName);
    fNetFile = EskiDosya::DosyaBul(fNetFile);
    if (!fStream.Ac(fTableName))
        Hata(QStringLiteral("%1 tarafından %2 isimli tablo açılamadı.").arg(fAd, Tirnakli()));
    try {
        char imza[kImzaBoyu + 4];
        if (DosyadanOku(0, imza, sizeof imza) != int64_t(sizeof imza))
            Hata(Tirnakli() + QStringLiteral(" geçerli bir veri tablosu değil."));
        const QByteArray tanim = TanimlamaBilgisi();
        const int n = uint8_t(imza[0]) + 1;
        // Checked before the counter is written below, so a file that is not a table is refused
        // unchanged.
        if (n != kTanimBoyu || std::memcmp(imza, tanim.constData(), kTanimBoyu) != 0)
            Hata(Tirnakli() + QStringLiteral(" geçerli bir veri tablosu değil."));
        int32_t sayac = Al<int32_t>(imza + kImzaBoyu);
        // Each opening takes the next number as its fKullaniciNo. 2147483645 still goes to
        // 2147483646; from there, or from a negative value, it starts again at 0.
        sayac = sayac > 2147483646 - 1 || sayac < 0 ? 0 : sayac + 1;
        KilitliYaz(fStream, kSayacKonumu, reinterpret_cast<const char*>(&sayac), 4, false);
        fKullaniciNo = sayac;

        TanimlariOku();
        // A code page set by the caller wins; only the default setting takes the one stored in the
        // table.
        if (CodePage == lgTableDefault) CodePage = ZIZLanguage(fHeader.KodSayfasi);
        AlanlariKur();
        fYiginVar = fHeader.YiginDosyasi == 1;
        if (fYiginVar) {
            // A missing heap is replaced by an empty file. Records still pointing into the lost
            // one then fail in BlobOku, whose bounds check finds their area beyond the end.
            if (!QFile::exists(fBlobFileName)) {
                QFile f(fBlobFileName);
                f.open(QIODevice::WriteOnly);
            }
            if (!fBlobStream.Ac(fBlobFileName))
                Hata(QStringLiteral("%1 tarafından %2 isimli tabloya ait yığın dosyası açılamadı.")
                         .arg(fAd, Tirnakli()));
        }
        // Must be set before First, which returns at once on a table that is not open. AlanlariKur
        // has to come earlier too, since the sort fields are looked up among the fields.
        fAcik = true;
        fDurum = dsBrowse;
        // With OnlyScheme the records are not scanned and the list stays empty. The flag holds for
        // one opening.
        if (!OnlyScheme) IndeksDizisiniKur();
        OnlyScheme = false;
        First();
    } catch (...) {
        // A failure at any step leaves the object as if never opened: both files closed, fields
        // and list gone, and the error passed on to the caller.
        fAcik = false;
        fDurum = dsInactive;
        fStream.Kapat();
        fBlobStream.Kapat();
        fFields.clear();
        fIndexArray.clear();
        throw;
    }
    Stats.Open += int32_t(saat.elapsed());
}

// Drops a pending edit without writing it; call Post first to keep it. The record lock is released
// while the stream it belongs to is still open.
void TMurvaDataSet::Close() {
    if (!fAcik && !fStream.Acik()) return;
    if (fLockRecPos >= 0) UnLockRecord();
    fStream.Kapat();
    fBlobStream.Kapat();
    fFields.clear();
    fIndexArray.clear();
    fHavuz.clear();
    fAnahtarlar.clear();
    fAnahtarlar.shrink_to_fit();
    fCur = -1;
    fEof = fBof = true;
    fRecSize = 0;
    fAcik = false;
    fDurum = dsInactive;
    fLockBas = -1;
    fLockUzunluk = 0;
}

// Replaces the field objects, so pointers got from FindField do not survive a Close or a new Open.
void TMurvaDataSet::AlanlariKur() {
    fFields.clear();
    for (int i = 0; i < FieldDefs.size(); ++i)
        fFields.push_back(std::make_unique<TTMField>(this, i + 1, fFieldOffsets[size_t(i)],
                                                     AlanTanimVeriBoyu(FieldDefs[i])));
    fKayit = QByteArray(fRecSize, '\0');
}

// ---------------------------------------------------------------------------------------------
// Shared-file access

int64_t TMurvaDataSet::DosyadanOku(int64_t konum, char* p, int64_t adet) {
    // May return fewer bytes than asked, so callers compare the count. The scan takes a short
    // answer as the end of the file, the others as an error.
    return fStream.BekleyerekOku(konum, p, adet, Bekleme);
}

// Locks the range, writes it and releases it; counters, records and heap values all go this way.
// With sonaEkle the given konum is ignored, the bytes go to the end of the file and fSonEkKonumu
// tells where. A refused lock is tried again through bekleyici, and a short write raises an error.
int64_t TMurvaDataSet::KilitliYaz(EskiDosya::TPaylasimliDosya& d, int64_t konum, const char* p, int64_t adet,
                                  bool sonaEkle) {
    if (adet <= 0) return 0;
    EskiDosya::TBekleyici bekleyici(Bekleme, QStringLiteral("%1 tablosundaki kilit").arg(Tirnakli()));
    for (;;) {
        // Worked out anew on each turn, because the end may move while the lock is waited for.
        const int64_t yer = sonaEkle ? d.Boyut() : konum;
        if (!d.KilitDene(yer, adet)) {
            bekleyici.BirDahaBekle();
            continue;
        }
        if (sonaEkle && d.Boyut() != yer) {
            // Another writer appended meanwhile: try again at the new end.
            d.KilitBirak(yer, adet);
            ++Yazilamayan;
            continue;
        }
        const int64_t yazilan = d.Yaz(yer, p, adet);
        d.KilitBirak(yer, adet);
        // The held locks lie on the table file, so a heap write needs no renewal. This stands
        // before the check of the count, so that the locks are back even when the write fails.
        if (&d == &fStream) KilitleriYenile();
        if (yazilan != adet) {
            ++Yazilamayan;
            Hata(QStringLiteral("%1 tablosuna yazılamadı: %2").arg(Tirnakli(), d.Hata()));
        }
        if (sonaEkle) fSonEkKonumu = yer; // where the bytes landed, for the caller
        return yazilan;
    }
}

void TMurvaDataSet::KilitleriYenile() {
    // A write of our own released our locks over the bytes it wrote; take them back. Nobody
    // else can hold them meanwhile but for a moment, so a refusal is not waited for.
    if (fLockRecPos >= 0) fStream.KilitDene(fLockRecPos, 1);
    if (fLockBas >= 0) fStream.KilitDene(fLockBas, fLockUzunluk);
}

// alanIndeksi counts from 0. The buffer starts as zeros, so bytes that could not be read count as
// zero.
int64_t TMurvaDataSet::SayacOku(int alanIndeksi) {
    if (alanIndeksi < 0 || size_t(alanIndeksi) >= fAutoIncOffsets.size() || !fStream.Acik())
        Hata(Tirnakli() + QStringLiteral(" tablosunda Otomatik Arttırma yığını oluşturulmamış."));
    char b[8] = {};
    DosyadanOku(fAutoIncOffsets[size_t(alanIndeksi)], b, 8);
    return Al<int64_t>(b);
}

void TMurvaDataSet::SayacYaz(int alanIndeksi, int64_t deger) {
    if (alanIndeksi < 0 || size_t(alanIndeksi) >= fAutoIncOffsets.size() || !fStream.Acik())
        Hata(Tirnakli() + QStringLiteral(" tablosunda Otomatik Arttırma yığını oluşturulmamış."));
    KilitliYaz(fStream, fAutoIncOffsets[size_t(alanIndeksi)], reinterpret_cast<const char*>(&deger), 8,
               false);
}

// Takes a field number from 1 and stores the last number used, not the next: after a start of 100,
// Post gives 101 to the next record.
void TMurvaDataSet::SetAutoIncStart(int fieldNo, int64_t start) {
    SayacYaz(fieldNo - 1, start);
}

// ---------------------------------------------------------------------------------------------
// The index array

void TMurvaDataSet::IndeksAlanlariniHazirla() {
    // Chooses the sort fields, as positions from 0. The special text leaves none, so records stay
    // in file order. Names the caller gives come first, unknown ones being skipped. Only when none
    // are given does the first primary index, or the one named "Sirali_Alanlar", supply them.
    fIndexFieldList.clear();
    if (IndexFieldNames == QLatin1String("Don't Use Primary Index")) return;
    QString adlar = IndexFieldNames;
    adlar.replace(u';', u',');
    for (const QString& ad : MetniBol(adlar, QStringLiteral(", "))) {
        if (TTMField* f = FindField(ad)) fIndexFieldList.push_back(f->FieldNo() - 1);
    }
    if (!IndexFieldNames.trimmed().isEmpty()) return;
    for (const TIndeksTanimi& x : IndexDefs) {
        if (!(x.Secenekler & ixPrimary) && x.Ad != QLatin1String("Sirali_Alanlar")) continue;
        for (const QString& ad : MetniBol(x.Alanlar, QStringLiteral(", "))) {
            for (int i = 0; i < FieldDefs.size(); ++i)
                if (FieldDefs[i].Ad == ad) {
                    fIndexFieldList.push_back(i);
                    break;
                }
        }
        break;
    }
}

// Only grows, and copies just the bytes in use. The block moves, so pointers into it become
// invalid; that is why entries keep an offset, DataOfs, and not a pointer.
void THavuz::reserve(size_t n) {
    if (n <= fKapasite) return;
    std::unique_ptr<char[]> yeni(new char[n]);
    if (fBoy) std::memcpy(yeni.get(), fVeri.get(), fBoy);
    fVeri = std::move(yeni);
    fKapasite = n;
}

// Makes a list entry from a record's bytes: memory mode copies the record into the pool, the other
// mode keeps only a key text, and without sort fields just the record number.
ZIZBuffer TMurvaDataSet::GirdiYap(int32_t fizikselNo, const char* kayit) {
    ZIZBuffer e;
    e.Index = fizikselNo;
    if (fDataMemory) {
        // Taken before ekle enlarges the pool, when its size is still the offset of the new
        // record.
        e.DataOfs = int64_t(fHavuz.size());
        std::memcpy(fHavuz.ekle(size_t(fRecSize)), kayit, size_t(fRecSize));
    } else if (!fIndexFieldList.empty()) {
        AnahtarOlustur(e, kayit);
    }
    return e;
}

// Brings the entry up to date after an edit. The list is not sorted again, so a record whose sort
// field changed keeps its place until Refresh.
void TMurvaDataSet::GirdiVerisiniYaz(ZIZBuffer& e, const char* kayit) {
    if (fDataMemory)
        std::memcpy(fHavuz.data() + e.DataOfs, kayit, size_t(fRecSize));
    else if (!fIndexFieldList.empty())
        AnahtarOlustur(e, kayit);
}

// Rebuilds the list from the file: whole records are read in chunks, those with the wanted deleted
// state that pass the filter are kept, and the result is sorted. fCur is not adjusted, so Open and
// Refresh set it afterwards.
void TMurvaDataSet::IndeksDizisiniKur() {
    QElapsedTimer saat;
    saat.start();
    if (Filtered) fFiltre.Coz(Filter);
    IndeksAlanlariniHazirla();
    fIndexArray.clear();
    fHavuz.clear();
    fAnahtarlar.clear();
    const int64_t boyut = fStream.Boyut();
    // The division leaves out an incomplete record at the end: 1000 bytes of records of 300 count
    // as 3.
    const int64_t kayitlar = fRecSize > 0 ? std::max<int64_t>(0, (boyut - fDataStartOffset) / fRecSize) : 0;
    // Chunks hold whole records only. Records of 300 bytes come 109 at a time, 32700 bytes; one
    // longer than kTaramaParcasi is read alone.
    const int k = std::max(1, kTaramaParcasi / std::max(1, fRecSize));
    const int64_t parcaBoyu = int64_t(k) * fRecSize;
    // One chunk more than the records need, because each turn takes room for a full chunk before
    // it knows how much the file yields. Without it the pool would be moved during the scan.
    if (fDataMemory) fHavuz.reserve(size_t(kayitlar) * size_t(fRecSize) + size_t(parcaBoyu));
    fIndexArray.reserve(size_t(kayitlar));
    QByteArray parca(fDataMemory ? 0 : int(parcaBoyu), Qt::Uninitialized);
    const bool silinenler = CalismaTuru == ctSilinmisKayitlar;
    int32_t no = 0;
    for (int64_t konum = fDataStartOffset; konum < boyut && fRecSize > 0;) {
        // Memory mode reads straight into the pool and keeps the visible records where they are.
        const size_t havuzBasi = fHavuz.size();
        char* hedef = fDataMemory ? fHavuz.ekle(size_t(parcaBoyu)) : parca.data();
        const int64_t okunan = DosyadanOku(konum, hedef, parcaBoyu);
        const int tam = okunan > 0 ? int(okunan / fRecSize) : 0;
        size_t yaz = havuzBasi;
        // The number rises for skipped records too, since it must stay the record's place in the
        // file.
        for (int i = 0; i < tam; ++i, ++no) {
            const char* kayit = hedef + int64_t(i) * fRecSize;
            const bool silinmis = (uint8_t(kayit[0]) & rsDeleted) != 0;
            // Lists either the living or the deleted records, never both.
            if (silinmis != silinenler) continue;
            if (Filtered && !RecordFilter(kayit)) continue;
            if (fDataMemory) {
                char* p = fHavuz.data() + yaz;
                // Kept records close up over skipped ones inside the pool. The target never runs
                // ahead of the record being read, so nothing still unread is overwritten.
                if (p != kayit) std::memmove(p, kayit, size_t(fRecSize));
                ZIZBuffer e;
                e.Index = no;
                e.DataOfs = int64_t(yaz);
                fIndexArray.push_back(e);
                yaz += size_t(fRecSize);
            } else {
                fIndexArray.push_back(GirdiYap(no, kayit));
            }
        }
        // Gives back the unused rest, so the next chunk lands right behind the last kept record.
        if (fDataMemory) fHavuz.resize(yaz);
        if (tam == 0) break;
        konum += int64_t(tam) * fRecSize;
    }
    fLastIndexPos = boyut;
    if (!fIndexArray.empty() && !fIndexFieldList.empty()) {
        QElapsedTimer s;
        s.start();
        // Memory mode compares the fields' binary values, the other mode the key texts built by
        // GirdiYap. Both settle ties by record number, which fixes the order of equal records, as
        // std::sort does not keep it.
        if (fDataMemory)
            std::sort(fIndexArray.begin(), fIndexArray.end(), [this](const ZIZBuffer& a, const ZIZBuffer& b) {
                return KayitKarsilastir(GirdiVerisi(a), GirdiVerisi(b), a.Index, b.Index) < 0;
            });
        else
            std::sort(fIndexArray.begin(), fIndexArray.end(), [this](const ZIZBuffer& a, const ZIZBuffer& b) {
                return AnahtarKarsilastir(a, b) < 0;
            });
        Stats.Sort += int32_t(s.elapsed());
    }
    Stats.CreateIndex += int32_t(saat.elapsed());
}

// Returns a negative, zero or positive number, the first differing sort field deciding. Types
// without a case count as equal, leaving the order to the status flag and the record number.
int TMurvaDataSet::KayitKarsilastir(const char* a, const char* b, int32_t na, int32_t nb) const {
    for (int alan : fIndexFieldList) {
        const TAlanTanimi& t = FieldDefs[alan];
        const int ofs = fFieldOffsets[size_t(alan)];
        const int w = AlanTanimVeriBoyu(t);
        const char* x = a + ofs;
        const char* y = b + ofs;
        int r = 0;
        switch (t.Tip) {
        case ftString: {
            // The length is bounded by the field's width, so a text without its closing zero does
            // not run into the next field.
            const int lx = int(qstrnlen(x, size_t(w)));
            const int ly = int(qstrnlen(y, size_t(w)));
            if (t.Boyut == 10 && lx == 10 && ly == 10 && TarihMetniGibi(x, lx)) {
                // The date comparison takes no lengths, so both texts are copied and closed with a
                // zero.
                char ax[11], ay[11];
                std::memcpy(ax, x, 10);
                std::memcpy(ay, y, 10);
                ax[10] = ay[10] = 0;
                r = TarihMetniKarsilastir(ax, ay);
            } else {
                r = TurkceKarsilastir(x, lx, y, ly);
            }
            break;
        }
        case ftSmallint:
            // The difference of the two tests gives -1, 0 or 1 and cannot overflow.
            r = w == 1 ? (uint8_t(*x) > uint8_t(*y)) - (uint8_t(*x) < uint8_t(*y))
                       : (Al<int16_t>(x) > Al<int16_t>(y)) - (Al<int16_t>(x) < Al<int16_t>(y));
            break;
        case ftBoolean:
            r = (uint8_t(*x) > uint8_t(*y)) - (uint8_t(*x) < uint8_t(*y));
            break;
        case ftInteger:
            r = (Al<int32_t>(x) > Al<int32_t>(y)) - (Al<int32_t>(x) < Al<int32_t>(y));
            break;
        case ftWord:
            r = (Al<uint16_t>(x) > Al<uint16_t>(y)) - (Al<uint16_t>(x) < Al<uint16_t>(y));
            break;
        case ftFloat:
        case ftDate:
        case ftTime:
        case ftDateTime:
            r = (Al<double>(x) > Al<double>(y)) - (Al<double>(x) < Al<double>(y));
            break;
        case ftCurrency:
        case ftAutoInc:
        case ftLargeint:
            r = (Al<int64_t>(x) > Al<int64_t>(y)) - (Al<int64_t>(x) < Al<int64_t>(y));
            break;
        default:
            break;
        }
        if (r != 0) return r;
    }
    // The flag counts only among records equal in every sort field; there a flagged one goes
    // first.
    const bool ustA = uint8_t(a[0]) & rsAlwaysTop;
    const bool ustB = uint8_t(b[0]) & rsAlwaysTop;
    if (ustA != ustB) return ustA ? -1 : 1;
    return (na > nb) - (na < nb);
}

// Joins the sort fields into one text, used when the records are not held in memory. Numbers have
// a minimum width and texts are padded, so that in a key of several fields the next one starts at
// the same place.
void TMurvaDataSet::AnahtarOlustur(ZIZBuffer& e, const char* kayit) {
    QByteArray k;
    const bool cokAlan = fIndexFieldList.size() > 1;
    for (int alan : fIndexFieldList) {
        const TAlanTanimi& t = FieldDefs[alan];
        const char* x = kayit + fFieldOffsets[size_t(alan)];
        const int w = AlanTanimVeriBoyu(t);
        switch (t.Tip) {
        case ftString: {
            const int l = int(qstrnlen(x, size_t(w)));
            if (t.Boyut == 10 && l >= 10 && TarihMetniGibi(x, l)) {
                // Turns day, month, year into an order that sorts by time: "25/12/2023" becomes
                // "20231225".
                k.append(x + 6, 4).append(x + 3, 2).append(x, 2);
            } else {
                QByteArray p(x, l);
                // With several fields, "AB" in a field of size 5 becomes "AB" and three spaces. A
                // single field needs no padding.
                if (cokAlan && p.size() < t.Boyut) p.append(QByteArray(t.Boyut - p.size(), ' '));
                k.append(p);
            }
            break;
        }
        case ftSmallint:
            k.append(w == 1 ? SayiAnahtari(uint8_t(*x), 1) : SayiAnahtari(Al<int16_t>(x), 6));
            break;
        case ftBoolean:
            k.append(SayiAnahtari(uint8_t(*x), 1));
            break;
        case ftInteger:
            k.append(SayiAnahtari(Al<int32_t>(x), 11));
            break;
        case ftWord:
            k.append(SayiAnahtari(Al<uint16_t>(x), 5));
            break;
        case ftFloat:
            k.append(Anahtar(SysUtils::FormatFloat(QStringLiteral("00000000000000000.000"), Al<double>(x))));
            break;
        case ftCurrency:
            k.append(Anahtar(SysUtils::FormatCurr(QStringLiteral("0000000000000000.0000"),
                                                  Currency::fromRaw(Al<int64_t>(x)))));
            break;
        case ftDate:
            k.append(Anahtar(SysUtils::FormatDateTime(QStringLiteral("yyyymmdd"), TDateTime(Al<double>(x)))));
            break;
        case ftTime:
            k.append(Anahtar(SysUtils::FormatDateTime(QStringLiteral("hhnnss"), TDateTime(Al<double>(x)))));
            break;
        case ftDateTime:
            k.append(Anahtar(
                SysUtils::FormatDateTime(QStringLiteral("yyyymmddhhnnss"), TDateTime(Al<double>(x)))));
            break;
        case ftAutoInc:
        case ftLargeint:
            k.append(SayiAnahtari(Al<int64_t>(x), 16));
            break;
        case ftTimeStamp:
            k.append(Anahtar(SysUtils::FormatDateTime(QStringLiteral("yymmddhhnnss"), ZamanDamgasi(x))));
            break;
        case ftBytes:
        case ftVarBytes:
        case ftMemo:
        case ftFmtMemo:
        case ftFixedChar:
        case ftWideString: {
            QByteArray p(x, int(qstrnlen(x, size_t(w))));
            if (cokAlan && p.size() < w - 1) p.append(QByteArray(w - 1 - p.size(), ' '));
            k.append(p);
            break;
        }
        default:
            break;
        }
    }
    // A flagged record's key is one character shorter than that of an ordinary record with the
    // same field values. This difference stands in for the flag test in KayitKarsilastir.
    if (!(uint8_t(kayit[0]) & rsAlwaysTop)) k.append('1');
    // The entry holds only the number of its key, so sorting moves no texts. An edited entry
    // reuses its slot; that of a removed entry stays until the list is rebuilt.
    if (e.sData < 0) {
        e.sData = int32_t(fAnahtarlar.size());
        fAnahtarlar.push_back(k);
    } else {
        fAnahtarlar[size_t(e.sData)] = k;
    }
}

int TMurvaDataSet::AnahtarKarsilastir(const ZIZBuffer& a, const ZIZBuffer& b) const {
    int r;
    static const QByteArray bos;
    // An entry without a key counts as an empty text, so two such entries are ordered by record
    // number.
    const QByteArray& x = a.sData < 0 ? bos : fAnahtarlar[size_t(a.sData)];
    const QByteArray& y = b.sData < 0 ? bos : fAnahtarlar[size_t(b.sData)];
    if (x.size() == 10 && y.size() == 10 && x[2] == '/' && x[5] == '/')
        r = TarihMetniKarsilastir(x.constData(), y.constData());
    else
        r = TurkceKarsilastir(x, y);
    if (r != 0) return r;
    return (a.Index > b.Index) - (a.Index < b.Index);
}

// ---------------------------------------------------------------------------------------------
// Navigation

void TMurvaDataSet::KayitYukle() {
    // Without a current record the buffer is filled with zeros, so nothing of the previous record
    // is left in it.
    if (fCur < 0 || fCur >= int64_t(fIndexArray.size())) {
        fKayit.fill('\0', fRecSize);
        return;
    }
    const ZIZBuffer& e = fIndexArray[size_t(fCur)];
    if (fDataMemory) return; // read in place from the pool
    fKayit.resize(fRecSize);
    const int64_t n = DosyadanOku(fDataStartOffset + int64_t(e.Index) * fRecSize, fKayit.data(), fRecSize);
    // A short read means the file no longer reaches as far as this record.
    if (n != fRecSize) Hata(QStringLiteral("Kayıt bulunamadı."));
}

int TMurvaDataSet::RecNo() const {
    if (!fAcik || fCur < 0 || fCur >= int64_t(fIndexArray.size())) return 0;
    return int(fCur + 1);
}

void TMurvaDataSet::SetRecNo(int n) {
    if (!fAcik) return;
    // Pending changes are written before the number is checked, so they are posted even when the
    // move is refused.
    if (fDurum != dsBrowse) Post();
    if (n < 1 || n > RecordCount() || n == RecNo()) return;
    fCur = n - 1;
    fEof = fBof = false;
    KayitYukle();
}

void TMurvaDataSet::First() {
    if (!fAcik) return;
    if (fDurum != dsBrowse) Post();
    fCur = fIndexArray.empty() ? -1 : 0;
    // fBof is set while standing on the first record, but fEof only when there is none, so a loop
    // running until the end may start right here.
    fBof = true;
    fEof = fIndexArray.empty();
    KayitYukle();
}

void TMurvaDataSet::Last() {
    if (!fAcik) return;
    if (fDurum != dsBrowse) Post();
    fCur = int64_t(fIndexArray.size()) - 1;
    fEof = true;
    fBof = fIndexArray.empty();
    KayitYukle();
}

void TMurvaDataSet::Next() {
    if (!fAcik) return;
    if (fDurum != dsBrowse) Post();
    if (fCur + 1 < int64_t(fIndexArray.size())) {
        ++fCur;
        fBof = false;
        KayitYukle();
    } else {
        // On the last record only the flag is set and the record stays current. A loop thus
        // handles it before it ends, and Append reads the flag to place a new record last.
        fEof = true;
    }
}

void TMurvaDataSet::Prior() {
    if (!fAcik) return;
    if (fDurum != dsBrowse) Post();
    if (fCur > 0) {
        --fCur;
        fEof = false;
        KayitYukle();
    } else {
        fBof = true;
    }
}

// ---------------------------------------------------------------------------------------------
// Editing

const char* TMurvaDataSet::AktifTampon() const {
    // A record set in fFiltreTampon goes before everything, so fields read that one instead of the
    // current one. After it come the edit buffer, then the current record in the pool or in
    // fKayit; null means there is no record to read.
    if (fFiltreTampon) return fFiltreTampon;
    if (!fAcik) return nullptr;
    if (fDurum == dsEdit || fDurum == dsInsert) return fKayit.constData();
    if (fCur >= 0 && fCur < int64_t(fIndexArray.size()))
        return fDataMemory ? GirdiVerisi(fIndexArray[size_t(fCur)]) : fKayit.constData();
    return nullptr;
}

char* TMurvaDataSet::YazilacakTampon() {
    if (fDurum != dsEdit && fDurum != dsInsert) Hata(QStringLiteral("Dataset not in edit or insert mode"));
    // Writers change only this buffer; the file and the pool keep the old record until Post.
    return fKayit.data();
}

static void SaltOkunur(const TMurvaDataSet& ds) {
    if (!ds.CanModify()) throw EDatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
}

void TMurvaDataSet::Append() {
    if (!fAcik) Hata(QStringLiteral("Cannot perform this operation on a closed dataset"));
    SaltOkunur(*this);
    if (fDurum != dsBrowse) Post();
    // Standing on a record, the new one goes just before it in the list; past the end (or in an
    // empty table) it goes last. The file itself only grows at its end.
    fInsertRec = fEof ? -1 : RecNo();
    // Zeroed status bytes also mean that the new record is not marked deleted.
    fKayit.fill('\0', fRecSize);
    fDurum = dsInsert;
}

void TMurvaDataSet::Insert() {
    if (!fAcik) Hata(QStringLiteral("Cannot perform this operation on a closed dataset"));
    SaltOkunur(*this);
    if (fDurum != dsBrowse) Post();
    // Unlike Append, this goes before the current record even when the end flag is set. Without a
    // current record the number is 0, which Post takes as last.
    fInsertRec = RecNo();
    fKayit.fill('\0', fRecSize);
    fDurum = dsInsert;
}

void TMurvaDataSet::Edit() {
    if (!fAcik) Hata(QStringLiteral("Cannot perform this operation on a closed dataset"));
    SaltOkunur(*this);
    // A second call must not fetch the record again, or the changes made so far would be lost.
    if (fDurum == dsEdit || fDurum == dsInsert) return;
    // With no record to edit, a new one is started, so callers can write fields into an empty
    // table.
    if (RecNo() == 0) {
        Append();
        return;
    }
    fInsertRec = RecNo();
    // In memory mode KayitYukle leaves fKayit unfilled, so the record is copied from the pool
    // here; in the other mode it is there already.
    if (fDataMemory) fKayit = QByteArray(GirdiVerisi(fIndexArray[size_t(fCur)]), fRecSize);
    fEskiKayit = fKayit;
    fDurum = dsEdit;
}

void TMurvaDataSet::Cancel() {
    if (fDurum != dsEdit && fDurum != dsInsert) return;
    fDurum = dsBrowse;
    KayitYukle();
}

// An edited record is written over its old place. A new one gets its counters, is appended to the
// file, and enters the list where Append or Insert asked, not where the sort order would put it.
void TMurvaDataSet::Post() {
    if (fDurum == dsEdit) {
        if (fCur < 0 || fCur >= int64_t(fIndexArray.size()))
            Hata(Tirnakli() + QStringLiteral(" tablosunda geçersiz kayıt numarası."));
        ZIZBuffer& e = fIndexArray[size_t(fCur)];
        KilitliYaz(fStream, fDataStartOffset + int64_t(e.Index) * fRecSize, fKayit.constData(), fRecSize,
                   false);
        GirdiVerisiniYaz(e, fKayit.constData());
        fDurum = dsBrowse;
        return;
    }
    if (fDurum != dsInsert) return;
    for (int no : fAutoIncFields) {
        TTMField& f = *fFields[size_t(no - 1)];
        const int64_t sayac = SayacOku(no - 1);
        if (AutoIncKullanma) {
            // The caller's own value is kept and the counter only follows upward: at 50, a value
            // of 80 raises it to 80, while 30 leaves it at 50.
            if (sayac < f.AsLargeInt()) SayacYaz(no - 1, f.AsLargeInt());
        } else {
            SayacYaz(no - 1, sayac + 1);
            Koy<int64_t>(fKayit.data() + f.Offset(), sayac + 1);
        }
    }
    if (AlwaysTop) {
        fKayit[0] = char(uint8_t(fKayit[0]) | rsAlwaysTop);
        AlwaysTop = false;
    }
    KilitliYaz(fStream, 0, fKayit.constData(), fRecSize, true);
    // The number comes from where the bytes landed, because other programs may have appended since
    // the scan. With records of 300 bytes starting at 1000, landing at 1900 gives number 3.
    const int32_t no = int32_t((fSonEkKonumu - fDataStartOffset) / fRecSize);
    ZIZBuffer e = GirdiYap(no, fKayit.constData());
    int64_t yer;
    if (fInsertRec < 1 || fInsertRec > RecordCount())
        yer = int64_t(fIndexArray.size());
    else
        yer = fInsertRec - 1;
    fIndexArray.insert(fIndexArray.begin() + yer, std::move(e));
    fDurum = dsBrowse;
    // A new record the filter rejects stays in the file but leaves the list. The cursor goes to
    // the entry that takes its place, to the last one, or to -1 when none remain.
    if (Filtered && !RecordFilter(fKayit.constData())) {
        fIndexArray.erase(fIndexArray.begin() + yer);
        yer = std::min<int64_t>(yer, int64_t(fIndexArray.size()) - 1);
    }
    fCur = yer;
    fEof = fBof = fIndexArray.empty();
    KayitYukle();
}

void TMurvaDataSet::Delete() {
    if (!fAcik) return;
    SaltOkunur(*this);
    if (fDurum == dsInsert) {
        // A record not yet posted has nothing in the file, so deleting it only abandons the
        // insertion.
        Cancel();
        return;
    }
    fDurum = dsBrowse;
    if (fCur < 0 || fCur >= int64_t(fIndexArray.size())) return;
    const ZIZBuffer& e = fIndexArray[size_t(fCur)];
    const int64_t yer = fDataStartOffset + int64_t(e.Index) * fRecSize;
    char durum[4] = {};
    // The status bytes are fetched from the file, and only these 4 are written back, so the
    // record's fields are not touched.
    if (DosyadanOku(yer, durum, 4) != 4)
        Hata(Tirnakli() + QStringLiteral(" tablosunda geçersiz kayıt numarası."));
    // In normal mode the record is marked deleted; in the others the mark is cleared, which brings
    // it back. Either way it no longer belongs in the present list, and the file keeps its size.
    if (CalismaTuru == ctNormal)
        durum[0] = char(uint8_t(durum[0]) | rsDeleted);
    else
        durum[0] = char(uint8_t(durum[0]) & ~rsDeleted);
    KilitliYaz(fStream, yer, durum, 4, false);
    fIndexArray.erase(fIndexArray.begin() + fCur);
    if (fCur >= int64_t(fIndexArray.size())) fCur = int64_t(fIndexArray.size()) - 1;
    fEof = fBof = fIndexArray.empty();
    KayitYukle();
}

void TMurvaDataSet::Refresh() {
    if (!fAcik) return;
    if (fDurum != dsBrowse) Post();
    const int64_t eski = fCur;
    IndeksDizisiniKur();
    // Keeps the place in the list, not the record: position 7 becomes 4 when only five entries are
    // left, and -1 becomes 0 once there are records.
    fCur = std::min<int64_t>(std::max<int64_t>(eski, fIndexArray.empty() ? -1 : 0),
                             int64_t(fIndexArray.size()) - 1);
    fEof = fBof = fIndexArray.empty();
    KayitYukle();
}

void TMurvaDataSet::DeleteAllData() {
    if (!fAcik) return;
    SaltOkunur(*this);
    // Cuts the file at the first record. The definitions and counters lie before that point, so
    // numbering goes on from where it was.
    if (!fStream.BoyutAyarla(fDataStartOffset))
        Hata(QStringLiteral("%1 tablosuna yazılamadı: %2").arg(Tirnakli(), fStream.Hata()));
    // The records are gone: so are their entries, or the count would name records no longer there.
    fIndexArray.clear();
    fHavuz.clear();
    fDurum = dsBrowse;
    fCur = -1;
    fEof = fBof = true;
    KayitYukle();
}

TRecordState TMurvaDataSet::GetRecordState() const {
    TRecordState s;
    if (const char* p = AktifTampon()) {
        s.Status = uint8_t(p[0]);
        s.UpdateID = Al<uint16_t>(p + 1);
        s.Yedek = uint8_t(p[3]);
    }
    return s;
}

// Walks the list from its first entry, loading each record, and compares the fields as texts; the
// cursor stays on the first record in which all of them match. If none does, the former record
// becomes current again.
bool TMurvaDataSet::Locate(const QString& keyFields, const Variant& keyValues, bool partialKey,
                           bool caseInsensitive) {
    if (!fAcik) return false;
    if (fDurum != dsBrowse) Post();
    const QStringList adlar = MetniBol(keyFields, QStringLiteral(";,"));
    std::vector<int> alanlar;
    std::vector<QByteArray> arananlar;
    for (int i = 0; i < adlar.size(); ++i) {
        const QByteArray kucuk = TurkceKucukHarf(AnsiKodla(adlar[i]));
        // An unknown field keeps -1 and is skipped in the comparison, so the count of matches
        // never becomes full and the search fails.
        int no = -1;
        for (int j = 0; j < FieldDefs.size(); ++j)
            if (TurkceKucukHarf(AnsiKodla(FieldDefs[j].Ad)) == kucuk) {
                no = j;
                break;
            }
        alanlar.push_back(no);
        // A single field takes the value itself, several take the elements of an array in the
        // order of their names.
        const Variant& v = adlar.size() == 1 ? keyValues : keyValues[i];
        QByteArray metin = AnsiKodla(v.toString());
        if (caseInsensitive) metin = TurkceKucukHarf(metin);
        arananlar.push_back(metin);
    }
    const int64_t eski = fCur;
    for (int64_t i = 0; i < int64_t(fIndexArray.size()); ++i) {
        fCur = i;
        KayitYukle();
        size_t tutan = 0;
        for (size_t k = 0; k < alanlar.size(); ++k) {
            if (alanlar[k] < 0) continue;
            QByteArray metin = AnsiKodla(fFields[size_t(alanlar[k])]->AsString());
            if (caseInsensitive) metin = TurkceKucukHarf(metin);
            // The field is cut to the length of the text sought, so "Ank" finds "Ankara", and an
            // empty text matches every record.
            if (partialKey) metin = metin.left(arananlar[k].size());
            if (metin == arananlar[k]) ++tutan;
        }
        if (!alanlar.empty() && tutan == alanlar.size()) {
            fEof = fBof = false;
            return true;
        }
    }
    fCur = eski;
    KayitYukle();
    return false;
}

// ---------------------------------------------------------------------------------------------
// Locks offered to callers

bool TMurvaDataSet::LockRecord() {
    if (!fAcik || fCur < 0 || fCur >= int64_t(fIndexArray.size())) return false;
    const int64_t yer = fDataStartOffset + int64_t(fIndexArray[size_t(fCur)].Index) * fRecSize;
    try {
        // One byte, the record's first, stands for the whole record. A refusal becomes false and
        // is not passed on as an error.
        fStream.KilitAl(yer, 1, Bekleme);
    } catch (const Exception&) {
        return false;
    }
    // The position is remembered, not the record number, so UnLockRecord releases the right byte
    // after the cursor has moved.
    fLockRecPos = yer;
    return true;
}

bool TMurvaDataSet::UnLockRecord() {
    if (fLockRecPos < 0) return false;
    const int64_t yer = fLockRecPos;
    // Cleared before KilitleriYenile, which would otherwise take this lock again. The renewal is
    // needed because the released byte may lie inside a range held by Lock.
    fLockRecPos = -1;
    fStream.KilitBirak(yer, 1);
    KilitleriYenile();
    return true;
}

bool TMurvaDataSet::Lock(int recNo, int recCount) {
    if (!fAcik) return false;
    int64_t bas, uzunluk;
    if (recNo > 0) {
        const int64_t cur =
            fCur < 0 || fIndexArray.empty() ? 0 : std::min<int64_t>(fCur, int64_t(fIndexArray.size()) - 1);
        bas =
            fDataStartOffset + (fIndexArray.empty() ? 0 : int64_t(fIndexArray[size_t(cur)].Index) * fRecSize);
        // A count of 0 or less still covers one record.
        uzunluk = std::max<int64_t>(fRecSize, int64_t(recCount) * fRecSize);
    } else {
        bas = 0;
        // Covers the file as long as it is now; bytes appended later lie outside the range.
        uzunluk = fStream.Boyut();
    }
    try {
        fStream.KilitAl(bas, uzunluk, Bekleme);
    } catch (const Exception&) {
        return false;
    }
    fLockBas = bas;
    fLockUzunluk = uzunluk;
    return true;
}

bool TMurvaDataSet::Unlock(int, int) {
    if (fLockBas < 0) return false;
    fStream.KilitBirak(fLockBas, fLockUzunluk);
    // The range is forgotten before the renewal, so only a record lock still held is taken again.
    fLockBas = -1;
    fLockUzunluk = 0;
    KilitleriYenile();
    return true;
}

bool TMurvaDataSet::LockFile() {
    if (fNetFile.isEmpty()) return false;
    fNetFile = EskiDosya::DosyaBul(fNetFile);
    const QByteArray ad = QFile::encodeName(fNetFile);
    EskiDosya::TBekleyici bekleyici(Bekleme,
                                    QStringLiteral("%1 tablosunun kullanım işareti").arg(Tirnakli()));
    for (;;) {
        // O_CREAT with O_EXCL makes the test and the creation one step: of several programs just
        // one creates the file, and the others get EEXIST and wait.
        const int fd = ::open(ad.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            const int32_t no = fKullaniciNo;
            const bool tamam = ::write(fd, &no, 4) == 4;
            ::close(fd);
            if (!tamam) return false;
            // Holding this object is what tells the destructor that the mark is its own to remove.
            fNetDosya = std::make_unique<EskiDosya::TPaylasimliDosya>();
            fNetDosya->Ac(fNetFile);
            return true;
        }
        // Any other error, such as a directory that may not be written, would not pass with
        // waiting.
        if (errno != EEXIST) return false;
        try {
            bekleyici.BirDahaBekle();
        } catch (const Exception&) {
            return false;
        }
    }
}

bool TMurvaDataSet::UnlockFile() {
    bool vardi = false;
    if (fNetDosya) {
        fNetDosya.reset();
        vardi = true;
    }
    if (!fNetFile.isEmpty() && QFile::remove(fNetFile)) vardi = true;
    return vardi;
}

// ---------------------------------------------------------------------------------------------
// Fields

TTMField* TMurvaDataSet::FindField(const QString& ad) {
    // The first field of that name wins. The pointer belongs to fFields; callers must not delete
    // it.
    for (auto& f : fFields)
        if (AlanAdiEsit(f->FieldName(), ad)) return f.get();
    return nullptr;
}

TTMField* TMurvaDataSet::FindFieldByNumber(int n) {
    return n >= 1 && n <= int(fFields.size()) ? fFields[size_t(n - 1)].get() : nullptr;
}

TTMField& TMurvaDataSet::FieldByName(const QString& ad) {
    if (TTMField* f = FindField(ad)) return *f;
    Hata(QStringLiteral("%1 tablosunda \"%2\" isimli alan mevcut değildir.").arg(Tirnakli(), ad));
}

TTMField& TMurvaDataSet::FieldByNumber(int n) {
    if (TTMField* f = FindFieldByNumber(n)) return *f;
    Hata(QStringLiteral("%1 tablosunda \"%2\" numaralı alan mevcut değildir.").arg(Tirnakli()).arg(n));
}

// The field's place in the record holds four 32-bit numbers: position in the heap, size first
// reserved, length and capacity. Only position and length matter for reading. Without a record, an
// open heap or a length, the result is empty.
QByteArray TMurvaDataSet::BlobOku(const TTMField& f) const {
    const char* p = AktifTampon();
    if (!p || !fBlobStream.Acik()) return {};
    const char* d = p + f.Offset();
    const uint32_t konum = Al<uint32_t>(d);
    const uint32_t uzunluk = Al<uint32_t>(d + 8);
    if (uzunluk == 0) return {};
    // The sum is made in 64 bits, since a position near 4 GB plus a length would wrap in 32.
    if (int64_t(konum) + uzunluk > fBlobStream.Boyut())
        Hata(QStringLiteral("%1 tablosunun \"%2\" alanındaki değer yığın dosyasında bulunamadı.")
                 .arg(Tirnakli(), f.FieldName()));
    QByteArray b(int(uzunluk), Qt::Uninitialized);
    if (fBlobStream.BekleyerekOku(konum, b.data(), uzunluk, Bekleme) != uzunluk)
        Hata(QStringLiteral("%1 tablosunun yığın dosyası okunamadı.").arg(Tirnakli()));
    return b;
}

void TMurvaDataSet::BlobYaz(TTMField& f, const QByteArray& veri) {
    // Raises an error outside an edit or insertion. The heap is written at once, but the four
    // numbers pointing to it reach the file only with Post.
    char* d = YazilacakTampon() + f.Offset();
    if (!fBlobStream.Acik())
        Hata(QStringLiteral("%1 tarafından %2 isimli tabloya ait yığın dosyası açılamadı.")
                 .arg(fAd, Tirnakli()));
    if (veri.size() > int64_t(UINT32_MAX)) Hata(QStringLiteral("Değer yığın dosyası için fazla büyük."));
    uint32_t konum = Al<uint32_t>(d);
    uint32_t ayrilan = Al<uint32_t>(d + 4);
    uint32_t uzunluk = Al<uint32_t>(d + 8);
    uint32_t kapasite = Al<uint32_t>(d + 12);
    const uint32_t yeni = uint32_t(veri.size());
    // An emptied value keeps its area (position 0 included): only a value longer than the area's
    // capacity moves to the end of the heap; an empty one writes nothing.
    if (yeni > kapasite) {
        const int64_t son = fBlobStream.Boyut();
        // Positions are stored in 32 bits, so the heap may not grow past what they can address.
        if (son + yeni > int64_t(UINT32_MAX))
            Hata(QStringLiteral("%1 tablosunun yığın dosyası 4 GB sınırına ulaştı.").arg(Tirnakli()));
        KilitliYaz(fBlobStream, 0, veri.constData(), yeni, true);
        // The append may have landed later than the end measured above, so the place comes from
        // KilitliYaz.
        konum = uint32_t(fSonEkKonumu);
        ayrilan = yeni;
    } else if (yeni > 0) {
        KilitliYaz(fBlobStream, konum, veri.constData(), yeni, false);
    }
    uzunluk = yeni;
    // A shorter value keeps the area's full capacity. With 100 bytes of room, 60 are written in
    // place and the capacity stays 100; 150 then move to the end of the heap and make it 150.
    kapasite = std::max(kapasite, yeni);
    Koy<uint32_t>(d, konum);
    Koy<uint32_t>(d + 4, ayrilan);
    Koy<uint32_t>(d + 8, uzunluk);
    Koy<uint32_t>(d + 12, kapasite);
}

} // namespace BelvoranDB
