/*
 * Puts record-file calls (fields by number, records by record number) on top of TMurvaTable, and
 * converts an older ".kxd" file into a ".kxb" table the first time it is opened. A new table is
 * built in memory first: YeniDosya empties the definitions, AlanEkle adds fields, SetSiraliAlanlar
 * picks the key among the fields already added, and Yarat writes the file. An existing file goes
 * through Ac, which calls Donustur when needed and then opens the result. Searches either walk the
 * table (KayitBul) or use fIndex, a list of key texts held in memory that edits to the table do
 * not update.
 */
#include "import/legacy/Dosya2Kavlor.h"

#include "core/lib/KitaplikEkranArayuzu.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace Dosya2Kavlor {

using namespace BelvoranDB;
using namespace Dosya2Eski;

// Replaces characters one for one, so the length stays the same: "Ürün Kodu" becomes "Urun_Kodu".
// Characters outside the list pass unchanged. Two different names can become equal here ("Ücret"
// and "Ucret"), which is why AdEkle looks for duplicates afterwards.
QString AlanAdiDuzelt(const QString& ad) {
    QString r = ad;
    for (QChar& c : r) {
        switch (c.unicode()) {
        case u' ':
            c = u'_';
            break;
        case u'Ç':
            c = u'C';
            break;
        case u'Ö':
            c = u'O';
            break;
        case u'Ü':
            c = u'U';
            break;
        case u'ç':
            c = u'c';
            break;
        case u'ö':
            c = u'o';
            break;
        case u'ü':
            c = u'u';
            break;
        case u'Ğ':
            c = u'G';
            break;
        case u'ğ':
            c = u'g';
            break;
        case u'İ':
            c = u'I';
            break;
        case u'ı':
            c = u'i';
            break;
        case u'Ş':
            c = u'S';
            break;
        case u'ş':
            c = u's';
            break;
        default:
            break;
        }
    }
    return r;
}

// Only vtMetin uses the length, capped at 255, so 300 gives 255. A vtTarih becomes ten characters
// of text, the dd/mm/yyyy form that IndeksMetni recognises, and not a date type. Kinds without a
// case still yield a definition, so the fields after them keep their numbers.
TAlanTanimi AlanTanimiYap(TVeriTipi tip, int32_t uzunluk) {
    TAlanTanimi t;
    switch (tip) {
    case vtMetin:
        t.Tip = ftString;
        t.Boyut = uzunluk < 256 ? uzunluk : 255;
        break;
    case vtTarih:
        t.Tip = ftString;
        t.Boyut = 10;
        break;
    case vtZaman:
        t.Tip = ftDateTime;
        break;
    case vtPara:
        t.Tip = ftCurrency;
        break;
    case vtSayi:
    case vtBuyukSayi:
    case vtRenk:
        t.Tip = ftInteger;
        break;
    case vtHassasSayi:
        t.Tip = ftFloat;
        break;
    case vtIsaret:
        t.Tip = ftBoolean;
        break;
    case vtByte:
        // Size 1 marks this ftSmallint as a byte; Donustur tests for that size when it copies
        // values.
        t.Tip = ftSmallint;
        t.Boyut = 1;
        break;
    case vtResim:
        t.Tip = ftString;
        t.Boyut = 100;
        break;
    case vtOtomatikArtan:
        t.Tip = ftAutoInc;
        break;
    default:
        t.Tip = kYerTutucuTip;
        t.Boyut = 1;
        break;
    }
    return t;
}

int TDosya2Alanlar::AlanSayisi() const {
    return int(fSahip->FieldDefs.size());
}
QString TDosya2Alanlar::AlanAdi(int no) const {
    return no >= 1 && no <= AlanSayisi() ? fSahip->FieldDefs[no - 1].Ad : QString();
}
int TDosya2Alanlar::AlanUzunlugu(int no) const {
    return no >= 1 && no <= AlanSayisi() ? fSahip->FieldDefs[no - 1].Boyut : 0;
}
// Not the exact reverse of AlanTanimiYap, because several kinds share one table type: a field
// defined as vtTarih reads back as vtMetin, vtSayi as vtBuyukSayi, and vtByte as vtSayi. Callers
// that need the original kind cannot get it from here. Numbers outside 1 to AlanSayisi() give
// vtTanimsiz.
TVeriTipi TDosya2Alanlar::AlanTipi(int no) const {
    if (no < 1 || no > AlanSayisi()) return vtTanimsiz;
    const TAlanTanimi& t = fSahip->FieldDefs[no - 1];
    switch (t.Tip) {
    case ftString:
        return vtMetin;
    case ftSmallint:
    case ftWord:
        return vtSayi;
    case ftInteger:
        return vtBuyukSayi;
    case ftBoolean:
        return vtIsaret;
    case ftFloat:
        return vtHassasSayi;
    case ftCurrency:
        return vtPara;
    case ftDate:
    case ftTime:
    case ftDateTime:
        return vtZaman;
    case ftBytes:
        return t.Boyut == 1 ? vtByte : vtMetin;
    case ftAutoInc:
        return vtOtomatikArtan;
    default:
        return vtTanimsiz;
    }
}

TDosya2Idi::TDosya2Idi() : TMurvaTable(QStringLiteral("Dosya2Kavlor")) {}

TDosya2Idi::~TDosya2Idi() {
    Close();
}

void TDosya2Idi::Mesaj(const QString& metin, const QString& baslik) const {
    Kitaplik::EkranArayuzu().MesajPenceresi(Variant(metin), baslik, Kitaplik::mrHata, {Kitaplik::dgTamam},
                                            Kitaplik::dgTamam, nullptr);
}

void TDosya2Idi::SetAktif(bool v) {
    if (v)
        Ac(TerminalNo);
    else
        Close();
}

// Finds the field number of the first name in the first index definition. The result is 0 when
// there is no index or its field is not among the definitions; Git relies on 0 failing its range
// check.
int TDosya2Idi::SiraliAlanlar() const {
    if (IndexDefs.isEmpty()) return 0;
    const QString ad = BelvoranDBUtils::MetniBol(IndexDefs.front().Alanlar, QStringLiteral(";,")).value(0);
    for (int i = 0; i < FieldDefs.size(); ++i)
        if (FieldDefs[i].Ad == ad) return i + 1;
    return 0;
}

// Replaces all index definitions with a single primary key on field v. It reads the name from
// FieldDefs, so the fields must be added first; a number out of range leaves the present
// definitions as they are. Only the definitions change, not a table file that already exists.
void TDosya2Idi::SetSiraliAlanlar(int v) {
    if (v < 1 || v > FieldDefs.size()) return;
    IndexDefs.clear();
    TIndeksTanimi x;
    x.Ad = QStringLiteral("Sirali_Alanlar");
    x.Alanlar = FieldDefs[v - 1].Ad;
    x.Secenekler = ixPrimary;
    IndexDefs.append(x);
}

void TDosya2Idi::YeniDosya() {
    if (TableName().trimmed().isEmpty()) {
        Mesaj(QStringLiteral("Yeni Dosya için önce bir isim belirtmelisiniz."), QStringLiteral("Hata"));
        return;
    }
    FieldDefs.clear();
    IndexDefs.clear();
}

// Numbers a name that is already taken: with TUTAR and TUTAR2 present, another TUTAR becomes
// TUTAR3. Suffixes run from 2 to 50. If all of them are taken the field is still appended, with an
// empty name, so that the numbers of later fields do not shift.
bool TDosya2Idi::AdEkle(TAlanTanimi t, const QString& ad) {
    const auto var = [&](const QString& aday) {
        for (const TAlanTanimi& f : FieldDefs)
            if (BelvoranDBUtils::AlanAdiEsit(f.Ad, aday)) return true;
        return false;
    };
    t.Ad = ad;
    for (int ek = 2; var(t.Ad) && ek <= 50; ++ek)
        t.Ad = ad + QString::number(ek);
    if (var(t.Ad)) t.Ad.clear();
    FieldDefs.append(t);
    return true;
}

void TDosya2Idi::AlanEkle(const QString& alanAdi, TVeriTipi alanTipi, int32_t alanUzunlugu) {
    AdEkle(AlanTanimiYap(alanTipi, alanUzunlugu), AlanAdiDuzelt(alanAdi));
}

// Creates the file from the current FieldDefs and IndexDefs. An existing file of that name is
// deleted without asking, so its records are lost. The table is closed before its name changes and
// before the file is removed.
void TDosya2Idi::Yarat(int version) {
    if (TableName().trimmed().isEmpty()) {
        Mesaj(QStringLiteral("(İsimsiz Dosya) Dosya Yaratılamadı."), QStringLiteral("Hata"));
        return;
    }
    QString ad = TableName();
    // The older extension is never written: a name ending in "kxd" in any letter case gets "kxb"
    // in place of its last three characters.
    if (QFileInfo(ad).suffix().toLower() == QLatin1String("kxd"))
        ad = ad.left(ad.size() - 3) + QStringLiteral("kxb");
    Close();
    SetTableName(ad);
    QFile::remove(TableName());
    IcVersion_Major = version;
    CreateTable(5, 0);
}

// Copies definitions and then rows from the older file into a new table. If the older file cannot
// be opened it returns false before touching any definition or file. Otherwise the table ends up
// closed and named hedef, whether or not the copy succeeded, and Ac finds out by looking for the
// file.
bool TDosya2Idi::Donustur(const QString& kxd, const QString& hedef, int32_t terminalNo) {
    TDosya2Eski eski;
    eski.Bekleme = Bekleme;
    eski.OnKullanimda = OnKullanimda;
    eski.Ac2(terminalNo, kxd, 66);
    if (!eski.Acik()) return false;
    const Dosya2Eski::TAlanTipi& a = eski.Alanlar();
    FieldDefs.clear();
    IndexDefs.clear();
    const int sira = eski.SiraliAlanlar();
    for (int i = 1; i <= a.AlanSayisi && i <= 256; ++i) {
        const TVeriTipi tip = TVeriTipi(a.AlanTipi[size_t(i)]);
        TAlanTanimi t = AlanTanimiYap(tip, 0);
        const int32_t uz = a.AlanUzunlugu[size_t(i)];
        if (tip == vtMetin) {
            t.Tip = ftString;
            // Lengths 1 to 250 lose one and 251 to 255 are kept: 31 becomes 30, 250 becomes 249,
            // 251 stays 251. Anything else gives 0. This replaces the size from AlanTanimiYap,
            // which was called with length 0.
            t.Boyut = uz >= 1 && uz <= 250 ? uz - 1 : (uz >= 251 && uz <= 255 ? uz : 0);
        } else if (tip == vtTarih) {
            t.Tip = ftString;
            t.Boyut = 10;
            t.Hassasiyet = 10;
        }
        const QString ad = AlanAdiDuzelt(BelvoranDBUtils::AnsiCoz(a.AlanAdi[size_t(i)]));
        AdEkle(t, ad);
        if (sira > 0 && i == sira && IndexDefs.isEmpty()) {
            TIndeksTanimi x;
            x.Ad = QStringLiteral("Sirali_Alanlar");
            x.Alanlar = ad;
            x.Secenekler = ixPrimary;
            IndexDefs.append(x);
        }
    }
    // Into a work file first: a conversion that fails leaves no table file behind.
    const QString is = hedef + QStringLiteral(".tmp");
    SetTableName(is);
    bool tamam = false;
    try {
        IcVersion_Major = 1;
        CreateTable(5, 0);
        const bool oto = AutoIncKullanma;
        AutoIncKullanma = true;
        const int sayi = eski.KayitSayisi();
        for (int n = 1; n <= sayi; ++n) {
            eski.SetKayitNo(n);
            eski.Oku();
            Append();
            // Field p of the old record goes to field p of the table. This works because each old
            // field, even one without a usable type, was given a definition in the same order.
            for (int p = 1; p <= a.AlanSayisi && p <= FieldCount(); ++p) {
                const Variant v = eski.VeriAl(QString(), p);
                TTMField& f = FieldByNumber(p);
                switch (f.DataType()) {
                case ftString:
                    f.SetAsString(v.toString());
                    break;
                case ftSmallint:
                    // A one-byte field keeps just the low eight bits, so 300 is stored as 44 and
                    // -1 as 255.
                    f.SetAsLargeInt(f.DataSize() == 1 ? (v.toInt64() & 0xFF) : v.toInt64());
                    break;
                case ftInteger:
                case ftWord:
                // Automatic numbers are copied from the old record like other integers, so
                // references to them from elsewhere stay valid.
                case ftAutoInc:
                case ftLargeint:
                    f.SetAsLargeInt(v.toInt64());
                    break;
                case ftBoolean:
                    f.SetAsBoolean(v.toBool());
                    break;
                case ftFloat:
                case ftDate:
                case ftTime:
                case ftDateTime:
                    f.SetAsFloat(v.toDouble());
                    break;
                case ftCurrency:
                    f.SetAsCurrency(v.toCurrency());
                    break;
                // Placeholder fields end here and get no value.
                default:
                    break;
                }
            }
            Post();
            Last(); // the next row is appended after this one
        }
        AutoIncKullanma = oto;
        Close();
        tamam = true;
    } catch (const Exception& e) {
        Close();
        Mesaj(QStringLiteral("\"%1\" dönüştürülemedi: %2").arg(kxd, e.message()), QStringLiteral("Hata"));
    }
    eski.Kapat();
    if (tamam) {
        const QByteArray x = QFile::encodeName(is), y = QFile::encodeName(hedef);
        // The work file lies beside the target, so the rename stays within one file system and the
        // finished table appears under its final name in a single step. Until then Ac sees no
        // target file.
        tamam = ::rename(x.constData(), y.constData()) == 0;
    }
    // Covers both a failed copy and a failed rename, so no work file remains.
    if (!tamam) QFile::remove(is);
    SetTableName(hedef);
    return tamam;
}

// Resolves the name, converts if needed, then opens. A missing file is not reported: the table
// just stays closed, so callers check Acik() afterwards. terminalNo is used only when the older
// file is opened for conversion.
void TDosya2Idi::Ac(int32_t terminalNo) {
    if (TableName().trimmed().isEmpty()) {
        Mesaj(QStringLiteral("İsimsiz Dosya açılamaz."), QStringLiteral("Hata"));
        return;
    }
    QString ad = EskiDosya::DosyaBul(TableName());
    if (QFileInfo(ad).suffix().toLower() == QLatin1String("kxd")) {
        const QString hedef = EskiDosya::DosyaBul(ad.left(ad.size() - 3) + QStringLiteral("kxb"));
        bool eskiDosya = false;
        QFile f(ad);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray b = f.read(kBaslikBoyu);
            // The older format is recognised by its first twelve bytes: a first byte of at least
            // 11, then the eleven characters "MURVA Dosya". A shorter file fails the size test
            // before any byte is looked at.
            eskiDosya = b.size() >= 12 && uint8_t(b[0]) >= 11 && b.mid(1, 11) == "MURVA Dosya";
        }
        f.close();
        // An existing target is never converted over, since it may hold newer records. Later
        // changes to the ".kxd" file are therefore not picked up while the ".kxb" exists.
        if (eskiDosya && !QFile::exists(hedef)) Donustur(ad, hedef, terminalNo);
        // From here on the table goes by the ".kxb" name, even when nothing was converted; if that
        // file is absent, the existence check below ends the call.
        SetTableName(hedef);
    }
    SetTableName(EskiDosya::DosyaBul(TableName()));
    if (!QFile::exists(TableName())) return;
    try {
        Open();
    } catch (const Exception& e) {
        // Reported: a table that cannot be opened is no empty table.
        Mesaj(e.message(), QStringLiteral("Hata"));
    }
}

void TDosya2Idi::Ac2(int32_t terminalNo, const QString& dosyaAdi, int32_t) {
    Close();
    SetTableName(dosyaAdi);
    Ac(terminalNo);
}

// Field number -1 stands for the key field found by SiraliAlanlar. Without a key that gives 0,
// which the range check turns into false.
bool TDosya2Idi::Git(int alanNo, const Variant& arananDeger) {
    if (alanNo == -1) alanNo = SiraliAlanlar();
    if (alanNo < 1 || alanNo > FieldCount()) return false;
    return Locate(FieldByNumber(alanNo).FieldName(), arananDeger);
}

void TDosya2Idi::Yeni() {
    Append();
}

// The record is only begun here. Kaydet posts it and returns the record number it actually has.
int TDosya2Idi::Ekle() {
    Append();
    return RecordCount() + 1;
}

// Returns the number of the saved record, or 0 when the table is closed or the post fails. A
// failure is shown to the user and does not reach the caller as an exception.
int TDosya2Idi::Kaydet() {
    if (!Active()) return 0;
    try {
        Post();
    } catch (const Exception&) {
        Mesaj(QStringLiteral("Kayıt Yapılamadı :") + TableName(), QString());
        return 0;
    }
    return RecNo();
}

void TDosya2Idi::TopluSil() {
    // Runs from the end of the list: with numbers in ascending order the highest record goes
    // first, so deleting 7 cannot move record 3, which is still to come.
    for (int i = int(SilList.size()) - 1; i >= 0; --i) {
        bool tamam = false;
        const int n = SilList[i].trimmed().toInt(&tamam);
        if (!tamam || n < 1 || n > RecordCount()) continue; // names no record
        SetRecNo(n);
        // Deletes only if the table really stands on the requested record; otherwise some other
        // record would be lost.
        if (RecNo() == n) Delete();
    }
    SilList.clear();
}

void TDosya2Idi::Oku() {
    if (Active()) Cancel();
}

// The field name is ignored and the number alone decides. The first value written switches the
// table into edit state, and Kaydet must follow to store it. Placeholder fields silently take no
// value.
void TDosya2Idi::VeriKoy(const QString&, int alanNo, const Variant& value) {
    if (!Active()) return;
    if (State() != dsEdit && State() != dsInsert) Edit();
    if (alanNo >= 1 && alanNo <= FieldDefs.size()) {
        TTMField& f = FieldByNumber(alanNo);
        if (f.DataType() != kYerTutucuTip) f.SetValue(value);
    }
}

Variant TDosya2Idi::VeriAl(const QString&, int alanNo) {
    if (alanNo < 1) return Variant::null();
    if (TTMField* f = FindFieldByNumber(alanNo)) return f->Value();
    return Variant();
}

// Tests records from 1 upward and returns the first one in which all the fields match, or 0. The
// current record moves with the search: on success the table stands on the match, otherwise on the
// last record tried. Empty lists match the first record, as there is nothing to compare.
int TDosya2Idi::KayitBul(const QList<int>& alanNumaralari, const QList<Variant>& alanDegerleri) {
    if (alanNumaralari.size() != alanDegerleri.size()) {
        Mesaj(QStringLiteral("Alan numaraları ile Alan Değerleri aynı saydı değil."), QStringLiteral("HATA"));
        return 0;
    }
    if (!Active()) {
        Mesaj(QStringLiteral("Dosya kapalıyken kayit bulma işlemi yapılamaz."), QStringLiteral("HATA"));
        return 0;
    }
    for (int n = 1; n <= KayitSayisi(); ++n) {
        SetRecNo(n);
        bool hepsi = true;
        for (int k = 0; k < alanNumaralari.size() && hepsi; ++k) {
            TTMField* f = FindFieldByNumber(alanNumaralari[k]);
            if (!f) {
                hepsi = false;
                break;
            }
            const Variant& v = alanDegerleri[k];
            try {
                if (f->DataType() == ftString)
                    hepsi = f->AsString() == v.toString();
                else if (f->DataType() == ftCurrency)
                    hepsi = double(f->AsCurrency().raw()) == std::nearbyint(v.toDouble() * 10000);
                else
                    hepsi = f->Value() == v;
            } catch (const Exception&) {
                // A value that cannot be compared with the field's type counts as a mismatch, so
                // the search goes on.
                hepsi = false;
            }
        }
        if (hepsi) return n;
    }
    return 0;
}

// Builds one key text from the current record, with a space after each field; unknown field
// numbers are skipped.
QString TDosya2Idi::IndeksMetni(const QList<int>& alanNumaralari, bool tarihDuzelt) {
    QString metin;
    for (int no : alanNumaralari) {
        TTMField* f = FindFieldByNumber(no);
        if (!f) continue;
        const QString s = f->AsString();
        if (f->DataType() == ftString) {
            if (tarihDuzelt && s.size() == 10 && s.at(2) == u'/' && s.at(5) == u'/')
                metin += s.mid(6, 4) + s.mid(3, 2) + s.mid(0, 2);
            else
                metin += SiralamaAnahtari(s);
        } else {
            metin += s;
        }
        metin += u' ';
    }
    // Empty fields at the end leave only spaces, which are cut. IndekstenBul cuts them too, so
    // both sides agree.
    while (metin.endsWith(u' '))
        metin.chop(1);
    return metin;
}

// Adds one entry at the end without looking for an existing one for the same record. With
// tekrarOku false the table must already stand on kayitNo, because the key is taken from the
// current record.
void TDosya2Idi::IndekseEkle(int32_t kayitNo, const QList<int>& alanNumaralari, bool tekrarOku) {
    if (tekrarOku) SetRecNo(kayitNo);
    fIndex.append({IndeksMetni(alanNumaralari, false), kayitNo});
}

// Rebuilds the list in record order and leaves the table on the last record. Later edits are not
// followed, so it has to be called again after records change.
void TDosya2Idi::IndeksOlustur(const QList<int>& alanNumaralari) {
    fIndex.clear();
    for (int i = 1; i <= KayitSayisi(); ++i) {
        SetRecNo(i);
        fIndex.append({IndeksMetni(alanNumaralari, true), i});
    }
}

// Returns the record number of the first entry with an equal key, or -1 when there is none, unlike
// KayitBul, which answers 0. The table does not move; the caller goes to the record itself.
int32_t TDosya2Idi::IndekstenBul(const QList<Variant>& alanDegerleri) const {
    QString aranan;
    for (const Variant& v : alanDegerleri) {
        const QString s = v.toString();
        if (s.size() == 10 && s.at(2) == u'/' && s.at(5) == u'/')
            aranan += s.mid(6, 4) + s.mid(3, 2) + s.mid(0, 2);
        else
            aranan += s;
        aranan += u' ';
    }
    while (aranan.endsWith(u' '))
        aranan.chop(1);
    for (const auto& e : fIndex)
        if (e.first == aranan) return e.second;
    return -1;
}

double TDosya2Idi::GetPara(int index) {
    TTMField* f = FindFieldByNumber(index);
    return f ? f->AsCurrency().toDouble() : 0;
}

// An unknown field number returns before Edit, so it does not put the table into edit state.
void TDosya2Idi::SetPara(int index, double value) {
    TTMField* f = FindFieldByNumber(index);
    if (!f) return;
    if (State() != dsEdit && State() != dsInsert) Edit();
    f->SetAsCurrency(Currency::fromDouble(value));
}

} // namespace Dosya2Kavlor
