#pragma once
// The data link: ties one table or query of the firm-year database to a screen. It holds the
// screen's declarations (select items, criteria, joins, grouping, order, row window, plan) or a
// hand-written statement, builds the SELECT on its inner table object each time it opens, and
// reads, checks, saves and deletes the screen's record through the editors bound to it. Values
// reach the statement only as parameters; SQL text comes only from the declarations.
#include "core/db/Kriterler.h"
#include "core/db/SorguTipleri.h"
#include "core/db/ZIZTablo.h"
#include "platform/data/MemData.h"
#include "platform/types/Set.h"
#include "platform/types/Variant.h"

#include "platform/ui/GridTableView.h"
#include "platform/ui/LayoutControl.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace MurvaDB {
class ZIZInsert;
class ZIZMurvaField;
} // namespace MurvaDB

namespace MurvaExpress {

using MurvaDB::TKriterArray;
using MurvaDB::TKriterKosulu;
using MurvaDB::TTabloKriteri;

enum TSQLIslemTipi {
    sitYok,
    sitToplam,
    sitSay,
    sitOrtalama,
    sitMaksimum,
    sitMinimum,
    sitBosIseMetin,
    sitBosIseSayi
};
enum TvxVeriBaglantisiOperator { vboYok, vboVE, vboVEYA };
enum TvxVeriBaglantisiSiralamaYonu { vsyAZ, vsyZA };
enum TVeriBaglantisiParametreGirisTipi {
    pgtMetin,
    pgtIsaret,
    pgtTarih,
    pgtTutar,
    pgtSayi,
    pgtOran,
    pgtHesapKodu,
    pgtTCKimlik,
    pgtSecimKutusu
};
enum TvxAktifVeriBaglantisiSaglayici { aiDBTablo = 0, aiDBInsert = 1 };
enum TGridSatirSilmeYonu { gsyNormal = 0, gsyYukari = 1 };
enum TvxVeriBaglantisiParametreTuru {
    vbptVariant,
    vbptString,
    vbptInteger,
    vbptBoolean,
    vbptDateTime,
    vbptCurrency,
    vbptFloat,
    vbptLargeInt,
    vbptGuid
};

// ---- declarations --------------------------------------------------------------------------

struct TvxVeriBaglantisiAlan {
    QString AlanAdi;
    QString Deger; // kept with the declaration; building does not read it
    QString OnayKosulu;
    bool Grupla = false;
    TSQLIslemTipi IslemTipi = sitYok;
    QString CikisAdi;
    const QString& BulunacakAd() const { return AlanAdi; }
};

struct TvxVeriBaglantisiSiralamaAlani {
    QString AlanAdi;
    TvxVeriBaglantisiSiralamaYonu SiralamaYonu = vsyAZ;
    int GridIndex = -1; // the grid column found when a grid is filled
    const QString& BulunacakAd() const { return AlanAdi; }
};

struct TvxVeriBaglantisiKriter {
    TvxVeriBaglantisiOperator Operatr = vboYok;
    QString AlanAdi;
    TKriterKosulu Kosul = MurvaDB::kkEsit;
    QString Deger; // names of link parameters, never a literal
    QString OnayKosulu;
    const QString& BulunacakAd() const { return AlanAdi; }
};

struct TvxVeriBaglantisiGruplamaKriteri {
    TvxVeriBaglantisiOperator Operatr = vboYok;
    TSQLIslemTipi IslemTipi1 = sitYok;
    QString AlanAdi1;
    TKriterKosulu Kosul = MurvaDB::kkEsit;
    TSQLIslemTipi IslemTipi2 = sitYok;
    QString AlanAdi2;
    QString OnayKosulu;
    const QString& BulunacakAd() const { return AlanAdi1; }
};

struct TvxVeriBaglantisiJoin {
    QString TabloAdi;
    QString EslesmeAlani;
    QString AnahtarAlan;
    QString OzelKosul;
    QString OnayParametreki; // kept with the declaration; building does not read it
    QString Yontem = QStringLiteral("LEFT");
    const QString& BulunacakAd() const { return TabloAdi; }
};

struct TvxVeriBaglantisiParametre {
    QString ParametreAdi;
    TVeriBaglantisiParametreGirisTipi GirisTipi = pgtMetin;
    QString TestDegeri;
    QStringList ListeDegerleri;
    const QString& BulunacakAd() const { return ParametreAdi; }
};

// An owned, ordered collection of declaration items; copying copies the items.
template <class T> class TvxVeriBaglantisiKoleksiyonu {
public:
    TvxVeriBaglantisiKoleksiyonu() = default;
    TvxVeriBaglantisiKoleksiyonu(const TvxVeriBaglantisiKoleksiyonu& o) { *this = o; }
    TvxVeriBaglantisiKoleksiyonu& operator=(const TvxVeriBaglantisiKoleksiyonu& o) {
        if (this == &o) return *this;
        fItems.clear();
        for (const auto& i : o.fItems)
            fItems.push_back(std::make_unique<T>(*i));
        return *this;
    }
    T* Add() { return fItems.emplace_back(std::make_unique<T>()).get(); }
    T* Insert(int Index) { return fItems.insert(fItems.begin() + Index, std::make_unique<T>())->get(); }
    T* Items(int Index) const { return fItems.at(size_t(Index)).get(); }
    void SetItems(int Index, const T& Value) { *fItems.at(size_t(Index)) = Value; }
    int Count() const { return int(fItems.size()); }
    bool IsEmpty() const { return fItems.empty(); }
    // The first item of that name, compared in lower case; none when absent.
    T* Bul(const QString& Ad) const {
        for (const auto& i : fItems)
            if (i->BulunacakAd().toLower() == Ad.toLower()) return i.get();
        return nullptr;
    }
    bool Remove(int Index) {
        if (Index < 0 || Index >= Count()) return false;
        fItems.erase(fItems.begin() + Index);
        return true;
    }
    void Clear() { fItems.clear(); }

private:
    std::vector<std::unique_ptr<T>> fItems;
};

class TvxVeriBaglantisiAlanlar : public TvxVeriBaglantisiKoleksiyonu<TvxVeriBaglantisiAlan> {
public:
    int GruplanacakAlanSayisi() const;
};
using TvxVeriBaglantisiSiralama = TvxVeriBaglantisiKoleksiyonu<TvxVeriBaglantisiSiralamaAlani>;
using TvxVeriBaglantisiKriterler = TvxVeriBaglantisiKoleksiyonu<TvxVeriBaglantisiKriter>;
using TvxVeriBaglantisiGruplamaKriterleri = TvxVeriBaglantisiKoleksiyonu<TvxVeriBaglantisiGruplamaKriteri>;
using TvxVeriBaglantisiJoinler = TvxVeriBaglantisiKoleksiyonu<TvxVeriBaglantisiJoin>;
using TvxVeriBaglantisiParametreler = TvxVeriBaglantisiKoleksiyonu<TvxVeriBaglantisiParametre>;

struct TvxVeriBaglantisiSkip {
    int32_t Baslangic = 0;
    int32_t Bitis = 0;
};

class TvxVeriBaglantisiAyarlar {
public:
    TvxVeriBaglantisiAlanlar Alanlar;
    QStringList Ciktilar; // columns the insert gives back after inserting
    TvxVeriBaglantisiSiralama Siralama;
    TvxVeriBaglantisiKriterler Kriterler;
    TvxVeriBaglantisiGruplamaKriterleri GruplamaKriterleri;
    TvxVeriBaglantisiJoinler Joinler;
    QStringList OzelPlan;
    TvxVeriBaglantisiSkip Skip;
    TvxVeriBaglantisiParametreler Parametreler;
    uint16_t YetkiIcerikTipi = 0;
    bool CiftKayitlariTemizle = false;
    bool Thread = false;
    MurvaDB::TTransactionTipi TransactionTipi = MurvaDB::ttVarsayilan;
    // Every member but TransactionTipi.
    void Assign(const TvxVeriBaglantisiAyarlar& Kaynak);
};

struct TvxVeriBaglantisiBenzersizAlanKontrolu {
    bool FirmaID = false;
    bool Yil = false;
};

struct TvxVeriBaglantisiKullaniciBilgisi {
    QString IlkOlusturanKullanici;
    QString IlkOlusturmaZamani;
    QString SonDegistirenKullanici;
    QString SonDegistirmeZamani;
};

struct TSQLSureleri {
    uint32_t Execute = 0;
    uint32_t Fetch = 0;
};

class TvxBazVeriBaglantisi;
class TIslem;

// ---- parameters ----------------------------------------------------------------------------

// One named value of the link; every write also reaches the inner table's parameter of that name.
class TvxVeriBaglantisiParametresi {
public:
    explicit TvxVeriBaglantisiParametresi(TvxBazVeriBaglantisi* VeriBaglantisi = nullptr)
        : fVeriBaglantisi(VeriBaglantisi) {}
    void Assign(const TvxVeriBaglantisiParametresi& Kaynak);

    QString ParametreAdi;
    TvxVeriBaglantisiParametreTuru ParametreTuru() const { return fTur; }
    TvxBazVeriBaglantisi* VeriBaglantisi() const { return fVeriBaglantisi; }

    QString AsString() const;
    void SetAsString(const QString& v);
    bool AsBoolean() const;
    void SetAsBoolean(bool v);
    int32_t AsInteger() const;
    void SetAsInteger(int32_t v);
    int64_t AsLargeInt() const;
    void SetAsLargeInt(int64_t v);
    Currency AsCurrency() const;
    void SetAsCurrency(Currency v);
    TDateTime AsDatetime() const;
    void SetAsDatetime(TDateTime v);
    double AsFloat() const;
    void SetAsFloat(double v);
    QUuid AsGuid() const;
    void SetAsGuid(const QUuid& v);
    Variant AsVariant() const { return fDeger; }
    void SetAsVariant(const Variant& v);

private:
    void Yaz(const Variant& v, TvxVeriBaglantisiParametreTuru Tur);
    TvxBazVeriBaglantisi* fVeriBaglantisi;
    TvxVeriBaglantisiParametreTuru fTur = vbptVariant;
    Variant fDeger; // unassigned until set
};

// ---- bindings ------------------------------------------------------------------------------

enum TvxBaglantiOzelligi { vboZorunlu, vboBenzersiz };
using TvxBaglantiOzellikleri = Set<TvxBaglantiOzelligi, 2>;

// Which link and column an editor shows, whether it is required or unique, and its value as
// loaded or saved last. Owned by its editor.
class TvxBaglanti {
public:
    explicit TvxBaglanti(QWidget* AEdit) : fEdit(AEdit) {}
    ~TvxBaglanti();
    TvxBaglanti(const TvxBaglanti&) = delete;
    TvxBaglanti& operator=(const TvxBaglanti&) = delete;
    // The column and the link; not the properties nor the old value.
    void Assign(const TvxBaglanti& Kaynak);

    QString AlanAdi;
    TvxBazVeriBaglantisi* VeriBaglantisi() const { return fVeriBaglantisi; }
    // Moves the binding from the old link's list to the end of the new one's.
    void SetVeriBaglantisi(TvxBazVeriBaglantisi* Value);
    TvxBaglantiOzellikleri Ozellikler;
    Variant EskiDeger = Variant::null();
    QWidget* Edit() const { return fEdit; }

    VeriTasarimi::TFirebirdFieldDef* VeriAlani() const;
    QString AlanEtiketi() const;
    bool Degisti() const;
    // The editor's value (unassigned for a control that is no editor) and its setter.
    Variant EditDegeri() const;
    void EditDegeriAyarla(const Variant& Deger);

private:
    friend class TvxBazVeriBaglantisi;
    QWidget* fEdit;
    TvxBazVeriBaglantisi* fVeriBaglantisi = nullptr;
};

// Posts an Enter key to a lookup combo box on show (to move on after a choice); else nothing.
void EnterTusuGonder(QWidget* LookupComboBox);

// The key of the first record in which every field's text, in Turkish upper case, contains the
// search text of the same position (upper-cased too); opens and fills the table when needed; Null
// when none.
Variant AnahtarBul(TvxMemData& Tablo, const QStringList& AlanAdlari, const QStringList& AlanDegerleri,
                   const QString& AnahtarAlanAdi);

// ---- the link ------------------------------------------------------------------------------

using TvxVeriYeniBasladiProc = std::function<void(TvxBazVeriBaglantisi* Sender, bool& Onay)>;
using TvxVeriAcBasladiProc = TvxVeriYeniBasladiProc;
using TvxVeriKayitBasladiProc = TvxVeriYeniBasladiProc;
using TvxVeriBittiProc = std::function<void(TvxBazVeriBaglantisi* Sender, int Gridrecord)>;
using TvxVeriNotifyProc = std::function<void(TvxBazVeriBaglantisi* Sender)>;
using TvxVeriSilBasladiProc = std::function<void(TvxBazVeriBaglantisi* Sender, const Variant& AnahtarDeger,
                                                 int GridRecord, bool& Onay)>;
using TvxVeriSilBittiProc =
    std::function<void(TvxBazVeriBaglantisi* Sender, const Variant& AnahtarDeger, int GridRecord)>;
using TvxVeriSilYapilamadiProc = TvxVeriSilBittiProc;
using TvxVeriBenzersizAlanKriterleriProc =
    std::function<void(TvxBazVeriBaglantisi* Sender, TKriterArray& Kriterler)>;
using TvxVeriGridSatirOnayi = std::function<void(TvxBazVeriBaglantisi* Sender, bool& Onay)>;
using TvxVeriGridSatirDoldurProc = std::function<void(TvxBazVeriBaglantisi* Sender, int GridRecord)>;
using TvxVeriGridKayitOnayi = std::function<void(TvxBazVeriBaglantisi* Sender, int GridRecord, bool& Onay)>;
using TvxVeriGridKayitDoldurProc = TvxVeriGridSatirDoldurProc;

// Orders two grid values of a column's value type as the grid shows them: numbers, money and
// dates by value, texts in Turkish order (letter case ignored), empty before everything.
int GridDegerleriniKarsilastir(const Variant& A, const Variant& B, const QString& DegerTipi);

class TvxBazVeriBaglantisi : public QObject, public MurvaDB::TVxBazDataSource {
public:
    explicit TvxBazVeriBaglantisi(QObject* AOwner = nullptr);
    ~TvxBazVeriBaglantisi() override;

    // ---- properties
    fb::Database* DataBase() const;
    TDataSet* GetDataSet() const override;
    void SetDataSet(TDataSet* Value) override;
    bool Active() const;
    void SetActive(bool Value);
    QString AnahtarAlan;
    VeriTasarimi::TVeriTAsarimi* VeriTasarimi() const { return fVeriTasarimi; }
    void SetVeriTasarimi(VeriTasarimi::TVeriTAsarimi* Value);
    TvxVeriBaglantisiKullaniciBilgisi KullaniciBilgisiBaglantilari;
    TvxVeriBaglantisiAyarlar& Ayarlar() { return fAyarlar; }
    const TvxVeriBaglantisiAyarlar& Ayarlar() const { return fAyarlar; }
    TvxVeriBaglantisiBenzersizAlanKontrolu BenzersizAlanKontrolunde;
    QPointer<TcxGridTableView> GridView;
    QPointer<TvxBazVeriBaglantisi> GridDetayVeriBaglantisi;
    bool GridOptimize = false;
    QPointer<TdxLayoutControl> Layout;
    bool TabloyuAcikTut = false;
    bool Filtre() const;
    void SetFiltre(bool Value);
    bool AutoCommit() const { return fAutoCommit; }
    void SetAutoCommit(bool Value);
    QString TabloAdi;
    bool SerbestSQL() const { return fSerbestSQL; }
    // True clears every declaration.
    void SetSerbestSQL(bool Value);
    const QStringList& SQL() const { return fSQL; }
    void SetSQL(const QStringList& Value);

    TvxVeriYeniBasladiProc OnYeniBasladi;
    TvxVeriBittiProc OnYeniBitti;
    TvxVeriAcBasladiProc OnAcBasladi;
    TvxVeriBittiProc OnAcBitti;
    TvxVeriNotifyProc OnAcYapilamadi;
    TvxVeriKayitBasladiProc OnKayitBasladi;
    TvxVeriBittiProc OnKayitBitti;
    TvxVeriNotifyProc OnKayitYapilamadi;
    TvxVeriSilBasladiProc OnSilBasladi;
    TvxVeriSilBittiProc OnSilBitti;
    TvxVeriSilYapilamadiProc OnSilYapilamadi;
    TvxVeriBenzersizAlanKriterleriProc OnBenzersizAlanKriterleri;
    TvxVeriGridSatirOnayi OnGridSatirOnay;
    TvxVeriGridSatirDoldurProc OnGridSatirDoldur;
    TvxVeriGridKayitOnayi OnGridKayitOnay;
    TvxVeriGridKayitDoldurProc OnGridKayitDoldur;
    void SetOnFiltrele(const TFilterRecordEvent& Value);

    // ---- run-time state
    QPointer<TvxBazVeriBaglantisi> KaynakVeriBaglantisi;
    Variant AnahtarDegeri = Variant::null();
    TvxAktifVeriBaglantisiSaglayici AktifSaglayici() const { return fSaglayici; }
    TGridSatirSilmeYonu GridSatirSilmeYonu = gsyNormal;
    TSQLSureleri Sure;
    MurvaDB::ZIZTablo* DBTablo() const { return fDBTablo.get(); }
    MurvaDB::ZIZInsert* DBInsert() const { return fDBInsert.get(); }

    // ---- statement
    // Builds the statement (and opens it unless SadeceSQLOlustur); whether the table is active.
    bool Open(bool SadeceSQLOlustur = false, bool KayitSayisiCekilsin = false, bool Thread = false);
    // Runs a changing statement in the write transaction of the link's connection and commits;
    // false, with the reason in DBTablo()->HataMesaji, when it did not run or commit.
    bool Execute();
    void Alanlar(const QStringList& Adlar);
    static TTabloKriteri KriterEkle(const QString& AlanAdi, const Variant& Deger, TKriterKosulu Kosul,
                                    MurvaDB::TSqlOperator Oprtr, const QString& ParametreAdi, bool Onay,
                                    const QString& ParametreSembolu = QStringLiteral(":"));
    void TasarimAyarlariniTemizle();
    int32_t CekilenKayitSayisi() const;
    void Assign(const TvxBazVeriBaglantisi& Kaynak);
    // The criteria array the declarations give (the key criterion for a record link without any).
    TKriterArray KriterAktar();

    // ---- parameters
    TvxVeriBaglantisiParametresi* Parametre(const QString& ParametreAdi);
    TvxVeriBaglantisiParametresi* Parametre(int Index) const { return fParametreler.at(size_t(Index)).get(); }
    int ParametreSayisi() const { return int(fParametreler.size()); }
    void ParametreleriTemizle();
    void TarihParametresi(const QString& ParametreAdi, TDateTime Tarih);
    void StringParametresi(const QString& ParametreAdi, const QString& Deger, const QString& Nulldegeri = {});
    void IntegerParametresi(const QString& ParametreAdi, int32_t Deger, int32_t NullDegeri);
    void CurrencyParametresi(const QString& ParametreAdi, Currency Deger, int32_t NullDegeri);

    // ---- bindings
    void AddBinding(TvxBaglanti* Binding);
    void RemoveBinding(TvxBaglanti* Binding);
    TvxBaglanti* GetBinding(int Index) const { return fBaglantilar.at(Index); }
    void SetBinding(int Index, TvxBaglanti* Value) { fBaglantilar[Index] = Value; }
    int BindingCount() const { return int(fBaglantilar.size()); }

    // ---- the record
    bool Yeni(QWidget* Form = nullptr, bool UsteAcilanForm = false);
    bool Ac(QWidget* Form = nullptr, bool UsteAcilanForm = false);
    bool Kaydet();
    bool Sil();
    bool ZorunluAlanHatasi();
    bool BenzersizAlanHatasi();
    bool KayitYapilabilir();
    // Opens the record form (the given one, else the link's owner when that is a window) for a
    // new record or for the key; modal: whether the form's confirm set its Tag to 1.
    bool YeniKayitEklemeFormuAc(QWidget* Form = nullptr, bool Modal = true);
    bool DuzenlemeFormuAc(const Variant& AnahtarDgr, QWidget* Form = nullptr, bool Modal = true);

    // ---- the grid
    // Opens and copies every row into GridView (appended to the rows there when GridiTemizleme,
    // else in their place); false when it did not open or the command was cancelled (then the
    // grid is empty).
    bool Hazirla(bool GridiTemizleme = false, TIslem* Islem = nullptr);
    bool TabloAc() { return Hazirla(false, nullptr); }
    // Inserts every grid record into TabloAdi, after deleting the rows the criteria give when
    // asked: the deletion and the inserts are one transaction, kept only when every insert went
    // through (a table never ends up emptied by a save that wrote nothing or failed).
    bool TabloKaydet(bool TabloyuSilerekKaydet);
    bool TabloSil();
    // Reads one row of the own grid again (-1: the focused record).
    void GridSatiriniYenile(bool SadeceGridSutunlari, int AnahtarDeger, int GridRecord,
                            const QString& AnahtarAlanAdi);
    // On a record link: reads the source grid's row of this record again (-2: found by the key).
    void GridUzerindeKayitGuncelle(int RecNo);
    // On a record link: the just-saved record into the source grid at its sorted place.
    void GridUzerineYeniKayitEkle();
    int KaynakKaydaAitGridSatirNumarasi() const;
    TcxGridColumn* GridAnahtarSutunu() const;
    void GridKaydiSil(TcxGridTableView* View, int GridRecord);

    // ---- the link as a data set
    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const;
    bool Bof() const;
    int RecordCount() const;
    void Delete();
    void DisableControls();
    void EnableControls();
    bool Modified() const;
    QStringList GetFieldNames() const;
    MurvaDB::ZIZMurvaField* FieldByName(const QString& FieldName);
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Commit();
    void CommitRetaining();
    void Cancel();
    void FetchAll();
    bool Locate(const QString& KeyFields, const Variant& KeyValues, TLocateOptions Options = {});
    int RecNo() const;
    void SetRecNo(int Value);
    void VeriAlanlariniHafizayaAl();
    void Close();
    void AciksaKapat();

private:
    // The inner table takes the link's free-SQL mode; a runner it made in the other mode goes.
    void SerbestSQLKipiniAktar();
    QString SecimOgesi(const TvxVeriBaglantisiAlan& Alan) const;
    QStringList HavingOlustur();
    MurvaDB::ZIZInsert* InsertGerekli();
    void EditorlereYaz(bool YeniKayit);
    void EditorleriKaydet();
    void EskiDegerleriAl();
    // The grid record (own grid, else the source link's) that shows the key; -1 when none.
    int GridKaydiBul(const Variant& Anahtar) const;
    bool GridSatirlariniSil();
    bool FormAc(QWidget* Form, bool Modal, bool YeniKayit);
    // The field part of a grid column named after the view; empty for any other column.
    static QString GridAlanAdi(const TcxGridTableView* View, const TcxGridColumn* Column);
    // The deletion of TabloSil on the caller's statement (not committed) when one is given.
    bool TabloSilmeIslemi(MurvaDB::TSorguCalistir* Sorgu);

    VeriTasarimi::TVeriTAsarimi* fVeriTasarimi = nullptr;
    TvxVeriBaglantisiAyarlar fAyarlar;
    std::unique_ptr<MurvaDB::ZIZTablo> fDBTablo;
    std::unique_ptr<MurvaDB::ZIZInsert> fDBInsert;
    TDataSet* fDataSet = nullptr;
    TvxAktifVeriBaglantisiSaglayici fSaglayici = aiDBTablo;
    std::vector<std::unique_ptr<TvxVeriBaglantisiParametresi>> fParametreler;
    QList<TvxBaglanti*> fBaglantilar;
    QStringList fSQL;
    bool fAutoCommit = false;
    bool fSerbestSQL = false;
    TFilterRecordEvent fOnFiltrele;
};

// The component screens place; it adds no behaviour.
class TvxVeriBaglantisi : public TvxBazVeriBaglantisi {
public:
    using TvxBazVeriBaglantisi::TvxBazVeriBaglantisi;
};

} // namespace MurvaExpress
