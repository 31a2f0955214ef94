/*
 * Runs schema statements on the database of a design, either one formatted statement or a change
 * of a column's type. The type change goes through a temporary column in separate commits: add it,
 * copy the values, then drop the old column and rename the new one together. Both ways end in
 * Calistir, which gives its list of statements one transaction and passes each one to
 * SemaSQLKancasi, when that is set, before running it.
 */
#include "core/schema/AlanTipiDegistir.h"
#include "core/lib/KitaplikEkranArayuzu.h"

#include "core/schema/SemaDDL.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Identifiers.h"
#include "platform/firebird/Transaction.h"

#include <QtDebug>

namespace VeriTasarimi {

namespace {

fb::Database* TasarimVeritabani(TVeriTAsarimi* Tasarim) {
    TVeriTAsarimi* t = Tasarim ? Tasarim : VarsayilanVeriTasarimi;
    if (!t || !t->Tablolar().Veritabani())
        throw EVeriTasarimiHatasi(
            QStringLiteral("Varsayılan veri tasarımının bir veritabanı bağlantısı yok."));
    return t->Tablolar().Veritabani();
}

// The statements stand or fall together, as Commit is reached only after the last one went
// through. A caller that needs a commit between two steps calls this twice.
void Calistir(fb::Database* Db, const QStringList& Komutlar) {
    fb::Transaction tr(Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    for (const QString& k : Komutlar) {
        if (SemaSQLKancasi) SemaSQLKancasi(k);
        Db->ExecuteImmediate(k, &tr);
    }
    tr.Commit();
}

} // namespace

// The format "%s = %d%%" with ORAN and 18 gives "ORAN = 18%". A percent sign before another
// character, or at the very end, stays as it is, so only one standing before s, d or % has to be
// doubled.
QString SQLFormatla(const QString& Format, const QList<Variant>& Argumanlar) {
    QString r;
    int sira = 0;
    for (qsizetype i = 0; i < Format.size(); ++i) {
        const QChar c = Format[i];
        if (c != u'%' || i + 1 >= Format.size()) {
            r += c;
            continue;
        }
        const QChar k = Format[i + 1];
        if (k == u'%') {
            r += u'%';
            ++i;
            continue;
        }
        if (k != u's' && k != u'd') {
            r += c;
            continue;
        }
        if (sira >= Argumanlar.size())
            throw EVeriTasarimiHatasi(QStringLiteral("SQL biçiminde argümandan çok yer var: %1").arg(Format));
        const Variant& a = Argumanlar[sira++];
        r += k == u's' ? a.toString() : QString::number(a.toInt64());
        ++i;
    }
    if (sira < Argumanlar.size() && !Argumanlar.isEmpty())
        throw EVeriTasarimiHatasi(QStringLiteral("SQL biçiminde argümandan az yer var: %1").arg(Format));
    return r;
}

void FormatliSQLCalistir(const QString& Format, const QList<Variant>& Argumanlar, bool Sessiz) {
    try {
        // Without arguments the text runs unformatted, so its percent signs stay as written.
        const QString sql = Argumanlar.isEmpty() ? Format : SQLFormatla(Format, Argumanlar);
        Calistir(TasarimVeritabani(nullptr), {sql});
    } catch (const std::exception&) {
        if (!Sessiz) throw;
    }
}

void AlanVeriTipiDegistir(const QString& TabloAdi, const QString& AlanAdi, TFirebirdFieldType EskiTip,
                          TFirebirdFieldType YeniTip, int Size, int Precision, bool CharBooleanTipi,
                          TVeriTAsarimi* Tasarim) {
    TVeriTAsarimi* t = Tasarim ? Tasarim : VarsayilanVeriTasarimi;
    // The names become part of the statement text, so they are checked before the SQL is built
    // from them.
    if (!fb::IsPlainName(TabloAdi) || !fb::IsPlainName(AlanAdi))
        throw EVeriTasarimiHatasi(
            QStringLiteral("\"%1.%2\" geçerli bir tablo ya da alan adı değil.").arg(TabloAdi, AlanAdi));
    if (!t || !t->AlanBul(TabloAdi, AlanAdi))
        throw EVeriTasarimiHatasi(
            QStringLiteral("\"%1\" Tablosundaki \"%2\" isimli alan veri tasarımında yok.")
                .arg(TabloAdi, AlanAdi));
    fb::Database* db = TasarimVeritabani(t);

    const TTipDegisimiSQL sql =
        TipDegisimiSQL(TabloAdi, AlanAdi, EskiTip, YeniTip, Size, Precision, CharBooleanTipi);
    // The SQL is built before this test because the message needs the name of the new type. The
    // refusal returns without an exception.
    if (!DonusturulebilirMi(EskiTip, YeniTip, CharBooleanTipi) || sql.YeniTip.isEmpty()) {
        const QString metin =
            QStringLiteral("\"%1\" Tablosundaki \"%2\" isimli alan \"%3\" veri tipine dönüştürülemez.")
                .arg(TabloAdi, AlanAdi, sql.YeniTip);
        if (Kitaplik::EkranArayuzuKurulu())
            Kitaplik::EkranArayuzu().MesajPenceresi(Variant(metin), QStringLiteral("Dikkkat"),
                                                    Kitaplik::mrDikkat1, {Kitaplik::dgTamam},
                                                    Kitaplik::dgTamam, nullptr);
        else
            qWarning().noquote() << metin;
        return;
    }

    TFirebirdDatabaseDesigner& d = t->Tablolar();
    auto alanVar = [&](const QString& Alan) {
        return d.SorguAc({QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS"),
                          QStringLiteral("WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?")},
                         {SakliAd(TabloAdi), SakliAd(Alan)})
                   ->RecordCount() > 0;
    };
    if (!alanVar(AlanAdi))
        throw EVeriTasarimiHatasi(
            QStringLiteral("\"%1\" Tablosunda \"%2\" isimli alan veritabanında yok.").arg(TabloAdi, AlanAdi));
    // A temporary column left by an interrupted change holds nothing the old column lacks.
    if (alanVar(sql.GeciciAlan)) Calistir(db, {sql.GeciciyiSil});

    // Firebird lets data statements use a new column only after the commit that adds it, so the
    // copy can't share this transaction.
    Calistir(db, {sql.GeciciEkle});
    try {
        Calistir(db, {sql.Kopyala});
        // The swap is one transaction: the old column or the new one, never neither.
        Calistir(db, {sql.EskiyiSil, sql.GeciciyiAdlandir});
    } catch (...) {
        try {
            // The temporary column goes only while the old one still exists, since otherwise it
            // could hold the only copy of the values. An error in this cleanup is dropped so that
            // the rethrow below reports the first one.
            if (alanVar(sql.GeciciAlan) && alanVar(AlanAdi)) Calistir(db, {sql.GeciciyiSil});
        } catch (...) {
        }
        throw;
    }
}

} // namespace VeriTasarimi
