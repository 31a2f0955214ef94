#pragma once
// The query runner: one object for running one SQL statement against the current Firebird
// database, whatever back-end the design uses. The caller builds the text line by line (or lets
// the runner generate it from the table's columns), sets named parameters, runs it, reads the
// result through data-set style navigation, commits and frees it.
#include "core/db/SorguTipleri.h"
#include "core/db/VeriKatmani.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/StringList.h"
#include "platform/types/Variant.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class QIODevice;
class TField;
namespace fb {
class Database;
class Transaction;
class Statement;
class FbDataSet;
class SqlVar;
} // namespace fb
class TDataSet;
class TvxRestDataSet; // core/db/VxRestDataSet.h
class TRestParam;

namespace MurvaDB {

using VeriTasarimi::TBooleanTipi;
using VeriTasarimi::TVeriTAsarimi;

class TOzelSorguCalistir;
class TSorguCalistirParametreleri;
class TFDQuery; // core/db/FDQuery.h

// The row window rendered as a FIRST/SKIP clause.
class TSQLSkip : public VeriTasarimi::TKalici {
public:
    TSQLSkip() = default;
    QString ClassName() const override { return QStringLiteral("TSQLSkip"); }
    // From another TSQLSkip both numbers are copied; anything else is refused by the base.
    void Assign(const VeriTasarimi::TKalici& Source) override;

    int32_t Baslangic() const { return fBaslangic; }
    void SetBaslangic(int32_t v) { fBaslangic = v; }
    int32_t Bitis() const { return fBitis; }
    void SetBitis(int32_t v) { fBitis = v; }

private:
    int32_t fBaslangic = 0;
    int32_t fBitis = 0;
};

// The one typed accessor of a statement parameter or a result column. It keeps no value: it works
// on the item its list points at, so a reference obtained earlier follows the list's last lookup.
class ZIZTabloParametresi {
public:
    explicit ZIZTabloParametresi(TSorguCalistirParametreleri* AOwner) : fOwner(AOwner) {}
    ZIZTabloParametresi(const ZIZTabloParametresi&) = delete;
    ZIZTabloParametresi& operator=(const ZIZTabloParametresi&) = delete;

    TSorguCalistirParametreleri* Owner() const { return fOwner; }
    QString Name() const;

    Variant AsVariant() const;
    void SetAsVariant(const Variant& v); // a GUID Variant goes through AsGUID
    QString AsString() const;
    void SetAsString(const QString& v);
    Currency AsCurrency() const;
    void SetAsCurrency(Currency v);
    bool AsBoolean() const;
    void SetAsBoolean(bool v);
    double AsFloat() const;
    void SetAsFloat(double v);
    int32_t AsInteger() const;
    void SetAsInteger(int32_t v);
    uint16_t AsWord() const;
    void SetAsWord(uint16_t v);
    float AsSingle() const;
    void SetAsSingle(float v);
    int16_t AsSmallInt() const;
    void SetAsSmallInt(int16_t v);
    TDateTime AsDate() const; // the whole value, time kept
    void SetAsDate(TDateTime v);
    TDateTime AsTime() const;
    void SetAsTime(TDateTime v);
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime v);
    uint8_t AsByte() const;
    void SetAsByte(uint8_t v);
    Currency AsBCD() const;
    void SetAsBCD(Currency v);
    int64_t AsLargeInt() const;
    void SetAsLargeInt(int64_t v);
    long double AsExtended() const;
    void SetAsExtended(long double v);
    QUuid AsGUID() const;
    void SetAsGUID(const QUuid& v);
    double AsDouble() const;
    void SetAsDouble(double v);
    int64_t AsInt64() const;
    void SetAsInt64(int64_t v);
    int8_t AsShortInt() const;
    void SetAsShortInt(int8_t v);

    void Clear(); // Null
    // Result columns only (blob contents); on a parameter they raise.
    void ClearBlob();
    void SaveToStream(QIODevice& Stream) const;
    void LoadFromStream(QIODevice& Stream);
    void SaveToFile(const QString& FileName) const;
    void LoadFromFile(const QString& FileName);

private:
    // The item the list points at: a statement parameter or result column, or a data-set field.
    struct THedef {
        fb::SqlVar* Var = nullptr;
        TRestParam* RestParam = nullptr; // a parameter of the application-server data set
        TField* Alan = nullptr;
        bool Parametre = false;
        bool SorguSonucu = false; // a result column of the single-statement query
    };
    THedef Hedef() const;
    TSorguCalistirParametreleri* fOwner;
};

// The parameters or the result fields of a runner, handing out the one facade.
class TSorguCalistirParametreleri {
public:
    TSorguCalistirParametreleri(TOzelSorguCalistir* AOwner, bool Field);
    TSorguCalistirParametreleri(const TSorguCalistirParametreleri&) = delete;
    TSorguCalistirParametreleri& operator=(const TSorguCalistirParametreleri&) = delete;

    TOzelSorguCalistir* Owner() const { return fOwner; }
    int Count() const;
    // No range check here: a bad index fails on every read or write of the facade.
    ZIZTabloParametresi* GetItem(int Index);
    ZIZTabloParametresi* Items(int Index) { return GetItem(Index); }
    ZIZTabloParametresi* operator[](int Index) { return GetItem(Index); }
    // None when the name matches no item.
    ZIZTabloParametresi* ByName(const QString& Name);
    bool Exist(const QString& Name) const;

private:
    friend class ZIZTabloParametresi;
    TOzelSorguCalistir* fOwner;
    ZIZTabloParametresi fParametre{this};
    int fIndex = -1;
    bool fField;
};

class TOzelSorguCalistir {
public:
    // SerbestSQL keeps the text the caller's data set already has.
    explicit TOzelSorguCalistir(const QString& TabloAdi, TSorguCikisTipi SorguCikisTipi = dtDataSet,
                                fb::FbDataSet* DataSet = nullptr, TVeriTAsarimi* Tasarim = nullptr,
                                bool SerbestSQL = false);
    explicit TOzelSorguCalistir(TSorguCikisTipi SorguCikisTipi, fb::FbDataSet* DataSet = nullptr,
                                TVeriTAsarimi* Tasarim = nullptr, bool SerbestSQL = false);
    TOzelSorguCalistir(const QString& TabloAdi, TSorguCikisTipi SorguCikisTipi, TFDQuery* Query,
                       TVeriTAsarimi* Tasarim = nullptr, bool SerbestSQL = false);
    TOzelSorguCalistir(TSorguCikisTipi SorguCikisTipi, TFDQuery* Query, TVeriTAsarimi* Tasarim = nullptr,
                       bool SerbestSQL = false);
    // No data set of the caller, with a design.
    TOzelSorguCalistir(const QString& TabloAdi, TSorguCikisTipi SorguCikisTipi, std::nullptr_t,
                       TVeriTAsarimi* Tasarim, bool SerbestSQL = false);
    // The caller's application-server data set (none: the runner makes its own).
    TOzelSorguCalistir(const QString& TabloAdi, TSorguCikisTipi SorguCikisTipi, TvxRestDataSet* Query,
                       TVeriTAsarimi* Tasarim = nullptr, bool SerbestSQL = false);
    virtual ~TOzelSorguCalistir();
    TOzelSorguCalistir(const TOzelSorguCalistir&) = delete;
    TOzelSorguCalistir& operator=(const TOzelSorguCalistir&) = delete;

    // ---- SQL text of the current output object
    void Temizle(); // also closes the WHERE part
    void Ekle(const QString& Metin);
    void ArayaEkle(int SatirNo, const QString& Metin);
    void Cikart(int SatirNo);
    int SatirSayisi() const { return fSQL.Count(); }
    TStringList& SQL() { return fSQL; }
    const TStringList& SQL() const { return fSQL; }
    void SetSQL(const TStringList& Value);
    // The text as it goes to the database (lines joined with CR LF).
    QString SQLMetni() const;

    // ---- generating and criteria
    void Select(const QString& TabloAdi, const QStringList& Alanlar, bool CiftKayitlariTemizle = false);
    void Select(const QString& TabloAdi, bool CiftKayitlariTemizle = false);
    void Select(const char* TabloAdi, bool CiftKayitlariTemizle = false) {
        Select(QString::fromUtf8(TabloAdi), CiftKayitlariTemizle);
    }
    void Select(const QStringList& Alanlar, bool CiftKayitlariTemizle = false);
    void Select(bool SilinmeyenKayitlar, const QString& TabloAdi, const QStringList& Alanlar,
                bool CiftKayitlariTemizle = false);
    void Select(bool SilinmeyenKayitlar, const QString& TabloAdi, bool CiftKayitlariTemizle = false);
    void Select(bool SilinmeyenKayitlar, const QStringList& Alanlar, bool CiftKayitlariTemizle = false);
    void Insert(const QString& TabloAdi, const QStringList& Alanlar);
    void Insert(const QString& TabloAdi);
    void Insert(const char* TabloAdi) { Insert(QString::fromUtf8(TabloAdi)); }
    void Insert(const QStringList& Alanlar);
    void Update(const QString& TabloAdi, const QStringList& Alanlar);
    void Update(const QString& TabloAdi);
    void Update(const char* TabloAdi) { Update(QString::fromUtf8(TabloAdi)); }
    void Update(const QStringList& Alanlar);
    void Delete(const QString& TabloAdi);
    void KriterEkle(const QString& Metin, TSqlOperator Oprtr = sopAND);
    void EkleJoin(const QString& AnaTablo, const QString& EklenecekTablo, const QString& AnaTabloAlani,
                  const QString& EklenecekTabloAlani, const QString& EklenecekTabloYeniAdi = {},
                  const QString& OzelKosul = {});
    void OzelAlanEkle(const QString& AlanAdi, const QString& AsAlanAdi, bool Kosul = true);
    int KayitSayisiCek();
    QString DB_BirincilAnahtar(const QString& TabloAdi);

    // ---- parameters and values
    void ParametreEkle(const QString& ParametreAdi, TSqlParametreTuru VeriTuru, const Variant& Deger);
    ZIZTabloParametresi* ParamByName(const QString& ParamName);
    int ParamCount() const { return FParams.Count(); }
    TSorguCalistirParametreleri& Params() { return FParams; }
    ZIZTabloParametresi* FieldByName(const QString& FieldName) { return FFields.ByName(FieldName); }
    int FieldCount() const { return FFields.Count(); }
    bool FieldExist(const QString& FieldName) const { return FFields.Exist(FieldName); }
    TSorguCalistirParametreleri& Fields() { return FFields; }
    Variant Deger(const QString& FieldName) const;
    TBooleanTipi BooleanTipi() const;

    // ---- running
    void Open(bool SadeceSQLOlustur = false, bool Thread = false);
    void Execute(bool Thread = false);
    // Runs on a caller's data set or a FireDAC query and leaves the rows there; the runner stays
    // its owner's (a table's runner too). CalistirVeBirak below is the open-and-forget form.
    void Calistir(bool OtomatikKapat = false, bool Commit = false, bool OtoGenerate = false);
    void Close();

    // ---- navigation (not on the single-statement query)
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const;
    int RecordCount() const;
    int RecNo() const;
    void SetRecNo(int Value);
    void FetchAll();

    // ---- transactions
    TTransactionTipi TransactionTipi() const { return fTransactionTipi; }
    void SetTransactionTipi(TTransactionTipi Value) { fTransactionTipi = Value; }
    void Commit(bool Kapat = false);
    void CommitRetaining();
    void RollBack();
    void RollBackRetaining();

    // ---- access
    TOzelSorguCalistir* DataSet() { return this; }
    TOzelSorguCalistir* Query() { return this; }
    TDataSetTipi DataSetTipi() const;
    TVeriTAsarimi* GecerliTasarim() const;
    TDSSorguCikisTipi SorguCikisTipi() const { return fSorguCikisTipi; }
    TOzelSorguCalistirOpenMode OpenMode() const { return fOpenMode; }
    void SetOpenMode(TOzelSorguCalistirOpenMode Value) { fOpenMode = Value; }
    const QString& BirincilAnahtar() const { return fBirincilAnahtar; }
    void SetBirincilAnahtar(const QString& Value) { fBirincilAnahtar = Value; }
    bool SadeceSelect() const { return fSadeceSelect; }
    void SetSadeceSelect(bool Value) { fSadeceSelect = Value; }
    TSQLSkip& Skip() { return fSkip; }
    void SetSkip(const TSQLSkip& Value) { fSkip.Assign(Value); }
    bool Whr() const { return fWhr; }
    void SetWhr(bool Value) { fWhr = Value; } // a text put back whole: whether it has its WHERE
    const QString& TabloAdi() const { return fTabloAdi; }

    // The back-end objects (the table object and tests reach them).
    fb::FbDataSet* GecerliDataSet() const;      // the Firebird data set; none on the other kinds
    TvxRestDataSet* GecerliRestDataSet() const; // the application-server data set, own or the caller's
    fb::Statement* GecerliQuery() const { return fQuery.get(); }
    fb::Database* Veritabani() const;
    fb::Transaction* OkumaTransaction() const { return fTransaction_Okuma.get(); }
    fb::Transaction* OkumaYazmaTransaction() const { return fTransaction_OkumaYazma.get(); }

    bool OncekiGrideDevam = false;

protected:
    friend class TSorguCalistirParametreleri;
    friend class ZIZTabloParametresi;

    // Hands the text to the back-end object (closing an open data set whose text changed and
    // keeping the values of parameters set before).
    void MetniAktar();
    fb::SqlVar* ParametreNesnesi(int Index);
    TRestParam* RestParametresi(int Index);
    // The data set of the current output object, whatever the back-end; none on sctQuery.
    TDataSet* AktifDataSet() const;
    int ParametreSirasi(const QString& Ad);
    int ParametreSayisi();

private:
    void Olustur(const QString& TabloAdi, TSorguCikisTipi SorguCikisTipi, fb::FbDataSet* DataSet,
                 TFDQuery* FDQuery, TvxRestDataSet* RestQuery, TVeriTAsarimi* Tasarim, bool SerbestSQL);
    void RestMetniAktar();
    void RestCalistir(bool Ac, bool Thread); // open or execute on the application server
    void TransactionBagla();
    bool SelectMetni() const;
    void PencereUygula();
    void MetniYaz(const QString& Metin);               // replaces the lines from a text
    void Calistir_(bool Ac);                           // open or execute the current output object
    void IscideCalistir(const QString& Onek, bool Ac); // the same with the statement on a worker
    void DDLKontrol();
    void SorguDisiKontrol(const char* Islem, const char* Tur) const;
    void Uret(TSQLKind Tur, const QString& TabloAdi, const QStringList& Alanlar, bool CiftKayitlariTemizle);
    void SilinmeyenKriteri();
    void TransactionlarIcin(const std::function<void(fb::Transaction*)>& Islem);
    bool FireDAC() const { return fSorguCikisTipi == sctFDQuery || fSorguCikisTipi == sctFDHariciQuery; }
    bool Rest() const { return fSorguCikisTipi == sctRestQuery || fSorguCikisTipi == sctRestHariciQuery; }

    bool fWhr = false;
    QString fBirincilAnahtar;
    fb::FbDataSet* fHariciDataSet = nullptr;
    TFDQuery* fFDHariciQuery = nullptr;
    TvxRestDataSet* fRestHariciQuery = nullptr;
    TVeriTAsarimi* fTasarim = nullptr;
    QString fTabloAdi;
    TDSSorguCikisTipi fSorguCikisTipi = sctDataSet;
    bool fSadeceSelect = false;
    TSQLSkip fSkip;
    QStringList fOzelAlanlar;
    TTransactionTipi fTransactionTipi = ttVarsayilan;
    TOzelSorguCalistirOpenMode fOpenMode = omOtomatik;
    TStringList fSQL;
    // The text of fSQL as last joined, with the lines it was joined from: any change to the
    // lines detaches them from this copy, so a text is joined again only after a change.
    struct TMetinOnbellegi {
        QStringList Satirlar;
        QString Metin;
        QString Kucuk; // Metin lower-cased, made when first asked
        bool KucukHazir = false;
        bool Ascii = true; // every character of Metin is ASCII
    };
    mutable TMetinOnbellegi fMetin;
    const QString& KucukSQLMetni() const;
    bool ParametreGeciyor(const QString& Ad) const; // ":Ad" in the text, case aside
    // Transactions first: the statements that use them go before them.
    std::unique_ptr<fb::Transaction> fTransaction_Okuma;
    std::unique_ptr<fb::Transaction> fTransaction_OkumaYazma;
    std::unique_ptr<fb::FbDataSet> fDataSet;
    std::unique_ptr<fb::Statement> fQuery;
    std::unique_ptr<TFDQuery> fFDQuery;
    std::unique_ptr<TvxRestDataSet> fRestQuery;
    TSorguCalistirParametreleri FParams{this, false};
    TSorguCalistirParametreleri FFields{this, true};
};

// Open-and-forget: Calistir, then the runner is freed, also when it fails (the caller's data set
// keeps its rows).
void CalistirVeBirak(std::unique_ptr<TOzelSorguCalistir> Sorgu, bool OtomatikKapat = false,
                     bool Commit = false);

// The runner most callers make; grid filling joins it with the grid layer.
class TSorguCalistir : public TOzelSorguCalistir {
public:
    using TOzelSorguCalistir::TOzelSorguCalistir;
};

} // namespace MurvaDB
