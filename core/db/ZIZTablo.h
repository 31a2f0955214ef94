#pragma once
// The table object: reads and writes one table of the database design. It owns one back-end data
// set per data-access back-end (Firebird data set, FireDAC query, application-server data set),
// presents the one the design's default connection selects as itself (its fields, position,
// state and events), builds its SELECT from fields, joins and criteria through its own runner,
// and ends the work of the default design's transactions.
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
    void FetchAll();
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
    int KayitNo() const { return GercekDataSet()->RecNo(); }
    void SetKayitNo(int Value) { GercekDataSet()->SetRecNo(Value); }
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
    void Open(); // the back-end with whatever SQL it has
    void Close();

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
    int FieldsCount() const { return GercekDataSet()->FieldCount(); }

    // ---- the active back-end's data set, presented as the table's own
    TFieldDefs& FieldDefs() { return GercekDataSet()->FieldDefs(); }
    TFields& Fields() { return GercekDataSet()->Fields(); }
    const TFields& Fields() const { return GercekDataSet()->Fields(); }
    int FieldCount() const { return GercekDataSet()->FieldCount(); }
    TField* FindField(const QString& name) const { return GercekDataSet()->FindField(name); }
    TField* FieldByName(const QString& name) const { return GercekDataSet()->FieldByName(name); }
    Variant FieldValues(const QString& names) const { return GercekDataSet()->FieldValues(names); }
    void SetFieldValues(const QString& names, const Variant& v) { GercekDataSet()->SetFieldValues(names, v); }
    bool Active() const { return GercekDataSet()->Active(); }
    void SetActive(bool v);
    // The table's own state: follows Append, Insert, Post, Cancel, Delete and Open, not Edit.
    TDataSetState State() const { return fDurum; }
    bool Modified() const { return GercekDataSet()->Modified(); }
    bool Eof() const { return fEof; }
    bool Bof() const { return fBof; }
    int RecNo() const { return GercekDataSet()->RecNo(); }
    void SetRecNo(int v) {
        GercekDataSet()->SetRecNo(v);
        KonumKopyala();
    }
    int RecordCount() const { return fRecordCount; }
    int KayitSayisi() const { return GercekDataSet()->RecordCount(); }
    bool IsEmpty() const { return GercekDataSet()->IsEmpty(); }
    int CurrentIndex() const { return fCur; }
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Locate(const QString& k, const Variant& v, TLocateOptions o = {});
    Variant Lookup(const QString& k, const Variant& v, const QString& r) {
        return GercekDataSet()->Lookup(k, v, r);
    }
    TBookmark GetBookmark() const { return GercekDataSet()->GetBookmark(); }
    void GotoBookmark(const TBookmark& b) {
        GercekDataSet()->GotoBookmark(b);
        KonumKopyala();
    }
    bool BookmarkValid(const TBookmark& b) const { return GercekDataSet()->BookmarkValid(b); }
    void Append();
    void Insert();
    void Edit() { GercekDataSet()->Edit(); }
    void Post();
    void Cancel();
    void Delete();
    void Refresh();
    void CheckBrowseMode() { GercekDataSet()->CheckBrowseMode(); }
    void UpdateRecord() { GercekDataSet()->UpdateRecord(); }
    void AppendRecord(const QList<Variant>& v);
    void InsertRecord(const QList<Variant>& v);
    QString Filter() const { return GercekDataSet()->Filter(); }
    void SetFilter(const QString& t) { GercekDataSet()->SetFilter(t); }
    bool Filtered() const { return GercekDataSet()->Filtered(); }
    void SetFiltered(bool v) { GercekDataSet()->SetFiltered(v); }
    TFilterOptions FilterOptions() const { return GercekDataSet()->FilterOptions(); }
    void SetFilterOptions(TFilterOptions v) { GercekDataSet()->SetFilterOptions(v); }
    void DisableControls() { GercekDataSet()->DisableControls(); }
    void EnableControls() { GercekDataSet()->EnableControls(); }
    bool ControlsDisabled() const { return GercekDataSet()->ControlsDisabled(); }
    bool CanModify() const override { return GercekDataSet()->CanModify(); }
    std::unique_ptr<QIODevice> CreateBlobStream(TField* f, TBlobStreamMode m) {
        return GercekDataSet()->CreateBlobStream(f, m);
    }
    void CursorPosChanged() { fCur = -1; }

protected:
    // The table opens through its own Open; the base's open path is refused with a clear error.
    void InternalOpen() override;

private:
    void SorguHazirla();
    void KonumKopyala();
    void OlaylariBagla(TDataSet* Arka);
    void ArkaKapat(TDataSet* Arka);
    void IcerikYetkisiEkle(const QString& Tablo);
    void TasarimdaDenetle(const QString& TabloAdi, const QStringList& Alanlar) const;
    bool Olustur(const QString& TabloAdi, const QStringList& Alanlar, const TKriterArray& Kriterler,
                 const QString& FirmaKodu, int32_t Yil, bool SilinmeyenKayitlar, bool SadeceSQLOlustur,
                 bool ThreadKullan);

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
    // position copy of the back-end
    TDataSetState fDurum = dsInactive;
    bool fEof = true;
    bool fBof = true;
    int fRecordCount = 0;
    int fCur = -1;
    QList<std::pair<QString, int64_t>> fIcerikParametreleri; // content-rights values, bound as parameters
};

// A data source that binds controls straight to a table's active back-end.
class TVxBazDataSource : public TDataSource {
public:
    TVxBazDataSource() = default;
    virtual TDataSet* GetDataSet() const { return DataSet(); }
    // A table is stored as its active back-end data set.
    virtual void SetDataSet(TDataSet* Value);
};

} // namespace MurvaDB
