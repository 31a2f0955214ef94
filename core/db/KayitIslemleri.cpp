/*
 * Checks, deletes, opens and saves records of the session's firm database, and turns SQL texts
 * with numbered placeholders into statements with bound parameters. Names become part of the SQL
 * text, so they are first looked up in the default design, or tested as plain identifiers when
 * there is no design with tables; compared values are bound instead. KayitSorgusuKur builds the
 * select of one record on top of this, and both KaydiAc and KaydiKaydet run it in a transaction of
 * their own. The caller's ID links those two: KaydiAc sets it, and -1 makes KaydiKaydet add a row.
 * The installed screen interface and the session's last SQL text are shared by the whole program.
 */
#include "core/db/KayitIslemleri.h"
#include "core/db/MurvaDB.h"
#include "core/lib/KitaplikIslemDurumu.h"
#include "core/lib/KitaplikMesajlari.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/data/DataSet.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Identifiers.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QRegularExpression>
#include <memory>

namespace MurvaDB {

using VeriTasarimi::TVeriTAsarimi;

// ---- the interface to the screens ---------------------------------------------------------------

namespace {

// No screens: the form helpers do nothing.
class TSessizArayuz final : public TKayitIslemleriArayuzu {
public:
    void FormuTemizle(QObject*) override {}
    void FormuModalGoster(QObject*) override {}
    void AktifEditoruKaydet() override {}
};

TSessizArayuz gSessiz;
// Not owned: whoever installs an interface keeps it alive until it is replaced or taken out with
// null. While it is null, gSessiz answers.
TKayitIslemleriArayuzu* gArayuz = nullptr;

TKayitIslemleriArayuzu& Arayuz() {
    return gArayuz ? *gArayuz : gSessiz;
}

Kitaplik::TEkranArayuzu& Ekran() {
    return Kitaplik::EkranArayuzu();
}

// The message box; with no screens installed the text still reaches the plain message hook.
TMesajDugmesi Mesaj(const QString& Metin, const QString& Baslik, TMesajResmi Resim, TMesajDugmesi Varsayilan,
                    const TMesajDugmeleri& Dugmeler) {
    if (!Kitaplik::EkranArayuzuKurulu()) DuzMesaj(Metin);
    return Ekran().MesajPenceresi(Variant(Metin), Baslik, Resim, Dugmeler, Varsayilan, nullptr);
}

// Marked noreturn because callers go on to use the pointer they have just tested, without an else
// branch.
[[noreturn]] void Hata(const QString& Metin) {
    throw EKayitIslemiHatasi(Metin);
}

// A design object without tables counts as no design. Otherwise every name would be refused as
// unknown before the design has been filled.
bool DesignHasTables(const TVeriTAsarimi* t) {
    return t && t->Tablolar().Count() > 0;
}

// A name of the design written as SQL text (quoted when it needs it).
QString SqlAdi(const QString& Ad) {
    return IsimBicimle(Ad, 3);
}

} // namespace

// Passing null goes back to the silent interface, so Arayuz() has an object to return at any time.
void KayitIslemleriArayuzunuAyarla(TKayitIslemleriArayuzu* Arayuz) {
    gArayuz = Arayuz;
}

TKayitIslemleriArayuzu& KayitIslemleriArayuzu() {
    return Arayuz();
}

// ---- names ------------------------------------------------------------------------------------

const TVeriTAsarimi* KayitIslemleriTasarimi() {
    // Callers hand the result straight to the name checks, where null selects the plain-identifier
    // test instead of the lookup.
    const TVeriTAsarimi* t = VeriTasarimi::VarsayilanVeriTasarimi;
    return DesignHasTables(t) ? t : nullptr;
}

// The result is meant to be joined into SQL text. With a design, the design's own spelling is
// returned, quoted where needed, not the caller's. Without one, the trimmed name comes back as
// given, and only if it is a plain name. Either way an unacceptable name throws before any SQL is
// built.
QString TabloAdiDogrula(const QString& TabloAdi, const TVeriTAsarimi* Tasarim) {
    const QString ad = TabloAdi.trimmed();
    if (DesignHasTables(Tasarim)) {
        const VeriTasarimi::TFirebirdTableCreator* t = Tasarim->TabloBul(ad);
        if (!t) Hata(QStringLiteral("Veri tasarımında \"%1\" adında bir tablo yok.").arg(ad));
        return SqlAdi(t->TableName);
    }
    if (!fb::IsPlainName(ad)) Hata(QStringLiteral("\"%1\" geçerli bir tablo adı değil.").arg(ad));
    return ad;
}

// Works like TabloAdiDogrula, but the column must belong to the given table. Without a design only
// the form of the column name is tested, and TabloAdi is not looked at.
QString AlanAdiDogrula(const QString& TabloAdi, const QString& AlanAdi, const TVeriTAsarimi* Tasarim) {
    const QString ad = AlanAdi.trimmed();
    if (DesignHasTables(Tasarim)) {
        const VeriTasarimi::TFirebirdFieldDef* f = Tasarim->AlanBul(TabloAdi.trimmed(), ad);
        if (!f)
            Hata(QStringLiteral("\"%1\" tablosunda \"%2\" adında bir alan yok.").arg(TabloAdi.trimmed(), ad));
        return SqlAdi(f->Name);
    }
    if (!fb::IsPlainName(ad)) Hata(QStringLiteral("\"%1\" geçerli bir alan adı değil.").arg(ad));
    return ad;
}

// ---- placing values ---------------------------------------------------------------------------

void TYerlesikSQL::ParametreleriBagla(fb::Statement& Statement) const {
    // The statement must already hold the SQL these parameters came from, since they are found by
    // name. A name that gives no parameter is skipped.
    for (const auto& p : Parametreler) {
        fb::Param* prm = Statement.ParamByName(p.first);
        if (prm) prm->SetAsVariant(p.second);
    }
}

void TYerlesikSQL::ParametreleriBagla(fb::FbDataSet& DataSet) const {
    for (const auto& p : Parametreler) {
        fb::Param* prm = DataSet.ParamByName(p.first);
        if (prm) prm->SetAsVariant(p.second);
    }
}

namespace {

// Numbers start at 1, as the placeholders do: the first value is bound as DEGER_1.
QString ParametreAdi(int k) {
    return QStringLiteral("DEGER_") + QString::number(k);
}

// The characters that could continue a parameter name; SQLDegerleriYerlestir uses this to refuse a
// placeholder with such a character right after it.
bool TanimlayiciKarakteri(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Whether the design knows the name as a table, or as a column of the statement's table (of any
// table when the statement's table is not in the design).
bool TasarimAdi(const TVeriTAsarimi* t, const QString& Tablo, const QString& Ad) {
    // A table name is accepted in any name position, so the word after "from" passes the same
    // check as a column in the select list.
    if (t->TabloBul(Ad)) return true;
    if (!Tablo.isEmpty() && t->TabloBul(Tablo)) return t->AlanBul(Tablo, Ad) != nullptr;
    const auto& tablolar = t->Tablolar();
    for (int i = 0; i < tablolar.Count(); ++i)
        if (tablolar.Items(i)->FieldDefs().Bul(Ad)) return true;
    return false;
}

// A value in a name position, as SQL text.
QString AdMetni(const Variant& v, const TVeriTAsarimi* t, const QString& Tablo) {
    // A null or empty value leaves nothing in the text, so the placeholder simply disappears from
    // the name position.
    if (v.isNullOrEmpty()) return {};
    switch (v.type()) {
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
        // An integer is written as digits without a design lookup: the value 5 in the select list
        // becomes the constant 5.
        return QString::number(v.toInt64());
    case varUInt64:
        return {};
    default:
        break;
    }
    if (!v.isText())
        Hata(QStringLiteral("SQL metnindeki ad yerine bir ad verilmeli: \"%1\" bir ad değil.")
                 .arg(v.toString()));
    const QString metin = v.toString();
    QStringList parcalar;
    // One value may carry a whole column list. "ADI, S.KOD" is checked item by item and written as
    // "ADI,S.KOD"; a single bad item refuses the whole value.
    for (const QString& oge : metin.split(u',')) {
        const QString o = oge.trimmed();
        if (o == QLatin1String("*")) {
            parcalar << o;
            continue;
        }
        QStringList adlar = o.split(u'.');
        // At most a qualifier and a column: "S.KOD" passes, "A.S.KOD" is refused.
        if (adlar.size() > 2) Hata(QStringLiteral("\"%1\" geçerli bir ad değil.").arg(o));
        QStringList yazilan;
        for (int i = 0; i < adlar.size(); ++i) {
            const QString a = adlar[i];
            // The star is let through only after the dot, as in "S.*"; a star alone was handled
            // above.
            if (i == 1 && a == QLatin1String("*")) {
                yazilan << a;
                continue;
            }
            // This test stands even when the design is consulted, because the name goes into the
            // SQL text unquoted, exactly as the value spelled it.
            if (!fb::IsPlainName(a)) Hata(QStringLiteral("\"%1\" geçerli bir ad değil.").arg(o));
            // The qualifier of "T.C" may be an alias: only the column is looked up.
            if (DesignHasTables(t) && (adlar.size() == 1 || i == 1) && !TasarimAdi(t, Tablo, a))
                Hata(QStringLiteral("Veri tasarımında \"%1\" adında bir tablo ya da alan yok.").arg(a));
            yazilan << a;
        }
        parcalar << yazilan.join(u'.');
    }
    return parcalar.join(u',');
}

// Positions are offsets into the SQL as it was passed in, so they stay valid while the result is
// built in a separate string.
struct TYerTutucu {
    qsizetype Bas = 0; // position of '%'
    qsizetype Uzunluk = 0;
    int K = 0;
    int Kelime = 0; // word index
    bool Tirnakta = false;
};

} // namespace

// Scans the text once to find words, quotes and placeholders, then writes names as text and values
// as parameters. "SELECT %1 FROM %2 WHERE ID=%3" with ADI, STOK and 7 has FROM as word 2, so words
// 0 to 3 are name positions. The result is "SELECT ADI FROM STOK WHERE ID=:DEGER_3" with the one
// parameter DEGER_3 = 7.
TYerlesikSQL SQLDegerleriYerlestir(const QString& SQL, const QList<Variant>& Degerler,
                                   const TVeriTAsarimi* Tasarim) {
    TYerlesikSQL r;
    r.SQL = SQL;
    const int n = int(Degerler.size());
    // Without values the text is returned untouched, so any percent signs in it stay as they are.
    if (n == 0) return r;

    // Words (runs between white space), the quoted parts, and the placeholders in them.
    std::vector<TYerTutucu> yerler;
    std::vector<QString> kelimeler;
    QString kelime;
    QChar tirnak;
    for (qsizetype i = 0; i < SQL.size(); ++i) {
        const QChar c = SQL[i];
        // White space inside quotes does not end a word. A literal such as 'a from b' stays one
        // word and cannot be taken for the statement's FROM.
        if (tirnak.isNull() && c.isSpace()) {
            if (!kelime.isEmpty()) kelimeler.push_back(kelime);
            kelime.clear();
            continue;
        }
        kelime += c;
        if (!tirnak.isNull()) {
            // A doubled quote inside a literal closes it here and the next character opens it
            // again, so the state is right after the pair.
            if (c == tirnak) tirnak = QChar();
        } else if (c == u'\'' || c == u'"') {
            tirnak = c;
            continue;
        }
        if (c != u'%') continue;
        qsizetype j = i + 1;
        // isDigit also accepts the digits of other scripts; the limit of 128 keeps only 0 to 9.
        while (j < SQL.size() && SQL[j].isDigit() && SQL[j].unicode() < 128)
            ++j;
        // The longest number 1..n: %10 is read as the tenth value before %1 could take it.
        int k = 0;
        qsizetype uzunluk = 0;
        // A number with a leading zero is no placeholder, so %01 stays in the text.
        if (j > i + 1 && SQL[i + 1] != u'0') {
            // Shortens the digits from the right until the number fits. With three values, %10 is
            // first tried as 10 and then taken as %1, leaving the 0 behind in the text; in a value
            // position the check for a following character then refuses it.
            for (qsizetype e = j; e > i + 1; --e) {
                const int aday = SQL.mid(i + 1, e - i - 1).toInt();
                if (aday >= 1 && aday <= n) {
                    k = aday;
                    uzunluk = e - i;
                    break;
                }
            }
        }
        // A percent sign without a usable number is ordinary text, as in LIKE 'A%'.
        if (k == 0) continue;
        // The current word has not been added to the list yet, so the list's size is its index.
        yerler.push_back({i, uzunluk, k, int(kelimeler.size()), !tirnak.isNull()});
    }
    if (!kelime.isEmpty()) kelimeler.push_back(kelime);
    if (yerler.empty()) return r;

    // Name positions: every word up to the one after "from"; with no "from" only the first.
    int from = -1;
    for (size_t w = 0; w < kelimeler.size(); ++w)
        if (kelimeler[w].compare(QLatin1String("from"), Qt::CaseInsensitive) == 0) {
            // Only the first FROM counts; placeholders after its table word, those of a later
            // subquery included, are values.
            from = int(w);
            break;
        }
    const int sonAdKelimesi = from >= 0 ? from + 1 : 0;

    // The statement's table (for checking column names): the word after "from".
    QString tablo;
    if (from >= 0 && from + 1 < int(kelimeler.size())) {
        QString w = kelimeler[size_t(from + 1)];
        // Replace the placeholders of that word by the values' texts (the word is short).
        for (int k = n; k >= 1; --k)
            w.replace(QLatin1Char('%') + QString::number(k), Degerler[k - 1].toString());
        static const QRegularExpression son(QStringLiteral("[\\r\\n (,;]"));
        const qsizetype p = w.indexOf(son);
        // Cuts off what is attached to the name: "STOK,CARI" gives STOK. Quotes are dropped
        // because the design is searched by the bare name.
        tablo = (p >= 0 ? w.left(p) : w).remove(u'"');
    }

    QString sonuc;
    // The end of the last placeholder handled; the text from here to the next one is copied
    // unchanged.
    qsizetype konum = 0;
    QList<int> baglananlar;
    for (const TYerTutucu& y : yerler) {
        sonuc += QStringView(SQL).mid(konum, y.Bas - konum);
        konum = y.Bas + y.Uzunluk;
        const Variant& v = Degerler[y.K - 1];
        // Inside quotes a parameter marker would be literal text to the server and the value would
        // never be bound, so this is an error.
        if (y.Tirnakta)
            Hata(QStringLiteral("SQL metninde tırnak içindeki %%%1 yer tutucusuna değer yerleştirilemez.")
                     .arg(y.K));
        if (y.Kelime <= sonAdKelimesi) {
            sonuc += AdMetni(v, Tasarim, tablo);
            continue;
        }
        // "%1A" would turn into ":DEGER_1A", the name of a different parameter.
        if (konum < SQL.size() && TanimlayiciKarakteri(SQL[konum]))
            Hata(QStringLiteral("SQL metnindeki %%%1 yer tutucusu bir adın ya da sayının parçası olamaz.")
                     .arg(y.K));
        sonuc += u':' + ParametreAdi(y.K);
        // A value used twice appears twice in the text under the same name but is listed for
        // binding once.
        if (!baglananlar.contains(y.K)) baglananlar << y.K;
    }
    sonuc += QStringView(SQL).mid(konum);
    // Puts the parameters in the order of their numbers, whatever order the text uses them in.
    std::sort(baglananlar.begin(), baglananlar.end());
    for (int k : baglananlar)
        r.Parametreler.append({ParametreAdi(k), Degerler[k - 1]});
    r.SQL = sonuc;
    return r;
}

void SQLDegerleriYerlestir(fb::Statement& Statement, const QString& SQL, const QList<Variant>& Degerler,
                           const TVeriTAsarimi* Tasarim) {
    const TYerlesikSQL y = SQLDegerleriYerlestir(SQL, Degerler, Tasarim);
    // The SQL is set first, because the parameters to bind come from it.
    Statement.SetSQL(y.SQL);
    y.ParametreleriBagla(Statement);
}

void SQLDegerleriYerlestir(fb::FbDataSet& DataSet, const QString& SQL, const QList<Variant>& Degerler,
                           const TVeriTAsarimi* Tasarim) {
    const TYerlesikSQL y = SQLDegerleriYerlestir(SQL, Degerler, Tasarim);
    // An open set is closed before its select changes, so the rows of the old query are gone even
    // if binding then fails.
    if (DataSet.Active()) DataSet.Close();
    DataSet.SelectSQL = y.SQL;
    y.ParametreleriBagla(DataSet);
}

// ---- record checks and deletes ----------------------------------------------------------------

namespace {

enum class TKontrol { Var, BirdenFazla, Sil };

// Shared body of the two checks and the delete. The conditions are joined with AND, one per
// column, each with its own parameter: column i is compared with DEGER_(i+1). For a delete the
// answer is false whether or not rows were removed.
bool KayitKontrolu(TKontrol Tur, const QString& TabloAdi, const QStringList& Alanlar,
                   const QList<Variant>& Degerler, bool SQLGoster) {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    // An empty column list stops here, so a delete without any condition is never built.
    if (!db || Alanlar.isEmpty()) return false;
    // Each column is paired with the value at the same index; unequal lists run no statement.
    if (Alanlar.size() != Degerler.size()) {
        Mesaj(QStringLiteral("HATA : Alan sayısı kadar değer girmeniz gerekmektedir."),
              Tur == TKontrol::BirdenFazla ? QStringLiteral("BİRDEN FAZLA KAYIT VAR MI ?")
                                           : QStringLiteral("KAYIT VARMI ?"),
              mrDikkat1, dgTanimsiz, {dgTamam});
        return false;
    }
    const TVeriTAsarimi* t = KayitIslemleriTasarimi();
    const QString tablo = TabloAdiDogrula(TabloAdi, t);
    QStringList alanlar;
    for (const QString& a : Alanlar)
        alanlar << AlanAdiDogrula(TabloAdi, a, t);

    QString sql;
    switch (Tur) {
    case TKontrol::Var:
        sql = QStringLiteral("SELECT FIRST 1 ") + alanlar.join(u',') + QStringLiteral(" FROM ") + tablo;
        break;
    case TKontrol::BirdenFazla:
        sql = QStringLiteral("SELECT ") + alanlar.join(u',') + QStringLiteral(" FROM ") + tablo;
        break;
    case TKontrol::Sil:
        sql = QStringLiteral("DELETE FROM ") + tablo;
        break;
    }
    sql += QStringLiteral(" WHERE ");
    for (int i = 0; i < alanlar.size(); ++i) {
        if (i > 0) sql += QStringLiteral(" AND ");
        // A text is compared as a text of any length: a value longer than the column is simply
        // another value, not a binding error.
        const QString prm = u':' + ParametreAdi(i + 1);
        // The column KOD with the text A1 gives "KOD = CAST(:DEGER_1 AS VARCHAR(8191))", while a
        // number is bound directly. The comparison is a plain "=", so a null value matches no row.
        sql += alanlar[i] + QStringLiteral(" = ") +
               (Degerler[i].isText() ? QStringLiteral("CAST(%1 AS VARCHAR(8191))").arg(prm) : prm);
    }
    if (SQLGoster) {
        // The values travel as parameters: they are listed under the statement.
        QString metin = sql;
        for (int i = 0; i < Degerler.size(); ++i)
            metin += u'\n' + ParametreAdi(i + 1) + QStringLiteral(" = ") + Degerler[i].toString();
        DuzMesaj(metin);
    }

    fb::Transaction tr(db);
    tr.TRParams = Tur == TKontrol::Sil ? fb::Transaction::WriteParams() : fb::Transaction::ReadParams();
    fb::Statement st(db, &tr);
    st.SetSQL(sql);
    for (int i = 0; i < alanlar.size(); ++i)
        st.ParamByName(ParametreAdi(i + 1))->SetAsVariant(Degerler[i]);
    // Recorded before the statement runs, so the text is there to look at when execution throws.
    Kitaplik::Oturum().SonSQLMetni = sql;
    tr.EnsureStarted();
    st.ExecQuery();
    bool sonuc = false;
    switch (Tur) {
    case TKontrol::Var:
        sonuc = !st.Eof();
        break;
    case TKontrol::BirdenFazla: {
        // A second row answers; the rest need not be fetched.
        int satir = 0;
        // Stops at two: with five matching rows only the first two are counted, which is enough
        // for "more than one".
        for (; !st.Eof() && satir < 2; st.Next())
            ++satir;
        sonuc = satir > 1;
        break;
    }
    case TKontrol::Sil:
        break;
    }
    st.Close();
    tr.Commit();
    return sonuc;
}

} // namespace

bool KayitVarmi(const QString& TabloAdi, const QStringList& Alanlar, const QList<Variant>& Degerler,
                bool SQLGoster) {
    return KayitKontrolu(TKontrol::Var, TabloAdi, Alanlar, Degerler, SQLGoster);
}

bool BirdenFazlaKayitVarmi(const QString& TabloAdi, const QStringList& Alanlar,
                           const QList<Variant>& Degerler, bool SQLGoster) {
    return KayitKontrolu(TKontrol::BirdenFazla, TabloAdi, Alanlar, Degerler, SQLGoster);
}

void KayitlariSil(const QString& TabloAdi, const QStringList& Alanlar, const QList<Variant>& Degerler,
                  bool SQLGoster) {
    // The shared body's answer carries nothing for a delete and is dropped.
    KayitKontrolu(TKontrol::Sil, TabloAdi, Alanlar, Degerler, SQLGoster);
}

// ---- deleting the row on the screen -----------------------------------------------------------

bool EkrandakiKaydiSil(fb::FbDataSet* DataSet, bool KapatSonra, bool Commit, int SorguSekli,
                       const QString& Soru) {
    if (!DataSet || !DataSet->Active()) return false;
    QString soru;
    // 0 deletes without asking, 1 asks the standard question, 2 asks the caller's text; any other
    // number deletes nothing and returns false.
    switch (SorguSekli) {
    case 0:
        break;
    case 1:
        soru = QStringLiteral("Ekrandaki kayıt silinecektir, devam etmek istiyor musunuz ?");
        break;
    case 2:
        soru = Soru;
        break;
    default:
        return false;
    }
    // No is the preselected button, and anything other than a clear yes leaves the row alone.
    if (SorguSekli != 0 &&
        Mesaj(soru, QStringLiteral("SİL"), mrTehlike, dgHayir, {dgEvet, dgHayir}) != dgEvet)
        return false;

    Ekran().KumSaati(true, QStringLiteral("Siliniyor .."), false);
    try {
        if (DataSet->State() == dsEdit || DataSet->State() == dsInsert) DataSet->Cancel();
        DataSet->Delete();
        if (Commit) {
            // The delete ran in the update transaction: that is the one to commit.
            fb::Transaction* t =
                DataSet->UpdateTransaction() ? DataSet->UpdateTransaction() : DataSet->GetTransaction();
            // Last choice when the data set has no transaction of its own: the database's default
            // update transaction.
            if (!t && DataSet->GetDatabase()) t = DataSet->GetDatabase()->DefaultUpdateTransaction();
            // The retaining commit makes the delete permanent but keeps the transaction running
            // for the data set that is still using it.
            if (t && t->InTransaction()) t->CommitRetaining();
        }
        if (KapatSonra)
            DataSet->Close();
        else if (Commit && !DataSet->Active())
            DataSet->Open();
    } catch (...) {
        // The busy cursor does not outlive a failed delete.
        Ekran().KumSaati(false, {}, false);
        throw;
    }
    Kitaplik::IslemMesajiGoster(imtSilindi, QString(), true);
    return true;
}

// ---- opening and saving one record ------------------------------------------------------------

namespace {

// The busy cursor and the progress bar of a routine, undone on every way out.
class TBekleme {
public:
    // With Etkin false both the constructor and the destructor do nothing, which lets KaydiKaydet
    // declare the object unconditionally.
    TBekleme(bool Etkin, const QString& Aciklama) : fEtkin(Etkin) {
        if (!fEtkin) return;
        Ekran().KumSaati(true, Aciklama, false);
        Ekran().IslemDurumuBaslat(1, true, false, 0);
    }
    ~TBekleme() {
        if (!fEtkin) return;
        // Undone in the reverse order of the constructor: first the progress bar, then the cursor.
        Ekran().IslemDurumuBitir();
        Ekran().KumSaati(false, {}, false);
    }
    // A copy would end the same cursor and progress bar a second time.
    TBekleme(const TBekleme&) = delete;
    TBekleme& operator=(const TBekleme&) = delete;

private:
    bool fEtkin;
};

fb::Database* AnaVeritabaniGerekli() {
    if (!Kitaplik::Oturum().FirmaVeritabani) Hata(QStringLiteral("Açık bir firma veritabanı yok."));
    return Kitaplik::Oturum().FirmaVeritabani;
}

} // namespace

void KayitSorgusuKur(fb::FbDataSet* DataSet, const QString& TabloAdi, const QString& AnahtarAlan,
                     const Variant& Deger) {
    if (!DataSet) return;
    const TVeriTAsarimi* t = KayitIslemleriTasarimi();
    const QString tablo = TabloAdiDogrula(TabloAdi, t);
    const QString anahtar = AlanAdiDogrula(TabloAdi, AnahtarAlan, t);
    // Table and key are already checked and written into the text; only the value remains as a
    // placeholder. For STOK and ID the select ends in "WHERE ID=:DEGER_1", since the condition
    // lies behind the table word.
    SQLDegerleriYerlestir(*DataSet,
                          QStringLiteral("Select * from ") + tablo + QStringLiteral(" WHERE ") + anahtar +
                              QStringLiteral("=%1"),
                          {Deger});
    // These options get the caller's bare names, not the SQL spelling that may carry quotes. They
    // are set before GenerateSQLs, which builds the modify statements for this table and key.
    DataSet->AutoUpdateOptions.UpdateTableName = TabloAdi.trimmed();
    DataSet->AutoUpdateOptions.KeyFields = AnahtarAlan.trimmed();
    DataSet->GenerateSQLs();
}

void KaydiAc(int32_t& ID, int32_t KayitID, const QString& TabloAdi, const QString& AnahtarAlan,
             const TAlanlariDoldurProc& AlanlariDoldur) {
    // Set before anything can fail, so the caller's ID is the requested one even when opening
    // throws.
    ID = KayitID;
    // A negative number stands for a record not yet saved: nothing is read and AlanlariDoldur is
    // not called.
    if (KayitID < 0) return;
    fb::Database* db = AnaVeritabaniGerekli();
    TBekleme bekle(true, QStringLiteral("Kayıt açılıyor.."));
    // Declared before the data set, which holds a pointer to it, so that it is destroyed after the
    // set.
    fb::Transaction tr(db);
    tr.TRParams = fb::Transaction::ReadParams();
    auto ds = std::make_unique<fb::FbDataSet>(db);
    ds->SetTransaction(&tr);
    ds->SetUpdateTransaction(&tr);
    KayitSorgusuKur(ds.get(), TabloAdi, AnahtarAlan, Variant(KayitID));
    tr.EnsureStarted();
    Kitaplik::Oturum().SonSQLMetni = ds->SelectSQL;
    ds->Open();
    // Called before the test for an empty result, so the callback must cope with a set that has no
    // row.
    if (AlanlariDoldur) AlanlariDoldur(ds.get());
    if (ds->IsEmpty()) {
        Mesaj(QStringLiteral("Ulaşmak istediğiniz kayıt veritabanında bulunamadı."),
              QStringLiteral("DİKKAT !"), mrDikkat1, dgTanimsiz, {dgTamam});
        // With -1, a later KaydiKaydet on the same ID adds a new row instead of looking for the
        // missing one.
        ID = -1;
    }
    ds->Close();
    tr.Commit();
}

void KaydiFormdaAc(int32_t& ID, QObject* Form, int32_t KayitID, const QString& TabloAdi,
                   const QString& AnahtarAlan, const TAlanlariDoldurProc& AlanlariDoldur) {
    // The form is cleared first, because KaydiAc fills nothing for a negative ID and the previous
    // record's values would stay on it.
    if (Form) Arayuz().FormuTemizle(Form);
    KaydiAc(ID, KayitID, TabloAdi, AnahtarAlan, AlanlariDoldur);
    // The form is also shown when the record was not found, with ID at -1 by then; only an
    // exception keeps it from appearing.
    if (Form) Arayuz().FormuModalGoster(Form);
}

// Saves in one transaction and returns the row's key in ID. False means only that Kontrol refused;
// database failures come out as exceptions, and ID is changed only after the row has been
// committed.
bool KaydiKaydet(int32_t& ID, const QString& TabloAdi, const QString& AnahtarAlan,
                 const TKayitKontrolFunc& Kontrol, const TAlanlariDoldurProc& AlanlariDoldur, bool Bekle) {
    // Comes before Kontrol and AlanlariDoldur, so both work with whatever the installed interface
    // writes out here.
    Arayuz().AktifEditoruKaydet();
    if (Kontrol && !Kontrol()) return false;
    fb::Database* db = AnaVeritabaniGerekli();
    TBekleme bekle(Bekle, QStringLiteral("Kayıt ediliyor.."));
    fb::Transaction tr(db);
    tr.TRParams = fb::Transaction::WriteParams();
    auto ds = std::make_unique<fb::FbDataSet>(db);
    ds->SetTransaction(&tr);
    ds->SetUpdateTransaction(&tr);
    // The generator's name follows from table and key: STOK and ID give STOK_ID_AI. A generator of
    // that name has to exist for new rows to get their number.
    ds->AutoUpdateOptions.GeneratorName =
        TabloAdi.trimmed() + u'_' + AnahtarAlan.trimmed() + QStringLiteral("_AI");
    // Taken as the new row is made, so the required key already holds it when the row is checked.
    ds->AutoUpdateOptions.WhenGetGenID = fb::wgOnNewRecord;
    KayitSorgusuKur(ds.get(), TabloAdi, AnahtarAlan, Variant(ID));
    tr.EnsureStarted();
    Kitaplik::Oturum().SonSQLMetni = ds->SelectSQL;
    ds->Open();
    // Exactly -1 adds a row. Any other value, other negative numbers included, is treated as the
    // key of an existing row to edit.
    if (ID == -1) {
        ds->Append();
    } else {
        ds->First();
        ds->Edit();
    }
    if (AlanlariDoldur) AlanlariDoldur(ds.get());
    ds->Post();
    // The row is permanent from here on, yet the transaction stays usable for the Refresh that
    // follows.
    tr.CommitRetaining();
    // Reads the stored row again, so ID is taken from what the database holds.
    ds->Refresh();
    ID = ds->FieldByName(AnahtarAlan.trimmed())->AsInteger();
    ds->Close();
    tr.Commit();
    return true;
}

// ---- modify statements of a hand-written select -----------------------------------------------

void DataSetSQLleriniOlustur(fb::FbDataSet* DataSet) {
    if (!DataSet) return;
    const QString sql = DataSet->SelectSQL;
    // The search runs on an upper-case copy, so "from" is found in any case, while the name is cut
    // from the original text. In "SELECT * FROM STOK WHERE" the match is at 9, the name starts at
    // 14 and the result is STOK.
    const qsizetype p = sql.toUpper().indexOf(QLatin1String("FROM "));
    QString tablo;
    if (p >= 0) {
        const qsizetype bas = p + 5;
        qsizetype son = bas;
        while (son < sql.size() && !QStringLiteral("\r (,;").contains(sql[son]))
            ++son;
        tablo = sql.mid(bas, son - bas);
    }
    QString anahtar;
    if (!tablo.isEmpty() && DataSet->GetDatabase()) {
        fb::Database* db = DataSet->GetDatabase();
        // The key lookup has a transaction of its own, so the data set's transaction is neither
        // started nor committed by it.
        fb::Transaction tr(db);
        tr.TRParams = {QStringLiteral("nowait"), QStringLiteral("rec_version"),
                       QStringLiteral("read_committed")};
        fb::Statement st(db, &tr);
        st.SetSQL(QStringLiteral(
            "SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$INDEX_SEGMENTS S"
            " JOIN RDB$INDICES I ON I.RDB$INDEX_NAME = S.RDB$INDEX_NAME"
            " JOIN RDB$RELATION_CONSTRAINTS C ON C.RDB$INDEX_NAME = S.RDB$INDEX_NAME"
            " WHERE C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND UPPER(TRIM(I.RDB$RELATION_NAME)) = ?"
            " ORDER BY S.RDB$FIELD_POSITION"));
        // Both sides are compared in upper case, so the spelling in the select need not match the
        // one in the system tables.
        st.Params(0)->SetAsString(tablo.toUpper());
        tr.EnsureStarted();
        st.ExecQuery();
        if (!st.Eof()) anahtar = st.Fields(0)->AsString();
        st.Close();
        tr.Commit();
    }
    DataSet->AutoUpdateOptions.UpdateTableName = tablo;
    DataSet->AutoUpdateOptions.KeyFields = anahtar;
    // The generator refuses a table without a key: statements without one would change every row.
    DataSet->GenerateSQLs();
}

// Reloads the rows and returns to the one with the given key. The position has to be searched for
// by value because closing the set loses it.
void YenidenAcVeKonumlan(TDataSet* DataSet, const QString& AnahtarAlanlar, const Variant& Deger) {
    if (!DataSet) return;
    DataSet->DisableControls();
    // Turns the controls back on when the function is left, also when reopening throws; otherwise
    // the attached controls would stay frozen.
    struct TEtkinlestir {
        TDataSet* d;
        ~TEtkinlestir() { d->EnableControls(); }
    } e{DataSet};
    DataSet->Close();
    DataSet->Open();
    // The answer is not passed on, so the caller is not told when no row has the key any more.
    DataSet->Locate(AnahtarAlanlar, Deger);
}

} // namespace MurvaDB
