/*
 * Splits and compares blank-separated account codes and adds missing accounts to HESAPPLANI. One
 * template decides whether a code and its parents have to be added, and two routes feed it. The
 * free functions look up and insert on the main database, with each insert committed by itself;
 * THesapPlani works in its caller's transaction and remembers the codes it has asked for or added.
 * Both cut a code to the column width before it reaches the database.
 */
#include "modules/ledger/HesapKodlari.h"

#include "core/db/KitaplikSorgu.h"
#include "modules/documents/BelgeYazici.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>

namespace HesapKodlari {

namespace {
// Firebird reports a duplicate in a plain unique index under this code and one in a unique
// constraint under UniqueKeyViolation, so Ekle tests for both.
constexpr long TekrarlananDeger = 335544349; // duplicate value in a unique index

// The check both charts make, Var asking whether a code exists and Ekle adding one.
template <class V, class E>
bool KoduKontrolEt(const QString& Kod, const QString& Adi, bool UstHesaplariOlustur,
                   const QString& UstHesapAdi, V Var, E Ekle) {
    if (Kod.trimmed().isEmpty()) return false;
    const QString ad = Adi.trimmed().isEmpty() ? TanimsizHesapAdi() : Adi;
    const QString ustAd = UstHesapAdi.trimmed().isEmpty() ? TanimsizHesapAdi() : UstHesapAdi;
    if (Var(Kod)) return false;
    if (UstHesaplariOlustur) {
        bool ilk = true;
        // For "120 01 005" the walk tries "120 01" with ustAd, then "120" with TanimsizHesapAdi().
        // The first parent found ends it, and the levels above that one are not looked up.
        for (QString ust = UstHesapKodu(Kod); !ust.isEmpty(); ust = UstHesapKodu(ust)) {
            if (Var(ust)) break;
            if (!Ekle(ust, ilk ? ustAd : TanimsizHesapAdi())) break;
            ilk = false;
        }
    }
    // Runs even when the walk above broke off, so the result speaks for Kod alone and not for its
    // parents.
    return Ekle(Kod, ad);
}
} // namespace

QString TanimsizHesapAdi() {
    return QStringLiteral("TANIMSIZ HESAP !");
}

QString UstHesapKodu(const QString& Kod) {
    QStringList p = Kod.split(u' ', Qt::SkipEmptyParts);
    if (p.size() < 2) return QString();
    p.removeLast();
    return p.join(u' ');
}

bool AltHesapMi(const QString& Kod, const QString& UstKod) {
    // The size test asks for at least one character after the blank: "100 01" is under "100",
    // while "100 " is not. "1000" fails on the prefix "100 ".
    return !UstKod.isEmpty() && Kod.size() > UstKod.size() + 1 && Kod.startsWith(AltHesapOneki(UstKod));
}

bool HesapKoduOnce(const QString& A, const QString& B) {
    return QString::compare(A, B, Qt::CaseSensitive) < 0;
}

QString AltHesapOneki(const QString& Kod) {
    return Kod + u' ';
}

QString HesapVeAltHesaplariKosulu(const QString& Alan, const QString& Param) {
    return QStringLiteral("(%1 = :%2 OR %1 STARTING WITH :%2_ALT)").arg(Alan, Param);
}

bool HesapVarMi(const QString& Kod) {
    auto s = Kitaplik::AnaSorguCalistir(QStringLiteral("SELECT FIRST 1 ID FROM HESAPPLANI WHERE KOD = :KOD"),
                                        {{"KOD", Variant(Kod.left(HesapKoduUzunlugu))}});
    return s->SatirVar();
}

bool HesapPlaninaEkle(const QString& Kod, const QString& Adi) {
    fb::Database& db = Kitaplik::Ic::AnaVeritabaniGerekli();
    try {
        fb::Transaction tr(&db);
        // Waits for another user's insert of the same code to end, then fails on the unique code.
        tr.TRParams = {QStringLiteral("write"), QStringLiteral("read_committed"),
                       QStringLiteral("rec_version"), QStringLiteral("wait"),
                       QStringLiteral("lock_timeout=30")};
        // The parameters have to be set before the start, since they are what the transaction is
        // started with.
        tr.StartTransaction();
        fb::Statement st(&db, &tr);
        st.SetSQL(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES (:KOD, :ADI)"));
        st.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod.left(HesapKoduUzunlugu));
        st.ParamByName(QStringLiteral("ADI"))->SetAsString(Adi.left(HesapAdiUzunlugu));
        st.ExecQuery();
        tr.Commit();
        return true;
    } catch (const fb::FbError&) {
        return false; // the transaction rolls back with its object
    }
}

bool HesapKodlariniKontrolEt(const QString& Kod, const QString& Adi, bool UstHesaplariOlustur,
                             const QString& UstHesapAdi) {
    // HesapPlaninaEkle commits each account, so parents already added stay in the chart when the
    // insert of Kod fails.
    return KoduKontrolEt(Kod, Adi, UstHesaplariOlustur, UstHesapAdi, HesapVarMi, HesapPlaninaEkle);
}

bool THesapPlani::Var(const QString& Kod) {
    const QString kod = Kod.left(HesapKoduUzunlugu);
    // Absent codes are remembered too. Such a false turns true only through Ekle, so the key must
    // be the cut code in both methods.
    auto it = fKodlar.find(kod);
    if (it != fKodlar.end()) return *it;
    // One indexed look-up per code and build, in the build's transaction (kept prepared by the
    // save chain): a whole chart read per save costs more than the few codes a voucher posts to.
    OrtakIslemler::TSorguKapsami q(fDb, &fTr,
                                   QStringLiteral("SELECT FIRST 1 1 FROM HESAPPLANI WHERE KOD = :KOD"));
    q.St().ParamByName(QStringLiteral("KOD"))->SetAsString(kod);
    q.Calistir();
    const bool var = !q.St().Eof();
    q.Bitir();
    ++fOkuma;
    fKodlar.insert(kod, var);
    return var;
}

bool THesapPlani::Ekle(const QString& Kod, const QString& Adi) {
    const QString kod = Kod.left(HesapKoduUzunlugu);
    try {
        fb::Statement st(&fDb, &fTr);
        st.SetSQL(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES (:KOD, :ADI)"));
        st.ParamByName(QStringLiteral("KOD"))->SetAsString(kod);
        st.ParamByName(QStringLiteral("ADI"))->SetAsString(Adi.left(HesapAdiUzunlugu));
        st.ExecQuery();
        fKodlar.insert(kod, true);
        return true;
    } catch (const fb::FbError& e) {
        // Only the failed statement is undone; the build's transaction goes on.
        if (e.HasCode(fb::gds::UniqueKeyViolation) || e.HasCode(TekrarlananDeger)) {
            // The account exists although this call did not insert it: the result is false, but
            // later look-ups get true without a query.
            fKodlar.insert(kod, true);
            return false;
        }
        // A lock error does not tell whether the account exists, so it must not be turned into
        // false like the errors below.
        if (e.HasCode(fb::gds::Deadlock) || e.HasCode(fb::gds::LockConflict) ||
            e.HasCode(fb::gds::LockTimeout) || e.HasCode(fb::gds::UpdateConflict))
            throw;
        return false;
    }
}

bool THesapPlani::KontrolEt(const QString& Kod, const QString& Adi, bool UstHesaplariOlustur,
                            const QString& UstHesapAdi) {
    return KoduKontrolEt(
        Kod, Adi, UstHesaplariOlustur, UstHesapAdi, [this](const QString& K) { return Var(K); },
        [this](const QString& K, const QString& A) { return Ekle(K, A); });
}

} // namespace HesapKodlari
