/*
 * Reads one account's ledger from the journal lines and works out the running balance in memory.
 * Hazirla first runs DevirSorgusu for the balance before the start date and stores it as the first
 * row, then appends the rows of SatirSorgusu in the same read transaction. BakiyeleriHesapla comes
 * last, so the carried row flows into the balances after it. Both queries take their filters from
 * OrtakKosullar and their code parameters from KodParametreleri, which keeps the carried balance
 * and the lines on the same basis. EntegreDurumuYaz stands apart and only writes the integration
 * mark.
 */
#include "modules/ledger/MuavinDefter.h"

#include "core/lib/Donusumler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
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
    // The account and its sub-accounts by the code index; the dates are tested on the rows found,
    // since the date index would read half the table for a start date in the middle. Every row
    // found is tested again: the sub-accounts' prefix first, since an equality under the code's
    // collation costs several times a prefix test and most lines of an upper account are its
    // sub-accounts'; the left-out kinds as a range and one value rather than five values.
    QStringList k{
        QStringLiteral("(MUHFISI.HESAP_KODU STARTING WITH :HESAPALT OR MUHFISI.HESAP_KODU = :HESAPKODU)"),
        QStringLiteral("MUHFISI.ISLEM_TURU NOT BETWEEN 69 AND 72 AND MUHFISI.ISLEM_TURU <> 55")};
    // A line without a voucher header, or with a null mark, counts as not integrated through
    // COALESCE. A type other than these two adds no condition.
    if (s.EntegreTipi == ktEntegreli)
        k << QStringLiteral("COALESCE(MUHFISLISTE.KULLANICI_ONAYI, 'F') = 'T'");
    else if (s.EntegreTipi == ktEntegresiz)
        k << QStringLiteral("COALESCE(MUHFISLISTE.KULLANICI_ONAYI, 'F') = 'F'");
    return k;
}

// A left join, so that lines without a header row stay in the ledger and in the carried balance.
const char* BaslikBirlesimi() {
    return "LEFT JOIN MUHFISLISTE ON MUHFISLISTE.ISLEM_ID = MUHFISI.ISLEM_ID";
}

// The added blank marks where the code ends: for 120 the prefix "120 " finds 120 01 but not 1200.
void KodParametreleri(fb::Statement& St, const QString& Kod) {
    St.ParamByName(QStringLiteral("HESAPKODU"))->SetAsString(Kod);
    St.ParamByName(QStringLiteral("HESAPALT"))->SetAsString(Kod + u' ');
}

} // namespace

// The carried-forward row is one of Satirlar, so its amount is part of this sum, as it is in
// ToplamAlacak.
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

// Equals the Bakiye of the last row once BakiyeleriHesapla has run over the same rows.
Currency TMuavinDefteri::BakiyeToplami() const {
    const Currency b = ToplamBorc() - ToplamAlacak();
    return b < Currency() ? -b : b;
}

QString SatirSorgusu(const TMuavinSecenekleri& s) {
    QStringList k = OrtakKosullar(s);
    // Adding 0 makes the column an expression that no plain index on TARIH can serve, which holds
    // the optimizer to the code index. Both limits include their day. Hazirla binds each date
    // under the same test used here.
    if (Donusumler::TarihDoluMu(s.Tarih1)) k << QStringLiteral("MUHFISI.TARIH + 0 >= :TARIH1");
    if (Donusumler::TarihDoluMu(s.Tarih2)) k << QStringLiteral("MUHFISI.TARIH + 0 <= :TARIH2");
    // Hazirla reads these nine columns by position, so a changed order has to be changed there
    // too. The rows show BELGE_TARIHI but are filtered and sorted by TARIH; ISLEM_ID and ID settle
    // the order within a day, which the running balance depends on.
    return QStringLiteral("SELECT MUHFISI.BELGE_TARIHI, MUHFISI.HESAP_KODU, MUHFISI.ISLEM_TURU, "
                          "MUHFISI.BELGE_NO, MUHFISI.ACIKLAMA, MUHFISI.BORC, MUHFISI.ALACAK, "
                          "MUHFISI.ISLEM_ID, MUHFISLISTE.KULLANICI_ONAYI FROM MUHFISI\n") +
           QLatin1String(BaslikBirlesimi()) + QStringLiteral("\nWHERE ") + k.join(QStringLiteral(" AND ")) +
           QStringLiteral("\nORDER BY MUHFISI.TARIH, MUHFISI.ISLEM_ID, MUHFISI.ID");
}

// Strictly before the start date, whose own lines SatirSorgusu returns, so no line counts twice.
// The text always holds :TARIH1 and is therefore usable only with a start date.
QString DevirSorgusu(const TMuavinSecenekleri& s) {
    QStringList k = OrtakKosullar(s);
    k << QStringLiteral("MUHFISI.TARIH + 0 < :TARIH1");
    return QStringLiteral("SELECT SUM(MUHFISI.BORC) - SUM(MUHFISI.ALACAK) AS BAKIYE FROM MUHFISI\n") +
           QLatin1String(BaslikBirlesimi()) + QStringLiteral("\nWHERE ") + k.join(QStringLiteral(" AND "));
}

void BakiyeleriHesapla(std::vector<TMuavinSatiri>& Satirlar) {
    // The signed balance stays in b; the rows get its size and side. A debit of 100 gives 100 "B",
    // and a credit of 150 after it makes b -50, shown as 50 "A".
    Currency b;
    for (TMuavinSatiri& s : Satirlar) {
        b += s.Borc - s.Alacak;
        s.Bakiye = b < Currency() ? -b : b;
        s.BorcAlacak = b < Currency() ? QStringLiteral("A") : QStringLiteral("B");
    }
}

TMuavinDefteri Hazirla(fb::Database& Db, const TMuavinSecenekleri& Secenekler) {
    TMuavinDefteri d;
    // The trim serves this test only; the queries receive the code as typed.
    if (Secenekler.HesapKodu.trimmed().isEmpty()) return d;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Transaction& tr = okuma.Tr;
    const bool baslangic = Donusumler::TarihDoluMu(Secenekler.Tarih1);
    if (Secenekler.DevirBakiyesi && baslangic) {
        fb::Statement q(&Db, &tr);
        q.SetSQL(DevirSorgusu(Secenekler));
        KodParametreleri(q, Secenekler.HesapKodu);
        q.ParamByName(QStringLiteral("TARIH1"))->SetAsDate(Secenekler.Tarih1);
        q.ExecQuery();
        // A sum over no rows still returns one row, holding null: nothing was posted before the
        // start date.
        if (!q.Eof() && !q.Fields(0)->IsNull()) {
            const Currency bakiye = q.Fields(0)->AsCurrency();
            // A zero balance gets no row. IslemID keeps its default of -1, which together with the
            // number "Devir" is how TMuavinSatiri::Devir recognises the row.
            if (bakiye != Currency()) {
                TMuavinSatiri& s = d.Satirlar.emplace_back();
                s.Tarih = Secenekler.Tarih1;
                s.BelgeNo = QStringLiteral("Devir");
                s.Aciklama = QStringLiteral("Devir Bakiyesi");
                // The amount goes to the side it belongs to, so a balance of -300 becomes a credit
                // of 300 and the running balance starts at 300 "A".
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
    // The columns in the select's order.
    fb::Field* f[9];
    // The field pointers are fetched once and read again after each Next.
    for (int i = 0; i < 9; ++i)
        f[i] = q.Fields(i);
    using namespace AlanOkuma;
    for (; !q.Eof(); q.Next()) {
        TMuavinSatiri& s = d.Satirlar.emplace_back();
        if (!f[0]->IsNull()) s.Tarih = f[0]->AsDateTime();
        s.HesapKodu = Metin(f[1]);
        s.IslemTuru = Tamsayi(f[2]);
        s.BelgeNo = Metin(f[3]);
        s.Aciklama = Metin(f[4]);
        s.Borc = Para(f[5]);
        s.Alacak = Para(f[6]);
        s.IslemID = Tamsayi(f[7]);
        s.KullaniciOnayi = Metin(f[8]);
    }
    q.Close();
    tr.Commit();
    // Needs the complete list, with the carried row in front.
    BakiyeleriHesapla(d.Satirlar);
    return d;
}

void EntegreDurumuYaz(fb::Database& Db, const QString& Deger, int IslemID) {
    // Any value but "E" gives "F" here, while the first two updates write Deger as it was passed.
    const QString onay = Deger == QLatin1String("E") ? QStringLiteral("T") : QStringLiteral("F");
    const struct {
        const char* Sql;
        const QString& Deger;
    } komutlar[] = {
        {"UPDATE ISLEMLER SET ENTEGRE_EDILSIN = :DEGER WHERE ISLEM_ID = :ISLEM_ID", Deger},
        {"UPDATE ISLEMLISTE SET ENTEGRE_EDILSIN = :DEGER WHERE ISLEM_ID = :ISLEM_ID", Deger},
        {"UPDATE MUHFISLISTE SET KULLANICI_ONAYI = :DEGER WHERE ISLEM_ID = :ISLEM_ID", onay},
    };
    // Each update has a transaction of its own, so the ones already confirmed stay written if a
    // later one throws.
    for (const auto& k : komutlar) {
        OrtakIslemler::TSorguKapsami::TYazma yazma(Db, QStringList());
        fb::Statement q(&Db, &yazma.Tr);
        q.SetSQL(QString::fromLatin1(k.Sql));
        q.ParamByName(QStringLiteral("DEGER"))->SetAsString(k.Deger);
        q.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
        q.ExecQuery();
        yazma.Onayla();
    }
}

} // namespace MuavinDefter
