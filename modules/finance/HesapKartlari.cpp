/*
 * Builds the SQL for any card table from the names in a TKartTanimi; values and codes travel as
 * parameters. Kaydet and Sil hand their work to Islemde as a lambda, which gets an open
 * transaction and rolls it back itself when it refuses; Islemde commits whatever is still open.
 * Both lock the card's row first, then check, then write, so the order of the steps carries the
 * guarantee. KodVar and Kullaniliyor put the same checks to a read transaction and change nothing.
 */
#include "modules/finance/HesapKartlari.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/KayitIslemi.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>

namespace HesapKartlari {

namespace {

using OrtakIslemler::KodluSatirVar;

// Counts any row with the code, the card's own included. Kaydet therefore asks only for a new
// card, or for a new code that differs from the stored one.
bool KodAlinmis(fb::Database& Db, fb::Transaction& Tr, const TKartTanimi& T, const QString& Kod) {
    return KodluSatirVar(Db, Tr,
                         QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 = :KOD")
                             .arg(QLatin1String(T.Tablo), QLatin1String(T.KodSutunu)),
                         Kod);
}

// Asks only the columns marked Engeller and stops at the first hit; a code named just by the other
// columns counts as unused.
bool KullanimVar(fb::Database& Db, fb::Transaction& Tr, const TKartTanimi& T, const QString& Kod) {
    for (const TKodKullanimi& k : T.Kullananlar)
        if (k.Engeller && KodluSatirVar(Db, Tr,
                                        QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 = :KOD")
                                            .arg(QLatin1String(k.Tablo), QLatin1String(k.Sutun)),
                                        Kod))
            return true;
    return false;
}

// A card's save or removal sees one snapshot throughout, waiting up to 30 seconds for rows another
// save holds.
QStringList YazmaAyari() {
    return OrtakIslemler::AnlikKayitParametreleri(30000);
}

// The work in a transaction of its own with the parameters given; what the work did not roll back
// itself is committed.
template <class F> auto Islemde(fb::Database& Db, const QStringList& Ayar, F Is) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, Ayar);
    auto r = Is(yazma.Tr);
    // A lambda that refused has already rolled back, so no transaction is open and the commit is
    // skipped; its result code is returned all the same.
    if (yazma.Tr.InTransaction()) yazma.Onayla();
    return r;
}

} // namespace

TKartKayitSonucu Kaydet(fb::Database& Db, const TKartTanimi& T, int& ID,
                        const QMap<QString, Variant>& Degerler, const QString& YeniKod) {
    const QString kodSutunu = QLatin1String(T.KodSutunu);
    const QString tablo = QLatin1String(T.Tablo);
    return Islemde(Db, YazmaAyari(), [&](fb::Transaction& tr) {
        QString eskiKod;
        bool var = false;
        // Every id from 0 up is looked up. When the row is gone, var stays false and the card
        // takes the path of a new one from here on.
        if (ID >= 0) {
            fb::Statement q(&Db, &tr);
            q.SetSQL(QStringLiteral("SELECT %1 FROM %2 WHERE ID = :ID WITH LOCK").arg(kodSutunu, tablo));
            q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
            q.ExecQuery();
            var = !q.Eof();
            if (var) eskiKod = AlanOkuma::KirpikMetin(q.Fields(0));
            q.Close();
        }
        // For a stored row the code comes from the table, so a different code in Degerler has no
        // effect; a rename goes through YeniKod alone.
        QString kod = var ? eskiKod : Degerler.value(kodSutunu).toString().trimmed();
        if (kod.isEmpty()) {
            tr.Rollback();
            return kkKodBos;
        }
        // Also reached when the row of the id was deleted: if another card has taken the code
        // since, the save is refused instead of adding a second row with it.
        if (!var && KodAlinmis(Db, tr, T, kod)) {
            tr.Rollback();
            return kkKodVar;
        }
        const QString yeni = YeniKod.trimmed();
        // With "K1" stored, YeniKod " K2 " is trimmed and renames the card, while " K1 " or blanks
        // change nothing. For a new row YeniKod is ignored.
        const bool kodDegisiyor = var && !yeni.isEmpty() && yeni != eskiKod;
        if (kodDegisiyor && KodAlinmis(Db, tr, T, yeni)) {
            tr.Rollback();
            return kkYeniKodVar;
        }

        // A column missing from Degerler is left out of the SQL, so an update keeps its stored
        // value. The code column is skipped because its value is decided above, not taken from
        // Degerler.
        QStringList sutunlar, atamalar;
        for (const char* s : T.Sutunlar) {
            const QString sutun = QLatin1String(s);
            if (sutun == kodSutunu || !Degerler.contains(sutun)) continue;
            sutunlar << sutun;
            atamalar << sutun + QStringLiteral(" = :") + sutun;
        }
        fb::Statement st(&Db, &tr);
        if (var) {
            // The code is assigned even when it does not change, which also keeps the SET list
            // from being empty when Degerler holds none of the card's columns.
            atamalar << kodSutunu + QStringLiteral(" = :") + kodSutunu;
            st.SetSQL(QStringLiteral("UPDATE %1 SET %2 WHERE ID = :ID RETURNING ID")
                          .arg(tablo, atamalar.join(QStringLiteral(", "))));
            st.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
        } else {
            sutunlar << kodSutunu;
            QStringList parametreler;
            for (const QString& s : sutunlar)
                parametreler << u':' + s;
            st.SetSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING ID")
                          .arg(tablo, sutunlar.join(QStringLiteral(", ")),
                               parametreler.join(QStringLiteral(", "))));
        }
        // The condition must stay the same as in the loop that built the SQL, since each name
        // bound here needs its placeholder there.
        for (const char* s : T.Sutunlar) {
            const QString sutun = QLatin1String(s);
            if (sutun == kodSutunu || !Degerler.contains(sutun)) continue;
            st.ParamByName(sutun)->SetAsVariant(Degerler.value(sutun));
        }
        st.ParamByName(kodSutunu)->SetAsString(kodDegisiyor ? yeni : kod);
        st.ExecQuery();
        // The id comes from RETURNING in both branches, so a card that had to be added again gives
        // the caller its new id.
        ID = st.Fields(0)->AsInteger();
        st.Close();
        if (kodDegisiyor) {
            // All users follow the rename, whether marked Engeller or not; otherwise a row that
            // does not block deletion would go on naming a code that no longer exists.
            for (const TKodKullanimi& k : T.Kullananlar) {
                fb::Statement u(&Db, &tr);
                u.SetSQL(QStringLiteral("UPDATE %1 SET %2 = :YENI WHERE %2 = :ESKI")
                             .arg(QLatin1String(k.Tablo), QLatin1String(k.Sutun)));
                u.ParamByName(QStringLiteral("YENI"))->SetAsString(yeni);
                u.ParamByName(QStringLiteral("ESKI"))->SetAsString(eskiKod);
                u.ExecQuery();
                u.Close();
            }
        }
        return kkKaydedildi;
    });
}

// Kod is matched as passed, without the trimming that KodVar does.
TKartSilmeSonucu Sil(fb::Database& Db, const TKartTanimi& T, const QString& Kod) {
    const QString tablo = QLatin1String(T.Tablo), kodSutunu = QLatin1String(T.KodSutunu);
    return Islemde(Db, YazmaAyari(), [&](fb::Transaction& tr) {
        {
            fb::Statement q(&Db, &tr);
            q.SetSQL(QStringLiteral("SELECT ID FROM %1 WHERE %2 = :KOD WITH LOCK").arg(tablo, kodSutunu));
            q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
            q.ExecQuery();
            const bool var = !q.Eof();
            // Firebird locks a row as it is fetched, so the result is read to its end to lock
            // every row with the code, not just the first.
            while (!q.Eof())
                q.Next();
            q.Close();
            if (!var) {
                tr.Rollback();
                return ksBulunamadi;
            }
        }
        if (KullanimVar(Db, tr, T, Kod)) {
            tr.Rollback();
            return ksKullaniliyor;
        }
        fb::Statement sil(&Db, &tr);
        sil.SetSQL(QStringLiteral("DELETE FROM %1 WHERE %2 = :KOD").arg(tablo, kodSutunu));
        sil.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
        sil.ExecQuery();
        sil.Close();
        return ksSilindi;
    });
}

bool KodVar(fb::Database& Db, const TKartTanimi& T, const QString& Kod) {
    return Islemde(Db, fb::Transaction::ReadParams(),
                   [&](fb::Transaction& tr) { return KodAlinmis(Db, tr, T, Kod.trimmed()); });
}

// The answer holds only for the moment of the call; Sil repeats the check within its own
// transaction.
bool Kullaniliyor(fb::Database& Db, const TKartTanimi& T, const QString& Kod) {
    return Islemde(Db, fb::Transaction::ReadParams(),
                   [&](fb::Transaction& tr) { return KullanimVar(Db, tr, T, Kod); });
}

} // namespace HesapKartlari
