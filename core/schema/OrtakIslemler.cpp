/*
 * Builds and runs single SQL statements, keeps change counters, and offers a few lookup and
 * discount calculations. The builder collects text lines and pending parameters first; Calistir
 * then reports the joined text, gives it to the caller's statement, sets the parameters and
 * executes. The counter, read and sub-code routines open short transactions of their own, so they
 * leave the caller's pending work alone. The small readers at the top turn loosely typed values
 * into the type a parameter asks for.
 */
#include "core/schema/OrtakIslemler.h"

#include "core/schema/KodListeleri.h"
#include "core/schema/SQLIzleyicisiArayuzu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Identifiers.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"

#include <QThread>

namespace OrtakIslemler {

namespace {

// Null, empty text and text that is not a whole number all give 0; "12.5" gives 0 too, not 12.
int SayiOku(const Variant& v) {
    bool ok = false;
    const int n = v.isNullOrEmpty() ? 0 : v.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Text is parsed with a decimal point whatever the user's locale, so "12.5" gives 12.5 while
// "12,5" fails and gives 0.
double OndalikOku(const Variant& v) {
    if (v.isNullOrEmpty()) return 0;
    if (v.isNumeric()) return v.toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0;
}

// Ordinal values are true when not 0. Text is judged by its first letter, T, E or Y in either
// case, or must be exactly "1"; "10" is false.
bool MantiksalOku(const Variant& v) {
    if (v.isNullOrEmpty()) return false;
    if (v.isOrdinal()) return v.toInt64() != 0;
    const QString s = v.toString().trimmed();
    return s.startsWith(u'T', Qt::CaseInsensitive) || s.startsWith(u'E', Qt::CaseInsensitive) ||
           s.startsWith(u'Y', Qt::CaseInsensitive) || s == QStringLiteral("1");
}

// A value that cannot be converted becomes an empty TDateTime, so one bad date does not stop the
// statement with an exception.
TDateTime TarihOku(const Variant& v) {
    if (v.isNullOrEmpty()) return TDateTime();
    try {
        return v.toDateTime();
    } catch (const std::exception&) {
        return TDateTime();
    }
}

// Half away from zero to two decimals, on the four-place fixed point.
Currency IkiHaneYuvarla(__int128 ham, __int128 bolen) {
    // ham / bolen is the value in units of 1/10000; round it to a multiple of 100.
    const __int128 b = bolen * 100;
    // With bolen 1, ham 123450 (12.345) gives q 1234 and r 50; twice 50 reaches 100, so q becomes
    // 1235 and the result 12.35. The remainder carries the sign of ham, hence the absolute value;
    // the step direction comes from ham because q may be 0. bolen must be positive.
    __int128 q = ham / b, r = ham % b;
    if (2 * (r < 0 ? -r : r) >= b) q += ham < 0 ? -1 : 1;
    return Currency::fromRaw(int64_t(q * 100));
}

} // namespace

TSorguCalistir::TSorguCalistir(fb::Statement* dataSet) : fDataSet(dataSet) {
    if (fDataSet) {
        if (fDataSet->Open()) fDataSet->Close();
        fDataSet->SetSQL(QString());
    }
}

void TSorguCalistir::Ekle(const QString& satir) {
    if (fDataSet) fSatirlar.append(satir);
}

// A blank condition is dropped before fWhr is touched, so it cannot use up the "WHERE". The
// operator of the first condition is ignored. No brackets are added, so in a mix of AND and OR the
// AND binds tighter; a condition with its own OR must bring its brackets. A "WHERE" written
// through Ekle is not noticed here.
void TSorguCalistir::KriterEkle(const QString& kosul, TSqlOperator baglac) {
    if (!fDataSet || kosul.trimmed().isEmpty()) return;
    if (!fWhr) {
        fSatirlar.append(QStringLiteral("WHERE"));
        fSatirlar.append(kosul);
    } else {
        fSatirlar.append((baglac == TSqlOperator::sopAND ? QStringLiteral("AND ") : QStringLiteral("OR ")) +
                         kosul);
    }
    fWhr = true;
}

// Only the whole name counts: ":pKod" is not named by ":pKodu", which would set a parameter the
// statement does not have.
bool TSorguCalistir::ParametreVarMi(const QString& ad) const {
    const QString metin = SQLMetni().toLower();
    const QString aranan = u':' + ad.toLower();
    if (ad.isEmpty()) return false;
    // A hit inside a longer name does not end the search: in ":pKodu = :pKod" the first match is
    // followed by "u", so the scan goes on and accepts the second, which ends the text.
    for (qsizetype i = metin.indexOf(aranan); i >= 0; i = metin.indexOf(aranan, i + 1)) {
        const qsizetype son = i + aranan.size();
        if (son >= metin.size()) return true;
        const QChar c = metin.at(son);
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'$')) return true;
    }
    return false;
}

// The check sees only the lines added so far, so the line naming the parameter must come first;
// otherwise the value is silently dropped. Adding the same name again replaces its value.
void TSorguCalistir::ParametreEkle(const QString& ad, TSqlParametreTuru tur, const Variant& deger) {
    if (fDataSet && ParametreVarMi(ad)) fParametreler.insert(ad, {tur, deger});
}

fb::Param* TSorguCalistir::ParamByName(const QString& ad) {
    if (!fDataSet) return nullptr;
    fDataSet->SetSQL(SQLMetni());
    return fDataSet->ParamByName(ad);
}

// Runs after SetSQL, since the parameters belong to the statement's current text. Except for
// ptVariant, which passes the value on as it is, empty values are turned into a default: empty
// text, 0, "F" or an empty TDateTime.
void TSorguCalistir::Uygula() {
    using T = TSqlParametreTuru;
    for (auto it = fParametreler.cbegin(); it != fParametreler.cend(); ++it) {
        fb::Param* p = fDataSet->ParamByName(it.key());
        if (!p) continue;
        const Variant& v = it.value().Deger;
        switch (it.value().Tur) {
        case T::ptString:
        case T::ptMemo:
            p->SetAsString(v.isNullOrEmpty() ? QString() : v.toString());
            break;
        case T::ptSmallint:
        case T::ptInteger:
        case T::ptWord:
        case T::ptAutoInc:
            p->SetAsInteger(v.isNumeric() ? int(v.toInt64()) : SayiOku(v));
            break;
        case T::ptBoolean:
            p->SetAsString(MantiksalOku(v) ? QStringLiteral("T") : QStringLiteral("F"));
            break;
        case T::ptFloat:
        case T::ptDouble:
            p->SetAsDouble(OndalikOku(v));
            break;
        case T::ptCurrency:
        case T::ptSmallCurrency:
            p->SetAsCurrency(Currency::fromDouble(OndalikOku(v)));
            break;
        case T::ptDate:
            p->SetAsDate(TarihOku(v));
            break;
        case T::ptTime:
            p->SetAsTime(TarihOku(v));
            break;
        case T::ptDateTime:
            p->SetAsDateTime(TarihOku(v));
            break;
        case T::ptVariant:
            p->SetAsVariant(v);
            break;
        }
    }
}

void TSorguCalistir::Calistir(bool kapat, bool commit) {
    if (!fDataSet) return;
    const QString sql = SQLMetni();
    SQLIzleyicisi().SQLCalisacak(sql);
    fDataSet->SetSQL(sql);
    Uygula();
    fDataSet->ExecQuery();
    if (commit) {
        // A statement without a transaction of its own falls back on one of the database's two
        // defaults, chosen by statement type. The retaining commit keeps the transaction context,
        // so a select's cursor stays usable when kapat is false.
        fb::Transaction* tr = fDataSet->GetTransaction();
        if (!tr && fDataSet->GetDatabase())
            tr = fDataSet->SQLType() == fb::StatementType::Select
                     ? fDataSet->GetDatabase()->DefaultTransaction()
                     : fDataSet->GetDatabase()->DefaultUpdateTransaction();
        if (tr && tr->InTransaction()) tr->CommitRetaining();
    }
    if (kapat && fDataSet->Open()) fDataSet->Close();
}

void GenelNumaraArttir(fb::Database& db, int alanNo) {
    // A conflict with another user's increment is waited out and the statement run again.
    for (int deneme = 0;; ++deneme) {
        // Every attempt gets a new transaction, so a retry reads the row as the other user
        // committed it.
        fb::Transaction tr(&db);
        tr.TRParams = {QStringLiteral("write"), QStringLiteral("read_committed"),
                       QStringLiteral("rec_version"), QStringLiteral("wait"),
                       QStringLiteral("lock_timeout=10")};
        try {
            tr.StartTransaction();
            fb::Statement upd(&db, &tr);
            // Past the limit the counter starts again at 1, never at a negative number: readers
            // only ask whether it moved. A negative value (an earlier version's overflow) starts
            // again at 1 too.
            upd.SetSQL(QStringLiteral(
                "UPDATE GNL_NUMARALAR SET DEGERI = CASE WHEN COALESCE(DEGERI, 0) >= 2147483642 OR "
                "COALESCE(DEGERI, 0) < 0 THEN 1 ELSE COALESCE(DEGERI, 0) + 1 END WHERE ALAN_NO = :ALAN"));
            upd.ParamByName(QStringLiteral("ALAN"))->SetAsInteger(alanNo);
            upd.ExecQuery();
            // The subject has no row yet: it is created with 1, which differs from the 0 that
            // GenelNumaraOku gives for a missing row.
            if (upd.RowsAffected() == 0) {
                fb::Statement ins(&db, &tr);
                ins.SetSQL(QStringLiteral("INSERT INTO GNL_NUMARALAR (ALAN_NO, DEGERI) VALUES (:ALAN, 1)"));
                ins.ParamByName(QStringLiteral("ALAN"))->SetAsInteger(alanNo);
                ins.ExecQuery();
            }
            tr.Commit();
            return;
        } catch (const fb::FbError& e) {
            if (tr.InTransaction()) tr.Rollback();
            const bool cakisma = e.HasCode(fb::gds::UpdateConflict) || e.HasCode(fb::gds::Deadlock) ||
                                 e.HasCode(fb::gds::LockConflict);
            // Errors other than a conflict are raised at once; conflicts are retried 50 times and
            // the 51st is raised.
            if (!cakisma || deneme >= 50) throw;
            QThread::msleep(5);
        }
    }
}

int GenelNumaraOku(fb::Database& db, int alanNo) {
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement st(&db, &tr);
    // The update raises all rows of a subject, while this reads the one with the lowest ID, so the
    // answer does not depend on storage order.
    st.SetSQL(QStringLiteral("SELECT FIRST 1 DEGERI FROM GNL_NUMARALAR WHERE ALAN_NO = :ALAN ORDER BY ID"));
    st.ParamByName(QStringLiteral("ALAN"))->SetAsInteger(alanNo);
    st.ExecQuery();
    const int n = st.Eof() || st.Fields(0)->IsNull() ? 0 : st.Fields(0)->AsInteger();
    st.Close();
    tr.Commit();
    return n;
}

// sonDeger is the caller's memory of the last value seen. With 4 remembered and 7 stored, the call
// returns true and remembers 7; the next returns false. Several increments between two calls count
// as one change.
bool GenelNumaraDegistiMi(fb::Database& db, int alanNo, int& sonDeger) {
    const int n = GenelNumaraOku(db, alanNo);
    if (n == sonDeger) return false;
    sonDeger = n;
    return true;
}

QString UlkeAdiBul(const KodListeleri::TKodListeleri& listeler, int ulkeKodu) {
    QString ad;
    if (listeler.luUlkeKodlari.AdBul(Variant(ulkeKodu), ad)) return ad;
    return QStringLiteral("TÜRKİYE");
}

Currency ZincirIskontoTutari(Currency tutar, Currency oran1, Currency oran2, Currency oran3, Currency oran4) {
    // Each rate applies to what the earlier ones left: 100.00 with 10 and 5 gives 10.00, then 5%
    // of 90.00 = 4.50, in total 14.50 and not 15.00. The raw product is taken in 128 bits because
    // two four-place amounts multiplied can exceed 64.
    Currency kalan = tutar, toplam;
    for (Currency oran : {oran1, oran2, oran3, oran4}) {
        if (oran.raw() == 0) continue;
        // kalan × oran / 100, both with four places: raw product / (100 × 10000).
        const Currency iskonto =
            IkiHaneYuvarla(__int128(kalan.raw()) * oran.raw(), __int128(100) * Currency::Scale);
        kalan -= iskonto;
        toplam += iskonto;
    }
    return toplam;
}

bool KodKullaniliyorMu(fb::Database& db, const QString& kod, const QString& tablo, const QString& sutun) {
    if (kod.size() >= 15) return false;
    // Identifiers cannot travel as parameters and are put into the SQL text, so they are checked
    // before the text is built.
    if (!fb::IsPlainName(tablo) || !fb::IsPlainName(sutun))
        throw Exception(QStringLiteral("Geçersiz tablo ya da alan adı: %1.%2").arg(tablo, sutun));
    // The backslash is doubled first; done later, it would also double the ones added before % and
    // _. "10_A" becomes "10\_A %", which matches "10_A 01" but neither "10XA 01" nor "10_A"
    // itself.
    QString desen = kod;
    desen.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement st(&db, &tr);
    try {
        st.SetSQL(QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %1 LIKE :HesapKodu ESCAPE '\\'")
                      .arg(sutun, tablo));
        st.ParamByName(QStringLiteral("HesapKodu"))->SetAsString(desen + QStringLiteral(" %"));
        st.ExecQuery();
        const bool var = !st.Eof();
        st.Close();
        tr.Commit();
        return var;
    } catch (const fb::FbError& e) {
        if (tr.InTransaction()) tr.Rollback();
        if (e.SqlCode() == -303 || e.message().contains(QStringLiteral("-303."))) return true;
        throw;
    }
}

} // namespace OrtakIslemler
