#pragma once
// The design of one database held as data: tables with their columns, indexes, foreign keys and
// triggers, the views and stored procedures, the default character set, collation and Boolean storage,
// and the default connection through which the data layer reaches that database.
// The design itself never touches the database: the connection work is the data layer's (BaglantiKatmani).
#include "core/schema/VeriTasarimiTipleri.h"
#include "platform/types/Exception.h"
#include "platform/types/StringList.h"
#include "platform/types/Variant.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
namespace fb {
class Database;
}
class TvxRestConnection;          // application-server connection (data layer)
class TSunucuFonksiyonlariClient; // proxy of the application server's functions (data layer)

namespace VeriTasarimi {

class TVeriTAsarimi;
class TFirebirdDatabaseDesigner;
class TFirebirdTableCreator;
struct TSorguSonucu; // rows of a schema query (VeritabaniOlusturucu.h)

// Errors of the design model and of reading or writing its XML form.
class EVeriTasarimiHatasi : public Exception {
public:
    using Exception::Exception;
};

// The plain message window is VeriMesajlari().DuzMesaj (VeriMesajlariArayuzu.h).

// Something that can copy another object of its own class (Assign).
class TKalici {
public:
    virtual ~TKalici() = default;
    virtual QString ClassName() const = 0;
    // The default refuses every source with a conversion error.
    virtual void Assign(const TKalici& Source);

protected:
    TKalici() = default;
    TKalici(const TKalici&) = delete;
    TKalici& operator=(const TKalici&) = delete;
};

// An item that knows the collection holding it (none for a free-standing item).
template <class TKoleksiyon> class TKoleksiyonOgesi : public TKalici {
public:
    TKoleksiyon* Collection() const { return fCollection; }

protected:
    explicit TKoleksiyonOgesi(TKoleksiyon* Collection) : fCollection(Collection) {}

private:
    template <class, class> friend class TTasarimKoleksiyonu;
    TKoleksiyon* fCollection;
};

// An ordered collection that owns its items.
template <class TKoleksiyon, class TOge> class TTasarimKoleksiyonu {
public:
    using const_iterator = typename std::vector<std::unique_ptr<TOge>>::const_iterator;

    virtual ~TTasarimKoleksiyonu() = default;
    TTasarimKoleksiyonu(const TTasarimKoleksiyonu&) = delete;
    TTasarimKoleksiyonu& operator=(const TTasarimKoleksiyonu&) = delete;

    int Count() const { return int(fItems.size()); }
    TOge* Items(int Index) const {
        if (Index < 0 || Index >= Count())
            throw EVeriTasarimiHatasi(QStringLiteral("Liste indeksi sınırların dışında (%1).").arg(Index));
        return fItems[std::size_t(Index)].get();
    }
    TOge* operator[](int Index) const { return Items(Index); }
    void Delete(int Index) {
        Items(Index);
        fItems.erase(fItems.begin() + Index);
    }
    void Clear() { fItems.clear(); }
    const_iterator begin() const { return fItems.begin(); }
    const_iterator end() const { return fItems.end(); }

    // Replaces the items by copies of the source's, in order.
    void Assign(const TKoleksiyon& Source) {
        if (&Source == this) return;
        Clear();
        for (const auto& oge : Source.fItems)
            OgeEkle()->Assign(*oge);
    }

protected:
    TTasarimKoleksiyonu() = default;

    TOge* OgeEkle() {
        fItems.push_back(std::make_unique<TOge>(static_cast<TKoleksiyon*>(this)));
        TOge* oge = fItems.back().get();
        Added(oge);
        return oge;
    }
    // Takes over every item of the source (which is left empty), after the own items.
    void OgeleriDevral(TKoleksiyon& Kaynak) {
        for (auto& oge : Kaynak.fItems) {
            oge->fCollection = static_cast<TKoleksiyon*>(this);
            fItems.push_back(std::move(oge));
            Added(fItems.back().get());
        }
        Kaynak.fItems.clear();
    }
    virtual void Added(TOge*) {}

private:
    std::vector<std::unique_ptr<TOge>> fItems;
};

class TFirebirdFieldDefs;
class TFirebirdIndexDefs;
class TFirebirdForeignKeys;
class TFirebirdTriggers;
class TFirebirdStoredProcedures;
class TVeriTasarimiViewler;

// One column.
class TFirebirdFieldDef : public TKoleksiyonOgesi<TFirebirdFieldDefs> {
public:
    explicit TFirebirdFieldDef(TFirebirdFieldDefs* Collection);
    QString ClassName() const override { return QStringLiteral("TFirebirdFieldDef"); }
    void Assign(const TKalici& Source) override;

    QString Name;
    TFirebirdFieldType DataType = fbtUnknown;
    int Size = 0;      // length of text and byte columns, digits of fbtDecimal
    int Precision = 0; // decimal places of fbtDecimal
    bool Required = false;
    bool PrimaryKey = false;
    QString DefaultData; // as written in SQL
    QString Aciklama;
    QString Etiket;
    TVeriTasarimiEditorTipi EditorTipi = vetTanimsiz;
    QString GrupAdi;
    QString UstGrup;
    QString KarakterSeti; // empty: the design's
    QString Dizilim;      // empty: the design's
    int KarakterSayisi = 0;
};

class TFirebirdIndexDef : public TKoleksiyonOgesi<TFirebirdIndexDefs> {
public:
    explicit TFirebirdIndexDef(TFirebirdIndexDefs* Collection);
    QString ClassName() const override { return QStringLiteral("TFirebirdIndexDef"); }
    void Assign(const TKalici& Source) override;

    QString Name;
    QString Fields; // the column list as written in SQL
    // An index on an expression (COMPUTED BY) in place of the columns: the expression as written
    // in SQL; a query is served by it when it compares the same expression.
    QString Ifade;
    TFirebirdIndexOptions Options;
};

class TFirebirdForeignKey : public TKoleksiyonOgesi<TFirebirdForeignKeys> {
public:
    explicit TFirebirdForeignKey(TFirebirdForeignKeys* Collection);
    QString ClassName() const override { return QStringLiteral("TFirebirdForeignKey"); }
    void Assign(const TKalici& Source) override;

    QString Name;
    TFirebirdForeignKeyType Delete = fktNoAction;
    TFirebirdForeignKeyType Update = fktNoAction;
    QString MasterTable;
    QString Fields;
    QString MasterFields;
    QString IndexName;
    TFirebirdIndexSortType IndexSorting = isAsc;
};

class TFirebirdTrigger : public TKoleksiyonOgesi<TFirebirdTriggers> {
public:
    explicit TFirebirdTrigger(TFirebirdTriggers* Collection);
    QString ClassName() const override { return QStringLiteral("TFirebirdTrigger"); }
    void Assign(const TKalici& Source) override;

    TStringList Code; // the body after the name, from its activity and event clause on
    QString Name = QStringLiteral("YENI_TRIGGER");
};

class TFirebirdStoredProcedure : public TKoleksiyonOgesi<TFirebirdStoredProcedures> {
public:
    explicit TFirebirdStoredProcedure(TFirebirdStoredProcedures* Collection);
    QString ClassName() const override { return QStringLiteral("TFirebirdStoredProcedure"); }
    void Assign(const TKalici& Source) override;

    TStringList Code; // everything after the procedure name
    QString Name = QStringLiteral("YENI_PROCEDURE");
    QUuid Guid;
};

class TVeriTasarimiView : public TKoleksiyonOgesi<TVeriTasarimiViewler> {
public:
    explicit TVeriTasarimiView(TVeriTasarimiViewler* Collection);
    QString ClassName() const override { return QStringLiteral("TVeriTasarimiView"); }
    void Assign(const TKalici& Source) override; // another class: the default refusal

    QString ViewName;
    TStringList ViewSQL; // begins with a line "AS"
    QUuid Guid;
};

class TFirebirdFieldDefs : public TTasarimKoleksiyonu<TFirebirdFieldDefs, TFirebirdFieldDef> {
public:
    explicit TFirebirdFieldDefs(TFirebirdTableCreator* Owner) : fOwner(Owner) {}
    TFirebirdTableCreator* Owner() const { return fOwner; }

    // An empty name raises "Field name missing" and adds nothing. The first primary-key column
    // added names the table's primary key.
    TFirebirdFieldDef* Add(const QString& Name, TFirebirdFieldType DataType, int Size, bool Required,
                           int Precision, bool PrimaryKey, const QString& DefaultData = {},
                           const QString& Aciklama = {}, const QString& Etiket = {},
                           TVeriTasarimiEditorTipi Editor = vetTanimsiz, const QString& GrupAdi = {},
                           const QString& UstGrup = {}, const QString& KarakterSeti = {},
                           const QString& Dizilim = {}, int KarakterSayisi = 0);
    // Required primary-key column with every text empty.
    TFirebirdFieldDef* AddPrimary(const QString& Name, TFirebirdFieldType DataType, int Size, int Precision);
    // First column of that name (letter case aside); none when missing.
    TFirebirdFieldDef* Bul(const QString& AlanAdi) const;

    TFirebirdFieldDef* GetFieldDef(int Index) const { return Items(Index); }
    void SetFieldDef(int Index, const TFirebirdFieldDef& Value) { Items(Index)->Assign(Value); }

private:
    TFirebirdTableCreator* fOwner;
};

class TFirebirdIndexDefs : public TTasarimKoleksiyonu<TFirebirdIndexDefs, TFirebirdIndexDef> {
public:
    explicit TFirebirdIndexDefs(TFirebirdTableCreator* Table) : fTable(Table) {}
    TFirebirdTableCreator* Table() const { return fTable; }

    TFirebirdIndexDef* AddIndexDef() { return OgeEkle(); }
    // An empty name raises "Cannot access index field '%s'" and adds nothing.
    TFirebirdIndexDef* Add(const QString& Name, const QString& Fields, TFirebirdIndexOptions Options);

    TFirebirdIndexDef* GetIndexDef(int Index) const { return Items(Index); }
    void SetIndexDef(int Index, const TFirebirdIndexDef& Value) { Items(Index)->Assign(Value); }

private:
    TFirebirdTableCreator* fTable;
};

class TFirebirdForeignKeys : public TTasarimKoleksiyonu<TFirebirdForeignKeys, TFirebirdForeignKey> {
public:
    explicit TFirebirdForeignKeys(TFirebirdTableCreator* Owner) : fOwner(Owner) {}
    TFirebirdTableCreator* Owner() const { return fOwner; }

    TFirebirdForeignKey* AddForeignKey() { return OgeEkle(); }
    // An empty name raises "Field name missing" and adds nothing.
    TFirebirdForeignKey* Add(const QString& Name, const QString& Fields, const QString& MasterTable,
                             const QString& MasterFields, TFirebirdForeignKeyType Update,
                             TFirebirdForeignKeyType Delete, const QString& IndexName,
                             TFirebirdIndexSortType IndexSorting);

    TFirebirdForeignKey* GetForeignKey(int Index) const { return Items(Index); }
    void SetForeignKey(int Index, const TFirebirdForeignKey& Value) { Items(Index)->Assign(Value); }

private:
    TFirebirdTableCreator* fOwner;
};

class TFirebirdTriggers : public TTasarimKoleksiyonu<TFirebirdTriggers, TFirebirdTrigger> {
public:
    explicit TFirebirdTriggers(TFirebirdTableCreator* Owner) : fOwner(Owner) {}
    TFirebirdTableCreator* Owner() const { return fOwner; }

    TFirebirdTrigger* Add() { return OgeEkle(); }
    TFirebirdTrigger* GetProc(int Index) const { return Items(Index); }
    void SetProc(int Index, const TFirebirdTrigger& Value) { Items(Index)->Assign(Value); }

private:
    TFirebirdTableCreator* fOwner;
};

class TFirebirdStoredProcedures
    : public TTasarimKoleksiyonu<TFirebirdStoredProcedures, TFirebirdStoredProcedure> {
public:
    explicit TFirebirdStoredProcedures(TFirebirdDatabaseDesigner* Owner) : fOwner(Owner) {}
    TFirebirdDatabaseDesigner* Owner() const { return fOwner; }

    TFirebirdStoredProcedure* Add() { return OgeEkle(); }
    TFirebirdStoredProcedure* GetProc(int Index) const { return Items(Index); }
    void SetProc(int Index, const TFirebirdStoredProcedure& Value) { Items(Index)->Assign(Value); }

private:
    friend class TFirebirdDatabaseDesigner;
    TFirebirdDatabaseDesigner* fOwner;
};

class TVeriTasarimiViewler : public TTasarimKoleksiyonu<TVeriTasarimiViewler, TVeriTasarimiView> {
public:
    explicit TVeriTasarimiViewler(TFirebirdDatabaseDesigner* Owner) : fOwner(Owner) {}
    TFirebirdDatabaseDesigner* Owner() const { return fOwner; }

    TVeriTasarimiView* Add() { return OgeEkle(); }
    // First view of that name (letter case aside); none when missing.
    TVeriTasarimiView* Bul(const QString& ViewAdi) const;
    void Remove(int Index) { Delete(Index); }

    TVeriTasarimiView* GetItem(int Index) const { return Items(Index); }
    void SetItem(int Index, const TVeriTasarimiView& Value) { Items(Index)->Assign(Value); }

private:
    friend class TFirebirdDatabaseDesigner;
    TFirebirdDatabaseDesigner* fOwner;
};

// One table of the design.
class TFirebirdTableCreator : public TKoleksiyonOgesi<TFirebirdDatabaseDesigner> {
public:
    // An item of the designer's collection.
    explicit TFirebirdTableCreator(TFirebirdDatabaseDesigner* Collection);
    // An item outside any collection (holds the columns read back from a database).
    TFirebirdTableCreator(TFirebirdDatabaseDesigner* AOwner, const QString& TableName);

    QString ClassName() const override { return QStringLiteral("TFirebirdTableCreator"); }
    // Copies name, columns, indexes, foreign keys, triggers and GUID; not PrimaryKey.
    void Assign(const TKalici& Source) override;

    TFirebirdDatabaseDesigner* Owner() const { return fOwner; }

    QString TableName;
    QUuid GUID;

    TFirebirdFieldDefs& FieldDefs() { return fFieldDefs; }
    const TFirebirdFieldDefs& FieldDefs() const { return fFieldDefs; }
    void SetFieldDefs(const TFirebirdFieldDefs& Value) { fFieldDefs.Assign(Value); }
    TFirebirdIndexDefs& IndexDefs() { return fIndexDefs; }
    const TFirebirdIndexDefs& IndexDefs() const { return fIndexDefs; }
    void SetIndexDefs(const TFirebirdIndexDefs& Value) { fIndexDefs.Assign(Value); }
    TFirebirdForeignKeys& ForeignKeys() { return fForeignKeys; }
    const TFirebirdForeignKeys& ForeignKeys() const { return fForeignKeys; }
    void SetForeignKeys(const TFirebirdForeignKeys& Value) { fForeignKeys.Assign(Value); }
    TFirebirdTriggers& Triggers() { return fTriggers; }
    const TFirebirdTriggers& Triggers() const { return fTriggers; }
    void SetTriggers(const TFirebirdTriggers& Value) { fTriggers.Assign(Value); }

    // The first column added as primary key through FieldDefs().Add.
    const QString& PrimaryKey() const { return fPrimaryKey; }

    // Bring this table, its indexes, foreign keys and triggers up to the design on the design's
    // database (VeritabaniOlusturucu.cpp). False when a statement failed (listed in the designer's
    // DDLHatalari) or when there is no database or no table name.
    bool CreateTable(bool CharBooleanTipi);
    bool CreateIndeks();
    // True when the index is the referenced key of a foreign key of the design (made as a UNIQUE
    // constraint).
    bool ReferansAnahtari(const TFirebirdIndexDef& Indeks) const;
    // The database holds the index plain while the design makes it unique: it becomes unique when
    // no two rows share its key (and, outside an upgrade, nobody else is connected); otherwise it
    // stays plain and Uyarilar of the designer says why. True when it became unique.
    bool DuzIndeksiTamamla(const TFirebirdIndexDef& Indeks, bool Guncelleme);
    bool CreateForeignKeys();
    bool CreateTriggers();

private:
    friend class TFirebirdFieldDefs;
    friend class TFirebirdDatabaseDesigner;
    TFirebirdDatabaseDesigner* fOwner = nullptr;
    TFirebirdFieldDefs fFieldDefs{this};
    QString fPrimaryKey;
    TFirebirdIndexDefs fIndexDefs{this};
    TFirebirdForeignKeys fForeignKeys{this};
    TFirebirdTriggers fTriggers{this};
};

// The tables, views and procedures of a design.
class TFirebirdDatabaseDesigner
    : public TKalici,
      public TTasarimKoleksiyonu<TFirebirdDatabaseDesigner, TFirebirdTableCreator> {
public:
    explicit TFirebirdDatabaseDesigner(TVeriTAsarimi* AOwner = nullptr);

    QString ClassName() const override { return QStringLiteral("TFirebirdDatabaseDesigner"); }
    // Tables, views and procedures become copies of the source's; the owner stays.
    void Assign(const TKalici& Source) override;

    TVeriTAsarimi* Owner() const { return fOwner; }
    // The owner design, else the global default.
    TVeriTAsarimi* GecerliTasarim() const;

    TFirebirdTableCreator* Add() { return OgeEkle(); }
    TFirebirdTableCreator* GetTableCreator(int Index) const { return Items(Index); }
    void SetTableCreator(int Index, const TFirebirdTableCreator& Value) { Items(Index)->Assign(Value); }
    // Index of the first table of that name (letter case aside), -1 when none.
    int IndexOf(const QString& TableName) const;
    // Removes every table, view and procedure.
    void Clear();

    TVeriTasarimiViewler& Viewler() { return fViewler; }
    const TVeriTasarimiViewler& Viewler() const { return fViewler; }
    void SetViewler(const TVeriTasarimiViewler& Value) { fViewler.Assign(Value); }
    TFirebirdStoredProcedures& Prosedurler() { return fProsedurler; }
    const TFirebirdStoredProcedures& Prosedurler() const { return fProsedurler; }
    void SetProsedurler(const TFirebirdStoredProcedures& Value) { fProsedurler.Assign(Value); }

    // The XML design document. Reading replaces tables, views and procedures only when the whole
    // document was read; on an error the designer keeps its content and the error is raised.
    // The Boolean results are always true.
    bool SaveToStream(QIODevice& Stream) const;
    bool LoadFromStream(QIODevice& Stream);
    bool SaveToFile(const QString& DosyaAdi) const;
    bool LoadFromFile(const QString& DosyaAdi);
    // As LoadFromFile, but the file is read once per program run and every later call gets a copy
    // of what was read; a file changed on disk since (size or time) is read again. For the shipped
    // design files, which every opening of a database loads.
    bool LoadFromFileOnce(const QString& DosyaAdi);
    QByteArray XMLBelgesi() const;
    void XMLBelgesiniOku(const QByteArray& Belge);

    // Creation and upgrade of the design's database (VeritabaniOlusturucu.cpp).
    bool CreateDataBase(const QString& DatabaseName, bool AgUzerindenGuncellemeyeZorla, int version,
                        bool CharBooleanTipi, bool YeniVersiyonuKaydetme, bool SilinenTablolarKaldirilsin,
                        const QString& VeritabaniKullaniciAdi, const QString& VeritabaniSifresi);
    bool CreateProcedures();
    // The database of the design's current back-end; none without one.
    fb::Database* Veritabani() const;
    bool Baglan(const QString& DatabaseName, int Dialect, const QString& KullaniciAdi, const QString& Sifre,
                bool Sessiz);
    void BaglantiyiKapat();
    // One statement in a transaction of its own; errors go to the caller.
    void ExecSQL(const QStringList& SQL, bool OtomatikCommit);
    // A query with every row read; values go in as parameters.
    std::unique_ptr<TSorguSonucu> SorguAc(const QStringList& SQL,
                                          const QList<Variant>& Parametreler = {}) const;
    void TabloIsimleri(TStringList& Liste, bool SistemTablolari) const;
    bool TabloVarMi(const QString& TableName) const;

    // One statement of the last CreateDataBase that failed.
    struct TDDLHatasi {
        QString Nesne;
        QString SQL;
        QString Hata;
    };
    std::vector<TDDLHatasi> DDLHatalari;

    int Version_Eski = 0; // data version found by the last CreateDataBase (-1: none)
    int Version_Yeni = 0; // data version after the last CreateDataBase
    // A CreateDataBase that succeeds leaves its database connected (the caller works on with it
    // instead of attaching again); a failing one always closes it.
    bool BaglantiyiAcikBirak = false;
    bool CharBooleanTipi = false;
    TStringList VeritabaniBaglantiHatalari;
    // Notices of the last CreateDataBase that did not stop it: unique indexes of the design that the
    // rows do not allow yet and that stay non-unique.
    TStringList Uyarilar;

protected:
    void Added(TFirebirdTableCreator* Item) override;

    // At an opening of an up-to-date database: the unique indexes an earlier upgrade left plain.
    void BenzersizIndeksleriTamamla();

private:
    // The upgrade passes under the mark; true when the version was written.
    bool Guncelle(int version, bool Duzelt, bool YeniVersiyonuKaydetme, bool SilinenTablolarKaldirilsin,
                  int& Eski, bool& Sonuc);

    TVeriTAsarimi* fOwner;
    TVeriTasarimiViewler fViewler{this};
    TFirebirdStoredProcedures fProsedurler{this};
};

// A data set bound to a design: told when the design's default connection changes.
class ITasarimVeriKumesi {
public:
    virtual void DatabaseTipiDegisti() = 0;
    // The design is being freed: the data set forgets it and leaves its list untouched.
    virtual void TasarimSiliniyor() {}

protected:
    ~ITasarimVeriKumesi() = default;
};

// Open, close and the connected state of a design's connection; the data layer sets it.
class IVeriTasarimiBaglantisi {
public:
    virtual ~IVeriTasarimiBaglantisi() = default;
    virtual void Ac(TVeriTAsarimi& Tasarim) = 0;
    virtual void Kapat(TVeriTAsarimi& Tasarim) = 0;
    virtual bool Bagli(const TVeriTAsarimi& Tasarim) const = 0;
};
extern IVeriTasarimiBaglantisi* BaglantiKatmani;

// Makes the server functions client on an application-server connection; the data layer sets it.
extern std::function<std::shared_ptr<TSunucuFonksiyonlariClient>(TvxRestConnection*)>
    SunucuFonksiyonlariOlustur;

// The design component of one database.
class TVeriTAsarimi : public QObject, public TKalici {
public:
    explicit TVeriTAsarimi(QObject* AOwner = nullptr);
    ~TVeriTAsarimi() override;

    QString ClassName() const override { return QStringLiteral("TVeriTAsarimi"); }
    // Copies BooleanTipi, DefaultDatabase, KarakterSeti, Siralama, Tag and the tables.
    void Assign(const TKalici& Source) override;

    TFirebirdDatabaseDesigner& Tablolar() { return *fTablolar; }
    const TFirebirdDatabaseDesigner& Tablolar() const { return *fTablolar; }
    void SetTablolar(const TFirebirdDatabaseDesigner& Value) { fTablolar->Assign(Value); }

    // Default connections; setting one that is not empty clears the other two, and the registered
    // data sets are told once the new back-end is in place.
    fb::Database* GetDefaultDatabase() const { return fDefaultDatabase; }
    void SetDefaultDatabase(fb::Database* Value);
    fb::Database* GetDefaultFDConnection() const { return fDefaultFDConnection; }
    void SetDefaultFDConnection(fb::Database* Value);
    TvxRestConnection* GetDefaultRestConnection() const { return fDefaultRestConnection; }
    void SetDefaultRestConnection(TvxRestConnection* Value);
    // 2 application server, 1 FireDAC, 0 FIBPlus.
    int DatabaseTipi() const;

    void Open();
    void Close();
    bool Connected() const;

    // Made on first use on DefaultRestConnection; none without one.
    TSunucuFonksiyonlariClient* GetSunucuFonksiyonlari();

    void DataSetEkle(ITasarimVeriKumesi* Value);
    void DataSetCikart(ITasarimVeriKumesi* Value);
    const std::vector<ITasarimVeriKumesi*>& KayitliVeriKumeleri() const { return fDataSetler; }

    // Searches compare names with their ASCII letters lower-cased; none when nothing matches.
    TFirebirdTableCreator* TabloBul(const QString& TabloAdi) const;
    TFirebirdFieldDef* AlanBul(const QString& TabloAdi, const QString& AlanAdi) const;
    // Appends, in design order, every table that has all the given columns.
    void AlaniIcerenTabloListesi(const QStringList& AlanAdlari, TStringList& TabloListesi) const;

    // The XML copy of the design; setting it parses it into Tablolar.
    const TStringList& XML() const { return fXML; }
    void SetXML(const TStringList& Value);
    void TasarimiAc();
    void ReloadXML() { TasarimiAc(); }

    QString KarakterSeti = QStringLiteral("WIN1254");
    QString Siralama = QStringLiteral("PXW_TURK");
    TBooleanTipi BooleanTipi = btInteger;
    int Tag = 0;

private:
    void BaglantiDegisti(bool Degisti);

    TStringList fXML;
    std::unique_ptr<TFirebirdDatabaseDesigner> fTablolar;
    fb::Database* fDefaultDatabase = nullptr;
    fb::Database* fDefaultFDConnection = nullptr;
    TvxRestConnection* fDefaultRestConnection = nullptr;
    std::vector<ITasarimVeriKumesi*> fDataSetler;
    std::shared_ptr<TSunucuFonksiyonlariClient> fSunucuFonksiyonlari;
};

// The process-wide default design; the main window sets it. A design clears it when destroyed.
extern TVeriTAsarimi* VarsayilanVeriTasarimi;

// Turkish letters to their plain Latin letters; with NoktalamaDegistir the punctuation marks of the
// file-name unsafe set, with BoslukDegistir the blank, become underscores.
QString TurkceKarakterleriCevir(const QString& Metin, bool NoktalamaDegistir, bool BoslukDegistir);

// Error hook of a FireDAC connection during a silent connection attempt: leaves every error as it is.
class TFDHataYakala {
public:
    void HataYakala(QObject* ASender, QObject* AInitiator, std::exception_ptr& AException);
};

} // namespace VeriTasarimi
