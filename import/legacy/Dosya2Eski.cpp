/*
 * Reads and writes a file of fixed-length records: a header, a table of up to 256 fields, then the
 * records from the offset that the header gives. Ac claims a marker file with the workstation's
 * number before it loads header and table, and Kapat gives the marker back. Oku fills VeriStream
 * (raw bytes) and Veri (decoded cells); VeriKoy changes both and Kaydet writes VeriStream.
 * fKayitNo counts from 0, while SetKayitNo and the searches count from 1. A new file needs
 * YeniDosya, AlanEkle for its fields, then Yarat. Inserting, sorting and removing duplicates build
 * a work file that replaces the data file; deleting works in place.
 */
#include "import/legacy/Dosya2Eski.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "import/legacy/BelvoranDBUtils.h"
#include "platform/types/FormatSettings.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace Dosya2Eski {

using BelvoranDBUtils::AnsiCoz;
using BelvoranDBUtils::AnsiKodla;

namespace {

using BelvoranDBUtils::Al;
using BelvoranDBUtils::Koy;

// A length-prefixed string of capacity k in k + 1 bytes.
QByteArray KisaMetinOku(const char* p, int kapasite) {
    // The length byte comes from the file, so it is capped at the capacity; a damaged length
    // cannot make the read run into the next slot.
    const int n = std::min<int>(uint8_t(p[0]), kapasite);
    return QByteArray(p + 1, n);
}
void KisaMetinYaz(char* p, int kapasite, const QByteArray& metin) {
    // The whole slot is cleared first, so no bytes of a longer former text stay behind a shorter
    // new one.
    std::memset(p, 0, size_t(kapasite) + 1);
    const int n = std::min<int>(int(metin.size()), kapasite);
    p[0] = char(n);
    std::memcpy(p + 1, metin.constData(), size_t(n));
}

// Piece size for the file copy in AraKayitEkle, which keeps memory use the same however large the
// data file is.
constexpr int kParca = 64 * 1024;

QString Rakamla(int64_t v, int genislik) {
    // Numbers in sort texts: fixed width and in numeric order, negative ones first.
    Q_UNUSED(genislik);
    // Flipping the sign bit maps signed order onto unsigned order: -1 becomes 09223372036854775807
    // and 0 becomes 09223372036854775808. Twenty digits hold the largest 64-bit value, so
    // comparing the texts compares the numbers.
    return QString::asprintf("%020llu", static_cast<unsigned long long>(uint64_t(v) ^ 0x8000000000000000ull));
}
// Turns a double into a text that sorts like the number. Positive values get the sign bit set,
// which puts them above the negative ones; negative values have all bits inverted, because their
// bit patterns grow as the number falls.
QString GercekRakamla(double d) {
    // Minus zero equals zero but has another bit pattern; this gives both the same key.
    if (d == 0) d = 0;
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    u = (u & 0x8000000000000000ull) ? ~u : (u | 0x8000000000000000ull);
    return QString::asprintf("%020llu", static_cast<unsigned long long>(u));
}

// Puts a dd/MM/yyyy text into year, month, day order so that text order is date order:
// "05/03/2021" becomes "20210305".
QString TarihAnahtari(const QString& s) {
    return s.mid(6, 4) + s.mid(3, 2) + s.mid(0, 2);
}
// Looks at length and slash positions, not at the digits, so any ten-character text of that shape
// is treated as a date.
bool TarihGibi(const QString& s) {
    return s.size() == 10 && s.at(2) == u'/' && s.at(5) == u'/';
}

// Day number counted from 1 January of year 1 (that day is 1) and back.
int64_t GunNumarasi(int yil, int ay, int gun) {
    const QDate d(yil, ay, gun);
    // A date that does not exist gives 0, which no real date from year 1 on can have; an empty
    // date text ends up here as 0/0/0.
    return d.isValid() ? QDate(1, 1, 1).daysTo(d) + 1 : 0;
}

// Orders two keys as -1, 0 or 1. Texts are compared by character code, which is what the keys of
// SiralamaAnahtari and TarihAnahtari are built for; values that Variant refuses to compare fall
// back to their text forms, so a scan is not broken off by one odd cell.
int VariantKarsilastir(const Variant& a, const Variant& b) {
    if (a.isText() && b.isText()) {
        const QString x = a.toString(), y = b.toString();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    try {
        return a.compare(b);
    } catch (const Exception&) {
        const QString x = a.toString(), y = b.toString();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
}

// Values that cannot be compared count as different, so a search passes over them instead of
// stopping with an exception.
bool Esit(const Variant& a, const Variant& b) {
    try {
        return a == b;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

// Lays the header out at fixed offsets that BasligiCoz must mirror. A string of capacity k takes k
// + 1 bytes, so the first one fills 0 to 18 and the next starts at 19. The gaps at 38 and 58 keep
// the numbers after them aligned and stay zero from the initial fill.
QByteArray BaslikBaytlari(const TDosyaBasligi& b) {
    QByteArray r(kBaslikBoyu, '\0');
    char* p = r.data();
    KisaMetinYaz(p, 18, b.Baslik);
    KisaMetinYaz(p + 19, 6, b.IcVersion);
    KisaMetinYaz(p + 26, 5, b.Format);
    KisaMetinYaz(p + 32, 4, b.Version);
    p[37] = b.OtomatikSira ? 1 : 0;
    Koy<int32_t>(p + 40, b.indexAlan);
    Koy<int32_t>(p + 44, b.BlokUzunlugu);
    Koy<char16_t>(p + 48, b.TarihAyraci);
    Koy<char16_t>(p + 50, b.ParaAyraci);
    KisaMetinYaz(p + 52, 3, b.ParaSimgesi);
    Koy<char16_t>(p + 56, b.OndalikAyraci);
    Koy<int32_t>(p + 60, b.SiraliAlanlar);
    Koy<int32_t>(p + 64, b.VeriBaslangici);
    return r;
}

TDosyaBasligi BasligiCoz(const char* p) {
    TDosyaBasligi b;
    b.Baslik = KisaMetinOku(p, 18);
    b.IcVersion = KisaMetinOku(p + 19, 6);
    b.Format = KisaMetinOku(p + 26, 5);
    b.Version = KisaMetinOku(p + 32, 4);
    // Any value other than zero counts as set, though the writer stores just 0 or 1.
    b.OtomatikSira = p[37] != 0;
    b.indexAlan = Al<int32_t>(p + 40);
    b.BlokUzunlugu = Al<int32_t>(p + 44);
    b.TarihAyraci = Al<char16_t>(p + 48);
    b.ParaAyraci = Al<char16_t>(p + 50);
    b.ParaSimgesi = KisaMetinOku(p + 52, 3);
    b.OndalikAyraci = Al<char16_t>(p + 56);
    b.SiraliAlanlar = Al<int32_t>(p + 60);
    b.VeriBaslangici = Al<int32_t>(p + 64);
    return b;
}

// Stores the field table as four parallel arrays behind the count: names from 4 (256 slots of 26
// bytes), types from 4 + 6656 = 6660, starts from 6660 + 256 = 6916 and sizes from 6916 + 1024 =
// 7940. Fields are numbered from 1, so field i lies at slot i - 1 and element 0 of the arrays is
// not stored.
QByteArray AlanTablosuBaytlari(const TAlanTipi& a) {
    QByteArray r(kAlanTablosuBoyu, '\0');
    char* p = r.data();
    Koy<int32_t>(p, a.AlanSayisi);
    for (int i = 1; i <= 256; ++i) {
        KisaMetinYaz(p + 4 + (i - 1) * 26, 25, a.AlanAdi[size_t(i)]);
        p[6660 + i - 1] = char(a.AlanTipi[size_t(i)]);
        Koy<int32_t>(p + 6916 + (i - 1) * 4, a.Baslangic[size_t(i)]);
        Koy<int32_t>(p + 7940 + (i - 1) * 4, a.AlanUzunlugu[size_t(i)]);
    }
    return r;
}

// Inverse of AlanTablosuBaytlari with the same offsets. The values are taken as they stand;
// DosyayiAc checks count, starts and sizes before they are used for addressing.
TAlanTipi AlanTablosunuCoz(const char* p) {
    TAlanTipi a;
    a.AlanSayisi = Al<int32_t>(p);
    for (int i = 1; i <= 256; ++i) {
        a.AlanAdi[size_t(i)] = KisaMetinOku(p + 4 + (i - 1) * 26, 25);
        a.AlanTipi[size_t(i)] = uint8_t(p[6660 + i - 1]);
        a.Baslangic[size_t(i)] = Al<int32_t>(p + 6916 + (i - 1) * 4);
        a.AlanUzunlugu[size_t(i)] = Al<int32_t>(p + 7940 + (i - 1) * 4);
    }
    return a;
}

// Gives the bytes a field occupies in a record. Types with a fixed form ignore the declared
// length: a date is a length byte and 10 characters, a vtStok reference is one byte and three
// 32-bit numbers. Other types, text among them, take the declared length plus the length byte, so
// a text of 20 needs 21.
int32_t SabitUzunluk(TVeriTipi tip, int32_t bildirilen) {
    switch (tip) {
    case vtTarih:
        return 11;
    case vtZaman:
    case vtPara:
    case vtHassasSayi:
    case vtOtomatikArtan:
        return 8;
    case vtSayi:
    case vtBuyukSayi:
    case vtRenk:
        return 4;
    case vtIsaret:
    case vtByte:
        return 1;
    case vtResim:
        return 101;
    case vtStok:
        return 13;
    default:
        return bildirilen + 1;
    }
}

// Builds a key in which a Turkish letter sorts directly behind its base letter: "Çam" becomes
// "Cÿam", which comes after "Cam" and "Czar" but before "Dal". The appended U+00FF is higher than
// the plain letters that can follow the base letter. The key is for comparing, not for display.
QString SiralamaAnahtari(const QString& metin) {
    QString r;
    r.reserve(metin.size() * 2);
    for (QChar c : metin) {
        switch (c.unicode()) {
        case u'Ğ':
            r += u"G\u00FF";
            break;
        case u'ğ':
            r += u"g\u00FF";
            break;
        case u'İ':
            r += u"I\u00FF";
            break;
        case u'Ü':
            r += u"U\u00FF";
            break;
        case u'ü':
            r += u"u\u00FF";
            break;
        case u'Ş':
            r += u"S\u00FF";
            break;
        case u'ş':
            r += u"s\u00FF";
            break;
        case u'Ö':
            r += u"O\u00FF";
            break;
        case u'ö':
            r += u"o\u00FF";
            break;
        case u'Ç':
            r += u"C\u00FF";
            break;
        case u'ç':
            r += u"c\u00FF";
            break;
        case u'ı':
            r += u"i\u00FE";
            break;
        default:
            r += c;
        }
    }
    return r;
}

// ---------------------------------------------------------------------------------------------

TDosya2Eski::TDosya2Eski() = default;

// An object that goes away with its file open must still give back the marker, or other
// workstations would go on finding this terminal's number in it.
TDosya2Eski::~TDosya2Eski() {
    if (fDosya.Acik()) Kapat();
}

void TDosya2Eski::Mesaj(const QString& metin, const QString& baslik) const {
    Kitaplik::EkranArayuzu().MesajPenceresi(Variant(metin), baslik, Kitaplik::mrHata, {Kitaplik::dgTamam},
                                            Kitaplik::dgTamam, nullptr);
}

// Returns the number of another terminal that holds the file, or -1 when it is free. A marker that
// is absent, shorter than 4 bytes or carries our own number counts as free, so a workstation can
// reopen a file after its own marker was left behind.
int32_t TDosya2Eski::KullanimdakiTerminal() const {
    QFile f(fIsaretDosya);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray b = f.read(4);
    if (b.size() < 4) return -1;
    const int32_t no = Al<int32_t>(b.constData());
    return no == TerminalNo ? -1 : no;
}

void TDosya2Eski::Ac2(int32_t terminalNo, const QString& dosyaAdi, int32_t dosyaModu) {
    DosyaAdi = dosyaAdi;
    DosyaModu = dosyaModu;
    Ac(terminalNo);
}

// Opens the file in DosyaAdi for the given terminal. The outcome is in fHata, not in a return
// value: callers have to look at it, since a failed open does not throw from here.
void TDosya2Eski::Ac(int32_t terminalNo) {
    TerminalNo = terminalNo;
    DosyaAdi = EskiDosya::DosyaBul(DosyaAdi);
    // The last three characters are taken to be the extension; the marker, the companion and the
    // work file share the rest of the name. The work file therefore lies beside the data file,
    // which lets a rename put it in place.
    const QString govde = DosyaAdi.left(DosyaAdi.size() - 3);
    fIsaretDosya = EskiDosya::DosyaBul(govde + QStringLiteral("Net"));
    fStokDosyasiAdi = EskiDosya::DosyaBul(govde + QStringLiteral("Kxs"));
    fHata = hataYok;

    int32_t tutan = KullanimdakiTerminal();
    if (tutan != -1) {
        EskiDosya::TBekleyici bekleyici(Bekleme, QStringLiteral("Kayıt dosyasının kullanım işareti"));
        try {
            // Asks again after each wait until the marker is free. OnKullanimda gets the holder's
            // number as text meanwhile, and an empty text at the end so that the display can be
            // cleared on either way out.
            while (tutan != -1) {
                if (OnKullanimda)
                    OnKullanimda(
                        QStringLiteral("Dosya %1 numaralı bilgisayar tarafından kullanılıyor.").arg(tutan));
                bekleyici.BirDahaBekle();
                tutan = KullanimdakiTerminal();
            }
        } catch (const EskiDosya::EBeklemeBitti& e) {
            if (OnKullanimda) OnKullanimda(QString());
            // A wait that the user cancelled needs no message; one that ran out does.
            if (!e.Iptal) Mesaj(e.message(), QStringLiteral("Hata"));
            fHata = hataKullanimda;
            fAcik = false;
            return;
        }
        if (OnKullanimda) OnKullanimda(QString());
    }
    if (DosyaAdi.trimmed().isEmpty()) {
        Mesaj(QStringLiteral("İsimsiz Dosya açılamaz."), QStringLiteral("Hata"));
        fHata = hataIsimsiz;
        return;
    }
    fGecisDosyasi = govde + QStringLiteral("Tmp");
    {
        QFile f(fIsaretDosya);
        if (f.open(QIODevice::ReadWrite)) {
            const int32_t no = TerminalNo;
            f.write(reinterpret_cast<const char*>(&no), 4);
            // Ownership is noted only when the marker could be opened for writing; IsaretiKaldir
            // does nothing without it.
            fIsaretBizde = true;
        }
    }
    fEkle = false;
    fKayitNo = 1;
    if (!DosyayiAc()) {
        fHata = hataAcilamadi;
        fAcik = false;
        // The marker was set before the open was tried, so a failure has to give it back, or the
        // others would wait for a file that nobody has open.
        IsaretiKaldir();
    }
}

// Loads header and field table and prepares the record buffer. On false the file is closed again
// and no marker is touched, which is left to Ac.
bool TDosya2Eski::DosyayiAc() {
    if (!fDosya.Ac(DosyaAdi)) return false;
    char b[kBaslikBoyu] = {};
    if (fDosya.Oku(0, b, kBaslikBoyu) != kBaslikBoyu) {
        fDosya.Kapat();
        return false;
    }
    fDosyaBasligi = BasligiCoz(b);
    // The buffer starts as zeros, so in a file that ends inside the table the entries that are not
    // there read as empty.
    QByteArray t(kAlanTablosuBoyu, '\0');
    fDosya.Oku(kAlanTablosuKonumu, t.data(), kAlanTablosuBoyu);
    fAlanlar = AlanTablosunuCoz(t.constData());
    // A file whose layout cannot hold its own fields is not read.
    const int32_t blok = fDosyaBasligi.BlokUzunlugu;
    bool gecerli = blok > 0 && blok <= 65536 && fAlanlar.AlanSayisi >= 0 && fAlanlar.AlanSayisi <= 256 &&
                   fDosyaBasligi.VeriBaslangici >= kBaslikBoyu;
    for (int i = 1; gecerli && i <= fAlanlar.AlanSayisi; ++i) {
        const int64_t bas = fAlanlar.Baslangic[size_t(i)];
        // Both numbers are widened to 64 bits before they are added, so huge values in a damaged
        // table cannot overflow past the check. VeriKoy later writes at these starts without a
        // check of its own.
        const int64_t uz = fAlanlar.AlanUzunlugu[size_t(i)];
        gecerli = bas >= 0 && uz >= 0 && bas + uz <= blok;
    }
    if (!gecerli) {
        fDosya.Kapat();
        Mesaj(QStringLiteral("\"%1\" geçerli bir kayıt dosyası değil.").arg(DosyaAdi),
              QStringLiteral("Hata"));
        return false;
    }
    VeriStream = QByteArray(blok, '\0');
    Hata256Var = false;
    fStokVeriIceriyor = false;
    for (int i = 1; i <= fAlanlar.AlanSayisi; ++i) {
        if (fAlanlar.AlanTipi[size_t(i)] == vtStok) {
            fStokVeriIceriyor = true;
            fStokVar[size_t(i)] = true;
        }
        if (fAlanlar.AlanUzunlugu[size_t(i)] > 254) Hata256Var = true;
    }
    if (fStokVeriIceriyor) {
        // Records with a vtStok field keep just a reference; the bytes are in the companion file,
        // which is created empty when absent. If it cannot be opened the pointer stays null: the
        // records remain usable, while reads of such contents return nothing and StokYaz does
        // nothing.
        if (!QFile::exists(fStokDosyasiAdi)) {
            QFile f(fStokDosyasiAdi);
            f.open(QIODevice::WriteOnly);
        }
        fStokDosyasi = std::make_unique<EskiDosya::TPaylasimliDosya>();
        if (!fStokDosyasi->Ac(fStokDosyasiAdi)) fStokDosyasi.reset();
    }
    fSiraliAlanlar = fDosyaBasligi.SiraliAlanlar;
    // The record start comes from the file's own header, so a file whose header or table area has
    // another length is still addressed correctly.
    filk = fDosyaBasligi.VeriBaslangici;
    fAcik = true;
    return true;
}

void TDosya2Eski::IsaretiKaldir() {
    // Only our own marker: another workstation's number stays where it is.
    if (!fIsaretBizde) return;
    fIsaretBizde = false;
    QFile f(fIsaretDosya);
    if (!f.open(QIODevice::ReadWrite)) return;
    const QByteArray b = f.read(4);
    if (b.size() == 4 && Al<int32_t>(b.constData()) != TerminalNo) return;
    f.seek(0);
    // The marker is set to -1 before it is removed: should the removal fail, KullanimdakiTerminal
    // still reads it as free.
    const int32_t bos = -1;
    f.write(reinterpret_cast<const char*>(&bos), 4);
    f.close();
    QFile::remove(fIsaretDosya);
}

// The marker goes last, once both files are closed, so the next workstation does not start while
// this one still holds them.
void TDosya2Eski::Kapat() {
    fStokDosyasi.reset();
    fDosya.Kapat();
    IsaretiKaldir();
    fAcik = false;
}

void TDosya2Eski::SetAktif(bool v) {
    if (v) {
        Ac(TerminalNo);
        fAktif = fHata == 0;
    } else {
        Kapat();
        fAktif = false;
    }
}

// The version is kept as text in the header; anything that is not a whole number gives 0.
int TDosya2Eski::Versiyon() const {
    bool tamam = false;
    const int v = QString::fromLatin1(fDosyaBasligi.IcVersion).trimmed().toInt(&tamam);
    return tamam ? v : 0;
}

// The count comes from the file size on each call and is not stored, so it follows every write and
// cut at once. With a block of 100 and 250 bytes behind the start of the data it is 2. A closed
// file or one shorter than its header gives 0.
int32_t TDosya2Eski::KayitSayisi() const {
    const int32_t blok = fDosyaBasligi.BlokUzunlugu;
    if (blok <= 0 || !fDosya.Acik()) return 0;
    // Whole records only: a half record past the end is not a record.
    const int64_t n = (fDosya.Boyut() - filk) / blok;
    return n < 0 ? 0 : int32_t(n);
}

// Moves to record v, counted from 1. A number past the end is accepted, and the cells are reloaded
// only with NesneKontrolu on and a record that exists; otherwise Veri still shows the former
// record until Oku.
void TDosya2Eski::SetKayitNo(int32_t v) {
    if (v < 1 && fDosya.Acik()) {
        Mesaj(QStringLiteral("Kayıt Numarası 1 den küçük olamaz."), QStringLiteral("Dosya: Hata"));
        fKayitNo = 0;
    } else {
        fKayitNo = v - 1;
    }
    if (KayitNoDegisti) KayitNoDegisti(v);
    if (NesneKontrolu && v > 0 && v <= KayitSayisi()) Oku();
    // Moving ends a pending append: a Kaydet after this overwrites the record at the position
    // instead of adding one.
    fEkle = false;
}

void TDosya2Eski::Ilk() {
    if (KayitSayisi() > 0) SetKayitNo(1);
}
void TDosya2Eski::Son() {
    if (KayitSayisi() > 0) SetKayitNo(KayitSayisi());
}
void TDosya2Eski::Onceki() {
    fKayitNo = std::max(0, fKayitNo - 1);
    SetKayitNo(fKayitNo + 1);
}
void TDosya2Eski::Sonraki() {
    // Stops on the last record: with 5 records and fKayitNo 4 the result stays 4 and SetKayitNo
    // gets 5. In an empty file the position becomes 0.
    fKayitNo = std::min(fKayitNo + 1, std::max(0, KayitSayisi() - 1));
    SetKayitNo(fKayitNo + 1);
}

// Decodes fields bas to bit from p, which must point at the start of field bas, not of the record.
// Offsets are added up from the sizes and not taken from Baslangic, so this relies on the spacing
// that AlanEkle gives. Cells outside the range keep their values.
void TDosya2Eski::KaydiCoz(const char* p, int uzunluk, int bas, int bit, std::array<THucre, 257>& h) const {
    int ofs = 0;
    for (int i = bas; i <= bit && i <= fAlanlar.AlanSayisi; ++i) {
        const int32_t uz = fAlanlar.AlanUzunlugu[size_t(i)];
        const uint8_t tip = fAlanlar.AlanTipi[size_t(i)];
        // One unused byte follows each field: a text of 20 takes 21 bytes and the next field
        // starts 22 bytes on.
        const int adim = uz + 1;
        THucre& c = h[size_t(i)];
        // Tells whether n more bytes lie inside the buffer; a field that does not fit gets an
        // empty or zero value instead of bytes from behind the buffer.
        const auto var = [&](int n) { return ofs >= 0 && ofs + n <= uzunluk; };
        switch (tip) {
        case vtMetin: {
            int kap = uz - 1;
            if (Hata256Var && uz >= 255) kap = 253;
            if (kap >= 0 && var(1)) {
                // Three limits apply: the stored length, the field's capacity and what is left of
                // the buffer after the length byte.
                const int n = std::min({int(uint8_t(p[ofs])), kap, uzunluk - ofs - 1});
                c.Deger = Variant(AnsiCoz(p + ofs + 1, std::max(0, n)));
            } else {
                c.Deger = Variant(QString());
            }
            break;
        }
        case vtTarih:
        case vtResim: {
            const int kap = tip == vtTarih ? 10 : 100;
            if (var(1)) {
                const int n = std::min({int(uint8_t(p[ofs])), kap, uzunluk - ofs - 1});
                c.Deger = Variant(AnsiCoz(p + ofs + 1, std::max(0, n)));
            } else {
                c.Deger = Variant(QString());
            }
            break;
        }
        case vtZaman:
        case vtHassasSayi:
            c.Deger = var(8) ? Variant(Al<double>(p + ofs)) : Variant(0.0);
            break;
        case vtPara:
        case vtOtomatikArtan:
            // Amounts are stored as whole ten-thousandths: 123400 in the file is 12.34 in the
            // cell.
            c.Deger = var(8) ? Variant(double(Al<int64_t>(p + ofs)) / 10000.0) : Variant(0.0);
            break;
        case vtSayi:
        case vtBuyukSayi:
        case vtRenk:
            c.Deger = var(4) ? Variant(Al<int32_t>(p + ofs)) : Variant(0);
            break;
        case vtIsaret:
            c.Deger = Variant(var(1) && p[ofs] != 0);
            break;
        case vtByte:
            c.Deger = Variant::fromByte(var(1) ? uint8_t(p[ofs]) : 0);
            break;
        case vtStok:
            if (var(13)) {
                c.Stok.AlanNo = uint8_t(p[ofs]);
                c.Stok.Konum = Al<int32_t>(p + ofs + 1);
                c.Stok.Uzunluk = Al<int32_t>(p + ofs + 5);
                c.Stok.Ayrilan = Al<int32_t>(p + ofs + 9);
            }
            // The cell itself stays empty; the reference just read is what StokOku_Grafik follows
            // to the contents.
            c.Deger = Variant();
            break;
        default:
            c.Deger = Variant();
            break;
        }
        ofs += adim;
    }
}

// Loads the record at fKayitNo into both forms, which is needed before VeriKoy and Kaydet change
// an existing record.
void TDosya2Eski::Oku() {
    if (fKayitNo < 0) {
        Mesaj(QStringLiteral("Kayıt numarası hatalı (%1)").arg(fKayitNo), QStringLiteral("HATA"));
        return;
    }
    const int32_t blok = fDosyaBasligi.BlokUzunlugu;
    // The buffer is cleared because a read at or past the end of the file brings fewer bytes than
    // a block; the rest must not be those of the record before.
    VeriStream.fill('\0', blok);
    fDosya.Oku(KayitKonumu(fKayitNo), VeriStream.data(), blok);
    KaydiCoz(VeriStream.constData(), int(VeriStream.size()), 1, fAlanlar.AlanSayisi, Veri);
    if (Okundu) Okundu(fKayitNo + 1);
}

// Refreshes a few cells of Veri and overwrites the same ones in FarkliVeri on the way. VeriStream
// is not touched and still holds the record read last, so a full Oku has to come before Kaydet.
void TDosya2Eski::HizliOku(int baslangic, int bitis) {
    FarkliOku(fKayitNo, baslangic, bitis);
    for (int i = std::max(1, baslangic); i <= bitis && i <= 256; ++i)
        Veri[size_t(i)] = FarkliVeri[size_t(i)];
}

// Reads fields of any record, counted from 0, into FarkliVeri without moving the position or
// disturbing the record being edited. That is what lets Kaydet look for the insertion place while
// the new record waits in Veri.
void TDosya2Eski::FarkliOku(int32_t kayit, int baslangic, int bitis) {
    if (baslangic < 1 || baslangic > fAlanlar.AlanSayisi || kayit < 0) return;
    const int32_t blok = fDosyaBasligi.BlokUzunlugu;
    const int32_t bas = fAlanlar.Baslangic[size_t(baslangic)];
    // The read starts at the first wanted field and runs to the end of the record, so KaydiCoz can
    // begin at offset 0.
    QByteArray b(blok - bas, '\0');
    fDosya.Oku(KayitKonumu(kayit) + bas, b.data(), b.size());
    KaydiCoz(b.constData(), int(b.size()), baslangic, bitis, FarkliVeri);
}

// Field number 0 means look up by name. The name is compared byte for byte in the file's encoding,
// so case counts, and of equal names the first wins. An unknown name or number gives an empty
// Variant, not an error.
Variant TDosya2Eski::HucreDegeri(const std::array<THucre, 257>& h, const QString& alanAdi, int alanNo) const {
    int no = alanNo;
    if (no == 0) {
        const QByteArray ad = AnsiKodla(alanAdi);
        for (int i = 1; i <= fAlanlar.AlanSayisi; ++i)
            if (fAlanlar.AlanAdi[size_t(i)] == ad) {
                no = i;
                break;
            }
        if (no == 0) return Variant();
    }
    if (no < 1 || no > fAlanlar.AlanSayisi) return Variant();
    return h[size_t(no)].Deger;
}

Variant TDosya2Eski::VeriAl(const QString& alanAdi, int alanNo) const {
    return HucreDegeri(Veri, alanAdi, alanNo);
}

Variant TDosya2Eski::FarkliVeriAl(const QString& alanAdi, int alanNo) const {
    return HucreDegeri(FarkliVeri, alanAdi, alanNo);
}

// Walks the file from the start for the first record whose field equals the value. A hit makes it
// the current record and loads it fully; -1 as field number stands for the file's sort field.
bool TDosya2Eski::Git(int alanNo, const Variant& arananDeger) {
    if (alanNo == -1) alanNo = fSiraliAlanlar;
    if (!fAcik) {
        Mesaj(QStringLiteral("Dosya2Eski:Git komutunun uygulanabilmesi için dosya açık olmalı"),
              QStringLiteral("HATA"));
        return false;
    }
    const int32_t eski = fKayitNo;
    for (int32_t n = 1; n <= KayitSayisi(); ++n) {
        fKayitNo = n - 1;
        HizliOku(alanNo, alanNo);
        if (Esit(Veri[size_t(std::clamp(alanNo, 0, 256))].Deger, arananDeger) && alanNo >= 1) {
            SetKayitNo(n);
            Oku();
            return true;
        }
    }
    fKayitNo = eski;
    // The scan has replaced a cell of Veri, so after a miss the former record is read again.
    if (eski >= 0 && eski < KayitSayisi()) Oku();
    return false;
}

// Returns the number of the first record in which all given fields match, or 0. Unlike Git it does
// not go back after a miss: the position stays on the last record tried, and KayitNoDegisti is
// called for each one. Two empty lists match the first record.
int32_t TDosya2Eski::KayitBul(const QList<int>& alanNumaralari, const QList<Variant>& alanDegerleri) {
    if (alanNumaralari.size() != alanDegerleri.size()) {
        Mesaj(QStringLiteral("Alan numaraları ile Alan Değerleri aynı saydı değil."), QStringLiteral("HATA"));
        return 0;
    }
    if (!fAcik) {
        Mesaj(QStringLiteral("Dosya kapalıyken kayit bulma işlemi yapılamaz."), QStringLiteral("HATA"));
        return 0;
    }
    for (int32_t n = 1; n <= KayitSayisi(); ++n) {
        SetKayitNo(n);
        // A search on one field decodes just that field, which leaves VeriStream as it was; call
        // Oku on the result before changing it.
        if (alanNumaralari.size() == 1)
            HizliOku(alanNumaralari[0], alanNumaralari[0]);
        else
            Oku();
        bool hepsi = true;
        for (int k = 0; k < alanNumaralari.size() && hepsi; ++k) {
            const int f = alanNumaralari[k];
            if (f < 1 || f > fAlanlar.AlanSayisi) {
                hepsi = false;
                break;
            }
            const Variant& v = Veri[size_t(f)].Deger;
            const uint8_t tip = fAlanlar.AlanTipi[size_t(f)];
            if (tip == vtPara || tip == vtOtomatikArtan) {
                double d = 0;
                try {
                    d = alanDegerleri[k].toDouble();
                } catch (const Exception&) {
                    hepsi = false;
                    break;
                }
                // Amounts are compared as whole ten-thousandths, so 12.34 matches whatever
                // rounding error either double carries: both sides become 123400.
                hepsi = std::llround(v.toDouble() * 10000) == std::llround(d * 10000);
            } else {
                hepsi = Esit(v, alanDegerleri[k]);
            }
        }
        if (hepsi) return n;
    }
    return 0;
}

// Returns the largest number in the field plus one: 1 for an empty file and -1 for a closed one.
// Values without a numeric form are skipped. If the record with the highest number is deleted,
// that number is handed out again.
double TDosya2Eski::OtomatikIDCounter(int alanNo) {
    if (alanNo == -1) alanNo = fSiraliAlanlar;
    if (!fAcik) {
        Mesaj(QStringLiteral("Dosya2Eski:Otomatik Kayıt Numarası için dosya açık olmalı"),
              QStringLiteral("HATA"));
        return -1;
    }
    double enBuyuk = 0;
    for (int32_t n = 0; n < KayitSayisi(); ++n) {
        FarkliOku(n, alanNo, alanNo);
        try {
            enBuyuk = std::max(enBuyuk, FarkliVeri[size_t(std::clamp(alanNo, 0, 256))].Deger.toDouble());
        } catch (const Exception&) {
        }
    }
    return enBuyuk + 1;
}

// Text for one field in the search index. It serves comparison for equality, so numbers are not
// padded; SiralamaMetni makes the form meant for sorting.
QString TDosya2Eski::IndeksAnahtari(int f) const {
    const Variant& v = Veri[size_t(f)].Deger;
    switch (fAlanlar.AlanTipi[size_t(f)]) {
    case vtMetin:
        return SiralamaAnahtari(v.toString());
    case vtTarih:
        return TarihAnahtari(v.toString());
    case vtZaman: {
        const QDateTime dt = TDateTime(v.toDouble()).toQDateTime();
        const QDate d = dt.date();
        const QTime t = dt.time();
        // Packs date and time into 32 bits: years since 1980 from bit 25, month from 21, day from
        // 16, hour from 11, minute from 5, then half the seconds. 5 March 2021 14:30:10 gives
        // 1382380485, and so does 14:30:11, as the last bit of the seconds is lost.
        const uint32_t dos = (uint32_t((d.year() - 1980) & 0x7F) << 25) | (uint32_t(d.month()) << 21) |
                             (uint32_t(d.day()) << 16) | (uint32_t(t.hour()) << 11) |
                             (uint32_t(t.minute()) << 5) | uint32_t(t.second() / 2);
        return QString::number(dos);
    }
    case vtIsaret:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case vtStok:
        return QString::number(Veri[size_t(f)].Stok.Konum);
    case vtHassasSayi:
    case vtPara:
    case vtOtomatikArtan:
        return SysUtils::FloatToStr(v.toDouble());
    default:
        return v.toString();
    }
}

void TDosya2Eski::IndeksBosalt() {
    fIndex.clear();
}

// Adds one entry made of the given fields, joined by spaces. Without tekrarOku the cells must
// already hold record kayitNo; with it the position moves there. Field numbers that do not exist
// are left out.
void TDosya2Eski::IndekseEkle(int32_t kayitNo, const QList<int>& alanNumaralari, bool tekrarOku) {
    if (tekrarOku) {
        SetKayitNo(kayitNo);
        Oku();
    }
    QString metin;
    for (int f : alanNumaralari)
        if (f >= 1 && f <= fAlanlar.AlanSayisi) metin += IndeksAnahtari(f) + u' ';
    // Trailing spaces go, both the separator and those of the last fields, because IndekstenBul
    // cuts its search text the same way.
    while (metin.endsWith(u' '))
        metin.chop(1);
    fIndex.append({metin, kayitNo});
}

// Builds the index anew and leaves the position on the last record. Kaydet, Sil and Sirala do not
// update it, so once they have shifted records the stored numbers are out of date until this runs
// again.
void TDosya2Eski::IndeksOlustur(const QList<int>& alanNumaralari) {
    fIndex.clear();
    for (int32_t n = 1; n <= KayitSayisi(); ++n)
        IndekseEkle(n, alanNumaralari, true);
}

// Takes the values in the same order as the fields that built the index. Values shaped like a date
// are rearranged as IndeksAnahtari does with date fields. Returns the first entry's record number,
// or -1, not 0 as KayitBul does.
int32_t TDosya2Eski::IndekstenBul(const QList<Variant>& alanDegerleri) const {
    QString aranan;
    for (const Variant& v : alanDegerleri) {
        const QString s = v.toString();
        aranan += (TarihGibi(s) ? TarihAnahtari(s) : s) + u' ';
    }
    while (aranan.endsWith(u' '))
        aranan.chop(1);
    for (const auto& e : fIndex)
        if (e.first == aranan) return e.second;
    return -1;
}

// Fetches the contents that the current record's reference points to, so Oku must have run for
// that record. The bytes are also kept in fStoklar for the StokHizliOku methods.
QByteArray TDosya2Eski::StokOku_Grafik(int alanNo) {
    if (alanNo < 1 || alanNo > 255 || !fStokVar[size_t(alanNo)] || !fStokDosyasi) return {};
    const TStokReferansi& r = Veri[size_t(alanNo)].Stok;
    // The end is computed in 64 bits, so a damaged reference cannot overflow its way past the size
    // check or ask for bytes beyond the file.
    if (r.Konum < 0 || r.Uzunluk <= 0 || int64_t(r.Konum) + r.Uzunluk > fStokDosyasi->Boyut()) return {};
    QByteArray b(r.Uzunluk, Qt::Uninitialized);
    fStokDosyasi->Oku(r.Konum, b.data(), r.Uzunluk);
    fStoklar[size_t(alanNo)] = b;
    return b;
}

QString TDosya2Eski::StokOku_Metin(int alanNo) {
    return AnsiCoz(StokOku_Grafik(alanNo));
}

// Gives a numeric view of a field by its type. Dates become day numbers, "02/01/0001" being 2,
// which Setpara turns back; types without a number, and values that fail to convert, give 0.
double TDosya2Eski::GetPara(int alanNo) const {
    if (alanNo < 1 || alanNo > fAlanlar.AlanSayisi) return 0;
    const Variant& v = Veri[size_t(alanNo)].Deger;
    try {
        switch (fAlanlar.AlanTipi[size_t(alanNo)]) {
        case vtMetin: {
            double d = 0;
            SysUtils::TryStrToFloat(v.toString().trimmed(), d);
            return d;
        }
        case vtTarih: {
            const QString s = v.toString();
            return double(GunNumarasi(s.mid(6, 4).toInt(), s.mid(3, 2).toInt(), s.mid(0, 2).toInt()));
        }
        case vtSayi:
        case vtBuyukSayi:
        case vtRenk:
        case vtIsaret:
        case vtByte:
        case vtHassasSayi:
        case vtPara:
        case vtOtomatikArtan:
            return v.toDouble();
        default:
            return 0;
        }
    } catch (const Exception&) {
        return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Writing

void TDosya2Eski::YeniDosya() {
    // Resets the field list in memory; nothing is written before Yarat. The sort field is reset
    // too, so one that Yarat should store has to be set after this call.
    if (DosyaAdi.trimmed().isEmpty()) {
        Mesaj(QStringLiteral("Yeni Dosya için önce bir isim belirtmelisiniz."), QStringLiteral("Hata"));
        return;
    }
    fSiraliAlanlar = 0;
    fAlanlar = TAlanTipi();
    fAlanlar.AlanTipi.fill(vtTanimsiz);
    fAlanlar.AlanTipi[0] = 0;
}

void TDosya2Eski::AlanEkle(const QString& alanAdi, TVeriTipi alanTipi, int32_t alanUzunlugu) {
    // Fields past the kept part of the field table could not be read back.
    if (fAlanlar.AlanSayisi >= kEnCokAlan) {
        Mesaj(QStringLiteral("Bir kayıt dosyasında en çok %1 alan olabilir.").arg(kEnCokAlan),
              QStringLiteral("Hata"));
        return;
    }
    // With the length byte the longest text field takes 255 bytes.
    if (alanTipi == vtMetin && alanUzunlugu > 254) alanUzunlugu = 254;
    const int i = ++fAlanlar.AlanSayisi;
    // The name slot in the field table holds 25 bytes; cutting here keeps the name in memory equal
    // to the one read back later.
    fAlanlar.AlanAdi[size_t(i)] = AnsiKodla(alanAdi).left(25);
    fAlanlar.AlanTipi[size_t(i)] = alanTipi;
    // A field starts one byte past the end of the one before: after a text of 20, stored in 21
    // bytes from 0, the next starts at 22. KaydiCoz steps by the same rule, so the two must change
    // together.
    fAlanlar.Baslangic[size_t(i)] =
        i == 1 ? 0 : fAlanlar.Baslangic[size_t(i - 1)] + fAlanlar.AlanUzunlugu[size_t(i - 1)] + 1;
    fAlanlar.AlanUzunlugu[size_t(i)] = SabitUzunluk(alanTipi, alanUzunlugu);
}

// Writes an empty file from the field list and opens it. An existing file of that name is removed
// first together with its companion, since references into the old contents would mean nothing in
// the new file.
void TDosya2Eski::Yarat(int version) {
    if (DosyaAdi.trimmed().isEmpty()) {
        Mesaj(QStringLiteral("(İsimsiz Dosya) Dosya Yaratılamadı."), QStringLiteral("Hata"));
        return;
    }
    fEkle = false;
    QFile::remove(DosyaAdi);
    QFile::remove(DosyaAdi.left(DosyaAdi.size() - 3) + QStringLiteral("kxs"));
    QFile::remove(DosyaAdi.left(DosyaAdi.size() - 3) + QStringLiteral("Kxs"));
    EskiDosya::TPaylasimliDosya d;
    if (!d.Ac(DosyaAdi, true)) {
        fHata = hataAcilamadi;
        fAcik = false;
        return;
    }
    fHata = hataYok;
    TDosyaBasligi b;
    b.Baslik = QByteArray("MURVA Dosya v4") + char(0x1A) + char(0x1B);
    b.IcVersion = QByteArray::number(version).left(6);
    b.Format = "00000";
    b.Version = "4";
    const int n = fAlanlar.AlanSayisi;
    // The record ends with the last field, without the spare byte: a text of 20 and a vtSayi give
    // 22 + 4 = 26. Without fields the block is 0, and DosyayiAc then refuses the file.
    b.BlokUzunlugu = n > 0 ? fAlanlar.Baslangic[size_t(n)] + fAlanlar.AlanUzunlugu[size_t(n)] : 0;
    b.ParaSimgesi = "TL.";
    b.SiraliAlanlar = fSiraliAlanlar;
    b.VeriBaslangici = kVeriBaslangici;
    QByteArray dosya = BaslikBaytlari(b);
    dosya.append(QByteArray(kAlanTablosuKonumu - kBaslikBoyu, '\0'));
    dosya.append(AlanTablosuBaytlari(fAlanlar));
    // The table is longer than the space before the data, so its tail is cut off; the limit in
    // AlanEkle keeps real fields out of that tail.
    dosya.truncate(kVeriBaslangici);
    const bool yazildi = d.Yaz(0, dosya.constData(), dosya.size()) == dosya.size();
    d.Kapat();
    if (!yazildi) {
        fHata = hataAcilamadi;
        // A partly written file is removed so that it cannot be opened later with a broken field
        // table.
        QFile::remove(DosyaAdi);
        return;
    }
    Ac(TerminalNo);
    Bosalt();
    fKayitNo = 0;
}

// Sets a field in VeriStream and in Veri together; changing just one would make VeriAl show
// something else than Kaydet writes. A number above the field count is ignored silently, while an
// unknown name is reported.
void TDosya2Eski::VeriKoy(const QString& alanAdi, int alanNo, const Variant& value) {
    if (alanNo > fAlanlar.AlanSayisi) return;
    if (alanNo < 1) {
        if (alanAdi.isEmpty()) {
            Mesaj(QStringLiteral("Alan numarası 1'den küçük olamaz."), QStringLiteral("Dosya 2.0"));
            return;
        }
        const QByteArray ad = AnsiKodla(alanAdi);
        for (int i = 1; i <= fAlanlar.AlanSayisi; ++i)
            if (fAlanlar.AlanAdi[size_t(i)] == ad) {
                alanNo = i;
                break;
            }
        if (alanNo < 1) {
            Mesaj(QStringLiteral("\"%1\" alanı dosyada mevcut değil.\rDosya = %2").arg(alanAdi, DosyaAdi),
                  QStringLiteral("Dosya 2.0"));
            return;
        }
    }
    const int32_t blok = fDosyaBasligi.BlokUzunlugu;
    if (VeriStream.size() < blok) VeriStream.resize(blok);
    // Taken after the resize above, which may move the buffer.
    char* p = VeriStream.data() + fAlanlar.Baslangic[size_t(alanNo)];
    const int32_t uz = fAlanlar.AlanUzunlugu[size_t(alanNo)];
    THucre& c = Veri[size_t(alanNo)];
    switch (fAlanlar.AlanTipi[size_t(alanNo)]) {
    case vtMetin:
    case vtTarih:
    case vtResim: {
        const int kap = uz - 1;
        // The cut is made on the encoded bytes, as the capacity is in bytes. The cell gets the cut
        // text back, so VeriAl returns what the file will hold.
        const QByteArray b = AnsiKodla(value.toString()).left(kap);
        KisaMetinYaz(p, kap, b);
        c.Deger = Variant(AnsiCoz(b));
        break;
    }
    case vtZaman:
    case vtHassasSayi:
        Koy<double>(p, value.toDouble());
        c.Deger = Variant(value.toDouble());
        break;
    case vtPara:
    case vtOtomatikArtan: {
        const Currency cur = value.toCurrency();
        // The raw currency value is already in ten-thousandths, so 12.34 is stored exactly as
        // 123400.
        Koy<int64_t>(p, cur.raw());
        c.Deger = Variant(double(cur.raw()) / 10000.0);
        break;
    }
    case vtSayi:
    case vtBuyukSayi:
    case vtRenk:
        Koy<int32_t>(p, value.toInt());
        c.Deger = Variant(value.toInt());
        break;
    case vtIsaret:
        *p = value.toBool() ? 1 : 0;
        c.Deger = Variant(value.toBool());
        break;
    case vtByte:
        *p = char(uint8_t(value.toInt64()));
        c.Deger = Variant::fromByte(uint8_t(value.toInt64()));
        break;
    // vtStok fields are not set here; their reference is written by StokYaz.
    default:
        break;
    }
}

// Counterpart of GetPara: the number is brought into the form of the field's type and handed to
// VeriKoy.
void TDosya2Eski::Setpara(int alanNo, double deger) {
    if (alanNo < 1 || alanNo > fAlanlar.AlanSayisi) return;
    switch (fAlanlar.AlanTipi[size_t(alanNo)]) {
    case vtMetin:
        VeriKoy(QString(), alanNo, Variant(SysUtils::FloatToStr(deger)));
        break;
    case vtTarih: {
        // Day 1 is 1 January of year 1, hence the minus one before the days are added.
        const QDate d = QDate(1, 1, 1).addDays(int64_t(std::nearbyint(deger)) - 1);
        VeriKoy(QString(), alanNo, Variant(d.toString(QStringLiteral("dd/MM/yyyy"))));
        break;
    }
    case vtSayi:
    case vtBuyukSayi:
    case vtRenk:
    case vtByte:
        VeriKoy(QString(), alanNo, Variant::fromInt64(int64_t(std::nearbyint(deger))));
        break;
    case vtIsaret:
        VeriKoy(QString(), alanNo, Variant(std::nearbyint(deger) != 0));
        break;
    default:
        VeriKoy(QString(), alanNo, Variant(deger));
    }
}

void TDosya2Eski::Yeni() {
    const int32_t blok = fDosyaBasligi.BlokUzunlugu;
    if (VeriStream.size() < blok) VeriStream.resize(blok);
    // With Temizle off the bytes of the former record stay and serve as a template for the new
    // one. The cells in Veri are not cleared in either case.
    if (Temizle) VeriStream.fill('\0');
    if (YeniKayit) YeniKayit(fEkle);
}

// Starts an append that Kaydet completes; nothing reaches the file here. In a sorted file the
// place depends on values not yet entered, so the result is 0; otherwise it is the number the
// record will get.
int32_t TDosya2Eski::Ekle() {
    fEkle = true;
    if (fSiraliAlanlar > 0) {
        VeriStream.fill('\0', fDosyaBasligi.BlokUzunlugu);
        return 0;
    }
    fKayitNo = KayitSayisi(); // the record after the last
    if (NesneKontrolu)
        VeriStream.fill('\0', fDosyaBasligi.BlokUzunlugu);
    else
        Yeni();
    return KayitSayisi() + 1;
}

// Comparison key of a field taken from either cell set, so Kaydet can compare the new record in
// Veri with stored ones in FarkliVeri.
Variant TDosya2Eski::SiraAnahtari(int f, const std::array<THucre, 257>& h) const {
    const Variant& v = h[size_t(f)].Deger;
    switch (fAlanlar.AlanTipi[size_t(f)]) {
    case vtMetin:
        return Variant(SiralamaAnahtari(v.toString()));
    case vtTarih: {
        const QString s = v.toString();
        // A date that is not ten characters long gets an empty key and so sorts before the real
        // dates.
        return Variant(s.size() == 10 ? TarihAnahtari(s) : QString());
    }
    case vtStok:
        return Variant(h[size_t(f)].Stok.Konum);
    default:
        return v;
    }
}

// Writes VeriStream as record kayitNo, counted from 1. A short write throws, so Kaydet does not go
// on to report a record that is not in the file.
void TDosya2Eski::KaydiYaz(int32_t kayitNo) {
    const int32_t blok = fDosyaBasligi.BlokUzunlugu;
    if (fDosya.Yaz(KayitKonumu(kayitNo - 1), VeriStream.constData(), blok) != blok)
        throw Exception(QStringLiteral("\"%1\" dosyasına yazılamadı: %2").arg(DosyaAdi, fDosya.Hata()));
}

// Overwrites the current record, or adds one after Ekle. In a sorted file the new record goes
// before the first greater key, or with UsteEkle before the first equal one: among 10, 20, 20, 30
// a new 20 becomes record 4, or record 2. If no such key exists it goes to the end.
int32_t TDosya2Eski::Kaydet() {
    int32_t hedef;
    if (fEkle) {
        hedef = KayitSayisi() + 1;
        const int s = fSiraliAlanlar;
        if (s >= 1 && s <= fAlanlar.AlanSayisi && KayitSayisi() > 0) {
            const Variant yeni = SiraAnahtari(s, Veri);
            for (int32_t n = 0; n < KayitSayisi(); ++n) {
                FarkliOku(n, s, s);
                const int r = VariantKarsilastir(SiraAnahtari(s, FarkliVeri), yeni);
                if (r > 0 || (UsteEkle && r == 0)) {
                    // Without the gap the record would land on the one that is there.
                    if (!AraKayitEkle(n, 1)) return 0;
                    hedef = n + 1;
                    break;
                }
            }
        }
    } else {
        hedef = fKayitNo + 1;
    }
    KaydiYaz(hedef);
    fEkle = false;
    // Without NesneKontrolu the position moves past the saved record, so a following save writes
    // the next one. After saving record 4 the result is then 4; with NesneKontrolu the position
    // stays and the result is 3.
    fKayitNo = NesneKontrolu ? hedef - 1 : hedef;
    if (KayitYapildi) KayitYapildi(fKayitNo + 1);
    return fKayitNo;
}

bool TDosya2Eski::CalismaDosyasiniKoy(EskiDosya::TPaylasimliDosya& is, const QString& hataMetni) {
    // The work file takes the data file's place in one step: a failure leaves the old file whole.
    is.Kapat();
    // The open handle belongs to the old file and would go on using it after the rename, so it is
    // closed first. It is reopened below whether or not the rename worked, as callers continue
    // with an open file.
    fDosya.Kapat();
    const QByteArray eski = QFile::encodeName(fGecisDosyasi);
    const QByteArray yeni = QFile::encodeName(DosyaAdi);
    const bool tamam = ::rename(eski.constData(), yeni.constData()) == 0;
    if (!tamam) {
        QFile::remove(fGecisDosyasi);
        Mesaj(hataMetni, QStringLiteral("HATA"));
    }
    fDosya.Ac(DosyaAdi);
    return tamam;
}

// Opens a gap of c records before record p, counted from 0, by copying the file around it. With p
// = 3 and c = 1 the first three records stay, the old fourth becomes the fifth, and the caller
// fills the new fourth.
bool TDosya2Eski::AraKayitEkle(int32_t p, int32_t c) {
    QFile::remove(fGecisDosyasi);
    EskiDosya::TPaylasimliDosya is;
    if (!is.Ac(fGecisDosyasi, true)) {
        Mesaj(QStringLiteral("Kayıt ekleme hatası. (1)"), QStringLiteral("HATA"));
        return false;
    }
    const int32_t blok = fDosyaBasligi.BlokUzunlugu;
    const int64_t bolme = KayitKonumu(p);
    const int64_t boyut = fDosya.Boyut();
    QByteArray tampon(kParca, Qt::Uninitialized);
    int64_t yaz = 0;
    bool tamam = true;
    // Copies a range of the data file in pieces; 150 KiB go as 64, 64 and 22. The write position
    // yaz is shared by both calls and the gap between them, so their order decides the layout.
    const auto kopyala = [&](int64_t bas, int64_t son) {
        for (int64_t k = bas; k < son && tamam;) {
            const int64_t n = fDosya.Oku(k, tampon.data(), std::min<int64_t>(kParca, son - k));
            if (n <= 0) break;
            tamam = is.Yaz(yaz, tampon.constData(), n) == n;
            yaz += n;
            k += n;
        }
    };
    kopyala(0, std::min(bolme, boyut));
    const QByteArray bos(int(blok) * c, ' ');
    tamam = tamam && is.Yaz(yaz, bos.constData(), bos.size()) == bos.size();
    yaz += bos.size();
    kopyala(bolme, boyut);
    if (!tamam) {
        is.Kapat();
        QFile::remove(fGecisDosyasi);
        Mesaj(QStringLiteral("Kayıt ekleme hatası. (1)"), QStringLiteral("HATA"));
        return false;
    }
    return CalismaDosyasiniKoy(is, QStringLiteral("Kayıt ekleme hatası. (2)"));
}

// Removes the current record by moving the later ones down one place. With 5 records and fKayitNo
// 1, records 3 to 5 become 2 to 4, and the file loses one block.
void TDosya2Eski::Sil() {
    const int32_t sayi = KayitSayisi();
    if (sayi == 0) return;
    const int32_t blok = fDosyaBasligi.BlokUzunlugu;
    QByteArray tampon(blok, Qt::Uninitialized);
    for (int32_t n = fKayitNo + 1; n < sayi; ++n) {
        fDosya.Oku(KayitKonumu(n), tampon.data(), blok);
        fDosya.Yaz(KayitKonumu(n - 1), tampon.constData(), blok);
    }
    // The size is never set below the start of the data, so header and field table survive.
    fDosya.BoyutAyarla(std::max<int64_t>(filk, fDosya.Boyut() - blok));
    if (NesneKontrolu) {
        // If the last record was removed, the position steps back to the new last one. Without
        // NesneKontrolu neither this nor the reread happens, and Veri still holds the deleted
        // record.
        fKayitNo = std::clamp(fKayitNo, 0, std::max(0, KayitSayisi() - 1));
        if (KayitSayisi() > 0) Oku();
    }
    if (Silindi) Silindi(fKayitNo + 1);
}

// Deletes with a single copy by moving the last record into the free place. That changes the
// record order, so it does not suit a file kept sorted. Position and cells stay as they are and
// Silindi is not called.
void TDosya2Eski::HizliSil() {
    const int32_t sayi = KayitSayisi();
    if (sayi == 0 || fKayitNo < 0 || fKayitNo >= sayi) return;
    const int32_t blok = fDosyaBasligi.BlokUzunlugu;
    QByteArray tampon(blok, Qt::Uninitialized);
    fDosya.Oku(KayitKonumu(sayi - 1), tampon.data(), blok);
    fDosya.Yaz(KayitKonumu(fKayitNo), tampon.constData(), blok);
    fDosya.BoyutAyarla(KayitKonumu(sayi - 1));
}

// Removes the records whose numbers, from 1, are listed as text in SilList, in one pass. The
// numbers mean places before the deletion. With "2" and "4" among five records, 3 moves to 2 and 5
// to 3, and three remain; duplicates and numbers out of range have no effect.
void TDosya2Eski::TopluSil() {
    if (SilList.isEmpty()) return;
    QSet<int32_t> silinecek;
    for (const QString& s : SilList) {
        bool tamam = false;
        const int n = s.trimmed().toInt(&tamam);
        if (tamam) silinecek.insert(n); // entries that are no number name no record
    }
    const int32_t sayi = KayitSayisi();
    const int32_t blok = fDosyaBasligi.BlokUzunlugu;
    QByteArray tampon(blok, Qt::Uninitialized);
    int32_t yer = 0;
    for (int32_t n = 0; n < sayi; ++n) {
        if (silinecek.contains(n + 1)) continue;
        // Records ahead of the first deleted one are already in place and need no copy. Since yer
        // never exceeds n, a record is read before its place can be overwritten.
        if (yer != n) {
            fDosya.Oku(KayitKonumu(n), tampon.data(), blok);
            fDosya.Yaz(KayitKonumu(yer), tampon.constData(), blok);
        }
        ++yer;
    }
    fDosya.BoyutAyarla(KayitKonumu(yer));
    SilList.clear();
}

void TDosya2Eski::Bosalt() {
    fDosya.BoyutAyarla(filk);
    // Without records nothing refers to the companion's contents any more, so it is emptied too.
    if (fStokDosyasi) fStokDosyasi->BoyutAyarla(0);
    fKayitNo = 0;
}

// Takes a byte offset, not a record number; the caller has to choose one on a record boundary.
void TDosya2Eski::Kes(int64_t pozisyon) {
    fDosya.BoyutAyarla(pozisyon);
}

// Makes room for kayitAdedi records that are to get the key deger and returns the number of the
// first. In a sorted file the gap comes behind equal keys, in front of the first greater one. The
// caller still has to write the records.
int32_t TDosya2Eski::TopluEkle(const Variant& deger, int32_t kayitAdedi) {
    const int s = fSiraliAlanlar;
    const int32_t onceki = KayitSayisi();
    if (s > 0) fKayitNo = KayitSayisi() + 1;
    if (s >= 1 && s <= fAlanlar.AlanSayisi && onceki > 0) {
        Variant anahtar;
        switch (fAlanlar.AlanTipi[size_t(s)]) {
        case vtMetin:
            anahtar = Variant(SiralamaAnahtari(deger.toString()));
            break;
        case vtTarih:
            anahtar = Variant(TarihAnahtari(deger.toString()));
            break;
        case vtStok:
            anahtar = Variant(QString(4, QChar(0xFF)));
            break;
        default:
            anahtar = deger;
        }
        for (int32_t n = 0; n < onceki; ++n) {
            FarkliOku(n, s, s);
            Variant mevcut = SiraAnahtari(s, FarkliVeri);
            if (fAlanlar.AlanTipi[size_t(s)] == vtTarih)
                mevcut = Variant(TarihAnahtari(FarkliVeri[size_t(s)].Deger.toString()));
            if (VariantKarsilastir(mevcut, anahtar) > 0) {
                if (!AraKayitEkle(n, kayitAdedi)) return 0;
                fKayitNo = n + 1;
                return n + 1;
            }
        }
    }
    if (kayitAdedi >= 1) {
        const char bosluk = ' ';
        // One byte at the new end is enough to lengthen the file: three records of 100 on a file
        // of 1000 bytes put it at 1299, and the size becomes 1300.
        fDosya.Yaz(fDosya.Boyut() + int64_t(fDosyaBasligi.BlokUzunlugu) * kayitAdedi - 1, &bosluk, 1);
    }
    return onceki + 1;
}

// Text for Sirala, which compares strings: numbers get a fixed width, as "10" would otherwise come
// before "9".
QString TDosya2Eski::SiralamaMetni(int f) const {
    const Variant& v = Veri[size_t(f)].Deger;
    switch (fAlanlar.AlanTipi[size_t(f)]) {
    case vtMetin:
        return SiralamaAnahtari(v.toString());
    case vtTarih:
        return TarihAnahtari(v.toString());
    case vtPara:
    case vtOtomatikArtan:
        return Rakamla(std::llround(v.toDouble() * 10000), 21);
    case vtBuyukSayi:
    case vtRenk:
    case vtSayi:
    case vtByte:
        return Rakamla(v.toInt64(), 12);
    case vtHassasSayi:
        return GercekRakamla(v.toDouble());
    case vtStok:
        // References have no useful order; equal keys leave such records as they are in the stable
        // sort.
        return {};
    default:
        return v.toString();
    }
}

// Rewrites the file in the order of one field and drops the records named in SilList, which is not
// cleared here. The list holds keys and record numbers, not whole records, so memory use stays
// small. The position is left on the last record scanned.
void TDosya2Eski::Sirala(int alanNo) {
    if (alanNo < 1 || alanNo > fAlanlar.AlanSayisi) return;
    QSet<int32_t> silinecek;
    for (const QString& s : SilList)
        silinecek.insert(s.trimmed().toInt());
    QList<QPair<QString, int32_t>> liste;
    for (int32_t n = 0; n < KayitSayisi(); ++n) {
        if (silinecek.contains(n + 1)) continue;
        fKayitNo = n;
        HizliOku(alanNo, alanNo);
        liste.append({SiralamaMetni(alanNo), n});
    }
    // Records with equal keys keep their former order.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    QFile::remove(fGecisDosyasi);
    EskiDosya::TPaylasimliDosya is;
    if (!is.Ac(fGecisDosyasi, true)) return;
    QByteArray bas(int(filk), '\0');
    // Header and field table are carried over byte for byte, so sorting does not change the sort
    // field recorded in the file.
    fDosya.Oku(0, bas.data(), filk);
    bool tamam = is.Yaz(0, bas.constData(), bas.size()) == bas.size();
    const int32_t blok = fDosyaBasligi.BlokUzunlugu;
    QByteArray tampon(blok, Qt::Uninitialized);
    int64_t yer = filk;
    for (const auto& e : liste) {
        if (!tamam) break;
        fDosya.Oku(KayitKonumu(e.second), tampon.data(), blok);
        tamam = is.Yaz(yer, tampon.constData(), blok) == blok;
        yer += blok;
    }
    if (!tamam) {
        is.Kapat();
        QFile::remove(fGecisDosyasi);
        Mesaj(QStringLiteral("\"%1\" sıralanamadı: %2").arg(DosyaAdi, is.Hata()), QStringLiteral("HATA"));
        return;
    }
    CalismaDosyasiniKoy(is, QStringLiteral("\"%1\" sıralanamadı.").arg(DosyaAdi));
}

// Keeps the first record for each value of the field and drops later ones; values are compared by
// their text form. The file order is kept, so what is dropped depends on how the file was sorted
// before.
void TDosya2Eski::CiftKayitlariTemizle(int alanNo) {
    if (alanNo < 1 || alanNo > fAlanlar.AlanSayisi) return;
    QFile::remove(fGecisDosyasi);
    EskiDosya::TPaylasimliDosya is;
    if (!is.Ac(fGecisDosyasi, true)) return;
    QByteArray bas(int(filk), '\0');
    fDosya.Oku(0, bas.data(), filk);
    bool tamam = is.Yaz(0, bas.constData(), bas.size()) == bas.size();
    const int32_t blok = fDosyaBasligi.BlokUzunlugu;
    QByteArray tampon(blok, Qt::Uninitialized);
    QSet<QString> gorulen;
    int64_t yer = filk;
    for (int32_t n = 0; n < KayitSayisi() && tamam; ++n) {
        fKayitNo = n;
        HizliOku(alanNo, alanNo);
        const QString metin = Veri[size_t(alanNo)].Deger.toString();
        if (gorulen.contains(metin)) continue;
        gorulen.insert(metin);
        fDosya.Oku(KayitKonumu(n), tampon.data(), blok);
        tamam = is.Yaz(yer, tampon.constData(), blok) == blok;
        yer += blok;
    }
    if (!tamam) {
        is.Kapat();
        QFile::remove(fGecisDosyasi);
        return;
    }
    CalismaDosyasiniKoy(is, QStringLiteral("\"%1\" yazılamadı.").arg(DosyaAdi));
}

// Stores the bytes in fStoklar and updates the reference in Veri and VeriStream; the record itself
// reaches the file with Kaydet. The reference in the cell must belong to the record being edited,
// as its space is overwritten in place.
void TDosya2Eski::StokYaz(int alanNo) {
    if (!fStokDosyasi) return;
    const QByteArray& b = fStoklar[size_t(alanNo)];
    TStokReferansi& r = Veri[size_t(alanNo)].Stok;
    const int32_t s = int32_t(b.size());
    // Contents that fit reuse their space: with 100 reserved, 80 bytes stay in place and the
    // reservation remains 100. With 120 they go to the end of the companion and 120 is reserved;
    // the old space stays unused.
    if (s > r.Ayrilan) {
        const int64_t son = fStokDosyasi->Boyut();
        fStokDosyasi->Yaz(son, b.constData(), s);
        r = {uint8_t(alanNo), int32_t(son), s, s};
    } else {
        fStokDosyasi->Yaz(r.Konum, b.constData(), s);
        r = {uint8_t(alanNo), r.Konum, s, r.Ayrilan};
    }
    // Same layout as KaydiCoz reads: one byte, then three numbers at 1, 5 and 9.
    char* p = VeriStream.data() + fAlanlar.Baslangic[size_t(alanNo)];
    p[0] = char(r.AlanNo);
    Koy<int32_t>(p + 1, r.Konum);
    Koy<int32_t>(p + 5, r.Uzunluk);
    Koy<int32_t>(p + 9, r.Ayrilan);
}

void TDosya2Eski::StokKoy_Metin(int alanNo, const QString& metin) {
    // fStokVar is set by DosyayiAc for vtStok fields, so other fields are refused before StokYaz
    // could write over their bytes.
    if (alanNo < 1 || alanNo > 255 || !fStokVar[size_t(alanNo)]) return;
    fStoklar[size_t(alanNo)] = AnsiKodla(metin);
    StokYaz(alanNo);
}

void TDosya2Eski::StokKoy_Grafik(int alanNo, const QByteArray& grafik) {
    if (alanNo < 1 || alanNo > fAlanlar.AlanSayisi || alanNo > 255 || !fStokVar[size_t(alanNo)]) return;
    fStoklar[size_t(alanNo)] = grafik;
    StokYaz(alanNo);
}

// Returns the bytes last read or set for the field without going to the companion. Moving to
// another record does not refresh them; StokOku_Grafik does.
QByteArray TDosya2Eski::StokHizliOku_Grafik(int alanNo) const {
    if (alanNo < 1 || alanNo > 255 || !fStokVar[size_t(alanNo)]) return {};
    return fStoklar[size_t(alanNo)];
}

QString TDosya2Eski::StokHizliOku_Metin(int alanNo) const {
    if (alanNo < 1 || alanNo > 255 || !fStokVar[size_t(alanNo)]) return {};
    return AnsiCoz(fStoklar[size_t(alanNo)]);
}

} // namespace Dosya2Eski
