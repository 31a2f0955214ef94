#pragma once
// The table files of the older edition (".kxb", long values in ".kxm", the whole-file marker
// ".net") and the cursor that reads and writes them: definitions, the ordered list of visible
// records, navigation, editing, filters, searching, long values and the shared-file locks.
#include "import/legacy/BelvoranDBUtils.h"
#include "import/legacy/PaylasimliDosya.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace BelvoranDB {

// Field type codes as the table file stores them.
enum TAlanTipi : uint8_t {
    ftUnknown = 0,
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftWord = 4,
    ftBoolean = 5,
    ftFloat = 6,
    ftCurrency = 7,
    ftBCD = 8,
    ftDate = 9,
    ftTime = 10,
    ftDateTime = 11,
    ftBytes = 12,
    ftVarBytes = 13,
    ftAutoInc = 14,
    ftBlob = 15,
    ftMemo = 16,
    ftGraphic = 17,
    ftFmtMemo = 18,
    ftParadoxOle = 19,
    ftDBaseOle = 20,
    ftTypedBinary = 21,
    ftFixedChar = 23,
    ftWideString = 24,
    ftLargeint = 25,
    ftGuid = 35,
    ftTimeStamp = 36,
};

// Field attributes (bits of the stored attribute byte).
enum : uint8_t { faHiddenCol = 1, faReadonly = 2, faRequired = 4, faLink = 8, faUnNamed = 16, faFixed = 32 };
// Index options (bits of the stored option byte).
enum : uint8_t {
    ixPrimary = 1,
    ixUnique = 2,
    ixDescending = 4,
    ixCaseInsensitive = 8,
    ixExpression = 16,
    ixNonMaintained = 32
};
// Record status bits (first byte of a record).
enum : uint8_t { rsNormal = 1, rsDeleted = 2, rsLocked = 4, rsAlwaysTop = 8 };

struct TAlanTanimi {
    QString Ad;
    TAlanTipi Tip = ftUnknown;
    int32_t Boyut = 0;
    bool IcHesap = false;
    uint8_t Nitelikler = 0;
    int32_t Hassasiyet = 0;
};

struct TIndeksTanimi {
    QString Ad;
    QString HarfDuyarsizAlanlar;
    QString AzalanAlanlar;
    QString Ifade;
    QString Alanlar;
    QString Kaynak;
    int32_t GruplamaSeviyesi = 0;
    uint8_t Secenekler = 0;
};

// The 12 header bytes at offset 99.
struct ZIZFileHeader {
    int32_t Version_Major = 0;
    int32_t Version_Minor = 0;
    uint8_t KodSayfasi = BelvoranDBUtils::lgTurkish;
    uint8_t UnicodeStrings = 0;
    uint8_t SifreliVeri = 0;
    uint8_t YiginDosyasi = 0;
};

struct TRecordState {
    uint8_t Status = 0;
    uint16_t UpdateID = 0;
    uint8_t Yedek = 0;
};

// Width of a field in the record; −1 for a type the format does not define.
int AlanVeriBoyu(uint8_t tip, int32_t boyut);
inline int AlanTanimVeriBoyu(const TAlanTanimi& t) {
    return AlanVeriBoyu(t.Tip, t.Tip == ftBytes && t.Boyut == 0 ? 1 : t.Boyut);
}
// The 26 identification bytes every table file starts with.
QByteArray TanimlamaBilgisi();

// A stored text: UInt16 n, then the n − 1 bytes of the text and a zero. Texts longer than
// 32 767 bytes are refused.
void MetinYaz(QByteArray& hedef, const QByteArray& metin);

enum TMurvaCalismaTuru { ctNormal, ctSilinmisKayitlar };
enum TMurvaDurum { dsInactive, dsBrowse, dsEdit, dsInsert };

// One node of a parsed filter.
enum TOperator : uint8_t { opYok, opEsit, opEsitDegil, opBuyuk, opKucuk, opBuyukEsit, opKucukEsit };
enum TKarsilastirmaOperatoru : uint8_t { kopAnd, kopOr };

struct TKarsilastirmaBilgisi {
    std::vector<TKarsilastirmaBilgisi> Kosullar;
    TOperator Islem = opYok;
    TKarsilastirmaOperatoru Op = kopAnd;
    int32_t AlanNo1 = -1;
    int32_t AlanNo2 = -1;
    QByteArray Deger1; // constants, single-byte text
    QByteArray Deger2;
    QString Sorgu;
    // The constants as numbers, for comparisons with numeric fields.
    double Sayi1 = 0;
    double Sayi2 = 0;
};

struct ZIZStats {
    int32_t TotalTime = 0, Create = 0, Open = 0, CreateIndex = 0, LoadFieldDefs = 0, LoadIndexDefs = 0,
            SetPosition = 0, ReadData = 0, GetRecord = 0, GetFieldData = 0, Sort = 0;
};

class TMurvaDataSet;

// A field of an open table: typed reading and writing of its bytes in the current record, and
// the text forms of the field classes.
class TTMField {
public:
    TTMField(TMurvaDataSet* ds, int alanNo, int ofs, int boyut);

    int FieldNo() const { return fAlanNo; }
    const TAlanTanimi& Tanim() const;
    QString FieldName() const { return Tanim().Ad; }
    TAlanTipi DataType() const { return Tanim().Tip; }
    int Size() const { return Tanim().Boyut; }
    int DataSize() const { return fBoyut; }
    int Offset() const { return fOfs; }
    bool IsBlob() const { return DataType() >= ftBlob && DataType() <= ftTypedBinary; }

    // Fields are never null: a value never set reads as zero.
    Variant Value() const;
    void SetValue(const Variant& v);
    QString AsString() const;
    void SetAsString(const QString& s);
    int64_t AsLargeInt() const;
    int32_t AsInteger() const { return int32_t(AsLargeInt()); }
    void SetAsLargeInt(int64_t v);
    void SetAsInteger(int32_t v) { SetAsLargeInt(v); }
    double AsFloat() const;
    void SetAsFloat(double v);
    Currency AsCurrency() const;
    void SetAsCurrency(Currency v);
    bool AsBoolean() const;
    void SetAsBoolean(bool v);
    TDateTime AsDateTime() const { return TDateTime(AsFloat()); }
    void SetAsDateTime(TDateTime v) { SetAsFloat(v.value); }
    // Text for display: empty for a zero without a display format.
    QString DisplayText() const;
    void Clear();

    // Long values.
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray& b);
    int BlobSize() const;
    // A memo as lines (each written with a CR LF after it) and a picture with its 8-byte header
    // (for graphic fields while GraphicHeader is set, and typed binary ones).
    QStringList AsStrings() const;
    void SetAsStrings(const QStringList& satirlar);
    void SetAsGrafik(const QByteArray& veri);
    QByteArray GrafikVerisi() const;
    bool JpegMi() const; // "JFIF" at bytes 6 to 9 of the picture
    bool GraphicHeader = true;

    QString DisplayFormat;
    // Money range (on when either is not 0) and the Boolean texts "true;false".
    Currency MinValue;
    Currency MaxValue;
    void SetDisplayValues(const QString& v);
    QString DisplayValues() const { return fDogruMetni + u';' + fYanlisMetni; }

private:
    const char* Oku() const;
    char* Yaz();
    void Degisti();

    TMurvaDataSet* fDs;
    int fAlanNo;
    int fOfs;
    int fBoyut;
    QString fDogruMetni = QStringLiteral("True");
    QString fYanlisMetni = QStringLiteral("False");
};

// An entry of the ordered list: physical record number, and where its bytes (memory mode, in one
// shared pool) or its key text (key mode, in the data set's key list) are.
struct ZIZBuffer {
    int32_t Index = 0;
    int32_t sData = -1;
    int64_t DataOfs = -1;
};

// The record bytes of the memory mode in one block, grown as records come.
class THavuz {
public:
    char* data() { return fVeri.get(); }
    const char* data() const { return fVeri.get(); }
    size_t size() const { return fBoy; }
    void clear() {
        fVeri.reset();
        fBoy = fKapasite = 0;
    }
    void reserve(size_t n);
    // Room for n more bytes at the end; the caller fills them (or gives part back with resize).
    char* ekle(size_t n) {
        if (fBoy + n > fKapasite) reserve(std::max(fBoy + n, fKapasite * 2));
        char* p = fVeri.get() + fBoy;
        fBoy += n;
        return p;
    }
    void resize(size_t n) { fBoy = std::min(n, fKapasite); }

private:
    std::unique_ptr<char[]> fVeri;
    size_t fBoy = 0;
    size_t fKapasite = 0;
};

// The filter of a table: its text parsed into a tree of comparisons, and the tree evaluated on a
// record's bytes with the table's fields and its case option.
class TMurvaFiltre {
public:
    explicit TMurvaFiltre(TMurvaDataSet& ds) : fDs(ds) {}
    // The text parsed anew (empty or blank: no condition); EConvertError for a constant that a
    // numeric field cannot read.
    void Coz(const QString& metin);
    const TKarsilastirmaBilgisi& Kok() const { return fKok; }
    bool Uygun(const char* kayit) const { return Uygun(fKok, kayit); }

private:
    void Coz(const QString& metin, TKarsilastirmaBilgisi& k, bool kok);
    void KarsilastirmaDoldur(TKarsilastirmaBilgisi& k, const QString& metin) const;
    void SabitleriHazirla(TKarsilastirmaBilgisi& k) const;
    QByteArray AlanMetni(int alanIndeksi, const char* kayit) const;
    bool Uygun(const TKarsilastirmaBilgisi& k, const char* kayit) const;
    bool KosulDegerlendir(const TKarsilastirmaBilgisi& k, const char* kayit) const;

    TMurvaDataSet& fDs;
    TKarsilastirmaBilgisi fKok;
};

class TMurvaDataSet {
public:
    explicit TMurvaDataSet(QString ad = QStringLiteral("MurvaTable"));
    virtual ~TMurvaDataSet();
    TMurvaDataSet(const TMurvaDataSet&) = delete;
    TMurvaDataSet& operator=(const TMurvaDataSet&) = delete;

    const QString& Name() const { return fAd; }

    // Paths: the table (".kxb" added to a name without an extension), the heap and the marker.
    void SetTableName(const QString& ad);
    const QString& TableName() const { return fTableName; }
    const QString& BlobFileName() const { return fBlobFileName; }
    const QString& NetFileName() const { return fNetFile; }

    // Definitions: set before CreateTable, read from the file at Open.
    QList<TAlanTanimi> FieldDefs;
    QList<TIndeksTanimi> IndexDefs;
    QString TabloAciklamasi;
    QString SifreAnahtari;
    // The password is kept in its scrambled form, as the file stores it; it is never logged.
    QString Parola() const;
    void SetParola(const QString& p);
    int32_t IcVersion_Major = 0;
    int32_t IcVersion_Minor = 0;
    BelvoranDBUtils::ZIZLanguage CodePage = BelvoranDBUtils::lgTurkish;
    const ZIZFileHeader& Header() const { return fHeader; }

    bool UseDataMemory() const { return fDataMemory; }
    void SetUseDataMemory(bool v);
    bool ReadOnly() const { return fReadOnly; }
    void SetReadOnly(bool v);
    bool CanModify() const { return !fReadOnly; }

    QString IndexFieldNames;
    QString Filter;
    bool Filtered = false;
    bool FiltreHarfDuyarsiz = false; // the filter's case-insensitive option
    std::function<bool(TMurvaDataSet&)> OnFilterRecord;
    TMurvaCalismaTuru CalismaTuru = ctNormal;
    bool OnlyScheme = false;
    bool AlwaysTop = false;
    bool AutoIncKullanma = false;
    int32_t Yazilamayan = 0;
    int32_t Yazilabilen = 0;
    EskiDosya::TBeklemeAyari Bekleme;
    ZIZStats Stats;

    void BeginStats();
    void EndStats();

    bool CreateTable(int32_t versionMajor, int32_t versionMinor);
    void Open();
    void Close();
    bool Active() const { return fAcik; }
    int32_t UserNumber() const { return fKullaniciNo; }
    void SetAutoIncStart(int fieldNo, int64_t start);

    TMurvaDurum State() const { return fDurum; }
    int RecordCount() const { return int(fIndexArray.size()); }
    int RecNo() const; // 1-based; 0 with no current record
    void SetRecNo(int n);
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return fEof; }
    bool Bof() const { return fBof; }
    bool IsEmpty() const { return fIndexArray.empty(); }

    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void Refresh();
    void DeleteAllData();
    bool Locate(const QString& keyFields, const Variant& keyValues, bool partialKey = false,
                bool caseInsensitive = false);

    bool LockRecord();
    bool UnLockRecord();
    bool Lock(int recNo, int recCount);
    bool Unlock(int recNo, int recCount);
    bool LockFile();
    bool UnlockFile();

    TRecordState GetRecordState() const;
    int FieldCount() const { return int(fFields.size()); }
    TTMField& Fields(int i) { return *fFields[size_t(i)]; }
    TTMField& FieldByNumber(int n);
    TTMField& FieldByName(const QString& ad);
    TTMField* FindField(const QString& ad);
    TTMField* FindFieldByNumber(int n);

    // Whether a record's bytes pass the filter and the filter hook.
    bool RecordFilter(const char* kayit);
    const TKarsilastirmaBilgisi& FiltreKoku() const { return fFiltre.Kok(); }
    const std::vector<ZIZBuffer>& IndexArray() const { return fIndexArray; }
    int RecordSize() const { return fRecSize; }
    int64_t DataStart() const { return fDataStartOffset; }

protected:
    friend class TTMField;
    friend class TMurvaFiltre;
    const char* AktifTampon() const;
    char* YazilacakTampon();
    int64_t SayacOku(int alanIndeksi);
    void SayacYaz(int alanIndeksi, int64_t deger);
    QByteArray BlobOku(const TTMField& f) const;
    void BlobYaz(TTMField& f, const QByteArray& veri);

private:
    [[noreturn]] void Hata(const QString& mesaj) const;
    QString Tirnakli() const { return u'"' + fTableName + u'"'; }
    // Writes under a lock of the bytes written; at the end of the file when sonaEkle.
    int64_t KilitliYaz(EskiDosya::TPaylasimliDosya& d, int64_t konum, const char* p, int64_t adet,
                       bool sonaEkle);
    int64_t DosyadanOku(int64_t konum, char* p, int64_t adet);
    void TanimlariOku();
    void AlanlariKur();
    void IndeksAlanlariniHazirla();
    void IndeksDizisiniKur();
    void AnahtarOlustur(ZIZBuffer& e, const char* kayit);
    int KayitKarsilastir(const char* a, const char* b, int32_t na, int32_t nb) const;
    int AnahtarKarsilastir(const ZIZBuffer& a, const ZIZBuffer& b) const;
    ZIZBuffer GirdiYap(int32_t fizikselNo, const char* kayit);
    const char* GirdiVerisi(const ZIZBuffer& e) const { return fHavuz.data() + e.DataOfs; }
    void GirdiVerisiniYaz(ZIZBuffer& e, const char* kayit);
    void KayitYukle();
    void KilitleriYenile();

    QString fAd;
    QString fTableName, fBlobFileName, fLockFile, fNetFile;
    std::unique_ptr<EskiDosya::TPaylasimliDosya> fNetDosya;
    ZIZFileHeader fHeader;
    QByteArray fParola;
    bool fAcik = false;
    bool fDataMemory = true;
    bool fReadOnly = false;
    TMurvaDurum fDurum = dsInactive;
    EskiDosya::TPaylasimliDosya fStream;
    EskiDosya::TPaylasimliDosya fBlobStream;
    bool fYiginVar = false;
    int32_t fKullaniciNo = 0;
    int fRecSize = 0;
    int64_t fDataStartOffset = 0;
    int64_t fFieldDefsOffset = 0;
    int64_t fLastIndexPos = 0;
    int64_t fSonEkKonumu = 0;
    const char* fFiltreTampon = nullptr;
    std::vector<int> fFieldOffsets;
    std::vector<int64_t> fAutoIncOffsets;
    std::vector<int> fAutoIncFields;
    std::vector<std::unique_ptr<TTMField>> fFields;
    std::vector<int> fIndexFieldList;
    std::vector<ZIZBuffer> fIndexArray;
    THavuz fHavuz;
    std::vector<QByteArray> fAnahtarlar;
    TMurvaFiltre fFiltre{*this};
    int64_t fCur = -1;
    bool fEof = true;
    bool fBof = true;
    QByteArray fKayit;     // the current record's bytes
    QByteArray fEskiKayit; // as before an edit
    int fInsertRec = 0;
    // Locks this handle holds for its callers, taken again after a write of its own over them.
    int64_t fLockRecPos = -1;
    int64_t fLockBas = -1, fLockUzunluk = 0;
    int64_t fStartTime = 0;
};

// The same cursor under the name the older callers use.
class TMurvaTable : public TMurvaDataSet {
public:
    using TMurvaDataSet::TMurvaDataSet;
};

} // namespace BelvoranDB
