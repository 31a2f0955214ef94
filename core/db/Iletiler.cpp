/*
 * Stores and reads messages between users as rows of ILETILER, one row per recipient. The two
 * sending functions share SatirEkle for the insert and Duyur for the announcement, both run inside
 * the sender's transaction, which is committed last. Kutu, IletiOku and KonuGecmisi select one
 * common column list and turn rows into TIleti through IletiAl, so the list and that function must
 * change together. No state is kept between calls; whatever touches the database opens its own
 * transaction. DURUM ties the parts together: sending writes 1, the unread count looks for 1, and
 * marking as read writes 0.
 */
#include "core/db/Iletiler.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"

#include <QDateTime>

namespace Iletiler {

namespace {

// Inserts one unread row (DURUM 1) and returns the ID that the database gave it, taken from the
// RETURNING clause. It neither commits nor announces; the caller does both, so several rows can
// succeed or fail together.
int SatirEkle(fb::Database& Db, fb::Transaction& Tr, int OrjinalID, const TKullanici& Gonderen,
              const TKullanici& Alici, const QString& Konu, const QString& Mesaj) {
    fb::Statement s(&Db, &Tr);
    s.SetSQL(QStringLiteral(
        "INSERT INTO ILETILER (ZAMAN, ORJINAL_ILETI_ID, ALICI_KODU, ALICI_ADI_SOYADI, KONU, MESAJ,"
        " DURUM, GONDERICI_KODU, GONDERICI_ADI_SOYADI) VALUES (:ZAMAN, :ORJ, :AKOD, :AAD, :KONU,"
        " :MESAJ, 1, :GKOD, :GAD) RETURNING ID"));
    s.ParamByName(QStringLiteral("ZAMAN"))
        ->SetAsDateTime(TDateTime::fromQDateTime(QDateTime::currentDateTime()));
    // An OrjinalID of 0 means a new thread: its id is the row's own ID, which is unknown until the
    // insert has run, so the column starts as null and YeniIletiGonder fills it in afterwards.
    if (OrjinalID > 0)
        s.ParamByName(QStringLiteral("ORJ"))->SetAsInteger(OrjinalID);
    else
        s.ParamByName(QStringLiteral("ORJ"))->Clear();
    s.ParamByName(QStringLiteral("AKOD"))->SetAsString(Alici.Kod);
    s.ParamByName(QStringLiteral("AAD"))->SetAsString(Alici.AdiSoyadi);
    s.ParamByName(QStringLiteral("KONU"))->SetAsString(Konu);
    s.ParamByName(QStringLiteral("MESAJ"))->SetAsString(Mesaj);
    s.ParamByName(QStringLiteral("GKOD"))->SetAsString(Gonderen.Kod.left(20));
    s.ParamByName(QStringLiteral("GAD"))->SetAsString(Gonderen.AdiSoyadi.left(50));
    s.ExecQuery();
    return s.Fields(0)->AsInteger();
}

// Runs in the transaction that wrote the rows. Firebird delivers posted events only on commit, so
// a listener that reacts to one can already read the new messages, and a rollback announces
// nothing.
void Duyur(fb::Database& Db, fb::Transaction& Tr) {
    fb::Statement s(&Db, &Tr);
    s.SetSQL(QStringLiteral("EXECUTE PROCEDURE PRC_ILETILER_YENI_EVENT"));
    s.ExecQuery();
}

} // namespace

int YeniIletiGonder(fb::Database& Db, const TKullanici& Gonderen, const TKullanici& Alici,
                    const QString& Konu, const QString& Mesaj) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    const int id = SatirEkle(Db, tr, 0, Gonderen, Alici, Konu, Mesaj);
    fb::Statement s(&Db, &tr);
    // Makes the first message a member of its own thread. Without this, KonuGecmisi and the
    // recipient search in YanitGonder, which both select by ORJINAL_ILETI_ID, would not find it. A
    // row that gets ID 57 ends with ORJINAL_ILETI_ID 57.
    s.SetSQL(QStringLiteral("UPDATE ILETILER SET ORJINAL_ILETI_ID = ID WHERE ID = :ID"));
    s.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
    s.ExecQuery();
    Duyur(Db, tr);
    tr.Commit();
    return id;
}

int YanitGonder(fb::Database& Db, int OrjinalIletiID, const TKullanici& Gonderen, const QString& Konu,
                const QString& Mesaj, const TKullanici* Davetli) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    QList<TKullanici> alicilar;
    // Adds a user once, compared by code alone, so the name found first is kept. Empty codes and
    // the sender are dropped. For example, when B replies to a thread with the rows A to B and B
    // to A, the first row yields A, the second adds nobody, and one message is written.
    auto ekle = [&](const TKullanici& k) {
        if (k.Kod.isEmpty() || k.Kod == Gonderen.Kod) return;
        for (const TKullanici& a : alicilar)
            if (a.Kod == k.Kod) return;
        alicilar << k;
    };
    {
        // The recipients are gathered completely, and this statement is gone, before the first
        // insert. The new rows carry the same thread id and would otherwise match the query being
        // read.
        fb::Statement s(&Db, &tr);
        s.SetSQL(QStringLiteral("SELECT ALICI_KODU, ALICI_ADI_SOYADI, GONDERICI_KODU, GONDERICI_ADI_SOYADI"
                                " FROM ILETILER WHERE ORJINAL_ILETI_ID = :ORJ ORDER BY ID"));
        s.ParamByName(QStringLiteral("ORJ"))->SetAsInteger(OrjinalIletiID);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            ekle({s.Fields(0)->AsString(), s.Fields(1)->AsString()});
            ekle({s.Fields(2)->AsString(), s.Fields(3)->AsString()});
        }
    }
    // The invited user goes through the same filter: one who is already in the thread gets no
    // second row, and the sender cannot be invited.
    if (Davetli) ekle(*Davetli);
    for (const TKullanici& a : alicilar) {
        // Decided by code, not by how the user entered the list, so an invited user who already
        // took part in the thread also gets the "Davet:" subject. The others get Konu unchanged.
        const bool davet = Davetli && a.Kod == Davetli->Kod;
        SatirEkle(Db, tr, OrjinalIletiID, Gonderen, a, davet ? QStringLiteral("Davet:") + Konu : Konu, Mesaj);
    }
    Duyur(Db, tr);
    tr.Commit(); // any failure above leaves the transaction to roll back: all recipients or none
    return int(alicilar.size());
}

void OkunduIsaretle(fb::Database& Db, int IletiID, const QString& KullaniciKodu) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement s(&Db, &tr);
    // The recipient condition is what limits the change: for another user's message, or an unknown
    // ID, the update matches no row and the call ends without an error.
    s.SetSQL(QStringLiteral("UPDATE ILETILER SET DURUM = 0 WHERE ID = :ID AND ALICI_KODU = :KOD"));
    s.ParamByName(QStringLiteral("ID"))->SetAsInteger(IletiID);
    s.ParamByName(QStringLiteral("KOD"))->SetAsString(KullaniciKodu);
    s.ExecQuery();
    tr.Commit();
}

int OkunmamisSayisi(fb::Database& Db, const QString& KullaniciKodu) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement s(&Db, &tr);
    s.SetSQL(QStringLiteral("SELECT COUNT(*) FROM ILETILER WHERE DURUM = 1 AND ALICI_KODU = :KOD"));
    s.ParamByName(QStringLiteral("KOD"))->SetAsString(KullaniciKodu);
    s.ExecQuery();
    // COUNT(*) yields exactly one row even when nothing matches, so the field can be read without
    // testing for the end.
    return s.Fields(0)->AsInteger();
}

QString GelenKutusuBasligi(int Okunmamis) {
    return Okunmamis == 0 ? QStringLiteral("Gelen Kutusu")
                          : QStringLiteral("%1 (%2)").arg(QStringLiteral("Gelen Kutusu")).arg(Okunmamis);
}

namespace {

// IletiAl reads these columns by position, 0 for ID up to 12 for MESAJ. A column added anywhere
// but at the end shifts the numbers used there.
const char* const kIletiAlanlari =
    "ID, ORJINAL_ILETI_ID, DURUM, BAYRAK, ISLEM_TURU, ISLEM_ID, ZAMAN, GONDERICI_KODU, "
    "GONDERICI_ADI_SOYADI, ALICI_KODU, ALICI_ADI_SOYADI, KONU, MESAJ";

TIleti IletiAl(fb::Statement& s) {
    TIleti i;
    // Reads an integer column, giving Bos for null. The ids fall back to -1, so a missing thread
    // id cannot be taken for a real one, and DURUM falls back to 1, the value of a new message.
    auto tam = [&](int n, int Bos) { return s.Fields(n)->IsNull() ? Bos : s.Fields(n)->AsInteger(); };
    i.ID = tam(0, -1);
    i.OrjinalIletiID = tam(1, -1);
    i.Durum = tam(2, 1);
    i.Bayrak = tam(3, 0);
    // Taken from the nulls themselves, because the two lines below turn null into 0 and a stored 0
    // would then look the same as no value.
    i.IslemVar = !s.Fields(4)->IsNull() || !s.Fields(5)->IsNull();
    i.IslemTuru = tam(4, 0);
    i.IslemID = tam(5, 0);
    if (!s.Fields(6)->IsNull()) i.Zaman = s.Fields(6)->AsDateTime();
    i.Gonderen = {s.Fields(7)->AsString(), s.Fields(8)->AsString()};
    i.Alici = {s.Fields(9)->AsString(), s.Fields(10)->AsString()};
    i.Konu = s.Fields(11)->AsString();
    i.Mesaj = s.Fields(12)->AsString();
    return i;
}

} // namespace

QList<TIleti> Kutu(fb::Database& Db, const QString& KullaniciKodu, bool GelenKutusu, int Gun) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement s(&Db, &tr);
    // Only fixed text is put into the statement; the user code and the date are bound as
    // parameters. For the inbox with Gun 7 the condition becomes "ALICI_KODU = :KOD AND ZAMAN >=
    // :ZAMAN". With Gun 0 or less the date part is left out, so :ZAMAN may be bound only under the
    // same test. ID DESC settles the order of messages with equal times.
    s.SetSQL(QStringLiteral("SELECT %1 FROM ILETILER WHERE %2 = :KOD%3 ORDER BY ZAMAN DESC, ID DESC")
                 .arg(QLatin1String(kIletiAlanlari),
                      GelenKutusu ? QStringLiteral("ALICI_KODU") : QStringLiteral("GONDERICI_KODU"),
                      Gun > 0 ? QStringLiteral(" AND ZAMAN >= :ZAMAN") : QString()));
    s.ParamByName(QStringLiteral("KOD"))->SetAsString(KullaniciKodu);
    // The limit keeps the time of day: with Gun 1 at 15:00 the list starts at 15:00 yesterday, not
    // at midnight.
    if (Gun > 0)
        s.ParamByName(QStringLiteral("ZAMAN"))
            ->SetAsDateTime(TDateTime::fromQDateTime(QDateTime::currentDateTime().addDays(-Gun)));
    QList<TIleti> r;
    for (s.ExecQuery(); !s.Eof(); s.Next())
        r << IletiAl(s);
    return r;
}

bool IletiOku(fb::Database& Db, int IletiID, TIleti& Ileti) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement s(&Db, &tr);
    s.SetSQL(QStringLiteral("SELECT %1 FROM ILETILER WHERE ID = :ID").arg(QLatin1String(kIletiAlanlari)));
    s.ParamByName(QStringLiteral("ID"))->SetAsInteger(IletiID);
    s.ExecQuery();
    // Ileti is assigned only when a row was found, so on false the caller's object keeps its
    // earlier content.
    if (s.Eof()) return false;
    Ileti = IletiAl(s);
    return true;
}

// A reply to three users was stored as three rows, and all three are returned here. An unknown
// thread id gives an empty list.
QList<TIleti> KonuGecmisi(fb::Database& Db, int OrjinalIletiID) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement s(&Db, &tr);
    s.SetSQL(QStringLiteral("SELECT %1 FROM ILETILER WHERE ORJINAL_ILETI_ID = :ORJ ORDER BY ZAMAN, ID")
                 .arg(QLatin1String(kIletiAlanlari)));
    s.ParamByName(QStringLiteral("ORJ"))->SetAsInteger(OrjinalIletiID);
    QList<TIleti> r;
    for (s.ExecQuery(); !s.Eof(); s.Next())
        r << IletiAl(s);
    return r;
}

QList<TKullanici> Kullanicilar(fb::Database& Yonetim, const QString& HaricKod) {
    fb::Transaction tr(&Yonetim);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement s(&Yonetim, &tr);
    s.SetSQL(QStringLiteral("SELECT KOD, ADI_SOYADI FROM KULLANICILAR ORDER BY ADI_SOYADI"));
    QList<TKullanici> r;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        // The code is trimmed before both tests, so padding does not hide a match with HaricKod,
        // and a code of blanks counts as empty. HaricKod itself is compared as given.
        const QString kod = s.Fields(0)->AsString().trimmed();
        if (!kod.isEmpty() && kod != HaricKod) r << TKullanici{kod, s.Fields(1)->AsString()};
    }
    return r;
}

std::optional<TBalonIletisi> BalonuGosterilmemisSonIleti(fb::Database& Db, const QString& KullaniciKodu) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    // BALON_GOSTERILDI is not written by the insert in SatirEkle, so null has to count as "not
    // shown" just like 0. Reading does not mark the message: the same one is returned again until
    // its flag is set or a newer one arrives.
    q.SetSQL(QStringLiteral("SELECT FIRST 1 ID, ORJINAL_ILETI_ID, GONDERICI_ADI_SOYADI, KONU, MESAJ FROM "
                            "ILETILER WHERE ALICI_KODU = :KULLANICI AND (BALON_GOSTERILDI IS NULL OR "
                            "BALON_GOSTERILDI = 0) ORDER BY ID DESC"));
    q.ParamByName(QStringLiteral("KULLANICI"))->SetAsString(KullaniciKodu);
    q.ExecQuery();
    std::optional<TBalonIletisi> ileti;
    if (!q.Eof())
        ileti = TBalonIletisi{q.Fields(0)->AsInteger(), q.Fields(1)->IsNull() ? 0 : q.Fields(1)->AsInteger(),
                              q.Fields(2)->AsString(), q.Fields(3)->AsString(), q.Fields(4)->AsString()};
    q.Close();
    tr.Commit();
    return ileti;
}

void AcikPenceredeGosterildi(fb::Database& Db, int IletiID) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement u(&Db, &tr);
    // Both columns change in one update: DURUM 0 takes the row out of OkunmamisSayisi, and
    // BALON_GOSTERILDI 1 takes it out of BalonuGosterilmemisSonIleti. Unlike OkunduIsaretle, the
    // recipient is not checked, so the caller must pass a message of the user whose window is
    // open.
    u.SetSQL(QStringLiteral("UPDATE ILETILER SET DURUM = 0, BALON_GOSTERILDI = 1 WHERE ID = :ID"));
    u.ParamByName(QStringLiteral("ID"))->SetAsInteger(IletiID);
    u.ExecQuery();
    tr.Commit();
}

} // namespace Iletiler
