#include "modules/ledger/HesapKodlari.h"

#include "core/db/KitaplikSorgu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>

namespace HesapKodlari {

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
    if (Kod.trimmed().isEmpty()) return false;
    const QString ad = Adi.trimmed().isEmpty() ? TanimsizHesapAdi() : Adi;
    const QString ustAd = UstHesapAdi.trimmed().isEmpty() ? TanimsizHesapAdi() : UstHesapAdi;
    if (HesapVarMi(Kod)) return false;
    if (UstHesaplariOlustur) {
        bool ilk = true;
        for (QString ust = UstHesapKodu(Kod); !ust.isEmpty(); ust = UstHesapKodu(ust)) {
            if (HesapVarMi(ust)) break;
            if (!HesapPlaninaEkle(ust, ilk ? ustAd : TanimsizHesapAdi())) break;
            ilk = false;
        }
    }
    return HesapPlaninaEkle(Kod, ad);
}

} // namespace HesapKodlari
