#include "modules/ledger/MuavinDefter.h"

#include "core/lib/Donusumler.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>

namespace MuavinDefter {

namespace {

// The conditions both queries share: the opening kinds are left out, the account is the code or
// one of its sub-accounts, and the integration choice.
QStringList OrtakKosullar(const TMuavinSecenekleri& s) {
    QStringList k{QStringLiteral("MUHFISI.ISLEM_TURU NOT IN (55, 69, 70, 71, 72)"),
                  QStringLiteral("(MUHFISI.HESAP_KODU = :HESAPKODU OR MUHFISI.HESAP_KODU STARTING WITH "
                                 ":HESAPALT)")};
    if (s.EntegreTipi == ktEntegreli)
        k << QStringLiteral("COALESCE(MUHFISLISTE.KULLANICI_ONAYI, 'F') = 'T'");
    else if (s.EntegreTipi == ktEntegresiz)
        k << QStringLiteral("COALESCE(MUHFISLISTE.KULLANICI_ONAYI, 'F') = 'F'");
    return k;
}

const char* BaslikBirlesimi() {
    return "LEFT JOIN MUHFISLISTE ON MUHFISLISTE.ISLEM_ID = MUHFISI.ISLEM_ID";
}

void KodParametreleri(fb::Statement& St, const QString& Kod) {
    St.ParamByName(QStringLiteral("HESAPKODU"))->SetAsString(Kod);
    St.ParamByName(QStringLiteral("HESAPALT"))->SetAsString(Kod + u' ');
}

QString Metin(fb::Statement& St, const char* Ad) {
    fb::Field* f = St.FieldByName(QString::fromLatin1(Ad));
    return f && !f->IsNull() ? f->AsString() : QString();
}

Currency Para(fb::Statement& St, const char* Ad) {
    fb::Field* f = St.FieldByName(QString::fromLatin1(Ad));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

} // namespace

Currency TMuavinDefteri::ToplamBorc() const {
    Currency t;
    for (const TMuavinSatiri& s : Satirlar)
        t += s.Borc;
    return t;
}

Currency TMuavinDefteri::ToplamAlacak() const {
    Currency t;
    for (const TMuavinSatiri& s : Satirlar)
        t += s.Alacak;
    return t;
}

Currency TMuavinDefteri::BakiyeToplami() const {
    const Currency b = ToplamBorc() - ToplamAlacak();
    return b < Currency() ? -b : b;
}

QString SatirSorgusu(const TMuavinSecenekleri& s) {
    QStringList k = OrtakKosullar(s);
    if (Donusumler::TarihDoluMu(s.Tarih1)) k << QStringLiteral("MUHFISI.TARIH >= :TARIH1");
    if (Donusumler::TarihDoluMu(s.Tarih2)) k << QStringLiteral("MUHFISI.TARIH <= :TARIH2");
    return QStringLiteral("SELECT MUHFISI.BELGE_TARIHI, MUHFISI.HESAP_KODU, MUHFISI.ISLEM_TURU, "
                          "MUHFISI.BELGE_NO, MUHFISI.ACIKLAMA, MUHFISI.BORC, MUHFISI.ALACAK, "
                          "MUHFISI.ISLEM_ID, MUHFISLISTE.KULLANICI_ONAYI FROM MUHFISI\n") +
           QLatin1String(BaslikBirlesimi()) + QStringLiteral("\nWHERE ") + k.join(QStringLiteral(" AND ")) +
           QStringLiteral("\nORDER BY MUHFISI.TARIH, MUHFISI.ISLEM_ID, MUHFISI.ID");
}

QString DevirSorgusu(const TMuavinSecenekleri& s) {
    QStringList k = OrtakKosullar(s);
    k << QStringLiteral("MUHFISI.TARIH < :TARIH1");
    return QStringLiteral("SELECT SUM(MUHFISI.BORC) - SUM(MUHFISI.ALACAK) AS BAKIYE FROM MUHFISI\n") +
           QLatin1String(BaslikBirlesimi()) + QStringLiteral("\nWHERE ") + k.join(QStringLiteral(" AND "));
}

void BakiyeleriHesapla(std::vector<TMuavinSatiri>& Satirlar) {
    Currency b;
    for (TMuavinSatiri& s : Satirlar) {
        b += s.Borc - s.Alacak;
        s.Bakiye = b < Currency() ? -b : b;
        s.BorcAlacak = b < Currency() ? QStringLiteral("A") : QStringLiteral("B");
    }
}

TMuavinDefteri Hazirla(fb::Database& Db, const TMuavinSecenekleri& Secenekler) {
    TMuavinDefteri d;
    if (Secenekler.HesapKodu.trimmed().isEmpty()) return d;
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    const bool baslangic = Donusumler::TarihDoluMu(Secenekler.Tarih1);
    if (Secenekler.DevirBakiyesi && baslangic) {
        fb::Statement q(&Db, &tr);
        q.SetSQL(DevirSorgusu(Secenekler));
        KodParametreleri(q, Secenekler.HesapKodu);
        q.ParamByName(QStringLiteral("TARIH1"))->SetAsDate(Secenekler.Tarih1);
        q.ExecQuery();
        if (!q.Eof() && !q.Fields(0)->IsNull()) {
            const Currency bakiye = q.Fields(0)->AsCurrency();
            if (bakiye != Currency()) {
                TMuavinSatiri& s = d.Satirlar.emplace_back();
                s.Tarih = Secenekler.Tarih1;
                s.BelgeNo = QStringLiteral("Devir");
                s.Aciklama = QStringLiteral("Devir Bakiyesi");
                if (bakiye > Currency())
                    s.Borc = bakiye;
                else
                    s.Alacak = -bakiye;
            }
        }
        q.Close();
    }
    fb::Statement q(&Db, &tr);
    q.SetSQL(SatirSorgusu(Secenekler));
    KodParametreleri(q, Secenekler.HesapKodu);
    if (baslangic) q.ParamByName(QStringLiteral("TARIH1"))->SetAsDate(Secenekler.Tarih1);
    if (Donusumler::TarihDoluMu(Secenekler.Tarih2))
        q.ParamByName(QStringLiteral("TARIH2"))->SetAsDate(Secenekler.Tarih2);
    q.ExecQuery();
    fb::Field* tarih = q.FieldByName(QStringLiteral("BELGE_TARIHI"));
    fb::Field* tur = q.FieldByName(QStringLiteral("ISLEM_TURU"));
    fb::Field* id = q.FieldByName(QStringLiteral("ISLEM_ID"));
    for (; !q.Eof(); q.Next()) {
        TMuavinSatiri& s = d.Satirlar.emplace_back();
        if (!tarih->IsNull()) s.Tarih = tarih->AsDateTime();
        s.HesapKodu = Metin(q, "HESAP_KODU");
        s.IslemTuru = tur->IsNull() ? 0 : tur->AsInteger();
        s.BelgeNo = Metin(q, "BELGE_NO");
        s.Aciklama = Metin(q, "ACIKLAMA");
        s.KullaniciOnayi = Metin(q, "KULLANICI_ONAYI");
        s.Borc = Para(q, "BORC");
        s.Alacak = Para(q, "ALACAK");
        s.IslemID = id->IsNull() ? 0 : id->AsInteger();
    }
    q.Close();
    tr.Commit();
    BakiyeleriHesapla(d.Satirlar);
    return d;
}

void EntegreDurumuYaz(fb::Database& Db, const QString& Deger, int IslemID) {
    const QString onay = Deger == QLatin1String("E") ? QStringLiteral("T") : QStringLiteral("F");
    const struct {
        const char* Sql;
        const QString& Deger;
    } komutlar[] = {
        {"UPDATE ISLEMLER SET ENTEGRE_EDILSIN = :DEGER WHERE ISLEM_ID = :ISLEM_ID", Deger},
        {"UPDATE ISLEMLISTE SET ENTEGRE_EDILSIN = :DEGER WHERE ISLEM_ID = :ISLEM_ID", Deger},
        {"UPDATE MUHFISLISTE SET KULLANICI_ONAYI = :DEGER WHERE ISLEM_ID = :ISLEM_ID", onay},
    };
    for (const auto& k : komutlar) {
        fb::Transaction tr(&Db);
        tr.StartTransaction();
        try {
            fb::Statement q(&Db, &tr);
            q.SetSQL(QString::fromLatin1(k.Sql));
            q.ParamByName(QStringLiteral("DEGER"))->SetAsString(k.Deger);
            q.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
            q.ExecQuery();
            tr.Commit();
        } catch (...) {
            if (tr.InTransaction()) tr.Rollback();
            throw;
        }
    }
}

} // namespace MuavinDefter
