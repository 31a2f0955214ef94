#pragma once
// The table object: reads and writes one table of the database design. It owns one back-end data
// set per data-access back-end (Firebird data set, FireDAC query, application-server data set),
// presents the one the design's default connection selects as itself (the data-set base forwards
// its fields, rows, position, state, events and link notices, so code holding the table as a
// plain TDataSet sees the back-end), builds its SELECT from fields, joins and criteria through
// its own runner, and ends the work of the default design's transactions.
#include "core/db/FDQuery.h"
#include "core/db/GridDoldur.h"
#include "core/db/Kriterler.h"
#include "core/db/MurvaField.h"
#include "core/db/SorguCalistir.h"
#include "core/db/SorguTipleri.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/data/DataSet.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/types/StringList.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TvxRestDataSet;

namespace MurvaDB {

class ZIZTablo;

// One join of the table.
struct TJoin {
    QString TabloAdi;     // the joined table, optionally " AS " alias
    QString EslesmeAlani; // column of the joined table
    QString AnahtarAlan;  // column of the main table (unqualified: the main table's)
    QString VeriAlani;    // column of the joined table brought into the result
    QString OzelKosul;    // extra SQL after the ON condition (program text, never user input)
    QString Yontem;       // join method word; "LEFT" when empty
};

class TJoinclass {
public:
    QString TabloAdi;
    QString EslesmeAlani;
    QString AnahtarAlan;
    QString VeriAlani;
    QString OzelKosul;
    bool Onay = false;
    QString Yontem;
};

// The table's transaction wrapper: works on the transaction the active back-end reads in.
class ZIZTabloTransaction {
public:
    explicit ZIZTabloTransaction(ZIZTablo* AOwner) : fOwner(AOwner) {}
    ZIZTablo* Owner() const { return fOwner; }
    // Without a transaction (no design, nothing bound yet) each does nothing.
    void Commit();
    void CommitRetaining();
    void Rollback();
    void RollbackRetaining();
    void StartTransaction();

private:
    fb::Transaction* Gecerli() const;
    ZIZTablo* fOwner;
};

class ZIZTablo : public TDataSet, public VeriTasarimi::ITasarimVeriKumesi {
public:
    // No design: the global default design.
    explicit ZIZTablo(QObject* AOwner = nullptr, VeriTasarimi::TVeriTAsarimi* Tasarim = nullptr);
    static std::unique_ptr<ZIZTablo> CreateVT(QObject* AOwner, VeriTasarimi::TVeriTAsarimi* Tasarim) {
        return std::make_unique<ZIZTablo>(AOwner, Tasarim);
    }
    ~ZIZTablo() override;

    // ---- design and back-end
    VeriTasarimi::TVeriTAsarimi* Tasarim() const { return fTasarim; }
    void SetTasarim(VeriTasarimi::TVeriTAsarimi* Value);
    void TasarimSiliniyor() override;
    VeriTasarimi::TVeriTAsarimi* GecerliTasarim() const;
    void DatabaseTipiDegisti() override;
    void DatasetTipiDegisti();
    TDataSetTipi DataSetTipi() const;
    TDataSet* GercekDataSet() const;
    fb::FbDataSet* FibDataSet() const { return fFibDataSet.get(); }
    TFDQuery* FDQuery() const { return fFDQuery.get(); }
    TvxRestDataSet* Rest() const { return fRest.get(); }
    VeriTasarimi::TBooleanTipi BooleanTipi() const;

    // ---- back-end specific
    void Prepare();
    void UnPrepare();
    bool Prepared() const;
    void GenerateSQLs();
    void FetchAll() override; // on a worker in worker-thread mode
    void FetchBlobs();
    void DefaultUpdateTransactionKullan();
    // On the global default design's transactions (update first, then the default one).
    void Commit();
    void CommitRetaining();
    void RollBack();
    void RollBackRetaining();
    ZIZTabloTransaction* Transaction() { return &fTransaction; }

    // ---- properties
    QString SelectSQL() const;
    void SetSelectSQL(const QString& Value);
    bool AutoCommit() const;
    void SetAutoCommit(bool Value);
    int KayitNo() const { return RecNo(); }
    void SetKayitNo(int Value) { SetRecNo(Value); }
    TSorguCalistir* SorguCalistir() const { return fSorguCalistir.get(); }
    TGridGorunumu* GridView() const { return fGridView; }
    bool OncekiGrideDevam() const { return fSorguCalistir && fSorguCalistir->OncekiGrideDevam; }
    void SetOncekiGrideDevam(bool Value) {
        if (fSorguCalistir) fSorguCalistir->OncekiGrideDevam = Value;
    }
    TStringList& IlaveSQL() { return fIlaveSQL; }
    TSQLSkip& Skip() { return fSkip; }
    uint16_t YetkiIcerikTipi = 0;
    bool CiftKayitlariTemizle = false;
    bool SerbestSQL = false;
    bool KayitSayisiCekilsin = false;
    int32_t CekilenKayitSayisi() const { return fKayitSayisi; }
    bool Thread = false;
    TTransactionTipi TransactionTipi = ttVarsayilan;
    TDataSetNotifyEvent OnAcBasladi;
    bool HataMesajiVerme = false;
    QString HataMesaji;
    const QString& TabloAdi() const { return fTabloAdi; }

    // ---- opening
    bool Open(const QString& TabloAdi, const QStringList& Alanlar, const TKriterArray& Kriterler = {},
              const QString& FirmaKodu = {}, int32_t Yil = -1, bool SilinmeyenKayitlar = false,
              bool SadeceSQLOlustur = false, bool ThreadKullan = false);
    using TDataSet::Open; // the back-end with whatever SQL it has
    // Closes the back-end and frees the runner; the next Open makes a new one.
    void Close() override;

    // ---- own criteria, joins, extra select items
    void KriterEkle(const TTabloKriteri& Kriter);
    TTabloKritericlass* KriterBul(const QString& AlanAdi, const QString& ParametreAdi) const;
    void KriterleriTemizle() { fKriterler.clear(); }
    // Removes the criterion of that field and parameter; false when there is none.
    bool KriterCikar(const QString& AlanAdi, const QString& ParametreAdi);
    void Join(bool SutunGorunur, const QString& AnahtarAlan, const QString& TabloAdi,
              const QString& EslestirilenAlan, const QString& VeriAlani, const QString& OzelKosul = {},
              const QString& Yontem = {});
    void JoinEkle(const TJoin& J);
    void JoinleriTemizle() { fJoinler.clear(); }
    int JoinCount() const { return int(fJoinler.size()); }
    void OzelAlanEkle(const QString& AlanAdi, const QString& AsAlanAdi, bool Kosul = true);

    // ---- parameters of the runner (made on demand)
    ZIZTabloParametresi* ParamByName(const QString& ParamName);
    bool ParamExist(const QString& ParamName);
    TSorguCalistirParametreleri& Params();
    int ParamCount();

    // ---- grid
    void GridBagla(TGridGorunumu* GridView, const TGridSatiriDoldurProc& GridSatirProc);
    void GridDuzelt(TGridGorunumu* GridView, const TGridSatiriDoldurProc& GridSatirProc);

    // ---- columns by their number in the design
    Variant VeriAl(const QString& AlanAdi, int32_t AlanNo);
    void VeriKoy(const QString& AlanAdi, int32_t AlanNo, const Variant& Deger);
    Currency GetPara(int32_t AlanNo);

    // ---- field facades
    ZIZMurvaField* FieldByName2(const QString& FieldName);
    bool FieldExist(const QString& FieldName) const;
    bool FieldExist(const QString& FieldName, int& FieldIndex) const;
    void VeriAlanlariniHafizayaAl();
    int FieldsCount() const { return FieldCount(); }
    int KayitSayisi() const { return RecordCount(); }

protected:
    // The rows are always a back-end's: the table's own open hook refuses with a clear error.
    void InternalOpen() override;

private:
    void SorguHazirla();
    static void ArkaKapat(TDataSet* Arka);
    void IcerikYetkisiEkle(const QString& Tablo);
    void TasarimdaDenetle(const QString& TabloAdi, const QStringList& Alanlar) const;
    bool Olustur(const QString& TabloAdi, const QStringList& Alanlar, const TKriterArray& Kriterler,
                 const QString& FirmaKodu, int32_t Yil, bool SilinmeyenKayitlar, bool SadeceSQLOlustur,
                 bool ThreadKullan);
    void SecimiKur(const QString& TabloAdi, const QString& Anahtar, const QStringList& Alanlar,
                   const TKriterArray& Kriterler, const QString& FirmaKodu, int32_t Yil,
                   bool SilinmeyenKayitlar);

    // The select of the last open and what it was made from. An open of the plain kind (one table
    // on the Firebird back-end, no grid, joins, content rights, deleted-row filter or extra select
    // items) from the same inputs puts it back into the new runner instead of making it again;
    // any other open makes it again. Criteria count by their shape: their values are parameters.
    struct TKriterSekli {
        QString AlanAdi;
        TKriterKosulu Kosul = kkEsit;
        TSqlOperator Oprtr = sopAND;
        QString ParametreAdi;
        bool Onay = false;
        bool DegerVar = false;
        bool operator==(const TKriterSekli&) const = default;
    };
    struct TSecimGirdisi {
        QString TabloAdi;
        QString Anahtar;
        QStringList Alanlar;
        QList<TKriterSekli> Kriterler;
        QList<TKriterSekli> KendiKriterleri;
        QStringList IlaveSQL;
        bool Yil = false;
        bool Firma = false;
        bool CiftKayitlariTemizle = false;
        const VeriTasarimi::TVeriTAsarimi* Tasarim = nullptr;
        const fb::Database* Db = nullptr;
        int Dialect = 0;
        QStringList Sutunlar; // the database's columns of the table
        bool operator==(const TSecimGirdisi&) const = default;
    };
    struct TKurulanSecim {
        TSecimGirdisi Girdi;
        QStringList Satirlar;
        QString SecimMetni; // the bare select the back-end was prepared with before the criteria
        QString Anahtar;    // the runner's key after the select
        bool Whr = false;
        TOzelSorguCalistirOpenMode OpenMode = omOtomatik;
    };
    TSecimGirdisi SecimGirdisi(const QString& TabloAdi, const QString& Anahtar, const QStringList& Alanlar,
                               const TKriterArray& Kriterler, const QString& FirmaKodu, int32_t Yil) const;

    std::unique_ptr<fb::FbDataSet> fFibDataSet;
    TGridGorunumu* fGridView = nullptr;
    TGridSatiriDoldurProc fGridSatiriDoldurProc;
    std::unique_ptr<TFDQuery> fFDQuery;
    std::unique_ptr<TvxRestDataSet> fRest;
    std::unique_ptr<TSorguCalistir> fSorguCalistir;
    QString fTabloAdi;
    TStringList fIlaveSQL;
    std::vector<std::unique_ptr<TTabloKritericlass>> fKriterler;
    std::vector<std::unique_ptr<TJoinclass>> fJoinler;
    TSQLSkip fSkip;
    std::vector<std::unique_ptr<ZIZMurvaField>> fMurvaFieldList;
    VeriTasarimi::TVeriTAsarimi* fTasarim = nullptr;
    int32_t fKayitSayisi = 0;
    ZIZTabloTransaction fTransaction{this};
    QList<std::pair<QString, int64_t>> fIcerikParametreleri; // content-rights values, bound as parameters
    std::unique_ptr<TKurulanSecim> fKurulanSecim;
    bool fOzelAlanVar = false; // the runner has extra select items
};

// A data source that binds controls straight to a table's active back-end.
class TVxBazDataSource : public TDataSource {
public:
    TVxBazDataSource() = default;
    virtual TDataSet* GetDataSet() const { return DataSet(); }
    // A table is stored as its active back-end data set.
    void SetDataSet(TDataSet* Value) override;
};

} // namespace MurvaDB
