/*
 * Fills an in-memory table with rows fetched from the application server and sends its edits back
 * as one change list. Opening runs the handshake, asks for the columns, then loads all rows into a
 * pending buffer, which InternalFetch hands to the table in portions. Posts and deletes are logged
 * in order with their old and new values, and the log is emptied only after the server accepts it
 * or when the data set opens or closes. Server refusals become exceptions carrying the server's
 * message.
 */
#include "core/db/VxRestDataSet.h"

#include "core/db/SunucuFonksiyonlari.h"
#include "core/db/VeriKatmani.h"
#include "core/db/VxRestConnection.h"
#include "core/lib/Donusumler.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>

using namespace VxRestVeriPaketi;

namespace {

const QString HataBasligi = QStringLiteral("Sunucu Aşağıdaki hatayı bildirmiştir:\r\n\r\n");
const QString DegisiklikTablosu = QStringLiteral("OrtakSorgu");

uint32_t ms(const QElapsedTimer& t) {
    return uint32_t(t.elapsed());
}

// QJsonDocument holds only an object or an array, so the value is wrapped in an array and the
// brackets are cut off again: CARI becomes ["CARI"] and then "CARI", quotes and escapes included.
QByteArray jsonMetni(const QJsonValue& v) {
    QByteArray t = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return t.mid(1, t.size() - 2);
}

TFieldType degerTipi(const Variant& v) {
    switch (v.type()) {
    case varSmallint:
        return ftSmallint;
    case varInteger:
        return ftInteger;
    case varShortInt:
        return ftShortint;
    case varByte:
        return ftByte;
    case varWord:
        return ftWord;
    // Unsigned 32-bit values go to the 64-bit type because 4294967295 does not fit a signed 32-bit
    // integer.
    case varLongWord:
    case varInt64:
    case varUInt64:
        return ftLargeint;
    case varSingle:
        return ftSingle;
    case varDouble:
        return ftFloat;
    case varCurrency:
        return ftCurrency;
    case varDate:
    case varSQLTimeStamp:
        return ftDateTime;
    case varBoolean:
        return ftBoolean;
    case varGuid:
        return ftGuid;
    case varBytes:
        return ftBlob;
    case varString:
    case varUString:
    case varOleStr:
        return ftWideString;
    // Null has no type of its own, so an untyped parameter set to null stays ftUnknown and takes
    // its type from a later value.
    default:
        return ftUnknown;
    }
}

// ISO 8601 text as the server reads it; the value is written as it is, marked as universal time.
QString isoMetni(TDateTime t) {
    int y, a, g, s, d, sn, m;
    DateTimeUtils::DecodeDate(t, y, a, g);
    DateTimeUtils::DecodeTime(t, s, d, sn, m);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", y, a, g, s, d, sn, m);
}

QJsonValue parametreDegeri(const TRestParam& p) {
    const Variant v = p.Value();
    // Tested ahead of the general integer case so that large values go through the 64-bit
    // conversion.
    if (p.DataType == ftLargeint) return qint64(Donusumler::VarInt64(v));
    if (IsIntegerType(p.DataType)) return Donusumler::VarTamsayi(v);
    switch (p.DataType) {
    case ftBoolean:
        // A null or empty value is sent as false, and a real Boolean skips the general conversion.
        return v.isNullOrEmpty()        ? false
               : v.type() == varBoolean ? v.toBool()
                                        : Donusumler::VarMantiksalDef(v);
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftExtended:
    case ftSingle:
        return Donusumler::VarDouble(v);
    case ftDate:
    case ftTime:
    case ftDateTime:
        return isoMetni(Donusumler::VarTarih(v));
    default:
        return Donusumler::VarMetin(v);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------

void TRestParam::SetValue(const Variant& v) {
    // The first typed value fixes the type and later ones keep it. After the integer 5, setting
    // the text "7" leaves ftInteger, and parametreDegeri converts the text when the list is
    // written.
    if (DataType == ftUnknown) DataType = degerTipi(v);
    fValue = v;
}

// Names are not checked for duplicates; FindParam returns the earliest match. The items are held
// by pointer, so a returned parameter stays valid while the list grows, until Clear.
TRestParam* TRestParams::Add(const QString& name, TFieldType type) {
    fItems.push_back(std::make_unique<TRestParam>(name, type));
    return fItems.back().get();
}

TRestParam* TRestParams::FindParam(const QString& name) const {
    for (const auto& p : fItems)
        if (p->Name.compare(name, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

// An integer parameter ID with the value 5 gives [{"Parametre":"ID","VeriTipi":3,"Deger":5}], and
// no parameters give []. QJsonObject would sort the keys by name.
QByteArray TRestParams::JSON() const {
    // Written by hand so that the three pairs keep their order.
    QByteArray r = "[";
    for (size_t i = 0; i < fItems.size(); ++i) {
        const TRestParam& p = *fItems[i];
        if (i) r += ',';
        r += "{\"Parametre\":" + jsonMetni(p.Name) +
             ",\"VeriTipi\":" + QByteArray::number(RestVeriTipiNumarasi(p.DataType)) +
             ",\"Deger\":" + jsonMetni(parametreDegeri(p)) + '}';
    }
    return r + ']';
}

// The numbers are part of the exchange with the server, so they are spelled out instead of being
// taken from the local enumeration's order. A type not listed gives 0, the same as ftUnknown.
int RestVeriTipiNumarasi(TFieldType Tip) {
    switch (Tip) {
    case ftUnknown:
        return 0;
    case ftString:
        return 1;
    case ftSmallint:
        return 2;
    case ftInteger:
        return 3;
    case ftWord:
        return 4;
    case ftBoolean:
        return 5;
    case ftFloat:
        return 6;
    case ftCurrency:
        return 7;
    case ftBCD:
        return 8;
    case ftDate:
        return 9;
    case ftTime:
        return 10;
    case ftDateTime:
        return 11;
    case ftBytes:
        return 12;
    case ftVarBytes:
        return 13;
    case ftAutoInc:
        return 14;
    case ftBlob:
        return 15;
    case ftMemo:
        return 16;
    case ftGraphic:
        return 17;
    case ftFixedChar:
        return 23;
    case ftWideString:
        return 24;
    case ftLargeint:
        return 25;
    case ftGuid:
        return 35;
    case ftTimeStamp:
        return 36;
    case ftFMTBcd:
        return 37;
    case ftWideMemo:
        return 39;
    case ftShortint:
        return 43;
    case ftByte:
        return 44;
    case ftExtended:
        return 45;
    case ftSingle:
        return 51;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------

TvxRestDataSet::TvxRestDataSet(QObject*) {}

// Closing here, while this class's overrides are still in force, runs its InternalClose. Letting
// go of the connection then removes the pointer that the connection's destructor would otherwise
// follow.
TvxRestDataSet::~TvxRestDataSet() {
    Close();
    SetRestConnection(nullptr);
}

void TvxRestDataSet::SetSQL(const TStringList& Value) {
    if (Value.Text() != fSQL.Text()) fSQL = Value;
}

void TvxRestDataSet::SetSQL(const QString& Text) {
    TStringList l;
    l.SetText(Text);
    SetSQL(l);
}

// An open data set is closed even when the connection stays the same, which drops its unsent
// changes. Returning early on an equal value keeps the data set from being listed twice.
void TvxRestDataSet::SetRestConnection(TvxRestConnection* Value) {
    if (Active()) Close();
    if (FRestConnection == Value) return;
    if (FRestConnection) {
        auto& l = FRestConnection->fKullananlar;
        l.erase(std::remove(l.begin(), l.end(), this), l.end());
    }
    FRestConnection = Value;
    if (FRestConnection) FRestConnection->fKullananlar.push_back(this);
}

// The mode is set before the query because Sorgula reads it from the field. The call runs on the
// caller's thread, whatever Thread says.
void TvxRestDataSet::Execute() {
    CheckInactive();
    fOpenMode = omExecute;
    AktiflesmeKontrolu();
    const std::optional<QJsonObject> yanit = Sorgula(fSQL.Text(), 0, false);
    if (yanit && yanit->value(u"hata").toBool(false))
        throw ERestHatasi(HataBasligi + yanit->value(u"hataMesaji").toString());
}

void TvxRestDataSet::AciksaKapat() {
    if (Active()) Close();
}

// Never returns null. A misspelt name therefore creates another, untyped parameter that is sent
// along with the rest.
TRestParam* TvxRestDataSet::ParamByName(const QString& AValue) {
    if (TRestParam* p = fParams.FindParam(AValue)) return p;
    return fParams.Add(AValue);
}

void TvxRestDataSet::AktarimBilgisiSifirla() {
    AktarimBilgisi = TRestAktarimBilgisi();
}

// The first whole word among the four decides: "INSERT INTO T SELECT ..." is true, "SELECT ...
// INSERT" is false. Only spaces and line breaks separate words, so "(SELECT" does not count as
// SELECT. A text with none of them gives false.
bool TvxRestDataSet::InsertMi(const QString& SQLMetni) {
    static const QRegularExpression ayrac(QStringLiteral("[ \r\n]+"));
    for (const QString& k : SQLMetni.split(ayrac, Qt::SkipEmptyParts)) {
        for (const char* w : {"SELECT", "UPDATE", "DELETE", "INSERT"})
            if (k.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
                return k.compare(u"INSERT", Qt::CaseInsensitive) == 0;
    }
    return false;
}

// The local checks come first so that a missing setting is reported without a network call. The
// connection's initial id of 0 counts as not set. Every open and execute pays for a fresh
// handshake here.
void TvxRestDataSet::AktiflesmeKontrolu() {
    if (!FRestConnection) throw EDatabaseError(QStringLiteral("RestConnection bağlı değil."));
    if (FRestConnection->DatabaseID() < 1)
        throw EDatabaseError(QStringLiteral("RestConnection'a veritabanı kimliği (ID) tanıtılmamış."));
    FRestConnection->Provizyon();
}

// Expects a connection to be set. The settings are copied into locals first, so the worker does
// not read the data set's fields while the window handles events.
std::optional<QJsonObject> TvxRestDataSet::Sorgula(const QString& Metin, int VeriTuru, bool IsciIle) {
    TvxRestConnection* c = FRestConnection;
    const QByteArray parametreler = fParams.JSON();
    const int dbid = c->DatabaseID();
    const int bicim = int(FAktarimOzellikleri.Bicim);
    const bool sikistir = FAktarimOzellikleri.Sikistirma;
    const int mod = int(fOpenMode);
    if (!IsciIle) return c->SorguCalistir(dbid, Metin, parametreler, VeriTuru, bicim, sikistir, mod);

    // Only the round trip runs in the worker; the window keeps handling its events meanwhile.
    c->SunucuFonksiyonlari(); // made here, not in the worker
    std::optional<QJsonObject> yanit;
    // The lambda writes to a local by reference, so this relies on the call returning only once
    // the worker has finished.
    MurvaDB::ThreadIleCalistir(QStringLiteral("RestOpenThr"), [&] {
        yanit = c->SorguCalistir(dbid, Metin, parametreler, VeriTuru, bicim, sikistir, mod);
    });
    return yanit;
}

// Replaces the definitions as a whole. Their order matters, since row values are matched to
// columns by position.
void TvxRestDataSet::SutunlariAl(const TPaket& Paket) {
    FieldDefs().Clear();
    for (const TSutun& s : Paket.Sutunlar) {
        TFieldDef& d = FieldDefs().Add(s.Ad, s.Tip, s.Boyut, s.Gerekli);
        d.Precision = s.Hassasiyet;
        d.Scale = s.Ondalik;
    }
}

// Asks for the columns once in the data set's life. After that, and for INSERT texts, they come
// from the row payload in SatirlariYukle.
void TvxRestDataSet::FieldDefsYukle() {
    if (!FRestConnection || fFieldDefsYuklendi || InsertMi(fSQL.Text())) return;
    QElapsedTimer t;
    t.start();
    // The destructor runs on every way out, exceptions included, so a failed attempt also counts
    // as done and its time is still added.
    struct TIsaretle {
        TvxRestDataSet* d;
        QElapsedTimer& t;
        ~TIsaretle() {
            d->fFieldDefsYuklendi = true;
            d->AktarimBilgisi.Sureler.FieldDefsYukleme += ms(t);
        }
    } isaretle{this, t};
    const QString sql = fSQL.Text();
    // The text becomes a derived table, so "Select * from CARI" is sent as "Select first 1 * from
    // (Select * from CARI)". It must be valid inside parentheses, for instance without a closing
    // semicolon.
    const QString metin =
        fOpenMode == omExecute ? sql : QStringLiteral("Select first 1 * from (") + sql + u')';
    const std::optional<QJsonObject> yanit = Sorgula(metin, 1, false);
    if (!yanit) return;
    if (yanit->value(u"hata").toBool(false))
        throw ERestHatasi(HataBasligi + yanit->value(u"hataMesaji").toString() + QStringLiteral("\r\n\r\n") +
                          sql);
    if (!yanit->contains(u"data")) return;
    const QJsonValue data = yanit->value(u"data");
    const QString yuk = data.toString();
    AktarimBilgisi.Boyutlar.FieldDefs += uint32_t(jsonMetni(data).size());
    // The size limit of the connection is passed on to the unpacking as well, because a small
    // compressed payload can expand to a very large one.
    const QByteArray akis = YukCoz(yuk, FAktarimOzellikleri.Sikistirma, FRestConnection->MaksimumYanitBoyutu);
    SutunlariAl(BelgeOku(AkisOku(akis, FAktarimOzellikleri.Bicim)));
}

// Two clocks run: t covers the round trip alone, butun the whole load including decoding. TSure
// adds the latter on every exit, also when an exception leaves the method.
void TvxRestDataSet::SatirlariYukle() {
    fBekleyenSatirlar.clear();
    fSiradakiSatir = 0;
    if (!FRestConnection) return;
    QElapsedTimer butun;
    butun.start();
    QElapsedTimer t;
    t.start();
    const std::optional<QJsonObject> yanit =
        Sorgula(fSQL.Text(), 0, Thread || MurvaDB::RestThreadKullanimSayaci > 0);
    AktarimBilgisi.Sureler.SorguSuresi += ms(t);
    struct TSure {
        TvxRestDataSet* d;
        QElapsedTimer& t;
        ~TSure() { d->AktarimBilgisi.Sureler.DataYukleme += ms(t); }
    } sure{this, butun};
    if (!yanit) return;
    if (yanit->value(u"hata").toBool(false)) {
        // The table is emptied first: the rows of an earlier query are gone.
        try {
            // The empty document is JSON, so it is read as such whatever format the transfer uses.
            // An error while emptying is swallowed so that the caller sees the server's message.
            SutunlariAl(BelgeOku(AkisOku(QByteArray(BosBelge), rdbJSON)));
        } catch (...) {
        }
        throw ERestHatasi(HataBasligi + yanit->value(u"hataMesaji").toString());
    }
    if (!yanit->contains(u"data")) return;
    const QJsonValue data = yanit->value(u"data");
    AktarimBilgisi.Boyutlar.Data += uint32_t(jsonMetni(data).size());
    QElapsedTimer cozme;
    cozme.start();
    const QByteArray akis =
        YukCoz(data.toString(), FAktarimOzellikleri.Sikistirma, FRestConnection->MaksimumYanitBoyutu);
    if (FAktarimOzellikleri.AktarimBilgisi_Data_Dondur) AktarimBilgisi.Data = QString::fromUtf8(akis);
    TPaket paket = BelgeOku(AkisOku(akis, FAktarimOzellikleri.Bicim));
    // Columns that arrive with the rows replace those of FieldDefsYukle, which keeps both in step;
    // a payload without columns leaves the earlier definitions standing.
    if (!paket.Sutunlar.empty()) SutunlariAl(paket);
    fBekleyenSatirlar = std::move(paket.Satirlar);
    AktarimBilgisi.Sureler.VeriIsleme += ms(cozme);
}

// The checks precede the clearing, so a refused handshake leaves the change log untouched. The
// base class opens last, when the columns are already defined and the rows are waiting.
void TvxRestDataSet::InternalOpen() {
    fOpenMode = omOpen;
    AktiflesmeKontrolu();
    fDegisiklikler.clear();
    FieldDefsYukle();
    SatirlariYukle();
    TMemData::InternalOpen();
}

// A negative maxRows takes everything. With 5 pending rows and maxRows 2, successive calls return
// 2, 2, 1 and then 0.
int TvxRestDataSet::InternalFetch(int maxRows) {
    int n = 0;
    while (fSiradakiSatir < fBekleyenSatirlar.size() && (maxRows < 0 || n < maxRows)) {
        std::vector<Variant>& s = fBekleyenSatirlar[fSiradakiSatir++];
        // StoreRow gets exactly one value per column: a shorter row is filled up with nulls, a
        // longer one is cut.
        s.resize(size_t(FieldDefs().Count()), Variant::null());
        StoreRow(s);
        // The row's values are released at once, so a large result is not held twice until the
        // last fetch.
        s = {};
        ++n;
    }
    if (fSiradakiSatir >= fBekleyenSatirlar.size()) {
        fBekleyenSatirlar.clear();
        fSiradakiSatir = 0;
    }
    return n;
}

// Changes that were not sent are lost here; DegisiklikleriUygula has to run before closing to keep
// them.
void TvxRestDataSet::InternalClose() {
    fBekleyenSatirlar.clear();
    fSiradakiSatir = 0;
    fDegisiklikler.clear();
}

namespace {
// Position i holds field i, the same order in which DegisiklikListesi lists the columns.
std::vector<Variant> degerler(const TRecordValues& r) {
    std::vector<Variant> v(size_t(r.Count()));
    for (int i = 0; i < r.Count(); ++i)
        v[size_t(i)] = r.Value(i);
    return v;
}
} // namespace

// With AutoCommit the whole log is sent, including entries cached earlier, not just the new one.
void TvxRestDataSet::KaydiEkle(TDegisiklik d) {
    fDegisiklikler.push_back(std::move(d));
    if (!AutoCommit || !FRestConnection) return;
    try {
        Gonder();
    } catch (...) {
        // The post or delete fails with it, so its entry goes too.
        fDegisiklikler.pop_back();
        throw;
    }
}

// An insert carries new values only, an update both sets, and a delete, logged by InternalDelete,
// the old values only.
void TvxRestDataSet::InternalPost(TUpdateKind kind, const TRecordValues& oldValues,
                                  TRecordValues& newValues) {
    TDegisiklik d;
    d.Tur = kind == ukInsert ? dtEklendi : dtDegisti;
    if (kind != ukInsert) d.Eski = degerler(oldValues);
    d.Yeni = degerler(newValues);
    KaydiEkle(std::move(d));
}

void TvxRestDataSet::InternalDelete(const TRecordValues& values) {
    TDegisiklik d;
    d.Tur = dtSilindi;
    d.Eski = degerler(values);
    KaydiEkle(std::move(d));
}

QJsonObject TvxRestDataSet::DegisiklikListesi() const {
    std::vector<TSutun> sutunlar;
    for (int i = 0; i < FieldDefs().Count(); ++i) {
        const TFieldDef& f = FieldDefs()[i];
        sutunlar.push_back({f.Name, f.DataType, f.Size, f.Precision, f.Scale, f.Required});
    }
    return QJsonObject{{DegisiklikTablosu, DegisiklikBelgesi(sutunlar, fDegisiklikler, DegisiklikTablosu)}};
}

// Callers make sure that a connection exists. Clearing is the last step, so any exception before
// it, also one from the call itself, leaves the log complete.
void TvxRestDataSet::Gonder() {
    const std::optional<QJsonObject> yanit = FRestConnection->DegisiklikleriUygula(
        FRestConnection->DatabaseID(), DegisiklikListesi(), fSQL.Text());
    // A refusal, or a reply that says nothing, keeps the changes, so that they can be sent again or
    // looked at.
    if (!yanit)
        throw ERestHatasi(QStringLiteral("Uygulama sunucusu değişiklikler için geçerli bir yanıt vermedi; "
                                         "değişiklikler korunuyor."));
    if (yanit->value(u"hata").toBool(false))
        throw ERestHatasi(HataBasligi + yanit->value(u"hataMesaji").toString());
    fDegisiklikler.clear();
}

void TvxRestDataSet::DegisiklikleriUygula(bool) {
    if (!FRestConnection) return;
    // Posting first puts the pending edit into the log that is about to be sent. It happens before
    // the controls are disabled, so a failing Post leaves nothing to restore.
    if (State() == dsEdit || State() == dsInsert) Post();
    DisableControls();
    // Runs on success and on failure alike, so each DisableControls gets its EnableControls, and
    // AfterScroll is raised once for listeners to catch up.
    const auto bitir = [&] {
        EnableControls();
        if (Events().AfterScroll && Active()) Events().AfterScroll(this);
    };
    try {
        Gonder();
    } catch (...) {
        bitir();
        throw;
    }
    bitir();
}
