/*
 * Keeps agenda entries and repeating series in the AJANDA table and unfolds the series into dated
 * occurrences in memory. Rows become TAjandaKaydi records through Oku; saving and deleting each
 * run in one TIslem transaction that is committed as the last step. A changed or deleted
 * occurrence is a row of its own, tied to its series by PARENTID1 and by its place,
 * RECURRENCEINDEX, and Acilim uses that pair to hide the occurrence it stands in for. Gorunenler
 * and ZamaniGelenler work on a list already read and do not touch the database.
 */
#include "modules/service/AjandaKayitlari.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/Ajanda.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace AjandaKayitlari {

namespace {

// Shared by every SELECT whose row goes to Oku. Oku finds fields by name, so a column it reads has
// to be in this list, LOCALTION being the column's own spelling.
const QString Alanlar = QStringLiteral(
    "ID, TYPE1, PARENTID1, RECURRENCEINDEX, START1, FINISH, CAPTION, LOCALTION, MESSAGE1, OPTIONS, "
    "REMINDERMINUTES, LABELCOLOR, ISLEM_ID, ISLEM_KODU, KULLANICI_NO, GIZLI, RECURRENCEINFO, RESOURCEID");
// The entries a user sees: every one but another user's private entries (GIZLI is "T").
const QString GorunurKosulu = QStringLiteral("(GIZLI IS NULL OR GIZLI <> 'T' OR KULLANICI_NO = :KULLANICI)");

// A reading or a save of its own; what was not committed is rolled back at its end.
struct TIslem : OrtakIslemler::TSorguKapsami::TYazma {
    // Yazma picks the transaction's parameters, for writing or for reading. The database is held
    // by reference and has to outlive this object.
    explicit TIslem(fb::Database& Db, bool Yazma)
        : TYazma(Db, Yazma ? fb::Transaction::WriteParams() : fb::Transaction::ReadParams()), fDb(Db) {}
    std::unique_ptr<fb::Statement> Komut(const QString& Sql) {
        return OrtakIslemler::YeniKomut(fDb, Tr, Sql);
    }

private:
    fb::Database& fDb;
};

TAjandaKaydi Oku(fb::Statement& q) {
    TAjandaKaydi k;
    auto f = [&q](const char* ad) { return q.FieldByName(QString::fromLatin1(ad)); };
    k.ID = f("ID")->AsInteger();
    k.Baslangic = f("START1")->AsDateTime();
    // An entry stored without an end gets its start as the end, so its length is zero and never
    // undefined.
    k.Bitis = f("FINISH")->IsNull() ? k.Baslangic : f("FINISH")->AsDateTime();
    k.Baslik = f("CAPTION")->AsString();
    k.Yer = f("LOCALTION")->AsString();
    k.Mesaj = f("MESSAGE1")->AsString();
    k.Secenekler = AlanOkuma::Tamsayi(f("OPTIONS"), SecenekEtkin);
    k.HatirlatmaDakikasi = f("REMINDERMINUTES")->AsInteger();
    k.EtiketRengi = f("LABELCOLOR")->AsInteger();
    k.IslemID = f("ISLEM_ID")->AsInteger();
    k.IslemKodu = f("ISLEM_KODU")->AsInteger();
    k.KullaniciNo = f("KULLANICI_NO")->AsString().trimmed();
    k.Gizli = f("GIZLI")->AsString().trimmed() == u"T";
    k.Tekrar = TekrarOku(AlanOkuma::Metin(f("RECURRENCEINFO")));
    k.Kaynak = AlanOkuma::KirpikMetin(f("RESOURCEID"));
    const int tur = f("TYPE1")->AsInteger();
    // Only the two exception types keep their stored type, parent and place. Any pattern text on
    // such a row is dropped, so an exception is never unfolded as a series. The other rows get
    // their type from the pattern that was read, not from TYPE1.
    if (tur == otSilinenTekrar || tur == otDegisenTekrar) {
        k.Tur = TOlayTuru(tur);
        k.Tekrar = TTekrar();
        k.UstID = f("PARENTID1")->AsInteger();
        k.TekrarSirasi = AlanOkuma::Tamsayi(f("RECURRENCEINDEX"), -1);
    } else {
        // A pattern row whose pattern cannot be read is shown as an entry of its own.
        k.Tur = k.Tekrar.Tur == ttYok ? otTek : otDesen;
    }
    return k;
}

// The start of the occurrence N of a series, counted from the first start, so that a month's
// short end does not shift the occurrences after it.
QDateTime SiradakiBaslangic(const QDateTime& Bas, const TTekrar& Tekrar, qint64 N) {
    // An interval below 1 counts as 1, otherwise every occurrence would fall on the first start or
    // before it. With an interval of 2, place 3 of a weekly series is 6 steps, which is 42 days
    // after the start.
    const qint64 adim = N * std::max(1, Tekrar.Aralik);
    switch (Tekrar.Tur) {
    case ttGunluk:
        return Bas.addDays(adim);
    case ttHaftalik:
        return Bas.addDays(adim * 7);
    case ttAylik:
        // Qt cuts the day to the month's length: a series from 31 January has place 1 on the last
        // day of February and place 2 on 31 March again.
        return Bas.addMonths(int(adim));
    case ttYillik:
        return Bas.addYears(int(adim));
    case ttYok:
        break;
    }
    return Bas;
}

// Whether the series has an occurrence at place Sira.
bool SiraVar(const TAjandaKaydi& Desen, int Sira) {
    // Places count from 0, so a Sayi of 3 allows 0, 1 and 2, and a Sayi of 0 sets no limit. Son is
    // inclusive and compared by date alone, so an occurrence late on the last day still belongs to
    // the series.
    if (Desen.Tekrar.Tur == ttYok || Sira < 0) return false;
    if (Desen.Tekrar.Sayi > 0 && Sira >= Desen.Tekrar.Sayi) return false;
    return !Desen.Tekrar.Son.isValid() ||
           SiradakiBaslangic(Desen.Baslangic.toQDateTime(), Desen.Tekrar, Sira).date() <= Desen.Tekrar.Son;
}

// Empty text is written as NULL, so an entry without a pattern or a resource leaves that column
// unset.
void Parametre(fb::Statement& w, const char* Ad, const QString& Deger) {
    auto* p = w.ParamByName(QString::fromLatin1(Ad));
    if (Deger.isEmpty())
        p->Clear();
    else
        p->SetAsString(Deger);
}

// The values an entry's insert and update both write.
void OrtakDegerler(fb::Statement& W, const TAjandaKaydi& Kayit) {
    // The caption and the place are cut to 200 characters before they are bound; the message is
    // passed whole.
    auto p = [&W](const char* ad) { return W.ParamByName(QString::fromLatin1(ad)); };
    p("START1")->SetAsDateTime(Kayit.Baslangic);
    p("FINISH")->SetAsDateTime(Kayit.Bitis);
    p("CAPTION")->SetAsString(Kayit.Baslik.left(200));
    p("LOCALTION")->SetAsString(Kayit.Yer.left(200));
    p("MESSAGE1")->SetAsString(Kayit.Mesaj);
    p("OPTIONS")->SetAsInteger(Kayit.Secenekler);
    p("REMINDERMINUTES")->SetAsInteger(Kayit.HatirlatmaDakikasi);
}

// Writes T or F, never NULL; GorunurKosulu also accepts NULL, because in SQL a comparison with
// NULL is not true and such rows would vanish from the lists.
void GizlilikVeTekrar(fb::Statement& W, const TAjandaKaydi& Kayit) {
    W.ParamByName(QStringLiteral("GIZLI"))
        ->SetAsString(Kayit.Gizli ? QStringLiteral("T") : QStringLiteral("F"));
    Parametre(W, "RECURRENCEINFO", TekrarMetni(Kayit.Tekrar));
    Parametre(W, "RESOURCEID", Kayit.Kaynak.trimmed());
}

// Appends the entry as it stands, with its writer's code and its place in a series.
void Ekle(TIslem& Is, TAjandaKaydi& Kayit) {
    // START1 is used twice in the values, so REMINDERDATA gets the entry's start and not the
    // moment of the reminder. The owner is taken from the record as it stands, so the caller sets
    // KullaniciNo beforehand.
    auto w = Is.Komut(QStringLiteral(
        "INSERT INTO AJANDA (TYPE1, PARENTID1, START1, FINISH, CAPTION, LOCALTION, MESSAGE1, OPTIONS, "
        "RECURRENCEINDEX, REMINDERDATA, REMINDERMINUTES, STATE, LABELCOLOR, KULLANICI_NO, GIZLI, "
        "RECURRENCEINFO, "
        "RESOURCEID) VALUES (:TYPE1, :PARENTID1, :START1, :FINISH, :CAPTION, :LOCALTION, :MESSAGE1, "
        ":OPTIONS, "
        ":RECURRENCEINDEX, :START1, :REMINDERMINUTES, :STATE, :LABELCOLOR, :KULLANICI_NO, :GIZLI, "
        ":RECURRENCEINFO, :RESOURCEID) RETURNING ID"));
    auto p = [&w](const char* ad) { return w->ParamByName(QString::fromLatin1(ad)); };
    p("TYPE1")->SetAsInteger(int(Kayit.Tur));
    if (Kayit.UstID)
        p("PARENTID1")->SetAsInteger(Kayit.UstID);
    else
        p("PARENTID1")->Clear();
    // An entry with no parent gets the shared constant instead of a place, whatever TekrarSirasi
    // holds.
    p("RECURRENCEINDEX")->SetAsInteger(Kayit.UstID ? Kayit.TekrarSirasi : OrtakIslemler::AjandaTekrarSirasi);
    OrtakDegerler(*w, Kayit);
    p("STATE")->SetAsInteger(OrtakIslemler::AjandaDurumu);
    p("LABELCOLOR")->SetAsInteger(Kayit.EtiketRengi);
    p("KULLANICI_NO")->SetAsString(Kayit.KullaniciNo.left(20));
    GizlilikVeTekrar(*w, Kayit);
    w->ExecQuery();
    // RETURNING ID gives the new key, which is put into the caller's record.
    Kayit.ID = w->Fields(0)->AsInteger();
    w->Close();
}

// Deletes the exceptions of a series: all of them, or those of one place.
void IstisnalariSil(TIslem& Is, int DesenID, int Sira = -1) {
    // A negative Sira chooses the statement without a place condition; SIRA is bound below only
    // when the text contains it.
    auto q =
        Is.Komut(Sira < 0 ? QStringLiteral("DELETE FROM AJANDA WHERE PARENTID1 = :UST AND TYPE1 IN (3, 4)")
                          : QStringLiteral("DELETE FROM AJANDA WHERE PARENTID1 = :UST AND TYPE1 IN (3, 4) "
                                           "AND RECURRENCEINDEX = :SIRA"));
    q->ParamByName(QStringLiteral("UST"))->SetAsInteger(DesenID);
    if (Sira >= 0) q->ParamByName(QStringLiteral("SIRA"))->SetAsInteger(Sira);
    q->ExecQuery();
    q->Close();
}

} // namespace

// The text is in a normal form: an interval of 0 is written as 1 and a negative count as 0.
// KayitYaz relies on this when it compares two patterns as text. No repetition gives an empty
// text, which Parametre stores as NULL.
QString TekrarMetni(const TTekrar& Tekrar) {
    if (Tekrar.Tur == ttYok) return {};
    QString r = QStringLiteral("TUR=%1;ARALIK=%2;SAYI=%3")
                    .arg(int(Tekrar.Tur))
                    .arg(std::max(1, Tekrar.Aralik))
                    .arg(std::max(0, Tekrar.Sayi));
    if (Tekrar.Son.isValid()) r += QStringLiteral(";SON=") + Tekrar.Son.toString(Qt::ISODate);
    return r;
}

// Takes the parts in any order. An unknown name or a number out of range is passed over and leaves
// the default, so ARALIK=0 changes nothing; a SON that cannot be parsed gives an invalid date,
// which means no end date.
TTekrar TekrarOku(const QString& Metin) {
    TTekrar t;
    for (const QString& parca : Metin.split(u';', Qt::SkipEmptyParts)) {
        const QString ad = parca.section(u'=', 0, 0).trimmed();
        const QString deger = parca.section(u'=', 1).trimmed();
        bool ok = false;
        const int n = deger.toInt(&ok);
        if (ad == u"TUR" && ok && n >= ttYok && n <= ttYillik)
            t.Tur = TTekrarTuru(n);
        else if (ad == u"ARALIK" && ok && n > 0)
            t.Aralik = n;
        else if (ad == u"SAYI" && ok && n >= 0)
            t.Sayi = n;
        else if (ad == u"SON")
            t.Son = QDate::fromString(deger, Qt::ISODate);
    }
    return t;
}

QStringList TekrarSecenekleri() {
    return {QStringLiteral("Yok"), QStringLiteral("Her Gün"), QStringLiteral("Her Hafta"),
            QStringLiteral("Her Ay"), QStringLiteral("Her Yıl")};
}

// The window is tested on the start alone, both ends included: an entry that began before Ilk is
// left out even if it is still running. For a daily series of 4 from day 1 and a window of days 3
// to 5, places 2 and 3 (days 3 and 4) come back and the count ends the loop at 4.
std::vector<TAjandaKaydi> Tekrarlar(const TAjandaKaydi& Kayit, TDateTime Ilk, TDateTime Son) {
    constexpr int EnFazla = 5000;
    std::vector<TAjandaKaydi> r;
    const auto icinde = [&](const TAjandaKaydi& k) {
        return k.Baslangic.value >= Ilk.value && k.Baslangic.value <= Son.value;
    };
    if (Kayit.Tekrar.Tur == ttYok) {
        if (icinde(Kayit)) r.push_back(Kayit);
        return r;
    }
    const QDateTime bas = Kayit.Baslangic.toQDateTime();
    const double sure = Kayit.Bitis.value - Kayit.Baslangic.value;
    // A series may have neither a count nor an end date, so the walk is bounded by the window's
    // end, by this number of steps and by EnFazla results.
    for (qint64 n = 0; n < 1000000; ++n) {
        if (Kayit.Tekrar.Sayi > 0 && n >= Kayit.Tekrar.Sayi) break;
        const QDateTime t = SiradakiBaslangic(bas, Kayit.Tekrar, n);
        if (Kayit.Tekrar.Son.isValid() && t.date() > Kayit.Tekrar.Son) break;
        TAjandaKaydi k = Kayit;
        k.Tur = otTekrar;
        // The copy keeps the series' ID as its own ID too; KayitYaz and HatirlatmaAnahtari both
        // work with that.
        k.UstID = Kayit.ID;
        k.TekrarSirasi = int(n);
        k.Baslangic = TDateTime::fromQDateTime(t);
        // Starts only move forward with n, so nothing after this one can fall in the window.
        if (k.Baslangic.value > Son.value) break;
        k.Bitis = TDateTime(k.Baslangic.value + sure);
        // Occurrences before the window are not returned but still use up a place, so TekrarSirasi
        // stays the same whatever window is asked for.
        if (icinde(k)) {
            r.push_back(k);
            if (int(r.size()) >= EnFazla) break;
        }
    }
    return r;
}

TDateTime TAjandaKaydi::HatirlatmaZamani() const {
    // A TDateTime counts days, so minutes are divided by 1440. The divisor is a floating-point
    // number: 15 minutes are about 0.0104 of a day, where an integer division would give 0.
    return TDateTime(Baslangic.value - HatirlatmaDakikasi / 1440.0);
}

// HatirlatmaMetni depends on the order: place 1 is the text for zero minutes and the timed choices
// start at place 2.
QStringList HatirlatmaSecenekleri() {
    return {QStringLiteral("Kapalı"),         QStringLiteral("Zamanında"),   QStringLiteral("15 Dakika Önce"),
            QStringLiteral("30 Dakika Önce"), QStringLiteral("1 Saat Önce"), QStringLiteral("2 Saat Önce"),
            QStringLiteral("3 Saat Önce"),    QStringLiteral("1 Gün Önce"),  QStringLiteral("2 Gün Önce"),
            QStringLiteral("3 Gün Önce"),     QStringLiteral("1 Hafta Önce")};
}

int HatirlatmaDakikasi(const QString& Metin) {
    return OrtakIslemler::HatirlatmaSuresiMetni(Metin);
}

// Finds the text by turning each timed choice back into minutes and comparing; a number that no
// choice gives returns an empty text.
QString HatirlatmaMetni(int Dakika) {
    const QStringList s = HatirlatmaSecenekleri();
    if (Dakika == 0) return s[1];
    for (int i = 2; i < s.size(); ++i)
        if (HatirlatmaDakikasi(s[i]) == Dakika) return s[i];
    return {};
}

std::vector<TAjandaKaydi> Kayitlar(fb::Database& Db, const QString& KullaniciKodu) {
    TIslem is(Db, false);
    auto q = is.Komut(
        QStringLiteral("SELECT %1 FROM AJANDA WHERE %2 ORDER BY START1, ID").arg(Alanlar, GorunurKosulu));
    // The code is cut to 20 characters as it is when an entry is saved; a longer code would
    // otherwise not match the owner of its own private entries.
    q->ParamByName(QStringLiteral("KULLANICI"))->SetAsString(KullaniciKodu.left(20));
    q->ExecQuery();
    std::vector<TAjandaKaydi> r;
    while (!q->Eof()) {
        r.push_back(Oku(*q));
        q->Next();
    }
    q->Close();
    is.Tr.Commit();
    return r;
}

// An ID that is not in the table gives a default record, not an error.
TAjandaKaydi KayitOku(fb::Database& Db, int ID) {
    TIslem is(Db, false);
    auto q = is.Komut(QStringLiteral("SELECT %1 FROM AJANDA WHERE ID = :ID").arg(Alanlar));
    q->ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    q->ExecQuery();
    TAjandaKaydi k;
    if (!q->Eof()) k = Oku(*q);
    q->Close();
    is.Tr.Commit();
    return k;
}

// Settles the record's type first, then inserts when it has no ID and updates otherwise. The
// caller's record is changed along the way: its type, parent and end may be adjusted, and a new
// entry receives its owner and ID.
void KayitYaz(fb::Database& Db, TAjandaKaydi& Kayit, const QString& KullaniciKodu) {
    if (Kayit.Bitis.value < Kayit.Baslangic.value) Kayit.Bitis = Kayit.Baslangic;
    if (Kayit.Tur == otTekrar) {
        // One occurrence written on its own is its series' changed occurrence.
        Kayit.UstID = Kayit.UstID ? Kayit.UstID : Kayit.ID;
        // An unfolded occurrence carries its series' ID. Clearing it leads to the insert below;
        // with the ID left in place the update would overwrite the series itself.
        Kayit.ID = 0;
        Kayit.Tur = otDegisenTekrar;
    }
    if (Kayit.Tur == otDegisenTekrar || Kayit.Tur == otSilinenTekrar)
        Kayit.Tekrar = TTekrar();
    else
        Kayit.Tur = Kayit.Tekrar.Tur == ttYok ? otTek : otDesen;
    TIslem is(Db, true);
    if (!Kayit.ID) {
        Kayit.KullaniciNo = KullaniciKodu.left(20);
        // An earlier exception at the same place is removed first, so saving an occurrence again
        // leaves one row for that place.
        if (Kayit.UstID && Kayit.Tur != otTek && Kayit.Tur != otDesen)
            IstisnalariSil(is, Kayit.UstID, Kayit.TekrarSirasi);
        else
            Kayit.UstID = 0;
        Ekle(is, Kayit);
        is.Tr.Commit();
        return;
    }
    // A series whose pattern or start changes loses its exceptions.
    auto q = is.Komut(QStringLiteral("SELECT TYPE1, START1, RECURRENCEINFO FROM AJANDA WHERE ID = :ID"));
    q->ParamByName(QStringLiteral("ID"))->SetAsInteger(Kayit.ID);
    q->ExecQuery();
    // The stored row is read before the update, as the old start and pattern are gone afterwards.
    // Places are counted from the start, so after a change the old exceptions would hide other
    // dates. A series turned into a single entry has an empty new pattern and loses its exceptions
    // the same way.
    if (!q->Eof() && q->Fields(0)->AsInteger() == otDesen) {
        // Times are fractions of a day held as doubles, so a difference of up to half a second
        // counts as the same start.
        constexpr double YarimSaniye = 0.5 / 86400.0;
        const bool baskaBaslangic =
            std::abs(q->Fields(1)->AsDateTime().value - Kayit.Baslangic.value) > YarimSaniye;
        // The stored text is parsed and written again before comparing, so a different order of
        // its parts does not pass for a changed pattern.
        const QString eski = TekrarMetni(TekrarOku(AlanOkuma::Metin(q->Fields(2))));
        if (baskaBaslangic || eski != TekrarMetni(Kayit.Tekrar)) IstisnalariSil(is, Kayit.ID);
    }
    q->Close();
    // The owner, colour, state, parent and place are not in this statement and stay as they were
    // inserted.
    auto w = is.Komut(QStringLiteral(
        "UPDATE AJANDA SET TYPE1 = :TYPE1, START1 = :START1, FINISH = :FINISH, CAPTION = :CAPTION, LOCALTION "
        "= "
        ":LOCALTION, MESSAGE1 = :MESSAGE1, OPTIONS = :OPTIONS, REMINDERDATA = :START1, REMINDERMINUTES = "
        ":REMINDERMINUTES, GIZLI = :GIZLI, RECURRENCEINFO = :RECURRENCEINFO, RESOURCEID = :RESOURCEID WHERE "
        "ID = "
        ":ID"));
    auto p = [&w](const char* ad) { return w->ParamByName(QString::fromLatin1(ad)); };
    p("TYPE1")->SetAsInteger(int(Kayit.Tur));
    OrtakDegerler(*w, Kayit);
    GizlilikVeTekrar(*w, Kayit);
    p("ID")->SetAsInteger(Kayit.ID);
    w->ExecQuery();
    w->Close();
    is.Tr.Commit();
}

// IDs that do not exist or that the user may not see are skipped and not counted. The deletions
// are committed together, so an exception on the way leaves all of them undone.
int KayitlariSil(fb::Database& Db, const QList<int>& IDler, const QString& KullaniciKodu) {
    if (IDler.isEmpty()) return 0;
    TIslem is(Db, true);
    auto tur = is.Komut(QStringLiteral("SELECT TYPE1 FROM AJANDA WHERE ID = :ID AND %1").arg(GorunurKosulu));
    auto iptal = is.Komut(QStringLiteral("UPDATE AJANDA SET TYPE1 = 3 WHERE ID = :ID"));
    auto sil = is.Komut(QStringLiteral("DELETE FROM AJANDA WHERE ID = :ID"));
    int n = 0;
    for (int id : IDler) {
        tur->ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        tur->ParamByName(QStringLiteral("KULLANICI"))->SetAsString(KullaniciKodu.left(20));
        tur->ExecQuery();
        const bool var = !tur->Eof();
        const int t = var ? tur->Fields(0)->AsInteger() : 0;
        // The three statements are run again for each ID, so each is closed before its next use.
        tur->Close();
        if (!var) continue;
        // A changed occurrence is turned into a deleted one instead of being removed. Without its
        // row the series would show the original occurrence at that place again.
        if (t == otDegisenTekrar) {
            iptal->ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
            iptal->ExecQuery();
            iptal->Close();
        } else {
            // For an entry that is not a series this finds no rows and does nothing.
            IstisnalariSil(is, id);
            sil->ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
            sil->ExecQuery();
            sil->Close();
        }
        ++n;
    }
    is.Tr.Commit();
    return n;
}

// Builds the occurrence in memory and saves nothing; the ID of 0 makes KayitYaz insert it. For a
// weekly series from 10:00 to 11:30, place 2 starts 14 days later and still lasts an hour and a
// half. Sira is not checked here; TekrariSil checks it beforehand.
TAjandaKaydi DegisenTekrar(const TAjandaKaydi& Desen, int Sira) {
    TAjandaKaydi k = Desen;
    const QDateTime t = SiradakiBaslangic(Desen.Baslangic.toQDateTime(), Desen.Tekrar, Sira);
    k.Baslangic = TDateTime::fromQDateTime(t);
    k.Bitis = TDateTime(k.Baslangic.value + (Desen.Bitis.value - Desen.Baslangic.value));
    k.ID = 0;
    k.Tur = otDegisenTekrar;
    k.UstID = Desen.ID;
    k.TekrarSirasi = Sira;
    k.Tekrar = TTekrar();
    return k;
}

bool TekrariSil(fb::Database& Db, int DesenID, int Sira, const QString& KullaniciKodu) {
    TIslem is(Db, true);
    auto q = is.Komut(QStringLiteral("SELECT %1 FROM AJANDA WHERE ID = :ID AND TYPE1 = 1 AND %2")
                          .arg(Alanlar, GorunurKosulu));
    q->ParamByName(QStringLiteral("ID"))->SetAsInteger(DesenID);
    q->ParamByName(QStringLiteral("KULLANICI"))->SetAsString(KullaniciKodu.left(20));
    q->ExecQuery();
    TAjandaKaydi desen;
    if (!q->Eof()) desen = Oku(*q);
    q->Close();
    // A row that was not found leaves a default record, and one whose pattern cannot be read is
    // not otDesen, so both return false. Nothing has been written by then.
    if (desen.Tur != otDesen || !SiraVar(desen, Sira)) return false;
    // The deleted occurrence is seen and kept by whoever sees its series.
    TAjandaKaydi silinen = DegisenTekrar(desen, Sira);
    silinen.Tur = otSilinenTekrar;
    IstisnalariSil(is, DesenID, Sira);
    Ekle(is, silinen);
    is.Tr.Commit();
    return true;
}

namespace {

// Gorunenler in the entries' own order, each series' occurrences in the place of its pattern.
std::vector<TAjandaKaydi> Acilim(const std::vector<TAjandaKaydi>& Kayitlar, TDateTime Ilk, TDateTime Son) {
    // Exceptions are gathered in a pass of their own because they may come before or after their
    // series in the list.
    QSet<std::pair<int, int>> alinan; // (series, place) an exception stands in for
    for (const auto& k : Kayitlar)
        if ((k.Tur == otSilinenTekrar || k.Tur == otDegisenTekrar) && k.UstID)
            alinan.insert({k.UstID, k.TekrarSirasi});
    std::vector<TAjandaKaydi> r;
    for (const auto& k : Kayitlar) {
        // A deleted occurrence only hides its place and is not shown itself.
        if (k.Tur == otSilinenTekrar) continue;
        // An entry with a pattern is a series, whether or not it was read as one.
        if (k.Tekrar.Tur != ttYok && (k.Tur == otTek || k.Tur == otDesen)) {
            // Hidden places still count towards the series' length: a series of 3 with one deleted
            // shows two. A changed occurrence is judged below by its own start, so one moved to
            // another day appears there while its old place stays hidden.
            for (TAjandaKaydi& t : Tekrarlar(k, Ilk, Son))
                if (!alinan.contains({k.ID, t.TekrarSirasi})) r.push_back(std::move(t));
            continue;
        }
        if (k.Baslangic.value >= Ilk.value && k.Baslangic.value <= Son.value) r.push_back(k);
    }
    return r;
}

} // namespace

std::vector<TAjandaKaydi> Gorunenler(const std::vector<TAjandaKaydi>& Kayitlar, TDateTime Ilk,
                                     TDateTime Son) {
    std::vector<TAjandaKaydi> r = Acilim(Kayitlar, Ilk, Son);
    // Equal starts are ordered by ID, and records equal in both keep the order Acilim gave them.
    std::stable_sort(r.begin(), r.end(), [](const TAjandaKaydi& a, const TAjandaKaydi& b) {
        if (a.Baslangic.value != b.Baslangic.value) return a.Baslangic.value < b.Baslangic.value;
        return a.ID < b.ID;
    });
    return r;
}

QString HatirlatmaAnahtari(const TAjandaKaydi& Kayit) {
    return QStringLiteral("%1@%2").arg(Kayit.ID).arg(Kayit.HatirlatmaZamani().value, 0, 'f', 6);
}

// Gosterilenler is only read here; the caller adds the keys of the reminders it has shown, or the
// same ones come back at the next call.
std::vector<TAjandaKaydi> ZamaniGelenler(const std::vector<TAjandaKaydi>& Kayitlar, TDateTime Simdi,
                                         const QSet<QString>& Gosterilenler) {
    // A reminder is raised up to a day after its start, and no earlier than its lead before it.
    int enUzun = 0;
    for (const auto& k : Kayitlar)
        enUzun = std::max(enUzun, k.HatirlatmaDakikasi);
    // The window reaches as far ahead as the longest lead in the list, plus a day to spare: with a
    // lead of 2880 minutes it ends 3 days from now. The exact tests follow below.
    const std::vector<TAjandaKaydi> adaylar =
        Acilim(Kayitlar, TDateTime(Simdi.value - 1.0), TDateTime(Simdi.value + enUzun / 1440.0 + 1.0));
    std::vector<TAjandaKaydi> r;
    for (const auto& k : adaylar) {
        if (!k.Hatirlatir() || (k.Secenekler & SecenekEtkin) == 0) continue;
        // With a lead of 30 minutes, an entry at 10:00 passes this test and the next from 09:30
        // until 10:00 on the following day.
        if (k.HatirlatmaZamani().value > Simdi.value) continue;
        if (k.Baslangic.value < Simdi.value - 1.0) continue;
        if (Gosterilenler.contains(HatirlatmaAnahtari(k))) continue;
        r.push_back(k);
    }
    return r;
}

} // namespace AjandaKayitlari
