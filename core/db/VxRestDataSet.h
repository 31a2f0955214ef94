#pragma once
// The application-server data set: an in-memory table that asks the server for its rows (SQL text
// with typed parameters), keeps its changes cached and sends them back as a change list.
#include "core/db/VxRestVeriPaketi.h"
#include "platform/data/MemData.h"
#include "platform/types/StringList.h"
#include "platform/types/Variant.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QObject;
class TvxRestConnection;

// How the server runs the text (the runner's open modes).
enum TRestOpenMode { omOtomatik, omOpen, omExecute };

struct TRestAktarimBoyutu {
    uint32_t FieldDefs = 0; // characters of the field-definition payloads received
    uint32_t Data = 0;      // characters of the row payloads received
};
struct TRestAktarimSureleri { // milliseconds
    uint32_t FieldDefsYukleme = 0;
    uint32_t DataYukleme = 0;
    uint32_t VeriIsleme = 0;
    uint32_t SorguSuresi = 0;
};
// Transfer statistics; the counters only grow until reset.
struct TRestAktarimBilgisi {
    TRestAktarimBoyutu Boyutlar;
    TRestAktarimSureleri Sureler;
    QString Data; // the last decoded row payload, kept only when asked
};

struct TRestAktarimOzellikleri {
    TRestDataSetBicimi Bicim = rdbBinary;
    bool Sikistirma = true; // payloads are zlib-compressed
    bool AktarimBilgisi_Data_Dondur = false;
};

// One parameter of the data set's SQL text. The typed setters fix the data type; a value set
// through SetValue on a parameter without a type gives it the value's type.
class TRestParam {
public:
    explicit TRestParam(const QString& name, TFieldType type = ftUnknown) : Name(name), DataType(type) {}
    QString Name;
    TFieldType DataType = ftUnknown;
    Variant Value() const { return fValue; }
    void SetValue(const Variant& v);
    bool IsNull() const { return fValue.isNullOrEmpty(); }
    void Clear() { fValue = Variant::null(); }
    void SetAsString(const QString& v) { set(ftWideString, v); }
    void SetAsInteger(int32_t v) { set(ftInteger, v); }
    void SetAsSmallInt(int16_t v) { set(ftSmallint, Variant::fromSmallInt(v)); }
    void SetAsLargeInt(int64_t v) { set(ftLargeint, Variant::fromInt64(v)); }
    void SetAsFloat(double v) { set(ftFloat, v); }
    void SetAsCurrency(Currency v) { set(ftCurrency, v); }
    void SetAsBCD(Currency v) { set(ftBCD, v); }
    void SetAsBoolean(bool v) { set(ftBoolean, v); }
    void SetAsDate(TDateTime v) { set(ftDate, v); }
    void SetAsTime(TDateTime v) { set(ftTime, v); }
    void SetAsDateTime(TDateTime v) { set(ftDateTime, v); }
    void SetAsGUID(const QUuid& v) { set(ftGuid, Variant(v)); }
    void SetAsBlob(const QByteArray& v) { set(ftBlob, Variant(v)); }
    void SetAsMemo(const QString& v) { set(ftMemo, v); }

private:
    void set(TFieldType t, const Variant& v) {
        DataType = t;
        fValue = v;
    }
    Variant fValue = Variant::null();
};

class TRestParams {
public:
    int Count() const { return int(fItems.size()); }
    TRestParam& operator[](int i) const { return *fItems.at(size_t(i)); }
    TRestParam* Add(const QString& name, TFieldType type = ftUnknown);
    TRestParam* FindParam(const QString& name) const; // case-insensitive
    void Clear() { fItems.clear(); }
    // The parameters as the server reads them: [{"Parametre","VeriTipi","Deger"}, ...] in order.
    QByteArray JSON() const;

private:
    std::vector<std::unique_ptr<TRestParam>> fItems;
};

// The number of a field type in the server's field-type list (0 unknown, 1 string, ... 51 single).
int RestVeriTipiNumarasi(TFieldType Tip);

class TvxRestDataSet : public TMemData {
public:
    explicit TvxRestDataSet(QObject* AOwner = nullptr); // the owner is not kept: the creator frees it
    ~TvxRestDataSet() override;

    // Assigning copies the lines, only when the text differs.
    const TStringList& SQL() const { return fSQL; }
    void SetSQL(const TStringList& Value);
    void SetSQL(const QString& Text);
    TRestParams& Params() { return fParams; }
    const TRestParams& Params() const { return fParams; }
    TvxRestConnection* RestConnection() const { return FRestConnection; }
    void SetRestConnection(TvxRestConnection* Value); // closes the data set first
    bool AutoCommit = false;                          // send the changes after every post and delete
    bool Thread = false; // ask for the rows from a worker while the window keeps working
    TRestAktarimOzellikleri& AktarimOzellikleri() { return FAktarimOzellikleri; }
    TRestAktarimBilgisi AktarimBilgisi;

    // Open (the data set's own): open mode omOpen; Execute: omExecute, the text runs without rows
    // and the data set stays closed. "RestConnection bağlı değil." / "RestConnection'a veritabanı
    // kimliği (ID) tanıtılmamış." without a connection or a database id; the handshake's errors;
    // the server's refusal.
    void Execute();
    void AciksaKapat();
    TRestOpenMode OpenMode() const { return fOpenMode; }

    // The parameter of that name; a new one of that name when there is none.
    TRestParam* ParamByName(const QString& AValue);

    // Posts a pending edit and sends the cached changes. The change log is cleared when the server
    // took them; a reply with "hata" True keeps it and raises the server's message, an error of the
    // call itself propagates and keeps it too. Nothing without a connection.
    void DegisiklikleriUygula(bool DisableControls = true);
    int ChangeCount() const { return int(fDegisiklikler.size()); }

    void AktarimBilgisiSifirla();
    void SQLLock() { ++fSQLLock; }
    void SQLUnlock() { --fSQLLock; }
    bool SQLLocked() const { return fSQLLock > 0; }
    bool FieldDefsYuklendi() const { return fFieldDefsYuklendi; }

    // True when the text's first statement word is INSERT (SELECT, UPDATE and DELETE decide too).
    static bool InsertMi(const QString& SQLMetni);

protected:
    void InternalOpen() override;
    int InternalFetch(int maxRows) override;
    void InternalClose() override;
    void InternalPost(TUpdateKind kind, const TRecordValues& oldValues, TRecordValues& newValues) override;
    void InternalDelete(const TRecordValues& values) override;

private:
    void AktiflesmeKontrolu();
    void FieldDefsYukle();
    void SatirlariYukle();
    void SutunlariAl(const VxRestVeriPaketi::TPaket& Paket);
    std::optional<QJsonObject> Sorgula(const QString& Metin, int VeriTuru, bool IsciIle);
    QJsonObject DegisiklikListesi() const;
    void Gonder();
    void KaydiEkle(VxRestVeriPaketi::TDegisiklik d);

    TvxRestConnection* FRestConnection = nullptr;
    TStringList fSQL;
    TRestParams fParams;
    TRestAktarimOzellikleri FAktarimOzellikleri;
    bool fFieldDefsYuklendi = false;
    QString fEskiSQL;
    int fSQLLock = 0;
    TRestOpenMode fOpenMode = omOtomatik;

    std::vector<VxRestVeriPaketi::TDegisiklik> fDegisiklikler; // cached changes, in order
    std::vector<std::vector<Variant>> fBekleyenSatirlar;       // loaded rows not fetched yet
    size_t fSiradakiSatir = 0;
};
